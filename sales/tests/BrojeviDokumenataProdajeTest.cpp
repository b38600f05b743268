// Sales document numbers taken by many workstations at once, over every numbering path, and
// the unique index that stands behind them.
#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "funkcije/Numeracija.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

using namespace sales;
using namespace documents;

namespace {

class BrojeviProdaje : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, pj2, racuni, ponude;

    void SetUp() override {
        ro =
            testsupport::connOwner()
                .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Brojevi d.o.o.') RETURNING ID")
                .toString();
        pj = conn.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, Oznaka) "
                                "VALUES ('Centrala', 'C') RETURNING ID")
                 .toString();
        pj2 = conn.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, Oznaka) "
                                 "VALUES ('Podružnica', 'P') RETURNING ID")
                  .toString();
        // The shipped invoices and offers; each test's own entity starts their counters anew.
        racuni = salestest::vrstaDokumenta("Računi");
        ponude = salestest::vrstaDokumenta("Ponude");
        ASSERT_FALSE(racuni.isEmpty());
        ASSERT_FALSE(ponude.isEmpty());
    }

    static void upisi(ado::TADOConnection& c, const QString& ro, const QString& dok, const QString& jedinica,
                      const char* datum, int broj) {
        c.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
                  ro + "', " + (jedinica.isEmpty() ? QString("NULL") : "'" + jedinica + "'") + ", '" + dok +
                  "', '" + datum + "', " + QString::number(broj) + ")");
    }
    QString stanjeUpisa(const QString& dok, const QString& jedinica, const char* datum, int broj) {
        try {
            upisi(conn, ro, dok, jedinica, datum, broj);
            return {};
        } catch (const ado::EDatabaseError& e) {
            return e.sqlState();
        }
    }
};

// 20 workstations, four on each path, ten documents each, all on one counter: every number
// from 1 to 200 once, and no save refused; the whole documents saved with lines keep them whole.
TEST_F(BrojeviProdaje, TwentyConnectionsOverEveryPathNeverShareANumber) {
    constexpr int kVeza = 20;
    constexpr int kDokumenata = 10;
    const KljucBroja k{racuni, ro, pj, {2025, 6, 1}};
    // 2 x 10.00 and 1 x 2.50, without VAT: 22.50.
    QList<sales::dokumenti::NovaStavkaProdaje> stavke;
    for (const long double q : {2.0L, 1.0L}) {
        sales::dokumenti::NovaStavkaProdaje s;
        s.robaNaziv = "Roba";
        s.vrijednosti.Q = q;
        s.vrijednosti.C = q == 2 ? 10 : 2.5L;
        stavke << s;
    }
    std::vector<std::unique_ptr<ado::TADOConnection>> veze;
    for (int i = 0; i < kVeza; ++i)
        veze.push_back(testsupport::newConnection());
    std::atomic<int> gresaka{0};
    std::atomic<bool> kreni{false};
    std::vector<std::thread> niti;
    for (int i = 0; i < kVeza; ++i)
        niti.emplace_back([&, i] {
            ado::TADOConnection& c = *veze[i];
            PravilaZaglavljaProdaje p(c);
            while (!kreni)
                std::this_thread::yield();
            for (int n = 0; n < kDokumenata; ++n) {
                try {
                    switch (i % 5) {
                    case 0: { // the document screen: the proposal, then the number it is saved with
                        const int predlozeni = p.IduciBroj(k);
                        upisi(c, ro, racuni, pj, "2025-06-01",
                              p.BrojNovogZaglavlja(k, predlozeni, predlozeni));
                        break;
                    }
                    case 1: // whole-document saves, stornos and generators, in their transaction
                        c.BeginTrans();
                        upisi(c, ro, racuni, pj, "2025-06-01", p.IduciBrojZakljucano(k));
                        c.CommitTrans();
                        break;
                    case 2: // the till, orders and the shared routines
                        upisi(c, ro, racuni, pj, "2025-06-01",
                              funkcije::DajSljedeciBrojDokumenta(c, ro, racuni, "Fakturiranje", pj,
                                                                 QDateTime({2025, 6, 1}, {}), {}));
                        break;
                    case 3: { // the copy of a document: the proposal taken anew in its transaction
                        const int predlozeni = p.IduciBroj(k);
                        c.BeginTrans();
                        upisi(c, ro, racuni, pj, "2025-06-01",
                              p.BrojNovogZaglavlja(k, predlozeni, predlozeni));
                        c.CommitTrans();
                        break;
                    }
                    default: { // the whole sales document saved at once, its number taken as it writes,
                               // every other one with lines (written by the header's statement)
                        sales::dokumenti::NoviDokumentProdaje d;
                        d.kljuc = k;
                        d.korisnik = "blagajnik";
                        sales::dokumenti::SpremiDokumentProdaje(
                            c, d, n % 2 == 0 ? stavke : QList<sales::dokumenti::NovaStavkaProdaje>{});
                        break;
                    }
                    }
                } catch (const std::exception&) {
                    if (c.InTransaction())
                        c.RollbackTrans();
                    ++gresaka;
                }
            }
        });
    kreni = true;
    for (std::thread& t : niti)
        t.join();
    EXPECT_EQ(gresaka.load(), 0);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(DISTINCT Broj)::text || '/' || count(*) || '/' || min(Broj) || '/' "
                           "|| max(Broj) FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = '" +
                           ro + "'")
            .toString()
            .toStdString(),
        "200/200/1/200");
    // Four workstations saved five documents each with the two lines, and no line went elsewhere.
    const QString uRo = " FROM FakturiranjeZaglavlja z WHERE z.RadnaOrganizacijaID = '" + ro + "'";
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) || '/' || sum(z.IznosUkupnoPotrazuje)" + uRo +
                           " AND (SELECT string_agg(CAST(s.IzlazniIznos AS text), ',' ORDER BY s.RedniBroj) "
                           "FROM FakturiranjeStavke s WHERE s.ZaglavljeID = z.ID) = '20.0000,2.5000'")
            .toString()
            .toStdString(),
        "20/450.0000");
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
                           "s.ZaglavljeID WHERE z.RadnaOrganizacijaID = '" +
                           ro + "'")
            .toInt(),
        40);
}

