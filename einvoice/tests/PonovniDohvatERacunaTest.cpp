// The XML file of a register row: its name, and a lost file fetched again from the active
// intermediary (Moj-eRačun's loopback fake) by the row's identifier or by its number in the box;
// a row of another intermediary, a refusal and a "No" write nothing.

#include "einvoice/razmjena/PonovniDohvatERacuna.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/UvozERacuna.h"
#include "einvoice/tests/OkruzenjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "platform/ado/TADOConnection.h"
#include "shell/KWFunctions.h"
#include "shell/dmMain.h"
#include "testsupport/DiskDoGranice.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

using namespace einvoice;
using testsupport::FakeEInvoiceIntermediary;

namespace {

// Covers how the XML file of a register row is named and how a missing one is brought back. The
// naming test is a plain table of inputs and expected paths. The fixture after it adds a temporary
// folder, a Moj-eRačun fake and an entity configured for both; its tests write a register row,
// queue the user's answer and call pronadji(), which runs PronadjiDatotekuERacuna with a fixed
// date. They then compare the result, the dialog text and the files on disk. Answers must be
// queued before the call, because the question is asked inside it.
TEST(PostaviPutanjuXMLERacuna, NamesTheFileByRegisterEntityNumberYearAndSupplier) {
    const struct {
        const char* tablica;
        // A path already known for the row. When it is not empty it is taken unchanged and none of
        // the name parts matter.
        const char* putanja;
        // The supplier's number, appended as the last part of the name for the incoming register
        // only, and left out together with its underscore when empty.
        const char* dobavljac;
        const char* ocekivano;
    } slucajevi[] = {
        {"FinancijskoUlazniERacuni", "", "98765432106", "/e/eRacun_12345678901_5_1_1_2025_98765432106.xml"},
        {"FinancijskoUlazniERacuni", "", "", "/e/eRacun_12345678901_5_1_1_2025.xml"},
        {"FinancijskoIzlazniERacuni", "", "98765432106", "/e/eRacun_12345678901_5_1_1_2025.xml"},
        // A supplier's number from outside never leaves the folder.
        {"FinancijskoUlazniERacuni", "", "../x", "/e/eRacun_12345678901_5_1_1_2025____x.xml"},
        {"FinancijskoUlazniERacuni", "/drugdje/racun.xml", "98765432106", "/drugdje/racun.xml"},
    };
    // For the number "5/1/1" dated in 2025 the slashes become underscores, giving "5_1_1_2025".
    // The supplier "../x" turns into "___x", so with the separating underscore four of them stand
    // before the x and no path step survives.
    for (const auto& s : slucajevi) {
        posrednici::recObradaERacunDatoteke o;
        o.defERacunPutanjaURAIRADatoteke = "/e/";
        o.FOIBKupca = "12345678901";
        o.FBrojRacuna = "5/1/1";
        o.FDatumIzdavanjaRacuna = QDateTime(QDate(2025, 6, 30), QTime(0, 0));
        o.FtablicaKategorije = s.tablica;
        o.FUlazniPPOIB = s.dobavljac;
        einvoice::razmjena::PostaviPutanjuXMLERacuna(o, s.putanja);
        EXPECT_EQ(o.FxmlLokacijaNazivERacunDatoteke.toStdString(), s.ocekivano);
    }
}

class PonovniDohvatERacunaTest : public einvoice::test::OkruzenjeERacuna {
protected:
    FakeEInvoiceIntermediary mer{FakeEInvoiceIntermediary::Kind::MojERacun};
    // Stands for the entity's folder of incoming documents; QTemporaryDir deletes it with its
    // content when the fixture goes.
    QTemporaryDir mapa;

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        OkruzenjeERacuna::SetUp();
        // Only missing names are added, so repeated runs on the suite's database make no
        // duplicates. redak() looks the intermediary up by name and would store NULL if the row
        // were absent.
        for (const char* naziv : {"Moj-eRacun", "ePoslovanje"})
            if (vrijednostSQL(QStringLiteral("SELECT count(*) FROM PosredniciZaERacune WHERE Naziv = '%1'")
                                  .arg(naziv)) == "0")
                testsupport::connOwner().Execute(
                    QStringLiteral("INSERT INTO PosredniciZaERacune (Naziv) VALUES ('%1')").arg(naziv));
        posrednik(mer);
        posrednici::OslobodiPostavkePosrednika();
        Stupci stupci = racunPosrednika();
        // Both values carry their own SQL quotes, because subjekt() puts them into its INSERT
        // without touching them. The settings row's root is the fake's, which is how the entity's
        // intermediary leads there.
        stupci << qMakePair(QString("ERacunPutanjaDoURA"), "'" + mapa.path() + "'")
               << qMakePair(QString("parametarAPI_eRacunID"),
                            "'" + postavkeAPI("Moj-eRačun", mer.root()) + "'");
        subjekt(stupci);
    }

