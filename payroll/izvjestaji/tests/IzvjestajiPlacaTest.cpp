// The payroll reports of the January 2026 run of three employees, each dialog driven as the
// payroll clerk drives it: the payslips, IP1 and NP1 with the unpaid-wage list, the run
// recapitulation and the control list, all against the hand-worked table and the run's rows;
// the annual tax rates registry; the tax by brackets and the IP1 row labels as tables of cases.
#include "Izvjestaji.h"

#include "framework/izvjestaj/HtmlToPdf.h"
#include "masterdata/tests/RegistarOpcina.h"
#include "payroll/izvjestaji/GodisnjeStope.h"
#include "payroll/izvjestaji/KarticaPoduzeca.h"
#include "payroll/izvjestaji/NeisplataPlace.h"
#include "payroll/izvjestaji/PlatniListici.h"
#include "payroll/izvjestaji/TfrmPlaceIspis.h"
#include "testsupport/ScriptedDialogs.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using namespace izvjestajitest;
using namespace payroll::izvjestaji;

namespace {

// The unpaid-wage list of one employee as the dialog builds it (its work table filled by the
// user's own statements), read back and dropped.
QList<StavkaNeisplate> ProcitajNeisplatu(ado::TADOConnection& conn, const QString& obracunID,
                                         const QString& djelatnikID, bool place) {
    TempNeisplata t(conn, QStringLiteral("_TempNeisplataCitanje"));
    t.PopuniqTempNeisplata(djelatnikID, obracunID, place);
    const QList<StavkaNeisplate> l = t.Stavke();
    t.ObrisiTablicu();
    return l;
}

QString iznos(const QString& sql) {
    return skalar(referent(), "SELECT replace(replace(replace(to_char((" + sql +
                                  ")::numeric(19, 2), 'FM999G999G990D00'), ',', '#'), '.', ','), '#', '.')");
}

class Listici : public IzvjestajiTest {
public:
    // The dialog shown for the run; the run selected in the grid.
    template <class F> std::unique_ptr<F> dijalog(const QString& modul = "Plaće") {
        auto d = std::make_unique<F>(nullptr, modul, entitet());
        d->show();
        for (int r = 0; r < d->grdObracun->rowCount(); ++r)
            if (d->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
                d->grdObracun->selectRow(r);
        return d;
    }
};

} // namespace

TEST_F(Listici, EachPayslipShowsTheRunsAmounts) {
    const QStringList z = sijecanj();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    EXPECT_EQ(d->windowTitle(), "Plaće - Obrazac IP1 / NP1");
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty())
        d->grab().save(dir + "/place-obrazac-ip1-np1-dijalog.png");
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const QString html = izvjestaj();
    slika(html, QStringLiteral("place-platni-listic.png"));
    const QStringList s = stranice(html);
    ASSERT_EQ(s.size(), 3) << "one payslip a page";
    EXPECT_TRUE(html.contains("<title>Plaće - PLATNI LISTIĆI</title>"));
    for (int i = 0; i < 3; ++i) {
        const Red& r = kRedovi[i];
        SCOPED_TRACE(r.osoba.prezime);
        const QString& p = s[i];
        EXPECT_TRUE(p.contains(QString::fromUtf8(r.osoba.prezime))) << "ordered by surname";
        // The hand table's amounts...
        for (const char* v : {r.mio1, r.mio2, r.zdravstveno, r.neto, r.osnovica, r.porez, r.isplata})
            EXPECT_TRUE(p.contains(">" + QString::fromUtf8(v) + "<") ||
                        p.contains("<b>" + QString::fromUtf8(v) + "</b>"))
                << v;
        // ...are the run's rows as stored.
        for (const char* stupac : {"BrutoUkupno", "NetoUkupno", "PorezIznos", "IznosIsplataNaRuke"})
            EXPECT_TRUE(p.contains(iznos("SELECT " + QString::fromLatin1(stupac) +
                                         " FROM PlacaZaglavlja WHERE ID = '" + z[i] + "'")))
                << stupac;
        EXPECT_TRUE(p.contains("Plaća za 1 / 2026 (JOPPD: 26041)"));
        EXPECT_TRUE(p.contains("Obrazac IP1<br>OBRAČUN ISPLAĆENE PLAĆE"));
        EXPECT_TRUE(p.contains("ISPLATA:"));
    }
    // The bracket row of the 7.000,00 payroll: the whole base of 5.000,00 at the first rate.
    EXPECT_TRUE(s[1].contains("<td>1. porezna stopa</td><td align=\"right\">5.000,00</td><td "
                              "align=\"right\">23,00</td><td></td><td align=\"right\">1.150,00</td>"));
    // Samobor's base of 600,00 at its first rate of 20 % (Samobor has no rates of its own: the
    // tax row's).
    EXPECT_TRUE(s[0].contains("<td>1. porezna stopa</td><td align=\"right\">5.000,00</td><td "
                              "align=\"right\">20,00</td><td></td><td align=\"right\">120,00</td>"));
    // One employee chosen: his payslip alone.
    d->rbDjelatniciJedan->setChecked(true);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Zagreb970, Test"));
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(stranice(izvjestaj()).size(), 1);
}

TEST_F(Listici, ThePayslipsPdfHoldsEachEmployeesNameAndPayoutInTurn) {
    // The payslips as the viewer's "U PDF" writes them, read back from the PDF: every employee's
    // payslip with his payout of the hand table, in the order of the surnames.
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_EQ(stranice(izvjestaj()).size(), 3);
    const QString pdf = program.path() + "/listici.pdf";
    ASSERT_TRUE(framework::izvjestaj::PretvoriHTMLUPDF(pdf, false));
    QProcess pdftotext;
    pdftotext.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    qsizetype from = 0;
    for (int i = 0; i < 3; ++i) {
        const Red& r = kRedovi[i];
        SCOPED_TRACE(r.osoba.prezime);
        const qsizetype name = text.indexOf(QString::fromUtf8(r.osoba.prezime), from);
        ASSERT_GE(name, from) << "after the payslip before it";
        const qsizetype next =
            i < 2 ? text.indexOf(QString::fromUtf8(kRedovi[i + 1].osoba.prezime), name) : text.size();
        ASSERT_GT(next, name);
        const QString payslip = text.mid(name, next - name);
        EXPECT_TRUE(payslip.contains("ISPLATA:"));
        EXPECT_TRUE(payslip.contains(QString::fromUtf8(r.isplata))) << r.isplata;
        EXPECT_TRUE(payslip.contains(QString::fromUtf8(r.neto))) << r.neto;
        from = next;
    }
}

TEST_F(Listici, ThePayslipsPdfIsDrawnByTheProgramWithEveryFigureOfTheHandTable) {
    // The payslips' PDF as "U PDF" writes it, drawn by the program itself (the payslips are
    // tables of text), one payslip a page: on each employee's page his figures of the hand table
    // as text, read line by line in the payslip's order (the contributions on pay, those from
    // pay, the net, the tax base, the tax, the payout).
    sijecanj();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_EQ(stranice(izvjestaj()).size(), 3);
    const QString pdf = program.path() + "/listici.pdf";
    ASSERT_TRUE(framework::izvjestaj::PretvoriHTMLUPDF(pdf, false));
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {pdf});
    ASSERT_TRUE(pdfinfo.waitForFinished(60000));
    const QString podaci = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    EXPECT_TRUE(podaci.contains(QRegularExpression("Creator:\\s+Welmo\\n"))) << podaci.toStdString();
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    qsizetype od = 0;
    for (int i = 0; i < 3; ++i) {
        const Red& r = kRedovi[i];
        SCOPED_TRACE(r.osoba.prezime);
        const qsizetype ime = text.indexOf(QString::fromUtf8(r.osoba.prezime), od);
        ASSERT_GE(ime, od) << "in the order of the surnames";
        const qsizetype iduci =
            i < 2 ? text.indexOf(QString::fromUtf8(kRedovi[i + 1].osoba.prezime), ime) : text.size();
        ASSERT_GT(iduci, ime);
        const QString p = text.mid(ime, iduci - ime);
        if (i < 2)
            EXPECT_TRUE(p.contains('\f')) << "the next payslip on a page of its own";
        qsizetype na = p.indexOf("DOPRINOSI NA DOHODAK");
        ASSERT_GE(na, 0);
        for (const char* v : {r.zdravstveno, r.mio1, r.mio2, r.neto, r.osnovica, r.porez, r.isplata}) {
            const qsizetype at = p.indexOf(QString::fromUtf8(v), na);
            EXPECT_GE(at, na) << v << " after the figure before it";
            na = std::max(na, at);
        }
        od = iduci;
    }
}

TEST_F(Listici, FormIP1CarriesTheRunsContributionsAndPayout) {
    sijecanj();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    d->cbIspisiNoviIP1NP1->setChecked(true);
    d->rbDjelatniciJedan->setChecked(true);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Zagreb970, Test"));
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const QString p = izvjestaj();
    slika(p, QStringLiteral("place-obrazac-ip1.png"));
    EXPECT_TRUE(p.contains("Obrazac IP1"));
    EXPECT_TRUE(p.contains("GODINA 2026, MJESEC 1"));
    // VI.2: the wage kind of code 06.02.0201 labelled 2.1.
    EXPECT_TRUE(p.contains("<td class=\"okvirLTRB\">2.1</td>"));
    // VIII: income, contributions from pay, income after them; XII the payout; XIII and XIV.
    const auto red = [&p](const QString& opis, const QString& v) {
        return p.contains(opis + "</td><td class=\"okvirLTRB\" align=\"right\">" + v + "</td>");
    };
    EXPECT_TRUE(red("1. IZNOS OSTVARENOG OPOREZIVOG PRIMITKA", "970,00"));
    EXPECT_TRUE(red("2. IZDACI (VIII.2.1. + VIII.2.2.)", "169,25"));
    EXPECT_TRUE(red("3. DOHODAK (VIII.1. - VIII.2.)", "800,75"));
    EXPECT_TRUE(red("5. POREZNA OSNOVICA (VIII.3. - VIII.4.)", "200,75"));
    // The total of tax and surtax that the payslip's amount subtracts is printed: the tax 46,17
    // alone (no surtax, reduction or correction); 800,75 - 46,17.
    EXPECT_TRUE(red("10. UKUPNO POREZ I PRIREZ (VIII.6. - VIII.7. + VIII.8. + VIII.9.)", "46,17"));
    EXPECT_TRUE(red("IX. IZNOS PLAĆE (VIII.3. - VIII.10.)", "754,58"));
    EXPECT_TRUE(p.contains(
        "Iznos za isplatu isplaćen radniku na redovan račun</td><td class=\"okvirLTRB\"><b>754,58</b>"));
    EXPECT_TRUE(red("2. IZNOS DOPRINOSA NA OSNOVICU (XIII.2.1. + ... + XIII.2.n.)", "160,05"));
    EXPECT_TRUE(red("XIV. UKUPAN TROŠAK RADA (VI.2. + X. + XIII.2.)", "1.130,05"));
    EXPECT_TRUE(p.contains("DIREKTOR: Ana Anić"));
}

