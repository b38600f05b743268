/*
 * Keeps the template lines of one organisation in PlacaPredlosci and turns them into the lines of
 * a pay header. Lines are added, changed and deleted one at a time. Their periods can be moved as
 * a group to the month that counts for each wage kind, by the same month comparison that
 * MjesecVrsteZarade makes for a single line. DodajStavku and PromijeniPolje clear greska_ first
 * and leave their message there, so it must be read before the next such call. When poVrstiZarade_
 * is set, both also refuse amounts that the line's wage kind does not let be typed.
 */
#include "payroll/obracun/PredlozakPlace.h"

#include "payroll/obracun/ObracunPlace.h"

#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QStringList>

#include <utility>

namespace payroll::obracun {

namespace {

// A typed zero counts as not entered, just like text that IznosSql turns into NULL, so a line of
// zeros alone is still a blank line.
bool Prazno(const QString& t) {
    return IznosSql(t) == QLatin1String("NULL") || t.toDouble() == 0.0;
}

// The first day of the month that counts for the wage kind of template line P in run O: the
// month of the payment day when the kind's dates follow it, the run's month otherwise.
const char* MjesecKojiVrijedi =
    "CASE WHEN V.InitDatumaUMjesecuIsplate = 1 THEN date_trunc('month', O.DatumIsplate)::date "
    "ELSE make_date(O.GodinaObracuna, O.MjesecObracuna, 1) END";

} // namespace

// Returns the ID of the new line, or empty text when nothing was inserted. An empty result with an
// empty greska_ can mean a blank line or a run that does not exist. A filled greska_ does not by
// itself mean failure, because a line without a wage kind is inserted and also gets a message.
QString PredlozakPlace::DodajStavku(const QString& obracunID, const StavkaPredloska& s) {
    greska_.clear();
    const bool bezVrste = s.vrstaZaradeID.isEmpty();
    if (bezVrste && Prazno(s.brojSati) && Prazno(s.brojDana) && Prazno(s.isplataNaRuke) && Prazno(s.neto) &&
        Prazno(s.bruto))
        return {};
    // This message does not end the method: the insert below still runs and stores the line with
    // no wage kind, method or unit marks and with coefficient 1.
    if (bezVrste)
        greska_ = QStringLiteral("Niste upisali vrstu zarade.");
    // The older window's line takes only the inputs its wage kind lets be typed, as its cells do.
    if (poVrstiZarade_ && !bezVrste) {
        // The permitted fields come back under the name BrutoOsnovica for the gross input, which
        // the template stores as BrutoPlaca. Without the renaming, a kind that permits gross would
        // have its gross amount refused here.
        QStringList uredive = UredivaPoljaVrsteZarade(conn_, s.vrstaZaradeID);
        uredive.replaceInStrings(QStringLiteral("BrutoOsnovica"), QStringLiteral("BrutoPlaca"));
        // The names must match the permitted list after the renaming. Only inputs that are not
        // blank are compared, so a zero in a closed field does not stop the line.
        const std::pair<const char*, const QString*> upisano[] = {{"BrojSati", &s.brojSati},
                                                                  {"BrojDana", &s.brojDana},
                                                                  {"IsplataNaRukeIznos", &s.isplataNaRuke},
                                                                  {"NetoPlaca", &s.neto},
                                                                  {"BrutoPlaca", &s.bruto}};
        for (const auto& [polje, vrijednost] : upisano)
            if (!Prazno(*vrijednost) && !uredive.contains(QLatin1String(polje))) {
                greska_ = QStringLiteral("To se polje stavke ne unosi.");
                return {};
            }
    }
    const QString ro = funkcije::GuidLiteral(ro_);
    // The period of the template's last line, else the run's month.
    const QString zadnja =
        "(SELECT P.OdDatuma, P.DoDatuma FROM PlacaPredlosci P WHERE P.RadnaOrganizacijaID = " + ro +
        " ORDER BY P.RedniBroj DESC LIMIT 1)";
    // The select starts from the run, so an unknown run inserts nothing. The wage kind is
    // left-joined, and the comparison with NULL matches no kind, which still yields one row. The
    // new number is the highest plus one: after 1, 2 and 5 comes 6. With no earlier line, a run of
    // February 2024 gives 2024-02-01 to 2024-02-29. A missing payout becomes 0, while missing
    // hours, days, net and gross stay NULL.
    return conn_
        .ExecuteScalar(
            "INSERT INTO PlacaPredlosci (RadnaOrganizacijaID, RedniBroj, OdDatuma, DoDatuma, VrstaZaradeID, "
            "NacinObracunaID, Koeficijent, BrojSati, BrojDana, IsplataNaRukeIznos, NetoPlaca, BrutoPlaca, "
            "OznakaMjesecaUOsiguranjuID, NacinIsplateID) SELECT " +
            ro +
            ", (SELECT coalesce(max(RedniBroj), 0) + 1 FROM PlacaPredlosci WHERE RadnaOrganizacijaID = " +
            ro + "), coalesce((SELECT OdDatuma FROM " + zadnja +
            " Z), make_date(O.GodinaObracuna, "
            "O.MjesecObracuna, 1)), coalesce((SELECT DoDatuma FROM " +
            zadnja +
            " Z), (make_date(O.GodinaObracuna, O.MjesecObracuna, 1) + interval '1 month' - interval '1 "
            "day')), "
            "V.ID, V.NacinObracunaID, coalesce(V.KoeficijentVrsteZarada, 1), " +
            IznosSql(s.brojSati) + ", " + IznosSql(s.brojDana) + ", coalesce(" + IznosSql(s.isplataNaRuke) +
            ", 0), " + IznosSql(s.neto) + ", " + IznosSql(s.bruto) +
            ", V.OznakaMjesecaUOsiguranjuID, V.NacinIsplateID FROM PlacaObracunParametri O LEFT JOIN "
            "PlacaVrsteZarada V ON V.ID = " +
            (bezVrste ? QStringLiteral("NULL") : funkcije::GuidLiteral(s.vrstaZaradeID)) +
            " WHERE O.ID = " + funkcije::GuidLiteral(obracunID) + " RETURNING ID::text")
        .toString();
}

// True only when exactly one row went. The organisation condition keeps lines of other
// organisations out of reach, and the numbers of the remaining lines are not closed up.
bool PredlozakPlace::ObrisiStavku(const QString& stavkaID) {
    return conn_.Execute("DELETE FROM PlacaPredlosci WHERE ID = " + funkcije::GuidLiteral(stavkaID) +
                         " AND RadnaOrganizacijaID = " + funkcije::GuidLiteral(ro_)) == 1;
}

// Changes one field of one line and returns true when exactly one row was updated. False with an
// empty greska_ means that no row matched, for instance because the line is gone or belongs to
// another organisation.
bool PredlozakPlace::PromijeniPolje(const QString& stavkaID, const QString& polje,
                                    const QString& vrijednost) {
    greska_.clear();
    // The order matters: entries from the fourth on are money and get rounded below. A matching
    // name goes into the SQL as it stands, so the list may hold nothing but real column names.
    static const QStringList iznosi = {"Koeficijent",        "BrojSati",  "BrojDana",
                                       "IsplataNaRukeIznos", "NetoPlaca", "BrutoPlaca"};
    QString postavi;
    // Stays empty unless the new values come from another table; then it carries the FROM clause
    // and replaces the plain WHERE.
    QString izvor;
    if (iznosi.contains(polje)) {
        if (poVrstiZarade_ && !UredivaPoljaStavke(stavkaID).contains(polje)) {
            greska_ = QStringLiteral("To se polje stavke ne unosi.");
            return false;
        }
        // A cleared cell is stored as 0, not refused; only text that is not an amount gets the
        // message.
        const QString broj =
            IznosSql(vrijednost.trimmed().isEmpty() ? QStringLiteral("0") : vrijednost.trimmed());
        if (broj == QLatin1String("NULL")) {
            greska_ = QStringLiteral("Iznos nije ispravno upisan.");
            return false;
        }
        // For example NetoPlaca has index 4, so 1234.567 is stored as 1234.57, while BrojSati at
        // index 1 keeps the decimals it was given.
        postavi = polje + " = " + (iznosi.indexOf(polje) >= 3 ? "round(" + broj + ", 2)" : broj);
    } else if (postavi = PostaviPeriodIliOznaku(polje, vrijednost, greska_);
               !postavi.isEmpty() || !greska_.isEmpty()) {
        // The helper has either claimed the field, giving a SET text, or refused its value with a
        // message. When both are empty the field is not one of its own and the next branch is
        // tried.
        if (!greska_.isEmpty())
            return false;
    } else if (polje == QLatin1String("VrstaZaradeID") && !vrijednost.isEmpty()) {
        // A new wage kind overwrites the line's coefficient, method and marks with its own, so a
        // coefficient typed earlier is lost. The amounts and the period stay as they were.
        postavi = QStringLiteral("VrstaZaradeID = V.ID, NacinObracunaID = V.NacinObracunaID, Koeficijent = "
                                 "coalesce(V.KoeficijentVrsteZarada, 1), OznakaMjesecaUOsiguranjuID = "
                                 "V.OznakaMjesecaUOsiguranjuID, NacinIsplateID = V.NacinIsplateID");
        // The text must end in AND, since the line and organisation conditions are appended
        // straight after it. A kind that does not exist joins no row, so the update reports false.
        izvor = " FROM PlacaVrsteZarada V WHERE V.ID = " + funkcije::GuidLiteral(vrijednost) + " AND";
    } else {
        // An empty wage kind also ends here: a kind can be exchanged for another but not cleared.
        greska_ = QStringLiteral("To se polje stavke ne unosi.");
        return false;
    }
    // A value the database refuses (too large a number, a right it does not grant) is told.
    try {
        // The table name before ID is needed because the joined wage kind has an ID column too.
        return conn_.Execute("UPDATE PlacaPredlosci SET " + postavi +
                             (izvor.isEmpty() ? QStringLiteral(" WHERE") : izvor) +
                             " PlacaPredlosci.ID = " + funkcije::GuidLiteral(stavkaID) +
                             " AND PlacaPredlosci.RadnaOrganizacijaID = " + funkcije::GuidLiteral(ro_)) == 1;
    } catch (const ado::EDatabaseError& e) {
        greska_ = e.message();
        return false;
    }
}

// Moves the template's periods to the whole month that counts for each line. With a run for March
// 2024 paid on 10 April, kinds that follow the payment day get 1 to 30 April and the others 1 to
// 31 March. A period such as 10 to 20 March, already inside its month, is kept. Missing dates
// count as different and are filled; lines without a wage kind are not touched.
void PredlozakPlace::UMjesecObracuna(const QString& obracunID) {
    // MjesecKojiVrijedi is pasted in as text and refers to the aliases V and O, so any query using
    // it must give the wage kind and the run those names.
    conn_.Execute(
        QStringLiteral("UPDATE PlacaPredlosci P SET OdDatuma = M.Prvi, DoDatuma = M.Prvi + interval "
                       "'1 month' - interval '1 day' FROM (SELECT P2.ID, %1 AS Prvi FROM "
                       "PlacaPredlosci P2 JOIN PlacaVrsteZarada V ON V.ID = P2.VrstaZaradeID, "
                       "PlacaObracunParametri O WHERE O.ID = %2) M WHERE M.ID = P.ID AND "
                       "P.RadnaOrganizacijaID = %3 AND (extract(month FROM P.OdDatuma) IS DISTINCT "
                       "FROM extract(month FROM M.Prvi) OR extract(month FROM P.DoDatuma) IS "
                       "DISTINCT FROM extract(month FROM M.Prvi))")
            .arg(QLatin1String(MjesecKojiVrijedi), funkcije::GuidLiteral(obracunID),
                 funkcije::GuidLiteral(ro_)));
}

// The names returned are template columns, which is what PromijeniPolje compares its field with.
QStringList PredlozakPlace::UredivaPoljaStavke(const QString& stavkaID) {
    if (!poVrstiZarade_)
        return {QStringLiteral("Koeficijent"), QStringLiteral("BrojSati"),
                QStringLiteral("BrojDana"),    QStringLiteral("IsplataNaRukeIznos"),
                QStringLiteral("NetoPlaca"),   QStringLiteral("BrutoPlaca")};
    QStringList polja = UredivaPoljaVrsteZarade(
        conn_, funkcije::TekstIliPrazno(conn_, "SELECT VrstaZaradeID::text FROM PlacaPredlosci WHERE ID = " +
                                                   funkcije::GuidLiteral(stavkaID)));
    polja.replaceInStrings(QStringLiteral("BrutoOsnovica"), QStringLiteral("BrutoPlaca"));
    return polja;
}

// Returns the first day of the month the line should have, or an invalid date when its period
// already fits or the line has no wage kind. The output flag is written only along with a valid
// date, so it must not be read otherwise.
QDate PredlozakPlace::MjesecVrsteZarade(const QString& obracunID, const QString& stavkaID,
                                        bool& mjesecIsplate) {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The three columns are whether the kind follows the payment month, the month that counts, and
    // whether both ends of the period already lie in it.
    q.SQL.SetText(
        QStringLiteral("SELECT coalesce(V.InitDatumaUMjesecuIsplate, 0) = 1, %1, extract(month FROM "
                       "P.OdDatuma) IS NOT DISTINCT FROM extract(month FROM %1) AND extract(month "
                       "FROM P.DoDatuma) IS NOT DISTINCT FROM extract(month FROM %1) FROM "
                       "PlacaPredlosci P JOIN PlacaVrsteZarada V ON V.ID = P.VrstaZaradeID, "
                       "PlacaObracunParametri O WHERE O.ID = %2 AND P.ID = %3")
            .arg(QLatin1String(MjesecKojiVrijedi), funkcije::GuidLiteral(obracunID),
                 funkcije::GuidLiteral(stavkaID)));
    q.Open();
    if (q.Eof() || q.Fields(2).AsBoolean())
        return {};
    mjesecIsplate = q.Fields(0).AsBoolean();
    return q.Fields(1).AsDateTime().date();
}

// Takes the flag set by MjesecVrsteZarade, so that the question names the month the dates would be
// moved to.
QString PitanjeMjesecaVrsteZarade(bool mjesecIsplate) {
    return mjesecIsplate
               ? QStringLiteral("Datumi nisu inicijalizirani sa mjesecom isplate, da li želite to ispraviti?")
               : QStringLiteral(
                     "Datumi nisu inicijalizirani sa mjesecom obračuna, da li želite to ispraviti?");
}

// The three sums cover different lines: hours only of kinds with UlaziUSatnicu, net only of kinds
// with ObracunPoreza, gross of every line, even one without a kind. So 160 hours of a marked kind
// and 8 of an unmarked one give 160.00. An aggregate without grouping always returns one row,
// hence no check for the end, and an empty template gives 0.00 three times.
UkupnoPredloska PredlozakPlace::Ukupno() {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT coalesce(sum(P.BrojSati) FILTER (WHERE V.UlaziUSatnicu = 1), 0)::numeric(19, 2)::text, "
        "coalesce(sum(P.NetoPlaca) FILTER (WHERE V.ObracunPoreza = 1), 0)::numeric(19, 2)::text, "
        "coalesce(sum(P.BrutoPlaca), 0)::numeric(19, 2)::text FROM PlacaPredlosci P LEFT JOIN "
        "PlacaVrsteZarada V ON V.ID = P.VrstaZaradeID WHERE P.RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(ro_));
    q.Open();
    return {q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()};
}

// Returns the number of lines copied. A header that already has lines gets none, so a second call
// adds no duplicates. The organisation comes from the header's run, not from ro_, and template
// lines without a wage kind are left out. Numbers are assigned afresh: 2, 5 and 9 become 1, 2 and
// 3.
int PredlozakPlace::KopirajUPlacu(const QString& zaglavljeID) {
    // Inputs that do not belong to the line's unit are copied as 0. A unit flagged for both hours
    // and gross counts as gross: 160 hours and 1000 gross are kept, days, payout and net become 0.
    // The template's gross goes into BrutoOsnovica, while BrutoPlaca starts at 0. The owner's
    // exception applies when such a job covers the payment day, both end days included.
    const QString z = funkcije::GuidLiteral(zaglavljeID);
    // The unit that decides which inputs the user may type: of the unit's flags the last in the
    // order hours, days (or transport), payout, net, gross, average. A self-employed owner types
    // hours and days on every line.
    return conn_.Execute(
        "WITH L AS (SELECT P.*, V.ZasticenoOdOvrhe AS VZasticeno, V.PlacajuSeSamoDoprinosi AS "
        "VSamoDoprinosi, "
        "V.NemaIznosaZaIsplatu AS VBezIsplate, V.NemaPravoNaUmanjenjeMIO1Osnovice AS VBezUmanjenja, "
        "CASE WHEN J.ObracunUProsjeku = 1 THEN 'prosjek' WHEN J.ObracunUBrutoIznosu = 1 THEN 'bruto' "
        "WHEN J.ObracunUNetoIznosu = 1 THEN 'neto' WHEN J.ObracunIsplataNaRuke = 1 THEN 'isplata' "
        "WHEN J.ObracunUDanima = 1 OR J.ObracunPrijevoza = 1 THEN 'dani' WHEN J.ObracunUSatima = 1 THEN "
        "'sati' END AS Jedinica, EXISTS (SELECT 1 FROM KadrovskaDjelatniciRadnaMjesta M WHERE "
        "M.DjelatnikID = Z.DjelatnikID AND M.RadnaOrganizacijaID = O.RadnaOrganizacijaID AND "
        "M.SamostalniPoduzetnik = 1 AND M.OdDatuma::date <= O.DatumIsplate::date AND (M.DoDatuma IS NULL "
        "OR M.DoDatuma::date >= O.DatumIsplate::date)) AS Samostalni "
        "FROM PlacaZaglavlja Z JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID JOIN PlacaPredlosci P ON "
        "P.RadnaOrganizacijaID = O.RadnaOrganizacijaID JOIN PlacaVrsteZarada V ON V.ID = P.VrstaZaradeID "
        "LEFT JOIN PlacaJMZarada J ON J.ID = V.JMZaradaID WHERE Z.ID = " +
        z + " AND NOT EXISTS (SELECT 1 FROM PlacaStavke S WHERE S.ZaglavljeID = " + z +
        ")) INSERT INTO PlacaStavke (ZaglavljeID, RedniBroj, OdDana, DoDana, OdDatuma, DoDatuma, "
        "VrstaZaradeID, NacinObracunaID, Koeficijent, BrojSati, BrojDana, IsplataNaRukeIznos, NetoPlaca, "
        "BrutoOsnovica, BrutoPlaca, OznakaMjesecaUOsiguranjuID, NacinIsplateID, ZasticenoOdOvrhe, "
        "PlacajuSeSamoDoprinosi, NemaIznosaZaIsplatu, NemaPravoNaUmanjenjeMIO1Osnovice) SELECT " +
        z +
        ", row_number() OVER (ORDER BY L.RedniBroj), L.OdDana, L.DoDana, L.OdDatuma, L.DoDatuma, "
        "L.VrstaZaradeID, L.NacinObracunaID, coalesce(L.Koeficijent, 1), "
        "CASE WHEN L.Samostalni OR L.Jedinica IN ('sati', 'isplata', 'neto', 'bruto', 'prosjek') THEN "
        "coalesce(L.BrojSati, 0) ELSE 0 END, "
        "CASE WHEN L.Samostalni OR L.Jedinica = 'dani' THEN coalesce(L.BrojDana, 0) ELSE 0 END, "
        "CASE WHEN L.Jedinica = 'isplata' THEN coalesce(L.IsplataNaRukeIznos, 0) ELSE 0 END, "
        "CASE WHEN L.Jedinica = 'neto' THEN coalesce(L.NetoPlaca, 0) ELSE 0 END, "
        "CASE WHEN L.Jedinica = 'bruto' THEN coalesce(L.BrutoPlaca, 0) ELSE 0 END, 0, "
        "L.OznakaMjesecaUOsiguranjuID, L.NacinIsplateID, CASE WHEN L.VZasticeno = 1 THEN 1 ELSE 0 END, "
        "CASE WHEN L.VSamoDoprinosi = 1 THEN 1 ELSE 0 END, CASE WHEN L.VBezIsplate = 1 THEN 1 ELSE 0 END, "
        "CASE WHEN L.VBezUmanjenja = 1 THEN 1 ELSE 0 END FROM L ORDER BY L.RedniBroj");
}

} // namespace payroll::obracun
