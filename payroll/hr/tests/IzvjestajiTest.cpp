// The HR reports over a hand-made register of four people of one entity, each report's
// parameters set in its dialog as the clerk sets them: who is listed, and the values the page
// prints for them.
#include "Kadrovska.h"

#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookupForm.h"
#include "payroll/hr/IzvjestajiKadrovske.h"
#include "payroll/hr/Registri.h"
#include "payroll/hr/TfrmKadrovskaIspis.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

using namespace hrtest;
using payroll::hr::Izvjestaj;

namespace {

class Izvjestaji : public KadrovskaTest {
public:
    void SetUp() override {
        KadrovskaTest::SetUp();
        if (!skalar(referent(), "SELECT count(*) FROM KadrovskaDjelatnici").toInt())
            upisi();
    }
    // Ana since 15.3.2016, Boris 1.1.2020 to 30.6.2025 on a fixed term, Ćiril since 1.5.2021
    // with a son born 10.5.2015 and a daughter born 2000, Dora since 1.1.2024 without income.
    void upisi() {
        djelatnik("Ana", "Jubilarić", "23456789013", QDate(2016, 3, 15));
        otvori();
        noviDjelatnik("Boris", "Istek", "34567890125");
        auto b = radnoMjesto(QDate(2020, 1, 1), QDate(2025, 6, 30));
        b.removeIf([](const auto& p) { return p.first == "StatusDjelatnikaID"; });
        b.append(std::pair<QString, QVariant>{"StatusDjelatnikaID",
                                              sifra("KadrovskaStatusiDjelatnika", "Određeno vrijeme")});
        b.append(std::pair<QString, QVariant>{"RazlogPrestanka", "Istek ugovora"});
        ASSERT_TRUE(dijete(forma->qRadnaMjesta, b)) << seam.lastText().toStdString();
        ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
        otvori();
        noviDjelatnik("Ćiril", "Roditelj", "45678901239");
        ASSERT_TRUE(dijete(forma->qRadnaMjesta, radnoMjesto(QDate(2021, 5, 1))));
        const QString sin = sifra("KadrovskaSrodstva", "Sin"), kci = sifra("KadrovskaSrodstva", "Kći");
        ASSERT_TRUE(dijete(forma->qClanoviObitelji, {{"Ime", "Mirko"},
                                                     {"Prezime", "Roditelj"},
                                                     {"DatumRodjenja", d(2015, 5, 10)},
                                                     {"SrodstvoID", sin},
                                                     {"Dijete", 1}}));
        ASSERT_TRUE(dijete(forma->qClanoviObitelji, {{"Ime", "Vesna"},
                                                     {"Prezime", "Roditelj"},
                                                     {"DatumRodjenja", d(2000, 2, 1)},
                                                     {"SrodstvoID", kci},
                                                     {"Dijete", 1}}));
        ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
        otvori();
        noviDjelatnik("Dora", "Volonterka", "56789012343");
        ASSERT_TRUE(dijete(forma->qRadnaMjesta,
                           {{"OdDatuma", d(2024, 1, 1)}, {"NemaPrimanja", 1}, {"MjestoRada", "Zagreb"}}));
        ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
    }
    // A unit entered in the units' register (found there when it already is); answers its key.
    QString jedinica(const QString& naziv) {
        payroll::hr::TfrmKadrovskaOrganizacijskeJedinice j(nullptr, "Kadrovska evidencija", ro);
        j.RunCreate();
        j.show();
        if (!j.qMain->Locate("Naziv", naziv)) {
            j.dbnCommand->Button(framework::nbInsert)->click();
            EXPECT_EQ(j.qMain->State(), ado::dsInsert);
            j.qMain->FieldByName("Naziv").SetAsString(naziv);
            j.dbnPC->Button(framework::nbPost)->click();
            EXPECT_EQ(j.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        }
        return j.qMain->FieldByName("ID").AsString();
    }
    // The unit "Skladište" without anyone in it.
    void skladiste() { jedinica(QStringLiteral("Skladište")); }
    // The unit "Uprava" holding Ana's and Ćiril's work places, moved there in the HR form.
    void uprava() {
        const QString id = jedinica(QStringLiteral("Uprava"));
        for (const char* prezime : {"Jubilarić", "Roditelj"}) {
            otvori();
            ASSERT_TRUE(forma->qMain->Locate("Prezime", QString::fromUtf8(prezime)));
            ado::TADOQuery* rm = forma->qRadnaMjesta;
            ASSERT_EQ(rm->RecordCount(), 1);
            if (rm->FieldByName("OrganizacijskaJedinicaID").AsString() == id)
                continue;
            klik(forma->dbnCommand, framework::nbEdit);
            klik(navigatorDjeteta(rm), framework::nbEdit);
            ASSERT_EQ(rm->State(), ado::dsEdit) << seam.lastText().toStdString();
            rm->FieldByName("OrganizacijskaJedinicaID").SetAsString(id);
            klik(navigatorDjeteta(rm), framework::nbPost);
            ASSERT_FALSE(ado::InEditModes(rm->State())) << seam.lastText().toStdString();
            ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
        }
    }
    // The dialog of the report shown, its fields set, the report written: answers the page.
    QString ispisi(Izvjestaj i, const char* klasa,
                   const std::function<void(payroll::hr::TfrmKadrovskaIspis&)>& postavi,
                   int* redova = nullptr) {
        payroll::hr::TfrmKadrovskaIspis dlg(nullptr, i, QString::fromLatin1(klasa), ro);
        dlg.show();
        postavi(dlg);
        payroll::hr::ParametriIzvjestaja p;
        EXPECT_TRUE(dlg.Parametri(p));
        const int n = payroll::hr::NapisiIzvjestaj(referent(), i, p);
        if (redova)
            *redova = n;
        return izvjestaj();
    }
};

} // namespace

TEST_F(Izvjestaji, TheRegisterBookListsEveryWorkerOfTheEntity) {
    int n = 0;
    const QString s = ispisi(
        Izvjestaj::MaticnaKnjiga, "TfrmKadrovskaIspisMaticnaKnjigaRadnika",
        [](auto& dlg) { dlg.rbPoredak[2]->setChecked(true); }, &n);
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(s.contains("KADROVSKA EVIDENCIJA - MATIČNA KNJIGA RADNIKA"));
    // With WELMO_SCREENSHOT_DIR set, the page drawn for docs/.
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QTextDocument doc;
        doc.setHtml(s);
        doc.setTextWidth(1400);
        QImage slika(1400, static_cast<int>(std::min(doc.size().height(), 900.0)), QImage::Format_RGB32);
        slika.fill(Qt::white);
        QPainter p(&slika);
        doc.drawContents(&p);
        p.end();
        slika.save(dir + "/kadrovska-5-maticna-knjiga.png");
    }
    // By name: Istek, Jubilarić, Roditelj, Volonterka.
    const int b = s.indexOf("ISTEK, BORIS"), a = s.indexOf("JUBILARIĆ, ANA"),
              c = s.indexOf("RODITELJ, ĆIRIL"), dd = s.indexOf("VOLONTERKA, DORA");
    EXPECT_TRUE(b > 0 && b < a && a < c && c < dd) << b << " " << a << " " << c << " " << dd;
    EXPECT_TRUE(s.contains("Određeno vrijeme"));
    EXPECT_TRUE(s.contains("Istek ugovora"));
    EXPECT_TRUE(s.contains("15.03.2016"));
}

