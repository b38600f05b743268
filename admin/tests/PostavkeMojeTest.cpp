// The user's own settings: the checks before saving, the slip-form choice, the ribbon modules
// and the posting dates copied into the ticked modules' settings rows.
#include "admin/TfrmPostavkeMoje.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include "shell/PostavkeIni.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace admin;

namespace {

// Condition that picks the Postavke row, or a module's settings row, of whoever is logged in. The
// server works out current_user on the connection that runs the query, so the same text finds the
// clerk's row when it is run through prodavac. A login that sysusers lacks gives NULL and matches
// no row.
const QString kMoj = "UserID = (SELECT uid FROM sysusers WHERE login = current_user LIMIT 1)";

// With WELMO_SCREENSHOT_DIR set, a picture of the form's page for docs/.
void slikaPostavkeMoje(QWidget& f, const QString& stranica, const QString& ime) {
    // An unset variable and one set to an empty string both end here, so ordinary runs take no
    // picture.
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Goes through nested tab widgets too. The caption is compared as stored, so the caller has to
    // pass the "&" of the shortcut with it, as in "&Nalozi za plaćanje".
    for (QTabWidget* t : f.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == stranica)
                t->setCurrentIndex(i);
    // The new size reaches the child widgets through pending layout events. They are processed
    // before grab(), or the picture could show the old layout.
    f.resize(760, 620);
    QApplication::processEvents();
    f.grab().save(dir + "/" + ime);
}

} // namespace

// One window goes through four refused saves and then a good one, so the case also shows that a
// refusal leaves the window usable and keeps what was typed.
TEST(PostavkeMoje, ChecksRefuseAndASaveWritesTheRow) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    // Adds the user's row when there is none and leaves an existing one alone, so the UPDATE that
    // follows has a row to change on a fresh database as well as on a used one.
    db().Execute("INSERT INTO Postavke (UserID) SELECT uid FROM sysusers WHERE login = current_user "
                 "AND NOT EXISTS (SELECT 1 FROM Postavke WHERE " +
                 kMoj + ")");
    // Clears what an earlier run may have saved. With all three form flags at 0 the window has to
    // propose a form, and with Moduli at NULL the module found at the end can come only from this
    // save.
    db().Execute(
        "UPDATE Postavke SET NaloziHUB1 = 0, NaloziHUB11 = 0, NaloziHUB3_1plus1 = 0, EMail_From = NULL, "
        "NaloziVelicinaSlova = NULL, Moduli = NULL WHERE " +
        kMoj);
    // The sales module: the shipped row, or the administrator's where the database has no modules.
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO Moduli (Naziv, RedniBroj) VALUES ('Prodaja', 1) ON CONFLICT (Naziv) DO NOTHING");
    // The ID is looked up, since the row may have existed before or have been added just now.
    const QString prodaja = db().ExecuteScalar("SELECT ID FROM Moduli WHERE Naziv = 'Prodaja'").toString();
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    {
        TfrmPostavkeMoje f(nullptr, db());
        // No form chosen yet: HUB 3A is proposed; unticked again, the save is refused below.
        EXPECT_TRUE(f.findChild<QCheckBox*>("NaloziHUB11")->isChecked());
        f.findChild<QCheckBox*>("NaloziHUB11")->setChecked(false);
        // The order of the rows matters: each leaves the window so that the next row's check is
        // the one that answers. By the last row the address is complete and the size 4 lies within
        // 3 to 5, so the unticked forms are the one thing left to refuse. The first row also shows
        // that a bad address is reported ahead of the missing form.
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
            // A QDialog starts with the result Rejected, so this holds as long as the click has
            // not accepted the window.
            EXPECT_EQ(f.result(), QDialog::Rejected);
            // The address needs mending here because no later row overwrites it. The size is
            // replaced by each following row and ends at 4, the value expected in the saved row.
            if (QByteArray(o.polje) == "EMail_From")
                f.findChild<QLineEdit*>(o.polje)->setText("ured@primjer.hr");
        }
        // Choosing a form clears the other two.
        f.findChild<QCheckBox*>("NaloziHUB1")->setChecked(true);
        // The later choice wins: NaloziHUB1 was ticked just before and is cleared by this tick,
        // which is why the saved row reads 0 and then 1.
        f.findChild<QCheckBox*>("NaloziHUB11")->setChecked(true);
        EXPECT_FALSE(f.findChild<QCheckBox*>("NaloziHUB1")->isChecked());
        f.findChild<QLineEdit*>("NaloziIspisH1")->setText("99,0");
        slikaPostavkeMoje(f, "&Nalozi za plaćanje", "admin-moje-postavke-nalozi.png");
        auto* poredak = f.findChild<QComboBox*>("RobnoPoredakStavaka");
        // findText gives -1 for a caption that is not in the list. That would leave nothing
        // selected, and the comparison of the saved row would fail.
        poredak->setCurrentIndex(poredak->findText("Naziv robe, redni broj"));
        for (QCheckBox* c : f.findChildren<QCheckBox*>())
            if (c->text() == "Prodaja")
                c->setChecked(true);
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << dijalozi.lastText().toStdString();
    }
    // Six columns are joined into one text so that a single comparison covers them. format()
    // prints NULL as nothing, so a column that was not written shows as a gap between two bars.
    // The "99,0" typed with a decimal comma comes back as 99.
    EXPECT_EQ(
        db().ExecuteScalar("SELECT format('%s|%s|%s|%s|%s|%s', NaloziHUB1, NaloziHUB11, NaloziIspisH1, "
                           "NaloziVelicinaSlova, RobnoPoredakStavaka, EMail_From) FROM Postavke WHERE " +
                           kMoj)
            .toString(),
        "0|1|99|4|Naziv robe, redni broj|ured@primjer.hr");
    // Looks for the ID inside the column's text, so other ticked modules do not matter, and
    // ignores case because the letters of an ID may be written either way.
    EXPECT_TRUE(db().ExecuteScalar("SELECT Moduli FROM Postavke WHERE " + kMoj)
                    .toString()
                    .contains(prodaja, Qt::CaseInsensitive));
}

