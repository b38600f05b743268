// A year of general-ledger data exported from one installation and imported into another: the
// vouchers, items, matchings and VAT-book rows come out equal to the source, a second import
// adds nothing, and a damaged, hostile or foreign package is refused with nothing written.
#include "razmjena/IzvozFinancijsko.h"
#include "razmjena/PaketPodataka.h"
#include "razmjena/UvozFinancijsko.h"

#include "razmjena/tests/FiksturaRazmjene.h"

#include "ledger/knjizenje/Temeljnica.h"

#include "razmjena/TfrmFinancijskoIzvozPodataka.h"
#include "razmjena/TfrmFinancijskoUvozPodataka.h"

#include "platform/ado/TADOQuery.h"
#include "shell/CommonFiles.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <functional>
#include <gtest/gtest.h>
#include <tuple>

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace razmjenatest;

namespace {

// The entity carries this tax number in both databases while its row ID differs between them, so a
// package can name the entity across installations. The package's file name is built on it, and
// knjige() prints it in each line it returns.
const QString kOIB = QStringLiteral("94577403194");

// The two databases are built once for the suite and shared by the tests, so whatever a test
// leaves in them is seen by the later ones. The tests therefore take voucher numbers or years of
// their own and put back any source data they spoil. Definition order matters too: the first
// test's hand counts need a destination nothing has been imported into, and some later counts of
// new rows rely on the earlier imports.
class FinancijskoRazmjena : public ::testing::Test {
protected:
    // a is the source and b the destination. Both stay null when there is no test cluster, which
    // is why the teardown checks them before use.
    static inline std::unique_ptr<Instalacija> a, b;
    // The same entity's row ID in the source (roA) and in the destination (roB). The export is
    // asked for roA and the import for roB; swapping them would name a row that is not in that
    // database.
    static inline QString roA, roB;
    // The framework makes a new fixture object for each test, so these folders start empty every
    // time and vanish with the test. They are kept apart for a reason: the export works in radna,
    // the finished package is moved to paketi, and the import unpacks into lokalna, which must not
    // be the folder the ZIP lies in.
    QTemporaryDir radna, lokalna, paketi;

    // Appends the RETURNING clause itself, so the text passed in must be a single INSERT without a
    // closing semicolon. An INSERT ... SELECT works as well, and its first new row gives the
    // result.
    static QString id(ado::TADOConnection& c, const QString& s) {
        return c.ExecuteScalar(s + " RETURNING ID").toString();
    }

    // Builds the source's books in dependency order: entity, document kinds, accounts, partners,
    // cost centres and VAT books first, then the vouchers with their items, then the book rows and
    // matchings that point at those items. A row added here to the exported year changes the
    // hand-counted numbers in the first test.
    static void SetUpTestSuite() {
        // The same condition as in SetUp(): here it leaves a and b null, there it skips the test
        // before its body could dereference them. The two have to stay alike.
        if (!testsupport::haveTestCluster())
            return;
        // The process id goes into both names, so two test processes running against one cluster
        // at the same time do not use the same ones.
        const QString pid = QString::number(QCoreApplication::applicationPid());
        a = izvor("razmjena_a_" + pid);
        b = odrediste("razmjena_b_" + pid);
        // The export refuses to run while the server has no name recorded, so without this row
        // every izvezi() would end in an EPaket.
        a->owner().Execute("INSERT INTO PostavkeServer (Naziv) VALUES ('Centrala')");
        roA = id(a->owner(), "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Razmjena', "
                             "'Razmjena d.o.o.', " +
                                 sql(kOIB) + ")");
        // The destination's own row for the same entity: equal names and tax number, but an ID
        // generated here.
        roB = id(b->owner(), "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Razmjena', "
                             "'Razmjena d.o.o.', " +
                                 sql(kOIB) + ")");
        // The destination knows Beta by name only; the package gives it the tax number.
        b->owner().Execute(
            "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Mjesto) VALUES ('Beta d.o.o.', 'Split', "
            "'Split')");
        // From here on the method adds rows to the source only. The destination gets the document
        // kinds, accounts, cost centres, VAT books and the partner Alfa through the first import,
        // not from the fixture.
        ado::TADOConnection& c = *a->knjigovoda;
        const QString tem = id(c, "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv) VALUES "
                                  "('Temeljnica razmjene', 'TEM')");
        const QString izv = id(c, "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv) VALUES "
                                  "('Izvod razmjene', 'IZV')");
        const auto konto = [&](const QString& broj, const QString& naziv) {
            return id(c,
                      "INSERT INTO KontniPlan (Konto, Naziv) VALUES (" + sql(broj) + ", " + sql(naziv) + ")");
        };
        const QString k1000 = konto("R1000", "Žiro račun"), k1200 = konto("R1200", "Kupci"),
                      k1400 = konto("R1400", "Pretporez"), k2200 = konto("R2200", "Dobavljači"),
                      k4000 = konto("R4000", "Troškovi"), k7500 = konto("R7500", "Prihodi");
        const QString alfa =
            id(c, "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, PorezniBroj, Mjesto) VALUES "
                  "('Alfa d.d.', 'Zagreb', '69435151530', 'Zagreb')");
        const QString beta =
            id(c, "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, PorezniBroj, Mjesto, Adresa) "
                  "VALUES ('Beta d.o.o.', 'Split', '38612345675', 'Split', 'Riva 1')");
        const QString uprava =
            id(c, "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" + sql(roA) +
                      ", 'R01', 'Uprava')");
        const QString prodaja =
            id(c, "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" + sql(roA) +
                      ", 'R02', 'Prodaja')");
        const QString ira = id(c, "INSERT INTO PorezneKnjige (Naziv) VALUES ('Knjiga IRA razmjene')");
        const QString ura = id(c, "INSERT INTO PorezneKnjige (Naziv) VALUES ('Knjiga URA razmjene')");
        // The year is cut from the first four characters of datum, so the date must be written
        // year first: "2025-12-20" gives Godina 2025, pasted into the SQL as a bare number. The
        // totals Dugovni and Potrazni are not set here although knjige() compares them, so they
        // are whatever the database puts there.
        const auto temeljnica = [&](const QString& vrsta, int broj, const QString& datum,
                                    const QString& opis) {
            return id(c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
                         "Godina, Broj, Opis) VALUES (" +
                             sql(roA) + ", " + sql(vrsta) + ", " + sql(datum) + ", " + datum.left(4) + ", " +
                             QString::number(broj) + ", " + sql(opis) + ")");
        };
        // Writes d and pot twice, as the item's amounts and as its open amounts, so a new item
        // starts wholly open: "1000" and "0" give Dugovni 1000 and DugovniOtvoren 1000. Only a
        // later matching lowers the open part. The amounts go into the SQL unquoted and must be
        // plain numbers.
        const auto stavka = [&](const QString& z, int rb, const QString& k, const QString& p,
                                const QString& m, const QString& opis, const QString& d, const QString& pot) {
            // An item without a partner or cost centre needs a real NULL; an empty quoted text
            // would not be a valid key for the column.
            const auto ili = [](const QString& x) { return x.isEmpty() ? QString("NULL") : sql(x); };
            return id(c,
                      "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                      "MjestoTroskaID, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                          sql(z) + ", " + QString::number(rb) + ", " + sql(k) + ", " + ili(p) + ", " +
                          ili(m) + ", " + sql(opis) + ", " + d + ", " + pot + ", " + d + ", " + pot + ")");
        };
        // A voucher of the year before, outside the exported period. If the export ignored its
        // dates, the first test would count five vouchers and eleven items instead of four and
        // nine.
        QString z = temeljnica(tem, 90, "2025-12-20", "Prošla godina");
        stavka(z, 1, k1200, alfa, {}, "Račun 90", "200", "0");
        stavka(z, 2, k7500, {}, prodaja, "Prihod 90", "0", "200");
        z = temeljnica(tem, 1, "2026-01-15", "Izlazni račun 1");
        // The ID is kept because two later rows hang on this item: its issued-invoice row just
        // below and the matching with the payment at the end.
        const QString racun1 = stavka(z, 1, k1200, alfa, {}, "Račun 1", "1000", "0");
        stavka(z, 2, k7500, {}, prodaja, "Prihod 1", "0", "1000");
        // The amounts agree with the item they belong to: a base of 800 and 25 % tax of 200 make
        // the 1000 booked on the customer's account.
        c.Execute("INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, DatumDokumenta, DatumValute, UkupanIznos, "
                  "Osnovica25, Porez25) VALUES (" +
                  sql(racun1) + ", " + sql(ira) + ", '2026-01-15', '2026-02-14', 1000, 800, 200)");
        z = temeljnica(izv, 1, "2026-02-10", "Izvod 1");
        stavka(z, 1, k1000, {}, {}, "Priljev", "600", "0");
        const QString uplata1 = stavka(z, 2, k1200, alfa, {}, "Uplata Alfa", "0", "600");
        // The one voucher of 2026 here with three items: 400 of cost and 100 of input tax against
        // 500 owed to the supplier, so it balances.
        z = temeljnica(tem, 2, "2026-03-05", "Ulazni račun Beta");
        stavka(z, 1, k4000, {}, uprava, "Usluga", "400", "0");
        stavka(z, 2, k1400, {}, {}, "Pretporez", "100", "0");
        const QString racunBeta = stavka(z, 3, k2200, beta, {}, "Račun Beta", "0", "500");
        c.Execute("INSERT INTO FinancijskoURA (StavkaID, KnjigaID, DatumDokumenta, DatumValute, UkupniIznos, "
                  "Osnovica25, Pretporez25MSO) VALUES (" +
                  sql(racunBeta) + ", " + sql(ura) + ", '2026-03-05', '2026-04-04', 500, 400, 100)");
        z = temeljnica(izv, 2, "2026-04-01", "Izvod 2");
        const QString placanjeBeta = stavka(z, 1, k2200, beta, {}, "Plaćanje Beta", "500", "0");
        stavka(z, 2, k1000, {}, {}, "Odljev", "0", "500");
        // Matchings come last because they change open amounts that stavka() has just written. In
        // both calls the two numbers are the debit and credit of the second item: 0 and 600 for
        // Alfa's payment, 500 and 0 for the payment to Beta. The first call leaves 1000 - 600 =
        // 400 open on invoice 1 and nothing on the payment; the second closes both of its items.
        c.Execute("SELECT sp_Zatvori_Stavku(" + sql(racun1) + "::uuid, " + sql(uplata1) + "::uuid, 0, 600)");
        c.Execute("SELECT sp_Zatvori_Stavku(" + sql(racunBeta) + "::uuid, " + sql(placanjeBeta) +
                  "::uuid, 500, 0)");
    }

    // ukloni() needs the live object, so it comes before the pointers are reset. Either pointer
    // can be null, when there was no cluster or the setup stopped halfway.
    static void TearDownTestSuite() {
        if (b)
            ukloni(*b);
        if (a)
            ukloni(*a);
        b.reset();
        a.reset();
    }

    // A skip in SetUp() keeps the test body from running at all, so the bodies may use a and b
    // without checking them.
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
    }

    // The export of the source's entity for one year, into the work folder.
    razmjena::OpcijeIzvozaFinancijsko opcije(int godina, bool xml) const {
        razmjena::OpcijeIzvozaFinancijsko o;
        o.radnaOrganizacijaID = roA;
        o.odDatuma = QDate(godina, 1, 1);
        o.doDatuma = QDate(godina, 12, 31);
        o.xml = xml;
        o.radnaMapa = radna.path();
        return o;
    }

