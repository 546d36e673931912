// Tube-to-tubesheet welds by ASME VIII-1 UW-20: the minimum legs of fillet,
// groove and combined welds, the enlargement in steps of 0.05 t, seal welds,
// the joint load limits and the pitch the welds need.
//
// Hand calculations use do = 0.75 in, t = 0.083 in (t (do - t) = 0.055361
// in2), D = 0.75 do = 0.5625 in, D^2 = 0.31640625 in2, Sa = St = 13,400 psi,
// fw = fd = 1 unless a row says otherwise:
//   Ft = pi t (do - t) Sa = 2330.55 lb
//   af0 = sqrt(D^2 + 2.73 x 0.055361) - D = 0.121270 in
//   ag0 = sqrt(D^2 + 1.76 x 0.055361) - D = 0.080805 in
//   ac0 = 2 (sqrt(D^2 + 1.07 x 0.055361) - D) = 0.100794 in
#include "tube_joint_fixture.h"

using namespace tube_joint_test;

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kFt = 2330.551f;  // pi 0.083 (0.75 - 0.083) 13,400

// Fillet or groove strength of UW-20: c pi leg (do + 0.67 leg) S.
float weld_strength(float c, float leg, float od = 0.75f, float S = 13400) {
    return c * kPi * leg * (od + 0.67f * leg) * S;
}

using TubeJointWelds = TubeJointRun;

// Full-strength fillet weld, joint type 5, no sizes (US customary): start
// 1.4 t = 0.1162; the required leg max(af0, t) = 0.121270; 0.1162 + 0.00415
// = 0.12035, + 0.00415 = 0.1245 >= 0.121270 after two enlargements. The legs
// of neighbouring tubes need a pitch of 0.75 + 2 x 0.1245 = 0.999 in > 0.9375.
TEST_F(TubeJointWelds, FullStrengthFilletInUsCustomary) {
    new_case();
    const Weld w = weld(Joint{});
    EXPECT_NEAR(w.fillet, 0.1245f, 1e-6f);
    EXPECT_EQ(w.groove, 0.0f);
    EXPECT_NEAR(w.a, 0.1245f, 1e-6f);
    EXPECT_NEAR(rec(tjr::kRequiredFillet), 0.121270f, 1e-6f);
    EXPECT_NEAR(rec(tjr::kRequiredSize), 0.121270f, 1e-6f);
    EXPECT_NEAR(rec(tjr::kTubeStrength), kFt, 0.01f);
    EXPECT_FLOAT_EQ(w.Fd, rec(tjr::kTubeStrength));  // option 1 designs for Ft
    EXPECT_EQ(rec(tjr::kDesignRatio), 1.0f);
    EXPECT_EQ(rec(tjr::kSealWeldFlag), 0.0f);
    EXPECT_NEAR(ZDIMA(comp::kTubes), 0.999f, 1e-6f);
    EXPECT_EQ(sent("Warning", 800), 1) << case_lines();
    EXPECT_EQ(sent("Warning", 120), 0);
    // Ff = 0.55 pi 0.1245 (0.75 + 0.67 x 0.1245) 13,400 = 2402.4 > Ft, so the
    // joint carries Ft; throat 0.70710677 x 0.1245 = 0.0880 >= t, so k = 2.
    EXPECT_NEAR(rec(tjr::kFilletStrengthFormula), 2402.41f, 0.05f);
    EXPECT_FLOAT_EQ(rec(tjr::kFilletStrength), rec(tjr::kTubeStrength));
    EXPECT_EQ(rec(tjr::kLoadFactor), 2.0f);
    const float limits[] = {kFt, kFt, 2 * kFt, 2 * kFt};
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(JOINT_LOAD_LIMITS(k), limits[k - 1], 0.02f) << k;
    EXPECT_NEAR(ZARR18(comp::kTubes), kFt, 0.01f);
    EXPECT_NEAR(ZARR27(comp::kBaffles), 0.70710677f * 0.1245f, 1e-6f);
    // The record went into section 38.
    EXPECT_NEAR(stored(tjr::kFilletSize), 0.1245f, 1e-6f);
    EXPECT_EQ(stored(tjr::kWeldType), 1.0f);
    EXPECT_EQ(stored(tjr::kTubeYield), 26000.0f);

    // A pitch fixed by the user stays, with the pitch the welds need.
    new_case();
    Joint fixed;
    fixed.pitch_fixed = true;
    weld(fixed);
    EXPECT_EQ(ZDIMA(comp::kTubes), 0.9375f);
    EXPECT_EQ(sent("Warning", 801), 1);
    EXPECT_EQ(sent("Warning", 800), 0);
    EXPECT_NE(case_lines().find(";0.937500; 0;0.999000;"), std::string::npos) << case_lines();
}

