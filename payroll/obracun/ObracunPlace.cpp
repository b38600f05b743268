/*
 * Keeps the payrolls of a run: it adds and changes employees and wage lines, has the database
 * calculate them, and reads totals, warnings and display data. UTransakciji carries the joint
 * changes: it checks that the payroll belongs to the run, locks the run through Zakljucaj, does
 * the work and commits only when the work returns true. Obracunaj builds on it with an optional
 * change, the master data check and the calculation, then gathers upozorenja_ after the commit.
 * Refusals leave their text in greska_. DodajStavku, PromijeniStavku, ObrisiStavku and
 * StornoAkontacije open no transaction of their own.
 */
#include "payroll/obracun/ObracunPlace.h"

#include "framework/Upit.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QLocale>
#include <QRegularExpression>

namespace payroll::obracun {

namespace {

// The line's column the amount goes to: a stimulation's percentage, else by the wage kind's unit.
QString StupacIznosa(ado::TADOConnection& conn, const QString& vrstaZaradeID) {
    // The order of the WHEN branches decides when a unit carries several flags: stimulation,
    // payout, net, days or transport, hours or average, and gross for the rest. A unit with both
    // the net and the hours flag therefore puts the amount into NetoPlaca. A wage kind without a
    // unit also ends in the gross.
    const QString jm = funkcije::TekstIliPrazno(
        conn,
        "SELECT CASE WHEN V.Stimulacija = 1 THEN 'StimulacijaPostotak' WHEN J.ObracunIsplataNaRuke = 1 THEN "
        "'IsplataNaRukeIznos' WHEN "
        "J.ObracunUNetoIznosu = 1 THEN "
        "'NetoPlaca' "
        "WHEN J.ObracunUDanima = 1 OR J.ObracunPrijevoza = 1 THEN 'BrojDana' "
        "WHEN J.ObracunUSatima = 1 OR J.ObracunUProsjeku = 1 THEN 'BrojSati' ELSE 'BrutoOsnovica' END "
        "FROM PlacaVrsteZarada V LEFT JOIN PlacaJMZarada J ON J.ID = V.JMZaradaID WHERE V.ID = " +
            funkcije::GuidLiteral(vrstaZaradeID));
    // An unknown wage kind gives no text, and its amount is taken for a gross as well.
    return jm.isEmpty() ? QStringLiteral("BrutoOsnovica") : jm;
}

// The employee's tax of the payroll as the conversion of a payout reads it: a young worker's
// relief lowers the first rate by its share (it is a share of the tax up to the first limit).
PorezIsplate PorezZaIsplatu(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // A first rate of its own in the payroll switches all rates and limits to the payroll's
    // values; the two sources are not mixed. Relief of 50 turns a first rate of 20 into 10. For
    // the untaxed part, factor 1, deduction 600, coefficient 0.5 and base 400 give 600 + 200 =
    // 800; with a deduction of 0 it is 1.5 times 400 = 600.
    q.SQL.SetText(
        "SELECT CASE WHEN coalesce(T.NeoporeziviOsobniOdbitak, 0) <> 0 THEN coalesce(H.PZ_FaktorOsobni, 0) * "
        "T.NeoporeziviOsobniOdbitak + coalesce(H.KoeficijentOslobodjenja, 0) * "
        "coalesce(T.NeoporezivaOsnovica, "
        "0) ELSE (coalesce(H.PZ_FaktorOsobni, 0) + coalesce(H.KoeficijentOslobodjenja, 0)) * "
        "coalesce(T.NeoporezivaOsnovica, 0) END::numeric, (R.S1 * (1 - "
        "coalesce(T.PostoUmanjenjaPorezaZaMlade, 0) / 100))::float8, R.S2::float8, R.G1::numeric, "
        "R.G2::numeric "
        "FROM PlacaZaglavlja H LEFT JOIN PlacaPorezi T ON T.ID "
        "= "
        "H.PoreziID, LATERAL (SELECT coalesce(H.PZ_PrvaPoreznaStopa, 0) <> 0 AS Vlastite) V, LATERAL (SELECT "
        "CASE WHEN V.Vlastite THEN H.PZ_PrvaPoreznaStopa ELSE coalesce(T.PrvaPoreznaStopa, 0) END AS S1, "
        "CASE "
        "WHEN V.Vlastite THEN coalesce(H.PZ_DrugaPoreznaStopa, 0) ELSE coalesce(T.DrugaPoreznaStopa, 0) END "
        "AS "
        "S2, CASE WHEN V.Vlastite THEN coalesce(H.PZ_PrvaPoreznaGranica, 0) ELSE "
        "coalesce(T.PrvaPoreznaGranica, "
        "0) END AS G1, CASE WHEN V.Vlastite THEN coalesce(H.PZ_DrugaPoreznaGranica, 0) ELSE "
        "coalesce(T.DrugaPoreznaGranica, 0) END AS G2) R WHERE H.ID = " +
        funkcije::GuidLiteral(zaglavljeID));
    q.Open();
    // The five columns fill PorezIsplate by position, so their order in the SELECT is part of the
    // contract. The third and fourth band and the surtax are not set here. Without a payroll row
    // the whole struct keeps its defaults.
    PorezIsplate p;
    if (!q.Eof())
        p = {q.Fields(0).AsCurrency(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat(), q.Fields(3).AsCurrency(),
             q.Fields(4).AsCurrency()};
    return p;
}

// The tax of a payroll paid before 2024 as the older window's recalculation reads it: the tax
// row's four rates and three limits (no third limit: the third band has no end) and the payroll's
// surtax; the new bands of a payroll paid later.
PorezIsplate PorezZaIsplatuPrije2024(ado::TADOConnection& conn, const QString& zaglavljeID) {
    // The newer reading comes first because its untaxed part is kept in both cases. The second
    // query has a row only for a payment date before 2024; for a later one p goes back unchanged.
    PorezIsplate p = PorezZaIsplatu(conn, zaglavljeID);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT coalesce(T.PrvaPoreznaStopa, 0)::float8, coalesce(T.DrugaPoreznaStopa, 0)::float8, "
        "coalesce(T.PrvaPoreznaGranica, 0)::numeric, coalesce(T.DrugaPoreznaGranica, 0)::numeric, "
        "coalesce(T.TrecaPoreznaStopa, 0)::float8, coalesce(T.CetvrtaPoreznaStopa, 0)::float8, "
        "coalesce(nullif(T.TrecaPoreznaGranica, 0), 9999999)::numeric, "
        "coalesce(H.PrirezPostotak, 0)::float8 FROM PlacaZaglavlja H JOIN PlacaObracunParametri O ON "
        "O.ID = H.ObracunID LEFT JOIN PlacaPorezi T ON T.ID = H.PoreziID WHERE O.DatumIsplate < "
        "'2024-01-01' AND H.ID = " +
        funkcije::GuidLiteral(zaglavljeID));
    q.Open();
    // Everything but the untaxed part is replaced. The rates here come straight from the tax row,
    // so the payroll's own rates and the young worker's relief have no part in this branch. The
    // missing third limit was already turned into 9999999 by the query, which keeps ordinary
    // payouts out of the fourth band.
    if (!q.Eof())
        p = {p.neoporezivo,
             q.Fields(0).AsFloat(),
             q.Fields(1).AsFloat(),
             q.Fields(2).AsCurrency(),
             q.Fields(3).AsCurrency(),
             q.Fields(4).AsFloat(),
             q.Fields(5).AsFloat(),
             q.Fields(6).AsCurrency(),
             q.Fields(7).AsFloat()};
    return p;
}

// The columns and values a line's amount sets: a payout also sets the net it gives.
QString Iznosi(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& stupac,
               const QString& iznos, bool porezPrije2024) {
    // An amount that IznosSql rejects arrives as NULL, and then the column is set to NULL without
    // touching NetoPlaca.
    const QString vrijednost = IznosSql(iznos);
    if (stupac != QLatin1String("IsplataNaRukeIznos") || vrijednost == QLatin1String("NULL"))
        return stupac + " = " + vrijednost;
    // The payout is converted with the tax of this payroll, by the old or the new bands as the
    // caller says, so both columns are set in one UPDATE and cannot drift apart.
    const rtl::Currency neto = NetoIzIsplate(rtl::Currency::parse(iznos.trimmed()).value_or(rtl::Currency()),
                                             porezPrije2024 ? PorezZaIsplatuPrije2024(conn, zaglavljeID)
                                                            : PorezZaIsplatu(conn, zaglavljeID));
    return stupac + " = " + vrijednost + ", NetoPlaca = " + IznosSql(neto.toSqlString());
}

// The rules of the JOPPD return for mark "3" of the insurance month.
QString PorukaOznake3() {
    return QStringLiteral(
        "Prema pravilima za popunjavanje JOPPD-a za oznaku mjeseca u osiguranju \"3\"\r\ndatumi \"Od "
        "datuma\" - \"Do datuma\" moraju biti od prvog do zadnjeg dana u mjesecu.\r\n\r\nSamo za oznake "
        "mjeseca u osiguranju raziličite od \"3\"\r\nmožete imati razdoblje obračuna koje je manje od "
        "mjeseca.\r\n\r\nPregled važećih oznaka mjeseca u osiguranju:\r\n  1 - prvi mjesec za tu osnovu "
        "osiguranja\r\n  2 - zadnji mjesec za tu osnovu osiguranja\r\n  3 - ostali mjesec za tu osnovu "
        "osiguranja\r\n  4 - osnova je počela i završila u tom mjesecu\r\n  5 - osnova nastala nakon "
        "radnog odnosa\r\n");
}

// A change of a line the entry's rules refuse: the transaction is rolled back.
struct Odbijeno {
    // Thrown from inside the work given to Obracunaj, because that work returns nothing and has no
    // other way to refuse. UTransakciji rolls back and passes it on, and PromijeniPolje turns the
    // text into greska_.
    QString poruka;
};

} // namespace

// Answers which amount columns the user may type for a wage kind. The result comes from the unit's
// flags, the user's setting about the coefficient and whether the employee is a sole trader;
// PromijeniPolje refuses an amount column not in this list.
QStringList UredivaPolja(const JedinicaStavke& j, bool koeficijentSeNeUnosi, bool samostalni) {
    // When the coefficient is not typed, its name is an empty string that is removed further down.
    // This keeps the table below the same for both settings.
    const QString k = koeficijentSeNeUnosi ? QString() : QStringLiteral("Koeficijent");
    const QString sati = QStringLiteral("BrojSati"), dani = QStringLiteral("BrojDana");
    const std::pair<bool, QStringList> jedinice[] = {
        {j.sati, {k, sati}},
        {j.dani || j.prijevoz, {dani}},
        {j.naRuke, {sati, QStringLiteral("IsplataNaRukeIznos")}},
        {j.neto, {sati, QStringLiteral("NetoPlaca")}},
        {j.bruto, {sati, QStringLiteral("BrutoOsnovica")}},
        {j.prosjek, {k, sati}},
    };
    QStringList polja;
    // Each match replaces the one before it, so the last matching row of the table wins. A unit
    // flagged for both hours and gross gives BrojSati and BrutoOsnovica, not the coefficient.
    for (const auto& [ima, p] : jedinice)
        if (ima)
            polja = p;
    polja.removeAll(QString());
    // A sole trader may type both hours and days whatever the unit; the test for presence keeps a
    // name from appearing twice. Hours alone become Koeficijent, BrojSati, BrojDana.
    if (samostalni)
        for (const QString& p : {sati, dani})
            if (!polja.contains(p))
                polja << p;
    // The percentage is added to the unit's fields and does not replace them.
    if (j.stimulacija)
        polja << QStringLiteral("StimulacijaPostotak");
    return polja;
}

// Works back from the amount paid out to the net before tax, by finding the tax band the payout
// falls in and undoing that band's tax. With a = 600, a first limit of 1000, a first rate of 20
// and no surtax, a payout of 1000 gives 600 + 400 / 0.8 = 1100. Checked forward: the tax on 500 is
// 100, and 1100 less 100 is 1000.
rtl::Currency NetoIzIsplate(rtl::Currency isplata, const PorezIsplate& p) {
    // In decimal to the ten-thousandth, rounded to the cent at the end, as the database keeps it.
    using rtl::Currency;
    const auto d = [](double x) { return Currency::fromDouble(x); };
    const Currency jedan = Currency::fromInt(1), sto = Currency::fromInt(100);
    // The surtax is charged on the tax, so it enlarges each rate by the same factor: with a surtax
    // of 18 a rate of 20 becomes 1.18 times 0.2 = 0.236.
    const Currency k = jedan + d(p.prirez) / sto;
    const Currency kr1 = k * (d(p.prvaStopa) / sto), kr2 = k * (d(p.drugaStopa) / sto),
                   kr3 = k * (d(p.trecaStopa) / sto), kr4 = k * (d(p.cetvrtaStopa) / sto);
    const Currency g1 = p.prvaGranica, g2 = p.drugaGranica, g3 = p.trecaGranica;
    const Currency a = p.neoporezivo;
    // These are the payouts at the upper edge of each band: the untaxed part plus the limit, less
    // the tax up to it. With a = 600, limits 1000 and 2000 and rates 20 and 30, p1 is 1400 and p2
    // is 2600 less 500 = 2100. The limits count from the end of the untaxed part.
    const Currency p1 = a + g1 - kr1 * g1;
    const Currency p2 = a + g2 - (kr1 * g1 + kr2 * (g2 - g1));
    const Currency p3 = a + g3 - (kr1 * g1 + kr2 * (g2 - g1) + kr3 * (g3 - g2));
    // A payout up to the untaxed part carries no tax and is its own net.
    Currency n = isplata;
    // The tests read isplata, which stays as it was, and not n, so one band's result is not
    // reworked by the next. An amount exactly on an edge belongs to the lower band.
    if (isplata > a && isplata <= p1)
        n = a + (isplata - a) / (jedan - kr1);
    // The first band counts in full and only the rest is divided: with the values above, a payout
    // of 1540 gives 600 + 1000 + 140 / 0.7 = 1800. The bands after it follow the same pattern with
    // their own edge and rate.
    if (isplata > p1 && isplata <= p2)
        n = a + g1 + (isplata - p1) / (jedan - kr2);
    if (isplata > p2 && isplata <= p3)
        n = a + g2 + (isplata - p2) / (jedan - kr3);
    if (isplata > p3)
        n = a + g3 + (isplata - p3) / (jedan - kr4);
    return n.roundedTo(2);
}

// Has three outcomes that the caller must tell apart: a text is the SET part for a known field, an
// empty text with greska set is a known field with a bad value, and an empty text with greska
// untouched means the field is neither a period nor a mark.
QString PostaviPeriodIliOznaku(const QString& polje, const QString& vrijednost, QString& greska) {
    if (polje == QLatin1String("OdDatuma") || polje == QLatin1String("DoDatuma")) {
        const QDate d = QDate::fromString(vrijednost.trimmed(), QStringLiteral("dd.MM.yyyy"));
        // Dates are read strictly as dd.MM.yyyy, and years before 1900 are refused as typing
        // errors as well.
        if (!d.isValid() || d.year() < 1900) {
            greska = QStringLiteral("Krivo uneseni datum.");
            return {};
        }
        const auto dan = [](const QDate& x) {
            return rtl::QuotedStr(x.toString(Qt::ISODate)) + "::timestamp";
        };
        // A new start also moves the end to the last day of the same month: 15.02.2024 sets
        // DoDatuma to 2024-02-29. A new end leaves the start alone, so when both are changed the
        // start has to be written first.
        QString postavi = polje + " = " + dan(d);
        if (polje == QLatin1String("OdDatuma"))
            postavi += ", DoDatuma = " + dan(QDate(d.year(), d.month(), d.daysInMonth()));
        return postavi;
    }
    // An empty choice is written as NULL. PromijeniPolje then finds the missing mark in the stored
    // row and refuses it with the right message.
    if (polje == QLatin1String("OznakaMjesecaUOsiguranjuID") || polje == QLatin1String("NacinIsplateID"))
        return polje + " = " +
               (vrijednost.isEmpty() ? QStringLiteral("NULL") : funkcije::GuidLiteral(vrijednost));
    return {};
}

// Turns typed text into an SQL number, or into the word NULL, which callers compare with to detect
// bad input. The pattern takes digits with an optional minus and a decimal point: "-12.5" passes,
// while "12,5", "1.234,50" and an empty text give NULL. The quoted text with a cast keeps the
// value decimal, with no floating point on the way.
QString IznosSql(const QString& iznos) {
    static const QRegularExpression broj(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString t = iznos.trimmed();
    if (!broj.match(t).hasMatch())
        return QStringLiteral("NULL");
    return rtl::QuotedStr(t) + QStringLiteral("::numeric");
}

QString PorukaNeispravnogIznosa() {
    return QStringLiteral("Iznos nije ispravno upisan.");
}

QString PorukaZakljucanObracun() {
    return QStringLiteral("Obračun je zaključen (predan JOPPD obrazac ili isplaćen) i ne može se ponovno "
                          "izračunati.");
}

QString PorukaObracunURadu() {
    return QStringLiteral(
        "Obračun upravo izračunava drugi korisnik. Pokušajte ponovno za nekoliko trenutaka.");
}

// Holds the run's row for the transaction: a run another user holds is refused at once (55P03),
// a closed run refused with its message.
bool ObracunPlace::Zakljucaj(const QString& obracunID) {
    try {
        // NOWAIT makes PostgreSQL raise an error at once when the row is locked, where a plain FOR
        // UPDATE would wait. The lock lasts until the transaction ends, so this has to be called
        // inside one, as UTransakciji does.
        const QVariant zakljucan =
            conn_.ExecuteScalar("SELECT coalesce(PlacaObracunata, 0) FROM PlacaObracunParametri WHERE ID = " +
                                funkcije::GuidLiteral(obracunID) + " FOR UPDATE NOWAIT");
        // The column is wrapped in coalesce, so a null result cannot come from an empty flag; it
        // means the run has no row.
        if (!zakljucan.isValid() || zakljucan.isNull()) {
            greska_ = QStringLiteral("Obračun ne postoji.");
            return false;
        }
        if (zakljucan.toInt() == 1) {
            greska_ = PorukaZakljucanObracun();
            return false;
        }
        return true;
    } catch (const ado::EDatabaseError& e) {
        // Other database errors are not about the lock and go on to the caller.
        if (e.sqlState() != QLatin1String("55P03"))
            throw;
        // After a failed statement PostgreSQL accepts no further work in the transaction. The
        // false returned here makes UTransakciji roll it back.
        greska_ = PorukaObracunURadu();
        return false;
    }
}

// Both IDs must match the same row. This keeps a payroll of another run, perhaps a closed one,
// from being changed under the lock of this run.
bool ObracunPlace::UObracunu(const QString& zaglavljeID, const QString& obracunID) {
    return conn_
               .ExecuteScalar(
                   "SELECT count(*) FROM PlacaZaglavlja WHERE ID = " + funkcije::GuidLiteral(zaglavljeID) +
                   " AND ObracunID = " + funkcije::GuidLiteral(obracunID))
               .toInt() == 1;
}

QString ObracunPlace::DodajDjelatnika(const QString& obracunID, const QString& djelatnikID) {
    greska_.clear();
    QString id;
    // The payroll ID is left empty because the payroll does not exist yet, which skips the
    // membership check. The work always returns true, so an empty id after a refusal comes from
    // Zakljucaj with its message; a database error is thrown on to the caller.
    UTransakciji(obracunID, {}, [&] {
        id = conn_
                 .ExecuteScalar("SELECT PlacaDodajDjelatnika(" + funkcije::GuidLiteral(obracunID) + ", " +
                                funkcije::GuidLiteral(djelatnikID) + ")::text")
                 .toString();
        return true;
    });
    return id;
}

QString ObracunPlace::DodajStavku(const QString& zaglavljeID, const QString& vrstaZaradeID,
                                  const QString& iznos, const PodaciStavke& podaci) {
    // Checked before the insert, because PromijeniStavku would otherwise store the bad amount as
    // NULL in a line already written.
    if (IznosSql(iznos) == QLatin1String("NULL")) {
        greska_ = PorukaNeispravnogIznosa();
        return {};
    }
    // An invalid date becomes NULL, so the coalesce in the insert moves on to the next source: the
    // payroll's last line, then the run's month. The lambda after it does the same for empty IDs,
    // which fall back to the wage kind's marks.
    const auto datum = [](const QDate& d) {
        return d.isValid() ? rtl::QuotedStr(d.toString(Qt::ISODate)) + QStringLiteral("::timestamp")
                           : QStringLiteral("NULL");
    };
    const auto kljuc = [](const QString& k) {
        return k.isEmpty() ? QStringLiteral("NULL") : funkcije::GuidLiteral(k);
    };
    // The payroll's literal is used for the new row, for its number and for finding the run. The
    // number is the highest one plus 1, so the first line gets 1 and gaps left by deleted lines
    // are not filled. In an empty payroll of a run for 2/2024 the default period is 01.02. to
    // 29.02.2024.
    const QString z = funkcije::GuidLiteral(zaglavljeID);
    // The wage kind's method and JOPPD marks; the period of the payroll's last line, the run's
    // month for the first.
    const QString id =
        conn_
            .ExecuteScalar(
                "INSERT INTO PlacaStavke (ZaglavljeID, RedniBroj, VrstaZaradeID, NacinObracunaID, "
                "Koeficijent, "
                "OdDatuma, DoDatuma, OznakaMjesecaUOsiguranjuID, NacinIsplateID) SELECT " +
                z + ", (SELECT coalesce(max(RedniBroj), 0) + 1 FROM PlacaStavke WHERE ZaglavljeID = " + z +
                "), V.ID, V.NacinObracunaID, coalesce(V.KoeficijentVrsteZarada, 1), coalesce(" +
                datum(podaci.odDatuma) +
                ", S.OdDatuma, make_date(O.GodinaObracuna, O.MjesecObracuna, 1)), coalesce(" +
                datum(podaci.doDatuma) +
                ", S.DoDatuma, make_date(O.GodinaObracuna, O.MjesecObracuna, 1) + interval '1 month' - "
                "interval "
                "'1 day'), coalesce(" +
                kljuc(podaci.oznakaMjesecaUOsiguranjuID) + ", V.OznakaMjesecaUOsiguranjuID), coalesce(" +
                kljuc(podaci.nacinIsplateID) +
                ", V.NacinIsplateID) FROM PlacaVrsteZarada V JOIN PlacaZaglavlja "
                "H "
                "ON H.ID = " +
                z +
                " JOIN PlacaObracunParametri O ON O.ID = H.ObracunID LEFT JOIN LATERAL (SELECT OdDatuma, "
                "DoDatuma FROM PlacaStavke WHERE ZaglavljeID = H.ID ORDER BY RedniBroj DESC LIMIT 1) S ON "
                "true "
                "WHERE V.ID = " +
                funkcije::GuidLiteral(vrstaZaradeID) + " RETURNING ID::text")
            .toString();
    // An unknown wage kind or payroll makes the SELECT empty, so no row is inserted and id stays
    // empty. The amount is written by a second statement because its column depends on the wage
    // kind; without a surrounding transaction the two would be committed apart.
    if (!id.isEmpty())
        PromijeniStavku(id, iznos);
    return id;
}

// Checks a new line before it is written and returns the refusal, or an empty text when the line
// may be entered. It reads the database but changes nothing and leaves greska_ alone, so the
// caller has to show the returned text itself.
QString ObracunPlace::ProvjeriStavku(const QString& zaglavljeID, const QString& vrstaZaradeID,
                                     const PodaciStavke& podaci) {
    const QString z = funkcije::GuidLiteral(zaglavljeID);
    // A wage kind entered as a payout must be the payroll's first line, so any existing line
    // refuses it. The test reuses StupacIznosa, and so a stimulation kind does not count as a
    // payout even when its unit has that flag.
    if (StupacIznosa(conn_, vrstaZaradeID) == QLatin1String("IsplataNaRukeIznos") &&
        conn_.ExecuteScalar("SELECT count(*) FROM PlacaStavke WHERE ZaglavljeID = " + z).toInt() > 0)
        return QStringLiteral(
            "Vrstu zarade koja se unosi u iznosu za isplatu morate upisati kao prvu stavku.");
    if (podaci.oznakaMjesecaUOsiguranjuID.isEmpty())
        return QStringLiteral("Morate izabrati oznaku mjeseca u osiguranju.");
    if (podaci.nacinIsplateID.isEmpty())
        return QStringLiteral("Morate izabrati način isplate.");
    const QString oznaka =
        funkcije::TekstIliPrazno(conn_, "SELECT Oznaka FROM PlacaOznakeMjesecaUOsiguranju WHERE ID = " +
                                            funkcije::GuidLiteral(podaci.oznakaMjesecaUOsiguranjuID));
    const QDate od = podaci.odDatuma, d = podaci.doDatuma;
    // Mark 3 needs a start on the first and an end on the last day of a month: 01.02. to
    // 29.02.2024 passes, 01.02. to 28.02.2024 is refused. Missing dates are refused as well.
    if (oznaka.trimmed() == QLatin1String("3") &&
        (!od.isValid() || !d.isValid() || od.day() != 1 || d.day() != d.daysInMonth()))
        return PorukaOznake3();
    return {};
}

bool ObracunPlace::ObrisiStavku(const QString& zaglavljeID, const QString& stavkaID) {
    // The payroll's ID in the condition keeps a line of another payroll from being deleted by
    // mistake. False means that no row matched or none was deleted.
    return conn_.Execute("DELETE FROM PlacaStavke WHERE ID = " + funkcije::GuidLiteral(stavkaID) +
                         " AND ZaglavljeID = " + funkcije::GuidLiteral(zaglavljeID)) == 1;
}

bool ObracunPlace::NemaIsplate(const QString& nacinIsplateID) {
    // An empty ID is answered here without a query. The mark is compared with the text "0" after
    // trimming, so padded values count too.
    return !nacinIsplateID.isEmpty() &&
           funkcije::TekstIliPrazno(conn_, "SELECT trim(Oznaka) FROM PlacaNaciniIsplate WHERE ID = " +
                                               funkcije::GuidLiteral(nacinIsplateID)) == QLatin1String("0");
}

// Writes an amount into the column that the line's wage kind calls for, and for a payout also the
// net. A bad amount is not refused here but stored as NULL, so callers check it first. The payroll
// is not recalculated, and true means exactly one row was changed.
bool ObracunPlace::PromijeniStavku(const QString& stavkaID, const QString& iznos) {
    const QString s = funkcije::GuidLiteral(stavkaID);
    const QString vrsta =
        funkcije::TekstIliPrazno(conn_, "SELECT VrstaZaradeID::text FROM PlacaStavke WHERE ID = " + s);
    if (vrsta.isEmpty())
        return false;
    const QString zaglavlje =
        funkcije::TekstIliPrazno(conn_, "SELECT ZaglavljeID::text FROM PlacaStavke WHERE ID = " + s);
    return conn_.Execute("UPDATE PlacaStavke SET " +
                         Iznosi(conn_, zaglavlje, StupacIznosa(conn_, vrsta), iznos, porezPrije2024_) +
                         " WHERE ID = " + s) == 1;
}

QStringList UredivaPoljaVrsteZarade(ado::TADOConnection& conn, const QString& vrstaZaradeID,
                                    bool samostalni) {
    // The nine flags come back as one text of nine characters. The first eight follow the order of
    // the members of JedinicaStavke and the ninth is the user's coefficient setting, so a change
    // of order here must be made in the return below too. "100000001" means hours with no
    // coefficient typed and gives BrojSati alone.
    const QString f = funkcije::TekstIliPrazno(
        conn,
        "SELECT concat(coalesce(J.ObracunUSatima, 0), coalesce(J.ObracunUDanima, 0), "
        "coalesce(J.ObracunPrijevoza, 0), coalesce(J.ObracunIsplataNaRuke, 0), "
        "coalesce(J.ObracunUNetoIznosu, "
        "0), coalesce(J.ObracunUBrutoIznosu, 0), coalesce(J.ObracunUProsjeku, 0), coalesce(V.Stimulacija, "
        "0), "
        "coalesce((SELECT P.KoeficijentSeNeUnosi FROM PlacaPostavke P WHERE P.UserID = " +
            QString::number(framework::UidKorisnika(conn)) +
            " LIMIT 1), 0)) FROM PlacaVrsteZarada V LEFT JOIN "
            "PlacaJMZarada J ON J.ID = V.JMZaradaID WHERE V.ID = " +
            funkcije::GuidLiteral(vrstaZaradeID));
    // An unknown wage kind gives an empty text, and then no field may be edited. The length also
    // guards the reads by position below.
    if (f.size() != 9)
        return {};
    const auto da = [&](int i) { return f.at(i) == '1'; };
    return UredivaPolja({da(0), da(1), da(2), da(3), da(4), da(5), da(6), da(7)}, da(8), samostalni);
}

QStringList ObracunPlace::UredivaPoljaStavke(const QString& stavkaID) {
    // The kind of the line and whether the employee works as a sole trader in the entity on the
    // payment day.
    const QString f = funkcije::TekstIliPrazno(
        conn_,
        "SELECT concat(S.VrstaZaradeID, ' ', coalesce((SELECT M.SamostalniPoduzetnik "
        "FROM KadrovskaDjelatniciRadnaMjesta M WHERE M.DjelatnikID = H.DjelatnikID AND M.RadnaOrganizacijaID "
        "= H.RadnaOrganizacijaID AND M.OdDatuma::date <= O.DatumIsplate::date AND (M.DoDatuma IS NULL OR "
        "M.DoDatuma::date >= O.DatumIsplate::date) ORDER BY M.OdDatuma DESC LIMIT 1), 0)) FROM PlacaStavke S "
        "JOIN PlacaZaglavlja H ON H.ID = S.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = H.ObracunID "
        "WHERE S.ID = " +
            funkcije::GuidLiteral(stavkaID));
    if (f.isEmpty())
        return {};
    // The two parts are separated by a space, which a GUID does not contain. Where several work
    // places are valid on the payment day the latest start counts, and without any the flag is 0.
    return UredivaPoljaVrsteZarade(conn_, f.section(' ', 0, 0), f.section(' ', 1, 1) == QLatin1String("1"));
}

// Changes one field of one line and recalculates the payroll in the same transaction. First the
// field decides the text of the UPDATE: an amount, a period or mark, or a new wage kind. Then the
// statement runs inside Obracunaj, the stored line is tested against the entry rules, and a broken
// rule takes the change back.
bool ObracunPlace::PromijeniPolje(const QString& obracunID, const QString& zaglavljeID,
                                  const QString& stavkaID, const QString& polje, const QString& vrijednost,
                                  const QDate& mjesec) {
    greska_.clear();
    // The order matters: from position 4 on the columns are money and are rounded to the cent
    // below. A new column has to be placed on the right side of that border.
    static const QStringList iznosi = {"Koeficijent",         "BrojSati",           "BrojDana",
                                       "StimulacijaPostotak", "IsplataNaRukeIznos", "NetoPlaca",
                                       "BrutoOsnovica"};
    const QString s = funkcije::GuidLiteral(stavkaID);
    // The SET list and an optional FROM with its own condition. Only a change of wage kind fills
    // the second one.
    QString postavi, izvor;
    if (iznosi.contains(polje)) {
        // An amount is taken only in a column that the line's wage kind uses, by the list
        // UredivaPolja makes.
        if (!UredivaPoljaStavke(stavkaID).contains(polje)) {
            greska_ = QStringLiteral("Za vrstu zarade stavke to se polje ne unosi.");
            return false;
        }
        const QString broj = IznosSql(vrijednost);
        if (broj == QLatin1String("NULL")) {
            greska_ = PorukaNeispravnogIznosa();
            return false;
        }
        // Money is kept to the cent; a payout also sets the net it gives.
        const bool novac = iznosi.indexOf(polje) >= 4;
        // Hours, days, coefficients and percentages keep their decimals, while money is rounded:
        // 100.005 is stored as 100.01, and the same text as hours stays as typed. The field name
        // can go into the SQL as it is, since it was found in the fixed list above.
        postavi = polje + " = " + (novac ? "round(" + broj + ", 2)" : broj);
        if (polje == QLatin1String("IsplataNaRukeIznos"))
            postavi +=
                ", NetoPlaca = " +
                IznosSql(
                    NetoIzIsplate(
                        rtl::Currency::parse(vrijednost.trimmed()).value_or(rtl::Currency()).roundedTo(2),
                        porezPrije2024_ ? PorezZaIsplatuPrije2024(conn_, zaglavljeID)
                                        : PorezZaIsplatu(conn_, zaglavljeID))
                        .toSqlString());
    } else if (postavi = PostaviPeriodIliOznaku(polje, vrijednost, greska_);
               !postavi.isEmpty() || !greska_.isEmpty()) {
        // This branch is also entered with a bad date, and then the reason is already in greska_.
        // If both texts are empty, the field is not a period or a mark and the next branch is
        // tried.
        if (!greska_.isEmpty())
            return false;
    } else if (polje == QLatin1String("VrstaZaradeID") && !vrijednost.isEmpty()) {
        // The kind's coefficient, flags, method and marks; what was typed for the old kind goes.
        postavi = QStringLiteral(
            "VrstaZaradeID = V.ID, NacinObracunaID = V.NacinObracunaID, Koeficijent = "
            "coalesce(V.KoeficijentVrsteZarada, 1), PlacajuSeSamoDoprinosi = "
            "coalesce(V.PlacajuSeSamoDoprinosi, "
            "0), NemaPravoNaUmanjenjeMIO1Osnovice = coalesce(V.NemaPravoNaUmanjenjeMIO1Osnovice, 0), "
            "NemaIznosaZaIsplatu = coalesce(V.NemaIznosaZaIsplatu, 0), ZasticenoOdOvrhe = "
            "V.ZasticenoOdOvrhe, "
            "OznakaMjesecaUOsiguranjuID = V.OznakaMjesecaUOsiguranjuID, NacinIsplateID = V.NacinIsplateID, "
            "BrojSati = 0, BrojDana = 0, IsplataNaRukeIznos = 0, NetoPlaca = 0, BrutoOsnovica = 0, "
            "StimulacijaPostotak = CASE WHEN V.Stimulacija = 1 THEN PlacaStavke.StimulacijaPostotak END");
        // The start is mjesec itself and the end the last day of its month, so the first of a
        // month gives the whole month. With an invalid date the line keeps its period.
        if (mjesec.isValid())
            postavi += ", OdDatuma = " + rtl::QuotedStr(mjesec.toString(Qt::ISODate)) +
                       "::timestamp, DoDatuma = " +
                       rtl::QuotedStr(
                           QDate(mjesec.year(), mjesec.month(), mjesec.daysInMonth()).toString(Qt::ISODate)) +
                       "::timestamp";
        // The text ends with AND so that the line's own condition can follow it; without a source
        // the statement uses WHERE in the same place. An unknown wage kind matches no row and is
        // refused like a missing line.
        izvor = " FROM PlacaVrsteZarada V WHERE V.ID = " + funkcije::GuidLiteral(vrijednost) + " AND";
    } else {
        greska_ = QStringLiteral("To se polje stavke ne unosi.");
        return false;
    }
    try {
        return Obracunaj(obracunID, zaglavljeID, false, [&] {
            // Anything but one changed row is refused, so a line that was deleted meanwhile or
            // belongs to another payroll does not pass for a success.
            if (conn_.Execute("UPDATE PlacaStavke SET " + postavi +
                              (izvor.isEmpty() ? QStringLiteral(" WHERE") : izvor) +
                              " PlacaStavke.ID = " + s +
                              " AND PlacaStavke.ZaglavljeID = " + funkcije::GuidLiteral(zaglavljeID)) != 1)
                throw Odbijeno{QStringLiteral("Stavka ne postoji.")};
            // The rules are tested on the row after the UPDATE, because one field may break a rule
            // together with others already stored: mark 3 set on a line from 05.02. is refused by
            // the line's dates. The CASE reports the first broken rule as a short code, and an
            // empty text means the line is in order.
            const QString kod = funkcije::TekstIliPrazno(
                conn_,
                "SELECT CASE WHEN J.ObracunIsplataNaRuke = 1 AND (SELECT count(*) FROM PlacaStavke X WHERE "
                "X.ZaglavljeID = S.ZaglavljeID) > 1 THEN 'i' WHEN S.OznakaMjesecaUOsiguranjuID IS NULL THEN "
                "'m' WHEN S.NacinIsplateID IS NULL THEN 'n' WHEN trim(M.Oznaka) = '3' AND (S.OdDatuma IS "
                "NULL "
                "OR S.DoDatuma IS NULL OR extract(day FROM S.OdDatuma) <> 1 OR S.DoDatuma::date <> "
                "(date_trunc('month', S.DoDatuma) + interval '1 month' - interval '1 day')::date) THEN '3' "
                "ELSE '' END FROM PlacaStavke S JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID LEFT JOIN "
                "PlacaJMZarada J ON J.ID = V.JMZaradaID LEFT JOIN PlacaOznakeMjesecaUOsiguranju M ON M.ID = "
                "S.OznakaMjesecaUOsiguranjuID WHERE S.ID = " +
                    s);
            if (kod == QLatin1String("i"))
                throw Odbijeno{QStringLiteral(
                    "Vrstu zarade koja se unosi u iznosu za isplatu morate upisati kao prvu stavku.")};
            if (kod == QLatin1String("m"))
                throw Odbijeno{QStringLiteral("Morate izabrati oznaku mjeseca u osiguranju.")};
            if (kod == QLatin1String("n"))
                throw Odbijeno{QStringLiteral("Morate izabrati način isplate.")};
            if (kod == QLatin1String("3"))
                throw Odbijeno{PorukaOznake3()};
        });
    } catch (const Odbijeno& o) {
        // By now UTransakciji has rolled the change back. Obracunaj catches database errors only,
        // so this refusal passes through it.
        greska_ = o.poruka;
        return false;
    } catch (const ado::EDatabaseError& e) {
        greska_ = e.message();
        return false;
    }
}

// Runs the given work with the run locked, in one transaction. The work returns true to commit; if
// it returns false, it should have set greska_, since no text is added here. It must not open or
// end a transaction itself.
bool ObracunPlace::UTransakciji(const QString& obracunID, const QString& zaglavljeID,
                                const std::function<bool()>& posao) {
    // An empty payroll ID stands for the whole run and skips this check. It is made before the
    // transaction begins, so a plain return is enough.
    if (!zaglavljeID.isEmpty() && !UObracunu(zaglavljeID, obracunID)) {
        greska_ = QStringLiteral("Djelatnik nije u ovom obračunu.");
        return false;
    }
    conn_.BeginTrans();
    try {
        // The lock comes first, and the work is not started when it fails. This way the work sees
        // a run that is open and that no one else is calculating.
        if (!Zakljucaj(obracunID) || !posao()) {
            conn_.RollbackTrans();
            return false;
        }
        conn_.CommitTrans();
        return true;
    } catch (...) {
        // The exception goes on after the rollback, so that each caller can decide whether to turn
        // it into a message.
        conn_.RollbackTrans();
        throw;
    }
}

bool ObracunPlace::ObrisiDjelatnika(const QString& obracunID, const QString& zaglavljeID) {
    greska_.clear();
    // An empty ID is answered with false and no message, since UTransakciji would take it for the
    // whole run and skip the membership check.
    return !zaglavljeID.isEmpty() && UTransakciji(obracunID, zaglavljeID, [&] {
        conn_.Execute("DELETE FROM PlacaZaglavlja WHERE ID = " + funkcije::GuidLiteral(zaglavljeID));
        return true;
    });
}

bool ObracunPlace::Izracunaj(const QString& obracunID, const QString& zaglavljeID) {
    // An empty zaglavljeID calculates every payroll of the run. The deductions and loans are left
    // as they are.
    return Obracunaj(obracunID, zaglavljeID, false);
}

// Deletes the payroll's lines that have no hours, net or gross, and recalculates. The result is
// the number of lines deleted, 0 when there were none, and -1 when the run refused the change,
// with the reason in greska_.
int ObracunPlace::ObrisiPrazneStavke(const QString& obracunID, const QString& zaglavljeID) {
    // Null counts as zero, and all three values must be zero. The same text serves the count and
    // the DELETE, so both speak of the same lines.
    const QString uvjet =
        "ZaglavljeID = " + funkcije::GuidLiteral(zaglavljeID) +
        " AND coalesce(BrojSati, 0) = 0 AND coalesce(NetoPlaca, 0) = 0 AND coalesce(BrutoPlaca, 0) = 0";
    // Counting first spares a payroll without empty lines the lock and the recalculation, and
    // works on a closed run as well.
    const int prazne = conn_.ExecuteScalar("SELECT count(*) FROM PlacaStavke WHERE " + uvjet).toInt();
    if (prazne == 0)
        return 0;
    greska_.clear();
    // The lines the database deleted: without the right "Brisanje" it deletes none.
    int obrisane = 0;
    // The transaction runs as the condition, so obrisane is filled before it is returned. The
    // recalculation is part of it: if it throws, the deleted lines come back and the exception
    // goes to the caller.
    return UTransakciji(obracunID, zaglavljeID,
                        [&] {
                            obrisane = conn_.Execute("DELETE FROM PlacaStavke WHERE " + uvjet);
                            conn_.ExecuteScalar("SELECT PlacaIzracunajObracun(" +
                                                funkcije::GuidLiteral(obracunID) + ", " +
                                                funkcije::GuidLiteral(zaglavljeID) + ")");
                            return true;
                        })
               ? obrisane
               : -1;
}

bool ObracunPlace::IzracunObustavaIKredita(const QString& obracunID, const QString& zaglavljeID) {
    // Deductions and loans are prepared for one payroll, so an empty ID is refused here and does
    // not reach Obracunaj as "the whole run".
    return !zaglavljeID.isEmpty() && Obracunaj(obracunID, zaglavljeID, true);
}

// Sets the gross of the payroll's lines from one typed amount and recalculates. Depending on the
// entity's setting the amount is either the total gross or the payout; a payout is first turned
// into a net and then into a gross. The gross is shared out by hours among the lines entered in
// gross. bezSati tells the caller that some of these lines have no hours and so receive 0.
bool ObracunPlace::Preracunaj(const QString& obracunID, const QString& zaglavljeID, double iznos,
                              bool& bezSati) {
    greska_.clear();
    // Reset before anything can be refused, so a refusal does not leave an old answer behind.
    bezSati = false;
    const QString z = funkcije::GuidLiteral(zaglavljeID);
    // An amount the lines or the payroll cannot hold is refused with the database's reason.
    try {
        return UTransakciji(obracunID, zaglavljeID, [&] {
            // Two digits: the first says that the points are the gross, the second that they are
            // the payout. "10" takes the amount as it is, "01" converts it, and "00" or "11" is
            // refused because no single meaning follows.
            const QString nacin =
                conn_
                    .ExecuteScalar("SELECT coalesce(R.PlaceBodoviSuBruto, 0) || '' || "
                                   "coalesce(R.PlaceBodoviSuZaIsplatu, 0) FROM PlacaZaglavlja H JOIN "
                                   "RadneOrganizacije R ON R.ID = H.RadnaOrganizacijaID WHERE H.ID = " +
                                   z)
                    .toString();
            QString bruto = QString::number(iznos, 'f', 2);
            if (nacin == QLatin1String("01")) {
                // In decimal, as every amount: the payout less the allowances turned into the net by
                // the tax bands, then the gross whose net, less each contribution from the pay
                // rounded, gives it exactly (of the cents around the one division, as an agreed net's).
                const rtl::Currency naknade =
                    rtl::Currency::parse(
                        conn_
                            .ExecuteScalar("SELECT coalesce(sum(S.NetoPlaca), 0)::numeric(19, "
                                           "2)::text FROM PlacaStavke S JOIN PlacaVrsteZarada V "
                                           "ON V.ID = S.VrstaZaradeID WHERE S.ZaglavljeID = " +
                                           z + " AND V.Naknada = 1")
                            .toString())
                        .value_or(rtl::Currency());
                // The allowances are taken off before the tax bands are undone: a payout of 1000
                // with allowances of 100 converts 900. The untaxed part is still counted inside
                // NetoIzIsplate.
                const rtl::Currency neto =
                    NetoIzIsplate(rtl::Currency::fromDouble(iznos).roundedTo(2) - naknade,
                                  PorezZaIsplatuPrije2024(conn_, zaglavljeID));
                const QString n = IznosSql(neto.toSqlString());
                // The contributions from the pay for a candidate gross p.o, each rounded to the
                // cent before they are added. Rounding only their sum could differ by a cent.
                const QString iz = "(SELECT coalesce(sum(round(D.Postotak / 100 * p.o, 2)), 0) FROM "
                                   "PlacaDoprinosiPrometna D WHERE D.ZaglavljeID = " +
                                   z + " AND D.IzPlace = 1)";
                // The first guess divides the net by what the contributions leave: 1000 with 20
                // percent gives 1250.00. Rounding can miss by a cent, so the guess and the two
                // cents to each side are tried, the guess itself first. If none gives the net
                // exactly, the guess stays. Contributions of 100 percent or more would divide by
                // zero or less, so the guess is then 0.
                bruto =
                    conn_
                        .ExecuteScalar(
                            "WITH d AS (SELECT coalesce(sum(Postotak), 0) AS di FROM PlacaDoprinosiPrometna "
                            "WHERE ZaglavljeID = " +
                            z + " AND IzPlace = 1), j AS (SELECT CASE WHEN d.di < 100 THEN round(" + n +
                            " / (1 - d.di / 100), 2) ELSE 0 END AS o FROM d) SELECT coalesce((SELECT p.o "
                            "FROM "
                            "j, generate_series(-2, 2) s(i), LATERAL (SELECT j.o + s.i * 0.01 AS o) p WHERE "
                            "p.o - " +
                            iz + " = " + n + " ORDER BY s.i <> 0, s.i LIMIT 1), (SELECT o FROM j))::text")
                        .toString();
            } else if (nacin != QLatin1String("10")) {
                greska_ = QStringLiteral(
                    "U radnim organizacijama nije odabrana niti jedna od mogućnosti: broj bodova "
                    "djelatnika je ukupan bruto, broj bodova djelatnika je iznos za isplatu");
                return false;
            }
            const QString g = IznosSql(bruto);
            // The divisor of the hourly amount: hours times coefficient over the lines that count
            // towards the hourly rate, allowances excepted. A missing coefficient counts as 1.
            const QString sati =
                "(SELECT coalesce(sum(X.BrojSati * coalesce(X.Koeficijent, 1)), 0) FROM PlacaStavke X "
                "JOIN PlacaVrsteZarada XV ON XV.ID = X.VrstaZaradeID WHERE X.ZaglavljeID = " +
                z + " AND XV.UlaziUSatnicu = 1 AND coalesce(XV.Naknada, 0) = 0)";
            // The lines that receive a share are those entered in gross that are not allowances.
            // The text refers to the alias S, so each statement that uses it must name PlacaStavke
            // so.
            const QString linije =
                " FROM PlacaVrsteZarada V JOIN PlacaJMZarada J ON J.ID = V.JMZaradaID WHERE V.ID = "
                "S.VrstaZaradeID AND J.ObracunUBrutoIznosu = 1 AND coalesce(V.Naknada, 0) = 0";
            // Uses the same rounded product as the UPDATE below, so the answer is true exactly
            // when at least one line gets 0 for want of hours.
            bezSati = conn_
                          .ExecuteScalar("SELECT count(*) FROM PlacaStavke S WHERE S.ZaglavljeID = " + z +
                                         " AND EXISTS (SELECT 1" + linije +
                                         ") AND round(coalesce(S.BrojSati, 0) * " + sati + ", 2) = 0")
                          .toInt() > 0;
            // A gross of 1600 over lines of 100 and 60 hours with coefficient 1 is 10 an hour, so
            // they get 1000 and 600. The CASE avoids a division by zero when the payroll has no
            // hours.
            conn_.Execute(
                "UPDATE PlacaStavke S SET BrutoOsnovica = CASE WHEN round(coalesce(S.BrojSati, 0) * " + sati +
                ", 2) <> 0 THEN round(" + g + " / " + sati +
                " * S.BrojSati, 2) ELSE 0 END WHERE S.ZaglavljeID = " + z + " AND EXISTS (SELECT 1" + linije +
                ")");
            // The typed amount is stored, not the gross worked out from it, so the payroll keeps
            // what the user entered.
            conn_.Execute("UPDATE PlacaZaglavlja SET BrojBodova = " +
                          IznosSql(QString::number(iznos, 'f', 2)) + " WHERE ID = " + z);
            // Still inside the transaction: if the calculation fails, the shares and the stored
            // amount go back too.
            conn_.ExecuteScalar("SELECT PlacaIzracunajObracun(" + funkcije::GuidLiteral(obracunID) + ", " +
                                z + ")");
            return true;
        });
    } catch (const ado::EDatabaseError& e) {
        greska_ = e.message();
        return false;
    }
}

// Brings the advance lines of another run into this payroll as reversing lines and returns how
// many were added. It looks for the same employee in the run akontacijaID and takes the lines of
// the kind 'Akontacija'.
int ObracunPlace::StornoAkontacije(const QString& zaglavljeID, const QString& akontacijaID) {
    const QString z = funkcije::GuidLiteral(zaglavljeID);
    // Net and gross are multiplied by the reversing kind's coefficient, so a coefficient of -1
    // turns 500 into -500, while hours, days and the gross base are copied. The numbering can
    // begin at 1 because a payroll that already has lines gets none, which also makes a second
    // call add nothing. If the kind 'Akontacija storno' does not exist, the join is empty and the
    // result is 0.
    return conn_
        .ExecuteScalar(
            "WITH storno AS (SELECT ID, NacinObracunaID, coalesce(KoeficijentVrsteZarada, 1) AS k FROM "
            "PlacaVrsteZarada WHERE Naziv = 'Akontacija storno' LIMIT 1), nove AS (INSERT INTO PlacaStavke "
            "(ZaglavljeID, RedniBroj, VrstaZaradeID, NacinObracunaID, Koeficijent, BrojSati, BrojDana, "
            "BrutoOsnovica, NetoPlaca, BrutoPlaca) SELECT H.ID, row_number() OVER (ORDER BY S.RedniBroj), "
            "storno.ID, "
            "storno.NacinObracunaID, storno.k, S.BrojSati, S.BrojDana, S.BrutoOsnovica, round(storno.k * "
            "coalesce(S.NetoPlaca, 0), 2), round(coalesce(S.BrutoPlaca, 0) * storno.k, 2) FROM "
            "PlacaZaglavlja H "
            "JOIN PlacaZaglavlja A ON A.DjelatnikID = H.DjelatnikID AND A.ObracunID = " +
            funkcije::GuidLiteral(akontacijaID) +
            " JOIN PlacaStavke S ON S.ZaglavljeID = A.ID JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID "
            "AND "
            "V.Naziv = 'Akontacija', storno WHERE H.ID = " +
            z +
            " AND NOT EXISTS (SELECT 1 FROM PlacaStavke X WHERE X.ZaglavljeID = H.ID) RETURNING 1) SELECT "
            "count(*) FROM nove")
        .toInt();
}

bool ObracunPlace::PripremiObustaveIKredite(const QString& obracunID, const QString& zaglavljeID) {
    greska_.clear();
    // Nothing to prepare without a payroll, and that is not a failure.
    if (zaglavljeID.isEmpty())
        return true;
    // An active deduction without its row in the payroll, or in a run that processes loans an
    // active loan not paid off without its instalment.
    const bool treba =
        conn_
            .ExecuteScalar(
                "SELECT (EXISTS (SELECT 1 FROM PlacaDjelatnikObustave DJ JOIN PlacaObustave O ON O.ID = "
                "DJ.ZaglavljeID WHERE DJ.DjelatnikID = H.DjelatnikID AND DJ.ObustavaAktivna = 1 AND "
                "O.RadnaOrganizacijaID = R.RadnaOrganizacijaID AND O.VrstaDohotkaID = R.VrstaDohotkaID AND "
                "NOT "
                "EXISTS (SELECT 1 FROM PlacaObustavePrometna X WHERE X.ZaglavljeID = H.ID AND "
                "X.DjelatnikObustaveID = DJ.ID)) OR (coalesce(R.ObradaKredita, 0) = 1 AND EXISTS (SELECT 1 "
                "FROM "
                "PlacaKrediti K WHERE K.DjelatnikID = H.DjelatnikID AND K.RadnaOrganizacijaID = "
                "H.RadnaOrganizacijaID AND K.KreditAktivan = 1 AND coalesce(K.UkupanIznos, 0) - "
                "coalesce(K.DonosSaldaKredita, 0) - (SELECT coalesce(sum(P.IznosKredita), 0) FROM "
                "PlacaKreditiPrometna P WHERE P.KreditID = K.ID) > 0 AND NOT EXISTS (SELECT 1 FROM "
                "PlacaKreditiPrometna X WHERE X.ZaglavljeID = H.ID AND X.KreditID = K.ID))))::int FROM "
                "PlacaZaglavlja H JOIN PlacaObracunParametri R ON R.ID = H.ObracunID WHERE H.ID = " +
                funkcije::GuidLiteral(zaglavljeID))
            .toInt() == 1;
    // The calculation runs only when something is missing, so a payroll already prepared is not
    // locked or rewritten. A loan counts while its total less the carried balance and the
    // instalments is above zero: 1000 less 200 less 800 needs no instalment.
    return !treba || IzracunObustavaIKredita(obracunID, zaglavljeID);
}

bool ObracunPlace::DodajStavkuIIzracunaj(const QString& obracunID, const QString& zaglavljeID,
                                         const QString& vrstaZaradeID, const QString& iznos,
                                         const PodaciStavke& podaci) {
    // An amount that is not a number is refused before anything is written.
    if (IznosSql(iznos) == QLatin1String("NULL")) {
        greska_ = PorukaNeispravnogIznosa();
        return false;
    }
    try {
        // The line is added as the change of Obracunaj, so line and calculation stand or fall
        // together. The ID that DodajStavku returns is not used here.
        return Obracunaj(obracunID, zaglavljeID, false,
                         [&] { DodajStavku(zaglavljeID, vrstaZaradeID, iznos, podaci); });
    } catch (const ado::EDatabaseError& e) {
        greska_ = e.message();
        return false;
    }
}

bool ObracunPlace::ObrisiStavkuIIzracunaj(const QString& obracunID, const QString& zaglavljeID,
                                          const QString& stavkaID) {
    try {
        // The payroll is recalculated after the deletion in the same transaction. A line that is
        // already gone is not an error; the calculation still runs.
        return Obracunaj(obracunID, zaglavljeID, false, [&] { ObrisiStavku(zaglavljeID, stavkaID); });
    } catch (const ado::EDatabaseError& e) {
        greska_ = e.message();
        return false;
    }
}

// Everything that calculates for the user comes through here. Inside the transaction the order is
// the change, the master data check, the deductions and loans if asked for, and the calculation.
// After the commit the warnings are gathered; they do not turn a success into a failure.
bool ObracunPlace::Obracunaj(const QString& obracunID, const QString& zaglavljeID, bool obustaveIKrediti,
                             const std::function<void()>& izmjena) {
    greska_.clear();
    upozorenja_.clear();
    bool izracunato = false;
    // A payroll the database cannot calculate (an amount it cannot hold) refuses the whole run,
    // rolled back, with the database's reason.
    try {
        izracunato = UTransakciji(obracunID, zaglavljeID, [&] {
            // The change goes first so that the checks and the calculation see the new state.
            if (izmjena)
                izmjena();
            // Asked for a single payroll only. Any text is a refusal, and returning false rolls
            // back the change made just before.
            if (!zaglavljeID.isEmpty()) {
                greska_ = PromjenaMaticnihPodataka(zaglavljeID);
                if (!greska_.isEmpty())
                    return false;
            }
            // Done before the calculation, so that it works with the deductions and instalments
            // just written. The flag needs a payroll ID, which IzracunObustavaIKredita makes sure
            // of.
            if (obustaveIKrediti)
                conn_.ExecuteScalar("SELECT PlacaObustaveIKrediti(" + funkcije::GuidLiteral(zaglavljeID) +
                                    ")");
            // NULL as the second argument stands for all payrolls of the run.
            conn_.ExecuteScalar(
                "SELECT PlacaIzracunajObracun(" + funkcije::GuidLiteral(obracunID) + ", " +
                (zaglavljeID.isEmpty() ? QStringLiteral("NULL") : funkcije::GuidLiteral(zaglavljeID)) + ")");
            return true;
        });
    } catch (const ado::EDatabaseError& e) {
        greska_ = e.message();
        return false;
    }
    // The reason is already in greska_, and upozorenja_ stays empty because there is no new
    // calculation to warn about.
    if (!izracunato)
        return false;
    {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        // Finds the kinds paid by an average whose past months held no hours. DISTINCT leaves one
        // warning for each length of the period, not one for each employee.
        q.SQL.SetText(
            "SELECT DISTINCT coalesce(V.BrojMjeseciProsjeka, 0) AS N FROM PlacaStavke L JOIN PlacaZaglavlja "
            "Z ON "
            "Z.ID = L.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID JOIN PlacaVrsteZarada V "
            "ON "
            "V.ID = L.VrstaZaradeID JOIN PlacaJMZarada J ON J.ID = V.JMZaradaID, LATERAL "
            "PlacaProsjekDjelatnika(Z.DjelatnikID, O.GodinaObracuna, O.MjesecObracuna, "
            "coalesce(V.BrojMjeseciProsjeka, 0)) A WHERE J.ObracunUProsjeku = 1 AND coalesce(A.sati, 0) = 0 "
            "AND Z.ObracunID = " +
            funkcije::GuidLiteral(obracunID) +
            (zaglavljeID.isEmpty() ? QString() : " AND Z.ID = " + funkcije::GuidLiteral(zaglavljeID)) +
            " ORDER BY 1");
        q.Open();
        for (; !q.Eof(); q.Next())
            upozorenja_ << QStringLiteral("U zadnjih ") + q.FieldByName("N").AsString() +
                               QStringLiteral(
                                   " mjeseci bilo je ukupno 0 sati vrsta zarada koje ulaze u prosjek.");
        // A wage kind entered by its gross that bears no contributions carries a net without a
        // gross: the user should check it.
        if (conn_
                .ExecuteScalar(
                    "SELECT count(*) FROM PlacaStavke L JOIN PlacaZaglavlja Z ON Z.ID = L.ZaglavljeID "
                    "JOIN PlacaVrsteZarada V ON V.ID = L.VrstaZaradeID JOIN PlacaJMZarada J ON J.ID = "
                    "V.JMZaradaID WHERE J.ObracunUBrutoIznosu = 1 AND coalesce(L.NetoPlaca, 0) <> 0 AND "
                    "coalesce(L.BrutoPlaca, 0) = 0 AND Z.ObracunID = " +
                    funkcije::GuidLiteral(obracunID) +
                    (zaglavljeID.isEmpty() ? QString() : " AND Z.ID = " + funkcije::GuidLiteral(zaglavljeID)))
                .toInt() > 0)
            upozorenja_ << QStringLiteral(
                "Obračun TREBA PROVJERITI: zarada je definirana u brutu, a nema obračun doprinosa");
        // The following two lists name the employee and the line, and are added after the general
        // warnings.
        upozorenja_ << SatiIznadSatnice(obracunID, zaglavljeID);
        upozorenja_ << BezPodatakaZaSate(obracunID, zaglavljeID);
    }
    return true;
}

QStringList ObracunPlace::BezPodatakaZaSate(const QString& obracunID, const QString& zaglavljeID) {
    // A wage kind entered in hours takes its gross from the points and the work coefficient of the
    // work place valid on the payment day and from the qualification's coefficient, as the
    // calculation reads them: a line with hours where one of them is missing has a gross of 0.
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The LEFT JOINs keep lines whose employee has no work place or qualification; with inner
    // joins these lines would vanish and go unreported. Their missing values become 0 and so count
    // as missing. Of several work places valid on the payment day the one with the latest start is
    // read.
    q.SQL.SetText(
        "SELECT trim(coalesce(K.Prezime, '')) AS Prezime, trim(coalesce(K.Ime, '')) AS Ime, V.Naziv, "
        "coalesce(M.BrojBodova, 0) = 0 AS BezBodova, coalesce(M.KoeficijentRada, 0) = 0 AS BezKoeficijenta, "
        "K.StrucnaSpremaID IS NULL AS BezSpreme, coalesce(SS.KoeficijentStrucneSpreme, 0) = 0 AS "
        "BezKoeficijentaSpreme FROM PlacaStavke L JOIN PlacaZaglavlja Z ON Z.ID = L.ZaglavljeID JOIN "
        "PlacaObracunParametri O ON O.ID = Z.ObracunID JOIN KadrovskaDjelatnici K ON K.ID = Z.DjelatnikID "
        "JOIN PlacaVrsteZarada V ON V.ID = L.VrstaZaradeID JOIN PlacaJMZarada J ON J.ID = V.JMZaradaID "
        "LEFT JOIN KadrovskaStrucneSpreme SS ON SS.ID = K.StrucnaSpremaID LEFT JOIN LATERAL (SELECT "
        "R.BrojBodova, R.KoeficijentRada FROM KadrovskaDjelatniciRadnaMjesta R WHERE R.DjelatnikID = "
        "Z.DjelatnikID AND R.RadnaOrganizacijaID = Z.RadnaOrganizacijaID AND R.OdDatuma::date <= "
        "O.DatumIsplate::date AND (R.DoDatuma IS NULL OR R.DoDatuma::date >= O.DatumIsplate::date) ORDER BY "
        "R.OdDatuma DESC LIMIT 1) M ON true WHERE J.ObracunUSatima = 1 AND coalesce(L.BrojSati, 0) <> 0 AND "
        "(coalesce(M.BrojBodova, 0) = 0 OR coalesce(M.KoeficijentRada, 0) = 0 OR "
        "coalesce(SS.KoeficijentStrucneSpreme, 0) = 0) AND Z.ObracunID = " +
        funkcije::GuidLiteral(obracunID) +
        (zaglavljeID.isEmpty() ? QString() : " AND Z.ID = " + funkcije::GuidLiteral(zaglavljeID)) +
        " ORDER BY K.Prezime, K.Ime, L.RedniBroj");
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next()) {
        // Two lists per line: what is missing, and where the user has to enter it.
        QStringList nedostaje;
        QStringList gdje;
        if (q.FieldByName("BezBodova").AsBoolean())
            nedostaje << QStringLiteral("broj bodova");
        if (q.FieldByName("BezKoeficijenta").AsBoolean())
            nedostaje << QStringLiteral("koeficijent na uvjete rada");
        // Points and work coefficient are entered in the same place, so one hint covers either of
        // them or both.
        if (!nedostaje.isEmpty())
            gdje << QStringLiteral(
                "broj bodova i koeficijent na uvjete rada u radnom mjestu djelatnika (Plaće "
                "> Matični podaci > Djelatnici)");
        // Without a qualification its coefficient is reported as missing as well. The else keeps
        // the message to the actual cause.
        if (q.FieldByName("BezSpreme").AsBoolean()) {
            nedostaje << QStringLiteral("stručna sprema");
            gdje << QStringLiteral("stručnu spremu u podacima djelatnika (stranica \"Dodatno\")");
        } else if (q.FieldByName("BezKoeficijentaSpreme").AsBoolean()) {
            nedostaje << QStringLiteral("koeficijent stručne spreme");
            gdje << QStringLiteral("koeficijent uz stručnu spremu (Plaće > Matični podaci > Matični podaci > "
                                   "Stručne spreme)");
        }
        // All five texts go in by one arg call, so a percent sign in a name or wage kind is not
        // read as a placeholder.
        r << QStringLiteral("Djelatnik %1, %2: stavka \"%3\" obračunava se u satima, a nedostaje: %4, pa je "
                            "njezin bruto 0,00. Upišite %5 ili mjesečni bruto iznos upišite u vrstu zarade "
                            "koja se obračunava u bruto iznosu (\"Bruto plaća\").")
                 .arg(q.FieldByName("Prezime").AsString(), q.FieldByName("Ime").AsString(),
                      q.FieldByName("Naziv").AsString(), nedostaje.join(QStringLiteral(", ")),
                      gdje.join(QStringLiteral(" i ")));
    }
    return r;
}

QStringList ObracunPlace::SatiIznadSatnice(const QString& obracunID, const QString& zaglavljeID) {
    // No line of one month holds more hours than the month has: more is an amount typed as
    // hours (a monthly gross typed on a wage kind entered in hours).
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // A run without monthly hours is not checked at all, as there is nothing to compare with. The
    // limit itself is allowed: with 176 monthly hours a line of 176 passes and one of 176.5 is
    // reported. Each line is compared alone, not the employee's total.
    q.SQL.SetText(
        "SELECT trim(coalesce(K.Prezime, '')) AS Prezime, trim(coalesce(K.Ime, '')) AS Ime, V.Naziv, "
        "L.BrojSati::float8 AS Sati, O.MjesecnaSatnica::float8 AS Satnica, coalesce(J.ObracunUSatima, 0) "
        "AS USatima FROM PlacaStavke L JOIN PlacaZaglavlja Z ON Z.ID = L.ZaglavljeID JOIN "
        "PlacaObracunParametri O ON O.ID = Z.ObracunID JOIN KadrovskaDjelatnici K ON K.ID = Z.DjelatnikID "
        "JOIN PlacaVrsteZarada V ON V.ID = L.VrstaZaradeID LEFT JOIN PlacaJMZarada J ON J.ID = V.JMZaradaID "
        "WHERE coalesce(O.MjesecnaSatnica, 0) > 0 AND coalesce(L.BrojSati, 0) > O.MjesecnaSatnica AND "
        "Z.ObracunID = " +
        funkcije::GuidLiteral(obracunID) +
        (zaglavljeID.isEmpty() ? QString() : " AND Z.ID = " + funkcije::GuidLiteral(zaglavljeID)) +
        " ORDER BY K.Prezime, K.Ime, L.RedniBroj");
    q.Open();
    // Hours written as the program writes amounts: "2.000,00".
    const QLocale hr(QLocale::Croatian, QLocale::Croatia);
    // If the locale groups thousands with a no-break space, it is replaced by a point.
    const auto sati = [&hr](double v) {
        QString t = hr.toString(v, 'f', 2);
        return t.replace(QChar::Nbsp, QLatin1Char('.'));
    };
    QStringList r;
    for (; !q.Eof(); q.Next()) {
        QString poruka =
            QStringLiteral(
                "Djelatnik %1, %2: stavka \"%3\" ima %4 sati, više od mjesečne satnice obračuna (%5 "
                "sati). Provjerite broj sati.")
                .arg(q.FieldByName("Prezime").AsString(), q.FieldByName("Ime").AsString(),
                     q.FieldByName("Naziv").AsString(), sati(q.FieldByName("Sati").AsFloat()),
                     sati(q.FieldByName("Satnica").AsFloat()));
        // The hint about the gross is added only for kinds entered in hours, where a gross typed
        // as hours is the likely mistake.
        if (q.FieldByName("USatima").AsBoolean())
            poruka +=
                QStringLiteral(" Mjesečni bruto iznos plaće upisuje se u vrstu zarade koja se obračunava u "
                               "bruto iznosu (\"Bruto plaća\"), a ne kao sati.");
        r << poruka;
    }
    return r;
}

// Returns a notice for each pension contribution of the run whose highest base is not entered for
// the run's year. It only reads; the calculation is not affected.
QStringList ObracunPlace::BezNajveceOsnovice(const QString& obracunID) {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // Two cases are caught: the value row has no highest base, or it began in an earlier year than
    // the run. A row from 1.1.2023 used by a run of 2024 is reported even though it has a highest
    // base. DISTINCT gives one notice, not one for each employee.
    q.SQL.SetText("SELECT DISTINCT D.Naziv, R.GodinaObracuna, coalesce(V.NajvecaOsnovica, 0) AS Najveca, "
                  "V.VaziOdDatuma FROM PlacaDoprinosiPrometna P "
                  "JOIN PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN PlacaObracunParametri R ON R.ID = "
                  "Z.ObracunID JOIN PlacaOsnovniDoprinosiStavke V ON V.ID = P.OsnovniDoprinosiStavkeID "
                  "JOIN PlacaOsnovniDoprinosi D ON D.ID = V.ZaglavljeID WHERE Z.ObracunID = " +
                  funkcije::GuidLiteral(obracunID) +
                  " AND D.Sifra LIKE 'izMIO%' AND (coalesce(V.NajvecaOsnovica, 0) = 0 OR "
                  "extract(year FROM V.VaziOdDatuma) < R.GodinaObracuna) ORDER BY D.Naziv");
    q.Open();
    const QLocale hr(QLocale::Croatian, QLocale::Croatia);
    QStringList r;
    for (; !q.Eof(); q.Next()) {
        const rtl::Currency najveca = q.FieldByName("Najveca").AsCurrency();
        // An older row's highest base still caps the contribution; say which one.
        const QString sto =
            najveca > rtl::Currency()
                ? QStringLiteral("doprinos je ograničen najvećom osnovicom %1 iz retka vrijednosti od %2")
                      .arg(hr.toString(najveca.roundedTo(2).toDouble(), 'f', 2),
                           q.FieldByName("VaziOdDatuma").AsDateTime().date().toString("d.M.yyyy."))
                : QStringLiteral("doprinos nije ograničen najvećom osnovicom.");
        // The year is used twice, for the missing value and for the date of the row to be added.
        // The middle part was built beforehand, as it differs for a capped and an uncapped
        // contribution.
        r << QStringLiteral(
                 "Za %1. godinu nije upisana najveća osnovica doprinosa \"%2\": %3 Upišite je u "
                 "Plaće > Matični podaci > Matični podaci > Osnovni doprinosi (redak vrijednosti od "
                 "1.1.%1.).")
                 .arg(q.FieldByName("GodinaObracuna").AsString(), q.FieldByName("Naziv").AsString(), sto);
    }
    return r;
}

QString ObracunPlace::PromjenaMaticnihPodataka(const QString& zaglavljeID) {
    // An empty text means there is nothing to object to; Obracunaj shows any other text as the
    // reason for refusing.
    return funkcije::TekstIliPrazno(conn_, "SELECT PlacaPromjenaMaticnihPodataka(" +
                                               funkcije::GuidLiteral(zaglavljeID) + ")");
}

QString OpceStope::Napomena() const {
    // The format drops trailing zeros and the point becomes a comma: 20 shows as "20 %" and 23.6
    // as "23,6 %".
    const auto posto = [](double v) { return QString::number(v, 'g', 6).replace('.', ',') + " %"; };
    return QStringLiteral("za općinu %1 nema stopa za %2.: primijenjene su stope %3 i %4")
        .arg(opcina, QString::number(godina), posto(prvaStopa), posto(drugaStopa));
}

// Lists the payrolls that were calculated with the tax row's rates because they have none of their
// own. An empty list of payrolls means the whole run.
QList<OpceStope> ObracunPlace::OpceStopeObracuna(const QString& obracunID, const QStringList& zaglavlja) {
    QStringList kljucevi;
    for (const QString& z : zaglavlja)
        kljucevi << funkcije::GuidLiteral(z);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // A payroll counts as having no rates of its own when PZ_PrvaPoreznaStopa is 0 or null, the
    // same test PorezZaIsplatu makes, so the two must change together. Payments before 2024 are
    // left out. The inner join to Opcine drops a payroll without a municipality, while a missing
    // tax row shows rates of 0.
    q.SQL.SetText("SELECT H.ID::text, trim(coalesce(K.Prezime, '') || ' ' || coalesce(K.Ime, '')), "
                  "coalesce(O.Naziv, ''), extract(year FROM R.DatumIsplate)::int, "
                  "coalesce(T.PrvaPoreznaStopa, 0)::float8, coalesce(T.DrugaPoreznaStopa, 0)::float8 "
                  "FROM PlacaZaglavlja H JOIN PlacaObracunParametri R ON R.ID = H.ObracunID "
                  "JOIN KadrovskaDjelatnici K ON K.ID = H.DjelatnikID JOIN Opcine O ON O.ID = H.OpcinaID "
                  "LEFT JOIN PlacaPorezi T ON T.ID = H.PoreziID WHERE H.ObracunID = " +
                  funkcije::GuidLiteral(obracunID) +
                  " AND R.DatumIsplate::date >= '2024-01-01' AND coalesce(H.PZ_PrvaPoreznaStopa, 0) = 0" +
                  (kljucevi.isEmpty() ? QString() : " AND H.ID IN (" + kljucevi.join(", ") + ")") +
                  " ORDER BY K.Prezime, K.Ime, H.ID");
    q.Open();
    QList<OpceStope> lista;
    // The columns fill OpceStope by position, so the SELECT and the struct have to keep the same
    // order.
    for (; !q.Eof(); q.Next())
        lista << OpceStope{q.Fields(0).AsString(),  q.Fields(1).AsString(), q.Fields(2).AsString(),
                           q.Fields(3).AsInteger(), q.Fields(4).AsFloat(),  q.Fields(5).AsFloat()};
    return lista;
}

// Adds up the whole run in one statement and returns the totals by name. An aggregate without
// grouping gives one row even for a run without payrolls, so every name is present then too, with
// zero amounts.
Sume ObracunPlace::SumeObracuna(const QString& obracunID) {
    // Each name is both the column summed and the key of the result. Adding a column here is
    // enough to have its total.
    static const char* stupci[] = {"BrutoUkupno",
                                   "NetoUkupno",
                                   "IznosNaknada",
                                   "PoreznaOsnovicaIznos",
                                   "PorezIznos",
                                   "PrirezIznos",
                                   "IznosIsplataNaRuke",
                                   "IznosObustava",
                                   "KrizniPorezIznos",
                                   "IskoristenoOslobodjenjeIznos",
                                   "MIO1OsnovicaSaPravomNaUmanjenje"};
    QString sql = QStringLiteral("SELECT count(*)::text AS broj");
    // The sums leave the database as text with two decimals, so no cent is lost to floating point.
    // The cast to numeric also shows an empty sum as 0.00.
    for (const char* s : stupci)
        sql += QStringLiteral(", coalesce(sum(%1), 0)::numeric(19, 2)::text AS %1").arg(QLatin1String(s));
    // The net: the income less the taxes on it.
    sql += QStringLiteral(", coalesce(sum(NetoUkupno - coalesce(PorezIznos, 0) - coalesce(PrirezIznos, 0) - "
                          "coalesce(KrizniPorezIznos, 0)), 0)::numeric(19, 2)::text AS Neto");
    // Contributions are split by IzPlace: 1 means taken from the pay, and 0 or null means paid on
    // top of it. They are summed apart from the payrolls, because a join would count each payroll
    // once for each of its contributions.
    sql += QStringLiteral(
               ", coalesce((SELECT sum(D.IznosDoprinosa) FROM PlacaDoprinosiPrometna D JOIN PlacaZaglavlja Y "
               "ON Y.ID = D.ZaglavljeID WHERE Y.ObracunID = %1 AND D.IzPlace = 1), 0)::numeric(19, 2)::text "
               "AS DoprinosiIz, coalesce((SELECT sum(D.IznosDoprinosa) FROM PlacaDoprinosiPrometna D JOIN "
               "PlacaZaglavlja Y ON Y.ID = D.ZaglavljeID WHERE Y.ObracunID = %1 AND coalesce(D.IzPlace, 0) = "
               "0), "
               "0)::numeric(19, 2)::text AS DoprinosiNa FROM PlacaZaglavlja WHERE ObracunID = %1")
               .arg(funkcije::GuidLiteral(obracunID));
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Open();
    Sume r;
    // Keys are in lower case: the gross total is found under "brutoukupno", the number of payrolls
    // under "broj".
    for (int i = 0; i < q.FieldCount(); ++i)
        r.insert(q.Fields(i).FieldName().toLower(), q.Fields(i).AsString());
    return r;
}

// Gathers what the screen shows beside a payroll: the period, the protected account, the years of
// service and the untaxed amount. The parts come from separate queries, so one that finds nothing
// leaves its own fields empty and not the others.
PrikazPlace ObracunPlace::Prikaz(const QString& z) {
    PrikazPlace p;
    // The period only of a payroll, the others read whatever it is (nothing without one).
    const QString period =
        z.isEmpty() ? QString()
                    : funkcije::TekstIliPrazno(
                          conn_, "SELECT to_char(coalesce(S.OdDatuma, make_date(O.GodinaObracuna, "
                                 "O.MjesecObracuna, 1)), 'DD.MM.YYYY') || ' ' || "
                                 "to_char(coalesce(S.DoDatuma, make_date(O.GodinaObracuna, "
                                 "O.MjesecObracuna, 1) + interval '1 month' - interval '1 day'), "
                                 "'DD.MM.YYYY') FROM PlacaZaglavlja H JOIN PlacaObracunParametri O "
                                 "ON O.ID = H.ObracunID LEFT JOIN LATERAL (SELECT OdDatuma, "
                                 "DoDatuma FROM PlacaStavke WHERE ZaglavljeID = H.ID ORDER BY "
                                 "RedniBroj DESC LIMIT 1) S ON true WHERE H.ID = " +
                                     funkcije::GuidLiteral(z));
    // The period arrives as one text such as "01.02.2024 29.02.2024" and is cut at the space. An
    // empty text gives two empty dates.
    p.odDatuma = period.section(' ', 0, 0);
    p.doDatuma = period.section(' ', 1, 1);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT coalesce(D.PlaceZasticeniRacunJeAktivan, 0), coalesce(D.PlaceBrojZasticenogRacuna, ''), "
        "coalesce(H.IznosNetoIsplateNaZasticeniRacun, 0)::numeric(19, 2)::text, "
        "coalesce(H.IznosBrutoPlaceSvihPoslodavaca, 0)::numeric(19, 2)::text, "
        "coalesce(H.PostotakPrimjeneOsnoviceMIO1, 0)::numeric(19, 2)::text FROM PlacaZaglavlja H JOIN "
        "KadrovskaDjelatnici D ON D.ID = H.DjelatnikID WHERE H.ID = " +
        funkcije::GuidLiteral(z));
    // Without a payroll the query is not opened, and the next line tests the ID before it asks for
    // Eof, so a closed query is not read.
    if (!z.isEmpty())
        q.Open();
    p.ima = !z.isEmpty() && !q.Eof();
    if (p.ima) {
        p.zasticeniAktivan = q.Fields(0).AsInteger() == 1;
        p.zasticeniRacun = q.Fields(1).AsString();
        p.zasticeniIznos = q.Fields(2).AsString();
        // A gross of all employers other than 0 is what marks an employee paid by several; there
        // is no separate flag for it.
        p.viseIsplata = q.Fields(3).AsFloat() != 0;
        p.brutoSvihPoslodavaca = q.Fields(3).AsString();
        p.postotakMIO1 = q.Fields(4).AsString();
    }
    // Two values in one text: the years of service on the first day of the run's month, and the
    // sole trader flag of the work place valid on the payment day. The two dates differ on purpose
    // of each value, so they should not be merged into one.
    const QString o = funkcije::TekstIliPrazno(
        conn_,
        "SELECT PlacaGodineRadnogStaza(H.DjelatnikID, make_date(O.GodinaObracuna, O.MjesecObracuna, 1)) || ' "
        "' "
        "|| coalesce((SELECT M.SamostalniPoduzetnik FROM KadrovskaDjelatniciRadnaMjesta M WHERE "
        "M.DjelatnikID = "
        "H.DjelatnikID AND M.RadnaOrganizacijaID = H.RadnaOrganizacijaID AND M.OdDatuma::date <= "
        "O.DatumIsplate::date AND (M.DoDatuma IS NULL OR M.DoDatuma::date >= O.DatumIsplate::date) ORDER BY "
        "M.OdDatuma DESC LIMIT 1), 0) FROM PlacaZaglavlja H JOIN PlacaObracunParametri O ON O.ID = "
        "H.ObracunID "
        "WHERE H.ID = " +
            funkcije::GuidLiteral(z));
    p.staz = o.section(' ', 0, 0);
    p.samostalniPoduzetnik = o.section(' ', 1, 1) == QLatin1String("1");
    // The personal factor times the personal deduction plus the relief coefficient times the base;
    // without a personal deduction both factors times the base.
    p.neoporezivo = funkcije::TekstIliPrazno(
        conn_,
        "SELECT (CASE WHEN coalesce(P.NeoporeziviOsobniOdbitak, 0) <> 0 THEN coalesce(H.PZ_FaktorOsobni, "
        "0) * P.NeoporeziviOsobniOdbitak + coalesce(P.NeoporezivaOsnovica, 0) * "
        "coalesce(H.KoeficijentOslobodjenja, 0) ELSE (coalesce(H.KoeficijentOslobodjenja, 0) + "
        "coalesce(H.PZ_FaktorOsobni, 0)) * coalesce(P.NeoporezivaOsnovica, 0) END)::numeric(19, 2)::text "
        "FROM PlacaZaglavlja H JOIN PlacaPorezi P ON P.ID = H.PoreziID WHERE H.ID = " +
            funkcije::GuidLiteral(z));
    return p;
}

