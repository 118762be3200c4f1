# Everything comes from the Debian packages in scripts/packages.txt.

find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Type REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Lzma REQUIRED IMPORTED_TARGET liblzma)
pkg_check_modules(Pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(Pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Sqlcipher REQUIRED IMPORTED_TARGET sqlcipher)
# The battle makes and drops many small objects of a few sizes: an allocator that keeps each size on pages
# of its own keeps a frame's objects on fewer cache lines. The sanitizers bring their own.
pkg_check_modules(Jemalloc REQUIRED IMPORTED_TARGET jemalloc)

# SDL's flags set feature-test macros that clash with those of the precompiled header.
set_target_properties(PkgConfig::Sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
