/*
 * Builds the KPR turnover book as HTML and provides the form that asks for its period, book and
 * business unit. The form's button gathers the fields into one parameter struct, and the builder
 * works from that struct and the database alone, without touching a widget. The builder first
 * counts the earlier entries to continue their numbering, then writes the entity's details, the
 * column headings, the entries and their totals. Counting and listing share one condition for what
 * is a receipt, so a change to it affects both the numbering and the rows.
 */
#include "crafts/KnjigaPrometaKPR.h"

#include "crafts/Pomocne.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/Knjige.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonForms.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace crafts {

namespace {

// Requires the alias k for ObrtniciKPI in any query it is added to. A row that holds only expenses
// is left out, while one with nothing but receipt VAT is kept.
const QString kPrimitak = QStringLiteral(
    "(k.PrimitakGotovina <> 0 OR k.PrimitakZiro <> 0 OR k.PrimitakNarav <> 0 OR k.PrimitakPDV <> 0)");

// An invalid date gives an empty text.
QString datum(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Reads from the query's current row and escapes the text, so the result can be put straight into
// the HTML.
QString polje(const ado::TADOQuery& q, const char* ime) {
    return framework::izvjestaj::HtmlTekst(q.FieldByName(QLatin1String(ime)).AsString());
}

} // namespace

// The first value is the unit's name, the second its address made of street and town with a space
// between. Both are empty when the entity has no unit, and the form then shows blank fields to
// fill in.
std::pair<QString, QString> PrvaPoslovnaJedinica(ado::TADOConnection& conn,
                                                 const QString& radnaOrganizacijaID) {
    ado::TADOQuery q(nullptr, QStringLiteral("qPoslovnaJedinica"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT Naziv, UlicaIBroj, Mjesto FROM FakturiranjePoslovneJedinice WHERE "
                                 "RadnaOrganizacijaID = CAST(:ro AS uuid) LIMIT 1"));
    q.Parameters.ParamByName("ro").SetValue(Kljuc(radnaOrganizacijaID));
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName("Naziv").AsString(), q.FieldByName("UlicaIBroj").AsString() + QStringLiteral(" ") +
                                                   q.FieldByName("Mjesto").AsString()};
}

