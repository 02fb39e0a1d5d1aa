# Adds up the JUnit reports that CTest writes (the test presets' outputJUnitFile) and prints one
# line, "N passed, N failed, N skipped", for the test runs that scripts/run-tests made.
#
#   cmake -DREPORTS="build/default/junit.xml;build/asan/junit.xml" -P tests/count_results.cmake
#
# A report that is missing or holds no test suite is an error: a run that reported nothing has
# not passed.
cmake_minimum_required(VERSION 3.25)

set(passed 0)
set(failed 0)
set(skipped 0)
foreach(report IN LISTS REPORTS)
  if(NOT EXISTS "${report}")
    message(FATAL_ERROR "no test report at ${report}")
  endif()
  file(READ "${report}" xml)
  # CTest writes one <testsuite> element whose attributes carry the totals.
  if(NOT xml MATCHES "<testsuite[^>]*>")
    message(FATAL_ERROR "${report} holds no test suite")
  endif()
  set(suite "${CMAKE_MATCH_0}")
  foreach(attribute tests failures disabled skipped)
    if(NOT suite MATCHES "[ \t\n]${attribute}=\"([0-9]+)\"")
      message(FATAL_ERROR "${report}: the test suite has no ${attribute} count")
    endif()
    set(${attribute}_here ${CMAKE_MATCH_1})
  endforeach()
  math(EXPR not_run "${disabled_here} + ${skipped_here}")
  math(EXPR passed "${passed} + ${tests_here} - ${failures_here} - ${not_run}")
  math(EXPR failed "${failed} + ${failures_here}")
  math(EXPR skipped "${skipped} + ${not_run}")
endforeach()
message("${passed} passed, ${failed} failed, ${skipped} skipped")
