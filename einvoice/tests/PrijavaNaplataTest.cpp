// E-reporting of payments: the payments found in the ledger's links (sign by document type,
// way of payment by the posting document, invoices before 2026 left out, invoices closed by
// credit notes), each sent enciphered to the service, which checks it against the official
// eIzvjestavanje schema, the answer stored on the link, and a payment reported twice refused
// before anything is sent.

#include "einvoice/eizvjestavanje/PrijavaNaplata.h"
#include "einvoice/eizvjestavanje/FinancijskoeIzvjestavanje.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "framework/TDBGrid.h"
#include "ledger/knjizenje/Zatvaranje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"
#include "testsupport/CekanjeZakljucavanja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QUuid>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace einvoice;
using namespace einvoice::eizvjestavanje;
using namespace einvoice::posrednici;
using testsupport::FakeEInvoiceIntermediary;

namespace {

ado::TADOConnection& bazaNaplata() {
    return shell::dmMain->connMain;
}

QString redakNaplata(const QString& sql) {
    return bazaNaplata().ExecuteScalar(sql + " RETURNING ID").toString();
}

QString vrijednostNaplata(const QString& sql) {
    return bazaNaplata().ExecuteScalar(sql).toString();
}

// A workstation of its own: a program user of this run (the name ends with the process id) on the
// connection of its own program.
std::unique_ptr<ado::TADOConnection> radnaStanica(const QString& ime) {
    const QString korisnik = ime + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(korisnik, "Naplate-7");
    // A bookkeeper: the payments' reports are stored on the ledger's links, which he also removes.
    for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(korisnik, QStringLiteral("Financijsko knjigovodstvo"),
                                             QString::fromLatin1(pravo));
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = korisnik;
    p.Password = "Naplate-7";
    auto c = std::make_unique<ado::TADOConnection>();
    c->Open(p);
    return c;
}

class PrijavaNaplataTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    FakeEInvoiceIntermediary dravik{FakeEInvoiceIntermediary::Kind::Dravik};
    // An OIB of this test alone: the removed links are found by the issuer's OIB.
    const QString oib = QString::number(10000000000LL + QRandomGenerator::global()->bounded(89999999999LL));
    QString ro, knjiga, obicnaKnjiga, ira, izvod, blagajna, kupac;
    int broj = 0;

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        ro = redakAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Prodavatelj d.o.o.',"
            " 'Prodavatelj d.o.o.', '" +
            oib + "')");
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
        knjiga = redakAdministratora(
            "INSERT INTO PorezneKnjige (Naziv, eIzvjestavanje) VALUES ('IRA eIzvještavanje', 1)");
        obicnaKnjiga =
            redakAdministratora("INSERT INTO PorezneKnjige (Naziv) VALUES ('IRA bez eIzvještavanja')");
        // The ledger's kinds of documents: the shipped ones where the database holds them.
        auto dokument = [](const char* opis, const char* naziv) {
            const QString o =
                sifraAdministratora("OpisiDokumenataKnjizenja", QStringLiteral("Naziv = '%1'").arg(opis));
            return sifraAdministratora("FinancijskoDokumentiKnjizenja",
                                       QStringLiteral("Naziv = '%1'").arg(naziv));
        };
        ira = dokument("IRA", "Izlazni računi");
        izvod = dokument("BI", "Bankovni izvod");
        blagajna = dokument("BLA", "Blagajna");
        // The invoice's and the credit note's kinds, as the initial data ships them.
        sifraAdministratora("eRacunVrsteDokumenata", "Oznaka = '380'");
        sifraAdministratora("eRacunVrsteDokumenata", "Oznaka = '381'");
        kupac = redakNaplata(
            "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Kupac d.d.', '98765432106')");
        dravik.setEReportingKeyPrefix("Kx7#q");
        prefiksKljucaEIzvjestavanja() = "Kx7#q";
        adresaEIzvjestavanja() = dravik.root() + "api/eIzvjestavanje/prijaviNaplatu";
        postavkePosrednika() = PostavkePosrednika();
        postavkePosrednika().caDatoteka = dravik.server.caFile();
        postavkePosrednika().resolve = {dravik.resolve()};
        if (vrijednostNaplata("SELECT count(*) FROM PosredniciZaERacune WHERE Naziv = 'Dravik'") == "0")
            testsupport::connOwner().Execute("INSERT INTO PosredniciZaERacune (Naziv) VALUES ('Dravik')");
    }

    void TearDown() override {
        prefiksKljucaEIzvjestavanja().clear();
        adresaEIzvjestavanja().clear();
        OslobodiPostavkePosrednika();
        dm.reset();
    }

    // One ledger item on a header of the kind and date; with an invoice row when brojRacuna is set.
    QString stavka(const QString& dokument, const QString& datum, const QString& brojRacuna = {},
                   const QString& datumRacuna = {}, const QString& vrsta = {},
                   const QString& knjigaRacuna = {}) {
        const QString z =
            redakNaplata(QStringLiteral("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID,"
                                        " DokumentKnjizenjaID, Datum, Broj) VALUES ('%1', '%2', '%3', %4)")
                             .arg(ro, dokument, datum)
                             .arg(++broj));
        const QString s =
            redakNaplata(QStringLiteral("INSERT INTO FinancijskoStavke (ZaglavljeID, PoslovniPartnerID)"
                                        " VALUES ('%1', '%2')")
                             .arg(z, kupac));
        if (!brojRacuna.isEmpty())
            redakNaplata(
                QStringLiteral("INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, BrojIzlaznogRacuna,"
                               " DatumDokumenta, eVrstaDokumenta) VALUES ('%1', '%2', '%3', '%4', %5)")
                    .arg(s, knjigaRacuna.isEmpty() ? knjiga : knjigaRacuna, brojRacuna, datumRacuna,
                         vrsta.isEmpty() ? QStringLiteral("NULL") : "'" + vrsta + "'"));
        return s;
    }

    QString veza(const QString& s1, const QString& s2, const QString& i1, const QString& i2, int iks) {
        return redakNaplata(
            QStringLiteral("INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks)"
                           " VALUES ('%1', '%2', %3, %4, %5)")
                .arg(s1, s2, i1, i2)
                .arg(iks));
    }

    // The list's rows as "number|payment date|amount|way|status".
    QStringList popis(const QString& sql) {
        ado::TADOQuery q;
        q.SetConnection(&bazaNaplata());
        q.SQL.SetText(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(q.FieldByName("BrojDokumenta").AsString(),
                          q.FieldByName("DatumNaplate").AsDateTime().toString("yyyy-MM-dd"),
                          QString::number(q.FieldByName("NaplaceniIznos").AsFloat(), 'f', 2),
                          q.FieldByName("NacinPlacanja").AsString(),
                          q.FieldByName("StatusPrijave").AsString());
        return r;
    }

    NaplataZaPrijavu naplata(const QString& id, const QString& vrsta, const char* brojDok, const char* iznos,
                             const QString& status = {}) {
        NaplataZaPrijavu p;
        p.id = id;
        p.vrsta = vrsta;
        p.status = status;
        p.naplata = {brojDok, "2026-01-15", oib, "98765432106", "2026-02-01", iznos, "T"};
        return p;
    }
};

