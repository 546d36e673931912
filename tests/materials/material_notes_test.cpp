// Material notes: the T-note temperature limit (in the run's degrees), the
// doubled value below it, the tubesheet mark above it, and the G-note flags,
// read from the notes text of the ASME material library.
#include <gtest/gtest.h>

#include <cstring>

#include "common/component_master.h"
#include "lookup_fixture.h"
#include "materials/material_notes.h"

namespace mr = material_record;
using namespace lookup_test;

namespace {

// A unit-system-1 record with note table `table`, room-temperature yield 30
// ksi and tensile 50 ksi (ratio 0.6), and `notes` as its notes text.
mr::Record noted(int material, int table, const char* notes, float yield = 30) {
    mr::Record r = make_record(material, 1);
    r.set(4, 51);
    r.set(5, 1);
    r.set(20, yield);
    r.set(21, 50);
    r.set(29, static_cast<float>(table));
    std::memcpy(r.text + 204, notes, std::strlen(notes));  // the notes begin at character 205
    return r;
}

struct Notes {
    FixedText<3> note{"---"};
    float limit = -1;
    float doubled = -1;
    float flag = -1;
};

class MaterialNotes : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        write_pair(run.install + "DAT/PDA/", "N_ASMEI", "N_ASMEP",
                   {noted(1150, 1, "G24 T4"), noted(1151, 2, "G14 G9"), noted(1152, 3, "G5"),
                    noted(1153, 1, "G24 T4", 40), noted(1154, 1, "NONE")});
        std::snprintf(platform_settings()->install_folder, 256, "%s", run.install.c_str());
        platform_settings()->asme_edition_year = 2010;
        CODE_EDITION_YEAR() = 2010;
        DESIGN_CODE() = 1;
    }
    Notes notes(float material, float value, float temperature) {
        Notes n;
        B_MATNOT(material, n.note, n.limit, value, temperature, n.doubled, n.flag);
        return n;
    }
};

TEST_F(MaterialNotes, TNoteLimitAndDoubledValueInUsAndSiRuns) {
    CURRENT_COMPONENT() = 1;
    Notes n = notes(1150, 0.5f, 800);
    EXPECT_EQ(n.note, FixedText<3>("T4"));
    EXPECT_EQ(n.limit, 900.0f);  // note table 1, note 4: 900 F
    EXPECT_EQ(n.doubled, 1.0f);
    EXPECT_EQ(n.flag, 1.0f);     // G24
    EXPECT_EQ(G5_NOTE_FLAG, 0);
    EXPECT_FLOAT_EQ(NOTE_RATIO_BLOCK.ratio, 0.6f);
    EXPECT_EQ(MATERIAL_RESULT.text, FixedText<80>());

    use_units(2);
    n = notes(1150, 0.5f, 400);
    EXPECT_NEAR(n.limit, 482.22f, 0.005f);  // (900 - 32) / 1.8 C
    EXPECT_EQ(n.doubled, 1.0f);
    EXPECT_FLOAT_EQ(NOTE_RATIO_BLOCK.yield_room, 30 * 6.8947568f);
    EXPECT_FLOAT_EQ(NOTE_RATIO_BLOCK.ratio, 0.6f);
    EXPECT_EQ(notes(1150, 0.5f, 490).doubled, 0.0f);  // above 482.22 C
}

TEST_F(MaterialNotes, ATubesheetAboveItsLimitIsMarked) {
    for (int component : {11, 12, 1}) {
        CURRENT_COMPONENT() = static_cast<float>(component);
        EXPECT_EQ(notes(1150, 0.5f, 950).doubled, 0.0f);
    }
    EXPECT_EQ(ZDIMW(comp::kFrontInnerTubesheet), 1.0f);
    EXPECT_EQ(ZDIMW(comp::kRearInnerTubesheet), 1.0f);
    EXPECT_EQ(ZDIMW(comp::kRearHeadCylinder), 0.0f);
    // A yield/tensile ratio above 0.7 doubles nothing (40/50 = 0.8).
    CURRENT_COMPONENT() = 1;
    EXPECT_EQ(notes(1153, 0.5f, 800).doubled, 0.0f);
}

TEST_F(MaterialNotes, GNoteFlagsByNoteTable) {
    EXPECT_EQ(notes(1151, 0, 500).flag, 2.0f);  // table 2: G9 wins over G14
    EXPECT_EQ(G5_NOTE_FLAG, 0);
    const Notes n = notes(1152, 0, 500);        // table 3: any G; G5 searched
    EXPECT_EQ(n.flag, 1.0f);
    EXPECT_EQ(G5_NOTE_FLAG, 1);
    EXPECT_EQ(n.note, FixedText<3>("---"));     // no T-note: the caller's text stays
    EXPECT_EQ(n.limit, 0.0f);
    EXPECT_EQ(notes(1154, 0, 500).flag, 0.0f);
}

TEST_F(MaterialNotes, OtherDesignCodesReadNoNotes) {
    DESIGN_CODE() = 2;
    G5_NOTE_FLAG = 1;
    const Notes n = notes(1150, 0.5f, 800);
    EXPECT_EQ(n.limit, 0.0f);
    EXPECT_EQ(n.doubled, 0.0f);
    EXPECT_EQ(n.flag, 0.0f);
    EXPECT_EQ(G5_NOTE_FLAG, 0);
    EXPECT_FLOAT_EQ(NOTE_RATIO_BLOCK.ratio, 0.6f);
    EXPECT_EQ(MATERIAL_RESULT.text, FixedText<80>());
}

TEST_F(MaterialNotes, MaterialsWithoutNotesTouchNothing) {
    for (float material : {0.0f, 2500.0f, 9100.0f, 12500.0f}) {
        G5_NOTE_FLAG = 7;
        const Notes n = notes(material, 0.5f, 800);
        EXPECT_EQ(n.limit, -1.0f);
        EXPECT_EQ(n.doubled, -1.0f);
        EXPECT_EQ(n.flag, -1.0f);
        EXPECT_EQ(G5_NOTE_FLAG, 7);
    }
}

// Without the ASME library there are no notes: a text left by an earlier
// look-up ("Type 304" has a "T") is not read as notes.
TEST_F(MaterialNotes, WithoutTheAsmeLibraryAnEarlierTextIsNotReadAsNotes) {
    CODE_EDITION_YEAR() = 0;
    MATERIAL_RESULT.text.assign("SA-240 T4 Type 304 G24");
    G5_NOTE_FLAG = 1;  // an earlier material's G5 note
    const Notes n = notes(1150, 0.5f, 800);
    EXPECT_EQ(n.note, FixedText<3>("---"));
    EXPECT_EQ(n.limit, 0.0f);
    EXPECT_EQ(n.flag, 0.0f);
    EXPECT_EQ(G5_NOTE_FLAG, 0);
    EXPECT_EQ(MATERIAL_RESULT.text, FixedText<80>());
}

}  // namespace
