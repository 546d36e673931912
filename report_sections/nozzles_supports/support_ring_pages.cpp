#include "report_sections/nozzles_supports/support_ring_pages.h"

#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/io_units.h"
#include "common/run_control.h"
#include "common/ring_material_name.h"
#include "common/support_ring_record.h"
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


// A count, or "-" where there is none.
void count_or_dash(FramePage& page, float count) {
    if (count > 0.0f)
        page.value("E00L0000", count);
    else
        page.text("W00L0100", "-");
}

// Binds `name` and composes its field by `show` where `shown`, else "-":
// the rows of the pages that only discrete supports (or only a continuous
// one) have.
template <class Show>
void shown_or_dash(FramePage& page, std::string_view name, bool shown, Show&& show) {
    page.bind(name);
    if (shown)
        show();
    else
        page.literal("S00L01-");
}

// Page 1: ring data.
char ring_data_page(FramePage& page, std::string_view destination, const RingRecord& r, std::int64_t type,
                    float pressure) {
    auto length = [&page](std::string_view name, float v) { page.bind(name).value_unit("E00A8100", v, "D00L01"); };
    page.bind("section").text("C00L4000", section_type_label(type));
    page.bind("material").text("C00L6000", RING_MATERIAL_NAME.view());
    length("lever", r(srr::kEffectiveWidth));
    length("h", r(srr::kEffectiveHeight));
    page.bind("T").value_unit("E00A1100", r(srr::kTemperature), "D00L11");
    length("D0", r(srr::kReferenceDiameter));
    page.bind("p").value_unit("E00A1300", pressure, "D00L43");
    length("D1", r(srr::kOuterDiameter));
    page.bind("K").value_unit("E00A0100", r(srr::kStrength), "D00L28");
    length("d", r(srr::kWeb));
    page.bind("E").value_unit("E00A0000", printed_modulus(r(srr::kModulus)), "D00L28");
    page.bind("weight").value_unit("E00A0000", r(srr::kWeight), "D00L33");
    page.bind("M").value_unit("E00A0000", r(srr::kMoment), "D00L39");
    page.bind("S").value("F00L1100", r(srr::kSafetyFactor));
    length("e", r(srr::kPlate2));
    length("d1", r(srr::kShellInside));
    length("f", r(srr::kPlate3));
    length("Do", r(srr::kShellOutside));
    length("b", r(srr::kGussetLength));
    length("s-eff", (r(srr::kShellOutside) - r(srr::kShellInside)) / 2.0f);
    length("c", r(srr::kGussetWidth));
    length("Dk", r(srr::kLoadCircle));
    length("t", r(srr::kGussetThickness));
    page.bind("m");
    count_or_dash(page, r(srr::kSupports));
    page.bind("gussets");
    count_or_dash(page, r(srr::kGussets));
    return page.show(destination, "B_DN0079");
}

// Page 2: allowable stress and the section's resistances.
char resistance_page(FramePage& page, std::string_view destination, const RingRecord& r, std::int64_t type, std::string_view formula) {
    page.bind("F").value_unit("E00A0000", r(srr::kLoad), "D00L33");
    // The welded box and two-web sections reduce fT for the pressure and
    // show their area; the others use fT as it is.
    const bool reduced = type == 2 || type == 3;
    page.bind(reduced ? "fT-p" : "fT").value_unit("E00A0000", r(srr::kAllowable), "D00L28");
    page.bind(reduced ? "fT" : "fT-p").literal("S00L01-");
    page.bind("formula").text("C00L2600", formula);
    page.bind("AT");
    if (reduced)
        page.value_unit("E00A0000", r(srr::kArea), "D00L03");
    else
        page.literal("S00L01-");
    // The torsion and bending moduli are lengths cubed, the shear area a
    // length squared: each with its unit.
    page.bind("V").significant_unit("E00A2200", r(srr::kTorsionModulus), "D00L06");
    page.bind("W").significant_unit("E00A2200", r(srr::kBendingModulus), "D00L06");
    page.bind("C").significant_unit("E00A2200", r(srr::kShearArea), "D00L03");
    page.bind("Mt").value_unit("E00A0000", r(srr::kTwistingMoment), "D00L39");
    page.bind("Mb").value_unit("E00A0000", r(srr::kBendingMoment), "D00L39");
    page.bind("Q").value_unit("E00A0000", r(srr::kShearForce), "D00L33");
    return page.show(destination, "B_DN0080");
}

