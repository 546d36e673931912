// A run for the last checks of the calculation: the message and result lines
// of a results file, counted from the last fresh case, and cleared blocks of
// everything the checks read.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/material_replacement.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_results.h"
#include "common/tube_joint.h"
#include "services/message_recorder.h"
#include "materials/lookup_fixture.h"
#include "materials/material_records.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"

namespace final_test {

class FinalRun : public lookup_test::LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        fresh();
    }
    void TearDown() override {
        fresh();
        LookupRun::TearDown();
    }

    // Cleared blocks in a US customary (1) or SI (2) run; lines from now on count.
    void fresh(float units = 1.0f) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        COMPONENT_WORKAREA_BLOCK = {};
        uhx_reset_blocks();
        reset_tube_joint_data();
        SADDLE_DESIGN_CHECK = {};
        MATERIAL_RECORDS = {};
        MATERIAL_REPLACEMENT_BLOCK = {};
        clear_message_table();
        lookup_test::use_units(units);
        UNIT_SYSTEM_SLOT() = units;
        RUN_CONTROL(rc::kRound2) = units < 2.0f ? 0.125f : 3.0f;
        CURRENT_COMPONENT() = 0.0f;
        mark_ = message_lines().size();
    }
    std::string lines() { return message_lines().substr(mark_); }
    int lines_with(const std::string& what) {
        const std::string text = lines();
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    // Lines of message `number` for `component`, of any kind and values.
    int messages(std::int64_t number, int component) { return lines_with(head(number, component)); }
    // The same with the two values the line carries ("%f" each).
    int messages(std::int64_t number, int component, double value1, double value2) {
        char text[160];
        std::snprintf(text, sizeof text, "%s%f; 0;%f;", head(number, component).c_str(), value1, value2);
        return lines_with(text);
    }
    // The same for a load-case check: the value, the case, the allowable and
    // the condition (1 corroded, 2 uncorroded) the line carries.
    int case_messages(std::int64_t number, int component, double value, int load_case, double allowable,
                      int condition) {
        char text[160];
        std::snprintf(text, sizeof text, "%s%f;%2d;%f;%2d,0", head(number, component).c_str(), value, load_case,
                      allowable, condition);
        return lines_with(text);
    }
    int message_count() { return lines_with("Message,"); }

private:
    static std::string head(std::int64_t number, int component) {
        char text[40];
        std::snprintf(text, sizeof text, ";%4lld;%2d;", static_cast<long long>(number), component);
        return text;
    }
    std::size_t mark_ = 0;
};

}  // namespace final_test
