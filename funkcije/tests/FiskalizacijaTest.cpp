// Fiscalization applicability, premises checks, the fiscal settings and certificate handed to the
// fiscal object, and the counts of unfiscalized receipts, on the test database.
#include "funkcije/Fiskalizacija.h"
#include "fiskal/TKWF.h"
#include "framework/FormRegistry.h"
#include "funkcije/Modul.h"
#include "funkcije/NefiskaliziraniRacuni.h"

#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/SettingsPassword.h"
#include "shell/UslugeFiskalizacije.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// Completes a lower-case id with a suffix of two hexadecimal digits, the form pasted into the SQL:
// g("a1") ends in "0000000000a1".
QString g(const char* kraj) {
    return QString("5d000000-0000-4000-8000-0000000000%1").arg(kraj);
}
// The same id as the functions under test receive it, braced and in capitals: k("a2") ends in
// "A2}". Rows inserted through g() are found through k() only because both share one suffix.
QString k(const char* kraj) {
    return "{" + g(kraj).toUpper() + "}";
}
// Entity "01"; units "11" (registered), "12" (closed), "13" (no mark); registers "21" (unit 11),
// "22" (unit 12); kinds: "31" cash invoices, "32" transfer sales, "33" without register mark.
class Fiskalizacija : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    // As a fixture member it is in place before SetUp and lasts for the whole test, so an empty
    // shown() at the end covers everything the test called.
    testsupport::ScriptedDialogs dialogs;
    // Runs before each test. Documents are removed and inserted anew, while the entity, units,
    // registers and kinds may already exist from an earlier test, so those inserts have to
    // tolerate a conflict.
    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The counting test expects exact totals, so no receipt or sales document may remain from
        // elsewhere.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM POSBlagajnaZaglavlja; DELETE FROM FakturiranjeStavke; "
            "DELETE FROM FakturiranjeZaglavlja");
        // An existing entity gets its start date cleared, because tests set it through pocetak()
        // and the first one expects to find none. The units and registers are not changed by a
        // conflict.
        testsupport::connOwner().Execute(
            QString(
                "INSERT INTO RadneOrganizacije (ID, Naziv, PorezniBroj) VALUES ('%1', 'RO', "
                "'12345678903') ON CONFLICT (ID) DO UPDATE SET DatumPrimjeneFiskalizacije = NULL;"
                "INSERT INTO FakturiranjePoslovneJedinice (ID, Naziv, RadnaOrganizacijaID, FiskalnaOznakaPJ, "
                "FisOznakaZatvaranja) VALUES ('%2', 'PJ1', '%1', 'PP1', NULL), ('%3', 'PJ2', '%1', 'PP2', "
                "'Z'), ('%4', 'PJ3', '%1', NULL, NULL) ON CONFLICT DO NOTHING;"
                "INSERT INTO POSBlagajnaBlagajne (ID, Oznaka, PoslovnaJedinicaID, FiskalnaOznakaBlagajne) "
                "VALUES ('%5', '1', '%2', '1'), ('%6', '2', '%3', '2') ON CONFLICT DO NOTHING;")
                .arg(g("01"), g("11"), g("12"), g("13"), g("21"), g("22")));
        // Kinds "31" and "33" share the cash class "41" and differ in the register mark. Kind "32"
        // belongs to class "42" and allows transfer sales, which later decides whether an
        // unrecorded payment matters.
        conn.Execute(
            QString("INSERT INTO FakturiranjeKlaseDokumenata (ID, Naziv) VALUES ('%1', 'Gotovinski računi'), "
                    "('%2', 'Računi') ON CONFLICT DO NOTHING;"
                    "INSERT INTO FakturiranjeDokumenti (ID, Naziv, KlasaID, FiskalnaOznakaBlagajne, "
                    "OmogucenaProdajaNaTransakcijski) VALUES ('%3', 'Gotovinski', '%1', 'G1', 0), "
                    "('%4', 'Transakcijski', '%2', 'T1', 1), ('%5', 'Bez oznake', '%1', NULL, 0) "
                    "ON CONFLICT DO NOTHING")
                .arg(g("41"), g("42"), g("31"), g("32"), g("33")));
    }
    // Sets the entity's fiscalization start. The argument goes into the SQL unquoted, so a date
    // has to bring its own single quotes, as in "'2024-05-01'".
    void pocetak(const char* datum) {
        testsupport::connOwner().Execute(
            QString("UPDATE RadneOrganizacije SET DatumPrimjeneFiskalizacije = %1 WHERE ID = '%2'")
                .arg(datum, g("01")));
    }
};

} // namespace

