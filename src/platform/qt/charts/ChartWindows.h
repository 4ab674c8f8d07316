#pragma once
// The chart windows of the Qt platform, one per key, and the chart module
// that draws them, loaded on the first chart.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <string>

#include "platform/qt/charts/ChartModule.h"

namespace platform::qt {

class ChartWindows {
public:
    // `platform` answers the windows' save dialogs and shows their messages.
    explicit ChartWindows(Platform& platform);
    // Closes the windows that have no parent to take them along.
    ~ChartWindows();
    ChartWindows(const ChartWindows&) = delete;
    ChartWindows& operator=(const ChartWindows&) = delete;

    // Opens the key's window over `parent` (or brings it to the front) and draws the chart.
    // When the module cannot be loaded, says so in a message box.
    void show(const std::string& key, const charts::Chart& chart, QWidget* parent);
    // Redraws the key's window if it is open.
    void update(const std::string& key, const charts::Chart& chart);
    bool open(const std::string& key) const;
    // The key's window, open or closed; nullptr before its first chart.
    ChartWindowApi* window(const std::string& key) const;

    // The module's file; by default beside the executable.
    QString modulePath() const;
    void setModulePath(const QString& path) { modulePath_ = path; }
    bool loaded() const { return create_ != nullptr; }

private:
    struct Entry {
        QPointer<QWidget> widget;
        ChartWindowApi* api = nullptr;  // valid while widget is
    };
    bool load();

    Platform& platform_;
    QString modulePath_;
    CreateChartWindow create_ = nullptr;
    std::map<std::string, Entry> windows_;
};

}  // namespace platform::qt
