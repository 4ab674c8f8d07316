// Each control kind in one place: the widget that stands for it, what the
// user's actions on it send to the dialog, and how it shows its control.

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "platform/qt/Accessible.h"
#include "platform/qt/Cp1252Validator.h"
#include "platform/qt/DialogViewParts.h"
#include "platform/qt/FormStyle.h"
#include "platform/qt/ViewWidgets.h"

namespace platform::qt {

struct DialogView::Kinds {
    // ---- Edit ----

    static void createEdit(DialogView& view, Binding& b, const ControlSpec&, const Shape& s, QWidget* parent) {
        auto* e = new QLineEdit(parent);
        e->setValidator(new Cp1252Validator(e));
        if (s.right) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setMinimumWidth(s.width);
        // A number inside a line of text is as wide as a short number.
        if (s.right && !s.inFieldColumn && s.fieldLook) e->setFixedWidth(view.fieldWidth_ * 2 / 3);
        // Every change of the text counts, however it came: typed, pasted,
        // dropped, undone or set by an assistive tool. The view's own updates
        // pass while it follows the dialog and are ignored there.
        const int id = b.id;
        connect(e, &QLineEdit::textChanged, &view, [&view, id](const QString& t) { view.typed(id, t); });
        b.edit = e;
        b.widget = e;
    }

    static void showEdit(DialogView& view, Binding& b) {
        const QString t = q(view.dlg_.edit(b.id).text());
        if (b.edit->text() != t) {
            const int pos = b.edit->cursorPosition();
            const bool focus = b.edit->hasFocus();
            b.edit->setText(t);
            // A field the user is not in shows the start of a long text.
            b.edit->setCursorPosition(focus ? std::min(pos, static_cast<int>(t.size())) : 0);
        }
    }

    // ---- Combo and DropList ----

    static void createCombo(DialogView& view, Binding& b, const ControlSpec& def, const Shape& s,
                            QWidget* parent) {
        auto* c = new FieldCombo(parent);
        c->setMaxVisibleItems(30);
        // The width follows the entries (see fitComboWidth), not Qt's own rule.
        c->setWidths(s.width, s.width);
        const int id = b.id;
        if (def.kind == ControlKind::Combo) {
            // The edit part straight away: setEditable would also build the
            // open list now, which only a click needs. An edit part without a
            // completer gets one built for the entries, only to be dropped
            // below; one empty completer lent to every field avoids that.
            auto* edit = new QLineEdit(c);
            static QCompleter* const none = new QCompleter;
            edit->setCompleter(none);
            c->setLineEdit(edit);
            // Typed texts stay typed: no new entries, no completion, and no
            // quiet switch to an entry of the same text when the field is left.
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setCompleter(nullptr);
            none->setWidget(nullptr);
            QObject::disconnect(c->lineEdit(), SIGNAL(editingFinished()), c, SLOT(_q_editingFinished()));
            c->setValidator(new Cp1252Validator(c));
            if (s.right) c->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // As for an edit, any change of the text counts; only the text
            // the combo box puts there itself when its choice moves does not:
            // the choice follows (activated) and the dialog learns that.
            connect(c->lineEdit(), &QLineEdit::textChanged, &view, [&view, c, id](const QString& t) {
                if (c->currentIndex() >= 0 && c->currentIndex() != view.dlg_.combo(id).curSel()) return;
                view.typed(id, t);
            });
        }
        connect(c, &QComboBox::activated, &view, [&view, id](int i) { view.selected(id, i); });
        b.combo = c;
        b.widget = c;
    }

    static void showCombo(DialogView& view, Binding& b) {
        const Combo& c = view.dlg_.combo(b.id);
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
            fitComboWidth(view, b);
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
    }

    // A list is as wide as its longest entry, up to a limit, so that one long
    // entry does not widen the whole page; the open list shows every entry whole.
    static void fitComboWidth(DialogView& view, Binding& b) {
        QComboBox* c = b.combo;
        const QFontMetrics fm(c->font());
        QStringList items;
        items.reserve(c->count());
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        const int text = Textbreiten::fuer(c->font()).breiteste(items);
        const bool wide = view.dlg_.control(b.id).hasFlag(Wide);
        const int limit = fm.averageCharWidth() * (wide ? 38 : 30);

        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        const int frame =
            c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(0, fm.height()), c).width();
        static_cast<FieldCombo*>(c)->setWidths(std::max(b.fieldWidth, std::min(text, limit) + frame),
                                               text + frame);
    }

