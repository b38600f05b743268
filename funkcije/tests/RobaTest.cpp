// Goods item routines, on the test database.
#include "funkcije/Roba.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// Each test works on one new goods item, roba, whose other columns were not filled in, so a value
// read later through stupac was written by the routine under test. Answers for the dialogs are
// queued before the call that asks.
class Roba : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, roba;
    // Two supplier IDs in braces that differ only in their first digit. The database prints such
    // an ID without braces and in small letters, which is why the tests compare with mid(1,
    // 36).toLower().
    const QString stari = "{1A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}";
    const QString novi = "{2A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}";

    QString id(const QString& sql) { return conn.ExecuteScalar(sql).toString(); }

    // The entities and the phytosanitary catalogue are the administrator's rows.
    QString idAdministratora(const QString& sql) {
        return testsupport::connOwner().ExecuteScalar(sql).toString();
    }
    // A NULL comes back as the word null, so a column that was never written can be told from one
    // that holds 0 or an empty text.
    QString stupac(const QString& c) {
        return conn
            .ExecuteScalar("SELECT ISNULL(" + c + "::text, 'null') FROM FakturiranjeRoba WHERE ID = '" +
                           roba + "'")
            .toString();
    }
    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // Items go before their headers. The POS headers are emptied as well, because
        // PostojeNeprijavljeneFitoProdaje gets no document or item and a sale left by another test
        // would change its answer.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "POSBlagajnaZaglavlja;");
        ro = idAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka d.o.o.') RETURNING ID");
        roba = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Gnojivo') RETURNING ID");
    }
};

} // namespace

// The result says whether the flag was written, not whether the item has it. An item that already
// has it, passed as true, returns false without a question.
TEST_F(Roba, CommissionFlagIsOfferedAndSetOnYes) {
    testsupport::ScriptedDialogs dialogs;
    EXPECT_FALSE(AzurirajKomisionuRobu(conn, roba, "Gnojivo", true));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The name is passed as Gnojivo and is expected in capitals in the question.
    dialogs.answer(QMessageBox::No, "komisiona roba za \r\nGNOJIVO?");
    EXPECT_FALSE(AzurirajKomisionuRobu(conn, roba, "Gnojivo", false));
    // After No the column is still NULL, so refusing does not store a 0.
    EXPECT_EQ(stupac("KomisionaRoba"), "null");
    dialogs.answer(QMessageBox::Yes);
    EXPECT_TRUE(AzurirajKomisionuRobu(conn, roba, "Gnojivo", false));
    EXPECT_EQ(stupac("KomisionaRoba"), "1");
}

// The arguments are the old supplier's ID and name, then the new one's. A question comes up only
// when both are given and differ; the first supplier is written at once.
TEST_F(Roba, InitialSupplier) {
    testsupport::ScriptedDialogs dialogs;
    // No supplier yet: set without a question.
    EXPECT_TRUE(AzurirajInicijalnogDobavljaca(conn, roba, "Gnojivo", "", "", stari, "Agro d.o.o."));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(stupac("DobavljacID"), stari.mid(1, 36).toLower());
    // The same supplier again: nothing asked, nothing written.
    EXPECT_FALSE(
        AzurirajInicijalnogDobavljaca(conn, roba, "Gnojivo", stari, "Agro d.o.o.", stari, "Agro d.o.o."));
    // An empty new supplier does not clear the old one: nothing is asked and nothing is written.
    EXPECT_FALSE(AzurirajInicijalnogDobavljaca(conn, roba, "Gnojivo", stari, "Agro d.o.o.", "", ""));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    dialogs.answer(QMessageBox::No, "- Stari dobavljač: Agro d.o.o.\r\n- Novi dobavljač:  Vrt j.d.o.o.");
    EXPECT_FALSE(
        AzurirajInicijalnogDobavljaca(conn, roba, "Gnojivo", stari, "Agro d.o.o.", novi, "Vrt j.d.o.o."));
    EXPECT_EQ(stupac("DobavljacID"), stari.mid(1, 36).toLower());
    dialogs.answer(QMessageBox::Yes);
    EXPECT_TRUE(
        AzurirajInicijalnogDobavljaca(conn, roba, "Gnojivo", stari, "Agro d.o.o.", novi, "Vrt j.d.o.o."));
    EXPECT_EQ(stupac("DobavljacID"), novi.mid(1, 36).toLower());
}

