// The files and rules of the older statutory forms without the database: the RS file of the
// R-Sm against a file written by hand from its record tables, its amount field and the refusal of
// a value too long for its field, the SHA-1 digest against the published vector, the e-filing file
// of the forms ID and IDD against files written by hand, the months of the IP and its
// telephone, the filer's checks, the layout version of a
// payout year and the amount that goes to a protected account.
#include "payroll/obrasci/ObrazacID.h"
#include "payroll/obrasci/ObrazacID1.h"
#include "payroll/obrasci/ObrazacIDD.h"
#include "payroll/obrasci/ObrazacIP.h"
#include "payroll/obrasci/ObrazacTMP.h"
#include "payroll/obrasci/RsDatoteka.h"
#include "payroll/obrasci/ZasticeniRacuni.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace payroll::obrasci;

namespace {

// The literal must parse, since the result is dereferenced at once; write it with a decimal point
// and no thousands separator.
Currency Kn(const char* t) {
    return *Currency::parse(QString::fromLatin1(t));
}

// Reads an expected file from the source tree, found through the environment variable
// WELMO_SOURCE_DIR. A function that returns a value cannot use ASSERT, so a file that does not
// open is recorded as a failure and the test goes on with empty bytes, which then fail the
// comparison too.
QByteArray Podaci(const char* ime) {
    QFile f(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/payroll/obrasci/tests/podaci/" +
            QString::fromLatin1(ime));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ime;
    return f.readAll();
}

// December 2013 paid in January 2014, in kunas at the rates of the time: Šimić's gross 3.000,00,
// pensions 15 % = 450,00 and 5 % = 150,00, income 2.400,00, personal allowance 2.200,00, tax base
// 200,00 at 12 % = 24,00 and Zagreb's surtax 18 % of it = 4,32, paid 2.371,68; Žužić's line a
// correction of -1,50 paid. The header's amounts are the lines' sums.
ZaglavljeRS ZaglavljeProbe() {
    ZaglavljeRS z;
    // The eleven digits are preceded by two blanks, which fill the field to 13 characters. The
    // identifiers of the insured below are written the same way.
    z.podnositeljID = z.obveznikID = QStringLiteral("  69435151530");
    // Text fields are padded to their full width before they reach SadrzajRS; the widths used
    // here, 50 for names and addresses and 30 for the e-mail, are those of the record.
    z.podnositeljNaziv = z.obveznikNaziv = DopuniRS(QStringLiteral("RS & proba d.o.o."), 50);
    z.podnositeljAdresa = z.obveznikAdresa = DopuniRS(QStringLiteral("Ilica 3a, 10000 Zagreb"), 50);
    z.kontakt = DopuniRS(QStringLiteral("Anić Ana"), 50);
    z.telefon = QStringLiteral("0114567890");
    z.email = DopuniRS(QStringLiteral("place@proba.hr"), 30);
    z.identifikator = QStringLiteral("0001");
    z.vrstaObveznika = QStringLiteral("01");
    z.mjesecObracuna = QStringLiteral("12");
    z.godinaObracuna = QStringLiteral("2013");
    z.vrstaObracuna = QStringLiteral("01");
    // Must agree with the number of lines LinijeProbe returns; change both together, and the
    // expected file with them.
    z.brojOsiguranika = QStringLiteral("00002");
    z.bruto = z.osnovica = Kn("3000.00");
    z.prviStup = Kn("450.00");
    z.drugiStup = Kn("150.00");
    // 2371.68 of the first line less the 1.50 of the correction.
    z.isplaceno = Kn("2370.18");
    z.godinaIsplate = QStringLiteral("2014");
    z.mjesecIsplate = QStringLiteral("01");
    // Day, month and year without separators: 15 January 2014.
    z.datum = QStringLiteral("15012014");
    return z;
}

std::vector<LinijaRS> LinijeProbe() {
    LinijaRS a;
    a.redniBroj = 1;
    a.identifikacija = QStringLiteral("  12345678903");
    // Padding counts characters, not UTF-8 bytes. Each accented letter takes two bytes in this
    // source and a single one in the written file, so the field still comes out 30 wide.
    a.prezimeIme = DopuniRS(QStringLiteral("Šimić Ivan"), 30);
    a.sifraOpcine = QStringLiteral("0133");
    a.osnova = QStringLiteral("01");
    a.beneficirani = QStringLiteral("0");
    a.od = QStringLiteral("01");
    a.doDana = QStringLiteral("31");
    a.bruto = a.osnovica = Kn("3000.00");
    a.prviStup = Kn("450.00");
    a.drugiStup = Kn("150.00");
    a.isplaceno = Kn("2371.68");
    // The correction starts as a copy, so the municipality, the basis and the other codes stay
    // those of the first line; whatever must differ has to be overwritten below.
    LinijaRS b = a;
    b.redniBroj = 2;
    b.identifikacija = QStringLiteral("  98765432106");
    b.prezimeIme = DopuniRS(QStringLiteral("Žužić Đurđa"), 30);
    // A pure correction covers no days, hence 00 for both the first and the last day, and zero for
    // the amounts except the one paid.
    b.od = b.doDana = QStringLiteral("00");
    b.bruto = b.osnovica = b.prviStup = b.drugiStup = Currency();
    // The negative amount also brings the minus sign of the amount field into the compared file.
    b.isplaceno = Kn("-1.50");
    return {a, b};
}

} // namespace

