#pragma once

#include "ledger/Knjige.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace ledger::knjizenje {

// The open debit and credit of the item being closed (X) and of a counter item (Y).
struct OtvoreniIznosi {
    rtl::Currency Dugovni, Potrazni;
};

// The proposed amounts of a matching: A for the debit field, B for the credit field.
struct IznosiZatvaranja {
    rtl::Currency A, B;
};
IznosiZatvaranja PredloziIznoseZatvaranja(OtvoreniIznosi x, OtvoreniIznosi y);

// The check of typed amounts against the open amounts: the message of the last rule that
// fails, empty when they pass. An item being entered (X both 0) is not checked.
QString ProvjeriIznoseZatvaranja(OtvoreniIznosi x, OtvoreniIznosi y, IznosiZatvaranja iznosi);

// The check of the amounts of an item being entered that is to close the counter item Y at once
// (its debit typed in A closes Y's credit side, its credit in B Y's debit side): each within 0 and
// Y's open amount on the side it closes, not both 0. The message, empty when they pass.
QString ProvjeriIznoseNoveStavke(OtvoreniIznosi y, IznosiZatvaranja iznosi);

// How the counter list filters by amount ("Jednak", "Približan", "Svi").
enum class NacinZatvaranja { Jednak, Priblizan, Svi };

// The counter list of an item: the open items of the entity in the display period and the
// voucher's year on the item's account, of its partner and cost centre (any cost centre
// with neGledajMjestoTroska) and link mark (when it has one), or of its link mark alone
// when it has neither partner nor cost centre; with drugiTip only of document kinds of
// another type than tipDokumentaID. With D/P (the item's open amounts as saved) not both 0
// the amount condition of the mode applies. Ordered by the voucher's date and number.
struct UvjetZatvaranja {
    QString RadnaOrganizacijaID, KontoID, PoslovniPartnerID, MjestoTroskaID, VeznaOznaka, TipDokumentaID;
    int Godina = 0;
    QDate OdDatuma, DoDatuma;
    bool NeGledajMjestoTroska = false;
    bool DrugiTip = false;
    OtvoreniIznosi Stavka;
    NacinZatvaranja Nacin = NacinZatvaranja::Jednak;
    rtl::Currency Tolerancija;
};
// The amount condition of a mode over the counter item "s": the item's open debit and credit
// bound as :xd and :xp, the tolerance of "Približan" as :tol.
QString UvjetNacinaZatvaranja(NacinZatvaranja nacin);
// Puts the statement on the query and binds its values (the query is not opened).
void PostaviProtustavke(ado::TADOQuery& q, const UvjetZatvaranja& u);

// The matching functions of the database, the only writers of links.
void ZatvoriStavke(ado::TADOConnection& conn, const QString& stavka1ID, const QString& stavka2ID,
                   rtl::Currency iznosDug, rtl::Currency iznosPot);
// Reopening hands a link reported to the tax administration over for the report of its
// withdrawal first, in the same transaction; ro is the current entity.
void OtvoriJednuVezu(ado::TADOConnection& conn, const QString& ro, const QString& vezaID,
                     const Knjiga& knjiga = Financijsko());
void OtvoriSveVeze(ado::TADOConnection& conn, const QString& ro, const QString& stavkaID,
                   const Knjiga& knjiga = Financijsko());
// A list of counter items or links reread after a match or a reopening: it returns to the
// row after the current one by the key field, or to its last row when the current one was
// the last (or the next one is gone).
void ProcitajNaSljedecemRetku(ado::TADOQuery& q, const QString& kljuc, const std::function<void()>& procitaj);

// Whether a paid R2 invoice's voucher stands on the item (then it may not be reopened).
bool ProvjeraTemeljnicePlacenogR2Racuna(ado::TADOConnection& conn, const QString& stavkaID);

} // namespace ledger::knjizenje
