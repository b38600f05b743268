// The intermediary layer and its three clients: the settings it reads and the checks it
// makes, the status texts, and every client over a loopback fake of its service: sending
// (once, also when repeated after a lost answer), status, outbox and inbox listings, and the
// refusals and broken answers a service can give.

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/KlijentPosrednika.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "platform/ado/TADOConnection.h"
#include "shell/KWFunctions.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace einvoice;
using namespace einvoice::posrednici;
using testsupport::FakeEInvoiceIntermediary;

namespace {

using Vrsta = FakeEInvoiceIntermediary::Kind;

// Drives the intermediary layer through its public calls and judges it by the returned text, the
// fake's record and the database rows. PosrednikBaza supplies an opened data module and current
// entities, KlijentPosrednikaTest repeats each of its tests for every row of kDijalekti, and the
// payment tests reuse that fixture for two of them. A typical test fills a filter record, passes
// it to PosaljiNaredbuPosredniku() and reads the rows back. The helpers go through shell::dmMain,
// so they work only while a fixture has its data module open, and settings are loaded after the
// entity is made current.
ado::TADOConnection& baza() {
    return shell::dmMain->connMain;
}

QString vrijednost(const QString& sql) {
    // A NULL column comes out as an empty string, and the tests rely on that to show that nothing
    // was stored.
    return baza().ExecuteScalar(sql).toString();
}

QString noviRedak(const QString& sql) {
    // Expects an INSERT without a RETURNING clause of its own and gives back the key of the new
    // row.
    return vrijednost(sql + " RETURNING ID");
}

QString sifrirano(const QString& tekst) {
    // Scrambled bytes are carried one to one as Latin-1 characters, so none is lost on the way
    // into SQL. The plain text has to fit Latin-1 too. The result may contain single quotes, which
    // is why it goes through rtlQuoted().
    return QString::fromLatin1(shell::SifrirajTekst(tekst.toLatin1()));
}

// A minimal UBL invoice with its number, date and buyer.
QString racunXml(const QString& broj, const QString& kupacOib) {
    // The line breaks and tabs matter: the sending test checks how they travel to one of the
    // services. The two-argument arg() fills both places in one pass, so a percent sign in the
    // number is not taken for a further place.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"\n"
               "\txmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\"\n"
               "\txmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">\n"
               "\t<cbc:ID>%1</cbc:ID>\n\t<cbc:IssueDate>2026-03-02</cbc:IssueDate>\n"
               "\t<cac:AccountingCustomerParty><cac:Party><cbc:EndpointID "
               "schemeID=\"9934\">%2</cbc:EndpointID>"
               "</cac:Party></cac:AccountingCustomerParty>\n</Invoice>\n")
        .arg(broj, kupacOib);
}

// A business entity of the database with its intermediary settings, current in dmMain.
class PosrednikBaza : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    QString ro;
    // Shared by all tests of the process and never reset, so every entity and settings row gets a
    // name of its own.
    inline static int brojac = 0;

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        // Must be open before the loop below, whose vrijednost() call already uses this
        // connection.
        dm->connMain.Open(testsupport::suiteParams());
        // Adds only the names that are missing; later lookups by name depend on them.
        for (const char* naziv : {"Moj-eRacun", "ePoslovanje", "Dravik"})
            if (vrijednost(QStringLiteral("SELECT count(*) FROM PosredniciZaERacune WHERE Naziv = '%1'")
                               .arg(naziv)) == "0")
                testsupport::connOwner().Execute(
                    QStringLiteral("INSERT INTO PosredniciZaERacune (Naziv) VALUES ('%1')").arg(naziv));
        // The settings are one shared object, so every test starts from defaults. Otherwise a size
        // limit or a fake's address would carry over, and so would the attachment test's callback,
        // which refers to a local list that is gone by then.
        postavkePosrednika() = PostavkePosrednika();
        OslobodiPostavkePosrednika();
    }

    void TearDown() override {
        // Releases the prepared settings while the data module still exists.
        OslobodiPostavkePosrednika();
        dm.reset();
    }

    // A new entity with these settings, made current.
    QString subjekt(const QString& oib, const QString& korisnik, const QString& lozinka, const QString& kljuc,
                    const QString& apiRoot, bool bezApija = false) {
        const QString n = QString::number(++brojac);
        // Kept as ready SQL text: the bare word NULL, or the new settings row's key in quotes.
        QString api = "NULL";
        if (!bezApija)
            api =
                "'" +
                redakAdministratora("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, JsonPorukeIOdgovori) VALUES "
                                    "('eRačun posrednik " +
                                    n + "', '" + apiRoot + "', 0)") +
                "'";
        // Empty arguments become NULL, which is how a test leaves a setting out. Password and API
        // key are scrambled first and then quoted, because the scrambled text may contain a quote;
        // the other values are inserted as given.
        ro = redakAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj, parametarKorisnik_eRacun, "
            "parametarLozinka_eRacun, parametarWebApiKey_eRacun, parametarAPI_eRacunID) VALUES ("
            "'Subjekt " +
            n + " d.o.o.', 'Subjekt " + n + " d.o.o.', " +
            (oib.isEmpty() ? QString("NULL") : "'" + oib + "'") + ", " +
            (korisnik.isEmpty() ? QString("NULL") : "'" + korisnik + "'") + ", " +
            (lozinka.isEmpty() ? QString("NULL") : rtlQuoted(sifrirano(lozinka))) + ", " +
            (kljuc.isEmpty() ? QString("NULL") : rtlQuoted(sifrirano(kljuc))) + ", " + api + ")");
        // The open dataset does not hold the row just written, so it is reopened before Locate
        // makes the entity current.
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        // EXPECT instead of ASSERT, because a fatal assertion can be used only in a function
        // returning void.
        EXPECT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
        return ro;
    }

    static QString rtlQuoted(const QString& t) {
        // Doubles the quotes inside and adds the outer ones: a'b becomes 'a''b'.
        QString r = t;
        r.replace("'", "''");
        return "'" + r + "'";
    }
};

