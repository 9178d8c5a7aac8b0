# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the site's service worker from its template, at build time, once
# every file it keeps is in the site: the cache name is the version and a
# digest of those files' names and contents.
#   cmake -DSITE=folder -DVERSION=x.y.z -DOFFLINE=a|b -DDOCUMENTS=c|d
#         -DTEMPLATE=service-worker.js.in -P service-worker.cmake

string(REPLACE "|" ";" offline "${OFFLINE}")
string(REPLACE "|" ";" documents "${DOCUMENTS}")

set(summary "")
foreach(file IN LISTS offline documents)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND summary "${file} ${digest}\n")
endforeach()
string(SHA256 digest "${summary}")
string(SUBSTRING ${digest} 0 16 digest)
set(VIANDOR_CACHE "viandor-${VERSION}-${digest}")

function(quoted files out)
  set(text "")
  foreach(file IN LISTS files)
    string(APPEND text "  \"./${file}\",\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
quoted("${offline}" VIANDOR_OFFLINE_FILES)
quoted("${documents}" VIANDOR_DOCUMENT_FILES)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