TEST_F(PrijavaNaplataTest, ThePaymentsOfTheLedgerLinks) {
    // Invoice paid by a bank statement, credit note paid in cash, an invoice of 2025 paid in
    // 2026, an invoice of a book without e-reporting, and a link of the payment side first.
    veza(stavka(ira, "2026-01-20", "1-P1-1", "2026-01-15"), stavka(izvod, "2026-02-01"), "100", "0", 1);
    veza(stavka(ira, "2026-01-21", "2-P1-1", "2026-01-16", "381"), stavka(blagajna, "2026-02-02"), "40", "0",
         1);
    veza(stavka(ira, "2026-01-05", "9-P1-1", "2025-12-31"), stavka(izvod, "2026-02-03"), "70", "0", 1);
    veza(stavka(ira, "2026-01-05", "8-P1-1", "2026-01-02", {}, obicnaKnjiga), stavka(izvod, "2026-02-03"),
         "70", "0", 1);
    veza(stavka(izvod, "2026-02-04"), stavka(ira, "2026-01-22", "3-P1-1", "2026-01-17"), "0", "25.5", 1);
    EXPECT_EQ(popis(UpitVeza("Financijsko", {}, ro)),
              (QStringList{"1-P1-1|2026-02-01|100.00|T|", "2-P1-1|2026-02-02|-40.00|O|",
                           "3-P1-1|2026-02-04|25.50|T|"}));

    FilterNaplata f;
    f.naplataOd = QDate(2026, 2, 2);
    f.veciOd = 0.0;
    EXPECT_EQ(popis(UpitVeza("Financijsko", f, ro)),
              (QStringList{"2-P1-1|2026-02-02|-40.00|O|", "3-P1-1|2026-02-04|25.50|T|"}));
    f = {};
    f.status = FilterNaplata::Status::Prijavljeno;
    EXPECT_TRUE(popis(UpitVeza("Financijsko", f, ro)).isEmpty());

    // An invoice (item 1) closed by a credit note (item 2): two rows of -A.
    veza(stavka(ira, "2026-01-23", "4-P1-1", "2026-01-18"),
         stavka(ira, "2026-01-24", "5-P1-1", "2026-01-19", "381"), "30", "0", 0);
    EXPECT_EQ(popis(UpitVezaIks("Financijsko", {}, ro)),
              (QStringList{"4-P1-1|2026-01-23|-30.00|T|", "5-P1-1|2026-01-23|-30.00|T|"}));
}

