// The archive of issued invoices: the receipts of a day archived after the fact come back
// whole into a database that lost them (one deleted, one with its fiscal data and an item
// changed), and an archive of the wrong module, of another entity, with a value its column
// cannot take or a path out of its folder refuses the whole import.
#include "razmjena/ArhivaRacuna.h"
#include "razmjena/PaketPodataka.h"
#include "razmjena/TfrmRacuni.h"

#include "fiskal/TKWF.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOQuery.h"
#include "razmjena/tests/FiksturaRazmjene.h"
#include "shell/CommonFiles.h"
#include "shell/dmMain.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <tuple>

using namespace razmjenatest;

namespace {

// The bar of a progress window at each of its paints: position/maximum, once per change.
struct StanjaTrake : QObject {
    // Consecutive equal states are stored once. The comparison is with the last entry alone, so a
    // bar that fell back to an earlier position would be listed again.
    QStringList stanja;
    // The filter sits on the application object, so it sees the paints of windows that the code
    // under test creates and closes itself. The application must exist before this object is made.
    StanjaTrake() { QCoreApplication::instance()->installEventFilter(this); }
    ~StanjaTrake() override { QCoreApplication::instance()->removeEventFilter(this); }
    // Returning false on both paths lets the paint go on to its widget, so watching does not
    // change what is drawn. A paint of a child, such as the label or the bar, counts too, because
    // window() leads from it to the progress window.
    bool eventFilter(QObject* o, QEvent* e) override {
        // The isWidgetType test must come before the static_cast below, since the application
        // filter also receives events of objects that are not widgets.
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        auto* p = qobject_cast<framework::TfrmProgress*>(static_cast<QWidget*>(o)->window());
        if (p && p->isVisible() && p->Progress->isVisible()) {
            const QString s = QStringLiteral("%1/%2").arg(p->Progress->value()).arg(p->Progress->maximum());
            if (stanja.isEmpty() || stanja.last() != s)
                stanja << s;
        }
        return false;
    }
};

// The connection, the IDs and the two receipts are made once and shared by the tests of the suite,
// while the three folders are new for each test. A test that damages the receipts or adds rows to
// the unit must therefore put the data back before it ends, or the snapshots of the next test
// start from the wrong state.
class ArhivaRacuna : public ::testing::Test {
protected:
    // The connection of an ordinary program user, who issues and archives the receipts. It stays
    // null when there is no test cluster.
    static inline std::unique_ptr<ado::TADOConnection> blagajnik;
    // Row IDs kept as text, because the tests splice them into their statements through sql().
    static inline QString ro, drugiRo, pj, blagajna, dokument, prvi, drugi;
    // SetUp makes arhiva the unit's export folder. Archives are unpacked into temp, and program
    // stands in for the program's own folder in the paths given to TKWF and to the import window.
    QTemporaryDir arhiva, temp, program;

    // The clause is appended to the text as it stands, so the statement must be a single INSERT
    // without a RETURNING of its own or a closing semicolon.
    static QString id(ado::TADOConnection& c, const QString& s) {
        return c.ExecuteScalar(s + " RETURNING ID").toString();
    }