// The result is only the inner part of a page; the caller writes what surrounds it. A period
// without entries still gives the headings and a totals row of zeros.
QString TijeloKnjigePrometaKPR(ado::TADOConnection& conn, const ParametriKPR& p) {
    const QString ro = Kljuc(p.RadnaOrganizacijaID);
    const QString knjiga = Kljuc(p.KnjigaID);
    // The entries of the posting period before the first day: where the numbering goes on.
    ado::TADOQuery n(nullptr, QStringLiteral("qPocetniBroj"));
    n.SetConnection(&conn);
    // The range includes the first day of posting and stops before p.Od, whose entries belong to
    // the listing below. When both are the same day, the range is empty and the numbering starts
    // at 1.
    n.SQL.SetText(
        "SELECT COUNT(k.PrimitakGotovina) FROM ObrtniciKPI k JOIN ObrtniciStavke s ON s.ID = "
        "k.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE k.KnjigaID = CAST(:knjiga "
        "AS uuid) AND z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Datum >= :pocetak AND z.Datum "
        "< :od AND " +
        kPrimitak);
    n.Parameters.ParamByName("knjiga").SetValue(knjiga);
    n.Parameters.ParamByName("ro").SetValue(ro);
    n.Parameters.ParamByName("pocetak").SetValue(QDateTime(p.KnjizenjeOdDatuma, QTime(0, 0)));
    n.Parameters.ParamByName("od").SetValue(QDateTime(p.Od, QTime(0, 0)));
    n.Open();
    // Holds the last number already used: with 12 earlier entries the first row printed gets 13.
    int rbr = n.Fields(0).AsInteger();

    ado::TADOQuery r(nullptr, QStringLiteral("qRadnaOrganizacija"));
    r.SetConnection(&conn);
    r.SQL.SetText(QStringLiteral(
        "SELECT NazivDjelatnosti, SifraDjelatnosti, Naziv1, Naziv2, Adresa, PorezniBroj AS OIB FROM "
        "RadneOrganizacije WHERE ID = CAST(:ro AS uuid)"));
    r.Parameters.ParamByName("ro").SetValue(ro);
    r.Open();
    QString ime = QStringLiteral("&nbsp;&nbsp;&nbsp;2. IME I PREZIME PODUZETNIKA:");
    // The second name is looked at only when there is a first one, so the line never starts with
    // the joining plus sign.
    if (!r.FieldByName("Naziv1").AsString().isEmpty()) {
        ime += QStringLiteral("&nbsp;") + polje(r, "Naziv1");
        if (!r.FieldByName("Naziv2").AsString().isEmpty())
            ime += QStringLiteral(" + &nbsp;") + polje(r, "Naziv2");
    }
    // Takes finished HTML and escapes nothing, so values must be escaped before they are passed.
    // Both arguments go in through a single arg call, which keeps a "%1" inside a name from being
    // taken for a placeholder.
    const auto red = [](const QString& klasa, const QString& tekst) {
        return QStringLiteral("<tr><td class=\"%1\" colspan=\"4\">%2</td></tr>\r\n").arg(klasa, tekst);
    };
    QString h = QStringLiteral("<br>\r\n<table width=\"100%\" cellspacing=\"0\">\r\n"
                               "<tr><td colspan=\"4\" align=\"right\">Obrazac KPR</td></tr>\r\n"
                               "<tr><td colspan=\"4\" align=\"center\"><b>KNJIGA PROMETA</b></td></tr>\r\n"
                               "<tr><td colspan=\"4\">&nbsp;</td></tr>\r\n");
    h += red(QStringLiteral("okvirLTRB"), QStringLiteral("<b>I. OPĆI PODACI O POREZNOM OBVEZNIKU</b>"));
    h += QStringLiteral("<tr><td class=\"okvirLRB\">&nbsp;&nbsp;&nbsp;1. NAZIV DJELATNOSTI:</td><td "
                        "class=\"okvirRB\">&nbsp;") +
         polje(r, "NazivDjelatnosti") +
         QStringLiteral("</td><td class=\"okvirRB\">ŠIFRA DJELATNOSTI:</td><td class=\"okvirRB\">&nbsp;") +
         polje(r, "SifraDjelatnosti") + QStringLiteral("</td></tr>\r\n");
    h += red(QStringLiteral("okvirLRB"), ime);
    h += red(QStringLiteral("okvirLRB"),
             QStringLiteral("&nbsp;&nbsp;&nbsp;3. ADRESA PREBIVALIŠTA: ") + polje(r, "Adresa"));
    h += red(QStringLiteral("okvirLRB"),
             QStringLiteral("&nbsp;&nbsp;&nbsp;4. OIB PODUZETNIKA: ") + polje(r, "OIB"));
    h += red(QStringLiteral("okvirLRB"), QStringLiteral("<b>II. PODACI O POSLOVNOJ JEDINICI</b>"));
    h += red(QStringLiteral("okvirLRB"),
             QStringLiteral("&nbsp;&nbsp;&nbsp;1. NAZIV: ") + framework::izvjestaj::HtmlTekst(p.PJNaziv));
    h += red(QStringLiteral("okvirLRB"),
             QStringLiteral("&nbsp;&nbsp;&nbsp;2. ADRESA: ") + framework::izvjestaj::HtmlTekst(p.PJAdresa));
    h += QStringLiteral("</table>\r\n<br>\r\n<table width=\"100%\" cellspacing=\"0\">\r\n<thead><tr>");
    // The titles contain line break tags and go in unescaped. Their order has to match the cells
    // of each entry: number, date, voucher and description, then the five amounts of redak.
    const struct {
        const char* naslov;
        const char* poravnanje;
    } stupci[] = {{"Rbr.", "right"},
                  {"Nadnevak", "left"},
                  {"Broj<br>temeljnice", "right"},
                  {"Opis isprava<br>o primicima<br>u gotovini", "left"},
                  {"Naplaćeno<br>u gotovini", "center"},
                  {"Naplaćeno<br>bezgotovinski", "center"},
                  {"Naplaćeno<br>u naravi", "center"},
                  {"Porez", "center"},
                  {"Ukupno<br>naplaćeno<br>(5+6+7–8)", "center"}};
    // The first cell of a heading row takes a different class from the rest; the row of column
    // numbers below does the same by testing for 1.
    bool prvi = true;
    for (const auto& s : stupci) {
        h += QStringLiteral("<td class=\"%1\" align=\"%2\">%3</td>")
                 .arg(prvi ? QStringLiteral("okvirLTRB") : QStringLiteral("okvirTRB"),
                      QLatin1String(s.poravnanje), QString::fromUtf8(s.naslov));
        prvi = false;
    }
    h += QStringLiteral("</tr></thead>\r\n<tr>");
    // These numbers are what the last title, "(5+6+7–8)", refers to, so moving or adding a column
    // means changing that title as well.
    for (int i = 1; i <= 9; ++i)
        h += QStringLiteral("<td class=\"%1\" align=\"center\">%2</td>")
                 .arg(i == 1 ? QStringLiteral("okvirLRB") : QStringLiteral("okvirRB"))
                 .arg(i);
    h += QStringLiteral("</tr>\r\n");

    ado::TADOQuery q(nullptr, QStringLiteral("qKnjigaPrometa"));
    q.SetConnection(&conn);
    // InsertTime is not printed, but with SELECT DISTINCT PostgreSQL accepts only selected
    // expressions in ORDER BY. Together with ID it settles the order within a day, so the numbers
    // come out the same at each printing. The conditions on z also drop rows that have no voucher,
    // in spite of the LEFT JOINs.
    q.SQL.SetText(
        "SELECT DISTINCT k.ID, k.InsertTime, z.Datum, z.Broj, ISNULL(s.Opis, '') AS Opis, ISNULL(pp.Naziv1, "
        "'') "
        "AS Naziv1, k.PrimitakGotovina, k.PrimitakZiro, k.PrimitakNarav, k.PrimitakPDV FROM ObrtniciKPI k "
        "LEFT JOIN ObrtniciStavke s ON s.ID = k.StavkaID LEFT JOIN ObrtniciZaglavlja z ON z.ID = "
        "s.ZaglavljeID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = s.PoslovniPartnerID WHERE k.KnjigaID = CAST(:knjiga AS "
        "uuid) "
        "AND z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Datum >= :od AND z.Datum < :do AND " +
        kPrimitak + " ORDER BY z.Datum, k.InsertTime, k.ID");
    q.Parameters.ParamByName("knjiga").SetValue(knjiga);
    q.Parameters.ParamByName("ro").SetValue(ro);
    q.Parameters.ParamByName("od").SetValue(QDateTime(p.Od, QTime(0, 0)));
    // The upper bound is midnight after the last day and is itself excluded, so entries with a
    // time of day on the last day are included: for 31 March the test is before 1 April, 00:00.
    q.Parameters.ParamByName("do").SetValue(QDateTime(p.Do.addDays(1), QTime(0, 0)));
    q.Open();
    // One total for each position of redak, in the same order.
    rtl::Currency suma[5];
    const QString iznos =
        QStringLiteral("<td class=\"cell\" align=\"right\" nowrap bgcolor=\"#F0F0F0\">%1</td>");
    for (; !q.Eof(); q.Next()) {
        const rtl::Currency g = q.FieldByName("PrimitakGotovina").AsCurrency();
        const rtl::Currency z = q.FieldByName("PrimitakZiro").AsCurrency();
        const rtl::Currency n = q.FieldByName("PrimitakNarav").AsCurrency();
        const rtl::Currency t = q.FieldByName("PrimitakPDV").AsCurrency();
        // The fifth value is the entry's total by the formula in the heading: receipts of 100, 50
        // and 0 with a tax of 30 give 120.
        const rtl::Currency redak[5] = {g, z, n, t, g + z + n - t};
        // The number is raised before it is printed, because rbr holds the last one used.
        h += QStringLiteral("<tr><td class=\"cell\" align=\"right\">") + QString::number(++rbr) +
             QStringLiteral(". </td><td class=\"cell\" align=\"right\">") +
             datum(q.FieldByName("Datum").AsDateTime().date()) +
             QStringLiteral("</td><td class=\"cell\" "
                            "align=\"right\">") +
             polje(q, "Broj") + QStringLiteral("</td><td class=\"cell\">") + polje(q, "Opis") +
             QStringLiteral(" ") + polje(q, "Naziv1") + QStringLiteral("</td>");
        // Each amount is printed and added in the same step, so the totals cover exactly the rows
        // shown.
        for (int i = 0; i < 5; ++i) {
            h += iznos.arg(shell::FormatirajIznosNbsp(redak[i], 2));
            suma[i] = suma[i] + redak[i];
        }
        h += QStringLiteral("</tr>\r\n");
    }
    // The period is printed with p.Do itself, not with the following day that the query used as
    // its bound. The cell spans the four columns before the amounts.
    h += QStringLiteral("<tr><td class=\"sum\" colspan=\"4\" align=\"left\">") + datum(p.Od) +
         QStringLiteral(" - ") + datum(p.Do) + QStringLiteral("</td>");
    for (const rtl::Currency& s : suma)
        h += QStringLiteral("<td class=\"sum\" align=\"right\" nowrap>") + shell::FormatirajIznosNbsp(s, 2) +
             QStringLiteral("</td>");
    h += QStringLiteral("</tr>\r\n</table>\r\n");
    return h;
}

