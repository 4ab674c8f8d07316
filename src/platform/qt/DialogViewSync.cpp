// Dialog -> widgets: the view follows every change of a control object and
// asks the dialog's colours again whenever it repaints.

#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QTextDocument>

#include "platform/qt/DialogViewParts.h"
#include "platform/qt/FormStyle.h"
#include "platform/qt/ViewWidgets.h"

namespace platform::qt {

namespace {

QColor toQColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

void DialogView::controlChanged(Dialog& dlg, int id) {
    if (&dlg != &dlg_) return;
    auto it = bindings_.find(id);
    if (it == bindings_.end()) return;
    sync(*it->second);
    refreshColours(*it->second);
}

void DialogView::repaint(Dialog&) {
    // A calculation on one page also writes into the others; every view of
    // the window asks its colours again.
    outermost()->refreshAllColours();
}

void DialogView::dialogEnded(Dialog& dlg, int result) {
    if (&dlg == &dlg_ && onEnded) onEnded(result);
}

void DialogView::titleChanged(Dialog& dlg) {
    if (&dlg == &dlg_ && onTitleChanged) onTitleChanged();
}

void DialogView::sync(Binding& b) {
    Syncing guard(syncing_);
    const Control& ctrl = dlg_.control(b.id);
    b.widget->setEnabled(ctrl.enabled());
    // Radio buttons may stand apart from their group's box.
    for (auto* rb : b.radioButtons) rb->setEnabled(ctrl.enabled());
    if (ctrl.tooltip() != b.tooltip) {
        b.tooltip = ctrl.tooltip();
        describe(b);
        // Laying out a tooltip's lines costs more than building a field; at
        // the start that waits for the first frame.
        if (FirstFrameFirst* start = FirstFrameFirst::of(this)) {
            if (!b.tooltipLater) {
                b.tooltipLater = true;
                start->later(this, [this, id = b.id] { showTooltip(*bindings_.at(id)); });
            }
        } else {
            showTooltip(b);
        }
    }

    kindOf(b.kind).show(*this, b);
}

void DialogView::showTooltip(Binding& b) {
    b.tooltipLater = false;
    const QString tip = tooltipText(q(b.tooltip));
    b.widget->setToolTip(tip);
    for (auto* rb : b.radioButtons) rb->setToolTip(tip);
    // The label of a field tells the same.
    for (auto* l : b.labelWidgets) l->setToolTip(tip);
    for (auto* t : b.labelTexts) t->setToolTip(tip);
}

void DialogView::refreshColours(Binding& b) {
    if (!kindOf(b.kind).coloured) return;
    const std::optional<Rgb> fg = dlg_.textColor(b.id);
    const std::optional<Rgb> bg = dlg_.backColor(b.id);
    if (b.coloured && fg == b.fg && bg == b.bg) return;
    b.coloured = true;
    b.fg = fg;
    b.bg = bg;
    if (const bool below = b.result && role_ == Role::Page && fg == kRed; below != b.belowMinimum) {
        b.belowMinimum = below;
        describe(b);
    }
    QPalette p = b.basePalette;
    // Only enabled controls take the colours; a disabled one stays grey.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        if (fg) {
            for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(g, r, toQColor(*fg));
        }
        if (bg) {
            for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
                p.setColor(g, r, toQColor(*bg));
        }
    }
    b.widget->setPalette(p);
    for (auto* rb : b.radioButtons) rb->setPalette(p);
    if (b.label) b.label->setFillsBackground(bg.has_value() || b.readOnlyField);
}

void DialogView::refreshAllColours() {
    for (auto& [id, b] : bindings_) {
        refreshColours(*b);
        for (DialogView* page : b->pageViews)
            if (page) page->refreshAllColours();
    }
}

QStringList DialogView::textToolTips(const QString& text) const {
    QStringList tips;
    for (const auto& [owner, layer] : textLayers_)
        for (const TextItem* item : static_cast<const TextLayer*>(layer)->items())
            if (item->text() == text) tips << item->toolTip();
    for (const QLabel* l : findChildren<QLabel*>())
        if (l->text() == text) tips << l->toolTip();
    return tips;
}

DialogView* DialogView::outermost() {
    DialogView* top = this;
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* v = dynamic_cast<DialogView*>(p)) top = v;
    return top;
}

}  // namespace platform::qt
