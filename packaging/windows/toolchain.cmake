# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles Viandor for 64-bit Windows on Debian with MinGW-w64
# (g++-mingw-w64-x86-64-posix) against a Qt 6 built with that compiler.
#
# Which Qt: the cache variable VIANDOR_QT_MINGW, else the environment
# variable of the same name, else the SDK kept beside the project at
# ../shared/qt6-mingw. Qt's host tools (moc, rcc, uic) come from QT_HOST_PATH,
# Debian's qt6-base-dev of the same Qt version (/usr).

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT VIANDOR_QT_MINGW)
  if(DEFINED ENV{VIANDOR_QT_MINGW})
    set(VIANDOR_QT_MINGW "$ENV{VIANDOR_QT_MINGW}")
  else()
    get_filename_component(VIANDOR_QT_MINGW "${CMAKE_CURRENT_LIST_DIR}/../../../shared/qt6-mingw" ABSOLUTE)
  endif()
endif()
set(VIANDOR_QT_MINGW "${VIANDOR_QT_MINGW}" CACHE PATH "Qt 6 for 64-bit Windows built with MinGW-w64")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VIANDOR_QT_MINGW)

set(qt_toolchain "${VIANDOR_QT_MINGW}/lib/cmake/Qt6/qt.toolchain.cmake")
if(NOT EXISTS "${qt_toolchain}")
  message(FATAL_ERROR "No Qt for MinGW-w64 at '${VIANDOR_QT_MINGW}': set VIANDOR_QT_MINGW "
                      "(cache or environment variable) to a Qt 6 built for 64-bit Windows with MinGW-w64.")
endif()
include("${qt_toolchain}")

# CTest and test discovery run the Windows programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run")
