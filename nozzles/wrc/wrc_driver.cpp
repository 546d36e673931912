#include "nozzles/wrc/wrc_driver.h"

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "common/wrc_input.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "nozzles/wrc/wrc_run.h"
#include "platform/ornith.h"
#include "common/whole_number.h"

namespace {

constexpr int kClearedFlangeWords = 100;
constexpr int kClearedRecordWords = 500;

// Run-wide input items.
constexpr std::int64_t kItemLoadFirst = 225;   // 225..230: P, Vc, VL, Mc, ML, Mt
// Per-nozzle loads: item base + nozzle index (1..10), P at 3801..3810 to Mt
// at 3851..3860.
constexpr std::int64_t kItemNozzleLoadFirst = 3800;
constexpr std::int64_t kItemNozzleLoadStep = 10;

constexpr std::int64_t kIncompleteCharts = 357;
constexpr std::int64_t kIncompleteFits = 859;

bool tracing() { return TRACE_CONTROL.word(1) == "TRAC"; }

}  // namespace

void B_WRCINP() {
    WRC_INPUT_BLOCK = {};
    WRC_INPUT(wrcin::kAttachmentType) = 2.0f;
    WRC_INPUT(wrcin::kAttachmentC1) = RAW_INPUT(in::kWrcAttachmentC1);
    WRC_INPUT(wrcin::kAttachmentC2) = RAW_INPUT(in::kWrcAttachmentC2);
    WRC_INPUT(wrcin::kKn) = RAW_INPUT(in::kWrcKn);
    WRC_INPUT(wrcin::kKb) = RAW_INPUT(in::kWrcKb);
    WRC_INPUT(wrcin::kMode) = RAW_INPUT(in::kWrcMode);
}

