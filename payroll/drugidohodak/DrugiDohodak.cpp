/*
 * Calculates other-income runs and stores their items. A form takes defaults from Zadano, checks
 * them with ProvjeriObracun and gets the persons from Djelatnici; Postavke and Parametri then
 * supply the switches and rates that ObracunIzBruta or ObracunIzNeta turn into amounts.
 * SpremiStavku works on an item whose header row is already in PlacaZaglavlja and derives its
 * contribution, deduction and wage lines from it. PopuniIzSkupina creates such headers for members
 * of chosen groups and calls SpremiStavku for each, and Zavrsi removes the items left without a
 * gross. Queries are narrowed by the entity in ro_ and the income kind in vrsta_, both set by the
 * constructor.
 */
#include "payroll/drugidohodak/DrugiDohodak.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <exception>

namespace payroll::drugidohodak {

namespace {

// An empty literal would break the SQL text around it. NULL::uuid keeps the statement valid, and
// since a comparison with NULL is not true in SQL, a lookup by such a key finds no row.
QString K(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL::uuid") : l;
}

QString N(double x) {
    return funkcije::BrojLiteral(x);
}

QString T(ado::TADOQuery& q, const char* polje) {
    return q.FieldByName(QString::fromLatin1(polje)).AsString();
}

double D(ado::TADOQuery& q, const char* polje) {
    return q.FieldByName(QString::fromLatin1(polje)).AsFloat();
}

// Brings an identifier to one spelling, without braces and in lower case, so that keys from the
// database and from forms can be compared as text: {AB12} and ab12 become equal.
QString Bez(const QString& id) {
    return QString(id).remove('{').remove('}').toLower();
}

// Payouts from this day on take their rates from the municipality unless the run says otherwise.
// Comparisons use <, so a payout on 1 January 2024 itself already falls under the new rule.
const QDate kPorezOpcina(2024, 1, 1);

// The persons' list of a run: the other-income work place of the entity valid on the calculation
// date, the residence then, and the latest rates of its municipality on the payout date.
QString UpitDjelatnika(const QString& obracun, const QString& djelatnik = {}) {
    // The joins are inner ones, so a person with no residence on the calculation date, or whose
    // municipality has no rates yet on the payout date, is missing from the list altogether.
    // Periods include both end days and an empty end means still valid. With rates valid from 1
    // January and 1 July, a payout on 15 June takes the January row. ORDER BY 2 sorts by the
    // joined surname and first name.
    return "SELECT DISTINCT D.ID::text AS ID, coalesce(D.Prezime, '') || ', ' || coalesce(D.Ime, '') AS "
           "Djelatnik, "
           "coalesce(D.OIB, '') AS OIB, coalesce(D.OznakaRadnika, '') AS Oznaka, "
           "coalesce(D.PlaceNacinIsplateID::text, '') AS PlaceNacinIsplateID, "
           "coalesce(D.DrugiDohociIdentifikatorObrazacIPID::text, '') AS IdentifikatorObrazacIPID, "
           "P.OpcinaID::text AS OpcinaID, OP.ID::text AS OpcinaPorezID, coalesce(OC.Sifra_5, '') AS Sifra5, "
           "coalesce(OP.PrirezPostotak, 0) AS PrirezPostotak, coalesce(OP.PrvaPoreznaStopa, 0) AS "
           "PrvaPoreznaStopa, "
           "coalesce(OP.PrvaPoreznaGranica, 0) AS PrvaPoreznaGranica, "
           "coalesce(OP.DrugaPoreznaStopa, 0) AS DrugaPoreznaStopa, "
           "coalesce(OP.DrugaPoreznaGranica, 0) AS DrugaPoreznaGranica "
           "FROM PlacaObracunParametri O "
           "JOIN KadrovskaDjelatniciRadnaMjesta RM ON RM.RadnaOrganizacijaID = O.RadnaOrganizacijaID "
           " AND RM.OdDatuma::date <= O.DatumObracuna::date "
           " AND (RM.DoDatuma IS NULL OR RM.DoDatuma::date >= O.DatumObracuna::date) "
           " AND coalesce(RM.PrimaDrugiDohodak, 0) = 1 "
           "JOIN KadrovskaDjelatnici D ON D.ID = RM.DjelatnikID "
           "JOIN KadrovskaDjelatniciPrebivalista P ON P.DjelatnikID = D.ID AND P.OdDatuma::date <= "
           "O.DatumObracuna::date "
           " AND (P.DoDatuma IS NULL OR P.DoDatuma::date >= O.DatumObracuna::date) "
           "JOIN Opcine OC ON OC.ID = P.OpcinaID "
           "JOIN LATERAL (SELECT X.* FROM OpcinePrirez X WHERE X.OpcinaID = P.OpcinaID "
           " AND X.VaziOdDatuma::date <= O.DatumIsplate::date ORDER BY X.VaziOdDatuma DESC LIMIT 1) OP ON "
           "true "
           "WHERE O.ID = " +
           K(obracun) + (djelatnik.isEmpty() ? QString() : " AND D.ID = " + K(djelatnik)) + " ORDER BY 2";
}

// Reads the current row, so the query must be open and not at its end. The names are the column
// aliases of UpitDjelatnika and have to change together with them.
Osoba CitajOsobu(ado::TADOQuery& q) {
    Osoba o;
    o.ID = T(q, "ID");
    o.Djelatnik = T(q, "Djelatnik");
    o.OIB = T(q, "OIB");
    o.Oznaka = T(q, "Oznaka");
    o.NacinIsplateID = T(q, "PlaceNacinIsplateID");
    o.IdentifikatorIPID = T(q, "IdentifikatorObrazacIPID");
    o.OpcinaID = T(q, "OpcinaID");
    o.OpcinaPorezID = T(q, "OpcinaPorezID");
    o.Sifra5 = T(q, "Sifra5");
    o.PrirezPostotak = D(q, "PrirezPostotak");
    o.PrvaStopa = D(q, "PrvaPoreznaStopa");
    o.PrvaGranica = D(q, "PrvaPoreznaGranica");
    o.DrugaStopa = D(q, "DrugaPoreznaStopa");
    o.DrugaGranica = D(q, "DrugaPoreznaGranica");
    return o;
}

} // namespace

// Rounds to cents with halves going away from zero. The small nudge repairs halves that binary
// fractions store slightly too low: 1.005 * 100 comes out just under 100.5 and would give 1.00,
// while with the nudge it gives 1.01. SpremiStavku repeats the same nudge in SQL for the
// contribution lines, so the two must stay alike.
double R2(double x) {
    const double pomak = x < 0 ? -0.0000000001 : 0.0000000001;
    return std::round((x + pomak) * 100.0) / 100.0;
}

// Works down from gross to payout. The caller sets the two expense percentages in s beforehand.
// For gross 1000, recognised expenses 30 %, contributions 10 % and tax 20 % without surtax:
// expenses 300, base 700, contributions 70, net 630, tax 126, payout 1000 - 70 - 126 = 804. When
// it returns false, s is already partly overwritten and must not be used as a result.
bool ObracunIzBruta(double B, IznosiStavke& s, const ParametriOsobe& p, const PostavkeObracuna& o,
                    QString* greska) {
    s.Bruto = B;
    s.Priznati = R2(s.PriznatiPostotak * B / 100);
    s.Dodatni = R2(s.DodatniPostotak * B / 100);
    const double osnovica = R2(B - s.Priznati - s.Dodatni);
    double c = 0;
    // Each contribution is rounded by itself before it is added, as the amounts are kept per
    // contribution. Two of 0.5 % on 101 give 0.51 + 0.51 = 1.02, where 1 % at once would give
    // 1.01. Contributions not taken from the wage do not reduce the net.
    if (o.ObradaDoprinosa && p.imaIzPlace)
        for (const Doprinos& d : p.doprinosi)
            if (d.IzPlace)
                c += R2(d.BrutoPostotak * osnovica / 100);
    s.DoprinosiIzPlace = c;
    s.Neto = osnovica - c;
    // Tax needs both the run's switch and a tax group found for the person; lacking either, tax
    // and surtax are zero and the payout is gross less contributions.
    if (o.ObradaPoreza && p.imaPorez) {
        s.Osnovica = R2(s.Neto);
        s.OpcinaPorezID = p.osoba.OpcinaPorezID;
        // Here the first rate of the person's tax group applies, and the PZ_ fields of the item
        // are left as they came in.
        if (o.DatumIsplate < kPorezOpcina) {
            s.Porez = R2(p.porez.PrvaStopa * s.Osnovica / 100);
        } else if (!o.NePorezIzOpcina) {
            const Osoba& m = p.osoba;
            // All four values are required although only the first rate enters the tax below,
            // because the item also records the second rate and both limits. A zero stands for a
            // value not entered, since the query turns NULL into 0.
            if (m.PrvaStopa == 0 || m.PrvaGranica == 0 || m.DrugaStopa == 0 || m.DrugaGranica == 0) {
                if (greska)
                    *greska =
                        "Za općinu djelatnika " + m.Djelatnik + " " + m.OIB +
                        " u matičnim podacima - Općine nisu unešene porezne stope ili granice - morate to "
                        "popuniti i ponoviti unos, jer od 1.1.2024 porezne stope propisuju Općine/Gradovi";
                return false;
            }
            s.Porez = R2(m.PrvaStopa * s.Osnovica / 100);
            // The rates used are copied into the item, so it keeps them even if the municipality's
            // row changes afterwards.
            s.PZ_PrvaStopa = m.PrvaStopa;
            s.PZ_PrvaGranica = m.PrvaGranica;
            s.PZ_DrugaStopa = m.DrugaStopa;
            s.PZ_DrugaGranica = m.DrugaGranica;
        } else {
            // The run opted out of municipal rates, so the tax group's own row is both applied and
            // recorded, and the municipality's gaps do not matter.
            s.Porez = R2(p.porez.PrvaStopa * s.Osnovica / 100);
            s.PZ_PrvaStopa = p.porez.PrvaStopa;
            s.PZ_PrvaGranica = p.porez.PrvaGranica;
            s.PZ_DrugaStopa = p.porez.DrugaStopa;
            s.PZ_DrugaGranica = p.porez.DrugaGranica;
        }
        s.PrirezPostotak = p.osoba.PrirezPostotak;
        // Surtax is a percentage of the rounded tax, not of the base: tax 126 at 10 % gives 12.60.
        s.Prirez = R2(s.PrirezPostotak * s.Porez / 100);
    } else {
        s.Porez = 0;
        s.Prirez = 0;
    }
    // Expenses are not subtracted here: they lower the base for contributions and tax but are
    // still paid out to the person.
    s.Isplata = B - c - s.Porez - s.Prirez;
    return true;
}

// Finds the gross for a wanted payout by estimating it with one combined rate, running
// ObracunIzBruta on it and correcting the remainder once. All amounts in s thus come from the same
// downward calculation, and its refusal over missing municipal rates is passed on with the same
// message.
bool ObracunIzNeta(double isplata, IznosiStavke& s, const ParametriOsobe& p, const PostavkeObracuna& o,
                   QString* greska) {
    const double W = R2(isplata);
    // The combined contribution rate counts only under the same conditions as in ObracunIzBruta;
    // otherwise the estimate would add contributions that are then not deducted.
    const double d = o.ObradaDoprinosa && p.imaIzPlace ? p.doprinosiIzPlace : 0;
    const double e = s.PriznatiPostotak + s.DodatniPostotak;
    double st = 0, pr = 0;
    if (o.ObradaPoreza && p.imaPorez) {
        // Picks the rate by the same cases as ObracunIzBruta, so a change to the choice there has
        // to be made here too.
        if (o.DatumIsplate < kPorezOpcina) {
            st = p.porez.PrvaStopa;
            pr = p.osoba.PrirezPostotak;
        } else {
            st = o.NePorezIzOpcina ? p.porez.PrvaStopa : p.osoba.PrvaStopa;
        }
    }
    // Folds the surtax into the tax rate: 20 % tax with 18 % surtax is 1.18 * 20 = 23.6 % of the
    // tax base.
    const double t = (pr / 100 + 1) * st;
    // f is the share of gross, in percent, lost to tax and contributions, both of which are
    // charged after expenses; g turns payout into gross. With d = 10, e = 30 and t = 20: f = 0.9 *
    // 0.7 * 20 + (10 - 3) = 19.6, g = 19.6 / 80.4 + 1 = 1.24378, and a payout of 804 leads back to
    // gross 1000. f has to stay below 100.
    const double f = (1 - d / 100) * (1 - e / 100) * t + (d - d * e / 100);
    const double g = f / (100 - f) + 1;
    if (!ObracunIzBruta(R2(W * g), s, p, o, greska))
        return false;
    // Rounding the separate amounts can leave the payout a cent or so off. The difference is added
    // to the gross and everything is calculated anew, so that the parts still add up; a payout one
    // cent short raises the gross by one cent.
    const double razlika = R2(W - s.Isplata);
    if (razlika != 0)
        return ObracunIzBruta(R2(s.Bruto + razlika), s, p, o, greska);
    return true;
}

// The entity key is normalised once here. The key of the other-income kind is looked up by its
// name, which must therefore stay exactly as written in PlacaVrsteDohotka.
DrugiDohodak::DrugiDohodak(ado::TADOConnection& conn, const QString& ro) : conn_(conn), ro_(Bez(ro)) {
    vrsta_ = conn_
                 .ExecuteScalar(
                     QStringLiteral("SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = 'Drugi dohodak' "
                                    "LIMIT 1"))
                 .toString();
}

// Next number of the year for the entity, counted over its runs of all income kinds, as the query
// has no condition on the kind. The first run of a year gets 1. Nothing is reserved: the number
// counts as taken only once a run is stored with it.
int DrugiDohodak::BrojUGodini(int godina) const {
    return conn_
               .ExecuteScalar("SELECT coalesce(max(BrojObracunaUGodini), 0) FROM PlacaObracunParametri WHERE "
                              "RadnaOrganizacijaID = " +
                              K(ro_) + " AND GodinaObracuna = " + QString::number(godina))
               .toInt() +
           1;
}

// Unlike the yearly number, this one counts only other-income runs. With numbers 1 and 3 stored in
// the month the result is 4, so a gap is not filled.
int DrugiDohodak::BrojUMjesecu(int godina, int mjesec) const {
    return conn_
               .ExecuteScalar(
                   "SELECT coalesce(max(BrojObracunaUMjesecu), 0) FROM PlacaObracunParametri WHERE "
                   "RadnaOrganizacijaID = " +
                   K(ro_) + " AND VrstaDohotkaID = " + K(vrsta_) + " AND GodinaObracuna = " +
                   QString::number(godina) + " AND MjesecObracuna = " + QString::number(mjesec))
               .toInt() +
           1;
}

// Proposes a new run from the entity's latest other-income run, judged by year, month and number
// within the month.
NoviObracun DrugiDohodak::Zadano(const QDate& danas) const {
    NoviObracun n;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT GodinaObracuna, MjesecObracuna, coalesce(BrojObracunaUMjesecu, 0) AS Broj, "
        "coalesce(PriznatiIzdatak, 0) AS PriznatiIzdatak, coalesce(DodatniIzdatak, 0) AS DodatniIzdatak, "
        "coalesce(BrojcanaOznaka, '') AS BrojcanaOznaka, coalesce(KolonaZaObrazacIDD, '') AS Kolona, "
        "coalesce(VrstaObracunaID::text, '') AS VrstaObracunaID, coalesce(ObradaObustava, 0) AS OO, "
        "coalesce(ObradaPoreza, 0) AS OP, coalesce(ObradaDoprinosa, 0) AS OD FROM PlacaObracunParametri "
        "WHERE RadnaOrganizacijaID = " +
        K(ro_) + " AND VrstaDohotkaID = " + K(vrsta_) +
        " ORDER BY GodinaObracuna DESC, MjesecObracuna DESC, BrojObracunaUMjesecu DESC LIMIT 1");
    q.Open();
    if (q.Eof()) {
        // With no earlier run only the period comes from the given day; the remaining fields keep
        // the defaults of NoviObracun.
        n.Godina = danas.year();
        n.Mjesec = danas.month();
    } else {
        n.Godina = q.FieldByName("GodinaObracuna").AsInteger();
        n.Mjesec = q.FieldByName("MjesecObracuna").AsInteger();
        // This is the latest run's own number, taken over as it stands; BrojUMjesecu(godina,
        // mjesec) is what gives the next one.
        n.BrojUMjesecu = q.FieldByName("Broj").AsInteger();
        n.PriznatiIzdatak = D(q, "PriznatiIzdatak");
        n.DodatniIzdatak = D(q, "DodatniIzdatak");
        n.BrojcanaOznaka = T(q, "BrojcanaOznaka");
        n.Kolona = T(q, "Kolona");
        n.VrstaObracunaID = T(q, "VrstaObracunaID");
        n.ObradaObustava = q.FieldByName("OO").AsBoolean();
        n.ObradaPoreza = q.FieldByName("OP").AsBoolean();
        n.ObradaDoprinosa = q.FieldByName("OD").AsBoolean();
    }
    // Must follow the choice of year above, which may be the latest run's year and not that of
    // danas.
    n.BrojUGodini = BrojUGodini(n.Godina);
    return n;
}

