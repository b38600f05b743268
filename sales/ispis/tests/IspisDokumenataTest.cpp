// The batch print: which documents it selects, in which order, and how it joins their pages.
#include "sales/ispis/IspisDokumenata.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "sales/ispis/TfrmFakturiranjeIspisDokumenata.h"
#include "sales/ispis/tests/PrimjerRacuna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QUuid>

namespace {

using namespace sales::ispis;

// Adds to the base's sample invoice, number 7 of 2 March, so that the tests have invoices 3, 5 and
// 7 and cash invoices 1 and 2. The mix of dates, kinds and protective codes is what the selection
// tests tell apart.
class IspisDokumenata : public sales::ispis::test::PrimjerRacuna {
protected:
    QString gotovinski;

    // The base has to run first: kopija copies from its invoice, and the kind of document used for
    // numbers 3 and 5 is also its own.
    void SetUp() override {
        PrimjerRacuna::SetUp();
        // Two more invoices (numbers 3 and 5) and two cash invoices, one without a protective code.
        kopija(3, "2026-03-01", racuni, "zki3");
        kopija(5, "2026-03-02", racuni, "");
        // The cash kind hangs on a class of its own, whose ID goes into the insert of the kind
        // below.
        const QString klasa =
            id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
        gotovinski = id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, FiskalnaOznakaBlagajne) VALUES "
                        "('Računi krajnja potrošnja', '" +
                        klasa + "', '2')");
        kopija(1, "2026-03-01", gotovinski, "");
        kopija(2, "2026-03-01", gotovinski, "zki2");
    }

    // Copies the organisation, unit and partner of the sample invoice into a new closed header
    // with its own number, date and kind. The number serves as the fiscal number too, and NULLIF
    // turns an empty code into NULL. The arg calls fill the lowest markers left: the first takes
    // %1 and %2, the second both places of %3, the last %4 and %5. Number 3 thus gives "3, 2026,
    // 3, 1, NULLIF('zki3', '')".
    void kopija(int broj, const char* datum, const QString& vrsta, const char* zki) {
        conn.Execute(
            QStringLiteral(
                "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                " DokumentFakturiranjaID, PoslovniPartnerID, Datum, Broj, Godina, FiskalniBroj,"
                " Zakljucen, FisZastitniKodIzdavatelja) SELECT RadnaOrganizacijaID,"
                " PoslovnaJedinicaID, '%1', PoslovniPartnerID, '%2', %3, 2026, %3, 1, NULLIF('%4', '')"
                " FROM FakturiranjeZaglavlja WHERE ID = '%5'")
                .arg(vrsta, QString::fromUtf8(datum))
                .arg(broj)
                .arg(QString::fromUtf8(zki), zaglavlje));
    }

    // All of March and numbers 1 to 100, wide enough for every document of the fixture, with no
    // unit set. Tests narrow a copy where they need less.
    FilterDokumenata filter(const QString& vrsta) const {
        FilterDokumenata f;
        f.RadnaOrganizacijaID = ro;
        f.DokumentID = vrsta;
        f.OdDatuma = QDate(2026, 3, 1);
        f.DoDatuma = QDate(2026, 3, 31);
        f.OdBroja = 1;
        f.DoBroja = 100;
        return f;
    }

    // Collects the document titles in page order by finding the text that follows a tag with the
    // title's font. It depends on that exact style: if the report's title font changes, the list
    // comes back empty and the comparisons fail.
    static QStringList naslovi(const QString& html) {
        QStringList l;
        auto it = QRegularExpression("font: bold 4mm Tahoma[^>]*>([^<]*)<").globalMatch(html);
        while (it.hasNext())
            l << it.next().captured(1);
        return l;
    }
};

