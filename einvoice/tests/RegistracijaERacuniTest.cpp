// The registration for e-invoices: the checks before anything is sent, the registration object
// as the dialog rewrites it, its encryption (checked by decrypting with the openssl tool), the
// entity's data beside it, and the service's PostavkeAPI row made once and reused.

#include "einvoice/razmjena/RegistracijaERacuni.h"
#include "einvoice/posrednici/PosrednikTipovi.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "framework/ModalResult.h"
#include "platform/ado/TADOConnection.h"
#include "shell/UslugeMreze.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::razmjena;

namespace {

// Fills the registration dialog's fields and confirms it by calling btnPotvrdiClick, while a
// lambda stands in for the web service, recording each call in `pozivi` and answering with
// `odgovor`. The database is real, so the entity's data and the PostavkeAPI row are checked as
// stored. The dialog writes into the JSON object it is given, and the tests read that object and
// the dialog's parametar members afterwards. The service's address, the fixed text and the lambda
// must be set before a dialog is confirmed.
ado::TADOConnection& bazaRegistracije() {
    return shell::dmMain->connMain;
}

// With WELMO_SCREENSHOT_DIR set, the dialog as a picture for the documentation.
void slikaRegistracije(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // grab() paints the widget without it being shown, so the picture needs no open window.
    w.adjustSize();
    w.grab().save(dir + "/" + ime);
}

class RegistracijaERacuniTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    QString ro;
    QList<QMap<QString, QString>> pozivi;
    // Read when the service is called, so a test can change the answer between two dialogs.
    QJsonObject odgovor{{"error", false}, {"message", "Registrirano"}};

    void SetUp() override {
        // Registering the entity with an intermediary is the work of the important master data.
        testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        korijenDravikServisa() = "https://eracuni.dravik-test.hr/";
        // The same five characters begin the key in desifriraj; changing one without the other
        // makes the decryption fail.
        fiksniTekstRegistracije() = "AbCdE";
        // Clears rows left by an earlier run, so that the count of exactly one row later speaks
        // for this test alone.
        testsupport::connOwner().Execute("DELETE FROM PostavkeAPI WHERE ApiRootURL LIKE '%dravik-test.hr%'");
        const QString posta = postaAdministratora("21000");
        ro = testsupport::connOwner()
                 .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj, Adresa, PostaID, "
                                "ImeKontaktOsobe, PrezimeKontaktOsobe) VALUES ('Obrt Ana', 'Obrt Ana', "
                                "'12345678903', 'Riva 1', '" +
                                posta + "', 'Ana', 'Kovač') RETURNING ID")
                 .toString();
        shell::uslugeMreze().PozoviWebApi = [this](const QString& operacija, const QString& metoda,
                                                   const QMap<QString, QString>& parametri) {
            EXPECT_EQ(operacija, "register_eracuni");
            EXPECT_EQ(metoda, "POST");
            pozivi << parametri;
            return std::optional<QJsonObject>(odgovor);
        };
    }

    void TearDown() override {
        // The lambda captures the fixture and must not outlive it.
        shell::uslugeMreze().PozoviWebApi = {};
        dm.reset();
    }

    // The intermediary is chosen last because the choice acts on the account fields: "Treći
    // posrednik" empties and disables the user name that was typed just before.
    void popuni(TfrmRegistracijaERacuni& d, const QString& posrednik) {
        d.FormShow();
        d.edtNazivKorisnika->setText("Obrt Ana");
        d.edtKorisnickoIme->setText("ana");
        d.edtLozinka->setText("tajna");
        d.edtOIB->setText("12345678903");
        d.edtOIBKnjigovodstva->setText("69435151530");
        d.edtPosrednikKorisnickoIme->setText("ana-ep");
        d.edtPosrednikLozinka->setText("ep-lozinka");
        d.cbPosrednik->setCurrentText(posrednik);
    }

    // The registration object the service receives, decrypted with the openssl tool.
    static QByteArray desifriraj(const QString& base64, const QString& oznaka) {
        // AES-128 takes 16 bytes: the five fixed characters and the first eleven of the
        // timestamp's thirteen digits, so the last two play no part. openssl wants them as 32 hex
        // digits, and the same value serves as key and initialisation vector.
        const QByteArray kljuc = ("AbCdE" + oznaka).left(16).toUtf8().toHex();
        QProcess p;
        p.start("openssl", {"enc", "-d", "-aes-128-cbc", "-K", kljuc, "-iv", kljuc, "-base64", "-A"});
        p.write(base64.toLatin1());
        // Ends the input; without it openssl would keep waiting for more. If the tool fails, the
        // output is empty and the caller's parse is discarded.
        p.closeWriteChannel();
        p.waitForFinished(10000);
        return p.readAllStandardOutput();
    }
};

