// The pressure-loaded areas of an opening's reinforcement pages: each is
// printed once per nozzle, and the second pass refers to the first pass's
// areas (or prints its own, where its b changed them) instead of repeating
// the block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_lines.h"

namespace {

// The nozzles' blocks of a report: the lines from one nozzle's "Nozzle pad"
// page header to the next component break, each with its pad's name.
struct NozzleBlock {
    std::string pad;
    std::vector<std::string> lines;
};

std::vector<NozzleBlock> nozzle_blocks(const std::vector<std::string>& lines) {
    std::vector<NozzleBlock> blocks;
    bool open = false;
    for (const std::string& line : lines) {
        if (line.find("Component Break") != std::string::npos) {
            open = false;
            continue;
        }
        if (line.rfind(" Nozzle pad ", 0) == 0) {
            if (!open || blocks.back().pad != line) blocks.push_back({line, {}});
            open = true;
        }
        if (open) blocks.back().lines.push_back(line);
    }
    // The parts list of the first pages names pads too: only blocks that are
    // reinforcement pages count.
    std::erase_if(blocks, [](const NozzleBlock& b) {
        for (const std::string& line : b.lines)
            if (line.rfind(" OPENING REINFORCEMENT", 0) == 0) return false;
        return true;
    });
    return blocks;
}

int count_starting(const NozzleBlock& block, const std::string& start) {
    int n = 0;
    for (const std::string& line : block.lines) n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

const std::string kAp1 = " Pressure-loaded area, nozzle .... Ap1";
const std::string kAp0 = " Pressure-loaded area, vessel .... Ap0";
const std::string kAp = " Pressure-loaded area ............ Ap ";

// Every example: no nozzle prints its Ap1 or Ap0 line on more than one page,
// and Ap stands at most twice: on the first pass (its weakening factor v)
// and on the final check (p (Ap/As + 1/2)), never on the second pass.
TEST(NozzleAreasOnce, EveryExamplePrintsEachAreaOnce) {
    for (const std::string& name : shipped_example_names()) {
        for (const NozzleBlock& block : nozzle_blocks(example_report_lines(name))) {
            EXPECT_LE(count_starting(block, kAp1), 1) << name << ":" << block.pad;
            EXPECT_LE(count_starting(block, kAp0), 1) << name << ":" << block.pad;
            EXPECT_LE(count_starting(block, kAp), 2) << name << ":" << block.pad;
        }
    }
}

// NEU_DIV2: S1 and S2 keep the first pass's areas (Ap1 5291 mm2, Ap0 53079
// mm2, Ap 58370 = 5291 + 53079 with no increase), so the second pass refers
// to them; T1 and T2 take a pad, whose pass has its own b and areas (Ap1
// 2086, Ap0 42500 mm2, Ap 44586 = 2086 + 42500), printed once in one line.
TEST(NozzleAreasOnce, NeuDiv2PrintsEachAreaOncePerNozzle) {
    const std::vector<NozzleBlock> blocks = nozzle_blocks(example_report_lines("NEU_DIV2"));
    ASSERT_EQ(blocks.size(), 4u);
    int referred = 0, own = 0;
    for (const NozzleBlock& block : blocks) {
        EXPECT_EQ(count_starting(block, kAp1), 1) << block.pad;
        EXPECT_EQ(count_starting(block, kAp0), 1) << block.pad;
        referred += count_starting(block,
                                   " Pressure-loaded areas Ap1, Ap0: as in the first pass; Ap: see the final check");
        own += count_starting(block, " Areas at this b: Ap1 2086 mm2, Ap0 42500 mm2 (Ap: see the final check)");
    }
    EXPECT_EQ(referred, 2);
    EXPECT_EQ(own, 2);
}

}  // namespace
