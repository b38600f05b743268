#pragma once

// The pre-inventory list ("Predinventurna lista"), the counting sheet: for one unit the goods that
// moved in a period, grouped by classifier, each with an empty line for the counted quantity (and
// as many empty stock columns as asked), optionally with bar code, catalogue code, unit of
// measure, price, book stock of the period, initial position and mass. It writes nothing.

#include "goods/izvjestaji/FiltriRobe.h"

class QWidget;

namespace goods::inventura {

enum class PoredakPredinventure { KlasifikatorNaziv, Naziv, Oznaka, KataloskaOznaka, Pozicija };

struct UvjetiPredinventurneListe {
    izvjestaji::FiltriRobe filtri; // entity, unit, period, kinds, classifier range, "Dokument izrađen:"
    QString modul;
    QString porezID, porezNaziv, porezOznaka; // one VAT group; empty: all
    bool saCijenom = false, samoSPrometom = false;
    bool barKod = true, kataloskaOznaka = false, jedinicaMjere = true, cijena = true, stanje = false,
         pozicija = false, masa = false;
    int kolonaZaStanje = 0;
    PoredakPredinventure poredak = PoredakPredinventure::KlasifikatorNaziv;
};

QString SqlPredinventurneListe(ado::TADOConnection& conn, const UvjetiPredinventurneListe& u);
// False (and no page) when there is no row: "Ne postoje stavke za tražene uvjete." is the caller's.
bool IspisiPredinventurnuListu(ado::TADOConnection& conn, QWidget* forma, const UvjetiPredinventurneListe& u,
                               bool uPreglednik = true);

} // namespace goods::inventura