    // An incoming register row of the entity, come through the named intermediary.
    QString redak(const QString& broj, const QString& electronicId, const QString& posrednik = "Moj-eRacun") {
        // An empty electronicId is stored as NULL rather than as an empty string, making a row
        // without an identifier. LIMIT 1 keeps the subselect a single value even if a name occurs
        // twice.
        return redakSQL("INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, BrojRacuna, Datum, "
                        "eRacunPosrednikElectronicId, PosrednikZaSlanjeERacunaID) VALUES ('" +
                        ro + "', '" + broj + "', '2026-03-04', " +
                        (electronicId.isEmpty() ? QString("NULL") : "'" + electronicId + "'") +
                        ", (SELECT ID FROM PosredniciZaERacune WHERE Naziv = '" + posrednik + "' LIMIT 1))");
    }

    bool pronadji(const QString& id, const QString& broj, QString* putanja = nullptr) {
        // A fresh record for each lookup, so nothing passes from one call to the next except what
        // is in the database and on the disk.
        posrednici::recObradaERacunDatoteke o;
        const bool ima =
            einvoice::razmjena::PronadjiDatotekuERacuna(o, oib, id, QDateTime(QDate(2026, 3, 4), QTime(0, 0)),
                                                        "FinancijskoUlazniERacuni", QString(), broj);
        // Handed out whatever the result, so a test can check that no file appeared at the path
        // that was tried.
        if (putanja)
            *putanja = o.FxmlLokacijaNazivERacunDatoteke;
        return ima;
    }

    static QByteArray sadrzaj(const QString& put) {
        QFile f(put);
        // A file that cannot be opened reads as empty, so the content checks fail normally instead
        // of needing their own test for existence.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(PonovniDohvatERacunaTest, ALostFileIsFetchedAgainByItsIdentifierWhenTheUserAgrees) {
    const auto d = mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "U/7-1", QDate(2026, 3, 4), 30);
    const QString id = redak("U/7-1", QString::number(d.electronicId));
    QString putanja;
    dijalozi.answer(QMessageBox::No, QString::fromUtf8("Želite dohvatiti novi dokument?"));
    EXPECT_FALSE(pronadji(id, "U/7-1", &putanja));
    // In the number "U/7-1" both the slash and the hyphen become underscores, and the year comes
    // from the date pronadji() passes. No supplier's number is part of this name.
    EXPECT_EQ(putanja, QDir(mapa.path()).filePath("eRacun_12345678903_U_7_1_2026.xml"));
    EXPECT_FALSE(QFile::exists(putanja));

    // This question is expected to show the path found in the refused round, which is why putanja
    // had to be filled there.
    dijalozi.answer(QMessageBox::Yes, QString::fromUtf8("Putanja: ") + putanja);
    EXPECT_TRUE(pronadji(id, "U/7-1"));
    EXPECT_TRUE(sadrzaj(putanja).contains("<cbc:ID>U/7-1</cbc:ID>")) << sadrzaj(putanja).toStdString();
    // to_regclass gives NULL for a table that does not exist, read here as an empty string: the
    // work table of the listing must not outlive the fetch.
    EXPECT_EQ(vrijednostSQL("SELECT to_regclass('_tempERacunPretinacZaglavlja')::text"), "");

    // Found now: nobody is asked.
    EXPECT_TRUE(pronadji(id, "U/7-1"));
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
}

