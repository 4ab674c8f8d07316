/*
 * Shows a building as a tree of rooms grouped under zone totals, and lets the user edit, save,
 * export and report on it. Edits go into the building data and into the loaded room rows, which
 * hold their own copy of each entry, so both have to change together. After that the change flag
 * is set and the summary and the whole tree are rebuilt from the rows. Tree items are thrown away
 * on a rebuild, so code refers to rooms by file name. A file watcher feeds a short timer whose
 * check reloads rooms that changed on disk.
 */
#include "building/qt/GebaeudeFenster.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "building/Export.h"
#include "building/GebaeudeDatei.h"
#include "common/Kopie.h"
#include "common/Zahlen.h"
#include "platform/Platform.h"
#include "platform/qt/ScreenFit.h"
#include "project/Datei.h"
#include "project/Projekt.h"

namespace gebaeude::qt {

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Zone and building rows do not carry this role, so a valid value is also the test for "this row
// is a room" when selecting, opening or looking up.
constexpr int kDateiRolle = Qt::UserRole;        // a room row: its file, relative
constexpr int kSortRolle = Qt::UserRole + 1;     // the number a cell sorts by
constexpr int kOrdnungRolle = Qt::UserRole + 2;  // a zone or the building: its place

// Strings are UTF-8 throughout. Going through u8string keeps umlauts in file names intact where a
// plain narrow string would be read in the system's own code page.
fs::path alsPfad(const std::string& s) { return fs::path(std::u8string(s.begin(), s.end())); }
std::string alsText(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}
QString q(const std::string& s) { return QString::fromStdString(s); }

std::string zahlText(double v) { return formatFixed(v, 3); }

// "Bad" of "Bad.INI".
std::string ohneEndung(const std::string& name) {
    // Cuts at the last dot, so "Bad.alt.INI" gives "Bad.alt" and a name without a dot comes back
    // whole. Pass a bare file name: with a path, a dot in a folder name could be taken for the
    // ending.
    const auto punkt = name.rfind('.');
    return punkt == std::string::npos ? name : name.substr(0, punkt);
}

// Rooms sort within their zone by the chosen column; zones and the
// building keep their order.
class Zeile : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Column and direction are read from the tree's header, so the indicator has to hold the
    // wanted state when a sort starts. Rows with an order number compare by that; others compare
    // by number and, where neither cell has one, by text.
    bool operator<(const QTreeWidgetItem& other) const override {
        const int spalte = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant a = data(0, kOrdnungRolle), b = other.data(0, kOrdnungRolle);
        // For a descending sort Qt asks "b < a" instead of "a < b". Inverting the answer cancels
        // that out, so zones 0, 1, 2 stay in this order whichever way the rooms are sorted.
        if (a.isValid() && b.isValid()) {
            // Qt turns the comparison round for a descending order.
            const bool ab = treeWidget()->header()->sortIndicatorOrder() == Qt::AscendingOrder;
            return ab ? a.toInt() < b.toInt() : a.toInt() > b.toInt();
        }
        const QVariant x = data(spalte, kSortRolle), y = other.data(spalte, kSortRolle);
        // A cell without a number converts to 0. The second half of the test still puts it before
        // a real 0, so blanks and zeros do not mix.
        if (x.isValid() || y.isValid()) return x.toDouble() < y.toDouble() || (!x.isValid() && y.isValid());
        return text(spalte).localeAwareCompare(other.text(spalte)) < 0;
    }
};

// Without a value the cell gets its alignment but no text and no sort number, which is how the
// comparison recognises a blank. The sort role keeps the unrounded value, so two cells that look
// alike can still be ordered.
void zahlSetzen(QTreeWidgetItem* item, int spalte, std::optional<double> v) {
    item->setTextAlignment(spalte, Qt::AlignRight | Qt::AlignVCenter);
    if (!v) return;
    item->setText(spalte, q(zahlText(*v)));
    item->setData(spalte, kSortRolle, *v);
}

// Fingerprint of a file, made of its modification time and size as "time/size". A file whose time
// cannot be read gives the constant "fehlt", so a missing file counts as changed once when it goes
// and once when it returns, not at each check in between.
std::string stempel(const std::string& pfad) {
    std::error_code ec;
    const fs::path p = alsPfad(pfad);
    const auto zeit = fs::last_write_time(p, ec);
    if (ec) return "fehlt";
    // This call resets ec, so the test further down concerns the size alone. If the size cannot be
    // read, 0 stands in and the time still tells versions apart.
    const auto groesse = fs::file_size(p, ec);
    // Qt's number text ignores the process locale.
    return QByteArray::number(static_cast<qlonglong>(zeit.time_since_epoch().count()))
        .append('/')
        .append(QByteArray::number(static_cast<qulonglong>(ec ? 0 : groesse)))
        .toStdString();
}

}  // namespace

