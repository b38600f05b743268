#pragma once

// The buyer of an R1/R2 receipt as the till stores it in the receipt header: the partner, the
// typed names, address, place, tax number and description. A Croatian tax number (11 digits,
// optionally after "HR") must carry its ISO 7064 check digit, since the receipt goes to the
// tax authority with it; a foreign one (another country's letters first) is taken as typed.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::dijalozi {

struct KupacR1R2 {
    QString PoslovniPartnerID; // empty: no partner
    QString Opis1, Opis2, Opis3, Opis4, Opis5, Opis6;
};

// What the buyer's description lines take from the partner and from its cost centre.
struct OpisPartnera {
    QString Naziv1, Naziv2, Adresa, Mjesto, OIB, OpisNaPOSRacunu;
};
struct OpisMjestaTroska {
    QString Naziv, Adresa, Mjesto, OIB;
};

// The lines of a receipt on a document: the partner's two names, address, OIB, its description
// for till receipts and its place.
KupacR1R2 PodesiOpiseZaNaDokument(const QString& partnerID, const OpisPartnera& p);
// The lines of a receipt on credit: the partner's name, its place and address on one line, the
// cost centre's name, its place and address, and its OIB; the sixth line is kept.
KupacR1R2 PodesiOpiseZaKredit(const QString& partnerID, const OpisPartnera& p, const OpisMjestaTroska& m,
                              const QString& opis6);
// The faults of the tax number, one line each (empty when it is acceptable).
QString GreskeOIBKupca(const QString& oib);

// The header row that holds the buyer: a position of the open-receipt tables or an issued
// receipt (POSBlagajnaZaglavlja by its key). Each throws on a table or key that is not one.
struct RedKupca {
    QString tablica, uvjet;
    static RedKupca Pozicija(const QString& zaglavlja, int pozicija);
    static RedKupca IzdaniRacun(const QString& zaglavljeID);
};

// The buyer of the header row. Throws when it cannot be read.
KupacR1R2 ProcitajKupca(ado::TADOConnection& conn, const RedKupca& red);
KupacR1R2 ProcitajKupca(ado::TADOConnection& conn, const QString& zaglavlja, int pozicija);
// Writes the buyer into the header row in one statement. Throws on failure.
void SpremiKupca(ado::TADOConnection& conn, const RedKupca& red, const KupacR1R2& k);
void SpremiKupca(ado::TADOConnection& conn, const QString& zaglavlja, int pozicija, const KupacR1R2& k);
// The lines after the partner of the header row was changed to `partnerID`: none without a
// partner, the credit lines when the header has an amount on credit, else the lines of a receipt
// on a document. Throws when the header or the partner cannot be read.
KupacR1R2 OpisiZaPartnera(ado::TADOConnection& conn, const RedKupca& red, const QString& partnerID);
KupacR1R2 OpisiZaPartnera(ado::TADOConnection& conn, const QString& zaglavlja, int pozicija,
                          const QString& partnerID);
// The lines after the cost centre of the header row was changed to `mjestoTroskaID`: the credit
// lines of the header's partner and that centre when the header has an amount on credit and a
// centre is chosen, else none (the partner stays). Throws when the header cannot be read.
KupacR1R2 OpisiZaMjestoTroska(ado::TADOConnection& conn, const RedKupca& red, const QString& mjestoTroskaID);

} // namespace pos::dijalozi
