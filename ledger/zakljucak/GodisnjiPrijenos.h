#pragma once

// The year-end transfer of a ledger (the general and the non-profit one): the balances and open
// items of the source year written as up to three opening vouchers of the opening-balance
// document, dated in the new year. Voucher 1 holds one item per synthetic account with its
// balance, voucher 2 one item per open item of an analytic account (with its partner, cost centre
// and description, carrying its open amounts as a new open item, its VAT-book rows copied, scaled
// to the open part, into the carry-forward books), voucher 3 one item per cost-centre account and
// cost centre. The accounts of revenues and expenses are never carried (classes 4 and 7 of the
// general ledger, 3 and 4 of the non-profit one). Source-year rows are not changed; the new items
// of voucher 2 are matched in the new year like any other open item.
//
// The whole transfer is one transaction of set-based statements under a lock of the entity,
// document and opening year: all of it or nothing, and two transfers of the same year never
// interleave. Its parts read the books at one moment (one snapshot, taken once the lock is held),
// so that a voucher another workstation posts meanwhile is in all of them or in none.

#include "ledger/Knjige.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace ledger::zakljucak {

struct ParametriPrijenosa {
    QString RadnaOrganizacijaID;
    int IzGodine = 0;
    QDate DatumDokumentaPST; // the opening date, date of the opening vouchers
    QString DokumentID;      // the opening-balance document
    bool KontaAnaliticka = true, KontaSinteticka = true, KontaMjestaTroska = true;
    QString KontoID; // the one account of the analytic part; empty: all accounts
    // The ledger carried. The non-profit ledger carries no class 3 or 4 (revenues and expenses,
    // closed into class 5) and refuses its analytic opening once it exists; it has no
    // cost-centre part.
    const Knjiga* Knjiga_ = &Financijsko();
};

struct RezultatPrijenosa {
    QString Zaglavlje1, Zaglavlje2, Zaglavlje3; // empty when the part did not run (or, 3, found nothing)
    int Stavke1 = 0, Stavke2 = 0, Stavke3 = 0, URA = 0, IRA = 0;
};

// The ledger's first posting document described "PST", else the first by name; empty without
// documents.
QString DokumentPocetnogStanja(ado::TADOConnection& conn, const Knjiga& knjiga = Financijsko());

// The reasons against the run (a source year not before the opening date's year, opening
// vouchers 1 and 3 already there (the non-profit ledger: 1 and 2), carry-forward books missing),
// each a line as the dialog lists
// them; empty when it may run.
QStringList RazloziProtivPrijenosa(ado::TADOConnection& conn, const ParametriPrijenosa& p);

// Whether the books change from kuna to euro between the source year and the opening date.
bool PromjenaValute(ado::TADOConnection& conn, const ParametriPrijenosa& p);

// Runs the transfer in one transaction. Throws std::runtime_error with the reasons when
// RazloziProtivPrijenosa finds any (checked again under the lock) or when another workstation
// changed what it writes on each of its three tries, ado::EDatabaseError on a database error;
// nothing is written then.
// napredak, when given, is told the label of each part as it starts; upitAnalitike, when
// given, the text of the analytic part's read before it runs.
RezultatPrijenosa ObaviPrijenos(ado::TADOConnection& conn, const ParametriPrijenosa& p,
                                const std::function<void(const QString&)>& napredak = {},
                                const std::function<void(const QString&)>& upitAnalitike = {});

// The highest item number of a voucher (0 without items, and at once for an empty key).
int DajNoviRedniBrojStavkeGodisnjegPrijenosa(ado::TADOConnection& conn, const QString& zaglavljeID,
                                             const Knjiga& knjiga = Financijsko());

} // namespace ledger::zakljucak
