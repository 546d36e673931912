#include "exchange/flange_collectors.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/component_master.h"
#include "common/design_condition.h"
#include "common/flange_record.h"
#include "common/interface_tables.h"
#include "exchange/collector_support.h"
#include "exchange/cylinder_collectors.h"
#include "services/result_writers.h"

using collect::present;
using collect::present_or_unknown;
using collect::read_section;
using collect::RecordTable;
using collect::section_word;
using collect::whole;

namespace {

void write_real_rows(const RecordTable& table, std::int64_t count,
                     std::initializer_list<std::pair<const char*, int>> keys) {
    for (const auto& [key, row] : keys) write_result_real_array(key, table.row(row), count);
}

// Type and standard of a nozzle flange from its type code t: standard
// flanges (t above 50) of standard 2, the designed flanges of the codes 11
// to 15, 31, 32, 41 and 42 of standard 1, the input codes 48 and 49 of no
// standard. A code between 11 and 50 outside these rows is reported as a
// flange of type 1 with no standard.
// Where a table keeps a flange's bolting and gasket.
struct JointItems {
    int bolt_circle, bolt_diameter, bolt_count, gasket_od, gasket_width, gasket_thickness;
};

// A flange's bolting (circle, diameter, count of its bolting component) and
// gasket (outside diameter, width, thickness of its gasket component) into
// its entry of the table.
void joint_entries(const RecordTable& table, int entry, const JointItems& items, int bolting, int gasket) {
    table(items.bolt_circle, entry) = ZDIMA(bolting);
    table(items.bolt_diameter, entry) = ZOD(bolting);
    table(items.bolt_count, entry) = ZNO(bolting);
    table(items.gasket_od, entry) = ZOD(gasket);
    table(items.gasket_width, entry) = ZDIMA(gasket);
    table(items.gasket_thickness, entry) = ZTKS(gasket);
}

void nozzle_flange_type(float t, std::int64_t& type, std::int64_t& standard) {
    const std::int64_t code = whole(t);
    if (t > 50.0f) {
        type = whole(t - 50.0f);
        standard = 2;
    } else if (code >= 11 && code <= 15) {
        type = 1;
        standard = 1;
    } else if (code == 31 || code == 32) {
        type = 3;
        standard = 1;
    } else if (code == 41 || code == 42) {
        type = 4;
        standard = 1;
    } else if (code == 48 || code == 49) {
        type = code - 40;
        standard = 0;
    } else if (t <= 10.0f) {
        type = 0;
        standard = 0;
        return;
    } else {
        type = 0;
        standard = 0;
    }
    if (type < 1) type = 1;
}

}  // namespace

void B_RNZFL() {
    enum Row {
        kRating, kOd,
        kBoltCircle, kBoltOd, kBoltCount, kGasketOd, kGasketWidth, kGasketThickness,  // from joint_entries
        kCalculated, kActual, kLapRingOd, kHubLength, kHubSlope, kHubHeight,
    };
    const RecordTable table(10, 200);
    for (int n = 1; n <= 10; ++n) {
        const int f = n + 80;
        if (!present(f)) continue;
        // A standard flange (type code 50 on) has no designed hub.
        const bool standard = ZTYP(f) >= 50.0f;
        table(kRating, n) = ZDIMF(f);
        table(kOd, n) = ZOD(f);
        joint_entries(table, n, {kBoltCircle, kBoltOd, kBoltCount, kGasketOd, kGasketWidth, kGasketThickness},
                      n + 130, n + 170);
        table(kCalculated, n) = standard ? 0.0f : ZTKS(f) - ZDIMB(f);
        table(kActual, n) = ZTKS(f);
        table(kLapRingOd, n) = ZOD(n + 140);
        table(kHubLength, n) = standard ? 0.0f : ZDIMC(f);
        table(kHubSlope, n) = standard ? 0.0f : ZDIMG(f);
        table(kHubHeight, n) = standard ? 0.0f : ZDIME(f);
    }

    std::int64_t types[10] = {};
    std::int64_t standards[10] = {};
    for (int n = 1; n <= 10; ++n) {
        const int f = n + 80;
        nozzle_flange_type(ZTYP(f), types[n - 1], standards[n - 1]);
        if (ZDIMJ(f) > 0.0f) standards[n - 1] = whole(ZDIMJ(f));
    }

    write_result_text_array("ArNozDesignator", nozzle_designator_rows(), 3, 10);
    write_result_int_array("ArNozFlgType", types, 10);
    write_result_int_array("ArNozFlgDesStd", standards, 10);
    write_real_rows(table, 10,
                    {{"ArNozFlgRating", kRating},
                     {"ArNozFlgOD", kOd},
                     {"ArNozFlgBC", kBoltCircle},
                     {"ArNozFlgBoltOD", kBoltOd},
                     {"ArNozFlgBoltNum", kBoltCount},
                     {"ArNozFlgGaskOD", kGasketOd},
                     {"ArNozFlgGaskWid", kGasketWidth},
                     {"ArNozFlgGaskThk", kGasketThickness},
                     {"ArNozFlgCalThk", kCalculated},
                     {"ArNozFlgActThk", kActual},
                     {"ArNozFlgLJOD", kLapRingOd},
                     {"ArNozFlgHubLen", kHubLength},
                     {"ArNozFlgHubSlope", kHubSlope},
                     {"ArNozFlgHubHei", kHubHeight}});
}

