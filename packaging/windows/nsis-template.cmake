# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# CPack's NSIS script template with two of its fixed words replaced: the
# Start-menu uninstall entry, named VIANDOR_UNINSTALL_ENTRY instead of
# "Uninstall", and the branding line under the wizard's pages,
# VIANDOR_INSTALLER_BRANDING instead of the NSIS version. The template is
# CMake's own, changed at configure time so it follows the CMake in use;
# CPack takes a template named NSIS.template.in from the module path before
# its own.

set(cpack_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${cpack_template} template)
function(replace_in_template old new)
  string(FIND "${template}" "${old}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${cpack_template} has no ${old}: "
                        "packaging/windows/nsis-template.cmake needs updating for this CMake")
  endif()
  string(REPLACE "${old}" "${new}" template "${template}")
  set(template "${template}" PARENT_SCOPE)
endfunction()
replace_in_template([[\Uninstall.lnk"]] "\\${VIANDOR_UNINSTALL_ENTRY}.lnk\"")
replace_in_template([[@CPACK_NSIS_BRANDING_TEXT_CODE@]]
                    "BrandingText \"${VIANDOR_INSTALLER_BRANDING}\"")
set(template_dir ${CMAKE_CURRENT_BINARY_DIR}/nsis-template)
file(WRITE ${template_dir}/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${template_dir})
