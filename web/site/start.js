// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start. The window is in the page as written (web/write_page.cpp);
// before its first paint, which this script's element holds back, only its
// arrangement is chosen (and an app's window sized to it). Once it is on the
// screen (its first contentful paint; at the latest a second after this, as
// in a hidden tab, which paints nothing) its controls are bound to work
// before the engine has come (form.js), and then the rest of the page and
// the engine come (page.js): nothing of them delays the window, nor do the
// app's manifest and the printed page's stylesheet, named only then. A
// module that cannot be had is reported as an error on the window, for
// start-failure.js to explain.

import { arrange } from "./arrangement.js";
import { fitApp } from "./app-window.js";

const form = document.querySelector("#window > [role=main]");
arrange(form);
fitApp(form.closest("#desktop"));

new Promise((resolve) => {
  const painted = (list) => { if (list.getEntries().some((e) => e.name === "first-contentful-paint")) resolve(); };
  new PerformanceObserver(painted).observe({ type: "paint", buffered: true });
  setTimeout(resolve, 1000);
})
  .then(() => {
    const link = (attributes) => document.head.append(Object.assign(document.createElement("link"), attributes));
    link({ rel: "manifest", href: "manifest.webmanifest" });
    link({ rel: "stylesheet", href: "print.css", media: "print" });
    return import("./form.js");
  })
  .then(() => import("./page.js"))
  .catch((error) => window.dispatchEvent(new ErrorEvent("error", { error, message: String(error) })));
