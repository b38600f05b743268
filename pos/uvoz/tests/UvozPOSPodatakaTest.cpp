// The import of a till data package: 1,000 receipts with their items come in once, the same
// package again brings nothing, and a damaged, foreign or hostile package, or an import whose
// connection dies half-way, leaves the database as it was.
#include "pos/uvoz/UvozPOSPodataka.h"

#include "pos/uvoz/KnjizenjeUvoza.h"
#include "pos/uvoz/TfrmPOSUvozPodataka.h"

#include "framework/ShellHooks.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <memory>
#include <zip.h>

namespace {

// The fixed identifiers make the base rows recognisable from one run to the next: inserts with ON
// CONFLICT DO NOTHING find them again, and the clean-up deletes by them. The first is the entity
// that every import of the fixture names as the current one, so a package made for the third one
// counts as foreign.
const QString kRO = QStringLiteral("5A1B0000-0000-4000-8000-000000000001");
const QString kPJ = QStringLiteral("5A1B0000-0000-4000-8000-000000000002");
const QString kDrugiRO = QStringLiteral("5A1B0000-0000-4000-8000-000000000009");

// The two definitions go into the package's table list with their type names, which are not the
// names the PostgreSQL queries here use. They are pasted between single quotes of an SQL literal,
// so they must contain no quote themselves. The column names have to be those the files carry; a
// file may hold fewer, as the one with four item columns in the test of the missing receipt shows.
const char* const kDefZaglavlja =
    "(ID uniqueidentifier NOT NULL, RadnaOrganizacijaID uniqueidentifier NULL, PoslovnaJedinicaID "
    "uniqueidentifier NULL, Datum datetime NULL, Broj int NULL, IznosUkupnoPotrazuje decimal(19, 4) NULL)";
const char* const kDefStavki =
    "(ID uniqueidentifier NOT NULL, ZaglavljeID uniqueidentifier NULL, RedniBroj int NULL, "
    "IzlaznaKolicina decimal(19, 4) NULL, IzlaznaCijena decimal(19, 4) NULL, "
    "IzlazniIznos decimal(19, 4) NULL)";

// Outcomes are read mostly through this connection. When the import runs on another one, only what
// that one has committed is visible here, which is what the tests with a separate connection rely
// on.
ado::TADOConnection& db() {
    return testsupport::connMain();
}

// What the test compares before and after: rows and sums of the receipts of the unit.
struct Stanje {
    // The counts and sums are restricted to the one unit, so rows that other tests or units leave
    // in the same tables do not change the comparison.
    int zaglavlja = 0, stavke = 0;
    // The sums are kept as text with two decimals, so equality is exact and a failed comparison
    // involves no floating-point rounding.
    QString iznos, kolicina;
    bool operator==(const Stanje&) const = default;
};

// Reads four independent figures: a lost row shows in a count, a row written with a wrong amount
// shows only in a sum. Called before and after an import, the two results must be equal when the
// import was to change nothing.
Stanje stanje(ado::TADOConnection& conn) {
    Stanje s;
    s.zaglavlja =
        conn.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE PoslovnaJedinicaID = '" + kPJ +
                           "'")
            .toInt();
    // Items have no unit of their own in this query, they are found through their header. An item
    // whose header is absent is therefore not counted at all.
    s.stavke =
        conn.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = "
                           "s.ZaglavljeID WHERE z.PoslovnaJedinicaID = '" +
                           kPJ + "'")
            .toInt();
    // SUM over no rows is NULL; COALESCE turns it into 0 and the cast gives it two decimals, so an
    // empty unit reads "0.00". The same holds for a receipt whose total is NULL.
    s.iznos = conn.ExecuteScalar("SELECT COALESCE(SUM(IznosUkupnoPotrazuje), 0)::numeric(19,2)::text FROM "
                                 "POSBlagajnaZaglavlja WHERE PoslovnaJedinicaID = '" +
                                 kPJ + "'")
                  .toString();
    s.kolicina =
        conn.ExecuteScalar("SELECT COALESCE(SUM(s.IzlaznaKolicina), 0)::numeric(19,2)::text FROM "
                           "POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                           "z.PoslovnaJedinicaID = '" +
                           kPJ + "'")
            .toString();
    return s;
}

// Runs the query on the main connection and persists its result. Because it is the same
// connection, it sees rows of a transaction still open there, and datotekePaketa depends on that
// to save receipts that are later rolled back. A query without rows still gives a file with its
// columns.
void spremi(const QString& sql, const QString& datoteka) {
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText(sql);
    q.Open();
    q.SaveToFile(datoteka, ado::pfADTG);
}

// Writes a ZIP of the given entries (name -> file on disk, or raw bytes when the name starts
// with "!").
void zapakiraj(const QString& zipPut, const QList<std::pair<QString, QByteArray>>& stavke) {
    // The packages of one unit and direction share one path, so an earlier archive is removed
    // first and none of its entries can stay in the new one.
    QFile::remove(zipPut);
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zipPut).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    // libzip does not copy a buffer given with the last argument 0; it reads it when the archive
    // is closed. The arrays must live until then. The vector may move its QByteArray objects while
    // growing, but their data stays where it is on the heap, so pointers already handed over
    // remain valid.
    std::vector<QByteArray> drzi;
    for (const auto& [ime, sadrzaj] : stavke) {
        drzi.push_back(sadrzaj);
        zip_source_t* src = zip_source_buffer(z, drzi.back().constData(), drzi.back().size(), 0);
        // zip_file_add returns the index of the entry, which starts at 0, or -1 on failure, hence
        // the comparison with 0. The names are stored as given, so an entry with ".." or a leading
        // slash can be made here on purpose.
        ASSERT_GE(zip_file_add(z, ime.toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8), 0);
    }
    // The archive is compressed and written only at this point, so an error in any buffer shows
    // here and not at the adding of its entry.
    ASSERT_EQ(zip_close(z), 0);
}

// Uses EXPECT and not ASSERT because ASSERT returns without a value and cannot stand in a function
// that returns one. A file that cannot be opened marks the test as failed and gives an empty
// array.
QByteArray procitaj(const QString& put) {
    QFile f(put);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << put.toStdString();
    return f.readAll();
}