GebaeudeFenster::GebaeudeFenster(Gebaeude gebaeude, FensterDienste dienste, QWidget* parent)
    : QWidget(parent, Qt::Window), g_(std::move(gebaeude)), dienste_(std::move(dienste)) {
    // The window frees itself once a close is accepted, so a pointer kept elsewhere dangles after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);

    // The title block, two columns.
    auto* kopf = new QHBoxLayout;
    QFormLayout* spalten[2] = {new QFormLayout, new QFormLayout};
    // The labels, the member pointers below and titel_ run in parallel: entry i in one belongs to
    // entry i in the others, so a new field has to be added at the same place in all of them and
    // the counts of 5 raised.
    const char* namen[5] = {"&Projekt:", "&Bauherr:", "P&laner:", "&Anschrift:", "&Datum:"};
    std::string Titelblock::*felder[5] = {&Titelblock::Projekt, &Titelblock::Bauherr, &Titelblock::Planer,
                                          &Titelblock::Anschrift, &Titelblock::Datum};
    for (int i = 0; i < 5; ++i) {
        titel_[i] = new QLineEdit(q(g_.daten.titel.*felder[i]), this);
        spalten[i < 3 ? 0 : 1]->addRow(QString::fromUtf8(namen[i]), titel_[i]);
        // textEdited reports typing but not setText, so filling the fields does not mark the
        // building as changed. The array of member pointers is captured by value because the local
        // one is gone when the user types.
        connect(titel_[i], &QLineEdit::textEdited, this, [this, i, felder](const QString& t) {
            g_.daten.titel.*felder[i] = t.toStdString();
            aendern();
        });
    }
    kopf->addLayout(spalten[0], 3);
    kopf->addLayout(spalten[1], 2);
    layout->addLayout(kopf);

    auto* zonenZeile = new QHBoxLayout;
    auto* zonenText = new QLabel(QStringLiteral("&Zone der gewählten Räume:"), this);
    zone_ = new QComboBox(this);
    zone_->setMinimumContentsLength(20);
    zonenText->setBuddy(zone_);
    auto* neueZone = new QPushButton(QStringLiteral("Neue Zo&ne…"), this);
    auto* umbenennen = new QPushButton(QStringLiteral("Zone u&mbenennen…"), this);
    auto* entfernen = new QPushButton(QStringLiteral("Zone ent&fernen"), this);
    zonenZeile->addWidget(zonenText);
    zonenZeile->addWidget(zone_);
    zonenZeile->addWidget(neueZone);
    zonenZeile->addWidget(umbenennen);
    zonenZeile->addWidget(entfernen);
    zonenZeile->addStretch(1);
    layout->addLayout(zonenZeile);
    // activated reports a choice by the user, not setCurrentIndex. The code can therefore move the
    // list to another zone without assigning the selected rooms to it.
    connect(zone_, &QComboBox::activated, this, &GebaeudeFenster::zoneGewaehlt);
    connect(neueZone, &QPushButton::clicked, this, &GebaeudeFenster::neueZone);
    // Both act on the zone the list shows.
    connect(umbenennen, &QPushButton::clicked, this, [this] {
        const QString alt = zone_->currentText();
        if (alt.isEmpty() || alt == QString::fromUtf8(kNichtZugeordnet)) return;
        bool ok = false;
        const QString neu = QInputDialog::getText(this, QStringLiteral("Zone umbenennen"),
                                                  QStringLiteral("Neuer Name der Zone „%1“:").arg(alt),
                                                  QLineEdit::Normal, alt, &ok)
                                .trimmed();
        if (ok) zoneUmbenennen(alt.toStdString(), neu.toStdString());
    });
    connect(entfernen, &QPushButton::clicked, this, [this] { zoneEntfernen(zone_->currentText().toStdString()); });
    // The unassigned rooms are no zone to rename or remove.
    connect(zone_, &QComboBox::currentTextChanged, entfernen, [umbenennen, entfernen](const QString& zone) {
        const bool echt = !zone.isEmpty() && zone != QString::fromUtf8(kNichtZugeordnet);
        umbenennen->setEnabled(echt);
        entfernen->setEnabled(echt);
    });

    baum_ = new QTreeWidget(this);
    // The titles below are assigned by position, so their number and order have to match
    // kFensterSpalten and the Fs column constants used when the rows are filled.
    baum_->setColumnCount(kFensterSpalten);
    QStringList kopfzeile = {QStringLiteral("Nr."), QStringLiteral("Raum"), QStringLiteral("Datei"),
                             QStringLiteral("Volumen [m³]"), QStringLiteral("Fläche [m²]")};
    for (const std::string& k : KriteriumNamen())
        kopfzeile << QString::fromStdString(k) + QStringLiteral(" [m³/h]");
    kopfzeile << QStringLiteral("Zuluft [m³/h]") << QStringLiteral("Abluft [m³/h]")
              << QStringLiteral("Auslegung [m³/h]") << QStringLiteral("Differenz [m³/h]") << QStringLiteral("Zone")
              << QStringLiteral("Meldung");
    baum_->setHeaderLabels(kopfzeile);
    baum_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    baum_->setUniformRowHeights(true);
    baum_->setAlternatingRowColors(true);
    // Sorted when a column title is clicked (again: the other way round);
    // until then the rooms keep the building file's order.
    baum_->header()->setSectionsClickable(true);
    // The tree's built-in sorting stays off, and the choice is kept in sortSpalte_ and sortAuf_ so
    // that it survives a rebuild. A first click on column 3 sorts ascending, a second descending,
    // and a click on column 4 starts ascending again.
    connect(baum_->header(), &QHeaderView::sectionClicked, this, [this](int spalte) {
        const bool gleich = sortSpalte_ == spalte;
        sortSpalte_ = spalte;
        sortAuf_ = gleich ? !sortAuf_ : true;
        sortieren();
    });
    // Lets eventFilter see Return and Enter before the tree handles them.
    baum_->installEventFilter(this);
    layout->addWidget(baum_, 1);
    // itemChanged also reports changes made by code and in other columns; the slot sorts these out
    // itself.
    connect(baum_, &QTreeWidget::itemChanged, this, &GebaeudeFenster::kriteriumGeklickt);
    connect(baum_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) { oeffnen(item); });
    // Moves the zone list to the zone of the first selected room, which makes renaming and
    // removing act on that zone. With no room selected the list stays as it is.
    connect(baum_, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto dateien = gewaehlteDateien();
        if (dateien.empty()) return;
        const QTreeWidgetItem* item = zeileVon(dateien.front());
        const int i = zone_->findText(item ? item->text(FsZone) : QString());
        if (i >= 0) zone_->setCurrentIndex(i);
    });

    summe_ = new QLabel(this);
    layout->addWidget(summe_);

    auto* knoepfe = new QHBoxLayout;
    const auto knopf = [&](const char* text, auto handler) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        connect(b, &QPushButton::clicked, this, handler);
        knoepfe->addWidget(b);
        return b;
    };
    knopf("Neuer &Raum", [this] { neuerRaum(false); });
    knopf("Raum d&uplizieren", [this] { neuerRaum(true); });
    knopf("Raum en&tfernen", [this] { raumEntfernen(); });
    knoepfe->addStretch(1);
    knopf("&Speichern", [this] { speichern(); });
    knopf("E&xportieren…", [this] { exportieren(); });
    knopf("Beri&cht…", [this] { berichtSchreiben(); });
    knopf("Schl&ießen", [this] { close(); });
    layout->addLayout(knoepfe);

    watcher_ = new QFileSystemWatcher(this);
    pruefen_ = new QTimer(this);
    // Each new event restarts the 200 ms, so a burst becomes one check: events at 0, 50 and 120 ms
    // lead to a single check at about 320 ms. It also gives a program that is still writing a file
    // some time to finish.
    pruefen_->setSingleShot(true);
    pruefen_->setInterval(200);
    connect(pruefen_, &QTimer::timeout, this, &GebaeudeFenster::dateienPruefen);
    // qOverload<>() picks start() without arguments, since start also has overloads that take an
    // interval.
    connect(watcher_, &QFileSystemWatcher::fileChanged, pruefen_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, pruefen_, qOverload<>(&QTimer::start));

    // The rows come first: the table and the list of watched files are both built from them.
    // Column widths are fitted after the first fill, when there is content to measure, and later
    // rebuilds leave them alone.
    zeilenLaden();
    tabelleZeigen();
    for (int c = 0; c < kFensterSpalten; ++c) baum_->resizeColumnToContents(c);
    baum_->setColumnWidth(FsMeldung, 300);
    beobachten();
    titelZeigen();
    resize(1000, 660);
}

