// The usage block of README.md is the text `qel --help` prints, so the two
// cannot drift apart.
#include <gtest/gtest.h>

#include <string>

#include "host/host_run.h"
#include "test_support.h"

namespace {

// The fenced block of README.md that opens with "usage: qel", without its
// fences; empty when there is none.
std::string readme_usage_block(const std::string& readme) {
    const std::string fence = "```\n";
    const std::size_t start = readme.find(fence + "usage: qel");
    if (start == std::string::npos) return {};
    const std::size_t body = start + fence.size();
    const std::size_t end = readme.find("\n" + fence.substr(0, 3), body);
    if (end == std::string::npos) return {};
    return readme.substr(body, end + 1 - body);
}

TEST(ReadmeUsage, IsTheTextOfQelHelp) {
    const std::string readme = read_file(std::string(QEL_SOURCE_DIR) + "/README.md");
    const std::string block = readme_usage_block(readme);
    ASSERT_FALSE(block.empty()) << "README.md has no fenced block starting with \"usage: qel\"";

    const HostOutcome help = run_qel("--help");
    ASSERT_EQ(help.status, 0);
    EXPECT_EQ(block, help.output);
}

TEST(ReadmeUsage, BlockExtractionStopsAtTheClosingFence) {
    const std::string text = "intro\n```\nusage: qel A\n  --x  y\n```\nafter\n```\nother\n```\n";
    EXPECT_EQ(readme_usage_block(text), "usage: qel A\n  --x  y\n");
    EXPECT_EQ(readme_usage_block("no block\n"), "");
    EXPECT_EQ(readme_usage_block("```\nusage: qel unclosed\n"), "");
}

}  // namespace
