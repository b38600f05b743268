// The check for a newer till package on an FTP server: Debian's pyftpdlib on loopback (the
// shared fake FTP server).
#include "funkcije/FTPUvoz.h"
#include "fiskal/TKWF.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeFtpServer.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// The keys are braced and upper-case here, while the SQL below writes the same ids bare and in
// lower case. The package name further down is built from this exact text, braces included.
const QString kRO = "{5F000000-0000-4000-8000-000000000001}";
const QString kPJ = "{5F000000-0000-4000-8000-000000000002}";

} // namespace

TEST(FTPUvoz, ANewerPackageOfTheUnitWaits) {
    testsupport::FakeFtpServer server{"paketi", "Lozinka-2"};
    // Stops the test at once when no server came up, since the refusals expected below would
    // otherwise pass for the wrong reason.
    ASSERT_GT(server.port(), 0) << "python3-pyftpdlib server did not start";
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::connOwner().Execute(
        "INSERT INTO RadneOrganizacije (ID, Naziv) VALUES ('5f000000-0000-4000-8000-000000000001', 'RO') "
        "ON CONFLICT DO NOTHING; INSERT INTO FakturiranjePoslovneJedinice (ID, Naziv, RadnaOrganizacijaID, "
        "OznakaDatotekeIzvoza) VALUES ('5f000000-0000-4000-8000-000000000002', 'PJ', "
        "'5f000000-0000-4000-8000-000000000001', 'K1') ON CONFLICT DO NOTHING");
    fiskal::TFTPParametri ftp;
    ftp.Host = "127.0.0.1";
    ftp.Port = server.port();
    ftp.UserName = "paketi";
    ftp.Password = "Lozinka-2";
    ftp.Passive = true;

    // The value is pasted into the SQL as it stands, so callers pass either NULL or a literal with
    // its own single quotes.
    auto zadnje = [&](const QString& v) {
        conn.Execute("UPDATE FakturiranjePoslovneJedinice SET FTPDatumVrijemeZadnjegPreuzimanja = " + v +
                     " WHERE ID = '5f000000-0000-4000-8000-000000000002'");
    };
    // NULL lets a package of 2025 count as newer, as the first row of the table shows, so false
    // here can only come from the empty server.
    zadnje("NULL");
    EXPECT_FALSE(ProvjeriFTPUvozNaPOS(conn, ftp, kRO, kPJ)); // nothing on the server yet

    // The package, last changed at 10:00:00 local time on 3 March 2025.
    const QString ime = "naPOS_K1_" + kRO + "_" + kPJ + ".zip";
    // The file is written straight into the folder the server publishes, so no upload is involved.
    QFile paket(server.root.filePath(ime));
    ASSERT_TRUE(paket.open(QIODevice::WriteOnly));
    paket.write("PK");
    paket.close();
    ASSERT_TRUE(paket.open(QIODevice::ReadOnly)); // closing after a write would stamp it again
    const QDateTime promijenjen(QDate(2025, 3, 3), QTime(10, 0, 0));
    ASSERT_TRUE(paket.setFileTime(promijenjen, QFileDevice::FileModificationTime));
    paket.close();

    // The package is stamped 10:00:00. A last download at 09:59:58, two seconds earlier, still
    // leaves it newer; an equal time or a later one does not.
    const struct {
        QString zadnjePreuzimanje;
        bool noviji;
    } slucajevi[] = {
        {"NULL", true}, // 1.1.2000
        {"'2025-03-03 09:59:57'", true},
        {"'2025-03-03 09:59:58'", true},
        {"'2025-03-03 10:00:00'", false},
        {"'2025-03-03 10:00:01'", false}, // the same two seconds
        {"'2025-03-04 08:00:00'", false},
    };
    for (const auto& s : slucajevi) {
        zadnje(s.zadnjePreuzimanje);
        EXPECT_EQ(ProvjeriFTPUvozNaPOS(conn, ftp, kRO, kPJ), s.noviji) << s.zadnjePreuzimanje.toStdString();
    }

    // The loop leaves 4 March in the row, which gives false by itself. Back at NULL, the package
    // counts as newer again, so each refusal below comes from its own cause: the password, the
    // unit or the mark.
    zadnje("NULL");
    fiskal::TFTPParametri kriva = ftp;
    kriva.Password = "kriva";
    EXPECT_FALSE(ProvjeriFTPUvozNaPOS(conn, kriva, kRO, kPJ));
    EXPECT_FALSE(ProvjeriFTPUvozNaPOS(conn, ftp, kRO, "{5F000000-0000-4000-8000-0000000000FF}")); // no unit
    // This step stays last because the checks above need K1 in the row: it is the part of the
    // package name after "naPOS_".
    conn.Execute("UPDATE FakturiranjePoslovneJedinice SET OznakaDatotekeIzvoza = '' WHERE ID = "
                 "'5f000000-0000-4000-8000-000000000002'");
    EXPECT_FALSE(ProvjeriFTPUvozNaPOS(conn, ftp, kRO, kPJ)); // no mark
}
