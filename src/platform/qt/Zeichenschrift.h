#pragma once
// The font of what the program draws itself, the report's pages and the
// h,x diagram: DejaVu Sans without ligatures, so that "offen" stays
// searchable in a PDF and copies as typed.

#include <QFont>
#include <QString>

namespace platform::qt {

inline QFont Zeichenschrift(double pt, bool fett = false, bool kursiv = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pt);
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

}  // namespace platform::qt