GebaeudeFenster::~GebaeudeFenster() = default;

// Builds the rows anew: first the listed rooms in the building file's order, then the files in the
// folder that no entry names. If a file is listed twice, the first entry wins and the later one
// gets no row.
void GebaeudeFenster::zeilenLaden() {
    zeilen_.clear();
    stand_.clear();
    std::vector<std::string> gelistet;
    const auto laden = [&](const RaumEintrag& e, bool zugeordnet) {
        // The stamp is taken before the file is read. If the file changes in between, the stored
        // stamp is the older one and the next check loads the room again. A room without a valid
        // path gets a row but no stamp.
        if (const auto p = RaumPfad(g_, e.datei)) stand_[e.datei] = stempel(*p);
        zeilen_.push_back(ZeileLaden(g_, e, zugeordnet, dienste_.laden));
    };
    for (const auto& e : g_.daten.raeume) {
        if (std::find(gelistet.begin(), gelistet.end(), e.datei) != gelistet.end()) continue;
        gelistet.push_back(e.datei);
        laden(e, true);
    }
    for (const auto& d : g_.raumdateien)
        if (std::find(gelistet.begin(), gelistet.end(), d) == gelistet.end())
            laden(RaumEintrag{d, kNichtZugeordnet, {}}, false);
}

// Sets the watch list up from scratch. The watcher drops a file once it is deleted or renamed,
// which also happens when a program saves by replacing it, so the list has to be renewed after
// each check.
void GebaeudeFenster::beobachten() {
    // Qt prints a warning when it is given an empty list, hence the tests here and before
    // addPaths.
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    // The folder itself is watched so that new files, and listed files that are missing now and
    // come back, are noticed too.
    watcher_->addPath(q(g_.ordner));
    QStringList dateien;
    for (const auto& z : zeilen_)
        if (const auto p = RaumPfad(g_, z.eintrag.datei); p && QFile::exists(q(*p))) dateien << q(*p);
    if (!dateien.isEmpty()) watcher_->addPaths(dateien);
}

