// The KEKS Pay payment check: paid transactions matched to open receipts, same-day and older
// receipts, tips, the summary, and the busy flag that keeps two workstations apart.
#include "funkcije/KeksPayProvjera.h"
#include "funkcije/Numeracija.h"
#include "funkcije/ZaglavljeDana.h"

#include "IsporuceniPodaci.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace funkcije;

class KeksPay : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, blagajna, vrsta, kartica, visa;
    KeksPayTransakcije placene;
    QStringList pozivi;
    bool fiskalizacijaUspijeva = true;
    bool fiskalizacijaStornaUspijeva = true;
    int upitaApija = 0;
    KeksPayUsluge usluge;

    QString umetni(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID::text").toString(); }

    // The entities are the administrator's rows.
    QString umetniAdministratora(const QString& sql) {
        return testsupport::connOwner().ExecuteScalar(sql + " RETURNING ID::text").toString();
    }
    QString b(const QString& id) const { return '{' + id.toUpper() + '}'; }

    // A receipt: number, days before today, cash, cards, total, and a generated sales document.
    QString racun(int broj, int danaPrije, const char* gotovina, const char* kartice, const char* ukupno,
                  const QString& generirani = {}, const QString& karticaID = {}) {
        const QString z = umetni(
            QString(
                "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "PosBlagajnaBlagajnaID,"
                " DokumentFakturiranjaID, Broj, Datum, FisDatumVrijemeIzdavanja, Gotovina, Kartice, "
                "FisIznosUkupno,"
                " FisZastitniKodIzdavatelja, GeneriranFakturiranjeZaglavljaID, KarticaID, Pozicija) VALUES"
                " ('%1', '%2', '%3', '%4', %5, current_date - %6, localtimestamp - interval '%6 days', %7, "
                "%8, %9,"
                " 'zki%5', %10, %11, %12)")
                .arg(ro, pj, blagajna, vrsta)
                .arg(broj)
                .arg(danaPrije)
                .arg(gotovina, kartice, ukupno)
                .arg(generirani.isEmpty() ? "NULL" : "'" + generirani + "'",
                     karticaID.isEmpty() ? "NULL" : "'" + karticaID + "'", broj == 5 ? "'Stol 3'" : "NULL"));
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO POSBlagajnaStavke (ZaglavljeID, IzlaznaKolicina, IzlazniIznos) VALUES ('" + z +
            "', 2, " + gotovina + "), ('" + z + "', 1, 0.5)");
        return z;
    }
    // The bill of a receipt: its number, unit, till and the year of its date (the receipt of
    // yesterday is of last year on 1 January).
    static QString racunNaziv(int broj, int danaPrije = 0) {
        return QString("%1_PJ1_2_%2").arg(broj).arg(QDate::currentDate().addDays(-danaPrije).year());
    }
    void placeno(int broj, int danaPrije = 0, const char* tip = "0") {
        TOutDataRecord t;
        t.ID = racunNaziv(broj, danaPrije);
        t.tip = tip;
        placene.insert(QString::number(placene.size()), t);
    }
    // A receipt paid already, by card: no transaction matches it any more.
    void naplaceno(const QString& id) {
        conn.Execute("UPDATE POSBlagajnaZaglavlja SET StatusPlaceno = 1 WHERE ID = '" + id + "'");
    }
    QString polje(const QString& id, const char* izraz) {
        return conn
            .ExecuteScalar(
                QString("SELECT (%1)::text FROM POSBlagajnaZaglavlja WHERE ID = '%2'").arg(izraz, id))
            .toString();
    }

    void SetUp() override {
        // The check runs at the till: the cashier's right opens the path that changes an issued
        // receipt's payment and tips.
        // The till's right alone, as a cashier holds it (not the default sales clerk's rights).
        testsupport::oduzmiZadanaPrava();
        testsupport::dajPravoModula("POS blagajna", "Pristup");
        // The entity, its unit, the receipts' kind and the till are the administrator's set-up.
        ro = umetniAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kafić')");
        pj = umetniAdministratora(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, FiskalnaOznakaPJ) VALUES ('" +
            ro + "', 'PJ1')");
        vrsta = umetniAdministratora("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('POS račun')");
        blagajna = umetniAdministratora(
            "INSERT INTO POSBlagajnaBlagajne (PoslovnaJedinicaID, FiskalnaOznakaBlagajne, "
            "DefDokumentFakturiranjaID) VALUES ('" +
            pj + "', '2', '" + vrsta + "')");
        // The shipped card types KEKS Pay and Visa (the KEKS Pay card a test renamed gets its
        // shipped name back from the administrator).
        testsupport::connOwner().Execute(
            "UPDATE FakturiranjeKartice SET Naziv = 'KEKS Pay' WHERE Naziv = 'bez'");
        kartica = funkcijetest::isporuceniRed("FakturiranjeKartice", "Naziv = 'KEKS Pay'",
                                              "INSERT INTO FakturiranjeKartice (Naziv) VALUES ('KEKS Pay')");
        visa = funkcijetest::isporuceniRed("FakturiranjeKartice", "Naziv = 'Visa'",
                                           "INSERT INTO FakturiranjeKartice (Naziv) VALUES ('Visa')");
        usluge.PozoviKeksPayAPI = [this](const QString& op, const TFilter& f, KeksPayTransakcije& p, QString&,
                                         QString&) {
            ++upitaApija;
            pozivi << "api " + op + " " + f.FPoslovnaJedinicaID;
            p = placene;
            return true;
        };
        usluge.UcitajFiskalniCertifikatPJ = [](const QString&) { return true; };
        usluge.FiskalizirajPromjenuNacinaPlacanja = [this](const QString& k, const QString& id,
                                                           const QString& s) {
            pozivi << "promjena " + k + " " + id + " " + s;
            return fiskalizacijaUspijeva;
        };
        usluge.FiskalizirajNagradu = [this](const QString& k, const QString& id) {
            pozivi << "nagrada " + k + " " + id;
            return true;
        };
        usluge.FiskalizirajRacun = [this](const QString& k, const QString& id) {
            const bool storno = polje(id.mid(1, 36), "FisIznosUkupno < 0") == "true";
            pozivi << QString("fiskalizacija %1 %2").arg(k, storno ? "storno" : "novi");
            return storno ? fiskalizacijaStornaUspijeva : fiskalizacijaUspijeva;
        };
        usluge.PonovoIspisiPOSRacun = [this](const QString& id) { pozivi << "ispis " + id.toLower(); };
        usluge.DefaultPOSDatum = [] { return QDateTime(QDate::currentDate(), QTime(0, 0)); };
    }
    void provjeri() {
        TFilter f;
        f.FRadnaOrganizacijaID = b(ro);
        f.FPoslovnaJedinicaID = b(pj);
        QString greska, poruka;
        ProvjeriKeksPayPlacanje(conn, usluge, "kekstrxqry", f, false, greska, poruka);
        EXPECT_EQ(greska, "");
        EXPECT_EQ(poruka, "");
    }
};

