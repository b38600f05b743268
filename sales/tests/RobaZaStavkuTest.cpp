// The lists of the sales item panel on the test database: the goods offered for a header with
// their prices, discount, taxes and stock; the stock per unit; the last sales of a goods item.
#include "sales/dokumenti/RobaZaStavku.h"

#include "framework/DataSetModel.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace sales;

namespace {

QString noviRobaZaStavku(const QString& sql) {
    return "{" + db().ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
}

class GoodsList : public ::testing::Test {
protected:
    QString ro, pj, drugaPj, partner, euro, pdv, klasifikator;
    QString cekic, kljuc, podloska, brtva;

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeStanje; "
            "DELETE FROM FakturiranjeUgovorniRabatiStavke; DELETE FROM FakturiranjeUgovorniRabatiZaglavlja; "
            "DELETE FROM FakturiranjeProdajniCjenikZaglavlja; DELETE FROM "
            "FakturiranjeUgovorniCjenikZaglavlja; "
            "UPDATE FakturiranjeRoba SET StatusAktivnosti = 1");
        ro = salestest::uViticama(
            salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Lista d.o.o.')"));
        euro = salestest::uViticama(salestest::euro());
        pj = noviRobaZaStavku(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + ro +
            "', 'Centrala')");
        drugaPj = noviRobaZaStavku(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + ro +
            "', 'Arena')");
        partner = noviRobaZaStavku("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac d.d.')");
        klasifikator = salestest::uViticama([] {
            // The classifier "Alat" added in the classifiers' register (once for the suite's database).
            const QString k = salestest::isporuceni(QStringLiteral("FakturiranjeKlasifikatori"),
                                                    QStringLiteral("Naziv = 'Alat'"));
            return k.isEmpty() ? salestest::redSifarnika(QStringLiteral("TfrmFakturiranjeKlasifikatori"),
                                                         {{QStringLiteral("Oznaka"), QStringLiteral("ALAT")},
                                                          {QStringLiteral("Naziv"), QStringLiteral("Alat")}})
                               : k;
        }());
        pdv = salestest::uViticama([] {
            // A VAT rate of 25 % changed to 13 % on 1.1.2024, as the administrator enters it in the VAT
            // rates' register (once for the suite's database).
            const QString p = salestest::isporuceni(QStringLiteral("PoreziNaDodanuVrijednostZaglavlja"),
                                                    QStringLiteral("Oznaka = '13'"));
            return p.isEmpty()
                       ? salestest::redSifarnikaSaStavkama(
                             QStringLiteral("TfrmMaticniPoreziNaDodanuVrijednost"),
                             {{QStringLiteral("Oznaka"), QStringLiteral("13")},
                              {QStringLiteral("Naziv"), QStringLiteral("PDV 13")}},
                             {{{QStringLiteral("OdDatuma"), QDateTime(QDate(2013, 1, 1), QTime(0, 0))},
                               {QStringLiteral("Stopa"), 25}},
                              {{QStringLiteral("OdDatuma"), QDateTime(QDate(2024, 1, 1), QTime(0, 0))},
                               {QStringLiteral("Stopa"), 13}}},
                             testsupport::connOwner())
                       : p;
        }());
        ASSERT_FALSE(klasifikator == salestest::uViticama(QString()) ||
                     pdv == salestest::uViticama(QString()));
        const auto roba = [&](const QString& naziv, const QString& oznaka, const QString& cijenaEuro) {
            return noviRobaZaStavku(
                "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, CijenaEuro, Cijena, KlasifikatorID, "
                "PorezNaDodanuVrijednostID) VALUES ('" +
                naziv + "', '" + oznaka + "', " + cijenaEuro + ", 30, '" + klasifikator + "', '" + pdv +
                "')");
        };
        cekic = roba("Čekić", "100", "10");
        kljuc = roba("Ključ", "200", "4");
        podloska = roba("Podloška", "300", "0.5");
        brtva = roba("Brtva", "400", "2");
        const QString skriveno = roba("Skriveno", "500", "1");
        db().Execute("UPDATE FakturiranjeRoba SET PrikazUProdaji = 1 WHERE ID = '" + skriveno + "'");

        const auto cjenik = [&](const QString& vrsta, const QString& partnerID, int vazeci) {
            return noviRobaZaStavku(
                "INSERT INTO Fakturiranje" + vrsta +
                "CjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, ValutaID, PoslovniPartnerID, "
                "Datum, Vazeci) VALUES ('" +
                ro + "', '" + pj + "', '" + euro + "', " + partnerID + ", '2024-01-01', " +
                QString::number(vazeci) + ")");
        };
        const QString prodajni = cjenik("Prodajni", "NULL", 1);
        const QString nevazeci = cjenik("Prodajni", "NULL", 0);
        db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                     "CijenaSPDV, NabavnaCijena, Rabat, Rabat_VP, Rabat_akcija) VALUES "
                     "('" +
                     prodajni + "', '" + cekic +
                     "', 1, 8, 9.04, 6, 2, 0, 0), "
                     "('" +
                     prodajni + "', '" + cekic +
                     "', 2, 9, 10.17, 6.5, 3, 1, 4), "
                     "('" +
                     prodajni + "', '" + kljuc +
                     "', 1, 5, 5.65, 4, 9, 0, 0), "
                     "('" +
                     prodajni + "', '" + brtva +
                     "', 1, 6, 6.78, 5, 10, 0, 0), "
                     "('" +
                     nevazeci + "', '" + podloska + "', 1, 99, 99, 1, 50, 0, 0)");
        const QString ugovorni = cjenik("Ugovorni", "'" + partner + "'", 1);
        db().Execute("INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                     "CijenaSPDV, Rabat) VALUES ('" +
                     ugovorni + "', '" + kljuc + "', 1, 3.5, 3.96, 1.5)");
        const QString rabati =
            noviRobaZaStavku("INSERT INTO FakturiranjeUgovorniRabatiZaglavlja (RadnaOrganizacijaID, "
                             "PoslovnaJedinicaID, PoslovniPartnerID, Datum) VALUES ('" +
                             ro + "', '" + pj + "', '" + partner + "', '2024-06-01')");
        db().Execute(
            "INSERT INTO FakturiranjeUgovorniRabatiStavke (ZaglavljeID, RobaID, KlasifikatorID, Rabat) "
            "VALUES ('" +
            rabati + "', NULL, '" + klasifikator + "', 6), ('" + rabati + "', '" + brtva + "', NULL, 4)");
        // Stock: the hammer in both units this year and last year.
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, "
            "Stanje) VALUES ('" +
            ro + "', '" + pj + "', '" + cekic + "', 2025, 100), ('" + ro + "', '" + drugaPj + "', '" + cekic +
            "', 2025, 20.5), ('" + ro + "', '" + pj + "', '" + cekic + "', 2024, 7)");
    }

    // The list for a header of the unit and partner on the date.
    std::unique_ptr<ado::TADOQuery> lista(const QString& partnerID, const QDate& datum, bool prethodna) {
        auto q = std::make_unique<ado::TADOQuery>();
        q->SetConnection(&db());
        q->SQL.SetText(sales::dokumenti::SqlRobeZaStavku());
        sales::dokumenti::PostaviParametreRobe(
            *q, sales::dokumenti::ParametriRobeZaglavlja(db(), ro, pj, partnerID, datum), prethodna);
        q->Open();
        return q;
    }
};

