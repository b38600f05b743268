// The make-invoice dialog: its proposals (number, payment term) and the reasons that keep OK
// closed, on the test database, offscreen.
#include "sales/pregled/TfrmFakturiranjeUvidNapraviRacun.h"

#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace sales::pregled;

namespace {

// Prepares one legal entity with two units, three marked document kinds, two buyers and a few
// earlier invoices, against which the dialog's proposals can be worked out by hand. The tests
// never show the dialog: they fill its fields, call its methods directly and read back the texts,
// the reasons and the widget to be focused.
class NapraviRacun : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, pj2, racuni, gotovinski, otpremnice, kupac, bezUvjeta, djelatnik, nacin;

    // Adds RETURNING ID itself, so it takes a single INSERT with no such clause of its own.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &conn;
        // Lines go before the headers they point to. The number proposals rest on this clearing:
        // the only earlier invoices are those inserted at the end of SetUp.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, ProdajaRokPlacanjaDana) VALUES ('Dijalog d.o.o.', 15)");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                ro + "', 'Centrala', 'C')");
        pj2 = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                 ro + "', 'Podružnica', 'P')");
        // The shipped invoices, cash invoices and pro-forma invoices (a kind that is not output),
        // their till marks typed into the document kinds' register.
        const std::pair<const char*, const char*> vrste[] = {
            {"Računi", "1"}, {"Gotovinski računi", "2"}, {"Predračuni", "3"}};
        // The register answers with an empty text when it accepts the change; any other text is
        // the reason and ends the setup.
        for (const auto& [naziv, oznaka] : vrste)
            ASSERT_EQ(salestest::postaviVrstuDokumenta(
                          QString::fromUtf8(naziv),
                          {{QStringLiteral("FiskalnaOznakaBlagajne"), QString::fromLatin1(oznaka)}}),
                      QString());
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        gotovinski = salestest::vrstaDokumenta(QStringLiteral("Gotovinski računi"));
        // Despite its name the member holds the pro-forma kind, the non-output kind that the goods
        // check needs.
        otpremnice = salestest::vrstaDokumenta(QStringLiteral("Predračuni"));
        kupac = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac s uvjetima')");
        bezUvjeta = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac bez uvjeta')");
        // A 45-day term valid in 2025 only, and an older 0-day row.
        conn.Execute(
            "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, DoDatuma, RokPlacanja) "
            "VALUES ('" +
            kupac + "', '2025-01-01', '2025-12-31', 45), ('" + kupac + "', '2020-01-01', NULL, 0)");
        djelatnik = id("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Ana')");
        // The shipped bank transfer.
        nacin = salestest::isporuceniRed(QStringLiteral("FakturiranjeNaciniPlacanja"),
                                         QStringLiteral("Oznaka = 'T'"));
        // Earlier invoices: 12 in the unit in 2025, 40 in the other unit, 3 without a unit, 99 in 2024.
        auto zaglavlje = [&](const QString& jedinica, const char* datum, int broj) {
            // The four-argument arg() fills %1 to %4 in one pass and the next one fills %5. The
            // unit's place has no quotes in the template, since it must take either a quoted ID or
            // a bare NULL.
            conn.Execute(
                QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                               "DokumentFakturiranjaID, Datum, Broj) VALUES ('%1', %2, '%3', '%4', %5)")
                    .arg(ro, jedinica.isEmpty() ? QString("NULL") : "'" + jedinica + "'", racuni,
                         QString::fromLatin1(datum))
                    .arg(broj));
        };
        // Each number exposes a different mistake: ignoring the unit would propose 41 for the
        // first unit in 2025 instead of 13, and ignoring the year would propose 100.
        zaglavlje(pj, "2025-05-01", 12);
        zaglavlje(pj2, "2025-05-01", 40);
        zaglavlje({}, "2025-05-01", 3);
        zaglavlje(pj, "2024-12-31", 99);
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
};

