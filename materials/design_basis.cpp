#include "materials/design_basis.h"

#include <cstring>

#include "common/component_master.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "platform/ornith.h"
#include "common/whole_number.h"

DefaultMaterialTable DEFAULT_MATERIAL_TABLE;

static const RunReset reset_default_material_table{[] { DEFAULT_MATERIAL_TABLE = {}; }};

namespace {

bool between(float v, float low, float high) { return v >= low && v <= high; }

constexpr int kColumns = 25;
constexpr std::int64_t kFolderChoice = 4;  // work folder, then the install folder's DAT/PDA/

// Element `column` of the row of default-material `code` (0 outside the table).
float table(std::int64_t code, std::int64_t column) {
    const std::int64_t word = (code - 1) * kColumns + column;
    if (code < 1 || code > 100 || word < 1 || word > 2500) return 0.0f;
    return DEFAULT_MATERIAL_TABLE.words(word);
}

// Closure types by rear head class (rows 1..8 L, M, N, P, S, T, U, W) and
// variant digit (columns 1..9).
constexpr float kRearClosure[8][9] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 3, 2, 3, 6, 8, 7, 4, 7}, {1, 1, 7, 1, 0, 0, 0, 0, 0},
    {1, 2, 3, 2, 3, 0, 0, 0, 0}, {2, 3, 7, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 7, 0, 0, 0, 0, 0},
    {2, 3, 2, 3, 1, 2, 3, 4, 7}, {1, 2, 3, 2, 3, 0, 0, 0, 0}};

// Gasket codes 51..60 as material numbers: ASME gaskets, and the AD 2000
// gaskets under code family 3.
constexpr float kGasketAsme[10] = {1330, 1306, 1311, 1314, 1330, 1303, 1327, 1326, 1325, 1345};
constexpr float kGasketAd2000[10] = {3307, 3305, 3322, 3300, 3324, 3308, 3323, 3307, 3326, 3307};

// Materials that the ASME rules warn about under the ASME code family.
constexpr float kWarnedMaterials[] = {1104, 1155, 1156, 1274, 1279};

// Nozzle type codes of the input (1..11, source selector 1) as type codes.
constexpr float kNozzleTypeFromInput[11] = {32, 31, 16, 17, 42, 41, 15, 11, 12, 13, 14};

// Reads record 1 of the default-material file into DEFAULT_MATERIAL_TABLE;
// false when the file cannot be opened or does not hold the whole record.
bool read_default_materials(const char* name) {
    const std::int64_t unit = IO_UNITS(io::kStandardTables);
    std::int64_t status = 0;
    B_OPENF(1, unit, name, "PDA", kFolderChoice, kDefaultMaterialRecordBytes, 0, "DUDFORZZ", status);
    unsigned char record[kDefaultMaterialRecordBytes];
    const std::int64_t io = status == 0 ? read_direct(unit, 1, record, kDefaultMaterialRecordBytes) : status;
    B_OPENF(2, unit, name, "PDA", kFolderChoice, kDefaultMaterialRecordBytes, 0, "DUDFORZZ", status);
    if (io != kIoOk) return false;
    for (int w = 1; w <= 2500; ++w) {
        const unsigned char* b = record + 4 * (w - 1);
        const std::uint32_t bits = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                   static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        DEFAULT_MATERIAL_TABLE.words(w) = value;
    }
    return true;
}

