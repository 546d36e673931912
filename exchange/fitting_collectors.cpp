#include "exchange/fitting_collectors.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/component_master.h"
#include "common/fixed_text.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "exchange/collector_support.h"
#include "services/result_writers.h"

using collect::present;

namespace {

constexpr int kFittings = 20;
constexpr std::size_t kNameWidth = 24;

// The fittings along the shell, each with its distances from the front
// tubesheet and from the farthest head nozzle; empty in every run.
struct FittingTable {
    std::string names;
    std::int64_t side[kFittings] = {};
    float od[kFittings] = {};
    float offset[kFittings] = {};
    float elevation[kFittings] = {};
    float from_tubesheet[kFittings] = {};
    float from_head_nozzle[kFittings] = {};
    int count = 0;

    FittingTable() : names(kFittings * kNameWidth, ' ') {}

    // The next entry, or -1 when the table is full.
    int add(std::string_view name) {
        if (count >= kFittings) return -1;
        const int e = count++;
        names.replace(static_cast<std::size_t>(e) * kNameWidth, kNameWidth, FixedText<kNameWidth>(name).view());
        return e;
    }
};

// Gaskets count in the assembly lengths when the installation says so
// (standard rule 158 equal to 2).
bool gaskets_reported() { return RUN_CONTROL(rc::kStandardLabelFirst - 1 + 158) == 2.0f; }

// A gasket's thickness when it is reported and present, else 0.
float gasket(bool reported, int component) { return reported && present(component) ? ZTKS(component) : 0.0f; }

// The part of a tubesheet beyond its face: a negative shell-side land, with
// a negative tube-side recess as well.
float stub(int tubesheet) {
    float value = 0.0f;
    if (ZDIMF(tubesheet) < 0.0f) {
        value = ZDIMF(tubesheet);
        if (ZDIMG(tubesheet) < 0.0f) value = ZDIMF(tubesheet) + ZDIMG(tubesheet);
    }
    return value;
}

void write_if_not_negative(std::string_view key, float value) {
    if (value >= 0.0f) write_result_real(key, value);
}

}  // namespace