TEST_F(RegistracijaERacuniTest, MissingDataIsNamedBeforeAnythingIsSent) {
    const struct {
        const char* prazno;
        const char* poruka;
    } slucajevi[] = {
        {"naziv", "Nedostaje naziv korisnika"},
        {"korisnik", "Nedostaje korisničko ime"},
        {"lozinka", "Nedostaje lozinka"},
        {"oib", "Nedostaje OIB"},
        {"knjigovodstvo", "Nedostaje OIB knjigovodstva"},
        {"posrednik", "Odaberite posrednika"},
        {"pkorisnik", "Upišite korisničko ime posrednika"},
        {"plozinka", "Upišite lozinku posrednika"},
    };
    // Every pass fills in a new dialog completely and then blanks one field, so the message can
    // only come from that field. The intermediary is a combo box, the one case where `polje` is
    // null, and is cleared by index -1.
    for (const auto& s : slucajevi) {
        nlohmann::ordered_json reg = nlohmann::ordered_json::object();
        TfrmRegistracijaERacuni d(reg, ro);
        popuni(d, "ePoslovanje");
        const QString p = s.prazno;
        QLineEdit* polje = p == "naziv"           ? d.edtNazivKorisnika
                           : p == "korisnik"      ? d.edtKorisnickoIme
                           : p == "lozinka"       ? d.edtLozinka
                           : p == "oib"           ? d.edtOIB
                           : p == "knjigovodstvo" ? d.edtOIBKnjigovodstva
                           : p == "pkorisnik"     ? d.edtPosrednikKorisnickoIme
                           : p == "plozinka"      ? d.edtPosrednikLozinka
                                                  : nullptr;
        if (polje)
            polje->clear();
        else
            d.cbPosrednik->setCurrentIndex(-1);
        dijalozi.answer(QMessageBox::Ok, QString::fromUtf8(s.poruka));
        d.btnPotvrdiClick();
        // No answer left over means the message did appear; a result of 0 means the dialog stayed
        // open.
        EXPECT_EQ(dijalozi.pendingAnswers(), 0) << s.poruka;
        EXPECT_EQ(d.result(), 0) << s.poruka;
    }
    EXPECT_TRUE(pozivi.isEmpty());
}