// The same joint in SI: do = 19.05 mm, t = 0.083 x 25.4 = 2.1082 mm.
// af0 = sqrt(14.2875^2 + 2.73 x 2.1082 x 16.9418) - 14.2875 = 3.0803 mm;
// start 2.95148, two steps of 0.10541 give 3.1623 mm (0.1245 in); pitch
// 23.8125 -> 19.05 + 2 x 3.1623 = 25.3746 mm (0.999 in).
TEST_F(TubeJointWelds, FullStrengthFilletInSi) {
    si();
    Joint j;
    j.od = 19.05f;
    j.t = 2.1082f;
    j.a = 1.4f * j.t;
    j.Sa = j.St = 92.39f;
    j.pitch = 23.8125f;
    const Weld w = weld(j);
    EXPECT_NEAR(rec(tjr::kRequiredSize), 3.0803f, 1e-4f);
    EXPECT_NEAR(w.fillet, 3.1623f, 1e-4f);
    EXPECT_NEAR(ZDIMA(comp::kTubes), 25.3746f, 1e-3f);
    EXPECT_NEAR(w.fillet / 25.4f, 0.1245f, 1e-6f);
}

// Partial strength (option 2): no least size t. With Fd = Ft / 4,
// af0 = sqrt(D^2 + 2.73 x 0.055361 / 4) - D = 0.032639 in, below t; a given
// 0.05 in fillet is enough and stays. Under option 1 the same fillet is
// below max(0.121270, t) and draws message 120. Without a given size the
// starting leg t (joint type 6) is kept, neither raised to t nor lowered.
TEST_F(TubeJointWelds, PartialStrengthHasNoLeastSize) {
    new_case();
    Joint j;
    j.option = 2;
    j.Fd = kFt / 4;
    j.fillet = 0.05f;
    Weld w = weld(j);
    EXPECT_NEAR(rec(tjr::kDesignRatio), 0.25f, 1e-6f);
    EXPECT_NEAR(rec(tjr::kRequiredSize), 0.032639f, 1e-6f);
    EXPECT_EQ(w.fillet, 0.05f);
    EXPECT_EQ(sent("Warning", 120), 0);
    // The joint carries Ff = 0.55 pi 0.05 (0.75 + 0.0335) 13,400 = 907.04 lb.
    EXPECT_NEAR(JOINT_LOAD_LIMITS(jll::kPartialStrength), 907.04f, 0.02f);
    EXPECT_NEAR(JOINT_LOAD_LIMITS(jll::kFullStrength), kFt, 0.01f);

    new_case();
    j.option = 1;
    w = weld(j);
    EXPECT_NEAR(rec(tjr::kRequiredSize), 0.121270f, 1e-6f);
    EXPECT_EQ(sent("Warning", 120), 1);
    EXPECT_NE(case_lines().find(";0.050000; 0;0.121270;"), std::string::npos) << case_lines();

    j = Joint{};
    j.option = 2;
    j.Fd = kFt / 4;
    j.joint_type = 6;
    j.a = j.t;
    w = weld(j);
    EXPECT_EQ(w.fillet, 0.083f);
}

