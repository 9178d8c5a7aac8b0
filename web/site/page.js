// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 as a web page. Like the desktop window it owns one design sheet (in
// the engine) and runs every event the same way: copy what the controls show
// into the sheet, run the operation there, redraw every control from the
// sheet. No figure, caption or rule lives here.

import createEngine from "./viandor-engine.js";
import { buildControls } from "./controls.js";
import { arrange } from "./arrangement.js";
import { showWarningBox } from "./warning-box.js";
import { DesignRecord } from "./design-record.js";
import { enableCopying } from "./record-copy.js";

// An engine that cannot start is reported as an error on the window, for
// start-failure.js to explain; the page goes no further.
function failedToStart(error) {
  window.dispatchEvent(new ErrorEvent("error", { error, message: String(error) }));
  return new Promise(() => {});
}

const engine = await createEngine().catch(failedToStart);
const layout = engine.layout();
const form = document.getElementById(layout.name);
const controls = buildControls(form, layout);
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

let sheet = null;

function collect() {
  const inputs = { [binding.combo]: combo.text() };
  for (const g of binding.groups) inputs[g.name] = group(g).map((o) => o.checked);
  for (const name of binding.inputs) inputs[name] = control(name).focus.value;
  sheet.collect(inputs);
}

function setCaption(name, text) {
  const { row, element, caption } = control(name);
  if (caption.textContent !== text) caption.textContent = text;
  if (row.kind === "frame" && element.getAttribute("aria-label") !== text) element.setAttribute("aria-label", text);
}

function redraw(view = sheet.view()) {
  for (const [name, text] of Object.entries(view.texts)) {
    const { row, focus, caption } = control(name);
    if (row.kind === "combo") control(name).setText(text);
    else if (focus) { if (focus.value !== text) focus.value = text; }
    else if (caption.textContent !== text) caption.textContent = text;
  }
  combo.setList(view.list);
  for (const [name, text] of Object.entries(view.captions)) setCaption(name, text);
  for (const [name, field] of Object.entries(view.fields)) {
    const { focus } = control(name);
    focus.disabled = !field.enabled;
    focus.tabIndex = field.tabStop ? 0 : -1;
    focus.classList.toggle("button-face", field.buttonFace);
  }
  for (const g of binding.groups) group(g).forEach((option, i) => { option.checked = view[g.name][i]; });
  for (const [name, spoken] of Object.entries(view.spoken)) {
    const { focus } = control(name);
    if (focus.getAttribute("aria-label") !== spoken.name) focus.setAttribute("aria-label", spoken.name);
    if (spoken.description) focus.setAttribute("aria-description", spoken.description);
    else focus.removeAttribute("aria-description");
  }
}

function run(operation) {
  collect();
  const outcome = operation();
  redraw();
  return outcome;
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
  const outcome = run(() => sheet.calculate());
  if (outcome.refused) {
    announce("");
    await showWarningBox(outcome.text, outcome.title);
  } else {
    announce(outcome.announcement);
    // Zoomed in, the result may lie off the screen: bring all of it in.
    result.scrollIntoView({ block: "nearest", inline: "nearest" });
  }
}

// Start-up on a fresh sheet, as when the window loads: nothing is copied in
// from the controls, which then show the sheet's initial state.
function startUp({ focus = true } = {}) {
  if (sheet) sheet.delete();
  sheet = new engine.Sheet();
  sheet.setDecimalMark(decimalMark());
  sheet.startUp();
  redraw();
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
  if (matchMedia("(display-mode: standalone)").matches || matchMedia("(display-mode: minimal-ui)").matches) window.close();
  startUp();
}

// What is printed and copied: the design of the last "Calcular", or what
// is typed, as the engine records it against the controls now.
new DesignRecord(layout, {
  printedPage: () => { collect(); return sheet.printedPage(); },
  showRecorded: () => redraw(sheet.recordedView()),
  showNow: () => redraw(),
});
const copyRecord = enableCopying({
  forms: () => { collect(); return sheet.recordForms(); },
  result: () => sheet.result(),
}, engine.recordTexts(), announce);
document.getElementById("print-record").addEventListener("click", () => window.print());
document.getElementById("copy-record").addEventListener("click", copyRecord);

for (const g of binding.groups) {
  for (const option of group(g)) option.addEventListener("change", () => { if (option.checked) run(() => sheet.click(g.name)); });
}
control(binding.calculate).focus.addEventListener("click", calculate);
control(binding.exit).focus.addEventListener("click", exit);
document.getElementById("window-close").addEventListener("click", exit);
// The result box has a look of its own: it can be neither edited nor focused.
const result = control(binding.result).focus;
result.readOnly = true;
result.tabIndex = -1;
result.addEventListener("mousedown", (event) => event.preventDefault());

document.getElementById("window-title").textContent = layout.caption;
document.title = layout.caption;
document.documentElement.style.setProperty("--form-point-size", `${layout.pointSize}pt`);
form.setAttribute("aria-label", layout.caption);
document.getElementById("loading").remove();
document.getElementById("window").hidden = false;
startUp({ focus: false });
// Measured with the start-up captions in place.
arrange(form);
performance.mark("viandor-ready");
await settled();
if (!document.activeElement || document.activeElement === document.body) control(binding.firstFocus).focus.focus();
document.documentElement.dataset.ready = "true";

// The page works without its worker, only not offline: a failed register is
// no fault to report.
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("service-worker.js").catch(() => {});
  // With the calculator started, the worker keeps the manual and the license
  // too, in the background.
  navigator.serviceWorker.ready.then((registration) => registration.active.postMessage("keep-documents")).catch(() => {});
}
