/*
 * Builds the list of employees a payroll run can pay and judges the marked ones before their
 * payrolls are made. Two large queries share one connection and nearly the same filters: one
 * returns the payable rows, the other those dropped for want of a contribution setting. The
 * remaining steps work on these results in memory: one turns the dropped employees into a notice,
 * one finds repeated rows and relies on the list's order, and one sorts missing data into a
 * blocking error or warnings. That last check takes a flag for templates with lines in hours,
 * which a separate count query can answer. Another query collects the dated notices for given
 * employees.
 */
#include "payroll/obracun/IzborDjelatnika.h"

#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace payroll::obracun {

namespace {

// Whether the employee K has a tax group of the run R's income kind on the payment day, as his
// payroll header takes it.
const QString imaGrupuPoreza =
    QStringLiteral("EXISTS (SELECT 1 FROM PlacaDjelatnikPorez X WHERE X.DjelatnikID = K.ID AND "
                   "X.VrstaDohotkaID = R.VrstaDohotkaID AND X.GrupaPorezaID IS NOT NULL AND "
                   "X.VaziOdDatuma::date <= R.isplata)");

} // namespace

// One SELECT does all the choosing, and the loop only copies its columns. The work place is cut to
// one per employee, but the exemption, residence and existing payroll joins are not, so two
// exemption rows valid on the payment day give the employee two rows. Contributions are always
// looked up under the income kind 'Plaća' and on the calculation day, while the tax group follows
// the run's own income kind, and it, the residence and the exemption follow the payment day. With
// calculation on 31 January and payment on 10 February, a residence starting 1 February is the one
// used.
QList<DjelatnikZaIzbor> IzborDjelatnika::Djelatnici(const QString& obracunID, const QString& jedinica) {
    QList<DjelatnikZaIzbor> lista;
    // For February 2024 `prvi` is 2024-02-01 and `zadnji` is 2024-02-29, one month on less a day.
    // A work place held from 15 January to 10 February overlaps, since it starts by `zadnji` and
    // ends by `prvi` or later; an open end also counts. Of two that overlap, the earlier start
    // wins. The previous payroll is found by comparing year and month as a pair, so December 2023
    // comes before January 2024, and another run of the same month qualifies too. The contribution
    // sums come from an aggregate, which returns a row even with nothing to add, and its nulls
    // become 0.
    const QString run = funkcije::GuidLiteral(obracunID);
    // The run's month, its calculation and payment days; the work place is the employee's first
    // salaried one of the entity that overlaps the month; the surtax is that of the municipality's
    // dated row on the payment day (else its own), as the payroll header takes it.
    const QString sql =
        "WITH R AS (SELECT O.*, make_date(O.GodinaObracuna, O.MjesecObracuna, 1) AS prvi, "
        "(make_date(O.GodinaObracuna, O.MjesecObracuna, 1) + interval '1 month' - interval '1 day')::date AS "
        "zadnji, O.DatumObracuna::date AS dan, O.DatumIsplate::date AS isplata, (SELECT ID FROM "
        "PlacaVrsteDohotka "
        "WHERE Naziv = 'Plaća') AS placa FROM PlacaObracunParametri O WHERE O.ID = " +
        run +
        ") "
        "SELECT K.ID::text, coalesce(K.Ime, ''), coalesce(K.Prezime, ''), coalesce(K.OIB, ''), "
        "coalesce(K.OznakaRadnika, ''), Z.ID IS NOT NULL, coalesce(SS.KoeficijentStrucneSpreme, 0)::float8, "
        "coalesce(SS.OsnovicaStrucneSpreme, 0)::float8, coalesce(M.BrojBodova, 0)::float8, "
        "coalesce(M.KoeficijentRada, 0)::float8, coalesce((SELECT S.PrirezPostotak FROM "
        "PlacaStopeOpcineNaDan(P.OpcinaID, R.isplata) S), OP.PrirezPostotak, 0)::float8, "
        "coalesce(D.iz, 0)::float8, coalesce(D.na, 0)::float8, "
        "(coalesce(OS.FaktorObitelj, 0) + coalesce(OS.FaktorDjeca, 0) + coalesce(OS.FaktorInvalidnost, "
        "0))::float8, "
        "coalesce(G.PostotakUmanjenjaDoprinosaNaPlacu, 0)::float8, coalesce(P.OpcinaID::text, ''), "
        "K.StrucnaSpremaID IS NOT NULL, " +
        imaGrupuPoreza +
        ", CASE WHEN ZP.ID IS NULL THEN -1 WHEN EXISTS (SELECT 1 FROM PlacaStavke S JOIN PlacaVrsteZarada V "
        "ON "
        "V.ID = S.VrstaZaradeID JOIN PlacaJMZarada J ON J.ID = V.JMZaradaID WHERE S.ZaglavljeID = ZP.ID AND "
        "J.ObracunUSatima = 1) THEN 1 ELSE 0 END"
        " FROM R JOIN KadrovskaDjelatniciRadnaMjesta M ON M.RadnaOrganizacijaID = R.RadnaOrganizacijaID "
        "JOIN KadrovskaDjelatnici K ON K.ID = M.DjelatnikID "
        "JOIN KadrovskaRadnaMjesta RM ON RM.ID = M.RadnoMjestoID "
        "LEFT JOIN KadrovskaRadnaVremena W ON W.ID = M.RadnoVrijemeID "
        "LEFT JOIN KadrovskaStrucneSpreme SS ON SS.ID = K.StrucnaSpremaID "
        // His payroll of the entity's latest other run of the income kind up to the run's month.
        "LEFT JOIN LATERAL (SELECT X.ID FROM PlacaZaglavlja X JOIN PlacaObracunParametri XO ON XO.ID = "
        "X.ObracunID WHERE X.DjelatnikID = K.ID AND XO.RadnaOrganizacijaID = R.RadnaOrganizacijaID AND "
        "XO.VrstaDohotkaID IS NOT DISTINCT FROM R.VrstaDohotkaID AND XO.ID <> R.ID AND (XO.GodinaObracuna, "
        "XO.MjesecObracuna) <= (R.GodinaObracuna, R.MjesecObracuna) ORDER BY XO.GodinaObracuna DESC, "
        "XO.MjesecObracuna DESC, XO.DatumIsplate DESC NULLS LAST LIMIT 1) ZP ON true "
        "LEFT JOIN KadrovskaDjelatniciOslobodjenja OS ON OS.DjelatnikID = K.ID AND OS.OdDatuma::date <= "
        "R.isplata "
        "AND (OS.DoDatuma IS NULL OR OS.DoDatuma::date >= R.isplata) "
        "LEFT JOIN KadrovskaDjelatniciPrebivalista P ON P.DjelatnikID = K.ID AND P.OdDatuma::date <= "
        "R.isplata "
        "AND (P.DoDatuma IS NULL OR P.DoDatuma::date >= R.isplata) "
        "LEFT JOIN Opcine OP ON OP.ID = P.OpcinaID "
        "LEFT JOIN PlacaZaglavlja Z ON Z.ObracunID = R.ID AND Z.DjelatnikID = K.ID "
        "LEFT JOIN LATERAL (SELECT X.* FROM PlacaDjelatnikDoprinos X WHERE X.DjelatnikID = K.ID AND "
        "X.VrstaDohotkaID = R.placa AND X.VaziOdDatuma::date <= R.dan ORDER BY X.VaziOdDatuma DESC LIMIT 1) "
        "G "
        "ON true "
        "LEFT JOIN LATERAL (SELECT sum(C.BrutoPostotak) FILTER (WHERE C.DoprinosIzPlace = 1) AS iz, "
        "sum(C.BrutoPostotak) FILTER (WHERE coalesce(C.DoprinosIzPlace, 0) = 0) AS na "
        "FROM PlacaDoprinosiNaDan(G.GrupaDoprinosaID, R.dan) C) D ON true "
        "WHERE coalesce(M.PrimaPlacu, 0) = 1 AND coalesce(W.Naziv, '') <> 'Drugi dohodak' "
        "AND M.ID = (SELECT Y.ID FROM KadrovskaDjelatniciRadnaMjesta Y WHERE Y.DjelatnikID = K.ID AND "
        "Y.RadnaOrganizacijaID = R.RadnaOrganizacijaID AND coalesce(Y.PrimaPlacu, 0) = 1 AND "
        "Y.OdDatuma::date <= "
        "R.zadnji AND (Y.DoDatuma IS NULL OR Y.DoDatuma::date >= R.prvi) ORDER BY Y.OdDatuma LIMIT 1) " +
        (jedinica.isEmpty() ? QString()
                            : " AND M.OrganizacijskaJedinicaID = " + funkcije::GuidLiteral(jedinica)) +
        " AND (CASE WHEN coalesce(R.Poduzetnicka, 0) = 1 THEN coalesce(M.SamostalniPoduzetnik, 0) = 1 ELSE "
        "coalesce(M.SamostalniPoduzetnik, 0) = 0 END) "
        "AND (R.PlacaIdentifikatorObrazacIdID IS NULL OR K.PlacaIdentifikatorObrazacIdID = "
        "R.PlacaIdentifikatorObrazacIdID) "
        "AND (coalesce(R.ZakonOMinimalnojPlaci, 0) = 0 OR coalesce(G.PostotakUmanjenjaDoprinosaNaPlacu, 0) "
        "<> 0) "
        "AND G.DjelatnikID IS NOT NULL AND coalesce(G.PostotakPromjeneOsnoviceDoprinosaZaPlacu, 100) <> 0 "
        "ORDER BY K.Prezime, K.Ime, K.ID";
    // The try block covers the reading as well as the opening, so a database error on a later row
    // is handled like one at the start.
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(sql);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            DjelatnikZaIzbor d;
            // Columns are read by position, so the order of these assignments has to be that of
            // the SELECT list. A column added in the middle of the query needs its read at the
            // same place here, or every later member takes its neighbour's value.
            int i = 0;
            d.id = q.Fields(i++).AsString();
            d.ime = q.Fields(i++).AsString();
            d.prezime = q.Fields(i++).AsString();
            d.oib = q.Fields(i++).AsString();
            d.oznaka = q.Fields(i++).AsString();
            // True when the run already holds a payroll header for the employee, as the left join
            // on it then finds a row.
            d.uObracunu = q.Fields(i++).AsBoolean();
            // Nine numeric columns in a row, positions 6 to 14, in exactly the order of this
            // pointer list. The query turns nulls into 0, so a zero here means either missing or
            // entered as zero, and Provjeri treats both as missing.
            for (double* v : {&d.koeficijentStrucneSpreme, &d.osnovicaStrucneSpreme, &d.brojBodova,
                              &d.koeficijentRada, &d.prirezPostotak, &d.doprinosiIz, &d.doprinosiNa,
                              &d.oslobodjenja, &d.postotakUmanjenjaDoprinosaNaPlacu})
                *v = q.Fields(i++).AsFloat();
            // Empty when no residence covers the payment day; Provjeri reads that as a missing
            // municipality.
            d.opcinaID = q.Fields(i++).AsString();
            d.imaStrucnuSpremu = q.Fields(i++).AsBoolean();
            d.imaGrupuPoreza = q.Fields(i++).AsBoolean();
            d.satiUZadnjojPlaci = q.Fields(i++).AsInteger();
            lista << d;
        }
    } catch (const ado::EDatabaseError& e) {
        // The error text is kept for Greska(), because the empty result alone looks the same as a
        // run with no payable employee.
        greska_ = QStringLiteral("Neuspio dohvat djelatnika.\r\n\r\n") + e.message();
        // Rows read before the failure are dropped, so the caller never gets a partial list.
        return {};
    }
    return lista;
}

