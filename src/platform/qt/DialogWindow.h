#pragma once
// The window of a modal dialog: the rendered dialog at its natural size in
// the top left corner (sizing the window does not stretch the controls), the
// close box as the dialog's Esc, and the end of the dialog as the end of the
// window. A window never opens larger than the screen: its groups scroll
// above the bottom row instead.

#include <QDialog>
#include <QList>
#include <QMargins>
#include <QRect>

#include <optional>

#include "platform/Dialog.h"

namespace platform::qt {

class DialogView;

class DialogWindow : public QDialog {
public:
    // Without a parent the window is a main window (in the task bar, with
    // minimise and maximise boxes); with one it is a dialog over it.
    explicit DialogWindow(Dialog& dlg, QWidget* parent = nullptr);
    ~DialogWindow() override;

    Dialog& dialog() const { return dlg_; }
    DialogView* view() const { return view_; }

    // Takes the size its controls need now, up to the screen's free area, and
    // centres itself over its parent, or a main window on the screen that
    // holds the mouse; a main window given a remembered place takes that
    // instead. Does nothing once the window is placed.
    void fitAndCentre();
    // The same within `area` (a screen's free area, in its coordinates).
    void placeIn(const QRect& area);
    // From now on the window stays where it is when it grows.
    void setPlaced() { placed_ = true; }
    // What its first frame does not show (the tooltips of what is built
    // until then) waits until that frame is on the screen: for a main
    // window at the start, before its dialog starts.
    void showFirstFrameFirst();
    // The outer rectangle (with the window frame) the window had when the
    // user last closed it; taken only where its title bar lies on a screen.
    void restorePlace(const QRect& frame) { remembered_ = frame; }
    // The place and size Qt saved for the window (saveGeometry) when the user
    // last closed it, frame and all as the window manager drew it; call
    // before the window is shown. False when `geometry` holds none.
    bool restoreSaved(const QByteArray& geometry);

    // It opens at a size it was given (where the user left it) rather than
    // at the size its pages ask for.
    bool hasGivenSize() const { return restored_ || remembered_.has_value(); }

    // Where a window of `want` (inside its frame) goes: `remembered` when its
    // title bar lies on one of `screens` (fitted into that one), else centred
    // on `centre` within `bounds`; never larger than the area it lies in.
    static QRect chooseFrame(const QSize& want, const QMargins& frame, const QPoint& centre, const QRect& bounds,
                             const std::optional<QRect>& remembered, const QList<QRect>& screens);
    // The frame around the window: the window system's, or an estimate
    // while it has not told it yet.
    QMargins frameEstimate() const;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The close box, Alt+F4 and QDialog's own Esc land here.
    void reject() override;
    void accept() override {}

private:
    void place(const QPoint& centre, const QRect& bounds);
    void settle();

    Dialog& dlg_;
    DialogView* view_;
    bool placed_ = false;
    bool restored_ = false;  // placed by restoreSaved
    std::optional<QRect> remembered_;
    QRect bounds_;           // the free area it was placed in
    bool keepSize_ = false;  // the user's own size: later pages scroll instead
};

}  // namespace platform::qt
