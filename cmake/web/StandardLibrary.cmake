# Debian's Emscripten brings a libc++ too old for C++20, so the parts of libc++ 19 that the game
# needs are built over its libc++abi. With a current Emscripten, leave this file out.
set(libcxx ${WEB_SOURCES}/llvm/libcxx)
set(libcxx_site ${CMAKE_BINARY_DIR}/libcxx)

block()
    set(_LIBCPP_ABI_VERSION 2)
    set(_LIBCPP_ABI_NAMESPACE __19) # What is missing here fails to link, rather than come from the old library.
    set(_LIBCPP_HAS_MUSL_LIBC ON)
    set(_LIBCPP_HAS_THREAD_API_PTHREAD ON)
    set(_LIBCPP_HAS_NO_VENDOR_AVAILABILITY_ANNOTATIONS ON)
    set(_LIBCPP_HAS_NO_TIME_ZONE_DATABASE ON)
    set(_LIBCPP_PSTL_BACKEND_SERIAL ON)
    set(_LIBCPP_HARDENING_MODE_DEFAULT _LIBCPP_HARDENING_MODE_NONE)
    configure_file(${libcxx}/include/__config_site.in ${libcxx_site}/__config_site)
    configure_file(${libcxx}/vendor/llvm/default_assertion_handler.in ${libcxx_site}/__assertion_handler COPYONLY)

    # The old libc++abi cannot make an exception_ptr without throwing.
    file(CONFIGURE OUTPUT ${libcxx_site}/__configuration/availability.h CONTENT [[
#include_next <__configuration/availability.h>
#undef _LIBCPP_AVAILABILITY_HAS_INIT_PRIMARY_EXCEPTION
#define _LIBCPP_AVAILABILITY_HAS_INIT_PRIMARY_EXCEPTION 0
]])
    foreach(header cxxabi.h __cxxabi_config.h)
        configure_file(${EMSCRIPTEN_ROOT_PATH}/system/lib/libcxxabi/include/${header} ${libcxx_site}/${header} COPYONLY)
    endforeach()
endblock()

string(APPEND CMAKE_CXX_FLAGS " -nostdinc++ -isystem ${libcxx_site} -isystem ${libcxx}/include")

set(libcxx_sources
    algorithm bind call_once charconv chrono condition_variable error_category exception fstream functional hash ios
    ios.instantiations locale memory mutex mutex_destructor new new_helpers optional ryu/d2fixed ryu/d2s ryu/f2s
    stdexcept string system_error variant vector verbose_abort)
list(TRANSFORM libcxx_sources REPLACE "(.+)" "${libcxx}/src/\\1.cpp")
add_foreign_library(libcxx ${libcxx_sources})
target_include_directories(libcxx PRIVATE ${libcxx}/src)
target_compile_definitions(libcxx PRIVATE _LIBCPP_BUILDING_LIBRARY LIBCXX_BUILDING_LIBCXXABI)
target_compile_options(libcxx PRIVATE -std=c++23 -Os)
link_libraries(libcxx)
