// Lines read through the fixed buffer give what std::getline gives, at the
// buffer's edges too: lines that end just before, on and after a refill, a
// line longer than the whole buffer, an empty line, a last line with and
// without its line end, and "\r" kept.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "services/file_lines.h"
#include "test_support.h"

namespace {

constexpr std::size_t kBuffer = 16384;  // FileLines' buffer

std::vector<std::string> getline_lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

TEST(FileLines, GiveTheLinesGetlineGivesAndTheBlocksTheWholeText) {
    const std::string edge(kBuffer - 1, 'e');  // with its '\n', a whole buffer
    const std::string cases[] = {
        "",
        "one line without its end",
        "a\nb\r\n\nlast\n",
        edge + "\nafter\n",
        "x" + edge + "\nafter",                                    // the line end is the next read's first byte
        std::string(kBuffer * 2 + 7, 'l') + "\nshort\n" + std::string(kBuffer + 1, 'm'),  // longer than the buffer
        std::string(3000, 's') + "\n" + std::string(kBuffer - 3002, 't') + "\n\n" + std::string(500, 'u') + "\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.size());
        TempFolder work;
        write_file(work.file("F.TXT"), text);
        std::vector<std::string> lines;
        FileLines by_line(work.file("F.TXT"));
        ASSERT_TRUE(by_line.opened());
        for (std::string_view line; by_line.next(line);) lines.emplace_back(line);
        EXPECT_EQ(lines, getline_lines(work.file("F.TXT")));
        // The blocks hold every byte in order; a block ends at a line end,
        // except a line longer than the buffer (given without its '\n') and
        // the file's end.
        std::string joined;
        FileLines by_block(work.file("F.TXT"));
        for (std::string_view block; by_block.next_block(block);) {
            joined += block;
            if (block.back() != '\n' && joined.size() < text.size()) {
                EXPECT_GE(block.size(), kBuffer);
                EXPECT_EQ(text[joined.size()], '\n');
                joined += '\n';
            }
        }
        EXPECT_EQ(joined, text);
    }
    FileLines missing("/nonexistent/F.TXT");
    std::string_view line;
    EXPECT_FALSE(missing.opened());
    EXPECT_FALSE(missing.next(line));
    EXPECT_FALSE(missing.next_block(line));
}

}  // namespace
