// The shipped examples through the entry point: the tubesheet allowances the
// driver settles reach the results file, an exchanger without a bundle gets
// no tubesheet, and the fixed tubesheets of BEM_CS get their ASME analysis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "engine/qel.h"
#include "tubesheet_example_run.h"
#include "test_support.h"

namespace {

// The lines of `text` that start with "<key>,".
std::vector<std::string> lines_of(const std::string& text, const std::string& key) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.rfind(key + ",", 0) == 0) out.push_back(line);
        at = end + 1;
    }
    return out;
}


TEST(TubesheetDriverExamples, TubesheetAllowances) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* name;
        Lines fr_ss, fr_ts, re_ss, re_ts;
    } cases[] = {
        // Fixed tubesheets: 1/8 in per side on both.
        {"BEM_CS", {"FrTshCorAllowSS,0.125000,0"}, {"FrTshCorAllowTS,0.125000,0"}, {"ReTshCorAllowSS,0.125000,0"},
         {"ReTshCorAllowTS,0.125000,0"}},
        // U-tube bundle in SI: the front tubesheet only.
        {"BEU_CS", {"FrTshCorAllowSS,1.500000,0"}, {"FrTshCorAllowTS,3.000000,0"}, {}, {}},
        // No bundle: no tubesheet.
        {"NOBUNDLE", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string r = run_tubesheet_example(c.name);
        EXPECT_EQ(lines_of(r, "FrTshCorAllowSS"), c.fr_ss);
        EXPECT_EQ(lines_of(r, "FrTshCorAllowTS"), c.fr_ts);
        EXPECT_EQ(lines_of(r, "ReTshCorAllowSS"), c.re_ss);
        EXPECT_EQ(lines_of(r, "ReTshCorAllowTS"), c.re_ts);
        if (std::string(c.name) == "NOBUNDLE") {
            EXPECT_EQ(ZTKS(comp::kFrontTubesheet), 0.0f);
            EXPECT_EQ(ZTKS(comp::kRearTubesheet), 0.0f);
        }
    }
}

// The TEMA thickness of the removable bundles: the ligament efficiency of
// the TEMA tubesheet calculations (the results file keeps the last of the
// lines every calculation writes). Square pitch 25.4 mm, tubes 19.05 mm:
// 1 - 0.785 x 0.75^2 = 0.55844 (BEU_CS front; AES_CS front and rear);
// AKT_CS: 0.49760.
TEST(TubesheetDriverExamples, RemovableBundleLigamentEfficiency) {
    const struct {
        const char* name;
        const char* line;
    } cases[] = {
        {"BEU_CS", "TEMALigEffEta,0.558438,0"},
        {"AES_CS", "TEMALigEffEta,0.558438,0"},
        {"AKT_CS", "TEMALigEffEta,0.497600,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lines_of(run_tubesheet_example(c.name), "TEMALigEffEta"), std::vector<std::string>{c.line});
    }
}

}  // namespace

namespace {
// Per component: the code thickness of the run's stored section (record 1
// word 18; -1 when the section was never stored).
float stored_code_thickness(int section) {
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, store::kFromRecord, 5, section, not_stored);
    return not_stored != 0 ? -1.0f : COMPONENT_WORKAREA(18);
}

TEST(TubesheetDriverExamples, GermanCodeSectionsAndTubesheetMawp) {
    // Fixed tubesheets: the front and rear runs both store their record.
    run_tubesheet_example("BEM_CS");
    EXPECT_GT(stored_code_thickness(122), 0.0f);
    EXPECT_GT(stored_code_thickness(124), 0.0f);
    // The German-code run settles a shell expansion joint for the tubesheet
    // summary page (section 122, record 3 word 86); under the ASME code of the
    // example it is not handed to the design, which has no joint.
    EXPECT_EQ(ZMAT(comp::kExpansionJoint), 0.0f);
    stored_code_thickness(122);
    EXPECT_GT(COMPONENT_WORKAREA(286), 0.0f);
    // Floating head: the TEMA MAWP of the stationary (11, 124) and of the
    // floating tubesheet (12, 125).
    run_tubesheet_example("AES_CS");
    for (int row : {11, 124, 12, 125}) {
        EXPECT_GT(MAWP_TABLE(row, 3), 0.0f) << row;
        EXPECT_GT(MAWP_TABLE(row, 6), MAWP_TABLE(row, 3)) << row;  // cold and new above hot and corroded
    }
}
// BEM_CS (fixed tubesheets, configuration b, ASME VIII-1): the ASME analysis
// of both sides reports its governing case, effective pressure, bending and
// shear stresses; every call, main and allowable-pressure runs, names the
// configuration "b"; the operating flange load of each side comes from its
// body flange. The tube material's yield strength at 400 F is in the
// shipped data (SA-179, Table Y-1: 22.2 ksi), so the tube buckling check is
// made (no 2027) and the design ends without the thickness limit (786).
TEST(TubesheetDriverExamples, AsmeFixedTubesheetAnalysis) {
    const std::string r = run_tubesheet_example("BEM_CS");
    for (const char* key : {"CalcResIndex", "TubSh_Pe", "TubSh_Sigma", "TubSh_Tau", "TubSh_h_Control",
                            "TubShFrFlngLoad_Oper", "TubShReFlngLoad_Oper"})
        EXPECT_FALSE(lines_of(r, key).empty()) << key;
    const std::vector<std::string> config = lines_of(r, "TubShConfig");
    EXPECT_FALSE(config.empty());
    for (const std::string& line : config) EXPECT_EQ(line, "TubShConfig,\"b\",0");
    EXPECT_EQ(r.find(";2027;"), std::string::npos);
    EXPECT_EQ(r.find(" 786;"), std::string::npos);
    EXPECT_EQ(ZARR16(comp::kKettleWeir), 0.0f);  // no failure flag
    EXPECT_GT(ZARR31(comp::kFrontCladding), 0.0f);  // the front's stored sections name their condition
    EXPECT_GT(ZARR31(comp::kRearCladding), 0.0f);
}
}  // namespace
