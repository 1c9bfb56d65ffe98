# The editor started without a display to reach: one line on stderr and
# exit status 1, never Qt's abort. With no display named at all, and with
# an X display named where no server answers (its name in the line).
# Run with -DEDITOR=<path of gimblet>.
function(expect_one_line case_name line_pattern)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${ARGN} ${EDITOR}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  string(REGEX MATCHALL "\n" line_ends "${err}")
  list(LENGTH line_ends lines)
  if(NOT result EQUAL 1 OR NOT lines EQUAL 1 OR NOT err MATCHES "${line_pattern}")
    message(FATAL_ERROR "${case_name}: exit ${result}, ${lines} stderr lines:\n${err}")
  endif()
endfunction()

expect_one_line("no display" "^Gimblet: ")
# Display numbers no test server takes.
expect_one_line("unreachable X display" "^Gimblet: cannot open the display :64999\\.\n$" DISPLAY=:64999)
expect_one_line("unreachable X display, xcb chosen" "^Gimblet: .*:64998" DISPLAY=:64998 QT_QPA_PLATFORM=xcb)