// Steps 7 and 8: the nozzle type codes and the other components' types.
void normalise_types() {
    for (int p = 1; p <= 10; ++p) {
        const int n = 60 + p;
        float type = ZTYP(n);
        if (type >= 1.0f && type <= 7.0f && type == static_cast<float>(whole_int(type))) type += 50.0f;
        else if (type == 8.0f) type = 48.0f;
        else if (type == 9.0f) type = 49.0f;
        if (ZMAT(n) > 122.0f && ZDIME(n) == 176.0f) type = 53.0f;
        const float source = RAW_INPUT(2300 + n);
        if (source == 1.0f) {
            const float given = RAW_INPUT(2375 + p);
            if (given <= 0.0f) {
                type = ZTYP(n + 20) > 0.0f ? ZTYP(n + 20) : 11.0f;
            } else if (given >= 1.0f && given <= 11.0f && given == static_cast<float>(whole_int(given))) {
                const int g = whole_int(given);
                type = kNozzleTypeFromInput[g - 1];
                if (CODE_FAMILY() == 2.0f) {
                    if (g >= 8 && g <= 10) type = 16.0f;
                    if (g == 11) type = 15.0f;
                }
            }
        } else if (source == 2.0f) {
            type = RAW_INPUT(2405 + p) + 50.0f;
            if (type == 58.0f) type = 48.0f;
            if (type == 59.0f) type = 49.0f;
        }
        if (ZOD(n) > 0.0f && type <= 0.0f) type = 51.0f;
        ZTYP(n) = type;
        ZTYP(n + 20) = type;
    }
    for (int c = 51; c <= 60; ++c)
        if (ZTYP(c) == 70.0f) ZTYP(c) = TEMA_CLASS() == 3.0f ? 72.0f : 71.0f;
    for (int c = 47; c <= 50; ++c) {
        if (ZTYP(c) == 80.0f) ZTYP(c) = 81.0f;
        if (VESSEL_ORIENTATION() == 2.0f) ZTYP(c) = 82.0f;
    }
    for (int c = 115; c <= 117; ++c)
        if (ZTYP(c) == 90.0f) ZTYP(c) = 91.0f;
}

// Step 9: the front cover's closure type by the front head code.
void front_closure(int front_class) {
    const auto code = whole_int(ZTYP(comp::kFrontHeadCylinder));
    if (front_class == 1 || front_class == 3) {
        ZTYP(comp::kFrontHeadCover) = code == 33 ? 7.0f : (code == 34 ? 4.0f : 1.0f);
    } else if (front_class == 2) {
        switch (code) {
            case 21: case 23: ZTYP(comp::kFrontHeadCover) = 2.0f; break;
            case 22: case 24: ZTYP(comp::kFrontHeadCover) = 3.0f; break;
            case 25: ZTYP(comp::kFrontHeadCover) = 6.0f; break;
            case 26: ZTYP(comp::kFrontHeadCover) = 8.0f; break;
            case 27: case 29: ZTYP(comp::kFrontHeadCover) = 7.0f; break;
            case 28: ZTYP(comp::kFrontHeadCover) = 4.0f; break;
            default: break;
        }
    }
}

// Step 10: the rear closure type goes to the shell cover of a removable
// bundle, else to a rear cover that has none yet. A rear class without a row
// (9) gives none.
void rear_closure(int rear_class) {
    if (ZTYP(comp::kRearHeadCylinder) == 0.0f || rear_class < 1 || rear_class > 8) return;
    const int variant = whole_int(ZTYP(comp::kRearHeadCylinder)) % 10;
    if (variant < 1) return;
    const float closure = kRearClosure[rear_class - 1][variant - 1];
    const float type = EXCHANGER_TYPE();
    if ((type == 2.0f || type == 3.0f || type == 4.0f) && ZMAT(comp::kShellCover) > 0.0f)
        ZTYP(comp::kShellCover) = closure;
    else if (ZMAT(comp::kRearHeadCover) > 0.0f && ZTYP(comp::kRearHeadCover) <= 0.0f)
        ZTYP(comp::kRearHeadCover) = closure;
}

// Step 12: the tube pitch of a bundle that has none (TEMA RCB-7.2).
void default_pitch(float length_factor) {
    if (ZDIMA(comp::kTubes) > 0.0f) return;
    const float od = ZOD(comp::kTubes);
    ZDIMA(comp::kTubes) = 1.25f * od;
    const float d = od / length_factor;
    const float shell = (ZDIME(slot::kExchanger) != 0.0f ? ZDIME(slot::kExchanger) : ZDIMD(slot::kExchanger)) / length_factor;
    const float layout = ZDIMC(comp::kTubes);
    const float tema = TEMA_CLASS();
    if (tema == 2.0f) {
        // Class C: tubes of 5/8 in and less on 1.2 times the diameter.
        if (d < 0.63f) ZDIMA(comp::kTubes) = 1.2f * od;
    } else if (tema == 1.0f && shell <= 12.0f && layout >= 3.0f && d <= 0.76f) {
        // Class B, shells up to 12 in, square layouts: 5/8 in tubes on 13/16 in.
        if (whole_int(d * 1000.0f) == 625) ZDIMA(comp::kTubes) = 0.8125f * length_factor;
    } else if (layout >= 3.0f && ZDIMA(comp::kTubes) - od < 0.25f * length_factor) {
        // Square layouts keep a cleaning lane of 1/4 in.
        ZDIMA(comp::kTubes) = od + 0.25f * length_factor;
    }
}

