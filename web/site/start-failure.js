// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start, watched. Until the engine has started, the page's last
// line says "Cargando Viandor…", and what needs the engine ("Calcular",
// "Imprimir registro", "Copiar registro") says, when pressed, that it cannot
// work yet. When the page cannot start, says why above the window, in plain
// words, and what to do, instead of "Cargando…" for ever; those commands
// then say why they do nothing. A plain script, not a module: it must run
// even when a module of the page cannot be had, and it hears of that as an
// error event on the page's script element. The engine's own failures
// page.js reports as an error event on the window, and it removes the
// loading line once it has started. Which file failed and how is found by
// asking for each again.

(() => {
  const ENGINE_WASM = "viandor-engine.wasm"; // the engine's WebAssembly, beside its script
  const root = document.documentElement;
  const loading = document.getElementById("loading");
  const announcement = document.getElementById("announcement");
  // Shown by the page itself from its first paint (without JavaScript the
  // stylesheet hides it, for the noscript text alone).

  const blockedByPolicy = new Set();
  document.addEventListener("securitypolicyviolation", (event) => blockedByPolicy.add(event.blockedURI));

  const fileName = (url) => decodeURIComponent(new URL(url).pathname.split("/").pop());

  // The scripts the page names; the modules they import, found as each is
  // read (some come only once the window has been drawn); then the
  // engine's WebAssembly.
  function firstFiles() {
    const urls = [...document.querySelectorAll("script[src], link[rel=modulepreload]")].map((e) => e.src || e.href);
    return [...new Set(urls)];
  }
  const imported = (text, base) =>
    [...text.matchAll(/(?:\bfrom\s*|\bimport\s*\(\s*)"(\.\/[^"]+\.js)"/g)].map((m) => new URL(m[1], base).href);

  const isWasm = (url) => url.endsWith(".wasm");
  const expectedType = (url) => (isWasm(url) ? "application/wasm" : "text/javascript");
  const typeFits = (url, type) => (isWasm(url) ? type === "application/wasm" : /^(text|application)\/(x-)?(javascript|ecmascript)$/.test(type));

  // A file of the site the server refused, as the browser has already
  // heard it (where it tells a page the status of what it loaded): known at
  // once, nothing fetched again.
  function refusedAlready() {
    for (const entry of performance.getEntriesByType("resource")) {
      const status = entry.responseStatus;
      const url = new URL(entry.name);
      if (status >= 400 && url.origin === location.origin && /\.(js|wasm)$/.test(url.pathname)) {
        return `El servidor no encontró el archivo «${fileName(entry.name)}» (respuesta ${status}).`;
      }
    }
    return "";
  }

  // Each file asked for again, all at once (on a slow network one after
  // another would tell the cause seconds late): its response, or null
  // where none came.
  const ask = (url) => fetch(url, { cache: "no-store" }).catch(() => null);

  // The cause, in plain words, of a start that failed with `error`.
  async function cause(error) {
    if (typeof WebAssembly !== "object") return "Este navegador no admite WebAssembly, o lo tiene desactivado.";
    // A host's own Content-Security-Policy, stricter than the page's, may
    // forbid compiling WebAssembly: tried on the smallest module there is.
    try {
      new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
    } catch {
      return "Una directiva de seguridad del sitio no permite que el navegador ejecute WebAssembly.";
    }
    const refused = refusedAlready();
    if (refused) return refused;
    const files = firstFiles();
    files.push(new URL(ENGINE_WASM, document.baseURI).href);
    const responses = new Map();
    for (let i = 0; i < files.length; ++i) {
      const url = files[i];
      const name = fileName(url);
      if (blockedByPolicy.has(url)) return `Una directiva de seguridad del navegador bloqueó el archivo «${name}».`;
      for (const file of files) if (!responses.has(file)) responses.set(file, ask(file));
      const response = await responses.get(url);
      if (!response) {
        // A browser does not tell a page apart a server that is down from a
        // network or an extension that refuses the request.
        return `No se pudo descargar el archivo «${name}»: el servidor no responde, o la red o una directiva de seguridad lo bloquean.`;
      }
      if (!response.ok) return `El servidor no encontró el archivo «${name}» (respuesta ${response.status}).`;
      const type = (response.headers.get("Content-Type") || "").split(";")[0].trim().toLowerCase();
      // A WebAssembly file of another type is read again as plain bytes; it
      // failed only if those are no WebAssembly either.
      if (!typeFits(url, type)) {
        return `El servidor envió el archivo «${name}» con el tipo «${type || "ninguno"}» en lugar de «${expectedType(url)}», y el navegador no pudo usarlo.`;
      }
      if (!isWasm(url)) {
        // Its modules before the engine's WebAssembly, each once.
        const wasm = files.pop();
        for (const next of imported(await response.text(), url)) if (!files.includes(next)) files.push(next);
        files.push(wasm);
      }
    }
    const message = (error && (error.message || String(error))) || "error desconocido";
    return `El motor de cálculo falló al arrancar (${message}).`;
  }

  function paragraph(text, className) {
    const p = document.createElement("p");
    p.textContent = text;
    if (className) p.className = className;
    return p;
  }

  let failed = false;
  let why = "";
  async function fail(error) {
    if (failed || root.dataset.ready === "true") return;
    failed = true;
    loading.hidden = true;
    loading.textContent = "";
    const message = document.createElement("div");
    message.id = "start-failure";
    message.className = "start-failure";
    message.setAttribute("role", "alert");
    why = await cause(error);
    message.append(
      paragraph("Viandor no pudo iniciarse.", "start-failure-title"),
      paragraph(why),
      paragraph("Qué hacer: vuelva a cargar la página. Si el problema sigue, avise a quien publica este sitio: " +
        "los archivos .wasm deben servirse con el tipo application/wasm y la carpeta del sitio debe estar completa, " +
        "como explica el README de Viandor."),
    );
    document.getElementById("desktop").prepend(message);
    root.dataset.startFailed = "true";
  }

  // Said on the loading line and in the live region; a message
  // equal to the one before ends in an invisible no-break space, which a
  // screen reader would otherwise take for a repeat and drop.
  function say(text) {
    loading.textContent = text;
    loading.hidden = false;
    loading.scrollIntoView({ block: "nearest" });
    announcement.textContent = "";
    const spoken = announcement.dataset.last === text ? `${text}\u00a0` : text;
    announcement.dataset.last = spoken;
    setTimeout(() => { announcement.textContent = spoken; }, 50);
  }

  document.addEventListener(
    "click",
    (event) => {
      const command = event.target.closest && event.target.closest("[data-needs-engine]");
      if (!command || !loading.isConnected) return;
      event.stopImmediatePropagation();
      const name = `«${command.textContent.trim()}»`;
      say(failed ? `${name} no puede funcionar porque Viandor no pudo iniciarse. ${why}`.trim()
        : `${name} todavía no puede funcionar: el motor de cálculo se está cargando. Vuelva a pulsarlo en un momento.`);
    },
    true,
  );

  // A script or module of the page that could not be had, or an error the
  // start threw (page.js reports the engine's own on the window).
  window.addEventListener(
    "error",
    (event) => {
      if (event.target === window) fail(event.error || event.message);
      else if (event.target instanceof HTMLScriptElement) fail(null);
    },
    true,
  );
})();