// A seal weld (joint type 4, no option): one pass, the option comes back as
// 3, the joint strength is the weld's shear 0.55 pi do a Sw = 0.55 pi 0.75
// 0.083 13,400 = 1441.31 lb, and the pitch is not checked. Held against the
// full-strength leg 0.121270 the 0.083 in weld draws the note 929.
TEST_F(TubeJointWelds, SealWeld) {
    new_case();
    Joint j;
    j.joint_type = 4;
    j.option = 0;
    j.a = j.t;
    j.pitch = 0.8f;  // below 0.75 + 2 x 0.083
    const Weld w = weld(j);
    EXPECT_EQ(w.option, 3.0f);
    EXPECT_EQ(w.fillet, 0.083f);
    EXPECT_EQ(rec(tjr::kSealWeldFlag), 1.0f);
    EXPECT_EQ(rec(tjr::kOptionReceived), 0.0f);
    EXPECT_NEAR(ZARR18(comp::kTubes), 1441.31f, 0.02f);
    EXPECT_NEAR(ZARR28(comp::kBaffles), 1441.31f, 0.02f);
    EXPECT_EQ(ZDIMA(comp::kTubes), 0.8f);
    EXPECT_EQ(sent("Warning", 800), 0);
    EXPECT_EQ(sent("Note", 929), 1) << case_lines();
    EXPECT_EQ(sent("Warning", 120), 0);
}

// Which joints are seal-welded: joint types 4, 6, 7, 8 and 10, unless the
// option asks for strength; 5, 9 and types above 10 are strength welds, also
// right after a seal-welded call (a strength weld is enlarged from t = 0.083
// in ten steps to 0.1245 in and keeps option 0).
TEST_F(TubeJointWelds, SealOrStrengthWeld) {
    const struct {
        float joint_type, option;
        float seal;
    } rows[] = {{4, 0, 1}, {6, 0, 1}, {7, 0, 1}, {8, 0, 1}, {10, 0, 1}, {5, 0, 0}, {9, 0, 0}, {11, 0, 0},
                {4, 1, 0}, {6, 2, 0}, {5, 3, 1}, {12, 0, 0}, {10, 3, 1}, {14, 0, 0}};
    for (const auto& r : rows) {
        Joint j;
        j.joint_type = r.joint_type;
        j.option = r.option;
        j.a = j.t;
        const Weld w = weld(j);
        EXPECT_EQ(rec(tjr::kSealWeldFlag), r.seal) << r.joint_type << " " << r.option;
        EXPECT_NEAR(w.fillet, r.seal == 1 ? 0.083f : 0.1245f, 1e-6f) << r.joint_type << " " << r.option;
        EXPECT_EQ(w.option, r.option == 0 && r.seal == 1 ? 3.0f : r.option) << r.joint_type;
    }
}

// A weld type outside 1 to 4 (0, or -1 for a type given as zero) is sized as
// the fillet weld of type 1: 0.1245 in from 1.4 t.
TEST_F(TubeJointWelds, OtherWeldTypesAreFillets) {
    for (float type : {0.0f, -1.0f, 5.0f}) {
        Joint j;
        j.weld_type = type;
        const Weld w = weld(j);
        EXPECT_EQ(rec(tjr::kWeldType), 1.0f) << type;
        EXPECT_NEAR(w.fillet, 0.1245f, 1e-6f) << type;
        EXPECT_EQ(w.groove, 0.0f) << type;
    }
}

// Load factor k: 1 for joint type 5 when the throat 0.70710677 a is below t.
// A given 0.1 in fillet: throat 0.0707 < 0.083, so k = 1 and the factored
// limits equal Ft and Ff = 0.55 pi 0.1 (0.75 + 0.067) 13,400 = 1891.64 lb.
// Joint type 9 with the same weld keeps k = 2.
TEST_F(TubeJointWelds, LoadFactor) {
    Joint j;
    j.fillet = 0.1f;
    weld(j);
    EXPECT_EQ(rec(tjr::kLoadFactor), 1.0f);
    EXPECT_NEAR(JOINT_LOAD_LIMITS(jll::kPartialStrength), 1891.64f, 0.05f);
    EXPECT_EQ(JOINT_LOAD_LIMITS(jll::kFactoredFullStrength), JOINT_LOAD_LIMITS(jll::kFullStrength));
    EXPECT_EQ(JOINT_LOAD_LIMITS(jll::kFactoredPartialStrength), JOINT_LOAD_LIMITS(jll::kPartialStrength));
    j.joint_type = 9;
    weld(j);
    EXPECT_EQ(rec(tjr::kLoadFactor), 2.0f);
    EXPECT_NEAR(JOINT_LOAD_LIMITS(jll::kFactoredPartialStrength), 2 * 1891.64f, 0.1f);
}

