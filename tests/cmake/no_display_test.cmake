# The editor started without any display to reach: one line on stderr and
# exit status 1, never Qt's abort. Run with -DEDITOR=<path of gimblet>.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${EDITOR}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
string(REGEX MATCHALL "\n" line_ends "${err}")
list(LENGTH line_ends lines)
if(NOT result EQUAL 1 OR NOT lines EQUAL 1 OR NOT err MATCHES "^Gimblet: ")
  message(FATAL_ERROR "exit ${result}, ${lines} stderr lines:\n${err}")
endif()
