/*
 * Turns payroll values into the SQL literals, formatted text and HTML fragments that reports are
 * put together from, and reads the data behind them. Otvori runs a statement and, while a
 * file-wide switch is on, also shows it to the user; PrikazUpita turns that switch on or off for
 * its own lifetime. NapuniPopis fills its list through Otvori, while ProcitajSubjekt opens its
 * query itself, so that statement is not shown. Its result is what BlokSubjekta lays out as table
 * rows.
 */
#include "payroll/izvjestaji/HtmlPlace.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

namespace payroll::izvjestaji {

// An empty literal becomes NULL, which keeps the statement valid; a comparison with = NULL then
// matches no row.
QString Kljuc(const QString& id) {
    const QString k = funkcije::KljucLiteral(id);
    return k.isEmpty() ? QStringLiteral("NULL") : k;
}

// An empty list gives (NULL) because IN () is a syntax error in PostgreSQL, while IN (NULL)
// matches nothing.
QString PopisObracuna(const QStringList& obracuni) {
    QStringList l;
    for (const QString& o : obracuni)
        l << Kljuc(o);
    return l.isEmpty() ? QStringLiteral("(NULL)") : "(" + l.join(',') + ")";
}

QString Iznos(double v, int n) {
    return shell::FormatirajIznos(static_cast<long double>(v), n);
}

QString DatumTekst(const QDateTime& d) {
    return d.isValid() ? d.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString GolKljuc(const QString& id) {
    return QString(id).remove('{').remove('}').toLower();
}

ado::TADOConnection& Veza() {
    return *framework::shellHooks().connMain;
}

// Text that does not fit the pattern gives an invalid QDate, so callers have to test isValid().
QDate DatumPolja(const QLineEdit* e) {
    return QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy"));
}

namespace {
bool prikazUpita = false;
}

// The previous value is saved before it is overwritten, so scopes can nest: an inner one that
// switches off gives back the outer one's on when it ends.
PrikazUpita::PrikazUpita(bool ukljucen) : prije_(prikazUpita) {
    prikazUpita = ukljucen;
}

PrikazUpita::~PrikazUpita() {
    prikazUpita = prije_;
}

void Otvori(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& sql,
            const QList<PrikazIzvjestaja>& prikaz) {
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    if (!prikazUpita)
        return;
    // An empty list is replaced by one default entry, whose empty upit falls back to sql, so the
    // executed statement is still shown once.
    for (const PrikazIzvjestaja& p : prikaz.isEmpty() ? QList<PrikazIzvjestaja>{{}} : prikaz) {
        const QString& tekst = p.upit.isEmpty() ? sql : p.upit;
        QGuiApplication::clipboard()->setText(p.komentar.isEmpty() ? tekst : p.komentar + "\r\n" + tekst);
        framework::ShowMessage(p.poruka);
    }
}

bool PrikazUpitaUkljucen() {
    return prikazUpita;
}

// Unlike in Otvori, an empty list shows nothing and an entry without upit has no statement to fall
// back on.
void PrikaziUpite(const QList<PrikazIzvjestaja>& prikaz) {
    if (!prikazUpita)
        return;
    for (const PrikazIzvjestaja& p : prikaz) {
        QGuiApplication::clipboard()->setText(p.komentar.isEmpty() ? p.upit : p.komentar + "\r\n" + p.upit);
        framework::ShowMessage(p.poruka);
    }
}

// Both arguments go in as raw HTML, so plain text must be escaped by the caller.
QString Td(const QString& s, const QString& atr) {
    return "<td" + (atr.isEmpty() ? QString() : " " + atr) + ">" + s + "</td>";
}

QString TdD(const QString& s, const QString& atr) {
    return Td(s, "align=\"right\"" + (atr.isEmpty() ? QString() : " " + atr));
}

// Leaves body and html open for the caller to close. The page declares windows-1250, so it must be
// saved in that encoding or letters such as č and š come out wrong.
void GlavaStranice(QStringList& h, const QString& naslov, const QString& stil) {
    h << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">") << "<html>"
      << "<head>"
      << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
      << "<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"
      << "<title>" + framework::izvjestaj::HtmlTekst(naslov) + "</title>"
      << "<style type=\"text/css\">" + stil + "</style>"
      << "</head>"
      << "<body>";
}

} // namespace payroll::izvjestaji

