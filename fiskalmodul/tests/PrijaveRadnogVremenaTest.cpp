// The working hours shown beside a message, and the report of a unit's registrations.
#include "fiskalmodul/PrijaveRadnogVremena.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using fiskalmodul::TfrmPorukaRadnoVrijemeGrid;
using namespace fiskalmodul::radnovrijeme;

namespace {

// QTableWidget returns null both for a cell that was never filled and for one outside the grid.
// Both read as empty text here, so the checks below can ask for a row that a case does not have.
QString celija(const QTableWidget* g, int r, int c) {
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text() : QString();
}

} // namespace

// Each case gives a new form only the regular hours of an answer, runs FormShow directly and reads
// the labels and the grid back.
TEST(PorukaRadnoVrijemeGrid, ShowsTheRegularHoursOfTheAnswer) {
    struct Slucaj {
        const char* opis;
        TRadnoVrijemeRedovno redovno;
        QString vrsta;
        bool gridVidljiv;
        // Counts the heading in row 0 too. It follows the kind of hours and not the number of
        // entries: three two-part entries give 16 rows, a single one-part entry gives 9.
        int redova;
        QStringList red1, red2;
    };
    TRadnoVrijemeRedovno dvokratno;
    dvokratno.Napomena = " Ljeti ";
    // The fields are day code, part of the day, start and end. The space in "20:00 " must be gone
    // in the grid, and the third entry has a day code, 9, that the form does not know.
    dvokratno.Dvokratno = {
        {"1", "1", "08:00", "12:00"}, {"1", "2", "16:00", "20:00 "}, {"9", "1", "1:00", "2:00"}};
    // Only the arrangement flag differs from the previous case, so the grid is still filled with
    // its 16 rows but is hidden.
    TRadnoVrijemeRedovno dogovor = dvokratno;
    dogovor.PoDogovoru = "DA";
    TRadnoVrijemeRedovno jednokratno;
    // One-part entries have no part number. Rows are filled in the order of the entries and not by
    // day, so day code 8, the holiday, is expected in row 1.
    jednokratno.Jednokratno = {{"8", "07:00", "13:00"}};
    const std::vector<Slucaj> slucajevi = {
        {"nothing registered", {}, "", true, 0, {}, {}},
        {"two parts of Monday on two rows",
         dvokratno,
         "- Redovno -\r\n",
         true,
         16,
         {"Ponedjeljak ", "08:00", "12:00"},
         {"Ponedjeljak ", "16:00", "20:00"}},
        {"by arrangement hides the grid", dogovor, "- Redovno - Po dogovoru -\r\n", false, 16, {}, {}},
        {"holidays",
         jednokratno,
         "- Redovno -\r\n",
         true,
         9,
         {QString::fromUtf8("Praznik, državni blagdan "), "07:00", "13:00"},
         {}},
    };
    testsupport::ScriptedDialogs seam;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        TfrmPorukaRadnoVrijemeGrid d;
        d.glavna_poruka = "  Potvrdite radno vrijeme.  ";
        d.FDohvatAktivnihRadnihVremenaPPOdgovor.PoslovniProstorRadnoVrijeme.RadnoVrijeme.Redovno = s.redovno;
        d.FormShow();
        EXPECT_EQ(d.stPoruka->text(), "Potvrdite radno vrijeme.");
        EXPECT_EQ(d.labVrsta->text(), s.vrsta);
        // isHidden tells whether the grid itself was hidden. isVisible would be false for a grid
        // in a window that is not on the screen, whatever the form decided.
        EXPECT_EQ(!d.grdRadnoVrijeme->isHidden(), s.gridVidljiv);
        EXPECT_EQ(d.grdRadnoVrijeme->rowCount(), s.redova);
        if (s.redova > 0) {
            EXPECT_EQ(celija(d.grdRadnoVrijeme, 0, 0), "Dani");
        }
        if (!s.red1.isEmpty()) {
            EXPECT_EQ((QStringList{celija(d.grdRadnoVrijeme, 1, 0), celija(d.grdRadnoVrijeme, 1, 1),
                                   celija(d.grdRadnoVrijeme, 1, 2)}),
                      s.red1);
        }
        if (!s.red2.isEmpty()) {
            EXPECT_EQ((QStringList{celija(d.grdRadnoVrijeme, 2, 0), celija(d.grdRadnoVrijeme, 2, 1),
                                   celija(d.grdRadnoVrijeme, 2, 2)}),
                      s.red2);
        }
        // In the two-part cases row 3 belongs to the entry with code 9. In the others nothing was
        // written there, or the row does not exist, and celija gives empty text as well.
        EXPECT_EQ(celija(d.grdRadnoVrijeme, 3, 0), "") << "an unknown day code leaves its row";
        // The prefix appears only together with a note, and the note is trimmed: " Ljeti " becomes
        // "Napomena: Ljeti".
        EXPECT_EQ(d.labNapomena->text(), s.redovno.Napomena.isEmpty() ? "" : "Napomena: Ljeti");
    }
}

