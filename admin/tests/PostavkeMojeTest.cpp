// The user's own settings: the checks before saving, the slip-form choice, the ribbon modules
// and the posting dates copied into the ticked modules' settings rows.
#include "admin/TfrmPostavkeMoje.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include "shell/PostavkeIni.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace admin;

namespace {

ado::TADOConnection& db() {
    return testsupport::connMain();
}

const QString kMoj = "UserID = (SELECT uid FROM sysusers WHERE login = current_user LIMIT 1)";

// With WELMO_SCREENSHOT_DIR set, a picture of the form's page for docs/.
void slika(QWidget& f, const QString& stranica, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    for (QTabWidget* t : f.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == stranica)
                t->setCurrentIndex(i);
    f.resize(760, 620);
    QApplication::processEvents();
    f.grab().save(dir + "/" + ime);
}

} // namespace

TEST(PostavkeMoje, ChecksRefuseAndASaveWritesTheRow) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    db().Execute("INSERT INTO Postavke (UserID) SELECT uid FROM sysusers WHERE login = current_user "
                 "AND NOT EXISTS (SELECT 1 FROM Postavke WHERE " +
                 kMoj + ")");
    db().Execute(
        "UPDATE Postavke SET NaloziHUB1 = 0, NaloziHUB11 = 0, NaloziHUB3_1plus1 = 0, EMail_From = NULL, "
        "NaloziVelicinaSlova = NULL, Moduli = NULL WHERE " +
        kMoj);
    db().Execute(
        "INSERT INTO Moduli (Naziv, RedniBroj) VALUES ('Prodaja', 1) ON CONFLICT (Naziv) DO NOTHING");
    const QString prodaja = db().ExecuteScalar("SELECT ID FROM Moduli WHERE Naziv = 'Prodaja'").toString();
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    {
        TfrmPostavkeMoje f(nullptr, db());
        const struct {
            const char* polje;
            const char* tekst;
            const char* poruka;
        } odbijeno[] = {
            {"EMail_From", "ured@", "Neispravna e-mail from adresa [kartica E-mail]"},
            {"NaloziVelicinaSlova", "6", "Veličina slova mora biti broj između 3 i 5."},
            {"NaloziVelicinaSlova", "2,4", "Veličina slova mora biti broj između 3 i 5."},
            {"NaloziVelicinaSlova", "4", "Morate odabrati HUB3, HUB3A ili HUB3 1+1."},
        };
        for (const auto& o : odbijeno) {
            f.findChild<QLineEdit*>(o.polje)->setText(o.tekst);
            f.btnPotvrdiClick();
            EXPECT_EQ(dijalozi.lastText(), o.poruka) << o.polje << " " << o.tekst;
            EXPECT_EQ(f.result(), QDialog::Rejected);
            if (QByteArray(o.polje) == "EMail_From")
                f.findChild<QLineEdit*>(o.polje)->setText("ured@primjer.hr");
        }
        // Choosing a form clears the other two.
        f.findChild<QCheckBox*>("NaloziHUB1")->setChecked(true);
        f.findChild<QCheckBox*>("NaloziHUB11")->setChecked(true);
        EXPECT_FALSE(f.findChild<QCheckBox*>("NaloziHUB1")->isChecked());
        f.findChild<QLineEdit*>("NaloziIspisH1")->setText("99,0");
        slika(f, "&Nalozi za plaćanje", "admin-moje-postavke-nalozi.png");
        auto* poredak = f.findChild<QComboBox*>("RobnoPoredakStavaka");
        poredak->setCurrentIndex(poredak->findText("Naziv robe, redni broj"));
        for (QCheckBox* c : f.findChildren<QCheckBox*>())
            if (c->text() == "Prodaja")
                c->setChecked(true);
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << dijalozi.lastText().toStdString();
    }
    EXPECT_EQ(
        db().ExecuteScalar("SELECT format('%s|%s|%s|%s|%s|%s', NaloziHUB1, NaloziHUB11, NaloziIspisH1, "
                           "NaloziVelicinaSlova, RobnoPoredakStavaka, EMail_From) FROM Postavke WHERE " +
                           kMoj)
            .toString(),
        "0|1|99|4|Naziv robe, redni broj|ured@primjer.hr");
    EXPECT_TRUE(db().ExecuteScalar("SELECT Moduli FROM Postavke WHERE " + kMoj)
                    .toString()
                    .contains(prodaja, Qt::CaseInsensitive));
}

