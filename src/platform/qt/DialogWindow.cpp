#include "platform/qt/DialogWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt/DialogView.h"

namespace platform::qt {

DialogWindow::DialogWindow(Dialog& dlg, QWidget* parent) : QDialog(parent), dlg_(dlg) {
    if (!parent) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }
    setWindowTitle(QString::fromStdString(dlg.title()));
    setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    view_ = new DialogView(dlg, DialogView::Role::Window, this);
    // The controls keep their natural size: the window is at least that big
    // and grows with a page that needs more room.
    view_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(view_, 0, Qt::AlignLeft | Qt::AlignTop);
    view_->onEnded = [this](int result) { done(result); };
    view_->onTitleChanged = [this] { setWindowTitle(QString::fromStdString(dlg_.title())); };
}

DialogWindow::~DialogWindow() {
    // The view leaves the dialog's observers before the window goes.
    delete view_;
}

void DialogWindow::fitAndCentre() {
    if (placed_) return;
    // Pages built just now tell their size through posted layout requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    // A shown window takes its new size only when the window system has
    // confirmed it, so place it by the size asked for.
    const QSize want = size().expandedTo(minimumSize()).expandedTo(sizeHint());
    QRect area;
    if (parentWidget()) area = parentWidget()->window()->frameGeometry();
    else if (screen()) area = screen()->availableGeometry();
    QPoint at = pos();
    if (area.isValid()) {
        at = area.center() - QPoint(want.width() / 2, want.height() / 2);
        // The title bar stays on the screen.
        if (screen()) {
            const QRect avail = screen()->availableGeometry();
            at.setX(std::max(avail.left(), std::min(at.x(), avail.right() - want.width())));
            at.setY(std::max(avail.top(), at.y()));
        }
    }
    setGeometry(QRect(at, want));
}

void DialogWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // A page shown later may make the window grow; it stays on the screen.
    if (!placed_ || !screen()) return;
    const QRect avail = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint at = frame.topLeft();
    if (frame.right() > avail.right()) at.setX(std::max(avail.left(), avail.right() - frame.width() + 1));
    if (frame.bottom() > avail.bottom()) at.setY(std::max(avail.top(), avail.bottom() - frame.height() + 1));
    if (at != frame.topLeft()) move(at);
}

void DialogWindow::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the window itself (no control has the focus).
    if (!passDialogKey(dlg_, e)) QDialog::keyPressEvent(e);
}

void DialogWindow::reject() {
    // The dialog decides: a dialog whose Esc does nothing stays open.
    if (!dlg_.ended()) dlg_.userKey(Key::Escape);
}

}  // namespace platform::qt
