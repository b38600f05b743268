// The till data export: a package of the unit's documents changed at the till is read by the
// till data import (pos::uvoz::UveziPaket) and brings the documents in; a server-to-till package
// carries the predefined columns of each table and the table list that describes them.
#include "razmjena/IzvozPOS.h"
#include "razmjena/PaketPodataka.h"
#include "razmjena/TfrmPOSIzvozPodataka.h"

#include "razmjena/tests/FiksturaRazmjene.h"

#include "framework/ShellHooks.h"
#include "platform/ado/TADOQuery.h"
#include "pos/uvoz/UvozPOSPodataka.h"
#include "shell/CommonFiles.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace razmjenatest;

namespace {

// The four static identifiers are filled once in SetUpTestSuite and shared by the tests, while the
// two temporary folders and the scripted dialogs are made anew for each test, so a package written
// by one test does not lie in the working folder of the next.
class IzvozPOS : public ::testing::Test {
protected:
    // Row identifiers as text, put into SQL through sql(). Without a test cluster they stay empty,
    // and SetUp skips the tests before one can use them.
    static inline QString ro, pj, dokument, roba;
    // radna receives the exported packages through opcije(); uvozna is the folder handed to the
    // import. QTemporaryDir removes both with the test object.
    QTemporaryDir radna, uvozna;
    testsupport::ScriptedDialogs dijalozi;

    // Seed, export, import and dokumenti() go through this one shared connection, so a transaction
    // begun on it is visible to them and must be ended before the test returns.
    static ado::TADOConnection& blagajnik() { return testsupport::connMain(); }
    // The RETURNING clause is appended here, so the INSERT must come without one of its own and
    // without a closing semicolon.
    static QString id(ado::TADOConnection& c, const QString& s) {
        return c.ExecuteScalar(s + " RETURNING ID").toString();
    }

    static void SetUpTestSuite() {
        if (!testsupport::haveTestCluster())
            return;
        // The rights come before the insert of the goods below, which goes through blagajnik() and
        // not through the owner's connection.
        for (const QString& modul : moduliKnjigovode())
            for (const char* op : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModula(modul, op);
        ado::TADOConnection& v = testsupport::connOwner();
        // Emptied first so that 'T01' is the one server name present, whatever the table held. The
        // refusal test deletes this row to provoke the missing name.
        v.Execute("DELETE FROM PostavkeServer");
        v.Execute("INSERT INTO PostavkeServer (Naziv) VALUES ('T01')");
        ro = id(v, "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Trgovina POS d.o.o.', "
                   "'69435151530')");
        // The export code 'MP' differs from the unit's code 'PJ1' on purpose of the name checks:
        // the tests expect 'MP' in the package name, so a name built from the wrong column fails.
        pj = id(v, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                   "OznakaDatotekeIzvoza) VALUES (" +
                       sql(ro) + ", 'Prodavaonica Split', 'PJ1', 'MP')");
        dokument =
            id(v, "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka) VALUES ('Otpremnica POS', 'OTP')");
        // Changed at this till in December.
        roba = id(blagajnik(), "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Cijena, UpdateTime) VALUES "
                               "('Kava u zrnu', 'KAVA-1', 12.5, '2026-12-01')");
    }

    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        dijalozi.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &blagajnik();
    }

    // The tests differ in the direction of the export; the one that needs a missing unit clears
    // that field in the returned copy.
    razmjena::OpcijeIzvozaPOS opcije(razmjena::VrstaIzvozaPOS vrsta) {
        razmjena::OpcijeIzvozaPOS o;
        o.vrsta = vrsta;
        o.radnaOrganizacijaID = ro;
        o.poslovnaJedinicaID = pj;
        o.radnaMapa = radna.path();
        // A fixed day keeps the result independent of the clock: the server-to-till test expects
        // this very date in ServerPoslao.
        o.danas = QDate(2026, 12, 31);
        return o;
    }

