// Request envelopes and answer reading of the fiscalization service.
#include "FiskalTestEnv.h"

#include "fiskal/FiskalnePoruke.h"
#include "fiskal/TFiskalizacija.h"

#include <cstdarg>
#include <ctime>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

using namespace fiskaltest;
namespace FP = FiskalnePoruke;

namespace {

// The builders take the current day as an argument, so these two dates stand in for the clock.
// They lie on either side of 1 January 2026, the first day in the tests on which a receipt carries
// its recipient's OIB.
const QDate k2026(2026, 6, 1);
const QDate k2025(2025, 12, 31);

// Returns a new copy on each call, so a test can clear or spoil one field without touching the
// others. The optional lists, amounts and texts are filled here, and the tests take them away as
// needed.
TRacunZahtjev fullReceipt() {
    TRacunZahtjev z;
    z.Zaglavlje.IdPoruke = "3c1e9a52-5b8e-4f0e-9d7a-2f1b6c3d4e5f";
    z.Zaglavlje.DatumVrijeme = QDateTime(QDate(2026, 3, 4), QTime(8, 9, 10));
    TRacun& r = z.Racun;
    r.Oib = "69435151530";
    r.USustPdv = true;
    r.DatVrijeme = QDateTime(QDate(2026, 3, 4), QTime(8, 9, 5));
    r.OznSlijed = "P";
    r.BrRac = {"1234", "POSL1", "2"};
    // The second base, 10.005, has a third decimal, so the golden file also pins down what the
    // request makes of an amount finer than a cent.
    r.Pdv = {{25, 100, 25}, {5, 10.005, 0.5}};
    r.PNP = {{3, 100, 3}};
    // The blanks around the name are deliberate input: the golden comparison shows what is sent
    // for a name that comes with them.
    r.OstaliPor = {{"  Porez na luksuz  ", 10, 50, 5}};
    r.IznosOslobPdv = 12.5;
    r.IznosMarza = 3;
    r.IznosNePodlOpor = -1.25;
    // The ampersand must be escaped and the letter ž encoded as UTF-8. A bare ampersand would
    // break the envelope, and schemaErrors would answer "not XML".
    r.Naknade = {{"Povratna naknada & ambalaža", 0.1}};
    r.IznosUkupno = 199.9;
    r.NacinPlac = "G";
    // The leading zero is significant: an OIB is text of 11 characters, and passing it through a
    // number would leave 10.
    r.OibOper = "01234567890";
    r.ZastKod = "e4d909c290d0fb1ca068ffaddf22cbd0";
    r.NakDost = true;
    r.ParagonBrRac = "15/POSL1/2";
    r.SpecNamj = "Namjena";
    r.OibPrimateljaRacuna = "98765432106";
    return z;
}

// libxml2 calls this printf-style for errors and warnings alike. The context is the QString handed
// over in schemaErrors, and messages add up in it because one invalid element can cause several
// calls.
void collect(void* ctx, const char* fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    // The size limit keeps the text inside the buffer: a message longer than 1023 bytes is cut,
    // not written past the end.
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    *static_cast<QString*>(ctx) += QString::fromUtf8(buf);
}

// Validates the first element child of the SOAP body against the official schema.
QString schemaErrors(const QByteArray& envelope) {
    // The schema is parsed on the first call and kept for the rest of the process. A failed parse
    // is kept as well, as a null pointer, so every later call then reports "schema not loaded".
    static xmlSchemaPtr schema = [] {
        const QByteArray path =
            (testsupport::FakeFiscalService::schemaDir() + "/FiskalizacijaSchema.xsd").toLocal8Bit();
        xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(path.constData());
        xmlSchemaPtr s = xmlSchemaParse(pc);
        xmlSchemaFreeParserCtxt(pc);
        return s;
    }();
    if (!schema)
        return "schema not loaded";
    xmlDoc* doc = xmlReadMemory(envelope.constData(), static_cast<int>(envelope.size()), nullptr, nullptr, 0);
    if (!doc)
        return "not XML";
    // The body is found by position, not by name: the first element under the root is taken. An
    // envelope with a SOAP header before the body would have its header examined instead.
    xmlNode* body = xmlDocGetRootElement(doc)->children;
    while (body && body->type != XML_ELEMENT_NODE)
        body = body->next;
    // Whitespace between tags forms text nodes of its own, so the loop steps over them to the
    // first real element. The pointer stays null when the body is missing or holds no element.
    xmlNode* request = body ? body->children : nullptr;
    while (request && request->type != XML_ELEMENT_NODE)
        request = request->next;
    QString errors;
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidErrors(vc, collect, collect, &errors);
    // Only the request element is validated, since the schema describes the message and not the
    // SOAP envelope around it. With no request the code is -1, which ends as "invalid: " with no
    // detail after it.
    const int rc = request ? xmlSchemaValidateOneElement(vc, request) : -1;
    xmlSchemaFreeValidCtxt(vc);
    // The request node belongs to this document, so the document may be freed only after
    // validation. The error texts have been copied into the QString by then.
    xmlFreeDoc(doc);
    // An empty string means valid, which is why the tests compare the result with "".
    return rc == 0 ? QString() : "invalid: " + errors;
}

// The time stamp that the answer reader takes from a receipt answer's header.
QDateTime vrijemeOdgovora(const char* text) {
    // The text goes between the tags as it stands, without escaping, so a case must not contain
    // markup characters. Blanks around it reach the reader unchanged.
    const QByteArray answer =
        QByteArray(
            R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">)"
            R"(<soap:Body><tns:RacunOdgovor xmlns:tns="http://www.apis-it.hr/fin/2012/types/f73" Id="G1">)"
            "<tns:Zaglavlje><tns:IdPoruke>3c1e9a52-5b8e-4f0e-9d7a-2f1b6c3d4e5f"
            "</tns:IdPoruke><tns:DatumVrijeme>") +
        text + "</tns:DatumVrijeme></tns:Zaglavlje></tns:RacunOdgovor></soap:Body></soap:Envelope>";
    const FP::ProcitaniOdgovor o = FP::ProcitajOdgovor(answer, "tns:RacunOdgovor");
    // The header must count as present even when its time stamp can't be read: a bad stamp shows
    // up as an invalid DatumVrijeme, not as a missing header.
    EXPECT_TRUE(o.ImaZaglavlje) << text;
    return o.Zaglavlje.DatumVrijeme;
}

} // namespace