// Compares the disk with what is shown, in three steps: reload rows whose stamp differs, add rows
// for new files, drop unlisted rows whose file is gone. Reloading keeps the row's entry, so zone
// and criteria edits not yet saved survive a change of the room file.
void GebaeudeFenster::dateienPruefen() {
    bool anders = false;
    for (auto& z : zeilen_) {
        const auto p = RaumPfad(g_, z.eintrag.datei);
        if (!p) continue;
        const std::string s = stempel(*p);
        if (stand_[z.eintrag.datei] == s) continue;
        stand_[z.eintrag.datei] = s;
        z = ZeileLaden(g_, z.eintrag, z.zugeordnet, dienste_.laden);
        anders = true;
    }
    // Room files that came or went: those the building file does not list
    // appear or disappear; listed ones stay, with their message.
    g_.raumdateien = RaumDateienIn(g_.ordner);
    const auto hat = [&](const std::string& d) {
        return std::any_of(zeilen_.begin(), zeilen_.end(),
                           [&](const RaumZeile& z) { return z.eintrag.datei == d; });
    };
    for (const auto& d : g_.raumdateien)
        if (!hat(d)) {
            stand_[d] = stempel(*RaumPfad(g_, d));
            zeilen_.push_back(ZeileLaden(g_, RaumEintrag{d, kNichtZugeordnet, {}}, false, dienste_.laden));
            anders = true;
        }
    // Listed rooms are exempt because their entry holds zone and criteria that would be lost with
    // the row.
    const auto weg = std::remove_if(zeilen_.begin(), zeilen_.end(), [&](const RaumZeile& z) {
        return !z.zugeordnet &&
               std::find(g_.raumdateien.begin(), g_.raumdateien.end(), z.eintrag.datei) == g_.raumdateien.end();
    });
    if (weg != zeilen_.end()) {
        zeilen_.erase(weg, zeilen_.end());
        anders = true;
    }
    // Needed even if no stamp differs, since the watcher may have dropped a file. The tree is
    // rebuilt on a real difference alone.
    beobachten();
    if (anders) tabelleZeigen();
}

// Collects the zones shown in the table, then those known to the building data but not yet in the
// list, then the entry for unassigned rooms, none of them twice. The previous choice is found
// again by its text, as positions may have shifted; if it no longer exists, the first entry is
// taken.
void GebaeudeFenster::zonenListeFuellen() {
    const QString vorher = zone_->currentText();
    zone_->clear();
    for (const auto& g : tabelle_.zonen) zone_->addItem(q(g.summe.name));
    for (const auto& z : g_.daten.zonen)
        if (zone_->findText(q(z)) < 0) zone_->addItem(q(z));
    if (zone_->findText(QString::fromUtf8(kNichtZugeordnet)) < 0)
        zone_->addItem(QString::fromUtf8(kNichtZugeordnet));
    const int i = zone_->findText(vorher);
    zone_->setCurrentIndex(i >= 0 ? i : 0);
}

void GebaeudeFenster::tabelleZeigen() {
    // Makes kriteriumGeklickt ignore any itemChanged raised during the rebuild, which would
    // otherwise be taken for a click by the user.
    fuellen_ = true;
    // Has to be read before clear() deletes the items. The file names are used further down to
    // select the same rooms again; a room that has gone is skipped.
    const auto gewaehlt = gewaehlteDateien();
    tabelle_ = Zusammenfassen(g_.daten.zonen, zeilen_);
    baum_->setUpdatesEnabled(false);
    baum_->clear();
    QFont fett = baum_->font();
    fett.setBold(true);
    // Fills a total row, for a zone as well as for the building. The row is enabled but not
    // selectable, so selections consist of room rows.
    const auto summeSetzen = [&](QTreeWidgetItem* item, const Summe& s, const QString& titel) {
        item->setText(FsRaum, titel);
        item->setText(FsDatei, q(formatInt(s.raeume) + (s.raeume == 1 ? " Raum" : " Räume")));
        zahlSetzen(item, FsZuluft, s.zuluft);
        zahlSetzen(item, FsAbluft, s.abluft);
        zahlSetzen(item, FsAuslegung, s.auslegung);
        zahlSetzen(item, FsDifferenz, s.differenz);
        if (s.nichtGezaehlt)
            item->setText(FsMeldung, q(formatInt(s.nichtGezaehlt) + (s.nichtGezaehlt == 1 ? " Raum" : " Räume") +
                                       " nicht gezählt"));
        for (int c = 0; c < kFensterSpalten; ++c) item->setFont(c, fett);
        item->setFlags(Qt::ItemIsEnabled);
    };
    QList<QTreeWidgetItem*> oben;
    int ordnung = 0;
    for (const auto& gruppe : tabelle_.zonen) {
        auto* zone = new Zeile;
        // The groups are numbered in the order of the summary and the building row gets the next
        // number: with three zones they are 0, 1 and 2 and the building is 3, which keeps it last
        // under any sorting.
        zone->setData(0, kOrdnungRolle, ordnung++);
        summeSetzen(zone, gruppe.summe, QStringLiteral("Summe ") + q(gruppe.summe.name));
        zone->setText(FsZone, q(gruppe.summe.name));
        for (const auto& r : gruppe.raeume) {
            // The zone row becomes parent and owner, so clearing the tree frees the rooms with
            // their zones.
            auto* item = new Zeile(zone);
            item->setData(0, kDateiRolle, q(r.eintrag.datei));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setText(FsNr, q(r.werte.nr));
            item->setText(FsRaum, q(r.werte.bez));
            item->setText(FsDatei, q(r.eintrag.datei));
            item->setText(FsZone, q(gruppe.summe.name));
            if (r.werte.fehler.empty()) {
                zahlSetzen(item, FsVolumen, r.werte.volumen);
                zahlSetzen(item, FsFlaeche, r.werte.flaeche);
            }
            for (int k = 0; k < kKriterien; ++k) {
                const int c = FsKriterium0 + k;
                const auto n = std::size_t(k);
                // A room with an error shows no values, but its check boxes are still set below,
                // so its criteria stay visible and editable.
                if (r.werte.fehler.empty()) {
                    zahlSetzen(item, c, r.werte.wert[n]);
                    // The dash is text without a sort number, so when sorting it is treated as a
                    // blank.
                    if (!r.werte.wert[n]) item->setText(c, QStringLiteral("–"));
                    if (!r.werte.meldung[n].empty()) item->setToolTip(c, q(r.werte.meldung[n]));
                }
                item->setCheckState(c, r.eintrag.kriterien[n] ? Qt::Checked : Qt::Unchecked);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            }
            // Supply and exhaust air appear for counted rooms alone. Others give the reason in the
            // message column and turn red, so the totals can be understood from the visible rows.
            if (r.gezaehlt()) {
                zahlSetzen(item, FsZuluft, r.zuluft);
                zahlSetzen(item, FsAbluft, r.abluft);
            } else {
                item->setText(FsMeldung, QStringLiteral("nicht gezählt: ") + q(r.fehler));
                item->setToolTip(FsMeldung, q(r.fehler));
                for (int c = 0; c < kFensterSpalten; ++c) item->setForeground(c, QColor(160, 0, 0));
            }
        }
        oben << zone;
    }
    auto* haus = new Zeile;
    haus->setData(0, kOrdnungRolle, ordnung);
    summeSetzen(haus, tabelle_.gebaeude, QStringLiteral("Summe Gebäude"));
    oben << haus;
    baum_->addTopLevelItems(oben);
    // Has to come after the rows are in the tree, because the comparison takes column and
    // direction from the tree's header.
    sortieren();
    baum_->expandAll();
    for (const auto& d : gewaehlt)
        if (auto* item = zeileVon(d)) item->setSelected(true);
    baum_->setUpdatesEnabled(true);
    zonenListeFuellen();
    const Summe& s = tabelle_.gebaeude;
    summe_->setText(q("Gebäude: " + formatInt(s.raeume) + " Räume gezählt" +
                      (s.nichtGezaehlt ? ", " + formatInt(s.nichtGezaehlt) + " nicht gezählt" : std::string()) +
                      " – Zuluft " + zahlText(s.zuluft) + " m³/h, Abluft " + zahlText(s.abluft) +
                      " m³/h, Auslegung " + zahlText(s.auslegung) + " m³/h"));
    fuellen_ = false;
}

