// A receipt filled from open sales documents: the items after the position's own, the status
// "F", the storno of an outgoing document linked to it, and nothing written when a step fails.
#include "pos/izdokumenata/RacunIzDokumenata.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/ModalResult.h"
#include "funkcije/DopusteniPut.h"
#include "platform/ado/EDatabaseError.h"
#include "pos/izdokumenata/TfrmPOSIzradiRacunIzDokumenata.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "testsupport/IstodobneVeze.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTableWidget>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using postest::g;
using postest::id;

class RacunIzDokumenata : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);
    QString ponuda, otpremnica;

    void SetUp() override {
        // The cashier works at the till.
        // The till's right alone, as a cashier holds it (not the default sales clerk's rights).
        testsupport::oduzmiZadanaPrava();
        testsupport::dajPravoModula("POS blagajna", "Pristup");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeVeze");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeStavke");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja");
        // The shipped status of an invoiced document.
        postest::isporuceniRed(c, "StatusiKnjizenja", "Oznaka = 'F'");
        ponuda = id(testsupport::vlasnikVeze(c),
                    "INSERT INTO FakturiranjeDokumenti (Oznaka, Naziv, Izlazni) VALUES ('PON', 'Ponude', 1)");
        otpremnica =
            id(testsupport::vlasnikVeze(c),
               "INSERT INTO FakturiranjeDokumenti (Oznaka, Naziv, Izlazni) VALUES ('PRI', 'Primke', 0)");
        // The receipt at position 4 already holds lines 1 to 5; position 2 holds one.
        ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(4)), "");
        ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(2)), "");
        pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 4);
        for (int i = 0; i < 5; ++i)
            upis.DodajStavku(kava, 1, std::nullopt, b.datum);
        pos::prodaja::UpisStavke(c, b.t, b.uvjeti(), 2).DodajStavku(kava, 1, std::nullopt, b.datum);
    }
    // A document the sales clerks made (an offer, a goods-received note).
    QString dokument(const QString& vrsta, int broj, const std::vector<std::pair<double, double>>& stavke) {
        const QString z =
            id(testsupport::vlasnikVeze(c),
               QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                       "DokumentFakturiranjaID, Datum, Broj, IznosUkupnoPotrazuje, Opis) VALUES (%1, %2, "
                       "%3, CURRENT_DATE, %4, 10, 'Ponuda %4')")
                   .arg(g(b.ro), g(b.pj), g(vrsta))
                   .arg(broj));
        int redni = 0;
        for (const auto& [kolicina, iznos] : stavke)
            testsupport::vlasnikVeze(c).Execute(
                QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                        "IzlaznaKolicina, "
                        "IzlaznaCijena, IzlazniIznos, NamjenaID) VALUES (%1, %2, %3, 'x', %4, 99, %5, %6)")
                    .arg(g(z))
                    .arg(++redni)
                    .arg(g(kava.ID))
                    .arg(kolicina)
                    .arg(iznos)
                    .arg(g(b.neoporezivo)));
        return z;
    }
    pos::izdokumenata::UvjetiDokumenata uvjeti(const QString& vrsta) const {
        pos::izdokumenata::UvjetiDokumenata u;
        u.RadnaOrganizacijaID = b.ro;
        u.DokumentFakturiranjaID = vrsta;
        u.PoslovnaJedinicaID = b.pj;
        u.OdDatuma = QDate(QDate::currentDate().year(), 1, 1);
        u.DoDatuma = QDate(QDate::currentDate().year(), 12, 31);
        return u;
    }
    QString skalar(const QString& sql) { return c.ExecuteScalar(sql).toString(); }
};