    static void SetUpTestSuite() {
        // Returning here leaves the shared members empty. SetUp makes the same check and skips
        // each test before its body could use them.
        if (!testsupport::haveTestCluster())
            return;
        // Roles belong to the whole PostgreSQL cluster and not to one database, so the process ID
        // keeps the names of two runs on the same cluster apart.
        const QString ime = "arhiva_blagajnik_" + QString::number(QCoreApplication::applicationPid());
        blagajnik = testsupport::vezaNovogKorisnika(ime, "Arhiva-26");
        for (const char* op : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(ime, "POS blagajna", op);
        ado::TADOConnection& v = testsupport::connOwner();
        ro = id(v,
                "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Arhiva d.o.o.', '33392005961')");
        drugiRo = id(
            v, "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Drugi d.o.o.', '94577403194')");
        // The mark PJ1 ends up in the names of the archive and of its entries.
        // RobnoRadiExportRacuna = 1 is the switch without which archiving refuses the unit, as the
        // last test shows by setting it to 0.
        pj = id(
            v,
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
            "RobnoRadiExportRacuna) VALUES (" +
                sql(ro) + ", 'Trgovina', 'T1', 'PJ1', 1)");
        dokument = id(v, "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('POS račun arhive')");
        // The till is the administrator's, made in the tills' register.
        blagajna = testsupport::blagajnaIzRegistra({{"Oznaka", 3},
                                                    {"Naziv", "Blagajna 3"},
                                                    {"PoslovnaJedinicaID", pj},
                                                    {"FiskalnaOznakaBlagajne", "3"},
                                                    {"DefDokumentFakturiranjaID", dokument}},
                                                   ro);
        // A receipt is issued with its lines in one transaction, as the till issues it.
        const auto racun = [&](int broj, const QString& vrijeme, const QString& iznos) {
            blagajnik->BeginTrans();
            // The time given here returns in the entry names with hyphens for colons: receipt 125
            // of 14:07:09 becomes 2026-03-05_14-07-09_PJ1_3_125_Z.adtg, and its items take the
            // same name with S for Z.
            const QString z =
                id(*blagajnik,
                   "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                   "DokumentFakturiranjaID, PosBlagajnaBlagajnaID, Datum, Broj, FisDatumVrijemeIzdavanja, "
                   "Gotovina, IznosUkupnoPotrazuje, FisJIR) VALUES (" +
                       sql(ro) + ", " + sql(pj) + ", " + sql(dokument) + ", " + sql(blagajna) +
                       ", '2026-03-05', " + QString::number(broj) + ", " + sql("2026-03-05 " + vrijeme) +
                       ", " + iznos + ", " + iznos + ", " + sql("jir-" + QString::number(broj)) + ")");
            // Line rb has quantity rb at 2.50, so the lines come to 2.50 and 5.00. Together they
            // make the 7.50 that both calls below give as the header's total.
            for (int rb = 1; rb <= 2; ++rb)
                blagajnik->Execute(
                    "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaNaziv, IzlaznaKolicina, "
                    "IzlaznaCijena, IzlazniIznos) VALUES (" +
                    sql(z) + ", " + QString::number(rb) + ", 'Kava', " + QString::number(rb) + ", 2.50, " +
                    QString::number(rb * 2.5, 'f', 2) + ")");
            blagajnik->CommitTrans();
            return z;
        };
        prvi = racun(125, "14:07:09", "7.50");
        drugi = racun(126, "18:00:01", "7.50");
    }

    static void TearDownTestSuite() { blagajnik.reset(); }

    // The skip belongs here and not in the suite's set-up, which can only return early. A skip in
    // SetUp keeps the test body from running.
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        // The folder is new for each test while the unit's row is shared, so the path has to be
        // written again each time. Otherwise the export would go to the removed folder of the
        // previous test.
        testsupport::connOwner().Execute(
            "UPDATE FakturiranjePoslovneJedinice SET RobnoPutanjaZaExportRacuna = " + sql(arhiva.path()) +
            " WHERE ID = " + sql(pj));
    }

    // The day's receipts of the unit as the database holds them, every column but the issuing
    // transaction's mark that the guards keep.
    static QString racuni() {
        // Each header and item becomes one line of JSON, so a change in a single column changes
        // the text. Sorting by that text makes the result independent of the order in which rows
        // are stored or were written back. The rows are chosen by unit and not by entity, so
        // another entity's receipt in this unit would show up here too.
        return blagajnik
            ->ExecuteScalar(
                "SELECT string_agg(x, E'\\n' ORDER BY x) FROM (SELECT (to_jsonb(z) - "
                "'izdanutransakciji')::text AS x FROM "
                "POSBlagajnaZaglavlja z WHERE z.PoslovnaJedinicaID = " +
                sql(pj) +
                " UNION ALL SELECT to_jsonb(s)::text FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja "
                "z ON z.ID = s.ZaglavljeID WHERE z.PoslovnaJedinicaID = " +
                sql(pj) + ") t")
            .toString();
    }

