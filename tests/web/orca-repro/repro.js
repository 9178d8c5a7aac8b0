// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens and closes the box as warning-box.js does (the page made inert,
// show(), the button focused), and no more. A role given in the address
// (?role=dialog, or ?role= for none) replaces alertdialog, to compare.
const box = document.getElementById("box");
const page = document.getElementById("page");
const opener = document.getElementById("open");
const params = new URLSearchParams(location.search);
// The site's texts, as walk.py gives them (?title=…&message=…).
document.getElementById("title").textContent = params.get("title");
document.getElementById("message").textContent = params.get("message");
const role = params.get("role");
if (role !== null) {
  if (role) box.setAttribute("role", role);
  else box.removeAttribute("role");
}
// ?name=label names the box by aria-label (the title's text) instead of
// aria-labelledby; ?description= drops aria-describedby.
if (params.get("name") === "label") {
  box.removeAttribute("aria-labelledby");
  box.setAttribute("aria-label", document.getElementById("title").textContent);
}
if (params.get("description") === "") box.removeAttribute("aria-describedby");
opener.addEventListener("click", () => {
  page.inert = true;
  box.show();
  document.getElementById("ok").focus();
});
document.getElementById("ok").addEventListener("click", () => {
  page.inert = false;
  opener.focus();
  box.close();
});
