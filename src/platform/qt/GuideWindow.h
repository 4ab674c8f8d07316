#pragma once
// The user's guide in a window of the program, for a desktop without a PDF
// viewer: the help document's HTML with its pictures, and its headings as a
// contents list beside it that jumps to the heading chosen.

#include <QWidget>

class QTextBrowser;
class QTreeWidget;

namespace platform::qt {

class GuideWindow : public QWidget {
    Q_OBJECT

public:
    // Where the program keeps the guide among its resources.
    static const char* const kSource;

    // A window of its own (over `parent` when given, which it lives and dies
    // with), not yet shown; nullptr when the program holds no guide.
    static GuideWindow* create(QWidget* parent);

    // Shows the window, restored and in front of the others.
    void bringToFront();
    QTreeWidget* contents() const { return contents_; }
    QTextBrowser* browser() const { return browser_; }

private:
    explicit GuideWindow(QWidget* parent);
    void fillContents();
    void showHeading(int position);

    QTreeWidget* contents_;
    QTextBrowser* browser_;
};

}  // namespace platform::qt
