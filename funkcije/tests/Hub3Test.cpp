// HUB-3 payment codes: each case's payload is written out by hand from the banks' rules
// (fourteen fields, each ended by a line feed; field lengths in characters; digits, letters,
// blank, ", . : - + ? ' / ( )" and the Croatian letters), and the PDF417 image is read back
// with ZXingReader.
#include "funkcije/Hub3.h"
#include "funkcije/KodoviSlike.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// Runs a tool with `ulaz` on its standard input and returns the raw bytes of its standard output.
// Standard error and the exit code are not looked at, so a tool that fails shows up only through
// output that differs from the expected payload.
QByteArray pokreni(const QString& program, const QStringList& argumenti, const QByteArray& ulaz = {}) {
    QProcess p;
    p.start(program, argumenti);
    p.write(ulaz);
    // Gives the child its end of input. iconv is started without a file name and reads standard
    // input to the end, so without this it would wait until the time limit.
    p.closeWriteChannel();
    // Also false when the program could not be started. The text returned then names the program
    // and can equal no payload, so the comparison in the caller fails and shows which tool is
    // missing or stuck.
    if (!p.waitForFinished(30000))
        return "<" + program.toUtf8() + " did not finish>";
    return p.readAllStandardOutput();
}

// A slip of a cash sale whose fields keep every rule.
Hub3Uplata osnovna() {
    // Model, SifraNamjene and Valuta are left unset on purpose of the comparison: HR00, COST and
    // EUR in kOsnovni are what comes out when a caller does not fill them.
    Hub3Uplata u;
    // The amount is in cents: 12550 is 125,50 and stands in the payload padded with zeros to 15
    // digits, 000000000012550.
    u.IznosCenti = 12550;
    u.PlatiteljNaziv = "Ivan Horvat";
    u.PlatiteljAdresa = "Ilica 1";
    u.PlatiteljMjesto = "10000 Zagreb";
    u.PrimateljNaziv = "Primjer d.o.o.";
    u.PrimateljAdresa = "Savska 2";
    u.PrimateljMjesto = "21000 Split";
    // The check digits 12 belong to exactly this account. Another number here needs its own check
    // digits, otherwise Hub3Linije refuses the slip and every case built on it fails.
    u.IBAN = "HR1210010051863000160";
    u.PozivNaBroj = "01-7-26";
    u.Opis = QString::fromUtf8("Plaćanje računa 7-26");
    return u;
}

// The payload of the unchanged slip, also expected when the account is typed in groups. The last
// field has its line feed too, so there are fourteen of them. A change in osnovna() has to be
// repeated here and in the payloads of the cases below.
const char* const kOsnovni = "HRVHUB30\nEUR\n000000000012550\nIvan Horvat\nIlica 1\n10000 Zagreb\n"
                             "Primjer d.o.o.\nSavska 2\n21000 Split\nHR1210010051863000160\nHR00\n"
                             "01-7-26\nCOST\nPlaćanje računa 7-26\n";

