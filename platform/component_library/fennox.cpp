// Stand-in tube-layout component (see fennox.h). It keeps nothing itself: a
// library the bridge loads afresh for every request must not.
#include "platform/component_library/fennox.h"

namespace {

FennoxHostBlock* host_block(std::intptr_t context) { return reinterpret_cast<FennoxHostBlock*>(context); }

}  // namespace

FENNOX_API int GetExistingTubeLayout(std::intptr_t context, float* answer) {
    FennoxHostBlock* held = host_block(context);
    if (held != nullptr) ++held->requests;
    const float first = held != nullptr ? held->layout_first_value : 0.0f;
    if (answer != nullptr) answer[0] = first;
    return first != 0.0f ? 1 : 0;
}

// The bridge's tests also need a component that lacks this entry: the same
// source built with FENNOX_WITHOUT_CREATE (component_library.cmake).
#ifndef FENNOX_WITHOUT_CREATE
FENNOX_API int CreateTubeLayout(std::intptr_t context, float*, float*, float*, float*, float*, float*, float*,
                                std::int64_t*) {
    FennoxHostBlock* held = host_block(context);
    if (held != nullptr) ++held->requests;
    return 0;
}
#endif
