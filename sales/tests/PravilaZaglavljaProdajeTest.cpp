// Header rules of sales documents and the whole-document save, on the test database.
#include "documents/PravilaZaglavljaProdaje.h"
#include "sales/dokumenti/DokumentProdaje.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/CekanjeZakljucavanja.h"
#include "testsupport/TestDatabase.h"

#include <atomic>
#include <gtest/gtest.h>
#include <limits>

using namespace sales;
using namespace documents;

namespace {

class ZaglavljaProdaje : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, pj2, racuni, ponude, partner;

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja;");
        ro =
            testsupport::connOwner()
                .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Prodaja d.o.o.') RETURNING ID")
                .toString();
        pj = conn.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, Oznaka, FiskalnaOznakaPJ) "
                                "VALUES ('Centrala', 'C', 'PJ1') RETURNING ID")
                 .toString();
        pj2 = conn.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, Oznaka, FiskalnaOznakaPJ) "
                                 "VALUES ('Podružnica', 'P', 'PJ2') RETURNING ID")
                  .toString();
        // The shipped invoices (their till mark typed into the document kinds' register) and offers.
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        ASSERT_EQ(salestest::postaviVrstuDokumenta(QStringLiteral("Računi"),
                                                   {{QStringLiteral("FiskalnaOznakaBlagajne"), "1"}}),
                  QString());
        ponude = salestest::vrstaDokumenta(QStringLiteral("Ponude"));
        partner =
            conn.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac d.d.') RETURNING ID")
                .toString();
    }

    // The key of a row the statement inserts.
    QString novi(const char* insert) {
        return conn.ExecuteScalar(QString(insert) + " RETURNING ID").toString();
    }

    // A saved header's stored total, then its lines' distinct stored amounts and the number of its lines:
    // "0.4900 / 0.1800 x 3".
    QString ukupnoIIznosi(const QString& id) {
        return conn
            .ExecuteScalar(
                "SELECT z.IznosUkupnoPotrazuje || ' / ' || string_agg(DISTINCT s.IzlazniIznos::text, "
                "',') || ' x ' || count(*) FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON "
                "s.ZaglavljeID = z.ID WHERE z.ID = '" +
                id + "' GROUP BY z.IznosUkupnoPotrazuje")
            .toString();
    }

    QString zaglavlje(const QString& dok, const QString& jedinica, const char* datum, int broj) {
        return conn
            .ExecuteScalar("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
                           ro + "', " + (jedinica.isEmpty() ? QString("NULL") : "'" + jedinica + "'") +
                           ", '" + dok + "', '" + datum + "', " + QString::number(broj) + ") RETURNING ID")
            .toString();
    }
    KljucBroja kljuc(const QString& dok, const QString& jedinica, QDate datum) {
        return {dok, ro, jedinica, datum};
    }
    // An invoice of the unit to the fixture's partner with the given document discounts.
    sales::dokumenti::NoviDokumentProdaje racunSPopustima(QDate datum, long double popust1,
                                                          long double popust2, long double provizija) {
        sales::dokumenti::NoviDokumentProdaje d;
        d.kljuc = kljuc(racuni, pj, datum);
        d.poslovniPartnerID = partner;
        d.popust1 = popust1;
        d.popust2 = popust2;
        d.provizija = provizija;
        d.korisnik = "test";
        return d;
    }
};

TEST_F(ZaglavljaProdaje, NumbersRunPerKindUnitAndYear) {
    zaglavlje(racuni, pj, "2025-03-01", 1);
    zaglavlje(racuni, pj, "2025-06-01", 7);
    zaglavlje(racuni, pj2, "2025-06-01", 3);
    zaglavlje(ponude, pj, "2025-06-01", 40);
    zaglavlje(racuni, {}, "2025-06-01", 11);
    zaglavlje(racuni, pj, "2024-12-31", 90);
    zaglavlje(racuni, pj, "2025-08-01", -20);
    zaglavlje(ponude, pj2, "2025-06-01", -3);
    zaglavlje(ponude, pj2, "2025-07-01", -5);
    zaglavlje(ponude, {}, "2025-06-01", -7);
    PravilaZaglavljaProdaje p(conn);
    const struct {
        const char* opis;
        KljucBroja k;
        int ocekivano;
    } slucajevi[] = {
        {"same kind, unit and year", kljuc(racuni, pj, {2025, 12, 31}), 8},
        {"another unit", kljuc(racuni, pj2, {2025, 1, 1}), 4},
        {"another kind", kljuc(ponude, pj, {2025, 1, 1}), 41},
        {"no unit counts only headers without one", kljuc(racuni, {}, {2025, 2, 2}), 12},
        {"first of a new year", kljuc(racuni, pj, {2026, 1, 1}), 1},
        {"previous year", kljuc(racuni, pj, {2024, 5, 5}), 91},
        {"only numbers below one: the largest of them", kljuc(ponude, pj2, {2025, 3, 3}), -2},
        {"no unit, only a number below one", kljuc(ponude, {}, {2025, 3, 3}), -6},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(p.IduciBroj(c.k), c.ocekivano);
        // The number a save takes under the counter's lock follows the same counter.
        conn.BeginTrans();
        EXPECT_EQ(p.IduciBrojZakljucano(c.k), c.ocekivano);
        conn.RollbackTrans();
    }
}

TEST_F(ZaglavljaProdaje, DuplicateNumberIsFoundOnlyInTheSameCounter) {
    const QString a = zaglavlje(racuni, pj, "2025-03-01", 5);
    PravilaZaglavljaProdaje p(conn);
    EXPECT_TRUE(p.PostojiBroj(kljuc(racuni, pj, {2025, 9, 1}), 5, {}));
    EXPECT_FALSE(p.PostojiBroj(kljuc(racuni, pj, {2025, 9, 1}), 5, a)); // the header itself
    EXPECT_FALSE(p.PostojiBroj(kljuc(racuni, pj2, {2025, 9, 1}), 5, {}));
    EXPECT_FALSE(p.PostojiBroj(kljuc(racuni, pj, {2026, 9, 1}), 5, {}));
    EXPECT_FALSE(p.PostojiBroj(kljuc(racuni, {}, {2025, 9, 1}), 5, {}));
}

TEST_F(ZaglavljaProdaje, LockedNumberingWaitsForTheOtherWriter) {
    auto druga = testsupport::newConnection();
    const KljucBroja k = kljuc(racuni, pj, {2025, 4, 4});
    conn.BeginTrans();
    PravilaZaglavljaProdaje p(conn);
    EXPECT_EQ(p.IduciBrojZakljucano(k), 1);
    zaglavlje(racuni, pj, "2025-04-04", 1);
    std::atomic<int> drugiBroj{0};
    ado::TADOConnection nadzor;
    nadzor.Open(testsupport::superuserParams());
    const QString pid = druga->ExecuteScalar("SELECT pg_backend_pid()").toString();
    // This writer commits once the other one is seen waiting for its lock, not after a guessed time.
    const int cekali = testsupport::pustiKadCeka(
        nadzor, "pid = " + pid,
        [&] {
            EXPECT_EQ(drugiBroj.load(), 0); // still waiting for the lock
            conn.CommitTrans();
        },
        [&] {
            druga->BeginTrans();
            drugiBroj = PravilaZaglavljaProdaje(*druga).IduciBrojZakljucano(k);
            druga->RollbackTrans();
        });
    EXPECT_EQ(cekali, 1);
    EXPECT_EQ(drugiBroj.load(), 2);
    EXPECT_THROW(p.IduciBrojZakljucano(k), std::logic_error);
}