TEST_F(GoodsList, PricesDiscountAndStockOfEachGoodsItem) {
    auto q = lista(partner, QDate(2025, 3, 1), false);
    // Active goods offered for sale, by name: the hidden one is not there.
    QStringList nazivi;
    for (q->First(); !q->Eof(); q->Next())
        nazivi << q->FieldByName("Naziv").AsString();
    EXPECT_EQ(nazivi, (QStringList{"Brtva", "Čekić", "Ključ", "Podloška"}));

    // Hand-worked: price, price with VAT, discount, its source, VAT rate, margin, stock of the
    // entity and of the unit.
    struct Red {
        QString roba;
        double cijena, sPDV, rabat;
        int izCjenika;
        double ruc, stanje, veleprodaja;
    };
    const Red redovi[] = {
        // The sales list's newest row (9 / 10,17), the classifier's contract discount 6.
        {cekic, 9, 10.17, 6, 0, 2.5, 120.5, 100},
        // The contract price list wins over the sales list: 3,50 / 3,96 and its discount 1,5.
        {kljuc, 3.5, 3.96, 1.5, 0, 1, 0, 0},
        // Only in an invalid list: the own euro price 0,50 with 13 % VAT 0,565; classifier 6.
        {podloska, 0.5, 0.565, 6, 0, 0, 0, 0},
        // The partner's discount for the goods item (4) before the classifier's and the list's.
        {brtva, 6, 6.78, 4, 0, 1, 0, 0},
    };
    for (const Red& r : redovi) {
        ASSERT_TRUE(q->Locate("ID", r.roba)) << r.roba.toStdString();
        const QString ime = q->FieldByName("Naziv").AsString();
        EXPECT_NEAR(q->FieldByName("Cijena").AsFloat(), r.cijena, 1e-9) << ime.toStdString();
        EXPECT_NEAR(q->FieldByName("CijenaSPDVom").AsFloat(), r.sPDV, 1e-9) << ime.toStdString();
        EXPECT_NEAR(q->FieldByName("Rabat").AsFloat(), r.rabat, 1e-9) << ime.toStdString();
        EXPECT_EQ(q->FieldByName("RabatIzProdajnogCjenika").AsInteger(), r.izCjenika) << ime.toStdString();
        EXPECT_NEAR(q->FieldByName("Porez").AsFloat(), 13, 1e-9);
        EXPECT_NEAR(q->FieldByName("RUCOsnovni").AsFloat(), r.ruc, 1e-9) << ime.toStdString();
        EXPECT_NEAR(q->FieldByName("Stanje").AsFloat(), r.stanje, 1e-9) << ime.toStdString();
        EXPECT_NEAR(q->FieldByName("Veleprodaja").AsFloat(), r.veleprodaja, 1e-9) << ime.toStdString();
    }
    ASSERT_TRUE(q->Locate("ID", cekic));
    EXPECT_NEAR(q->FieldByName("Rabat_VP").AsFloat(), 1, 1e-9);
    EXPECT_NEAR(q->FieldByName("Rabat_akcija").AsFloat(), 4, 1e-9);
    EXPECT_NEAR(q->FieldByName("NabavnaCijenaIzProdajnogCjenika").AsFloat(), 6.5, 1e-9);

    // Another buyer: no contract, no contract discounts: the lists' prices and discounts.
    const QString drugi = noviRobaZaStavku("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Drugi')");
    q = lista(drugi, QDate(2025, 3, 1), true);
    ASSERT_TRUE(q->Locate("ID", kljuc));
    EXPECT_NEAR(q->FieldByName("Cijena").AsFloat(), 5, 1e-9);
    EXPECT_NEAR(q->FieldByName("Rabat").AsFloat(), 9, 1e-9);
    EXPECT_EQ(q->FieldByName("RabatIzProdajnogCjenika").AsInteger(), 1);
    ASSERT_TRUE(q->Locate("ID", cekic));
    EXPECT_NEAR(q->FieldByName("Rabat").AsFloat(), 3, 1e-9);
    EXPECT_NEAR(q->FieldByName("Stanje").AsFloat(), 127.5, 1e-9); // with last year's 7
    EXPECT_NEAR(q->FieldByName("Veleprodaja").AsFloat(), 107, 1e-9);

    // Before the euro and the rate change: no home currency period, so no lists; the kuna own
    // price 30 at 25 %.
    q = lista(partner, QDate(2022, 5, 1), false);
    ASSERT_TRUE(q->Locate("ID", cekic));
    EXPECT_NEAR(q->FieldByName("Cijena").AsFloat(), 30, 1e-9);
    EXPECT_NEAR(q->FieldByName("CijenaSPDVom").AsFloat(), 37.5, 1e-9);
    EXPECT_NEAR(q->FieldByName("Rabat").AsFloat(), 0, 1e-9); // the discount list starts in 2024
}