TEST_F(NapraviRacun, ProposesTheNumberAndTheDueDate) {
    TfrmFakturiranjeUvidNapraviRacun d(nullptr, ro);
    d.OtvoriUpite();
    d.dtpDatum->SetDate(QDate(2025, 6, 10));
    d.PoslovnaJedinica.Postavi(pj);
    d.Dokument.Postavi(racuni);
    // The proposal is the highest number of the same unit and year plus one, so 12 gives 13 and 40
    // gives 41. An empty unit is a group of its own (3 gives 4), and a year without invoices
    // starts at 1.
    const struct {
        const char* opis;
        QString jedinica;
        QDate datum;
        int broj;
    } brojevi[] = {
        {"the unit's invoices of the year", pj, {2025, 6, 10}, 13},
        {"another unit", pj2, {2025, 6, 10}, 41},
        {"no unit counts the invoices without one", {}, {2025, 6, 10}, 4},
        {"another year", pj, {2026, 1, 2}, 1},
    };
    for (const auto& b : brojevi) {
        SCOPED_TRACE(b.opis);
        d.dtpDatum->SetDate(b.datum);
        d.PoslovnaJedinica.Postavi(b.jedinica);
        d.InicijalizirajBroj();
        EXPECT_EQ(d.edtBroj->text(), QString::number(b.broj));
    }
    // On 10 June 2025 the 45-day row is valid and the due date is 25 July. A year later only the
    // open-ended 0-day row is left; 0 counts as no term, so the entity's 15 days give 25 June
    // 2026.
    const struct {
        const char* opis;
        QString partner;
        QDate datum;
        int dana;
    } rokovi[] = {
        {"the partner's valid term", kupac, {2025, 6, 10}, 45},
        {"its 0-day row keeps the entity's term", kupac, {2026, 6, 10}, 15},
        {"no conditions: the entity's term", bezUvjeta, {2025, 6, 10}, 15},
    };
    for (const auto& r : rokovi) {
        SCOPED_TRACE(r.opis);
        d.dtpDatum->SetDate(r.datum);
        d.PoslovniPartner.Postavi(r.partner);
        d.PodesiRokPlacanja();
        EXPECT_EQ(d.edtRokPlacanjaDana->text(), QString::number(r.dana));
        EXPECT_EQ(d.dtpRokPlacanjaDatum->Date().toDate(), r.datum.addDays(r.dana));
    }
    // Changed while the dialog is open: the same dialog proposed 15 a moment ago, so the term has
    // to be read again at each call.
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET ProdajaRokPlacanjaDana = NULL WHERE ID = '" + ro + "'");
    // With neither a partner's term nor an entity's, the dialog falls back to 30 days.
    d.PoslovniPartner.Postavi(bezUvjeta);
    d.PodesiRokPlacanja();
    EXPECT_EQ(d.edtRokPlacanjaDana->text(), "30");
}

// On a new installation no kind has its till mark yet, so the dialog offers none: the reason says
// why and who gives the mark. Each mark is cleared in the document kinds' register and given back.
TEST_F(NapraviRacun, WithNoKindMarkedTheReasonSaysWhoGivesTheMark) {
    QStringList oznaceni;
    {
        // Gives one text such as "Predračuni=3|Računi=1". With no marked kind the aggregate is
        // NULL, the list comes out empty and the assert below stops the test, which would
        // otherwise prove nothing.
        auto q = conn.ExecuteScalar(
            "SELECT string_agg(Naziv || '=' || FiskalnaOznakaBlagajne, '|' ORDER BY Naziv) FROM "
            "FakturiranjeDokumenti WHERE FiskalnaOznakaBlagajne IS NOT NULL");
        oznaceni = q.toString().split('|', Qt::SkipEmptyParts);
    }
    ASSERT_FALSE(oznaceni.isEmpty());
    // The part before the first "=" is the kind's name; the null QVariant clears its mark.
    for (const QString& o : oznaceni)
        ASSERT_EQ(salestest::postaviVrstuDokumenta(o.section('=', 0, 0),
                                                   {{QStringLiteral("FiskalnaOznakaBlagajne"), QVariant()}})
                      .toStdString(),
                  "");
    {
        TfrmFakturiranjeUvidNapraviRacun d(nullptr, ro);
        d.OtvoriUpite();
        d.dtpDatum->SetDate(QDate(2025, 6, 10));
        d.dtpRokPlacanjaDatum->SetDate(QDate(2025, 7, 10));
        d.edtBroj->setText("13");
        d.PoslovnaJedinica.Postavi(pj);
        d.PoslovniPartner.Postavi(kupac);
        // Asks for a real kind, yet the field stays empty because an unmarked kind is not offered.
        // The clerk and payment method are not set either, but the expected text does not mention
        // them: those are demanded according to the chosen kind.
        d.Dokument.Postavi(racuni);
        QWidget* fokus = nullptr;
        EXPECT_EQ(
            d.Razlozi(&fokus).toStdString(),
            "- Niste izabrali dokument.\r\n  Nude se samo vrste dokumenata s fiskalnom oznakom blagajne, "
            "a nijedna je nema: oznaku postavlja administrator programa.\r\n");
        EXPECT_EQ(fokus, d.Dokument.naziv);
    }
    // The database is shared with other tests, and SetUp marks only three kinds, so every mark
    // read above is written back. section('=', 1) takes all that follows the first "=", which for
    // "Računi=1" is "1".
    for (const QString& o : oznaceni)
        ASSERT_EQ(salestest::postaviVrstuDokumenta(
                      o.section('=', 0, 0), {{QStringLiteral("FiskalnaOznakaBlagajne"), o.section('=', 1)}})
                      .toStdString(),
                  "");
}

