# CMake toolchain file for building for 64-bit Windows with Debian's
# MinGW-w64 cross compilers (the posix thread model, which Qt 6 needs).
# Used for Qt's base module and for Zarvo itself. The folders of the
# libraries built for Windows (ICU, Qt, libpng, GoogleTest) come from the
# environment variable ZARVO_WINDOWS_ROOTS, a colon-separated list, so that
# CMake's checks (try_compile) see them as well.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
set(CMAKE_AR ${mingw_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${mingw_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(DEFINED ENV{ZARVO_WINDOWS_ROOTS})
    string(REPLACE ":" ";" zarvo_windows_roots "$ENV{ZARVO_WINDOWS_ROOTS}")
    list(APPEND CMAKE_FIND_ROOT_PATH ${zarvo_windows_roots})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
