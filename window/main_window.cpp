// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/main_window.h"

#include "layout/binding.h"
#include "layout/control_table.h"
#include "window/accessible.h"
#include "window/form_controls.h"
#include "window/record_actions.h"
#include "window/result_announcement.h"
#include "window/system_menu.h"
#include "window/text.h"
#include "window/user_manual.h"
#include "window/warning_box.h"
#include "window/window_icon.h"
#include "window/window_place.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace viandor {
namespace {

bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::Option || kind == ControlKind::Combo ||
           kind == ControlKind::TextBox || kind == ControlKind::Button;
}

} // namespace

DesignWindow::DesignWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      // Results are written with the user's regional decimal mark.
      session(QLocale::system().decimalPoint().toStdString()) {
    InstallAccessibleInterfaces(staticMetaObject);
    setObjectName(Text(FormName));
    setWindowTitle(Text(FormCaption));
    setWindowIcon(WindowIcon());

    controls = std::make_unique<FormControls>(this);
    NameTheCombo();
    announcement = new ResultAnnouncement(this);
    SetTabOrder();

    warningBox = [this](std::string_view text, std::string_view title) {
        ShowWarningBox(this, text, title);
    };

    session.StartUp();
    controls->Draw(session.View());
    ConnectEvents();
    actions = new RecordActions(this, *this);
    new UserManual(this);
    PlaceInScreenCentre();
}

DesignWindow::~DesignWindow() = default;

void DesignWindow::SetWarningBox(WarningBox box) { warningBox = std::move(box); }

DesignRecord DesignWindow::Record() { return session.Record(*controls); }

DesignSheet DesignWindow::RecordedSheet() { return session.RecordedSheet(*controls); }

void DesignWindow::Announce(const QString& line) { announcement->Announce(line); }

bool DesignWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    return SystemMenuCommand(this, actions, message, result) ||
           QWidget::nativeEvent(eventType, message, result);
}

void DesignWindow::NameTheCombo() {
    // Orca names a combo box by the label that names it as its buddy, not
    // by its accessible name (Qt gives it the combo's text on Linux): a
    // label that is never shown, in the combo's place, names it.
    auto* combo1 = controls->ControlAs<QComboBox>(ReliabilityCombo.Name);
    auto* name =
        new QLabel(Text(FindControl(ReliabilityCombo.Name)->SpokenName), combo1->parentWidget());
    name->setObjectName(Text(ReliabilityCombo.Name) + QStringLiteral("Name"));
    name->setGeometry(combo1->geometry());
    name->setBuddy(combo1);
    name->hide();
}

void DesignWindow::SetTabOrder() {
    std::vector<const ControlRow*> order;
    for (const ControlRow& row : ControlTable)
        if (TakesFocus(row.Kind))
            order.push_back(&row);
    std::sort(order.begin(), order.end(),
              [](const ControlRow* a, const ControlRow* b) { return a->TabIndex < b->TabIndex; });
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(Control(order[i - 1]->Name), Control(order[i]->Name));
    // Focus starts on the first control that can take it.
    Control(FirstFocus)->setFocus();
}

void DesignWindow::ConnectEvents() {
    // toggled, not clicked: a selection made from code raises the same click
    // as the user's. Only the member that becomes selected runs it.
    for (std::size_t g = 0; g < OptionGroups.size(); ++g)
        for (QRadioButton* option : controls->Group(g))
            connect(option, &QRadioButton::toggled, this, [this, g](bool selected) {
                if (selected) {
                    session.Choose(*controls, OptionGroups[g]);
                    controls->Draw(session.View());
                }
            });
    connect(controls->ControlAs<QPushButton>(CalculateButton.Name), &QPushButton::clicked, this,
            &DesignWindow::CalculateClick);
    connect(controls->ControlAs<QPushButton>(ExitButton.Name), &QPushButton::clicked, this,
            &QWidget::close);
}

void DesignWindow::CalculateClick() {
    const CalculateOutcome outcome = session.Calculate(*controls, warningBox);
    controls->Draw(session.View());
    if (!outcome.Announcement.empty())
        announcement->Announce(QString::fromStdString(outcome.Announcement));
}

void DesignWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown)
        return;
    shown = true;
    AppendToSystemMenu(this, actions);
    awaitingFrame = frameGeometry() == geometry();
    PlaceInScreenCentre();
}

void DesignWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager frames the window only after it is shown, and moves
    // it by the frame's margins: centre it again, once, on its frame.
    if (awaitingFrame && frameGeometry() != geometry()) {
        awaitingFrame = false;
        PlaceInScreenCentre();
    }
}

void DesignWindow::PlaceInScreenCentre() {
    const QScreen* screen = isVisible() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // move() places the frame; before there is one, the frame is the client area.
    move(WindowPlace(frameGeometry().size(), screen->availableGeometry(), cascade));
}

QWidget* DesignWindow::Control(std::string_view name) const { return controls->Control(name); }

} // namespace viandor
