#include "charts/Course.h"

#include <algorithm>

#include "common/Zahlen.h"

namespace charts {

Series seriesOf(const Course& course, std::size_t column, Side side) {
    Series s;
    s.axis = side;
    if (column >= course.columns.size()) return s;
    const std::vector<double>& t = course.columns.front().values;
    const std::vector<double>& v = course.columns[column].values;
    s.name = course.columns[column].name;
    const std::size_t n = std::min(t.size(), v.size());
    s.points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) s.points.push_back({t[i], v[i]});
    return s;
}

Axis axisOf(const Course& course, std::size_t column, int decimals) {
    Axis a;
    a.decimals = decimals;
    if (column < course.columns.size()) {
        a.name = course.columns[column].name;
        a.unit = course.columns[column].unit;
    }
    return a;
}

std::string courseText(const Course& course) {
    std::string out;
    for (std::size_t c = 0; c < course.columns.size(); ++c) {
        const Column& col = course.columns[c];
        if (c > 0) out += '\t';
        out += withUnit(col.name, col.unit);
    }
    out += '\n';
    for (std::size_t i = 0; i < course.size(); ++i) {
        for (std::size_t c = 0; c < course.columns.size(); ++c) {
            if (c > 0) out += '\t';
            const std::vector<double>& v = course.columns[c].values;
            if (i < v.size()) out += formatFixed(v[i], 3);
        }
        out += '\n';
    }
    return out;
}

}  // namespace charts