// Ticks one module whose table can take the dates and one whose table, when made here, cannot,
// then checks that the save succeeds, names the second and still writes the first.
TEST(PostavkeMoje, PostingDatesGoIntoTheTickedModulesRows) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    db().Execute("INSERT INTO Postavke (UserID) SELECT uid FROM sysusers WHERE login = current_user "
                 "AND NOT EXISTS (SELECT 1 FROM Postavke WHERE " +
                 kMoj + ")");
    // One form is chosen in advance because a save without any is refused. The address and the
    // size are emptied, which the checks let through, so nothing left by another case can stop
    // this save.
    db().Execute("UPDATE Postavke SET NaloziHUB1 = 1, EMail_From = NULL, NaloziVelicinaSlova = NULL WHERE " +
                 kMoj);
    // Tables of modules this database lacks are made for the test; a module table without the
    // columns is reported in its line while the others are still written.
    const bool kamate = !db().ExecuteScalar("SELECT to_regclass('KamatePostavke') IS NOT NULL").toBool();
    // to_regclass gives NULL for an unknown table where a plain query would fail. The flag is true
    // when the table is missing. It decides whether the table is made here, whether its refusal is
    // checked, and whether it is dropped at the end.
    const bool obrtnici = !db().ExecuteScalar("SELECT to_regclass('ObrtniciPostavke') IS NOT NULL").toBool();
    if (kamate)
        testsupport::vlasnikVeze(db()).Execute(
            "CREATE TABLE KamatePostavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), UserID integer, "
            "KnjizenjeOdDatuma timestamp, KnjizenjeDoDatuma timestamp, PrikazOdDatuma timestamp, "
            "PrikazDoDatuma timestamp)");
    // Made without any date columns on purpose, so that writing the dates to it has to fail.
    if (obrtnici)
        testsupport::vlasnikVeze(db()).Execute(
            "CREATE TABLE ObrtniciPostavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), UserID integer)");
    // Removes the user's old rows so that the count of 1 below proves an insert by this save. The
    // login is read on the user's connection and put in as a literal, because current_user on this
    // other connection would be that connection's own login.
    testsupport::vlasnikVeze(db()).Execute(
        "DELETE FROM KamatePostavke WHERE UserID = (SELECT uid FROM sysusers WHERE login = " +
        rtl::QuotedStr(db().ExecuteScalar("SELECT current_user").toString()) + " LIMIT 1)");
    // The user works in the interest module: his own settings row there is his to add and change.
    testsupport::dajPravoModula("Kamate", "Dodavanje");
    testsupport::dajPravoModula("Kamate", "Izmjena");
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    {
        TfrmPostavkeMoje f(nullptr, db());
        // Three of the four dates are set and later compared. DefPrikazDoDatuma keeps whatever the
        // window opened with and is left out of the check.
        f.findChild<QDateEdit*>("DefKnjizenjeOdDatuma")->setDate(QDate(2026, 1, 1));
        f.findChild<QDateEdit*>("DefKnjizenjeDoDatuma")->setDate(QDate(2026, 12, 31));
        f.findChild<QDateEdit*>("DefPrikazOdDatuma")->setDate(QDate(2025, 1, 1));
        // A module's box is named "cbDatumi" followed by its settings table. The test stops here
        // if the box is missing, before the next line uses the pointer.
        ASSERT_NE(f.findChild<QCheckBox*>("cbDatumiKamatePostavke"), nullptr);
        f.findChild<QCheckBox*>("cbDatumiKamatePostavke")->setChecked(true);
        f.findChild<QCheckBox*>("cbDatumiObrtniciPostavke")->setChecked(true);
        f.btnPotvrdiClick();
        // A module that could not take the dates is reported but does not turn the save into a
        // refusal.
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    // The refusal is certain only for the table made above. One the database already had may hold
    // the columns, so nothing is claimed about it. The comparison ends at the bracket, as the text
    // after it is not fixed here.
    if (obrtnici) {
        EXPECT_TRUE(dijalozi.lastText().startsWith(
            "Ažuriranje datuma knjiženja nije obavljeno u ovim modulima:\n- Obrtnici ["))
            << dijalozi.lastText().toStdString();
    }
    EXPECT_FALSE(dijalozi.lastText().contains("Kamate"));
    // With a count of 1, each max() is simply that row's value, and the cast to date drops the
    // time of day.
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT format('%s %s %s %s', count(*), max(KnjizenjeOdDatuma)::date, "
                      "max(KnjizenjeDoDatuma)::date, max(PrikazOdDatuma)::date) FROM KamatePostavke WHERE " +
                      kMoj)
                  .toString(),
              "1 2026-01-01 2026-12-31 2025-01-01");
    // The table was created empty, so a count of 0 over all users shows that the failed write left
    // no row behind.
    if (obrtnici) {
        EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM ObrtniciPostavke").toInt(), 0);
    }
    // Dropped only when this test made it, so a table belonging to the database stays, and the
    // next run again starts with it missing.
    if (kamate)
        testsupport::vlasnikVeze(db()).Execute("DROP TABLE KamatePostavke");
    if (obrtnici)
        testsupport::vlasnikVeze(db()).Execute("DROP TABLE ObrtniciPostavke");
}

