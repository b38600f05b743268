// The year's certificates and forms per person and the lists of one run, each dialog driven as
// the payroll clerk drives it over the January 2026 run of the hand-worked table (in an entity
// of its own, so that the year holds that run alone): the form DNR and the certificate of paid
// income, the breakdown by wage kinds, the certificate of pay, the form IPP, the payout and
// signature lists, the gross base and the crisis tax breakdowns.
#include "Izvjestaji.h"

#include "payroll/izvjestaji/HtmlPlace.h"
#include "payroll/izvjestaji/SpecifikacijeObracuna.h"
#include "payroll/izvjestaji/TfrmPlaceIspisPotvrde.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <tuple>

using namespace izvjestajitest;
using namespace payroll::izvjestaji;

namespace {

// The hand table's employees by surname, with the allowance (net less base), the contributions
// from pay (MIO I + MIO II) and their payout.
struct Ocekivano {
    const char *prezime, *bruto, *mio1, *mio2, *odbitak, *osnovica, *porez, *iz, *dohodak, *isplata;
};
const Ocekivano kTablica[] = {
    {"Samobor1500", "1.500,00", "225,00", "75,00", "600,00", "600,00", "120,00", "300,00", "1.200,00",
     "1.080,00"},
    {"Zagreb7000", "7.000,00", "1.050,00", "350,00", "600,00", "5.000,00", "1.150,00", "1.400,00", "5.600,00",
     "4.450,00"},
    {"Zagreb970", "970,00", "120,75", "48,50", "600,00", "200,75", "46,17", "169,25", "800,75", "754,58"},
};

QString celija(const char* v, const char* klasa = "okvirLB") {
    return "<td align=\"right\" class=\"" + QString::fromLatin1(klasa) + "\">" + QString::fromUtf8(v) +
           "</td>";
}

class Potvrde : public IzvjestajiTest {
public:
    void SetUp() override {
        IzvjestajiTest::SetUp();
        vlastiti() = noviEntitet();
    }
    // The run of the table and one more employee of the entity without a payroll in it.
    QStringList sijecanjIBezIsplate() {
        const QStringList z = sijecanj();
        djelatnik({"BezIsplate", "Zagreb", "0"});
        return z;
    }
    void pokazi(QWidget* d) { d->show(); }
    // The payouts of 2026 and every person marked, the report asked for.
    void oznaciSveIPrikazi(TfrmPlaceIspisGodisnjiOdabir& d) {
        d.cbGodina->setEditText(QStringLiteral("2026"));
        d.btnOznaciSveIsplate->click();
        d.btnOznaciSveDjelatnike->click();
        d.findChild<QPushButton*>("btnPrikazi")->click();
    }
    template <class F> std::unique_ptr<F> listaObracuna(TfrmPlaceIspisListaObracuna::Vrsta v) {
        auto d = std::make_unique<TfrmPlaceIspisListaObracuna>(nullptr, "Plaće", entitet(), v);
        d->show();
        return d;
    }
};

} // namespace

