// F1 receipts read from CSV files into the connection's temporary list: the fields and
// amounts of a line, the lines and files left out, a file imported twice, hostile files, and
// the receipts the ledger holds already.

#include "einvoice/eizvjestavanje/F1Racuni.h"
#include "einvoice/eizvjestavanje/FinancijskoF1UlazniRacuni.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::eizvjestavanje;

namespace {

ado::TADOConnection& bazaF1() {
    return shell::dmMain->connMain;
}

// Written into the heading of the deliveries and also passed to the import as the entity's number;
// a file is taken only when the two agree.
const QString kOibF1 = "12345678903";

// A delivery: two heading lines with the OIB on line 2, two more heading lines, receipts.
QByteArray datotekaF1(const QString& oib, const QStringList& racuni) {
    QStringList l = {"Popis F1 računa", "OIB kupca: " + oib, "Razdoblje: 01.01.2026. - 31.01.2026.",
                     "Broj;PP;NU;JIR;OIB;Izdan;Fiskaliziran;O0;P0;O5;P5;O13;P13;O25;P25;Ukupno"};
    l << racuni;
    // Starts with the UTF-8 byte order mark and uses CRLF between lines, with none after the last,
    // so the reader must also take a final line that has no ending.
    return "\xEF\xBB\xBF" + l.join("\r\n").toUtf8();
}

// The list is a temporary table and exists only on the connection that made it. Creating,
// importing, marking and reading therefore all go through bazaF1().
class F1RacuniTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    QTemporaryDir mapa;
    QString tablica;

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        tablica = NazivTempTabliceF1();
        ASSERT_TRUE(KreirajTempTablicuF1Racuna(bazaF1(), tablica));
    }

    // Returns the full path. The file is closed when f goes out of scope, so the content is on
    // disk before an import opens it.
    QString pisi(const QString& ime, const QByteArray& sadrzaj) {
        QFile f(mapa.filePath(ime));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
        return f.fileName();
    }

    // The argument is pasted in as SQL expressions. concat_ws skips NULL values without leaving a
    // gap, so a column that may be NULL has to be wrapped in coalesce by the caller, or the fields
    // after it would seem to move.
    QStringList retci(const QString& stupci) {
        ado::TADOQuery q;
        q.SetConnection(&bazaF1());
        q.SQL.SetText("SELECT concat_ws('|', " + stupci + ") AS r FROM " + SqlTablicaF1(tablica) +
                      " ORDER BY BrojRacuna, NazivDatoteke");
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("r").AsString();
        return r;
    }
};

TEST_F(F1RacuniTest, FieldsAmountsAndTheLinesLeftOut) {
    // Receipt 12 has a 17th field, which is ignored, and mixes "80.00" with "20,00". Receipt 13
    // has a semicolon inside quotes, a date without a time, which becomes midnight, and a
    // zero-width space as its first amount, which is stored as NULL and not as 0.
    const QString a = pisi(
        "a.csv",
        datotekaF1(kOibF1, {"12;PP1;1;jir-1;98765432106;15.01.2026. 10:30:00;15.01.2026. 10:30:05;"
                            "0;0;0;0;0;0;80.00;20,00;100.00;višak",
                            ";;;;", "13;PP1;1;\"jir;2\";98765432106;16.01.2026.;;\u200B;0;0;0;0;0;8;2;10"}));
    const IshodUvozaF1 ishod = UveziF1Datoteke(bazaF1(), tablica, kOibF1, {a});
    EXPECT_EQ(ishod.greske, "");
    EXPECT_EQ(ishod.redova, 2);
    // Line 4 looks like a receipt line and is not read; the blank line is passed over.
    EXPECT_EQ(
        retci("BrojRacuna, JIR, DatumIzdavanjaRacuna, coalesce(Osnovica0::text, 'NULL'), Osnovica25, Porez25,"
              " UkupniIznosRacuna, NazivDatoteke"),
        (QStringList{"12|jir-1|2026-01-15 10:30:00|0|80|20|100|a.csv",
                     "13|jir;2|2026-01-16 00:00:00|NULL|8|2|10|a.csv"}));

    // A single dot or comma is the decimal sign. "1.234,50" has both and is refused instead of
    // being read as 1234.5. A refused text yields 0, so only the flag tells it from a real zero.
    struct Slucaj {
        const char* tekst;
        double iznos;
        bool ok;
    } iznosi[] = {{"80.00", 80, true}, {"20,00", 20, true}, {"1.234,50", 0, false}, {"-3,5", -3.5, true},
                  {"x", 0, false},     {"nan", 0, false},   {"inf", 0, false},      {"-inf", 0, false}};
    for (const Slucaj& s : iznosi) {
        bool ok = false;
        EXPECT_DOUBLE_EQ(IznosF1(s.tekst, &ok), s.iznos) << s.tekst;
        EXPECT_EQ(ok, s.ok) << s.tekst;
    }
}

