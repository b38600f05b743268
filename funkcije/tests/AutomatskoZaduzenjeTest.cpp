// The automatic production charge of sold goods: cumulative charge items (quantities, prices and
// amounts worked by hand), the raw materials of the valid bill of materials issued on the
// production record's issue note, semi-products charged and issued one level further down, the
// goods' own charge kind, goods that do not take part, and a failure that leaves nothing behind.
#include "funkcije/AutomatskoZaduzenje.h"

#include "IsporuceniPodaci.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace {

using namespace funkcije;

class AutomatskoZaduzenje : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dialogs;
    QString ro, pj, pjR, zapisnik, zapisnikR, izdatnica, vlastiti, status;
    QString kruh, brasno, voda, sol, torta, tijesto, kolac, zvake, cjenik;
    const QDate dan{2026, 3, 5};

    QString robu(const QString& naziv, int automatski, const QString& vlastitaVrsta = {}) {
        return noviAdministratora("INSERT INTO FakturiranjeRoba (Naziv, ProizvodnjaAutomatskoZaduzenje, "
                                  "ProizvodnjaDokumentAutomatskogZaduzenjaID) VALUES ('" +
                                  naziv + "', " + QString::number(automatski) + ", " +
                                  (vlastitaVrsta.isEmpty() ? QString("NULL") : lit(vlastitaVrsta)) + ")");
    }
    void sastavnica(const QString& jedinica, const QString& proizvod, const QString& od, double bazna,
                    const QList<QPair<QString, double>>& komponente) {
        const QString h = noviAdministratora(
            QString("INSERT INTO ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ProizvodID, OdDatuma, BaznaKolicina) VALUES (%1, %2, %3, "
                    "'%4', %5)")
                .arg(lit(ro), lit(jedinica), lit(proizvod), od)
                .arg(bazna));
        for (const auto& [roba, kol] : komponente)
            testsupport::connOwner().Execute(
                QString("INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RobaID, Kolicina) VALUES "
                        "(%1, %2, %3)")
                    .arg(lit(h), lit(roba))
                    .arg(kol));
    }
    void cijena(const QString& roba, int redniBroj, double sPDV, double nabavna) {
        testsupport::connOwner().Execute(
            QString("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, "
                    "CijenaSPDV, NabavnaCijena) VALUES (%1, %2, %3, %4, %5)")
                .arg(lit(cjenik), lit(roba))
                .arg(redniBroj)
                .arg(sPDV)
                .arg(nabavna));
    }

    void SetUp() override {
        // The statuses of an installed program, and the cashier's right at the till: the charge
        // documents are processed and the issue notes generated, both held as they are made.
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT o, n FROM (VALUES ('O', 'Obrađeni "
            "dokument'), "
            "('A', 'Automatski generirana temeljnica'), ('K', 'Knjižen u financijsko knjigovodstvo')) v(o, "
            "n) "
            "WHERE NOT EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = v.o)");
        // The till's right alone, as a cashier holds it (not the default sales clerk's rights); the
        // entity, its units, document kinds, goods, bills and price list are the administrator's and
        // the managers' rows, written over the owner's connection.
        testsupport::oduzmiZadanaPrava();
        testsupport::dajPravoModula("POS blagajna", "Pristup");
        // The shipped home currencies: the euro from 2023.
        const QString euro = funkcijetest::domaceValute().euro;
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Pekara d.o.o.')");
        pjR = noviAdministratora(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES (" + lit(ro) +
            ", 'Skladište repromaterijala')");
        izdatnica = noviAdministratora(
            "INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni, Potrazni) VALUES ('Izdatnica', 1, 1)");
        zapisnik = noviAdministratora(
            "INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Dugovni, ZapisnikOProizvodnji, "
            "PoslovnaJedinicaRepromaterijalaID, IzdatnicaRepromaterijalaID) VALUES ('Zapisnik o "
            "proizvodnji', 1, 1, 1, " +
            lit(pjR) + ", " + lit(izdatnica) + ")");
        zapisnikR = noviAdministratora(
            "INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Dugovni, ZapisnikOProizvodnji, "
            "PoslovnaJedinicaRepromaterijalaID, IzdatnicaRepromaterijalaID) VALUES ('Zapisnik o "
            "poluproizvodima', 1, 1, 1, " +
            lit(pjR) + ", " + lit(izdatnica) + ")");
        vlastiti = noviAdministratora(
            "INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Dugovni) VALUES ('Primka proizvodnje', 1, 1)");
        testsupport::connOwner().Execute(
            "UPDATE FakturiranjePoslovneJedinice SET ProizvodnjaDokumentZaduzenjaID = " + lit(zapisnikR) +
            " WHERE ID = " + lit(pjR));
        pj = noviAdministratora(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Prodaja, PoCijeniSaPDVom, "
            "ProizvodnjaDokumentZaduzenjaID) VALUES (" +
            lit(ro) + ", 'Pekara', 1, 1, " + lit(zapisnik) + ")");
        kruh = robu("Kruh", 1);
        brasno = robu("Brašno", 0);
        voda = robu("Voda", 0);
        sol = robu("Sol", 0);
        torta = robu("Torta", 1);
        tijesto = robu("Tijesto", 1); // a semi-product charged automatically in its own right
        kolac = robu("Kolač", 0, vlastiti);
        zvake = robu("Žvake", 0);
        // Bills: the older bread bill is no longer valid; salt with quantity 0 is never issued.
        sastavnica(pj, kruh, "2025-01-01", 1, {{brasno, 1}, {voda, 1}});
        sastavnica(pj, kruh, "2026-01-01", 10, {{brasno, 5}, {voda, 3}, {sol, 0}});
        sastavnica(pj, torta, "2026-01-01", 1, {{tijesto, 2}});
        sastavnica(pjR, tijesto, "2026-01-01", 1, {{brasno, 0.5}});
        cjenik = noviAdministratora(
            "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "ValutaID, Vazeci) VALUES (" +
            lit(ro) + ", " + lit(pj) + ", " + lit(euro) + ", 1)");
        cijena(kruh, 1, 1.90, 0.70);
        cijena(kruh, 2, 2.00, 0.7551); // the current row: 2.00 and 0.76
        cijena(brasno, 1, 1.20, 0.50);
    }

    ProdanaStavka prodano(const QString& roba, double kol, double iznos) {
        ProdanaStavka s;
        s.RobaID = roba;
        s.IzlaznaKolicina = kol;
        s.IzlazniIznos = iznos;
        s.PorezNaDodanuVrijednostPosto = 13;
        return s;
    }

    // "column|column..." of the items of the headers of a kind, one line per item in number order.
    std::string stavke(const QString& vrsta, const QString& stupci) {
        return db()
            .ExecuteScalar(
                "SELECT string_agg(concat_ws('|', " + stupci +
                "), E'\\n' ORDER BY z.Datum, z.Broj, s.RedniBroj) FROM FakturiranjeStavke s JOIN "
                "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                "WHERE z.RadnaOrganizacijaID = " +
                lit(ro) + " AND z.DokumentFakturiranjaID = " + lit(vrsta))
            .toString()
            .toStdString();
    }
    int zaglavlja(const QString& vrsta) {
        return db()
            .ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = " +
                           lit(ro) + " AND DokumentFakturiranjaID = " + lit(vrsta))
            .toInt();
    }
};