TEST(RsDatoteka, TheFileEqualsTheOneWrittenByHandAndEveryRecordIs250Characters) {
    QByteArray b;
    QString greska;
    // Asserted because the bytes are taken apart below; on a refusal the message says which field
    // was at fault.
    ASSERT_TRUE(SadrzajRS(ZaglavljeProbe(), LinijeProbe(), &b, &greska)) << greska.toStdString();
    EXPECT_EQ(b, Podaci("REGOS_ocekivano.RM0"));
    // Splitting at the LF leaves the CR at the end of each record, which is why 251 and not 250 is
    // expected below.
    const QList<QByteArray> zapisi = b.split('\n');
    ASSERT_EQ(zapisi.size(), 7); // six records and the empty rest after the last CR LF
    // The last character of a record, at index 249, gives its type. The digit 5 stands twice
    // because the sample has two insured persons.
    const char tipovi[] = "035579";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(zapisi[i].size(), 251) << i; // 250 and the CR
        EXPECT_EQ(zapisi[i][249], tipovi[i]) << i;
    }
    // The Croatian letters are one byte each (windows-1250).
    EXPECT_EQ(static_cast<unsigned char>(zapisi[2][18]), 0x8A); // Š
}

TEST(RsDatoteka, AValueLongerThanItsFieldIsRefusedNeverCut) {
    // Each case spoils a valid sample in one place. The spoiling function is a plain pointer, so
    // the lambdas in the table cannot capture anything; dio is the part of the message that must
    // name the field, the record and the reason.
    struct Slucaj {
        const char* opis;
        void (*pokvari)(ZaglavljeRS&, std::vector<LinijaRS>&);
        const char* dio;
    };
    const Slucaj slucajevi[] = {
        {"name of 51", [](ZaglavljeRS& z, std::vector<LinijaRS>&) { z.obveznikNaziv = QString(51, 'N'); },
         "podatak \"naziv obveznika\" zapisa 3 ima 51 znakova, a najviše ih može imati 50"},
        {"insured of 31",
         [](ZaglavljeRS&, std::vector<LinijaRS>& l) {
             // Left unpadded on purpose: the name is 31 characters long by itself, one more than
             // the field holds.
             l[1].prezimeIme = QStringLiteral("Žužić-Horvatović Đurđa Marijana");
         },
         "podatak \"prezime i ime osiguranika\" zapisa 5 ima 31 znakova, a najviše ih može imati 30"},
        {"telephone of 11",
         [](ZaglavljeRS& z, std::vector<LinijaRS>&) { z.telefon = QStringLiteral("01145678901"); },
         "podatak \"kontakt telefon\" zapisa 0 ima 11 znakova, a najviše ih može imati 10"},
        // Letters outside windows-1250 are refused by name, not written as "?".
        {"Romanian ș in an insured's name",
         [](ZaglavljeRS&, std::vector<LinijaRS>& l) {
             // Padded to exactly 30, so the length is right and the letter is the sole reason for
             // the refusal.
             l[0].prezimeIme = DopuniRS(QStringLiteral("Ștefan Ion"), 30);
         },
         "podatak \"prezime i ime osiguranika\" zapisa 5 sadrži znak \"Ș\" koji se ne može zapisati u "
         "kodnoj stranici windows-1250"},
        {"euro sign is in the code page, the rouble sign not",
         [](ZaglavljeRS& z, std::vector<LinijaRS>&) {
             // Both signs stand in the same field and the message must name the second, which
             // proves that the euro sign before it was accepted.
             z.podnositeljNaziv = DopuniRS(QStringLiteral("Proba € ₽ d.o.o."), 50);
         },
         "podatak \"naziv podnositelja\" zapisa 0 sadrži znak \"₽\""},
    };
    for (const Slucaj& s : slucajevi) {
        // Fresh copies for every case, so that one fault does not carry over into the next.
        ZaglavljeRS z = ZaglavljeProbe();
        std::vector<LinijaRS> l = LinijeProbe();
        s.pokvari(z, l);
        QByteArray b;
        QString greska;
        EXPECT_FALSE(SadrzajRS(z, l, &b, &greska)) << s.opis;
        EXPECT_TRUE(greska.startsWith("RS datoteka nije formirana: ")) << s.opis;
        EXPECT_TRUE(greska.contains(QString::fromUtf8(s.dio))) << s.opis << " " << greska.toStdString();
        // A refusal must leave the output empty as well as return false; a caller must not end up
        // holding half a file.
        EXPECT_TRUE(b.isEmpty()) << s.opis;
    }
    // Exactly the width passes.
    ZaglavljeRS z = ZaglavljeProbe();
    // The upper edge of the rule: 51 characters are refused above, 50 are written.
    z.obveznikNaziv = QString(50, 'N');
    QByteArray b;
    QString greska;
    EXPECT_TRUE(SadrzajRS(z, LinijeProbe(), &b, &greska));
}

