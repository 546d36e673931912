#include "report_sections/frame/title_reference.h"

#include "report_sections/frame/page_frame.h"

namespace {

struct References {
    std::string_view division_1;
    std::string_view division_2;
};

// Division 2 gathers the steps of the fixed-tubesheet procedure, one
// paragraph each in UHX-13.5, under 4.18.8.4. For the tube-joint loads and
// interface pressures and the floating-head tables no 4.18 paragraph is
// named here, so those pages cite the part alone.
constexpr std::string_view kFixedProcedure = "ASME VIII-2 4.18.8.4";
constexpr std::string_view kTubesheetPart = "ASME VIII-2 4.18";

References references(SharedTitle title) {
    switch (title) {
        case SharedTitle::kTubeForces: return {"ASME VIII-1 UHX-13.5.10", kFixedProcedure};
        case SharedTitle::kShellMembrane: return {"ASME VIII-1 UHX-13.5.11", kFixedProcedure};
        case SharedTitle::kEffectivePressure: return {"ASME VIII-1 UHX-13.5.6", kFixedProcedure};
        case SharedTitle::kBendingShear: return {"ASME VIII-1 UHX-13.5.7, 13.5.8", kFixedProcedure};
        case SharedTitle::kShellChannel: return {"ASME VIII-1 UHX-13.5.11", kFixedProcedure};
        case SharedTitle::kJointLoads: return {"ASME VIII-1 APPENDIX A, TABLE A-2", kTubesheetPart};
        case SharedTitle::kJointPressure: return {"ASME VIII-1 APP. A, A-2", kTubesheetPart};
        case SharedTitle::kFloatingTubesheet: return {"ASME VIII-1 UHX-14", kTubesheetPart};
        case SharedTitle::kElasticPlastic: return {"ASME VIII-1 UHX-13.7", kFixedProcedure};
        case SharedTitle::kFixedTubesheet: return {"ASME VIII-1 UHX-13", kFixedProcedure};
        case SharedTitle::kShellBand: return {"ASME VIII-1 UHX-13.6", kTubesheetPart};
        case SharedTitle::kJointAllowable: return {"ASME VIII-1 APP. A", kTubesheetPart};
    }
    return {};
}

// The widest reference with a blank to spare.
constexpr std::string_view kReferenceCode = "W00L40";

}  // namespace

std::string_view title_reference(SharedTitle title, bool division_2) {
    const References r = references(title);
    return division_2 ? r.division_2 : r.division_1;
}

std::string_view elastic_plastic_reference(float paragraph, bool division_2) {
    if (division_2) return kTubesheetPart;
    return paragraph == 13.7f ? "ASME VIII-1 UHX-13.7" : "ASME VIII-1 UHX-14.8";
}

void title_reference_item(FramePage& page, SharedTitle title, bool division_2) {
    page.text(kReferenceCode, title_reference(title, division_2));
}
