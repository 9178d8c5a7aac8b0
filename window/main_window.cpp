// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/main_window.h"

#include "engine/calculate.h"
#include "engine/modes.h"
#include "layout/announcement.h"
#include "layout/binding.h"
#include "layout/captions.h"
#include "layout/control_table.h"
#include "window/accessible.h"
#include "window/control_factory.h"
#include "window/look.h"
#include "window/record_actions.h"
#include "window/result_announcement.h"
#include "window/system_menu.h"
#include "window/text.h"
#include "window/user_manual.h"
#include "window/warning_box.h"
#include "window/window_icon.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace viandor {
namespace {

bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::Option || kind == ControlKind::Combo ||
           kind == ControlKind::TextBox || kind == ControlKind::Button;
}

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

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    InstallAccessibleInterfaces();
    setObjectName(Text(FormName));
    setWindowTitle(Text(FormCaption));
    setWindowIcon(WindowIcon());

    QFont formFont(QString::fromLatin1(LayoutFontFamily));
    formFont.setPointSizeF(DefaultPointSize);
    setFont(formFont);

    resize(TwipsToPixels(FormWidth), TwipsToPixels(FormHeight));
    BuildControls();
    SetTabOrder();

    // Results are written with the user's regional decimal mark.
    sheet.DecimalMark = QLocale::system().decimalPoint().toStdString();
    warningBox = [this](std::string_view text, std::string_view title) {
        ShowWarningBox(this, text, title);
    };

    Run([this] { StartUp(sheet); });
    ConnectEvents();
    actions = new RecordActions(this);
    new UserManual(this);
    PlaceInScreenCentre();
}

void Form1::SetWarningBox(WarningBox box) { warningBox = std::move(box); }

DesignRecord Form1::Record() {
    CollectInputs();
    return keeper.Record(sheet);
}

DesignSheet Form1::RecordedSheet() {
    CollectInputs();
    return keeper.Recorded(sheet);
}

void Form1::ShowSheet(const DesignSheet& shown) {
    sheet = shown;
    Redraw();
}

void Form1::Announce(const QString& line) { announcement->Announce(line); }

bool Form1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    return SystemMenuCommand(actions, message, result) ||
           QWidget::nativeEvent(eventType, message, result);
}

void Form1::BuildControls() {
    controls.reserve(ControlTable.size());
    for (const ControlRow& row : ControlTable) {
        QWidget* container = row.Container == FormName ? this : Control(row.Container);
        controls.push_back(CreateControl(row, container));
    }

    combo1 = ControlAs<QComboBox>(ReliabilityCombo.Name);
    for (std::size_t g = 0; g < OptionGroups.size(); ++g)
        for (int i = 0; i < 2; ++i)
            groups[g][i] = ControlAs<QRadioButton>(OptionGroups[g].Members[i]);
    // The result box has a look of its own: it can be neither edited nor focused.
    text6 = ControlAs<QLineEdit>(ResultText.Name);
    text6->setEnabled(false);
    text6->setFocusPolicy(Qt::NoFocus);
    text6->setReadOnly(true);

    for (const TextBinding& binding : TextBindings)
        texts.push_back({Control(binding.Name), &binding});

    NameTheCombo();
    announcement = new ResultAnnouncement(this);
}

void Form1::NameTheCombo() {
    // Orca names a combo box by the label that names it as its buddy, not
    // by its accessible name (Qt gives it the combo's text on Linux): a
    // label that is never shown, in the combo's place, names it.
    auto* name =
        new QLabel(Text(FindControl(ReliabilityCombo.Name)->SpokenName), combo1->parentWidget());
    name->setObjectName(Text(ReliabilityCombo.Name) + QStringLiteral("Name"));
    name->setGeometry(combo1->geometry());
    name->setBuddy(combo1);
    name->hide();
}

void Form1::SetTabOrder() {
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

void Form1::ConnectEvents() {
    // toggled, not clicked: a selection made from code raises the same click
    // as the user's. Only the member that becomes selected runs it.
    for (std::size_t g = 0; g < OptionGroups.size(); ++g)
        for (QRadioButton* option : groups[g])
            connect(option, &QRadioButton::toggled, this, [this, g](bool selected) {
                if (selected)
                    Run([this, g] { OptionGroups[g].Click(sheet); });
            });
    connect(ControlAs<QPushButton>("Command1"), &QPushButton::clicked, this,
            &Form1::CalculateClick);
    connect(ControlAs<QPushButton>("Command2"), &QPushButton::clicked, this, &QWidget::close);
}

void Form1::CalculateClick() {
    bool refused = false;
    const WarningBox box = [this, &refused](std::string_view text, std::string_view title) {
        refused = true;
        warningBox(text, title);
    };
    Run([this, &box] { Calculate(sheet, box); });
    keeper.Calculated(sheet, refused);
    // Calculate either refuses through the box or shows a result: a refusal
    // has been said by the box itself.
    if (!refused && !sheet.Text6.empty())
        announcement->Announce(QString::fromStdString(ResultLine(sheet)));
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown)
        return;
    shown = true;
    AppendToSystemMenu(this, actions);
    awaitingFrame = frameGeometry() == geometry();
    PlaceInScreenCentre();
}