TEST(RsDatoteka, AnAmountFieldIsItsSignAndFourteenDigitsOfCents) {
    // The amount is turned into cents, padded with zeros on the left and given its sign: 1234.56
    // becomes 123456 and then +00000000123456. Zero carries a plus.
    const std::pair<const char*, const char*> slucajevi[] = {
        {"0.00", "+00000000000000"},
        {"-1.50", "-00000000000150"},
        {"1234.56", "+00000000123456"},
        {"9999999999.99", "+00999999999999"},
        {"999999999999.99", "+00000000000000"},
        {"1000000000000.00", "+00000000000000"},
    };
    for (const auto& [iznos, polje] : slucajevi)
        EXPECT_EQ(IznosRS(Kn(iznos)), QString::fromLatin1(polje)) << iznos;
}

TEST(RsDatoteka, TheDigestIsTheSha1OfTheFile) {
    EXPECT_EQ(Sha1RS("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // A SHA-1 digest has 20 bytes, so its hexadecimal text has 40 characters whatever the length
    // of the file. For the real file only that length is checked; the value itself is checked on
    // the short text above.
    EXPECT_EQ(Sha1RS(Podaci("REGOS_ocekivano.RM0")).size(), 40);
}

TEST(ObrazacIDDatoteka, TheFileEqualsTheOneWrittenByHand) {
    PodaciID p;
    // February 2013, one employee in Zagreb, in kunas at the rates of 2013: gross 5.000,00;
    // pension I 15 % = 750,00 and II 5 % = 250,00; income 4.000,00; personal allowance 2.200,00;
    // tax base 1.800,00 at 12 % = 216,00; Zagreb's surtax 18 % of the tax = 38,88; on the gross
    // health 13 % = 650,00, injuries at work 0,5 % = 25,00, employment 1,7 % = 85,00 and the
    // employment of disabled persons 0,1 % = 5,00.
    p.isplaceni = p.osigurani = 1;
    p.bruto = Kn("5000.00");
    // The pension amounts are held twice, once for the payouts and once for the contributions.
    // They are equal here, but the hidden form below zeroes the payouts while contributions
    // remain, so the two must not be merged.
    p.mio1Isplate = p.mio1 = Kn("750.00");
    p.mio2Isplate = p.mio2 = Kn("250.00");
    p.odbici = Kn("2200.00");
    p.osnovica = Kn("1800.00");
    p.porez = Kn("216.00");
    p.prirez = Kn("38.88");
    p.zdravstveno = Kn("650.00");
    p.ozljede = Kn("25.00");
    p.zaposljavanje = Kn("85.00");
    p.zaposljavanjeInvalida = Kn("5.00");
    // The one municipality takes the whole tax and surtax, so its amounts must equal p.porez and
    // p.prirez.
    p.opcine = {{"133", "Zagreb", Kn("216.00"), Kn("38.88")}};
    PodnositeljID s;
    s.naziv = "ID & proba d.o.o.";
    s.oib = "69435151530";
    s.ured = "Zagreb";
    s.ispostava = "3401";
    s.mjesto = "Zagreb";
    s.ulica = "Ilica";
    s.broj = "3a";
    IzborID izbor;
    izbor.identifikator = "1";
    izbor.isplata = QDate(2013, 2, 10);
    // The time and the identifier are fixed by hand. Taken from the clock or generated, they would
    // make the file different on every run and the comparison impossible.
    tax::Metapodaci m{"ID obrazac", "Dravik d.o.o. Zagreb", "ObrazacID-v3-0",
                      QDateTime(QDate(2013, 2, 15), QTime(10, 20, 30)),
                      "0b1c2d3e-0000-4000-8000-000000000001"};
    EXPECT_EQ(QString::fromUtf8(ObrazacID::Xml(p, s, izbor, false, m).Sadrzaj()),
              QString::fromUtf8(Podaci("ObrazacID_ocekivano.xml")));
    // Hidden payouts: section II and every municipality amount zero, the code kept.
    const QString skriveno = QString::fromUtf8(ObrazacID::Xml(p, s, izbor, true, m).Sadrzaj());
    EXPECT_TRUE(skriveno.contains("<Podatak100>0.00</Podatak100>"));
    EXPECT_TRUE(skriveno.contains("<Podatak800>0.00</Podatak800>"));
    // The search text includes the CR LF and the indentation, which tie the zero tax to this very
    // municipality code; a change in the layout of the file breaks this check too.
    EXPECT_TRUE(skriveno.contains("<Sifra>133</Sifra>\r\n        <Poreza>0.00</Poreza>"));
    // Hiding the payouts does not touch the contributions on the gross: the health amount of
    // 650.00 stays.
    EXPECT_TRUE(skriveno.contains("<Podatak310>650.00</Podatak310>"));
    // An empty result means that no fault was found.
    EXPECT_EQ(ObrazacID::Provjere(s, "1"), QString());
}

TEST(ObrazacIDDatoteka, TheFilersChecksNameEveryFault) {
    // Five faults at once: a name of one letter, an OIB of ten digits, a branch office of two
    // digits, a house number of eleven characters and the identifier 14. The office, the place and
    // the street are in order and must not be listed.
    PodnositeljID s;
    s.naziv = "X";
    s.oib = "6943515153";
    s.ured = "Zagreb";
    s.ispostava = "34";
    s.mjesto = "Zagreb";
    s.ulica = "Ilica";
    s.broj = "123456789ab";
    // The faults come in a single message and in the order of the checks, not in the order in
    // which the fields are set above.
    EXPECT_EQ(ObrazacID::Provjere(s, "14"),
              QString::fromUtf8(
                  "Pronađeni su neispravni podaci za obrazac e-porezne:\r\n\r\n- Broj ispostave područnog "
                  "ureda\r\n- Naziv podnositelja obrasca\r\n- OIB podnositelja obrasca\r\n- Kućni  broj "
                  "podnositelja obrasca\r\n- Identifikator obrasca\r\n"));
    s.naziv = "ID d.o.o.";
    s.oib = "69435151530";
    s.ispostava = "3401";
    // A house number made of letters alone is accepted; with the four fields repaired, the
    // identifier is the one fault left.
    s.broj = "bb";
    EXPECT_EQ(ObrazacID::Provjere(s, "0"),
              "Pronađeni su neispravni podaci za obrazac e-porezne:\r\n\r\n- Identifikator obrasca\r\n");
    // Together with the cases above this fixes the range of the identifier from both ends: 0 and
    // 14 are refused, 1 and 13 pass.
    EXPECT_EQ(ObrazacID::Provjere(s, "13"), QString());
}

TEST(VerzijeObrazaca, ThePayoutYearChoosesTheLayout) {
    // The years lie on both sides of each change, so moving a limit by one year fails a line here:
    // 2008 is the last year of v200302, 2010 the last of v200902.
    EXPECT_EQ(VerzijaObrascaID(2008), VerzijaID::v200302);
    EXPECT_EQ(VerzijaObrascaID(2009), VerzijaID::v200902);
    EXPECT_EQ(VerzijaObrascaID(2010), VerzijaID::v200902);
    EXPECT_EQ(VerzijaObrascaID(2011), VerzijaID::v201101);
    EXPECT_EQ(VerzijaObrascaIDD(2008), VerzijaIDD::v200302);
    EXPECT_EQ(VerzijaObrascaIDD(2009), VerzijaIDD::v200902);
    // The year of payout decides, not the month worked for: 2013 still uses the older forms, 2014
    // does not.
    EXPECT_FALSE(ZamijenjenJOPPD(2013));
    EXPECT_TRUE(ZamijenjenJOPPD(2014));
}

TEST(ZasticeniRacunIznos, TheBaseAndThePercentageAboveIt) {
    struct Slucaj {
        const char *osnovica, *neto;
        double postotak;
        const char* iznos;
    };
    // The amount is the base plus the percentage of what the net exceeds it by: 400 + 50 % of 600
    // = 700, and at 70 % 400 + 420 = 820. A percentage of zero gives nothing at all, not the base.
    // The last row checks rounding: 33.3333 % of 1080 is 359.99964, which becomes 360.00.
    const Slucaj slucajevi[] = {{"400.00", "1000.00", 50, "700.00"},
                                {"400.00", "1000.00", 70, "820.00"},
                                {"400.00", "1000.00", 0, "0.00"},
                                {"0.00", "1000.00", 25, "250.00"},
                                {"0.00", "1080.00", 33.3333, "360.00"}};
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(IznosNaZasticeniRacun(Kn(s.osnovica), Kn(s.neto), s.postotak), Kn(s.iznos)) << s.iznos;
}

TEST(ObrazacIDDDatoteka, TheFileEqualsTheOneWrittenByHandAndTheTotalsAddTheColumns) {
    // March 2013, in kunas at the rates of 2013 for other income: pension I 15 % and II 5 %,
    // health 13 %, the tax withheld 25 % of the base and Zagreb's surtax 18 % of the tax.
    // Column 3: 1.000,00, pensions 150,00 + 50,00, health 130,00, base 800,00, tax 200,00.
    // Column 5: 2.000,00 less the recognised expense of 30 % (600,00), base 1.400,00, tax 350,00.
    // Column 7: 500,00, pensions 75,00 + 25,00, health 65,00, base 400,00, tax 100,00, surtax 18,00.
    PodaciIDD p;
    // The array starts at column 3 of the form, so a column's index is its number less three: 0
    // for column 3, 2 for column 5 and 4 for column 7. Columns not filled here stay as
    // constructed.
    StupacIDD& c3 = p.stupci[0];
    c3.primatelja = 2;
    c3.isplaceno = c3.osnovicaMIO = Kn("1000.00");
    c3.mio1 = Kn("150.00");
    c3.mio2 = Kn("50.00");
    // The sum of both pension contributions, 150 + 50; it is given separately and has to be kept
    // in step with them.
    c3.izPlace = Kn("200.00");
    c3.zdravstveno = Kn("130.00");
    c3.osnovica = Kn("800.00");
    c3.porez = Kn("200.00");
    StupacIDD& c5 = p.stupci[2];
    c5.primatelja = 1;
    c5.isplaceno = Kn("2000.00");
    // Column 5 has a recognised expense in place of contributions, so its base is 2000 - 600 =
    // 1400 and its pension fields are left unset.
    c5.izdaci = Kn("600.00");
    c5.osnovica = Kn("1400.00");
    c5.porez = Kn("350.00");
    StupacIDD& c7 = p.stupci[4];
    c7.primatelja = 1;
    c7.isplaceno = c7.osnovicaMIO = Kn("500.00");
    c7.mio1 = Kn("75.00");
    c7.mio2 = Kn("25.00");
    c7.izPlace = Kn("100.00");
    c7.zdravstveno = Kn("65.00");
    // Set in this column alone, so that the row for health abroad has an amount in the compared
    // file.
    c7.zdravstvenoInozemstvo = Kn("10.00");
    c7.osnovica = Kn("400.00");
    c7.porez = Kn("100.00");
    // The only surtax in the sample, 18 % of 100; the total of that row is therefore this same
    // amount.
    c7.prirez = Kn("18.00");
    PodnositeljIDD s;
    s.naziv = "IDD & proba d.o.o.";
    s.oib = "69435151530";
    s.mjesto = s.sjediste = "Zagreb";
    s.ulica = "Ilica";
    s.broj = "bb";
    tax::Metapodaci m{"IDD obrazac", "Dravik d.o.o. Zagreb", "ObrazacIDD-v1-0",
                      QDateTime(QDate(2013, 4, 3), QTime(8, 0)), "0b1c2d3e-0000-4000-8000-000000000002"};
    EXPECT_EQ(QString::fromUtf8(ObrazacIDD::Xml(p, s, QDate(2013, 3, 15), m).Sadrzaj()),
              QString::fromUtf8(Podaci("ObrazacIDD_ocekivano.xml")));
    // The printed form takes its date as ready text, so the result does not depend on the day the
    // test runs.
    const QString h = ObrazacIDD::Html(p, s, QDate(2013, 3, 15), "03.04.2013");
    // Row 3 shows the expenses of column 5 and the total; row 7 the summed tax base.
    EXPECT_TRUE(
        h.contains(">600,00&nbsp;</td><td class=\"okvirRB\" style=\"text-align: right\">0,00&nbsp;</td>"));
    // The tax bases of the three filled columns: 800 + 1400 + 400.
    EXPECT_TRUE(h.contains(">2.600,00&nbsp;<"));
    // A payout in 2013 still prints the 2009.02 layout, the one chosen by the year for this form
    // from 2009 on.
    EXPECT_TRUE(h.contains("<title>DRUGI DOHOCI - OBRAZAC IDD (v.2009.02)</title>"));
    EXPECT_EQ(ObrazacIDD::Provjere(s), QString());
    // From here two fields of the valid filer are spoiled: an OIB of ten digits and a house number
    // of eleven characters. The message must list these two and nothing else.
    s.oib = "6943515153";
    s.broj = "12345678901";
    EXPECT_EQ(ObrazacIDD::Provjere(s),
              QString::fromUtf8("Pronađeni su neispravni podaci u xml datoteci za e-poreznu:\r\n\r\n- OIB "
                                "podnositelja obrasca\r\n- Kućni  broj podnositelja obrasca\r\n"));
}

namespace {

// Builds one run of the year 2013. The arguments are, in order, the gross, the contributions, the
// allowance, the tax and the surtax; the other two amounts of the header stay zero and the
// municipality is fixed at 133. A run marked nijeIsplacena keeps its amounts but must not be
// counted.
ObracunIP RunIP(int mjesec, const char* b, const char* d, const char* a, const char* t, const char* s,
                bool nijeIsplacena = false) {
    ObracunIP o;
    o.GodinaIsplate = 2013;
    o.MjesecIsplate = mjesec;
    o.NijeIsplacena = nijeIsplacena;
    o.zaglavlje =
        ZaglavljeIP{Kn(b), Kn(d), Currency(), Kn(a), Kn(t), Kn(s), Currency(), QStringLiteral("133")};
    return o;
}

} // namespace

TEST(ObrazacIPMjeseci, RunsOfOneMonthAddUpAndTheYearHasTwelveRows) {
    // An employee in Zagreb paid in 2013, in kunas at that year's rates: pensions 20 % of the gross,
    // the personal allowance 2.200,00 a month, tax 12 % of the base up to 2.200,00, Zagreb's surtax
    // 18 % of the tax.
    // March: 5.000,00 gross, 1.000,00 pensions, income 4.000,00, allowance 2.200,00, base 1.800,00,
    // tax 216,00 and surtax 38,88; a second March run of 500,00 gross, 100,00 pensions, no
    // allowance left, base 400,00 (the month's base 2.200,00 stays at 12 %), tax 48,00 and surtax
    // 8,64; a third March run not paid out adds nothing. The month: income 4.400,00, tax and surtax
    // 311,52, allowance 2.200,00, base 2.200,00, paid 4.088,48.
    // June: 800,00 with no tax, so its allowance is its whole income of 640,00.
    // The year: gross 6.300,00, income 5.040,00, allowance 2.840,00, base 2.200,00, paid 4.728,48.
    const std::vector<ObracunIP> o = {RunIP(3, "5000.00", "1000.00", "2200.00", "216.00", "38.88"),
                                      RunIP(3, "500.00", "100.00", "0.00", "48.00", "8.64"),
                                      RunIP(3, "9999.00", "1.00", "1.00", "1.00", "0.18", true),
                                      RunIP(6, "800.00", "160.00", "2200.00", "0.00", "0.00")};
    MjesecIP u;
    // The result has a row for every month, found at the month's number less one, and the totals
    // of the year come back through the pointer.
    const std::array<MjesecIP, 12> m = MjeseciIP(o, &u);
    const MjesecIP& ozujak = m[2];
    EXPECT_EQ(ozujak.mjesec, 3);
    // 5000 + 500; the 9999 of the third run would show here at once if runs not paid out were
    // counted.
    EXPECT_EQ(ozujak.Y, Kn("5500.00"));
    EXPECT_EQ(ozujak.X, Kn("1100.00"));
    EXPECT_EQ(ozujak.U, Kn("4400.00"));
    // Tax and surtax of the two paid runs in one figure: 216 + 38.88 + 48 + 8.64.
    EXPECT_EQ(ozujak.P, Kn("311.52"));
    EXPECT_EQ(ozujak.R, Kn("2200.00"));
    EXPECT_EQ(ozujak.Q, Kn("2200.00"));
    // 4400 - 311.52.
    EXPECT_EQ(ozujak.N, Kn("4088.48"));
    EXPECT_EQ(ozujak.sifraOpcine, "133");
    const MjesecIP& lipanj = m[5];
    // The run carries an allowance of 2200.00, but no more than the income of 800 - 160 = 640 can
    // be used, so the base is zero and not negative.
    EXPECT_EQ(lipanj.R, Kn("640.00"));
    EXPECT_EQ(lipanj.Q, Currency());
    EXPECT_EQ(lipanj.N, Kn("640.00"));
    // The months without a run must still be there, with their own number and zero amounts, since
    // the form prints twelve rows.
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9, 10, 11}) {
        EXPECT_EQ(m[static_cast<size_t>(i)].Y, Currency()) << i;
        EXPECT_EQ(m[static_cast<size_t>(i)].mjesec, i + 1);
    }
    EXPECT_EQ(u.Y, Kn("6300.00"));
    EXPECT_EQ(u.U, Kn("5040.00"));
    // The sum of the allowances used, 2200 + 640, and not of those entered; otherwise the year
    // would show 4400.
    EXPECT_EQ(u.R, Kn("2840.00"));
    EXPECT_EQ(u.Q, Kn("2200.00"));
    EXPECT_EQ(u.N, Kn("4728.48"));
}

