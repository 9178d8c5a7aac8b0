# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the site's service worker from its template, at build time, once
# every file it keeps is in the site: the cache name is the version and a
# digest of those files' names and contents, and each file's own digest is
# listed for the worker to check it by.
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

# Each file and its digest, as the worker checks them; the site's address
# itself is its page.
function(listed files out)
  set(text "")
  foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND text "  \"./${file}\": \"${digest}\",\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
file(SHA256 ${SITE}/index.html page)
listed("${offline}" VIANDOR_OFFLINE_FILES)
set(VIANDOR_OFFLINE_FILES "  \"./\": \"${page}\",\n${VIANDOR_OFFLINE_FILES}")
listed("${documents}" VIANDOR_DOCUMENT_FILES)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