    // The unit's documents of December: count, items and their amount.
    static QString dokumenti() {
        // The join repeats a header once per item, so headers are counted DISTINCT: three
        // documents of two items count as 3 and 6. The LEFT JOIN keeps a header without items, and
        // COALESCE turns an empty sum into 0, so the result splits into three parts even with no
        // documents ("0 0 0.00").
        return blagajnik()
            .ExecuteScalar(
                "SELECT count(DISTINCT z.ID) || ' ' || count(s.ID) || ' ' || COALESCE(sum(s.IzlazniIznos), "
                "0)::numeric(19,2) FROM FakturiranjeZaglavlja z LEFT JOIN FakturiranjeStavke s ON "
                "s.ZaglavljeID = z.ID WHERE z.PoslovnaJedinicaID = " +
                sql(pj) + " AND z.Datum >= '2026-12-01'")
            .toString();
    }
};

TEST_F(IzvozPOS, ATillsPackageIsReadByTheTillImportAndBringsItsDocuments) {
    // Used twice: the text must be the same after the rollback, and it is the base from which the
    // import's additions are measured.
    const QString prije = dokumenti();
    // Three delivery notes of the till, changed on their days, with two items each, 1 x 12,50 and 2 x 12,50,
    // made in a transaction that is rolled back after the export: only the package carries them.
    ado::TADOConnection& c = blagajnik();
    c.BeginTrans();
    // Covers an exception thrown while rows are made or exported, which would leave the shared
    // connection inside a transaction. On the normal path the rollback has already happened, hence
    // the check.
    auto zavrsi = qScopeGuard([&] {
        if (c.InTransaction())
            c.RollbackTrans();
    });
    // broj serves as day and as document number: 2 gives the date '2026-12-02' and Broj 2. The
    // literal has a fixed "0" before the digit, so broj must stay below 10.
    for (int broj = 1; broj <= 3; ++broj) {
        const QString z = id(c, "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                                "DokumentFakturiranjaID, Datum, Broj, Godina, UpdateTime) VALUES (" +
                                    sql(ro) + ", " + sql(pj) + ", " + sql(dokument) + ", '2026-12-0" +
                                    QString::number(broj) + "', " + QString::number(broj) +
                                    ", 2026, '2026-12-0" + QString::number(broj) + " 10:00')");
        for (int rb = 1; rb <= 2; ++rb)
            c.Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                      "IzlaznaCijena, "
                      "IzlazniIznos, UpdateTime) VALUES (" +
                      sql(z) + ", " + QString::number(rb) + ", " + sql(roba) + ", " + QString::number(rb) +
                      ", 12.50, " + QString::number(rb * 12.5, 'f', 2) + ", '2026-12-0" +
                      QString::number(broj) + " 10:00')");
    }
    // The export must use the connection c, since another session would not see the uncommitted
    // rows. The object outlives the rollback because its table list is read below.
    razmjena::IzvozPOSPodataka izvoz(c, opcije(razmjena::VrstaIzvozaPOS::POSServer));
    const QStringList paketi = izvoz.Izvezi();
    c.RollbackTrans();
    ASSERT_EQ(paketi, QStringList{pos::uvoz::NazivPaketa(pos::uvoz::VrstaUvoza::SaPOS, "MP", ro, pj)});
    // The unit's row comes last; the documents before it.
    ASSERT_FALSE(izvoz.tablice.isEmpty());
    EXPECT_EQ(izvoz.tablice.last(), "FakturiranjePoslovneJedinice");
    // Items refer to their header through ZaglavljeID, so the header's table has to come earlier
    // in the list.
    EXPECT_LT(izvoz.tablice.indexOf("FakturiranjeZaglavlja"), izvoz.tablice.indexOf("FakturiranjeStavke"));
    EXPECT_FALSE(izvoz.tablice.contains("Valute"));
    // Shows that the rollback took the source rows away; what dokumenti() finds after the import
    // therefore came out of the package.
    EXPECT_EQ(dokumenti(), prije);
    {
        QTemporaryDir van;
        ASSERT_TRUE(shell::RaspakirajZip(radna.path() + "/" + paketi.first(), van.path(), "*.*", false));
        for (const auto& [t, n] :
             {std::pair{"FakturiranjeZaglavlja", 3}, std::pair{"FakturiranjeStavke", 6}}) {
            // No connection is set: the rows are read from the unpacked file, so the count is that
            // of the package and not of the database.
            ado::TADOQuery q;
            q.LoadFromFile(van.path() + "/" + t + ".ADTG");
            EXPECT_EQ(q.RecordCount(), n) << t;
        }
    }

