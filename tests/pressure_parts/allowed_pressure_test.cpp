// The pressure a designed wall holds: the cylinder, dished-end and flat-end
// wall rules solved for the pressure, against hand calculations in US
// customary and SI units (pressure and strength in one unit).
#include <gtest/gtest.h>

#include <cmath>

#include "pressure_parts/allowed_pressure.h"
#include "pressure_parts/cones.h"

namespace {

struct CylinderCase {
    const char* name;
    float od, net, strength, safety, efficiency, expected, tolerance;
};

// p = 2 (K/S) v s / (Da - s).
const CylinderCase kCylinders[] = {
    // Head cylinder of a 24 in exchanger: s = 0.375 - 0.0563 - 0.125 =
    // 0.1937 in, K 17100 psi: 2 x 17100 x 0.1937 / 23.8063 = 278.27 psi.
    {"us_head_cylinder", 24.0f, 0.1937f, 17100.0f, 1.0f, 1.0f, 278.27f, 0.02f},
    // Front head cylinder of 610 mm, s = 12 - 3.5 = 8.5 mm, K 137.9 N/mm2,
    // v 0.85: 2 x 137.9 x 0.85 x 8.5 / 601.5 = 3.3128 N/mm2 (below 4 N/mm2).
    {"si_head_cylinder", 610.0f, 8.5f, 137.9f, 1.0f, 0.85f, 3.3128f, 2e-4f},
    // S 1.5 divides K: 2 x (150/1.5) x 10 / 490 = 4.0816 N/mm2.
    {"si_safety_factor", 500.0f, 10.0f, 150.0f, 1.5f, 1.0f, 4.0816f, 2e-4f},
    // No net wall or no strength: no pressure.
    {"no_net_wall", 24.0f, 0.0f, 17100.0f, 1.0f, 1.0f, 0.0f, 0.0f},
    {"no_strength", 24.0f, 0.2f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f},
};

TEST(AllowedPressure, CylinderByTheWallRule) {
    for (const CylinderCase& c : kCylinders) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(cylinder_allowed_pressure(c.od, c.net, c.strength, c.safety, c.efficiency), c.expected,
                    c.tolerance);
    }
}

// The cylinder's required wall at the pressure found is the wall given: the
// rule and its inverse agree (s = Da p / (2 K/S v + p)).
TEST(AllowedPressure, CylinderInverseOfTheWallRule) {
    const float p = cylinder_allowed_pressure(24.0f, 0.1937f, 17100.0f, 1.0f, 1.0f);
    EXPECT_NEAR(24.0f * p / (2.0f * 17100.0f + p), 0.1937f, 1e-6f);
}

struct EndCase {
    const char* name;
    int kind;
    float od, wall, net, strength, efficiency, expected, tolerance;
    WallMawpCheck governing;  // the one of crown and knuckle that gives it
};

const EndCase kEnds[] = {
    // Semi-ellipsoidal (KORBBOGEN) cover, Da 24 in, s 0.3125, net 0.3125 -
    // 0.0157 - 0.125 = 0.1718 in, K 20000 psi: ratio 0.1718/24 = 0.0071583,
    // u = log10(0.0071583)/10 = -0.214519, beta = 1.316457 - 8.678109 u -
    // 69.607773 u^2 - 208.399887 u^3 = 2.03212 (the page's 2.0322); knuckle
    // 4 x 20000 x 0.1718 / (24 x 2.03212) = 281.81 psi; crown 4 x 20000 x
    // 0.1718 / (2 (19.2 + 0.3125) - 0.1718) = 353.74 psi; the knuckle governs.
    {"us_korbbogen", 2, 24.0f, 0.3125f, 0.1718f, 20000.0f, 1.0f, 281.81f, 0.05f, WallMawpCheck::kKnuckleShape},
    // The same end in mm: Da 609.6, s 8, net 8 - 0.4 - 3.175 = 4.425 mm,
    // K 137.9 N/mm2: ratio 0.0072589, beta 2.02755, knuckle 4 x 137.9 x
    // 4.425 / (609.6 x 2.02755) = 1.9748 N/mm2 (crown 2.4731).
    {"si_korbbogen", 2, 609.6f, 8.0f, 4.425f, 137.9f, 1.0f, 1.9748f, 5e-4f, WallMawpCheck::kKnuckleShape},
    // Hemispherical: crown only, a sphere of 2 (500 + 12) = 1024 mm:
    // 4 x 150 x 10 / (1024 - 10) = 5.9172 N/mm2.
    {"si_hemisphere", 7, 1000.0f, 12.0f, 10.0f, 150.0f, 1.0f, 5.9172f, 5e-4f, WallMawpCheck::kSphereCrown},
    {"no_net_wall", 2, 24.0f, 0.3125f, 0.0f, 20000.0f, 1.0f, 0.0f, 0.0f, WallMawpCheck::kSphereCrown},
};

