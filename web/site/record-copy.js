// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying from the page, as from the desktop window: the footer's "Copiar
// registro" puts the design record on the clipboard as one HTML table and
// as tab-separated rows, and a copy (Ctrl+C) with no text selected copies
// the shown result. What happened is said in the live region, and shown
// for a few seconds in a note beside the footer's buttons (hidden from
// screen readers, which hear the live region); where the browser refuses
// its clipboard, nothing else changes.

// Whether the user has text selected, in a field or on the page.
function textSelected() {
  const active = document.activeElement;
  if (active && typeof active.selectionStart === "number" && active.selectionStart !== active.selectionEnd) return true;
  return !document.getSelection().isCollapsed && document.getSelection().toString() !== "";
}

// How long the note stays.
const NOTE_SHOWN_MS = 4000;

// Shows a text in the footer's note, which hides itself once its time is up.
function footerNote() {
  const note = document.getElementById("copy-note");
  let hiding;
  return (text) => {
    if (!note) return;
    note.textContent = text;
    note.hidden = false;
    clearTimeout(hiding);
    hiding = setTimeout(() => { note.hidden = true; }, NOTE_SHOWN_MS);
  };
}

// `page.forms()` collects the controls and gives { html, text }, dated now;
// `page.result()` the shown result; `speak(text)` speaks in the live region.
export function enableCopying(page, texts, speak) {
  const show = footerNote();
  const say = (text) => { speak(text); show(text); };
  document.addEventListener("copy", (event) => {
    if (textSelected()) return;
    const result = page.result();
    event.preventDefault();
    if (!result) {
      say(texts.noResult);
      return;
    }
    event.clipboardData.setData("text/plain", result);
    say(texts.resultCopied);
  });

  return async function copyRecord() {
    const { html, text } = page.forms();
    try {
      if (!navigator.clipboard || typeof ClipboardItem === "undefined") throw new Error("no asynchronous clipboard");
      await navigator.clipboard.write([new ClipboardItem({
        "text/html": new Blob([html], { type: "text/html" }),
        "text/plain": new Blob([text], { type: "text/plain" }),
      })]);
      say(texts.copied);
    } catch {
      say(texts.refused);
    }
  };
}
