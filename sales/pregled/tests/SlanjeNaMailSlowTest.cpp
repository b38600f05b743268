// E-mail of selected documents from the overview: each printout rendered to PDF by the report
// engine and mailed to a fake SMTP server on loopback.
#include "masterdata/tests/IsporuceniRedovi.h"
#include "sales/pregled/SlanjeNaMail.h"
#include "testsupport/TestDatabase.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/rtl/CodePage.h"
#include "sales/ispis/tests/PrimjerRacuna.h"
#include "shell/KWFunctions.h"
#include "testsupport/fakes/FakeSmtpServer.h"

#include <QFile>

namespace {

using namespace sales::pregled;

// Widens the one sample invoice of PrimjerRacuna to a selection of three, so that a single call
// meets a document it can mail, one it cannot, and then another it can. The base brings zaglavlje,
// conn, ro and program. SetUp adds two copies of that invoice for other partners, and the test
// mails all three through the server named in PostavkeOpce.
class SlanjeNaMail : public sales::ispis::test::PrimjerRacuna {
protected:
    QString drugi, treci;

    void SetUp() override {
        // Has to run first: the copies below are selected from the base's invoice.
        PrimjerRacuna::SetUp();
        // Two more invoices of the same lines: one to a partner without an address, one to another buyer.
        const QString bezAdrese =
            id("INSERT INTO PoslovniPartneri (Naziv1, Mjesto) VALUES ('Bez adrese d.o.o.', 'Rijeka')");
        const QString drugiKupac =
            id("INSERT INTO PoslovniPartneri (Naziv1, Mjesto, EMail) VALUES ('Drugi kupac', 'Osijek', "
               "'racuni@drugi.hr')");
        // Copies header and lines inside the database, so the listed columns match the source
        // except for partner and number. ID is not among them: the new header gets its own, which
        // comes back through id() and ties the copied lines to it.
        auto kopija = [&](int broj, const QString& kupac) {
            const QString z =
                id(QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                                  "PoslovnaJedinicaID, DokumentFakturiranjaID, PoslovniPartnerID, Datum, "
                                  "Broj, Godina) SELECT RadnaOrganizacijaID, PoslovnaJedinicaID, "
                                  "DokumentFakturiranjaID, '%1', Datum, %2, Godina FROM "
                                  "FakturiranjeZaglavlja WHERE ID = '%3'")
                       .arg(kupac)
                       .arg(broj)
                       .arg(zaglavlje));
            testsupport::vlasnikVeze(conn).Execute(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, NamjenaID, "
                "IzlaznaKolicina, IzlaznaCijena, PorezNaDodanuVrijednostPosto, IzlazniRabatPosto, "
                "IzlazniIznos) "
                "SELECT '" +
                z +
                "', RedniBroj, RobaID, RobaNaziv, NamjenaID, IzlaznaKolicina, IzlaznaCijena, "
                "PorezNaDodanuVrijednostPosto, IzlazniRabatPosto, IzlazniIznos FROM FakturiranjeStavke WHERE "
                "ZaglavljeID = '" +
                zaglavlje + "'");
            return z;
        };
        drugi = kopija(8, bezAdrese);
        treci = kopija(9, drugiKupac);
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = QStringLiteral("šime");
        // 41 is the user the test passes as userId; with his rows gone, no setting stored earlier
        // can change the outcome.
        testsupport::vlasnikVeze(conn).Execute("DELETE FROM Postavke WHERE UserID = 41");
    }
};

TEST_F(SlanjeNaMail, ThreeSelectedInvoicesArriveWithTheirPdfsExceptTheOneWithoutAnAddress) {
    // Must exist before the UPDATE, which writes the port this server got into the settings.
    testsupport::FakeSmtpServer smtp({});
    // The mail server is the installation's setting, which the administrator keeps.
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET EMailServer = '127.0.0.1', EMail_SMTP_Port = " +
        QString::number(smtp.port()) +
        ", EMail_SMTP_Secure = 0, EMail_User = '', EMail_Pass = '', EMailAdresa = 'ured@primjer.hr', "
        "email_text = 'Lijep pozdrav.'");
    SlanjeOkruzenje o;
    o.mapaIzvjestaja = program.path() + "/izvjestaji/";
    o.korisnik = QStringLiteral("šime");
    o.userId = 41;
    const QString izvjestaj = PosaljiDokumenteNaMail(conn, ro, {zaglavlje, drugi, treci}, o);
    // Each report entry opens with its own line break, hence the leading one. The partner without
    // an address adds no entry and does not stop the third document.
    EXPECT_EQ(izvjestaj, "\r\nPoruka je poslana na nabava@kupac.hr\r\nPoruka je poslana na racuni@drugi.hr");
    const auto poruke = smtp.messages();
    ASSERT_EQ(poruke.size(), 2);
    EXPECT_EQ(poruke[0].rcptTo, QStringList{"nabava@kupac.hr"});
    EXPECT_EQ(poruke[1].rcptTo, QStringList{"racuni@drugi.hr"});
    // The files are the user's (without diacritics) numbered by the place in the selection; the
    // second is made but not sent.
    const char* datoteke[] = {"sime_0.pdf", "sime_2.pdf"};
    // Here i counts messages, not places in the selection: message 1 carries sime_2.pdf, because
    // the skipped document used up number 1.
    for (int i = 0; i < 2; ++i) {
        const testsupport::MimePart mime = testsupport::parseMime(poruke[i].data);
        // Part 0 is the text and part 1 the PDF; the assert guards both indexes.
        ASSERT_EQ(mime.parts.size(), 2);
        EXPECT_EQ(mime.parts[1].param("content-disposition", "filename"), datoteke[i]);
        EXPECT_TRUE(mime.parts[1].body.startsWith("%PDF-")) << i;
        // The text part travels in Windows-1250, so it is decoded before the comparison with
        // letters such as š.
        const QString tijelo = rtl::fromWindows1250(mime.parts[0].body);
        EXPECT_TRUE(tijelo.contains("Poštovani, dokument je u privitku!")) << tijelo.toStdString();
        EXPECT_TRUE(tijelo.contains("Lijep pozdrav.")) << tijelo.toStdString();
    }
    EXPECT_TRUE(QFile::exists(program.path() + "/izvjestaji/sime_1.pdf"));
}

} // namespace
