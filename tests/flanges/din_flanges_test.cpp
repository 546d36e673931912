// DIN (EN 1092-1) nozzle flanges on table files the test writes: the stage
// walk with the strength ratio against the reference materials (3003 up to
// PN 16, 3670 above), requests, limits, the row search within 5 % and the
// units. Row DN 100 of every stage: pipe 114.3 mm, flange OD 220, bolt circle
// 180, 8 bolts M16 (EN 1092-1 PN 10/16), thickness 20, hub length 52, hub
// 130, neck wall 3.6, raised face 158.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/component_master.h"
#include "common/io_units.h"
#include "services/file_units.h"
#include "flanges/din_flanges.h"
#include "materials/lookup_fixture.h"

namespace {

class DinFlanges : public lookup_test::LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        COMPONENT_MASTER = {};
        lookup_test::use_units(2);
        UNIT_SYSTEM_SLOT() = 2;
        DESIGN_CODE() = 1;
        CODE_FAMILY() = 3;  // the AD 2000 materials' allowable stresses as they stand
        for (std::int64_t word = 1; word <= kIoUnitWords; ++word) IO_UNITS(word) = 50 + word;
        // Reference and flange materials, flat allowable curves: 3003 and
        // 3670 100, 3001 half as strong, 3002 twice as strong, 3009 as 3003.
        auto material = [](int number, float value) {
            material_record::Record r = make_record(number, 2);
            r.set(4, 51);
            r.set(5, 1);
            set_curve(r, 146, -20, 100, 100, 500, {value, value, value, value, value});
            return r;
        };
        write_pair(run.root.dir(), "N_QELI", "N_QELP",
                   {material(3001, 50), material(3002, 200), material(3003, 100), material(3009, 100),
                    material(3670, 100)});
        MaterialFolder::use(run.root.dir());
        write_tables();
    }
    void TearDown() override {
        COMPONENT_MASTER = {};
        close_all_units();
        LookupRun::TearDown();
    }
    void write_tables() {
        std::vector<float> dm(184 * 23, 0.0f), so(36 * 18, 0.0f);
        for (int stage = 0; stage < 8; ++stage) {
            float* r = &dm[static_cast<std::size_t>((stage * 23 + 9) * 23)];  // the tenth row of the section
            const float row[23] = {100, 114.3f, 220, 20, 180, 52, 130, 3.6f, 0, 0, 158, 0, 8, 16};
            std::memcpy(r, row, sizeof row);
        }
        for (int stage = 0; stage < 2; ++stage) {
            float* r = &so[static_cast<std::size_t>((stage * 18 + 4) * 18)];
            const float row[18] = {100, 114.3f, 116, 210, 16, 0, 170, 4, 16};
            std::memcpy(r, row, sizeof row);
        }
        std::ofstream(install_folder() + "DAT/PDA/B_DINDM.PDA", std::ios::binary)
            .write(reinterpret_cast<const char*>(dm.data()), static_cast<std::streamsize>(dm.size() * 4));
        std::ofstream(install_folder() + "DAT/PDA/B_DINSO.PDA", std::ios::binary)
            .write(reinterpret_cast<const char*>(so.data()), static_cast<std::streamsize>(so.size() * 4));
    }
    std::string install_folder() const { return run.install; }

    struct Result {
        float od = -1, bc = -1, n = -1, bolt = -1, thk = -1, hub_len = -1, hub = -1, bore = -1, gasket = -1,
              width = -1, pn = -1;
        std::int64_t found = -1, handled = -1;
    };
    static Result dim(float p, float side = 0, float d = 114.3f, float material = 3009) {
        Result r;
        float t = 100;
        B_DINDIM(side, d, r.od, r.bc, r.n, r.bolt, r.thk, r.hub_len, r.hub, r.bore, r.gasket, r.width, r.found, p,
                 t, r.pn, material);
        return r;
    }
    static Result plate(float p, float side = 0, float d = 114.3f, float material = 3009) {
        Result r;
        float t = 100;
        B_DINPN(side, d, r.od, r.bc, r.n, r.bolt, r.thk, r.hub_len, r.hub, r.bore, r.gasket, r.width, r.found, p,
                t, r.pn, material, r.handled);
        return r;
    }
    // The row DN 100 PN 16 (EN 1092-1): flange OD 220 mm, bolt circle 180 mm,
    // 8 bolts M16.
    static void expect_dn100_pn16(const Result& r) {
        EXPECT_EQ(r.pn, 16.0f);
        EXPECT_EQ(r.found, 1);
        EXPECT_FLOAT_EQ(r.od, 220.0f);
        EXPECT_FLOAT_EQ(r.bc, 180.0f);
        EXPECT_EQ(r.n, 8.0f);
        EXPECT_FLOAT_EQ(r.bolt, 16.0f);
    }
};

// Stages by the equivalent pressure p / q, q = S / S0 at most 1.
TEST_F(DinFlanges, StageByPressure) {
    const struct {
        float p, material, pn;
    } cases[] = {
        {0.6f, 3009, 6},  {0.61f, 3009, 10}, {0.4f, 3002, 6},   // twice as strong: no lower stage
        {0.4f, 3001, 10},                                         // half as strong: pe 0.8
        {2.0f, 3009, 25}, {16.0f, 3009, 160},
    };
    for (const auto& c : cases) EXPECT_EQ(dim(c.p, 0, 114.3f, c.material).pn, c.pn) << c.p << " " << c.material;
    // US: 58 psi = 0.39991 N/mm2, half as strong: PN 10.
    lookup_test::use_units(1);
    UNIT_SYSTEM_SLOT() = 1;
    EXPECT_EQ(dim(58, 0, 4.5f, 3001).pn, 10.0f);
}