TEST(PostavkeMoje, PostingDatesGoIntoTheTickedModulesRows) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    db().Execute("INSERT INTO Postavke (UserID) SELECT uid FROM sysusers WHERE login = current_user "
                 "AND NOT EXISTS (SELECT 1 FROM Postavke WHERE " +
                 kMoj + ")");
    db().Execute("UPDATE Postavke SET NaloziHUB1 = 1, EMail_From = NULL, NaloziVelicinaSlova = NULL WHERE " +
                 kMoj);
    // Tables of modules this database lacks are made for the test; a module table without the
    // columns is reported in its line while the others are still written.
    const bool kamate = !db().ExecuteScalar("SELECT to_regclass('KamatePostavke') IS NOT NULL").toBool();
    const bool obrtnici = !db().ExecuteScalar("SELECT to_regclass('ObrtniciPostavke') IS NOT NULL").toBool();
    if (kamate)
        db().Execute(
            "CREATE TABLE KamatePostavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), UserID integer, "
            "KnjizenjeOdDatuma timestamp, KnjizenjeDoDatuma timestamp, PrikazOdDatuma timestamp, "
            "PrikazDoDatuma timestamp)");
    if (obrtnici)
        db().Execute(
            "CREATE TABLE ObrtniciPostavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), UserID integer)");
    db().Execute("DELETE FROM KamatePostavke WHERE " + kMoj);
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    {
        TfrmPostavkeMoje f(nullptr, db());
        f.findChild<QDateEdit*>("DefKnjizenjeOdDatuma")->setDate(QDate(2026, 1, 1));
        f.findChild<QDateEdit*>("DefKnjizenjeDoDatuma")->setDate(QDate(2026, 12, 31));
        f.findChild<QDateEdit*>("DefPrikazOdDatuma")->setDate(QDate(2025, 1, 1));
        ASSERT_NE(f.findChild<QCheckBox*>("cbDatumiKamatePostavke"), nullptr);
        f.findChild<QCheckBox*>("cbDatumiKamatePostavke")->setChecked(true);
        f.findChild<QCheckBox*>("cbDatumiObrtniciPostavke")->setChecked(true);
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    if (obrtnici) {
        EXPECT_TRUE(dijalozi.lastText().startsWith(
            "Ažuriranje datuma knjiženja nije obavljeno u ovim modulima:\n- Obrtnici ["))
            << dijalozi.lastText().toStdString();
    }
    EXPECT_FALSE(dijalozi.lastText().contains("Kamate"));
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT format('%s %s %s %s', count(*), max(KnjizenjeOdDatuma)::date, "
                      "max(KnjizenjeDoDatuma)::date, max(PrikazOdDatuma)::date) FROM KamatePostavke WHERE " +
                      kMoj)
                  .toString(),
              "1 2026-01-01 2026-12-31 2025-01-01");
    if (obrtnici) {
        EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM ObrtniciPostavke").toInt(), 0);
    }
    if (kamate)
        db().Execute("DROP TABLE KamatePostavke");
    if (obrtnici)
        db().Execute("DROP TABLE ObrtniciPostavke");
}

TEST(PostavkeMoje, ScreenSectionIsWrittenOnlyByItsButton) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    QTemporaryDir d;
    const QString staro = shell::PostavkeIniDatoteka;
    shell::PostavkeIniDatoteka = d.filePath("postavke.ini");
    testsupport::ScriptedDialogs dijalozi;
    {
        TfrmPostavkeMoje f(nullptr, db());
        f.findChild<QLineEdit*>("SCREEN/DPI")->setText("120");
        f.findChild<QLineEdit*>("SCREEN/WIDTH")->setText("1280");
        f.findChild<QPushButton*>("btnUpisiSCREEN")->click();
        f.findChild<QLineEdit*>("SCREEN/HEIGHT")->setText("800");
    }
    EXPECT_EQ(shell::citajPostavku("SCREEN/DPI").toString(), "120");
    EXPECT_EQ(shell::citajPostavku("SCREEN/WIDTH").toString(), "1280");
    EXPECT_TRUE(shell::citajPostavku("SCREEN/HEIGHT").toString().isEmpty());
    TfrmPostavkeMoje opet(nullptr, db());
    EXPECT_EQ(opet.findChild<QLineEdit*>("SCREEN/DPI")->text(), "120");
    shell::PostavkeIniDatoteka = staro;
}
