// The ordering back end called as the POS HTTP server does: card transactions from several
// threads at once get their amounts and distinct numbers, the posting-date rule, tips on receipts
// issued at the till and their fiscalization, the open dialogs closed.
#include "fiskalmodul/NarudzbeBackend.h"
#include "fiskal/TKWF.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "pos/nakon/StorniranjeRacuna.h"
#include "pos/nakon/tests/IzdaniRacuniOkolina.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QCoreApplication>
#include <QDialog>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

using fiskalmodul::NarudzbeBackend;
using postest::g;

namespace {

class Narudzbe : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, blagajna, dok;

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::vlasnikVeze(conn).Execute(
            "DROP TABLE IF EXISTS _POS_Pozicije_Zaglavlja_1, _POS_Pozicije_Stavke_1,"
            " _POS_Pozicije_StavkeSerijskiBrojevi_1, _POS_Pozicije_StavkeAtributi_1;"
            " DELETE FROM POSBlagajnaStavkeSerijskiBrojevi; DELETE FROM POSBlagajnaStavke;"
            " DELETE FROM POSBlagajnaZaglavlja; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja;");
        testsupport::vlasnikVeze(conn).Execute(
            "CREATE TABLE _POS_Pozicije_Zaglavlja_1 (LIKE POSBlagajnaZaglavlja INCLUDING DEFAULTS);"
            " CREATE TABLE _POS_Pozicije_Stavke_1 (LIKE POSBlagajnaStavke INCLUDING DEFAULTS);"
            " ALTER TABLE _POS_Pozicije_Stavke_1 ADD COLUMN Pozicija integer;"
            " CREATE TABLE _POS_Pozicije_StavkeSerijskiBrojevi_1 (LIKE POSBlagajnaStavkeSerijskiBrojevi"
            " INCLUDING DEFAULTS);"
            " CREATE TABLE _POS_Pozicije_StavkeAtributi_1 (LIKE POSBlagajnaStavkeAtributi INCLUDING "
            "DEFAULTS);");
        ro = testsupport::connOwner()
                 .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Caffe') RETURNING ID")
                 .toString();
        pj = fiskalmodul::JednaVrijednost(
                 conn,
                 "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv,"
                 " FiskalnaOznakaPJ) VALUES (:RO, 'Terasa', 'PJ1') RETURNING ID",
                 {{"RO", ro}})
                 .toString();
        dok = fiskalmodul::JednaVrijednost(
                  conn, "INSERT INTO FakturiranjeDokumenti (Naziv, FiskalnaOznakaBlagajne, Izlazni)"
                        " VALUES ('Računi krajnja potrošnja', '1', 1) RETURNING ID")
                  .toString();
        // The till is the administrator's, made in the tills' register.
        blagajna = testsupport::blagajnaIzRegistra({{"Oznaka", 1},
                                                    {"Naziv", QString::fromUtf8("Šank")},
                                                    {"PoslovnaJedinicaID", pj},
                                                    {"FiskalnaOznakaBlagajne", "1"},
                                                    {"DefDokumentFakturiranjaID", dok}},
                                                   ro);
        NarudzbeBackend& b = NarudzbeBackend::instance();
        b.ParametriVeze = testsupport::suiteParams();
        b.RadnaOrganizacijaID = [this] { return ro; };
        b.KWF = nullptr; // units without a certificate: no fiscalization here
    }

    QVariant skalar(const QString& sql) { return conn.ExecuteScalar(sql); }
};

// A key as the database's text gives it, whatever the form it was handed in.
QString kljuc(const QString& k) {
    return k.toLower().remove('{').remove('}');
}

} // namespace