namespace {

// Fixture that directs the shared report environment to a temporary folder and prepares one unit
// with two registrations and one with none.
class IzvjestajPrijava : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    QTemporaryDir dir;
    QString ro, pj, pjPrazna;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        QDir(dir.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        // QTemporaryDir gives its path without a closing slash, so one is added here.
        env.programFolder = dir.path() + "/";
        env.userName = "izvjestaj";
        // The environment outlives the test and keeps this pointer. That holds because conn refers
        // to the shared connection and not to an object of the fixture.
        env.connection = &conn;
        // The company header of a new database, which places the report's parameters.
        fiskalmodul::Izvrsi(testsupport::connOwner(), "UPDATE PostavkeOpce SET IzvjestajZaglavlje = :T",
                            {{"T", framework::izvjestaj::defaultReportHeaderTemplate()}});
        // The report opens only for a user who keeps the important fiscal data, whose right writes
        // the registrations too.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The days apart go before the registrations they belong to. Both tables are emptied, so
        // only the rows inserted below can appear.
        conn.Execute("DELETE FROM FakturiranjePrijaveRadnogVremenaIznimke; DELETE FROM "
                     "FakturiranjePrijaveRadnogVremena;");
        ro = testsupport::connOwner()
                 .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Izvj') RETURNING ID")
                 .toString();
        // The angle brackets in the name are there to show whether the report escapes it.
        pj = fiskalmodul::JednaVrijednost(
                 conn,
                 "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka)"
                 " VALUES (:RO, 'Kavana <Zrinjevac>', '1') RETURNING ID",
                 {{"RO", ro}})
                 .toString();
        pjPrazna = fiskalmodul::JednaVrijednost(
                       conn,
                       "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka)"
                       " VALUES (:RO, 'Prazna', '2') RETURNING ID",
                       {{"RO", ro}})
                       .toString();
        // Two registrations, the later one written first.
        fiskalmodul::Izvrsi(
            conn,
            "INSERT INTO FakturiranjePrijaveRadnogVremena (RadnaOrganizacijaID, PoslovnaJedinicaID,"
            " FisRadnoVrijeme, FisDatumPocetkaPrimjene, UpdateTime, UpdateUser) VALUES"
            " (:RO, :PJ, 'Drugo', '2027-03-01', '2026-12-02 10:00', 'ana'),"
            " (:RO, :PJ, 'Prvo', '2027-01-01', '2026-12-01 10:00', 'ana')",
            {{"RO", ro}, {"PJ", pj}});
    }

    // Writes the report, closes it and only then reads the file, since its end may not be written
    // before RepClose. The text is decoded from code page 1250, the one the report declares. If
    // the file cannot be opened the check fails, but the test goes on with an empty text.
    QString izvjestaj(const QString& jedinica, const QString& naziv) {
        fiskalmodul::PisiPrijaveRadnogVremena(conn, jedinica, naziv);
        framework::izvjestaj::RepClose();
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(f.readAll());
    }
};

} // namespace

TEST_F(IzvjestajPrijava, ListsTheUnitsRegistrationsOldestFirst) {
    const QString h = izvjestaj(pj, "Kavana <Zrinjevac>");
    EXPECT_TRUE(h.contains("<title>\r\nPregled fiskalne prijave radnog vremena\r\n</title>") ||
                h.contains("Pregled fiskalne prijave radnog vremena"));
    EXPECT_TRUE(h.contains("windows-1250"));
    EXPECT_TRUE(h.contains("Kavana &lt;Zrinjevac&gt;")) << "the unit's name is text, not markup";
    for (const char* naslov : {"Datum prijave", "Radno vrijeme", "Datum primjene", "Korisnik"})
        EXPECT_TRUE(h.contains(QString("<td class=\"okvirTB\" align=\"left\"><b>") + naslov + "</b></td>"))
            << naslov;
    // Two registrations of four columns each. The heading cells have the class okvirTB and so are
    // not counted.
    EXPECT_EQ(h.count("<td class=\"cell\""), 8);
    // Drugo was inserted first, so insertion order would fail here. Prvo is earlier both by its
    // time of entry and by its start date, so the check does not tell which of the two sorts the
    // report.
    EXPECT_LT(h.indexOf(">Prvo<"), h.indexOf(">Drugo<"));
    EXPECT_EQ(h.count(">ana<"), 2);
    EXPECT_TRUE(h.contains("<thead>"));

    const QString prazno = izvjestaj(pjPrazna, "Prazna");
    EXPECT_TRUE(prazno.contains("Datum prijave"));
    // A unit without registrations still gets a report with its headings.
    EXPECT_EQ(prazno.count("<td class=\"cell\""), 0) << "the header row only";
}

TEST_F(IzvjestajPrijava, WithoutADefaultUnitTheReportIsRefused) {
    fiskalmodul::TfrmDijeljeniMaticniPrijaveRadnogVremena f(nullptr, conn, ro, QString());
    // With an empty default unit the list is filled but nothing is selected.
    EXPECT_EQ(f.lePoslovnaJedinica->currentIndex(), -1);
    // Both units of the organisation are offered, also the one that has no registrations.
    EXPECT_EQ(f.lePoslovnaJedinica->count(), 2);
    EXPECT_FALSE(f.btnPrikaziClick());
    EXPECT_EQ(seam.lastText(), "Morate izabrati poslovnu jedinicu.");
    fiskalmodul::TfrmDijeljeniMaticniPrijaveRadnogVremena s(nullptr, conn, ro, pj);
    // The entry joins the unit's mark and name. The angle brackets stay as they are here, unlike
    // in the report, where they are escaped.
    EXPECT_EQ(s.lePoslovnaJedinica->currentText(), "1 - Kavana <Zrinjevac>");
}