// Form DNR: one page per employee with a payout, oldest payout first, the annual values of the
// hand table, the paid columns repeated and the totals; the person without a payout is dropped.
TEST_F(Potvrde, FormDnrShowsEachEmployeesPayAndTheTotals) {
    sijecanjIBezIsplate();
    auto d = std::make_unique<TfrmPlaceIspisObrazacDNR>(nullptr, "Plaće", entitet());
    d->show();
    EXPECT_EQ(d->windowTitle(), "Plaće - Obrazac DNR");
    EXPECT_EQ(d->grdDjelatnici->rowCount(), 4);
    oznaciSveIPrikazi(*d);
    EXPECT_EQ(d->btnOznaciSveIsplate->text(), "Odznači sve isplate u godini:");
    EXPECT_EQ(d->grdDjelatnici->selectionModel()->selectedRows().size(), 3)
        << "the one without a payout unmarked";
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("<title>Plaće - OBRAZAC DNR</title>"));
    const QStringList s = stranice(html);
    ASSERT_EQ(s.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Ocekivano& o = kTablica[i];
        SCOPED_TRACE(o.prezime);
        const QString& p = s[i];
        EXPECT_TRUE(p.contains("TEST " + QString::fromUtf8(o.prezime).toUpper()));
        EXPECT_TRUE(p.contains("ZA 2026. GODINU"));
        EXPECT_TRUE(p.contains("Isplate d.o.o.") && p.contains("69435151530"));
        // The row: date, gross, MIO I and II, allowance, base, tax; paid: date, MIO I, MIO II,
        // tax; the net payout.
        const QString red = "<td align=\"center\" class=\"okvirLB\">&nbsp;10.02.2026</td>" + celija(o.bruto) +
                            celija(o.mio1) + celija(o.mio2) + celija(o.odbitak) + celija(o.osnovica) +
                            celija(o.porez) + "<td align=\"center\" class=\"okvirLB\">10.02.2026</td>" +
                            celija(o.mio1) + celija(o.mio2) + celija(o.porez) + celija(o.isplata, "okvirLRB");
        EXPECT_TRUE(p.contains(red)) << p.toStdString();
        // The totals leave the tax base out.
        EXPECT_TRUE(p.contains(">UKUPNO:</b>"));
        EXPECT_TRUE(
            p.contains(celija(o.odbitak, "bojaSiva okvirLB") + "<td class=\"bojaSiva okvirLB\">&nbsp;</td>"));
    }
}

// The year-based choice refuses an empty choice, asks about payouts of two years, and resets a
// year that is not a number.
TEST_F(Potvrde, TheYearBasedChoiceChecks) {
    sijecanj();
    const QString prosla = run;
    const QStringList z = sijecanj();
    Q_UNUSED(z);
    // The second run paid in 2025.
    referent().Execute("UPDATE PlacaObracunParametri SET DatumIsplate = '2025-12-20' WHERE ID = '" + prosla +
                       "'");
    auto d = std::make_unique<TfrmPlaceIspisObrazacDNR>(nullptr, "Plaće", entitet());
    d->show();
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Niste izabrali niti jednog djelatnika za izvješće.");
    d->btnOznaciSveDjelatnike->click();
    EXPECT_EQ(d->btnOznaciSveDjelatnike->text(), "Odznači sve djelatnike");
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Niste izabrali niti jednu isplatu za izvješće.");
    d->cbGodina->setEditText(QStringLiteral("20x5"));
    d->btnOznaciSveIsplate->click();
    EXPECT_EQ(seam.lastText(), "Neispravno upisana godina.");
    EXPECT_EQ(d->cbGodina->currentText(), QString::number(QDate::currentDate().year())) << "the current year";
    d->grdObracun->selectAll();
    seam.answer(QMessageBox::No, "Izabrane godine isplate nisu sve iste!");
    framework::izvjestaj::RepClose();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_TRUE(
        seam.lastText().startsWith("Izabrane godine isplate nisu sve iste!\n\rNije moguće generirati"));
    seam.answer(QMessageBox::Yes, "Izabrane godine isplate nisu sve iste!");
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const QStringList s = stranice(izvjestaj());
    ASSERT_EQ(s.size(), 6) << "both runs' employees";
    EXPECT_TRUE(s[0].contains("ZA 2026. GODINU")) << "the year of the newest payout";
    // The search marks the first name that holds the text, then the next.
    d->btnOznaciSveDjelatnike->click();
    d->edtTrazi->setText(QStringLiteral("zagreb7"));
    d->btnTrazi->click();
    EXPECT_EQ(d->btnTrazi->text(), "Traži dalje");
    EXPECT_TRUE(d->grdDjelatnici->item(d->grdDjelatnici->currentRow(), 1)->text().startsWith("Zagreb7000"));
    d->btnTrazi->click();
    EXPECT_TRUE(d->grdDjelatnici->item(d->grdDjelatnici->currentRow(), 1)->text().startsWith("Zagreb7000"));
    EXPECT_EQ(d->grdDjelatnici->currentRow(), 3) << "the second one of that name";
    d->btnTrazi->click();
    EXPECT_EQ(d->btnTrazi->text(), "Traži");
}

