/*
 * Computes, per day, classifier and goods item, the quantity carried over, received, issued and
 * left, and prints it as a narrow receipt text or as HTML. UpitPrometaIZakljucnogStanja builds the
 * statement for both prints, and otvoriPromet runs it and stops when nothing is found. The rows
 * already carry the classifier's and the day's totals, so the prints only watch for a change of
 * day or classifier and write the totals kept from the last row read. Both therefore depend on the
 * statement's ORDER BY.
 */
#include "sales/analize/PrometIZakljucnoStanje.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/TekstRacuna.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"
#include "shell/CommonPrint.h"
#include "shell/CommonText.h"

#include <QDateTime>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// Builds a subquery for the quantity moved in one direction before granica: UlaznaKolicina with
// Ulazni, or IzlaznaKolicina with Izlazni. It is tied to the outer statement through
// FakturiranjeStavke.RobaID, so it works only inside it, and its own tables carry short aliases to
// stay apart from the outer ones. granica is SQL text inserted as it is: a date literal, or the
// outer date column in the daily mode.
QString donos(const ParametriPrometaIZakljucnogStanja& p, const char* kolicina, const char* smjer,
              const QString& granica) {
    // The carry-over starts on 1 January of the year of do_, or a year earlier with
    // prethodnaGodina: for 15 March 2024 that is 1 January 2024 or 1 January 2023. The upper bound
    // is exclusive, so the movements of the day itself are left to Ulaz and Izlaz.
    const QDate y0(p.do_.year() - (p.prethodnaGodina ? 1 : 0), 1, 1);
    QString s = QStringLiteral(
                    "(SELECT isnull(SUM(CAST(isnull(FS.%1, 0) AS numeric)), 0) FROM FakturiranjeZaglavlja FZ "
                    "JOIN FakturiranjeDokumenti FD ON FZ.DokumentFakturiranjaID = FD.ID JOIN "
                    "FakturiranjeStavke FS ON FZ.ID = FS.ZaglavljeID JOIN FakturiranjeRoba FR ON FS.RobaID = "
                    "FR.ID LEFT JOIN FakturiranjeKlasifikatori FK ON FR.KlasifikatorID = FK.ID WHERE "
                    "FZ.RadnaOrganizacijaID = ")
                    .arg(QLatin1String(kolicina)) +
                reports::KljucSql(p.RadnaOrganizacijaID) + QStringLiteral(" AND FZ.Datum >= ") +
                reports::DatumSql(y0) + QStringLiteral(" AND FZ.Datum < ") + granica +
                QStringLiteral(" AND 1 IN (FD.%1)").arg(QLatin1String(smjer));
    // The unit, the classifier range and the goods kinds repeat the outer statement's conditions.
    // Change them in both places, or the carry-over will cover other movements than the rows do.
    if (!p.PoslovnaJedinicaID.isEmpty())
        s += QStringLiteral(" AND FZ.PoslovnaJedinicaID = ") + reports::KljucSql(p.PoslovnaJedinicaID);
    // The codes are compared as texts, so a range from 1 to 2 also takes in 10. Only the lower
    // bound is tested, so the two must be given together. Goods without a classifier have no code
    // and drop out once a range is set.
    if (!p.OdKlasifikatora.isEmpty())
        s += QStringLiteral(" AND CAST(FK.Oznaka AS text) >= ") + reports::TekstSql(p.OdKlasifikatora) +
             QStringLiteral(" AND CAST(FK.Oznaka AS text) <= ") + reports::TekstSql(p.DoKlasifikatora);
    return s + UvjetVrsteRobe(p.vrste, QStringLiteral("FR")) +
           QStringLiteral(" AND FS.RobaID = FakturiranjeStavke.RobaID)");
}

} // namespace

