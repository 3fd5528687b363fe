# SPDX-License-Identifier: MIT
# Runs draw_dice into an empty folder and compares each picture with the committed one.
# Variables: DRAW_DICE, OUTPUT (the folder to draw into), COMMITTED, NAMES (the pictures,
# separated by commas).
string(REPLACE "," ";" NAMES "${NAMES}")
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND "${DRAW_DICE}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "draw_dice failed: ${status}")
endif()

file(GLOB drawn RELATIVE "${OUTPUT}" "${OUTPUT}/*")
list(SORT drawn)
set(expected ${NAMES})
list(SORT expected)
if(NOT drawn STREQUAL expected)
  message(FATAL_ERROR "draw_dice wrote [${drawn}], expected [${expected}]")
endif()

set(differing)
foreach(name IN LISTS NAMES)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE different)
  if(different)
    list(APPEND differing ${name})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "Drawn again, these pictures differ from the committed ones: ${differing}\n"
                      "If the drawing changed on purpose, run the redraw_dice target and commit.")
endif()