// The certificate of paid income: the payer, the person, the payout's income, contributions,
// tax and net; the special tax column only in the layout up to 2010; a wage kind chosen that the
// payout lacks leaves the payout out.
TEST_F(Potvrde, TheCertificateOfPaidIncome) {
    sijecanj();
    auto d = std::make_unique<TfrmPlaceIspisPotvrdaIsplacenogPrimitka>(nullptr, "Plaće", entitet());
    d->show();
    EXPECT_EQ(d->cbGodina->currentText(), QString::number(QDate::currentDate().year() - 1));
    EXPECT_TRUE(d->cbIspisDatum->isChecked());
    oznaciSveIPrikazi(*d);
    const QStringList s = stranice(izvjestaj());
    ASSERT_EQ(s.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Ocekivano& o = kTablica[i];
        SCOPED_TRACE(o.prezime);
        EXPECT_TRUE(s[i].contains("PRIREZU U 2026. GODINI"));
        EXPECT_TRUE(s[i].contains("11 (4-7-10)"));
        const QString red = "Plaća u bruto iznosu</td>" + celija(o.bruto) + celija("0,00") + celija("0,00") +
                            celija(o.iz) + celija(o.dohodak) +
                            "<td align=\"center\" class=\"okvirLB\">10.02.2026</td>" + celija(o.porez) +
                            celija(o.isplata, "okvirLRB");
        EXPECT_TRUE(s[i].contains(red)) << s[i].toStdString();
    }
    d->cbGodina->setEditText(QStringLiteral("2010"));
    d->grdObracun->selectAll();
    d->grdDjelatnici->selectAll();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const QString stari = izvjestaj();
    EXPECT_TRUE(stari.contains("12 (4-7-10-11)"));
    EXPECT_TRUE(stari.contains(celija("0,00") + celija("1.080,00", "okvirLRB"))) << "the special tax of 0,00";
    // Only non-taxable kinds: the payouts are left out, the totals are zero.
    d->cbIspisOporezivihIsplata->setChecked(false);
    d->cbIspisNeoporezivihIsplata->setChecked(true);
    d->grdDjelatnici->selectAll();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const QString prazno = izvjestaj();
    EXPECT_FALSE(prazno.contains("10.02.2026"));
    EXPECT_EQ(stranice(prazno).size(), 3);
}

// Every printed value is escaped: a person's name and the entity's.
TEST_F(Potvrde, NamesAreEscaped) {
    sijecanj();
    ASSERT_TRUE(hrtest::promijeni(entitet(), djelatnikObracuna("Zagreb970"), nullptr,
                                  {{"Ime", QStringLiteral("<b>Ana & \"Ivo\"</b>")}}));
    auto d = std::make_unique<TfrmPlaceIspisObrazacDNR>(nullptr, "Plaće", entitet());
    d->show();
    oznaciSveIPrikazi(*d);
    const QString dnr = izvjestaj();
    EXPECT_FALSE(dnr.contains("<b>Ana")) << "no markup from the data";
    EXPECT_TRUE(dnr.contains("&lt;B&gt;ANA &amp; &quot;IVO&quot;&lt;/B&gt; ZAGREB970"));
    auto p = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::PotpisnaLista);
    p->findChild<QPushButton*>("btnPrikazi")->click();
    const QString potpisna = izvjestaj();
    EXPECT_FALSE(potpisna.contains("<b>Ana"));
    EXPECT_TRUE(potpisna.contains("ZAGREB970, &lt;B&gt;ANA &amp; &quot;IVO&quot;&lt;/B&gt;"));
    auto i = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::IsplatnaLista);
    i->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_TRUE(izvjestaj().contains("<b>&lt;b&gt;Ana &amp; &quot;Ivo&quot;&lt;/b&gt; Zagreb970</b>"));
}