TEST_F(KeksPay, SameDayReceiptBecomesAKeksPayCardReceiptWithItsTip) {
    // The till's day document of its kind, as its booking makes it.
    const QString dokument =
        DodajNumeriranoZaglavlje(conn, ro, pj, vrsta, QDateTime(QDate::currentDate(), QTime(0, 0)),
                                 {{"Gotovina", "12.5"}, {"Kartice", "0"}});
    const QString r = racun(5, 0, "12.50", "0", "12.50", dokument);
    const QString ostaje = racun(8, 0, "4", "0", "4"); // no transaction names it
    placeno(5, 0, "2.50");
    placeno(99); // matches no receipt
    testsupport::ScriptedDialogs dialogs;
    provjeri();

    EXPECT_EQ(polje(r, "KarticaID"), kartica);
    EXPECT_EQ(polje(r, "Kartice || '/' || Gotovina || '/' || FisPrethodniNacinPlacanja"), "12.5000/0.0000/G");
    EXPECT_EQ(polje(r, "StatusPlaceno || '/' || IskljuciProvjeru || '/' || NagradaOstalo"), "1/1/2.5000");
    EXPECT_EQ(conn.ExecuteScalar("SELECT Gotovina || '/' || Kartice || '/' || NagradaOstalo FROM"
                                 " FakturiranjeZaglavlja WHERE ID = '" +
                                 dokument + "'")
                  .toString(),
              "0.0000/12.5000/2.5000");
    EXPECT_EQ(polje(ostaje, "coalesce(StatusPlaceno, 0) || '/' || Gotovina"), "0/4.0000");
    // The change is recorded with the reported method before it, the card it went to and its amount.
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar(
                      "SELECT string_agg(concat_ws(' ', PrethodniNacinPlacanja, NoviNacinPlacanja, "
                      "KarticaID, Iznos::numeric(10, 2)), ', ') FROM welmo_putevi.PromjeneNacinaPlacanja "
                      "WHERE ZaglavljeID IN ('" +
                      r + "', '" + ostaje + "')")
                  .toString(),
              "G K " + kartica + " 12.50");
    EXPECT_EQ(pozivi, (QStringList{"api kekstrxqry " + b(pj), "promjena POSBlagajna " + r + " O",
                                   "ispis " + r, "nagrada POSBlagajna " + r}));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), "Računi su plaćeni KeksPay-om: \r\n" + racunNaziv(5) +
                                      " - stol: Stol 3 (12,5 EUR) (Nagrada: 2.50 EUR)");
    EXPECT_EQ(conn.ExecuteScalar(
                      "SELECT coalesce(KeksPayAktivan, 0) FROM FakturiranjePoslovneJedinice WHERE ID = '" +
                      pj + "'")
                  .toInt(),
              0);

    // The next check finds the receipt paid: nothing is processed or added again.
    pozivi.clear();
    provjeri();
    EXPECT_EQ(pozivi, QStringList{"api kekstrxqry " + b(pj)});
    EXPECT_EQ(polje(r, "NagradaOstalo"), "2.5000");
}

