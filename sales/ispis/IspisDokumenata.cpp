/*
 * Builds one HTML page from a batch of sales documents and finds a default number range for its
 * filter. The filter becomes a WHERE text in uvjeti and parameter values in postavi, and both the
 * number range and the list of documents go through that pair. FormirajIspisDokumenata looks up
 * the kind, takes the IDs from OdaberiDokumente and joins the print of each document between one
 * shared page head and end. The result is returned as a string, so showing it is left to the
 * caller.
 */
#include "sales/ispis/IspisDokumenata.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"

namespace sales::ispis {

namespace {

// The filter's conditions on FakturiranjeZaglavlja z, with their parameters.
QString uvjeti(const FilterDokumenata& f, bool sBrojem) {
    QString w = " WHERE z.RadnaOrganizacijaID = :RO AND z.Datum >= :Od AND z.Datum < :Do";
    if (sBrojem)
        w += " AND z.Broj BETWEEN :OdBroja AND :DoBroja";
    if (!f.DokumentID.isEmpty())
        w += " AND z.DokumentFakturiranjaID = :Dok";
    if (!f.PoslovnaJedinicaID.isEmpty())
        w += " AND z.PoslovnaJedinicaID = :PJ";
    if (!f.NacinDopremeID.isEmpty())
        w += " AND z.NacinDopremeID = :ND";
    if (!f.PoslovniPartnerID.isEmpty())
        w += " AND z.PoslovniPartnerID = :PP";
    return w;
}

// Has to mirror uvjeti test for test and get the same sBrojem, since a parameter exists only when
// its condition was written into the text. A new condition therefore goes into both functions.
void postavi(ado::TADOQuery& q, const FilterDokumenata& f, bool sBrojem) {
    auto& p = q.Parameters;
    p.ParamByName("RO").SetValue(f.RadnaOrganizacijaID);
    p.ParamByName("Od").SetValue(QDateTime(f.OdDatuma, QTime(0, 0)));
    // With DoDatuma 31 March this binds 1 April 00:00, so a document dated 31 March 17:30 still
    // passes the "less than" comparison.
    p.ParamByName("Do").SetValue(QDateTime(f.DoDatuma.addDays(1), QTime(0, 0)));
    if (sBrojem) {
        p.ParamByName("OdBroja").SetValue(f.OdBroja);
        p.ParamByName("DoBroja").SetValue(f.DoBroja);
    }
    if (!f.DokumentID.isEmpty())
        p.ParamByName("Dok").SetValue(f.DokumentID);
    if (!f.PoslovnaJedinicaID.isEmpty())
        p.ParamByName("PJ").SetValue(f.PoslovnaJedinicaID);
    if (!f.NacinDopremeID.isEmpty())
        p.ParamByName("ND").SetValue(f.NacinDopremeID);
    if (!f.PoslovniPartnerID.isEmpty())
        p.ParamByName("PP").SetValue(f.PoslovniPartnerID);
}

} // namespace

RasponBrojeva PodesiMaxBroj(ado::TADOConnection& conn, const FilterDokumenata& f) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The number range stays out of the conditions because it is what this query has to find.
    q.SQL.SetText(
        "SELECT d.Naziv, max(z.Broj) AS Broj FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON"
        " d.ID = z.DokumentFakturiranjaID" +
        uvjeti(f, false) + " GROUP BY d.Naziv ORDER BY d.Naziv");
    postavi(q, f, false);
    q.Open();
    if (q.IsEmpty())
        return {};
    // Only the first row counts: with kind A numbered up to 40 and kind B up to 90, the range is 1
    // to 40.
    return {1, q.FieldByName("Broj").AsInteger()};
}