    // ---- ListBox ----

    // A list of rows; with columns, each under its header.
    static void createListBox(DialogView& view, Binding& b, const ControlSpec& def, const Shape& s,
                              QWidget* parent) {
        auto* l = new QTreeWidget(parent);
        l->setRootIsDecorated(false);
        l->setUniformRowHeights(true);
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setMinimumWidth(s.width);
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
        b.listRows = (!s.fieldLook && !s.inFieldColumn) ? 16 : 6;
        const int id = b.id;
        connect(l, &QTreeWidget::itemSelectionChanged, &view, [&view, id] { view.listSelectionChanged(id); });
        b.list = l;
        b.widget = l;
    }

    // An entry is a row; its tabs separate the cells of the columns. A cell
    // shows on one line; the entries themselves stay as they are. The list is
    // as wide as its columns and as high as its rows, up to a limit, and
    // scrolls beyond that.
    static void fillList(DialogView& view, Binding& b, const std::vector<std::string>& entries) {
        QTreeWidget* t = b.list;
        t->clear();
        const auto& columns = view.dlg_.control(b.id).definition().columns;
        const int n = t->columnCount();
        QList<QTreeWidgetItem*> items;
        for (const auto& e : entries) {
            const QStringList parts = q(e).split(QLatin1Char('\t'));
            auto* item = new QTreeWidgetItem;
            for (int c = 0; c < n && c < parts.size(); ++c) {
                // The last column takes what is left, tabs included.
                QString cell = c + 1 == n ? parts.mid(c).join(QLatin1Char(' ')) : parts[c];
                item->setText(c, cell.trimmed().replace(QLatin1Char('\n'), QLatin1Char(' ')));
                if (static_cast<std::size_t>(c) < columns.size() &&
                    columns[static_cast<std::size_t>(c)].rightAlign)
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

    static void showListBox(DialogView& view, Binding& b) {
        const ListBox& l = view.dlg_.listBox(b.id);
        if (l.entries() != b.entries) {
            fillList(view, b, l.entries());
            b.entries = l.entries();
        }
        for (int i = 0; i < b.list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = b.list->topLevelItem(i);
            if (item->isSelected() != l.selected(i)) item->setSelected(l.selected(i));
        }
    }

    // ---- Static ----

    static void createStatic(DialogView& view, Binding& b, const ControlSpec& def, const Shape& s,
                             QWidget* parent) {
        FieldLabel* l = s.fieldLook ? new FieldLabel(parent) : new BoundedLabel(parent, view.fieldWidth_ * 6);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment((s.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (s.fieldLook) {
            // A result looks like a read-only field: framed like an input,
            // but filled with a grey of its own instead of white, so that
            // it is never taken for one.
            l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            QPalette grey = l->palette();
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                grey.setColor(g, QPalette::Window, grey.color(g, QPalette::Window).darker(107));
            l->setPalette(grey);
            l->setFillsBackground(true);
            b.readOnlyField = true;
            l->setMinimumHeight(view.fieldHeight_);
            l->setMinimumWidth(s.width);
            l->setIndent(4);
        }
        if (def.flags & Bold) {
            QFont f = l->font();
            const int px = QFontInfo(f).pixelSize();
            f.setWeight(QFont::ExtraBold);
            f.setPixelSize(px * 4 / 3 + 1);
            l->setFont(f);
        }
        b.label = l;
        b.widget = l;
    }

    static void showStatic(DialogView& view, Binding& b) {
        const QString t = q(view.dlg_.staticText(b.id).text());
        if (b.label->text() != t) {
            const QString before = b.label->text();
            b.label->setText(t);
            // A screen reader that shows the value hears of the new one.
            if (QAccessible::isActive()) {
                QAccessibleTextUpdateEvent text(b.label, 0, before, t);
                QAccessible::updateAccessibility(&text);
                QAccessibleValueChangeEvent value(b.label, t);
                QAccessible::updateAccessibility(&value);
            }
            // A long text of its own line wraps at the width of a short paragraph.
            if (b.alone) {
                // A word too long for a line (a huge number) is cut instead.
                qsizetype word = 0, longest = 0;
                for (QChar c : t) longest = std::max(longest, word = c.isSpace() ? 0 : word + 1);
                const bool paragraph = t.size() > 40 && longest <= 40;
                b.label->setWordWrap(paragraph);
                b.label->setMinimumWidth(paragraph ? view.fieldWidth_ * 4 : 0);
            }
        }
    }

    // ---- CheckBox ----

    static void createCheckBox(DialogView& view, Binding& b, const ControlSpec& def, const Shape&,
                               QWidget* parent) {
        auto* c = new QCheckBox(q(def.caption), parent);
        const int id = b.id;
        connect(c, &QCheckBox::clicked, &view, [&view, id] { view.clicked(id); });
        b.check = c;
        b.widget = c;
    }

    static void showCheckBox(DialogView& view, Binding& b) {
        b.check->setChecked(view.dlg_.checkBox(b.id).checked());
    }

    // ---- Radio: the group's buttons side by side in one box ----

    static void createRadio(DialogView& view, Binding& b, const ControlSpec& def, const Shape&, QWidget* parent) {
        auto* box = new QWidget(parent);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(12);
        b.radios = new QButtonGroup(&view);
        b.radios->setExclusive(true);
        int index = 0;
        for (const RadioOption& o : def.radios) {
            auto* rb = new QRadioButton(q(o.caption), box);
            b.radios->addButton(rb, index++);
            h->addWidget(rb);
            b.radioButtons.push_back(rb);
            view.optionWidgets_[o.id] = rb;
            const int optionId = o.id;
            connect(rb, &QRadioButton::clicked, &view, [&view, optionId] { view.clicked(optionId); });
        }
        h->addStretch(1);
        b.widget = box;
    }

    static void showRadio(DialogView& view, Binding& b) {
        const int v = view.dlg_.radio(b.id).value();
        if (v >= 0 && v < static_cast<int>(b.radioButtons.size())) {
            b.radioButtons[static_cast<std::size_t>(v)]->setChecked(true);
        } else {
            // An exclusive group keeps one button checked unless told otherwise.
            b.radios->setExclusive(false);
            for (auto* rb : b.radioButtons) rb->setChecked(false);
            b.radios->setExclusive(true);
        }
    }

    // ---- Button ----

    static void createButton(DialogView& view, Binding& b, const ControlSpec& def, const Shape&, QWidget* parent) {
        auto* p = new MenuButton(q(def.caption), parent);
        p->setMinimumWidth(std::max(p->sizeHint().width(), view.fieldWidth_ * 3 / 4));
        if (view.role_ == Role::Window) {
            // Enter on a window's own controls is the dialog's OK (userKey),
            // not the focused button.
            p->setAutoDefault(false);
            p->setDefault((def.flags & DefaultButton) != 0);
            // A window's row holds many buttons: each as wide as its caption
            // (with room for a menu's arrow), not the style's wider minimum.
            QString text = q(def.caption);
            text.remove(QLatin1Char('&'));
            const int rand = 2 * p->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, p) +
                             p->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, p) + 4;
            const int natuerlich = std::max(p->fontMetrics().horizontalAdvance(text) + rand, view.fieldWidth_ / 2);
            p->setMinimumWidth(std::min(p->minimumWidth(), natuerlich));
            p->setMaximumWidth(std::max(natuerlich, p->minimumWidth()));
        }
        const int id = b.id;
        connect(p, &QPushButton::clicked, &view, [&view, id] { view.clicked(id); });
        if (!def.shortcut.empty()) {
            // Anywhere in the button's window, as long as the button may be pressed.
            auto* key = new QShortcut(QKeySequence(q(def.shortcut)), p);
            connect(key, &QShortcut::activated, p, [p] {
                if (p->isEnabled() && p->isVisible()) p->click();
            });
        }
        b.button = p;
        b.widget = p;
    }

    // The caption comes from the template; a menu, when the button has one,
    // from the control. Its first entry is the button's own click.
    static void showButton(DialogView& view, Binding& b) {
        const std::vector<std::string>& entries = view.dlg_.button(b.id).menu();
        if (entries == b.entries) return;
        b.entries = entries;
        // The old menu may be the one whose entry is being handled right now
        // (a file chosen from it, loaded, the list rebuilt): it goes once
        // that has returned.
        if (QMenu* old = b.button->menu()) {
            b.button->setMenu(nullptr);
            old->deleteLater();
        }
        if (entries.empty()) return;
        auto* menu = new QMenu(b.button);
        const int id = b.id;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QAction* a = menu->addAction(q(entries[i]));
            if (i == 0) {
                connect(a, &QAction::triggered, &view, [&view, id] { view.clicked(id); });
                menu->addSeparator();
            } else {
                connect(a, &QAction::triggered, &view,
                        [&view, id, i] { view.menuChosen(id, static_cast<int>(i)); });
            }
        }
        b.button->setMenu(menu);
    }

    // ---- Tab: child dialogs as pages, each with a view of its own ----

    static void createTab(DialogView& view, Binding& b, const ControlSpec&, const Shape&, QWidget* parent) {
        auto* t = new QTabWidget(parent);
        const int id = b.id;
        t->tabBar()->installEventFilter(
            new TabClickFilter(t->tabBar(), [&view, id](int index) { view.tabChosen(id, index); }));
        // Keys and the wheel switch the strip directly; the dialog decides there too.
        connect(t, &QTabWidget::currentChanged, &view, [&view, id](int index) { view.tabChosen(id, index); });
        new AfterFirstPaint(t, [&view, id] { buildRemainingPages(view, id); });
        // From anywhere in the window: Alt+1 to Alt+9 choose a tab, Ctrl+Tab
        // and Ctrl+PgDn the next, Ctrl+Shift+Tab and Ctrl+PgUp the one before.
        const auto choose = [&view, t, id](int index) {
            if (index >= 0 && index < t->count()) view.tabChosen(id, index);
        };
        for (int i = 0; i < 9; ++i) {
            auto* key = new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)), t);
            key->setContext(Qt::WindowShortcut);
            connect(key, &QShortcut::activated, &view, [choose, i] { choose(i); });
        }
        const std::pair<QKeyCombination, int> steps[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                                                         {Qt::CTRL | Qt::Key_PageDown, 1},
                                                         {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                                                         {Qt::CTRL | Qt::Key_Backtab, -1},
                                                         {Qt::CTRL | Qt::Key_PageUp, -1}};
        for (const auto& [keys, step] : steps) {
            auto* key = new QShortcut(QKeySequence(keys), t);
            key->setContext(Qt::WindowShortcut);
            connect(key, &QShortcut::activated, &view, [choose, t, step = step] {
                if (t->count() > 0) choose((t->currentIndex() + step + t->count()) % t->count());
            });
        }
        b.tabs = t;
        b.widget = t;
    }

