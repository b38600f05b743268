// The overview's list statement per kind and filter, on the test database.
#include "sales/pregled/UvidDokumenata.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales::pregled;

namespace {

// Runs the statement that SQLUvida builds for a filter and compares the documents it returns, by
// short name and in order, with hand-written lists. SetUp clears the tables and seeds a small set
// of documents; red inserts one and files its ID in dok, and lista runs a filter and turns the IDs
// back into names through the same map. The table-driven test starts each case from the March
// filter and alters only what that case is about. The last test checks DoDatumaUvida on plain
// dates and uses none of the seeded rows.
class UvidDokumenata : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, drugaRo, pj1, pj2, otpremnice, ponude, racuni, primke, alfa, beta, kontakt, status, doprema;
    // Documents by a short name.
    QMap<QString, QString> dok;

    // The statement must be an INSERT without a closing semicolon, since the RETURNING clause is
    // appended to its text.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    // An ID as the map keeps it, whatever the spelling the layer gives it.
    static QString kljuc(QString g) { return g.remove('{').remove('}').toLower(); }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        // Links and items go before the headers, so no row is left pointing at a deleted document.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeVeze; DELETE FROM FakturiranjeRacuniOtpremnice;"
            " DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Uvid d.o.o.', '12345678903')");
        drugaRo =
            salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga d.o.o.')");
        pj1 = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                 ro + "', 'Centrala', 'C')");
        pj2 = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                 ro + "', 'Podružnica', 'P')");
        // The shipped delivery notes, offers, invoices and receipts.
        otpremnice = salestest::vrstaDokumenta(QStringLiteral("Otpremnice"));
        ponude = salestest::vrstaDokumenta(QStringLiteral("Ponude"));
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        primke = salestest::vrstaDokumenta(QStringLiteral("Primke"));
        alfa = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Alfa')");
        beta = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Beta')");
        kontakt =
            id("INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica) VALUES ('" +
               alfa + "', 'Split')");
        status = salestest::isporuceni("StatusiKnjizenja", "Oznaka = 'Z'"); // the shipped closed status
        doprema = id("INSERT INTO FakturiranjeNaciniDopreme (Naziv) VALUES ('Kamion')");
        //   name  kind        unit partner date                 number
        red("O1", otpremnice, pj1, alfa, "2025-03-01 00:00", 1);
        // The one document in the second unit, so the unit filter must return it alone.
        red("O2", otpremnice, pj2, beta, "2025-03-15 18:30", 2);
        // Midnight of 1 April is the first moment outside March; a to-date bound that included it
        // would let O3 into the March lists.
        red("O3", otpremnice, pj1, alfa, "2025-04-01 00:00", 3);
        // The last minute of 31 March still belongs to the period, so the to-date has to count as
        // a whole day; comparing with 31 March 00:00 would lose P1.
        red("P1", ponude, pj1, beta, "2025-03-31 23:59", 1);
        red("R1", racuni, pj1, alfa, "2025-03-20 00:00", 1);
        red("U1", primke, pj1, alfa, "2025-03-10 00:00", 1);
        // Shares kind, unit and partner with O1 and lies inside March; only the organisation
        // differs, so its absence from the lists rests on the entity condition alone.
        red("X1", otpremnice, pj1, alfa, "2025-03-10 00:00", 9, drugaRo);
        // Has to follow the red calls, because dok["O3"] is filled there. No other document gets a
        // contact, status or delivery method.
        conn.Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerKontaktID = '" + kontakt +
                     "', StatusKnjizenjaID = '" + status + "', NacinDopremeID = '" + doprema +
                     "' WHERE ID = '" + dok["O3"] + "'");
        // O1 is invoiced by R1 (a link of both tables), P1 only through the base-document link.
        conn.Execute("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES ('" + dok["O1"] + "', '" +
                     dok["R1"] + "'), ('" + dok["P1"] + "', '" + dok["R1"] + "')");
        // P1 is left out of this table on purpose: the two "not invoiced" cases differ in whether
        // its other link counts.
        conn.Execute("INSERT INTO FakturiranjeRacuniOtpremnice (OtpremnicaID, RacunID) VALUES ('" +
                     dok["O1"] + "', '" + dok["R1"] + "')");
    }
    // An empty organizacija means the test's own entity, ro. The five texts go in with one arg
    // call, so a percent sign inside a value is not taken for a marker; the number then fills %6.
    void red(const QString& ime, const QString& vrsta, const QString& jedinica, const QString& partner,
             const char* datum, int broj, const QString& organizacija = {}) {
        dok[ime] = kljuc(
            id(QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                              "DokumentFakturiranjaID, PoslovniPartnerID, Datum, Broj) VALUES ('%1', '%2', "
                              "'%3', '%4', '%5', %6)")
                   .arg(organizacija.isEmpty() ? ro : organizacija, jedinica, vrsta, partner,
                        QString::fromLatin1(datum))
                   .arg(broj)));
    }
    // Names come back in row order, which lets the cases check sorting too. An ID that is not in
    // dok would show up as an empty name instead of vanishing from the list.
    QStringList lista(const FilterUvida& f) {
        const UpitUvida u = SQLUvida(f);
        ado::TADOQuery q(nullptr, "qMain");
        q.SetConnection(&conn);
        q.SQL.SetText(u.sql);
        // The parameters exist only once the SQL text is set, so binding comes after SetText and
        // before Open.
        for (const auto& [ime, v] : u.vrijednosti)
            q.Parameters.ParamByName(ime).SetValue(v);
        q.Open();
        QStringList imena;
        for (q.First(); !q.Eof(); q.Next())
            imena << dok.key(kljuc(q.FieldByName("ID").AsString()));
        return imena;
    }
    // Sets only the entity and the dates. The cases rely on the defaults of FilterUvida for the
    // rest: the period applies and the order is by partner.
    FilterUvida ozujak() {
        FilterUvida f;
        f.radnaOrganizacijaID = ro;
        f.odDatuma = QDate(2025, 3, 1);
        f.doDatuma = QDate(2025, 3, 31);
        return f;
    }
};

