#include "report_sections/frame/lane_area_text.h"

#include <cstddef>

#include "report/line_composer.h"
#include "report/unit_labels.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/perforated_plate.h"

namespace {

constexpr std::int64_t kAreaLabel = 3;           // unit label of an area (in2, mm2)
constexpr std::string_view kLengthCode = "E00L8200";
constexpr std::string_view kAreaCode = "E00A2200";
constexpr std::size_t kValueColumn = 54;         // where "AL = " starts, as the pages' other results

std::string number(std::string_view code, float v) { return substitution_operand(code, v, 0); }

// The sum's terms: lanes of one width, in the order they add up, as one
// term "w x l" or "w x (l1 + l2 ...)"; each length a separate piece so
// that a line may break between them.
std::vector<std::string> pieces(const UntubedLanes& lanes) {
    std::vector<std::string> out;
    for (int k = 0; k < lanes.count;) {
        int last = k;
        while (last + 1 < lanes.count && lanes.lane[last + 1].width == lanes.lane[k].width) ++last;
        const std::string head = (out.empty() ? "" : "+ ") + number(kLengthCode, lanes.lane[k].width) + " x ";
        if (last == k) {
            out.push_back(head + number(kLengthCode, lanes.lane[k].length));
        } else {
            for (int j = k; j <= last; ++j) {
                std::string piece = j == k ? head + "(" : "+ ";
                piece += number(kLengthCode, lanes.lane[j].length);
                if (j == last) piece += ")";
                out.push_back(piece);
            }
        }
        k = last + 1;
    }
    return out;
}

}  // namespace

void lane_area_fields(FramePage& page, float stored) {
    constexpr std::size_t kWidth = 77;
    page.bind("lanes");
    for (const std::string& line : lane_area_text(stored, kLaneAreaLines, kWidth)) page.text("W00L77", line);
}

std::vector<std::string> lane_area_text(float stored, int count, std::size_t width) {
    const UntubedLanes lanes = untubed_lanes();
    const std::string value = "AL = " + number(kAreaCode, stored) + " " +
                              std::string(unit_label_text(kAreaLabel, report_unit_mode()));
    std::vector<std::string> lines;
    if (lanes.given || lanes.count == 0) {
        // Given, or no lane of the layout's: one pass has none (AL 0).
        std::string first = lanes.given         ? "Area of the untubed lanes, as given "
                            : stored == 0.0f    ? "Area of the untubed lanes (one pass: no lane) "
                                                : "Area of the untubed lanes ";
        first.resize(std::max(first.size() + 1, kValueColumn - 1), '.');
        lines.push_back(first + " " + value);
    } else {
        lines.push_back("Area of the untubed lanes   AL = sum of UL x LL (lane width UL, length LL)");
        std::string line = "  =";
        for (const std::string& piece : pieces(lanes)) {
            if (line.size() + 1 + piece.size() > width) {
                lines.push_back(line);
                line = "    ";
            }
            line += " " + piece;
        }
        if (line.size() + 2 <= kValueColumn && kValueColumn + value.size() <= width) {
            line.resize(kValueColumn, ' ');
            lines.push_back(line + value);
        } else {
            lines.push_back(line);
            lines.push_back(std::string(kValueColumn, ' ') + value);
        }
    }
    while (static_cast<int>(lines.size()) < count) lines.push_back(" ");
    // A sum too long for its lines keeps its first lines and its value.
    if (static_cast<int>(lines.size()) > count) {
        lines.resize(count);
        lines.back() = std::string(kValueColumn, ' ') + value;
    }
    return lines;
}