TEST_F(PosrednikBaza, SettingsOfTheEntityAreCheckedBeforeAnythingIsSent) {
    const struct {
        const char* oib;
        const char* korisnik;
        const char* lozinka;
        const char* kljuc;
        const char* root;
        // True leaves the entity without any API settings row; false creates one with the given
        // root, even an unsuitable one.
        bool bezApija;
        // The complete text expected from the check; empty means the settings were accepted.
        QString poruka;
    } slucajevi[] = {
        {"12345678903", "", "lozinka", "", "", true,
         "U radnim organizacijama nedostaje naziv korisnika za eRačun.\r\n"
         "U radnim organizacijama nije odabran informacijski posrednik."},
        {"12345678903", "korisnik", "lozinka", "", "https://posrednik.example.hr/", false,
         "U radnim organizacijama nije odabran informacijski posrednik."},
        {"12345678903", "korisnik", "", "", "https://api.moj-eracun.hr/", false,
         "- Nedostaje lozinka ili api-key pošiljatelja. Provjerite API postavke."},
        {"", "korisnik", "lozinka", "", "https://www.eposlovanje.hr/", false,
         "- Nedostaje ID tvrtke pošiljatelja (OIB)."},
        // ePoslovanje works with the API key alone; the user name is still required.
        {"12345678903", "korisnik", "", "kljuc", "https://www.eposlovanje.hr/", false, ""},
    };
    // Several faults are reported together, one per line: without a user name and without a
    // settings row both messages appear. A root that belongs to no known intermediary gives the
    // same message as no choice at all. Password and key are missed only when both are absent.
    for (const auto& s : slucajevi) {
        subjekt(s.oib, s.korisnik, s.lozinka, s.kljuc, s.root, s.bezApija);
        EXPECT_EQ(UcitajPostavkePosrednika(), s.poruka) << s.root;
    }
    // A prepared context holds the unscrambled credentials and the entity's OIB.
    subjekt("12345678903", "korisnik", "tajna lozinka", "api-kljuc", "https://api.moj-eracun.hr/");
    // Fatal, because the next lines dereference the prepared request.
    ASSERT_EQ(UcitajPostavkePosrednika(), "");
    const auto& z = *kontekstPosrednika().zahtjev;
    // The value was stored scrambled by subjekt(), so equality with the original shows the whole
    // way there and back.
    EXPECT_EQ(z.FPassword, "tajna lozinka");
    EXPECT_EQ(z.FAuthorization, "api-kljuc");
    EXPECT_EQ(z.FCompanyId, "12345678903");
    // The program's own name is written with an underscore, while the database row says
    // "Moj-eRacun"; the two are not interchangeable in lookups.
    EXPECT_EQ(kontekstPosrednika().posrednik, "Moj_eRacun");
    EXPECT_EQ(DohvatiNazivPosrednika(), "Moj_eRacun");
}

TEST_F(PosrednikBaza, TheAddressNamesTheIntermediaryAndMojERacunsDemoItsSoftwareId) {
    const struct {
        const char* adresa;
        const char* posrednik;
    } adrese[] = {
        {"https://dravik.moj-eracun.hr/", "Dravik"}, // the first test wins
        {" HTTPS://API.Moj-eRacun.hr ", "Moj_eRacun"},
        {"https://www.eposlovanje.hr/", "ePoslovanje"},
        {"http://localhost:4000/", "Dravik"},
        {"https://posrednik.example.hr/", ""},
        {"", ""},
    };
    for (const auto& a : adrese)
        EXPECT_EQ(PosrednikPoAdresi(a.adresa), a.posrednik) << a.adresa;

    // Compared with the entity's root below: only the root on this host gets the demo identifier,
    // the other two the ordinary one.
    postavkePosrednika().mojERacunDemo = "demo.moj-eracun.hr";
    for (const auto& [root, id] : {std::pair{"https://demo.moj-eracun.hr/", "Test-001"},
                                   std::pair{"https://api.moj-eracun.hr/", "Welmo-001"},
                                   std::pair{"https://www.eposlovanje.hr/", "Welmo-001"}}) {
        subjekt("12345678903", "korisnik", "lozinka", "kljuc", root);
        // Loaded again for every entity, so the context examined next belongs to the root of this
        // round.
        ASSERT_EQ(UcitajPostavkePosrednika(), "");
        EXPECT_EQ(kontekstPosrednika().zahtjev->FSoftwareId, id) << root;
    }
}

TEST_F(PosrednikBaza, StatusTextsComeFromTheIntermediarysCodeList) {
    subjekt("12345678903", "korisnik", "lozinka", "", "https://api.moj-eracun.hr/");
    const QString moj = vrijednost("SELECT ID FROM PosredniciZaERacune WHERE Naziv = 'Moj-eRacun'");
    // Removes the codes already there, so the counts are exact: one row for "3", two for "5", none
    // for "7".
    testsupport::connOwner().Execute("DELETE FROM eStatusi WHERE ePosrednikID = '" + moj + "'");
    const QString poslan =
        redakAdministratora("INSERT INTO eStatusi (Oznaka, Naziv, eStatusOznakaPosrednika, ePosrednikID) "
                            "VALUES ('3', 'Poslan', '3', '" +
                            moj + "')");
    // Two rows of one code give no text.
    for (int i = 0; i < 2; ++i)
        testsupport::connOwner().Execute(
            "INSERT INTO eStatusi (Oznaka, Naziv, eStatusOznakaPosrednika, ePosrednikID) "
            "VALUES ('5', 'Dvostruki', '5', '" +
            moj + "')");
    const struct {
        const char* kod;
        // May be left empty; the second case then finds the code under the current entity's
        // intermediary.
        const char* posrednik;
        // The column wanted. It also decides the fallback for an unknown code: a sentence for
        // Naziv, a short form for Oznaka, nothing for ID, so a caller storing the key never stores
        // a message.
        const char* polje;
        QString tekst;
    } slucajevi[] = {
        {"3", "Moj_eRacun", "Naziv", "Poslan"},
        {"3", "", "ID", poslan},
        {"7", "Moj_eRacun", "Naziv", "eStatus: 7 \r\nStatus nije pronađen u bazi."},
        {"7", "Moj_eRacun", "Oznaka", "eStatus: 7"},
        {"7", "Moj_eRacun", "ID", ""},
        {"5", "Moj_eRacun", "Naziv", "eStatus: 5 \r\nStatus nije pronađen u bazi."},
        {"15", "Moj_eRacun", "DodatniStatusDokumenta",
         "- [15] Dokument je uspješno dostavljen u sustav drugog posrednika."},
        {"0", "Moj_eRacun", "DodatniStatusDokumenta", "- Nema dodatnog statusa."},
    };
    // Code "5" stands twice and is answered exactly like the missing "7". The additional status
    // "15" has a text although no such row was inserted, and "0" gives the sentence for no
    // additional status.
    for (const auto& s : slucajevi) {
        const QString tekst = DohvatiOpisStatusaERacuna(s.kod, s.posrednik, s.polje);
        // Keys are compared as UUID values, since their text may differ in braces or letter case.
        if (QString(s.polje) == "ID" && !s.tekst.isEmpty())
            EXPECT_EQ(QUuid::fromString(tekst), QUuid::fromString(s.tekst)) << tekst.toStdString();
        else
            EXPECT_EQ(tekst, s.tekst) << s.kod << " " << s.polje;
    }
}

