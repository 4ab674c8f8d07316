#include "platform/qt/DialogView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QTreeWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "platform/qt/Cp1252Validator.h"

namespace platform::qt {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A static text shows "&" as the mnemonic of the control it labels; without
// such a control the mark goes and "&&" stays a plain "&".
QString withoutMnemonic(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

QColor toQColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// Where a control of a label row stands decides how it looks.
enum class Place {
    Field,   // the field column
    Inline,  // before the field, inside the label column
};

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

// Labels and units are drawn by the widget they stand in: a page has dozens
// of them, and as widgets of their own they would make it slow to build and
// to paint. (A label with a mnemonic stays a QLabel, for its buddy.)
class TextItem : public QLayoutItem {
public:
    TextItem(const QWidget* owner, QString text) : text_(std::move(text)) {
        const QFontMetrics fm(owner->font());
        size_ = QSize(fm.horizontalAdvance(text_) + 1, fm.height());
    }
    QSize sizeHint() const override { return size_; }
    QSize minimumSize() const override { return size_; }
    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    void setGeometry(const QRect& r) override { rect_ = r; }
    QRect geometry() const override { return rect_; }
    const QString& text() const { return text_; }

private:
    QString text_;
    QSize size_;
    QRect rect_;
};

class TextLayer : public QObject {
public:
    explicit TextLayer(QWidget* owner) : QObject(owner), owner_(owner) { owner->installEventFilter(this); }
    void add(const TextItem* item) { items_.push_back(item); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == owner_ && e->type() == QEvent::Paint) {
            const QRect dirty = static_cast<QPaintEvent*>(e)->rect();
            QPainter p(owner_);
            p.setPen(owner_->palette().color(owner_->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                             QPalette::WindowText));
            for (const TextItem* item : items_)
                if (item->geometry().intersects(dirty))
                    p.drawText(item->geometry(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item->text());
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QWidget* owner_;
    std::vector<const TextItem*> items_;
};

// A combo box as wide as the view decides, whose open list is as wide as its
// longest entry; neither needs the list built before it first opens.
class FieldCombo : public QComboBox {
public:
    explicit FieldCombo(QWidget* parent) : QComboBox(parent) {}
    void setWidths(int field, int list) {
        field_ = field;
        list_ = list;
        updateGeometry();
    }
    QSize sizeHint() const override { return {field_, QComboBox::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {field_, QComboBox::minimumSizeHint().height()}; }
    void showPopup() override {
        view()->setMinimumWidth(list_);
        if (isEditable()) view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QComboBox::showPopup();
    }

private:
    int field_ = 0;
    int list_ = 0;
};

}  // namespace

struct DialogView::Binding {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    QWidget* widget = nullptr;  // the widget that stands for the control (a container for radios)
    QLineEdit* edit = nullptr;
    QComboBox* combo = nullptr;
    QTreeWidget* list = nullptr;
    QLabel* label = nullptr;
    QCheckBox* check = nullptr;
    QButtonGroup* radios = nullptr;
    std::vector<QRadioButton*> radioButtons;
    QPushButton* button = nullptr;
    QTabWidget* tabs = nullptr;

    std::vector<std::string> entries;  // list contents the widget shows
    std::vector<std::string> tabTexts;
    std::vector<Dialog*> pageDialogs;
    std::vector<QWidget*> pagePlaces;
    std::vector<DialogView*> pageViews;
    int shownTab = -1;

    int fieldWidth = 0;  // the width the control has at least
    int listRows = 0;    // a list shows at least these rows
    bool alone = false;  // the only cell of its row
    std::string tooltip;
    QPalette basePalette;
    bool coloured = false;
    std::optional<Rgb> fg, bg;
};

namespace {
struct Syncing {
    explicit Syncing(int& n) : n_(n) { ++n_; }
    ~Syncing() { --n_; }
    int& n_;
};
}  // namespace

DialogView::DialogView(Dialog& dlg, Role role, QWidget* parent) : QWidget(parent), dlg_(dlg), role_(role) {
    build();
    for (auto& [id, b] : bindings_) sync(*b);
    alignColumns();
    refreshAllColours();
    dlg_.addObserver(this);
}

DialogView::~DialogView() {
    dlg_.removeObserver(this);
    // Children go while this view still stands, so that signals they send on
    // their way out (a tab widget losing its tabs) meet a view that ignores them.
    ++syncing_;
    const auto kids = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : kids) delete w;
}

// ---- building ----

void DialogView::build() {
    const QFontMetrics fm(font());
    fieldWidth_ = fm.horizontalAdvance(QLatin1Char('0')) * 12 + 16;
    // Result fields are as tall as edit fields.
    static const int editHeight = [] {
        QLineEdit probe;
        return probe.sizeHint().height();
    }();
    fieldHeight_ = editHeight;

    const DialogTemplate& t = dlg_.dialogTemplate();
    auto* outer = new QVBoxLayout(this);
    if (role_ == Role::Window) outer->setContentsMargins(0, 0, 0, 0);

    int columns = 1;
    for (const Group& g : t.groups) columns = std::max(columns, g.column + 1);
    auto* cols = new QHBoxLayout;
    cols->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->addLayout(cols);
    std::vector<QVBoxLayout*> colLayouts;
    std::vector<std::vector<QGridLayout*>> colGrids(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        auto* v = new QVBoxLayout;
        cols->addLayout(v);
        colLayouts.push_back(v);
    }
    for (const Group& g : t.groups) {
        const auto c = static_cast<std::size_t>(std::clamp(g.column, 0, columns - 1));
        colLayouts[c]->addWidget(buildGroup(g, this, &colGrids[c]));
    }
    for (auto* v : colLayouts) v->addStretch(1);

    columnGrids_ = std::move(colGrids);

    if (!t.buttons.empty()) buildButtonRow(this, outer);
    outer->addStretch(1);
    applyTabOrder();
}

// Groups standing in one column share their label, field and unit columns;
// measured once the lists have their entries.
void DialogView::alignColumns() {
    for (auto& grids : columnGrids_) {
        int width[3] = {0, 0, 0};
        for (QGridLayout* grid : grids) {
            for (int i = 0; i < grid->count(); ++i) {
                int r, c, rs, cs;
                grid->getItemPosition(i, &r, &c, &rs, &cs);
                if (cs == 1 && c >= 0 && c < 3) width[c] = std::max(width[c], grid->itemAt(i)->sizeHint().width());
            }
        }
        for (QGridLayout* grid : grids) {
            for (int c = 0; c < 3; ++c) {
                grid->setColumnMinimumWidth(c, width[c]);
                // An empty column would lose its spacing and shift the fields.
                bool used = false;
                for (int i = 0; i < grid->count() && !used; ++i) {
                    int r, col, rs, cs;
                    grid->getItemPosition(i, &r, &col, &rs, &cs);
                    used = col <= c && c < col + cs && cs == 1;
                }
                if (!used && width[c] > 0) grid->addItem(new QSpacerItem(0, 0), 0, c);
            }
        }
    }
}

QWidget* DialogView::buildGroup(const Group& g, QWidget* parent, std::vector<QGridLayout*>* grids) {
    QWidget* box;
    if (g.title.empty()) {
        box = new QWidget(parent);
    } else {
        box = new QGroupBox(q(g.title), parent);
    }
    auto* v = new QVBoxLayout(box);
    // On a page an untitled group keeps a group box's margins, so that its
    // fields line up with those of the boxes around it.
    if (g.title.empty()) {
        if (role_ == Role::Page) {
            const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            v->setContentsMargins(v->contentsMargins() + QMargins(frame, 0, frame, 0));
        } else {
            v->setContentsMargins(0, 0, 0, 0);
        }
    }
    if (!g.rows.empty()) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(4);
        grid->setColumnStretch(1, 1);
        v->addLayout(grid);
        if (grids) grids->push_back(grid);
        int r = 0;
        for (const Row& row : g.rows) r += buildRow(grid, r, row, box);
    }
    for (const Group& sub : g.groups) v->addWidget(buildGroup(sub, box, nullptr));
    return box;
}

// A row is label / control / unit. The last control of a row stands in the
// field column, so that fields line up; what comes before it shares the label
// column, what comes behind it the unit column. A row with one control and
// nothing else spans the whole width.
int DialogView::buildRow(QGridLayout* grid, int r, const Row& row, QWidget* parent) {
    const auto& cells = row.cells;
    if (cells.empty()) return 0;
    if (int used = buildRadioRows(grid, r, row, parent)) return used;
    int last = -1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (cells[static_cast<std::size_t>(i)].isControl) last = i;

    std::vector<QLabel*> texts;  // those with a mnemonic
    QWidget* firstControl = nullptr;
    auto textCell = [&](const Cell& c) -> QLayoutItem* {
        if (c.text.find('&') != std::string::npos) {
            QLabel* l = createText(c.text, parent);
            texts.push_back(l);
            return new QWidgetItem(l);
        }
        return textItem(c.text, parent);
    };
    auto controlCell = [&](const Cell& c, Place place) {
        QWidget* w = createControl(c.control, parent, place == Place::Field || place == Place::Inline,
                                   place == Place::Field);
        if (!firstControl) firstControl = widgetFor(c.control.id);
        return w;
    };

    if (last < 0) {
        QLabel* l = createText(cells[0].text, parent);
        l->setWordWrap(true);
        if (cells[0].text.find('&') != std::string::npos) texts.push_back(l);
        grid->addWidget(l, r, 0, 1, 3);
    } else if (cells.size() == 1) {
        const ControlSpec& def = cells[0].control;
        QWidget* w = createControl(def, parent, false, false);
        if (def.kind == ControlKind::Static) {
            bindings_.at(def.id)->alone = true;
            grid->addWidget(w, r, 0, 1, 3);
        } else {
            grid->addWidget(w, r, 0, 1, 3, Qt::AlignLeft);
        }
        return 1;
    } else {
        // Label column: the texts before the first control, then whatever stands
        // between them and the field, next to the field.
        const auto lastIdx = static_cast<std::size_t>(last);
        // A field without label text takes the label's room as well.
        const bool noLabel = lastIdx == 1 && !cells[0].isControl && cells[0].text.empty();
        if (noLabel) {
            grid->addWidget(controlCell(cells[1], Place::Field), r, 0, 1, 2);
        } else if (lastIdx > 0) {
            if (lastIdx == 1 && !cells[0].isControl) {
                grid->addItem(textCell(cells[0]), r, 0);
            } else {
                auto* h = new QHBoxLayout;
                h->setSpacing(6);
                bool stretched = false;
                for (std::size_t i = 0; i < lastIdx; ++i) {
                    const Cell& c = cells[i];
                    if (c.isControl && !stretched) {
                        h->addStretch(1);
                        stretched = true;
                    }
                    if (c.isControl) h->addWidget(controlCell(c, Place::Inline));
                    else h->addItem(textCell(c));
                }
                if (!stretched) h->addStretch(1);
                grid->addLayout(h, r, 0);
            }
        }
        if (!noLabel) addField(grid, r, cells[lastIdx].control, controlCell(cells[lastIdx], Place::Field));
        if (lastIdx + 1 < cells.size()) {
            if (lastIdx + 2 == cells.size()) {
                grid->addItem(textCell(cells[lastIdx + 1]), r, 2);
            } else {
                auto* h = new QHBoxLayout;
                for (std::size_t i = lastIdx + 1; i < cells.size(); ++i) {
                    if (cells[i].isControl) h->addWidget(controlCell(cells[i], Place::Inline));
                    else h->addItem(textCell(cells[i]));
                }
                h->addStretch(1);
                grid->addLayout(h, r, 2);
            }
        }
    }

    // A label's "&" leads to the row's control.
    for (QLabel* l : texts) {
        if (!l->text().contains(QLatin1Char('&'))) continue;
        if (firstControl) l->setBuddy(firstControl);
        else l->setText(withoutMnemonic(l->text()));
    }
    return 1;
}

// A row of a radio group followed by one control (with its unit texts) per
// radio button: each button labels its control, one grid row each, as radio
// buttons that choose between fields stand on a form. Returns the rows used,
// 0 when the row is not of that kind.
int DialogView::buildRadioRows(QGridLayout* grid, int r, const Row& row, QWidget* parent) {
    const auto& cells = row.cells;
    if (cells.size() < 3 || !cells[0].isControl || cells[0].control.kind != ControlKind::Radio) return 0;
    std::vector<std::pair<std::size_t, std::size_t>> parts;  // [first, end) per button
    for (std::size_t i = 1; i < cells.size();) {
        if (!cells[i].isControl) return 0;
        std::size_t j = i + 1;
        while (j < cells.size() && !cells[j].isControl) ++j;
        parts.emplace_back(i, j);
        i = j;
    }
    const ControlSpec& radio = cells[0].control;
    if (parts.size() != radio.radios.size()) return 0;

    QWidget* box = createControl(radio, parent, false, false);
    Binding& b = *bindings_.at(radio.id);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const int gr = r + static_cast<int>(k);
        QRadioButton* rb = b.radioButtons[k];
        rb->setParent(parent);
        grid->addWidget(rb, gr, 0);
        const auto [first, end] = parts[k];
        addField(grid, gr, cells[first].control, createControl(cells[first].control, parent, true, true));
        if (end - first == 2) {
            grid->addItem(textItem(cells[first + 1].text, parent), gr, 2);
        } else if (end - first > 2) {
            auto* h = new QHBoxLayout;
            for (std::size_t i = first + 1; i < end; ++i) h->addItem(textItem(cells[i].text, parent));
            h->addStretch(1);
            grid->addLayout(h, gr, 2);
        }
    }
    box->hide();
    return static_cast<int>(parts.size());
}

// Numbers (right-aligned fields) keep the width of a number and stand next
// to their unit; texts and lists fill the field column.
void DialogView::addField(QGridLayout* grid, int r, const ControlSpec& def, QWidget* w) {
    const bool number = (def.flags & RightAlign) && !(def.flags & Wide) &&
                        (def.kind == ControlKind::Edit || def.kind == ControlKind::Static);
    if (number) {
        w->setFixedWidth(fieldWidth_);
        grid->addWidget(w, r, 1, Qt::AlignRight);
    } else {
        grid->addWidget(w, r, 1);
    }
}

void DialogView::buildButtonRow(QWidget* parent, QBoxLayout* into) {
    const auto& buttons = dlg_.dialogTemplate().buttons;
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    const bool anyText =
        std::any_of(buttons.begin(), buttons.end(), [](const ControlSpec& s) { return s.kind == ControlKind::Static; });
    // A window's buttons stand on the right, a page's on the left; texts in
    // the row stay on the left, and other controls that stand before the
    // buttons next to them. A window whose row begins with texts (the main
    // window) shows its status line under that part: empty until a text
    // comes, as wide as that part, so that it never widens the window.
    QBoxLayout* line = row;  // where the texts and the controls before the buttons go
    QVBoxLayout* left = nullptr;
    if (anyText && role_ == Role::Window) {
        left = new QVBoxLayout;
        left->setSpacing(0);
        line = new QHBoxLayout;
        line->setSpacing(6);
        left->addLayout(line);
        row->addLayout(left, 1);
    }
    if (!anyText && role_ == Role::Window) row->addStretch(1);
    bool stretched = !anyText;
    bool buttonsBegun = false;
    for (const ControlSpec& def : buttons) {
        if (!stretched && def.kind != ControlKind::Static) {
            line->addStretch(1);
            stretched = true;
        }
        buttonsBegun = buttonsBegun || def.kind == ControlKind::Button;
        QWidget* w = createControl(def, parent, false, false);
        if (!buttonsBegun) line->addWidget(w);
        else row->addWidget(w, 0, left ? Qt::AlignTop : Qt::Alignment());  // in line with the texts
    }
    if (left) {
        status_ = new QLabel(parent);
        status_->setTextFormat(Qt::PlainText);
        status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        left->addWidget(status_);
        statusTimer_ = new QTimer(this);
        statusTimer_->setSingleShot(true);
        connect(statusTimer_, &QTimer::timeout, status_, &QLabel::clear);
    }
    if (role_ == Role::Page) row->addStretch(1);
    into->addLayout(row);
}

void DialogView::showStatus(const QString& text, int ms) {
    if (!status_) return;
    status_->setText(text);
    statusTimer_->start(ms);
}

QString DialogView::statusText() const { return status_ ? status_->text() : QString(); }

QLayoutItem* DialogView::textItem(const std::string& text, QWidget* owner) {
    auto& layer = textLayers_[owner];
    if (!layer) layer = new TextLayer(owner);
    auto* item = new TextItem(owner, q(text));
    static_cast<TextLayer*>(layer)->add(item);
    return item;
}

QLabel* DialogView::createText(const std::string& text, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(q(text));
    return l;
}

QWidget* DialogView::createControl(const ControlSpec& def, QWidget* parent, bool fieldLook, bool inFieldColumn) {
    auto b = std::make_unique<Binding>();
    b->id = def.id;
    b->kind = def.kind;
    const int id = def.id;
    const bool right = (def.flags & RightAlign) != 0;
    int width = inFieldColumn ? fieldWidth_ : fieldWidth_ / 2;
    if (def.flags & Wide) width *= 2;

    switch (def.kind) {
        case ControlKind::Edit: {
            auto* e = new QLineEdit(parent);
            e->setValidator(new Cp1252Validator(e));
            if (right) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            e->setMinimumWidth(width);
            // A number inside a line of text is as wide as a short number.
            if (right && !inFieldColumn && fieldLook) e->setFixedWidth(fieldWidth_ * 2 / 3);
            connect(e, &QLineEdit::textEdited, this, [this, id](const QString& s) { typed(id, s); });
            b->edit = e;
            b->widget = e;
            break;
        }
        case ControlKind::Combo:
        case ControlKind::DropList: {
            auto* c = new FieldCombo(parent);
            c->setMaxVisibleItems(30);
            // The width follows the entries (see fitComboWidth), not Qt's own rule.
            c->setWidths(width, width);
            if (def.kind == ControlKind::Combo) {
                // The edit part straight away: setEditable would also build the
                // open list now, which only a click needs.
                c->setLineEdit(new QLineEdit(c));
                // Typed texts stay typed: no new entries, no completion, and no
                // quiet switch to an entry of the same text when the field is left.
                c->setInsertPolicy(QComboBox::NoInsert);
                c->setCompleter(nullptr);
                QObject::disconnect(c->lineEdit(), SIGNAL(editingFinished()), c, SLOT(_q_editingFinished()));
                c->setValidator(new Cp1252Validator(c));
                if (right) c->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, id](const QString& s) { typed(id, s); });
            }
            connect(c, &QComboBox::activated, this, [this, id](int i) { selected(id, i); });
            b->combo = c;
            b->widget = c;
            break;
        }
        case ControlKind::ListBox: {
            // A list of rows; with columns, each under its header.
            auto* l = new QTreeWidget(parent);
            l->setRootIsDecorated(false);
            l->setUniformRowHeights(true);
            l->setSelectionMode(QAbstractItemView::MultiSelection);
            l->setSelectionBehavior(QAbstractItemView::SelectRows);
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            l->setMinimumWidth(width);
            const auto& columns = def.columns;
            l->setColumnCount(std::max<int>(1, static_cast<int>(columns.size())));
            if (columns.empty()) {
                l->setHeaderHidden(true);
            } else {
                QStringList titles;
                for (const auto& c : columns) titles << q(c.title);
                l->setHeaderLabels(titles);
                for (std::size_t c = 0; c < columns.size(); ++c)
                    if (columns[c].rightAlign)
                        l->headerItem()->setTextAlignment(static_cast<int>(c), Qt::AlignRight | Qt::AlignVCenter);
                l->header()->setStretchLastSection(true);
                l->header()->setSectionsMovable(false);
            }
            // A list in a row of its own is the dialog's main part.
            b->listRows = (!fieldLook && !inFieldColumn) ? 16 : 6;
            connect(l, &QTreeWidget::itemSelectionChanged, this, [this, id] { listSelectionChanged(id); });
            b->list = l;
            b->widget = l;
            break;
        }
        case ControlKind::Static: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (fieldLook) {
                // A result looks like a read-only field.
                l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
                l->setMinimumHeight(fieldHeight_);
                l->setMinimumWidth(width);
                l->setIndent(4);
            }
            if (def.flags & Bold) {
                QFont f = l->font();
                const int px = QFontInfo(f).pixelSize();
                f.setWeight(QFont::ExtraBold);
                f.setPixelSize(px * 4 / 3 + 1);
                l->setFont(f);
            }
            b->label = l;
            b->widget = l;
            break;
        }
        case ControlKind::CheckBox: {
            auto* c = new QCheckBox(q(def.caption), parent);
            connect(c, &QCheckBox::clicked, this, [this, id] { clicked(id); });
            b->check = c;
            b->widget = c;
            break;
        }
        case ControlKind::Radio: {
            auto* box = new QWidget(parent);
            auto* h = new QHBoxLayout(box);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(12);
            b->radios = new QButtonGroup(this);
            b->radios->setExclusive(true);
            int index = 0;
            for (const RadioOption& o : def.radios) {
                auto* rb = new QRadioButton(q(o.caption), box);
                b->radios->addButton(rb, index++);
                h->addWidget(rb);
                b->radioButtons.push_back(rb);
                optionWidgets_[o.id] = rb;
                const int optionId = o.id;
                connect(rb, &QRadioButton::clicked, this, [this, optionId] { clicked(optionId); });
            }
            h->addStretch(1);
            b->widget = box;
            break;
        }
        case ControlKind::Button: {
            auto* p = new QPushButton(q(def.caption), parent);
            p->setMinimumWidth(std::max(p->sizeHint().width(), fieldWidth_ * 3 / 4));
            if (role_ == Role::Window) {
                // Enter on a window's own controls is the dialog's OK (userKey),
                // not the focused button.
                p->setAutoDefault(false);
                p->setDefault((def.flags & DefaultButton) != 0);
            }
            connect(p, &QPushButton::clicked, this, [this, id] { clicked(id); });
            b->button = p;
            b->widget = p;
            break;
        }
        case ControlKind::Tab: {
            auto* t = new QTabWidget(parent);
            t->tabBar()->installEventFilter(
                new TabClickFilter(t->tabBar(), [this, id](int index) { tabChosen(id, index); }));
            // Keys and the wheel switch the strip directly; the dialog decides there too.
            connect(t, &QTabWidget::currentChanged, this, [this, id](int index) { tabChosen(id, index); });
            new AfterFirstPaint(t, [this, id] { buildRemainingPages(id); });
            b->tabs = t;
            b->widget = t;
            break;
        }
    }
    b->fieldWidth = width;
    b->basePalette = b->widget->palette();
    QWidget* w = b->widget;
    bindings_[id] = std::move(b);
    return w;
}