// Mirrors the filters of Djelatnici for the entity, work place, unit, self-employment and form
// identifier, but keeps those with no 'Plaća' contribution setting dated up to the calculation
// day. A change to a shared filter belongs in both queries, or an employee could vanish from the
// list without being named here. Those dropped for other reasons, such as having no reduction in a
// minimum-wage run, are not reported. Database errors are not caught here and reach the caller.
QList<IzostavljeniDjelatnik> IzborDjelatnika::Izostavljeni(const QString& obracunID,
                                                           const QString& jedinica) {
    // The salaried condition sits inside the subquery that picks the work place, so M is a
    // salaried row without a test of its own. The `imaGrupuPoreza` fragment refers to the aliases
    // K and R, which both queries therefore have to define under those names.
    const QString sql =
        "WITH R AS (SELECT O.*, make_date(O.GodinaObracuna, O.MjesecObracuna, 1) AS prvi, "
        "(make_date(O.GodinaObracuna, O.MjesecObracuna, 1) + interval '1 month' - interval '1 day')::date AS "
        "zadnji, O.DatumObracuna::date AS dan, O.DatumIsplate::date AS isplata, (SELECT ID FROM "
        "PlacaVrsteDohotka WHERE Naziv = 'Plaća') AS placa FROM PlacaObracunParametri O WHERE O.ID = " +
        funkcije::GuidLiteral(obracunID) +
        ") "
        "SELECT coalesce(K.Ime, ''), coalesce(K.Prezime, ''), " +
        imaGrupuPoreza +
        " FROM R JOIN KadrovskaDjelatniciRadnaMjesta M ON M.RadnaOrganizacijaID = R.RadnaOrganizacijaID "
        "JOIN KadrovskaDjelatnici K ON K.ID = M.DjelatnikID "
        "JOIN KadrovskaRadnaMjesta RM ON RM.ID = M.RadnoMjestoID "
        "LEFT JOIN KadrovskaRadnaVremena W ON W.ID = M.RadnoVrijemeID "
        "WHERE coalesce(W.Naziv, '') <> 'Drugi dohodak' "
        "AND M.ID = (SELECT Y.ID FROM KadrovskaDjelatniciRadnaMjesta Y WHERE Y.DjelatnikID = K.ID AND "
        "Y.RadnaOrganizacijaID = R.RadnaOrganizacijaID AND coalesce(Y.PrimaPlacu, 0) = 1 AND "
        "Y.OdDatuma::date <= R.zadnji AND (Y.DoDatuma IS NULL OR Y.DoDatuma::date >= R.prvi) "
        "ORDER BY Y.OdDatuma LIMIT 1) " +
        (jedinica.isEmpty() ? QString()
                            : " AND M.OrganizacijskaJedinicaID = " + funkcije::GuidLiteral(jedinica)) +
        " AND (CASE WHEN coalesce(R.Poduzetnicka, 0) = 1 THEN coalesce(M.SamostalniPoduzetnik, 0) = 1 ELSE "
        "coalesce(M.SamostalniPoduzetnik, 0) = 0 END) "
        "AND (R.PlacaIdentifikatorObrazacIdID IS NULL OR K.PlacaIdentifikatorObrazacIdID = "
        "R.PlacaIdentifikatorObrazacIdID) "
        "AND NOT EXISTS (SELECT 1 FROM PlacaDjelatnikDoprinos X WHERE X.DjelatnikID = K.ID AND "
        "X.VrstaDohotkaID = R.placa AND X.VaziOdDatuma::date <= R.dan) "
        "ORDER BY K.Prezime, K.Ime, K.ID";
    QList<IzostavljeniDjelatnik> lista;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Open();
    // The qualification is not named: only a line in hours needs it, and the picker names it where
    // one is certain or likely; here it would send the clerk to enter what a monthly gross never uses.
    for (; !q.Eof(); q.Next()) {
        // The contributions go in unconditionally, since lacking them is what puts a row into this
        // result.
        IzostavljeniDjelatnik d{
            q.Fields(0).AsString(), q.Fields(1).AsString(), {QStringLiteral("doprinosi za plaće")}};
        // PorukaIzostavljenih searches for this exact text to decide whether to add the tax
        // advice, so the two literals have to stay identical.
        if (!q.Fields(2).AsBoolean())
            d.nedostaje << QStringLiteral("grupa poreza za plaće");
        lista << d;
    }
    return lista;
}

