/*
 * Prints the annual reconciliation of tax and surtax in two forms: a page for each chosen employee
 * who has a correction in the chosen year, and one table of a whole reconciling run. Both dialogs
 * fill their grid in FormShow, and btnPrikaziClick reads the choice, gathers HTML pieces in a
 * string list and hands them over for display. They share the column list kGodisnjiStupci, which
 * drives both the SELECT and the order of the printed cells, and GlavaGodisnjeTablice, whose
 * headings must stay in step with that list.
 */
#include "payroll/izvjestaji/GodisnjiIzvjestaji.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "payroll/izvjestaji/GodisnjiObracun.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonText.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::izvjestaji {

namespace {

using framework::izvjestaj::HtmlTekst;

const QString kNovaLinija = QStringLiteral("\r\n");

// The annual columns of a header, in the order the reports print them.
const char* const kGodisnjiStupci[] = {
    "GodisnjiNetoUkupno",
    "GodisnjaSumaIskoristenoOslobodjenjeIznos",
    "GodisnjaSumaPoreznaOsnovicaIznos",
    "GodisnjaSumaPorezIznos",
    "GodisnjaSumaPrirezIznos",
    "GodisnjaObvezaIskoristenoOslobodjenjeIznos",
    "GodisnjaObvezaPoreznaOsnovicaIznos",
    "GodisnjaObvezaPorezIznos",
    "GodisnjaObvezaPrirezIznos",
    "GodisnjaKorekcijaPoreznaOsnovicaIznos",
    "GodisnjaKorekcijaPorezIznos",
    "GodisnjaKorekcijaPrirezIznos",
};

// The two header rows of the reconciliation's table: with the name column and the last payout's
// tax (the recapitulation) or without them (one employee's page).
QString GlavaGodisnjeTablice(bool rekapitulacija) {
    // The table's heading cells go through this helper, which centres them and appends the spans
    // given by the caller.
    const auto c = [](const QString& t, const QString& atr = {}) { return Td(t, "align=\"center\" " + atr); };
    QString h = "<tr class=\"bojaSiva\">";
    if (rekapitulacija)
        h += c(QStringLiteral("PREZIME I IME"), "rowspan=\"2\"");
    // The spans must add up to the cells of a body row: 1 for income, 4 by payouts, 4 by the
    // annual calculation and 3 for the correction make the 12 entries of kGodisnjiStupci, and the
    // amount for the tax return is the 13th. The recapitulation adds the name in front and the
    // last payout's tax before the final column, which makes 15.
    h += c(QStringLiteral("Dohodak<br>-<br>Doprinosi"), "rowspan=\"2\"") +
         c(QStringLiteral("PO ISPLATAMA"), "colspan=\"4\"") +
         c(QStringLiteral("PO GODIŠNJEM OBRAČUNU"), "colspan=\"4\"") +
         c(QStringLiteral("KOREKCIJA"), "colspan=\"3\"");
    if (rekapitulacija)
        h += c(QStringLiteral("Zadnja<br>isplata"));
    h += c(QStringLiteral("Iznos<br>za por.<br>prijavu")) + "</tr><tr class=\"bojaSiva\">";
    // The cells with rowspan 2 reach into this row and get no label here. The first eleven labels
    // belong to the groups of 4, 4 and 3, the last "Porez" to a single column; the recapitulation
    // has two such columns and so needs one more.
    for (const char* t : {"Olakšica", "Osnovica", "Porez", "Prirez", "Olakšica", "Osnovica", "Porez",
                          "Prirez", "Osnovica", "Porez", "Prirez", "Porez"})
        h += c(QString::fromUtf8(t));
    if (rekapitulacija)
        h += c(QStringLiteral("Porez"));
    return h + "</tr>";
}

// The reconciliation tables have up to 15 columns, so their amounts are kept from breaking across
// lines.
QString IznosBezPrijeloma(double v) {
    return TdD(Iznos(v), QStringLiteral("nowrap"));
}

} // namespace

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisGodisnjiObracunPoreza::TfrmPlaceIspisGodisnjiObracunPoreza(QWidget* owner, const QString& modul,
                                                                         const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Godišnji obračun poreza i prireza"), ro,
                            {true, false, false, false}) {
    setObjectName(QStringLiteral("frmPlaceIspisGodisnjiObracunPoreza"));
    // The grid from the base dialog is reused as a plain list of years, so its other columns are
    // hidden.
    for (int c = 0; c < grdObracun->columnCount(); ++c)
        grdObracun->setColumnHidden(c, c != cGodina);
    grdObracun->setHorizontalHeaderItem(cGodina, new QTableWidgetItem(QStringLiteral("Godina isplate")));
    // The unchecked cast relies on the grid's parent being a QGroupBox; if the base dialog places
    // the grid in another kind of widget, this line must change too.
    static_cast<QGroupBox*>(grdObracun->parentWidget())->setTitle(QStringLiteral("Godina isplate:"));
    auto* g = new QGroupBox(QStringLiteral("Djelatnici:"), this);
    auto* l = new QVBoxLayout(g);
    btnOznaciSveDjelatnike = new QPushButton(QStringLiteral("Označi sve djelatnike"), g);
    btnOznaciSveDjelatnike->setObjectName(QStringLiteral("btnOznaciSveDjelatnike"));
    btnOznaciSveDjelatnike->setCheckable(true);
    grdDjelatnici = MrezaDjelatnika(g);
    l->addWidget(btnOznaciSveDjelatnike);
    l->addWidget(grdDjelatnici);
    glavni_->addWidget(g);
    // Tied to clicked, which Qt emits for the user's click but not for setChecked.
    // UcitajDjelatnike can therefore reset the button without running the handler.
    framework::On(btnOznaciSveDjelatnike, &QPushButton::clicked, this,
                  [this] { btnOznaciSveDjelatnikeClick(); });
    dodajGumbe();
}

