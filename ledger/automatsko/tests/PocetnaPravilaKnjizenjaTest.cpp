// The posting rules a new installation ships: on a database holding nothing but the initial
// data, the bookkeeper's period runs of issued invoices, cash sales and receipt notes find every
// rule and account kind they need, and say nothing of missing rules.
#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "platform/ado/TADOConnection.h"
#include "shell/ConstantValues.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace ledger::automatsko;

namespace {

// Seeds the shipped defaults over the owner's connection, then posts January 2026 over a second
// connection that belongs to a new user with just two rights in the ledger module. The test adds
// an entity but no documents, so each run must return 0. That 0 alone would not tell an empty
// period from a run that stopped early, so the collected messages must be empty too.
TEST(PocetnaPravilaKnjizenja, ThePeriodRunsOfANewInstallationFindTheirRules) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP() << "no test cluster";
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    {
        // Notices raised while seeding go to this block's own object, apart from seam, whose texts
        // are checked at the end.
        testsupport::ScriptedDialogs tiho;
        const testsupport::BezZadanihPrava zadanaPrava;
        tiho.allowUnscriptedNotices(true);
        ASSERT_TRUE(shell::InicijalizacijaPodataka(vlasnik, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                                "/shell/constantvalues.ini"));
    }
    // The process id keeps the user name distinct between test processes running at the same time.
    const QString ime = "knjigovoda_" + QString::number(QCoreApplication::applicationPid());
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(ime, "Knjige-3");
    // The bookkeeper's job: adding to the general ledger and changing it.
    for (const char* pravo : {"Dodavanje", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Financijsko knjigovodstvo"),
                                             QString::fromLatin1(pravo));
    ado::TADOConnection& knjigovoda = *veza;
    // The key is built in braces and upper case, the same form vrsta returns for document kinds.
    const QString ro =
        vlasnik
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Dućan d.o.o.', 1) "
                           "RETURNING '{' || upper(ID::text) || '}'")
            .toString();
    auto vrsta = [&](const char* naziv) {
        return vlasnik
            .ExecuteScalar(QStringLiteral("SELECT '{' || upper(ID::text) || '}' FROM FakturiranjeDokumenti "
                                          "WHERE Naziv = '%1'")
                               .arg(QString::fromUtf8(naziv)))
            .toString();
    };
    QStringList poruke;
    OkruzenjeKnjizenja o{knjigovoda, ro, ime, QDate(2026, 2, 2), {}, {}};
    // The lambda holds poruke by reference, so the list must outlive every run made from o.
    o.Poruka = [&poruke](const QString& t) { poruke << t; };
    const QDate od(2026, 1, 1), do_(2026, 1, 31);
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    {
        SCOPED_TRACE("Računi");
        AutomatskoKnjizenje k(o);
        const QString id = vrsta("Računi");
        // An empty id would mean the kind was not seeded, and a 0 from the run would then prove
        // nothing.
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(k.KnjiziIzlazneRacune({}, id, true, od, do_, false), 0);
        EXPECT_EQ(poruke, QStringList());
    }
    for (const char* g : {"Računi krajnja potrošnja", "Gotovinski računi"}) {
        SCOPED_TRACE(g);
        // The list is shared by all runs; without clearing, one run's message would fail the later
        // ones as well.
        poruke.clear();
        AutomatskoKnjizenje k(o);
        const QString id = vrsta(g);
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(k.KnjiziGotovinskeRacune({}, id, true, od, do_), 0);
        EXPECT_EQ(poruke, QStringList());
    }
    {
        SCOPED_TRACE("Prijemni listovi");
        poruke.clear();
        AutomatskoKnjizenje k(o);
        const QString id = vrsta("Prijemni listovi");
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(k.KnjiziPrijemneListove({}, id, true, od, do_, false), 0);
        EXPECT_EQ(poruke, QStringList());
    }
    // Covers texts that reached a dialog instead of o.Poruka; other notices are let through.
    for (const auto& s : seam.shown())
        EXPECT_FALSE(s.text.contains("Nisu definirana")) << s.text.toStdString();
}

} // namespace