void B_RFITS() {
    FittingTable table;

    // The farthest head nozzle from the front tubesheet.
    float reach = 0.0f;
    for (int c = comp::kNozzleFirst; c <= comp::kNozzleLast; ++c) {
        if (ZMAT(c) == 0.0f || !(ZNO(c) < 2.5f)) continue;
        const float distance = ZNO(c) == 1.0f ? ZDIMD(c) + ZDIMA(comp::kFrontHeadCover) : ZDIMA(c);
        reach = std::max(reach, distance);
    }

    for (int c = comp::kNozzleFirst; c <= comp::kNozzleLast; ++c) {
        if (ZMAT(c) == 0.0f) continue;
        // "Nozzle+'", a blank, the three-character mark and "'".
        std::string name = "Nozzle+' ";
        name.append(collect::nozzle_mark(c - 60));
        name.push_back('\'');
        const int e = table.add(name);
        if (e < 0) break;
        table.side[e] = collect::nozzle_side(c);
        table.od[e] = ZOD(c);
        table.offset[e] = ZDIMH(c - 10);
        table.elevation[e] = ZDIMD(c);
        float distance = ZDIMA(c);
        if (ZNO(c) == 1.0f) distance = reach;
        if (ZNO(c) == 9.0f) distance = ZDIMA(comp::kRearTubesheet) + ZDIMA(comp::kRearHeadCover) + ZDIMD(c);
        table.from_tubesheet[e] = distance;
        table.from_head_nozzle[e] = reach + distance;
    }

    // Shell supports A to D.
    for (int c = comp::kSupportFirst; c <= comp::kSupportFirst + 3; ++c) {
        if (ZMAT(c) == 0.0f) continue;
        std::string name = "ShellSupport+' ";
        name.push_back(static_cast<char>('A' + c - comp::kSupportFirst));
        name.push_back('\'');
        const int e = table.add(name);
        if (e < 0) break;
        table.elevation[e] = ZDIME(c);
        table.from_tubesheet[e] = ZDIMA(c);
        table.from_head_nozzle[e] = reach + ZDIMA(c);
    }

    constexpr int kWeir = 46;
    if (ZTYP(kWeir) != -1.0f && ZMAT(kWeir) != 0.0f) {
        if (const int e = table.add("Weir"); e >= 0) {
            table.od[e] = ZOD(kWeir);
            table.from_tubesheet[e] = ZDIMA(kWeir);
            table.from_head_nozzle[e] = reach + ZDIMA(kWeir);
        }
    }

    // Distributor belts, vapour belts and the expansion joint, named by
    // their type code.
    for (int c = comp::kBeltFirst; c <= comp::kBeltFirst + 2; ++c) {
        if (ZMAT(c) == 0.0f) continue;
        std::string_view name = c == 115 ? "DistBeltA" : c == 116 ? "DistBeltB" : "ExpansionJoint";
        const float t = ZTYP(c);
        if (t >= 91.0f && t <= 93.0f) name = "ExpansionJoint";
        if (t >= 94.0f && t <= 95.0f) name = "VaporBelt";
        const int e = table.add(name);
        if (e < 0) break;
        table.od[e] = ZOD(c);
        table.from_tubesheet[e] = ZDIMA(c);
        table.from_head_nozzle[e] = reach + ZDIMA(c);
    }

    const float gravity = ZDIMH(slot::kTubesheetShellSide);
    if (gravity > 0.0f) {
        if (const int e = table.add("CenterGravity"); e >= 0) {
            table.from_tubesheet[e] = gravity;
            table.from_head_nozzle[e] = reach + gravity;
        }
    }

    write_result_text_array("ArCompFittings", table.names, kNameWidth, kFittings);
    write_result_int_array("ArFitSide", table.side, kFittings);
    write_result_real_array("ArFitOD", table.od, kFittings);
    write_result_real_array("ArFitOffSet", table.offset, kFittings);
    write_result_real_array("ArFitElevSh", table.elevation, kFittings);
    write_result_real_array("ArFitDistFrTubSh", table.from_tubesheet, kFittings);
    write_result_real_array("ArFitDistFrHeadNoz", table.from_head_nozzle, kFittings);
}

