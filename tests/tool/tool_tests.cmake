# The batch tool is tested as a program: its tests run the built executable.
# Included by tests/CMakeLists.txt in both builds: the Windows build makes the
# same program, run under Wine against gimblet-tool.exe as one ctest
# (label windows; scripts/test.d/windows.sh sets Wine up first).
if(NOT TARGET gimblet-tool)
  return()
endif()
if(WIN32)
  set(GIMBLET_RUN_PROGRAM ${CMAKE_CURRENT_LIST_DIR}/run_program_win.cpp)
else()
  set(GIMBLET_RUN_PROGRAM ${CMAKE_CURRENT_LIST_DIR}/run_program_posix.cpp)
endif()
add_executable(gimblet_tool_tests ${CMAKE_CURRENT_LIST_DIR}/tool_test.cpp ${GIMBLET_RUN_PROGRAM}
  ${CMAKE_CURRENT_LIST_DIR}/progress_bar_test.cpp ${PROJECT_SOURCE_DIR}/src/tool/progress_bar.cpp)
target_include_directories(gimblet_tool_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gimblet_tool_tests PRIVATE gimblet_base GTest::gtest_main)
target_compile_definitions(gimblet_tool_tests PRIVATE GIMBLET_TOOL="$<TARGET_FILE:gimblet-tool>")
add_dependencies(gimblet_tool_tests gimblet-tool)
if(WIN32)
  if(CMAKE_CROSSCOMPILING)
    set_target_properties(gimblet_tool_tests PROPERTIES CROSSCOMPILING_EMULATOR wine)
  endif()
  add_test(NAME gimblet_tool_tests COMMAND gimblet_tool_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(gimblet_tool_tests PROPERTIES LABELS windows TIMEOUT 600)
else()
  gtest_discover_tests(gimblet_tool_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS tool)
endif()