// A new installation's wage kinds print in their rows of form IP1 with nothing typed into the
// wage-kind registry: a Zagreb employee of January 2026 paid a gross of 2.000,00 on the shipped
// "Bruto plaća" and 300,00 of sick pay borne by the health insurance fund on the shipped kind of
// it. The gross is the pay for regular work, item 2.1 of VI.2 (and the whole of VI.2), the sick
// pay item 3.1 of VI.3, which sums the net the fund bears; the taxable receipt of VIII.1 is the
// gross alone, since the fund's pay is neither taxed nor insured.
TEST_F(Listici, FormIP1PutsTheShippedWageKindsInTheirRows) {
    run = obracun(QDate(2026, 1, 31), QDate(2026, 2, 10));
    const QString h = calc.DodajDjelatnika(run, djelatnik({"Zagreb2000", "Zagreb", "2000.00"}));
    ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
    ASSERT_FALSE(calc.DodajStavku(h, id("PlacaVrsteZarada", "Naziv = 'Bruto plaća'"), "2000.00").isEmpty())
        << calc.Greska().toStdString();
    ASSERT_FALSE(calc.DodajStavku(h, id("PlacaVrsteZarada", "Naziv = 'Naknada za bolovanje na teret HZZO-a'"),
                                  "300.00")
                     .isEmpty())
        << calc.Greska().toStdString();
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    d->cbIspisiNoviIP1NP1->setChecked(true);
    d->rbDjelatniciJedan->setChecked(true);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Zagreb2000, Test"));
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    // No wage kind lacks its mark, so the clerk is not warned that the form will be wrong.
    EXPECT_EQ(seam.lastText(), QString());
    const QString p = izvjestaj();
    const QString vi2 = QStringLiteral("2. PODACI O VRSTI I IZNOSIMA OSTVARENE PLAĆE");
    const QString vi3 = QStringLiteral("3. PODACI O VRSTI I IZNOSIMA OSTVARENE NAKNADE");
    EXPECT_EQ(celije(p, vi2).value(0).left(vi2.size()), vi2) << p.toStdString();
    EXPECT_EQ(celije(p, vi2).last(), "2.000,00");
    EXPECT_EQ(celije(p, "Bruto plaća", vi2).value(0), "2.1");
    EXPECT_EQ(celije(p, "Bruto plaća", vi2).last(), "2.000,00");
    EXPECT_EQ(celije(p, vi3).last(), "300,00");
    const QStringList bolovanje = celije(p, "Naknada za bolovanje na teret HZZO-a", vi3);
    EXPECT_EQ(bolovanje.value(0), "3.1");
    EXPECT_EQ(bolovanje.last(), "300,00");
    EXPECT_EQ(celije(p, "1. IZNOS OSTVARENOG OPOREZIVOG PRIMITKA").last(), "2.000,00");
}

// The total of tax and surtax on form IP1 is printed with the payslip's amount (IX.), which
// cites it. A Bjelovar employee paid in July 2023, the surtax of
// 12 % entered in the municipalities' register; by the rules of 2023 (contributions 20 % from the
// pay, personal allowance 530,90, tax 20 %), a gross of 2.000,00 gives:
//
//   income 2.000,00 - 400,00 = 1.600,00; tax base 1.600,00 - 530,90 = 1.069,10; tax 20 % = 213,82;
//   surtax 12 % of 213,82 = 25,66; total 239,48; payslip amount 1.600,00 - 239,48 = 1.360,52.
TEST_F(Listici, FormIP1PrintsTheTotalTaxAndSurtaxItsPayslipAmountSubtracts) {
    masterdatatest::stopePrireza("Bjelovar", {{QDate(2023, 1, 1), 12}});
    run = obracun(QDate(2023, 6, 30), QDate(2023, 7, 10));
    const QString h = calc.DodajDjelatnika(run, djelatnik({"Bjelovar2023", "Bjelovar", "2000.00"}));
    ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
    calc.DodajStavku(h, vrstaZarade(), "2000.00");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    d->cbIspisiNoviIP1NP1->setChecked(true);
    d->rbDjelatniciJedan->setChecked(true);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Bjelovar2023, Test"));
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const QString p = izvjestaj();
    const auto red = [&p](const QString& opis, const QString& v) {
        return p.contains(opis + "</td><td class=\"okvirLTRB\" align=\"right\">" + v + "</td>");
    };
    EXPECT_TRUE(red("3. DOHODAK (VIII.1. - VIII.2.)", "1.600,00"));
    EXPECT_TRUE(red("5. POREZNA OSNOVICA (VIII.3. - VIII.4.)", "1.069,10"));
    EXPECT_TRUE(p.contains("8. IZNOS PRIREZA (12,00 %)")) << p.toStdString();
    EXPECT_TRUE(red("10. UKUPNO POREZ I PRIREZ (VIII.6. - VIII.7. + VIII.8. + VIII.9.)", "239,48"));
    EXPECT_TRUE(red("IX. IZNOS PLAĆE (VIII.3. - VIII.10.)", "1.360,52"));
    EXPECT_FALSE(p.contains("7. IZNOS UMANJENJA")) << "no reduction to print";
}

TEST_F(Listici, TheUnpaidWageListAndNoticeNP1) {
    sijecanj();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    // Without an employee the unpaid wage is refused.
    d->cbNeisplataPlace->setChecked(true);
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Ako ste označili neisplatu plaće, morate izabrati i djelatnika!");
    d->rbDjelatniciJedan->setChecked(true);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Samobor1500, Test"));
    d->cbNeisplataPlace->setChecked(true);
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(),
              "Ako ste označili neisplatu plaće, u sekciji Neisplata plaće označite obveze koje "
              "uključujete u popis!");
    EXPECT_EQ(d->PageControl1->currentIndex(), 1);
    // The list of the page: the three contributions, tax and surtax of Samobor, the net pay.
    const QList<StavkaNeisplate> l = d->Neisplata();
    QStringList redovi;
    for (const StavkaNeisplate& s : l)
        redovi << s.Naziv + "=" + QString::number(s.Iznos, 'f', 2);
    EXPECT_EQ(redovi,
              QStringList({"Doprinos za mirovinsko osiguranje - I. stup (s II. stupom)=225.00",
                           "Doprinos za mirovinsko osiguranje - II. stup=75.00",
                           "Doprinos za zdravstveno osiguranje=247.50", "Porez i prirez - Samobor=120.00",
                           "Neisplaćena plaća za 1/2026=1080.00"}));
    EXPECT_DOUBLE_EQ(IznosNeisplacenePlace(l), 1080.0);
    // The classic payslip titled as NP1, with the ticked obligations under it; the health
    // contribution unticked is left out.
    d->grdNeisplata->item(2, 0)->setCheckState(Qt::Unchecked);
    d->findChild<QPushButton*>("btnPrikazi")->click();
    QString p = izvjestaj();
    EXPECT_TRUE(p.contains("Obrazac NP1<br>OBRAČUN NEISPLAĆENE PLAĆE"));
    EXPECT_TRUE(p.contains("Datum dospjeća:"));
    EXPECT_TRUE(p.contains("NEUPLAĆENE OBVEZE"));
    EXPECT_TRUE(p.contains("<td>Porez i prirez - Samobor</td><td align=\"right\">120,00</td>"));
    EXPECT_FALSE(p.contains("Doprinos za zdravstveno osiguranje</td><td align=\"right\">247,50"));
    EXPECT_TRUE(p.contains("Mjesto i datum izdavanja izvješća: Zagreb, "));
    // The net pay itself unpaid: the payout shows nothing left to pay.
    EXPECT_TRUE(p.contains("ISPLATA:  &nbsp;0,00"));
    EXPECT_EQ(d->PageControl1->currentIndex(), 0);

    // NP1: the pay due and the levies with their recipients.
    d->cbNeisplataPlace->setChecked(true);
    d->PageControl1->setCurrentIndex(1);
    d->cbIspisiNoviIP1NP1->setChecked(true);
    d->findChild<QPushButton*>("btnPrikazi")->click();
    p = izvjestaj();
    slika(p, QStringLiteral("place-obrazac-np1.png"));
    EXPECT_TRUE(p.contains("<title>Plaće - Obrazac NP1</title>"));
    EXPECT_TRUE(p.contains("1. IZNOS PLAĆE/NAKNADE PLAĆE ZA ISPLATU RADNIKU (IV.1.1. + IV.1.2.)</b></td><td "
                           "align=\"right\" width=\"20%\" class=\"okvirRB\"><b>1.080,00</b>"));
    EXPECT_TRUE(p.contains("Obračunata, a neplaćena obveza poreza na dohodak i prireza porezu na dohodak"));
    EXPECT_TRUE(p.contains(">Porez na dohodak</td>"));
    EXPECT_TRUE(p.contains("Doprinos za mirovinsko osiguranje - II. stup"));
}

// An obligation of the unpaid-wage list edited by the clerk in the program's own notation (dots
// for thousands, a comma for the decimals) is printed with the amount typed.
TEST_F(Listici, AnUnpaidAmountTypedWithThousandsAndADecimalCommaIsPrintedAsTyped) {
    sijecanj();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    d->rbDjelatniciJedan->setChecked(true);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Samobor1500, Test"));
    d->cbNeisplataPlace->setChecked(true);
    d->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_EQ(d->grdNeisplata->item(3, 1)->text(), "Porez i prirez - Samobor");
    d->grdNeisplata->item(3, 2)->setText(QStringLiteral("1.200,50"));
    d->grdNeisplata->item(4, 2)->setText(QStringLiteral("80,5"));
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const QString p = izvjestaj();
    EXPECT_TRUE(p.contains("<td>Porez i prirez - Samobor</td><td align=\"right\">1.200,50</td>"))
        << p.toStdString();
    EXPECT_TRUE(p.contains("<td align=\"right\">80,50</td>")) << "the unpaid net pay as typed";
}