// The lookup grid over the list: the seller's columns in their order and under their captions, each
// caption over the value it names (the hammer's hand-worked row above), the purchase price and the
// margin left out for a user barred from purchase prices; reading the list again keeps the layout.
TEST_F(GoodsList, LookupShowsTheSellersColumnsInTheirOrder) {
    auto q = lista(partner, QDate(2025, 3, 1), false);
    ado::TDataSource izvor(q.get());
    framework::DataSetModel grid;
    grid.SetDataSource(&izvor);
    const auto naslovi = [&grid] {
        QStringList n;
        for (int c = 0; c < grid.columnCount(); ++c)
            n << grid.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return n;
    };
    const QStringList svi{
        "Naziv", "JM",      "Oznaka",  "PDV",          "Poz.",        "Cijena",     "Cijena s PDV-om",
        "Rabat", "Stanje",  "Ukupno",  "Kat.oznaka",   "Bar code",    "Rabat VP",   "Rabat akcija",
        "PNP",   "Naziv 2", "Naziv 3", "Klasifikator", "Pov.naknada", "Nab.cijena", "RUC"};
    for (const bool bezNabavnih : {false, true}) {
        SCOPED_TRACE(bezNabavnih ? "barred from purchase prices" : "all columns");
        sales::dokumenti::PostaviStupceListeRobe(*q, bezNabavnih);
        QStringList ocekivano = svi;
        if (bezNabavnih)
            ocekivano.removeLast(), ocekivano.removeLast();
        EXPECT_EQ(naslovi(), ocekivano);
        q->Close();
        q->Open();
        EXPECT_EQ(naslovi(), ocekivano);
    }
    ASSERT_TRUE(q->Locate("ID", cekic));
    // The field under a caption, as the grid reads it.
    const auto pod = [&](const QString& naslov) -> ado::TField& {
        const int c = naslovi().indexOf(naslov);
        ado::TField* f = c < 0 ? nullptr : grid.FieldOf(c);
        if (!f)
            throw std::runtime_error("no column " + naslov.toStdString());
        return *f;
    };
    EXPECT_EQ(pod("Naziv").AsString(), "Čekić");
    EXPECT_EQ(pod("Oznaka").AsString(), "100");
    const std::pair<const char*, double> brojevi[] = {
        {"PDV", 13},       {"Cijena", 9},   {"Cijena s PDV-om", 10.17}, {"Rabat", 6}, {"Stanje", 100},
        {"Ukupno", 120.5}, {"Rabat VP", 1}, {"Rabat akcija", 4}};
    for (const auto& [naslov, broj] : brojevi)
        EXPECT_NEAR(pod(naslov).AsFloat(), broj, 1e-9) << naslov;
    sales::dokumenti::PostaviStupceListeRobe(*q, false);
    EXPECT_NEAR(pod("Nab.cijena").AsFloat(), 6.5, 1e-9);
    EXPECT_NEAR(pod("RUC").AsFloat(), 2.5, 1e-9);
}

