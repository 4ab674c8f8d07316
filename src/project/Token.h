#pragma once
// Tokens of the project file: runs of characters each followed by one tab.

#include <cstddef>
#include <string>
#include <string_view>

class TokenReader {
public:
    TokenReader(const std::string& text, std::size_t pos) : text_(text), pos_(pos) {}

    // The token at the current position, up to the next tab or the end of the
    // text; the position moves behind the tab. At the end every token is empty.
    std::string_view next();

    // A number token that does not convert leaves the field unchanged.
    void readDouble(double& field);
    void readInt(int& field);
    // A text token replaces the text; an empty token gives an empty text.
    void readText(std::string& field);

    std::size_t position() const { return pos_; }

private:
    const std::string& text_;
    std::size_t pos_;
};

// "%.3lf\t", "%d\t", text and tab.
void writeDouble(std::string& out, double value);
void writeInt(std::string& out, int value);
void writeText(std::string& out, std::string_view text);