// The design strength: replaced by Ft when not given, when above Ft and
// under option 1; a given Fd below Ft under option 2 stays (fd = Fd / Ft).
TEST_F(TubeJointWelds, DesignStrengthLimits) {
    const struct {
        float Fd, option, expected_fd;
    } rows[] = {{0, 2, 1}, {-5, 0, 1}, {1e6f, 2, 1}, {1000, 1, 1}, {1165.2755f, 2, 0.5f}, {1165.2755f, 0, 0.5f}};
    for (const auto& r : rows) {
        Joint j;
        j.Fd = r.Fd;
        j.option = r.option;
        const Weld w = weld(j);
        EXPECT_NEAR(rec(tjr::kDesignRatio), r.expected_fd, 1e-6f) << r.Fd << " " << r.option;
        EXPECT_NEAR(w.Fd, r.expected_fd * kFt, 0.01f) << r.Fd;
        EXPECT_FLOAT_EQ(rec(tjr::kDesignStrength), w.Fd);
    }
}

// Groove welds (type 2): a given 0.05 in groove is not enlarged and falls
// short of max(ag0 = 0.080805, t) = 0.083 (message 120); the pitch needs
// 0.75 + 2 x 0.05 = 0.85 in, within 0.9375. Without sizes the start 1.4 t =
// 0.1162 in holds; Fg = 0.85 pi 0.1162 (0.75 + 0.077854) 13,400 = 3444.6 lb
// is above Ft, so the groove carries Ft.
TEST_F(TubeJointWelds, GrooveWeld) {
    new_case();
    Joint j{.weld_type = 2, .groove = 0.05f};
    Weld w = weld(j);
    EXPECT_EQ(w.groove, 0.05f);
    EXPECT_EQ(w.fillet, 0.0f);
    EXPECT_EQ(rec(tjr::kRequiredGroove), 0.083f);
    EXPECT_NEAR(rec(tjr::kGrooveFormula), 0.080805f, 1e-6f);
    EXPECT_EQ(rec(tjr::kGrooveShare), 1.0f);
    EXPECT_EQ(sent("Warning", 120), 1);
    EXPECT_EQ(ZDIMA(comp::kTubes), 0.9375f);

    j.groove = 0;
    w = weld(j);
    EXPECT_NEAR(w.groove, 0.1162f, 1e-6f);
    EXPECT_NEAR(rec(tjr::kGrooveStrengthFormula), weld_strength(0.85f, 0.1162f), 0.05f);
    EXPECT_FLOAT_EQ(rec(tjr::kGrooveStrength), rec(tjr::kTubeStrength));
    EXPECT_EQ(rec(tjr::kFilletReduction), 0.0f);  // 1 - Ft / Ft
}

// Combined weld with equal legs (type 3), required total max(ac0, t) =
// 0.100794 in. A start of 0 gives two legs of 0.050397. A start of t = 0.083
// (joint type 6, option 1) lies below it and is enlarged leg by leg:
// 0.0415 + 0.0415 -> 0.04565 + 0.04565 -> 0.0498 + 0.0498 -> 0.05395 + 0.05395
// = 0.1079 >= 0.100794, with no message.
TEST_F(TubeJointWelds, CombinedWeldWithEqualLegs) {
    new_case();
    Joint j{.weld_type = 3, .a = 0};
    Weld w = weld(j);
    EXPECT_NEAR(rec(tjr::kRequiredCombined), 0.100794f, 1e-6f);
    EXPECT_NEAR(w.fillet, 0.050397f, 1e-6f);
    EXPECT_EQ(w.groove, w.fillet);

    j.a = j.t;
    j.joint_type = 6;
    w = weld(j);
    EXPECT_NEAR(w.fillet, 0.05395f, 1e-6f);
    EXPECT_EQ(w.groove, w.fillet);
    EXPECT_NEAR(w.a, 0.1079f, 1e-6f);
    EXPECT_EQ(sent("Warning", 120), 0) << case_lines();
    // The groove's share: Fg = 0.85 pi 0.05395 (0.75 + 0.036147) 13,400 =
    // 1518.07 lb of Ft.
    EXPECT_NEAR(rec(tjr::kGrooveShare), weld_strength(0.85f, 0.05395f) / kFt, 1e-5f);
}

