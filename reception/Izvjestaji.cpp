/*
 * Produces the reception's reports in pairs: one function queries the database and returns plain
 * rows or a grid, another turns that result into HTML without touching the database. Dates reach
 * the rows already formatted as text, so the HTML side only escapes and lays out. Each HTML
 * function returns fragments that must be joined in their order, since a single entry may open a
 * tag that a later one closes. ProvjeriPregledKnjige is not called by RedoviPregledaKnjige, so a
 * caller has to run it first to get the refusals. The overview and the room statuses can also pass
 * their finished statement to a callback before it runs.
 */
#include "reception/Izvjestaji.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/ado/TParameters.h"

namespace reception {

namespace {

// Drops the time of day. An invalid date gives an empty string, which celija then prints as a
// blank cell.
QString dan(const QDateTime& d) {
    return d.isValid() ? d.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// Takes raw text and escapes it here, so a caller must not pass HTML or text escaped before.
// Emptiness is tested first and "&nbsp;" is added outside the escaping; otherwise its ampersand
// would be escaped and printed literally.
QString celija(const QString& v, bool desno = false) {
    return QStringLiteral("<td class=\"okvirB\" style=\"") +
           (desno ? QStringLiteral("border: 1px black; text-align: right")
                  : QStringLiteral("border: 1px black; text-align: left")) +
           QStringLiteral("\">") +
           (v.isEmpty() ? QStringLiteral("&nbsp;") : framework::izvjestaj::HtmlTekst(v)) +
           QStringLiteral("</td>");
}

// A header cell of the guest-book printout and overview.
QString naslovnaCelija(const QString& naslov, bool desno) {
    // The title goes in unescaped, so it has to be fixed text; both callers pass literals.
    return QStringLiteral("<th class=\"okvirTB\" style=\"") +
           (desno ? QStringLiteral("border: 3px black; text-align: right;")
                  : QStringLiteral("border: 3px black; text-align: left;")) +
           QStringLiteral("\">") + naslov + QStringLiteral("</th>");
}

// The statement as it runs, for the show-query switch.
void prikaziUpit(const PrikazUpitaIzvjestaja& upit, const ado::TADOQuery& q) {
    // Without a callback the parsing and binding are skipped. The text is built from the
    // parameters as they stand now, so the call belongs after the last SetValue.
    if (upit)
        upit(ado::bindParameters(ado::parseParameters(q.SQL.Text()), q.Parameters));
}

} // namespace

QString PrebivalisteIAdresa(const QString& mjesto, const QString& adresa) {
    const QString m = mjesto.trimmed();
    const QString a = adresa.trimmed();
    if (!m.isEmpty() && !a.isEmpty())
        return m + QStringLiteral(", ") + a;
    // At most one part is non-empty here. With both empty the result is the empty a, so a lone
    // comma cannot appear.
    return m.isEmpty() ? a : m;
}

// Filters on the booked stay (SmjestajOdDatuma, SmjestajDoDatuma) but prints BoravakOdDatuma and
// BoravakDoDatuma as check-in and check-out, so the printed dates may differ from those that
// selected the row. For 1 to 31 March, a stay booked from 28 February to 3 March is left out
// because it begins before the period.
QList<RedKnjigeGostiju> RedoviKnjigeGostiju(ado::TADOConnection& conn, const QDate& od, const QDate& do_,
                                            const QString& poslovnaJedinicaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The LEFT JOINs keep a guest whose document type, service or country is not filled in; an
    // inner join would drop that guest from the book. Sorting by year before number keeps the
    // years apart: number 1 of 2024 and all that follow it in that year come before number 1 of
    // 2023.
    q.SQL.SetText(QStringLiteral(
        "SELECT k.Prezime, k.Ime, k.DatumRodjenja, k.MjestoRodjenja, dr.Naziv AS DrzavaRodjenja, dz.Naziv AS "
        "Drzavljanstvo, v.Naziv AS VrstaIsprave, k.BrojOsobnogDokumenta, k.MjestoPrebivalista, "
        "k.AdresaPrebivalista, k.BoravakOdDatuma, k.BoravakDoDatuma, r.Naziv AS Usluga, k.Napomena "
        "FROM RecepcijaGosti k LEFT JOIN VrsteOsobnihDokumenata v ON v.ID = "
        "k.VrstaOsobnogDokumentaID "
        "LEFT JOIN FakturiranjeRoba r ON r.ID = k.VrstaUslugeID LEFT JOIN Drzave dr ON dr.ID = "
        "k.DrzavaRodjenjaID "
        "LEFT JOIN Drzave dz ON dz.ID = k.DrzavljanstvoID "
        "WHERE k.SmjestajOdDatuma >= :od AND k.SmjestajDoDatuma <= :do "
        "AND (CAST(:pj AS uuid) IS NULL OR k.PoslovnaJedinicaID = CAST(:pj AS uuid)) "
        "ORDER BY EXTRACT(YEAR FROM k.KnjigaGostijuDatum) DESC, k.KnjigaGostijuRedniBroj, k.Rezervacija"));
    q.Parameters.ParamByName(QStringLiteral("od")).SetValue(od.startOfDay());
    q.Parameters.ParamByName(QStringLiteral("do")).SetValue(do_.startOfDay());
    // No unit is sent as a null value, which makes the IS NULL test true and switches the filter
    // off. An empty string would not do, as it cannot be cast to uuid.
    q.Parameters.ParamByName(QStringLiteral("pj"))
        .SetValue(poslovnaJedinicaID.isEmpty() ? QVariant() : QVariant(poslovnaJedinicaID));
    q.Open();
    QList<RedKnjigeGostiju> l;
    // Both helpers read the record q stands on, so they are of use only inside the loop below.
    const auto s = [&q](const char* ime) { return q.FieldByName(QString::fromLatin1(ime)).AsString(); };
    const auto d = [&q](const char* ime) {
        return dan(q.FieldByName(QString::fromLatin1(ime)).AsDateTime());
    };
    // The values are matched to the struct's fields by position and all of them are strings, so a
    // swapped pair would still compile. Keep this order in step with RedKnjigeGostiju.
    for (q.First(); !q.Eof(); q.Next())
        l << RedKnjigeGostiju{s("Prezime"),
                              s("Ime"),
                              d("DatumRodjenja"),
                              s("MjestoRodjenja"),
                              s("DrzavaRodjenja"),
                              s("Drzavljanstvo"),
                              s("VrstaIsprave"),
                              s("BrojOsobnogDokumenta"),
                              PrebivalisteIAdresa(s("MjestoPrebivalista"), s("AdresaPrebivalista")),
                              d("BoravakOdDatuma"),
                              d("BoravakDoDatuma"),
                              s("Usluga"),
                              s("Napomena")};
    return l;
}

QStringList HtmlKnjigeGostiju(const QList<RedKnjigeGostiju>& redovi) {
    QStringList h;
    // The table-header-group display lets the browser or print engine repeat the headings on each
    // printed page.
    h << QStringLiteral("<div>&nbsp;</div>")
      << QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">")
      << QStringLiteral("<thead style=\"display: table-header-group\"><tr>");
    const QStringList stupci = {QStringLiteral("Rbr."),
                                QStringLiteral("Prezime"),
                                QStringLiteral("Ime"),
                                QStringLiteral("Datum rođenja"),
                                QStringLiteral("Mjesto rođenja"),
                                QStringLiteral("Država rođenja"),
                                QStringLiteral("Državljanstvo"),
                                QStringLiteral("Vrsta isprave"),
                                QStringLiteral("Broj isprave"),
                                QStringLiteral("Prebivalište i adresa"),
                                QStringLiteral("Datum prijave"),
                                QStringLiteral("Datum odjave"),
                                QStringLiteral("Vrsta usluge"),
                                QStringLiteral("Napomena")};
    // Only the first column, the running number, has a right-aligned heading, matching its cells
    // below.
    for (int i = 0; i < stupci.size(); ++i)
        h << naslovnaCelija(stupci[i], i == 0);
    h << QStringLiteral("</tr></thead>");
    // Counts the printed rows from 1; it is not the book's own KnjigaGostijuRedniBroj, which only
    // serves for sorting.
    int rb = 0;
    for (const RedKnjigeGostiju& r : redovi) {
        QString red = QStringLiteral("<tr>") + celija(QString::number(++rb) + QLatin1Char('.'), true);
        // These 13 values follow the number cell and must keep the order of the 14 headings in
        // stupci, because nothing else ties a value to its column.
        for (const QString& v : {r.Prezime, r.Ime, r.DatumRodjenja, r.MjestoRodjenja, r.DrzavaRodjenja,
                                 r.Drzavljanstvo, r.VrstaIsprave, r.BrojIsprave, r.PrebivalisteIAdresa,
                                 r.DatumPrijave, r.DatumOdjave, r.VrstaUsluge, r.Napomena})
            red += celija(v);
        h << red + QStringLiteral("</tr>");
    }
    h << QStringLiteral("</table>");
    return h;
}

// Fills the days first, then adds a row of cells for each room as the query reaches it, and counts
// the totals last from the finished grid. The order matters: a room's row takes its length from
// p.dani.
Popunjenost PopunjenostSmjestaja(ado::TADOConnection& conn, const QDate& od, const QDate& do_,
                                 const QString& odSobe, const QString& doSobe) {
    Popunjenost p;
    // Both ends are included, so 1 to 3 May gives three days. An invalid od, or one later than
    // do_, leaves the grid without days and both totals at 0.
    for (QDate d = od; d.isValid() && d <= do_; d = d.addDays(1))
        p.dani << d;
    // Only the first room name turns the range on; doSobe given alone has no effect and all rooms
    // are taken.
    const bool raspon = !odSobe.trimmed().isEmpty();
    // Rooms and stays in one statement: each stay that touches the period, with its nights.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Zadnja is the last night, one day before departure: a stay from 5 to 8 May takes the 5th,
    // 6th and 7th. The three date tests catch a stay that starts in the period, ends in it or
    // spans all of it. They stand in the join's ON part, not in WHERE, so a room without such a
    // stay still comes back once with empty stay columns. EXISTS limits the list to rooms with at
    // least one contact row of whatever date.
    q.SQL.SetText(QStringLiteral(
        "SELECT p.Naziv1, k.Prezime, k.Ime, CAST(k.SmjestajOdDatuma AS date) AS Od, CAST(k.SmjestajDoDatuma "
        "AS date) - 1 "
        "AS Zadnja FROM PoslovniPartneri p LEFT JOIN PoslovniPartneriKontakti k ON k.PoslovniPartnerID = "
        "p.ID AND "
        "k.PostotakZaCjenuSmjestaja > 0 AND k.SmjestajOdDatuma IS NOT NULL AND (k.SmjestajOdDatuma BETWEEN "
        ":od AND :do "
        "OR k.SmjestajDoDatuma BETWEEN :od AND :do OR (:od BETWEEN k.SmjestajOdDatuma AND k.SmjestajDoDatuma "
        "AND :do "
        "BETWEEN k.SmjestajOdDatuma AND k.SmjestajDoDatuma)) "
        "WHERE EXISTS (SELECT 1 FROM PoslovniPartneriKontakti x WHERE x.PoslovniPartnerID = p.ID) "
        "AND (CAST(:raspon AS integer) = 0 OR p.Naziv1 BETWEEN :odSobe AND :doSobe) ORDER BY p.Naziv1, p.ID, "
        "k.SmjestajOdDatuma, k.ID"));
    q.Parameters.ParamByName(QStringLiteral("od")).SetValue(od.startOfDay());
    q.Parameters.ParamByName(QStringLiteral("do")).SetValue(do_.startOfDay());
    q.Parameters.ParamByName(QStringLiteral("raspon")).SetValue(raspon ? 1 : 0);
    q.Parameters.ParamByName(QStringLiteral("odSobe")).SetValue(odSobe.trimmed());
    // Without a last room the first one is used for both ends, so BETWEEN selects that one name.
    q.Parameters.ParamByName(QStringLiteral("doSobe"))
        .SetValue(doSobe.trimmed().isEmpty() ? odSobe.trimmed() : doSobe.trimmed());
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString soba = q.FieldByName(QStringLiteral("Naziv1")).AsString();
        // ORDER BY starts with the name, so the rows of one name arrive together and comparing
        // with the last room added is sufficient to see where a new grid row begins. sobe and
        // gosti grow together, which keeps their indexes equal.
        if (p.sobe.isEmpty() || p.sobe.last() != soba) {
            p.sobe << soba;
            p.gosti << QVector<QString>(p.dani.size());
        }
        const QDate a = q.FieldByName(QStringLiteral("Od")).AsDateTime().date();
        const QDate b = q.FieldByName(QStringLiteral("Zadnja")).AsDateTime().date();
        // A room without a matching stay ends here. Its grid row has been added above, so the room
        // still shows as free and counts in radnihDana.
        if (!a.isValid())
            continue;
        // Testing each day of the grid cuts off the nights outside the period. With days 1 to 5
        // May, a stay from 30 April to 3 May has its last night on the 2nd and fills only indexes
        // 0 and 1. When two stays share a night, the one read later replaces the name.
        for (int i = 0; i < p.dani.size(); ++i)
            if (a <= p.dani[i] && p.dani[i] <= b)
                p.gosti.last()[i] = q.FieldByName(QStringLiteral("Prezime")).AsString() + QLatin1Char(' ') +
                                    q.FieldByName(QStringLiteral("Ime")).AsString();
    }
    // Counts filled cells rather than stays, so a night shared by two guests is one sold day. The
    // blank test is the same as in HtmlPopunjenosti, which keeps this total equal to the number of
    // coloured cells.
    for (const QVector<QString>& red : p.gosti)
        for (const QString& g : red)
            p.prodanihDana += g.trimmed().isEmpty() ? 0 : 1;
    // Every listed room on every day, occupied or not: 12 rooms over 7 days give 84.
    p.radnihDana = static_cast<int>(p.sobe.size() * p.dani.size());
    return p;
}