QStringList OdaberiDokumente(ado::TADOConnection& conn, const FilterDokumenata& f) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The left joins keep documents without a kind or class, and coalesce turns a null class into
    // an empty text, since a comparison with null would drop the row. The brackets around the OR
    // keep the filter's conditions in force for both of its sides.
    q.SQL.SetText("SELECT z.ID FROM FakturiranjeZaglavlja z LEFT JOIN FakturiranjeDokumenti d ON d.ID ="
                  " z.DokumentFakturiranjaID LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID" +
                  uvjeti(f, true) +
                  " AND (coalesce(k.Naziv, '') <> 'Gotovinski računi' OR"
                  " trim(coalesce(z.FisZastitniKodIzdavatelja, '')) <> '') ORDER BY z.Datum, z.Broj");
    postavi(q, f, true);
    q.Open();
    QStringList l;
    for (; !q.Eof(); q.Next())
        l << q.FieldByName("ID").AsString();
    return l;
}

QString FormirajIspisDokumenata(ado::TADOConnection& conn, const FilterDokumenata& f, bool CijeneSPDV,
                                bool GrupirajStavke, int* brojDokumenata) {
    ado::TADOQuery v;
    v.SetConnection(&conn);
    v.SQL.SetText("SELECT d.Naziv, k.Naziv AS Klasa FROM FakturiranjeDokumenti d LEFT JOIN "
                  "FakturiranjeKlaseDokumenata k"
                  " ON k.ID = d.KlasaID WHERE d.ID = :ID");
    v.Parameters.ParamByName("ID").SetValue(f.DokumentID);
    v.Open();
    if (v.IsEmpty())
        return {};
    const QString vrsta = v.FieldByName("Naziv").AsString(), klasa = v.FieldByName("Klasa").AsString();
    if (klasa == QStringLiteral("Zapisnik o promjeni cijena") ||
        klasa == QStringLiteral("Zapisnik o promjeni PDV-a"))
        return {};
    const QStringList dokumenti = OdaberiDokumente(conn, f);
    if (brojDokumenata)
        *brojDokumenata = static_cast<int>(dokumenti.size());
    // The replacement below matches the style rule by its exact text; if the page head words it
    // differently, nothing changes and no error is raised.
    QString h = PocetakStraniceDokumenta(conn, false);
    // The batch's rows may break after them, unlike a single document's.
    h.replace(QStringLiteral("tr { page-break-inside: avoid; }"),
              QStringLiteral("tr { page-break-inside: avoid; page-break-after: auto; }"));
    for (int k = 0; k < dokumenti.size(); ++k) {
        ParametriIspisa p;
        p.DokumentID = dokumenti[k];
        p.NazivDokumenta = vrsta;
        p.CijeneSPDV = CijeneSPDV;
        p.GrupirajStavke = GrupirajStavke ? 1 : 0;
        p.PocetniIDSlike = k + 1;
        // The currency label is looked up for each document by its own date, so one batch can span
        // a change of the home currency.
        const QVariant datum =
            conn.ExecuteScalar("SELECT to_char(Datum, 'YYYY-MM-DD') FROM FakturiranjeZaglavlja WHERE ID = " +
                               funkcije::GuidLiteral(p.DokumentID));
        p.OznakaValute = funkcije::OznakaDomaceValute(
            conn, QDateTime(QDate::fromString(datum.toString(), Qt::ISODate), QTime(0, 0)));
        h += FormirajDokumentFakturiranja(conn, p);
        // Three documents get two page breaks, so no blank page follows the last one.
        if (k + 1 < dokumenti.size())
            h += QStringLiteral("<div style=\"page-break-after: always\">&nbsp;</div>\r\n");
    }
    return h + KrajStraniceDokumenta();
}

UslugeIspisaDokumenata& uslugeIspisaDokumenata() {
    static UslugeIspisaDokumenata u;
    return u;
}

OdabirZaERacune OdabirIzFiltera(const FilterDokumenata& f) {
    OdabirZaERacune o;
    o.OdDatuma = f.OdDatuma;
    o.DoDatuma = f.DoDatuma;
    o.OdBroja = f.OdBroja;
    o.DoBroja = f.DoBroja;
    o.PoslovnaJedinicaID = f.PoslovnaJedinicaID;
    // A kind made only of blanks becomes empty here and then does not restrict the export.
    o.DokumentID = f.DokumentID.trimmed();
    return o;
}

} // namespace sales::ispis