    // Exports 2026 in the chosen form and returns the path of the copy, not of the file the export
    // made. Tests that need another year, or the export object itself, build the options on their
    // own. An EPaket from the export passes through to the caller, and then nothing is copied.
    QString izvezi(bool xml = true) {
        razmjena::IzvozFinancijskoPodataka izvoz(*a->knjigovoda, opcije(2026, xml));
        const QString zip = izvoz.Izvezi();
        // The package leaves the work folder, as it goes to a disk folder.
        const QString cilj = paketi.path() + "/" + QFileInfo(zip).fileName();
        // QFile::copy() does not overwrite, and the package has the same name each time, so a
        // second izvezi() in one test would fail here if the earlier copy were still in place.
        QFile::remove(cilj);
        EXPECT_TRUE(QFile::copy(zip, cilj));
        return cilj;
    }

    // The default for ro is evaluated at each call, so it takes the value roB got during the
    // suite's setup and not the empty string it started with. A refused package comes out as
    // EPaket. Several imports in one test unpack into the same folder.
    razmjena::RezultatUvozaFinancijsko uvezi(const QString& zip, bool xml = true, const QString& ro = roB) {
        razmjena::OpcijeUvozaFinancijsko o;
        o.radnaOrganizacijaID = ro;
        o.xml = xml;
        o.zip = zip;
        o.mapa = lokalna.path();
        razmjena::UvozFinancijskoPodataka uvoz(*b->knjigovoda, o);
        return uvoz.Uvezi();
    }

    // The ledger of 2026 as a reader compares it: every row by its natural keys, sorted.
    static QStringList knjige(ado::TADOConnection& c) {
        // The SQL expression that stands for a voucher in place of its ID, since IDs differ
        // between the two databases: the entity's tax number, the document kind, then year and
        // number, as in "Temeljnica razmjene 2026/1". Each query that uses it must have the
        // aliases r, d and z.
        const QString kljuc = "r.PorezniBroj || ' ' || d.Naziv || ' ' || z.Godina || '/' || z.Broj";
        const QString od =
            " FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
            "RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID JOIN FinancijskoDokumentiKnjizenja "
            "d ON d.ID = z.DokumentKnjizenjaID";
        // Five queries, each giving one text column that starts with its kind: Z, S, V, IRA or
        // URA. Joining text with NULL gives NULL in SQL and would blank the whole line, so an
        // item's optional partner and cost centre are replaced by '-'. Vouchers and items are
        // limited to 2026, but matchings and book rows are taken from every year; a test that adds
        // some outside 2026 has to allow for that.
        const QStringList upiti = {
            "SELECT 'Z ' || " + kljuc +
                " || ' ' || z.Datum::date || ' ' || z.Opis || ' ' || z.Dugovni || ' ' || z.Potrazni FROM "
                "FinancijskoZaglavlja z JOIN RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID JOIN "
                "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE z.Godina = 2026",
            "SELECT 'S ' || " + kljuc +
                " || ' #' || s.RedniBroj || ' ' || k.Konto || ' ' || COALESCE(p.PorezniBroj, '-') || ' ' || "
                "COALESCE(m.Oznaka, '-') || ' ' || s.Opis || ' ' || s.Dugovni || ' ' || s.Potrazni || ' ' || "
                "s.DugovniOtvoren || ' ' || s.PotrazniOtvoren" +
                od +
                " JOIN KontniPlan k ON k.ID = s.KontoID LEFT JOIN PoslovniPartneri p ON p.ID = "
                "s.PoslovniPartnerID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID WHERE z.Godina = "
                "2026",
            "SELECT 'V ' || " + kljuc +
                " || ' #' || s.RedniBroj || ' ~ ' || d2.Naziv || ' ' || z2.Broj || ' #' || "
                "s2.RedniBroj || ' ' || v.Iznos1 || ' ' || v.Iznos2 || ' ' || v.Iks FROM FinancijskoVeze v "
                "JOIN "
                "FinancijskoStavke s ON s.ID = v.Stavka1ID JOIN FinancijskoZaglavlja z ON z.ID = "
                "s.ZaglavljeID "
                "JOIN RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID JOIN FinancijskoDokumentiKnjizenja "
                "d ON "
                "d.ID = z.DokumentKnjizenjaID JOIN FinancijskoStavke s2 ON s2.ID = v.Stavka2ID JOIN "
                "FinancijskoZaglavlja z2 ON z2.ID = s2.ZaglavljeID JOIN FinancijskoDokumentiKnjizenja d2 ON "
                "d2.ID "
                "= z2.DokumentKnjizenjaID",
            "SELECT 'IRA ' || " + kljuc +
                " || ' #' || s.RedniBroj || ' ' || b.Naziv || ' ' || i.DatumDokumenta::date || ' ' || "
                "i.DatumValute::date || ' ' || i.UkupanIznos || ' ' || i.Osnovica25 || ' ' || i.Porez25 FROM "
                "FinancijskoIRA i JOIN PorezneKnjige b ON b.ID = i.KnjigaID JOIN FinancijskoStavke s ON s.ID "
                "= "
                "i.StavkaID JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN RadneOrganizacije r ON "
                "r.ID "
                "= z.RadnaOrganizacijaID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
                "z.DokumentKnjizenjaID",
            "SELECT 'URA ' || " + kljuc +
                " || ' #' || s.RedniBroj || ' ' || b.Naziv || ' ' || i.DatumDokumenta::date || ' ' || "
                "i.DatumValute::date || ' ' || i.UkupniIznos || ' ' || i.Osnovica25 || ' ' || "
                "i.Pretporez25MSO "
                "FROM FinancijskoURA i JOIN PorezneKnjige b ON b.ID = i.KnjigaID JOIN FinancijskoStavke s ON "
                "s.ID "
                "= i.StavkaID JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN RadneOrganizacije r "
                "ON "
                "r.ID = z.RadnaOrganizacijaID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
                "z.DokumentKnjizenjaID",
        };
        QStringList redovi;
        for (const QString& u : upiti) {
            ado::TADOQuery q;
            q.SetConnection(&c);
            q.SQL.SetText(u);
            q.Open();
            for (; !q.Eof(); q.Next())
                redovi << q.Fields(0).AsString();
        }
        // The queries have no ORDER BY, so the order is fixed here, in one way for both databases.
        // Duplicates are kept, so a row written twice shows up as a difference.
        redovi.sort();
        return redovi;
    }
};

// The counts below are exact, so this test needs a destination that still holds no vouchers of
// 2026. It is also the import that brings over the fixture's rows on which later tests build.
TEST_F(FinancijskoRazmjena, AYearImportedIntoAnotherDatabaseEqualsTheSourceAndASecondImportAddsNothing) {
    const QString zip = izvezi();
    EXPECT_EQ(QFileInfo(zip).fileName(), "Financijsko_" + kOIB + ".zip");
    const razmjena::RezultatUvozaFinancijsko r = uvezi(zip);
    // Hand-counted from the fixture: four vouchers of 2026 with 2 + 2 + 3 + 2 items, one
    // issued-invoice and one received-invoice row, two matchings.
    EXPECT_EQ(r.zaglavlja, 4);
    EXPECT_EQ(r.stavke, 9);
    EXPECT_EQ(r.ira, 1);
    EXPECT_EQ(r.ura, 1);
    EXPECT_EQ(r.veze, 2);
    const QStringList uOdredistu = knjige(*b->knjigovoda);
    // The lines are compared as one std::string so that a failure prints readable text with the
    // differing lines.
    EXPECT_EQ(uOdredistu.join("\n").toStdString(), knjige(*a->knjigovoda).join("\n").toStdString());
    // One line per row: 4 vouchers, 9 items, 2 matchings and one row in each of the two VAT books,
    // 17 together. It guards against both sides being equal only because both are empty or short.
    EXPECT_EQ(uOdredistu.size(), 4 + 9 + 2 + 1 + 1);
    // Invoice 1 of 1.000,00 is open for 400,00 after the payment of 600,00; Beta's invoice is
    // closed wholly.
    EXPECT_TRUE(uOdredistu.contains("S " + kOIB +
                                    " Temeljnica razmjene 2026/1 #1 R1200 69435151530 - Račun 1 "
                                    "1000.0000 0.0000 400.0000 0.0000"))
        << uOdredistu.join("\n").toStdString();
    EXPECT_TRUE(uOdredistu.join("\n").contains("Račun Beta 0.0000 500.0000 0.0000 0.0000"));
    // Beta, known here by name only, has taken the package's tax number and address.
    EXPECT_EQ(b->knjigovoda
                  ->ExecuteScalar("SELECT count(*) || ' ' || max(PorezniBroj) || ' ' || max(Adresa) FROM "
                                  "PoslovniPartneri WHERE Naziv1 = 'Beta d.o.o.'")
                  .toString(),
              "1 38612345675 Riva 1");

    // A freshly written package, not the first file again. The sum takes in partners, accounts and
    // cost centres as well, so master data must also be recognised as already present and not only
    // the ledger rows.
    const razmjena::RezultatUvozaFinancijsko drugi = uvezi(izvezi());
    EXPECT_EQ(drugi.zaglavlja + drugi.stavke + drugi.ira + drugi.ura + drugi.veze + drugi.partneri +
                  drugi.konta + drugi.mjestaTroska,
              0);
    EXPECT_EQ(knjige(*b->knjigovoda).join("\n").toStdString(), uOdredistu.join("\n").toStdString());
}

// Writes a ZIP of entries: a file on disk, or raw bytes.