// Empty columns arrive as 0 or an empty text, so a percentage of 0 does not tell whether it was
// entered. An empty NacinIsplateID means the kind brings no payment method of its own.
QList<VrstaZarade> DrugiDohodak::VrsteZarada() const {
    QList<VrstaZarade> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT W.ID::text AS ID, coalesce(W.Naziv, '') AS Naziv, coalesce(W.PriznatiIzdatakPostotak, 0) AS "
        "P, coalesce(W.DodatniIzdatakPostotak, 0) AS DI, coalesce(W.BrojcanaOznaka, '') AS BrojcanaOznaka, "
        "coalesce(W.KolonaZaObrazacIDD, '') AS Kolona, coalesce(W.ObracunPoreza, 0) AS OP, "
        "coalesce(W.ObracunDoprinosa, 0) AS OD, coalesce(W.NacinIsplateID::text, '') AS NI, "
        "coalesce(W.NePorezIzOpcina, 0) AS NPO FROM PlacaVrsteZarada W WHERE W.VrstaDohotkaID = " +
        K(vrsta_) + " ORDER BY W.Sifra, W.Naziv");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        VrstaZarade v;
        v.ID = T(q, "ID");
        v.Naziv = T(q, "Naziv");
        v.PriznatiIzdatak = D(q, "P");
        v.DodatniIzdatak = D(q, "DI");
        v.BrojcanaOznaka = T(q, "BrojcanaOznaka");
        v.Kolona = T(q, "Kolona");
        v.ObracunPoreza = q.FieldByName("OP").AsBoolean();
        v.ObracunDoprinosa = q.FieldByName("OD").AsBoolean();
        v.NacinIsplateID = T(q, "NI");
        v.NePorezIzOpcina = q.FieldByName("NPO").AsBoolean();
        r << v;
    }
    return r;
}

