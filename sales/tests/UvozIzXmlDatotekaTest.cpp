// Documents from the label files of a mix: the quantity in MixSize, the good pair read from a folder
// and turned into the linked input and output documents, the pair fetched over HTTP from a fake
// file service on loopback, and a table of malformed and hostile files (wrong root, missing
// elements, no number, entity expansion, an external entity, a huge file), each refused with its
// Croatian message and nothing written.
#include "sales/dokumenti/UvozIzXmlDatoteka.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace sales;

namespace {

// The price is that of the whole mix, so the unit price is 87.04 / 0.25 = 348.16. Numbers here
// have a decimal comma and those in kDetalji a point, so a good pair exercises both.
const QByteArray kZaglavlje =
    "<?xml version=\"1.0\"?>\n<Label_Header><Name>Boja</Name><MixSize>0,25 LITRA</MixSize>"
    "<Price>87,04</Price></Label_Header>";
// Each ingredient stands for a case: M4 and W1 reach the output document, X9 matches no goods and
// B2 has a zero amount. Adding or reordering one changes the expected counts, the indexes into
// sastojci and the output text in the tests below.
const QByteArray kDetalji =
    "<?xml version=\"1.0\"?>\n<Label_Details>"
    "<Ingredient><ProdID>M4</ProdID><ProdDesc>M4</ProdDesc><Amt>122.9</Amt><CumAmt>122.9</CumAmt></"
    "Ingredient>"
    "<Ingredient><ProdID>X9</ProdID><ProdDesc>X9</ProdDesc><Amt>10</Amt><CumAmt>132.9</CumAmt></Ingredient>"
    "<Ingredient><ProdID>B2</ProdID><ProdDesc>B2</ProdDesc><Amt>0</Amt><CumAmt>132.9</CumAmt></Ingredient>"
    "<Ingredient><ProdID>W1</ProdID><ProdDesc>W1</ProdDesc><Amt>250</Amt><CumAmt>382.9</CumAmt></Ingredient>"
    "</Label_Details>";

testsupport::FakeHttpsServer::Options bezTls() {
    testsupport::FakeHttpsServer::Options o;
    o.tls = false;
    return o;
}

// The product's file service holding the pair of a mark.
void posluziPar(testsupport::FakeHttpsServer& servis, const QString& oznaka) {
    auto xml = [](const QByteArray& tijelo) {
        testsupport::FakeHttpsServer::Reply r;
        r.body = tijelo;
        r.contentType = "text/xml";
        return r;
    };
    // The handlers run after posluziPar has returned, so [=] copies the helper xml into them; a
    // capture by reference would point to a dead local.
    servis.on("GET", "/klijenti/Label_Header_" + oznaka + ".xml",
              [=](const auto&) { return xml(kZaglavlje); });
    servis.on("GET", "/klijenti/Label_Details_" + oznaka + ".xml",
              [=](const auto&) { return xml(kDetalji); });
}

// ASSERT_TRUE leaves just this helper when the file can't be opened; the calling test runs on with
// the failure recorded. The destructor of f flushes and closes the file, so the content is
// complete for the next reader, and Truncate lets a name be used again.
void pisiUvozIz(const QString& putanja, const QByteArray& sadrzaj) {
    QFile f(putanja);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(sadrzaj);
}

// Each test gets a new object with its own temporary folder, while the database is shared. SetUp
// therefore clears the documents and builds the goods and partners whose ids zahtjev() hands to
// the import, and TearDown removes what a test may have added to the schema.
class UvozXml : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QTemporaryDir mapa;
    QString ro, pj, partner, dobavljac, primka, otpremnica, proizvod, djelatnik;

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::postaviNeutralneKuke();
        // Links and items are deleted before the headers whose ids they hold. The trigger is
        // dropped here too, because a run that was cut short never reached TearDown and its
        // trigger would refuse the links of the next run.
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM ProizvodnjaZapisniciIzdatniceVeze; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja; DROP TRIGGER IF EXISTS odbij ON ProizvodnjaZapisniciIzdatniceVeze");
        ro = salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Boje d.o.o.')");
        pj = novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES (" + lit(ro) +
                  ", 'Miješaona')");
        partner = salestest::partnerIzRegistra(ro, "Kupac");
        dobavljac = salestest::partnerIzRegistra(ro, "Proizvodnja");
        // The shipped production receipt (in) and issue note (out), and the shipped supplier's
        // document "Izdatnica" that the receipt names the issue note by.
        primka = salestest::vrstaDokumenta("Prijemni list proizvodnje");
        otpremnica = salestest::vrstaDokumenta("Izdatnice");
        ASSERT_FALSE(
            salestest::isporuceniRed("FakturiranjeUlazniDokumenti", "Naziv = 'Izdatnica'").isEmpty());
        // The product and its ingredients at the shipped 25 %, saved in the goods register with their
        // bar codes and masses per unit (B2 is known but has no amount in the file).
        const auto s = [](const char* barkod, int masa, bool proizvod = false) {
            // The returned function keeps copies of the arguments, as it is called after s has
            // ended; the bar codes are literals, so the copied pointer stays valid. An empty bar
            // code or a zero mass leaves its field untouched, which is how the product gets
            // neither.
            return [=](ado::TDataSet& d) {
                if (proizvod)
                    d.FieldByName("Proizvod").SetValue(1);
                if (*barkod)
                    d.FieldByName("BarCode").SetValue(QString::fromLatin1(barkod));
                if (masa)
                    d.FieldByName("MasaPoJediniciMjere").SetValue(masa);
            };
        };
        proizvod = salestest::robaIzRegistra(ro, "Boja plava", "UX-P", "PDV25", false, s("", 0, true));
        // Masses differ so that the factor shows in the result: W1 with mass 2 gives 250 / 1000 ×
        // 2 = 0.5, where a forgotten factor would give 0.25. X9 of kDetalji is left out on
        // purpose, to stay unknown.
        const struct {
            const char *naziv, *oznaka, *barkod;
            int masa;
        } sastojci[] = {
            {"Pigment M4", "UX-M4", "M4", 1}, {"Baza B2", "UX-B2", "B2", 1}, {"Bijela W1", "UX-W1", "W1", 2}};
        for (const auto& c : sastojci)
            ASSERT_FALSE(salestest::robaIzRegistra(ro, c.naziv, c.oznaka, "PDV25", false, s(c.barkod, c.masa))
                             .isEmpty())
                << c.naziv;
        // An id that came back empty stops here: after a fatal failure in SetUp the test body is
        // skipped, so it can't fail later with a misleading message. TearDown still runs.
        ASSERT_FALSE(partner.isEmpty() || dobavljac.isEmpty() || primka.isEmpty() || otpremnica.isEmpty() ||
                     proizvod.isEmpty());
        djelatnik =
            novi("INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Naziv, Oznaka) VALUES (" +
                 lit(ro) + ", 'Ana', 'Ana', 'AN')");
    }
    void TearDown() override {
        // The trigger belongs to the database and outlives the test object, so it would refuse
        // links in later tests. The function odbij_unos stays behind, which its OR REPLACE allows
        // for.
        testsupport::vlasnikVeze(db()).Execute(
            "DROP TRIGGER IF EXISTS odbij ON ProizvodnjaZapisniciIzdatniceVeze");
        testsupport::postaviNeutralneKuke();
    }
    // A complete request with a fixed date, so results don't depend on the day of the run. Both
    // documents use the same unit, but the partners differ: the input carries dobavljac, the
    // output partner, and a swap of the two would show in the check of the input header.
    sales::dokumenti::ZahtjevUvozaXml zahtjev() const {
        sales::dokumenti::ZahtjevUvozaXml z;
        z.radnaOrganizacijaID = ro;
        z.datum = QDate(2026, 3, 10);
        z.ulaznaJedinicaID = z.izlaznaJedinicaID = pj;
        z.ulazniDokumentID = primka;
        z.izlazniDokumentID = otpremnica;
        z.ulazniPartnerID = dobavljac;
        z.izlazniPartnerID = partner;
        z.proizvodID = proizvod;
        z.djelatnikID = djelatnik;
        return z;
    }
    // What the dialog's confirmation does: read the pair of the file, find the goods, generate.
    sales::dokumenti::RezultatUvozaXml uvezi(const QString& datoteka) {
        // The order matters: PoveziRobu works on the p that was just read, and Generiraj takes its
        // result. A malformed file makes the first step throw, before either of the others has
        // run.
        sales::dokumenti::UvozIzXmlDatoteka u(db());
        sales::dokumenti::PodaciMjesavine p = sales::dokumenti::UvozIzXmlDatoteka::ProcitajDatoteke(datoteka);
        u.PoveziRobu(p);
        return u.Generiraj(p, zahtjev(), QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    }
    // Joins the three row counts into one text, '0|0|0' for empty tables, so a single comparison
    // covers headers, items and links. It notices added or removed rows, not changed values.
    static QString snimka() {
        return tekst(
            "SELECT (SELECT COUNT(*) FROM FakturiranjeZaglavlja) || '|' || (SELECT COUNT(*) FROM "
            "FakturiranjeStavke) || '|' || (SELECT COUNT(*) FROM ProizvodnjaZapisniciIzdatniceVeze)");
    }
};