void TfrmPlaceIspisGodisnjiObracunPoreza::FormShow() {
    // The qualified call goes straight to TfrmInheritForm, so a FormShow of TfrmPlaceIspisDijalog
    // would not run here; the caption and the list of years are set below instead.
    framework::TfrmInheritForm::FormShow();
    framework::HourglassCursor();
    SetCaption(FModul + " - " + naslov_);
    ado::TADOQuery q;
    // Grouping by the first column gives each year of payment once, newest first. Runs without a
    // payment date have no year and are left out.
    Otvori(q, Veza(),
           "SELECT extract(year FROM DatumIsplate)::int AS GodinaIsplate FROM PlacaObracunParametri WHERE "
           "RadnaOrganizacijaID = " +
               Kljuc(RadnaOrganizacijaID) + " AND VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
               " AND DatumIsplate IS NOT NULL GROUP BY 1 ORDER BY 1 DESC");
    QList<QStringList> redovi;
    for (; !q.Eof(); q.Next()) {
        // The year stands in both leading values of the row: the first, where the recapitulation
        // puts the run's ID, is read back below as a number.
        const QString g = q.FieldByName("GodinaIsplate").AsString();
        redovi << QStringList{g, g};
    }
    PopuniObracune(redovi, true);
    framework::NormalCursor();
    if (redovi.isEmpty())
        framework::ShowMessage("Ne postoje evidentirane isplate [" + FModul + "] za izvješće.");
    // The rows come newest first, so the first one holds the latest year with a payout; without
    // payouts the current year is taken.
    godinaLjestvice_ = redovi.isEmpty() ? QDate::currentDate().year() : redovi.first().first().toInt();
    GodisnjaLjestvica l;
    // Only a warning: the dialog still opens and the employees are loaded.
    if (!GodisnjiObracun(Veza(), FVrstaDohotkaID).Ljestvica(godinaLjestvice_, l))
        framework::ShowMessage("Nisu ažurirane godišnje porezne stope." + kNovaLinija +
                               "[Plaće -> Matični podaci -> Djelatnici -> Godišnje porezne stope]");
    UcitajDjelatnike();
    grdObracun->setFocus();
    Skip = false;
}

void TfrmPlaceIspisGodisnjiObracunPoreza::UcitajDjelatnike() {
    // Emptied before the query, so a failed read leaves an empty list and not the rows of an
    // earlier load.
    grdDjelatnici->setRowCount(0);
    ado::TADOQuery q;
    try {
        // EXISTS lists an employee once, however many workplaces he has in the organisation. The
        // module's name picks the flag a workplace must carry: PrimaPlacu for "Plaće",
        // PrimaDrugiDohodak for any other name.
        Otvori(q, Veza(),
               "SELECT D.ID::text AS ID, D.Prezime || ', ' || D.Ime AS PrezimeIme, coalesce(D.OznakaRadnika, "
               "'') AS "
               "OznakaRadnika FROM KadrovskaDjelatnici D WHERE EXISTS (SELECT 1 FROM "
               "KadrovskaDjelatniciRadnaMjesta M "
               "WHERE M.DjelatnikID = D.ID AND M.RadnaOrganizacijaID = " +
                   Kljuc(RadnaOrganizacijaID) +
                   (FModul == QStringLiteral("Plaće") ? " AND M.PrimaPlacu = 1"
                                                      : " AND M.PrimaDrugiDohodak = 1") +
                   ") ORDER BY D.Prezime, D.Ime");
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Neuspio dohvat djelatnika koji ispunjavaju uvjete." + kNovaLinija +
                               kNovaLinija + e.message());
        return;
    }
    for (; !q.Eof(); q.Next()) {
        const int r = grdDjelatnici->rowCount();
        grdDjelatnici->insertRow(r);
        grdDjelatnici->setItem(r, 0, new QTableWidgetItem(q.FieldByName("ID").AsString()));
        grdDjelatnici->setItem(r, 1, new QTableWidgetItem(q.FieldByName("PrezimeIme").AsString()));
        grdDjelatnici->setItem(r, 2, new QTableWidgetItem(q.FieldByName("OznakaRadnika").AsString()));
    }
    // While the form is not yet visible, an empty list is passed over without a message.
    if (grdDjelatnici->rowCount() == 0 && isVisible())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirani djelatnici."));
    // A freshly filled grid should not inherit the state of "select all", so the button goes back
    // to unchecked and its caption is set by hand to match.
    btnOznaciSveDjelatnike->setChecked(false);
    btnOznaciSveDjelatnike->setText(QStringLiteral("Označi sve djelatnike"));
}

