// The quick add of goods: duplicates, the KPD and VAT checks, the proposed codes and the KPD
// levels.
#include "masterdata/PravilaNoveRobe.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "shell/KlasifikacijaKPD.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// Runs on the test program's shared connection, so rows outlive a test. The goods are emptied
// before each one because both the duplicates and the proposed codes depend on everything the
// table holds.
class PravilaNoveRobe : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    void SetUp() override { conn.Execute("DELETE FROM FakturiranjeRoba"); }
    // Adds RETURNING ID itself, so the statement passed in must be a single INSERT that does not
    // end with one.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
};

// The tail that follows a duplicate message and describes the item found. An empty catalogue code
// keeps its label and the blank after it.
const QString kPodaciA =
    QString::fromUtf8("\r\nOznaka: 100\r\nNaziv: Jabuka\r\nKataloška oznaka: \r\nBar kod: 385A");
const QString kPodaciB =
    QString::fromUtf8("\r\nOznaka: 200\r\nNaziv: Kruška\r\nKataloška oznaka: KX\r\nBar kod: 385B");

} // namespace

TEST_F(PravilaNoveRobe, DuplicatesAgainstTheFirstMatch) {
    const QString a = id("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, KataloskaOznaka, BarCode) VALUES "
                         "('100', 'Jabuka', '', '385A')");
    id("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, KataloskaOznaka, BarCode) VALUES "
       "('200', 'Kruška', 'KX', '385B')");
    const QString oznaka = QString::fromUtf8("Već postoji roba/usluga s tom oznakom.");
    const QString kataloska = QString::fromUtf8("Već postoji roba/usluga s tom kataloškom oznakom.");
    const QString barkod = QString::fromUtf8("Već postoji roba/usluga s tim barkodom.");
    // NovaRoba is filled by position: ID, code, catalogue code, bar code, VAT rate, KPD. In the
    // first case 100 belongs to Jabuka and 385B to Kruška, yet only Jabuka is reported. In the
    // third, kx and 385b both meet Kruška, which gives two messages, catalogue code first.
    const struct {
        const char* opis;
        NovaRoba r;
        QStringList poruke;
    } slucajevi[] = {
        {"code of one, bar code of the other: only the first match counts",
         {"", "100", "", "385B", "", ""},
         {oznaka + kPodaciA}},
        {"empty catalogue codes are never duplicates", {"", "300", "", "", "", ""}, {}},
        {"catalogue code and bar code of the same item, in another case",
         {"", "300", "kx", "385b", "", ""},
         {kataloska + kPodaciB, barkod + kPodaciB}},
        {"all three equal", {"", "100", "", "385A", "", ""}, {oznaka + kPodaciA, barkod + kPodaciA}},
        {"the item itself is not its own duplicate", {a, "100", "", "385A", "", ""}, {}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(ProvjeriJedinstvenostRobe(conn, c.r), c.poruke);
    }
}

TEST_F(PravilaNoveRobe, KpdAndVatChecks) {
    const QString kpd =
        QString::fromUtf8("Odabrani KPD se ne može spremiti, odaberite KPD sa 6 brojeva u oznaci");
    const QString pdv = QString::fromUtf8("Morate odabrati stopu PDV-a.");
    // The "x" only marks that a rate is chosen; the loop puts the real ID in its place. 01.11.1
    // has five digits and is refused, blanks around a full code are accepted, and an empty KPD is
    // no fault. When both checks fail, the KPD line comes first.
    const struct {
        QString kpd, pdvID;
        QStringList poruke;
    } slucajevi[] = {
        {"01.11", "x", {kpd}},       {" 01.11.11 ", "x", {}}, {"", "x", {}},
        {"01.11.1", "", {kpd, pdv}}, {"", "", {pdv}},
    };
    // The shipped 25 %.
    const QString pdvID =
        conn.ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV25'")
            .toString();
    // Without a real ID the cases marked "x" would run as if no rate were chosen and fail for the
    // wrong reason.
    ASSERT_FALSE(pdvID.isEmpty());
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.kpd.toStdString());
        NovaRoba r{"", "1", "", "", c.pdvID.isEmpty() ? QString() : pdvID, c.kpd};
        EXPECT_EQ(ProvjeriNovuRobu(conn, r), c.poruke);
    }
}

