# Cross-builds for 64-bit Windows with MinGW-w64 (Debian/Ubuntu: g++-mingw-w64-x86-64). The
# programs carry their C and C++ runtimes, so they run under Wine with no DLLs beside them, and
# CTest runs them there, each in a fresh prefix.
#   cmake -S . -B build/windows -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake \
#         -DNUMORA_WINDOWS_CORE_ONLY=ON
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NUMORA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NUMORA_MINGW_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${NUMORA_MINGW_TRIPLE}-g++)
set(CMAKE_RC_COMPILER ${NUMORA_MINGW_TRIPLE}-windres)

# Libraries and headers from the MinGW tree only; build tools from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${NUMORA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh)
