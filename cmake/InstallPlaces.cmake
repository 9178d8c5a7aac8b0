# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the program and its user's manual are installed, under the prefix:
# bin and share/doc/viandor on Linux; the Windows packages put both in the
# installation folder. The program finds the manual from its own folder
# (F1), through VIANDOR_MANUAL_FROM_PROGRAM.

include(GNUInstallDirs)

if(WIN32)
  set(VIANDOR_PROGRAM_DIR .)
  set(manual_dir .)
else()
  set(VIANDOR_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
  set(manual_dir ${CMAKE_INSTALL_DOCDIR})
endif()
set(VIANDOR_MANUAL_DIR ${manual_dir} CACHE STRING "Where the user's manual is installed")

# The manual's folder seen from the program's, as the installed tree has them.
set(root /viandor-prefix)
cmake_path(ABSOLUTE_PATH VIANDOR_PROGRAM_DIR BASE_DIRECTORY ${root} NORMALIZE OUTPUT_VARIABLE program)
cmake_path(ABSOLUTE_PATH VIANDOR_MANUAL_DIR BASE_DIRECTORY ${root} NORMALIZE OUTPUT_VARIABLE manual)
cmake_path(RELATIVE_PATH manual BASE_DIRECTORY ${program} OUTPUT_VARIABLE VIANDOR_MANUAL_FROM_PROGRAM)
if(VIANDOR_MANUAL_FROM_PROGRAM STREQUAL "")
  set(VIANDOR_MANUAL_FROM_PROGRAM .)
endif()
