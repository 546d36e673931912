// The analysis' governing case as the Division 1 fixed-tubesheet report
// prints it: the effective pressure and the bending stress on the
// calculation pages equal the run's result lines, in US and SI units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "report/form_pages.h"
#include "report/line_composer.h"
#include "report/text_utilities.h"
#include "report_sections/fixed_div1/fixed_div1_report.h"
#include "services/host_interface.h"
#include "tubesheets/asme/fixed_analysis.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "uhx_fixture.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"

using namespace lookup_test;
using uhx_test::kPsi;

namespace {

material_record::Record yield_plate(int number, float ksi) {
    material_record::Record r = uhx_test::plate(number, ksi);
    r.set(20, ksi);
    set_curve(r, 181, -20, 100, 100, 1000, std::vector<float>(10, ksi));
    return r;
}

struct Page {
    std::string key;
    std::vector<std::string> fields;
};

// A field's number (the unit label after it left out).
double number_of(const std::string& field) { return std::strtod(field.c_str(), nullptr); }

class UhxFixedReport : public uhx_test::UhxFixedFixture {
protected:
    void SetUp() override {
        UhxFixedFixture::SetUp();
        // Design cases 1 and 2 only, allowables at 100 % of the yield.
        RAW_INPUT(1105) = 2.0f;
        RAW_INPUT(1106) = 100.0f;
        asme_files({yield_plate(1601, 20), yield_plate(1602, 13.4f), yield_plate(1603, 20), yield_plate(1604, 20)});
        // The pages also go to the formatted output file: in the run's work
        // folder, as the host's set-up puts it, not the current folder.
        std::snprintf(HOST_INTERFACE.work, sizeof HOST_INTERFACE.work, "%s", run.work.c_str());
        set_form_page_observer([this](std::string_view, std::string_view key, std::string_view stream) {
            Page p{std::string(key), {}};
            std::string field;
            for (char ch : stream) {
                if (ch == kStreamEnd) break;
                if (ch == kStreamSeparator) {
                    const std::size_t first = field.find_first_not_of(' ');
                    p.fields.push_back(first == std::string::npos ? "" : field.substr(first));
                    field.clear();
                } else {
                    field.push_back(ch);
                }
            }
            pages.push_back(p);
        });
    }
    void TearDown() override {
        set_form_page_observer({});
        HOST_INTERFACE.work[0] = '\0';
        UhxFixedFixture::TearDown();
    }
    double last(const std::string& key) {
        const std::string text = message_lines();
        const std::size_t at = text.rfind("\n" + key + ",");
        if (at == std::string::npos) return std::nan("");
        return std::strtod(text.c_str() + at + key.size() + 2, nullptr);
    }
    const Page* page(const std::string& key) const {
        for (const Page& p : pages)
            if (p.key == key) return &p;
        return nullptr;
    }
    std::vector<Page> pages;
};

}  // namespace

// The analysis fixture with a given thickness of 1.5 in: case 1 governs with
// sigma = -9753.4 psi (uhx_fixed_frame_test). Its stored section 15 printed:
// B_MA0029 shows case 1 and its Pe, B_MA0031 its sigma, each equal to the
// run's result line to the decimals shown (US: Pe two, sigma none; SI: Pe
// three, sigma two).
TEST_F(UhxFixedReport, GoverningCaseOnTheCalculationPages) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        fresh_messages();
        pages.clear();
        const float p = metric ? kPsi : 1.0f;
        SS_DIFFERENTIAL_PRESSURE() = 150.0f * p;
        TS_DIFFERENTIAL_PRESSURE() = 250.0f * p;
        FLANGE_INPUT(tfl::kFrontOutside) = 24.0f * LENGTH_PER_INCH();
        UhxFixedArgs a = args();
        void* handle = &a;
        B_UHXFIX({.ds = a.ds, .shell_thk = a.shell_thk, .shell_mat = a.shell_mat, .dc = a.dc,
                  .channel_thk = a.channel_thk, .channel_mat = a.channel_mat, .gc = a.gc, .layout = a.layout,
                  .dt = a.dt, .tt = a.tt, .pitch = a.pitch, .ntubes = a.ntubes, .tube_mat = a.tube_mat,
                  .ts_mat = a.ts_mat, .flange_load = a.flange_load, .bolt_circle = a.bolt_circle,
                  .config = a.config, .ts_temp = a.ts_temp, .shell_temp = a.shell_temp, .tube_temp = a.tube_temp,
                  .passes = a.passes, .lane_code = a.lane_code, .user_thk = a.user_thk, .do_limit = a.do_,
                  .r1w14 = a.r1w14, .kj = a.kj, .tube_len = a.tube_len, .alpha_s = a.alpha_s,
                  .alpha_t = a.alpha_t, .temp_a = a.temp_a, .temp_b = a.temp_b, .thk_factor = a.thk_factor,
                  .out = a.out, .r1w46 = a.r1w46, .comp_no = a.comp_no, .extra_run = a.extra_run,
                  .handle = handle, .tube_temp_user = a.tube_temp_user});
        const double pe = last("TubSh_Pe"), sigma = last("TubSh_Sigma");
        ASSERT_FALSE(std::isnan(pe));
        EXPECT_NEAR(sigma, -9753.4 * p, 9753.4 * p * 6e-4);

        B_LINEM(metric ? 2 : 1);
        EXCHANGER_TYPE() = 1.0f;
        B_FXTSR1("DO ", 11, 0);
        const Page* pressure = page("B_MA0029");
        const Page* bending = page("B_MA0031");
        ASSERT_NE(pressure, nullptr);
        ASSERT_NE(bending, nullptr);
        // The pressure terms with their operands, then Pomega, the Pe
        // formula, Pe and the pass note.
        ASSERT_EQ(pressure->fields.size(), 42u);
        ASSERT_EQ(bending->fields.size(), 22u);
        EXPECT_EQ(pressure->fields[0], "a");
        EXPECT_EQ(number_of(pressure->fields[1]), 1.0);
        EXPECT_NEAR(number_of(pressure->fields[40]), pe, metric ? 0.0005 : 0.005) << pressure->fields[40];
        EXPECT_NE(pressure->fields[40].find(metric ? " N/mm2" : " psi"), std::string::npos) << pressure->fields[40];
        // ao, Pe and Fm of the moment Mp, then sigma.
        EXPECT_NEAR(number_of(bending->fields[3]), pe, metric ? 0.0005 : 0.005) << bending->fields[3];
        EXPECT_NEAR(number_of(bending->fields[6]), sigma, metric ? 0.005 : 0.5) << bending->fields[6];
        // Its magnitude beside the allowable.
        EXPECT_NEAR(number_of(bending->fields[9]), std::fabs(sigma), metric ? 0.005 : 0.5);
    }
}
