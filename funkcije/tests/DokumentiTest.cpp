// Document kinds, counts, number checks and posting statuses, on the test database.
#include "funkcije/Dokumenti.h"

#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace funkcije;

namespace {

class Dokumenti : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, dok;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql).toString(); }

    // The entities are the administrator's rows.
    QString idAdministratora(const QString& sql) {
        return testsupport::connOwner().ExecuteScalar(sql).toString();
    }
    QString status(const QString& tablica, const QString& z) {
        return conn
            .ExecuteScalar("SELECT ISNULL(s.Oznaka || '|' || s.Naziv, 'null') FROM " + tablica +
                           " z LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID = '" +
                           z + "'")
            .toString();
    }

    void SetUp() override {
        // The clerk writes and closes sales documents: the sales module's "Izmjena".
        testsupport::dajPravoModula("Prodaja", "Izmjena");
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "POSBlagajnaZaglavlja");
        ro = idAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka d.o.o.') RETURNING ID");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Trgovina') RETURNING ID");
        // The suite's one kind of delivery notes, made by the first test as the administrator, whose
        // the kinds are.
        dok = id("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Otpremnica' ORDER BY ID LIMIT 1");
        if (dok.isEmpty())
            dok = idAdministratora(
                "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Otpremnica') RETURNING ID");
    }
};

} // namespace

TEST_F(Dokumenti, KindsAreFoundOrAddedWithTheirClass) {
    ZastavicaDokumenta z;
    z.Izlazni = true;
    z.Potrazni = true;
    z.Proizvodnja = true;
    EXPECT_EQ(DajIliDodajDokumentFakturiranja(conn, "Otpremnica", "Otpremnice", false, "OTP", z),
              "{" + dok.toUpper() + "}");
    // The class ships with the initial data (a database without it has none): a kind that may not
    // be added leaves the classes as they were.
    auto klasa = [&] {
        return conn
            .ExecuteScalar(
                "SELECT COUNT(*) FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Izdatnice proizvodnje'")
            .toInt();
    };
    const int klasaPrije = klasa();
    EXPECT_EQ(DajIliDodajDokumentFakturiranja(conn, "Izdatnica proizvodnje", "Izdatnice proizvodnje", false,
                                              "IP", z),
              "");
    EXPECT_EQ(klasa(), klasaPrije);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeDokumenti WHERE Naziv = 'Izdatnica proizvodnje'")
            .toInt(),
        0);
    const QString novi = DajIliDodajDokumentFakturiranja(conn, "Izdatnica proizvodnje",
                                                         "Izdatnice proizvodnje", true, "IP", z);
    ASSERT_FALSE(novi.isEmpty());
    EXPECT_EQ(
        conn.ExecuteScalar(
                "SELECT d.Oznaka || d.Ulazni || d.Izlazni || d.Dugovni || d.Potrazni || d.Pozitivan || '|' ||"
                " k.Naziv || k.Skladisno || k.Nabava || k.Prodaja || k.Proizvodnja FROM "
                "FakturiranjeDokumenti d"
                " JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.ID = '" +
                novi.mid(1, 36) + "'")
            .toString(),
        "IP01010|Izdatnice proizvodnje0001");
    EXPECT_EQ(DajIliDodajDokumentFakturiranja(conn, "Izdatnica proizvodnje", "Izdatnice proizvodnje", true,
                                              "IP", z),
              novi);
}

