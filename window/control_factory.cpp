// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/control_factory.h"

#include "window/combo_choice.h"
#include "window/fixed_colours.h"
#include "window/text.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace viandor {
namespace {

Qt::Alignment HorizontalAlignment(TextAlign align) {
    switch (align) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Left: break;
    }
    return Qt::AlignLeft;
}

void SetAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
}

QWidget* MakeLabel(const ControlRow& row, QWidget* container) {
    auto* label = new QLabel(Text(row.Text), container);
    // Labels draw their text from the top and wrap it at their width, so the
    // two-line captions of the rigid inputs fit their 25-pixel boxes.
    label->setAlignment(HorizontalAlignment(row.Align) | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* MakeTextBox(const ControlRow& row, QWidget* container) {
    auto* box = new QLineEdit(container);
    box->setAlignment(HorizontalAlignment(row.Align) | Qt::AlignVCenter);
    // The first time an empty box takes the focus, Qt tells screen readers
    // that its caret moved before it tells them of the focus, and Orca then
    // skips the focus as already known: the box stays unnamed. Placing the
    // caret once here spends that first move.
    box->setCursorPosition(0);
    return box;
}

QWidget* MakeCombo(const ControlRow& row, QWidget* container) {
    auto* combo = new QComboBox(container);
    combo->setEditable(true);
    // Typed texts stay texts: they are never added to the reliability list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Nor are they completed to a label: "95" must stay "95" and be refused,
    // since the reliability is looked up by the exact text.
    combo->setCompleter(nullptr);
    combo->setEditText(Text(row.Text));
    FollowChoicesInList(combo);
    return combo;
}

QWidget* MakeWidget(const ControlRow& row, QWidget* container) {
    switch (row.Kind) {
    case ControlKind::Label: return MakeLabel(row, container);
    case ControlKind::Frame: return new QGroupBox(Text(row.Text), container);
    case ControlKind::Option: return new QRadioButton(Text(row.Text), container);
    case ControlKind::Combo: return MakeCombo(row, container);
    case ControlKind::TextBox: return MakeTextBox(row, container);
    case ControlKind::Button: {
        auto* button = new QPushButton(Text(row.Text), container);
        button->setAutoDefault(false); // neither button answers Enter
        return button;
    }
    }
    return nullptr;
}

void ApplyLook(const ControlRow& row, QWidget* widget) {
    QPalette palette = widget->palette();
    switch (row.Look) {
    case ControlLook::System: return;
    case ControlLook::Banner:
        SetAllGroups(palette, QPalette::Window, QColor(192, 192, 192));
        SetAllGroups(palette, QPalette::WindowText, Qt::black);
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setFrameShape(QFrame::Box);
        widget->setAutoFillBackground(true);
        break;
    case ControlLook::Credit:
        SetAllGroups(palette, QPalette::Window, Qt::black);
        SetAllGroups(palette, QPalette::WindowText, Qt::white);
        widget->setAutoFillBackground(true);
        break;
    case ControlLook::Result:
        // Red even while disabled, on the text box's own background rather
        // than the desktop's disabled grey: it is the answer to read.
        SetAllGroups(palette, QPalette::Text, ResultColour(palette));
        palette.setColor(QPalette::Disabled, QPalette::Base,
                         palette.color(QPalette::Active, QPalette::Base));
        break;
    case ControlLook::Observation:
        SetAllGroups(palette, QPalette::WindowText, ObservationColour(palette));
        break;
    }
    widget->setPalette(palette);
}

} // namespace

QRect TwipsRect(const ControlRow& row) {
    return {TwipsToPixels(row.Left), TwipsToPixels(row.Top), TwipsToPixels(row.Width),
            TwipsToPixels(row.Height)};
}

QWidget* CreateControl(const ControlRow& row, QWidget* container) {
    QWidget* widget = MakeWidget(row, container);
    widget->setObjectName(Text(row.Name));
    widget->setGeometry(TwipsRect(row));
    if (row.PointSize != DefaultPointSize || row.Bold) {
        QFont font = container->font();
        font.setPointSizeF(row.PointSize);
        font.setBold(row.Bold);
        widget->setFont(font);
    }
    ApplyLook(row, widget);
    return widget;
}

} // namespace viandor