// Groove and fillet with the fillet reduced by the groove's share (type 4),
// no sizes: ag = 1.4 t / 2 + 0.05 t = 0.06225; Fg = 0.85 pi 0.06225 (0.75 +
// 0.0417075) 13,400 = 1763.51 lb; fr = 1 - 1763.51 / 2330.55 = 0.243308;
// ar = sqrt(D^2 + 2.73 x 0.055361 x 0.243308) - D = 0.031788; the weld needs
// ar + ag = 0.094038 >= t, which the fillet makes up: af = 0.031788. The
// pitch needs 0.75 + 2 ag = 0.8745 in.
TEST_F(TubeJointWelds, ReducedFilletWithGroove) {
    new_case();
    Joint j{.weld_type = 4};
    const Weld w = weld(j);
    EXPECT_NEAR(w.groove, 0.06225f, 1e-6f);
    EXPECT_NEAR(rec(tjr::kFilletReduction), 0.243308f, 1e-5f);
    EXPECT_NEAR(rec(tjr::kReducedFilletFormula), 0.031788f, 2e-6f);
    EXPECT_NEAR(rec(tjr::kRequiredSize), 0.094038f, 2e-6f);
    EXPECT_NEAR(w.fillet, 0.031788f, 2e-6f);
    EXPECT_NEAR(w.a, 0.094038f, 2e-6f);
    EXPECT_EQ(sent("Warning", 120), 0) << case_lines();
    EXPECT_EQ(ZDIMA(comp::kTubes), 0.9375f);

    // A given 0.02 in fillet: 0.02 + 0.06225 < 0.094038, so the groove grows
    // by 2 x 0.05 t to 0.07055; then Fg = 2012.68 lb, fr = 0.136392, ar =
    // 0.018034 and 0.02 + 0.07055 = 0.09055 >= ar + ag = 0.088584.
    new_case();
    j.fillet = 0.02f;
    const Weld given = weld(j);
    EXPECT_EQ(given.fillet, 0.02f);
    EXPECT_NEAR(given.groove, 0.07055f, 1e-6f);
    EXPECT_NEAR(rec(tjr::kFilletReduction), 0.136392f, 1e-5f);
    EXPECT_NEAR(rec(tjr::kRequiredSize), 0.088584f, 2e-6f);
    EXPECT_NEAR(given.a, 0.09055f, 1e-6f);
    EXPECT_EQ(sent("Warning", 120), 0) << case_lines();
}

