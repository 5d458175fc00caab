include(${CMAKE_CURRENT_LIST_DIR}/KelvaroPrecompiled.cmake)

# One library target per folder; its sources are the folder's .cpp files, so
# adding a concept means adding its header and source, nothing else. A
# configuration's options for the libraries alone are KELVARO_LIBRARY_OPTIONS.
function(kelvaro_library name)
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_compile_options(${name} PRIVATE ${KELVARO_LIBRARY_OPTIONS})
    kelvaro_precompile(${name} lib ${ARGN})
    # A library's files share their headers; compiled in batches, each batch
    # as one file, they are parsed and their templates made once per batch.
    # Sound here because no two files of a library give file-local names
    # alike; a test folder's files do (their helpers), so tests stay apart.
    if(KELVARO_UNITY AND NOT KELVARO_STANDALONE)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KELVARO_UNITY_BATCH})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# What every test program is compiled with.
set(KELVARO_TEST_DEFINITIONS KELVARO_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")

# One GoogleTest program per test folder. PROPERTIES, when given, go to
# every test of the program. Each program runs in an empty folder of its
# own and fails when a test leaves a file there. FULL_UNWIND, a test filter,
# names the tests whose leak check must see an allocation's whole stack: in
# the sanitizer build they record every allocation's stack with the full
# unwinder, which is several times slower than the frame-pointer one, so no
# other test does.
function(kelvaro_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 _kt "" "FULL_UNWIND" "PROPERTIES")
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_sources)
    # The start folder's check is compiled once and linked into every
    # program as an object, since nothing refers to it by name.
    if(NOT TARGET kelvaro_start_folder)
      add_library(kelvaro_start_folder OBJECT ${CMAKE_SOURCE_DIR}/tests/support/working_folder_check.cpp)
      target_link_libraries(kelvaro_start_folder PRIVATE GTest::gtest)
    endif()
    add_executable(${name} ${_sources})
    target_link_libraries(${name} PRIVATE ${_kt_UNPARSED_ARGUMENTS} kelvaro_start_folder GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE ${KELVARO_TEST_DEFINITIONS})
    kelvaro_precompile(${name} test ${_kt_UNPARSED_ARGUMENTS})
    set(_rest "*")
    if(_kt_FULL_UNWIND AND KELVARO_SANITIZE)
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${_kt_FULL_UNWIND}"
        TEST_LIST ${name}_FULL_UNWIND_TESTS
        PROPERTIES ${_kt_PROPERTIES} ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
      set(_rest "-${_kt_FULL_UNWIND}")
    endif()
    if(_kt_PROPERTIES)
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${_rest}" PROPERTIES ${_kt_PROPERTIES})
    else()
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${_rest}")
    endif()
  endif()
endfunction()