TEST(FiskalnePoruke, FullReceiptMatchesGoldenFileAndValidates) {
    Env env;
    const QByteArray xml = FP::RacunZahtjevXML(*env.kwf, fullReceipt(), k2026);
    EXPECT_EQ(schemaErrors(xml), "");
    // The path starts from an environment variable. If WELMO_SOURCE_DIR is not set, the file is
    // looked for under the root folder and the test stops at the ASSERT below.
    QFile golden(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/fiskal/tests/golden/RacunZahtjev.xml");
    // Setting WELMO_UPDATE_GOLDEN to any value, even an empty one, rewrites the expected file from
    // the current output. The comparison below then reads back what was just written, so such a
    // run proves nothing about the text. Without the variable, the file is never opened for
    // writing.
    if (qEnvironmentVariableIsSet("WELMO_UPDATE_GOLDEN") && golden.open(QIODevice::WriteOnly)) {
        golden.write(xml);
        // The same QFile is opened again below for reading, and open fails on a file that is still
        // open.
        golden.close();
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(xml), QString::fromUtf8(golden.readAll()));
}

// Optional elements appear exactly under their conditions.
TEST(FiskalnePoruke, ReceiptElementsFollowTheirConditions) {
    Env env;
    TRacunZahtjev bare = fullReceipt();
    bare.Racun.Pdv.clear();
    bare.Racun.PNP.clear();
    bare.Racun.OstaliPor.clear();
    bare.Racun.Naknade.clear();
    // An amount of exactly zero is treated as not given: there is no separate flag, so zero is how
    // a caller leaves these three out.
    bare.Racun.IznosOslobPdv = bare.Racun.IznosMarza = bare.Racun.IznosNePodlOpor = 0;
    bare.Racun.ParagonBrRac.clear();
    bare.Racun.SpecNamj.clear();
    const QByteArray xml = FP::RacunZahtjevXML(*env.kwf, bare, k2026);
    EXPECT_EQ(schemaErrors(xml), "");
    // The search is for plain text, so the prefix matters: "tns:Pdv" does not match inside
    // "tns:USustPdv", while a bare "Pdv" would.
    for (const char* absent : {"tns:Pdv", "tns:Pnp", "tns:OstaliPor", "tns:IznosOslobPdv", "tns:IznosMarza",
                               "tns:IznosNePodlOpor", "tns:Naknade", "tns:ParagonBrRac", "tns:SpecNamj"})
        EXPECT_FALSE(xml.contains(absent)) << absent;

    // Three things decide together: the day passed in, the payment mark and a recipient that is
    // not blank. The receipt is dated 4 March 2026 in each row, yet the first row, built on 31
    // December 2025, sends no recipient, so the day of building counts and not the receipt's date.
    const struct {
        QDate today;
        const char* payment;
        const char* recipient;
        bool sent;
    } recipientCases[] = {{k2025, "G", "98765432106", false},
                          {QDate(2026, 1, 1), "G", "98765432106", true},
                          {k2026, "T", "98765432106", false},
                          {k2026, "K", "", false},
                          {k2026, "K", "   ", false}};
    for (const auto& c : recipientCases) {
        SCOPED_TRACE(c.today.toString().toStdString() + c.payment + c.recipient);
        TRacunZahtjev z = fullReceipt();
        z.Racun.NacinPlac = c.payment;
        z.Racun.OibPrimateljaRacuna = c.recipient;
        EXPECT_EQ(FP::RacunZahtjevXML(*env.kwf, z, c.today).contains("tns:OibPrimateljaRacuna"), c.sent);
    }
}

// A fixed-length field of another length stops the request with its message instead of being
// padded or cut into a request the service refuses.
TEST(FiskalnePoruke, FixedLengthFieldsOfAnotherLengthStopTheRequest) {
    Env env;
    // Each row spoils one field of an otherwise good receipt, so the message can come only from
    // that field. Values are trimmed before they are measured: eleven blanks have the right raw
    // length but are refused, and the message quotes them as "". The lambdas capture nothing,
    // which lets them convert to the plain function pointer.
    const struct {
        const char* opis;
        void (*izmjena)(TRacunZahtjev&);
        const char* poruka;
    } cases[] = {
        {"operator OIB of 10 digits", [](TRacunZahtjev& z) { z.Racun.OibOper = "0123456789"; },
         "OIB operatera \"0123456789\" mora imati točno 11 znakova; zahtjev nije poslan."},
        {"operator OIB of blanks", [](TRacunZahtjev& z) { z.Racun.OibOper = "           "; },
         "OIB operatera \"\" mora imati točno 11 znakova; zahtjev nije poslan."},
        {"no payment mark", [](TRacunZahtjev& z) { z.Racun.NacinPlac = ""; },
         "Način plaćanja \"\" mora imati točno 1 znak; zahtjev nije poslan."},
        {"empty protective code", [](TRacunZahtjev& z) { z.Racun.ZastKod = ""; },
         "Zaštitni kod izdavatelja \"\" mora imati točno 32 znakova; zahtjev nije poslan."},
        {"short entity OIB", [](TRacunZahtjev& z) { z.Racun.Oib = "1234567890"; },
         "OIB obveznika \"1234567890\" mora imati točno 11 znakova; zahtjev nije poslan."},
        {"short receiver OIB", [](TRacunZahtjev& z) { z.Racun.OibPrimateljaRacuna = "9876543210"; },
         "OIB primatelja računa \"9876543210\" mora imati točno 11 znakova; zahtjev nije poslan."},
        // The number's parts as the schema allows them (digits; the premises letters and digits).
        {"a letter in the number", [](TRacunZahtjev& z) { z.Racun.BrRac.BrOznRac = "12A"; },
         "Brojčana oznaka računa \"12A\" smije imati samo znamenke, najviše 20; zahtjev nije poslan."},
        {"a blank in the premises", [](TRacunZahtjev& z) { z.Racun.BrRac.OznPosPr = "POSL 1"; },
         "Oznaka poslovnog prostora \"POSL 1\" smije imati samo slova i znamenke, najviše 20; zahtjev nije "
         "poslan."},
        {"a hyphen in the device", [](TRacunZahtjev& z) { z.Racun.BrRac.OznNapUr = "1-2"; },
         "Oznaka naplatnog uređaja \"1-2\" smije imati samo znamenke, najviše 20; zahtjev nije poslan."},
        {"no number", [](TRacunZahtjev& z) { z.Racun.BrRac.BrOznRac = ""; },
         "Brojčana oznaka računa \"\" smije imati samo znamenke, najviše 20; zahtjev nije poslan."},
        {"a paragon number of 101 characters",
         [](TRacunZahtjev& z) { z.Racun.ParagonBrRac = QString(101, '7'); },
         "Oznaka paragon računa smije imati najviše 100 znakova; zahtjev nije poslan."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opis);
        TRacunZahtjev z = fullReceipt();
        c.izmjena(z);
        try {
            FP::RacunZahtjevXML(*env.kwf, z, k2026);
            // Reached only when the builder did not throw. It records the failure and lets the
            // remaining rows run.
            ADD_FAILURE() << "the request was built";
        } catch (const fiskal::EFiskalizacija& e) {
            // The whole text is compared, so changing the wording, the quoted value or the limit
            // in a message means changing its row too.
            EXPECT_EQ(e.message().toStdString(), QString::fromUtf8(c.poruka).toStdString());
        }
    }
}

TEST(FiskalnePoruke, EveryReceiptKindValidates) {
    Env env;
    const TRacunZahtjev base = fullReceipt();
    TNagradaZahtjev tip;
    tip.Zaglavlje = base.Zaglavlje;
    // The cast assigns only the base part that the receipt kinds share. Fields outside it have to
    // be set one by one afterwards, and a field added to the derived type is not copied here.
    static_cast<TRacunOsnova&>(tip.Racun) = base.Racun;
    tip.Racun.ZastKod = base.Racun.ZastKod;
    tip.Racun.NacinPlacanjaNagrade = "K";
    // Built before the tip amount is set, to show that the amount's element is then left out. The
    // recipient is absent too, although the same day and payment mark "G" put it into an ordinary
    // receipt.
    const QByteArray noTip = FP::NagradaZahtjevXML(*env.kwf, tip, k2026);
    EXPECT_FALSE(noTip.contains("iznosNapojnice"));
    EXPECT_FALSE(noTip.contains("OibPrimateljaRacuna"));
    tip.Racun.IznosNagrade = 3;
    EXPECT_EQ(schemaErrors(FP::NagradaZahtjevXML(*env.kwf, tip, k2026)), "");

    TRacunZahtjevPNP pnp;
    pnp.Zaglavlje = base.Zaglavlje;
    static_cast<TRacunOsnova&>(pnp.RacunPNP) = base.Racun;
    pnp.RacunPNP.ZastKod = base.Racun.ZastKod;
    pnp.RacunPNP.OibPrimateljaRacuna = "98765432106";
    pnp.RacunPNP.PromijenjeniNacinPlac = "K";
    EXPECT_EQ(schemaErrors(FP::RacunPNPZahtjevXML(*env.kwf, pnp, k2026)), "");

    TRacunZahtjevPPR ppr;
    ppr.Zaglavlje = base.Zaglavlje;
    // This kind extends the previous one, so the protective code, the recipient and the changed
    // payment mark come along in one assignment. Only the new recipient is left to add.
    static_cast<TRacunPNP&>(ppr.RacunPPR) = pnp.RacunPNP;
    ppr.RacunPPR.PromijenjeniOibPrim = "11122233344";
    const QByteArray change = FP::RacunPPRZahtjevXML(*env.kwf, ppr, k2026);
    EXPECT_EQ(schemaErrors(change), "");
    // Searching from the opening tag to the next "<" checks the complete value, and that the new
    // OIB landed in the element for the change and not in the one for the original recipient.
    EXPECT_TRUE(change.contains("<tns:PromijenjeniOibPrimateljaRacuna>11122233344<"));
}

TEST(FiskalnePoruke, BusinessPremisesAddressAndCuts) {
    Env env;
    TPoslovniProstorZahtjev z;
    z.Zaglavlje = fullReceipt().Zaglavlje;
    z.PoslovniProstor.Oib = "69435151530";
    // The mark has 25 letters and is cut after the 20th, so A to T remain. Unlike the fixed-length
    // fields of a receipt, a mark that is too long here does not stop the request.
    z.PoslovniProstor.OznPoslProstora = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // Both an address and another type of premises are given. The other type wins: the whole
    // address is left out, although street, town and postcode are filled.
    z.PoslovniProstor.AdresniPodatak = {"Ilica", "12", "", "10000", "Zagreb", "", "Pokretna trgovina"};
    z.PoslovniProstor.DatumPocetkaPrimjene = QDate(2026, 2, 1);
    // A closing mark of "X" is dropped without an error, while the "Z" set further down is
    // written.
    z.PoslovniProstor.OznakaZatvaranja = "X";
    z.PoslovniProstor.SpecNamj = "69435151530";
    QByteArray xml = FP::PoslovniProstorZahtjevXML(*env.kwf, z);
    EXPECT_TRUE(xml.contains("<tns:OznPoslProstora>ABCDEFGHIJKLMNOPQRST</tns:OznPoslProstora>"));
    EXPECT_TRUE(xml.contains("<tns:OstaliTipoviPP>Pokretna trgovina</tns:OstaliTipoviPP>"));
    EXPECT_FALSE(xml.contains("tns:Adresa"));
    EXPECT_FALSE(xml.contains("tns:OznakaZatvaranja"));
    EXPECT_TRUE(xml.contains("<tns:DatumPocetkaPrimjene>01.02.2026</tns:DatumPocetkaPrimjene>"));
    // With the other type cleared, the address that was there all along is now sent.
    z.PoslovniProstor.AdresniPodatak.OstaliTipoviPP.clear();
    z.PoslovniProstor.OznakaZatvaranja = "Z";
    xml = FP::PoslovniProstorZahtjevXML(*env.kwf, z);
    EXPECT_TRUE(xml.contains("<tns:Ulica>Ilica</tns:Ulica>"));
    EXPECT_FALSE(xml.contains("tns:KucniBrojDodatak")) << "empty parts are left out";
    EXPECT_FALSE(xml.contains("tns:Opcina"));
    EXPECT_TRUE(xml.contains("<tns:OznakaZatvaranja>Z</tns:OznakaZatvaranja>"));
}

TEST(FiskalnePoruke, AmountsAndDates) {
    // -7.125 is exact in binary, so it is a true tie, and the expected -7.13 shows that halves
    // round away from zero; rounding to even would give -7.12. -0.001 rounds to zero and must lose
    // its minus sign. The last row rules out exponents and digit grouping for large amounts.
    const struct {
        double v;
        const char* text;
    } cases[] = {{5, "5.00"},
                 {1234.5, "1234.50"},
                 {-7.125, "-7.13"},
                 {-0.001, "0.00"},
                 {123456789012.34, "123456789012.34"}};
    for (const auto& c : cases)
        EXPECT_EQ(FP::FormatIznos(c.v), c.text);
    EXPECT_EQ(FP::FormatDatumVrijeme(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), "02.01.2026T03:04:05");
    EXPECT_EQ(FP::FormatDatum(QDate(2026, 1, 2)), "02.01.2026");
}

TEST(FiskalnePoruke, AnswerReading) {
    // The raw string starts directly with the XML declaration because XML allows nothing before
    // it, not even a line break.
    const QByteArray answer = R"(<?xml version="1.0" encoding="UTF-8"?>
<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">
  <soap:Body>
    <tns:RacunOdgovor xmlns:tns="http://www.apis-it.hr/fin/2012/types/f73" Id="G123">
      <tns:Zaglavlje>
        <tns:IdPoruke>3c1e9a52-5b8e-4f0e-9d7a-2f1b6c3d4e5f</tns:IdPoruke>
        <tns:DatumVrijeme>04.03.2026T08:09:11</tns:DatumVrijeme>
      </tns:Zaglavlje>
      <tns:Jir>a1b2c3d4-0000-1111-2222-333344445555</tns:Jir>
      <tns:Greske>
        <tns:Greska>
          <tns:SifraGreske>s005</tns:SifraGreske>
          <tns:PorukaGreske>  Prva greška  </tns:PorukaGreske>
        </tns:Greska>
        <tns:Greska>
          <tns:SifraGreske>s006</tns:SifraGreske>
          <tns:PorukaGreske>Druga</tns:PorukaGreske>
        </tns:Greska>
      </tns:Greske>
    </tns:RacunOdgovor>
  </soap:Body>
</soap:Envelope>)";
    const FP::ProcitaniOdgovor o = FP::ProcitajOdgovor(answer, "tns:RacunOdgovor");
    EXPECT_EQ(o.Id, "G123");
    EXPECT_EQ(o.Jir, "a1b2c3d4-0000-1111-2222-333344445555");
    ASSERT_TRUE(o.ImaZaglavlje);
    EXPECT_EQ(o.Zaglavlje.IdPoruke.str(), "3c1e9a52-5b8e-4f0e-9d7a-2f1b6c3d4e5f");
    EXPECT_EQ(o.Zaglavlje.DatumVrijeme, QDateTime(QDate(2026, 3, 4), QTime(8, 9, 11)));
    // This has to be an ASSERT: the lines below index the list and would read past its end if
    // fewer errors had been found.
    ASSERT_EQ(o.Greske.size(), 2u) << "whitespace between errors is no error";
    EXPECT_EQ(o.Greske[0].SifraGreske.str(), "s005");
    EXPECT_EQ(o.Greske[0].PorukaGreske, "Prva greška");
    EXPECT_EQ(o.Greske[1].SifraGreske.str(), "s006");

    // Working on a copy, the replacement changes the opening and closing tags alike, so the text
    // stays well-formed. A well-formed answer of another kind does not throw; it just yields no
    // JIR.
    QByteArray otherKind = answer;
    otherKind.replace("RacunOdgovor", "NapojnicaOdgovor");
    EXPECT_TRUE(FP::ProcitajOdgovor(otherKind, "tns:RacunOdgovor").Jir.isEmpty());

    const QByteArray fault =
        R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>
<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Greška</faultstring></soap:Fault></soap:Body></soap:Envelope>)";
    // A SOAP fault is also read without an exception, so a caller has to check ImaZaglavlje to
    // learn that no proper answer came. Only the text that is not XML throws here.
    EXPECT_FALSE(FP::ProcitajOdgovor(fault, "tns:RacunOdgovor").ImaZaglavlje);
    EXPECT_THROW(FP::ProcitajOdgovor("nije <xml", "tns:RacunOdgovor"), EFiskalizacija);
}