TEST_F(Fiskalizacija, ApplicabilityAndMarks) {
    EXPECT_EQ(DajDatumPrimjeneFiskalizacije(conn, k("01")), "nije upisan");
    // Called without a date; with no start recorded, fiscalization does not apply.
    EXPECT_FALSE(FiskalizacijaPrimjenjiva(conn, k("01")));
    // Without a start date every document passes (it counts as 2099).
    EXPECT_TRUE(ProvjeriFiskalnePodatke(conn, k("01"), k("13"), k("33"), QDate(2030, 1, 1)));
    pocetak("'2024-05-01'");
    EXPECT_EQ(DajDatumPrimjeneFiskalizacije(conn, k("01")), "01.05.2024");
    // The start day itself is included: 30 April 2024 is outside, 1 May 2024 is inside.
    EXPECT_FALSE(FiskalizacijaPrimjenjiva(conn, k("01"), QDate(2024, 4, 30)));
    EXPECT_TRUE(FiskalizacijaPrimjenjiva(conn, k("01"), QDate(2024, 5, 1)));
    // Unit "13" and kind "33" both lack their marks, yet the check passes because the document is
    // dated one day before the start. The next line passes on the start day because unit "11" and
    // kind "31" have theirs.
    EXPECT_TRUE(ProvjeriFiskalnePodatke(conn, k("01"), k("13"), k("33"), QDate(2024, 4, 30)));
    EXPECT_TRUE(ProvjeriFiskalnePodatke(conn, k("01"), k("11"), k("31"), QDate(2024, 5, 1)));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // Every missing mark at once, and who sets them, naming no window the user may not open.
    const QString uvod = QString::fromUtf8(
        "NISU POPUNJENI FISKALNI PODACI: dokument se ne može dodati jer njegov broj traži:\r\n");
    const QString kraj = QString::fromUtf8("\r\n\r\nTe podatke postavlja administrator programa.");
    // The same unit and kind as above, one day later, now fail. Both gaps appear in one message,
    // the unit's before the kind's.
    EXPECT_FALSE(ProvjeriFiskalnePodatke(conn, k("01"), k("13"), k("33"), QDate(2024, 5, 1)));
    EXPECT_EQ(dialogs.lastText(),
              uvod +
                  QString::fromUtf8("\r\n- oznaka poslovnog prostora poslovne jedinice \"PJ3\""
                                    "\r\n- fiskalna oznaka blagajne vrste dokumenta \"Bez oznake\"") +
                  kraj);
    // Unit "11" has its premises mark, so only the line for the kind remains in the message.
    EXPECT_FALSE(ProvjeriFiskalnePodatke(conn, k("01"), k("11"), k("33"), QDate(2024, 5, 1)));
    EXPECT_EQ(dialogs.lastText(),
              uvod + QString::fromUtf8("\r\n- fiskalna oznaka blagajne vrste dokumenta \"Bez oznake\"") +
                  kraj);

    EXPECT_TRUE(PoslovniProstorPrijavljen(conn, k("11")));
    EXPECT_FALSE(PoslovniProstorPrijavljen(conn, k("12"))); // reported closed, mark still set
    EXPECT_FALSE(PoslovniProstorPrijavljen(conn, k("13")));
    EXPECT_FALSE(PoslovniProstorPrijavljen(conn, ""));
    // This check takes a register, not a unit, and reaches the premises through it: register "22"
    // belongs to unit "12", which carries the closing mark 'Z'.
    EXPECT_FALSE(FiskProstorZatvoren(conn, k("21")));
    EXPECT_TRUE(FiskProstorZatvoren(conn, k("22")));
}

