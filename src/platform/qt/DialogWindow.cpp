#include "platform/qt/DialogWindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt/DialogView.h"
#include "platform/qt/ViewWidgets.h"

namespace platform::qt {

namespace {

// `r` moved (and cut, where it is larger) into `area`.
QRect fitInto(QRect r, const QRect& area) {
    r.setWidth(std::min(r.width(), area.width()));
    r.setHeight(std::min(r.height(), area.height()));
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

QSize withFrame(const QSize& s, const QMargins& m) {
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

}  // namespace

DialogWindow::DialogWindow(Dialog& dlg, QWidget* parent) : QDialog(parent), dlg_(dlg) {
    if (!parent) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint);
    }
    setWindowTitle(QString::fromStdString(dlg.title()));
    setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    view_ = new DialogView(dlg, DialogView::Role::Window, this);
    layout->addWidget(view_);
    view_->onEnded = [this](int result) { done(result); };
    view_->onTitleChanged = [this] { setWindowTitle(QString::fromStdString(dlg_.title())); };
}

void DialogWindow::showFirstFrameFirst() { new FirstFrameFirst(this); }

DialogWindow::~DialogWindow() {
    // The view leaves the dialog's observers before the window goes.
    delete view_;
}

QMargins DialogWindow::frameEstimate() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    if (outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    const QString qpa = QGuiApplication::platformName();
    if (qpa == QLatin1String("offscreen") || qpa == QLatin1String("minimal")) return {};
    const int border = 4;
    return {border, border + style()->pixelMetric(QStyle::PM_TitleBarHeight), border, border};
}

QRect DialogWindow::chooseFrame(const QSize& want, const QMargins& frame, const QPoint& centre,
                                const QRect& bounds, const std::optional<QRect>& remembered,
                                const QList<QRect>& screens) {
    if (remembered && remembered->isValid()) {
        // The title bar, or its first part, must be on the screen to be grabbed.
        const QRect titleBar(remembered->topLeft(), QSize(remembered->width(), std::max(frame.top(), 16)));
        for (const QRect& s : screens) {
            const QRect common = s.intersected(titleBar);
            if (common.height() == titleBar.height() && common.width() >= std::min(100, titleBar.width()))
                return fitInto(*remembered, s);
        }
    }
    QRect r(QPoint(), withFrame(want, frame).boundedTo(bounds.size()));
    r.moveCenter(centre);
    return fitInto(r, bounds);
}

bool DialogWindow::restoreSaved(const QByteArray& geometry) {
    if (geometry.isEmpty() || !restoreGeometry(geometry)) return false;
    restored_ = true;
    keepSize_ = true;
    return true;
}

void DialogWindow::fitAndCentre() {
    if (placed_) return;
    if (restored_) {
        // Where the user left it; only the bottom row may need two lines.
        view_->setButtonRowLines(1);
        settle();
        if (minimumSizeHint().width() > width()) {
            view_->setButtonRowLines(2);
            settle();
        }
        return;
    }
    if (QWidget* p = parentWidget()) {
        const QScreen* s = p->window()->screen();
        place(p->window()->frameGeometry().center(), s ? s->availableGeometry() : p->window()->frameGeometry());
        return;
    }
    QScreen* s = QGuiApplication::screenAt(QCursor::pos());
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    place(area.center(), area);
}

void DialogWindow::placeIn(const QRect& area) { place(area.center(), area); }

void DialogWindow::settle() {
    // Widgets built or rearranged just now tell their size through posted
    // layout requests, one level of widgets after the other.
    for (int level = 0; level < 10; ++level) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
}

void DialogWindow::place(const QPoint& centre, const QRect& bounds) {
    // A window system that knows its frame before the window is shown tells it now.
    if (!testAttribute(Qt::WA_WState_Created)) create();
    const QMargins frame = frameEstimate();
    // The bottom row goes on two lines where one would not fit.
    view_->setButtonRowLines(1);
    settle();
    if (withFrame(minimumSizeHint(), frame).width() > bounds.width()) {
        view_->setButtonRowLines(2);
        settle();
    }
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens()) screens << s->availableGeometry();
    const QSize want = sizeHint().expandedTo(minimumSize());
    const QRect outer = chooseFrame(want, frame, centre, bounds, remembered_, screens);
    bounds_ = bounds;
    keepSize_ = remembered_ && outer.topLeft() == remembered_->topLeft() && outer.size() == remembered_->size();
    setGeometry(outer.marginsRemoved(frame));
}

bool DialogWindow::event(QEvent* e) {
    const bool done = QDialog::event(e);
    // A page built later needs more room: the window grows, up to the screen.
    if (e->type() == QEvent::LayoutRequest && placed_ && !keepSize_ && isVisible() && bounds_.isValid()) {
        const QMargins frame = frameEstimate();
        const QSize target = size().expandedTo(sizeHint().boundedTo(bounds_.size().shrunkBy(frame)));
        // Still centred on its screen.
        if (target != size())
            setGeometry(
                chooseFrame(target, frame, bounds_.center(), bounds_, std::nullopt, {}).marginsRemoved(frame));
    }
    return done;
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
