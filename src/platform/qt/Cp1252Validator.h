#pragma once
// Text fields take only what the project file can store: characters that
// Windows-1252 holds. Typed or pasted characters outside it are dropped, the
// rest of a paste stays.

#include <QValidator>

namespace platform::qt {

class Cp1252Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// `text` without the characters that Windows-1252 cannot hold.
QString keepCp1252(const QString& text);

}  // namespace platform::qt