TEST_F(FinancijskoRazmjena, ABrokenForeignOrHostilePackageIsRefusedAndNothingIsImported) {
    // Starts from a valid package and changes one thing per case, so that the refusal can be tied
    // to that one change by its message.
    const QString dobar = izvezi();
    QTemporaryDir raspakirano;
    ASSERT_TRUE(shell::RaspakirajZip(dobar, raspakirano.path(), "*.*", false));
    // The valid package held in memory as pairs of entry name and bytes. The cases work on copies
    // of this list, which itself stays unchanged.
    QList<std::pair<QString, QByteArray>> datoteke;
    for (const QString& ime : QDir(raspakirano.path()).entryList(QDir::Files))
        datoteke.append({ime, procitaj(raspakirano.path() + "/" + ime)});
    // Returns a copy of the package without the named entry. A name that is not in the list
    // removes nothing.
    const auto bez = [&](const QString& ime) {
        auto d = datoteke;
        d.removeIf([&](const auto& x) { return x.first == ime; });
        return d;
    };
    // Runs a query on the source and returns what the recordset writer makes of it in XML. A
    // forged table file thus has the form of a real one, and only its content is wrong. The same
    // scratch file serves each call; its bytes are read before the next call, and as it is made
    // after datoteke was filled, it never ends up in a package.
    const auto spremiUpit = [&](const QString& upit) {
        ado::TADOQuery q;
        q.SetConnection(a->knjigovoda.get());
        q.SQL.SetText(upit);
        q.Open();
        const QString put = raspakirano.path() + "/_izmjena.XML";
        q.SaveToFile(put, ado::pfXML);
        return procitaj(put);
    };
    // The list with the items before their vouchers.
    const QByteArray obrnutRed = spremiUpit("SELECT gen_random_uuid() AS ID, t AS NazivVezneTablice, "
                                            "NULL::text AS SQLZaCreateTable, n AS RedniBroj "
                                            "FROM (VALUES ('RadneOrganizacije', 1), ('FinancijskoStavke', "
                                            "2), ('FinancijskoZaglavlja', 3)) x(t, n) "
                                            "ORDER BY n");
    // A voucher twice: one key, two rows.
    const QByteArray dvaputIsti = spremiUpit(
        "SELECT z.*, r.PorezniBroj, r.Naziv1 AS RONaziv1, d.Naziv AS FDKNaziv, d.Naziv AS Naziv FROM "
        "FinancijskoZaglavlja z JOIN RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID JOIN "
        "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID, generate_series(1, 2) WHERE "
        "z.Godina = "
        "2026 AND z.Broj = 1");
    // The cast makes Dugovni a text column, so the file can carry a word where the importer
    // expects an amount. The account is simply R1200 on each item, since the case is about the
    // column named in the expected message.
    const QByteArray losIznos = spremiUpit(
        "SELECT s.ID, r.PorezniBroj, d.Naziv, z.Godina, z.Broj, s.RedniBroj, 'R1200'::text AS Konto, s.Opis, "
        "'tisuću'::text AS Dugovni, s.Potrazni FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID "
        "= "
        "s.ZaglavljeID JOIN RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID JOIN "
        "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE z.Godina = 2026");
    // The items as exported, one of them edited: the first item of the invoice voucher 1 made 9.999,00
    // against its 1.000,00 credit, or an open amount above its item's amount (the voucher balanced).
    const auto izmijenjeneStavke = [&](const QString& dugovni, const QString& otvoren) {
        // Both arguments are SQL expressions pasted into a CASE, so they may refer to columns of
        // s: passing "s.Dugovni" leaves that amount as it is. The CASE hits one row, item 1 of
        // Temeljnica razmjene 1/2026; the other items go out with their real values.
        return spremiUpit(
            "SELECT s.ID, r.PorezniBroj, d.Naziv, z.Godina, z.Broj, s.RedniBroj, k.Konto, s.Opis, CASE WHEN "
            "d.Naziv = 'Temeljnica razmjene' AND z.Broj = 1 AND s.RedniBroj = 1 THEN " +
            dugovni +
            " ELSE s.Dugovni END AS Dugovni, s.Potrazni, CASE WHEN d.Naziv = 'Temeljnica razmjene' AND "
            "z.Broj = 1 AND s.RedniBroj = 1 THEN " +
            otvoren +
            " ELSE s.DugovniOtvoren END AS DugovniOtvoren, s.PotrazniOtvoren FROM FinancijskoStavke s JOIN "
            "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN RadneOrganizacije r ON r.ID = "
            "z.RadnaOrganizacijaID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN "
            "KontniPlan k ON k.ID = s.KontoID WHERE z.Godina = 2026");
    };
    // Debit 9999 against the credit of 1000 on item 2. The open amount stays as in the source,
    // well within 9999, so the balance is the one rule broken.
    const QByteArray neuravnotezena = izmijenjeneStavke("9999", "s.DugovniOtvoren");
    // The item keeps its debit of 1000, so the voucher still balances, but its open amount becomes
    // 1500 and exceeds the item.
    const QByteArray otvorenIzvan = izmijenjeneStavke("s.Dugovni", "s.Dugovni + 500");
    // The entity's own row with a different tax number, while the other files of the package still
    // name the original one.
    const QByteArray drugiSubjekt = spremiUpit("SELECT ID, Naziv, '11111111111'::text AS PorezniBroj FROM "
                                               "RadneOrganizacije WHERE ID = " +
                                               sql(roA));
    // 20 MiB of one repeated byte, which deflate shrinks to a very small part of that. The case
    // expects a message about the unpacking and not one about the content of the file.
    const QByteArray nule(20 * 1024 * 1024, '\0');
    // Removes the named entry and appends the new one at the end. For "../FinancijskoStavke.XML"
    // there is nothing to remove, so that package still holds the valid items file and the stray
    // entry comes on top of it; the package must be refused all the same.
    const auto zamijeni = [&](const QString& ime, const QByteArray& sadrzaj) {
        auto d = bez(ime);
        d.append({ime, sadrzaj});
        return d;
    };
    // Read now because the loop below overwrites the file dobar points to.
    const QByteArray cijeli = procitaj(dobar);
    // A case supplies either entries to be zipped or raw bytes to be written as they are. poruka
    // is a fragment in UTF-8 that the error text must contain, which proves the package was
    // refused for the intended reason and not for another.
    struct Slucaj {
        const char* naziv;
        QList<std::pair<QString, QByteArray>> stavke; // empty: the bytes below
        QByteArray bajtovi;
        const char* poruka;
    };
    // The first case keeps half of the file. A ZIP has its central directory at the end, so the
    // cut loses it and the file can no longer be opened as a ZIP.
    const QList<Slucaj> slucajevi = {
        {"truncated", {}, cijeli.left(cijeli.size() / 2), "nije ispravna ZIP datoteka"},
        {"wrong order", zamijeni("_ListaTablica.XML", obrnutRed), {}, "nije na svom mjestu"},
        {"a key twice", zamijeni("FinancijskoZaglavlja.XML", dvaputIsti), {}, "dvaput temeljnicu"},
        {"a value that is no amount",
         zamijeni("FinancijskoStavke.XML", losIznos),
         {},
         "neispravnu vrijednost u koloni Dugovni"},
        {"a voucher that does not balance",
         zamijeni("FinancijskoStavke.XML", neuravnotezena),
         {},
         "Temeljnica razmjene 1/2026 (duguje 9.999,00, potražuje 1.000,00) u paketu nije u ravnoteži"},
        {"an open amount above its item's amount",
         zamijeni("FinancijskoStavke.XML", otvorenIzvan),
         {},
         "Temeljnica razmjene 1/2026, stavka 1: otvoreni iznos stavke izlazi iz njezina iznosa"},
        {"another entity's rows",
         zamijeni("RadneOrganizacije.XML", drugiSubjekt),
         {},
         "drugom poslovnom subjektu"},
        {"a missing table file", bez("FinancijskoStavke.XML"), {}, "ne postoji datoteka"},
        {"a zip bomb", zamijeni("FinancijskoStavke.XML", nule), {}, "raspakiranje"},
        {"a path out of the folder", zamijeni("../FinancijskoStavke.XML", "x"), {}, "izvan mape paketa"},
    };
    // The state each case is compared with. It is read once, before the loop, so rows left by one
    // case would also show in the cases after it.
    const QStringList prije = knjige(*b->knjigovoda);
    // knjige() shows partners only through the items that use them. The separate count catches a
    // partner written before the refusal and left behind.
    const QString brojPartnera = "SELECT count(*) FROM PoslovniPartneri";
    const QVariant partneriPrije = b->knjigovoda->ExecuteScalar(brojPartnera);
    for (const Slucaj& s : slucajevi) {
        // This is the path in dobar as well: the file name is fixed by the tax number, so each
        // case replaces the valid package. The izvezi() after the loop writes it anew before dobar
        // is used again.
        const QString put = paketi.path() + "/Financijsko_" + kOIB + ".zip";
        if (s.stavke.isEmpty()) {
            QFile f(put);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(s.bajtovi);
        } else {
            zapakiraj(put, s.stavke);
        }
        // Only EPaket counts as a refusal; an exception of another type leaves the test as a
        // failure. After an unexpected import the loop goes on, so the comparisons below also show
        // what was written.
        try {
            uvezi(put);
            ADD_FAILURE() << s.naziv << ": imported";
        } catch (const razmjena::EPaket& e) {
            EXPECT_TRUE(e.poruka().contains(QString::fromUtf8(s.poruka)))
                << s.naziv << ": " << e.poruka().toStdString();
        }
        EXPECT_EQ(knjige(*b->knjigovoda).join("\n").toStdString(), prije.join("\n").toStdString()) << s.naziv;
        EXPECT_EQ(b->knjigovoda->ExecuteScalar(brojPartnera), partneriPrije) << s.naziv;
    }
    // A package for another entity than the one worked in.
    izvezi();
    // A second entity in the destination with its own tax number. The package itself is valid
    // here; what does not fit is the entity the import is asked to fill.
    const QString drugi =
        id(b->owner(), "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Drugi', "
                       "'02384596581')");
    try {
        uvezi(dobar, true, drugi);
        ADD_FAILURE() << "imported for another entity";
    } catch (const razmjena::EPaket& e) {
        EXPECT_EQ(e.poruka(), QString::fromUtf8("Zadana ZIP datoteka nije za navedenu radnu organizaciju."));
    }
    // Read with the other format it was written with, the list is missing.
    try {
        // The package holds files ending in .XML, while an import told to expect the binary form
        // looks for .ADTG names.
        uvezi(dobar, false);
        ADD_FAILURE() << "read as ADTG";
    } catch (const razmjena::EPaket& e) {
        EXPECT_TRUE(
            e.poruka().startsWith(QString::fromUtf8("Na izabranoj lokaciji uvoza ne postoji datoteka:")))
            << e.poruka().toStdString();
    }
    EXPECT_EQ(knjige(*b->knjigovoda).join("\n").toStdString(), prije.join("\n").toStdString());
}

// A package of the current entity that slips in an item of another entity of the destination:
// the item would land in that entity's voucher. The whole package is refused.
TEST_F(FinancijskoRazmjena, AnItemOfAnotherEntityOfTheDestinationIsRefusedAndNothingIsImported) {
    // The destination's owner connection sets up Gama with its own document kind, account and
    // voucher. They exist only in the destination, so a package that names them refers to rows the
    // source never had.
    ado::TADOConnection& v = b->owner();
    const QString gama =
        id(v, "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Gama', 'Gama d.o.o.', "
              "'51234567893')");
    const QString vrsta = id(
        v, "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv) VALUES ('Temeljnica Game', 'TG')");
    const QString konto = id(v, "INSERT INTO KontniPlan (Konto, Naziv) VALUES ('G1200', 'Kupci Game')");
    const QString z =
        id(v, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
              "Godina, Broj, Opis) VALUES (" +
                  sql(gama) + ", " + sql(vrsta) + ", '2025-06-01', 2025, 77, 'Gamina temeljnica')");
    // Gama's voucher gets item number 1. The forged item is number 2, so it cannot be passed over
    // as one the voucher already has and must be refused for belonging to another entity.
    v.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, "
              "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
              sql(z) + ", 1, " + sql(konto) + ", 'Prva', 10, 0, 10, 0)");

    const QString dobar = izvezi();
    QTemporaryDir raspakirano;
    ASSERT_TRUE(shell::RaspakirajZip(dobar, raspakirano.path(), "*.*", false));
    QList<std::pair<QString, QByteArray>> datoteke;
    // All entries of the valid package are kept except the items file, whose place the forged one
    // takes. The entity file therefore still names Razmjena.
    for (const QString& ime : QDir(raspakirano.path()).entryList(QDir::Files))
        if (ime != "FinancijskoStavke.XML")
            datoteke.append({ime, procitaj(raspakirano.path() + "/" + ime)});
    {
        ado::TADOQuery q;
        q.SetConnection(a->knjigovoda.get());
        // One row made of constants, with no table behind it. Its tax number, document kind, year
        // 2025 and number 77 together point to Gama's voucher in the destination, and the account
        // G1200 is one the importer can find there.
        q.SQL.SetText("SELECT gen_random_uuid() AS ID, '51234567893'::text AS PorezniBroj, 'Temeljnica "
                      "Game'::text AS Naziv, 2025 AS Godina, 77 AS Broj, 2 AS RedniBroj, 'G1200'::text AS "
                      "Konto, 'Podmetnuta'::text AS Opis, 1000::numeric AS Dugovni, 0::numeric AS Potrazni");
        q.Open();
        q.SaveToFile(raspakirano.path() + "/_tudja.XML", ado::pfXML);
        datoteke.append({"FinancijskoStavke.XML", procitaj(raspakirano.path() + "/_tudja.XML")});
    }
    const QString put = paketi.path() + "/Financijsko_" + kOIB + ".zip";
    zapakiraj(put, datoteke);
    const QStringList prije = knjige(*b->knjigovoda);
    try {
        uvezi(put);
        ADD_FAILURE() << "imported";
    } catch (const razmjena::EPaket& e) {
        EXPECT_TRUE(e.poruka().contains(QString::fromUtf8("drugog poslovnog subjekta")))
            << e.poruka().toStdString();
    }
    // knjige() lists vouchers and items of 2026 only, so an item added to Gama's voucher of 2025
    // would not appear in the comparison below. This count covers it.
    EXPECT_EQ(v.ExecuteScalar("SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + sql(z)).toInt(),
              1);
    EXPECT_EQ(knjige(*b->knjigovoda).join("\n").toStdString(), prije.join("\n").toStdString());
    // Items go before the voucher they refer to. Gama itself, its document kind and its account
    // remain in the destination for the tests that follow.
    v.Execute("DELETE FROM FinancijskoStavke WHERE ZaglavljeID = " + sql(z));
    v.Execute("DELETE FROM FinancijskoZaglavlja WHERE ID = " + sql(z));
}

