// A bare Qt widget program, built like Kavero: one window of the main
// window's size. The yardstick for Kavero's start-up time and memory. With
// --text the window shows three lines of text: the floor for a first frame
// with content.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {
class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The first frame with content: the one that paints the first text
        // (an empty frame before it does not count).
        if (e->type() == QEvent::Paint && !done_ &&
            (watched->inherits("QLabel") || watched->inherits("QLineEdit"))) {
            done_ = true;
            // Once the whole frame has gone to the display: its time, as
            // seconds since the epoch.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                // QByteArray::number ignores the process locale, as Kavero's own formatter does.
                const QByteArray t = QByteArray::number(std::chrono::duration<double>(now).count(), 'f', 6);
                std::printf("first frame %s\n", t.constData());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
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
    w.resize(1010, 663);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--text")) {
        // Three lines, as a start-up screen with content would show.
        const char* lines[] = {"Mindestluftwechsel für die Lüftung berechnen", "Raumnummer: 01-12",
                               "Volumenstrom gesamt: 155.4 m³/h"};
        int y = 20;
        for (const char* line : lines) {
            (new QLabel(QString::fromUtf8(line), &w))->move(20, y);
            y += 24;
        }
    }
    w.show();
    return app.exec();
}