// Relies on the shape PopunjenostSmjestaja builds: one entry in gosti for each room and one cell
// in it for each day. A shorter gosti would be read out of range, and a row of another length
// would not line up with the day headings.
QStringList HtmlPopunjenosti(const Popunjenost& p) {
    const QString tablica = QStringLiteral("<table style=\"width: 100%; border: none;\" cellspacing=\"0\">");
    QStringList h;
    h << tablica;
    QString glava = QStringLiteral("<tr><td class=\"fontNajmanji okvirLTRB\">SOBE</td>");
    for (const QDate& d : p.dani)
        glava += QStringLiteral("<td class=\"fontNajmanji okvirTRB\">") +
                 d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("</td>");
    h << glava + QStringLiteral("</tr>");
    for (int i = 0; i < p.sobe.size(); ++i) {
        QString red = QStringLiteral("<tr><td class=\"fontNajmanji okvirLTRB\">") +
                      framework::izvjestaj::HtmlTekst(p.sobe[i]) + QStringLiteral("</td>");
        for (const QString& g : p.gosti[i])
            red += g.trimmed().isEmpty()
                       ? QStringLiteral("<td class=\"fontNajmanji okvirTRB\">&nbsp;</td>")
                       : QStringLiteral(
                             "<td class=\"fontNajmanji okvirTRB\" style=\"background-color: lightblue\">") +
                             framework::izvjestaj::HtmlTekst(g) + QStringLiteral("</td>");
        h << red + QStringLiteral("</tr>");
    }
    // The totals go in a table of their own so that their wide cells do not affect the widths of
    // the day columns. The last div makes whatever follows start on a new page when printed.
    h << QStringLiteral("</table>") << tablica
      << QStringLiteral(
             "<tr><td colspan=\"3\" style=\"text-align: left\">Ukupno prodanih dana:  %1</td><td>&nbsp;</td>"
             "<td></td></tr>")
             .arg(p.prodanihDana)
      << QStringLiteral(
             "<tr><td colspan=\"3\" style=\"text-align: left\">Ukupno radnih dana:  %1</td><td>&nbsp;</td>"
             "<td></td></tr>")
             .arg(p.radnihDana)
      << QStringLiteral("</table>") << QStringLiteral("<div>&nbsp;</div><div>&nbsp;</div>")
      << QStringLiteral("<div style=\"page-break-after:always\"></div>");
    return h;
}