// The answer's time stamp in the service's one shape; a day, hour or shape the calendar or
// the shape does not allow gives no time at all.
TEST(FiskalnePoruke, AnswerTimeStampIsReadInTheServicesShapeOnly) {
    // A default QDateTime marks a stamp that must be refused. Blanks around the stamp are
    // accepted, but a trailing "Z", missing seconds or other separators are not. 29 February
    // passes in 2028, a leap year, and fails in 2026, and hour 24 is not taken as midnight of the
    // next day.
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"31.12.2026T23:59:59", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))},
        {"  01.01.2027T00:00:00 ", QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0))},
        {"29.02.2028T10:00:00", QDateTime(QDate(2028, 2, 29), QTime(10, 0, 0))},
        {"29.02.2026T10:00:00", QDateTime()},
        {"31.04.2026T10:00:00", QDateTime()},
        {"04.03.2026T24:00:00", QDateTime()},
        {"04.03.2026T08:60:00", QDateTime()},
        {"04.03.2026 08:09:11", QDateTime()},
        {"04.03.2026T08:09", QDateTime()},
        {"04.03.2026T08:09:11Z", QDateTime()},
        {"04-03-2026T08:09:11", QDateTime()},
        {"", QDateTime()},
    };
    for (const auto& c : cases) {
        const QDateTime got = vrijemeOdgovora(c.text);
        EXPECT_EQ(got.isValid(), c.expected.isValid()) << c.text;
        if (c.expected.isValid()) {
            EXPECT_EQ(got, c.expected) << c.text;
        }
    }
}

