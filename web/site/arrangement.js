// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two arrangements of the one window. Where the viewport holds the window at
// 1:1 and its captions fit their boxes, the page is the desktop window, to
// the pixel. Elsewhere (a phone, a zoomed or narrow browser window, a large
// minimum font size, wider text spacing) the same controls follow one
// another in one column (column.css). A touch screen gets the column at any
// width: the window's 11-px text and 13-px buttons are too small for a
// finger, on a landscape phone or a tablet as on a phone held upright. Both are measured, never guessed from
// the browser's name. After each choice (at every resize) the page's root
// gets the event "arranged". Switching moves no element, so typed texts, the
// selections, the result, an open list and the focus all stay.

const root = document.documentElement;
const COLUMN = "column";
const touch = matchMedia("(pointer: coarse)");

// Whether every caption is whole in its box in the desktop arrangement.
function captionsFit(form) {
  const overflows = (e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1;
  for (const e of form.querySelectorAll(".label, .option, .button")) if (overflows(e)) return false;
  for (const legend of form.querySelectorAll(".frame > .legend")) {
    if (legend.offsetLeft + legend.offsetWidth > legend.parentElement.clientWidth) return false;
  }
  return true;
}

export function arrange(form) {
  const desktop = form.closest("#desktop");
  let windowWidth = 0; // the window with its frame, at 1:1
  let printing = false;

  const choose = () => {
    if (printing) return;
    const wasColumn = root.classList.contains(COLUMN);
    const { scrollX, scrollY } = window;
    // Under a finger the column needs no measure (none before the first
    // paint on a phone).
    if (!windowWidth && !touch.matches) {
      root.classList.remove(COLUMN);
      windowWidth = desktop.getBoundingClientRect().width;
    }
    let column = touch.matches || root.clientWidth < windowWidth;
    if (!column) {
      root.classList.remove(COLUMN);
      column = !captionsFit(form);
    }
    root.classList.toggle(COLUMN, column);
    if (column === wasColumn) {
      // The measure may have moved the page: put it back.
      window.scrollTo(scrollX, scrollY);
    } else if (form.contains(document.activeElement)) {
      document.activeElement.scrollIntoView({ block: "nearest" });
    }
    root.dataset.arrangement = column ? COLUMN : "desktop";
    root.dispatchEvent(new Event("arranged"));
  };
  window.addEventListener("resize", choose);
  touch.addEventListener("change", choose);
  // The captions that take the width of their text grow with the user's
  // font size or text spacing, set at any time; a font still loading at
  // the start may measure otherwise. Either may change the choice.
  const grown = new ResizeObserver(choose);
  for (const caption of form.querySelectorAll(".frame > .legend, .option > span")) grown.observe(caption);
  document.fonts.ready.then(choose);
  // The printed design record shows the window itself, whatever the screen
  // it is printed from; the screen's arrangement comes back afterwards.
  // A minimum font size of the browser's enlarges the window's smallest
  // texts (its own point size) beyond their boxes: on paper every place of
  // the window is enlarged as much (print.css), and shrunk back whole.
  window.addEventListener("beforeprint", () => {
    printing = true;
    root.classList.remove(COLUMN);
    root.dataset.arrangement = "desktop";
    const specified = parseFloat(getComputedStyle(root).getPropertyValue("--form-point-size")) * 96 / 72;
    root.style.setProperty("--print-enlarge", Math.max(1, parseFloat(getComputedStyle(form).fontSize) / specified));
  });
  window.addEventListener("afterprint", () => {
    printing = false;
    root.style.removeProperty("--print-enlarge");
    choose();
  });
  choose();
}
