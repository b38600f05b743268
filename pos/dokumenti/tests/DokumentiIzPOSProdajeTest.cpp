// Documents from the tills' sales over three days of 60 receipts (testsupport/POSProbniRacuni):
// one sales document a day of unit Centar, its payments and items summed apart from the generator
// (raw receipt rows added up here), a second run writing nothing, and a day whose items fail
// leaving neither header nor items while the other days are written; a day whose charge fails
// named as not charged.
#include "pos/dokumenti/DokumentiIzPOSProdaje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/POSProbniRacuni.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using pos::dokumenti::DokumentiIzPOSProdaje;

namespace {

class DokumentiIzProdaje : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::POSProbniRacuni f;
    const QDate prvi{2026, 3, 10};

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::postaviNeutralneKuke();
        testsupport::oslobodiJedinstvenePodatke(conn);
        testsupport::vlasnikVeze(conn).Execute("DROP TRIGGER IF EXISTS pad_stavke ON FakturiranjeStavke");
        // The till's master data and its issued receipts, as the administrator and the till's
        // cashiers left them.
        f = testsupport::NapuniPOSProbneRacune(testsupport::connOwner(), 60, 20, prvi);
    }

    // The run is the system administrator's (the POS tab offers it to the database's owner only).
    DokumentiIzPOSProdaje generator(const QDate& od, const QDate& do_) {
        DokumentiIzPOSProdaje g(testsupport::connOwner(), f.ro, f.centar, od, do_);
        g.upisujAktivnost = false;
        return g;
    }

    // The day's cash, card and other payments of the cash receipts of Centar, and the sum of their lines,
    // added up here from the raw rows.
    struct Dan {
        rtl::Currency gotovina, kartice, ostalo, stavke;
        int racuna = 0;
    };
    Dan zbrojDana(const QDate& dan) {
        Dan d;
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT z.ID, isnull(z.Gotovina, 0) AS G, isnull(z.Kartice, 0) AS K, isnull(z.Ostalo, "
                      "0) AS O FROM POSBlagajnaZaglavlja z WHERE "
                      "z.PoslovnaJedinicaID = '" +
                      f.centar + "' AND z.DokumentFakturiranjaID = '" + f.gotovinski + "' AND z.Datum = '" +
                      dan.toString(Qt::ISODate) + "'");
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            d.gotovina = d.gotovina + q.FieldByName("G").AsCurrency();
            d.kartice = d.kartice + q.FieldByName("K").AsCurrency();
            d.ostalo = d.ostalo + q.FieldByName("O").AsCurrency();
            ++d.racuna;
            ado::TADOQuery s;
            s.SetConnection(&conn);
            s.SQL.SetText("SELECT IzlazniIznos FROM POSBlagajnaStavke WHERE ZaglavljeID = '" +
                          q.FieldByName("ID").AsString() + "'");
            s.Open();
            for (s.First(); !s.Eof(); s.Next())
                d.stavke = d.stavke + s.Fields(0).AsCurrency();
        }
        return d;
    }

    int broj(const QString& sql) { return conn.ExecuteScalar(sql).toInt(); }
};

} // namespace

