// The production code's folders depend on each other in one direction only.
//
// The test reads every `#include "..."` line of the production sources,
// derives the graph between top-level folders (with the run's services,
// services/, apart from the drivers above them in engine/), and fails
// on an include that reaches a higher floor and on any cycle, naming the
// includes that close it. The floors, top down, are the ones CONVENTIONS.md
// lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Floor of each folder, numbered top down as CONVENTIONS.md numbers them: a
// folder may include its own floor and those below (larger numbers).
const std::map<std::string, int>& floors() {
    static const std::map<std::string, int> f{
        {"host", 1},           {"tools", 1},
        {"engine", 2},  // the drivers: entry points, main program, set-up, calculation and output drivers
        {"report_sections", 3},
        {"pressure_parts", 4}, {"flanges", 4},  {"nozzles", 4},          {"bundle", 4},
        {"tubesheets", 4},     {"supports", 4}, {"expansion_joints", 4}, {"checks", 4},
        {"report", 5},         {"input", 5},    {"materials", 5},        {"exchange", 5},
        {"services", 6},
        {"common", 7},
        {"platform", 8},
    };
    return f;
}

// Folders that hold no production code.
const std::set<std::string>& not_production() {
    static const std::set<std::string> s{"tests", "install", "examples", "docs", ".git", ".ci"};
    return s;
}

std::string unit_of(const std::string& relative) {
    const auto slash = relative.find('/');
    if (slash == std::string::npos) return "";
    return relative.substr(0, slash);
}

struct Include {
    std::string from, to;  // units
    std::string where;     // "file:line -> header"
};