// Steps 17c-17e: the table position of a component's material.
std::int64_t material_position(int J, std::int64_t code, int group, float length_factor, float default_diameter) {
    const std::int64_t P = (code - 1) * kColumns + group;
    if (group >= 1 && group <= 3) {
        float diameter = ZOD(J);
        if (J == 127 && diameter <= 0.0f) diameter = ZDIME(comp::kKettleShell);
        if (diameter <= 0.0f) diameter = default_diameter;
        const float limit = table(code, group) * length_factor;
        const float rear = ZTYP(comp::kRearHeadCylinder);
        const bool above = diameter > limit || (ZDIME(slot::kExchanger) > 0.0f && (J < 60 || J > 80)) ||
                           (diameter == limit && J == 4 && between(rear, 50.0f, 59.0f));
        return P + (above ? 2 : 1);
    }
    if (group == 5) {
        const float head = ZTYP(J - 9);
        const bool flanged_form = ZTYP(J) == 1.0f || (!between(head, 30.0f, 39.0f) && ZMAT(J + 16) != 0.0f &&
                                                      ZMAT(J + 13) <= 0.0f);
        return flanged_form ? P + 10 : P;
    }
    if (group == 6 && ZTYP(J) >= 40.0f) return P + 6;
    return P;
}

float word_at(std::int64_t position) {
    return position >= 1 && position <= 2500 ? DEFAULT_MATERIAL_TABLE.words(position) : 0.0f;
}

// Step 17h: a cladding code of a shell-type component or cover.
void resolve_cladding(int J) {
    const float code = ZDIMT(J);
    if (!(code > 0.0f && code < 100.0f)) return;
    ZDIMT(J) = table(whole_number(code), (J >= 5 && J <= 7) ? 4 : 3);
}

// Step 17j: a shell's (kettle cylinder's) stiffening ring without material
// takes a plate shell's own material, else its related material.
void ring_material(int J) {
    int ring = 0;
    if (J == 1 && ZMAT(comp::kShellRing) == 0.0f) ring = 184;
    if (J == 127 && ZMAT(comp::kKettleRing) == 0.0f) ring = 183;
    if (ring == 0) return;
    float temperature = 0.0f;
    const float none = 0.0f;
    B_MATPRP(prop::kGeneral, ZMAT(J), temperature, none, none);
    const float material_class = MATERIAL_RESULT.words(mres::kClass);
    const float related = MATERIAL_RESULT.words(mres::kRelatedMaterial);
    if (material_class == 51.0f)
        ZMAT(ring) = ZMAT(J);
    else if (related > 0.0f)
        ZMAT(ring) = related;
    ZDIMD(ring) = ZMAT(ring);
}

}  // namespace

const char* default_material_file(float material_standard) {
    switch (whole_int(material_standard)) {
        case 2: return "N_MTLCDP";
        case 3: return "N_MTLDIN";
        case 4: return "N_MTLJIS";
        case 5: return "N_MTLEN";
        default: return "N_MTLDEF";
    }
}

int component_group(std::int64_t J) {
    if (J < 1 || J > 200) return 0;
    if (J == 28 || J == 30 || (J >= 121 && J <= 125) || (J >= 128 && J <= 130)) return 0;
    if ((J >= 1 && J <= 4) || (J >= 61 && J <= 70) || J == 127 || (J >= 151 && J <= 160)) return 1;
    if ((J >= 8 && J <= 10) || (J >= 91 && J <= 100) || (J >= 161 && J <= 170) || J >= 183) return 3;
    if ((J >= 5 && J <= 7) || (J >= 71 && J <= 80) || J == 126) return 4;
    if (J >= 11 && J <= 16) return 5;
    if ((J >= 17 && J <= 27) || J == 29 || (J >= 81 && J <= 90) || (J >= 107 && J <= 113) ||
        (J >= 118 && J <= 120) || (J >= 141 && J <= 150))
        return 6;
    if ((J >= 31 && J <= 36) || (J >= 171 && J <= 180)) return 7;
    if (J == 38 || J == 41 || J == 42) return 8;
    if (J == 37 || J == 39 || J == 40 || (J >= 43 && J <= 46) || J == 114) return 9;
    if (J >= 47 && J <= 50) return 10;
    if ((J >= 51 && J <= 60) || J == 181 || J == 182) return 11;
    if ((J >= 101 && J <= 106) || (J >= 131 && J <= 140)) return 13;
    if (J >= 115 && J <= 117) return 14;
    return 0;
}

