#include "services/loop_codes.h"
#include "tubesheets/drivers/tubesheet_driver.h"
#include "tubesheets/asme/floating_analysis.h"
#include "tubesheets/drivers/removable_tubesheet_driver.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/mawp_table.h"
#include "common/part_checks.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/plate_rounding.h"
#include "tubesheets/asme/uhx_driver_words.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_shell_overstress.h"
#include "common/whole_number.h"

namespace {

constexpr int kFront = 11, kRear = 12;
// pi of the bolt-circle perimeter of the untubed-region rule, as the rule
// has always taken it.
constexpr float kPerimeterPi = 3.1415925f;

// The working values of one tubesheet (see B_TSDRV).
struct Side {
    float cS = 0, cT = 0;    // corrosion allowance, shell side and tube side
    float gT = 0, kT = 0;    // tube-side recess that counts; the recess as set
    float aT = 0, aT0 = 0;   // tube-side allowance added; as first computed in the pass
    float gX = 0;            // recess not covered by corrosion
    float aS = 0;            // shell-side allowance added
    float hC = 0;            // given thickness handed to the design routines
    float tT = 0, tK = 0;    // TEMA-rule and code required thickness
    float tKs = 0;           // code thickness taken into the choice
    float tR = 0;            // chosen required thickness
    float T = 0;             // total thickness before rounding
    float dS = 0;            // added for the thickness left under the recesses
    float held_recess = 0, held_loss = 0;  // shell-side recess and tube-side loss of the last pass
    float face_mark = 0;     // face recess at the head flange of the remaining-thickness rule
};

struct DriverState {
    Side side[2];
    float g0 = 0;                 // default recess depth of the pass
    float m1 = 0, k = 0;          // untubed-region thickness and code thickness of the last check
    float last_front = 0, last_rear = 0;  // thicknesses of the last gasket-diameter check
    float f1 = 0, f2 = 0;         // floating-head words that no routine writes yet
    float gasket_diameter = 0;    // last diameter of B_TSGDIA
    // Call flags.
    int given_f = 0, given_r = 0, double_ts = 0, raised_f = 0, raised_r = 0, equalised = 0, asme_fixed = 0,
        fixed_by_asme = 0, retried = 0;
    // Pass values.
    int repeat = 0, code_governs = 0, asme_raised = 0, clamped = 0;
    // Fixed tubesheets no pressure rule sizes (design code 2 with the code's
    // own rules chosen): the TEMA rules skipped, the code thickness not taken.
    bool sized_by_no_rule = false;
};

DriverState S;
TubesheetDesignRoutines routines;

const RunReset reset_tubesheet_driver{[] { S = {}; }};

float inch() { return LENGTH_PER_INCH(); }
// A length given in millimetres, in the run's length unit.
float mm(float value) { return value * LENGTH_PER_INCH() / 25.4f; }
float round_up(float value) { return B_ROUND(value, 1.0f, RUN_CONTROL(rc::kRound1)); }
bool present(int component) { return ZMAT(component) > 0.0f; }

float r4() { return RUN_CONTROL(rc::kRound2); }    // 1/8 in, 3 mm
float r20() { return RUN_CONTROL(rc::kRound6); }   // 5/16 in, 8 mm
float r24() { return RUN_CONTROL(rc::kRound7); }   // 3/8 in, 9 mm
float r72() { return RUN_CONTROL(rc::kRound19); }  // 3/16 in, 5 mm
float r76() { return RUN_CONTROL(rc::kRound20); }  // 1/4 in, 6 mm
float r80() { return RUN_CONTROL(rc::kRound21); }  // 1/2 in, 12 mm

int exchanger_type() { return whole_int(EXCHANGER_TYPE()); }
float design_code() { return DESIGN_CODE(); }
int code_selection() { return whole_int(ZDIMI(slot::kExchanger)); }  // TS_CODE_SELECTION
int rear_index() { return whole_int(RAW_INPUT(in::kRearEndCode)); }                    // 7: U-tube rear head
bool check_option_2() { return ZARR16(comp::kTubeProjections) == 2.0f; }

// A run-option length: counts only when positive after its factor.
float option_length(float word) { return word * OPT_LENGTH_FACTOR(); }

void message(std::int64_t number, std::int64_t kind, float value1 = 0.0f, float value2 = 0.0f) {
    B_MESSAG(number, kind, 0, 0, 0, value1, value2, 0.0f, 0.0f);
}
void component(int c) { CURRENT_COMPONENT() = static_cast<float>(c); }

// The front gasket diameter by its gasket and flanges: gasket 31 at the
// front head flange 17, else gasket 35 at the shell flange 21, each its
// diameter plus r24 on a flange of type 31 or 32 with a gasket marked 1; a
// flange's own diameter when the other flange is absent (removable bundles).
// Leaves `d` where no rule applies.
void front_gasket_rule(float& d) {
    auto gasket = [&](int g, int flange) {
        const bool lap = (whole_int(ZTYP(flange)) == 31 || whole_int(ZTYP(flange)) == 32) && ZNO(g) == 1.0f;
        d = ZOD(g);
        if (ZARR16(g) > 0.0f) d = ZARR16(g);
        if (lap) {
            d = ZOD(g) + r24();
            if (ZARR16(g) > 0.0f) d = ZARR16(g) + r24();
        }
    };
    if (ZOD(comp::kFrontTubesheetGasket) > 0.0f) gasket(31, 17);
    else if (ZOD(comp::kFrontShellGasket) > 0.0f) gasket(35, 21);
    if (exchanger_type() != exch::kFixed) {
        if (!present(comp::kFrontTubesheetFlange) && ZOD(comp::kFrontShellFlange) > 0.0f) d = ZOD(comp::kFrontShellFlange);
        if (!present(comp::kFrontShellFlange) && ZOD(comp::kFrontTubesheetFlange) > 0.0f) d = ZOD(comp::kFrontTubesheetFlange);
    }
}

// The rear gasket diameter of a fixed-tubesheet exchanger (gasket 32 at the
// rear head flange 18).
void rear_gasket_rule(float& d) {
    if (ZOD(comp::kRearTubesheetGasket) > 0.0f) {
        d = ZOD(comp::kRearTubesheetGasket);
        if ((whole_int(ZTYP(comp::kRearTubesheetFlange)) == 31 || whole_int(ZTYP(comp::kRearTubesheetFlange)) == 32) && ZNO(comp::kRearTubesheetGasket) == 1.0f) d = ZOD(comp::kRearTubesheetGasket) + r24();
    }
}

// The outside diameters of both tubesheets.
void outside_diameters() {
    const float q = ZARR20(comp::kShell);  // shell band diameter of the ASME analysis
    if (ZOD(kFront) <= 0.0f || q > 0.0f) {
        ZOD(kFront) = present(comp::kFrontHeadCylinder) ? std::max({ZOD(comp::kShell), ZOD(comp::kFrontHeadCylinder), q}) : std::max({ZOD(comp::kShell), ZOD(comp::kFrontHeadCover), q});
        const int face = whole_int(ZTYP(kFront));
        if (face == 1) {
            if (ZOD(comp::kFrontTubesheetFlange) > 0.0f) ZOD(kFront) = ZOD(comp::kFrontTubesheetFlange);
            if (ZOD(comp::kFrontShellFlange) > 0.0f) ZOD(kFront) = ZOD(comp::kFrontShellFlange);
        } else if (face == 2) {
            front_gasket_rule(ZOD(kFront));
        }
        if (whole_int(ZTYP(comp::kFrontHeadCylinder)) == 35) ZOD(kFront) = ZOD(comp::kFrontCoverFlange);
    }
    if (!(ZOD(kRear) <= 0.0f || q > 0.0f)) return;
    const int face = whole_int(ZTYP(kRear));
    if (exchanger_type() == exch::kFixed) {
        ZOD(kRear) = present(comp::kRearHeadCylinder) ? std::max({ZOD(comp::kShell), ZOD(comp::kRearHeadCylinder), q}) : std::max(ZOD(comp::kShell), ZOD(comp::kRearHeadCover));
        if (face == 1 && ZOD(comp::kRearTubesheetFlange) > 0.0f) ZOD(kRear) = ZOD(comp::kRearTubesheetFlange);
        if (face == 2) rear_gasket_rule(ZOD(kRear));
        if (whole_int(ZTYP(comp::kRearHeadCylinder)) == 35) ZOD(kRear) = ZOD(comp::kRearCoverFlange);
        return;
    }
    if (!present(kRear)) return;
    if (face == 1 && ZOD(comp::kRearTubesheetFlange) > 0.0f) ZOD(kRear) = ZOD(comp::kRearTubesheetFlange);
    if (face == 2) {
        if (ZOD(comp::kRearTubesheetGasket) > 0.0f) ZOD(kRear) = ZOD(comp::kRearTubesheetGasket);
        if (ZARR28(comp::kRearTubesheet) > 0.0f) ZOD(kRear) = ZARR28(comp::kRearTubesheet);
    }
    const float head = ZTYP(comp::kRearHeadCylinder);
    const bool metric_input = UNIT_SYSTEM_SLOT() > 1.0f;
    if (head > 80.0f) {
        // W head: just inside the baffles, else inside the shell and head.
        ZOD(kRear) = ZOD(comp::kBaffles) - (metric_input ? mm(2.0f) : 0.0625f * inch());
        if (ZOD(comp::kBaffles) <= 0.0f)
            ZOD(kRear) = std::min(ZDIMH(comp::kShell), ZDIMH(comp::kRearHeadCylinder)) - (metric_input ? mm(6.0f) : 0.25f * inch());
    }
    if (head > 40.0f && head < 50.0f) ZOD(kRear) = ZOD(comp::kRearHeadCylinder);
}

// The allowances of one tubesheet from its material, the
// side inputs and the tubesheet words (`shell_word`, `tube_word` hold them).
void tubesheet_allowances(Side& x, int tubesheet, int cladding, float& shell_word, float& tube_word) {
    float c = 0.0f;
    B_CORDEF(TEMA_CLASS(), ZMAT(tubesheet), c);
    x.cS = x.cT = c;
    if (ZOD(slot::kTubesheetShellSide) == -1.0f) x.cS = 0.0f;
    else if (ZOD(slot::kTubesheetShellSide) > 0.0f) x.cS = ZOD(slot::kTubesheetShellSide);
    else if (ZDIMA(slot::kShellSide) > 0.0f && x.cS > 0.0f) x.cS = ZDIMA(slot::kShellSide);
    if (shell_word > 0.0f) x.cS = shell_word;
    if (RAW_INPUT(in::kShellCorrosionAllowance) == -1.0f) x.cS = 0.0f;
    shell_word = x.cS;

    if (ZOD(slot::kTubesheetTubeSide) == -1.0f) x.cT = 0.0f;
    else if (ZTKS(cladding) > 0.0f) x.cT = 0.0f;
    else if (ZOD(slot::kTubesheetTubeSide) > 0.0f) x.cT = ZOD(slot::kTubesheetTubeSide);
    else if (ZDIMA(slot::kTubeSide) > 0.0f && x.cT > 0.0f) x.cT = ZDIMA(slot::kTubeSide);
    if (tube_word > 0.0f) x.cT = tube_word;
    if (RAW_INPUT(in::kTubeSideCorrosionAllowance) == -1.0f) x.cT = 0.0f;
    tube_word = present(cladding) ? 0.0f : x.cT;
}

// The allowances of both tubesheets.
void allowances() {
    Side& f = S.side[0];
    Side& r = S.side[1];
    tubesheet_allowances(f, kFront, 15, ZDIMA(slot::kTubesheetShellSide), ZDIMA(slot::kTubesheetTubeSide));
    if (exchanger_type() == exch::kFixed) {
        // Both tubesheets of a fixed-tubesheet exchanger work with one pair of
        // allowances: the larger of the front's and a given rear one.
        if (ZDIMB(slot::kTubesheetShellSide) > 0.0f) f.cS = std::max(f.cS, ZDIMB(slot::kTubesheetShellSide));
        if (ZDIMB(slot::kTubesheetTubeSide) > 0.0f) f.cT = std::max(f.cT, ZDIMB(slot::kTubesheetTubeSide));
        ZDIMA(slot::kTubesheetShellSide) = f.cS;
        ZDIMB(slot::kTubesheetShellSide) = f.cS;
        if (!present(comp::kFrontCladding)) ZDIMA(slot::kTubesheetTubeSide) = f.cT;
        ZDIMB(slot::kTubesheetTubeSide) = present(comp::kRearCladding) ? 0.0f : f.cT;
        r.cS = f.cS;
        r.cT = f.cT;
    } else if (present(kRear)) {
        tubesheet_allowances(r, kRear, 16, ZDIMB(slot::kTubesheetShellSide), ZDIMB(slot::kTubesheetTubeSide));
    }
    for (Side& x : S.side) {
        x.aS = x.cS;
        x.aT = x.cT;
    }
}

// A cladding on the tube side carries the
// tube-side allowance; its thickness defaults by the tube joint and class.
void cladding(Side& x, int cladding, int tubesheet) {
    if (!present(cladding)) return;
    x.aT = 0.0f;
    if (ZTKS(cladding) <= 0.0f) {
        float m = r4();
        if (ZDIMD(comp::kTubes) >= 1.0f || ZDIMD(slot::kTubeJointMore) <= 3.0f) {
            m = r20();
            if (whole_int(TEMA_CLASS()) == 2 || whole_int(TEMA_CLASS()) == 4) m = r72();
            if (RAW_INPUT(in::kApi660) == 2.0f) m = UNIT_SYSTEM() > 1.0f ? 10.0f : 0.375f * inch();
        }
        if (ZOD(slot::kTubesheetTubeSide) > 0.0f) m += ZOD(slot::kTubesheetTubeSide);
        ZTKS(cladding) = std::max(m, r4() + ZDIMC(tubesheet));
    }
    if (ZTKS(cladding) > 0.0f && ZOD(slot::kTubesheetTubeSide) <= 0.0f) x.cT = 0.0f;
}

// Recess depths and tube-side allowance of the front or the rear tubesheet.
void recess_and_allowance(bool rear) {
    Side& x = S.side[rear ? 1 : 0];
    const int ts = rear ? kRear : kFront;
    const std::int64_t first = rear ? in::kRearTubeSideRecess : in::kFrontTubeSideRecess;
    const std::int64_t second = rear ? in::kRearPartitionWordJ : in::kFrontPartitionWordJ;
    if (!rear) S.g0 = r72();
    if (option_length(OPT_RECESS_DEPTH()) > 0.0f) S.g0 = option_length(OPT_RECESS_DEPTH());
    if (RAW_INPUT(first) > 0.0f) S.g0 = RAW_INPUT(first);
    if (RAW_INPUT(second) > 0.0f) {
        S.g0 = RAW_INPUT(second);
        ZDIMC(ts) = RAW_INPUT(second);
    }
    if (RAW_INPUT(first) > 0.0f && RAW_INPUT(second) > 0.0f && std::fabs(RAW_INPUT(first) - RAW_INPUT(second)) > 0.001f) {
        component(ts);
        message(msg::kRecessDepthsDiffer, msg::kWarning);
    }
    if (!rear) {
        if ((present(comp::kFrontTubesheetFlange) || present(comp::kFrontShellFlange)) && (ZNO(comp::kFrontHeadCylinder) == 1.0f || ZNO(comp::kFrontTubesheetGasket) == 1.0f)) ZDIMC(ts) = S.g0;
    } else {
        if (present(comp::kRearTubesheetFlange) && (ZNO(comp::kRearHeadCylinder) == 1.0f || ZNO(comp::kRearTubesheetGasket) == 1.0f || ZDIMB(comp::kRearTubesheetFlange) > 0.0f) && ZDIMC(ts) <= 0.0f)
            ZDIMC(ts) = S.g0;
    }
    if (RAW_INPUT(first) == -1.0f) ZDIMC(ts) = 0.0f;

    x.gT = ZDIMC(ts);
    x.kT = x.gT;
    if (OPT_RECESS_NOT_CA() == 1.0f) x.gT = 0.0f;
    if (RAW_INPUT(first) <= 0.0f && RAW_INPUT(second) <= 0.0f && ZDIMC(slot::kTubeSide) == 1.0f) x.gT = 0.0f;
    x.aT = std::max(x.cT, x.gT);
    x.aT0 = x.aT;
    x.gX = (x.cT <= 0.0f && x.gT > 0.0f) ? x.gT : 0.0f;

    const int type = exchanger_type();
    const bool selection_1 = code_selection() == 1;
    if (!rear) {
        if (design_code() == 2.0f && !(rear_index() == 7 && present(comp::kFrontTubesheetFlange))) x.aT = x.cT;
        if (selection_1 && (type == 1 || type == 2 || type == 3)) x.aT = x.cT;
        // Shell-side recess of a removable bundle.
        if (type != exch::kFixed && type != exch::kNoBundle) {
            if (present(comp::kFrontShellFlange) && (ZNO(comp::kFrontHeadCylinder) == 1.0f || ZNO(comp::kFrontShellGasket) == 1.0f) && ZDIMF(ts) <= 0.0f) ZDIMF(ts) = S.g0;
            if (RAW_INPUT(in::kFrontShellSideRecess) == -1.0f) ZDIMF(ts) = 0.0f;
        }
        cladding(x, 15, ts);
    } else {
        if (design_code() == 2.0f) x.aT = x.cT;
        if (selection_1 && (type == 1 || type == 3)) x.aT = x.cT;
        cladding(x, 16, ts);
    }
}

// Tubesheet design and mean metal temperatures when not given.
void temperatures() {
    if (ZTYP(slot::kTubesheetShellSide) == 0.0f)
        ZTYP(slot::kTubesheetShellSide) = (ZNO(slot::kShellSide) + ZNO(slot::kTubeSide)) / 2.0f;
    if (ZTYP(slot::kTubesheetTubeSide) == 0.0f)
        ZTYP(slot::kTubesheetTubeSide) = std::max(ZDIMD(slot::kShellSide), ZDIMD(slot::kTubeSide));
}

// Under design codes 2 and 3 the code thickness is the German-code run's;
// under 1 and 4 the run is made for its stored sections and the design
// routines' (ASME) thickness stays.
bool code_run_replaces_thickness() { return design_code() == 2.0f || design_code() == 3.0f; }

// After a design routine: a code thickness that governs a side carries the
// tube-side allowance only.
void governing_code_allowances() {
    if (ZARR16(comp::kFrontCladding) == 1.0f) S.side[0].aT = S.side[0].cT;
    if (ZARR16(comp::kRearCladding) == 1.0f) S.side[1].aT = S.side[1].cT;
}

// The given thicknesses and the design routines of the exchanger type. False
// when the ASME analysis failed and the call must end.
// `designed` is false for exchanger types 5 and above.
bool run_design_routines(std::int64_t& flag, bool& designed) {
    Side& f = S.side[0];
    Side& r = S.side[1];
    const int type = exchanger_type();
    const float dc = design_code();
    const int selection = code_selection();
    const bool no_tema = whole_int(TEMA_CLASS()) == 4;
    f.hC = r.hC = f.tK = r.tK = 0.0f;
    if (type == exch::kFixed) {
        if (ZARR31(kFront) > 0.0f) f.hC = ZARR31(kFront);
        if (ZARR31(kRear) > 0.0f) r.hC = ZARR31(kRear);
    } else {
        if (ZARR31(kFront) > 0.0f) f.hC = ZARR31(kFront) - f.aT - f.aS;
        if (ZARR31(kRear) > 0.0f) r.hC = ZARR31(kRear) - r.aT - r.aS;
    }
    float code_f = 0.0f, code_r = 0.0f;  // the code runs' results
    designed = true;
    if (type == exch::kFixed) {
        if (S.raised_f == 1) f.hC = ZTKS(kFront);
        if (S.raised_r == 1) r.hC = ZTKS(kRear);
        const bool skip = (dc == 2.0f && selection == 1) || (dc >= 2.0f && no_tema && selection != 2 && dc != 4.0f);
        S.sized_by_no_rule = skip && dc == 2.0f;
        if (!skip) {
            routines.fixed(f.hC, f.cS, f.cT, r.hC, f.tT, r.tT, f.tK, r.tK, flag);
            if (ZARR16(comp::kKettleWeir) == 1.0f) return false;
            governing_code_allowances();
        }
        code_f = f.tK;
        code_r = r.tK;
        if (!(dc == 2.0f && selection == 2)) {
            routines.code_fixed(f.hC, f.cS, f.cT, r.hC, r.cS, r.cT, code_f, code_r);
        }
    } else if (type < exch::kNoBundle) {
        if (!((dc == 2.0f || dc == 3.0f) && no_tema)) {
            routines.removable(f.hC, f.cS, f.cT, r.hC, r.cS, r.cT, f.tT, r.tT, f.tK, r.tK, flag);
            governing_code_allowances();
            const float total_f = round_up(f.tT + f.aT + f.aS);
            const float total_r = round_up(r.tT + r.aT + r.aS);
            if (rear_index() != 7) {
                routines.mawp(f.hC, total_f, f.aT, f.aS, static_cast<float>(kFront));
                routines.mawp(r.hC, total_r, r.aT, r.aS, static_cast<float>(kRear));
            }
        }
        float total_f = 0.0f, total_r = 0.0f;
        if (ZTKS(kFront) > 0.0f) total_f = ZTKS(kFront);
        if (ZTKS(kRear) > 0.0f) total_r = ZTKS(kRear);
        code_f = f.tK;
        code_r = r.tK;
        routines.code_removable(total_f, f.cS, f.cT, total_r, r.cS, r.cT, code_f, code_r);
    } else {
        designed = false;
        return true;
    }
    if (code_run_replaces_thickness()) {
        f.tK = code_f;
        r.tK = code_r;
    }
    ZDIMF(comp::kFrontCladding) = f.tK;
    ZDIMF(comp::kRearCladding) = r.tK;
    return true;
}

// The governing required thickness of the front or the rear tubesheet.
void choose_required(Side& x, bool rear) {
    const int selection = code_selection();
    const float tema_total = x.tT + x.aT0 + x.aS;
    const float code_total = x.tK + x.cT + x.aS;
    S.code_governs = 0;
    if (selection <= 0 || selection == 3) {
        x.tR = std::max(x.tT + x.gX, x.tKs);
        if (code_total > tema_total) S.code_governs = 1;
        else x.aT = x.aT0;
        if (rear && x.tKs > x.tT) S.code_governs = 1;
    }
    if (selection == 4) {
        x.tR = std::min(x.tT, x.tKs);
        if (code_total < tema_total) {
            S.code_governs = 1;
            x.aT = x.cT;
        }
    }
    if ((selection == 1 || whole_int(TEMA_CLASS()) == 4) && x.tKs > 0.0f) {
        x.tR = x.tKs;
        const float extension = ZARR16(kFront);  // required flanged-extension thickness
        if (!rear && exchanger_type() == exch::kUTube && extension > 0.0f) {
            x.tR = std::max(x.tKs, extension);
            // A given plate is held to the extension as given: the plate's own
            // thickness word is set from it only after this choice.
            const float given = ZARR31(kFront) > 0.0f ? ZARR31(kFront) : ZTKS(kFront);
            if (S.given_f == -1 && given < extension) {
                if (check_option_2()) message(msg::kTubesheetOption2Note, msg::kNote);
                else message(msg::kTubesheetBelowFlangedExtension, msg::kWarning, given, extension);
            }
        }
    }
    if (selection == 2 && x.tT > 0.0f) x.tR = x.tT;
}

// The minimum of the ASME fixed-tubesheet analysis, then the total.
void asme_minimum_and_total(Side& x, bool rear) {
    const int given = rear ? S.given_r : S.given_f;
    const float u = ZARR31(rear ? 14 : 13);  // minimum thickness left by the ASME analysis
    const float frozen = ZARR31(rear ? kRear : kFront);
    S.asme_raised = 0;
    if (given == 0) {
        if (u > 0.0f && u > x.tR) {
            x.tR = u;
            message(msg::kTubesheetRaisedToAsme, msg::kNote);
            S.asme_raised = 1;
        }
    } else if (u > 0.0f && u > frozen && (!rear || S.fixed_by_asme == 0)) {
        message(msg::kGivenTubesheetBelowAsme, msg::kWarning);
    }
    x.T = x.aT + x.aS + x.tR;
    // The analysis' uncorroded condition governs: its thickness holds the
    // allowances already.
    if (exchanger_type() == exch::kFixed && (code_selection() == 1 || S.code_governs == 1) &&
        ZARR20(rear ? 16 : 15) == 1.0f) {
        x.T = x.tR;
        ZDIMF(rear ? 16 : 15) = x.tK - x.aT - x.aS;
    }
}

// A weld stub at the tubesheet edge: 1.5 times the wall, within 3/4 in and
// 2 in, rounded up.
float stub_length(float wall) {
    const float s = std::min(std::max(0.75f * inch(), 1.5f * wall), 2.0f * inch());
    return round_up(s);
}

// The edge option ZNO(comp::kRearTubesheet), defaulted from the run options.
int edge_option() {
    if (ZNO(kRear) <= 0.0f) ZNO(kRear) = DEF_EDGE_OPTION();
    return whole_int(ZNO(kRear));
}

// Edge recess or weld stub and the tube-side face value.
void edge_and_face() {
    float e = 0.0f;
    if (present(comp::kFrontShellGasket)) {
        e = ZDIMC(kFront);
    } else {
        const int option = edge_option();
        if (option == 2) {
            e = round_up(std::max(option_length(OPT_EDGE_RECESS()), 0.0f));
            if (RAW_INPUT(in::kEdgeRecess) > 0.0f) e = RAW_INPUT(in::kEdgeRecess);
        } else if (option == 3) {
            e = -stub_length(ZTKS(comp::kShell) - ZARR17(comp::kShell));
            if (RAW_INPUT(in::kWeldStubLength) > 0.0f) e = -RAW_INPUT(in::kWeldStubLength);
        }
    }
    const int type = exchanger_type();
    if (ZDIMF(kFront) <= 0.0f) ZDIMF(kFront) = e;
    if (RAW_INPUT(in::kFrontShellSideRecess) == -1.0f) ZDIMF(kFront) = 0.0f;
    if (ZDIMF(kFront) > 0.0f) ZDIMH(kFront) = ZOD(comp::kShell) - 2.0f * ZTKS(comp::kShell) - (type == exch::kFixed ? 0.0f : r4());
    if (type == exch::kFixed) {
        if (ZDIMF(kRear) <= 0.0f) ZDIMF(kRear) = ZDIMF(kFront);
        if (RAW_INPUT(in::kRearShellSideRecess) == -1.0f) ZDIMF(kRear) = 0.0f;
        ZDIME(kRear) = ZDIME(kFront);
        ZDIMH(kRear) = ZDIMH(kFront);
    }
    const int front_head = whole_int(ZTYP(comp::kFrontHeadCylinder)), rear_head = whole_int(ZTYP(comp::kRearHeadCylinder));
    if (!(front_head == 32 || front_head == 33 || rear_head == 32 || rear_head == 33 || RAW_INPUT(in::kFrontTubesheetWelded) == 1.0f)) return;
    const int option = edge_option();
    auto face = [&](int ts, int head, int face_item) {
        if (option == 2) {
            ZDIMG(ts) = round_up(std::max(option_length(OPT_EDGE_RECESS()), 0.0f));
            if (RAW_INPUT(in::kEdgeRecess) > 0.0f) ZDIMG(ts) = RAW_INPUT(in::kEdgeRecess);
        } else if (option == 3) {
            ZDIMG(ts) = -stub_length(ZTKS(head) - ZARR17(head));
        }
        if (RAW_INPUT(face_item) == -1.0f) ZDIMG(ts) = 0.0f;
    };
    face(kFront, 2, 1039);
    if (present(kRear)) face(kRear, 3, 1089);
}

// Depth of the face recess at a head flange of `flange_type`: 1/4 in, the run
// option, none for a lap-joint flange (types 31, 32), or the given item. The
// rear takes the run option after the lap-joint test.
float face_depth(float flange_type, int face_item, bool option_last) {
    const bool lap = whole_int(flange_type) == 31 || whole_int(flange_type) == 32;
    const float option = option_length(OPT_FACE_DEPTH());
    float v = r76();
    if (!option_last && option > 0.0f) v = option;
    if (lap) v = 0.0f;
    if (option_last && option > 0.0f) v = option;
    if (RAW_INPUT(face_item) > 0.0f) v = RAW_INPUT(face_item);
    return v;
}

// The thickness left under the recesses against
// the required flanged-extension thickness E. `required` is E, `loss` the
// tube-side loss L; returns the remaining thickness R.
void remaining_thickness(Side& x, bool rear, float required, float loss) {
    const int ts = rear ? kRear : kFront;
    const int cladding = rear ? 16 : 15;
    const int given = rear ? S.given_r : S.given_f;
    const float frozen = ZARR31(ts);
    const float h = (frozen > 0.0f ? frozen : x.T) + ZTKS(cladding);
    const float remaining = ZDIMF(ts) > 0.0f ? h - ZDIMF(ts) - loss : h - loss;
    x.held_loss = loss;
    // A fixed thickness is not raised: the check reports instead, and the
    // report marks its row from the values kept here (a given tubesheet's
    // row also where it holds).
    const CheckOutcome check = remaining_thickness_check(remaining, required);
    if (frozen > 0.0f && !check_option_2() && (given == -1 || check == CheckOutcome::kFailed))
        keep_thickness_check(TUBESHEET_THICKNESS_CHECK.remaining[rear ? 1 : 0], {remaining, required, true},
                             remaining_thickness_check);
    if (check != CheckOutcome::kFailed) return;
    x.dS = required - remaining;
    if (!rear && UNIT_SYSTEM() >= 2.0f) x.dS = round_up(x.dS);
    x.T = x.aT + x.aS + x.tR + x.dS;
    if (exchanger_type() == exch::kFixed && ZARR20(rear ? 16 : 15) == 1.0f) x.T = x.tR + x.dS;
    if (given == 0 && !(rear && rear_index() == 3)) message(msg::kTubesheetRaisedForRecesses, msg::kNote);
    if (frozen > 0.0f) {
        if (check_option_2()) message(msg::kTubesheetOption2Note, msg::kNote);
        else message(msg::kRemainingBelowRequired, msg::kWarning, remaining, required);
    }
}

// The remaining-thickness rule of the front tubesheet.
void front_remaining_thickness() {
    Side& f = S.side[0];
    const int index = rear_index();
    const bool clamp_heads = index >= 4 && index <= 8;
    S.clamped = 0;
    if (clamp_heads) {
        if (RAW_INPUT(in::kBodyFlangeLocationOff) != 1.0f) S.clamped = 1;
        if (!present(comp::kFrontShellFlange)) S.clamped = 1;
        if (!present(comp::kFrontTubesheetFlange)) S.clamped = 2;
    }
    if (!(exchanger_type() == exch::kFixed || S.clamped > 0)) return;
    const bool face_flange = whole_int(ZTYP(kFront)) == 1 && ZNO(comp::kFrontHeadCylinder) == 1.0f;
    float v = 0.0f;
    if (face_flange) v = face_depth(ZTYP(comp::kFrontTubesheetFlange), 1039, false);
    f.face_mark = v;
    if (S.clamped == 2 && face_flange) v = face_depth(ZTYP(comp::kFrontShellFlange), 1035, false);
    float loss = std::max(f.aT, f.kT) + v;
    if (clamp_heads && S.clamped == 1 && present(comp::kFrontTubesheetFlange) && present(comp::kFrontShellFlange)) loss = 2.0f * loss - ZDIMF(kFront);
    remaining_thickness(f, false, ZARR16(kFront), loss);
}

// The remaining-thickness rule of the rear of a fixed-tubesheet exchanger.
void rear_remaining_thickness() {
    Side& r = S.side[1];
    float v = 0.0f;
    if (whole_int(ZTYP(kRear)) == 1 && ZNO(comp::kRearHeadCylinder) == 1.0f) v = face_depth(ZTYP(comp::kRearTubesheetFlange), 1089, true);
    r.face_mark = v;
    const float required = rear_index() == 3 ? 0.0f : ZARR16(kRear);
    remaining_thickness(r, true, required, std::max(r.aT, r.kT) + v);
}

// After a raise by the remaining-thickness rule, once per call, both
// tubesheets are frozen at the larger thickness.
void equalise_after_raise() {
    if (S.equalised != 0 || (S.raised_f != 1 && S.raised_r != 1)) return;
    const float m = std::max(ZTKS(kFront), ZTKS(kRear));
    S.equalised = 1;
    component(0);
    if (S.raised_f == 1 && S.given_f == 0 && m >= ZTKS(kFront)) ZARR31(kFront) = ZTKS(kFront) = m;
    if (S.raised_r == 1 && S.given_r == 0 && m >= ZTKS(kRear)) ZARR31(kRear) = ZTKS(kRear) = m;
    if (S.given_r == 0 && ZTKS(kRear) < ZTKS(kFront) && rear_index() != 7) ZARR31(kRear) = ZTKS(kRear) = ZTKS(kFront);
    S.repeat = 1;
}

// A W rear head (lantern ring) needs 1.5 in at least. Only a thickness the
// user gave stays below it: one this routine froze in an earlier pass (an
// equalisation or a raise) is raised with its frozen value, else the
// minimum would never hold once a pass had frozen the plates.
void w_head_minimum() {
    const int head = whole_int(ZTYP(comp::kRearHeadCylinder));
    if (head < 81 || head > 89) return;
    const float minimum = 1.5f * inch();
    if (!(ZTKS(kRear) < minimum)) return;
    if (S.given_r == 0) {
        ZTKS(kRear) = minimum;
        if (ZARR31(kRear) > 0.0f) ZARR31(kRear) = minimum;
    }
    if (S.given_f == 0 && ZTKS(kFront) < ZTKS(kRear)) {
        ZTKS(kFront) = ZTKS(kRear);
        if (ZARR31(kFront) > 0.0f) ZARR31(kFront) = ZTKS(kFront);
    }
}

// Inside diameter of a head cylinder less r4, else of its cover.
float head_recess_diameter(int head, int cover) {
    float d = ZOD(head) - 2.0f * ZTKS(head);
    if (d <= 0.0f) d = ZOD(cover) - 2.0f * ZTKS(cover);
    return d - r4();
}

// Face-recess dimensions of the front tubesheet at its head flange.
void front_face_dimensions() {
    int flange = 0, gasket = 0, face_slot = 0, face_item = 0;
    if (present(comp::kFrontTubesheetFlange)) flange = 17, gasket = 31, face_slot = 107, face_item = 3156;
    else if (present(comp::kFrontShellFlange)) flange = 21, gasket = 35, face_slot = 111, face_item = 3157;
    if (flange == 0) return;
    const int type = whole_int(ZTYP(flange));
    const int face = whole_int(ZTYP(kFront));
    const bool marked = ZNO(comp::kFrontHeadCylinder) == 1.0f;
    if (face == 1 && marked) {
        if (type >= 30 && type <= 32) {
            ZDIMD(kFront) = ZOD(face_slot) + r4();
            if (ZDIMB(kFront) <= 0.0f) ZDIMB(kFront) = r76();
        } else {
            if ((type == 41 || type == 42) && RAW_INPUT(face_item) == 3.0f) ZDIMD(kFront) = ZOD(gasket) + r4();
            else ZDIMD(kFront) = ZDIMD(flange) - r4();
            if (ZDIMB(kFront) <= 0.0f) ZDIMB(kFront) = r76();
            if (option_length(OPT_FACE_DEPTH()) > 0.0f) ZDIMB(kFront) = option_length(OPT_FACE_DEPTH());
            if (RAW_INPUT(in::kFrontFaceDepth) == -1.0f) ZDIMB(kFront) = 0.0f;
        }
    }
    if (face == 2 && marked && type >= 30 && type <= 32) ZDIMD(kFront) = ZOD(face_slot) + r4();
    if (ZDIMC(kFront) > 0.0f) {
        if (present(comp::kFrontTubesheetFlange)) ZDIME(kFront) = head_recess_diameter(2, 5);
        if (present(comp::kFrontShellFlange)) ZDIMH(kFront) = ZOD(comp::kShell) - 2.0f * ZTKS(comp::kShell) - r4();
        if (present(comp::kFrontShellGasket)) ZDIMG(kFront) = ZDIMB(kFront);
        if (RAW_INPUT(in::kFrontEdgeRecess) == -1.0f) ZDIMG(kFront) = 0.0f;
    }
    if (present(comp::kFrontCladding) && ZOD(comp::kFrontCladding) <= 0.0f) ZOD(comp::kFrontCladding) = ZDIMD(kFront) > 0.0f ? ZDIMD(kFront) : ZOD(kFront);
}

// The floating-head part 25 at the rear tubesheet.
void floating_head_values() {
    ZDIMF(kRear) = ZDIMC(comp::kExtraFlangeB);
    if (RAW_INPUT(in::kRearShellSideRecess) == -1.0f) ZDIMF(kRear) = 0.0f;
    const float c2 = UNIT_SYSTEM_SLOT() >= 2.0f ? mm(9.0f) : 0.375f * inch();
    ZDIMH(kRear) = ZDIMA(comp::kExtraFlangeB) - r4();
    float d = ZTKS(kRear) - ZDIMC(kRear) - ZDIMB(comp::kRearTubesheetFlange) - c2;
    if (ZARR17(comp::kExtraFlangeB) > 0.0f && ZARR17(comp::kExtraFlangeB) > d) d = ZARR17(comp::kExtraFlangeB);
    if (ZARR17(comp::kExtraFlangeB) <= 0.0f) ZDIMB(comp::kExtraFlangeB) = d;
    const float x = ZTKS(comp::kExtraFlangeB) - d;
    if (x > S.f1) {
        ZARR21(comp::kExtraFlangeB) = x;
    } else {
        ZARR21(comp::kExtraFlangeB) = S.f1;
        if (ZARR16(comp::kExtraFlangeB) <= 0.0f && S.f2 > d) {
            d = S.f2;
            ZTKS(comp::kExtraFlangeB) = d;
        }
        if (ZARR17(comp::kExtraFlangeB) <= 0.0f) ZDIMB(comp::kExtraFlangeB) = ZTKS(comp::kExtraFlangeB) - ZARR21(comp::kExtraFlangeB);
    }
    if (ZARR17(comp::kExtraFlangeB) > 0.0f) ZDIMB(comp::kExtraFlangeB) = ZARR17(comp::kExtraFlangeB);
}

// Face-recess dimensions of the rear tubesheet.
void rear_face_dimensions() {
    const int face = whole_int(ZTYP(kRear));
    const bool marked = ZNO(comp::kRearHeadCylinder) == 1.0f;
    const int type = whole_int(ZTYP(comp::kRearTubesheetFlange));
    if (exchanger_type() == exch::kFixed) {
        if (face == 1 && marked) {
            if (type >= 30 && type <= 32) {
                ZDIMD(kRear) = ZOD(comp::kFaceBolting) + r4();
            } else {
                if ((type == 41 || type == 42) && RAW_INPUT(in::kRearFlangeFaceOption) == 3.0f) ZDIMD(kRear) = ZOD(comp::kRearTubesheetGasket) + r4();
                else ZDIMD(kRear) = ZDIMD(comp::kRearTubesheetFlange) - r4();
                if (ZDIMB(kRear) <= 0.0f) ZDIMB(kRear) = r76();
                if (RAW_INPUT(in::kRearFaceDepth) == -1.0f) ZDIMB(kRear) = 0.0f;
            }
        }
        if (face == 2 && marked && type >= 30 && type <= 32) ZDIMD(kRear) = ZOD(comp::kFaceBolting) + r4();
        if (ZDIMC(kRear) > 0.0f) ZDIME(kRear) = head_recess_diameter(3, 6);
        if (present(comp::kRearCladding) && ZOD(comp::kRearCladding) <= 0.0f) ZOD(comp::kRearCladding) = ZDIMD(kRear) > 0.0f ? ZDIMD(kRear) : ZOD(kRear);
        return;
    }
    const int head = whole_int(ZTYP(comp::kRearHeadCylinder));
    if (!present(kRear) || head < 50 || head > 69) return;
    if (face == 1 && marked) {
        ZDIMD(kRear) = ZDIMD(comp::kRearTubesheetFlange) - r4();
        if (ZDIMB(kRear) <= 0.0f) ZDIMB(kRear) = r76();
        if (RAW_INPUT(in::kRearFaceDepth) == -1.0f) ZDIMB(kRear) = 0.0f;
    }
    if (ZDIMC(kRear) > 0.0f) {
        ZDIME(kRear) = head_recess_diameter(3, 6);
        if (whole_int(ZTYP(comp::kRearHeadCover)) == 5) ZDIME(kRear) = ZDIMA(comp::kRearTubesheetFlange) - r4();
    }
    if (whole_int(ZNO(comp::kExtraFlangeB)) == 3 || whole_int(ZNO(comp::kExtraFlangeB)) == 4) floating_head_values();
}

// Equal fixed tubesheets of one material, the message on unequal ones and
// the freeze after an ASME minimum.
void rules_after_design() {
    const int type = exchanger_type();
    if (type == exch::kFixed && S.double_ts == 0 && S.given_f == 0 && S.given_r == 0 && ZMAT(kFront) == ZMAT(kRear)) {
        const float m = std::max(ZTKS(kFront), ZTKS(kRear));
        if (ZTKS(kFront) != ZTKS(kRear)) {
            ZTKS(kFront) = ZTKS(kRear) = m;
            ZARR31(kFront) = ZARR31(kRear) = m;
            S.repeat = 1;
        }
    }
    if (present(kFront) && present(kRear) && ZTKS(kFront) != ZTKS(kRear)) {
        component(0);
        if (whole_int(design_code()) == 1) message(msg::kTubesheetThicknessesDiffer, msg::kWarning);
    }
    if (S.asme_fixed == 0 && type == exch::kFixed && S.asme_raised == 1) {
        S.asme_fixed = 1;
        if (ZARR31(kFront) <= 0.0f && ZARR31(kRear) <= 0.0f) {
            ZARR31(kFront) = ZTKS(kFront);
            ZARR31(kRear) = ZTKS(kRear);
            S.fixed_by_asme = 1;
            S.repeat = 1;
        }
    }
}

// Defaults of component 26 (W head), the double-tubesheet thermal design and
// the faces of the claddings.
void component_26_thermal_cladding() {
    if (ZTYP(comp::kRearHeadCylinder) > 80.0f) {
        if (ZOD(comp::kSplitRing) <= 0.0f) ZOD(comp::kSplitRing) = ZOD(kRear) + r4() + 2.0f * r24();
        if (ZTKS(comp::kSplitRing) <= 0.0f) ZTKS(comp::kSplitRing) = UNIT_SYSTEM() > 1.0f ? 13.0f : r80();
        if (ZDIMA(comp::kSplitRing) <= 0.0f) ZDIMA(comp::kSplitRing) = ZOD(comp::kSplitRing) - 2.0f * r24();
        if (ZNO(comp::kSplitRing) <= 0.0f) ZNO(comp::kSplitRing) = r24();
    }
    if (S.double_ts == 1 && (exchanger_type() == exch::kFixed || rear_index() == 7)) routines.thermal();
    const bool fixed = exchanger_type() == exch::kFixed;
    if (present(kFront)) {
        ZDIMB(comp::kFrontCladding) = fixed ? 0.0f : ZDIMB(kFront);
        ZDIMC(comp::kFrontCladding) = fixed ? 0.0f : ZDIMD(kFront);
    }
    if (present(kRear)) {
        ZDIMB(comp::kRearCladding) = fixed ? 0.0f : ZDIMB(kRear);
        ZDIMC(comp::kRearCladding) = fixed ? 0.0f : ZDIMD(kRear);
    }
}

// The two bolt loads of a side's flange, Wm1 (operating) and W (gasket
// seating). The fixed-tubesheet driver hands them over in the flange-load
// words; the removable-bundle driver (U-tube, floating head, kettle) fills
// no such words but leaves both loads of the side's flange in M1 and M2,
// the loads of the extension page. A floating tubesheet's record may hold
// -0, which is no load.
float untubed_load_operating(int side) {
    return exchanger_type() == exch::kFixed ? TSR_FLG_LOAD_OPER(side) : std::max(0.0f, TSR_M1(side));
}
float untubed_load_seating(int side) {
    return exchanger_type() == exch::kFixed ? TSR_FLG_LOAD_GASKET(side) : std::max(0.0f, TSR_M2(side));
}

// The untubed segment of the tubesheet as a flat plate over its
// short span and over half the shell diameter, under the design pressure and
// the bolt moment W hG spread over the bolt circle:
// t = d sqrt(Z C P / S + 6 W hG / (S pi BC d^2)), Z = 3.4 - 2.4 d/D at most
// 2.5 (ASME VIII-1 UG-34, non-circular flat plates, eqs. (3) to (5)).
void untubed_region() {
    UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
    u.UP_H = ZDIMI(comp::kFrontConeSmallRing);
    if (whole_int(ZTYP(comp::kBaffles)) == 5 && ZDIMB(comp::kBaffles) > 0.0f) {
        const float h = round_up(ZDIMB(comp::kBaffles) / 100.0f * ZDIMH(comp::kShell) + 0.5f * ZOD(comp::kTubes));
        if (u.UP_H > 1.1f * h) u.UP_H = h;
    }
    u.UP_R = ZDIMH(comp::kShell) / 2.0f;
    u.UP_CHORD = 2.0f * std::sqrt(std::max(u.UP_H * (2.0f * u.UP_R - u.UP_H), 0.0f));
    u.UP_PS = SS_DIFFERENTIAL_PRESSURE();
    u.UP_PT = TS_DIFFERENTIAL_PRESSURE();
    u.UP_P = std::max(u.UP_PS, u.UP_PT);
    if (RAW_INPUT(in::kDifferentialDesign) == 2.0f && ZDIMA(cmw::kDifferentialDesignPressure) > 0.0f) u.UP_P = ZDIMA(cmw::kDifferentialDesignPressure);
    if (u.UP_CHORD > u.UP_H) {
        u.UP_DL = u.UP_CHORD;
        u.UP_DS = u.UP_H;
    } else {
        u.UP_DL = u.UP_H;
        u.UP_DS = u.UP_CHORD;
    }
    // Without an untubed segment there is no span: the rule does not apply.
    const bool applies = u.UP_H > 0.0f && u.UP_DS > 0.0f;
    if (applies && u.UP_R > 0.0f && u.UP_DS / u.UP_R > 0.5f && (rear_index() == 4 || rear_index() == 8)) {
        const float saved = CURRENT_COMPONENT();
        component(kFront);
        message(msg::kUntubedSpanAboveHalfRadius, msg::kWarning);
        component(kRear);
        message(msg::kUntubedSpanAboveHalfRadius, msg::kWarning);
        CURRENT_COMPONENT() = saved;
    }
    u.UP_Z0 = applies ? 3.4f - 2.4f * u.UP_DS / u.UP_DL : 0.0f;
    u.UP_Z = std::min(u.UP_Z0, 2.5f);
    u.UP_C = (TSR_BOLT_CIRCLE(1) > 0.0f && untubed_load_operating(1) > 0.0f) ? 0.3f : 0.33f;
    if (RAW_INPUT(in::kUntubedFactorC) > 0.0f) u.UP_C = RAW_INPUT(in::kUntubedFactorC);
    u.UP_R2 = u.UP_R;
    u.UP_D2 = ZDIMH(comp::kShell);
    u.UP_Z20 = u.UP_D2 > 0.0f ? 3.4f - 2.4f * u.UP_R2 / u.UP_D2 : 0.0f;
    u.UP_Z2 = std::min(u.UP_Z20, 2.5f);
    for (int i = 1; i <= 2; ++i) {
        u.UP_S(i) = ZARR21(comp::kFrontCladding - 1 + i) > 0.0f ? ZARR21(comp::kFrontCladding - 1 + i) : TSR_S(i);
        u.UP_BC(i) = TSR_BOLT_CIRCLE(i);
        u.UP_W(i) = RAW_INPUT(in::kTubesheetFlangeLoadLarger) == 1.0f ? std::max(untubed_load_operating(i),
               untubed_load_seating(i))
                                      : untubed_load_operating(i);
        if (RAW_INPUT(in::kTubesheetFlangeOperatingLoad) > 0.0f) u.UP_W(i) = RAW_INPUT(in::kTubesheetFlangeOperatingLoad);
        u.UP_HG(i) = TSR_X(i);
        u.UP_L(i) = kPerimeterPi * u.UP_BC(i);
        const float cs = i == 1 ? ZDIMA(slot::kTubesheetShellSide) : ZDIMB(slot::kTubesheetShellSide);
        const float ct = i == 1 ? ZDIMA(slot::kTubesheetTubeSide) : ZDIMB(slot::kTubesheetTubeSide);
        u.UP_CA(i) = std::max(cs, 0.0f) + std::max(ct, 0.0f);
        if (!applies) {
            u.UP_T1(i) = u.UP_T2(i) = 0.0f;
            continue;
        }
        if (u.UP_S(i) <= 0.0f) continue;
        const float moment = u.UP_L(i) > 0.0f ? 6.0f * u.UP_W(i) * u.UP_HG(i) / (u.UP_S(i) * u.UP_L(i)) : 0.0f;
        u.UP_T1(i) = u.UP_DS * std::sqrt(u.UP_Z * u.UP_C * u.UP_P / u.UP_S(i) + moment / (u.UP_DS * u.UP_DS));
        u.UP_T2(i) = u.UP_R2 * std::sqrt(u.UP_Z2 * u.UP_C * u.UP_P / u.UP_S(i) + moment / (u.UP_R2 * u.UP_R2));
    }
}

// The untubed-region thickness against the tubesheet thicknesses.
void untubed_thickness() {
    const UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
    const int dc = whole_int(design_code());
    // The rule's t excludes the corrosion allowances: the plate built is
    // held to t plus its allowances.
    if (!(check_option_2() || dc > 1 || S.double_ts == 1)) {
        S.m1 = std::max(untubed_built_required(u, 1), untubed_built_required(u, 2));
        const float t1 = round_up(S.m1);
        S.k = std::max(ZDIMF(comp::kFrontCladding), ZDIMF(comp::kRearCladding));
        float t = std::max(t1, S.k);
        if (code_selection() == 2) t = std::max({t1, S.side[0].T, S.side[1].T});
        if (S.given_f == 0 && present(kFront) && ZTKS(kFront) < t && std::fabs(ZTKS(kFront) - t) > 1e-6f) {
            ZARR31(kFront) = ZTKS(kFront) = t;
            component(kFront);
            if (S.k > 0.0f && S.m1 > 0.0f && S.m1 > S.k) message(msg::kTubesheetRaisedToUntubed, msg::kNote, S.k, S.m1);
            if (S.k > 0.0f) S.repeat = 1;
        }
        if (S.given_r == 0 && present(kRear) && ZTKS(kRear) < t && std::fabs(ZTKS(kRear) - t) > 1e-6f) {
            ZARR31(kRear) = ZTKS(kRear) = t;
            S.repeat = 1;
        }
    }
    if (S.given_f == -1) UNTUBED_THICKNESS_CHECK = {ZTKS(kFront), S.m1, true};
    if (S.given_f == -1 && untubed_thickness_check(ZTKS(kFront), S.m1) == CheckOutcome::kFailed) {
        component(0);
        message(msg::kGivenTubesheetBelowUntubed, msg::kNote, ZTKS(kFront), S.m1);
    }
    if (check_option_2() && dc <= 1) {
        auto below = [&](float thickness, int side) { return thickness > 0.0f && thickness < untubed_built_required(u, side); };
        if (below(ZDIMH(comp::kFrontCladding), 1) || below(ZDIMH(comp::kRearCladding), 2) || below(ZTKS(kFront), 1) || below(ZTKS(kRear), 2))
            message(msg::kGivenBelowUntubedOption2, msg::kNote);
    }
}

// The tube-joint minimum, 5/8 in (15 mm) for joint types 2 and 7,
// 1 in (24 mm) for 3 and 8.
void tube_joint_minimum() {
    const int joint = whole_int(ZDIMD(comp::kTubes));
    float j = 0.0f;
    if (joint == 2 || joint == 7) j = 2.0f * r76() + r4();
    if (joint == 3 || joint == 8) j = 3.0f * r76() + 2.0f * r4();
    if (j <= 0.0f) return;
    if (S.given_f == -1) {
        if (code_selection() == 2) return;
        // The report marks the row from the values kept here.
        const GivenThicknessCheck check{ZTKS(kFront), j, true};
        keep_thickness_check(TUBESHEET_THICKNESS_CHECK.joint, check, tube_joint_minimum_check);
        if (tube_joint_minimum_check(check.given, check.required) == CheckOutcome::kFailed) {
            component(0);
            message(msg::kGivenTubesheetBelowJointMinimum, msg::kWarning, S.k, j);
        }
        return;
    }
    if (!present(kFront) || !(j > ZTKS(kFront))) return;
    ZARR31(kFront) = ZTKS(kFront) = j;
    // A rear tubesheet is raised to the minimum, never lowered to it, and a
    // given one is kept.
    if (present(kRear) && S.given_r == 0 && ZTKS(kRear) < j) ZARR31(kRear) = ZTKS(kRear) = j;
    component(0);
    const int dc = whole_int(design_code());
    if (dc == 3 || dc == 4) S.k = std::max(ZDIMF(comp::kFrontCladding), ZDIMF(comp::kRearCladding));
    if (S.k > 0.0f) message(msg::kTubesheetRaisedToJointMinimum, msg::kNote, S.k, j);
    S.repeat = 1;
}

// A thin remaining thickness under the recesses asks for the gasket
// diameter of the tubesheet, once per change of thickness.
void thin_remaining_gasket() {
    Side& f = S.side[0];
    Side& r = S.side[1];
    if (!(f.face_mark > 0.0f || r.face_mark > 0.0f)) return;
    if (ZMAT(kRear) == 0.0f) {
        ZTKS(kRear) = 0.0f;
        S.last_rear = 0.0f;
    }
    if (ZTKS(kFront) == S.last_front && ZTKS(kRear) == S.last_rear) return;
    const float c = UNIT_SYSTEM() <= 1.0f ? 0.375f * inch() : 10.0f;
    const Side& rear_held = exchanger_type() == exch::kFixed ? r : f;
    const float remaining_f = ZTKS(kFront) - f.held_recess - f.held_loss;
    const float remaining_r = ZTKS(kRear) - rear_held.held_recess - rear_held.held_loss;
    const float limit_f = std::min(0.75f * ZTKS(kFront), ZTKS(kFront) - c);
    const float limit_r = std::min(0.75f * ZTKS(kRear), ZTKS(kRear) - c);
    if (remaining_f < limit_f) {
        B_TSGDIA(kFront);
        S.repeat = 1;
    } else {
        ZARR18(cmw::kFrontGasketDiameter) = 0.0f;
    }
    S.last_front = ZTKS(kFront);
    if (remaining_r < limit_r && present(kRear)) {
        B_TSGDIA(kRear);
        S.repeat = 1;
    } else {
        ZARR18(cmw::kRearGasketDiameter) = 0.0f;
    }
    S.last_rear = ZTKS(kRear);
}

// The shell stresses of the ASME analysis: false when the design restarts with cleared thicknesses.
// The check is the one the shell-stress pages mark their lines of both
// conditions from; a stress above a limit that is not there (no operating
// case analysed) still restarts the design and sets the flag, but has no
// message to record.
bool shell_stress_check() {
    const float limit = shell_overstress_limit();
    // The largest failing stress of each tubesheet, told once, as its page
    // prints it.
    WorstCase worst[kUhxSides + 1], within[kUhxSides + 1];
    for (int v = 1; v <= kUhxVariants; ++v)
        for (int s = 1; s <= kUhxSides; ++s)
            for (int c = 1; c <= kUhxCases; ++c)
                for (int k = 1; k <= kUhxConditions; ++k) {
                    const float x = UHX_SHELL_SIG_COPY(v, s, c, k);
                    const CheckOutcome outcome = shell_overstress_check(x, limit);
                    if (x > limit) {
                        if (S.given_f == 0 && S.retried == 0) {
                            ZARR31(kFront) = ZARR31(kRear) = ZTKS(kFront) = ZTKS(kRear) = 0.0f;
                            S.retried = 1;
                            RAW_INPUT(in::kTubesheetDesignFor) = 1.0f;
                            return false;
                        }
                        SHELL_OVERSTRESS_FLAG() = 1;
                        // One limit for every case: the largest stress has the largest ratio.
                        if (outcome == CheckOutcome::kFailed) worst[s].offer(x, limit, c, k);
                    } else if (!((s == 1 && S.raised_f == 1) || (s == 2 && S.raised_r == 1))) {
                        if (x > UHX_SHELL_ALLOW(v, s, c, k)) within[s].offer(x, UHX_SHELL_ALLOW(v, s, c, k), c, k);
                    }
                }
    // Told for the tubesheet whose pages mark it, so that each side's
    // overstress has its own message.
    for (int s = 1; s <= kUhxSides; ++s) {
        component(s == 1 ? kFront : kRear);
        record_case_message(msg::kUhxShellAboveAllowable, msg::kWarning, within[s]);
        record_case_message(msg::kShellStressAboveAllowable, msg::kWarning, worst[s]);
    }
    return true;
}

// The ASME required thickness well below the thickness chosen.
void thin_result_message() {
    if (exchanger_type() != exch::kFixed || RAW_INPUT(in::kTubesheetDesignFor) != 1.0f) return;
    float m = 0.0f;
    for (int w = 1; w <= kUhxCaseWords; ++w)
        m = std::max({m, UHX_RESULT_TABLES.table(uxt::kRequiredBending)(w), UHX_RESULT_TABLES.table(uxt::kRequiredShear)(w)});
    // Without a result of the analysis there is nothing to compare.
    if (m <= 0.0f) return;
    if (ZARR31(kFront) <= 0.0f && ZARR31(kRear) <= 0.0f &&
        (m < 0.9f * ZTKS(kFront) || m < 0.9f * ZTKS(kRear)) && code_selection() != 2) {
        component(0);
        if (ZARR17(comp::kKettleWeir) == 0.0f) message(msg::kTubesheetDiffersFromAnalysis, msg::kWarning, ZTKS(kFront), m);
    }
}

// The limits of the allowable differential expansion over the two
// conditions of the ASME analysis.
void expansion_limits() {
    ZARR18(slot::kSideExtra) = std::min(ZARR27(slot::kSideExtra), ZARR27(slot::kTubesheetShellSide));
    ZARR19(slot::kSideExtra) = std::max(ZARR28(slot::kSideExtra), ZARR28(slot::kTubesheetShellSide));
    // Arrays 26 and 27 hold the tubesheet searched last: the unit's range
    // is the narrowest over both tubesheets' searches.
    const UhxCaseStoreBlock& store = UHX_CASE_STORE;
    for (int s = 0; s < kUhxSides; ++s)
        for (int k = 0; k < kUhxConditions; ++k) {
            if (store.searched[s][k] == 0) continue;
            ZARR18(slot::kSideExtra) = std::min(ZARR18(slot::kSideExtra), store.searched_upper[s][k]);
            ZARR19(slot::kSideExtra) = std::max(ZARR19(slot::kSideExtra), store.searched_lower[s][k]);
        }
    if (ZARR18(slot::kSideExtra) > 0.0f && ZARR19(slot::kSideExtra) != 0.0f) {
        component(0);
        message(msg::kExpansionLimitsFound, msg::kNote, ZARR19(slot::kSideExtra), ZARR18(slot::kSideExtra));
    }
}

// Total, base and credited cladding thickness of each tubesheet.
void cladding_credit() {
    auto side = [](int clad, int ts, int fraction_slot) {
        ZARR25(clad) = ZARR26(clad) = ZTKS(ts);
        if (ZTKS(clad) <= 0.0f) return;
        if (RAW_INPUT(in::kCladdingCredit) != 2.0f) {
            const float v = ZARR31(fraction_slot);
            ZARR26(clad) = round_up(ZTKS(ts) - v * ZTKS(clad));
            ZARR27(clad) = v * ZTKS(clad);
            ZARR25(clad) = round_up(ZARR26(clad) + ZTKS(clad));
        } else {
            ZARR26(clad) = ZTKS(ts);
            ZARR27(clad) = ZTKS(clad);
            ZARR25(clad) = ZTKS(ts) + ZTKS(clad);
        }
    };
    side(15, kFront, 9);
    side(16, kRear, 10);
}

// The design part of one pass, for a present front tubesheet. False when the
// ASME analysis failed.
bool design_pass(std::int64_t& flag) {
    Side& f = S.side[0];
    Side& r = S.side[1];
    outside_diameters();
    allowances();
    recess_and_allowance(false);
    if (present(kRear)) recess_and_allowance(true);
    temperatures();
    bool designed = true;
    if (!run_design_routines(flag, designed)) return false;
    if (!designed) return true;

    f.tKs = f.tK;
    r.tKs = r.tK;
    if (design_code() == 2.0f) f.tKs = r.tKs = 0.0f;
    component(kFront);
    choose_required(f, false);
    asme_minimum_and_total(f, false);
    edge_and_face();
    front_remaining_thickness();
    ZARR22(kFront) = f.aT;
    ZARR23(kFront) = f.aS;
    if (ZARR31(kFront) <= 0.0f) {
        ZTKS(kFront) = round_up(f.T);
        if (f.dS > 0.0f) S.raised_f = 1;
    } else {
        // A given (or frozen) thickness is the tubesheet's thickness: the
        // weights, lengths and pages read it where every tubesheet keeps it.
        ZTKS(kFront) = ZARR31(kFront);
    }
    f.held_recess = ZDIMF(kFront);

    if (present(kRear)) component(kRear);
    choose_required(r, true);
    asme_minimum_and_total(r, true);
    if (exchanger_type() == exch::kFixed) rear_remaining_thickness();
    ZDIME(comp::kFrontCladding) = f.tR;
    ZDIME(comp::kRearCladding) = r.tR;
    if (ZARR31(kRear) <= 0.0f) {
        ZTKS(kRear) = round_up(r.T);
        if (r.dS > 0.0f) S.raised_r = 1;
    } else if (present(kRear)) {
        ZTKS(kRear) = ZARR31(kRear);
    }
    r.held_recess = ZDIMF(kRear);

    equalise_after_raise();
    w_head_minimum();
    front_face_dimensions();
    rear_face_dimensions();
    return true;
}

// The MAWP of the removable bundle's tubesheets is that of the plates
// built: once the passes have settled the plates, each floating-head
// tubesheet is analysed again as built (rated at trial pressures, then run
// at the design pressures), and the MAWP of both tubesheets, given or
// designed, follows from the plates built.
void built_plate_mawp() {
    const int type = exchanger_type();
    if (type == exch::kFixed || type >= exch::kNoBundle || !present(kFront)) return;
    const float dc = design_code();
    if ((dc == 2.0f || dc == 3.0f) && whole_int(TEMA_CLASS()) == 4) return;
    floating_at_built_plates();
    utube_at_built_plate();
    if (rear_index() == 7) return;
    const Side& f = S.side[0];
    const Side& r = S.side[1];
    routines.mawp(S.given_f == 0 ? ZTKS(kFront) - f.aT - f.aS : f.hC, ZTKS(kFront), f.aT, f.aS,
                  static_cast<float>(kFront));
    if (ZTKS(kRear) > 0.0f)
        routines.mawp(S.given_r == 0 ? ZTKS(kRear) - r.aT - r.aS : r.hC, ZTKS(kRear), r.aT, r.aS,
                      static_cast<float>(kRear));
}

}  // namespace

