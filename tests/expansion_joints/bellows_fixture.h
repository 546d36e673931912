// A run for the bellows design and the axial-nozzle arrangement: the
// cylinder run's store and unit systems, two bellows materials of the tests
// and a joint call with every argument named.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "expansion_joints/axial_nozzle.h"
#include "expansion_joints/bellows_design.h"
#include "pressure_parts/cylinder_fixture.h"

namespace bellows_test {

// Materials of the tests (US customary records; SI runs convert them):
// 1125 "SA-240 316L" bellows sheet, group 3: S 16.7 ksi, Sy 25 ksi,
// E 28.3e6 psi, nu 0.3, flat from -20 to 1000 F; 1176 "SA-516 70" plate,
// group 1: S 20 ksi, Sy 38 ksi, E 29.0e6 psi.
inline material_record::Record plate(int number, const char* name, float group, float s, float sy, float e) {
    material_record::Record r = make_record(number, 1);
    r.set(4, 51);
    r.set(5, group);
    r.set(25, 0.3f);
    std::memcpy(r.text, name, std::strlen(name));
    set_curve(r, 146, -20, 100, 100, 1000, std::vector<float>(10, s));
    set_curve(r, 181, -20, 100, 100, 1000, std::vector<float>(10, sy));
    set_curve(r, 231, -325, 100, 100, 1000, std::vector<float>(14, e));
    return r;
}

// The arguments of one design, as a caller passes them.
struct Call {
    float T = 300, mat = 1125, matr = 0, D = 10.75f, ts = 0.365f, tgiven = 0, p = 0, w = 0, q = 0, r = 0, rr = 0;
    float movement = 0.25f, n = 1, k1 = 0, k2 = 0, k1given = 0, k2given = 0, N = 0, type = 3, dj = 0, wout = 0;
    float od = 0, s = 0, ric = 0, rir = 0, lt = 0, tc = 0, lc = 0, form = 1, matc = 0, rt = 0, ltc = 0, dm = 0;
    float db = 0, ri = 0, c = 0, ld = 0;
};

class BellowsRun : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        asme_files({plate(1125, "SA-240 316L plate", 3, 16.7f, 25.0f, 28.3f),
                    plate(1176, "SA-516 70 plate", 1, 20.0f, 38.0f, 29.0f)});
        COMPONENT_WORKAREA_BLOCK = {};
        COMPONENT_RECORD_BLOCK = {};
        MAWP_TABLE_BLOCK = {};
        NOZZLE_BELLOWS_WORDS = {};
        clear_message_table();
        ZMAT(comp::kExpansionJoint) = 1125;
        SS_DESIGN_PRESSURE() = 150;
    }
    void si_run() {
        si();
        SS_DESIGN_PRESSURE() = 1.0342f;  // 150 psi
    }
    void design(Call& a) {
        B_BELLEJ({.temperature = a.T,
                  .material = a.mat,
                  .member_material = a.matr,
                  .diameter = a.D,
                  .wall = a.ts,
                  .given_thickness = a.tgiven,
                  .pressure = a.p,
                  .height = a.w,
                  .pitch = a.q,
                  .mean_radius = a.r,
                  .member_radius = a.rr,
                  .movement = a.movement,
                  .plies = a.n,
                  .rate1 = a.k1,
                  .rate2 = a.k2,
                  .given_rate1 = a.k1given,
                  .given_rate2 = a.k2given,
                  .convolutions = a.N,
                  .joint_type = a.type,
                  .joint_diameter = a.dj,
                  .height_out = a.wout,
                  .outside_diameter = a.od,
                  .given_allowable = a.s,
                  .crest_radius = a.ric,
                  .root_radius = a.rir,
                  .tangent_length = a.lt,
                  .collar_thickness = a.tc,
                  .collar_length = a.lc,
                  .form = a.form,
                  .collar_material = a.matc,
                  .toroidal_radius = a.rt,
                  .collar_span = a.ltc,
                  .mean_diameter = a.dm,
                  .inside_diameter = a.db,
                  .inner_radius = a.ri,
                  .corrosion = a.c,
                  .stress_length = a.ld});
    }
    // Word w of stored section 118, read back as the report reads it.
    static float stored(int w, std::int64_t section = 118) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 3, section, not_stored);
        EXPECT_EQ(not_stored, 0);
        return COMPONENT_WORKAREA(w);
    }
};

}  // namespace bellows_test
