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
// (window/form_controls.h); each one's objectName is its control name. It
// keeps the record of its last calculation for the record's actions.

#include "engine/design_sheet.h"
#include "layout/record_keeper.h"
#include "window/record_holder.h"

#include <QWidget>

#include <memory>
#include <string_view>

namespace viandor {

class FormControls;
class RecordActions;
class ResultAnnouncement;

class Form1 : public QWidget, public RecordHolder {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    const DesignSheet& Sheet() const override { return sheet; }

    // Replaces the modal box through which refusals are shown (tests do).
    void SetWarningBox(WarningBox box);

    DesignRecord Record() override;
    DesignSheet RecordedSheet() override;
    void Announce(const QString& line) override;

    RecordActions* Actions() const { return actions; }

    // Opens this many steps down and right of the centre: the program's
    // place among the Viandor windows open (window/window_place.h).
    void SetCascade(int steps) { cascade = steps; }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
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

    QWidget* Control(std::string_view name) const;

    DesignSheet sheet;
    WarningBox warningBox;
    RecordKeeper keeper;
    RecordActions* actions = nullptr;

    std::unique_ptr<FormControls> controls;
    ResultAnnouncement* announcement = nullptr;
    bool shown = false;
    bool awaitingFrame = false; // shown, but no window manager's frame seen yet
    int cascade = 0;
};

} // namespace viandor