    static void showTab(DialogView& view, Binding& b) {
        const TabControl& t = view.dlg_.tabControl(b.id);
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
                place->setAccessibleName(withoutMnemonic(q(text)));
                b.pagePlaces.push_back(place);
            }
            b.pageViews.assign(b.tabTexts.size(), nullptr);
            b.pageChains.assign(b.tabTexts.size(), {});
            b.pageDialogs.assign(b.tabTexts.size(), nullptr);
            b.shownTab = -1;
        }
        for (std::size_t i = 0; i < b.pageDialogs.size(); ++i) {
            Dialog* page = t.page(static_cast<int>(i));
            if (page != b.pageDialogs[i]) {
                delete b.pageViews[i];
                b.pageViews[i] = nullptr;
                b.pageChains[i].clear();
                b.pageDialogs[i] = page;
            }
        }
        const int v = t.visibleTab();
        if (v < 0 || v >= b.tabs->count()) return;
        ensurePage(view, b, v);
        if (b.tabs->currentIndex() != v) b.tabs->setCurrentIndex(v);
        if (v != b.shownTab) {
            b.shownTab = v;
            if (DialogView* page = b.pageViews[static_cast<std::size_t>(v)]; page && view.window()->isVisible())
                page->focusFirst();
        }
    }

    // Builds the pages not shown yet, once the window has been painted, so
    // that the window takes the size of its largest page right away instead
    // of growing when such a page is first chosen.
    static void buildRemainingPages(DialogView& view, int tabId) {
        auto it = view.bindings_.find(tabId);
        if (it == view.bindings_.end()) return;
        Binding& b = *it->second;
        for (std::size_t i = 0; i < b.pageViews.size(); ++i) ensurePage(view, b, static_cast<int>(i));
        b.pagesBuilt = true;
        // Its own size from now on: the same, unless fonts or pages have changed.
        if (std::exchange(b.sizeExpected, false)) b.tabs->setMinimumSize(0, 0);
    }

    // A page's widgets are built when its tab is first shown.
    static void ensurePage(DialogView& outer, Binding& b, int index) {
        const auto i = static_cast<std::size_t>(index);
        if (b.pageViews[i] || !b.pageDialogs[i]) return;
        auto* view = new DialogView(*b.pageDialogs[i], Role::Page, b.pagePlaces[i]);
        b.pagePlaces[i]->layout()->addWidget(view);
        b.pagePlaces[i]->layout()->setAlignment(view, Qt::AlignLeft | Qt::AlignTop);
        view->show();
        b.pageViews[i] = view;
        // The page's own order, as it stands before it is linked in.
        std::vector<QWidget*>& chain = b.pageChains[i];
        for (QWidget* w = view->nextInFocusChain(); w && w != view && view->isAncestorOf(w);
             w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) chain.push_back(w);
        linkPages(outer, b);
    }

    // The keyboard goes from the tab strip into the page shown, then to the
    // window's own controls: the first Tab after the strip reaches the
    // page's first field. (Pages not shown are skipped.)
    static void linkPages(DialogView& outer, Binding& b) {
        QWidget* prev = b.tabs->tabBar();
        const auto link = [&prev](QWidget* w) {
            QWidget::setTabOrder(prev, w);
            prev = w;
        };
        for (const auto& chain : b.pageChains)
            for (QWidget* w : chain) link(w);
        for (QWidget* w : outer.focusChain())
            if (w != b.widget && !b.widget->isAncestorOf(w)) link(w);
    }
};