void B_RLENS() {
    const bool gaskets = gaskets_reported();
    const float type = EXCHANGER_TYPE();
    constexpr int kFront = comp::kFrontTubesheet;
    constexpr int kRear = comp::kRearTubesheet;

    // Front head: cover gasket (33) and tubesheet gasket (31).
    const float front_cover_gasket = gasket(gaskets, 33);
    const float front_tubesheet_gasket = gasket(gaskets, 31);
    write_result_real("FrHdGaskCov", front_cover_gasket);
    write_result_real("FrHdGaskTS", front_tubesheet_gasket);
    write_result_real("HdFrLenAssOut", ZDIMH(comp::kFrontHeadCover) + front_cover_gasket + front_tubesheet_gasket);

    float front_length = ZTKS(kFront) - ZDIMC(kFront) - ZDIMF(kFront) + ZTKS(comp::kFrontCladding);
    if (!(present(17) && present(21)) && type != static_cast<float>(exch::kNoBundle) && ZDIMG(kFront) > 0.0f)
        front_length -= ZDIMG(kFront);
    write_result_real("TubShFrLenOut", front_length);
    write_result_real("TubShFrThkOut", ZTKS(kFront) + ZTKS(comp::kFrontCladding));
    write_if_not_negative("TubShFrTSRecOut", ZDIMC(kFront));
    if (RAW_INPUT(in::kFrontEndCode) == 4.0f) write_if_not_negative("TubShFrTSRecOut", ZDIMG(kFront));
    write_if_not_negative("TubShFrSSRecOut", ZDIMF(kFront));
    write_result_real("TubShFrStubOut", stub(kFront));
    write_result_real("TubShFrCladOut", ZTKS(comp::kFrontCladding));

    // Shell: gaskets at both ends (35, 36).
    const float shell_front_gasket = gasket(gaskets, 35);
    const float shell_rear_gasket = present(35) ? gasket(gaskets, 36) : 0.0f;
    write_result_real("ShGaskFr", shell_front_gasket);
    write_result_real("ShGaskRe", shell_rear_gasket);
    float shell_length = ZDIMA(comp::kShell);
    if ((type == static_cast<float>(exch::kFixed) && ZTYP(comp::kShell) == 60.0f) ||
        type == static_cast<float>(exch::kKettle))
        shell_length = ZNO(comp::kKettleShell);
    if (type == static_cast<float>(exch::kFloatingHead)) shell_length = ZDIMA(kRear);
    if (type == static_cast<float>(exch::kUTube)) shell_length = ZDIMA(kRear) - ZDIMA(comp::kShellCover);
    write_result_real("ShellLenOut", shell_length + shell_front_gasket + shell_rear_gasket);

    float rear_length = ZTKS(kRear) - ZDIMC(kRear) - ZDIMF(kRear) + ZTKS(comp::kRearCladding);
    if (ZDIMG(kRear) > 0.0f) rear_length -= ZDIMG(kRear);
    if (type == static_cast<float>(exch::kFloatingHead) || rear_length < 0.0f) rear_length = 0.0f;
    write_result_real("TubShReLenOut", rear_length);
    const float rear_thickness = ZTKS(kRear) + ZTKS(comp::kRearCladding);
    write_result_real("TubShReThkOut", rear_thickness < 0.0f ? 0.0f : rear_thickness);
    write_if_not_negative("TubShReTSRecOut", ZDIMC(kRear));
    if (RAW_INPUT(in::kRearEndCode) == 3.0f) write_if_not_negative("TubShReTSRecOut", ZDIMG(kRear));
    write_if_not_negative("TubShReSSRecOut", ZDIMF(kRear));
    write_result_real("TubShReStubOut", stub(kRear));
    write_result_real("TubShReCladOut", ZTKS(comp::kRearCladding));

    // Rear head: a floating head counts only with the rear head codes of
    // its own kinds.
    const float rear_code = ZTYP(comp::kRearHeadCylinder);
    const float head = ZDIMH(comp::kRearHeadCover);
    float rear_head = 0.0f;
    if (head > 0.0f) {
        if (type != static_cast<float>(exch::kFloatingHead)) rear_head = head;
        else if ((rear_code > 80.0f && rear_code < 84.0f) || (rear_code > 40.0f && rear_code < 49.0f))
            rear_head = head;
    }
    const float rear_cover_gasket = rear_head != 0.0f ? gasket(gaskets, 34) : 0.0f;
    const float rear_tubesheet_gasket = rear_head != 0.0f ? gasket(gaskets, 32) : 0.0f;
    write_result_real("ReHdGaskCov", rear_cover_gasket);
    write_result_real("ReHdGaskTS", rear_tubesheet_gasket);
    write_result_real("HdReLenAssOut", rear_head + rear_cover_gasket + rear_tubesheet_gasket);

    // Shell cover: its gasket is gasket 36 when the shell has none there.
    const float cover = ZDIMH(comp::kShellCover);
    const float shell_cover_gasket = (cover != 0.0f && shell_rear_gasket == 0.0f) ? gasket(gaskets, 36) : 0.0f;
    write_result_real("ShCovGaskCov", shell_cover_gasket);
    write_result_real("ShlCovReLenAssOut", cover + shell_cover_gasket);

    float overall = ZDIMA(comp::kRearInnerTubesheet) > ZDIMA(comp::kFrontCladding) ? ZDIMA(comp::kRearInnerTubesheet) : ZDIMA(comp::kFrontCladding);
    if (gaskets) {
        overall += front_cover_gasket + front_tubesheet_gasket + shell_front_gasket + shell_rear_gasket +
                   rear_cover_gasket + rear_tubesheet_gasket + shell_cover_gasket;
        ZNO(comp::kFrontCladding) = overall;
    }
    write_result_real("OverAllLen", overall);
}