// A sales clerk made in "Korisnici" with the sales module's rights alone: the posting dates are
// offered for the sales module, while the modules whose settings he may not write are shown
// greyed and unticked, so his save is not answered with their refusals.
TEST(PostavkeMoje, ModulesTheUserHasNoRightsInAreNotOfferedForThePostingDates) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    // The process number keeps the login apart from those of other test processes running at the
    // same time.
    const QString ime = "moje_prodaja_" + QString::number(QCoreApplication::applicationPid());
    // Declared ahead of the window that works on it, so the connection is destroyed after the
    // window.
    auto prodavac = testsupport::vezaNovogKorisnika(ime, "Moje-Prodaja-1");
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Pregled"})
        testsupport::dajPravoModulaKorisniku(ime, "Prodaja", QString::fromLatin1(o));
    // His own settings row, as the other cases of this suite lay it.
    prodavac->Execute("INSERT INTO Postavke (UserID) SELECT uid FROM sysusers WHERE login = current_user AND "
                      "NOT EXISTS (SELECT 1 FROM Postavke WHERE " +
                      kMoj + ")");
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    TfrmPostavkeMoje f(nullptr, *prodavac);
    // Rights given for "Prodaja" are expected to open the box of FakturiranjePostavke and no
    // other.
    const struct {
        const char* tablica;
        bool ponudjen;
    } moduli[] = {{"FakturiranjePostavke", true}, {"NeprofitnoPostavke", false},
                  {"BlagajnaPostavke", false},    {"SkladisnoPostavke", false},
                  {"NabavaPostavke", false},      {"ProizvodnjaPostavke", false},
                  {"KamatePostavke", false},      {"ObrtniciPostavke", false}};
    // Counts the boxes really found. Missing ones are skipped in the loop, so without the minimum
    // of 5 the test would pass even if no box was found at all.
    int provjereno = 0;
    for (const auto& m : moduli) {
        SCOPED_TRACE(m.tablica);
        auto* c = f.findChild<QCheckBox*>("cbDatumi" + QString::fromLatin1(m.tablica));
        if (!c)
            continue; // a module this database does not hold
        ++provjereno;
        EXPECT_EQ(c->isEnabled(), m.ponudjen);
        if (!m.ponudjen)
            EXPECT_FALSE(c->isChecked());
    }
    EXPECT_GE(provjereno, 5);
    f.findChild<QDateEdit*>("DefKnjizenjeOdDatuma")->setDate(QDate(2027, 1, 1));
    f.findChild<QDateEdit*>("DefKnjizenjeDoDatuma")->setDate(QDate(2027, 12, 31));
    f.findChild<QCheckBox*>("cbDatumiFakturiranjePostavke")->setChecked(true);
    f.findChild<QCheckBox*>("NaloziHUB1")->setChecked(true);
    // Forgets messages shown so far, so that the loop below judges those of the save alone.
    dijalozi.clear();
    f.btnPotvrdiClick();
    EXPECT_EQ(f.result(), QDialog::Accepted) << dijalozi.lastText().toStdString();
    // Looks at every message, since a refusal could be followed by another one and then lastText()
    // would miss it.
    for (const auto& poruka : dijalozi.shown())
        EXPECT_FALSE(poruka.text.contains("nije obavljeno")) << poruka.text.toStdString();
    // Read over the clerk's own connection, because the condition has to resolve to his login.
    EXPECT_EQ(
        prodavac
            ->ExecuteScalar("SELECT format('%s %s', KnjizenjeOdDatuma::date, KnjizenjeDoDatuma::date) FROM "
                            "FakturiranjePostavke WHERE " +
                            kMoj)
            .toString()
            .toStdString(),
        "2027-01-01 2027-12-31");
}

