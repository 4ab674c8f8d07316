// Widgets -> dialog: what the user does reaches the dialog through its user*
// calls; the widget then shows what the dialog made of it.

#include <QKeyEvent>
#include <QTreeWidget>

#include "platform/qt/DialogViewParts.h"

namespace platform::qt {

void DialogView::typed(int id, const QString& text) {
    if (syncing_) return;
    dlg_.userType(id, text.toStdString());
    if (auto it = bindings_.find(id); it != bindings_.end()) sync(*it->second);
}

void DialogView::selected(int id, int index) {
    if (syncing_) return;
    dlg_.userSelect(id, index);
    if (auto it = bindings_.find(id); it != bindings_.end()) sync(*it->second);
}

void DialogView::clicked(int id) {
    if (syncing_) return;
    dlg_.userClick(id);
    const int owner = dlg_.control(id).id();
    if (auto it = bindings_.find(owner); it != bindings_.end()) sync(*it->second);
}

void DialogView::listSelectionChanged(int id) {
    if (syncing_) return;
    auto it = bindings_.find(id);
    if (it == bindings_.end()) return;
    Binding& b = *it->second;
    // The widget toggled an entry; the list box learns which by comparing.
    for (int i = 0; i < b.list->topLevelItemCount(); ++i) {
        const ListBox& l = dlg_.listBox(id);
        if (i >= l.count()) break;
        if (b.list->topLevelItem(i)->isSelected() != l.selected(i)) dlg_.userToggleItem(id, i);
    }
    sync(b);
}

void DialogView::tabChosen(int id, int index) {
    if (syncing_) return;
    dlg_.userClickTab(id, index);
    if (auto it = bindings_.find(id); it != bindings_.end()) sync(*it->second);
}

void DialogView::menuChosen(int id, int index) {
    if (syncing_) return;
    dlg_.userChooseMenu(id, index);
}

bool passDialogKey(Dialog& dlg, QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            dlg.userKey(Key::Enter);
            break;
        case Qt::Key_Escape:
            dlg.userKey(Key::Escape);
            break;
        default:
            return false;
    }
    e->accept();
    return true;
}

void DialogView::keyPressEvent(QKeyEvent* e) {
    if (!passDialogKey(dlg_, e)) QWidget::keyPressEvent(e);
}

}  // namespace platform::qt
