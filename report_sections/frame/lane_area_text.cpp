#include "report_sections/frame/lane_area_text.h"

#include <cstddef>

#include "report/line_composer.h"
#include "report/unit_labels.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/perforated_plate.h"

namespace {

constexpr std::int64_t kAreaLabel = 3;           // unit label of an area (in2, mm2)
constexpr std::int64_t kLengthLabel = 1;         // unit label of a length (in, mm)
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

// What the terms of the sum are, in the order they add up: the band along
// the centre, lanes across the whole limit Do, lanes at an offset y (chords
// of the limit), so that a reader can tell which lane gives which length.
std::vector<std::string> term_names(const UntubedLanes& lanes) {
    std::vector<std::string> names;
    std::string offsets;
    bool band = false, across = false, chords = false;
    for (int k = 0; k < lanes.count; ++k) {
        const UntubedLane& l = lanes.lane[k];
        if (l.kind == LaneKind::kCentreBand && !band) {
            band = true;
            names.push_back("band along the centre");
        } else if (l.kind == LaneKind::kAcross && !across) {
            across = true;
            names.push_back("lanes across Do");
        } else if (l.kind == LaneKind::kChord) {
            const std::string y = number(kLengthCode, l.offset);
            if (offsets.find(y) == std::string::npos) offsets += (offsets.empty() ? "" : ", ") + y;
            if (!chords) {
                chords = true;
                names.push_back("");  // the chords' place, filled below
            }
        }
    }
    std::vector<std::string> out;
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::string name =
            names[k].empty() ? "lanes at y = " + offsets + " " +
                                   std::string(unit_label_text(kLengthLabel, report_unit_mode())) +
                                   ": 2 SQRT[(Do/2)**2 - y**2]"
                             : names[k];
        out.push_back((k == 0 ? "(" : "") + name + (k + 1 == names.size() ? ")" : ";"));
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
        // The terms named, where the lines leave room for all of them.
        std::vector<std::string> named;
        std::string named_line = "   ";
        for (const std::string& name : term_names(lanes)) {
            if (named_line.size() > 3 && named_line.size() + 1 + name.size() > width) {
                named.push_back(named_line);
                named_line = "    ";
            }
            named_line += " " + name;
        }
        if (named_line.size() > 4) named.push_back(named_line);
        if (static_cast<int>(lines.size() + named.size()) <= count) lines.insert(lines.end(), named.begin(), named.end());
    }
    while (static_cast<int>(lines.size()) < count) lines.push_back(" ");
    // A sum too long for its lines keeps its first lines and its value.
    if (static_cast<int>(lines.size()) > count) {
        lines.resize(count);
        lines.back() = std::string(kValueColumn, ' ') + value;
    }
    return lines;
}
