/*
 * Holds three dialogs that print loans and deductions withheld from wages as HTML pages. The first
 * lists the withheld amounts of one run by creditor, the second follows loans or deductions over a
 * period with a running balance, and the third computes a percentage correction on active
 * deductions. They share one path: the choices become SQL conditions through Uvjet and Kljuc, the
 * rows are read in the order of the printed groups, and one pass over them opens and closes the
 * HTML tables whenever a group changes. In the second dialog the choice lists also narrow each
 * other, and the flag Skip keeps their events quiet while they are reloaded.
 */
#include "payroll/izvjestaji/Obustave.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/ValutaZaDatum.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonForms.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <cmath>
#include <tuple>

namespace payroll::izvjestaji {

namespace {

using framework::izvjestaj::HtmlTekst;

// A contract with a movement, a loan with an instalment (the lists offer only those).
const QString kImaPromet =
    QStringLiteral(" AND EXISTS (SELECT 1 FROM PlacaObustavePrometna OP WHERE OP.DjelatnikObustaveID = "
                   "DJO.ID AND (coalesce(OP.Iznos, 0) <> 0 OR coalesce(OP.IznosKorekcije, 0) <> 0))");
// Appended to a WHERE that already has a condition, and bound to the alias K for the loan;
// kImaPromet expects DJO in the same way. A query that names its tables differently cannot use
// them.
const QString kImaRatu = QStringLiteral(" AND EXISTS (SELECT 1 FROM PlacaKreditiPrometna KP WHERE "
                                        "KP.KreditID = K.ID AND coalesce(KP.IznosKredita, 0) <> 0)");
const QString kNemaGrupe = QStringLiteral("00000000-0000-0000-0000-000000000000");
const QString kStraniPrijelom = QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>");
const QString kStilUzak =
    QStringLiteral("td { padding-left: 2mm; padding-top: 1px; padding-right: 1mm; padding-bottom: 1px }");

// Adds the list as a row without a label. The group's layout is cast without a test, so the group
// must come from grupa() or otherwise have a QFormLayout.
QComboBox* Popis(QGroupBox* g, const char* ime) {
    auto* c = new QComboBox(g);
    c->setObjectName(QString::fromLatin1(ime));
    static_cast<QFormLayout*>(g->layout())->addRow(c);
    return c;
}

// Same requirement on the group's layout as in Popis; here the row carries a label.
framework::TKWDateEdit* DatumPolje(QGroupBox* g, const char* ime, const QString& natpis) {
    auto* e = new framework::TKWDateEdit(g);
    e->setObjectName(QString::fromLatin1(ime));
    static_cast<QFormLayout*>(g->layout())->addRow(natpis, e);
    return e;
}

// The ISO form reads the same whatever date style the session has, for example '2024-03-01'::date.
// The queries cast their columns to date as well, so a time of day cannot push a row of the last
// day out of the period.
QString SqlDatum(const QDate& d) {
    return rtl::QuotedStr(d.toString(Qt::ISODate)) + QStringLiteral("::date");
}

// The period of the two edits: both dates valid, the first not after the second, and in one
// currency; otherwise the request ends with the message.
bool Razdoblje(framework::TKWDateEdit* od, framework::TKWDateEdit* doDatuma, QDate& a, QDate& b) {
    // Both dates are handed out before they are checked; the caller may use them only after a true
    // result.
    a = od->Date().toDate();
    b = doDatuma->Date().toDate();
    // Equal dates pass, which gives a period of one day.
    if (!shell::ProvjeriRazdobljeDatuma(od, doDatuma) || !a.isValid() || !b.isValid() || a > b) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        od->setFocus();
        return false;
    }
    // The currency check comes last, as it needs two valid dates in order. Its answer is the
    // function's answer.
    return funkcije::RazdobljeUKunama(Veza(), QDateTime(a, QTime()), QDateTime(b, QTime()));
}

// An empty key adds no condition, which is how the choice "all" reaches the queries. The text
// begins with AND, so the statement needs a condition before it.
QString Uvjet(const QString& stupac, const QString& id) {
    return id.isEmpty() ? QString() : " AND " + stupac + " = " + Kljuc(id);
}

} // namespace

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisSpecifikacijaObustava::TfrmPlaceIspisSpecifikacijaObustava(QWidget* owner, const QString& modul,
                                                                         const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Specifikacija kredita i obustava"), ro,
                            {false, false, false, false}) {
    // Unlike the two dialogs below, this one keeps the run grid visible: it prints one run, the
    // one TekuciObracun gives.
    setObjectName(QStringLiteral("frmPlaceIspisSpecifikacijaObustava"));
    // Each choice consists of two radio buttons and a list. grupaIzbora hands them back together,
    // and the ties below put them into the dialog's own members.
    const Izbor k =
        grupaIzbora(QStringLiteral("Kreditori:"), QStringLiteral("rbKreditorSvi"), QStringLiteral("Svi"),
                    QStringLiteral("rbKreditorJedan"), QStringLiteral("leKreditor"));
    const Izbor kr =
        grupaIzbora(QStringLiteral("Krediti:"), QStringLiteral("rbKreditSvi"), QStringLiteral("Svi"),
                    QStringLiteral("rbKreditJedan"), QStringLiteral("leKredit"));
    const Izbor o =
        grupaIzbora(QStringLiteral("Obustave:"), QStringLiteral("rbObustavaSve"), QStringLiteral("Sve"),
                    QStringLiteral("rbObustavaJedna"), QStringLiteral("leObustava"));
    std::tie(rbKreditorSvi, rbKreditorJedan, leKreditor) = std::tuple{k.sve, k.jedna, k.popis};
    std::tie(rbKreditSvi, rbKreditJedan, leKredit) = std::tuple{kr.sve, kr.jedna, kr.popis};
    std::tie(rbObustavaSve, rbObustavaJedna, leObustava) = std::tuple{o.sve, o.jedna, o.popis};
    QGroupBox* p = grupa(QStringLiteral("Poredak:"));
    rbSortPrezime = radio(p, QStringLiteral("rbSortPrezime"), QStringLiteral("Prezime, ime"));
    rbSortPrezime->setChecked(true);
    rbSortIme = radio(p, QStringLiteral("rbSortIme"), QStringLiteral("Ime, prezime"));
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti:"));
    // Starting state: the specification with a new page for each creditor, not for each loan, and
    // the recapitulation at the end.
    cbIspisSpecifikacije = kvacica(m, QStringLiteral("cbIspisSpecifikacije"),
                                   QStringLiteral("Ispis specifikacije po kreditima i obustavama"), true);
    cbNoviListKreditor = kvacica(m, QStringLiteral("cbNoviListKreditor"),
                                 QStringLiteral("Svakog kreditora ispiši na novom listu"), true);
    cbNoviListKredit = kvacica(m, QStringLiteral("cbNoviListKredit"),
                               QStringLiteral("Svaki kredit ispiši na novom listu"), false);
    cbIspisRekapitulacije = kvacica(m, QStringLiteral("cbIspisRekapitulacije"),
                                    QStringLiteral("Ispis rekapitulacije po kreditorima na kraju"), true);
    framework::On(cbIspisSpecifikacije, &QCheckBox::clicked, this, [this] { cbIspisSpecifikacijeClick(); });
    framework::On(cbNoviListKreditor, &QCheckBox::clicked, this, [this] { cbNoviListKreditorClick(); });
    dodajGumbe();
}

// The base class prepares the dialog first; the lists are filled afterwards for its
// RadnaOrganizacijaID.
void TfrmPlaceIspisSpecifikacijaObustava::FormShow() {
    TfrmPlaceIspisDijalog::FormShow();
    // Creditors are shared by the entities and are read without a filter, while loans and
    // deductions are read for this entity alone.
    NapuniPopis(leKreditor, QStringLiteral("qKreditor"),
                QStringLiteral("SELECT ID::text AS ID, Naziv FROM PlacaKreditori ORDER BY Naziv"));
    NapuniPopis(leKredit, QStringLiteral("qKredit"),
                "SELECT ID::text AS ID, Naziv FROM PlacaKrediti WHERE RadnaOrganizacijaID = " +
                    Kljuc(RadnaOrganizacijaID) + " ORDER BY Naziv");
    NapuniPopis(leObustava, QStringLiteral("qObustava"),
                "SELECT ID::text AS ID, Naziv FROM PlacaObustave WHERE RadnaOrganizacijaID = " +
                    Kljuc(RadnaOrganizacijaID) + " ORDER BY Naziv");
    if (leKreditor->count() == 0)
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirani kreditori za izvješće."));
}

void TfrmPlaceIspisSpecifikacijaObustava::cbIspisSpecifikacijeClick() {
    // The two page options matter to the specification alone. They are disabled but keep their
    // ticks, and btnPrikaziClick reads them just inside the specification's branch.
    cbNoviListKreditor->setEnabled(cbIspisSpecifikacije->isChecked());
    cbNoviListKredit->setEnabled(cbIspisSpecifikacije->isChecked());
}

// A new page for each loan is offered together with a new page for each creditor: clearing the
// latter clears and disables the former.
void TfrmPlaceIspisSpecifikacijaObustava::cbNoviListKreditorClick() {
    if (!cbNoviListKreditor->isChecked())
        cbNoviListKredit->setChecked(false);
    cbNoviListKredit->setEnabled(cbNoviListKreditor->isChecked());
}