TEST(KolicinaMjesavine, TextUpToTheFirstBlank) {
    // The number is the text before the first blank, with a comma or a point. ' 2 L' begins with
    // the blank, so nothing stands before it and the result is 0, the same as for text that is no
    // number; '2' has no blank and is taken whole.
    const QList<QPair<QString, double>> slucajevi{
        {"0,25 LITRA", 0.25}, {"1.5 KG", 1.5}, {"2", 2}, {"LITRA", 0}, {" 2 L", 0}, {"0 L", 0}, {"", 0}};
    for (const auto& s : slucajevi)
        EXPECT_DOUBLE_EQ(sales::dokumenti::UvozIzXmlDatoteka::KolicinaMjesavine(s.first), s.second)
            << s.first.toStdString();
}

TEST_F(UvozXml, GoodPairMakesLinkedInputAndOutputDocuments) {
    // Either file of the pair names both.
    pisiUvozIz(mapa.filePath("Label_Header_123.xml"), kZaglavlje);
    pisiUvozIz(mapa.filePath("Label_Details_123.xml"), kDetalji);
    const sales::dokumenti::RezultatUvozaXml r = uvezi(mapa.filePath("Label_Details_123.xml"));
    // M4 and W1 are known and have an amount; X9 is unknown, B2 has none.
    EXPECT_EQ(r.stavakaIzlaza, 2);
    // Input: 0.25 of the product; selling price with VAT R4(1.25 × R4(87.04 / 0.25)) = 435.2.
    EXPECT_EQ(
        tekst(
            "SELECT CAST(PoslovniPartnerID AS text) || ' ' || UlazniDokumentBroj FROM FakturiranjeZaglavlja "
            "WHERE ID = " +
            lit(r.ulazID)),
        dobavljac + " " + tekst("SELECT Broj FROM FakturiranjeZaglavlja WHERE ID = " + lit(r.izlazID)));
    // 348.16 per unit plus 25 % is 435.20. Rounding to a fixed number of decimals settles the text
    // that is compared, and the cast is needed because PostgreSQL has the two-argument round only
    // for numeric.
    EXPECT_EQ(
        tekst("SELECT round(UlaznaKolicina, 4) || ' ' || "
              "round(CAST(ProdajnaCijenaSPDVom AS numeric), 2) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
              lit(r.ulazID)),
        "0.2500 435.20");
    // Output: 122.9 / 1000 × 1 and 250 / 1000 × 2, in file order.
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(r.Naziv || ':' || round(s.IzlaznaKolicina, 4), ' ' ORDER BY s.RedniBroj) FROM "
            "FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = " +
            lit(r.izlazID)),
        "Pigment M4:0.1229 Bijela W1:0.5000");
    // The link runs from the input document as ZapisnikID to the output document as IzdatnicaID;
    // exactly one row must join this pair.
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM ProizvodnjaZapisniciIzdatniceVeze WHERE ZapisnikID = " +
                    lit(r.ulazID) + " AND IzdatnicaID = " + lit(r.izlazID)),
              "1");
}