void DialogView::applyTabOrder() {
    const DialogTemplate& t = dlg_.dialogTemplate();
    const std::vector<int>& order = t.tabOrder.empty() ? dlg_.controlIds() : t.tabOrder;
    std::vector<QWidget*> chain;
    for (int id : order) {
        if (auto o = optionWidgets_.find(id); o != optionWidgets_.end()) {
            chain.push_back(o->second);
            continue;
        }
        auto it = bindings_.find(id);
        if (it == bindings_.end()) continue;
        const Binding& b = *it->second;
        if (b.kind == ControlKind::Static) continue;
        if (b.kind == ControlKind::Radio) {
            for (auto* rb : b.radioButtons) chain.push_back(rb);
        } else {
            chain.push_back(b.widget);
        }
    }
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// ---- lookups ----

QWidget* DialogView::widgetFor(int id) const {
    if (auto o = optionWidgets_.find(id); o != optionWidgets_.end()) return o->second;
    auto it = bindings_.find(id);
    if (it == bindings_.end()) return nullptr;
    return it->second->widget;
}

DialogView* DialogView::pageView(int tabId, int index) const {
    auto it = bindings_.find(tabId);
    if (it == bindings_.end() || !it->second->tabs) return nullptr;
    const auto& views = it->second->pageViews;
    if (index < 0 || index >= static_cast<int>(views.size())) return nullptr;
    return views[static_cast<std::size_t>(index)];
}

void DialogView::focusFirst() {
    QWidget* w = this;
    for (;;) {
        w = w->nextInFocusChain();
        if (!w || w == this) return;
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window())) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

DialogView* DialogView::outermost() {
    DialogView* top = this;
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* v = dynamic_cast<DialogView*>(p)) top = v;
    return top;
}