// The ledger state of e-invoices goes to the Dravik service's fixed root with the current
// entity's credentials; the answer's lines name each invoice; a refused call carries the
// service's tag, by which the payments upload counts it as failed.
TEST_F(PosrednikBaza, TheLedgerStateOfEInvoicesIsReportedToTheDravikService) {
    FakeEInvoiceIntermediary fake(Vrsta::Dravik);
    fake.addAccount("korisnik", "lozinka", "", "12345678903");
    postavkePosrednika().caDatoteka = fake.server.caFile();
    postavkePosrednika().resolve = {fake.resolve()};
    // This report goes to the fixed root, a setting separate from the root in the entity's API
    // settings, so it has to be pointed at the fake as well.
    postavkePosrednika().dravikFiksniRoot = fake.root();
    subjekt("12345678903", "korisnik", "lozinka", "", fake.root());
    // One invoice is still open by 100.5 and booked, the other has nothing open and is not booked,
    // so the two fields cannot be confused in the body. Their answers come back separated by a
    // blank line.
    const QString tekst = OznaciPlaceneERacuneKodPosrednika(
        {{"drv-7", "12", 100.5, true}, {"drv-8", "13-P1-1", 0, false}}, "KWBazaTest");
    EXPECT_EQ(tekst, "[12] OK\r\n\r\n[13-P1-1] OK");
    const auto zahtjev = fake.server.received().back();
    EXPECT_EQ(zahtjev.path, "/api/update");
    // Compared as text, so the order of the keys and the form of the numbers count too: an amount
    // of 0 is sent as 0.0.
    EXPECT_EQ(QString::fromUtf8(zahtjev.body),
              R"({"username":"korisnik","password":"lozinka","companyid":"12345678903","baza":"KWBazaTest",)"
              R"("eRacuni":[{"id":"drv-7","broj_racuna":"12","otvoreni_iznos":100.5,"knjizeno":true},)"
              R"({"id":"drv-8","broj_racuna":"13-P1-1","otvoreni_iznos":0.0,"knjizeno":false}]})");

    // The fake still knows only "lozinka", so the next call is refused. It follows without a new
    // subjekt(), which shows that the changed row is taken into account.
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET parametarLozinka_eRacun = " +
                                     rtlQuoted(sifrirano("kriva")) + " WHERE ID = '" + ro + "'");
    const QString odbijeno = OznaciPlaceneERacuneKodPosrednika({{"drv-7", "12", 1, true}}, "KWBazaTest");
    EXPECT_TRUE(odbijeno.startsWith("[Dravik_api] ") &&
                odbijeno.contains("Niste ovlašteni podnijeti zahtjev."))
        << odbijeno.toStdString();
}

