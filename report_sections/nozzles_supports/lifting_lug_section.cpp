#include "report_sections/nozzles_supports/lifting_lug_section.h"

#include <cstdint>

#include "common/component_store.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report/output_markers.h"
#include "common/word_arrays.h"
#include "report_sections/frame/page_frame.h"

namespace {

// Words of the lug section the lifting-lug sizing stores for a position.
// Lengths in inches, forces in lbf and stresses in psi in every unit system:
// the field codes convert them (01 lengths, 28 stresses, 55 forces).
namespace lug {
constexpr int kMaterial = 1;
constexpr int kLugAllowable = 3;
constexpr int kVesselYield = 4;
constexpr int kHoleDistance = 8;
constexpr int kHoleRadius = 9;
constexpr int kLugRadius = 10;
constexpr int kLugLength = 11;
constexpr int kLugThickness = 12;
constexpr int kHoleCapacity = 15;
constexpr int kBaseCapacity = 16;
constexpr int kCapacity = 17;
constexpr int kRequiredWeld = 18;
constexpr int kBaseParameter = 19;
constexpr int kVesselRadius = 20;
constexpr int kRequiredVesselThickness = 21;
constexpr int kVesselThickness = 22;
constexpr int kRequiredPadThickness = 23;
constexpr int kPadMaterial = 24;
constexpr int kLugCount = 25;
constexpr int kRequiredPadLength = 26;
constexpr int kRequiredPadHeight = 27;
constexpr int kLoadPerLug = 28;
constexpr int kWeld = 29;
constexpr int kShortfall = 34;
constexpr int kMinimumPadThickness = 35;
constexpr int kPadLength = 36;
constexpr int kPadHeight = 37;
constexpr int kPadThickness = 38;
}  // namespace lug

constexpr int kFirstPosition = 8;
constexpr int kLastPosition = 10;
constexpr std::int32_t kClearedWords = 500;
// The warning that the load per lug exceeds the lug's capacity.
constexpr std::int64_t kOverloadText = 7920;
constexpr std::int64_t kOverloadWidth = 80;

float word(int n) { return COMPONENT_WORKAREA(n); }

// A length in inches, shown in the report's length unit.
void length(FramePage& page, int n) { page.value_unit("F00A8201", word(n), "D00L01"); }

// A material name, or "-" when the position has none. The field runs from
// column 27 to the end of the line: the name is cut at a whole phrase to
// fit, never inside a word or a UNS number.
constexpr std::size_t kMaterialField = 52;
void material(FramePage& page, const FixedText<60>& name) {
    const std::string_view shown = material_or_dash(name.view());
    if (shown == "-")
        page.text("W00L01", shown);
    else
        page.text("W00L60", fitted_material_name(shown, kMaterialField));
}

char lug_page(std::string_view destination, int position, const FixedText<60>& lug_material,
              const FixedText<60>& pad_material) {
    // The fixed addition to the hole distance in the base check, already in
    // the run's length unit (inches or millimetres): no conversion.
    const float hole_offset = UNIT_SYSTEM() <= 1.0f ? 0.5f : 12.7f;
    FramePage page;
    page.text("W00L24", frame_component_name(position));
    material(page, lug_material);
    material(page, pad_material);
    length(page, lug::kLugThickness);
    length(page, lug::kLugLength);
    length(page, lug::kLugRadius);
    length(page, lug::kHoleRadius);
    length(page, lug::kWeld);
    length(page, lug::kVesselRadius);
    page.value_unit("F00A0228", word(lug::kLugAllowable), "D00L28");
    length(page, lug::kVesselThickness);
    page.value_unit("F00A0228", word(lug::kVesselYield), "D00L28");
    page.value_unit("F00A0055", word(lug::kLoadPerLug), "D00L55");
    length(page, lug::kHoleDistance);
    page.value_unit("F00A8200", hole_offset, "D00L01");
    page.value("F00L0000", word(lug::kLugCount));
    page.value_unit("F00A0055", word(lug::kHoleCapacity), "D00L55");
    page.value_unit("F00A0055", word(lug::kBaseCapacity), "D00L55");
    page.value_unit("F00A0055", word(lug::kCapacity), "D00L55");
    if (word(lug::kCapacity) >= word(lug::kLoadPerLug))
        page.text("W00L01", " ");
    else
        page.text("W00L80", bvos_at(kOverloadText, kOverloadWidth));
    return page.show(destination, "B_MA0104");
}

char pad_page(std::string_view destination) {
    FramePage page;
    for (int n : {lug::kRequiredWeld, lug::kBaseParameter, lug::kRequiredVesselThickness, lug::kShortfall,
                  lug::kMinimumPadThickness, lug::kRequiredPadThickness, lug::kPadThickness, lug::kRequiredPadLength,
                  lug::kPadLength, lug::kRequiredPadHeight, lug::kPadHeight})
        length(page, n);
    return page.show(destination, "B_MA0105");
}

}  // namespace

void B_OLIFT(std::string_view destination) {
    for (int position = kFirstPosition; position <= kLastPosition; ++position) {
        B_SETI(WordSpan(COMPONENT_WORKAREA_BLOCK.w), kClearedWords, 0);
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 0, position, not_stored);
        if (not_stored == 1) continue;
        if (print_destination(destination)) B_PAGHDR(1, -2);
        // Both names are looked up afresh for every position: a position
        // without a lug material shows "-", never the previous position's.
        const FixedText<60> lug_material = frame_material_name(word(lug::kMaterial));
        const FixedText<60> pad_material = frame_material_name(word(lug::kPadMaterial));
        int page = 1;
        while (page <= 2) {
            const char reply = page == 1 ? lug_page(destination, position, lug_material, pad_material)
                                         : pad_page(destination);
            if (reply == '3') return;
            // "7" shows the page before (the first page again on the first).
            page = reply == '7' ? 1 : page + 1;
        }
        write_component_break();
    }
}