// ---- dialog -> widgets ----

void DialogView::controlChanged(Dialog& dlg, int id) {
    if (&dlg != &dlg_) return;
    auto it = bindings_.find(id);
    if (it == bindings_.end()) return;
    sync(*it->second);
    refreshColours(*it->second);
}

void DialogView::repaint(Dialog&) {
    // A calculation on one page also writes into the others; every view of
    // the window asks its colours again.
    outermost()->refreshAllColours();
}

void DialogView::dialogEnded(Dialog& dlg, int result) {
    if (&dlg == &dlg_ && onEnded) onEnded(result);
}

void DialogView::sync(Binding& b) {
    Syncing guard(syncing_);
    const Control& ctrl = dlg_.control(b.id);
    b.widget->setEnabled(ctrl.enabled());
    // Radio buttons may stand apart from their group's box.
    for (auto* rb : b.radioButtons) rb->setEnabled(ctrl.enabled());
    if (ctrl.tooltip() != b.tooltip) {
        b.tooltip = ctrl.tooltip();
        const QString tip = b.tooltip.empty() ? QString() : Qt::convertFromPlainText(q(b.tooltip));
        b.widget->setToolTip(tip);
        for (auto* rb : b.radioButtons) rb->setToolTip(tip);
    }

    switch (b.kind) {
        case ControlKind::Edit: {
            const QString t = q(dlg_.edit(b.id).text());
            if (b.edit->text() != t) {
                const int pos = b.edit->cursorPosition();
                const bool focus = b.edit->hasFocus();
                b.edit->setText(t);
                // A field the user is not in shows the start of a long text.
                b.edit->setCursorPosition(focus ? std::min(pos, static_cast<int>(t.size())) : 0);
            }
            break;
        }
        case ControlKind::Combo:
        case ControlKind::DropList: {
            const Combo& c = dlg_.combo(b.id);
            QLineEdit* le = b.combo->lineEdit();
            const int pos = le ? le->cursorPosition() : 0;
            const bool focus = le && le->hasFocus();
            bool touched = false;
            const auto& entries = c.entries();
            if (entries != b.entries) {
                // Lists are rebuilt entry by entry (reset, then add): follow by
                // appending when the old entries are still the first ones.
                const bool grown = entries.size() > b.entries.size() &&
                                   std::equal(b.entries.begin(), b.entries.end(), entries.begin());
                if (!grown) {
                    b.combo->clear();
                    b.entries.clear();
                }
                QStringList items;
                for (std::size_t i = b.entries.size(); i < entries.size(); ++i) items << q(entries[i]);
                b.combo->addItems(items);
                b.entries = entries;
                fitComboWidth(b);
                touched = true;
            }
            if (b.combo->currentIndex() != c.curSel()) {
                b.combo->setCurrentIndex(c.curSel());
                touched = true;
            }
            if (le) {
                const QString t = q(c.text());
                if (le->text() != t) {
                    le->setText(t);
                    touched = true;
                }
                if (touched) le->setCursorPosition(focus ? std::min(pos, static_cast<int>(t.size())) : 0);
            }
            break;
        }
        case ControlKind::ListBox: {
            const ListBox& l = dlg_.listBox(b.id);
            if (l.entries() != b.entries) {
                fillList(b, l.entries());
                b.entries = l.entries();
            }
            for (int i = 0; i < b.list->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = b.list->topLevelItem(i);
                if (item->isSelected() != l.selected(i)) item->setSelected(l.selected(i));
            }
            break;
        }
        case ControlKind::Static: {
            const QString t = q(dlg_.staticText(b.id).text());
            if (b.label->text() != t) {
                b.label->setText(t);
                // A long text of its own line wraps at the width of a short paragraph.
                if (b.alone) {
                    const bool paragraph = t.size() > 40;
                    b.label->setWordWrap(paragraph);
                    b.label->setMinimumWidth(paragraph ? fieldWidth_ * 4 : 0);
                }
            }
            break;
        }
        case ControlKind::CheckBox:
            b.check->setChecked(dlg_.checkBox(b.id).checked());
            break;
        case ControlKind::Radio: {
            const int v = dlg_.radio(b.id).value();
            if (v >= 0 && v < static_cast<int>(b.radioButtons.size())) {
                b.radioButtons[static_cast<std::size_t>(v)]->setChecked(true);
            } else {
                // An exclusive group keeps one button checked unless told otherwise.
                b.radios->setExclusive(false);
                for (auto* rb : b.radioButtons) rb->setChecked(false);
                b.radios->setExclusive(true);
            }
            break;
        }
        case ControlKind::Button:
            break;
        case ControlKind::Tab:
            syncTab(b);
            break;
    }
}

