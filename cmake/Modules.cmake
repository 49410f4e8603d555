# Compiled one at a time, a source spends most of its time on what every file of its folder shares
# (the instantiated templates, inline bodies and type records of the headers it includes). With
# QV_UNITY a folder's sources compile a few at a time as one unit; a unit holds files of one folder
# only, in name order, so a new file changes the units of its own folder alone. `size` files a unit
# keep each sanitized compile under 1.5 GB; the folders below, whose files each take 1 GB or more
# apart, hold fewer (folder:files).
set(QV_UNITY_FOLDER_SIZES framework/combat:2 framework/combat/tests:1 framework/blackboards/overriders/tests:1
                          framework/detection/tests:2 framework/variables/tests:2)
function(qv_unity target size)
  if(NOT QV_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    # A key catalogue, value-object table or node-form table instantiates templates no other file
    # shares: it gains nothing in a unit and would only make it heavier.
    if(source MATCHES "(Keys|Forms|VBOs)\\.cpp$")
      set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    get_filename_component(source_dir "${source}" DIRECTORY)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${source_dir}")
    string(MAKE_C_IDENTIFIER "${rel}" dir_id)
    if(NOT DEFINED index_${dir_id})
      set(index_${dir_id} 0)
    endif()
    set(unit_size ${size})
    if(";${QV_UNITY_FOLDER_SIZES};" MATCHES ";${rel}:([0-9]+);")
      set(unit_size ${CMAKE_MATCH_1})
    endif()
    math(EXPR unit "${index_${dir_id}} / ${unit_size}")
    math(EXPR index_${dir_id} "${index_${dir_id}} + 1")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${dir_id}_${unit}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ takes the sources a unit includes for headers and warns of their file-local types.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# A layer is one static library built from every source below its folder (tests excluded).
# Each subfolder holding a tests/ folder gets its own test executable, whose tests are
# registered under the prefix of its subsystem folder ("foundation." also for foundation/pools/tests),
# so that `ctest -R '^foundation\.'` runs the subsystem.
# Inside platform/ and companion/, every module's tests share the layer's prefix ("platform.",
# "companion."); PREFIX names it. EXCLUDE names a subfolder that is a library of its own.
function(qv_layer target dir deps)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "PREFIX;EXCLUDE" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/platform/testing/")
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${arg_EXCLUDE}/")
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    qv_unity(${target} 4)
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} ${scope} ${deps} nlohmann_json::nlohmann_json)

  if(NOT QV_TESTS)
    return()
  endif()
  # Sources in a tests folder that hold no tests (a shared fixture's bodies, not named *Test.cpp)
  # compile once for every test executable of the layer, as their headers may be included by any.
  file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  list(FILTER support_sources INCLUDE REGEX "/tests/[^/]+\\.cpp$")
  list(FILTER support_sources EXCLUDE REGEX "Test\\.cpp$")
  set(support "")
  if(support_sources)
    set(support ${target}_test_support)
    add_library(${support} STATIC ${support_sources})
    target_link_libraries(${support} PUBLIC ${target} qv_testing GTest::gtest GTest::gmock)
  endif()
  file(GLOB_RECURSE test_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*")
  list(FILTER test_dirs INCLUDE REGEX "/tests$")
  if(arg_EXCLUDE)
    list(FILTER test_dirs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${arg_EXCLUDE}/")
  endif()
  foreach(test_dir IN LISTS test_dirs)
    if(NOT IS_DIRECTORY "${test_dir}")
      continue()
    endif()
    file(GLOB test_sources CONFIGURE_DEPENDS "${test_dir}/*Test.cpp")
    if(NOT test_sources)
      continue()
    endif()
    get_filename_component(module_dir "${test_dir}" DIRECTORY)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${module_dir}")
    string(REPLACE "/" "_" exe "${rel}")
    # Tests are named after the layer's top folder (platform) or the subsystem folder below it,
    # so the subfolders of one subsystem share its prefix.
    if(arg_PREFIX)
      set(prefix "${arg_PREFIX}")
    else()
      string(REGEX REPLACE "^${dir}/([^/]+).*$" "\\1" prefix "${rel}")
    endif()
    add_executable(${exe}_tests ${test_sources})
    qv_unity(${exe}_tests 3)
    target_link_libraries(${exe}_tests PRIVATE ${support} ${target} qv_testing GTest::gtest GTest::gmock)
    qv_add_tests(${exe}_tests "${prefix}")
  endforeach()
endfunction()

# Each test executable is one CTest entry, "<prefix>.<executable>", that runs all its tests in one
# process (the test main resets the process state before every test): a sanitized process start
# and its leak check cost more than most tests, and one process a test tripled the run. COST starts
# a slow executable first when the run has no timings of its own yet.
function(qv_add_tests target prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "COST" "")
  add_test(NAME "${prefix}.${target}" COMMAND ${target})
  if(arg_COST)
    set_tests_properties("${prefix}.${target}" PROPERTIES COST ${arg_COST})
  endif()
endfunction()

# Test support (world fixture, log capture, a main that resets process state before each test).
function(qv_testing_library)
  if(NOT QV_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/platform/testing/*.cpp")
  add_library(qv_testing STATIC ${sources})
  target_link_libraries(qv_testing PUBLIC platform GTest::gtest GTest::gmock)
endfunction()