// Reads the choices, the creditors and the withheld amounts of the run, then prints up to two
// parts from the same rows: the specification by creditor and loan, and the recapitulation.
void TfrmPlaceIspisSpecifikacijaObustava::btnPrikaziClick() {
    // Gives the chosen key, or an empty text for "all". The flag gathers over the three calls, so
    // one list left without a choice is enough to stop the request.
    const auto izbor = [](QRadioButton* r, QComboBox* c, bool& prazno) {
        if (!r->isChecked())
            return QString();
        prazno = prazno || c->currentIndex() < 0;
        return c->currentData().toString();
    };
    bool prazno = false;
    const QString kreditor = izbor(rbKreditorJedan, leKreditor, prazno),
                  kredit = izbor(rbKreditJedan, leKredit, prazno),
                  obustava = izbor(rbObustavaJedna, leObustava, prazno);
    // Ends without a message when "one" is ticked with nothing chosen in its list, or when there
    // is no current run.
    if (prazno || TekuciObracun().isEmpty())
        return;
    QList<std::pair<QString, QString>> kreditori;
    {
        // The creditors are read apart from the amounts. Their order is the order of the
        // specification, and their keys decide which rows belong to which heading.
        ado::TADOQuery q;
        // WHERE true stands there because Uvjet begins with AND or gives nothing.
        Otvori(q, Veza(),
               "SELECT ID::text AS ID, coalesce(Naziv, '') AS Naziv FROM PlacaKreditori WHERE true" +
                   Uvjet(QStringLiteral("ID"), kreditor) + " ORDER BY Naziv");
        for (; !q.Eof(); q.Next())
            kreditori << std::pair{GolKljuc(q.FieldByName("ID").AsString()),
                                   q.FieldByName("Naziv").AsString()};
    }
    if (kreditori.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirani kreditori pod zadanim uvjetima."));
        return;
    }
    // The run's withheld amounts, loans and deductions, read once: the rows of this request alone.
    const QString run = Kljuc(TekuciObracun());
    // Decides both the sort of employees within a loan and the way their names are written, so
    // that the sort follows the visible text.
    const bool poImenu = rbSortIme->isChecked();
    ado::TADOQuery q;
    // Loans and deductions are joined by UNION ALL, so equal rows stay separate. The chosen loan
    // limits the first half and the chosen deduction the second: with one loan picked and
    // deductions left on "all", the result is that loan plus the run's deductions. The sort must
    // start with creditor and name, since the printing opens a new table whenever the name
    // changes; in another order one loan would be split into several tables with partial totals.
    Otvori(
        q, Veza(),
        "SELECT KreditorID, NazivKreditora, Vrsta, Naziv, BrojPartije, round(coalesce(Iznos, 0), 2)::float8 "
        "AS Iznos, Prezime, Ime FROM (SELECT KR.ID::text AS KreditorID, coalesce(KR.Naziv, '') AS "
        "NazivKreditora, 'K' AS Vrsta, coalesce(K.Naziv, '') AS Naziv, coalesce(K.BrojPartijeKredita, '') AS "
        "BrojPartije, P.IznosKredita AS Iznos, D.Prezime, D.Ime FROM PlacaKreditiPrometna P JOIN "
        "PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN PlacaKrediti K ON K.ID = P.KreditID JOIN "
        "PlacaKreditori KR ON KR.ID = K.KreditorID JOIN KadrovskaDjelatnici D ON D.ID = K.DjelatnikID WHERE "
        "Z.ObracunID = " +
            run + " AND P.IznosKredita > 0" + Uvjet(QStringLiteral("K.KreditorID"), kreditor) +
            Uvjet(QStringLiteral("K.ID"), kredit) +
            " UNION ALL SELECT KR.ID::text, coalesce(KR.Naziv, ''), 'O', coalesce(O.Naziv, ''), "
            "coalesce(DJO.BrojPartijeKredita, ''), P.Iznos, D.Prezime, D.Ime FROM PlacaObustavePrometna P "
            "JOIN PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN PlacaDjelatnikObustave DJO ON DJO.ID = "
            "P.DjelatnikObustaveID JOIN PlacaObustave O ON O.ID = DJO.ZaglavljeID JOIN PlacaKreditori KR ON "
            "KR.ID = O.KreditorID JOIN KadrovskaDjelatnici D ON D.ID = DJO.DjelatnikID WHERE Z.ObracunID = " +
            run + " AND P.Iznos > 0" + Uvjet(QStringLiteral("O.KreditorID"), kreditor) +
            Uvjet(QStringLiteral("O.ID"), obustava) + ") R ORDER BY NazivKreditora, Naziv, " +
            (poImenu ? "Ime, Prezime" : "Prezime, Ime"));
    // One withheld amount, ready for print, with the employee's name already put together in the
    // chosen order.
    struct Red {
        QString kreditorID, kreditor, naziv, partija, djelatnik;
        double iznos;
    };
    // The specification keeps pointers to these elements, so the list must not change once it is
    // filled.
    QList<Red> redovi;
    for (; !q.Eof(); q.Next()) {
        const QString ime = q.FieldByName("Ime").AsString(), prezime = q.FieldByName("Prezime").AsString();
        // The creditor's key goes through GolKljuc here and in the list of creditors, so the two
        // can be compared as texts.
        redovi << Red{GolKljuc(q.FieldByName("KreditorID").AsString()),
                      q.FieldByName("NazivKreditora").AsString(),
                      q.FieldByName("Naziv").AsString(),
                      q.FieldByName("BrojPartije").AsString(),
                      poImenu ? ime + " " + prezime : prezime + ", " + ime,
                      q.FieldByName("Iznos").AsFloat()};
    }
    // Reached when the run has no positive amount under the conditions; nothing has been written
    // to the report yet.
    if (redovi.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje obustave i krediti za tražene uvjete."));
        return;
    }
    const PodaciSubjekta s = ProcitajSubjekt(Veza(), RadnaOrganizacijaID);
    ado::TADOQuery o;
    Otvori(o, Veza(), "SELECT DatumObracuna, DatumIsplate FROM PlacaObracunParametri WHERE ID = " + run);
    // Built once and repeated at the top of the pages the code starts itself, with the run's
    // calculation and payout dates.
    const QString zaglavlje =
        "<p>&nbsp;</p><table width=\"95%\" border=\"0\" cellspacing=\"0\">" +
        BlokSubjekta(s, FModul, QString(), DatumTekst(o.FieldByName("DatumObracuna").AsDateTime()),
                     DatumTekst(o.FieldByName("DatumIsplate").AsDateTime())) +
        "</table>";
    const auto naslovKreditora = [](const QString& naziv) {
        return "<table width=\"95%\" border=\"0\" cellspacing=\"0\"><tr><td width=\"100%\" "
               "class=\"fontSrednji bojaSiva\"><b>SPECIFIKACIJA KREDITA I "
               "OBUSTAVA&nbsp;&nbsp;&nbsp;-&nbsp;&nbsp;&nbsp;" +
               HtmlTekst(naziv) + "</b></td></tr></table><div>&nbsp;</div>";
    };
    // Ends with the closing table tag. It therefore has to be written exactly once for each table
    // that the group heading opens.
    const auto ukupno = [](double zbroj) {
        return "<tr><td class=\"okvirT\" width=\"10%\"></td><td class=\"okvirT\" width=\"50%\"></td><td "
               "class=\"okvirT bojaSiva\" width=\"20%\" align=\"right\">U K U P N O :&nbsp;</td><td "
               "class=\"okvirT bojaSiva\" width=\"20%\" align=\"right\">" +
               Iznos(zbroj) + "&nbsp;</td></tr></table>";
    };
    QStringList h;
    GlavaStranice(h, FModul + " - SPECIFIKACIJA KREDITA I OBUSTAVA", QStringLiteral("td { padding: 1mm }"));
    if (cbIspisSpecifikacije->isChecked()) {
        const bool noviKreditor = cbNoviListKreditor->isChecked(), noviKredit = cbNoviListKredit->isChecked();
        // Counts the creditors printed so far, which differs from the position in the list because
        // creditors without rows are skipped.
        int c = 0;
        // Declared outside the loop over creditors: the break before a loan's page is left out
        // once for the whole report, not once for each creditor.
        bool prvaGrupa = true;
        for (const auto& [kid, knaziv] : kreditori) {
            // Picks the creditor's rows by key and keeps their order, so they are still sorted by
            // name. Two creditors with the same name stay apart here.
            QList<const Red*> svoji;
            for (const Red& r : redovi)
                if (r.kreditorID == kid)
                    svoji << &r;
            if (svoji.isEmpty())
                continue;
            ++c;
            // With a page for each loan the headings are written in the inner loop instead. Two
            // creditors with two loans each give four pages that way. With a page for each
            // creditor they give two, and with neither option the page heading appears once and
            // the creditors follow one another.
            if (!noviKredit) {
                if (c > 1 && noviKreditor)
                    h << kStraniPrijelom;
                if (c == 1 || noviKreditor)
                    h << zaglavlje;
                h << naslovKreditora(knaziv);
            }
            // The separate flag is needed because a loan without a name has an empty text, the
            // same as the starting value of grupa; by the name alone its heading would not be
            // opened.
            QString grupa;
            bool otvorena = false;
            int rbr = 0;
            double zbroj = 0;
            for (const Red* r : svoji) {
                // Groups go by the name. Loans of several employees carrying the same name are
                // printed as one table, one employee to a line.
                if (!otvorena || r->naziv != grupa) {
                    if (otvorena)
                        h << ukupno(zbroj);
                    // The heading of the page and of the creditor is repeated for the loan, so
                    // that a sheet can be handed out on its own.
                    if (noviKredit) {
                        if (!prvaGrupa)
                            h << kStraniPrijelom;
                        h << zaglavlje << naslovKreditora(knaziv);
                    }
                    prvaGrupa = false;
                    h << "<table width=\"95%\" border=\"0\" cellspacing=\"0\"><tr><td width=\"100%\" "
                         "class=\"fontSrednji\"><b>" +
                             HtmlTekst(r->naziv) + "</b></td></tr></table>";
                    h << "<table width=\"95%\" border=\"0\" cellspacing=\"0\"><thead style=\"display: "
                         "table-header-group\"><tr><td class=\"bojaSiva okvirRB\" width=\"10%\" "
                         "align=\"right\">Rbr.</td><td class=\"bojaSiva okvirRB\" "
                         "width=\"50%\">DJELATNIK</td><td class=\"bojaSiva okvirRB\" "
                         "width=\"20%\">PARTIJA</td><td class=\"bojaSiva okvirRB\" width=\"20%\" "
                         "align=\"right\">IZNOS</td></tr></thead>";
                    grupa = r->naziv;
                    otvorena = true;
                    // Numbering and total start again with the group; the total of the previous
                    // one was written above, before the reset.
                    rbr = 0;
                    zbroj = 0;
                }
                h << "<tr>" + TdD(QString::number(++rbr) + ".&nbsp;") +
                         Td(HtmlTekst(r->djelatnik) + "&nbsp;") + Td(HtmlTekst(r->partija) + "&nbsp;") +
                         TdD(Iznos(r->iznos) + "&nbsp;") + "</tr>";
                zbroj += r->iznos;
            }
            // Closes the last group. There is one, because creditors without rows were skipped.
            h << ukupno(zbroj) << QStringLiteral("<div>&nbsp;</div>");
        }
    }
    if (cbIspisRekapitulacije->isChecked()) {
        // Summed under the pair of creditor name and loan name, so amounts of 100 and 50 under the
        // same pair give one line of 150. The map sorts by character codes, which can differ from
        // the database's order for letters such as Č or Š.
        QMap<std::pair<QString, QString>, double> rekap;
        for (const Red& r : redovi)
            rekap[{r.kreditor, r.naziv}] += r.iznos;
        // The recapitulation begins on its own page after the specification; printed alone, it
        // needs no break before it.
        if (cbIspisSpecifikacije->isChecked())
            h << kStraniPrijelom;
        h << zaglavlje
          << "<table width=\"95%\" border=\"0\" cellspacing=\"0\"><tr><td width=\"100%\" class=\"fontSrednji "
             "bojaSiva\"><b>SPECIFIKACIJA KREDITA I OBUSTAVA PO "
             "KREDITORIMA</b></td></tr></table><div>&nbsp;</div>"
          << "<table width=\"95%\" border=\"0\" cellspacing=\"0\"><thead style=\"display: "
             "table-header-group\"><tr><td class=\"okvirRB bojaSiva\" width=\"10%\" "
             "align=\"right\">R.br.</td><td class=\"okvirRB bojaSiva\" width=\"35%\">K R E D I T O R "
             "</td><td class=\"okvirRB bojaSiva\" width=\"35%\">KREDIT / OBUSTAVA</td><td class=\"okvirRB "
             "bojaSiva\" width=\"20%\" align=\"right\">I Z N O S</td></tr></thead>";
        int rbr = 0;
        // Added up from the amounts of the map, so the total matches the lines above it.
        double sve = 0;
        for (auto i = rekap.cbegin(); i != rekap.cend(); ++i) {
            h << "<tr>" + TdD(QString::number(++rbr) + ".&nbsp;") + Td(HtmlTekst(i.key().first) + "&nbsp;") +
                     Td(HtmlTekst(i.key().second) + "&nbsp;") + TdD(Iznos(i.value()) + "&nbsp;") + "</tr>";
            sve += i.value();
        }
        h << "<tr><td class=\"okvirT\" width=\"10%\"></td><td class=\"okvirT\" width=\"35%\"></td><td "
             "class=\"okvirT bojaSiva\" width=\"35%\" align=\"right\">U K U P N O :&nbsp;</td><td "
             "class=\"okvirT bojaSiva\" width=\"20%\" align=\"right\">" +
                 Iznos(sve) + "&nbsp;</td></tr></table>";
    }
    h << "</body></html>";
    // The count passed on is that of the creditors read, including those that have no rows in this
    // run.
    Prikazi(h, static_cast<int>(kreditori.size()));
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisRekapitulacijaKreditaObustava::TfrmPlaceIspisRekapitulacijaKreditaObustava(QWidget* owner,
                                                                                         const QString& modul,
                                                                                         const QString& ro,
                                                                                         Vrsta v)
    : TfrmPlaceIspisDijalog(owner, modul,
                            v == Vrsta::Krediti ? QStringLiteral("Rekapitulacija kredita")
                                                : QStringLiteral("Rekapitulacija obustava"),
                            ro, {false, false, false, false}),
      vrsta_(v) {
    // One class prints both kinds. The object names follow the kind, so loans and deductions
    // differ in them although they share the members.
    const bool krediti = v == Vrsta::Krediti;
    setObjectName(krediti ? QStringLiteral("frmPlaceIspisRekapitulacijaKredita")
                          : QStringLiteral("frmPlaceIspisRekapitulacijaObustava"));
    // No run is chosen here, as the rows come from a period; hiding the grid's parent takes the
    // whole group out of view.
    grdObracun->parentWidget()->hide();
    // The three choices narrow each other: their events are this dialog's own (below).
    const Izbor d =
        grupaIzbora(QStringLiteral("Djelatnici:"), QStringLiteral("rbDjelatniciSvi"), QStringLiteral("Svi"),
                    QStringLiteral("rbDjelatniciJedan"), QStringLiteral("lePrezime"), false);
    const Izbor k =
        grupaIzbora(QStringLiteral("Kreditori:"), QStringLiteral("rbKreditorSvi"), QStringLiteral("Svi"),
                    QStringLiteral("rbKreditorJedan"), QStringLiteral("leKreditor"), false);
    const Izbor s =
        krediti
            ? grupaIzbora(QStringLiteral("Krediti:"), QStringLiteral("rbKreditSvi"), QStringLiteral("Svi"),
                          QStringLiteral("rbKreditJedan"), QStringLiteral("leKredit"), false)
            : grupaIzbora(QStringLiteral("Obustave:"), QStringLiteral("rbObustaveSve"), QStringLiteral("Sve"),
                          QStringLiteral("rbObustaveJedna"), QStringLiteral("leObustava"), false);
    std::tie(rbDjelatnikSvi, rbDjelatnikJedan, lePrezime) = std::tuple{d.sve, d.jedna, d.popis};
    // The second list of employees goes into the same group as the first. The cast relies on
    // grupaIzbora having made the group box the parent of its list.
    leIme = Popis(static_cast<QGroupBox*>(d.popis->parentWidget()), "leIme");
    std::tie(rbKreditorSvi, rbKreditorJedan, leKreditor) = std::tuple{k.sve, k.jedna, k.popis};
    std::tie(rbStavkaSve, rbStavkaJedna, leStavka) = std::tuple{s.sve, s.jedna, s.popis};
    QGroupBox* a = grupa(krediti ? QStringLiteral("Vrste kredita:") : QStringLiteral("Vrste obustava:"));
    rbAktivnostSve =
        radio(a, krediti ? QStringLiteral("rbKreditAktivanSvi") : QStringLiteral("rbObustavaAktivnaSve"),
              krediti ? QStringLiteral("Svi krediti") : QStringLiteral("Sve obustave"));
    rbAktivnostAktivne = radio(
        a, krediti ? QStringLiteral("rbKreditAktivanAktivni") : QStringLiteral("rbObustavaAktivnaAktivne"),
        krediti ? QStringLiteral("Samo aktivni krediti") : QStringLiteral("Samo aktivne obustave"));
    rbAktivnostNeaktivne = radio(
        a,
        krediti ? QStringLiteral("rbKreditAktivanNeaktivni") : QStringLiteral("rbObustavaAktivnaNeaktivne"),
        krediti ? QStringLiteral("Samo neaktivni krediti") : QStringLiteral("Samo neaktivne obustave"));
    // Set before the form is shown, so the first loading of the lists already offers active items
    // alone.
    rbAktivnostAktivne->setChecked(true);
    QGroupBox* p = grupa(QStringLiteral("Za period:"));
    dtpOdDatuma = DatumPolje(p, "dtpOdDatuma", QStringLiteral("Od datuma obračuna:"));
    dtpDoDatuma = DatumPolje(p, "dtpDoDatuma", QStringLiteral("Do datuma obračuna:"));
    QGroupBox* m = grupa(QStringLiteral("Mogućnosti:"));
    cbIspisNaNovomListu = kvacica(m, QStringLiteral("cbIspisNaNovomListu"),
                                  QStringLiteral("Ispis svakog djelatnika na novom listu"), true);
    QGroupBox* n = grupa(QStringLiteral("Način prikaza izvješća:"));
    rbPrikazPoDjelatnicima =
        radio(n, QStringLiteral("rbPrikazPoDjelatnicima"), QStringLiteral("Po djelatnicima"));
    rbPrikazPoDjelatnicima->setChecked(true);
    rbPrikazPoKreditorima =
        radio(n, QStringLiteral("rbPrikazPoKreditorima"), QStringLiteral("Po kreditorima"));
    framework::On(rbPrikazPoDjelatnicima, &QRadioButton::clicked, this,
                  [this] { rbPrikazPoDjelatnicimaClick(); });
    framework::On(rbPrikazPoKreditorima, &QRadioButton::clicked, this,
                  [this] { rbPrikazPoKreditorimaClick(); });
    // The surname and first-name edits stand on the same employee.
    framework::On(lePrezime, &QComboBox::currentIndexChanged, this, [this] {
        // The other list is moved with its signals blocked; otherwise its change would come back
        // here and the two would call each other. The match goes by the employee's key and not by
        // the position.
        const QSignalBlocker b(leIme);
        leIme->setCurrentIndex(leIme->findData(lePrezime->currentData()));
        // Called once for the change, after both lists stand on the same employee, because the
        // reloading reads lePrezime.
        PromjenaIzbora(0);
    });
    framework::On(leIme, &QComboBox::currentIndexChanged, this, [this] {
        const QSignalBlocker b(lePrezime);
        lePrezime->setCurrentIndex(lePrezime->findData(leIme->currentData()));
        PromjenaIzbora(0);
    });
    framework::On(leKreditor, &QComboBox::currentIndexChanged, this, [this] { PromjenaIzbora(1); });
    framework::On(leStavka, &QComboBox::currentIndexChanged, this, [this] { PromjenaIzbora(2); });
    // Prepares the click on an "all" button for choice number 0 employees, 1 creditors or 2 loans
    // or deductions. The same numbers are used by PromjenaIzbora.
    const auto sve = [this](QRadioButton* r, int koji) {
        framework::On(r, &QRadioButton::clicked, this, [this, koji] {
            // Clearing a list changes its index, which calls PromjenaIzbora; without the flag that
            // would tick "one" again right after the click on "all".
            Skip = true;
            if (koji == 0) {
                lePrezime->setCurrentIndex(-1);
                leIme->setCurrentIndex(-1);
                UcitajDjelatnike();
            } else if (koji == 1) {
                leKreditor->setCurrentIndex(-1);
                UcitajKreditore();
            } else {
                leStavka->setCurrentIndex(-1);
                UcitajStavke();
            }
            // The other two lists are reloaded when they stand on "all", now without the condition
            // just removed. Take a click on all creditors while one employee is chosen: creditors
            // and loans are read again, and the employee list stays as it is.
            if (koji != 0 && rbDjelatnikSvi->isChecked())
                UcitajDjelatnike();
            if (koji != 1 && rbKreditorSvi->isChecked())
                UcitajKreditore();
            if (koji != 2 && rbStavkaSve->isChecked())
                UcitajStavke();
            Skip = false;
        });
    };
    sve(rbDjelatnikSvi, 0);
    sve(rbKreditorSvi, 1);
    sve(rbStavkaSve, 2);
    // These clicks move the focus and read nothing; the lists are narrowed when an item is picked.
    framework::On(rbDjelatnikJedan, &QRadioButton::clicked, this, [this] { lePrezime->setFocus(); });
    framework::On(rbKreditorJedan, &QRadioButton::clicked, this, [this] { leKreditor->setFocus(); });
    framework::On(rbStavkaJedna, &QRadioButton::clicked, this, [this] { leStavka->setFocus(); });
    for (QRadioButton* r : {rbAktivnostSve, rbAktivnostAktivne, rbAktivnostNeaktivne})
        framework::On(r, &QRadioButton::clicked, this, [this] { AktivnostClick(); });
    dodajGumbe();
}

// The same tick box serves both layouts, as a new page goes with the outer group. Its text is
// changed to name that group.
void TfrmPlaceIspisRekapitulacijaKreditaObustava::rbPrikazPoDjelatnicimaClick() {
    cbIspisNaNovomListu->setText(QStringLiteral("Ispis svakog djelatnika na novom listu"));
}

void TfrmPlaceIspisRekapitulacijaKreditaObustava::rbPrikazPoKreditorimaClick() {
    cbIspisNaNovomListu->setText(QStringLiteral("Ispis svakog kreditora na novom listu"));
}

// Runs when an item is picked in a list. It ticks that choice's "one" button and then narrows the
// other lists that stand on "all".
void TfrmPlaceIspisRekapitulacijaKreditaObustava::PromjenaIzbora(int koji) {
    // A change made by the loading itself is not a choice of the clerk.
    if (Skip)
        return;
    QRadioButton* jedan = koji == 0 ? rbDjelatnikJedan : koji == 1 ? rbKreditorJedan : rbStavkaJedna;
    // Must come before the loading, because Izabrani reads the button and would otherwise give an
    // empty key. setChecked does not emit clicked, so the handlers of the "all" buttons do not
    // run.
    jedan->setChecked(true);
    Skip = true;
    if (koji != 0 && rbDjelatnikSvi->isChecked())
        UcitajDjelatnike();
    if (koji != 1 && rbKreditorSvi->isChecked())
        UcitajKreditore();
    if (koji != 2 && rbStavkaSve->isChecked())
        UcitajStavke();
    Skip = false;
}

void TfrmPlaceIspisRekapitulacijaKreditaObustava::FormShow() {
    // Calls the form class below TfrmPlaceIspisDijalog directly, so that dialog's own FormShow is
    // passed over here.
    framework::TfrmInheritForm::FormShow();
    framework::HourglassCursor();
    SetCaption(FModul + " - " + naslov_);
    // Loans start at the first of January of last year: opened during 2024, the period begins on
    // 1.1.2023.
    if (vrsta_ == Vrsta::Krediti) {
        dtpOdDatuma->SetDate(QDate(QDate::currentDate().year() - 1, 1, 1));
    } else {
        // The first deduction kind's date of the entity and income kind, 1.1.2000 without one.
        ado::TADOQuery p(nullptr, QStringLiteral("qPocetniDatum"));
        // An aggregate without GROUP BY returns one row even when nothing matches, so testing the
        // field for null is enough.
        Otvori(p, Veza(),
               "SELECT min(Datum) AS Datum FROM PlacaObustave WHERE RadnaOrganizacijaID = " +
                   Kljuc(RadnaOrganizacijaID) + " AND VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID));
        dtpOdDatuma->SetDate(p.FieldByName("Datum").IsNull() ? QDate(2000, 1, 1)
                                                             : p.FieldByName("Datum").AsDateTime().date());
    }
    const QDate danas = QDate::currentDate();
    // The last day of the current month; on 10.2.2024 this gives 29.2.2024.
    dtpDoDatuma->SetDate(QDate(danas.year(), danas.month(), danas.daysInMonth()));
    // Filling the lists moves their indexes. Without the flag the first item loaded would count as
    // a choice and tick its "one" button.
    Skip = true;
    UcitajDjelatnike();
    UcitajKreditore();
    UcitajStavke();
    Skip = false;
    framework::NormalCursor();
}

// An empty result has two meanings: "all" is ticked, or "one" is ticked with nothing chosen. The
// lists treat both as no condition; btnPrikaziClick tells them apart and refuses the second.
QString TfrmPlaceIspisRekapitulacijaKreditaObustava::Izabrani(QRadioButton* jedan, QComboBox* popis) const {
    return jedan->isChecked() && popis->currentIndex() >= 0 ? popis->currentData().toString() : QString();
}

// A null mark counts as inactive. With "all" ticked there is no condition, and both kinds come
// through.
QString TfrmPlaceIspisRekapitulacijaKreditaObustava::FiltarAktivnosti(const QString& stupac) const {
    if (rbAktivnostAktivne->isChecked())
        return " AND coalesce(" + stupac + ", 0) = 1";
    if (rbAktivnostNeaktivne->isChecked())
        return " AND coalesce(" + stupac + ", 0) = 0";
    return {};
}

void TfrmPlaceIspisRekapitulacijaKreditaObustava::UcitajDjelatnike() {
    const QString ro = Kljuc(RadnaOrganizacijaID), kreditor = Izabrani(rbKreditorJedan, leKreditor),
                  stavka = Izabrani(rbStavkaJedna, leStavka);
    // Starts from the employees who have a wage of this entity and income kind. DISTINCT is needed
    // because the join gives a row for each of their runs.
    QString sql = "SELECT DISTINCT D.ID::text AS ID, D.Prezime, D.Ime FROM KadrovskaDjelatnici D JOIN "
                  "PlacaZaglavlja Z ON Z.DjelatnikID = D.ID JOIN PlacaObracunParametri P ON P.ID = "
                  "Z.ObracunID WHERE Z.RadnaOrganizacijaID = " +
                  ro + " AND P.VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID);
    // Without a chosen creditor or item the list is not limited to people with loans or
    // deductions, and the activity choice has no effect on it. Once one is chosen, the conditions
    // stand in a single EXISTS, so that one and the same loan or contract has to meet them
    // together.
    if (!kreditor.isEmpty() || !stavka.isEmpty()) {
        if (vrsta_ == Vrsta::Krediti)
            sql += " AND EXISTS (SELECT 1 FROM PlacaKrediti K JOIN PlacaKreditiPrometna KP ON KP.KreditID = "
                   "K.ID WHERE K.DjelatnikID = D.ID AND coalesce(KP.IznosKredita, 0) <> 0" +
                   Uvjet(QStringLiteral("K.KreditorID"), kreditor) + Uvjet(QStringLiteral("K.ID"), stavka) +
                   FiltarAktivnosti(QStringLiteral("K.KreditAktivan")) + ")";
        else
            sql += " AND EXISTS (SELECT 1 FROM PlacaDjelatnikObustave DJO JOIN PlacaObustave O ON O.ID = "
                   "DJO.ZaglavljeID JOIN PlacaObustavePrometna OP ON OP.DjelatnikObustaveID = DJO.ID WHERE "
                   "DJO.DjelatnikID = D.ID AND (coalesce(OP.Iznos, 0) <> 0 OR coalesce(OP.IznosKorekcije, 0) "
                   "<> 0)" +
                   Uvjet(QStringLiteral("O.KreditorID"), kreditor) + Uvjet(QStringLiteral("O.ID"), stavka) +
                   FiltarAktivnosti(QStringLiteral("DJO.ObustavaAktivna")) + ")";
    }
    ado::TADOQuery q;
    Otvori(q, Veza(), sql + " ORDER BY D.Prezime, D.Ime");
    // Emptying and refilling the lists changes their indexes; with signals blocked the handlers do
    // not treat that as a choice.
    const QSignalBlocker b1(lePrezime), b2(leIme);
    // Has to be read before the list is emptied, as the key is lost with the items.
    const QString prije = lePrezime->currentData().toString();
    lePrezime->clear();
    leIme->clear();
    for (; !q.Eof(); q.Next()) {
        const QString id = q.FieldByName("ID").AsString();
        lePrezime->addItem(q.FieldByName("Prezime").AsString() + ", " + q.FieldByName("Ime").AsString(), id);
        leIme->addItem(q.FieldByName("Ime").AsString() + " " + q.FieldByName("Prezime").AsString(), id);
    }
    // If the employee is no longer offered, findData gives -1 and the list is left without a
    // choice.
    lePrezime->setCurrentIndex(prije.isEmpty() ? -1 : lePrezime->findData(prije));
    // Both lists are filled from the same rows in the same order, so one position means the same
    // employee in both.
    leIme->setCurrentIndex(lePrezime->currentIndex());
}

void TfrmPlaceIspisRekapitulacijaKreditaObustava::UcitajKreditore() {
    const QString ro = Kljuc(RadnaOrganizacijaID), djelatnik = Izabrani(rbDjelatnikJedan, lePrezime),
                  stavka = Izabrani(rbStavkaJedna, leStavka);
    // The creditor's own choice is not among the conditions, so the list goes on offering the
    // other creditors for the chosen employee and item. ORDER BY 2 names the column by position:
    // with DISTINCT the sort has to use a selected expression, here the name with its replacement
    // for null.
    if (vrsta_ == Vrsta::Krediti)
        NapuniPopis(
            leKreditor, QStringLiteral("qKreditori"),
            "SELECT DISTINCT KR.ID::text AS ID, coalesce(KR.Naziv, '(neupisan)') AS Naziv FROM "
            "PlacaKreditori KR JOIN PlacaKrediti K ON K.KreditorID = KR.ID WHERE K.RadnaOrganizacijaID = " +
                ro + kImaRatu + Uvjet(QStringLiteral("K.DjelatnikID"), djelatnik) +
                Uvjet(QStringLiteral("K.ID"), stavka) + FiltarAktivnosti(QStringLiteral("K.KreditAktivan")) +
                " ORDER BY 2");
    else
        NapuniPopis(leKreditor, QStringLiteral("qKreditori"),
                    "SELECT DISTINCT KR.ID::text AS ID, coalesce(KR.Naziv, '(neupisan)') AS Naziv FROM "
                    "PlacaKreditori KR JOIN PlacaObustave O ON O.KreditorID = KR.ID JOIN "
                    "PlacaDjelatnikObustave DJO ON DJO.ZaglavljeID = O.ID WHERE O.RadnaOrganizacijaID = " +
                        ro + kImaPromet + Uvjet(QStringLiteral("DJO.DjelatnikID"), djelatnik) +
                        Uvjet(QStringLiteral("O.ID"), stavka) +
                        FiltarAktivnosti(QStringLiteral("DJO.ObustavaAktivna")) + " ORDER BY 2");
}

void TfrmPlaceIspisRekapitulacijaKreditaObustava::UcitajStavke() {
    const QString ro = Kljuc(RadnaOrganizacijaID), djelatnik = Izabrani(rbDjelatnikJedan, lePrezime),
                  kreditor = Izabrani(rbKreditorJedan, leKreditor);
    // The conditions mirror those of UcitajKreditore, with the creditor in place of the item. A
    // loan belongs to one employee, whereas a deduction is joined to its contracts with several;
    // DISTINCT brings that down to one line.
    if (vrsta_ == Vrsta::Krediti)
        NapuniPopis(leStavka, QStringLiteral("qKrediti"),
                    "SELECT DISTINCT K.ID::text AS ID, coalesce(K.Naziv, '(neupisan)') AS Naziv FROM "
                    "PlacaKrediti K WHERE K.RadnaOrganizacijaID = " +
                        ro + kImaRatu + Uvjet(QStringLiteral("K.DjelatnikID"), djelatnik) +
                        Uvjet(QStringLiteral("K.KreditorID"), kreditor) +
                        FiltarAktivnosti(QStringLiteral("K.KreditAktivan")) + " ORDER BY 2");
    else
        NapuniPopis(
            leStavka, QStringLiteral("qObustave"),
            "SELECT DISTINCT O.ID::text AS ID, coalesce(O.Naziv, '(neupisana)') AS Naziv FROM PlacaObustave "
            "O JOIN PlacaDjelatnikObustave DJO ON DJO.ZaglavljeID = O.ID WHERE O.RadnaOrganizacijaID = " +
                ro + kImaPromet + Uvjet(QStringLiteral("DJO.DjelatnikID"), djelatnik) +
                Uvjet(QStringLiteral("O.KreditorID"), kreditor) +
                FiltarAktivnosti(QStringLiteral("DJO.ObustavaAktivna")) + " ORDER BY 2");
}

void TfrmPlaceIspisRekapitulacijaKreditaObustava::AktivnostClick() {
    // The buttons and lists are reset under the flag, so the cleared indexes do not tick "one"
    // again.
    Skip = true;
    // The choice of activity decides what the lists may offer, so an earlier choice could fall
    // outside them. The buttons go back to "all" before the loading, because the three loaders
    // read them through Izabrani.
    for (QRadioButton* r : {rbDjelatnikSvi, rbKreditorSvi, rbStavkaSve})
        r->setChecked(true);
    lePrezime->setCurrentIndex(-1);
    leIme->setCurrentIndex(-1);
    leKreditor->setCurrentIndex(-1);
    leStavka->setCurrentIndex(-1);
    UcitajDjelatnike();
    UcitajKreditore();
    UcitajStavke();
    Skip = false;
}

// Prints loans or deductions with up to three levels of headings and a running balance for each
// block. The outer level is the employee or the creditor, the middle one is the other of the two,
// and the inner one is the loan or deduction.
void TfrmPlaceIspisRekapitulacijaKreditaObustava::btnPrikaziClick() {
    QDate od, doDatuma;
    if (!Razdoblje(dtpOdDatuma, dtpDoDatuma, od, doDatuma))
        return;
    const bool krediti = vrsta_ == Vrsta::Krediti;
    // Tells of a choice left open and puts the focus on its list. The calls are joined by ||, so
    // the clerk gets one message at a time.
    const auto prazan = [](QRadioButton* r, QComboBox* c, const QString& poruka) {
        if (!r->isChecked() || c->currentIndex() >= 0)
            return false;
        c->setFocus();
        framework::ShowMessage(poruka);
        return true;
    };
    if (prazan(rbDjelatnikJedan, lePrezime, QStringLiteral("Niste izabrali djelatnika.")) ||
        prazan(rbKreditorJedan, leKreditor, QStringLiteral("Niste izabrali kreditora.")) ||
        prazan(rbStavkaJedna, leStavka,
               krediti ? QStringLiteral("Niste izabrali kredit.")
                       : QStringLiteral("Niste izabrali obustavu.")))
        return;
    const QString djelatnik = Izabrani(rbDjelatnikJedan, lePrezime),
                  kreditor = Izabrani(rbKreditorJedan, leKreditor),
                  stavka = Izabrani(rbStavkaJedna, leStavka);
    const bool poDjelatnicima = rbPrikazPoDjelatnicima->isChecked();
    const QString ro = Kljuc(RadnaOrganizacijaID);
    // Both statements give the same columns in the same order, which lets one loop print them and
    // one ORDER BY serve them. Loans fill the columns they have no use for with 0.
    QString sql;
    // A deduction's movement is its amount less the correction; the contract's flags place it
    // among the payments in, the payouts, or neither. A movement of 100 with a correction of 20 on
    // a contract that lowers the balance is a payout of 80. The run is joined with LEFT JOIN so
    // that a correction without a run stays in the list, dated by DatumKorekcije. A loan's
    // instalment needs its run and is dated by it.
    if (krediti)
        sql =
            "SELECT K.DjelatnikID::text AS DjelatnikID, D.Prezime, D.Ime, K.KreditorID::text AS KreditorID, "
            "coalesce(KR.Naziv, '(neupisan)') AS NazivKreditora, K.ID::text AS StavkaID, coalesce(K.Naziv, "
            "'(neupisan)') AS NazivStavke, K.Datum, coalesce(K.UkupanIznos, 0)::float8 AS UkupanIznos, "
            "coalesce(K.BrojRata, 0) AS BrojRata, coalesce(K.DonosSaldaKredita, 0)::float8 AS "
            "DonosSaldaKredita, coalesce(K.KreditAktivan, 0) AS Aktivan, 0 AS SaldoSeSmanjuje, "
            "P.DatumObracuna, P.DatumIsplate, coalesce(KP.IznosKredita, 0)::float8 AS Iznos, 0::float8 AS "
            "IznosIsplate FROM PlacaKreditiPrometna KP JOIN PlacaKrediti K ON K.ID = KP.KreditID JOIN "
            "KadrovskaDjelatnici D ON D.ID = K.DjelatnikID LEFT JOIN PlacaKreditori KR ON KR.ID = "
            "K.KreditorID JOIN PlacaZaglavlja Z ON Z.ID = KP.ZaglavljeID JOIN PlacaObracunParametri P ON "
            "P.ID = Z.ObracunID WHERE coalesce(KP.IznosKredita, 0) <> 0 AND P.DatumObracuna::date BETWEEN " +
            SqlDatum(od) + " AND " + SqlDatum(doDatuma) + " AND K.RadnaOrganizacijaID = " + ro +
            Uvjet(QStringLiteral("K.DjelatnikID"), djelatnik) +
            Uvjet(QStringLiteral("K.KreditorID"), kreditor) + Uvjet(QStringLiteral("K.ID"), stavka) +
            FiltarAktivnosti(QStringLiteral("K.KreditAktivan"));
    else
        sql =
            "SELECT DJO.DjelatnikID::text AS DjelatnikID, D.Prezime, D.Ime, O.KreditorID::text AS "
            "KreditorID, coalesce(KR.Naziv, '(neupisan)') AS NazivKreditora, O.ID::text AS StavkaID, "
            "coalesce(O.Naziv, '(neupisana)') AS NazivStavke, O.Datum, coalesce(DJO.UkupanIznos, 0)::float8 "
            "AS UkupanIznos, coalesce(DJO.BrojRata, 0) AS BrojRata, coalesce(DJO.DonosSaldaKredita, "
            "0)::float8 AS DonosSaldaKredita, coalesce(DJO.ObustavaAktivna, 0) AS Aktivan, "
            "coalesce(DJO.SaldoSeSmanjuje, 0) AS SaldoSeSmanjuje, coalesce(P.DatumObracuna, "
            "OP.DatumKorekcije) AS DatumObracuna, P.DatumIsplate, CASE WHEN coalesce(DJO.SaldoSeUvecava, 0) "
            "= 1 THEN coalesce(OP.Iznos, 0) - coalesce(OP.IznosKorekcije, 0) ELSE 0 END::float8 AS Iznos, "
            "CASE WHEN coalesce(DJO.SaldoSeSmanjuje, 0) = 1 THEN coalesce(OP.Iznos, 0) - "
            "coalesce(OP.IznosKorekcije, 0) ELSE 0 END::float8 AS IznosIsplate FROM PlacaObustavePrometna OP "
            "JOIN PlacaDjelatnikObustave DJO ON DJO.ID = OP.DjelatnikObustaveID JOIN PlacaObustave O ON O.ID "
            "= DJO.ZaglavljeID JOIN KadrovskaDjelatnici D ON D.ID = DJO.DjelatnikID LEFT JOIN PlacaKreditori "
            "KR ON KR.ID = O.KreditorID LEFT JOIN PlacaZaglavlja Z ON Z.ID = OP.ZaglavljeID LEFT JOIN "
            "PlacaObracunParametri P ON P.ID = Z.ObracunID WHERE (coalesce(OP.Iznos, 0) <> 0 OR "
            "coalesce(OP.IznosKorekcije, 0) <> 0) AND coalesce(P.DatumObracuna, OP.DatumKorekcije)::date "
            "BETWEEN " +
            SqlDatum(od) + " AND " + SqlDatum(doDatuma) + " AND O.RadnaOrganizacijaID = " + ro +
            Uvjet(QStringLiteral("DJO.DjelatnikID"), djelatnik) +
            Uvjet(QStringLiteral("O.KreditorID"), kreditor) + Uvjet(QStringLiteral("O.ID"), stavka) +
            FiltarAktivnosti(QStringLiteral("DJO.ObustavaAktivna"));
    // Positions 5, 7 and 14 are the creditor's name, the item's name and the calculation date. A
    // column added in front of them in either statement shifts the sort. The date comes last, so
    // the balance runs forward in time within a block.
    sql += poDjelatnicima ? QStringLiteral(" ORDER BY D.Prezime, D.Ime, 5, 7, 14")
                          : QStringLiteral(" ORDER BY 5, D.Prezime, D.Ime, 7, 14");
    ado::TADOQuery q;
    Otvori(q, Veza(), sql);
    // The message is for deductions alone; loans without rows go on and give a page without
    // blocks.
    if (!krediti && q.Eof()) {
        framework::ShowMessage(QStringLiteral("Pod zadanim uvjetima ne postoje podaci za ispis."));
        return;
    }
    const QString razdoblje = dtpOdDatuma->Text() + " - " + dtpDoDatuma->Text();
    const QString rijec = rbAktivnostAktivne->isChecked()     ? QStringLiteral("AKTIVNIH")
                          : rbAktivnostNeaktivne->isChecked() ? QStringLiteral("NEAKTIVNIH")
                                                              : QStringLiteral("SVIH");
    QStringList h;
    GlavaStranice(h, FModul + (krediti ? " - REKAPITULACIJA KREDITA" : " - REKAPITULACIJA OBUSTAVA"),
                  kStilUzak);
    // The keys of the row before, one for each level. kNemaGrupe stands for a level that has no
    // heading yet, and setting a level back to it forces a new one.
    QString vanjski = kNemaGrupe, srednji = kNemaGrupe, stavkaKljuc = kNemaGrupe;
    bool blok = false, prviVanjski = true;
    int rbr = 0;
    double ukupno = 0, uplate = 0, isplate = 0;
    // Ends the open table of movements, for deductions after a line with the period's sums. It can
    // be called at any change of group, since it does nothing when no table is open.
    const auto zatvoriBlok = [&]() {
        if (!blok)
            return;
        if (!krediti)
            h << "<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td>" +
                     TdD(QStringLiteral("UKUPNO:"), "class=\"okvirT\"") +
                     TdD(Iznos(uplate), "class=\"okvirT\"") + TdD(Iznos(isplate), "class=\"okvirT\"") +
                     "<td>&nbsp;</td></tr>";
        h << QStringLiteral("</table>");
        blok = false;
    };
    for (; !q.Eof(); q.Next()) {
        const QString dj = GolKljuc(q.FieldByName("DjelatnikID").AsString()),
                      kr = GolKljuc(q.FieldByName("KreditorID").AsString()),
                      st = GolKljuc(q.FieldByName("StavkaID").AsString());
        const QString imeDjelatnika =
                          q.FieldByName("Prezime").AsString() + ", " + q.FieldByName("Ime").AsString(),
                      nazivKreditora = q.FieldByName("NazivKreditora").AsString();
        // Outer and middle level for the chosen layout; the comparisons below work on v and s and
        // need not know which of them is the employee.
        const QString v = poDjelatnicima ? dj : kr, s = poDjelatnicima ? kr : dj;
        if (v != vanjski) {
            zatvoriBlok();
            if (vanjski != kNemaGrupe)
                h << QStringLiteral("<div>&nbsp;</div>");
            // A new outer group starts the inner levels anew. If two employees in a row owe the
            // same creditor, the second would otherwise be printed without the creditor's heading.
            srednji = stavkaKljuc = kNemaGrupe;
            // The first group stays on the first page; a break there would leave an empty sheet in
            // front.
            const bool prijelom = cbIspisNaNovomListu->isChecked() && !prviVanjski;
            h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\"" +
                     QString(prijelom ? " style=\"page-break-before: always\"" : "") +
                     "><tr><td class=\"okvirTB bojaSiva\" width=\"30%\"><b>" +
                     HtmlTekst(shell::VelikaSlova(poDjelatnicima ? imeDjelatnika : nazivKreditora)) +
                     "</b></td><td class=\"okvirTB bojaSiva\" width=\"70%\" align=\"right\">" +
                     (krediti ? QStringLiteral("REKAPITULACIJA KREDITA za period ")
                              : "REKAPITULACIJA " + rijec + " OBUSTAVA za period ") +
                     razdoblje + "</td></tr></table><div>&nbsp;</div>";
            prviVanjski = false;
        }
        if (s != srednji) {
            if (blok) {
                zatvoriBlok();
                h << QStringLiteral("<div>&nbsp;</div>");
            }
            // Needed in the layout by creditors: two employees can hold the same deduction, so the
            // item's key alone would not show that a new block has to begin with its own opening
            // balance.
            stavkaKljuc = kNemaGrupe;
            h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr><td class=\"okvirT bojaSiva\" "
                 "width=\"10%\">" +
                     QString(poDjelatnicima ? "Kreditor:" : "Djelatnik:") +
                     "</td><td class=\"okvirT bojaSiva\" width=\"90%\"><b>" +
                     HtmlTekst(poDjelatnicima ? nazivKreditora : imeDjelatnika) + "</b></td></tr></table>";
        }
        // Starts a block: the item's particulars, the balance brought into the period, and the
        // head of the table of movements.
        if (st != stavkaKljuc) {
            zatvoriBlok();
            const QString mala = QStringLiteral("class=\"okvirRB fontNajmanji\"");
            h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr><td "
                 "colspan=\"7\">&nbsp;</td></tr><tr><td width=\"10%\">" +
                     QString(krediti ? "Kredit:" : "Obustava:") + "</td><td width=\"50%\"><b>" +
                     HtmlTekst(q.FieldByName("NazivStavke").AsString()) +
                     "</b></td><td width=\"3%\" class=\"okvirLTRB fontNajmanji\">" +
                     QString(krediti ? "Aktivan" : "Aktivna") +
                     "</td><td width=\"10%\" class=\"okvirTRB fontNajmanji\">Datum</td><td width=\"10%\" "
                     "class=\"okvirTRB fontNajmanji\" align=\"right\" nowrap>Ukupan iznos</td><td "
                     "width=\"7%\" class=\"okvirTRB fontNajmanji\" align=\"right\" nowrap>Broj rata</td><td "
                     "width=\"10%\" class=\"okvirTRB fontNajmanji\" align=\"right\" nowrap>Donos "
                     "salda</td></tr>";
            double donos = 0;
            if (krediti) {
                h << "<tr><td>&nbsp;</td><td>&nbsp;</td>" +
                         Td(q.FieldByName("Aktivan").AsInteger() == 1 ? QStringLiteral("DA")
                                                                      : QStringLiteral("NE"),
                            "class=\"okvirLRB fontNajmanji\"") +
                         Td(DatumTekst(q.FieldByName("Datum").AsDateTime()), mala) +
                         TdD(Iznos(q.FieldByName("UkupanIznos").AsFloat()), mala) +
                         TdD(q.FieldByName("BrojRata").AsString(), mala) +
                         TdD(Iznos(q.FieldByName("DonosSaldaKredita").AsFloat()), mala) + "</tr>";
                // What was paid before the period: the amount carried over plus the instalments of
                // earlier runs. With 500 carried over and two earlier instalments of 100 the block
                // opens at 700. An instalment of 100 then shows 800 paid, and 1200 left of a loan
                // of 2000.
                donos = q.FieldByName("DonosSaldaKredita").AsFloat() +
                        Veza()
                            .ExecuteScalar(
                                "SELECT coalesce(sum(KP.IznosKredita), 0)::float8 AS DonosKredita FROM "
                                "PlacaKreditiPrometna KP JOIN PlacaZaglavlja Z ON Z.ID = KP.ZaglavljeID JOIN "
                                "PlacaObracunParametri P ON P.ID = Z.ObracunID WHERE KP.KreditID = " +
                                Kljuc(st) + " AND P.DatumObracuna::date < " + SqlDatum(od))
                            .toDouble();
            } else {
                ado::TADOQuery u;
                // An employee can have several contracts for one deduction. Each gets its line of
                // particulars here, while their movements follow in one table.
                Otvori(u, Veza(),
                       "SELECT coalesce(DJO.ObustavaAktivna, 0) AS Aktivna, O.Datum, "
                       "coalesce(DJO.UkupanIznos, 0)::float8 AS UkupanIznos, coalesce(DJO.BrojRata, 0) AS "
                       "BrojRata, coalesce(DJO.DonosSaldaKredita, 0)::float8 AS DonosSaldaKredita FROM "
                       "PlacaDjelatnikObustave DJO JOIN PlacaObustave O ON O.ID = DJO.ZaglavljeID WHERE "
                       "DJO.DjelatnikID = " +
                           Kljuc(dj) + " AND O.ID = " + Kljuc(st) +
                           FiltarAktivnosti(QStringLiteral("DJO.ObustavaAktivna")) + " ORDER BY DJO.Datum");
                for (; !u.Eof(); u.Next())
                    h << "<tr><td>&nbsp;</td><td>&nbsp;</td>" +
                             Td(u.FieldByName("Aktivna").AsInteger() == 1 ? QStringLiteral("DA")
                                                                          : QStringLiteral("NE"),
                                "class=\"okvirLRB fontNajmanji\"") +
                             Td(DatumTekst(u.FieldByName("Datum").AsDateTime()), mala) +
                             TdD(Iznos(u.FieldByName("UkupanIznos").AsFloat()), mala) +
                             TdD(u.FieldByName("BrojRata").AsString(), mala) +
                             TdD(Iznos(u.FieldByName("DonosSaldaKredita").AsFloat()), mala) + "</tr>";
                // The net movements before the first day, over the employee's contracts for this
                // deduction, plus the amount carried over. The activity filter is the same as in
                // the main statement, so the opening balance and the printed rows cover the same
                // contracts.
                const double prijenos =
                    q.FieldByName("DonosSaldaKredita").AsFloat() +
                    Veza()
                        .ExecuteScalar(
                            "SELECT coalesce(sum(coalesce(OP.Iznos, 0) - coalesce(OP.IznosKorekcije, 0)), "
                            "0)::float8 AS DonosObustave FROM PlacaObustavePrometna OP JOIN "
                            "PlacaDjelatnikObustave DJO ON DJO.ID = OP.DjelatnikObustaveID LEFT JOIN "
                            "PlacaZaglavlja Z ON Z.ID = OP.ZaglavljeID LEFT JOIN PlacaObracunParametri P ON "
                            "P.ID = Z.ObracunID WHERE DJO.DjelatnikID = " +
                            Kljuc(dj) + " AND DJO.ZaglavljeID = " + Kljuc(st) +
                            " AND coalesce(P.DatumObracuna, OP.DatumKorekcije)::date < " + SqlDatum(od) +
                            FiltarAktivnosti(QStringLiteral("DJO.ObustavaAktivna")))
                        .toDouble();
                // A falling balance starts from the contract's total. With 1000 in all and 300
                // moved earlier it opens at 700, and a payout of 100 brings it to 600. A balance
                // that does not fall opens at the 300 itself.
                donos = q.FieldByName("SaldoSeSmanjuje").AsInteger() == 1
                            ? q.FieldByName("UkupanIznos").AsFloat() - prijenos
                            : prijenos;
            }
            // Closes the table of particulars before the table of movements is opened. The latter
            // stays open over the following rows until zatvoriBlok ends it.
            h << QStringLiteral("</table><div>&nbsp;</div>");
            h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><thead style=\"display: "
                 "table-header-group\"><tr><td width=\"10%\"></td>" +
                     QString(
                         krediti
                             ? "<td class=\"okvirRB\" width=\"10%\" align=\"right\" nowrap>Red. broj</td><td "
                               "class=\"okvirRB\" width=\"15%\" align=\"right\" nowrap>Datum "
                               "obračuna</td><td class=\"okvirRB\" width=\"15%\" align=\"right\" "
                               "nowrap>Datum uplate</td><td class=\"okvirRB\" width=\"15%\" align=\"right\" "
                               "nowrap>Uplaćeni iznos</td><td class=\"okvirRB\" width=\"15%\" "
                               "align=\"right\" nowrap>Ukupno uplaćeno</td><td class=\"okvirRB\" "
                               "width=\"20%\" align=\"right\" nowrap>Preostalo za uplatu</td>"
                             : "<td class=\"okvirRB\" align=\"right\" nowrap>Red. broj</td><td "
                               "class=\"okvirRB\" align=\"right\" nowrap>Datum obračuna</td><td "
                               "class=\"okvirRB\" align=\"right\" nowrap>Datum uplate</td><td "
                               "class=\"okvirRB\" align=\"right\" nowrap>UPLATA</td><td class=\"okvirRB\" "
                               "align=\"right\" nowrap>ISPLATA</td><td class=\"okvirRB\" align=\"right\" "
                               "nowrap>SALDO</td>") +
                     "</tr></thead>";
            blok = true;
            // The balance goes on from before the period, while the two sums and the numbering
            // cover the rows of the period alone.
            ukupno = donos;
            uplate = isplate = 0;
            rbr = 0;
        }
        const double iznos = q.FieldByName("Iznos").AsFloat(),
                     isplata = q.FieldByName("IznosIsplate").AsFloat();
        ++rbr;
        if (krediti) {
            // Added before the line is written, so the line shows the state after this instalment.
            // The remainder is the loan's total less that state.
            ukupno += iznos;
            h << "<tr><td>&nbsp;</td>" + TdD(QString::number(rbr) + ".") +
                     TdD(DatumTekst(q.FieldByName("DatumObracuna").AsDateTime())) +
                     TdD(DatumTekst(q.FieldByName("DatumIsplate").AsDateTime())) + TdD(Iznos(iznos)) +
                     TdD(Iznos(ukupno)) + TdD(Iznos(q.FieldByName("UkupanIznos").AsFloat() - ukupno)) +
                     "</tr>";
        } else {
            // A payment in raises the balance and a payout lowers it; a row usually has one of the
            // two at 0, depending on the contract's flags.
            ukupno += iznos - isplata;
            uplate += iznos;
            isplate += isplata;
            QString oznaka = QString::number(rbr) + ".";
            // The mark tells active rows from inactive ones when both are printed together; with a
            // single kind chosen it would say nothing new.
            if (rbAktivnostSve->isChecked())
                oznaka += q.FieldByName("Aktivan").AsInteger() == 1 ? QStringLiteral(" [A]")
                                                                    : QStringLiteral(" [N]");
            // The left joins leave the payout date null for a movement that has no run, and the
            // line then says "Korekcija" in place of the date.
            const bool korekcija = q.FieldByName("DatumIsplate").IsNull();
            h << "<tr><td>&nbsp;</td>" + TdD(oznaka) +
                     TdD(DatumTekst(q.FieldByName("DatumObracuna").AsDateTime())) +
                     (korekcija ? Td(QStringLiteral("Korekcija"))
                                : TdD(DatumTekst(q.FieldByName("DatumIsplate").AsDateTime()))) +
                     TdD(Iznos(iznos)) + TdD(Iznos(isplata)) + TdD(Iznos(ukupno)) + "</tr>";
        }
        // The keys move on after the row is printed, as the comparisons above still need those of
        // the row before.
        vanjski = v;
        srednji = s;
        stavkaKljuc = st;
    }
    // The last block has no following row that would close it. Without rows there is no open table
    // and nothing is added.
    zatvoriBlok();
    h << QStringLiteral("<p>&nbsp;</p></body></html>");
    framework::izvjestaj::RepBegin(1, false);
    for (const QString& r : h)
        framework::izvjestaj::RepWrite(r);
    // RepEnd can give back no viewer, hence the test before its header and footer are set.
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(this, false)) {
        v->FHeader.clear();
        v->FFooter = QStringLiteral(" ");
    }
    // After the print the three choices return to "all" and the lists are read again; the period
    // and the activity choice stay as they were.
    AktivnostClick();
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi::TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi(
    QWidget* owner, const QString& modul, const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Rekapitulacija s korekcijom po obustavi"), ro,
                            {false, false, false, false}) {
    setObjectName(QStringLiteral("frmPlaceIspisRekapitulacijaKorekcijePoObustavi"));
    // The rows are picked by the date of the employee's contract, not by a run, so the run grid is
    // hidden.
    grdObracun->parentWidget()->hide();
    QGroupBox* u = grupa(QStringLiteral("Uvjeti:"));
    leKreditor = new QComboBox(u);
    leKreditor->setObjectName(QStringLiteral("leKreditor"));
    leObustava = new QComboBox(u);
    leObustava->setObjectName(QStringLiteral("leObustava"));
    edtKorekcija = new QLineEdit(u);
    edtKorekcija->setObjectName(QStringLiteral("edtKorekcija"));
    // Depends on grupa() giving the box a QFormLayout, as Popis and DatumPolje do.
    auto* f = static_cast<QFormLayout*>(u->layout());
    f->addRow(QStringLiteral("Kreditor:"), leKreditor);
    f->addRow(QStringLiteral("Obustava:"), leObustava);
    f->addRow(QStringLiteral("Korekcija:"), edtKorekcija);
    f->addRow(QString(), new QLabel(QStringLiteral("%"), u));
    QGroupBox* p = grupa(QStringLiteral("Za period:"));
    dtpOdDatuma = DatumPolje(p, "dtpOdDatuma", QStringLiteral("Od datuma obustave:"));
    dtpDoDatuma = DatumPolje(p, "dtpDoDatuma", QStringLiteral("Do datuma obustave:"));
    // The deductions offered depend on the creditor, so a change of creditor reads them again and
    // drops the earlier choice.
    framework::On(leKreditor, &QComboBox::currentIndexChanged, this, [this] { UcitajObustave(); });
    dodajGumbe();
}

void TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi::FormShow() {
    // As in the recapitulation above, TfrmPlaceIspisDijalog's own FormShow is passed over.
    framework::TfrmInheritForm::FormShow();
    SetCaption(FModul + " - " + naslov_);
    ado::TADOQuery q;
    // One row in any case: the first and last contract date of the active deductions, with the
    // server's time beside them. Without such contracts the period runs from 1.1.2000 to the
    // server's today.
    Otvori(q, Veza(),
           "SELECT min(DJO.Datum) AS Od, max(DJO.Datum) AS Do, now() AS Sada FROM PlacaDjelatnikObustave DJO "
           "JOIN PlacaObustave O ON O.ID = DJO.ZaglavljeID WHERE DJO.ObustavaAktivna = 1 AND "
           "O.RadnaOrganizacijaID = " +
               Kljuc(RadnaOrganizacijaID) + " AND O.VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID));
    dtpOdDatuma->SetDate(q.FieldByName("Od").IsNull() ? QDate(2000, 1, 1)
                                                      : q.FieldByName("Od").AsDateTime().date());
    dtpDoDatuma->SetDate(q.FieldByName("Do").IsNull() ? q.FieldByName("Sada").AsDateTime().date()
                                                      : q.FieldByName("Do").AsDateTime().date());
    // The creditors come first, because UcitajObustave takes its condition from their list.
    UcitajKreditore();
    if (leKreditor->count() == 0) {
        framework::ShowMessage(QStringLiteral("Ne postoje kreditori za obustave."));
        // Closing is put off to the event loop, so the form is not closed while it is still being
        // shown.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    UcitajObustave();
    edtKorekcija->setText(QStringLiteral("0"));
    dtpOdDatuma->setFocus();
}

void TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi::UcitajKreditore() {
    // Offers creditors with at least one active contract that has a movement, within the entity
    // and the income kind.
    NapuniPopis(leKreditor, QStringLiteral("qKreditori"),
                "SELECT DISTINCT KR.ID::text AS ID, coalesce(KR.Naziv, '(neupisan)') AS Naziv FROM "
                "PlacaKreditori KR JOIN PlacaObustave O ON O.KreditorID = KR.ID JOIN PlacaDjelatnikObustave "
                "DJO ON DJO.ZaglavljeID = O.ID WHERE O.RadnaOrganizacijaID = " +
                    Kljuc(RadnaOrganizacijaID) + " AND O.VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
                    " AND coalesce(DJO.ObustavaAktivna, 0) = 1" + kImaPromet + " ORDER BY 2");
}

void TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi::UcitajObustave() {
    // The list's current row: the chosen creditor, or the first one while none is chosen.
    const QString kreditor = leKreditor->currentIndex() >= 0 ? leKreditor->currentData().toString()
                             : leKreditor->count() > 0       ? leKreditor->itemData(0).toString()
                                                             : QString();
    NapuniPopis(
        leObustava, QStringLiteral("qObustave"),
        "SELECT DISTINCT O.ID::text AS ID, coalesce(O.Naziv, '(neupisana)') AS Naziv FROM PlacaObustave O "
        "JOIN PlacaDjelatnikObustave DJO ON DJO.ZaglavljeID = O.ID WHERE O.RadnaOrganizacijaID = " +
            Kljuc(RadnaOrganizacijaID) + " AND O.VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
            " AND O.KreditorID = " + Kljuc(kreditor) + " AND coalesce(DJO.ObustavaAktivna, 0) = 1" +
            kImaPromet + " ORDER BY 2");
    // No deduction is chosen for the clerk. ProvjeriUvjete relies on this when it asks for one.
    leObustava->setCurrentIndex(-1);
}

// Checks in the order of the fields and stops at the first fault, with the focus on the field
// concerned. The percentage is of use to the caller only after a true result.
bool TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi::ProvjeriUvjete(double& postotak) {
    QDate od, doDatuma;
    if (!Razdoblje(dtpOdDatuma, dtpDoDatuma, od, doDatuma))
        return false;
    if (leKreditor->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Niste izabrali kreditora."));
        leKreditor->setFocus();
        return false;
    }
    if (leObustava->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Niste izabrali obustavu."));
        leObustava->setFocus();
        return false;
    }
    QString t = shell::UkloniTocke(edtKorekcija->text().trimmed());
    t.replace(',', '.');
    bool ok = false;
    postotak = t.toDouble(&ok);
    // "nan" and "inf" read as numbers but are none the query could take.
    if (t.isEmpty() || !ok || !std::isfinite(postotak) || postotak == 0) {
        framework::ShowMessage(QStringLiteral("Niste upisali korekciju."));
        edtKorekcija->setText(QStringLiteral("0"));
        edtKorekcija->setFocus();
        return false;
    }
    return true;
}

void TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi::btnPrikaziClick() {
    double postotak = 0;
    if (!ProvjeriUvjete(postotak))
        return;
    // Read again from the edits, as ProvjeriUvjete checks the dates without handing them out.
    const QDate od = dtpOdDatuma->Date().toDate(), doDatuma = dtpDoDatuma->Date().toDate();
    ado::TADOQuery q;
    // The percentage goes in with six decimals in fixed notation, so it cannot turn into an
    // exponent. The contracts under one name are summed first and the correction is rounded once:
    // two contracts of 100.10 at 2.5 percent give 200.20 and a correction of 5.01, while rounding
    // each would give 2.50 twice, or 5.00.
    Otvori(q, Veza(),
           "SELECT D.Prezime, D.Ime, sum(coalesce(DJO.UkupanIznos, 0))::float8 AS UkupanIznos, "
           "round(sum(coalesce(DJO.UkupanIznos, 0)) * " +
               QString::number(postotak, 'f', 6) +
               " / 100, 2)::float8 AS IznosKorekcije FROM PlacaDjelatnikObustave DJO JOIN PlacaObustave O ON "
               "O.ID = DJO.ZaglavljeID JOIN KadrovskaDjelatnici D ON D.ID = DJO.DjelatnikID WHERE O.ID = " +
               Kljuc(leObustava->currentData().toString()) + " AND O.RadnaOrganizacijaID = " +
               Kljuc(RadnaOrganizacijaID) + " AND O.VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
               " AND O.KreditorID = " + Kljuc(leKreditor->currentData().toString()) +
               " AND coalesce(O.DozvoljenaKorekcija, 0) = 1 AND coalesce(DJO.ObustavaAktivna, 0) = 1 AND "
               "DJO.Datum::date BETWEEN " +
               SqlDatum(od) + " AND " + SqlDatum(doDatuma) +
               " GROUP BY D.Prezime, D.Ime ORDER BY D.Prezime, D.Ime");
    // Also reached when the chosen deduction does not allow a correction: the list offers it all
    // the same, and the condition on DozvoljenaKorekcija stands in this statement alone.
    if (q.Eof()) {
        framework::ShowMessage(QStringLiteral("Pod zadanim uvjetima ne postoje podaci za ispis."));
        return;
    }
    const QString naziv = ProcitajSubjekt(Veza(), RadnaOrganizacijaID).Naziv;
    QStringList h;
    GlavaStranice(h, FModul + " - REKAPITULACIJA S KOREKCIJOM PO OBUSTAVI", kStilUzak);
    const QString m = QStringLiteral("class=\"fontNajmanji\"");
    const QString md = QStringLiteral("class=\"fontNajmanji\" align=\"right\"");
    // The percentage is printed as the clerk typed it, not from the parsed number, and is escaped
    // like the names because it is free text.
    h << "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr>" + Td(QStringLiteral("Kreditor:"), m) +
             Td(HtmlTekst(leKreditor->currentText())) + Td(QStringLiteral("Poslovni subjekt:"), md) +
             Td(HtmlTekst(naziv), m) + "</tr><tr>" + Td(QStringLiteral("Obustava:"), m) +
             Td(HtmlTekst(leObustava->currentText())) + Td(QStringLiteral("Vrsta dohotka:"), md) +
             Td(HtmlTekst(FModul), m) + "</tr><tr>" + Td(QStringLiteral("Period obustave:"), m) +
             Td(dtpOdDatuma->Text() + " - " + dtpDoDatuma->Text()) + Td(QStringLiteral("Datum ispisa:"), md) +
             Td(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), m) + "</tr><tr>" +
             Td(QStringLiteral("Postotak korekcije:"), m) + Td(HtmlTekst(edtKorekcija->text()) + " %") +
             "<td>&nbsp;</td><td>&nbsp;</td></tr></table>";
    h << QStringLiteral("<table width=\"100%\"><tr><td class=\"fontVeliki\" align=\"right\"> REKAPITULACIJA "
                        "S KOREKCIJOM PO OBUSTAVI<br>&nbsp;</td></tr></table>");
    // The head stands in a thead with its own display style, so that it can be repeated on each
    // printed page of a long table.
    h << QStringLiteral(
        "<table width=\"100%\"><thead style=\"display: table-header-group\"><tr><td class=\"bojaSiva "
        "okvirLTRB\" valign=\"middle\" align=\"right\">R.br.</td><td class=\"bojaSiva okvirTRB\" "
        "valign=\"middle\">Prezime, ime</td><td class=\"bojaSiva okvirTRB\" valign=\"middle\" "
        "align=\"right\">Ukupno podignuto</td><td class=\"bojaSiva okvirTRB\" valign=\"middle\" "
        "align=\"right\">Iznos korekcije</td><td class=\"bojaSiva okvirTRB\" "
        "valign=\"middle\">Napomena</td></tr></thead>");
    int rbr = 0;
    for (; !q.Eof(); q.Next())
        h << "<tr>" + TdD(QString::number(++rbr) + ".", "class=\"okvirB\"") +
                 Td(HtmlTekst(q.FieldByName("Prezime").AsString() + ", " + q.FieldByName("Ime").AsString()),
                    "class=\"okvirB\"") +
                 TdD(Iznos(q.FieldByName("UkupanIznos").AsFloat()), "class=\"okvirB\"") +
                 TdD(Iznos(q.FieldByName("IznosKorekcije").AsFloat()), "class=\"okvirB\"") +
                 Td(QStringLiteral(" &nbsp; "), "class=\"okvirB\"") + "</tr>";
    h << QStringLiteral("</table><p>&nbsp;</p></body></html>");
    // The numbering of the lines doubles as the row count for the report, so the report is begun
    // after the loop has ended.
    framework::izvjestaj::RepBegin(rbr, false);
    for (const QString& r : h)
        framework::izvjestaj::RepWrite(r);
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace payroll::izvjestaji
