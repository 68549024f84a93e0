# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The posix threading model: the
# win32 one of GCC 12 has no std::mutex or std::async.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_AR ${triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_RC_COMPILER ${triple}-windres)

# The cross-built libraries (CAKECAFE_WINDOWS_PREFIX) come before the compilers' own folder,
# so a library found in both is ours. Programs are always the build machine's.
if(NOT CAKECAFE_WINDOWS_PREFIX)  # a configure run is given it, the libraries' build sets it
  set(CAKECAFE_WINDOWS_PREFIX "$ENV{CAKECAFE_WINDOWS_PREFIX}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CAKECAFE_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH "${CAKECAFE_WINDOWS_PREFIX}" /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${CAKECAFE_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Test programs built here run under Wine in a prefix of their own (winapp/wine.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine.sh")
