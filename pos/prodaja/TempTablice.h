#pragma once

// The temporary tables of a receipt being rung up at the till: a header table and three item
// tables named after it. The classic sale screen keeps one set per receipt (one header row);
// the new sale screen keeps one set per till, with one header row per table position and the
// items of all positions in one item table, told apart by `Pozicija`.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace pos::prodaja {

enum class VrstaEkrana { Klasicni, Novi };

// The four names of a set; the item names are the header name with "_Zaglavlja_" replaced.
struct NaziviTempTablica {
    QString Zaglavlja;
    QString Stavke;
    QString StavkeSerijskiBrojevi;
    QString StavkeAtributi;

    static NaziviTempTablica izZaglavlja(const QString& zaglavlja);
    // A new set of the till with the mark: prefix + a new GUID without dashes and braces.
    static NaziviTempTablica novi(int oznakaBlagajne, VrstaEkrana vrsta);
};

// The statements that make each table of the set, in the order they run: calls of the owner's
// routine that makes a work table of a fixed layout (funkcije/RadneTablice).
QStringList NaredbeZaglavlja(const NaziviTempTablica& t, VrstaEkrana vrsta);
QStringList NaredbeStavki(const NaziviTempTablica& t, VrstaEkrana vrsta);
QStringList NaredbeSerijskihBrojeva(const NaziviTempTablica& t);
QStringList NaredbeAtributa(const NaziviTempTablica& t);

// Creates the set. Classic screen: every table dropped first and made anew, the first
// failure ends the work. New screen: only the missing tables are made; a failure of one
// table is reported and the next table is still tried. The attribute table only with
// `atributi` (the entity's `POSUnosiStavkeAtributi`). The messages are gathered in `greske`,
// one per failure; true when every table asked for exists at the end.
bool FormirajTempTablice(ado::TADOConnection& conn, const NaziviTempTablica& t, VrstaEkrana vrsta,
                         bool atributi, QStringList& greske);

// The statement that opens the items with the goods' name, mark, kitchen flag and unit.
QString UpitTempStavki(const NaziviTempTablica& t);
// The item columns opened by that statement as the item lists name them ("Rbr", "Narudžba
// kuhinji", "Popust % na stavku", ...), the consumption tax's rate and key, the course and the
// insert time hidden.
void OznaciStupceTempStavki(ado::TDataSet& stavke);
QString UpitTempZaglavlja(const NaziviTempTablica& t);

// The record a position header is made from (clerk as identifier, position as text).
struct TPodaciTempZaglavljaPOSBlagajne {
    QString Operater;
    QString Stol;
    QString NazivTabliceZaglavlja;
    QString NazivTabliceStavke;
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QString DokumentFakturiranjaID;
    QString PosBlagajnaBlagajnaID;
    QString SmjenaID;
    int SmjenaOznaka = 0;
    QDate Datum;
};

TPodaciTempZaglavljaPOSBlagajne
PostaviPodatkeTempZaglavlja(const QString& Operater, const QString& Stol, const QDate& Datum,
                            int SmjenaOznaka, const QString& SmjenaID, const QString& PosBlagajnaBlagajnaID,
                            const QString& DokumentFakturiranjaID, const QString& PoslovnaJedinicaID,
                            const QString& RadnaOrganizacijaID, const QString& NazivTabliceStavke,
                            const QString& NazivTabliceZaglavlja);

// The provisional number of a new receipt of the till: the highest number over the till's
// open receipt sets (prefix) + 1, or, with none, the till's next document number. Taken
// through the shared counter, so two parties never get the same number.
int BrojNovogTempZaglavlja(ado::TADOConnection& conn, const QString& prefiks,
                           const QString& DokumentFakturiranjaID, const QString& PoslovnaJedinicaID,
                           const QString& PosBlagajnaBlagajnaID, const QDate& Datum,
                           const QString& RadnaOrganizacijaID);

// The header row of a position (new screen): taken over for the clerk and shift when it
// exists, else inserted with a new number. Nothing happens without the four keys. Empty on
// success, else the message ("Greška u DodajTempZaglavlje." ...). Two parties adding the same
// position at once get one row.
QString DodajTempZaglavlje(ado::TADOConnection& conn, int oznakaBlagajne,
                           const TPodaciTempZaglavljaPOSBlagajne& p);

// The one header row of a classic receipt; empty on success, else the message.
struct PodaciKlasicnogZaglavlja {
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, PosBlagajnaBlagajnaID;
    QString SmjenaID;
    int SmjenaOznaka = 0;
    QDate Datum;
    QString FakturiraID, FakturiraIME;
    bool UnosPozicije = false;
    int Pozicija = 0;
};
QString InsertUqTempZaglavlja(ado::TADOConnection& conn, const NaziviTempTablica& t, int oznakaBlagajne,
                              const PodaciKlasicnogZaglavlja& p);
// Turns the classic header into the next receipt's: a new number (or the present one), the
// till's default document and the clerk; buyer, payments, discounts, texts and fiscal data
// emptied. Empty on success, else the message.
QString InicirajNoviqTempZaglavlja(ado::TADOConnection& conn, const NaziviTempTablica& t, int oznakaBlagajne,
                                   bool OdrediNoviBrojZaglavlja, const QString& DefDokumentFakturiranjaID,
                                   const QString& FakturiraID, const QString& FakturiraIME);

// Writes 1, 2, 3 ... into `RedniBroj` in line order (of one position when given).
void PrenumerirajRedniBrojTempStavke(ado::TADOConnection& conn, const NaziviTempTablica& t, int pozicija = -1,
                                     bool samoPozicija = false);

// The kitchen printers that have items not yet sent to the kitchen (of one position when
// `tekPozicija` is 0 or more), in name order; goods without a printer give an empty name.
// Returns their number; on failure 0, with the message in `greska`.
int OtvoriTempStavkePoPrinterima(ado::TADOConnection& conn, const QString& nazivTempTabliceStavki,
                                 int tekPozicija, QStringList& printeri, QString& greska);

// The calculated columns of a header: paid so far and change. Money as the database holds it,
// exact to the cent (0,10 + 0,20 is 0,30; 100,00 - 99,99 is 0,01).
struct IzracunZaglavlja {
    rtl::Currency Iznos;
    rtl::Currency Ukupno;
    rtl::Currency ZaVratiti;
};
struct PlacanjaZaglavlja {
    rtl::Currency IznosUkupnoPotrazuje, Gotovina, Cekovi, IznosNaDokument, Kartice, Kredit, Ostalo, Odgoda,
        Uplata;
};
IzracunZaglavlja IzracunajZaglavlje(const PlacanjaZaglavlja& p);

} // namespace pos::prodaja