// Spoils the source in two ways, one after the other, and expects an EPaket each time. Both
// changes are undone in the test, as the later ones export from the same database.
TEST_F(FinancijskoRazmjena, AnExportWithoutTheServersNameOrWithAPartnerWithoutTaxNumberWritesNothing) {
    a->owner().Execute("DELETE FROM PostavkeServer");
    try {
        izvezi();
        ADD_FAILURE() << "exported without a server name";
    } catch (const razmjena::EPaket& e) {
        EXPECT_TRUE(e.poruka().startsWith(
            QString::fromUtf8("Za izvoz podataka mora biti ažuriran naziv SQL servera")));
    }
    // Put back before the second half: the missing name alone would stop the next export, and the
    // check on the partner would not be seen.
    a->owner().Execute("INSERT INTO PostavkeServer (Naziv) VALUES ('Centrala')");
    a->knjigovoda->Execute("UPDATE PoslovniPartneri SET PorezniBroj = NULL WHERE Naziv1 = 'Alfa d.d.'");
    try {
        izvezi();
        ADD_FAILURE() << "exported with a partner without tax number";
    } catch (const razmjena::EPaket& e) {
        // Alfa has three items in the period: one line, with its name.
        EXPECT_TRUE(e.poruka().endsWith(
            QString::fromUtf8("\r\n- Nedostaje poslovni partneri - porezni broj za: Alfa d.d.")))
            << e.poruka().toStdString();
    }
    // One look at the work folder covers both refused exports: neither a package nor a single
    // table file may be left over.
    EXPECT_TRUE(QDir(radna.path()).entryList({"*.zip", "*.XML"}, QDir::Files).isEmpty());
    // The importer and knjige() identify Alfa by this number, so later comparisons need exactly
    // the same value back.
    a->knjigovoda->Execute(
        "UPDATE PoslovniPartneri SET PorezniBroj = '69435151530' WHERE Naziv1 = 'Alfa d.d.'");
}

// Runs the same way from source to destination as the first test, but through the two dialogs,
// with the folders and choices a user would set.
TEST_F(FinancijskoRazmjena, TheBookkeeperExportsToADiskFolderAndImportsFromItThroughTheDialogs) {
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs dijalozi;
    // Messages the test has not scripted are let through and recorded; the test then reads the
    // latest one from shown().back().
    dijalozi.allowUnscriptedNotices(true);
    QTemporaryDir program, usb;
    // A dialog frees itself when it closes.
    QPointer<razmjena::TfrmFinancijskoIzvozPodataka> pi =
        new razmjena::TfrmFinancijskoIzvozPodataka(nullptr, *a->knjigovoda, roA, program.path());
    auto& izvoz = *pi;
    izvoz.RunCreate();
    izvoz.show();
    // The dialog opens on the previous month, XML and the transfer server.
    EXPECT_TRUE(izvoz.rbOdDoDatuma->isChecked());
    EXPECT_TRUE(izvoz.rbFormatXML->isChecked());
    EXPECT_TRUE(izvoz.rbMjestoFTP->isChecked());
    EXPECT_EQ(izvoz.dtpOdDatuma->date().day(), 1);
    izvoz.dtpOdDatuma->setDate(QDate(2026, 1, 1));
    izvoz.dtpDoDatuma->setDate(QDate(2026, 12, 31));
    // The test does not choose the disk folder itself: entering a path is expected to move the
    // choice from the transfer server to the folder, which the next line checks.
    izvoz.edtMjestoUSB->setText(usb.path());
    EXPECT_TRUE(izvoz.rbMjestoUSB->isChecked());
    // The click runs the whole export before it returns, so the message and the ZIP can be checked
    // straight after it.
    izvoz.btnPrikazi->click();
    ASSERT_FALSE(dijalozi.shown().empty());
    EXPECT_EQ(dijalozi.shown().back().text,
              QString::fromUtf8("Prijenos podataka na zadanu lokaciju je obavljen."));
    const QString zip = usb.path() + "/Financijsko_" + kOIB + ".zip";
    ASSERT_TRUE(QFile::exists(zip));

    QPointer<razmjena::TfrmFinancijskoUvozPodataka> pu =
        new razmjena::TfrmFinancijskoUvozPodataka(nullptr, *b->knjigovoda, roB, program.path());
    auto& uvoz = *pu;
    uvoz.RunCreate();
    uvoz.show();
    // Unlike the export dialog, the file field here is disabled until the disk folder is chosen,
    // so the radio button has to be set before the path.
    EXPECT_FALSE(uvoz.edtZipDatoteka->isEnabled());
    uvoz.rbMjestoUSB->setChecked(true);
    EXPECT_TRUE(uvoz.edtZipDatoteka->isEnabled());
    uvoz.edtZipDatoteka->setText(zip);
    // The package is unpacked beside it: refused, nothing read.
    uvoz.edtMapaLokalna->setText(usb.path());
    uvoz.btnPrikazi->click();
    EXPECT_EQ(
        dijalozi.shown().back().text,
        QString::fromUtf8("Lokalna mapa za raspakiranje podataka\r\nmora biti različita od mape u kojoj se "
                          "nalazi ZIP datoteka!"));
    uvoz.edtMapaLokalna->setText(lokalna.path());
    uvoz.btnPrikazi->click();
    EXPECT_TRUE(dijalozi.shown().back().text.startsWith(QString::fromUtf8("Uvoz podataka je obavljen.")))
        << dijalozi.shown().back().text.toStdString();
    // The dialogs are deleted through a deferred-delete event. With no event loop running in the
    // test, the event has to be sent explicitly, and only then do the QPointers turn null. The
    // references izvoz and uvoz must not be used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pi.isNull());
    EXPECT_TRUE(pu.isNull());
    EXPECT_EQ(knjige(*b->knjigovoda).join("\n").toStdString(),
              knjige(*a->knjigovoda).join("\n").toStdString());
}

