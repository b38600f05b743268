#pragma once

#include "ledger/Knjige.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace ledger::knjizenje {

// The card's statements read the given ledger's tables.
// The card's choice lists: the ledger's chart ("konto naziv", by code) and every partner by name,
// each row its ID and the text shown.
QString SqlKontaKartice(const Knjiga& knjiga = Financijsko());
QString SqlPartneriKartice();
// The partner card's item list: the partner's items on the account in the entity's vouchers
// dated from..to (both included), by voucher date and number.
void PostaviKarticuPartnera(ado::TADOQuery& q, const QString& radnaOrganizacijaID, const QString& kontoID,
                            const QString& partnerID, const QDate& od, const QDate& do_,
                            const Knjiga& knjiga = Financijsko());
// The other side of every link of an item, each row with its link as VezaID. The partner
// card's overview (samoSTipomDokumenta) leaves out the items of a document kind without a
// document type; the journal's review shows every link.
void PostaviPregledZatvorenosti(ado::TADOQuery& q, const QString& stavkaID, bool samoSTipomDokumenta,
                                const Knjiga& knjiga = Financijsko());

// One item with the columns of the card's list (and its voucher's kind): the chosen item of
// the card's overview and the reviewed item of the journal's review.
void PostaviOdabranuStavku(ado::TADOQuery& q, const QString& stavkaID, const Knjiga& knjiga = Financijsko());

// The correction of open amounts: the analytic items with a partner of the entity's
// vouchers in the period whose open amounts differ from their amounts and that belong to no
// link (shown), and the setting back of their open amounts in one transaction that first locks
// them, so that an item another workstation is matching meanwhile, which then has a link, is
// left as it is (the number of items set back).
void PostaviIspravakOtvorenih(ado::TADOQuery& q, const QString& radnaOrganizacijaID, const QDate& od,
                              const QDate& do_, const Knjiga& knjiga = Financijsko());
int IspraviOtvoreneIznose(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QDate& od,
                          const QDate& do_, const Knjiga& knjiga = Financijsko());

} // namespace ledger::knjizenje
