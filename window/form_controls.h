// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The form's controls, built from the layout table: what the design session
// reads of them before an operation, and every bound control drawn from the
// view it gives back after. The window holds one; the printed record draws
// a form of its own from the view of the design it records. Events and focus
// are the window's business.

#include "layout/binding.h"
#include "layout/design_session.h"
#include "layout/session_view.h"

#include <array>
#include <string_view>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace viandor {

class FormControls : public ControlReader {
public:
    // Gives `form` the layout's font and size and builds every control of
    // the table into it, in table order.
    explicit FormControls(QWidget* form);

    std::string TextOf(std::string_view control) const override;
    bool Selected(std::string_view option) const override;

    // Every bound control from `view`: the texts, the reliability list, the
    // mode's captions, the selections, the rigid inputs' state and what a
    // screen reader is told of each input.
    void Draw(const SessionView& view);

    // The control of that name; nullptr for an unknown name or one not built yet.
    QWidget* Control(std::string_view name) const;
    template <typename Widget>
    Widget* ControlAs(std::string_view name) const {
        return static_cast<Widget*>(Control(name));
    }

    // The members of each option group, as OptionGroups.
    const std::array<QRadioButton*, 2>& Group(std::size_t g) const { return groups[g]; }

private:
    void DrawCombo(const SessionView& view, const std::string& text);
    void DrawSelection(std::string_view group, Selection selected);
    static void DrawRigidInput(QLineEdit* box, const FieldState& state);
    void DrawSpokenTexts(const SessionView& view);

    std::vector<QWidget*> controls; // parallel to the layout table
    QComboBox* combo1 = nullptr;
    std::array<std::array<QRadioButton*, 2>, OptionGroups.size()> groups{}; // as OptionGroups
};

} // namespace viandor