// The bookkeeper matches in the ledger (the closing function the journal and the open-items
// card call): invoice 6-P1-1 of 100,00 paid wholly by a bank statement, invoice 7-P1-1 of 30,00
// cancelled by its credit note 8-P1-1 of -30,00. Worked by hand: the payment is a payment of
// 100,00 by transfer; the credit note's link (A = -30,00) is no payment but two rows of the
// invoices closed by credit notes, each -A = 30,00, dated by the credit note's voucher.
TEST_F(PrijavaNaplataTest, LinksMatchedInTheLedgerReachTheirLists) {
    const auto iznosi = [](const QString& s, const char* d, const char* p) {
        bazaNaplata().Execute(QStringLiteral("UPDATE FinancijskoStavke SET Dugovni = %1, Potrazni = %2,"
                                             " DugovniOtvoren = %1, PotrazniOtvoren = %2 WHERE ID = '%3'")
                                  .arg(d, p, s));
        return s;
    };
    const auto zatvori = [](const QString& s1, const QString& s2, const char* dug, const char* pot) {
        ado::TADOQuery q;
        q.SetConnection(&bazaNaplata());
        q.SQL.SetText("SELECT sp_Zatvori_Stavku(CAST(:S1 AS uuid), CAST(:S2 AS uuid), CAST(:D AS numeric),"
                      " CAST(:P AS numeric))");
        q.Parameters.ParamByName("S1").SetValue(s1);
        q.Parameters.ParamByName("S2").SetValue(s2);
        q.Parameters.ParamByName("D").SetValue(QString::fromLatin1(dug));
        q.Parameters.ParamByName("P").SetValue(QString::fromLatin1(pot));
        q.Open();
    };
    zatvori(iznosi(stavka(ira, "2026-01-25", "6-P1-1", "2026-01-20"), "100", "0"),
            iznosi(stavka(izvod, "2026-02-05"), "0", "100"), "0", "100");
    zatvori(iznosi(stavka(ira, "2026-01-26", "7-P1-1", "2026-01-21"), "30", "0"),
            iznosi(stavka(ira, "2026-01-27", "8-P1-1", "2026-01-22", "381"), "-30", "0"), "-30", "0");
    EXPECT_EQ(popis(UpitVeza("Financijsko", {}, ro)), QStringList{"6-P1-1|2026-02-05|100.00|T|"});
    EXPECT_EQ(popis(UpitVezaIks("Financijsko", {}, ro)),
              (QStringList{"7-P1-1|2026-01-27|30.00|T|", "8-P1-1|2026-01-27|30.00|T|"}));
}

TEST_F(PrijavaNaplataTest, SentPaymentsAreValidStoredAndNeverSentTwice) {
    const QString v =
        veza(stavka(ira, "2026-01-20", "1-P1-1", "2026-01-15"), stavka(izvod, "2026-02-01"), "100", "0", 0);
    const QString odveza = redakNaplata(
        "INSERT INTO FinancijskoOdveze (BrojDokumenta, DatumIzdavanja, OibIzdavatelja, OibPrimatelja,"
        " DatumNaplate, NaplaceniIznos, NacinPlacanja) VALUES ('6-P1-1', '2026-01-15', '" +
        oib + "', '98765432106', '2026-02-01', 150, 'T')");
    EXPECT_EQ(popis(UpitOdveza("Financijsko", {}, oib)), QStringList{"6-P1-1|2026-02-01|150.00|T|"});

    // A row of "Odveze" is sent with the opposite sign; the two items of one link land in
    // their own columns.
    EXPECT_EQ(IznosNaplate(-150), "-150.00");
    EXPECT_EQ(IznosNaplate(1234.565), "1234.57");
    const QString poruka =
        PrijaviOznacene("Financijsko",
                        {naplata(v, "Veza", "1-P1-1", "100.00"), naplata(v, "Veza2", "4-P1-1", "-30.00"),
                         naplata(odveza, "Odveza", "6-P1-1", IznosNaplate(-150).toUtf8().constData())},
                        oib);
    EXPECT_EQ(poruka, "Sve naplate su uspješno prijavljene u poreznu upravu");
    const auto poslano = dravik.eReports();
    ASSERT_EQ(poslano.size(), 3u);
    for (const auto& e : poslano) {
        EXPECT_EQ(e.schemaErrors, "") << e.naplataXml.toStdString();
        EXPECT_EQ(e.oib, oib);
    }
    EXPECT_TRUE(poslano[2].naplataXml.contains("<t:naplaceniIznos>-150.00</t:naplaceniIznos>"));
    EXPECT_EQ(vrijednostNaplata(
                  "SELECT concat_ws('|', StatusPrijave, StatusPrijaveIks, PrijavaID = '" +
                  poslano[0].reference + "', PrijavaIDIks = '" + poslano[1].reference +
                  "', PosrednikID IS NOT NULL, DatumPrijave IS NOT NULL) FROM FinancijskoVeze WHERE ID = '" +
                  v + "'"),
              "PRIJAVLJEN U PU|PRIJAVLJEN U PU|t|t|t|t");
    EXPECT_EQ(
        vrijednostNaplata("SELECT NoviStatusPrijave FROM FinancijskoOdveze WHERE ID = '" + odveza + "'"),
        "PRIJAVLJEN U PU");

    // Reported once: refused before sending, both by the list's status and by the stored one.
    const QString opet = PrijaviOznacene(
        "Financijsko",
        {naplata(v, "Veza", "1-P1-1", "100.00", kPrijavljenUPU), naplata(v, "Veza2", "4-P1-1", "-30.00")},
        oib);
    EXPECT_EQ(opet.count("Naplata je već prijavljena na eIzvještavanje."), 2) << opet.toStdString();
    EXPECT_TRUE(opet.contains("[1-P1-1] - 2026-02-01 Naplata je već prijavljena na eIzvještavanje."));
    EXPECT_EQ(dravik.eReports().size(), 3u);
}