// The breakdown by wage kinds: the items per employee with the hours of the hourly rate in
// the totals, and the recapitulation on its own page.
TEST_F(Potvrde, TheBreakdownByWageKindsSumsTheRun) {
    sijecanjIBezIsplate();
    auto d = std::make_unique<TfrmPlaceIspisSpecifikacijaPoVrstamaZarada>(nullptr, "Plaće", entitet());
    d->show();
    oznaciSveIPrikazi(*d);
    const QString html = izvjestaj();
    const QStringList s = stranice(html);
    ASSERT_EQ(s.size(), 2) << "the recapitulation on its own page";
    EXPECT_TRUE(s[0].contains("PLAĆE - SPECIFIKACIJA PO VRSTAMA ZARADA</b> za datum obračuna 31.01.2026"));
    EXPECT_TRUE(s[0].contains("SAMOBOR1500, TEST"));
    EXPECT_FALSE(s[0].contains("BEZISPLATE"));
    // The gross of the three: 9.470,00; their net 7.600,75.
    EXPECT_TRUE(s[0].contains("<b>7.600,75</b>") && s[0].contains("<b>9.470,00</b>"));
    EXPECT_TRUE(s[1].contains("PLAĆE - REKAPITULACIJA PO VRSTAMA ZARADA"));
    EXPECT_TRUE(s[1].contains("<td>Plaća u bruto iznosu</td><td align=\"right\">0,00</td><td "
                              "align=\"right\">7.600,75</td><td align=\"right\">9.470,00</td>"));
    // Neither part: nothing happens.
    d->cbIspisRekapitulacije->setChecked(false);
    d->cbIspisSpecifikacije->setChecked(false);
    d->grdDjelatnici->selectAll();
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(izvjestaj(), "(nema izvještaja)");
}