TEST_F(F1RacuniTest, AFileImportedTwiceAddsNothingAndOtherFilesAreRefused) {
    const QString linija = "12;PP1;1;jir-1;98765432106;15.01.2026.;15.01.2026.;0;0;0;0;0;0;80;20;100";
    const QString a = pisi("a.csv", datotekaF1(kOibF1, {linija}));
    const QString kopija = pisi("kopija.csv", datotekaF1(kOibF1, {linija}));
    EXPECT_EQ(UveziF1Datoteke(bazaF1(), tablica, kOibF1, {a}).redova, 1);
    // The second file has another name but the same receipt, so the repeat is recognised by the
    // receipt and not by the file name.
    EXPECT_EQ(UveziF1Datoteke(bazaF1(), tablica, kOibF1, {a, kopija}).redova, 0);

    const QString tudja =
        pisi("tudja.csv", datotekaF1("69435151530", {"14;PP1;1;jir-9;x;15.01.2026.;;0;0;0;0;0;0;8;2;10"}));
    // The first line is good and the second has no readable date. Since the list still holds only
    // receipt 12 afterwards, one bad line keeps the whole file out.
    const QString pokvarena =
        pisi("pokvarena.csv", datotekaF1(kOibF1, {"15;PP1;1;jir-7;x;15.01.2026.;;0;0;0;0;0;0;8;2;10",
                                                  "16;PP1;1;jir-8;x;nije datum;;0;0;0;0;0;0;8;2;10"}));
    // Reading this link never reaches an end or a line break, so an import that tried to load the
    // whole file would not return.
    QFile::link("/dev/zero", mapa.filePath("nula.csv"));
    const IshodUvozaF1 ishod =
        UveziF1Datoteke(bazaF1(), tablica, kOibF1,
                        {tudja, pokvarena, mapa.filePath("nula.csv"), mapa.filePath("nema.csv"), a});
    // A delivery for another entity is reported among the notices, while unreadable and missing
    // files are reported as errors.
    EXPECT_TRUE(ishod.obavijesti.contains("- Datoteka tudja.csv nije namjenjena za radnu organizaciju " +
                                          kOibF1 + ". "));
    EXPECT_TRUE(ishod.greske.contains("[pokvarena.csv]"));
    EXPECT_TRUE(ishod.greske.contains("Datoteka nije pronađena: "));
    EXPECT_EQ(ishod.redova, 0);
    EXPECT_EQ(retci("BrojRacuna"), QStringList{"12"});
    // An entity without an OIB takes no file.
    EXPECT_TRUE(UveziF1Datoteke(bazaF1(), tablica, "", {a}).obavijesti.contains("nije namjenjena"));
}