// "RADNO VRIJEME" of the register book prints the weekly hours of the worker's latest work place
// as a number of the user's (Croatian) format and "sati". Three workers of the second entity, whose
// "Ini.br.radnih sati u tjednu:" is 40, entered in the HR form; worked by hand:
//   Puno    no hours typed: the work place takes the entity's 40  -> "40 sati"
//   Skraćen 37,5 typed                                             -> "37,5 sati"
//   Bezsati the hours emptied                                      -> "0 sati"
TEST_F(Izvjestaji, TheRegisterBookPrintsTheWeeklyHoursOfTheWorkPlace) {
    const QLocale prije;
    QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
    const struct {
        const char* prezime;
        QVariant sati; // typed into "TJEDNI broj radnih sati:"; invalid: left as the form puts it
        const char* ispis;
    } radnici[] = {
        {"Puno", QVariant(), "40"},
        {"Skraćen", 37.5, "37,5"},
        {"Bezsati", QVariant(QMetaType(QMetaType::Double)), "0"},
    };
    for (const auto& r : radnici) {
        otvori(QStringLiteral("Kadrovska evidencija"), ro2);
        noviDjelatnik(QStringLiteral("Radnik"), QString::fromUtf8(r.prezime));
        auto polja = radnoMjesto(QDate(2020, 1, 1));
        if (r.sati.isValid())
            polja.append({QStringLiteral("BrojRadnihSati"), r.sati});
        ASSERT_TRUE(dijete(forma->qRadnaMjesta, polja)) << seam.lastText().toStdString();
        ASSERT_TRUE(spremi()) << seam.lastText().toStdString();
    }
    payroll::hr::TfrmKadrovskaIspis dlg(nullptr, Izvjestaj::MaticnaKnjiga,
                                        QStringLiteral("TfrmKadrovskaIspisMaticnaKnjigaRadnika"), ro2);
    dlg.show();
    dlg.rbPoredak[2]->setChecked(true);
    payroll::hr::ParametriIzvjestaja p;
    ASSERT_TRUE(dlg.Parametri(p));
    EXPECT_EQ(payroll::hr::NapisiIzvjestaj(referent(), Izvjestaj::MaticnaKnjiga, p), 3);
    const QString s = izvjestaj();
    QLocale::setDefault(prije);
    for (const auto& r : radnici) {
        SCOPED_TRACE(r.prezime);
        const int od = s.indexOf(QString::fromUtf8(r.prezime).toUpper() + ", RADNIK");
        ASSERT_GT(od, 0);
        const int sljedeci = s.indexOf(QStringLiteral(", RADNIK"), od + 10);
        const QString blok = s.mid(od, sljedeci < 0 ? -1 : sljedeci - od);
        EXPECT_EQ(blok.count(QStringLiteral("sati")), 1);
        EXPECT_TRUE(blok.contains(">" + QString::fromLatin1(r.ispis) + "&nbsp;sati&nbsp;</td>"))
            << blok.toStdString();
    }
}

