#include "checks/final_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/part_checks.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_results.h"
#include "common/tube_joint.h"
#include "services/message_recorder.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "tubesheets/asme/uhx_driver_words.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "common/whole_number.h"

namespace {

// Tube diameter-ratio range of the expanded joints.
constexpr float kRatioLow = 1.05f;
constexpr float kRatioHigh = 1.41f;

// Welded pipe beyond these sizes (in, times LENGTH_PER_INCH) is reported.
constexpr float kWeldedPipeOdInch = 24.0f;
constexpr float kWeldedPipeWallInch = 0.5f;

// Finding table: slots 1-12 the fixed-tubesheet stresses, 13 and 14 the
// tube-joint loads.
constexpr int kSlots = 14;

struct Finding {
    float component = 0.0f;
    std::int64_t message = 0;
    WorstCase worst;  // the case of the largest ratio, with its stress and allowable
};

struct FindingTable {
    Finding slot[kSlots + 1];  // 1-based

    // Offers case (`load_case`, `condition`) to slot `n`: the slot keeps the
    // case whose value is furthest above its own allowable, so the message
    // tells one case's value against that case's allowable, under the
    // message number of that case (the second tube stress: 782 corroded, 876
    // uncorroded).
    void merge(int n, float component, std::int64_t message, float value, float limit, std::int64_t load_case,
               std::int64_t condition) {
        Finding& f = slot[n];
        f.component = component;
        if (f.worst.offer(value, limit, load_case, condition)) f.message = message;
    }
};

void at(float component) { CURRENT_COMPONENT() = component; }

void warn(std::int64_t number, float value1 = 0.0f, float value2 = 0.0f) {
    B_MESSAG(number, msg::kWarning, 0, 0, 0, value1, value2, 0.0f, 0.0f);
}

void note(std::int64_t number, float value1 = 0.0f, float value2 = 0.0f) {
    B_MESSAG(number, msg::kNote, 0, 0, 0, value1, value2, 0.0f, 0.0f);
}

bool present(int c) { return ZMAT(c) > 0.0f; }

// 1. The fixed-tubesheet stresses of every entry against their allowables.
void tubesheet_stresses(FindingTable& t) {
    for (std::int64_t v = 1; v <= kUhxVariants; ++v)
        for (std::int64_t s = 1; s <= kUhxSides; ++s)
            for (std::int64_t c = 1; c <= kUhxCases; ++c)
                for (std::int64_t k = 1; k <= kUhxConditions; ++k) {
                    const float membrane = UHX_RESULT(97, v, s, c, k);
                    const float membrane_allowable = UHX_RESULT(98, v, s, c, k);
                    const float compressive_allowable = UHX_RESULT(99, v, s, c, k);
                    const float channel = UHX_RESULT(30, v, s, c, k);
                    const float channel_allowable = UHX_CHANNEL_ALLOW(v, s, c, k);
                    const float shell = UHX_RESULT(31, v, s, c, k);
                    const float shell_allowable = UHX_SHELL_ALLOW(v, s, c, k);
                    const float tube1 = UHX_RESULT(83, v, s, c, k);
                    const float tube2 = UHX_RESULT(92, v, s, c, k);
                    const float tube_allowable = UHX_RESULT(22, v, s, c, k);
                    const float buckling_allowable = UHX_RESULT(23, v, s, c, k);
                    const float bending = UHX_RESULT(15, v, s, c, k);
                    const float bending_allowable = UHX_RESULT(16, v, s, c, k);
                    const float shear = UHX_RESULT(17, v, s, c, k);
                    const float shear_allowable = UHX_RESULT(18, v, s, c, k);
                    const float tubesheet = 10.0f + static_cast<float>(s);
                    const int j = static_cast<int>(s);

                    // The check lines of the tubesheet pages mark their rows by
                    // the same checks.
                    const auto failed = [](CheckOutcome outcome) { return outcome == CheckOutcome::kFailed; };
                    if (failed(allowable_check(std::fabs(membrane), membrane_allowable)))
                        t.merge(1, 1.0f, msg::kShellMembraneAbove, std::fabs(membrane), membrane_allowable, c, k);
                    if (failed(compressive_check(membrane, compressive_allowable)))
                        t.merge(2, 1.0f, msg::kShellCompressionAbove, std::fabs(membrane), compressive_allowable, c, k);
                    if (failed(allowable_check(channel, channel_allowable)))
                        t.merge(3, 2.0f, msg::kChannelTotalStressAbove, channel, channel_allowable, c, k);
                    if (failed(allowable_check(shell, shell_allowable)))
                        t.merge(4, 1.0f, msg::kShellTotalStressAbove, shell, shell_allowable, c, k);
                    if (failed(compressive_check(tube1, buckling_allowable)))
                        t.merge(5, 38.0f, msg::kTubeBucklingAbove, std::fabs(tube1), buckling_allowable, c, k);
                    if (failed(compressive_check(tube2, buckling_allowable)))
                        t.merge(6, 38.0f, k == 2 ? msg::kTubeBucklingUncorrodedAbove : msg::kTubeBucklingAbove, std::fabs(tube2),
                                buckling_allowable, c, k);
                    if (failed(allowable_check(std::fabs(tube1), tube_allowable)))
                        t.merge(7, 38.0f, msg::kTubeStressAbove, std::fabs(tube1), tube_allowable, c, k);
                    if (failed(allowable_check(std::fabs(tube2), tube_allowable)))
                        t.merge(7, 38.0f, msg::kTubeStressAbove, std::fabs(tube2), tube_allowable, c, k);
                    if (failed(allowable_check(std::fabs(bending), bending_allowable)))
                        t.merge(8 + j, tubesheet, msg::kTubesheetBendingAbove, std::fabs(bending), bending_allowable, c, k);
                    if (failed(allowable_check(std::fabs(shear), shear_allowable)))
                        t.merge(10 + j, tubesheet, msg::kTubesheetShearStressAbove, std::fabs(shear), shear_allowable, c, k);
                }
}

// 2. The tube-joint loads of load cases 1-7 against the two allowable joint
// loads of the joint type's row.
void joint_loads(FindingTable& t) {
    std::int64_t type = whole_number(TUBE_JOINT_DATA(tjd::kJointType));
    if (type < 1) type = 1;
    const std::int64_t row = type > kJointColumns ? 1 : whole_number(TJD_COLUMN_OF(type));
    if (row < 1 || row > kJointColumns) return;  // no row to compare with
    for (std::int64_t v = 1; v <= kUhxVariants; ++v)
        for (std::int64_t s = 1; s <= kUhxSides; ++s)
            for (std::int64_t c = 1; c <= 7; ++c)
                for (std::int64_t k = 1; k <= kUhxConditions; ++k) {
                    const float load = UHX_RESULT(84, v, s, c, k);
                    if (!(load > 0.0f)) continue;
                    const float first = TJD_FIRST_LIMITED(c, row);
                    const float second = TJD_SECOND_LIMITED(c, row);
                    // The joint-load pages mark each case from the same decision.
                    if (allowable_check(load, first) == CheckOutcome::kFailed)
                        t.merge(13, 38.0f, msg::kTubeJointLoadAboveFirstAllowable, load, first, c, k);
                    if (allowable_check(load, second) == CheckOutcome::kFailed)
                        t.merge(14, 38.0f, msg::kTubeJointLoadAboveSecondAllowable, load, second, c, k);
                }
}

// 3. One message per filled slot; the shell total stress is left out when
// the tubesheet driver has reported it already.
void report(const FindingTable& t) {
    for (int n = 1; n <= kSlots; ++n) {
        const Finding& f = t.slot[n];
        at(f.component);
        if (n == 4 && SHELL_OVERSTRESS_FLAG() == 1) continue;
        if (f.message > 0 && f.worst.value > 0.0f) record_case_message(f.message, msg::kWarning, f.worst);
    }
}

// 4. Design cases 1-4 against operating cases 5-8, when the operating cases
// carry their own pressures and temperatures.
void design_against_operating() {
    if (RAW_INPUT(in::kUserLoadCases) != 2.0f || RAW_INPUT(in::kTestConditionDesign) == 2.0f) return;
    auto largest = [](const Array1<float, kUhxCases>& row, int first, int last) {
        float m = row(first);
        for (int c = first + 1; c <= last; ++c) m = std::max(m, row(c));
        return m;
    };
    const float ps_design = largest(UHX_CASE_TABLE.ps, 1, 4), ps_operating = largest(UHX_CASE_TABLE.ps, 5, 8);
    const float ts_design = largest(UHX_CASE_TABLE.shell_temp, 1, 4);
    const float ts_operating = largest(UHX_CASE_TABLE.shell_temp, 5, 8);
    const float pt_design = largest(UHX_CASE_TABLE.pt, 1, 4), pt_operating = largest(UHX_CASE_TABLE.pt, 5, 8);
    const float tt_design = largest(UHX_CASE_TABLE.tube_temp, 1, 4);
    const float tt_operating = largest(UHX_CASE_TABLE.tube_temp, 5, 8);
    at(0.0f);
    if (ps_design < ps_operating) warn(msg::kShellDesignPressureBelowOperating, ps_design, ps_operating);
    if (ts_design < ts_operating && std::fabs(ts_design - ts_operating) > 0.0001f)
        warn(msg::kShellDesignTemperatureBelowOperating, ts_design, ts_operating);
    if (pt_design < pt_operating) warn(msg::kTubeDesignPressureBelowOperating, pt_design, pt_operating);
    if (tt_design < tt_operating) warn(msg::kTubeDesignTemperatureBelowOperating, tt_design, tt_operating);
}

// 5. The saddle web in tension and in bending.
void saddle_web() {
    at(47.0f);
    const SaddleDesignCheckBlock& s = SADDLE_DESIGN_CHECK;
    if (s.web_tension > s.tension_allowable) warn(msg::kSaddleWebStressAbove, s.web_tension, s.tension_allowable);
    if (s.web_bending > s.bending_allowable) warn(msg::kSaddleWebStressAbove, s.web_bending, s.bending_allowable);
}

// 6. Pitch and diameter ratio of tubes in expanded joints.
void tube_geometry() {
    const float type = ZDIMD(comp::kTubes);
    const bool expanded = (type >= 1.0f && type <= 3.0f) || (type >= 6.0f && type <= 8.0f);
    if (!expanded) return;
    at(38.0f);
    const float od = ZOD(comp::kTubes), wall = ZTKS(comp::kTubes), pitch = ZDIMA(comp::kTubes);
    const float over_walls = od + 2.0f * wall;
    if (pitch < over_walls) warn(msg::kTubePitchBelowTubeOverWalls, pitch, over_walls);
    if (!(od > 0.0f)) return;  // no tubes
    const float bore = od - 2.0f * wall;
    if (!(bore > 0.0f)) {
        // A wall of half the diameter or more leaves no bore to divide by.
        warn(msg::kTubeWithoutBore, od, wall);
        return;
    }
    const float ratio = od / bore;
    if (ratio < kRatioLow || ratio > kRatioHigh) warn(msg::kTubeDiameterRatioOutsideRule, ratio, 0.0f);
}

// 7. Notes of a tubesheet designed for the differential pressure.
void differential_pressure() {
    if (RAW_INPUT(in::kDifferentialDesign) != 2.0f || !(ZDIMA(cmw::kDifferentialDesignPressure) > 0.0f)) return;
    const float kept = CURRENT_COMPONENT();
    at(0.0f);
    note(msg::kDesignedForDifferentialPressure, ZARR18(cmw::kTubeDesignDifferential), ZARR18(cmw::kShellDesignDifferential));
    note(msg::kDifferentialDesignPressure, ZDIMA(cmw::kDifferentialDesignPressure), 0.0f);
    at(kept);
}

// 8. Tubesheet thickness against the required thickness of its slot.
void tubesheet_thickness() {
    const float selection = ZDIMI(slot::kExchanger);
    for (int side = 1; side <= 2; ++side) {
        const int tubesheet = 10 + side, slot = 14 + side;
        const float required = ZARR24(slot);
        bool check = false;
        if (selection == 2.0f) check = true;
        if (selection == 3.0f) check = ZDIMH(slot) > 0.0f && required > ZDIMF(slot);
        if (!check || !present(tubesheet) || !(ZTKS(tubesheet) < required)) continue;
        at(static_cast<float>(tubesheet));
        warn(msg::kTubesheetBelowRequired, ZTKS(tubesheet), required);
    }
}

// A material name of welded pipe: "pipe" at the first lower-case "p" and
// "Wld" at the first capital "W" (characters past the name read as blanks).
bool welded_pipe_name(const FixedText<80>& name) {
    auto reads_at = [&name](char first, const char* word) {
        for (std::int64_t i = 1; i <= 80; ++i) {
            if (name.at(i) != first) continue;
            for (std::int64_t k = 0; word[k] != '\0'; ++k)
                if (name.at(i + k) != word[k]) return false;
            return true;
        }
        return false;
    };
    return reads_at('p', "pipe") && reads_at('W', "Wld");
}

// 9. Welded pipe of a side whose service flag asks for it.
void welded_pipe() {
    const float lpi = LENGTH_PER_INCH();
    const struct {
        int component;
        std::int64_t flag;
    } parts[] = {{1, 1204}, {2, 1205}};
    for (const auto& p : parts) {
        if (RAW_INPUT(p.flag) != 1.0f || !(ZMAT(p.component) > 100.0f)) continue;
        float temperature = 0.0f;
        B_MATPRP(prop::kShortName, ZMAT(p.component), temperature, 0.0f, 0.0f);
        if (!welded_pipe_name(MATERIAL_RESULT.text)) continue;
        if (ZOD(p.component) > kWeldedPipeOdInch * lpi || ZTKS(p.component) > kWeldedPipeWallInch * lpi) {
            at(static_cast<float>(p.component));
            warn(msg::kWeldedPipeSizeAvailability);
        }
    }
}

// 10. Bolts below the smallest size of the TEMA class (TEMA classes
// R 3/4 in, B 5/8 in, C 1/2 in).
void bolt_sizes() {
    const float tema_class = TEMA_CLASS();
    const float minimum_inch = tema_least_bolt_inch(tema_class);
    if (!(minimum_inch > 0.0f)) return;
    const float minimum = minimum_inch * LENGTH_PER_INCH();
    const bool rear_exempt =
        tema_class == 3.0f && (EXCHANGER_TYPE() == 3.0f || RAW_INPUT(in::kRearEndCode) == 5.0f || RAW_INPUT(in::kRearEndCode) == 6.0f);
    BOLT_SIZE_CHECK.least = minimum;
    for (int bolting = kFirstBolting; bolting <= kLastBolting; ++bolting) {
        if (!present(bolting)) continue;
        if (bolting == 102 && rear_exempt) {
            // The page lists the exempt bolting and says so.
            BOLT_SIZE_CHECK.exempt[bolting - kFirstBolting] = ZOD(bolting);
            continue;
        }
        const float diameter = ZOD(bolting);
        // The report's bolt-size page marks the bolt by the same check.
        BOLT_SIZE_CHECK.diameter[bolting - kFirstBolting] = diameter;
        if (bolt_size_check(diameter, minimum) == CheckOutcome::kFailed) {
            at(static_cast<float>(bolting));
            warn(msg::kBoltBelowTemaMinimum, diameter, minimum);
        }
    }
}

// 11. Body-flange types to be reviewed.
void body_flange_types() {
    for (int f = 17; f <= 23; ++f) {
        if (!present(f)) continue;
        at(static_cast<float>(f));
        const float type = ZTYP(f);
        if ((type >= 18.0f && type <= 20.0f) || (type >= 25.0f && type <= 27.0f)) warn(msg::kBodyFlangeTypeNotAdvised);
        if (RAW_INPUT(in::kTubesheetType) == 1.0f && (f == 17 || f == 18)) warn(msg::kTubesheetFlangeWithWeldedTubesheet);
    }
}

// 12.
void joint_type_10() {
    if (TUBE_JOINT_DATA(tjd::kJointType) != 10.0f) return;
    at(38.0f);
    warn(msg::kTubeJointType10Unchecked);
}

// 13. The floating tubesheet's diameter against the outer tube limit. The
// message is recorded for tubesheet 12, whose diameter is compared.
void outer_tube_limit() {
    const float diameter = ZDIME(comp::kRearTubesheet), limit = ZDIMI(comp::kTubes);
    if (RAW_INPUT(in::kRearEndCode) != 5.0f || !(diameter > 0.0f) || !(limit > 0.0f)) return;
    if (std::fabs(diameter - limit) < 2.0f * RUN_CONTROL(rc::kRound2) || diameter < limit) {
        at(12.0f);
        warn(msg::kFloatingTubesheetNearOuterTubeLimit, limit, diameter);
    }
}

// 14. Standard flanges (types 51-54) in multipass units.
void standard_flanges_multipass() {
    const float passes = ZDIMC(slot::kTubeSide);
    if (!(passes > 1.0f) || EXCHANGER_TYPE() == 5.0f) return;
    for (int position = 1; position <= 7; ++position) {
        const int f = 16 + position;
        const float type = ZTYP(f);
        if (!present(f) || type < 51.0f || type > 54.0f) continue;
        const bool listed = passes == 2.0f ? (f == 17 || f == 19) : f != 21;
        if (!listed) continue;
        at(static_cast<float>(f));
        warn(msg::kStandardFlangeMultipass);
    }
}

// 15. The centre of gravity of a horizontal vessel between its saddles.
void centre_of_gravity() {
    const float cog = ZDIMH(slot::kTubesheetShellSide);
    if (ZDIMC(slot::kExchanger) != 1.0f || !(cog > 0.0f)) return;
    int saddle = 0;
    if (cog < ZDIMA(comp::kSupportA)) saddle = 47;
    if (cog > ZDIMA(comp::kSupportB)) saddle = 48;
    if (saddle == 0 || !(ZDIMA(saddle) > 0.0f)) return;
    at(static_cast<float>(saddle));
    warn(msg::kCentreOfGravityOutsideSaddles, cog, ZDIMA(saddle));
}

}  // namespace

void B_FINCHK() {
    FindingTable findings;
    tubesheet_stresses(findings);
    joint_loads(findings);
    report(findings);
    design_against_operating();
    saddle_web();
    tube_geometry();
    differential_pressure();
    tubesheet_thickness();
    welded_pipe();
    bolt_sizes();
    body_flange_types();
    joint_type_10();
    outer_tube_limit();
    standard_flanges_multipass();
    centre_of_gravity();
}
