#include "bundle/layout_handover.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "common/run_reset.h"
#include "common/tube_layout.h"

LayoutHandoverRecords LAYOUT_HANDOVER_RECORDS;

namespace {

const RunReset reset_handover_records{[] { LAYOUT_HANDOVER_RECORDS = {}; }};

// The component takes lengths in metres.
constexpr float kMetresPerInch = 0.0254f;
constexpr float kMetresPerMillimetre = 0.001f;

float real(std::int64_t value) { return static_cast<float>(value); }

// Words 1, 2, ... of a hand-over record in order; the words after them keep
// what they hold.
template <std::size_t N>
void put_words(Array1<float, N>& record, std::initializer_list<float> words) {
    std::int64_t word = 0;
    for (float value : words) record(++word) = value;
}

// Pattern angle of a layout-angle code; 0 for a code that names none.
float pattern_angle(float code) {
    if (code <= 1.0f) return 30.0f;
    if (code == 2.0f) return 60.0f;
    if (code == 3.0f) return 90.0f;
    if (code == 4.0f) return 45.0f;
    return 0.0f;
}

}  // namespace

void B_TLXFER(Array1<float, 20>& r1, Array1<float, 10>& r2, Array1<float, 10>& r3, Array1<float, 10>& r4,
              Array1<float, kHandoverRecord5Entries * kHandoverEntryWords>& r5, Array1<float, 10>& r6,
              Array1<float, 20>& r7, Array1<std::int64_t, 20>& r8, const LayoutCountsRecord& counts) {
    (void)r7;  // the component's answer area: the caller prepares it
    const LayoutHandoverBlock& h = LAYOUT_HANDOVER;
    const LayoutResultBlock& l = LAYOUT_RESULT;
    const float f = counts.unit_system > 1 ? kMetresPerMillimetre : kMetresPerInch;

    // 1. Layout options (words 1-7), counts (8-10), lengths (11-15) and the
    // layout option 1171 (16).
    put_words(r1, {real(h.BAFKIND), l.TubePassLoutType, real(h.OPT1167), real(h.OPT1150), real(h.UMARK),
                   real(h.SPARE), l.tube_passes,
                   real(counts.tubes), real(counts.strip_pairs), real(counts.tie_rods),
                   counts.item136 * f, counts.item250 * f, counts.item135 * f, counts.tie_rod_diameter * f,
                   counts.spacer_diameter * f,
                   real(h.OPT1171)});

    // 2. Impingement and lane geometry (words 1-8), the option 1173 (9).
    put_words(r2, {h.IMPA * f, h.IMPC1 * f, h.IMPB * f, h.IMPC2 * f, h.OTLGAP * f, h.UBEND * f, h.LANEW * f, h.UBEND * f,
                   real(h.OPT1173)});

    // 3. Baffles (words 1-8; the cuts stay in percent), the option 1172 (9).
    put_words(r3, {l.baffle_type, h.BAFORIENT, h.BAFT * f, h.BAFSPACE * f, h.BAFGAP * f, h.HOLECLR * f, h.BAFCUT1,
                   h.BAFCUT2, real(h.OPT1172)});

    // 4. Shell and design data.
    put_words(r4, {h.TCLASS, h.OPT201, l.shell_type_class, h.OPT202, l.shell_inside_diameter * f, h.SHELLT * f,
                   h.ID127 * f, h.OD127 * f});

    // 5. Shell nozzles, one entry of ten words each.
    const float protection = TUBE_LAYOUT.ImpProtType == 2.0f || TUBE_LAYOUT.ImpProtType == 4.0f ? 2.0f : 0.0f;
    for (int k = 1; k <= kHandoverRecord5Entries; ++k) {
        const int e = kHandoverEntryWords * (k - 1);
        r5(e + 1) = real(h.NZROLE(k));
        r5(e + 2) = protection;
        r5(e + 3) = real(h.NZORIENT(k));
        r5(e + 4) = h.NZDIA(k) * f;
        r5(e + 5) = h.NZCLR(k) * f;
    }

    // 6. Layout pattern; a code that names no angle keeps the earlier one.
    r6(1) = l.tube_od * f;
    r6(2) = l.tube_pitch * f;
    const float angle = pattern_angle(l.requested_layout_angle_code);
    if (angle > 0.0f) r6(3) = angle;
    r6(4) = real(h.TUBETYPE);

    // 8. Mode words.
    r8.fill(0);
    r8(1) = h.OPT1170 > 1 ? h.OPT1170 : 2;
}