// An entry is a row; its tabs separate the cells of the columns. A cell
// shows on one line; the entries themselves stay as they are. The list is as
// wide as its columns and as high as its rows, up to a limit, and scrolls
// beyond that.
void DialogView::fillList(Binding& b, const std::vector<std::string>& entries) {
    QTreeWidget* t = b.list;
    t->clear();
    const auto& columns = dlg_.control(b.id).definition().columns;
    const int n = t->columnCount();
    QList<QTreeWidgetItem*> items;
    for (const auto& e : entries) {
        const QStringList parts = q(e).split(QLatin1Char('\t'));
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < n && c < parts.size(); ++c) {
            // The last column takes what is left, tabs included.
            QString cell = c + 1 == n ? parts.mid(c).join(QLatin1Char(' ')) : parts[c];
            item->setText(c, cell.trimmed().replace(QLatin1Char('\n'), QLatin1Char(' ')));
            if (static_cast<std::size_t>(c) < columns.size() && columns[static_cast<std::size_t>(c)].rightAlign)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        items << item;
    }
    t->addTopLevelItems(items);

    const QFontMetrics fm(t->font());
    int width = 0;
    for (int c = 0; c < n; ++c) {
        t->resizeColumnToContents(c);
        const int w = std::min(t->columnWidth(c) + fm.averageCharWidth() * 2, fm.averageCharWidth() * 70);
        t->setColumnWidth(c, w);
        width += w;
    }
    const int frame = 2 * t->frameWidth();
    const int scroll = t->verticalScrollBar()->sizeHint().width();
    t->setMinimumWidth(std::max(b.fieldWidth, width + scroll + frame));

    constexpr int kMostRows = 40;
    const int rows = std::clamp(static_cast<int>(entries.size()), b.listRows, kMostRows);
    const int rowHeight = t->topLevelItemCount() > 0 ? t->sizeHintForRow(0) : fm.height() + 4;
    const int header = t->isHeaderHidden() ? 0 : t->header()->sizeHint().height();
    t->setFixedHeight(rows * rowHeight + header + frame);
}

