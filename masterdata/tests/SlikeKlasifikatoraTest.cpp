// The classifiers' pictures: which files are taken, the symbol's name limit, the copy into the
// folder beside the program (or the message naming the folder to make), and the help texts.
#include "masterdata/SlikeKlasifikatora.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace masterdata;

namespace {

// The suffix test is case-sensitive and wants the dot too: "a.BMP" is refused, and so is a file
// called plainly "bmp".
TEST(SlikeKlasifikatoraNaziv, OnlySmallLetterBmpAndSymbolNamesUpTo50) {
    for (const auto& [datoteka, uzima] :
         {std::pair{"/tmp/a.bmp", true}, {"/tmp/a.BMP", false}, {"/tmp/a.png", false}, {"/tmp/bmp", false}})
        EXPECT_EQ(JeBmpSlika(datoteka), uzima) << datoteka;
    // 46 letters and the four characters of ".bmp" make exactly 50, the longest name accepted, for
    // which the message is empty. One 'x' in front makes 51, and the message must then quote the
    // whole name.
    const QString pedeset = QString(46, 's') + ".bmp";
    EXPECT_EQ(pedeset.size(), 50);
    EXPECT_TRUE(ProvjeriNazivSimbola(pedeset).isEmpty());
    EXPECT_EQ(ProvjeriNazivSimbola('x' + pedeset),
              "Naziv datoteke može biti do 50 znakova!\r\n[x" + pedeset + "]");
}

TEST(SlikeKlasifikatoraPomoc, TheRawMaterialVariantNamesItsStore) {
    const QString obicno = PomocAutomatskogZaduzenja(false);
    const QString repro = PomocAutomatskogZaduzenja(true);
    // The plain heading must end right after "zaduženje" and be underlined with 57 dashes, so a
    // store name slipping into this variant breaks the match.
    EXPECT_TRUE(obicno.startsWith("Automatsko zaduženje\r\n" + QString(57, '-') + "\r\n"));
    EXPECT_TRUE(repro.startsWith("Automatsko zaduženje skl.repromaterijala\r\n"));
    EXPECT_TRUE(
        repro.contains("\r\nće se generirati dokumenti automatskog zaduženja skl. repromaterijala \r\n"));
    // The line break and "definirani" straight after the phrase prove that the plain text names no
    // store in the body either.
    EXPECT_TRUE(obicno.contains("\r\nće se generirati dokumenti automatskog zaduženja \r\ndefinirani"));
}

// The program folder and the shell hooks are shared by the whole process, so the fixture points
// them at temporary places and puts them back after each test. "program" plays the folder beside
// the program, "drugdje" the place the user picks a file from.
class SlikeKlasifikatora : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &testsupport::connMain();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        // Must be read before the next line overwrites it; TearDown restores this value for the
        // tests that run later.
        staraMapa = framework::izvjestaj::reportEnvironment().programFolder;
        framework::izvjestaj::reportEnvironment().programFolder = program.path() + "/";
        // Only the labels' folder is made here. "Roba/Ikone" stays absent because the first test
        // needs it missing; the second makes its own.
        QDir(program.path()).mkpath("Resources/Naljepnice");
        QFile izvor(drugdje.path() + "/znak.bmp");
        ASSERT_TRUE(izvor.open(QIODevice::WriteOnly));
        // Two bytes are no readable picture, but the test using this file checks only the stored
        // name and that the copy exists.
        izvor.write("BM");
        izvor.close();
        seam.allowUnscriptedNotices(true);
        // The form has no parent to delete it, so TearDown does.
        forma = new TfrmSifarnik(nullptr, "Prodaja", *NadjiSifarnik("TfrmFakturiranjeKlasifikatori"));
        forma->RunCreate();
        forma->show();
    }
    void TearDown() override {
        // Loading or removing a picture leaves the row being edited, and Cancel then asks a
        // question. The answer is scripted only in that case, as otherwise no question would use
        // it up.
        if (ado::InEditModes(forma->qMain->State())) {
            seam.answer(QMessageBox::No);
            framework::Guard([this] { forma->qMain->Cancel(); });
        }
        // The form goes first, while the temporary folder and the hooks it was opened with are
        // still in force.
        delete forma.data();
        framework::izvjestaj::reportEnvironment().programFolder = staraMapa;
        testsupport::postaviNeutralneKuke();
    }
    void ucitaj(const QString& stupac, const QString& datoteka) {
        // The lambda takes the place of the file dialog: it ignores both of its arguments and
        // returns the given path, so no window waits for a user.
        UcitajSimbolRobe(*forma, stupac, [datoteka](const QString&, const QString&) { return datoteka; });
    }

    QTemporaryDir program, drugdje;
    QString staraMapa;
    testsupport::ScriptedDialogs seam;
    QPointer<TfrmSifarnik> forma;
};

