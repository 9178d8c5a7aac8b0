// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessible_line_edit.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace viandor {

LineEditInterface::LineEditInterface(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* LineEditInterface::box() const { return static_cast<QLineEdit*>(widget()); }

void* LineEditInterface::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    // The result box is never editable; a box that is only disabled for the
    // moment keeps the interface and refuses edits while disabled.
    if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditInterface::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

void LineEditInterface::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State LineEditInterface::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectable = true;
    state.selected = box()->hasSelectedText();
    return state;
}

void LineEditInterface::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int LineEditInterface::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

void LineEditInterface::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditInterface::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        box()->deselect();
}

void LineEditInterface::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditInterface::cursorPosition() const { return box()->cursorPosition(); }

void LineEditInterface::setCursorPosition(int position) { box()->setCursorPosition(position); }

QString LineEditInterface::text(int startOffset, int endOffset) const {
    if (startOffset < 0 || endOffset < startOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditInterface::Offset(int offset) const { return offset == -2 ? cursorPosition() : offset; }

QString LineEditInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textBeforeOffset(Offset(offset), boundaryType, startOffset,
                                                      endOffset);
}

QString LineEditInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAfterOffset(Offset(offset), boundaryType, startOffset,
                                                     endOffset);
}

QString LineEditInterface::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAtOffset(Offset(offset), boundaryType, startOffset,
                                                  endOffset);
}

int LineEditInterface::characterCount() const { return static_cast<int>(box()->text().size()); }

QRect LineEditInterface::characterRect(int offset) const {
    const QString text = box()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    // Measured from the caret, the one place the box tells: the text is
    // drawn in one run of the box's font on either side of it.
    const QFontMetrics metrics(box()->font());
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(box()->cursorPosition()));
    const QRect glyph(x, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
    return glyph.translated(box()->mapToGlobal(QPoint(0, 0)));
}

int LineEditInterface::offsetAtPoint(const QPoint& point) const {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void LineEditInterface::scrollToSubstring(int startIndex, int endIndex) {
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString LineEditInterface::attributes(int offset, int* startOffset, int* endOffset) const {
    // A text box's text has one look throughout: a single run, with no
    // attributes beyond the defaults.
    const int length = characterCount();
    offset = Offset(offset);
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

// Edits reach only a box the user could type into at this moment.
bool LineEditInterface::Writable() const { return box()->isEnabled() && !box()->isReadOnly(); }

void LineEditInterface::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void LineEditInterface::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LineEditInterface::replaceText(int startOffset, int endOffset, const QString& text) {
    if (!Writable())
        return;
    const int length = characterCount();
    if (endOffset == -1) // the end of the text, as in AT-SPI
        endOffset = length;
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, startOffset, length);
    // Typed over a selection, as the user would: one step in the box's undo
    // history, and the box tells screen readers of the change itself.
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->insert(text);
}

} // namespace viandor
