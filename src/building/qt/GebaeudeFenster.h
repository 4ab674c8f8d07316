#pragma once
// The building window: the zone table of a building folder, one row per
// room grouped by zone with a sum row per zone and for the building. The
// criteria that count are check boxes in their flow cells; the zone of the
// selected rooms is chosen from a list above the table. Double-click or
// Enter opens a room in the main window; a room file changed on disk (saved
// there or elsewhere) updates its row.

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "building/Gebaeude.h"
#include "building/Ordner.h"
#include "common/Kopie.h"

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace gebaeude::qt {

// The columns of the window's table.
enum FensterSpalte : int {
    FsNr,
    FsRaum,
    FsDatei,
    FsVolumen,
    FsFlaeche,
    FsKriterium0,
    FsZuluft = FsKriterium0 + kKriterien,
    FsAbluft,
    FsAuslegung,
    FsDifferenz,
    FsZone,
    FsMeldung,
    kFensterSpalten
};

struct FensterDienste {
    Raumlader laden;
    // Opens the room file in the main window.
    std::function<void(const std::string& pfad)> raumOeffnen;
    // The project file a new room starts from.
    std::string vorlage;
    // Writes the building report of the table to a PDF: an empty text on
    // success, otherwise the reason. Empty: no report.
    std::function<std::string(const Gebaeude&, const Tabelle&, const std::string& pdf)> bericht;
    // The decimal mark of the copies as the main window holds it, asked at
    // each export. Empty: a decimal point.
    std::function<CopyFormat()> kopierformat;
};

class GebaeudeFenster : public QWidget {
    Q_OBJECT
public:
    GebaeudeFenster(Gebaeude gebaeude, FensterDienste dienste, QWidget* parent = nullptr);
    ~GebaeudeFenster() override;

    const Gebaeude& gebaeude() const { return g_; }
    const Tabelle& tabelle() const { return tabelle_; }
    bool geaendert() const { return geaendert_; }
    QTreeWidget* baum() const { return baum_; }
    QComboBox* zonenWahl() const { return zone_; }
    // The row of a room file; nullptr when there is none.
    QTreeWidgetItem* zeileVon(const std::string& datei) const;
    // Saves the building file; false when it failed (the reason was shown).
    bool speichern();
    // Looks at the room files now rather than at the next tick of the watch.
    void dateienPruefen();
    // Zone `alt` is called `neu` from now on; a name that another zone has
    // already is refused with a message. False when nothing changed.
    bool zoneUmbenennen(const std::string& alt, const std::string& neu);
    // Zone `name` is no more, its rooms stay without a zone; a zone that
    // holds rooms goes only after asking. False when nothing changed.
    bool zoneEntfernen(const std::string& name);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void zeilenLaden();
    void tabelleZeigen();
    void sortieren();
    void titelZeigen();
    void aendern();
    void zoneGewaehlt(int index);
    void zonenListeFuellen();
    void kriteriumGeklickt(QTreeWidgetItem* item, int spalte);
    void oeffnen(QTreeWidgetItem* item);
    void neuerRaum(bool duplizieren);
    void raumEntfernen();
    void neueZone();
    void exportieren();
    void berichtSchreiben();
    RaumEintrag* eintrag(const std::string& datei);
    std::vector<std::string> gewaehlteDateien() const;
    void beobachten();

    Gebaeude g_;
    FensterDienste dienste_;
    std::vector<RaumZeile> zeilen_;
    Tabelle tabelle_;
    bool geaendert_ = false;
    bool fuellen_ = false;
    int sortSpalte_ = -1;  // none yet
    bool sortAuf_ = true;  // the table is being filled: no reaction to its signals
    // When each room file was read, to see what changed on disk.
    std::map<std::string, std::string> stand_;

    QLineEdit* titel_[5]{};
    QTreeWidget* baum_ = nullptr;
    QComboBox* zone_ = nullptr;
    QLabel* summe_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* pruefen_ = nullptr;
};

// Opens the building at `pfad` (a folder or a building file, also one not
// written yet) in a window of its own and shows it; a building that cannot
// be opened is a message, and nothing.
GebaeudeFenster* GebaeudeFensterOeffnen(const std::string& pfad, FensterDienste dienste, QWidget* parent);

}  // namespace gebaeude::qt
