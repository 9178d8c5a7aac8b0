# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows build of Viandor loads at run time, gathered beside the
# programs in the build folder (so the tests run from there) and named for
# the installers: the compiler's runtime, Qt's libraries, the platform
# plugins and Qt's translations. Nothing else goes in: the icon is compiled
# in (no image plugins), and the style is Qt's built-in classic one (no
# style plugin).

# The MinGW-w64 runtime, wherever this compiler keeps it.
set(VIANDOR_COMPILER_RUNTIME "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(path "${path}" ABSOLUTE)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  list(APPEND VIANDOR_COMPILER_RUNTIME "${path}")
endforeach()

set(runtime_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
# The compiler's runtime comes with its debugging symbols (libstdc++ alone is
# 23 MB); the copies beside the programs, which the installers take, have none.
set(copies COMMAND ${CMAKE_COMMAND} -E make_directory ${runtime_dir}/platforms)
set(runtime_copies "")
foreach(dll ${VIANDOR_COMPILER_RUNTIME})
  get_filename_component(name ${dll} NAME)
  list(APPEND copies COMMAND ${CMAKE_STRIP} --strip-debug -o ${runtime_dir}/${name} ${dll})
  list(APPEND runtime_copies ${runtime_dir}/${name})
endforeach()
set(VIANDOR_COMPILER_RUNTIME ${runtime_copies})
if(VIANDOR_WINDOW)
  # The program needs the real platform; the window tests run offscreen.
  list(APPEND copies
       COMMAND ${CMAKE_COMMAND} -E copy_if_different
               $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
               $<TARGET_FILE:Qt6::PrintSupport>
               $<TARGET_FILE:Qt6::Test> ${runtime_dir}
       COMMAND ${CMAKE_COMMAND} -E copy_if_different
               $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
               $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> ${runtime_dir}/platforms)
endif()

if(VIANDOR_WINDOW)
  # Qt's catalogues of its own words (qtbase_<language>.qm), which the program
  # loads from "translations" beside it for the desktop's language. They are
  # platform-independent: Debian's qt6-translations-l10n, of the same Qt version.
  set(VIANDOR_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
      "Qt's translation catalogues (qtbase_*.qm) to ship with the Windows build")
  file(GLOB VIANDOR_QT_CATALOGUES ${VIANDOR_QT_TRANSLATIONS}/qtbase_*.qm)
  if(NOT EXISTS ${VIANDOR_QT_TRANSLATIONS}/qtbase_es.qm)
    message(FATAL_ERROR "No Qt catalogues (qtbase_es.qm) in '${VIANDOR_QT_TRANSLATIONS}': "
                        "install qt6-translations-l10n or set VIANDOR_QT_TRANSLATIONS")
  endif()
  list(APPEND copies
       COMMAND ${CMAKE_COMMAND} -E make_directory ${runtime_dir}/translations
       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VIANDOR_QT_CATALOGUES}
               ${runtime_dir}/translations)
endif()
add_custom_target(windows_runtime ALL ${copies} VERBATIM)
