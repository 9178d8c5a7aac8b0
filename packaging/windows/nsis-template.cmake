# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# CPack's NSIS script template with the Start-menu uninstall entry named
# VIANDOR_UNINSTALL_ENTRY: CPack writes "Uninstall.lnk" into the script
# itself. The template is CMake's own with that name replaced, made at
# configure time so it follows the CMake in use; CPack takes a template
# named NSIS.template.in from the module path before its own.

set(cpack_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
if(NOT EXISTS ${cpack_template})
  set(cpack_template ${CMAKE_ROOT}/Modules/NSIS.template.in) # CMake before 3.17
endif()
file(READ ${cpack_template} template)
string(FIND "${template}" [[\Uninstall.lnk"]] found)
if(found EQUAL -1)
  message(FATAL_ERROR "${cpack_template} names no Start-menu entry Uninstall.lnk: "
                      "packaging/windows/nsis-template.cmake needs updating for this CMake")
endif()
string(REPLACE [[\Uninstall.lnk"]] "\\${VIANDOR_UNINSTALL_ENTRY}.lnk\"" template "${template}")
set(template_dir ${CMAKE_CURRENT_BINARY_DIR}/nsis-template)
file(WRITE ${template_dir}/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${template_dir})
