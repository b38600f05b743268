#pragma once

// The till document print: one issued till receipt (a row of POSBlagajnaZaglavlja with its
// items) in a number of copies, as receipt text through the shared receipt text (funkcije/
// TekstRacuna) into the text report the caller opened, or as HTML (HtmlPOSRacuna) into the
// HTML report the caller opened. The whole text is built before anything is written, so a
// template that cannot be read prints nothing.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::ispis {

struct ParametriIspisaPOSRacuna {
    QString posZaglavljeID;
    QString NazivDokumenta;
    int BrojPrimjeraka = 1;
    QString Format = QStringLiteral("TXT"); // "TXT" or "HTML"; any other value prints nothing
    bool RezanjePapira = true;
    // HTML only: picture number offset, merged items, prices with VAT, currency and rate.
    int PomakOznakeSlike = 1;
    int GrupirajStavke = 0;
    bool CijeneSPDVom = true;
    QString Valuta;
    double Tecaj = 1;
    bool BezIznosa = false;
    bool IspisSlika = true;
    bool OtvoriLadicu = true; // the template's drawer tags open the drawer; a printed copy passes false
};

// The buyer e-mail of the till document printed last (callers hand it to the report viewer).
QString& ZadnjiEmailKupca();

// Writes the copies into the open text report. Nothing is written when the receipt (or its till)
// does not exist, when the copies are fewer than one or the format is neither "TXT" nor "HTML".
// The HTML page takes the receipt layout when the report environment's ispisNaPosKaoHTML is set
// and the till prints its receipts as HTML, else the A4 layout. Throws
// funkcije::GreskaPredloskaIznimka when a template cannot be read.
void IspisiPOSRacun(ado::TADOConnection& conn, const ParametriIspisaPOSRacuna& p);

// Whether a reprint of the receipt prints quantities only: the document kind's
// IspisKolicinaBezIznosa, except for a fiscalized receipt (protective code, no accompanying
// document), which always prints its amounts.
bool BezIznosaZaPonovniIspis(ado::TADOConnection& conn, const QString& posZaglavljeID);

} // namespace pos::ispis