    pos::uvoz::OpcijeUvoza o;
    o.vrsta = pos::uvoz::VrstaUvoza::SaPOS;
    pos::uvoz::UvozPOSPodataka uvoz(c, o);
    const QString paket = radna.path() + "/" + paketi.first();
    // An assertion that ends the test, because the differences below mean nothing if the import
    // did not run through.
    ASSERT_TRUE(pos::uvoz::UveziPaket(c, uvoz, uvozna.path(), paket, ro));
    // 3 documents, 6 items, 3 x (12,50 + 25,00) = 112,50 more than before.
    const QStringList d = dokumenti().split(' ');
    const QStringList p = prije.split(' ');
    EXPECT_EQ(d[0].toInt() - p[0].toInt(), 3);
    EXPECT_EQ(d[1].toInt() - p[1].toInt(), 6);
    // Compared as text with two decimals, so a tiny binary remainder of the double subtraction
    // does not matter.
    EXPECT_EQ(QString::number(d[2].toDouble() - p[2].toDouble(), 'f', 2), "112.50");
}

// Follows one package through its layers: the list of tables, the files in the zip, the goods'
// columns in order, their description in the table list, and last the stamp left on the unit.
TEST_F(IzvozPOS, AServerToTillPackageCarriesThePredefinedColumnsAndDescribesThem) {
    razmjena::IzvozPOSPodataka izvoz(blagajnik(), opcije(razmjena::VrstaIzvozaPOS::ServerPOS));
    const QStringList paketi = izvoz.Izvezi();
    ASSERT_EQ(paketi, QStringList{pos::uvoz::NazivPaketa(pos::uvoz::VrstaUvoza::NaPOS, "MP", ro, pj)});
    // The unit's table is expected directly after the goods, unlike in the other direction, where
    // it closes the list.
    EXPECT_EQ(izvoz.tablice.indexOf("FakturiranjePoslovneJedinice"),
              izvoz.tablice.indexOf("FakturiranjeRoba") + 1);
    QTemporaryDir van;
    ASSERT_TRUE(shell::RaspakirajZip(radna.path() + "/" + paketi.first(), van.path(), "*.*", false));
    const QString m = van.path() + "/";
    // A listed table comes as three files, for example FakturiranjeRoba.ADTG,
    // FakturiranjeRoba_ID.ADTG and FakturiranjeRoba_IDSvi.ADTG.
    for (const QString& t : izvoz.tablice)
        for (const QString& kraj : {QString(), QStringLiteral("_ID"), QStringLiteral("_IDSvi")})
            EXPECT_TRUE(QFile::exists(m + t + kraj + ".ADTG")) << (t + kraj).toStdString();
    // The goods: the identifier, the listed columns this database has and the audit columns.
    ado::TADOQuery r;
    r.LoadFromFile(m + "FakturiranjeRoba.ADTG");
    QStringList polja;
    for (const auto& f : r.FieldList())
        polja << f->FieldName().toLower();
    // The expected columns keep the order of KoloneIzvozaPOS but leave out those this database
    // does not have.
    QStringList ocekivana;
    for (const QString& e : razmjena::KoloneIzvozaPOS("FakturiranjeRoba", false)) {
        // An entry carries a separator and a table prefix: ", X.Naziv" loses the ", ", then
        // section() takes what follows the first dot, giving "naziv". Lower case matches how
        // PostgreSQL stores unquoted names.
        const QString k = QString(e).remove(", ").section('.', 1).toLower();
        if (blagajnik()
                .ExecuteScalar(
                    "SELECT count(*) FROM information_schema.columns WHERE table_name = 'fakturiranjeroba' "
                    "AND column_name = " +
                    sql(k))
                .toInt() == 1)
            ocekivana << k;
    }
    // Counts the predefined list itself, before the filter above, so it does not depend on which
    // columns the database has.
    EXPECT_EQ(razmjena::KoloneIzvozaPOS("FakturiranjeRoba", false).size(), 1 + 114 + 6);
    // Joined in order, so a column in the wrong place fails as well as one missing.
    EXPECT_EQ(polja.join(' ').toStdString(), ocekivana.join(' ').toStdString());
    EXPECT_EQ(r.RecordCount(), 1);
    // The list describes the same columns, and the till's import reads the description.
    ado::TADOQuery l;
    l.LoadFromFile(m + "_ListaTablica.ADTG");
    // Stays empty if the list has no row for the goods, and the check of its beginning then fails.
    QString opis;
    for (l.First(); !l.Eof(); l.Next())
        if (l.FieldByName("NazivVezneTablice").AsString() == "FakturiranjeRoba")
            opis = l.FieldByName("SQLZaCreateTable").AsString();
    EXPECT_TRUE(opis.startsWith("([id] [uuid] NULL")) << opis.toStdString();
    QStringList opisane;
    for (const QString& k : pos::uvoz::UvozPOSPodataka::KoloneDefinicije(opis))
        opisane << k.toLower();
    // Order was already checked against the data file; here the two lists need to hold the same
    // names, so both are sorted. ocekivana must not be sorted earlier than this.
    opisane.sort();
    ocekivana.sort();
    EXPECT_EQ(opisane.join(' ').toStdString(), ocekivana.join(' ').toStdString());
    // Without "Izvezi i kontni plan" the chart travels whole.
    ado::TADOQuery k;
    k.LoadFromFile(m + "KontniPlan.ADTG");
    EXPECT_EQ(k.FieldList().size(),
              blagajnik()
                  .ExecuteScalar("SELECT count(*) FROM information_schema.columns WHERE table_name = "
                                 "'kontniplan' AND table_schema = current_schema()")
                  .toInt());
    // The stamp: the server sent the unit a package today.
    EXPECT_EQ(
        blagajnik()
            .ExecuteScalar("SELECT ServerPoslao::date::text FROM FakturiranjePoslovneJedinice WHERE ID = " +
                           sql(pj))
            .toString(),
        "2026-12-31");
}