// The unpaid-wage list lives in a temporary table of the clerk's session: its rows numbered in
// the order written (the hand table's contributions 225,00, 75,00 and 247,50, Samobor's tax and
// surtax 120,00, the net pay 1.080,00), every row ticked; another session does not see it.
// Before the print the unticked rows leave it; entering the page again builds it anew.
TEST_F(Listici, TheUnpaidWageWorkTableIsTheSessionsOwnAndLosesTheUntickedRows) {
    sijecanj();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    d->rbDjelatniciJedan->setChecked(true);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Samobor1500, Test"));
    d->cbNeisplataPlace->setChecked(true);
    d->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(d->gbNeisplataTekst->title(), "Popratni tekst uz neisplatu plaće [Test Samobor1500]:");
    const QString t = d->nazivTempTablice;
    const auto redovi = [&] {
        return skalar(referent(), "SELECT string_agg(Rbr || ':' || Oznaci::text || ':' || Iznos || ':' || "
                                  "Placa::text, ' ' ORDER BY Rbr) FROM " +
                                      t);
    };
    const QString sve =
        "1:true:225:false 2:true:75:false 3:true:247.5:false 4:true:120:false 5:true:1080:true";
    EXPECT_EQ(redovi(), sve);
    EXPECT_EQ(d->grdNeisplata->item(4, 2)->text(), "1.080,00");
    EXPECT_EQ(skalar(bezPrava(), "SELECT coalesce(to_regclass('pg_temp." + t + "')::text, 'nema')"), "nema")
        << "another session";

    // Health and the net pay unticked: three rows stay; the payout is the net pay in full.
    d->grdNeisplata->item(2, 0)->setCheckState(Qt::Unchecked);
    d->grdNeisplata->item(4, 0)->setCheckState(Qt::Unchecked);
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(redovi(), "1:true:225:false 2:true:75:false 4:true:120:false");
    const QString p = izvjestaj();
    EXPECT_TRUE(p.contains("ISPLATA:  &nbsp;1.080,00")) << "nothing of the pay withheld";
    EXPECT_FALSE(p.contains("Neisplaćena plaća za 1/2026"));
    EXPECT_DOUBLE_EQ(d->tempNeisplataIznos, 0.0) << "reset after the print";
    EXPECT_FALSE(d->NeisplataPripremljena()) << "closed after the print";

    // Entering the page again: every row back and ticked.
    d->cbNeisplataPlace->setChecked(true);
    d->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(redovi(), sve);
    EXPECT_TRUE(d->NeisplataPripremljena());
    // Another employee chosen: the list is closed until the page is entered again.
    d->PageControl1->setCurrentIndex(0);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Zagreb970, Test"));
    EXPECT_FALSE(d->NeisplataPripremljena());
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Ako ste označili neisplatu plaće, u sekciji Neisplata plaće označite obveze "
                               "koje uključujete u popis!");
    EXPECT_TRUE(d->gbNeisplataTekst->title().endsWith("[Test Zagreb970]:"));
    // Closing the dialog drops its table.
    d->close();
    EXPECT_EQ(skalar(referent(), "SELECT coalesce(to_regclass('pg_temp." + t + "')::text, 'nema')"), "nema");
}

// Two payslip dialogs open in one session keep a list each: the second's table has a name of
// its own, its pruning (the first contribution, 225,00, unticked) leaves the first's five rows,
// and closing the first drops its table alone.
TEST_F(Listici, TwoUnpaidWageListsOfOneSessionKeepTheirOwnRows) {
    sijecanj();
    auto a = dijalog<TfrmPlaceIspisPlatniListici>();
    auto b = dijalog<TfrmPlaceIspisPlatniListici>();
    ASSERT_NE(a->nazivTempTablice, b->nazivTempTablice);
    for (TfrmPlaceIspisPlatniListici* d : {a.get(), b.get()}) {
        d->rbDjelatniciJedan->setChecked(true);
        d->lePrezime->setCurrentIndex(d->lePrezime->findText("Samobor1500, Test"));
        d->cbNeisplataPlace->setChecked(true);
        d->PageControl1->setCurrentIndex(1);
    }
    const auto iznosi = [&](const QString& t) {
        return skalar(referent(), "SELECT string_agg(Iznos::text, ' ' ORDER BY Rbr) FROM " + t);
    };
    const QString sve = QStringLiteral("225 75 247.5 120 1080");
    EXPECT_EQ(iznosi(a->nazivTempTablice), sve);
    EXPECT_EQ(iznosi(b->nazivTempTablice), sve);
    b->grdNeisplata->item(0, 0)->setCheckState(Qt::Unchecked);
    b->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(iznosi(b->nazivTempTablice), "75 247.5 120 1080");
    EXPECT_EQ(iznosi(a->nazivTempTablice), sve);
    a->close();
    EXPECT_EQ(skalar(referent(),
                     "SELECT coalesce(to_regclass('pg_temp." + a->nazivTempTablice + "')::text, 'nema')"),
              "nema");
    EXPECT_EQ(iznosi(b->nazivTempTablice), "75 247.5 120 1080");
}

// A description longer than the list holds (100 characters) typed by the clerk is refused with
// the server's reason; nothing is pruned and no notice is printed.
TEST_F(Listici, AnUnpaidObligationTheListCannotHoldIsToldAndNothingIsPrinted) {
    sijecanj();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    d->rbDjelatniciJedan->setChecked(true);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Samobor1500, Test"));
    d->cbNeisplataPlace->setChecked(true);
    d->PageControl1->setCurrentIndex(1);
    ASSERT_EQ(d->grdNeisplata->rowCount(), 5);
    d->grdNeisplata->item(0, 0)->setCheckState(Qt::Unchecked);
    d->grdNeisplata->item(1, 1)->setText(QString(101, QLatin1Char('x')));
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_TRUE(seam.lastText().startsWith("Nije uspio upis u privremenu tablicu.\n\n"))
        << seam.lastText().toStdString();
    EXPECT_GT(seam.lastText().size(), QStringLiteral("Nije uspio upis u privremenu tablicu.\n\n").size());
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM " + d->nazivTempTablice + " WHERE Oznaci"), "5");
    EXPECT_TRUE(d->NeisplataPripremljena());
    EXPECT_EQ(d->PageControl1->currentIndex(), 1);
    EXPECT_EQ(izvjestaj(), "(nema izvještaja)");
}

// The list's grid gives the name the width the other columns leave: "Označi" 60, "Iznos" 80,
// "Račun primatelja" 200, "Model" 50 and "Poziv na broj" 200 keep theirs (590 together), and in a
// dialog 1.200 wide the name gets more than its 250, so the contributions' long names read whole.
TEST_F(Listici, TheListsNameColumnTakesTheGridsFreeWidth) {
    sijecanj();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    d->resize(1200, 800);
    d->rbDjelatniciJedan->setChecked(true);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Samobor1500, Test"));
    d->cbNeisplataPlace->setChecked(true);
    d->PageControl1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(d->grdNeisplata->rowCount(), 5);
    QList<int> sirine;
    for (int c : {0, 2, 3, 4, 5})
        sirine << d->grdNeisplata->columnWidth(c);
    EXPECT_EQ(sirine, QList<int>({60, 80, 200, 50, 200}));
    EXPECT_EQ(d->grdNeisplata->columnWidth(1), d->grdNeisplata->viewport()->width() - 590);
    EXPECT_GT(d->grdNeisplata->columnWidth(1), 250);
}

// A creditor's name beyond the recipient column's 50 characters is cut to those 50, so the
// deduction owed is listed all the same, with nothing told: the hand table's contributions and
// tax of the 1.500,00 payroll, the union dues of 10 % of the net 1.200,00 = 120,00 to the
// creditor "Sindikat radnika u djelatnosti obrade podataka i s" (its first 50 characters) at its
// account, and the net pay 1.080,00 less those dues = 960,00.
TEST_F(Listici, ACreditorNameLongerThanTheListsColumnIsCutAndItsDeductionListed) {
    run = obracun(QDate(2026, 1, 31), QDate(2026, 2, 12), true);
    const QString d = djelatnik({"Obustava1500", "Samobor", "1500.00"});
    const QString naziv = QStringLiteral("Sindikat radnika u djelatnosti obrade podataka i srodnih usluga");
    ASSERT_GT(naziv.size(), 50);
    const QString kreditor = skalar(referent(), "INSERT INTO PlacaKreditori (Naziv, ZiroRacun) VALUES ('" +
                                                    naziv + "', 'HR1723600001101234565') RETURNING ID::text");
    const QString o =
        skalar(referent(), "INSERT INTO PlacaObustave (RadnaOrganizacijaID, KreditorID, VrstaDohotkaID, "
                           "Naziv, PostotakNaNeto) VALUES ('" +
                               entitet() + "', '" + kreditor + "', '" + placa() +
                               "', 'Članarina', 10) RETURNING ID::text");
    referent().Execute("INSERT INTO PlacaDjelatnikObustave (ZaglavljeID, DjelatnikID, Datum, UkupanIznos, "
                       "DonosSaldaKredita, ObustavaAktivna) VALUES ('" +
                       o + "', '" + d + "', '2026-01-01', 0, 0, 1)");
    const QString h = calc.DodajDjelatnika(run, d);
    calc.DodajStavku(h, vrstaZarade(), "1500.00");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    auto dlg = dijalog<TfrmPlaceIspisPlatniListici>();
    dlg->rbDjelatniciJedan->setChecked(true);
    dlg->lePrezime->setCurrentIndex(dlg->lePrezime->findText("Obustava1500, Test"));
    ASSERT_GE(dlg->lePrezime->currentIndex(), 0);
    dlg->cbNeisplataPlace->setChecked(true);
    seam.clear();
    dlg->PageControl1->setCurrentIndex(1);
    EXPECT_TRUE(seam.shown().empty()) << seam.lastText().toStdString();
    ASSERT_TRUE(dlg->NeisplataPripremljena());
    QStringList redovi;
    for (const StavkaNeisplate& s : dlg->Neisplata())
        redovi << s.Naziv + "=" + QString::number(s.Iznos, 'f', 2);
    EXPECT_EQ(redovi,
              QStringList({"Doprinos za mirovinsko osiguranje - I. stup (s II. stupom)=225.00",
                           "Doprinos za mirovinsko osiguranje - II. stup=75.00",
                           "Doprinos za zdravstveno osiguranje=247.50", "Porez i prirez - Samobor=120.00",
                           "Članarina - Test Obustava1500=120.00", "Neisplaćena plaća za 1/2026=960.00"}));
    EXPECT_EQ(skalar(referent(), "SELECT Rbr || ':' || VirmanPrimateljNaziv1Red || ':' || "
                                 "VirmanBrojRacunaPrimatelja FROM " +
                                     dlg->nazivTempTablice + " WHERE Naziv LIKE 'Članarina%'"),
              "5:Sindikat radnika u djelatnosti obrade podataka i s:HR1723600001101234565");
}