TEST(ObrazacIPMjeseci, TheTelephoneInTheInternationalFormAndItsChecks) {
    // Each row holds the telephone as entered, its international form and the text of the check.
    // The slash separates the area code, whose leading zero is dropped along with the hyphen.
    // Without a slash the brackets stay empty and the check refuses the number, as it does a local
    // number that starts with zero. An empty telephone stays empty and has a message of its own.
    const char* const slucajevi[][3] = {
        {"01/456-789", "+385(1)456789", ""},
        {"021/1234567", "+385(21)1234567", ""},
        {"0123456789", "+385()0123456",
         "- Neispravno upisan TELEFON kontakt osobe (pozivni broj grada) [+385()0123456]\r\n"},
        {"", "", "- Nije upisan TELEFON kontakt osobe [Administriranje -> Poslovni subjekti]\r\n"},
        {"01/056789", "+385(1)056789",
         "- Neispravno upisan TELEFON kontakt osobe (broj telefona) [+385(1)056789]\r\n"},
    };
    for (const auto& s : slucajevi) {
        EXPECT_EQ(TelefonIP(QString::fromLatin1(s[0])), QString::fromLatin1(s[1])) << s[0];
        EXPECT_EQ(ProvjeriTelefonIP(QString::fromLatin1(s[0])), QString::fromLatin1(s[2])) << s[0];
    }
    // The members are filled by position, so a new one in the middle of the structure would shift
    // the values after it. The telephone is correct and must leave no line in the message; the
    // e-mail has a comma where the dot belongs.
    PoslodavacIP p{"IP d.o.o.",  "Zagreb",         "Ilica 3", "6943515153", "a", "",
                   "01/456-789", "place@proba,hr", ""};
    // One line per fault: the year 1990, the short OIB, a first name of one letter, the missing
    // surname and the e-mail. The name entered as "a" is reported in upper case.
    EXPECT_EQ(ProvjeriPoslodavcaIP(p, 1990),
              QString::fromUtf8(
                  "- Neispravna GODINA ISPLATE [1990]\r\n- Neispravan OIB obveznika [6943515153]\r\n- "
                  "Neispravna duljina IMENA kontakt osobe (max. 51) [A]\r\n- Nije upisano PREZIME kontakt "
                  "osobe [Administriranje -> Poslovni subjekti]\r\n- Neispravno upisana E-MAIL kontakt "
                  "osobe [place@proba,hr]\r\n"));
}