// The bookkeeper's export stopped by a row without the key the importer finds it by: after the
// partner pre-check (a partner of an item without tax number) the dialog closes, after the
// check of the tables (a cost centre without its code) it stays open for another try; neither
// writes a package.
TEST_F(FinancijskoRazmjena, TheExportDialogClosesAfterThePartnerCheckAndStaysOpenAfterTheTablesCheck) {
    testsupport::postaviNeutralneKuke();
    ado::TADOConnection& c = *a->knjigovoda;
    // Filled by the second case's pokvari and read by its popravi, both through a reference, so it
    // has to outlive the list of cases.
    QString mjesto;
    // pokvari spoils the source, popravi undoes it, poruka is the complete text the dialog must
    // show, and zatvara tells whether the dialog is gone afterwards.
    struct Slucaj {
        const char* sto;
        std::function<void()> pokvari, popravi;
        QString poruka;
        bool zatvara;
    };
    const QList<Slucaj> slucajevi = {
        {"partner without tax number",
         [&] { c.Execute("UPDATE PoslovniPartneri SET PorezniBroj = NULL WHERE Naziv1 = 'Alfa d.d.'"); },
         [&] {
             c.Execute("UPDATE PoslovniPartneri SET PorezniBroj = '69435151530' WHERE Naziv1 = 'Alfa d.d.'");
         },
         QString::fromUtf8(
             "Izvoz nije uspio.\r\n---------------------------------------------------------\r\n"
             "U stavkama postoje poslovni partneri koji nemaju sve unesene podatke: \r\n\r\n"
             "- Nedostaje poslovni partneri - porezni broj za: Alfa d.d."),
         true},
        {"cost centre without its code",
         [&] {
             mjesto = id(c, "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                                sql(roA) + ", '', 'Skladište bez oznake')");
         },
         [&] { c.Execute("DELETE FROM MjestaTroska WHERE ID = " + sql(mjesto)); },
         QString::fromUtf8(
             "Izvoz nije uspio.\r\n---------------------------------------------------------\r\n"
             "- Nedostaje oznaka za: Skladište bez oznake"),
         false},
    };
    for (const Slucaj& x : slucajevi) {
        SCOPED_TRACE(x.sto);
        // A new recorder for each case, so the size of 1 checked below counts this case's message
        // alone.
        testsupport::ScriptedDialogs dijalozi;
        QTemporaryDir program, usb;
        x.pokvari();
        QPointer<razmjena::TfrmFinancijskoIzvozPodataka> pi =
            new razmjena::TfrmFinancijskoIzvozPodataka(nullptr, c, roA, program.path());
        pi->RunCreate();
        pi->show();
        pi->dtpOdDatuma->setDate(QDate(2026, 1, 1));
        pi->dtpDoDatuma->setDate(QDate(2026, 12, 31));
        pi->edtMjestoUSB->setText(usb.path());
        // The answer must be scripted before the click, since the message is shown while the click
        // is still running.
        dijalozi.answer(QMessageBox::Ok, "Izvoz nije uspio.");
        pi->btnPrikazi->click();
        // The source is mended straight after the click and before the first assertion. ASSERT_EQ
        // leaves the test when it fails, and the spoiled row would then stop the exports of the
        // later tests.
        x.popravi();
        ASSERT_EQ(dijalozi.shown().size(), 1);
        EXPECT_EQ(dijalozi.lastText().toStdString(), x.poruka.toStdString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Valid only after the deferred deletions have been delivered: until then a closed dialog
        // still exists and the pointer is not null.
        EXPECT_EQ(pi.isNull(), x.zatvara);
        if (!pi.isNull()) {
            EXPECT_TRUE(pi->isVisible());
            // A dialog that stays open has no parent to free it, so the test does so before the
            // temporary folders it was given disappear.
            delete pi.data();
        }
        EXPECT_TRUE(QDir(usb.path()).entryList(QDir::Files).isEmpty());
    }
}

// A payment of the period that closes an invoice of the year before: the matching does not
// travel (its invoice does not), yet the payment must come closed as at the source.
TEST_F(FinancijskoRazmjena, AnItemMatchedWithAnItemOfAnotherPeriodComesAsOpenAsAtTheSource) {
    ado::TADOConnection& c = *a->knjigovoda;
    // The fixture's IDs are local to the suite's setup, so the rows are looked up again by their
    // natural keys.
    const auto jedan = [&](const QString& upit) { return c.ExecuteScalar(upit).toString(); };
    const QString tem =
        jedan("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica razmjene'");
    const QString izv = jedan("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Izvod razmjene'");
    const QString kupci = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R1200'");
    const QString ziro = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R1000'");
    const QString alfa = jedan("SELECT ID FROM PoslovniPartneri WHERE PorezniBroj = '69435151530'");
    const auto temeljnica = [&](const QString& vrsta, int broj, const QString& datum) {
        return id(
            c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Godina, "
               "Broj, Opis) VALUES (" +
                   sql(roA) + ", " + sql(vrsta) + ", " + sql(datum) + ", " + datum.left(4) + ", " +
                   QString::number(broj) + ", 'Prijelaz godine')");
    };
    const auto stavka = [&](const QString& z, int rb, const QString& k, const QString& p, const QString& opis,
                            const QString& d, const QString& pot) {
        return id(c,
                  "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
                  "Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                      sql(z) + ", " + QString::number(rb) + ", " + sql(k) + ", " +
                      (p.isEmpty() ? QString("NULL") : sql(p)) + ", " + sql(opis) + ", " + d + ", " + pot +
                      ", " + d + ", " + pot + ")");
    };
    // The invoice sits alone in voucher 95 of 2025, which does not travel. Voucher 5 of 2026 does,
    // so that one needs both sides: 300 debit on the bank account against 300 credit on the
    // customer's.
    const QString racun = stavka(temeljnica(tem, 95, "2025-12-28"), 1, kupci, alfa, "Račun 95", "300", "0");
    const QString izvod = temeljnica(izv, 5, "2026-05-10");
    stavka(izvod, 1, ziro, {}, "Priljev 95", "300", "0");
    const QString uplata = stavka(izvod, 2, kupci, alfa, "Uplata 95", "0", "300");
    // Closes invoice and payment wholly at the source. The destination receives no matching from
    // which it could work this out, so the payment's zero open amount can only come from the
    // package's own columns.
    c.Execute("SELECT sp_Zatvori_Stavku(" + sql(racun) + "::uuid, " + sql(uplata) + "::uuid, 0, 300)");

    uvezi(izvezi());
    // Hand-counted: the payment of 300,00 is closed wholly, the inflow stays open.
    EXPECT_EQ(
        b->knjigovoda
            ->ExecuteScalar("SELECT string_agg(Opis || ' ' || DugovniOtvoren || ' ' || PotrazniOtvoren, ', ' "
                            "ORDER BY Opis) FROM FinancijskoStavke WHERE Opis LIKE '%95'")
            .toString(),
        "Priljev 95 300.0000 0.0000, Uplata 95 0.0000 0.0000");
    // The rest equals the source, but for the matching with the invoice of 2025.
    QStringList izvor = knjige(c);
    // Removes the matching's line, which starts from the invoice in 2025/95. The voucher and item
    // lines cannot contain that text, as knjige() reads them for 2026 only.
    izvor.removeIf([](const QString& r) { return r.contains("2025/95"); });
    EXPECT_EQ(knjige(*b->knjigovoda).join("\n").toStdString(), izvor.join("\n").toStdString());
}

// A package whose open amounts disagree with its own matching: an invoice and its payment of the
// period matched at the source, then both set wholly open there again. The matching travels and
// closes both here, and the package's open amounts still have the last word.
TEST_F(FinancijskoRazmjena, ThePackagesOpenAmountsStandOverTheMatchingsItCarries) {
    ado::TADOConnection& c = *a->knjigovoda;
    const auto jedan = [&](const QString& upit) { return c.ExecuteScalar(upit).toString(); };
    const QString tem =
        jedan("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica razmjene'");
    const QString izv = jedan("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Izvod razmjene'");
    const QString kupci = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R1200'");
    const QString alfa = jedan("SELECT ID FROM PoslovniPartneri WHERE PorezniBroj = '69435151530'");
    const auto temeljnica = [&](const QString& vrsta, int broj, const QString& datum) {
        return id(
            c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Godina, "
               "Broj, Opis) VALUES (" +
                   sql(roA) + ", " + sql(vrsta) + ", " + sql(datum) + ", " + datum.left(4) + ", " +
                   QString::number(broj) + ", 'Otvoreno po paketu')");
    };
    // Each item made here is number 1 of its voucher, on the customers' account and for Alfa. The
    // loop further down adds item 2 as the other side.
    const auto stavka = [&](const QString& z, const QString& opis, const QString& d, const QString& pot) {
        return id(c,
                  "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
                  "Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                      sql(z) + ", 1, " + sql(kupci) + ", " + sql(alfa) + ", " + sql(opis) + ", " + d + ", " +
                      pot + ", " + d + ", " + pot + ")");
    };
    const QString racunZ = temeljnica(tem, 96, "2026-03-02"), izvodZ = temeljnica(izv, 6, "2026-03-20");
    const QString racun = stavka(racunZ, "Račun 96", "400", "0");
    const QString uplata = stavka(izvodZ, "Uplata 96", "0", "400");
    // Each voucher balances with its counter item on an account of its own.
    for (const auto& [z, konto, d, pot] :
         {std::tuple{racunZ, QString("R7500"), "0", "400"}, std::tuple{izvodZ, QString("R1000"), "400", "0"}})
        c.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, "
                  "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                  sql(z) + ", 2, (SELECT ID FROM KontniPlan WHERE Konto = " + sql(konto) +
                  "), 'Protustavka', " + d + ", " + pot + ", " + d + ", " + pot + ")");
    c.Execute("SELECT sp_Zatvori_Stavku(" + sql(racun) + "::uuid, " + sql(uplata) + "::uuid, 0, 400)");
    // Makes sure the matching really closed both items first. Without this the reopening below
    // might change nothing, and the test would prove nothing. The counter items are named
    // 'Protustavka' and so fall outside the pattern.
    ASSERT_EQ(jedan("SELECT string_agg(DugovniOtvoren || '/' || PotrazniOtvoren, ' ' ORDER BY Opis) FROM "
                    "FinancijskoStavke WHERE Opis LIKE '%96'"),
              "0.0000/0.0000 0.0000/0.0000");
    // Sets the open amounts back to 400 directly in the table and leaves the matching row where it
    // is. This produces the contradiction the package is to carry.
    c.Execute(
        "UPDATE FinancijskoStavke SET DugovniOtvoren = Dugovni, PotrazniOtvoren = Potrazni WHERE ID IN (" +
        sql(racun) + ", " + sql(uplata) + ")");

    uvezi(izvezi());
    ado::TADOConnection& d = *b->knjigovoda;
    // Hand-worked: the matching arrives (one pair), both items end as the package says, open.
    EXPECT_EQ(d.ExecuteScalar("SELECT count(*) FROM FinancijskoVeze v JOIN FinancijskoStavke s ON s.ID = "
                              "v.Stavka1ID WHERE s.Opis = 'Račun 96'")
                  .toInt(),
              1);
    // If the matching were applied after the package's open amounts, or those were ignored, both
    // items would read 0.0000 here.
    EXPECT_EQ(
        d.ExecuteScalar("SELECT string_agg(Opis || ' ' || DugovniOtvoren || ' ' || PotrazniOtvoren, ', ' "
                        "ORDER BY Opis) FROM FinancijskoStavke WHERE Opis LIKE '%96'")
            .toString(),
        "Račun 96 400.0000 0.0000, Uplata 96 0.0000 400.0000");
}

// An item is passed over only for the item of its number its voucher already has here: items
// added at the source to a voucher imported before arrive alone, the voucher's first items are not
// written twice.
TEST_F(FinancijskoRazmjena, AnItemAddedToAVoucherImportedBeforeArrivesAlone) {
    ado::TADOConnection& c = *a->knjigovoda;
    const auto jedan = [&](const QString& upit) { return c.ExecuteScalar(upit).toString(); };
    const QString tem =
        jedan("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica razmjene'");
    const QString kupci = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R1200'");
    const QString prihodi = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R7500'");
    const QString z =
        id(c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
              "Godina, Broj, Opis) VALUES (" +
                  sql(roA) + ", " + sql(tem) + ", '2026-05-04', 2026, 97, 'Dopuna')");
    // Items can be added in steps, but the voucher has to balance before each export that is to be
    // accepted: 250 against 250 for the first, 350 against 350 for the second.
    const auto stavka = [&](int rb, const QString& konto, const QString& opis, const QString& d,
                            const QString& pot) {
        c.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, "
                  "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                  sql(z) + ", " + QString::number(rb) + ", " + sql(konto) + ", " + sql(opis) + ", " + d +
                  ", " + pot + ", " + d + ", " + pot + ")");
    };
    stavka(1, kupci, "Dopuna prva", "250", "0");
    stavka(2, prihodi, "Dopuna druga", "0", "250");
    uvezi(izvezi());
    // Added after the voucher has already reached the destination. The next package lists all four
    // items again, and the importer has to tell the two known ones from the two new ones by their
    // numbers.
    stavka(3, kupci, "Dopuna treća", "100", "0");
    stavka(4, prihodi, "Dopuna četvrta", "0", "100");

    // Zero vouchers, because number 97 is already there, and two items. The count can be exact
    // because the import just above has brought the rest of the year.
    const razmjena::RezultatUvozaFinancijsko r = uvezi(izvezi());
    EXPECT_EQ(r.zaglavlja, 0);
    EXPECT_EQ(r.stavke, 2);
    EXPECT_EQ(
        b->knjigovoda
            ->ExecuteScalar("SELECT string_agg(s.RedniBroj || ' ' || s.Opis || ' ' || s.Dugovni || ' ' || "
                            "s.Potrazni, ', ' ORDER BY s.RedniBroj) FROM FinancijskoStavke s JOIN "
                            "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Godina = 2026 AND "
                            "z.Broj = 97")
            .toString(),
        "1 Dopuna prva 250.0000 0.0000, 2 Dopuna druga 0.0000 250.0000, 3 Dopuna treća 100.0000 0.0000, 4 "
        "Dopuna četvrta 0.0000 100.0000");
}

// A voucher split over two packages balances as it will stand here: the first item edited at the
// source after the first import (250,00 made 150,00, passed over here) and an item of 100,00
// added balance the voucher at the source, but here they would leave 350,00 debit against 250,00
// credit. The second package is refused whole, naming the voucher, and the voucher stays as the
// first brought it.
TEST_F(FinancijskoRazmjena, AVoucherSplitOverTwoPackagesIsCheckedAsItWillStandHere) {
    ado::TADOConnection& c = *a->knjigovoda;
    const auto jedan = [&](const QString& upit) { return c.ExecuteScalar(upit).toString(); };
    const QString tem =
        jedan("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica razmjene'");
    const QString kupci = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R1200'");
    const QString prihodi = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R7500'");
    const QString z =
        id(c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
              "Godina, Broj, Opis) VALUES (" +
                  sql(roA) + ", " + sql(tem) + ", '2026-05-04', 2026, 98, 'Dijelovi')");
    const auto stavka = [&](int rb, const QString& konto, const QString& d, const QString& pot) {
        c.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, "
                  "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                  sql(z) + ", " + QString::number(rb) + ", " + sql(konto) + ", 'Dio', " + d + ", " + pot +
                  ", " + d + ", " + pot + ")");
    };
    stavka(1, kupci, "250", "0");
    stavka(2, prihodi, "0", "250");
    uvezi(izvezi());
    // The open amount is lowered together with the debit. Left at 250 on an item of 150 it would
    // break the rule that an open amount stays within its item, and the package could be refused
    // for that instead.
    c.Execute("UPDATE FinancijskoStavke SET Dugovni = 150, DugovniOtvoren = 150 WHERE ZaglavljeID = " +
              sql(z) + " AND RedniBroj = 1");
    stavka(3, kupci, "100", "0");

    // Reads voucher 98 as it stands in the destination, so the check after the refusal does not
    // depend on IDs.
    const auto ovdje = [&] {
        return b->knjigovoda
            ->ExecuteScalar(
                "SELECT string_agg(s.RedniBroj || ' ' || s.Dugovni || ' ' || s.Potrazni, ', ' "
                "ORDER BY s.RedniBroj) FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID "
                "= s.ZaglavljeID WHERE z.Godina = 2026 AND z.Broj = 98")
            .toString()
            .toStdString();
    };
    try {
        uvezi(izvezi());
        ADD_FAILURE() << "imported";
    } catch (const razmjena::EPaket& e) {
        EXPECT_TRUE(e.poruka().contains(QString::fromUtf8(
            "Temeljnica razmjene 98/2026 (duguje 350,00, potražuje 250,00) u paketu nije u ravnoteži")))
            << e.poruka().toStdString();
    }
    // Item 3 is absent and item 1 still has its 250, so neither the new row nor the edit at the
    // source got through.
    EXPECT_EQ(ovdje(), "1 250.0000 0.0000, 2 0.0000 250.0000");
    // The source put back as it was, for the packages of the other tests.
    c.Execute("DELETE FROM FinancijskoStavke WHERE ZaglavljeID = " + sql(z) +
              " AND RedniBroj = 3; UPDATE FinancijskoStavke SET Dugovni = 250, DugovniOtvoren = 250 WHERE "
              "ZaglavljeID = " +
              sql(z) + " AND RedniBroj = 1");
}

