#include "report_sections/nozzles_supports/support_ring_pages.h"

#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/io_units.h"
#include "common/run_control.h"
#include "common/ring_material_name.h"
#include "common/vocabularies.h"
#include "services/file_units.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/page_frame.h"
#include "common/whole_number.h"

namespace {

constexpr std::int64_t kSupportSection = 47;
constexpr int kRingItems = 63;
// Section-type labels: 40-character texts of B_BVOD from this offset, one per
// type, type 1 at the ninth.
constexpr std::int64_t kSectionTypeLabels = 10800;
constexpr std::int64_t kSectionTypeLabelWidth = 40;

struct RingRecord {
    float items[kStoreRecordWords] = {};
    float operator()(int k) const { return items[k - 1]; }
};

std::string_view section_type_label(std::int64_t type) {
    if (type < 1 || type > 4) return "-";
    const std::string_view table = VOCAB_BVOD.text.view();
    const std::int64_t offset = kSectionTypeLabels + kSectionTypeLabelWidth * (type + 8);
    if (offset + kSectionTypeLabelWidth > static_cast<std::int64_t>(table.size())) return "-";
    return table.substr(static_cast<std::size_t>(offset), kSectionTypeLabelWidth);
}

float degrees(float radians) { return radians * 180.0f / 3.14f; }

void page_numbers(FramePage& page, std::int64_t number, std::int64_t count) {
    page.value("I00L01", number);
    page.value("I00L01", count);
}

// Page 1: ring data.
char ring_data_page(FramePage& page, std::string_view destination, const RingRecord& r, std::int64_t type,
                    float pressure) {
    page.text("C00L4000", section_type_label(type));
    page.text("C00L6000", RING_MATERIAL_NAME.view());
    page.value_unit("E00A8100", r(25), "D00L01");
    page.value_unit("E00A8100", r(24), "D00L01");
    page.value_unit("E00A1100", r(20), "D00L11");
    page.value_unit("E00A8100", r(21), "D00L01");
    page.value_unit("E00A1300", pressure, "D00L43");
    page.value_unit("E00A8100", r(22), "D00L01");
    page.value_unit("E00A0100", r(3), "D00L28");
    page.value_unit("E00A8100", r(11), "D00L01");
    page.value_unit("E00A0000", r(4), "D00L28");
    page.value_unit("E00A0000", r(61), "D00L33");
    page.value_unit("E00A0000", r(63), "D00L39");
    page.value("F00L1100", r(6));
    page.value_unit("E00A8100", r(12), "D00L01");
    page.value_unit("E00A8100", r(15), "D00L01");
    page.value_unit("E00A8100", r(13), "D00L01");
    page.value_unit("E00A8100", r(16), "D00L01");
    page.value_unit("E00A8100", r(9), "D00L01");
    page.value_unit("E00A8100", (r(16) - r(15)) / 2.0f, "D00L01");
    page.value_unit("E00A8100", r(10), "D00L01");
    page.value_unit("E00A8100", r(17), "D00L01");
    page.value_unit("E00A8100", r(14), "D00L01");
    for (int k : {18, 19}) {
        if (r(k) > 0.0f)
            page.value("E00L0000", r(k));
        else
            page.text("W00L0100", "-");
    }
    return page.show(destination, "B_DN0079");
}

// Page 2: allowable stress and the section's resistances.
char resistance_page(FramePage& page, std::string_view destination, const RingRecord& r, std::int64_t type,
                     std::int64_t count, std::string_view formula) {
    page.value_unit("E00A0000", r(2), "D00L33");
    if (type == 2 || type == 3) {
        page.literal("S00L01-");
        page.text("C00L2600", formula);
        page.value_unit("E00A0000", r(27), "D00L28");
        page.value_unit("E00A0000", r(26), "D00L03");
    } else {
        page.value_unit("E00A0000", r(27), "D00L28");
        page.text("C00L2600", formula);
        page.literal("S00L01-");
        page.literal("S00L01-");
    }
    // The torsion and bending moduli are lengths cubed, the shear area a
    // length squared: each with its unit.
    page.significant_unit("E00A2200", r(28), "D00L06");
    page.significant_unit("E00A2200", r(29), "D00L06");
    page.significant_unit("E00A2200", r(30), "D00L03");
    page.value_unit("E00A0000", r(31), "D00L39");
    page.value_unit("E00A0000", r(32), "D00L39");
    page.value_unit("E00A0000", r(33), "D00L33");
    page_numbers(page, 2, count);
    return page.show(destination, "B_DN0080");
}

// Page 3: allowable ring load.
char allowable_load_page(FramePage& page, std::string_view destination, const RingRecord& r, std::int64_t count) {
    page.value_unit("E00A0000", r(39), "D00L01");
    page.value_unit("E00A0000", r(23), "D00L01");
    page.value_unit("E00A0000", r(40), "D00L01");
    page.value("F00L2200", r(41));
    page.value("F00L2200", r(42));
    if (r(18) > 1.0f) {
        page.value_unit("E00A0000", r(36), "D00L33");
        page.value_unit("E00A0000", r(37), "D00L33");
        page.value("F00L2200", r(34));
        page.value("F00L2200", r(35));
        page.literal("S00L01-");
    } else {
        for (int k = 0; k < 4; ++k) page.literal("S00L01-");
        page.value_unit("E00A0000", r(38), "D00L33");
    }
    page_numbers(page, 3, count);
    return page.show(destination, "B_DN0081");
}

// Page 4: moments and force around the ring.
char moment_page(FramePage& page, std::string_view destination, const RingRecord& r, std::int64_t count) {
    if (r(18) > 1.0f) {
        page.value("F00L2200", r(43));
        page.value_unit("E00A0000", r(45), "D00L39");
        page.value("F00L1100", degrees(r(48)));
        page.value_unit("E00A0000", r(46), "D00L39");
        page.value("F00L1100", degrees(r(49)));
        page.value_unit("E00A0000", r(47), "D00L33");
        page.value("F00L1100", degrees(r(50)));
        page.literal("S00L01-");
    } else {
        for (int k = 0; k < 7; ++k) page.literal("S00L01-");
        page.value_unit("E00A0000", r(45), "D00L39");
    }
    page_numbers(page, 4, count);
    return page.show(destination, "B_DN0082");
}

// Page 5: the gusset plates of the built-up sections.
char gusset_page(FramePage& page, std::string_view destination, const RingRecord& r, std::int64_t type,
                 std::int64_t count) {
    page.value_unit("E00A0000", r(55), "D00L33");
    page.value_unit("E00A1100", r(51), "D00L28");
    page.value_unit("E00A0000", r(57), "D00L33");
    for (int k : {56, 52, 53}) page.value("F00L2200", r(k));
    const float y = r(53);
    if (type == 2 && y <= 1.0f) {
        page.text("W00L1200", "6*(y+1/y)**2");
        page.literal("S00L01=");
        page.value("F00L2200", r(54));
    } else if (type != 2 && y <= 1.64f) {
        page.text("W00L2800", "6*(0.56+(1/y)**2+0.13*y**2) ");
        page.literal("S00L01=");
        page.value("F00L2200", r(54));
    } else {
        page.value("F00L2200", r(54));
        page.literal("S00L01 ");
        page.literal("S00L01 ");
    }
    page.value("F00L1100", r(58));
    page.value("F00L2200", r(59));
    page.value("F00L2200", r(60));
    if (r(59) > r(60)) {
        page.text("W00L0200", "> ");
        page.literal("S00L01 ");
    } else {
        page.text("W00L0200", "<=");
        page.text("W00L0600", "eq. 18");
    }
    page_numbers(page, 5, count);
    return page.show(destination, "B_DN0083");
}

}  // namespace

