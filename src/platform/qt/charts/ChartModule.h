#pragma once
// The boundary between the program and its chart module. The module is a
// shared library loaded on the first chart, so that Qt Charts costs nothing
// at start-up. Only this header is shared: plain virtual calls and one C
// entry point, no symbol of the program is needed inside the module.

#include <QString>

class QWidget;

namespace charts {
struct Chart;
}

namespace platform {
class Platform;
}

namespace platform::qt {

// A chart window as the program sees it. The object is the window itself, a
// top-level child of the parent it was made with: it lives as long as that
// widget does (watch it with a QPointer on widget()).
class ChartWindowApi {
public:
    virtual QWidget* widget() = 0;
    // Draws the chart, replacing what was shown; the window title is the chart's title.
    virtual void setChart(const charts::Chart& chart) = 0;
    // Writes the chart as PNG, SVG or PDF, chosen by the file's extension
    // (PNG for any other); false when the file could not be written.
    virtual bool save(const QString& path) = 0;

protected:
    ~ChartWindowApi() = default;  // deleted as its widget, never through this
};

// ChartWindowApi* kaveroCreateChartWindow(QWidget* parent, platform::Platform& platform)
// The platform answers the window's save dialog and its messages.
using CreateChartWindow = ChartWindowApi* (*)(QWidget* parent, Platform& platform);
inline constexpr char kCreateChartWindowSymbol[] = "kaveroCreateChartWindow";

}  // namespace platform::qt
