// A run switched to another unit system by the change code MEAS designs the
// same exchanger as the run in the input file's own units: the same exit
// status, the same Errors and failed checks and the same values converted,
// also when the design restarts with an expansion joint (message 786) and
// reads its input again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "host/host_run.h"
#include "test_support.h"

namespace {

struct Setting {
    int item;
    const char* value;
};

// The example `name` with the items of `settings` set (each item's line must
// be there) and, for `units` above 0, the change code MEAS=`units`.
std::string variant(const std::string& name, const std::vector<Setting>& settings, int units) {
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
    for (const Setting& s : settings) {
        const std::regex line("(\"1\"," + std::to_string(s.item) + ",)[^\r\n]*");
        const std::string changed = std::regex_replace(text, line, std::string("$01") + s.value);
        EXPECT_NE(changed, text) << "item " << s.item << " is not in " << name;
        text = changed;
    }
    if (units > 0) {
        const std::string marker = "\"[Input-Array]\",\"\",\"\",\"\",0,0\n";
        const std::size_t at = text.find(marker);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.insert(at + marker.size(),
                        "\"Change codes\",\"\",\"\",\"\",18001,1\n\"MEAS=" + std::to_string(units) + "\",\"\",0\n");
    }
    return text;
}

struct Outcome {
    int status = -1;
    std::string failures;  // the console's closing line of Errors and failed checks
    bool restarted = false;
    std::string results;
};

Outcome run(const std::string& text) {
    TempFolder work;
    ScopedTmpdir tmp;
    write_file(work.file("U.ZTT"), text);
    const HostOutcome o = run_qel(work.file("U.ZTT"));
    Outcome out;
    out.status = o.status;
    const std::size_t at = o.output.find("*** The design has");
    if (at != std::string::npos) out.failures = o.output.substr(at, o.output.find('\n', at) - at);
    out.restarted = o.output.find(" 786, ") != std::string::npos;
    out.results = "\n" + read_file(work.file("U.ZTR"));
    return out;
}

// The value of the scalar result `key` ("key,value,0"); NaN when missing.
double result(const std::string& results, const std::string& key) {
    const std::string lead = "\n" + key + ",";
    const std::size_t at = results.find(lead);
    return at == std::string::npos ? std::nan("") : std::atof(results.c_str() + at + lead.size());
}

struct Example {
    const char* name;
    std::vector<Setting> settings;
    bool us;  // the input file's units are US customary
};

// The examples whose design restarts with an expansion joint: BEM_CS with a
// tube side at 100 F (the tubesheet fails at the restart's first pass), the
// examples that restart as shipped, and BEM_C2 (SI) under design code 1 with
// a tube side at 38 C. MEAS=3 asks US customary input for SI (the only other
// system the conversion knows) and SI input for US customary. NEN_RAD is
// left out: its tube joint's thermal interface pressure takes the reference
// temperature of the run's system, 70 F or 20 C (21.1 C against 20 C), and
// its total lies within 0.1 % of the shear limit, on the passing side in US
// units and on the failing side in SI (82.88 against 82.78 N/mm2).
// The shell's wall converts exactly (0.375 in = 9.525 mm; BEM_C2's 10 mm =
// 0.393701 in).
TEST(UnitChange, ARunInAnotherUnitSystemDesignsTheSameExchanger) {
    const Example examples[] = {
        {"BEM_CS", {{6, "100"}}, true},
        {"BEM_UC", {}, true},
        {"BEM_UC_DIV2", {}, true},
        {"BEM_UC6", {}, true},
        {"BEM_UC6_DIV2", {}, true},
        {"NEN_DIV2", {}, true},
        {"NEN_RING", {}, true},
        {"BEM_C2", {{2, "1"}, {6, "38"}}, false},
    };
    for (const Example& e : examples) {
        const Outcome own = run(variant(e.name, e.settings, 0));
        EXPECT_TRUE(own.restarted) << e.name << " no longer restarts";
        const double wall = result(own.results, "ShlCylActThk");
        ASSERT_TRUE(wall > 0.0) << e.name;
        for (int units : {1, 2, 3}) {
            const Outcome other = run(variant(e.name, e.settings, units));
            const std::string label = std::string(e.name) + " MEAS=" + std::to_string(units);
            EXPECT_EQ(other.status, own.status) << label << "\n" << other.failures;
            EXPECT_EQ(other.failures, own.failures) << label;
            EXPECT_EQ(other.restarted, own.restarted) << label;
            // MEAS=1 on US input (or 2 on SI input) asks for the input's own
            // system: nothing converts.
            const bool converted = e.us ? units != 1 : units != 2;
            const double factor = !converted ? 1.0 : e.us ? 25.4 : 1.0 / 25.4;
            EXPECT_NEAR(result(other.results, "ShlCylActThk"), wall * factor, 1e-4 * wall * factor) << label;
        }
    }
}

}  // namespace
