// Interrupted receipts in the till's work tables, the float and the kitchen and bar counts,
// on the test database.
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/PologBlagajne.h"
#include "funkcije/TekstBrojDatoteke.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

class PrekinutiRacuni : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    QString ro, blag3, blag4;

    QString id(const QString& sql) { return "{" + conn.ExecuteScalar(sql).toString().toUpper() + "}"; }

    // The entities are the administrator's rows.
    QString idAdministratora(const QString& sql) {
        return "{" + testsupport::connOwner().ExecuteScalar(sql).toString().toUpper() + "}";
    }
    static QString g(const QString& id) { return id.mid(1, 36); }

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::vlasnikVeze(conn).Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND (starts_with(tablename, '_pos_') OR starts_with(tablename, '_rn_')) LOOP "
            "EXECUTE format('DROP TABLE %I', t); END LOOP; END $$");
        testsupport::vlasnikVeze(conn).Execute("DELETE FROM POSBlagajnaBlagajne");
        ro = idAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka d.o.o.') RETURNING ID");
        // The till is the administrator's row (his tills' register belongs to the till's module,
        // above these functions).
        blag3 = idAdministratora("INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, Oznaka) VALUES ('" +
                                 g(ro) + "', 3) RETURNING ID");
        blag4 = idAdministratora("INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, Oznaka) VALUES ('" +
                                 g(ro) + "', 4) RETURNING ID");
    }
    // A set of work tables with one header row and the given item positions.
    QString set(int oznaka, bool pozicije, const QString& blagajna, const QString& datum, int pozicija,
                const QList<int>& stavke) {
        const QString z = FormirajNazivTempTablice(oznaka, false, pozicije) + NoviGUIDBezCrtica();
        testsupport::vlasnikVeze(conn).Execute(
            "CREATE TABLE " + z +
            " (ID uuid DEFAULT gen_random_uuid(), PosBlagajnaBlagajnaID uuid, Datum timestamp, Pozicija "
            "integer, Aktivan kwbit, Broj integer)");
        testsupport::vlasnikVeze(conn).Execute(
            "CREATE TABLE " + NazivTempTabliceSeta(z, "Stavke") +
            " (ZaglavljeID uuid, RobaID uuid, Pozicija integer, IzlaznaKolicina numeric(19,4), "
            "NarudzbaKuhinji kwbit)");
        testsupport::vlasnikVeze(conn).Execute(
            "CREATE TABLE " + NazivTempTabliceSeta(z, "StavkeSerijskiBrojevi") + " (ID uuid)");
        testsupport::vlasnikVeze(conn).Execute("CREATE TABLE " + NazivTempTabliceSeta(z, "StavkeAtributi") +
                                               " (ID uuid)");
        conn.Execute("INSERT INTO " + z + " (PosBlagajnaBlagajnaID, Datum, Pozicija) VALUES ('" +
                     g(blagajna) + "', '" + datum + "', " + QString::number(pozicija) + ")");
        for (int p : stavke)
            conn.Execute("INSERT INTO " + NazivTempTabliceSeta(z, "Stavke") + " (Pozicija) VALUES (" +
                         QString::number(p) + ")");
        return z;
    }
    // Tables whose names begin with the text, read from the catalogue directly.
    int tablica(const QString& prefiks) {
        return conn
            .ExecuteScalar(
                "SELECT COUNT(*) FROM pg_tables WHERE schemaname = 'public' AND starts_with(tablename, '" +
                prefiks.toLower() + "')")
            .toInt();
    }
};

} // namespace

