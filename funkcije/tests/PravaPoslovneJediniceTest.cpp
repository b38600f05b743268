// Business-unit rights of a bound workstation, the unit filter and the till's posting date.
#include "funkcije/PravaPoslovneJedinice.h"

#include "framework/DialogSeam.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// Checks the rules that bind a workstation to one business unit, and the hour until which a till
// may still post to yesterday. The rules travel as a PravilaRadneStanice value: one test builds it
// by hand and tries the rights, another reads it from RemoteDesktopKlijenti and filters a query
// with it. Checks that can show a message are called with their flag off, for the bare answer, and
// with it on, for the text. The part about this workstation changes environment variables and puts
// them back before checking the results.
const QString A = "{0A000000-0000-0000-0000-00000000000A}";
const QString B = "{0B000000-0000-0000-0000-00000000000B}";

TEST(PravaPoslovneJedinice, ChangeAndViewByPolicy) {
    testsupport::ScriptedDialogs dialogs;
    struct Case {
        const char* naziv;
        // The first member is the unit the workstation is bound to, and empty means not bound, so
        // everything is allowed. The second opens other units for viewing but not for changing,
        // which is why the last case expects false and true.
        PravilaRadneStanice pravila;
        QString jedinica;
        bool azuriranje, uvid;
    } cases[] = {
        {"not bound", {"", false}, B, true, true},
        {"bound to A, own unit", {A, false}, A, true, true},
        {"bound to A, other unit", {A, false}, B, false, false},
        {"bound to A with view of others", {A, true}, B, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        dialogs.clear();
        EXPECT_EQ(ProvjeriPravoAzuriranjaPJ(c.pravila, c.jedinica, false), c.azuriranje);
        EXPECT_EQ(ProvjeriPravoUvidaPJ(c.pravila, c.jedinica, false), c.uvid);
        EXPECT_TRUE(dialogs.shown().isEmpty()); // without the flag nothing is shown
        // The answers were checked above, so these calls matter for their messages alone. Their
        // order is the order in which the texts are expected below.
        ProvjeriPravoAzuriranjaPJ(c.pravila, c.jedinica, true);
        ProvjeriPravoUvidaPJ(c.pravila, c.jedinica, true);
        QStringList poruke;
        for (const auto& s : dialogs.shown()) {
            EXPECT_EQ(s.kind, framework::MessageKind::Warning);
            poruke << s.text;
        }
        QStringList ocekivano;
        if (!c.azuriranje)
            ocekivano << "Nije dozvoljeno ažuriranje za ovu poslovnu jedinicu.";
        if (!c.uvid)
            ocekivano << "Nije dozvoljen uvid za ovu poslovnu jedinicu.";
        // Comparing whole lists also catches a message too many: another unit without the view
        // right gives two warnings, with it one, and the first two cases none.
        EXPECT_EQ(poruke, ocekivano);
    }
}

TEST(PravaPoslovneJedinice, PolicyRowAndUnitFilter) {
    ado::TADOConnection& conn = testsupport::connMain();
    // This key is plain text without braces, so it goes into the SQL as it is, while A and B need
    // mid(1, 36).
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('RDP') RETURNING ID::text")
            .toString();
    conn.Execute("INSERT INTO FakturiranjePoslovneJedinice (ID, RadnaOrganizacijaID, Naziv) VALUES ('" +
                 A.mid(1, 36) + "', '" + ro + "', 'PJ A'), ('" + B.mid(1, 36) + "', '" + ro + "', 'PJ B')");
    conn.Execute("INSERT INTO RemoteDesktopKlijenti (Naziv, RadnaOrganizacijaID, IUDPoslovnaJedinicaID,"
                 " UvidUOstalePoslovneJedinice) VALUES ('KASA1', '" +
                 ro + "', '" + A.mid(1, 36) + "', 0), ('KASA2', '" + ro + "', '" + A.mid(1, 36) + "', 1)");
    const PravilaRadneStanice kasa1 = UcitajPravilaRadneStanice(conn, ro, "KASA1");
    // The key was stored without braces and has to come back exactly as A is written, in braces
    // and upper case, because units are compared as text here.
    EXPECT_EQ(kasa1.IUDPoslovnaJedinicaID, A);
    EXPECT_FALSE(kasa1.UvidUOstalePoslovneJedinice);
    EXPECT_TRUE(UcitajPravilaRadneStanice(conn, ro, "KASA2").UvidUOstalePoslovneJedinice);
    // A client without a row counts as not bound, the same as an empty unit.
    EXPECT_TRUE(UcitajPravilaRadneStanice(conn, ro, "NEPOZNAT").IUDPoslovnaJedinicaID.isEmpty());

    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = '" + ro +
                  "' ORDER BY Naziv");
    q.Open();
    q.SetFilter("Naziv='PJ B'"); // a filter set before is replaced
    // KASA2 may view other units, so there is nothing to restrict: the answer is false and the
    // earlier filter stays as it was.
    EXPECT_FALSE(FiltrirajPoPoslovnojJedinici(UcitajPravilaRadneStanice(conn, ro, "KASA2"), q));
    EXPECT_EQ(q.Filter(), "Naziv='PJ B'");
    ASSERT_TRUE(FiltrirajPoPoslovnojJedinici(kasa1, q));
    EXPECT_TRUE(q.Filtered());
    EXPECT_EQ(q.Filter(), "ID='" + A + "'");
    QStringList vidljive;
    // The query was opened before the filter was set and holds both units, so seeing PJ A alone
    // proves that the filter acts on rows already loaded.
    for (q.First(); !q.Eof(); q.Next())
        vidljive << q.FieldByName("Naziv").AsString();
    EXPECT_EQ(vidljive, QStringList{"PJ A"});

    // The rules of this workstation: its row only over a remote-desktop connection, found by the
    // client's name.
    const QByteArray sesija = qgetenv("XRDP_SESSION"), klijent = qgetenv("CLIENTNAME");
    // KASA1 has a row that binds it to A. With no session variable that row must not be used, so
    // the result below is unbound.
    qunsetenv("XRDP_SESSION");
    qputenv("CLIENTNAME", "KASA1");
    const PravilaRadneStanice lokalno = PravilaOveRadneStanice(conn, ro);
    qputenv("XRDP_SESSION", "1");
    const PravilaRadneStanice udaljeno = PravilaOveRadneStanice(conn, ro);
    // The session is still set and just the name changes, so this shows that the client's name is
    // read anew on each call.
    qputenv("CLIENTNAME", "NEPOZNAT");
    const PravilaRadneStanice nepoznato = PravilaOveRadneStanice(conn, ro);
    // A null value means the variable did not exist before, so it is removed again and not left
    // behind as an empty one.
    sesija.isNull() ? qunsetenv("XRDP_SESSION") : qputenv("XRDP_SESSION", sesija);
    klijent.isNull() ? qunsetenv("CLIENTNAME") : qputenv("CLIENTNAME", klijent);
    EXPECT_TRUE(lokalno.IUDPoslovnaJedinicaID.isEmpty());
    EXPECT_EQ(udaljeno.IUDPoslovnaJedinicaID, A);
    EXPECT_FALSE(udaljeno.UvidUOstalePoslovneJedinice);
    EXPECT_TRUE(nepoznato.IUDPoslovnaJedinicaID.isEmpty());
}

