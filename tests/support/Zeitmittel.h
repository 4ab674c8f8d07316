#pragma once
// The time mean of a course column by the trapezoidal rule over the first
// column (the time); the single value of a course of one point.

#include <cstddef>

#include "charts/Course.h"

inline double zeitmittel(const charts::Course& c, std::size_t column) {
    const auto& t = c.columns.at(0).values;
    const auto& v = c.columns.at(column).values;
    if (v.size() == 1) return v[0];
    double flaeche = 0;
    for (std::size_t i = 1; i < v.size(); ++i) flaeche += (t[i] - t[i - 1]) * (v[i] + v[i - 1]) / 2;
    return flaeche / (t.back() - t.front());
}
