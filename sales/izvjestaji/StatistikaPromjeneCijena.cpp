/*
 * Draws purchase prices over time, one chart per goods item. PrikaziPromjeneCijena hands the
 * viewer a callback in which IspisiPromjeneCijena writes the head, has DohvatiPromjeneCijena read
 * the history and turns the points of each goods item into one series. Both SQL texts are built
 * around the same FROM and WHERE part, so a change to which items count reaches the goods list and
 * the history together. The fetch groups rows simply by noticing a new ID, and so depends on the
 * ORDER BY of the history query.
 */
#include "sales/izvjestaji/StatistikaPromjeneCijena.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "sales/izvjestaji/GrafikonIzvjestaja.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"

namespace sales::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// The items that count, with their goods, header and classifier.
const char* const kStavkePromjene =
    "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
    "JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
    "LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID "
    "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND s.UlaznaKolicina > 0 "
    "AND s.UlaznaNabavnaCijena IS NOT NULL AND z.Datum >= :od AND z.Datum < :do1 "
    "AND (CAST(:pj AS uuid) IS NULL OR z.PoslovnaJedinicaID = CAST(:pj AS uuid)) "
    "AND (CAST(:roba AS uuid) IS NULL OR s.RobaID = CAST(:roba AS uuid)) "
    "AND (CAST(:kod AS text) IS NULL OR k.Oznaka BETWEEN CAST(:kod AS text) AND CAST(:kdo AS text)) ";

// An unset filter has to reach the query as NULL, because the conditions switch themselves off
// with "IS NULL OR"; an empty text would instead fail the cast to uuid.
QVariant iliNull(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

} // namespace

// The ID after the name in the ordering keeps two goods items of the same name in a fixed order,
// the same one the history uses.
QString SqlPromjenaCjenaArtikli() {
    return QStringLiteral("SELECT r.ID AS RobaID, ISNULL(r.Naziv, '') AS RobaNaziv ") +
           QString::fromLatin1(kStavkePromjene) +
           QStringLiteral("GROUP BY r.ID, r.Naziv ORDER BY ISNULL(r.Naziv, ''), r.ID");
}

// Grouping by date and price folds repeated receipts: lots bought on one day at 10, 10 and 12 give
// two rows, 10 and 12. The ID sorts before the date so that goods sharing a name don't interleave.
QString SqlPromjenaCjena() {
    return QStringLiteral("SELECT r.ID AS RobaID, ISNULL(r.Naziv, '') AS RobaNaziv, CAST(z.Datum AS date) AS "
                          "Datum, s.UlaznaNabavnaCijena ") +
           QString::fromLatin1(kStavkePromjene) +
           QStringLiteral("GROUP BY r.ID, r.Naziv, CAST(z.Datum AS date), s.UlaznaNabavnaCijena "
                          "ORDER BY ISNULL(r.Naziv, ''), r.ID, Datum, s.UlaznaNabavnaCijena");
}

QList<PovijestCijene> DohvatiPromjeneCijena(ado::TADOConnection& conn, const ParametriPromjeneCijena& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 600;
    q.SQL.SetText(SqlPromjenaCjena());
    auto& par = q.Parameters;
    par.ParamByName("ro").SetValue(iliNull(p.radnaOrganizacijaID));
    par.ParamByName("od").SetValue(QDateTime(p.od, QTime(0, 0)));
    // The query compares with "<" against midnight of the following day, so times on the last day
    // count: for a period to 31 January the bound is 1 February 00:00, and 31 January 18:30 is
    // still inside.
    par.ParamByName("do1").SetValue(QDateTime(p.do_.addDays(1), QTime(0, 0)));
    par.ParamByName("pj").SetValue(iliNull(p.poslovnaJedinicaID));
    par.ParamByName("roba").SetValue(iliNull(p.robaID));
    par.ParamByName("kod").SetValue(iliNull(p.klasifikatorOd));
    // A lower code alone means just that code, as BETWEEN gets it at both ends. Without a lower
    // code the whole classifier condition is off, even when an upper one is given.
    par.ParamByName("kdo").SetValue(
        iliNull(p.klasifikatorDo.isEmpty() ? p.klasifikatorOd : p.klasifikatorDo));
    q.Open();
    QList<PovijestCijene> povijest;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString roba = q.FieldByName(QStringLiteral("RobaID")).AsString();
        // A new ID opens a new history; rows of one goods item arrive together, so comparing with
        // the last entry is enough.
        if (povijest.isEmpty() || povijest.last().robaID != roba)
            povijest.append({roba, q.FieldByName(QStringLiteral("RobaNaziv")).AsString(), {}});
        povijest.last().tocke.append({q.FieldByName(QStringLiteral("Datum")).AsDate(),
                                      q.FieldByName(QStringLiteral("UlaznaNabavnaCijena")).AsFloat()});
    }
    return povijest;
}