// The common ground of the import tests: the files of a package are saved from queries, packed
// under a proper package name, and a copy of the archive is imported, after which the tables and
// the shown messages are compared. The fixture bears the name of the class under test, so the
// tests must write pos::uvoz::UvozPOSPodataka in full to reach that class.
class UvozPOSPodataka : public ::testing::Test {
protected:
    // Runs once for each suite, and the fixtures derived from this one run it again by
    // inheritance. Everything in it must therefore tolerate rows that already exist.
    static void SetUpTestSuite() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The entities, the unit and the server's name are the administrator's rows.
        ado::TADOConnection& c = testsupport::connOwner();
        c.Execute("INSERT INTO RadneOrganizacije (ID, Naziv) VALUES ('" + kRO +
                  "', 'Trgovina Jadran d.o.o.'), ('" + kDrugiRO +
                  "', 'Drugi subjekt d.o.o.') ON CONFLICT DO NOTHING");
        // The mark MP becomes part of the package name, as in saPOS_MP_{entity}_{unit}.zip. The
        // helpers pass the same text to NazivPaketa, and the form reads it from this row, so
        // changing it here alone would make the form look for another file.
        c.Execute("INSERT INTO FakturiranjePoslovneJedinice (ID, RadnaOrganizacijaID, Naziv, Oznaka, "
                  "OznakaDatotekeIzvoza) VALUES ('" +
                  kPJ + "', '" + kRO + "', 'Prodavaonica Split', 'PJ1', 'MP') ON CONFLICT DO NOTHING");
        // Deleting first leaves exactly one row, whatever an earlier run left. The form refuses to
        // import without the server's name.
        c.Execute("DELETE FROM PostavkeServer");
        c.Execute("INSERT INTO PostavkeServer (Naziv) VALUES ('Server')");
    }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // temporary folder that could not be created.
        ASSERT_TRUE(izvor.isValid() && rad.isValid());
        // A package already recorded is refused, so the records of earlier tests have to go or
        // their packages would be turned away here.
        db().Execute("DELETE FROM POSUvezeniPaketi");
        // The fixture makes receipts with the same identifiers each time, so those of an earlier
        // test must be gone; otherwise an import would only meet existing rows and the counts
        // would prove nothing.
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM POSBlagajnaZaglavlja WHERE PoslovnaJedinicaID = '" + kPJ + "'");
        // Cleared so that a stamp found after an import can only come from that import.
        db().Execute("UPDATE FakturiranjePoslovneJedinice SET ServerPrimio = NULL WHERE ID = '" + kPJ + "'");
        // Refusals and reports arrive as messages. The tests do not script each of them; they look
        // through the collected ones afterwards with prikazano.
        dijalozi.allowUnscriptedNotices(true);
    }

    // The package's files: 1,000 receipts of the unit with two items each, made in a
    // transaction that is rolled back, so only the files carry them. Receipt i has the total
    // i * 1,25 and items of 1 and 2 pieces.
    QMap<QString, QByteArray> datotekePaketa(const QString& ro = kRO) {
        // The rows exist only inside the transaction opened next, and the files are written while
        // it is open. The folder is not emptied, so a second call overwrites the files of the
        // first; a caller that needs both keeps the returned maps, which hold the bytes.
        const QString m = izvor.path() + '/';
        db().BeginTrans();
        // The identifier is built from the number: receipt 7 ends in 000000000007. Two calls thus
        // give the same receipts, whichever entity is passed. The unit stays the same in both
        // cases, so a package for the other entity differs from a good one only in the entity
        // column of its headers.
        db().Execute(
            "INSERT INTO POSBlagajnaZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, Datum, Broj, "
            "IznosUkupnoPotrazuje) SELECT ('5a1b0000-0000-4000-9000-' || lpad(i::text, 12, '0'))::uuid, '" +
            ro + "', '" + kPJ + "', '2026-12-17'::timestamp, i, i * 1.25 FROM generate_series(1, 1000) i");
        // Item r of a receipt has quantity r at price 1, so a receipt holds 1 + 2 = 3 pieces and a
        // thousand receipts hold 3000. The item identifiers are random and differ on each call, so
        // only packages made from the same returned map carry the same items.
        db().Execute(
            "INSERT INTO POSBlagajnaStavke (ID, ZaglavljeID, RedniBroj, IzlaznaKolicina, IzlaznaCijena, "
            "IzlazniIznos) SELECT gen_random_uuid(), z.ID, r, r, 1, r FROM POSBlagajnaZaglavlja z CROSS JOIN "
            "generate_series(1, 2) r WHERE z.PoslovnaJedinicaID = '" +
            kPJ + "'");
        // The list names three tables, with the headers before their items. The number shows in
        // the message about a missing file ("1/3"), and the order is what lets the test of the
        // killed connection stop between receipts and items. The unit's definition names two
        // columns although its file carries more.
        spremi(
            QString("SELECT * FROM (VALUES ('FakturiranjePoslovneJedinice', '(ID uniqueidentifier NOT NULL, "
                    "Naziv "
                    "nvarchar(50) NULL)'), ('POSBlagajnaZaglavlja', '%1'), ('POSBlagajnaStavke', '%2')) AS "
                    "t(NazivVezneTablice, SQLZaCreateTable)")
                .arg(kDefZaglavlja, kDefStavki),
            m + "_ListaTablica.ADTG");
        // No sales documents are carried, but the file of their identifiers is still supplied. The
        // condition false gives the column without a row.
        spremi("SELECT ID FROM FakturiranjeZaglavlja WHERE false", m + "FakturiranjeZaglavlja_ID.ADTG");
        // KlijentPoslao is not read from the table but set to a fixed time, so the test can expect
        // precisely that time in ServerPrimio of the unit after the import.
        spremi("SELECT ID, Naziv, Oznaka, RadnaOrganizacijaID, '2026-12-18 10:00'::timestamp AS "
               "KlijentPoslao FROM "
               "FakturiranjePoslovneJedinice WHERE ID = '" +
                   kPJ + "'",
               m + "FakturiranjePoslovneJedinice.ADTG");
        spremi("SELECT ID FROM FakturiranjePoslovneJedinice WHERE ID = '" + kPJ + "'",
               m + "FakturiranjePoslovneJedinice_ID.ADTG");
        const QString zaglavlja =
            "SELECT ID, RadnaOrganizacijaID, PoslovnaJedinicaID, Datum, Broj, IznosUkupnoPotrazuje "
            "FROM POSBlagajnaZaglavlja WHERE PoslovnaJedinicaID = '" +
            kPJ + "' ORDER BY Broj";
        spremi(zaglavlja, m + "POSBlagajnaZaglavlja.ADTG");
        // The identifier file is cut from the same query as the data file, so the two name the
        // same rows. The item file and its identifiers are made the same way below.
        spremi("SELECT ID FROM (" + zaglavlja + ") z", m + "POSBlagajnaZaglavlja_ID.ADTG");
        const QString stavke =
            "SELECT s.ID, s.ZaglavljeID, s.RedniBroj, s.IzlaznaKolicina, s.IzlaznaCijena, "
            "s.IzlazniIznos FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = "
            "s.ZaglavljeID WHERE z.PoslovnaJedinicaID = '" +
            kPJ + "'";
        spremi(stavke, m + "POSBlagajnaStavke.ADTG");
        spremi("SELECT ID FROM (" + stavke + ") s", m + "POSBlagajnaStavke_ID.ADTG");
        // Takes the receipts and items back out of the database; the files already on disk are not
        // affected. Without it the tests would find the rows present before any import ran.
        db().RollbackTrans();
        QMap<QString, QByteArray> d;
        // The filter skips the archives, which are built in this same folder. Holding the contents
        // in memory lets a test cut, drop or replace one file without touching the others.
        for (const QString& ime : QDir(m).entryList({"*.ADTG"}, QDir::Files))
            d.insert(ime, procitaj(m + ime));
        return d;
    }

    // The entity passed here goes only into the file name, while the entity inside the rows was
    // decided in datotekePaketa. Keeping the two apart allows a package whose name is foreign and
    // one whose rows are.
    QString paket(const QMap<QString, QByteArray>& datoteke, const QString& ro = kRO) {
        const QString put =
            izvor.path() + '/' + pos::uvoz::NazivPaketa(pos::uvoz::VrstaUvoza::SaPOS, "MP", ro, kPJ);
        QList<std::pair<QString, QByteArray>> stavke;
        // The map runs in key order, so the entries are packed in alphabetical order and not in
        // the order in which they were added.
        for (auto it = datoteke.cbegin(); it != datoteke.cend(); ++it)
            stavke.append({it.key(), it.value()});
        zapakiraj(put, stavke);
        return put;
    }

    // Imports a copy of the package (the import deletes the file it was given, or renames a
    // refused one).
    bool uvezi(const QString& paketPut, ado::TADOConnection& conn = db(),
               std::function<void(const QString&)> nakonTablice = {}) {
        // Apart from the direction the options keep their defaults, so the MERGE import is on and
        // the logins are off. The callback, when given, is called while the import's transaction
        // is still open.
        pos::uvoz::OpcijeUvoza o;
        o.vrsta = pos::uvoz::VrstaUvoza::SaPOS;
        return uveziSOpcijama(paketPut, o, conn, std::move(nakonTablice));
    }
    // The single way of the fixture's helpers into UveziPaket. The current entity is always the
    // first one, independent of the package, so a test makes a package foreign by changing the
    // package and not the call.
    bool uveziSOpcijama(const QString& paketPut, const pos::uvoz::OpcijeUvoza& o,
                        ado::TADOConnection& conn = db(),
                        std::function<void(const QString&)> nakonTablice = {}) {
        // The copy keeps the file name because the entity and the unit are read from it. The
        // original stays, which lets a test import the same archive twice.
        const QString kopija = rad.path() + "/paket/" + QFileInfo(paketPut).fileName();
        QDir().mkpath(rad.path() + "/paket");
        // The unpack folder is separate from the one with the package and outlives the call, so a
        // test can put something into it beforehand and look at what is left afterwards.
        QDir().mkpath(rad.path() + "/mapa");
        // QFile::copy does not overwrite an existing file; a leftover copy would make it fail.
        QFile::remove(kopija);
        EXPECT_TRUE(QFile::copy(paketPut, kopija));
        pos::uvoz::UvozPOSPodataka uvoz(conn, o);
        // The callback is attached to the importer and not passed to UveziPaket, so it has to be
        // set before the call.
        uvoz.NakonTablice = std::move(nakonTablice);
        return pos::uvoz::UveziPaket(conn, uvoz, rad.path() + "/mapa", kopija, kRO);
    }
    // The server-to-till direction with the limit to identifiers of the package switched off. The
    // connection can be chosen because the tables a login may write decide what is taken over.
    bool uveziNaPOS(const QString& paketPut, bool uvozLogina = false, ado::TADOConnection& conn = db()) {
        pos::uvoz::OpcijeUvoza o;
        o.vrsta = pos::uvoz::VrstaUvoza::NaPOS;
        o.dohvatiSamoZaIDoveIzUvoza = false;
        o.uvozLogina = uvozLogina;
        return uveziSOpcijama(paketPut, o, conn);
    }
    // The till's load of the server's administration data (the modules, the currencies), which
    // only the administrator writes: his import.
    bool uveziNaPOSKaoAdministrator(const QString& paketPut, bool uvozLogina = false) {
        // The import commits on the owner's connection, and the tests then read the result through
        // the main one.
        return uveziNaPOS(paketPut, uvozLogina, testsupport::connOwner());
    }
    // The server-to-till package of every file saved in the source folder.
    QString paketMapeNaPOS() {
        // Packs whatever ADTG files lie in the folder. A caller must empty it with ocistiIzvor
        // before saving its own files, or files of an earlier package would go along.
        const QString m = izvor.path() + '/';
        QList<std::pair<QString, QByteArray>> datoteke;
        for (const QString& ime : QDir(m).entryList({"*.ADTG"}, QDir::Files))
            datoteke.append({ime, procitaj(m + ime)});
        const QString put = m + pos::uvoz::NazivPaketa(pos::uvoz::VrstaUvoza::NaPOS, "MP", kRO, kPJ);
        zapakiraj(put, datoteke);
        return put;
    }
    // Removing the directory itself is the short way to empty it; it must be made again at once
    // because the temporary folder's path goes on being used.
    void ocistiIzvor() {
        QDir(izvor.path()).removeRecursively();
        QDir().mkpath(izvor.path());
    }

    // Whether any message shown holds the text.
    bool prikazano(const QString& dio) const {
        // Looks for a part of a message and not the whole text, so a test can check the reason and
        // leave out what surrounds it. It searches everything since the last clear(), which is why
        // repeated cases clear the dialogs first.
        for (const auto& p : dijalozi.shown())
            if (p.text.contains(dio))
                return true;
        return false;
    }
    QString poruke() const {
        QStringList t;
        for (const auto& p : dijalozi.shown())
            t << p.text;
        return t.join(" | ");
    }

    // Separate folders for making packages and for importing them, new for each test and deleted
    // with the fixture object.
    QTemporaryDir izvor, rad;
    testsupport::ScriptedDialogs dijalozi;
};

// Goes through the whole ordinary path and then repeats it with the very same archive, which the
// repeat finds already recorded. The figures after the refusal must be those after the first
// import, and the number of records must stay at one.
TEST_F(UvozPOSPodataka, AThousandReceiptsComeInOnceAndTheSamePackageAgainIsRefused) {
    const QString p = paket(datotekePaketa());
    const Stanje prije = stanje(db());
    EXPECT_EQ(prije, Stanje({0, 0, "0.00", "0.00"}));
    ASSERT_TRUE(uvezi(p)) << poruke().toStdString();
    // 1,25 * (1 + ... + 1000) = 1,25 * 500500 = 625625; items 1 + 2 per receipt.
    EXPECT_EQ(stanje(db()), Stanje({1000, 2000, "625625.00", "3000.00"}));
    // The expected text is the sending time that datotekePaketa wrote into the unit's
    // KlijentPoslao, now found in a different column of the receiving database.
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT to_char(ServerPrimio, 'DD.MM.YYYY HH24:MI') FROM FakturiranjePoslovneJedinice "
                      "WHERE ID = '" +
                      kPJ + "'")
                  .toString(),
              "18.12.2026 10:00")
        << "the unit is stamped with the till's sending time";
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM POSUvezeniPaketi").toInt(), 1);

    // Without clearing, a message of the first import could be taken for one of the second.
    dijalozi.clear();
    EXPECT_FALSE(uvezi(p));
    EXPECT_TRUE(prikazano("već je uvezen")) << poruke().toStdString();
    EXPECT_EQ(stanje(db()), Stanje({1000, 2000, "625625.00", "3000.00"}));
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM POSUvezeniPaketi").toInt(), 1);
}

// Both archives have the same file name and rows, and the second is accepted. The refusal of a
// repeated package therefore does not go by the name, and what keeps the rows from doubling here
// is the merge by their identifiers. The same map is used twice because a new call of
// datotekePaketa would bring new item identifiers.
TEST_F(UvozPOSPodataka, AnotherPackageWithTheSameRowsChangesNothingAndAddsNoRow) {
    auto d = datotekePaketa();
    ASSERT_TRUE(uvezi(paket(d)));
    const Stanje nakon = stanje(db());
    // The same rows in a package of other bytes (one more file): merged again, nothing doubles.
    d.insert("Napomena.txt", "drugi prijenos");
    // The added text file belongs to no table of the list, and the package is accepted with it.
    ASSERT_TRUE(uvezi(paket(d))) << poruke().toStdString();
    EXPECT_EQ(stanje(db()), nakon);
}

