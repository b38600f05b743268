#pragma once

// The craftsman's annual overview of business receipts and expenses P-PPI: its 25 positions, the
// fill from the book of receipts and expenses (ObrtniciKPI) of one book and its vouchers in a
// period, the write-off on the depreciation account, the paid job assignments and the items of
// the chart's P-PPI codes 521 to 526; the sums and the HTML print. Amounts are texts with two
// decimals ("1.234,56"), empty for zero.

#include "ledger/gfipod/Kontrole.h"

#include <QDate>
#include <array>

namespace ado {
class TADOConnection;
}

namespace ledger::gfipod::pppi {

constexpr int kBrojPozicija = 25;
const QString kVerzijaPPPI = QStringLiteral("     (od 01.02.2021.)");

QString RedniBroj(int n);
QString OpisPozicije(int n);
// 007, 016, 017 and 019: computed, not typed.
bool JeZbroj(int n);

using IznosiPPPI = std::array<QString, kBrojPozicija + 1>;

// An amount for display: empty or zero gives the empty text, else two decimals with "." between
// thousands and "," before the decimals.
QString OblikujBroj(const QString& podatak);
QString OblikujBroj(double v);
// The thousands separators dropped, the sums computed, every amount but 018 written with two
// decimals ("0,00" emptied); a text that is no number counts as zero and is emptied.
void DajZbrojeve(IznosiPPPI& iznosi);

struct UvjetiPunjenja {
    QString radnaOrganizacijaID, knjigaID, kontoAmortizacijeID; // the depreciation account may be empty
    QDate od, doDatuma;
};
// The fill: the amounts emptied, the positions read, the sums.
void PopuniIzKnjiga(ado::TADOConnection& conn, const UvjetiPunjenja& u, IznosiPPPI& iznosi);

// The books of receipts and expenses (kinds KPI and TEM) by name, and the one the form chooses:
// "Knjiga primitaka i izdataka", else the first.
struct KnjigaKPI {
    QString id, naziv;
};
std::vector<KnjigaKPI> KnjigeKPI(ado::TADOConnection& conn);
int OdabranaKnjiga(const std::vector<KnjigaKPI>& knjige);

// The taxpayer of the entity: name, the address when street, place and post office are all
// known ("Adresa Mjesto, Broj Naziv"), the OIB; an unknown value empty.
struct Obveznik {
    QString ime, adresa, oib;
};
Obveznik ProcitajObveznika(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

// The print (RepBegin and RepEnd are the caller's): the taxpayer, the year of "Do datuma", the
// amounts as they stand, the date.
void UpisiHtml(const Obveznik& obveznik, int godina, const IznosiPPPI& iznosi, const QString& nadnevak);

} // namespace ledger::gfipod::pppi