void B_WRCRUN(const std::int64_t& N) {
    std::int64_t status = 0;
    const float lookup_component = 0.0f;
    auto w = [](int word) -> float& { return WRC_INPUT(word); };
    using namespace wrcin;
    B_WRCCAL({.shell_kind = w(kShellKind),
              .attachment_type = w(kAttachmentType),
              .shell_inside = w(kShellInside),
              .shell_outside = w(kShellOutside),
              .shell_thickness = w(kShellThickness),
              .corrosion = w(kCorrosion),
              .pad_outside = w(kPadOutside),
              .pad_thickness = w(kPadThickness),
              .nozzle_inside = w(kNozzleInside),
              .nozzle_outside = w(kNozzleOutside),
              .c1 = w(kAttachmentC1),
              .c2 = w(kAttachmentC2),
              .nozzle_wall = w(kNozzleWall),
              .design_pressure = w(kDesignPressure),
              .external_pressure = w(kExternalPressure),
              .temperature = w(kTemperature),
              .joint_efficiency = w(kJointEfficiency),
              .allowable_given = w(kAllowableGiven),
              .shell_material = w(kShellMaterial),
              .P = w(kRadialLoad),
              .Vc = w(kCircumferentialShear),
              .VL = w(kLongitudinalShear),
              .Mc = w(kCircumferentialMoment),
              .ML = w(kLongitudinalMoment),
              .Mt = w(kTorsion),
              .Kn = w(kKn),
              .Kb = w(kKb),
              .mode = w(kMode),
              .nozzle = N,
              .status = status,
              .lookup_component = lookup_component});
    if (status == 1) {
        const std::int64_t number = WRC_FIT_SWITCH() == 1.0f ? kIncompleteFits : kIncompleteCharts;
        B_MESSAG(number, msg::kWarning, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

void B_WRCGEN() {
    send_trace(1, " B_WRCGEN - Calculating loads - WRC method");
    AreaScope area("NZLD");
    if (tracing()) ornith_console_line("0+++ Enter B_NZLDET +++");

    B_WRCINP();
    for (int i = 1; i <= 10; ++i) {
        const int N = 60 + i;
        CURRENT_COMPONENT() = static_cast<float>(N);
        if (!(ZMAT(N) > 0.0f)) continue;
        for (int word = 1; word <= kClearedFlangeWords; ++word) FLANGE_INPUT(word) = 0.0f;
        for (int word = 1; word <= kClearedRecordWords; ++word) COMPONENT_RECORD(word) = 0.0f;

        const float location = ZNO(N);
        if (!(location >= 1.0f && location <= 9.0f)) continue;

        const float attachment = ZDIMG(N - 10);
        const float nozzle_outside = attachment > 0.0f ? attachment : ZOD(N);
        const auto h = whole_int(ZDIMF(N));
        const bool sphere = h == comp::kFrontHeadCover || h == comp::kRearHeadCover || h == comp::kShellCover;
        WRC_INPUT(wrcin::kShellKind) = sphere ? 2.0f : 1.0f;
        if (!((h >= 1 && h <= 7) || h == comp::kKettleShell)) continue;

        // The tube side carries the channels and the heads 5 and 6, unless
        // there is no bundle; host 127 is a shell-side cylinder.
        const bool tube_side =
            EXCHANGER_TYPE() != static_cast<float>(exch::kNoBundle) && (h == 2 || h == 3 || h == 5 || h == 6);
        const int side = tube_side ? slot::kTubeSide : slot::kShellSide;

        WRC_INPUT(wrcin::kShellOutside) = ZOD(h);
        WRC_INPUT(wrcin::kShellInside) = ZOD(h) > 0.0f ? 0.0f : ZDIMH(h);
        WRC_INPUT(wrcin::kShellThickness) = ZTKS(h);
        WRC_INPUT(wrcin::kCorrosion) = ZDIMA(side);
        // A pad that the reinforcement took away keeps its figures but not
        // its material: it is not there and does not thicken the shell.
        const int pad = N + 30;
        const bool has_pad = ZMAT(pad) > 0.0f;
        WRC_INPUT(wrcin::kPadOutside) = has_pad ? ZOD(pad) : 0.0f;
        WRC_INPUT(wrcin::kPadThickness) = has_pad ? ZTKS(pad) : 0.0f;
        WRC_INPUT(wrcin::kNozzleOutside) = nozzle_outside;
        WRC_INPUT(wrcin::kNozzleWall) = ZTKS(N);
        WRC_INPUT(wrcin::kDesignPressure) = RUN_CONTROL(tube_side ? rc::kTsDesignPressure : rc::kSsDesignPressure);
        WRC_INPUT(wrcin::kExternalPressure) =
            RUN_CONTROL(tube_side ? rc::kTsExternalPressure : rc::kSsExternalPressure);
        WRC_INPUT(wrcin::kTemperature) = ZNO(side);
        WRC_INPUT(wrcin::kJointEfficiency) = 1.0f;
        WRC_INPUT(wrcin::kShellMaterial) = ZMAT(h);

        // A per-nozzle load of 0 takes the run-wide one; any other value,
        // negative ones too, stands.
        for (int k = 0; k < 6; ++k) {
            const float given = RAW_INPUT(kItemNozzleLoadFirst + kItemNozzleLoadStep * k + i);
            WRC_INPUT(wrcin::kLoadFirst + k) = given != 0.0f ? given : RAW_INPUT(kItemLoadFirst + k);
        }
        if (RAW_INPUT(in::kNozzleWrcKn) > 0.0f) WRC_INPUT(wrcin::kKn) = RAW_INPUT(in::kNozzleWrcKn);
        if (RAW_INPUT(in::kNozzleWrcKb) > 0.0f) WRC_INPUT(wrcin::kKb) = RAW_INPUT(in::kNozzleWrcKb);

        const std::int64_t nozzle = N;
        B_WRCRUN(nozzle);
    }

    if (tracing()) ornith_console_line(" --- Exit B_NZLDET ---");
}