// Calls `visit(relative, number, header)` for each quoted include of every
// production source under `root` that lies in a unit.
template <class Visit>
void for_each_include(const fs::path& root, Visit visit) {
    static const std::regex include_line(R"re(^\s*#\s*include\s+"([^"]+)")re");
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        if (it->is_directory()) {
            const std::string top = relative.substr(0, relative.find('/'));
            if (not_production().count(top) || top.rfind("build", 0) == 0) it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        if (unit_of(relative).empty()) continue;
        std::ifstream in(it->path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (std::regex_search(line, m, include_line)) visit(relative, number, std::string(m[1]));
        }
    }
}

std::string include_place(const std::string& relative, int number, const std::string& header) {
    return relative + ":" + std::to_string(number) + " -> " + header;
}

// Every include between two units in the production sources under `root`.
std::vector<Include> production_includes(const fs::path& root) {
    std::vector<Include> out;
    for_each_include(root, [&](const std::string& relative, int number, const std::string& header) {
        const std::string from = unit_of(relative), to = unit_of(header);
        if (to.empty() || to == from) return;
        out.push_back({from, to, include_place(relative, number, header)});
    });
    return out;
}

// Every include between two files of the production sources under `root`,
// a file being a header and its source together (its path without the
// extension): the graph in which a call loop shows through the headers.
std::vector<Include> file_includes(const fs::path& root) {
    const auto stem = [](const std::string& path) { return path.substr(0, path.rfind('.')); };
    std::vector<Include> out;
    for_each_include(root, [&](const std::string& relative, int number, const std::string& header) {
        if (unit_of(header).empty() || stem(header) == stem(relative)) return;
        out.push_back({stem(relative), stem(header), include_place(relative, number, header)});
    });
    return out;
}

// The strongly connected groups of more than one unit (Tarjan).
std::vector<std::set<std::string>> cycles(const std::map<std::string, std::set<std::string>>& graph) {
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> on_stack;
    std::vector<std::set<std::string>> found;
    int counter = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        on_stack.insert(v);
        if (const auto edges = graph.find(v); edges != graph.end()) {
            for (const auto& w : edges->second) {
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (on_stack.count(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        if (low[v] == index[v]) {
            std::set<std::string> group;
            std::string w;
            do {
                w = stack.back();
                stack.pop_back();
                on_stack.erase(w);
                group.insert(w);
            } while (w != v);
            if (group.size() > 1) found.push_back(group);
        }
    };
    for (const auto& [v, edges] : graph)
        if (!index.count(v)) visit(v);
    return found;
}

std::map<std::string, std::set<std::string>> graph_of(const std::vector<Include>& includes) {
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& i : includes) graph[i.from].insert(i.to);
    return graph;
}

int floor_of(const std::string& unit) {
    const auto f = floors().find(unit);
    return f == floors().end() ? 0 : f->second;
}

// The includes that close a cycle group, as lines for a failure message:
// those that reach a higher floor, else (a cycle within one floor) those
// between folders of the same floor.
std::string includes_within(const std::vector<Include>& includes, const std::set<std::string>& group) {
    std::ostringstream upward, level;
    for (const auto& i : includes) {
        if (!group.count(i.from) || !group.count(i.to)) continue;
        if (floor_of(i.to) < floor_of(i.from)) upward << "  " << i.where << "\n";
        if (floor_of(i.to) == floor_of(i.from)) level << "  " << i.where << "\n";
    }
    return upward.str().empty() ? level.str() : upward.str();
}

TEST(Layering, EveryFolderHasAFloor) {
    for (const auto& entry : fs::directory_iterator(QEL_SOURCE_DIR)) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        if (not_production().count(name) || name.rfind("build", 0) == 0 || name[0] == '.') continue;
        bool has_code = false;
        for (const auto& f : fs::recursive_directory_iterator(entry.path()))
            if (f.path().extension() == ".h" || f.path().extension() == ".cpp") has_code = true;
        if (has_code) {
            EXPECT_TRUE(floors().count(name)) << name << "/ holds code but has no floor: add it to the floors";
        }
    }
}

TEST(Layering, NoIncludeReachesAHigherFloor) {
    for (const auto& i : production_includes(QEL_SOURCE_DIR)) {
        const auto from = floors().find(i.from);
        const auto to = floors().find(i.to);
        if (from == floors().end() || to == floors().end()) continue;  // EveryFolderHasAFloor names it
        EXPECT_GE(to->second, from->second) << i.where << " (" << i.from << " includes the higher floor " << i.to
                                            << ")";
    }
}

TEST(Layering, FoldersFormNoCycle) {
    const auto includes = production_includes(QEL_SOURCE_DIR);
    for (const auto& group : cycles(graph_of(includes))) {
        std::string names;
        for (const auto& u : group) names += u + " ";
        ADD_FAILURE() << "these folders include each other: " << names << "\n" << includes_within(includes, group);
    }
}

TEST(Layering, FilesFormNoLoop) {
    const auto includes = file_includes(QEL_SOURCE_DIR);
    for (const auto& group : cycles(graph_of(includes))) {
        std::string names;
        for (const auto& u : group) names += u + " ";
        std::ostringstream closing;
        for (const auto& i : includes)
            if (group.count(i.from) && group.count(i.to)) closing << "  " << i.where << "\n";
        ADD_FAILURE() << "these files include each other (a call loop: move what both call into a file of "
                      << "its own): " << names << "\n" << closing.str();
    }
}

// A scratch source tree in the temporary folder, gone again after the test.
struct ScratchTree {
    fs::path root;
    explicit ScratchTree(const std::string& name)
        : root(fs::temp_directory_path() / (name + std::to_string(::getpid()))) {
        fs::remove_all(root);
    }
    ~ScratchTree() { fs::remove_all(root); }
    void write(const std::string& path, const std::string& text) const {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
};

// The check itself: a tree of three folders where the lowest includes the
// highest is one cycle, and the failure names the include that closes it.
TEST(Layering, ACycleIsFoundAndNamed) {
    ScratchTree tree("qel-layering-");
    tree.write("report_sections/page.cpp", "#include \"services/trace.h\"\n");
    tree.write("services/trace.h", "#include \"common/block.h\"\n");
    tree.write("common/block.h", "// a block\n#include \"report_sections/page.h\"\n");
    tree.write("engine/driver.cpp", "#include \"report_sections/page.h\"\n");
    const auto includes = production_includes(tree.root);
    const auto found = cycles(graph_of(includes));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (std::set<std::string>{"report_sections", "services", "common"}));
    EXPECT_NE(includes_within(includes, found[0]).find("common/block.h:2 -> report_sections/page.h"),
              std::string::npos);
}

// An entry file that also holds a helper its pages call back: the entry's
// source includes the pages' header, the pages' source the entry's header.
TEST(Layering, AFileLoopIsFound) {
    ScratchTree tree("qel-file-loop-");
    tree.write("report_sections/x/entry.cpp", "#include \"report_sections/x/entry.h\"\n#include \"report_sections/x/pages.h\"\n");
    tree.write("report_sections/x/pages.cpp", "#include \"report_sections/x/pages.h\"\n#include \"report_sections/x/entry.h\"\n");
    tree.write("report_sections/x/other.cpp", "#include \"report_sections/x/pages.h\"\n");
    const auto found = cycles(graph_of(file_includes(tree.root)));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (std::set<std::string>{"report_sections/x/entry", "report_sections/x/pages"}));
}

}  // namespace