// Reads the whole list anew on each call and compares normalised keys. An unknown key gives a
// default VrstaZarade, which callers can tell by its empty ID.
VrstaZarade DrugiDohodak::Vrsta(const QString& id) const {
    for (const VrstaZarade& v : VrsteZarada())
        if (Bez(v.ID) == Bez(id))
            return v;
    return {};
}

// Returns the message for the first failed check, or an empty text when the run may be saved.
QString DrugiDohodak::ProvjeriObracun(const QString& vrstaZaradeID, const QString& kolona, const QDate& datum,
                                      int godina, int mjesec) {
    if (vrstaZaradeID.isEmpty())
        return QStringLiteral("Niste upisali vrstu zarade.");
    if (kolona.trimmed().isEmpty())
        return QStringLiteral("Niste upisali kolonu za obrazac IDD.");
    // The calculation date must lie in the run's own month, but only from 1 April 2014 on. For
    // period 4/2024 the date 5 May 2024 is refused; 5 May 2013 passes under any period, and so
    // does an invalid date.
    if (datum.isValid() && datum >= QDate(2014, 4, 1) && (datum.year() != godina || datum.month() != mjesec))
        return QStringLiteral("Neispravan Datum obračuna.");
    return {};
}

// Lists who may receive an item in the run. The dates come from the stored run, so it must be
// saved first; an unknown run gives an empty list.
QList<Osoba> DrugiDohodak::Djelatnici(const QString& obracunID) const {
    QList<Osoba> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(UpitDjelatnika(obracunID));
    q.Open();
    for (; !q.Eof(); q.Next())
        r << CitajOsobu(q);
    return r;
}

