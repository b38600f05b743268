/*
 * Runs a report from its statement to the viewer and holds the text helpers the reports write
 * with. Pokreni drives the sequence: the report composes its statement, Otvori executes it, and
 * the page head, parameter table, rows and closing tags are written in turn through the report's
 * overridable methods. Output goes through the shared report writer, opened by RepBegin and ended
 * by RepEnd or RepClose, so Red and Parametar rely on a report being open. Amounts, dates and
 * rates get their text form here, which keeps the reports alike.
 */
#include "ledger/izvjestaji/Izvjestaj.h"

#include "framework/Cursor.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QCoreApplication>
#include <memory>

namespace ledger::izvjestaji {

using framework::izvjestaj::RepAppend;
using framework::izvjestaj::RepWrite;

namespace {

// The module and name are escaped, but stil is written as it stands and must be complete markup
// for the head. KrajStranice needs the same omotana value, or the div opened here is left
// unbalanced.
void GlavaStranice(const QString& modul, const QString& naziv, bool omotana, const QString& stil) {
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    RepWrite(QStringLiteral("<html>"));
    RepWrite(QStringLiteral("<head>"));
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite(QStringLiteral("<title>"));
    RepWrite(Html(modul) + QStringLiteral(" - ") + Html(naziv));
    RepWrite(QStringLiteral("</title>"));
    if (!stil.isEmpty())
        RepWrite(stil);
    RepWrite(QStringLiteral("</head>"));
    RepWrite(QStringLiteral("<body>"));
    if (omotana)
        RepWrite(QStringLiteral("<div class=\"page\">"));
}

// Values are passed to Parametar as HTML, so names go through Html first, while DatumTekst yields
// only digits and dots. "Valuta" can appear twice: the home currency, then the payment currency
// when one is chosen.
void ParametriOkvira(const Filteri& f) {
    Parametar(QStringLiteral("Od datuma"), DatumTekst(f.Od));
    Parametar(QStringLiteral("Do datuma"), DatumTekst(f.Do));
    Parametar(QStringLiteral("Valuta"), Html(f.DomacaValuta));
    if (!f.FondID.isEmpty())
        Parametar(QStringLiteral("Fond"), Html(f.FondNaziv));
    if (!f.ProjektID.isEmpty())
        Parametar(QStringLiteral("Projekt"), Html(f.ProjektOznaka + QStringLiteral(" - ") + f.ProjektNaziv));
    // The old chart ends the day before the new one starts: a first day of 01.01.2010. prints
    // "stari, do 31.12.2009."
    if (f.StariKontniPlan)
        Parametar(QStringLiteral("Kontni plan"),
                  QStringLiteral("stari, do ") + DatumTekst(f.DatumNovogKontnogPlana.addDays(-1)));
    ParametriKonta(f);
    if (f.UValuti())
        Parametar(QStringLiteral("Valuta"),
                  Html(f.ValutaOznaka + QStringLiteral(" (") + f.ValutaNaziv + QStringLiteral(") ")));
}

void KrajStranice(bool omotana) {
    RepWrite(QStringLiteral("</table>"));
    if (omotana)
        RepWrite(QStringLiteral("</div>"));
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
}

} // namespace

// A range whose two ends are equal is shown as a single account; without a range nothing is
// written.
void ParametriKonta(const Filteri& f) {
    if (f.JedanKonto())
        Parametar(QStringLiteral("Konto"), Html(f.OdKonta + QStringLiteral(" ") + f.OdKontaNaziv));
    else if (f.RasponKonta) {
        Parametar(QStringLiteral("Od konta"), Html(f.OdKonta + QStringLiteral(" ") + f.OdKontaNaziv));
        Parametar(QStringLiteral("Do konta"), Html(f.DoKonta + QStringLiteral(" ") + f.DoKontaNaziv));
    }
}
void Izvjestaj::PrviRed(const ado::TDataSet*) {}

// One progress step per record, which fits rows with an empty KljucKoraka. A report that groups
// its rows by key takes fewer steps.
int Izvjestaj::BrojKoraka(const ado::TDataSet& q) const {
    return q.RecordCount();
}

void Izvjestaj::Parametri(const Filteri&) const {}

// Answering false makes Pokreni skip the whole heading block, including ParametriPrije and
// Parametri.
bool Izvjestaj::ZaglavljeIzvjestaja(const Filteri&) const {
    return true;
}

namespace {

// set_config accepts a bound value, which a plain SET does not. Its last argument, false, makes
// the setting hold for the session rather than the transaction, so the caller has to put the old
// value back.
QString PostaviRadnuMemoriju(ado::TADOConnection& conn, const QString& radnaMemorija) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT set_config('work_mem', :m, false)"));
    q.Parameters.ParamByName(QStringLiteral("m")).SetValue(radnaMemorija);
    q.Open();
    return q.Fields(0).AsString();
}

} // namespace

