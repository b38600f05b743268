// The protective code computed by hand in the administration dialog, against the engine's
// code of the same receipt and the plain MD5 of its input text; and the mode switch.
#include "fiskal/TFiskalizacija.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/AdministriranjeFiskalizatora.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

using namespace fiskaltest;

// Drives one dialog through four calculations: signed, unsigned by choice, unsigned because the
// certificate fails, and unsigned with an unreadable amount. The steps build on each other, as the
// fields entered at the start are kept and only the box, the certificate row or the amount
// changes.
TEST(Administriranje, ManualProtectiveCodeEqualsTheEnginesAndTheUnsignedMd5) {
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    Env env;
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('ZKI', '" +
                           pki().clientOib + "') RETURNING ID")
            .toString();
    // The password is stored in its hidden form with FisNoviEncodeDecodePass set to 1, while the
    // engine's own certificate further down gets the plain one. Equal codes therefore also show
    // that the dialog recovered the password correctly.
    fiskalmodul::Izvrsi(
        conn,
        "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ,"
        " FisPutanjaCertifikat, FisCertifikatFile, FisCertifikatPass, FisNoviEncodeDecodePass) VALUES"
        " (:RO, 'PJ', 'PJ1', :Mapa, 'fiskal.pfx', :L, 1)",
        {{"RO", ro},
         {"Mapa", env.path("certifikati")},
         {"L", shell::sakrijLozinkuZaPostavke(pki().clientPassword)}});
    // Needs the premises row inserted above, since the constructor fills in the premises mark from
    // it.
    fiskalmodul::TfrmFiskalizatorIzracunZKI d(nullptr, "Prodaja", conn, *env.kwf, ro, pki().clientOib);
    EXPECT_EQ(d.edtOznakaProstora->text(), "PJ1") << "the only premises is filled in";
    d.edtOznakaBlagajne->setText("3");
    d.edtBrojRacuna->setText("15");
    d.dtpDatumIzdavanja->setDate(QDate(2027, 3, 17));
    d.dtpVrijemeIzdavanja->setTime(QTime(8, 5, 9));
    d.edtIznosUkupno->setText("1.234,50");
    // The text both codes are computed from, joined without separators. The date and time parts
    // are padded to two digits (8:05:09 becomes 08:05:09), and the amount loses its thousands dot
    // and takes a decimal point, so "1.234,50" becomes "1234.50".
    const QString ulaz = pki().clientOib + "17.03.2027 08:05:09" + "15" + "PJ1" + "3" + "1234.50";

    d.btnGenerirajZastitniKodIzdavateljaClick();
    EXPECT_FALSE(d.cbZKIBezDigitalnogPotpisa->isChecked());
    TCertifikat c;
    c.oib = pki().clientOib;
    c.cert_file = "fiskal.pfx";
    c.cert_password = pki().clientPassword;
    // The engine must hold the same certificate as the premises row, or its signed code could not
    // equal the dialog's.
    env.kwf->PostaviParametreCertifikata(c);
    const TGenZastitniKodResult engine = TFiskalizacija::IzracunajZastitniKod(*env.kwf, ulaz, false);
    // Stops the test if the engine fell back to an unsigned code, because the comparison below
    // would then prove nothing about signing.
    ASSERT_FALSE(engine.IzracunBezPotpisa);
    EXPECT_EQ(d.edtZKI->text(), engine.ZastitniKod.str());
    // Saves a picture of the dialog only when the variable names a folder; no check depends on it.
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        d.show();
        d.grab().save(dir + "/fiskal-izracun-zki.png");
        d.hide();
    }

    const QString md5 =
        QString::fromLatin1(QCryptographicHash::hash(ulaz.toUtf8(), QCryptographicHash::Md5).toHex());
    d.cbZKIBezDigitalnogPotpisa->setChecked(true);
    d.btnGenerirajZastitniKodIzdavateljaClick();
    EXPECT_EQ(d.edtZKI->text(), md5);
    // Shows that the signed and unsigned codes differ for this input, so the two equality checks
    // above cannot both pass on the same value.
    EXPECT_NE(md5, engine.ZastitniKod.str());

    // A certificate that cannot be used gives the unsigned code and ticks the box.
    fiskalmodul::Izvrsi(conn,
                        "UPDATE FakturiranjePoslovneJedinice SET FisCertifikatFile = 'nema.pfx' WHERE "
                        "RadnaOrganizacijaID = :RO",
                        {{"RO", ro}});
    // Unticked again so that the click really tries to sign; the tick checked afterwards then
    // comes from the dialog. The dialog was created before the row changed, so the new file name
    // has to be picked up at the click.
    d.cbZKIBezDigitalnogPotpisa->setChecked(false);
    d.btnGenerirajZastitniKodIzdavateljaClick();
    EXPECT_TRUE(d.cbZKIBezDigitalnogPotpisa->isChecked());
    EXPECT_EQ(d.edtZKI->text(), md5);
    // An unreadable amount counts as 0.
    d.cbZKIBezDigitalnogPotpisa->setChecked(true);
    d.edtIznosUkupno->setText("abc");
    d.btnGenerirajZastitniKodIzdavateljaClick();
    // The expected text differs from the first one only in its amount: zero is still written with
    // two decimals, as "0.00".
    EXPECT_EQ(d.edtZKI->text(),
              QString::fromLatin1(QCryptographicHash::hash(QString(ulaz).replace("1234.50", "0.00").toUtf8(),
                                                           QCryptographicHash::Md5)
                                      .toHex()));
}

// The engine from Env starts in production mode, which the dialog must show on opening. Each click
// is checked on the engine itself, right away and without closing the dialog, so the switch has to
// take effect at the click.
TEST(Administriranje, ModeDialogSwitchesTheRunningEngine) {
    Env env;
    fiskalmodul::TfrmAdministriranjeFiskalizatorModRada d(nullptr, *env.kwf);
    EXPECT_TRUE(d.rbFiskalizatorModProdukcijski->isChecked());
    d.rbFiskalizatorModTestni->click();
    EXPECT_TRUE(env.kwf->TESTmod());
    d.rbFiskalizatorModProdukcijski->click();
    EXPECT_FALSE(env.kwf->TESTmod());
}
