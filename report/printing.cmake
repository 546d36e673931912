# Printing and print preview draw with cairo: the printer is a PDF surface,
# the preview window an image surface (PNG), a metafile an SVG surface. The
# faces "Arial" and "Courier New" are drawn with Liberation Sans and
# Liberation Mono, metric-compatible with them (Debian fonts-liberation).
#
# libqel.so exports QEL and QELTL only, so the qel host takes the print
# services from a static archive of the engine's objects: the linker pulls
# only what printing and preview reach. The test binaries link the same
# archive (CMakeLists.txt).
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# The engine and the host take cairo's headers only: its calls are loaded
# with the first drawing (report/cairo_calls.h), so a run that draws nothing
# does not map cairo and the libraries under it.
target_include_directories(qel_core SYSTEM PUBLIC ${CAIRO_INCLUDE_DIRS})
target_compile_options(qel_core PUBLIC ${CAIRO_CFLAGS_OTHER})
target_link_libraries(qel_lib PRIVATE ${CMAKE_DL_LIBS})

add_library(qel_engine_archive STATIC $<TARGET_OBJECTS:qel_core>)
target_include_directories(qel_engine_archive PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(qel_engine_archive PUBLIC qelplatform ${CMAKE_DL_LIBS})
target_include_directories(qel_engine_archive SYSTEM PUBLIC ${CAIRO_INCLUDE_DIRS})
target_compile_options(qel_engine_archive PUBLIC ${CAIRO_CFLAGS_OTHER})
target_link_libraries(qel PRIVATE qel_engine_archive)
