#include "shell/ConstantValues.h"

#include "platform/rtl/SqlLiteral.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {

QString u8ConstantValues(const char* s) {
    return QString::fromUtf8(s);
}

QString shippedIni() {
    return qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/constantvalues.ini";
}

qlonglong count(const QString& sql) {
    return testsupport::connOwner().ExecuteScalar(sql).toLongLong();
}

TEST(PozicijaIzvanNavodnika, CountsQuotesUpToTheSeparator) {
    struct Case {
        const char* sep;
        const char* text;
        int pos;
    } cases[] = {{",", "a,b", 2},
                 {",", "Naziv:\"a, b\", Sifra:\"1\"", 13},
                 {":", "Naziv:\"x:y\"", 6},
                 {":", "\"x:y\"", 0},
                 {",", "abc", 0},
                 {"\";", "a:\"x\"; b", 5},
                 {",", "", 0},
                 {"", "a", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PozicijaIzvanNavodnika(u8ConstantValues(c.sep), u8ConstantValues(c.text)), c.pos)
            << c.sep << " " << c.text;
}

TEST(ProcitajTekstIzIni, SectionsKeysYearAndCodePage) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("constantvalues.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // no byte-order mark: windows-1250
        f.write("[FakturiranjePostavke]\r\nInsert=Godina:\"#YearOfDate#\", Druga:\"#yearofdate#\"\r\n"
                "[Zupanije]\r\ninsert=Naziv:\"\x8a"
                "ibenska\"\r\nupdate=x\r\n[Prazna]\r\n");
    }
    ASSERT_TRUE(UcitajDatotekuKonstanti(ini));
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(ProcitajTekstIzIni("FakturiranjePostavke", 0, true),
              "Godina:\"" + year + "\", Druga:\"" + year + "\"");
    EXPECT_EQ(ProcitajTekstIzIni("fakturiranjepostavke", 0, false),
              "Godina:\"#YearOfDate#\", Druga:\"#yearofdate#\"");
    EXPECT_EQ(ProcitajTekstIzIni("Zupanije", 0, false), u8ConstantValues("Naziv:\"Šibenska\""));
    EXPECT_EQ(ProcitajTekstIzIni("Zupanije", 1, false), "x");
    EXPECT_EQ(ProcitajTekstIzIni("Prazna", 0, false), "");
    EXPECT_EQ(ProcitajTekstIzIni("Nema", 1, false), "");
    ASSERT_TRUE(UcitajDatotekuKonstanti(shippedIni()));
    EXPECT_TRUE(ProcitajTekstIzIni("Spolovi", 0, false).contains(u8ConstantValues("Ženski")));
}

class InsertTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& c = testsupport::connOwner();
        testsupport::vlasnikVeze(c).Execute(
            "DROP TABLE IF EXISTS TestStavke; CREATE TABLE TestStavke (ID uuid PRIMARY KEY, Naziv "
            "citext UNIQUE, "
            "Iznos numeric(19,4), Aktivan kwbit, Godina citext, ZupanijaID uuid, NadredjenaID uuid, "
            "Izracunato integer GENERATED ALWAYS AS (1) STORED)");
        c.Execute("DELETE FROM Zupanije; INSERT INTO Zupanije (Naziv, Sifra) VALUES ('Istarska', '18')");
    }
};

