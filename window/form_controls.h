// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The form's controls, built from the layout table, and what each shows of
// a design sheet: the texts and selections copied into a sheet before an
// operation, every bound control redrawn from one after it. Form1 holds the
// window's; the printed record draws a form of its own from the sheet it
// records. Events and focus are the window's business.

#include "engine/design_sheet.h"
#include "layout/binding.h"

#include <array>
#include <string_view>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace viandor {

class FormControls {
public:
    // Gives `form` the layout's font and size and builds every control of
    // the table into it, in table order.
    explicit FormControls(QWidget* form);

    // The texts and selections the controls show, into `sheet`.
    void Collect(DesignSheet& sheet) const;

    // Every bound control from `sheet`: the texts, the reliability list, the
    // mode's captions, the selections, the rigid inputs' state and what a
    // screen reader is told of each input.
    void Redraw(const DesignSheet& sheet);

    // The control of that name; nullptr for an unknown name or one not built yet.
    QWidget* Control(std::string_view name) const;
    template <typename Widget>
    Widget* ControlAs(std::string_view name) const {
        return static_cast<Widget*>(Control(name));
    }

    // The members of each option group, as OptionGroups.
    const std::array<QRadioButton*, 2>& Group(std::size_t g) const { return groups[g]; }

private:
    // A text box or the observation label, and what it shows of the sheet.
    struct BoundText {
        QWidget* Widget;
        const TextBinding* Binding;
    };

    void RedrawCombo(const DesignSheet& sheet);
    void RedrawSelections(const DesignSheet& sheet);
    static void RedrawRigidInput(QLineEdit* box, const FieldState& state);
    void RedrawSpokenTexts(const DesignSheet& sheet);

    std::vector<QWidget*> controls; // parallel to the layout table
    std::vector<BoundText> texts;
    QComboBox* combo1 = nullptr;
    std::array<std::array<QRadioButton*, 2>, OptionGroups.size()> groups{}; // as OptionGroups
};

} // namespace viandor