void DialogView::buildPages() {
    for (auto& [id, b] : bindings_)
        if (b->tabs) Kinds::buildRemainingPages(*this, id);
}

DialogView::Binding* DialogView::tabBinding() const {
    for (const auto& [id, b] : bindings_)
        if (b->tabs) return b.get();
    return nullptr;
}

QSize DialogView::tabsSize() const {
    const Binding* b = tabBinding();
    return b && b->pagesBuilt ? b->tabs->sizeHint() : QSize();
}

void DialogView::expectTabsSize(const QSize& size) {
    Binding* b = tabBinding();
    if (!b || b->pagesBuilt || !size.isValid()) return;
    b->tabs->setMinimumSize(size);
    b->sizeExpected = true;
}

// The one table of the kinds: a new kind gets its entry here.
const DialogView::Kind& DialogView::kindOf(ControlKind kind) {
    static constexpr Kind edit{.create = Kinds::createEdit, .show = Kinds::showEdit};
    static constexpr Kind combo{.create = Kinds::createCombo, .show = Kinds::showCombo};
    static constexpr Kind listBox{.create = Kinds::createListBox, .show = Kinds::showListBox};
    static constexpr Kind staticText{
        .create = Kinds::createStatic, .show = Kinds::showStatic, .takesFocus = false};
    static constexpr Kind checkBox{.create = Kinds::createCheckBox, .show = Kinds::showCheckBox};
    static constexpr Kind radio{.create = Kinds::createRadio, .show = Kinds::showRadio};
    static constexpr Kind button{.create = Kinds::createButton, .show = Kinds::showButton};
    static constexpr Kind tab{.create = Kinds::createTab, .show = Kinds::showTab, .coloured = false};
    switch (kind) {
        case ControlKind::Edit: return edit;
        case ControlKind::Combo:
        case ControlKind::DropList: return combo;
        case ControlKind::ListBox: return listBox;
        case ControlKind::Static: return staticText;
        case ControlKind::CheckBox: return checkBox;
        case ControlKind::Radio: return radio;
        case ControlKind::Button: return button;
        case ControlKind::Tab: return tab;
    }
    return staticText;
}

}  // namespace platform::qt