// A list is as wide as its longest entry, up to a limit, so that one long
// entry does not widen the whole page; the open list shows every entry whole.
void DialogView::fitComboWidth(Binding& b) {
    QComboBox* c = b.combo;
    const QFontMetrics fm(c->font());
    int text = 0;
    for (int i = 0; i < c->count(); ++i) text = std::max(text, fm.horizontalAdvance(c->itemText(i)));
    const bool wide = dlg_.control(b.id).hasFlag(Wide);
    const int limit = fm.averageCharWidth() * (wide ? 44 : 36);

    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    const int frame = c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(0, fm.height()), c).width();
    static_cast<FieldCombo*>(c)->setWidths(std::max(b.fieldWidth, std::min(text, limit) + frame), text + frame);
}

void DialogView::syncTab(Binding& b) {
    const TabControl& t = dlg_.tabControl(b.id);
    if (t.tabs() != b.tabTexts) {
        while (b.tabs->count() > 0) {
            QWidget* place = b.tabs->widget(0);
            b.tabs->removeTab(0);
            delete place;
        }
        b.pagePlaces.clear();
        b.tabTexts = t.tabs();
        for (const auto& text : b.tabTexts) {
            auto* place = new QWidget;
            auto* l = new QVBoxLayout(place);
            l->setContentsMargins(0, 0, 0, 0);
            b.tabs->addTab(place, q(text));
            b.pagePlaces.push_back(place);
        }
        b.pageViews.assign(b.tabTexts.size(), nullptr);
        b.pageDialogs.assign(b.tabTexts.size(), nullptr);
        b.shownTab = -1;
    }
    for (std::size_t i = 0; i < b.pageDialogs.size(); ++i) {
        Dialog* page = t.page(static_cast<int>(i));
        if (page != b.pageDialogs[i]) {
            delete b.pageViews[i];
            b.pageViews[i] = nullptr;
            b.pageDialogs[i] = page;
        }
    }
    const int v = t.visibleTab();
    if (v < 0 || v >= b.tabs->count()) return;
    ensurePage(b, v);
    if (b.tabs->currentIndex() != v) b.tabs->setCurrentIndex(v);
    if (v != b.shownTab) {
        b.shownTab = v;
        if (DialogView* page = b.pageViews[static_cast<std::size_t>(v)]; page && window()->isVisible())
            page->focusFirst();
    }
}