TEST(ObrazacID1Datoteka, TheFileOfTwoRecipientsAsWrittenByHandAndTheirChecks) {
    // The first two rows share an OIB and must become one recipient with two accounts, 1000 + 500
    // received and 100 + 50 tax. The third has no OIB, a short municipality code and a short
    // account number, and is written to the file all the same.
    const std::vector<RedID1> r = {
        {"Ana", "Horvat", "12345678903", "1330", "1422", Kn("1000.00"), Kn("300.00"), Kn("0.00"),
         Kn("100.00")},
        {"Ana", "Horvat", "12345678903", "1330", "1805", Kn("500.00"), Kn("0.00"), Kn("0.00"), Kn("50.00")},
        {"Ivo", "Kos", "", "01", "77", Kn("200.00"), Kn("0.00"), Kn("30.00"), Kn("20.00")}};
    PoslodavacIP p{"ID1 d.o.o.", "Zagreb",         "Ilica 3", "69435151530", "Ana", "Anić",
                   "01/456-789", "place@proba.hr", ""};
    // The municipality 1330 is written as 133. The payout is the receipt less contributions and
    // tax, while the expense does not lower it: 1500 - 150 = 1350 and 200 - 30 - 20 = 150. The
    // account 77 is left out of the lists of accounts, yet its 20.00 counts in the totals, so
    // 170.00 is more than the 150.00 of the accounts listed.
    const QString ocekivano = QString::fromUtf8(
        "\xEF\xBB\xBF<Id1 storno=\"false\" xmlns=\"http://e-porezna.porezna-uprava.hr/obrasci/id1/v4-0\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
        "  <Identifikator>1</Identifikator>\r\n"
        "  <IsplataUGodini>2013</IsplataUGodini>\r\n"
        "  <Isplatitelj oib=\"69435151530\">\r\n"
        "    <KontaktOsoba>\r\n"
        "      <Ime>ANA</Ime>\r\n"
        "      <Prezime>ANIĆ</Prezime>\r\n"
        "      <Telefoni>\r\n"
        "        <Telefon>+385(1)456789</Telefon>\r\n"
        "      </Telefoni>\r\n"
        "      <Email>place@proba.hr</Email>\r\n"
        "    </KontaktOsoba>\r\n"
        "  </Isplatitelj>\r\n"
        "  <Obveznici>\r\n"
        "    <Obveznik oib=\"12345678903\" oznGrOp=\"133\">\r\n"
        "      <Ime>ANA</Ime>\r\n"
        "      <Prezime>HORVAT</Prezime>\r\n"
        "      <Primitak>1500.00</Primitak>\r\n"
        "      <Izdatak>300.00</Izdatak>\r\n"
        "      <IzdatakDoprinosa>0.00</IzdatakDoprinosa>\r\n"
        "      <PorezPrirez>\r\n"
        "        <Racuni>\r\n"
        "        <Racun brojRacuna=\"1422\">\r\n"
        "          <Iznos>100.00</Iznos>\r\n"
        "        </Racun>\r\n"
        "        <Racun brojRacuna=\"1805\">\r\n"
        "          <Iznos>50.00</Iznos>\r\n"
        "        </Racun>\r\n"
        "        </Racuni>\r\n"
        "        <Ukupno>150.00</Ukupno>\r\n"
        "      </PorezPrirez>\r\n"
        "      <IsplaceniPrimitak>1350.00</IsplaceniPrimitak>\r\n"
        "    </Obveznik>\r\n"
        "    <Obveznik oib=\"\" oznGrOp=\"01\">\r\n"
        "      <Ime>IVO</Ime>\r\n"
        "      <Prezime>KOS</Prezime>\r\n"
        "      <Primitak>200.00</Primitak>\r\n"
        "      <Izdatak>0.00</Izdatak>\r\n"
        "      <IzdatakDoprinosa>30.00</IzdatakDoprinosa>\r\n"
        "      <PorezPrirez>\r\n"
        "        <Racuni>\r\n"
        "        </Racuni>\r\n"
        "        <Ukupno>20.00</Ukupno>\r\n"
        "      </PorezPrirez>\r\n"
        "      <IsplaceniPrimitak>150.00</IsplaceniPrimitak>\r\n"
        "    </Obveznik>\r\n"
        "  </Obveznici>\r\n"
        "  <Ukupno>\r\n"
        "    <Primitak>1700.00</Primitak>\r\n"
        "    <Izdatak>300.00</Izdatak>\r\n"
        "    <IzdatakDoprinosa>30.00</IzdatakDoprinosa>\r\n"
        "    <PorezPrirez>\r\n"
        "      <Racuni>\r\n"
        "        <Racun brojRacuna=\"1422\">\r\n"
        "          <Iznos>100.00</Iznos>\r\n"
        "        </Racun>\r\n"
        "        <Racun brojRacuna=\"1805\">\r\n"
        "          <Iznos>50.00</Iznos>\r\n"
        "        </Racun>\r\n"
        "      </Racuni>\r\n"
        "      <Ukupno>170.00</Ukupno>\r\n"
        "    </PorezPrirez>\r\n"
        "    <IsplaceniPrimitak>1500.00</IsplaceniPrimitak>\r\n"
        "  </Ukupno>\r\n"
        "</Id1>\r\n");
    EXPECT_EQ(QString::fromUtf8(ObrazacID1::Xml(p, 2013, "1", false, r).Sadrzaj()), ocekivano);
    // The payer's checks in the report's own words.
    PoslodavacIP bezPoste = p;
    // A missing address and a malformed one have different messages; the rest of the payer is
    // valid, so each check returns a single line.
    bezPoste.Email.clear();
    EXPECT_EQ(
        ObrazacID1::ProvjeriIsplatitelja(bezPoste, 2013),
        QString::fromUtf8("- Nije upisan E-MAIL kontakt osobe [Administriranje -> Poslovni subjekti]\r\n"));
    bezPoste.Email = "place@proba,hr";
    EXPECT_EQ(ObrazacID1::ProvjeriIsplatitelja(bezPoste, 2013),
              QString::fromUtf8("- Neispravno upisan E-MAIL kontakt osobe [place@proba,hr]\r\n"));
    // The rows of the first recipient pass, so all three lines name the second one, surname first
    // and in upper case. With no OIB the place after the colon is empty.
    EXPECT_EQ(ObrazacID1::Provjere(r),
              QString::fromUtf8(
                  "- Neispravan OIB primatelja [KOS IVO: ]\r\n- Neispravna OZNAKA GRADA/OPĆINE primatelja "
                  "[KOS IVO: 01]\r\n- Neispravna BROJČANA OZNAKA RAČUNA primatelja [KOS IVO: 77]\r\n"));
    const QString h = ObrazacID1::Html("Drugi dohoci", 2013, p, "1", r, true, "");
    EXPECT_TRUE(h.contains("<title>Drugi dohoci - OBRAZAC ID-1</title>"));
    // The totals row: receipts 1,700.00 and paid 1,500.00.
    EXPECT_TRUE(h.contains(">1.700,00<"));
    // 1350 + 150, the payouts of the two recipients, printed with a dot for thousands and a comma
    // for decimals, unlike in the XML.
    EXPECT_TRUE(h.contains(">1.500,00<"));
}