// Two modes share the statement. With samoSPrometom it covers od to do_ and gives rows for the
// days on which goods appear in a document. Otherwise it gives rows for the single day do_, but
// reads from 1 January, so that goods without a movement on that day are listed too. The end is
// the day after do_, exclusive, so times during do_ still count.
QString UpitPrometaIZakljucnogStanja(const ParametriPrometaIZakljucnogStanja& p) {
    const bool dani = p.samoSPrometom;
    // When the year is read from January, this condition goes into the Ulaz and Izlaz sums, so
    // that only the movements of do_ count there; earlier ones belong to the carry-over. In the
    // daily mode the grouping by date does this work and the text stays empty.
    const QString naDan =
        dani
            ? QString()
            : QStringLiteral(" AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.do_) +
                  QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    // An incoming document gives the sales price with VAT, an outgoing one the outgoing price, any
    // other 0. The expression also stands in GROUP BY, so goods that moved at two prices get two
    // rows, and the MAX around it picks among equal values.
    const QString cijena = QStringLiteral(
        "CASE WHEN FakturiranjeDokumenti.Ulazni = 1 THEN isnull(FakturiranjeStavke.ProdajnaCijenaSPDVom, 0) "
        "WHEN "
        "FakturiranjeDokumenti.Izlazni = 1 THEN isnull(FakturiranjeStavke.IzlaznaCijena, 0) ELSE 0 END");
    reports::SqlIzvjestaja s;
    // The outer select works on the finished sums of the inner one: carried in 12, carried out 4,
    // received 5 and issued 3 give Donos 8, Ukupno 13 and Stanje 10, and at a price of 2.50 the
    // Iznos is 7.5. The window sums put the classifier's and the day's totals into each row. They
    // are partitioned by the classifier's name, the same value on which the prints break.
    s << QStringLiteral(
             "SELECT r.*, ROUND(r.DonosUlaz - r.DonosIzlaz, 3) AS Donos, ROUND(r.DonosUlaz - r.DonosIzlaz + "
             "r.Ulaz, 3) AS Ukupno,")
      << QStringLiteral("  ROUND(ROUND(r.DonosUlaz - r.DonosIzlaz + r.Ulaz, 3) - r.Izlaz, 3) AS Stanje, "
                        "ROUND(r.Izlazna_Cijena "
                        "* r.Izlaz, 3) AS Iznos,")
      << QStringLiteral(
             "  SUM(ROUND(ROUND(r.DonosUlaz - r.DonosIzlaz + r.Ulaz, 3) - r.Izlaz, 3)) OVER (PARTITION BY "
             "r.Datum, r.Klasifikator) AS KlasifikatorStanje,")
      << QStringLiteral(
             "  SUM(ROUND(r.Izlazna_Cijena * r.Izlaz, 3)) OVER (PARTITION BY r.Datum, r.Klasifikator) AS "
             "KlasifikatorIznos,")
      << QStringLiteral(
             "  SUM(ROUND(ROUND(r.DonosUlaz - r.DonosIzlaz + r.Ulaz, 3) - r.Izlaz, 3)) OVER (PARTITION BY "
             "r.Datum) AS DanStanje,")
      << QStringLiteral("  SUM(ROUND(r.Izlazna_Cijena * r.Izlaz, 3)) OVER (PARTITION BY r.Datum) AS DanIznos")
      << QStringLiteral("FROM (SELECT ") +
             (dani ? QStringLiteral("FakturiranjeZaglavlja.Datum")
                   : QStringLiteral("CAST(") + reports::DatumSql(p.do_) + QStringLiteral(" AS timestamp)")) +
             QStringLiteral(" AS Datum,")
      << QStringLiteral("  isnull(FakturiranjeKlasifikatori.Naziv, 'Bez klasifikatora') AS Klasifikator, "
                        "FakturiranjeRoba.Naziv AS NazivRobe,")
      << QStringLiteral("  MAX(isnull(FakturiranjeJediniceMjere.Oznaka, '')) AS Mjera,")
      << QStringLiteral("  ") +
             donos(p, "UlaznaKolicina", "Ulazni",
                   dani ? QStringLiteral("FakturiranjeZaglavlja.Datum") : reports::DatumSql(p.do_)) +
             QStringLiteral(" AS DonosUlaz,")
      << QStringLiteral("  ") +
             donos(p, "IzlaznaKolicina", "Izlazni",
                   dani ? QStringLiteral("FakturiranjeZaglavlja.Datum") : reports::DatumSql(p.do_)) +
             QStringLiteral(" AS DonosIzlaz,")
      << QStringLiteral("  SUM(CASE WHEN FakturiranjeDokumenti.Ulazni = 1") + naDan +
             QStringLiteral(
                 " THEN CAST(isnull(FakturiranjeStavke.UlaznaKolicina, 0) AS numeric) ELSE 0 END) AS Ulaz,")
      << QStringLiteral("  SUM(CASE WHEN FakturiranjeDokumenti.Izlazni = 1") + naDan +
             QStringLiteral(
                 " THEN CAST(isnull(FakturiranjeStavke.IzlaznaKolicina, 0) AS numeric) ELSE 0 END) AS Izlaz,")
      << QStringLiteral("  MAX(") + cijena + QStringLiteral(") AS Izlazna_Cijena")
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeZaglavlja.DokumentFakturiranjaID = "
                        "FakturiranjeDokumenti.ID")
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeZaglavlja.ID = FakturiranjeStavke.ZaglavljeID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeStavke.RobaID = FakturiranjeRoba.ID")
      << QStringLiteral("LEFT JOIN FakturiranjeJediniceMjere ON FakturiranjeJediniceMjere.ID = "
                        "FakturiranjeRoba.JedinicaMjereID")
      << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                        "FakturiranjeRoba.KlasifikatorID")
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") +
             reports::DatumSql(dani ? p.od : QDate(p.do_.year(), 1, 1)) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1))
      << QStringLiteral("AND ISNULL(FakturiranjeRoba.NijeUProdaji, 0) = 0")
      << QStringLiteral("AND 1 IN (FakturiranjeDokumenti.Ulazni, FakturiranjeDokumenti.Izlazni, "
                        "FakturiranjeDokumenti.Dugovni, FakturiranjeDokumenti.Potrazni)");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    if (!p.OdKlasifikatora.isEmpty())
        s << QStringLiteral("AND CAST(FakturiranjeKlasifikatori.Oznaka AS text) >= ") +
                 reports::TekstSql(p.OdKlasifikatora) +
                 QStringLiteral(" AND CAST(FakturiranjeKlasifikatori.Oznaka AS text) <= ") +
                 reports::TekstSql(p.DoKlasifikatora);
    const QString vrste = UvjetVrsteRobe(p.vrste);
    if (!vrste.isEmpty())
        s << vrste.trimmed();
    // In the single-day mode the date is a constant and stays out of GROUP BY. The closing order
    // must keep a day's rows together, and within them a classifier's, because the prints see the
    // end of a group by a changed value.
    s << QStringLiteral("GROUP BY ") + (dani ? QStringLiteral("FakturiranjeZaglavlja.Datum, ") : QString()) +
             QStringLiteral(
                 "FakturiranjeKlasifikatori.Oznaka, FakturiranjeKlasifikatori.Naziv, FakturiranjeRoba.Naziv, "
                 "FakturiranjeStavke.RobaID, ") +
             cijena + QStringLiteral(") r")
      << QStringLiteral("ORDER BY r.Datum, r.Klasifikator, r.NazivRobe, r.Izlazna_Cijena");
    return s.tekst();
}