TEST_F(Izvjestaji, ExpiringContractsEmploymentsAndChildren) {
    int n = 0;
    QString s = ispisi(
        Izvjestaj::IstekUgovora, "TfrmKadrovskaIspisIstekUgovoraORadu",
        [](auto& dlg) {
            dlg.dtpOdDatuma->setText("01.01.2025");
            dlg.dtpDoDatuma->setText("31.12.2025");
        },
        &n);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(s.contains("<td>30.06.2025</td><td>Boris</td><td>Istek</td><td>34567890125</td>"))
        << s.toStdString();

    s = ispisi(
        Izvjestaj::Zaposlenja, "TfrmKadrovskaIspisZaposlenja",
        [](auto& dlg) {
            dlg.dtpOdDatuma->setText("01.01.2019");
            dlg.dtpDoDatuma->setText("31.12.2025");
        },
        &n);
    EXPECT_EQ(n, 2); // Boris and Ćiril; Ana started earlier, Dora receives no pay
    EXPECT_LT(s.indexOf("Istek"), s.indexOf("Roditelj"));
    EXPECT_FALSE(s.contains("Volonterka"));

    s = ispisi(
        Izvjestaj::PopisDjece, "TfrmKadrovskaIspisDjece",
        [](auto& dlg) { dlg.dtpDoDatuma->setText("31.12.2025"); }, &n);
    EXPECT_EQ(n, 1); // the daughter of 25 is past 18
    EXPECT_TRUE(s.contains("<b>RODITELJ, MIRKO</b>"));
    EXPECT_TRUE(s.contains("10.05.2015"));
    EXPECT_TRUE(s.contains("text-align: right\">10</td>"));
}