TEST_F(UvozXml, MalformedOrHostileFilesAreRefusedAndNothingIsWritten) {
    // The filler alone is as long as the limit, so the tags around it push the file over. It sits
    // in an XML comment and the rest is well-formed, which leaves the size as the reason for
    // refusal.
    QByteArray golem = "<Label_Header><MixSize>1 L</MixSize><Price>1</Price><!--";
    golem += QByteArray(sales::dokumenti::UvozIzXmlDatoteka::kNajvecaDatoteka, 'x');
    golem += "--></Label_Header>";
    // Each level repeats the one below ten times: a is 10 characters, b 100, c 1000 and d 10,000.
    // The file itself is far below the size limit, so it has to be refused for its DTD.
    const QByteArray smijeh =
        "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
        "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
        "<Label_Header><MixSize>&d;</MixSize><Price>1</Price></Label_Header>";
    // The reference stands in ProdID with a valid Amt beside it, and in the details file, so the
    // DTD rule is checked for both files of the pair.
    const QByteArray xxe =
        "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<Label_Details><Ingredient><ProdID>&x;</ProdID><Amt>1</Amt></Ingredient></Label_Details>";
    const QString dtd = "Datoteka sadrži definiciju tipa dokumenta ili entitete, što nije dopušteno.";
    // Ends each message about a number out of range. Zero is allowed, as the B2 amount in the good
    // pair shows, while 1e-9 falls below the smallest step and 5e12 above the upper bound.
    const QString kDopusteni = "\r\nDopušteni su 0 i brojevi od 0,0001 do 1.000.000.000.";
    // One file of each case is broken and the other is the good one, so the message can be traced
    // to a single cause.
    struct Slucaj {
        const char* naziv;
        QByteArray zaglavlje, detalji;
        QString poruka; // the whole message, or its start when it ends with "…"
    };
    // Two kinds of number errors are kept apart: 'abc' can't be read as a number and counts as a
    // structure error, while 'inf', 'nan' and negative values are reported as out of range with
    // file and line. The quoted text is that of the whole element, '-0.25 LITRA', although just
    // the part before the blank is the number. The line is counted in the file, so the 'nan' on
    // its third line gives 'redak 3'.
    const QList<Slucaj> slucajevi{
        {"wrong root of the header", "<Label_Details/>", kDetalji,
         "Neispravna struktura XML Header datoteke!"},
        {"wrong root of the details", kZaglavlje, "<Label_Header/>",
         "Neispravna struktura XML Details datoteke!"},
        {"no MixSize", "<Label_Header><Price>1</Price></Label_Header>", kDetalji,
         "Neispravna struktura XML Header datoteke!\r\nNedostaje element MixSize."},
        {"an ingredient without Amt", kZaglavlje,
         "<Label_Details><Ingredient><ProdID>M4</ProdID></Ingredient></Label_Details>",
         "Neispravna struktura XML Details datoteke!\r\nNedostaje element Amt."},
        {"a price that is no number", "<Label_Header><MixSize>1 L</MixSize><Price>abc</Price></Label_Header>",
         kDetalji, "Neispravna struktura XML Header datoteke!\r\n'abc' u elementu Price nije broj."},
        {"not well-formed", "<Label_Header><MixSize>1 L</Label_Header>", kDetalji,
         "Nije moguće učitati XML Header datoteku.\r\n…"},
        {"entity expansion", smijeh, kDetalji, "Nije moguće učitati XML Header datoteku.\r\n" + dtd},
        {"external entity", kZaglavlje, xxe, "Nije moguće učitati XML Details datoteku.\r\n" + dtd},
        {"a huge file", golem, kDetalji,
         "Nije moguće učitati XML Header datoteku.\r\nDatoteka je veća od 1048576 bajtova."},
        // Numbers the documents cannot carry: named with their file and line.
        {"an infinite price", "<Label_Header><MixSize>1 L</MixSize><Price>inf</Price></Label_Header>",
         kDetalji,
         "Neispravan broj u datoteci Label_Header_7.xml, redak 1: 'inf' u elementu Price." + kDopusteni},
        {"a price that is not a number",
         "<Label_Header>\n<MixSize>1 L</MixSize>\n<Price>nan</Price>\n</Label_Header>", kDetalji,
         "Neispravan broj u datoteci Label_Header_7.xml, redak 3: 'nan' u elementu Price." + kDopusteni},
        {"a negative price", "<Label_Header><MixSize>1 L</MixSize><Price>-87,04</Price></Label_Header>",
         kDetalji,
         "Neispravan broj u datoteci Label_Header_7.xml, redak 1: '-87,04' u elementu Price." + kDopusteni},
        {"a negative mix size", "<Label_Header><MixSize>-0.25 LITRA</MixSize><Price>1</Price></Label_Header>",
         kDetalji,
         "Neispravan broj u datoteci Label_Header_7.xml, redak 1: '-0.25 LITRA' u elementu MixSize." +
             kDopusteni},
        {"a mix size below the quantity's step",
         "<Label_Header><MixSize>1e-9 L</MixSize><Price>1</Price></Label_Header>", kDetalji,
         "Neispravan broj u datoteci Label_Header_7.xml, redak 1: '1e-9 L' u elementu MixSize." + kDopusteni},
        {"a negative amount", kZaglavlje,
         "<Label_Details>\n<Ingredient><ProdID>M4</ProdID>\n<Amt>-3</Amt></Ingredient>\n</Label_Details>",
         "Neispravan broj u datoteci Label_Details_7.xml, redak 3: '-3' u elementu Amt." + kDopusteni},
        {"an absurd amount", kZaglavlje,
         "<Label_Details><Ingredient><ProdID>M4</ProdID><Amt>5e12</Amt></Ingredient></Label_Details>",
         "Neispravan broj u datoteci Label_Details_7.xml, redak 1: '5e12' u elementu Amt." + kDopusteni}};
    // Taken once before the loop, so every case is measured against the same state.
    const QString prije = snimka();
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // Each case overwrites the same two files; the expected messages contain these names, so
        // the mark 7 must change in both places.
        pisiUvozIz(mapa.filePath("Label_Header_7.xml"), s.zaglavlje);
        pisiUvozIz(mapa.filePath("Label_Details_7.xml"), s.detalji);
        try {
            uvezi(mapa.filePath("Label_Header_7.xml"));
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const QString poruka = QString::fromUtf8(e.what());
            // An ending ellipsis marks a message whose tail is the parser's own wording. The start
            // is compared without it, and the length check then asks for at least two more
            // characters, so a message without any detail fails.
            if (s.poruka.endsWith(QChar(0x2026))) {
                EXPECT_TRUE(poruka.startsWith(s.poruka.chopped(1))) << e.what();
                EXPECT_GT(poruka.size(), s.poruka.size()) << e.what();
            } else {
                EXPECT_EQ(poruka, s.poruka);
            }
        }
        EXPECT_EQ(snimka(), prije);
    }
}