// A storekeeper, who keeps the stock documents but not the code list of their kinds (the
// administration keeps it), meets a missing kind (a price-change record's at a receipt): the owner's
// routine adds it and its missing class for him, as the call names them, and a second call finds it.
// A kind that exists keeps every setting whatever the call names (another class, other flags), and a
// kind without a class's name is not added: he is told which kind is missing, why, and who adds it.
TEST_F(Dokumenti, AMissingKindIsAddedForTheClerkAndAnExistingOneKeepsItsSettings) {
    const QString login = "skladistar_vrste_" + QString::number(QCoreApplication::applicationPid());
    auto skladistar = testsupport::vezaNovogKorisnika(login, "Lozinka.1");
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(login, QString::fromUtf8("Skladišno poslovanje"),
                                             QString::fromLatin1(pravo));
    const auto tekst = [&](const QString& sql) { return conn.ExecuteScalar(sql).toString(); };
    const auto vrstaIKlasa = [&](const QString& id) {
        return tekst(
            "SELECT d.Oznaka || d.Ulazni || d.Izlazni || d.Dugovni || d.Potrazni || d.Pozitivan || '|' || "
            "k.Naziv || k.Skladisno || k.Nabava || k.Prodaja || k.Proizvodnja || '|' || d.InsertUser FROM "
            "FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.ID = "
            "'" +
            id.mid(1, 36) + "'");
    };
    testsupport::ScriptedDialogs dialogs;
    ZastavicaDokumenta z;
    z.Dugovni = true;
    z.Prodaja = true;
    const QString vrsta = QString::fromUtf8("Zapisnik o sniženju cijena (probni)");
    const QString klasa = QString::fromUtf8("Zapisnici o cijenama (probni)");
    const QString nova = DajIliDodajDokumentFakturiranja(*skladistar, vrsta, klasa, true, "ZPC", z);
    ASSERT_FALSE(nova.isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(vrstaIKlasa(nova), "ZPC00100|" + klasa + "0010|" + login);
    EXPECT_EQ(DajIliDodajDokumentFakturiranja(*skladistar, vrsta, klasa, true, "ZPC", z), nova);

    // The same name with another class, another mark and every flag: the kind found, nothing changed.
    ZastavicaDokumenta sve;
    sve.Ulazni = sve.Izlazni = sve.Dugovni = sve.Potrazni = sve.Pozitivan = true;
    sve.Skladisno = sve.Nabava = sve.Prodaja = sve.Proizvodnja = true;
    const QString prije =
        testsupport::sazetakRedova({"FakturiranjeDokumenti", "FakturiranjeKlaseDokumenata"});
    EXPECT_EQ(DajIliDodajDokumentFakturiranja(*skladistar, vrsta, "Računi", true, "X", sve), nova);
    EXPECT_EQ(testsupport::sazetakRedova({"FakturiranjeDokumenti", "FakturiranjeKlaseDokumenata"}), prije);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();

    // No class named: nothing added, and the message names the kind, the server's reason and who adds it.
    const QString bezKlase = QString::fromUtf8("Zapisnik o povećanju cijena (probni)");
    EXPECT_EQ(DajIliDodajDokumentFakturiranja(*skladistar, bezKlase, "", true, "ZPC", z), "");
    ASSERT_EQ(dialogs.shown().size(), 1);
    for (const QString& dio : {"Nedostaje vrsta dokumenta \"" + bezKlase + "\" (klasa \"\")",
                               QStringLiteral("Vrsta dokumenta i njezina klasa moraju imati naziv."),
                               QStringLiteral("administrator")})
        EXPECT_TRUE(dialogs.lastText().contains(dio)) << dialogs.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM FakturiranjeDokumenti WHERE Naziv = " + rtl::QuotedStr(bezKlase)),
              "0");
}

