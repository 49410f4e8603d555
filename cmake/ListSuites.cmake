# Run after a test executable links: writes one CTest entry per test suite it lists.
# Called with EXE (the executable), PREFIX (the entries' prefix), DIR (their working folder), COST
# (how slow its suites are, to order a run without timings) and OUT.
execute_process(COMMAND "${EXE}" --gtest_list_tests WORKING_DIRECTORY "${DIR}" OUTPUT_VARIABLE listed
                ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXE} could not list its tests (${result}):\n${errors}")
endif()
string(REPLACE ";" "," listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")
set(entries "")
foreach(line IN LISTS lines)
  # A suite's line is its name and a dot (a parameterised one adds a comment); its tests' lines are
  # indented.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( +#.*)?$")
    set(name "${PREFIX}.${CMAKE_MATCH_1}")
    string(APPEND entries "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${CMAKE_MATCH_1}.*]==])\n")
    string(APPEND entries "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${DIR}]==] COST ${COST})\n")
  endif()
endforeach()
if(entries STREQUAL "")
  message(FATAL_ERROR "${EXE} lists no test suite")
endif()
file(WRITE "${OUT}" "${entries}")
