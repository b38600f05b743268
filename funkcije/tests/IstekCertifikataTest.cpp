// The start-up notice of expiring fiscal certificates; certificates made with the openssl tool.
#include "funkcije/IstekCertifikata.h"

#include "shell/KWFunctions.h"
#include "testsupport/TestDatabase.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// A self-signed certificate valid for `dana` days in a PKCS #12 file; its end of validity as
// the openssl tool reads it back.
QDateTime napraviCertifikat(const QTemporaryDir& dir, const QString& ime, int dana, const QString& lozinka) {
    // Runs the tool and returns what it printed. A bad exit code is recorded as a failure with the
    // tool's own message, but the steps after it still run.
    auto openssl = [](const QStringList& args) {
        QProcess p;
        p.start("openssl", args);
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromLatin1(p.readAllStandardOutput());
    };
    const QString k = dir.filePath(ime + ".key"), c = dir.filePath(ime + ".pem");
    // With -nodes the key is written without a pass phrase, so the export below can read it
    // without asking for one.
    openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", QString::number(dana), "-subj",
             "/CN=" + ime, "-keyout", k, "-out", c});
    // Only this file is read by the code under test; the password protects it and not the .key
    // file.
    openssl({"pkcs12", "-export", "-in", c, "-inkey", k, "-passout", "pass:" + lozinka, "-out",
             dir.filePath(ime + ".p12")});
    // notAfter=Dec 27 01:10:00 2026 GMT
    const QString kraj = openssl({"x509", "-enddate", "-noout", "-in", c}).trimmed().mid(9).simplified();
    // The C locale is needed for the English month names. "GMT" is matched as plain text only, so
    // the result carries the UTC clock reading but counts as local time until utc() corrects it.
    return QLocale::c().toDateTime(kraj, "MMM d HH:mm:ss yyyy 'GMT'"); // the clock reading in UTC
}

// setTimeSpec keeps the clock reading and changes only its meaning; toLocalTime then moves it.
// Where local time is an hour ahead, 01:10 becomes 02:10, the form in which the notice prints it.
QDateTime utc(const QDateTime& kaoUtc) {
    QDateTime t = kaoUtc;
    t.setTimeSpec(Qt::UTC);
    return t.toLocalTime();
}

TEST(IstekCertifikata, NoticeTableOfDates) {
    // A fixed moment passed in, so the result does not depend on the day the test runs.
    const QDateTime sada(QDate(2025, 6, 1), QTime(12, 0));
    const QList<CertifikatJedinice> c = {
        {"PJ istekla", QDateTime(QDate(2025, 5, 31), QTime(8, 0))},
        {"PJ za 30 dana", sada.addDays(30)},
        {"PJ za 31 dan", sada.addDays(31)},
        {"PJ za 10 dana", QDateTime(QDate(2025, 6, 11), QTime(9, 5, 7))},
    };
    // Exactly 30 days ahead is still announced, 31 days is not. The units keep the order of the
    // list and are not sorted by date: 30 days stands before 10 days.
    EXPECT_EQ(TekstIstekaCertifikata(c, sada),
              "OBAVIJEST O ISTEKU FISKALNOG CERTIFIKATA:\r\n\r\n"
              "- PJ istekla\r\n   certifikat je istekao 31.05.2025. 08:00:00\r\n"
              "- PJ za 30 dana\r\n   certifikat istječe 01.07.2025. 12:00:00\r\n"
              "- PJ za 10 dana\r\n   certifikat istječe 11.06.2025. 09:05:07\r\n"
              "\r\nObnovu fiskalnog certifikata obavite u Registracijskom uredu FINA-e.");
    // With nobody to announce the text is empty, without heading or closing line.
    EXPECT_EQ(TekstIstekaCertifikata({c[2]}, sada), "");
}

TEST(IstekCertifikata, UnitsOfTheEntity) {
    QTemporaryDir dir;
    // Ten days lie inside the 30-day limit and ninety outside it, so only the first certificate is
    // announced today.
    const QDateTime kraj10 = utc(napraviCertifikat(dir, "deset", 10, "tajna"));
    const QDateTime kraj90 = utc(napraviCertifikat(dir, "devedeset", 90, "tajna"));
    ASSERT_TRUE(kraj10.isValid());
    EXPECT_EQ(IstekCertifikataPKCS12(dir.filePath("deset.p12"), "tajna"), kraj10);
    // A wrong password and a missing file both end in an invalid date, not in an exception.
    EXPECT_FALSE(IstekCertifikataPKCS12(dir.filePath("deset.p12"), "kriva").isValid());
    EXPECT_FALSE(IstekCertifikataPKCS12(dir.filePath("nema.p12"), "tajna").isValid());

    ado::TADOConnection& conn = testsupport::connMain();
    // A company of its own, so that units left by other tests cannot get into the notice.
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Cert') RETURNING ID::text")
            .toString();
    // The encoded password is put between quotes in the INSERT, so any quote in it has to be
    // doubled.
    const QString lozinka = QString::fromLatin1(shell::SifrirajTekst("tajna")).replace("'", "''");
    auto jedinica = [&](const QString& naziv, const QString& mapa, const QString& datoteka,
                        const QString& pass, int novi) {
        conn.Execute(
            QString("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv,"
                    " FisPutanjaCertifikat, FisCertifikatFile, FisCertifikatPass, FisNoviEncodeDecodePass)"
                    " VALUES ('%1', '%2', '%3', '%4', '%5', %6)")
                .arg(ro, naziv, mapa, datoteka, pass)
                .arg(novi));
    };
    // Of the four units only A is announced now: B is too far off, C has no directory and the
    // password of D does not open the file. The last two are passed over without a message.
    jedinica("A deset", dir.path(), "deset.p12", lozinka, 1);
    jedinica("B devedeset", dir.path(), "devedeset.p12", lozinka, 1);
    jedinica("C bez mape", "", "deset.p12", lozinka, 1);
    jedinica("D kriva lozinka", dir.path(), "deset.p12", "x", 1);
    EXPECT_EQ(ProvjeriIstekFiskalnogCertifikata(conn, ro),
              "OBAVIJEST O ISTEKU FISKALNOG CERTIFIKATA:\r\n\r\n- A deset\r\n   certifikat istječe " +
                  kraj10.toString("dd.MM.yyyy. hh:mm:ss") +
                  "\r\n\r\nObnovu fiskalnog certifikata obavite u Registracijskom uredu FINA-e.");
    // Ninety days on, both have expired.
    const QString kasnije = ProvjeriIstekFiskalnogCertifikata(conn, ro, kraj90.addSecs(1));
    EXPECT_TRUE(kasnije.contains("- A deset\r\n   certifikat je istekao "));
    // The check is made one second after the end of validity, which already counts as expired.
    EXPECT_TRUE(kasnije.contains("- B devedeset\r\n   certifikat je istekao " +
                                 kraj90.toString("dd.MM.yyyy. hh:mm:ss")));
    // C and D name the file that has expired by now, yet they stay out: a certificate that could
    // not be read is not reported as expired.
    EXPECT_FALSE(kasnije.contains("C bez mape"));
    EXPECT_FALSE(kasnije.contains("D kriva"));
}

} // namespace
