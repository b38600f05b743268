#pragma once

// The craftsmen's voucher beyond the ledger's own rules (ledger::neprofitno::PravilaTemeljnice
// over ledger::Obrtnici()): the voucher list's statement, the types the posting screen steers by,
// the checks of an item's save the craftsmen's books add, and the question of another voucher
// with the same description.

#include "framework/Odbijanje.h"
#include "platform/rtl/Currency.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace crafts {

class TemeljnicaObrtnika {
public:
    explicit TemeljnicaObrtnika(ado::TADOConnection& conn) : conn_(conn) {}

    // The ledger's voucher list with the first item's partner and cost centre together ("PPMT").
    static QString SqlZaglavlja(const QString& sqlKnjige);
    // "Dugovni" or "Potražni": the type of the document kind (empty without one).
    QString TipDokumenta(const QString& dokumentID) const;
    // The type ("Dugovni", "Potražni") and the kind of an account, empty when it has none.
    struct VrstaKonta {
        QString Tip, Vrsta;
    };
    VrstaKonta Konto(const QString& kontoID) const;

    // An item as it is saved. A changed item's previous account, and the descriptions of the two
    // accounts as the chart gives them (read only when the account changed).
    struct Stavka {
        QString ID, KontoID, PoslovniPartnerID, MjestoTroskaID;
        rtl::Currency Dugovni, Potrazni;
        bool Izmjena = false;
        QString StariKontoID, OpisStarogKonta, OpisNovogKonta;
    };
    // Whether the item's account changes (compared without regard to case; a first account is no
    // change).
    static bool MijenjaKonto(const Stavka& s);
    // Before the ledger's checks: a changed item's new account may not leave the description of
    // its VAT-book row or of its KPI entry; a row with a partner, a profit centre or an amount but
    // no account is refused (field "KontoID"). Empty when the ledger's checks may follow.
    framework::Odbijanje ProvjeriStavku(const Stavka& s) const;

    // The other vouchers of the kind in the year with an item of the same description and
    // partner (their list for the question; empty when none).
    QString IstiOpis(const QString& radnaOrganizacijaID, const QString& dokumentID, const QString& partnerID,
                     const QString& opis, const QString& zaglavljeID, int godina) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace crafts