// The window is closed without "&Potvrdi". Two values typed before the button's click must be in
// the file, and the one typed after it must not.
TEST(PostavkeMoje, ScreenSectionIsWrittenOnlyByItsButton) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    QTemporaryDir d;
    // The path is shared by the whole program. It points to a temporary file during the test and
    // is put back at the end, so that later cases do not use a folder that is gone.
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
    // A second window has to read the value back from the file, so it is made while the path still
    // points to the temporary one.
    TfrmPostavkeMoje opet(nullptr, db());
    EXPECT_EQ(opet.findChild<QLineEdit*>("SCREEN/DPI")->text(), "120");
    shell::PostavkeIniDatoteka = staro;
}

TEST(PostavkeMoje, EmptyDefaultsTakeTheYearAndModulesWithTheDefaultsStartTicked) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    db().Execute("INSERT INTO Postavke (UserID) SELECT uid FROM sysusers WHERE login = current_user "
                 "AND NOT EXISTS (SELECT 1 FROM Postavke WHERE " +
                 kMoj + ")");
    // The five defaults are emptied so that nothing saved earlier counts as the user's choice, and
    // the weather is switched off so that ticking it below is a real change.
    db().Execute(
        "UPDATE Postavke SET NaloziHUB1 = 1, EMail_From = NULL, NaloziVelicinaSlova = NULL, Vrijeme = 0, "
        "DefKnjizenjeGodina = NULL, DefKnjizenjeOdDatuma = NULL, DefKnjizenjeDoDatuma = NULL, "
        "DefPrikazOdDatuma = NULL, DefPrikazDoDatuma = NULL WHERE " +
        kMoj);
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    {
        TfrmPostavkeMoje f(nullptr, db());
        // As opened on 15 March 2025.
        f.findChild<QLineEdit*>("DefKnjizenjeGodina")->clear();
        // The constructor may already have filled the fields from today's date. A QDateEdit cannot
        // be empty, so its minimum date is used here to mean "not set".
        for (QDateEdit* d : f.findChildren<QDateEdit*>())
            d->setDate(d->minimumDate());
        // The day is handed in, which makes the result independent of the clock: 15 March 2025
        // gives the year 2025 and, for both periods, 1 January to 31 December 2025.
        f.PostaviZadaneDatume(QDate(2025, 3, 15));
        EXPECT_EQ(f.findChild<QLineEdit*>("DefKnjizenjeGodina")->text(), "2025");
        const struct {
            const char* polje;
            QDate datum;
        } datumi[] = {{"DefKnjizenjeOdDatuma", {2025, 1, 1}},
                      {"DefKnjizenjeDoDatuma", {2025, 12, 31}},
                      {"DefPrikazOdDatuma", {2025, 1, 1}},
                      {"DefPrikazDoDatuma", {2025, 12, 31}}};
        for (const auto& d : datumi)
            EXPECT_EQ(f.findChild<QDateEdit*>(d.polje)->date(), d.datum) << d.polje;
        // Weather without a location is refused.
        f.findChild<QCheckBox*>("Vrijeme")->setChecked(true);
        f.btnPotvrdiClick();
        EXPECT_EQ(dijalozi.lastText(), "Niste upisali lokaciju.");
        EXPECT_EQ(f.result(), QDialog::Rejected);
        // The same window continues after the refusal; filling in the place is enough for the next
        // save to pass.
        f.findChild<QLineEdit*>("VrijemeLokacija1")->setText("Zagreb");
        ASSERT_NE(f.findChild<QCheckBox*>("cbDatumiFakturiranjePostavke"), nullptr);
        f.findChild<QCheckBox*>("cbDatumiFakturiranjePostavke")->setChecked(true);
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << dijalozi.lastText().toStdString();
    }
    // Opened again: the sales box shows that its row holds the defaults, until the row differs.
    {
        TfrmPostavkeMoje f(nullptr, db());
        EXPECT_TRUE(f.findChild<QCheckBox*>("cbDatumiFakturiranjePostavke")->isChecked());
        EXPECT_EQ(f.findChild<QLineEdit*>("DefKnjizenjeGodina")->text(), "2025");
    }
    // One differing date is enough: the row now ends on 30 June while the default ends on 31
    // December. A new window is opened afterwards to compare them afresh.
    db().Execute("UPDATE FakturiranjePostavke SET KnjizenjeDoDatuma = '2025-06-30' WHERE " + kMoj);
    TfrmPostavkeMoje f(nullptr, db());
    EXPECT_FALSE(f.findChild<QCheckBox*>("cbDatumiFakturiranjePostavke")->isChecked());
}

