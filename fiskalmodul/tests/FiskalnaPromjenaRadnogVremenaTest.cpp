// The working-hours registration form against the fake fiscal service: the registered hours
// shown and copied into the new set, the page rules, the exceptions and their limit, the
// registration, the confirmation and a refused fetch.
#include "fiskalmodul/FiskalnaPromjenaRadnogVremena.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/RadnoVrijemePrijava.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>

using namespace fiskaltest;
using namespace fiskalmodul;
using fiskalmodul::PodaciRadnogVremena;
using fiskalmodul::TfrmFiskalnaPromjenaRadnogVremenaNovo;
using fiskalmodul::VrstaRadnogVremena;
using Fake = testsupport::FakeFiscalService;

namespace {

// Days are numbered from Monday = 0, so Sunday is 6. The request XML counts them from 1, which is
// why the first test looks for DanUTjednu 7 when it checks that Sunday is absent.
constexpr size_t kPon = 0, kUto = 1, kNed = 6;

// Every test starts with emptied registration tables, a new organisation and one new premises row,
// and the form is opened on that row. Dialogs land in seam and requests in fake, so a test reads
// the outcome from the widgets, the last dialog, the received requests and the tables.
class FormaRadnogVremena : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    QString ro, pj;

    void SetUp() override {
        // The environment has to point at the fake before a form is opened, because showing the
        // form already sends the fetch.
        env.pointAt(fake);
        fiskalmodul::radnovrijeme::PostaviVezu(&conn);
        // The window opens only for a user who keeps the important fiscal data.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // Some tests count rows in these two tables without filtering by premises, so rows left by
        // an earlier test would break their numbers.
        conn.Execute("DELETE FROM FakturiranjePrijaveRadnogVremenaIznimke; DELETE FROM "
                     "FakturiranjePrijaveRadnogVremena;");
        // The organisation's tax number is the OIB of the test client certificate, the same value
        // that otvori() and the direct registration pass on.
        ro = testsupport::connOwner()
                 .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Forma', '" +
                                pki().clientOib + "') RETURNING ID")
                 .toString();
        QDir().mkpath(env.path("zahtjevi"));
        // The row names the certificate folder, file and password and the two folders for the XML
        // files. The password goes through sakrijLozinkuZaPostavke first, and the new ID is kept
        // as text because later queries join it into their SQL.
        pj =
            fiskalmodul::JednaVrijednost(
                conn,
                "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                "FiskalnaOznakaPJ,"
                " FisAdresaUlica, FisPutanjaCertifikat, FisCertifikatFile, FisCertifikatPass,"
                " FisNoviEncodeDecodePass, FisPutanjaZahtjevXML, FisPutanjaOdgovorXML) VALUES (:RO, 'Bistro',"
                " '3', :Oznaka, 'Ilica', :Mapa, 'fiskal.pfx', :Lozinka, 1, :Zahtjevi, :Odgovori) RETURNING "
                "ID",
                {{"RO", ro},
                 {"Oznaka", oznaka()},
                 {"Mapa", env.path("certifikati")},
                 {"Lozinka", shell::sakrijLozinkuZaPostavke(pki().clientPassword)},
                 {"Zahtjevi", env.path("zahtjevi/")},
                 {"Odgovori", env.path("odgovori/")}})
                .toString();
    }

    // A premises mark of its own per test, so that the fake's registered hours of one test
    // are not those of another.
    static QString oznaka() {
        // The mark is F plus the first six letters of the test name, for example FRegist or
        // FExcept. A new test whose name begins with the same six letters as another would share
        // its mark, and with it the registered hours.
        return "F" +
               QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()).left(6);
    }

    // The form is shown before it is returned, so the fetch has been made when the test reads
    // Inicijalizirano() or the second page. It has no parent, which leaves the returned pointer as
    // its sole owner.
    std::unique_ptr<TfrmFiskalnaPromjenaRadnogVremenaNovo> otvori() {
        auto f = std::make_unique<TfrmFiskalnaPromjenaRadnogVremenaNovo>(nullptr, conn, env.kwf.get(), ro,
                                                                         pki().clientOib, pj);
        f->show();
        return f;
    }
    int redova(const QString& sql) { return conn.ExecuteScalar(sql).toInt(); }
};

} // namespace

