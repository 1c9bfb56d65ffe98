# The floor check on small planted trees: one include per case in an
# otherwise empty src/, judged by cmake/check_floors.cmake, which must report
# exactly the includes that reach up or across. Run by ctest:
#   cmake -DCHECK=<check_floors.cmake> -DWORK=<scratch folder> -P check_floors_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CHECK})

# expectation | file | its one include line | the exceptions file's line ("" = none)
set(cases
  "fail|src/base/text.cpp|#include \"model/mesh.h\"|"
  "fail|src/base/text.cpp|#include \"toolkit/toolkit.h\"|"
  "fail|src/model/polys.cpp|#include \"formats/load_save.h\"|"
  "fail|src/model/selection.cpp|#include \"operations/transforms.h\"|"
  "fail|src/model/mesh.h|#include \"generators/globe.h\"|"
  "fail|src/model/mesh.h|#include \"views/redraw.h\"|"
  "fail|src/formats/obj.cpp|#include \"toolkit/toolkit.h\"|"
  "fail|src/generators/globe.cpp|#include \"app/settings.h\"|"
  "fail|src/operations/spin.cpp|#include \"views/view_state.h\"|"
  "fail|src/operations/spin.cpp|#include \"tool/tool_session.h\"|"
  "fail|src/toolkit/menus.cpp|#include \"model/mesh.h\"|"
  "fail|src/toolkit/qt/qt_window.cpp|#include \"formats/load_save.h\"|"
  "fail|src/toolkit/windows/win_files.cpp|#include \"formats/file_output.h\"|"
  "fail|src/toolkit/headless/delivery.cpp|#include \"app/app_state.h\"|"
  "fail|src/views/grid.cpp|#include \"app/settings.h\"|"
  "fail|src/views/grid.cpp|#include <app/settings.h>|"
  "fail|src/views/grid.cpp|  #  include \"app/settings.h\"|"
  "fail|src/views/grid.cpp|#include \"main/qt_main.h\"|"
  "fail|src/app/startup.cpp|#include \"main/win_main.h\"|"
  "fail|src/tool/tool_main.cpp|#include \"toolkit/toolkit.h\"|"
  "fail|src/tool/tool_main.cpp|#include \"views/view_state.h\"|"
  "fail|src/newfloor/thing.cpp|#include \"base/status.h\"|"
  "fail|src/views/grid.cpp|#include \"model/mesh.h\"|src/views/grid.cpp: #include \"app/settings.h\""
  "pass|src/base/text.cpp|#include \"base/status.h\"|"
  "pass|src/model/mesh.h|#include \"base/status.h\"|"
  "pass|src/operations/spin.cpp|#include \"formats/load_save.h\"|"
  "pass|src/generators/globe.cpp|#include \"model/mesh.h\"|"
  "pass|src/toolkit/menus.cpp|#include \"base/text_cut.h\"|"
  "pass|src/toolkit/qt/qt_window.cpp|#include \"toolkit/platform.h\"|"
  "pass|src/toolkit/qt/qt_window.cpp|#include <QWidget>|"
  "pass|src/views/grid.cpp|#include \"toolkit/toolkit.h\"|"
  "pass|src/views/grid.cpp|#include \"operations/spin.h\"|"
  "pass|src/app/startup.cpp|#include \"views/redraw.h\"|"
  "pass|src/tool/tool_main.cpp|#include \"formats/load_save.h\"|"
  "pass|src/tool/progress_bar.cpp|#include <sys/ioctl.h>|"
  "pass|src/main/qt_main.cpp|#include \"app/main_routine.h\"|"
  "pass|src/views/grid.cpp|#include \"app/settings.h\"|src/views/grid.cpp: #include \"app/settings.h\""
)

set(wrong "")
set(n 0)
foreach(case IN LISTS cases)
  math(EXPR n "${n} + 1")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 expect)
  list(GET fields 1 file)
  list(GET fields 2 include)
  list(LENGTH fields count)
  set(exception "")
  if(count GREATER 3)
    list(GET fields 3 exception)
  endif()
  set(tree ${WORK}/plant_${n})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "// planted\n${include}\nint planted;\n")
  file(WRITE ${tree}/exceptions.txt "# let through\n${exception}\n")
  floor_violations(${tree} ${tree}/exceptions.txt out)
  if(out STREQUAL "")
    set(got pass)
  else()
    set(got fail)
    # A report names the file it found, or the stale exception.
    if(NOT out MATCHES "src/")
      string(APPEND wrong "  ${file}: ${include}: reported without naming the file:\n${out}\n")
    endif()
  endif()
  if(NOT got STREQUAL expect)
    string(APPEND wrong "  ${file}: ${include} (excepted: '${exception}'): expected ${expect}, got ${got}\n${out}\n")
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()

# Run as ctest runs it, the check's exit status says the same.
set(tree ${WORK}/as_script)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/src/views/grid.cpp "#include \"app/settings.h\"\n")
file(WRITE ${tree}/exceptions.txt "src/views/grid.cpp: #include \"app/settings.h\"\n")
foreach(listed "" ${tree}/exceptions.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DEXCEPTIONS=${listed} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(listed STREQUAL "" AND result EQUAL 0)
    string(APPEND wrong "  the check as a script passed views -> app\n")
  elseif(NOT listed STREQUAL "" AND NOT result EQUAL 0)
    string(APPEND wrong "  the check as a script failed on an excepted line\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${tree})

if(wrong)
  message(FATAL_ERROR "The floor check judged planted includes wrongly:\n${wrong}")
endif()
message(STATUS "The floor check judged all ${n} planted includes rightly.")
