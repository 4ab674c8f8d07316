#include "building/qt/XlsxModul.h"

#include <QLibrary>

#include "building/Export.h"

namespace gebaeude::qt {

namespace {

QString& modulPfad() {
    static QString pfad;
    return pfad;
}

// Kept loaded for the rest of the run: the writer lives in it.
MappenSchreiber ausModul() {
    static QLibrary modul;
    modul.setFileName(modulPfad());
    const auto holen = reinterpret_cast<MappenSchreiberHolen>(modul.resolve(kMappenSchreiberSymbol));
    return holen ? holen() : nullptr;
}

}  // namespace

void XlsxModulVerwenden(const QString& pfad) {
    modulPfad() = pfad;
    XlsxSchreiberHolen(ausModul);
}

}  // namespace gebaeude::qt
