// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one window (the form Form1).
//
// It drives one design session for its whole life: every event hands the
// session its controls and an operation (a choice, start-up, "Calcular"),
// and draws the view the session gives back. Nothing is ever read back from a
// caption. The widgets themselves come from the layout table
// (window/form_controls.h); each one's objectName is its control name.

#include "layout/design_session.h"
#include "window/record_holder.h"

#include <QWidget>

#include <memory>
#include <string_view>

namespace viandor {

class FormControls;
class RecordActions;
class ResultAnnouncement;

class DesignWindow : public QWidget, public RecordHolder {
    Q_OBJECT

public:
    explicit DesignWindow(QWidget* parent = nullptr);
    ~DesignWindow() override;

    const DesignSheet& Sheet() const override { return session.Sheet(); }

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

    QWidget* Control(std::string_view name) const;

    DesignSession session;
    WarningBox warningBox;
    RecordActions* actions = nullptr;

    std::unique_ptr<FormControls> controls;
    ResultAnnouncement* announcement = nullptr;
    bool shown = false;
    bool awaitingFrame = false; // shown, but no window manager's frame seen yet
    int cascade = 0;
};

} // namespace viandor