TEST_F(ZaglavljaProdaje, RenumberingFollowsDateThenOldNumber) {
    const QString a = zaglavlje(racuni, pj, "2025-05-01", 1);
    const QString b = zaglavlje(racuni, pj, "2025-03-01", 7); // earlier date, higher number
    const QString c = zaglavlje(racuni, pj, "2025-03-01", 4);
    const QString drugaJedinica = zaglavlje(racuni, pj2, "2025-01-01", 9);
    const QString drugaGodina = zaglavlje(racuni, pj, "2024-01-01", 9);
    PravilaZaglavljaProdaje p(conn);
    EXPECT_EQ(p.Prenumeriraj(kljuc(racuni, pj, {2025, 8, 8})), 3);
    auto broj = [&](const QString& id) {
        return conn.ExecuteScalar("SELECT Broj FROM FakturiranjeZaglavlja WHERE ID = '" + id + "'").toInt();
    };
    EXPECT_EQ(broj(c), 1);
    EXPECT_EQ(broj(b), 2);
    EXPECT_EQ(broj(a), 3);
    EXPECT_EQ(broj(drugaJedinica), 9);
    EXPECT_EQ(broj(drugaGodina), 9);
    EXPECT_EQ(p.Prenumeriraj(kljuc(racuni, pj, {2025, 8, 8})), 0); // already in order
    // The cash receipts keep the order of their old numbers: an earlier date does not move ahead.
    const QString d = zaglavlje(racuni, pj, "2025-02-01", 5);
    conn.Execute("UPDATE FakturiranjeZaglavlja SET Broj = 10 WHERE ID = '" + a + "'");
    EXPECT_EQ(p.Prenumeriraj(kljuc(racuni, pj, {2025, 8, 8}), false), 2);
    EXPECT_EQ(broj(c), 1);
    EXPECT_EQ(broj(b), 2);
    EXPECT_EQ(broj(d), 3);
    EXPECT_EQ(broj(a), 4);
}

TEST_F(ZaglavljaProdaje, RateOfACurrencyOnADate) {
    // The shipped dollar of the document currencies, its rates typed into the rates' register.
    const QString usd = salestest::isporuceniRed(QStringLiteral("FakturiranjeValute"),
                                                 QStringLiteral("TroslovnaOznaka = 'USD'"));
    for (const auto& [dan, tecaj] : {std::pair{QDate(2025, 1, 10), 0.95}, std::pair{QDate(2025, 2, 1), 0.92}})
        ASSERT_FALSE(salestest::redSifarnika(QStringLiteral("TfrmFakturiranjeTecajevi"),
                                             {{QStringLiteral("Datum"), QDateTime(dan, QTime(0, 0))},
                                              {QStringLiteral("ValutaID"), usd},
                                              {QStringLiteral("Tecaj"), tecaj}})
                         .isEmpty());
    PravilaZaglavljaProdaje p(conn);
    EXPECT_TRUE(p.TecajNaDan(usd, {2025, 1, 9}).isNull());
    EXPECT_DOUBLE_EQ(p.TecajNaDan(usd, {2025, 1, 10}).toDouble(), 0.95);
    EXPECT_DOUBLE_EQ(p.TecajNaDan(usd, {2025, 1, 31}).toDouble(), 0.95);
    EXPECT_DOUBLE_EQ(p.TecajNaDan(usd, {2025, 6, 1}).toDouble(), 0.92);
    EXPECT_TRUE(p.TecajNaDan({}, {2025, 6, 1}).isNull());
}

TEST_F(ZaglavljaProdaje, SaveChecksInTheirOrder) {
    zaglavlje(racuni, pj, "2025-03-01", 5);
    ZaglavljeZaProvjeru ok;
    ok.kljuc = kljuc(racuni, pj, {2025, 3, 10});
    ok.broj = 6;
    ok.klasa = "Računi";
    ok.nazivDokumenta = "Računi";
    ok.izlazni = true;
    ok.poslovniPartnerID = partner;
    ok.fakturiraID = "{00000000-0000-0000-0000-000000000001}";
    ok.nacinPlacanjaID = "{00000000-0000-0000-0000-000000000002}";
    ok.knjizenjeOd = {2025, 1, 1};
    ok.knjizenjeDo = {2025, 12, 31};
    PravilaZaglavljaProdaje p(conn);
    EXPECT_FALSE(p.ProvjeriSpremanje(ok));

    struct Slucaj {
        const char* opis;
        std::function<void(ZaglavljeZaProvjeru&)> promjena;
        QString poruka;
        QString polje;
    };
    const Slucaj slucajevi[] = {
        {"closed invoice with a fiscal number",
         [](auto& z) {
             z.fiskalniBroj = 3;
             z.zakljucen = true;
             z.broj = 5;
         },
         "Ne možete ažurirati dokument jer je u međuvremenu zaključen.", ""},
        {"duplicate number", [](auto& z) { z.broj = 5; }, "Već postoji zaglavlje s tim brojem.", "Broj"},
        {"date after the period",
         [](auto& z) {
             z.kljuc.datum = {2026, 1, 1};
         },
         "Datum je izvan perioda.", "Datum"},
        {"no partner", [](auto& z) { z.poslovniPartnerID.clear(); }, "Niste izabrali poslovnog partnera.",
         "PoslovniPartnerID"},
        // The clerk cannot add himself: the message says who does and where his default is chosen.
        {"no clerk on an invoice", [](auto& z) { z.fakturiraID.clear(); },
         "Niste izabrali djelatnika.\r\nDjelatnike koji izdaju račune upisuje administrator (Prodaja -> "
         "Matični "
         "podaci -> Djelatnici / Operateri); pretpostavljenog djelatnika korisnik bira u Prodaja -> Postavke "
         "-> "
         "Pretpostavljeno -> Fakturira.",
         "FakturiraID"},
        {"no payment method on an invoice", [](auto& z) { z.nacinPlacanjaID.clear(); },
         "Niste izabrali način plaćanja.", "NacinPlacanjaID"},
        {"buyer without sales on a document",
         [](auto& z) {
             z.partnerBezProdajeNaDokument = true;
             z.obracunPDVaObavezan = true;
         },
         "Za tog poslovnog partnera nije dozvoljeno izdavanje robe na dokument.", ""},
        {"VAT treatment required", [](auto& z) { z.obracunPDVaObavezan = true; },
         "Niste izabrali Način obračuna PDV-a.\r\n\r\nU poslovnim subjektima pod Prodaja označen "
         "je\r\nObavezan unos "
         "načina obračuna PDV-a.",
         "FakturiranjeObracunPDVaID"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        ZaglavljeZaProvjeru z = ok;
        c.promjena(z);
        const Odbijanje o = p.ProvjeriSpremanje(z);
        EXPECT_EQ(o.poruka, c.poruka);
        EXPECT_EQ(o.polje, c.polje);
    }
    // Final consumption needs no partner; an offer needs neither clerk nor payment method.
    ZaglavljeZaProvjeru kp = ok;
    kp.nazivDokumenta = "Računi krajnja potrošnja";
    kp.poslovniPartnerID.clear();
    EXPECT_FALSE(p.ProvjeriSpremanje(kp));
    ZaglavljeZaProvjeru ponuda = ok;
    ponuda.kljuc.dokumentID = ponude;
    ponuda.klasa = "Prodaja";
    ponuda.fakturiraID.clear();
    ponuda.nacinPlacanjaID.clear();
    ponuda.broj = 5;
    EXPECT_FALSE(p.ProvjeriSpremanje(ponuda));
}

// The sales document's own save checks around the ordered ones: the buyer's flag against sales on
// a document read from the partner, the delivery time within its period's control times (8 to 10
// o'clock), the opening balance of the year, and the closed invoice's items and delete.
TEST_F(ZaglavljaProdaje, TheSalesDocumentReadsTheBuyerTheDeliveryPeriodAndTheOpeningBalance) {
    ZaglavljeZaProvjeru ok;
    ok.kljuc = kljuc(racuni, pj, {2025, 3, 10});
    ok.broj = 1;
    ok.klasa = "Računi";
    ok.nazivDokumenta = "Računi";
    ok.izlazni = true;
    ok.poslovniPartnerID = partner;
    ok.fakturiraID = "{00000000-0000-0000-0000-000000000001}";
    ok.nacinPlacanjaID = "{00000000-0000-0000-0000-000000000002}";
    ok.knjizenjeOd = {2025, 1, 1};
    ok.knjizenjeDo = {2025, 12, 31};
    const QString period =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO ProizvodnjaPeriodiDostave (Oznaka, Naziv, "
                           "KontrolnoVrijemeOd, KontrolnoVrijemeDo) VALUES "
                           "('J', 'Jutro', '1900-01-01 08:00', '1900-01-01 10:00') RETURNING ID")
            .toString();
    const sales::dokumenti::DokumentProdaje d(conn);
    const QString izvan = QStringLiteral("Dostavno vrijeme nije unutar kontrolnog perioda.");
    const struct {
        const char* opis;
        QString period;
        QTime vrijeme;
        QString poruka;
    } dostave[] = {
        {"no delivery period", {}, QTime(13, 0), {}},
        {"the last minute of the period", period, QTime(10, 0), {}},
        {"a minute after it", period, QTime(10, 1), izvan},
        {"before it", period, QTime(7, 59), izvan},
        {"no delivery time", period, QTime(), {}},
    };
    for (const auto& c : dostave) {
        SCOPED_TRACE(c.opis);
        const Odbijanje o = d.ProvjeriSpremanjeZaglavlja(ok, c.period, c.vrijeme);
        EXPECT_EQ(o.poruka, c.poruka);
        EXPECT_EQ(o.polje, QString());
    }
    // The buyer's flag is read from the partner and goes before the delivery time.
    conn.Execute("UPDATE PoslovniPartneri SET NeDozvoliProdajuNaDokument = 1 WHERE ID = '" + partner + "'");
    EXPECT_EQ(d.ProvjeriSpremanjeZaglavlja(ok, period, QTime(11, 0)).poruka,
              "Za tog poslovnog partnera nije dozvoljeno izdavanje robe na dokument.");

    // The unit opened 2026 with an opening balance: a new header dated 2025 is refused then.
    const QString pocetno = salestest::vrstaDokumenta(QStringLiteral("Početno stanje"));
    ASSERT_FALSE(pocetno.isEmpty());
    zaglavlje(pocetno, pj, "2026-01-01", 1);
    const QDate danas(2026, 3, 1);
    const QString zabrana = "Postoji dokument početnog stanja u 2026\r\nNije dozvoljena izmjena/dodavanje";
    const struct {
        const char* opis;
        bool novo;
        QDate datum;
        QString jedinica;
        QString poruka;
    } pocetna[] = {
        {"a new header of last year", true, {2025, 12, 31}, pj, zabrana},
        {"a header of last year being changed", false, {2025, 12, 31}, pj, {}},
        {"a new header of this year", true, {2026, 3, 1}, pj, {}},
        {"a new header of last year in another unit", true, {2025, 12, 31}, pj2, {}},
        {"a new header without a date", true, {}, pj, {}},
    };
    for (const auto& c : pocetna) {
        SCOPED_TRACE(c.opis);
        const Odbijanje o = d.ProvjeriPocetnoStanje(c.novo, c.datum, ro, c.jedinica, danas);
        EXPECT_EQ(o.poruka, c.poruka);
        EXPECT_EQ(o.polje, o ? QString("Datum") : QString());
    }

    // An invoice closed with its fiscal number keeps its items and its header; an open one and an
    // offer do not.
    const struct {
        const char* opis;
        QString klasa;
        QVariant fiskalniBroj;
        bool zakljucen;
        bool odbijeno;
    } izmjene[] = {
        {"a closed invoice", "Računi", 3, true, true},
        {"an open invoice", "Računi", 3, false, false},
        {"an invoice without a fiscal number", "Računi", QVariant(), true, false},
        {"an offer", "Prodaja", 3, true, false},
    };
    for (const auto& c : izmjene) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(sales::dokumenti::DokumentProdaje::ProvjeriIzmjenuStavke(c.klasa, c.fiskalniBroj,
                                                                           c.zakljucen, false)
                      .poruka,
                  c.odbijeno ? "Ne možete ažurirati stavku jer je dokument u međuvremenu zaključen." : "");
        EXPECT_EQ(sales::dokumenti::DokumentProdaje::ProvjeriIzmjenuStavke(c.klasa, c.fiskalniBroj,
                                                                           c.zakljucen, true)
                      .poruka,
                  c.odbijeno ? "Ne možete obrisati stavku jer je dokument u međuvremenu zaključen." : "");
        const QString id = zaglavlje(racuni, pj, "2025-05-05", 100);
        EXPECT_EQ(d.PripremiBrisanjeZaglavlja(id, c.klasa, c.fiskalniBroj, c.zakljucen).poruka,
                  c.odbijeno ? "Ne možete obrisati dokument jer je u međuvremenu zaključen." : "");
        testsupport::vlasnikVeze(conn).Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = '" + id + "'");
    }
}