// Gathers all the reasons instead of stopping at the first, so the user can correct them in one
// go. Each reason begins with its own line break and the heading ends with one, which leaves an
// empty line between them.
QString ProvjeriPregledKnjige(const UvjetiPregledaKnjige& u) {
    QString razlozi;
    const auto dodaj = [&razlozi](const char* r) {
        razlozi += QStringLiteral("\r\n") + QString::fromUtf8(r);
    };
    // Only the first room is required, because RedoviPregledaKnjige uses it as the last one too
    // when that is missing.
    if (u.rasponSoba && u.odSobe.trimmed().isEmpty())
        dodaj("- Nije izabrana smještajna jedinica.");
    if (u.jednaUsluga && u.uslugaID.trimmed().isEmpty())
        dodaj("- Nije izabrana usluga.");
    // The dates are checked only while their condition is on, so unused date fields may stay
    // invalid. Their order is not checked here.
    if (u.poDolasku && (!u.dolazakOd.isValid() || !u.dolazakDo.isValid()))
        dodaj("- Neispravno upisani datumi dolaska.");
    if (u.poOdlasku && (!u.odlazakOd.isValid() || !u.odlazakDo.isValid()))
        dodaj("- Neispravno upisani datumi odlaska.");
    return razlozi.isEmpty() ? QString()
                             : QStringLiteral("Ne možete generirati izvješće iz ovih razloga:\r\n") + razlozi;
}

