#include <gtest/gtest.h>

#include <iostream>

#include "app/CKavero.h"
#include "app/RaumBericht.h"
#include "platform/testing/FakePlatform.h"

TEST(Dump, Default) {
    platform::FakePlatform fake;
    CKavero k;
    k.SeitenErstellen(nullptr);
    auto b = RaumBericht(k, "/tmp/x/Projekt.INI", 0);
    std::cout << b.kopf.raumNr << " | " << b.kopf.raumBez << " | " << b.kopf.projektName << " | " << b.kopf.projektOrdner << " | " << b.kopf.datumZeit << "\n";
    for (auto& z : b.hauptergebnisse) std::cout << "H " << z.beschriftung << " = " << z.wert << " " << z.einheit << " " << z.markierung << "\n";
    for (auto& a : b.abschnitte) {
        std::cout << "== " << a.titel << (a.stand == report::Stand::Berechnet ? "" : " ABGEBROCHEN") << "\n  Normen:";
        for (auto& n : a.normen) std::cout << " [" << n << "]";
        std::cout << "\n";
        for (auto& bl : a.bloecke) {
            if (auto* n = std::get_if<report::Notiz>(&bl)) std::cout << "  NOTE " << n->text << "\n";
            if (auto* t = std::get_if<report::Tabelle>(&bl)) {
                std::cout << "  -- " << t->titel << "\n";
                for (auto& z : t->zeilen)
                    std::cout << "    " << (z.art == report::Zeile::Art::Zwischentitel ? "#" : "") << z.beschriftung << " | " << z.wert << " | " << z.einheit
                              << (z.ergebnis ? " R" : "") << (z.hauptergebnis ? " B" : "") << (z.gesperrt ? " G" : "") << " " << z.markierung << "\n";
            }
        }
    }
}
