# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows deliverables, both made by CPack from one installed tree and
# named viandor-<version>-win64: a portable zip, and an NSIS installer with a
# Start-menu entry, the icon, an uninstaller and a silent mode (/S).
#
# The tree holds what the program loads and nothing more (see runtime.cmake),
# with the license texts of everything shipped under licenses/.

include(InstallPlaces)
install(TARGETS viandor viandor-cli RUNTIME DESTINATION ${VIANDOR_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${VIANDOR_COMPILER_RUNTIME}
              $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              $<TARGET_FILE:Qt6::PrintSupport>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
# Every language Qt has its own words in, as Debian's Qt on Linux has them:
# a few MB for the same Qt words on every desktop.
install(FILES ${VIANDOR_QT_CATALOGUES} DESTINATION translations)

# Qt (LGPL-3.0) and the code it bundles, with where its source is; the
# compiler's runtime (GCC's runtime library exception, winpthreads' MIT and
# BSD terms) as Debian states them.
install(DIRECTORY ${VIANDOR_QT_MINGW}/LICENSES/ DESTINATION licenses/qt)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/THIRD-PARTY.txt DESTINATION licenses)
foreach(patch ${VIANDOR_QT_MINGW}/qtbase-windows-plugin-without-opengl.patch
              ${VIANDOR_QT_MINGW}/printsupport-without-direct2d.patch)
  if(EXISTS ${patch})
    install(FILES ${patch} DESTINATION licenses/qt)
  endif()
endforeach()
install(FILES /usr/share/doc/qt6-translations-l10n/copyright
        DESTINATION licenses/qt-translations RENAME copyright.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright
        DESTINATION licenses/mingw-w64 RENAME gcc-runtime.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright
        DESTINATION licenses/mingw-w64 RENAME mingw-w64-runtime.txt)
install(FILES /usr/share/common-licenses/GPL-3
        DESTINATION licenses/mingw-w64 RENAME GPL-3.0.txt)

set(CPACK_PACKAGE_NAME Viandor)
set(CPACK_PACKAGE_VENDOR "${VIANDOR_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(package_name viandor-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_FILE_NAME ${package_name})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Viandor)
set(CPACK_GENERATOR ZIP NSIS)
# The zip unpacks into one folder (the installer has its own).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake)

# A 64-bit installer: the default 32-bit one does not start where only
# 64-bit Windows programs run (64-bit Wine), and it installs into the 64-bit
# Program Files.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Viandor ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Viandor ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/viandor.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/viandor.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME viandor.exe)
# The wizard's pictures: the same drawing beside the welcome and finish
# pages and in the other pages' header (NSIS's own show a computer).
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/data/installer-welcome.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${PROJECT_SOURCE_DIR}/data/installer-header.bmp)
# The "License Agreement" page shows the program's license.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The Start-menu entries, all in Spanish, each naming the file it opens in
# the installation folder (CPack's own program entries would look in a bin
# folder there is none of).
set(CPACK_NSIS_MENU_LINKS viandor.exe Viandor)
if(TARGET viandor_manual)
  list(APPEND CPACK_NSIS_MENU_LINKS manual.html "Manual de usuario de Viandor")
endif()
# The installer's own words that CPack fixes in its script: the uninstall
# entry, "Uninstall" in every language, and the line under the wizard's
# pages, which names the program instead of the tool (CPack's setting for it
# adds an option that Debian's makensis refuses).
set(VIANDOR_UNINSTALL_ENTRY "Desinstalar Viandor")
set(VIANDOR_INSTALLER_BRANDING "Viandor ${PROJECT_VERSION}")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The finish page offers to start Viandor (MUI's "Run Viandor <version>", in
# the installer's language), from the installation folder itself.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN viandor.exe)
include(${CMAKE_CURRENT_LIST_DIR}/nsis-template.cmake)
include(CPack)

# The packages as a person meets them, under Wine on a virtual X server, in
# the Wine prefix of the window's tests on a virtual X server, taken one at a
# time (tests/window). The packages are made first, by a fixture that needs
# no Wine, beside those tests. The smoke test waits for each window as long
# as the machine needs; the timeout only bounds a test that hangs.
add_test(NAME windows_packages COMMAND ${CMAKE_CPACK_COMMAND} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
# The start of the longest chain (the packages, then the smoke test after the
# tests on a virtual X server): first, where no earlier run's times tell
# CTest the order.
set_tests_properties(windows_packages PROPERTIES FIXTURES_SETUP windows_packages COST 1000)
add_test(NAME windows_packages_smoke
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/smoke-test ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR}
                 ${package_name})
set_tests_properties(windows_packages_smoke PROPERTIES TIMEOUT 1200
  FIXTURES_REQUIRED windows_packages
  ENVIRONMENT "WINEPREFIX=${VIANDOR_WINE_DESKTOP_PREFIX};VIANDOR_SMOKE_PACKAGED=1"
  RESOURCE_LOCK wine_desktop)