// Works from the given list alone. `dan` is only printed, so it should be the calculation day of
// the run the list was read for, the day Izostavljeni tested against.
QString IzborDjelatnika::PorukaIzostavljenih(const QList<IzostavljeniDjelatnik>& izostavljeni,
                                             const QDate& dan) {
    if (izostavljeni.isEmpty())
        return {};
    QString popis;
    bool porez = false;
    for (const IzostavljeniDjelatnik& d : izostavljeni) {
        popis += d.prezime + ", " + d.ime + ": " + d.nedostaje.join(QStringLiteral(", ")) + "\r\n";
        // One employee without a tax group is enough to add that instruction for the whole notice.
        porez = porez || d.nedostaje.contains(QStringLiteral("grupa poreza za plaće"));
    }
    // The text ends without a full stop on purpose: the tax part may still continue the sentence,
    // and the return closes it in both cases.
    QString poruka =
        QStringLiteral("Ovi djelatnici nisu na popisu jer nemaju doprinose za plaće na dan obračuna ") +
        dan.toString(QStringLiteral("dd.MM.yyyy.")) + ":\r\n\r\n" + popis +
        QStringLiteral("\r\nU Plaće > Matični podaci > Djelatnici upišite: grupu doprinosa na "
                       "stranici \"Doprinosi\" (\"Doprinosi za plaće:\")");
    if (porez)
        poruka += QStringLiteral(", grupu poreza na stranici \"Porezi\" (\"Porezi za plaće:\")");
    return poruka + QStringLiteral(".");
}