// The attachments of a document at the Dravik service are saved under the last component of
// their names and opened, except what would run as a program; an answer without them says so.
TEST_F(PosrednikBaza, AttachmentsAreSavedByTheirLastNameAndOnlyDocumentsOpened) {
    FakeEInvoiceIntermediary fake(Vrsta::Dravik);
    fake.addAccount("korisnik", "lozinka", "", "12345678903");
    postavkePosrednika().caDatoteka = fake.server.caFile();
    postavkePosrednika().resolve = {fake.resolve()};
    QStringList otvoreno;
    // Takes the place of opening files, so the test starts no viewer and can list what would have
    // been opened. It holds a reference to otvoreno and must not be called once the test has
    // ended.
    postavkePosrednika().otvoriDatoteku = [&](const QString& p) { otvoreno << p; };
    subjekt("12345678903", "korisnik", "lozinka", "", fake.root());
    ASSERT_EQ(UcitajPostavkePosrednika(), "");
    const QString mapa = QCoreApplication::applicationDirPath() + "/izvjestaji/eRacuni_Prilozi/";
    ASSERT_TRUE(QDir().mkpath(mapa));
    // Left over from an earlier run, these files would satisfy the checks below without anything
    // being saved.
    QFile::remove(mapa + "racun.pdf");
    QFile::remove(mapa + "alat.exe");
    // One name climbs with slashes, the other is a full path with backslashes. Both have to shrink
    // to their last component, racun.pdf and alat.exe, in the attachments folder.
    fake.replaceNextReply(testsupport::FakeHttpsServer::Reply::json(
        R"({"attachments":[{"FileName":"../../etc/racun.pdf","FileData":"JVBERi0xLjQ="},)"
        R"({"FileName":"C:\\temp\\alat.exe","FileData":"TVo="}]})"));
    TeRacunPoljaFilterRec f;
    f.FApiAction = posrednici::akcija::Prilozi;
    f.FDravikElectronicId = "drv-5";
    // An empty text means success here; a non-empty one is a message for the user.
    const QString tekst = PosaljiNaredbuPosredniku(f);
    EXPECT_EQ(tekst, "") << tekst.toStdString();
    EXPECT_EQ(fake.server.received().back().path, "/api/attachments/drv-5");
    QFile pdf(mapa + "racun.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), "%PDF-1.4");
    EXPECT_TRUE(QFile::exists(mapa + "alat.exe"));
    // The program file was saved, as checked just above, yet it is missing from this list: the
    // filter applies to opening and not to saving.
    EXPECT_EQ(otvoreno, QStringList{mapa + "racun.pdf"});

    // A valid answer that lacks the attachments field altogether, not an empty list.
    fake.replaceNextReply(testsupport::FakeHttpsServer::Reply::json(R"({"poruka":"nema"})"));
    EXPECT_EQ(PosaljiNaredbuPosredniku(f), "eRačun nema priloga");
    // The folder lies beside the program and is not temporary, so the test removes its own files.
    QFile::remove(mapa + "racun.pdf");
    QFile::remove(mapa + "alat.exe");
}

TEST(MapirajStatusMojERacun, MapsStatusAndProcessStatus) {
    const struct {
        int status, proces;
        const char* kod;
        bool neisporucen;
    } slucajevi[] = {{10, 7, "1", false}, {20, 0, "2", false}, {30, 0, "3", false}, {40, 0, "5", false},
                     {40, 1, "6", false}, {40, 2, "7", false}, {40, 3, "8", false}, {40, 99, "4", false},
                     {40, 4, "4", false}, {45, 0, "9", false}, {50, 0, "9", false}, {70, 0, "9", true},
                     {60, 0, "0", false}};
    // The process status matters only for 40: there 0 to 3 give "5" to "8", and other values such
    // as 4 or 99 give "4". With status 10 a process status of 7 changes nothing. 45, 50 and 70
    // share the code "9", but only 70 also sets the flag. An unlisted status such as 60 gives "0".
    for (const auto& s : slucajevi) {
        // Starts at the opposite of the expected value, so a function that forgets to write the
        // flag fails in every case.
        bool neisporucen = !s.neisporucen;
        EXPECT_EQ(MapirajStatusMojERacun(s.status, s.proces, &neisporucen), s.kod)
            << s.status << "/" << s.proces;
        EXPECT_EQ(neisporucen, s.neisporucen) << s.status;
    }
}

TEST(UcitajOdgovore, ReadsTheShapesTheServicesAnswerIn) {
    QString greska;
    // An empty answer is an empty list and not an error; greska is checked after the well-formed
    // shapes further down.
    EXPECT_TRUE(UcitajOdgovore("", greska).isEmpty());
    const TOdgovorList dva = UcitajOdgovore(R"([{"ElectronicId":1},{"ElectronicId":"2"}])", greska);
    ASSERT_EQ(dva.size(), 2);
    // Two tolerances at once: the field is found regardless of letter case, and the number is read
    // although it was sent as the string "2".
    EXPECT_EQ(dva[1].i("electronicid"), 2);
    // An object holding only plain values counts as a list with itself as the one answer.
    const TOdgovorList jedan = UcitajOdgovore(R"({"DocumentNr":"1-P1-1","Value":"x","StatusId":30})", greska);
    ASSERT_EQ(jedan.size(), 1);
    EXPECT_EQ(jedan[0].i("StatusId"), 30);
    // Here the object is only a wrapper: the list nested two levels down supplies the answers, and
    // the plain field "a" beside it adds none.
    const TOdgovorList ugnijezdeni =
        UcitajOdgovore(R"({"a":"b","data":{"items":[{"id":5},{"id":6}]}})", greska);
    ASSERT_EQ(ugnijezdeni.size(), 2);
    EXPECT_EQ(ugnijezdeni[0].i("id"), 5);
    EXPECT_TRUE(greska.isEmpty());
    // A cut-off answer also gives an empty list, so greska alone tells it from an answer that was
    // truly empty. Callers have to look at both.
    EXPECT_TRUE(UcitajOdgovore("{\"ElectronicId\": 1", greska).isEmpty());
    EXPECT_TRUE(greska.contains("Pogreška prilikom obrade odgovora. ")) << greska.toStdString();
}

// --- the clients over their fakes ---

struct Dijalekt {
    Vrsta vrsta;
    const char* naziv;       // the intermediary's name in the program
    const char* nazivUBazi;  // PosredniciZaERacune.Naziv
    int poslanStatus;        // the status the fake gives a sent document
    const char* poslanKod;   // the system's code of it
    const char* neuspjehKod; // the code stored when a call fails
    // The path the fake must see as the last request after a sending.
    const char* putanjaSlanja;
    // The HTTP method of the outbox listing, which differs between the services.
    const char* metodaListe;
};

// The order matters: the payment tests at the end of the file take the first two rows by position,
// so a row added in front would change which services they cover.
const Dijalekt kDijalekti[] = {
    {Vrsta::MojERacun, "Moj_eRacun", "Moj-eRacun", 30, "3", "9", "/apis/v2/send", "POST"},
    {Vrsta::EPoslovanje, "ePoslovanje", "ePoslovanje", 2, "2", "0", "/api/v2/document/send", "GET"},
    {Vrsta::Dravik, "Dravik", "Dravik", 2, "2", "0", "/api/send", "POST"},
};

class KlijentPosrednikaTest : public PosrednikBaza, public ::testing::WithParamInterface<Dijalekt> {
protected:
    // Created in SetUp, because the kind of service is known only from the test's parameter.
    std::unique_ptr<FakeEInvoiceIntermediary> fake;
    QString oib = "12345678903";
    QString kupac = "98765432106";
    // Keys of the status rows SetUp inserts, compared later with the eStatusiID of a sales
    // document.
    QString statusPoslan, statusNeuspjeh;

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        // Comes before the settings below, since it resets them to defaults, and before the first
        // query, since it opens the connection.
        PosrednikBaza::SetUp();
        const Dijalekt& d = GetParam();
        fake = std::make_unique<FakeEInvoiceIntermediary>(d.vrsta);
        fake->addAccount("korisnik", "lozinka", "api-kljuc", oib);
        postavkePosrednika().caDatoteka = fake->server.caFile();
        postavkePosrednika().resolve = {fake->resolve()};
        // Shorter than the delay of 4000 used in the time-out test, so that the client gives up
        // there while ordinary replies have time enough.
        postavkePosrednika().citanjeMs = 1500;
        const QString posrednik = vrijednost(
            QStringLiteral("SELECT ID FROM PosredniciZaERacune WHERE Naziv = '%1'").arg(d.nazivUBazi));
        // Codes must be unique per intermediary to give a text, so older rows are cleared before
        // the three of this fixture go in.
        testsupport::connOwner().Execute("DELETE FROM eStatusi WHERE ePosrednikID = '" + posrednik + "'");
        // Uses one code both as the system's own and as the intermediary's, and returns the key of
        // the row.
        auto status = [&](const QString& kod, const QString& naziv) {
            return redakAdministratora(
                "INSERT INTO eStatusi (Oznaka, Naziv, eStatusOznakaPosrednika, ePosrednikID) VALUES ('" +
                kod + "', '" + naziv + "', '" + kod + "', '" + posrednik + "')");
        };
        statusPoslan = status(d.poslanKod, "Poslan");
        statusNeuspjeh = status(d.neuspjehKod, "Neuspjelo slanje");
        status("11", "Konačno");
        // Supplies both a password and an API key, so one entity serves all the services,
        // whichever of the two they check.
        subjekt(oib, "korisnik", "lozinka", "api-kljuc", fake->root());
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // prepared context.
        ASSERT_EQ(UcitajPostavkePosrednika(), "");
        ASSERT_EQ(kontekstPosrednika().posrednik, d.naziv);
    }

    QString racun(const QString& radnaOrganizacija) {
        // Only the entity and the date are set; identifiers and status stay NULL until a sending
        // fills them.
        return noviRedak("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, Datum) VALUES ('" +
                         radnaOrganizacija + "', '2026-03-02')");
    }

    // The document row and the number inside the XML are given separately, so a test can send the
    // same number again for the same row.
    QString posalji(const QString& zaglavlje, const QString& broj) {
        TeRacunPoljaFilterRec f;
        f.FApiAction = posrednici::akcija::SlanjeDokumenta;
        f.FFakturiranjeZaglavljeID = zaglavlje;
        f.FxmlDokument = racunXml(broj, kupac);
        return PosaljiNaredbuPosredniku(f);
    }

    QString stupac(const QString& zaglavlje, const QString& s) {
        // The cast lets one helper read numbers, times and keys alike. The column name is pasted
        // in as it stands.
        return vrijednost("SELECT CAST(" + s + " AS text) FROM FakturiranjeZaglavlja WHERE ID = '" +
                          zaglavlje + "'");
    }
};