TEST_F(InsertTextTest, FieldsLiteralsAndReferences) {
    auto& c = testsupport::connOwner();
    const QString text = u8ConstantValues(
        "Naziv:\"Pula, grad\", Iznos:\"1234.5\", Aktivan:\"True\", ZupanijaID:Zupanije.Naziv:\"Istarska\", "
        "Izracunato:\"7\"; "
        "Naziv:\"Rovinj\", ZupanijaID:Zupanije.Naziv:\"Nepostojeća\", NadredjenaID:TestStavke.Naziv:\"Pula, "
        "grad\"; "
        "Naziv:\"Kriva \"\"\" navodnika\", Iznos:\"1\"; "
        "Naziv:\"Pula, grad\"; "
        "Naziv:\"Broj\", Iznos:\"nije broj\"; "
        "Nepostojeca:\"x\"; "
        "Naziv:\"Zadnji\", Godina:\"O'Brien\\\\\"");
    ASSERT_TRUE(UveziTablicuIzIni(c, "TestStavke", text, false));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TestStavke"), 4);
    // an odd number of quotes in a value swallows the rest of its row
    EXPECT_EQ(c.ExecuteScalar("SELECT Naziv FROM TestStavke WHERE Iznos IS NULL AND Naziv LIKE 'Kriva%'")
                  .toString(),
              "Kriva \"\" navodnika\", Iznos:\"1");
    EXPECT_EQ(c.ExecuteScalar("SELECT Iznos FROM TestStavke WHERE Naziv = 'Pula, grad'").toString(),
              "1234.5000");
    EXPECT_EQ(count("SELECT Aktivan FROM TestStavke WHERE Naziv = 'Pula, grad'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TestStavke t JOIN Zupanije z ON z.ID = t.ZupanijaID "
                    "WHERE t.Naziv = 'Pula, grad' AND z.Naziv = 'Istarska'"),
              1);
    // a reference to a missing row stays NULL; a reference into the same table is resolved after all rows
    EXPECT_EQ(count("SELECT COUNT(*) FROM TestStavke WHERE Naziv = 'Rovinj' AND ZupanijaID IS NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TestStavke r JOIN TestStavke p ON p.ID = r.NadredjenaID "
                    "WHERE r.Naziv = 'Rovinj' AND p.Naziv = 'Pula, grad'"),
              1);
    EXPECT_EQ(c.ExecuteScalar("SELECT Godina FROM TestStavke WHERE Naziv = 'Zadnji'").toString(),
              "O'Brien\\\\");
    // a filled table is left alone unless forced
    EXPECT_FALSE(UveziTablicuIzIni(c, "TestStavke", "Naziv:\"Novi\"", false));
    EXPECT_TRUE(UveziTablicuIzIni(c, "TestStavke", "Naziv:\"Novi\"; Naziv:\"Rovinj\"", true));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TestStavke"), 5);
    EXPECT_FALSE(UveziTablicuIzIni(c, "TestStavke", "", true));
    EXPECT_THROW(UveziTablicuIzIni(c, "Nepostojeca", "Naziv:\"x\"", false), ado::EDatabaseError);
}

TEST_F(InsertTextTest, ARowMayGiveItsOwnKey) {
    // Rows that other data names by key (the modules a user's settings list) carry a fixed
    // ID; a reference into the same table then points at that key.
    auto& c = testsupport::connOwner();
    const QString text = u8ConstantValues("ID:\"{0F2A8C1E-5B7D-4E90-A1C3-9D8E7F6A5B4C}\", Naziv:\"Glavna\"; "
                                          "Naziv:\"Podređena\", NadredjenaID:TestStavke.Naziv:\"Glavna\"; "
                                          "ID:\"nije ključ\", Naziv:\"Kriva\"");
    ASSERT_TRUE(UveziTablicuIzIni(c, "TestStavke", text, false));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TestStavke"), 2) << "a key the column refuses skips its row";
    EXPECT_EQ(count("SELECT COUNT(*) FROM TestStavke WHERE Naziv = 'Glavna' AND "
                    "ID = '0f2a8c1e-5b7d-4e90-a1c3-9d8e7f6a5b4c'"),
              1);
    EXPECT_EQ(count(u8ConstantValues("SELECT COUNT(*) FROM TestStavke WHERE Naziv = 'Podređena' AND "
                                     "NadredjenaID = '0f2a8c1e-5b7d-4e90-a1c3-9d8e7f6a5b4c'")),
              1);
}

TEST_F(InsertTextTest, UpdateRowsSetOnlyEmptyReferences) {
    auto& c = testsupport::connOwner();
    c.Execute("INSERT INTO Zupanije (Naziv, Sifra) VALUES ('Zadarska', '13')");
    ASSERT_TRUE(UveziTablicuIzIni(c, "TestStavke", "Naziv:\"Pula\"; Naziv:\"Zadar\"; Naziv:\"Nin\"", false));
    c.Execute("UPDATE TestStavke SET ZupanijaID = (SELECT ID FROM Zupanije WHERE Naziv = 'Istarska') WHERE "
              "Naziv = 'Nin'");
    UveziAzuriranjaIzIni(c, "TestStavke",
                         "Naziv:X.Y:\"Pula\", ZupanijaID:Zupanije.Naziv:\"Istarska\", "
                         "NadredjenaID:TestStavke.Naziv:\"Zadar\"; "
                         "Naziv:X.Y:\"Nin\", ZupanijaID:Zupanije.Naziv:\"Zadarska\"; "
                         "Naziv:X.Y:\"Zadar\"");
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM TestStavke t JOIN Zupanije z ON z.ID = t.ZupanijaID "
              "JOIN TestStavke n ON n.ID = t.NadredjenaID WHERE t.Naziv = 'Pula' AND z.Naziv = 'Istarska' "
              "AND n.Naziv = 'Zadar'"),
        1);
    // Nin already had a county: kept
    EXPECT_EQ(c.ExecuteScalar("SELECT z.Naziv FROM TestStavke t JOIN Zupanije z ON z.ID = t.ZupanijaID "
                              "WHERE t.Naziv = 'Nin'")
                  .toString(),
              "Istarska");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TestStavke WHERE Naziv = 'Zadar' AND ZupanijaID IS NULL"), 1);
}