TEST(PostavkeMoje, SlipDefaultsScreenBoxesAndHints) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    QTemporaryDir d;
    const QString staro = shell::PostavkeIniDatoteka;
    shell::PostavkeIniDatoteka = d.filePath("postavke.ini");
    // Both values are written before the window is made, as it takes the state of its boxes from
    // the file when it opens.
    shell::pisiPostavku("SCREEN/PrikazFavoriteBar", "True");
    shell::pisiPostavku("SCREEN/IzbornikKlasifikatoraNaDesnojStrani", "-1");
    testsupport::ScriptedDialogs dijalozi;
    TfrmPostavkeMoje f(nullptr, db());
    // The set of defaults is chosen by this caption. The nine fields are then read in groups of L,
    // T and H, so the expected text says that H3 is 90 while H1 and H2 are 99.
    f.btnPretpostavljenoClick("Parametri za HUB 3A");
    QStringList hub3a;
    for (const char* s : {"NaloziIspisL1", "NaloziIspisT1", "NaloziIspisH1", "NaloziIspisL2", "NaloziIspisT2",
                          "NaloziIspisH2", "NaloziIspisL3", "NaloziIspisT3", "NaloziIspisH3"})
        hub3a << f.findChild<QLineEdit*>(s)->text();
    EXPECT_EQ(hub3a.join(' '), "0 0 99 0 0 99 0 0 90");

    // A box counts as ticked only for "-1", and is written as "-1" or "0".
    EXPECT_FALSE(f.findChild<QCheckBox*>("SCREEN/PrikazFavoriteBar")->isChecked());
    EXPECT_TRUE(f.findChild<QCheckBox*>("SCREEN/IzbornikKlasifikatoraNaDesnojStrani")->isChecked());
    // Each box is turned the other way, so one click of the button shows both written forms: the
    // newly ticked box gives "-1" and the newly cleared one "0".
    f.findChild<QCheckBox*>("SCREEN/PrikazFavoriteBar")->setChecked(true);
    f.findChild<QCheckBox*>("SCREEN/IzbornikKlasifikatoraNaDesnojStrani")->setChecked(false);
    f.findChild<QPushButton*>("btnUpisiSCREEN")->click();
    EXPECT_EQ(shell::citajPostavku("SCREEN/PrikazFavoriteBar").toString(), "-1");
    EXPECT_EQ(shell::citajPostavku("SCREEN/IzbornikKlasifikatoraNaDesnojStrani").toString(), "0");

    // The caption of a screen value shows its hint.
    QWidget* dpi = f.findChild<QWidget*>("SCREEN/DPI");
    // The caption is reached through the form layout that pairs it with its field, so the field
    // must sit directly in a QFormLayout.
    QWidget* natpis = qobject_cast<QFormLayout*>(dpi->parentWidget()->layout())->labelForField(dpi);
    // A release of the left button alone is enough to bring up the hint. sendEvent delivers it
    // before returning, so the message can be checked on the next line.
    QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(2, 2), natpis->mapToGlobal(QPointF(2, 2)),
                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(natpis, &klik);
    EXPECT_EQ(dijalozi.lastText(), "DPI [nnn] \r\n-------------------------------------------------\r\nNova "
                                   "rezolucija.\r\n(Preporučeno: od 72 do 146)");
    shell::PostavkeIniDatoteka = staro;
}