// An amount that is no number ("nan", "inf": no sum of money the ledger could hold) refuses its
// file like any amount that cannot be read: none of its lines reach the list, the other files do.
TEST_F(F1RacuniTest, AnAmountThatIsNoNumberRefusesItsFile) {
    const QString dobra =
        pisi("dobra.csv", datotekaF1(kOibF1, {"12;PP1;1;jir-1;x;15.01.2026.;;0;0;0;0;0;0;8;2;10"}));
    // The bad amount stands in the second line, so the good receipt 13 before it must not stay in
    // the list either.
    const QString nan =
        pisi("nan.csv", datotekaF1(kOibF1, {"13;PP1;1;jir-2;x;15.01.2026.;;0;0;0;0;0;0;8;2;10",
                                            "14;PP1;1;jir-3;x;15.01.2026.;;0;0;0;0;0;0;8;nan;10"}));
    const QString inf =
        pisi("inf.csv", datotekaF1(kOibF1, {"15;PP1;1;jir-4;x;15.01.2026.;;0;0;0;0;0;0;8;2;inf"}));
    // The good file comes last, which shows that the import goes on after two refusals.
    const IshodUvozaF1 ishod = UveziF1Datoteke(bazaF1(), tablica, kOibF1, {nan, inf, dobra});
    EXPECT_TRUE(ishod.greske.contains("[nan.csv] 'nan'")) << ishod.greske.toStdString();
    EXPECT_TRUE(ishod.greske.contains("[inf.csv] 'inf'")) << ishod.greske.toStdString();
    EXPECT_EQ(ishod.redova, 1);
    EXPECT_EQ(retci("BrojRacuna, Porez25, UkupniIznosRacuna"), QStringList{"12|2|10"});
}

TEST_F(F1RacuniTest, ReceiptsTheLedgerHoldsAreMarked) {
    const QString a = pisi("a.csv", datotekaF1(kOibF1, {"12;PP1;1;jir-1;x;15.01.2026.;;0;0;0;0;0;0;8;2;10",
                                                        "13;PP1;1;jir-2;x;15.01.2026.;;0;0;0;0;0;0;8;2;10",
                                                        "14;PP1;1;jir-3;x;15.01.2026.;;0;0;0;0;0;0;8;2;10"}));
    EXPECT_EQ(UveziF1Datoteke(bazaF1(), tablica, kOibF1, {a}).redova, 3);
    // The description matches receipt 12, till 1 of PP1, despite the hyphen and the surrounding
    // spaces. This entry has a StatusID and gives mark 1; the next one has none and gives 0.
    bazaF1().Execute(
        "INSERT INTO FinancijskoZaglavlja (Opis, StatusID) VALUES (' 12-PP1/1 ', gen_random_uuid())");
    bazaF1().Execute("INSERT INTO FinancijskoZaglavlja (Opis) VALUES ('13/PP1/1')");
    // Marking is a step of its own: the ledger entries were added after the import and show up in
    // the list only through this call.
    ProvjeriStatusF1Racuna(bazaF1(), tablica);
    // NULL means that the ledger has no such receipt, which differs from 0, an entry without a
    // status.
    EXPECT_EQ(retci("BrojRacuna, coalesce(StatusKnjizeno::text, 'NULL')"),
              (QStringList{"12|1", "13|0", "14|NULL"}));
}

TEST_F(F1RacuniTest, TheListLivesWhileItsWindowIsOpen) {
    QString ime;
    {
        TfrmF1UlazniRacuni f(nullptr, "Financijsko knjigovodstvo");
        // Copied because the window, and its member with it, is gone when the table is looked for.
        ime = f.TablicaF1;
        // Must be set before show(), which brings up the import dialog.
        dijalozi.onDialog([](QDialog&) { return framework::mrCancel; }); // the import offered at opening
        f.show();
        EXPECT_EQ(f.windowTitle(), "Financijsko knjigovodstvo - F1 ulazni računi");
        EXPECT_TRUE(f.qMain->Active());
        EXPECT_TRUE(f.mnuKnjizi->actions().first()->isEnabled());
    }
    // The connection is still open here, so the table was dropped with the window and not by the
    // session ending. PostgreSQL stores unquoted names in lower case, hence lower(); the first
    // character of the name is not part of the stored one.
    EXPECT_EQ(bazaF1()
                  .ExecuteScalar("SELECT count(*) FROM pg_class WHERE relname = lower('" + ime.mid(1) + "')")
                  .toInt(),
              0);
}

} // namespace
