// Widget tests run on the offscreen platform unless told otherwise; its
// default 800x800 screen would squeeze the main window, so it gets a bigger one.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // One screen file per process: ctest runs the tests side by side.
    const QString config = QDir::temp().filePath(
        QStringLiteral("kavero-test-screen-%1.json").arg(QCoreApplication::applicationPid()));
    const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
    if (qpa.isEmpty() || qpa == "offscreen") {
        QFile f(config);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(R"({"screens":[{"name":"s1","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":96}]})");
            f.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    // Settings the real Qt platform writes go to a test folder, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QFile::remove(config);
    return result;
}
