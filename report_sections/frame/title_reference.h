#pragma once
// The code reference at the end of the title line of the tubesheet and
// tube-joint pages that the Division 1 and Division 2 reports share: the
// Division 1 paragraph, or in a Division 2 report the 4.18 paragraph of the
// same rule. It is the first field of the page's stream.

#include <string_view>

class FramePage;

enum class SharedTitle {
    kTubeForces,         // B_MB0138
    kShellMembrane,      // B_MB0139
    kEffectivePressure,  // B_MB0094
    kBendingShear,       // B_MB0051, B_MA0043
    kShellChannel,       // B_MB0097
    kJointLoads,         // B_MB0016, B_MB0091
    kJointPressure,      // B_MB0156, B_MB0157, B_MB0121
    kFloatingTubesheet,  // B_MB0002, B_MB0003, B_MB0116, B_MB0117, B_MA0064, B_MA0065, B_MA0067
    kElasticPlastic,     // B_MA0045, B_MB0013: the fixed tubesheet's elastic-plastic design cases
    kFixedTubesheet,     // B_MB0042, B_MB0052, B_MB0057, B_MB0095: the fixed tubesheet's results by case
    kShellBand,          // B_MB0077: the shell band next to the tubesheet
    kJointAllowable,     // B_MB0031: the allowable joint loads of the joint types
};

std::string_view title_reference(SharedTitle title, bool division_2);

// Starts `page` with the reference of `title`.
void title_reference_item(FramePage& page, SharedTitle title, bool division_2);

// The rule of the elastic-plastic shell and channel moduli ("B_MB0092"):
// UHX-13.7 of a fixed tubesheet (`paragraph` 13.7), else UHX-14.8; in a
// Division 2 report 4.18.
std::string_view elastic_plastic_reference(float paragraph, bool division_2);
