#include "pressure_parts/cover_flow_area.h"

#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "services/message_recorder.h"
#include "materials/listing_fields.h"
#include "platform/ornith.h"
#include "common/whole_number.h"

namespace {

// Area of a circular segment of radius `r` and height `h`; 0 when there is
// no real segment.
float segment_area(float r, float h) {
    if (!(r > 0.0f) || h < 0.0f || h > 2.0f * r) return 0.0f;
    const float cosine = (r - h) / r;
    return r * r * std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) - (r - h) * std::sqrt(std::fmax(0.0f, 2.0f * r * h - h * h));
}

void trace(const float* values) {
    // Once for every entry of the first trace line that names the area.
    for (int k = 2; k <= 20; ++k) {
        if (TRACE_CONTROL.word(1) != "TRAC" || TRACE_CONTROL.word(k) != "FLAR") continue;
        auto line = [](const char* a, float va, const char* b = nullptr, float vb = 0, const char* c = nullptr,
                       float vc = 0) {
            std::string s = std::string(a) + fixed_field(va, 14, 4);
            if (b) s += std::string("  ") + b + fixed_field(vb, 14, 4);
            if (c) s += std::string("  ") + c + fixed_field(vc, 14, 4);
            ornith_console_line(s.c_str());
        };
        ornith_console_line(" --- Exit B_FLAREA ---");
        line(" COVOD = ", values[0], "COVTHK= ", values[1]);
        line(" DISHRD= ", values[2], "XIDNEW= ", values[3], "H     = ", values[4]);
        line(" ASEGMT= ", values[5], "AFLNG = ", values[6], "ADISH = ", values[7]);
        line(" TUBEOD= ", values[8], "TUBETK= ", values[9], "TUBENO= ", values[10]);
        line(" ATURAD= ", values[11], "AONEPA= ", values[12]);
    }
}

}  // namespace

void B_FLAREA(const float& tube_od, const float& tube_wall, const float& tube_count, const float& cover_thickness,
              const float& cover_od, float& dish_radius, const float&) {
    const float factor = ZMAT(slot::kExchanger) == 3.0f ? 1.3f : 1.0f;
    const float passes = ZDIMC(slot::kTubeSide) > 0.0f ? ZDIMC(slot::kTubeSide) : 1.0f;
    const int type = whole_int(ZTYP(comp::kRearHeadCover));
    float di = 0, h = 0, flange = 0;
    if (type == 2 || type == 3) {
        di = cover_od - 2.0f * ZTKS(comp::kRearHeadCover);
        dish_radius = type == 2 ? 0.9f * di : ZARR19(comp::kRearHeadCover);
        h = ZDIMB(comp::kRearHeadCover) - ZNO(comp::kRearHeadCover) - ZTKS(comp::kRearHeadCover);
        flange = ZNO(comp::kRearHeadCover);
    } else if (type == 5) {
        di = cover_od;
        const float r = dish_radius;
        const float under = 4.0f * r * r - di * di;
        h = under >= 0.0f ? r - 0.5f * std::sqrt(under) : -1.0f;  // no real dish: no segment
        flange = ZARR20(comp::kExtraFlangeB);
    }
    const float segment = segment_area(dish_radius, h);
    const float flange_area = flange * di;
    const float dish_area = flange_area + 2.0f * segment / passes;
    const float ri = (tube_od - 2.0f * tube_wall) / 2.0f;
    const float one_pass = tube_count * ri * ri * 3.1416f / passes;
    const float required = factor * one_pass;
    const float kept = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = 6.0f;
    if (dish_area < required) {
        B_MESSAG(msg::kCoverFlowAreaShort, msg::kWarning, 1, 0, 0, dish_area, required, 0.0f, 0.0f);
        if (type == 5 || type == 3) B_MESSAG(msg::kCoverFlowAreaNote, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    CURRENT_COMPONENT() = kept;
    ZARR18(comp::kSplitRing) = dish_area;
    ZARR19(comp::kSplitRing) = one_pass;
    const float values[13] = {cover_od, cover_thickness, dish_radius, di, h, segment, flange_area, dish_area,
                              tube_od, tube_wall, tube_count, ri, one_pass};
    trace(values);
}
