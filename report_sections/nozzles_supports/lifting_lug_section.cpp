#include "report_sections/nozzles_supports/lifting_lug_section.h"

#include <cstdint>
#include <string>
#include <utility>

#include "common/component_store.h"
#include "common/lifting_lug_record.h"
#include "common/part_checks.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "report/line_output.h"
#include "report/unit_labels.h"
#include "report/page_start.h"
#include "report/output_markers.h"
#include "common/word_arrays.h"
#include "report_sections/frame/page_frame.h"

namespace {

constexpr int kFirstPosition = 8;
constexpr int kLastPosition = 10;
constexpr std::int32_t kClearedWords = 500;
// The warning that the load per lug exceeds the lug's capacity.
constexpr std::int64_t kOverloadText = 7920;
constexpr std::int64_t kOverloadWidth = 80;

float word(int n) { return COMPONENT_WORKAREA(n); }

// A length in inches, shown in the report's length unit.
void length_value(FramePage& page, float v) { page.value_unit("F00A8201", v, "D00L01"); }
void length(FramePage& page, int n) { length_value(page, word(n)); }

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
    auto length_of = [&page](std::string_view name, int n) { length(page.bind(name), n); };
    auto load_of = [&page](std::string_view name, float v) { page.bind(name).value_unit("F00A0055", v, "D00L55"); };
    // The part's name with where its lugs stand: the weight calculation
    // loads position 8 with the weight at the front head, 9 with the
    // exchanger's weight on the shell and 10 with the weight at the rear head.
    static constexpr const char* kWhere[] = {"the lugs at the front head", "the lugs on the shell",
                                             "the lugs at the rear head"};
    std::string name(frame_component_name(position));
    name.erase(name.find_last_not_of(' ') + 1);
    page.bind("position").text("W00L60", name + ": " + kWhere[position - kFirstPosition]);
    material(page.bind("lug-material"), lug_material);
    material(page.bind("pad-material"), pad_material);
    length_of("t", llug::kThickness);
    length_of("b", llug::kBase);
    length_of("R", llug::kEyeRadius);
    length_of("r", llug::kHoleRadius);
    length_of("w", llug::kWeld);
    length_of("Ro", llug::kVesselRadius);
    page.bind("S").value_unit("F00A0228", word(llug::kAllowable), "D00L28");
    length_of("tv", llug::kWall);
    page.bind("Sy").value_unit("F00A0228", word(llug::kWallYield), "D00L28");
    // The load per lug is twice the weight lifted at the position (the
    // sizing's load factor 2) shared by the position's lugs: with two lugs
    // each is designed for the whole weight. The substitution shows it.
    constexpr float kLoadFactor = 2.0f;
    constexpr int kForceLabel = 55;
    const float lifted = word(llug::kTotalLoad) / kLoadFactor;
    auto force = [](float v) { return substitution_operand("F00L0055", v, 0); };
    page.bind("W").text("W00L60", "2 x " + force(lifted) + " / " +
                                            substitution_operand("F00L0000", word(llug::kLugCount), 0) + " = " +
                                            force(word(llug::kLoadCopy)) + " " +
                                            std::string(unit_label_text(kForceLabel, report_unit_mode())));
    length_of("h", llug::kHoleHeight);
    page.bind("e").value_unit("F00A8200", hole_offset, "D00L01");
    page.bind("n").value("F00L0000", word(llug::kLugCount));
    load_of("Wh", word(llug::kEyeCapacity));
    load_of("Wb", word(llug::kBaseCapacity));
    load_of("Wc", word(llug::kAllowableLoad));
    // The load per lug against the capacity, decided as the lug sizing
    // decides its message; the overload warning says what the mark means.
    const CheckOutcome capacity = lug_least_check(word(llug::kAllowableLoad), word(llug::kLoadCopy));
    load_of("W-check", word(llug::kLoadCopy));
    page.bind("relation").check_relation(capacity);
    load_of("Wc-check", word(llug::kAllowableLoad));
    page.bind("mark").check_mark(capacity);
    page.bind("verdict");
    if (capacity != CheckOutcome::kFailed)
        page.text("W00L01", " ");
    else
        page.text("W00L80", bvos_at(kOverloadText, kOverloadWidth));
    return page.show(destination, "B_MA0104");
}

// One check line: the least, its relation, the value and the row's mark.
CheckOutcome check_line(FramePage& page, std::string_view name, float least, float value) {
    const CheckOutcome outcome = lug_least_check(value, least);
    const std::string n(name);
    length_value(page.bind(n + "-least"), least);
    page.bind(n + "-relation").check_relation(outcome);
    length_value(page.bind(n + "-value"), value);
    page.bind(n + "-mark").check_mark(outcome);
    return outcome;
}

char pad_page(std::string_view destination) {
    FramePage page;
    const std::pair<const char*, int> lengths[] = {
        {"wr", llug::kWeldRequired},          {"base-parameter", llug::kEffectiveLength},
        {"treq", llug::kWallRequired},        {"shortfall", llug::kWallShortfall},
        {"pad-minimum", llug::kWallShare},      {"pad-required", llug::kPadRequired},
        {"pad-rounded", llug::kPadRounded},   {"pad-used", llug::kPadThicknessUsed}};
    for (const auto& [name, n] : lengths) length(page.bind(name), n);
    // Each size against the least it may be, as the lug sizing decides its
    // message; the wall under the lug carries treq with its pad.
    const float wall_with_pad = word(llug::kWall) + word(llug::kPadThicknessUsed);
    const CheckOutcome outcomes[] = {
        check_line(page, "weld", word(llug::kWeldRequired), word(llug::kWeld)),
        check_line(page, "pad", word(llug::kPadRounded), word(llug::kPadThicknessUsed)),
        check_line(page, "wall", word(llug::kWallRequired), wall_with_pad),
        check_line(page, "length", word(llug::kPadA), word(llug::kPadAUsed)),
        check_line(page, "height", word(llug::kPadB), word(llug::kPadBUsed))};
    // The pad is always fitted: where the wall alone is thick enough it is
    // the least pad, 0.75 tv.
    page.bind("wall-text").text("W00L76", word(llug::kWallShortfall) > 0.0f
                                              ? "treq is above tv: the wall with its pad carries the lug"
                                              : "treq is met by the wall alone; the least pad, 0.75 tv, is fitted");
    page.bind("legend").check_legend({outcomes[0], outcomes[1], outcomes[2], outcomes[3], outcomes[4]},
                                     "* below the least beside it (weld 224, pad 227, pad length 867, height 868)");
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
        const FixedText<60> lug_material = frame_material_name(word(llug::kMaterial));
        const FixedText<60> pad_material = frame_material_name(word(llug::kPadMaterial));
        int page = 1;
        while (page <= 2) {
            const char reply = page == 1 ? lug_page(destination, position, lug_material, pad_material)
                                         : pad_page(destination);
            if (reply == '3') return;
            // "7" shows the page before (the first page again on the first).
            page = reply == '7' ? 1 : page + 1;
        }
        show_part_errors(destination, position);
        write_component_break();
    }
}