TEST_F(Fiskalizacija, SettingsAndCertificateOfAUnitForTheFiscalObject) {
    QTemporaryDir dir;
    // The paths given to the object lie under the temporary directory, which is removed when the
    // test ends.
    fiskal::TKWF kwf(QStringList{dir.path() + "/welmo"}, dir.path() + "/welmo", "Welmo.ini");
    // The columns left NULL are as deliberate as the filled ones: they are read back below as -1,
    // or as an empty text for the authorities file.
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET FisSOAP_Timeout = 5000, FisSOAP_URL = 'https://cis.porezna-uprava.hr', "
        "FisSOAP_Port = 8449, FisSOAP_Action = '/FiskalizacijaService', FisSOAP_Timeout_Test = NULL, "
        "FisSOAP_URL_Test = 'https://cistest.apis-it.hr', FisSOAP_Port_Test = NULL, FisSOAP_Action_Test = "
        "'/FiskalizacijaServiceTest', FisTrenutnoArhiviranjeXMLuZIP = 1, FisTimeoutZatvaranjaForme = NULL, "
        "FisTimeoutStatusa = 15000, FisSOAP_CAFile = NULL");
    // The updates have no WHERE clause, so they rely on exactly one settings row. With none they
    // would change nothing, and with several it would be unclear which one was loaded.
    ASSERT_EQ(conn.ExecuteScalar("SELECT count(*) FROM PostavkeOpce").toInt(), 1);
    // The service's authorities: none set is the system's store; a set file serves both modes.
    ASSERT_TRUE(UcitajFiskalneSOAPPostavke(conn, kwf));
    EXPECT_EQ(kwf.SOAPParametri().CAFile, "");
    // The blanks around the path are part of the case: the loaded value has to come back without
    // them. Loading again into the same object also shows that the earlier empty value is
    // replaced.
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET FisSOAP_CAFile = ' /etc/welmo/fiskal-ca.pem '");
    ASSERT_TRUE(UcitajFiskalneSOAPPostavke(conn, kwf));
    EXPECT_EQ(kwf.SOAPParametri().CAFile, "/etc/welmo/fiskal-ca.pem");
    EXPECT_EQ(kwf.SOAPTestParametri().CAFile, "/etc/welmo/fiskal-ca.pem");
    EXPECT_EQ(kwf.SOAPParametri().Timeout, 5000);
    EXPECT_EQ(kwf.SOAPParametri().URL, "https://cis.porezna-uprava.hr");
    EXPECT_EQ(kwf.SOAPParametri().Port, 8449);
    EXPECT_EQ(kwf.SOAPParametri().Action, "/FiskalizacijaService");
    // Live and test parameters are read separately: the NULL test timeout and port become -1 and
    // do not take over the live 5000 and 8449.
    EXPECT_EQ(kwf.SOAPTestParametri().Timeout, -1);
    EXPECT_EQ(kwf.SOAPTestParametri().Port, -1);
    EXPECT_EQ(kwf.SOAPTestParametri().URL, "https://cistest.apis-it.hr");
    EXPECT_EQ(kwf.TimeOutZatvaranja(), -1);
    EXPECT_EQ(kwf.TimeOutStatusa(), 15000);
    EXPECT_TRUE(kwf.ZIPArhiviranjeXML);

    // A password stored by the program comes back in clear; one kept in the older cipher keyed
    // by the premises mark is not read (empty, whatever the mark).
    const QString lozinka = QString::fromUtf8("tajnička");
    // One way of storing the certificate password: the stored text, the flag kept beside it, and
    // the clear password expected after loading.
    struct Pohrana {
        const char* naziv;
        QString pohranjena;
        int novi;
        QString ocekivana;
    } pohrane[] = {
        {"the program's scrambler", shell::sakrijLozinkuZaPostavke(lozinka), 1, lozinka},
        {"the older cipher", "akinjat", 0, ""},
    };
    // Both cases write to unit "11", so each pass overwrites the password and flag of the one
    // before.
    for (const Pohrana& p : pohrane) {
        SCOPED_TRACE(p.naziv);
        // Two of the folders are stored without a final slash and one with it. After loading, all
        // three end in exactly one, so a file name can be appended directly.
        conn.Execute(
            QString("UPDATE FakturiranjePoslovneJedinice SET FisPutanjaZahtjevXML = '/srv/fis/zahtjevi', "
                    "FisPutanjaOdgovorXML = '/srv/fis/odgovori/', FisPutanjaCertifikat = '/srv/fis/cert', "
                    "FisCertifikatFile = 'FISKAL 1.p12', FisCertifikatPass = %1, FisNoviEncodeDecodePass = "
                    "%2 WHERE ID = '%3'")
                .arg(rtl::QuotedStr(p.pohranjena))
                .arg(p.novi)
                .arg(g("11")));
        // Loading succeeds in both cases. An unreadable password shows only as an empty
        // cert_password, not as a false result.
        ASSERT_TRUE(UcitajFiskalniCertifikatPJ(conn, k("11"), kwf));
        // The tax number is not stored with the unit: it is the PorezniBroj of entity "01", to
        // which unit "11" belongs.
        EXPECT_EQ(kwf.Certifikat().oib, "12345678903");
        EXPECT_EQ(kwf.Certifikat().cert_file, "FISKAL 1.p12");
        EXPECT_EQ(kwf.Certifikat().cert_password, p.ocekivana);
        EXPECT_EQ(kwf.Putanje().certifikati_dir, "/srv/fis/cert/");
        EXPECT_EQ(kwf.Putanje().zahtjev_xml_dir, "/srv/fis/zahtjevi/");
        EXPECT_EQ(kwf.Putanje().odgovor_xml_dir, "/srv/fis/odgovori/");
        // The fiscal module's reading of the unit gives the same password.
        EXPECT_EQ(LozinkaCertifikataPJ(p.pohranjena, p.novi == 1), p.ocekivana);
    }
    // An unknown unit is reported by the return value alone; the next line confirms that no dialog
    // appeared.
    EXPECT_FALSE(UcitajFiskalniCertifikatPJ(conn, "{5D000000-0000-4000-8000-0000000000FF}", kwf));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Fiskalizacija, UnfiscalizedReceiptsAreCounted) {
    // The start date gives receipt a6, dated 30 April, something to fall before.
    pocetak("'2024-05-01'");
    // Till receipts: register, issued hours ago, ZKI, JIR, date, work-order product.
    struct Racun {
        const char* id;
        const char* blagajna;
        const char* jedinica;
        int satiPrije;
        // This value and the two after it are SQL fragments pasted unquoted: "NULL" becomes a real
        // null, while texts and dates carry their own quotes.
        const char* zki;
        const char* jir;
        const char* datum;
        bool radniNalog;
    };
    // Rows a3 to a7 each miss one condition and meet the others, so a dropped filter would raise
    // the total above 2. Row a2 shows that an empty JIR counts as none, and a3 that a ZKI of
    // blanks counts as none.
    const Racun racuni[] = {
        {"a1", "21", "11", 3, "'zki'", "NULL", "'2024-06-01'", false},   // counted (3 hours old)
        {"a2", "21", "11", 30, "'zki'", "''", "'2024-06-01'", false},    // counted (30 hours old)
        {"a3", "21", "11", 30, "'  '", "NULL", "'2024-06-01'", false},   // no ZKI: never fiscalized
        {"a4", "21", "11", 30, "'zki'", "'jir'", "'2024-06-01'", false}, // has its JIR
        {"a5", "22", "12", 30, "'zki'", "NULL", "'2024-06-01'", false},  // closed premises
        {"a6", "21", "11", 30, "'zki'", "NULL", "'2024-04-30'", false},  // before the start
        {"a7", "21", "11", 30, "'zki'", "NULL", "'2024-06-01'", true},   // work-order receipt
    };
    // Only a7 refers to this product. The database assigns its key, so it is read back here
    // instead of being built with g().
    const QString proizvod =
        conn.ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Proizvod naloga') RETURNING ID")
            .toString();
    // The time of issue is set back from the database's own clock, so the ages of 3 and 30 hours
    // hold whenever the test runs, while the document date stays fixed.
    for (const Racun& r : racuni)
        conn.Execute(
            QString("INSERT INTO POSBlagajnaZaglavlja (ID, Broj, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "PosBlagajnaBlagajnaID, Datum, FisZastitniKodIzdavatelja, FisJIR, "
                    "FisDatumVrijemeIzdavanja, RNProizvodID) VALUES ('%1', 1, '%2', '%3', '%4', %5, %6, %7, "
                    "now() - interval '%8 hours', %9)")
                .arg(g(r.id), g("01"), g(r.jedinica), g(r.blagajna), r.datum, r.zki, r.jir)
                .arg(r.satiPrije)
                .arg(r.radniNalog ? "'" + proizvod + "'" : QString("NULL")));
    // The last argument is a minimum age in hours. With 0 both a1 and a2 count; with 24 on the
    // next line only a2, issued 30 hours ago, remains.
    EXPECT_EQ(BrojNefiskaliziranihRacuna(conn, k("01"), "POSBlagajna", {}, {}, {}, 0), 2);
    EXPECT_EQ(BrojNefiskaliziranihRacuna(conn, k("01"), "POSBlagajna", {}, {}, {}, 24), 1);
    EXPECT_EQ(BrojNefiskaliziranihRacuna(conn, k("01"), "POSBlagajna", {}, {}, k("a2"), 0), 1);
    EXPECT_EQ(BrojNefiskaliziranihRacuna(conn, k("01"), "POSBlagajna", k("11"), k("21"), {}, 0), 2);
    // The only receipt of unit "12" is a5, and its premises are closed.
    EXPECT_EQ(BrojNefiskaliziranihRacuna(conn, k("01"), "POSBlagajna", k("12"), {}, {}, 0), 0);
    // A text that is not a key gives 0, and the dialog check further down shows that it raises no
    // message.
    EXPECT_EQ(BrojNefiskaliziranihRacuna(conn, k("01"), "POSBlagajna", "nije kljuc", {}, {}, 0), 0);

    // Sales: kind, the payment recorded (all five columns), year.
    struct Dokument {
        const char* id;
        const char* vrsta;
        bool placeno;
        int godina;
        const char* jir;
    };
    // Only b1 and b3 count as unfiscalized. The dates of b4 and all the others fall after the
    // start of 1 May 2024, so b4 is left out by its year and not by the start date.
    const Dokument dokumenti[] = {
        {"b1", "31", true, 2026, "NULL"},  // cash invoice, paid, no JIR: counted
        {"b2", "31", false, 2026, "NULL"}, // payment not recorded: in preparation
        {"b3", "32", false, 2026, "NULL"}, // transfer sales: counted
        {"b4", "31", true, 2025, "NULL"},  // before 2026
        {"b5", "31", true, 2026, "'jir'"}, // fiscalized, not closed
        {"b6", "33", true, 2026, "NULL"},  // kind without a register mark
    };
    int broj = 0; // each document its own number
    for (const Dokument& d : dokumenti) {
        // Only the fifth payment column varies; the other four are always filled. One NULL is
        // therefore enough to put the cash invoice b2 in preparation, while b3 has the same NULL
        // and still counts because it is a transfer sale.
        const char* p = d.placeno ? "0" : "NULL";
        // The year fills %5 twice, as Godina and as the year of Datum, so the two cannot disagree.
        // The running number is %8, although it stands second in the list of values.
        conn.Execute(
            QString(
                "INSERT INTO FakturiranjeZaglavlja (ID, Broj, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, Datum, Godina, FisJIR, Gotovina, Kartice, Kredit, Cekovi, Ostalo) "
                "VALUES ('%1', %8, '%2', '%3', '%4', '%5-02-01', %5, %6, 10, 0, 0, 0, %7)")
                .arg(g(d.id), g("01"), g("11"), g(d.vrsta))
                .arg(d.godina)
                .arg(d.jir, p)
                .arg(++broj));
    }
    EXPECT_EQ(BrojNefiskaliziranihRacuna(conn, k("01"), "Fakturiranje", {}, {}, {}, 0), 2);
    // For sales the fifth argument is a document kind, where for the till it was a register: kind
    // "31" leaves only b1.
    EXPECT_EQ(BrojNefiskaliziranihRacuna(conn, k("01"), "Fakturiranje", {}, k("31"), {}, 0), 1);
    EXPECT_EQ(BrojNefiskaliziranihRacuna(conn, k("01"), "", {}, {}, {}, 0), 4); // till and sales
    // The main window's count after a change of business entity is this one, set by the module.
    shell::uslugeFiskalizacije().BrojNefiskaliziranihRacuna.reset();
    framework::FormRegistry registar;
    funkcije::registriraj(registar);
    EXPECT_EQ(shell::uslugeFiskalizacije().BrojNefiskaliziranihRacuna(conn, k("01")), 4);
    // For this module name the result is 0, although the till and sales documents are still there.
    EXPECT_EQ(BrojNefiskaliziranihRacuna(conn, k("01"), "FiskalizacijaF2", {}, {}, {}, 0), 0);
    // This is b2, the cash invoice whose payment is not fully recorded.
    EXPECT_EQ(BrojNedovrsenihGotovinskihRacuna(conn, k("01")), 1);
    // This is b6, whose kind "33" has no register mark. The function takes no entity, so the exact
    // 1 depends on SetUp having emptied the sales documents.
    EXPECT_EQ(BrojGotovinskihRacunaBezFiskalneOznake(conn), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The text repeats the counts from above: 2 at the till (a1, a2), 2 in sales (b1, b3) and 1 in
    // preparation (b2). Each section has its own heading and an empty line separates them; b6 is
    // not mentioned.
    EXPECT_EQ(ObavijestiONefiskaliziranimRacunima(conn, k("01")),
              QString::fromUtf8(
                  "OBAVIJEST O NEFISKALIZIRANIM RAČUNIMA U POS-u:\r\n- Imate ukupno 2 nefiskaliziranih "
                  "računa.\r\n\r\nOBAVIJEST O NEFISKALIZIRANIM RAČUNIMA U PRODAJI:\r\n- Imate ukupno 2 "
                  "nefiskaliziranih računa.\r\n\r\nOBAVIJEST O RAČUNIMA U PRODAJI U PRIPREMI:\r\n- Imate "
                  "ukupno 1 računa u pripremi."));
}
