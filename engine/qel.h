// The library's two exported entry points: one complete design run per call.
//
//   window   host window handle (a 32-bit value, sign-extended)
//   install  install folder, ending in "/" or "\"
//   input    path of the input interface file, opened as given (any extension)
//   mode     run-mode text ("batch", "/BR", ... "contran")
//   job      job name, at most 15 characters; names the report files, which go to
//            the host's report folder (Ornith), else the input's folder
//   results  path of the results-transfer file, opened for appending
//   layout   (QELTL) points to the host's tube-layout context
#pragma once

#include <cstdint>

#define QEL_API extern "C" __attribute__((visibility("default")))

QEL_API void QEL(std::intptr_t window, const char* install, const char* input, const char* mode,
                 const char* job, const char* results);

QEL_API void QELTL(std::intptr_t window, const char* install, const char* input, const char* mode,
                   const char* job, const char* results, const std::intptr_t* layout);