TEST_F(RacunIzDokumenata, ItemsFollowThePositionsLinesAndAnOutgoingDocumentGetsItsStorno) {
    const QString p1 = dokument(ponuda, 7, {{2, 5.00}, {1, 3.00}, {0, 0}});
    dokument(ponuda, 8, {{4, 8.00}, {1, 1.50}});
    const QList<pos::izdokumenata::DokumentZaRacun> otvoreni =
        pos::izdokumenata::DohvatiDokumenteZaRacun(c, uvjeti(ponuda));
    ASSERT_EQ(otvoreni.size(), 2);
    pos::izdokumenata::RacunIzDokumenata r(c, b.t, b.uvjeti(), 4);
    const QStringList storna = r.Prenesi(otvoreni);
    EXPECT_EQ(storna, QStringList({"9", "10"}));
    // Lines 6 to 10 of position 4; position 2 untouched. The price is the amount per unit for a
    // purpose without the tax in the price, 0 without a quantity.
    EXPECT_EQ(b.stavke(4), QStringList({"1: 1.60", "2: 1.60", "3: 1.60", "4: 1.60", "5: 1.60", "6: 5.00",
                                        "7: 3.00", "8: 0.00", "9: 8.00", "10: 1.50"}));
    EXPECT_EQ(b.stavke(2).size(), 1);
    EXPECT_EQ(skalar("SELECT string_agg(CAST(IzlaznaCijena AS text), ' ' ORDER BY RedniBroj) FROM " +
                     b.t.Stavke + " WHERE Pozicija = 4 AND RedniBroj > 5"),
              "2.5000 3.0000 0.0000 2.0000 1.5000");
    // Both documents "F"; each storno is made after its source's status and carries it.
    EXPECT_EQ(
        skalar("SELECT string_agg(f.Broj || s.Oznaka, ' ' ORDER BY f.Broj) FROM FakturiranjeZaglavlja f JOIN "
               "StatusiKnjizenja s ON s.ID = f.StatusKnjizenjaID"),
        "7F 8F 9F 10F");
    // The storno of 7: today, total 0, negated items, linked source -> storno.
    EXPECT_EQ(
        skalar("SELECT f.Broj || '/' || f.IznosUkupnoPotrazuje || '/' || (f.Datum = CURRENT_DATE) || '/' || "
               "f.Opis FROM FakturiranjeVeze v JOIN FakturiranjeZaglavlja f ON f.ID = v.RacunID WHERE "
               "v.NaTemeljuID = " +
               g(p1)),
        "9/0.0000/true/Ponuda 7");
    EXPECT_EQ(
        skalar("SELECT string_agg(s.IzlaznaKolicina || '*' || s.IzlazniIznos, ' ' ORDER BY s.RedniBroj) FROM "
               "FakturiranjeVeze v JOIN FakturiranjeStavke s ON s.ZaglavljeID = v.RacunID WHERE "
               "v.NaTemeljuID = " +
               g(p1)),
        "-2.0000*-5.0000 -1.0000*-3.0000 0.0000*0.0000");
    // Linked now: no longer open, and taken again it gets no second storno.
    EXPECT_TRUE(pos::izdokumenata::DohvatiDokumenteZaRacun(c, uvjeti(ponuda)).isEmpty());
    pos::izdokumenata::UvjetiDokumenata svi = uvjeti(ponuda);
    svi.samoOtvoreni = false;
    const QList<pos::izdokumenata::DokumentZaRacun> povezani =
        pos::izdokumenata::DohvatiDokumenteZaRacun(c, svi);
    EXPECT_EQ(r.Prenesi({povezani.first()}), QStringList());
}

// Two cashiers list the open offers; one takes offer 7 over into its receipt, and then the other,
// on another workstation, confirms the same offer from its list read before. The offer is
// cancelled once: one storno, one link, and the second transfer names no storno.
TEST_F(RacunIzDokumenata, AnOfferTakenOverMeanwhileOnAnotherWorkstationGetsNoSecondStorno) {
    const QString p1 = dokument(ponuda, 7, {{2, 5.00}});
    const QList<pos::izdokumenata::DokumentZaRacun> popis =
        pos::izdokumenata::DohvatiDokumenteZaRacun(c, uvjeti(ponuda));
    ASSERT_EQ(popis.size(), 1);
    const std::unique_ptr<ado::TADOConnection> druga = testsupport::newConnection();
    EXPECT_EQ(pos::izdokumenata::RacunIzDokumenata(*druga, b.t, b.uvjeti(), 2).Prenesi(popis),
              QStringList({"8"}));

    EXPECT_EQ(pos::izdokumenata::RacunIzDokumenata(c, b.t, b.uvjeti(), 4).Prenesi(popis), QStringList());
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM FakturiranjeVeze WHERE NaTemeljuID = " + g(p1)), "1");
    EXPECT_EQ(skalar("SELECT string_agg(f.Broj || ':' || COALESCE(x.Q, 0), ' ' ORDER BY f.Broj) FROM "
                     "FakturiranjeZaglavlja f LEFT JOIN (SELECT ZaglavljeID, SUM(IzlaznaKolicina) AS Q FROM "
                     "FakturiranjeStavke GROUP BY ZaglavljeID) x ON x.ZaglavljeID = f.ID"),
              "7:2.0000 8:-2.0000");
}