// Compares each row only with the one before it, which suffices because Djelatnici orders by
// surname, name and then ID, keeping an employee's rows together even among namesakes. A list
// sorted otherwise could hide repeats. The ID decides, so two people with the same name are not
// reported.
QString IzborDjelatnika::Visestruki(const QList<DjelatnikZaIzbor>& lista) {
    QString popis;
    // Starts at 1 so that a predecessor exists; a list of no or one row skips the loop and gives
    // an empty text.
    for (int i = 1; i < lista.size(); ++i)
        if (lista[i].id == lista[i - 1].id)
            popis += "- " + lista[i].ime + " " + lista[i].prezime + "\r\n";
    if (popis.isEmpty())
        return {};
    return QStringLiteral(
               "POZOR!\r\n\r\nPostoje djelatnici koji se pojavljuju više puta u listi djelatnika što "
               "može\r\nupućivati na preklapanje datuma u radnim mjestima, prebivalištima ili "
               "oslobođenjima:\r\n\r\n") +
           popis + QStringLiteral("\r\n") +
           QStringLiteral("Prvo provjerite matične podatke za ove djelatnike pa onda radite obračun.") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("Ako su matični podaci (datumi od-do) ispravni možete zanemariti ovu poruku") +
           QStringLiteral("\r\n") +
           QStringLiteral("jer se tada radi o tome da je djelatnik u mjesecu za koji se isplaćuje plaća") +
           QStringLiteral("\r\n") +
           QStringLiteral("radio na npr. dva radna mjesta, imao promjenu prebivališta ili oslobođenja.");
}