TEST_F(BrojeviProdaje, TheDatabaseRefusesASecondHeaderOfOneNumber) {
    upisi(conn, ro, racuni, pj, "2025-03-01", 5);
    upisi(conn, ro, racuni, {}, "2025-03-01", 5);
    const struct {
        const char* opis;
        QString dok;
        QString jedinica;
        const char* datum;
        int broj;
        const char* stanje;
    } slucajevi[] = {
        {"same counter, another day", racuni, pj, "2025-11-30", 5, "23505"},
        {"same counter without a unit", racuni, {}, "2025-01-01", 5, "23505"},
        {"another unit", racuni, pj2, "2025-03-01", 5, ""},
        {"another kind", ponude, pj, "2025-03-01", 5, ""},
        {"another year", racuni, pj, "2026-01-01", 5, ""},
        {"another number", racuni, pj, "2025-03-01", 6, ""},
        {"no number yet, twice", racuni, pj, "2025-03-01", 0, ""},
        {"no number yet, again", racuni, pj, "2025-03-01", 0, ""},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(stanjeUpisa(c.dok, c.jedinica, c.datum, c.broj).toStdString(), c.stanje) << c.opis;
}

// Another workstation writes the counter's next number by hand while a whole-document save is
// under way: the database refuses the save's first attempt, and the save takes the number after.
TEST_F(BrojeviProdaje, ASaveRefusedForATakenNumberRetriesWithTheNext) {
    upisi(conn, ro, racuni, pj, "2025-06-01", 5);
    auto rucno = testsupport::newConnection();
    rucno->BeginTrans();
    upisi(*rucno, ro, racuni, pj, "2025-06-01", 6); // not committed yet: the save still counts 5 + 1
    auto sprema = testsupport::newConnection();
    const QString pid = sprema->ExecuteScalar("SELECT pg_backend_pid()").toString();
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = {racuni, ro, pj, {2025, 6, 1}};
    d.korisnik = "test";
    sales::dokumenti::SpremljeniDokument spremljeni;
    std::string greska;
    std::thread nit([&] {
        try {
            spremljeni = sales::dokumenti::SpremiDokumentProdaje(*sprema, d, {});
        } catch (const std::exception& e) {
            greska = e.what();
        }
    });
    // The save's first header waits on the uncommitted one of the same number.
    for (int i = 0;
         i < 1000 &&
         conn.ExecuteScalar(
                 "SELECT count(*) FROM pg_locks WHERE NOT granted AND locktype <> 'extend' AND pid = " + pid)
                 .toInt() == 0;
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    rucno->CommitTrans();
    nit.join();
    EXPECT_EQ(greska, "");
    EXPECT_EQ(spremljeni.broj, 7);
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM FakturiranjeZaglavlja "
                           "WHERE RadnaOrganizacijaID = '" +
                           ro + "'")
            .toString()
            .toStdString(),
        "5,6,7");
}

