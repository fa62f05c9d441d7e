# Start-up to the first presented frame against the fontconfig and window
# set-ups, and the SDL window's CPU share in play; both run the helpers
# below in fresh processes.
add_executable(swirly_probe ${CMAKE_CURRENT_SOURCE_DIR}/probe.cpp)
swirly_target(swirly_probe)
target_link_libraries(swirly_probe PRIVATE swirlywoo resources host PkgConfig::SDL2)
add_executable(swirly_font_floor ${CMAKE_CURRENT_SOURCE_DIR}/font_floor.cpp)
swirly_target(swirly_font_floor)
target_link_libraries(swirly_font_floor PRIVATE PkgConfig::FONTCONFIG)
add_executable(swirly_window_floor ${CMAKE_CURRENT_SOURCE_DIR}/window_floor.cpp)
swirly_target(swirly_window_floor)
target_link_libraries(swirly_window_floor PRIVATE PkgConfig::SDL2)
swirly_bench(startup_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/startup_bench.cpp)
swirly_bench(window_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/window_bench.cpp)
add_dependencies(startup_bench swirly_probe swirly_font_floor swirly_window_floor)
add_dependencies(window_bench swirly_probe)