TubesheetDesignRoutines& tubesheet_design_routines() { return routines; }

void B_TSGDIA(const std::int64_t& component_number) {
    if (component_number == kFront) {
        front_gasket_rule(S.gasket_diameter);
        if (whole_int(ZTYP(comp::kFrontHeadCylinder)) == 35) S.gasket_diameter = ZOD(comp::kFrontCoverFlange);
        ZARR18(cmw::kFrontGasketDiameter) = S.gasket_diameter;
    } else if (component_number == kRear && exchanger_type() == exch::kFixed) {
        rear_gasket_rule(S.gasket_diameter);
        if (whole_int(ZTYP(comp::kRearHeadCylinder)) == 35) S.gasket_diameter = ZOD(comp::kRearCoverFlange);
        ZARR18(cmw::kRearGasketDiameter) = S.gasket_diameter;
    }
}

void B_TSDRV(std::int64_t& flag) {
    // The flags of the call.
    S.given_f = ZDIMH(comp::kFrontCladding) > 0.0f ? -1 : 0;
    S.given_r = ZDIMH(comp::kRearCladding) > 0.0f ? -1 : 0;
    S.double_ts = (ZDIMI(comp::kKettleReducer) >= 2.0f && ZDIMI(comp::kKettleReducer) <= 4.0f) ? 1 : 0;
    S.raised_f = S.raised_r = S.equalised = S.asme_fixed = S.fixed_by_asme = S.retried = 0;
    S.side[0].dS = S.side[1].dS = 0.0f;
    S.side[0].face_mark = S.side[1].face_mark = 0.0f;

    // The floating-head analyses of the passes leave their findings to the
    // run on the plates built (built_plate_mawp).
    floating_defer_case_findings(true);
    for (int pass = 1;; ++pass) {
        if (present(kFront) && !design_pass(flag)) {
            floating_defer_case_findings(false);
            return;
        }
        rules_after_design();
        component_26_thermal_cladding();
        untubed_region();
        untubed_thickness();
        tube_joint_minimum();
        thin_remaining_gasket();
        bool again = S.repeat == 1;
        S.repeat = 0;
        if (!again) again = !shell_stress_check();
        if (!again) break;
        if (pass >= kTubesheetPassLimit) {
            component(kFront);
            message(msg::kLoopLimit, msg::kError, loop::kTubesheetDriverPasses,
                    static_cast<float>(kTubesheetPassLimit));
            break;
        }
    }
    floating_defer_case_findings(false);
    built_plate_mawp();
    if (exchanger_type() == exch::kFixed) rate_fixed_tubesheets();
    thin_result_message();
    expansion_limits();
    if (exchanger_type() == exch::kFixed && S.sized_by_no_rule)
        for (int ts : {kFront, kRear})
            if (present(ts)) {
                component(ts);
                message(msg::kFixedTubesheetSizedByNoRule, msg::kWarning);
                MAWP_RATING.sized_by_no_rule(ts) = 1;
            }
    cladding_credit();
}
