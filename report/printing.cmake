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
target_link_libraries(qel_core PUBLIC PkgConfig::CAIRO)
target_link_libraries(qel_lib PRIVATE PkgConfig::CAIRO)

add_library(qel_engine_archive STATIC $<TARGET_OBJECTS:qel_core>)
target_include_directories(qel_engine_archive PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(qel_engine_archive PUBLIC qelplatform PkgConfig::CAIRO)
target_link_libraries(qel PRIVATE qel_engine_archive)
