// A run for the input-assignment tests: fresh run state and raw input items,
// a results-transfer file for the message lines, and helpers that give input
// items together with the slots their group assignment fills, so a case holds
// whether or not that group routine has filled them yet.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/results_file.h"
#include "master_slots.h"
#include "test_support.h"

namespace assign_test {

struct Message {
    std::string kind;
    int number;
    int component;
    double value1;
    double value2;
};

class AssignmentRun : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        results = folder.file("RUN.ZTR");
        open_results_file(results.c_str());
        units(1);
    }
    void TearDown() override {
        close_results_file();
        RAW_INPUT_BLOCK = {};
        reset_run_state();
    }

    // An empty results-transfer file: a case of a table counts its own
    // message lines.
    void fresh_results() {
        close_results_file();
        write_file(results, "");
        open_results_file(results.c_str());
    }

    // The input unit system, as the calculation driver sets it before input
    // processing.
    static void units(float system) {
        RAW_INPUT(1) = system;
        UNIT_SYSTEM_SLOT() = system;
        UNIT_SYSTEM() = system;
        RUN_UNITS() = system;
    }

    // One raw input item and its value.
    struct Item {
        std::int64_t number;
        float value;
    };
    static void set_items(const std::vector<Item>& items) {
        for (const Item& i : items) RAW_INPUT(i.number) = i.value;
    }

    // A bundle of tube length `length` with `count` baffles of `type` at
    // `spacing` (items 1139, 1228, 1227, 1231 and their slots).
    static void bundle(float length, float spacing, float count, float type = 1.0f) {
        RAW_INPUT(1139) = ZDIMB(comp::kTubes) = length;
        RAW_INPUT(1231) = ZDIME(comp::kBaffles) = spacing;
        RAW_INPUT(1228) = ZNO(comp::kBaffles) = count;
        RAW_INPUT(1227) = ZTYP(comp::kBaffles) = type;
    }

    // Nozzle n (1..10) at `location` with end flag `flag` (items 1870 + n and
    // 1840 + n and their slots).
    static void nozzle(int n, float location, float flag = 0.0f) {
        RAW_INPUT(1870 + n) = ZNO(60 + n) = location;
        RAW_INPUT(1840 + n) = ZDIMC(60 + n) = flag;
    }

    std::vector<Message> messages() {
        std::fflush(RESULTS_FILE);
        std::vector<Message> out;
        std::istringstream lines(read_file(results));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Message,", 0) != 0) continue;
            char kind[16] = {};
            Message m{};
            int int1 = 0;
            if (std::sscanf(line.c_str(), "Message,%15[^;];%d;%d;%lf;%d;%lf", kind, &m.number, &m.component,
                            &m.value1, &int1, &m.value2) == 6) {
                m.kind = kind;
                out.push_back(m);
            }
        }
        return out;
    }
    // How often message `number` reached the host (for `component`, unless -1).
    int count(int number, int component = -1) {
        int n = 0;
        for (const Message& m : messages())
            if (m.number == number && (component < 0 || m.component == component)) ++n;
        return n;
    }

    TempFolder folder;
    std::string results;
};

}  // namespace assign_test