TEST_F(PrijavaNaplataTest, RefusalsAreStoredWithTheirCodeAndCanBeSentAgain) {
    const QString v =
        veza(stavka(ira, "2026-01-20", "1-P1-1", "2026-01-15"), stavka(izvod, "2026-02-01"), "100", "0", 1);
    dravik.failNextEReport("S004", "Neispravan potpis");
    EXPECT_EQ(
        PrijaviOznacene("Financijsko", {naplata(v, "Veza", "1-P1-1", "100.00")}, oib),
        "Došlo je do greške kod nekih prijava naplata: \r\n\r\n\r\n[1-P1-1] - 2026-02-01 Neispravan potpis");
    const QString status =
        vrijednostNaplata("SELECT StatusPrijave FROM FinancijskoVeze WHERE ID = '" + v + "'");
    EXPECT_EQ(status, "NEUSPJEH S004");
    EXPECT_EQ(PrikaziGreskuNeuspjehaPrijave(status.mid(9)), "S004: Neispravan potpis zahtjeva");
    // An amount the schema refuses is refused by the service as S005.
    EXPECT_NE(PrijaviOznacene("Financijsko", {naplata(v, "Veza", "1-P1-1", "100.005")}, oib),
              "Sve naplate su uspješno prijavljene u poreznu upravu");
    EXPECT_EQ(vrijednostNaplata("SELECT StatusPrijave FROM FinancijskoVeze WHERE ID = '" + v + "'"),
              "NEUSPJEH S005");
    EXPECT_FALSE(dravik.eReports().back().schemaErrors.isEmpty());
    EXPECT_EQ(PrijaviOznacene("Financijsko", {naplata(v, "Veza", "1-P1-1", "100.00")}, oib),
              "Sve naplate su uspješno prijavljene u poreznu upravu");
    // Without the key prefix nothing is sent.
    prefiksKljucaEIzvjestavanja().clear();
    const QString v2 =
        veza(stavka(ira, "2026-01-20", "7-P1-1", "2026-01-15"), stavka(izvod, "2026-02-01"), "10", "0", 1);
    EXPECT_TRUE(PrijaviOznacene("Financijsko", {naplata(v2, "Veza", "7-P1-1", "10.00")}, oib)
                    .contains("EIzvjestavanjePrefiks"));
    EXPECT_EQ(dravik.eReports().size(), 3u);
}

