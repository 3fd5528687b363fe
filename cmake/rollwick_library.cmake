# SPDX-License-Identifier: MIT
# rollwick_add_library(NAME [INTERFACE] [AS PATH] [SOURCES ...] [PUBLIC ...] [PRIVATE ...])
#
# The library NAME made of the current folder: static, or INTERFACE for headers alone, linking
# PUBLIC and PRIVATE. Its sources include one another as "folder/file.h", from an include root
# of its own that holds the current folder and nothing else (as PATH where given, the folder's
# path from the project's root otherwise), so a library sees only its own
# folder and those of the libraries it links: an include of a folder it does not link, a higher
# one among them, fails to build.
#
# Every static library is built as position-independent code, since the convergence window's
# module holds copies of them, and without semantic interposition: nothing interposes on their
# functions, so the compiler may still inline and call them directly, as in the program, whose
# burst would otherwise slow down by several percent.
function(rollwick_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INTERFACE" "AS" "SOURCES;PUBLIC;PRIVATE")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_AS)
    set(folder ${arg_AS})
  endif()
  set(root ${PROJECT_BINARY_DIR}/include_roots/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  if(arg_INTERFACE)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
    return()
  endif()
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
endfunction()