// A 19.05 x 2.11 mm tube, Sa = St = 138 N/mm2, with given legs af = 2 mm and
// ag = 0.4 mm: Ft = pi 2.11 x 16.94 x 138 = 15,496.2 N; Fg = 0.85 pi 0.4
// (19.05 + 0.268) 138 = 2847.5 N; fr = 0.816242; ar = sqrt(14.2875^2 + 2.73 x
// 2.11 x 16.94 x 0.816242) - 14.2875 = 2.5583 mm; 2 + 0.4 < ar + ag = 2.9583
// mm: message 120. A 2 mm fillet alone falls short of af0 = 3.0824 mm.
TEST_F(TubeJointWelds, GivenLegsBelowTheRequiredSizeInSi) {
    si();
    const struct {
        float weld_type, fillet, groove, required;
    } rows[] = {{4, 2, 0.4f, 2.9583f}, {1, 2, 0, 3.0824f}};
    for (const auto& r : rows) {
        new_case();
        Joint j;
        j.weld_type = r.weld_type;
        j.od = 19.05f;
        j.t = 2.11f;
        j.a = r.fillet + r.groove;
        j.Sa = j.St = 138;
        j.fillet = r.fillet;
        j.groove = r.groove;
        j.pitch = 25.4f;
        const Weld w = weld(j);
        EXPECT_NEAR(rec(tjr::kTubeStrength), 15496.2f, 0.2f);
        EXPECT_NEAR(rec(tjr::kRequiredSize), r.required, 1e-4f) << r.weld_type;
        EXPECT_EQ(w.fillet, r.fillet);
        EXPECT_EQ(w.groove, r.groove);
        EXPECT_EQ(sent("Warning", 120), 1) << r.weld_type;
    }
    EXPECT_NEAR(rec(tjr::kFilletReduction), 1.0f, 0.0f);  // type 1: no groove
}

// Groove strength: Fg = 0.85 pi ag (do + 0.67 ag) Sw up to Ft; the share
// only for types 3 and 4 with Ft > 0; fr = 1 - groove / (fd Ft), not below 0,
// and 1 when there is no tube strength.
TEST(TubeJointGroove, GrooveStrengthShareAndReduction) {
    const float Fg = weld_strength(0.85f, 0.05f);  // 0.85 pi 0.05 (0.7835) 13,400 = 1401.79 lb
    const struct {
        std::int64_t type;
        float ag, Ft, fd;
        float strength, share, reduction;
    } rows[] = {
        {1, 0.05f, kFt, 1, Fg, -7, 1 - Fg / kFt},
        {3, 0.05f, kFt, 1, Fg, Fg / kFt, 1 - Fg / kFt},
        {4, 0.05f, kFt, 0.5f, Fg, Fg / kFt, 0},          // Fg > fd Ft
        {4, 0.2f, kFt, 1, kFt, 1, 0},                     // Fg above Ft
        {4, 0.05f, 0, 1, 0, -7, 1},                       // no tube strength
    };
    for (const auto& r : rows) {
        float strength = 0, share = -7, reduction = -7;
        const float Sw = 13400, od = 0.75f;
        B_TTSSTR(r.type, kPi, r.ag, od, Sw, r.Ft, strength, share, reduction, r.fd);
        EXPECT_NEAR(strength, r.strength, 0.02f) << r.type << " " << r.ag;
        EXPECT_NEAR(share, r.share, 1e-6f) << r.type;
        EXPECT_NEAR(reduction, r.reduction, 1e-6f) << r.type << " " << r.fd;
    }
}

// A weld that cannot reach its size within 2000 enlargements stops with the
// loop message (code 24): St = 1 psi makes fw = 13,400 and af0 = 44.44 in.
// A weld without allowable (Sa = 0) takes fw = 1 and reports the zero
// divisor (item 145); every strength is 0 and the sizes stay numbers.
TEST_F(TubeJointWelds, UnreachableSizeAndNoAllowable) {
    new_case();
    Joint j;
    j.St = 1;
    const Weld w = weld(j);
    EXPECT_NE(case_lines().find("Message,Error;2002;38;24.000000; 0;2000.000000;"), std::string::npos)
        << case_lines();
    EXPECT_NEAR(w.fillet, 0.1162f + 2000 * 0.00415f, 5e-3f);  // 8.4162 in
    EXPECT_EQ(sent("Warning", 120), 1);

    new_case();
    j = Joint{};
    j.Sa = 0;
    weld(j);
    EXPECT_NE(case_lines().find("Message,Warning;2003;38;145.000000; 0;0.000000;"), std::string::npos)
        << case_lines();
    EXPECT_EQ(rec(tjr::kWeldStrengthFactor), 1.0f);
    EXPECT_NEAR(rec(tjr::kRequiredSize), 0.121270f, 1e-6f);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(JOINT_LOAD_LIMITS(k), 0.0f) << k;
}

}  // namespace