// A fetched document the disk refuses is shown with the system's reason and the file's path,
// and none of it is left to be taken for the document: the entity's folder a plain file, and a
// quota that runs out at the document's last byte.
TEST_F(PonovniDohvatERacunaTest, AFetchedDocumentTheDiskRefusesIsShownAndNotTakenForTheFile) {
    const auto d = mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "U/9-1", QDate(2026, 3, 4), 30);
    const QString id = redak("U/9-1", QString::number(d.electronicId));
    QString putanja;
    dijalozi.answer(QMessageBox::Yes, QString::fromUtf8("Želite dohvatiti novi dokument?"));
    ASSERT_TRUE(pronadji(id, "U/9-1", &putanja));
    // Measured on a complete fetched file, so the quota below can stop one byte short of it. A
    // file of 5000 bytes would get a limit of 4999.
    const qint64 velicina = QFileInfo(putanja).size();
    // With the file still there the next lookup would find it and never fetch.
    ASSERT_TRUE(QFile::remove(putanja));
    {
        // Opening for writing creates an empty plain file, and the inner scope closes it. A path
        // that runs through it as if it were a folder fails with ENOTDIR.
        QFile z(mapa.filePath("datoteka"));
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* opis;
        QString uraMapa;
        qint64 granica; // the bytes the disk takes of a file (0: no limit)
        // The errno value expected from the system; strerror turns it into the text the dialog
        // should show.
        int greska;
    } odbijeni[] = {
        {"the folder a plain file", mapa.filePath("datoteka"), 0, ENOTDIR},
        {"a quota that runs out at the last byte", mapa.path(), velicina - 1, EFBIG},
    };
    for (const auto& o : odbijeni) {
        // Changes only the stored row; the data module's dataset is not reopened here, so the path
        // expected below shows that the lookup works with the stored value.
        testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET ERacunPutanjaDoURA = '" + o.uraMapa +
                                         "' WHERE ID = '" + ro + "'");
        // Separates the cases, so that the count of answers and the last text checked below belong
        // to this one.
        dijalozi.clear();
        dijalozi.answer(QMessageBox::Yes, QString::fromUtf8("Želite dohvatiti novi dokument?"));
        bool nadjeno = true;
        {
            // The limit exists only for the quota case and ends with this scope, before the checks
            // run, so it restricts nothing but the fetch.
            std::optional<testsupport::DiskDoGranice> disk;
            if (o.granica > 0)
                disk.emplace(o.granica);
            nadjeno = pronadji(id, "U/9-1", &putanja);
        }
        EXPECT_EQ(dijalozi.pendingAnswers(), 0) << o.opis;
        EXPECT_FALSE(nadjeno) << o.opis;
        // strerror answers in the system's local encoding, hence fromLocal8Bit before the text is
        // joined to the path.
        EXPECT_EQ(dijalozi.lastText().toStdString(),
                  ("XML datoteka NIJE formirana.\r\n" + QString::fromLocal8Bit(std::strerror(o.greska)) +
                   "\r\nPutanja: " + QDir(o.uraMapa).filePath("eRacun_12345678903_U_9_1_2026.xml"))
                      .toStdString())
            << o.opis;
        // In the quota case all bytes but one could have been written. A remnant would be found by
        // the next lookup and accepted without a question.
        EXPECT_FALSE(QFileInfo::exists(putanja)) << o.opis;
    }
}

TEST_F(PonovniDohvatERacunaTest, ARowWithoutIdentifiersIsFoundByItsNumberInTheBox) {
    // Two documents of one supplier, with the wanted one second, so taking the first of the
    // listing would bring the wrong content.
    mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "U-8", QDate(2026, 3, 1), 30);
    mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "U-9", QDate(2026, 3, 4), 30);
    const QString id = redak("U-9", "");
    dijalozi.answer(QMessageBox::Yes);
    QString putanja;
    EXPECT_TRUE(pronadji(id, "U-9", &putanja));
    EXPECT_TRUE(sadrzaj(putanja).contains("<cbc:ID>U-9</cbc:ID>"));
}

TEST_F(PonovniDohvatERacunaTest, AnotherIntermediarysRowOrARefusalWritesNothing) {
    const auto d = mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "U-5", QDate(2026, 3, 4), 30);
    // The fake knows this identifier, so the refusal can come only from the intermediary recorded
    // on the row.
    const QString tudji = redak("U-5", QString::number(d.electronicId), "ePoslovanje");
    dijalozi.answer(QMessageBox::Yes);
    QString putanja;
    EXPECT_FALSE(pronadji(tudji, "U-5", &putanja));
    EXPECT_EQ(
        dijalozi.lastText(),
        QString::fromUtf8("Posrednik ePoslovanje eRačuna je različit od aktivnog posrednika Moj_eRacun "));
    // Counted after the first refusal: the next lookup must go beyond this number, which shows
    // that its question really reached the service.
    const auto primljeno = mer.server.received().size();

    // The intermediary does not know the document: its answer is shown.
    const QString nepoznat = redak("U-6", "424242");
    dijalozi.answer(QMessageBox::Yes);
    EXPECT_FALSE(pronadji(nepoznat, "U-6", &putanja));
    EXPECT_GT(mer.server.received().size(), primljeno);
    EXPECT_FALSE(QFile::exists(putanja));
    // Looks at the whole folder, so a file under any other name, from either lookup, would show as
    // well.
    EXPECT_EQ(QDir(mapa.path()).entryList(QDir::Files), QStringList());
}

} // namespace