TEST(ProvjeriDatumKnjizenjaBlagajne, YesterdayUntilTheHour) {
    testsupport::ScriptedDialogs dialogs;
    const QDate danas(2025, 3, 10);
    // The current time is passed in as an argument, so the cases do not depend on the real clock.
    auto u = [&danas](int sat, int minuta) { return QDateTime(danas, QTime(sat, minuta)); };
    const QString tekstA =
        "Nakon 7 sati ovoga dana nije dozvoljeno\r\nknjiženje s prethodnim datumom.\r\n\r\n"
        "Zaključite blagajnu za prethodni datum\r\ni zatim je otvorite s današnjim datumom.";
    auto tekstB = [](const char* datum) {
        return QString(
                   "Knjiženje s datumom %1 nije dozvoljeno.\r\n\r\nZaključite blagajnu za navedeni datum\r\n"
                   "i zatim je otvorite s današnjim datumom.")
            .arg(datum);
    };
    struct Case {
        const char* naziv;
        QDate datum;
        // The hour until which yesterday is still allowed, itself excluded: with 7, 06:59 passes
        // and 07:00 does not. With 0 yesterday is refused all day, and with 24 it is allowed all
        // day, since the hour never gets past 23.
        int sat;
        QDateTime sada;
        bool dozvoljeno;
        QString poruka;
    } cases[] = {
        {"today, late", danas, 0, u(23, 59), true, ""},
        {"yesterday at 06:59, hour 7", danas.addDays(-1), 7, u(6, 59), true, ""},
        {"yesterday at 07:00, hour 7", danas.addDays(-1), 7, u(7, 0), false, tekstA},
        {"yesterday, hour 0", danas.addDays(-1), 0, u(0, 1), false,
         QString(tekstA).replace("Nakon 7", "Nakon 0")},
        {"yesterday, hour 24", danas.addDays(-1), 24, u(23, 59), true, ""},
        {"tomorrow", danas.addDays(1), 7, u(1, 0), false, tekstB("11.03.2025.")},
        {"three days ago", danas.addDays(-3), 24, u(1, 0), false, tekstB("07.03.2025.")},
    };
    // The hour matters for yesterday only. Three days ago is refused even with 24, and tomorrow is
    // refused at 01:00 with 7; both get the text that names the date.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        dialogs.clear();
        EXPECT_EQ(ProvjeriDatumKnjizenjaBlagajne(false, c.datum, c.sat, c.sada), c.dozvoljeno);
        EXPECT_TRUE(dialogs.shown().isEmpty());
        ProvjeriDatumKnjizenjaBlagajne(true, c.datum, c.sat, c.sada);
        if (c.dozvoljeno) {
            EXPECT_TRUE(dialogs.shown().isEmpty());
        } else {
            // A fatal check, because the next line reads the first message and there must be one.
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.shown()[0].kind, framework::MessageKind::Error);
            EXPECT_EQ(dialogs.lastText(), c.poruka);
        }
    }
}

} // namespace