TEST_F(UvozPOSPodataka, ADamagedForeignOrHostilePackageIsRefusedAndChangesNothing) {
    const auto dobar = datotekePaketa();
    // Overwrites the files on disk that the first package was read from; that one is held in
    // memory and is not affected.
    const auto drugiSubjekt = datotekePaketa(kDrugiRO);
    // The package is made by a function that runs only when its case is reached. Most cases write
    // to the same path, so building them all in advance would leave just the last one.
    struct Slucaj {
        const char* naziv;
        std::function<QString()> napravi;
        QString poruka;
    };
    const std::vector<Slucaj> slucajevi = {
        {"ZIP cut in the middle",
         [&] {
             // A ZIP archive keeps its directory at the end, so half the file has lost it. The
             // file object is destroyed on leaving the function, which writes the bytes out before
             // the caller opens the path.
             const QString p = paket(dobar);
             QByteArray b = procitaj(p);
             QFile f(p);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(b.left(b.size() / 2));
             return p;
         },
         "nije ispravna ZIP datoteka"},
        {"table file cut in the middle",
         [&] {
             // Here the archive itself is intact and only one recordset in it is short. The reason
             // has to come from reading the table file, and the message names it.
             auto d = dobar;
             d["POSBlagajnaStavke.ADTG"] =
                 d["POSBlagajnaStavke.ADTG"].left(d["POSBlagajnaStavke.ADTG"].size() / 2);
             return paket(d);
         },
         "POSBlagajnaStavke.ADTG nije ispravna"},
        {"listed table file missing",
         [&] {
             // The identifier file of the items stays in, so one of three listed tables lacks its
             // data.
             auto d = dobar;
             d.remove("POSBlagajnaStavke.ADTG");
             return paket(d);
         },
         "nedostaje 1/3 datoteka."},
        {"entry leaving the folder",
         [&] {
             // Counted from the unpack folder, two steps up is the directory that holds the
             // temporary work folder. Where that is /tmp, such a file would appear as
             // /tmp/izvan.ADTG, which is looked for after each case, as it is for the absolute
             // entry.
             auto d = dobar;
             d.insert("../../izvan.ADTG", "x");
             return paket(d);
         },
         "izvan mape paketa"},
        {"absolute entry",
         [&] {
             auto d = dobar;
             d.insert("/tmp/izvan.ADTG", "x");
             return paket(d);
         },
         "izvan mape paketa"},
        {"entity of the name is not the current one", [&] { return paket(dobar, kDrugiRO); },
         "pripada drugom poslovnom subjektu"},
        {"rows of another entity inside", [&] { return paket(drugiSubjekt); }, "drugog poslovnog subjekta"},
        {"table name carrying SQL",
         [&] {
             // Replaces the table list by one whose single table name goes on into a second
             // statement. It must be refused as a name the database does not have. The count of
             // items after the case would fail if the table had been dropped.
             auto d = dobar;
             const QString m = izvor.path() + "/lista.ADTG";
             spremi("SELECT * FROM (VALUES ('POSBlagajnaZaglavlja; DROP TABLE POSBlagajnaStavke', '(ID "
                    "int)')) AS "
                    "t(NazivVezneTablice, SQLZaCreateTable)",
                    m);
             d["_ListaTablica.ADTG"] = procitaj(m);
             return paket(d);
         },
         "tablice kojih nema u bazi"},
        {"a table file that unpacks a thousandfold",
         [&] {
             auto d = dobar;
             // 64 << 20 is 67,108,864 equal bytes. Deflate shrinks such a run about a thousand
             // times, so the entry takes some 65 KB in the archive while its unpacked size is a
             // thousandfold.
             d["POSBlagajnaStavke.ADTG"] = QByteArray(64 << 20, ' ');
             return paket(d);
         },
         "nije moguće raspakirati (oštećen, nepotpun ili prevelik)"},
        {"a file the disk refuses",
         [&] {
             // The package's note unpacks to a device that is always full: the opening and the
             // buffered write succeed, the bytes are refused only when they reach the disk.
             EXPECT_TRUE(QDir().mkpath(rad.path() + "/mapa"));
             // The link is laid under the name the entry will be unpacked to, so writing the entry
             // goes to the device. It can be created only if nothing of that name is in the folder
             // yet.
             EXPECT_TRUE(QFile::link("/dev/full", rad.path() + "/mapa/Napomena.txt"));
             auto d = dobar;
             d.insert("Napomena.txt", "drugi prijenos");
             return paket(d);
         },
         "nije moguće raspakirati: datoteka nije zapisana na disk.\r\n" + rad.path() +
             "/mapa/Napomena.txt: na disku nema mjesta ili sustav nema dovoljno resursa"},
        {"not a package name",
         [&] {
             // A good package under a name without entity and unit. QFile::rename does not
             // overwrite, so the target is removed first. The new path is returned because the
             // copy and its refused form are named after it.
             const QString p = paket(dobar);
             const QString drugo = izvor.path() + "/podaci.zip";
             QFile::remove(drugo);
             QFile::rename(p, drugo);
             return drugo;
         },
         "nije paket podataka za uvoz"},
    };
    // Taken once for all cases: each must leave the tables as they were before the first, so a
    // trace left by one case also fails those after it.
    const Stanje prije = stanje(db());
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        dijalozi.clear();
        // Must run before the import and after the dialogs are cleared, and the returned path is
        // needed again to find the copy.
        const QString paketPut = s.napravi();
        EXPECT_FALSE(uvezi(paketPut));
        EXPECT_TRUE(prikazano(s.poruka)) << poruke().toStdString();
        // The refused package is kept beside, not offered again.
        const QString kopija = rad.path() + "/paket/" + QFileInfo(paketPut).fileName();
        EXPECT_TRUE(QFileInfo::exists(kopija + ".odbijen"));
        EXPECT_FALSE(QFileInfo::exists(kopija));
        EXPECT_EQ(stanje(db()), prije);
        // A refused package must not be recorded either, since a record would make a later,
        // corrected delivery of the same content look already imported.
        EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM POSUvezeniPaketi").toInt(), 0);
        EXPECT_FALSE(QFileInfo::exists(izvor.path() + "/izvan.ADTG"));
        EXPECT_FALSE(QFileInfo::exists("/tmp/izvan.ADTG"));
        // Asks about the link itself and not about the device it points to.
        EXPECT_FALSE(QFileInfo(rad.path() + "/mapa/Napomena.txt").isSymLink())
            << "nothing left of a refused file";
    }
}

// The receipts have been written but not committed when the connection dies, so the server drops
// them with the transaction. The comparison shows that the receipts, the items and the package
// record belong to one transaction.
TEST_F(UvozPOSPodataka, AnImportWhoseConnectionIsKilledHalfWayLeavesNothing) {
    const QString p = paket(datotekePaketa());
    const Stanje prije = stanje(db());
    // The import gets its own connection because the main one has to survive: it sends the
    // termination and reads the tables afterwards.
    auto veza = testsupport::newConnection();
    // The process number must be asked before the import starts, on the connection that will be
    // ended.
    const int pid = veza->ExecuteScalar("SELECT pg_backend_pid()").toInt();
    bool ubijena = false;
    EXPECT_FALSE(uvezi(p, *veza, [&](const QString& tablica) {
        // The receipts are written; the process dies before their items.
        if (tablica.compare("POSBlagajnaZaglavlja", Qt::CaseInsensitive) == 0 && !ubijena) {
            // pg_terminate_backend returns true when the signal was sent, so the flag proves that
            // the callback was reached and the connection hit. Without the later check of the
            // flag, an import failing earlier for another reason would pass the test. The flag
            // also prevents a second call.
            ubijena = db().ExecuteScalar(QString("SELECT pg_terminate_backend(%1)").arg(pid)).toBool();
        }
    }));
    EXPECT_TRUE(ubijena);
    EXPECT_EQ(stanje(db()), prije);
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM POSUvezeniPaketi").toInt(), 0);
}

// Row by row (under 100 rows), an item naming a receipt that is in neither the package nor the
// database is refused with the column named; the other item comes in and the report lists
// the refusal once.
TEST_F(UvozPOSPodataka, AnItemOfAReceiptMissingEverywhereIsRefusedWithItsColumnNamed) {
    // The first identifier is put into the database just below, so its item has a receipt although
    // the package brings none. The second exists in neither place.
    const QString postojeci = "5a1b0000-0000-4000-9000-000000000001";
    const QString nepostojeci = "5a1b0000-0000-4000-9000-0000000000ff";
    db().Execute(
        "INSERT INTO POSBlagajnaZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, Broj) VALUES ('" +
        postojeci + "', '" + kRO + "', '" + kPJ + "', 1)");
    const QString m = izvor.path() + '/';
    spremi(
        QString("SELECT 'POSBlagajnaStavke' AS NazivVezneTablice, '%1' AS SQLZaCreateTable").arg(kDefStavki),
        m + "_ListaTablica.ADTG");
    spremi("SELECT ID FROM FakturiranjeZaglavlja WHERE false", m + "FakturiranjeZaglavlja_ID.ADTG");
    // The casts in the first row give the columns their types for the rows after it. Quantity 2
    // belongs to the existing receipt, 3 and 4 to the absent one, so a wrongly accepted item would
    // show as a sum of 5.00, 6.00 or 9.00. Two items fail for the same reason so that the single
    // listing can be checked.
    const QString stavke = "SELECT * FROM (VALUES (gen_random_uuid(), '" + postojeci +
                           "'::uuid, 1, 2::numeric(19,4)), (gen_random_uuid(), '" + nepostojeci +
                           "', 2, 3), (gen_random_uuid(), '" + nepostojeci +
                           "', 3, 4)) AS v(ID, ZaglavljeID, RedniBroj, IzlaznaKolicina)";
    spremi(stavke, m + "POSBlagajnaStavke.ADTG");
    spremi("SELECT ID FROM POSBlagajnaStavke WHERE false", m + "POSBlagajnaStavke_ID.ADTG");
    QMap<QString, QByteArray> d;
    // The files are named one by one, so only these four make up the package whatever else is in
    // the folder.
    for (const QString ime : {"_ListaTablica.ADTG", "FakturiranjeZaglavlja_ID.ADTG", "POSBlagajnaStavke.ADTG",
                              "POSBlagajnaStavke_ID.ADTG"})
        d.insert(ime, procitaj(m + ime));
    // Refused rows do not fail the package: the import succeeds and reports them.
    ASSERT_TRUE(uvezi(paket(d))) << poruke().toStdString();
    // One receipt and one item of 2 pieces. The receipt was inserted without a total, so its sum
    // reads 0.00.
    EXPECT_EQ(stanje(db()), Stanje({1, 1, "0.00", "2.00"}));
    // The beginning of the message carries the table and the column; the text stops where the
    // referenced table's name would follow.
    const QString odbijeno =
        "[redovno ažuriranje] Kolonu POSBlagajnaStavke.ZaglavljeID nije moguće ažurirati s matičnim podatkom "
        "koji još ne postoji.\r\n* Nema zapisa na koji podatak upućuje: u tablici \"";
    EXPECT_TRUE(prikazano(" uz ove greške:\r\n\r\n" + odbijeno)) << poruke().toStdString();
    for (const auto& p : dijalozi.shown())
        EXPECT_LE(p.text.count(odbijeno), 1) << "the same refusal is listed once";
}

// Logins are never made from a package; with "Uvoz logina" the rights of the server's users
// stay out too (their user numbers name other roles here), the module list comes in.
TEST_F(UvozPOSPodataka, TheServersUserRightsNeverComeInWithTheLogins) {
    const QString modul = "5a1b0000-0000-4000-e000-000000000001";
    // Runs before the first case and after each one, so that a row found was written by the case
    // being checked.
    const auto ocisti = [&] {
        testsupport::vlasnikVeze(db()).Execute("DELETE FROM Prava WHERE UserID = 424242");
        testsupport::connOwner().Execute("DELETE FROM Moduli WHERE ID = '" + modul + "'");
    };
    ocisti();
    ocistiIzvor();
    const QString m = izvor.path() + '/';
    // The list mixes the logins, the modules and the user rights so that one package shows how
    // each is treated.
    spremi("SELECT * FROM (VALUES ('POSIzvozLogini', '(name nvarchar(128) NULL, pwd nvarchar(256) NULL)'), "
           "('Moduli', '(ID uniqueidentifier NOT NULL, Naziv nvarchar(50) NULL)'), ('Prava', '(ID "
           "uniqueidentifier NOT NULL, UserID int NULL)')) AS t(NazivVezneTablice, SQLZaCreateTable)",
           m + "_ListaTablica.ADTG");
    spremi("SELECT ID FROM FakturiranjeZaglavlja WHERE false", m + "FakturiranjeZaglavlja_ID.ADTG");
    // The name is checked against the roles of the database server after each case; a role of that
    // name would mean that a login had been created from the package.
    spremi("SELECT 'sef'::text AS name, 'SCRAM-SHA-256$4096:abc'::text AS pwd", m + "POSIzvozLogini.ADTG");
    spremi("SELECT '" + modul + "'::uuid AS ID, 'Zz modul uvoza'::text AS Naziv", m + "Moduli.ADTG");
    spremi("SELECT gen_random_uuid() AS ID, 424242 AS UserID", m + "Prava.ADTG");
    const QString p = paketMapeNaPOS();
    const struct {
        const char* slucaj;
        bool uvozLogina;
        int moduli;
        const char* poruka;
    } slucajevi[] = {
        {"without the logins: none of their tables", false, 0, nullptr},
        {"with the logins: the modules only", true, 1,
         "Uvoz logina nije dopušten: prijave na SQL server otvara administrator baze podataka.\r\nLogini iz "
         "paketa nisu uvezeni.\r\nPrava i postavke korisnika poslužitelja (Prava) nisu uvezeni; korisnicima "
         "ih dodjeljuje administrator."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        dijalozi.clear();
        // Both cases import copies of one archive, and the second would be refused as already
        // imported while the first one's record exists.
        db().Execute("DELETE FROM POSUvezeniPaketi");
        // The administrator may write these tables, so whatever stays out does so because of the
        // import's rules and not for want of rights.
        ASSERT_TRUE(uveziNaPOSKaoAdministrator(p, s.uvozLogina)) << poruke().toStdString();
        EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM Prava WHERE UserID = 424242").toInt(), 0);
        EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM Moduli WHERE ID = '" + modul + "'").toInt(),
                  s.moduli);
        EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM pg_roles WHERE rolname = 'sef'").toInt(), 0);
        if (s.poruka)
            EXPECT_TRUE(prikazano(QString::fromUtf8(s.poruka))) << poruke().toStdString();
        else
            EXPECT_FALSE(prikazano("Uvoz logina")) << poruke().toStdString();
        ocisti();
    }
}