// The certificate of pay: the employee's month with gross and what was paid out (net less tax),
// in euro; without hours both hourly amounts are 0,00.
TEST_F(Potvrde, TheCertificateOfPayOfOneEmployee) {
    sijecanj();
    // The pay kind enters the average as regular work, as the clerk marks it in its registry.
    spremiVrstuZarade("Plaća u bruto iznosu", {{"UlaziUProsjek", true}, {"RedovanRad", true}});
    auto d = std::make_unique<TfrmPlaceIspisPotvrdaOPlaci>(nullptr, "Plaće", entitet());
    d->show();
    EXPECT_EQ(d->grdObracun->rowCount(), 0) << "no employee named yet";
    seam.clear();
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Niste izabrali djelatnika za izvješće.");
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Samobor1500, Test"));
    ASSERT_EQ(d->grdObracun->rowCount(), 1);
    d->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Niste izabrali niti jednu isplatu za izvješće.");
    d->cbGodina->setEditText(QStringLiteral("2026"));
    d->btnOznaciIsplate->click();
    EXPECT_EQ(d->btnOznaciIsplate->text(), "Odznači sve mjesece u godini:");
    EXPECT_EQ(d->dtpDatumIsplateOd->text(), "01.2.2026");
    EXPECT_EQ(d->dtpDatumIsplateDo->text(), "28.02.2026");
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(
        html.contains("<td align=\"center\" class=\"okvirLB\">1./2026.</td><td align=\"right\" "
                      "class=\"okvirLB\">1.500,00</td><td align=\"right\" class=\"okvirLB\">1.080,00</td>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("POSLJEDNJIH 1 MJESECI"));
    EXPECT_TRUE(html.contains("<b>0,00 EUR</b> po satu - bruto"));
    EXPECT_TRUE(html.contains("DIREKTOR<br>Ana Anić"));
    // Changing the employee unmarks the months.
    d->lePrezime->setCurrentIndex(d->lePrezime->findText("Zagreb970, Test"));
    EXPECT_TRUE(d->grdObracun->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(d->btnOznaciIsplate->text(), "Označi zadnjih 6 mjeseci u godini:");
}

// Form IPP of February 2026 (the payment month): no special tax was withheld, so the rows show
// no numbers.
TEST_F(Potvrde, FormIppOfAMonthWithoutSpecialTax) {
    sijecanj();
    auto d = std::make_unique<TfrmPlaceIspisObrazacIPP>(nullptr, "Plaće", entitet());
    d->show();
    ASSERT_EQ(d->grdObracun->rowCount(), 1);
    EXPECT_EQ(d->grdObracun->item(0, 1)->text(), "2026");
    EXPECT_EQ(d->grdObracun->item(0, 2)->text(), "2");
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("U 2. MJESECU 2026. GODINE"));
    EXPECT_TRUE(html.contains("<td class=\"okvirLTB\">Plaća</td><td class=\"okvirLTB\">&nbsp;</td>"));
    EXPECT_TRUE(html.contains("Ilica 5, Zagreb"));
}

// The payout list: every paid employee with the table's amounts and the grand totals; the
// signature list: every employee once with his payout.
TEST_F(Potvrde, ThePayoutAndSignatureListsOfTheRun) {
    sijecanj();
    auto i = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::IsplatnaLista);
    EXPECT_EQ(i->windowTitle(), "Plaće - Isplatna lista osobnog dohotka");
    i->findChild<QPushButton*>("btnPrikazi")->click();
    const QString lista = izvjestaj();
    EXPECT_TRUE(lista.contains("Plaća za 1 / 2026 (JOPPD: 26041)"));
    for (const Ocekivano& o : kTablica)
        EXPECT_EQ(lista.count("<b>Test " + QString::fromUtf8(o.prezime) + "</b>"), 1) << o.prezime;
    // Contributions on pay 1.562,55 and from pay 1.869,25; tax 1.316,17; net pay and payout
    // 6.284,58 (no deduction).
    const QString ukupno = lista.mid(lista.indexOf("<br><b>UKUPNO:</b>"));
    for (const char* v : {"9.470,00", "1.562,55<br>1.869,25", "1.316,17<br>0,00", "6.284,58"})
        EXPECT_TRUE(ukupno.contains(QString::fromUtf8(v))) << v;
    auto p = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::PotpisnaLista);
    p->cbIspisIznosa->setChecked(true);
    p->findChild<QPushButton*>("btnPrikazi")->click();
    const QString potpisna = izvjestaj();
    EXPECT_TRUE(potpisna.contains("PLAĆE - POTPISNA LISTA"));
    for (const Ocekivano& o : kTablica) {
        EXPECT_EQ(potpisna.count(QString::fromUtf8(o.prezime).toUpper() + ", TEST&nbsp;"), 1) << o.prezime;
        EXPECT_TRUE(potpisna.contains(QString::fromUtf8(o.isplata) + "&nbsp;")) << o.isplata;
    }
    EXPECT_TRUE(potpisna.contains("<br>Datum isplate:"));
    // A wage not paid out: the due date and the text above the list.
    p->cbNeisplataPlace->setChecked(true);
    p->MemoNeisplataTekst->setPlainText(QStringLiteral("Plaća nije isplaćena.\nIsplata u ožujku."));
    p->findChild<QPushButton*>("btnPrikazi")->click();
    const QString neisplata = izvjestaj();
    EXPECT_TRUE(neisplata.contains("<br>Datum dospjeća:"));
    EXPECT_TRUE(neisplata.contains("Plaća nije isplaćena.<br>Isplata u ožujku."));
}

