#include "engine/module_calls.h"

#include <vector>

#include "common/run_reset.h"

namespace {

// Names are the drivers' literals, so views of them stay valid.
std::vector<std::string_view> calls;
ModuleCallWatcher watcher = nullptr;

const RunReset reset_module_calls{[] { calls.clear(); }};

}  // namespace

void note_module_call(std::string_view name) {
    calls.push_back(name);
    if (watcher != nullptr) watcher(name);
}

std::span<const std::string_view> module_calls() { return calls; }

void watch_module_calls(ModuleCallWatcher w) { watcher = w; }