TEST_F(SlikeKlasifikatora, ASymbolIsCopiedBesideTheProgramAndASmallPictureNeedsItsFolder) {
    ucitaj("SimbolRobe02", drugdje.path() + "/znak.bmp");
    // The column holds the bare file name, not the path it was picked from.
    EXPECT_EQ(forma->qMain->FieldByName("SimbolRobe02").AsString(), "znak.bmp");
    EXPECT_TRUE(QFile::exists(program.path() + "/Resources/Naljepnice/znak.bmp"));
    // The small pictures' folder is missing: the name is written and the folder named.
    seam.answer(QMessageBox::Ok, "Provjerite da li postoji mapa " + program.path() + "/Roba/Ikone/");
    ucitaj("SlikaMala", drugdje.path() + "/znak.bmp");
    // No answer left over proves that the message really appeared; the field alone would not show
    // it.
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(forma->qMain->FieldByName("SlikaMala").AsString(), "znak.bmp");
    // A name in capitals is not taken; "X" clears.
    ucitaj("SimbolRobe03", drugdje.path() + "/ZNAK.BMP");
    EXPECT_TRUE(forma->qMain->FieldByName("SimbolRobe03").IsNull());
    UkloniSimbolRobe(*forma, "SimbolRobe02");
    EXPECT_TRUE(forma->qMain->FieldByName("SimbolRobe02").IsNull());
}

// Each picture is shown beside its field from its folder, independently of the others; a
// missing file or a name that leads out of the folder shows nothing, and moving to another
// row or removing a picture clears it.
TEST_F(SlikeKlasifikatora, EachPictureIsShownBesideItsFieldWhenItsFileCanBeRead) {
    const QString naljepnice = program.path() + "/Resources/Naljepnice/";
    QDir(program.path()).mkpath("Roba/Ikone");
    // ASSERT_TRUE leaves only this lambda when a save fails; the test itself runs on.
    const auto bmp = [](const QString& put, int a) {
        QImage slika(a, a, QImage::Format_RGB32);
        slika.fill(Qt::red);
        ASSERT_TRUE(slika.save(put, "BMP")) << put.toStdString();
    };
    bmp(program.path() + "/Roba/Ikone/mala.bmp", 32);
    bmp(naljepnice + "treci.bmp", 60);
    // A real, readable picture, so when it is not shown the reason is its place outside the
    // folder, not its content.
    bmp(drugdje.path() + "/izvan.bmp", 60);
    // Rows left by an interrupted run are removed first. The relative path stored in SimbolRobe04
    // climbs out of the labels' folder to the picture made above.
    db().Execute(
        "DELETE FROM FakturiranjeKlasifikatori WHERE Oznaka LIKE 'TKS%';"
        "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv, SlikaMala, SimbolRobe01, SimbolRobe03, "
        "SimbolRobe04) VALUES ('TKS1', 'Sa slikama', 'mala.bmp', 'nema.bmp', 'treci.bmp', " +
        rtl::QuotedStr(QDir(naljepnice).relativeFilePath(drugdje.path() + "/izvan.bmp")) +
        "), ('TKS2', 'Bez slika', NULL, NULL, NULL, NULL)");
    // The rows were inserted by a separate statement, so the form's open query must be run again
    // to see them.
    forma->qMain->Requery();
    // Gives one sign per column in the order listed, '+' for a picture shown; a label that is not
    // found counts as '-'.
    const auto prikazano = [this] {
        QString s;
        for (const char* stupac :
             {"SlikaMala", "SimbolRobe01", "SimbolRobe02", "SimbolRobe03", "SimbolRobe04"}) {
            auto* img = forma->findChild<QLabel*>(QString("img") + stupac);
            s += img && !img->pixmap().isNull() ? '+' : '-';
        }
        return s;
    };
    ASSERT_TRUE(forma->qMain->Locate("Oznaka", "TKS1", {}));
    // SlikaMala and SimbolRobe03 are shown; SimbolRobe01 names a file that does not exist,
    // SimbolRobe02 is null and SimbolRobe04 leads outside.
    EXPECT_EQ(prikazano(), "+--+-");
    ASSERT_TRUE(forma->qMain->Locate("Oznaka", "TKS2", {}));
    EXPECT_EQ(prikazano(), "-----");
    ASSERT_TRUE(forma->qMain->Locate("Oznaka", "TKS1", {}));
    UkloniSimbolRobe(*forma, "SimbolRobe03");
    EXPECT_EQ(prikazano(), "+----");
    // "No" lets Cancel drop the removal, so the field gets "treci.bmp" back and its picture must
    // return with it.
    seam.answer(QMessageBox::No);
    forma->qMain->Cancel();
    EXPECT_EQ(prikazano(), "+--+-");
    db().Execute("DELETE FROM FakturiranjeKlasifikatori WHERE Oznaka LIKE 'TKS%'");
}

} // namespace

