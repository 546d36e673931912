#include "materials/material_records.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/input_items.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

void at(std::int64_t component) { CURRENT_COMPONENT() = static_cast<float>(component); }

// One look-up at a temperature; the look-up may change its own copy of it.
float look(std::int64_t kind, float material, float temperature) {
    float t = temperature;
    const float none = 0.0f;
    B_MATPRP(kind, material, t, none, none);
    return MATERIAL_RESULT.words(1);
}

struct General {
    float group;
    float poisson;
    float highest_temperature;
};
General general(float material) {
    float t = 0.0f;
    const float none = 0.0f;
    B_MATPRP(prop::kGeneral, material, t, none, none);
    const MaterialWords& w = MATERIAL_RESULT.words;
    return {w(mres::kGroup), w(mres::kPoisson), w(mres::kHighestTemperature)};
}

// A user value of the input when it is positive, else the library's. The
// library is asked only when no user value stands: a value the user gave
// because the data lack it must not bring up the look-up's messages.
template <class Library>
float user_or(std::int64_t input_item, Library library) {
    return input_item > 0 && RAW_INPUT(input_item) > 0.0f ? RAW_INPUT(input_item) : library();
}

// The material's T-note limit and the factor of its substitute yield
// strength: 1.1 with a G5 note (stresses above 2/3 of the yield), else 1.5.
// The value and temperature the notes are asked with stay 0, so nothing is
// doubled and no tubesheet is marked.
struct Notes {
    float limit;
    float factor;
};
Notes notes(float material) {
    FixedText<3> note_text;
    float limit = 0.0f;
    float doubled = 0.0f;
    float note_flag = 0.0f;
    const float none = 0.0f;
    G5_NOTE_FLAG = 0;
    B_MATNOT(material, note_text, limit, none, none, doubled, note_flag);
    return {limit, G5_NOTE_FLAG == 1 ? 1.1f : 1.5f};
}

void yield_fallback(int component, float material, float allowable) {
    YIELD_FALLBACK(component) = notes(material).factor * allowable;
}

struct Temperatures {
    float shell, tube;                  // design
    float shell_ambient, tube_ambient;  // ambient
    float user_modulus_scale;
};

Temperatures temperatures() {
    return {ZNO(slot::kShellSide), ZNO(slot::kTubeSide), side_test_temperature(slot::kShellSide), side_test_temperature(slot::kTubeSide),
            UNIT_SYSTEM_SLOT() < 2.0f ? 1.0e6f : 1000.0f};
}

// User inputs of a cylinder, cover, tubesheet, tube or reducer: allowable,
// yield, modulus, Poisson's ratio (0: none).
struct UserItems {
    std::int64_t allowable, yield, modulus, poisson;
};

// 4. Shell, head and shell-cover cylinders and the kettle cylinder.
void cylinders(const Temperatures& T) {
    struct Row {
        int component;
        UserItems user;
        bool tube_side;
    };
    const Row rows[5] = {{1, {1287, 1288, 1289, 1291}, false},
                         {2, {1292, 1293, 1294, 1296}, true},
                         {3, {in::kRearChannelAllowableStress, in::kRearChannelYieldStrength, 1601, 1603}, true},
                         {4, {1514, 1505, 1512, 1513}, false},
                         {127, {4010, 4011, 4012, 4014}, false}};
    for (int r = 1; r <= 5; ++r) {
        const Row& row = rows[r - 1];
        const float m = ZMAT(row.component);
        if (!(m > 100.0f)) continue;
        at(row.component);
        const float t = row.tube_side ? T.tube : T.shell;
        CylinderMaterials& rec = MATERIAL_RECORDS.cylinders(r);
        const General g = general(m);
        rec.group = whole_int(g.group);
        rec.poisson = user_or(row.user.poisson, [&] { return g.poisson; });
        rec.allowable = user_or(row.user.allowable, [&] { return look(prop::kAllowable, m, t); });
        rec.material = whole_int(m);
        const float user_modulus = RAW_INPUT(row.user.modulus);
        rec.modulus = user_modulus > 0.0f ? user_modulus * T.user_modulus_scale : look(prop::kModulus, m, t) * 1.0e6f;
        const Notes n = notes(m);
        rec.note_limit = n.limit;
        B_MATCHK(t, g.highest_temperature, m);
        YIELD_FALLBACK(row.component) = n.factor * rec.allowable;
        rec.yield = user_or(row.user.yield, [&] { return look(prop::kYield, m, t); });
    }
}