    // Archives 5 March 2026 as the cashier and returns the path where the archive is expected. The
    // count is checked with EXPECT because the ASSERT macros cannot be used in a function that
    // returns a value.
    QString arhiviraj() {
        fiskal::TKWF kwf(QStringList{program.path() + "/welmo"}, program.path() + "/welmo", "Welmo.ini");
        razmjena::OpcijeArhiviranja o;
        o.modul = "POS blagajna";
        o.radnaOrganizacijaID = ro;
        o.poslovnaJedinicaID = pj;
        o.fiskalnaOznakaBlagajne = "3";
        o.odDatuma = o.doDatuma = QDate(2026, 3, 5);
        EXPECT_EQ(razmjena::ArhivirajRacune(*blagajnik, kwf, o), 2);
        // The name is the day, the unit's fiscal mark and the till's fiscal mark: 2026-03-05, PJ1
        // and 3.
        return arhiva.path() + "/2026-03-05_PJ1_3.zip";
    }
};

TEST_F(ArhivaRacuna, ADaysReceiptsComeBackWholeIntoADatabaseThatLostThem) {
    const QString zip = arhiviraj();
    ASSERT_TRUE(QFile::exists(zip));
    // The snapshot follows the archiving, so the comparison at the end is with the receipts as
    // they stood once the archive was written.
    const QString prije = racuni();
    // As a backup older than the receipts leaves the database: the second is gone, the first
    // lost its fiscal data and an item's quantity.
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    vlasnik.Execute("DELETE FROM POSBlagajnaStavke WHERE ZaglavljeID = " + sql(drugi));
    vlasnik.Execute("DELETE FROM POSBlagajnaZaglavlja WHERE ID = " + sql(drugi));
    vlasnik.Execute("UPDATE POSBlagajnaZaglavlja SET FisJIR = NULL WHERE ID = " + sql(prvi));
    vlasnik.Execute("UPDATE POSBlagajnaStavke SET IzlaznaKolicina = 9 WHERE ZaglavljeID = " + sql(prvi));
    // Proves that the damage took hold. Without it the final comparison could pass even if the
    // import did nothing.
    ASSERT_NE(racuni(), prije);

    // Only the header files are returned, the later receipt first: 126 of 18:00:01 before 125 of
    // 14:07:09. The item files lie beside them in the folder, where the import finds them when it
    // is given the folder and this list.
    const QStringList zaglavlja = razmjena::RaspakirajArhivu(zip, temp.path(), false);
    EXPECT_EQ(zaglavlja,
              (QStringList{"2026-03-05_18-00-01_PJ1_3_126_Z.adtg", "2026-03-05_14-07-09_PJ1_3_125_Z.adtg"}));
    // The database owner brings them back.
    EXPECT_EQ(razmjena::UveziArhiviraneRacune(vlasnik, "POS blagajna", ro, temp.path(), zaglavlja), 2);
    // The one comparison covers both kinds of loss: the deleted receipt must be inserted with its
    // items, and the changed one must get back its FisJIR and the quantity that was set to 9.
    EXPECT_EQ(racuni().toStdString(), prije.toStdString());
}

TEST_F(ArhivaRacuna, AWrongForeignBrokenOrHostileArchiveRefusesTheWholeImport) {
    const QString zip = arhiviraj();
    // Holds the genuine entries unpacked, as material for the altered archives. It is kept apart
    // from temp, into which the import's archives are unpacked.
    QTemporaryDir van;
    ASSERT_TRUE(shell::RaspakirajZip(zip, van.path(), "*.*", false));
    const QString z125 = "2026-03-05_14-07-09_PJ1_3_125_Z.adtg",
                  s125 = "2026-03-05_14-07-09_PJ1_3_125_S.adtg";
    const QString z126 = "2026-03-05_18-00-01_PJ1_3_126_Z.adtg",
                  s126 = "2026-03-05_18-00-01_PJ1_3_126_S.adtg";
    // Saves the result of a query as an archive entry would be saved and returns the bytes. Each
    // call overwrites the same scratch file, which is why the bytes are read back at once.
    const auto spremi = [&](const QString& upit) {
        ado::TADOQuery q;
        q.SetConnection(blagajnik.get());
        q.SQL.SetText(upit);
        q.Open();
        q.SaveToFile(van.path() + "/_x.adtg", ado::pfADTG);
        return procitaj(van.path() + "/_x.adtg");
    };
    // The real ID of receipt 126 with the other entity's ID beside it. The cast gives the column
    // the type uuid, where a bare literal would come out as text.
    const QByteArray tudi =
        spremi("SELECT ID, " + sql(drugiRo) +
               "::uuid AS RadnaOrganizacijaID, Broj, 'POSBlagajnaZaglavlja'::citext AS TableName "
               "FROM POSBlagajnaZaglavlja WHERE ID = " +
               sql(drugi));
    // The entity is the right one and only TableName differs, so the refusal has to come from the
    // check of the table name.
    const QByteArray prodaja =
        spremi("SELECT ID, RadnaOrganizacijaID, 'FakturiranjeZaglavlja'::citext AS TableName "
               "FROM POSBlagajnaZaglavlja WHERE ID = " +
               sql(drugi));
    // Identity and table name are in order, so this file passes those checks and fails later, when
    // the word has to go into the amount column of the temporary table.
    const QByteArray losIznos =
        spremi("SELECT ID, RadnaOrganizacijaID, 'sedam'::text AS Gotovina, "
               "'POSBlagajnaZaglavlja'::citext AS TableName FROM POSBlagajnaZaglavlja WHERE "
               "ID = " +
               sql(drugi));
    // The items keep their own IDs but name receipt 125 as their header, while they are packed
    // under the name of receipt 126.
    const QByteArray stavkeTudeg =
        spremi("SELECT ID, " + sql(prvi) +
               "::uuid AS ZaglavljeID, 'POSBlagajnaStavke'::citext AS TableName FROM "
               "POSBlagajnaStavke WHERE ZaglavljeID = " +
               sql(drugi));
    const QList<std::pair<QString, QByteArray>> dobri = {{z125, procitaj(van.path() + "/" + z125)},
                                                         {s125, procitaj(van.path() + "/" + s125)},
                                                         {z126, procitaj(van.path() + "/" + z126)},
                                                         {s126, procitaj(van.path() + "/" + s126)}};
    // Returns a copy of the good archive with one entry's bytes replaced, so each case differs
    // from a valid archive in a single point. A name that matches no entry would leave the archive
    // good, and the case would then fail as imported.
    const auto sa = [&](const QString& ime, const QByteArray& b) {
        auto d = dobri;
        for (auto& x : d)
            if (x.first == ime)
                x.second = b;
        return d;
    };
    // modul is what the import is called with, and poruka is a part of the expected message,
    // looked for with contains.
    struct Slucaj {
        const char* naziv;
        QList<std::pair<QString, QByteArray>> stavke;
        const char* modul;
        const char* poruka;
    };
    // The extra entry comes last, after four good ones, so the case also shows that valid entries
    // do not save an archive holding a path that climbs out of the folder.
    auto izvan = dobri;
    izvan.append({"../" + z126, "x"});
    const QList<Slucaj> slucajevi = {
        {"another module's archive", dobri, "Prodaja", "neodgovarajuća arhiva zaglavlja"},
        {"a header of the wrong table", sa(z126, prodaja), "POS blagajna", "neodgovarajuća arhiva zaglavlja"},
        {"another entity's receipt", sa(z126, tudi), "POS blagajna", "pripada drugom poslovnom subjektu"},
        {"a value its column cannot take", sa(z126, losIznos), "POS blagajna",
         "- neuspio prijenos podataka u temp tablicu _tmpPOSBlagajnaZaglavlja\r\nNeuspio insert u temp "
         "tablicu.\r\n\r\n"},
        {"items of another receipt", sa(s126, stavkeTudeg), "POS blagajna", "ne pripadaju računu"},
        {"a path out of the folder", izvan, "POS blagajna", "izvan mape paketa"},
    };
    // Taken before the damage below, for the good import at the end. The refused imports are
    // measured against the second snapshot, taken after the damage.
    const QString prije = racuni();
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    // The later receipt lost its fiscal data: an import that stops must not bring it back either.
    vlasnik.Execute("UPDATE POSBlagajnaZaglavlja SET FisJIR = NULL WHERE ID = " + sql(prvi));
    const QString oštećeno = racuni();
    for (const Slucaj& s : slucajevi) {
        // The path leads to the parent of temp, so the archive does not lie in the folder it is
        // unpacked into. For the same reason temp does not remove it, and the loop has to.
        const QString put = temp.path() + "/../arhiva_slucaj.zip";
        zapakiraj(put, s.stavke);
        // Both calls are inside the try because a refusal may come from either one: from unpacking
        // or from the import itself.
        try {
            const QStringList z = razmjena::RaspakirajArhivu(put, temp.path(), false);
            razmjena::UveziArhiviraneRacune(vlasnik, s.modul, ro, temp.path(), z);
            ADD_FAILURE() << s.naziv << ": imported";
        } catch (const razmjena::EPaket& e) {
            EXPECT_TRUE(e.poruka().contains(QString::fromUtf8(s.poruka)))
                << s.naziv << ": " << e.poruka().toStdString();
        }
        // Equality with the damaged state means that nothing was kept from the refused archive,
        // not even the lost FisJIR of receipt 125, whose own entries are good in these cases.
        EXPECT_EQ(racuni().toStdString(), oštećeno.toStdString()) << s.naziv;
        QFile::remove(put);
    }
    // The good archive still mends it.
    const QStringList z = razmjena::RaspakirajArhivu(zip, temp.path(), false);
    razmjena::UveziArhiviraneRacune(vlasnik, "POS blagajna", ro, temp.path(), z);
    EXPECT_EQ(racuni().toStdString(), prije.toStdString());
}

// The database owner brings a day's archive back through the import window (the receipts' guards
// keep a program user from rewriting issued receipts' items): the progress window over
// the two marked files, and for a header file of two columns more than its table (an archive of
// a newer version of the database) the warning after the import, which still copies what both
// have: the lost receipt is back whole. The archive as it was written gives no warning.
TEST_F(ArhivaRacuna, AnArchiveOfMoreColumnsIsImportedThroughTheWindowWithAWarning) {
    testsupport::postaviNeutralneKuke();
    const QString zip = arhiviraj();
    QTemporaryDir van;
    ASSERT_TRUE(shell::RaspakirajZip(zip, van.path(), "*.*", false));
    const QString z125 = "2026-03-05_14-07-09_PJ1_3_125_Z.adtg",
                  s125 = "2026-03-05_14-07-09_PJ1_3_125_S.adtg";
    const QString z126 = "2026-03-05_18-00-01_PJ1_3_126_Z.adtg",
                  s126 = "2026-03-05_18-00-01_PJ1_3_126_S.adtg";
    // The query adds three columns to those of the table, yet the warning expected below speaks of
    // two: TableName, which marks the file's table, is not counted as surplus.
    ado::TADOQuery q;
    q.SetConnection(blagajnik.get());
    q.SQL.SetText("SELECT z.*, 'nova'::text AS NovaKolona1, 7 AS NovaKolona2, "
                  "'POSBlagajnaZaglavlja'::citext AS TableName FROM POSBlagajnaZaglavlja z WHERE z.ID = " +
                  sql(drugi));
    q.Open();
    q.SaveToFile(van.path() + "/_novija.adtg", ado::pfADTG);
    const QString novija = temp.path() + "/../arhiva_novija_PJ1_3.zip";
    // Only the header of receipt 126 is of the newer shape. The receipt that is missing from the
    // database is thus the one that must be restored from it.
    zapakiraj(novija, {{z125, procitaj(van.path() + "/" + z125)},
                       {s125, procitaj(van.path() + "/" + s125)},
                       {z126, procitaj(van.path() + "/_novija.adtg")},
                       {s126, procitaj(van.path() + "/" + s126)}});
    const QString prije = racuni();
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    // Called for each case, because the import of the case before has brought the receipt back.
    // The ASSERT inside leaves only this lambda and not the test.
    const auto izgubi = [&] {
        vlasnik.Execute("DELETE FROM POSBlagajnaStavke WHERE ZaglavljeID = " + sql(drugi));
        vlasnik.Execute("DELETE FROM POSBlagajnaZaglavlja WHERE ID = " + sql(drugi));
        ASSERT_NE(racuni(), prije);
    };

    razmjena::TfrmRacuniUvoz w(nullptr, vlasnik, "POS blagajna", ro, program.path());
    w.RunCreate();
    w.show();
    // The entry is the unit's mark and name with two spaces between them. findText returns -1 when
    // nothing matches, and the next line stops the test then.
    w.qPoslovneJedinice->setCurrentIndex(w.qPoslovneJedinice->findText("PJ1  Trgovina"));
    ASSERT_GE(w.qPoslovneJedinice->currentIndex(), 0);
    // The test does not pick a till itself: choosing the unit must leave its first till selected.
    ASSERT_EQ(w.qBlagajne->currentIndex(), 0);
    const struct {
        const char* slucaj;
        QString arhiva;
        QStringList poruke;
    } slucajevi[] = {
        {"as written", zip, {QString::fromUtf8("Uvoz arhiviranih računa je obavljen.")}},
        {"of a newer version",
         novija,
         {QString::fromUtf8("POZOR!\r\n\r\nU uvoznoj tablici ima 2 kolona više nego u originalnoj\r\nšto "
                            "znači da baza nije nadograđena na novu verziju\r\nili je došlo do "
                            "nepredviđenog brisanja kolona u bazi."),
          QString::fromUtf8("Uvoz arhiviranih računa je obavljen.")}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        izgubi();
        // Both header files must come out already selected, which gives the two steps of the bar
        // checked below.
        w.IzabranaArhiva(c.arhiva);
        EXPECT_EQ(w.dbgridDIR->selectedItems().size(), 2);
        // The dialogs and both watchers are made anew in each case and before the click, so their
        // lists hold what this one import showed.
        testsupport::ScriptedDialogs dijalozi;
        dijalozi.allowUnscriptedNotices(true);
        Napredci n;
        StanjaTrake traka;
        // The results are read right after this line, so the import must have run to its end by
        // the time click() returns.
        w.btnPotvrdi->click();
        // One step for each receipt, with the empty bar painted first. Since states are gathered
        // from paints, a window that was not repainted between receipts would lose the middle one.
        EXPECT_EQ(traka.stanja, (QStringList{"0/2", "1/2", "2/2"})) << traka.stanja.join(' ').toStdString();
        EXPECT_EQ(n.naslovi, QStringList{QString::fromUtf8("Uvoz arhiviranih računa")});
        // Napredci compares the label alone, so the moving bar adds no further entries. It would
        // append the bar's position if the bar were visible, so the plain text means that the
        // label was first painted before the bar appeared.
        EXPECT_EQ(n.tekstovi, QStringList{QString::fromUtf8("Uvoz arhiviranih računa...")});
        EXPECT_EQ(n.zadnji, QString::fromUtf8("Uvoz arhiviranih računa..."));
        QStringList poruke;
        for (const auto& d : dijalozi.shown())
            poruke << d.text;
        // The order counts as well: for the newer archive the warning comes before the notice that
        // the import is done.
        EXPECT_EQ(poruke, c.poruke) << poruke.join('|').toStdString();
        EXPECT_EQ(racuni().toStdString(), prije.toStdString());
    }
    // The archive was written beside temp and not in it, so it is not removed with the folder.
    QFile::remove(novija);
}

// An archive file that carries the ID of a receipt of another entity, or of another receipt's
// item, would overwrite that row and move it into the archived receipt.
TEST_F(ArhivaRacuna, AnArchiveNeverOverwritesAnotherEntitysReceiptOrAnotherReceiptsItem) {
    const QString zip = arhiviraj();
    QTemporaryDir van;
    ASSERT_TRUE(shell::RaspakirajZip(zip, van.path(), "*.*", false));
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    // The receipt belongs to the other entity but to the same unit, till and day as the archived
    // ones, so the entity is what sets it apart as foreign.
    const QString tudi =
        id(vlasnik,
           "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
           "DokumentFakturiranjaID, PosBlagajnaBlagajnaID, Datum, Broj, Gotovina, IznosUkupnoPotrazuje) "
           "VALUES (" +
               sql(drugiRo) + ", " + sql(pj) + ", " + sql(dokument) + ", " + sql(blagajna) +
               ", '2026-03-05', 900, 4, 4)");
    // Two at 2 make the 4 that the header carries as its total.
    const QString tudaStavka =
        id(vlasnik, "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaNaziv, IzlaznaKolicina, "
                    "IzlaznaCijena, IzlazniIznos) VALUES (" +
                        sql(tudi) + ", 1, 'Čaj', 2, 2, 4)");
    const QString z126 = "2026-03-05_18-00-01_PJ1_3_126_Z.adtg",
                  s126 = "2026-03-05_18-00-01_PJ1_3_126_S.adtg";
    const auto spremi = [&](const QString& upit) {
        ado::TADOQuery q;
        q.SetConnection(blagajnik.get());
        q.SQL.SetText(upit);
        q.Open();
        q.SaveToFile(van.path() + "/_x.adtg", ado::pfADTG);
        return procitaj(van.path() + "/_x.adtg");
    };
    // The header of receipt 126 under the other entity's receipt's ID, without items.
    const QByteArray zaglavljePodTudim =
        spremi("SELECT " + sql(tudi) +
               "::uuid AS ID, RadnaOrganizacijaID, Broj, Gotovina, "
               "'POSBlagajnaZaglavlja'::citext AS TableName FROM POSBlagajnaZaglavlja WHERE ID = " +
               sql(drugi));
    // WHERE false gives the columns without any rows. The real items name receipt 126 and would
    // not fit the changed header ID, so they could be refused first and hide the check that this
    // case is about.
    const QByteArray bezStavki =
        spremi("SELECT ID, ZaglavljeID, 'POSBlagajnaStavke'::citext AS TableName FROM "
               "POSBlagajnaStavke WHERE false");
    // The items of receipt 126, the first under the ID of the other receipt's item.
    const QByteArray stavkaPodTudom =
        spremi("SELECT CASE WHEN RedniBroj = 1 THEN " + sql(tudaStavka) +
               "::uuid ELSE ID END AS ID, ZaglavljeID, RedniBroj, RobaNaziv, 'POSBlagajnaStavke'::citext AS "
               "TableName FROM POSBlagajnaStavke WHERE ZaglavljeID = " +
               sql(drugi));
    // Both rows are sought by their own IDs, so an item moved to another receipt shows as a
    // changed ZaglavljeID. If either row were gone, the concatenation would be NULL and the text
    // empty, which also differs from the snapshot.
    const auto tudjiRacun = [&] {
        return vlasnik
            .ExecuteScalar(
                "SELECT (SELECT to_jsonb(z)::text FROM POSBlagajnaZaglavlja z WHERE z.ID = " + sql(tudi) +
                ") || (SELECT to_jsonb(s)::text FROM POSBlagajnaStavke s WHERE s.ID = " + sql(tudaStavka) +
                ")")
            .toString();
    };
    const QString prije = tudjiRacun();
    const QList<std::tuple<const char*, QByteArray, QByteArray, const char*>> slucajevi = {
        {"a header under another entity's receipt", zaglavljePodTudim, bezStavki,
         "u bazi pripada drugom poslovnom subjektu"},
        {"an item under another receipt's item", procitaj(van.path() + "/" + z126), stavkaPodTudom,
         "u bazi pripada drugom računu"},
    };
    for (const auto& [naziv, zaglavlje, stavke, poruka] : slucajevi) {
        const QString put = temp.path() + "/../arhiva_tudja.zip";
        // The archive holds receipt 126 alone, under its genuine entry names, so the names give no
        // ground for refusal.
        zapakiraj(put, {{z126, zaglavlje}, {s126, stavke}});
        try {
            const QStringList z = razmjena::RaspakirajArhivu(put, temp.path(), false);
            razmjena::UveziArhiviraneRacune(vlasnik, "POS blagajna", ro, temp.path(), z);
            ADD_FAILURE() << naziv << ": imported";
        } catch (const razmjena::EPaket& e) {
            EXPECT_TRUE(e.poruka().contains(QString::fromUtf8(poruka)))
                << naziv << ": " << e.poruka().toStdString();
        }
        EXPECT_EQ(tudjiRacun().toStdString(), prije.toStdString()) << naziv;
        QFile::remove(put);
    }
    // These rows lie in the shared unit, where racuni() would include them in the snapshots of
    // other tests.
    vlasnik.Execute("DELETE FROM POSBlagajnaStavke WHERE ZaglavljeID = " + sql(tudi));
    vlasnik.Execute("DELETE FROM POSBlagajnaZaglavlja WHERE ID = " + sql(tudi));
}

// The cashier archives the day through the export window: its progress window over the day's two
// receipts, then the folder named; the day's archive is there.
TEST_F(ArhivaRacuna, TheCashierArchivesADayThroughTheWindowWithItsProgress) {
    testsupport::postaviNeutralneKuke();
    fiskal::TKWF kwf(QStringList{program.path() + "/welmo"}, program.path() + "/welmo", "Welmo.ini");
    // The export window gets no TKWF through its constructor, so the program-wide pointer is set
    // for it and the former value is remembered.
    fiskal::TKWF* prije = shell::FiskalniObjekt;
    shell::FiskalniObjekt = &kwf;
    // Restores the pointer on every way out, a failed ASSERT included. It is declared after kwf
    // and before the window, so the window is destroyed first, then the pointer is put back, and
    // kwf goes last.
    const auto vrati = qScopeGuard([prije] { shell::FiskalniObjekt = prije; });
    razmjena::TfrmRacuniIzvoz w(nullptr, *blagajnik, "POS blagajna", ro);
    w.RunCreate();
    w.show();
    w.qPoslovneJedinice->setCurrentIndex(w.qPoslovneJedinice->findText("PJ1  Trgovina"));
    ASSERT_GE(w.qPoslovneJedinice->currentIndex(), 0);
    ASSERT_EQ(w.qBlagajne->currentIndex(), 0);
    w.dtpOdDatuma->setDate(QDate(2026, 3, 5));
    w.dtpDoDatuma->setDate(QDate(2026, 3, 5));
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    Napredci n;
    StanjaTrake traka;
    w.btnPotvrdi->click();
    EXPECT_EQ(n.naslovi, QStringList{QString::fromUtf8("Arhiviranje računa")});
    EXPECT_EQ(n.tekstovi, QStringList{QString::fromUtf8("Arhiviranje računa...")});
    EXPECT_EQ(traka.stanja, (QStringList{"0/2", "1/2", "2/2"})) << traka.stanja.join(' ').toStdString();
    // The folder named is the one SetUp wrote into the unit's row. The window was not given it by
    // the test, so it must have come from there.
    EXPECT_EQ(dijalozi.lastText(),
              QString::fromUtf8("Arhiviranje računa je obavljeno u mapu:\r\n") + arhiva.path());
    EXPECT_TRUE(QFile::exists(arhiva.path() + "/2026-03-05_PJ1_3.zip"));
}

TEST_F(ArhivaRacuna, ArchivingNeedsTheUnitsSwitchADateAndReceiptsInTheRange) {
    fiskal::TKWF kwf(QStringList{program.path() + "/welmo"}, program.path() + "/welmo", "Welmo.ini");
    razmjena::OpcijeArhiviranja o;
    o.modul = "POS blagajna";
    o.radnaOrganizacijaID = ro;
    o.poslovnaJedinicaID = pj;
    o.fiskalnaOznakaBlagajne = "3";
    // The day after the receipts: the options are valid and the range is empty, which is refused
    // with a message and not answered with a count of zero.
    o.odDatuma = o.doDatuma = QDate(2026, 3, 6);
    try {
        razmjena::ArhivirajRacune(*blagajnik, kwf, o);
        ADD_FAILURE();
    } catch (const razmjena::EPaket& e) {
        EXPECT_EQ(e.poruka(), QString::fromUtf8("Pod zadanim uvjetima ne postoje računi za arhiviranje."));
    }
    // The range now starts on the 7th and ends on the 6th, and the next lines clear the till too.
    // Both complaints are expected in one message, so the check must gather the faults and not
    // stop at the first.
    o.odDatuma = QDate(2026, 3, 7);
    o.fiskalnaOznakaBlagajne.clear();
    try {
        razmjena::ArhivirajRacune(*blagajnik, kwf, o);
        ADD_FAILURE();
    } catch (const razmjena::EPaket& e) {
        EXPECT_EQ(e.poruka(),
                  QString::fromUtf8("- Neispravno upisan datum.\r\n- Niste izabrali blagajnu.\r\n"));
    }
    // The options still have the reversed dates and no till, yet the message expected now is about
    // the unit's switch. The switch is therefore checked before them.
    testsupport::connOwner().Execute(
        "UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = 0 WHERE ID = " + sql(pj));
    try {
        razmjena::ArhivirajRacune(*blagajnik, kwf, o);
        ADD_FAILURE();
    } catch (const razmjena::EPaket& e) {
        EXPECT_TRUE(
            e.poruka().startsWith(QString::fromUtf8("Provjerite da li je za izabranu poslovnu jedinicu")));
    }
    // The unit's row is shared by the suite, and with the switch off the other tests could not
    // archive. ADD_FAILURE and EXPECT do not end the test, so this line is reached after a failed
    // check as well.
    testsupport::connOwner().Execute(
        "UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = 1 WHERE ID = " + sql(pj));
    // The folder is new for this test, so an empty list shows that none of the refused calls left
    // a file behind.
    EXPECT_TRUE(QDir(arhiva.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
