// The checks of single parts whose message the run records and whose row a
// report page marks, each at, just below and just above its limit, with the
// limits of US customary and SI runs.
#include <gtest/gtest.h>

#include <initializer_list>

#include "common/part_checks.h"

namespace {

constexpr CheckOutcome kMet = CheckOutcome::kMet;
constexpr CheckOutcome kFailed = CheckOutcome::kFailed;

// A value against its limit, and the outcome of the check.
struct Case {
    float value, limit;
    CheckOutcome outcome;
};
template <class Check>
void expect_cases(Check check, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(check(c.value, c.limit), c.outcome) << c.value << " against " << c.limit;
}

// A given partition plate against its requirement: AEW_DIV2's 9/16 in plate
// against 0.6124 in fails; a plate within 1e-5 of the requirement holds;
// 16 mm against 15.5543 mm holds, 14 mm fails; no given plate is not
// checked here (the rule designs the plate).
TEST(PartChecks, GivenPartitionPlate) {
    expect_cases(partition_plate_check, {
        {0.5625f, 0.612372f, kFailed}, {0.612372f, 0.612372f, kMet}, {0.612365f, 0.612372f, kMet},
        {0.61235f, 0.612372f, kFailed}, {0.6125f, 0.612372f, kMet},   {16.0f, 15.5543f, kMet},
        {15.5543f, 15.5543f, kMet},    {15.55f, 15.5543f, kFailed},   {0.0f, 0.612372f, kMet},
    });
    EXPECT_EQ(partition_plate_slot(44), 0);
    EXPECT_EQ(partition_plate_slot(45), 1);
    EXPECT_EQ(partition_plate_slot(114), 2);
    EXPECT_EQ(partition_plate_slot(46), -1);
}

// Bolts against the least bolt of the TEMA class: class R 3/4 in (19.05
// mm), class B 5/8 in (15.875 mm); no least size (no TEMA class) or no bolt
// checks nothing.
TEST(PartChecks, LeastBoltSize) {
    expect_cases(bolt_size_check, {
        {0.75f, 0.75f, kMet},      {0.7499f, 0.75f, kFailed}, {0.7501f, 0.75f, kMet},  {0.625f, 0.75f, kFailed},
        {19.05f, 19.05f, kMet},    {19.0f, 19.05f, kFailed},  {20.0f, 19.05f, kMet},   {15.875f, 15.875f, kMet},
        {12.0f, 15.875f, kFailed}, {0.5f, 0.0f, kMet},        {0.0f, 0.75f, kMet},
    });
}

// The given front tubesheet against its untubed region: AES_THIN_DIV2's
// 0.5 in against 0.6230 in fails; equal holds.
TEST(PartChecks, UntubedRegionThickness) {
    expect_cases(untubed_thickness_check, {
        {0.5f, 0.623048f, kFailed}, {0.623048f, 0.623048f, kMet}, {0.623f, 0.623048f, kFailed},
        {0.624f, 0.623048f, kMet},  {15.8f, 15.825f, kFailed},    {15.825f, 15.825f, kMet},
        {16.0f, 15.825f, kMet},     {10.0f, 0.0f, kMet},
    });
}

// The bellows' design temperature against its material's limit (800 F or
// 425 C for an accepted material); a material without a limit is not
// accepted, so a positive temperature fails.
TEST(PartChecks, BellowsTemperature) {
    expect_cases(bellows_temperature_check, {
        {800, 800, kMet},    {799.9f, 800, kMet},  {800.1f, 800, kFailed}, {425, 425, kMet},
        {424, 425, kMet},    {426, 425, kFailed},  {300, 0, kFailed},      {0, 0, kMet},
    });
}

// A nozzle's clear distance from a junction against 1.8 sqrt(D t):
// BEM_FACE's 1.6875 in against 5.315 in fails; at the limit holds; no
// nozzle (a distance of 0 or less) holds. SI: D = 590.55 mm, t = 9.525 mm,
// 1.8 sqrt(D t) = 134.99 mm.
TEST(PartChecks, NozzleNearJunction) {
    expect_cases(nozzle_junction_check, {
        {1.6875f, 5.314955f, kFailed}, {5.314955f, 5.314955f, kMet}, {5.31f, 5.314955f, kFailed},
        {5.32f, 5.314955f, kMet},      {134.99f, 134.99f, kMet},     {134.9f, 134.99f, kFailed},
        {135.0f, 134.99f, kMet},       {0.0f, 5.314955f, kMet},      {-2.0f, 5.314955f, kMet},
    });
}

// The checks of given thicknesses that their rules do not raise, each at,
// just below and just above its limit, US customary and SI:
// - a partition plate against the TEMA least thickness (RCB-9.131): 1/2 in
//   for a carbon-steel plate of a 24 to 60 in channel, 12.7 mm; a plate
//   below its required thickness is left to message 356, and no least (no
//   TEMA class) or no plate checks nothing;
// - the thickness left under a tubesheet's recesses against the required
//   flanged-extension thickness E: AES_THIN_DIV2's given 0.5 in tubesheet,
//   clamped between two flanges, loses 3/16 in on the shell side and 3/16 +
//   1/4 in on the tube side counted on both faces, L = 2 x 0.4375 - 0.1875 =
//   0.6875 in, R = 0.5 - 0.1875 - 0.6875 = -0.375 in below E = 0 (no
//   flanged extension): recesses deeper than the plate fail;
// - the given tubesheet against the least thickness of its tube joint,
//   1 in (24 mm) for joint types 3 and 8, 5/8 in (15 mm) for 2 and 7.
TEST(PartChecks, GivenThicknessesAtTheirLimits) {
    const auto least = [](float given, float required, float limit) {
        return partition_plate_least_check(given, required, limit);
    };
    const auto remaining = [](float r, float e, float) { return remaining_thickness_check(r, e); };
    const auto joint = [](float t, float j, float) { return tube_joint_minimum_check(t, j); };
    struct Case {
        CheckOutcome (*check)(float, float, float);
        float value, limit, third;
        CheckOutcome outcome;
    };
    const Case cases[] = {
        {least, 0.5f, 0.3f, 0.5f, kMet},          {least, 0.4999f, 0.3f, 0.5f, kFailed},
        {least, 0.5001f, 0.3f, 0.5f, kMet},       {least, 12.7f, 8.0f, 12.7f, kMet},
        {least, 12.69f, 8.0f, 12.7f, kFailed},    {least, 12.71f, 8.0f, 12.7f, kMet},
        {least, 0.4f, 0.45f, 0.5f, kMet},         {least, 0.4f, 0.3f, 0.0f, kMet},
        {least, 0.0f, 0.3f, 0.5f, kMet},          {remaining, -0.375f, 0.0f, 0, kFailed},
        {remaining, 0.0f, 0.0f, 0, kMet},         {remaining, 0.4375f, 0.6f, 0, kFailed},
        {remaining, 0.6f, 0.6f, 0, kMet},         {remaining, 0.5999f, 0.6f, 0, kFailed},
        {remaining, 0.6001f, 0.6f, 0, kMet},      {remaining, 15.2f, 15.24f, 0, kFailed},
        {remaining, 15.24f, 15.24f, 0, kMet},     {remaining, 15.3f, 15.24f, 0, kMet},
        {joint, 0.5f, 1.0f, 0, kFailed},          {joint, 1.0f, 1.0f, 0, kMet},
        {joint, 0.9999f, 1.0f, 0, kFailed},       {joint, 1.0001f, 1.0f, 0, kMet},
        {joint, 0.625f, 0.625f, 0, kMet},         {joint, 23.9f, 24.0f, 0, kFailed},
        {joint, 24.0f, 24.0f, 0, kMet},           {joint, 14.9f, 15.0f, 0, kFailed},
    };
    for (const Case& c : cases) EXPECT_EQ(c.check(c.value, c.limit, c.third), c.outcome) << c.value << " " << c.limit;
}

// A failed check once kept stays, so that the row of a message a pass
// recorded stays marked; a check that holds gives way to a later one.
TEST(PartChecks, AFailedThicknessCheckIsKept) {
    GivenThicknessCheck kept;
    keep_thickness_check(kept, {0.6f, 0.6f, true}, remaining_thickness_check);
    EXPECT_FLOAT_EQ(kept.given, 0.6f);
    keep_thickness_check(kept, {0.4f, 0.6f, true}, remaining_thickness_check);
    EXPECT_FLOAT_EQ(kept.given, 0.4f);
    keep_thickness_check(kept, {0.7f, 0.6f, true}, remaining_thickness_check);
    EXPECT_FLOAT_EQ(kept.given, 0.4f);
    EXPECT_EQ(remaining_thickness_check(kept.given, kept.required), kFailed);
}

}  // namespace