// The payout list when a read of the employees' amounts is withheld from the clerk: each
// employee's failure told in its words with his name and the server's error, the list written
// all the same with the other amounts; the withheld amounts count as 0,00 (hand table: gross
// 9.470,00, contributions on 1.562,55 and from pay 1.869,25, payout 6.284,58).
TEST_F(Potvrde, ThePayoutListTellsWhichReadOfAnEmployeeFailed) {
    sijecanj();
    struct Slucaj {
        const char *tablica, *tekst, *ukupno;
        int poruka;
    };
    const Slucaj slucajevi[] = {
        {"PlacaObustavePrometna", "Nije uspio dohvat obustava za djelatnika ", "1.562,55<br>1.869,25", 1},
        {"PlacaVrsteZarada", "Nije uspio dohvat vrsta zarada za djelatnika ", "6.284,58", 1},
        {"PlacaKreditiPrometna", "Nije uspio dohvat broja kredita za djelatnika ", "6.284,58", 1},
        // Both contributions go through their code list: from pay told first, then on pay.
        {"PlacaOsnovniDoprinosi", "Nije uspio dohvat doprinosa iz plaće za djelatnika ", "0,00<br>0,00", 2},
    };
    ado::TADOConnection& v = testsupport::connOwner();
    auto i = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::IsplatnaLista);
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tablica);
        const QString tablica = QString::fromLatin1(c.tablica);
        struct Vrati {
            ado::TADOConnection& v;
            QString tablica;
            ~Vrati() { v.Execute("GRANT SELECT ON " + tablica + " TO welmo_program"); }
        } vrati{v, tablica};
        v.Execute("REVOKE SELECT ON " + tablica + " FROM welmo_program");
        QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
        seam.clear();
        i->findChild<QPushButton*>("btnPrikazi")->click();
        QStringList poruke;
        for (const auto& p : seam.shown())
            poruke << p.text;
        ASSERT_EQ(poruke.size(), 3 * c.poruka) << poruke.join("\n").toStdString();
        for (const Ocekivano& o : kTablica) {
            const QString pocetak =
                QString::fromUtf8(c.tekst) + "Test " + QString::fromUtf8(o.prezime) + ".\r\n\r\n";
            const auto p = std::find_if(poruke.begin(), poruke.end(),
                                        [&](const QString& t) { return t.startsWith(pocetak); });
            ASSERT_NE(p, poruke.end()) << pocetak.toStdString() << poruke.join("\n").toStdString();
            EXPECT_TRUE(p->contains(tablica, Qt::CaseInsensitive)) << p->toStdString();
            if (c.poruka == 2)
                EXPECT_TRUE(p[1].startsWith("Nije uspio dohvat doprinosa na plaću za djelatnika Test " +
                                            QString::fromUtf8(o.prezime) + ".\r\n\r\n"))
                    << p[1].toStdString();
        }
        const QString lista = izvjestaj();
        for (const Ocekivano& o : kTablica)
            EXPECT_EQ(lista.count("<b>Test " + QString::fromUtf8(o.prezime) + "</b>"), 1) << o.prezime;
        const QString ukupno = lista.mid(lista.indexOf("<br><b>UKUPNO:</b>"));
        EXPECT_TRUE(ukupno.contains("9.470,00")) << ukupno.toStdString();
        EXPECT_TRUE(ukupno.contains(QString::fromUtf8(c.ukupno))) << ukupno.toStdString();
        EXPECT_EQ(lista.contains("Plaća u bruto iznosu"), tablica != "PlacaVrsteZarada");
    }
}

// The gross base breakdown sums the run's items per employee; the crisis tax breakdown
// of a 2026 run lists nobody and totals 0,00.
TEST_F(Potvrde, TheGrossBaseAndCrisisTaxBreakdowns) {
    const QStringList z = sijecanj();
    auto b = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::BrutoOsnovica);
    b->findChild<QPushButton*>("btnPrikazi")->click();
    const QString bruto = izvjestaj();
    EXPECT_TRUE(bruto.contains("PLAĆE - SPECIFIKACIJA BRUTO OSNOVICE"));
    const QString ukupno = skalar(
        referent(), "SELECT replace(to_char(sum(round(S.BrutoOsnovica, 2)), 'FM999990D00'), '.', ',') FROM "
                    "PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID WHERE Z.ObracunID = '" +
                        run + "'");
    EXPECT_TRUE(bruto.contains(">" + QString(ukupno).insert(ukupno.size() - 6, '.') + "</b>") ||
                bruto.contains(">" + ukupno + "</b>"))
        << ukupno.toStdString();
    EXPECT_EQ(bruto.count(", TEST&nbsp;</td>"), 3) << "three employees";
    auto k = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::KrizniPorez);
    k->findChild<QPushButton*>("btnPrikazi")->click();
    const QString krizni = izvjestaj();
    EXPECT_TRUE(krizni.contains("<title>Plaće - SPECIFIKACIJA POSEBNOG POREZA</title>"));
    EXPECT_FALSE(krizni.contains("Zagreb970")) << "nobody bore the special tax";
    EXPECT_TRUE(krizni.contains("<b>U K U P N O :</b></td><td align=\"right\" class=\"okvirT\"><b>0,00</b>"));
    k->cbIspisIznosNula->setChecked(true);
    k->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_TRUE(izvjestaj().contains("<td>Zagreb970, Test&nbsp;</td>")) << "with 0,00 listed too";
    Q_UNUSED(z);
}

