#pragma once
// The window's XLSX writer: the module at `pfad` (libkavero-xlsx beside the
// program), loaded at the first export, so that no start pays for
// libxlsxwriter and the libraries it draws in. Without the module the
// export offers CSV only.

#include <QString>

namespace gebaeude::qt {

void XlsxModulVerwenden(const QString& pfad);

}  // namespace gebaeude::qt