// The currencies of a till take the identifiers of the server's package. This database has
// HRK and EUR as a new installation ships them (with their two rate rows: HRK shown in EUR and
// EUR shown in HRK) and USD, with references from the rate tables and a price list; after the
// import every reference of a currency that moved points at its new identifier, in the same
// number per table, and nothing else changed.
class UskladivanjeValuta : public UvozPOSPodataka {
protected:
    // A fixed identifier, the same in this database and in the package, so USD must come through
    // unchanged. It is also what the clean-up deletes by.
    static constexpr const char* kUsd = "5a1b0000-0000-4000-a000-000000000003";
    // The fixture's own rate rows, told from the shipped ones by their name.
    static constexpr const char* kNazivTecajaProbe = "Tečaj probe uvoza";
    // The referencing columns the fixture fills.
    inline static const QList<std::pair<QString, QString>> kReference = {
        {"ValuteTecajevi", "ValutaID"},
        {"ValuteTecajevi", "ValutaIskazaID"},
        {"FakturiranjeProdajniCjenikZaglavlja", "ValutaID"}};

    // This database's HRK and EUR identifiers, as SetUp found them.
    QString hrk, eur;

    void SetUp() override {
        UvozPOSPodataka::SetUp();
        // Cleans before inserting as well as after the test, because an interrupted run would
        // leave its rows behind and the counts would be wrong.
        ocisti();
        // The currencies and their rates are the administrator's rows. A database without the
        // shipped code list is given them as a new installation ships them.
        ado::TADOConnection& admin = testsupport::connOwner();
        // Inserts only when both currencies are missing. If just one were present nothing is
        // added, and the check for exactly two stops the test.
        if (admin.ExecuteScalar("SELECT COUNT(*) FROM Valute WHERE TroslovnaOznaka IN ('HRK', 'EUR')")
                .toInt() == 0) {
            admin.Execute("INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Kuna', 'kn', 'HRK'), "
                          "('Euro', '€', 'EUR')");
            // Joins each currency with the other one, which gives two rates: HRK shown in EUR and
            // EUR shown in HRK. The identifiers are selected because the database itself assigned
            // them in the insert before.
            admin.Execute(
                "INSERT INTO ValuteTecajevi (ValutaID, Naziv, ValutaIskazaID) SELECT a.ID, a.Naziv, "
                "b.ID FROM Valute a JOIN Valute b ON b.TroslovnaOznaka <> a.TroslovnaOznaka WHERE "
                "a.TroslovnaOznaka IN ('HRK', 'EUR') AND b.TroslovnaOznaka IN ('HRK', 'EUR')");
        }
        ASSERT_EQ(
            db().ExecuteScalar("SELECT COUNT(*) FROM Valute WHERE TroslovnaOznaka IN ('HRK', 'EUR')").toInt(),
            2);
        // Read anew each time and not kept as constants, since every successful import in these
        // tests can give the two currencies other identifiers. The text form is in lower case, as
        // are the keys that noviKljuc makes, so the later text comparisons match.
        hrk = db().ExecuteScalar("SELECT ID::text FROM Valute WHERE TroslovnaOznaka = 'HRK'").toString();
        eur = db().ExecuteScalar("SELECT ID::text FROM Valute WHERE TroslovnaOznaka = 'EUR'").toString();
        admin.Execute(
            QString("INSERT INTO Valute (ID, Naziv, TroslovnaOznaka) VALUES ('%1', 'Američki dolar', 'USD')")
                .arg(kUsd));
        // Rates: two HRK shown in EUR, one USD shown in EUR; price lists: one in HRK, two in EUR.
        // (The daily rates of "Tečajevi" are of the document currencies, FakturiranjeValute.)
        admin.Execute(
            QString("INSERT INTO ValuteTecajevi (ValutaID, ValutaIskazaID, Naziv) VALUES ('%1', '%2', "
                    "'%4'), ('%1', '%2', '%4'), ('%3', '%2', '%4')")
                .arg(hrk, eur, kUsd, kNazivTecajaProbe));
        // One price list in HRK and two in EUR: different numbers, so references that ended up at
        // the wrong currency would show.
        db().Execute(
            QString("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (ValutaID) VALUES ('%1'), ('%2'), "
                    "('%2')")
                .arg(hrk, eur));
    }
    void TearDown() override { ocisti(); }

    // The fixture's own rows go; the shipped currencies and rates stay, under the identifiers the
    // last import gave them.
    static void ocisti() {
        ado::TADOConnection& c = db();
        // The table goes before the function because its trigger uses the function, and PostgreSQL
        // does not drop a function that a trigger still depends on. Dropping the table removes the
        // trigger with it.
        testsupport::vlasnikVeze(c).Execute("DROP TABLE IF EXISTS zzUskladivanjeProba");
        testsupport::vlasnikVeze(c).Execute("DROP FUNCTION IF EXISTS zz_uskladivanje_odbij()");
        // Price lists and rates are deleted before the currency at the end, as their columns refer
        // to it.
        c.Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja WHERE ValutaID IN (SELECT ID FROM Valute "
                  "WHERE TroslovnaOznaka IN ('HRK', 'EUR', 'USD'))");
        ado::TADOConnection& admin = testsupport::connOwner();
        // The constant stands on the left of IN, so a rate goes when either of its two currency
        // columns is USD, along with those carrying the fixture's name.
        admin.Execute(
            QString("DELETE FROM ValuteTecajevi WHERE Naziv = '%1' OR '%2' IN (ValutaID, ValutaIskazaID)")
                .arg(kNazivTecajaProbe, kUsd));
        admin.Execute(QString("DELETE FROM Valute WHERE ID = '%1'").arg(kUsd));
    }

    // A case's identifier by its role: this database's HRK or EUR ("hrk", "eur"), USD's ("usd"),
    // or one new to this database ("novi1", "novi2": made once per case).
    QString oznaka(const QString& uloga, const QString& novi1, const QString& novi2) const {
        // The case tables name roles because the real identifiers are known only after SetUp,
        // which runs anew inside the loop. Text other than the four names tested here gives the
        // second new identifier.
        if (uloga == "hrk")
            return hrk;
        if (uloga == "eur")
            return eur;
        if (uloga == "usd")
            return kUsd;
        return uloga == "novi1" ? novi1 : novi2;
    }
    static QString noviKljuc() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

    // Rows of every fixture column per identifier ("ValuteTecajevi.ValutaID@<id>" -> rows).
    static std::map<std::string, int> reference() {
        // The counts are keyed by column and identifier together, so a reference moved to the
        // wrong currency changes two entries even when the total number stays the same.
        std::map<std::string, int> m;
        for (const auto& [t, k] : kReference) {
            ado::TADOQuery q;
            q.SetConnection(&db());
            // Empty references are left out; grouping by the first output column counts the rows
            // per identifier.
            q.SQL.SetText("SELECT " + k + "::text AS v, COUNT(*) AS n FROM " + t + " WHERE " + k +
                          " IS NOT NULL GROUP BY 1");
            q.Open();
            for (q.First(); !q.Eof(); q.Next())
                m[(t + '.' + k + '@' + q.FieldByName("v").AsString()).toStdString()] =
                    q.FieldByName("n").AsInteger();
        }
        return m;
    }
    // One line with the mark, identifier and name of all three currencies in a fixed order.
    // Comparing it covers a currency lost, doubled, renamed or given another identifier.
    static QString valute() {
        return db()
            .ExecuteScalar(
                "SELECT string_agg(TroslovnaOznaka || '=' || ID::text || ' ' || Naziv, ', ' ORDER BY "
                "TroslovnaOznaka) FROM Valute WHERE TroslovnaOznaka IN ('HRK', 'EUR', 'USD')")
            .toString();
    }

    // A server-to-till package carrying only the currencies, HRK and EUR under the given
    // identifiers.
    QString paketValuta(const QString& hrk, const QString& eur) {
        // The parameters hide the members of the same names: here they are the identifiers the
        // package gives, not those this database has.
        ocistiIzvor();
        const QString m = izvor.path() + '/';
        spremi(
            "SELECT 'Valute' AS NazivVezneTablice, '(ID uniqueidentifier NOT NULL, Naziv nvarchar(50) NULL, "
            "TroslovnaOznaka nvarchar(3) NULL)' AS SQLZaCreateTable",
            m + "_ListaTablica.ADTG");
        spremi("SELECT ID FROM FakturiranjeZaglavlja WHERE false", m + "FakturiranjeZaglavlja_ID.ADTG");
        // The casts in the first row settle the column types, so the other rows can be written as
        // plain text.
        const QString redovi =
            QString("SELECT * FROM (VALUES ('%1'::uuid, 'Kuna'::text, 'HRK'::text), ('%2', "
                    "'Euro', 'EUR'), ('%3', 'Američki dolar', 'USD')) AS v(ID, Naziv, "
                    "TroslovnaOznaka)")
                .arg(hrk, eur, kUsd);
        spremi(redovi, m + "Valute.ADTG");
        spremi("SELECT ID FROM (" + redovi + ") v", m + "Valute_ID.ADTG");
        return paketMapeNaPOS();
    }
};

