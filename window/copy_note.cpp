// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/copy_note.h"

#include "layout/binding.h"
#include "layout/control_table.h"
#include "window/control_factory.h"

#include <QEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>

namespace viandor {
namespace {

// Show looks the note up among the window's direct children by this name, so a window reuses the
// one note it already has instead of making another.
const QString NoteName = QStringLiteral("CopyNote");

// Halfway between the window's two buttons, in the window's coordinates.
QPoint BetweenTheButtons() {
    const QRect calculate = TwipsRect(*FindControl(CalculateButton.Name));
    const QRect exit = TwipsRect(*FindControl(ExitButton.Name));
    // x is midway between the calculate button's right edge and the exit button's left edge, y is
    // the calculate button's vertical centre; with right 100 and left 140, x is 120.
    return {(calculate.right() + exit.left()) / 2, calculate.center().y()};
}

} // namespace

CopyNote::CopyNote(QWidget* window)
    : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(NoteName);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Clicks pass through the note to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    // A tooltip's colours and margins, as the style draws one, in the
    // window's font: Windows' tooltip font is the desktop's (Wine's fell
    // back to a serif).
    setPalette(QToolTip::palette());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setFont(window->font());
    const int frame = style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this);
    // One pixel plus the style's tooltip frame width keeps the text clear of the frame drawn in
    // paintEvent.
    setMargin(1 + frame);
    leave.setSingleShot(true);
    leave.setInterval(ShownMilliseconds);
    // A single-shot timer that each Show restarts, so the note stays ShownMilliseconds after the
    // latest copy.
    connect(&leave, &QTimer::timeout, this, &QWidget::hide);
    // Watching the window's own events is what lets eventFilter hide the note along with it.
    window->installEventFilter(this);
}

bool CopyNote::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange: hide(); break;
    default: break;
    }
    // The note only reacts and consumes nothing, so the window still handles every event.
    return QLabel::eventFilter(watched, event);
}

void CopyNote::Show(QWidget* window, const QString& text) {
    auto* note = window->findChild<CopyNote*>(NoteName, Qt::FindDirectChildrenOnly);
    if (note == nullptr)
        note = new CopyNote(window);
    note->setText(text);
    // Sizing to the new text first makes width() and height() right for centring.
    note->adjustSize();
    // The note is a top-level window, so the point is mapped to screen coordinates. An 80 by 20
    // note centred on (500, 300) goes to (460, 290).
    const QPoint centre = window->mapToGlobal(BetweenTheButtons());
    note->move(centre - QPoint(note->width() / 2, note->height() / 2));
    note->show();
    note->raise();
    note->leave.start();
}

void CopyNote::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, frame);
    // The painter must end before QLabel::paintEvent opens its own painter on the same widget,
    // which then draws the text over the panel.
    painter.end();
    QLabel::paintEvent(event);
}

} // namespace viandor