// Two workstations confirm the same three offers at the same moment, each from its own list: the
// second to reach an offer waits for the first one's transfer and finds the storno made. Each
// offer 1, 2, 3 gets one storno (numbers 4, 5, 6 between them) and one link, never two.
TEST_F(RacunIzDokumenata, TwoWorkstationsTakingTheSameOffersAtOnceMakeOneStornoEach) {
    for (int broj = 1; broj <= 3; ++broj)
        dokument(ponuda, broj, {{1, 2.00}});
    const QList<pos::izdokumenata::DokumentZaRacun> popis =
        pos::izdokumenata::DohvatiDokumenteZaRacun(c, uvjeti(ponuda));
    ASSERT_EQ(popis.size(), 3);
    std::atomic<int> sljedeca{0};
    const QList<int> storna = testsupport::istodobnoNaVezama(2, 1, [&](ado::TADOConnection& veza) {
        const int pozicija = sljedeca++ == 0 ? 2 : 4;
        return int(
            pos::izdokumenata::RacunIzDokumenata(veza, b.t, b.uvjeti(), pozicija).Prenesi(popis).size());
    });
    ASSERT_EQ(storna.size(), 2);
    EXPECT_EQ(storna.first() + storna.last(), 3);
    EXPECT_EQ(skalar("SELECT string_agg(n, ' ' ORDER BY n) FROM (SELECT f.Broj || ':' || COUNT(v.ID) AS n "
                     "FROM FakturiranjeZaglavlja f LEFT JOIN FakturiranjeVeze v ON v.NaTemeljuID = f.ID "
                     "GROUP BY f.Broj) x"),
              "1:1 2:1 3:1 4:0 5:0 6:0");
}

