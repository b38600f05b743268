// The statutory files' check before saving: a text that is no well-formed XML (a control
// character a name brought in) is refused naming the element, its line and the character; a
// well-formed file of a namespace without a schema of the program is written; a file of a schema
// the program holds is checked against it, and a refused file leaves nothing on the disk.
#include "platform/xml/ProvjeraSheme.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray dokument(const QByteArray& naziv) {
    return "\xEF\xBB\xBF<Obrazac xmlns=\"urn:primjer\">\r\n  <Naziv>" + naziv + "</Naziv>\r\n</Obrazac>\r\n";
}

} // namespace

TEST(ProvjeraSheme, AControlCharacterIsRefusedWithItsElementAndLine) {
    const struct {
        char znak;
        const char* poruka;
    } slucajevi[] = {
        {'\x01', "- element <Naziv> (redak 2, stupac 14): nedopušten kontrolni znak 0x01 u tekstu"},
        {'\x0B', "- element <Naziv> (redak 2, stupac 14): nedopušten kontrolni znak 0x0B u tekstu"},
        {'\x1F', "- element <Naziv> (redak 2, stupac 14): nedopušten kontrolni znak 0x1F u tekstu"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        EXPECT_EQ(xml::Provjeri(dokument(QByteArray("Obrt") + s.znak + "Ana")).toStdString(),
                  std::string("XML datoteka nije spremljena jer nije ispravno oblikovana:\n") + s.poruka);
    }
    // Tabs, line ends and the escaped specials are text like any other.
    EXPECT_EQ(xml::Provjeri(dokument("Obrt\tAna &amp; sin\r\nd.o.o.")).toStdString(), "");
}

TEST(ProvjeraSheme, TheNamespaceChoosesTheOfficialSchema) {
    // A SEPA order of the 2019 layout with its root only: the schema asks for the group header.
    const QByteArray sepa = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Document "
                            "xmlns=\"urn:iso:std:iso:20022:tech:xsd:scthr:pain.001.001.09\">\r\n"
                            "  <CstmrCdtTrfInitn>\r\n  </CstmrCdtTrfInitn>\r\n</Document>\r\n";
    EXPECT_EQ(xml::Provjeri(sepa).toStdString(),
              "XML datoteka nije spremljena jer nije ispravna prema službenoj shemi SEPA pain.001.001.09:\n"
              "- element <CstmrCdtTrfInitn> (redak 3): nedostaje obavezni element GrpHdr");
}

TEST(ProvjeraSheme, OnlyAFileThatHoldsIsWritten) {
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const QString put = mapa.filePath("obrazac.xml");
    QString greska;
    EXPECT_FALSE(xml::SpremiProvjereno(put, dokument("A\x01"), &greska));
    EXPECT_TRUE(greska.startsWith("XML datoteka nije spremljena jer nije ispravno oblikovana:\n"));
    EXPECT_FALSE(QFile::exists(put));
    EXPECT_TRUE(xml::SpremiProvjereno(put, dokument("A"), &greska));
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), dokument("A"));
    f.close();
    // A refused file leaves the earlier one of the name as it was.
    EXPECT_FALSE(xml::SpremiProvjereno(put, dokument("B\x1F"), &greska));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), dokument("A"));
}

// The schemas the project holds in xsd/ (JOPPD 1.1, ObrazacPDV 11.0, PDV-S 1.0, ZP 1.0, the two SEPA
// layouts, the UBL invoice and credit note); the 2023 VAT return's 10.0 is not among them.
TEST(ProvjeraSheme, TheOfficialSchemasHeldAreKnownByTheirNamespace) {
    const struct {
        const char* prostor;
        bool ima;
    } slucajevi[] = {
        {"http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacPDV/v11-0", true},
        {"http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacJOPPD/v1-1", true},
        {"urn:iso:std:iso:20022:tech:xsd:scthr:pain.001.001.03", true},
        {"http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacPDV/v10-0", false},
        {"urn:primjer", false},
        {"", false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(xml::ImaSluzbenuShemu(QString::fromLatin1(s.prostor)), s.ima) << s.prostor;
}