TEST_F(Narudzbe, CardTransactionsFromEightThreadsGetTheirAmountsAndDistinctNumbers) {
    conn.Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
    // Amounts in hundredths as the payment application sends them, with the stored value.
    const QStringList iznosi = {"7", "50", "1250", "100000", "3", "99", "1000", "12"};
    const QStringList ocekivano = {"0.07", "0.50", "12.50", "1000.00", "0.03", "0.99", "10.00", "0.12"};
    std::vector<QString> odgovori(8);
    std::vector<std::thread> dretve;
    for (int i = 0; i < 8; ++i)
        dretve.emplace_back([&, i] {
            const QByteArray tijelo =
                QString(
                    R"({"transactionType":"1","senderAppID":"7pos","timestamp":"17.12.2026 10,15,00",)"
                    R"("transactionAmount":" %1 ","sequenceNumber":"S%2","additionalData":)"
                    R"({"responseCode":"00","pinAuthentication":"2","cardNumber":"****1234","guid":"g%2"}})")
                    .arg(iznosi[i])
                    .arg(i)
                    .toUtf8();
            odgovori[size_t(i)] = NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(&tijelo);
        });
    for (auto& t : dretve)
        t.join();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject o = QJsonDocument::fromJson(odgovori[size_t(i)].toUtf8()).object();
        ASSERT_TRUE(o.contains("id")) << odgovori[size_t(i)].toStdString();
        const QString id = o.value("id").toString();
        EXPECT_EQ(skalar("SELECT IznosTransakcije::numeric(12,2)::text || ' ' || StatusTransakcije || ' ' ||"
                         " TipAutorizacije || ' ' || DatumVrijemeTransakcije || ' ' || BrojSerije ||"
                         " ' ' || POSBlagajnaZaglavljaID FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = '" +
                         id + "'")
                      .toString(),
                  ocekivano[i] + " 0 2 17.12.2026 10.15.00 S" + QString::number(i) +
                      " 00000000-0000-0000-0000-000000000000");
    }
    EXPECT_EQ(skalar("SELECT string_agg(BrojRacuna7Pay::text, ',' ORDER BY BrojRacuna7Pay) FROM "
                     "POSBlagajnaZaglavljaPaymentPOS")
                  .toString(),
              "1,2,3,4,5,6,7,8");

    // An empty payment data object stores a row with empty values; none at all, or no body, is refused.
    const QByteArray prazno = R"({"transactionAmount":"","additionalData":{}})";
    const QJsonObject p =
        QJsonDocument::fromJson(NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(&prazno).toUtf8())
            .object();
    ASSERT_TRUE(p.contains("id"));
    EXPECT_TRUE(skalar("SELECT IznosTransakcije FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = '" +
                       p.value("id").toString() + "'")
                    .isNull());
    const QByteArray bez = R"({"transactionAmount":"5"})";
    EXPECT_TRUE(NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(&bez).contains("\"error\""));
    EXPECT_EQ(NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(nullptr),
              QString::fromUtf8(R"({"error":"Nedostaje 7pos zahtjev."})"));
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS").toInt(), 9);
}

TEST(NarudzbeDatum, PostingDateRule) {
    struct Slucaj {
        int danaNatrag;
        int sat;
        int zadnjiSat;
        const char* pocetak; // empty: allowed
    } slucajevi[] = {
        {0, 23, 22, ""},
        {1, 21, 22, ""},
        {1, 22, 22, "Nakon 22 sati"},
        {1, 0, 0, "Nakon 0 sati"},
        {-1, 5, 22, ""},
        {2, 10, 22, "Knjiženje s datumom 15.3.2027."},
        {1, 3, -4, "Nakon 0 sati"},
    };
    const QDate danas(2027, 3, 17);
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.danaNatrag * 100 + s.sat);
        const QString r = NarudzbeBackend::ProvjeriDatumKnjizenjaPOS(
            danas.addDays(-s.danaNatrag), QDateTime(danas, QTime(s.sat, 0)), s.zadnjiSat);
        if (QString(s.pocetak).isEmpty())
            EXPECT_TRUE(r.isEmpty()) << r.toStdString();
        else
            EXPECT_TRUE(r.startsWith(QString::fromUtf8(s.pocetak))) << r.toStdString();
    }
}