namespace {

// Opens q with the result or leaves through Abort, so a caller goes on only with at least one row.
// The HTML print counts on that: it writes the closing totals after its loop without checking that
// a row was read.
void otvoriPromet(ado::TADOConnection& conn, QWidget* forma, ado::TADOQuery& q,
                  const ParametriPrometaIZakljucnogStanja& p) {
    q.SetConnection(&conn);
    q.CommandTimeout = 300;
    q.SQL.SetText(UpitPrometaIZakljucnogStanja(p));
    {
        // The block destroys the progress window before the message below can appear.
        ProzorDohvata prozor(forma, {}, QStringLiteral("Dohvat podataka u tijeku..."));
        prozor.Otvori(q);
    }
    if (q.IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne postoji promet za tražene uvjete."));
        framework::Abort();
    }
}

} // namespace

// Writes lines of 40 characters to the report file and sends the file to the receipt printer once
// it is complete. The outer loop takes a day per round, the middle one a classifier, the inner one
// a row. Only the inner loop moves the query; its first test always holds for the row that opened
// the group, so every round consumes a row.
void IspisiPrometIZakljucnoStanjeNaPOS(ado::TADOConnection& conn, QWidget* forma,
                                       const ParametriPrometaIZakljucnogStanja& p) {
    ado::TADOQuery q;
    otvoriPromet(conn, forma, q, p);
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    // Database texts pass through conv before they are padded, so the width is measured on the
    // text that goes to the printer.
    const auto conv = [&](const QString& t) {
        return shell::PretvoriZaPOSPrinter(conn, t, env.oznakaPosPrintera);
    };
    const auto pad = [](const QString& t, int n, const char* strana) {
        return shell::PoravnajTekst(t, n, QString::fromLatin1(strana));
    };
    const auto polje = [&](const char* f) -> ado::TField& { return q.FieldByName(QLatin1String(f)); };
    // Quantities have three decimals and amounts two, each set right in 10 characters, so four of
    // them fill a line.
    const auto kol = [&](const char* f) { return pad(reports::Iznos(polje(f).AsCurrency(), 3), 10, "R"); };
    const auto iznos = [&](const char* f) { return pad(reports::Iznos(polje(f).AsCurrency(), 2), 10, "R"); };
    // RepBegin stands before the try, so the handler's RepClose runs only for a print that was
    // begun.
    framework::izvjestaj::RepBegin(1, true);
    try {
        bool prviDan = true;
        for (q.First(); !q.Eof();) {
            const QDate dan = polje("Datum").AsDate();
            // The print starts with the printer's reset and code page; each day has its header.
            funkcije::IspisiZaglavljeSaldaBlagajne(conn, prviDan);
            prviDan = false;
            RepWrite(pad(shell::VelikaSlova(conv(p.modul + QStringLiteral(" - Promet i zaključno stanje"))),
                         40, "L"));
            RepWrite(QStringLiteral(" "));
            RepWrite(
                p.PoslovnaJedinicaID.isEmpty()
                    ? pad(QStringLiteral("PJ: Sve"), 40, "L")
                    : pad(conv(QStringLiteral("PJ: ") + p.PoslovnaJedinicaOznaka + ' ' + p.PoslovnaJedinica),
                          40, "L"));
            RepWrite(pad(QStringLiteral("Do datuma: ") + reports::DatumTekst(dan), 25, "L"));
            RepWrite(pad(QStringLiteral("Valuta: ") +
                             funkcije::OznakaDomaceValute(conn, QDateTime(dan, QTime(0, 0))),
                         11, "L"));
            RepWrite(QStringLiteral(" "));
            RepWrite(pad(QStringLiteral("Naziv                             Cijena"), 40, "L"));
            RepWrite(pad(QStringLiteral("     Ulaz      Izlaz    Stanje     Iznos"), 40, "L"));
            RepWrite(QString(40, QLatin1Char('-')));
            // Every row of the day, a classifier's total after its last row, the day's after the day.
            while (!q.Eof() && polje("Datum").AsDate() == dan) {
                const QString klasifikator = polje("Klasifikator").AsString();
                // The totals are kept as finished texts because they are printed after q.Next()
                // has moved on, when the fields belong to the next group or there is no row left.
                QString klStanje, klIznos, danStanje, danIznos;
                while (!q.Eof() && polje("Datum").AsDate() == dan &&
                       polje("Klasifikator").AsString() == klasifikator) {
                    RepWrite(pad(conv(polje("NazivRobe").AsString()), 29, "L") + ' ' +
                             pad(reports::Iznos(polje("Izlazna_Cijena").AsCurrency(), 2), 10, "R"));
                    RepWrite(kol("Ukupno") + kol("Izlaz") + kol("Stanje") + iznos("Iznos"));
                    klStanje = kol("KlasifikatorStanje");
                    klIznos = iznos("KlasifikatorIznos");
                    danStanje = kol("DanStanje");
                    danIznos = iznos("DanIznos");
                    q.Next();
                }
                RepWrite(pad(conv(klasifikator), 20, "L") + klStanje + klIznos);
                RepWrite(QString());
                // The current row is now the first of the next group. If there is none, or it
                // belongs to another day, the classifier just closed was the day's last. Eof is
                // tested first, so no field is read past the end.
                if (q.Eof() || polje("Datum").AsDate() != dan) {
                    RepWrite(pad(QStringLiteral("Ukupno za datum:    "), 20, "L") + danStanje + danIznos);
                    RepWrite(QString());
                }
            }
        }
        funkcije::IspisiPodnozjeSaldaBlagajne(conn);
    } catch (...) {
        framework::izvjestaj::RepClose(forma, true);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, true);
    shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
}