void GebaeudeFenster::sortieren() {
    // A negative column means that no title has been clicked yet, so the rows stay in the order of
    // the summary.
    if (sortSpalte_ < 0) return;
    const Qt::SortOrder o = sortAuf_ ? Qt::AscendingOrder : Qt::DescendingOrder;
    baum_->header()->setSortIndicatorShown(true);
    // Sets the arrow from the window's own state, so that it shows what sortSpalte_ and sortAuf_
    // say whatever the header did on the click.
    baum_->header()->setSortIndicator(sortSpalte_, o);
    baum_->sortItems(sortSpalte_, o);
}

// Searches the rooms below each zone by file name and gives nullptr if there is none. The pointer
// holds until the next rebuild of the tree.
QTreeWidgetItem* GebaeudeFenster::zeileVon(const std::string& datei) const {
    for (int i = 0; i < baum_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* zone = baum_->topLevelItem(i);
        for (int k = 0; k < zone->childCount(); ++k)
            if (zone->child(k)->data(0, kDateiRolle).toString() == q(datei)) return zone->child(k);
    }
    return nullptr;
}

// Returns names rather than items, so callers can go on using the result after the table has been
// rebuilt or rows have been erased.
std::vector<std::string> GebaeudeFenster::gewaehlteDateien() const {
    std::vector<std::string> out;
    for (QTreeWidgetItem* item : baum_->selectedItems()) {
        const QVariant d = item->data(0, kDateiRolle);
        if (d.isValid()) out.push_back(d.toString().toStdString());
    }
    return out;
}

void GebaeudeFenster::titelZeigen() {
    setWindowTitle(q("Gebäude – " + alsText(alsPfad(g_.datei).filename()) + (geaendert_ ? "*" : "")));
}

// Sets the flag and the asterisk in the title; nothing is written to disk until speichern. It does
// not refresh the table, so callers whose change affects the rows rebuild it themselves.
void GebaeudeFenster::aendern() {
    geaendert_ = true;
    titelZeigen();
}

// The pointer leads into a vector and becomes invalid when rooms are added or removed.
RaumEintrag* GebaeudeFenster::eintrag(const std::string& datei) {
    for (auto& e : g_.daten.raeume)
        if (e.datei == datei) return &e;
    return nullptr;
}

// A change of an unlisted room lists it, in no zone yet.
static RaumEintrag& aufnehmen(GebaeudeDaten& d, RaumZeile& z) {
    if (!z.zugeordnet) {
        z.zugeordnet = true;
        d.raeume.push_back(z.eintrag);
        d.raeume.back().zone.clear();
    }
    for (auto& e : d.raeume)
        if (e.datei == z.eintrag.datei) return e;
    return d.raeume.back();
}

void GebaeudeFenster::kriteriumGeklickt(QTreeWidgetItem* item, int spalte) {
    if (fuellen_ || spalte < FsKriterium0 || spalte >= FsKriterium0 + kKriterien) return;
    const std::string datei = item->data(0, kDateiRolle).toString().toStdString();
    for (auto& z : zeilen_) {
        if (z.eintrag.datei != datei) continue;
        const bool an = item->checkState(spalte) == Qt::Checked;
        // Stops when the box agrees with the data, so a change that is not a real toggle neither
        // lists the room nor marks the building. The index is the distance from the first
        // criterion column: FsKriterium0 + 2 is criterion 2.
        if (z.eintrag.kriterien[std::size_t(spalte - FsKriterium0)] == an) return;
        RaumEintrag& e = aufnehmen(g_.daten, z);
        e.kriterien[std::size_t(spalte - FsKriterium0)] = an;
        // Recomputes the row from the values already loaded; the room file is not read again.
        z = ZeileBilden(e, true, z.werte);
        aendern();
        // Not while the view is inside its own signal.
        QTimer::singleShot(0, this, [this] { tabelleZeigen(); });
        return;
    }
}