namespace {

// Tips on issued receipts of the till: receipts of 5,25 in cash rung up and issued at the till
// through its payment flow, fiscalized against the fake fiscal service and booked into the day's
// one sales document (the issued receipts of pos/nakon's tests), by the till's program user.
class NarudzbeNagrade : public nakontest::IzdaniRacuni {
protected:
    ado::TADOConnection& conn = c;
    pos::prodaja::RobaZaStavku kolac = b.roba("Kolač", 5.25, 25);
    int pozicija = 0;

    void SetUp() override {
        IzdaniRacuni::SetUp();
        NarudzbeBackend& n = NarudzbeBackend::instance();
        n.ParametriVeze = testsupport::suiteParams();
        n.RadnaOrganizacijaID = [this] { return b.ro; };
        n.KWF = nullptr; // the tips are not fiscalized here
    }

    QVariant skalar(const QString& sql) { return conn.ExecuteScalar(sql); }
    // The till's clerk signed in with the identifier ("11" Ana, "22" Ivo).
    // The clerks' register ties a clerk to no entity: the till's clerk is the one of its entity
    // or of none.
    QString djelatnik(const QString& identifikator) {
        return skalar("SELECT ID::text FROM FakturiranjeDjelatnici WHERE Identifikator = '" + identifikator +
                      "' AND coalesce(RadnaOrganizacijaID, " + g(b.ro) + ") = " + g(b.ro))
            .toString();
    }
    // A receipt of 5,25 issued by the clerk signed in with the identifier (the fiscal service
    // takes no receipt without its clerk); its key.
    QString racun(const QString& identifikator) {
        const int p = ++pozicija;
        EXPECT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(p, identifikator)), QString());
        pos::prodaja::UpisStavke(c, b.t, b.uvjeti(), p).DodajStavku(kolac, 1, std::nullopt, b.datum);
        pos::prodaja::ZakljucakProdaje(c, b.t, p).SpremiUkupanIznos();
        c.Execute(
            "UPDATE " + b.t.Zaglavlja +
            " SET Gotovina = 5.25, Kartice = 0, Ostalo = 0, Cekovi = 0, Uplata = 0, IznosNaDokument = 0, "
            "Kredit = 0, Odgoda = 0, FisDatumVrijemeIzdavanja = date_trunc('second', localtimestamp) "
            "WHERE Pozicija = " +
            QString::number(p));
        return kljuc(izdajPoziciju(p).ZaglavljeID);
    }
    QString polje(const QString& id, const QString& izraz) {
        return skalar("SELECT (" + izraz + ")::text FROM POSBlagajnaZaglavlja WHERE ID = '" + id + "'")
            .toString();
    }
};

} // namespace

TEST_F(NarudzbeNagrade, TipsGoToTheColumnOfTheirKindOnReceiptAndSalesDocument) {
    const QString konobar = djelatnik("11");
    const QString prvi = racun("11"), drugi = racun("11");
    struct Slucaj {
        QString racun;
        const char* iznos;
        const char* vrsta;
        const char* stupac;
        const char* naRacunu;
    } slucajevi[] = {{prvi, "2,50", "gotovina", "NagradaGotovina", "2.50"},
                     {prvi, "1.5", "kartica", "NagradaKartice", "1.50"},
                     {drugi, "1.234,5", "kartica", "NagradaKartice", "1234.50"},
                     {drugi, "3", "Gotovina", "NagradaOstalo", "3.00"}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.vrsta);
        EXPECT_TRUE(NarudzbeBackend::instance().UpisiNagraduDjelatniku(s.racun, s.iznos, s.vrsta));
        EXPECT_EQ(polje(s.racun, QString(s.stupac) + "::numeric(10,2)"), s.naRacunu);
        EXPECT_EQ(polje(s.racun, "NagradaDjelatnikID"), kljuc(konobar));
    }
    EXPECT_EQ(
        skalar("SELECT (NagradaGotovina::numeric(10,2) || ' ' || NagradaKartice::numeric(10,2) || ' ' ||"
               " NagradaOstalo::numeric(10,2))::text FROM FakturiranjeZaglavlja")
            .toString(),
        "2.50 1236.00 3.00");
    EXPECT_THROW(NarudzbeBackend::instance().UpisiNagraduDjelatniku(prvi, "dva", "gotovina"), std::exception);
}

