// The nozzle-load methods in a whole design: the BEM example (24 in x 3/8 in
// shell and channels, c 1/8 in, NPS 6 nozzles with pads) with the method
// chosen by input item 224 and loads given per nozzle (items 3801-3860).
#include <cmath>
#include <memory>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "example_run.h"
#include "nozzle_loads_fixture.h"
#include "nozzles/nozzle_loads_default.h"
#include "nozzles/nozzle_loads_parametric.h"

using namespace nozzle_loads_test;

namespace {

class NozzleLoadExamples : public DesignRunTest {
protected:
    // BEM with `extra` item lines; both sides at 100 F, where the shipped
    // materials hold their yield strengths.
    void run(const std::string& extra) {
        std::string text = example_text("BEM_CS");
        text.insert(text.find("\"[Input-Array]\""), item(5, 100) + item(6, 100) + extra);
        folders.reset();
        folders = std::make_unique<RunFolders>();
        stage_design_tables(*folders);
        folders->put(folders->work, "BEM_CS.ZTT", text);
        results = read_file(run_design(*folders, "BEM_CS"));
    }
    static std::string item(int id, float value) {
        return "\"Test\",\"\",\"\",\"1\"," + std::to_string(id) + "," + std::to_string(value) + "\n";
    }
    // Word `w` of stored section `section`; false when it was never stored.
    static bool section(int number, int w, float& value) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 6, number, not_stored);
        value = COMPONENT_WORKAREA(w);
        return not_stored == 0;
    }
    static float stored(int number, int w) {
        float value = 0;
        EXPECT_TRUE(section(number, w, value)) << number;
        return value;
    }
    bool sent(int number, int component) const {
        for (const Message& m : parse_messages(results))
            if (m.number == number && m.component == component) return true;
        return false;
    }
    // B_NZLDET again on the run's state, its messages in a file of their own.
    void again() {
        const std::string path = folders->work + "AGAIN.ZTR";
        open_results_file(path.c_str());
        clear_message_table();
        B_NZLDET();
        close_results_file();
        results = read_file(path);
    }

    std::unique_ptr<RunFolders> folders;
    std::string results;
};

