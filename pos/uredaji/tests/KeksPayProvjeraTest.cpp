// The KEKS Pay payment check window offscreen against the loopback service: the receipts it
// lists, the check at opening with its message, the unit's timer, a receipt taken out of the
// checks, and the check of a chosen period.
#include "funkcije/KeksPayPotpis.h"
#include "platform/ado/TADOConnection.h"
#include "platform/net/HttpClient.h"
#include "pos/uredaji/TfrmPOSKeksPayProvjeraPlacanjaRacuna.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"
#include "testsupport/fakes/FakeKeksPay.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pos::uredaji;

namespace {

// Runs the payment check window against a fake KEKS Pay service on a real test database. SetUp
// builds one unit with a till, two cards and five receipts; prozor() then makes a window for that
// till, and the test opens it with Otvori(). Results are read from three sides: the window's
// widgets, the rows in the database and the requests the fake recorded. Notices go through the
// scripted dialogs, so a test must either script an answer or allow unscripted notices before it
// opens the window.
class KeksPayProzor : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    testsupport::FakeKeksPay servis{"KljucTrgovcaZaPotpis2468", QByteArray::fromHex("0102030405060708")};
    QString ro, pj, blagajna, keks, visa;
    // Both the receipt dates and the bill numbers from bill() use this year, so the two must stay
    // in step.
    QString godina = QString::number(QDate::currentDate().year());
    QMap<int, QString> racuni;

    // The suffix is appended to the text as given, so the statement must be a single INSERT
    // without its own RETURNING or a closing semicolon.
    QString umetni(const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID::text").toString(); }
    // A row of the administrator's set-up (the entity, its till).
    QString umetniUprava(const QString& sql) {
        return testsupport::vlasnikVeze(c).ExecuteScalar(sql + " RETURNING ID::text").toString();
    }
    // The window takes its IDs in braces and upper case, while the SQL here uses the plain text
    // form that the insert returned.
    static QString b(const QString& id) { return '{' + id.toUpper() + '}'; }

    void SetUp() override {
        // This default belongs to the class, not to one client, so it outlives the test unless
        // TearDown clears it.
        netio::HttpClient::setDefaultCaFile(servis.caFile());
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI");
        // The key and vector must be the same pair that the fake service was constructed with;
        // here they are stored in the form the settings table keeps.
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiLozinka, VektorPotpisa) VALUES ('KeksPay', '" +
            servis.adresa() + "', '" + shell::sakrijLozinkuZaPostavke("KljucTrgovcaZaPotpis2468") + "', '" +
            funkcije::KeksPayVektorZaPostavke("0102030405060708") + "')");
        ro = umetniUprava("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kavana d.o.o.')");
        pj = umetni("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ, "
                    "KeksPayTid, KeksPayCid, KeksPayAktivan) VALUES ('" +
                    ro + "', 'Kavana', 'PJ1', 'T100', 'C7', 0)");
        // The till is the administrator's, made in the tills' register.
        blagajna = testsupport::blagajnaIzRegistra(
            {{"Oznaka", 2}, {"PoslovnaJedinicaID", pj}, {"FiskalnaOznakaBlagajne", "2"}}, ro);
        keks = umetni("INSERT INTO FakturiranjeKartice (Naziv, IspisiKeksPayQRCode) VALUES ('KEKS Pay', 1)");
        visa = umetni("INSERT INTO FakturiranjeKartice (Naziv, IspisiKeksPayQRCode) VALUES ('Visa', 0)");
        // Receipts 15 and 20 are the ones open to checks: 16 has no card amount, 17 is paid and
        // taken out, and 19 is on the card without the QR flag. Their dates run from 11 to 15
        // March, which gives 20, 17, 15 when listed newest first.
        racun(15, "12.50", keks, 1);
        racun(16, "0", keks, 2);
        racun(17, "5", keks, 3, "StatusPlaceno = 1, IskljuciProvjeru = 1");
        racun(19, "5", visa, 4);
        racun(20, "7", keks, 5);
    }
    void TearDown() override { netio::HttpClient::setDefaultCaFile({}); }

    // The card amount also serves as the receipt total. The optional izmjena is a raw SET list,
    // run as a second statement because it needs the new row's ID.
    void racun(int broj, const char* kartice, const QString& kartica, int dan, const QString& izmjena = {}) {
        racuni[broj] =
            umetni(QString("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "PosBlagajnaBlagajnaID, Broj, Datum, Kartice, FisIznosUkupno, KarticaID) VALUES "
                           "('%1', '%2', '%3', %4, '%5-03-%6', %7, %7, '%8')")
                       .arg(ro, pj, blagajna)
                       .arg(broj)
                       .arg(godina)
                       .arg(10 + dan)
                       .arg(kartice, kartica));
        if (!izmjena.isEmpty())
            c.Execute("UPDATE POSBlagajnaZaglavlja SET " + izmjena + " WHERE ID = '" + racuni[broj] + "'");
    }
    // The IDs are set before the window is handed over, as Otvori() lists the receipts of this
    // till.
    std::unique_ptr<TfrmPOSKeksPayProvjeraPlacanjaRacuna> prozor() {
        auto f = std::make_unique<TfrmPOSKeksPayProvjeraPlacanjaRacuna>(nullptr, c, UslugeKeksPayPrograma(c));
        f->FRadnaOrganizacijaID = b(ro);
        f->FPoslovnaJedinicaID = b(pj);
        f->FPOSBlagajnaID = b(blagajna);
        return f;
    }
    QString bill(int broj) const { return QString("%1_PJ1_2_%2").arg(broj).arg(godina); }
};

} // namespace