// A device sends a receipt's tip again or corrects it: the receipt holds the last tip, to the
// cent, and the day's sales document the sum of its receipts' last tips (worked by hand).
TEST_F(NarudzbeNagrade, ACorrectedTipMovesTheSalesDocumentByTheChangeOnly) {
    const QString prvi = racun("11"), drugi = racun("11");
    struct Slucaj {
        QString racun;
        const char* iznos;
        const char* vrsta;
        const char* naRacunu;    // NagradaGotovina and NagradaKartice of the receipt
        const char* naDokumentu; // the same of the day's sales document
    } slucajevi[] = {{prvi, "2,00", "gotovina", "2.0000 0.0000", "2.0000 0.0000"},
                     {prvi, "3", "gotovina", "3.0000 0.0000", "3.0000 0.0000"},
                     {prvi, "3", "gotovina", "3.0000 0.0000", "3.0000 0.0000"},
                     {drugi, "1,005", "gotovina", "1.0100 0.0000", "4.0100 0.0000"},
                     {prvi, "2,345", "kartica", "3.0000 2.3500", "4.0100 2.3500"},
                     {prvi, "0", "gotovina", "0.0000 2.3500", "1.0100 2.3500"}};
    const QString stupci = "(coalesce(NagradaGotovina, 0)::numeric(19,4) || ' ' || "
                           "coalesce(NagradaKartice, 0)::numeric(19,4))::text";
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(std::string(s.iznos) + " " + s.vrsta);
        EXPECT_TRUE(NarudzbeBackend::instance().UpisiNagraduDjelatniku(s.racun, s.iznos, s.vrsta));
        EXPECT_EQ(polje(s.racun, stupci).toStdString(), s.naRacunu);
        EXPECT_EQ(skalar("SELECT " + stupci + " FROM FakturiranjeZaglavlja").toString().toStdString(),
                  s.naDokumentu);
    }
}

// A device's tip on an issued receipt goes through the tip entry's routine: the change is recorded
// with the tips before and after, the issuing waiter and the device's login; a cancelled receipt
// takes none, in the routine's words, and keeps the tip it had.
TEST_F(NarudzbeNagrade, ADevicesTipIsRecordedAndRefusedOnACancelledReceipt) {
    const QString konobar = djelatnik("22");
    const QString id = racun("22");
    EXPECT_TRUE(NarudzbeBackend::instance().UpisiNagraduDjelatniku(id, "2,40", "kartica"));
    EXPECT_TRUE(NarudzbeBackend::instance().UpisiNagraduDjelatniku(id, "1", "gotovina"));
    EXPECT_EQ(
        testsupport::vlasnikVeze(conn)
            .ExecuteScalar(
                "SELECT string_agg(format('%s/%s>%s/%s %s %s', coalesce(PrijeGotovina, 0)::numeric(10, 2), "
                "coalesce(PrijeKartice, 0)::numeric(10, 2), coalesce(Gotovina, 0)::numeric(10, 2), "
                "coalesce(Kartice, 0)::numeric(10, 2), DjelatnikID, Korisnik), ', ' ORDER BY "
                "Vrijeme) FROM welmo_putevi.PromjeneNapojnica WHERE ZaglavljeID = '" +
                id + "'")
            .toString()
            .toStdString(),
        ("0.00/0.00>0.00/2.40 " + kljuc(konobar) + " " + testsupport::suiteParams().User +
         ", 0.00/2.40>1.00/2.40 " + kljuc(konobar) + " " + testsupport::suiteParams().User)
            .toStdString());
    // The receipt cancelled by the storno dialog's confirmation, its storno paid through the
    // payment flow, on the till's open day.
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    c.Execute("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum) VALUES (" +
              g(b.pj) + ", " + g(b.blagajna) + ", CURRENT_DATE)");
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO StatusiKnjizenja (Oznaka) SELECT 'Z' WHERE NOT EXISTS (SELECT 1 FROM "
        "StatusiKnjizenja WHERE Oznaka = 'Z')");
    pos::nakon::StorniranjeRacuna storno(c, okvir());
    storno.placanje = [this](int p, bool, bool, bool) { return izdajPoziciju(p).upisan; };
    storno.pitaj = [](const QString&) { return true; };
    storno.javi = [](const QString&) {};
    pos::nakon::PostavkeStorna ps;
    ps.godina = b.datum.year();
    ASSERT_EQ(storno.Potvrdi(id, ps), 1);
    try {
        NarudzbeBackend::instance().UpisiNagraduDjelatniku(id, "3", "gotovina");
        ADD_FAILURE() << "the tip of a cancelled receipt was written";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Napojnica se ne upisuje storniranom računu."))
            << e.what();
    }
    EXPECT_EQ(polje(id, "NagradaGotovina::numeric(10,2)"), "1.00");
}