TEST_F(UvozXml, PairFetchedOverHttpFromTheFileService) {
    testsupport::FakeHttpsServer servis(bezTls());
    posluziPar(servis, "123");
    bool uspjelo = false;
    EXPECT_EQ(sales::dokumenti::UvozIzXmlDatoteka::Preuzmi(servis.url() + "/", mapa.path(), "123", &uspjelo),
              "XML datoteke su učitane s FTP servera u mapu:\r\n" + mapa.path());
    EXPECT_TRUE(uspjelo);
    const sales::dokumenti::PodaciMjesavine p =
        sales::dokumenti::UvozIzXmlDatoteka::ProcitajDatoteke(mapa.filePath("Label_Header_123.xml"));
    EXPECT_DOUBLE_EQ(p.ulaznaKolicina, 0.25);
    EXPECT_DOUBLE_EQ(p.prodajnaCijenaBezPDVa, 87.04);
    // Fatal, because the lines below index into the list. All four ingredients are kept on
    // reading, including X9 and B2; they drop out later, which is why the output document has two
    // items.
    ASSERT_EQ(p.sastojci.size(), 4);
    EXPECT_EQ(p.sastojci[3].barkod, "W1");
    EXPECT_DOUBLE_EQ(p.sastojci[0].kolicinaXML, 122.9);

    // A pair the service does not have; a mark that is not a number never reaches the service.
    const QString nema =
        sales::dokumenti::UvozIzXmlDatoteka::Preuzmi(servis.url() + "/", mapa.path(), "124", &uspjelo);
    // The earlier success left the flag true, so false here must have been set by this call.
    EXPECT_FALSE(uspjelo);
    EXPECT_TRUE(
        nema.startsWith("Učitavanje XML datoteka s FTP servera nije uspjelo.\r\nTražene XML datoteke ne "
                        "postoje na FTP serveru."))
        << nema.toStdString();
    // The mark becomes part of the file names, so it has to be refused before a request is built.
    // An unchanged number of received requests shows that nothing was sent.
    const size_t poslano = servis.received().size();
    EXPECT_EQ(sales::dokumenti::UvozIzXmlDatoteka::Preuzmi(servis.url() + "/", mapa.path(), "../../etc/x",
                                                           &uspjelo),
              "Nije definirana brojčana oznaka XML datoteke.");
    EXPECT_EQ(servis.received().size(), poslano);
    // filePath() just composes the path and creates nothing, so the folder is really absent.
    EXPECT_EQ(sales::dokumenti::UvozIzXmlDatoteka::Preuzmi(servis.url() + "/", mapa.filePath("nema"), "123",
                                                           &uspjelo),
              "Mapa za prihvat XML datoteka s FTP servera ne postoji:\r\n" + mapa.filePath("nema"));
}

