// The vocabulary loader: records packed by the widths of their segments, a
// file that is missing or short, a caller's area smaller than the
// vocabulary; and the shipped vocabularies with the component names.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>

#include "common/component_master.h"
#include "common/vocabularies.h"
#include "services/file_units.h"
#include "engine/qel.h"
#include "services/vocabulary_loader.h"
#include "run_folders.h"

namespace {

// Record r of a test vocabulary: "R<r>" followed by a pattern that shows
// where a record was cut.
std::string record_text(int r) {
    std::string text = "R" + std::to_string(r) + ":";
    while (text.size() < 90) text += static_cast<char>('a' + text.size() % 26);
    return text;
}

class VocabularyLoader : public ::testing::Test {
protected:
    RunFolders f;
    void SetUp() override { capture_host(); }
    void vocabulary(const std::string& name, int records, std::string (*text)(int) = record_text) {
        std::string file;
        for (int r = 1; r <= records; ++r) file += text(r) + "\r\n";
        f.put(f.install + "DAT/LAN/", name + ".ENG", file);
    }
};

TEST_F(VocabularyLoader, RecordsArePackedByTheWidthsOfTheirSegments) {
    vocabulary("B_BVOC", 395);
    B_RDVOCB("B_BVOC  ", "LAN     ", VOCAB_BVOC.text);
    const std::string_view table = VOCAB_BVOC.text.view();
    // Record 71 is the first of the 40-character segment: character 5601.
    EXPECT_EQ(table.substr(5600, 40), record_text(71).substr(0, 40));
    // Record 186 is the first 24-character label: character 7981.
    EXPECT_EQ(table.substr(7980, 24), record_text(186).substr(0, 24));
    EXPECT_EQ(table.substr(13020 - 24), record_text(395).substr(0, 24));
    // Every record keeps its segment's width (80, 40, 24, 12, 4, 24).
    const int widths[] = {80, 40, 24, 12, 4, 24};
    const int firsts[] = {1, 71, 101, 131, 161, 186};
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(bvoc_text(firsts[s]), record_text(firsts[s]).substr(0, static_cast<std::size_t>(widths[s]))) << s;
    EXPECT_FALSE(unit_is_open(51));
}

TEST_F(VocabularyLoader, ShortRecordsArePaddedAndTheTableIsReplacedWhole) {
    vocabulary("B_BVOD", 755, [](int r) { return r == 2 ? std::string("Short") : record_text(r); });
    B_RDVOCB("B_BVOD", "LAN", VOCAB_BVOD.text);
    EXPECT_EQ(bvod_text(2), FixedText<80>("Short").view());
    EXPECT_EQ(bvod_text(136), record_text(136).substr(0, 40));

    // A caller changed the table; loading again gives the file's texts.
    VOCAB_BVOD.text.set(81, 'X');
    VOCAB_BVOD.text.set(33400, 'X');
    B_RDVOCB("B_BVOD", "LAN", VOCAB_BVOD.text);
    EXPECT_EQ(bvod_text(2), FixedText<80>("Short").view());
    EXPECT_EQ(bvod_text(755), record_text(755).substr(0, 12));
}

// A vocabulary loaded again from its unchanged file gives the same table;
// the file changed, even to the same size with its modification time set
// back, gives its new texts, and removed leaves the table blank.
TEST_F(VocabularyLoader, AVocabularyChangedBetweenLoadsGivesItsNewTexts) {
    vocabulary("B_BVOC", 395);
    const std::string path = f.install + "DAT/LAN/B_BVOC.ENG";
    const auto written = std::filesystem::last_write_time(path);
    B_RDVOCB("B_BVOC", "LAN", VOCAB_BVOC.text);
    const std::string first(VOCAB_BVOC.text.view());
    B_RDVOCB("B_BVOC", "LAN", VOCAB_BVOC.text);
    EXPECT_EQ(VOCAB_BVOC.text.view(), first);

    const auto upper = [](int r) {
        std::string text = record_text(r);
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    vocabulary("B_BVOC", 395, upper);
    std::filesystem::last_write_time(path, written);
    B_RDVOCB("B_BVOC", "LAN", VOCAB_BVOC.text);
    EXPECT_EQ(bvoc_text(71), upper(71).substr(0, 40));
    EXPECT_EQ(bvoc_text(395), upper(395).substr(0, 24));

    std::filesystem::remove(path);
    B_RDVOCB("B_BVOC", "LAN", VOCAB_BVOC.text);
    EXPECT_TRUE(VOCAB_BVOC.text.is_blank());
    EXPECT_FALSE(unit_is_open(51));
}

TEST_F(VocabularyLoader, AMissingOrShortFileLeavesBlankTextsAndTheRunGoesOn) {
    VOCAB_BVOS.text.assign(std::string(kBvosCharacters, 'x'));
    B_RDVOCB("B_BVOS", "LAN", VOCAB_BVOS.text);
    EXPECT_TRUE(VOCAB_BVOS.text.is_blank());
    EXPECT_EQ(host_texts(HOST_UNOPENABLE_FILE), std::vector<std::string>{f.install + "DAT/LAN/B_BVOS.ENG"});
    EXPECT_FALSE(unit_is_open(51));

    // A file of 170 records: the rest of the 635 stay blank.
    vocabulary("B_BVOS", 170);
    VOCAB_BVOS.text.assign(std::string(kBvosCharacters, 'x'));
    B_RDVOCB("B_BVOS", "LAN", VOCAB_BVOS.text);
    EXPECT_EQ(bvos_text(166), record_text(166).substr(0, 40));
    EXPECT_EQ(bvos_text(170), record_text(170).substr(0, 40));
    EXPECT_EQ(bvos_text(171), std::string(40, ' '));
    EXPECT_EQ(component_name(1), std::string(24, ' '));
}

TEST_F(VocabularyLoader, NothingIsWrittenBeyondTheCallersArea) {
    vocabulary("B_BVOC", 395);
    char area[120];
    std::memset(area, '#', sizeof area);
    B_RDVOCB("B_BVOC", "LAN", TextRef(area, 100));
    EXPECT_EQ(std::string(area, 80), record_text(1).substr(0, 80));
    EXPECT_EQ(std::string(area + 80, 20), record_text(2).substr(0, 20));
    EXPECT_EQ(std::string(area + 100, 20), std::string(20, '#'));

    // A name outside the fifteen vocabularies loads nothing.
    std::memset(area, '#', sizeof area);
    B_RDVOCB("B_BVOX", "LAN", TextRef(area, 100));
    EXPECT_EQ(std::string(area, 120), std::string(120, '#'));
    EXPECT_TRUE(host_texts(HOST_UNOPENABLE_FILE).empty());
}

TEST_F(VocabularyLoader, EveryLayoutHasItsRecordsAndSize) {
    struct Case {
        const char* name;
        std::int64_t records, characters;
    };
    const Case cases[] = {
        {"A_VOCAB", 700, 33000}, {"B_BVCOMP", 140, 11200}, {"B_BVOC", 395, 13020}, {"B_BVOD", 755, 33400},
        {"B_BVOS", 635, 24360},  {"B_BVOW", 1000, 80000},  {"C_VOCAB", 300, 18000}, {"H_HVOW", 1000, 80000},
        {"H_VOCAB", 265, 7800},  {"N_VOCAB", 225, 11600},  {"P_VOCAB", 350, 17600}, {"Q_VOCAB", 250, 11600},
        {"R_VOCAB", 330, 8800},  {"V_VOCAB", 200, 7600},   {"J_VOCAB", 360, 12000},
    };
    for (const Case& c : cases) {
        const VocabularyLayout* layout = find_vocabulary_layout(c.name);
        ASSERT_NE(layout, nullptr) << c.name;
        EXPECT_EQ(layout->records(), c.records) << c.name;
        EXPECT_EQ(layout->characters(), c.characters) << c.name;
    }
    // Compared over 8 characters, blank-padded.
    EXPECT_EQ(find_vocabulary_layout("B_BVOC  "), find_vocabulary_layout("B_BVOC"));
    EXPECT_EQ(find_vocabulary_layout("B_BVO"), nullptr);

    // A whole J_VOCAB into an area of its size: its last 80-character record.
    vocabulary("J_VOCAB", 360);
    std::string area(12000, '#');
    B_RDVOCB("J_VOCAB", "LAN", TextRef(area));
    EXPECT_EQ(area.substr(11200), [] {
        std::string tail;
        for (int r = 351; r <= 360; ++r) tail += record_text(r).substr(0, 80);
        return tail;
    }());
}

// The vocabularies the installation ships.
TEST_F(VocabularyLoader, TheShippedVocabulariesNameEveryComponent) {
    for (const char* v : {"B_BVOC", "B_BVOS", "B_BVOD"}) f.stage(std::string("DAT/LAN/") + v + ".ENG");
    B_RDVOCB("B_BVOC", "LAN", VOCAB_BVOC.text);
    B_RDVOCB("B_BVOS", "LAN", VOCAB_BVOS.text);
    B_RDVOCB("B_BVOD", "LAN", VOCAB_BVOD.text);
    EXPECT_TRUE(host_texts(HOST_UNOPENABLE_FILE).empty());

    EXPECT_EQ(component_name(1), FixedText<24>("Shell").view());
    EXPECT_EQ(component_name(11), FixedText<24>("Front tubesheet").view());
    EXPECT_EQ(component_name(38), FixedText<24>("Tubes").view());
    for (int c = 1; c <= 200; ++c) EXPECT_NE(trimmed_length(component_name(c)), 0) << c;
    // The same names in B_BVOC, component c at record 185 + c.
    for (int c = 1; c <= 210; ++c) EXPECT_EQ(bvoc_text(185 + c), component_name(c)) << c;
    // The parts of nozzle n end in one placeholder letter for its designator.
    for (int n = 1; n <= 10; ++n)
        for (int part : {60, 70, 80, 90, 130, 140, 150, 160, 170, 190}) {
            const std::string_view name = component_name(part + n);
            EXPECT_EQ(name[static_cast<std::size_t>(trimmed_length(name) - 1)], "ABCDEFGHIJ"[n - 1]) << part + n;
        }
    // Tubesheet texts: the general title and the layout names, the
    // triangular one beginning "Tria".
    EXPECT_EQ(bvos_text(178), FixedText<40>("Tubesheet").view());
    EXPECT_EQ(bvod_text(682).substr(0, 4), "Tria");
    EXPECT_EQ(bvod_text(683), FixedText<24>("Square").view());

    // Without a tube bundle the parts at the tubesheet positions are renamed.
    use_no_bundle_names(VOCAB_BVOS.text, kBvosLayout, kBvosFirstNameRecord);
    EXPECT_EQ(component_name(17), FixedText<24>("Front head flange").view());
    EXPECT_EQ(component_name(108), FixedText<24>("Rear head collar").view());
    EXPECT_EQ(component_name(19), FixedText<24>("Front cover flange").view());

    // Where the bolting 105 holds a packed ring (a P rear end) it is named so.
    EXPECT_EQ(component_name(105), FixedText<24>("Shell cover bolting").view());
    use_packed_ring_names(VOCAB_BVOS.text, kBvosLayout, kBvosFirstNameRecord);
    EXPECT_EQ(component_name(105), FixedText<24>("Packed ring bolting").view());
}

// The output driver loads the three vocabularies in every run.
TEST(VocabularyRun, TheOutputDriverLoadsTheVocabularies) {
    capture_host();
    ScopedTmpdir temp;
    TempFolder work;
    write_file(work.file("E101.ZTT"),
               "\"E101\"\n\"MolvaTech/Z-TOR\"\n\"[BeginApplication]\",\"VANTO\",\"\",\"\",0,1\n"
               "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n\"Input check\",\"\",\"\",\"1\",4982,1\n"
               "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n");
    QEL(0, QEL_STAGED_INSTALL, work.file("E101.ZTT").c_str(), "batch", "E101", work.file("E101.ZTR").c_str());
    EXPECT_EQ(component_name(38), FixedText<24>("Tubes").view());
    EXPECT_EQ(bvoc_text(186), FixedText<24>("Shell").view());
    EXPECT_EQ(bvod_text(683), FixedText<24>("Square").view());
}

}  // namespace