TEST_F(DokumentiIzProdaje, OneSalesDocumentADayWithTheDaysCashReceipts) {
    auto g = generator(prvi, prvi.addDays(2));
    EXPECT_EQ(g.GeneriranjeDokumentaProdaje(), "\r\nGeneriranje dokumenata prodaje je obavljeno.");
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja"), 3);
    for (int i = 0; i < 3; ++i) {
        const QDate dan = prvi.addDays(i);
        const Dan d = zbrojDana(dan);
        ASSERT_GT(d.racuna, 0);
        ado::TADOQuery z;
        z.SetConnection(&conn);
        z.SQL.SetText("SELECT ID, Broj, Gotovina, Kartice, IznosUkupnoPotrazuje, DokumentFakturiranjaID FROM "
                      "FakturiranjeZaglavlja WHERE Datum = '" +
                      dan.toString(Qt::ISODate) + "'");
        z.Open();
        ASSERT_FALSE(z.Eof());
        EXPECT_EQ(z.FieldByName("Broj").AsInteger(), i + 1) << "numbered in turn within the year";
        EXPECT_EQ(z.FieldByName("Gotovina").AsCurrency(), d.gotovina);
        EXPECT_EQ(z.FieldByName("Kartice").AsCurrency(), d.kartice);
        EXPECT_EQ(z.FieldByName("IznosUkupnoPotrazuje").AsCurrency(), d.gotovina + d.kartice + d.ostalo)
            << "cash, cards, cheques and other; credit is left out";
        EXPECT_EQ(z.FieldByName("DokumentFakturiranjaID").AsString().remove('{').remove('}').toLower(),
                  f.gotovinski.toLower());
        const QString id = z.FieldByName("ID").AsString().remove('{').remove('}');
        EXPECT_EQ(rtl::Currency::parse(
                      conn.ExecuteScalar("SELECT isnull(sum(IzlazniIznos), 0)::text FROM FakturiranjeStavke "
                                         "WHERE ZaglavljeID = '" +
                                         id + "'")
                          .toString()),
                  d.stavke);
        // One item per goods item and rate, numbered 1, 2, 3 ...
        EXPECT_EQ(
            conn.ExecuteScalar(
                    "SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM FakturiranjeStavke "
                    "WHERE ZaglavljeID = '" +
                    id + "'")
                .toString(),
            "1,2,3,4");
    }
}

TEST_F(DokumentiIzProdaje, ASecondRunWritesNothingAndNamesEachDay) {
    generator(prvi, prvi.addDays(1)).GeneriranjeDokumentaProdaje();
    const QString poruka = generator(prvi, prvi.addDays(1)).GeneriranjeDokumentaProdaje();
    EXPECT_EQ(poruka, "\r\nGreška: \r\n- Za '3.10.2026' već postoji generirani dokumenti "
                      "prodaje.\r\n\r\n\r\n- Za '3.11.2026' "
                      "već postoji generirani dokumenti prodaje.");
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja"), 2);
}

TEST_F(DokumentiIzProdaje, ADayWhoseItemsFailLeavesNothingOfItsDocument) {
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE OR REPLACE FUNCTION pad_stavke() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
        "(SELECT Datum FROM "
        "FakturiranjeZaglavlja WHERE ID = NEW.ZaglavljeID) = '2026-03-11' AND NEW.RedniBroj = 3 "
        "THEN RAISE EXCEPTION "
        "'stavka odbijena'; END IF; RETURN NEW; END $$; CREATE TRIGGER pad_stavke BEFORE INSERT ON "
        "FakturiranjeStavke "
        "FOR EACH ROW EXECUTE FUNCTION pad_stavke()");
    const QString poruka = generator(prvi, prvi.addDays(2)).GeneriranjeDokumentaProdaje();
    testsupport::vlasnikVeze(conn).Execute("DROP TRIGGER pad_stavke ON FakturiranjeStavke");
    EXPECT_TRUE(poruka.startsWith("\r\nGreška: \r\n- [UpisiStavke_GeneriranjeDokumentaProdaje] Stavke "
                                  "dokumenta prodaje nisu generirane."))
        << poruka.toStdString();
    EXPECT_TRUE(poruka.contains("stavka odbijena"));
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE Datum = '2026-03-11'"), 0);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke s LEFT JOIN FakturiranjeZaglavlja z ON z.ID = "
                   "s.ZaglavljeID "
                   "WHERE z.ID IS NULL"),
              0);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja"), 2) << "the other days are written";
    // The failed day is generated by the next run.
    EXPECT_EQ(generator(prvi.addDays(1), prvi.addDays(1)).GeneriranjeDokumentaProdaje(),
              "\r\nGeneriranje dokumenata prodaje je obavljeno.");
}