TEST_F(Listici, RecapitulationAndControlListSumToTheRun) {
    sijecanj();
    const payroll::obracun::Sume sume = calc.SumeObracuna(run);
    auto r = dijalog<TfrmPlaceIspisRekapitulacijaObracuna>();
    r->cbIspisRekapitulacijeVrsteDohotka->setChecked(true);
    r->findChild<QPushButton*>("btnPrikazi")->click();
    const QString p = izvjestaj();
    slika(p, QStringLiteral("place-rekapitulacija.png"));
    const auto red = [&p](const QString& natpis, const QString& v) {
        return p.contains(natpis +
                          "</td><td align=\"right\" class=\"okvirB\"></td><td align=\"right\" "
                          "class=\"okvirB\">" +
                          v + "</td>");
    };
    // Gross 9.470,00, contributions from pay 1.869,25, net 7.600,75, tax 1.316,17, paid out
    // 6.284,58; the mass adds the contributions on pay of 1.562,55.
    EXPECT_EQ(sume.value("brutoukupno"), "9470.00");
    EXPECT_TRUE(red("BRUTO DOHODAK ZA ISPLATU", "9.470,00"));
    EXPECT_TRUE(red("DOPRINOSI IZ PLAĆE", "1.869,25"));
    EXPECT_TRUE(red("NETO DOHODAK", "7.600,75"));
    EXPECT_TRUE(red("POREZ + PRIREZ", "1.316,17"));
    EXPECT_TRUE(
        p.contains("<b>ZA ISPLATU</b></td><td align=\"right\"></td><td align=\"right\"><b>6.284,58</b>"));
    EXPECT_TRUE(p.contains("MASA ZA ISPLATU (bruto + doprinosi na plaću + naknade)</td><td align=\"right\" "
                           "class=\"okvirB\">11.032,55</td>"));
    EXPECT_TRUE(p.contains("<td>Plaća u bruto iznosu</td><td align=\"right\">0,00</td><td "
                           "align=\"right\">9.470,00</td><td align=\"right\">7.600,75</td>"));
    EXPECT_TRUE(
        p.contains("UKUPNI DOPRINOSI NA PLAĆU:</td><td align=\"right\" class=\"okvirT\">1.562,55</td>"));
    EXPECT_FALSE(p.contains("Iznos priznatog izdatka"));

    auto k = dijalog<TfrmPlaceIspisKontrolnaLista>();
    k->findChild<QPushButton*>("btnPrikazi")->click();
    const QString lista = izvjestaj();
    slika(lista, QStringLiteral("place-kontrolna-lista.png"));
    EXPECT_TRUE(lista.contains("PLAĆE - KONTROLNA LISTA"));
    EXPECT_TRUE(lista.contains("display: table-header-group"));
    EXPECT_TRUE(lista.contains("SAMOBOR1500, TEST"));
    // The totals: hours, gross, net, tax, surtax, compensations, net pay, special tax,
    // deductions, pay out.
    EXPECT_TRUE(lista.contains(
        "UKUPNO:</td><td align=\"right\" class=\"okvirT\">0,00</td><td align=\"right\" "
        "class=\"okvirT\">9.470,00</td><td "
        "align=\"right\" class=\"okvirT\">7.600,75</td><td align=\"right\" class=\"okvirT\">1.316,17</td><td "
        "align=\"right\" class=\"okvirT\">0,00</td><td align=\"right\" class=\"okvirT\">0,00</td><td "
        "align=\"right\" "
        "class=\"okvirT\">6.284,58</td><td align=\"right\" class=\"okvirT\">0,00</td><td align=\"right\" "
        "class=\"okvirT\">0,00</td><td align=\"right\" class=\"okvirT\">6.284,58</td>"))
        << lista.toStdString();
}

// The recapitulation's MIO I total is in the run's home currency: January 2026 is in euro. By hand,
// two gross pays of 1.500,00 (above the relief's limit): with the II. pillar 15 % = 225,00, the
// I. pillar only 20 % = 300,00; together 525,00.
TEST_F(Listici, TheRecapitulationsPensionTotalIsInTheRunsCurrency) {
    run = obracun(QDate(2026, 1, 31), QDate(2026, 2, 10));
    const QString bruto = vrstaZarade();
    const QString drugi = djelatnik({"Stupovi1500", "Samobor", "1500.00"});
    const QString prvi = djelatnik({"Prvistup1500", "Samobor", "1500.00"});
    ASSERT_TRUE(hrtest::promijeni(
        entitet(), prvi, &payroll::hr::TfrmKadrovskaDjelatnici::qDoprinosiZaPlace,
        {{"GrupaDoprinosaID",
          id("PlacaGrupaDoprinosa", "Naziv = 'Radnik - samo I. stup mirovinskog osiguranja'")}}));
    for (const QString& d : {drugi, prvi}) {
        const QString h = calc.DodajDjelatnika(run, d);
        ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
        calc.DodajStavku(h, bruto, QStringLiteral("1500.00"));
    }
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    auto r = dijalog<TfrmPlaceIspisRekapitulacijaObracuna>();
    r->findChild<QPushButton*>("btnPrikazi")->click();
    const QString p = izvjestaj();
    EXPECT_TRUE(p.contains("UKUPNO za MIO 1: [525,00 EUR]")) << p.toStdString();
    EXPECT_FALSE(p.contains(" kn]"));
}

