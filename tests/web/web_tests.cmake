# The WebAssembly build's own test pieces: the headless reference the browser
# test compares the page with (scripts/test.d/web.sh runs both).
add_executable(web_reference ${CMAKE_CURRENT_SOURCE_DIR}/web/web_reference.cpp)
target_link_libraries(web_reference PRIVATE gimblet_headless gimblet_editor)
target_link_options(web_reference PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
