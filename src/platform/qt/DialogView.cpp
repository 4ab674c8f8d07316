#include "platform/qt/DialogView.h"

#include "platform/qt/Accessible.h"
#include "platform/qt/DialogViewParts.h"

namespace platform::qt {

DialogView::DialogView(Dialog& dlg, Role role, QWidget* parent) : QWidget(parent), dlg_(dlg), role_(role) {
    keepFocusVisible();
    build();
    for (auto& [id, b] : bindings_) sync(*b);
    alignColumns();
    refreshAllColours();
    dlg_.addObserver(this);
}

DialogView::~DialogView() {
    dlg_.removeObserver(this);
    // Children go while this view still stands, so that signals they send on
    // their way out (a tab widget losing its tabs) meet a view that ignores them.
    ++syncing_;
    const auto kids = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : kids) delete w;
}

// ---- lookups ----

QWidget* DialogView::widgetFor(int id) const {
    if (auto o = optionWidgets_.find(id); o != optionWidgets_.end()) return o->second;
    auto it = bindings_.find(id);
    if (it == bindings_.end()) return nullptr;
    return it->second->widget;
}

DialogView* DialogView::pageView(int tabId, int index) const {
    auto it = bindings_.find(tabId);
    if (it == bindings_.end() || !it->second->tabs) return nullptr;
    const auto& views = it->second->pageViews;
    if (index < 0 || index >= static_cast<int>(views.size())) return nullptr;
    return views[static_cast<std::size_t>(index)];
}

void DialogView::focusFirst() {
    QWidget* w = this;
    for (;;) {
        w = w->nextInFocusChain();
        if (!w || w == this) return;
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window())) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace platform::qt
