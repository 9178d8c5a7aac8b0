// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// On a screen narrower than the window, the whole window is scaled down to
// the width, never reflowed: its controls keep their places.

export function fitToWidth(desktop) {
  const fit = () => {
    desktop.style.transform = "";
    const natural = desktop.getBoundingClientRect();
    const scale = Math.min(1, document.documentElement.clientWidth / natural.width);
    if (scale < 1) {
      desktop.style.transform = `scale(${scale})`;
      // A transform keeps the layout box: give back the height it no longer takes.
      desktop.style.marginBottom = `${natural.height * (scale - 1)}px`;
    } else {
      desktop.style.marginBottom = "";
    }
  };
  window.addEventListener("resize", fit);
  fit();
}
