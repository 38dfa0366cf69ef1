# The system's libraries. tools/packages.txt names the Debian packages that bring them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET bullet freetype2 glesv2 libzstd openal stb)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET libcurl openal sdl2)

link_libraries(PkgConfig::Fmt)
set(ENGINE_LIBRARIES PkgConfig::EngineLibraries tinygltf)
set(PLATFORM_LIBRARIES PkgConfig::PlatformLibraries)
