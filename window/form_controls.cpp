// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form_controls.h"

#include "layout/captions.h"
#include "layout/control_table.h"
#include "window/control_factory.h"
#include "window/look.h"
#include "window/text.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace viandor {
namespace {

// Group boxes, labels and buttons each take a caption their own way. A widget of any other kind is
// left untouched.
void SetCaption(QWidget* widget, const QString& caption) {
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->setTitle(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
}

// Qt tells every screen reader of each name it is given, changed or not.
void SetSpokenTexts(QWidget* widget, const QString& name, const QString& description) {
    // Comparing first spares the screen reader an announcement when the text has not changed.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void SetTextIfChanged(QLineEdit* box, const std::string& text) {
    // Rewriting an unchanged text would move the caret and drop the undo history.
    const QString shown = QString::fromStdString(text);
    if (box->text() != shown)
        box->setText(shown);
}

} // namespace

FormControls::FormControls(QWidget* form) {
    // The family is looked up through the substitutions UseLayoutLook installs.
    QFont formFont(QString::fromLatin1(LayoutFontFamily));
    formFont.setPointSizeF(DefaultPointSize);
    form->setFont(formFont);
    // The layout's twips are rounded to the nearest pixel.
    form->resize(TwipsToPixels(FormWidth), TwipsToPixels(FormHeight));

    controls.reserve(ControlTable.size());
    for (const ControlRow& row : ControlTable) {
        // A container's row must come before its children's rows, since Control gives nullptr for
        // a control not built yet.
        QWidget* container = row.Container == FormName ? form : Control(row.Container);
        // Appending in table order keeps `controls` index-aligned with ControlTable, and Control
        // relies on that.
        controls.push_back(CreateControl(row, container));
    }

    combo1 = ControlAs<QComboBox>(ReliabilityCombo.Name);
    for (std::size_t g = 0; g < OptionGroups.size(); ++g)
        for (int i = 0; i < 2; ++i)
            groups[g][i] = ControlAs<QRadioButton>(OptionGroups[g].Members[i]);
    // A box the calculation writes (the result) can be neither edited nor focused.
    for (const TextBinding& text : TextBindings) {
        auto* box = qobject_cast<QLineEdit*>(Control(text.Name));
        // Input boxes, and bound names that are not line edits, keep their default behaviour.
        if (text.Way != Direction::Output || box == nullptr)
            continue;
        box->setEnabled(false);
        box->setFocusPolicy(Qt::NoFocus);
        box->setReadOnly(true);
    }
}

std::string FormControls::TextOf(std::string_view control) const {
    // The combo is editable, so its current text is what was typed or chosen.
    if (control == ReliabilityCombo.Name)
        return combo1->currentText().toStdString();
    // Any other name is taken to be a line edit.
    return ControlAs<QLineEdit>(control)->text().toStdString();
}

bool FormControls::Selected(std::string_view option) const {
    return ControlAs<QRadioButton>(option)->isChecked();
}

void FormControls::Draw(const SessionView& view) {
    // A text goes to the combo, a line edit or a label. Any other widget is assumed to be a label.
    for (const auto& [name, text] : view.Texts) {
        QWidget* widget = Control(name);
        if (name == ReliabilityCombo.Name)
            DrawCombo(view, text);
        else if (auto* box = qobject_cast<QLineEdit*>(widget))
            SetTextIfChanged(box, text);
        else
            static_cast<QLabel*>(widget)->setText(QString::fromStdString(text));
    }
    for (const auto& [name, state] : view.Fields)
        DrawRigidInput(ControlAs<QLineEdit>(name), state);
    for (const auto& [name, caption] : view.Captions)
        SetCaption(Control(name), Text(caption));
    for (const auto& [name, selected] : view.Groups)
        DrawSelection(name, selected);
    // Spoken texts come last, after every caption and text has been set.
    DrawSpokenTexts(view);
}

void FormControls::DrawCombo(const SessionView& view, const std::string& text) {
    QStringList list;
    for (const std::string& label : view.ReliabilityList)
        list.append(QString::fromStdString(label));
    QStringList shownList;
    for (int i = 0; i < combo1->count(); ++i)
        shownList.append(combo1->itemText(i));
    const QString comboText = QString::fromStdString(text);
    // The list is rebuilt only when its entries differ from those shown.
    if (shownList != list) {
        combo1->clear();
        combo1->addItems(list);
        // No entry is current until one is chosen: the text is not a label.
        combo1->setCurrentIndex(-1);
    }
    // The edit text is set after any rebuild, so it survives the clearing.
    if (combo1->currentText() != comboText)
        combo1->setEditText(comboText);
}

void FormControls::DrawSelection(std::string_view name, Selection selected) {
    // The name must be an option group. Its offset in OptionGroups is its index in `groups`.
    const OptionGroupBinding& binding = *FindOptionGroup(name);
    const std::array<QRadioButton*, 2>& group =
        groups[static_cast<std::size_t>(&binding - OptionGroups.data())];
    // Without the blockers, setChecked would raise toggled, which the window answers with Choose
    // and another Draw.
    const QSignalBlocker block0(group[0]);
    const QSignalBlocker block1(group[1]);
    if (!selected[0] && !selected[1]) {
        // An exclusive group refuses to clear its last selected member.
        for (QRadioButton* option : group) {
            // Auto-exclusivity is lifted only long enough to uncheck each member.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    // Checking one member of the exclusive pair unchecks the other. Then, with nothing selected,
    // both members get StrongFocus; otherwise only the selected one does.
    for (int i = 0; i < 2; ++i)
        if (selected[i])
            group[i]->setChecked(true);
    // The tab key visits a group once, at its selected member; the arrow keys
    // move within it.
    for (int i = 0; i < 2; ++i)
        group[i]->setFocusPolicy(selected[i] || !(selected[0] || selected[1]) ? Qt::StrongFocus
                                                                              : Qt::ClickFocus);
}

void FormControls::DrawRigidInput(QLineEdit* box, const FieldState& state) {
    box->setEnabled(state.Enabled);
    // A box that is not a tab stop can still take the focus by a click.
    box->setFocusPolicy(state.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    const QPalette desktop = QGuiApplication::palette();
    // The colour comes from the application's palette, not the box's own: ButtonFace maps to
    // Button, and anything else to Base.
    const QColor back = state.BackColor == SystemColor::ButtonFace
                            ? desktop.color(QPalette::Active, QPalette::Button)
                            : desktop.color(QPalette::Active, QPalette::Base);
    QPalette palette = box->palette();
    // Setting all three groups keeps a disabled box on the same background.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, back);
    box->setPalette(palette);
}

void FormControls::DrawSpokenTexts(const SessionView& view) {
    for (const auto& [name, spoken] : view.Spoken) {
        QWidget* control = Control(name);
        const QString spokenName = QString::fromStdString(spoken.Name);
        const QString description = QString::fromStdString(spoken.Description);
        SetSpokenTexts(control, spokenName, description);
        // The combo's text field is what takes the focus and gets announced.
        if (auto* combo = qobject_cast<QComboBox*>(control))
            SetSpokenTexts(combo->lineEdit(), spokenName, description);
    }
}

QWidget* FormControls::Control(std::string_view name) const {
    // The controls are built in table order; one not built yet is nullptr.
    const ControlRow* row = FindControl(name);
    // The row's offset in ControlTable is its index. An unknown name maps to controls.size(),
    // which gives nullptr below.
    const auto i = row ? static_cast<std::size_t>(row - ControlTable.data()) : controls.size();
    return i < controls.size() ? controls[i] : nullptr;
}

} // namespace viandor
