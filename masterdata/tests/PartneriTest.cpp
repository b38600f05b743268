// Business partners: the save rules (names, OIB by country, e-mail pages), the duplicate
// OIB question, the delete rules, the e-invoice contact copies and the partner filter.
#include "masterdata/FilterRegistra.h"
#include "masterdata/ListaPoslovnihPartnera.h"
#include "masterdata/PravilaPoslovnogPartnera.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// Gives its tests one stored partner, Test PP Alfa from Zagreb. Cleaning is done before a test and
// not after it, so rows left by a broken run do no harm. A partner added by a test must have a
// Naziv1 that begins with "Test PP", or the next SetUp will not remove it.
class Partneri : public ::testing::Test {
protected:
    void SetUp() override {
        // The contacts table is emptied whole, not just for the test partners, so these tests need
        // a database whose contacts may be lost.
        db().Execute(
            "DELETE FROM PoslovniPartneriKontakti; DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv = "
            "'Test PP jedinica'; DELETE FROM PoslovniPartneri WHERE Naziv1 LIKE 'Test PP%'");
        postojeci = db().ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, PorezniBroj) VALUES "
                                       "('Test PP Alfa', 'Zagreb', '94577403194') RETURNING ID")
                        .toString();
    }
    // Key of Test PP Alfa as text, new for each test because the row is inserted again.
    QString postojeci;
};

} // namespace

// The country is an argument of its own, not a field of the record. An empty country and
// "hrvatska" in small letters both lead to the OIB check. For 1234567890 the check digit by ISO
// 7064 MOD 11,10 works out as 3, so the number ending in 1 is no valid OIB; 6943515153 gives 10,
// which is written as 0, so 69435151530 is valid.
TEST_F(Partneri, SaveRulesByCountryAndPage) {
    struct {
        const char* naziv1;
        const char* oib;
        const char* drzava;
        const char* email;
        const char* eRacunEmail;
        const char* poruka; // beginning of the refusal; empty: accepted
        // Page of the window that holds the refused field; compared whole, unlike the message.
        const char* stranica;
    } const slucajevi[] = {
        {"  ", "", "", "", "", "Morate upisati Naziv 1 poslovnog partnera.", "Osnovno"},
        {"Test PP Beta", "12345678901", "", "", "", "Neispravan OIB:", "Osnovno"},
        {"Test PP Beta", "12345678901", "hrvatska", "", "", "Neispravan OIB:", "Osnovno"},
        {"Test PP Beta", "12345678901", "Njemačka", "", "", "", ""}, // a foreign VAT number is not checked
        {"Test PP Beta", "69435151530", "", "a@b.hr;c@d.hr", "", "", ""},
        {"Test PP Beta", "", "", "a@b.hr;ne valja", "",
         "Neispravna e-mail adresa za kontakt [kartica Osnovno]", "Osnovno"},
        {"Test PP Beta", "", "", "", "x@", "Neispravna e-mail adresa za eRačun [kartica eRačuni]", "eRačuni"},
    };
    PravilaPoslovnogPartnera pravila(db());
    for (const auto& s : slucajevi) {
        // Built anew for each row, because ProvjeriSpremanje may rewrite the values it is given.
        Zapis z{{"ID", ""},
                {"Naziv1", QString::fromUtf8(s.naziv1)},
                {"PorezniBroj", s.oib},
                {"EMail", s.email},
                {"eRacunKontaktEmail", s.eRacunEmail}};
        const Greska g = pravila.ProvjeriSpremanje(z, QString::fromUtf8(s.drzava));
        const QString poruka = QString::fromUtf8(s.poruka);
        // An accepted row needs the separate isEmpty test: startsWith with an empty text is true
        // for any message, so a refusal would slip through. The failure text is percent-encoded
        // except for spaces and colons, which keeps it plain ASCII.
        EXPECT_TRUE(poruka.isEmpty() ? g.redak.isEmpty() : g.redak.startsWith(poruka))
            << s.oib << " " << s.email << ": " << g.redak.toUtf8().toPercentEncoding(" :").toStdString();
        EXPECT_EQ(g.stranica, QString::fromUtf8(s.stranica)) << s.email;
    }
}