void B_SUPRP3(std::string_view destination, std::int64_t /*length*/) {
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 0, kSupportSection, not_stored);
    // The ring calculation writes its results into the section's first record
    // directly; a section never stored has no record to read.
    const std::int64_t first = DSKIO_INDEX.first_record(kSupportSection);
    if (first <= 0) return;
    RingRecord r;
    const std::int64_t unit = IO_UNITS(io::kComponentStore) > 0 ? IO_UNITS(io::kComponentStore) : 53;
    read_direct(unit, first, r.items, kStoreRecordBytes);

    // The allowable-stress formula of the design code. The record holds the
    // pressure in the stress unit (the hoop-stress reduction needs it); the
    // page shows it in the run's pressure unit.
    const bool asme = DESIGN_CODE() <= 1.0f;
    const std::string_view formula = asme ? "fT * (1-p*h*d1/(2*AT*fT)) " : "fT * (1-p*h*d1/(20*AT*fT))";
    // Stress unit to pressure unit: psi as it is, N/mm2 x 10 = bar,
    // kgf/mm2 x 100 = kgf/cm2.
    const float pressure = r(5) * (UNIT_SYSTEM() == 2.0f ? 10.0f : UNIT_SYSTEM() > 2.0f ? 100.0f : 1.0f);
    const std::int64_t type = std::isfinite(r(1)) ? whole_number(r(1)) : 0;

    const bool do_destination = destination.substr(0, 2) == "DO";
    if (print_destination(destination)) B_PAGHDR(1, -2);
    const std::int64_t count = type == 1 ? 4 : 5;

    FramePage page;
    auto write_page = [&](std::int64_t number) -> char {
        switch (number) {
            case 1: return ring_data_page(page, destination, r, type, pressure);
            case 2: return resistance_page(page, destination, r, type, count, formula);
            case 3: return allowable_load_page(page, destination, r, count);
            case 4: return moment_page(page, destination, r, count);
            default: return gusset_page(page, destination, r, type, count);
        }
    };

    // In print mode every page once, page 3 after a heading of its own; in
    // the viewer the reply steps: "3" leaves, "7" back, "8" on, both cycling
    // within the page count, any other reply leaves.
    std::int64_t number = 1;
    for (int shown = 0; shown < 1000; ++shown) {
        if (number == 3 && do_destination) B_PAGHDR(1, -2);
        const char reply = write_page(number);
        if (do_destination) {
            if (++number > count) return;
            continue;
        }
        if (reply == '7')
            number = number == 1 ? count : number - 1;
        else if (reply == '8')
            number = number == count ? 1 : number + 1;
        else
            return;
    }
}
