#include "ledger/gfipod/PunjenjeV2009.h"

#include "ledger/gfipod/PozicijeV2009.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <cmath>

namespace ledger::gfipod::v2009 {

namespace {

// The twelve monthly counts of distinct employees averaged over the months that have any,
// raised to the next whole number.
int prosjekMjeseci(ado::TADOConnection& conn, const QString& ro, int godina, const QString& uvjet) {
    ado::TADOQuery q(nullptr, QStringLiteral("qZaposleni"));
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT coalesce(sum(n), 0)::float8 AS ukupno, count(*) AS mjeseci FROM (SELECT "
                  "p.MjesecObracuna, count(DISTINCT d.ID::text) AS n FROM PlacaZaglavlja z "
                  "JOIN PlacaObracunParametri p ON p.ID = z.ObracunID "
                  "JOIN KadrovskaDjelatnici d ON d.ID = z.DjelatnikID "
                  "LEFT JOIN PlacaVrsteDohotka vd ON vd.ID = p.VrstaDohotkaID "
                  "WHERE p.RadnaOrganizacijaID = :RO AND p.GodinaObracuna = :G "
                  "AND p.MjesecObracuna BETWEEN 1 AND 12" +
                  uvjet + " GROUP BY p.MjesecObracuna) m WHERE n > 0");
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("G").SetValue(godina);
    q.Open();
    const int mjeseci = q.FieldByName("mjeseci").AsInteger();
    return mjeseci == 0 ? 0 : int(std::ceil(q.FieldByName("ukupno").AsFloat() / mjeseci - 1e-9));
}

double skalar(ado::TADOConnection& conn, const QString& sql, const QString& ro, int godina) {
    ado::TADOQuery q(nullptr, QStringLiteral("qSati"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("G").SetValue(godina);
    q.Open();
    return q.FieldByName("v").AsFloat();
}

// The hours of the entity's runs of the year whose wage kind meets the condition.
QString satiZarada(const QString& uvjet) {
    return "SELECT coalesce(sum(s.BrojSati), 0)::float8 AS v FROM PlacaStavke s "
           "JOIN PlacaZaglavlja z ON z.ID = s.ZaglavljeID JOIN PlacaObracunParametri p ON p.ID = z.ObracunID "
           "JOIN PlacaVrsteZarada vz ON vz.ID = s.VrstaZaradeID "
           "LEFT JOIN PlacaVrsteDohotka vd ON vd.ID = vz.VrstaDohotkaID "
           "WHERE p.RadnaOrganizacijaID = :RO AND p.GodinaObracuna = :G AND " +
           uvjet;
}

const QString kPlaca = QStringLiteral(" AND vd.Naziv = 'Plaća'");

} // namespace

QString VrijednostPozicije(const KnjigeZaObrazac& knjige, int n, int godina) {
    if (JeZbroj(n) || n < 1 || n > 268)
        return {};
    // The net value of a pair 170/171 ... 186/187 comes from the accounts of its gross position.
    const bool neto = n >= 171 && n <= 187 && n % 2 == 1;
    const int kod = neto ? n - 1 : n;
    const IznosIzKnjiga i = knjige.iznos(StupacMapiranja(kod), Oznaka(kod), godina);
    if (n <= 61 || neto)
        return OpciFormat(i.bruto - i.ispravak);
    return OpciFormat(i.bruto);
}

PodaciIzPlaca ProcitajPlace(ado::TADOConnection& conn, const QString& ro, int godina) {
    PodaciIzPlaca p;
    p.zaposleni = prosjekMjeseci(conn, ro, godina, kPlaca);
    p.placeni = prosjekMjeseci(conn, ro, godina, {});
    p.nepunoVrijeme =
        prosjekMjeseci(conn, ro, godina, kPlaca + " AND coalesce(z.RadNaPolaRadnogVremena, 0) = 1");
    p.satiRada = skalar(
        conn, satiZarada("(coalesce(vz.RedovanRad, 0) = 1 OR coalesce(vz.PrekovremeniRad, 0) = 1)") + kPlaca,
        ro, godina);
    p.satiMogucih = skalar(conn,
                           QStringLiteral("SELECT coalesce(sum(m), 0)::float8 AS v FROM (SELECT "
                                          "max(MjesecnaSatnica) AS m FROM PlacaObracunParametri WHERE "
                                          "RadnaOrganizacijaID = :RO AND GodinaObracuna = :G GROUP BY "
                                          "MjesecObracuna) x"),
                           ro, godina);
    const double sati =
        skalar(conn, satiZarada("(coalesce(vz.RedovanRad, 0) = 1 OR coalesce(vz.GodisnjiOdmor, 0) = 1)"), ro,
               godina);
    p.zaposleniPoSatima = p.satiMogucih > 0 ? int(std::ceil(sati / p.satiMogucih - 1e-9)) : 0;
    return p;
}

void PopuniIzKnjiga(ado::TADOConnection& conn, const QString& ro, int godina, IznosiGfiPod& iznosi) {
    iznosi.obrisi();
    const KnjigeZaObrazac knjige(conn, ro, godina);
    for (int n = 1; n <= 268; ++n) {
        iznosi.a[size_t(n)] = v2009::VrijednostPozicije(knjige, n, godina - 1);
        iznosi.b[size_t(n)] = v2009::VrijednostPozicije(knjige, n, godina);
    }
    for (const char s : {'a', 'b'}) {
        const PodaciIzPlaca p = ProcitajPlace(conn, ro, s == 'a' ? godina - 1 : godina);
        iznosi.stupac(269, s) = OpciFormat(p.zaposleni);
        iznosi.stupac(270, s) = OpciFormat(p.placeni);
        iznosi.stupac(271, s) = OpciFormat(p.nepunoVrijeme);
        iznosi.stupac(272, s) = OpciFormat(p.satiRada);
        iznosi.stupac(273, s) = OpciFormat(p.satiMogucih);
        iznosi.stupac(275, s) = QStringLiteral("1");
        iznosi.stupac(276, s) = QStringLiteral("1");
    }
    v2009::DajZbrojeve(iznosi);
}

} // namespace ledger::gfipod::v2009