TEST_F(Partneri, NamesAreNormalisedAndCut) {
    // One value for each kind of clean-up: spaces are put around "&" and runs of spaces shrink to
    // one, 60 characters are cut to 50 without a refusal, and outer spaces are dropped.
    Zapis z{
        {"Naziv1", "Test PP Alfa&Beta   d.o.o."}, {"Naziv2", QString(60, 'x')}, {"SkraceniNaziv", " A  B "}};
    // The results are read from z afterwards, since the check changes the record in place and
    // returns only the refusal.
    EXPECT_EQ(PravilaPoslovnogPartnera(db()).ProvjeriSpremanje(z, "").redak, "");
    EXPECT_EQ(z.value("Naziv1"), "Test PP Alfa & Beta d.o.o.");
    EXPECT_EQ(z.value("Naziv2"), QString(50, 'x'));
    EXPECT_EQ(z.value("SkraceniNaziv"), "A B");
}

TEST_F(Partneri, DuplicateOibAsksAndListsTheOthers) {
    PravilaPoslovnogPartnera pravila(db());
    // The second argument is the partner being saved. Its own row is left out, so saving Alfa
    // again raises no question.
    EXPECT_EQ(pravila.UpozorenjeIstiOIB("94577403194", postojeci), "");
    // Partners without an OIB are not duplicates of one another.
    EXPECT_EQ(pravila.UpozorenjeIstiOIB("", ""), "");
    // With no key given, Alfa itself counts as another partner. It is listed as Naziv1 - Naziv2,
    // and the text ends in a question because this warns and does not refuse.
    EXPECT_EQ(pravila.UpozorenjeIstiOIB("94577403194", ""),
              "POZOR!\r\n\r\nVeć postoji poslovni partner s tim OIB-om:\r\n- Test PP Alfa - "
              "Zagreb\r\n\r\nŽelite ipak "
              "spremiti podatke za ovog poslovnog partnera?");
}

TEST_F(Partneri, TheDatabaseRefusesTheSameTwoNames) {
    // The pair is guarded by the table itself, so it also holds for an insert that does not pass
    // through the save rules.
    EXPECT_THROW(
        db().Execute("INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Test PP Alfa', 'Zagreb')"),
        ado::EDatabaseError);
    // Only the pair must be unique: the same Naziv1 with another Naziv2 goes in, and a throw here
    // would fail the test.
    db().Execute("INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Test PP Alfa', 'Split')");
}

TEST_F(Partneri, DeleteRules) {
    PravilaPoslovnogPartnera pravila(db());
    EXPECT_EQ(pravila.ZabranaBrisanja(postojeci), "");
    // One contact is enough to block the partner's deletion, even before a unit refers to that
    // contact.
    const QString kontakt =
        db().ExecuteScalar("INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, ImeIPrezime) "
                           "VALUES ('" +
                           postojeci + "', 'Ana') RETURNING ID")
            .toString();
    EXPECT_EQ(pravila.ZabranaBrisanja(postojeci),
              "Prvo ažurirajte matični podatak u Poslovnim jedinicama (sekcija Poslovni partner).");
    // The contact itself stays deletable until a unit holds its key in PoslovniPartnerKontaktID,
    // which the next insert brings about.
    EXPECT_EQ(pravila.ZabranaBrisanjaKontakta(postojeci, kontakt), "");
    db().Execute(
        "INSERT INTO FakturiranjePoslovneJedinice (Naziv, PoslovniPartnerKontaktID) VALUES ('Test PP "
        "jedinica', '" +
        kontakt + "')");
    // Differs from the partner's refusal by a line break in place of the space before "(sekcija";
    // both are compared whole.
    EXPECT_EQ(pravila.ZabranaBrisanjaKontakta(postojeci, kontakt),
              "Prvo ažurirajte matični podatak u Poslovnim jedinicama\r\n(sekcija Poslovni partner).");
}

