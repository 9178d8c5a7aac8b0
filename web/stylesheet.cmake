# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes one of the page's stylesheets from its parts, in order, at build
# time, without the comments and indentation, which the browser does not
# need: the stylesheet the first paint waits for must arrive in the first
# round trip of a new connection (about 14 KB) to come soonest.
#   cmake -DOUT=viandor.css -DPARTS=a.css|b.css -P stylesheet.cmake

string(REPLACE "|" ";" parts "${PARTS}")
set(sheet "")
foreach(part IN LISTS parts)
  file(READ ${part} text)
  string(APPEND sheet "${text}\n")
endforeach()
# A comment runs from /* to the first */ (CSS comments do not nest).
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" sheet "${sheet}")
string(REGEX REPLACE "\n[ \t]+" "\n" sheet "${sheet}")
string(REGEX REPLACE "\n\n+" "\n" sheet "${sheet}")
string(REGEX REPLACE "^\n" "" sheet "${sheet}")
file(WRITE ${OUT} "${sheet}")
