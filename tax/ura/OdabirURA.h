#pragma once

// The data of one print of the received-invoice book: the checks of the options, and the
// queries in their order (the period's open-item links, the carry-forward sums, the flags of
// the rate columns with turnover, the book's rows), each with the filters the options add.
// Values reach the SQL only as parameters.

#include "tax/ura/IznosiURA.h"
#include "tax/ura/ObrazacURA.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace tax::ura {

enum class Kriterij { Svi, Placeni, Neplaceni };
enum class RokPlacanja { Svi, DoDatuma, OdDoDatuma };
enum class Poredak { PoRbrKnjigeURA, PoRbrKnjizenja, PoDatumu, PoPartneru };

struct OpcijeURA {
    QString prefiks = QStringLiteral("Financijsko"); // of the ledger: Financijsko, Neprofitno, Obrtnici
    QString radnaOrganizacijaID;
    QDate od, do_;
    Kriterij kriterij = Kriterij::Svi;
    RokPlacanja rok = RokPlacanja::Svi;
    QDate doDatumaValute1, odDatumaValute, doDatumaValute;
    QString knjigaID;   // empty: every book of the ObrazacURA form
    QString dokumentID; // empty: every document kind
    bool datumiKnjizenja = false;
    QDate odDatumaKnjizenja, doDatumaKnjizenja;
    Poredak poredak = Poredak::PoRbrKnjigeURA;
    bool dodatnoBrojNeplacenih = false, dodatnoUkupanIznos = false;
    bool samoKolonePrometa = true;
    // Cash-basis VAT with "Plaćeni": the rows of earlier (or later) years whose links lie in the
    // period come too, as the file counts what was paid in the period.
    bool placenoUPerioduSvihGodina = false;
    // The craftsmen's regular books leave out the R2 suppliers' books too (the 2023.01 books).
    bool bezKnjigaR2 = true;
};

// The form's choices that the XML file demands, to be named when missing.
struct OdabirZaXml {
    bool svi, placeni, sveKnjige, sviDokumenti, poRbrKnjigeURA, rbrIzKnjizenja;
};
// The refusal of the XML file's preconditions (empty when they hold); naplacene: the entity
// is on cash-basis VAT on the to-date; uvijekPlaceni: the book's file follows the payments
// whatever the VAT regime (the craftsmen's 2013.07 book).
QString ProvjeriOdabirZaXml(const OdabirZaXml& o, bool naplacene, bool uvijekPlaceni = false);
// The bookkeeping service's edits as typed: exactly the name alone, or the first name and
// surname without it, pass. Empty when they do.
QString ProvjeriServis(const QString& naziv, const QString& ime, const QString& prezime);

// One open-item link seen from one of its items posted in the period. The keys (of the link and
// its items) are the database's text of them, lower case without braces, as the rows' keys.
struct VezaURA {
    QString vezaID;
    rtl::Currency dugovni; // the amount the link matches
    bool iks = false;      // a payment; false: a storno
    QDate datum;
    QString kratkiNaziv;
    int broj = 0;
    QString stavka1, stavka2, id;
};

struct PlacenoURA {
    std::vector<VezaURA> veze; // in the set's order: by invoice total, descending
    // The links of an item, as the set filtered on Stavka1ID or Stavka2ID gives them.
    const std::vector<int>& Za(const QString& stavkaID) const;
    // What the item's links match together, each link counted once.
    rtl::Currency Placeno(const QString& stavkaID) const;
    void Indeksiraj();

private:
    QHash<QString, std::vector<int>> poStavci_;
};

// A row of the book: one received-invoice row of a posted item.
struct RedakURA {
    QDate datumKnjizenja;
    int broj = 0, redniBroj = 0, rbrKnjigeURA = 0;
    QString tem, br;        // document kind (5), invoice number (25)
    QString datumDokumenta; // invoice date and due date, HTML
    QString kupac;          // the partner's key: name and post office (15 each), HTML
    QString kupacNaziv;     // the name (15), HTML
    QString kupacOIB, kupacKodDrzave;
    IsporuciteljURA isporucitelj;
    IznosiURA iznosi;
    // The craftsmen's books: the item's amounts, to tell a settled item.
    rtl::Currency dugovni, dugovniOtvoren, potrazni, potrazniOtvoren;
    QString id; // the voucher item (the database's text of its key)
};

struct PodaciURA {
    PlacenoURA placeno;    // the craftsmen's books: the links through the "KPI" book
    PlacenoURA placenoTEM; // the craftsmen's books: the links through the "TEM" book
    IznosiURA donos;
    IznosiURA donosPlaceni;          // the non-profit ledger: the carry-forward of linked invoices
    IznosiURA donosNepriznato;       // the craftsmen's paid book: the carry-forward settled through "TEM"
    std::array<bool, 9> zastavice{}; // Osnovica0 ... Osnovica5_Usluge
    std::vector<RedakURA> redovi;
    bool Zastavica(Stupac osnovica) const { return zastavice[osnovica - Osnovica0]; }
};

// A failed query: its label for the message ("qPlaceno", "Donos", "provjera prometa", "STAVKE").
struct GreskaDohvata : std::runtime_error {
    GreskaDohvata(const QString& oznaka, const QString& tekst);
    QString oznaka, tekst;
    QString Poruka() const;
};

// The steps of the data selection: label, position and text of the progress window, the
// SQL-text switch's message (none for the column check) and the message of a failure.
struct KorakDohvata {
    QString oznaka;
    int polozaj;
    QString natpis, porukaSql, greska;
};
const std::vector<KorakDohvata>& KoraciDohvata();
const KorakDohvata& KorakDohvataURA(const QString& oznaka);

// The limits of "Dodatno" as typed: the count of unpaid invoices a whole number from 1 to 32000,
// the total amount an amount in the regional form. The refusal, or empty when they pass.
QString ProvjeriDodatno(bool brojNeplacenih, const QString& broj, bool ukupanIznos, const QString& iznos);

// A statement's text with its ":name" values listed after it, as the SQL-text switch copies it.
QString SqlSVrijednostima(const QString& sql, const std::vector<std::pair<QString, QVariant>>& vrijednosti);

// Called with each query's text and label before it runs (the progress window, the form's
// SQL-text switch).
using PrijeUpita = std::function<void(const QString& sql, const QString& oznaka)>;

// The queries of one print, in their order; throws GreskaDohvata.
PodaciURA DohvatiPodatkeURA(ado::TADOConnection& conn, const OpcijeURA& o, const PrijeUpita& prije = {});

} // namespace tax::ura