TEST_F(IspisDokumenata, DocumentsPrintByDateAndNumberWithPageBreaksBetween) {
    int broj = 0;
    const QString html = FormirajIspisDokumenata(conn, filter(racuni), false, false, &broj);
    EXPECT_EQ(broj, 3);
    // 3 of 1 March first, then 5 and 7 of 2 March.
    EXPECT_EQ(naslovi(html), (QStringList{"Račun: 3-POS1-1", "Račun: 5-POS1-1", "Račun: 7-POS1-1"}));
    // Three documents need two breaks: one between neighbours and none after the last, which would
    // print an empty page.
    EXPECT_EQ(html.count("<div style=\"page-break-after: always\">&nbsp;</div>"), 2);
    // The documents are joined inside one HTML shell, not strung together as three complete pages.
    EXPECT_EQ(html.count("<html>"), 1);
    EXPECT_TRUE(html.contains("tr { page-break-inside: avoid; page-break-after: auto; }"));
    // Each document's images have ids of their own: the payment codes of the three.
    EXPECT_EQ(html.count("Ukupno za platiti:"), 3);
    EXPECT_EQ(emailZadano().DokumentBroj, "7"); // the last document's defaults are left

    // The range 4 to 6 lies between the neighbours 3 and 7, so only number 5 can remain.
    FilterDokumenata f = filter(racuni);
    f.OdBroja = 4;
    f.DoBroja = 6;
    EXPECT_EQ(naslovi(FormirajIspisDokumenata(conn, f, false, false)), QStringList{"Račun: 5-POS1-1"});
    // Starts again from the full filter, since the number range set above would exclude invoice 3,
    // the only one of 1 March.
    f = filter(racuni);
    f.DoDatuma = QDate(2026, 3, 1); // the whole last day is included
    EXPECT_EQ(OdaberiDokumente(conn, f).size(), 1);
}

// Cash invoice 1 has a NULL code and is left out, number 2 has one and stays. Invoice 5 has no
// code either, yet the test above prints it, so the condition concerns cash invoices and not every
// kind.
TEST_F(IspisDokumenata, CashInvoicesPrintOnlyWithTheirProtectiveCode) {
    const QStringList odabrani = OdaberiDokumente(conn, filter(gotovinski));
    // Asserted, not just expected, because the next check reads the first element.
    ASSERT_EQ(odabrani.size(), 1);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT Broj FROM FakturiranjeZaglavlja WHERE ID = '" + odabrani[0] + "'").toInt(),
        2);
}

TEST_F(IspisDokumenata, TheNumberRangeDefaultsToTheHighestNumberOfTheKind) {
    const struct {
        const char* opis;
        QDate od, doD;
        bool racuni;
        int ocekivano;
    } slucajevi[] = {
        {"invoices of March", {2026, 3, 1}, {2026, 3, 31}, true, 7},
        {"invoices of 1 March", {2026, 3, 1}, {2026, 3, 1}, true, 3},
        {"cash invoices, with or without a code", {2026, 3, 1}, {2026, 3, 31}, false, 2},
        {"a period without documents", {2026, 4, 1}, {2026, 4, 30}, true, 0},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        FilterDokumenata f = filter(c.racuni ? racuni : gotovinski);
        f.OdDatuma = c.od;
        f.DoDatuma = c.doD;
        const RasponBrojeva r = PodesiMaxBroj(conn, f);
        EXPECT_EQ(r.doBroja, c.ocekivano);
        // The lower bound is 1 whenever the period has documents, not the lowest number found: the
        // March invoices begin at 3 and still give 1. An empty period gives 0 for both ends.
        EXPECT_EQ(r.od, c.ocekivano == 0 ? 0 : 1);
    }
}

