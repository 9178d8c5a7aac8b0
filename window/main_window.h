// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form1, the program's one window.
//
// It owns one DesignSheet for its whole life. Every event runs the same way:
// the texts and selections the widgets show are copied into the sheet, the
// operation (a mode click, start-up, Calculate) runs on the sheet alone, and
// the window then redraws every bound widget from the sheet. Nothing is ever
// read back from a caption. The widgets themselves come from the layout table
// (layout/control_table.h); each one's objectName is its control name.

#include "engine/design_sheet.h"
#include "layout/binding.h"
#include "layout/record_keeper.h"

#include <QWidget>

#include <array>
#include <string_view>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace viandor {

class RecordActions;
class ResultAnnouncement;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    const DesignSheet& Sheet() const { return sheet; }

    // Replaces the modal box through which refusals are shown (tests do).
    void SetWarningBox(WarningBox box);

    // The design record of the last successful "Calcular", against what the
    // controls show now, and the sheet it is of (the sheet now where there
    // is none): the window printed with it is drawn from that sheet.
    DesignRecord Record();
    DesignSheet RecordedSheet();

    // Shows `shown` as this window's own sheet: the printed picture of a
    // record is a window drawn from the record's sheet.
    void ShowSheet(const DesignSheet& shown);

    // Says `line` to a screen reader, as a result is said.
    void Announce(const QString& line);

    RecordActions* Actions() const { return actions; }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // A text box or the observation label, and what it shows of the sheet.
    struct BoundText {
        QWidget* Widget;
        const TextBinding* Binding;
    };

    void BuildControls();
    void SetTabOrder();
    void ConnectEvents();
    void NameTheCombo();
    void CalculateClick();
    void PlaceInScreenCentre();

    template <typename Operation>
    void Run(Operation operation) {
        CollectInputs();
        operation();
        Redraw();
    }
    void CollectInputs();
    void Redraw();
    void RedrawSelections();
    void RedrawRigidInput(QLineEdit* box, const FieldState& state);
    void RedrawAccessibleNames();

    QWidget* Control(std::string_view name) const;
    template <typename Widget>
    Widget* ControlAs(std::string_view name) const {
        return static_cast<Widget*>(Control(name));
    }

    DesignSheet sheet;
    WarningBox warningBox;
    RecordKeeper keeper;
    RecordActions* actions = nullptr;

    std::vector<QWidget*> controls; // parallel to the layout table
    std::vector<BoundText> texts;
    QComboBox* combo1 = nullptr;
    std::array<std::array<QRadioButton*, 2>, OptionGroups.size()> groups{}; // as OptionGroups
    QLineEdit* text6 = nullptr;
    ResultAnnouncement* announcement = nullptr;
    bool shown = false;
    bool awaitingFrame = false; // shown, but no window manager's frame seen yet
};

} // namespace viandor