TEST(AllowedPressure, DishedEndCrownAndKnuckle) {
    for (const EndCase& c : kEnds) {
        SCOPED_TRACE(c.name);
        WallMawpCheck governing = WallMawpCheck::kNone;
        EXPECT_NEAR(dished_end_allowed_pressure(c.kind, c.od, c.wall, c.net, c.strength, 1.0f, c.efficiency, 0.0f,
                                                &governing),
                    c.expected, c.tolerance);
        EXPECT_EQ(governing, c.governing);
    }
}

// Flat end: p = (s / (C D))^2 K / S. C 0.4, D 500 mm, s 30 mm, K 120 N/mm2:
// (30/200)^2 x 120 = 2.7 N/mm2; in inches C 0.4, D 20 in, s 1.2 in,
// K 17400 psi: (1.2/8)^2 x 17400 = 391.5 psi; S 1.5: 261.0 psi.
TEST(AllowedPressure, FlatEnd) {
    EXPECT_NEAR(flat_end_allowed_pressure(0.4f, 500.0f, 30.0f, 120.0f, 1.0f), 2.7f, 1e-4f);
    EXPECT_NEAR(flat_end_allowed_pressure(0.4f, 20.0f, 1.2f, 17400.0f, 1.0f), 391.5f, 0.02f);
    EXPECT_NEAR(flat_end_allowed_pressure(0.4f, 20.0f, 1.2f, 17400.0f, 1.5f), 261.0f, 0.02f);
    EXPECT_EQ(flat_end_allowed_pressure(0.0f, 20.0f, 1.2f, 17400.0f, 1.0f), 0.0f);
}


struct ConeCase {
    const char* name;
    float angle, large, small, wall, c1, c2, strength, safety, expected, tolerance;
    WallMawpCheck governing;  // the rule that gives it
};

