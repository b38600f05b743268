// Before 1.7.2017 the business units register sent the premises registration itself: the
// request signed with the unit's certificate goes to the fake fiscal service, and the answer's
// time (or none, for an answer with errors) is recorded in the unit's row.
#include "fiskal/dijalozi/KWFProgress.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/TADOQuery.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using Fake = testsupport::FakeFiscalService;

namespace {

// Each test works on one company and one of its premises, inserted by SetUp and shown in the real
// window. Both rows stay in the database after the test; the next SetUp removes them.
class PrijavaProstoraPrije2017 : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Fake fake;
    fiskaltest::Env env;
    QString ro, pj;
    // Null until SetUp creates the form, and null again once the form is destroyed, so TearDown
    // can tell whether there is anything to close.
    QPointer<masterdata::TfrmPoslovneJedinice> form;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &db();
        // Every module right is granted, so the outcome depends only on the registration rules.
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        env.pointAt(fake);
        env.kwf->setTimeOutZatvaranja(0);
        // Undoes sakrijLozinkuZaPostavke, with which the certificate's password is stored in the
        // row below. The two must stay a pair, or the certificate cannot be opened.
        env.kwf->OtkrijLozinku = shell::otkrijLozinkuIzPostavki;
        const auto& pki = fiskaltest::pki();
        // The units go before the companies whose ID they carry.
        db().Execute("DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test PP%'; DELETE FROM "
                     "RadneOrganizacije WHERE Naziv LIKE 'Test PP%'");
        // The company's tax number is the OIB of the test client certificate; the first test
        // expects the same number in the request.
        ro = db().ExecuteScalar(
                     "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, DatumPrimjeneFiskalizacije) "
                     "VALUES ('Test PP d.o.o.', '" +
                     pki.clientOib + "', '2013-01-01') RETURNING ID")
                 .toString();
        // Every address field is filled, because an incomplete address stops the registration. The
        // sending time starts at 2016-05-05 10:00, so a test can tell three outcomes apart: a
        // fresh time, an erased one (NULL) and an untouched one.
        pj =
            db().ExecuteScalar(
                    "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                    "FiskalnaOznakaPJ, FisAdresaUlica, FisAdresaKucniBroj, FisAdresaDodatakKucnomBroju, "
                    "FisAdresaBrojPoste, FisAdresaNaselje, FisAdresaOpcina, FisRadnoVrijeme, "
                    "FisDatumPocetkaPrimjene, FisOznakaZatvaranja, FisPutanjaCertifikat, FisCertifikatFile, "
                    "FisCertifikatPass, FisNoviEncodeDecodePass, FisPutanjaZahtjevXML, FisPutanjaOdgovorXML, "
                    "FisDatumVrijemeSlanja) VALUES ('" +
                    ro +
                    "', 'Test PP dućan', 'D', 'PJ1', 'Ilica', '12', 'A', '10000', 'Zagreb', 'Grad Zagreb', "
                    "'Pon-Pet 8-16', '2017-03-01', 'Z', '" +
                    env.path("certifikati") + "', 'fiskal.pfx', '" +
                    shell::sakrijLozinkuZaPostavke(pki.clientPassword) + "', 1, '" + env.path("zahtjevi") +
                    "', '" + env.path("odgovori") + "', '2016-05-05 10:00') RETURNING ID")
                .toString();
        form = new masterdata::TfrmPoslovneJedinice(nullptr, QString(), ro);
        // A fixed day before 1.7.2017 keeps the window on its own registration, whatever the real
        // date is.
        form->Danas = QDate(2017, 3, 1);
        form->KWF = env.kwf.get();
        form->RunCreate();
        form->show();
        // The button acts on the current row, so the window must stand on this unit. A failure
        // here skips the test body, but TearDown still runs.
        ASSERT_TRUE(form->qMain->Locate("ID", pj, {}));
    }
    void TearDown() override {
        if (form) {
            if (ado::InEditModes(form->qMain->State())) {
                // Cancelling an edit asks whether to save, so the answer has to be queued before
                // Cancel is called.
                seam.answer(QMessageBox::No, "Želite spremiti promjene?");
                framework::Guard([this] { form->qMain->Cancel(); });
            }
            // Deleted here, while env still exists, because the form holds a plain pointer to
            // env's engine.
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
    }
    // The premises dialog stays open after the answer; the user closes it.
    void zatvoriNakonOdgovora() {
        // Call this before the click: the handler runs while the dialog is shown, inside
        // btnPoslovniProstorClick. The cast to a reference throws if some other dialog turns up.
        seam.onShownDialog([](QDialog& d) {
            auto& pp = dynamic_cast<fiskal::dijalozi::TKWFProgressPP&>(d);
            // The result label stays empty until the outcome is known, so its first text marks the
            // end of the exchange. The wait is bounded, so a silent service cannot hang the suite.
            testsupport::posluzujDok([&pp] { return !pp.kontrole().lbUspjeh->text().isEmpty(); }, 20000);
            pp.kontrole().btnZatvori->click();
            // If the close button left the dialog open, reject ends it, so that the click can
            // return.
            if (pp.isVisible())
                pp.reject();
        });
    }
    // Reads the table and not the form's dataset, so only a value that was really stored counts.
    QVariant poslano() {
        return db().ExecuteScalar(
            "SELECT FisDatumVrijemeSlanja FROM FakturiranjePoslovneJedinice WHERE ID = '" + pj + "'");
    }
};

} // namespace

