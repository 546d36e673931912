// A run's folders on disk: install (with DAT/PDA/, DAT/LAN/ and XEQ/), work,
// host data and temporary folders under one test folder, set into RUN_FOLDERS.
#pragma once

#include <filesystem>
#include <string>

#include "common/run_reset.h"
#include "common/run_texts.h"
#include "test_support.h"

struct RunFolders {
    TempFolder root;
    std::string install, work, host, temp;

    RunFolders() {
        reset_run_state();
        install = make("install/");
        work = make("work/");
        host = make("host/");
        temp = make("temp/");
        make("install/DAT/PDA/");
        make("install/DAT/LAN/");
        make("install/XEQ/");
        RUN_FOLDERS.install.assign(install);
        RUN_FOLDERS.work.assign(work);
        RUN_FOLDERS.host_data.assign(host);
        RUN_FOLDERS.temp.assign(temp);
        RUN_JOB.job.assign("EXCHAN");
    }
    ~RunFolders() { reset_run_state(); }

    std::string make(const std::string& sub) {
        std::filesystem::create_directories(root.dir() + sub);
        return root.dir() + sub;
    }
    // Copies a file of the staged install folder (e.g. "DAT/PDA/N_STDLAB.PDA")
    // into this install folder.
    void stage(const std::string& relative) {
        std::filesystem::copy_file(std::string(QEL_STAGED_INSTALL) + relative, install + relative,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The three standard data tables run set-up reads.
    void stage_standard_tables() {
        for (const char* t : {"N_STDOPR", "N_STDLAB", "N_STDMTL"}) stage(std::string("DAT/PDA/") + t + ".PDA");
    }
    // Creates a file (its folder ending in "/") holding `text`; returns its path.
    std::string put(const std::string& folder, const std::string& name, const std::string& text = "x") {
        write_file(folder + name, text);
        return folder + name;
    }
};