// A page's widgets are built when its tab is first shown.
void DialogView::ensurePage(Binding& b, int index) {
    const auto i = static_cast<std::size_t>(index);
    if (b.pageViews[i] || !b.pageDialogs[i]) return;
    auto* view = new DialogView(*b.pageDialogs[i], Role::Page, b.pagePlaces[i]);
    b.pagePlaces[i]->layout()->addWidget(view);
    b.pagePlaces[i]->layout()->setAlignment(view, Qt::AlignLeft | Qt::AlignTop);
    view->show();
    b.pageViews[i] = view;
}

void DialogView::buildRemainingPages(int tabId) {
    auto it = bindings_.find(tabId);
    if (it == bindings_.end()) return;
    Binding& b = *it->second;
    for (std::size_t i = 0; i < b.pageViews.size(); ++i) ensurePage(b, static_cast<int>(i));
}

void DialogView::refreshColours(Binding& b) {
    if (b.kind == ControlKind::Tab) return;
    const std::optional<Rgb> fg = dlg_.textColor(b.id);
    const std::optional<Rgb> bg = dlg_.backColor(b.id);
    if (b.coloured && fg == b.fg && bg == b.bg) return;
    b.coloured = true;
    b.fg = fg;
    b.bg = bg;
    QPalette p = b.basePalette;
    // Only enabled controls take the colours; a disabled one stays grey.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        if (fg) {
            for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(g, r, toQColor(*fg));
        }
        if (bg) {
            for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
                p.setColor(g, r, toQColor(*bg));
        }
    }
    b.widget->setPalette(p);
    for (auto* rb : b.radioButtons) rb->setPalette(p);
    if (b.label) b.label->setAutoFillBackground(bg.has_value());
}