TEST_P(KlijentPosrednikaTest, SendArrivesOnceAndItsStatusComesBack) {
    const Dijalekt& d = GetParam();
    const QString z = racun(ro);
    const QString tekst = posalji(z, "7-P1-1");
    const auto poslani = fake->outbox(oib);
    // Fatal, because the first element is used from here on. The returned text is printed, as it
    // says why a sending did not arrive.
    ASSERT_EQ(poslani.size(), 1u) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Poslan")) << tekst.toStdString();
    EXPECT_EQ(poslani[0].number, "7-P1-1");
    EXPECT_EQ(poslani[0].customerOib, kupac);
    EXPECT_TRUE(fake->problems().isEmpty()) << fake->problems().join("; ").toStdString();
    EXPECT_EQ(stupac(z, "ElectronicID"), QString::number(poslani[0].electronicId));
    // The fake's status has passed through the code mapping and the lookup by code to the key of
    // the row inserted in SetUp.
    EXPECT_EQ(stupac(z, "eStatusiID"), statusPoslan);
    EXPECT_EQ(stupac(z, "PosrednikZaSlanjeERacunaID"),
              vrijednost(
                  QStringLiteral("SELECT ID FROM PosredniciZaERacune WHERE Naziv = '%1'").arg(d.nazivUBazi)));
    EXPECT_FALSE(stupac(z, "eRacunSentTime").isEmpty());
    if (d.vrsta == Vrsta::Dravik) {
        // Only this service has a second identifier of its own, stored in a column beside the
        // common one.
        EXPECT_EQ(stupac(z, "DravikElectronicID"), poslani[0].dravikId);
    }

    // The request as the service reads it.
    const auto zahtjev = fake->server.received().back();
    // The latest request is still the sending itself, so no further call to the service followed
    // it.
    EXPECT_EQ(zahtjev.path, d.putanjaSlanja);
    const QString tijelo = QString::fromUtf8(zahtjev.body);
    // The credentials travel differently: within the JSON body for Moj-eRačun, in the
    // Authorization header for ePoslovanje, whose body must then carry no user name.
    switch (d.vrsta) {
    case Vrsta::MojERacun:
        EXPECT_TRUE(tijelo.contains("\"Username\":\"korisnik\"") &&
                    tijelo.contains("\"SoftwareId\":\"Welmo-001\"") &&
                    tijelo.contains("\"CompanyId\":\"12345678903\""))
            << tijelo.toStdString();
        break;
    case Vrsta::EPoslovanje:
        EXPECT_EQ(zahtjev.header("Authorization"), "api-kljuc");
        EXPECT_FALSE(tijelo.contains("Username"));
        break;
    case Vrsta::Dravik:
        // Line breaks travel as the two characters "\n", tabs as blanks.
        EXPECT_TRUE(tijelo.contains(R"(\\n <cbc:ID>7-P1-1</cbc:ID>)")) << tijelo.toStdString();
        // JSON would write a tab as a backslash and a t, so the absence of that pair shows that
        // tabs were replaced before the body was built.
        EXPECT_FALSE(tijelo.contains("\\t"));
        break;
    }

    // The status of the sent document, after the service moved it on.
    fake->setStatus(poslani[0].electronicId, d.vrsta == Vrsta::MojERacun ? 30 : 2);
    TeRacunPoljaFilterRec f;
    f.FApiAction = posrednici::akcija::QueryDocProcessStatusOutbox;
    f.FFakturiranjeZaglavljeID = z;
    f.FElectronicId = poslani[0].electronicId;
    f.FDravikElectronicId = poslani[0].dravikId;
    const QString status = PosaljiNaredbuPosredniku(f);
    EXPECT_FALSE(status.contains("greška", Qt::CaseInsensitive)) << status.toStdString();
    // The key stays the same because the fake was set to the very status it gives on sending: 30
    // for Moj-eRačun and 2 for the others.
    EXPECT_EQ(stupac(z, "eStatusiID"), statusPoslan);

    // The outbox listing fills the work table.
    f = {};
    f.FApiAction = posrednici::akcija::QueryOutbox;
    // The period includes 2026-03-02, the issue date racunXml() writes.
    f.FFrom = "2026-03-01";
    f.FTo = "2026-03-31";
    EXPECT_EQ(PosaljiNaredbuPosredniku(f), "");
    // Read without a condition, so it expects the work table to hold the listed document first; it
    // was the only one sent.
    EXPECT_EQ(vrijednost("SELECT NazivDokumenta || '/' || ElectronicId FROM _tempERacunPretinacZaglavlja"),
              "7-P1-1/" + QString::number(poslani[0].electronicId));
    EXPECT_EQ(fake->server.received().back().method, d.metodaListe);
    // Neither the status query nor the listing may send the document again.
    EXPECT_EQ(fake->outbox(oib).size(), 1u);
}

TEST_P(KlijentPosrednikaTest, SendRepeatedAfterATimeOutMakesNoSecondEInvoice) {
    const QString z = racun(ro);
    // Longer than the read limit of 1500 set in SetUp: the service takes the document in, but its
    // answer comes too late for the client.
    fake->delayNextReply(4000);
    const QString prvi = posalji(z, "8-P1-1");
    EXPECT_TRUE(prvi.contains("EidException")) << prvi.toStdString();
    // The awkward state in between: the service holds the document while our row knows no
    // identifier for it.
    ASSERT_EQ(fake->outbox(oib).size(), 1u);
    EXPECT_EQ(stupac(z, "ElectronicID"), "");

    const QString drugi = posalji(z, "8-P1-1");
    // The repeated sending is turned away by the service because the number is already there, and
    // the user is told so. The count of one shows that no duplicate arose.
    EXPECT_TRUE(drugi.contains("400 greška") && drugi.contains("već je poslan")) << drugi.toStdString();
    EXPECT_EQ(fake->outbox(oib).size(), 1u);
}