TEST_F(ZaglavljaProdaje, FinalFiscalNumberCountsClosedInvoicesOnly) {
    const QString a = zaglavlje(racuni, pj, "2026-02-01", 1);
    const QString b = zaglavlje(racuni, pj, "2026-02-02", 2);
    conn.Execute(
        "UPDATE FakturiranjeZaglavlja SET FiskalniBroj = Broj, Zakljucen = 0, RadnaOrganizacijaID = '" + ro +
        "'");
    PravilaZaglavljaProdaje p(conn);
    const QDateTime sada(QDate(2026, 2, 3), QTime(10, 0));
    EXPECT_EQ(p.GenerirajFiskalniBroj(b, sada), "Generiran je fiskalni broj 1");
    EXPECT_EQ(p.GenerirajFiskalniBroj(a, sada), "Generiran je fiskalni broj 2");
    EXPECT_EQ(p.GenerirajFiskalniBroj(a, sada),
              "Dokument je već zaključen i već su mu postavljeni fiskalni broj i datum izdavanja!");
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT FiskalniBroj FROM FakturiranjeZaglavlja WHERE ID = '" + b + "'").toInt(),
        1);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT Zakljucen FROM FakturiranjeZaglavlja WHERE ID = '" + a + "'").toInt(), 1);
    EXPECT_EQ(conn.ExecuteScalar("SELECT GodinaIzdavanja FROM FakturiranjeZaglavlja WHERE ID = '" + a + "'")
                  .toInt(),
              2026);
}

TEST_F(ZaglavljaProdaje, HeaderRefreshWritesNameAndTotal) {
    const QString z = zaglavlje(racuni, pj, "2025-03-01", 1);
    conn.Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerID = '" + partner +
                 "', Popust1 = 5, Popust2 = 2 WHERE ID = '" + z + "'");
    for (const char* iznos : {"37.50", "20.31", "-8.82", "30.00"})
        testsupport::vlasnikVeze(conn).Execute(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, IzlazniIznos) VALUES ('%1', %2)")
                .arg(z, iznos));
    PravilaZaglavljaProdaje p(conn);
    EXPECT_EQ(p.OsvjeziZaglavlje(z, ro), 1);
    // Lines without goods or purpose make one untaxed row, discounted step by step to the cent:
    // 78.99 - 3.95 (5 %) = 75.04, - 1.50 (2 %) = 73.54.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = '" + z + "'")
            .toString(),
        "73.5400");
    EXPECT_EQ(conn.ExecuteScalar("SELECT PoslovniPartner FROM FakturiranjeZaglavlja WHERE ID = '" + z + "'")
                  .toString(),
              "Kupac d.d.");
    EXPECT_EQ(p.OsvjeziZaglavlje(z, ro), 0); // nothing differs any more
    EXPECT_EQ(p.OsvjeziZaglavlje(z, pj), 0); // another entity's header is not touched
}