// Two cashiers take over overlapping offers at once: the first marks offers 1 and 2, the second
// only offer 2. A third workstation saving an offer of the kind holds its fiscal counter, so the
// first run stops after offer 1's storno took its document number, and the second reaches offer 2
// then. The second waits for the first run's whole transfer (before, it held offer 2 while it
// waited for the document counter the first held, and the first then waited for offer 2: a
// deadlock that failed one run with a database error and let the other number its storno 0).
// Both finish: offers 1 and 2 get one storno each, 3 and 4, made by the first run; the second
// finds offer 2 taken over and names no storno.
TEST_F(RacunIzDokumenata, TwoWorkstationsTakingOverlappingOffersAtOnceBothFinish) {
    for (int broj = 1; broj <= 2; ++broj)
        dokument(ponuda, broj, {{1, 2.00}});
    const QList<pos::izdokumenata::DokumentZaRacun> popis =
        pos::izdokumenata::DohvatiDokumenteZaRacun(c, uvjeti(ponuda));
    ASSERT_EQ(popis.size(), 2);
    const std::unique_ptr<ado::TADOConnection> prva = testsupport::newConnection(),
                                               druga = testsupport::newConnection(),
                                               treca = testsupport::newConnection();
    auto pid = [](ado::TADOConnection& veza) {
        return veza.ExecuteScalar("SELECT pg_backend_pid()").toString();
    };
    const QString pidPrve = pid(*prva), pidDruge = pid(*druga);
    // Whether the backend waits for a lock, within ten seconds.
    auto ceka = [&](const QString& p) {
        for (int i = 0; i < 1000; ++i) {
            if (c.ExecuteScalar(
                     "SELECT count(*) FROM pg_locks WHERE NOT granted AND locktype <> 'extend' AND pid = " +
                     p)
                    .toInt() > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    treca->BeginTrans();
    fiskal::ZakljucajFiskalniBrojac(*treca, b.ro, ponuda, b.pj, false, QDate::currentDate().year());
    QStringList prvaStorna, drugaStorna;
    std::string prvaGreska, drugaGreska;
    auto prijenos = [&](ado::TADOConnection& veza, int pozicija,
                        const QList<pos::izdokumenata::DokumentZaRacun>& oznaceni, QStringList& storna,
                        std::string& greska) {
        return std::thread([this, &veza, &storna, &greska, pozicija, oznaceni] {
            try {
                storna =
                    pos::izdokumenata::RacunIzDokumenata(veza, b.t, b.uvjeti(), pozicija).Prenesi(oznaceni);
            } catch (const std::exception& e) {
                greska = e.what();
            }
        });
    };
    std::thread nitPrve = prijenos(*prva, 2, popis, prvaStorna, prvaGreska);
    const bool prvaCeka = ceka(pidPrve);
    std::thread nitDruge = prijenos(*druga, 4, {popis.last()}, drugaStorna, drugaGreska);
    const bool drugaCeka = ceka(pidDruge);
    treca->CommitTrans();
    nitPrve.join();
    nitDruge.join();
    EXPECT_TRUE(prvaCeka) << "the first run waits for the fiscal counter";
    EXPECT_TRUE(drugaCeka) << "the second run waits for the first";
    EXPECT_EQ(prvaGreska, "");
    EXPECT_EQ(drugaGreska, "");
    EXPECT_EQ(prvaStorna, QStringList({"3", "4"}));
    EXPECT_EQ(drugaStorna, QStringList());
    EXPECT_EQ(skalar("SELECT string_agg(n, ' ' ORDER BY n) FROM (SELECT f.Broj || ':' || COUNT(v.ID) AS n "
                     "FROM FakturiranjeZaglavlja f LEFT JOIN FakturiranjeVeze v ON v.NaTemeljuID = f.ID "
                     "GROUP BY f.Broj) x"),
              "1:1 2:1 3:0 4:0");
    // Position 2 had one line and gets both offers' lines, position 4 had five and gets offer 2's.
    EXPECT_EQ(b.stavke(2).size(), 3);
    EXPECT_EQ(b.stavke(4).size(), 6);
}

TEST_F(RacunIzDokumenata, DocumentThatIsNotOutgoingGetsOnlyItsStatus) {
    dokument(otpremnica, 3, {});
    pos::izdokumenata::RacunIzDokumenata r(c, b.t, b.uvjeti(), 4);
    EXPECT_EQ(r.Prenesi(pos::izdokumenata::DohvatiDokumenteZaRacun(c, uvjeti(otpremnica))), QStringList());
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM FakturiranjeVeze"), "0");
    EXPECT_EQ(b.stavke(4).size(), 5);
}

// An item without goods cannot go to the receipt: the whole transfer is refused and nothing of
// it stays (no appended line, no status, no storno).
TEST_F(RacunIzDokumenata, FailureHalfWayLeavesNothingWritten) {
    dokument(ponuda, 7, {{1, 2.00}});
    const QString los = dokument(ponuda, 8, {{1, 1.00}});
    testsupport::vlasnikVeze(c).Execute("UPDATE FakturiranjeStavke SET RobaID = NULL WHERE ZaglavljeID = " +
                                        g(los));
    pos::izdokumenata::RacunIzDokumenata r(c, b.t, b.uvjeti(), 4);
    EXPECT_ANY_THROW(r.Prenesi(pos::izdokumenata::DohvatiDokumenteZaRacun(c, uvjeti(ponuda))));
    EXPECT_EQ(b.stavke(4).size(), 5);
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja WHERE StatusKnjizenjaID IS NOT NULL"), "0");
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja"), "2");
}

// An offer without its business unit gets no storno number: the transfer fails with the reason
// and writes nothing (before, the storno was written under number 0 and the transfer reported it).
TEST_F(RacunIzDokumenata, AStornoThatGetsNoNumberLeavesNothingWritten) {
    const QString bezJedinice = dokument(ponuda, 7, {{1, 2.00}});
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE FakturiranjeZaglavlja SET PoslovnaJedinicaID = NULL WHERE ID = " + g(bezJedinice));
    pos::izdokumenata::UvjetiDokumenata u = uvjeti(ponuda);
    u.PoslovnaJedinicaID.clear();
    const QList<pos::izdokumenata::DokumentZaRacun> popis = pos::izdokumenata::DohvatiDokumenteZaRacun(c, u);
    ASSERT_EQ(popis.size(), 1);
    std::string greska;
    try {
        pos::izdokumenata::RacunIzDokumenata(c, b.t, b.uvjeti(), 4).Prenesi(popis);
    } catch (const std::exception& e) {
        greska = e.what();
    }
    EXPECT_EQ(greska, "Nije uspio dohvat broja storno dokumenta.");
    EXPECT_EQ(b.stavke(4).size(), 5);
    EXPECT_EQ(skalar("SELECT COUNT(*) || ' ' || COUNT(StatusKnjizenjaID) FROM FakturiranjeZaglavlja"), "1 0");
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM FakturiranjeVeze"), "0");
}

} // namespace

namespace {

// The dialog lists the open offers and, with none marked, closes writing nothing; marked, it
// appends them and names the stornos.
TEST_F(RacunIzDokumenata, DialogTransfersTheMarkedDocuments) {
    testsupport::ScriptedDialogs seam;
    dokument(ponuda, 7, {{1, 2.00}});
    pos::izdokumenata::TfrmPOSIzradiRacunIzDokumenata d(nullptr, c, b.uvjeti(), b.t, 4, b.blagajna);
    EXPECT_TRUE(d.cbDokument->currentText().startsWith("PON "));
    // Earlier tests of the suite left kinds coded "PON" too: this test's one is chosen.
    for (int i = 0; i < d.cbDokument->count(); ++i)
        if (d.cbDokument->itemData(i).toString().toUpper().contains(ponuda.mid(1, 36)))
            d.cbDokument->setCurrentIndex(i);
    ASSERT_EQ(d.grdDokumenti->rowCount(), 1);
    d.grdDokumenti->selectAll();
    seam.answer(QMessageBox::Ok, QStringLiteral("Formirani su storno dokumenti broj: 8"));
    d.btnPotvrdiClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(b.stavke(4).size(), 6);
}

// An offer saved by the program carries its fiscal number (7 of the open documents of its
// kind, unit and year): its storno is the next document of that counter, 8, issued now, not a
// second document under number 7, which the database refuses.
TEST_F(RacunIzDokumenata, TheStornoOfANumberedDocumentTakesTheNextFiscalNumber) {
    testsupport::ScriptedDialogs seam;
    const QString izvor = dokument(ponuda, 7, {{2, 3.20}});
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE FakturiranjeZaglavlja SET FiskalniBroj = 7, Zakljucen = 0, DatumIzdavanja = "
        "localtimestamp - interval '1 minute' WHERE ID = " +
        g(izvor));
    pos::izdokumenata::TfrmPOSIzradiRacunIzDokumenata d(nullptr, c, b.uvjeti(), b.t, 4, b.blagajna);
    for (int i = 0; i < d.cbDokument->count(); ++i)
        if (d.cbDokument->itemData(i).toString().toUpper().contains(ponuda.mid(1, 36)))
            d.cbDokument->setCurrentIndex(i);
    ASSERT_EQ(d.grdDokumenti->rowCount(), 1);
    d.grdDokumenti->selectAll();
    seam.answer(QMessageBox::Ok, QStringLiteral("Formirani su storno dokumenti broj: 8"));
    d.btnPotvrdiClick();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(b.stavke(4).size(), 6);
    EXPECT_EQ(skalar("SELECT Broj || '/' || FiskalniBroj || '/' || COALESCE(Zakljucen, 0) || '/' || "
                     "(CAST(DatumIzdavanja AS date) = CURRENT_DATE) FROM FakturiranjeZaglavlja WHERE ID <> " +
                     g(izvor)),
              "8/8/0/true");
    EXPECT_EQ(skalar("SELECT FiskalniBroj FROM FakturiranjeZaglavlja WHERE ID = " + g(izvor)), "7");
}

// The run's path opens for the stornos it makes: the cashier who may run it names no closed
// document to rewrite its lines, and the run still takes a closed document over, which becomes
// "F" and gets its storno.
TEST_F(RacunIzDokumenata, ThePathOpensForTheStornosItMakesNotForAClosedDocument) {
    const QString p1 = dokument(ponuda, 7, {{2, 5.00}});
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(c);
    postest::isporuceniRed(c, "StatusiKnjizenja", "Oznaka = 'Z'");
    vlasnik.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja "
                    "WHERE Oznaka = 'Z' LIMIT 1) WHERE ID = " +
                    g(p1));
    c.BeginTrans();
    EXPECT_FALSE(funkcije::OtvoriDopusteniPut(c, funkcije::DopusteniPut::RacunIzDokumenata, {p1}));
    EXPECT_THROW(c.Execute("UPDATE FakturiranjeStavke SET IzlaznaCijena = 1 WHERE ZaglavljeID = " + g(p1)),
                 ado::EDatabaseError);
    c.RollbackTrans();
    EXPECT_EQ(skalar("SELECT string_agg(CAST(IzlaznaCijena AS text), ' ') FROM FakturiranjeStavke"),
              "99.000000");

    pos::izdokumenata::RacunIzDokumenata r(c, b.t, b.uvjeti(), 4);
    EXPECT_EQ(r.Prenesi(pos::izdokumenata::DohvatiDokumenteZaRacun(c, uvjeti(ponuda))), QStringList({"8"}));
    EXPECT_EQ(
        skalar("SELECT string_agg(f.Broj || s.Oznaka, ' ' ORDER BY f.Broj) FROM FakturiranjeZaglavlja f JOIN "
               "StatusiKnjizenja s ON s.ID = f.StatusKnjizenjaID"),
        "7F 8F");
    EXPECT_EQ(
        skalar("SELECT string_agg(s.IzlaznaKolicina || '*' || s.IzlazniIznos, ' ' ORDER BY z.Broj) FROM "
               "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID"),
        "2.0000*5.0000 -2.0000*-5.0000");
}

} // namespace