// Only creates the widgets and connects the buttons; no data is read until FormShow. The widgets
// have Qt parents, which delete them, so the form needs no clean-up of its own.
TfrmObrtniciIspisKnjigaPrometaKPR::TfrmObrtniciIspisKnjigaPrometaKPR(QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmObrtniciIspisKnjigaPrometaKPR"));
    SetCaption(QStringLiteral("Knjigovodstvo obrtnika - Knjiga prometa KPR"));
    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    auto* osnovno = new QWidget(pcMain);
    auto* lo = new QVBoxLayout(osnovno);
    auto* period = new QGroupBox(QStringLiteral("&Period:"), osnovno);
    auto* fp = new QFormLayout(period);
    dtpOdDatuma = new framework::TKWDateEdit(period);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit(period);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    fp->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    fp->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    lo->addWidget(period);
    auto* knjiga = new QGroupBox(QStringLiteral("Knjiga:"), osnovno);
    auto* lk = new QHBoxLayout(knjiga);
    edtKnjigaKPI = new QComboBox(knjiga);
    edtKnjigaKPI->setObjectName(QStringLiteral("edtKnjigaKPI"));
    edtKnjigaKPI->setEditable(true);
    // Typed text is not added to the list, so its entries remain the books loaded by FormShow,
    // each with its key.
    edtKnjigaKPI->setInsertPolicy(QComboBox::NoInsert);
    btnLookupKnjigaKPI = new QPushButton(QStringLiteral("..."), knjiga);
    btnLookupKnjigaKPI->setObjectName(QStringLiteral("btnLookupKnjigaKPI"));
    btnLookupKnjigaKPI->setFixedWidth(32);
    lk->addWidget(edtKnjigaKPI, 1);
    lk->addWidget(btnLookupKnjigaKPI);
    lo->addWidget(knjiga);
    lo->addStretch(1);
    pcMain->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* dodatno = new QWidget(pcMain);
    auto* ld = new QVBoxLayout(dodatno);
    auto* pj = new QGroupBox(QStringLiteral("Poslovna jedinica:"), dodatno);
    auto* fj = new QFormLayout(pj);
    edtPJNaziv = new QLineEdit(pj);
    edtPJNaziv->setObjectName(QStringLiteral("edtPJNaziv"));
    edtPJAdresa = new QLineEdit(pj);
    edtPJAdresa->setObjectName(QStringLiteral("edtPJAdresa"));
    fj->addRow(QStringLiteral("Naziv:"), edtPJNaziv);
    fj->addRow(QStringLiteral("Adresa:"), edtPJAdresa);
    ld->addWidget(pj);
    ld->addStretch(1);
    pcMain->addTab(dodatno, QStringLiteral("Dodatno"));
    glavni->addWidget(pcMain);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addStretch(1);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnLookupKnjigaKPI, &QPushButton::clicked, this, [this] { btnLookupKnjigaKPIClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

// Runs on showing the form and sets every field anew, so changes from an earlier showing are not
// kept. The main connection is dereferenced untested and must be set by then.
void TfrmObrtniciIspisKnjigaPrometaKPR::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& c = *framework::shellHooks().connMain;
    pcMain->setCurrentIndex(0);
    const ledger::knjizenje::PostavkeKnjizenja p = ledger::knjizenje::UcitajPostavke(c, ledger::Obrtnici());
    // The proposed period starts on the first day of posting, which leaves no earlier entries to
    // count, so the proposal is numbered from 1.
    dtpOdDatuma->SetDate(p.KnjizenjeOdDatuma);
    dtpDoDatuma->SetDate(p.DatumNoveTemeljnice(QDate::currentDate()));
    // The books of receipts and expenses (and of vouchers), "Knjiga primitaka i izdataka" first
    // chosen.
    ado::TADOQuery q(nullptr, QStringLiteral("qKnjigeKPI"));
    q.SetConnection(&c);
    q.SQL.SetText(
        QStringLiteral("SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                       "k.OpisPorezneKnjigeID WHERE o.Naziv IN ('KPI', 'TEM') ORDER BY k.Naziv"));
    q.Open();
    // Without clearing, a second showing would list each book twice.
    edtKnjigaKPI->clear();
    // The name is what the user sees; the key stored with it is what btnPrikaziClick reads.
    for (; !q.Eof(); q.Next())
        edtKnjigaKPI->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    const int i = edtKnjigaKPI->findText(QStringLiteral("Knjiga primitaka i izdataka"), Qt::MatchExactly);
    // When no book has that exact name, the first in the list is chosen; with an empty list
    // nothing is selected.
    edtKnjigaKPI->setCurrentIndex(i >= 0 ? i : 0);
    const auto [naziv, adresa] =
        PrvaPoslovnaJedinica(c, framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")));
    edtPJNaziv->setText(naziv);
    edtPJAdresa->setText(adresa);
}

// Opens the list of the box itself, so the button offers the same books and needs no window of its
// own.
void TfrmObrtniciIspisKnjigaPrometaKPR::btnLookupKnjigaKPIClick() {
    edtKnjigaKPI->showPopup();
}

// Both checks of the period come before anything is read or written, so a refused period leaves
// the form open with no report begun.
void TfrmObrtniciIspisKnjigaPrometaKPR::btnPrikaziClick() {
    ado::TADOConnection& c = *framework::shellHooks().connMain;
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma))
        return;
    ParametriKPR p;
    p.Od = dtpOdDatuma->Date().toDate();
    p.Do = dtpDoDatuma->Date().toDate();
    if (!funkcije::RazdobljeUKunama(c, QDateTime(p.Od, QTime(0, 0)), QDateTime(p.Do, QTime(0, 0))))
        return;
    p.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    p.KnjigaID = edtKnjigaKPI->currentData().toString();
    // The settings are read again and not remembered from FormShow, so a start of posting changed
    // while the form was open already counts in the numbering.
    p.KnjizenjeOdDatuma = ledger::knjizenje::UcitajPostavke(c, ledger::Obrtnici()).KnjizenjeOdDatuma;
    // Name and address come from the fields and not from the database, so the user's corrections
    // appear in the print; nothing here stores them.
    p.PJNaziv = edtPJNaziv->text();
    p.PJAdresa = edtPJAdresa->text();
    // All queries of the book run before RepBegin, so an error raised by one of them does not
    // leave a report half written.
    const QString tijelo = TijeloKnjigePrometaKPR(c, p);
    framework::izvjestaj::RepBegin(0, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Knjigovodstvo obrtnika"));
    framework::izvjestaj::RepWrite(tijelo, false);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace crafts