// The exchange is the hardest case, as each new identifier is still held by the other currency
// when the move begins. The case with the same identifiers shows that an import with nothing to
// move leaves every reference where it was.
TEST_F(UskladivanjeValuta, EveryReferenceFollowsTheCurrencyToItsNewIdentifier) {
    const struct {
        const char* slucaj;
        QString hrk, eur;           // the package's identifiers (roles, see oznaka())
        QString hrkNakon, eurNakon; // this database's afterwards
    } slucajevi[] = {
        {"both new", "novi1", "novi2", "novi1", "novi2"},
        {"only EUR new", "hrk", "novi2", "hrk", "novi2"},
        {"the two exchanged", "eur", "hrk", "eur", "hrk"},
        {"the same identifiers", "hrk", "eur", "hrk", "eur"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        // Each case starts from rebuilt rows and freshly read identifiers, since the one before
        // has moved the currencies. The calls come in addition to those the framework makes around
        // the whole test.
        TearDown();
        SetUp();
        const QString novi1 = noviKljuc(), novi2 = noviKljuc();
        const QString hrkNakon = oznaka(s.hrkNakon, novi1, novi2),
                      eurNakon = oznaka(s.eurNakon, novi1, novi2);
        const std::map<std::string, int> prije = reference();
        // Before: HRK in three columns (two fixture rates and the shipped one, the shipped EUR rate
        // shown in it, a price list), EUR in three (the shipped rate, four rates shown in it, two
        // price lists), USD in one.
        ASSERT_EQ(prije.size(), 7u);
        ASSERT_TRUE(
            uveziNaPOSKaoAdministrator(paketValuta(oznaka(s.hrk, novi1, novi2), oznaka(s.eur, novi1, novi2))))
            << poruke().toStdString();
        std::map<std::string, int> ocekivano;
        // The old identifiers are first turned into the marks HRK and EUR and only then into the
        // new ones. Replacing directly would go wrong in the exchange: HRK's identifier would
        // become EUR's, and the second replacement would turn it back together with the real EUR
        // entries. The table and column names in the keys contain neither mark.
        for (const auto& [stari, n] : prije) {
            QString kljuc = QString::fromStdString(stari);
            kljuc.replace(hrk, "HRK").replace(eur, "EUR");
            ocekivano[kljuc.replace("HRK", hrkNakon).replace("EUR", eurNakon).toStdString()] = n;
        }
        EXPECT_EQ(reference(), ocekivano);
        // The names must stay with their currencies: an identifier that moved without its row's
        // other columns would show here and not in the counts of references.
        EXPECT_EQ(valute(),
                  QString("EUR=%1 Euro, HRK=%2 Kuna, USD=%3 Američki dolar").arg(eurNakon, hrkNakon, kUsd));
        EXPECT_FALSE(prikazano("Usklađivanje Valuta nije uspjelo")) << poruke().toStdString();
        db().Execute("DELETE FROM POSUvezeniPaketi");
    }
}

// In the first case the failure comes after other tables have already been changed, so only a
// rollback can restore them. In the other two the package's identifiers themselves are impossible:
// one belongs to a third currency, or both are the same.
TEST_F(UskladivanjeValuta, AFailureHalfWayOrATakenIdentifierLeavesEverythingAsItWas) {
    const struct {
        const char* slucaj;
        QString hrk, eur;            // the package's identifiers (roles, see oznaka())
        bool kvarPriPreusmjeravanju; // a referencing table refuses its update
        const char* poruka;
    } slucajevi[] = {
        {"a referencing table fails after the others were repointed", "novi1", "novi2", true,
         "Promjena nije dopuštena"},
        {"the new HRK identifier is USD's", "usd", "novi2", false, "već pripada drugoj valuti"},
        {"both currencies given one identifier", "novi1", "novi1", false, "istu oznaku"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        TearDown();
        SetUp();
        dijalozi.clear();
        const QString novi1 = noviKljuc(), novi2 = noviKljuc();
        if (s.kvarPriPreusmjeravanju) {
            // Sorted after the fixture's tables, so it is updated last.
            testsupport::vlasnikVeze(db()).Execute(
                "CREATE TABLE zzUskladivanjeProba (ID serial PRIMARY KEY, ValutaID uuid REFERENCES "
                "Valute (ID))");
            // The table needs a row that refers to HRK: the trigger fires for each updated row, so
            // an empty table would let the change pass.
            testsupport::vlasnikVeze(db()).Execute(
                QString("INSERT INTO zzUskladivanjeProba (ValutaID) VALUES ('%1')").arg(hrk));
            testsupport::vlasnikVeze(db()).Execute(
                "CREATE FUNCTION zz_uskladivanje_odbij() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                "RAISE EXCEPTION 'Promjena nije dopuštena'; END $$");
            // The trigger refuses every update with a known text, which the test then looks for in
            // the shown message.
            testsupport::vlasnikVeze(db()).Execute(
                "CREATE TRIGGER zzOdbij BEFORE UPDATE ON zzUskladivanjeProba FOR EACH ROW EXECUTE "
                "FUNCTION zz_uskladivanje_odbij()");
        }
        // Taken after the extra table is in place but before the import. The extra table is not
        // among the counted ones, so its reference is checked on its own at the end.
        const std::map<std::string, int> prije = reference();
        const QString valutePrije = valute();
        EXPECT_FALSE(uveziNaPOSKaoAdministrator(
            paketValuta(oznaka(s.hrk, novi1, novi2), oznaka(s.eur, novi1, novi2))));
        // The heading and the particular reason are checked separately, since the reason differs
        // from case to case.
        EXPECT_TRUE(prikazano("Usklađivanje Valuta nije uspjelo.\r\n\r\n")) << poruke().toStdString();
        EXPECT_TRUE(prikazano(s.poruka)) << poruke().toStdString();
        EXPECT_EQ(reference(), prije);
        EXPECT_EQ(valute(), valutePrije);
        EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM POSUvezeniPaketi").toInt(), 0);
        if (s.kvarPriPreusmjeravanju) {
            EXPECT_EQ(db().ExecuteScalar("SELECT ValutaID::text FROM zzUskladivanjeProba").toString(), hrk);
        }
    }
}

// A server-to-till package with the logins brings the currencies (this database's HRK and EUR,
// and a new CHF), a module and one receipt of the unit. The administrator's import writes them
// all. A clerk who holds only the till's rights writes the receipt; the currencies and the module,
// which he may not write, stay out with a notice naming their tables. A package that gives HRK
// another identifier needs the currencies moved: the clerk's import of it is refused before
// anything is written.
TEST_F(UskladivanjeValuta, AClerksImportLeavesOutWhatOnlyTheAdministratorWritesAndSaysSo) {
    const QString chf = "5a1b0000-0000-4000-a000-000000000004",
                  modul = "5a1b0000-0000-4000-e000-000000000002",
                  racun = "5a1b0000-0000-4000-9000-000000005001";
    // The process number makes the login's name differ between processes, so runs at the same time
    // on one server do not meet.
    const QString blagajnik = "blagajnik_uvoza_" + QString::number(QCoreApplication::applicationPid());
    // The clerk: a program user with the till's rights only.
    const std::unique_ptr<ado::TADOConnection> veza =
        testsupport::vezaNovogKorisnika(blagajnik, "Blagajna-1");
    // The four rights are all for the till's module. The currencies and the module list lie
    // outside it, which is what the clerk's case depends on.
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(blagajnik, "POS blagajna", QString::fromLatin1(pravo));
    // Everything is removed by the administrator, because the clerk could not delete the currency
    // or the module. The record of the package is removed too, as both logins import packages with
    // the same rows.
    const auto ocistiPaket = [&] {
        ado::TADOConnection& admin = testsupport::connOwner();
        admin.Execute("DELETE FROM POSUvezeniPaketi");
        admin.Execute("DELETE FROM POSBlagajnaZaglavlja WHERE ID = '" + racun + "'");
        admin.Execute("DELETE FROM Valute WHERE ID = '" + chf + "'");
        admin.Execute("DELETE FROM Moduli WHERE ID = '" + modul + "'");
    };
    // Hides the fixture's method of the same name. The only thing that varies is HRK's identifier:
    // this database's own means no currency has to move, another one means that it has to.
    const auto paket = [&](const QString& hrkPaketa) {
        ocistiIzvor();
        const QString m = izvor.path() + '/';
        spremi(
            QString("SELECT * FROM (VALUES ('Valute', '(ID uniqueidentifier NOT NULL, Naziv nvarchar(50) "
                    "NULL, TroslovnaOznaka nvarchar(3) NULL)'), ('Moduli', '(ID uniqueidentifier NOT NULL, "
                    "Naziv nvarchar(50) NULL)'), ('POSBlagajnaZaglavlja', '%1')) AS t(NazivVezneTablice, "
                    "SQLZaCreateTable)")
                .arg(kDefZaglavlja),
            m + "_ListaTablica.ADTG");
        spremi("SELECT ID FROM FakturiranjeZaglavlja WHERE false", m + "FakturiranjeZaglavlja_ID.ADTG");
        // EUR keeps this database's identifier in either use, so in the refused package HRK alone
        // is the cause. CHF is new and would merely be added.
        const QString valute =
            QString("SELECT * FROM (VALUES ('%1'::uuid, 'Kuna'::text, 'HRK'::text), ('%2', "
                    "'Euro', 'EUR'), ('%3', 'Švicarski franak', 'CHF')) AS v(ID, Naziv, "
                    "TroslovnaOznaka)")
                .arg(hrkPaketa, eur, chf);
        spremi(valute, m + "Valute.ADTG");
        spremi("SELECT ID FROM (" + valute + ") v", m + "Valute_ID.ADTG");
        const QString moduli = "SELECT '" + modul + "'::uuid AS ID, 'Zz modul blagajne'::text AS Naziv";
        spremi(moduli, m + "Moduli.ADTG");
        spremi("SELECT ID FROM (" + moduli + ") v", m + "Moduli_ID.ADTG");
        // The receipt gets a total of 12.50, and the count below asks for that amount too, so a
        // receipt written without its total would not be counted.
        const QString zaglavlja =
            "SELECT '" + racun + "'::uuid AS ID, '" + kRO + "'::uuid AS RadnaOrganizacijaID, '" + kPJ +
            "'::uuid AS PoslovnaJedinicaID, '2026-12-17'::timestamp AS Datum, 1 AS Broj, "
            "12.50::numeric(19, 4) AS IznosUkupnoPotrazuje";
        spremi(zaglavlja, m + "POSBlagajnaZaglavlja.ADTG");
        spremi("SELECT ID FROM (" + zaglavlja + ") z", m + "POSBlagajnaZaglavlja_ID.ADTG");
        return paketMapeNaPOS();
    };
    // Counts on the administrator's connection, so the result does not depend on what the clerk is
    // allowed to see.
    const auto broj = [](const QString& sql) { return testsupport::connOwner().ExecuteScalar(sql).toInt(); };
    // The tables appear in the order of the package's table list.
    const QString obavijest = "Podaci tablica Valute, Moduli iz paketa nisu uvezeni jer u te tablice nemate "
                              "pravo upisa; njih uvozi administrator.";
    const struct {
        const char* tko;
        ado::TADOConnection* conn;
        // Serves twice: as the expected number of rows in both administrative tables and, when 0,
        // as the sign that the notice must have been shown.
        int uvezeno; // the currency and the module written
    } slucajevi[] = {
        {"the administrator", &testsupport::connOwner(), 1},
        {"the clerk", veza.get(), 0},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.tko);
        ocistiPaket();
        dijalozi.clear();
        // The import succeeds for both logins. For the clerk the tables he may not write are left
        // out, and that alone does not refuse the package.
        ASSERT_TRUE(uveziNaPOS(paket(hrk), true, *s.conn)) << poruke().toStdString();
        EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ID = '" + racun +
                       "' AND IznosUkupnoPotrazuje = 12.5"),
                  1);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Valute WHERE ID = '" + chf + "'"), s.uvezeno);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Moduli WHERE ID = '" + modul + "'"), s.uvezeno);
        EXPECT_EQ(prikazano(obavijest), s.uvezeno == 0) << poruke().toStdString();
    }
    // Clears the receipt written in the last case; the check below that none was written would
    // otherwise find it.
    ocistiPaket();
    dijalozi.clear();
    const QString prije = valute();
    // Here leaving the currencies out is no way round, so the whole package is refused. The
    // receipt, which the clerk may write, must not come in either.
    EXPECT_FALSE(uveziNaPOS(paket(noviKljuc()), true, *veza));
    EXPECT_TRUE(prikazano("POZOR: Uvoz podataka nije moguć jer paket daje valutama HRK i EUR druge "
                          "identifikatore, a u tablicu Valute nemate pravo upisa.\r\nPaket treba uvesti "
                          "administrator."))
        << poruke().toStdString();
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ID = '" + racun + "'"), 0);
    EXPECT_EQ(valute(), prije);
    ocistiPaket();
}