TEST_F(FormaRadnogVremena, RegisteredTwoPeriodHoursAreShownCopiedAndRegisteredChanged) {
    // These hours are registered by the module function and not through the form, so that the form
    // finds something to fetch when it opens.
    PodaciRadnogVremena k;
    k.Vrsta = VrstaRadnogVremena::Dvokratno;
    k.OdDatuma = QDate::currentDate().addDays(1);
    k.dvokratno[kPon] = {{{QTime(8, 0), QTime(12, 0)}, {QTime(16, 0), QTime(20, 0)}}};
    k.dvokratno[kNed] = {{{QTime(9, 0), QTime(11, 0)}, {QTime(17, 0), QTime(21, 0)}}};
    // A day's hours and its tick are separate values. Further down, clearing Sunday's tick is
    // enough to keep that day out of the request although its times stay in the pickers.
    k.chDvokratno[kPon] = k.chDvokratno[kNed] = true;
    ASSERT_TRUE(
        fiskalmodul::PrijaviNovoRadnoVrijeme(env.kwf.get(), conn, ro, pki().clientOib, pj, oznaka(), k)
            .prijavljeno);
    // The setup registration is wiped from the fake and from the dialogs, so the two requests
    // counted later are those of the form alone.
    fake.clearReceived();
    seam.clear();

    auto f = otvori();
    ASSERT_TRUE(f->Inicijalizirano()) << f->lblFisRadnoVrijemePoruka->text().toStdString();
    EXPECT_EQ(f->poljaJedinice.value("FiskalnaOznakaPJ")->text(), oznaka());
    EXPECT_EQ(f->lePoslovnaJedinicaNaziv->text(), "Bistro");
    // Page 2: the registered kind with Sunday's two parts; midnight pickers and their day hidden.
    EXPECT_TRUE(f->fis.rbDvokratno->isChecked());
    EXPECT_EQ(f->fis.dtpOdDatuma->date(), k.OdDatuma);
    // A day's four pickers run start, end, start, end. Index 2 and 3 are therefore Sunday's second
    // period, 17:00 to 21:00.
    EXPECT_EQ(f->fis.dk[kNed][2]->time(), QTime(17, 0));
    EXPECT_EQ(f->fis.dk[kNed][3]->time(), QTime(21, 0));
    // isHidden() is asked because it reports the widget's own hide flag. Page 2 is not the current
    // page yet, so isVisible() would be false for its pickers whatever the form had decided.
    EXPECT_FALSE(f->fis.dk[kNed][0]->isHidden());
    // The first index of natpisi is the kind, 0 for one period and 1 for two, and the second is
    // the day. The kvacice array below is indexed the same way.
    EXPECT_FALSE(f->fis.natpisi[1][kNed]->isHidden());
    EXPECT_TRUE(f->fis.jk[kNed][0]->isHidden());
    EXPECT_TRUE(f->fis.natpisi[0][kNed]->isHidden());
    EXPECT_TRUE(f->fis.dk[kUto][0]->isHidden());
    EXPECT_TRUE(f->fis.natpisi[1][kUto]->isHidden());
    // Page 3 is prepared from it: the same kind and times, the days with hours ticked.
    EXPECT_TRUE(f->novo.rbDvokratno->isChecked());
    EXPECT_EQ(f->novo.dk[kPon][2]->time(), QTime(16, 0));
    EXPECT_TRUE(f->novo.kvacice[1][kPon]->isChecked());
    EXPECT_TRUE(f->novo.kvacice[1][kNed]->isChecked());
    EXPECT_FALSE(f->novo.kvacice[1][kUto]->isChecked());
    EXPECT_FALSE(f->novo.kvacice[0][kPon]->isChecked());
    EXPECT_EQ(f->novo.pcDani->currentIndex(), fiskalmodul::sDvokratno);
    EXPECT_FALSE(f->novo.pcDani->isTabVisible(fiskalmodul::sJednokratno));
    EXPECT_EQ(f->novo.dtpOdDatuma->date(), QDate::currentDate().addDays(1)) << "the start date is not copied";

    // Navigation: "Dalje" walks to page 3, where only the registration is offered.
    EXPECT_TRUE(f->btnDalje->isEnabled());
    EXPECT_FALSE(f->btnPrijavaRadnogVremena->isEnabled());
    // Each click moves one page on. Going from index 0 to 1 brings up the notice about the
    // registered hours, and going from 1 to 2 swaps which of the two buttons is enabled.
    f->btnDalje->click();
    EXPECT_EQ(f->pcMain->currentIndex(), 1);
    EXPECT_TRUE(seam.lastText().startsWith("Prikazano je prijavljeno radno vrijeme u sustavu ePorezne."));
    f->btnDalje->click();
    EXPECT_EQ(f->pcMain->currentIndex(), 2);
    EXPECT_FALSE(f->btnDalje->isEnabled());
    EXPECT_TRUE(f->btnPrijavaRadnogVremena->isEnabled());

    // The picture is saved only when the variable names a folder; otherwise the step is skipped.
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty())
        f->grab().save(dir + "/fiskal-radno-vrijeme.png");

    // Sunday unticked, Monday from 7:30: only Monday's two parts are registered.
    f->novo.kvacice[1][kNed]->setChecked(false);
    f->novo.dk[kPon][0]->setTime(QTime(7, 30));
    f->btnPrijavaRadnogVremena->click();
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 2u); // the fetch when shown, then the registration
    EXPECT_EQ(got[0].element, "DohvatiRadnoVrijemeZahtjev");
    EXPECT_EQ(got[1].element, "PrijaviRadnoVrijemeZahtjev");
    EXPECT_TRUE(got[1].schemaValid) << got[1].schemaErrors.toStdString();
    EXPECT_TRUE(got[1].signatureValid);
    const QString body = QString::fromUtf8(got[1].body);
    // One Dvokratno element is written for each period of a ticked day. Monday alone gives 2; with
    // Sunday still ticked there would be 4.
    EXPECT_EQ(body.count("<tns:Dvokratno>"), 2) << body.toStdString();
    EXPECT_TRUE(body.contains("<tns:RadnoVrijemeOd>07:30</tns:RadnoVrijemeOd>"));
    EXPECT_FALSE(body.contains("<tns:DanUTjednu>7</tns:DanUTjednu>"));
    // One row comes from the direct registration at the start and one from the button. Fetching
    // the hours adds none.
    EXPECT_EQ(redova("SELECT count(*) FROM FakturiranjePrijaveRadnogVremena WHERE PoslovnaJedinicaID = '" +
                     pj + "'"),
              2);
}