TEST_F(NarudzbeNagrade, ATipThatCannotBeFiscalizedWaitsWithItsAmountStored) {
    const QString id = racun("11");
    QTemporaryDir mapa;
    fiskal::TKWF kwf(QStringList{mapa.path() + "/welmo"}, mapa.path() + "/welmo", "Welmo.ini");
    fiskalmodul::Izvrsi(
        conn, "UPDATE FakturiranjePoslovneJedinice SET FisCertifikatFile = 'kafic.pfx' WHERE ID = :PJ",
        {{"PJ", b.pj}});
    fiskalmodul::FiskalneUsluge& u = fiskalmodul::fiskalneUsluge();
    const fiskalmodul::FiskalneUsluge prije = u;
    QStringList pozvano;
    bool uspjeh = false;
    u.FiskalizirajNagradu = [&](const QString& prefiks, const QString& z) {
        pozvano << prefiks + " " + z;
        if (uspjeh)
            fiskalmodul::Izvrsi(conn,
                                "UPDATE POSBlagajnaZaglavlja SET FisNagradaDatumVrijemeIzdavanja ="
                                " localtimestamp(0) WHERE ID = :Z",
                                {{"Z", z}});
        return uspjeh;
    };
    NarudzbeBackend::instance().KWF = &kwf;
    for (const bool s : {false, true}) {
        SCOPED_TRACE(s);
        uspjeh = s;
        fiskalmodul::Izvrsi(
            conn, "UPDATE POSBlagajnaZaglavlja SET FisNagradaDatumVrijemeIzdavanja = localtimestamp(0)");
        EXPECT_EQ(NarudzbeBackend::instance().UpisiNagraduDjelatniku(id, "4", "kartica"), s);
        EXPECT_EQ(polje(id, "NagradaKartice::numeric(10,2)"), "4.00");
        EXPECT_EQ(polje(id, "FisNagradaDatumVrijemeIzdavanja IS NULL"), s ? "false" : "true");
    }
    NarudzbeBackend::instance().KWF = nullptr;
    u = prije;
    EXPECT_EQ(pozvano, QStringList(2, "POSBlagajna " + id));
}

TEST(NarudzbeDijalozi, OnlyTheStandardDialogsLeftOpenAreClosed) {
    QMessageBox poruka(QMessageBox::Information, "Welmo", "Poruka ostala otvorena");
    QInputDialog unos;
    QDialog forma;
    for (QWidget* w :
         {static_cast<QWidget*>(&poruka), static_cast<QWidget*>(&unos), static_cast<QWidget*>(&forma)})
        w->show();
    // As the server does: from a thread of its own, while the program goes on.
    std::atomic<bool> gotovo = false;
    std::thread server([&] {
        NarudzbeBackend::instance().ZatvoriOtvoreneDijaloge();
        gotovo = true;
    });
    testsupport::posluzujDok([&gotovo] { return gotovo.load(); }, std::numeric_limits<int>::max());
    server.join();
    QCoreApplication::processEvents();
    EXPECT_FALSE(poruka.isVisible());
    EXPECT_FALSE(unos.isVisible());
    EXPECT_TRUE(forma.isVisible());
}