// Only outgoing documents marked as issues of raw material count. Issue a has 2.5 on 31 January,
// issue b has 4 on 1 February, and return c has 100 in between but is an incoming document.
TEST_F(Roba, ItemOnDocumentAndRawMaterialIssued) {
    const QString izdatnica =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni, IzdatnicaRepromaterijala) VALUES"
           " ('Izdatnica repromaterijala', 1, 1) RETURNING ID");
    const QString povrat =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, IzdatnicaRepromaterijala) VALUES"
           " ('Povrat repromaterijala', 1, 1) RETURNING ID");
    auto zaglavlje = [&](const QString& vrsta, const QString& datum) {
        return id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, Datum) "
                  "VALUES ('" +
                  ro + "', '" + vrsta + "', '" + datum + "') RETURNING ID");
    };
    // The hour is 16:00 while the period ends with 31 January at midnight. The 2.5 must still be
    // counted, so the last day belongs to the period as a whole.
    const QString a = zaglavlje(izdatnica, "2025-01-31 16:00");
    const QString b = zaglavlje(izdatnica, "2025-02-01");
    const QString c = zaglavlje(povrat, "2025-01-15");
    for (const auto& [z, k] : {std::pair{a, "2.5"}, {b, "4"}, {c, "100"}})
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, IzlaznaKolicina) VALUES ('" + z + "', '" +
            roba + "', " + k + ")");
    EXPECT_TRUE(RobaPostojiNaDokumentu(conn, a, roba));
    EXPECT_FALSE(RobaPostojiNaDokumentu(conn, a, "{2A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}"));
    EXPECT_FALSE(RobaPostojiNaDokumentu(conn, "", roba));
    const QDateTime od(QDate(2025, 1, 1), QTime(0, 0));
    const QDateTime doDana(QDate(2025, 1, 31), QTime(0, 0));
    EXPECT_DOUBLE_EQ(DohvatiIzlaznuKolicinuRepromaterijala(conn, ro, roba, {}, {}, od, doDana), 2.5);
    // One more day brings in issue b: 2.5 + 4 = 6.5. The 100 of the return stays out in both sums.
    EXPECT_DOUBLE_EQ(DohvatiIzlaznuKolicinuRepromaterijala(conn, ro, roba, {}, {}, od, doDana.addDays(1)),
                     6.5);
    // Limited to the kind of the return, the sum is 0 and not 100: naming the kind does not lift
    // the rule that the document must be outgoing.
    EXPECT_DOUBLE_EQ(DohvatiIzlaznuKolicinuRepromaterijala(conn, ro, roba, {}, povrat, od, doDana), 0);
    EXPECT_EQ(DohvatiIzlaznuKolicinuRepromaterijala(conn, ro, "", {}, {}, od, doDana), 0);
}

// The code of use decides whether a sale must be reported, and it is read without the blanks
// around it. Codes 2A and 3 need it; 1.2 does not, so a 2 further on in the code is not enough.
TEST_F(Roba, PlantProtectionData) {
    EXPECT_FALSE(RobaPotrebnaFitoVerifikacija(conn, roba)); // no catalogue entry
    struct Slucaj {
        const char* kod;
        bool prijava;
    } slucajevi[] = {{"1.2", false}, {" 2A ", true}, {"3", true}, {"4", false}, {"", false}};
    for (const auto& s : slucajevi) {
        const QString k = idAdministratora(
            QString("INSERT INTO FisKatalog (Naziv, KodUporabe) VALUES ('Sredstvo', '%1') RETURNING ID")
                .arg(s.kod));
        // Each round ties the same item to a new catalogue entry, so both routines must follow the
        // link anew and not keep the previous code.
        conn.Execute("UPDATE FakturiranjeRoba SET FisKatalogID = '" + k + "' WHERE ID = '" + roba + "'");
        EXPECT_EQ(RobaPotrebnaFitoVerifikacija(conn, roba), s.prijava) << s.kod;
        EXPECT_EQ(DajKodUporabeRobe(conn, roba), QString(s.kod).trimmed());
    }
    EXPECT_FALSE(PostojeNeprijavljeneFitoProdaje(conn));
    // Neither sale is outstanding: the first needed a report and has its confirmation, the second
    // needed none, so its missing confirmation does not matter.
    conn.Execute("INSERT INTO POSBlagajnaZaglavlja (FitoPotrebnaPrijavaProdaje, FitoPotvrdaPrijaveProdaje) "
                 "VALUES (1, 1), (0, NULL)");
    EXPECT_FALSE(PostojeNeprijavljeneFitoProdaje(conn));
    // A report is needed and the confirmation is NULL. One such row is enough for the answer to
    // become true.
    conn.Execute("INSERT INTO POSBlagajnaZaglavlja (FitoPotrebnaPrijavaProdaje, FitoPotvrdaPrijaveProdaje) "
                 "VALUES (1, NULL)");
    EXPECT_TRUE(PostojeNeprijavljeneFitoProdaje(conn));
}

// When loading fails, the label must be emptied, or the picture of the item shown before would
// stand beside the next one.
TEST_F(Roba, PictureIsShownOrClearedBeforeAnotherIsShown) {
    QTemporaryDir mapa;
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(mapa.filePath("kava.png")));
    QWidget forma;
    auto* slika = new QLabel(&forma);
    // The routine receives only the form and finds the label by this object name, so renaming it
    // would leave the picture with no place to go.
    slika->setObjectName("imgRobaSlika");
    EXPECT_TRUE(UcitajSlikuRobe("kava.png", &forma, mapa.path()));
    EXPECT_EQ(slika->pixmap().size(), QSize(4, 3));
    EXPECT_FALSE(UcitajSlikuRobe("nema.png", &forma, mapa.path()));
    EXPECT_TRUE(slika->pixmap().isNull());
    // Loads the picture again, so that the failing call after it has something to clear.
    EXPECT_TRUE(UcitajSlikuRobe("kava.png", &forma, mapa.path()));
    // With its steps up and down resolved, the path leads back into mapa, to kava.txt. Only
    // kava.png was saved there, so nothing is loaded and the label ends up empty.
    EXPECT_FALSE(
        UcitajSlikuRobe("../" + QFileInfo(mapa.path()).fileName() + "/x/../kava.txt", &forma, mapa.path()));
    EXPECT_TRUE(slika->pixmap().isNull());
}
