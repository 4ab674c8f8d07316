// Kavero: the Qt application, the Qt platform and the main window.

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include "app/CKaveroDlg.h"
#include "platform/qt/QtPlatform.h"

namespace {

// For start-up measurements: ends the main window as soon as it has painted
// once. Switched on by an environment variable that no user sets.
class EndAfterFirstPaint : public QObject {
public:
    explicit EndAfterFirstPaint(platform::Dialog& dlg) : dlg_(dlg) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_ && watched->isWidgetType()) {
            done_ = true;
            QTimer::singleShot(0, [this] { dlg_.EndDialog(platform::IDCANCEL); });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    platform::Dialog& dlg_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("kavero"));
    // Read as PNG outright: guessing the format would load every image plugin.
    QImageReader icon(QStringLiteral(":/kavero/kavero-64.png"), "png");
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

    platform::qt::QtPlatform qtPlatform;
    CKaveroDlg dlg;

    EndAfterFirstPaint measuring(dlg);
    if (qEnvironmentVariableIsSet("KAVERO_END_AFTER_FIRST_PAINT")) app.installEventFilter(&measuring);

    qtPlatform.runModal(dlg);
    return 0;
}
