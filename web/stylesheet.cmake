# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the page's one stylesheet from its parts, in order, at build time:
# one file for the browser to fetch before the window's first paint. The
# printed page's part comes last, for print media only.
#   cmake -DOUT=viandor.css -DPARTS=a.css|b.css -DPRINT=print.css -P stylesheet.cmake

string(REPLACE "|" ";" parts "${PARTS}")
file(WRITE ${OUT} "")
foreach(part IN LISTS parts)
  file(READ ${part} text)
  file(APPEND ${OUT} "${text}")
endforeach()
file(READ ${PRINT} text)
file(APPEND ${OUT} "@media print {\n${text}}\n")