// Requests: 25 with pe 0.3 gives PN 25 silently; 16 with pe 2.0 gives PN 16
// with message 56; 10 with pe 0.3: the welding neck PN 10, the plate flange
// PN 6; a side class of 150 is no request.
TEST_F(DinFlanges, RequestedStages) {
    EXPECT_EQ(dim(0.3f, 25).pn, 25.0f);
    EXPECT_EQ(count("Message,Warning;  56;"), 0) << message_lines();
    EXPECT_EQ(dim(2.0f, 16).pn, 16.0f);
    EXPECT_EQ(count("Message,Warning;  56;"), 1) << message_lines();
    EXPECT_EQ(dim(0.3f, 10).pn, 10.0f);
    EXPECT_EQ(plate(0.3f, 10).pn, 6.0f);
    EXPECT_EQ(dim(0.3f, 150).pn, 6.0f);
}

// Limits: 16.0 N/mm2 passes, 16.01 draws message 681 and writes nothing;
// the plate flange's limit is 1 N/mm2 (682). Derated above 16 with no
// request: no stage, zeros, message 681.
TEST_F(DinFlanges, PressureLimits) {
    EXPECT_EQ(dim(16.0f).pn, 160.0f);
    const Result over = dim(16.01f);
    EXPECT_EQ(over.pn, -1.0f);
    EXPECT_EQ(over.od, -1.0f);
    EXPECT_EQ(over.found, -1);
    EXPECT_EQ(count("Message,Limit; 681;"), 1) << message_lines();
    const Result plate_over = plate(1.01f);
    EXPECT_EQ(plate_over.handled, 0);
    EXPECT_EQ(plate_over.pn, -1.0f);
    EXPECT_EQ(count("Message,Limit; 682;"), 1) << message_lines();
    const Result derated = dim(10.0f, 0, 114.3f, 3001);  // pe 20
    EXPECT_EQ(derated.pn, 0.0f);
    EXPECT_EQ(derated.found, 0);
    EXPECT_EQ(derated.od, 0.0f);
    EXPECT_EQ(count("Message,Limit; 681;"), 2) << message_lines();
}

// Rows: 110 mm lies within 5 % of 114.3 mm (108.585 to 120.015); a 4.5 in
// nozzle in a US run is 114.3 mm and comes back in inches; no row: zeros,
// message 680 with the diameter in mm.
TEST_F(DinFlanges, RowsAndUnits) {
    const Result r = dim(1.2f, 0, 110.0f);
    expect_dn100_pn16(r);
    EXPECT_FLOAT_EQ(r.bore, 114.3f - 7.2f);
    EXPECT_FLOAT_EQ(r.width, (158.0f - 107.1f) * 0.5f);
    const Result p = plate(0.5f, 0, 110.0f);
    EXPECT_EQ(p.handled, 1);
    EXPECT_FLOAT_EQ(p.od, 210.0f);
    EXPECT_EQ(p.hub, 0.0f);
    lookup_test::use_units(1);
    UNIT_SYSTEM_SLOT() = 1;
    const Result us = dim(174, 0, 4.5f);  // 174 psi = 1.2 N/mm2
    EXPECT_EQ(us.pn, 16.0f);
    EXPECT_NEAR(us.od, 220.0f / 25.4f, 1e-4f);
    lookup_test::use_units(2);
    UNIT_SYSTEM_SLOT() = 2;
    const Result none = dim(1.2f, 0, 300.0f);
    EXPECT_EQ(none.found, 0);
    EXPECT_EQ(none.pn, 0.0f);
    EXPECT_EQ(none.od, 0.0f);
    EXPECT_EQ(count("Message,Warning; 680; 0;300.0"), 1) << message_lines();
}

// The pressure in N/mm2 from the unit the side pressures carry: SI under
// design code 2 already N/mm2 (1.0), metric under design code 1 kgf/mm2
// (0.10197 x 9.80665 = 0.99998): both PN 10; under design code 3 bar (10
// bar) and kgf/cm2 (10.197 x 0.0980665).
TEST_F(DinFlanges, PressureUnits) {
    DESIGN_CODE() = 2;
    EXPECT_EQ(dim(1.0f).pn, 10.0f);
    DESIGN_CODE() = 3;
    EXPECT_EQ(dim(10.0f).pn, 10.0f);
    UNIT_SYSTEM_SLOT() = 3;
    EXPECT_EQ(dim(10.197f).pn, 10.0f);
    DESIGN_CODE() = 1;
    EXPECT_EQ(dim(0.10197f).pn, 10.0f);
}

// Without the table file no row is found: message 680.
TEST_F(DinFlanges, MissingFile) {
    std::remove((install_folder() + "DAT/PDA/B_DINDM.PDA").c_str());
    const Result r = dim(1.2f);
    EXPECT_EQ(r.found, 0);
    EXPECT_EQ(count("Message,Warning; 680;"), 1) << message_lines();
}

// The shipped welding-neck file: DN 100 PN 16 (EN 1092-1 Type 11): flange
// OD 220 mm, bolt circle 180 mm, 8 bolts M16.
TEST_F(DinFlanges, ShippedWeldingNeckFile) {
    std::filesystem::copy_file(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/B_DINDM.PDA",
                               install_folder() + "DAT/PDA/B_DINDM.PDA",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(std::filesystem::file_size(install_folder() + "DAT/PDA/B_DINDM.PDA"), 184u * 92u);
    const Result r = dim(1.2f, 0, 114.3f);
    expect_dn100_pn16(r);
}

}  // namespace
