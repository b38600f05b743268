/*
 * Reads the payslips of the chosen payroll runs into records and renders them as lists of HTML
 * lines: the payslip itself, form IP1 and form NP1. ProcitajListice runs the main query first, one
 * record per payroll header, works out the tax by brackets, and then attaches items,
 * contributions, deductions and loans from further queries through two lookup tables of list
 * positions. Items and loans are matched by header, contributions and deductions by employee. The
 * printing functions run no queries: they read the finished records and the print options and
 * append to one shared string list, so their call order is the page order. UpitiNeisplate only
 * builds SQL texts for unpaid obligations, while the printing takes such obligations from the
 * options.
 */
#include "payroll/izvjestaji/PlatniListici.h"

#include "payroll/izvjestaji/HtmlPlace.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/PlaceDatumi.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <cmath>

namespace payroll::izvjestaji {

namespace {

using framework::izvjestaj::HtmlTekst;

// Three decimals, for values where a third digit matters: coefficients, points, the value of a
// point or a day. A coefficient of 1.125 keeps its last digit here. Money amounts go through Iznos
// instead.
QString Iznos3(double v) {
    return shell::FormatirajIznos2(static_cast<long double>(v), 3);
}
// Two-decimal rounding through the shell's long double helper. The bracket calculation rounds each
// band with it separately, so a tax total is a sum of already rounded amounts and can differ by a
// cent from rounding the whole tax once.
double Cent(double v) {
    return static_cast<double>(shell::ZaokruziNa(2, static_cast<long double>(v)));
}

// The header's values as every payroll report prints them: tax, surtax and the payout with the
// annual corrections, rounded to the cent.
const char* const kStupciZaglavlja =
    "round(coalesce(Z.MinuliBruto, 0), 2) AS MinuliBruto, round(coalesce(Z.MinuliNeto, 0), 2) AS MinuliNeto, "
    "coalesce(Z.StvarniSatiRada, 0) AS StvarniSatiRada, coalesce(Z.SatiUkupno, 0) AS SatiUkupno, "
    "coalesce(Z.BrutoUkupno, 0) AS BrutoUkupno, coalesce(Z.NetoUkupno, 0) AS NetoUkupno, "
    "coalesce(Z.PoreznaOsnovicaIznos, 0) AS PoreznaOsnovicaIznos, "
    "round(coalesce(Z.IskoristenoOslobodjenjeIznos, 0), 2) AS IskoristenoOslobodjenjeIznos, "
    "round(coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
    "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)), 2) AS IznosIsplataNaRuke, "
    "round(coalesce(Z.IznosNemaIznosaZaIsplatu, 0), 2) AS IznosNemaIznosaZaIsplatu, "
    "round(coalesce(Z.PorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPorezIznos, 0), 2) AS PorezIznos, "
    "round(coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0), 2) AS PrirezIznos, "
    "round(coalesce(Z.GodisnjaKorekcijaPorezIznos, 0), 2) AS GodisnjaKorekcijaPorezIznos, "
    "round(coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0), 2) AS GodisnjaKorekcijaPrirezIznos, "
    "round(coalesce(Z.IznosUmanjenjaPorezaZaHRVI, 0), 2) AS IznosUmanjenjaPorezaZaHRVI, "
    "round(coalesce(Z.IznosUmanjenjaPorezaZaPPDS, 0), 2) AS IznosUmanjenjaPorezaZaPPDS, "
    "round(coalesce(Z.IznosUmanjenjaPorezaZaMlade, 0), 2) AS IznosUmanjenjaPorezaZaMlade, "
    "round(coalesce(Z.IznosNaknada, 0), 2) AS IznosNaknada, round(coalesce(Z.IznosObustava, 0), 2) AS "
    "IznosObustava, "
    "coalesce(Z.PZ_FaktorOsobni, 0) AS FaktorOsobni, coalesce(Z.KoeficijentOslobodjenja, 0) AS "
    "KoeficijentOslobodjenja, "
    "round(coalesce(Z.IskoristenePremijeIznos, 0), 2) AS IskoristenePremijeIznos, "
    "coalesce(Z.PrirezPostotak, 0) AS PrirezPostotak, coalesce(Z.PZ_PrvaPoreznaStopa, 0) AS "
    "PrvaPoreznaStopa, "
    "coalesce(Z.PZ_PrvaPoreznaGranica, 0) AS PrvaPoreznaGranica, "
    "coalesce(Z.PZ_DrugaPoreznaStopa, 0) AS DrugaPoreznaStopa, "
    "coalesce(Z.PZ_DrugaPoreznaGranica, 0) AS DrugaPoreznaGranica, "
    "coalesce(Z.PriznatiIzdatakPostotak, 0) AS PriznatiIzdatakPostotak, "
    "round(coalesce(Z.PriznatiIzdatakIznos, 0), 2) AS PriznatiIzdatakIznos, "
    "coalesce(Z.DodatniIzdatakPostotak, 0) AS DodatniIzdatakPostotak, "
    "round(coalesce(Z.DodatniIzdatakIznos, 0), 2) AS DodatniIzdatakIznos, "
    "coalesce(Z.KrizniPorezIznos, 0) AS KrizniPorezIznos, coalesce(Z.KrizniPorezStopa, 0) AS "
    "KrizniPorezStopa, "
    "coalesce(Z.KrizniPorezOsnovica, 0) AS KrizniPorezOsnovica, "
    "coalesce(Z.PostotakUmanjenjaDoprinosaNaPlacu, 0) AS PostotakUmanjenjaDoprinosaNaPlacu, "
    "coalesce(Z.IznosNetoIsplateNaZasticeniRacun, 0) AS IznosNetoIsplateNaZasticeniRacun, "
    "coalesce(Z.PostotakNetoIsplateNaZasticeniRacun, 0) AS PostotakNetoIsplataNaZasticeniRacun, "
    "coalesce(Z.PoreziID::text, '00000000-0000-0000-0000-000000000000') AS PlacaZaglavlja_PoreziID";

// Builds the main query: one row per payroll header, so an employee with headers in two chosen
// runs gives two rows. The account, job, relief and earlier-payout joins are laterals with LIMIT 1
// or an aggregate, which keeps them from multiplying rows. Earlier payouts are those of the same
// employee, entity and income kind, in the same payment month, with a strictly earlier payment
// date: of runs paid on the 5th and the 20th, only the row of the 20th sees the other.
// PopisObracuna must supply its own parentheses, since its text follows IN directly.
QString SqlListica(const UvjetiListica& u) {
    const QString popis = PopisObracuna(u.obracuni);
    QString sql =
        "SELECT Z.ID::text AS ZaglavljeID, D.ID::text AS ID, D.Prezime, D.Ime, coalesce(D.Zvanje, '') AS "
        "Zvanje, "
        "coalesce(D.OznakaRadnika, '') AS OznakaRadnika, D.JMBG, D.OIB, D.EMailOsobni, "
        "coalesce(D.PlaceZasticeniRacunJeAktivan, 0) AS PlaceZasticeniRacunJeAktivan, " +
        QString(u.place ? "D.PlaceBrojTekucegRacuna" : "D.DrugiDohociBrojTekucegRacuna") +
        " AS BrojTekucegRacuna, coalesce(D.PlaceBrojZasticenogRacuna, '') AS BrojZasticenogRacuna, "
        "B.Naziv AS NazivBanke, SS.Naziv AS NazivStrucneSpreme, SS.Oznaka AS OznakaStrucneSpreme, "
        "coalesce(SS.KoeficijentStrucneSpreme, 0) AS KoeficijentStrucneSpreme, "
        "coalesce(SS.OsnovicaStrucneSpreme, 0) AS OsnovicaStrucneSpreme, OP.Naziv AS NazivOpcine, "
        "O.ID::text AS ObracunID, O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUGodini, "
        "O.DatumObracuna, "
        "O.DatumIsplate, coalesce(O.MjesecnaSatnica, 0) AS MjesecnaSatnica, "
        "coalesce(O.VrijednostBoda, 0) AS VrijednostBoda, coalesce(O.VrijednostDana, 0) AS VrijednostDana, "
        "coalesce(O.IznosStalnogDodatka, 0) AS IznosStalnogDodatka, "
        "coalesce(O.KoeficijentUvjetaRada, 0) AS KoeficijentUvjetaRada, "
        "coalesce(O.OznakaObrascaJOPPD, '') AS OznakaObrascaJOPPD, "
        "coalesce(O.ZakonOMinimalnojPlaci, 0) AS ZakonOMinimalnojPlaci, VD.Naziv AS NazivVrsteDohotka, "
        "RO.FunkcijaOdgovorneOsobe, RO.ImeOdgovorneOsobe, OJ.Naziv AS NazivOJ, Z.RadnaOrganizacijaID::text "
        "AS "
        "RadnaOrganizacijaID, coalesce(Z.BrojBodova, 0) AS BrojBodova, " +
        QString::fromLatin1(kStupciZaglavlja) +
        ", RO.Naziv AS RONaziv, coalesce(RO.Mjesto, '') || coalesce(', ' || RO.Adresa, '') || "
        "coalesce(' ' || RO.Adresa_KucniBroj, '') || coalesce(RO.Adresa_DodatakKucnomBroju, '') AS ROAdresa, "
        "RO.PorezniBroj AS ROOIB, coalesce(RO.PostotakMinulogRada, 0) AS PostotakMinulogRada, "
        "RR.Broj AS ROZiroRacun, RR.NazivBanke AS RONazivBanke, "
        "(SELECT coalesce(P.Mjesto, '') || ', ' || coalesce(P.Adresa, '') FROM "
        "KadrovskaDjelatniciPrebivalista P "
        "WHERE P.DjelatnikID = D.ID ORDER BY P.DoDatuma NULLS FIRST LIMIT 1) AS Adresa, "
        "RM.Naziv AS RadnoMjestoNaziv, coalesce(RM.KoeficijentRada, 0) AS RadnoMjestoKoeficijentRada, "
        "coalesce(RM.BrojBodova, 0) AS RadnoMjestoBrojBodova, "
        "coalesce(OS.PostoUmanjenjaPorezaZaHRVI, 0) AS PostoUmanjenjaPorezaZaHRVI, "
        "coalesce(OS.PostoUmanjenjaPorezaZaPPDS, 0) AS PostoUmanjenjaPorezaZaPPDS, "
        "coalesce(PP.NeoporeziviOsobniOdbitak, 0) AS PP_NeoporeziviOsobniOdbitak, "
        "coalesce(PP.PostoUmanjenjaPorezaZaMlade, 0) AS PostoUmanjenjaPorezaZaMlade, "
        "coalesce(PP.NeoporezivaOsnovica, 0) AS PP_NeoporezivaOsnovica, "
        "coalesce(PP.NeoporezivaOsnovicaOsiguranja, 0) AS PP_NeoporezivaOsnovicaOsiguranja, "
        "coalesce(PP.PrvaPoreznaStopa, 0) AS PP_Stopa1, coalesce(PP.PrvaPoreznaGranica, 0) AS PP_Granica1, "
        "coalesce(PP.DrugaPoreznaStopa, 0) AS PP_Stopa2, coalesce(PP.DrugaPoreznaGranica, 0) AS PP_Granica2, "
        "coalesce(PP.TrecaPoreznaStopa, 0) AS PP_Stopa3, coalesce(PP.TrecaPoreznaGranica, 0) AS PP_Granica3, "
        "coalesce(PP.CetvrtaPoreznaStopa, 0) AS PP_Stopa4, coalesce(PP.CetvrtaPoreznaGranica, 0) AS "
        "PP_Granica4, "
        "coalesce(PP.PetaPoreznaStopa, 0) AS PP_Stopa5, coalesce(PP.PetaPoreznaGranica, 0) AS PP_Granica5, "
        "coalesce(DS.Broj, 0) AS DoSadaBroj, coalesce(DS.Porez, 0) AS DoSadaPorezIznos, "
        "coalesce(DS.Prirez, 0) AS DoSadaPrirezIznos, coalesce(DS.Osnovica, 0) AS "
        "DoSadaPoreznaOsnovicaIznos, "
        "coalesce(DS.Oslobodjenje, 0) AS DoSadaIskoristenoOslobodjenjeIznos, "
        "coalesce(DS.Premije, 0) AS DoSadaIskoristenePremijeIznos, coalesce(DS.HRVI, 0) AS DoSadaHRVI, "
        "coalesce(DS.PPDS, 0) AS DoSadaPPDS, coalesce(DS.KrizniOsnovica, 0) AS DoSadaKrizniPorezOsnovica, "
        "coalesce(DS.KrizniStopa, 0) AS DoSadaKrizniPorezStopa, coalesce(DS.Krizni, 0) AS "
        "DoSadaKrizniPorezIznos, "
        "(SELECT min(extract(day FROM S.OdDatuma)) FROM PlacaStavke S JOIN PlacaZaglavlja Z2 ON Z2.ID = "
        "S.ZaglavljeID JOIN PlacaObracunParametri O2 ON O2.ID = Z2.ObracunID WHERE Z2.DjelatnikID = D.ID AND "
        "Z2.ObracunID IN " +
        popis +
        " AND date_trunc('month', S.OdDatuma) = date_trunc('month', O2.DatumObracuna)) AS OdDanUMjesecu, "
        "(SELECT max(extract(day FROM S.DoDatuma)) FROM PlacaStavke S JOIN PlacaZaglavlja Z2 ON Z2.ID = "
        "S.ZaglavljeID JOIN PlacaObracunParametri O2 ON O2.ID = Z2.ObracunID WHERE Z2.DjelatnikID = D.ID AND "
        "Z2.ObracunID IN " +
        popis +
        " AND S.DoDatuma IS NOT NULL AND date_trunc('month', S.OdDatuma) = date_trunc('month', "
        "O2.DatumObracuna)) AS DoDanUMjesecu "
        "FROM PlacaZaglavlja Z JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID "
        "JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID "
        "LEFT JOIN RadneOrganizacije RO ON RO.ID = Z.RadnaOrganizacijaID "
        "LEFT JOIN PlacaVrsteDohotka VD ON VD.ID = O.VrstaDohotkaID "
        "LEFT JOIN Opcine OP ON OP.ID = Z.OpcinaID "
        "LEFT JOIN OrganizacijskeJedinice OJ ON OJ.ID = Z.OrganizacijskaJedinicaID "
        "LEFT JOIN KadrovskaStrucneSpreme SS ON SS.ID = D.StrucnaSpremaID "
        "LEFT JOIN Banke B ON B.ID = " +
        QString(u.place ? "D.PlaceBankaID" : "D.DrugiDohociBankaID") +
        " LEFT JOIN PlacaPorezi PP ON PP.ID = Z.PoreziID "
        "LEFT JOIN LATERAL (SELECT R.Broj, BR.Naziv AS NazivBanke FROM Racuni R LEFT JOIN Banke BR ON BR.ID "
        "= "
        "R.BankaID WHERE R.RadnaOrganizacijaID = Z.RadnaOrganizacijaID AND R.Glavni = 1 ORDER BY R.Broj "
        "LIMIT 1) "
        "RR ON true "
        "LEFT JOIN LATERAL (SELECT M.Naziv, DM.KoeficijentRada, DM.BrojBodova FROM "
        "KadrovskaDjelatniciRadnaMjesta "
        "DM LEFT JOIN KadrovskaRadnaMjesta M ON M.ID = DM.RadnoMjestoID WHERE DM.DjelatnikID = D.ID AND "
        "DM.OdDatuma <= O.DatumObracuna AND (DM.DoDatuma >= O.DatumObracuna OR DM.DoDatuma IS NULL) ORDER BY "
        "DM.OdDatuma DESC LIMIT 1) RM ON true "
        "LEFT JOIN LATERAL (SELECT X.PostoUmanjenjaPorezaZaHRVI, X.PostoUmanjenjaPorezaZaPPDS FROM "
        "KadrovskaDjelatniciOslobodjenja X WHERE X.DjelatnikID = D.ID AND X.OdDatuma <= O.DatumObracuna AND "
        "(X.DoDatuma >= O.DatumObracuna OR X.DoDatuma IS NULL) ORDER BY X.OdDatuma DESC LIMIT 1) OS ON true "
        // What the employee's earlier payouts of the month among the chosen runs took.
        "LEFT JOIN LATERAL (SELECT count(*) AS Broj, sum(coalesce(Z2.PorezIznos, 0) + "
        "coalesce(Z2.GodisnjaKorekcijaPorezIznos, 0)) AS Porez, sum(coalesce(Z2.PrirezIznos, 0) + "
        "coalesce(Z2.GodisnjaKorekcijaPrirezIznos, 0)) AS Prirez, sum(coalesce(Z2.PoreznaOsnovicaIznos, 0)) "
        "AS "
        "Osnovica, sum(coalesce(Z2.IskoristenoOslobodjenjeIznos, 0)) AS Oslobodjenje, "
        "sum(coalesce(Z2.IskoristenePremijeIznos, 0)) AS Premije, "
        "sum(coalesce(Z2.IznosUmanjenjaPorezaZaHRVI, 0)) "
        "AS HRVI, sum(coalesce(Z2.IznosUmanjenjaPorezaZaPPDS, 0)) AS PPDS, "
        "sum(coalesce(Z2.KrizniPorezOsnovica, "
        "0)) AS KrizniOsnovica, sum(coalesce(Z2.KrizniPorezStopa, 0)) AS KrizniStopa, "
        "sum(coalesce(Z2.KrizniPorezIznos, 0)) AS Krizni FROM PlacaZaglavlja Z2 JOIN PlacaObracunParametri "
        "O2 ON "
        "O2.ID = Z2.ObracunID WHERE Z2.DjelatnikID = Z.DjelatnikID AND Z2.RadnaOrganizacijaID = "
        "Z.RadnaOrganizacijaID AND O2.ID <> O.ID AND O2.ID IN " +
        popis +
        " AND O2.VrstaDohotkaID = O.VrstaDohotkaID AND date_trunc('month', O2.DatumIsplate) = "
        "date_trunc('month', O.DatumIsplate) AND O2.DatumIsplate < O.DatumIsplate) DS ON true "
        "WHERE Z.ObracunID IN " +
        popis +
        " AND (coalesce(Z.BrutoUkupno, 0) > 0 OR coalesce(Z.NetoUkupno, 0) > 0 OR coalesce(Z.SatiUkupno, 0) "
        "> 0 "
        "OR coalesce(Z.IznosNaknada, 0) > 0)";
    // An empty key means no restriction, and the unit and employee conditions can apply together.
    // They narrow only the outer rows: the earlier-payout join matches by employee and entity, not
    // by unit, so a payout of the same month made under another unit still counts as earlier.
    if (!u.jedinicaID.isEmpty())
        sql += " AND Z.OrganizacijskaJedinicaID = " + Kljuc(u.jedinicaID);
    if (!u.djelatnikID.isEmpty())
        sql += " AND Z.DjelatnikID = " + Kljuc(u.djelatnikID);
    // The payment date closes each ordering, so the payslips of one employee follow in the order
    // of payout. A value other than 1, 2 or 3 falls back to the surname order.
    switch (u.poredak) {
    case 1:
        sql += QStringLiteral(" ORDER BY D.Ime, D.Prezime, O.DatumIsplate");
        break;
    case 2:
        // Employees who share a worker mark, or have none, are ordered among themselves by payment
        // date alone, so their payslips can alternate.
        sql += QStringLiteral(" ORDER BY D.OznakaRadnika, O.DatumIsplate");
        break;
    case 3:
        // The unit comes from an outer join, so a header without a unit has no name to sort by;
        // PostgreSQL puts such rows last in an ascending order.
        sql += QStringLiteral(" ORDER BY OJ.Naziv, D.Prezime, D.Ime, O.DatumIsplate");
        break;
    default:
        sql += QStringLiteral(" ORDER BY D.Prezime, D.Ime, O.DatumIsplate");
    }
    return sql;
}

// Tax of the base by the five tests of the brackets, each in the band where the base falls.
void Stope(double B, const double L[5], const double r[5], bool dvije, double a[5]) {
    // Each band must start at zero because only the one test that matches the base writes amounts.
    // The callers rely on this: IzracunajPoreze passes arrays it has not initialised.
    for (int i = 0; i < 5; ++i)
        a[i] = 0;
    const auto R = [](double x) { return Cent(x); };
    // The limits in L are cumulative upper bounds, not band widths, and a limit of zero switches
    // its test off. A base exactly on the first limit is taxed wholly at the first rate.
    if (B <= L[0] && L[0] > 0)
        a[0] = R(B * r[0] / 100);
    // The first band is taxed in full and the second only on what lies above the first limit. With
    // limits 1000 and 3000, rates 20 and 30 and a base of 2500, the amounts are 200 and 1500 * 30
    // / 100 = 450.
    if (B > L[0] && B <= L[1] && L[1] > 0) {
        a[0] = R(L[0] * r[0] / 100);
        a[1] = R((B - L[0]) * r[1] / 100);
    }
    // With two rates only the two tests above can fill the amounts, and the entries of the arrays
    // past the second are not read. The second limit therefore has to be set and has to reach up
    // to the base.
    if (dvije)
        return;
    // From here the full bands are taxed by their width and the last one by the remainder. Limits
    // 1000, 3000 and 6000 with rates 10, 20 and 30 split a base of 5000 into 100, 2000 * 20 / 100
    // = 400 and 2000 * 30 / 100 = 600.
    if (B > L[1] && B <= L[2] && L[2] > 0) {
        a[0] = R(L[0] * r[0] / 100);
        a[1] = R((L[1] - L[0]) * r[1] / 100);
        a[2] = R((B - L[1]) * r[2] / 100);
    }
    // The same pattern one band further: three full widths and the remainder above the third
    // limit. A base equal to the third limit was already taken by the test before, so exactly one
    // test matches when the limits rise and are all set.
    if (B > L[2] && B <= L[3] && L[3] > 0) {
        a[0] = R(L[0] * r[0] / 100);
        a[1] = R((L[1] - L[0]) * r[1] / 100);
        a[2] = R((L[2] - L[1]) * r[2] / 100);
        a[3] = R((B - L[2]) * r[3] / 100);
    }
    // The top band has no upper bound. The fifth limit is only tested for being set and is never
    // compared with the base, so a base above it is still taxed at the fifth rate.
    if (B > L[3] && L[4] > 0) {
        a[0] = R(L[0] * r[0] / 100);
        a[1] = R((L[1] - L[0]) * r[1] / 100);
        a[2] = R((L[2] - L[1]) * r[2] / 100);
        a[3] = R((L[3] - L[2]) * r[3] / 100);
        a[4] = R((B - L[3]) * r[4] / 100);
    }
}

// The tax breakdown of a payslip: the table's row, the header's two rates from 2024 on, and
// the month's base with the earlier payouts' share taken off.
void IzracunajPoreze(recListaDjelatnika& r, bool place) {
    // Expects the columns of the main query to be in the record already. It fills the record's
    // Porezi and, on the early exit below, also overwrites some of the earlier-payout columns, so
    // it has to run before anything prints them.
    PoreziListica& p = r.Porezi;
    p.ID = r.t("PlacaZaglavlja_PoreziID");
    p.NeoporeziviOsobniOdbitak = r.d("PP_NeoporeziviOsobniOdbitak");
    p.NeoporezivaOsnovica = r.d("PP_NeoporezivaOsnovica");
    p.NeoporezivaOsnovicaOsiguranja = r.d("PP_NeoporezivaOsnovicaOsiguranja");
    // The payment date decides which tax rules apply, not the calculation day: a December 2023 run
    // paid in January 2024 is taxed by the two-rate rule. The map is read directly here, so the
    // key is written in lower case, as the keys are stored.
    const bool od2024 = r.polja.value("datumisplate").toDate() >= QDate(2024, 1, 1);
    // The tax row's limits are kept apart from p.Granica, which the header's own limits may
    // replace below. The second-payout branch at the end picks between the two.
    double granicaTablice[5];
    for (int i = 0; i < 5; ++i) {
        // The column names PP_Stopa1 to PP_Stopa5 and PP_Granica1 to PP_Granica5 are put together
        // from the index. The byte arrays are named variables so that the pointers handed to d
        // stay valid during the call.
        const QByteArray s = "PP_Stopa" + QByteArray::number(i + 1),
                         g = "PP_Granica" + QByteArray::number(i + 1);
        granicaTablice[i] = r.d(g.constData());
        p.Stopa[i] = r.d(s.constData());
        p.Granica[i] = granicaTablice[i];
    }
    // From 2024 the header's own two rates; a header that holds none (its municipality sets no
    // rates of its own) was taxed by its tax row's first two.
    if (od2024 && (r.d("PrvaPoreznaStopa") != 0 || r.d("PrvaPoreznaGranica") != 0)) {
        // Rates and limits are replaced as a set. One value of the header's first pair being
        // non-zero is enough, and then the second rate and limit are taken as they stand, even
        // when they are zero.
        p.Stopa[0] = r.d("PrvaPoreznaStopa");
        p.Stopa[1] = r.d("DrugaPoreznaStopa");
        p.Granica[0] = r.d("PrvaPoreznaGranica");
        p.Granica[1] = r.d("DrugaPoreznaGranica");
    }
    // Clears the bands from the third on whether the two rates came from the header or from the
    // tax row, so that no third, fourth or fifth rate of the row remains in a payslip paid from
    // 2024.
    if (od2024)
        for (int i = 2; i < 5; ++i)
            p.Stopa[i] = p.Granica[i] = 0;
    // The base is that of this payout alone. The month's total is formed further down, and only
    // when there was an earlier payout.
    const double B = r.d("PoreznaOsnovicaIznos");
    p.Osnovica = B;
    // A zero or negative base skips the bracket calculation and is stored as zero. The header's
    // own column is left untouched, so code that prints PoreznaOsnovicaIznos has to deal with a
    // negative value itself, as ListicOdbitak does.
    if (B > 0) {
        Stope(B, p.Granica, p.Stopa, od2024, p.StopaIznos);
        p.Iznos = 0;
        for (double a : p.StopaIznos)
            p.Iznos += a;
    } else {
        p.Osnovica = 0;
    }
    // Ends here for other income, for a first payout of the month, and for a payout with no base,
    // premiums or allowance. The bracket amounts computed above from this payout's base then stand
    // as they are.
    if (!place || r.d("DoSadaBroj") <= 0 ||
        r.d("PoreznaOsnovicaIznos") + r.d("IskoristenePremijeIznos") + r.d("IskoristenoOslobodjenjeIznos") <=
            0) {
        // The earlier-payout columns are set to zero, not removed, so that ListicOdbitak leaves
        // out its block of earlier payments and ListicPorezi prints zeros as already paid. The
        // names are lower-cased because insert must hit the key that the query's column was stored
        // under.
        for (const char* n : {"DoSadaPorezIznos", "DoSadaPrirezIznos", "DoSadaPoreznaOsnovicaIznos",
                              "DoSadaIskoristenoOslobodjenjeIznos", "DoSadaIskoristenePremijeIznos"})
            r.polja.insert(QString::fromLatin1(n).toLower(), 0.0);
        return;
    }
    // A second payout of the month: the month's base by brackets less the earlier payouts'.
    const double dosada = r.d("DoSadaPoreznaOsnovicaIznos"), H = r.d("DoSadaHRVI"), P = r.d("DoSadaPPDS");
    // From 2024 the limits in use, which may be the header's; before that the limits of the tax
    // row. The same limits serve both calculations below, otherwise their difference would have no
    // meaning.
    const double* L = od2024 ? p.Granica : granicaTablice;
    double a[5], e[5];
    // Brackets apply to the month, not to the single payout, so the tax is computed on the whole
    // month's base and on the earlier base, and this payout gets the difference. With a first
    // limit of 1000, rates 20 and 30, an earlier base of 800 and 500 now: 1300 gives 200 and 90,
    // 800 gives 160 and 0, so this payout bears 40 and 90.
    p.Osnovica = B + dosada;
    Stope(p.Osnovica, L, p.Stopa, od2024, a);
    p.nOsnovica = dosada;
    Stope(dosada, L, p.Stopa, od2024, e);
    // The tax on the earlier payouts starts from their HRVI and PPDS reliefs as a negative amount,
    // because the bands added in the loop are computed before any relief.
    p.nIznos = -H - P;
    p.Iznos = -H - P;
    // The earlier share of each band is kept beside this payout's share. ListicPorezi tests both,
    // so a band that the earlier payouts used up still gets its row although this payout adds
    // nothing to it.
    for (int i = 0; i < 5; ++i) {
        p.nStopaIznos[i] = e[i];
        p.nIznos += e[i];
        p.StopaIznos[i] = a[i] - e[i];
        p.Iznos += p.StopaIznos[i];
    }
}

// The way for text columns into the markup: the value goes through HtmlTekst before it is put
// between tags. The printing functions call r.t directly only for dates, the month and the year,
// or wrap it in HtmlTekst themselves.
QString Tekst(const recListaDjelatnika& r, const char* n) {
    return HtmlTekst(r.t(n));
}

} // namespace

// Looks the column up by its lower-cased name, so callers may write it in any case. Dates and
// date-times come out as dd.MM.yyyy with the time dropped. A name that is not in the map gives an
// empty text, not an error.
QString recListaDjelatnika::t(const char* naziv) const {
    const QVariant v = polja.value(QString::fromLatin1(naziv).toLower());
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

// A name that is not in the map, or a text that is no number, reads as 0 without any sign. An
// alias changed in the main query must therefore be changed here in the callers too, or the report
// will quietly print zeros.
double recListaDjelatnika::d(const char* naziv) const {
    return polja.value(QString::fromLatin1(naziv).toLower()).toDouble();
}

// Gives code outside this unit the same bracket calculation that the payslips use. The limits are
// cumulative, all five entries of the result are written, and each amount is rounded to the cent
// on its own.
void PorezPoStopama(double osnovica, const double granica[5], const double stopa[5], bool dvijeStope,
                    double iznos[5]) {
    Stope(osnovica, granica, stopa, dvijeStope, iznos);
}

// Turns the last four characters of a ten-character mark into the ordinal printed on form IP1,
// dropping leading zeros. "06.02.0203" gives "2.3" and "06.02.0210" gives "2.10". When the first
// pair is "00" only the second is used: "10.00.0005" gives "5".
QString RbrIzAOP(const QString& aop) {
    // A mark of another length, an empty one included, gives an empty ordinal, and the row is
    // printed without a number. The fixed positions below depend on this check.
    if (aop.size() != 10)
        return {};
    QString a = aop.mid(6, 2), b = aop.mid(8, 2);
    if (a == QLatin1String("00"))
        return b.startsWith('0') ? b.mid(1) : b;
    if (a.startsWith('0'))
        a = a.mid(1);
    if (b.startsWith('0'))
        b = b.mid(1);
    return a + "." + b;
}

// Returns the payslips in the order of the query. The later steps find their record by its
// position in the list, so nothing may be removed or reordered until all of them are done. The
// pointer for the warnings may be null; the text is appended, so what the caller already had there
// stays.
QList<recListaDjelatnika> ProcitajListice(ado::TADOConnection& conn, const UvjetiListica& u,
                                          QString* upozorenja) {
    QList<recListaDjelatnika> lista;
    // A header belongs to one payslip, so a plain hash is enough. An employee can have several
    // payslips when several runs are chosen, hence the multi hash by employee below it.
    QHash<QString, int> poZaglavlju;
    QMultiHash<QString, int> poDjelatniku;
    {
        ado::TADOQuery q;
        Otvori(q, conn, SqlListica(u));
        for (; !q.Eof(); q.Next()) {
            recListaDjelatnika r;
            // The columns are copied by name without a list of them here, so a column added to the
            // main query is at once available through t and d.
            for (int i = 0; i < q.FieldCount(); ++i) {
                const ado::TField& f = q.Fields(i);
                // Decimal, currency and boolean fields are stored as doubles, so that d and the
                // comparisons with zero work on them. Other types keep their own value, which lets
                // t recognise dates.
                const bool broj = f.DataType() == ado::ftBCD || f.DataType() == ado::ftCurrency ||
                                  f.DataType() == ado::ftBoolean;
                r.polja.insert(f.FieldName().toLower(),
                               broj && !f.IsNull() ? QVariant(f.AsFloat()) : f.Value());
            }
            // The days come from subqueries over all the employee's chosen runs, limited to items
            // that start in the month of their run. Two payslips of one employee therefore show
            // the same first and last day.
            r.OdDanUMjesecu = r.polja.value("oddanumjesecu").toInt();
            r.DoDanUMjesecu = r.polja.value("dodanumjesecu").toInt();
            // Must follow the copying of the columns, which it reads, and come before the append,
            // because the list stores a copy of the record.
            IzracunajPoreze(r, u.place);
            // The size before the append is the position the record is about to take. Both indexes
            // have to be filled before the record is added.
            poZaglavlju.insert(r.t("ZaglavljeID"), static_cast<int>(lista.size()));
            poDjelatniku.insert(r.t("ID"), static_cast<int>(lista.size()));
            lista << r;
        }
    }
    // With no payslips there is nothing to attach, so the remaining queries are not run.
    if (lista.isEmpty())
        return lista;
    const QString popis = PopisObracuna(u.obracuni);
    // The current run's calculation day: the contribution versions in force on it.
    const QString tekuci = Kljuc(u.tekuciObracun.isEmpty() ? u.obracuni.value(0) : u.tekuciObracun);
    // Limits the employee-based queries to people with a header in the chosen runs. The current
    // run used in them falls back to the first chosen run when the request names none.
    const QString uvjetZaglavlja =
        " AND Z.DjelatnikID IN (SELECT DjelatnikID FROM PlacaZaglavlja WHERE ObracunID IN " + popis + ")";

    // Years of service, once per employee on the first day of the current run's month.
    {
        // A cache by employee, because the calculation of service works on the database connection
        // and would otherwise be repeated for each payslip of the same person.
        QHash<QString, int> staz;
        for (recListaDjelatnika& r : lista) {
            const QString id = r.t("ID");
            if (!staz.contains(id)) {
                // The day comes from the first listed payslip of the employee, and the result is
                // shared with the others. With runs calculated in March and April and the March
                // one listed first, both payslips show the years of service on 1 March.
                const QDate dan = r.polja.value("datumobracuna").toDate();
                staz.insert(
                    id, funkcije::IzracunajGodineRadnogStaza(conn, id, QDate(dan.year(), dan.month(), 1)));
            }
            r.GodineStaza = staz.value(id);
        }
    }
    // The items of each payslip's own header.
    {
        // The items are sorted by their ordinal, or first by the mark for form IP1 when that form
        // is wanted. In the second case items without a mark come first, and the warning after the
        // loop depends on that order.
        ado::TADOQuery q;
        Otvori(q, conn,
               "SELECT S.ZaglavljeID::text AS ZaglavljeID, S.ID::text AS ID, S.OdDatuma, S.DoDatuma, "
               "coalesce(S.Koeficijent, 0) AS Koeficijent, coalesce(S.BrojSati, 0) AS BrojSati, "
               "coalesce(S.BrojDana, "
               "0) AS BrojDana, coalesce(S.MinuliRadBruto, 0) AS MinuliRadBruto, "
               "coalesce(S.StimulacijaPostotak, 0) "
               "AS StimulacijaPostotak, coalesce(S.BrutoPlaca, 0) AS BrutoPlaca, coalesce(S.NetoPlaca, 0) AS "
               "NetoPlaca, coalesce(S.IsplataNaRukeIznos, 0) AS IsplataNaRukeIznos, V.Naziv, "
               "coalesce(V.AopObrazacIP1, '') AS AopObrazacIP1, coalesce(V.Naknada, 0) AS Naknada, "
               "coalesce(V.Bolovanje, 0) AS Bolovanje, coalesce(V.UlaziUSatnicu, 0) AS UlaziUSatnicu, "
               "coalesce(S.NemaIznosaZaIsplatu, 0) AS NemaIznosaZaIsplatu FROM PlacaStavke S JOIN "
               "PlacaZaglavlja Z "
               "ON Z.ID = S.ZaglavljeID LEFT JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID WHERE "
               "Z.ObracunID "
               "IN " +
                   popis + " ORDER BY S.ZaglavljeID, " +
                   (u.poAopOznaci ? QStringLiteral("V.AopObrazacIP1 NULLS FIRST, S.RedniBroj")
                                  : QStringLiteral("S.RedniBroj")),
               {{{}, QStringLiteral("SQL.Text vrste zarada je u Clipboardu...")}});
        for (; !q.Eof(); q.Next()) {
            // The query covers the chosen runs as a whole, while the list may be narrowed to one
            // unit or employee and leaves out headers without amounts. Items of a header that is
            // not in the list are therefore expected and skipped.
            const auto it = poZaglavlju.constFind(q.FieldByName("ZaglavljeID").AsString());
            if (it == poZaglavlju.constEnd())
                continue;
            StavkaListica s;
            s.ID = q.FieldByName("ID").AsString();
            s.OdDatuma = q.FieldByName("OdDatuma").AsDateTime().date();
            s.DoDatuma = q.FieldByName("DoDatuma").AsDateTime().date();
            s.Koeficijent = q.FieldByName("Koeficijent").AsFloat();
            s.BrojSati = q.FieldByName("BrojSati").AsFloat();
            s.BrojDana = q.FieldByName("BrojDana").AsFloat();
            s.MinuliRadBruto = q.FieldByName("MinuliRadBruto").AsFloat();
            s.StimulacijaPostotak = q.FieldByName("StimulacijaPostotak").AsFloat();
            s.BrutoPlaca = q.FieldByName("BrutoPlaca").AsFloat();
            s.NetoPlaca = q.FieldByName("NetoPlaca").AsFloat();
            s.IsplataNaRukeIznos = q.FieldByName("IsplataNaRukeIznos").AsFloat();
            s.NazivVrsteZarada = q.FieldByName("Naziv").AsString();
            s.AopObrazacIP1 = q.FieldByName("AopObrazacIP1").AsString();
            // The flags are numeric columns; a value other than zero counts as set.
            s.Naknada = q.FieldByName("Naknada").AsFloat() != 0;
            s.Bolovanje = q.FieldByName("Bolovanje").AsFloat() != 0;
            s.UlaziUSatnicu = q.FieldByName("UlaziUSatnicu").AsFloat() != 0;
            s.NemaIznosaZaIsplatu = q.FieldByName("NemaIznosaZaIsplatu").AsFloat() != 0;
            lista[*it].PlacaStavke << s;
        }
        // Looking at the first item is enough, because missing and empty marks sort to the front.
        // The warning names that one item only, even if more lack a mark. A payslip without items
        // is reported too, with an empty name of the earning.
        if (u.poAopOznaci && upozorenja)
            for (const recListaDjelatnika& r : std::as_const(lista))
                if (r.PlacaStavke.isEmpty() || r.PlacaStavke.first().AopObrazacIP1.isEmpty())
                    *upozorenja +=
                        "\n[" + r.t("Prezime") + " " + r.t("Ime") + "] Za vrstu zarade " +
                        (r.PlacaStavke.isEmpty() ? QString() : r.PlacaStavke.first().NazivVrsteZarada) +
                        " nije unešena AOP oznaka za Obrazac IP1, a tražite ispis novog obrasca IP1, pa "
                        "sam Obrazac IP1 neće biti dobar!\n";
    }
    // Contributions of the employee over the chosen runs, by the versions in force on the
    // current run's day.
    {
        // A movement is taken only when its contribution version is the newest one in force on the
        // current run's day. Movements booked under another version are left out, so the choice of
        // the current run affects the contributions of all chosen runs.
        ado::TADOQuery q;
        Otvori(q, conn,
               "SELECT Z.DjelatnikID::text AS DjelatnikID, coalesce(O.Naziv, '') AS Naziv, coalesce(O.Sifra, "
               "'') AS "
               "Sifra, round(coalesce(P.IznosDoprinosa, 0), 2) AS IznosDoprinosa, "
               "round(coalesce(P.IznosOsnovice, "
               "0), 2) AS IznosOsnovice, round(coalesce(P.Postotak, 0), 2) AS Postotak FROM "
               "PlacaDoprinosiPrometna P "
               "JOIN PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN PlacaOsnovniDoprinosiStavke V ON V.ID = "
               "P.OsnovniDoprinosiStavkeID JOIN PlacaOsnovniDoprinosi O ON O.ID = V.ZaglavljeID WHERE "
               "Z.ObracunID "
               "IN " +
                   popis + uvjetZaglavlja +
                   " AND V.VaziOdDatuma = (SELECT max(V2.VaziOdDatuma) FROM PlacaOsnovniDoprinosiStavke V2 "
                   "WHERE "
                   "V2.ZaglavljeID = V.ZaglavljeID AND V2.VaziOdDatuma <= (SELECT DatumObracuna FROM "
                   "PlacaObracunParametri WHERE ID = " +
                   tekuci + ")) ORDER BY Z.DjelatnikID, O.Naziv");
        for (; !q.Eof(); q.Next()) {
            DoprinosListica d;
            d.Naziv = q.FieldByName("Naziv").AsString();
            d.Sifra = q.FieldByName("Sifra").AsString();
            d.Iznos = q.FieldByName("IznosDoprinosa").AsFloat();
            d.Osnovica = q.FieldByName("IznosOsnovice").AsFloat();
            d.Posto = q.FieldByName("Postotak").AsFloat();
            // The contribution goes to each payslip of the employee, not just to the one of its
            // own run. If the chosen runs hold 100 and 50 for one person, both of that person's
            // payslips list the two rows and a total of 150.
            const auto svi = poDjelatniku.values(q.FieldByName("DjelatnikID").AsString());
            for (int i : svi) {
                recListaDjelatnika& r = lista[i];
                // The first two letters of the code decide the group: "iz" is withheld from the
                // pay, "na" is charged on top of it. The test is case-sensitive, and a code with
                // another beginning goes into neither list nor total.
                if (d.Sifra.startsWith(QLatin1String("iz"))) {
                    r.DoprinosiIzPlace << d;
                    r.UkupnoDoprinosiIzPlaceIznos += d.Iznos;
                    // A contribution from the pay with a zero amount stays in the list but does
                    // not raise the total rate. The printing skips such rows too, so the total
                    // rate agrees with the rows shown.
                    if (d.Iznos != 0)
                        r.UkupnoDoprinosiIzPlacePosto += d.Posto;
                } else if (d.Sifra.startsWith(QLatin1String("na"))) {
                    r.DoprinosiNaPlacu << d;
                    r.UkupnoDoprinosiNaPlacuIznos += d.Iznos;
                    r.UkupnoDoprinosiNaPlacuPosto += d.Posto;
                }
            }
        }
    }
    // Deductions of the employee over the chosen runs.
    {
        // The rows are the deductions of the chosen runs, but the number of instalments and the
        // sum paid are counted over all runs calculated up to the current run's day. Choosing
        // fewer runs therefore shortens the list without changing the instalment number printed
        // beside a deduction.
        ado::TADOQuery q;
        Otvori(
            q, conn,
            "SELECT Z.DjelatnikID::text AS DjelatnikID, O.ID::text AS ID, coalesce(K.Naziv, '') AS Kreditor, "
            "O.Naziv, P.Iznos, coalesce(J.BrojRata, 0) AS UkupnoRata, coalesce(J.UkupanIznos, 0) AS "
            "UkupanIznos, "
            "(SELECT count(*) FROM PlacaObustavePrometna P2 JOIN PlacaZaglavlja Z2 ON Z2.ID = P2.ZaglavljeID "
            "JOIN PlacaObracunParametri O2 ON O2.ID = Z2.ObracunID WHERE P2.DjelatnikObustaveID = "
            "P.DjelatnikObustaveID AND P2.Iznos > 0 AND O2.DatumObracuna <= (SELECT DatumObracuna FROM "
            "PlacaObracunParametri WHERE ID = " +
                tekuci +
                ")) AS BrojPlacenihRata, (SELECT coalesce(sum(P2.Iznos), 0) FROM PlacaObustavePrometna P2 "
                "JOIN "
                "PlacaZaglavlja Z2 ON Z2.ID = P2.ZaglavljeID JOIN PlacaObracunParametri O2 ON O2.ID = "
                "Z2.ObracunID WHERE P2.DjelatnikObustaveID = P.DjelatnikObustaveID AND O2.DatumObracuna <= "
                "(SELECT DatumObracuna FROM PlacaObracunParametri WHERE ID = " +
                tekuci +
                ")) AS UkupnoPlaceno FROM PlacaObustavePrometna P JOIN PlacaZaglavlja Z ON Z.ID = "
                "P.ZaglavljeID JOIN PlacaDjelatnikObustave J ON J.ID = P.DjelatnikObustaveID JOIN "
                "PlacaObustave "
                "O ON O.ID = J.ZaglavljeID LEFT JOIN PlacaKreditori K ON K.ID = O.KreditorID WHERE P.Iznos > "
                "0 "
                "AND Z.ObracunID IN " +
                popis + uvjetZaglavlja + " ORDER BY Z.DjelatnikID, O.Naziv");
        for (; !q.Eof(); q.Next()) {
            ObustavaListica o;
            o.ID = q.FieldByName("ID").AsString();
            // The creditor's name is cut to 20 characters when read, so the payslip and form IP1
            // both print the short form. The name of the deduction itself is not cut.
            o.Kreditor = q.FieldByName("Kreditor").AsString().left(20);
            o.NazivObustave = q.FieldByName("Naziv").AsString();
            o.Iznos = q.FieldByName("Iznos").AsFloat();
            o.UkupnoRata = q.FieldByName("UkupnoRata").AsFloat();
            o.BrojPlacenihRata = q.FieldByName("BrojPlacenihRata").AsFloat();
            o.UkupnoPlaceno = q.FieldByName("UkupnoPlaceno").AsFloat();
            o.UkupanIznos = q.FieldByName("UkupanIznos").AsFloat();
            // As with the contributions, the row is added to each payslip of the employee.
            // UkupnoObustava can therefore cover several runs, while the header's IznosObustava
            // belongs to one run; the printed totals use the header.
            for (int i : poDjelatniku.values(q.FieldByName("DjelatnikID").AsString())) {
                lista[i].Obustave << o;
                lista[i].UkupnoObustava += o.Iznos;
            }
        }
    }
    // Loans with an instalment in the payslip's run: what was paid up to that run.
    {
        // Unlike the deductions, a loan belongs to the payslip of its own header, and the sums
        // paid are counted up to the calculation day of that payslip's run. Two payslips of one
        // employee can thus show different balances of the same loan.
        ado::TADOQuery q;
        Otvori(
            q, conn,
            "SELECT Z.ID::text AS ZaglavljeID, coalesce(K.Naziv, '') AS KreditorNaziv, coalesce(K.ZiroRacun, "
            "'') "
            "AS KreditorZiroRacun, coalesce(L.Naziv, 'Nedefinirani kredit') AS NazivKredita, "
            "coalesce(L.BrojRata, "
            "0) AS UkupnoRataKredita, coalesce(L.UkupanIznos, 0) AS UkupanIznosKredita, "
            "coalesce(L.DonosSaldaKredita, 0) AS DonosSaldaKredita, P.IznosKredita AS IznosRate, "
            "(SELECT coalesce(sum(P2.IznosKredita), 0) FROM PlacaKreditiPrometna P2 JOIN PlacaZaglavlja Z2 "
            "ON "
            "Z2.ID = P2.ZaglavljeID JOIN PlacaObracunParametri O2 ON O2.ID = Z2.ObracunID WHERE P2.KreditID "
            "= "
            "L.ID AND P2.IznosKredita > 0 AND O2.DatumObracuna <= O.DatumObracuna) AS DoSadaUplaceno, "
            "(SELECT count(*) FROM PlacaKreditiPrometna P2 JOIN PlacaZaglavlja Z2 ON Z2.ID = P2.ZaglavljeID "
            "JOIN "
            "PlacaObracunParametri O2 ON O2.ID = Z2.ObracunID WHERE P2.KreditID = L.ID AND P2.IznosKredita > "
            "0 "
            "AND O2.DatumObracuna <= O.DatumObracuna) AS UplacenoRataUFirmi FROM PlacaKreditiPrometna P JOIN "
            "PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID "
            "JOIN "
            "PlacaKrediti L ON L.ID = P.KreditID LEFT JOIN PlacaKreditori K ON K.ID = L.KreditorID WHERE "
            "P.IznosKredita > 0 AND Z.ObracunID IN " +
                popis + " ORDER BY Z.ID, L.Naziv");
        for (; !q.Eof(); q.Next()) {
            const auto it = poZaglavlju.constFind(q.FieldByName("ZaglavljeID").AsString());
            if (it == poZaglavlju.constEnd())
                continue;
            KreditListica k;
            k.KreditorNaziv = q.FieldByName("KreditorNaziv").AsString();
            k.KreditorZiroRacun = q.FieldByName("KreditorZiroRacun").AsString();
            k.NazivKredita = q.FieldByName("NazivKredita").AsString();
            k.IznosRate = q.FieldByName("IznosRate").AsFloat();
            k.UkupnoRataKredita = q.FieldByName("UkupnoRataKredita").AsFloat();
            k.UkupanIznosKredita = q.FieldByName("UkupanIznosKredita").AsFloat();
            k.UplacenoRataUFirmi = q.FieldByName("UplacenoRataUFirmi").AsFloat();
            // What was paid is the sum of the instalments recorded here plus the balance carried
            // over from before. A loan of 1000 with 300 carried over and 200 in instalments shows
            // 500 paid and 500 remaining. The remainder is not held at zero, so paying more than
            // the total gives a negative value.
            k.UkupnoUplaceno =
                q.FieldByName("DoSadaUplaceno").AsFloat() + q.FieldByName("DonosSaldaKredita").AsFloat();
            k.PreostaliIznosKredita = k.UkupanIznosKredita - k.UkupnoUplaceno;
            lista[*it].Krediti << k;
            lista[*it].UkupnoKredita += k.IznosRate;
        }
    }
    return lista;
}

// Returns five statements in a fixed order: contributions, tax with surtax, loans, deductions and
// the net pay. They give the same six columns, from Naziv to VirmanPozivNaBroj, so one reading
// loop can serve them all. Nothing is executed here. The place flag only selects the employee's
// account column in the last statement.
QStringList UpitiNeisplate(const QString& obracunID, const QString& djelatnikID, bool place) {
    const QString R = Kljuc(obracunID), E = Kljuc(djelatnikID);
    // Used in all five statements, so each of them has to give PlacaZaglavlja the alias Z.
    const QString zaglavlja = "Z.ObracunID = " + R + " AND Z.DjelatnikID = " + E;
    // The three fragments below expect the aliases RO and PO. In the tax statement they stand
    // inside the subquery, where those tables are joined; the outer part works with the resulting
    // Pravna, OIB and JOPPD.
    const QString pravna = QStringLiteral("coalesce(RO.PravnaOsoba, 0) = 1");
    // The hyphen is inside the coalesce on purpose of the result: joining it to a NULL mark gives
    // NULL, and the whole piece becomes empty. A mark 24001 adds "-24001" to the payment
    // reference, and a missing one adds nothing, not even the hyphen.
    const QString joppd = QStringLiteral("coalesce('-' || PO.OznakaObrascaJOPPD, '')");
    const QString oib = QStringLiteral("coalesce(RO.PorezniBroj, '')");
    return {
        // Contributions by the versions in force on the run's day.
        "SELECT coalesce(O.Naziv, '') AS Naziv, round(coalesce(P.IznosDoprinosa, 0), 2) AS Iznos, "
        "V.VirmanPrimateljNaziv1Red, V.VirmanBrojRacunaPrimatelja, CASE WHEN " +
            pravna +
            " THEN V.VirmanPrimateljModelPravneOsobe ELSE V.VirmanPrimateljModelFizickeOsobe END AS "
            "VirmanModel, CASE WHEN " +
            pravna +
            " THEN V.VirmanPrimateljPozivNaBrojPravneOsobe ELSE V.VirmanPrimateljPozivNaBrojFizickeOsobe END "
            "|| "
            "'-' || " +
            oib + " || " + joppd +
            " AS VirmanPozivNaBroj FROM PlacaDoprinosiPrometna P JOIN PlacaZaglavlja Z ON Z.ID = "
            "P.ZaglavljeID "
            "JOIN PlacaObracunParametri PO ON PO.ID = Z.ObracunID JOIN RadneOrganizacije RO ON RO.ID = "
            "Z.RadnaOrganizacijaID JOIN PlacaOsnovniDoprinosiStavke V ON V.ID = P.OsnovniDoprinosiStavkeID "
            "JOIN "
            "PlacaOsnovniDoprinosi O ON O.ID = V.ZaglavljeID WHERE " +
            zaglavlja +
            " AND V.VaziOdDatuma = (SELECT max(V2.VaziOdDatuma) FROM PlacaOsnovniDoprinosiStavke V2 WHERE "
            "V2.ZaglavljeID = V.ZaglavljeID AND V2.VaziOdDatuma <= PO.DatumObracuna) ORDER BY O.Sifra, "
            "O.Naziv",
        // Tax and surtax by the municipality of the residence on the run's day.
        "SELECT 'Porez i prirez - ' || OP.Naziv AS Naziv, round(X.Porez + X.Prirez, 2) AS Iznos, "
        "OP.VirmanPlacaPrimateljNaziv1Red AS VirmanPrimateljNaziv1Red, OP.VirmanBrojRacunaPrimatelja, CASE "
        "WHEN "
        "X.Poduzetnicka THEN CASE WHEN X.Pravna THEN OP.VirmanPoduzetnikPrimateljModelPravneOsobe ELSE "
        "OP.VirmanPoduzetnikPrimateljModelFizickeOsobe END ELSE CASE WHEN X.Pravna THEN "
        "OP.VirmanPlacaPrimateljModelPravneOsobe ELSE OP.VirmanPlacaPrimateljModelFizickeOsobe END END AS "
        "VirmanModel, CASE WHEN X.Poduzetnicka THEN CASE WHEN X.Pravna THEN "
        "OP.VirmanPoduzetnikPrimateljPozivNaBrojPravneOsobe ELSE "
        "OP.VirmanPoduzetnikPrimateljPozivNaBrojFizickeOsobe END ELSE CASE WHEN X.Pravna THEN "
        "OP.VirmanPlacaPrimateljPozivNaBrojPravneOsobe ELSE OP.VirmanPlacaPrimateljPozivNaBrojFizickeOsobe "
        "END "
        "END || '-' || X.OIB || X.JOPPD AS VirmanPozivNaBroj FROM (SELECT KP.OpcinaID, "
        "coalesce(PO.Poduzetnicka, "
        "0) = 1 AS Poduzetnicka, " +
            pravna + " AS Pravna, " + oib + " AS OIB, " + joppd +
            " AS JOPPD, sum(coalesce(Z.PorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPorezIznos, 0)) AS "
            "Porez, "
            "sum(coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)) AS Prirez FROM "
            "PlacaZaglavlja Z JOIN PlacaObracunParametri PO ON PO.ID = Z.ObracunID JOIN RadneOrganizacije RO "
            "ON "
            "RO.ID = Z.RadnaOrganizacijaID JOIN KadrovskaDjelatniciPrebivalista KP ON KP.DjelatnikID = "
            "Z.DjelatnikID AND KP.OdDatuma <= PO.DatumObracuna AND (KP.DoDatuma >= PO.DatumObracuna OR "
            "KP.DoDatuma IS NULL) WHERE " +
            zaglavlja +
            " GROUP BY Z.ObracunID, Z.RadnaOrganizacijaID, Z.DjelatnikID, KP.OpcinaID, PO.Poduzetnicka, "
            "RO.PravnaOsoba, RO.PorezniBroj, PO.OznakaObrascaJOPPD) X JOIN Opcine OP ON OP.ID = X.OpcinaID",
        // Loans.
        "SELECT L.Naziv, P.IznosKredita AS Iznos, K.Naziv AS VirmanPrimateljNaziv1Red, K.ZiroRacun AS "
        "VirmanBrojRacunaPrimatelja, L.Model AS VirmanModel, L.BrojPartijeKredita AS VirmanPozivNaBroj FROM "
        "PlacaKreditiPrometna P JOIN PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN PlacaKrediti L ON L.ID = "
        "P.KreditID LEFT JOIN PlacaKreditori K ON K.ID = L.KreditorID WHERE P.IznosKredita > 0 AND " +
            zaglavlja + " ORDER BY L.Naziv",
        // Deductions: each movement, or one row per deduction paid by a collective order.
        "SELECT O.Naziv || ' - ' || D.Ime || ' ' || D.Prezime AS Naziv, P.Iznos, K.Naziv AS "
        "VirmanPrimateljNaziv1Red, K.ZiroRacun AS VirmanBrojRacunaPrimatelja, J.Model AS VirmanModel, "
        "J.PozivNaBroj AS VirmanPozivNaBroj FROM PlacaObustavePrometna P JOIN PlacaZaglavlja Z ON Z.ID = "
        "P.ZaglavljeID JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID JOIN PlacaDjelatnikObustave J ON "
        "J.ID = "
        "P.DjelatnikObustaveID JOIN PlacaObustave O ON O.ID = J.ZaglavljeID LEFT JOIN PlacaKreditori K ON "
        "K.ID = "
        "O.KreditorID WHERE coalesce(O.SkupniVirman, 0) = 0 AND " +
            zaglavlja +
            " UNION SELECT O.Naziv, sum(P.Iznos), K.Naziv, K.ZiroRacun, O.Model, O.PozivNaBroj FROM "
            "PlacaObustavePrometna P JOIN PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN "
            "PlacaDjelatnikObustave J ON "
            "J.ID = P.DjelatnikObustaveID JOIN PlacaObustave O ON O.ID = J.ZaglavljeID LEFT JOIN "
            "PlacaKreditori K "
            "ON K.ID = O.KreditorID WHERE O.SkupniVirman = 1 AND " +
            zaglavlja + " GROUP BY O.ID, O.Naziv, K.Naziv, K.ZiroRacun, O.Model, O.PozivNaBroj",
        // The net pay itself.
        "SELECT 'Neisplaćena plaća za ' || PO.MjesecObracuna || '/' || PO.GodinaObracuna AS Naziv, "
        "coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
        "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)) - coalesce(Z.IznosObustava, 0) - CASE WHEN "
        "D.PlaceZasticeniRacunJeAktivan = 1 THEN coalesce(Z.IznosNetoIsplateNaZasticeniRacun, 0) ELSE 0 END "
        "AS "
        "Iznos, D.Ime || ' ' || D.Prezime AS VirmanPrimateljNaziv1Red, " +
            QString(place ? "D.PlaceBrojTekucegRacuna" : "D.DrugiDohociBrojTekucegRacuna") +
            " AS VirmanBrojRacunaPrimatelja, '-' AS VirmanModel, '-' AS VirmanPozivNaBroj FROM "
            "PlacaZaglavlja Z "
            "JOIN PlacaObracunParametri PO ON PO.ID = Z.ObracunID JOIN KadrovskaDjelatnici D ON D.ID = "
            "Z.DjelatnikID WHERE " +
            zaglavlja};
}

// Only the first ticked item flagged as pay counts; the later ones are not added. Without such an
// item the result is 0, so the caller can subtract it unconditionally.
double IznosNeisplacenePlace(const QList<StavkaNeisplate>& stavke) {
    for (const StavkaNeisplate& s : stavke)
        if (s.Oznaci && s.Placa)
            return s.Iznos;
    return 0;
}

namespace {

// Joins finished cells into a row. Neither this nor B converts its text, so database values have
// to pass through HtmlTekst or Tekst before they get here, and markup placed inside a cell
// survives.
QString Red(const QStringList& celije) {
    return "<tr>" + celije.join(QString()) + "</tr>";
}
QString B(const QString& s) {
    return "<b>" + s + "</b>";
}

// An open or missing date prints as three dots. Years up to 1899 count as missing too, because the
// zero value of the VCL date type is 30 December 1899.
QString Datum(const QDate& d) {
    return d.isValid() && d.year() > 1899 ? d.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("...");
}

// The part of the pay that goes to the protected account. While that account is not active the
// result is 0, and the whole payout falls to the regular account even if the header holds an
// amount. The rounding is done here because the main query returns this column unrounded.
double Zasticeni(const recListaDjelatnika& r) {
    return r.b("PlaceZasticeniRacunJeAktivan") ? Cent(r.d("IznosNetoIsplateNaZasticeniRacun")) : 0;
}

// The closing block of a payslip. The label for the date of delivery is printed in any case, and
// the date itself only when the option asks for it; otherwise the place stays empty. The job title
// is put in capitals before its conversion to HTML.
void Potpis(QStringList& h, const recListaDjelatnika& r, const OpcijeIspisa& o) {
    h << "<div>&nbsp;<br><br></div>"
      << "<table width=\"95%\" border=\"0\">"
      << Red({Td("Datum uručenja izvješća djelatniku: " +
                     (o.ispisDatumaUrucenja ? HtmlTekst(o.datumUrucenja) : QString()),
                 "width=\"80%\""),
              Td(HtmlTekst(shell::VelikaSlova(r.t("FunkcijaOdgovorneOsobe"))) + "&nbsp;", "width=\"20%\"")})
      << Red({Td(QString(), "width=\"80%\""), Td(Tekst(r, "ImeOdgovorneOsobe") + "&nbsp;")}) << "</table>";
}

} // namespace

// Prints the ticked obligations in one of two layouts: the plain list under a payslip, or the
// numbered table of form NP1. The lines come back as a list of their own, which the caller appends
// at the right place. The obligations are read from the options only, not from a payslip record.
QStringList IspisiNeisplatu(const OpcijeIspisa& o, bool np1) {
    QStringList h;
    QList<StavkaNeisplate> stavke;
    for (const StavkaNeisplate& s : o.obvezeNeisplate)
        if (s.Oznaci)
            stavke << s;
    if (!np1) {
        // Line breaks are brought to a single carriage return before the shell function gets the
        // text. The pairs have to be replaced first: handling the line feeds first would turn each
        // pair into two breaks. The copy is needed because replace changes the string in place.
        if (!o.tekstNeisplate.isEmpty())
            h << "<div>&nbsp;</div>"
              << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
              << Red({Td(shell::ZamijeniNoveRedoveSBr(
                             HtmlTekst(QString(o.tekstNeisplate).replace("\r\n", "\r").replace('\n', '\r'))),
                         "class=\"fontSrednji\"")})
              << "</table>";
        h << "<div>&nbsp;</div>"
          << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
          << Red({Td("NEUPLAĆENE OBVEZE", "class=\"okvirT okvirB\""), TdD("IZNOS", "class=\"okvirT okvirB\""),
                  Td("Račun primatelja", "class=\"okvirT okvirB\""), Td("Model", "class=\"okvirT okvirB\""),
                  Td("Poziv na broj", "class=\"okvirT okvirB\"")});
        // Here the rows keep the names and recipients' data as they came, without the official
        // wording used for form NP1 below.
        for (const StavkaNeisplate& s : stavke)
            h << Red({Td(HtmlTekst(s.Naziv)), TdD(Iznos(s.Iznos)),
                      Td(HtmlTekst(s.VirmanBrojRacunaPrimatelja)), Td(HtmlTekst(s.VirmanModel)),
                      Td(HtmlTekst(s.VirmanPozivNaBroj))});
        h << "</table>"
          << "<div>&nbsp;</div>"
          << "<table width=\"95%\" border=\"0\">"
          << Red({Td(
                 "Na dospjele a neisplaćene iznose teče zakonska zatezna kamata sukladno članku 29. Zakona o "
                 "obveznim odnosima<br>uvećanjem eskontne stope za pet postotnih poena, počevši od datuma "
                 "dospijeća do isplate,<br>osim kamata na iznos predujma poreza i prireza porezu na dohodak "
                 "sukladno propisima.",
                 "class=\"fontNajmanji\"")})
          << Red({Td("&nbsp;")})
          << Red({Td("Mjesto i datum izdavanja izvješća: " + HtmlTekst(o.mjestoIzdavanja) + ", " +
                     HtmlTekst(o.datumIzdavanja))})
          << "</table>";
        // The payslip layout ends here; what follows belongs to form NP1 only.
        return h;
    }
    h << "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">"
      << Red({Td(B("2. IZNOS OBRAČUNATIH A NEUPLAĆENIH JAVNIH DAVANJA IZ PLAĆE"),
                 "colspan=\"5\" class=\"okvirLTRB\"")})
      << Red({Td("OPIS", "colspan=\"2\" align=\"center\" class=\"okvirLRB\""),
              TdD("IZNOS", "width=\"10%\" class=\"okvirRB\""),
              Td("OPIS", "align=\"center\" width=\"25%\" class=\"okvirRB\""),
              Td("PODACI O UPLATNOM RAČUNU", "align=\"center\" width=\"25%\" class=\"okvirRB\"")});
    for (const StavkaNeisplate& s : stavke) {
        // The defaults for obligations that match none of the tests below, such as loans,
        // deductions and the net pay: they keep their own name and recipient.
        QString opis = s.Naziv, primatelj = s.VirmanPrimateljNaziv1Red;
        // Tells whether the obligation's name contains one of the given pieces. It looks at the
        // original name, not at opis, so the replaced wording cannot influence a later test. The
        // comparison is case-sensitive.
        const auto ima = [&](std::initializer_list<const char*> t) {
            for (const char* x : t)
                if (s.Naziv.contains(QString::fromUtf8(x)))
                    return true;
            return false;
        };
        if (ima({"MIO 1", "MIO I.", "MIO I stup"})) {
            opis =
                QStringLiteral("Obračunata, a neplaćena obveza doprinosa za mirovinsko osiguranje na temelju "
                               "generacijske solidarnosti (I. stup)");
            primatelj = QStringLiteral("Državni proračun RH");
        } else if (ima({"MIO 2", "MIO II.", "MIO II stup"})) {
            opis =
                QStringLiteral("Obračunata, a neplaćena obveza doprinosa za mirovinsko osiguranje na temelju "
                               "individualne kapitalizirane štednje (II. stup)");
            primatelj = QStringLiteral("REGOS");
        } else if (ima({"porez", "Porez"})) {
            // The tax statement of UpitiNeisplate names its row "Porez i prirez - " followed by
            // the municipality, which is how it gets here. The municipality's name is then
            // replaced by the official wording.
            opis = QStringLiteral(
                "Obračunata, a neplaćena obveza poreza na dohodak i prireza porezu na dohodak");
            primatelj = QStringLiteral("Porez na dohodak");
        }
        // One obligation takes three table rows. The first three cells span all of them, so the
        // two rows that follow carry two cells each; changing the number of rows means changing
        // the three rowspans as well.
        h << Red({Td("2.1.", "rowspan=\"3\" width=\"2%\" valign=\"top\" class=\"okvirLRB\""),
                  Td(HtmlTekst(opis), "rowspan=\"3\" width=\"28%\" valign=\"top\" class=\"okvirRB\""),
                  TdD(Iznos(s.Iznos), "rowspan=\"3\" width=\"10%\" valign=\"top\" class=\"okvirRB\""),
                  Td("Naziv primatelja", "width=\"15%\" class=\"okvirRB\""),
                  Td(HtmlTekst(primatelj), "width=\"45%\" class=\"okvirRB\"")})
          << Red({Td("IBAN", "class=\"okvirRB\""),
                  Td(HtmlTekst(s.VirmanBrojRacunaPrimatelja), "class=\"okvirRB\"")})
          << Red({Td("Model i poziv na broj", "class=\"okvirRB\""),
                  Td(HtmlTekst(s.VirmanPozivNaBroj), "class=\"okvirRB\"")});
    }
    h << "</table>";
    return h;
}

namespace {

// A payslip's head: the run and the entity, the employee and his master data of the run.
void ListicZaglavlje(QStringList& h, const recListaDjelatnika& r, const OpcijeIspisa& o) {
    const QString siva = QStringLiteral("class=\"fontNajmanji bojaSiva\""),
                  mala = QStringLiteral("class=\"fontNajmanji\"");
    // The run's data stand on the right, the entity's on the left. With the unpaid option the
    // label of the same date changes from payment to due date and the form's name from IP1 to NP1,
    // while the values stay those of the run.
    h << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
      << Red({Td(Tekst(r, "RONaziv")),
              Td(B(Tekst(r, "NazivVrsteDohotka") + " za " + r.t("MjesecObracuna") + " / " +
                   r.t("GodinaObracuna") + " (JOPPD: " + Tekst(r, "OznakaObrascaJOPPD") + ")"),
                 "class=\"okvirLTRB fontSrednji\" width=\"30%\" colspan=\"2\"")})
      << Red({Td(Tekst(r, "NazivOJ")), Td("Datum obračuna:"), Td(r.t("DatumObracuna"))})
      << Red({Td(Tekst(r, "ROAdresa")), Td(o.neisplata ? "Datum dospjeća:" : "Datum isplate:"),
              Td(r.t("DatumIsplate"))})
      << Red({Td("OIB: " + Tekst(r, "ROOIB")), Td(QString()), Td(QString())})
      << Red({Td("Žiro-račun: " + Tekst(r, "ROZiroRacun") + " kod " + Tekst(r, "RONazivBanke")),
              Td(B(o.neisplata ? "Obrazac NP1<br>OBRAČUN NEISPLAĆENE PLAĆE"
                               : "Obrazac IP1<br>OBRAČUN ISPLAĆENE PLAĆE"),
                 "colspan=\"2\"")})
      << Red({Td("&nbsp;", "colspan=\"3\"")});
    // The title stands before the name when the given name comes first and after it when the
    // surname does: "dipl. oec. Ana Anić" against "Anić, Ana dipl. oec.". An empty title adds no
    // stray space in either form.
    QString ime;
    const QString zvanje = o.ispisZvanja && !r.t("Zvanje").isEmpty() ? Tekst(r, "Zvanje") : QString();
    if (o.imePrezime)
        ime = (zvanje.isEmpty() ? QString() : zvanje + "&nbsp;") +
              B(Tekst(r, "Ime") + " " + Tekst(r, "Prezime"));
    else
        ime = B(Tekst(r, "Prezime") + ", " + Tekst(r, "Ime")) +
              (zvanje.isEmpty() ? QString() : "&nbsp;" + zvanje);
    if (o.ispisOznake && !r.t("OznakaRadnika").isEmpty())
        ime += "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;[" + Tekst(r, "OznakaRadnika") + "]";
    h << Red({Td(ime, "colspan=\"3\" class=\"okvirB fontVeliki\"")}) << "</table>";

    h << "<table width=\"70%\" border=\"0\" cellspacing=\"0\">";
    if (o.ispisOIB)
        h << Red({Td("OIB: " + Tekst(r, "OIB"), "colspan=\"5\" class=\"fontSrednji\"")});
    // The table has six columns, and the wider cells make up for the missing ones through colspan.
    // The bracketed text shows the seniority supplement as a calculation: 12 years at 0.5 percent
    // print as 12 * 0.5% = 0.06, to three decimals.
    h << Red({Td("Adresa:", siva), Td(Tekst(r, "Adresa"), "colspan=\"3\" " + mala), Td(QString()),
              Td(QString())})
      << Red({Td("Radno mjesto:", siva), Td(Tekst(r, "RadnoMjestoNaziv"), "colspan=\"3\" " + mala),
              Td("Koeficijent rada:", siva), Td(Iznos3(r.d("RadnoMjestoKoeficijentRada")), mala)})
      << Red({Td("Broj bodova:", siva), Td(Iznos3(r.d("RadnoMjestoBrojBodova")), mala),
              Td("Vrijednost boda:", siva), Td(Iznos3(r.d("VrijednostBoda")), mala),
              Td("Vrijednost dana:", siva), Td(Iznos3(r.d("VrijednostDana")), mala)})
      << Red({Td("Stručna sprema:", siva), Td(Tekst(r, "OznakaStrucneSpreme"), mala),
              Td("Radni staž godina:", siva), Td(QString::number(r.GodineStaza), mala),
              Td("Stalni dodatak:", siva), Td(Iznos(r.d("IznosStalnogDodatka")), mala)})
      << Red({Td("Kfc.struč.spreme:", siva), Td(Iznos3(r.d("KoeficijentStrucneSpreme")), mala),
              Td("[" + QString::number(r.GodineStaza) + " * " + Iznos3(r.d("PostotakMinulogRada")) +
                     "% = " + Iznos3(r.GodineStaza * r.d("PostotakMinulogRada") / 100) + "]",
                 "colspan=\"2\" " + mala),
              Td("Mjesečna satnica:", siva), Td(Iznos(r.d("MjesecnaSatnica")), mala)})
      << "</table>";
}

// The earnings, the expenses of other income, the contributions and the net; true when a line
// has no amount to pay out.
bool ListicZarade(QStringList& h, const recListaDjelatnika& r, bool place) {
    // Becomes true as soon as one item is flagged as having no amount to pay out. That single item
    // decides for the whole payslip: ListicIsplata then prints a payout of zero.
    bool nemaIznosa = false;
    h << "<div>&nbsp;</div>"
      << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
      << Red({Td(B("VRSTE ZARADA"), "colspan=\"2\" class=\"bojaSiva\""), Td("Od-Do", "class=\"bojaSiva\""),
              TdD("Koef.", "class=\"bojaSiva\""), TdD("Sati", "class=\"bojaSiva\""),
              TdD("Naknade", "class=\"bojaSiva\""), TdD("Bruto", "class=\"bojaSiva\"")});
    for (int k = 0; k < r.PlacaStavke.size(); ++k) {
        const StavkaListica& s = r.PlacaStavke[k];
        nemaIznosa = nemaIznosa || s.NemaIznosaZaIsplatu;
        // The gross column shows the item without its seniority part, which follows for all items
        // together in a row of its own. An item of 1050 gross with 50 for seniority prints 1000
        // here. The net amount appears only for items flagged as compensation or sick leave.
        h << Red({Td(QString::number(k + 1) + "."),
                  Td(HtmlTekst(s.NazivVrsteZarada) +
                     (s.StimulacijaPostotak != 0 ? " (" + Iznos(s.StimulacijaPostotak) + "%)" : QString())),
                  Td(Datum(s.OdDatuma) + " - " + Datum(s.DoDatuma)), TdD(Iznos3(s.Koeficijent)),
                  TdD(Iznos(s.BrojSati)), TdD(s.Naknada || s.Bolovanje ? Iznos(s.NetoPlaca) : QString()),
                  TdD(Iznos(s.BrutoPlaca - s.MinuliRadBruto))});
    }
    // The seniority part taken off the items above comes back here as one sum, read from the
    // header and not added up from the items.
    if (r.d("MinuliBruto") != 0)
        h << Red({Td(QString()), Td("Minuli rad", "colspan=\"5\""), TdD(Iznos(r.d("MinuliBruto")))});
    h << Red({Td("UKUPAN BRUTO DOHODAK:", "colspan=\"4\" class=\"okvirT bojaSiva\""),
              TdD(Iznos(r.d("SatiUkupno")), "class=\"okvirT bojaSiva\""),
              TdD(Iznos(r.d("IznosNaknada")), "class=\"okvirT bojaSiva\""),
              TdD(B(Iznos(r.d("BrutoUkupno"))), "class=\"okvirT bojaSiva\"")});
    // Recognised expenses exist only for other income. The two amounts are added here, and their
    // sum is printed both under the column and in the last column, where the totals of the
    // sections stand.
    if (!place)
        h << Red({Td(B("IZDACI"), "colspan=\"2\""), Td(QString()), Td(QString()), TdD("Posto"), TdD("Iznos"),
                  Td(QString())})
          << Red({Td("1."), Td("Priznati izdatak", "colspan=\"2\""), Td(QString()),
                  TdD(Iznos(r.d("PriznatiIzdatakPostotak"))), TdD(Iznos(r.d("PriznatiIzdatakIznos"))),
                  Td(QString())})
          << Red({Td("2."), Td("Dodatni izdatak", "colspan=\"2\""), Td(QString()),
                  TdD(Iznos(r.d("DodatniIzdatakPostotak"))), TdD(Iznos(r.d("DodatniIzdatakIznos"))),
                  Td(QString())})
          << Red({Td("UKUPNI IZDACI:", "colspan=\"4\" class=\"okvirT\""),
                  TdD(Iznos(r.d("PriznatiIzdatakIznos") + r.d("DodatniIzdatakIznos")), "class=\"okvirT\""),
                  TdD(B(Iznos(r.d("PriznatiIzdatakIznos") + r.d("DodatniIzdatakIznos"))),
                      "class=\"okvirT\"")});
    // Writes one block of contributions. Rows with a zero amount are left out but keep their
    // number, so the printed numbers can jump from 1 to 3. The flag zadnji repeats the total in
    // the last column, and umanjenje adds the percentage of the reduction to each name.
    const auto doprinosi = [&](const QString& naslov, const QList<DoprinosListica>& l, const QString& ukupno,
                               double posto, double iznos, bool zadnji, bool umanjenje) {
        h << Red({Td(B(naslov), "colspan=\"3\" class=\"bojaSiva\""), TdD("Osnovica", "class=\"bojaSiva\""),
                  TdD("Stopa", "class=\"bojaSiva\""), TdD("Iznos", "class=\"bojaSiva\""),
                  Td(QString(), "class=\"bojaSiva\"")});
        for (int k = 0; k < l.size(); ++k)
            if (l[k].Iznos != 0)
                h << Red({Td(QString::number(k + 1) + "."),
                          Td(HtmlTekst(l[k].Naziv) +
                                 (umanjenje ? "&nbsp;(umanjeno " +
                                                  Iznos(r.d("PostotakUmanjenjaDoprinosaNaPlacu"), 0) + "%)"
                                            : QString()),
                             "colspan=\"2\""),
                          TdD(Iznos(l[k].Osnovica)), TdD(Iznos(l[k].Posto)), TdD(Iznos(l[k].Iznos)),
                          Td(QString())});
        h << Red({Td(ukupno, "colspan=\"3\" class=\"okvirT\""), Td(QString(), "class=\"okvirT\""),
                  TdD(Iznos(posto), "class=\"okvirT\""), TdD(Iznos(iznos), "class=\"okvirT\""),
                  TdD(zadnji ? B(Iznos(iznos)) : QString(), "class=\"okvirT\"")});
    };
    // The flag of the run for the minimum wage law changes both the heading and the rows of the
    // contributions on the pay. The contributions from the pay below are not affected.
    const bool minimalna = r.b("ZakonOMinimalnojPlaci");
    doprinosi(minimalna ? "DOPRINOSI NA DOHODAK - Po Zakonu o minimalnoj plaći" : "DOPRINOSI NA DOHODAK",
              r.DoprinosiNaPlacu, "UKUPNI DOPRINOSI NA DOHODAK:", r.UkupnoDoprinosiNaPlacuPosto,
              r.UkupnoDoprinosiNaPlacuIznos, false, minimalna);
    // Only this total goes into the last column, because it is what is taken from the gross to
    // reach the net. The contributions on the pay above are the employer's cost and stay out of
    // that sum.
    doprinosi("DOPRINOSI IZ DOHOTKA", r.DoprinosiIzPlace,
              "UKUPNI DOPRINOSI IZ DOHOTKA:", r.UkupnoDoprinosiIzPlacePosto, r.UkupnoDoprinosiIzPlaceIznos,
              true, false);
    h << Red({Td("NETO DOHODAK (bruto - doprinosi iz dohotka):", "colspan=\"6\" class=\"okvirT\""),
              TdD(B(Iznos(r.d("NetoUkupno"))), "class=\"okvirT\"")})
      << "</table>";
    return nemaIznosa;
}

// The personal allowance of a salary and the earlier payments of the month.
void ListicOdbitak(QStringList& h, const recListaDjelatnika& r) {
    h << "<table width=\"76%\" border=\"0\" cellspacing=\"0\">"
      << Red({Td(B("OSOBNI ODBITAK"), "class=\"bojaSiva\""), TdD("Osnovica", "class=\"bojaSiva\""),
              TdD("Koef.", "class=\"bojaSiva\""), TdD("Iznos", "class=\"bojaSiva\"")});
    const PoreziListica& p = r.Porezi;
    // With a separate personal allowance in the tax row, the allowance with its factor gets its
    // own row before the base. Otherwise one row shows the base times the coefficient: 500 * 1.5
    // prints 750. This product is only informative; the allowance really used comes from the
    // header in the next row.
    if (p.NeoporeziviOsobniOdbitak != 0)
        h << Red({Td("Neoporezivi osobni odbitak"), TdD(Iznos(p.NeoporeziviOsobniOdbitak)),
                  TdD(Iznos3(r.d("FaktorOsobni"))), Td(QString())})
          << Red({Td("Neoporeziva osnovica"), TdD(Iznos(p.NeoporezivaOsnovica)),
                  TdD(Iznos3(r.d("KoeficijentOslobodjenja"))),
                  TdD(Iznos(p.NeoporezivaOsnovica * r.d("KoeficijentOslobodjenja")))});
    else
        h << Red({Td("Neoporeziva osnovica * Koeficijent"), TdD(Iznos(p.NeoporezivaOsnovica)),
                  TdD(Iznos3(r.d("KoeficijentOslobodjenja"))),
                  TdD(Iznos(p.NeoporezivaOsnovica * r.d("KoeficijentOslobodjenja")))});
    h << Red({Td("Stvarno iskorišteni osobni odbitak"), Td(QString()), Td(QString()),
              TdD(Iznos(r.d("IskoristenoOslobodjenjeIznos")))});
    if (r.d("IskoristenePremijeIznos") > 0)
        h << Red({Td("Stvarno iskorištene premije"), Td(QString()), Td(QString()),
                  TdD(Iznos(r.d("IskoristenePremijeIznos")))});
    // The header's base can be negative, and the payslip shows zero in that case.
    h << Red({Td("POREZNA OSNOVICA (bruto - doprinosi - osobni odbitak)", "colspan=\"3\" class=\"okvirT\""),
              TdD(Iznos(std::max(0.0, r.d("PoreznaOsnovicaIznos"))), "class=\"okvirT\"")})
      << "</table>";
    // The block appears if one of five earlier amounts is positive, though only three of them get
    // a row here. The earlier tax and surtax are printed by ListicPorezi in its column of paid
    // amounts. IzracunajPoreze has set all five to zero when there was no earlier payout to
    // account for.
    if (r.d("DoSadaIskoristenoOslobodjenjeIznos") > 0 || r.d("DoSadaIskoristenePremijeIznos") > 0 ||
        r.d("DoSadaPoreznaOsnovicaIznos") > 0 || r.d("DoSadaPorezIznos") > 0 ||
        r.d("DoSadaPrirezIznos") > 0) {
        h << "<table width=\"76%\" border=\"0\" cellspacing=\"0\">"
          << Red({Td(B("PRETHODNE ISPLATE:")), Td(QString()), Td(QString()), TdD("Iznos")});
        const std::pair<const char*, const char*> prethodne[] = {
            {"- Do sada iskorišteni osobni odbitak", "DoSadaIskoristenoOslobodjenjeIznos"},
            {"- Do sada iskorištene premije", "DoSadaIskoristenePremijeIznos"},
            {"- Do sada obračunata porezna osnovica", "DoSadaPoreznaOsnovicaIznos"}};
        for (const auto& [natpis, stupac] : prethodne)
            if (r.d(stupac) > 0)
                h << Red(
                    {Td(QString::fromUtf8(natpis)), Td(QString()), Td(QString()), TdD(Iznos(r.d(stupac)))});
        h << "</table>";
    }
}

// The income tax by its rates, the reliefs, the annual correction, the net and the crisis tax.
void ListicPorezi(QStringList& h, const recListaDjelatnika& r, bool place) {
    static const char* const kStope[] = {"1. porezna stopa", "2. porezna stopa", "3. porezna stopa",
                                         "4. porezna stopa", "5. porezna stopa"};
    // The table has five columns. A salary uses the fourth for what earlier payouts took; other
    // income has no such column, so its last cell spans two and the widths stay the same.
    h << "<table width=\"76%\" border=\"0\" cellspacing=\"0\">"
      << Red(QStringList{
                 Td(B("POREZ NA DOHODAK - Grad/Općina: " + Tekst(r, "NazivOpcine")), "class=\"bojaSiva\""),
                 TdD("Do iznosa", "class=\"bojaSiva\""), TdD("Posto", "class=\"bojaSiva\"")} +
             (place ? QStringList{TdD("Uplaćeno", "class=\"bojaSiva\""),
                                  TdD("Za platiti", "class=\"bojaSiva\"")}
                    : QStringList{TdD("Za platiti", "colspan=\"2\" class=\"bojaSiva\"")}));
    // A band is printed when this payout or the earlier ones reached it, so a band already used up
    // shows with an amount of zero. The labels are indexed by the band and must stay five.
    for (int j = 0; j < 5; ++j)
        if (r.Porezi.StopaIznos[j] > 0 || r.Porezi.nStopaIznos[j] > 0)
            h << Red(QStringList{Td(QString::fromUtf8(kStope[j])), TdD(Iznos(r.Porezi.Granica[j])),
                                 TdD(Iznos(r.Porezi.Stopa[j]))} +
                     (place ? QStringList{Td(QString()), TdD(Iznos(r.Porezi.StopaIznos[j]))}
                            : QStringList{TdD(Iznos(r.Porezi.StopaIznos[j]), "colspan=\"2\"")}));
    // The reliefs are printed for salaries only, each with its percentage and amount, and a relief
    // that was not used leaves no row.
    if (place) {
        if (r.d("IznosUmanjenjaPorezaZaMlade") != 0)
            h << Red({Td("Umanjenje poreza za mlade:", "colspan=\"2\""),
                      TdD(Iznos(r.d("PostoUmanjenjaPorezaZaMlade"))), Td(QString()),
                      TdD(Iznos(r.d("IznosUmanjenjaPorezaZaMlade")))});
        if (r.d("IznosUmanjenjaPorezaZaHRVI") != 0)
            h << Red({Td("Umanjenje poreza za HRVI:", "colspan=\"2\""),
                      TdD(Iznos(r.d("PostoUmanjenjaPorezaZaHRVI"))), Td(QString()),
                      TdD(Iznos(r.d("IznosUmanjenjaPorezaZaHRVI")))});
        if (r.d("IznosUmanjenjaPorezaZaPPDS") != 0)
            h << Red({Td("Umanjenje poreza za PPDS:", "colspan=\"2\""),
                      TdD(Iznos(r.d("PostoUmanjenjaPorezaZaPPDS"))), Td(QString()),
                      TdD(Iznos(r.d("IznosUmanjenjaPorezaZaPPDS")))});
    }
    // The tax from the main query already contains the annual correction. When there is one, it is
    // taken off again to show the plain tax first. With 80 from the query and a correction of -20,
    // the rows read 100, then -20, then 80 as the total.
    const bool korekcija = place && r.d("GodisnjaKorekcijaPorezIznos") != 0;
    const QString oznaka = korekcija ? QStringLiteral("korekcija") : QString();
    if (korekcija) {
        h << Red({Td("Ukupno porez na dohodak:", "class=\"okvirT\""), Td(QString(), "class=\"okvirT\""),
                  Td(QString(), "class=\"okvirT\""), Td(QString(), "class=\"okvirT\""),
                  TdD(Iznos(r.d("PorezIznos") - r.d("GodisnjaKorekcijaPorezIznos")), "class=\"okvirT\"")});
        // The surtax before the correction gets a row only when it is not zero, while the two
        // correction rows after it are printed together even if the surtax part is zero.
        if (r.d("PrirezIznos") - r.d("GodisnjaKorekcijaPrirezIznos") != 0)
            h << Red({Td("Ukupno prirez za općinu " + Tekst(r, "NazivOpcine")),
                      TdD(Iznos(r.d("PrirezPostotak"))), Td(QString()), Td(QString()),
                      TdD(Iznos(r.d("PrirezIznos") - r.d("GodisnjaKorekcijaPrirezIznos")))});
        h << Red({Td("&nbsp;", "colspan=\"5\"")})
          << Red({Td("KOREKCIJA POREZA PO GODIŠNJEM OBRAČUNU:", "class=\"okvirT bojaSiva\" colspan=\"4\""),
                  TdD(Iznos(r.d("GodisnjaKorekcijaPorezIznos")), "class=\"okvirT bojaSiva\"")})
          << Red({Td("KOREKCIJA PRIREZA PO GODIŠNJEM OBRAČUNU:", "class=\"bojaSiva\" colspan=\"4\""),
                  TdD(Iznos(r.d("GodisnjaKorekcijaPrirezIznos")), "class=\"bojaSiva\"")});
    }
    // The label gets an extra word when there was a correction, and the space after it depends on
    // that word, so that the normal label has no double space. The amount is the tax with the
    // correction included.
    h << Red({Td("Ukupno " + oznaka + (oznaka.isEmpty() ? "" : " ") + "poreza na dohodak:",
                 "class=\"okvirT\" colspan=\"2\""),
              Td(QString(), "class=\"okvirT\""),
              TdD(place ? Iznos(r.d("DoSadaPorezIznos")) : QString(), "class=\"okvirT\""),
              TdD(Iznos(r.d("PorezIznos")), "class=\"okvirT\"")});
    // Printed also when this payout has no surtax but an earlier one had, so that the column of
    // paid amounts is complete.
    if (r.d("DoSadaPrirezIznos") != 0 || r.d("PrirezIznos") != 0)
        h << Red({Td("Ukupno " + oznaka + (oznaka.isEmpty() ? "" : " ") + "prireza za općinu " +
                         Tekst(r, "NazivOpcine"),
                     "colspan=\"2\""),
                  TdD(Iznos(r.d("PrirezPostotak"))), TdD(place ? Iznos(r.d("DoSadaPrirezIznos")) : QString()),
                  TdD(Iznos(r.d("PrirezIznos")))});
    h << "</table>"
      << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
      << Red({Td("UKUPNO " + shell::VelikaSlova(oznaka) + (oznaka.isEmpty() ? "" : " ") + "POREZA I PRIREZA:",
                 "colspan=\"3\" class=\"okvirT bojaSiva\""),
              TdD(Iznos(r.d("PorezIznos") + r.d("PrirezIznos")), "class=\"okvirT bojaSiva\""),
              TdD(B(Iznos(r.d("PorezIznos") + r.d("PrirezIznos"))), "class=\"okvirT bojaSiva\"")});
    if (r.d("IznosNaknada") > 0)
        h << Red({Td("UKUPNO NAKNADE", "colspan=\"4\""), TdD(B(Iznos(r.d("IznosNaknada"))))});
    // The header's payout already includes the compensations and is already reduced by the crisis
    // tax, so both are reversed to get the plain net. A payout of 1000 with 100 of compensations
    // and 20 of crisis tax prints 920 here; the last row of the table comes back to 1000.
    h << Red({Td("NETO (bruto - doprinosi - porez - prirez):", "colspan=\"4\" class=\"okvirT\""),
              TdD(B(Iznos(r.d("IznosIsplataNaRuke") - r.d("IznosNaknada") + r.d("KrizniPorezIznos"))),
                  "class=\"okvirT\"")});
    // The crisis tax has its own small block between the net and the final amount, because it
    // explains the difference between those two rows. Without such tax the block is left out.
    if (r.d("KrizniPorezIznos") != 0) {
        h << Red({Td(B("POSEBAN POREZ")), TdD("Osnovica"), TdD("Stopa"), TdD("Iznos"), Td(QString())});
        if (r.d("DoSadaKrizniPorezIznos") > 0)
            h << Red({Td("- Do sada plaćeno"), TdD(Iznos(r.d("DoSadaKrizniPorezOsnovica"))),
                      TdD(Iznos(r.d("DoSadaKrizniPorezStopa"))), TdD(Iznos(r.d("DoSadaKrizniPorezIznos"))),
                      Td(QString())});
        h << Red({Td("- Ukupno za platiti"), TdD(Iznos(r.d("KrizniPorezOsnovica"))),
                  TdD(Iznos(r.d("KrizniPorezStopa"))), TdD(Iznos(r.d("KrizniPorezIznos"))),
                  TdD(B(Iznos(r.d("KrizniPorezIznos"))))});
    }
    h << Red({Td("NETO ZA ISPLATU (bruto - doprinosi - porez - prirez + naknade):", "colspan=\"4\""),
              TdD(B(Iznos(r.d("IznosIsplataNaRuke"))))})
      << "</table>";
}

// The deductions and loans.
void ListicObustave(QStringList& h, const recListaDjelatnika& r, const OpcijeIspisa& o) {
    // Without deductions and loans the payslip has no such table at all, not even an empty total.
    if (r.UkupnoObustava > 0 || r.UkupnoKredita > 0) {
        // An empty cell that fills the unused places. The table has eight columns in both of its
        // parts and in the total, and each row has to make up that number.
        const QString prazna = Td(QString());
        h << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">";
        if (r.UkupnoObustava > 0) {
            h << Red({Td(B("OBUSTAVE"), "colspan=\"2\""), prazna, TdD("Rata"), TdD("Iznos"), prazna, prazna,
                      prazna});
            for (int k = 0; k < r.Obustave.size(); ++k) {
                const ObustavaListica& ob = r.Obustave[k];
                // The column for the instalment shows how many were paid up to the current run,
                // this one included when its day is not later.
                h << Red({Td(QString::number(k + 1) + "."),
                          Td(HtmlTekst(ob.Kreditor + " - " + ob.NazivObustave)), prazna,
                          TdD(Iznos(ob.BrojPlacenihRata)), TdD(Iznos(ob.Iznos)), prazna, prazna, prazna});
            }
            h << Red({Td("&nbsp;", "colspan=\"8\"")});
        }
        if (r.UkupnoKredita > 0) {
            // Without the details option the headings and cells for the total, the paid and the
            // remaining amount stay empty but are still written. Dropping them would shift the
            // instalment out of its column.
            const bool detalji = o.detaljiKredita;
            h << Red({Td(B("KREDITI"), "colspan=\"2\""), TdD(detalji ? "Uk.kredit" : ""), prazna,
                      TdD("Izn.rate"), TdD(detalji ? "Uk.uplać." : ""), TdD(detalji ? "Preostalo" : ""),
                      prazna});
            for (int k = 0; k < r.Krediti.size(); ++k) {
                const KreditListica& kr = r.Krediti[k];
                // The loan's creditor is cut to 15 characters at print time, while the record
                // keeps the full name. The account number goes on a second line in the same cell,
                // hence the alignment to the top.
                h << Red({Td(QString::number(k + 1) + ".", "valign=\"top\""),
                          Td(HtmlTekst(kr.KreditorNaziv.left(15) + " - " + kr.NazivKredita) +
                                 "<br>IBAN: " + HtmlTekst(kr.KreditorZiroRacun),
                             "valign=\"top\""),
                          TdD(detalji ? Iznos(kr.UkupanIznosKredita) : QString(), "valign=\"top\""), prazna,
                          TdD(Iznos(kr.IznosRate), "valign=\"top\""),
                          TdD(detalji ? Iznos(kr.UkupnoUplaceno) : QString(), "valign=\"top\""),
                          TdD(detalji ? Iznos(kr.PreostaliIznosKredita) : QString(), "valign=\"top\""),
                          prazna});
            }
        }
        const QString siva = QStringLiteral("class=\"okvirT bojaSiva\"");
        // The total is the header's own amount and covers deductions and loans together. It is not
        // the sum of the rows above, because the deductions in the list can come from several
        // chosen runs and this amount from one.
        h << Red({Td("UKUPNO OBUSTAVA I KREDITA:", "colspan=\"2\" " + siva), Td(QString(), siva),
                  Td(QString(), siva), TdD(Iznos(r.d("IznosObustava")), siva), Td(QString(), siva),
                  Td(QString(), siva), TdD(B(Iznos(r.d("IznosObustava"))), siva)})
          << "</table>";
    }
}

// The payout: to the regular account and the protected one, in the other currency too.
void ListicIsplata(QStringList& h, const recListaDjelatnika& r, const OpcijeIspisa& o, bool nemaIznosa) {
    // The payout is split between two accounts. Of 1000, with 150 in deductions and 250 for the
    // protected account, 600 go to the regular one. The part for the protected account is 0 when
    // that account is not active.
    const double zasticeni = Zasticeni(r);
    const double redovni = r.d("IznosIsplataNaRuke") - r.d("IznosObustava") - zasticeni;
    // The amount shown in the label of the bank variant: after deductions and less the unpaid pay,
    // with the protected part still in it. Without the unpaid option an empty list is passed, and
    // the function then gives 0.
    const double neto = r.d("IznosIsplataNaRuke") - r.d("IznosObustava") -
                        IznosNeisplacenePlace(o.neisplata ? o.obvezeNeisplate : QList<StavkaNeisplate>{});
    const QString okvir = QStringLiteral("class=\"okvirT okvirB bojaSiva\"");
    h << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">";
    // The bank variant names the bank and the account beside the amount; the other prints only the
    // currency. In both, an item without an amount to pay out turns the printed payout into zero.
    if (o.banka) {
        if (nemaIznosa)
            h << Red({Td(B("NEMA IZNOSA ZA ISPLATU:  &nbsp;" + Iznos(neto)), okvir),
                      TdD(B(o.oznakaValute + ":"), okvir), TdD(B(Iznos(0)), okvir)});
        else
            h << Red(
                {Td(B("ISPLATA:  &nbsp;" + Iznos(neto)) + "&nbsp;&nbsp;  (" + Tekst(r, "NazivBanke") + ")",
                    okvir),
                 TdD(Tekst(r, "BrojTekucegRacuna") + " " + B(o.oznakaValute + ":"), okvir),
                 TdD(B(Iznos(redovni)), okvir)});
    } else {
        h << Red({Td(B(nemaIznosa ? "NEMA IZNOSA ZA ISPLATU ILI JE PRIMITAK U NARAVI:" : "ISPLATA:"), okvir),
                  TdD(B(o.oznakaValute + ":"), okvir), TdD(B(Iznos(nemaIznosa ? 0 : redovni)), okvir)});
    }
    // The check of the rate also guards the division. Only the part for the regular account is
    // converted: 753.45 at a rate of 7.5345 prints 100.
    if (o.drugaValuta && o.tecaj != 0)
        h << Red({TdD("(1 Euro = " + Iznos(o.tecaj, 5) + " Kuna) " + HtmlTekst(o.oznakaDrugeValute) + ":",
                      "colspan=\"2\""),
                  TdD(Iznos(redovni / o.tecaj))});
    // The protected part has its own row only while the account is active and there is something
    // to pay out, in line with the zero printed above in the other case.
    if (!nemaIznosa && r.b("PlaceZasticeniRacunJeAktivan"))
        h << Red({Td(QString()),
                  TdD("Zaštićeni račun: " + Tekst(r, "BrojZasticenogRacuna") + " " + B(o.oznakaValute + ":")),
                  TdD(B(Iznos(zasticeni)))});
    h << "</table>";
}

} // namespace

// Builds one HTML document with all payslips in the order of the list. The document is opened by
// GlavaStranice and closed at the end of this function, so the parts in between must add only body
// content. An empty list gives a page without payslips.
QStringList IspisiIzvjesce(const QList<recListaDjelatnika>& lista, const OpcijeIspisa& o) {
    QStringList h;
    // The module's name decides between a salary and other income for all payslips of the print.
    // The comparison is exact, so the caller has to pass the name in this very spelling.
    const bool place = o.modul == QStringLiteral("Plaće");
    GlavaStranice(h, o.modul + " - PLATNI LISTIĆI",
                  "td {padding-left: 2mm; padding-top: 1px; padding-right: 1mm; padding-bottom: 1px;}");
    for (int i = 0; i < lista.size(); ++i) {
        const recListaDjelatnika& r = lista[i];
        // The break stands before each payslip but the first, so the print neither begins nor ends
        // with an empty page.
        if (i > 0)
            h << "<p style=\"page-break-before: always\">&nbsp;</p>";
        ListicZaglavlje(h, r, o);
        // The earnings have to be written before the payout, because their result tells
        // ListicIsplata whether to print an amount or zero.
        const bool nemaIznosa = ListicZarade(h, r, place);
        if (place)
            ListicOdbitak(h, r);
        ListicPorezi(h, r, place);
        ListicObustave(h, r, o);
        ListicIsplata(h, r, o, nemaIznosa);
        // The obligations come from the options and are the same for each payslip of the list, so
        // this option fits a print for one employee and one run.
        if (o.neisplata)
            h << IspisiNeisplatu(o, false);
        Potpis(h, r, o);
    }
    h << "</body>"
      << "</html>";
    return h;
}

namespace {

// Form IP1 of one employee: a table of twelve columns whose cells are framed one by one.
struct ObrazacIP1 {
    // The form holds only references, so it must not outlive the list, the record and the options.
    // The four public steps glava, radnoVrijeme, dohodak and isplata have to run in that order:
    // the first opens the table and the last closes it.
    QStringList& h;
    const recListaDjelatnika& r;
    const OpcijeIspisa& o;

    // Writes a row from pairs of text and column span. The spans of one call have to add up to
    // twelve, for instance 4, 2, 5 and 1, or the frame of the form breaks. The text goes in as it
    // is, so the caller converts database values first.
    void red(std::initializer_list<std::pair<QString, int>> celije, const QString& atr = {}) const {
        QString s = QStringLiteral("<tr>");
        for (const auto& [tekst, raspon] : celije)
            s += "<td class=\"okvirLTRB\"" +
                 (raspon > 1 ? " colspan=\"" + QString::number(raspon) + "\"" : QString()) +
                 (atr.isEmpty() ? QString() : " " + atr) + ">" + tekst + "</td>";
        h << s + "</tr>";
    }

    // The common row of the form: a description over eleven columns and an amount in the twelfth.
    void opis(const QString& tekst, const QString& iznos, bool podebljano = false) const {
        h << "<tr><td class=\"okvirLTRB\" colspan=\"11\">" + (podebljano ? B(tekst) : tekst) +
                 "</td><td class=\"okvirLTRB\" align=\"right\">" + (podebljano ? B(iznos) : iznos) +
                 "</td></tr>";
    }

    void naslov(const QString& tekst) const {
        h << "<tr><td class=\"okvirLTRB\" colspan=\"12\">" + B(tekst) + "</td></tr>";
    }

    // An item without a gross amount is shown with its net one. An item with 0 gross and 120 net
    // prints 120; as soon as there is a gross amount, the net is ignored.
    static double iznosStavke(const StavkaListica& s) {
        return s.BrutoPlaca != 0 ? s.BrutoPlaca : s.NetoPlaca;
    }

    // The hours and the amounts (gross, or net) of the lines whose field of the form starts so.
    std::pair<double, double> zbroj(const QString& prefiks, bool neto) const {
        // An item without a mark matches no prefix and enters none of these sums. The caller also
        // chooses the amount: section VI.2 adds the gross, section VI.3 the net.
        std::pair<double, double> z{0, 0};
        for (const StavkaListica& s : r.PlacaStavke)
            if (s.AopObrazacIP1.startsWith(prefiks)) {
                z.first += s.BrojSati;
                z.second += neto ? s.NetoPlaca : s.BrutoPlaca;
            }
        return z;
    }

    // I. to V.: the employee, the employer, the general data, the payment date and the period.
    void glava() const {
        // The first row has no content and only fixes the widths of the twelve columns. Without it
        // the browser would have to guess them from cells that span several columns. The widths
        // add up to 100 percent.
        h << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
          << "<tr><td width=\"3%\"></td><td width=\"17%\"></td><td width=\"15%\"></td><td width=\"20%\"></td>"
             "<td width=\"5%\"></td><td width=\"5%\"></td><td width=\"5%\"></td><td width=\"5%\"></td>"
             "<td width=\"5%\"></td><td width=\"5%\"></td><td width=\"5%\"></td><td width=\"10%\"></td></tr>";
        h << "<tr><td class=\"okvirLTRB\" colspan=\"10\">" +
                 B("OBRAČUN ISPLAĆENE PLAĆE/NAKNADE PLAĆE/PRIMITAKA NA TEMELJU RADNOG ODNOSA") +
                 "</td><td class=\"okvirLTRB bojaSiva\" colspan=\"2\" align=\"right\">" + B("Obrazac IP1") +
                 "</td></tr>";
        // The line depends on whether an account number is recorded, not on whether the protected
        // account is active. The payout in section XII does check the activity.
        const QString zasticeni =
            r.t("BrojZasticenogRacuna").isEmpty()
                ? QStringLiteral("5. IBAN računa iz čl. 212. Ovršnog zakona: nema")
                : "5. IBAN računa iz čl. 212. Ovršnog zakona: " +
                      B(Tekst(r, "BrojZasticenogRacuna") + " kod " + Tekst(r, "NazivBanke"));
        h << "<tr><td class=\"okvirLTRB\" colspan=\"5\" valign=\"top\">" + B("I. PODACI O RADNIKU") +
                 "<br>1. Ime i prezime: " + B(Tekst(r, "Ime") + " " + Tekst(r, "Prezime")) +
                 "<br>2. Adresa: " + B(Tekst(r, "Adresa")) + "<br>3. OIB: " + B(Tekst(r, "OIB")) +
                 "<br>4. IBAN računa: " +
                 B(Tekst(r, "BrojTekucegRacuna") + " kod " + Tekst(r, "NazivBanke")) + "<br>" + zasticeni +
                 "</td><td class=\"okvirLTRB\" colspan=\"7\" valign=\"top\">" + B("II. PODACI O POSLODAVCU") +
                 "<br>1. Tvrtka / ime i prezime: " + B(Tekst(r, "RONaziv")) +
                 "<br>2. Adresa: " + B(Tekst(r, "ROAdresa")) + "<br>3. OIB: " + B(Tekst(r, "ROOIB")) +
                 "<br>4. IBAN računa: " + B(Tekst(r, "ROZiroRacun") + " kod " + Tekst(r, "RONazivBanke")) +
                 "</td></tr>";
        // Section III is optional. The numbers of the sections that follow are fixed texts, so
        // they do not move up when it is left out.
        if (o.opcePodaci) {
            naslov(QStringLiteral("III. OPĆI PODACI POTREBNI ZA OBRAČUN PLAĆE"));
            red({{"1.1 Radno mjesto:", 2},
                 {Tekst(r, "RadnoMjestoNaziv"), 4},
                 {"1.8 Koeficijent rada:", 4},
                 {Iznos(r.d("RadnoMjestoKoeficijentRada"), 3), 2}});
            red({{"1.2 Broj bodova:", 2},
                 {Iznos(r.d("RadnoMjestoBrojBodova"), 3), 1},
                 {"1.5 Vrijednost boda:", 1},
                 {Iznos(r.d("VrijednostBoda"), 3), 3},
                 {"1.9 Vrijednost dana:", 3},
                 {Iznos(r.d("VrijednostDana"), 3), 2}});
            red({{"1.3 Stručna sprema:", 2},
                 {Tekst(r, "OznakaStrucneSpreme"), 1},
                 {"1.6 Radni staž godina:", 1},
                 {QString::number(r.GodineStaza), 3},
                 {"1.10 Stalni dodatak:", 3},
                 {Iznos(r.d("IznosStalnogDodatka")), 2}});
            // Shows the seniority supplement as years times the percentage, in the same form as
            // the payslip's head.
            red({{"1.4 Koef.str.spreme:", 2},
                 {Iznos(r.d("KoeficijentStrucneSpreme"), 3), 1},
                 {"1.7 [" + QString::number(r.GodineStaza) + " * " + Iznos(r.d("PostotakMinulogRada"), 3) +
                      "% = " + Iznos(r.GodineStaza * r.d("PostotakMinulogRada") / 100, 3) + "]",
                  3},
                 {"1.11 Mjesečna satnica:", 4},
                 {Iznos(r.d("MjesecnaSatnica")), 2}});
        }
        naslov(QStringLiteral("IV. DATUM ISPLATE / OBRAČUNA"));
        red({{"1.1.", 1}, {"Datum isplate", 1}, {r.t("DatumIsplate"), 10}});
        // The period combines the year and month of the run with the first and last day found
        // among the employee's items.
        naslov("V. RAZDOBLJE NA KOJE SE " + Tekst(r, "NazivVrsteDohotka") + " ODNOSI: GODINA " +
               r.t("GodinaObracuna") + ", MJESEC " + r.t("MjesecObracuna") + ", DANI U MJESECU OD " +
               QString::number(r.OdDanUMjesecu) + " DO " + QString::number(r.DoDanUMjesecu));
    }

    // VI.: the working time and the pay, the compensations and the receipts of employment.
    void radnoVrijeme() const {
        // The heading and the total come from the header's hours and gross. The subsections below
        // decide for themselves whether to print, by the marks of the items.
        if (r.d("SatiUkupno") != 0 || r.d("BrutoUkupno") != 0) {
            naslov(QStringLiteral(
                "VI. PODACI O RADNOM VREMENU I OSTVARENOJ PLAĆI/NAKNADI PLAĆE/PRIMICIMA NA TEMELJU "
                "RADNOG ODNOSA"));
            red({{B("OPIS"), 4}, {B("SATI"), 2}, {B("ELEMENT<br>OBRAČUNA"), 5}, {B("IZNOS"), 1}});
            red({{"1. REDOVNI MJESEČNI FOND SATI I UKUPAN IZNOS PLAĆE/NAKNADE PLAĆE/PRIMITAKA NA TEMELJU "
                  "RADNOG "
                  "ODNOSA (VI.2. + VI.3. + VI.4.)",
                  4},
                 {Iznos(r.d("SatiUkupno")), 2},
                 {QString(), 5},
                 {B(Iznos(r.d("BrutoUkupno"))), 1}});
        }
        // The sum takes all items under "06.02.", while the rows below cover five groups of it. An
        // item with another group number counts in the sum but has no row.
        const auto vi2 = zbroj(QStringLiteral("06.02."), false);
        if (vi2.first != 0 || vi2.second != 0) {
            red({{"2. PODACI O VRSTI I IZNOSIMA OSTVARENE PLAĆE/NAKNADE PLAĆE I BROJU OSTVARENIH SATI "
                  "RADA/NAKNADE NA TERET POSLODAVCA (VI.2.2.1. + ... + VI.2.5.n.",
                  4},
                 {Iznos(vi2.first), 2},
                 {QString(), 5},
                 {Iznos(vi2.second), 1}});
            // The outer loop puts the rows in the order of the form's groups whatever the order of
            // the items; inside a group the items keep the order of the list.
            for (const char* prefiks : {"06.02.02", "06.02.03", "06.02.04", "06.02.05", "06.02.06"})
                for (const StavkaListica& s : r.PlacaStavke) {
                    if (!s.AopObrazacIP1.startsWith(QLatin1String(prefiks)))
                        continue;
                    // The formula stays empty unless a case below fills it. One group gets dots,
                    // another none, and the rest need hours times coefficient different from zero,
                    // since that product is the divisor of the unit price.
                    QString element;
                    const QString p = QString::fromLatin1(prefiks);
                    if (p == QLatin1String("06.02.05")) {
                        element = QStringLiteral("...");
                    } else if (p != QLatin1String("06.02.06") && s.BrojSati * s.Koeficijent != 0) {
                        const QString H = Iznos(s.BrojSati), K = Iznos(s.Koeficijent);
                        // With a seniority part, the unit price is worked back from the gross
                        // without it. For 1680 gross, 80 of it seniority, 160 hours and a
                        // coefficient of 1, (1680 - 80) / 160 gives 10, and the text shows the
                        // years times the percentage as well. The coefficient is written only when
                        // it differs from 1.
                        if (s.MinuliRadBruto != 0) {
                            const double u = (s.BrutoPlaca - s.MinuliRadBruto) / (s.BrojSati * s.Koeficijent);
                            element = H + " * [" + Iznos(u, 4) + " * (" + QString::number(r.GodineStaza) +
                                      " * " + Iznos(r.d("PostotakMinulogRada")) + ")%" +
                                      (s.Koeficijent != 1 ? " * " + K : QString()) + "]";
                        } else {
                            // Without a seniority part the whole gross is divided. For 2400 gross,
                            // 160 hours and a coefficient of 1.5 the price is 10, printed as 160 *
                            // (10 * 1.5), each number in its own format.
                            const double u = s.BrutoPlaca / (s.BrojSati * s.Koeficijent);
                            element =
                                H + " * (" + Iznos(u, 4) + (s.Koeficijent != 1 ? " * " + K : QString()) + ")";
                        }
                    }
                    // Items of this group show only their hours: the cells for the formula and the
                    // amount are grey, and the amount is left empty.
                    const bool sivo = p == QLatin1String("06.02.06");
                    h << "<tr><td class=\"okvirLTRB\">" + RbrIzAOP(s.AopObrazacIP1) +
                             "</td><td class=\"okvirLTRB\" "
                             "colspan=\"3\">" +
                             HtmlTekst(s.NazivVrsteZarada) +
                             "</td><td class=\"okvirLTRB\" colspan=\"2\" align=\"center\">" +
                             Iznos(s.BrojSati) + "</td><td class=\"okvirLTRB" + (sivo ? " bojaSiva" : "") +
                             "\" colspan=\"5\" align=\"center\">" + element + "</td><td class=\"okvirLTRB" +
                             (sivo ? " bojaSiva" : "") + "\" align=\"right\">" +
                             (sivo ? QString() : Iznos(iznosStavke(s))) + "</td></tr>";
                }
        }
        // These items are totalled by their net amount, and the heading is printed only when hours
        // or amount are not zero. The rows with their periods follow in a separate loop.
        const auto vi3 = zbroj(QStringLiteral("06.03."), true);
        if (vi3.first != 0 || vi3.second != 0) {
            red({{B("OPIS"), 4}, {B("SATI"), 2}, {B("ELEMENT<br>OBRAČUNA"), 5}, {B("NAKNADA"), 1}});
            red({{"3. PODACI O VRSTI I IZNOSIMA OSTVARENE NAKNADE I BROJU OSTVARENIH SATI NAKNADE NA TERET "
                  "HZZO",
                  4},
                 {Iznos(vi3.first), 2},
                 {QString(), 5},
                 {Iznos(vi3.second), 1}});
        }
        for (const StavkaListica& s : r.PlacaStavke)
            if (s.AopObrazacIP1.startsWith(QLatin1String("06.03.")))
                red({{RbrIzAOP(s.AopObrazacIP1), 1},
                     {HtmlTekst(s.NazivVrsteZarada), 3},
                     {Iznos(s.BrojSati), 2},
                     {Datum(s.OdDatuma) + " - " + Datum(s.DoDatuma), 5},
                     {Iznos(iznosStavke(s)), 1}});
        // The flag prints the heading just before the first item of the group, so a payslip
        // without such items has no section VI.4.
        bool vi4 = false;
        for (const StavkaListica& s : r.PlacaStavke)
            if (s.AopObrazacIP1.startsWith(QLatin1String("06.04."))) {
                if (!vi4)
                    red({{B("4. PRIMICI NA TEMELJU RADNOG ODNOSA (koji se u smislu Zakona o radu ne smatraju "
                            "plaćom) "
                            "(VI.4.4.1. + ... VI.4..4.n.)"),
                          4},
                         {B("IZNOS DOPRINOSA<br>IZ OSNOVICE"), 2},
                         {B("SATI/MJESEC/<br>GODINA"), 5},
                         {B("IZNOS"), 1}});
                vi4 = true;
                red({{RbrIzAOP(s.AopObrazacIP1), 1},
                     {HtmlTekst(s.NazivVrsteZarada), 3},
                     {QString(), 2},
                     {Iznos(s.BrojSati), 5},
                     {Iznos(iznosStavke(s)), 1}});
            }
    }

    // VII. to IX.: the basis of the contributions, the income, the allowance and the tax.
    void dohodak() const {
        // Sections VII and the first part of VIII need a gross or a net income. The condition is
        // repeated before point 10, so that the total and the amount of the pay appear together
        // with these rows.
        if (r.d("BrutoUkupno") != 0 || r.d("NetoUkupno") != 0) {
            opis(QStringLiteral("VII. UTVRĐIVANJE DOPRINOSA IZ OSNOVICE - OPIS"), QStringLiteral("IZNOS"),
                 true);
            opis(QStringLiteral("OSNOVICA ZA UTVRĐIVANJE DOPRINOSA PREMA OPOREZIVIM NAKNADAMA"), QString(),
                 true);
            // Only contributions with an amount get a row, and the counter rises only for them, so
            // the numbers here have no gaps. The same list is run through twice: first for the
            // bases, then, with the counter reset, for the amounts.
            int n = 0;
            for (const DoprinosListica& d : r.DoprinosiIzPlace)
                if (d.Iznos != 0)
                    red({{QString::number(++n) + ".", 1}, {HtmlTekst(d.Naziv), 10}, {Iznos(d.Osnovica), 1}});
            opis(QStringLiteral("VIII. UTVRĐIVANJE POREZA NA DOHODAK I PRIREZA POREZU NA DOHODAK"), QString(),
                 true);
            opis(QStringLiteral("1. IZNOS OSTVARENOG OPOREZIVOG PRIMITKA"), Iznos(r.d("BrutoUkupno")));
            opis(QStringLiteral("2. IZDACI (VIII.2.1. + VIII.2.2.)"), Iznos(r.UkupnoDoprinosiIzPlaceIznos));
            n = 0;
            for (const DoprinosListica& d : r.DoprinosiIzPlace)
                if (d.Iznos != 0)
                    red({{QString::number(++n) + ".", 1}, {HtmlTekst(d.Naziv), 10}, {Iznos(d.Iznos), 1}});
            opis(QStringLiteral("3. DOHODAK (VIII.1. - VIII.2.)"), Iznos(r.d("NetoUkupno")));
            opis(QStringLiteral("4. NEOPOREZIVI ODBITAK (UKUPAN FAKTOR OSOBNOG ODBITKA)"),
                 Iznos(r.d("IskoristenoOslobodjenjeIznos")));
        }
        // An optional breakdown of the allowance. The product of base and coefficient is computed
        // here, while the allowance really used is read from the header and can differ from it.
        if (o.razradaOdbitka) {
            const PoreziListica& p = r.Porezi;
            red({{"4. OSOBNI ODBITAK", 5}, {"Osnovica", 4}, {"Koef.", 2}, {"Iznos", 1}});
            if (p.NeoporeziviOsobniOdbitak != 0)
                h << "<tr><td class=\"okvirLTRB\" colspan=\"5\">4.1 Neoporezivi osobni odbitak</td><td "
                     "class=\"okvirLTRB\" colspan=\"4\">" +
                         Iznos(p.NeoporeziviOsobniOdbitak) +
                         "</td><td class=\"okvirLTRB\" colspan=\"2\"></td><td class=\"okvirLTRB\"></td><td "
                         "width=\"10%\" align=\"center\">" +
                         Iznos(r.d("FaktorOsobni"), 3) + "</td></tr>";
            red({{p.NeoporeziviOsobniOdbitak != 0 ? "4.2 Neoporeziva osnovica"
                                                  : "4.2 Neoporeziva osnovica * Koeficijent",
                  5},
                 {Iznos(p.NeoporezivaOsnovica), 4},
                 {Iznos(r.d("KoeficijentOslobodjenja"), 3), 2},
                 {Iznos(p.NeoporezivaOsnovica * r.d("KoeficijentOslobodjenja")), 1}});
            red({{"4.3 Stvarno iskorišteni osobni odbitak", 5},
                 {QString(), 4},
                 {QString(), 2},
                 {Iznos(r.d("IskoristenoOslobodjenjeIznos")), 1}});
        }
        // The tax of the main query includes the annual correction, so it is taken off to give the
        // tax of this run alone, as on the payslip.
        const double porezBezKorekcije = r.d("PorezIznos") - r.d("GodisnjaKorekcijaPorezIznos");
        if (r.d("PoreznaOsnovicaIznos") != 0 || porezBezKorekcije != 0) {
            const double osnovica = r.d("PoreznaOsnovicaIznos"), granica = r.d("PrvaPoreznaGranica");
            opis(QStringLiteral("5. POREZNA OSNOVICA (VIII.3. - VIII.4.)"), Iznos(osnovica));
            opis("6. UKUPAN IZNOS POREZA  (VIII.6.1. + ... + VIII.6.n.) - Grad/Općina: " +
                     Tekst(r, "NazivOpcine"),
                 Iznos(porezBezKorekcije));
            red({{QString(), 1}, {"STOPA (%)", 1}, {"OSNOVICA", 9}, {"IZNOS", 1}});
            if (r.Porezi.StopaIznos[0] > 0 || r.Porezi.nStopaIznos[0] > 0)
                red({{"6.1.", 1},
                     {Iznos(r.Porezi.Stopa[0]) + " %", 1},
                     {Iznos(osnovica > granica ? granica : osnovica), 9},
                     {Iznos(r.Porezi.StopaIznos[0]), 1}});
            if (r.Porezi.StopaIznos[1] > 0 || r.Porezi.nStopaIznos[1] > 0)
                red({{"6.2.", 1},
                     {Iznos(r.Porezi.Stopa[1]) + " %", 1},
                     {Iznos(osnovica > granica ? osnovica - granica : osnovica), 9},
                     {Iznos(r.Porezi.StopaIznos[1]), 1}});
        }
        // The relief has its own point because the total in point 10 is described as reduced by
        // it.
        if (r.d("IznosUmanjenjaPorezaZaHRVI") != 0) {
            red({{"7. IZNOS UMANJENJA OBVEZE POREZA ZA POSTOTAK INVALIDNOSTI HRVI-a (" +
                      Iznos(r.d("PostoUmanjenjaPorezaZaHRVI")) + " %)",
                  6},
                 {Iznos(r.d("IznosUmanjenjaPorezaZaHRVI")), 6}});
        }
        if (r.d("PrirezIznos") != 0) {
            red({{"8. IZNOS PRIREZA (" + Iznos(r.d("PrirezPostotak")) + " %)", 8},
                 {Iznos(r.d("PrirezIznos")), 4}});
        }
        if (r.d("GodisnjaKorekcijaPorezIznos") != 0 || r.d("GodisnjaKorekcijaPrirezIznos") != 0) {
            opis(QStringLiteral("9. KOREKCIJA POREZA I PRIREZA +/- (VIII.9.1. + ... + VIII.9.n)"),
                 QStringLiteral("..."));
            red({{"9.1.", 1}, {QString(), 10}, {"...", 1}});
            red({{"9.n.", 1}, {"...", 10}, {"...", 1}});
        }
        // The payslip's amount cites the total (VIII.10.): it is printed whenever the amount is.
        if (r.d("BrutoUkupno") != 0 || r.d("NetoUkupno") != 0) {
            opis(QStringLiteral("10. UKUPNO POREZ I PRIREZ (VIII.6. - VIII.7. + VIII.8. + VIII.9.)"),
                 Iznos(r.d("PorezIznos") + r.d("PrirezIznos")));
            opis(QStringLiteral("IX. IZNOS PLAĆE (VIII.3. - VIII.10.)"),
                 Iznos(r.d("NetoUkupno") - (r.d("PorezIznos") + r.d("PrirezIznos"))));
        }
    }

    // X. to XV.: the non-taxable receipts, the deductions, the payout, the contributions on the
    // pay and the cost of labour.
    void isplata() const {
        // Works like the flag in section VI.4: the heading and the column titles are written
        // before the first non-taxable receipt, and the whole section is missing when there is
        // none.
        bool x = false;
        for (const StavkaListica& s : r.PlacaStavke)
            if (s.AopObrazacIP1.startsWith(QLatin1String("10."))) {
                if (!x) {
                    naslov(QStringLiteral(
                        "X. VRSTE I IZNOSI NEOPOREZIVIH PRIMITAKA (X.1. - X.n.) i oznaka mjeseca ili "
                        "godine za koji se primitak isplaćuje"));
                    red({{QString(), 1}, {"VRSTA NEOPOREZIVOG PRIMITKA", 4}, {"RAZDOBLJE", 6}, {"IZNOS", 1}});
                }
                x = true;
                red({{RbrIzAOP(s.AopObrazacIP1), 1},
                     {HtmlTekst(s.NazivVrsteZarada), 4},
                     {Datum(s.OdDatuma) + " - " + Datum(s.DoDatuma), 6},
                     {Iznos(iznosStavke(s)), 1}});
            }
        opis(QStringLiteral("XI. VRSTE I IZNOSI OBUSTAVA IZ PLAĆE (XI.1. + ... + XI.n.)"),
             Iznos(r.d("IznosObustava")));
        // One counter runs through deductions and loans, because they share section XI. Two
        // deductions and one loan are numbered 1, 2 and 3.
        int n = 0;
        if (r.UkupnoObustava > 0)
            for (const ObustavaListica& ob : r.Obustave)
                red({{QString::number(++n) + ".", 1},
                     {HtmlTekst(ob.Kreditor + " - " + ob.NazivObustave), 10},
                     {Iznos(ob.Iznos), 1}});
        if (r.UkupnoKredita > 0)
            for (const KreditListica& k : r.Krediti)
                red({{QString::number(++n) + ".", 1},
                     {HtmlTekst(k.KreditorNaziv.left(15) + " - " + k.NazivKredita), 10},
                     {Iznos(k.IznosRate), 1}});
        // The same test as in ListicZarade, repeated here because the form does not go through the
        // payslip's functions.
        bool nemaIznosa = false;
        for (const StavkaListica& s : r.PlacaStavke)
            nemaIznosa = nemaIznosa || s.NemaIznosaZaIsplatu;
        // Z is the part for the protected account and R the rest for the regular one. Together
        // they give the amount of section XII.
        const double Z = Zasticeni(r), R = r.d("IznosIsplataNaRuke") - r.d("IznosObustava") - Z;
        opis(QStringLiteral("XII. IZNOSI ZA ISPLATU NAKON OBUSTAVA (IV. + X. - XI.)"),
             Iznos(r.d("IznosIsplataNaRuke") - r.d("IznosObustava")), true);
        // The second currency appears only inside the description, converted at the rate of the
        // options. The rate is tested first, so that a zero never reaches the division; the amount
        // column keeps the main currency.
        const QString redovan =
            o.drugaValuta && o.tecaj != 0
                ? "Iznos za isplatu isplaćen radniku na redovan račun (1 Euro = " + Iznos(o.tecaj, 5) +
                      " Kuna) " + HtmlTekst(o.oznakaDrugeValute) + ":&nbsp" + Iznos(R / o.tecaj)
                : QStringLiteral("Iznos za isplatu isplaćen radniku na redovan račun");
        red({{"1.", 1}, {redovan, 10}, {B(Iznos(R)), 1}});
        // The second row is left out when the account is not active or when an item has no amount
        // to pay out.
        if (r.b("PlaceZasticeniRacunJeAktivan") && !nemaIznosa)
            red({{"2.", 1},
                 {"Iznos plaće/naknade plaće isplaćen radniku za račun iz čl. 212. Ovršnog zakona", 10},
                 {B(Iznos(Z)), 1}});
        naslov(QStringLiteral("XIII. DOPRINOSI NA OSNOVICU"));
        opis(QStringLiteral("1. OSNOVICA ZA UTVRĐIVANJE DOPRINOSA NA OSNOVICU"), Iznos(r.d("BrutoUkupno")));
        opis(QStringLiteral("2. IZNOS DOPRINOSA NA OSNOVICU (XIII.2.1. + ... + XIII.2.n.)"),
             Iznos(r.UkupnoDoprinosiNaPlacuIznos));
        // The counter starts again for the contributions on the pay, and zero amounts are passed
        // over without using up a number.
        n = 0;
        for (const DoprinosListica& d : r.DoprinosiNaPlacu)
            if (d.Iznos != 0)
                red({{QString::number(++n) + ".", 1}, {HtmlTekst(d.Naziv), 10}, {Iznos(d.Iznos), 1}});
        // The cost of labour adds what the employer pays on top of the gross: 1000 gross, 50 in
        // compensations and 165 in contributions on the pay give 1215.
        opis(QStringLiteral("XIV. UKUPAN TROŠAK RADA (VI.2. + X. + XIII.2.)"),
             Iznos(r.d("BrutoUkupno") + r.d("IznosNaknada") + r.UkupnoDoprinosiNaPlacuIznos));
        red({{B("XV. NAPOMENA:"), 6}, {"<center>Ovlaštena osoba poslodavca</center>", 6}});
        // Closes the table that glava opened; the place for the signature stands in a table of its
        // own below it.
        h << "</table>"
          << "<br>"
          << "<table width=\"100%\"><tr><td align=\"right\"><br><br>" +
                 HtmlTekst(shell::VelikaSlova(r.t("FunkcijaOdgovorneOsobe"))) + ": " +
                 Tekst(r, "ImeOdgovorneOsobe") + " " + QString(34, '_') + "</td></tr></table>";
    }
};

} // namespace

QStringList IspisiObrazacIP1(const QList<recListaDjelatnika>& lista, const OpcijeIspisa& o) {
    QStringList h;
    GlavaStranice(h, QStringLiteral("Plaće - Obrazac IP1"), QStringLiteral("td {font-size: 10px;}"));
    for (int i = 0; i < lista.size(); ++i) {
        const recListaDjelatnika& r = lista[i];
        if (i > 0)
            h << "<p style=\"page-break-before: always\"></p>";
        // The form appends to the list of this function, so the document grows in the order of the
        // four calls. A new object is made for each payslip.
        const ObrazacIP1 f{h, r, o};
        f.glava();
        f.radnoVrijeme();
        f.dohodak();
        f.isplata();
    }
    h << "</body>"
      << "</html>";
    return h;
}

QStringList IspisiObrazacNP1(const QList<recListaDjelatnika>& lista, const OpcijeIspisa& o) {
    QStringList h;
    GlavaStranice(h, QStringLiteral("Plaće - Obrazac NP1"), QStringLiteral("td {font-size: 10px;}"));
    // Only the first record of the list is printed, so the caller has to put the wanted payslip
    // there. An empty list gives a page without a form, and the check keeps first from being
    // called on it.
    if (!lista.isEmpty()) {
        const recListaDjelatnika& r = lista.first();
        h << "<table width=\"100%\" cellspacing=\"0\">"
          << Red({Td(B("OBRAČUN NEISPLAĆENE ILI DJELOMIČNO ISPLAĆENE PLAĆE/NAKNADE PLAĆE"),
                     "width=\"85%\" class=\"okvirLTRB\""),
                  TdD(B("Obrazac NP1"), "width=\"15%\" class=\"bojaSiva\"")})
          << "</table>";
        const QString zasticeni =
            r.t("BrojZasticenogRacuna").isEmpty()
                ? QStringLiteral("5. IBAN računa iz čl. 212. Ovršnog zakona: nema")
                : "5. IBAN računa iz čl. 212. Ovršnog zakona: " + Tekst(r, "BrojZasticenogRacuna") + " kod " +
                      Tekst(r, "NazivBanke");
        h << "<table width=\"100%\" cellspacing=\"0\">"
          << Red({Td(B("I. PODACI O RADNIKU") + "<br>1. Ime i prezime: " + Tekst(r, "Ime") + " " +
                         Tekst(r, "Prezime") + "<br>2. Adresa: " + Tekst(r, "Adresa") + "<br>3. OIB: " +
                         Tekst(r, "OIB") + "<br>4. IBAN računa: " + Tekst(r, "BrojTekucegRacuna") + " kod " +
                         Tekst(r, "NazivBanke") + "<br>" + zasticeni,
                     "width=\"60%\" valign=\"top\" class=\"okvirLTRB\""),
                  Td(B("II. PODACI O POSLODAVCU") + "<br>1. Tvrtka / ime i prezime: " + Tekst(r, "RONaziv") +
                         "<br>2. Adresa: " + Tekst(r, "ROAdresa") + "<br>3. OIB: " + Tekst(r, "ROOIB") +
                         "<br>4. IBAN računa: " + Tekst(r, "ROZiroRacun") + " kod " +
                         Tekst(r, "RONazivBanke"),
                     "width=\"40%\" colspan=\"2\" valign=\"top\" class=\"okvirTRB\"")})
          << "</table>";
        // The same split as on the payslip and on form IP1. Point 1 prints R + Z, which is the
        // payout after deductions: with 600 and 250 it shows 850, followed by the two parts.
        const double Z = Zasticeni(r), R = r.d("IznosIsplataNaRuke") - r.d("IznosObustava") - Z;
        h << "<br>"
          << "<table width=\"100%\" cellspacing=\"0\">"
          << Red({Td(B("III. RAZDOBLJE NA KOJE SE " + Tekst(r, "NazivVrsteDohotka") + " ODNOSI: GODINA " +
                       r.t("GodinaObracuna") + ", MJESEC " + r.t("MjesecObracuna") + ", DANI U MJESECU OD " +
                       QString::number(r.OdDanUMjesecu) + " DO " + QString::number(r.DoDanUMjesecu)),
                     "class=\"okvirLTR\"")})
          << "</table>"
          << "<table width=\"100%\" cellspacing=\"0\">"
          << Red({Td(B("IV. PODACI O PLAĆI/NAKNADI PLAĆE/DIJELU PLAĆE/NAKNADE PLAĆE KOJI NISU ISPLAĆENI "
                       "RADNIKU DO "
                       "IZDAVANJA OBRAČUNA"),
                     "colspan=\"3\" class=\"okvirLTRB\"")})
          << Red({Td(B("OPIS"), "colspan=\"2\" align=\"center\" class=\"okvirLRB\""),
                  TdD(B("IZNOS"), "class=\"okvirRB\"")})
          << Red({Td(B("1"), "colspan=\"2\" align=\"center\" class=\"okvirLRB\""),
                  TdD(B("2"), "class=\"okvirRB\"")})
          << Red({Td(B("1. IZNOS PLAĆE/NAKNADE PLAĆE ZA ISPLATU RADNIKU (IV.1.1. + IV.1.2.)"),
                     "colspan=\"2\" width=\"80%\" class=\"okvirLRB\""),
                  TdD(B(Iznos(R + Z)), "width=\"20%\" class=\"okvirRB\"")})
          << Red({Td("1.1.", "width=\"2%\" class=\"okvirLRB\""),
                  Td("Iznos plaće/naknade plaće za isplatu radniku na redovan račun",
                     "width=\"78%\" class=\"okvirRB\""),
                  TdD(Iznos(R), "class=\"okvirRB\"")})
          << Red({Td("1.2.", "class=\"okvirLRB\""),
                  Td("Iznos plaće/naknade plaće za isplatu radniku na račun iz čl. 212. Ovršnog zakona",
                     "class=\"okvirRB\""),
                  TdD(Iznos(Z), "class=\"okvirRB\"")})
          << "</table>";
        // The table of unpaid public dues is the form's point 2 and is added only with the unpaid
        // option. The second argument selects the official layout with three rows per obligation.
        if (o.neisplata)
            h << IspisiNeisplatu(o, true);
        // The due date and the date of delivery are printed as blank lines to fill in by hand,
        // while the place and date of issue come from the options.
        h << "<br><br>"
          << "<table width=\"100%\" cellspacing=\"1\">"
          << Red({Td(B("V. DATUM DOSPJELOSTI PLAĆE/NAKNADE PLAĆE: _________________________"),
                     "colspan=\"2\"")})
          << Red({Td(
                 B("VI. NAPOMENA: Na dospjeli a Neisplaćeni iznos plaće/naknade plaće/obustave iz plaće <br>"
                   "                   teče zakonska zatezna kamata propisana sukladno članku 29. Zakona o "
                   "obveznim odnosima za odnose koji nisu odnosi iz trgovačkih ugovora <br>"
                   "                   i ugovora između trgovca i osobe javnog prava, počevši od datum "
                   "dospijeća pa do isplate."),
                 "colspan=\"2\"")})
          << Red({Td(B("VII. MJESTO I DATUM IZDAVANJA: " + HtmlTekst(o.mjestoIzdavanja) + ", " +
                       HtmlTekst(o.datumIzdavanja)),
                     "width=\"60%\""),
                  Td("IME I PREZIME<br>OVLAŠTENE OSOBE POSLODAVCA<br><br><br><br>" + QString(32, '_') +
                         "<br>(potpis ovlaštene osobe poslodavca)",
                     "width=\"40%\" rowspan=\"2\" align=\"center\"")})
          << Red({Td(B("VIII. DATUM PREDAJE RADNIKU: _________________________"), "width=\"60%\"")})
          << "</table>";
    }
    h << "</body>"
      << "</html>";
    return h;
}

} // namespace payroll::izvjestaji