// Calls the copying function directly, without a window or a database, so it runs even where there
// is no test cluster.
TEST(PostavkeMoje, BackgroundPictureIsCopiedUnderAFreeName) {
    QTemporaryDir izvor, pozadine;
    const auto napravi = [](const QString& put, const QByteArray& sadrzaj) {
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
    };
    // The two pictures share a name but hold 4 and 11 bytes, a difference in size by which the
    // copy can tell them apart.
    napravi(izvor.filePath("slika.jpg"), "prva");
    QDir(izvor.path()).mkdir("druga");
    napravi(izvor.filePath("druga/slika.jpg"), "druga slika");
    napravi(izvor.filePath("bezTocke"), "x");
    const struct {
        QString datoteka;
        const char* ime;
    } slucajevi[] = {
        {izvor.filePath("slika.jpg"), "slika.jpg"},
        {izvor.filePath("druga/slika.jpg"), "slika_.jpg"}, // same name, another size
        {izvor.filePath("slika.jpg"), "slika.jpg"},        // the same picture again: reused
        {izvor.filePath("druga/slika.jpg"), "slika_.jpg"},
        {izvor.filePath("bezTocke"), "bezTocke"},
    };
    // The cases build on each other in one folder. The second finds the 4-byte slika.jpg in its
    // way and gets the underscore before the extension. The third finds its own earlier copy and
    // reuses it. The fourth has to pass over slika.jpg to reach the slika_.jpg it already has.
    for (const auto& s : slucajevi)
        EXPECT_EQ(KopirajSlikuPozadine(s.datoteka, pozadine.path()), s.ime) << s.datoteka.toStdString();
    // Five calls leave three files, so the repeated pictures were not copied again.
    EXPECT_EQ(QDir(pozadine.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"bezTocke", "slika.jpg", "slika_.jpg"}));
    QFile prva(pozadine.filePath("slika.jpg"));
    ASSERT_TRUE(prva.open(QIODevice::ReadOnly));
    // The first picture must still have its own content after the second one asked for the same
    // name.
    EXPECT_EQ(prva.readAll(), "prva");
}

