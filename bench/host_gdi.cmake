# The drawing library's copy loops against memcpy and pixman, measured in
# the same run.
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
swirly_bench(host_gdi_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/host_gdi_bench.cpp
             LIBS host_gdi PkgConfig::PIXMAN)