// 5. Covers.
void covers(const Temperatures& T) {
    const UserItems user[3] = {{1325, 1318, 1316, 0}, {1321, 1322, 1323, 0}, {1507, 1508, 1512, 0}};
    for (int r = 1; r <= 3; ++r) {
        const int c = 4 + r;
        const float m = ZMAT(c);
        if (!(m > 100.0f)) continue;
        at(c);
        float t = c == 7 ? T.shell : T.tube;
        if (c == 6 && EXCHANGER_TYPE() == exch::kFloatingHead) t = std::max(T.shell, T.tube);
        CoverMaterials& rec = MATERIAL_RECORDS.covers(r);
        const General g = general(m);
        rec.group = whole_int(g.group);
        rec.allowable = user_or(user[r - 1].allowable, [&] { return look(prop::kAllowable, m, t); });
        rec.material = whole_int(m);
        const float user_modulus = RAW_INPUT(user[r - 1].modulus);
        rec.modulus = user_modulus > 0.0f ? user_modulus * T.user_modulus_scale : look(prop::kModulus, m, t) * 1.0e6f;
        yield_fallback(c, m, rec.allowable);
        rec.yield = user_or(user[r - 1].yield, [&] { return look(prop::kYield, m, t); });
        B_MATCHK(t, g.highest_temperature, m);
    }
}

// The tubesheet yield strengths: every tubesheet analysis limits its shear
// stress to min(0.8 S, 0.533 Sy), and the U-tube and floating-head analyses
// take Sy from this record. With `full`, each tubesheet's material is also
// checked and given its substitute yield, as the other records are.
void tubesheet_records(bool full) {
    const float t = ZTYP(slot::kTubesheetShellSide);
    for (int r = 1; r <= 2; ++r) {
        const int c = comp::kFrontTubesheet - 1 + r;
        const float m = ZMAT(c);
        if (!(m > 0.0f)) continue;
        at(c);
        if (full) {
            B_MATCHK(t, general(m).highest_temperature, m);
            const float allowable = user_or(in::kTubesheetAllowableStress, [&] { return look(prop::kAllowable, m, t); });
            yield_fallback(c, m, allowable);
        }
        MATERIAL_RECORDS.tubesheet_yield(r) = user_or(in::kTubesheetYieldStrength,
                                         [&] { return look(prop::kYield, m, t); });
    }
}

// 6. Tubesheets, at the tubesheet design temperature.
void tubesheets() { tubesheet_records(true); }

// The tubesheet yield strengths alone, when the other records are not built:
// no check and no substitute yield, the run asks only for the value.
void tubesheet_yields_only() { tubesheet_records(false); }

// 7. Tubes, at the hotter side's temperature unless item 22 gives theirs.
void tubes(const Temperatures& T) {
    const float m = ZMAT(comp::kTubes);
    at(comp::kTubes);
    const float t = RAW_INPUT(in::kTubesDesignTemperature) > 0.0f ? RAW_INPUT(in::kTubesDesignTemperature) : std::max(T.shell, T.tube);
    TubeMaterials& rec = MATERIAL_RECORDS.tubes;
    const General g = general(m);
    rec.material = whole_int(m);
    rec.allowable = user_or(in::kTubeAllowableStress, [&] { return look(prop::kAllowable, m, t); });
    rec.modulus = RAW_INPUT(in::kTubeModulus) > 0.0f ? RAW_INPUT(in::kTubeModulus) * T.user_modulus_scale : look(prop::kModulus, m, t) * 1.0e6f;
    yield_fallback(38, m, rec.allowable);
    rec.yield = user_or(in::kTubeYieldAtTubesheet, [&] { return look(prop::kYield, m, t); });
    B_MATCHK(t, g.highest_temperature, m);
}

