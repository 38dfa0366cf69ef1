# The libraries of the web build. WEB_SOURCES is the folder that tools/web/fetch-sources filled. They
# are compiled along with the game, not by their own build scripts, whose probing takes minutes here.
enable_language(C)

function(add_foreign_library name)
    add_library(${name} STATIC ${ARGN})
    set_target_properties(${name} PROPERTIES COMPILE_OPTIONS "-w;-ffp-contract=off")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/StandardLibrary.cmake)

# The rest of /usr/include is for this machine's own processor, so these are lent one by one.
set(lent_headers ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${lent_headers})
foreach(header fmt glm nlohmann stb tiny_gltf.h)
    file(CREATE_LINK /usr/include/${header} ${lent_headers}/${header} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${lent_headers} ${lent_headers}/stb)
add_compile_definitions(FMT_HEADER_ONLY)

add_foreign_library(single_headers ${CMAKE_CURRENT_LIST_DIR}/tinygltf.cpp ${CMAKE_CURRENT_LIST_DIR}/stb.c)

set(bullet ${WEB_SOURCES}/bullet/src)
add_foreign_library(bullet ${bullet}/btLinearMathAll.cpp ${bullet}/btBulletCollisionAll.cpp ${bullet}/btBulletDynamicsAll.cpp)
target_include_directories(bullet SYSTEM PUBLIC ${bullet})
target_compile_options(bullet PRIVATE -fno-exceptions -std=c++17)

set(freetype_sources
    base/ftbase base/ftbitmap base/ftdebug base/ftinit base/ftmm base/ftsystem gzip/ftgzip psnames/psnames sdf/sdf
    sfnt/sfnt smooth/smooth truetype/truetype)
list(TRANSFORM freetype_sources REPLACE "(.+)" "${WEB_SOURCES}/freetype/src/\\1.c")
add_foreign_library(freetype ${freetype_sources} ${CMAKE_CURRENT_LIST_DIR}/setjmp.c)
target_include_directories(freetype SYSTEM PUBLIC ${WEB_SOURCES}/freetype/include)
target_compile_definitions(freetype PRIVATE FT2_BUILD_LIBRARY
                           FT_CONFIG_MODULES_H="${CMAKE_CURRENT_LIST_DIR}/freetype_modules.h")

set(zstd ${WEB_SOURCES}/zstd/lib)
file(GLOB zstd_sources ${zstd}/common/*.c ${zstd}/compress/*.c ${zstd}/decompress/*.c)
add_foreign_library(zstd ${zstd_sources})
target_include_directories(zstd SYSTEM PUBLIC ${zstd})
target_compile_definitions(zstd PRIVATE ZSTD_NO_INLINE) # Its forced inlining costs minutes, and a megabyte.

set(ENGINE_LIBRARIES bullet freetype single_headers zstd)
set(PLATFORM_LIBRARIES openal zstd)
