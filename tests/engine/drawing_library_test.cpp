// A design run draws nothing, so it must not load the drawing library (cairo
// and the twenty libraries under it cost more to map than a run's own start).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/qel.h"
#include "test_support.h"

namespace {

bool drawing_library_loaded() { return read_file("/proc/self/maps").find("libcairo") != std::string::npos; }

TEST(DrawingLibrary, ADesignRunLeavesItUnloaded) {
    // This test binary links nothing that draws, so the library is absent
    // unless the run loads it.
    ASSERT_FALSE(drawing_library_loaded());
    TempFolder root;
    ScopedTmpdir temp;
    capture_host();
    const std::string input = root.dir() + "BEM_CS.ZTT";
    std::filesystem::copy_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT", input);
    const std::string results = root.dir() + "BEM_CS.ZTR";
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "BEM_CS", results.c_str());
    ASSERT_FALSE(read_file(root.dir() + "BEM_CS.ZTO").empty());
    EXPECT_FALSE(drawing_library_loaded());
}

}  // namespace
