# Fails when a file of the mesh core (src/model, src/formats, src/generators,
# src/operations) includes anything of the editor: src/app, src/views or the
# toolkit and its platform layers. Run by ctest:
#   cmake -DSOURCE_DIR=<top> -P cmake/check_core_includes.cmake
set(found "")
foreach(folder model formats generators operations)
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](app|views|toolkit)/")
    foreach(line ${lines})
      file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
      string(APPEND found "  ${name}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "The mesh core includes the editor's code:\n${found}")
endif()
message(STATUS "The mesh core includes nothing of app/, views/ or toolkit/.")