TEST_F(Izvjestaji, TheJubileeFallsOnTheAnniversaryWithinThePeriod) {
    int n = 0;
    QString s = ispisi(
        Izvjestaj::JubilarneNagrade, "TfrmKadrovskaIspisJubilarne",
        [](auto& dlg) {
            dlg.dtpOdDatuma->setText("15.03.2026");
            dlg.dtpDoDatuma->setText("15.03.2026");
        },
        &n);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(s.contains("<b>JUBILARIĆ, ANA</b>"));
    EXPECT_TRUE(s.contains("text-align: center\">10</td>"));
    // The summary counts one award of ten years and none of the others.
    EXPECT_TRUE(s.contains("Ukupno nagrada:"));
    EXPECT_TRUE(s.contains(
        "text-align: center\">0</td><td style=\"border-right: 1px solid gray; text-align: center\">1</td>"))
        << s.toStdString();
    s = ispisi(
        Izvjestaj::JubilarneNagrade, "TfrmKadrovskaIspisJubilarne",
        [](auto& dlg) {
            dlg.dtpOdDatuma->setText("16.03.2026");
            dlg.dtpDoDatuma->setText("31.12.2026");
        },
        &n);
    // Ana's day is past; Ćiril, employed on 1.5.2021, completes five years on 1.5.2026.
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(s.contains("JUBILARIĆ"));
    EXPECT_TRUE(s.contains("<b>RODITELJ, ĆIRIL</b>"));
    EXPECT_TRUE(s.contains("text-align: center\">5</td>"));
    s = ispisi(
        Izvjestaj::JubilarneNagrade, "TfrmKadrovskaIspisJubilarne",
        [](auto& dlg) {
            dlg.dtpOdDatuma->setText("01.07.2025");
            dlg.dtpDoDatuma->setText("30.06.2026");
        },
        &n);
    // A period across New Year holds the anniversaries of both its years: Ana's ten years on
    // 15.3.2026 and Ćiril's five on 1.5.2026, the longer service first.
    EXPECT_EQ(n, 2);
    EXPECT_LT(s.indexOf("<b>JUBILARIĆ, ANA</b>"), s.indexOf("<b>RODITELJ, ĆIRIL</b>")) << s.toStdString();
    EXPECT_GE(s.indexOf("<b>JUBILARIĆ, ANA</b>"), 0);
    EXPECT_TRUE(s.contains("15.03.2016</td><td style=\"border-bottom: 1px dashed gray; text-align: "
                           "center\">10</td>"))
        << s.toStdString();
    EXPECT_TRUE(s.contains("01.05.2021</td><td style=\"border-bottom: 1px dashed gray; text-align: "
                           "center\">5</td>"))
        << s.toStdString();
    EXPECT_TRUE(
        s.contains("Ukupno nagrada:</td><td style=\"border-right: 1px solid gray; text-align: "
                   "center\">1</td><td style=\"border-right: 1px solid gray; text-align: center\">1</td>"))
        << s.toStdString();
    // December to January: Boris, employed on 1.1.2020, completes five years on 1.1.2025.
    s = ispisi(
        Izvjestaj::JubilarneNagrade, "TfrmKadrovskaIspisJubilarne",
        [](auto& dlg) {
            dlg.dtpOdDatuma->setText("01.12.2024");
            dlg.dtpDoDatuma->setText("31.01.2025");
        },
        &n);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(s.contains("<b>ISTEK, BORIS</b>"));
    EXPECT_TRUE(s.contains("01.01.2020</td><td style=\"border-bottom: 1px dashed gray; text-align: "
                           "center\">5</td>"))
        << s.toStdString();
}

TEST_F(Izvjestaji, TheRecordsOfWorkersOtherPersonsAndWorkingTime) {
    int n = 0;
    QString s = ispisi(
        Izvjestaj::EvidencijaORadnicima, "TfrmKadrovskaIspisEvidencijaORadnicima", [](auto&) {}, &n);
    EXPECT_EQ(n, 3); // Dora receives no pay
    EXPECT_TRUE(s.contains("EVIDENCIJA O DJELATNIKU"));
    EXPECT_TRUE(s.contains("<b>ANA JUBILARIĆ</b>"));
    EXPECT_TRUE(s.contains("Nema invalidnosti"));
    EXPECT_TRUE(s.contains("30.06.2025 Istek ugovora"));

    s = ispisi(
        Izvjestaj::EvidencijaOpciPodaci, "TfrmKadrovskaIspisEvidencijaPodatakaORadnicimaOpciPodaci",
        [](auto& dlg) { dlg.dtpDatumZakljucenjaEvidencije->setText("31.12.2025"); }, &n);
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(s.contains("Stranica 2/2"));
    EXPECT_TRUE(s.contains("Dan prestanka radnog odnosa</td><td class=\"okvirRB\">30.06.2025"));
    EXPECT_TRUE(s.contains("Datum zaključenja evidencije: 31.12.2025"));
    EXPECT_TRUE(s.contains("Voditelj evidencije: Ana Kadrović"));

    s = ispisi(
        Izvjestaj::OstaleOsobe, "TfrmKadrovskaIspisEvidencijaPodatakaOOstalimOsobama", [](auto&) {}, &n);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(s.contains("<b>DORA VOLONTERKA</b>"));

    s = ispisi(
        Izvjestaj::RadnoVrijeme, "TfrmKadrovskaIspisEvidencijaORadnomVremenu",
        [](auto& dlg) {
            dlg.dtpDoDatuma->setText("31.12.2025");
            dlg.edtMjesec->clear();
            dlg.edtGodina->setText("2025");
        },
        &n);
    EXPECT_EQ(n, 2); // Ana and Ćiril; Boris left on 30.6.2025
    EXPECT_TRUE(s.contains("EVIDENCIJA PODATAKA O RADNOM VREMENU ZA 2025. "));
    EXPECT_EQ(s.count("23. Isključenost s rada"), 2);
    EXPECT_EQ(s.count("page-break-after"), 1);
}