// A work kind's picture: copied into "Roba/" beside the program (a file of that name there is
// kept), shown beside "Slika:", cleared by "X"; without the folder the name is written and the
// folder named.
TEST(SlikaVrstePosla, APictureIsCopiedIntoTheGoodsFolderShownAndCleared) {
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
    QTemporaryDir program, drugdje;
    const QString staraMapa = framework::izvjestaj::reportEnvironment().programFolder;
    framework::izvjestaj::reportEnvironment().programFolder = program.path() + "/";
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    // The size serves as a mark: 40 x 25 tells this first picture from the 10 x 10 one saved later
    // under the same name.
    QImage slika(40, 25, QImage::Format_RGB32);
    slika.fill(Qt::blue);
    ASSERT_TRUE(slika.save(drugdje.path() + "/servis.png", "PNG"));
    db().Execute("DELETE FROM FakturiranjeVrstePoslaZaglavlja WHERE Naziv = 'Test SV servis'; INSERT INTO "
                 "FakturiranjeVrstePoslaZaglavlja (Naziv) VALUES ('Test SV servis')");
    auto forma =
        std::make_unique<TfrmSifarnik>(nullptr, "Prodaja", *NadjiSifarnik("TfrmFakturiranjeVrstePosla"));
    forma->RunCreate();
    forma->show();
    ASSERT_TRUE(forma->findChild<QWidget*>("btnUcitajPutanjaDoSlike"));
    ASSERT_TRUE(forma->qMain->Locate("Naziv", "Test SV servis", {}));
    const auto prikazana = [&] {
        auto* img = forma->findChild<QLabel*>("imgPutanjaDoSlike");
        return img && !img->pixmap().isNull();
    };
    const auto ucitaj = [&] {
        // The same path is returned each time, so a later call picks up whatever file lies there
        // by then.
        UcitajSlikuVrstePosla(*forma, [&](const QString&) { return drugdje.path() + "/servis.png"; });
    };
    // No "Roba" folder yet: the name is written, the folder named.
    seam.answer(QMessageBox::Ok, "Provjerite da li postoji mapa " + program.path() + "/Roba/");
    ucitaj();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(forma->qMain->FieldByName("PutanjaDoSlike").AsString(), "servis.png");
    // The name is in the field, but nothing was copied, so there is no file to show.
    EXPECT_FALSE(prikazana());
    QDir(program.path()).mkpath("Roba");
    ucitaj();
    EXPECT_TRUE(QFile::exists(program.path() + "/Roba/servis.png"));
    EXPECT_TRUE(prikazana());
    forma->dbnPC->Button(framework::nbPost)->click();
    // Read from the table rather than the form, to prove that the click on the navigator saved the
    // name.
    EXPECT_EQ(db().ExecuteScalar("SELECT PutanjaDoSlike FROM FakturiranjeVrstePoslaZaglavlja WHERE Naziv = "
                                 "'Test SV servis'")
                  .toString(),
              "servis.png");
    // A file of that name already in the folder stays as it was.
    QImage druga(10, 10, QImage::Format_RGB32);
    druga.fill(Qt::green);
    ASSERT_TRUE(druga.save(drugdje.path() + "/servis.png", "PNG"));
    ucitaj();
    // Still 40 x 25, so the second load did not write over the first copy.
    EXPECT_EQ(QImage(program.path() + "/Roba/servis.png").size(), QSize(40, 25));
    UkloniSimbolRobe(*forma, "PutanjaDoSlike");
    EXPECT_TRUE(forma->qMain->FieldByName("PutanjaDoSlike").IsNull());
    EXPECT_FALSE(prikazana());
    seam.answer(QMessageBox::No);
    framework::Guard([&] { forma->qMain->Cancel(); });
    // The form is destroyed before its row is deleted and before the program folder is put back.
    forma.reset();
    db().Execute("DELETE FROM FakturiranjeVrstePoslaZaglavlja WHERE Naziv = 'Test SV servis'");
    framework::izvjestaj::reportEnvironment().programFolder = staraMapa;
    testsupport::postaviNeutralneKuke();
}
