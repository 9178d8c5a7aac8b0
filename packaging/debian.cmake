# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, made by CPack from the installed tree: its control
# fields, the copyright and changelog files Debian policy asks for, and the
# checks run on the built package.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME viandor)
set(CPACK_PACKAGE_VENDOR "${VIANDOR_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_CONTACT "${VIANDOR_COPYRIGHT_HOLDER} <developers@viandor.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# One paragraph per list item; dpkg wants lines under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [=[
Viandor evaluates the design equations of the AASHTO 1993 guide for pavement
structures, in both directions. For a flexible pavement it gives the traffic
(in 18-kip equivalent single axle loads, W18) that a structural number
carries, or the structural number that a traffic needs; for a rigid pavement,
the traffic that a concrete slab of a given thickness carries, or the slab
thickness that a traffic needs, rounded up to the half inch.
.
Every input is checked against its accepted range, and a result outside the
range of the AASHTO nomograph is shown with an observation. The window's
texts are in Spanish; the units are those of the guide (psi, pci, inches,
ESAL).]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # viandor_<version>_<arch>.deb
# The architecture in that name, as CPack asks dpkg for it, for the checks.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE VIANDOR_DEB_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VIANDOR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the Qt and C++ libraries, from dpkg-shlibdeps
# Qt finds its platform plugins at run time, so no library dependency names
# them; the layout was measured for Liberation Sans, which the window asks for
# by name (DejaVu Sans, the usual fallback, would cut captions).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Qt's own words (the warning box's "Aceptar") in the desktop's language;
# without them they are English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)

# Debian states the license in the package's copyright file, pointing to the
# system's copy of the GPL, and keeps no second copy of it: every component
# but the license text, plus the Debian documents.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)

# The copyright file (machine-readable) and the changelog of a native
# package, gzip -9n compressed; the changelog entry carries the version and
# release date.
execute_process(COMMAND date -u -R -d ${VIANDOR_RELEASE_DATE}
                OUTPUT_VARIABLE VIANDOR_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(debian ${CMAKE_CURRENT_BINARY_DIR}/debian)
configure_file(debian/copyright.in ${debian}/copyright @ONLY)
configure_file(debian/changelog.in ${debian}/changelog @ONLY)
execute_process(COMMAND ${GZIP} -9nf -k ${debian}/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${debian}/copyright ${debian}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
# Stripped as Debian strips: without the compiler's .comment notes either.
string(CONFIGURE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program IN ITEMS viandor viandor-cli)
      execute_process(COMMAND "@CMAKE_OBJCOPY@" --remove-section=.comment
                      "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/${program}"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]] strip_comment @ONLY)
install(CODE "${strip_comment}")
include(CPack)

# The package is built once, by a fixture, and each check reads that file.
set(deb_dir ${CMAKE_CURRENT_BINARY_DIR}/deb-checked)
add_test(NAME packaging_deb_build
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/build-deb ${CMAKE_BINARY_DIR} ${deb_dir})
set_tests_properties(packaging_deb_build PROPERTIES FIXTURES_SETUP debian_package)
set(deb ${deb_dir}/viandor_${PROJECT_VERSION}_${VIANDOR_DEB_ARCHITECTURE}.deb)
add_test(NAME packaging_deb
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-deb ${deb} ${VIANDOR_APP_ID})
# Debian policy, as lintian reads it, pedantic tags included.
add_test(NAME packaging_lintian COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-lintian ${deb})
set_tests_properties(packaging_deb packaging_lintian PROPERTIES FIXTURES_REQUIRED debian_package)
