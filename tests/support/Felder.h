#pragma once
// The fields of a tab-separated copy line or zone row, in order.

#include <string>
#include <vector>

inline std::vector<std::string> felder(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '\t') out.emplace_back();
        else out.back() += c;
    }
    return out;
}