void B_DEFVAL(std::int64_t component, std::int64_t& material, float design_code) {
    const int code = whole_int(design_code);
    if (code < 1 || code > 4) return;
    const std::int64_t J = component;
    // Plates of the shells, heads, covers, tubesheets, body flanges, baffles
    // and kettle parts; body-flange gaskets; tubes; body-flange boltings.
    static constexpr std::int64_t kPlate[4] = {1109, 2203, 3021, 24000};
    static constexpr std::int64_t kGasket[4] = {1320, 2320, 3307, 1320};
    static constexpr std::int64_t kTube[4] = {1403, 2701, 3491, 24223};
    static constexpr std::int64_t kBolting[4] = {1159, 2600, 3701, 24611};
    if ((J >= 1 && J <= 7) || J == 11 || J == 12 || (J >= 17 && J <= 25) || J == 39 || J == 114 || J == 126 ||
        J == 127)
        material = kPlate[code - 1];
    else if (J >= 31 && J <= 36)
        material = kGasket[code - 1];
    else if (J == 38)
        material = kTube[code - 1];
    else if (J >= 101 && J <= 106)
        material = kBolting[code - 1];
}

namespace {

// 6. Head codes of the bare class take its first variant.
void bare_head_codes() {
    for (int c : {2, 3}) {
        const float code = ZTYP(c);
        if (code == 10.0f || code == 20.0f || code == 30.0f) ZTYP(c) = code + 1.0f;
    }
    const float code = ZTYP(comp::kRearHeadCylinder);
    if (code == 40.0f || code == 50.0f || code == 60.0f || code == 70.0f || code == 80.0f) ZTYP(comp::kRearHeadCylinder) = code + 1.0f;
}

// 15. The default-material file of the material standard; false (message)
// when it cannot be read.
bool default_materials_read() {
    const char* file = default_material_file(MATERIAL_STANDARD());
    if (read_default_materials(file)) return true;
    ornith_console_line(" FAILED TO READ RECORD FOR DEFAULT MATERIAL");
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = 0.0f;
    B_MESSAG(msg::kDefaultMaterialsUnreadable, msg::kError, 0, 0, 0, MATERIAL_STANDARD(), 0.0f, 0.0f, 0.0f);
    CURRENT_COMPONENT() = saved;
    return false;
}

// 17 a. Gaskets: a floating head W seals with its packing; gasket codes
// 51..60 (81..89 less 30) name gasket materials. True when the gasket's
// material is settled.
bool gasket_material(int J, float rear_code, float design_code) {
    if (between(rear_code, 81.0f, 89.0f) && design_code == 1.0f && (J == 32 || J == 36)) ZMAT(J) = 1326.0f;
    float value = ZMAT(J);
    if (!(value >= 51.0f)) return false;
    if (between(value, 81.0f, 89.0f)) value -= 30.0f;
    if (between(value, 51.0f, 60.0f) && value == static_cast<float>(whole_int(value)))
        value = (CODE_FAMILY() == 3.0f ? kGasketAd2000 : kGasketAsme)[whole_int(value) - 51];
    ZMAT(J) = value;
    return true;
}

// 17 b-g. A default-material code of component J: the material of its row
// and column of the table, or the fixed default (message) where the table
// has none. True when the code settled the material for good (the graphite
// block parts of code 34).
bool coded_material(int J, int group, float design_code, float length_factor, float default_diameter) {
    const auto code = whole_number(ZMAT(J));
    // b.
    if (J >= 61 && J <= 70 && (ZTYP(J) == 48.0f || ZTYP(J) == 56.0f || ZTYP(J) == 57.0f)) group = 12;
    // f. Code 34: the graphite block parts.
    if (code == 34 && (J == 11 || J == 12 || J == 38)) {
        ZMAT(J) = J == 38 ? 9201.0f : 9202.0f;
        return true;
    }
    // c-e, g.
    const float material = word_at(material_position(J, code, group, length_factor, default_diameter));
    if (material > 0.0f) {
        ZMAT(J) = material;
        return false;
    }
    std::int64_t fixed = 0;
    B_DEFVAL(J, fixed, design_code);
    ZMAT(J) = static_cast<float>(fixed);
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(J);
    B_MESSAG(msg::kNoDefaultMaterial, msg::kWarning, 0, 0, 0, static_cast<float>(code), static_cast<float>(fixed),
             0.0f, 0.0f);
    CURRENT_COMPONENT() = saved;
    return false;
}

// 17 h-i. Cladding codes of the shells and heads; the parts of the expansion
// joint.
void cladding_and_joint_parts(int J) {
    if ((J >= 1 && J <= 7) || J == 126 || J == 127) resolve_cladding(J);
    if (J == 117) {
        for (float* part : {&ZDIMZ(comp::kExpansionJoint), &ZDIMJ(comp::kJointSize)})
            if (*part > 0.0f && *part <= 100.0f) *part = table(whole_number(*part), 14);
    }
}

// 17 k. Materials the ASME rules warn about.
void warn_restricted_material(int J) {
    if (CODE_FAMILY() > 1.0f) return;
    for (float warned : kWarnedMaterials) {
        if (ZMAT(J) == warned) {
            CURRENT_COMPONENT() = static_cast<float>(J);
            B_MESSAG(msg::kAsmeRestrictedMaterial, msg::kWarning, 0, 0, 0, ZMAT(J), 0.0f, 0.0f, 0.0f);
        }
    }
}

// 17. The material number of component J from its default-material code
// (a-k); a material given as a number takes only the ring and the warning.
void default_material_number(int J, float rear_code, float design_code, float length_factor, float default_diameter) {
    const int group = component_group(J);
    if (group == 0 || ZMAT(J) <= 0.0f) return;
    const float joint_a = ZDIMZ(comp::kExpansionJoint);
    const float joint_b = ZDIMJ(comp::kJointSize);
    const bool joint_codes = J == 117 && ((joint_a >= 1.0f && joint_a <= 99.0f) || (joint_b >= 1.0f && joint_b <= 99.0f));
    const bool is_code = ZMAT(J) >= 1.0f && ZMAT(J) <= 100.0f;
    if (is_code || joint_codes) {
        const bool gasket = (J >= 31 && J <= 36) || (J >= 171 && J <= 180);
        bool finished = gasket && gasket_material(J, rear_code, design_code);
        if (!finished && is_code) finished = coded_material(J, group, design_code, length_factor, default_diameter);
        if (finished) return;
        cladding_and_joint_parts(J);
    }
    // j.
    ring_material(J);
    warn_restricted_material(J);
}

// 21. No tube bundle: the tube side is the shell side.
void tube_side_as_shell_side(float design_code) {
    ZNO(slot::kTubeSide) = ZNO(slot::kShellSide);
    ZTYP(slot::kTubeSide) = ZTYP(slot::kShellSide);
    ZMAT(slot::kTubesheetTubeSide) = ZMAT(slot::kTubesheetShellSide);
    ZDIMA(slot::kTubeSide) = ZDIMA(slot::kShellSide);
    ZDIMB(slot::kTubeSide) = ZDIMB(slot::kShellSide);
    ZOD(slot::kTubeSide) = ZOD(slot::kShellSide);
    ZTKS(slot::kTubesheetTubeSide) = ZTKS(slot::kTubesheetShellSide);
    ZTYP(comp::kShell) = 10.0f;
    ZDIMC(comp::kTubes) = 0.0f;
    if (design_code != 2.0f) TEMA_CLASS() = 4.0f;
    if (ZDIMC(slot::kTubesheetShellSide) < 0.0f) ZDIMC(slot::kTubesheetShellSide) = 0.0f;
    ZDIMC(slot::kTubesheetTubeSide) = ZDIMC(slot::kTubesheetShellSide);
    ZDIMC(slot::kShellSide) = 1.0f;
    ZDIMC(slot::kTubeSide) = 1.0f;
}

}  // namespace

