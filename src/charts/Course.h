#pragma once
// A course over time as a table of columns: the first column is the time,
// the others what the page computes at each time. Pages return it from their
// calculation; the command line prints it and the pages' charts draw it.

#include <cstddef>
#include <string>
#include <vector>

#include "charts/Chart.h"

namespace charts {

struct Column {
    std::string name;  // "CO2-Konzentration"
    std::string unit;  // "ppm"
    std::vector<double> values;
};

struct Course {
    std::vector<Column> columns;  // all of the same length

    // Points in the course: the length of the columns (0 without any).
    std::size_t size() const { return columns.empty() ? 0 : columns.front().values.size(); }
    bool empty() const { return size() == 0; }
};

// Column `column` drawn over the first column (the time), named as the column.
Series seriesOf(const Course& course, std::size_t column, Side side = Side::Left);
// An axis titled with the column's name and unit.
Axis axisOf(const Course& course, std::size_t column, int decimals = 0);

// A header line with the columns' names and units ("Zeit [min]"), then one
// line per point; fields separated by tabs, numbers "%.3lf", every line ended
// by a line break.
std::string courseText(const Course& course);

}  // namespace charts