// The header total sums lines priced without VAT per rate (base from the lines to the cent, then
// the VAT of the base) and takes lines with the tax in the price by their amounts. Expected
// values from sales/tests/data/iznosi_dokumenata.py (documents 1, 2, 5 and 3).
TEST_F(ZaglavljaProdaje, HeaderTotalSumsTheLinesPerRate) {
    const QString neto = salestest::namjenaOporezivo();
    const QString bruto = salestest::namjenaPorezUCijeni();
    struct Stavka {
        const char *q, *c, *r, *v, *iznos, *naknada;
        bool uCijeni;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Stavka> stavke;
        const char* ukupno;
    } const slucajevi[] = {
        // 11 x 0.6667 = 7.3337 -> 7.33 + 1.83 VAT (the line's own gross 9.17 would say 9.17).
        {"one awkward line", {{"11", "0.6667", "0", "25", "9.17", "0", false}}, "9.1600"},
        {"three discounted lines",
         {{"3", "3.3333", "33.33", "25", "8.33", "0", false},
          {"3", "3.3333", "33.33", "25", "8.33", "0", false},
          {"3", "3.3333", "33.33", "25", "8.33", "0", false}},
         "25.0100"},
        {"VAT of the summed base",
         {{"1", "0.02", "0", "25", "0.03", "0", false}, {"1", "0.02", "0", "25", "0.03", "0", false}},
         "0.0500"},
        // 6.66 + 6.66 with the tax in; 2.00 + 0.50 VAT + 0.10 fee.
        {"tax in the price and a return fee",
         {{"0.333", "19.995", "0", "25", "6.66", "0", true},
          {"0.333", "19.995", "0", "13", "6.66", "0", true},
          {"2", "1", "0", "25", "2.60", "0.10", false}},
         "15.9200"},
    };
    int broj = 100;
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.opis);
        const QString z = zaglavlje(racuni, pj, "2025-03-01", ++broj);
        for (const Stavka& st : sl.stavke)
            testsupport::vlasnikVeze(conn).Execute(
                QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, NamjenaID, IzlaznaKolicina, "
                        "IzlaznaCijena, IzlazniRabatPosto, PorezNaDodanuVrijednostPosto, IzlazniIznos, "
                        "PovratnaNaknadaIznos) VALUES ('%1', '%2', %3, %4, %5, %6, %7, %8)")
                    .arg(z, st.uCijeni ? bruto : neto, st.q, st.c, st.r, st.v, st.iznos, st.naknada));
        PravilaZaglavljaProdaje(conn).OsvjeziZaglavlje(z, ro);
        EXPECT_EQ(conn.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = '" +
                                     z + "'")
                      .toString(),
                  sl.ukupno);
    }
}

// The VAT calculation kinds a document kind offers by its three flags: purposes taxable without and
// with the tax in the price, and untaxed; no flag offers every kind.
TEST_F(ZaglavljaProdaje, VatCalculationKindsOfferedByTheDocumentKind) {
    // The shipped purposes; the kinds typed into the VAT calculations' register.
    const QString nijeUCijeni = salestest::namjenaOporezivo(), uCijeni = salestest::namjenaPorezUCijeni(),
                  neoporezivo = salestest::namjenaNeoporezivo();
    // The kinds are the administration's: kept in their register by the administrator.
    testsupport::connOwner().Execute("DELETE FROM FakturiranjeObracuniPDVa WHERE Oznaka LIKE 'T-%'");
    const std::pair<const char*, QString> obracuni[] = {
        {"T-A", nijeUCijeni}, {"T-B", uCijeni}, {"T-C", neoporezivo}};
    for (const auto& [oznaka, namjena] : obracuni) {
        std::vector<std::pair<QString, QVariant>> polja = {
            {QStringLiteral("Oznaka"), QString::fromLatin1(oznaka)},
            {QStringLiteral("Naziv"), "Obračun " + QString::fromLatin1(oznaka)},
            {QStringLiteral("NamjenaID"), namjena}};
        // The register asks an untaxed kind for its exemption category: an export.
        if (namjena == neoporezivo)
            polja.emplace_back(QStringLiteral("NeoporezivoIzvozneIsporuke"), 1);
        ASSERT_FALSE(salestest::redSifarnika(QStringLiteral("TfrmFakturiranjeObracuniPDVa"), polja,
                                             testsupport::connOwner())
                         .isEmpty());
    }
    // A kind without a purpose, as an older database may hold one: the register refuses to save
    // such a row, so no routine writes it.
    testsupport::connOwner().Execute(
        "INSERT INTO FakturiranjeObracuniPDVa (Oznaka, Naziv, NamjenaID) VALUES ('T-D', 'Bez "
        "namjene', NULL)");
    const struct {
        bool nije, je, neop;
        QString oznake;
    } slucajevi[] = {
        {false, false, false, "T-A T-B T-C T-D"},
        {true, false, false, "T-A"},
        {false, true, false, "T-B"},
        {false, false, true, "T-C"},
        {true, false, true, "T-A T-C"},
        {true, true, true, "T-A T-B T-C"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(Oznaka, ' ' ORDER BY Oznaka) FROM (" +
                                     PravilaZaglavljaProdaje::SqlObracunaPDVaDokumenta(c.nije, c.je, c.neop) +
                                     ") q WHERE Oznaka LIKE 'T-%'")
                      .toString(),
                  c.oznake)
            << c.nije << c.je << c.neop;
}

TEST_F(ZaglavljaProdaje, DefaultsOfANewHeader) {
    EXPECT_EQ(PravilaZaglavljaProdaje::PocetniDatum({2025, 5, 5}, {2025, 1, 1}, {2025, 12, 31}),
              QDate(2025, 5, 5));
    EXPECT_EQ(PravilaZaglavljaProdaje::PocetniDatum({2025, 5, 5}, {2024, 1, 1}, {2024, 12, 31}),
              QDate(2024, 12, 31));
    EXPECT_EQ(PravilaZaglavljaProdaje::PocetniDatum({2025, 5, 5}, {2026, 1, 1}, {2026, 12, 31}),
              QDate(2026, 12, 31));
    EXPECT_EQ(PravilaZaglavljaProdaje::DatumValute({2025, 1, 31}, 30, "60"), QDate(2025, 3, 2));
    EXPECT_EQ(PravilaZaglavljaProdaje::DatumValute({2025, 1, 31}, 0, "60"), QDate(2025, 4, 1));
    EXPECT_EQ(PravilaZaglavljaProdaje::DatumValute({2025, 1, 31}, 0, ""), QDate(2025, 2, 15));
    EXPECT_EQ(PravilaZaglavljaProdaje::DatumValute({2025, 1, 31}, 0, "x8"), QDate(2025, 2, 15));
    EXPECT_EQ(PravilaZaglavljaProdaje::LabelaPeriodVrijedi("Ponude"), "Vrijedi do:");
    EXPECT_EQ(PravilaZaglavljaProdaje::LabelaPeriodVrijedi("Računi"), "Period obračuna:");
    EXPECT_TRUE(PravilaZaglavljaProdaje::ZakljucenRacun("Računi", 4, true));
    EXPECT_FALSE(PravilaZaglavljaProdaje::ZakljucenRacun("Računi", QVariant(), true));
    EXPECT_FALSE(PravilaZaglavljaProdaje::ZakljucenRacun("Računi", 4, false));
    EXPECT_FALSE(PravilaZaglavljaProdaje::ZakljucenRacun("Prodaja", 4, true));
}

TEST_F(ZaglavljaProdaje, WholeDocumentIsSavedOrNothing) {
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = kljuc(racuni, pj, {2025, 6, 1});
    d.poslovniPartnerID = partner;
    d.popust1 = 5;
    d.popust2 = 2;
    d.korisnik = "test";
    sales::dokumenti::NacinObracunaStavke bez;
    sales::dokumenti::NacinObracunaStavke uCijeni;
    uCijeni.porezUCijeni = true;
    auto st = [](sales::dokumenti::NacinObracunaStavke n, long double q, long double c, long double r,
                 long double v) {
        sales::dokumenti::NovaStavkaProdaje s;
        s.robaNaziv = "Roba";
        s.nacin = n;
        s.vrijednosti.Q = q;
        s.vrijednosti.C = c;
        s.vrijednosti.R = r;
        s.vrijednosti.V = v;
        return s;
    };
    // 37.50 + 20.32 (17.98 + 2.34) - 8.82 + 30.00 = 79.00; without a purpose the lines make one
    // untaxed row, less 5 % (3.95) and 2 % (1.50, of 75.05), each to the cent: 73.55
    const QList<sales::dokumenti::NovaStavkaProdaje> stavke{st(bez, 3, 10, 0, 25), st(bez, 2.5, 7.99, 10, 13),
                                                            st(bez, -2, 4.2, 0, 5),
                                                            st(uCijeni, 3, 12.5, 20, 25)};
    const sales::dokumenti::SpremljeniDokument prvi =
        sales::dokumenti::SpremiDokumentProdaje(conn, d, stavke);
    EXPECT_EQ(prvi.broj, 1);
    EXPECT_NEAR(static_cast<double>(prvi.iznos), 73.55, 1e-9);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(RedniBroj || ':' || IzlazniIznos, ' ' ORDER BY RedniBroj) "
                           "FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                           prvi.id + "'")
            .toString(),
        "1:37.5000 2:20.3200 3:-8.8200 4:30.0000");
    EXPECT_EQ(sales::dokumenti::SpremiDokumentProdaje(conn, d, stavke).broj, 2);

    // A kind that does not exist: nothing of the document stays.
    sales::dokumenti::NoviDokumentProdaje los = d;
    los.kljuc.dokumentID = "{00000000-0000-0000-0000-0000000000AA}";
    EXPECT_ANY_THROW(sales::dokumenti::SpremiDokumentProdaje(conn, los, stavke));
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja").toInt(), 2);
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeStavke").toInt(), 8);
}