// A 2012 run under a special tax in force: the breakdown prints each header's stored base,
// rate and tax (the tax being the base at the rate) and their totals; form IPP of that payment
// month counts the headers that bore it.
// The zero-row choices name the home currency of the current run's date: euro in 2026, kuna in 2012.
TEST_F(Potvrde, TheZeroRowChoicesNameTheRunsCurrency) {
    sijecanj();
    const QString sijecanj2026 = run;
    const QString ozujak2012 = obracun(QDate(2012, 3, 31), QDate(2012, 4, 10));
    const auto odaberi = [](TfrmPlaceIspisDijalog& d, const QString& id) {
        for (int r = 0; r < d.grdObracun->rowCount(); ++r)
            if (d.grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == id)
                d.grdObracun->selectRow(r);
    };
    auto k = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::KrizniPorez);
    odaberi(*k, sijecanj2026);
    EXPECT_EQ(k->cbIspisIznosNula->text(), "Ispis djelatnika s 0,00 EUR posebnog poreza");
    odaberi(*k, ozujak2012);
    EXPECT_EQ(k->cbIspisIznosNula->text(), "Ispis djelatnika s 0,00 HRK posebnog poreza");
    auto s = std::make_unique<TfrmPlaceIspisSpecifikacijaPoreza>(nullptr, "Plaće", entitet());
    s->show();
    odaberi(*s, sijecanj2026);
    EXPECT_EQ(s->cbIspisIznosNula->text(), "Ispis djelatnika s 0,00 EUR poreza i prireza");
}

TEST_F(Potvrde, TheCrisisTaxOfA2012Run) {
    // The special tax's rows of 2012 entered in its registry, which opens from the ribbon only for
    // a clerk who also keeps the important data.
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    for (const auto& [od, niza, granica, visa, gornja] :
         {std::tuple{dan(2012, 1, 1), 2, 1000, 4, 1000000}, std::tuple{dan(2012, 12, 31), 0, 0, 0, 0}})
        spremiURegistar("TfrmPlaceKrizniPorezi", {},
                        {{"VaziOdDatuma", od},
                         {"PrvaPoreznaStopa", niza},
                         {"PrvaPoreznaGranica", granica},
                         {"DrugaPoreznaStopa", visa},
                         {"DrugaPoreznaGranica", gornja}});
    run = obracun(QDate(2012, 3, 31), QDate(2012, 4, 10));
    const QString bruto = vrstaZarade();
    for (const Red& r : kRedovi) {
        const QString h = calc.DodajDjelatnika(run, djelatnik(r.osoba));
        calc.DodajStavku(h, bruto, QString::fromLatin1(r.osoba.bruto));
    }
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    const QString stavke = skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" +
                                                  run + "' AND KrizniPorezIznos > 0");
    ASSERT_GT(stavke.toInt(), 0) << "the run bore the special tax";
    // Every header's amount is its base at its rate.
    EXPECT_EQ(
        skalar(referent(), "SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = '" + run +
                               "' AND abs(KrizniPorezIznos - round(KrizniPorezOsnovica * KrizniPorezStopa "
                               "/ 100, 2)) > 0.005"),
        "0");
    auto k = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::KrizniPorez);
    for (int r = 0; r < k->grdObracun->rowCount(); ++r)
        if (k->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            k->grdObracun->selectRow(r);
    k->findChild<QPushButton*>("btnPrikazi")->click();
    const QString html = izvjestaj();
    ado::TADOQuery q;
    q.SetConnection(&referent());
    q.SQL.SetText(
        "SELECT D.Prezime, Z.KrizniPorezOsnovica, Z.KrizniPorezStopa, Z.KrizniPorezIznos FROM "
        "PlacaZaglavlja Z JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID WHERE Z.ObracunID = '" +
        run + "' AND Z.KrizniPorezIznos > 0");
    q.Open();
    double osnovice = 0, iznosi = 0;
    for (; !q.Eof(); q.Next()) {
        const auto f = [&](const char* s) { return payroll::izvjestaji::Iznos(q.FieldByName(s).AsFloat()); };
        EXPECT_TRUE(html.contains("<td>" + q.FieldByName("Prezime").AsString() +
                                  ", Test&nbsp;</td><td align=\"right\">" + f("KrizniPorezOsnovica") +
                                  "&nbsp;</td><td align=\"right\">" + f("KrizniPorezStopa") +
                                  "&nbsp;</td><td align=\"right\">" + f("KrizniPorezIznos") + "&nbsp;</td>"))
            << q.FieldByName("Prezime").AsString().toStdString();
        osnovice += q.FieldByName("KrizniPorezOsnovica").AsFloat();
        iznosi += q.FieldByName("KrizniPorezIznos").AsFloat();
    }
    EXPECT_TRUE(html.contains("<b>" + payroll::izvjestaji::Iznos(osnovice) +
                              "</b></td><td class=\"okvirT\"></td><td "
                              "align=\"right\" class=\"okvirT\"><b>" +
                              payroll::izvjestaji::Iznos(iznosi) + "</b>"));
    auto ipp = std::make_unique<TfrmPlaceIspisObrazacIPP>(nullptr, "Plaće", entitet());
    ipp->show();
    ipp->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_TRUE(izvjestaj().contains(
        "<td class=\"okvirLTB\">Plaća</td><td align=\"center\" class=\"okvirLTB\">" + stavke + "</td>"));
    referent().Execute("DELETE FROM PlacaKrizniPorezi WHERE VaziOdDatuma IN ('2012-01-01', '2012-12-31')");
}