TEST_F(Listici, MergedRunsAcrossTheEuroChangeAreRefused) {
    const QString prosinac = obracun(QDate(2022, 12, 31), QDate(2022, 12, 31));
    const QString sijecanj = obracun(QDate(2022, 12, 31), QDate(2023, 1, 5));
    run = prosinac;
    auto r = dijalog<TfrmPlaceIspisRekapitulacijaObracuna>();
    for (int i = 0; i < r->grdObracun->rowCount(); ++i) {
        const QString id = r->grdObracun->item(i, 0)->text().remove('{').remove('}').toLower();
        if (id == prosinac || id == sijecanj)
            r->grdObracun->selectionModel()->select(r->grdObracun->model()->index(i, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    ASSERT_EQ(r->OdabraniObracuni().size(), 2);
    seam.clear();
    r->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_TRUE(seam.lastText().contains("U traženom periodu datuma valuta nije ista."))
        << seam.lastText().toStdString();
}

// Payslips of runs chosen together carry one currency's code and rate: runs paid on 31.12.2022
// (kuna) and 5.1.2023 (euro) are refused, two runs of 2026 are printed together.
TEST_F(Listici, PayslipsOfRunsAcrossTheEuroChangeAreRefused) {
    const QString prosinac = obracun(QDate(2022, 12, 31), QDate(2022, 12, 31));
    const QString sijecanj2023 = obracun(QDate(2022, 12, 31), QDate(2023, 1, 5));
    const auto odaberi = [](QTableWidget* g, const QStringList& obracuni) {
        g->clearSelection();
        for (int i = 0; i < g->rowCount(); ++i)
            if (obracuni.contains(g->item(i, 0)->text().remove('{').remove('}').toLower()))
                g->selectionModel()->select(g->model()->index(i, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    run = prosinac;
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    odaberi(d->grdObracun, {prosinac, sijecanj2023});
    ASSERT_EQ(d->OdabraniObracuni().size(), 2);
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_TRUE(seam.lastText().contains("U traženom periodu datuma valuta nije ista."))
        << seam.lastText().toStdString();

    // The January 2026 run and a February run of one more payroll: four payslips in euro.
    sijecanj();
    const QString sijecanj2026 = run;
    const QString veljaca = obracun(QDate(2026, 2, 28), QDate(2026, 3, 10));
    const QString h = calc.DodajDjelatnika(veljaca, djelatnik({"Veljaca1500", "Samobor", "1500.00"}));
    calc.DodajStavku(h, vrstaZarade(), "1500.00");
    ASSERT_TRUE(calc.Izracunaj(veljaca)) << calc.Greska().toStdString();
    run = sijecanj2026;
    auto e = dijalog<TfrmPlaceIspisPlatniListici>();
    odaberi(e->grdObracun, {sijecanj2026, veljaca});
    ASSERT_EQ(e->OdabraniObracuni().size(), 2);
    seam.clear();
    e->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_FALSE(seam.lastText().contains("valuta nije ista")) << seam.lastText().toStdString();
    const QStringList s = stranice(izvjestaj());
    ASSERT_EQ(s.size(), 4);
    EXPECT_TRUE(s.join(QString()).contains("Veljaca1500"));
    EXPECT_TRUE(s.join(QString()).contains("Plaća za 2 / 2026"));
}

// A union fee of 10 % of the net: listed under the payslip's deductions and in IP1's section
// XI, taken off the payout.
TEST_F(Listici, ADeductionIsListedAndTakenOffThePayout) {
    run = obracun(QDate(2026, 1, 31), QDate(2026, 2, 12), true);
    const QString d = djelatnik({"Obustava1500", "Samobor", "1500.00"});
    const QString kreditor =
        skalar(referent(), "INSERT INTO PlacaKreditori (Naziv, ZiroRacun) VALUES ('Sindikat', "
                           "'HR1723600001101234565') RETURNING ID::text");
    const QString o =
        skalar(referent(), "INSERT INTO PlacaObustave (RadnaOrganizacijaID, KreditorID, VrstaDohotkaID, "
                           "Naziv, PostotakNaNeto) VALUES ('" +
                               entitet() + "', '" + kreditor + "', '" + placa() +
                               "', 'Članarina', 10) RETURNING ID::text");
    referent().Execute("INSERT INTO PlacaDjelatnikObustave (ZaglavljeID, DjelatnikID, Datum, UkupanIznos, "
                       "DonosSaldaKredita, ObustavaAktivna) VALUES ('" +
                       o + "', '" + d + "', '2026-01-01', 0, 0, 1)");
    const QString h = calc.DodajDjelatnika(run, d);
    calc.DodajStavku(h, vrstaZarade(), "1500.00");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    auto dlg = dijalog<TfrmPlaceIspisPlatniListici>();
    dlg->findChild<QPushButton*>("btnPrikazi")->click();
    QString p = izvjestaj();
    EXPECT_TRUE(
        p.contains("<td>1.</td><td>Sindikat - Članarina</td><td></td><td align=\"right\">1,00</td><td "
                   "align=\"right\">120,00</td>"));
    EXPECT_TRUE(p.contains("UKUPNO OBUSTAVA I KREDITA:"));
    EXPECT_TRUE(p.contains("<b>ISPLATA:  &nbsp;960,00</b>"));
    dlg->cbIspisiNoviIP1NP1->setChecked(true);
    dlg->findChild<QPushButton*>("btnPrikazi")->click();
    p = izvjestaj();
    EXPECT_TRUE(
        p.contains("XI. VRSTE I IZNOSI OBUSTAVA IZ PLAĆE (XI.1. + ... + XI.n.)</td><td class=\"okvirLTRB\" "
                   "align=\"right\">120,00</td>"));
    EXPECT_TRUE(p.contains("<td class=\"okvirLTRB\">1.</td><td class=\"okvirLTRB\" colspan=\"10\">Sindikat - "
                           "Članarina</td><td class=\"okvirLTRB\">120,00</td>"));
    EXPECT_TRUE(p.contains("na redovan račun</td><td class=\"okvirLTRB\"><b>960,00</b>"));
}

// A young worker's payslip (up to 25 years, Zagreb, January 2026, gross 8.000,00) shows his tax by
// Zagreb's brackets and the relief on the part at the lower rate. By hand: net 6.400,00, base
// 5.800,00; 5.000,00 x 23 % = 1.150,00 and 800,00 x 33 % = 264,00; 100 % of the 1.150,00 forgiven,
// tax 264,00, payout 6.136,00.
TEST_F(Listici, AYoungWorkersPayslipShowsTheReliefOfTheTaxAtTheLowerRate) {
    run = obracun(QDate(2026, 1, 31), QDate(2026, 2, 12));
    const QString d = djelatnik({"Mladi8000", "Zagreb", "8000.00"}, {},
                                QStringLiteral("Mladi do 25 godina - oslobođenje 100 %"));
    const QString h = calc.DodajDjelatnika(run, d);
    calc.DodajStavku(h, vrstaZarade(), "8000.00");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    auto dlg = dijalog<TfrmPlaceIspisPlatniListici>();
    dlg->findChild<QPushButton*>("btnPrikazi")->click();
    const QString p = izvjestaj();
    EXPECT_TRUE(p.contains("<td>1. porezna stopa</td><td align=\"right\">5.000,00</td><td "
                           "align=\"right\">23,00</td><td></td><td align=\"right\">1.150,00</td>"));
    EXPECT_TRUE(p.contains("<td align=\"right\">33,00</td><td></td><td align=\"right\">264,00</td>"));
    EXPECT_TRUE(p.contains(
        "<td colspan=\"2\">Umanjenje poreza za mlade:</td><td align=\"right\">100,00</td><td></td><td "
        "align=\"right\">1.150,00</td>"));
    EXPECT_TRUE(p.contains("<b>ISPLATA:  &nbsp;6.136,00</b>"));
}

// The database holds the payslips: a program user without payroll's rights reads none of the
// run's, whatever client he uses.
TEST_F(Listici, AUserWithoutPayrollRightsReadsNoPayslip) {
    sijecanj();
    UvjetiListica u;
    u.obracuni = {run};
    u.tekuciObracun = run;
    EXPECT_EQ(ProcitajListice(referent(), u).size(), 3);
    EXPECT_TRUE(ProcitajListice(bezPrava(), u).isEmpty());
    EXPECT_TRUE(ProcitajNeisplatu(bezPrava(), run,
                                  skalar(referent(), "SELECT DjelatnikID::text FROM PlacaZaglavlja "
                                                     "WHERE ObracunID = '" +
                                                         run + "' LIMIT 1"),
                                  true)
                    .isEmpty());
}

// The same dialog of the other-income menu offers only other income's runs and no new forms.
TEST_F(Listici, OtherIncomeHasItsOwnRunsAndOnlyTheClassicPayslip) {
    sijecanj();
    seam.clear();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>(QStringLiteral("Drugi dohoci"));
    EXPECT_EQ(d->windowTitle(), "Drugi dohoci - Obrazac IP1 / NP1");
    EXPECT_EQ(d->grdObracun->rowCount(), 0);
    EXPECT_EQ(seam.lastText(), "Ne postoje evidentirane isplate [Drugi dohoci] za izvješće.");
    EXPECT_TRUE(d->gbNoviIP1->isHidden());
    EXPECT_FALSE(d->cbIspisiNoviIP1NP1->isChecked());
}

TEST_F(Listici, ARunWithoutPayrollsHasNoPayslips) {
    run = obracun(QDate(2026, 3, 31), QDate(2026, 4, 10));
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Ne postoje isplate za tražene uvjete.");
    auto k = dijalog<TfrmPlaceIspisKontrolnaLista>();
    seam.clear();
    k->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Ne postoje isplate za tražene uvjete.");
}

// The thirteen amounts (months I to XII, then the year) of a card's line labelled natpis, the
// first such line after the text sidro.
QStringList redKartice(const QString& html, const QString& sidro, const QString& natpis) {
    const qsizetype i = html.indexOf(sidro);
    if (i < 0)
        return {QStringLiteral("(nema: ") + sidro + ")"};
    const qsizetype j = html.indexOf(">" + natpis + "</td>", i);
    if (j < 0)
        return {QStringLiteral("(nema: ") + natpis + ")"};
    const QString red = html.mid(j, html.indexOf("</tr>", j) - j);
    QStringList v;
    static const QRegularExpression td(QStringLiteral("<td align=\"right\"[^>]*>([^<]*)</td>"));
    for (const QRegularExpressionMatch& m : td.globalMatch(red))
        v << m.captured(1);
    return v;
}

// Twelve months with the amounts given for the months named, and their year's sum last.
QStringList mjeseci(std::initializer_list<std::pair<int, const char*>> iznosi, const char* godina) {
    QStringList v(12, QStringLiteral("0,00"));
    for (const auto& [m, iznos] : iznosi)
        v[m - 1] = QString::fromUtf8(iznos);
    return v << QString::fromUtf8(godina);
}

class Kartica : public Listici {
public:
    // Each card's year in an entity of its own: the other tests' runs of the year stay out.
    void SetUp() override {
        Listici::SetUp();
        vlastiti() = noviEntitet();
    }
    // The dialog shown on the entity of the tests (the registry's gate is tested on its own).
    TfrmPlaceIspisRekapitulacijaPoduzeca* kartica(const QString& modul = QStringLiteral("Plaće")) {
        auto* d = new TfrmPlaceIspisRekapitulacijaPoduzeca(nullptr, modul, entitet());
        otvoreni.emplace_back(d);
        d->show();
        return d;
    }
    void godina(TfrmPlaceIspisRekapitulacijaPoduzeca* d, int g) {
        for (int r = 0; r < d->grdObracun->rowCount(); ++r)
            if (d->grdObracun->item(r, 0)->text() == QString::number(g))
                d->grdObracun->setCurrentCell(r, 0);
    }
    QString prikazi(TfrmPlaceIspisRekapitulacijaPoduzeca* d) {
        d->findChild<QPushButton*>("btnPrikazi")->click();
        return izvjestaj();
    }
    // A February run of the January run's Samobor employee again (1.500,00: the hand table's row).
    QString veljaca() {
        const QString v = obracun(QDate(2026, 2, 28), QDate(2026, 3, 10));
        const QString h = calc.DodajDjelatnika(
            v,
            skalar(referent(), "SELECT DjelatnikID::text FROM PlacaZaglavlja WHERE ObracunID = '" + run +
                                   "' AND DjelatnikID IN (SELECT ID FROM KadrovskaDjelatnici WHERE Prezime = "
                                   "'Samobor1500')"));
        calc.DodajStavku(h, vrstaZarade(), "1500.00");
        EXPECT_TRUE(calc.Izracunaj(v)) << calc.Greska().toStdString();
        return v;
    }
    std::vector<std::unique_ptr<QWidget>> otvoreni;
};

// The company's card of 2026 against the hand table: January's three payrolls (gross 9.470,00,
// from pay 1.869,25 = MIO 1.395,75 + 473,50, on pay 1.562,55, net 7.600,75, tax 1.316,17 and no
// surtax, personal allowance 3 x 600,00, paid out 6.284,58) and February's one of 1.500,00 (from
// pay 300,00, on pay 247,50, net 1.200,00, tax 120,00, allowance 600,00, paid out 1.080,00).
TEST_F(Kartica, TheCompanysCardSumsTheYearsRunsByMonth) {
    sijecanj();
    veljaca();
    seam.clear();
    auto* d = kartica();
    EXPECT_EQ(d->windowTitle(), "Plaće - Kartica poduzeća (s poduzetničkom plaćom) prema godini obračuna");
    ASSERT_GE(d->grdObracun->rowCount(), 1);
    godina(d, 2026);
    EXPECT_EQ(d->Godina(), 2026);
    EXPECT_EQ(d->grdObracun->item(d->grdObracun->currentRow(), 1)->text(), "2");
    EXPECT_FALSE(d->rbDjelatniciSvi->parentWidget()->isEnabled()) << "the employee only with cards";
    const QString p = prikazi(d);
    slika(p, QStringLiteral("place-kartica-poduzeca.png"));
    EXPECT_TRUE(
        p.contains("<title>Plaće - KARTICA PODUZEĆA (s poduzetničkom plaćom) PREMA GODINI OBRAČUNA</title>"));
    EXPECT_TRUE(p.contains(
        "<b>KARTICA PODUZEĆA (s poduzetničkom plaćom) PREMA GODINI OBRAČUNA ZA 2026. GODINU (Plaće)</b>"));
    EXPECT_TRUE(p.contains("<b>Isplate d.o.o.</b>"));
    EXPECT_TRUE(p.contains("display: table-header-group"));
    EXPECT_TRUE(p.contains(">XII.<br>mj.</td>"));
    // The wage kind has no group flag: the group OSTALO, the others empty.
    EXPECT_TRUE(p.contains(">Plaća u bruto iznosu&nbsp;</td>"));
    const QString ukupno = QStringLiteral("UKUPNO ZA 2026. GODINU&nbsp;</td>");
    for (const char* g : {"UKUPNO REDOVAN RAD&nbsp;", "UKUPNO BOLOVANJE&nbsp;", "UKUPNO NAKNADE&nbsp;"})
        EXPECT_EQ(redKartice(p, g, "bruto"), mjeseci({}, "0,00")) << g;
    for (const QString& sidro : {QStringLiteral("UKUPNO OSTALO&nbsp;"), ukupno}) {
        EXPECT_EQ(redKartice(p, sidro, "bruto"), mjeseci({{1, "9.470,00"}, {2, "1.500,00"}}, "10.970,00"))
            << sidro.toStdString();
        EXPECT_EQ(redKartice(p, sidro, "neto"), mjeseci({{1, "7.600,75"}, {2, "1.200,00"}}, "8.800,75"))
            << sidro.toStdString();
    }
    EXPECT_EQ(redKartice(p, ukupno, "Doprinosi NA plaću"),
              mjeseci({{1, "1.562,55"}, {2, "247,50"}}, "1.810,05"));
    EXPECT_EQ(redKartice(p, ukupno, "Doprinosi IZ plaće"),
              mjeseci({{1, "1.869,25"}, {2, "300,00"}}, "2.169,25"));
    EXPECT_EQ(redKartice(p, ukupno, "Uplaćeni porez"), mjeseci({{1, "1.316,17"}, {2, "120,00"}}, "1.436,17"));
    EXPECT_EQ(redKartice(p, ukupno, "Uplaćeni prirez"), mjeseci({}, "0,00"));
    EXPECT_EQ(redKartice(p, ukupno, "Ukupno porez i prirez"),
              mjeseci({{1, "1.316,17"}, {2, "120,00"}}, "1.436,17"));
    EXPECT_EQ(redKartice(p, ukupno, "Iskorištene premije"), mjeseci({}, "0,00"));
    EXPECT_EQ(redKartice(p, ukupno, "Iskorišteno oslobođenje"),
              mjeseci({{1, "1.800,00"}, {2, "600,00"}}, "2.400,00"));
    EXPECT_EQ(redKartice(p, ukupno, "Isplaćeno"), mjeseci({{1, "6.284,58"}, {2, "1.080,00"}}, "7.364,58"));
    EXPECT_FALSE(p.contains("UKUPNI IZNOSI SE NE MOGU KONTROLIRATI"));
    EXPECT_FALSE(p.contains("bojaZuta"));

    // By the year of payment: January's run paid in February, February's in March.
    d->rbPoGodiniIsplate->click();
    EXPECT_EQ(d->windowTitle(), "Plaće - Kartica poduzeća (s poduzetničkom plaćom) prema godini isplate");
    godina(d, 2026);
    const QString i = prikazi(d);
    EXPECT_TRUE(i.contains("PREMA GODINI ISPLATE ZA 2026. GODINU (Plaće)"));
    EXPECT_EQ(redKartice(i, ukupno, "bruto"), mjeseci({{2, "9.470,00"}, {3, "1.500,00"}}, "10.970,00"));
    EXPECT_EQ(redKartice(i, ukupno, "Isplaćeno"), mjeseci({{2, "6.284,58"}, {3, "1.080,00"}}, "7.364,58"));

    // Shaded, and the conversion box off: a check of the amounts as paid.
    d->rbPoGodiniObracuna->click();
    godina(d, 2026);
    d->cbOsjencajPolja->setChecked(true);
    seam.clear();
    d->cbFormirajIzvjescePrijelazno->click();
    EXPECT_TRUE(seam.lastText().startsWith("PAZITE")) << seam.lastText().toStdString();
    const QString t = prikazi(d);
    EXPECT_TRUE(t.contains("PREMA GODINI OBRAČUNA - SAMO ZA TESTIRANJE -  ZA 2026. GODINU"));
    EXPECT_TRUE(t.contains("UKUPNI IZNOSI SE NE MOGU KONTROLIRATI - OVO JE PRIKAZ ISPLATE U VALUTI ISPLATE I "
                           "SLUŽI ZA KONTROLU"));
    EXPECT_TRUE(t.contains("class=\"okvirRB bojaZelena\">bruto</td>"));
    EXPECT_EQ(redKartice(t, ukupno, "bruto"), mjeseci({{1, "9.470,00"}, {2, "1.500,00"}}, "10.970,00"));
}

// One card per employee of the year, each with his own payrolls only; one employee chosen gets
// his card alone.
namespace {

// The dialog seam that also keeps what the clipboard held when each message was shown.
class SeamMeduspremnika : public testsupport::ScriptedDialogs {
public:
    int message(const framework::MessageRequest& request) override {
        tekstovi << QGuiApplication::clipboard()->text();
        return ScriptedDialogs::message(request);
    }
    QStringList tekstovi;
};

} // namespace

// The query display of the card names each statement's year and each month's part, each group
// and each of its wage kinds month by month, in the card's order (the one wage kind of the hand
// table is in group 4). A month's part gives that month's figures alone: contributions on pay
// 1.562,55 in January, 247,50 in February, none in March; the wage kind's gross 1.500,00 in
// February.
TEST_F(Kartica, TheQueryDisplayNamesEachMonthAndGroupOfTheCard) {
    sijecanj();
    veljaca();
    auto* d = kartica();
    godina(d, 2026);
    QTest::mouseDClick(d->Panel1, Qt::LeftButton);
    SeamMeduspremnika m;
    d->findChild<QPushButton*>("btnPrikazi")->click();
    QStringList ocekivano{"SQL.Text (zajednički uvjet za dohvat zarada u grupi) je u Clipboardu..."};
    for (const QString& vrsta : {QStringLiteral("NA"), QStringLiteral("IZ")}) {
        ocekivano << "qOstalo (dohvat doprinosa " + vrsta + ") je u Clipboardu...";
        for (int i = 1; i <= 12; ++i)
            ocekivano << "qOstalo (dohvat doprinosa " + vrsta + " - " + QString::number(i) +
                             "/12) je u Clipboardu...";
    }
    ocekivano << "qOstalo (dohvat poreza, prireza, premija i oslobođenja) je u Clipboardu...";
    for (int i = 1; i <= 12; ++i)
        ocekivano << "qOstalo (dohvat poreza, prireza, premija i oslobođenja - " + QString::number(i) +
                         "/12 je u Clipboardu...";
    for (int g = 1; g <= 4; ++g)
        ocekivano << "qGrupe (dohvat svih zarada u godini za grupu - " + QString::number(g) +
                         "/4) je u Clipboardu...";
    for (int i = 1; i <= 12; ++i)
        ocekivano << "qStavke (Grupa 4 - dohvat iznosa po mjesecima za tekuću zaradu - " +
                         QString::number(i) + "/12) je u Clipboardu...";
    QStringList poruke;
    for (const auto& s : m.shown())
        poruke << s.text;
    ASSERT_EQ(poruke, ocekivano);
    ASSERT_EQ(m.tekstovi.size(), ocekivano.size());
    // The comment line, then the statement; the statement summed as the server gives it.
    const auto zbroj = [&](int i, const QString& komentar, const QString& stupac) {
        const QString& t = m.tekstovi[i];
        EXPECT_TRUE(t.startsWith(komentar + "\r\nSELECT ")) << t.left(80).toStdString();
        return skalar(referent(), "SELECT coalesce(round(sum(" + stupac + ")::numeric, 2), 0)::text FROM (" +
                                      t.mid(komentar.size() + 2) + ") x");
    };
    EXPECT_EQ(zbroj(1, "-- dohvat doprinosa NA:", "NaPlacu"), "1810.05");
    EXPECT_EQ(zbroj(2, "-- dohvat doprinosa NA - 1/12:", "NaPlacu"), "1562.55");
    EXPECT_EQ(zbroj(3, "-- dohvat doprinosa NA - 2/12:", "NaPlacu"), "247.50");
    EXPECT_EQ(zbroj(4, "-- dohvat doprinosa NA - 3/12:", "NaPlacu"), "0");
    EXPECT_EQ(zbroj(16, "-- dohvat doprinosa IZ - 2/12:", "IzPlace"), "300.00");
    EXPECT_EQ(zbroj(27, "-- dohvat poreza, prireza, premija i oslobođenja:", "Porez"), "1436.17");
    EXPECT_EQ(zbroj(28, "-- dohvat poreza, prireza, premija i oslobođenja - 1/12:", "Porez"), "1316.17");
    EXPECT_EQ(zbroj(40, "-- dohvat svih zarada u godini za grupu - 1/4:", "Bruto"), "0");
    EXPECT_EQ(zbroj(43, "-- dohvat svih zarada u godini za grupu - 4/4:", "Bruto"), "10970.00");
    EXPECT_EQ(zbroj(45, "-- Grupa 4 - dohvat iznosa po mjesecima za tekuću zaradu - 2/12:", "Bruto"),
              "1500.00");
    EXPECT_EQ(zbroj(55, "-- Grupa 4 - dohvat iznosa po mjesecima za tekuću zaradu - 12/12:", "Bruto"), "0");
}

// A wage kind whose name is longer than the 50 characters the card prints: its months'
// statements find it by its whole name, so February's part gives the Samobor payroll's
// 1.500,00 of that kind (and the January kind none in February).
TEST_F(Kartica, TheQueryDisplayFindsAWageKindByItsWholeName) {
    sijecanj();
    const QString dugi = QStringLiteral("Dodatak za rad u posebnim uvjetima na terenu, noću i blagdanom");
    const QString vrsta = vrstaZarade(dugi);
    const QString v = obracun(QDate(2026, 2, 28), QDate(2026, 3, 10));
    const QString h = calc.DodajDjelatnika(
        v, skalar(referent(), "SELECT DjelatnikID::text FROM PlacaZaglavlja WHERE ObracunID = '" + run +
                                  "' AND DjelatnikID IN (SELECT ID FROM KadrovskaDjelatnici WHERE Prezime = "
                                  "'Samobor1500')"));
    calc.DodajStavku(h, vrsta, "1500.00");
    ASSERT_TRUE(calc.Izracunaj(v)) << calc.Greska().toStdString();
    auto* d = kartica();
    godina(d, 2026);
    QTest::mouseDClick(d->Panel1, Qt::LeftButton);
    SeamMeduspremnika m;
    const QString p = prikazi(d);
    EXPECT_TRUE(p.contains(dugi.left(50) + "&nbsp;"));
    const QString komentar =
        QStringLiteral("-- Grupa 4 - dohvat iznosa po mjesecima za tekuću zaradu - 2/12:");
    QStringList bruto;
    for (const QString& t : m.tekstovi)
        if (t.startsWith(komentar + "\r\n"))
            bruto << skalar(referent(), "SELECT coalesce(round(sum(Bruto)::numeric, 2), 0)::text FROM (" +
                                            t.mid(komentar.size() + 2) + ") x");
    EXPECT_EQ(bruto, (QStringList{"1500.00", "0"}));
}

TEST_F(Kartica, EmployeesCardsHoldTheirOwnPayrolls) {
    sijecanj();
    veljaca();
    auto* d = kartica();
    godina(d, 2026);
    d->cbIspisiKarticeDjelatnika->click();
    EXPECT_EQ(d->windowTitle(), "Plaće - Kartica djelatnika prema godini obračuna");
    EXPECT_TRUE(d->rbDjelatniciSvi->parentWidget()->isEnabled());
    ASSERT_EQ(d->lePrezime->count(), 3);
    const QString p = prikazi(d);
    const QStringList kartice = p.split(QStringLiteral("page-break-after: always"));
    ASSERT_EQ(kartice.size(), 3);
    EXPECT_TRUE(p.contains("<b>KARTICA DJELATNIKA PREMA GODINI OBRAČUNA ZA 2026. GODINU (Plaće)</b>"));
    const QString ukupno = QStringLiteral("UKUPNO ZA 2026. GODINU&nbsp;</td>");
    // By surname: Samobor1500 (both months), Zagreb7000, Zagreb970.
    EXPECT_TRUE(kartice[0].contains("<b>Test Samobor1500</b>"));
    EXPECT_EQ(redKartice(kartice[0], ukupno, "bruto"),
              mjeseci({{1, "1.500,00"}, {2, "1.500,00"}}, "3.000,00"));
    EXPECT_EQ(redKartice(kartice[0], ukupno, "Isplaćeno"),
              mjeseci({{1, "1.080,00"}, {2, "1.080,00"}}, "2.160,00"));
    EXPECT_TRUE(kartice[1].contains("<b>Test Zagreb7000</b>"));
    EXPECT_EQ(redKartice(kartice[1], ukupno, "neto"), mjeseci({{1, "5.600,00"}}, "5.600,00"));
    EXPECT_EQ(redKartice(kartice[1], ukupno, "Doprinosi IZ plaće"), mjeseci({{1, "1.400,00"}}, "1.400,00"));
    EXPECT_EQ(redKartice(kartice[1], ukupno, "Uplaćeni porez"), mjeseci({{1, "1.150,00"}}, "1.150,00"));
    EXPECT_TRUE(kartice[2].contains("<b>Test Zagreb970</b>"));
    EXPECT_EQ(redKartice(kartice[2], ukupno, "Doprinosi NA plaću"), mjeseci({{1, "160,05"}}, "160,05"));
    EXPECT_EQ(redKartice(kartice[2], ukupno, "Isplaćeno"), mjeseci({{1, "754,58"}}, "754,58"));

    d->rbDjelatniciJedan->setChecked(true);
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Zagreb7000, Test"));
    const QString jedan = prikazi(d);
    EXPECT_FALSE(jedan.contains("page-break-after: always"));
    EXPECT_TRUE(jedan.contains("<b>Test Zagreb7000</b>"));
    EXPECT_EQ(redKartice(jedan, ukupno, "Isplaćeno"), mjeseci({{1, "4.450,00"}}, "4.450,00"));

    // Back to the company's card: the employee choice returns to all.
    d->cbIspisiKarticeDjelatnika->click();
    EXPECT_TRUE(d->rbDjelatniciSvi->isChecked());
    EXPECT_FALSE(d->rbDjelatniciSvi->parentWidget()->isEnabled());
}

// An entrepreneur's own pay of February (1.500,00) is on the card until it is left out; then
// the year lists January's run alone and February is empty.
TEST_F(Kartica, TheEntrepreneursPayIsLeftOutWhenAsked) {
    sijecanj();
    const QString v = obracun(QDate(2026, 2, 28), QDate(2026, 3, 10), false, true);
    const QString h = calc.DodajDjelatnika(v, djelatnik({"Obrtnik1500", "Zagreb", "1500.00"}));
    calc.DodajStavku(h, vrstaZarade(), "1500.00");
    ASSERT_TRUE(calc.Izracunaj(v)) << calc.Greska().toStdString();
    auto* d = kartica();
    godina(d, 2026);
    EXPECT_EQ(d->grdObracun->item(d->grdObracun->currentRow(), 1)->text(), "2");
    const QString ukupno = QStringLiteral("UKUPNO ZA 2026. GODINU&nbsp;</td>");
    EXPECT_EQ(redKartice(prikazi(d), ukupno, "bruto"),
              mjeseci({{1, "9.470,00"}, {2, "1.500,00"}}, "10.970,00"));
    d->cbNePrikazujPoduzetnickuPlacu->click();
    EXPECT_EQ(d->windowTitle(), "Plaće - Kartica poduzeća (bez poduzetničke plaće) prema godini obračuna");
    godina(d, 2026);
    EXPECT_EQ(d->grdObracun->item(d->grdObracun->currentRow(), 1)->text(), "1");
    const QString p = prikazi(d);
    EXPECT_TRUE(
        p.contains("<b>KARTICA PODUZEĆA (bez poduzetničke plaće) PREMA GODINI OBRAČUNA ZA 2026. GODINU"));
    EXPECT_EQ(redKartice(p, ukupno, "bruto"), mjeseci({{1, "9.470,00"}}, "9.470,00"));
    EXPECT_EQ(redKartice(p, ukupno, "Isplaćeno"), mjeseci({{1, "6.284,58"}}, "6.284,58"));
    // Nor is the entrepreneur among the employees of the year.
    d->cbIspisiKarticeDjelatnika->click();
    EXPECT_EQ(d->lePrezime->findText("Obrtnik1500, Test"), -1);
    EXPECT_EQ(d->lePrezime->count(), 3);
}

// The calculation year 2022: a run paid on 31.12.2022 in kuna and one paid on 5.1.2023 in euro,
// 1.500,00 each. Converted, the euro part counts 1.500,00 x 7,5345 = 11.301,75 kn, so December
// holds 12.801,75 in one row of the wage kind; the amounts as paid, without conversion, are
// 3.000,00 and marked as a check.
TEST_F(Kartica, TheYear2022TakesTheEuroPayoutsInKuna) {
    const QString kuna = obracun(QDate(2022, 12, 31), QDate(2022, 12, 31));
    const QString euro = obracun(QDate(2022, 12, 31), QDate(2023, 1, 5));
    const QString dj = djelatnik({"Prijelaz1500", "Zagreb", "1500.00"});
    for (const QString& o : {kuna, euro}) {
        const QString h = calc.DodajDjelatnika(o, dj);
        ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
        calc.DodajStavku(h, vrstaZarade(), "1500.00");
        ASSERT_TRUE(calc.Izracunaj(o)) << calc.Greska().toStdString();
    }
    // The stored amounts of the kuna run plus the euro run's sum at the rate, to the cent.
    const auto zbroj = [&](const QString& izraz, const QString& tablica) {
        const QString u = " FROM " + tablica + " WHERE Z.ObracunID = '";
        return iznos("(SELECT sum(round(" + izraz + ", 2))" + u + kuna + "') + round((SELECT sum(round(" +
                     izraz + ", 2))" + u + euro + "') * 7.5345, 2)");
    };
    auto* d = kartica();
    godina(d, 2022);
    ASSERT_EQ(d->Godina(), 2022);
    const QString p = prikazi(d);
    EXPECT_TRUE(p.contains("PREMA GODINI OBRAČUNA ZA 2022. GODINU (Plaće)"));
    EXPECT_FALSE(p.contains("UKUPNI IZNOSI SE NE MOGU KONTROLIRATI"));
    const QString ukupno = QStringLiteral("UKUPNO ZA 2022. GODINU&nbsp;</td>");
    EXPECT_EQ(p.count(">Plaća u bruto iznosu&nbsp;</td>"), 1) << "one row for both payment years";
    EXPECT_EQ(redKartice(p, ukupno, "bruto"), mjeseci({{12, "12.801,75"}}, "12.801,75"));
    // The net and the amount paid out: the kuna run's as stored, the euro run's at the rate.
    const QString stavke = QStringLiteral("PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID");
    EXPECT_EQ(redKartice(p, ukupno, "neto").value(11), zbroj("S.NetoPlaca", stavke));
    EXPECT_EQ(redKartice(p, ukupno, "Isplaćeno").value(11),
              zbroj("Z.IznosIsplataNaRuke", "PlacaZaglavlja Z"));

    // The same year as paid, without conversion.
    d->cbFormirajIzvjescePrijelazno->click();
    const QString t = prikazi(d);
    EXPECT_TRUE(t.contains("PREMA GODINI OBRAČUNA - SAMO ZA TESTIRANJE - "));
    EXPECT_TRUE(t.contains("UKUPNI IZNOSI SE NE MOGU KONTROLIRATI"));
    EXPECT_EQ(redKartice(t, ukupno, "bruto"), mjeseci({{12, "3.000,00"}}, "3.000,00"));
    // By the year of payment 2023: the euro run alone in January, not converted.
    d->rbPoGodiniIsplate->click();
    d->cbFormirajIzvjescePrijelazno->click();
    godina(d, 2023);
    ASSERT_EQ(d->Godina(), 2023);
    const QString e = prikazi(d);
    EXPECT_EQ(redKartice(e, QStringLiteral("UKUPNO ZA 2023. GODINU&nbsp;</td>"), "bruto"),
              mjeseci({{1, "1.500,00"}}, "1.500,00"));
}

// The menu's action opens the card only on the module's "Pristup"; other income lists only its
// own years.
TEST_F(Kartica, TheCardOpensOnTheModulesAccessOnly) {
    sijecanj();
    koristi(bezPrava());
    seam.clear();
    framework::FormArgs a;
    a.Modul = QStringLiteral("Plaće");
    EXPECT_EQ(registar.create("TfrmPlaceIspisRekapitulacijaPoduzeca", nullptr, a), nullptr);
    EXPECT_FALSE(seam.lastText().isEmpty()) << "the refusal is told";
    koristi(referent());
    seam.clear();
    auto* d = kartica(QStringLiteral("Drugi dohoci"));
    EXPECT_EQ(d->grdObracun->rowCount(), 0);
    EXPECT_EQ(seam.lastText(), "Ne postoje evidentirane isplate [Drugi dohoci] za izvješće.");
    EXPECT_EQ(d->windowTitle(),
              "Drugi dohoci - Kartica poduzeća (s poduzetničkom plaćom) prema godini obračuna");
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "") << "nothing to show, no message";
    EXPECT_EQ(izvjestaj(), "(nema izvještaja)");
}

// The annual scales: opened only with the right to change important master data, newest year
// first, a new row proposing this year.
TEST_F(IzvjestajiTest, TheAnnualTaxRatesRegistry) {
    const QString login = QStringLiteral("stope148_%1").arg(QCoreApplication::applicationPid());
    auto bez = testsupport::vezaNovogKorisnika(login, QStringLiteral("Lozinka.148"));
    testsupport::dajPravoModulaKorisniku(login, QStringLiteral("Plaće"), QStringLiteral("Pristup"));
    koristi(*bez);
    seam.clear();
    EXPECT_EQ(registar.create("TfrmPlacePoreziGodisnjeStope", nullptr, {}), nullptr);
    EXPECT_EQ(seam.lastText(), "Nemate potrebna prava za ažuriranje važnih matičnih podataka!");

    koristi(referent());
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    otvori("TfrmPlacePoreziGodisnjeStope");
    ASSERT_NE(forma, nullptr);
    EXPECT_EQ(forma->windowTitle(), "Plaće - Godišnje porezne stope");
    for (int godina : {2024, 2025}) {
        novi();
        EXPECT_EQ(forma->qMain->FieldByName("ZaGodinu").AsInteger(), QDate::currentDate().year());
        polje("ZaGodinu", godina);
        polje("PrvaPoreznaStopa", 20);
        polje("PrvaPoreznaGranica", 60000);
        polje("DrugaPoreznaStopa", 30);
        polje("DrugaPoreznaGranica", 99999999);
        spremi();
        ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    // Newest year first, whatever years the database's other tests keep beside them.
    otvori("TfrmPlacePoreziGodisnjeStope");
    QList<int> godine;
    for (forma->qMain->First(); !forma->qMain->Eof(); forma->qMain->Next())
        godine << forma->qMain->FieldByName("ZaGodinu").AsInteger();
    QList<int> silazno = godine;
    std::sort(silazno.begin(), silazno.end(), std::greater<int>());
    EXPECT_EQ(godine, silazno);
    ASSERT_GE(godine.indexOf(2025), 0);
    EXPECT_EQ(godine.indexOf(2025) + 1, godine.indexOf(2024));
    zatvori();
    // The year's tax of a base by the scale (20 % to 60.000,00, 30 % above), and no scale.
    const struct {
        int godina;
        double osnovica, porez;
        bool ima;
    } slucajevi[] = {
        {2025, 50000, 10000, true}, {2025, 70000, 15000, true}, {2025, 0, 0, true}, {2030, 50000, 0, false}};
    for (const auto& s : slucajevi) {
        double porez = -1;
        EXPECT_EQ(GodisnjiPorez(referent(), s.godina, s.osnovica, porez), s.ima) << s.osnovica;
        EXPECT_DOUBLE_EQ(porez, s.porez) << s.osnovica;
    }
}

// A year has one scale, and the limits of the first four brackets in use rise; a refused row
// stays in the editing with the reason told, a row changed keeps its own year.
TEST_F(IzvjestajiTest, TheAnnualScalesRegistryRefusesASecondScaleOfAYearAndFallingLimits) {
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    otvori("TfrmPlacePoreziGodisnjeStope");
    ASSERT_NE(forma, nullptr);
    novi();
    polje("ZaGodinu", 2031);
    polje("PrvaPoreznaStopa", 20);
    polje("PrvaPoreznaGranica", 60000);
    polje("DrugaPoreznaStopa", 30);
    polje("DrugaPoreznaGranica", 99999999);
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    // Rates and limits shown as amounts.
    EXPECT_EQ(forma->qMain->FieldByName("PrvaPoreznaGranica").DisplayText(), "60.000,00");
    EXPECT_EQ(forma->qMain->FieldByName("DrugaPoreznaStopa").DisplayText(), "30,00");
    // The same row changed and saved again.
    forma->qMain->Edit();
    polje("DrugaPoreznaStopa", 33);
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();

    const struct {
        int godina;
        double g[5];
        const char* poruka; // empty: saved
    } slucajevi[] = {
        {2031, {60000, 99999999, 0, 0, 0}, "Porezne stope za 2031. godinu već su upisane!"},
        {2032,
         {60000, 50000, 0, 0, 0},
         "Granica druge porezne stope mora biti veća od granice prve porezne stope!"},
        {2032,
         {60000, 0, 60000, 0, 0},
         "Granica treće porezne stope mora biti veća od granice prve porezne stope!"},
        {2032,
         {10000, 20000, 30000, 30000, 0},
         "Granica četvrte porezne stope mora biti veća od granice treće porezne stope!"},
        {2032, {10000, 20000, 30000, 40000, 1}, ""},
    };
    const char* const granice[5] = {"PrvaPoreznaGranica", "DrugaPoreznaGranica", "TrecaPoreznaGranica",
                                    "CetvrtaPoreznaGranica", "PetaPoreznaGranica"};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        if (stanje() == ado::dsBrowse)
            novi();
        polje("ZaGodinu", c.godina);
        for (int k = 0; k < 5; ++k) {
            polje(QString::fromLatin1(granice[k]), c.g[k]);
            polje(QString::fromLatin1(granice[k]).replace("Granica", "Stopa"), c.g[k] > 0 ? 10 * (k + 1) : 0);
        }
        seam.clear();
        spremi();
        if (*c.poruka) {
            EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
            EXPECT_EQ(stanje(), ado::dsInsert);
        } else {
            EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        }
    }
    EXPECT_EQ(
        skalar(referent(), "SELECT count(*) FROM PlacaPoreziGodisnjeStope WHERE ZaGodinu IN (2031, 2032)"),
        "2");
    EXPECT_EQ(skalar(referent(),
                     "SELECT DrugaPoreznaStopa::int FROM PlacaPoreziGodisnjeStope WHERE ZaGodinu = 2031"),
              "33");
    zatvori();
}

// Two workstations of the clerk save a scale of 2037 at once: the second session saves its scale
// after the first form's check has passed, so the first is refused by the database; it tells the
// registry's own message, keeps its row in insert, and the year holds the second's scale alone
// (first rate 25, not 20).
TEST_F(IzvjestajiTest, TheSecondOfTwoWorkstationsSavingAYearIsToldTheYearIsTaken) {
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    std::unique_ptr<ado::TADOConnection> druga = testsupport::newConnection();
    koristi(*druga);
    framework::FormArgs a;
    a.Modul = QStringLiteral("Plaće");
    std::unique_ptr<masterdata::TfrmSifarnik> drugaForma(
        dynamic_cast<masterdata::TfrmSifarnik*>(registar.create("TfrmPlacePoreziGodisnjeStope", nullptr, a)));
    ASSERT_NE(drugaForma, nullptr);
    drugaForma->show();
    koristi(referent());
    otvori("TfrmPlacePoreziGodisnjeStope");
    ASSERT_NE(forma, nullptr);
    ASSERT_NE(forma->qMain->Connection(), drugaForma->qMain->Connection());

    const auto upisi = [this](double stopa) {
        novi();
        polje("ZaGodinu", 2037);
        polje("PrvaPoreznaStopa", stopa);
        polje("PrvaPoreznaGranica", 50000);
        polje("DrugaPoreznaStopa", 30);
        polje("DrugaPoreznaGranica", 99999999);
    };
    upisi(20);
    const ado::TDataSetNotifyEvent provjera = forma->qMain->BeforePost;
    forma->qMain->BeforePost = [&](ado::TDataSet& d) {
        provjera(d);
        // The check found no scale of 2037; the other workstation saves one now.
        masterdata::TfrmSifarnik* prva = std::exchange(forma, drugaForma.get());
        upisi(25);
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        forma = prva;
    };
    seam.clear();
    spremi();
    EXPECT_EQ(seam.lastText(), "Porezne stope za 2037. godinu već su upisane!");
    EXPECT_EQ(stanje(), ado::dsInsert);
    EXPECT_EQ(forma->qMain->FieldByName("PrvaPoreznaStopa").AsFloat(), 20.0) << "the clerk's row kept";
    EXPECT_EQ(skalar(referent(), "SELECT string_agg(PrvaPoreznaStopa::int::text, ',') FROM "
                                 "PlacaPoreziGodisnjeStope WHERE ZaGodinu = 2037"),
              "25");
    forma->qMain->BeforePost = provjera;
    zatvori();
    drugaForma.reset();
}

// Another refusal of the database on a save is not the year's: a first rate of 10^14 % is beyond
// the rate's 13 whole digits, and the registry answers as every code list does for a value the
// table does not take, "Niste ispravno upisali podatke." once, not that the year is taken; the row
// stays in insert and nothing of 2038 is stored.
TEST_F(IzvjestajiTest, AnotherRefusalOfTheScalesSaveIsNotToldAsATakenYear) {
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    otvori("TfrmPlacePoreziGodisnjeStope");
    ASSERT_NE(forma, nullptr);
    novi();
    polje("ZaGodinu", 2038);
    polje("PrvaPoreznaStopa", 1e14);
    polje("PrvaPoreznaGranica", 50000);
    seam.clear();
    spremi();
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_EQ(seam.lastText(), "Niste ispravno upisali podatke.");
    EXPECT_EQ(stanje(), ado::dsInsert);
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM PlacaPoreziGodisnjeStope WHERE ZaGodinu = 2038"), "0");
    zatvori();
}

// On a database made new the scales are the administration's important data in the module rights
// as well: once the owner hands the rights out (UrediPravaKorisnika) the program's common role
// writes them no more, nor does payroll's "Dodavanje" role; the role of important master data
// does. The tables are given back to the program's role afterwards, as the suite had them.
TEST_F(IzvjestajiTest, TheScalesAreHeldByPayrollsRightsOnANewDatabase) {
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    struct Vrati {
        ~Vrati() { testsupport::vratiPisanjeProgramskimKorisnicima(); }
    } vrati;
    EXPECT_EQ(skalar(vlasnik, "SELECT string_agg(Modul || ':' || VazniPodaci::text, ',') FROM ModuliTablice "
                              "WHERE Tablica = 'PlacaPoreziGodisnjeStope'"),
              ":true");
    vlasnik.Execute("SELECT UrediPravaKorisnika()");
    EXPECT_EQ(skalar(vlasnik, "SELECT has_table_privilege('welmo_program', 'placaporezigodisnjestope', "
                              "'INSERT')::text"),
              "false");
    // The role of important master data writes them instead, payroll's "Dodavanje" role not.
    EXPECT_EQ(skalar(vlasnik,
                     "SELECT (count(*) FILTER (WHERE g.grantee = UlogaPrava((SELECT ID FROM Moduli WHERE "
                     "Naziv = 'Plaće'), 'dodavanje')))::text || '/' || (count(*) FILTER (WHERE "
                     "g.grantee = UlogaPrava(NULL, NULL)))::text FROM "
                     "information_schema.role_table_grants g WHERE g.table_name = "
                     "'placaporezigodisnjestope' AND g.privilege_type = 'INSERT'"),
              "0/1");
}

TEST(IzvjestajiPlaca, TheTaxByBracketsAndTheRowLabelsOfIP1) {
    // Limits 1.000 / 2.000 / 3.000 / 4.000 / 5.000 at 10 / 20 / 30 / 40 / 50 %.
    const double granica[5] = {1000, 2000, 3000, 4000, 5000}, stopa[5] = {10, 20, 30, 40, 50};
    const struct {
        double osnovica;
        bool dvije;
        double a[5];
    } slucajevi[] = {
        {500, false, {50, 0, 0, 0, 0}},       {1500, false, {100, 100, 0, 0, 0}},
        {2500, false, {100, 200, 150, 0, 0}}, {4500, false, {100, 200, 300, 400, 250}},
        {2500, true, {0, 0, 0, 0, 0}},        {1234.565, false, {100, 46.91, 0, 0, 0}},
    };
    for (const auto& s : slucajevi) {
        double a[5];
        PorezPoStopama(s.osnovica, granica, stopa, s.dvije, a);
        for (int i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(a[i], s.a[i]) << s.osnovica << " " << i;
    }
    // Only the first limit set: a base above it is taxed in no bracket.
    const double jedna[5] = {1000, 0, 0, 0, 0};
    double a[5];
    PorezPoStopama(1500, jedna, stopa, false, a);
    EXPECT_DOUBLE_EQ(a[0] + a[1] + a[2] + a[3] + a[4], 0.0);

    const std::pair<const char*, const char*> oznake[] = {{"06.02.0209", "2.9"}, {"06.02.1015", "10.15"},
                                                          {"10.00.0001", "1"},   {"10.00.0012", "12"},
                                                          {"06.02.02", ""},      {"06.02.0201", "2.1"}};
    for (const auto& [aop, oznaka] : oznake)
        EXPECT_EQ(RbrIzAOP(QString::fromLatin1(aop)), QString::fromLatin1(oznaka)) << aop;
}

// The query display: a double click on the payslips' button panel (a single click on the
// recapitulation's) switches it; while it is on each statement of the report is put on the
// clipboard with a message.
TEST_F(Listici, TheQueryDisplayPutsTheStatementsOnTheClipboard) {
    sijecanj();
    auto d = dijalog<TfrmPlaceIspisPlatniListici>();
    seam.clear();
    QTest::mouseDClick(d->Panel1, Qt::LeftButton);
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const auto poruka = [this](const QString& tekst) {
        int n = 0;
        for (const auto& s : seam.shown())
            n += s.text == tekst ? 1 : 0;
        return n;
    };
    EXPECT_EQ(poruka("SQL.Text je u Clipboardu..."), 4) << "headers, contributions, deductions, loans";
    EXPECT_EQ(poruka("SQL.Text vrste zarada je u Clipboardu..."), 1) << "the wage items";
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("PlacaKreditiPrometna")) << "the last: loans";
    QTest::mouseDClick(d->Panel1, Qt::LeftButton);
    EXPECT_EQ(seam.lastText(), "Prikaz upita deaktiviran.");
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    auto r = dijalog<TfrmPlaceIspisRekapitulacijaObracuna>();
    QTest::mouseClick(r->Panel1, Qt::LeftButton);
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
    seam.clear();
    r->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_FALSE(seam.shown().isEmpty());
    EXPECT_EQ(seam.lastText(), "SQL.Text je u Clipboardu...");
    // The company card names each statement and puts its comment line before it.
    auto k = std::make_unique<TfrmPlaceIspisRekapitulacijaPoduzeca>(nullptr, "Plaće", entitet());
    k->show();
    ASSERT_GT(k->grdObracun->rowCount(), 0);
    QTest::mouseDClick(k->Panel1, Qt::LeftButton);
    seam.clear();
    k->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(poruka("SQL.Text (zajednički uvjet za dohvat zarada u grupi) je u Clipboardu..."), 1);
    EXPECT_EQ(poruka("qOstalo (dohvat doprinosa NA) je u Clipboardu..."), 1);
    EXPECT_EQ(poruka("qOstalo (dohvat doprinosa IZ) je u Clipboardu..."), 1);
    EXPECT_EQ(poruka("qOstalo (dohvat poreza, prireza, premija i oslobođenja) je u Clipboardu..."), 1);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("-- ")) << "each text with its comment line";
}