// One pass over the marked rows gathers the missing items into separate texts, and the messages
// are put together afterwards. A result can hold both an error and warnings, for instance when one
// employee lacks a tax group and another a municipality. Without marked rows it stops at once with
// an error alone.
NalazIzbora IzborDjelatnika::Provjeri(const QList<DjelatnikZaIzbor>& oznaceni, bool poSatima) {
    NalazIzbora n;
    if (oznaceni.isEmpty()) {
        n.greska = QStringLiteral("Niti jedan djelatnik nije označen.");
        return n;
    }
    // Builds one line as surname, name and the missing item. The item goes through fromUtf8
    // because these texts contain Croatian letters.
    const auto red = [](const DjelatnikZaIzbor& d, const char* tekst) {
        return d.prezime + ", " + d.ime + QString::fromUtf8(tekst) + "\r\n";
    };
    // The points, the coefficients and the qualification give the gross of a wage kind entered in
    // hours alone: they stop the choice when the payrolls start from a template with such a line;
    // otherwise they are named for an employee whose last payroll had such a line or who has had
    // none yet, and not for one paid without them (a gross amount needs none of them).
    QString podaci;
    QString satnica;
    QString doprinosi;
    QString prebivaliste;
    bool sprema = false;
    bool radnoMjesto = false;
    bool bezSpreme = false;
    bool bezPoreza = false;
    for (const DjelatnikZaIzbor& d : oznaceni) {
        // Both 1 and -1 count as hours, so an employee with no earlier payroll is checked too. For
        // example, with `poSatima` false and zero points, a value of 0 adds nothing, while -1 or 1
        // adds a warning line.
        const bool sati = poSatima || d.satiUZadnjojPlaci != 0;
        // The base of the qualification is tested only under a template in hours; it is never part
        // of the softer warning.
        if (poSatima && d.osnovicaStrucneSpreme == 0)
            podaci += red(d, ": osnovica stručne spreme");
        if (sati && d.koeficijentRada == 0)
            satnica += red(d, ": koeficijent na uvjete rada");
        if (sati && d.brojBodova == 0)
            satnica += red(d, ": broj bodova");
        if (sati && d.koeficijentStrucneSpreme == 0)
            satnica += red(d, ": koeficijent stručne spreme");
        if (sati && !d.imaStrucnuSpremu)
            satnica += red(d, ": stručna sprema");
        // Moves the employee's hour items into the blocking text before the next employee is
        // handled, which keeps all his lines together. It also leaves `satnica` empty after the
        // loop, so the hours warning cannot appear beside the error.
        if (poSatima) {
            podaci += satnica;
            satnica.clear();
        }
        if (!d.imaGrupuPoreza)
            podaci += red(d, ": grupa poreza za plaće");
        // Kept outside the hours condition, as a missing tax group blocks every kind of payroll.
        bezPoreza = bezPoreza || !d.imaGrupuPoreza;
        if (sati) {
            bezSpreme = bezSpreme || !d.imaStrucnuSpremu;
            // Requires a qualification to be set. Without one the joined coefficient is 0 as well,
            // and advice to fill in the qualification's own record would point to the wrong place;
            // `bezSpreme` covers that case.
            sprema = sprema || (d.imaStrucnuSpremu && (d.koeficijentStrucneSpreme == 0 ||
                                                       (poSatima && d.osnovicaStrucneSpreme == 0)));
            radnoMjesto = radnoMjesto || d.koeficijentRada == 0 || d.brojBodova == 0;
        }
        if (d.doprinosiIz == 0)
            doprinosi += red(d, ": doprinosi iz plaće");
        if (d.doprinosiNa == 0)
            doprinosi += red(d, ": doprinosi na plaću");
        if (d.opcinaID.isEmpty())
            prebivaliste += red(d, ": općine ");
    }
    // Advice on where to enter the hour data, built once for all employees. It is attached to the
    // error or to the warning, depending on which of them holds the hour items.
    QString gdje;
    if (sprema)
        gdje += poSatima ? QStringLiteral("\r\nKoeficijent i osnovicu upišite uz stručnu spremu djelatnika: "
                                          "Plaće > Matični podaci > Matični podaci > Stručne spreme.")
                         : QStringLiteral("\r\nKoeficijent upišite uz stručnu spremu djelatnika: Plaće > "
                                          "Matični podaci > Matični podaci > Stručne spreme.");
    if (radnoMjesto)
        gdje += QStringLiteral("\r\nKoeficijent na uvjete rada i broj bodova upišite u radnom mjestu "
                               "djelatnika: Plaće > Matični podaci > Djelatnici.");
    if (bezSpreme)
        gdje += QStringLiteral("\r\nStručnu spremu upišite u podacima djelatnika: Plaće > Matični "
                               "podaci > Djelatnici, stranica \"Dodatno\" (\"Stručna sprema:\").");
    // Without `poSatima` this text can contain only tax group lines, so the advice on hour data is
    // left out of the error and goes with the warning below.
    if (!podaci.isEmpty()) {
        n.greska = QStringLiteral("Ovi podaci nedostaju za djelatnike: \r\n\r\n") + podaci;
        if (poSatima)
            n.greska += gdje;
        if (bezPoreza)
            n.greska += QStringLiteral("\r\nGrupu poreza upišite u podacima djelatnika: Plaće > Matični "
                                       "podaci > Djelatnici, stranica \"Porezi\" (\"Porezi za plaće:\").");
    }
    // Reached only when `poSatima` is false, since otherwise the loop has emptied `satnica`.
    if (!satnica.isEmpty())
        n.upozorenja << QStringLiteral("Ovi podaci nedostaju za obračun u satima: \r\n\r\n") + satnica +
                            QStringLiteral(
                                "\r\nBez njih vrsta zarade koja se obračunava u satima (\"Plaća\") "
                                "daje bruto 0,00; vrsta zarade u bruto iznosu (\"Bruto plaća\") ih "
                                "ne treba.") +
                            gdje;
    // Zero contributions on salary can be legitimate, as the message itself says, so they do not
    // block.
    if (!doprinosi.isEmpty())
        n.upozorenja << QStringLiteral(
                            "Ovi podaci nedostaju za doprinose: \r\nKod doprinosa na plaću za mlađe od "
                            "30 to je prihvatljivo\r\n\r\n") +
                            doprinosi;
    if (!prebivaliste.isEmpty())
        n.upozorenja << QStringLiteral("Ovi podaci nedostaju za prebivalište: \r\n\r\n") +
                            prebivaliste.trimmed();
    return n;
}