// Other workstations go on while the import runs: once the items and their key tables are
// written and counted, the import's transaction holds no lock above a row writer's on any table
// of the database, and none above a reader's on a table shared by the cluster's databases.
TEST_F(FinancijskoRazmjena, WhileTheImportRunsItHoldsNoLockThatKeepsOthersOut) {
    // The import is put together here and not through uvezi(), because the progress callback has
    // to be set on the import object before it starts.
    razmjena::OpcijeUvozaFinancijsko o;
    o.radnaOrganizacijaID = roB;
    o.xml = true;
    o.zip = izvezi();
    o.mapa = lokalna.path();
    ado::TADOConnection& d = *b->knjigovoda;
    razmjena::UvozFinancijskoPodataka uvoz(d, o);
    // Asks over the connection the import itself uses, so pg_backend_pid() is the import's session
    // and the locks of other sessions stay out. The join with pg_class keeps only locks on
    // relations. string_agg over no rows gives NULL, which COALESCE turns into the empty text that
    // means "none".
    const auto brave = [&](const QString& uvjet) {
        return d
            .ExecuteScalar("SELECT COALESCE(string_agg(c.relname || ' ' || l.mode, ', ' ORDER BY c.relname), "
                           "'') FROM pg_locks l JOIN pg_class c ON c.oid = l.relation WHERE l.pid = "
                           "pg_backend_pid() AND " +
                           uvjet)
            .toString();
    };
    QStringList vidjeno;
    // The callback runs in the middle of the import, while its transaction is open. It reacts only
    // to the text naming FinancijskoVeze. The final comparison expects exactly one such call: none
    // would leave the list empty, and a second would add its own three entries.
    uvoz.Labela = [&](const QString& tekst) {
        if (!tekst.contains(QLatin1String("FinancijskoVeze")))
            return;
        // A transaction holds a lock of this type on its own number once it has written something.
        // The 1 shows that the import was inside a writing transaction at that moment; without it,
        // empty lists of locks would prove nothing.
        vidjeno << "u transakciji " + d.ExecuteScalar("SELECT count(*) FROM pg_locks WHERE pid = "
                                                      "pg_backend_pid() AND locktype = 'transactionid'")
                                          .toString();
        // The three modes left out are those taken by reading, by locking rows and by writing
        // rows, none of which keeps other readers or writers out of a table. Temporary tables are
        // left out because no other session can use them.
        vidjeno << "jače: " + brave("c.relpersistence <> 't' AND l.mode NOT IN ('AccessShareLock', "
                                    "'RowShareLock', 'RowExclusiveLock')");
        // Shared relations are system tables seen from every database of the cluster, so a
        // stronger lock on one could hold up sessions working in other databases.
        vidjeno << "dijeljene: " + brave("c.relisshared AND l.mode <> 'AccessShareLock'");
    };
    uvoz.Uvezi();
    EXPECT_EQ(vidjeno.join(" | ").toStdString(), "u transakciji 1 | jače:  | dijeljene: ");
}

// Item texts travel as written, whatever they hold: a tab, line breaks, a backslash, quotes, a
// text that looks like a null and an empty one (the rows are staged by COPY, where these are the
// marks of its own form).
TEST_F(FinancijskoRazmjena, ItemTextsWithTabsLineBreaksAndBackslashesArriveAsWritten) {
    ado::TADOConnection& c = *a->knjigovoda;
    const auto jedan = [&](const QString& upit) { return c.ExecuteScalar(upit).toString(); };
    const QString tem =
        jedan("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica razmjene'");
    const QString kupci = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R1200'");
    const QString prihodi = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R7500'");
    // The cases that matter to COPY's text form: the tab separates columns, a line break ends a
    // row, \N stands for null, and the backslash followed by n in the path would turn into a line
    // break if it were not escaped. The empty text must stay distinct from null.
    const QStringList opisi = {
        "Prvi\tdrugi", "Red 1\nRed 2\r\nRed 3", "C:\\mapa\\n", "\"Navodnici\" i 'apostrofi'", "\\N", ""};
    // A year of its own, so the export holds this voucher alone and the counts below can be exact.
    // The voucher's text has a tab in it too.
    const QString z = id(c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                            "Datum, Godina, Broj, Opis) VALUES (" +
                                sql(roA) + ", " + sql(tem) + ", '2027-02-01', 2027, 7, 'Tekstovi\tstavaka')");
    // Items alternate between 10 debit on customers and 10 credit on revenue. The list therefore
    // needs an even number of texts: six give 30 against 30, and an odd one out would leave the
    // voucher unbalanced.
    for (int i = 0; i < opisi.size(); ++i)
        c.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, "
                  "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                  sql(z) + ", " + QString::number(i + 1) + ", " + sql(i % 2 ? prihodi : kupci) + ", " +
                  sql(opisi[i]) + ", " + (i % 2 ? "0, 10, 0, 10" : "10, 0, 10, 0") + ")");

    razmjena::OpcijeIzvozaFinancijsko o;
    o.radnaOrganizacijaID = roA;
    o.odDatuma = QDate(2027, 1, 1);
    o.doDatuma = QDate(2027, 12, 31);
    o.xml = false;
    o.radnaMapa = radna.path();
    const QString zip = razmjena::IzvozFinancijskoPodataka(c, o).Izvezi();
    const razmjena::RezultatUvozaFinancijsko r = uvezi(zip, false);
    EXPECT_EQ(r.zaglavlja, 1);
    EXPECT_EQ(r.stavke, 6);
    ado::TADOConnection& d = *b->knjigovoda;
    // The voucher's text as the source holds it (the ledger may set it from its items).
    const QString zaglavlje = "SELECT Opis FROM FinancijskoZaglavlja WHERE Godina = 2027 AND Broj = 7";
    EXPECT_EQ(d.ExecuteScalar(zaglavlje).toString(), c.ExecuteScalar(zaglavlje).toString());
    ado::TADOQuery q;
    q.SetConnection(&d);
    q.SQL.SetText("SELECT s.RedniBroj, s.Opis FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = "
                  "s.ZaglavljeID WHERE z.Godina = 2027 AND z.Broj = 7 ORDER BY s.RedniBroj");
    q.Open();
    // An assertion that stops the test, since the loop below moves one row on for each text and
    // would run past the end if rows were missing.
    ASSERT_EQ(q.RecordCount(), opisi.size());
    for (const QString& opis : opisi) {
        SCOPED_TRACE(opis.toStdString());
        // Tested apart from the value, because a null field also reads as an empty string and the
        // last text would pass the comparison unnoticed.
        EXPECT_FALSE(q.FieldByName("Opis").IsNull());
        EXPECT_EQ(q.FieldByName("Opis").AsString(), opis);
        q.Next();
    }
}

// The files of a package in the binary form are what the recordset writer makes of each table's
// rows, byte for byte: the export streams them from the server, and the packages written before
// and the installations that read them see no difference.
TEST_F(FinancijskoRazmjena, ABinaryPackagesFilesAreWhatTheRecordsetWriterMakesOfTheRows) {
    razmjena::OpcijeIzvozaFinancijsko o;
    o.radnaOrganizacijaID = roA;
    o.odDatuma = QDate(2026, 1, 1);
    o.doDatuma = QDate(2026, 12, 31);
    o.xml = false;
    o.radnaMapa = radna.path();
    // Kept as a named object because it is asked afterwards for the queries behind its files. The
    // comparison then runs exactly the export's own queries and not copies of them.
    razmjena::IzvozFinancijskoPodataka izvoz(*a->knjigovoda, o);
    const QString zip = izvoz.Izvezi();
    QTemporaryDir raspakirano, spremljeno;
    ASSERT_TRUE(shell::RaspakirajZip(zip, raspakirano.path(), "*.*", false));
    const auto tablice = izvoz.UpitiTablica();
    // Guards the loop: a table missing from the list of queries would otherwise simply not be
    // compared.
    ASSERT_EQ(tablice.size(), razmjena::TabliceFinancijskogPaketa().size());
    // Stays at -1 if the items table never comes up in the loop, which then fails the check at the
    // end.
    int stavke = -1;
    for (const auto& [tablica, upit] : tablice) {
        SCOPED_TRACE(tablica.toStdString());
        ado::TADOQuery q;
        q.SetConnection(a->knjigovoda.get());
        q.SQL.SetText(upit);
        q.Open();
        if (tablica == QLatin1String("FinancijskoStavke"))
            stavke = q.RecordCount();
        const QString put = spremljeno.path() + "/" + tablica + ".ADTG";
        q.SaveToFile(put, ado::pfADTG);
        const QByteArray paket = procitaj(raspakirano.path() + "/" + tablica + ".ADTG");
        // Two empty results would compare as equal, so the package's file is first required to
        // have content.
        EXPECT_FALSE(paket.isEmpty());
        EXPECT_TRUE(paket == procitaj(put)) << "the package's file differs from the recordset writer's";
    }
    // The fixture's nine items of 2026 travel (and those other cases add).
    EXPECT_GE(stavke, 9);
}

// A row missing a key the importer finds it by stops the export with the same report in both
// forms: a cost centre without its code, named by its name.
TEST_F(FinancijskoRazmjena, ACostCentreWithoutItsCodeStopsTheExportInBothFormsAlike) {
    ado::TADOConnection& c = *a->knjigovoda;
    // No item uses this cost centre, yet it must stop the export: the entity's cost centres are
    // checked as rows of their own table and not just through the items.
    const QString bez = id(c, "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                                  sql(roA) + ", '', 'Skladište bez oznake')");
    for (const bool xml : {true, false}) {
        SCOPED_TRACE(xml ? "XML" : "ADTG");
        razmjena::OpcijeIzvozaFinancijsko o;
        o.radnaOrganizacijaID = roA;
        o.odDatuma = QDate(2026, 1, 1);
        o.doDatuma = QDate(2026, 12, 31);
        o.xml = xml;
        o.radnaMapa = radna.path();
        razmjena::IzvozFinancijskoPodataka izvoz(c, o);
        try {
            izvoz.Izvezi();
            ADD_FAILURE() << "the export went through";
        } catch (const razmjena::EPaket& e) {
            EXPECT_EQ(e.poruka(),
                      QString::fromUtf8("Izvoz nije uspio.\r\n------------------------------------"
                                        "---------------------\r\n- Nedostaje oznaka za: "
                                        "Skladište bez oznake"));
        }
        // izvjestaj holds the list of missing data alone, each line led by a line break. The
        // exception's text is the heading and the dashes followed by this list.
        EXPECT_EQ(izvoz.izvjestaj, QString::fromUtf8("\r\n- Nedostaje oznaka za: Skladište bez oznake"));
        EXPECT_TRUE(QDir(radna.path()).entryList({"*.zip", "*.XML", "*.ADTG"}, QDir::Files).isEmpty());
    }
    // Left in place, this row would stop each later export of the entity.
    c.Execute("DELETE FROM MjestaTroska WHERE ID = " + sql(bez));
}