namespace payroll::izvjestaji {

void NapuniPopis(QComboBox* c, const QString& upit, const QString& sql) {
    // Refilling emits no change signals, so the caller must refresh whatever depends on the
    // selection.
    const QSignalBlocker b(c);
    const QString prije = c->currentData().toString();
    c->clear();
    ado::TADOQuery q(nullptr, upit);
    Otvori(q, Veza(), sql);
    for (; !q.Eof(); q.Next())
        c->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    // Adding to an empty combo box selects its first item, hence the explicit -1 when nothing was
    // chosen before; findData also gives -1 when the old ID is gone.
    c->setCurrentIndex(prije.isEmpty() ? -1 : c->findData(prije));
}

PodaciSubjekta ProcitajSubjekt(ado::TADOConnection& conn, const QString& ro) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // NULLS LAST matters because PostgreSQL puts NULL first in a descending sort, which would let
    // an account with no Glavni value win over the main one.
    q.SQL.SetText(
        "SELECT coalesce(R.Naziv, '') AS Naziv, coalesce(R.Naziv1, '') AS Naziv1, coalesce(R.Adresa, '') || "
        "coalesce(' ' || R.Adresa_KucniBroj, '') || coalesce(R.Adresa_DodatakKucnomBroju, '') AS Adresa, "
        "coalesce(R.Mjesto, '') AS Mjesto, coalesce(P.Broj::text, '') AS BrojPoste, coalesce(P.Naziv, '') AS "
        "NazivPoste, coalesce(R.PorezniBroj, '') AS OIB, coalesce((SELECT Broj FROM Racuni WHERE "
        "RadnaOrganizacijaID = R.ID ORDER BY Glavni DESC NULLS LAST LIMIT 1), '') AS ZiroRacun FROM "
        "RadneOrganizacije R LEFT JOIN Poste P ON P.ID = R.PostaID WHERE R.ID = " +
        Kljuc(ro));
    q.Open();
    const auto t = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
    // Filled by position, so this order must follow the field order of PodaciSubjekta.
    return {t("Naziv"),     t("Naziv1"),     t("Adresa"), t("Mjesto"),
            t("BrojPoste"), t("NazivPoste"), t("OIB"),    t("ZiroRacun")};
}

QString BlokSubjekta(const PodaciSubjekta& s, const QString& modul, const QString& jedinica,
                     const QString& datumObracuna, const QString& datumIsplate) {
    const auto e = [](const QString& t) { return framework::izvjestaj::HtmlTekst(t); };
    QString naziv = "<b>" + e(s.Naziv) + "&nbsp;</b>";
    if (!s.Naziv1.isEmpty() && s.Naziv1 != s.Naziv)
        naziv += "<br>" + e(s.Naziv1) + "&nbsp;";
    if (!jedinica.isEmpty())
        naziv += "<br>Organizacijska jedinica: " + e(jedinica);
    QString adresa = e(s.Adresa);
    // The place is written only when it differs from the post office's name: Sesvete with 10000
    // Zagreb gives ", Sesvete, 10000 Zagreb", Zagreb just ", 10000 Zagreb".
    if (!s.Mjesto.isEmpty() && s.Mjesto != s.NazivPoste)
        adresa += ", " + e(s.Mjesto);
    adresa += ", " + e(s.BrojPoste) + " " + e(s.NazivPoste);
    return "<tr><td width=\"70%\">" + naziv + "</td><td width=\"15%\">Vrsta dohotka:</td><td width=\"15%\">" +
           e(modul) + "&nbsp;</td></tr><tr><td>" + adresa + "</td><td>Datum obračuna:</td><td>" +
           datumObracuna + "&nbsp;</td></tr><tr><td>OIB: " + e(s.OIB) +
           "&nbsp;</td><td>Datum isplate:</td><td>" + datumIsplate +
           "&nbsp;</td></tr><tr><td>Žiro-račun: " + e(s.ZiroRacun) +
           "&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr><tr><td colspan=\"3\" "
           "width=\"100%\">&nbsp;</td></tr>";
}

} // namespace payroll::izvjestaji
