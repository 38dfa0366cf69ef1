# The program as WebAssembly. tools/web/run lays it beside the page and the content.
set(page_calls ${PROJECT_SOURCE_DIR}/src/platform/web/PageCalls.js)

add_program(underbunk SOURCES src/app/web/main.cpp LINKS app)
set_target_properties(underbunk PROPERTIES LINK_DEPENDS ${page_calls})
target_link_options(underbunk PRIVATE
    --no-entry --js-library=${page_calls}
    -sMODULARIZE -sEXPORT_NAME=createProgram -sENVIRONMENT=web -sFILESYSTEM=0 -sUSE_SDL=0
    -sEXPORTED_FUNCTIONS=_malloc,_free -sEXPORTED_RUNTIME_METHODS=ccall
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB -sMAXIMUM_MEMORY=256MB)
