# Fails when a file of src/ includes a header of a floor it does not stand
# on. Each folder of src/ may include only the folders listed for it below;
# includes of anything else ("<vector>", "<QWidget>") are not looked at.
# Lines listed in the exceptions file (one "path: line" each, as this check
# prints them) are let through, and a listed line that no longer occurs fails
# the check too, so the list only ever shrinks. Run by ctest:
#   cmake -DSOURCE_DIR=<top> [-DEXCEPTIONS=<file>] -P cmake/check_floors.cmake
# Included instead, it only defines floor_violations (for its own test).
cmake_minimum_required(VERSION 3.25)

set(floor_program_folders base raster model formats generators operations scene toolkit views app tool main)
set(floor_core base model formats generators operations)
# folder -> the folders its files may include (its own among them).
set(floor_may_base base)
set(floor_may_raster base raster)  # under the base's rules: the toolkit's and the core's side share it
set(floor_may_model base model)
set(floor_may_formats ${floor_core})
set(floor_may_generators ${floor_core})
set(floor_may_operations ${floor_core})
set(floor_may_scene ${floor_core} raster scene)  # the solid picture: the editor's and the tool's
set(floor_may_toolkit base raster toolkit)  # the platform layers (toolkit/qt, ...) too
set(floor_may_views ${floor_core} raster scene toolkit views)
set(floor_may_app ${floor_core} raster scene toolkit views app)
set(floor_may_tool ${floor_core} raster scene tool)
set(floor_may_main ${floor_program_folders})

# The lines of one file of src/<folder> that include above or across.
function(floor_file_violations source_dir folder file out)
  set(bad "")
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^/>\"]+/")
  file(RELATIVE_PATH name ${source_dir} ${file})
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^/>\"]+)/.*" "\\1" target "${line}")
    if(target IN_LIST floor_program_folders AND NOT target IN_LIST floor_may_${folder})
      string(STRIP "${line}" line)
      list(APPEND bad "${name}: ${line}")
    endif()
  endforeach()
  set(${out} "${bad}" PARENT_SCOPE)
endfunction()

# Sets out to the report of what source_dir/src breaks beyond the lines
# listed in the exceptions file (none when empty); "" when nothing.
function(floor_violations source_dir exceptions out)
  set(allowed "")
  if(exceptions)
    file(STRINGS ${exceptions} listed REGEX "^src/")
    foreach(entry ${listed})
      string(STRIP "${entry}" entry)
      list(APPEND allowed "${entry}")
    endforeach()
  endif()
  set(found "")
  set(unused "${allowed}")
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${source_dir}/src ${source_dir}/src/*)
  foreach(folder ${folders})
    if(NOT IS_DIRECTORY ${source_dir}/src/${folder})
      continue()
    endif()
    if(NOT DEFINED floor_may_${folder})
      string(APPEND found "  src/${folder}/ has no floor: give it one in cmake/check_floors.cmake\n")
      continue()
    endif()
    file(GLOB_RECURSE files ${source_dir}/src/${folder}/*.h ${source_dir}/src/${folder}/*.cpp)
    foreach(file ${files})
      floor_file_violations(${source_dir} ${folder} ${file} bad)
      foreach(entry ${bad})
        if(entry IN_LIST allowed)
          list(REMOVE_ITEM unused "${entry}")
        else()
          string(APPEND found "  ${entry}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  foreach(entry ${unused})
    string(APPEND found "  no longer occurs, remove it from the exceptions: ${entry}\n")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<top> [-DEXCEPTIONS=<file>] -P check_floors.cmake")
  endif()
  floor_violations(${SOURCE_DIR} "${EXCEPTIONS}" found)
  if(found)
    message(FATAL_ERROR "Includes across floors (a folder includes only the floors below it):\n${found}")
  endif()
  message(STATUS "Every folder of src/ includes only its own floor and those below.")
endif()
