/*
 * Loads one item's stock for a year twice, split by business unit and as a total, and shows both
 * in a modal dialog. The total reuses SqlStanja, while the split repeats the same year rule in its
 * own grouped query, so a change to that rule must be made in both places. The queries, data
 * sources and dialog are locals that live just as long as the modal call.
 */
#include "sales/cjenik/PregledStanjaRobe.h"

#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "sales/cjenik/PodaciZapisnika.h"
#include "sales/ispis/TfrmFakturiranjePregledStanja.h"

namespace sales::cjenik {

void PrikaziPregledStanja(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                          const QString& robaID, int godina) {
    if (robaID.isEmpty())
        return;
    // NULLIF turns an empty entity ID into null, so the cast to uuid does not fail and no
    // organisation matches.
    const int prethodna =
        framework::Skalar(conn,
                          "SELECT ISNULL(RobnoStanjeIZaPrethodnuGodinu, 0) FROM RadneOrganizacije WHERE ID = "
                          "CAST(NULLIF(:ro, '') AS uuid)",
                          {{"ro", radnaOrganizacijaID}})
            .toInt();
    ado::TADOQuery poJedinicama, ukupno;
    poJedinicama.SetConnection(&conn);
    // The left join keeps stock whose unit has no matching row, under a null name. Grouping is by
    // name, so units that share a name appear as one line.
    poJedinicama.SQL.SetText(
        "SELECT pj.Naziv AS PoslovnaJedinica, ROUND(SUM(st.Stanje), 4) AS Stanje FROM FakturiranjeStanje st "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = st.PoslovnaJedinicaID WHERE "
        "st.RadnaOrganizacijaID = :ro AND st.RobaID = :r AND (st.Godina = :god OR (st.Godina = :god - 1 AND "
        ":prethodna = 1)) GROUP BY pj.Naziv ORDER BY pj.Naziv");
    ukupno.SetConnection(&conn);
    ukupno.SQL.SetText("SELECT " + SqlStanja(false) + " AS Stanje FROM FakturiranjeRoba r WHERE r.ID = :r");
    // The entity variant of SqlStanja has no :pj, so both queries take the same four parameters
    // and can share this loop.
    for (ado::TADOQuery* q : {&poJedinicama, &ukupno}) {
        q->Parameters.ParamByName("ro").SetValue(radnaOrganizacijaID);
        q->Parameters.ParamByName("r").SetValue(robaID);
        q->Parameters.ParamByName("god").SetValue(godina);
        q->Parameters.ParamByName("prethodna").SetValue(prethodna);
        q->Open();
    }
    // Declared after the queries and before the dialog, so destruction runs dialog, sources,
    // queries and nothing outlives what it points to.
    ado::TDataSource dsPoJedinicama(&poJedinicama), dsUkupno(&ukupno);
    sales::ispis::TfrmFakturiranjePregledStanja d(owner);
    d.PostaviPodatke(&dsPoJedinicama, &dsUkupno);
    framework::ShowModal(d);
}

} // namespace sales::cjenik
