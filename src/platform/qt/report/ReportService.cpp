// The report services of the Qt platform: the report module prints,
// previews and writes the PDF; the save dialog is Qt's.

#include <QFileDialog>
#include <QMessageBox>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/report/ReportLoader.h"
#include "platform/qt/report/ReportModule.h"

namespace platform::qt {

namespace {
// The module, or a box that says why there is none.
ReportRendererApi* renderer(QWidget* parent) {
    QString error;
    ReportRendererApi* r = reportRenderer(&error);
    if (!r)
        QMessageBox::warning(parent, QStringLiteral("Bericht"),
                             QStringLiteral("Das Berichtsmodul kann nicht geladen werden:\n") + error);
    return r;
}
}  // namespace

bool QtPlatform::printReport(const report::Bericht& bericht) {
    QWidget* parent = activeWindow();
    ReportRendererApi* r = renderer(parent);
    return r && r->print(bericht, parent);
}

void QtPlatform::previewReport(const report::Bericht& bericht) {
    QWidget* parent = activeWindow();
    if (ReportRendererApi* r = renderer(parent)) r->preview(bericht, parent);
}

std::optional<std::string> QtPlatform::reportPdfDialog(const std::string& suggestion) {
    QString path =
        QFileDialog::getSaveFileName(activeWindow(), QStringLiteral("Bericht als PDF speichern"),
                                     QString::fromStdString(suggestion), QStringLiteral("PDF-Dokument (*.pdf)"));
    if (path.isEmpty()) return std::nullopt;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    return path.toStdString();
}

std::string QtPlatform::writeReportPdf(const report::Bericht& bericht, const std::string& path,
                                       const std::string& project) {
    return platform::qt::writeReportPdf(bericht, path, project);
}

}  // namespace platform::qt