// Every saved line records who entered it, when and on which server (the installation's name
// in PostavkeServer, none without it), as the database fills in a line written without them.
TEST_F(ZaglavljaProdaje, SavedLinesRecordTheirEntryUserTimeAndServer) {
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = kljuc(racuni, pj, {2025, 6, 1});
    d.poslovniPartnerID = partner;
    d.korisnik = "blagajnik";
    sales::dokumenti::NovaStavkaProdaje s;
    s.robaNaziv = "Roba";
    s.vrijednosti.Q = 1;
    s.vrijednosti.C = 10;
    // The installation's name is the administrator's, in the server settings' window of the
    // administration module, which the sales suites do not link: written as that window stores it.
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(conn);
    const struct {
        const char* postavke;
        const char* ocekivano;
    } slucajevi[] = {
        {"INSERT INTO PostavkeServer (Naziv) VALUES ('CENTRALA')", "3 x blagajnik CENTRALA"},
        {"SELECT 1", "3 x blagajnik -"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.postavke);
        vlasnik.Execute("DELETE FROM PostavkeServer");
        vlasnik.Execute(c.postavke);
        const sales::dokumenti::SpremljeniDokument r =
            sales::dokumenti::SpremiDokumentProdaje(conn, d, {s, s, s});
        EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) || ' x ' || min(InsertUser) || ' ' || "
                                     "coalesce(min(InsertServer), '-') FROM FakturiranjeStavke WHERE "
                                     "ZaglavljeID = '" +
                                     r.id + "' AND InsertTime = UpdateTime AND InsertUser = UpdateUser")
                      .toString(),
                  c.ocekivano);
    }
    vlasnik.Execute("DELETE FROM PostavkeServer");
}

// The total the save gives back is the one it stored, after the discounts as the header stores
// them (to 4 decimals): 80,000.00 + 25 % VAT makes an untaxed row of 100,000.00; a discount of
// 0.00005 % is kept as 0.0001 % and takes 0.10 (the typed value would take 0.05).
TEST_F(ZaglavljaProdaje, SavedTotalFollowsTheStoredDiscounts) {
    sales::dokumenti::NovaStavkaProdaje s;
    s.robaNaziv = "Roba";
    s.vrijednosti.Q = 1;
    s.vrijednosti.C = 80000;
    s.vrijednosti.V = 25;
    sales::dokumenti::NovaStavkaProdaje t = s;
    t.vrijednosti.Q = 3;
    t.vrijednosti.C = 10;
    const struct {
        const char* opis;
        long double popust1, popust2, provizija;
        QList<sales::dokumenti::NovaStavkaProdaje> stavke;
        const char* ukupno;
    } slucajevi[] = {
        {"a discount below the stored decimals", 0.00005L, 0, 0, {s}, "99999.9000"},
        {"a commission alone", 0, 0, 10, {t}, "33.7500"},
        {"no discounts", 0, 0, 0, {t}, "37.5000"},
        {"no lines", 5, 0, 0, {}, "0.0000"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const sales::dokumenti::SpremljeniDokument r = sales::dokumenti::SpremiDokumentProdaje(
            conn, racunSPopustima({2025, 7, 1}, c.popust1, c.popust2, c.provizija), c.stavke);
        const QString stored =
            conn.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = '" + r.id +
                               "'")
                .toString();
        EXPECT_EQ(stored, c.ukupno);
        EXPECT_EQ(QString::number(static_cast<double>(r.iznos), 'f', 4), c.ukupno);
    }
}

// What is stored is what the amounts were computed from: a quantity of 5 decimals is kept to 4
// and its amount is the amount of those 4; a price of 8 decimals is kept to 6.
TEST_F(ZaglavljaProdaje, StoredAmountsFollowTheStoredQuantityAndPrice) {
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = kljuc(racuni, pj, {2025, 6, 1});
    d.poslovniPartnerID = partner;
    d.korisnik = "test";
    auto st = [](long double q, long double c, long double v) {
        sales::dokumenti::NovaStavkaProdaje s;
        s.robaNaziv = "Roba";
        s.vrijednosti.Q = q;
        s.vrijednosti.C = c;
        s.vrijednosti.V = v;
        return s;
    };
    // 2 x 1000 x 1.25 = 2500.00; 30000 x 0.333333 = 9999.99; total 12499.99.
    const sales::dokumenti::SpremljeniDokument r =
        sales::dokumenti::SpremiDokumentProdaje(conn, d, {st(2.00004, 1000, 25), st(30000, 0.33333349, 0)});
    EXPECT_EQ(conn.ExecuteScalar(
                      "SELECT string_agg(IzlaznaKolicina || ' x ' || IzlaznaCijena || ' = ' || IzlazniIznos, "
                      "'; ' ORDER BY RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                      r.id + "'")
                  .toString(),
              "2.0000 x 1000.000000 = 2500.0000; 30000.0000 x 0.333333 = 9999.9900");
    EXPECT_NEAR(static_cast<double>(r.iznos), 12499.99, 1e-9);
}

// The items travel to the database as text: names keep every character, and a consumption tax
// rate (as a price or discount) goes to its column through 15 significant digits, as a double
// always has: 12.000049999999998 % is 12.0000500000000 to 15 digits, 12.0001 to the column's 4
// decimals, where its own digits would give 12.0000.
TEST_F(ZaglavljaProdaje, SavedLinesKeepTheirNamesAndTheDigitsOfTheirRates) {
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = kljuc(racuni, pj, {2025, 6, 1});
    d.poslovniPartnerID = partner;
    d.korisnik = "test";
    const struct {
        QString naziv;
        long double cijena, porezNaPotrosnju;
        const char* ocekivano;
    } slucajevi[] = {
        {QStringLiteral("Vijak \"M8\" \\ 10"), 2, 0, "2.000000 0.0000"},
        {QStringLiteral("Red 1\nRed 2\tkraj\u0001"), 2, 0, "2.000000 0.0000"},
        {QStringLiteral("Čačkalice đžš ž \U0001F600"), 2, 0, "2.000000 0.0000"},
        {QStringLiteral("Porez na potrošnju"), 10, 12.000049999999998L, "10.000000 12.0001"},
    };
    QList<sales::dokumenti::NovaStavkaProdaje> stavke;
    for (const auto& c : slucajevi) {
        sales::dokumenti::NovaStavkaProdaje s;
        s.robaNaziv = c.naziv;
        s.vrijednosti.Q = 1;
        s.vrijednosti.C = c.cijena;
        s.vrijednosti.P = c.porezNaPotrosnju;
        stavke << s;
    }
    const sales::dokumenti::SpremljeniDokument r = sales::dokumenti::SpremiDokumentProdaje(conn, d, stavke);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT RobaNaziv, IzlaznaCijena || ' ' || PorezNaPotrosnjuPosto AS Cijena FROM FakturiranjeStavke "
        "WHERE ZaglavljeID = CAST(:id AS uuid) ORDER BY RedniBroj");
    q.Parameters.ParamByName("id").SetValue(r.id);
    q.Open();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv.toStdString());
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName("RobaNaziv").AsString(), c.naziv);
        EXPECT_EQ(q.FieldByName("Cijena").AsString(), c.ocekivano);
        q.Next();
    }
    EXPECT_TRUE(q.Eof());
}

