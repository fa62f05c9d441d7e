# The game-screen painter's idle pass against the board copy it makes.
swirly_bench(game_screen_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/game_screen_bench.cpp
             LIBS swirlywoo resources host)