// A run that is not found yields the defaults of PostavkeObracuna without an error.
PostavkeObracuna DrugiDohodak::Postavke(const QString& obracunID) const {
    PostavkeObracuna p;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT coalesce(ObradaDoprinosa, 0) AS OD, coalesce(ObradaPoreza, 0) AS OP, "
                  "coalesce(ObradaObustava, 0) AS OO, coalesce(NePorezIzOpcina, 0) AS NPO, DatumIsplate FROM "
                  "PlacaObracunParametri WHERE ID = " +
                  K(obracunID));
    q.Open();
    if (q.Eof())
        return p;
    p.ObradaDoprinosa = q.FieldByName("OD").AsBoolean();
    p.ObradaPoreza = q.FieldByName("OP").AsBoolean();
    p.ObradaObustava = q.FieldByName("OO").AsBoolean();
    p.NePorezIzOpcina = q.FieldByName("NPO").AsBoolean();
    p.DatumIsplate = q.FieldByName("DatumIsplate").AsDateTime().date();
    return p;
}

// Gathers what ObracunIzBruta and ObracunIzNeta need for one person. Three queries share one query
// object, which is closed before each new text. Contributions follow the calculation date while
// tax follows the payout date, so a run calculated in December and paid in January may combine
// rates of two years.
ParametriOsobe DrugiDohodak::Parametri(const QString& obracunID, const QString& djelatnikID) const {
    ParametriOsobe p;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(UpitDjelatnika(obracunID, djelatnikID));
    q.Open();
    if (!q.Eof())
        p.osoba = CitajOsobu(q);
    // The contribution group on the calculation date, its row then, each contribution's rate row then.
    q.Close();
    // The path runs from the person's latest contribution group to that group's latest header, its
    // lines and the latest rate of each contribution. Each LIMIT 1 picks one row, so a newer rate
    // replaces an older one and is not added to it. A contribution without a rate valid by then
    // drops out.
    q.SQL.SetText(
        "SELECT S.ID::text AS ID, coalesce(OD.Naziv, '') AS Naziv, G.ID::text AS DoprinosiID, "
        "coalesce(S.BrutoPostotak, 0) AS BrutoPostotak, coalesce(S.DoprinosIzPlace, 0) AS IzPlace "
        "FROM PlacaObracunParametri O "
        "JOIN LATERAL (SELECT X.GrupaDoprinosaID FROM PlacaDjelatnikDoprinos X WHERE X.DjelatnikID = " +
        K(djelatnikID) +
        " AND X.VrstaDohotkaID = O.VrstaDohotkaID AND X.VaziOdDatuma::date <= O.DatumObracuna::date "
        " ORDER BY X.VaziOdDatuma DESC LIMIT 1) DG ON true "
        "JOIN LATERAL (SELECT X.ID FROM PlacaDoprinosi X WHERE X.GrupaDoprinosaID = DG.GrupaDoprinosaID "
        " AND X.VaziOdDatuma::date <= O.DatumObracuna::date ORDER BY X.VaziOdDatuma DESC LIMIT 1) G ON true "
        "JOIN PlacaDoprinosiStavke DS ON DS.ZaglavljeID = G.ID "
        "JOIN PlacaOsnovniDoprinosi OD ON OD.ID = DS.OsnovniDoprinosID "
        "JOIN LATERAL (SELECT X.* FROM PlacaOsnovniDoprinosiStavke X WHERE X.ZaglavljeID = OD.ID "
        " AND X.VaziOdDatuma::date <= O.DatumObracuna::date ORDER BY X.VaziOdDatuma DESC LIMIT 1) S ON true "
        "WHERE O.ID = " +
        K(obracunID) + " ORDER BY DS.RedniBroj");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        Doprinos d;
        d.ID = T(q, "ID");
        d.Naziv = T(q, "Naziv");
        d.DoprinosiID = T(q, "DoprinosiID");
        d.BrutoPostotak = D(q, "BrutoPostotak");
        d.IzPlace = q.FieldByName("IzPlace").AsBoolean();
        if (d.IzPlace) {
            // The sum is kept beside the list because ObracunIzNeta and the deductions on net need
            // one combined rate, whereas ObracunIzBruta goes through the list.
            p.imaIzPlace = true;
            p.doprinosiIzPlace += d.BrutoPostotak;
        }
        p.doprinosi << d;
    }
    // The tax group and its row on the payout date.
    q.Close();
    q.SQL.SetText(
        "SELECT T.ID::text AS ID, coalesce(T.PrvaPoreznaStopa, 0) AS PS, coalesce(T.PrvaPoreznaGranica, 0) "
        "AS PG, coalesce(T.DrugaPoreznaStopa, 0) AS DS, coalesce(T.DrugaPoreznaGranica, 0) AS DG, "
        "coalesce(T.NeoporezivaOsnovicaOsiguranja, 0) AS NO FROM PlacaObracunParametri O "
        "JOIN LATERAL (SELECT X.GrupaPorezaID FROM PlacaDjelatnikPorez X WHERE X.DjelatnikID = " +
        K(djelatnikID) +
        " AND X.VrstaDohotkaID = O.VrstaDohotkaID AND X.VaziOdDatuma::date <= O.DatumIsplate::date "
        " ORDER BY X.VaziOdDatuma DESC LIMIT 1) PG ON true "
        "JOIN LATERAL (SELECT X.* FROM PlacaPorezi X WHERE X.GrupaPorezaID = PG.GrupaPorezaID "
        " AND X.VrstaDohotkaID = O.VrstaDohotkaID AND X.VaziOdDatuma::date <= O.DatumIsplate::date "
        " ORDER BY X.VaziOdDatuma DESC LIMIT 1) T ON true WHERE O.ID = " +
        K(obracunID));
    q.Open();
    if (!q.Eof()) {
        // Set only when a tax row exists, which separates a person without a tax group from one
        // whose rates are zero.
        p.imaPorez = true;
        p.porez.ID = T(q, "ID");
        p.porez.PrvaStopa = D(q, "PS");
        p.porez.PrvaGranica = D(q, "PG");
        p.porez.DrugaStopa = D(q, "DS");
        p.porez.DrugaGranica = D(q, "DG");
        p.porez.NeoporezivaOsiguranja = D(q, "NO");
    }
    return p;
}

