// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 as a web page. Like the desktop window it drives one design session
// (in the engine): every event hands the session what the controls show and
// draws the view it gives back. No figure, caption or rule lives here.

import { controls, engineHasStarted } from "./form.js";
import { drawMode } from "./draw.js";
import { closeApp } from "./app-window.js";
import { showWarningBox } from "./warning-box.js";
import { DesignRecord } from "./design-record.js";
import { enableCopying } from "./record-copy.js";
import { offerNewVersion } from "./new-version.js";

// An engine that cannot start is reported as an error on the window, for
// start-failure.js to explain; the page goes no further.
function failedToStart(error) {
  window.dispatchEvent(new ErrorEvent("error", { error, message: String(error) }));
  return new Promise(() => {});
}

// Imported by start.js once the window is on the screen: the engine, some
// 250 KB, is asked for only then.
const { default: createEngine } = await import("./viandor-engine.js").catch(failedToStart);
const engine = await createEngine().catch(failedToStart);
// The controls are the page's own, bound before the engine came (form.js).
const control = (name) => controls.get(name);
// Which control shows which part of the sheet comes from the engine's
// binding table: no control name is spelled here.
const binding = engine.bindings();
const group = ({ members }) => members.map((name) => control(name).focus);
const combo = control(binding.combo);
const announcement = document.getElementById("announcement");

// Results carry the decimal mark of the browser's language; a language that
// is no valid tag (WebKitGTK reports "C" under the C locale) falls back to
// the browser's own default.
function decimalMark() {
  for (const locale of [navigator.language, undefined]) {
    try {
      const part = new Intl.NumberFormat(locale).formatToParts(1.5).find((p) => p.type === "decimal");
      if (part) return part.value;
    } catch {
      // not a language tag: try the next
    }
  }
  return ".";
}

let session = null;

// What the controls show, by control name, as the session reads it.
function inputs() {
  const shown = { [binding.combo]: combo.text() };
  for (const g of binding.groups) g.members.forEach((name, i) => { shown[name] = group(g)[i].checked; });
  for (const name of binding.inputs) shown[name] = control(name).focus.value;
  return shown;
}

function redraw(json = session.view()) {
  const view = JSON.parse(json);
  for (const [name, text] of Object.entries(view.texts)) {
    const { kind, focus, caption } = control(name);
    if (kind === "combo") control(name).setText(text);
    else if (focus) { if (focus.value !== text) focus.value = text; }
    else if (caption.textContent !== text) caption.textContent = text;
  }
  combo.setList(view.list);
  drawMode(control, view);
  for (const g of binding.groups) group(g).forEach((option, i) => { option.checked = view.selections[g.name][i]; });
}

// Every result is said, the same one calculated twice included. Orca 43
// drops a live-region message equal to the one before ("believed to be
// duplicate message"), emptied in between or not: every other message ends
// in an invisible no-break space, so no two in a row are equal. What is
// still to be said of an earlier operation is dropped.
let pending = 0;
let told = 0;
function announce(text) {
  clearTimeout(pending);
  announcement.textContent = "";
  if (text) pending = setTimeout(() => { announcement.textContent = text + (++told % 2 ? "" : "\u00a0"); }, 50);
}

async function calculate() {
  const outcome = session.calculate(inputs());
  redraw(outcome.view);
  if (outcome.refused) {
    announce("");
    await showWarningBox(outcome.text, outcome.title);
  } else {
    announce(outcome.announcement);
    // Zoomed in, the result may lie off the screen: bring all of it in.
    result.scrollIntoView({ block: "nearest", inline: "nearest" });
  }
}

function freshSession() {
  if (session) session.delete();
  session = new engine.Session(decimalMark());
}

// Start-up on a fresh session, as when the window loads: nothing is taken in
// from the controls, which then show the initial state.
function startUp({ focus = true } = {}) {
  freshSession();
  redraw(session.startUp());
  combo.close();
  announce("");
  if (focus) control(binding.firstFocus).focus.focus();
}

// The first focus waits until the load has settled: moved while Orca was
// still handling the page's load, it was sometimes never said.
function settled() {
  const loaded = document.readyState === "complete" ? Promise.resolve() : new Promise((resolve) => addEventListener("load", resolve, { once: true }));
  return loaded.then(() => new Promise((resolve) => setTimeout(resolve, 500)));
}

// "Salir" closes an installed app's window; a browser tab may not be closed
// by its page, so there the window starts afresh, as a new start would.
function exit() {
  closeApp();
  startUp();
}

// What is printed and copied: the design of the last "Calcular", or what
// is typed, as the engine records it against the controls now.
new DesignRecord(engine.printedWindow(), {
  printedPage: () => session.printedPage(inputs()),
  showRecorded: () => redraw(session.recordedView(inputs())),
  showNow: () => redraw(),
});
const copyRecord = enableCopying({
  forms: () => session.recordForms(inputs()),
  copyOfResult: () => session.copyOfResult(),
}, engine.recordTexts(), announce);
document.getElementById("print-record").addEventListener("click", () => window.print());
document.getElementById("copy-record").addEventListener("click", copyRecord);

for (const g of binding.groups) {
  for (const option of group(g)) option.addEventListener("change", () => { if (option.checked) redraw(session.choose(inputs(), g.name)); });
}
control(binding.calculate).focus.addEventListener("click", calculate);
control(binding.exit).focus.addEventListener("click", exit);
document.getElementById("window-close").addEventListener("click", exit);
const result = control(binding.result).focus;

// The window was in the page, at work, before the engine came: a fresh
// session takes in what was typed and chosen meanwhile, each option group's
// choice as its click.
freshSession();
redraw(session.resume(inputs()));
engineHasStarted();
document.getElementById("loading").remove();
performance.mark("viandor-ready");
await settled();
if (!document.activeElement || document.activeElement === document.body) control(binding.firstFocus).focus.focus();
document.documentElement.dataset.ready = "true";

// The page works without its worker, only not offline: a failed register is
// no fault to report.
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("service-worker.js").then(offerNewVersion).catch(() => {});
  // With the calculator started, the worker keeps the manual and the license
  // too, in the background.
  navigator.serviceWorker.ready.then((registration) => registration.active.postMessage("keep-documents")).catch(() => {});
}
