# The batch tool is tested as a program: its tests run the built executable.
# Included by tests/CMakeLists.txt in both builds: the Windows build makes the
# same program, run under Wine against gimblet-tool.exe.
if(NOT TARGET gimblet-tool)
  return()
endif()
add_executable(gimblet_tool_tests ${CMAKE_CURRENT_LIST_DIR}/tool_test.cpp ${CMAKE_CURRENT_LIST_DIR}/render_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_program_${GIMBLET_TEST_SYSTEM}.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/system_facilities_${GIMBLET_TEST_SYSTEM}.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/scratch_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_bar_test.cpp ${PROJECT_SOURCE_DIR}/src/tool/progress_bar.cpp)
target_include_directories(gimblet_tool_tests PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(gimblet_tool_tests PRIVATE gimblet_base GTest::gtest_main)
# The pictures are read back with stb_image.
target_include_directories(gimblet_tool_tests SYSTEM PRIVATE ${GIMBLET_STB_DIR})
target_compile_definitions(gimblet_tool_tests PRIVATE GIMBLET_TOOL="$<TARGET_FILE:gimblet-tool>")
add_dependencies(gimblet_tool_tests gimblet-tool)
gimblet_add_tests(gimblet_tool_tests tool)