// The digits a saved line and its header keep at the edges of the item values, worked by hand:
// a quantity, price and discount of more decimals than their columns (halves away from zero:
// 1.2346 x 0.123457 = 0.15, less 33.333334 % 0.10, VAT 0.025 makes 0.03, with the fee 0.0152 the
// line is 0.15), a negative quantity (-49.975 is -49.98, less 10 % -44.98, VAT -5.85, fee -1.25),
// values too small for their columns, a line of a trillion (999,999,999,999 + 25 %), a VAT rate of
// 17 significant digits just below 12.00005 (kept by its own digits, 12.0000, and taken as 12 % of
// 1.01) and a consumption tax rate of the same digits (through 15 digits, 12.0001), on a line that
// computes from its unit price (10.005 less 0.01 % is 10.004, gross 13.705485, twice 27.41; its
// discount 20.01 less 27.41 / 1.3700005 is 0.0027). The total by the lines is their sum; after
// discounts of 3.3334 % (3.33335 kept to 4 decimals), 1.5 % and 0.0001 % the untaxed row loses
// 41,667,499,999.18, then 18,124,987,499.64, then 1,190,207.51, each to the cent.
TEST_F(ZaglavljaProdaje, SavedDigitsOfLinesAndTotalAtTheEdges) {
    sales::dokumenti::NacinObracunaStavke bez;
    sales::dokumenti::NacinObracunaStavke potrosnja;
    potrosnja.porezNaPotrosnju = true;
    const struct {
        sales::dokumenti::NacinObracunaStavke nacin;
        long double q, c, r, v, p, n;
        // quantity price discount% discount/unit discount VAT% tax% fee/unit fee amount stock
        const char* ocekivano;
    } redovi[] = {
        {bez, 1.23455, 0.1234565, 33.3333335, 25, 0, 0.0123456,
         "1.2346 0.123457 33.333334 0.0412 0.0500 25.0000 0.0000 0.0123 0.0152 0.1500 1.2346"},
        {bez, -2.5, 19.99, 10, 13, 0, 0.5,
         "-2.5000 19.990000 10.000000 1.9990 -5.0000 13.0000 0.0000 0.5000 -1.2500 -52.0800 -2.5000"},
        {bez, 0.00004, 0.0000004, 0, 5, 0, 0,
         "0.0000 0.000000 0.000000 0.0000 0.0000 5.0000 0.0000 0.0000 0.0000 0.0000 0.0000"},
        {bez, 1000000, 999999.999999, 0, 25, 0, 0,
         "1000000.0000 999999.999999 0.000000 0.0000 0.0000 25.0000 0.0000 0.0000 0.0000 "
         "1249999999998.7500 1000000.0000"},
        {bez, 3, 0.335, 0, 12.000049999999998L, 0, 0,
         "3.0000 0.335000 0.000000 0.0000 0.0000 12.0000 0.0000 0.0000 0.0000 1.1300 3.0000"},
        {potrosnja, 2, 10.005, 0.01, 25, 12.000049999999998L, 0,
         "2.0000 10.005000 0.010000 0.0010 0.0027 25.0000 12.0001 0.0000 0.0000 27.4100 2.0000"},
    };
    QList<sales::dokumenti::NovaStavkaProdaje> stavke;
    for (const auto& c : redovi) {
        sales::dokumenti::NovaStavkaProdaje s;
        s.robaNaziv = "Roba";
        s.nacin = c.nacin;
        s.vrijednosti.Q = c.q;
        s.vrijednosti.C = c.c;
        s.vrijednosti.R = c.r;
        s.vrijednosti.V = c.v;
        s.vrijednosti.P = c.p;
        s.vrijednosti.N = c.n;
        stavke << s;
    }
    const struct {
        const char* opis;
        long double popust1, popust2, provizija;
        const char* ukupno;
    } dokumenti[] = {
        {"the total by the lines", 0, 0, 0, "1249999999975.3600"},
        {"the total by the rows after the discounts", 3.33335L, 1.5, 0.00005L, "1190206322269.0300"},
    };
    for (const auto& dok : dokumenti) {
        SCOPED_TRACE(dok.opis);
        const sales::dokumenti::SpremljeniDokument r = sales::dokumenti::SpremiDokumentProdaje(
            conn, racunSPopustima({2025, 6, 1}, dok.popust1, dok.popust2, dok.provizija), stavke);
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT concat_ws(' ', IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, "
                      "IzlazniRabatCijena, IzlazniRabatIznos, PorezNaDodanuVrijednostPosto, "
                      "PorezNaPotrosnjuPosto, PovratnaNaknadaCijena, PovratnaNaknadaIznos, IzlazniIznos, "
                      "StanjeNabavno) AS Red FROM FakturiranjeStavke WHERE ZaglavljeID = CAST(:id AS uuid) "
                      "ORDER BY RedniBroj");
        q.Parameters.ParamByName("id").SetValue(r.id);
        q.Open();
        for (const auto& c : redovi) {
            ASSERT_FALSE(q.Eof());
            EXPECT_EQ(q.FieldByName("Red").AsString().toStdString(), c.ocekivano);
            q.Next();
        }
        EXPECT_TRUE(q.Eof());
        EXPECT_EQ(conn.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = '" +
                                     r.id + "'")
                      .toString()
                      .toStdString(),
                  dok.ukupno);
        // The total given back is a double: to the cent at a trillion.
        EXPECT_EQ(QString::number(static_cast<double>(r.iznos), 'f', 2).toStdString() + "00", dok.ukupno);
    }
}

