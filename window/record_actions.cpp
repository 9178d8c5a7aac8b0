// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/record_actions.h"

#include "layout/binding.h"
#include "layout/design_record.h"
#include "layout/printed_page.h"
#include "layout/record_commands.h"
#include "layout/record_date.h"
#include "layout/record_forms.h"
#include "window/copy_note.h"
#include "window/pdf_export.h"
#include "window/preview_keys.h"
#include "window/print_setup.h"
#include "window/record_holder.h"
#include "window/record_print.h"
#include "window/text.h"
#include "window/user_manual.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace viandor {
namespace {

// The keyboard's two requests for a context menu: the Menu key, or Shift+F10 with Shift alone, so
// Ctrl+Shift+F10 does not count.
bool OpensMenu(const QKeyEvent* key) {
    return key->key() == Qt::Key_Menu ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

} // namespace

RecordActions::RecordActions(QWidget* window, RecordHolder& holder)
    : QObject(window), form(window), holder(holder) {
    // One row per window action: caption, keys and the member run when triggered. The loop fills
    // actions from these rows in order and counts by actions, so the rows must be as many as
    // actions holds.
    const struct {
        std::string_view Text;
        QKeySequence Keys;
        void (RecordActions::*Run)();
    } items[]{
        {PrintRecordItem, QKeySequence(Qt::CTRL | Qt::Key_P), &RecordActions::PrintPreview},
        {CopyRecordItem, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         &RecordActions::CopyRecordNow},
        {CopyResultItem, QKeySequence(Qt::CTRL | Qt::Key_C), &RecordActions::CopyResultNow},
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        auto* action = new QAction(Text(items[i].Text), form);
        action->setShortcut(items[i].Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, items[i].Run);
        form->addAction(action);
        actions[i] = action;
    }
    // Every control's keys: Ctrl+C in a text box with nothing selected, the
    // Menu key and Shift+F10 wherever the focus is.
    for (QWidget* child : form->findChildren<QWidget*>()) {
        // Only the controls that exist now are filtered, so the form's controls must be made
        // before this object.
        child->installEventFilter(this);
        if (auto* box = qobject_cast<QLineEdit*>(child))
            GiveEditMenu(box);
    }
    // The form too, so a right click on its background reaches eventFilter as a context menu
    // event.
    form->installEventFilter(this);
}

void RecordActions::GiveEditMenu(QLineEdit* box) {
    // With the custom policy the box emits customContextMenuRequested instead of showing Qt's own
    // menu.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& pos) {
        // The result box is no editable text box: the window's menu.
        if (box->isReadOnly()) {
            ExecWindowMenu(box->mapToGlobal(pos));
            return;
        }
        // Qt's menu for the box, with the window's actions after a separator; the caller owns it,
        // hence the delete once exec returns.
        QMenu* menu = box->createStandardContextMenu();
        menu->addSeparator();
        for (QAction* action : actions)
            menu->addAction(action);
        menu->exec(box->mapToGlobal(pos));
        delete menu;
    });
}

void RecordActions::ExecWindowMenu(const QPoint& globalPos) {
    QMenu menu(Text(RecordMenuTitle), form);
    menu.setObjectName(QStringLiteral("WindowMenu"));
    menu.setAccessibleName(Text(RecordMenuTitle));
    for (QAction* action : actions)
        menu.addAction(action);
    UserManual::AddToMenu(menu, form);
    menu.exec(globalPos);
}

// Checks in order: a context menu on the form itself, then the menu keys, then Ctrl+C; every other
// event goes on to its widget.
bool RecordActions::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    if (event->type() == QEvent::ContextMenu && widget == form) {
        ExecWindowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (OpensMenu(key)) {
        // As the Menu key does where the platform turns it into a menu
        // event: the focused control's menu, at its middle.
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
        const QPoint middle = at->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, middle, at->mapToGlobal(middle));
        // Sent as a keyboard context menu event, the control answers it as a right click: a text
        // box through GiveEditMenu's handler, the form with the window's menu.
        QApplication::sendEvent(at, &menu);
        return true;
    }
    // A text box copies its selection itself; without one, Ctrl+C copies
    // the result, as a calculator's does.
    if (key->matches(QKeySequence::Copy)) {
        auto* box = qobject_cast<QLineEdit*>(widget);
        // With a selection, or outside a text box, the key goes on and the focused control copies
        // as usual.
        if (box != nullptr && !box->hasSelectedText()) {
            CopyResultNow();
            return true;
        }
    }
    return false;
}

void RecordActions::PrintPreview() {
    // Record, date and sheet are taken once, before the preview opens, so every repaint draws the
    // same page; the lambda's references stay valid because exec blocks in this scope.
    const PrintedPage page = PrintedPageOf(holder.Record(), RecordDateNow());
    const DesignSheet pictured = holder.RecordedSheet();
    QPrinter printer;
    PreparePrinter(printer);
    // Margins come after PreparePrinter, which leaves them to its caller.
    const double margin = PageMarginMillimetres;
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, form);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(Text(PrintRecordItem));
    PreparePreview(preview, form);
    MakePreviewKeyboardReady(preview);
    UsePdfExportWhereNeeded(preview);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { PaintRecord(*target, page, pictured); });
    preview.exec();
}

void RecordActions::CopyRecordNow() {
    const DesignRecord record = holder.Record();
    const std::string date = RecordDateNow();
    // The clipboard takes ownership of the data: HTML for rich text targets and tab-separated text
    // for plain ones, both built from one record and one date.
    auto* data = new QMimeData;
    data->setHtml(QString::fromStdString(RecordHtml(record, date)));
    data->setText(QString::fromStdString(RecordTsv(record, date)));
    QApplication::clipboard()->setMimeData(data);
    holder.Announce(Text(RecordCopied));
    CopyNote::Show(form, Text(RecordCopied));
}

void RecordActions::CopyResultNow() {
    const ResultCopy copy = CopyOfResult(holder.Sheet());
    // With no text the clipboard is left as it was, but the note is still announced and shown.
    if (!copy.Text.empty())
        QApplication::clipboard()->setText(QString::fromStdString(copy.Text));
    holder.Announce(Text(copy.Note));
    CopyNote::Show(form, Text(copy.Note));
}

} // namespace viandor
