// The exchanger of the ASME fixed-tubesheet analysis tests: four flat US
// material records (allowables 20 and 13.4 ksi, moduli 28.3 x 10^6 psi), the
// analysis' arguments of a 23.25 in shell with 450 tubes of 0.75 x 0.065 in
// at 0.9375 in, and the set-up of one case of the corroded condition.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tube_joint.h"
#include "common/tube_layout.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"
#include "materials/lookup_fixture.h"
#include "materials/material_records.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_case.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "tubesheets/asme/uhx_fixed_setup.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"

namespace uhx_test {

namespace mr = material_record;
using namespace lookup_test;

// US records: stresses in ksi, moduli in 10^6 psi, flat from -20 to 1000 F.
inline mr::Record plate(int number, float allowable_ksi) {
    mr::Record r = make_record(number, 1);
    r.set(4, 51);
    r.set(5, 1);
    r.set(20, 30);
    r.set(21, 75);
    r.set(25, 0.3f);
    set_curve(r, 181, -20, 100, 100, 1000, std::vector<float>(10, 30.0f));
    set_curve(r, 146, -20, 100, 100, 1000, std::vector<float>(10, allowable_ksi));
    set_curve(r, 231, -325, 100, 100, 1000, std::vector<float>(10, 28.3f));
    return r;
}

constexpr float kPsi = 0.0068947573f;  // N/mm^2 per psi

class UhxFixedFixture : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        COMPONENT_RECORD_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        TUBE_JOINT_DATA_BLOCK = {};
        MATERIAL_RECORDS = {};
        LAYOUT_RESULT = {};
        uhx_reset_blocks();
        asme_files({plate(1601, 20), plate(1602, 13.4f), plate(1603, 20), plate(1604, 20)});
        CODE_EDITION_YEAR() = 2010;
        DESIGN_CODE() = 1;
        UNIT_SYSTEM_SLOT() = 1;
        EXCHANGER_TYPE() = 1;
        FLANGE_INPUT(tfl::kExpandedLength) = 0.8f;
        for (int item : {1290, 1295, 1299, 1495, 1500}) RAW_INPUT(item) = 6.5f;
    }
    void TearDown() override {
        LookupRun::TearDown();
        reset_run_state();
    }
    static void si() {
        use_units(2);
        UNIT_SYSTEM_SLOT() = 2;
        RUN_CONTROL(rc::kRound1) = 1.0f;
    }
    void fresh_messages() {
        close_results_file();
        std::remove(results.c_str());
        open_results_file(results.c_str());
        clear_message_table();
    }
    static UhxFixedArgs args() {
        const float f = LENGTH_PER_INCH();
        UhxFixedArgs a;
        a.ds = a.dc = 23.25f * f;
        a.shell_thk = a.channel_thk = 0.375f * f;
        a.shell_mat = 1603;
        a.channel_mat = 1604;
        a.layout = 1;
        a.dt = 0.75f * f;
        a.tt = 0.065f * f;
        a.pitch = 0.9375f * f;
        a.ntubes = 450;
        a.tube_mat = 1602;
        a.ts_mat = 1601;
        a.config = 1;
        const float t = UNIT_SYSTEM() >= 2.0f ? 40.0f : 100.0f;
        a.ts_temp = a.shell_temp = a.tube_temp = a.tube_temp_user = t;
        a.passes = 1;
        a.user_thk = 1.5f * f;
        a.do_ = 22.25f * f;
        a.tube_len = 192.0f * f;
        a.thk_factor = 1.0f;
        a.comp_no = 11;
        return a;
    }
    // The set-up of a main call and of case `load_case` of variant 1,
    // corroded condition, with the case pressures in psi.
    static void prepare(UhxFixedArgs& a, std::int64_t load_case, float ps_psi, float pt_psi) {
        FLANGE_INPUT(tfl::kFrontOutside) = 24.0f * LENGTH_PER_INCH();
        uhx_entry_setup(a);
        UHX_FIXED_WORK.h = 0.0f;
        uhx_restart_setup(a);
        uhx_thickness_turn_setup(a);
        ASSERT_TRUE(uhx_condition_setup(a));
        uhx_final_pass_head(a);
        UHX_FIXED_WORK.var = 1;
        uhx_variant_start();
        UHX_FIXED_WORK.load_case = load_case;
        uhx_case_start();
        uhx_case_inputs(a);
        uhx_modulus_factors(true);
        const float p = UNIT_SYSTEM() >= 2.0f ? kPsi : 1.0f;
        UHX_FIXED_WORK.ps = ps_psi * p;
        UHX_FIXED_WORK.pt = pt_psi * p;
    }
    static void run_case(const UhxFixedArgs& a) {
        ASSERT_TRUE(uhx_case_stiffness(a));
        uhx_case_plate_constants(a);
        uhx_case_rim_terms(a);
        uhx_case_kelvin_coefficients(a);
        uhx_case_effective_pressure(a);
    }
    static float rec(int word) { return UHX_REC(word); }
};

}  // namespace uhx_test
