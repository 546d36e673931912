// A run's report folders for the page tests: an install folder of its own
// (the staged English forms and check file copied in, so a test may add or
// take away files) and a work folder, set up through the folder set-up with
// the job name EXCHAN.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/run_reset.h"
#include "report/output_markers.h"
#include "services/host_interface.h"
#include "test_support.h"

struct ReportRun {
    TempFolder root;
    std::string install;
    std::string work;

    explicit ReportRun(const std::string& job = "EXCHAN") {
        capture_host();
        reset_run_state();
        namespace fs = std::filesystem;
        install = root.dir() + "install/";
        work = root.dir() + "work/";
        fs::create_directories(install + "DAT/LAN");
        fs::create_directories(install + "DAT/PDA");
        fs::create_directories(work);
        const std::string staged = QEL_STAGED_INSTALL;
        for (const char* name : {"T_PG.ENG", "T_PGINDX.ENG", "T_PG.RENG"})
            fs::copy_file(staged + "DAT/LAN/" + name, install + "DAT/LAN/" + name);
        fs::copy_file(staged + "DAT/PDA/G_ENGLIS.PDA", install + "DAT/PDA/G_ENGLIS.PDA");
        setup_paths(install.c_str(), (work + "EXCHAN.ZTT").c_str(), "2", "batch", job.c_str());
    }
    ~ReportRun() {
        reset_run_state();
        platform_reset();
    }

    std::string zto_path() const { return work + std::string(get_job_name()) + ".ZTO"; }
    // A report of its own from here on: the file held open is let go (a run
    // holds its report to its end) and removed.
    void new_report() const {
        close_report_output();
        std::filesystem::remove(zto_path());
    }
    std::string zto() const { return read_file(zto_path()); }

    // The lines of the formatted output file; every line must end in CR LF.
    std::vector<std::string> zto_lines() const {
        const std::string text = zto();
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << "a line without CR LF at the end of the file: " << text.substr(start);
                break;
            }
            const std::string line = text.substr(start, end - start);
            EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare LF inside a line: " << line;
            lines.push_back(line);
            start = end + 2;
        }
        return lines;
    }
};

// 80 characters: `text` blank-padded.
inline std::string pad80(const std::string& text) { return text + std::string(80 - text.size(), ' '); }
