#pragma once
// A record's project-file block as a table of its fields, in file order. One
// table drives both the writer and the reader, so that they cannot drift
// apart token by token.

#include <cstddef>
#include <string>
#include <type_traits>
#include <variant>

#include "project/Token.h"

template <class Record>
using BlockFeld = std::variant<std::string Record::*, double Record::*, int Record::*>;

// Appends one token per field, each followed by a tab.
template <class Record, class Table>
void BlockSchreiben(std::string& out, const Record& record, const Table& felder) {
    for (const auto& feld : felder) {
        std::visit(
            [&](auto member) {
                const auto& v = record.*member;
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) writeText(out, v);
                else if constexpr (std::is_same_v<T, double>) writeDouble(out, v);
                else writeInt(out, v);
            },
            feld);
    }
}

// Reads one token per field from `pos` on (see TokenReader for missing and
// unreadable tokens); returns the position behind the block.
template <class Record, class Table>
std::size_t BlockLesen(const std::string& text, std::size_t pos, Record& record, const Table& felder) {
    TokenReader r(text, pos);
    for (const auto& feld : felder) {
        std::visit(
            [&](auto member) {
                auto& v = record.*member;
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) r.readText(v);
                else if constexpr (std::is_same_v<T, double>) r.readDouble(v);
                else r.readInt(v);
            },
            feld);
    }
    return r.position();
}