// 8. Nozzles: tube side when they sit on the channel or its cover (carrier
// codes 2, 3, 5, 6).
void nozzles(const Temperatures& T) {
    for (int r = 1; r <= 10; ++r) {
        const int n = 60 + r;
        const float m = ZMAT(n);
        if (!(m > 0.0f)) continue;
        at(n);
        const auto carrier = whole_number(ZDIMF(n));
        const bool tube_side = carrier == 2 || carrier == 3 || carrier == 5 || carrier == 6;
        const float t = tube_side ? T.tube : T.shell;
        yield_fallback(n, m, look(prop::kAllowable, m, t));
        NozzleMaterials& rec = MATERIAL_RECORDS.nozzles(r);
        rec.yield = look(prop::kYield, m, t);
        rec.modulus = look(prop::kModulus, m, t) * 1.0e6f;
        B_MATCHK(t, general(m).highest_temperature, m);
    }
}

// 9. Body flanges with the bolting (companion) and the gasket of their joint.
void flanges(const Temperatures& T) {
    struct Row {
        int flange, companion, gasket;
        std::int64_t allowable_design, allowable_ambient, yield_design, yield_ambient;
        std::int64_t companion_design, companion_ambient;
        std::int64_t gasket1, gasket2, gasket3;
    };
    // Flange 20 (the rear cover's) seals with gasket 34 of its own joint, as
    // flange 19 (the front cover's) with gasket 33.
    const Row rows[7] = {
        {17, 101, 31, 0, 2962, 2942, 2952, 1552, 2972, 3416, 3426, 3286},
        {18, 102, 32, 1520, 2966, 2946, 2956, 1556, 2976, 3420, 3430, 3290},
        {19, 103, 33, 1515, 2961, 2941, 2951, 1551, 2971, 3415, 3425, 3285},
        {20, 104, 34, 1521, 2967, 2947, 2957, 1557, 2977, 3421, 3431, 3291},
        {21, 101, 35, 0, 2963, 2943, 2953, 1553, 2973, 3417, 3427, 3287},
        {22, 105, 36, 1518, 2964, 2944, 2954, 1554, 2974, 3418, 3428, 3288},
        {23, 105, 36, 1519, 2965, 2945, 2955, 1555, 2975, 3419, 3429, 3289},
    };
    const bool no_bundle = EXCHANGER_TYPE() == exch::kNoBundle;
    // A flange input counts when it is not 0.
    auto given = [](std::int64_t id, auto library) { return id > 0 && RAW_INPUT(id) != 0.0f ? RAW_INPUT(id) : library(); };
    for (int r = 1; r <= 7; ++r) {
        Row row = rows[r - 1];
        if (no_bundle && row.flange == 21) row.gasket = 31;
        if (no_bundle && row.flange == 22) {
            row.companion = 102;
            row.gasket = 32;
        }
        const int f = row.flange;
        const float m = ZMAT(f);
        FlangeMaterials& rec = MATERIAL_RECORDS.flanges(r);
        rec = {};
        if (!(m > 0.0f)) continue;
        at(f);

        const bool tube_side = f <= 20;
        float t = tube_side ? T.tube : T.shell;
        if (tube_side && RAW_INPUT(in::kTubeSideFlangeTemperature) != 0.0f) t = RAW_INPUT(in::kTubeSideFlangeTemperature);
        if (!tube_side && RAW_INPUT(in::kShellFlangeTemperature) != 0.0f) t = RAW_INPUT(in::kShellFlangeTemperature);
        float t_ambient = tube_side ? T.tube_ambient : T.shell_ambient;
        if (f == 18 && (RAW_INPUT(in::kRearEndCode) == 4.0f || RAW_INPUT(in::kRearEndCode) == 6.0f)) {
            t = 0.5f * (T.shell + T.tube);
            t_ambient = 0.5f * (T.shell_ambient + T.tube_ambient);
        }

        // a-d. The flange.
        rec.allowable_design = given(row.allowable_design, [&] { return look(prop::kAllowable, m, t); });
        yield_fallback(f, m, rec.allowable_design);
        rec.allowable_ambient = given(row.allowable_ambient, [&] { return look(prop::kAllowable, m, t_ambient); });
        rec.yield_design = given(row.yield_design, [&] { return look(prop::kYield, m, t); });
        rec.yield_ambient = given(row.yield_ambient, [&] { return look(prop::kYield, m, t_ambient); });
        rec.modulus_design = look(prop::kModulus, m, t);
        rec.modulus_ambient = look(prop::kModulus, m, t_ambient);
        // e.
        B_MATCHK(t, general(m).highest_temperature, m);
        rec.design_temperature = t;
        ZDIMO(comp::kFrontTubesheetGasket - 1 + r) = rec.allowable_design;

        // f. The gasket's values at ambient temperature.
        {
            float ta = t_ambient;
            const float none = 0.0f;
            B_MATPRP(prop::kSecondBlock, ZMAT(row.gasket), ta, none, none);
            const MaterialWords w = MATERIAL_RESULT.words;
            rec.gasket_value1 = given(row.gasket1, [&] { return w(mres2::kGasketFactor); });
            rec.gasket_value2 = given(row.gasket2, [&] { return w(mres2::kSeatingStress); });
            rec.gasket_value3 = given(row.gasket3, [&] { return w(mres2::kGasketThickness); });
        }

        // g. The bolting.
        const float b = ZMAT(row.companion);
        const float b_highest = general(b).highest_temperature;
        at(row.companion);
        const float companion_design = RAW_INPUT(row.companion_design);
        rec.companion_allowable_design = companion_design > 0.0f ? companion_design : look(prop::kAllowable, b, t);
        YIELD_FALLBACK(f) = notes(b).factor * rec.companion_allowable_design;
        rec.companion_allowable_ambient =
            given(row.companion_ambient, [&] { return look(prop::kAllowable, b, t_ambient); });
        if (RAW_INPUT(row.yield_design) != 0.0f) {
            rec.companion_yield_design = RAW_INPUT(row.yield_design);
        } else {
            YIELD_FALLBACK(row.companion) = rec.companion_allowable_design;
            rec.companion_yield_design = look(prop::kYield, b, t);
        }
        rec.companion_yield_ambient = given(row.yield_ambient, [&] { return look(prop::kYield, b, t_ambient); });
        // The bolting's own limit check: its findings belong to the bolting, so
        // the bolting stays the current component (a flange already reported
        // for its own material would swallow them otherwise).
        B_MATCHK(t, b_highest, b);
        rec.companion_material = b;
    }
}