void Form1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager frames the window only after it is shown, and moves
    // it by the frame's margins: centre it again, once, on its frame.
    if (awaitingFrame && frameGeometry() != geometry()) {
        awaitingFrame = false;
        PlaceInScreenCentre();
    }
}

void Form1::PlaceInScreenCentre() {
    const QScreen* screen = isVisible() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // move() places the frame; before there is one, the frame is the client area.
    QRect place = frameGeometry();
    place.moveCenter(screen->availableGeometry().center());
    move(place.topLeft());
}

void Form1::CollectInputs() {
    for (const BoundText& text : texts)
        if (text.Binding->Way == Direction::Input)
            sheet.*text.Binding->Member =
                static_cast<QLineEdit*>(text.Widget)->text().toStdString();
    sheet.*ReliabilityCombo.Text = combo1->currentText().toStdString();
    for (std::size_t g = 0; g < OptionGroups.size(); ++g)
        for (int i = 0; i < 2; ++i)
            (sheet.*OptionGroups[g].Selection)[i] = groups[g][i]->isChecked();
}

void Form1::Redraw() {
    for (const BoundText& text : texts) {
        const std::string& shown = sheet.*text.Binding->Member;
        if (auto* box = qobject_cast<QLineEdit*>(text.Widget))
            SetTextIfChanged(box, shown);
        else
            static_cast<QLabel*>(text.Widget)->setText(QString::fromStdString(shown));
        if (const FieldState* state = RigidStateOf(sheet.View, *text.Binding))
            RedrawRigidInput(static_cast<QLineEdit*>(text.Widget), *state);
    }

    QStringList list;
    for (const std::string& label : sheet.View.*ReliabilityCombo.List)
        list.append(QString::fromStdString(label));
    QStringList shownList;
    for (int i = 0; i < combo1->count(); ++i)
        shownList.append(combo1->itemText(i));
    const QString comboText = QString::fromStdString(sheet.*ReliabilityCombo.Text);
    if (shownList != list) {
        combo1->clear();
        combo1->addItems(list);
        // No entry is current until one is chosen: the text is not a label.
        combo1->setCurrentIndex(-1);
    }
    if (combo1->currentText() != comboText)
        combo1->setEditText(comboText);

    for (std::string_view name : DynamicCaptionNames())
        SetCaption(Control(name), Text(CaptionOf(sheet.View, name)));

    RedrawSelections();
    RedrawAccessibleNames();
}

void Form1::RedrawSelections() {
    auto show = [](const std::array<QRadioButton*, 2>& group, const std::array<bool, 2>& selected) {
        const QSignalBlocker block0(group[0]);
        const QSignalBlocker block1(group[1]);
        if (!selected[0] && !selected[1]) {
            // An exclusive group refuses to clear its last selected member.
            for (QRadioButton* option : group) {
                option->setAutoExclusive(false);
                option->setChecked(false);
                option->setAutoExclusive(true);
            }
        }
        for (int i = 0; i < 2; ++i)
            if (selected[i])
                group[i]->setChecked(true);
        // The tab key visits a group once, at its selected member; the
        // arrow keys move within it.
        for (int i = 0; i < 2; ++i)
            group[i]->setFocusPolicy(selected[i] || !(selected[0] || selected[1]) ? Qt::StrongFocus
                                                                                  : Qt::ClickFocus);
    };
    for (std::size_t g = 0; g < OptionGroups.size(); ++g)
        show(groups[g], sheet.*OptionGroups[g].Selection);
}

void Form1::RedrawRigidInput(QLineEdit* box, const FieldState& state) {
    box->setEnabled(state.Enabled);
    box->setFocusPolicy(state.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    const QPalette desktop = QGuiApplication::palette();
    const QColor back = state.BackColor == SystemColor::ButtonFace
                            ? desktop.color(QPalette::Active, QPalette::Button)
                            : desktop.color(QPalette::Active, QPalette::Base);
    QPalette palette = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, back);
    box->setPalette(palette);
}

void Form1::RedrawAccessibleNames() {
    for (std::size_t i = 0; i < ControlTable.size(); ++i) {
        const ControlRow& row = ControlTable[i];
        if (!HasSpokenTexts(row))
            continue;
        const SpokenTexts spoken = SpokenTextsOf(sheet.View, row);
        const QString name = QString::fromStdString(spoken.Name);
        const QString description = QString::fromStdString(spoken.Description);
        SetSpokenTexts(controls[i], name, description);
        // The combo's text field is what takes the focus and gets announced.
        if (auto* combo = qobject_cast<QComboBox*>(controls[i]))
            SetSpokenTexts(combo->lineEdit(), name, description);
    }
}

QWidget* Form1::Control(std::string_view name) const {
    // The controls are built in table order; one not built yet is nullptr.
    const ControlRow* row = FindControl(name);
    const auto i = row ? static_cast<std::size_t>(row - ControlTable.data()) : controls.size();
    return i < controls.size() ? controls[i] : nullptr;
}

} // namespace viandor