// Each case changes a fresh slip and is then checked in three steps: the joined lines, the PDF417
// image read back, and the QR image read back. A failure in the first step points to the field
// rules, one in the later steps only to the making of the image.
TEST(Hub3, PayloadsKeepTheBanksRules) {
    struct Case {
        const char* opis;
        // A plain function pointer, so the lambdas in the table cannot capture anything; each
        // carries its values in its own body.
        void (*izmjena)(Hub3Uplata&);
        const char* sadrzaj; // UTF-8, written by hand
    } cases[] = {
        {"every field within the rules", [](Hub3Uplata&) {}, kOsnovni},
        {"one cent", [](Hub3Uplata& u) { u.IznosCenti = 1; },
         "HRVHUB30\nEUR\n000000000000001\nIvan Horvat\nIlica 1\n10000 Zagreb\n"
         "Primjer d.o.o.\nSavska 2\n21000 Split\nHR1210010051863000160\nHR00\n"
         "01-7-26\nCOST\nPlaćanje računa 7-26\n"},
        {"the largest amount of 15 digits", [](Hub3Uplata& u) { u.IznosCenti = 999999999999999; },
         "HRVHUB30\nEUR\n999999999999999\nIvan Horvat\nIlica 1\n10000 Zagreb\n"
         "Primjer d.o.o.\nSavska 2\n21000 Split\nHR1210010051863000160\nHR00\n"
         "01-7-26\nCOST\nPlaćanje računa 7-26\n"},
        {"Croatian letters are kept",
         [](Hub3Uplata& u) {
             // These letters take two bytes each in UTF-8 but one in ISO 8859-2, so the case tests
             // both that cleaning leaves them alone and that the symbol's bytes convert back to
             // the same text.
             u.PlatiteljNaziv = QString::fromUtf8("Šarić Đurđa");
             u.PlatiteljAdresa = QString::fromUtf8("Čakovečka 3");
             u.PlatiteljMjesto = QString::fromUtf8("40000 Čakovec");
             u.PrimateljNaziv = QString::fromUtf8("Žuć i kćeri d.o.o.");
         },
         "HRVHUB30\nEUR\n000000000012550\nŠarić Đurđa\nČakovečka 3\n40000 Čakovec\n"
         "Žuć i kćeri d.o.o.\nSavska 2\n21000 Split\nHR1210010051863000160\nHR00\n"
         "01-7-26\nCOST\nPlaćanje računa 7-26\n"},
        {"a payer name of 65 characters is cut to 30",
         [](Hub3Uplata& u) {
             // The cut counts characters and pays no heed to words: the 30th character is the "o"
             // of "robom", so the field ends in "ro".
             u.PlatiteljNaziv = "Trgovacko drustvo za promet robom i usluge Jadran Export Import";
         },
         "HRVHUB30\nEUR\n000000000012550\nTrgovacko drustvo za promet ro\nIlica 1\n10000 Zagreb\n"
         "Primjer d.o.o.\nSavska 2\n21000 Split\nHR1210010051863000160\nHR00\n"
         "01-7-26\nCOST\nPlaćanje računa 7-26\n"},
        {"a recipient name cut to 25 loses the blank it would end in",
         [](Hub3Uplata& u) { u.PrimateljNaziv = "Primjer i partneri Split d.o.o."; },
         "HRVHUB30\nEUR\n000000000012550\nIvan Horvat\nIlica 1\n10000 Zagreb\n"
         "Primjer i partneri Split\nSavska 2\n21000 Split\nHR1210010051863000160\nHR00\n"
         "01-7-26\nCOST\nPlaćanje računa 7-26\n"},
        {"&, @ and # become blanks, blanks collapse, trailing blanks go",
         [](Hub3Uplata& u) {
             // The signs become blanks first and the runs are shortened afterwards: "Kupac & sin
             // #2 " turns into "Kupac   sin  2 " and then into "Kupac sin 2". In the other order
             // the double blanks would remain.
             u.PlatiteljNaziv = "Kupac & sin #2 ";
             u.PlatiteljAdresa = "ured@kupac.hr";
             u.PrimateljNaziv = "Primjer d.o.o. ";
         },
         "HRVHUB30\nEUR\n000000000012550\nKupac sin 2\nured kupac.hr\n10000 Zagreb\n"
         "Primjer d.o.o.\nSavska 2\n21000 Split\nHR1210010051863000160\nHR00\n"
         "01-7-26\nCOST\nPlaćanje računa 7-26\n"},
        {"letters with other marks lose the mark; allowed signs stay",
         [](Hub3Uplata& u) {
             // ü, é and ö fall back to u, e and o instead of becoming blanks, while the brackets,
             // the plus and the question mark pass unchanged.
             u.PlatiteljNaziv = QString::fromUtf8("Müller (Café) + Söhne?");
             u.PlatiteljMjesto = "10000 Zagreb, HR: 'A/B'";
         },
         "HRVHUB30\nEUR\n000000000012550\nMuller (Cafe) + Sohne?\nIlica 1\n10000 Zagreb, HR: 'A/B'\n"
         "Primjer d.o.o.\nSavska 2\n21000 Split\nHR1210010051863000160\nHR00\n"
         "01-7-26\nCOST\nPlaćanje računa 7-26\n"},
        {"an account saved in groups goes in without blanks",
         [](Hub3Uplata& u) { u.IBAN = "hr12 1001 0051 8630 0016 0"; }, kOsnovni},
        {"a reference of 22 characters and model HR01",
         [](Hub3Uplata& u) {
             // The reference is at both limits at once: 4 + 1 + 11 + 1 + 5 = 22 characters, in
             // three parts. One digit more is refused in the next test.
             u.Model = "HR01";
             u.PozivNaBroj = "7336-68949637625-00001";
         },
         "HRVHUB30\nEUR\n000000000012550\nIvan Horvat\nIlica 1\n10000 Zagreb\n"
         "Primjer d.o.o.\nSavska 2\n21000 Split\nHR1210010051863000160\nHR01\n"
         "7336-68949637625-00001\nCOST\nPlaćanje računa 7-26\n"},
        {"a description of 40 characters is cut to 35, empty payer fields stay empty",
         [](Hub3Uplata& u) {
             // The first 35 characters end with the blank after "i". That blank goes as well, so
             // the field holds 34 characters; the trimming has to come after the cut.
             u.Opis = QString::fromUtf8("Plaćanje računa 7-26 za siječanj i veljaču");
             // An empty field still gives its line feed, hence three empty lines after the amount.
             // Dropping them would move every later field up and the list would no longer have 14
             // entries.
             u.PlatiteljNaziv.clear();
             u.PlatiteljAdresa.clear();
             u.PlatiteljMjesto.clear();
         },
         "HRVHUB30\nEUR\n000000000012550\n\n\n\n"
         "Primjer d.o.o.\nSavska 2\n21000 Split\nHR1210010051863000160\nHR00\n"
         "01-7-26\nCOST\nPlaćanje računa 7-26 za siječanj i\n"},
        {"an empty reference", [](Hub3Uplata& u) { u.PozivNaBroj.clear(); },
         "HRVHUB30\nEUR\n000000000012550\nIvan Horvat\nIlica 1\n10000 Zagreb\n"
         "Primjer d.o.o.\nSavska 2\n21000 Split\nHR1210010051863000160\nHR00\n"
         "\nCOST\nPlaćanje računa 7-26\n"},
    };
    // The directory is deleted when this object is destroyed, so it has to live until the last
    // image has been read.
    QTemporaryDir mapa;
    // Without a directory path() is empty and the setting below would become "/", the root of the
    // file system.
    ASSERT_TRUE(mapa.isValid());
    PostavkeKodova p;
    // path() has no slash at its end, so one is added.
    p.PutanjaPrograma = mapa.path() + '/';
    // Raised once in each round, in the PDF417 call. The QR call uses the same number, so both
    // codes of the first case are named uplata1.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        // Built anew in each round, so that one case's change does not reach the next.
        Hub3Uplata u = osnovna();
        c.izmjena(u);
        // Filled beforehand to prove that success empties the message; an untouched variable would
        // still say "prethodna".
        QString greska = "prethodna";
        const QStringList linije = Hub3Linije(u, &greska);
        EXPECT_EQ(greska, "");
        // An ASSERT leaves the whole test, so the cases after a wrong count do not run. The count
        // is checked before the lines are passed on to be drawn.
        ASSERT_EQ(linije.size(), 14);
        EXPECT_EQ(Hub3Sadrzaj(linije).toUtf8(), QByteArray(c.sadrzaj));
        // The symbol as a reader sees it, its ISO 8859-2 bytes converted by iconv.
        const QString slika =
            FormirajHtml2DKod(p, "PDF417", "uplata" + QString::number(++n), linije, true, true, true);
        // The result is handed to the reader as its file argument, so an empty one stops the test
        // here.
        ASSERT_FALSE(slika.isEmpty());
        const QByteArray bajtovi = pokreni("ZXingReader", {"-bytes", "-format", "PDF417", slika});
        EXPECT_EQ(pokreni("iconv", {"-f", "ISO-8859-2", "-t", "UTF-8"}, bajtovi), QByteArray(c.sadrzaj));
        // The QR form starts with the header line.
        const QString qr =
            FormirajHtml2DKod(p, "QR", "uplata" + QString::number(n), linije, true, true, true);
        // Compared without iconv, unlike the PDF417 bytes: the QR form has to carry the payload in
        // UTF-8 already.
        EXPECT_EQ(pokreni("ZXingReader", {"-bytes", "-format", "QRCode", qr}), QByteArray(c.sadrzaj));
    }
}

