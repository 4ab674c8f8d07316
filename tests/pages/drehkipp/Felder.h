#pragma once
// Splits a copy line or a project-file block at its tabs.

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