void B_RDOME() {
    enum Row {
        kCylOd, kCylCalc, kCylMin, kCylActual, kCylPadOd, kCylPadThk, kCylCorr, kCylExtPres, kCylExtLength, kCylMaxExt,
        kDomeOd, kDomeCalc, kDomeMin, kDomeActual, kDomeCorr, kDomeExtPres, kDomeExtLength, kDomeMaxExt,
    };
    const RecordTable table(10, 400);
    // A dome is known by its nozzle's designator without the third character.
    std::string designators;
    for (int n = 1; n <= 10; ++n) designators += LABEL_TABLE(n).view().substr(0, 2);
    std::int64_t sides[10] = {};
    // Entries stand at their nozzle's position, so the arrays run to the
    // highest nozzle with a dome.
    std::int64_t count = 0;

    // The eight values of a dome or a dome cylinder from its section.
    const auto take = [&table](int n, int od_row, int calc_row, int min_row, int actual_row, int corr_row,
                               int ext_row, int length_row, int max_row) {
        table(od_row, n) = section_word(dcb::kOutsideDiameter);
        table(calc_row, n) = section_word(dcb::kRequiredThickness);
        table(min_row, n) = section_word(dcb::kTemaMinimum);
        table(actual_row, n) = section_word(dcb::kThickness);
        table(corr_row, n) = section_word(dcb::kCorrosion);
        table(ext_row, n) = section_word(dcb::kExtPressure);
        table(length_row, n) = section_word(dcb::kExtDesignLength);
        table(max_row, n) = section_word(dcb::kExtAllowable);
    };

    for (int n = 1; n <= 10; ++n) {
        if (!present_or_unknown(n + 70)) continue;
        count = n;
        if (!read_section(n + 70)) continue;
        sides[n - 1] = collect::nozzle_side(60 + n);
        take(n, kDomeOd, kDomeCalc, kDomeMin, kDomeActual, kDomeCorr, kDomeExtPres, kDomeExtLength, kDomeMaxExt);
        read_section(n + 150);
        take(n, kCylOd, kCylCalc, kCylMin, kCylActual, kCylCorr, kCylExtPres, kCylExtLength, kCylMaxExt);
        table(kCylPadOd, n) = ZOD(n + 160);
        table(kCylPadThk, n) = ZTKS(n + 160);
    }

    write_result_text_array("ArDomeDesignator", designators, 2, count);
    write_result_int_array("ArDomeShellTubes", sides, count);
    write_real_rows(table, count,
                    {{"ArDomeCylOD", kCylOd},
                     {"ArDomeCylCalThk", kCylCalc},
                     {"ArDomeCylMinThk", kCylMin},
                     {"ArDomeCylActThk", kCylActual},
                     {"ArDomeCylRPOD", kCylPadOd},
                     {"ArDomeCylRPThk", kCylPadThk},
                     {"ArDomeCylCorrAll", kCylCorr},
                     {"ArDomeCylExtPres", kCylExtPres},
                     {"ArDomeCylLenExtPres", kCylExtLength},
                     {"ArDomeCylMaxExtPres", kCylMaxExt},
                     {"ArDomeOD", kDomeOd},
                     {"ArDomeCalThk", kDomeCalc},
                     {"ArDomeMinThk", kDomeMin},
                     {"ArDomeActThk", kDomeActual},
                     {"ArDomeCorrAll", kDomeCorr},
                     {"ArDomeExtPres", kDomeExtPres},
                     {"ArDomeLenExtPres", kDomeExtLength},
                     {"ArDomeMaxExtPres", kDomeMaxExt}});
}

void B_RBRFL() {
    enum Row {
        kNumber, kOd,
        kBoltCircle, kBoltDiameter, kBoltCount, kGasketOd, kGasketWidth, kGasketThickness,  // from joint_entries
        kId, kCalculated, kRecess, kActual,
    };
    const RecordTable table(2, 140);
    for (int entry = 1; entry <= 2; ++entry) {
        // Flanges 24 and 25 with their gaskets 31, 32 and bolting 101, 102;
        // their calculation is that of body flanges 17 and 18.
        const int c = 23 + entry;
        if (!present_or_unknown(c)) continue;
        if (!read_section(c - 7)) continue;
        table(kNumber, entry) = ZTYP(c);
        table(kOd, entry) = ZOD(c);
        joint_entries(table, entry,
                      {kBoltCircle, kBoltDiameter, kBoltCount, kGasketOd, kGasketWidth, kGasketThickness}, c + 77,
                      c + 7);
        table(kId, entry) = ZDIMA(c);
        table(kCalculated, entry) =
            ZDIMJ(comp::kExtraFlangeB) > 0.0f ? ZDIMJ(comp::kExtraFlangeB) : section_word(frec::kCalculatedThickness);
        table(kRecess, entry) = ZDIMB(c);
        table(kActual, entry) = ZARR16(c) > 0.0f ? ZARR16(c) : ZTKS(c);
    }
    write_real_rows(table, 2,
                    {{"ArBRFlgNum", kNumber},
                     {"arBRFlgOD", kOd},
                     {"arBRFlgBoltCir", kBoltCircle},
                     {"arBRFlgBoltDia", kBoltDiameter},
                     {"ArBRFlgBoltNum", kBoltCount},
                     {"ArBRFlgGaskOD", kGasketOd},
                     {"ArBRFlgGaskWidth", kGasketWidth},
                     {"ArBRFlgGaskTks", kGasketThickness},
                     {"ArBRFlgID", kId},
                     {"arBRFlgCalcTks", kCalculated},
                     {"arBRFlgRec", kRecess},
                     {"ArBRFlgActTks", kActual}});
}
