#include "project/Token.h"

#include "common/Zahlen.h"

std::string_view TokenReader::next() {
    if (pos_ >= text_.size()) {
        pos_ = text_.size();
        return {};
    }
    std::size_t end = text_.find('\t', pos_);
    std::string_view token;
    if (end == std::string::npos) {
        token = std::string_view(text_).substr(pos_);
        pos_ = text_.size();
    } else {
        token = std::string_view(text_).substr(pos_, end - pos_);
        pos_ = end + 1;
    }
    return token;
}

void TokenReader::readDouble(double& field) {
    if (auto v = leadingDouble(next())) field = *v;
}

void TokenReader::readInt(int& field) {
    if (auto v = leadingInt(next())) field = *v;
}

void TokenReader::readText(std::string& field) { field = std::string(next()); }

void writeDouble(std::string& out, double value) {
    out += formatFixed(value, 3);
    out += '\t';
}

void writeInt(std::string& out, int value) {
    out += formatInt(value);
    out += '\t';
}

void writeText(std::string& out, std::string_view text) {
    out += text;
    out += '\t';
}