TEST_F(PrekinutiRacuni, NamesAreBuiltAndCheckedByTheirForm) {
    EXPECT_EQ(FormirajNazivTempTablice(3, false, false), "_POS_3_Zaglavlja_");
    EXPECT_EQ(FormirajNazivTempTablice(3, false, true), "_POS_Pozicije_3_Zaglavlja_");
    EXPECT_EQ(FormirajNazivTempTablice(3, true, true), "_RN_3_Zaglavlja_");
    const QString z = "_POS_3_Zaglavlja_" + QString(32, 'A');
    EXPECT_EQ(NazivTempTabliceSeta(z, "StavkeAtributi"), "_POS_3_StavkeAtributi_" + QString(32, 'A'));
    const struct {
        QString naziv;
        bool puni, prefiks;
    } slucajevi[] = {
        {z, true, true},
        {z.toLower(), true, true},
        {"_RN_12_StavkeSerijskiBrojevi_" + QString(32, '0'), true, true},
        {"_POS_3_Zaglavlja_", false, true},
        {"_POS_3_Zaglavlja_" + QString(31, 'A'), false, true},
        {"_POS_3_Zaglavlja_" + QString(32, 'G'), false, false},
        {"_POS_x_Zaglavlja_", false, false},
        {"_POS_3_Zaglavlja_; DROP TABLE Valute", false, false},
        {"FakturiranjeStavke", false, false},
    };
    for (const auto& s : slucajevi) {
        EXPECT_EQ(JeNazivTempTablice(s.naziv), s.puni) << s.naziv.toStdString();
        EXPECT_EQ(JeNazivTempTablice(s.naziv, true), s.prefiks) << s.naziv.toStdString();
    }
}