// 10. The kettle reducer, at the shell side's temperature.
void reducer(const Temperatures& T) {
    ReducerMaterials& rec = MATERIAL_RECORDS.reducer;
    const float m = ZMAT(comp::kKettleReducer);
    if (!(m > 0.0f)) return;
    at(126);
    const float t = T.shell;
    const General g = general(m);
    rec.group = whole_int(g.group);
    rec.poisson = user_or(in::kReducerPoisson, [&] { return g.poisson; });
    rec.allowable = user_or(in::kReducerAllowable, [&] { return look(prop::kAllowable, m, t); });
    rec.material = whole_int(m);
    rec.modulus = RAW_INPUT(in::kReducerModulus) > 0.0f ? RAW_INPUT(in::kReducerModulus) * T.user_modulus_scale : look(prop::kModulus, m, t) * 1.0e6f;
    yield_fallback(126, m, rec.allowable);
    rec.yield = user_or(in::kReducerYield, [&] { return look(prop::kYield, m, t); });
    B_MATCHK(t, g.highest_temperature, m);
}

// 11-12. Supports and the expansion joint: only their substitute yield.
void substitute_yield(int c, float t) {
    const float m = ZMAT(c);
    yield_fallback(c, m, look(prop::kAllowable, m, t));
    look(prop::kYield, m, t);
}

bool gate_open() {
    return CODE_EDITION_YEAR() >= 2011.0f || RAW_INPUT(in::kAsmeDivision) == 2.0f || RAW_INPUT(in::kDivision2Saddle) == 2.0f || RAW_INPUT(in::kDivision2Materials) == 2.0f;
}

}  // namespace