TEST_F(UvidDokumenata, ListsTheSalesKindsOfTheEntityUnderEachFilter) {
    const struct {
        const char* opis;
        std::function<void(FilterUvida&)> postavi;
        QStringList ocekivano;
    } slucajevi[] = {
        // By partner, then date: Alfa's O1 (1.3.), R1 (20.3.), then Beta's O2, P1. No purchase kind, no other
        // entity.
        {"March, every sales kind", [](FilterUvida&) {}, {"O1", "R1", "O2", "P1"}},
        {"all dates", [](FilterUvida& f) { f.period = false; }, {"O1", "R1", "O3", "O2", "P1"}},
        {"one unit", [this](FilterUvida& f) { f.poslovnaJedinicaID = pj2; }, {"O2"}},
        {"one partner", [this](FilterUvida& f) { f.poslovniPartnerID = beta; }, {"O2", "P1"}},
        {"one kind by name", [](FilterUvida& f) { f.dokumentNaziv = "Otpremnice"; }, {"O1", "O2"}},
        {"a purchase kind named", [](FilterUvida& f) { f.dokumentNaziv = "Primke"; }, {"U1"}},
        {"status, delivery and contact",
         [this](FilterUvida& f) {
             // O3 is dated in April, so the March period would hide it whatever the other
             // conditions say.
             f.period = false;
             f.statusID = status;
             f.nacinDopremeID = doprema;
             // The flag switches the contact condition on and kontaktID supplies its value; the
             // next case sets the flag alone and expects an empty list.
             f.jedanKontakt = true;
             f.kontaktID = kontakt;
         },
         {"O3"}},
        {"a contact choice without a contact matches nothing",
         [](FilterUvida& f) { f.jedanKontakt = true; },
         {}},
        // Not invoiced: invoices never, O1 and P1 are linked as base documents.
        {"not invoiced", [](FilterUvida& f) { f.bezRacuna = true; }, {"O2"}},
        // One kind without document checks: only the delivery-note links count.
        {"not invoiced, kind without checks",
         [](FilterUvida& f) {
             f.bezRacuna = true;
             f.dokumentNaziv = "Ponude";
             // P1 is linked to R1 only in FakturiranjeVeze. With this flag that link no longer
             // counts and P1 is listed, while the case above leaves it out because of the same
             // link.
             f.dokumentNeKontrolira = true;
         },
         {"P1"}},
        {"by internal number",
         [](FilterUvida& f) { f.poredak = PoredakUvida::PoInternomBroju; },
         {"O1", "P1", "R1", "O2"}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // A fresh filter for each case, so no setting carries over to the next one.
        FilterUvida f = ozujak();
        s.postavi(f);
        const QStringList dobiveno = lista(f);
        if (f.poredak == PoredakUvida::PoInternomBroju) {
            // Numbers 1, 1, 1, 2: the three first numbers in any order, then O2.
            ASSERT_EQ(dobiveno.size(), 4);
            // The size check above ends the test on a wrong count, so last() and end() - 1 never
            // meet an empty list.
            EXPECT_EQ(dobiveno.last(), "O2");
            // Three remaining entries that form a set of three names also prove that none is
            // repeated.
            EXPECT_EQ(QSet<QString>(dobiveno.begin(), dobiveno.end() - 1), (QSet<QString>{"O1", "P1", "R1"}));
        } else {
            EXPECT_EQ(dobiveno, s.ocekivano);
        }
    }
}

// Both ends of the period count as inside. A day before the start gives the end as well, not the
// start: 31.12.2024 gives 31.12.2025.
TEST_F(UvidDokumenata, ProposedToDateIsTodayInsideThePostingPeriodElseItsEnd) {
    const QDate od(2025, 1, 1), doD(2025, 12, 31);
    const struct {
        QDate danas, ocekivano;
    } slucajevi[] = {{{2024, 12, 31}, doD},
                     {{2025, 1, 1}, {2025, 1, 1}},
                     {{2025, 6, 15}, {2025, 6, 15}},
                     {{2025, 12, 31}, {2025, 12, 31}},
                     {{2026, 1, 2}, doD}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(DoDatumaUvida(s.danas, od, doD), s.ocekivano) << s.danas.toString().toStdString();
}

} // namespace
