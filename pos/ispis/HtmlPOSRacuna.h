#pragma once

// The till document as an HTML page: one block per copy (page head, item table, totals, VAT
// recapitulation, fiscal codes, payments and closing lines), in the narrow receipt layout for
// receipt printers that print HTML or in the A4 layout. Answered as text so that the caller
// writes it into its open HTML report; every value read from the database is escaped.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::ispis {

struct ParametriHtmlPOSRacuna {
    QString posZaglavljeID;
    QString NazivDokumenta;
    int BrojPrimjeraka = 1;
    int PomakOznakeSlike = 1;
    int GrupirajStavke = 0; // 1: equal items merged into one line
    bool CijeneSPDVom = true;
    QString Valuta;   // currency mark written after amounts
    double Tecaj = 1; // every printed amount is the stored one divided by it
    bool BezIznosa = false;
    bool IspisNaPos = false; // the page goes to the receipt printer (the till must print HTML too)
    QString PutanjaPrograma; // program folder with its trailing separator (logo, code images)
};

struct HtmlPOSRacuna {
    bool postoji = false; // the receipt and its till exist
    QString html;
    QString emailKupca;
};

// Builds the page; nothing (postoji false) when the receipt or its till does not exist.
// Throws with "Neuspio dohvat zaglavlja u POSIspisKnjizenje." when the header cannot be read.
HtmlPOSRacuna FormirajHtmlPOSRacuna(ado::TADOConnection& conn, const ParametriHtmlPOSRacuna& p);

} // namespace pos::ispis