// A voucher and its items added by the import carry the importing bookkeeper's login and the
// import's time in their audit stamps, as a voucher he wrote himself would, and keys that
// ascend with time: a version-7 key whose first 48 bits are the milliseconds of its making, the
// items' keys made in the order of their numbers as the package lists them.
TEST_F(FinancijskoRazmjena, AddedVouchersCarryTheImportersStampsAndKeysAscendingWithTheirTime) {
    ado::TADOConnection& c = *a->knjigovoda;
    const auto jedan = [&](const QString& upit) { return c.ExecuteScalar(upit).toString(); };
    const QString tem =
        jedan("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica razmjene'");
    const QString kupci = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R1200'");
    const QString prihodi = jedan("SELECT ID FROM KontniPlan WHERE Konto = 'R7500'");
    const QString z = id(c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                            "Datum, Godina, Broj, Opis) VALUES (" +
                                sql(roA) + ", " + sql(tem) + ", '2028-03-01', 2028, 8, 'Pečati uvoza')");
    // One debit of 30 against two credits of 15, so the voucher balances with three items, enough
    // to check the order of their keys.
    for (int i = 1; i <= 3; ++i)
        c.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, "
                  "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                  sql(z) + ", " + QString::number(i) + ", " + sql(i == 1 ? kupci : prihodi) + ", 'Stavka " +
                  QString::number(i) + "', " + (i == 1 ? "30, 0, 30, 0" : "0, 15, 0, 15") + ")");
    razmjena::OpcijeIzvozaFinancijsko o;
    o.radnaOrganizacijaID = roA;
    o.odDatuma = QDate(2028, 1, 1);
    o.doDatuma = QDate(2028, 12, 31);
    o.xml = false;
    o.radnaMapa = radna.path();
    const QString zip = razmjena::IzvozFinancijskoPodataka(c, o).Izvezi();

    ado::TADOConnection& d = *b->knjigovoda;
    // The server's clock around the import: in milliseconds since 1970 for the keys, in its own
    // time zone for the stamps.
    const QString sat = "SELECT floor(extract(epoch FROM clock_timestamp()) * 1000)::bigint";
    // Cut to milliseconds because that is the precision a QDateTime holds; with microseconds kept,
    // the bound and the stamp might not be comparable.
    const QString mjesni = "SELECT date_trunc('milliseconds', clock_timestamp()::timestamp)";
    // Read with clock_timestamp(), which moves on within a transaction. The floor in the query
    // matters: a clock at 1000.7 ms rounded to 1001 would lie above a key made in the same
    // millisecond, which carries 1000.
    const qint64 prije = d.ExecuteScalar(sat).toLongLong();
    const QDateTime prijeMjesno = d.ExecuteScalar(mjesni).toDateTime();
    const razmjena::RezultatUvozaFinancijsko r = uvezi(zip, false);
    const QDateTime poslijeMjesno = d.ExecuteScalar(mjesni).toDateTime();
    const qint64 poslije = d.ExecuteScalar(sat).toLongLong();
    ASSERT_EQ(r.zaglavlja, 1);
    ASSERT_EQ(r.stavke, 3);
    ado::TADOQuery q;
    q.SetConnection(&d);
    // The voucher enters the result as number 0, so sorting by the first column puts it ahead of
    // items 1 to 3, and the loop index equals RedniBroj in each row.
    q.SQL.SetText(
        "SELECT 0 AS RedniBroj, ID::text AS ID, InsertUser, UpdateUser, InsertTime, UpdateTime FROM "
        "FinancijskoZaglavlja WHERE Godina = 2028 AND Broj = 8 UNION ALL SELECT s.RedniBroj, "
        "s.ID::text, s.InsertUser, s.UpdateUser, s.InsertTime, s.UpdateTime FROM FinancijskoStavke s "
        "JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Godina = 2028 AND z.Broj = 8 "
        "ORDER BY 1");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 4);
    // Taken from the voucher's row; the loop then holds all four rows to this one value, in both
    // stamps.
    const QDateTime vrijeme = q.FieldByName("InsertTime").AsDateTime();
    qint64 prethodni = 0;
    for (int red = 0; red < 4; ++red, q.Next()) {
        SCOPED_TRACE(red);
        EXPECT_EQ(q.FieldByName("RedniBroj").AsInteger(), red);
        EXPECT_EQ(q.FieldByName("InsertUser").AsString(), b->korisnik);
        EXPECT_EQ(q.FieldByName("UpdateUser").AsString(), b->korisnik);
        // One transaction, one time, the same in both stamps of every row.
        EXPECT_EQ(q.FieldByName("InsertTime").AsDateTime(), vrijeme);
        EXPECT_EQ(q.FieldByName("UpdateTime").AsDateTime(), vrijeme);
        const QString kljuc = q.FieldByName("ID").AsString();
        // A key as text has 36 characters including the hyphens. The length is asserted first
        // because the lines below reach into fixed positions.
        ASSERT_EQ(kljuc.size(), 36);
        // Position 14 opens the third group, after 8 digits, a hyphen, 4 digits and a hyphen, and
        // holds the version. Position 19 opens the fourth group, where the standard variant allows
        // only 8, 9, a or b.
        EXPECT_EQ(kljuc[14], QChar('7')) << kljuc.toStdString();
        EXPECT_TRUE(QStringLiteral("89ab").contains(kljuc[19])) << kljuc.toStdString();
        // The first 8 hex digits and the 4 after the hyphen make 12 digits, which are the 48 bits
        // of the time in milliseconds.
        const qint64 ms = QString(kljuc.left(8) + kljuc.mid(9, 4)).toLongLong(nullptr, 16);
        EXPECT_GE(ms, prije) << kljuc.toStdString();
        EXPECT_LE(ms, poslije) << kljuc.toStdString();
        // Starts with the second item, so only items are compared with one another, not the first
        // item with the voucher. Equal values are allowed, as several keys can be made within one
        // millisecond.
        if (red > 1) {
            EXPECT_GE(ms, prethodni) << kljuc.toStdString();
        }
        prethodni = ms;
    }
    // Bounds the common stamp by the server's own clock read just before and after the import, so
    // the clock of the machine running the test plays no part.
    EXPECT_GE(vrijeme, prijeMjesno);
    EXPECT_LE(vrijeme, poslijeMjesno);
}

// The book rows added by the import take ascending keys too: an issued invoice of 125,00 and a
// received invoice of 100,00 of 2029, each with its book row, come as two book rows whose keys
// are of version 7 with the milliseconds of the import.
TEST_F(FinancijskoRazmjena, AddedBookRowsTakeKeysOfTheImportsMilliseconds) {
    ado::TADOConnection& c = *a->knjigovoda;
    const auto jedan = [&](const QString& upit) { return c.ExecuteScalar(upit).toString(); };
    const QString tem =
        jedan("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica razmjene'");
    const auto konto = [&](const char* k) {
        return jedan(QString("SELECT ID FROM KontniPlan WHERE Konto = '%1'").arg(k));
    };
    // Amounts are pasted into the SQL as they are and used for the open part too. The returned ID
    // matters only for the customer's and the supplier's item, to which the book rows are
    // attached.
    const auto stavka = [&](const QString& z, int rb, const QString& k, const char* d, const char* p) {
        return id(c,
                  "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, "
                  "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                      sql(z) + ", " + QString::number(rb) + ", " + sql(k) + ", 'Knjiga 2029', " + d + ", " +
                      p + ", " + d + ", " + p + ")");
    };
    const QString izlazni =
        id(c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
              "Datum, Godina, Broj, Opis) VALUES (" +
                  sql(roA) + ", " + sql(tem) + ", '2029-02-01', 2029, 1, 'Izlazni 2029')");
    const QString kupac = stavka(izlazni, 1, konto("R1200"), "125", "0");
    stavka(izlazni, 2, konto("R7500"), "0", "125");
    const QString ulazni =
        id(c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
              "Datum, Godina, Broj, Opis) VALUES (" +
                  sql(roA) + ", " + sql(tem) + ", '2029-02-02', 2029, 2, 'Ulazni 2029')");
    stavka(ulazni, 1, konto("R4000"), "100", "0");
    const QString dobavljac = stavka(ulazni, 2, konto("R2200"), "0", "100");
    // The VAT book is found by its name within the INSERT ... SELECT. If no book had that name, no
    // row would be added and the count of r.ira below would fail. Base 100 and tax 25 give the 125
    // of the item; the received invoice has 80 and 20 for its 100.
    c.Execute("INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, DatumDokumenta, DatumValute, UkupanIznos, "
              "Osnovica25, "
              "Porez25) SELECT " +
              sql(kupac) +
              ", ID, '2029-02-01', '2029-03-01', 125, 100, 25 FROM PorezneKnjige WHERE Naziv = "
              "'Knjiga IRA razmjene'");
    c.Execute("INSERT INTO FinancijskoURA (StavkaID, KnjigaID, DatumDokumenta, DatumValute, UkupniIznos, "
              "Osnovica25, Pretporez25MSO) SELECT " +
              sql(dobavljac) +
              ", ID, '2029-02-02', '2029-03-02', 100, 80, 20 FROM PorezneKnjige WHERE Naziv = "
              "'Knjiga URA razmjene'");
    razmjena::OpcijeIzvozaFinancijsko o;
    o.radnaOrganizacijaID = roA;
    o.odDatuma = QDate(2029, 1, 1);
    o.doDatuma = QDate(2029, 12, 31);
    o.xml = false;
    o.radnaMapa = radna.path();
    const QString zip = razmjena::IzvozFinancijskoPodataka(c, o).Izvezi();

    ado::TADOConnection& d = *b->knjigovoda;
    const QString sat = "SELECT floor(extract(epoch FROM clock_timestamp()) * 1000)::bigint";
    // The bracket around the import: the milliseconds in both keys must lie between this reading
    // and the one taken right after it.
    const qint64 prije = d.ExecuteScalar(sat).toLongLong();
    const razmjena::RezultatUvozaFinancijsko r = uvezi(zip, false);
    const qint64 poslije = d.ExecuteScalar(sat).toLongLong();
    ASSERT_EQ(r.ira, 1);
    ASSERT_EQ(r.ura, 1);
    ado::TADOQuery q;
    q.SetConnection(&d);
    q.SQL.SetText(
        "SELECT 'IRA ' || i.UkupanIznos AS Redak, i.ID::text AS ID FROM FinancijskoIRA i JOIN "
        "FinancijskoStavke s ON s.ID = i.StavkaID JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID "
        "WHERE z.Godina = 2029 UNION ALL SELECT 'URA ' || i.UkupniIznos, i.ID::text FROM FinancijskoURA i "
        "JOIN FinancijskoStavke s ON s.ID = i.StavkaID JOIN FinancijskoZaglavlja z ON z.ID = "
        "s.ZaglavljeID WHERE z.Godina = 2029 ORDER BY 1");
    q.Open();
    QStringList redovi;
    for (; !q.Eof(); q.Next()) {
        const QString kljuc = q.FieldByName("ID").AsString();
        SCOPED_TRACE(kljuc.toStdString());
        redovi << q.FieldByName("Redak").AsString();
        ASSERT_EQ(kljuc.size(), 36);
        EXPECT_EQ(kljuc[14], QChar('7'));
        EXPECT_TRUE(QStringLiteral("89ab").contains(kljuc[19]));
        const qint64 ms = QString(kljuc.left(8) + kljuc.mid(9, 4)).toLongLong(nullptr, 16);
        EXPECT_GE(ms, prije);
        EXPECT_LE(ms, poslije);
    }
    // The checks inside the loop would also hold for an empty result. This line makes sure there
    // was exactly one row of each book, with the amount its invoice was given.
    EXPECT_EQ(redovi, QStringList({"IRA 125.0000", "URA 100.0000"}));
}

