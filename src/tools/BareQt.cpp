// A bare Qt widget program, built like Kavero: one empty window. The
// yardstick for Kavero's start-up time and memory. With --text the window
// shows one line of text, which shows what font loading alone costs.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {
class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_ && watched->isWidgetType()) {
            done_ = true;
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool done_ = false;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuitAfterFirstPaint measuring;
    if (qEnvironmentVariableIsSet("KAVERO_END_AFTER_FIRST_PAINT")) app.installEventFilter(&measuring);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Leer"));
    // The size of the main window at start, so that both fill and send as many pixels.
    w.resize(1113, 761);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--text"))
        (new QLabel(QStringLiteral("Mindestluftwechsel für die Lüftung berechnen"), &w))->move(20, 20);
    w.show();
    return app.exec();
}