TEST_P(KlijentPosrednikaTest, RefusedCredentialsMarkTheSendingFailed) {
    const Dijalekt& d = GetParam();
    // Both secrets are spoiled, since each service checks its own kind; with one of them intact,
    // some of the services would still accept the sending.
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET parametarLozinka_eRacun = " + rtlQuoted(sifrirano("kriva")) +
        ", parametarWebApiKey_eRacun = " + rtlQuoted(sifrirano("kriva")) + " WHERE ID = '" + ro + "'");
    // The check looks only at whether credentials are present, so wrong ones pass here and are
    // refused by the service later.
    ASSERT_EQ(UcitajPostavkePosrednika(), "");
    const QString z = racun(ro);
    const QString tekst = posalji(z, "9-P1-1");
    EXPECT_TRUE(tekst.contains("[401]") && tekst.contains("Niste ovlašteni podnijeti zahtjev."))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("[Kod:401] Status eRačuna: Neuspjelo slanje")) << tekst.toStdString();
    // A refusal by the service leaves its mark: the row gets the failure code of this
    // intermediary, "9" for Moj-eRačun and "0" for the others.
    EXPECT_EQ(stupac(z, "eStatusiID"), statusNeuspjeh);
    EXPECT_TRUE(fake->outbox(oib).empty());
    (void)d;
}

TEST_P(KlijentPosrednikaTest, BrokenAnswersChangeNothing) {
    // Lowered so that a reply of about 200 KB is already too large and the test need not produce a
    // huge one.
    postavkePosrednika().najvecaVelicinaOdgovora = 64 * 1024;
    // Well-formed JSON with plausible fields, so only its size can be the reason for refusing it.
    const QByteArray golem =
        "[{\"ElectronicId\":1,\"id\":1,\"DocumentNr\":\"" + QByteArray(200 * 1024, 'x') + "\"}]";
    const struct {
        const char* opis;
        testsupport::FakeHttpsServer::Reply odgovor;
        const char* tekst;
    } slucajevi[] = {
        {"malformed", testsupport::FakeHttpsServer::Reply::json("{\"ElectronicId\": 5, \"DocumentNr\": "),
         "Pogreška prilikom obrade odgovora."},
        {"oversize", testsupport::FakeHttpsServer::Reply::json(golem), "veći je od dopuštenih"},
    };
    // Gives each case its own document number, "1-P1-1" and then "2-P1-1", because a number
    // already sent could be refused as a repetition.
    int n = 0;
    for (const auto& s : slucajevi) {
        const QString z = racun(ro);
        fake->replaceNextReply(s.odgovor);
        const QString tekst = posalji(z, QStringLiteral("%1-P1-1").arg(++n));
        EXPECT_TRUE(tekst.contains(s.tekst)) << s.opis << ": " << tekst.toStdString();
        EXPECT_EQ(stupac(z, "ElectronicID"), "") << s.opis;
        // Unlike refused credentials, an unreadable answer stores not even the failure code: it
        // does not tell whether the document arrived.
        EXPECT_EQ(stupac(z, "eStatusiID"), "") << s.opis;
    }
}

TEST_P(KlijentPosrednikaTest, AnswersNeverTouchAnotherCompanysDocuments) {
    const Dijalekt& d = GetParam();
    // Our outbox holds a document whose IDs another entity's sales document also carries.
    const auto nas = fake->addOutgoing(oib, kupac, "3-P1-1", QDate(2026, 3, 2), d.poslanStatus);
    const QString drugi =
        redakAdministratora("INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES "
                            "('Drugi subjekt " +
                            QString::number(++brojac) + "', 'Drugi', '11111111119')");
    const QString tudji = racun(drugi);
    // Copies both identifiers of our document onto the other entity's row. An update that matched
    // by identifier alone would hit this row too.
    baza().Execute(
        QStringLiteral("UPDATE FakturiranjeZaglavlja SET ElectronicID = %1, DravikElectronicID = '%2' "
                       "WHERE ID = '%3'")
            .arg(nas.electronicId)
            .arg(nas.dravikId, tudji));
    TeRacunPoljaFilterRec f;
    f.FApiAction = posrednici::akcija::QueryOutbox;
    // Listing our outbox brings an answer with exactly these identifiers and with a status that
    // could be stored.
    const QString tekst = PosaljiNaredbuPosredniku(f);
    EXPECT_EQ(stupac(tudji, "eStatusiID"), "") << tekst.toStdString();
    EXPECT_EQ(stupac(tudji, "PosrednikZaSlanjeERacunaID"), "");

    if (d.vrsta == Vrsta::MojERacun)
        return; // its answers name no supplier
    // An answer naming another company as the supplier of what we sent is not stored.
    const QString z = racun(ro);
    // One body serves both remaining services, as it carries the common id and the Dravik one
    // together. The supplier's number comes with the HR prefix, which the message below drops.
    fake->replaceNextReply(testsupport::FakeHttpsServer::Reply::json(
        R"({"id":"4242","dravik_id":"drv-4242","documentId":"5-P1-1","status":2,"supplierPartyVATId":"HR11111111119"})"));
    const QString odgovor = posalji(z, "5-P1-1");
    EXPECT_TRUE(odgovor.contains("odnosi se na drugu tvrtku (OIB 11111111119)")) << odgovor.toStdString();
    EXPECT_EQ(stupac(z, "ElectronicID"), "");
}

// The texts of a failed fetch of one document, as each service names itself there.
struct TekstoviDohvata {
    // The beginning of the text, by which a failed fetch can be told from other messages.
    const char* oznaka;
    // The sentence expected when the service answers with a server error such as 500.
    const char* nedostupan;
};

TekstoviDohvata tekstoviDohvata(Vrsta v) {
    switch (v) {
    case Vrsta::MojERacun:
        return {"[MeR-api] Dohvat podataka za eRačun: ", "MeR server je trenutno nedostupan."};
    case Vrsta::EPoslovanje:
        return {"[ePoslovanje-api] Dohvat podataka za eRačun: ",
                "ePoslovanje server je trenutno nedostupan."};
    case Vrsta::Dravik:
        // Leaves the switch for the return at the end, so the function has a value on every path.
        break;
    }
    return {"[DravikERacun-api] Dohvat podataka za eRačun: ",
            "DravikERacun-api server je trenutno nedostupan."};
}