// Cones: the cone rule's thickness formulas solved for the pressure at the
// net wall u = t - c1 - c2 (no knuckle, v = 1).
const ConeCase kCones[] = {
    // 30 degrees, D 1000 mm, d 600 mm, t 12 mm, c1 0.5, c2 1: u 10.5 mm, K/S
    // 150/1.5 = 100 N/mm2. Rated at the large end, Dk = 1000 mm (the mean
    // 1600 / (2 cos 30) = 923.76 mm is smaller); edge zone 0.7 sqrt(1000 x
    // 10.5 / 0.86603) = 77.077 mm, De = 1000 - 2 (12 + 77.077 x 0.5) =
    // 898.92 mm: 2 x 100 x 10.5 x 0.86603 / (898.92 + 9.093) = 2.0029 N/mm2,
    // below the coefficient rule's beta 1.5 K v / S = 0.015364 x 150 = 2.3047
    // (x = 10.5 / 1000 = 0.0105 on the 30 degree curve): the edge zone
    // governs.
    {"si_30_degrees", 30.0f, 1000.0f, 600.0f, 12.0f, 0.5f, 1.0f, 150.0f, 1.5f, 2.0029f, 2e-3f, WallMawpCheck::kConeMembrane},
    // The same in inches: D 40, d 24, t 0.5, c2 0.0625, K 20000 psi: Dk 40
    // (mean 36.950), zone 3.1467, De 35.853: 2 x 20000 x 0.4375 x 0.86603 /
    // (35.853 + 0.37889) = 418.29 psi (coefficient rule 490.5 psi).
    {"us_30_degrees", 30.0f, 40.0f, 24.0f, 0.5f, 0.0f, 0.0625f, 20000.0f, 1.0f, 418.29f, 0.3f, WallMawpCheck::kConeMembrane},
    // A flat cone of 75 degrees: u = 0.3 (D - r) (a/90) sqrt(p / (K/S v)):
    // 0.3 x 40 x 75/90 = 10 in, u 0.5 in: 20000 x (0.5/10)^2 = 50 psi.
    {"us_flat_75_degrees", 75.0f, 40.0f, 24.0f, 0.5625f, 0.0f, 0.0625f, 20000.0f, 1.0f, 50.0f, 0.01f, WallMawpCheck::kConeBending},
    // SI: 0.3 x 1000 x 75/90 = 250 mm, u 10 mm, K/S 100: 100 x 0.04^2 =
    // 0.16 N/mm2.
    {"si_flat_75_degrees", 75.0f, 1000.0f, 600.0f, 12.0f, 0.5f, 1.5f, 150.0f, 1.5f, 0.16f, 1e-4f, WallMawpCheck::kConeBending},
    // 8 degrees: the flat formula (0.3 x 40 x 8/90 = 1.0667 in: 4394 psi)
    // is capped by the large end's membrane, 2 x 20000 x 0.5 x cos 8 /
    // (40 + 0.5 cos 8) = 489.08 psi.
    {"us_shallow_8_degrees", 8.0f, 40.0f, 24.0f, 0.5f, 0.0f, 0.0f, 20000.0f, 1.0f, 489.08f, 0.05f, WallMawpCheck::kConeMembrane},
    {"no_net_wall", 30.0f, 40.0f, 24.0f, 0.0625f, 0.0f, 0.0625f, 20000.0f, 1.0f, 0.0f, 0.0f, WallMawpCheck::kNone},
    {"no_strength", 30.0f, 40.0f, 24.0f, 0.5f, 0.0f, 0.0625f, 0.0f, 1.0f, 0.0f, 0.0f, WallMawpCheck::kNone},
};

TEST(AllowedPressure, ConeByItsRule) {
    for (const ConeCase& c : kCones) {
        SCOPED_TRACE(c.name);
        WallMawpCheck governing = WallMawpCheck::kNone;
        EXPECT_NEAR(cone_allowed_pressure(c.angle, c.large, c.small, 0.0f, c.wall, c.c1, c.c2, c.strength, c.safety,
                                          1.0f, &governing),
                    c.expected, c.tolerance);
        EXPECT_EQ(governing, c.governing);
    }
}

// The cone's pressure at a wall puts the edge zone's thickness formula back
// on that wall: t = De p / (2 (K/S) v - p) / cos a + c1 + c2.
TEST(AllowedPressure, ConePressureGivesItsWallBack) {
    const float wall = 0.5f, c2 = 0.0625f, kv = 20000.0f;
    const float p = cone_allowed_pressure(30.0f, 40.0f, 24.0f, 0.0f, wall, 0.0f, c2, kv, 1.0f, 1.0f);
    const float cosine = std::cos(30.0f / 57.29578f), sine = std::sin(30.0f / 57.29578f);
    const float dk = 40.0f;  // the large end (the mean 64 / (2 cos 30) = 36.95 is smaller)
    const float zone = 0.7f * std::sqrt(dk * (wall - c2) / cosine);
    const float edge = dk - 2.0f * (wall + zone * sine);
    EXPECT_NEAR(edge * p / (2.0f * kv - p) / cosine + c2, wall, 1e-4f);
}

}  // namespace
