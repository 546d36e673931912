// A run for the material look-up tests: its results-transfer file (for the
// message lines), standard material files written by the test, run words of
// a US customary ASME run, and the input-box answers a test gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/vocabularies.h"
#include "services/results_file.h"
#include "material_files_fixture.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "platform/promptel.h"
#include "run_folders.h"
#include "master_slots.h"
#include "test_support.h"

namespace lookup_test {

// One look-up; the answer words, text and the temperature as it came back.
struct Answer {
    MaterialWords words;
    FixedText<80> text;
    float temperature;
    float value() const { return words(1); }
};

inline Answer look(std::int64_t kind, float material, float temperature = 0.0f, float thickness = 0.0f,
                   float second = 0.0f) {
    B_MATPRP(kind, material, temperature, thickness, second);
    return {MATERIAL_RESULT.words, MATERIAL_RESULT.text, temperature};
}

// Sets the run's unit system with its length factor.
inline void use_units(float units) {
    UNIT_SYSTEM() = units;
    RUN_UNITS() = units;
    LENGTH_PER_INCH() = units < 2.0f ? 1.0f : 25.4f;
}

// A unit-system-1 record of a carbon-steel plate like the substitute SA-285 C
// (ASME II-D Table 1A: 15.7 ksi from -20 to 500 F; Section II-A minimum yield
// 30 ksi, tensile 55 ksi).
inline material_record::Record substitute_plate() {
    material_record::Record r = make_record(1107, 1);
    r.set(4, 51);
    r.set(5, 1);
    r.set(20, 30);
    r.set(21, 55);
    set_curve(r, 146, -20, 100, 100, 500, {15.7f, 15.7f, 15.7f, 15.7f, 15.7f});
    set_curve(r, 181, -20, 100, 100, 100, {30});
    set_curve(r, 281, -20, 100, 100, 100, {55});
    set_curve(r, 231, -325, 100, 100, 500, {29.4f, 28.8f, 28.3f, 27.7f, 27.3f});
    return r;
}

class LookupRun : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();  // the run's state was reset when its folders were made
        results = run.root.file("RUN.ZTR");
        open_results_file(results.c_str());
        use_units(1);
        CODE_FAMILY() = 1;
        PRICE_UNIT() = 1;
        NAME_SET_WORD() = 1;
        RUN_CONTROL(rc::kRound1) = 0.0625f;
    }
    void TearDown() override {
        close_results_file();
        set_material_file_reader({});
    }

    // The ASME file pair of the run, holding `records`.
    void asme_files(const std::vector<material_record::Record>& records) {
        write_pair(run.root.dir(), "N_ASMEI", "N_ASMEP", records);
        MaterialFolder::use(run.root.dir());
    }

    // The input boxes answer from these lines ("value: ...", "entry: ...").
    void box_answers(const std::string& lines) {
        const std::string path = run.root.file("answers.txt");
        write_file(path, lines);
        std::snprintf(platform_settings()->material_entries, sizeof platform_settings()->material_entries, "%s",
                      path.c_str());
        promptel_reset();
    }

    std::string message_lines() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    int count(const std::string& what) {
        const std::string text = message_lines();
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    // Lines the input boxes showed.
    int boxes_shown() {
        int n = 0;
        for (const std::string& line : host_texts(HOST_CONSOLE))
            if (line.rfind("Input box answer:", 0) == 0 || line == "Input box: no answer (cancelled).") ++n;
        return n;
    }

    RunFolders run;
    std::string results;
};

// Puts `text` into record `record` of the loaded "B_BVOC" table.
inline void set_bvoc(std::int64_t record, std::string_view text) {
    const std::string_view place = bvoc_text(record);
    if (place.empty()) return;
    const auto at = static_cast<std::size_t>(place.data() - VOCAB_BVOC.text.c);
    copy_padded(VOCAB_BVOC.text.c + at, place.size(), text);
}

}  // namespace lookup_test