TEST_F(PrekinutiRacuni, InterruptedReceiptsAreCountedListedAndDroppedWhenEmpty) {
    const QString a = set(3, false, blag3, "2025-03-04 09:30", 0, {0, 0});
    const QString b = set(3, false, blag3, "2025-03-04", -1, {});
    set(3, false, blag3, "2025-03-05", 0, {});
    set(4, false, blag4, "2025-03-04", 0, {0});
    set(3, true, blag3, "2025-03-04", 2, {2});
    EXPECT_EQ(PopisPrekinutihPOSRacuna(conn, "_POS_3_Zaglavlja_").size(), 3);
    EXPECT_TRUE(PopisPrekinutihPOSRacuna(conn, "_POS_3_Zaglavlja_").contains(a.toLower()));
    EXPECT_TRUE(PopisPrekinutihPOSRacuna(conn, "x%").isEmpty());

    const QDate d(2025, 3, 4);
    EXPECT_EQ(BrojPrekinutihPOSRacuna(conn, blag3, false, false, d), 1);
    EXPECT_EQ(BrojPrekinutihPOSRacuna(conn, blag3, true, false, d), 2);
    EXPECT_EQ(BrojPrekinutihPOSRacuna(conn, blag3, true, true, d), 1);
    EXPECT_EQ(BrojPrekinutihPOSRacuna(conn, "", true, false, d), 0);
    EXPECT_EQ(BrojPrekinutihRacunaBezPozicije(conn, 3, false), 1); // b's header row

    ObrisiPraznePrekinuteRacune(conn, blag3, false, d);
    EXPECT_EQ(tablica("_POS_3_"), 8); // a's set and the set of the 5th stay
    EXPECT_EQ(tablica(NazivTempTabliceSeta(b, "StavkeAtributi")), 0);
    EXPECT_EQ(BrojPrekinutihPOSRacuna(conn, blag3, true, false, d), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(PrekinutiRacuni, PositionsAreFreedAndSetsDropped) {
    const QString p = set(3, true, blag3, "2025-03-04", 2, {2, 2, -1});
    conn.Execute("INSERT INTO " + p + " (PosBlagajnaBlagajnaID, Pozicija) VALUES ('" + g(blag3) +
                 "', -3), ('" + g(blag3) + "', 5)");
    EXPECT_EQ(DajNovuNajmanjuPoziciju(conn, p), -4);
    EXPECT_EQ(BrojStavakaNaPoziciji(conn, NazivTempTabliceSeta(p, "Stavke"), 2), 2);
    EXPECT_EQ(BrojPrekinutihRacunaBezPozicije(conn, 3, true), 2);

    ASSERT_TRUE(OslobodiPozicije(conn, ro, blag3, 2, false, true));
    EXPECT_EQ(BrojStavakaNaPoziciji(conn, NazivTempTabliceSeta(p, "Stavke"), 2), 0);
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM " + p).toInt(), 2);
    ASSERT_TRUE(OslobodiPozicije(conn, ro, blag3, -1, true, true));
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(Pozicija::text, ',') FROM " + p).toString(), "5");
    EXPECT_EQ(BrojPrekinutihRacunaBezPozicije(conn, 3, true), 0);
    EXPECT_EQ(DajNovuNajmanjuPoziciju(conn, p), -1);

    // Every register of the entity, all positions: nothing of the family is left.
    set(4, true, blag4, "2025-03-04", 1, {1});
    set(3, false, blag3, "2025-03-04", 0, {0});
    testsupport::vlasnikVeze(conn).Execute("CREATE TABLE _POS_Pozicije_3_Stavke_" + NoviGUIDBezCrtica() +
                                           " (a integer)"); // an orphan
    ASSERT_TRUE(OslobodiPozicije(conn, ro, "", 0, false, true));
    EXPECT_EQ(tablica("_POS_Pozicije_"), 0);
    EXPECT_EQ(tablica("_POS_3_"), 4); // another family is left alone

    EXPECT_FALSE(OslobodiPozicije(conn, ro, "{99999999-9999-4999-8999-999999999999}", 0, false, true));
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Ne postoji tražena POS blagajna."));
    EXPECT_EQ(tablica("_POS_3_"), 4);

    // Receipts family: a set with a row of the register on that position is dropped whole.
    ASSERT_TRUE(OslobodiPozicije(conn, ro, blag3, 7, false, false));
    EXPECT_EQ(tablica("_POS_3_"), 4);
    ASSERT_TRUE(OslobodiPozicije(conn, ro, blag3, 0, false, false));
    EXPECT_EQ(tablica("_POS_3_"), 0);
}

// Positions in numeric order, whether the work table keeps them as integers or as text (the
// receipt tables' Pozicija is text): as text '-1' sorts before '-2' and '-10' before '-9', and
// the answer would be a position that is already taken.
TEST_F(PrekinutiRacuni, NewLowestPositionInNumericOrder) {
    const struct {
        QStringList pozicije; // NULL for a null value
        int ocekivano;
        bool samoTekst; // values an integer column cannot hold
    } slucajevi[] = {
        {{}, -1, false},
        {{"5"}, -1, false},
        {{"1", "2", "10"}, -1, false},
        {{"-1", "-2"}, -3, false},
        {{"-1", "-2", "-10"}, -11, false},
        {{"-9", "-10", "3"}, -11, false},
        {{"-3", "4"}, -4, false},
        {{"-1", "-5", "2"}, -6, false}, // a gap is not filled: below the lowest
        {{"NULL", "-2", "7"}, -3, false},
        {{"NULL"}, -1, false},
        {{"", "-2", "10"}, -3, true},
        {{"", ""}, -1, true},
        {{" -7 ", "12"}, -8, true},
        {{"Stol 4", "-2", "x-9"}, -3, true},
    };
    for (const QString tip : {"integer", "citext"}) {
        for (const auto& s : slucajevi) {
            if (s.samoTekst && tip == "integer")
                continue;
            const QString z = FormirajNazivTempTablice(3, false, true) + NoviGUIDBezCrtica();
            testsupport::vlasnikVeze(conn).Execute("CREATE TABLE " + z + " (Pozicija " + tip + ")");
            for (const QString& p : s.pozicije)
                conn.Execute("INSERT INTO " + z + " (Pozicija) VALUES (" + (p == "NULL" ? p : "'" + p + "'") +
                             ")");
            EXPECT_EQ(DajNovuNajmanjuPoziciju(conn, z), s.ocekivano)
                << tip.toStdString() << ": " << s.pozicije.join(',').toStdString();
            testsupport::vlasnikVeze(conn).Execute("DROP TABLE " + z);
        }
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// A set whose Pozicija is text is freed by the number of its positions as well.
TEST_F(PrekinutiRacuni, TextPositionsAreFreedByNumber) {
    const QString z = FormirajNazivTempTablice(3, false, true) + NoviGUIDBezCrtica();
    const QString st = NazivTempTabliceSeta(z, "Stavke");
    testsupport::vlasnikVeze(conn).Execute("CREATE TABLE " + z +
                                           " (PosBlagajnaBlagajnaID uuid, Datum timestamp, Pozicija citext)");
    testsupport::vlasnikVeze(conn).Execute("CREATE TABLE " + st + " (RobaID uuid, Pozicija citext)");
    conn.Execute("INSERT INTO " + z + " (Pozicija) VALUES ('10'), ('2'), ('-1'), ('-10'), ('')");
    conn.Execute("INSERT INTO " + st + " (Pozicija) VALUES ('10'), ('10'), ('2'), ('-10'), ('')");
    EXPECT_EQ(BrojStavakaNaPoziciji(conn, st, 10), 2);
    EXPECT_EQ(BrojPrekinutihRacunaBezPozicije(conn, 3, true), 3);
    ASSERT_TRUE(OslobodiPozicije(conn, ro, blag3, 10, false, true));
    ASSERT_TRUE(OslobodiPozicije(conn, ro, blag3, -1, true, true));
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(Pozicija::text, ',' ORDER BY Pozicija::text) FROM " + z)
                  .toString(),
              ",2");
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(Pozicija::text, ',' ORDER BY Pozicija::text) FROM " + st)
                  .toString(),
              ",2");
    EXPECT_EQ(DajNovuNajmanjuPoziciju(conn, z), -1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(PrekinutiRacuni, OrphanTablesLocksAndPartnerGoods) {
    const QString p = set(3, true, blag3, "2025-03-04", 2, {});
    EXPECT_FALSE(ObrisiSiroceTempTablice(conn, "_POS_3_Stavke_"));
    EXPECT_EQ(tablica("_POS_Pozicije_3_"), 4);
    EXPECT_TRUE(ObrisiSiroceTempTablice(conn, p));
    EXPECT_EQ(tablica("_POS_Pozicije_3_"), 0);

    const QString q = set(3, true, blag3, "2025-03-04", 2, {});
    EXPECT_EQ(BrojAktivnihPozicija(conn, q, ""), 0);
    EXPECT_TRUE(ZakljucajPoziciju(conn, q, 2, true));
    EXPECT_EQ(BrojAktivnihPozicija(conn, q, ""), 1);
    EXPECT_EQ(BrojAktivnihPozicija(conn, q, "2"), 1);
    EXPECT_EQ(BrojAktivnihPozicija(conn, q, "3"), 0);
    EXPECT_TRUE(ZakljucajPoziciju(conn, q, 2, false));
    EXPECT_EQ(BrojAktivnihPozicija(conn, q, "2"), 0);
    EXPECT_FALSE(ZakljucajPoziciju(conn, "_POS_Pozicije_3_Zaglavlja_" + QString(32, 'F'), 2, true));
    EXPECT_EQ(BrojAktivnihPozicija(conn, "_POS_Pozicije_3_Zaglavlja_" + QString(32, 'F'), ""), -1);

    const QString obvezna = id("INSERT INTO FakturiranjeRoba (Naziv, ObavezanUnosPoslovnogPartnera) VALUES "
                               "('Bon', 1) RETURNING ID");
    const QString obicna = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Kava') RETURNING ID");
    const QString s = NazivTempTabliceSeta(q, "Stavke");
    conn.Execute("INSERT INTO " + s + " (RobaID, Pozicija) VALUES ('" + g(obvezna) + "', 1), ('" +
                 g(obvezna) + "', 2), ('" + g(obicna) + "', 2)");
    EXPECT_EQ(BrojStavakaSObveznimPartnerom(conn, s, 2), 1);
    EXPECT_EQ(BrojStavakaSObveznimPartnerom(conn, s, 3), 0);
    EXPECT_EQ(BrojStavakaSObveznimPartnerom(conn, s, -1), 1); // goods counted once
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(PrekinutiRacuni, FloatKitchenBarAndRecap) {
    const QString dok =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, ProdajaPologBlagajne, ProdajaPologBlagajneEUR) "
           "VALUES ('Gotovinski', 750, 99.54) RETURNING ID");
    conn.Execute("UPDATE POSBlagajnaBlagajne SET PologBlagajne = 500, PologBlagajneEUR = 66.36 WHERE ID = '" +
                 g(blag3) + "'");
    const QDate kuna(2022, 12, 31), euro(2023, 1, 1);
    EXPECT_EQ(RobnoDajPologBlagajne(conn, "POS", blag3, "", kuna).toSqlString(), "500.0000");
    EXPECT_EQ(RobnoDajPologBlagajne(conn, "POS", blag3, "", euro).toSqlString(), "66.3600");
    EXPECT_EQ(RobnoDajPologBlagajne(conn, "FAK", "", dok, euro).toSqlString(), "99.5400");
    EXPECT_EQ(RobnoDajPologBlagajne(conn, "fak", "", dok, euro).raw(), 0);
    EXPECT_EQ(RobnoDajPologBlagajne(conn, "POS", "", dok, euro).raw(), 0);
    EXPECT_TRUE(RobnoSpremiPologBlagajne(conn, "FAK", "", dok, euro, rtl::Currency::fromRaw(1000001)));
    EXPECT_TRUE(RobnoSpremiPologBlagajne(conn, "POS", blag3, "", kuna, rtl::Currency::fromInt(1)));
    EXPECT_FALSE(RobnoSpremiPologBlagajne(conn, "POS", blag4.left(20), "", kuna, rtl::Currency::fromInt(1)));
    EXPECT_FALSE(RobnoSpremiPologBlagajne(conn, "POS", "{99999999-9999-4999-8999-999999999999}", "", kuna,
                                          rtl::Currency::fromInt(1)));
    EXPECT_EQ(conn.ExecuteScalar("SELECT ProdajaPologBlagajne || '|' || ProdajaPologBlagajneEUR FROM "
                                 "FakturiranjeDokumenti WHERE ID = '" +
                                 g(dok) + "'")
                  .toString(),
              "750.0000|100.0001");
    EXPECT_EQ(RobnoDajPologBlagajne(conn, "POS", blag3, "", kuna).toSqlString(), "1.0000");

    const QString a = set(3, false, blag3, "2025-03-04", 0, {});
    const QString b = set(3, false, blag3, "2025-03-04", 0, {});
    set(3, false, blag3, "2025-03-04", 0, {});
    conn.Execute("UPDATE " + a + " SET Broj = 12; UPDATE " + b + " SET Broj = 40");
    EXPECT_EQ(DajNajveciBrojPrivremenihTablica(conn, "_POS_3_Zaglavlja_"), 40);
    EXPECT_EQ(DajNajveciBrojPrivremenihTablica(conn, "_POS_4_Zaglavlja_"), 0);

    const QString jm = id("INSERT INTO FakturiranjeJediniceMjere (Oznaka) VALUES ('kom') RETURNING ID");
    const QString sok =
        id("INSERT INTO FakturiranjeRoba (Naziv, JedinicaMjereID) VALUES ('Sok od naranče 0,25', '" + g(jm) +
           "') RETURNING ID");
    const QString pizza =
        id("INSERT INTO FakturiranjeRoba (Naziv, NarudzbaProizvodnji, JedinicaMjereID) VALUES ('" +
           QString("Pizza Margherita s dodatnim sirom i gljivama") + "', 1, '" + g(jm) + "') RETURNING ID");
    const QString s = NazivTempTabliceSeta(a, "Stavke");
    conn.Execute("INSERT INTO " + s +
                 " (RobaID, Pozicija, IzlaznaKolicina, NarudzbaKuhinji) VALUES"
                 " ('" +
                 g(sok) + "', 1, 2, NULL), ('" + g(sok) + "', 2, 1.5, 1), ('" + g(pizza) +
                 "', 1, 1, 0),"
                 " ('" +
                 g(pizza) + "', 1, 1234.5, 1)");
    EXPECT_EQ(BrojStavakaZaKuhinju(conn, s, -1), 1);
    EXPECT_EQ(BrojStavakaZaSank(conn, s, -1), 1);
    EXPECT_EQ(BrojStavakaZaSank(conn, s, 2), 0);
    EXPECT_EQ(BrojStavakaZaKuhinju(conn, s, 1), 1);
    EXPECT_EQ(BrojPoslanihStavakaKuhinji(conn, s, false, 0), 2);
    EXPECT_EQ(BrojPoslanihStavakaKuhinji(conn, s, true, 2), 1);
    EXPECT_EQ(BrojStavakaZaKuhinju(conn, "NemaTablice", -1), 0);

    EXPECT_EQ(FormirajRekapitulacijuPozicije(conn, s, 1),
              QString::fromUtf8("REKAPITULACIJA POZICIJE 1\r\n\r\n"
                                "Naziv robe/usluge              Mjera   Količina\r\n"
                                "-----------------------------------------------\r\n"
                                "Pizza Margherita s dodatnim si kom    1.235,500\r\n"
                                "Sok od naranče 0,25            kom        2,000\r\n"));
    EXPECT_EQ(FormirajRekapitulacijuPozicije(conn, s, 9), "");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}