QString DatotekaGrafikona(const QString& robaID) {
    return QStringLiteral("chart") +
           QString(robaID)
               .remove(QLatin1Char('{'))
               .remove(QLatin1Char('}'))
               .remove(QLatin1Char('-'))
               .toUpper() +
           QStringLiteral(".png");
}

void IspisiPromjeneCijena(ado::TADOConnection& conn, const ParametriPromjeneCijena& p,
                          const QString& valuta) {
    GlavaStranice(p.modul + QStringLiteral(" - Statistika promjene cijene"));
    if (!p.poslovnaJedinicaID.isEmpty())
        Parametar(QStringLiteral("Poslovna jedinica:"), p.poslovnaJedinica);
    Parametar(QStringLiteral("Od datuma:"), Datum(p.od));
    Parametar(QStringLiteral("Do datuma:"), Datum(p.do_));
    Parametar(QStringLiteral("Valuta:"), valuta);
    framework::izvjestaj::RepAppend(QStringLiteral("</table><br>"));
    framework::izvjestaj::RepHeader(p.modul, QStringLiteral("Statistika promjene cijena"));
    QList<PovijestCijene> povijest;
    DohvatiUzNapredak(QStringLiteral("Statistika promjene cijena"),
                      [&] { povijest = DohvatiPromjeneCijena(conn, p); });
    IzgledGrafikona izgled;
    izgled.naslov = QStringLiteral("u periodu ") + Datum(p.od) + QStringLiteral(" - ") + Datum(p.do_);
    izgled.osY = QStringLiteral("Statistika promjene cijena");
    izgled.legenda = true;
    izgled.vrsta = p.vrstaGrafikona;
    bool prvi = true;
    for (const PovijestCijene& roba : povijest) {
        if (!prvi)
            RepWrite(QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>"));
        prvi = false;
        RepWrite(QStringLiteral("<div>") + HtmlTekst(roba.naziv.trimmed()) + QStringLiteral("</div>"));
        // The Julian day number is the x value, so points are spaced by elapsed days: prices of 1
        // and 11 March lie ten units apart, whatever the number of points between them.
        SerijaGrafikona serija{Datum(p.od) + QStringLiteral(" - ") + Datum(p.do_), {}};
        for (const TockaCijene& t : roba.tocke)
            serija.tocke.append({Datum(t.datum), static_cast<double>(t.datum.toJulianDay()), t.cijena, {}});
        // The ID in the file name gives each goods item of the report its own picture; a shared
        // name would make one chart replace another.
        GrafikonNaStranici(DatotekaGrafikona(roba.robaID), izgled, {serija},
                           QStringLiteral("style=\"width: 100%\""));
    }
    KrajStranice();
}

bool PrikaziPromjeneCijena(QWidget* forma, ado::TADOConnection& conn, const ParametriPromjeneCijena& p) {
    return PrikaziStranicu(forma, 1, [&] {
        IspisiPromjeneCijena(conn, p, funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0))));
    });
}

} // namespace sales::izvjestaji
