# Cross build for 64-bit Windows with Debian's mingw-w64 (POSIX thread model):
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Everything is linked statically, so the .exe files need no DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GIMBLET_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GIMBLET_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GIMBLET_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${GIMBLET_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${GIMBLET_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
