# lexo_add_test(NAME name SOURCES a.cpp ... LIBS lib ... [LABELS l ...] [ENV K=V ...])
#
# One QtTest executable per unit. Every test runs headless under the offscreen
# platform, in a fixed locale and time zone, from its own scratch folder and
# with a home folder of its own (where the settings of QStandardPaths' test
# mode live), so that no test depends on the machine it runs on or on another
# test's files, nor on the same test run at the same time from another build.
# Every test is labelled with its folder under tests/ (text, store, ... cli),
# and lexo_tests_<folder> builds the tests of one folder: the sanitizer job
# picks the layers it runs that way.
function(lexo_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_include_directories(${T_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  set(workdir "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.work")
  file(MAKE_DIRECTORY "${workdir}" "${workdir}/home")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} WORKING_DIRECTORY "${workdir}")
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(labels ${folder} ${T_LABELS})
  list(REMOVE_DUPLICATES labels)
  # The sanitizer build passes over the C library's own leaks (see the file).
  set(sanitizer_env "")
  if(LEXO_SANITIZE)
    set(sanitizer_env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan-suppressions.txt;")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=UTC;QT_LOGGING_RULES=qt.qpa.*=false;HOME=${workdir}/home;${sanitizer_env}${T_ENV}"
    LABELS "${labels}"
    TIMEOUT 300)
  if(NOT TARGET lexo_tests_${folder})
    add_custom_target(lexo_tests_${folder})
  endif()
  add_dependencies(lexo_tests_${folder} ${T_NAME})
endfunction()