// Under the central European clock and under a clock more than half a day ahead of UTC (with
// the rules Samoa had in 2020), read after a conversion in winter time and after one in summer
// time: the hour the clocks go back is the first of the two (summer time) either way, the hour
// they skip is no time, and the hours around the changes keep their own offset.
TEST(FiskalnePoruke, AnswerTimeStampAroundTheClockChangesDoesNotDependOnEarlierConversions) {
    // The expected times are built in UTC, so they mean the same moment whatever zone the loop
    // sets later.
    const auto utc = [](int y, int mo, int d, int h, int mi, int s) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
    };
    // POSIX zone texts count the offset westwards, so "CET-1" is one hour ahead of UTC, and
    // "<+13>-13" is thirteen hours ahead.
    constexpr const char* cet = "CET-1CEST,M3.5.0,M10.5.0/3";
    constexpr const char* samoa = "<+13>-13<+14>,M9.5.0/3,M4.1.0/4";
    // On 25 October 2026 the time 02:30 comes twice in central Europe, at 00:30 UTC in summer time
    // and at 01:30 UTC in winter time, and the first is expected. A day later 02:30 comes once and
    // is 01:30 UTC. In the other zone 03:30 on 5 April 2020 also comes twice, and the first, at
    // +14, is 13:30 UTC on 4 April.
    const struct {
        const char* zona;
        const char* text;
        QDateTime expected;
    } cases[] = {
        {cet, "25.10.2026T02:30:00", utc(2026, 10, 25, 0, 30, 0)},
        {cet, "25.10.2026T02:00:00", utc(2026, 10, 25, 0, 0, 0)},
        {cet, "25.10.2026T01:59:59", utc(2026, 10, 24, 23, 59, 59)},
        {cet, "25.10.2026T03:00:00", utc(2026, 10, 25, 2, 0, 0)},
        {cet, "24.10.2026T02:30:00", utc(2026, 10, 24, 0, 30, 0)},
        {cet, "26.10.2026T02:30:00", utc(2026, 10, 26, 1, 30, 0)},
        {cet, "29.03.2026T02:30:00", QDateTime()},
        {cet, "29.03.2026T01:59:59", utc(2026, 3, 29, 0, 59, 59)},
        {cet, "29.03.2026T03:00:00", utc(2026, 3, 29, 1, 0, 0)},
        {cet, "15.07.2026T12:00:00", utc(2026, 7, 15, 10, 0, 0)},
        {cet, "15.01.2026T12:00:00", utc(2026, 1, 15, 11, 0, 0)},
        // Forward on the last Sunday of September at 03:00, back on the first of April at 04:00.
        {samoa, "27.09.2020T02:00:00", utc(2020, 9, 26, 13, 0, 0)},
        {samoa, "27.09.2020T02:59:59", utc(2020, 9, 26, 13, 59, 59)},
        {samoa, "27.09.2020T03:30:00", QDateTime()},
        {samoa, "27.09.2020T04:00:00", utc(2020, 9, 26, 14, 0, 0)},
        {samoa, "05.04.2020T02:59:59", utc(2020, 4, 4, 12, 59, 59)},
        {samoa, "05.04.2020T03:30:00", utc(2020, 4, 4, 13, 30, 0)},
        {samoa, "05.04.2020T04:00:00", utc(2020, 4, 4, 15, 0, 0)},
        {samoa, "15.07.2020T12:00:00", utc(2020, 7, 14, 23, 0, 0)},
    };
    for (const auto& c : cases) {
        // Holds the zone for one row only. Its destructor restores the earlier zone at the end of
        // the pass, also when an ASSERT leaves the test early.
        const ZonaTZ zona(c.zona);
        // January and July fall on opposite sides of the clock change in both zones, though the
        // seasons are swapped: in the second one January has the summer offset.
        for (const int mjesec : {1, 7}) {
            // Besides checking the date, this line makes a local time conversion just before the
            // reading. If the reader relied on the summer time state left by it, one of the two
            // passes would differ.
            ASSERT_TRUE(QDateTime(QDate(2026, mjesec, 15), QTime(12, 0)).isValid());
            const QDateTime got = vrijemeOdgovora(c.text);
            EXPECT_EQ(got.isValid(), c.expected.isValid())
                << c.zona << " " << c.text << " after month " << mjesec;
            if (c.expected.isValid()) {
                // Comparing in UTC shows which offset was chosen, which the local clock text alone
                // could not tell for an hour that comes twice.
                EXPECT_EQ(got.toUTC(), c.expected) << c.zona << " " << c.text << " after month " << mjesec;
            }
        }
    }
}