TEST_F(GoodsList, StockPerUnitAndTheLastSales) {
    ado::TADOQuery s;
    s.SetConnection(&db());
    s.SQL.SetText(sales::dokumenti::SqlStanjaPoJedinicama());
    s.Parameters.ParamByName("ro").SetValue(ro, ado::ftGuid);
    s.Parameters.ParamByName("roba").SetValue(cekic, ado::ftGuid);
    s.Parameters.ParamByName("od").SetValue(2024);
    s.Parameters.ParamByName("do").SetValue(2025);
    s.Open();
    QStringList redovi;
    for (s.First(); !s.Eof(); s.Next())
        redovi << s.FieldByName("PoslovnaJedinica").AsString() + "=" +
                      QString::number(s.FieldByName("Stanje").AsFloat());
    EXPECT_EQ(redovi, (QStringList{"Arena=20.5", "Centrala=107"}));

    // 22 sales of the hammer (one of them a zero line) and one of the wrench: the 20 newest of
    // the hammer with a quantity, whoever bought them.
    const QString dok = salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Otpremnice")));
    const QString z =
        noviRobaZaStavku("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
                         "PoslovniPartnerID, Datum, Broj) VALUES ('" +
                         ro + "', '" + dok + "', '" + partner + "', '2025-02-01', 1)");
    for (int i = 1; i <= 22; ++i)
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
            "IzlaznaCijena, UpdateTime) VALUES ('" +
            z + "', " + QString::number(i) + ", '" + cekic + "', " + (i == 22 ? "0" : "1") + ", " +
            QString::number(i) + ", '2025-02-01'::timestamp + " + QString::number(i) +
            " * interval '1 minute')");
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
        "UpdateTime) VALUES ('" +
        z + "', 23, '" + kljuc + "', 1, '2025-03-01')");
    ado::TADOQuery p;
    p.SetConnection(&db());
    p.SQL.SetText(sales::dokumenti::SqlZadnjihProdaja(true));
    p.Parameters.ParamByName("roba").SetValue(cekic, ado::ftGuid);
    p.Open();
    ASSERT_EQ(p.RecordCount(), 20);
    EXPECT_DOUBLE_EQ(p.FieldByName("IzlaznaCijena").AsFloat(), 21); // the newest line with a quantity
    EXPECT_EQ(p.FieldByName("PoslovniPartnerNaziv").AsString(), "Kupac d.d.");
    EXPECT_EQ(p.FieldByName("DokumentFakturiranja").AsString(), "Otpremnice");
    p.Last();
    EXPECT_DOUBLE_EQ(p.FieldByName("IzlaznaCijena").AsFloat(), 2);
    // Without goods or buyer the list is empty.
    p.Close();
    p.SQL.SetText(sales::dokumenti::SqlZadnjihProdaja(false));
    p.Parameters.ParamByName("roba").SetValue(QVariant(), ado::ftGuid);
    p.Open();
    EXPECT_EQ(p.RecordCount(), 0);
}

} // namespace