void DialogView::refreshAllColours() {
    for (auto& [id, b] : bindings_) {
        refreshColours(*b);
        for (DialogView* page : b->pageViews)
            if (page) page->refreshAllColours();
    }
}

// ---- widgets -> dialog ----

void DialogView::typed(int id, const QString& text) {
    if (syncing_) return;
    dlg_.userType(id, text.toStdString());
    if (auto it = bindings_.find(id); it != bindings_.end()) sync(*it->second);
}

void DialogView::selected(int id, int index) {
    if (syncing_) return;
    dlg_.userSelect(id, index);
    if (auto it = bindings_.find(id); it != bindings_.end()) sync(*it->second);
}

void DialogView::clicked(int id) {
    if (syncing_) return;
    dlg_.userClick(id);
    const int owner = dlg_.control(id).id();
    if (auto it = bindings_.find(owner); it != bindings_.end()) sync(*it->second);
}

void DialogView::listSelectionChanged(int id) {
    if (syncing_) return;
    auto it = bindings_.find(id);
    if (it == bindings_.end()) return;
    Binding& b = *it->second;
    // The widget toggled an entry; the list box learns which by comparing.
    for (int i = 0; i < b.list->topLevelItemCount(); ++i) {
        const ListBox& l = dlg_.listBox(id);
        if (i >= l.count()) break;
        if (b.list->topLevelItem(i)->isSelected() != l.selected(i)) dlg_.userToggleItem(id, i);
    }
    sync(b);
}

void DialogView::tabChosen(int id, int index) {
    if (syncing_) return;
    dlg_.userClickTab(id, index);
    if (auto it = bindings_.find(id); it != bindings_.end()) sync(*it->second);
}

bool passDialogKey(Dialog& dlg, QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            dlg.userKey(Key::Enter);
            break;
        case Qt::Key_Escape:
            dlg.userKey(Key::Escape);
            break;
        default:
            return false;
    }
    e->accept();
    return true;
}

void DialogView::keyPressEvent(QKeyEvent* e) {
    if (!passDialogKey(dlg_, e)) QWidget::keyPressEvent(e);
}

}  // namespace platform::qt