TEST_F(KeksPay, OlderReceiptIsReversedAndIssuedAgainOnTheCard) {
    const QString r = racun(6, 1, "20", "0", "20");
    placeno(6, 1);
    testsupport::ScriptedDialogs dialogs;
    provjeri();
    const QString storno = conn.ExecuteScalar("SELECT ID::text FROM POSBlagajnaZaglavlja WHERE"
                                              " StorniranoZaglavljeID = '" +
                                              r + "' AND FisIznosUkupno < 0")
                               .toString();
    const QString novi = conn.ExecuteScalar("SELECT ID::text FROM POSBlagajnaZaglavlja WHERE"
                                            " StorniranoZaglavljeID = '" +
                                            r + "' AND FisIznosUkupno > 0")
                             .toString();
    ASSERT_FALSE(storno.isEmpty());
    ASSERT_FALSE(novi.isEmpty());
    // The reversal: amounts and quantities negated, dated on the till's working date.
    EXPECT_EQ(polje(storno, "Gotovina || '/' || FisIznosUkupno || '/' || IznosUkupnoPotrazuje || '/' ||"
                            " (Datum = current_date)"),
              "-20.0000/-20.0000/-20.0000/true");
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(IzlaznaKolicina || ' ' || IzlazniIznos, ', ' ORDER BY"
                                 " IzlazniIznos) FROM POSBlagajnaStavke WHERE ZaglavljeID = '" +
                                 storno + "'")
                  .toString(),
              "-2.0000 -20.0000, -1.0000 -0.5000");
    // The new receipt: paid on the KEKS Pay card, its items unchanged.
    EXPECT_EQ(polje(novi, "Gotovina || '/' || Kartice || '/' || KarticaID || '/' || StatusPlaceno"),
              "0.0000/20.0000/" + kartica + "/1");
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(IzlaznaKolicina || ' ' || IzlazniIznos, ', ' ORDER BY"
                                 " IzlazniIznos) FROM POSBlagajnaStavke WHERE ZaglavljeID = '" +
                                 novi + "'")
                  .toString(),
              "1.0000 0.5000, 2.0000 20.0000");
    EXPECT_EQ(polje(r, "StatusPlaceno || '/' || IskljuciProvjeru"), "1/1");
    // Both new receipts wait for their own codes (the fiscalization here writes none); neither
    // carries the original's.
    for (const QString& id : {storno, novi})
        EXPECT_EQ(polje(id, "coalesce(FisZastitniKodIzdavatelja, '') || '/' || coalesce(FisJIR, '')"), "/");
    EXPECT_EQ(pozivi, (QStringList{"api kekstrxqry " + b(pj), "fiskalizacija POSBlagajna storno",
                                   "ispis " + b(storno).toLower(), "fiskalizacija POSBlagajna novi",
                                   "ispis " + b(novi).toLower()}))
        << pozivi.join(" | ").toStdString();
    EXPECT_EQ(dialogs.lastText(), "Računi su plaćeni KeksPay-om: \r\n" + racunNaziv(6, 1) + " (20 EUR)")
        << dialogs.lastText().toStdString();
}