// Writes one table per day, each new day on a new page. A single loop compares each row with the
// day and classifier of the row before; a change first closes the old group with its kept totals,
// then opens the new one. No row follows the last group, so krajDana is called once more after the
// loop.
void IspisiPrometIZakljucnoStanje(ado::TADOConnection& conn, QWidget* forma,
                                  const ParametriPrometaIZakljucnogStanja& p) {
    ado::TADOQuery q;
    otvoriPromet(conn, forma, q, p);
    const auto polje = [&](const char* f) -> ado::TField& { return q.FieldByName(QLatin1String(f)); };
    const auto kol = [&](const char* f) { return reports::Iznos(polje(f).AsCurrency(), 3); };
    const auto iznos = [&](const char* f) { return reports::Iznos(polje(f).AsCurrency(), 2); };
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" - Promet i zaključno stanje"),
                               QStringLiteral("td { padding: 1mm }"));
        const auto th = [](const char* t, bool desno, const char* klasa = "okvirTRB bojaSiva") {
            return QStringLiteral("<td class=\"%1\" style=\"vertical-align: middle; text-align: %2\">")
                       .arg(QLatin1String(klasa), desno ? QStringLiteral("right") : QStringLiteral("left")) +
                   QString::fromUtf8(t) + QStringLiteral("</td>");
        };
        // The heading row serves twice: in thead at the top of a day's table, and as an ordinary
        // row after a classifier's total when another classifier follows on the same day.
        const QString glava = QStringLiteral("  <tr>") + th("Roba", false) + th("Mjera", false) +
                              th("Donos", true) + th("Ulaz", true) + th("Ukupno", true) + th("Izlaz", true) +
                              th("Stanje", true, "okvirTB bojaSiva") + th(" &nbsp; ", true) +
                              th("Cijena", true) + th("Iznos", true) + QStringLiteral("</tr>");
        // The cells follow the ten columns: two for the label, four empty, the stock, two empty
        // and the amount, so the sums stand under Stanje and Iznos.
        const auto zbroj = [&](const char* oznaka, const QString& stanje, const QString& vrijednost) {
            RepWrite(
                QStringLiteral("  <tr><td class=\"okvirT\" colspan=\"2\" style=\"text-align: right\"><b>") +
                QString::fromUtf8(oznaka) +
                QStringLiteral("</b></td><td class=\"okvirT\" colspan=\"4\"></td><td class=\"okvirT\" "
                               "style=\"text-align: right\">") +
                stanje +
                QStringLiteral(
                    "</td><td class=\"okvirT\"></td><td class=\"okvirT\"></td><td class=\"okvirT\" "
                    "style=\"text-align: right\">") +
                vrijednost + QStringLiteral("</td></tr>"));
            RepWrite(QStringLiteral("  <tr><td colspan=\"9\">&nbsp;</td></tr>"));
        };
        QDate dan;
        QString klasifikator, klStanje, klIznos, danStanje, danIznos;
        bool prviDan = true;
        const auto krajKlasifikatora = [&] { zbroj("Ukupno za klasifikator:", klStanje, klIznos); };
        // Closes the day's last classifier too, so krajKlasifikatora must not be called before it.
        const auto krajDana = [&] {
            krajKlasifikatora();
            zbroj("Ukupno za datum:", danStanje, danIznos);
            RepWrite(QStringLiteral("</table>"));
        };
        for (q.First(); !q.Eof(); q.Next()) {
            const QDate d = polje("Datum").AsDate();
            const QString k = polje("Klasifikator").AsString();
            if (prviDan || d != dan) {
                // The first row has no earlier day to close, and a page break before it would put
                // an empty page in front.
                if (!prviDan) {
                    krajDana();
                    RepWrite(QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>"));
                }
                framework::izvjestaj::RepClear();
                framework::izvjestaj::RepAppend(
                    QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
                reports::Parametar(QStringLiteral("Vrsta izvješća:"),
                                   p.samoSPrometom ? QStringLiteral("Samo stavke s prometom")
                                                   : QStringLiteral("Sve stavke"));
                reports::Parametar(QStringLiteral("Poslovna jedinica:"), p.PoslovnaJedinicaID.isEmpty()
                                                                             ? QStringLiteral("SVE")
                                                                             : HtmlTekst(p.PoslovnaJedinica));
                reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(d));
                reports::Parametar(QStringLiteral("Valuta:"),
                                   HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(d, QTime(0, 0)))));
                if (p.vrijemeIzrade)
                    reports::Parametar(
                        QStringLiteral("Dokument izrađen:"),
                        QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
                if (!NistaOznaceno(p.vrste))
                    reports::Parametar(QStringLiteral("Vrsta robe:"), PopisVrstaRobe(p.vrste));
                framework::izvjestaj::RepAppend(QStringLiteral(" <tr><td colspan=\"2\">&nbsp;</td></tr>"));
                framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
                framework::izvjestaj::RepHeader(p.modul, QStringLiteral("Promet i zaključno stanje"));
                RepWrite(QStringLiteral(
                    "<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%; border: 0\">"));
                RepWrite(QStringLiteral(" <thead style=\"display: table-header-group\">") + glava.mid(2) +
                         QStringLiteral("</thead>"));
                prviDan = false;
                dan = d;
                // A null text marks that no classifier is open in the new table. The day's first
                // row then gets its heading without a total before it, even where the same
                // classifier ended the previous day.
                klasifikator = QString();
            }
            if (k != klasifikator) {
                if (!klasifikator.isNull()) {
                    krajKlasifikatora();
                    RepWrite(glava);
                }
                klasifikator = k;
                RepWrite(QStringLiteral("  <tr><td class=\"okvirB\" colspan=\"9\"><b>") + HtmlTekst(k) +
                         QStringLiteral("</b></td></tr>"));
            }
            // Stored before the row is judged below, so a group whose last row is not printed
            // still gets its totals. The breaks above run first, while these texts still hold the
            // previous group's values.
            klStanje = kol("KlasifikatorStanje");
            klIznos = iznos("KlasifikatorIznos");
            danStanje = kol("DanStanje");
            danIznos = iznos("DanIznos");
            // Rows with nothing issued and nothing left are not printed. With 4 carried over and 4
            // issued the stock is 0, yet the row appears for its issue. The classifier's heading
            // is written before this test, so it stands even when all its rows are skipped. The
            // receipt print has no such test.
            if (polje("Izlaz").AsCurrency() != rtl::Currency() ||
                polje("Stanje").AsCurrency() != rtl::Currency()) {
                const auto desno = [](const QString& v) {
                    return QStringLiteral("<td style=\"text-align: right; white-space: nowrap\">") + v +
                           QStringLiteral("</td>");
                };
                RepWrite(QStringLiteral("  <tr><td>") + HtmlTekst(polje("NazivRobe").AsString()) +
                         QStringLiteral("</td><td>") + HtmlTekst(polje("Mjera").AsString()) +
                         QStringLiteral("</td>") + desno(kol("Donos")) + desno(kol("Ulaz")) +
                         desno(kol("Ukupno")) + desno(kol("Izlaz")) + desno(kol("Stanje")) +
                         desno(QStringLiteral("_______")) + desno(kol("Izlazna_Cijena")) +
                         desno(iznos("Iznos")) + QStringLiteral("</tr>"));
            }
            framework::izvjestaj::RepStep();
        }
        krajDana();
        reports::KrajStranice();
    } catch (...) {
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    // The printed pages: no page header, a blank footer.
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(forma, false)) {
        v->FHeader.clear();
        v->FFooter = QStringLiteral(" ");
    }
}

} // namespace sales::analize