// Brings an item's lines into step with its header and can be repeated after every change of the
// amounts. Gross, payout and expenses are read as stored, not calculated here, so the header must
// be written first. On failure the reason is in greska_. A text in poruka is only a warning: the
// item has been stored and the result is true.
bool DrugiDohodak::SpremiStavku(const QString& stavkaID, QString* poruka) {
    greska_.clear();
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT Z.ObracunID::text AS ObracunID, Z.DjelatnikID::text AS DjelatnikID, "
                  "coalesce(Z.BrutoUkupno, 0) AS Bruto, coalesce(Z.IznosIsplataNaRuke, 0) AS Isplata, "
                  "coalesce(Z.PriznatiIzdatakIznos, 0) AS PI, coalesce(Z.DodatniIzdatakIznos, 0) AS DI, "
                  "coalesce(O.VrstaZaradeID::text, '') AS VrstaZaradeID, coalesce(OC.Sifra_5, '') AS Sifra5 "
                  "FROM PlacaZaglavlja Z JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID "
                  "LEFT JOIN Opcine OC ON OC.ID = Z.OpcinaID WHERE Z.ID = " +
                  K(stavkaID));
    q.Open();
    if (q.Eof()) {
        greska_ = QStringLiteral("Stavka obračuna ne postoji.");
        return false;
    }
    const QString run = T(q, "ObracunID"), djelatnik = T(q, "DjelatnikID");
    const double bruto = D(q, "Bruto"), isplata = D(q, "Isplata");
    // Both expenses come off the gross to give the base of the contribution lines, as in
    // ObracunIzBruta: 1000 with 300 of expenses gives 700.
    const double osnovica = bruto - D(q, "PI") - D(q, "DI");
    const QString vrstaZarade = T(q, "VrstaZaradeID"), sifra5 = T(q, "Sifra5");
    const PostavkeObracuna o = Postavke(run);
    const ParametriOsobe p = Parametri(run, djelatnik);
    const QString Z = K(stavkaID);
    // Inside the transaction of the item's own saving when the form has one open.
    const bool vlastita = !conn_.InTransaction();
    // Only a transaction begun here is committed or rolled back here. When the caller has one
    // open, a failure just returns false and the caller must roll back, or the lines written so
    // far stay part of its transaction.
    try {
        if (vlastita)
            conn_.BeginTrans();
        // The contribution lines, when the item has none yet.
        if (o.ObradaDoprinosa && !p.doprinosi.isEmpty() &&
            conn_.ExecuteScalar("SELECT count(*) FROM PlacaDoprinosiPrometna WHERE ZaglavljeID = " + Z)
                    .toInt() == 0)
            for (const Doprinos& d : p.doprinosi)
                conn_.Execute("INSERT INTO PlacaDoprinosiPrometna (ZaglavljeID, OsnovniDoprinosiStavkeID, "
                              "IznosOsnovice, "
                              "IznosDoprinosa, Postotak) VALUES (" +
                              Z + ", " + K(d.ID) + ", 0, 0, " + N(d.BrutoPostotak) + ")");
        // With the switch off, existing deduction lines and the header's deduction total are left
        // untouched.
        if (o.ObradaObustava) {
            // The person's assignments of deductions that are not payroll's, and the lines of those
            // made in the item; what the other runs have taken of each is what has been paid.
            const QString obustave =
                "SELECT A.ID FROM PlacaDjelatnikObustave A JOIN PlacaObustave B ON B.ID = A.ZaglavljeID "
                "LEFT JOIN PlacaVrsteDohotka V ON V.ID = B.VrstaDohotkaID WHERE A.DjelatnikID = " +
                K(djelatnik) + " AND B.RadnaOrganizacijaID = " + K(ro_) +
                " AND coalesce(V.Naziv, '') <> 'Plaća'";
            // Adds only the assignments the item does not have yet, so repeated saving makes no
            // duplicates. New lines start at 0 and get their amount in the loop below.
            conn_.Execute(
                "INSERT INTO PlacaObustavePrometna (ZaglavljeID, DjelatnikObustaveID, Iznos) SELECT " + Z +
                ", A.ID, 0 FROM (" + obustave +
                ") A WHERE NOT EXISTS (SELECT 1 FROM PlacaObustavePrometna X WHERE X.ZaglavljeID = " + Z +
                " AND X.DjelatnikObustaveID = A.ID)");
            ado::TADOQuery l;
            l.SetConnection(&conn_);
            // Both subqueries leave out this item. Otherwise saving it a second time would count
            // its own instalment as already paid and reduce the remaining balance again. Rata
            // counts only non-zero amounts, so an item in which nothing was taken does not use up
            // the first instalment.
            l.SQL.SetText("SELECT L.ID::text AS ID, coalesce(A.ObustavaAktivna, 0) AS Aktivna, "
                          "coalesce(A.SaldoSeSmanjuje, 0) AS "
                          "SS, coalesce(A.KoristenjeOlaksice, 0) AS KO, coalesce(A.UkupanIznos, 0) AS UI, "
                          "coalesce(A.DonosSaldaKredita, 0) AS DS, coalesce(A.IznosPrveRate, 0) AS PR, "
                          "coalesce(A.IznosOstaleRate, 0) AS OR_, coalesce(B.PostotakNaNeto, 0) AS PN, "
                          "coalesce(B.PostotakNaBruto, 0) AS PB, coalesce(B.PostotakNaIsplatu, 0) AS PIs, "
                          "(SELECT count(*) FROM PlacaObustavePrometna X WHERE X.DjelatnikObustaveID = A.ID "
                          "AND X.ZaglavljeID <> " +
                          Z +
                          " AND coalesce(X.Iznos, 0) <> 0) AS Rata, (SELECT coalesce(sum(X.Iznos), 0) FROM "
                          "PlacaObustavePrometna X "
                          "WHERE X.DjelatnikObustaveID = A.ID AND X.ZaglavljeID <> " +
                          Z +
                          ") AS Placeno FROM PlacaObustavePrometna L JOIN PlacaDjelatnikObustave A ON A.ID = "
                          "L.DjelatnikObustaveID "
                          "JOIN PlacaObustave B ON B.ID = A.ZaglavljeID WHERE L.ZaglavljeID = " +
                          Z + " ORDER BY B.Naziv");
            l.Open();
            double premije = 0;
            for (; !l.Eof(); l.Next()) {
                // Stays 0 for an inactive assignment or an item without gross, and that 0 is
                // written too, clearing an amount from an earlier save.
                double iznos = 0;
                const double pn = D(l, "PN"), pb = D(l, "PB"), pis = D(l, "PIs");
                if (l.FieldByName("Aktivna").AsBoolean() && bruto > 0) {
                    // Net here is the gross less the combined contribution rate: 1000 with 10 %
                    // contributions and a 5 % deduction gives 0.9 * 1000 * 5 / 100 = 45. If
                    // several percentages are set they are not added: the one on gross replaces
                    // the one on net, and the one on payout replaces both.
                    if (pn > 0)
                        iznos = (1 - (p.imaIzPlace ? p.doprinosiIzPlace : 0) / 100) * bruto * pn / 100;
                    if (pb > 0)
                        iznos = bruto * pb / 100;
                    if (pis > 0)
                        iznos = isplata * pis / 100;
                    // Fixed instalments apply only when no percentage is set. The first instalment
                    // may differ from the others and is used while no other item has taken
                    // anything.
                    if (pn == 0 && pb == 0 && pis == 0) {
                        const double rata = l.FieldByName("Rata").AsInteger() == 0 ? D(l, "PR") : D(l, "OR_");
                        if (l.FieldByName("SS").AsBoolean()) {
                            // The last instalment shrinks to what is left: total 1000, brought
                            // forward 200, paid 700 leaves 100, so a rate of 150 takes only 100. A
                            // settled balance takes nothing.
                            const double ostatak = D(l, "UI") - D(l, "DS") - D(l, "Placeno");
                            if (R2(ostatak) != 0)
                                iznos = std::max(std::min(ostatak, rata),
                                                 0.0); // an overpaid balance takes nothing
                        } else {
                            // Without a falling balance there is no end to reach, so the full
                            // instalment is taken each time.
                            iznos = rata;
                        }
                    }
                    iznos = R2(iznos);
                    if (l.FieldByName("KO").AsBoolean())
                        premije = R2(premije + iznos);
                }
                // Caps the premiums that carry relief at the untaxed amount of the tax row: with a
                // cap of 100, premiums of 80 and 50 count as 100. The deductions themselves are
                // still taken in full.
                if (p.imaPorez && p.porez.NeoporezivaOsiguranja < premije)
                    premije = p.porez.NeoporezivaOsiguranja;
                conn_.Execute("UPDATE PlacaObustavePrometna SET Iznos = " + N(iznos) +
                              " WHERE ID = " + K(T(l, "ID")));
            }
            // Runs after the loop because the total is summed from the lines just updated.
            conn_.Execute(
                "UPDATE PlacaZaglavlja SET IskoristenePremijeIznos = " + N(premije) +
                ", IznosObustava = (SELECT coalesce(sum(Iznos), 0) FROM PlacaObustavePrometna WHERE "
                "ZaglavljeID = " +
                Z + ") WHERE ID = " + Z);
        }
        // The wage line: the first of the item, else a new one of the run's wage kind.
        if (conn_.ExecuteScalar("SELECT count(*) FROM PlacaStavke WHERE ZaglavljeID = " + Z).toInt() == 0)
            conn_.Execute("INSERT INTO PlacaStavke (ZaglavljeID, RedniBroj, VrstaZaradeID) VALUES (" + Z +
                          ", 1, " + K(vrstaZarade) + ")");
        // Only the first line by RedniBroj receives the header's amounts, with unnumbered lines
        // last and ID deciding ties; further lines of the item stay as they are. The line must
        // exist by now, or the update would change nothing.
        conn_.Execute(
            "UPDATE PlacaStavke S SET BrutoPlaca = Z.BrutoUkupno, BrutoOsnovica = Z.BrutoUkupno, NetoPlaca = "
            "Z.NetoUkupno, IsplataNaRukeIznos = Z.IznosIsplataNaRuke, PriznatiIzdatakPostotak = "
            "Z.PriznatiIzdatakPostotak, PriznatiIzdatakIznos = Z.PriznatiIzdatakIznos, "
            "DodatniIzdatakPostotak = "
            "Z.DodatniIzdatakPostotak, DodatniIzdatakIznos = Z.DodatniIzdatakIznos, BrojcanaOznaka = "
            "Z.BrojcanaOznaka FROM PlacaZaglavlja Z WHERE Z.ID = S.ZaglavljeID AND S.ID = (SELECT ID FROM "
            "PlacaStavke WHERE ZaglavljeID = " +
            Z + " ORDER BY RedniBroj NULLS LAST, ID LIMIT 1)");
        // The contribution lines on the base after the expenses (no lowest or highest base).
        conn_.Execute("UPDATE PlacaDoprinosiPrometna SET IznosOsnovice = " + N(osnovica) +
                      ", IznosDoprinosa = round(" + N(osnovica) +
                      " * Postotak / 100 + sign(Postotak) * 0.0000000001, 2) WHERE ZaglavljeID = " + Z);
        // All rows of the list carry the same DoprinosiID, since Parametri picks a single header,
        // so the first one will do. The amounts above use the Postotak stored in the lines: an
        // item that already has lines keeps its old rates when the rate tables change.
        if (!p.doprinosi.isEmpty())
            conn_.Execute("UPDATE PlacaZaglavlja SET DoprinosiID = " + K(p.doprinosi.first().DoprinosiID) +
                          " WHERE ID = " + Z);
        if (vlastita)
            conn_.CommitTrans();
    } catch (const std::exception& e) {
        if (vlastita && conn_.InTransaction())
            conn_.RollbackTrans();
        greska_ = funkcije::TekstGreske(e);
        return false;
    }
    // Written on success in either case, so a text from an earlier call is cleared when the
    // municipality has its code.
    if (poruka)
        *poruka =
            sifra5.trimmed().isEmpty()
                ? QStringLiteral("Za djelatnika nije ažurirana šifra općine u matičnim podacima općina.")
                : QString();
    return true;
}

