#pragma once
// Loads the report module on first use and hands out its renderer.

#include <QString>

namespace platform::qt {

class ReportRendererApi;

// The renderer of the report module beside the executable (or of
// `modulePath` when set), loaded on the first call; nullptr with `error`
// set when the module cannot be loaded.
ReportRendererApi* reportRenderer(QString* error = nullptr);
// For tests and tools that do not run beside the module.
void setReportModulePath(const QString& path);

}  // namespace platform::qt
