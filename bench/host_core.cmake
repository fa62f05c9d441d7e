# The SDL window device's CPU share under a 2 ms timer with a paint per tick.
swirly_bench(host_core_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/host_core_cpu_bench.cpp
             LIBS host_core)
