#pragma once
// A series of generated projects: the defaults, with tokens replaced in turn
// by numbers at and beyond the fields' ranges, texts and empty tokens.

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "app/CKavero.h"
#include "project/Projekt.h"

class Projektreihe {
public:
    // The tokens of the defaults, as a fresh program writes them.
    Projektreihe() {
        CKavero frisch;
        frisch.SeitenErstellen(nullptr);
        const std::string text = ProjektText(frisch.ProjektSeiten());
        std::size_t start = 0;
        for (std::size_t tab; (tab = text.find('\t', start)) != std::string::npos; start = tab + 1)
            vorgabe_.push_back(text.substr(start, tab - start));
    }

    std::size_t tokens() const { return vorgabe_.size(); }

    // Project `k` of the series.
    std::string operator()(int k) const {
        static const char* const werte[] = {
            "0",    "-1",  "7",      "2.5",    "1e308",  "-40", "abc",    "",     "",  "99999999999",
            "3.14", "100", "0.001",  "Raum 2", "12.5 m", "-0",  "5e-324", "1440", "2", "\xe4\xf6\xfc",
            "-273", "4,5", "1e-300", "60",     "61",     "-61", "1000",   "50",   "9", "quad",
        };
        constexpr int n = static_cast<int>(std::size(werte));
        std::string text;
        for (int i = 0; i < static_cast<int>(vorgabe_.size()); ++i) {
            const bool ersetzen = (i * 7 + k * 3) % 11 < 2 + k % 3;
            text += ersetzen ? werte[(i * 13 + k * 5) % n] : vorgabe_[static_cast<std::size_t>(i)];
            text += '\t';
        }
        return text;
    }

private:
    std::vector<std::string> vorgabe_;
};