// Method 1 with loads on nozzle 1 (shell, 150 psi; F 12,000 lb, M1 40,000,
// M2 20,000 in-lb). BEM's 24 in shell is SA-106 B pipe (Sa 17,100, Sk 35,000
// psi at 100 F), so t = 0.875 x 0.375 = 0.328125; with the 0.25 in pad T =
// 0.328125 - 0.125 + 0.25 = 0.453125, R = (24 - 0.203125)/2 = 11.898438;
// gamma 26.2586, beta 0.243598: C1 245.384, C2 289.173, C3 151.412.
// Pressure stress 2 x 150 x (11.898438 - 0.226563)/0.453125 = 7727.6 psi;
// Fa = 11.898438^2 x (35,000 - 7727.6)/245.384 = 15,734.6 lb; Ma = Ma1 =
// 11.898438^2 x 3.3125 x 35,000/289.173 = 56,760.5 in-lb.
// Word 115 = (15,734.6 - 12,000) x 56,760.5/15,734.6 = 13,472.3: message 738
// with 40,000; words 116, 117 = 4646.4 and 10,190.4 lb, both below F:
// message 737 with 12,000 and 10,190.4.
// Nozzle 2 (shell, no loads): the same allowables, no message. Nozzle 3
// (channel, 240 psi; its pad is 0.25 in since the channel's design factor is
// 1): T = 0.453125 as nozzle 1's, so C1 = 245.384; pressure stress 2 x 240 x
// 11.671875/0.453125 = 12,364.1 psi, below Sa; Fa = 11.898438^2 x (35,000 -
// 12,364.1)/245.384 = 13,059.6 lb.
TEST_F(NozzleLoadExamples, DefaultMethodStoresWithTheNozzle) {
    run(item(224, 1) + item(3801, 12000) + item(3831, 40000) + item(3841, 20000));
    const int shift = nzl::kStoredOffset;
    EXPECT_FLOAT_EQ(stored(61, 5), 6.625f);  // the nozzle's own record stays
    EXPECT_FLOAT_EQ(stored(61, nzl::kWall + shift), 0.328125f);
    EXPECT_FLOAT_EQ(stored(61, nzl::kEffectiveWall + shift), 0.453125f);
    EXPECT_FLOAT_EQ(stored(61, nzl::kAllowable + shift), 17100.0f);
    EXPECT_FLOAT_EQ(stored(61, nzl::kStrength + shift), 35000.0f);
    EXPECT_FLOAT_EQ(stored(61, nzl::kNozzleDiameter + shift), 6.625f);
    EXPECT_NEAR(stored(61, nzl::kC1 + shift), 245.384f, 0.05f);
    EXPECT_NEAR(stored(61, nzl::kPressureStress + shift), 7727.6f, 0.5f);
    EXPECT_NEAR(stored(61, nzl::kForceAllowable + shift), 15734.6f, 2.0f);
    EXPECT_NEAR(stored(61, nzl::kMomentAllowable + shift), 56760.5f, 6.0f);
    EXPECT_NEAR(stored(61, nzl::kMomentWithForce + shift), 13472.3f, 2.0f);
    EXPECT_EQ(stored(61, nzl::kNotHandled + shift), 0.0f);
    EXPECT_TRUE(sent(737, 61) && sent(738, 61)) << results;
    EXPECT_NEAR(stored(62, nzl::kForceAllowable + shift), 15734.6f, 2.0f);
    EXPECT_FALSE(sent(737, 62) || sent(738, 62));
    EXPECT_FLOAT_EQ(stored(63, nzl::kEffectiveWall + shift), 0.453125f);
    EXPECT_NEAR(stored(63, nzl::kPressureStress + shift), 12364.1f, 0.5f);
    EXPECT_NEAR(stored(63, nzl::kForceAllowable + shift), 13059.6f, 2.0f);
    for (int s = 201; s <= 204; ++s) {
        float value = 0;
        EXPECT_FALSE(section(s, 1, value)) << s;
    }

    // A nozzle at the front or rear end (location code 1 or 9) stands in a
    // cover: not handled, with message 355 under method 1 alone. A nozzle on
    // a belt (host 115) neither.
    ZNO(comp::kNozzleFirst + 2) = 1;
    ZDIMF(comp::kNozzleFirst + 1) = 115;
    again();
    EXPECT_EQ(stored(63, nzl::kNotHandled + shift), 1.0f);
    EXPECT_EQ(stored(63, nzl::kForceAllowable + shift), 0.0f);
    EXPECT_EQ(stored(62, nzl::kNotHandled + shift), 1.0f);
    EXPECT_TRUE(sent(355, 63) && sent(355, 62)) << results;
    EXPECT_FALSE(sent(355, 61));
    RAW_INPUT(224) = 3;
    ZNO(comp::kNozzleFirst + 3) = 9;
    again();
    EXPECT_EQ(stored(64, nzl::kNotHandled + shift), 1.0f);
    EXPECT_FALSE(sent(355, 64)) << results;
}

// Method 3 runs both: the default method's words in the nozzle sections and
// the parametric sections 201-204. Without loads the parametric method
// searches them: whole steps of 10 lb and 100 in-lb. The default method
// announces itself on the host's trace.
TEST_F(NozzleLoadExamples, MethodThreeRunsBoth) {
    run(item(224, 3));
    int starts = 0;
    for (const std::string& line : host_texts(HOST_TRACE))
        if (line == " B_NZLDET - Nozzle external loads") ++starts;
    EXPECT_GE(starts, 1);
    for (int s = 201; s <= 204; ++s) {
        const float force = stored(s, nzfl::kSearchForce);
        EXPECT_GT(force, 0.0f) << s;
        EXPECT_FLOAT_EQ(stored(s, nzfl::kSearchMoment1), 10.0f * force) << s;
        EXPECT_FLOAT_EQ(force / 10.0f, std::round(force / 10.0f)) << s;
    }
    EXPECT_NEAR(stored(61, nzl::kForceAllowable + nzl::kStoredOffset), 15734.6f, 2.0f);
}

}  // namespace
