#pragma once

// The invoice books by business partner (received and issued invoices of the three ledgers):
// what sets the ledgers and the two books apart, as data, and the one print that reads a
// book's carry-forward, its shown columns and its rows and writes them grouped by partner with
// the partner subtotals and the total. Amounts are exact decimals (rtl::Currency) from the
// database to the page; values reach the SQL only as parameters.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace tax::popartneru {

enum class Vrsta { URA, IRA };

// The cell styles of one ledger's received-invoice book (the issued one styles alike in all).
struct StiloviURA {
    QString rbr, broj, datum, partner, oib, iznos, podzbroj, ukupno;
};

// What one ledger does its own way.
struct Knjigovodstvo {
    QString naslovURA, naslovIRA; // the forms' captions
    QString prefiks;              // of the ledger's tables
    QString modul;                // the module of the rights, the report's kind and title prefix
    bool prikazniPeriod;          // the settings' display period (else the posting period)
    bool gumbiDatuma;             // the period buttons "D" ... "M"
    QStringList opisiURA;         // the book descriptions of the look-up
    QStringList opisiIRA;
    QString naslovDatumaURA; // the issue-date heading of the received-invoice book
    bool redniBroj;          // the first cell holds voucher "-" item (else the voucher alone)
    bool cijeliPartnerURA;   // the received book's subtotal label is the whole partner text
    bool odustajanje;        // the print polls the progress window's cancel
    bool marginePreglednika; // the viewer gets the craftsmen's page setup
    bool porezNaPotrosnju;   // the issued book reads the consumption tax
    QString grupaDatumaIRA;  // "&Period:" or "Datum:"
    QString grupaIspisaIRA;  // "Mogućnosti ispisa:" or "Ispis:"
    QStringList uslugeIRA;   // the headings of the three services rates
    StiloviURA stiloviURA;
};

const Knjigovodstvo& Financijsko();
const Knjigovodstvo& Neprofitno();
const Knjigovodstvo& Obrtnici();

// The options of one print.
struct OpcijePoPartneru {
    QString radnaOrganizacijaID;
    QDate pocetak; // the settings' start: the carry-forward runs from it to the day before od
    QDate od, do_;
    QString knjigaID; // empty: every book
    QString nazivKnjige;
    QString valuta; // the home currency of the to-date
    bool samoKolonePrometa = true;
    bool samoUkupnoZaPP = false;
    bool kolonaPorezNaPotrosnju = false;     // the issued book's consumption-tax column
    bool umanjenoZaPorezNaPotrosnju = false; // its amount less the consumption tax
};

// A row of the book, in the query's order.
struct RedakPoPartneru {
    int broj = 0, redniBroj = 0;
    QString opis, kratkiNaziv; // of the item and of the document kind
    QDate datumDokumenta;
    QString partnerNaziv, partnerPosta; // the first 15 characters of each
    QString oib, mb;
    std::vector<rtl::Currency> iznosi; // in the order of the book's amount columns
};

struct PodaciPoPartneru {
    std::vector<rtl::Currency> donos;
    std::vector<bool> prikazano; // one flag per rate (received) or exempt column and rate (issued)
    std::vector<RedakPoPartneru> redovi;
};

// A failed query, labelled as its message names it ("Donos", "kolonaPorez", "" for the rows).
struct GreskaPoPartneru : std::runtime_error {
    GreskaPoPartneru(const QString& oznaka, const QString& tekst);
    QString oznaka, tekst;
    QString Poruka() const;
};

// The number of amount columns of the book (17 received, 29 issued).
int BrojIznosa(Vrsta v);

// The three queries of a print; throws GreskaPoPartneru.
PodaciPoPartneru DohvatiPoPartneru(ado::TADOConnection& conn, const Knjigovodstvo& k, Vrsta v,
                                   const OpcijePoPartneru& o);

class IzlazPoPartneru {
public:
    virtual ~IzlazPoPartneru() = default;
    virtual void Pisi(const QString& redak) = 0;
    virtual void Parametar(const QString& tekst) = 0;
    virtual void Zaglavlje(const QString& vrsta, const QString& naziv) = 0;
    virtual bool Korak() = 0; // false: the user cancelled
};

// Writes the book; false when the user cancelled before a row.
bool IspisiPoPartneru(const PodaciPoPartneru& d, const Knjigovodstvo& k, Vrsta v, const OpcijePoPartneru& o,
                      IzlazPoPartneru& izlaz);

} // namespace tax::popartneru