// A server-to-till package of sales documents rebuilds the till's stock of the unit in the
// package's transaction. The till knows the goods and the document kinds; the package brings a
// receipt of goods (input) and a sale (output). Stock by hand: coffee 10 in, 2 + 3 out = 5;
// sugar 1,5 out = -1,5; the other unit's stale row stays.
class StanjeNakonUvoza : public UvozPOSPodataka {
protected:
    // The second unit shares the entity and the coffee with the first. It exists to show that the
    // rebuild is limited to the unit of the package.
    static constexpr const char* kPJ2 = "5a1b0000-0000-4000-8000-000000000003";
    static constexpr const char* kUlaz = "5a1b0000-0000-4000-c000-000000000001";
    static constexpr const char* kIzlaz = "5a1b0000-0000-4000-c000-000000000002";
    static constexpr const char* kKava = "5a1b0000-0000-4000-c000-000000000011";
    static constexpr const char* kSecer = "5a1b0000-0000-4000-c000-000000000012";
    static constexpr const char* kPrimka = "5a1b0000-0000-4000-c000-000000000021";
    static constexpr const char* kRacun = "5a1b0000-0000-4000-c000-000000000022";

    void SetUp() override {
        UvozPOSPodataka::SetUp();
        // Removes the rows and the trigger that an interrupted run may have left; with the trigger
        // still there the stock rows below could not be inserted.
        ocisti();
        ado::TADOConnection& c = db();
        // This unit is not deleted by the clean-up, so the insert must accept that it already
        // exists.
        c.Execute(QString("INSERT INTO FakturiranjePoslovneJedinice (ID, RadnaOrganizacijaID, Naziv, Oznaka) "
                          "VALUES ('%1', '%2', 'Prodavaonica Zadar', 'PJ2') ON CONFLICT DO NOTHING")
                      .arg(kPJ2, kRO));
        // The two flags decide on which side of the stock a document counts: the receipt of goods
        // is input only, the sale output only.
        c.Execute(QString("INSERT INTO FakturiranjeDokumenti (ID, Naziv, Ulazni, Izlazni) VALUES ('%1', "
                          "'Primka robe', 1, 0), ('%2', 'Gotovinski račun', 0, 1)")
                      .arg(kUlaz, kIzlaz));
        c.Execute(QString("INSERT INTO FakturiranjeRoba (ID, Naziv) VALUES ('%1', 'Kava 250 g'), ('%2', "
                          "'Šećer 1 kg')")
                      .arg(kKava, kSecer));
        // Stale rows: coffee of this unit and of the other one.
        testsupport::vlasnikVeze(c).Execute(
            QString("INSERT INTO FakturiranjeStanje (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "RobaID, Ulaz, Izlaz, Stanje) VALUES (2026, '%1', '%2', '%3', 99, 0, 99), (2026, "
                    "'%1', '%4', '%3', 7, 0, 7)")
                .arg(kRO, kPJ, kKava, kPJ2));
    }
    void TearDown() override { ocisti(); }

    static void ocisti() {
        ado::TADOConnection& c = db();
        // The trigger goes before its function, which could not be dropped while it is in use.
        // Then stock rows and documents are deleted before the goods and document kinds they name.
        testsupport::vlasnikVeze(c).Execute("DROP TRIGGER IF EXISTS zzOdbijStanje ON FakturiranjeStanje");
        testsupport::vlasnikVeze(c).Execute("DROP FUNCTION IF EXISTS zz_stanje_odbij()");
        const QString roba = QString("('%1', '%2')").arg(kKava, kSecer);
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeStanje WHERE RobaID IN " + roba);
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID IN ('" +
                                            QString(kPrimka) + "', '" + QString(kRacun) + "')");
        c.Execute("DELETE FROM FakturiranjeRoba WHERE ID IN " + roba);
        c.Execute(QString("DELETE FROM FakturiranjeDokumenti WHERE ID IN ('%1', '%2')").arg(kUlaz, kIzlaz));
    }

    // Stock rows of the two goods, "unit goods: in/out/stock" in a fixed order.
    static QString zalihe() {
        // The rows are joined into one sorted text, so a row too many or too few shows as well as
        // a wrong number. A unit other than the first is shown as PJ2. The figures read
        // in/out/stock.
        return db()
            .ExecuteScalar(
                QString(
                    "SELECT string_agg(t, ', ' ORDER BY t) FROM (SELECT CASE WHEN s.PoslovnaJedinicaID = "
                    "'%1' THEN 'PJ1' ELSE 'PJ2' END || ' ' || r.Naziv || ': ' || s.Ulaz::numeric(19,2) || "
                    "'/' || s.Izlaz::numeric(19,2) || '/' || s.Stanje::numeric(19,2) AS t FROM "
                    "FakturiranjeStanje s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.RobaID IN "
                    "('%2', '%3')) z")
                    .arg(kPJ, kKava, kSecer))
            .toString();
    }
    static QString dokumenti() {
        // The join repeats a header once per item, so headers are counted as distinct: the sale
        // with three items counts once. Items are counted by their identifier, which is NULL for a
        // header without any, so such a header adds 0.
        return db()
            .ExecuteScalar(
                QString("SELECT COUNT(DISTINCT z.ID) || ' zaglavlja, ' || COUNT(s.ID) || ' stavke' "
                        "FROM FakturiranjeZaglavlja z LEFT JOIN FakturiranjeStavke s ON "
                        "s.ZaglavljeID = z.ID WHERE z.ID IN ('%1', '%2')")
                    .arg(kPrimka, kRacun))
            .toString();
    }

    QString paketDokumenata() {
        ocistiIzvor();
        const QString m = izvor.path() + '/';
        spremi("SELECT * FROM (VALUES ('FakturiranjeZaglavlja', '(ID uniqueidentifier NOT NULL, "
               "RadnaOrganizacijaID uniqueidentifier NULL, PoslovnaJedinicaID uniqueidentifier NULL, "
               "DokumentFakturiranjaID uniqueidentifier NULL, Datum datetime NULL, Godina int NULL, Broj int "
               "NULL)'), ('FakturiranjeStavke', '(ID uniqueidentifier NOT NULL, ZaglavljeID uniqueidentifier "
               "NULL, RedniBroj int NULL, RobaID uniqueidentifier NULL, UlaznaKolicina decimal(19, 4) NULL, "
               "IzlaznaKolicina decimal(19, 4) NULL)')) AS t(NazivVezneTablice, SQLZaCreateTable)",
               m + "_ListaTablica.ADTG");
        // The input document carries the receipt's kind and the other one the sale's. Both belong
        // to the first unit and to the year of its stale stock row.
        const QString zaglavlja =
            QString("SELECT * FROM (VALUES ('%1'::uuid, '%3'::uuid, '%4'::uuid, '%5'::uuid, "
                    "'2026-12-10'::timestamp, 2026, 1), ('%2', '%3', '%4', '%6', '2026-12-17', 2026, 1)) AS "
                    "v(ID, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, Datum, Godina, "
                    "Broj)")
                .arg(kPrimka, kRacun, kRO, kPJ, kUlaz, kIzlaz);
        spremi(zaglavlja, m + "FakturiranjeZaglavlja.ADTG");
        spremi("SELECT ID FROM (" + zaglavlja + ") z", m + "FakturiranjeZaglavlja_ID.ADTG");
        const QString stavke =
            QString(
                "SELECT gen_random_uuid() AS ID, v.* FROM (VALUES ('%1'::uuid, 1, '%3'::uuid, "
                "10::numeric(19,4), NULL::numeric(19,4)), ('%2', 1, '%3', NULL, 2), ('%2', 2, '%3', NULL, "
                "3), ('%2', 3, '%4', NULL, 1.5)) AS v(ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
                "IzlaznaKolicina)")
                .arg(kPrimka, kRacun, kKava, kSecer);
        spremi(stavke, m + "FakturiranjeStavke.ADTG");
        spremi("SELECT ID FROM FakturiranjeStavke WHERE false", m + "FakturiranjeStavke_ID.ADTG");
        return paketMapeNaPOS();
    }
};

// Coffee was 99 in stock and comes out as 10 - (2 + 3) = 5, so the old figure is replaced and not
// added to. Sugar had no row and gets one with 0 - 1.5 = -1.5: goods sold without an input go
// below zero. The other unit's 7 must stay.
TEST_F(StanjeNakonUvoza, TheUnitsStockFollowsTheImportedDocuments) {
    EXPECT_EQ(zalihe(), "PJ1 Kava 250 g: 99.00/0.00/99.00, PJ2 Kava 250 g: 7.00/0.00/7.00");
    ASSERT_TRUE(uveziNaPOS(paketDokumenata())) << poruke().toStdString();
    EXPECT_EQ(dokumenti(), "2 zaglavlja, 4 stavke");
    EXPECT_EQ(zalihe().toStdString(), "PJ1 Kava 250 g: 10.00/5.00/5.00, PJ1 Šećer 1 kg: 0.00/1.50/-1.50, "
                                      "PJ2 Kava 250 g: 7.00/0.00/7.00");
    EXPECT_FALSE(prikazano("Nije uspjelo ažuriranje stanja zaliha.")) << poruke().toStdString();
}

// The documents are written first and the stock rebuild then fails, so the test shows that both
// stand in one transaction. The trigger refuses inserts and updates but not deletes, so if the old
// stock rows were deleted before the failure, they can return only through the rollback.
TEST_F(StanjeNakonUvoza, AFailedStockRebuildLeavesTheDatabaseAsItWas) {
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE FUNCTION zz_stanje_odbij() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
        "EXCEPTION 'Stanje je zaključano'; END $$");
    // Created after SetUp has inserted the stale rows, which it would have refused. TearDown drops
    // it again.
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE TRIGGER zzOdbijStanje BEFORE INSERT OR UPDATE ON FakturiranjeStanje FOR EACH ROW "
        "EXECUTE FUNCTION zz_stanje_odbij()");
    const QString zalihePrije = zalihe();
    EXPECT_FALSE(uveziNaPOS(paketDokumenata()));
    EXPECT_TRUE(prikazano("Nije uspjelo ažuriranje stanja zaliha.")) << poruke().toStdString();
    EXPECT_TRUE(prikazano("nije uvezen; podaci u bazi ostali su nepromijenjeni")) << poruke().toStdString();
    EXPECT_EQ(dokumenti(), "0 zaglavlja, 0 stavke");
    EXPECT_EQ(zalihe(), zalihePrije);
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM POSUvezeniPaketi").toInt(), 0);
}

// The posting after a till-to-server import: the unit's document kinds by step with their
// periods, listed as not posted while the ledger is not part of the program. The unit has cash
// sales on 1.11., 3.12. and 15.12.2026 and an invoice without a date.
class KnjizenjeNakonUvoza : public UvozPOSPodataka {
protected:
    static constexpr const char* kKlasaGotovinski = "5a1b0000-0000-4000-d000-000000000001";
    static constexpr const char* kKlasaRacuni = "5a1b0000-0000-4000-d000-000000000002";
    static constexpr const char* kMaloprodaja = "5a1b0000-0000-4000-d000-000000000011";
    static constexpr const char* kR1 = "5a1b0000-0000-4000-d000-000000000012";

