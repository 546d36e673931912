// The bridge to the external tube-layout component: nothing is loaded under
// QEL (no install folder kept), and a component library that is missing or
// no library gives -1 under QELTL; the caller's words stay as they were.
// With the shipped stand-in component: the entry's own answer, the library
// loaded and freed for every request, an entry it lacks, a path too long.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/run_reset.h"
#include "services/host_interface.h"
#include "engine/qel.h"
#include "services/tube_layout_bridge.h"
#include "platform/component_library/fennox.h"
#include "test_support.h"

namespace {

constexpr float kEps = 1e-20f;

struct Words {
    float answer = 2.5f;
    float r[7][20] = {};
    std::int64_t modes[20] = {};
};

std::int64_t create(Words& w) {
    return create_tube_layout(w.r[0], w.r[1], w.r[2], w.r[3], w.r[4], w.r[5], w.r[6], w.modes);
}

std::int64_t both(Words& w) {
    const std::int64_t existing = get_existing_tube_layout(&w.answer);
    const std::int64_t created = create(w);
    EXPECT_EQ(existing, created);
    return existing;
}

void keep_install(const std::string& folder, std::intptr_t context = 77) {
    HOST_INTERFACE.has_layout_install = true;
    HOST_INTERFACE.layout_context = context;
    std::snprintf(HOST_INTERFACE.layout_install, sizeof HOST_INTERFACE.layout_install, "%s", folder.c_str());
}

const std::string kStagedComponent = std::string(QEL_STAGED_INSTALL) + "XEQ/Fennox.so";
const std::string kWithoutCreate = std::string(QEL_TEST_COMPONENTS) + "without_create/Fennox.so";

// A fresh install folder whose XEQ/Fennox.so is a copy of `component` (a new
// file each time, so a library still loaded would not be the new one).
struct ComponentInstall {
    TempFolder root;
    std::string install = root.dir() + "install/";
    std::string library = install + "XEQ/Fennox.so";
    explicit ComponentInstall(const std::string& component) {
        std::filesystem::create_directories(install + "XEQ/");
        put(component);
    }
    void put(const std::string& component) const {
        std::filesystem::remove(library);
        std::filesystem::copy_file(component, library);
    }
    // Whether the process holds the library loaded now.
    bool loaded() const {
        void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle == nullptr) return false;
        dlclose(handle);
        return true;
    }
};

// A component install kept for the run with a host block of no layout as
// its context, so that the requests the library makes can be counted.
struct HostedComponent : ComponentInstall {
    FennoxHostBlock held{0.0f, 0};
    Words w;
    explicit HostedComponent(const std::string& component) : ComponentInstall(component) {
        keep_install(install, reinterpret_cast<std::intptr_t>(&held));
    }
};

TEST(TubeLayoutBridge, UnavailableComponentGivesMinusOne) {
    TempFolder root;
    const std::string install = root.dir() + "install/";
    std::filesystem::create_directories(install + "XEQ/");

    // QEL: no install folder kept.
    reset_run_state();
    Words w;
    EXPECT_EQ(both(w), -1);
    EXPECT_EQ(w.answer, 2.5f);

    // QELTL without the library, with and without the closing separator.
    keep_install(install);
    EXPECT_EQ(both(w), -1);
    keep_install(root.dir() + "install");
    EXPECT_EQ(both(w), -1);

    // A file of the library's name that is no library.
    write_file(install + "XEQ/Fennox.so", "not a library");
    keep_install(install);
    EXPECT_EQ(both(w), -1);
    EXPECT_EQ(w.answer, 2.5f);
    EXPECT_EQ(w.r[6][13], 0.0f);
    reset_run_state();
}

TEST(TubeLayoutBridge, StandInHandsBackTheHostsLayoutAndBuildsNone) {
    ComponentInstall c(kStagedComponent);
    FennoxHostBlock held{2.5f, 0};
    Words w;
    w.answer = 9.0f;
    for (float& word : w.r[6]) word = kEps;

    // The host holds a layout: its first value comes back, result 1.
    keep_install(c.install, reinterpret_cast<std::intptr_t>(&held));
    EXPECT_EQ(get_existing_tube_layout(&w.answer), 1);
    EXPECT_EQ(w.answer, 2.5f);
    // Create answers that it built none: result 0, the answers stay empty.
    EXPECT_EQ(create(w), 0);
    for (float word : w.r[6]) EXPECT_EQ(word, kEps);
    EXPECT_EQ(held.requests, 2);

    // A host that holds none, and no context at all: 0 in the first value.
    held.layout_first_value = 0.0f;
    w.answer = 9.0f;
    EXPECT_EQ(get_existing_tube_layout(&w.answer), 0);
    EXPECT_EQ(w.answer, 0.0f);
    keep_install(c.install, 0);
    w.answer = 9.0f;
    EXPECT_EQ(get_existing_tube_layout(&w.answer), 0);
    EXPECT_EQ(w.answer, 0.0f);
    EXPECT_EQ(held.requests, 3);
    reset_run_state();
}

