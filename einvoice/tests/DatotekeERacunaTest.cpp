// The register's stored copy of a document (without attachment contents, never replaced),
// cleaned names, the attachments written one file each, and the PDF picture made by the
// Dravik service.

#include "einvoice/razmjena/DatotekeERacuna.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "platform/ado/TADOConnection.h"
#include "shell/KWFunctions.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::posrednici;
using namespace einvoice::razmjena;

namespace {

// Goes through the global shell::dmMain pointer, so call it only between the fixture's SetUp,
// which creates the module and opens its connection, and TearDown, which destroys it.
ado::TADOConnection& bazaDatoteka() {
    return shell::dmMain->connMain;
}

// Two attachments with different contents, so a test can look for each one separately in the
// stored copy. The leading XML declaration is there so that its removal can be checked, and the
// cbc:ID equals the BrojRacuna of the row the fixture inserts.
const char* const kSPrilozima =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
    "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
    "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
    "<cbc:ID>5/1/1</cbc:ID>"
    "<cac:AdditionalDocumentReference><cbc:ID>a.pdf</cbc:ID><cac:Attachment>"
    "<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\" filename=\"a.pdf\">JVBERi0xLjQ="
    "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>"
    "<cac:AdditionalDocumentReference><cbc:ID>b.pdf</cbc:ID><cac:Attachment>"
    "<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\" filename=\"b.pdf\">QUJD"
    "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>"
    "</Invoice>";

// Each separator turns into one underscore, so the length stays the same: "12/PJ1-1" gives
// "12_PJ1_1". A space is no separator here, which is why "R-2026 7" keeps it and gives "R_2026 7".
TEST(OcistiNazivDatoteke, ReplacesTheSeparatorsOfNumbers) {
    const struct {
        const char* ulaz;
        const char* izlaz;
    } slucajevi[] = {{"12/PJ1-1", "12_PJ1_1"},
                     {"5/1/1", "5_1_1"},
                     {"a+b:c;d.e,f\\g", "a_b_c_d_e_f_g"},
                     {"R-2026 7", "R_2026 7"}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(OcistiNazivDatoteke(s.ulaz), s.izlaz);
    QString s = QStringLiteral("<a>x");
    // Codes XML 1.0 does not allow in a document. They are appended as QChar values so that code 0
    // becomes a character inside the string and not its end.
    for (const int kod : {0, 4, 7, 8, 11, 12, 27})
        s += QChar(kod);
    // Tab, carriage return and line feed are the only characters below the space that XML 1.0
    // allows, so these three must survive the cleaning.
    s += QStringLiteral("\t\r\n</a>");
    EXPECT_EQ(OcistiXMLZnakove(s), QStringLiteral("<a>x\t\r\n</a>"));
}

// Gives each test one entity as the current row and one incoming e-invoice row belonging to it.
// The intermediary settings are shared by the whole process, so they are set before each test and
// put back to their defaults after it.
class DatotekeERacunaTest : public ::testing::Test {
protected:
    // An answer has to be queued before the call that shows the dialog. When pendingAnswers() is 0
    // afterwards, the expected message really was shown.
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    QString ro, redak;
    // Paths handed to the open hook, in call order. They stand in for a viewer, so a test can tell
    // what the user would have seen.
    QStringList otvoreno;

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        ro = testsupport::connOwner()
                 .ExecuteScalar(
                     "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Kupac d.o.o.', "
                     "'Kupac d.o.o.', '12345678903') RETURNING ID")
                 .toString();
        redak = bazaDatoteka()
                    .ExecuteScalar(
                        "INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, BrojRacuna, Datum) "
                        "VALUES ('" +
                        ro + "', '5/1/1', '2025-06-01') RETURNING ID")
                    .toString();
        // The entity was inserted through another connection, so the dataset is opened anew before
        // Locate can find the row.
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        // Makes the entity current. The attachment calls are given no entity, yet the expected
        // file names carry its PorezniBroj, 12345678903.
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
        // The defaults come first and the hook second; the other way round, the assignment would
        // wipe the hook out.
        postavkePosrednika() = PostavkePosrednika();
        postavkePosrednika().otvoriDatoteku = [this](const QString& p) { otvoreno << p; };
        // Files left by an earlier run could otherwise pass for ones written by the test.
        QDir(MapaPrilogaERacuna()).removeRecursively();
    }
    void TearDown() override {
        // The hook captures this, so it must be gone from the shared settings before the fixture
        // object is destroyed.
        postavkePosrednika() = PostavkePosrednika();
        dm.reset();
    }
};

TEST_F(DatotekeERacunaTest, TheStoredCopyHasNoAttachmentContentsAndIsKept) {
    ASSERT_TRUE(SpremiXMLUERacun("FinancijskoUlazniERacuni", redak, kSPrilozima, false));
    const QString kopija = DohvatiXMLERacunaIzBaze(redak);
    EXPECT_FALSE(kopija.startsWith("<?xml"));
    EXPECT_TRUE(kopija.contains("<cbc:ID>5/1/1</cbc:ID>"));
    EXPECT_FALSE(kopija.contains("JVBERi0xLjQ=")) << kopija.toStdString();
    EXPECT_FALSE(kopija.contains("QUJD"));
    // Only the content of the attachment element is dropped; the element and its filename
    // attribute stay, so the copy still tells which attachments there were.
    EXPECT_TRUE(kopija.contains("filename=\"b.pdf\""));
    // A second import leaves the first copy.
    EXPECT_FALSE(SpremiXMLUERacun("FinancijskoUlazniERacuni", redak,
                                  QString(kSPrilozima).replace("5/1/1", "6/1/1"), true));
    EXPECT_EQ(DohvatiXMLERacunaIzBaze(redak), kopija);
    // Text that is no XML, or an unknown table, writes nothing.
    EXPECT_FALSE(SpremiXMLUERacun("FinancijskoUlazniERacuni", redak, "nije xml", false));
    // The ID belongs to a real row of the other table, so it is the table name that causes the
    // refusal. The empty string read back next is what a row without a stored copy gives.
    EXPECT_FALSE(SpremiXMLUERacun("RadneOrganizacije", ro, kSPrilozima, false));
    EXPECT_EQ(DohvatiXMLERacunaIzBaze(ro), "");
}

TEST_F(DatotekeERacunaTest, AttachmentsAreWrittenOneFileEachAndOpened) {
    // The first argument is the attachment's index and ends up in the file name: 0 gives
    // Dodatak_0.pdf. An empty result does not prove that a file was opened, since the empty
    // attachment below returns it too; the list of opened paths does.
    EXPECT_EQ(PrikaziDodatakERacuna(0, "JVBERi0xLjQ="), "");
    EXPECT_EQ(PrikaziDodatakERacuna(1, "QUJD"), "");
    const QString prvi = MapaPrilogaERacuna() + "/eRacun_12345678903_Dodatak_0.pdf";
    ASSERT_EQ(otvoreno, QStringList({prvi, MapaPrilogaERacuna() + "/eRacun_12345678903_Dodatak_1.pdf"}));
    QFile f(prvi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds the decoded bytes, not the Base64 text that was passed in.
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4"));
    // An empty attachment is named, nothing is opened.
    dijalozi.answer(QMessageBox::Ok, "Ne postoji dodatak u eRačunu.");
    EXPECT_EQ(PrikaziDodatakERacuna(2, ""), "");
    EXPECT_EQ(otvoreno.size(), 2);
}

TEST_F(DatotekeERacunaTest, ThePictureComesFromTheDravikService) {
    testsupport::FakeEInvoiceIntermediary dravik(testsupport::FakeEInvoiceIntermediary::Kind::Dravik);
    // The CA file and the resolve entry lead the HTTPS client to the local fake and let it accept
    // the fake's certificate.
    postavkePosrednika().caDatoteka = dravik.server.caFile();
    postavkePosrednika().resolve = {dravik.resolve()};
    korijenDravikServisa() = dravik.root();
    // The picture call gets only a row and a table, so the document has to be stored beforehand.
    ASSERT_TRUE(SpremiXMLUERacun("FinancijskoUlazniERacuni", redak, kSPrilozima, false));
    ASSERT_TRUE(PrikaziVizualizacijuERacuna(redak, "FinancijskoUlazniERacuni"));
    ASSERT_EQ(otvoreno.size(), 1);
    // The name joins the entity's number with the cleaned invoice number, 5/1/1 becoming 5_1_1;
    // uncleaned, the slashes would be read as folders.
    EXPECT_TRUE(otvoreno[0].endsWith("izvjestaji/eRacun_12345678903_5_1_1.pdf")) << otvoreno[0].toStdString();
    QFile f(otvoreno[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("eRacun 5/1/1"));

    // A row without a document: the service's refusal is shown.
    const QString prazan =
        bazaDatoteka()
            .ExecuteScalar("INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, BrojRacuna, "
                           "NazivDatoteke) VALUES ('" +
                           ro + "', '9', 'eRacun_9.xml') RETURNING ID")
            .toString();
    dijalozi.answer(QMessageBox::Ok, "Nesupješna izrada vizualizacije: \r\nDokument nije eRačun.");
    EXPECT_FALSE(PrikaziVizualizacijuERacuna(prazan, "FinancijskoUlazniERacuni"));
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
}

TEST_F(DatotekeERacunaTest, AttachmentsAtTheDravikServiceAreAskedByItsIdentifier) {
    testsupport::FakeEInvoiceIntermediary dravik(testsupport::FakeEInvoiceIntermediary::Kind::Dravik);
    dravik.addAccount("ana", "tajna", "", "12345678903");
    postavkePosrednika().caDatoteka = dravik.server.caFile();
    postavkePosrednika().resolve = {dravik.resolve()};
    const QString api =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('Dravik " +
                           QUuid::createUuid().toString() + "', '" + dravik.root() + "') RETURNING ID")
            .toString();
    // The password is stored enciphered. The result may contain an apostrophe, which would end the
    // SQL literal early, so each one is doubled.
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET parametarKorisnik_eRacun = 'ana', parametarLozinka_eRacun = " +
        QStringLiteral("'%1'").arg(QString::fromLatin1(shell::SifrirajTekst("tajna")).replace("'", "''")) +
        ", parametarAPI_eRacunID = '" + api + "' WHERE ID = '" + ro + "'");
    // The update went through the owner's connection; the rows are read again and the entity
    // located again so that the current row carries the new account and API.
    dm->qRadneOrganizacije.Requery();
    ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
    // An empty list opens nothing and says nothing.
    PrikaziPrilogeKodPosrednika("drv-1001");
    // Stops the test here if no request arrived, because back() on an empty list is undefined.
    ASSERT_FALSE(dravik.server.received().empty());
    EXPECT_EQ(dravik.server.received().back().path, "/api/attachments/drv-1001");
    EXPECT_TRUE(otvoreno.isEmpty());
    // An answer without attachments is what the user reads.
    dravik.replaceNextReply(testsupport::FakeHttpsServer::Reply::json(R"({"message":"nema"})"));
    dijalozi.answer(QMessageBox::Ok, "Neuspješan prikaz priloga: \r\n\r\neRačun nema priloga");
    PrikaziPrilogeKodPosrednika("drv-1001");
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    // SetUp removed this folder, so the calls above created it even though no attachment was
    // opened.
    EXPECT_TRUE(QDir(MapaPrilogaERacuna()).exists());
}

} // namespace
