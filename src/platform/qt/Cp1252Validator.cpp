#include "platform/qt/Cp1252Validator.h"

#include "text/Cp1252.h"

namespace platform::qt {

namespace {
bool fits(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    return fitsCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
}  // namespace

QString keepCp1252(const QString& text) {
    if (fits(text)) return text;
    QString out;
    out.reserve(text.size());
    // By code point, so that a surrogate pair is judged (and dropped) as one.
    for (char32_t cp : text.toUcs4()) {
        const QString one = QString::fromUcs4(&cp, 1);
        if (fits(one)) out += one;
    }
    return out;
}

QValidator::State Cp1252Validator::validate(QString& input, int& pos) const {
    if (fits(input)) return Acceptable;
    // Keep the cursor behind the same characters it was behind.
    const QString before = keepCp1252(input.left(pos));
    input = keepCp1252(input);
    pos = static_cast<int>(before.size());
    return Acceptable;
}

}  // namespace platform::qt
