#include "charts/Course.h"

#include "charts/Chart.h"
#include "common/Zahlen.h"

namespace charts {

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