// A saved header carries the buyer's name as the partner register holds it (none without a
// partner, whatever was typed) and the total of its items, worked by hand (checked with Python's
// Decimal, halves away from zero): lines at 25 % (7 x 1.23456789, the price kept as 1.234568:
// 8.64 + 2.16), at 13 % (2 x 10.37: 20.74 + 2.70) and of an untaxed purpose (7.40). Without
// document discounts the total is the lines' sum, 41.64. With 10 %, 5 % and a 2 % commission each
// row of the breakdown is discounted step by step: 8.64 -> 7.78 -> 7.39 -> 7.24 with VAT 1.81,
// 20.74 -> 18.67 -> 17.74 -> 17.39 with VAT 2.26, 7.40 -> 6.66 -> 6.33 -> 6.20, total 34.90. In a
// unit that charges consumption tax a line of 14.00 at 25 % and 3 % is 17.92 (base 14.00, tax
// 0.42, VAT 3.50); lines of such a unit are summed by their stored amounts (59.56), and with the
// discounts the 25 % row of 22.64 becomes 18.97 with VAT 4.74 and the tax 0.42 becomes 0.35:
// 18.97 + 4.74 + 17.39 + 2.26 + 6.20 + 0.35 = 49.91. A document without a business unit (an
// invoice made from a work order that has none) has none of a unit's own rules: the same items
// total 41.64, and 34.90 after the discounts. Refreshing the saved header (by its stored items)
// finds nothing to change.
TEST_F(ZaglavljaProdaje, SavedHeaderTakesTheRegisteredNameAndTheTotalOfItsItems) {
    const QString oporezivo = salestest::namjenaOporezivo();
    const QString neoporezivo = salestest::namjenaNeoporezivo();
    conn.Execute("UPDATE FakturiranjePoslovneJedinice SET PorezNaPotrosnju = 1 WHERE ID = '" + pj2 + "'");
    const auto stavka = [](const QString& namjenaID, long double q, long double c, long double v,
                           long double p = 0) {
        sales::dokumenti::NovaStavkaProdaje s;
        s.robaNaziv = "Roba";
        s.namjenaID = namjenaID;
        s.nacin.porezNaPotrosnju = p != 0;
        s.vrijednosti.Q = q;
        s.vrijednosti.C = c;
        s.vrijednosti.V = v;
        s.vrijednosti.P = p;
        return s;
    };
    const QList<sales::dokumenti::NovaStavkaProdaje> stavke{stavka(oporezivo, 7, 1.23456789L, 25),
                                                            stavka(oporezivo, 2, 10.37L, 13),
                                                            stavka(neoporezivo, 1, 7.4L, 0)};
    const char* redovi = "1.234568 10.8000; 10.370000 23.4400; 7.400000 7.4000";
    const struct {
        const char* opis;
        bool jedinicaSPorezomNaPotrosnju, bezJedinice, partner;
        long double popust1, popust2, provizija;
        const char *redovi, *ukupno;
        QVariant naziv;
    } slucajevi[] = {
        {"both discounts and a commission, another name typed", false, false, true, 10, 5, 2, redovi,
         "34.9000", QString("Kupac d.d.")},
        {"no discounts, no partner", false, false, false, 0, 0, 0, redovi, "41.6400", QVariant()},
        {"a consumption tax with the discounts", true, false, true, 10, 5, 2,
         "1.234568 10.8000; 10.370000 23.4400; 7.400000 7.4000; 14.000000 17.9200", "49.9100",
         QString("Kupac d.d.")},
        {"a consumption tax without discounts", true, false, false, 0, 0, 0,
         "1.234568 10.8000; 10.370000 23.4400; 7.400000 7.4000; 14.000000 17.9200", "59.5600", QVariant()},
        {"no unit, with the discounts", false, true, true, 10, 5, 2, redovi, "34.9000",
         QString("Kupac d.d.")},
        {"no unit, no discounts", false, true, false, 0, 0, 0, redovi, "41.6400", QVariant()},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sales::dokumenti::NoviDokumentProdaje d =
            racunSPopustima({2025, 8, 1}, c.popust1, c.popust2, c.provizija);
        d.kljuc.poslovnaJedinicaID = c.bezJedinice ? QString() : c.jedinicaSPorezomNaPotrosnju ? pj2 : pj;
        d.poslovniPartnerID = c.partner ? partner : QString();
        d.poslovniPartner = "Upisano ime";
        QList<sales::dokumenti::NovaStavkaProdaje> sve = stavke;
        if (c.jedinicaSPorezomNaPotrosnju)
            sve << stavka(oporezivo, 1, 14, 25, 3);
        const sales::dokumenti::SpremljeniDokument r = sales::dokumenti::SpremiDokumentProdaje(conn, d, sve);
        EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(IzlaznaCijena || ' ' || IzlazniIznos, '; ' ORDER BY "
                                     "RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                                     r.id + "'")
                      .toString()
                      .toStdString(),
                  c.redovi);
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            "SELECT CAST(IznosUkupnoPotrazuje AS text) AS Ukupno, PoslovniPartner FROM FakturiranjeZaglavlja "
            "WHERE ID = CAST(:id AS uuid)");
        q.Parameters.ParamByName("id").SetValue(r.id);
        q.Open();
        EXPECT_EQ(q.FieldByName("Ukupno").AsString().toStdString(), c.ukupno);
        EXPECT_EQ(q.FieldByName("PoslovniPartner").Value(), c.naziv);
        EXPECT_EQ(QString::number(static_cast<double>(r.iznos), 'f', 4).toStdString(), c.ukupno);
        EXPECT_EQ(PravilaZaglavljaProdaje(conn).OsvjeziZaglavlje(r.id, ro), 0);
    }
}

