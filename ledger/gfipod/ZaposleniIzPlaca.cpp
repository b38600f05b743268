#include "ledger/gfipod/ZaposleniIzPlaca.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/PlaceDatumi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDate>
#include <cmath>

namespace ledger::gfipod {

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

// The full-time fund of hours of the months that have runs: each month's largest monthly hours of
// its runs, with the month's public holidays that fall on a weekday put back. A run's monthly hours
// count the month's working days at its hours a day, and a working day is a weekday that is no
// public holiday, while the paid holidays are hours of the staff (the shipped wage kind "Naknada za
// državni blagdan" is regular work): the fund of the statement is every weekday's hours.
double fondSati(ado::TADOConnection& conn, const QString& ro, int godina) {
    ado::TADOQuery q(nullptr, QStringLiteral("qFondSati"));
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT MjesecObracuna AS mjesec, max(MjesecnaSatnica)::float8 AS sati FROM "
                  "PlacaObracunParametri WHERE RadnaOrganizacijaID = :RO AND GodinaObracuna = :G AND "
                  "MjesecObracuna BETWEEN 1 AND 12 GROUP BY MjesecObracuna");
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("G").SetValue(godina);
    q.Open();
    double fond = 0;
    for (; !q.Eof(); q.Next()) {
        const int mjesec = q.FieldByName("mjesec").AsInteger();
        const double sati = q.FieldByName("sati").AsFloat();
        const int radnih = funkcije::RadniDaniMjeseca(godina, mjesec);
        int tjednih = 0;
        for (QDate d(godina, mjesec, 1); d.month() == mjesec; d = d.addDays(1))
            tjednih += d.dayOfWeek() <= 5 ? 1 : 0;
        fond += radnih > 0 ? sati * tjednih / radnih : sati;
    }
    return fond;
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

// A header with an item of a volunteer wage kind.
const QString kVolonter =
    QStringLiteral(" AND EXISTS (SELECT 1 FROM PlacaStavke s JOIN PlacaVrsteZarada vz ON vz.ID = "
                   "s.VrstaZaradeID WHERE s.ZaglavljeID = z.ID AND coalesce(vz.Volonter, 0) = 1)");

} // namespace

PodaciIzPlaca ProcitajPlace(ado::TADOConnection& conn, const QString& ro, int godina) {
    PodaciIzPlaca p;
    p.zaposleni = prosjekMjeseci(conn, ro, godina, kPlaca);
    p.placeni = prosjekMjeseci(conn, ro, godina, {});
    p.nepunoVrijeme =
        prosjekMjeseci(conn, ro, godina, kPlaca + " AND coalesce(z.RadNaPolaRadnogVremena, 0) = 1");
    p.neplaceni = prosjekMjeseci(conn, ro, godina, kPlaca + kVolonter);
    p.satiRada = skalar(
        conn, satiZarada("(coalesce(vz.RedovanRad, 0) = 1 OR coalesce(vz.PrekovremeniRad, 0) = 1)") + kPlaca,
        ro, godina);
    p.satiMogucih = fondSati(conn, ro, godina);
    const double sati =
        skalar(conn, satiZarada("(coalesce(vz.RedovanRad, 0) = 1 OR coalesce(vz.GodisnjiOdmor, 0) = 1)"), ro,
               godina);
    p.zaposleniPoSatima = p.satiMogucih > 0 ? int(std::ceil(sati / p.satiMogucih - 1e-9)) : 0;
    return p;
}

bool PlaceDostupne() {
    return framework::ProvjeriPravoModula(QStringLiteral("Plaće"), QStringLiteral("Pregled"), false);
}

void PopuniBrojeveZaposlenih(
    ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina,
    const std::function<void(const char* polje, const QString& vrijednost)>& postavi) {
    if (!PlaceDostupne()) {
        for (const char* k : {"edtBrojZaposlenihKrajemRazdobljaPrethodneGodine",
                              "edtBrojZaposlenihKrajemRazdobljaTekuceGodine",
                              "edtBrojZaposlenihTemeljemSatiRadaPrethodneGodine",
                              "edtBrojZaposlenihTemeljemSatiRadaTekuceGodine"})
            postavi(k, QString());
        framework::ShowMessage(PorukaPlaceNedostupne());
        return;
    }
    const PodaciIzPlaca prethodna = ProcitajPlace(conn, radnaOrganizacijaID, godina - 1);
    const PodaciIzPlaca tekuca = ProcitajPlace(conn, radnaOrganizacijaID, godina);
    postavi("edtBrojZaposlenihKrajemRazdobljaPrethodneGodine", QString::number(prethodna.zaposleni));
    postavi("edtBrojZaposlenihKrajemRazdobljaTekuceGodine", QString::number(tekuca.zaposleni));
    postavi("edtBrojZaposlenihTemeljemSatiRadaPrethodneGodine", QString::number(prethodna.zaposleniPoSatima));
    postavi("edtBrojZaposlenihTemeljemSatiRadaTekuceGodine", QString::number(tekuca.zaposleniPoSatima));
}

QString PorukaPlaceNedostupne() {
    return QStringLiteral("Podaci o zaposlenima čitaju se iz obračuna plaća, a nemate pravo pregleda modula "
                          "\"Plaće\".\r\nBroj zaposlenih nije popunjen: upišite ga ručno ili obrazac "
                          "popunite kao korisnik s tim pravom.");
}

} // namespace ledger::gfipod
