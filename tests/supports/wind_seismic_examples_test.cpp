// The shipped examples through the calculation: every exchanger on saddles
// gets its wind and seismic loads, sends its design load per support and
// stores the wind and seismic section for the report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/wind_seismic_section.h"
#include "example_run.h"

namespace {

class WindSeismicExamples : public DesignRunTest {};

TEST_F(WindSeismicExamples, EveryExampleSendsItsDesignLoadAndStoresItsSection) {
    for (const char* name : {"BEM_CS", "BEU_CS", "AES_CS", "AKT_CS", "NOBUNDLE"}) {
        SCOPED_TRACE(name);
        RunFolders f;
        stage_design_tables(f);
        write_file(f.work + name + ".ZTT", example_text(name));
        const std::string results = "\n" + read_file(run_design(f, name));
        const std::size_t at = results.find("\nWindSeismicLoad,");
        ASSERT_NE(at, std::string::npos);
        const float sent = std::strtof(results.c_str() + at + 17, nullptr);
        EXPECT_GT(sent, 0.0f);
        // The saddle analysis reads the same load per support.
        EXPECT_FLOAT_EQ(sent, ZDIMF(slot::kWindSeismic));
        EXPECT_GT(ZARR17(slot::kTubesheetShellSide), 0.0f);
        EXPECT_GT(ZDIMJ(slot::kWindSeismic), 0.0f);
        EXPECT_GT(DSKIO_INDEX.first_record(wsr::kSection), 0);
        EXPECT_EQ(DSKIO_INDEX.record_count(wsr::kSection), wsr::kRecords);
    }
}

}  // namespace
