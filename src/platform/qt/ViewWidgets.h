#pragma once
// The small widgets and helpers the dialog view is built from. Inside the
// view only: nothing here knows a dialog.

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLayoutItem>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <QToolTip>
#include <QVariant>
#include <QWidget>
#include <QtMath>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/Accessible.h"
#include "platform/qt/FormStyle.h"

namespace platform::qt {

inline QString q(const std::string& s) { return QString::fromStdString(s); }

// Mouse clicks on the tab strip go to the dialog, which decides; the strip
// does not switch on its own.
class TabClickFilter : public QObject {
public:
    TabClickFilter(QTabBar* bar, std::function<void(int)> chosen)
        : QObject(bar), bar_(bar), chosen_(std::move(chosen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == bar_ &&
            (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::LeftButton) {
                const int index = bar_->tabAt(me->position().toPoint());
                if (index >= 0) {
                    chosen_(index);
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QTabBar* bar_;
    std::function<void(int)> chosen_;
};

// Runs `then` once, after the first paint of the watched widget.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* w, std::function<void()> then) : QObject(w), then_(std::move(then)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            // Behind everything the first frame has queued: the window is on
            // the screen before this work starts.
            QTimer::singleShot(0, parent(), [this, then = std::exchange(then_, nullptr)] {
                QTimer::singleShot(0, parent(), then);
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> then_;
};

// What a window's first frame does not show (its tooltips), put off until
// that frame is on the screen. The main window carries one while it starts;
// each piece of work runs once, unless its owner has gone.
class FirstFrameFirst : public QObject {
public:
    explicit FirstFrameFirst(QWidget* window) : QObject(window) {
        window->setProperty(kProperty, QVariant::fromValue(static_cast<QObject*>(this)));
        new AfterFirstPaint(window, [this, window] {
            window->setProperty(kProperty, QVariant());
            for (auto& [owner, work] : std::exchange(waiting_, {}))
                if (owner) work();
            deleteLater();
        });
    }
    // The one `w`'s window carries while its first frame is still to come.
    static FirstFrameFirst* of(const QWidget* w) {
        return static_cast<FirstFrameFirst*>(w->window()->property(kProperty).value<QObject*>());
    }
    void later(QObject* owner, std::function<void()> work) { waiting_.emplace_back(owner, std::move(work)); }

private:
    static constexpr char kProperty[] = "kaveroFirstFrameFirst";
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting_;
};

// Labels and units are drawn by the widget they stand in: a page has dozens
// of them, and as widgets of their own they would make it slow to build and
// to paint. (A label with a mnemonic stays a QLabel, for its buddy.)
class TextItem : public QLayoutItem {
public:
    TextItem(const QWidget* owner, QString text) : text_(std::move(text)) {
        const QFontMetrics fm(owner->font());
        // Laid out once, for its width and for every paint, as
        // QPainter::drawText lays out a single line: shaping a text costs
        // more than drawing it. A text drawText would change first (line
        // breaks, tabs) is measured and drawn by it.
        if (std::any_of(text_.begin(), text_.end(),
                        [](QChar c) { return breaksLine(c) || c == QLatin1Char('\t'); })) {
            size_ = QSize(fm.horizontalAdvance(text_) + 1, fm.height());
            return;
        }
        layout_ = std::make_unique<QTextLayout>(text_, owner->font());
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout_->setTextOption(option);
        layout_->setCacheEnabled(true);
        layout_->beginLayout();
        QTextLine line = layout_->createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        layout_->endLayout();
        // The advance of the whole line is what horizontalAdvance measures.
        size_ = QSize(qRound(line.horizontalAdvance()) + 1, fm.height());
    }
    // Drawn left and centred in height on one line, as QPainter::drawText
    // draws it with Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine.
    void draw(QPainter& p) const {
        if (layout_) {
            const QTextLine line = layout_->lineAt(0);
            const qreal height = line.ascent() + line.descent();
            const QPointF at(rect_.x(), rect_.y() + (rect_.height() - height) / 2);
            if (QRectF(rect_).contains(QRectF(at, QSizeF(line.naturalTextWidth(), height)))) {
                line.draw(&p, at);
                return;
            }
        }
        p.drawText(rect_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
    }
    QSize sizeHint() const override { return size_; }
    QSize minimumSize() const override { return size_; }
    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    void setGeometry(const QRect& r) override { rect_ = r; }
    QRect geometry() const override { return rect_; }
    const QString& text() const { return text_; }
    // Shown while the pointer rests on the text.
    void setToolTip(QString tip) { tip_ = std::move(tip); }
    const QString& toolTip() const { return tip_; }

private:
    QString text_;
    QString tip_;
    QSize size_;
    QRect rect_;
    std::unique_ptr<QTextLayout> layout_;
};

class TextLayer : public QObject {
public:
    explicit TextLayer(QWidget* owner) : QObject(owner), owner_(owner) { owner->installEventFilter(this); }
    void add(const TextItem* item) { items_.push_back(item); }
    // The text at `pos` of the owner; nullptr where none stands.
    const TextItem* itemAt(const QPoint& pos) const {
        for (const TextItem* item : items_)
            if (item->geometry().contains(pos)) return item;
        return nullptr;
    }
    const std::vector<const TextItem*>& items() const { return items_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == owner_ && e->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(e);
            const TextItem* item = itemAt(help->pos());
            if (item && !item->toolTip().isEmpty()) {
                QToolTip::showText(help->globalPos(), item->toolTip(), owner_, item->geometry());
                return true;
            }
        }
        if (watched == owner_ && e->type() == QEvent::Paint) {
            const QRect dirty = static_cast<QPaintEvent*>(e)->rect();
            QPainter p(owner_);
            p.setPen(owner_->palette().color(owner_->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                             QPalette::WindowText));
            for (const TextItem* item : items_)
                if (item->geometry().intersects(dirty)) item->draw(p);
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QWidget* owner_;
    std::vector<const TextItem*> items_;
};

// A combo box as wide as the view decides, whose open list is as wide as its
// longest entry; neither needs the list built before it first opens.
class FieldCombo : public NamedComboBox {
public:
    explicit FieldCombo(QWidget* parent) : NamedComboBox(parent) {}
    void setWidths(int field, int list) {
        field_ = field;
        list_ = list;
        updateGeometry();
    }
    QSize sizeHint() const override { return {field_, fontHeight()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    void showPopup() override {
        view()->setMinimumWidth(list_);
        if (isEditable()) view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) height_ = 0;
        NamedComboBox::changeEvent(e);
    }

private:
    // The height from the font alone, as the combo box's own rule gives it
    // for entries without icons, but without measuring every entry (which
    // its rule does for the width, at every change of the list).
    int fontHeight() const {
        if (height_ == 0) {
            QStyleOptionComboBox opt;
            initStyleOption(&opt);
            const QSize text(field_, std::max(qCeil(QFontMetricsF(font()).height()), 14) + 2);
            height_ = style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, this).height();
        }
        return height_;
    }
    int field_ = 0;
    int list_ = 0;
    mutable int height_ = 0;
};

// A result that looks like a field: as wide as its field whatever it shows.
// A text too long for it ends in "…"; its tooltip then shows it whole (so do
// the copies and the accessibility interface).
class FieldLabel : public ValueLabel {
public:
    explicit FieldLabel(QWidget* parent) : ValueLabel(parent) {}
    QSize sizeHint() const override { return {minimumWidth(), textHeight()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool elided() const { return QFontMetrics(font()).horizontalAdvance(text()) > room().width(); }
    // Filled with its palette's background, as autoFillBackground would fill
    // it. Qt takes a widget with autoFillBackground for opaque and cuts it
    // out of everything painted below it: a page of results would have its
    // frames drawn through a clip of a hundred rectangles.
    void setFillsBackground(bool fills) {
        if (fills == fills_) return;
        fills_ = fills;
        update();
    }

protected:
    QRect room() const { return contentsRect().adjusted(indent(), 0, -indent(), 0); }
    // QLabel's height for the text. QLabel measures the text for it, three
    // times at every change, which costs a page of results more than
    // drawing it; a line of the font's own characters is as high as any.
    int textHeight() const {
        ensurePolished();
        const int line = wordWrap() || (alignment() & (Qt::AlignTop | Qt::AlignBottom))
                             ? -1
                             : Textbreiten::fuer(font()).zeile(text());
        if (line < 0) return QLabel::sizeHint().height();
        const QMargins m = contentsMargins();
        return std::max(minimumHeight(), line + 2 * margin() + m.top() + m.bottom());
    }
    void fillBackground() {
        if (fills_) QPainter(this).fillRect(rect(), palette().brush(backgroundRole()));
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip && elided()) {
            const QString tip = toolTip().isEmpty() ? text().toHtmlEscaped()
                                                    : text().toHtmlEscaped() + QStringLiteral("<br>") + toolTip();
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tip, this);
            return true;
        }
        return ValueLabel::event(e);
    }
    void paintEvent(QPaintEvent* e) override {
        fillBackground();
        const QRect room = this->room();
        const QFontMetrics fm(font());
        if (fm.horizontalAdvance(text()) <= room.width()) {
            QLabel::paintEvent(e);
            return;
        }
        // The frame without QLabel's text: the elided text is drawn below.
        QFrame::paintEvent(e);  // NOLINT(bugprone-parent-virtual-call)
        QPainter p(this);
        style()->drawItemText(&p, room, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                              fm.elidedText(text(), Qt::ElideRight, room.width()), foregroundRole());
    }

private:
    bool fills_ = false;
};

// A text beside the fields: as wide as it is up to `widest`, never wider; a
// longer one ends in "…" and shows whole in its tooltip, so that no text
// (a huge number, say) widens the window. A paragraph that wraps keeps
// QLabel's own drawing.
class BoundedLabel : public FieldLabel {
public:
    BoundedLabel(QWidget* parent, int widest) : FieldLabel(parent), widest_(widest) { setIndent(0); }
    // QLabel's own hints, past FieldLabel's fixed width: the text's natural size, then bounded.
    QSize sizeHint() const override {
        const QSize s = QLabel::sizeHint();  // NOLINT(bugprone-parent-virtual-call)
        return {std::min(s.width(), widest_), s.height()};
    }
    QSize minimumSizeHint() const override {
        const QSize s = QLabel::minimumSizeHint();  // NOLINT(bugprone-parent-virtual-call)
        return {std::min(s.width(), widest_), s.height()};
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (wordWrap()) {
            fillBackground();
            QLabel::paintEvent(e);  // NOLINT(bugprone-parent-virtual-call)
        } else {
            FieldLabel::paintEvent(e);
        }
    }

private:
    int widest_;
};

// The part of a window above its bottom row: as large as its contents when
// there is room, scrolling when the window is smaller; the contents stand
// in its top left corner at their own size.
class ScrollingBody : public QScrollArea {
public:
    explicit ScrollingBody(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    }
    // `contents` is laid out by its own layout; its hint is this area's hint.
    void setContents(QWidget* contents) {
        setWidget(contents);
        contents->installEventFilter(this);
    }
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    }
    QSize minimumSizeHint() const override {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        return {4 * bar, 4 * bar};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The contents grew (a page built later): the window learns it.
        if (watched == widget() && e->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, e);
    }
};

}  // namespace platform::qt