TEST_F(PrijavaProstoraPrije2017, TheServiceAnswersAndTheAnswerIsRecorded) {
    EXPECT_EQ(form->btnPoslovniProstor->text(), "Prijava poslovnog prostora");
    struct Slucaj {
        const char* naziv;
        Fake::Mode mode;
        bool prijavljen;
    };
    // The order matters, as both cases use the same row. The first replaces the 2016 time with a
    // fresh one; the second must then turn that into NULL, which shows that an answer with errors
    // erases an earlier registration.
    const Slucaj slucajevi[] = {{"clean answer", Fake::Mode::Normal, true},
                                {"answer with errors", Fake::Mode::ServiceError, false}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        fake.setMode(s.mode);
        fake.clearReceived();
        zatvoriNakonOdgovora();
        // Two seconds of slack on both sides allow for rounding: a click at 10:00:00.9 stored as
        // 10:00:00 still passes.
        const QDateTime prije = QDateTime::currentDateTime().addSecs(-2);
        form->btnPoslovniProstorClick();
        // The answer's time must already be posted. A row left in edit would make the next click
        // stop at the check for unsaved data.
        ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        const auto primljeno = fake.received();
        // Fatal, because front() on an empty list is undefined.
        ASSERT_EQ(primljeno.size(), 1u);
        const Fake::Received& r = primljeno.front();
        EXPECT_EQ(r.element, "PoslovniProstorZahtjev");
        EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
        EXPECT_TRUE(r.signatureValid);
        EXPECT_EQ(r.requestOib, fiskaltest::pki().clientOib);
        const QString tijelo = QString::fromUtf8(r.body);
        // Each piece runs from the end of the opening tag to the start of the closing one, so a
        // namespace prefix does not matter and the value must match whole: KucniBroj>12< would not
        // be found in a house number 12A. The start date 2017-03-01 is expected as 01.03.2017.
        for (const char* dio :
             {"OznPoslProstora>PJ1<", "Ulica>Ilica<", "KucniBroj>12<", "KucniBrojDodatak>A<",
              "BrojPoste>10000<", "Naselje>Zagreb<", "Opcina>Grad Zagreb<", "RadnoVrijeme>Pon-Pet 8-16<",
              "DatumPocetkaPrimjene>01.03.2017<", "OznakaZatvaranja>Z<"})
            EXPECT_TRUE(tijelo.contains(QString::fromUtf8(dio))) << dio;
        const QVariant v = poslano();
        EXPECT_EQ(v.isNull(), !s.prijavljen);
        if (s.prijavljen) {
            EXPECT_GE(v.toDateTime(), prije);
            EXPECT_LE(v.toDateTime(), QDateTime::currentDateTime().addSecs(2));
        }
    }
}

// A certificate that cannot be read: nothing reaches the service, the answer carries the
// engine's error and the premises stay unregistered.
TEST_F(PrijavaProstoraPrije2017, WithoutItsCertificateTheUnitStaysUnregistered) {
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET FisCertifikatFile = 'nema.pfx' WHERE ID = '" + pj +
                 "'");
    // The row was changed behind the form's back, so the dataset is read again and the unit
    // located anew.
    form->qMain->Requery();
    ASSERT_TRUE(form->qMain->Locate("ID", pj, {}));
    zatvoriNakonOdgovora();
    form->btnPoslovniProstorClick();
    EXPECT_TRUE(fake.received().empty());
    // The row started with the 2016 time, so NULL means that the failed attempt erased it.
    EXPECT_TRUE(poslano().isNull()) << seam.lastText().toStdString();
}

// The checks before the request still come first: an edited unit, an incomplete address.
TEST_F(PrijavaProstoraPrije2017, TheChecksComeBeforeTheRequest) {
    form->qMain->Edit();
    // Answers are queued before the action that asks for them, here the notice that the click
    // brings up while the row is in edit.
    seam.answer(QMessageBox::Ok,
                "Prvo spremite podatke pa onda obavite prijavu/promjenu poslovnog prostora.");
    form->btnPoslovniProstorClick();
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    form->qMain->Cancel();
    // One missing part, the municipality, is enough to make the address incomplete.
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET FisAdresaOpcina = NULL WHERE ID = '" + pj + "'");
    form->qMain->Requery();
    ASSERT_TRUE(form->qMain->Locate("ID", pj, {}));
    seam.answer(QMessageBox::Ok, "Morate popuniti podatke o adresi poslovnog prostora.");
    form->btnPoslovniProstorClick();
    // Nothing left in the queue proves that both notices and the question on Cancel really
    // appeared.
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_TRUE(fake.received().empty());
    // A registration stopped by the checks keeps the old time, unlike an attempt that fails on the
    // certificate.
    EXPECT_EQ(poslano().toDateTime(), QDateTime(QDate(2016, 5, 5), QTime(10, 0)));
}
