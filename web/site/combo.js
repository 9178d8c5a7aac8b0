// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An editable drop-down list, as the desktop's: a text field the user may
// type into, and a list whose entries keep every blank (an HTML <select> or
// <datalist> would collapse the double blank of "95 %  Zr=-1.645", and the
// engine would then refuse the label). Choosing an entry makes it the text;
// the arrow keys step through the entries as on the desktop.

// The field, its arrow and its list are the page's own (web/window_markup.cpp),
// the list's entries those of a fresh start.
export function bindCombo(box) {
  const input = box.querySelector("input");
  const arrow = box.querySelector(".arrow");
  const list = box.querySelector("[role=listbox]");

  let entries = [...list.children].map((item) => item.textContent);
  let active = -1;

  const isOpen = () => !list.hidden;
  const markActive = (index) => {
    active = index;
    for (const [i, item] of [...list.children].entries()) item.setAttribute("aria-selected", String(i === index));
    if (index >= 0) {
      input.setAttribute("aria-activedescendant", list.children[index].id);
      list.children[index].scrollIntoView({ block: "nearest" });
    } else {
      input.removeAttribute("aria-activedescendant");
    }
  };
  const open = () => {
    list.hidden = false;
    input.setAttribute("aria-expanded", "true");
    list.scrollIntoView({ block: "nearest" }); // the whole list on the screen where it can be
    markActive(entries.indexOf(input.value));
  };
  const close = () => {
    list.hidden = true;
    input.setAttribute("aria-expanded", "false");
    input.removeAttribute("aria-activedescendant");
  };
  // An entry set from a step of the closed list: the field is emptied first
  // and the entry set a moment later. Chromium reports only the changed part
  // of a field's text, and Orca speaks inserted text only when it is the
  // whole value: "95 %  Zr=-1.645" after "94 %  Zr=-1.555" was never said.
  // A selected text (the whole field, as Tab selects it) is first
  // unselected, in a step of its own: Orca takes the removal of text it last
  // knew selected for "Selection deleted." and said so before every level.
  // The entry is then left unselected.
  let stepping = [];
  let stepTo = null;
  const later = (ms, what) => stepping.push(setTimeout(what, ms));
  const stop = () => {
    stepping.forEach(clearTimeout);
    stepping = [];
    stepTo = null;
  };
  const choose = (index, step = false) => {
    if (index < 0 || index >= entries.length) return;
    stop();
    if (step && input.value) {
      stepTo = entries[index];
      const selected = input.selectionStart !== input.selectionEnd;
      // Emptied at once, within the key's own event, Orca says nothing of
      // it; emptied later it says "blank".
      if (selected) {
        input.setSelectionRange(input.value.length, input.value.length);
        later(50, () => { input.value = ""; });
      } else {
        input.value = "";
      }
      later(200, () => {
        input.value = stepTo;
        stepTo = null;
      });
      return;
    }
    input.value = entries[index];
    if (!step) input.select();
  };
  const text = () => stepTo ?? input.value;

  arrow.addEventListener("mousedown", (event) => {
    event.preventDefault(); // the text field keeps the focus
    input.focus();
    if (isOpen()) close();
    else open();
  });
  list.addEventListener("mousedown", (event) => event.preventDefault());
  // Under a finger the field is a list to pick from, since only its entries
  // are taken: a tap anywhere on it opens (or closes) the list, and no
  // on-screen keyboard rises. A hardware keyboard still types into it, and
  // a screen reader still meets the same editable combo box.
  const touch = matchMedia("(pointer: coarse)");
  const fitPointer = () => {
    if (touch.matches) input.inputMode = "none";
    else input.removeAttribute("inputmode");
  };
  fitPointer();
  touch.addEventListener("change", fitPointer);
  input.addEventListener("click", () => {
    if (!touch.matches) return;
    if (isOpen()) close();
    else open();
  });
  list.addEventListener("click", (event) => {
    const item = event.target.closest("[role=option]");
    if (!item) return;
    choose([...list.children].indexOf(item));
    close();
  });
  // Closed when the focus leaves the field for another place of the page,
  // but not when the whole window loses it for a moment (as it may while
  // being resized or turned).
  input.addEventListener("blur", (event) => { if (event.relatedTarget || document.hasFocus()) close(); });
  // The arrow keys step one entry. In the open list they move only the
  // highlight, which Enter takes and Escape leaves, and so do Home and End
  // (to the first and last entry) and the page keys, by a page: the
  // desktop's list shows 10 entries and a page key moves to the entry one
  // view further, 9 entries on. With the list closed the arrows and the
  // page keys change the text one entry at a time, and from no entry only a
  // step down reaches one.
  const page = 9;
  const steps = { ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page, Home: -Infinity, End: Infinity };
  const closedSteps = { ArrowDown: 1, ArrowUp: -1, PageDown: 1, PageUp: -1 };
  input.addEventListener("keydown", (event) => {
    const step = event.altKey ? undefined : (isOpen() ? steps : closedSteps)[event.key];
    if ((event.key === "ArrowDown" && event.altKey) || event.key === "F4") {
      if (isOpen()) close();
      else open();
    } else if (step) {
      const from = isOpen() ? active : entries.indexOf(text());
      const to = from < 0 ? (step > 0 ? Math.min(step, entries.length) - 1 : 0) : Math.min(Math.max(from + step, 0), entries.length - 1);
      if (isOpen()) {
        if (to < entries.length) markActive(to);
      } else if (from >= 0 || step > 0) {
        choose(to, true);
      }
    } else if ((event.key === "Enter" || event.key === "Escape") && isOpen()) {
      if (event.key === "Enter") choose(active);
      close();
    } else {
      return;
    }
    event.preventDefault();
  });

  return {
    element: box,
    focus: input,
    // The entries the list holds, and the text of the field.
    setList(labels) {
      if (labels.length === entries.length && labels.every((label, i) => label === entries[i])) return;
      entries = [...labels];
      list.replaceChildren(
        ...entries.map((label, i) => {
          const item = document.createElement("li");
          item.id = `${list.id}-${i}`;
          item.setAttribute("role", "option");
          item.setAttribute("aria-selected", "false");
          item.textContent = label;
          return item;
        }),
      );
    },
    setText(shown) {
      stop();
      if (input.value !== shown) input.value = shown;
    },
    text,
    close,
  };
}
