// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed app as an app. In a window of its own the system draws the
// title bar, so the page draws none (viandor.css, by the same display
// modes); the window opens the size of the page's window and its links;
// "Salir" closes it. In a browser tab the page keeps its drawn window.

const APP = "(display-mode: standalone), (display-mode: minimal-ui), (display-mode: window-controls-overlay)";

export const isApp = () => matchMedia(APP).matches;

// Closes the app's window, and says whether it tried: a browser tab may not
// be closed by its page. The manual and the license open beside the app,
// so that nothing comes before the app in its window, which its page may
// then always close.
export function closeApp() {
  if (!isApp()) return false;
  window.close();
  return true;
}

// Where the browser lets an app's page size its window (a desktop's, not a
// phone's, whose app has the whole screen): the window as the desktop
// arrangement draws it, with its links, on the desktop around them; as
// tall as the whole page, so that no scroll bar takes the width the window
// needs (the loading line lies over the desktop's margin, viandor.css).
export function fitApp(desktop) {
  if (!isApp() || matchMedia("(pointer: coarse)").matches) return;
  const root = document.documentElement;
  root.classList.add("app-fitted");
  const column = root.classList.contains("column");
  root.classList.remove("column");
  const w = Math.ceil(desktop.getBoundingClientRect().width);
  const h = Math.ceil(Math.max(...[...document.body.children].map((e) => e.getBoundingClientRect().bottom + scrollY)));
  root.classList.toggle("column", column);
  if (w !== innerWidth || h !== innerHeight) window.resizeTo(w + outerWidth - innerWidth, h + outerHeight - innerHeight);
}