// The button has already switched when clicked arrives, so isChecked gives the new state; the
// caption then names what the next click will do.
void TfrmPlaceIspisGodisnjiObracunPoreza::btnOznaciSveDjelatnikeClick() {
    const bool sve = btnOznaciSveDjelatnike->isChecked();
    if (sve)
        grdDjelatnici->selectAll();
    else
        grdDjelatnici->clearSelection();
    btnOznaciSveDjelatnike->setText(sve ? QStringLiteral("Odznači sve djelatnike")
                                        : QStringLiteral("Označi sve djelatnike"));
}

void TfrmPlaceIspisGodisnjiObracunPoreza::btnPrikaziClick() {
    // Both choices are checked before the first query. The row numbers are copied out of the
    // selection, and the pages follow the order in which selectedRows returns them.
    QList<int> odabrani;
    for (const QModelIndex& i : grdDjelatnici->selectionModel()->selectedRows())
        odabrani << i.row();
    if (odabrani.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jednog djelatnika za izvješće."));
        return;
    }
    // A table can have a current cell without a selected row, so both are asked for before the
    // year is read from the current row.
    if (grdObracun->currentRow() < 0 || grdObracun->selectionModel()->selectedRows().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jednu godinu za izvješće."));
        return;
    }
    const int y = grdObracun->item(grdObracun->currentRow(), cGodina)->text().toInt();
    GodisnjaLjestvica ljestvica;
    GodisnjiObracun(Veza(), FVrstaDohotkaID).Ljestvica(godinaLjestvice_, ljestvica);
    ado::TADOQuery ro;
    Otvori(ro, Veza(),
           "SELECT coalesce(Naziv, '') AS Naziv, coalesce(Adresa, '') || coalesce(' ' || Adresa_KucniBroj, "
           "'') || "
           "coalesce(Adresa_DodatakKucnomBroju, '') AS Adresa, coalesce(Mjesto, '') AS Mjesto, "
           "coalesce(PorezniBroj, "
           "'') AS PorezniBroj FROM RadneOrganizacije WHERE ID = " +
               Kljuc(RadnaOrganizacijaID));
    // Shared tail of three queries for each employee: the test for a correction, the annual sums
    // and the search for the reconciling run. It ends at an open comparison, so each use must
    // append the employee's key, and further conditions may follow only after it. The aliases Z
    // and P are fixed here for the columns those queries select. The year is that of the payment
    // date, not of the accounting period.
    const QString filtar = " FROM PlacaZaglavlja Z JOIN PlacaObracunParametri P ON P.ID = Z.ObracunID WHERE "
                           "Z.RadnaOrganizacijaID = " +
                           Kljuc(RadnaOrganizacijaID) + " AND P.VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
                           " AND extract(year FROM P.DatumIsplate) = " + QString::number(y) +
                           " AND Z.DjelatnikID = ";
    QStringList h;
    GlavaStranice(h, FModul + " - GODIŠNJI OBRAČUN POREZA I PRIREZA", QStringLiteral("td { padding: 1mm }"));
    int ispisano = 0;
    for (int red : odabrani) {
        // The key prepared by Kljuc goes into the SQL, the bare ID below into the messages.
        const QString d = Kljuc(grdDjelatnici->item(red, 0)->text());
        const QString id = grdDjelatnici->item(red, 0)->text();
        // A failed read abandons the report with its message.
        const auto neuspio = [&](const QString& poruka, const ado::EDatabaseError& e) {
            framework::ShowMessage(poruka + id + "]." + kNovaLinija + kNovaLinija + e.message());
        };
        QVariant korekcija;
        try {
            // Left without coalesce on purpose of the test below: sum gives NULL when the employee
            // has no rows in the year or none of them holds a correction, and he is then skipped.
            // A correction of 0 is not NULL and still gets a page.
            korekcija =
                Veza().ExecuteScalar("SELECT sum(Z.GodisnjaKorekcijaPorezIznos)::float8" + filtar + d);
        } catch (const ado::EDatabaseError& e) {
            neuspio(QStringLiteral("Neuspio dohvat godišnje korekcije poreza za djelatnika ["), e);
            return;
        }
        if (!korekcija.isValid() || korekcija.isNull())
            continue;
        ado::TADOQuery dj(nullptr, QStringLiteral("qDjelatnik"));
        // The lateral join takes the residence with the latest starting date. Being a left join on
        // true, it keeps an employee who has no residence, and his address parts then come out as
        // empty strings.
        Otvori(
            dj, Veza(),
            "SELECT coalesce(D.Ime, '') AS Ime, coalesce(D.Prezime, '') AS Prezime, coalesce(D.OIB, '') AS "
            "OIB, "
            "coalesce(P.Adresa, '') AS AdresaPrebivalista, coalesce(P.Mjesto, '') AS MjestoPrebivalista, "
            "coalesce(P.Opcina, '') AS OpcinaPrebivalista FROM "
            "KadrovskaDjelatnici D LEFT JOIN LATERAL (SELECT X.Adresa, X.Mjesto, O.Naziv AS Opcina FROM "
            "KadrovskaDjelatniciPrebivalista X LEFT JOIN Opcine O ON O.ID = X.OpcinaID "
            "WHERE X.DjelatnikID = D.ID ORDER BY X.OdDatuma DESC LIMIT 1) P ON true WHERE D.ID = " +
                d);
        // The counter is raised after the comparison, so the first printed page gets no break
        // before it. Employees skipped above do not count, which keeps empty pages out.
        if (ispisano++ > 0)
            h << QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>");
        h << "<table width=\"100%\" border=\"0\"><tr><td><b>" + HtmlTekst(FModul) +
                 " - GODIŠNJI OBRAČUN POREZA I PRIREZA</b></td></tr></table><br>";
        // Formats a value of the two blocks on employer and employee; the texts pass through
        // HtmlTekst before they join the markup.
        const auto v = [](const QString& t) {
            return "<td width=\"35%\">&nbsp;<b>" + HtmlTekst(t) + "</b></td>";
        };
        h << "<table width=\"100%\"><tr class=\"bojaSiva\"><td colspan=\"2\"><b>I. PODACI O POSLODAVCU - "
             "ISPLATITELJU PLAĆE</b></td><td colspan=\"2\"><b>II. PODACI O DJELATNIKU KOJI OSTVARUJE "
             "PLAĆU</b></td></tr>"
          << "<tr><td width=\"15%\">1. Naziv:</td>" + v(ro.FieldByName("Naziv").AsString()) +
                 "<td width=\"15%\">1. Ime i prezime:</td>" +
                 v(shell::VelikaSlova(dj.FieldByName("Ime").AsString() + " " +
                                      dj.FieldByName("Prezime").AsString())) +
                 "</tr>"
          << "<tr><td>2. Adresa:</td>" +
                 v(ro.FieldByName("Adresa").AsString() + " - " + ro.FieldByName("Mjesto").AsString()) +
                 "<td>2. Adresa:</td>" +
                 v(dj.FieldByName("AdresaPrebivalista").AsString() + " - " +
                   dj.FieldByName("MjestoPrebivalista").AsString()) +
                 "</tr>"
          << "<tr><td>3. OIB:</td>" + v(ro.FieldByName("PorezniBroj").AsString()) + "<td>3. OIB:</td>" +
                 v(dj.FieldByName("OIB").AsString()) + "</tr></table><br>";
        // The months of payment.
        h << "<table width=\"100%\"><tr class=\"bojaSiva\"><td colspan=\"11\"><b>III. PODACI O PLAĆI, "
             "DOPRINOSIMA, "
             "POREZU I PRIREZU U " +
                 QString::number(y) + ". GODINI</b></td></tr><tr>";
        // Eleven headings: the month, the municipality's code and nine amounts. The nine follow
        // the order of the array r filled below, and the row of column numbers after them carries
        // the formulas that code applies.
        for (const char* t :
             {"Mjesec<br>isplate", "Šifra<br>općine<br>grada", "Isplaćena<br>plaća<br>i mirovina",
              "Uplaćeni<br>doprinosi<br>iz plaće", "Uplaćene<br>premijei<br>osiguranja", "Dohodak",
              "Osobni<br>odbitak", "Porezna<br>osnovica", "Uplaćeni<br>porez i<br>prirez",
              "Uplaćeni<br>poseban<br>porez", "Neto<br>isplata"})
            h << Td(QString::fromUtf8(t), "width=\"10%\" align=\"center\"");
        h << "</tr><tr>";
        for (const char* t : {"1", "2", "3", "4", "5", "6 (3-4-5)", "7", "8 (6-7)", "9", "10", "11 (6-9-10)"})
            h << Td(QString::fromLatin1(t), "align=\"center\"");
        h << "</tr>";
        ado::TADOQuery m;
        try {
            // Each payroll header is rounded to two decimals before the sum, so the result agrees
            // with the rounded single amounts: 10.004 twice gives 20.00, while rounding the sum
            // would give 20.01. K9 rounds tax and surtax together. K4 takes only contributions
            // marked DoprinosIzPlace = 1. A row stands for one payment date, one municipality code
            // and one I.Sifra, where a missing I.Sifra counts as '1'.
            Otvori(
                m, Veza(),
                "SELECT extract(month FROM P.DatumIsplate)::int AS Mjesec, coalesce(O.SifraOpcineREGOS, ' ') "
                "AS "
                "SifraOpcine, sum(round(coalesce(Z.BrutoUkupno, 0), 2))::float8 AS K3, "
                "sum(round(coalesce((SELECT "
                "sum(DP.IznosDoprinosa) FROM PlacaDoprinosiPrometna DP JOIN PlacaOsnovniDoprinosiStavke S ON "
                "S.ID = "
                "DP.OsnovniDoprinosiStavkeID WHERE DP.ZaglavljeID = Z.ID AND S.DoprinosIzPlace = 1), 0), "
                "2))::float8 "
                "AS K4, sum(round(coalesce(Z.IskoristenePremijeIznos, 0), 2))::float8 AS K5, "
                "sum(round(coalesce(Z.IskoristenoOslobodjenjeIznos, 0), 2))::float8 AS K7, "
                "sum(round(coalesce(Z.PoreznaOsnovicaIznos, 0), 2))::float8 AS K8, "
                "sum(round(coalesce(Z.PorezIznos, 0) "
                "+ coalesce(Z.PrirezIznos, 0), 2))::float8 AS K9, sum(round(coalesce(Z.KrizniPorezIznos, 0), "
                "2))::float8 AS K10 FROM PlacaZaglavlja Z JOIN PlacaObracunParametri P ON P.ID = Z.ObracunID "
                "LEFT JOIN "
                "Opcine O ON O.ID = Z.OpcinaID LEFT JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID LEFT "
                "JOIN "
                "PlacaIdentifikatorObrazacIp I ON I.ID = D.PlacaIdentifikatorObrazacIpID WHERE "
                "Z.RadnaOrganizacijaID "
                "= " +
                    Kljuc(RadnaOrganizacijaID) + " AND P.VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
                    " AND extract(year FROM P.DatumIsplate) = " + QString::number(y) +
                    " AND Z.DjelatnikID = " + d +
                    " GROUP BY P.DatumIsplate, 1, O.SifraOpcineREGOS, coalesce(I.Sifra, '1') ORDER BY "
                    "P.DatumIsplate");
        } catch (const ado::EDatabaseError& e) {
            neuspio(QStringLiteral("Neuspio dohvat isplata po mjesecima u traženoj godini za djelatnika ["),
                    e);
            return;
        }
        // A month's row with zeros in all nine amounts and a blank in place of the municipality's
        // code.
        const auto nule = [&](int mj) {
            QString r = "<tr>" + Td(QStringLiteral("%1./%2.").arg(mj).arg(y), "align=\"center\"") +
                        Td(QStringLiteral("&nbsp;"), "align=\"center\"");
            for (int k = 0; k < 9; ++k)
                r += TdD(Iznos(0));
            return r + "</tr>";
        };
        std::array<double, 9> ukupno{};
        int j = 0;
        for (; !m.Eof(); m.Next()) {
            const int mj = m.FieldByName("Mjesec").AsInteger();
            ++j;
            for (; j < mj; ++j)
                h << nule(j);
            const double k3 = m.FieldByName("K3").AsFloat(), k4 = m.FieldByName("K4").AsFloat(),
                         k5 = m.FieldByName("K5").AsFloat(), k7 = m.FieldByName("K7").AsFloat(),
                         k8 = m.FieldByName("K8").AsFloat(), k9 = m.FieldByName("K9").AsFloat(),
                         k10 = m.FieldByName("K10").AsFloat();
            // Income is gross pay less contributions and premiums, and the net payout is income
            // less the two tax columns. With K3 1000, K4 200, K5 0, K9 100 and K10 0 the income is
            // 800 and the net 700.
            const double k6 = k3 - k4 - k5;
            const std::array<double, 9> r{k3, k4, k5, k6, k7, k8, k9, k10, k6 - k9 - k10};
            // Only the first three characters of the code are printed; the single space that the
            // query puts for a missing code is trimmed to nothing.
            QString red =
                "<tr>" + Td(QStringLiteral("%1./%2.").arg(mj).arg(y), "align=\"center\"") +
                Td(HtmlTekst(m.FieldByName("SifraOpcine").AsString().left(3).trimmed()), "align=\"center\"");
            // The position in r is also the position in ukupno, so the order of the nine values
            // must not change without the index formulas below the loop.
            for (size_t k = 0; k < r.size(); ++k) {
                red += TdD(Iznos(r[k]));
                ukupno[k] += r[k];
            }
            h << red + "</tr>";
        }
        for (++j; j <= 12; ++j)
            h << nule(j);
        // Income and net payout are derived again from the column totals, so the totals row
        // satisfies the same formulas as the months: place 3 is 0 less 1 less 2, and place 8 is 3
        // less 6 less 7.
        ukupno[3] = ukupno[0] - ukupno[1] - ukupno[2];
        ukupno[8] = ukupno[3] - ukupno[6] - ukupno[7];
        QString zbroj = "<tr>" + Td(QStringLiteral("UKUPNO"), "colspan=\"2\" align=\"center\"");
        for (double v : ukupno)
            zbroj += TdD(Iznos(v));
        h << zbroj + "</tr></table><br><br>";
        // The reconciliation's figures.
        QStringList stupci;
        // The alias repeats the column's name, so the loop that prints the cells can read each sum
        // by the same entry of kGodisnjiStupci. Rounding again comes before the sum.
        for (const char* s : kGodisnjiStupci)
            stupci << QStringLiteral("sum(round(coalesce(Z.%1, 0), 2))::float8 AS %1")
                          .arg(QString::fromLatin1(s));
        ado::TADOQuery g(nullptr, QStringLiteral("qGodisnjeSume"));
        try {
            // Sums without GROUP BY return exactly one row, so the fields are read without a test
            // for the end of the data.
            Otvori(g, Veza(), "SELECT " + stupci.join(", ") + filtar + d);
        } catch (const ado::EDatabaseError& e) {
            neuspio(QStringLiteral("Neuspio dohvat korekcije poreza za djelatnika ["), e);
            return;
        }
        h << "<table width=\"100%\">" + GlavaGodisnjeTablice(false) + "<tr>";
        for (const char* s : kGodisnjiStupci)
            h << IznosBezPrijeloma(g.FieldByName(QString::fromLatin1(s)).AsFloat());
        // What is left of the annual tax after the tax by payouts and the correction. An annual
        // tax of 1200 with 1000 by payouts and a correction of 150 leaves 50; a correction of 200
        // leaves 0.
        h << IznosBezPrijeloma(g.FieldByName("GodisnjaObvezaPorezIznos").AsFloat() -
                               g.FieldByName("GodisnjaSumaPorezIznos").AsFloat() -
                               g.FieldByName("GodisnjaKorekcijaPorezIznos").AsFloat()) +
                 "</tr></table><br><br>";
        // The annual tax by the scale's brackets at the rates the reconciliation took: those of his
        // municipality of residence on the reconciling run's payment day, its row valid on 1 January.
        ado::TADOQuery so(nullptr, QStringLiteral("qStopeOpcine"));
        try {
            // With several reconciling runs in the year the one paid last decides. A residence
            // without an end date counts as still valid, and of several fitting ones the latest
            // start wins. The left joins keep the run's row when no residence or no rate row is
            // found, and both rates then read 0; the query is empty only when the employee has no
            // reconciling run in the year.
            Otvori(
                so, Veza(),
                "SELECT coalesce(S.PrvaPoreznaStopa, 0)::float8 AS Prva, coalesce(S.DrugaPoreznaStopa, "
                "0)::float8 AS Druga FROM (SELECT Z.DjelatnikID, P.DatumIsplate" +
                    filtar + d +
                    " AND P.GodisnjiObracunPlace = 1 ORDER BY P.DatumIsplate DESC LIMIT 1) Z LEFT JOIN "
                    "LATERAL (SELECT X.OpcinaID FROM KadrovskaDjelatniciPrebivalista X WHERE X.DjelatnikID = "
                    "Z.DjelatnikID AND X.OdDatuma::date <= Z.DatumIsplate::date AND (X.DoDatuma IS NULL OR "
                    "X.DoDatuma::date >= Z.DatumIsplate::date) ORDER BY X.OdDatuma DESC LIMIT 1) R ON true "
                    "LEFT JOIN LATERAL (SELECT X.PrvaPoreznaStopa, X.DrugaPoreznaStopa FROM OpcinePrirez X "
                    "WHERE X.OpcinaID = R.OpcinaID AND X.VaziOdDatuma::date <= make_date(" +
                    QString::number(y) + ", 1, 1) ORDER BY X.VaziOdDatuma DESC LIMIT 1) S ON true");
        } catch (const ado::EDatabaseError& e) {
            neuspio(QStringLiteral("Neuspio dohvat stopa općine za djelatnika ["), e);
            return;
        }
        // Without a reconciling run there are no municipal rates to apply, and the scale is used
        // as it was read.
        const GodisnjaLjestvica lj = so.Eof()
                                         ? ljestvica
                                         : LjestvicaOpcine(ljestvica, y, so.FieldByName("Prva").AsFloat(),
                                                           so.FieldByName("Druga").AsFloat());
        // The base is the sum of the annual bases from the query above, the same figure that the
        // reconciliation table prints.
        const std::array<double, 5> t =
            PorezPoStopama(g.FieldByName("GodisnjaObvezaPoreznaOsnovicaIznos").AsFloat(), lj);
        h << "<table width=\"50%\"><tr class=\"bojaSiva\"><td colspan=\"4\"><b>PREGLED POREZA PO "
             "STOPAMA</b></td></tr><tr>" +
                 TdD(QStringLiteral("Stopa")) + TdD(QStringLiteral("Porezna granica")) +
                 TdD(QStringLiteral("Postotak")) + TdD(QStringLiteral("Iznos")) + "</tr>";
        double porez = 0;
        // Brackets without tax are left out, but the number printed is the bracket's own place:
        // tax in the first and third brackets gives rows "1." and "3.". The limit and rate come
        // from lj, the scale the amounts were computed with.
        for (size_t k = 0; k < t.size(); ++k) {
            if (t[k] == 0)
                continue;
            porez += t[k];
            h << "<tr>" + TdD(QString::number(k + 1) + ".") + TdD(Iznos(lj.granice[k])) +
                     TdD(Iznos(lj.stope[k])) + TdD(Iznos(t[k])) + "</tr>";
        }
        h << "<tr>" + TdD(QStringLiteral("UKUPNO POREZ:"), "colspan=\"3\"") + TdD(Iznos(porez)) +
                 "</tr></table>";
    }
    // Reached when every chosen employee was skipped for want of a correction; the page so far
    // holds only its head, so nothing is shown.
    if (ispisano == 0) {
        framework::ShowMessage(QStringLiteral("Izabrani djelatnici nemaju godišnju korekciju poreza."));
        return;
    }
    h << "</body></html>";
    Prikazi(h, static_cast<int>(odabrani.size()));
}

