// The certificate data dialog: the data of a readable PKCS#12 file, its validity at a given
// moment, the path only for "sa", and a file that cannot be read.
#include "fiskal/dijalozi/KWFPodaciCertifikata.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "testsupport/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace fiskaltest;

// FormShow() is called directly with the moment to judge by, so one dialog object can be checked
// both inside and past the certificate's validity without touching the system clock.
TEST(PodaciCertifikata, ShowsTheFileDataAndItsValidityAtAMoment) {
    testsupport::ScriptedDialogs seam;
    fiskal::dijalozi::TKWFPodaciCertifikata d;
    d.CertifikatFileName = pki().clientPfx;
    d.CertifikatLozinka = pki().clientPassword;
    ASSERT_TRUE(d.FormShow(QDateTime::currentDateTime()));
    EXPECT_EQ(d.edOIB->text(), pki().clientOib);
    EXPECT_FALSE(d.edSubject->text().isEmpty());
    EXPECT_FALSE(d.edIssuer->text().isEmpty());
    EXPECT_TRUE(d.cbValid->isChecked());
    EXPECT_EQ(d.labValid->text(), QString::fromUtf8("[CERTIFIKAT JE VAŽEĆI]"));
    // isHidden() reads the field's own flag; isVisible() would be false for any field of a dialog
    // that is not on screen.
    EXPECT_TRUE(d.edPutanja->isHidden()) << "only the user sa sees the path";
    // The end of validity is read back from the field, down to the second, because the second half
    // of the test steps just past it.
    const QDateTime doKada = QDateTime::fromString(d.edValidTo->text(), "dd.MM.yyyy. HH:mm:ss");
    ASSERT_TRUE(doKada.isValid()) << d.edValidTo->text().toStdString();
    const QDateTime odKada = QDateTime::fromString(d.edValidFrom->text(), "dd.MM.yyyy. HH:mm:ss");
    // The result in a sentence: valid, the organisation named in the certificate with its OIB, the dates.
    EXPECT_EQ(d.labSazetak->text(), QString::fromUtf8("Certifikat je važeći.\nVlasnik: ") +
                                        d.edOrganization->text() + ", OIB " + pki().clientOib +
                                        "\nVrijedi od " + odKada.toString("dd.MM.yyyy.") + " do " +
                                        doKada.toString("dd.MM.yyyy."));
    d.PrikaziPutanju = true;
    // One second past the end, so 23:59:59 becomes 00:00:00 of the next day. An expired
    // certificate is still readable: FormShow() returns true and refills the same fields.
    ASSERT_TRUE(d.FormShow(doKada.addSecs(1)));
    EXPECT_FALSE(d.cbValid->isChecked());
    EXPECT_EQ(d.labValid->text(), QString::fromUtf8("[CERTIFIKAT NIJE VAŽEĆI]"));
    EXPECT_TRUE(d.labSazetak->text().startsWith(QString::fromUtf8("Certifikat nije važeći.\nVlasnik: ")))
        << d.labSazetak->text().toStdString();
    EXPECT_FALSE(d.edPutanja->isHidden());
    EXPECT_EQ(d.edPutanja->text(), pki().clientPfx);
    // Neither pass raised a message; expiry is told only by the dialog's own controls.
    EXPECT_TRUE(seam.shown().isEmpty());
}

TEST(PodaciCertifikata, AFileThatCannotBeReadIsReported) {
    testsupport::ScriptedDialogs seam;
    fiskal::dijalozi::TKWFPodaciCertifikata d;
    d.CertifikatFileName = pki().clientPfx;
    // The path stays right and only the password is wrong, so the failure comes from opening the
    // file's contents.
    d.CertifikatLozinka = "kriva";
    EXPECT_FALSE(d.FormShow());
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_TRUE(seam.lastText().startsWith(
        QString::fromUtf8("Certifikat nije moguće pročitati: provjerite njegovu datoteku i lozinku.")))
        << seam.lastText().toStdString();
    // A failed read leaves no certificate data in the field.
    EXPECT_TRUE(d.edOIB->text().isEmpty());
}
