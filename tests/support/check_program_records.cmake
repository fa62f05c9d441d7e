# Fails when a program-wide record of the game's library (a writable global
# of its objects) is missing from the records fresh_program_main.cpp keeps,
# so that a new record cannot leak from one test case into the next.
#   cmake -DNM=nm -DLIBRARY=libswirlywoo.a -DMAIN=fresh_program_main.cpp -P this
# Left out on purpose: the picture bank (the program's end frees its handles
# and sets them to null), the effect sounds and their speaker (the program
# loads them again, the mixer is the host's), the constant language names.
cmake_minimum_required(VERSION 3.20)
set(left_out effectSounds effectSpeaker languageNames)

execute_process(COMMAND ${NM} --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot read ${LIBRARY}")
endif()
file(READ ${MAIN} main)
string(REGEX MATCH "InitialRecords\\(\\) {.*\n  }\n" kept "${main}")

string(REPLACE "\n" ";" lines "${symbols}")
set(object "")
set(missing "")
foreach(line IN LISTS lines)
  if(line MATCHES "^(.+):$")
    set(object "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^[0-9a-f]+ [BD] ([A-Za-z][A-Za-z0-9_]*)$")
    set(name "${CMAKE_MATCH_1}")
    if(NOT object MATCHES "bitmap_bank" AND NOT name IN_LIST left_out
       AND NOT kept MATCHES "[^A-Za-z0-9_]${name}[^A-Za-z0-9_]")
      list(APPEND missing "${name} (${object})")
    endif()
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR "program records that no test case gets back fresh:\n  ${shown}")
endif()