// Assigns all selected rooms to the chosen zone. The entry for unassigned rooms is stored as an
// empty zone name.
void GebaeudeFenster::zoneGewaehlt(int index) {
    const std::string zone = zone_->itemText(index).toStdString();
    bool anders = false;
    for (const auto& datei : gewaehlteDateien())
        for (auto& z : zeilen_) {
            if (z.eintrag.datei != datei) continue;
            const std::string neu = zone == kNichtZugeordnet ? std::string() : zone;
            // An unlisted room is not skipped even if "unassigned" is chosen: picking a zone for
            // it is what puts it on the building's list.
            if (z.zugeordnet && z.eintrag.zone == neu) continue;
            RaumEintrag& e = aufnehmen(g_.daten, z);
            e.zone = neu;
            z.eintrag = e;
            // The list can offer a zone that comes from the table and is not in the building's own
            // zone list, so the name is added on first use.
            if (!neu.empty() &&
                std::find(g_.daten.zonen.begin(), g_.daten.zonen.end(), neu) == g_.daten.zonen.end())
                g_.daten.zonen.push_back(neu);
            anders = true;
        }
    if (!anders) return;
    aendern();
    tabelleZeigen();
}

void GebaeudeFenster::neueZone() {
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Neue Zone"), QStringLiteral("Name der Zone:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    // The display text for unassigned rooms is refused as a zone name, because zoneGewaehlt would
    // take it for "no zone".
    if (!ok || name.isEmpty() || name == QString::fromUtf8(kNichtZugeordnet)) return;
    if (std::find(g_.daten.zonen.begin(), g_.daten.zonen.end(), name.toStdString()) == g_.daten.zonen.end()) {
        g_.daten.zonen.push_back(name.toStdString());
        aendern();
        tabelleZeigen();
    }
    // Reached for a new name and for an existing one, which is then just shown. It comes after the
    // rebuild, when the list contains the name, and it does not assign the selected rooms.
    zone_->setCurrentIndex(zone_->findText(name));
}

bool GebaeudeFenster::zoneUmbenennen(const std::string& alt, const std::string& neu) {
    if (neu == alt) return false;
    if (!ZoneUmbenennen(g_.daten, alt, neu)) {
        // Empty and reserved names are turned down silently; the message is kept for a name that
        // is already taken.
        if (!neu.empty() && neu != kNichtZugeordnet && alt != kNichtZugeordnet)
            platform::current().messageBox(
                "Eine Zone „" + neu + "“ gibt es schon; die Zone „" + alt + "“ behält ihren Namen.", "Kavero",
                Icon::Warning, Buttons::Ok);
        return false;
    }
    // The rows hold copies of the zone names. With the old name left in them, the next summary
    // would still group these rooms under it.
    for (RaumZeile& z : zeilen_)
        if (z.zugeordnet && z.eintrag.zone == alt) z.eintrag.zone = neu;
    aendern();
    tabelleZeigen();
    // The refill of the list looked for the old name, which is gone, and so fell back to the first
    // entry; the renamed zone is selected again here.
    zone_->setCurrentIndex(zone_->findText(q(neu)));
    return true;
}

bool GebaeudeFenster::zoneEntfernen(const std::string& name) {
    if (name.empty() || name == kNichtZugeordnet) return false;
    // Counts the listed rooms in this zone. The question is asked if there are any; a zone without
    // rooms goes at once.
    const auto raeume = std::count_if(zeilen_.begin(), zeilen_.end(),
                                      [&](const RaumZeile& z) { return z.zugeordnet && z.eintrag.zone == name; });
    if (raeume > 0 && platform::current().messageBox(
                          "Die Zone „" + name + "“ entfernen? " +
                              (raeume == 1 ? std::string("Ihr Raum bleibt")
                                           : "Ihre " + formatInt(static_cast<int>(raeume)) + " Räume bleiben") +
                              " im Gebäude, ohne Zone.",
                          "Kavero", Icon::Question, Buttons::YesNoCancel) != Answer::Yes)
        return false;
    // Looked up before ZoneEntfernen edits the data, so that removing a zone without rooms still
    // counts as a change.
    const bool inListe = std::find(g_.daten.zonen.begin(), g_.daten.zonen.end(), name) != g_.daten.zonen.end();
    if (ZoneEntfernen(g_.daten, name) == 0 && !inListe) return false;
    for (RaumZeile& z : zeilen_)
        if (z.zugeordnet && z.eintrag.zone == name) z.eintrag.zone.clear();
    aendern();
    tabelleZeigen();
    return true;
}

