#pragma once
// The window of a modal dialog: the rendered dialog at its natural size in
// the top left corner (sizing the window does not stretch the controls), the
// close box as the dialog's Esc, and the end of the dialog as the end of the
// window.

#include <QDialog>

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

    // Takes the size its controls need now and centres itself over its parent
    // (the screen for a main window). Does nothing once the window is placed.
    void fitAndCentre();
    // From now on the window stays where it is when it grows.
    void setPlaced() { placed_ = true; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The close box, Alt+F4 and QDialog's own Esc land here.
    void reject() override;
    void accept() override {}

private:
    Dialog& dlg_;
    DialogView* view_;
    bool placed_ = false;
};

}  // namespace platform::qt