TEST_F(Dokumenti, CountsAndNumberChecks) {
    testsupport::ScriptedDialogs dialogs;
    const QString a = id(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID,"
        " Datum, Godina, Broj) VALUES ('" +
        ro + "', '" + pj + "', '" + dok + "', '2025-03-04', 2025, 12) RETURNING ID");
    conn.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                 "DokumentFakturiranjaID, Datum,"
                 " Godina, Broj) VALUES ('" +
                 ro + "', '" + pj + "', '" + dok + "', '2024-03-04', 2024, 40)");
    testsupport::vlasnikVeze(conn).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, IzlazniRabatPosto) VALUES ('" + a + "', 0), ('" + a +
        "', NULL), ('" + a + "', 10), ('" + a + "', -2.5)");
    EXPECT_EQ(BrojStavakaDokumenta(conn, a, "Fakturiranje"), 4);
    EXPECT_EQ(BrojStavakaDokumenta(conn, a, "Nepostojece"), -1);
    EXPECT_EQ(BrojStavakaDokumenta(conn, a, "Fakturiranje; DROP TABLE Valute; --"), -1);
    EXPECT_EQ(BrojStavakaSPopustom(conn, a), 2);
    EXPECT_EQ(BrojDokumenataNaDan(conn, pj, dok, QDateTime(QDate(2025, 3, 4), QTime(0, 0))), 1);
    EXPECT_EQ(BrojDokumenataNaDan(conn, pj, dok, QDateTime(QDate(2025, 3, 5), QTime(0, 0))), 0);
    EXPECT_TRUE(PostojiBrojDokumenta(conn, 12, dok, pj, QDateTime(QDate(2025, 12, 31), QTime(0, 0))));
    EXPECT_FALSE(PostojiBrojDokumenta(conn, 40, dok, pj, QDateTime(QDate(2025, 1, 1), QTime(0, 0))));
    EXPECT_TRUE(PostojiBrojDokumenta(conn, 40, dok, pj, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Dokumenti, PostingStatusIsSetAddedCorrectedAndCleared) {
    const QString fakt =
        id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID) VALUES ('" + ro + "') RETURNING ID");
    const QString pos =
        id("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID) VALUES ('" + ro + "') RETURNING ID");
    // The code table as a damaged installation has it: "Z" removed and "K" renamed (the
    // administrator's rows).
    testsupport::connOwner().Execute(
        "DELETE FROM StatusiKnjizenja WHERE Oznaka IN ('Z', 'K');"
        " INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('K', 'knjiženo ručno')");
    auto statusa = [&] { return conn.ExecuteScalar("SELECT COUNT(*) FROM StatusiKnjizenja").toInt(); };
    const int statusaPrije = statusa();

    EXPECT_FALSE(PostaviStatusKnjizenjaZaglavlja(conn, "Nabava", fakt, "Z"));
    EXPECT_FALSE(PostaviStatusKnjizenjaZaglavlja(conn, "Fakturiranje", "", "Z"));
    EXPECT_EQ(statusa(), statusaPrije);

    // The user who keeps the important master data writes the code table: the missing status is
    // added and the renamed one gets its name back.
    {
        struct VazniPodaci {
            VazniPodaci() { testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci"); }
            ~VazniPodaci() { testsupport::oduzmiOpcePravo("VazniMaticniIFiskalniPodaci"); }
        } vazniPodaci;
        ASSERT_TRUE(PostaviStatusKnjizenjaZaglavlja(conn, "Fakturiranje", fakt, "Z"));
        EXPECT_EQ(status("FakturiranjeZaglavlja", fakt), "Z|Zaključen dokument");
        ASSERT_TRUE(PostaviStatusKnjizenjaZaglavlja(conn, "POSBlagajna", pos, "K"));
        EXPECT_EQ(status("POSBlagajnaZaglavlja", pos), "K|Knjižen u financijsko knjigovodstvo");
    }
    EXPECT_EQ(DajOznakuStatusaKnjizenja(conn, "POSBlagajnaZaglavlja", pos), "K");
    EXPECT_EQ(
        DajIDStatusaKnjizenja(conn, "K"),
        "{" + conn.ExecuteScalar("SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'K'").toString().toUpper() +
            "}");
    EXPECT_EQ(DajIDStatusaKnjizenja(conn, ""), "");
    EXPECT_EQ(DajIDStatusaKnjizenja(conn, "Q"), "");

    // A closed document's status is cleared only by a user with the rights of the status control.
    {
        testsupport::ScriptedDialogs dialogs;
        EXPECT_THROW(PostaviStatusKnjizenjaZaglavlja(conn, "Fakturiranje", fakt, ""), ado::EAbort);
        EXPECT_TRUE(dialogs.lastText().contains("Dokument se ne može mijenjati jer je zaključen."))
            << dialogs.lastText().toStdString();
        EXPECT_EQ(status("FakturiranjeZaglavlja", fakt), "Z|Zaključen dokument");
    }
    testsupport::dajOpcePravo("Postavke");
    testsupport::dajOpcePravo("KontrolaStatusaDokumenata");
    ASSERT_TRUE(PostaviStatusKnjizenjaZaglavlja(conn, "Fakturiranje", fakt, ""));
    EXPECT_EQ(status("FakturiranjeZaglavlja", fakt), "null");
    EXPECT_EQ(DajOznakuStatusaKnjizenja(conn, "FakturiranjeZaglavlja", fakt), "");
    EXPECT_FALSE(
        PostaviStatusKnjizenjaZaglavlja(conn, "Fakturiranje", "{00000000-0000-4000-8000-000000000001}", "Z"));
    EXPECT_EQ(statusa(), statusaPrije + 1);
}

TEST_F(Dokumenti, AFailedStatusWriteShowsItsMessageAndAborts) {
    testsupport::ScriptedDialogs dialogs;
    const QString fakt =
        id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID) VALUES ('" + ro + "') RETURNING ID");
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE OR REPLACE FUNCTION odbij_status() RETURNS trigger LANGUAGE plpgsql AS"
        " $$BEGIN RAISE EXCEPTION 'zabranjeno'; END$$;"
        " CREATE TRIGGER odbij BEFORE UPDATE ON FakturiranjeZaglavlja FOR EACH ROW EXECUTE FUNCTION "
        "odbij_status()");
    EXPECT_THROW(PostaviStatusKnjizenjaZaglavlja(conn, "Fakturiranje", fakt, "S"), ado::EAbort);
    EXPECT_TRUE(dialogs.lastText().startsWith(
        "Greška u ažuriranju statusa knjiženja u FakturiranjeZaglavlja.\r\n\r\n"));
    EXPECT_TRUE(dialogs.lastText().contains("zabranjeno"));
    testsupport::vlasnikVeze(conn).Execute("DROP TRIGGER odbij ON FakturiranjeZaglavlja");
    EXPECT_EQ(status("FakturiranjeZaglavlja", fakt), "null");
}
