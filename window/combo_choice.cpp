// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/combo_choice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace viandor {
namespace {

// Qt's entry action toggles the entry's selection, and refuses to unselect
// the only selected entry: an entry left selected could not be chosen again.
// So the list keeps no selection but the entry the combo shows, and no
// current entry but that one (a choice is told by its differing).
void ForgetOtherEntries(QComboBox* combo) {
    QItemSelectionModel* selection = combo->view()->selectionModel();
    const QModelIndexList selected = selection->selectedIndexes();
    const QModelIndex current = selection->currentIndex();
    if (selected.isEmpty() && !current.isValid())
        return;
    if (selected.size() == 1 && selected.front().data().toString() == combo->currentText() &&
        (!current.isValid() || current == selected.front()))
        return;
    selection->clear();
}

// The list's closing (Escape leaves the entry the keys went to selected).
// Once the closing has run: Enter closes the list before the combo takes
// the list's current entry.
class ListClosing : public QObject {
public:
    explicit ListClosing(QComboBox* combo) : QObject(combo), combo(combo) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            QMetaObject::invokeMethod(
                combo, [combo = combo] { ForgetOtherEntries(combo); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* combo;
};

// Qt's keys and mouse make an entry the list's current one before they
// select it (opening the list does the same); only the entry's accessible
// action selects another one.
void ChooseSelectedEntry(QComboBox* combo, const QItemSelection& selected) {
    const QModelIndexList entries = selected.indexes();
    if (entries.size() != 1 || entries.front() == combo->view()->selectionModel()->currentIndex())
        return;
    const int row = entries.front().row();
    // The chosen entry is the list's current one, as after a click.
    combo->view()->selectionModel()->setCurrentIndex(entries.front(),
                                                     QItemSelectionModel::NoUpdate);
    combo->hidePopup();
    combo->setCurrentIndex(row);
    // Also over a typed text while the entry stays current, as a click.
    combo->setEditText(combo->itemText(row));
}

} // namespace

void FollowChoicesInList(QComboBox* combo) {
    QAbstractItemView* list = combo->view();
    list->installEventFilter(new ListClosing(combo));
    QObject::connect(combo->lineEdit(), &QLineEdit::textChanged, combo,
                     [combo] { ForgetOtherEntries(combo); });
    QObject::connect(
        list->selectionModel(), &QItemSelectionModel::selectionChanged, combo,
        [combo](const QItemSelection& selected) { ChooseSelectedEntry(combo, selected); });
}

} // namespace viandor