// Page 3: allowable ring load.
char allowable_load_page(FramePage& page, std::string_view destination, const RingRecord& r) {
    page.bind("e").value_unit("E00A0000", r(srr::kCentroid), "D00L01");
    page.bind("Da").value_unit("E00A0000", r(srr::kOutsideDiameter), "D00L01");
    page.bind("Ds").value_unit("E00A0000", r(srr::kCentroidCircle), "D00L01");
    page.bind("e1-D").value("F00L2200", r(srr::kLoadEccentricity));
    page.bind("e2-D").value("F00L2200", r(srr::kShellEccentricity));
    const bool supports = r(srr::kSupports) > 1.0f;
    auto shown = [&page, supports](std::string_view name, auto&& show) { shown_or_dash(page, name, supports, show); };
    shown("F1", [&] { page.value_unit("E00A0000", r(srr::kF1), "D00L33"); });
    shown("F2", [&] { page.value_unit("E00A0000", r(srr::kF2), "D00L33"); });
    shown("k1", [&] { page.value("F00L2200", r(srr::kK1)); });
    shown("k2", [&] { page.value("F00L2200", r(srr::kK2)); });
    shown_or_dash(page, "Fzul", !supports, [&] { page.value_unit("E00A0000", r(srr::kAllowableLoad), "D00L33"); });
    return page.show(destination, "B_DN0081");
}

// Page 4: moments and force around the ring.
char moment_page(FramePage& page, std::string_view destination, const RingRecord& r) {
    const bool supports = r(srr::kSupports) > 1.0f;
    auto shown = [&page, supports](std::string_view name, auto&& show) { shown_or_dash(page, name, supports, show); };
    shown("alpha", [&] { page.value("F00L2200", r(srr::kHalfAngle)); });
    shown("Mb", [&] { page.value_unit("E00A0000", r(srr::kLargestBending), "D00L39"); });
    shown("phi1", [&] { page.value("F00L1100", degrees(r(srr::kBendingAngle))); });
    shown("Mt", [&] { page.value_unit("E00A0000", r(srr::kLargestTwisting), "D00L39"); });
    shown("phi2", [&] { page.value("F00L1100", degrees(r(srr::kTwistingAngle))); });
    shown("Q", [&] { page.value_unit("E00A0000", r(srr::kLargestShear), "D00L33"); });
    shown("phi3", [&] { page.value("F00L1100", degrees(r(srr::kShearAngle))); });
    shown_or_dash(page, "Mb-uniform", !supports,
                  [&] { page.value_unit("E00A0000", r(srr::kLargestBending), "D00L39"); });
    return page.show(destination, "B_DN0082");
}

// Page 5: the gusset plates of the built-up sections.
char gusset_page(FramePage& page, std::string_view destination, const RingRecord& r, std::int64_t type) {
    page.bind("Fs").value_unit("E00A0000", r(srr::kGussetLoad), "D00L33");
    page.bind("sb").value_unit("E00A1100", r(srr::kGussetStress), "D00L28");
    page.bind("Fb").value_unit("E00A0000", r(srr::kBucklingCapacity), "D00L33");
    page.bind("kappa").value("F00L2200", r(srr::kKappa));
    page.bind("strain").value("F00L2200", r(srr::kStrain));
    page.bind("y").value("F00L2200", r(srr::kAspect));
    // The coefficient line: its formula, "=" and k where the plates' aspect
    // ratio takes the formula, else k alone.
    page.bind("k");
    const float y = r(srr::kAspect);
    if (type == 2 && y <= 1.0f) {
        page.text("W00L1200", "6*(y+1/y)**2");
        page.literal("S00L01=");
        page.value("F00L2200", r(srr::kBucklingCoefficient));
    } else if (type != 2 && y <= 1.64f) {
        page.text("W00L2800", "6*(0.56+(1/y)**2+0.13*y**2) ");
        page.literal("S00L01=");
        page.value("F00L2200", r(srr::kBucklingCoefficient));
    } else {
        page.value("F00L2200", r(srr::kBucklingCoefficient));
        page.literal("S00L01 ");
        page.literal("S00L01 ");
    }
    page.bind("k2").value("F00L1100", r(srr::kWidthConstant));
    page.bind("b-d").value("F00L2200", r(srr::kSlenderness));
    page.bind("limit").value("F00L2200", r(srr::kSlendernessLimit));
    const bool above = r(srr::kSlenderness) > r(srr::kSlendernessLimit);
    page.bind("relation").text("W00L0200", above ? "> " : "<=");
    page.bind("eq");
    if (above)
        page.literal("S00L01 ");
    else
        page.text("W00L0600", "eq. 18");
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
    const float pressure = r(srr::kPressure) * (UNIT_SYSTEM() == 2.0f ? 10.0f : UNIT_SYSTEM() > 2.0f ? 100.0f : 1.0f);
    const std::int64_t type = std::isfinite(r(srr::kSectionType)) ? whole_number(r(srr::kSectionType)) : 0;

    const bool do_destination = destination.substr(0, 2) == "DO";
    if (print_destination(destination)) B_PAGHDR(1, -2);
    const std::int64_t count = type == 1 ? 4 : 5;

    FramePage page;
    auto write_page = [&](std::int64_t number) -> char {
        switch (number) {
            case 1: return ring_data_page(page, destination, r, type, pressure);
            case 2: return resistance_page(page, destination, r, type, formula);
            case 3: return allowable_load_page(page, destination, r);
            case 4: return moment_page(page, destination, r);
            default: return gusset_page(page, destination, r, type);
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