    void SetUp() override {
        UvozPOSPodataka::SetUp();
        ocisti();
        ado::TADOConnection& c = db();
        // The class of a document kind decides the heading under which the posting lists it, so
        // there is one kind in each of two classes.
        c.Execute(QString("INSERT INTO FakturiranjeKlaseDokumenata (ID, Naziv) VALUES ('%1', 'Gotovinski "
                          "računi'), ('%2', 'Računi')")
                      .arg(kKlasaGotovinski, kKlasaRacuni));
        c.Execute(QString("INSERT INTO FakturiranjeDokumenti (ID, KlasaID, Naziv) VALUES ('%1', '%2', "
                          "'Maloprodaja'), ('%3', '%4', 'Račun R1')")
                      .arg(kMaloprodaja, kKlasaGotovinski, kR1, kKlasaRacuni));
        // The sale on the last day is at 18:30, so a period that ended at midnight of that day
        // would miss it. The document without a date is the only one of its kind, which leaves
        // that kind with no period.
        c.Execute(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                          "DokumentFakturiranjaID, Datum) VALUES ('%1', '%2', '%3', '2026-11-01 09:00'), "
                          "('%1', '%2', '%3', '2026-12-03 10:00'), ('%1', '%2', '%3', '2026-12-15 18:30'), "
                          "('%1', '%2', '%4', NULL)")
                      .arg(kRO, kPJ, kMaloprodaja, kR1));
    }
    void TearDown() override { ocisti(); }
    static void ocisti() {
        ado::TADOConnection& c = db();
        // The headers are found by their document kind, as they were inserted without identifiers
        // of their own. The kinds follow and then their classes, each after the rows that refer to
        // it.
        c.Execute(QString("DELETE FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID IN ('%1', '%2')")
                      .arg(kMaloprodaja, kR1));
        c.Execute(
            QString("DELETE FROM FakturiranjeDokumenti WHERE ID IN ('%1', '%2')").arg(kMaloprodaja, kR1));
        c.Execute(QString("DELETE FROM FakturiranjeKlaseDokumenata WHERE ID IN ('%1', '%2')")
                      .arg(kKlasaGotovinski, kKlasaRacuni));
        // The posting date is set on the shared unit by the test, so it is emptied for the suites
        // that use the unit later.
        c.Execute("UPDATE FakturiranjePoslovneJedinice SET IniOdDatumaKnjizenja = NULL WHERE ID = '" + kPJ +
                  "'");
    }
};

// Without a header list the period runs from the first to the last document of the kind, and the
// dates passed in do not matter: it starts in November although the passed range starts on 1
// December. With a list it starts at the later of the passed date and the unit's first posting
// date, 2 December here, and not at the first sale on the 3rd.
TEST_F(KnjizenjeNakonUvoza, EachKindOfTheUnitIsListedWithItsPeriodAndNothingIsPosted) {
    // The texts are compared whole, down to spaces, line ends and the spelling of the labels, so
    // any change of wording in the posting has to be made here too.
    const QString jedinica = "   Poslovna jedinica = Prodavaonica Split\r\n";
    const QString nijeDioPrograma = " (knjiženje u financijsko knjigovodstvo još nije dio programa):\r\n";
    const struct {
        const char* slucaj;
        QString listaZaglavlja;
        const char* iniOdDatuma; // the unit's first posting date
        QStringList linije;
    } slucajevi[] = {
        {"the package carried no headers: every document of the unit",
         {},
         nullptr,
         {"- Nije proknjiženo Gotovinski računi" + nijeDioPrograma + jedinica +
              "   DokumentFakutiranja = Maloprodaja\r\n   Razdoblje = 01.11.2026. - 15.12.2026.\r\n",
          "- Ne postoje stavke za knjiženje Računi:\r\n" + jedinica +
              "   DokumentFakutiranja = Račun R1\r\n"}},
        {"headers carried: only their dates count, from the unit's first posting date",
         "('5a1b0000-0000-4000-9000-000000000001')",
         "2026-12-02",
         {"- Nije proknjiženo Gotovinski računi" + nijeDioPrograma + jedinica +
          "   DokumentFakutiranja = Maloprodaja\r\n   Razdoblje = 02.12.2026. - 15.12.2026.\r\n"}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        // Writes the date or NULL in every case, so the second case's date cannot depend on what
        // stood there before.
        db().Execute(
            "UPDATE FakturiranjePoslovneJedinice SET IniOdDatumaKnjizenja = " +
            (s.iniOdDatuma ? rtl::QuotedStr(QString(s.iniOdDatuma)) + "::timestamp" : QString("NULL")) +
            " WHERE ID = '" + kPJ + "'");
        QStringList labele;
        // The same date range is passed in both cases; only the header list and the unit's own
        // date differ.
        const pos::uvoz::KnjizenjeUvoza k =
            pos::uvoz::ProknjiziUvezeneDokumente(db(), kPJ, s.listaZaglavlja, QDate(2026, 12, 1),
                                                 QDate(2026, 12, 15), [&](const QString& t) { labele << t; });
        EXPECT_EQ(k.linije, s.linije);
        EXPECT_EQ(k.proknjizeno, 0);
        EXPECT_TRUE(labele.contains("Proknjižavanje gotovinskih računa u financijsko..."))
            << labele.join("|").toStdString();
        // The lines are joined with nothing between them because each already ends with a line
        // break.
        EXPECT_EQ(pos::uvoz::PorukaKnjizenjaUvoza(k),
                  "* Ukupno proknjiženih dokumena: 0.\r\nTijekom uvoza uočeno je "
                  "sljedeće:\r\n" +
                      s.linije.join(QString()));
    }
    // With no lines the message consists of the count alone, without the sentence that introduces
    // the findings.
    EXPECT_EQ(pos::uvoz::PorukaKnjizenjaUvoza({}), "* Ukupno proknjiženih dokumena: 0.\r\n");
}

// The form as the server's clerk uses it: the chosen unit's package from a disk folder.
TEST_F(UvozPOSPodataka, TheFormImportsTheChosenUnitsPackageFromADiskFolder) {
    // The program's own working folder, apart from the folder that plays the disk. It must exist
    // before the form is used.
    const QString radna = rad.path() + "/radna";
    QDir().mkpath(radna);
    // The settings are changed by an UPDATE, which would do nothing in a table without a row.
    if (db().ExecuteScalar("SELECT COUNT(*) FROM PostavkeOpce").toInt() == 0)
        db().Execute("INSERT INTO PostavkeOpce DEFAULT VALUES");
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE PostavkeOpce SET POSDefPutanjaZaPrijenosPodataka = " + rtl::QuotedStr(radna) +
        ", POSDefPutanjaZaPrijenosPodatakaUSB = NULL");
    paket(datotekePaketa());
    // The import asks when other logins are connected: the owner's set-up connection leaves.
    testsupport::zatvoriVezuVlasnika();
    // A new form for each part, so the second starts without the first one's choices and reads the
    // settings as they are then.
    const auto otvori = [&] {
        auto f = std::make_unique<pos::uvoz::TfrmPOSUvozPodataka>(nullptr, db(), "saPOS", kRO);
        f->RunCreate();
        f->show();
        return f;
    };
    {
        // Nothing chosen and no server name: both reasons at once, nothing imported. The server's
        // name is the administrator's setting.
        testsupport::connOwner().Execute("DELETE FROM PostavkeServer");
        // Each use of the owner's connection opens it again, so it is closed after every change,
        // or the import would ask about another connected login.
        testsupport::zatvoriVezuVlasnika();
        auto f = otvori();
        EXPECT_EQ(f->edtMjestoUSB->text(), "nedefiniran");
        f->btnPokreniUvoz->click();
        EXPECT_TRUE(
            prikazano("Ne možete nastaviti uvoz iz ovih razloga:\r\n\r\n- Za uvoz podataka mora biti "
                      "ažuriran naziv SQL servera\r\n    u sekciji Program -> Matični podaci -> Postavke SQL "
                      "servera\r\n- Niste izabrali poslovnu jedinicu.\r\n"))
            << poruke().toStdString();
        // Puts the name back for the successful run that follows and for later tests, since the
        // suite writes this row only once.
        testsupport::connOwner().Execute("INSERT INTO PostavkeServer (Naziv) VALUES ('Server')");
        testsupport::zatvoriVezuVlasnika();
    }
    EXPECT_EQ(stanje(db()).zaglavlja, 0);
    dijalozi.clear();
    auto f = otvori();
    f->edtMjestoUSB->setText(izvor.path());
    EXPECT_TRUE(f->rbMjestoUSB->isChecked()) << "typing the folder chooses the disk";
    // findText gives -1 when the unit is not in the list; the check stops the test before a wrong
    // selection could be mistaken for a failed import.
    const int i = f->lePoslovnaJedinicaNaziv->findText("Prodavaonica Split");
    ASSERT_GE(i, 0);
    f->lePoslovnaJedinicaNaziv->setCurrentIndex(i);
    EXPECT_EQ(f->labOznakaZaIzvoz->text(), "MP") << "the mark that names the unit's package";
    // The package carries no sales documents: the posting finds nothing and says so.
    f->cbProknjiziUFinancijsko->setChecked(true);
    f->btnPokreniUvoz->click();
    // The report shortens the package name after the opening brace, so the expected text does not
    // contain the identifiers.
    EXPECT_TRUE(prikazano("REZULTATI UVOZA:\r\n\r\n- uspio uvoz datoteke: \"saPOS_MP_{...ZIP\"\r\n"))
        << poruke().toStdString();
    EXPECT_TRUE(prikazano("* Ukupno proknjiženih dokumena: 0.\r\n")) << poruke().toStdString();
    EXPECT_EQ(stanje(db()), Stanje({1000, 2000, "625625.00", "3000.00"}));
    EXPECT_EQ(
        db().ExecuteScalar("SELECT ISNULL(POSUvozTrenutnoAktivan, 0) FROM PostavkeOpce LIMIT 1").toInt(), 0)
        << "the run's flag is cleared at its end";
    // Unlike UveziPaket, which deletes the package it is given, the form must leave the original
    // where the user keeps it.
    EXPECT_TRUE(QFileInfo::exists(izvor.path() + "/" +
                                  pos::uvoz::NazivPaketa(pos::uvoz::VrstaUvoza::SaPOS, "MP", kRO, kPJ)))
        << "the package on the stick stays";
    // Neither a package nor an unpacked table file may stay in the working folder after the run.
    EXPECT_TRUE(QDir(radna).entryList({"*.ADTG", "*.zip"}, QDir::Files).isEmpty());
}

