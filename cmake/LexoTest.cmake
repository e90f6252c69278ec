# lexo_add_test(NAME name SOURCES a.cpp ... LIBS lib ... [LABELS l ...] [ENV K=V ...])
#
# One QtTest executable per unit. Every test runs headless under the offscreen
# platform, in a fixed locale and time zone, from its own scratch folder, so
# that no test depends on the machine it runs on or on another test's files.
function(lexo_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_include_directories(${T_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  set(workdir "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.work")
  file(MAKE_DIRECTORY "${workdir}")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} WORKING_DIRECTORY "${workdir}")
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=UTC;QT_LOGGING_RULES=qt.qpa.*=false;${T_ENV}"
    LABELS "${T_LABELS}"
    TIMEOUT 300)
endfunction()