TEST_F(PravilaNoveRobe, ProposedCodes) {
    // The codes leave a gap at 6. With true the first free number is proposed, 6; with false the
    // one after the highest, 8.
    for (const char* o : {"1", "2", "3", "4", "5", "7"})
        conn.Execute(QString("INSERT INTO FakturiranjeRoba (Oznaka, Naziv) VALUES ('%1', 'x')").arg(o));
    EXPECT_EQ(PredloziOznakuRobe(conn, "", true), "6");
    EXPECT_EQ(PredloziOznakuRobe(conn, "", false), "8");

    const QString ro =
        id("INSERT INTO RadneOrganizacije (Naziv, RobnoPrefiksOznakeKodOtvaranjaRepromaterijala) "
           "VALUES ('Test nova roba', 'R')");
    // The organisation's prefix R is given only when the last argument is true; otherwise the
    // prefix is empty.
    EXPECT_EQ(PrefiksOznakeRobe(conn, ro, true), "R");
    EXPECT_EQ(PrefiksOznakeRobe(conn, ro, false), "");
    conn.Execute("INSERT INTO FakturiranjeRoba (Oznaka, Naziv) VALUES ('R1', 'x'), ('R2', 'x')");
    // Only codes with the prefix count: R1 and R2 lead to R3, although the plain codes already
    // reach 7.
    EXPECT_EQ(PredloziOznakuRobe(conn, "R", false), "R3");

    // Within a classifier the numbering is the classifier's own.
    const QString kl = id("INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Voće')");
    conn.Execute("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, KlasifikatorID) VALUES ('40', 'x', '" + kl +
                 "')");
    EXPECT_EQ(PredloziOznakuRobe(conn, "", false, kl), "41");
}

TEST_F(PravilaNoveRobe, KpdLevels) {
    // Four digits without a dot get one after the second, blanks are cut, and a code too short for
    // that form, such as 620, gives an empty text.
    const struct {
        const char* sifra;
        const char* kpd;
    } sifre[] = {{"6201", "62.01"}, {" 62.01", "62.01"}, {"620", ""}, {"", ""}};
    for (const auto& s : sifre)
        EXPECT_EQ(KPDIzSifreDjelatnosti(s.sifra), s.kpd) << s.sifra;

    // The classification a new installation ships, loaded into the empty register by the first
    // run's routine: a code is described up from its section's own name.
    conn.Execute("DELETE FROM KPD");
    // Loaded over the owner's connection and read back over the program user's. The path starts
    // from the environment variable WELMO_SOURCE_DIR, so the test needs it set.
    shell::UcitajPocetniKPD(testsupport::connOwner(), qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/" +
                                                          QString::fromLatin1(shell::kDatotekaKPD));
    EXPECT_EQ(
        OpisKPD(conn, "01.11.11"),
        QString::fromUtf8("Odabrali ste KPD: \r\nA: PROIZVODI POLJOPRIVREDE, ŠUMARSTVA I RIBARSTVA\r\n01: "
                          "Biljni i stočarski proizvodi, proizvodi lovstva i usluge povezane s njima\r\n"
                          "01.1: Jednogodišnji usjevi\r\n01.11: Žitarice, osim riže, mahunarke i uljano "
                          "sjemenje\r\n01.11.1: Pšenica\r\n01.11.11: Tvrda pšenica"));
    EXPECT_EQ(OpisKPD(conn, "10.83.11").left(56),
              QString::fromUtf8("Odabrali ste KPD: \r\nC: PROIZVODI PRERAĐIVAČKE INDUSTRIJE"));
    // 01.11 is in the register, as the first description shows, but a code of four digits gets no
    // description of its own.
    EXPECT_EQ(OpisKPD(conn, "01.11"), "");
}