// The amount per worker of the TMP is cut to whole units, never rounded up: 19,999.99 paid to
// 200 workers is 99.99995 each, printed as 99.
TEST(ObrazacTMPIspis, TheAmountPerWorkerIsCutEvenWhenItsFractionIsAlmostOne) {
    PodaciTMP p;
    // Chosen so that rounding too early shows: at four decimals 99.99995 already becomes 100.0000,
    // and cutting that would print 100.
    p.linije[0] = {200, *Currency::parse(QStringLiteral("19999.99"))};
    p.radnikaUMjesecu = 200;
    const QString h =
        ObrazacTMP::Html(QStringLiteral("Plaće"), QDate(2013, 5, 31), p, PoslodavacTMP(), false, QString());
    // The search is for a whole cell with its style, so that 99 cannot be found inside 19.999 or
    // another number; a change of the cell's style has to be made here as well.
    const QString celija =
        QStringLiteral("<td class=\"okvirRB\" style=\"width: 15%; text-align: right\">%1</td>");
    // The total is cut in the same way: 19,999.99 prints as 19.999, where the dot separates
    // thousands.
    EXPECT_TRUE(h.contains(celija.arg(QStringLiteral("19.999"))));
    EXPECT_TRUE(h.contains(celija.arg(QStringLiteral("99"))));
    EXPECT_FALSE(h.contains(celija.arg(QStringLiteral("100"))));
}