// A refused slip gives an empty list, and the message tells the two reasons apart: it is empty
// when there is nothing to pay and names the field and its value when a rule is broken. The
// amounts sit at the edges: 1 cent and 999999999999999 pass in the test above, while 0 and
// 1000000000000000 are refused here.
TEST(Hub3, NothingToPayOrABrokenFieldGivesNoCode) {
    struct Case {
        const char* opis;
        void (*izmjena)(Hub3Uplata&);
        const char* greska; // empty: nothing to pay, no message
    } cases[] = {
        {"a credit note", [](Hub3Uplata& u) { u.IznosCenti = -5000; }, ""},
        {"nothing to pay", [](Hub3Uplata& u) { u.IznosCenti = 0; }, ""},
        {"an amount of 16 digits", [](Hub3Uplata& u) { u.IznosCenti = 1000000000000000; },
         "Iznos za plaćanje je prevelik za kod za plaćanje."},
        {"an account of another country", [](Hub3Uplata& u) { u.IBAN = "DE89370400440532013000"; },
         "Račun primatelja \"DE89370400440532013000\" nije hrvatski IBAN (HR i 19 znamenaka)."},
        {"an account one digit short", [](Hub3Uplata& u) { u.IBAN = "HR121001005186300016"; },
         "Račun primatelja \"HR121001005186300016\" nije hrvatski IBAN (HR i 19 znamenaka)."},
        {"an account whose check digits do not match",
         [](Hub3Uplata& u) { u.IBAN = "HR1210010051863000161"; },
         "Račun primatelja \"HR1210010051863000161\" nije ispravan IBAN (kontrolni broj ne odgovara)."},
        {"an account with its check digits swapped", [](Hub3Uplata& u) { u.IBAN = "HR2110010051863000160"; },
         "Račun primatelja \"HR2110010051863000160\" nije ispravan IBAN (kontrolni broj ne odgovara)."},
        {"no account", [](Hub3Uplata& u) { u.IBAN.clear(); },
         "Račun primatelja \"\" nije hrvatski IBAN (HR i 19 znamenaka)."},
        {"a model without its digits", [](Hub3Uplata& u) { u.Model = "HR"; },
         "Model plaćanja \"HR\" nije ispravan (HR i dvije znamenke)."},
        {"a reference of 23 characters", [](Hub3Uplata& u) { u.PozivNaBroj = "7336-68949637625-000012"; },
         "Poziv na broj \"7336-68949637625-000012\" smije imati najviše 22 znaka, samo znamenke i crtice."},
        {"a reference with letters", [](Hub3Uplata& u) { u.PozivNaBroj = "7-POS1-1"; },
         "Poziv na broj \"7-POS1-1\" smije imati najviše 22 znaka, samo znamenke i crtice."},
        {"a reference ending in a hyphen", [](Hub3Uplata& u) { u.PozivNaBroj = "01-7-"; },
         "Poziv na broj \"01-7-\" mora imati najviše tri dijela od znamenki, odvojena jednom crticom."},
        {"a reference starting with a hyphen", [](Hub3Uplata& u) { u.PozivNaBroj = "-7-26"; },
         "Poziv na broj \"-7-26\" mora imati najviše tri dijela od znamenki, odvojena jednom crticom."},
        {"a reference with a double hyphen", [](Hub3Uplata& u) { u.PozivNaBroj = "01--26"; },
         "Poziv na broj \"01--26\" mora imati najviše tri dijela od znamenki, odvojena jednom crticom."},
        {"a reference of four parts", [](Hub3Uplata& u) { u.PozivNaBroj = "1-2-3-4"; },
         "Poziv na broj \"1-2-3-4\" mora imati najviše tri dijela od znamenki, odvojena jednom crticom."},
        {"model HR99 with a reference",
         [](Hub3Uplata& u) {
             // The reference is well formed by itself, three parts of digits, so the refusal can
             // come only from its pairing with HR99.
             u.Model = "HR99";
             u.PozivNaBroj = "01-7-26";
         },
         "Uz model HR99 poziv na broj mora biti prazan, a upisan je \"01-7-26\"."},
        {"a purpose code in small letters", [](Hub3Uplata& u) { u.SifraNamjene = "cost"; },
         "Šifra namjene \"cost\" nije ispravna (četiri velika slova)."},
        {"a currency of two letters", [](Hub3Uplata& u) { u.Valuta = "EU"; },
         "Oznaka valute \"EU\" nije ispravna."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        Hub3Uplata u = osnovna();
        c.izmjena(u);
        // Filled beforehand here too: for the cases that expect no message, Hub3Linije must empty
        // it and not merely leave it as it was.
        QString greska = "prethodna";
        EXPECT_TRUE(Hub3Linije(u, &greska).isEmpty());
        EXPECT_EQ(greska.toStdString(), QString::fromUtf8(c.greska).toStdString());
    }
}

} // namespace

// The prefix holds the model and, optionally, the first part of the reference; the result is the
// model and the joined reference. For "01 77", "123" and "2025" the missing HR is added and 77
// goes in front: HR01 and 77-123-2025. Hyphens around the suffix are dropped and an empty suffix
// adds none. A prefix without model digits or an empty number gives an empty list.
TEST(ModelIPozivNaBroj, FollowsTheEntitysPrefixAndSuffix) {
    const struct {
        const char* prefiks;
        const char* broj;
        const char* sufiks;
        QStringList rezultat;
    } slucajevi[] = {
        {"HR00", "123", "2025", {"HR00", "123-2025"}},
        {"01 77", "123", "2025", {"HR01", "77-123-2025"}},
        {"HR01-77", "5", "-2026-", {"HR01", "77-5-2026"}},
        {"HR00", "123", "", {"HR00", "123"}},
        {"HR", "123", "2025", {}},
        {"", "123", "2025", {}},
        {"HR00", "", "2025", {}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(funkcije::ModelIPozivNaBroj(s.prefiks, s.broj, s.sufiks), s.rezultat)
            << s.prefiks << " " << s.broj;
}
