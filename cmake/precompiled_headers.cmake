# With CATALOGUE_PRECOMPILED_HEADERS the headers that nearly every file includes are parsed
# once per build instead of once per file: the standard library for the code, with the
# template window's header for the windows, with GoogleTest for the test programs. Each set is
# compiled by the first target that takes it and reused by the others, which are built with
# the same flags. Without it (the dev preset) every file is compiled on its own includes
# alone, which tells a missing include.
option(CATALOGUE_PRECOMPILED_HEADERS "Parse the headers that nearly every file includes once" OFF)

set(CATALOGUE_STANDARD_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstdlib> <exception> <filesystem>
  <fstream> <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view>
  <utility> <vector>)
set(CATALOGUE_WINDOW_HEADERS ${CATALOGUE_STANDARD_HEADERS} <mainwindow/principale.h>)
set(CATALOGUE_TEST_HEADERS <gtest/gtest.h> ${CATALOGUE_STANDARD_HEADERS})

# catalogue_precompiled_headers(<target> <set> <headers...>): the target takes the set named,
# made of those headers by its first taker.
function(catalogue_precompiled_headers target set)
  if(NOT CATALOGUE_PRECOMPILED_HEADERS)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY CATALOGUE_PCH_${set})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY CATALOGUE_PCH_${set} ${target})
  endif()
endfunction()

# The code's own targets take the standard set, but those that use Qt themselves (built as
# position-independent code, which a shared set cannot serve) and the fuzzers (built with
# flags of their own); the test programs take theirs where they are made (tests/CMakeLists.txt).
function(catalogue_precompiled_headers_for_folder folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(headers ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$" OR headers OR reused
       OR "${libraries}" MATCHES "Qt6::" OR "${options}" MATCHES "-fsanitize=fuzzer")
      continue()
    endif()
    catalogue_precompiled_headers(${target} standard ${CATALOGUE_STANDARD_HEADERS})
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    catalogue_precompiled_headers_for_folder(${subfolder})
  endforeach()
endfunction()
