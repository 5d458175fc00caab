# Precompiled headers. Most of a compilation is the toolkit's and the test
# framework's headers, so each configuration parses them once. A precompiled
# header serves only compilations with the flags it was made with, so there
# is one per group of targets whose flags agree: the engine's libraries, the
# window's libraries (the toolkit's flags), the engine's tests and the
# window's tests. Each group's header is made by a holder target of its own,
# which the group's targets reuse; the compiler's -Winvalid-pch (an error
# with KELVARO_WERROR) says when a target's flags leave the group's. With
# KELVARO_STANDALONE only the tests' groups have one, of GoogleTest's header
# alone.

# The standard library's C++ headers, not its C ones: those put names such as
# ::nan beside a file's own.
set(KELVARO_PCH_STD
  <algorithm> <fstream> <functional> <iostream> <limits> <locale> <memory> <sstream> <stdexcept>
  <string> <utility> <vector>)
# The toolkit headers that the window's sources include most.
set(KELVARO_PCH_WX
  <wx/app.h> <wx/button.h> <wx/checkbox.h> <wx/colour.h> <wx/dc.h> <wx/dcgraph.h>
  <wx/dcmemory.h> <wx/event.h> <wx/filedlg.h> <wx/frame.h> <wx/gauge.h> <wx/gdicmn.h>
  <wx/geometry.h> <wx/grid.h> <wx/image.h> <wx/modalhook.h> <wx/msgdlg.h> <wx/notebook.h>
  <wx/panel.h> <wx/scrolbar.h> <wx/sizer.h> <wx/spinctrl.h> <wx/splitter.h> <wx/stattext.h>
  <wx/statusbr.h> <wx/string.h> <wx/textctrl.h> <wx/timer.h> <wx/window.h>)
set(KELVARO_PCH_TEST <gtest/gtest.h> <filesystem>)

# True in out when one of the libraries, or one they link, is the toolkit.
function(_kelvaro_links_toolkit out)
  foreach(_lib ${ARGN})
    if(_lib STREQUAL "kelvaro_wx")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${_lib})
      get_target_property(_deps ${_lib} INTERFACE_LINK_LIBRARIES)
      if(_deps)
        _kelvaro_links_toolkit(_found ${_deps})
        if(_found)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# kelvaro_precompile(target lib|test libraries...): the target reuses the
# precompiled header of its group, lib or test, with the toolkit's headers
# when the libraries it links bring the toolkit.
function(kelvaro_precompile target kind)
  if(NOT KELVARO_PCH OR (KELVARO_STANDALONE AND NOT kind STREQUAL "test"))
    return()
  endif()
  _kelvaro_links_toolkit(_wx ${ARGN})
  set(_group ${kind})
  set(_headers ${KELVARO_PCH_STD})
  if(kind STREQUAL "test")
    list(APPEND _headers ${KELVARO_PCH_TEST})
  endif()
  if(_wx)
    set(_group ${_group}_wx)
    list(APPEND _headers ${KELVARO_PCH_WX})
  endif()
  if(KELVARO_STANDALONE)
    set(_headers <gtest/gtest.h>)
  endif()
  set(_holder kelvaro_pch_${_group})
  if(NOT TARGET ${_holder})
    set(_source ${CMAKE_BINARY_DIR}/kelvaro_pch.cpp)
    if(NOT EXISTS ${_source})
      file(WRITE ${_source} "// The holder of a precompiled header compiles nothing of its own.\n")
    endif()
    add_library(${_holder} OBJECT ${_source})
    if(kind STREQUAL "lib")
      target_compile_options(${_holder} PRIVATE ${KELVARO_LIBRARY_OPTIONS})
    endif()
    if(_wx)
      target_link_libraries(${_holder} PRIVATE kelvaro_wx)
    endif()
    if(kind STREQUAL "test")
      target_link_libraries(${_holder} PRIVATE GTest::gtest)
      target_compile_definitions(${_holder} PRIVATE ${KELVARO_TEST_DEFINITIONS})
    endif()
    target_precompile_headers(${_holder} PRIVATE ${_headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${_holder})
endfunction()