// The label above a register says in words what its filter lets through.
TEST(OpisFiltera, TheListFilterInWords) {
    struct Case {
        const char* izraz;
        const char* opis;
    };
    // The base condition on an empty name adds no words; the others are joined by commas in their
    // order and the first gets a capital. LIKE '%x%' reads as "sadrži" and 'x%' as "počinje s",
    // doubled quotes become single, and 12.5000 is shown as 12,5000. An AND inside quotes must not
    // split the condition, as '%a AND b%' shows.
    const Case cases[] = {
        {"Naziv1 <> '' ", ""},
        {"(StatusNeaktivno = 0 OR StatusNeaktivno = NULL)", "Samo aktivni partneri"},
        {"Naziv1 <> '' AND Naziv1 LIKE '%O''Brien%' AND Mjesto = 'Split' AND Kupac = 1 ",
         "Naziv 1 sadrži „O'Brien“, mjesto: Split, kupac"},
        {"Naziv1 <> '' AND StatusNeaktivno = 1", "Samo neaktivni partneri"},
        {"Naziv <> '' AND Sifra LIKE 'AB%' AND Dobavljac = 1 AND StatusAktivnosti = 0 ",
         "Šifra počinje s „AB“, dobavljač, samo aktivni artikli"},
        {"Naziv <> '' AND Cijena = 12.5000 AND KpdID = NULL ", "Cijena = 12,5000, bez KPD oznake"},
        {"Naziv <> '' AND Naziv LIKE '%a AND b%' ", "Naziv sadrži „a AND b“"},
        {"Naziv <> '' AND KlasifikatorID = '{00000000-0000-0000-0000-0000000000A1}' ",
         "Klasifikator: Pekarski proizvodi"},
    };
    // Turns a key into a name for the label. The caller supplies it, so no classifier row is
    // needed here; an unknown key gives an empty text.
    const auto naziv = [](const QString& stupac, const QString& vrijednost) {
        return stupac == "KlasifikatorID" && vrijednost == "{00000000-0000-0000-0000-0000000000A1}"
                   ? QStringLiteral("Pekarski proizvodi")
                   : QString();
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpisFiltera(QString::fromUtf8(c.izraz), naziv), QString::fromUtf8(c.opis)) << c.izraz;
}

TEST(FilterPartnera, FilteredExactlyWhenTheExpressionDiffersFromTheBase) {
    // With nothing chosen the result is the active partners, which already counts as filtered;
    // only kOsnovaPartnera does not.
    EXPECT_EQ(FilterPartnera({}, {}, false), kAktivniPartneri);
    EXPECT_TRUE(FiltriranoPartneri(FilterPartnera({}, {}, false)));
    // The third member of a condition chooses between "=" (true) and LIKE '%...%' (false). The
    // quote in the name is doubled, and no status condition is added once other conditions are
    // given.
    EXPECT_EQ(FilterPartnera({{"Naziv1", "O'Brien", false}, {"Mjesto", "Split", true}}, {"Kupac"}, false),
              "Naziv1 <> '' AND Naziv1 LIKE '%O''Brien%' AND Mjesto = 'Split' AND Kupac = 1 ");
    // A condition with an empty value is dropped.
    EXPECT_EQ(FilterPartnera({{"Naziv2", "", false}}, {}, true), "Naziv1 <> '' AND StatusNeaktivno = 1");
    EXPECT_FALSE(FiltriranoPartneri(kOsnovaPartnera));

    // The expressions select the rows they say on the data layer's filter.
    db().Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 LIKE 'Test FP%';"
                 "INSERT INTO PoslovniPartneri (Naziv1, Mjesto, Kupac, StatusNeaktivno) VALUES "
                 "('Test FP O''Brien', 'Split', 1, 0), ('Test FP Drugi', 'Split', NULL, NULL), "
                 "('Test FP Stari', 'Zadar', 1, 1)");
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText(
        "SELECT Naziv1, Mjesto, Kupac, StatusNeaktivno FROM PoslovniPartneri WHERE Naziv1 LIKE 'Test FP%'");
    q.Open();
    // Sets the filter on the open query and counts the rows left, without running the SQL again.
    auto broj = [&](const QString& izraz) {
        q.SetFilter(izraz);
        q.SetFiltered(true);
        return q.RecordCount();
    };
    // Counts the rows with status 0 and NULL: in this filter "= NULL" matches an empty value,
    // which it would not do in SQL.
    EXPECT_EQ(broj(kAktivniPartneri), 2);
    // LIKE ignores case here. Test FP Stari is a buyer too, but its name does not match.
    EXPECT_EQ(broj(FilterPartnera({{"Naziv1", "o'brien", false}}, {"Kupac"}, false)), 1);
    EXPECT_EQ(broj(FilterPartnera({}, {}, true)), 1);
    EXPECT_EQ(broj(FilterPartnera({{"Mjesto", "Split", true}}, {}, false)), 2);
}