// Builds the WHERE clause from the ticked conditions. Only fixed text is joined into the
// statement, while the user's values travel as parameters.
QList<RedPregledaKnjige> RedoviPregledaKnjige(ado::TADOConnection& conn, const UvjetiPregledaKnjige& u,
                                              const PrikazUpitaIzvjestaja& upit) {
    // This condition is present whatever is ticked, so WHERE has something to stand before and the
    // others can simply be joined with AND.
    QStringList uvjeti{QStringLiteral("p.SmjestajnaJedinica = 1")};
    // The flags that add a placeholder here also guard its SetValue further down. A new condition
    // with a value needs both halves, or the statement and its parameters no longer match.
    if (u.rasponSoba)
        uvjeti << QStringLiteral("p.Naziv1 >= :odSobe AND p.Naziv1 <= :doSobe");
    if (u.poDolasku)
        uvjeti << QStringLiteral("k.SmjestajOdDatuma >= :dolazakOd AND k.SmjestajOdDatuma <= :dolazakDo");
    if (u.poOdlasku)
        uvjeti << QStringLiteral("k.SmjestajDoDatuma >= :odlazakOd AND k.SmjestajDoDatuma <= :odlazakDo");
    if (u.jednaUsluga)
        uvjeti << QStringLiteral("k.VrstaUslugeID = CAST(:usluga AS uuid)");
    if (u.prijavljen)
        uvjeti << QStringLiteral("k.Prijavljen = 1");
    if (u.odjavljen)
        uvjeti << QStringLiteral("k.Odjavljen = 1");
    // The conditions are joined with AND, so prijavljen and nijePrijavljen ticked together ask the
    // same column to be 1 and NULL and yield no rows. The two eVisitor conditions exclude each
    // other in the same way.
    if (u.nijePrijavljen)
        uvjeti << QStringLiteral("k.Prijavljen IS NULL");
    if (u.eVisitorPrijavljen)
        uvjeti << QStringLiteral("k.eVisitorID IS NOT NULL");
    if (u.eVisitorNijePrijavljen)
        uvjeti << QStringLiteral("k.eVisitorID IS NULL");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT p.Naziv1 AS Soba, k.ImeIPrezime AS NazivGosta, k.Rezervacija, "
                       "k.SmjestajOdDatuma, k.SmjestajDoDatuma, k.eVisitorDatumVrijemePrijave, "
                       "k.eVisitorDatumVrijemeOdjave, ISNULL(k.BrojOsoba, 0) AS BrojOsoba, r.Naziv AS "
                       "RobaNaziv FROM PoslovniPartneriKontakti k JOIN PoslovniPartneri p ON p.ID = "
                       "k.PoslovniPartnerID LEFT JOIN FakturiranjeRoba r ON r.ID = k.VrstaUslugeID WHERE ") +
        uvjeti.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY p.Naziv1, k.SmjestajOdDatuma"));
    auto& p = q.Parameters;
    // With only room "101" given, the range becomes "101" to "101". The limits are compared as
    // names, not as numbers.
    const QString doSobe = u.doSobe.trimmed().isEmpty() ? u.odSobe.trimmed() : u.doSobe.trimmed();
    if (u.rasponSoba) {
        p.ParamByName(QStringLiteral("odSobe")).SetValue(u.odSobe.trimmed());
        p.ParamByName(QStringLiteral("doSobe")).SetValue(doSobe);
    }
    if (u.poDolasku) {
        p.ParamByName(QStringLiteral("dolazakOd")).SetValue(u.dolazakOd.startOfDay());
        p.ParamByName(QStringLiteral("dolazakDo")).SetValue(u.dolazakDo.startOfDay());
    }
    if (u.poOdlasku) {
        p.ParamByName(QStringLiteral("odlazakOd")).SetValue(u.odlazakOd.startOfDay());
        p.ParamByName(QStringLiteral("odlazakDo")).SetValue(u.odlazakDo.startOfDay());
    }
    if (u.jednaUsluga)
        p.ParamByName(QStringLiteral("usluga")).SetValue(u.uslugaID.trimmed());
    // Placed after the last parameter is set and before Open, so the callback gets the complete
    // statement even if running it then fails.
    prikaziUpit(upit, q);
    q.Open();
    QList<RedPregledaKnjige> l;
    const auto s = [&q](const char* ime) { return q.FieldByName(QString::fromLatin1(ime)).AsString(); };
    const auto d = [&q](const char* ime) {
        return dan(q.FieldByName(QString::fromLatin1(ime)).AsDateTime());
    };
    // Filled by position, like the guest-book rows. BrojOsoba goes through an integer and ISNULL,
    // so a missing count prints as 0 and not as a blank cell.
    for (q.First(); !q.Eof(); q.Next())
        l << RedPregledaKnjige{s("Soba"),
                               s("NazivGosta"),
                               s("Rezervacija"),
                               d("SmjestajOdDatuma"),
                               d("SmjestajDoDatuma"),
                               d("eVisitorDatumVrijemePrijave"),
                               d("eVisitorDatumVrijemeOdjave"),
                               QString::number(q.FieldByName(QStringLiteral("BrojOsoba")).AsInteger()),
                               s("RobaNaziv")};
    return l;
}