// The reversal and the new receipt are issued receipts of the till, dated today: they take the
// numbers after the till's last issued receipt of this year, today's 6, without a gap (the
// receipt paid now is yesterday's 4, of last year on 1 January). The number another workstation shows for a
// receipt it is still ringing up at this till (7, handed to it by the counter) does not count:
// that receipt is numbered when it is issued (before, the reversal passed 7 over and took 8, and
// 7 was never issued).
TEST_F(KeksPay, TheReversalAndTheNewReceiptTakeTheTillsNextNumbersWithoutAGap) {
    const QString r = racun(4, 1, "20", "0", "20");
    naplaceno(racun(6, 0, "0", "9", "9"));
    placeno(4, 1);
    const std::unique_ptr<ado::TADOConnection> druga = testsupport::newConnection();
    ASSERT_EQ(DajSljedeciBrojDokumenta(*druga, b(ro), b(vrsta), "POS", b(pj), usluge.DefaultPOSDatum(),
                                       b(blagajna)),
              7);
    testsupport::ScriptedDialogs dialogs;
    provjeri();
    EXPECT_EQ(conn.ExecuteScalar("SELECT string_agg(Broj || CASE WHEN FisIznosUkupno < 0 THEN ' storno' ELSE "
                                 "' novi' END, ', ' ORDER BY Broj) FROM POSBlagajnaZaglavlja WHERE "
                                 "StorniranoZaglavljeID = '" +
                                 r + "'")
                  .toString()
                  .toStdString(),
              "7 storno, 8 novi");
    EXPECT_EQ(polje(r, "StatusPlaceno"), "1");
}

// While another workstation issues a receipt at the till it holds the till's counter, and the
// check here waits only a moment for it: the reversal gets no number, so neither it nor the new
// receipt is written or sent to fiscalization, the receipt stays open and the summary says so
// (before, a reversal numbered 0 was written and sent to fiscalization, which refuses a number
// below 1). The next check replaces it with today's numbers after the till's last, 6.
TEST_F(KeksPay, AReversalTheTillsCounterGivesNoNumberIsNotWritten) {
    const QString r = racun(4, 1, "20", "0", "20");
    naplaceno(racun(6, 0, "0", "9", "9"));
    placeno(4, 1);
    const std::unique_ptr<ado::TADOConnection> druga = testsupport::newConnection();
    druga->BeginTrans();
    ASSERT_EQ(
        BrojIzdanogRacunaBlagajne(*druga, b(ro), b(vrsta), b(pj), b(blagajna), usluge.DefaultPOSDatum()), 7);
    testsupport::ScriptedDialogs dialogs;
    conn.Execute("SET lock_timeout = '300ms'");
    provjeri();
    conn.Execute("RESET lock_timeout");
    druga->RollbackTrans();
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE StorniranoZaglavljeID = '" +
                                 r + "'")
                  .toInt(),
              0);
    EXPECT_EQ(polje(r, "coalesce(StatusPlaceno, 0)").toStdString(), "0");
    EXPECT_EQ(pozivi.join(" | ").toStdString(), ("api kekstrxqry " + b(pj)).toStdString());
    EXPECT_EQ(dialogs.lastText().toStdString(),
              ("Računi su plaćeni KeksPay-om: \r\n" + racunNaziv(4, 1) +
               " (20 EUR) \r\n[Promjena plaćanja] Neuspjelo storniranje računa za KeksPay.")
                  .toStdString());

    provjeri();
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE StorniranoZaglavljeID = '" +
                                 r + "' AND Broj IN (7, 8)")
                  .toInt(),
              2);
    EXPECT_EQ(polje(r, "StatusPlaceno").toStdString(), "1");
}