TEST(ERacunKontakt, CopiesGoToTheirEInvoiceColumns) {
    EXPECT_EQ(PravilaPoslovnogPartnera::ERacunKopija("KontaktOsoba"), "eRacunKontaktOsoba");
    // More than a prefix: "Kontakt" is added and the capital M becomes small. A field without a
    // copy, such as Telefon2, gives an empty name.
    EXPECT_EQ(PravilaPoslovnogPartnera::ERacunKopija("EMail"), "eRacunKontaktEmail");
    EXPECT_EQ(PravilaPoslovnogPartnera::ERacunKopija("Telefon"), "eRacunKontaktTelefon");
    EXPECT_EQ(PravilaPoslovnogPartnera::ERacunKopija("Telefon2"), "");
}

TEST_F(Partneri, ListPrintNarrowsByRangeAndContractAndGroupsTheChosenColumns) {
    // SetUp does not touch Poste, so this test clears its own row. Partners that pointed to it are
    // already gone by then.
    db().Execute("DELETE FROM Poste WHERE Naziv = 'Test PP Pošta'");
    const QString posta =
        db().ExecuteScalar("INSERT INTO Poste (Broj, Naziv) VALUES ('99997', 'Test PP Pošta') RETURNING ID")
            .toString();
    // Each condition drops a different partner: Gama lies in the range but has no contract, Zeta
    // has one but lies past "Test PP H", and only Beta meets both.
    db().Execute(
        "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, PorezniBroj, MaticniBroj, UgovorniPartner, PostaID, "
        "Mjesto) VALUES ('Test PP Beta', 'B', '11', '0001', 1, '" +
        posta +
        "', 'Drugo mjesto'), ('Test PP Gama', 'G', '22', '0002', 0, NULL, NULL), "
        "('Test PP Zeta', 'Z', '33', '0003', 1, NULL, NULL)");
    ado::TADOQuery q;
    q.SetConnection(&db());
    // The bounds are passed even when raspon is false, and must then have no effect. Partners
    // outside the test are skipped by name. The query stays open on the last list, which the
    // Locate below relies on.
    const auto nazivi = [&](bool raspon, bool ugovorni) {
        q.Close();
        q.SQL.SetText(SqlListePartnera(raspon, "Test PP B", "Test PP H", ugovorni));
        q.Open();
        QStringList n;
        for (; !q.Eof(); q.Next())
            if (q.FieldByName("Naziv1").AsString().startsWith("Test PP"))
                n << q.FieldByName("Naziv1").AsString();
        return n;
    };
    EXPECT_EQ(nazivi(true, true), QStringList({"Test PP Beta"}));
    EXPECT_EQ(nazivi(true, false), QStringList({"Test PP Beta", "Test PP Gama"}));
    EXPECT_EQ(nazivi(false, true), QStringList({"Test PP Beta", "Test PP Zeta"}));
    // The printed place is the post office's number and name, not the partner's own place.
    ASSERT_TRUE(q.Locate("Naziv1", "Test PP Beta", {}));
    EXPECT_EQ(q.FieldByName("Mjesto").AsString(), "99997, Test PP Pošta");

    // Numbers without the OIB: the cell holds only the registration number.
    StupciListePartnera s;
    s.OIB = false;
    s.MB = true;
    // Leaves the row number, the names and the number column, so the expected HTML stays short.
    s.Telefon = s.Telefon2 = s.KontaktOsoba = s.Adresa = s.Mjesto = false;
    EXPECT_EQ(ZaglavljeListePartnera(s), "<tr><td class=\"okvirLTRB\" align=\"right\">R.br.</td>"
                                         "<td class=\"okvirTRB\" align=\"left\">NAZIV 1<br>NAZIV 2</td>"
                                         "<td class=\"okvirTRB\" align=\"left\"><br>MATIČNI BROJ</td></tr>");
    // The OIB "11" is supplied but must not appear. "&" is escaped, and the hard space follows
    // only a filled value, so the empty line before the break has none.
    EXPECT_EQ(
        RedakListePartnera(3, s, {{"Naziv1", "A & B"}, {"Naziv2", "d.o.o."}, {"OIB", "11"}, {"MB", "0001"}}),
        "<tr><td class=\"okvirB\" align=\"right\">3.</td>"
        "<td class=\"okvirB\" align=\"left\">A &amp; B&nbsp;<br>d.o.o.&nbsp;</td>"
        "<td class=\"okvirB\" align=\"left\"><br>0001&nbsp;</td></tr>");
    // The partner goes before the post office, because its PostaID points there.
    db().Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 LIKE 'Test PP%' AND PostaID IS NOT NULL; "
                 "DELETE FROM Poste WHERE Naziv = 'Test PP Pošta'");
}
