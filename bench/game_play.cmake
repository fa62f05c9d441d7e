# A whole game played headless: game ticks per CPU second at layouts 1 and 3.
swirly_bench(game_play_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/game_play_bench.cpp
             LIBS swirlywoo resources host)