TEST(InicijalizacijaPodataka, FillsEmptyTablesOnceFromTheShippedFile) {
    auto& c = testsupport::connOwner();
    testsupport::vlasnikVeze(c).Execute(
        "DELETE FROM PravaModuli; DELETE FROM Moduli; DELETE FROM Zupanije; DELETE FROM Drzave;"
        "UPDATE PostavkeOpce SET EMailServer = NULL, POSRacunPodnozje = NULL, R2IznosKontoID = NULL, "
        "R2DokumentID = (SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Ulazni računi')");
    testsupport::ScriptedDialogs dialogs;
    ASSERT_TRUE(InicijalizacijaPodataka(c, shippedIni())) << dialogs.lastText().toStdString();
    EXPECT_EQ(dialogs.lastText(), "Inicijalizacija baze je obavljena!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Moduli"), 20);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM PravaModuli WHERE UserID = 1 AND ModulID IS NOT NULL AND Pristup = 1"),
        18);
    // The first administrator's settings choose every module (by the ID texts of the rows).
    EXPECT_EQ(count("SELECT COUNT(*) FROM Moduli m JOIN Postavke p ON p.UserID = 1 "
                    "AND strpos(p.Moduli, '{' || upper(m.ID::text) || '}') > 0"),
              20);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Zupanije"), 21);
    // The countries: the 27 member states of the European Union, Bosnia and Herzegovina and Serbia;
    // Greece under its VAT prefix EL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Drzave"), 29);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Drzave WHERE OznakaVAT <> ''"), 27);
    EXPECT_EQ(c.ExecuteScalar("SELECT OznakaVAT FROM Drzave WHERE OznakaDvoslovna = 'GR'").toString(), "EL");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Prava WHERE UserID = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM POSPrinteri WHERE Oznaka = 1 AND KodnaStranica = '1250'"), 1);
    // No mail server of ours: the company's own is typed in the general settings.
    EXPECT_TRUE(c.ExecuteScalar("SELECT EMailServer FROM PostavkeOpce").isNull());
    // The general settings' row takes the section's values into its empty columns only: a rule the
    // administrator chose stays.
    EXPECT_EQ(
        c.ExecuteScalar("SELECT k.Konto || ' ' || d.Naziv FROM PostavkeOpce p JOIN KontniPlan k ON k.ID = "
                        "p.R2IznosKontoID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = p.R2DokumentID")
            .toString(),
        u8ConstantValues("2200 Ulazni računi"));
    const QString podnozje = c.ExecuteScalar("SELECT POSRacunPodnozje FROM PostavkeOpce").toString();
    EXPECT_TRUE(podnozje.startsWith("========================================\r\n#B##DW#UKUPNO(Kn):"));
    EXPECT_TRUE(
        podnozje.contains(u8ConstantValues("dođite nam opet !\r\n\r\n\r\n#DW##B##RO_Naziv#[20]#/B##/DW#")));
    // The seller's block stays on the customer's receipt: one cut, last, after four empty lines.
    EXPECT_TRUE(podnozje.endsWith("#RO_Naziv1#[40]\r\n#RO_Naziv2#[40]\r\n#RO_Adresa#[20], #RO_Mjesto#[15]\r\n"
                                  "OIB: #RO_OIB#, Telefon: #RO_Telefon#\r\n\r\n\r\n\r\n\r\n#RezacStar#"));
    EXPECT_EQ(podnozje.count("#Rezac"), 1);
    EXPECT_TRUE(
        c.ExecuteScalar("SELECT POSRacunZaglavlje FROM PostavkeOpce")
            .toString()
            .contains(u8ConstantValues("PDV posto \r\nJM     Količina  x  Cijena  =  Iznos(Kn)\r\n")));
    EXPECT_TRUE(c.ExecuteScalar("SELECT POSRacunStavke FROM PostavkeOpce")
                    .toString()
                    .endsWith("#POVRATNA_NAKNADA#\r\n"));

    // The KPD 2025 classification ships with it, every sector switched on: the statistics
    // office's 5,828 codes (22 sections, 3,359 subcategories), section C with its "Đ".
    EXPECT_EQ(count("SELECT COUNT(*) FROM KPD"), 5828);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KPD WHERE Oznaka ~ '^\\d{2}\\.\\d{2}\\.\\d{2}$'"), 3359);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KPDSektori WHERE KoristiSe = 1"), 22);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KPD k JOIN KPDSektori s ON s.Oznaka = k.Sektor WHERE k.Oznaka = "
                    "'62.10.11' AND s.Oznaka = 'K' AND coalesce(k.NeKoristiSe, 0) = 0"),
              1);
    EXPECT_EQ(c.ExecuteScalar("SELECT Naziv FROM KPDSektori WHERE Oznaka = 'C'").toString(),
              u8ConstantValues("PROIZVODI PRERAĐIVAČKE INDUSTRIJE"));

    // a second run adds nothing; countries are offered again and skipped by their key
    c.Execute("DELETE FROM Drzave WHERE Naziv = 'Italija'");
    ASSERT_TRUE(InicijalizacijaPodataka(c, shippedIni()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM KPD"), 5828);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Moduli"), 20);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PravaModuli"), 18);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Drzave"), 29);
}