// A background picture chosen in the window is copied into the data folder's "pozadine" (that of
// the settings file the program started with) and shown from there; nothing is written beside the
// program.
TEST(PostavkeMoje, TheChosenBackgroundGoesToTheDataFolder) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    QTemporaryDir podaci, izvor;
    const QString staro = shell::PostavkeIniDatoteka;
    shell::PostavkeIniDatoteka = podaci.filePath("postavke.ini");
    // A name of its own for each process, so a file left beside the program by another run is
    // unlikely to upset the last check.
    const QString ime = "pozadina_" + QString::number(QCoreApplication::applicationPid()) + ".jpg";
    {
        QImage slika(4, 4, QImage::Format_RGB32);
        slika.fill(Qt::darkGreen);
        ASSERT_TRUE(slika.save(izvor.filePath(ime), "JPG"));
    }
    testsupport::ScriptedDialogs dijalozi;
    TfrmPostavkeMoje f(nullptr, db());
    // The path is passed in, so the picture is chosen without a file dialog.
    f.btnOdaberiSlikuClick(izvor.filePath(ime));
    // The copy has been made by now, so the shared path can be put back before the checks, which
    // use the temporary folder directly.
    shell::PostavkeIniDatoteka = staro;
    // The field holds the bare file name without its folder.
    EXPECT_EQ(f.findChild<QLineEdit*>("SlikaUPozadini")->text(), ime);
    EXPECT_TRUE(QFile::exists(podaci.filePath("pozadine/" + ime)));
    EXPECT_FALSE(QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath("pozadine/" + ime)));
}

TEST(PostavkeMoje, YearUpDownMovesBothPeriodsTypedYearOnlyThePostingPeriod) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::ScriptedDialogs dijalozi;
    TfrmPostavkeMoje f(nullptr, db());
    // Puts the four dates into one text, the posting period first and the display period second,
    // so one comparison shows which of the two has moved.
    const auto periodi = [&] {
        QStringList r;
        for (const char* s :
             {"DefKnjizenjeOdDatuma", "DefKnjizenjeDoDatuma", "DefPrikazOdDatuma", "DefPrikazDoDatuma"})
            r << f.findChild<QDateEdit*>(s)->date().toString("dd.MM.yyyy");
        return r.join(' ');
    };
    // A spin box reports a change only when its value differs. Moving to another year first makes
    // sure that the step to 2026 is a change even if the window opened on 2026; from 2027 it goes
    // through 2028.
    f.updGodina->setValue(f.updGodina->value() == 2027 ? 2028 : 2027);
    f.updGodina->setValue(2026);
    EXPECT_EQ(f.findChild<QLineEdit*>("DefKnjizenjeGodina")->text(), "2026");
    EXPECT_EQ(periodi(), "01.01.2026 31.12.2026 01.01.2026 31.12.2026");
    // Typed: only the posting period.
    f.findChild<QLineEdit*>("DefKnjizenjeGodina")->setText("2024");
    // setText sends no key event, so the handler for a typed year is called by hand.
    f.edtGodinaKeyUp();
    EXPECT_EQ(periodi(), "01.01.2024 31.12.2024 01.01.2026 31.12.2026");
    // The up-down box follows the typed year, yet the display period above stayed in 2026, so this
    // update must not act like a click on the arrows.
    EXPECT_EQ(f.updGodina->value(), 2024);
    // The bounds change nothing.
    f.updGodina->setValue(2100);
    // After the jump to 2100 both the year field and the four dates keep the state left by typing
    // 2024.
    EXPECT_EQ(f.findChild<QLineEdit*>("DefKnjizenjeGodina")->text(), "2024");
    EXPECT_EQ(periodi(), "01.01.2024 31.12.2024 01.01.2026 31.12.2026");
}