QStringList HtmlPregledaKnjige(const QList<RedPregledaKnjige>& redovi) {
    QStringList h{QStringLiteral("<div>&nbsp;</div>"),
                  QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"),
                  QStringLiteral("<thead style=\"display: table-header-group\"><tr>")};
    const char* stupci[] = {"Soba",     "Naziv gosta", "Rezervacija", "Smještaj od", "Smještaj do",
                            "eVisitor", "eV-odjava",   "Broj osoba",  "Usluga"};
    // Finds the numeric column by the text of its heading, so renaming "Broj osoba" means changing
    // this comparison too. Its cells are right-aligned separately below.
    for (const char* s : stupci)
        h << naslovnaCelija(QString::fromUtf8(s), qstrcmp(s, "Broj osoba") == 0);
    h << QStringLiteral("</tr></thead>");
    // The cells are written in the order of stupci; a column added there needs its cell at the
    // same place here.
    for (const RedPregledaKnjige& r : redovi)
        h << QStringLiteral("<tr>") + celija(r.Soba) + celija(r.NazivGosta) + celija(r.Rezervacija) +
                 celija(r.SmjestajOd) + celija(r.SmjestajDo) + celija(r.EVisitorPrijava) +
                 celija(r.EVisitorOdjava) + celija(r.BrojOsoba, true) + celija(r.Usluga) +
                 QStringLiteral("</tr>");
    h << QStringLiteral("</table>");
    return h;
}

