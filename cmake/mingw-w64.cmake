# Cross build for 64-bit Windows with Debian's MinGW-w64 (POSIX threads),
# linked statically so that the executables need no DLLs beside them. The
# tests run through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KAVERO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KAVERO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KAVERO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KAVERO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KAVERO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and winpthread inside the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(KAVERO_WINE NAMES wine wine64)
if(KAVERO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KAVERO_WINE})
endif()
