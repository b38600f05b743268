#pragma once

// The working tables of a work order at the till: a header table of one row and the items,
// serial-number and attribute tables named after it ("_RN_" + till mark + "_Zaglavlja_" + a
// GUID). They are ordinary tables of the shared database, so a work order left with items
// survives the window and is offered again at the next opening.

#include "pos/prodaja/TempTablice.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace pos::radninalozi {

// The prefix of the till's work-order tables and a new set of them.
QString PrefiksRadnihNaloga(int oznakaBlagajne);
prodaja::NaziviTempTablica NoviNaziviRadnogNaloga(int oznakaBlagajne);

// The statements that make the header and the items (the serial-number and attribute tables
// are those of the receipts).
QStringList NaredbeZaglavljaRadnogNaloga(const prodaja::NaziviTempTablica& t);
QStringList NaredbeStavkiRadnogNaloga(const prodaja::NaziviTempTablica& t);

// Drops and makes the set; the attribute table only with `atributi`. The first failure ends
// the work with its message in `greska`.
bool FormirajTabliceRadnogNaloga(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t,
                                 bool atributi, QString& greska);
// Drops the attribute, serial-number, items and header tables.
void ObrisiTabliceRadnogNaloga(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t);
// Deletes every item (their serial numbers and attributes go with them).
void IsprazniStavkeRadnogNaloga(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t);

struct PodaciZaglavljaRadnogNaloga {
    int oznakaBlagajne = 0;
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, PosBlagajnaBlagajnaID;
    QString DokumentFakturiranjaID; // the discharge kind
    QString SmjenaID;
    int SmjenaOznaka = 0;
    QDate Datum;
    QString FakturiraID, FakturiraIME;
};

// The provisional number of a new work order of the till: the highest over the till's open
// work orders + 1, else the next number of the discharge kind in the till's ledger.
int BrojNovogRadnogNaloga(ado::TADOConnection& conn, const PodaciZaglavljaRadnogNaloga& p);
// Inserts the one header row; empty on success, else the message.
QString UpisiZaglavljeRadnogNaloga(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t,
                                   const PodaciZaglavljaRadnogNaloga& p);
// Turns the header into the next work order's: a new number (or the present one), the clerk,
// everything else of the previous work order emptied; the date, till and shift stay. With
// receipt entry the posting date becomes the header's date. Empty on success, else the message.
QString InicirajNovoZaglavljeRadnogNaloga(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t,
                                          int oznakaBlagajne, bool noviBroj, const QString& FakturiraID,
                                          const QString& FakturiraIME, bool primka);

} // namespace pos::radninalozi