// Returns four texts in a fixed order: hours, net, gross base and gross. Callers read them by
// position. Without a payroll the list is empty.
QStringList ObracunPlace::ZbrojStavki(const QString& z) {
    if (z.isEmpty())
        return {};
    // Each sum is wrapped in coalesce because concat_ws leaves out nulls, and a missing value
    // would move the ones after it one place forward. Hours are added only for kinds that count
    // towards the hourly rate, the amounts for all lines. A payroll without lines gives four
    // zeros.
    const QString s = funkcije::TekstIliPrazno(
        conn_, "SELECT concat_ws(' ', coalesce(sum(CASE WHEN V.UlaziUSatnicu = 1 THEN "
               "S.BrojSati END), 0)::numeric(19, 2), round(coalesce(sum(S.NetoPlaca), 0), "
               "2), round(coalesce(sum(S.BrutoOsnovica), 0), 2), "
               "round(coalesce(sum(S.BrutoPlaca), 0), 2)) FROM PlacaStavke S LEFT JOIN "
               "PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID WHERE S.ZaglavljeID = " +
                   funkcije::GuidLiteral(z));
    // Splitting an empty text would give a list with one empty entry, so that case returns an
    // empty list.
    return s.isEmpty() ? QStringList() : s.split(QLatin1Char(' '));
}

} // namespace payroll::obracun
