#include "ledger/knjizenje/OsvjezavanjeTemeljnica.h"

#include "framework/Poruke.h"
#include "framework/Upit.h"

#include <QApplication>
#include <QScopeGuard>

namespace ledger::knjizenje {

using framework::Izvrsi;

void OsvjeziZaglavljaIStavke(ado::TADOConnection& conn) {
    framework::UTransakciji(conn, [&] {
        // Only the amounts that change are written: an item of a closed voucher whose amounts
        // already have two decimals stays untouched. numeric's ROUND goes half away from zero.
        Izvrsi(conn, QStringLiteral(
                         "UPDATE FinancijskoStavke SET Dugovni = ROUND(Dugovni, 2), DugovniOtvoren = "
                         "ROUND(DugovniOtvoren, 2), Potrazni = ROUND(Potrazni, 2), PotrazniOtvoren = "
                         "ROUND(PotrazniOtvoren, 2) WHERE Dugovni <> ROUND(Dugovni, 2) OR DugovniOtvoren <> "
                         "ROUND(DugovniOtvoren, 2) OR Potrazni <> ROUND(Potrazni, 2) OR PotrazniOtvoren <> "
                         "ROUND(PotrazniOtvoren, 2)"));
        Izvrsi(conn,
               QStringLiteral(
                   "UPDATE FinancijskoZaglavlja z SET PoslovniPartnerID = p.PoslovniPartnerID, "
                   "MjestoTroskaID = p.MjestoTroskaID, Opis = p.Opis, Dugovni = COALESCE(s.Dugovni, 0), "
                   "Potrazni = COALESCE(s.Potrazni, 0) FROM FinancijskoZaglavlja h "
                   "LEFT JOIN LATERAL (SELECT SUM(Dugovni) AS Dugovni, SUM(Potrazni) AS Potrazni FROM "
                   "FinancijskoStavke WHERE ZaglavljeID = h.ID) s ON true "
                   "LEFT JOIN LATERAL (SELECT PoslovniPartnerID, MjestoTroskaID, Opis FROM "
                   "FinancijskoStavke WHERE ZaglavljeID = h.ID ORDER BY RedniBroj LIMIT 1) p ON true "
                   "WHERE z.ID = h.ID AND (z.PoslovniPartnerID IS DISTINCT FROM p.PoslovniPartnerID OR "
                   "z.MjestoTroskaID IS DISTINCT FROM p.MjestoTroskaID OR z.Opis IS DISTINCT FROM p.Opis "
                   "OR z.Dugovni <> COALESCE(s.Dugovni, 0) OR z.Potrazni <> COALESCE(s.Potrazni, 0))"));
        Izvrsi(conn,
               QStringLiteral(
                   "UPDATE FinancijskoStavke s SET DugovniOtvoren = 0, PotrazniOtvoren = 0 FROM KontniPlan "
                   "k JOIN VrsteKonta v ON v.ID = k.VrstaKontaID WHERE s.KontoID = k.ID AND v.Naziv NOT IN "
                   "('Analitički', 'Analitički s mjestom troška') AND (s.DugovniOtvoren <> 0 OR "
                   "s.PotrazniOtvoren <> 0)"));
    });
}

void OsvjeziZaglavljaIStavkeTemeljnica(ado::TADOConnection& conn) {
    if (!framework::AskedYes(QStringLiteral("Želite osvježiti zaglavlja i stavke?")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        const auto kursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        OsvjeziZaglavljaIStavke(conn);
    }
    framework::ShowMessage(QStringLiteral("Zaglavlja i stavke temeljnice su osvježeni!"));
}

} // namespace ledger::knjizenje