TEST(InicijalizacijaPodataka, EveryRowOfTheShippedFileIsStoredWithItsReferences) {
    // The run skips a refused row without a word, so a wrong column, a bad value or a broken
    // key in the shipped data would go unnoticed: on empty tables every row of every section
    // must arrive, and a reference that every row of a section gives must be found.
    auto& c = testsupport::connOwner();
    QFile f(shippedIni());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString tekst = QString::fromUtf8(f.readAll());
    QMap<QString, int> redova;              // table -> rows of its sections
    QMap<QString, QSet<QString>> reference; // table -> reference columns every row gives
    struct Azuriranje {
        QString tablica, kljuc, vrijednost, kolona;
    };
    QList<Azuriranje> azurirano; // each update row's row and the references it sets
    QString sekcija;
    for (const QString& linija : tekst.split('\n')) {
        const QString l = linija.trimmed();
        if (l.startsWith('[')) {
            sekcija = l.mid(1, l.indexOf(']') - 1);
            continue;
        }
        const bool umetanje = l.startsWith("insert=");
        if (!umetanje && !l.startsWith("update="))
            continue;
        static const QRegularExpression dioKontnogPlana("^KontniPlan\\d+$");
        const QString tablica = dioKontnogPlana.match(sekcija).hasMatch() ? QString("KontniPlan") : sekcija;
        QStringList redovi = l.mid(7).split(QStringLiteral("\"; "));
        static const QRegularExpression ref("(?:^|, )([A-Za-z_0-9]+):[A-Za-z_0-9]+\\.[A-Za-z_0-9]+:\"");
        if (!umetanje) {
            // An update row's first pair names the row; the others are the references it sets,
            // each of which that row must hold.
            static const QRegularExpression kljuc(
                "^([A-Za-z_0-9]+):[A-Za-z_0-9]+\\.([A-Za-z_0-9]+):\"([^\"]*)");
            for (const QString& r : redovi) {
                const QRegularExpressionMatch k = kljuc.match(r);
                if (!k.hasMatch())
                    continue;
                for (auto it = ref.globalMatch(r.section(QStringLiteral(", "), 1)); it.hasNext();)
                    azurirano.append({tablica, k.captured(1), k.captured(3), it.next().captured(1)});
            }
            continue;
        }
        redova[tablica] += int(redovi.size());
        QSet<QString> svi;
        for (int i = 0; i < redovi.size(); ++i) {
            QSet<QString> ovi;
            for (auto it = ref.globalMatch(redovi[i]); it.hasNext();)
                ovi.insert(it.next().captured(1));
            svi = i == 0 ? ovi : svi.intersect(ovi);
        }
        reference[tablica] += svi;
    }
    ASSERT_GT(redova.size(), 50);
    QStringList postoje;
    for (const QString& t : redova.keys())
        if (count("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = current_schema() "
                  "AND table_name = lower('" +
                  t + "')") == 1)
            postoje << t;
    ASSERT_GT(postoje.size(), 45);
    c.Execute("TRUNCATE " + postoje.join(", ") + " CASCADE");
    c.Execute("TRUNCATE PostavkeOpce CASCADE"); // the built-in row comes first, the section after
    testsupport::ScriptedDialogs dialogs;
    ASSERT_TRUE(InicijalizacijaPodataka(c, shippedIni())) << dialogs.lastText().toStdString();
    for (const QString& t : postoje) {
        const int ocekivano = t.compare("PostavkeOpce", Qt::CaseInsensitive) == 0 ? 1 : redova[t];
        EXPECT_EQ(count("SELECT COUNT(*) FROM " + t), ocekivano) << t.toStdString();
        for (const QString& kolona : reference[t])
            EXPECT_EQ(count("SELECT COUNT(*) FROM " + t + " WHERE " + kolona + " IS NULL"), 0)
                << t.toStdString() << "." << kolona.toStdString();
    }
    for (const Azuriranje& a : azurirano)
        EXPECT_EQ(count("SELECT COUNT(*) FROM " + a.tablica + " WHERE " + a.kljuc + " = " +
                        rtl::QuotedStr(a.vrijednost) + " AND " + a.kolona + " IS NOT NULL"),
                  1)
            << a.tablica.toStdString() << " " << a.vrijednost.toStdString() << "." << a.kolona.toStdString();
    // A paid R2 invoice (a cash-basis supplier's) posts with nothing typed: the general settings'
    // ten rules on the shipped chart (the unpaid invoice on 2201 and its VAT on 1405 at every rate;
    // the carrier items on the suppliers' 2200, the paid VAT on 1400, 1401 and 1402, the main
    // incoming book, the kind "Plaćeni R2 računi"), the craftsmen's on theirs (2210 and 1409;
    // 2211 and 1400), both ledgers' automatic posting on; the R2 suppliers' book carries an unpaid
    // invoice into its own carry-over book, out of the VAT return, under either kind of accounting.
    const auto broj = [](const char* stupac, const char* plan) {
        return QString("(SELECT Konto FROM %2 WHERE ID = p.%1)")
            .arg(QLatin1String(stupac), QLatin1String(plan));
    };
    QStringList opci, obrtnicki;
    for (const char* s :
         {"R2R2IznosKontoID", "R2R2PretporezKontoID", "R2R2Pretporez13KontoID", "R2R2Pretporez5KontoID",
          "R2IznosKontoID", "R2PretporezKontoID", "R2Pretporez13KontoID", "R2Pretporez5KontoID"}) {
        opci << broj(s, "KontniPlan");
        obrtnicki << broj(s, "ObrtniciKontniPlan");
    }
    EXPECT_EQ(
        c.ExecuteScalar("SELECT concat_ws(' ', " + opci.join(", ") +
                        ", (SELECT Naziv FROM PorezneKnjige WHERE ID = p.R2KnjigaURAID), (SELECT d.Naziv || "
                        "'/' || d.KratkiNaziv || '/' || o.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN "
                        "OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID WHERE d.ID = "
                        "p.R2DokumentID)) FROM PostavkeOpce p")
            .toString(),
        u8ConstantValues(
            "2201 1405 1405 1405 2200 1400 1401 1402 Knjiga ulaznih računa Plaćeni R2 računi/R2/URA"));
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT concat_ws(' ', " + obrtnicki.join(", ") +
                   ", (SELECT Naziv FROM PorezneKnjige WHERE ID = p.R2KnjigaURAID), (SELECT Naziv FROM "
                   "ObrtniciDokumentiKnjizenja WHERE ID = p.R2DokumentID), p.AutomatskoKnjizenjeR2Racuna) "
                   "FROM ObrtniciPostavke p WHERE p.UserID = 1")
                  .toString(),
              u8ConstantValues(
                  "2210 1409 1409 1409 2211 1400 1400 1400 Knjiga ulaznih računa Plaćeni R2 računi 1"));
    EXPECT_EQ(count("SELECT AutomatskoKnjizenjeR2Racuna FROM FinancijskoPostavke WHERE UserID = 1"), 1);
    EXPECT_EQ(
        c.ExecuteScalar("SELECT k.Naziv || ' ' || b.Naziv || ' ' || coalesce(k.NijeOsnovniKonto, 0) FROM "
                        "KontniPlan k JOIN PorezneKnjige b ON b.ID = k.KnjigaID WHERE k.Konto = '2201'")
            .toString(),
        u8ConstantValues(
            "Dobavljači u zemlji - neplaćeni R2 računi Knjiga ulaznih računa - R2 dobavljači 0"));
    EXPECT_EQ(
        c.ExecuteScalar("SELECT d.Naziv || ' / ' || n.Naziv || ' ' || d.NeUlaziUPDVObrazac || d.KnjigaR2 || "
                        "d.ObrazacURA FROM PorezneKnjige k JOIN PorezneKnjige d ON d.ID = k.DonosID JOIN "
                        "PorezneKnjige n ON n.ID = k.DonosPremaNaplacenojNaknadiID WHERE k.Naziv = 'Knjiga "
                        "ulaznih računa - R2 dobavljači'")
            .toString(),
        u8ConstantValues("Knjiga ulaznih računa - R2 dobavljači - donos / Knjiga ulaznih računa - R2 "
                         "dobavljači - donos 110"));
    // A paid import invoice posts with nothing typed: the first user's ledger settings hold the six
    // rules on the shipped chart (the unpaid invoice on 2211 and its VAT on 1406, both into the
    // book of unpaid imports, which stays out of the VAT return and carries over into the incoming
    // invoices' carry-over book; the carrier items on 2210, the paid VAT on 1404 into "Knjiga ulaznih
    // računa - uvoz", the kind "Plaćeni uvozni računi") with the automatic posting on, and his
    // default kind of incoming invoices is still "Ulazni računi".
    EXPECT_EQ(
        c.ExecuteScalar(
             "SELECT concat_ws(' ', (SELECT Konto FROM KontniPlan WHERE ID = p.UvozIznosKontoID), (SELECT "
             "Konto "
             "FROM KontniPlan WHERE ID = p.UvozPretporezKontoID), (SELECT Konto FROM KontniPlan WHERE ID = "
             "p.UvozPlacenoPretporezKontoID), (SELECT Naziv FROM PorezneKnjige WHERE ID = "
             "p.UvozPlacenoKnjigaURAID), (SELECT Konto FROM KontniPlan WHERE ID = "
             "p.UvozPlacenoIznosKontoID), "
             "(SELECT d.Naziv || '/' || d.KratkiNaziv || '/' || o.Naziv FROM FinancijskoDokumentiKnjizenja d "
             "JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID WHERE d.ID = "
             "p.UvozPlacenoDokumentID), p.AutomatskoKnjizenjeUvozRacuna, (SELECT Naziv FROM "
             "FinancijskoDokumentiKnjizenja WHERE ID = p.DefDokUlazniRacuniID)) FROM FinancijskoPostavke p "
             "WHERE p.UserID = 1")
            .toString(),
        u8ConstantValues("2211 1406 1404 Knjiga ulaznih računa - uvoz 2210 Plaćeni uvozni računi/UV/URA 1 "
                         "Ulazni računi"));
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT string_agg(k.Konto || ' ' || k.Naziv || ' ' || coalesce(k.NijeOsnovniKonto, 0), "
                   "'; ' ORDER BY k.Konto) || ' | ' || min(b.Naziv) || ' ' || min(b.NeUlaziUPDVObrazac) || "
                   "min(b.ObrazacURA) || ' ' || min(d.Naziv) || ' / ' || min(n.Naziv) FROM KontniPlan k "
                   "JOIN PorezneKnjige b ON b.ID = k.KnjigaID JOIN PorezneKnjige d ON d.ID = b.DonosID "
                   "JOIN PorezneKnjige n ON n.ID = b.DonosPremaNaplacenojNaknadiID WHERE k.Konto IN "
                   "('1406', '2211')")
                  .toString(),
              u8ConstantValues(
                  "1406 Pretporez pri uvozu (nije plaćeno) 0; 2211 Dobavljači u inozemstvu - neplaćeni "
                  "uvozni računi 0 | Knjiga ulaznih računa - neplaćeni uvoz 10 Knjiga ulaznih računa - "
                  "donos / Knjiga ulaznih računa - donos"));
    // A non-profit body's paid R2 invoice posts with nothing typed: the first user's non-profit
    // settings hold the seven rules on the shipped chart (the invoice on the suppliers' 2321 in the
    // R2 suppliers' book, its VAT on 1292; the carrier items on 2321 into "Knjiga ulaznih računa",
    // the VAT on 1291, the non-profit kind "Plaćeni R2 računi") with the automatic posting on, and
    // his default kind of incoming invoices is still "Ulazni računi".
    EXPECT_EQ(
        c.ExecuteScalar(
             "SELECT concat_ws(' ', (SELECT Konto FROM NeprofitnoKontniPlan WHERE ID = p.R2R2IznosKontoID), "
             "(SELECT Konto FROM NeprofitnoKontniPlan WHERE ID = p.R2R2PretporezKontoID), (SELECT Naziv FROM "
             "PorezneKnjige WHERE ID = p.R2R2KnjigaURAID), (SELECT Konto FROM NeprofitnoKontniPlan WHERE ID "
             "= "
             "p.R2IznosKontoID), (SELECT Konto FROM NeprofitnoKontniPlan WHERE ID = p.R2PretporezKontoID), "
             "(SELECT Naziv FROM PorezneKnjige WHERE ID = p.R2KnjigaURAID), (SELECT d.Naziv || '/' || "
             "d.KratkiNaziv || '/' || o.Naziv FROM NeprofitnoDokumentiKnjizenja d JOIN "
             "OpisiDokumenataKnjizenja "
             "o ON o.ID = d.OpisDokumentaKnjizenjaID WHERE d.ID = p.R2DokumentID), "
             "p.AutomatskoKnjizenjeR2Racuna, "
             "(SELECT Naziv FROM NeprofitnoDokumentiKnjizenja WHERE ID = p.DefDokUlazniRacuniID)) FROM "
             "NeprofitnoPostavke p WHERE p.UserID = 1")
            .toString(),
        u8ConstantValues(
            "2321 1292 Knjiga ulaznih računa - R2 dobavljači 2321 1291 Knjiga ulaznih računa Plaćeni "
            "R2 računi/R2/URA 1 Ulazni računi"));
    // Every salary wage kind has its row of form IP1: a mark of the ten characters GR.PG.STAV
    // in a part of the form that prints items (VI.2 by its subgroups 2 to 6, VI.3, VI.4, X), so
    // that no salary item is left off an employee's payslip.
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT coalesce(string_agg(v.Naziv || ' ' || coalesce(v.AopObrazacIP1, '-'), "
                   "'; ' ORDER BY v.Naziv), '') FROM PlacaVrsteZarada v JOIN PlacaVrsteDohotka d "
                   "ON d.ID = v.VrstaDohotkaID WHERE d.Naziv = 'Plaća' AND coalesce(v.AopObrazacIP1, "
                   "'') !~ '^(06\\.02\\.0[2-6]|06\\.0[34]\\.[0-9]{2}|10\\.[0-9]{2}\\.[0-9]{2})[0-9]{2}$'")
                  .toString()
                  .toStdString(),
              "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PlacaVrsteZarada v JOIN PlacaVrsteDohotka d ON d.ID = "
                    "v.VrstaDohotkaID WHERE d.Naziv = 'Plaća'"),
              10);
    // A few rows as the bookkeeper knows them.
    EXPECT_EQ(c.ExecuteScalar("SELECT Naziv FROM KontniPlan WHERE Konto = '1200'").toString(),
              u8ConstantValues("Kupci u zemlji"));
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT t.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN TipoviDokumenataKnjizenja t "
                   "ON t.ID = d.TipDokumentaKnjizenjaID WHERE d.Naziv = 'Bankovni izvod'")
                  .toString(),
              u8ConstantValues("Potražni"));
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
              "d.KlasaID WHERE k.Naziv = 'Računi' AND d.Izlazni = 1"),
        1);
    // The final consumers' receipts are among the cash invoices, which the cash-invoice window
    // lists; the invoice button opens "Računi".
    EXPECT_EQ(
        c.ExecuteScalar("SELECT string_agg(d.Naziv, ', ' ORDER BY d.Naziv) FROM FakturiranjeDokumenti d "
                        "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv = "
                        "'Gotovinski računi'")
            .toString(),
        QString::fromUtf8("Gotovinski računi, Računi krajnja potrošnja"));
    EXPECT_EQ(
        c.ExecuteScalar("SELECT d.Naziv FROM FakturiranjePostavke p JOIN FakturiranjeDokumenti d ON d.ID = "
                        "p.DefaultDokumentRacunaID WHERE p.UserID = 1")
            .toString(),
        QString::fromUtf8("Računi"));
    // A discount given at a unit that keeps prices with VAT writes its approval record: the kind
    // the record is written under ships with the installation, among the price-change records.
    EXPECT_EQ(
        c.ExecuteScalar("SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
                        "k.ID = d.KlasaID WHERE d.Naziv = 'Zapisnik o odobrenom popustu'")
            .toString(),
        QString::fromUtf8("Zapisnik o promjeni cijena"));
    EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(Naziv, ', ' ORDER BY Naziv) FROM Strane").toString(),
              QString::fromUtf8("Dugovna, Potražna"));
    // The stock kinds' posting rules: receipts against the supplier, the opening stock against
    // retained earnings, issues into the cost of goods, each on an account posted to (not its
    // synthetic group); a transfer between warehouses moves no value in the general ledger and
    // has no rule.
    const struct {
        const char* vrsta;
        const char* pravila; // purchase account/side, transit account/side; "-" for none
    } pravila[] = {
        {"Primke", "P 6600 Dugovna 2200 Potražna"},
        {"Početno stanje", "P 6600 Dugovna 9400 Potražna"},
        {"Izdatnice", "I 6600 Potražna 7100 Dugovna"},
        {"Otpis", "I 6600 Potražna 7100 Dugovna"},
        {"Međuskladišnica", "-"},
    };
    for (const auto& p : pravila) {
        SCOPED_TRACE(p.vrsta);
        const auto konto = [](const char* k, const char* s) {
            return QString(
                       "(SELECT Konto FROM KontniPlan WHERE ID = d.%1) || ' ' || (SELECT Naziv FROM Strane "
                       "WHERE ID = d.%2)")
                .arg(k, s);
        };
        EXPECT_EQ(
            c.ExecuteScalar(
                 "SELECT COALESCE('P ' || " +
                 konto("KnjizenjePrimkeNabavniIznosKontoID", "KnjizenjePrimkeNabavniIznosStranaID") +
                 " || ' ' || " +
                 konto("KnjizenjePrimkePrijelazniKontoID", "KnjizenjePrimkePrijelazniKontoStranaID") +
                 ", 'I ' || " +
                 konto("KnjizenjeIzdatniceNabavniIznosKontoID", "KnjizenjeIzdatniceNabavniIznosStranaID") +
                 " || ' ' || " +
                 konto("KnjizenjeIzdatnicePrijelazniKontoID", "KnjizenjeIzdatnicePrijelazniKontoStranaID") +
                 ", '-') FROM FakturiranjeDokumenti d WHERE d.Naziv = " +
                 rtl::QuotedStr(QString::fromUtf8(p.vrsta)))
                .toString(),
            QString::fromUtf8(p.pravila));
    }
    EXPECT_EQ(count("SELECT count(*) FROM FakturiranjeDokumenti d JOIN KontniPlan k ON k.ID IN "
                    "(d.KnjizenjePrimkeNabavniIznosKontoID, d.KnjizenjePrimkePrijelazniKontoID, "
                    "d.KnjizenjeIzdatniceNabavniIznosKontoID, d.KnjizenjeIzdatnicePrijelazniKontoID) "
                    "WHERE ISNULL(k.NijeOsnovniKonto, 0) = 1"),
              0);
    const int godina = QDate::currentDate().year();
    EXPECT_EQ(count("SELECT KnjizenjeGodina FROM FinancijskoPostavke WHERE UserID = 1"), godina);
    EXPECT_EQ(c.ExecuteScalar("SELECT PrikazOdDatuma FROM FakturiranjePostavke WHERE UserID = 1").toDate(),
              QDate(godina, 1, 1));
    EXPECT_EQ(c.ExecuteScalar("SELECT n.Oznaka FROM FakturiranjePostavke p JOIN FakturiranjeNaciniPlacanja n "
                              "ON n.ID = p.DefNacinPlacanjaID")
                  .toString(),
              "T");
    // The e-invoice code lists a document kind chooses from: the document types of the Croatian
    // e-invoice (the credit note alone a UBL CreditNote) and the business processes P1 to P12
    // and P99.
    EXPECT_EQ(
        c.ExecuteScalar("SELECT string_agg(Oznaka || CASE WHEN CreditNote = 1 THEN '*' ELSE '' END, ' ' "
                        "ORDER BY Oznaka) FROM eRacunVrsteDokumenata")
            .toString(),
        "326 380 381* 383 384 386 389");
    EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(Oznaka, ' ' ORDER BY length(Oznaka), Oznaka) FROM "
                              "FakturiranjePoslovniProcesi")
                  .toString(),
              "P1 P2 P3 P4 P5 P6 P7 P8 P9 P10 P11 P12 P99");
}

TEST(InicijalizacijaPodataka, MissingFileIsReported) {
    testsupport::ScriptedDialogs dialogs;
    EXPECT_FALSE(InicijalizacijaPodataka(testsupport::connOwner(), "/nema/constantvalues.ini"));
    EXPECT_EQ(dialogs.lastText(),
              "Nedostaje inicijalizacijska datoteka constantvalues.ini\nNe mogu inicijalizirati podatke.");
}

} // namespace