// Creates items for persons who are both in one of the groups and on the run's list, and returns
// how many were written. It stops at the first error; persons finished before it remain, and a
// repeated call skips them because they already have an item.
int DrugiDohodak::PopuniIzSkupina(const QString& obracunID, const QStringList& skupine, QString* greska) {
    QStringList kljucevi;
    for (const QString& s : skupine)
        kljucevi << K(s);
    // An empty list would produce IN (), which is not valid SQL.
    if (kljucevi.isEmpty())
        return 0;
    QSet<QString> clanovi;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT DISTINCT DjelatnikID::text AS ID FROM DrugiDohociSkupineDjelatnikaStavke WHERE "
                  "ZaglavljeID IN (" +
                  kljucevi.join(", ") + ")");
    q.Open();
    // A set, with normalised keys, so that a person in several groups is handled once and the
    // spelling of the key does not matter.
    for (; !q.Eof(); q.Next())
        clanovi.insert(Bez(T(q, "ID")));
    int n = 0;
    const QString R = K(obracunID);
    for (const Osoba& o : Djelatnici(obracunID)) {
        if (!clanovi.contains(Bez(o.ID)))
            continue;
        if (conn_
                .ExecuteScalar("SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = " + R +
                               " AND DjelatnikID = " + K(o.ID))
                .toInt() > 0)
            continue;
        // The item's save refuses a person without a payment method under a wage kind without one.
        if (o.NacinIsplateID.isEmpty() &&
            conn_
                .ExecuteScalar(
                    "SELECT coalesce(W.NacinIsplateID::text, '') FROM PlacaObracunParametri O LEFT "
                    "JOIN PlacaVrsteZarada W ON W.ID = O.VrstaZaradeID WHERE O.ID = " +
                    R)
                .toString()
                .isEmpty()) {
            // Ends the whole filling, not just this person's turn, so the user can choose a
            // payment method and start again.
            if (greska)
                *greska = QStringLiteral("Morate izabrati način isplate.");
            return n;
        }
        // The key is made beforehand because SpremiStavku needs it right after the insert.
        const QString id = funkcije::NoviGUID();
        // Each person's item is written with its lines, or not at all.
        const bool vlastita = !conn_.InTransaction();
        try {
            if (vlastita)
                conn_.BeginTrans();
            // INSERT ... SELECT from the run copies its marks and expense percentages without
            // reading them first. RedniBroj continues after the highest in the run, and the
            // person's own payment method goes before that of the wage kind. No gross is given, so
            // the item waits for its amounts to be entered.
            conn_.Execute(
                "INSERT INTO PlacaZaglavlja (ID, ObracunID, RedniBroj, RadnaOrganizacijaID, DjelatnikID, "
                "NacinIsplateID, "
                "OpcinaID, PrirezPostotak, PlacaIdentifikatorObrazacIpID, BrojcanaOznaka, "
                "KolonaZaObrazacIDD, "
                "OznakaNacinaUmanjenjaOsnoviceMIO1, PriznatiIzdatakPostotak, DodatniIzdatakPostotak, "
                "PoreziID) SELECT " +
                K(id) +
                ", O.ID, (SELECT coalesce(max(RedniBroj), 0) + 1 FROM PlacaZaglavlja WHERE ObracunID = "
                "O.ID), "
                "O.RadnaOrganizacijaID, " +
                K(o.ID) + ", coalesce(" + funkcije::NullIli(funkcije::KljucLiteral(o.NacinIsplateID)) +
                ", W.NacinIsplateID), " + funkcije::NullIli(funkcije::KljucLiteral(o.OpcinaID)) + ", " +
                N(o.PrirezPostotak) + ", " + funkcije::NullIli(funkcije::KljucLiteral(o.IdentifikatorIPID)) +
                ", O.BrojcanaOznaka, O.KolonaZaObrazacIDD, '0', O.PriznatiIzdatak, O.DodatniIzdatak, " +
                funkcije::NullIli(funkcije::KljucLiteral(Parametri(obracunID, o.ID).porez.ID)) +
                " FROM PlacaObracunParametri O LEFT JOIN PlacaVrsteZarada W ON W.ID = O.VrstaZaradeID WHERE "
                "O.ID = " +
                R);
        } catch (const std::exception& e) {
            if (vlastita && conn_.InTransaction())
                conn_.RollbackTrans();
            if (greska)
                *greska = funkcije::TekstGreske(e);
            return n;
        }
        // A transaction is open at this point, so SpremiStavku neither commits nor rolls back.
        // Undoing the header inserted above is therefore up to this branch, unless the transaction
        // belongs to the caller.
        if (!SpremiStavku(id)) {
            if (vlastita && conn_.InTransaction())
                conn_.RollbackTrans();
            if (greska)
                *greska = greska_;
            return n;
        }
        if (vlastita)
            conn_.CommitTrans();
        // Counted only after the person's transaction has been committed, or the work has been
        // left to the caller's.
        ++n;
    }
    return n;
}