// Counts the lines in hours in the template of the run's entity. With `koristiPredlozak` true the
// entity's own setting is not consulted; with false the count drops to 0 unless that setting is 1.
bool IzborDjelatnika::PredlozakPoSatima(const QString& obracunID, bool koristiPredlozak) {
    // The count comes back as text and is compared with "0": two such lines give "2" and therefore
    // true. An aggregate without grouping returns a row even when nothing matches, so an unknown
    // run also counts as 0.
    return funkcije::TekstIliPrazno(
               conn_,
               "SELECT count(*) FROM PlacaObracunParametri O JOIN RadneOrganizacije E ON E.ID = "
               "O.RadnaOrganizacijaID JOIN PlacaPredlosci P ON P.RadnaOrganizacijaID = O.RadnaOrganizacijaID "
               "JOIN PlacaVrsteZarada V ON V.ID = P.VrstaZaradeID JOIN PlacaJMZarada J ON J.ID = "
               "V.JMZaradaID "
               "WHERE J.ObracunUSatima = 1 AND O.ID = " +
                   funkcije::GuidLiteral(obracunID) +
                   (koristiPredlozak ? QString() : QStringLiteral(" AND E.PlaceKoristenjePredloska = 1"))) !=
           QLatin1String("0");
}

// Each notice carries three independent flags for before, during and after its period, joined by
// OR, so it appears once however many of them are set. The period includes both end days: for 10
// to 20 March, the 20th falls under the "during" flag and the 21st under the "after" flag.
QString IzborDjelatnika::Obavijesti(const QStringList& djelatnici, const QDate& dan) {
    QStringList kljucevi;
    for (const QString& d : djelatnici)
        kljucevi << funkcije::GuidLiteral(d);
    // Both tests protect the SQL text: no keys would leave an empty IN list and an invalid date an
    // empty date literal, and PostgreSQL rejects either.
    if (kljucevi.isEmpty() || !dan.isValid())
        return {};
    // The ISO form, such as 2024-03-20, reads the same under any date style of the server.
    const QString d = "'" + dan.toString(Qt::ISODate) + "'::date";
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT trim(coalesce(K.Ime, '')), trim(coalesce(K.Prezime, '')), trim(coalesce(O.TekstObavijesti, "
        "'')) FROM KadrovskaDjelatniciObavijesti O JOIN KadrovskaDjelatnici K ON K.ID = O.DjelatnikID "
        "WHERE O.DjelatnikID IN (" +
        kljucevi.join(", ") + ") AND ((O.ObavijestiPrijePerioda = 1 AND " + d +
        " < O.OdDatuma::date) OR (O.ObavijestiUnutarPerioda = 1 AND " + d +
        " BETWEEN O.OdDatuma::date AND O.DoDatuma::date) OR (O.ObavijestiIzvanPerioda = 1 AND " + d +
        " > O.DoDatuma::date)) ORDER BY K.Prezime, K.Ime, O.OdDatuma");
    // No exception is handled here, so a failed query reaches the caller and leaves Greska()
    // unchanged.
    q.Open();
    QString tekst;
    for (; !q.Eof(); q.Next())
        tekst += "\r\n" + q.Fields(0).AsString() + " " + q.Fields(1).AsString() + " - " +
                 q.Fields(2).AsString() + " ";
    // Removes the line break before the first notice and the space after the last; with no rows
    // the result is empty.
    return tekst.trimmed();
}

} // namespace payroll::obracun