TEST(TubeLayoutBridge, AComponentWithoutTheCreateEntryGivesMinusOneAndIsFreed) {
    HostedComponent c(kWithoutCreate);
    EXPECT_EQ(create(c.w), -1);
    EXPECT_FALSE(c.loaded());
    EXPECT_EQ(c.held.requests, 0);
    // Its other entry still answers.
    EXPECT_EQ(get_existing_tube_layout(&c.w.answer), 0);
    EXPECT_EQ(c.held.requests, 1);
    EXPECT_FALSE(c.loaded());
    reset_run_state();
}

TEST(TubeLayoutBridge, EveryRequestLoadsTheLibraryAfresh) {
    HostedComponent c(kStagedComponent);
    EXPECT_EQ(create(c.w), 0);
    EXPECT_FALSE(c.loaded());
    // The library replaced between two requests of one run: the second
    // request loads the new one (a library kept loaded would still create).
    c.put(kWithoutCreate);
    EXPECT_EQ(create(c.w), -1);
    c.put(kStagedComponent);
    EXPECT_EQ(create(c.w), 0);
    EXPECT_FALSE(c.loaded());
    EXPECT_EQ(c.held.requests, 2);
    reset_run_state();
}

TEST(TubeLayoutBridge, ALibraryPathOfMoreThan255CharactersIsRefused) {
    TempFolder root;
    const std::string tail = "/XEQ/Fennox.so";
    // An install folder whose library path has exactly 255 characters.
    const std::size_t name_length = 255 - root.dir().size() - tail.size();
    ASSERT_LT(name_length, 250u);
    FennoxHostBlock held{0.0f, 0};
    Words w;
    for (std::size_t length : {name_length, name_length + 1}) {
        const std::string install = root.dir() + std::string(length, 'i') + "/";
        std::filesystem::create_directories(install + "XEQ/");
        std::filesystem::copy_file(kStagedComponent, install + "XEQ/Fennox.so");
        keep_install(install, reinterpret_cast<std::intptr_t>(&held));
        EXPECT_EQ(create(w), length == name_length ? 0 : -1) << length;
    }
    EXPECT_EQ(held.requests, 1);
    reset_run_state();
}

// Whole runs of the shipped bundle example: QELTL reaches the host's context
// through the staged component; a QEL run afterwards does not.
TEST(TubeLayoutBridge, AQelRunAfterAQeltlRunDoesNotReachTheEarlierContext) {
    capture_host();
    TempFolder work;
    ScopedTmpdir temp;
    const std::string input = work.file("E101.ZTT");
    const std::string results = work.file("E101.ZTR");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT"));

    FennoxHostBlock held{0.0f, 0};
    const std::intptr_t context = reinterpret_cast<std::intptr_t>(&held);
    QELTL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "E101", results.c_str(), &context);
    // Every bundle set-up asks for the host's layout and, finding none, has
    // one created: two requests a pass.
    const std::int32_t after_qeltl = held.requests;
    EXPECT_GE(after_qeltl, 2);
    EXPECT_EQ(after_qeltl % 2, 0);

    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "E101", results.c_str());
    EXPECT_EQ(held.requests, after_qeltl);
    EXPECT_FALSE(HOST_INTERFACE.has_layout_install);

    // A layout handed in with the input (identifier 21000 = 1) while the
    // host holds one: the bundle set-up only asks for it, one request a pass.
    std::string given = read_file(input);
    const std::string scalars = "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n";
    ASSERT_NE(given.find(scalars), std::string::npos);
    given.insert(given.find(scalars) + scalars.size(), "\"Tube layout given\",\"\",\"\",\"1\",21000,1\n");
    const std::string given_input = work.file("GIVEN.ZTT");
    write_file(given_input, given);
    held = {2.5f, 0};
    QELTL(0, QEL_STAGED_INSTALL, given_input.c_str(), "batch", "GIVEN", work.file("GIVEN.ZTR").c_str(), &context);
    EXPECT_EQ(held.requests, after_qeltl / 2);
    held.requests = after_qeltl;

    // An install folder without the component: the run goes on to its end
    // and hands its results back.
    TempFolder bare;
    std::filesystem::create_directories(bare.dir() + "XEQ/");
    std::filesystem::create_directory_symlink(std::string(QEL_STAGED_INSTALL) + "DAT", bare.dir() + "DAT");
    const std::string bare_results = work.file("BARE.ZTR");
    host_lines().clear();
    QELTL(0, bare.dir().c_str(), input.c_str(), "batch", "E101", bare_results.c_str(), &context);
    EXPECT_EQ(held.requests, after_qeltl);
    EXPECT_EQ(host_texts(HOST_MESSAGE).back(), "VANTO -> QEL calculation is done.");
    EXPECT_EQ(host_texts(HOST_END_OF_CALCULATION).size(), 1u);
    const std::string one_run = read_file(bare_results);
    EXPECT_GT(one_run.size(), 1000u);
    // The stand-in builds no layout, so the engine's own stands: the QELTL
    // run with the component handed back what the two others did.
    EXPECT_EQ(read_file(results), one_run + one_run);
    reset_run_state();
}

}  // namespace