bool GebaeudeFenster::eventFilter(QObject* watched, QEvent* e) {
    if (watched == baum_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            oeffnen(baum_->currentItem());
            // Swallows the key, so the tree does not react to it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Does nothing for a total row, for a missing item (currentItem may be null) or if no service for
// opening rooms was supplied.
void GebaeudeFenster::oeffnen(QTreeWidgetItem* item) {
    if (!item || !dienste_.raumOeffnen) return;
    const QVariant d = item->data(0, kDateiRolle);
    if (!d.isValid()) return;
    if (const auto p = RaumPfad(g_, d.toString().toStdString())) dienste_.raumOeffnen(*p);
}

bool GebaeudeFenster::speichern() {
    // An empty string means success here, as with the other functions that return a "grund". On
    // failure the change flag stays set, so closing the window asks again.
    const std::string grund = GebaeudeSchreiben(g_.datei, g_.daten);
    if (!grund.empty()) {
        platform::current().messageBox("Gebäude nicht gespeichert\n" + grund, "Kavero", Icon::Warning,
                                       Buttons::Ok);
        return false;
    }
    g_.dateiVorhanden = true;
    geaendert_ = false;
    titelZeigen();
    return true;
}

void GebaeudeFenster::closeEvent(QCloseEvent* e) {
    if (geaendert_) {
        const Answer a = platform::current().messageBox("Soll noch gespeichert werden?", "Kavero", Icon::Question,
                                                        Buttons::YesNoCancel);
        // Cancel keeps the window open, and so does a Yes whose saving fails, as the edits would
        // be lost otherwise. No closes without saving.
        if (a == Answer::Cancel || (a == Answer::Yes && !speichern())) {
            e->ignore();
            return;
        }
    }
    e->accept();
}

// Creates a room from the template or from the first selected room. The file is copied first and
// the building data are touched after that has worked, so a failure leaves the list as it was.
void GebaeudeFenster::neuerRaum(bool duplizieren) {
    const auto gewaehlt = gewaehlteDateien();
    if (duplizieren && gewaehlt.empty()) {
        platform::current().messageBox("Bitte zuerst den Raum wählen, der dupliziert werden soll.", "Kavero",
                                       Icon::Information, Buttons::Ok);
        return;
    }
    // Duplicating "Bad.INI" suggests "Bad Kopie.INI".
    const std::string vorschlag = duplizieren ? ohneEndung(gewaehlt.front()) + " Kopie.INI" : "Neuer Raum.INI";
    platform::current().setFileDialogStart(alsText(alsPfad(g_.ordner) / alsPfad(vorschlag)));
    const auto gewaehltePfad = platform::current().saveFileDialog(kProjektFilter);
    if (!gewaehltePfad) return;
    const std::string pfad = ProjektPfad(*gewaehltePfad);
    std::error_code ec;
    const fs::path ziel = alsPfad(pfad);
    // Compares the folders themselves and not their spelling, so another way of writing the same
    // path is accepted. A folder that does not exist gives false and is turned down. Entries hold
    // file names relative to the building's folder, which is why the room has to lie in it.
    if (!fs::equivalent(ziel.parent_path(), alsPfad(g_.ordner), ec)) {
        platform::current().messageBox("Ein Raum des Gebäudes liegt in seinem Ordner " + g_.ordner + ".", "Kavero",
                                       Icon::Warning, Buttons::Ok);
        return;
    }
    // Checked here whatever the file dialog asked, so agreeing to overwrite there does not replace
    // an existing file.
    if (fs::exists(ziel, ec)) {
        platform::current().messageBox("Die Datei " + pfad + " gibt es schon; sie bleibt, wie sie ist.", "Kavero",
                                       Icon::Warning, Buttons::Ok);
        return;
    }
    const std::string datei = alsText(ziel.filename());
    RaumEintrag neu{datei, {}, {}};
    std::string grund;
    if (duplizieren) {
        const RaumZeile* von = nullptr;
        for (const auto& z : zeilen_)
            if (z.eintrag.datei == gewaehlt.front()) von = &z;
        // A duplicate takes over zone and criteria from the row, which is current even if the
        // building has not been saved. From an unlisted room it takes no zone, because that row
        // holds the display text instead.
        grund = DateiKopieren(*RaumPfad(g_, gewaehlt.front()), pfad);
        if (von)
            neu = RaumEintrag{datei, von->zugeordnet ? von->eintrag.zone : std::string(), von->eintrag.kriterien};
    } else {
        grund = DateiKopieren(dienste_.vorlage, pfad);
    }
    if (!grund.empty()) {
        platform::current().messageBox("Raum nicht angelegt\n" + grund, "Kavero", Icon::Warning, Buttons::Ok);
        return;
    }
    // Loaded as unlisted at first, to obtain the criteria that a room without an entry starts
    // with. For a duplicate the copied criteria stay in force. The final row is then formed from
    // the same values, without a second read.
    RaumZeile z = ZeileLaden(g_, neu, false, dienste_.laden);
    if (!duplizieren) neu.kriterien = z.eintrag.kriterien;  // the defaults of its pages
    g_.daten.raeume.push_back(neu);
    // With row and stamp in place, the watcher's report of the new file finds nothing different
    // and causes neither a second row nor a reload.
    stand_[datei] = stempel(pfad);
    zeilen_.push_back(ZeileBilden(neu, true, z.werte));
    g_.raumdateien = RaumDateienIn(g_.ordner);
    aendern();
    tabelleZeigen();
    beobachten();
    if (auto* item = zeileVon(datei)) baum_->setCurrentItem(item);
}

void GebaeudeFenster::raumEntfernen() {
    const auto gewaehlt = gewaehlteDateien();
    if (gewaehlt.empty()) return;
    std::string liste;
    for (const auto& d : gewaehlt) liste += "\n" + d;
    const Answer a =
        platform::current().messageBox((gewaehlt.size() == 1 ? "Diesen Raum in den Papierkorb verschieben?"
                                                             : "Diese Räume in den Papierkorb verschieben?") +
                                           liste,
                                       "Kavero", Icon::Question, Buttons::YesNoCancel);
    if (a != Answer::Yes) return;
    for (const auto& d : gewaehlt) {
        const auto p = RaumPfad(g_, d);
        // A file that is already missing counts as removed, so a listed room without a file can be
        // taken off the list. If the move to the trash fails, the room keeps its entry and row and
        // the loop goes on with the next.
        if (p && QFile::exists(q(*p)) && !QFile::moveToTrash(q(*p))) {
            platform::current().messageBox(
                "Raum " + d + " nicht entfernt: die Datei kann nicht in den Papierkorb.", "Kavero", Icon::Warning,
                Buttons::Ok);
            continue;
        }
        auto& r = g_.daten.raeume;
        // Removes all entries with this name, including a repeated one that had no row of its own;
        // otherwise the room would come back when the building is next opened.
        r.erase(std::remove_if(r.begin(), r.end(), [&](const RaumEintrag& e) { return e.datei == d; }), r.end());
        zeilen_.erase(std::remove_if(zeilen_.begin(), zeilen_.end(),
                                     [&](const RaumZeile& z) { return z.eintrag.datei == d; }),
                      zeilen_.end());
        stand_.erase(d);
    }
    g_.raumdateien = RaumDateienIn(g_.ordner);
    aendern();
    tabelleZeigen();
    beobachten();
}

void GebaeudeFenster::exportieren() {
    const bool xlsx = XlsxEingebaut();
    const std::string stamm = ohneEndung(alsText(alsPfad(g_.datei).filename()));
    platform::current().setFileDialogStart(
        alsText(alsPfad(g_.ordner) / alsPfad(stamm + (xlsx ? ".xlsx" : ".csv"))));
    const auto wahl = platform::current().saveFileDialog(
        xlsx ? "Excel-Arbeitsmappe(*.xlsx)|*.xlsx|CSV UTF-8(*.csv)|*.csv||" : "CSV UTF-8(*.csv)|*.csv||");
    if (!wahl) return;
    std::string pfad = *wahl;
    // Compares the ending without regard to case, so "Haus.XLSX" passes for ".xlsx". A path
    // shorter than the ending does not match.
    const auto endung = [&](const char* e) {
        const std::string x = e;
        return pfad.size() >= x.size() &&
               QString::fromStdString(pfad.substr(pfad.size() - x.size())).toLower() == q(x);
    };
    // "Haus" becomes "Haus.xlsx", or "Haus.csv" if the program was built without that format. The
    // ending then selects the writer below.
    if (!endung(".xlsx") && !endung(".csv")) pfad += xlsx ? ".xlsx" : ".csv";
    std::string grund;
    // Checked before writing, so an export cannot replace a file that belongs to the building.
    // What is exported is the summary on screen, unsaved edits included.
    if (GehoertZumGebaeude(g_, pfad)) grund = "Die Datei gehört zum Gebäude.";
    else if (endung(".csv") || !xlsx)
        grund =
            DateiErsetzen(pfad, CsvText(tabelle_, dienste_.kopierformat && dienste_.kopierformat().decimalComma));
    else grund = XlsxSchreiben(pfad, tabelle_, g_.daten.titel);
    if (grund.empty())
        platform::current().messageBox("Tabelle exportiert nach: " + pfad, "Kavero", Icon::Information,
                                       Buttons::Ok);
    else
        platform::current().messageBox("Tabelle nicht exportiert\n" + grund, "Kavero", Icon::Warning, Buttons::Ok);
}

void GebaeudeFenster::berichtSchreiben() {
    if (!dienste_.bericht) return;
    const std::string stamm = ohneEndung(alsText(alsPfad(g_.datei).filename()));
    platform::current().setFileDialogStart(alsText(alsPfad(g_.ordner) / alsPfad(stamm + ".pdf")));
    const auto wahl = platform::current().saveFileDialog("PDF(*.pdf)|*.pdf||");
    if (!wahl) return;
    std::string pfad = *wahl;
    // The last four characters are compared in lower case, so "Haus.PDF" stays as it is and "Haus"
    // becomes "Haus.pdf".
    if (QString::fromStdString(pfad).right(4).toLower() != QStringLiteral(".pdf")) pfad += ".pdf";
    const std::string grund =
        GehoertZumGebaeude(g_, pfad) ? "Die Datei gehört zum Gebäude." : dienste_.bericht(g_, tabelle_, pfad);
    if (!grund.empty())
        platform::current().messageBox("Bericht nicht geschrieben\n" + grund, "Kavero", Icon::Warning,
                                       Buttons::Ok);
    else platform::current().messageBox("Bericht geschrieben: " + pfad, "Kavero", Icon::Information, Buttons::Ok);
}

}  // namespace gebaeude::qt

namespace gebaeude::qt {

// Opens the building file and shows its window, or reports the error and returns nullptr. The
// window deletes itself when closed, so the caller must not delete it after that or rely on the
// pointer.
GebaeudeFenster* GebaeudeFensterOeffnen(const std::string& pfad, FensterDienste dienste, QWidget* parent) {
    Geoeffnet offen = GebaeudeOeffnen(pfad, true);
    if (!offen.gebaeude) {
        platform::current().messageBox(offen.fehler, "Kavero", Icon::Warning, Buttons::Ok);
        return nullptr;
    }
    auto* w = new GebaeudeFenster(std::move(*offen.gebaeude), std::move(dienste), parent);
    // On a small or scaled screen no larger than its free area; the table scrolls.
    platform::qt::fitOnScreen(w);
    w->show();
    // Opened as the program starts, the main window is shown after it: once
    // the events of that showing are through, the building comes to the front.
    QTimer::singleShot(0, w, [w] {
        w->raise();
        w->activateWindow();
    });
    return w;
}

}  // namespace gebaeude::qt
