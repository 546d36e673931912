// The shipped examples through run set-up and the calculation driver with the
// staged default-material file and ASME material set, as a host with the ASME
// material library (edition year 2019) runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_texts.h"
#include "common/setup_status.h"
#include "engine/calculation_driver.h"
#include "engine/run_setup.h"
#include "exchange/results_file.h"
#include "materials/material_records.h"
#include "platform/host_link.h"
#include "run_folders.h"

namespace {

class ExampleMaterials : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        RAW_INPUT_BLOCK = {};
    }
    void TearDown() override {
        close_results_file();
        RAW_INPUT_BLOCK = {};
        platform_reset();
    }

    void run(RunFolders& f, const std::string& name, std::int64_t edition_year = 2019) {
        f.stage_standard_tables();
        for (const char* t : {"N_MTLDEF", "N_ASMEI", "N_ASMEP"}) f.stage(std::string("DAT/PDA/") + t + ".PDA");
        std::filesystem::copy_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT",
                                   f.work + name + ".ZTT");
        platform_settings()->asme_edition_year = edition_year;
        std::snprintf(platform_settings()->install_folder, 256, "%s", f.install.c_str());
        results = f.work + name + ".ZTR";
        open_results_file(results.c_str());
        RUN_NAMES.run_kind.assign("2");
        RUN_NAMES.base_name.assign(name);
        KMAIN();
        ASSERT_EQ(SETUP_FAILED(), 0) << name;
        B_bmain1();
    }
    std::string results;
};

TEST_F(ExampleMaterials, Dump) {
    for (const char* name : {"BEM_CS", "AES_CS", "BEU_CS", "AKT_CS", "NOBUNDLE"}) {
        RunFolders f;
        RAW_INPUT_BLOCK = {};
        run(f, name);
        std::ostringstream out;
        out << name << ":";
        for (int c = 1; c <= 200; ++c)
            if (ZMAT(c) > 0.0f) out << " " << c << "=" << ZMAT(c);
        std::printf("%s\n T %g %g TS %g\n", out.str().c_str(), ZNO(124), ZNO(125), ZTYP(129));
        close_results_file();
        std::printf("%s\n", read_file(results).c_str());
    }
}

}  // namespace