TEST_F(IzvozPOS, TheListOrderFollowsTheForeignKeysWhenThePredefinedColumnsAreCleared) {
    razmjena::ListaTablica lista(blagajnik(), "xTempIzvozPOS", false);
    // The temporary table has to exist before Isprazni() can empty it.
    lista.FormirajTempTablicu();
    lista.Isprazni();
    // Poste references nothing: a descending number; FakturiranjeStavke references its header.
    lista.UpisiUVezneTablice("Poste");
    lista.UpisiUVezneTablice("FakturiranjeStavke");
    // A repeated table takes no new number: with it counted again, rbrZaPoredakMinus would be -3
    // and not -2.
    lista.UpisiUVezneTablice("Poste");
    lista.UpisiUVezneTablice("Drzave");
    // Poste takes -1, FakturiranjeStavke 1 and Drzave -2. Read in ascending order, -2, -1, 1 gives
    // this list.
    EXPECT_EQ(lista.Tablice(), (QStringList{"Drzave", "Poste", "FakturiranjeStavke"}));
    EXPECT_EQ(lista.rbrZaPoredakMinus, -2);
    EXPECT_EQ(lista.rbrZaPoredakPlus, 1);
    lista.Isprazni();
    // One call brings in the referenced tables too, so the header's table is found before the
    // items although nobody entered it here.
    lista.DajSveVezneTablice("FakturiranjeStavke");
    const QStringList t = lista.Tablice();
    EXPECT_EQ(t.count("FakturiranjeStavke"), 1);
    EXPECT_LT(t.indexOf("FakturiranjeZaglavlja"), t.indexOf("FakturiranjeStavke"));
    EXPECT_EQ(t.last(), "FakturiranjeStavke");
}