TEST_F(UvozXml, APairTheDiskRefusesIsNotReportedAsFetched) {
    testsupport::FakeHttpsServer servis(bezTls());
    posluziPar(servis, "123");
    // The ingredients' file leads to a device that is always full: the opening and the buffered
    // write succeed, the bytes are refused only when they reach the disk.
    const QString detalji = mapa.filePath("Label_Details_123.xml");
    ASSERT_TRUE(QFile::link("/dev/full", detalji));
    // Starts as true, so the false expected below can't be a leftover.
    bool uspjelo = true;
    // The reason comes from strerror, so the expected text follows the system's own wording for a
    // full device.
    EXPECT_EQ(sales::dokumenti::UvozIzXmlDatoteka::Preuzmi(servis.url() + "/", mapa.path(), "123", &uspjelo),
              "Učitavanje XML datoteka s FTP servera nije uspjelo.\r\n\r\n" +
                  QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_FALSE(uspjelo);
    // No half of the ingredients is left to be read as the mix.
    EXPECT_FALSE(QFileInfo(detalji).isSymLink());
    // exists() follows a link and would also be false for one whose target is gone; together with
    // the isSymLink() check it shows that the name itself has been removed.
    EXPECT_FALSE(QFileInfo::exists(detalji));
}

TEST_F(UvozXml, TheLastLinkRefusedUndoesBothDocuments) {
    pisiUvozIz(mapa.filePath("Label_Header_5.xml"), kZaglavlje);
    pisiUvozIz(mapa.filePath("Label_Details_5.xml"), kDetalji);
    // The function has to exist before the trigger that names it. Raising in a BEFORE INSERT
    // trigger makes the insertion of the link fail while inserts into the document tables still
    // work.
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE OR REPLACE FUNCTION odbij_unos() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
        "EXCEPTION 'unos odbijen'; END $$");
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE TRIGGER odbij BEFORE INSERT ON ProizvodnjaZapisniciIzdatniceVeze FOR EACH ROW EXECUTE "
        "FUNCTION odbij_unos()");
    const QString prije = snimka();
    try {
        // The pair is the good one, so the refusal can come from the trigger alone.
        uvezi(mapa.filePath("Label_Header_5.xml"));
        ADD_FAILURE() << "the refused link went unnoticed";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Neuspjelo ažuriranje zapisnika proizvodnje!"))
            << e.what();
    }
    // Headers or items kept without their link would raise the counts, so equality shows that the
    // whole import was rolled back.
    EXPECT_EQ(snimka(), prije);
}

} // namespace