TEST_F(FormaRadnogVremena, ExceptionPagesFollowTheKindAndTakeTenRowsAtMost) {
    auto f = otvori();
    ASSERT_TRUE(f->Inicijalizirano()) << "nothing registered is an empty answer";
    // The test jumps over page 2 from code. The direct call of pcMainChange() runs the rules for
    // index 2 whether or not the tab's own signal has done so.
    f->pcMain->setCurrentIndex(2);
    f->pcMainChange();
    f->novo.rbParniNeparni->click();
    EXPECT_EQ(f->novo.pcDani->currentIndex(), fiskalmodul::sParniNeparni);
    // Exceptions have no even/odd kind: the kind falls back to one period.
    f->novo.rbIznimke->click();
    EXPECT_TRUE(f->novo.rbJednokratno->isChecked());
    EXPECT_TRUE(f->novo.rbParniNeparni->isHidden());
    EXPECT_TRUE(f->novo.rbPoDogovoru->isHidden());
    EXPECT_EQ(f->novo.pcDani->currentIndex(), fiskalmodul::sIznimkeJednokratno);
    EXPECT_FALSE(f->novo.pcDani->isTabVisible(fiskalmodul::sParniNeparni));
    f->novo.rbDvokratno->click();
    EXPECT_EQ(f->novo.pcDani->currentIndex(), fiskalmodul::sIznimkeDvokratno);

    const QDate prvi = QDate::currentDate().addDays(2);
    // Eleven additions are tried with different dates. Today + 2 to today + 11 fill rows 0 to 9,
    // and the last one, today + 12, meets the limit.
    for (int i = 0; i < 11; ++i) {
        f->novo.dtpIznimkaDvokratno->setDate(prvi.addDays(i));
        f->novo.btnDodajIznimkeDvokratne->click();
    }
    EXPECT_EQ(seam.lastText(), "Maksimalno je dozvoljeno 10 iznimci.");
    EXPECT_EQ(f->novo.grdIznimkeDvokratno->item(9, 0)->text(), fiskalmodul::TekstDatuma(prvi.addDays(9)));
    // Column 3 is the start of the second period. The loop sets only the date, so this is the
    // picker's initial time. The grid shows it with seconds, while the request further down
    // carries 15:01.
    EXPECT_EQ(f->novo.grdIznimkeDvokratno->item(0, 3)->text(), "15:01:00");
    // QTableWidget returns null for a cell that never received an item, so this shows that nothing
    // was written into the one-period grid.
    EXPECT_EQ(f->novo.grdIznimkeJednokratno->item(0, 0), nullptr) << "the grids count separately";
    EXPECT_EQ(f->BrojIznimakaJednokratno(), 0);

    f->btnPrijavaRadnogVremena->click();
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 2u); // the fetch when shown, then the registration
    EXPECT_TRUE(got[1].schemaValid) << got[1].schemaErrors.toStdString();
    const QString body = QString::fromUtf8(got[1].body);
    // One Iznimke element stands for one grid row, even though a row holds two periods. With
    // exceptions chosen, the regular part is left out of the request altogether.
    EXPECT_EQ(body.count("<tns:Iznimke>"), 10);
    EXPECT_FALSE(body.contains("<tns:Redovno>"));
    EXPECT_TRUE(body.contains("<tns:Datum>" + prvi.toString("dd.MM.yyyy") + "</tns:Datum>"));
    EXPECT_TRUE(body.contains("<tns:RadnoVrijemeOd>15:01</tns:RadnoVrijemeOd>"));
    EXPECT_EQ(redova("SELECT count(*) FROM FakturiranjePrijaveRadnogVremenaIznimke"), 10);
}

