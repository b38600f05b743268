#pragma once

// The HTML prints of the main cash desk, written into the report that the caller opened with
// RepBegin and shows with RepEnd: one cash voucher, the cash report of a cash desk over a
// period, the notes of the receipts of a period, and the ledger voucher a posting wrote. Each
// answers false when the user stopped it on the progress window.

#include "ledger/blagajna/KnjizenjeBlagajne.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger::blagajna {

// "Glavna blagajna - Ispis": the voucher with its items, the total and the signatures.
bool IspisiBlagajnu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                    const QString& ZaglavljeID);

struct ParametriIzvjestajaBlagajne {
    QString RadnaOrganizacijaID;
    QString BlagajnaID, BlagajnaNaziv;
    QString MjestoTroskaID;   // empty: every cost centre
    QString VrstaDokumentaID; // the notes report: empty for every kind
    QDate od, do_;
    QString Valuta; // the home currency on the end date
};

// The number of rows the cash report lists (for the progress bar).
int BrojRedovaBlagajnickogIzvjestaja(ado::TADOConnection& conn, const ParametriIzvjestajaBlagajne& p);
// "Glavna blagajna - Blagajnički izvještaj": every item of the period with its receipt or payment,
// the turnover, the state carried from 1 January of the start's year and the balance.
bool IspisiBlagajnickiIzvjestaj(ado::TADOConnection& conn, const ParametriIzvjestajaBlagajne& p);
// "Glavna blagajna - Ispis napomena": the notes of the period's receipts by cost centre and kind.
bool IspisiNapomene(ado::TADOConnection& conn, const ParametriIzvjestajaBlagajne& p);
// The ledger voucher written by the posting of the cash desk.
bool IspisiTemeljnicuBlagajne(ado::TADOConnection& conn, Knjigovodstvo k, const QString& RadnaOrganizacijaID,
                              const QString& ZaglavljeID);

} // namespace ledger::blagajna