// Another entity of the destination keeps a cost centre of the same code, made before this
// entity's: an imported item takes the cost centre of its own entity.
TEST_F(FinancijskoRazmjena, AnItemTakesTheCostCentreOfItsEntityNotAnotherEntitysOfTheSameCode) {
    ado::TADOConnection& v = b->owner();
    const QString delta =
        id(v, "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Delta', 'Delta d.o.o.', "
              "'47281950366')");
    // The code R01 is the one Razmjena uses for its cost centre 'Uprava'; only the entity and the
    // name differ. The final query prints both, so a wrong pick would be visible.
    v.Execute("INSERT INTO MjestaTroska (ID, RadnaOrganizacijaID, Oznaka, Naziv) VALUES "
              "('00000000-0000-0000-0000-000000000001', " +
              sql(delta) + ", 'R01', 'Deltina uprava')");
    // The source's bookkeeper books a voucher with an item on the administration's cost centre.
    ado::TADOConnection& c = *a->knjigovoda;
    const QString z = id(c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                            "Datum, Godina, Broj, Opis) SELECT " +
                                sql(roA) +
                                ", ID, '2026-05-04', 2026, 50, 'Trošak uprave' FROM "
                                "FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica razmjene'");
    // The cost centre and the account are looked up by code inside the INSERT. With an empty
    // mjesto the condition is "false", the subquery finds nothing and the column becomes NULL. The
    // subquery must find one row at most, which holds for R01 in the source.
    const auto stavka = [&](int rb, const QString& konto, const QString& mjesto, const QString& d,
                            const QString& p) {
        c.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, MjestoTroskaID, Opis, "
                  "Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) SELECT " +
                  sql(z) + ", " + QString::number(rb) + ", k.ID, (SELECT m.ID FROM MjestaTroska m WHERE " +
                  (mjesto.isEmpty() ? QStringLiteral("false") : "m.Oznaka = " + sql(mjesto)) +
                  "), 'Uprava', " + d + ", " + p + ", " + d + ", " + p +
                  " FROM KontniPlan k WHERE k.Konto = " + sql(konto));
    };
    stavka(1, "R4000", "R01", "50", "0");
    stavka(2, "R1000", {}, "0", "50");
    uvezi(izvezi());
    // Hand-worked: the cost item sits on Razmjena's R01 "Uprava", the bank item on none.
    ado::TADOQuery q;
    q.SetConnection(b->knjigovoda.get());
    // The left joins keep the item that has no cost centre, and COALESCE turns its missing names
    // into '-'. The entity's name is read through the cost centre and not through the voucher, as
    // that is the link under test.
    q.SQL.SetText("SELECT s.RedniBroj || ' ' || COALESCE(r.Naziv || ' ' || m.Oznaka || ' ' || m.Naziv, '-') "
                  "FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID LEFT JOIN "
                  "MjestaTroska m ON m.ID = s.MjestoTroskaID LEFT JOIN RadneOrganizacije r ON r.ID = "
                  "m.RadnaOrganizacijaID WHERE z.RadnaOrganizacijaID = " +
                  sql(roB) + " AND z.Godina = 2026 AND z.Broj = 50 ORDER BY s.RedniBroj");
    q.Open();
    QStringList stavke;
    for (; !q.Eof(); q.Next())
        stavke << q.Fields(0).AsString();
    EXPECT_EQ(stavke.join(" | ").toStdString(), "1 Razmjena R01 Uprava | 2 -");
}

// The source keeps two cost centres of one code under two names: both arrive as cost centres of
// the entity, and a second import adds neither again.
TEST_F(FinancijskoRazmjena, TwoCostCentresOfOneCodeAndTwoNamesBothArrive) {
    ado::TADOConnection& c = *a->knjigovoda;
    for (const char* naziv : {"Skladište", "Skladište Split"})
        c.Execute("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" + sql(roA) +
                  ", 'R07', " + sql(QString::fromUtf8(naziv)) + ")");
    // Limited to the destination's own entity, so the result shows not only that the two names
    // arrived but also that they belong to it.
    const auto uOdredistu = [&] {
        return b->knjigovoda
            ->ExecuteScalar(
                "SELECT string_agg(Oznaka || ' ' || Naziv, ', ' ORDER BY Naziv) FROM MjestaTroska "
                "WHERE Oznaka = 'R07' AND RadnaOrganizacijaID = " +
                sql(roB))
            .toString();
    };
    const razmjena::RezultatUvozaFinancijsko r = uvezi(izvezi());
    // Only the two new cost centres count as added, because R01 and R02 came with the imports of
    // earlier tests. Had the importer matched by the code alone, the second name would be missing.
    EXPECT_EQ(r.mjestaTroska, 2);
    EXPECT_EQ(uOdredistu(), QString::fromUtf8("R07 Skladište, R07 Skladište Split"));
    // Both rows are found again, so code and name together decide whether a cost centre is already
    // there.
    EXPECT_EQ(uvezi(izvezi()).mjestaTroska, 0);
    EXPECT_EQ(uOdredistu(), QString::fromUtf8("R07 Skladište, R07 Skladište Split"));
}

} // namespace

namespace {

// A year of 1.200 more vouchers, whose items the export reads in parts side by side, arrives whole:
// the destination holds every new item with its account, partner and amounts as the source.
TEST_F(FinancijskoRazmjena, AYearOfManyVouchersReadInPartsArrivesWhole) {
    ado::TADOConnection& c = *a->knjigovoda;
    // The bookkeeper copies the first issued invoice's voucher into 1.200 new ones of its year ("Kopiraj
    // temeljnicu u novu"), the g-th dated 1 January and g % 365 days, numbered on from the year's last.
    const QString vrste = QStringLiteral(" FROM FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d "
                                         "ON d.ID = z.DokumentKnjizenjaID WHERE "
                                         "d.Naziv = 'Temeljnica razmjene' AND z.Godina = 2026");
    // The copies are numbered upwards from this value, which makes "number above zadnji" the mark
    // by which they are selected in both databases, for comparing and for deleting. It has to be
    // read before the first copy is made.
    const int zadnji = c.ExecuteScalar("SELECT max(z.Broj)" + vrste).toInt();
    const QString kopije = vrste + " AND z.Broj > " + QString::number(zadnji);
    const QString racun = c.ExecuteScalar("SELECT z.ID" + vrste + " AND z.Broj = 1").toString();
    // Removes the copies from both databases when the test ends, however it ends: a failed ASSERT
    // returns early, and the destructor still runs. The object is created before the copying
    // starts, so a run broken off halfway is cleaned up as well. The book rows are deleted first,
    // while the vouchers by which they are found still exist.
    struct Ukloni {
        ado::TADOConnection& izvor;
        ado::TADOConnection& odrediste;
        QString kopije;
        ~Ukloni() {
            for (ado::TADOConnection* v : {&izvor, &odrediste})
                v->Execute(
                    "DELETE FROM FinancijskoIRA WHERE StavkaID IN (SELECT s.ID FROM FinancijskoStavke s "
                    "JOIN FinancijskoZaglavlja x ON x.ID = s.ZaglavljeID WHERE x.ID IN (SELECT z.ID" +
                    kopije + ")); DELETE FROM FinancijskoZaglavlja WHERE ID IN (SELECT z.ID" + kopije + ")");
        }
    } ukloni{c, *b->knjigovoda, kopije};
    ASSERT_FALSE(racun.isEmpty());
    ledger::knjizenje::NaredbeTemeljnice naredbe{c, a->knjigovoda->Params().User};
    // The remainder keeps the dates within 2026: it goes up to 364, which is 31 December, and copy
    // 365 starts again at 1 January. A date in another year would fall out of the export.
    for (int g = 1; g <= 1200; ++g)
        ASSERT_FALSE(naredbe.Kopiraj(racun, QDate(2026, 1, 1).addDays(g % 365)).ID.isEmpty()) << g;
    // Lists the copies' items by their place among the copies, number less zadnji, so the first
    // copy reads as 1. The stored text kopije is split at its WHERE so that further joins can be
    // put between the tables and the condition. Ordering by number makes the two lists comparable
    // row by row.
    const auto novi = [&](ado::TADOConnection& veza) {
        ado::TADOQuery q;
        q.SetConnection(&veza);
        q.SQL.SetText(
            "SELECT (z.Broj - " + QString::number(zadnji) +
            ") || '#' || s.RedniBroj || ' ' || z.Datum::date || ' ' || k.Konto || ' ' || "
            "COALESCE(p.PorezniBroj, '-') || ' ' || s.Opis || ' ' || s.Dugovni || ' ' || s.Potrazni" +
            kopije.section(" WHERE ", 0, 0) +
            " JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan k ON k.ID = s.KontoID LEFT "
            "JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID WHERE " +
            kopije.section(" WHERE ", 1) + " ORDER BY z.Broj, s.RedniBroj");
        QStringList r;
        for (q.Open(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        return r;
    };
    razmjena::IzvozFinancijskoPodataka izvoz(c, opcije(2026, false));
    const QString zip = izvoz.Izvezi();
    // The items' file is the recordset writer's of the items' query, byte for byte.
    QTemporaryDir raspakirano, spremljeno;
    ASSERT_TRUE(shell::RaspakirajZip(zip, raspakirano.path(), "*.*", false));
    for (const auto& [tablica, upit] : izvoz.UpitiTablica())
        if (tablica == QLatin1String("FinancijskoStavke")) {
            ado::TADOQuery q;
            q.SetConnection(&c);
            q.SQL.SetText(upit);
            q.Open();
            q.SaveToFile(spremljeno.path() + "/Stavke.ADTG", ado::pfADTG);
            EXPECT_TRUE(procitaj(raspakirano.path() + "/FinancijskoStavke.ADTG") ==
                        procitaj(spremljeno.path() + "/Stavke.ADTG"));
        }
    const razmjena::RezultatUvozaFinancijsko r = uvezi(zip, false);
    const QStringList izIzvora = novi(c);
    // Only the copies count as new, since the source's other rows of the year have come with
    // earlier imports. The 1200 book rows show that copying the voucher also made a row in the
    // issued-invoice book.
    EXPECT_EQ(r.zaglavlja, 1200);
    EXPECT_EQ(r.stavke, 2400);
    EXPECT_EQ(r.ira, 1200);
    const QStringList uOdredistu = novi(*b->knjigovoda);
    ASSERT_EQ(uOdredistu.size(), 2400);
    // Compared as a plain condition, so a failure does not print 2400 lines twice.
    EXPECT_TRUE(uOdredistu == izIzvora);
    // Each copy the invoice's two items; copy 600 dated 1 January and 600 % 365 = 235 days: 24 August;
    // copy 1.200 105 days: 16 April.
    EXPECT_EQ(uOdredistu[1198], "600#1 2026-08-24 R1200 69435151530 Račun 1 1000.0000 0.0000");
    EXPECT_EQ(uOdredistu[2399], "1200#2 2026-04-16 R7500 - Prihod 1 0.0000 1000.0000");
}

} // namespace