// Two bookkeepers at two workstations (two program users, each on the connection of their own
// program) send the same payment: while the first one's report is on its way to the service,
// nothing new is stored on the link, and the second one's run waits for the answer and then
// refuses the payment as reported. The service receives it once and the link is stored reported.
TEST_F(PrijavaNaplataTest, TwoWorkstationsNeverReportOnePaymentTwice) {
    const QString v =
        veza(stavka(ira, "2026-01-20", "1-P1-1", "2026-01-15"), stavka(izvod, "2026-02-01"), "100", "0", 1);
    const auto prva = radnaStanica("naplate_prva_");
    const auto druga = radnaStanica("naplate_druga_");
    const QList<NaplataZaPrijavu> oznacene{naplata(v, "Veza", "1-P1-1", "100.00")};

    const QString prijeSlanja = vrijednostNaplata("SELECT localtimestamp::text");
    // The first report's answer is held until the second workstation is seen waiting for it,
    // then comes three seconds later: however slow the machine, the second runs while the first
    // is on its way.
    dravik.delayNextReply(3000);
    dravik.holdNextReply();
    ado::TADOConnection nadzor;
    nadzor.Open(testsupport::superuserParams());
    const QString pidDruge = druga->ExecuteScalar("SELECT pg_backend_pid()").toString();
    QString porukaPrve;
    std::thread prijava([&] { porukaPrve = PrijaviOznacene(*prva, "Financijsko", oznacene, oib); });
    // The first report has reached the service; its answer is still on the way.
    for (int i = 0; i < 3000 && dravik.eReports().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const size_t primljeno = dravik.eReports().size();
    const QString naPutu = vrijednostNaplata("SELECT concat_ws('|', COALESCE(StatusPrijave, '-'), "
                                             "DatumPrijave IS NULL) FROM FinancijskoVeze WHERE ID = '" +
                                             v + "'");
    QString porukaDruge;
    const int drugaCekala = testsupport::pustiKadCeka(
        nadzor, "pid = " + pidDruge, [&] { dravik.releaseHeldReply(); },
        [&] { porukaDruge = PrijaviOznacene(*druga, "Financijsko", oznacene, oib); });
    prijava.join();
    ASSERT_EQ(primljeno, 1u);
    EXPECT_EQ(naPutu.toStdString(), "-|t");
    EXPECT_EQ(drugaCekala, 1) << "the second workstation did not wait for the first's report";

    EXPECT_EQ(dravik.eReports().size(), 1u);
    EXPECT_EQ(porukaPrve.toStdString(), "Sve naplate su uspješno prijavljene u poreznu upravu");
    EXPECT_EQ(porukaDruge.toStdString(),
              "Došlo je do greške kod nekih prijava naplata: \r\n\r\n\r\n[1-P1-1] - 2026-02-01"
              " Naplata je već prijavljena na eIzvještavanje.");
    EXPECT_EQ(vrijednostNaplata("SELECT concat_ws('|', StatusPrijave, PrijavaID = '" +
                                dravik.eReports()[0].reference + "') FROM FinancijskoVeze WHERE ID = '" + v +
                                "'"),
              "PRIJAVLJEN U PU|t");
    // Stored with the time of the answer, which came three seconds after the request at least.
    EXPECT_EQ(vrijednostNaplata("SELECT DatumPrijave >= CAST('" + prijeSlanja +
                                "' AS timestamp) + interval '3 seconds' FROM FinancijskoVeze WHERE ID = '" +
                                v + "'"),
              "t");
    EXPECT_TRUE(PrijaviOznacene(*druga, "Financijsko", oznacene, oib)
                    .contains("[1-P1-1] - 2026-02-01 Naplata je već prijavljena na eIzvještavanje."));
    EXPECT_EQ(dravik.eReports().size(), 1u);
}

// What a run finds stored on the link decides the send, not the list read before. A payment
// another workstation has reported since is refused; one an intermediary has taken ("POSLANO IPu")
// counts as not reported here and is sent. A link removed since the list was read is not reported.
// A send the service does not answer (HTTP 503) leaves the row as it was, to be sent again.
TEST_F(PrijavaNaplataTest, AnAnswerHeldByTheServiceIsLetGoWhenTheServiceEnds) {
    // A test that holds the answer and fails before letting it go must not leave the service's
    // end waiting for it.
    const QString v =
        veza(stavka(ira, "2026-01-20", "1-P1-1", "2026-01-15"), stavka(izvod, "2026-02-01"), "100", "0", 1);
    const auto prva = radnaStanica("naplate_prva_");
    auto usluga = std::make_unique<FakeEInvoiceIntermediary>(FakeEInvoiceIntermediary::Kind::Dravik);
    usluga->setEReportingKeyPrefix("Kx7#q");
    adresaEIzvjestavanja() = usluga->root() + "api/eIzvjestavanje/prijaviNaplatu";
    postavkePosrednika().caDatoteka = usluga->server.caFile();
    postavkePosrednika().resolve = {usluga->resolve()};
    usluga->holdNextReply();
    std::thread prijava(
        [&] { PrijaviOznacene(*prva, "Financijsko", {naplata(v, "Veza", "1-P1-1", "100.00")}, oib); });
    for (int i = 0; i < 3000 && usluga->eReports().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const size_t primljeno = usluga->eReports().size();
    QElapsedTimer sat;
    sat.start();
    usluga.reset();
    const qint64 zavrsetak = sat.elapsed();
    prijava.join();
    ASSERT_EQ(primljeno, 1u);
    // A held answer waits a minute at most; half of it only guards against that wait.
    EXPECT_LT(zavrsetak, 30000) << "the service's end waited for the held answer";
}

TEST_F(PrijavaNaplataTest, TheStoredStateOfTheLinkDecidesTheSend) {
    const struct {
        const char* naziv;
        const char* status;
        const char* datum; // SQL of the stored report date
        bool ukloni, bezOdgovora;
        size_t poslano;
        const char* greska;  // the run's entry, empty for a report accepted
        const char* poslije; // status|report date stored after the run
    } slucajevi[] = {
        {"reported meanwhile", "PRIJAVLJEN U PU", "'2026-02-10 10:00:00'", false, false, 0,
         "[1-P1-1] - 2026-02-01 Naplata je već prijavljena na eIzvještavanje.", "PRIJAVLJEN U PU|stari"},
        {"at an intermediary", "POSLANO IPu", "'2026-02-10 10:00:00'", false, false, 1, "",
         "PRIJAVLJEN U PU|novi"},
        {"removed", "", "NULL", true, false, 0, "[1-P1-1] - 2026-02-01 Naplata više ne postoji u knjigama.",
         ""},
        {"no answer", "NEUSPJEH S004", "'2026-02-10 10:00:00'", false, true, 1,
         "[1-P1-1] - 2026-02-01 HTTP 503", "NEUSPJEH S004|stari"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const QString v = veza(stavka(ira, "2026-01-20", "1-P1-1", "2026-01-15"), stavka(izvod, "2026-02-01"),
                               "100", "0", 1);
        bazaNaplata().Execute(
            QStringLiteral("UPDATE FinancijskoVeze SET StatusPrijave = '%1', DatumPrijave = %2"
                           " WHERE ID = '%3'")
                .arg(c.status, c.datum, v));
        const QString stari =
            vrijednostNaplata("SELECT DatumPrijave::text FROM FinancijskoVeze WHERE ID = '" + v + "'");
        if (c.ukloni)
            bazaNaplata().Execute("DELETE FROM FinancijskoVeze WHERE ID = '" + v + "'");
        if (c.bezOdgovora)
            dravik.replaceNextReply(testsupport::FakeHttpsServer::Reply::json(R"({"error":"down"})", 503));
        const size_t prije = dravik.eReports().size();
        const QString poruka = PrijaviOznacene("Financijsko", {naplata(v, "Veza", "1-P1-1", "100.00")}, oib);
        EXPECT_EQ(dravik.eReports().size() - prije, c.poslano);
        if (*c.greska)
            EXPECT_TRUE(
                poruka.startsWith(QStringLiteral("Došlo je do greške kod nekih prijava naplata: \r\n\r\n")) &&
                poruka.contains(c.greska))
                << poruka.toStdString();
        else
            EXPECT_EQ(poruka.toStdString(), "Sve naplate su uspješno prijavljene u poreznu upravu");
        EXPECT_EQ(vrijednostNaplata(
                      "SELECT concat_ws('|', StatusPrijave, CASE WHEN DatumPrijave::text = '" + stari +
                      "' THEN 'stari' ELSE 'novi' END) FROM FinancijskoVeze WHERE ID = '" + v + "'")
                      .toStdString(),
                  c.poslije);
        if (c.bezOdgovora) {
            EXPECT_EQ(PrijaviOznacene("Financijsko", {naplata(v, "Veza", "1-P1-1", "100.00")}, oib),
                      "Sve naplate su uspješno prijavljene u poreznu upravu");
            EXPECT_EQ(vrijednostNaplata("SELECT StatusPrijave FROM FinancijskoVeze WHERE ID = '" + v + "'"),
                      "PRIJAVLJEN U PU");
        }
    }
}

// A bookkeeper removes a link in the ledger on one workstation while its payment is on its way
// to the service from another: the removal waits for the answer and then records the payment
// reported, so the report of a payment that no longer stands in the books can be withdrawn.
TEST_F(PrijavaNaplataTest, ALinkRemovedWhileItsPaymentIsReportedKeepsItsWithdrawal) {
    const QString racun = stavka(ira, "2026-01-20", "1-P1-1", "2026-01-15");
    const QString uplata = stavka(izvod, "2026-02-01");
    bazaNaplata().Execute("UPDATE FinancijskoStavke SET Dugovni = 100, DugovniOtvoren = 100 WHERE ID = '" +
                          racun + "'");
    bazaNaplata().Execute("UPDATE FinancijskoStavke SET Potrazni = 100, PotrazniOtvoren = 100 WHERE ID = '" +
                          uplata + "'");
    vrijednostNaplata("SELECT sp_Zatvori_Stavku('" + racun + "', '" + uplata + "', 0, 100)");
    const QString v = vrijednostNaplata("SELECT ID FROM FinancijskoVeze WHERE Stavka1ID = '" + racun + "'");
    const auto prijave = radnaStanica("naplate_prijave_");
    const auto knjizenje = radnaStanica("naplate_knjizenje_");

    // The report's answer is held until the removal is seen waiting for it: the removal comes
    // while the report is surely on its way.
    dravik.delayNextReply(3000);
    dravik.holdNextReply();
    ado::TADOConnection nadzor;
    nadzor.Open(testsupport::superuserParams());
    const QString pidKnjizenja = knjizenje->ExecuteScalar("SELECT pg_backend_pid()").toString();
    QString poruka;
    std::thread prijava([&] {
        poruka = PrijaviOznacene(*prijave, "Financijsko", {naplata(v, "Veza", "1-P1-1", "100.00")}, oib);
    });
    for (int i = 0; i < 3000 && dravik.eReports().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const size_t primljeno = dravik.eReports().size();
    std::string greskaUklanjanja;
    const int uklanjanjeCekalo = testsupport::pustiKadCeka(
        nadzor, "pid = " + pidKnjizenja, [&] { dravik.releaseHeldReply(); },
        [&] {
            try {
                ledger::knjizenje::OtvoriJednuVezu(*knjizenje, ro, v);
            } catch (const std::exception& e) {
                greskaUklanjanja = e.what();
            }
        });
    prijava.join();
    ASSERT_EQ(primljeno, 1u);
    EXPECT_EQ(uklanjanjeCekalo, 1) << "the removal did not wait for the report";
    EXPECT_EQ(greskaUklanjanja, "");

    EXPECT_EQ(poruka.toStdString(), "Sve naplate su uspješno prijavljene u poreznu upravu");
    EXPECT_EQ(vrijednostNaplata("SELECT count(*) FROM FinancijskoVeze WHERE ID = '" + v + "'"), "0");
    EXPECT_EQ(
        vrijednostNaplata("SELECT string_agg(concat_ws('|', BrojDokumenta, StatusPrijave, PrijavaID = '" +
                          dravik.eReports()[0].reference +
                          "'), ',') FROM FinancijskoOdveze WHERE OibIzdavatelja = '" + oib + "'")
            .toStdString(),
        "1-P1-1|PRIJAVLJEN U PU|t");
}

TEST_F(PrijavaNaplataTest, TheWindowSendsTheMarkedRowsOfTheActiveList) {
    veza(stavka(ira, "2026-01-20", "1-P1-1", "2026-01-15"), stavka(izvod, "2026-02-01"), "100", "0", 1);
    veza(stavka(ira, "2026-01-21", "2-P1-1", "2026-01-16"), stavka(izvod, "2026-02-02"), "20", "0", 1);
    const QString odveza = redakNaplata(
        "INSERT INTO FinancijskoOdveze (BrojDokumenta, DatumIzdavanja, OibIzdavatelja, OibPrimatelja,"
        " DatumNaplate, NaplaceniIznos, NacinPlacanja) VALUES ('6-P1-1', '2026-01-15', '" +
        oib + "', '98765432106', '2026-02-01', 150, 'T')");
    TfrmeIzvjestavanje f(nullptr, "Financijsko knjigovodstvo");
    f.show();
    EXPECT_EQ(f.windowTitle(), "Financijsko knjigovodstvo - eIzvještavanje");
    f.rbNaplataSvi->setChecked(true);
    f.OnFilterChange(false);
    ASSERT_EQ(f.qMain->RecordCount(), 2);
    // No row marked: nothing is sent.
    f.grdMain->clearSelection();
    dijalozi.answer(QMessageBox::Ok, "Sve naplate su uspješno prijavljene u poreznu upravu");
    f.btnPrijaviNaplateClick();
    EXPECT_TRUE(dravik.eReports().empty());
    // The reversal on "Odveze" goes with the opposite sign.
    f.pcPopisi->setCurrentIndex(2);
    f.grdMainOdveze->selectRow(0);
    dijalozi.answer(QMessageBox::Ok, "Sve naplate su uspješno prijavljene u poreznu upravu");
    f.btnPrijaviNaplateClick();
    ASSERT_EQ(dravik.eReports().size(), 1u);
    EXPECT_TRUE(dravik.eReports()[0].naplataXml.contains("<t:naplaceniIznos>-150.00</t:naplaceniIznos>"))
        << dravik.eReports()[0].naplataXml.toStdString();
    EXPECT_EQ(
        vrijednostNaplata("SELECT NoviStatusPrijave FROM FinancijskoOdveze WHERE ID = '" + odveza + "'"),
        "PRIJAVLJEN U PU");
}

// Items still open on the URA and IRA accounts, posted from 1.1.2026 to the end of the previous
// month, get their own pages, shown only when they have rows, and a notice when the window opens;
// closed items, items of other accounts, sides, entities or dates stay out, and nothing is sent
// from those pages.
TEST_F(PrijavaNaplataTest, OpenItemsOfTheUraAndIraAccountsAreShownAndNeverSent) {
    const QDate prosli = QDate::currentDate().addMonths(-1);
    const QDate kraj(prosli.year(), prosli.month(), prosli.daysInMonth());
    if (kraj < QDate(2026, 1, 5))
        GTEST_SKIP() << "no month since January 2026 has ended yet";
    const QString danas = QDate::currentDate().toString(Qt::ISODate);
    TfrmeIzvjestavanje prazan(nullptr, "Financijsko knjigovodstvo");
    prazan.show();
    EXPECT_FALSE(prazan.pcPopisi->isTabVisible(3));
    EXPECT_FALSE(prazan.pcPopisi->isTabVisible(4));
    for (const auto& v : dijalozi.shown())
        EXPECT_FALSE(v.text.contains("otvorene stavke")) << v.text.toStdString();

    // The account of the chart with its description, as the bookkeeper keeps the chart: the shipped
    // account of that number takes the description; the customers' account 1201 and its
    // description "Kupci" are the bookkeeper's own.
    auto konto = [](const char* opis, const char* broj) {
        const auto iliNovi = [](const QString& tablica, const QString& uvjet, const QString& insert) {
            const QString postoji =
                testsupport::connOwner()
                    .ExecuteScalar("SELECT ID FROM " + tablica + " WHERE " + uvjet + " LIMIT 1")
                    .toString();
            return !postoji.isEmpty() ? postoji : redakAdministratora(insert);
        };
        const QString o = iliNovi("OpisiKonta", QStringLiteral("Naziv = '%1'").arg(opis),
                                  QStringLiteral("INSERT INTO OpisiKonta (Naziv) VALUES ('%1')").arg(opis));
        const QString k = iliNovi(
            "KontniPlan", QStringLiteral("Konto = '%1'").arg(broj),
            QStringLiteral("INSERT INTO KontniPlan (Konto, Naziv, OpisKontaID) VALUES ('%1', '%2', '%3')")
                .arg(broj, opis, o));
        testsupport::connOwner().Execute(
            QStringLiteral("UPDATE KontniPlan SET OpisKontaID = '%1' WHERE ID = '%2'").arg(o, k));
        return k;
    };
    const QString ura = konto("URA", "2200"), iraKonto = konto("IRA", "1200"), kupci = konto("Kupci", "1201");
    const QString drugi =
        redakAdministratora("INSERT INTO RadneOrganizacije (Naziv, Naziv1) VALUES ('Drugi', 'Drugi')");
    struct Stavka {
        const char* opis;
        QString roStavke, konto, datum;
        const char *dugovni, *potrazni, *dugovniOtvoren, *potrazniOtvoren;
    };
    const Stavka stavke[] = {
        {"otvoren URA", ro, ura, "2026-01-05", "100", "0", "40", "0"},
        {"zatvoren URA", ro, ura, "2026-01-06", "100", "0", "0", "0"},
        {"URA iz 2025.", ro, ura, "2025-12-31", "70", "0", "70", "0"},
        {"URA ovog mjeseca", ro, ura, danas, "80", "0", "80", "0"},
        {"potražni URA", ro, ura, "2026-01-07", "0", "90", "0", "90"},
        {"otvoren IRA", ro, iraKonto, "2026-01-08", "0", "50", "0", "50"},
        {"drugi subjekt", drugi, ura, "2026-01-09", "60", "0", "60", "0"},
        {"konto kupaca", ro, kupci, "2026-01-10", "30", "0", "30", "0"},
    };
    for (const Stavka& st : stavke) {
        const QString z = redakNaplata(
            QStringLiteral(
                "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum,"
                " Broj) VALUES ('%1', '%2', '%3', %4)")
                .arg(st.roStavke, ira, st.datum)
                .arg(++broj));
        redakNaplata(QStringLiteral("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID,"
                                    " PoslovniPartnerID, Opis, Dugovni, Potrazni, DugovniOtvoren,"
                                    " PotrazniOtvoren) VALUES ('%1', 1, '%2', '%3', '%4', %5, %6, %7, %8)")
                         .arg(z, st.konto, kupac, st.opis, st.dugovni, st.potrazni, st.dugovniOtvoren,
                              st.potrazniOtvoren));
    }

    dijalozi.clear();
    TfrmeIzvjestavanje f(nullptr, "Financijsko knjigovodstvo");
    f.show();
    bool obavijest = false;
    for (const auto& v : dijalozi.shown())
        obavijest = obavijest || v.text == "Postoje otvorene stavke sa kontom URA.\r\n\r\nPostoje otvorene "
                                           "stavke sa kontom IRA.";
    EXPECT_TRUE(obavijest);
    ASSERT_TRUE(f.pcPopisi->isTabVisible(3));
    ASSERT_TRUE(f.pcPopisi->isTabVisible(4));
    EXPECT_EQ(f.pcPopisi->tabText(3), "Otvoreni URA");
    EXPECT_EQ(f.pcPopisi->tabText(4), "Otvoreni IRA");
    auto redovi = [](ado::TADOQuery* q) {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName("Opis").AsString() + "|" +
                     QString::number(q->FieldByName("OtvoreniIznos").AsFloat(), 'f', 2) + "|" +
                     q->FieldByName("PoslovniPartner").AsString() + "|" +
                     q->FieldByName("DatumDokumenta").AsDateTime().toString("yyyy-MM-dd");
        return r;
    };
    EXPECT_EQ(redovi(f.qOtvoreniURA), QStringList({"otvoren URA|40.00|Kupac d.d.|2026-01-05"}));
    EXPECT_EQ(redovi(f.qOtvoreniIRA), QStringList({"otvoren IRA|50.00|Kupac d.d.|2026-01-08"}));
    // A marked open item is not a payment: nothing goes to the service.
    f.pcPopisi->setCurrentIndex(3);
    f.grdOtvoreniURA->selectRow(0);
    dijalozi.answer(QMessageBox::Ok);
    f.btnPrijaviNaplateClick();
    EXPECT_TRUE(dravik.eReports().empty());
}

TEST_F(PrijavaNaplataTest, ErrorCodesAsText) {
    const struct {
        const char* kod;
        const char* tekst;
    } kodovi[] = {{"S001", "S001: Sistemska greška prilikom obrade zahtjeva"},
                  {"S008", "S008: Već postoji zabilježen eRačun s istim identifikatorom"},
                  {"S011", "S011: Nepoznata greška"},
                  {"s004", "s004: Nepoznata greška"}};
    for (const auto& k : kodovi)
        EXPECT_EQ(PrikaziGreskuNeuspjehaPrijave(k.kod), k.tekst);
}

} // namespace