// A line keeps the goods, purpose and VAT rate it was saved with, and a line saved without any of
// them stores none, next to each other in one document, with and without document discounts.
TEST_F(ZaglavljaProdaje, SavedLinesKeepTheirGoodsPurposeAndRateOrNone) {
    const QString roba = novi("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Vijak')");
    const QString namjena = salestest::namjenaOporezivo();
    const QString pdv = salestest::pdv(QStringLiteral("PDV25"));
    ASSERT_FALSE(pdv.isEmpty());
    const auto stavka = [](const QString& r, const QString& n, const QString& p) {
        sales::dokumenti::NovaStavkaProdaje s;
        s.robaID = r;
        s.robaNaziv = "Vijak";
        s.namjenaID = n;
        s.porezNaDodanuVrijednostID = p;
        s.vrijednosti.Q = 2;
        s.vrijednosti.C = 5;
        s.vrijednosti.V = 25;
        return s;
    };
    const QList<sales::dokumenti::NovaStavkaProdaje> stavke{stavka(roba, namjena, pdv), stavka({}, {}, {}),
                                                            stavka(roba, {}, {}), stavka({}, namjena, pdv)};
    const QString ocekivano =
        QStringList{roba + " " + namjena + " " + pdv, "- - -", roba + " - -", "- " + namjena + " " + pdv}
            .join("; ");
    for (const long double popust : {0.0L, 10.0L}) {
        SCOPED_TRACE(popust == 0 ? "without discounts" : "with a discount");
        const sales::dokumenti::SpremljeniDokument r = sales::dokumenti::SpremiDokumentProdaje(
            conn, racunSPopustima({2025, 9, 2}, popust, 0, 0), stavke);
        EXPECT_EQ(
            conn.ExecuteScalar("SELECT string_agg(coalesce(RobaID::text, '-') || ' ' || "
                               "coalesce(NamjenaID::text, '-') || ' ' || "
                               "coalesce(PorezNaDodanuVrijednostID::text, '-'), '; ' ORDER BY RedniBroj) "
                               "FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                               r.id + "'")
                .toString(),
            ocekivano);
    }
}

// Under document discounts the total the save stores is the recapitulation of the lines with
// their goods as the register holds them: an advance's goods (Predujam) take their amounts as
// gross where lines without goods take them as net. Three lines of a net price of 0.136 with
// 25 % VAT and 10 % off: each line stores 0.14 + 0.04 (0.035, half up) = 0.18. As gross, 0.54 is a
// base of 0.43 (43.2 cents), 0.39 after 0.04 off (4.3), and 0.10 VAT (9.75) make 0.49; as net,
// each line is a base of 0.14 (0.14 + 0.04 = 0.18), 0.42 is 0.38 after 0.04 off (4.2), and 0.10
// VAT (9.5, half up) make 0.48. Each header then agrees with the refresh, which reads its stored
// lines and their goods again.
TEST_F(ZaglavljaProdaje, SavedTotalUnderDiscountsReadsTheGoodsOfTheLines) {
    const QString namjena = salestest::namjenaOporezivo();
    const QString avans = novi("INSERT INTO FakturiranjeRoba (Naziv, Predujam) VALUES ('Avans', 1)");
    const auto stavke = [&namjena](const QString& roba) {
        sales::dokumenti::NovaStavkaProdaje s;
        s.robaID = roba;
        s.robaNaziv = "Avans";
        s.namjenaID = namjena;
        s.vrijednosti.Q = 1;
        s.vrijednosti.C = 0.136L;
        s.vrijednosti.V = 25;
        return QList<sales::dokumenti::NovaStavkaProdaje>(3, s);
    };
    QStringList ukupno;
    for (const QString& roba : {avans, QString()}) {
        SCOPED_TRACE(roba.isEmpty() ? "lines without goods" : "lines of an advance's goods");
        const sales::dokumenti::SpremljeniDokument r = sales::dokumenti::SpremiDokumentProdaje(
            conn, racunSPopustima({2025, 9, 1}, 10, 0, 0), stavke(roba));
        ukupno << ukupnoIIznosi(r.id);
        EXPECT_EQ(PravilaZaglavljaProdaje(conn).OsvjeziZaglavlje(r.id, ro), 0);
    }
    EXPECT_EQ(ukupno, QStringList({"0.4900 / 0.1800 x 3", "0.4800 / 0.1800 x 3"}));
}

// Amounts below a tenth of a cent travel as exponents ("4e-04" is shorter than "0.0004"). In a
// unit of 4-decimal amounts, 250 untaxed lines (no purpose) of 1 x 0.0004 at 0 % store 0.0004
// each; their row of the breakdown is 0.1000, to the cent 0.10, and 10 % of that is 0.01 off, so
// the total is 0.09 (worked by hand). The same lines without document discounts total their sum,
// 0.1000. A reader that lost the exponent's amounts, or rounded each line to the cent, would total
// 0.00; a save that summed the stored lines under the discount would total 0.10.
TEST_F(ZaglavljaProdaje, SavedTotalUnderDiscountsCountsAmountsBelowATenthOfACent) {
    conn.Execute("UPDATE FakturiranjePoslovneJedinice SET OsnovnaCijenaNaDvijeDecimale = 1 WHERE ID = '" +
                 pj + "'");
    sales::dokumenti::NovaStavkaProdaje s;
    s.robaNaziv = "Podloška";
    s.nacin.iznosNaCetiriDecimale = true;
    s.vrijednosti.Q = 1;
    s.vrijednosti.C = 0.0004L;
    s.vrijednosti.V = 0;
    const QList<sales::dokumenti::NovaStavkaProdaje> stavke(250, s);
    const struct {
        const char* opis;
        long double popust1;
        const char* ocekivano;
        const char* iznos;
    } slucajevi[] = {
        {"10 % off", 10, "0.0900 / 0.0004 x 250", "0.09"},
        {"no document discounts", 0, "0.1000 / 0.0004 x 250", "0.10"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const sales::dokumenti::SpremljeniDokument r = sales::dokumenti::SpremiDokumentProdaje(
            conn, racunSPopustima({2025, 10, 1}, c.popust1, 0, 0), stavke);
        EXPECT_EQ(ukupnoIIznosi(r.id).toStdString(), c.ocekivano);
        EXPECT_EQ(QString::number(static_cast<double>(r.iznos), 'f', 2).toStdString(), c.iznos);
        EXPECT_EQ(PravilaZaglavljaProdaje(conn).OsvjeziZaglavlje(r.id, ro), 0);
    }
}

// A saved document moves the stock of its goods in its unit and year as its kind says, once the
// header and its lines are written: an output kind takes the quantities out (one line, and lines
// of two goods, one of them twice, with a line without goods), a kind neither in nor out moves
// nothing, lines without goods move nothing, and one line of goods after lines without any (and a
// line of goods of no quantity, which moves nothing) moves its own.
TEST_F(ZaglavljaProdaje, SavedLinesMoveTheStockOfTheirGoods) {
    const QString otpremnice = salestest::vrstaDokumenta(QStringLiteral("Otpremnice"));
    const QString vijak =
        conn.ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Vijak') RETURNING ID").toString();
    const QString matica =
        conn.ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Matica') RETURNING ID").toString();
    auto st = [](const QString& roba, long double q) {
        sales::dokumenti::NovaStavkaProdaje s;
        s.robaID = roba;
        s.robaNaziv = "Roba";
        s.vrijednosti.Q = q;
        s.vrijednosti.C = 1;
        return s;
    };
    const struct {
        const char* opis;
        QString dokument;
        QList<sales::dokumenti::NovaStavkaProdaje> stavke;
        const char* stanje;
    } slucajevi[] = {
        {"one line out", otpremnice, {st(vijak, 3)}, "Vijak -3.0000"},
        {"lines of two goods out",
         otpremnice,
         {st(vijak, 2), st(QString(), 7), st(matica, 4), st(vijak, 1.5)},
         "Matica -4.0000, Vijak -3.5000"},
        {"a kind neither in nor out (the shipped offers)", ponude, {st(vijak, 5), st(matica, 1)}, ""},
        {"lines without goods", otpremnice, {st(QString(), 2), st(QString(), 5)}, ""},
        {"goods only in the last line, after lines without goods and goods of no quantity",
         otpremnice,
         {st(QString(), 2), st(matica, 0), st(QString(), 5), st(vijak, 2.5)},
         "Vijak -2.5000"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        testsupport::vlasnikVeze(conn).Execute("DELETE FROM FakturiranjeStanje");
        sales::dokumenti::NoviDokumentProdaje d;
        d.kljuc = kljuc(c.dokument, pj, {2025, 6, 1});
        d.poslovniPartnerID = partner;
        d.korisnik = "test";
        sales::dokumenti::SpremiDokumentProdaje(conn, d, c.stavke);
        EXPECT_EQ(
            conn.ExecuteScalar("SELECT ISNULL(string_agg(r.Naziv || ' ' || s.Stanje, ', ' ORDER BY "
                               "r.Naziv), '') FROM FakturiranjeStanje s JOIN FakturiranjeRoba r ON r.ID "
                               "= s.RobaID WHERE s.PoslovnaJedinicaID = '" +
                               pj + "' AND s.Godina = 2025 AND s.RadnaOrganizacijaID = '" + ro + "'")
                .toString()
                .toStdString(),
            c.stanje);
    }
}

// The marks the database keeps of the headers each transaction inserted are cleared of ended
// saves now and then, not kept for ever: after 150 saves, each its own transaction, fewer marks
// remain than saves (a clearing comes by one transaction in eight, picked by a hash of its id: the
// chance that none of the 150 clears is (7/8)^150, below one in a billion).
TEST_F(ZaglavljaProdaje, MarksOfNewHeadersOfEndedSavesAreCleared) {
    testsupport::vlasnikVeze(conn).Execute("DELETE FROM welmo_putevi.NovaZaglavlja");
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = kljuc(racuni, pj, {2025, 6, 1});
    d.poslovniPartnerID = partner;
    d.korisnik = "test";
    constexpr int kSpremanja = 150;
    for (int i = 0; i < kSpremanja; ++i)
        sales::dokumenti::SpremiDokumentProdaje(conn, d, {});
    const int oznake = testsupport::vlasnikVeze(conn)
                           .ExecuteScalar("SELECT COUNT(*) FROM welmo_putevi.NovaZaglavlja")
                           .toInt();
    EXPECT_GE(oznake, 1);
    EXPECT_LT(oznake, kSpremanja);
}

// An item whose amounts are no finite numbers is refused with its message, and nothing of the
// document is written (a NULL amount would leave the header's total at 0).
TEST_F(ZaglavljaProdaje, ItemsWithoutFiniteAmountsAreRefusedBeforeAnyWrite) {
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = kljuc(racuni, pj, {2025, 6, 1});
    d.poslovniPartnerID = partner;
    d.korisnik = "test";
    sales::dokumenti::NacinObracunaStavke bez;
    const struct {
        const char* opis;
        sales::dokumenti::NacinObracunaStavke nacin;
        long double q, c, v;
    } slucajevi[] = {
        {"a tax rate of -100 %", bez, 2, 12.5, -100},
        {"an infinite price", bez, 2, std::numeric_limits<long double>::infinity(), 25},
        {"a quantity that is not a number", bez, std::numeric_limits<long double>::quiet_NaN(), 10, 25},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sales::dokumenti::NovaStavkaProdaje dobra;
        dobra.robaNaziv = "Roba";
        dobra.nacin = bez;
        dobra.vrijednosti.Q = 1;
        dobra.vrijednosti.C = 10;
        dobra.vrijednosti.V = 25;
        sales::dokumenti::NovaStavkaProdaje losa = dobra;
        losa.nacin = c.nacin;
        losa.vrijednosti.Q = c.q;
        losa.vrijednosti.C = c.c;
        losa.vrijednosti.V = c.v;
        try {
            sales::dokumenti::SpremiDokumentProdaje(conn, d, {dobra, losa});
            ADD_FAILURE() << "saved";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(
                QString::fromUtf8(e.what()),
                "Stavka 2: iznos nije konačan broj. Provjerite količinu, cijenu, rabat i stopu poreza.");
        }
        EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja").toInt(), 0);
        EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeStavke").toInt(), 0);
    }
}

} // namespace