// In a record dialog the clerk picks one employee, then a unit (a new "Skladište" without anyone
// in it) or "Sve": the employee list is read again and the choice is back at "Svi", so "Prikaži"
// prints the unit's (none) or the entity's workers instead of ending silently.
TEST_F(Izvjestaji, AnotherUnitPutsTheEmployeeChoiceBackToAll) {
    skladiste();
    const struct {
        Izvjestaj izvjestaj;
        const char* klasa;
        const char* utipkano; // the start of the surname the clerk types
        const char* prezime;
        const char* ime;
        int uPopisu, ispisano;
    } dijalozi[] = {
        // The list of the record of workers takes everyone, its page only those receiving pay.
        {Izvjestaj::EvidencijaORadnicima, "TfrmKadrovskaIspisEvidencijaORadnicima", "Jubi", "Jubilarić",
         "Ana", 4, 3},
        {Izvjestaj::OstaleOsobe, "TfrmKadrovskaIspisEvidencijaPodatakaOOstalimOsobama", "Volo", "Volonterka",
         "Dora", 1, 1},
    };
    for (const auto& d : dijalozi) {
        SCOPED_TRACE(d.klasa);
        payroll::hr::TfrmKadrovskaIspis dlg(nullptr, d.izvjestaj, QString::fromLatin1(d.klasa), ro);
        dlg.show();
        if (dlg.dtpDatumZakljucenjaEvidencije)
            dlg.dtpDatumZakljucenjaEvidencije->setText("31.12.2025");
        // The clerk types the start of the surname: the surname is completed, the first name
        // filled beside it and the one-employee choice taken.
        const auto jedan = [&] {
            dlg.lePrezime->clear();
            QTest::keyClicks(dlg.lePrezime, QString::fromLatin1(d.utipkano));
            ASSERT_EQ(dlg.lePrezime->text(), QString::fromUtf8(d.prezime));
            ASSERT_EQ(dlg.leIme->text(), QString::fromUtf8(d.ime));
            ASSERT_TRUE(dlg.rbDjelatniciJedan->isChecked());
        };
        jedan();
        {
            payroll::hr::ParametriIzvjestaja jedanP;
            ASSERT_TRUE(dlg.Parametri(jedanP));
            const auto bez = [](QString k) { return k.remove('{').remove('}').toLower(); };
            EXPECT_EQ(bez(jedanP.djelatnikID),
                      bez(referent()
                              .ExecuteScalar("SELECT ID FROM KadrovskaDjelatnici WHERE Prezime = " +
                                             rtl::QuotedStr(QString::fromUtf8(d.prezime)))
                              .toString()));
            EXPECT_EQ(payroll::hr::NapisiIzvjestaj(referent(), d.izvjestaj, jedanP), 1);
        }
        // The clerk types the start of the unit's name: the name is completed and the one-unit
        // choice taken.
        QTest::keyClicks(dlg.leOrganizacijskaJedinica, QStringLiteral("Skl"));
        EXPECT_EQ(dlg.leOrganizacijskaJedinica->text(), QStringLiteral("Skladište"));
        EXPECT_TRUE(dlg.rbOrganizacijskeJediniceJedna->isChecked());
        EXPECT_FALSE(dlg.rbOrganizacijskeJediniceSve->isChecked());
        EXPECT_TRUE(dlg.rbDjelatniciSvi->isChecked());
        EXPECT_EQ(dlg.qDjelatnici->RecordCount(), 0);
        EXPECT_TRUE(dlg.lePrezime->text().isEmpty());
        EXPECT_TRUE(dlg.leIme->text().isEmpty());
        payroll::hr::ParametriIzvjestaja p;
        ASSERT_TRUE(dlg.Parametri(p));
        EXPECT_TRUE(p.djelatnikID.isEmpty());
        EXPECT_EQ(p.nazivJedinice, QStringLiteral("Skladište"));
        EXPECT_EQ(payroll::hr::NapisiIzvjestaj(referent(), d.izvjestaj, p), 0);

        dlg.rbOrganizacijskeJediniceSve->click();
        EXPECT_TRUE(dlg.rbOrganizacijskeJediniceSve->isChecked());
        EXPECT_FALSE(dlg.rbOrganizacijskeJediniceJedna->isChecked());
        EXPECT_TRUE(dlg.leOrganizacijskaJedinica->text().isEmpty());
        EXPECT_EQ(dlg.qDjelatnici->RecordCount(), d.uPopisu);
        jedan();
        dlg.rbOrganizacijskeJediniceSve->click();
        EXPECT_TRUE(dlg.rbDjelatniciSvi->isChecked());
        p = {};
        ASSERT_TRUE(dlg.Parametri(p));
        EXPECT_TRUE(p.djelatnikID.isEmpty());
        EXPECT_EQ(payroll::hr::NapisiIzvjestaj(referent(), d.izvjestaj, p), d.ispisano);

        // A click on the one-unit radio goes back to all employees, reads the list again (no
        // unit named yet: all of them) and puts the cursor on the unit; the unit then taken from
        // the list of "..." reads the (empty) list of that unit.
        jedan();
        dlg.rbOrganizacijskeJediniceJedna->click();
        EXPECT_TRUE(dlg.rbOrganizacijskeJediniceJedna->isChecked());
        EXPECT_TRUE(dlg.rbDjelatniciSvi->isChecked());
        EXPECT_EQ(dlg.qDjelatnici->RecordCount(), d.uPopisu);
        EXPECT_EQ(dlg.focusWidget(), dlg.leOrganizacijskaJedinica);
        {
            payroll::hr::ParametriIzvjestaja bezJedinice;
            EXPECT_FALSE(dlg.Parametri(bezJedinice)); // one unit chosen, none named: nothing shown
        }
        jedan();
        QString naslov;
        seam.onDialog([&naslov](QDialog& l) {
            auto& lista = dynamic_cast<framework::TfrmLookupForm&>(l);
            naslov = lista.windowTitle();
            if (!lista.LookupDataSet()->Locate("Naziv", "Skladište"))
                return QDialog::Rejected;
            lista.grdLookupDblClick();
            return QDialog::Accepted;
        });
        dlg.lbOrganizacijskaJedinica->click();
        EXPECT_FALSE(naslov.isEmpty());
        EXPECT_EQ(dlg.leOrganizacijskaJedinica->text(), QStringLiteral("Skladište"));
        EXPECT_TRUE(dlg.rbDjelatniciSvi->isChecked());
        EXPECT_EQ(dlg.qDjelatnici->RecordCount(), 0);
        p = {};
        ASSERT_TRUE(dlg.Parametri(p));
        EXPECT_TRUE(p.djelatnikID.isEmpty());
        EXPECT_EQ(payroll::hr::NapisiIzvjestaj(referent(), d.izvjestaj, p), 0);
    }
}