void B_PLSET() {
    // 1-2.
    send_trace(1, " B_PLSET - Setting default values");
    if (DESIGN_CODE() < 1.0f) DESIGN_CODE() = 1.0f;
    const float design_code = DESIGN_CODE();

    // 3. Input length factor and area divisor (ft2 or m2).
    const bool millimetres = UNIT_SYSTEM_SLOT() >= 2.0f;
    const float length_factor = millimetres ? 25.4f : 1.0f;
    LENGTH_FACTOR_SLOT() = length_factor;
    const float area_divisor = millimetres ? 1.0e6f : 144.0f;

    // 4. Outside surface of the tubes.
    ZTYP(slot::kExchanger) = ZTYP(comp::kTubes) > 1.0f ? 0.0f : ZDIMB(comp::kTubes) * ZOD(comp::kTubes) * 3.14159f / area_divisor * ZNO(comp::kTubes);

    // 5. Shell passes of the shell class: F, G and H shells have two.
    const auto shell_class = whole_int(ZTYP(comp::kShell) / 10.0f);
    ZDIMC(slot::kShellSide) = (shell_class >= 2 && shell_class <= 4) ? 2.0f : 1.0f;

    // 6.
    bare_head_codes();
    const auto front_class = whole_int(ZTYP(comp::kFrontHeadCylinder) / 10.0f);
    const auto rear_class = whole_int(ZTYP(comp::kRearHeadCylinder) / 10.0f);

    // 7-8.
    normalise_types();

    // 9-10.
    front_closure(front_class);
    rear_closure(rear_class);

    // 11-12.
    if (ZDIMC(comp::kTubes) == 0.0f) ZDIMC(comp::kTubes) = 1.0f;
    default_pitch(length_factor);

    // 13. A pull-through floating head has no part 25.
    if (rear_class == 6) {
        ZMAT(comp::kExtraFlangeB) = 0.0f;
        ZTYP(comp::kExtraFlangeB) = 0.0f;
    }
    // 14. Rear tubesheet of floating heads S (2) and T (1).
    if (between(ZTYP(comp::kRearHeadCylinder), 50.0f, 69.0f)) ZTYP(comp::kRearTubesheet) = between(ZTYP(comp::kRearHeadCylinder), 60.0f, 69.0f) ? 1.0f : 2.0f;

    // 15.
    if (!default_materials_read()) return;

    // 16.
    const float default_diameter = ZDIMD(slot::kExchanger) > 0.0f ? ZDIMD(slot::kExchanger) : ZDIME(slot::kExchanger);

    // 17. Every default-material code becomes a material number.
    const float rear_code = ZTYP(comp::kRearHeadCylinder);
    for (int J = 1; J <= 200; ++J) default_material_number(J, rear_code, design_code, length_factor, default_diameter);

    // 18. Cladding codes once more (also of components whose material was
    // given as a number, and of the whole exchanger's slot 123).
    for (int J : {1, 2, 3, 4, 5, 6, 7, 126, 127, 123}) resolve_cladding(J);

    // 19. Nozzle flange materials beside their nozzles.
    for (int k = 1; k <= 10; ++k) ZDIME(comp::kNozzleFirst - 1 + k) = ZMAT(comp::kNozzleFlange + k);

    // 20. Input item 85: a default-material code for ZDIMS(slot::kShellSide).
    if (RAW_INPUT(in::kShellBandMaterialCode) > 0.0f && RAW_INPUT(in::kShellBandMaterialCode) < 99.0f)
        ZDIMS(slot::kShellSide) = table(whole_number(RAW_INPUT(in::kShellBandMaterialCode)),
              ZDIMH(comp::kShell) <= 24.0f * length_factor ? 2 : 3);

    // 21.
    if (EXCHANGER_TYPE() == exch::kNoBundle) tube_side_as_shell_side(design_code);

    // 22. EN covers of forms 11 and 12 are torispherical.
    if (design_code == 4.0f)
        for (int J = 5; J <= 7; ++J)
            if (ZMAT(J) > 0.0f && (ZDIMZ(J) == 11.0f || ZDIMZ(J) == 12.0f)) ZTYP(J) = 3.0f;

    // 23. Items 1197 and 1211: default-material codes of the bolting column.
    if (RAW_INPUT(in::kSaddleBoltMaterialCode) >= 1.0f && RAW_INPUT(in::kSaddleBoltMaterialCode) <= 99.0f) ZDIMP(comp::kSupportB) = table(whole_number(RAW_INPUT(in::kSaddleBoltMaterialCode)), 13);
    if (RAW_INPUT(in::kSupportBoltMaterialCode) >= 1.0f && RAW_INPUT(in::kSupportBoltMaterialCode) <= 99.0f) ZDIMP(comp::kSupportC) = table(whole_number(RAW_INPUT(in::kSupportBoltMaterialCode)), 13);
}