TEST_F(AutomatskoZaduzenje, SalesOfADayAddUpAndTheirRawMaterialsAreIssued) {
    // 2 loaves issue flour 2 x 5 / 10 = 1 and water 2 x 3 / 10 = 0.6.
    EXPECT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj, {prodano(kruh, 2, 4.00)}, dan, 0), 1)
        << dialogs.lastText().toStdString();
    EXPECT_EQ(stavke(izdatnica, "r.Naziv, s.IzlaznaKolicina"), std::string("Brašno|1.0000\nVoda|0.6000"));
    // 3 more at the same price and rate: one charge item of 5. Net 4.00 / 1.13 = 3.5398 and
    // 6.00 / 1.13 = 5.3097 give 8.8495, per piece 1.7699; purchase 5 x 0.76 = 3.80.
    EXPECT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj, {prodano(kruh, 3, 6.00)}, dan, 0), 1);
    EXPECT_EQ(zaglavlja(zapisnik), 1);
    EXPECT_EQ(stavke(zapisnik,
                     "s.RedniBroj, s.RobaNaziv, s.UlaznaKolicina, s.ProdajnaCijenaSPDVom, "
                     "s.ProdajniIznosSPDVom, s.ProdajniIznosBezPDVa, s.ProdajnaCijenaBezPDVa, "
                     "s.IzlaznaNabavnaCijena, s.IzlaznaNabavnaCijenaIznos, s.PorezNaDodanuVrijednostPosto"),
              "1|Kruh|5.0000|2.0000|10.0000|8.8495|1.7699|0.7600|3.8000|13.0000");
    // One issue note for the record, in the raw-material unit, linked once: flour 2.5 at the list's
    // 1.20 (3.00, purchase 1.25); water without a list price at 0; salt (quantity 0) never.
    EXPECT_EQ(zaglavlja(izdatnica), 1);
    EXPECT_EQ(stavke(izdatnica, "r.Naziv, s.IzlaznaKolicina, s.IzlaznaCijena::numeric(19, 4), "
                                "s.IzlazniIznos, s.IzlaznaNabavnaCijena, "
                                "s.IzlaznaNabavnaCijenaIznos, (z.PoslovnaJedinicaID = " +
                                    lit(pjR) + ")::text, to_char(z.Datum, 'YYYY-MM-DD')"),
              std::string("Brašno|2.5000|1.2000|3.0000|0.5000|1.2500|true|2026-03-05\n"
                          "Voda|1.5000|0.0000|0.0000|true|2026-03-05"));
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT count(*) FROM ProizvodnjaZapisniciIzdatniceVeze v JOIN FakturiranjeZaglavlja "
                      "z ON z.ID = v.ZapisnikID WHERE z.RadnaOrganizacijaID = " +
                      lit(ro))
                  .toInt(),
              1);

    // A price change in between: a second item. A free item: prices 0, a third. A quantity
    // given by the caller replaces the item's own.
    cijena(kruh, 3, 2.50, 0.80);
    EXPECT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj,
                                                   {prodano(kruh, 1, 2.50), prodano(kruh, 1, 0)}, dan, 4),
              1);
    EXPECT_EQ(stavke(zapisnik, "s.UlaznaKolicina, s.ProdajnaCijenaSPDVom, s.IzlaznaNabavnaCijena"),
              "5.0000|2.0000|0.7600\n4.0000|2.5000|0.8000\n4.0000|0.0000|0.0000");
    // The next day: a header of its own, numbered next.
    EXPECT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj, {prodano(kruh, 1, 2.50)}, dan.addDays(1), 0),
              1);
    EXPECT_EQ(
        db().ExecuteScalar("SELECT string_agg(Broj::text || ' ' || to_char(Datum, 'DD.MM.'), ', ' ORDER BY "
                           "Datum) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                           lit(zapisnik) + " AND RadnaOrganizacijaID = " + lit(ro))
            .toString(),
        "1 05.03., 2 06.03.");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The run's documents are the run's only: outside it the cashier changes neither the charge
// document nor the issue note; posted, the day's charge document keeps its items and the day's
// next sale goes on a new charge document of the day.
TEST_F(AutomatskoZaduzenje, TheRunsDocumentsAreHeldAndAPostedOneGetsANewOneBeside) {
    ASSERT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj, {prodano(kruh, 2, 4.00)}, dan, 0), 1)
        << dialogs.lastText().toStdString();
    const auto status = [&](const QString& vrsta) {
        return db()
            .ExecuteScalar(
                "SELECT string_agg(s.Oznaka::text, ',' ORDER BY z.Broj) FROM FakturiranjeZaglavlja z "
                "JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.RadnaOrganizacijaID = " +
                lit(ro) + " AND z.DokumentFakturiranjaID = " + lit(vrsta))
            .toString()
            .toStdString();
    };
    EXPECT_EQ(status(zapisnik), "O");
    EXPECT_EQ(status(izdatnica), "A");
    for (const QString& vrsta : {zapisnik, izdatnica})
        EXPECT_THROW(
            db().Execute("UPDATE FakturiranjeStavke SET UlaznaKolicina = 9, IzlaznaKolicina = 9 WHERE "
                         "ZaglavljeID IN (SELECT ID FROM FakturiranjeZaglavlja WHERE "
                         "DokumentFakturiranjaID = " +
                         lit(vrsta) + ")"),
            std::exception);

    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID "
                                           "FROM StatusiKnjizenja WHERE Oznaka = "
                                           "'K' LIMIT 1) WHERE DokumentFakturiranjaID = " +
                                           lit(zapisnik));
    ASSERT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj, {prodano(kruh, 3, 6.00)}, dan, 0), 1)
        << dialogs.lastText().toStdString();
    EXPECT_EQ(status(zapisnik), "K,O");
    EXPECT_EQ(stavke(zapisnik, "z.Broj, s.UlaznaKolicina"), "1|2.0000\n2|3.0000");
    // The new record gets an issue note of its own: flour 3 x 5 / 10 = 1.5, water 0.9.
    EXPECT_EQ(stavke(izdatnica, "r.Naziv, s.IzlaznaKolicina"),
              std::string("Brašno|1.0000\nVoda|0.6000\nBrašno|1.5000\nVoda|0.9000"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(AutomatskoZaduzenje, OwnKindSemiProductsAndGoodsThatDoNotTakePart) {
    // Goods with their own charge kind are charged on it though both flags are off.
    EXPECT_TRUE(POSRobaImaDokumentAutomatskogZaduzenja(db(), kruh));
    EXPECT_FALSE(POSRobaImaDokumentAutomatskogZaduzenja(db(), kolac));
    EXPECT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj, {prodano(kolac, 2, 3.00)}, dan, 0), 1);
    EXPECT_EQ(stavke(vlastiti, "r.Naziv, s.UlaznaKolicina"), std::string("Kolač|2.0000"));
    // Goods that take no part: nothing written.
    EXPECT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj, {prodano(zvake, 1, 1.00)}, dan, 0), 0);
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke WHERE RobaID = " + lit(zvake)).toInt(),
        0);

    // A cake issues dough 2 x 2 = 4; the dough, charged automatically itself, is charged on the
    // raw-material unit's record and issues flour 4 x 0.5 = 2 there.
    EXPECT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj, {prodano(torta, 2, 20.00)}, dan, 0), 1);
    EXPECT_EQ(stavke(zapisnik, "r.Naziv, s.UlaznaKolicina"), "Torta|2.0000");
    EXPECT_EQ(stavke(zapisnikR, "r.Naziv, s.UlaznaKolicina, (z.PoslovnaJedinicaID = " + lit(pjR) + ")::text"),
              "Tijesto|4.0000|true");
    EXPECT_EQ(stavke(izdatnica, "r.Naziv, s.IzlaznaKolicina"), std::string("Tijesto|4.0000\nBrašno|2.0000"));
    EXPECT_EQ(zaglavlja(izdatnica), 2);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(AutomatskoZaduzenje, AFailureLeavesNothingBehind) {
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE OR REPLACE FUNCTION test_zabrana_izdatnice() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN IF NEW.RobaID = " +
        lit(voda) +
        " THEN RAISE EXCEPTION 'voda zabranjena'; END IF; RETURN NEW; END $$; "
        "DROP TRIGGER IF EXISTS test_zabrana ON FakturiranjeStavke; "
        "CREATE TRIGGER test_zabrana BEFORE INSERT ON FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION "
        "test_zabrana_izdatnice()");
    EXPECT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj, {prodano(kruh, 2, 4.00)}, dan, 0), -1);
    testsupport::vlasnikVeze(db()).Execute("DROP TRIGGER test_zabrana ON FakturiranjeStavke");
    EXPECT_TRUE(dialogs.lastText().startsWith(
        QString::fromUtf8("Tijekom obrade došlo je do ovih grešaka:\r\n\r\nNije uspjelo formiranje stavke "
                          "izdatnice temeljem sastavnica "
                          "(AzurirajIzdatnicuTemeljemSastavnica).\r\n")));
    EXPECT_TRUE(dialogs.lastText().contains("voda zabranjena"));
    EXPECT_EQ(zaglavlja(zapisnik), 0);
    EXPECT_EQ(zaglavlja(izdatnica), 0);
    // Afterwards the same sale goes through whole.
    EXPECT_EQ(ZaduziNaDokumentAutomatskogZaduzenja(db(), ro, pj, {prodano(kruh, 2, 4.00)}, dan, 0), 1)
        << dialogs.lastText().toStdString();
    EXPECT_EQ(stavke(izdatnica, "r.Naziv, s.IzlaznaKolicina"), std::string("Brašno|1.0000\nVoda|0.6000"));
}

TEST_F(AutomatskoZaduzenje, TheItemsOfATillReceipt) {
    const QString z =
        novi("INSERT INTO POSBlagajnaZaglavlja (Broj, RadnaOrganizacijaID) VALUES (1, " + lit(ro) + ")");
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, IzlazniIznos, "
        "PovratnaNaknadaIznos, PorezNaDodanuVrijednostPosto) VALUES (" +
        lit(z) + ", 2, " + lit(torta) + ", 1, 10, 0, 25), (" + lit(z) + ", 1, " + lit(kruh) +
        ", 3, 6.10, 0.10, 13)");
    const QList<ProdanaStavka> s = ProdaneStavkeRacuna(db(), z);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(QUuid(s[0].RobaID), QUuid(kruh));
    EXPECT_DOUBLE_EQ(s[0].IzlaznaKolicina, 3);
    EXPECT_DOUBLE_EQ(s[0].IzlazniIznos, 6.10);
    EXPECT_DOUBLE_EQ(s[0].PovratnaNaknadaIznos, 0.10);
    EXPECT_DOUBLE_EQ(s[0].PorezNaDodanuVrijednostPosto, 13);
    EXPECT_EQ(QUuid(s[1].RobaID), QUuid(torta));
}

} // namespace