// In a list dialog the unit is typed into its lookup edit, or taken from the list of "...": the
// one-unit choice is taken, and the register book lists that unit's workers (none in
// "Skladište", two of the four in "Uprava"); one unit chosen with its name emptied prints
// nothing; "Sve" empties the name and lists all four; only one of the two radios is ever checked.
// Moving in the list and cancelling it keeps the unit shown, and the report is of that unit.
TEST_F(Izvjestaji, AListDialogTakesTheUnitFromItsLookup) {
    skladiste();
    uprava();
    payroll::hr::TfrmKadrovskaIspis dlg(nullptr, Izvjestaj::MaticnaKnjiga,
                                        QStringLiteral("TfrmKadrovskaIspisMaticnaKnjigaRadnika"), ro);
    dlg.show();
    EXPECT_EQ(dlg.lbOrganizacijskaJedinica->text(), QStringLiteral("..."));
    dlg.rbOrganizacijskeJediniceJedna->click();
    payroll::hr::ParametriIzvjestaja p;
    EXPECT_FALSE(dlg.Parametri(p));
    dlg.rbOrganizacijskeJediniceSve->click();
    QTest::keyClicks(dlg.leOrganizacijskaJedinica, QStringLiteral("skl"));
    EXPECT_EQ(dlg.leOrganizacijskaJedinica->text(), QStringLiteral("Skladište"));
    EXPECT_TRUE(dlg.rbOrganizacijskeJediniceJedna->isChecked());
    EXPECT_FALSE(dlg.rbOrganizacijskeJediniceSve->isChecked());
    ASSERT_TRUE(dlg.Parametri(p));
    EXPECT_EQ(p.nazivJedinice, QStringLiteral("Skladište"));
    EXPECT_EQ(payroll::hr::NapisiIzvjestaj(referent(), Izvjestaj::MaticnaKnjiga, p), 0);

    dlg.rbOrganizacijskeJediniceSve->click();
    EXPECT_TRUE(dlg.rbOrganizacijskeJediniceSve->isChecked());
    EXPECT_FALSE(dlg.rbOrganizacijskeJediniceJedna->isChecked());
    EXPECT_TRUE(dlg.leOrganizacijskaJedinica->text().isEmpty());
    p = {};
    ASSERT_TRUE(dlg.Parametri(p));
    EXPECT_TRUE(p.jedinicaID.isEmpty());
    EXPECT_EQ(payroll::hr::NapisiIzvjestaj(referent(), Izvjestaj::MaticnaKnjiga, p), 4);

    seam.onDialog([](QDialog& l) {
        auto& lista = dynamic_cast<framework::TfrmLookupForm&>(l);
        if (!lista.LookupDataSet()->Locate("Naziv", "Skladište"))
            return QDialog::Rejected;
        lista.grdLookupDblClick();
        return QDialog::Accepted;
    });
    dlg.lbOrganizacijskaJedinica->click();
    EXPECT_EQ(dlg.leOrganizacijskaJedinica->text(), QStringLiteral("Skladište"));
    EXPECT_TRUE(dlg.rbOrganizacijskeJediniceJedna->isChecked());
    EXPECT_FALSE(dlg.rbOrganizacijskeJediniceSve->isChecked());
    p = {};
    ASSERT_TRUE(dlg.Parametri(p));
    EXPECT_EQ(p.nazivJedinice, QStringLiteral("Skladište"));

    dlg.rbOrganizacijskeJediniceSve->click();
    QTest::keyClicks(dlg.leOrganizacijskaJedinica, QStringLiteral("upr"));
    EXPECT_EQ(dlg.leOrganizacijskaJedinica->text(), QStringLiteral("Uprava"));
    p = {};
    ASSERT_TRUE(dlg.Parametri(p));
    EXPECT_EQ(p.nazivJedinice, QStringLiteral("Uprava"));
    EXPECT_EQ(payroll::hr::NapisiIzvjestaj(referent(), Izvjestaj::MaticnaKnjiga, p), 2);
    seam.onDialog([](QDialog& l) {
        auto& lista = dynamic_cast<framework::TfrmLookupForm&>(l);
        lista.LookupDataSet()->Locate("Naziv", "Skladište");
        return QDialog::Rejected;
    });
    dlg.lbOrganizacijskaJedinica->click();
    EXPECT_EQ(dlg.leOrganizacijskaJedinica->text(), QStringLiteral("Uprava"));
    p = {};
    ASSERT_TRUE(dlg.Parametri(p));
    EXPECT_EQ(p.nazivJedinice, QStringLiteral("Uprava"));
    EXPECT_EQ(payroll::hr::NapisiIzvjestaj(referent(), Izvjestaj::MaticnaKnjiga, p), 2);

    dlg.leOrganizacijskaJedinica->clear();
    p = {};
    EXPECT_FALSE(dlg.Parametri(p));
}
