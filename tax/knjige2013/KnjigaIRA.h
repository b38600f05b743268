#pragma once

// The issued-invoice book (I-RA) of layout 2013.07 of the non-profit ledger and of the
// craftsmen's books: the data of a print (the paid links of the period, the carry-over sums,
// the columns with turnover, the book rows) and the HTML book written through the book output
// (its head, rows, payment rows, page carry rows and closing sums). The columns are a table;
// the two ledgers differ in how an invoice is paid (any link of the non-profit ledger; links to
// items of the receipts-and-expenses book "KPI", or "TEM" as unrecognised, and the daily
// turnover books "BLA" in the craftsmen's books) and in the tax on consumption.

#include "tax/ura/KnjigaURAHtml.h"

#include <QDate>
#include <QString>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace tax::knjige2013 {

using rtl::Currency;

// The book's amount columns, in the order of the page.
struct StupacIRA {
    const char* naziv; // the column of <ledger>IRA
    const char* naslov;
    int skupina; // 0 always printed, 1 "OSLOBOĐENO", 2 a rate's base, 3 a rate's tax, 4 tax on consumption
    const char* stopa; // of 2 and 3: the rate's heading
};
const std::vector<StupacIRA>& StupciIRA();
using IznosiIRA = std::vector<Currency>;

struct OpcijeIRA {
    bool obrtnici = false;
    bool financijsko = false; // the general ledger: paid and numbered as the non-profit ledger
    QString ro;
    QDate od, do_;
    QString knjigaID, nazivKnjige; // empty: every regular book of the kind
    bool knjigaBLA = false;        // the chosen book is one of daily turnover ("BLA")
    QString dokumentID;            // the general ledger's document kind; empty: every one
    bool odDoKnjizenja = false;    // the general ledger's second range of posting dates
    bool ukupnoZaPP = false, ukupnoZaPPbezStavki = false; // the general ledger's partner totals
    QDate odKnjizenja, doKnjizenja;
    ura::Kriterij kriterij = ura::Kriterij::Placeni;
    ura::RokPlacanja rok = ura::RokPlacanja::Svi;
    QDate doDatumaValute1, odDatumaValute, doDatumaValute;
    enum class Poredak { RbrKnjige, RedniBroj, Datum, Partner } poredak = Poredak::RbrKnjige;
    bool rbrIzKnjizenja = true;
    bool samoUkupnoZaPP = false;
    // The non-profit ledger's unpaid ones of the partners with at least so many unpaid invoices
    // (brojNeplacenih > 0) or at least so much unpaid (ukupanIznos), with a subtotal per partner.
    bool dodatno = false;
    int brojNeplacenih = 0;
    Currency ukupanIznos;
    bool neIspisujNeplacene = false;
    bool zaPrijenos = true;
    bool pejzaz = false;
    QString stavkiPortret, stavkiPejzaz;
    bool samoKoloneSPrometom = true;
    bool kolonaPorezNaPotrosnju = false, umanjenoZaPorezNaPotrosnju = false;
    QString valuta;
};

// One side of a payment link whose voucher lies in the period.
struct PlacanjeIRA {
    QString stavka, stavka1, stavka2;
    QDate datum;
    QString kratkiNaziv, broj;
    Currency iznos;
    bool priznato = true; // the craftsmen's "TEM" books: false
    bool storno = false;  // the general ledger's cancellation (a link of two items of one side)
};

struct RedakIRA {
    QString stavka, tem, broj, redniBroj, br, datumi, kupac, oib;
    int rbrKnjige = 0;
    bool rbrUpisan = false; // the book's number is set
    bool strani = false;    // the customer's country has a VAT prefix other than HR
    bool zatvaran = false;  // the item is at least partly settled (its open amounts differ)
    QDate datum;
    bool dnevniPromet = false; // a book of kind "BLA"
    IznosiIRA iznosi;
};

struct PodaciIRA {
    std::vector<PlacanjeIRA> placanja;
    IznosiIRA donos, donosPlaceni;
    IznosiIRA donosNepriznato;  // the craftsmen's paid book: the carry-over settled through "TEM"
    std::vector<bool> prikazan; // per column
    std::vector<RedakIRA> redovi;
};

// Throws ura::GreskaDohvata with the label of the failed read.
PodaciIRA DohvatiPodatkeIRA(ado::TADOConnection& conn, const OpcijeIRA& o, const ura::PrijeUpita& prije = {});

// The craftsmen's paid carry-over: the payments through "KPI" items posted from od to do_ of
// the issued invoices of od's year, each share of every column rounded to cents, summed; and
// the daily turnovers ("BLA") posted from od to do_, in full.
IznosiIRA DonosPlaceniIRA(ado::TADOConnection& conn, const QString& ro, const QString& knjigaID,
                          const QDate& od, const QDate& do_);

// Writes the book; false when the user cancelled.
bool IspisiKnjiguIRA(const PodaciIRA& d, const OpcijeIRA& o, ura::IzlazKnjige& izlaz);

} // namespace tax::knjige2013