// The whole-document save (the invoice of a work order, in its transaction) and a screen's save
// number the one open fiscal counter under the one lock: whichever comes second waits for the
// counter's lock, not for the unique index, and takes the number after the one the first
// committed. A save that waited on the index instead would be refused inside its transaction.
TEST_F(BrojeviProdaje, TheWholeSaveAndAScreenTakeTheOpenFiscalNumbersUnderOneLock) {
    const QDateTime sada = QDateTime::currentDateTime();
    ASSERT_GE(sada.date(), fiskal::kDatumFiskalnogBrojenja);
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = {racuni, ro, pj, sada.date()};
    d.korisnik = "serviser";
    sales::dokumenti::NovaStavkaProdaje s;
    s.robaNaziv = "Servis";
    s.vrijednosti.Q = 1;
    s.vrijednosti.C = 40;
    // The screen's rule, then its row, with a number typed by hand (the screen's numbering takes
    // no lock of the fiscal counter's).
    const auto zaslon = [&](ado::TADOConnection& c, int broj) {
        fiskal::TFiskalnoZaglavlje z;
        z.PoslovnaJedinicaID = pj;
        z.DokumentFakturiranjaID = racuni;
        z.Datum = sada.date();
        z.Broj = broj;
        fiskal::ZakljuciDokumentFiskalnimBrojem(c, ro, &z, false, sada);
        c.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen) VALUES ('" +
                  ro + "', '" + pj + "', '" + racuni + "', '" + sada.date().toString(Qt::ISODate) + "', " +
                  QString::number(broj) + ", '" + z.DatumIzdavanja.toString("yyyy-MM-dd HH:mm:ss") + "', " +
                  QString::number(z.FiskalniBroj.toInt()) + ", 0)");
        return z.FiskalniBroj.toInt();
    };
    const auto cijela = [&](ado::TADOConnection& c,
                            const QList<sales::dokumenti::NovaStavkaProdaje>& stavke) {
        const QString id = sales::dokumenti::SpremiDokumentProdaje(c, d, stavke).id;
        return c.ExecuteScalar("SELECT FiskalniBroj FROM FakturiranjeZaglavlja WHERE ID = '" + id + "'")
            .toInt();
    };
    const struct {
        const char* opis;
        std::function<int(ado::TADOConnection&)> prvi, drugi;
        int brojDrugog;
    } slucajevi[] = {
        {"a screen holds, the whole save with an item waits", [&](auto& c) { return zaslon(c, 901); },
         [&](auto& c) { return cijela(c, {s}); }, 2},
        {"the whole save without items holds, a screen waits", [&](auto& c) { return cijela(c, {}); },
         [&](auto& c) { return zaslon(c, 700); }, 4},
    };
    for (const auto& sl : slucajevi) {
        SCOPED_TRACE(sl.opis);
        auto drzi = testsupport::newConnection();
        auto ceka = testsupport::newConnection();
        const QString pid = ceka->ExecuteScalar("SELECT pg_backend_pid()").toString();
        drzi->BeginTrans();
        const int prvi = sl.prvi(*drzi);
        int drugi = 0;
        std::string greska;
        std::thread nit([&] {
            try {
                ceka->BeginTrans();
                drugi = sl.drugi(*ceka);
                ceka->CommitTrans();
            } catch (const std::exception& e) {
                greska = e.what();
                if (ceka->InTransaction())
                    ceka->RollbackTrans();
            }
        });
        // Bounded: if the second waited on nothing it ends on its own.
        QString zakljucano;
        QElapsedTimer sat;
        sat.start();
        while (zakljucano.isEmpty() && sat.elapsed() < 30000)
            zakljucano =
                conn.ExecuteScalar("SELECT string_agg(locktype, ',') FROM pg_locks WHERE NOT granted "
                                   "AND locktype <> 'extend' AND pid = " +
                                   pid)
                    .toString();
        drzi->CommitTrans();
        nit.join();
        EXPECT_EQ(zakljucano.toStdString(), "advisory");
        EXPECT_EQ(greska, "");
        EXPECT_EQ(drugi, prvi + 1);
        EXPECT_EQ(drugi, sl.brojDrugog);
    }
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(FiskalniBroj::text, ',' ORDER BY FiskalniBroj) || '|' || "
                                 "count(*) FILTER (WHERE Zakljucen = 0 AND DatumIzdavanja >= '" +
                                 sada.addSecs(-1).toString("yyyy-MM-dd HH:mm:ss") +
                                 "') FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = '" + ro + "'")
                  .toString()
                  .toStdString(),
              "1,2,3,4|4");
}

TEST_F(BrojeviProdaje, ANewHeaderKeepsATypedNumberAndLeavesATakenProposal) {
    const KljucBroja k{racuni, ro, pj, {2025, 6, 1}};
    PravilaZaglavljaProdaje p(conn);
    const int predlozeni = p.IduciBroj(k);
    ASSERT_EQ(predlozeni, 1);
    auto druga = testsupport::newConnection();
    upisi(*druga, ro, racuni, pj, "2025-06-01", 1); // another workstation saved number 1 meanwhile
    EXPECT_EQ(p.BrojNovogZaglavlja(k, predlozeni, predlozeni), 2);
    EXPECT_EQ(p.BrojNovogZaglavlja(k, 17, predlozeni), 17);
    // The other workstation does not get the number this one holds until it saves.
    EXPECT_EQ(PravilaZaglavljaProdaje(*druga).BrojNovogZaglavlja(k, 2, 2), 3);
}

} // namespace
