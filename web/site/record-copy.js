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
//
// The record is written by a copy of the page's own (the editing command
// "copy", run by the button's click), into the copy event's data: every
// engine puts that on the clipboard as given, where the asynchronous
// clipboard's write goes through a sanitizer (Firefox's drops the
// attributes that give spreadsheets each cell's value, and a Calc in a
// comma region then reads -1.645 as -1645). The editing command needs no
// secure context either: it works on a plain-HTTP intranet, where
// navigator.clipboard does not exist.

// Whether the user has text selected, in a field or on the page.
function textSelected() {
  const active = document.activeElement;
  if (active && typeof active.selectionStart === "number" && active.selectionStart !== active.selectionEnd) return true;
  return !document.getSelection().isCollapsed && document.getSelection().toString() !== "";
}

// How long the note stays.
// Shows a text in the footer's note, which hides itself once its time is up.
function footerNote(shownMilliseconds) {
  const note = document.getElementById("copy-note");
  let hiding;
  return (text) => {
    if (!note) return;
    note.textContent = text;
    note.hidden = false;
    clearTimeout(hiding);
    hiding = setTimeout(() => { note.hidden = true; }, shownMilliseconds);
  };
}

// `page.forms()` gives the record's { html, text }, dated now;
// `page.copyOfResult()` what a copy with nothing selected gives, { text,
// note }; `speak(text)` speaks in the live region.
export function enableCopying(page, texts, speak) {
  const show = footerNote(texts.noteMilliseconds);
  const say = (text) => { speak(text); show(text); };
  // What the page's own copy writes, while it runs.
  let record = null;
  document.addEventListener("copy", (event) => {
    if (record) {
      event.preventDefault();
      event.clipboardData.setData("text/html", record.html);
      event.clipboardData.setData("text/plain", record.text);
      record.written = true;
      return;
    }
    if (textSelected()) return;
    const { text, note } = page.copyOfResult();
    event.preventDefault();
    // With no result nothing is written, and the clipboard keeps what it holds.
    if (text) event.clipboardData.setData("text/plain", text);
    say(note);
  });
  // WebKit enables the command without a selection only where the page
  // says, in "beforecopy", that it copies itself.
  document.addEventListener("beforecopy", (event) => { if (record) event.preventDefault(); });

  // Run by the click itself: the browser lets a page copy only while the
  // user's gesture lasts.
  return function copyRecord() {
    record = { ...page.forms(), written: false };
    try {
      document.execCommand("copy");
    } catch {
      // refused: said below
    }
    const { written } = record;
    record = null;
    say(written ? texts.copied : texts.refused);
  };
}