// A server-to-till import while a sale screen is open asks to close the till first: "Da" closes the
// sale screen (whose caption does not begin with "POS:") and the import runs, "Ne" leaves both.
TEST_F(UvozPOSPodataka, AnImportToTheTillClosesTheOpenSaleScreenFirst) {
    const QString radna = rad.path() + "/radna";
    QDir().mkpath(radna);
    if (db().ExecuteScalar("SELECT COUNT(*) FROM PostavkeOpce").toInt() == 0)
        db().Execute("INSERT INTO PostavkeOpce DEFAULT VALUES");
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE PostavkeOpce SET POSDefPutanjaZaPrijenosPodataka = " + rtl::QuotedStr(radna) +
        ", POSDefPutanjaZaPrijenosPodatakaUSB = NULL");
    testsupport::zatvoriVezuVlasnika();
    // With no package in the folder, a run that goes ahead ends with the message that the file is
    // missing. The test uses that message to tell whether the run continued after the question,
    // without importing anything.
    ocistiIzvor();
    // The sale screen as the main window lists it; its closing is counted.
    struct Zatvaranja : QObject {
        int broj = 0;
        // Adds 1 for a close event and 0 for any other, and returns false so that the event still
        // reaches the sale screen and has its usual effect.
        bool eventFilter(QObject*, QEvent* e) override {
            broj += e->type() == QEvent::Close;
            return false;
        }
    } zatvaranja;
    pos::prodaja::TfrmPOSKnjizenjeNovo zaslon(nullptr, db(), pos::prodaja::PokretanjeProdaje{}, 0, true,
                                              "_POS_Pozicije_3_Zaglavlja_uvoz", true);
    zaslon.installEventFilter(&zatvaranja);
    // The form learns of open screens through this hook, so the test can present one without a
    // main window.
    framework::shellHooks().OtvoreneForme = [&zaslon] { return QList<QWidget*>{&zaslon}; };
    // The hook refers to a local object. The guard is declared after that object and so runs
    // before it is destroyed, on whatever path the test ends.
    const auto vrati = qScopeGuard([] { framework::shellHooks().OtvoreneForme = nullptr; });
    const QString pitanje = QString::fromUtf8("POZOR!\r\n\r\nPrije uvoza podataka morate zatvoriti POS "
                                              "blagajnu.\r\n\r\nŽelite zatvoriti POS blagajnu?");
    const struct {
        int odgovor;
        int zatvoreno; // close events of the sale screen
        // The refusal must come first: the close events are counted over both cases, so 0 after
        // "No" and 1 after "Yes" hold only in this order.
        bool uvoz;     // the run looked for the package
    } slucajevi[] = {{QMessageBox::No, 0, false}, {QMessageBox::Yes, 1, true}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.odgovor);
        dijalozi.clear();
        // The answer is tied to the exact question. None left over after the click proves that the
        // question was asked.
        dijalozi.answer(s.odgovor, pitanje);
        pos::uvoz::TfrmPOSUvozPodataka f(nullptr, db(), "naPOS", kRO);
        f.RunCreate();
        f.show();
        f.edtMjestoUSB->setText(izvor.path());
        f.lePoslovnaJedinicaNaziv->setCurrentIndex(f.lePoslovnaJedinicaNaziv->findText("Prodavaonica Split"));
        f.btnPokreniUvoz->click();
        EXPECT_EQ(dijalozi.pendingAnswers(), 0) << poruke().toStdString();
        EXPECT_EQ(zatvaranja.broj, s.zatvoreno);
        EXPECT_EQ(prikazano("Na izabranoj lokaciji uvoza ne postoji datoteka:"), s.uvoz)
            << poruke().toStdString();
    }
}

// The first load of an empty till: the captions' help and a ZIP file that cannot be read.
TEST_F(UvozPOSPodataka, TheFirstLoadsFieldsExplainThemselvesAndRefuseAnUnreadableFile) {
    // The database of a first load has no entity yet, so the form gets an empty one.
    pos::uvoz::TfrmPOSUvozPodataka f(nullptr, db(), "naPOSprazna", QString());
    f.RunCreate();
    f.show();
    const struct {
        const char* natpis;
        const char* pomoc;
    } natpisi[] = {
        {"labZipDatoteka", "ZIP datoteka\r\n-----------------------\r\nZIP datoteka koja sadrži podatke za "
                           "uvoz podataka.\r\nNjezin sadržaj mora biti usklađen s formatom uvoza.\r\n"},
        {"labMapaLokalna",
         "Lokalna mapa\r\n-----------------------\r\nMapa na lokalnom disku u koju će se raspakirati podaci "
         "za uvoz.\r\n- Mora biti različita od mape ZIP datoteke za raspakiranje.\r\n- Ne koristite mapu na "
         "USB sticku zbog usporenja uvoza."},
    };
    for (const auto& n : natpisi) {
        dijalozi.clear();
        // The captions are found by their object names, so renaming one in the form breaks this
        // test and not the compilation.
        auto* l = f.findChild<QLabel*>(n.natpis);
        ASSERT_TRUE(l) << n.natpis;
        // Sends the signal directly, as a click on the caption's link would. Exactly one message
        // may come of it, so a handler connected twice would be noticed.
        emit l->linkActivated("pomoc");
        ASSERT_EQ(dijalozi.shown().size(), 1u) << n.natpis;
        EXPECT_EQ(dijalozi.shown().front().text, QString::fromUtf8(n.pomoc));
    }
    dijalozi.clear();
    // An earlier choice stands in the field. After the failed one it must be empty, so the import
    // cannot go on with a file the user has meanwhile replaced.
    f.edtZipDatoteka->setText("stari.zip");
    f.IzabranaZipDatoteka(izvor.path() + "/nema.zip");
    EXPECT_TRUE(prikazano("Izbor datoteka nije uspio!\r\n\r\nDatoteka ")) << poruke().toStdString();
    EXPECT_TRUE(f.edtZipDatoteka->text().isEmpty());
}

TEST(UvozPOSPodatakaPravila, TheRunTimeReadsInSecondsUpToAMinuteThenInRoundedMinutes) {
    // The values lie on both sides of each border: 59 is still seconds and 60 is 1 minute; 89 / 60
    // = 1.48 gives 1, and 90 / 60 = 1.5 is rounded up to 2. An hour stays in minutes.
    const struct {
        qint64 sekundi;
        const char* tekst;
    } slucajevi[] = {{0, "0 sek."},  {59, "59 sek."}, {60, "1 min."},
                     {89, "1 min."}, {90, "2 min."},  {3600, "60 min."}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(pos::uvoz::UvozPOSPodataka::TrajanjeUvoza(s.sekundi), s.tekst) << s.sekundi;
}

TEST(UvozPOSPodatakaPravila, AWorkingCopyDefinitionIsOnlyAListOfColumns) {
    // The comma inside decimal(19, 4) does not separate columns, and square brackets are dropped
    // from the names. One part that does not fit, such as a second statement, a DEFAULT, a quoted
    // name or text after the closing bracket, empties the whole list, so no partial result is
    // given.
    const struct {
        const char* definicija;
        QStringList kolone;
    } slucajevi[] = {
        {"(ID uniqueidentifier NOT NULL, Iznos decimal(19, 4) NULL, Naziv nvarchar(max))",
         {"ID", "Iznos", "Naziv"}},
        {"([ID] uniqueidentifier, [Broj] int NULL)", {"ID", "Broj"}},
        {"([ID] [uuid] NULL, [Naziv] [citext] NULL, [Oznaka] [character varying] (10) NULL)",
         {"ID", "Naziv", "Oznaka"}},
        {"([ID] [uuid]; DROP TABLE Prava NULL)", {}},
        {"ID uniqueidentifier", {}},
        {"(ID int); DROP TABLE Prava; --", {}},
        {"(ID int) ; (Naziv int)", {}},
        {"(ID int, Naziv nvarchar(50) DEFAULT ('x'))", {}},
        {"(\"ID\" int)", {}},
        {"()", {}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(pos::uvoz::UvozPOSPodataka::KoloneDefinicije(s.definicija), s.kolone) << s.definicija;
}

TEST(UvozPOSPodatakaPravila, ThePackageNameCarriesTheEntityAndTheUnit) {
    // The entity is passed in lower case and appears in upper case in the name, so the same entity
    // gives the same file name however its identifier was written.
    const QString naziv = pos::uvoz::NazivPaketa(pos::uvoz::VrstaUvoza::NaPOS, "MP", kRO.toLower(), kPJ);
    EXPECT_EQ(naziv, "naPOS_MP_{" + kRO + "}_{" + kPJ + "}.zip");
    // The folder before the name is ignored, and both identifiers come back without their braces.
    const pos::uvoz::OznakePaketa o = pos::uvoz::OznakeIzNazivaPaketa("/mapa/" + naziv);
    EXPECT_EQ(o.ROID, kRO);
    EXPECT_EQ(o.PJID, kPJ);
    // Two parts in braces are not enough, they must be identifiers. The result is then empty, and
    // the caller sees the same as for a name without such parts.
    EXPECT_TRUE(pos::uvoz::OznakeIzNazivaPaketa("naPOS_MP_{nije}_{ovo}.zip").ROID.isEmpty());
    EXPECT_TRUE(pos::uvoz::OznakeIzNazivaPaketa("podaci.zip").ROID.isEmpty());
}

TEST(UvozPOSPodatakaPravila, WhichColumnsOfAUnitAPackageMayWrite) {
    // The list holds this identifier in lower case and without braces while the row's value has
    // braces, and the two must still match. A price list that is not among those given may not be
    // written, as the case ending in B2 shows.
    const QString prodajni = "5a1b0000-0000-4000-8000-0000000000a1";
    // The two sending times mirror each other: a till-to-server package writes KlijentPoslao and
    // not ServerPoslao, the other direction the reverse. Each side thus keeps the time that it
    // sets itself. The last row is an ordinary column, which shows that the rule lets through what
    // it does not name.
    const struct {
        pos::uvoz::VrstaUvoza vrsta;
        const char* tablica;
        const char* kolona;
        QString vrijednost;
        bool pise;
    } slucajevi[] = {
        {pos::uvoz::VrstaUvoza::NaPOS, "FakturiranjePoslovneJedinice", "KlijentPoslao", {}, false},
        {pos::uvoz::VrstaUvoza::SaPOS, "FakturiranjePoslovneJedinice", "KlijentPoslao", {}, true},
        {pos::uvoz::VrstaUvoza::SaPOS, "FakturiranjePoslovneJedinice", "ServerPoslao", {}, false},
        {pos::uvoz::VrstaUvoza::NaPOS, "FakturiranjePoslovneJedinice", "ServerPoslao", {}, true},
        {pos::uvoz::VrstaUvoza::NaPOS, "FakturiranjePoslovneJedinice", "FisCertifikatPass", "tajna", false},
        {pos::uvoz::VrstaUvoza::NaPOS, "FakturiranjePoslovneJedinice", "RobnoProdajniCjenikID",
         "{" + prodajni + "}", true},
        {pos::uvoz::VrstaUvoza::NaPOS, "FakturiranjePoslovneJedinice", "RobnoProdajniCjenikID",
         "{5A1B0000-0000-4000-8000-0000000000B2}", false},
        {pos::uvoz::VrstaUvoza::NaPOS, "FakturiranjePoslovneJedinice", "RobnoPlanskiCjenikID", {}, false},
        {pos::uvoz::VrstaUvoza::NaPOS, "FakturiranjeDokumenti", "FiskalnaOznakaBlagajne", {}, false},
        {pos::uvoz::VrstaUvoza::NaPOS, "FakturiranjeDokumenti", "Naziv", {}, true},
        {pos::uvoz::VrstaUvoza::SaPOS, "PoslovniPartneri", "GenUlazaProfitniCentarID", {}, false},
        {pos::uvoz::VrstaUvoza::SaPOS, "RadneOrganizacije", "DatumPrimjeneFiskalizacije", {}, false},
        {pos::uvoz::VrstaUvoza::SaPOS, "FakturiranjeZaglavlja", "NarudzbenicaPredlozakID", {}, false},
        {pos::uvoz::VrstaUvoza::SaPOS, "POSBlagajnaStavke", "IzlazniIznos", {}, true},
    };
    for (const auto& s : slucajevi) {
        pos::uvoz::OpcijeUvoza o;
        o.vrsta = s.vrsta;
        // The direction is fixed when the importer is made, so each case makes its own. The
        // question needs no package and writes nothing.
        pos::uvoz::UvozPOSPodataka uvoz(db(), o);
        EXPECT_EQ(uvoz.AzuriratiKolonuTablice(s.tablica, s.kolona, {prodajni}, {}, s.vrijednost), s.pise)
            << s.tablica << "." << s.kolona;
    }
}

} // namespace