TEST_F(KeksPayProzor, OpeningListsTheReceiptsAndChecksTheOpenOnes) {
    // Status "0" makes receipt 15 paid; receipt 20 has no entry, so its check ends in the "not
    // found" message.
    servis.statusRacuna = {{bill(15), "0"}};
    seam.answer(QMessageBox::Ok, "[KeksPay] Transakcija je plaćena (" + bill(15) + ").");
    auto f = prozor();
    f->Otvori();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_TRUE(seam.lastText().contains("[KeksPay] Nije pronađena transakcija (" + bill(20) + ")."))
        << seam.lastText().toStdString();
    // Newest first; the paid one stays listed; no card amount or another card is never listed.
    QStringList redovi;
    for (int r = 0; r < f->grdRacuni->rowCount(); ++r)
        redovi << f->grdRacuni->item(r, 1)->text() + " " + f->grdRacuni->item(r, 3)->text() + " " +
                      f->grdRacuni->item(r, 2)->text();
    EXPECT_EQ(redovi, QStringList({"20 " + bill(20) + " 7,00", "17 " + bill(17) + " 5,00",
                                   "15 " + bill(15) + " 12,50"}));
    // The list is a snapshot of the opening: the receipt just paid still shows unpaid.
    EXPECT_EQ(f->grdRacuni->item(2, 4)->checkState(), Qt::Unchecked);
    EXPECT_EQ(
        c.ExecuteScalar("SELECT StatusPlaceno FROM POSBlagajnaZaglavlja WHERE ID = '" + racuni[15] + "'")
            .toInt(),
        1);
    // After the receipts, the unit's transactions of today were asked for.
    const auto z = servis.zahtjevi();
    // Two receipt checks, for 15 and 20, and one period query. ASSERT stops the test here, since
    // z[2] would be out of range in a shorter list.
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[2].first, "kekstrxqry");
    EXPECT_TRUE(POSProvjeraSlobodna());
    EXPECT_FALSE(f->timerProvjera->isActive());
    EXPECT_TRUE(servis.greske().isEmpty()) << servis.greske().join("; ").toStdString();
    testsupport::SlikaProzora(*f, "pos-kekspay-provjera.png", QSize(760, 420));
}

TEST_F(KeksPayProzor, TheUnitsIntervalStartsTheTimer) {
    // A positive interval starts the timer and clears the busy flag; zero, negative and NULL leave
    // both alone. The value counts as seconds: 30 gives 30000 ms.
    const struct {
        const char* interval;
        int ms;
        int aktivan; // the unit's busy flag after the opening (it was set)
    } slucajevi[] = {{"30", 30000, 0}, {"0", 0, 1}, {"-5", 0, 1}, {"NULL", 0, 1}};
    seam.allowUnscriptedNotices(true);
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.interval);
        // The interval goes in unquoted, so the text NULL becomes an SQL NULL. The flag is set to
        // 1 again in every pass, before a new window reads the row.
        c.Execute(QString("UPDATE FakturiranjePoslovneJedinice SET KeksPayAktivan = 1, "
                          "FTPProvjeriKeksPayUpit_IntervalMinuta = %1 WHERE ID = '%2'")
                      .arg(s.interval, pj));
        auto f = prozor();
        f->Otvori();
        EXPECT_EQ(f->timerProvjera->isActive(), s.ms > 0);
        if (s.ms > 0) {
            EXPECT_EQ(f->timerProvjera->interval(), s.ms);
        }
        EXPECT_EQ(
            c.ExecuteScalar("SELECT KeksPayAktivan FROM FakturiranjePoslovneJedinice WHERE ID = '" + pj + "'")
                .toInt(),
            s.aktivan);
    }
}

TEST_F(KeksPayProzor, SwitchTakesAReceiptOutAndTheButtonChecksThePeriod) {
    seam.allowUnscriptedNotices(true);
    auto f = prozor();
    f->Otvori();
    // The first row (20) is open to checks; 17 was taken out.
    EXPECT_FALSE(f->tsIskljuciProvjeru->isChecked());
    f->grdRacuni->setCurrentCell(1, 0);
    EXPECT_TRUE(f->tsIskljuciProvjeru->isChecked());
    // Row 2 is receipt 15. The click must reach the database at once, with no separate save.
    f->grdRacuni->setCurrentCell(2, 0);
    f->tsIskljuciProvjeru->click();
    EXPECT_EQ(
        c.ExecuteScalar("SELECT IskljuciProvjeru FROM POSBlagajnaZaglavlja WHERE ID = '" + racuni[15] + "'")
            .toInt(),
        1);

    f->dtpOd->setDate(QDate(2026, 12, 1));
    f->dtpDo->setDate(QDate(2026, 12, 17));
    f->btnProvjeri->click();
    const QJsonObject z = QJsonDocument::fromJson(servis.zahtjevi().last().second).object();
    // The opening ends with a request of the same name, so this line alone would not prove that
    // the button sent one; the timestamps below do.
    EXPECT_EQ(servis.zahtjevi().last().first, "kekstrxqry");
    // 1.12.2026 00:00 and 18.12.2026 00:00 as wall-clock milliseconds (date -u -d ... +%s).
    EXPECT_EQ(z["timestamp_from"].toString(), "1796083200000");
    // The end is the midnight after the chosen last day, so 17 December is covered whole: the two
    // values lie 17 days, or 1468800000 ms, apart.
    EXPECT_EQ(z["timestamp_to"].toString(), "1797552000000");
    EXPECT_TRUE(POSProvjeraSlobodna());
}
