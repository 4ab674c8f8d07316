#include "pages/feuausl/FeuAuslDaten.h"

#include "common/Zahlen.h"
#include "common/Zwischenablage.h"
#include "pages/hygausl/RaumDaten.h"
#include "project/Token.h"

void FeuAuslDaten::appendBlock(std::string& out) const {
    writeDouble(out, TempAussen);
    writeDouble(out, PhiAussen);
    writeInt(out, DruckModus);
    writeDouble(out, Hoehenlage);
    writeDouble(out, Luftdruck);
    writeDouble(out, fRsi);
    writeDouble(out, TempRaum);
    writeDouble(out, PhiKritBauteil);
    writeInt(out, Andauer);
    writeDouble(out, AnzPers);
    writeInt(out, PersLastIdx);
    writeText(out, PersLastText);
    writeDouble(out, FBFlaecheNE);
    writeInt(out, FlaechLastIdx);
    writeText(out, FlaechLastText);
    writeDouble(out, IndivLast);
    writeDouble(out, VolNachbar);
    writeDouble(out, TempNachbar);
    writeDouble(out, PhiNachbar);
    writeDouble(out, Rueckwaermezahl);
    writeDouble(out, Rueckfeuchtezahl);
    writeDouble(out, TempAbluft);
    writeDouble(out, PhiAbluft);
}

std::size_t FeuAuslDaten::parseBlock(const std::string& text, std::size_t pos) {
    TokenReader r(text, pos);
    r.readDouble(TempAussen);
    r.readDouble(PhiAussen);
    r.readInt(DruckModus);
    r.readDouble(Hoehenlage);
    r.readDouble(Luftdruck);
    r.readDouble(fRsi);
    r.readDouble(TempRaum);
    r.readDouble(PhiKritBauteil);
    r.readInt(Andauer);
    r.readDouble(AnzPers);
    r.readInt(PersLastIdx);
    r.readText(PersLastText);
    r.readDouble(FBFlaecheNE);
    r.readInt(FlaechLastIdx);
    r.readText(FlaechLastText);
    r.readDouble(IndivLast);
    r.readDouble(VolNachbar);
    r.readDouble(TempNachbar);
    r.readDouble(PhiNachbar);
    r.readDouble(Rueckwaermezahl);
    r.readDouble(Rueckfeuchtezahl);
    r.readDouble(TempAbluft);
    r.readDouble(PhiAbluft);
    return r.position();
}

// Without a room (the link is set before the user reaches the page) the room
// columns stay empty and its numbers 0, so that the columns keep their places.
std::string FeuAuslDaten::copyLine() const {
    std::string out;
    writeText(out, Raum ? Raum->RaumNr : std::string());
    writeText(out, Raum ? Raum->RaumBez : std::string());
    writeDouble(out, Raum ? Raum->FBFlaeche : 0.0);
    writeDouble(out, TempAussen);
    writeDouble(out, PhiAussen);
    writeDouble(out, LuftdruckPa / 100);
    writeDouble(out, fRsi);
    writeDouble(out, TempRaum);
    writeDouble(out, PhiKritBauteil);
    writeInt(out, Andauer);
    writeDouble(out, AnzPers);
    writeDouble(out, PersLast);
    writeDouble(out, FBFlaecheNE);
    writeDouble(out, FlaechLast);
    writeDouble(out, IndivLast);
    writeDouble(out, FeuchteLastTag);
    writeDouble(out, VolNachbar);
    writeDouble(out, TempNachbar);
    writeDouble(out, PhiNachbar);
    writeDouble(out, Rueckwaermezahl);
    writeDouble(out, Rueckfeuchtezahl);
    writeDouble(out, TempAbluft);
    writeDouble(out, PhiAbluft);
    writeDouble(out, TempZu);
    writeDouble(out, FeuchteZu);
    writeDouble(out, TempOberfl);
    writeDouble(out, FeuchteKrit);
    writeDouble(out, PhiKritRaum);
    writeDouble(out, VolFL);
    writeDouble(out, HeizlastTrocken);
    writeDouble(out, HeizlastFeucht);
    out += formatFixed(HeizlastGesamt, 1);
    return out;
}

std::string FeuAuslDaten::zoneRow() const {
    ZonenZeile z;
    if (Raum) {
        z[1] = Raum->RaumNr;
        z[2] = Raum->RaumBez;
    }
    z[3] = formatFixed(Raum ? Raum->VolRaumluft : 0.0, 3);
    z[4] = formatFixed(Raum ? Raum->FBFlaeche : 0.0, 3);
    z[5] = formatFixed(VolFL, 3);
    z[10] = 'x';  // the FeuAusl column
    return z.text();
}

std::string FeuAuslDaten::volFLText() const { return formatFixed(VolFL, 1); }