// Uses one fixed statement whose filters switch themselves off, unlike the overview, which
// assembles its conditions. A null status, a false ciscenje or an empty room list each make their
// own condition true for every row.
QList<StatusSmjestajneJedinice> StatusiSmjestajnihJedinica(ado::TADOConnection& conn, const QString& statusID,
                                                           bool zaCiscenje, const QStringList& sobe,
                                                           const PrikazUpitaIzvjestaja& upit) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The inner join together with the test on s.Naziv leaves out rooms without a status and those
    // whose status has no name.
    q.SQL.SetText(QStringLiteral(
        "SELECT CAST(p.ID AS text) AS ID, ISNULL(p.Naziv1, '') AS PoslovniPartneriNaziv1, "
        "ISNULL(s.Naziv, '') AS PoslovniPartneriStatusiNaziv, "
        "ISNULL(s.OpisStatusaZaCiscenje, '') AS Ciscenje FROM PoslovniPartneri p JOIN "
        "PoslovniPartneriStatusi s "
        "ON s.ID = p.PoslovniPartneriStatusiID WHERE p.SmjestajnaJedinica = 1 AND s.Naziv IS NOT NULL "
        "AND (CAST(:status AS uuid) IS NULL OR s.ID = CAST(:status AS uuid)) "
        "AND (NOT CAST(:ciscenje AS boolean) OR s.StatusZaCiscenje = 1) "
        "AND (:sobe = '' OR CAST(p.ID AS text) = ANY (string_to_array(:sobe, ','))) "
        "ORDER BY p.Naziv1, s.Naziv"));
    // A blank status is sent as null for the same reason as the unit in the guest book: text that
    // is not a uuid would make the cast fail.
    q.Parameters.ParamByName(QStringLiteral("status"))
        .SetValue(statusID.trimmed().isEmpty() ? QVariant() : QVariant(statusID.trimmed()));
    q.Parameters.ParamByName(QStringLiteral("ciscenje")).SetValue(zaCiscenje);
    // The list travels as one text that the statement splits at the commas and compares with the
    // ID as text. The entries therefore have to be written just as this function returns them in
    // ID, without added spaces.
    q.Parameters.ParamByName(QStringLiteral("sobe")).SetValue(sobe.join(QLatin1Char(',')));
    prikaziUpit(upit, q);
    q.Open();
    QList<StatusSmjestajneJedinice> l;
    for (q.First(); !q.Eof(); q.Next())
        l << StatusSmjestajneJedinice{
            q.FieldByName(QStringLiteral("ID")).AsString(),
            q.FieldByName(QStringLiteral("PoslovniPartneriNaziv1")).AsString(),
            q.FieldByName(QStringLiteral("PoslovniPartneriStatusiNaziv")).AsString(),
            q.FieldByName(QStringLiteral("Ciscenje")).AsString()};
    return l;
}