TwoDiameterPartValues two_diameter_part_values(int component) {
    const bool reducer_part = component == 126;
    if (reducer_part && MATERIAL_RECORDS.reducer.modulus > 0.0f) {
        const ReducerMaterials& r = MATERIAL_RECORDS.reducer;
        return {r.modulus, r.poisson, r.allowable};
    }
    if (!reducer_part && MATERIAL_RECORDS.cylinders(5).modulus > 0.0f) {
        const CylinderMaterials& r = MATERIAL_RECORDS.cylinders(5);
        return {r.modulus, r.poisson, r.allowable};
    }
    TwoDiameterPartValues v;
    const float m = ZMAT(component);
    if (!(m > 0.0f)) return v;
    const Temperatures T = temperatures();
    const UserItems user = reducer_part ? UserItems{4015, 4016, 4017, 4019} : UserItems{4010, 4011, 4012, 4014};
    const float saved = CURRENT_COMPONENT();
    at(component);
    v.poisson = user_or(user.poisson, [&] { return general(m).poisson; });
    v.allowable = user_or(user.allowable, [&] { return look(prop::kAllowable, m, T.shell); });
    const float user_modulus = RAW_INPUT(user.modulus);
    v.modulus = user_modulus > 0.0f ? user_modulus * T.user_modulus_scale : look(prop::kModulus, m, T.shell) * 1.0e6f;
    CURRENT_COMPONENT() = saved;
    return v;
}

namespace {

// Keeps each checked material once, for the report's first page.
void note_checked_material(float material, bool own_division) {
    const std::int64_t m = whole_int(material);
    auto& r = MATERIAL_RECORDS;
    for (std::int64_t i = 1; i <= r.checked_count; ++i) {
        if (r.checked(i).material != m) continue;
        r.checked(i).own_division = r.checked(i).own_division && own_division;
        return;
    }
    if (r.checked_count >= kCheckedMaterials) return;
    r.checked_count += 1;
    r.checked(r.checked_count) = {m, own_division};
}

}  // namespace

void B_MATCHK(const float& design_temperature, const float& highest_temperature, const float& material) {
    const float T = design_temperature;
    const float limit = highest_temperature;
    if (std::fabs(T) > 0.0f && std::fabs(limit) > 0.0f && limit < T && std::fabs(T) - std::fabs(limit) > 0.00015f)
        B_MESSAG(msg::kAboveMaterialTemperatureLimit, msg::kError, 0, 0, 0, T, limit, 0.0f, 0.0f);
    const bool asme = CODE_FAMILY() < 2.0f && material >= 1000.0f && material <= 8900.0f;
    if (limit <= 0.0f && asme) {
        const float division_class = RAW_INPUT(in::kDivisionClass) >= 3.0f ? 2.0f : 1.0f;
        B_MESSAG(msg::kNoMaterialTemperatureLimit, msg::kError, 0, 0, 0, material, division_class, 0.0f, 0.0f);
    }
    if (asme) note_checked_material(material, limit > 0.0f);
}

void B_MATREC() {
    // Every pass builds the records afresh; a run that does not need them
    // has none (no values of an earlier run or pass).
    MATERIAL_RECORDS = {};
    if (!gate_open()) {
        tubesheet_yields_only();
        at(0);
        return;
    }

    const Temperatures T = temperatures();
    cylinders(T);
    covers(T);
    tubesheets();
    tubes(T);
    nozzles(T);
    flanges(T);
    reducer(T);
    for (int c = 47; c <= 50; ++c) {
        if (!(ZMAT(c) > 0.0f)) continue;
        at(c);
        substitute_yield(c, T.shell);
    }
    if (ZMAT(comp::kExpansionJoint) > 0.0f) {
        at(117);
        B_MATCHK(T.shell, general(ZMAT(comp::kExpansionJoint)).highest_temperature, ZMAT(comp::kExpansionJoint));
        substitute_yield(117, T.shell);
    }
    at(0);
}