// Takes the highest value among the user's rows in Prava. A user without a row gets 0 and
// therefore no right to change runs.
bool DrugiDohodak::PravoIzmjeneObracuna() const {
    return conn_
               .ExecuteScalar(
                   "SELECT coalesce(max(P.PlaceIzmjenaObracuna), 0) FROM Prava P WHERE P.UserID = " +
                   QString::number(framework::UidKorisnika(conn_)))
               .toInt() == 1;
}

// Deletes the run's items whose gross is missing or zero, such as those PopuniIzSkupina made and
// nobody filled in. Call it only when entry is finished, since persons still waiting for an amount
// go too.
int DrugiDohodak::Zavrsi(const QString& obracunID) {
    return conn_.Execute("DELETE FROM PlacaZaglavlja WHERE ObracunID = " + K(obracunID) +
                         " AND coalesce(BrutoUkupno, 0) = 0");
}

// Pairs of key and name; the keys are what PopuniIzSkupina expects in skupine.
QList<QPair<QString, QString>> DrugiDohodak::Skupine() const {
    QList<QPair<QString, QString>> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT ID::text AS ID, coalesce(Naziv, '') AS Naziv FROM DrugiDohociSkupineDjelatnikaZaglavlja "
        "WHERE RadnaOrganizacijaID = " +
        K(ro_) + " ORDER BY Naziv");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << qMakePair(T(q, "ID"), T(q, "Naziv"));
    return r;
}

// Offers everyone who has ever had a work place in the entity, with no condition on dates or on
// receiving other income. A group may thus hold persons whom a given run leaves out, as Djelatnici
// is stricter. DISTINCT merges several work places of one person.
QList<Osoba> DrugiDohodak::OsobeSkupina() const {
    QList<Osoba> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT DISTINCT D.ID::text AS ID, coalesce(D.Prezime, '') AS Prezime, coalesce(D.Ime, '') AS Ime, "
        "coalesce(D.OIB, '') AS OIB, coalesce(D.OznakaRadnika, '') AS Oznaka FROM KadrovskaDjelatnici D "
        "JOIN KadrovskaDjelatniciRadnaMjesta RM ON RM.DjelatnikID = D.ID WHERE RM.RadnaOrganizacijaID = " +
        K(ro_) + " ORDER BY 2, 3");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // Only the identifying fields are filled; rates and municipality keep their defaults, so
        // these persons are not fit for a calculation.
        Osoba o;
        o.ID = T(q, "ID");
        o.Djelatnik = T(q, "Prezime") + ", " + T(q, "Ime");
        o.OIB = T(q, "OIB");
        o.Oznaka = T(q, "Oznaka");
        r << o;
    }
    return r;
}

} // namespace payroll::drugidohodak
