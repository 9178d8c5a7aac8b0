// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A new version of the site, once its service worker has kept all of it,
// is said in one line below the window, with a button that loads it now.
// Until then, or without the click until every window of this version has
// closed, the page goes on with the version it started with: a window
// never runs two.

const SAID = "Hay una versión nueva de Viandor lista.";
const LOAD = "Cargar ahora";

function offer(worker) {
  // A first visit's worker keeps the version already shown: nothing is new.
  if (!navigator.serviceWorker.controller || document.getElementById("new-version")) return;
  const line = document.createElement("p");
  line.id = "new-version";
  line.className = "links";
  line.setAttribute("role", "status");
  const load = Object.assign(document.createElement("button"), { type: "button", className: "link-button", textContent: LOAD });
  load.addEventListener("click", () => {
    navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
    worker.postMessage("load-new-version");
  });
  line.append(`${SAID} `, load);
  document.getElementById("desktop").append(line);
}

function watch(worker) {
  if (!worker) return;
  if (worker.state === "installed") offer(worker);
  else worker.addEventListener("statechange", () => { if (worker.state === "installed") offer(worker); });
}

// `registration`: the page's service worker registration.
export function offerNewVersion(registration) {
  watch(registration.waiting || registration.installing);
  registration.addEventListener("updatefound", () => watch(registration.installing));
}