TEST_P(KlijentPosrednikaTest, AListedDocumentIsFetchedIntoItsRegisterOnce) {
    const Dijalekt& d = GetParam();
    const auto ulazni = fake->addIncoming(kupac, "Dobavljač d.d.", oib, "U-77", QDate(2026, 3, 4), 2);
    TeRacunInitData p;
    p.FElectronicID = QString::number(ulazni.electronicId);
    // Filled for Dravik only; the other services are asked by the common identifier alone.
    p.FDravikElectronicID = d.vrsta == Vrsta::Dravik ? ulazni.dravikId : QString();
    // Given by the caller and not found in the document, so its presence in the row shows that it
    // was passed through.
    p.FMjestoTroska = "MT-5";
    const QString tekst = DohvatiUlazniERacunKodPosrednika(p);
    EXPECT_EQ(tekst, "");
    // The common tail of the queries below, limited to this entity, so rows of other tests do not
    // count.
    const QString redak = "FROM FinancijskoUlazniERacuni WHERE RadnaOrganizacijaID = '" + ro + "'";
    ASSERT_EQ(vrijednost("SELECT count(*) " + redak), "1") << tekst.toStdString();
    EXPECT_EQ(
        vrijednost("SELECT BrojRacuna || ' ' || Datum::date::text || ' ' || eRacunPosrednikElectronicId "
                   "|| ' ' || coalesce(eRacunDravikElectronicId, '-') || ' ' || MjestoTroska " +
                   redak),
        QStringLiteral("U-77 2026-03-04 %1 %2 MT-5")
            .arg(ulazni.electronicId)
            .arg(d.vrsta == Vrsta::Dravik ? ulazni.dravikId : QString("-")));

    // Fetched again: the register refuses the second row.
    EXPECT_NE(DohvatiUlazniERacunKodPosrednika(p), "");
    // The second attempt gave a message, and the register still holds the one row.
    EXPECT_EQ(vrijednost("SELECT count(*) " + redak), "1");

    // Our own document of the outbox goes into the outgoing register.
    const auto izlazni = fake->addOutgoing(oib, kupac, "9-P1-1", QDate(2026, 3, 5), d.poslanStatus);
    TeRacunInitData pi;
    pi.FElectronicID = QString::number(izlazni.electronicId);
    pi.FDravikElectronicID = d.vrsta == Vrsta::Dravik ? izlazni.dravikId : QString();
    EXPECT_EQ(DohvatiIzlazniERacunKodPosrednika(pi), "");
    // string_agg joins the numbers of all the entity's rows, so the bare "9-P1-1" also proves that
    // there is just one.
    EXPECT_EQ(vrijednost("SELECT string_agg(BrojRacuna, ',') FROM FinancijskoIzlazniERacuni WHERE "
                         "RadnaOrganizacijaID = '" +
                         ro + "'"),
              "9-P1-1");
}

TEST_P(KlijentPosrednikaTest, AListingAnsweredWithAnEInvoiceImportsIt) {
    const auto d = fake->addIncoming(kupac, "Dobavljač d.d.", oib, "X-11", QDate(2026, 3, 6), 2);
    testsupport::FakeHttpsServer::Reply r;
    // The reply is an invoice in XML where a JSON listing was asked for; the command below remains
    // an ordinary inbox query.
    r.contentType = "text/xml; charset=utf-8";
    r.body = d.xml;
    fake->replaceNextReply(r);
    TeRacunPoljaFilterRec f;
    f.FApiAction = posrednici::akcija::QueryInbox;
    EXPECT_EQ(PosaljiNaredbuPosredniku(f), "");
    // The document went straight into the incoming register although no fetch was requested.
    EXPECT_EQ(vrijednost("SELECT string_agg(BrojRacuna, ',') FROM FinancijskoUlazniERacuni WHERE "
                         "RadnaOrganizacijaID = '" +
                         ro + "'"),
              "X-11");
}

TEST_P(KlijentPosrednikaTest, AFetchThatFailsOrBringsAnotherCompanysDocumentWritesNothing) {
    const Dijalekt& d = GetParam();
    const TekstoviDohvata t = tekstoviDohvata(d.vrsta);
    const auto ulazni = fake->addIncoming(kupac, "Dobavljač d.d.", oib, "U-78", QDate(2026, 3, 4), 2);
    TeRacunInitData p;
    p.FElectronicID = QString::number(ulazni.electronicId);
    p.FDravikElectronicID = d.vrsta == Vrsta::Dravik ? ulazni.dravikId : QString();
    const QString registar =
        "SELECT count(*) FROM FinancijskoUlazniERacuni WHERE RadnaOrganizacijaID = '" + ro + "'";

    // A server error for one reply: the text must begin with the service's own tag and say that it
    // is unavailable.
    fake->replaceNextReply(testsupport::FakeHttpsServer::Reply::json(R"({"error":"down"})", 500));
    const QString pad = DohvatiUlazniERacunKodPosrednika(p);
    EXPECT_TRUE(pad.startsWith(t.oznaka)) << pad.toStdString();
    EXPECT_TRUE(pad.contains(t.nedostupan)) << pad.toStdString();
    EXPECT_EQ(vrijednost(registar), "0");

    // The service hands out a document whose buyer is another company.
    const QString tudji = QStringLiteral(
        "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\""
        " xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\""
        " xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
        "<cbc:ID>U-78</cbc:ID><cbc:IssueDate>2026-03-04</cbc:IssueDate><cbc:InvoiceTypeCode>380</"
        "cbc:InvoiceTypeCode>"
        "<cac:AccountingSupplierParty><cac:Party><cbc:EndpointID "
        "schemeID=\"9934\">98765432106</cbc:EndpointID>"
        "</cac:Party></cac:AccountingSupplierParty><cac:AccountingCustomerParty><cac:Party>"
        "<cbc:EndpointID "
        "schemeID=\"9934\">11111111119</cbc:EndpointID></cac:Party></cac:AccountingCustomerParty>"
        "</Invoice>");
    testsupport::FakeHttpsServer::Reply r;
    // Moj-eRačun hands out the bare XML, the other two wrap it as text in the "document" field of
    // a JSON object. dump() escapes the quotes of the XML.
    if (d.vrsta == Vrsta::MojERacun) {
        r.contentType = "application/xml";
        r.body = tudji.toUtf8();
    } else {
        r = testsupport::FakeHttpsServer::Reply::json(
            QByteArray::fromStdString(nlohmann::json{{"document", tudji.toStdString()}}.dump()));
    }
    fake->replaceNextReply(r);
    // Number, date and supplier match the document asked for, and only the buyer, 11111111119, is
    // not our entity. That alone has to stop the import.
    EXPECT_NE(DohvatiUlazniERacunKodPosrednika(p), "");
    EXPECT_EQ(vrijednost(registar), "0");
}

INSTANTIATE_TEST_SUITE_P(Posrednici, KlijentPosrednikaTest, ::testing::ValuesIn(kDijalekti),
                         [](const auto& info) {
                             // Names of parameterised tests may not contain a hyphen, so
                             // "Moj-eRacun" is replaced. The std::string on one side makes this a
                             // comparison of text and not of pointers.
                             return std::string(info.param.nazivUBazi == std::string("Moj-eRacun")
                                                    ? "MojERacun"
                                                    : info.param.nazivUBazi);
                         });

