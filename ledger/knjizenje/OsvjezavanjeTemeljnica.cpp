#include "ledger/knjizenje/OsvjezavanjeTemeljnica.h"

#include "framework/Poruke.h"
#include "framework/Upit.h"

#include <QApplication>
#include <QScopeGuard>

namespace ledger::knjizenje {

using framework::Izvrsi;

void OsvjeziZaglavljaIStavke(ado::TADOConnection& conn) {
    framework::UTransakciji(conn, [&] {
        // Only the amounts that change are written (numeric's ROUND goes half away from zero).
        // The items the database holds as posted keep their amounts: those closed by a link and
        // those of an automatically posted or closed voucher; rounding them would be refused and
        // take the whole refresh with it. So do the items of a voucher dated outside the session
        // user's posting period, which the database keeps as they were booked.
        Izvrsi(
            conn,
            QStringLiteral(
                "UPDATE FinancijskoStavke s SET Dugovni = ROUND(s.Dugovni, 2), DugovniOtvoren = "
                "ROUND(s.DugovniOtvoren, 2), Potrazni = ROUND(s.Potrazni, 2), PotrazniOtvoren = "
                "ROUND(s.PotrazniOtvoren, 2) WHERE (s.Dugovni <> ROUND(s.Dugovni, 2) OR s.DugovniOtvoren "
                "<> ROUND(s.DugovniOtvoren, 2) OR s.Potrazni <> ROUND(s.Potrazni, 2) OR s.PotrazniOtvoren "
                "<> ROUND(s.PotrazniOtvoren, 2)) AND NOT EXISTS (SELECT 1 FROM FinancijskoVeze v WHERE "
                "v.Stavka1ID = s.ID OR v.Stavka2ID = s.ID) AND NOT EXISTS (SELECT 1 FROM "
                "FinancijskoZaglavlja z JOIN FinancijskoStatusi st ON st.ID = z.StatusID WHERE z.ID = "
                "s.ZaglavljeID AND upper(st.Oznaka::text) IN ('A', 'Z')) AND NOT EXISTS (SELECT 1 FROM "
                "FinancijskoZaglavlja z CROSS JOIN LATERAL (SELECT p.KnjizenjeOdDatuma::date AS od, "
                "p.KnjizenjeDoDatuma::date AS dd FROM FinancijskoPostavke p WHERE p.UserID = :uid ORDER BY "
                "p.ID LIMIT 1) r WHERE z.ID = s.ZaglavljeID AND (z.Datum::date < r.od OR z.Datum::date > "
                "r.dd))"),
            {{"uid", framework::UidKorisnika(conn)}});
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
