#define QEL_CAIRO_CALLS_DEFINITION
#include "report/cairo_calls.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

CairoCalls load_cairo() {
    void* library = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load libcairo.so.2, which drawing needs: %s\n", dlerror());
        std::abort();
    }
    CairoCalls calls{};
    bool complete = true;
#define QEL_CAIRO_RESOLVE(name)                                                          \
    calls.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));             \
    if (calls.name == nullptr) {                                                         \
        std::fprintf(stderr, "libcairo.so.2 has no %s, which drawing needs\n", #name);  \
        complete = false;                                                                \
    }
    QEL_CAIRO_CALLS(QEL_CAIRO_RESOLVE)
#undef QEL_CAIRO_RESOLVE
    if (!complete) std::abort();
    return calls;
}

}  // namespace

const CairoCalls& cairo_calls() {
    static const CairoCalls calls = load_cairo();
    return calls;
}