// E-reporting of a payment through Moj-eRačun's and ePoslovanje's own calls: the report is
// recorded on the ledger's link (or unlink) row, the tax administration's record or refusal
// read back.
class PrijavaNaplatePosrednikaTest : public KlijentPosrednikaTest {
protected:
    // The tests fill either vezaID or odvezaID and leave the other empty, which decides whether
    // the link or the unlink row is written. prijavaID stays empty for a report and names the
    // earlier report when its outcome is asked for.
    TeRacunPoljaFilterRec naplata(const QString& akcijaNaplate, const QString& broj, const QString& vezaID,
                                  const QString& odvezaID, const QString& prijavaID = {}) {
        TeRacunPoljaFilterRec f;
        f.FApiAction = akcijaNaplate;
        f.FDocumentNr = broj;
        f.FDocumentDate = "2026-03-02";
        f.FOibKupca = kupac;
        f.FDatumPlacanja = "2026-03-10";
        f.FIznosPlacanja = "125.00";
        f.FNacinPlacanja = "T";
        f.FVezeID = vezaID;
        f.FOdvezeID = odvezaID;
        // The beginning of the table names: with it the rows below are found in FinancijskoVeze
        // and FinancijskoOdveze.
        f.FPrefiksTablice = "Financijsko";
        f.FPrijavaID = prijavaID;
        return f;
    }
};

TEST_P(PrijavaNaplatePosrednikaTest, TheReportIsRecordedOnItsLinkAndTheAnswerReadBack) {
    const Dijalekt& d = GetParam();
    const QString veza = noviRedak("INSERT INTO FinancijskoVeze (Iznos1) VALUES (125)");
    const QString posrednik =
        vrijednost(QStringLiteral("SELECT ID FROM PosredniciZaERacune WHERE Naziv = '%1'").arg(d.nazivUBazi));
    auto redakVeze = [&] {
        // concat_ws leaves out NULL values, so a column that was not written shortens the string
        // and the comparison fails. For ePoslovanje a recorded report reads as the intermediary's
        // key followed by "|7-P1-1|true|POSLANO IPu".
        return vrijednost(
                   "SELECT concat_ws('|', PosrednikID::text, PrijavaID, (DatumPrijave IS NOT NULL)::text, "
                   "StatusPrijave) FROM FinancijskoVeze WHERE ID = '" +
                   veza + "'")
            .toStdString();
    };
    EXPECT_EQ(PosaljiNaredbuPosredniku(
                  naplata(posrednici::akcija::PrijaviPlacanjeEIzvjestavanje, "7-P1-1", veza, {})),
              "");
    const QString prijava = vrijednost("SELECT PrijavaID FROM FinancijskoVeze WHERE ID = '" + veza + "'");
    // Fatal, because the query for the outcome needs this identifier.
    ASSERT_FALSE(prijava.isEmpty());
    if (d.vrsta == Vrsta::EPoslovanje) {
        EXPECT_EQ(prijava, "7-P1-1"); // its answer is empty: the document's number stands for it
    }
    EXPECT_EQ(redakVeze(), (posrednik + "|" + prijava + "|true|POSLANO IPu").toStdString());

    EXPECT_EQ(PosaljiNaredbuPosredniku(
                  naplata(posrednici::akcija::ProvjeriPlacanjeEIzvjestavanje, "7-P1-1", veza, {}, prijava)),
              "");
    // Read anew, since asking for the outcome may replace the identifier stored by the report.
    const QString zapisana = vrijednost("SELECT PrijavaID FROM FinancijskoVeze WHERE ID = '" + veza + "'");
    if (d.vrsta == Vrsta::EPoslovanje) {
        EXPECT_NE(zapisana, "7-P1-1"); // the tax administration's reference replaces it
    }
    // The same row has moved from "POSLANO IPu" to "UPISANO U PU", with the intermediary and the
    // date still in place.
    EXPECT_EQ(redakVeze(), (posrednik + "|" + zapisana + "|true|UPISANO U PU").toStdString());
    EXPECT_TRUE(fake->problems().isEmpty()) << fake->problems().join("; ").toStdString();
}

TEST_P(PrijavaNaplatePosrednikaTest, ARefusedReportNamesTheDocumentAndKeepsItsStatus) {
    const QString odveza = noviRedak("INSERT INTO FinancijskoOdveze (BrojDokumenta) VALUES ('8-P1-1')");
    // Prepared before the report is sent, but the sending itself still succeeds: the refusal
    // appears only when the outcome is queried.
    fake->failNextEReport("S005", "Poruka nije u skladu s XML shemom");
    EXPECT_EQ(PosaljiNaredbuPosredniku(
                  naplata(posrednici::akcija::PrijaviPlacanjeEIzvjestavanje, "8-P1-1", {}, odveza)),
              "");
    const QString prijava =
        vrijednost("SELECT NoviPrijavaID FROM FinancijskoOdveze WHERE ID = '" + odveza + "'");
    // On an unlink row the report is kept in columns of its own, NoviPrijavaID and
    // NoviStatusPrijave.
    EXPECT_EQ(vrijednost("SELECT NoviStatusPrijave FROM FinancijskoOdveze WHERE ID = '" + odveza + "'"),
              "POSLANO IPu");
    const QString tekst = PosaljiNaredbuPosredniku(
        naplata(posrednici::akcija::ProvjeriPlacanjeEIzvjestavanje, "8-P1-1", {}, odveza, prijava));
    // The message gives the document's number and the description of the refusal; the code "S005"
    // is not part of it.
    EXPECT_EQ(tekst,
              "Neuspjela prijava naplate za dokument broj 8-P1-1\r\nOpis greške: Poruka nije u skladu s "
              "XML shemom");
    // The refusal is only told to the user: the stored status stays as the report left it.
    EXPECT_EQ(vrijednost("SELECT NoviStatusPrijave FROM FinancijskoOdveze WHERE ID = '" + odveza + "'"),
              "POSLANO IPu");
}

// The end of a range is exclusive, so kDijalekti + 2 covers the first two rows, Moj-eRačun and
// ePoslovanje, and leaves Dravik out.
INSTANTIATE_TEST_SUITE_P(Posrednici, PrijavaNaplatePosrednikaTest,
                         ::testing::ValuesIn(kDijalekti, kDijalekti + 2), [](const auto& info) {
                             return std::string(info.param.nazivUBazi == std::string("Moj-eRacun")
                                                    ? "MojERacun"
                                                    : info.param.nazivUBazi);
                         });

} // namespace
