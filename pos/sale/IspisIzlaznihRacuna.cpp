#include "pos/sale/IspisIzlaznihRacuna.h"

#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/ispis/IspisPOSRacuna.h"

namespace pos {

namespace {
QVariant kljucIzlaznih(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

void postaviKljuceve(ado::TADOQuery& q, const UvjetiIspisaIzlaznih& u) {
    q.Parameters.ParamByName("ro").SetValue(kljucIzlaznih(u.radnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(kljucIzlaznih(u.poslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucIzlaznih(u.blagajnaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(kljucIzlaznih(u.dokumentID), ado::ftGuid);
}

const char kUvjetKljuceva[] = "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND "
                              "z.PosBlagajnaBlagajnaID = :blag AND z.DokumentFakturiranjaID = :dok";
} // namespace

int ZadnjiBrojRacuna(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, int godina) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT ISNULL(MAX(z.Broj), 0) AS Broj FROM POSBlagajnaZaglavlja z WHERE ") +
                  QString::fromLatin1(kUvjetKljuceva) +
                  QStringLiteral(" AND EXTRACT(YEAR FROM z.Datum) = :g"));
    postaviKljuceve(q, u);
    q.Parameters.ParamByName("g").SetValue(godina);
    q.Open();
    return q.FieldByName("Broj").AsInteger();
}

std::vector<RacunZaIspis> OdaberiRacuneZaIspis(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    QString sql =
        QStringLiteral("SELECT z.ID, z.Datum, z.Broj, z.FisZastitniKodIzdavatelja, z.BrojPratecegDokumenta "
                       "FROM POSBlagajnaZaglavlja z WHERE ") +
        QString::fromLatin1(kUvjetKljuceva) +
        QStringLiteral(" AND ISNULL(TRIM(z.FisZastitniKodIzdavatelja), '') <> 'NEDODIJELJEN'");
    sql += u.zaBroj ? QStringLiteral(" AND z.Broj BETWEEN :od AND :do AND EXTRACT(YEAR FROM z.Datum) = :g")
                    : QStringLiteral(" AND z.Datum BETWEEN :od AND :do");
    q.SQL.SetText(sql + QStringLiteral(" ORDER BY z.Datum, z.Broj"));
    postaviKljuceve(q, u);
    if (u.zaBroj) {
        q.Parameters.ParamByName("od").SetValue(u.odBroja);
        q.Parameters.ParamByName("do").SetValue(u.doBroja);
        q.Parameters.ParamByName("g").SetValue(u.doDatuma.year());
    } else {
        q.Parameters.ParamByName("od").SetValue(u.odDatuma);
        q.Parameters.ParamByName("do").SetValue(u.doDatuma);
    }
    q.Open();
    std::vector<RacunZaIspis> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("ID").AsString(), q.FieldByName("Datum").AsDateTime().date(),
                     q.FieldByName("Broj").AsInteger(),
                     !q.FieldByName("FisZastitniKodIzdavatelja").AsString().trimmed().isEmpty(),
                     !q.FieldByName("BrojPratecegDokumenta").IsNull()});
    return r;
}

void IspisiOdabraneRacune(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u,
                          const std::vector<RacunZaIspis>& racuni, bool kaoHTML,
                          const QString& nazivDokumenta, bool kolicinaBezIznosa) {
    const bool jedanBroj = u.zaBroj && u.odBroja == u.doBroja;
    for (std::size_t i = 0; i < racuni.size(); ++i) {
        const RacunZaIspis& r = racuni[i];
        ParametriIspisaPOSRacuna p;
        p.posZaglavljeID = r.id;
        p.NazivDokumenta = nazivDokumenta;
        p.Format = kaoHTML ? QStringLiteral("HTML") : QStringLiteral("TXT");
        p.Valuta = funkcije::OznakaDomaceValute(conn, QDateTime(r.datum, QTime()));
        p.IspisSlika = u.zaBroj;
        p.RezanjePapira = !kaoHTML && jedanBroj;
        const bool saCijenama = r.zastitniKod && (kaoHTML || !r.prateciDokument);
        p.BezIznosa = kolicinaBezIznosa && !saCijenama;
        if (kaoHTML) {
            if (i > 0)
                framework::RepWrite(QStringLiteral("<div style=\"page-break-after: always\"></div>"));
            framework::reportEnvironment().ispisNaPosKaoHTML = true;
        } else {
            framework::RepWrite(QStringLiteral(" "));
            framework::RepWrite(QStringLiteral(" "));
        }
        IspisiPOSRacun(conn, p);
        if (!kaoHTML)
            framework::RepStep();
    }
}

} // namespace pos
