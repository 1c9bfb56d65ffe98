# The editor in a web browser: the browser platform layer, the page and the
# program gimblet.js + gimblet.wasm, made in the build tree beside index.html
# and web_page.js (scripts/build-web.sh copies the four into build-web/).
# Modal waits are Asyncify suspensions (src/toolkit/web/web_events.cpp).
file(GLOB GIMBLET_WEB_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/toolkit/web/*.cpp)
add_library(gimblet_web OBJECT ${GIMBLET_WEB_SOURCES} ${PROJECT_SOURCE_DIR}/src/toolkit/web/README.md)
target_include_directories(gimblet_web PUBLIC ${PROJECT_SOURCE_DIR}/src)
set_target_properties(gimblet_web PROPERTIES LINKER_LANGUAGE CXX)

add_executable(gimblet ${PROJECT_SOURCE_DIR}/src/main/web_main.cpp)
target_link_libraries(gimblet PRIVATE gimblet_web gimblet_editor)
set(GIMBLET_PRF ${PROJECT_SOURCE_DIR}/resources/gim_194.prf)
target_link_options(gimblet PRIVATE
  -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=262144 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=FS -sEXIT_RUNTIME=0
  "SHELL:--embed-file ${GIMBLET_PRF}@/gimblet/gim_194.prf")
set_property(TARGET gimblet APPEND PROPERTY LINK_DEPENDS ${GIMBLET_PRF})
foreach(page_file index.html web_page.js)
  configure_file(${PROJECT_SOURCE_DIR}/src/toolkit/web/${page_file} ${CMAKE_BINARY_DIR}/${page_file} COPYONLY)
endforeach()
