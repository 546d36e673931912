#include "bundle/u_bend.h"

#include <algorithm>
#include <cstdint>

#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"

UBendScheduleBlock U_BEND_SCHEDULE;

namespace {

const RunReset reset_u_bend_schedule{[] { U_BEND_SCHEDULE = {}; }};

// Pi to eight figures, as the schedule has always stated its lengths.
constexpr float PI = 3.1415926f;
constexpr int kRadiiPerFamily = 200;
constexpr int kTubes = 38;

void add_line(float radius, std::int64_t count, float straight_length) {
    UBendScheduleBlock& s = U_BEND_SCHEDULE;
    const std::int64_t k = ++s.lines;
    s.DIA(k) = 2.0f * radius;
    s.BLEN(k) = PI * radius;
    s.ULEN(k) = 2.0f * straight_length + PI * radius;
    s.NUM(k) = count;
    s.SCH(k) = k;
}

}  // namespace

void B_UBEND(const LayoutRowReals& X, const LayoutRowReals& Y, const LayoutRowCounts& NP,
             const LayoutRowCounts& NT, const std::int32_t& n, const float& R0, const float& P,
             const float& passes, const float& UBDIA, const float& L) {
    if (!(UBDIA > 0.0f)) return;
    UBendScheduleBlock& s = U_BEND_SCHEDULE;
    s.lines = 0;
    const std::int32_t rows = std::clamp<std::int32_t>(n, 0, kLayoutRows);

    if (passes > 2.0f) {
        // Bends across the vertical lane: radius R0 + (p - 1) P for the p-th
        // tube out in unshifted rows, half a pitch more in shifted rows.
        float r1 = R0;
        float r2 = R0 + P / 2.0f;
        bool ended = false;
        for (std::int32_t p = 1; p <= kRadiiPerFamily; ++p) {
            std::int64_t c1 = 0, c2 = 0;
            for (std::int32_t j = 1; j <= rows; ++j) {
                if (NP(j) < p) continue;
                if (X(j) <= R0) ++c1;
                else ++c2;
            }
            if (c1 == 0 && c2 == 0) {
                ended = true;
                break;
            }
            if (c1 > 0) add_line(r1, c1, L);
            if (c2 > 0) add_line(r2, c2, L);
            r1 += P;
            r2 += P;
        }
        bool more = false;
        for (std::int32_t j = 1; j <= rows && !ended; ++j) more = more || NP(j) > kRadiiPerFamily;
        if (more) {
            const float caller = CURRENT_COMPONENT();
            CURRENT_COMPONENT() = static_cast<float>(kTubes);
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kUBendRadii, static_cast<float>(kRadiiPerFamily),
                     0.0f, 0.0f);
            CURRENT_COMPONENT() = caller;
        }
    } else {
        // Bends over the horizontal centreline: each row of the upper half
        // (the middle row of an odd count included) to its mirror row.
        for (std::int32_t i = rows / 2 + 1; i <= rows; ++i) add_line(Y(i), NT(i), L);
    }

    write_result_real_array_all("UBendDia", s.DIA, s.lines);
    write_result_real_array_all("UBendLng", s.BLEN, s.lines);
    write_result_real_array_all("UTubeLng", s.ULEN, s.lines);
    write_result_int_array("UBendNum", s.NUM, s.lines);
    write_result_int_array("USchNum", s.SCH, s.lines);
}
