// The entity's e-invoice secrets and intermediary kinds, and the court-register fill of an
// entity and of a partner (the rules on answers written here, and once end to end through
// the court-register client against the fake register).
#include "masterdata/ERacunRadneOrganizacije.h"
#include "masterdata/SudskiRegistar.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "net/ApiSudRegNovoThread.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "shell/SettingsPassword.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeCourtRegister.h"

#include <gtest/gtest.h>

using namespace masterdata;
using json = nlohmann::ordered_json;

// The rules run from the most specific to the loosest. The first row gives "Dravik" because the
// configured own host is compared before the text "eracun", which that address also contains. The
// port counts too: localhost on 4000 is "Dravik", while 4001 with "eracun" in the path falls
// through to "Moj-eRačun". An unknown or empty address gives an empty kind.
TEST(ERacun, IntermediaryKindFromTheRootUrlFirstMatchWins) {
    HostVlastitogERacunServisa = "eracun.primjer.hr";
    struct {
        const char* url;
        const char* vrsta;
    } const slucajevi[] = {
        {"https://eracun.primjer.hr/api/", "Dravik"}, // own host, although it contains "eracun"
        {"http://localhost:4000/api", "Dravik"},
        {"http://127.0.0.1:4000/", "Dravik"},
        {"http://localhost:4001/eracun", "Moj-eRačun"},
        {"https://www.eposlovanje.hr/api/v2/", "ePoslovanje"},
        {"https://demo.moj-eracun.hr/apis/v2", "Moj-eRačun"},
        {"https://drugi.hr/", ""},
        {"", ""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(VrstaPosrednika(s.url), QString::fromUtf8(s.vrsta)) << s.url;
    // Clearing the global host restores it for later tests and sets up the last check: an empty
    // host must not count as contained in the address, or this one would still be "Dravik".
    HostVlastitogERacunServisa.clear();
    EXPECT_EQ(VrstaPosrednika("https://eracun.primjer.hr/api/"), "Moj-eRačun");
}

TEST(ERacun, SecretsKeepTheirLengthAndReadBack) {
    for (const QString& s :
         {QStringLiteral("Lozinka7"), QStringLiteral("k3y-0f-f1fty"), QStringLiteral("1234567890")}) {
        const QString sakriveno = SakrijTajnu(s);
        EXPECT_EQ(sakriveno.size(), s.size());
        // Without this check a function that returned its argument unchanged would pass the other
        // two.
        EXPECT_NE(sakriveno, s);
        EXPECT_EQ(OtkrijTajnu(sakriveno), s);
    }
}

TEST(ERacun, ApiKeyRequestNeedsUserAndPassword) {
    // A blank counts as missing. Each missing item adds its own line ending in CRLF, user name
    // first, so the messages can be joined as they are.
    EXPECT_EQ(NedostajeZaApiKljuc(" ", ""), "Nedostaje korisničko ime\r\nNedostaje lozinka\r\n");
    EXPECT_EQ(NedostajeZaApiKljuc("ana", " "), "Nedostaje lozinka\r\n");
    EXPECT_EQ(NedostajeZaApiKljuc("ana", "x"), "");
    // The whole serialized text is compared, so the order of the keys is part of the expectation.
    // The blank inside the password stays.
    EXPECT_EQ(ZahtjevApiKljuca("ana", "x y", "94577403194").dump(),
              R"({"username":"ana","password":"x y","softwareId":"Welmo-001","vatId":"94577403194"})");
}

TEST(ERacun, RegistrationCarriesTheStoredAccountByKind) {
    // The password and the key go into the row hidden and must come out readable in the request:
    // SakrijTajnu("Loz1") is sent as "Loz1".
    RedakERacuna r{"94577403194",       " ", "https://www.eposlovanje.hr/api/", "ana", SakrijTajnu("Loz1"),
                   SakrijTajnu("KLJUC")};
    // With an outside intermediary the account goes into the posrednik fields and the plain user
    // name and password are null. The blank bookkeeping number is replaced by the entity's own.
    EXPECT_EQ(RegistracijaERacuna(r).dump(),
              R"({"username":null,"password":null,"oib":"94577403194","oib_knjigovodstva":"94577403194",)"
              R"("posrednik":"ePoslovanje","posrednik_username":"ana","posrednik_password":"Loz1",)"
              R"("posrednik_apikey":"KLJUC"})");
    // This address is of the kind "Dravik", so the same account moves to the plain fields and the
    // four posrednik fields turn null; the API key is not sent.
    r.ApiRootURL = "http://localhost:4000/";
    r.MaticniBrojKnjigovodstvenogServisa = "69435151530";
    EXPECT_EQ(
        RegistracijaERacuna(r).dump(),
        R"({"username":"ana","password":"Loz1","oib":"94577403194","oib_knjigovodstva":"69435151530",)"
        R"("posrednik":null,"posrednik_username":null,"posrednik_password":null,"posrednik_apikey":null})");
}

namespace {

// Replaces the database lookup of post offices. It knows just the upper-case spelling, which the
// answer below carries in naziv_opcine and not in naziv_naselja; any other name gets an empty
// Posta.
Posta zagreb(const QString& naziv) {
    return naziv == "ZAGREB" ? Posta{"{P}", "10000", "Zagreb"} : Posta{};
}

// The answer holds the awkward cases on purpose: numbers where the columns hold text, blanks
// around the short name and two e-mail addresses. Tests that need a variant change a copy.
const json kOdgovor = json::parse(R"({"mbs":80012345,"skracena_tvrtka":{"ime":" ŽUTI ĆUK d.o.o. "},
  "tvrtka":{"naznaka_imena":"ŽUTI ĆUK"},
  "sjediste":{"ulica":"Ilica","kucni_broj":12,"kucni_podbroj":"a","naziv_naselja":"Zagreb","naziv_opcine":"ZAGREB"},
  "email_adrese":[{"adresa":"info@zuti-cuk.hr"},{"adresa":"drugi@zuti-cuk.hr"}]})");

} // namespace

TEST(SudskiRegistar, EntityFillsOnlyEmptyColumns) {
    // Three states of a column meet here: typed (kept), blank (" " counts as empty and is filled)
    // and absent (added).
    Zapis z{{"Naziv", "Moj naziv"}, {"MaticniBroj", " "}, {"Adresa_KucniBroj", "5"}};
    const QStringList upisano = PopuniIzSudskogRegistra(kOdgovor, VrstaPopune::RadnaOrganizacija, z, zagreb);
    EXPECT_EQ(z.value("Naziv"), "Moj naziv");
    EXPECT_EQ(z.value("Naziv1"), "ŽUTI ĆUK d.o.o.");
    EXPECT_EQ(z.value("SkraceniNaziv"), "ŽUTI ĆUK");
    EXPECT_EQ(z.value("MaticniBroj"), "80012345");
    EXPECT_EQ(z.value("Adresa"), "Ilica");
    EXPECT_EQ(z.value("Adresa_KucniBroj"), "5");
    EXPECT_EQ(z.value("Adresa_DodatakKucnomBroju"), "a");
    EXPECT_EQ(z.value("Mjesto"), "Zagreb");
    EXPECT_EQ(z.value("PostaID"), "{P}");
    EXPECT_EQ(z.value("PosteBroj"), "10000");
    // The first address of the list is taken.
    EXPECT_EQ(z.value("EMail"), "info@zuti-cuk.hr");
    // The returned list names the columns written, so a column that kept its typed value must be
    // missing from it.
    EXPECT_FALSE(upisano.contains("Naziv"));
    EXPECT_FALSE(upisano.contains("Adresa_KucniBroj"));

    // With the street already typed the house number is not taken either.
    Zapis ulica{{"Adresa", "Vlastita 1"}};
    PopuniIzSudskogRegistra(kOdgovor, VrstaPopune::RadnaOrganizacija, ulica, zagreb);
    EXPECT_EQ(ulica.value("Adresa_KucniBroj"), "");
}

TEST(SudskiRegistar, PartnerTakesStreetWithHouseNumberOrTheStreetAlone) {
    Zapis z;
    PopuniIzSudskogRegistra(kOdgovor, VrstaPopune::PoslovniPartner, z, zagreb);
    // A partner has the street and number in one column: "Ilica" and 12 give "Ilica 12", without
    // the suffix "a".
    EXPECT_EQ(z.value("Adresa"), "Ilica 12");
    EXPECT_FALSE(z.contains("Naziv"));
    json bezBroja = kOdgovor;
    bezBroja["sjediste"].erase("kucni_broj");
    // An empty list, unlike a missing one, tests that the first element is not read blindly.
    bezBroja["email_adrese"] = json::array();
    Zapis y{{"PostaID", "{X}"}};
    PopuniIzSudskogRegistra(bezBroja, VrstaPopune::PoslovniPartner, y, zagreb);
    EXPECT_EQ(y.value("Adresa"), "Ilica");
    // The lookup would have found "{P}" for this municipality, but the key already entered wins.
    EXPECT_EQ(y.value("PostaID"), "{X}");
    EXPECT_EQ(y.value("EMail"), "");
}

TEST(SudskiRegistar, LookupThroughTheClientAgainstTheFakeRegister) {
    testsupport::FakeCourtRegister fake;
    // The CA file is a process-wide default. It must be set before the first request and is reset
    // at the end, so that later tests do not inherit the fake's certificate.
    netio::HttpClient::setDefaultCaFile(fake.server.caFile());
    fake.setClient("klijent", "tajna");
    json odgovor = kOdgovor;
    // A name of its own ties the lookup to the post office inserted below and not to a row already
    // in the table.
    odgovor["sjediste"]["naziv_opcine"] = "Test općina";
    fake.addSubject("94577403194", QByteArray::fromStdString(odgovor.dump()));
    auto& db = testsupport::connMain();
    db.Execute("DELETE FROM PostavkeAPI; DELETE FROM Poste WHERE Naziv = 'Test općina'");
    const QString posta =
        db.ExecuteScalar("INSERT INTO Poste (Broj, Naziv) VALUES ('99999', 'Test općina') RETURNING ID")
            .toString();
    ado::TADOQuery q;
    q.SetConnection(&db);
    q.SQL.SetText("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, ApiLozinka) "
                  "VALUES ('sudski_registar', :r, 'klijent', :l)");
    q.Parameters.ParamByName("r").SetValue(fake.root());
    // The settings hold the password hidden; the client has to recover "tajna", which the fake
    // expects.
    q.Parameters.ParamByName("l").SetValue(shell::sakrijLozinkuZaPostavke("tajna"));
    q.ExecSQL();
    int koraci = 0;
    Zapis z;
    // The number is passed with blanks around it, while the fake knows it without them. An empty
    // result means success.
    EXPECT_EQ(ApiSudReg(db, " 94577403194 ", true, VrstaPopune::PoslovniPartner, z, [&] { ++koraci; }), "");
    EXPECT_EQ(z.value("Naziv1"), "ŽUTI ĆUK d.o.o.");
    EXPECT_EQ(z.value("Adresa"), "Ilica 12");
    // The two sides may differ in braces and letter case, so both are brought to one form before
    // comparing.
    EXPECT_EQ(z.value("PostaID").remove('{').remove('}').toLower(), posta.toLower());
    EXPECT_EQ(z.value("PosteBroj"), "99999");
    // The progress callback runs nine times in a successful lookup; a step added to or removed
    // from the client changes this number.
    EXPECT_EQ(koraci, 9);
    Zapis nepoznat;
    EXPECT_EQ(ApiSudReg(db, "11111111119", true, VrstaPopune::PoslovniPartner, nepoznat),
              "Ne postoji subjekt u bazi Sudskog Registra.");
    // A failed lookup must leave the record untouched, not half filled.
    EXPECT_TRUE(nepoznat.isEmpty());
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("; ").toStdString();
    netio::HttpClient::setDefaultCaFile({});
}