TEST_F(KeksPay, FailuresLeaveTheReceiptOpen) {
    const QString danas = racun(5, 0, "10", "0", "10");
    const QString jucer = racun(6, 1, "20", "0", "20");
    const QString karticom = racun(7, 0, "0", "8", "8"); // nothing in cash: listed, not paid
    placeno(5);
    placeno(6, 1);
    placeno(7);
    fiskalizacijaUspijeva = false;
    fiskalizacijaStornaUspijeva = false;
    testsupport::ScriptedDialogs dialogs;
    provjeri();
    for (const QString& r : {danas, jucer, karticom})
        EXPECT_EQ(polje(r, "coalesce(StatusPlaceno, 0)"), "0");
    EXPECT_EQ(polje(danas, "Gotovina"), "10.0000");
    // The reversal that was not fiscalized is deleted again.
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE StorniranoZaglavljeID = '" +
                                 jucer + "'")
                  .toInt(),
              0);
    EXPECT_EQ(dialogs.lastText().toStdString(),
              ("Računi su plaćeni KeksPay-om: \r\n" + racunNaziv(6, 1) +
               " (20 EUR) \r\n[Promjena plaćanja] Neuspjelo storniranje računa za KeksPay.\r\n" +
               racunNaziv(5) + " - stol: Stol 3 (10 EUR) \r\n" + racunNaziv(7) + " (8 EUR)")
                  .toStdString());
}

// A receipt's label (number, premises, register, year) is the entity's own: another entity of the
// database whose premises and register have the same marks keeps its open receipt of that label.
TEST_F(KeksPay, AnotherEntitysReceiptOfTheSameLabelIsLeftAlone) {
    const QString nas = ro, nasaJedinica = pj, nasaBlagajna = blagajna;
    ro = umetniAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Pekara')");
    pj = umetniAdministratora(
        "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, FiskalnaOznakaPJ) VALUES ('" + ro +
        "', 'PJ1')");
    blagajna =
        umetniAdministratora("INSERT INTO POSBlagajnaBlagajne (PoslovnaJedinicaID, FiskalnaOznakaBlagajne, "
                             "DefDokumentFakturiranjaID) VALUES ('" +
                             pj + "', '2', '" + vrsta + "')");
    const QString tudji = racun(6, 1, "20", "0", "20");
    ro = nas;
    pj = nasaJedinica;
    blagajna = nasaBlagajna;
    placeno(6, 1);
    auto neproknjizeni = [&](const QString& id) {
        return polje(id, "coalesce(StatusPlaceno, 0) || '/' || (SELECT count(*) FROM POSBlagajnaZaglavlja s"
                         " WHERE s.StorniranoZaglavljeID = POSBlagajnaZaglavlja.ID)");
    };
    // The entity has no receipt of that label: nothing is processed.
    provjeri();
    EXPECT_EQ(pozivi, QStringList{"api kekstrxqry " + b(pj)});
    EXPECT_EQ(neproknjizeni(tudji), "0/0");
    // Its own receipt of the label is the one reversed and issued again on the card.
    const QString nasRacun = racun(6, 1, "20", "0", "20");
    pozivi.clear();
    provjeri();
    EXPECT_EQ(neproknjizeni(nasRacun), "1/2");
    EXPECT_EQ(neproknjizeni(tudji), "0/0");
}