// zaCiscenje should be the value the rows were read with. It decides on the third column for the
// headings and the rows alike, so both have the same number of cells.
QStringList HtmlStatusaSmjestajnihJedinica(const QList<StatusSmjestajneJedinice>& redovi, bool zaCiscenje) {
    QStringList h{QStringLiteral("<div>&nbsp;</div>"),
                  QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"),
                  QStringLiteral("<thead style=\"display: table-header-group\"><tr>")};
    // Each arg call replaces the lowest marker left, so the width must come before the title.
    const auto naslov = [&h](const char* tekst, int sirina) {
        h << QStringLiteral("<th class=\"bojaSiva okvirB\" style=\"text-align: left; width: %1%\">%2</th>")
                 .arg(sirina)
                 .arg(QString::fromUtf8(tekst));
    };
    // The widths add up to 100 in both forms: 40, 30 and 30 with the cleaning column, 45 and 55
    // without it.
    naslov("Smještajna jedinica", zaCiscenje ? 40 : 45);
    naslov("Status", zaCiscenje ? 30 : 55);
    if (zaCiscenje)
        naslov("Status za čišćenje", 30);
    h << QStringLiteral("</tr></thead>");
    // The space is added to each value, empty or not, so an empty cell keeps its height without a
    // test like the one in celija.
    const auto c = [](const QString& v) {
        return QStringLiteral("<td style=\"text-align: left\">") + framework::izvjestaj::HtmlTekst(v) +
               QStringLiteral("&nbsp;</td>");
    };
    for (const StatusSmjestajneJedinice& r : redovi)
        h << QStringLiteral("<tr>") + c(r.Soba) + c(r.Status) + (zaCiscenje ? c(r.Ciscenje) : QString()) +
                 QStringLiteral("</tr>");
    h << QStringLiteral("</table>");
    return h;
}

} // namespace reception