// Opens the query under the report's own work_mem, if it names one, and restores the previous
// setting afterwards. The query must already use conn, because the setting belongs to that
// connection's session.
void Otvori(ado::TADOConnection& conn, const Izvjestaj& izvjestaj, ado::TCustomADODataSet& q) {
    const QString radnaMemorija = izvjestaj.RadnaMemorija();
    if (radnaMemorija.isEmpty()) {
        q.Open();
        return;
    }
    const QString prije = conn.ExecuteScalar(QStringLiteral("SELECT current_setting('work_mem')")).toString();
    PostaviRadnuMemoriju(conn, radnaMemorija);
    try {
        q.Open();
    } catch (...) {
        // The old value is restored on failure too, so that later statements on this connection do
        // not inherit the report's memory. An error in restoring is swallowed so that the throw
        // below passes on the error from Open.
        try {
            PostaviRadnuMemoriju(conn, prije);
        } catch (...) {
            // A broken connection takes its session settings with it.
        }
        throw;
    }
    PostaviRadnuMemoriju(conn, prije);
}

// Returns Prekinut when the user cancels and Prikazan otherwise, which includes a failure the
// report chose to announce by its own message. Other errors are passed on to the caller.
Ishod Pokreni(ado::TADOConnection& conn, Izvjestaj& izvjestaj, const Filteri& f, QWidget* forma) {
    auto q = std::make_unique<ado::TADOReportQry>();
    q->SetConnection(&conn);
    q->CommandTimeout = 600;
    Upit upit = izvjestaj.Sastavi(f);
    // Another ledger's report: the statement over its tables, the page under its module.
    QString modul = izvjestaj.Modul();
    // The table names are redirected before postavi hands the text to the query. A report that
    // answers false to OpcihTablica keeps its statement, yet the page still carries the chosen
    // ledger's module.
    if (f.Knjiga_) {
        if (izvjestaj.OpcihTablica())
            upit.sql = NaKnjigu(upit.sql, *f.Knjiga_);
        modul = QString::fromLatin1(f.Knjiga_->modul);
    }
    upit.postavi(*q);
    Otvori(conn, izvjestaj, *q);
    // Called before the page title, styles and parameters are asked for, so a report can take
    // heading data from the first row. Null tells it that the result is empty.
    izvjestaj.PrviRed(q->Eof() ? nullptr : q.get());
    // From here the report output is open: a cancelled or finished run ends it with RepEnd, and an
    // error that is passed on closes it with RepClose first.
    framework::izvjestaj::RepBegin(izvjestaj.BrojKoraka(*q), false);
    try {
        GlavaStranice(modul, izvjestaj.NaslovStranice(), izvjestaj.OmotanaStranica(),
                      izvjestaj.StilStranice());
        // RepClear comes before the first RepAppend, and RepHeader follows the last one, so the
        // parameter table is collected between them.
        framework::izvjestaj::RepClear();
        if (izvjestaj.ZaglavljeIzvjestaja(f)) {
            RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
            izvjestaj.ParametriPrije(conn, f);
            if (izvjestaj.ParametriOkvira())
                ParametriOkvira(f);
            izvjestaj.Parametri(f);
            RepAppend(QStringLiteral("</table>"));
            framework::izvjestaj::RepHeader(modul, izvjestaj.Naziv());
            RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        }
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"") +
                 izvjestaj.StilTablice() + QStringLiteral("\">"));
        izvjestaj.Pocetak(f);
        QString kljuc;
        for (bool prvi = true; !q->Eof(); q->Next(), prvi = false) {
            // Lets a click on cancel be handled before the check below; without it the window
            // would stay unresponsive during a long report.
            QCoreApplication::processEvents();
            const QString k = izvjestaj.KljucKoraka(*q);
            // Neighbouring rows with the same key, ignoring case, count as one step: the keys A1,
            // a1, B2 take two. A row with an empty key takes a step of its own.
            const bool korak = prvi || k.isEmpty() || k.compare(kljuc, Qt::CaseInsensitive) != 0;
            kljuc = k;
            // A row within its group takes no step, but a cancel is seen at once.
            const bool prekid = korak ? !framework::izvjestaj::RepStep()
                                      : framework::frmProgress && framework::frmProgress->FAbrt;
            if (prekid) {
                // The closing tags are still written, so the interrupted page stays well formed,
                // but Kraj is skipped and no totals appear.
                KrajStranice(izvjestaj.OmotanaStranica());
                q->Close();
                framework::izvjestaj::RepEnd(forma, false);
                return Ishod::Prekinut;
            }
            izvjestaj.Redak(*q, f);
        }
        izvjestaj.Kraj(f);
        KrajStranice(izvjestaj.OmotanaStranica());
    } catch (const ado::EAbort&) {
        // Caught ahead of std::exception, so an abort never brings up the report's failure
        // message.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    } catch (const std::exception& e) {
        // An empty text means the report has no message of its own, and the error is passed on.
        // Otherwise the message is shown and the run continues to the viewer with the rows written
        // so far.
        const QString poruka = izvjestaj.PorukaNeuspjeleIzrade();
        if (poruka.isEmpty()) {
            framework::izvjestaj::RepClose(forma, false);
            throw;
        }
        framework::ShowMessage(poruka + QStringLiteral("\r\n\r\n") + QString::fromUtf8(e.what()));
        // The page's end as far as it can be written: a file that refused the rows may refuse
        // it too, and the viewer opens all the same with what the file holds.
        try {
            KrajStranice(izvjestaj.OmotanaStranica());
        } catch (const std::exception&) {
        }
    } catch (...) {
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    q->Close();
    // Without a viewer there is nothing to set a default recipient on, and Preglednik is not
    // called.
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(forma, false)) {
        v->FDefaultEmail = izvjestaj.Primatelj();
        izvjestaj.Preglednik(*v);
    }
    return Ishod::Prikazan;
}