TEST_F(IzvozPOS, ATillToServerExportNeedsItsUnitAndTheServersName) {
    auto o = opcije(razmjena::VrstaIzvozaPOS::POSServer);
    o.poslovnaJedinicaID.clear();
    // ADD_FAILURE is reached if the export does not throw. An exception of another type is not
    // caught here and fails the test by itself.
    try {
        razmjena::IzvozPOSPodataka(blagajnik(), o).Izvezi();
        ADD_FAILURE();
    } catch (const razmjena::EPaket& e) {
        EXPECT_TRUE(
            e.poruka().startsWith(QString::fromUtf8("Pri izvozu s POS-a na server morate izabrati poslovnu "
                                                    "jedinicu.")));
    }
    // The row belongs to the whole suite and is made once, so it is put back below for the tests
    // that follow.
    testsupport::connOwner().Execute("DELETE FROM PostavkeServer");
    try {
        razmjena::IzvozPOSPodataka(blagajnik(), opcije(razmjena::VrstaIzvozaPOS::ServerPOS)).Izvezi();
        ADD_FAILURE();
    } catch (const razmjena::EPaket& e) {
        EXPECT_TRUE(e.poruka().startsWith(
            QString::fromUtf8("Za izvoz podataka mora biti ažuriran naziv SQL servera")));
    }
    testsupport::connOwner().Execute("INSERT INTO PostavkeServer (Naziv) VALUES ('T01')");
    // Neither refused export may leave a file in the working folder.
    EXPECT_TRUE(QDir(radna.path()).entryList(QDir::Files).isEmpty());
}

// The window's two "?" buttons, as the till clerk presses them: one tells the data options, the
// other the export kinds with the names of their packages.
TEST_F(IzvozPOS, TheHelpButtonsTellTheDataOptionsAndTheExportKinds) {
    // The form has no parent. QPointer does not own it, it merely turns null when the form is
    // destroyed.
    QPointer<razmjena::TfrmPOSIzvozPodataka> f =
        new razmjena::TfrmPOSIzvozPodataka(nullptr, blagajnik(), "saPOS", ro, radna.path());
    f->RunCreate();
    f->show();
    // The long help texts are checked by their beginning, a middle part and their end.
    const struct {
        const char* gumb;
        const char* pocetak;
        const char* sredina;
        const char* kraj;
    } gumbi[] = {
        {"btnHelpPodaci", "Uvijek se prenose samo podaci ažurirani na tom računalu,\r\n",
         "\r\n\r\n• Izvoz za sve datume.\r\n   Ako je uključeno, ne gleda se kolona .UpdateTime.\r\n",
         "tj. gdje je UpdateTime >= PoslovneJedinice.ServerPrimio.\r\n"},
        {"btnHelpVrsta", "Uvoz i izvoz podataka koristite kada nemate vezu između servera i klijenata\r\n",
         "Vrste izvoza\r\n-----------------------\r\nIzvoz sa Servera na POS\r\n- izvoze se samo "
         "predefinirane tablice i kolone\r\n- na izabranoj lokaciji formira se datoteka npr: "
         "naPOS_MP_{roID}_{pjID}.zip\r\nIzvoz sa POS-a na server\r\n",
         "Lokacija izvoza\r\n-----------------------\r\nLokacija na koju će se navedene datoteke "
         "spremiti.\r\n"},
    };
    for (const auto& g : gumbi) {
        SCOPED_TRACE(g.gumb);
        // Without clearing, the dialog of the first button would still be counted at the second,
        // and the expected size of 1 would not hold.
        dijalozi.clear();
        auto* b = f->findChild<QPushButton*>(QLatin1String(g.gumb));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QStringLiteral("?"));
        b->click();
        ASSERT_EQ(dijalozi.shown().size(), 1);
        const QString t = dijalozi.lastText();
        EXPECT_TRUE(t.startsWith(QString::fromUtf8(g.pocetak))) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(g.sredina))) << t.toStdString();
        EXPECT_TRUE(t.endsWith(QString::fromUtf8(g.kraj))) << t.toStdString();
    }
    f->close();
    // The test runs no event loop, so a deletion posted by closing is carried out here, while the
    // connection and the dialogs' script still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