// ---------------------------------------------------------------------------------------------

TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza::TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza(
    QWidget* owner, const QString& modul, const QString& ro)
    : TfrmPlaceIspisDijalog(owner, modul, QStringLiteral("Godišnja rekapitulacija obračuna poreza i prireza"),
                            ro, {false, false, false, false}) {
    setObjectName(QStringLiteral("frmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza"));
    // The row built in FormShow has no value for this column, so it is hidden.
    grdObracun->setColumnHidden(cJOPPD, true);
    static_cast<QGroupBox*>(grdObracun->parentWidget())->setTitle(QStringLiteral("Godišnji obračuni plaća:"));
    dodajGumbe();
}

void TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza::FormShow() {
    framework::TfrmInheritForm::FormShow();
    framework::HourglassCursor();
    SetCaption(FModul + " - " + naslov_);
    ado::TADOQuery q;
    // Only runs marked as annual reconciliations are offered, the latest payment first; on the
    // same payment date the higher number within the month comes first.
    Otvori(q, Veza(),
           "SELECT ID::text AS ID, GodinaObracuna, MjesecObracuna, BrojObracunaUMjesecu, DatumObracuna, "
           "DatumIsplate "
           "FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
               Kljuc(RadnaOrganizacijaID) + " AND VrstaDohotkaID = " + Kljuc(FVrstaDohotkaID) +
               " AND GodisnjiObracunPlace = 1 ORDER BY DatumIsplate DESC, BrojObracunaUMjesecu DESC");
    QList<QStringList> redovi;
    // The values are matched to the grid by position: the empty fifth one holds a place so that
    // the two dates land in their own columns.
    for (; !q.Eof(); q.Next())
        redovi << QStringList{q.FieldByName("ID").AsString(),
                              q.FieldByName("GodinaObracuna").AsString(),
                              q.FieldByName("MjesecObracuna").AsString(),
                              q.FieldByName("BrojObracunaUMjesecu").AsString(),
                              QString(),
                              DatumTekst(q.FieldByName("DatumObracuna").AsDateTime()),
                              DatumTekst(q.FieldByName("DatumIsplate").AsDateTime())};
    PopuniObracune(redovi, true);
    framework::NormalCursor();
    if (redovi.isEmpty())
        framework::ShowMessage("Ne postoje evidentirani godišnji obračuni poreza i prireza [" + FModul +
                               "] za izvješće.");
    grdObracun->setFocus();
}

void TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza::btnPrikaziClick() {
    // An empty answer means there is no run to print, and the handler leaves without a message of
    // its own and with the dialog still open.
    const QString run = TekuciObracun();
    if (run.isEmpty())
        return;
    QStringList stupci;
    // One run is read here and each payroll header stays a row, so the columns are taken as
    // stored, without the rounding and summing used for a whole year.
    for (const char* s : kGodisnjiStupci)
        stupci << QStringLiteral("coalesce(Z.%1, 0)::float8 AS %1").arg(QString::fromLatin1(s));
    ado::TADOQuery q;
    // The left join keeps a header whose employee is not found, with empty names, so that its
    // amounts still enter the totals.
    Otvori(q, Veza(),
           "SELECT coalesce(D.Prezime, '') AS Prezime, coalesce(D.Ime, '') AS Ime, coalesce(Z.PorezIznos, "
           "0)::float8 "
           "AS PorezIznos, " +
               stupci.join(", ") +
               " FROM PlacaZaglavlja Z LEFT JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID WHERE "
               "Z.ObracunID = " +
               Kljuc(run) + " ORDER BY D.Prezime, D.Ime");
    // Tested before the page is begun: a run without headers leaves the dialog open for another
    // choice.
    if (q.Eof()) {
        framework::ShowMessage(QStringLiteral("Ne postoje isplate za tražene uvjete."));
        return;
    }
    ado::TADOQuery o;
    // The organisation is joined by the dialog's own key and not by a column of the run; when it
    // is not found, the run's dates and numbers still come back, with an empty name.
    Otvori(
        o, Veza(),
        "SELECT P.GodinaObracuna, P.MjesecObracuna, P.BrojObracunaUGodini, P.DatumObracuna, P.DatumIsplate, "
        "coalesce(R.Naziv, '') AS Naziv FROM PlacaObracunParametri P LEFT JOIN RadneOrganizacije R ON R.ID "
        "= " +
            Kljuc(RadnaOrganizacijaID) + " WHERE P.ID = " + Kljuc(run));
    QStringList h;
    GlavaStranice(h, FModul + " - Godišnji obračun poreza i prireza", QStringLiteral("td { padding: 1mm }"));
    const QString godina = o.FieldByName("GodinaObracuna").AsString();
    h << "<table width=\"100%\" border=\"0\"><tr><td colspan=\"3\" class=\"fontVeliki bojaSiva\"><b>" +
             HtmlTekst(shell::VelikaSlova(FModul)) +
             " - REKAPITULACIJA GODIŠNJEG OBRAČUNA POREZA I PRIREZA ZA " + godina +
             ". GODINU</b></td></tr><tr><td>Poslovni subjekt:</td><td colspan=\"2\"><b>" +
             HtmlTekst(o.FieldByName("Naziv").AsString()) +
             "</b></td></tr><tr><td>Datum obračuna:<br>Datum isplate:</td><td>" +
             DatumTekst(o.FieldByName("DatumObracuna").AsDateTime()) + "&nbsp;<br>" +
             DatumTekst(o.FieldByName("DatumIsplate").AsDateTime()) +
             "&nbsp;</td><td align=\"right\"><table width=\"30%\" "
             "border=\"1\"><tr><td>Godina</td><td>Mjesec</td><td>"
             "Broj</td></tr><tr><td align=\"center\">" +
             godina + "</td><td align=\"center\">" + o.FieldByName("MjesecObracuna").AsString() +
             "</td><td align=\"center\">" + o.FieldByName("BrojObracunaUGodini").AsString() +
             "</td></tr></table></td></tr></table><br>";
    // Browsers repeat a table-header-group at the top of every printed page, so a long list keeps
    // its headings.
    h << "<table width=\"100%\"><thead style=\"display: table-header-group\">" + GlavaGodisnjeTablice(true) +
             "</thead>";
    // Only the correction's tax and surtax are totalled; the other columns stay blank in the last
    // row.
    double porez = 0, prirez = 0;
    int redova = 0;
    for (; !q.Eof(); q.Next()) {
        ++redova;
        QString red =
            "<tr>" +
            Td(HtmlTekst(q.FieldByName("Prezime").AsString() + ", " + q.FieldByName("Ime").AsString()));
        // The cells follow the order of kGodisnjiStupci, which the headings above rely on.
        for (const char* s : kGodisnjiStupci)
            red += IznosBezPrijeloma(q.FieldByName(QString::fromLatin1(s)).AsFloat());
        // The header's own tax in this run, printed under "Zadnja isplata"; it must come before
        // the amount for the tax return to match the headings.
        red += IznosBezPrijeloma(q.FieldByName("PorezIznos").AsFloat());
        // Same rule as on the employee's page, here for one payroll header: annual tax less tax by
        // payouts less the correction.
        red += IznosBezPrijeloma(q.FieldByName("GodisnjaObvezaPorezIznos").AsFloat() -
                                 q.FieldByName("GodisnjaSumaPorezIznos").AsFloat() -
                                 q.FieldByName("GodisnjaKorekcijaPorezIznos").AsFloat());
        porez += q.FieldByName("GodisnjaKorekcijaPorezIznos").AsFloat();
        prirez += q.FieldByName("GodisnjaKorekcijaPrirezIznos").AsFloat();
        h << red + "</tr>";
    }
    // The label stands under the names and ten blanks cover income, the two groups of four and the
    // correction's base, 1 + 8 + 1. The totals so fall in columns 12 and 13, under the
    // correction's tax and surtax, and two more blanks complete the 15.
    QString zbroj = "<tr>" + TdD(QStringLiteral("UKUPNO:"));
    for (int i = 0; i < 10; ++i)
        zbroj += Td(QStringLiteral("&nbsp;"));
    h << zbroj + TdD(Iznos(porez)) + TdD(Iznos(prirez)) + Td(QStringLiteral("&nbsp;")) +
             Td(QStringLiteral("&nbsp;")) + "</tr></table></body></html>";
    // RepBegin is given the number of printed rows, which is known only after the loop; that is
    // why the page is first collected in h and written afterwards. The pieces must go out between
    // RepBegin and RepEnd, in the order they were added, since the markup runs on from one to the
    // next.
    framework::izvjestaj::RepBegin(redova, false);
    for (const QString& r : h)
        framework::izvjestaj::RepWrite(r);
    framework::izvjestaj::RepEnd(this, false);
    // The dialog closes only after a report was handed over; the early returns above leave it
    // open.
    close();
}

} // namespace payroll::izvjestaji