TEST_F(IspisDokumenata, TheFormFillsItsFilterOnShow) {
    // The user's posting period of the sales settings.
    framework::izvjestaj::reportEnvironment().userName = testsupport::suiteParams().User;
    // The settings row is tied to the user whose login is the database session's, and any older
    // rows are removed first, so the form can only pick up these two dates.
    conn.Execute(
        "DELETE FROM FakturiranjePostavke; INSERT INTO FakturiranjePostavke (UserID, KnjizenjeOdDatuma,"
        " KnjizenjeDoDatuma) SELECT uid, '2025-02-01', '2026-03-31' FROM sysusers WHERE login = "
        "session_user");
    TfrmFakturiranjeIspisDokumenata f(nullptr, conn, ro);
    f.FormShow();
    EXPECT_EQ(f.dtpOdDatuma->date(), QDate(2025, 2, 1));
    EXPECT_EQ(f.dtpDoDatuma->date(), QDate(2026, 3, 31));
    EXPECT_EQ(f.edtDoBroja->text(), "7");
    // Each end is widened to its own year: 1 February 2025 goes back to 1 January 2025, and 31
    // March 2026 goes on to 31 December 2026.
    f.PostaviDatume('G'); // the whole posting years
    EXPECT_EQ(f.dtpOdDatuma->date(), QDate(2025, 1, 1));
    EXPECT_EQ(f.dtpDoDatuma->date(), QDate(2026, 12, 31));
    EXPECT_EQ(f.leDokumenti->currentText(), QString::fromUtf8("Računi"));
    f.dtpOdDatuma->setDate(QDate(2026, 3, 1));
    f.dtpDoDatuma->setDate(QDate(2026, 3, 1));
    // Called directly after the dates are set; with only 1 March left, the highest invoice number
    // drops from 7 to 3.
    f.PodesiMaxBroj();
    EXPECT_EQ(f.edtOdBroja->text(), "1");
    EXPECT_EQ(f.edtDoBroja->text(), "3");
    // The start now lies after the end, 1 March. Leaving the field pulls the end up to the same
    // day, so the period is never reversed.
    f.dtpOdDatuma->setDate(QDate(2026, 5, 4));
    f.dtpOdDatumaExit();
    EXPECT_EQ(f.dtpDoDatuma->date(), QDate(2026, 5, 4));
    testsupport::postaviNeutralneKuke();
}

// A remote-desktop workstation bound to one unit without insight into the others prints only that
// unit: "Sve" is off and its unit chosen. Locally, or with insight, every unit is offered.
TEST_F(IspisDokumenata, ARemoteWorkstationBoundToOneUnitOffersOnlyThatUnit) {
    // A second unit is needed to tell the cases apart: two entries mean every unit is offered, one
    // means the restriction works.
    id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv) VALUES ('" + ro +
       "', 'Z', 'Zadar')");
    const QString svoja =
        conn.ExecuteScalar("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = '" + pj + "'")
            .toString();
    conn.Execute("DELETE FROM RemoteDesktopKlijenti WHERE Naziv IN ('BLAGAJNA', 'URED')");
    // Both workstations are bound to the same unit and differ only in the insight flag, 0 for
    // BLAGAJNA and 1 for URED.
    conn.Execute("INSERT INTO RemoteDesktopKlijenti (Naziv, RadnaOrganizacijaID, IUDPoslovnaJedinicaID,"
                 " UvidUOstalePoslovneJedinice) VALUES ('BLAGAJNA', '" +
                 ro + "', '" + pj + "', 0), ('URED', '" + ro + "', '" + pj + "', 1)");
    // The environment belongs to the whole process, so the old values are kept and put back at the
    // end for the tests that follow.
    const QByteArray sesija = qgetenv("XRDP_SESSION"), klijent = qgetenv("CLIENTNAME");
    // The local case deliberately uses the name of the restricted workstation: without a remote
    // session the name alone must not limit the choice.
    struct Case {
        const char* naziv;
        const char* sesija; // XRDP_SESSION; empty: a local session
        const char* klijent;
        int jedinica;
        bool sve;
    } cases[] = {
        {"local session", "", "BLAGAJNA", 2, true},
        {"bound, no insight", "1", "BLAGAJNA", 1, false},
        {"bound, with insight", "1", "URED", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        *c.sesija ? qputenv("XRDP_SESSION", c.sesija) : qunsetenv("XRDP_SESSION");
        // Both variables are set before the form is built, and a new form is made for each case so
        // that no earlier choice carries over.
        qputenv("CLIENTNAME", c.klijent);
        TfrmFakturiranjeIspisDokumenata f(nullptr, conn, ro);
        f.FormShow();
        EXPECT_EQ(f.lePoslovnaJedinicaNaziv->count(), c.jedinica);
        EXPECT_EQ(f.rbPoslovnaJedinicaSve->isEnabled(), c.sve);
        if (!c.sve) {
            EXPECT_TRUE(f.rbPoslovnaJedinicaJedna->isChecked());
            EXPECT_EQ(f.lePoslovnaJedinicaNaziv->currentText(), svoja);
        }
    }
    // A variable that was not set reads as a null byte array and is removed again, not left behind
    // as an empty one.
    sesija.isNull() ? qunsetenv("XRDP_SESSION") : qputenv("XRDP_SESSION", sesija);
    klijent.isNull() ? qunsetenv("CLIENTNAME") : qputenv("CLIENTNAME", klijent);
    testsupport::postaviNeutralneKuke();
}

