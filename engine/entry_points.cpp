// The exported entry points QEL and QELTL.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/fixed_array.h"
#include "common/run_reset.h"
#include "services/file_units.h"
#include "services/host_interface.h"
#include "engine/main_program.h"
#include "engine/qel.h"
#include "services/results_file.h"
#include "report/output_markers.h"
#include "platform/corvane.h"
#include "platform/ornith.h"

namespace {

void run_design(std::intptr_t window, const char* install, const char* input, const char* mode,
                const char* job, const char* results) {
    set_window_handle(window);
    write_report_in_blocks(true);
    open_results_file(results);
    WriteMessage("VANTO -> Starting the QEL calculation...");
    setup_paths(install, input, "2", mode, job);
    B_MAIN();
    // The records the direct units still hold go to their files: what the
    // run leaves is on disk when the host gets control back.
    write_held_records();
    close_report_output();
    write_report_in_blocks(false);
    if (index_fault_count() > 0) {
        // A table index went out of range somewhere in the run; the access was
        // contained and recorded as an Error (message 2170), and the host
        // hears which table and which routine, place by place.
        char line[81];
        for (int place = 1; place <= index_fault_places(); ++place) {
            const IndexFaultPlace p = index_fault_place(place);
            std::snprintf(line, sizeof line, "VANTO - Internal index fault (%lld): %s", static_cast<long long>(p.count),
                          p.table);
            ornith_console_line(line);
            std::snprintf(line, sizeof line, "VANTO -   %s, in %s", p.index, p.routine);
            ornith_console_line(line);
            std::snprintf(line, sizeof line, "VANTO -   at %s", p.file);
            ornith_console_line(line);
        }
    }
    WriteMessage("VANTO -> QEL calculation is done.");
    close_results_file();
    compact_results_file();
}

// A run whose texts would name the wrong files does not start: the host hears
// why, and no file, not even the results-transfer file, is touched.
bool refuse_run(const char* install, const char* input, const char* job) {
    const std::string why = refused_run_texts(install, input, job);
    if (why.empty()) return false;
    ornith_console_line(why.c_str());
    ornith_console_line("VANTO - The run does not start.");
    return true;
}

}  // namespace

QEL_API void QEL(std::intptr_t window, const char* install, const char* input, const char* mode,
                 const char* job, const char* results) {
    if (refuse_run(install, input, job)) return;
    // Every call starts from the load-time state (the words the host relies
    // on across calls excepted).
    reset_run_state();
    run_design(window, install, input, mode, job, results);
}

QEL_API void QELTL(std::intptr_t window, const char* install, const char* input, const char* mode,
                   const char* job, const char* results, const std::intptr_t* layout) {
    if (refuse_run(install, input, job)) return;
    reset_run_state();
    HOST_INTERFACE.layout_context = layout != nullptr ? *layout : 0;
    // The bridge keeps its own copy: the host's text need not outlive the call.
    std::snprintf(HOST_INTERFACE.layout_install, sizeof HOST_INTERFACE.layout_install, "%s",
                  install != nullptr ? install : "");
    HOST_INTERFACE.has_layout_install = true;
    run_design(window, install, input, mode, job, results);
}
