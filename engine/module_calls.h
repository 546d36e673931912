// The modules the two drivers have called in this run, by name, in the order
// of the calls.
//
// Nothing in a run reads the list: it is kept for the tests of the drivers'
// order and loops, which may also watch each call as it returns (to play the
// part of a module that would hand a value back). The run reset empties the
// list; the watcher stays until a test takes it away.
#pragma once

#include <span>
#include <string_view>
#include <utility>

// Notes that module `name` has just returned, and tells the watcher.
void note_module_call(std::string_view name);
// The calls noted since the run began.
std::span<const std::string_view> module_calls();

// Called with the name of each module as it returns; nullptr for none.
using ModuleCallWatcher = void (*)(std::string_view name);
void watch_module_calls(ModuleCallWatcher watcher);

// Runs one module of a driver and notes the call.
template <typename Routine, typename... Args>
void run_module(std::string_view name, Routine&& routine, Args&&... args) {
    routine(std::forward<Args>(args)...);
    note_module_call(name);
}