// Rounds to two decimals before formatting, so the rounding rule is that of ZaokruziNa.
QString Iznos(rtl::Currency x) {
    return shell::FormatirajIznos(shell::ZaokruziNa(2, x), 2);
}

// The test is made on the unrounded amount: 0,004 is not blank but is printed through Iznos.
QString IznosNbsp(rtl::Currency x) {
    return x == rtl::Currency() ? QStringLiteral("&nbsp;") : Iznos(x);
}

QString DatumTekst(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy.")) : QString();
}

QString TecajTekst(double tecaj) {
    // The books' rates are kept to six decimals, the day's rates as doubles; fifteen significant
    // digits show each of them whole.
    return QString::number(tecaj, 'g', 15);
}

QString Html(const QString& tekst) {
    return framework::izvjestaj::HtmlTekst(tekst);
}

// NULL counts as 0, so sums can be taken without testing each field.
rtl::Currency Novac(const ado::TDataSet& r, const QString& polje) {
    const ado::TField& p = r.FieldByName(polje);
    return p.IsNull() ? rtl::Currency() : p.AsCurrency();
}

// Adds the colon only when the label lacks one. The label is escaped here, but the value is
// inserted as HTML, so plain text must pass through Html first.
void Parametar(const QString& oznaka, const QString& vrijednostHtml) {
    const QString s = oznaka.endsWith(QLatin1Char(':')) ? oznaka : oznaka + QLatin1Char(':');
    RepAppend(QStringLiteral("<tr><td><b>") + Html(s) + QStringLiteral("</b></td><td>") + vrijednostHtml +
              QStringLiteral("</td></tr>"));
}

// Writes the markup unchanged; escaping is up to the caller.
void Red(const QString& html) {
    RepWrite(html);
}

} // namespace ledger::izvjestaji