TEST_F(DokumentiIzProdaje, ARangeWithoutReceiptsGivesTheNoDocumentsMessageFromBoth) {
    testsupport::ScriptedDialogs dijalozi;
    auto g = generator(QDate(2026, 4, 1), QDate(2026, 4, 2));
    EXPECT_EQ(g.GeneriranjeDokumentaAutomatskogzaduzenja(),
              "Pod zadanim uvjetima nije bilo dokumenata za pokretanje ove obrade.");
    EXPECT_EQ(g.GeneriranjeDokumentaProdaje(),
              "\r\nPod zadanim uvjetima nije bilo dokumenata za pokretanje ove obrade.");
    // Goods without a charge kind: the days run, nothing is charged.
    EXPECT_EQ(generator(prvi, prvi).GeneriranjeDokumentaAutomatskogzaduzenja(),
              "Generiranje dokumenata automatskog zaduženja je obavljeno.");
    EXPECT_FALSE(generator(prvi, prvi).DokumentAutomatskogZaduzenjaVecGeneriran(f.kava, prvi));
}

// A day whose charge fails is rolled back and shown as not charged; the run does not call itself
// done for it. Coffee is charged automatically onto the kind "Zaduženje proizvodnje"; the items of
// the charge of 11.3.2026 are refused by the database.
TEST_F(DokumentiIzProdaje, ADayWhoseChargeFailsIsNamedAndNotReportedAsDone) {
    const QString zaduzenje =
        conn.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Ulazni, Dugovni) SELECT "
                           "'Zaduženje proizvodnje', KlasaID, 1, 1 FROM FakturiranjeDokumenti WHERE ID = '" +
                           f.gotovinski + "' RETURNING ID")
            .toString();
    conn.Execute("UPDATE FakturiranjeRoba SET ProizvodnjaDokumentAutomatskogZaduzenjaID = '" + zaduzenje +
                 "' WHERE ID = '" + f.kava + "'");
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE OR REPLACE FUNCTION pad_stavke() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF (SELECT "
        "Datum FROM FakturiranjeZaglavlja WHERE ID = NEW.ZaglavljeID) = '2026-03-11' THEN RAISE EXCEPTION "
        "'zaduženje odbijeno'; END IF; RETURN NEW; END $$; CREATE TRIGGER pad_stavke BEFORE INSERT ON "
        "FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION pad_stavke()");
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    const QString jedanDan =
        generator(prvi.addDays(1), prvi.addDays(1)).GeneriranjeDokumentaAutomatskogzaduzenja();
    const QString triDana = generator(prvi, prvi.addDays(2)).GeneriranjeDokumentaAutomatskogzaduzenja();
    testsupport::vlasnikVeze(conn).Execute("DROP TRIGGER pad_stavke ON FakturiranjeStavke");
    EXPECT_TRUE(dijalozi.lastText().contains("zaduženje odbijeno")) << dijalozi.lastText().toStdString();
    EXPECT_EQ(jedanDan.toStdString(),
              "Generiranje dokumenata automatskog zaduženja nije obavljeno.\r\n\r\nDokument "
              "automatskog zaduženja nije generiran:\r\n- za datum 11.03.2026\r\n");
    EXPECT_EQ(triDana.toStdString(),
              "Generiranje dokumenata automatskog zaduženja je obavljeno.\r\n\r\nDokument "
              "automatskog zaduženja nije generiran:\r\n- za datum 11.03.2026\r\n");
    const auto zaglavlja = [&](const char* datum) {
        return broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" +
                    zaduzenje + "' AND Datum = '" + QString::fromLatin1(datum) + "'");
    };
    EXPECT_EQ(zaglavlja("2026-03-10"), 1);
    EXPECT_EQ(zaglavlja("2026-03-11"), 0) << "the failed day leaves nothing behind";
    EXPECT_EQ(zaglavlja("2026-03-12"), 1);
}