// The crisis tax list names each run by its number in the year; the payout list by its number in
// the month.
TEST_F(Potvrde, TheCrisisTaxListNumbersTheRunsInTheYear) {
    sijecanj();
    referent().Execute(
        "UPDATE PlacaObracunParametri SET BrojObracunaUGodini = 3, BrojObracunaUMjesecu = 1 WHERE ID = '" +
        run + "'");
    auto k = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::KrizniPorez);
    ASSERT_EQ(k->grdObracun->rowCount(), 1);
    EXPECT_EQ(k->grdObracun->horizontalHeaderItem(cBroj)->text(), "Broj");
    EXPECT_EQ(k->grdObracun->item(0, cBroj)->text(), "3");
    auto i = listaObracuna<TfrmPlaceIspisListaObracuna>(TfrmPlaceIspisListaObracuna::Vrsta::IsplatnaLista);
    EXPECT_EQ(i->grdObracun->item(0, cBroj)->text(), "1");
}

// A run not yet paid comes after the paid ones in the payout grid, so that marked together with a
// paid run the form DNR is of the paid run's year.
TEST_F(Potvrde, ARunNotYetPaidLeavesTheYearToThePaidOnes) {
    sijecanj();
    const QString placeni = run;
    sijecanj();
    referent().Execute("UPDATE PlacaObracunParametri SET DatumIsplate = NULL WHERE ID = '" + run + "'");
    auto d = std::make_unique<TfrmPlaceIspisObrazacDNR>(nullptr, "Plaće", entitet());
    d->show();
    ASSERT_EQ(d->grdObracun->rowCount(), 2);
    EXPECT_EQ(GolKljuc(d->grdObracun->item(0, cID)->text()), placeni) << "the paid run first";
    d->grdObracun->selectAll();
    d->btnOznaciSveDjelatnike->click();
    seam.answer(QMessageBox::Yes, "Izabrane godine isplate nisu sve iste!");
    d->findChild<QPushButton*>("btnPrikazi")->click();
    const QStringList s = stranice(izvjestaj());
    ASSERT_FALSE(s.isEmpty());
    EXPECT_TRUE(s[0].contains("ZA 2026. GODINU"));
    EXPECT_FALSE(s[0].contains("ZA 0. GODINU"));
}