TEST_F(NapraviRacun, OkStaysClosedWithEveryReasonInItsOrder) {
    TfrmFakturiranjeUvidNapraviRacun d(nullptr, ro);
    d.OtvoriUpite();
    d.dtpDatum->SetDate(QDate(2025, 6, 10));
    d.dtpRokPlacanjaDatum->SetDate(QDate(2025, 7, 10));
    d.edtBroj->setText("13");
    d.PoslovnaJedinica.Postavi(pj);
    d.PoslovniPartner.Postavi(kupac);
    d.Djelatnik.Postavi(djelatnik);
    d.NacinPlacanja.Postavi(nacin);
    const QString izlazni =
        "- U izabranim dokumentima postoje dokumenti koji su izlazni.\r\n- Takve dokumente ne "
        "možete proknjižiti kao izlazne.\r\n";
    const QString roba =
        "- U izabranim dokumentima postoji roba koja nije usluga i dokument nije izlazni.\r\n  Takve "
        "dokumente morate proknjižiti kao izlazne.\r\n";
    // pripremi spoils a dialog that is otherwise filled correctly; razlozi is the complete
    // expected text, and fokus the field to be focused, null when nothing is wrong.
    struct Slucaj {
        const char* opis;
        QString dokument;
        std::function<void()> pripremi;
        QString razlozi;
        QWidget* fokus;
    };
    const Slucaj slucajevi[] = {
        {"all filled", racuni, [] {}, {}, nullptr},
        {"an invoice needs the payment method and the clerk", racuni,
         [&] {
             // Two reasons at once: the focus goes to the clerk, the field of the last one, as it
             // goes to the unit in the case with three reasons.
             d.Djelatnik.Isprazni();
             d.NacinPlacanja.Isprazni();
         },
         "- Niste izabrali način plaćanja.\r\n- Niste izabrali djelatnika.\r\n", d.Djelatnik.naziv},
        {"a cash invoice needs the clerk only", gotovinski, [&] { d.Djelatnik.Isprazni(); },
         "- Niste izabrali djelatnika.\r\n", d.Djelatnik.naziv},
        {"bad date, number and no unit", racuni,
         [&] {
             // A day that does not exist and a number with a letter: both are typed as text, as a
             // user could do it.
             d.dtpDatum->SetText("31.02.2025.");
             d.edtBroj->setText("12a");
             d.PoslovnaJedinica.Isprazni();
         },
         "- Neispravan datum.\r\n- Neispravan broj.\r\n- Niste izabrali poslovnu jedinicu.\r\n",
         d.PoslovnaJedinica.naziv},
        {"an output source into an output kind", racuni, [&] { d.postojiIzabranIzlazniDokument = true; },
         izlazni, d.Dokument.naziv},
        {"goods on a non-output source into a non-output kind", otpremnice,
         [&] { d.postojiRobaNijeUslugaDokumentNijeIzlazni = true; }, roba, d.Dokument.naziv},
        {"... unless the kinds are not checked",
         otpremnice,
         [&] {
             // The same flag as in the case before, set again because each round clears it; only
             // the switch on the next line makes the reason disappear.
             d.postojiRobaNijeUslugaDokumentNijeIzlazni = true;
             d.FNeKontrolirajPostavkeDokumenta = true;
         },
         {},
         nullptr},
    };
    // One dialog serves all the cases, so each round first restores whatever a case may have
    // changed. The partner and due date are left alone, as no case touches them.
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        d.dtpDatum->SetDate(QDate(2025, 6, 10));
        d.edtBroj->setText("13");
        d.PoslovnaJedinica.Postavi(pj);
        d.Djelatnik.Postavi(djelatnik);
        d.NacinPlacanja.Postavi(nacin);
        d.postojiIzabranIzlazniDokument = d.postojiRobaNijeUslugaDokumentNijeIzlazni = false;
        d.FNeKontrolirajPostavkeDokumenta = false;
        d.Dokument.Postavi(s.dokument);
        // Has to come after the restoring above, which would otherwise undo what the case
        // prepares.
        s.pripremi();
        QWidget* fokus = nullptr;
        EXPECT_EQ(d.Razlozi(&fokus), s.razlozi);
        EXPECT_EQ(fokus, s.fokus);
    }
    // A cash-invoice kind hides the payment method.
    d.Dokument.Postavi(gotovinski);
    // isHidden() tells an explicitly hidden label even though the dialog was never shown;
    // isVisible() would be false for both kinds. Going back to the ordinary invoice checks that
    // the label also returns.
    d.PodesiPrikazNacinaPlacanja();
    EXPECT_TRUE(d.labNacinPlacanja->isHidden());
    d.Dokument.Postavi(racuni);
    d.PodesiPrikazNacinaPlacanja();
    EXPECT_FALSE(d.labNacinPlacanja->isHidden());
}

} // namespace