TEST_F(KeksPay, WithoutACardNothingIsProcessed) {
    // The administrator renamed the card type: no card is named KEKS Pay.
    testsupport::connOwner().Execute("UPDATE FakturiranjeKartice SET Naziv = 'bez' WHERE ID = '" + kartica +
                                     "'");
    const QString r = racun(5, 0, "10", "0", "10");
    placeno(5);
    testsupport::ScriptedDialogs dialogs;
    provjeri();
    EXPECT_EQ(polje(r, "coalesce(StatusPlaceno, 0)"), "0");
    EXPECT_EQ(dialogs.lastText(), "Računi su plaćeni KeksPay-om: \r\nNije definirana KEKS Pay kartica.");
}

TEST_F(KeksPay, TwoWorkstationsDoNotBothCheckOneUnit) {
    const QString r = racun(5, 0, "10", "0", "10");
    placeno(5);
    auto druga = testsupport::newConnection();
    // While the first workstation waits for the API, the second one starts its check.
    KeksPayUsluge prva = usluge;
    prva.PozoviKeksPayAPI = [&](const QString& op, const TFilter& f, KeksPayTransakcije& p, QString& g,
                                QString& m) {
        TFilter f2 = f;
        QString g2 = "x", m2 = "neprazno";
        ProvjeriKeksPayPlacanje(*druga, usluge, op, f2, false, g2, m2);
        EXPECT_EQ(g2, "");
        EXPECT_EQ(m2, "neprazno"); // left as it was
        return usluge.PozoviKeksPayAPI(op, f, p, g, m);
    };
    testsupport::ScriptedDialogs dialogs;
    TFilter f;
    f.FRadnaOrganizacijaID = b(ro);
    f.FPoslovnaJedinicaID = b(pj);
    QString greska, poruka;
    ProvjeriKeksPayPlacanje(conn, prva, "kekstrxqry", f, false, greska, poruka);
    EXPECT_EQ(upitaApija, 1); // only the first workstation asked
    EXPECT_EQ(pozivi.count("promjena POSBlagajna " + r + " O"), 1);

    // The flag is free again, also after the API raised.
    usluge.PozoviKeksPayAPI = [](const QString&, const TFilter&, KeksPayTransakcije&, QString&,
                                 QString&) -> bool { throw std::runtime_error("veza prekinuta"); };
    EXPECT_THROW(ProvjeriKeksPayPlacanje(conn, usluge, "kekstrxqry", f, false, greska, poruka),
                 std::runtime_error);
    EXPECT_TRUE(ZauzmiKeksPayProvjeru(*druga, b(pj)));
    EXPECT_FALSE(ZauzmiKeksPayProvjeru(conn, b(pj)));
    EXPECT_TRUE(PostaviKeksPayAktivan(conn, b(pj), false));
    EXPECT_FALSE(PostaviKeksPayAktivan(conn, "", false));

    // A message of the API: nothing is processed; the message comes back trimmed.
    usluge.PozoviKeksPayAPI = [](const QString&, const TFilter&, KeksPayTransakcije&, QString& g,
                                 QString& m) {
        g = "[401] Niste ovlašteni podnijeti zahtjev. ";
        m = " [KeksPay-api]: odbijeno ";
        return true;
    };
    ProvjeriKeksPayPlacanje(conn, usluge, "kekstrxqry", f, false, greska, poruka);
    EXPECT_EQ(poruka, "[KeksPay-api]: odbijeno");
    EXPECT_EQ(greska, "[401] Niste ovlašteni podnijeti zahtjev. ");
}

TEST_F(KeksPay, AnUnsetServiceFailsByName) {
    racun(5, 0, "10", "0", "10");
    placeno(5);
    usluge.FiskalizirajPromjenuNacinaPlacanja = nullptr;
    testsupport::ScriptedDialogs dialogs;
    TFilter f;
    f.FRadnaOrganizacijaID = b(ro);
    f.FPoslovnaJedinicaID = b(pj);
    QString greska, poruka;
    try {
        ProvjeriKeksPayPlacanje(conn, usluge, "kekstrxqry", f, false, greska, poruka);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "KeksPayUsluge.FiskalizirajPromjenuNacinaPlacanja nije postavljen");
    }
    EXPECT_TRUE(ZauzmiKeksPayProvjeru(conn, b(pj))); // the flag was given back
}

} // namespace
