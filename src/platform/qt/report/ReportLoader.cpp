#include "platform/qt/report/ReportLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "platform/qt/report/ReportModule.h"

namespace platform::qt {

namespace {
QString& modulePath() {
    static QString path;
    return path;
}
}  // namespace

void setReportModulePath(const QString& path) { modulePath() = path; }

ReportRendererApi* reportRenderer(QString* error) {
    static ReportRendererApi* renderer = nullptr;
    static QString loadError;
    if (!renderer && loadError.isEmpty()) {
        const QString path =
            modulePath().isEmpty()
                ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KAVERO_REPORT_MODULE))
                : modulePath();
        // Kept loaded for the rest of the run, as the renderer lives in it.
        auto* lib = new QLibrary(path);
        auto create = reinterpret_cast<CreateReportRenderer>(lib->resolve(kReportRendererSymbol));
        if (create) renderer = create();
        if (!renderer) {
            loadError = lib->errorString();
            delete lib;
        }
    }
    if (!renderer && error) *error = loadError;
    return renderer;
}

}  // namespace platform::qt