TEST_F(FormaRadnogVremena, RefusedFetchBlocksRegistrationButNotTheOneConfirmation) {
    // The refusal must be set before the form is opened, since the fetch is sent while it is being
    // shown.
    fake.setMode(Fake::Mode::ServiceError);
    auto f = otvori();
    EXPECT_FALSE(f->Inicijalizirano());
    // The dialog puts an error prefix before the service's text, while the label on the form shows
    // that text without it.
    EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8("Greška: OIB iz poruke")));
    EXPECT_TRUE(f->lblFisRadnoVrijemePoruka->text().startsWith("OIB iz poruke"));
    EXPECT_FALSE(f->btnDalje->isEnabled());
    // Page 3 is reached from code because the button leading there is disabled. Registration stays
    // blocked even on that page, while confirmation is open.
    f->pcMain->setCurrentIndex(2);
    f->pcMainChange();
    EXPECT_FALSE(f->btnPrijavaRadnogVremena->isEnabled());
    EXPECT_TRUE(f->btnPotvrdiRadnoVrijeme->isEnabled());

    // The XML copy switch: off after one double click on the bottom bar, on after two.
    f->pnlPrijavaRadnogVremenaDoljeDblClick();
    EXPECT_FALSE(f->KopirajXML());
    f->pnlPrijavaRadnogVremenaDoljeDblClick();
    EXPECT_TRUE(f->KopirajXML());

    // Confirmation succeeds although the fake still refuses. It leaves one registration row and a
    // time stamp on the premises.
    f->btnPotvrdiRadnoVrijeme->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Radno vrijeme je potvrđeno."));
    EXPECT_EQ(redova("SELECT count(*) FROM FakturiranjePrijaveRadnogVremena"), 1);
    EXPECT_FALSE(conn.ExecuteScalar("SELECT FisDatumVrijemePrijaveNovogRadnogVremena FROM "
                                    "FakturiranjePoslovneJedinice WHERE ID = '" +
                                    pj + "'")
                     .isNull());
    // A second confirmation tells when and writes nothing.
    f->btnPotvrdiRadnoVrijeme->click();
    // The space after the last word matters: the first confirmation's text has a full stop there,
    // so it would not match. The date in between is not compared because it changes with every
    // run.
    EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8("Radno vrijeme je potvrđeno ")));
    EXPECT_TRUE(seam.lastText().endsWith(". "));
    EXPECT_EQ(redova("SELECT count(*) FROM FakturiranjePrijaveRadnogVremena"), 1);
}

TEST_F(FormaRadnogVremena, WithoutAPremisesMarkNothingIsFetched) {
    // The mark is removed before the form opens, because the form looks for it while being shown.
    // Without it not even the fetch goes out, so the fake's list stays empty.
    conn.Execute("UPDATE FakturiranjePoslovneJedinice SET FiskalnaOznakaPJ = NULL WHERE ID = '" + pj + "'");
    auto f = otvori();
    EXPECT_EQ(seam.lastText(), "Ne postoji poslovni prostor prijavljen za fiskalizaciju.");
    EXPECT_TRUE(fake.received().empty());
    EXPECT_FALSE(f->btnDalje->isEnabled());
}