// An answer that declares an external entity is read without fetching it.
TEST(FiskalnePoruke, AnswerNeverLoadsExternalEntities) {
    QTemporaryDir dir;
    QFile secret(dir.path() + "/secret.txt");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TAJNA");
    // Closing writes the buffered text to disk. Otherwise the file could still be empty during the
    // reading, and the test would pass without proving anything.
    secret.close();
    // The entity e refers to the file just written, and the JIR consists of nothing but that
    // entity. Had the parser fetched the file, its text would appear in the JIR.
    const QByteArray answer =
        "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file://" + secret.fileName().toUtf8() +
        "\">]><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<tns:RacunOdgovor xmlns:tns=\"http://www.apis-it.hr/fin/2012/types/f73\" Id=\"a\">"
        "<tns:Jir>&e;</tns:Jir></tns:RacunOdgovor></soap:Body></soap:Envelope>";
    EXPECT_FALSE(FP::ProcitajOdgovor(answer, "tns:RacunOdgovor").Jir.contains("TAJNA"));
}

// The answer element is found by its namespace, whatever the prefixes; it must occur once
// and directly in the body, or the answer is refused.
TEST(FiskalnePoruke, AnswerElementIsFoundByNamespaceOnceAndInTheBody) {
    // The answer uses the prefix "e", while the reader is asked for "tns:RacunOdgovor". The match
    // can therefore come only from the namespace address, not from the prefix.
    const auto answer = [](const QByteArray& jir) {
        return "<e:RacunOdgovor xmlns:e=\"http://www.apis-it.hr/fin/2012/types/f73\" Id=\"G1\"><e:Zaglavlje>"
               "<e:IdPoruke>3c1e9a52-5b8e-4f0e-9d7a-2f1b6c3d4e5f</"
               "e:IdPoruke><e:DatumVrijeme>04.03.2026T08:09:11"
               "</e:DatumVrijeme></e:Zaglavlje><e:Jir>" +
               jir + "</e:Jir></e:RacunOdgovor>";
    };
    const QByteArray open = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">";
    const FP::ProcitaniOdgovor o = FP::ProcitajOdgovor(
        open + "<s:Body>" + answer("jir-1") + "</s:Body></s:Envelope>", "tns:RacunOdgovor");
    EXPECT_EQ(o.Jir, "jir-1");
    EXPECT_TRUE(o.ImaZaglavlje);
    // In order: one answer in the header and another in the body; one nested in a foreign element
    // beside a proper one; one that is only nested; and a properly placed one preceded by
    // kNajveciOdgovor blanks, which takes the text over the size limit. Two different JIRs are
    // used where there are two answers, so neither may be picked silently.
    const QByteArray refused[] = {
        open + "<s:Header>" + answer("jir-1") + "</s:Header><s:Body>" + answer("jir-2") +
            "</s:Body></s:Envelope>",
        open + "<s:Body><Omot>" + answer("jir-1") + "</Omot>" + answer("jir-2") + "</s:Body></s:Envelope>",
        open + "<s:Body><Omot>" + answer("jir-1") + "</Omot></s:Body></s:Envelope>",
        open + "<s:Body>" + QByteArray(FP::kNajveciOdgovor, ' ') + answer("jir-1") + "</s:Body></s:Envelope>",
    };
    // These answers must throw, unlike an answer of another kind, which is read as empty. The
    // failure message shows only the first 300 bytes, because the last body is longer than the
    // size limit.
    for (const QByteArray& body : refused)
        EXPECT_THROW(FP::ProcitajOdgovor(body, "tns:RacunOdgovor"), EFiskalizacija)
            << body.left(300).toStdString();
}