// "Formiranje xml datoteke za e-Računi" hands the print's selection to the e-invoice batch export,
// once the user has the sales right; the report is shown either way.
TEST_F(IspisDokumenata, ThePrintHandsItsSelectionToTheEInvoiceExport) {
    QList<OdabirZaERacune> predani;
    // The handler stores each selection in a local list, so it can be counted and compared without
    // opening an export form.
    uslugeIspisaDokumenata().OtvoriIzvozERacuna = [&](const OdabirZaERacune& o) { predani << o; };
    bool pravo = true;
    // Grants only the access right of the sales module. A request for another module or right is
    // refused, and the first case would then fail.
    framework::shellHooks().ProvjeriPravoModula = [&](const QString& modul, const QString& p, bool) {
        return pravo && modul == "Prodaja" && p == "Pristup";
    };
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    QDir(program.path()).mkdir("izvjestaji");
    env.programFolder = program.path() + "/";
    env.userName = "ana";
    env.connection = &conn;
    const struct {
        const char* opis;
        bool xml, pravo;
        int predano;
    } slucajevi[] = {
        {"ticked, with the right", true, true, 1},
        {"not ticked", false, true, 0},
        {"ticked, without the right", true, false, 0},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The list and the right are shared by the cases, so both are set anew before each form.
        predani.clear();
        pravo = c.pravo;
        TfrmFakturiranjeIspisDokumenata f(nullptr, conn, ro);
        f.FormShow();
        f.rbPoslovnaJedinicaJedna->setChecked(true);
        f.lePoslovnaJedinicaNaziv->setCurrentIndex(f.lePoslovnaJedinicaNaziv->findText("Centrala"));
        f.dtpOdDatuma->setDate(QDate(2026, 3, 1));
        f.dtpDoDatuma->setDate(QDate(2026, 3, 31));
        // A range starting at 2 differs from the default start of 1, which shows that the numbers
        // typed in the form are the ones handed over.
        f.edtOdBroja->setText("2");
        f.edtDoBroja->setText("7");
        f.cbFormirajXmlDatoteku->setChecked(c.xml);
        f.btnPrikaziClick();
        ASSERT_EQ(predani.size(), c.predano);
        if (c.predano == 0)
            continue;
        EXPECT_EQ(predani[0].OdDatuma, QDate(2026, 3, 1));
        EXPECT_EQ(predani[0].DoDatuma, QDate(2026, 3, 31));
        EXPECT_EQ(predani[0].OdBroja, 2);
        EXPECT_EQ(predani[0].DoBroja, 7);
        // IDs are compared as parsed UUIDs, so a difference in letter case or braces between the
        // form's text and the database's does not count.
        EXPECT_EQ(QUuid::fromString(predani[0].DokumentID), QUuid::fromString(racuni));
        EXPECT_EQ(QUuid::fromString(predani[0].PoslovnaJedinicaID), QUuid::fromString(pj));
    }
    // The handler captures this test's local variables by reference and has to be removed before
    // they go out of scope.
    uslugeIspisaDokumenata().OtvoriIzvozERacuna = nullptr;
    testsupport::postaviNeutralneKuke();
}

} // namespace