TEST_F(RegistracijaERacuniTest, TheRegistrationTravelsEncryptedAndTheServiceRowIsReused) {
    nlohmann::ordered_json reg = {{"username", "ana"}, {"posrednik", "ePoslovanje"}};
    TfrmRegistracijaERacuni d(reg, ro);
    // Fixes the clock, so the timestamp that is sent, and the key made from it, are known.
    d.sada = QDateTime::fromMSecsSinceEpoch(1767225600123LL);
    popuni(d, "ePoslovanje");
    // isHidden() tells the button's own setting; isVisible() would be false for all of them, as
    // the dialog is never shown.
    EXPECT_FALSE(d.btnPosrednikApiKey->isHidden());
    d.edtPosrednikApiKey->setText("ep-kljuc");
    slikaRegistracije(d, "eracun-registracija.png");
    dijalozi.answer(QMessageBox::Ok, "Registrirano");
    d.btnPotvrdiClick();
    ASSERT_EQ(d.result(), framework::mrOk);
    ASSERT_EQ(pozivi.size(), 1);
    const auto& p = pozivi[0];
    EXPECT_EQ(p["x-timestamp"], "1767225600123");
    EXPECT_EQ(p["x-oib"], "12345678903");
    // Parsing without exceptions turns a wrong key or damaged text into a discarded value, which
    // the next check reports together with the data received.
    const auto objekt =
        nlohmann::ordered_json::parse(desifriraj(p["data"], p["x-timestamp"]).toStdString(), nullptr, false);
    ASSERT_FALSE(objekt.is_discarded()) << p["data"].toStdString();
    EXPECT_EQ(objekt["name"], "Obrt Ana");
    EXPECT_EQ(objekt["password"], "tajna");
    EXPECT_EQ(objekt["posrednik"], "ePoslovanje");
    EXPECT_EQ(objekt["posrednik_apikey"], "ep-kljuc");
    EXPECT_EQ(objekt["auto_send"], 1);
    const auto korisnik = nlohmann::ordered_json::parse(p["korisnik_data"].toStdString());
    EXPECT_EQ(korisnik["Posta_Broj"], "21000");
    // Joined from the entity's two columns for the contact's first name and surname.
    EXPECT_EQ(korisnik["KontaktOsoba"], "Ana Kovač");
    EXPECT_EQ(korisnik["Neaktivno"], 0);
    EXPECT_EQ(d.parametarAPI_eRacun, "Dravik eRačuni");
    EXPECT_EQ(d.parametarKorisnik_eRacun, "ana");
    EXPECT_NE(d.parametarLozinka_eRacun, "tajna");

    // A second registration finds the row; a third intermediary sends no account and "-".
    nlohmann::ordered_json reg2 = nlohmann::ordered_json::object();
    TfrmRegistracijaERacuni d2(reg2, ro);
    popuni(d2, "Treći posrednik");
    EXPECT_FALSE(d2.edtPosrednikKorisnickoIme->isEnabled());
    EXPECT_TRUE(d2.edtPosrednikKorisnickoIme->text().isEmpty());
    EXPECT_TRUE(d2.btnPosrednikApiKey->isHidden());
    dijalozi.answer(QMessageBox::Ok, "Registrirano");
    d2.btnPotvrdiClick();
    ASSERT_EQ(d2.result(), framework::mrOk);
    // The second dialog starts with an empty object, so the matching ID can only come from the row
    // already in PostavkeAPI; the count below confirms that no second row was added.
    EXPECT_EQ(d2.parametarAPI_eRacunID, d.parametarAPI_eRacunID);
    EXPECT_EQ(reg2["posrednik"], "-");
    // auto_send follows the intermediary: 1 for ePoslovanje above, 0 where "-" is sent.
    EXPECT_EQ(reg2["auto_send"], 0);
    EXPECT_EQ(bazaRegistracije()
                  .ExecuteScalar("SELECT count(*) FROM PostavkeAPI WHERE ApiRootURL LIKE '%dravik-test.hr%'")
                  .toInt(),
              1);

    // A refusal is shown and the dialog stays open.
    odgovor = QJsonObject{{"error", "OIB je već registriran"}};
    nlohmann::ordered_json reg3 = nlohmann::ordered_json::object();
    TfrmRegistracijaERacuni d3(reg3, ro);
    popuni(d3, "Moj-eRačun");
    dijalozi.answer(QMessageBox::Ok, "Greška pri registraciji: \r\nOIB je već registriran");
    d3.btnPotvrdiClick();
    EXPECT_EQ(d3.result(), 0);
    // The object is rewritten even though the service refused, and the name goes in without its
    // diacritic: "Moj-eRačun" on screen, "Moj-eRacun" in the data.
    EXPECT_EQ(reg3["posrednik"], "Moj-eRacun");
}

} // namespace
