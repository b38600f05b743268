// The automatic posting of issued invoices and cash sales on the test database, run by a program
// user: every rate slot, return fee, consumption tax, goods with their own revenue account and
// products against other goods, each voucher worked out by hand in the tables below; the payment
// split of cash sales and of the partial storno of a cash advance; refusals; a second run; two users posting
// one period at once; a run killed in the middle; documents changed on another workstation after
// the run listed them; and a run in batches set against the same run one document at a time.
#include "ledger/automatsko/AutomatskoKnjizenje.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "funkcije/FiskalniRacun.h"
#include "ledger/automatsko/tests/KnjigovodjaAutomatskog.h"
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "ledger/tests/KontaUPlanu.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "sales/dokumenti/StornoDokumenta.h"
#include "tax/PredaniObrazacPDV.h"
#include "tax/PunjenjePDV.h"
#include "testsupport/PostavkeUProzoru.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTextStream>
#include <QThread>
#include <atomic>
#include <cmath>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace ledger::automatsko;

namespace {

const QString kLozinka = QStringLiteral("Knjig-7");

// The first column of the first row, as printable text.
std::string red(const QString& sql) {
    return tekst(sql).toStdString();
}

QString korisnikIme() {
    return "knjigovoda_" + QString::number(QCoreApplication::applicationPid());
}

// A connection of the program user who posts (made by KreirajKorisnika, as the administrator
// makes one).
std::unique_ptr<ado::TADOConnection> kaoKnjigovoda() {
    static bool napravljen = false;
    if (!napravljen) {
        testsupport::kreirajKorisnikaPrograma(korisnikIme(), kLozinka);
        // His job's rights: adding to the general ledger and changing it (the filed VAT return).
        for (const char* pravo : {"Dodavanje", "Izmjena"})
            testsupport::dajPravoModulaKorisniku(korisnikIme(), QStringLiteral("Financijsko knjigovodstvo"),
                                                 QString::fromLatin1(pravo));
        napravljen = true;
    }
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = korisnikIme();
    p.Password = kLozinka;
    auto c = std::make_unique<ado::TADOConnection>();
    c->Open(p);
    return c;
}

class Knjizenje : public ::testing::Test {
protected:
    QString ro, pj, pjPotrosnja, partner, racuni, gotovinski, racun, gotovinski1, ira, dokIRA, dokGR,
        namjena0;
    QString proizvod, ostalo, vlastitiKonto, statusZ;
    QMap<QString, QString> konta; // account number -> ID
    std::unique_ptr<ado::TADOConnection> conn;
    QStringList poruke;

    // The run's own account of the number (account numbers are unique, and the chart a new
    // installation ships has many of these numbers): the number followed by the run's suffix.
    // The run's accounts added in the chart's window by the bookkeeper who keeps the chart, each of
    // the shipped kind named; the key of the first.
    QString konto(const QString& broj, const QString& vrsta) { return konta_({broj}, vrsta); }
    QString konta_(const QStringList& brojevi, const QString& vrsta) {
        const QString vk = tekst("SELECT ID FROM VrsteKonta WHERE Naziv = " + lit(vrsta) + " LIMIT 1");
        std::vector<std::pair<QString, Polja>> redovi;
        for (const QString& broj : brojevi)
            redovi.push_back(
                {broj + "-" + sufiksKonta(),
                 {{"Konto", broj + "-" + sufiksKonta()}, {"Naziv", "Konto " + broj}, {"VrstaKontaID", vk}}});
        const QStringList id = ledgertest::kontaUPlanu(db(), redovi);
        for (qsizetype i = 0; i < id.size(); ++i)
            konta[brojevi[i]] = id[i];
        return id.value(0);
    }

    using Polja = ledgertest::PoljaKonta;
    // The fields of the run's account `broj` typed in the chart's window and saved.
    void uPlanu(const QString& broj, const Polja& polja) {
        ledgertest::kontaUPlanu(db(), {{broj + "-" + sufiksKonta(), polja}});
    }

    // An output book added in the output books' register by the bookkeeper, an EU book or not; its
    // key, empty after a refusal naming the register's message.
    QString knjigaIRA(const QString& naziv, bool eu) {
        testsupport::ScriptedDialogs seam;
        seam.allowUnscriptedNotices(true);
        framework::ShellHooks& h = framework::shellHooks();
        ado::TADOConnection* prije = h.connMain;
        h.connMain = &db();
        {
            ledger::pdv::TfrmFinancijskoKnjigeIRA f(nullptr, QStringLiteral("Financijsko knjigovodstvo"));
            f.RunCreate();
            f.show();
            framework::Guard([&] {
                f.qMain->Append();
                f.qMain->FieldByName("Naziv").SetAsString(naziv);
                f.qMain->FieldByName("KnjigaEU").SetAsBoolean(eu);
                seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite spremiti promjene?"));
                f.qMain->Post();
            });
            if (f.qMain->State() != ado::dsBrowse) {
                ADD_FAILURE() << naziv.toStdString() << " not saved: " << seam.lastText().toStdString();
                framework::Guard([&] { f.qMain->Cancel(); });
            }
        }
        h.connMain = prije;
        return tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = " + lit(naziv));
    }

    // The bookkeeper's own sales settings ("Prodaja - Postavke") typed in on his connection and
    // confirmed; the window's messages, empty when it saved them.
    std::string postavkeProdaje(const Polja& polja) {
        testsupport::ScriptedDialogs seam;
        seam.allowUnscriptedNotices(true);
        sales::TfrmFakturiranjePostavke f(nullptr, *conn);
        f.RunCreate();
        f.show();
        if (!testsupport::upisiUPostavke(f, polja))
            return "not typed";
        f.btnPotvrdi->click();
        return testsupport::porukeProzora(seam);
    }

    static QString sufiksKonta() { return QString::number(QCoreApplication::applicationPid()); }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(db());
        // The suite's own user keeps the posting rules, the chart's accounts and the vouchers the
        // tests start from, as the bookkeeper who keeps the ledger and its important master data,
        // in every year (given once); the entity and its units are the administrator's.
        static const bool knjigovoda =
            (automatskotest::knjigovodja({"Dodavanje", "Izmjena"}, true, true), true);
        (void)knjigovoda;
        ado::TADOConnection& uprava = testsupport::connOwner();
        automatskotest::oslobodiProknjizene();
        uprava.Execute("DELETE FROM FakturiranjeFinancijsko; DELETE FROM FinancijskoIRA; DELETE FROM "
                       "FinancijskoStavke; DELETE FROM FinancijskoZaglavlja; DELETE FROM FakturiranjeStavke; "
                       "DELETE FROM FakturiranjeZaglavlja; UPDATE FakturiranjeRoba SET KontoID = NULL; "
                       "DELETE FROM KontniPlan WHERE Konto LIKE " +
                       lit("%-" + sufiksKonta()));
        // The code lists the rules name, beside those a new installation ships.
        const auto dodaj = [&uprava](const QString& tablica, const QString& stupac, const QString& vrijednost,
                                     const QString& naziv) {
            if (tekst("SELECT count(*) FROM " + tablica + " WHERE " + stupac + " = " + lit(vrijednost)) ==
                "0")
                uprava.Execute("INSERT INTO " + tablica + " (" + stupac +
                               (stupac == "Naziv" ? QString() : ", Naziv") + ") VALUES (" + lit(vrijednost) +
                               (stupac == "Naziv" ? QString() : ", " + lit(naziv)) + ")");
        };
        dodaj("StatusiKnjizenja", "Oznaka", "Z", QStringLiteral("Zaključen dokument"));
        dodaj("StatusiKnjizenja", "Oznaka", "O", QStringLiteral("Obrađeni dokument"));
        dodaj("StatusiKnjizenja", "Oznaka", "S", QStringLiteral("Storniran dokument"));
        dodaj("StatusiKnjizenja", "Oznaka", "R", QStringLiteral("Rezerviran"));
        dodaj("StatusiKnjizenja", "Oznaka", "K", QStringLiteral("Knjižen u financijsko knjigovodstvo"));
        statusZ = tekst("SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'Z'");
        dodaj("FinancijskoStatusi", "Oznaka", "A", QStringLiteral("Automatski generirana"));
        for (const QString& strana : {QStringLiteral("Dugovna"), QStringLiteral("Potražna")})
            dodaj("Strane", "Naziv", strana, {});
        for (const QString& vrsta :
             {QStringLiteral("Analitički"), QStringLiteral("Analitički s mjestom troška"),
              QStringLiteral("Mjesto troška"), QStringLiteral("Sintetički")})
            dodaj("VrsteKonta", "Naziv", vrsta, {});
        konto("1200", "Analitički");
        konta_({"7500", "7510", "7520", "7530", "7540", "7550", "7560", "7570", "2400", "2401", "2402",
                "2403", "2404", "2405", "2410", "2420", "1020", "1021", "1022", "1023", "1024", "1025"},
               "Sintetički");
        vlastitiKonto = konto("7601", "Analitički");
        konto("7602", "Mjesto troška");
        const QString mt = novi("INSERT INTO MjestaTroska (Naziv) VALUES ('Trgovina')");
        ro = noviAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, RacuniPozivNaBrojPrefiks, RacuniPozivNaBrojSufiks) VALUES "
            "('Knjiženje d.o.o.', 'HR01 ', '-26')");
        pj = noviAdministratora(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
            "MjestoTroskaID) VALUES (" +
            lit(ro) + ", 'Veleprodaja', 'VP', 'P1', " + lit(mt) + ")");
        pjPotrosnja = noviAdministratora(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
            "FiskalnaOznakaPJ, PorezNaPotrosnju) VALUES (" +
            lit(ro) + ", 'Caffe', 'CF', 'P2', 1)");
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac d.d.')");
        racuni = novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
        gotovinski = novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
        // The shipped voucher kinds of issued invoices and of the daily takings, and the shipped book
        // of issued invoices.
        dokIRA = tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Izlazni računi'");
        dokGR = tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Dnevni prometi'");
        ira = tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga izlaznih računa'");
        ASSERT_FALSE(dokIRA.isEmpty() || dokGR.isEmpty() || ira.isEmpty());
        // The shipped purpose "Neoporezivo".
        namjena0 = tekst("SELECT ID FROM FakturiranjeNamjene WHERE Naziv = 'Neoporezivo' LIMIT 1");
        ASSERT_FALSE(namjena0.isEmpty());
        proizvod = novi("INSERT INTO FakturiranjeRoba (Naziv, Proizvod) VALUES ('Kruh', 1)");
        ostalo = novi("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Sok')");
        const QString d = tekst("SELECT ID FROM Strane WHERE Naziv = 'Dugovna'");
        const QString p = tekst("SELECT ID FROM Strane WHERE Naziv = 'Potražna'");
        // The rule set "Računi": customer 1200; products' revenue 7500 (0 %), 7520 (13 %), 7530 (25 %),
        // 7540 (5 %); other goods' revenue 7510 (all rates); VAT 2400 (13 %), 2401 (25 %), 2402 (5 %),
        // other goods' VAT 2403, 2404, 2405; return fee 2410, consumption tax 2420.
        const QString pravila =
            QStringLiteral("KnjizenjeDokumentID = %1, KnjizenjeOpis = 'IR ', KnjizenjeKnjigaIRAID = %2, "
                           "KnjizenjeUkupanIznosKontoID = %3, KnjizenjeUkupanIznosStranaID = %4");
        QStringList s = {pravila.arg(lit(dokIRA), lit(ira), lit(konta["1200"]), lit(d))};
        auto slot = [&](const QString& naziv, const QString& broj) {
            s << QStringLiteral("Knjizenje%1KontoID = %2, Knjizenje%1StranaID = %3")
                     .arg(naziv, lit(konta[broj]), lit(p));
        };
        slot("ProizvodiPrihod0", "7500");
        slot("ProizvodiPrihod10", "7520");
        slot("ProizvodiPrihod22", "7530");
        slot("ProizvodiPrihod23", "7540");
        slot("ProizvodiPDV10", "2400");
        slot("ProizvodiPDV22", "2401");
        slot("ProizvodiPDV23", "2402");
        slot("ProizvodiPovratnaNaknada", "2410");
        slot("ProizvodiPorezNaPotrosnju", "2420");
        for (const char* x : {"Prihod0", "Prihod10", "Prihod22", "Prihod23"})
            slot(QString("Ostalo") + x, "7510");
        slot("OstaloPDV10", "2403");
        slot("OstaloPDV22", "2404");
        slot("OstaloPDV23", "2405");
        slot("OstaloPovratnaNaknada", "2410");
        slot("OstaloPorezNaPotrosnju", "2420");
        racun = novi(
            "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, FiskalnaOznakaBlagajne) VALUES ('Račun', " +
            lit(racuni) + ", '1')");
        db().Execute("UPDATE FakturiranjeDokumenti SET " + s.join(", ") + " WHERE ID = " + lit(racun));
        // The rule set "Krajnja potrošnja": totals 1200 debit and 1021 credit, payments 1020 ... 1025
        // debit, the same item slots.
        QStringList g = {
            QStringLiteral("KnjizenjeGRDokumentID = %1, KnjizenjeGROpis = 'GR ', KnjizenjeGRKnjigaIRAID = %2")
                .arg(lit(dokGR), lit(ira))};
        auto gslot = [&](const QString& naziv, const QString& broj, const QString& strana) {
            g << QStringLiteral("KnjizenjeGR%1KontoID = %2, KnjizenjeGR%1StranaID = %3")
                     .arg(naziv, lit(konta[broj]), lit(strana));
        };
        gslot("UkupanIznos1", "1200", d);
        gslot("UkupanIznos2", "1021", p);
        gslot("Gotovina", "1020", d);
        gslot("Cekovi", "1022", d);
        gslot("Kartice", "1023", d);
        gslot("Kredit", "1024", d);
        gslot("Ostalo", "1025", d);
        for (const QString& x : s.mid(1)) {
            const QString naziv = x.section("KontoID", 0, 0).mid(QString("Knjizenje").size());
            const QString broj = konta.key(x.section("'", 1, 1));
            gslot(naziv, broj, p);
        }
        gotovinski1 = novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Gotovinski račun', " +
                           lit(gotovinski) + ")");
        db().Execute("UPDATE FakturiranjeDokumenti SET " + g.join(", ") + " WHERE ID = " + lit(gotovinski1));
        conn = kaoKnjigovoda();
        // A test may close a month of the bookkeeper's period; each starts with every date open.
        testsupport::postaviRazdobljeKnjizenja(*conn);
    }

    OkruzenjeKnjizenja okruzenje(ado::TADOConnection& c) {
        OkruzenjeKnjizenja o{c, ro, korisnikIme(), QDate(2026, 3, 2), {}, {}};
        o.Poruka = [this](const QString& t) { poruke << t; };
        return o;
    }

    struct Linija {
        QString roba;
        double iznos;
        double stopa;
        double naknada = 0;
        double potrosnja = 0;
        QString namjena = {};
    };
    // A closed document with its lines (written open, then closed, as the forms do).
    QString dokument(const QString& vrsta, const QString& jedinica, int broj, const QDate& datum,
                     const QList<Linija>& linije, const QString& placanje = "0, 0, 0, 0, 0",
                     const QString& popusti = "NULL, NULL, NULL") {
        const QString z =
            novi(QStringLiteral(
                     "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                     "DokumentFakturiranjaID, PoslovnaJedinicaID, PoslovniPartnerID, Broj, "
                     "FiskalniBroj, Datum, DatumIzdavanja, Valuta, Zakljucen, Gotovina, Cekovi, "
                     "Kartice, Kredit, Ostalo, Popust1, Popust2, Provizija) VALUES (%1, %2, %3, %4, %5, %5, "
                     "'%6', '%6', '%7', 1, %8, %9)")
                     .arg(lit(ro), lit(vrsta), lit(jedinica), lit(partner))
                     .arg(broj)
                     .arg(datum.toString(Qt::ISODate), datum.addDays(15).toString(Qt::ISODate), placanje,
                          popusti));
        for (const Linija& l : linije)
            testsupport::vlasnikVeze(db()).Execute(
                QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, IzlazniIznos, "
                               "PovratnaNaknadaIznos, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, "
                               "NamjenaID) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                    .arg(lit(z), lit(l.roba))
                    .arg(l.iznos)
                    .arg(l.naknada)
                    .arg(l.stopa)
                    .arg(l.potrosnja)
                    .arg(l.namjena.isEmpty() ? QString("NULL") : lit(l.namjena)));
        db().Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + lit(statusZ) +
                     " WHERE ID = " + lit(z));
        return z;
    }

    // The voucher of a document, one text per item: number, account, debit or credit, partner.
    QStringList temeljnica(const QString& z) {
        return tekst("SELECT string_agg(s.RedniBroj || ' ' || split_part(k.Konto, '-', 1) || ' ' || CASE "
                     "WHEN s.Dugovni <> 0 "
                     "THEN 'D' || "
                     "ROUND(s.Dugovni, 2)::text ELSE 'P' || ROUND(s.Potrazni, 2)::text END || CASE WHEN "
                     "s.PoslovniPartnerID IS NOT NULL THEN ' partner' ELSE '' END, '|' ORDER BY s.RedniBroj) "
                     "FROM FakturiranjeFinancijsko f JOIN FinancijskoStavke s ON s.ZaglavljeID = "
                     "f.FinancijskoZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID WHERE "
                     "f.FakturiranjeZaglavljeID = " +
                     lit(z))
            .split('|', Qt::SkipEmptyParts);
    }

    // A document's status letter ("-" without one) and the number of its links to vouchers.
    QString oznakaIVeze(const QString& z) {
        return tekst(
            "SELECT ISNULL(sk.Oznaka, '-') || ' ' || (SELECT count(*) FROM FakturiranjeFinancijsko f "
            "WHERE f.FakturiranjeZaglavljeID = z.ID) FROM FakturiranjeZaglavlja z LEFT JOIN "
            "StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID WHERE z.ID = " +
            lit(z));
    }

    // An invoice of the customer entered by hand in the output-VAT book: a journal voucher with the
    // customer's item and its book row. The voucher's key.
    QString uKnjiziIRA(const QString& brojRacuna, const QString& datum) {
        const QString t =
            novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, Broj, Datum) VALUES (" + lit(ro) +
                 ", 1, " + lit(datum) + ")");
        const QString st =
            novi("INSERT INTO FinancijskoStavke (ZaglavljeID, KontoID, PoslovniPartnerID) VALUES (" + lit(t) +
                 ", " + lit(konta["1200"]) + ", " + lit(partner) + ")");
        db().Execute("INSERT INTO FinancijskoIRA (StavkaID, BrojIzlaznogRacuna, DatumDokumenta) VALUES (" +
                     lit(st) + ", " + lit(brojRacuna) + ", " + lit(datum) + ")");
        return t;
    }

    // Runs the step while another workstation's transaction is open on `druga`, and commits that
    // transaction as soon as the posting user's connection waits on a lock (after 30 s at the
    // latest). Whether it waited.
    bool potvrdiKadKnjizenjeCeka(ado::TADOConnection& druga, const std::function<void()>& korak) {
        // Watched by the same user: another user's sessions show no wait.
        auto nadzor = kaoKnjigovoda();
        const QString pid = conn->ExecuteScalar("SELECT pg_backend_pid()").toString();
        std::atomic<bool> ceka{false};
        std::thread t([&] {
            QElapsedTimer sat;
            sat.start();
            while (!ceka && sat.elapsed() < 30000) {
                ceka = nadzor
                           ->ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid +
                                           " AND wait_event_type = 'Lock' AND wait_event <> 'extend'")
                           .toInt() == 1;
                if (!ceka)
                    QThread::msleep(20);
            }
            druga.CommitTrans();
        });
        korak();
        t.join();
        return ceka;
    }

    QString stanje(const QString& z) {
        return tekst(
            "SELECT sk.Oznaka || '/' || ISNULL((SELECT fs.Oznaka FROM FakturiranjeFinancijsko f JOIN "
            "FinancijskoZaglavlja t ON t.ID = f.FinancijskoZaglavljeID JOIN FinancijskoStatusi fs ON fs.ID = "
            "t.StatusID WHERE f.FakturiranjeZaglavljeID = z.ID), '-') FROM FakturiranjeZaglavlja z JOIN "
            "StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID WHERE z.ID = " +
            lit(z));
    }

    // The advance goods of a cash sale whose kind issues advance receipts, for a user who may add
    // sales documents.
    QString predujamskaRoba() {
        testsupport::dajPravoModula("Prodaja", "Dodavanje");
        db().Execute("UPDATE FakturiranjeDokumenti SET RacuniZaPredujam = 1 WHERE ID = " + lit(gotovinski1));
        return novi("INSERT INTO FakturiranjeRoba (Naziv, Predujam) VALUES ('Predujam', 1)");
    }

    // A closed cash advance receipt of 100.00 at 25 %, paid as `placanje` says (cash, cheques, card,
    // credit, other), with the quantity, price and paid total the storno dialog reads.
    QString placeniPredujam(const QString& roba, int broj, const QString& placanje) {
        const QString predujam =
            dokument(gotovinski1, pj, broj, QDate(2026, 3, 1), {{roba, 100.00, 25}}, placanje);
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE FakturiranjeStavke SET IzlaznaKolicina = 1, IzlaznaCijena = 100 WHERE ZaglavljeID = " +
            lit(predujam) +
            "; UPDATE FakturiranjeZaglavlja SET IznosUkupnoPotrazuje = 100, Uplata = 100 WHERE ID = " +
            lit(predujam));
        return predujam;
    }

    // Cancels `iznos` of an advance as the storno dialog does and closes the storno at once, as for a
    // fiscalized receipt. The storno's id, or empty when closing it was refused.
    QString stornirajDioPredujma(sales::dokumenti::StornoDokumenta& st, const QString& predujam, double iznos,
                                 const QDate& valuta = {}) {
        sales::dokumenti::ZahtjevStorna z;
        z.izvorID = predujam;
        z.radnaOrganizacijaID = ro;
        z.poslovnaJedinicaID = pj;
        z.dokumentID = gotovinski1;
        z.datum = QDate(2026, 3, 2);
        z.valuta = valuta;
        z.klasaVlasnika = "Gotovinski računi";
        z.stornoIznosPredujma = iznos;
        z.korisnik = "blagajnik";
        const sales::dokumenti::RezultatStorna r = st.Storniraj(z);
        return st.ZakljuciIFiskaliziraj(r.id, [](const QString&, const QString&) { return true; })
                   ? r.id
                   : QString();
    }
};

// Every rate slot of an invoice, products against other goods, a goods item with its own
// (analytic) revenue account and a return fee. Worked by hand:
//   products: 0 % 100.00; 5 % 105.00 = 100.00 + 5.00; 13 % 56.50 = 50.00 + 6.50; 25 % 250.00 = 200.00 + 50.00
//   other goods at 25 %: 125.00 (100.00 on 7510), 62.50 on its own account 7601 (50.00), 13.00 with a
//   return fee of 0.50 (12.50 gross = 10.00 on 7510); their VAT (125 + 62.50 + 12.50) x 25/125 = 40.00.
TEST_F(Knjizenje, AnInvoiceOfEveryRateSlotBalancesToTheCentAsWorkedByHand) {
    const QString vlastita =
        novi("INSERT INTO FakturiranjeRoba (Naziv, KontoID) VALUES ('Usluga', " + lit(vlastitiKonto) + ")");
    const QString z = dokument(racun, pj, 12, QDate(2026, 2, 10),
                               {{proizvod, 100.00, 0, 0, 0, namjena0},
                                {proizvod, 105.00, 5},
                                {proizvod, 56.50, 13},
                                {proizvod, 250.00, 25},
                                {ostalo, 125.00, 25},
                                {vlastita, 62.50, 25},
                                {ostalo, 13.00, 25, 0.50}});
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune(z, racun, true, {}, {}, true), 1);
    EXPECT_EQ(temeljnica(z),
              QStringList({"1 1200 D712.00 partner", "2 7500 P100.00", "3 7520 P50.00", "4 7540 P100.00",
                           "5 7530 P200.00", "6 7510 P110.00", "7 7601 P50.00 partner", "8 2410 P0.50",
                           "9 2400 P6.50", "10 2402 P5.00", "11 2401 P50.00", "12 2404 P40.00"}));
    EXPECT_EQ(stanje(z), "K/A");
    // The book row: 100.00 zero-rated and 0.50 return fee not subject to VAT; 25 % base
    // 250/1.25 + 200/1.25 = 360.00.
    EXPECT_EQ(red("SELECT concat_ws(' ', i.BrojIzlaznogRacuna, i.UkupanIznos, i.NePodlijezeOporezivanju, "
                  "i.Osnovica5, i.Porez5, i.Osnovica13, i.Porez13, i.Osnovica25, i.Porez25, s.RedniBroj, "
                  "s.VeznaOznaka, i.KnjigaID = " +
                  lit(ira) + ") FROM FinancijskoIRA i JOIN FinancijskoStavke s ON s.ID = i.StavkaID"),
              "12-P1-1 712.0000 100.5000 100.0000 5.0000 50.0000 6.5000 360.0000 90.0000 1 HR01 12-26 t");
    EXPECT_EQ(red("SELECT concat_ws(' ', Dugovni, Potrazni, Opis, Broj) FROM FinancijskoZaglavlja"),
              "712.0000 712.0000 IR 12-P1-1 1");
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

// A unit with consumption tax: 128.00 at 25 % VAT and 3 % tax is 100.00 net, 3.00 tax, 25.00 VAT; an
// invoice of 2025 carries the year in its number.
TEST_F(Knjizenje, ConsumptionTaxComesOutOfTheGrossAndTheYearEndsTheNumberBefore2026) {
    const QString z = dokument(racun, pjPotrosnja, 7, QDate(2025, 12, 31), {{ostalo, 128.00, 25, 0, 3}});
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune(z, racun, true, {}, {}, true), 1);
    EXPECT_EQ(temeljnica(z),
              QStringList({"1 1200 D128.00 partner", "2 7510 P100.00", "3 2420 P3.00", "4 2404 P25.00"}));
    EXPECT_EQ(tekst("SELECT concat_ws(' ', BrojIzlaznogRacuna, PorezNaPotrosnju, Osnovica25, Porez25) FROM "
                    "FinancijskoIRA"),
              "7-P2-1/2025 3.0000 100.0000 25.0000");
}

// The payment split of cash sales (125.00 of other goods at 25 %: 100.00 revenue, 25.00 VAT).
TEST_F(Knjizenje, CashSalesPostTheirTotalsAndEachPaymentKind) {
    const struct {
        const char* placanje; // cash, transfer, cards, credit, other
        QStringList placanja;
    } slucajevi[] = {
        {"0, 0, 125, 0, 0", {"3 1023 D125.00"}},
        {"0, 0, 0, 0, 0", {"3 1020 D125.00"}},
        {"30, 0, 95, 0, 0", {"3 1020 D30.00", "4 1023 D95.00"}},
        {"0, 0, 0, 125, 0", {"3 1024 D125.00"}},
        {"0, 25, 0, 0, 100", {"3 1022 D25.00", "4 1025 D100.00"}},
    };
    int broj = 1;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.placanje);
        const QString z =
            dokument(gotovinski1, pj, broj++, QDate(2026, 3, 1), {{ostalo, 125.00, 25}}, s.placanje);
        AutomatskoKnjizenje k(okruzenje(*conn));
        EXPECT_EQ(k.KnjiziGotovinskeRacune(z, gotovinski1, true, {}, {}), 1);
        QStringList ocekivano = {"1 1200 D125.00 partner", "2 1021 P125.00"};
        ocekivano << s.placanja;
        const int n = static_cast<int>(ocekivano.size());
        ocekivano << QString("%1 7510 P100.00").arg(n + 1) << QString("%1 2404 P25.00").arg(n + 2);
        EXPECT_EQ(temeljnica(z), ocekivano);
        EXPECT_EQ(stanje(z), "K/A");
    }
    EXPECT_EQ(tekst("SELECT string_agg(concat_ws(' ', UkupanIznos, Osnovica25, Porez25), ',') FROM "
                    "(SELECT DISTINCT UkupanIznos, Osnovica25, Porez25 FROM FinancijskoIRA) x"),
              "125.0000 100.0000 25.0000");
}

// A period run posts what it may, refuses the invoice already in the book with its reason, and a
// second run posts nothing; a cash sale linked already but marked "Z" gets "K" and no second voucher.
TEST_F(Knjizenje, APeriodRunRefusesWithReasonsAndASecondRunPostsNothing) {
    const QString a = dokument(racun, pj, 1, QDate(2026, 2, 1), {{ostalo, 125.00, 25}});
    const QString b = dokument(racun, pj, 2, QDate(2026, 2, 2), {{ostalo, 250.00, 25}});
    const QString c = dokument(racun, pj, 3, QDate(2026, 2, 3), {{ostalo, 12.50, 25}});
    // Invoice 2 sits in the output-VAT book already (entered by hand in the journal).
    const QString t = uKnjiziIRA("2-P1-1", "2026-02-02");
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, true, QDate(2026, 2, 1), QDate(2026, 2, 28), true), 2);
    ASSERT_EQ(k.Rezultat().Odbijeni.size(), 1);
    EXPECT_EQ(k.Rezultat().Odbijeni[0].ZaglavljeID.toLower(), "{" + b.toLower() + "}");
    EXPECT_EQ(poruke, QStringList({"Račun 2-P1-1 je već uvezen u knjigu IRA."}));
    EXPECT_EQ(stanje(a), "K/A");
    EXPECT_EQ(stanje(b), "Z/-");
    EXPECT_EQ(stanje(c), "K/A");
    // Numbers continue per voucher kind and year: 1 and 2.
    EXPECT_EQ(tekst("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM FinancijskoZaglavlja WHERE "
                    "DokumentKnjizenjaID = " +
                    lit(dokIRA)),
              "1,2");
    AutomatskoKnjizenje opet(okruzenje(*conn));
    EXPECT_EQ(opet.KnjiziIzlazneRacune({}, racun, false, QDate(2026, 2, 1), QDate(2026, 2, 28), false), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeFinancijsko"), "2");

    const QString g = dokument(gotovinski1, pj, 9, QDate(2026, 2, 5), {{ostalo, 125.00, 25}});
    // An earlier run's link, its status lost: written as that run left it.
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO FakturiranjeFinancijsko (FakturiranjeZaglavljeID, FinancijskoZaglavljeID) VALUES (" +
        lit(g) + ", " + lit(t) + ")");
    AutomatskoKnjizenje gr(okruzenje(*conn));
    EXPECT_EQ(gr.KnjiziGotovinskeRacune({}, gotovinski1, true, QDate(2026, 2, 1), QDate(2026, 2, 28)), 0);
    EXPECT_EQ(tekst("SELECT sk.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja sk ON sk.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = " +
                    lit(g)),
              "K");
}

// The customer of one invoice among others of a batch is deleted on another workstation before the
// run: the batch refuses as a whole, and then only that invoice is left, with the reason of the
// voucher that named the customer no longer there; the others are posted, numbered 1 and 2.
TEST_F(Knjizenje, AnInvoiceOfACustomerDeletedMeanwhileIsRefusedAloneInsideABatch) {
    const QString kupac = partner;
    const QString a = dokument(racun, pj, 1, QDate(2026, 2, 1), {{ostalo, 125.00, 25}});
    partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Obrisani kupac')");
    const QString obrisani = partner;
    const QString b = dokument(racun, pj, 2, QDate(2026, 2, 2), {{ostalo, 250.00, 25}});
    partner = kupac;
    const QString c = dokument(racun, pj, 3, QDate(2026, 2, 3), {{proizvod, 113.00, 13}});
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM PoslovniPartneri WHERE ID = " + lit(obrisani));
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, false, QDate(2026, 2, 1), QDate(2026, 2, 28), false), 2);
    ASSERT_EQ(k.Rezultat().Odbijeni.size(), 1);
    EXPECT_EQ(k.Rezultat().Odbijeni[0].ZaglavljeID.toLower(), "{" + b.toLower() + "}");
    EXPECT_TRUE(
        k.Rezultat().Odbijeni[0].Razlog.contains("Poslovni partner više ne postoji: obrisan je ili spojen s "
                                                 "drugim (financijskozaglavlja.poslovnipartnerid)."))
        << k.Rezultat().Odbijeni[0].Razlog.toStdString();
    EXPECT_EQ(stanje(a), "K/A");
    EXPECT_EQ(stanje(b), "Z/-");
    EXPECT_EQ(stanje(c), "K/A");
    EXPECT_EQ(tekst("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM FinancijskoZaglavlja WHERE "
                    "DokumentKnjizenjaID = " +
                    lit(dokIRA)),
              "1,2");
    // Nothing of the refused invoice: no voucher names its customer, no book row or link is left.
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja WHERE PoslovniPartnerID = " + lit(obrisani)) +
                  tekst("SELECT count(*) FROM FinancijskoStavke WHERE PoslovniPartnerID = " + lit(obrisani)) +
                  tekst("SELECT count(*) FROM FinancijskoIRA") +
                  tekst("SELECT count(*) FROM FakturiranjeFinancijsko"),
              "0022");
}

// February's VAT return has been produced: a run over February and March leaves February's invoice
// with the book's reason (its voucher, items and link not written either) and posts March's two in
// the same batch, numbered 1 and 2.
TEST_F(Knjizenje, AnInvoiceOfAFiledVATPeriodIsRefusedAloneInsideABatch) {
    const QString a = dokument(racun, pj, 1, QDate(2026, 3, 2), {{ostalo, 125.00, 25}});
    const QString b = dokument(racun, pj, 2, QDate(2026, 2, 16), {{ostalo, 250.00, 25}});
    const QString c = dokument(racun, pj, 3, QDate(2026, 3, 3), {{proizvod, 113.00, 13}});
    tax::ZapisiPredaniObrazacPDV(*conn, QStringLiteral("Financijsko"), ro, QDate(2026, 2, 1),
                                 QDate(2026, 2, 28));
    const auto otvori = qScopeGuard([&] {
        testsupport::connOwner().Execute("DELETE FROM PDVPredaniObrasci WHERE RadnaOrganizacijaID = " +
                                         lit(ro));
    });
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, false, QDate(2026, 2, 1), QDate(2026, 3, 31), false), 2);
    ASSERT_EQ(k.Rezultat().Odbijeni.size(), 1);
    EXPECT_EQ(k.Rezultat().Odbijeni[0].ZaglavljeID.toLower(), "{" + b.toLower() + "}");
    EXPECT_TRUE(k.Rezultat().Odbijeni[0].Razlog.contains(
        "Ne možete dodati zapis knjige IRA u razdoblje za koje je predan obrazac PDV"))
        << k.Rezultat().Odbijeni[0].Razlog.toStdString();
    EXPECT_EQ(stanje(a), "K/A");
    EXPECT_EQ(stanje(b), "Z/-");
    EXPECT_EQ(stanje(c), "K/A");
    EXPECT_EQ(tekst("SELECT string_agg(Broj::text || ' ' || Datum::date::text, ',' ORDER BY Broj) FROM "
                    "FinancijskoZaglavlja WHERE DokumentKnjizenjaID = " +
                    lit(dokIRA)),
              "1 2026-03-02,2 2026-03-03");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoIRA") +
                  tekst("SELECT count(*) FROM FakturiranjeFinancijsko"),
              "22");
}

// The audit stamps of posted vouchers and items carry the poster's login; a bookkeeper who writes a
// voucher or an item naming another user in its stamps, or changes a stamp to another user, gets his
// own login there all the same (the times he gives stay, as an import gives them).
TEST_F(Knjizenje, AuditStampsCarryTheSessionsLoginWhateverTheWriterGives) {
    dokument(racun, pj, 1, QDate(2026, 3, 2), {{ostalo, 125.00, 25}});
    AutomatskoKnjizenje k(okruzenje(*conn));
    ASSERT_EQ(k.KnjiziIzlazneRacune({}, racun, false, QDate(2026, 3, 1), QDate(2026, 3, 31), false), 1);
    const QString ja = korisnikIme();
    EXPECT_EQ(
        tekst("SELECT string_agg(DISTINCT InsertUser || '/' || UpdateUser, ',') FROM (SELECT InsertUser, "
              "UpdateUser FROM FinancijskoZaglavlja UNION ALL SELECT InsertUser, UpdateUser FROM "
              "FinancijskoStavke) x"),
        ja + "/" + ja);
    struct Slucaj {
        const char* naziv;
        QString upis;  // the statement the bookkeeper's connection runs
        QString redak; // the row it wrote or changed
        QString ocekivano;
    };
    const QString kolone =
        QStringLiteral("InsertUser || '/' || UpdateUser || ' ' || InsertTime::date || ' ' || "
                       "UpdateTime::date");
    const QString zaglavlje = "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                              "Broj, Datum, InsertTime, "
                              "InsertUser, UpdateTime, UpdateUser) VALUES (" +
                              lit(ro) + ", " + lit(dokIRA) +
                              ", (SELECT max(Broj) + 1 FROM FinancijskoZaglavlja), '2026-03-05', "
                              "'2026-03-01', %1, '2026-03-01', %2) "
                              "RETURNING ID";
    // A voucher of the journal (not a posted one, whose items are held) for the items' cases.
    const QString rucna = conn->ExecuteScalar(zaglavlje.arg("NULL", "NULL")).toString();
    const QString stavka =
        "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni, "
        "InsertTime, InsertUser, UpdateTime, UpdateUser) VALUES (" +
        lit(rucna) +
        ", (SELECT COALESCE(max(RedniBroj), 0) + 1 FROM FinancijskoStavke WHERE ZaglavljeID = " + lit(rucna) +
        "), " + lit(konta["7601"]) + ", 1, 0, '2026-03-01', %1, '2026-03-01', %2) RETURNING ID";
    const QList<Slucaj> slucajevi = {
        {"voucher, another user in both", zaglavlje.arg("'glavni'", "'glavni'"), "FinancijskoZaglavlja",
         ja + "/" + ja + " 2026-03-01 2026-03-01"},
        {"voucher, another user as the changer", zaglavlje.arg(lit(ja), "'glavni'"), "FinancijskoZaglavlja",
         ja + "/" + ja + " 2026-03-01 2026-03-01"},
        {"voucher, own login in another case", zaglavlje.arg(lit(ja.toUpper()), lit(ja.toUpper())),
         "FinancijskoZaglavlja", ja + "/" + ja + " 2026-03-01 2026-03-01"},
        {"item, another user as the writer", stavka.arg("'glavni'", lit(ja)), "FinancijskoStavke",
         ja + "/" + ja + " 2026-03-01 2026-03-01"},
        {"item, own login", stavka.arg(lit(ja), lit(ja)), "FinancijskoStavke",
         ja + "/" + ja + " 2026-03-01 2026-03-01"},
    };
    for (const Slucaj& s : slucajevi) {
        const QString id = conn->ExecuteScalar(s.upis).toString();
        const QString redak = tekst("SELECT " + kolone + " FROM " + s.redak + " WHERE ID = " + lit(id));
        EXPECT_EQ(redak.toStdString(), s.ocekivano.toStdString()) << s.naziv;
        // A change naming another user as the changer, with a time of its own.
        conn->Execute("UPDATE " + s.redak +
                      " SET Opis = 'x', UpdateTime = '2026-03-04', UpdateUser = 'glavni' "
                      "WHERE ID = " +
                      lit(id));
        EXPECT_EQ(
            tekst("SELECT UpdateUser || ' ' || UpdateTime::date FROM " + s.redak + " WHERE ID = " + lit(id))
                .toStdString(),
            (ja + " 2026-03-04").toStdString())
            << s.naziv;
    }
}

// The rows a posting run adds (the voucher, its items, the book row and the invoice's link to the
// voucher) take keys that ascend with time: version 7, the variant bits 10, and in the first 48
// bits the milliseconds of the run, between the server's clock before and after it.
TEST_F(Knjizenje, APostingRunKeysItsRowsByTheMillisecondsOfTheRun) {
    dokument(racun, pj, 1, QDate(2026, 3, 2), {{ostalo, 125.00, 25}});
    dokument(racun, pj, 2, QDate(2026, 3, 3), {{ostalo, 250.00, 25}});
    const QString sat = QStringLiteral("SELECT floor(extract(epoch FROM clock_timestamp()) * 1000)::bigint");
    const qint64 prije = conn->ExecuteScalar(sat).toLongLong();
    AutomatskoKnjizenje k(okruzenje(*conn));
    ASSERT_EQ(k.KnjiziIzlazneRacune({}, racun, false, QDate(2026, 3, 1), QDate(2026, 3, 31), false), 2);
    const qint64 poslije = conn->ExecuteScalar(sat).toLongLong();
    // Two invoices of 125.00 and 250.00 at 25 %: a voucher each with the customer, the revenue and
    // the VAT item, one book row and one link each.
    ado::TADOQuery q;
    q.SetConnection(conn.get());
    q.SQL.SetText(
        "SELECT 'zaglavlje' AS Tablica, ID::text AS ID FROM FinancijskoZaglavlja UNION ALL "
        "SELECT 'stavka', ID::text FROM FinancijskoStavke UNION ALL SELECT 'IRA', ID::text FROM "
        "FinancijskoIRA UNION ALL SELECT 'veza', ID::text FROM FakturiranjeFinancijsko ORDER BY 1, 2");
    q.Open();
    QMap<QString, int> broj;
    for (; !q.Eof(); q.Next()) {
        const QString tablica = q.FieldByName("Tablica").AsString();
        const QString kljuc = q.FieldByName("ID").AsString();
        SCOPED_TRACE(tablica.toStdString() + " " + kljuc.toStdString());
        ++broj[tablica];
        ASSERT_EQ(kljuc.size(), 36);
        EXPECT_EQ(kljuc[14], QChar('7'));
        EXPECT_TRUE(QStringLiteral("89ab").contains(kljuc[19]));
        const qint64 ms = QString(kljuc.left(8) + kljuc.mid(9, 4)).toLongLong(nullptr, 16);
        EXPECT_GE(ms, prije);
        EXPECT_LE(ms, poslije);
    }
    EXPECT_EQ(broj, (QMap<QString, int>{{"IRA", 2}, {"stavka", 6}, {"veza", 2}, {"zaglavlje", 2}}));
}

// The bookkeeper's posting period is March: a period run from February posts March's invoice and
// cash sale and refuses February's with the journal's reason, writing nothing for them; once he opens
// February the next run posts them, each once.
TEST_F(Knjizenje, APeriodRunRefusesDocumentsOfAClosedMonthAndPostsThemOnceItIsOpen) {
    testsupport::postaviRazdobljeKnjizenja(*conn, "2026-03-01", "2026-03-31");
    const QString veljaca = dokument(racun, pj, 1, QDate(2026, 2, 27), {{ostalo, 125.00, 25}});
    const QString ozujak = dokument(racun, pj, 2, QDate(2026, 3, 1), {{ostalo, 250.00, 25}});
    const QString gotovinaVeljaca = dokument(gotovinski1, pj, 3, QDate(2026, 2, 28), {{ostalo, 125.00, 25}});
    const QString gotovinaOzujak = dokument(gotovinski1, pj, 4, QDate(2026, 3, 2), {{ostalo, 62.50, 25}});
    const QString odbijeno = QStringLiteral("Datum je izvan perioda.");

    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, true, QDate(2026, 2, 1), QDate(2026, 3, 31), true), 1);
    ASSERT_EQ(k.Rezultat().Odbijeni.size(), 1);
    EXPECT_EQ(k.Rezultat().Odbijeni[0].ZaglavljeID.toLower(), "{" + veljaca.toLower() + "}");
    EXPECT_EQ(k.Rezultat().Odbijeni[0].Razlog, odbijeno);
    ASSERT_EQ(poruke.size(), 1);
    EXPECT_TRUE(poruke[0].endsWith("\r\n" + odbijeno)) << poruke[0].toStdString();
    AutomatskoKnjizenje g(okruzenje(*conn));
    EXPECT_EQ(g.KnjiziGotovinskeRacune({}, gotovinski1, true, QDate(2026, 2, 1), QDate(2026, 3, 31)), 1);
    ASSERT_EQ(g.Rezultat().Odbijeni.size(), 1);
    EXPECT_EQ(g.Rezultat().Odbijeni[0].ZaglavljeID.toLower(), "{" + gotovinaVeljaca.toLower() + "}");
    EXPECT_EQ(g.Rezultat().Odbijeni[0].Razlog, odbijeno);
    EXPECT_EQ(stanje(veljaca), "Z/-");
    EXPECT_EQ(stanje(gotovinaVeljaca), "Z/-");
    EXPECT_EQ(oznakaIVeze(veljaca), "Z 0");
    EXPECT_EQ(oznakaIVeze(gotovinaVeljaca), "Z 0");
    EXPECT_EQ(stanje(ozujak), "K/A");
    EXPECT_EQ(stanje(gotovinaOzujak), "K/A");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja WHERE Datum < '2026-03-01'"), "0");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoIRA"), "2");

    testsupport::postaviRazdobljeKnjizenja(*conn, "2026-02-01", "2026-03-31");
    poruke.clear();
    AutomatskoKnjizenje opet(okruzenje(*conn));
    EXPECT_EQ(opet.KnjiziIzlazneRacune({}, racun, true, QDate(2026, 2, 1), QDate(2026, 3, 31), true), 1);
    EXPECT_TRUE(opet.Rezultat().Odbijeni.isEmpty());
    AutomatskoKnjizenje gopet(okruzenje(*conn));
    EXPECT_EQ(gopet.KnjiziGotovinskeRacune({}, gotovinski1, true, QDate(2026, 2, 1), QDate(2026, 3, 31)), 1);
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join("|").toStdString();
    EXPECT_EQ(stanje(veljaca), "K/A");
    EXPECT_EQ(stanje(gotovinaVeljaca), "K/A");
    for (const QString& z : {veljaca, ozujak, gotovinaVeljaca, gotovinaOzujak})
        EXPECT_EQ(oznakaIVeze(z), "K 1");
    // Invoice 1: 125.00 = 100.00 + 25.00 on the customer, other goods' revenue and VAT.
    EXPECT_EQ(temeljnica(veljaca),
              QStringList({"1 1200 D125.00 partner", "2 7510 P100.00", "3 2404 P25.00"}));
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoIRA"), "4");
}

// Incomplete rules post nothing and say which kind of column is missing.
TEST_F(Knjizenje, IncompleteRulesPostNothing) {
    const QString z = dokument(racun, pj, 1, QDate(2026, 2, 1), {{ostalo, 125.00, 25}});
    const struct {
        const char* izmjena;
        const char* poruka;
    } slucajevi[] = {
        {"UPDATE FakturiranjeDokumenti SET KnjizenjeKnjigaIRAID = NULL",
         "Obrada izlaznih računa.\r\nNisu definirana pravila knjiženja.\r\nProdaja -> Matični podaci -> "
         "Dokumenti prodaje -> Pravila knjiženja"},
        {"UPDATE KontniPlan SET VrstaKontaID = NULL WHERE Konto LIKE '2404-%'",
         "Za sva konta nisu definirane vrste konta."},
    };
    for (const auto& s : slucajevi) {
        db().BeginTrans();
        db().Execute(s.izmjena);
        poruke.clear();
        AutomatskoKnjizenje k(okruzenje(db()));
        EXPECT_EQ(k.KnjiziIzlazneRacune(z, racun, true, {}, {}, true), 0);
        EXPECT_EQ(poruke, QStringList({s.poruka}));
        db().RollbackTrans();
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "0");
}

// Two users post the same period at once: each invoice gets exactly one voucher, and the
// numbers do not repeat.
TEST_F(Knjizenje, TwoUsersPostingOnePeriodAtOncePostEachInvoiceOnce) {
    for (int i = 1; i <= 60; ++i)
        dokument(racun, pj, i, QDate(2026, 2, 1 + i % 20), {{ostalo, 12.50 * i, 25}});
    auto drugi = kaoKnjigovoda();
    int n1 = 0, n2 = 0;
    auto posao = [this](ado::TADOConnection& c, int& n) {
        OkruzenjeKnjizenja o{c, ro, korisnikIme(), QDate(2026, 3, 2), {}, {}};
        o.VelicinaSerije = 7;
        AutomatskoKnjizenje k(o);
        n = k.KnjiziIzlazneRacune({}, racun, false, QDate(2026, 2, 1), QDate(2026, 2, 28), false);
    };
    std::thread t1([&] { posao(*conn, n1); });
    std::thread t2([&] { posao(*drugi, n2); });
    t1.join();
    t2.join();
    EXPECT_EQ(n1 + n2, 60);
    EXPECT_EQ(
        tekst(
            "SELECT count(*) || ' ' || count(DISTINCT FakturiranjeZaglavljeID) FROM FakturiranjeFinancijsko"),
        "60 60");
    EXPECT_EQ(
        tekst("SELECT count(*) || ' ' || count(DISTINCT Broj) || ' ' || max(Broj) FROM FinancijskoZaglavlja"),
        "60 60 60");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE s.Oznaka = 'K'"),
              "60");
}

// A run killed in the middle of a batch: the batches before are posted whole, the rest untouched.
TEST_F(Knjizenje, ARunKilledInTheMiddleLeavesEveryInvoicePostedWholeOrUntouched) {
    for (int i = 1; i <= 25; ++i)
        dokument(racun, pj, i, QDate(2026, 2, 3), {{ostalo, 125.00, 25}, {proizvod, 105.00, 5}});
    const ado::ConnectionParams p = conn->Params();
    fflush(nullptr);
    const pid_t dijete = fork();
    ASSERT_GE(dijete, 0);
    if (dijete == 0) {
        ado::TADOConnection c;
        c.Open(p);
        int stavki = 0;
        // Killed while writing the items of the third batch.
        c.OnWillExecute = [&stavki](const QString& sql) {
            if (sql.startsWith("INSERT INTO FinancijskoStavke") && ++stavki == 3)
                ::kill(::getpid(), SIGKILL);
        };
        OkruzenjeKnjizenja o{c, ro, korisnikIme(), QDate(2026, 3, 2), {}, {}};
        o.VelicinaSerije = 10;
        AutomatskoKnjizenje k(o);
        k.KnjiziIzlazneRacune({}, racun, false, QDate(2026, 2, 1), QDate(2026, 2, 28), false);
        _exit(0);
    }
    int status = 0;
    waitpid(dijete, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // 20 invoices posted whole (voucher, 5 items, book row, link, both statuses), 5 untouched.
    EXPECT_EQ(tekst("SELECT string_agg(x, ',' ORDER BY x) FROM (SELECT sk.Oznaka || ':' || count(DISTINCT "
                    "f.ID) || ':' "
                    "|| count(DISTINCT s.ID) || ':' || count(DISTINCT i.ID) || ':' || ISNULL(max(fs.Oznaka), "
                    "'-') AS x "
                    "FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID "
                    "LEFT JOIN FakturiranjeFinancijsko f ON f.FakturiranjeZaglavljeID = z.ID "
                    "LEFT JOIN FinancijskoZaglavlja t ON t.ID = f.FinancijskoZaglavljeID "
                    "LEFT JOIN FinancijskoStatusi fs ON fs.ID = t.StatusID "
                    "LEFT JOIN FinancijskoStavke s ON s.ZaglavljeID = t.ID LEFT JOIN FinancijskoIRA i ON "
                    "i.StavkaID = "
                    "s.ID GROUP BY z.ID, sk.Oznaka) y"),
              QStringList(20, "K:1:5:1:A").join(',') + "," + QStringList(5, "Z:0:0:0:-").join(','));
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "20");
    // The next run posts the rest.
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, false, QDate(2026, 2, 1), QDate(2026, 2, 28), false), 5);
}

// The user's general rules (the kind names no ledger document): revenue of every rate on the one
// revenue account, VAT by the three general VAT accounts; 22 % has no VAT account, so the voucher
// does not balance. Worked by hand: 125.00 at 25 % = 100.00 + 25.00; 122.00 at 22 % = 100.00
// (+ 22.00 not posted); 113.00 at 13 % = 100.00 + 13.00; 110.00 at 10 % = 100.00 + 10.00;
// 123.00 at 23 % = 100.00 + 23.00. Customer 593.00, revenue 500.00, 13 % and 10 % on 2400 (23.00),
// 25 % on 2401, 23 % on 2402 (VAT in the order 10, 13, 5, 25, 23 %); credits 571.00.
TEST_F(Knjizenje, GeneralRulesPostEveryRateOnOneRevenueAccount) {
    const QString d = tekst("SELECT ID FROM Strane WHERE Naziv = 'Dugovna'");
    const QString p = tekst("SELECT ID FROM Strane WHERE Naziv = 'Potražna'");
    db().Execute("UPDATE FakturiranjeDokumenti SET KnjizenjeDokumentID = NULL WHERE ID = " + lit(racun));
    testsupport::connOwner().Execute(
        "DELETE FROM FakturiranjePostavke WHERE UserID = (SELECT uid FROM sysusers WHERE name = " +
        lit(korisnikIme()) + ")");
    // The bookkeeper's general rules typed into his sales settings window, page "Financijsko -
    // knjiženje IRA", and confirmed: the sales settings are the sales module's, whose rights to add
    // his row and change it he holds for that.
    for (const char* pravo : {"Dodavanje", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(korisnikIme(), QStringLiteral("Prodaja"),
                                             QString::fromLatin1(pravo));
    ASSERT_EQ(postavkeProdaje({{"PravilaKnjizenjaDokumentID", dokIRA},
                               {"PravilaKnjizenjaKontoUkupnoID", konta["1200"]},
                               {"PravilaKnjizenjaKontoUkupnoStranaID", d},
                               {"PravilaKnjizenjaKontoPrihodID", konta["7500"]},
                               {"PravilaKnjizenjaKontoPrihodStranaID", p},
                               {"PravilaKnjizenjaKontoPDV10ID", konta["2400"]},
                               {"PravilaKnjizenjaKontoPDV10StranaID", p},
                               {"PravilaKnjizenjaKontoPDV22ID", konta["2401"]},
                               {"PravilaKnjizenjaKontoPDV22StranaID", p},
                               {"PravilaKnjizenjaKontoPDV23ID", konta["2402"]},
                               {"PravilaKnjizenjaKontoPDV23StranaID", p},
                               {"PravilaKnjizenjaOpis", "OP "},
                               {"PravilaKnjizenjaKnjigaIRAID", ira}}),
              "");
    const QString z = dokument(racun, pj, 30, QDate(2026, 2, 10),
                               {{ostalo, 125.00, 25},
                                {proizvod, 122.00, 22},
                                {ostalo, 113.00, 13},
                                {proizvod, 110.00, 10},
                                {ostalo, 123.00, 23}});
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune(z, racun, true, {}, {}, true), 1);
    EXPECT_EQ(temeljnica(z), QStringList({"1 1200 D593.00 partner", "2 7500 P500.00", "3 2400 P10.00",
                                          "4 2400 P13.00", "5 2401 P25.00", "6 2402 P23.00"}));
    EXPECT_EQ(poruke, QStringList({"Obrada izlaznih računa.\r\nTemeljnica nije uparena."}));
    EXPECT_EQ(stanje(z), "K/A");
    EXPECT_EQ(red("SELECT concat_ws(' ', Osnovica10, Porez10, Osnovica13, Porez13, Osnovica22, Porez22, "
                  "Osnovica23, Porez23, Osnovica25, Porez25) FROM FinancijskoIRA"),
              "100.0000 10.0000 100.0000 13.0000 0.0000 0.0000 100.0000 23.0000 100.0000 25.0000");

    // General rules without a revenue account: both messages, each naming the place of its rules
    // (the accounts the rules name all have their kinds), and nothing posted.
    const QString z2 = dokument(racun, pj, 31, QDate(2026, 2, 11), {{ostalo, 125.00, 25}});
    ASSERT_EQ(postavkeProdaje({{"PravilaKnjizenjaKontoPrihodID", QVariant()}}), "");
    poruke.clear();
    AutomatskoKnjizenje bez(okruzenje(*conn));
    EXPECT_EQ(bez.KnjiziIzlazneRacune(z2, racun, true, {}, {}, true), 0);
    EXPECT_EQ(poruke,
              QStringList({"Obrada izlaznih računa.\r\nNisu definirana pravila knjiženja\r\n  [Prodaja -> "
                           "Postavke -> Financijsko - knjiženje IRA]",
                           "Obrada izlaznih računa.\r\nNisu definirana pravila knjiženja.\r\nProdaja -> "
                           "Matični podaci -> Dokumenti prodaje -> Pravila knjiženja"}));
    EXPECT_EQ(stanje(z2), "Z/-");
}

// The document-type rules at 10 % and 23 %: 110.00 of products at 10 % = 100.00 on Prihod10 (7520)
// + 10.00 on PDV10 (2400); 123.00 of other goods at 23 % = 100.00 on 7510 + 23.00 on the other
// goods' PDV23 (2405).
TEST_F(Knjizenje, TenAndTwentyThreePerCentGoThroughTheirSlots) {
    const QString z =
        dokument(racun, pj, 40, QDate(2026, 2, 12), {{proizvod, 110.00, 10}, {ostalo, 123.00, 23}});
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune(z, racun, true, {}, {}, true), 1);
    EXPECT_EQ(temeljnica(z), QStringList({"1 1200 D233.00 partner", "2 7520 P100.00", "3 7510 P100.00",
                                          "4 2400 P10.00", "5 2405 P23.00"}));
    EXPECT_EQ(red("SELECT concat_ws(' ', UkupanIznos, Osnovica10, Porez10, Osnovica23, Porez23, Osnovica25) "
                  "FROM FinancijskoIRA"),
              "233.0000 100.0000 10.0000 100.0000 23.0000 0.0000");
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

// A cancelling invoice (status "S", negative lines) keeps the sides: -125.00 at 25 % is a debit of
// -125.00 and credits of -100.00 and -25.00.
TEST_F(Knjizenje, ACancellingInvoiceKeepsItsSidesWithNegativeAmounts) {
    const QString z = dokument(racun, pj, 41, QDate(2026, 2, 13), {{ostalo, -125.00, 25}});
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID "
                                           "FROM StatusiKnjizenja WHERE Oznaka = "
                                           "'S') WHERE ID = " +
                                           lit(z));
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune(z, racun, true, {}, {}, true), 1);
    EXPECT_EQ(temeljnica(z), QStringList({"1 1200 D-125.00 partner", "2 7510 P-100.00", "3 2404 P-25.00"}));
    EXPECT_EQ(
        red("SELECT concat_ws(' ', t.Dugovni, t.Potrazni, i.UkupanIznos, i.Osnovica25, i.Porez25) FROM "
            "FinancijskoIRA i JOIN FinancijskoStavke s ON s.ID = i.StavkaID JOIN FinancijskoZaglavlja t ON "
            "t.ID = s.ZaglavljeID"),
        "-125.0000 -125.0000 -125.0000 -100.0000 -25.0000");
    EXPECT_EQ(stanje(z), "K/A");
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

// A cash advance of 100.00 at 25 % paid in cash, cancelled in part for 40.00 and in the rest for
// 60.00 as the storno dialog does it (the storno closed at once, as for a fiscalized receipt):
// each storno pays back its own part in cash, and its voucher balances. Worked by hand: 40.00 gross
// is 32.00 revenue and 8.00 VAT, 60.00 is 48.00 and 12.00.
TEST_F(Knjizenje, APartialStornoOfACashAdvancePaysBackItsPartAndBalances) {
    const QString roba = predujamskaRoba();
    const QString predujam = placeniPredujam(roba, 1, "100, 0, 0, 0, 0");
    const struct {
        double iznos;
        QStringList temeljnica;
    } dijelovi[] = {
        {40,
         {"1 1200 D-40.00 partner", "2 1021 P-40.00", "3 1020 D-40.00", "4 7510 P-32.00", "5 2404 P-8.00"}},
        {60,
         {"1 1200 D-60.00 partner", "2 1021 P-60.00", "3 1020 D-60.00", "4 7510 P-48.00", "5 2404 P-12.00"}},
    };
    sales::dokumenti::StornoDokumenta st(db());
    for (const auto& d : dijelovi) {
        SCOPED_TRACE(d.iznos);
        const QString storno = stornirajDioPredujma(st, predujam, d.iznos, QDate(2026, 3, 2));
        ASSERT_FALSE(storno.isEmpty());
        EXPECT_EQ(
            red("SELECT concat_ws(' ', IznosUkupnoPotrazuje, Gotovina, ISNULL(Cekovi, 0), "
                "ISNULL(Kartice, 0), ISNULL(Kredit, 0), ISNULL(Ostalo, 0), Uplata) FROM "
                "FakturiranjeZaglavlja WHERE ID = " +
                lit(storno)),
            QString("-%1.0000 -%1.0000 0.0000 0.0000 0.0000 0.0000 -%1.0000").arg(d.iznos).toStdString());
        AutomatskoKnjizenje k(okruzenje(*conn));
        EXPECT_EQ(k.KnjiziGotovinskeRacune(storno, gotovinski1, true, {}, {}), 1);
        EXPECT_EQ(temeljnica(storno), d.temeljnica);
        EXPECT_EQ(red("SELECT concat_ws(' ', t.Dugovni = t.Potrazni, i.UkupanIznos, i.Osnovica25, i.Porez25) "
                      "FROM FinancijskoIRA i JOIN FinancijskoStavke s ON s.ID = i.StavkaID JOIN "
                      "FinancijskoZaglavlja t ON t.ID = s.ZaglavljeID JOIN FakturiranjeFinancijsko f ON "
                      "f.FinancijskoZaglavljeID = t.ID WHERE f.FakturiranjeZaglavljeID = " +
                      lit(storno)),
                  QString("t -%1.0000 -%2.0000 -%3.0000")
                      .arg(d.iznos)
                      .arg(d.iznos * 0.8)
                      .arg(d.iznos * 0.2)
                      .toStdString());
    }
    EXPECT_EQ(st.PreostaliIznosPredujma(predujam), 0);

    // Paid 70.00 in cash and 30.00 by card, cancelled for 33.33: the card's share is
    // 30 x 33.33 / 100 = 10.00, the cash takes the rest 23.33; 33.33 gross is 26.66 + 6.67.
    const QString podijeljen = placeniPredujam(roba, 10, "70, 0, 30, 0, 0");
    const QString storno = stornirajDioPredujma(st, podijeljen, 33.33);
    ASSERT_FALSE(storno.isEmpty());
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziGotovinskeRacune(storno, gotovinski1, true, {}, {}), 1);
    EXPECT_EQ(temeljnica(storno), QStringList({"1 1200 D-33.33 partner", "2 1021 P-33.33", "3 1020 D-23.33",
                                               "4 1023 D-10.00", "5 7510 P-26.66", "6 2404 P-6.67"}));
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

// Paid 89.99 in cash and 10.01 by card, cancelled in three parts of 30.00, 30.00 and 40.00: each
// part's card share is taken of all cancelled so far less what went back by card before, so the
// parts pay back the card's 10.01 whole. Worked by hand: 10.01 x 30 / 100 = 3.003 gives 3.00;
// 10.01 x 60 / 100 = 6.006 gives 6.01, less 3.00 is 3.01; the last part takes 10.01 - 6.01 = 4.00;
// the cash is each part's rest. Each voucher balances: 30.00 gross is 24.00 + 6.00.
TEST_F(Knjizenje, PartialStornosOfASplitAdvanceTogetherPayBackTheWholeSplit) {
    const QString roba = predujamskaRoba();
    const QString predujam = placeniPredujam(roba, 1, "89.99, 0, 10.01, 0, 0");
    const struct {
        double iznos;
        std::string placanje; // total, cash, card, paid
        QStringList temeljnica;
    } dijelovi[] = {
        {30,
         "-30.0000 -27.0000 -3.0000 -30.0000",
         {"1 1200 D-30.00 partner", "2 1021 P-30.00", "3 1020 D-27.00", "4 1023 D-3.00", "5 7510 P-24.00",
          "6 2404 P-6.00"}},
        {30,
         "-30.0000 -26.9900 -3.0100 -30.0000",
         {"1 1200 D-30.00 partner", "2 1021 P-30.00", "3 1020 D-26.99", "4 1023 D-3.01", "5 7510 P-24.00",
          "6 2404 P-6.00"}},
        {40,
         "-40.0000 -36.0000 -4.0000 -40.0000",
         {"1 1200 D-40.00 partner", "2 1021 P-40.00", "3 1020 D-36.00", "4 1023 D-4.00", "5 7510 P-32.00",
          "6 2404 P-8.00"}},
    };
    sales::dokumenti::StornoDokumenta st(db());
    QStringList stornoi;
    for (const auto& d : dijelovi) {
        SCOPED_TRACE(d.placanje);
        const QString storno = stornirajDioPredujma(st, predujam, d.iznos);
        ASSERT_FALSE(storno.isEmpty());
        stornoi << lit(storno);
        EXPECT_EQ(red("SELECT concat_ws(' ', IznosUkupnoPotrazuje, Gotovina, Kartice, Uplata) FROM "
                      "FakturiranjeZaglavlja WHERE ID = " +
                      lit(storno)),
                  d.placanje);
        AutomatskoKnjizenje k(okruzenje(*conn));
        EXPECT_EQ(k.KnjiziGotovinskeRacune(storno, gotovinski1, true, {}, {}), 1);
        EXPECT_EQ(temeljnica(storno), d.temeljnica);
    }
    EXPECT_EQ(
        red("SELECT concat_ws(' ', sum(Gotovina), sum(Kartice)) FROM FakturiranjeZaglavlja WHERE ID IN (" +
            stornoi.join(", ") + ")"),
        "-89.9900 -10.0100");
    EXPECT_EQ(st.PreostaliIznosPredujma(predujam), 0);
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

// A VAT calculation kind with a book of its own, a customer account of its own and the export
// flag: the invoice's zero-rated amount (200.00 of other goods at 0 %) goes to OslobodjenoIzvoz,
// NePodlijezeOporezivanju keeps only the products' 0 % lines of a taxable purpose (30.00); an
// invoice without that kind posted in the same run goes to the rule's book with its 0 % amount
// (50.00) not subject to VAT.
TEST_F(Knjizenje, AnExportKindMapsTheZeroRatedAmountAndItsBook) {
    const QString knjigaIzvoza = knjigaIRA("Knjiga izvoza", false);
    const QString kupacIzvoz = konto("1210", "Analitički");
    const QString izvoz =
        noviAdministratora("INSERT INTO FakturiranjeObracuniPDVa (Naziv, InicijalnaKnjigaIRAID, "
                           "InicijalniKontoID, NeoporezivoIzvozneIsporuke) VALUES ('Izvoz', " +
                           lit(knjigaIzvoza) + ", " + lit(kupacIzvoz) + ", 1)");
    const QString namjena1 =
        novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo) VALUES ('Oporezivo', 1)");
    const QString a =
        dokument(racun, pj, 42, QDate(2026, 2, 14),
                 {{ostalo, 200.00, 0}, {proizvod, 30.00, 0, 0, 0, namjena1}, {proizvod, 125.00, 25}});
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeZaglavlja SET FakturiranjeObracunPDVaID = " +
                                           lit(izvoz) + " WHERE ID = " + lit(a));
    const QString b = dokument(racun, pj, 43, QDate(2026, 2, 15), {{ostalo, 50.00, 0}});
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, true, QDate(2026, 2, 1), QDate(2026, 2, 28), true), 2);
    EXPECT_EQ(temeljnica(a), QStringList({"1 1210 D355.00 partner", "2 7500 P30.00", "3 7530 P100.00",
                                          "4 7510 P200.00", "5 2401 P25.00"}));
    EXPECT_EQ(temeljnica(b), QStringList({"1 1200 D50.00 partner", "2 7510 P50.00"}));
    const QString knjiga =
        "SELECT concat_ws(' ', i.KnjigaID = " + lit(knjigaIzvoza) +
        ", i.UkupanIznos, i.NePodlijezeOporezivanju, i.OslobodjenoIzvoz, i.OslobodjenoTuzemstvo, "
        "i.OslobodjenoOstalo, i.Osnovica25, i.Porez25) FROM FinancijskoIRA i JOIN "
        "FinancijskoStavke s ON s.ID = i.StavkaID JOIN FakturiranjeFinancijsko f ON "
        "f.FinancijskoZaglavljeID = s.ZaglavljeID WHERE f.FakturiranjeZaglavljeID = ";
    EXPECT_EQ(red(knjiga + lit(a)), "t 355.0000 30.0000 200.0000 0.0000 0.0000 100.0000 25.0000");
    EXPECT_EQ(red(knjiga + lit(b)), "f 50.0000 50.0000 0.0000 0.0000 0.0000 0.0000 0.0000");
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

// An invoice of a kind fiscalized by the F2 procedure, issued in 2026 and not closed, is skipped
// silently; the same issued in 2025 is posted.
TEST_F(Knjizenje, AnOpenF2InvoiceOf2026IsSkippedSilently) {
    db().Execute("UPDATE FakturiranjeDokumenti SET FiskalizacijaF2 = 1 WHERE ID = " + lit(racun));
    const QString a = dokument(racun, pj, 44, QDate(2026, 1, 15), {{ostalo, 125.00, 25}});
    const QString b = dokument(racun, pj, 45, QDate(2025, 12, 15), {{ostalo, 125.00, 25}});
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeZaglavlja SET Zakljucen = 0 WHERE ID IN (" +
                                           lit(a) + ", " + lit(b) + ")");
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, true, QDate(2025, 12, 1), QDate(2026, 1, 31), true), 1);
    EXPECT_EQ(stanje(a), "Z/-");
    EXPECT_EQ(stanje(b), "K/A");
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

// Cash sales whose first and second totals and bank transfer share one account: one total, then
// the payments from cash on (no transfer item although 50.00 went by transfer): 125.00 at 25 %
// paid 30.00 cash, 50.00 transfer, 45.00 by card.
TEST_F(Knjizenje, CashSalesWithOneAccountForTheTotalsAndTransferWriteOneTotal) {
    db().Execute("UPDATE FakturiranjeDokumenti SET KnjizenjeGRUkupanIznos2KontoID = " + lit(konta["1200"]) +
                 ", KnjizenjeGRCekoviKontoID = " + lit(konta["1200"]) + " WHERE ID = " + lit(gotovinski1));
    const QString z =
        dokument(gotovinski1, pj, 50, QDate(2026, 3, 1), {{ostalo, 125.00, 25}}, "30, 50, 45, 0, 0");
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziGotovinskeRacune(z, gotovinski1, true, {}, {}), 1);
    EXPECT_EQ(temeljnica(z), QStringList({"1 1200 D125.00 partner", "2 1020 D30.00", "3 1023 D45.00",
                                          "4 7510 P100.00", "5 2404 P25.00"}));
    EXPECT_EQ(poruke, QStringList({"Obrada gotovinskih računa.\r\nTemeljnica nije uparena."}));
}

// Cash sales in a unit with consumption tax: 128.00 at 25 % VAT and 3 % tax = 100.00 net + 3.00 tax
// + 25.00 VAT; 12.80 with a return fee of 0.50 = 10.00 + 0.30 + 2.50 (the fee is not taken out in
// such a unit). Totals 140.80, revenue 110.00, tax 3.30, VAT 27.50; the book: base 110.00.
// The return fee of 0.50 is a row of its own, as the invoice states it: 128.00 + 12.30 = 140.30 at
// 25 % VAT and 3 % tax is 109.61 net (140.30 / 1.28 = 109.609), 3.29 tax (3.288) and 27.40 VAT.
TEST_F(Knjizenje, CashSalesWithConsumptionTaxTakeItOutOfTheGross) {
    const QString z = dokument(gotovinski1, pjPotrosnja, 51, QDate(2026, 3, 2),
                               {{ostalo, 128.00, 25, 0, 3}, {ostalo, 12.80, 25, 0.50, 3}});
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziGotovinskeRacune(z, gotovinski1, true, {}, {}), 1);
    EXPECT_EQ(temeljnica(z),
              QStringList({"1 1200 D140.80 partner", "2 1021 P140.80", "3 1020 D140.80", "4 7510 P109.61",
                           "5 2410 P0.50", "6 2420 P3.29", "7 2404 P27.40"}));
    EXPECT_EQ(red("SELECT concat_ws(' ', UkupanIznos, NePodlijezeOporezivanju, PorezNaPotrosnju, Osnovica25, "
                  "Porez25) FROM FinancijskoIRA"),
              "140.8000 0.5000 3.2900 109.6100 27.4000");
}

// Discounted invoices are posted with the rows the invoice itself states (its page, e-invoice and
// fiscal request): each VAT row, untaxed row, return fee and consumption tax discounted on its own,
// each step rounded to the cent; the VAT of a discounted rate round(base x rate). Worked by hand:
//   A, discounts 10 %, 5 % and commission 2 %, prices with VAT:
//     25 %: 33.33 (product) + 17.77 + 9.99 (other goods, 10.49 less a return fee of 0.50) = 61.09,
//           base 48.87, less 4.89, 2.20, 0.84 = 40.94, VAT 10.235 -> 10.24; the products' part
//           26.664 of 48.872: other goods 40.94 x 22.208 / 48.872 = 18.60 and VAT 4.65, products
//           22.34 and 5.59;
//     13 %: 11.11, base 9.83, less 0.98, 0.44, 0.17 = 8.24, VAT 1.0712 -> 1.07;
//     untaxed product 3.33 less 0.33, 0.15, 0.06 = 2.79; return fee 0.50 less 0.05, 0.02, 0.01 = 0.42;
//     total 63.70 (the whole-document factor would give 76.03 x 0.8379 = 63.71).
//   B, discount 1 of 3 %, prices without VAT (each line the cents c with c + round(c x rate)):
//     25 %: 40.00 + 9.87 + 3 x 0.02 = 49.93, VAT 12.4825 -> 12.48; less 1.50 = 48.43, VAT 12.1075 -> 12.11;
//     5 %: 20.00 less 0.60 = 19.40, VAT 0.97; total 80.91 (the factor: 83.43 x 0.97 = 80.93).
//   C, a cash sale with consumption tax, discount 1 of 10 %, paid 11.99 in cash:
//     13.33 at 25 % + 3 %: base 10.41, tax 0.31, VAT 2.61; the base less 1.04 = 9.37, VAT 2.3425 -> 2.34,
//     the tax less 0.03 = 0.28; total 11.99 (the factor: 13.33 x 0.9 = 12.00).
TEST_F(Knjizenje, DiscountedInvoicesPostTheRowsTheInvoiceStates) {
    const QString sPdv = novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                              "('Maloprodaja', 1, 1)");
    const QString bezPdv = novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                                "('Veleprodaja', 1, 0)");
    const struct {
        bool gotovinski;
        QString popusti;
        QList<Linija> linije;
        QStringList temeljnica;
        const char* knjiga; // total, not subject, consumption tax, 5 %, 13 %, 25 % base and VAT
    } slucajevi[] = {
        {false,
         "10, 5, 2",
         {{proizvod, 33.33, 25, 0, 0, sPdv},
          {ostalo, 17.77, 25, 0, 0, sPdv},
          {ostalo, 11.11, 13, 0, 0, sPdv},
          {proizvod, 3.33, 0, 0, 0, namjena0},
          {ostalo, 10.49, 25, 0.50, 0, sPdv}},
         {"1 1200 D63.70 partner", "2 7500 P2.79", "3 7530 P22.34", "4 7510 P8.24", "5 7510 P18.60",
          "6 2410 P0.42", "7 2401 P5.59", "8 2403 P1.07", "9 2404 P4.65"},
         "63.7000 3.2100 - 0.0000 0.0000 8.2400 1.0700 40.9400 10.2400"},
        {false,
         "3, NULL, 0",
         {{ostalo, 50.00, 25, 0, 0, bezPdv},
          {ostalo, 12.34, 25, 0, 0, bezPdv},
          {ostalo, 0.03, 25, 0, 0, bezPdv},
          {ostalo, 0.03, 25, 0, 0, bezPdv},
          {ostalo, 0.03, 25, 0, 0, bezPdv},
          {proizvod, 21.00, 5, 0, 0, bezPdv}},
         {"1 1200 D80.91 partner", "2 7540 P19.40", "3 7510 P48.43", "4 2402 P0.97", "5 2404 P12.11"},
         "80.9100 0.0000 - 19.4000 0.9700 0.0000 0.0000 48.4300 12.1100"},
        {true,
         "10, 0, 0",
         {{ostalo, 13.33, 25, 0, 3, sPdv}},
         {"1 1200 D11.99 partner", "2 1021 P11.99", "3 1020 D11.99", "4 7510 P9.37", "5 2420 P0.28",
          "6 2404 P2.34"},
         "11.9900 0.0000 0.2800 0.0000 0.0000 0.0000 0.0000 9.3700 2.3400"},
    };
    int broj = 70;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.temeljnica.first().toStdString());
        const QString z = dokument(s.gotovinski ? gotovinski1 : racun, s.gotovinski ? pjPotrosnja : pj,
                                   broj++, QDate(2026, 3, 2), s.linije,
                                   s.gotovinski ? "11.99, 0, 0, 0, 0" : "0, 0, 0, 0, 0", s.popusti);
        AutomatskoKnjizenje k(okruzenje(*conn));
        EXPECT_EQ(s.gotovinski ? k.KnjiziGotovinskeRacune(z, gotovinski1, true, {}, {})
                               : k.KnjiziIzlazneRacune(z, racun, true, {}, {}, true),
                  1);
        EXPECT_EQ(temeljnica(z), s.temeljnica);
        const QString iz = "FROM FinancijskoIRA i JOIN FinancijskoStavke s ON s.ID = i.StavkaID JOIN "
                           "FakturiranjeFinancijsko f ON f.FinancijskoZaglavljeID = s.ZaglavljeID WHERE "
                           "f.FakturiranjeZaglavljeID = " +
                           lit(z);
        EXPECT_EQ(
            red("SELECT concat_ws(' ', i.UkupanIznos, i.NePodlijezeOporezivanju, "
                "ISNULL(i.PorezNaPotrosnju::text, '-'), i.Osnovica5, i.Porez5, i.Osnovica13, i.Porez13, "
                "i.Osnovica25, i.Porez25) " +
                iz),
            s.knjiga);
        // The voucher balances, and its customer total and VAT rows are the invoice's own: the
        // total and the rows of the recapitulation its page and fiscal request state.
        EXPECT_EQ(red("SELECT (t.Dugovni = t.Potrazni)::text FROM FakturiranjeFinancijsko f JOIN "
                      "FinancijskoZaglavlja t ON t.ID = f.FinancijskoZaglavljeID WHERE "
                      "f.FakturiranjeZaglavljeID = " +
                      lit(z)),
                  "true");
        funkcije::recRekapitulacijaRacuna rek;
        funkcije::IzracunajRekapitulacijuRacuna(db(), "Fakturiranje", z, rek);
        EXPECT_EQ((QString::number(funkcije::UkupnoRekapitulacije(rek), 'f', 2) + "00").toStdString(),
                  red("SELECT i.UkupanIznos::text " + iz));
        for (const funkcije::recPDVF1& r : rek.PDV_array) {
            const QString stopa = QString::number(r.Stopa, 'f', 0);
            EXPECT_EQ(
                (QString::number(r.Osnovica, 'f', 2) + " " + QString::number(r.Iznos, 'f', 2)).toStdString(),
                red("SELECT concat_ws(' ', round(i.Osnovica" + stopa + ", 2), round(i.Porez" + stopa +
                    ", 2)) " + iz));
        }
        EXPECT_EQ(QString::number(rek.PNP.Iznos, 'f', 2).toStdString(),
                  red("SELECT round(ISNULL(i.PorezNaPotrosnju, 0), 2)::text " + iz));
    }
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

// The table of documents whose amount to pay the page, the HUB-3 code and the e-invoice share
// (apps/welmo/tests/data/iznos_za_platiti.py works them in decimal arithmetic: discounts on every
// row kind, margin scheme, travel agents, exempt goods, consumption tax, return fees, both pricing
// modes, credit notes): each posted invoice's customer item and book total are the table's total,
// and its voucher balances.
TEST_F(Knjizenje, EveryInvoiceOfTheAmountsTableIsPostedWithItsOwnTotal) {
    QFile f(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/apps/welmo/tests/data/iznos_za_platiti.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString sPdv = novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                              "('Maloprodaja', 1, 1)");
    const QString bezPdv = novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                                "('Veleprodaja', 1, 0)");
    const QMap<QString, QString> roba{
        {"M", novi("INSERT INTO FakturiranjeRoba (Naziv, FiskalizacijaPosebanPostupakOporezivanjaMarze) "
                   "VALUES ('Rabljeni auto', 1)")},
        {"A", novi("INSERT INTO FakturiranjeRoba (Naziv, FiskalizacijaPosebanPostupakPutnickeAgencije) "
                   "VALUES ('Aranžman', 1)")},
        {"O", novi("INSERT INTO FakturiranjeRoba (Naziv, FiskalizacijaOslobodenoPlacanjaPDVa) VALUES "
                   "('Tečaj', 1)")}};
    struct Dokument {
        QString broj, nacin, popusti, ukupno;
        QList<Linija> linije;
    };
    QList<Dokument> dokumenti;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList p = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (p.size() == 7 && p[0] == "D")
            dokumenti.append({p[1], p[2], p[3] + ", " + p[4] + ", " + p[5], {}, {}});
        else if ((p.size() == 6 || p.size() == 7) && p[0] == "L" && !dokumenti.isEmpty()) {
            // The stored amount as the program's line rule writes it: a x (1 + VAT + consumption tax)
            // + the fee without VAT in the price, the gross amount (the fee in it) with it.
            const double a = std::round(p[4].toDouble() * p[5].toDouble() * 100) / 100;
            const double naknada = std::round(p[4].toDouble() * p.value(6, "0").toDouble() * 100) / 100;
            const bool oporezivo = p[1] == "S" || p[1] == "P";
            const bool sPdvom = dokumenti.last().nacin == "B";
            const double iznos =
                sPdvom || !oporezivo
                    ? a
                    : a + std::round(a * (p[2].toDouble() + p[3].toDouble())) / 100 + naknada;
            dokumenti.last().linije.append({roba.value(p[1], ostalo), iznos, p[2].toDouble(), naknada,
                                            p[3].toDouble(),
                                            !oporezivo ? namjena0
                                            : sPdvom   ? sPdv
                                                       : bezPdv});
        } else if (p.size() == 3 && p[0] == "T" && !dokumenti.isEmpty())
            dokumenti.last().ukupno = p[1];
    }
    ASSERT_GE(dokumenti.size(), 30);
    int broj = 100;
    for (const Dokument& d : dokumenti) {
        SCOPED_TRACE("document " + d.broj.toStdString());
        const QString z =
            dokument(racun, pj, broj++, QDate(2026, 3, 2), d.linije, "0, 0, 0, 0, 0", d.popusti);
        AutomatskoKnjizenje k(okruzenje(*conn));
        ASSERT_EQ(k.KnjiziIzlazneRacune(z, racun, true, {}, {}, true), 1);
        const QString ukupno = QString::number(d.ukupno.toDouble(), 'f', 2);
        EXPECT_EQ(temeljnica(z).value(0).toStdString(), "1 1200 D" + ukupno.toStdString() + " partner");
        EXPECT_EQ(
            red("SELECT concat_ws(' ', round(t.Dugovni, 2), round(t.Potrazni, 2), round(i.UkupanIznos, 2)) "
                "FROM FakturiranjeFinancijsko f JOIN FinancijskoZaglavlja t ON t.ID = "
                "f.FinancijskoZaglavljeID JOIN FinancijskoStavke s ON s.ZaglavljeID = t.ID JOIN "
                "FinancijskoIRA i ON i.StavkaID = s.ID WHERE f.FakturiranjeZaglavljeID = " +
                lit(z)),
            (ukupno + " " + ukupno + " " + ukupno).toStdString());
    }
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

// From 2 June 2026 a cash sale's voucher is dated by the delivery date (else the document date);
// run on 1 June it takes the document date. The description keeps the document date's year.
TEST_F(Knjizenje, CashSalesTakeTheDeliveryDateFromTheSecondOfJune2026) {
    const QString a = dokument(gotovinski1, pj, 52, QDate(2026, 5, 30), {{ostalo, 125.00, 25}});
    const QString b = dokument(gotovinski1, pj, 53, QDate(2026, 5, 30), {{ostalo, 125.00, 25}});
    const QString c = dokument(gotovinski1, pj, 54, QDate(2026, 5, 31), {{ostalo, 125.00, 25}});
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeZaglavlja SET DatumDopreme = '2026-06-03' WHERE ID IN (" + lit(a) + ", " +
        lit(b) + ")");
    auto knjizi = [&](const QString& z, const QDate& danas) {
        OkruzenjeKnjizenja o = okruzenje(*conn);
        o.Danas = danas;
        AutomatskoKnjizenje k(o);
        return k.KnjiziGotovinskeRacune(z, gotovinski1, true, {}, {});
    };
    EXPECT_EQ(knjizi(a, QDate(2026, 6, 1)), 1);
    EXPECT_EQ(knjizi(b, QDate(2026, 6, 2)), 1);
    EXPECT_EQ(knjizi(c, QDate(2026, 6, 2)), 1);
    const QString datum = "SELECT t.Datum::date::text || ' ' || t.Opis FROM FakturiranjeFinancijsko f JOIN "
                          "FinancijskoZaglavlja t ON t.ID = f.FinancijskoZaglavljeID WHERE "
                          "f.FakturiranjeZaglavljeID = ";
    EXPECT_EQ(red(datum + lit(a)), "2026-05-30 GR 52/2026");
    EXPECT_EQ(red(datum + lit(b)), "2026-06-03 GR 53/2026");
    EXPECT_EQ(red(datum + lit(c)), "2026-05-31 GR 54/2026");
    // A period of June holds the documents delivered in June, though dated in May.
    const QString d = dokument(gotovinski1, pj, 55, QDate(2026, 5, 29), {{ostalo, 250.00, 25}});
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeZaglavlja SET DatumDopreme = '2026-06-04' WHERE ID = " + lit(d));
    OkruzenjeKnjizenja o = okruzenje(*conn);
    o.Danas = QDate(2026, 6, 10);
    AutomatskoKnjizenje k(o);
    EXPECT_EQ(k.KnjiziGotovinskeRacune({}, gotovinski1, true, QDate(2026, 6, 1), QDate(2026, 6, 30)), 1);
    EXPECT_EQ(temeljnica(d), QStringList({"1 1200 D250.00 partner", "2 1021 P250.00", "3 1020 D250.00",
                                          "4 7510 P200.00", "5 2404 P50.00"}));
}

// Sales delivered in another year than their document's, posted on the delivery day in one run
// over the New Year: each voucher follows the vouchers of the kind its own year holds (2027 holds
// three: 4; 2026 holds five: 6), never repeating one of them; the description keeps the document's
// year.
TEST_F(Knjizenje, ACashSaleDeliveredInAnotherYearIsNumberedInItsVouchersYear) {
    auto postojece = [&](const char* datum, int koliko) {
        for (int broj = 1; broj <= koliko; ++broj)
            novi(QStringLiteral("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                                "Datum, Broj) VALUES (%1, %2, '%3', %4)")
                     .arg(lit(ro), lit(dokGR), QString::fromLatin1(datum))
                     .arg(broj));
    };
    postojece("2027-01-02", 3);
    postojece("2026-12-30", 5);
    const QString prosinac = dokument(gotovinski1, pj, 70, QDate(2026, 12, 31), {{ostalo, 125.00, 25}});
    const QString sijecanj = dokument(gotovinski1, pj, 1, QDate(2027, 1, 2), {{ostalo, 125.00, 25}});
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeZaglavlja SET DatumDopreme = CASE WHEN ID = " + lit(prosinac) +
        " THEN '2027-01-02'::timestamp ELSE '2026-12-31'::timestamp END WHERE ID IN (" + lit(prosinac) +
        ", " + lit(sijecanj) + ")");
    OkruzenjeKnjizenja o = okruzenje(*conn);
    o.Danas = QDate(2027, 1, 10);
    AutomatskoKnjizenje k(o);
    EXPECT_EQ(k.KnjiziGotovinskeRacune({}, gotovinski1, true, QDate(2026, 12, 1), QDate(2027, 1, 31)), 2);
    const QString upit =
        "SELECT t.Datum::date::text || ' ' || t.Broj || ' ' || t.Opis FROM FakturiranjeFinancijsko "
        "f JOIN FinancijskoZaglavlja t ON t.ID = f.FinancijskoZaglavljeID WHERE "
        "f.FakturiranjeZaglavljeID = ";
    EXPECT_EQ(red(upit + lit(prosinac)), "2027-01-02 4 GR 70/2026");
    EXPECT_EQ(red(upit + lit(sijecanj)), "2026-12-31 6 GR 1/2027");
}

// A rule slot without an account is a missing rule, not an account without its kind: the place
// of the rules is named, for issued invoices and for cash sales.
TEST_F(Knjizenje, ASlotWithoutAnAccountNamesThePlaceOfTheRules) {
    const QString z = dokument(racun, pj, 60, QDate(2026, 2, 1), {{ostalo, 125.00, 25}});
    const QString g = dokument(gotovinski1, pj, 61, QDate(2026, 2, 1), {{ostalo, 125.00, 25}});
    db().Execute("UPDATE FakturiranjeDokumenti SET KnjizenjeOstaloPDV22KontoID = NULL, "
                 "KnjizenjeGRKarticeKontoID = NULL WHERE ID IN (" +
                 lit(racun) + ", " + lit(gotovinski1) + ")");
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune(z, racun, true, {}, {}, true), 0);
    EXPECT_EQ(k.KnjiziGotovinskeRacune(g, gotovinski1, true, {}, {}), 0);
    const QString mjesto = "\r\nNisu definirana pravila knjiženja.\r\nProdaja -> Matični podaci -> Dokumenti "
                           "prodaje -> Pravila knjiženja";
    EXPECT_EQ(poruke,
              QStringList({"Obrada izlaznih računa." + mjesto, "Obrada gotovinskih računa." + mjesto}));
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "0");
}

// A period run of February lists four open invoices; before its batch is posted another
// workstation reserves invoice 2 ("R"), takes the partner off invoice 3 and moves invoice 4 to
// 5 March. Only invoice 1 is still one to post: one voucher, number 1; the other three keep no
// voucher and the state the other workstation left (reserved, open, open), and the run of March
// posts invoice 4 on its new date.
TEST_F(Knjizenje, InvoicesChangedOnAnotherWorkstationAfterThePeriodRunListedThemAreLeftAsTheyNowAre) {
    QStringList z;
    for (int i = 1; i <= 4; ++i)
        z << dokument(racun, pj, i, QDate(2026, 2, i), {{ostalo, 125.00, 25}});
    // Open invoices, as the sales form leaves them before closing (they are posted all the same).
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL");
    auto druga = kaoKnjigovoda();
    bool promijenjeno = false;
    conn->OnWillExecute = [&](const QString& sql) {
        if (promijenjeno || !sql.contains("pg_advisory_xact_lock") ||
            !sql.contains("fakturiranjefinancijsko|"))
            return;
        promijenjeno = true;
        EXPECT_TRUE(framework::StatusiKnjizenja(*druga).PostaviStatus("FakturiranjeZaglavlja", z[1], "R"));
        druga->Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerID = NULL WHERE ID = " + lit(z[2]));
        druga->Execute("UPDATE FakturiranjeZaglavlja SET Datum = '2026-03-05' WHERE ID = " + lit(z[3]));
    };
    const auto makni = qScopeGuard([this] { conn->OnWillExecute = nullptr; });
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, true, QDate(2026, 2, 1), QDate(2026, 2, 28), true), 1);
    EXPECT_TRUE(promijenjeno);
    EXPECT_EQ(oznakaIVeze(z[0]), "K 1");
    EXPECT_EQ(oznakaIVeze(z[1]), "R 0");
    EXPECT_EQ(oznakaIVeze(z[2]), "- 0");
    EXPECT_EQ(oznakaIVeze(z[3]), "- 0");
    EXPECT_EQ(tekst("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM FinancijskoZaglavlja"), "1");
    EXPECT_EQ(temeljnica(z[0]), QStringList({"1 1200 D125.00 partner", "2 7510 P100.00", "3 2404 P25.00"}));
    conn->OnWillExecute = nullptr;
    AutomatskoKnjizenje ozujak(okruzenje(*conn));
    EXPECT_EQ(ozujak.KnjiziIzlazneRacune({}, racun, true, QDate(2026, 3, 1), QDate(2026, 3, 31), true), 1);
    EXPECT_EQ(oznakaIVeze(z[3]), "K 1");
    EXPECT_EQ(
        tekst("SELECT t.Datum::date::text FROM FakturiranjeFinancijsko f JOIN FinancijskoZaglavlja t ON "
              "t.ID = f.FinancijskoZaglavljeID WHERE f.FakturiranjeZaglavljeID = " +
              lit(z[3])),
        "2026-03-05");
}

// The status control on another workstation reopens closed cash sale 5 (its status cleared) in a
// transaction still open when the period run reaches the batch: the run waits for it and, once it
// is committed, posts only cash sale 6; cash sale 5 stays open, without a voucher.
TEST_F(Knjizenje, ACashSaleReopenedOnAnotherWorkstationWhileTheRunWaitsForItIsNotPosted) {
    const QString otvorena = dokument(gotovinski1, pj, 5, QDate(2026, 2, 10), {{ostalo, 125.00, 25}});
    const QString zakljucena = dokument(gotovinski1, pj, 6, QDate(2026, 2, 11), {{ostalo, 250.00, 25}});
    for (const char* pravo : {"Postavke", "KontrolaStatusaDokumenata"})
        testsupport::dajOpcePravo(pravo);
    auto kontrolor = testsupport::newConnection();
    kontrolor->BeginTrans();
    ASSERT_TRUE(framework::StatusiKnjizenja(*kontrolor).PostaviStatus("FakturiranjeZaglavlja", otvorena, ""));
    int n = 0;
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_TRUE(potvrdiKadKnjizenjeCeka(*kontrolor, [&] {
        n = k.KnjiziGotovinskeRacune({}, gotovinski1, true, QDate(2026, 2, 1), QDate(2026, 2, 28));
    }));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(oznakaIVeze(otvorena), "- 0");
    EXPECT_EQ(oznakaIVeze(zakljucena), "K 1");
    EXPECT_EQ(temeljnica(zakljucena), QStringList({"1 1200 D250.00 partner", "2 1021 P250.00",
                                                   "3 1020 D250.00", "4 7510 P200.00", "5 2404 P50.00"}));
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "1");
}

// A period run of February takes only the entity's invoices of the chosen kind dated from the
// first to the last day, in an open, closed or cancelling status and with a partner; the voucher
// numbers continue after the entity's own vouchers of the kind, not another entity's. Of the
// documents below only 1 (1.2. at 00:00) and the credit note 2 (28.2. at 23:59) are posted:
//   1: 125,00 at 25 % = 100,00 + 25,00; 2: -62,50 at 25 % = -50,00 - 12,50
//   left out: 31.1., 1.3., another entity's (whose voucher 7 of the kind is not ours), another
//   kind's, a reserved one, one marked posted, one without a partner and one linked to a voucher
//   though marked closed (skipped, its status left as it is)
TEST_F(Knjizenje, APeriodRunTakesOnlyTheEntitysDocumentsOfTheKindAndPeriod) {
    const QString ro2 = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Drugi d.o.o.')");
    const QString pj2 =
        noviAdministratora("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                           "FiskalnaOznakaPJ) VALUES (" +
                           lit(ro2) + ", 'Druga', 'DR', 'P9')");
    novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) VALUES (" +
         lit(ro2) + ", " + lit(dokIRA) + ", '2026-02-10', 7)");
    const QString racun2 =
        novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Račun 2', " + lit(racuni) + ")");
    auto vlasnik = [](const QString& sql) { testsupport::vlasnikVeze(db()).Execute(sql); };
    const QString prvi = dokument(racun, pj, 1, QDate(2026, 2, 1), {{ostalo, 125.00, 25}});
    const QString storno = dokument(racun, pj, 2, QDate(2026, 2, 28), {{ostalo, -62.50, 25}});
    vlasnik("UPDATE FakturiranjeZaglavlja SET Datum = '2026-02-28 23:59:00', StatusKnjizenjaID = (SELECT ID "
            "FROM StatusiKnjizenja WHERE Oznaka = 'S') WHERE ID = " +
            lit(storno));
    const struct {
        const char* sto;
        QString id;
    } izvan[] = {
        {"31.1.", dokument(racun, pj, 3, QDate(2026, 1, 31), {{ostalo, 125.00, 25}})},
        {"1.3.", dokument(racun, pj, 4, QDate(2026, 3, 1), {{ostalo, 125.00, 25}})},
        {"another entity", dokument(racun, pj, 5, QDate(2026, 2, 10), {{ostalo, 125.00, 25}})},
        {"another kind", dokument(racun2, pj, 6, QDate(2026, 2, 10), {{ostalo, 125.00, 25}})},
        {"reserved", dokument(racun, pj, 7, QDate(2026, 2, 11), {{ostalo, 125.00, 25}})},
        {"posted", dokument(racun, pj, 8, QDate(2026, 2, 12), {{ostalo, 125.00, 25}})},
        {"no partner", dokument(racun, pj, 9, QDate(2026, 2, 13), {{ostalo, 125.00, 25}})},
        {"linked, though closed", dokument(racun, pj, 10, QDate(2026, 2, 14), {{ostalo, 125.00, 25}})},
    };
    vlasnik("UPDATE FakturiranjeZaglavlja SET RadnaOrganizacijaID = " + lit(ro2) +
            ", PoslovnaJedinicaID = " + lit(pj2) + " WHERE ID = " + lit(izvan[2].id));
    vlasnik("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE "
            "Oznaka = 'R') WHERE ID = " +
            lit(izvan[4].id));
    vlasnik("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE "
            "Oznaka = 'K') WHERE ID = " +
            lit(izvan[5].id));
    vlasnik("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerID = NULL WHERE ID = " + lit(izvan[6].id));
    // Linked to a voucher of another entity's, so that the entity's own numbers stay as they are.
    vlasnik("INSERT INTO FakturiranjeFinancijsko (FakturiranjeZaglavljeID, FinancijskoZaglavljeID) SELECT " +
            lit(izvan[7].id) + ", ID FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + lit(ro2));
    const QString prijeStanja = [&] {
        QStringList s;
        for (const auto& d : izvan)
            s << oznakaIVeze(d.id);
        return s.join(',');
    }();

    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, true, QDate(2026, 2, 1), QDate(2026, 2, 28), true), 2);
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
    EXPECT_EQ(temeljnica(prvi), QStringList({"1 1200 D125.00 partner", "2 7510 P100.00", "3 2404 P25.00"}));
    EXPECT_EQ(temeljnica(storno),
              QStringList({"1 1200 D-62.50 partner", "2 7510 P-50.00", "3 2404 P-12.50"}));
    EXPECT_EQ(
        tekst("SELECT string_agg(concat_ws(' ', t.Broj, t.Datum::date, i.BrojIzlaznogRacuna, "
              "round(i.UkupanIznos, 2), round(i.Osnovica25, 2), round(i.Porez25, 2)), ',' ORDER BY t.Broj) "
              "FROM FinancijskoZaglavlja t JOIN FinancijskoStavke s ON s.ZaglavljeID = t.ID JOIN "
              "FinancijskoIRA i ON i.StavkaID = s.ID WHERE t.RadnaOrganizacijaID = " +
              lit(ro)),
        "1 2026-02-01 1-P1-1 125.00 100.00 25.00,2 2026-02-28 2-P1-1 -62.50 -50.00 -12.50");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + lit(ro2)),
              "1");
    QStringList poslije;
    for (const auto& d : izvan) {
        SCOPED_TRACE(d.sto);
        EXPECT_TRUE(temeljnica(d.id).isEmpty());
        poslije << oznakaIVeze(d.id);
    }
    EXPECT_EQ(poslije.join(','), prijeStanja);
    EXPECT_EQ(prijeStanja, "Z 0,Z 0,Z 0,Z 0,R 0,K 0,Z 0,Z 1");
}

// The account's kind decides each item's partner, cost centre and open amounts, shown on a till
// day paid in all five ways, of products and other goods at 25, 13, 5 and 0 %. Worked by hand:
//   products 250,00 at 25 % = 200,00 + 50,00 and 56,50 at 13 % = 50,00 + 6,50; other goods
//   105,00 at 5 % = 100,00 + 5,00 and 20,00 at 0 % without purpose (not subject to VAT);
//   total 431,50 = 100,00 cash + 50,00 transfer + 200,00 cards + 31,50 credit + 50,00 other.
//   The cards go to 1030 (analytic with cost centre), the 0 % revenue to 7602 (cost centre only),
//   the first total to 1200 (analytic), all else to synthetic accounts.
// In the unit without a cost centre the same kinds give no cost centre, with the message.
TEST_F(Knjizenje, ATillDayPostsEachPaymentKindAndTheAccountKindDecidesPartnerCostCentreAndOpenAmounts) {
    konto("1030", "Analitički s mjestom troška");
    // The till's device mark 2: the IRA row carries the receipt's number 80-P1-2.
    db().Execute("UPDATE FakturiranjeDokumenti SET KnjizenjeGRKarticeKontoID = " + lit(konta["1030"]) +
                 ", KnjizenjeGROstaloPrihod0KontoID = " + lit(konta["7602"]) +
                 ", FiskalnaOznakaBlagajne = '2' WHERE ID = " + lit(gotovinski1));
    const QList<Linija> linije = {
        {proizvod, 250.00, 25}, {proizvod, 56.50, 13}, {ostalo, 105.00, 5}, {ostalo, 20.00, 0}};
    const QString placanje = "100, 50, 200, 31.50, 50";
    const QString z = dokument(gotovinski1, pj, 80, QDate(2026, 3, 1), linije, placanje);
    const QString mt = tekst("SELECT MjestoTroskaID FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(pj));
    // Number, account, debit, credit, open debit, open credit, partner (p), cost centre (m).
    const QString stavke =
        "SELECT string_agg(concat_ws(' ', s.RedniBroj, split_part(k.Konto, '-', 1), round(s.Dugovni, 2), "
        "round(s.Potrazni, 2), "
        "round(s.DugovniOtvoren, 2), round(s.PotrazniOtvoren, 2), CASE WHEN s.PoslovniPartnerID = " +
        lit(partner) + " THEN 'p' END, CASE WHEN s.MjestoTroskaID = " + lit(mt) +
        " THEN 'm' WHEN s.MjestoTroskaID IS NOT NULL THEN 'other' END), '|' ORDER BY s.RedniBroj) FROM "
        "FakturiranjeFinancijsko f JOIN FinancijskoStavke s ON s.ZaglavljeID = f.FinancijskoZaglavljeID "
        "JOIN KontniPlan k ON k.ID = s.KontoID WHERE f.FakturiranjeZaglavljeID = ";
    const QStringList ocekivano = {"1 1200 431.50 0.00 431.50 0.00 p",   "2 1021 0.00 431.50 0.00 0.00",
                                   "3 1020 100.00 0.00 0.00 0.00",       "4 1022 50.00 0.00 0.00 0.00",
                                   "5 1030 200.00 0.00 200.00 0.00 p m", "6 1024 31.50 0.00 0.00 0.00",
                                   "7 1025 50.00 0.00 0.00 0.00",        "8 7520 0.00 50.00 0.00 0.00",
                                   "9 7530 0.00 200.00 0.00 0.00",       "10 7602 0.00 20.00 0.00 0.00 m",
                                   "11 7510 0.00 100.00 0.00 0.00",      "12 2400 0.00 6.50 0.00 0.00",
                                   "13 2401 0.00 50.00 0.00 0.00",       "14 2405 0.00 5.00 0.00 0.00"};
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziGotovinskeRacune(z, gotovinski1, true, {}, {}), 1);
    EXPECT_EQ(tekst(stavke + lit(z)).split('|'), ocekivano);
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
    EXPECT_EQ(
        red("SELECT concat_ws(' ', round(t.Dugovni, 2), round(t.Potrazni, 2), round(i.UkupanIznos, 2), "
            "round(i.NePodlijezeOporezivanju, 2), ISNULL(i.PorezNaPotrosnju::text, '-'), "
            "round(i.Osnovica5, 2), round(i.Porez5, 2), round(i.Osnovica13, 2), round(i.Porez13, 2), "
            "round(i.Osnovica25, 2), round(i.Porez25, 2), i.BrojIzlaznogRacuna) FROM "
            "FakturiranjeFinancijsko f JOIN FinancijskoZaglavlja t ON t.ID = f.FinancijskoZaglavljeID "
            "JOIN FinancijskoStavke s ON s.ZaglavljeID = t.ID JOIN FinancijskoIRA i ON i.StavkaID = s.ID "
            "WHERE f.FakturiranjeZaglavljeID = " +
            lit(z)),
        "863.00 863.00 431.50 20.00 - 100.00 5.00 50.00 6.50 200.00 50.00 80-P1-2");

    // A unit without a cost centre (and without consumption tax here): the items of kinds with a
    // cost centre go without one, after the message.
    const QString bezMT =
        noviAdministratora("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                           "FiskalnaOznakaPJ) VALUES (" +
                           lit(ro) + ", 'Kiosk', 'KI', 'P3')");
    const QString z2 = dokument(gotovinski1, bezMT, 81, QDate(2026, 3, 1), linije, placanje);
    AutomatskoKnjizenje k2(okruzenje(*conn));
    EXPECT_EQ(k2.KnjiziGotovinskeRacune(z2, gotovinski1, true, {}, {}), 1);
    QStringList bez = ocekivano;
    bez[4] = "5 1030 200.00 0.00 200.00 0.00 p";
    bez[9] = "10 7602 0.00 20.00 0.00 0.00";
    EXPECT_EQ(tekst(stavke + lit(z2)).split('|'), bez);
    EXPECT_EQ(
        poruke,
        QStringList({"Obrada gotovinskih računa.\r\nNije definirano mjesto troška za poslovnu jedinicu."}));
}

// A customer whose invoices are booked on another partner (its head office): the customer item,
// the analytic revenue item and the check against the output-VAT book carry the head office.
// Worked by hand: 125,00 of other goods at 25 % = 100,00 + 25,00 and 62,50 of goods on their own
// analytic account = 50,00 + 12,50; total 187,50, VAT 37,50. Invoice 91 is in the book under the
// customer itself (not a duplicate), invoice 92 under the head office (a duplicate).
TEST_F(Knjizenje, AnInvoiceBookedOnAnotherPartnerCarriesThatPartner) {
    const QString centrala = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Centrala d.d.')");
    testsupport::vlasnikVeze(db()).Execute("UPDATE PoslovniPartneri SET KnjizenjeIRANaKupcaID = " +
                                           lit(centrala) + " WHERE ID = " + lit(partner));
    const QString vlastita =
        novi("INSERT INTO FakturiranjeRoba (Naziv, KontoID) VALUES ('Usluga', " + lit(vlastitiKonto) + ")");
    const QList<Linija> linije = {{ostalo, 125.00, 25}, {vlastita, 62.50, 25}};
    const QString z90 = dokument(racun, pj, 90, QDate(2026, 2, 2), linije);
    const QString z91 = dokument(racun, pj, 91, QDate(2026, 2, 3), linije);
    const QString z92 = dokument(racun, pj, 92, QDate(2026, 2, 4), linije);
    const QString t = novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, Broj, Datum) VALUES (" +
                           lit(ro) + ", 1, '2026-01-20')");
    for (const auto& [broj, kupac] : {std::pair{"91-P1-1", partner}, {"92-P1-1", centrala}}) {
        const QString st =
            novi("INSERT INTO FinancijskoStavke (ZaglavljeID, KontoID, PoslovniPartnerID) VALUES (" + lit(t) +
                 ", " + lit(konta["1200"]) + ", " + lit(kupac) + ")");
        db().Execute("INSERT INTO FinancijskoIRA (StavkaID, BrojIzlaznogRacuna, DatumDokumenta) VALUES (" +
                     lit(st) + ", " + lit(broj) + ", '2026-01-20')");
    }
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, true, QDate(2026, 2, 1), QDate(2026, 2, 28), true), 2);
    EXPECT_EQ(poruke, QStringList({"Račun 92-P1-1 je već uvezen u knjigu IRA."}));
    const QString stavke =
        "SELECT string_agg(concat_ws(' ', s.RedniBroj, split_part(k.Konto, '-', 1), round(s.Dugovni + "
        "s.Potrazni, 2), CASE "
        "s.PoslovniPartnerID WHEN " +
        lit(centrala) + " THEN 'centrala' WHEN " + lit(partner) +
        " THEN 'kupac' END), '|' ORDER BY s.RedniBroj) FROM FakturiranjeFinancijsko f JOIN FinancijskoStavke "
        "s ON s.ZaglavljeID = f.FinancijskoZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID WHERE "
        "f.FakturiranjeZaglavljeID = ";
    for (const QString& z : {z90, z91})
        EXPECT_EQ(tekst(stavke + lit(z)),
                  "1 1200 187.50 centrala|2 7510 100.00|3 7601 50.00 centrala|4 2404 37.50");
    EXPECT_EQ(stanje(z92), "Z/-");
}

// An invoice without lines gets a voucher whose customer item carries 0 and a book row of zeros;
// invoices of 31 December 2025 and 1 January 2026 take their numbers from their own years (2025
// holds three vouchers of the kind: 4; 2026 none: 1 and 2).
TEST_F(Knjizenje, AnEmptyInvoiceAndTheNewYearTakeTheirOwnNumbers) {
    for (int broj = 1; broj <= 3; ++broj)
        novi(QStringLiteral(
                 "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
                 "Broj) VALUES (%1, %2, '2025-06-30', %3)")
                 .arg(lit(ro), lit(dokIRA))
                 .arg(broj));
    const QString prosinac = dokument(racun, pj, 200, QDate(2025, 12, 31), {{ostalo, 125.00, 25}});
    const QString sijecanj = dokument(racun, pj, 1, QDate(2026, 1, 1), {{ostalo, 250.00, 25}});
    const QString prazan = dokument(racun, pj, 2, QDate(2026, 1, 1), {});
    AutomatskoKnjizenje k(okruzenje(*conn));
    EXPECT_EQ(k.KnjiziIzlazneRacune({}, racun, true, QDate(2025, 12, 1), QDate(2026, 1, 31), true), 3);
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
    const QString upit =
        "SELECT concat_ws(' ', t.Broj, t.Datum::date, round(t.Dugovni, 2), round(t.Potrazni, 2), "
        "(SELECT count(*) FROM FinancijskoStavke s WHERE s.ZaglavljeID = t.ID), i.BrojIzlaznogRacuna, "
        "round(i.UkupanIznos, 2), round(i.NePodlijezeOporezivanju, 2), round(i.Osnovica25, 2), "
        "round(i.Porez25, 2)) FROM FakturiranjeFinancijsko f JOIN FinancijskoZaglavlja t ON t.ID = "
        "f.FinancijskoZaglavljeID JOIN FinancijskoStavke s ON s.ZaglavljeID = t.ID AND s.RedniBroj = 1 JOIN "
        "FinancijskoIRA i ON i.StavkaID = s.ID WHERE f.FakturiranjeZaglavljeID = ";
    EXPECT_EQ(red(upit + lit(prosinac)),
              "4 2025-12-31 125.00 125.00 3 200-P1-1/2025 125.00 0.00 100.00 25.00");
    EXPECT_EQ(red(upit + lit(sijecanj)), "1 2026-01-01 250.00 250.00 3 1-P1-1 250.00 0.00 200.00 50.00");
    EXPECT_EQ(red(upit + lit(prazan)), "2 2026-01-01 0.00 0.00 1 2-P1-1 0.00 0.00 0.00 0.00");
    EXPECT_EQ(stanje(prazan), "K/A");
}

// A cash sale cancelled whole by the storno routine, its source and storno posted: the storno's
// voucher and book row are the source's with every amount negated, the return fee too. Worked by
// hand: 13,00 of other goods at 25 % with a return fee of 0,50 is 0,50 + 12,50 = 10,00 + 2,50;
// 56,50 of products at 13 % = 50,00 + 6,50; total 69,50 paid in cash.
TEST_F(Knjizenje, AStornoOfACashSaleWithAReturnFeePostsTheSourcesAmountsNegated) {
    testsupport::dajPravoModula("Prodaja", "Dodavanje");
    const QString izvor = dokument(gotovinski1, pj, 1, QDate(2026, 3, 1),
                                   {{ostalo, 13.00, 25, 0.50}, {proizvod, 56.50, 13}}, "69.50, 0, 0, 0, 0");
    sales::dokumenti::StornoDokumenta st(db());
    const QString storno = stornirajDioPredujma(st, izvor, 0);
    ASSERT_FALSE(storno.isEmpty());
    for (const auto& [z, predznak] : {std::pair{izvor, QString()}, {storno, QString("-")}}) {
        SCOPED_TRACE(predznak.toStdString());
        AutomatskoKnjizenje k(okruzenje(*conn));
        EXPECT_EQ(k.KnjiziGotovinskeRacune(z, gotovinski1, true, {}, {}), 1);
        EXPECT_EQ(temeljnica(z),
                  QStringList({"1 1200 D" + predznak + "69.50 partner", "2 1021 P" + predznak + "69.50",
                               "3 1020 D" + predznak + "69.50", "4 7520 P" + predznak + "50.00",
                               "5 7510 P" + predznak + "10.00", "6 2410 P" + predznak + "0.50",
                               "7 2400 P" + predznak + "6.50", "8 2404 P" + predznak + "2.50"}));
        EXPECT_EQ(
            tekst("SELECT concat_ws(' ', round(i.UkupanIznos, 2), round(i.NePodlijezeOporezivanju, 2), "
                  "round(i.Osnovica13, 2), round(i.Porez13, 2), round(i.Osnovica25, 2), round(i.Porez25, 2)) "
                  "FROM FinancijskoIRA i JOIN FinancijskoStavke s ON s.ID = i.StavkaID JOIN "
                  "FakturiranjeFinancijsko f ON f.FinancijskoZaglavljeID = s.ZaglavljeID WHERE "
                  "f.FakturiranjeZaglavljeID = " +
                  lit(z)),
            QString("%1 %2 %3 %4 %5 %6")
                .arg(predznak + "69.50", predznak + "0.50", predznak + "50.00", predznak + "6.50",
                     predznak + "10.00", predznak + "2.50"));
    }
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
}

} // namespace

namespace {

// A line of the return as "booked base/base from VAT/VAT".
std::string linija(const tax::IznosRetka& r) {
    return (r.osnDisable.toSqlString() + "/" + r.osn.toSqlString() + "/" + r.pdv.toSqlString()).toStdString();
}

} // namespace

// A month of sales posted and then filled into the VAT return by invoices, as the bookkeeper's
// fill reads the books. The customers' account carries position 201, the EU customers' position
// 103. February 2026, worked by hand:
//   invoice 1 (10.2.): 125,00 at 25 % = 100,00 + 25,00; 113,00 at 13 % = 100,00 + 13,00;
//     105,00 at 5 % = 100,00 + 5,00; 40,00 at 0 % not taxable (in no line of the return)
//   credit note 2 (20.2.) of part of it: -62,50 at 25 % = -50,00 - 12,50
//   EU sale 3 (14.2.): 400,00 of goods at 0 % in the EU kind: I.3 400,00
//   invoice 4 on 28.2. at 23:59: 12,50 at 25 % = 10,00 + 2,50 (in the month)
//   invoice 5 on 1.3. at 00:00: 125,00 at 25 % (not in February)
//   till day (27.2.): cash 250,00 at 25 % = 200,00 + 50,00
//   II.1 100,00/100,00/5,00; II.2 100,00/100,00/13,00;
//   II.3 100 - 50 + 10 + 200 = 260,00 booked, VAT 25 - 12,50 + 2,50 + 50 = 65,00, from VAT 260,00
//   I. 400,00; II. 460,00/460,00/83,00; IV. 83,00 to pay
// The same fill again after the credit note's book row was corrected to -12,49 gives the new
// figures once: II.3 VAT 65,01, from VAT 260,04 (65,01 / 0,25).
TEST_F(Knjizenje, AMonthOfSalesReachesTheVATReturnAsWorkedByHand) {
    uPlanu("1200", {{"PDVPozicija_v201401", "201"}});
    const QString kupacEU = konto("1210", "Analitički");
    uPlanu("1210", {{"PDVPozicija_v201401", "103"}});
    const QString knjigaEU = knjigaIRA("Knjiga IRA EU", true);
    const QString eu =
        noviAdministratora("INSERT INTO FakturiranjeObracuniPDVa (Naziv, InicijalnaKnjigaIRAID, "
                           "InicijalniKontoID, NeoporezivoIsporukeDobaraUnutarEU) VALUES ('EU', " +
                           lit(knjigaEU) + ", " + lit(kupacEU) + ", 1)");
    dokument(racun, pj, 1, QDate(2026, 2, 10),
             {{proizvod, 125.00, 25},
              {proizvod, 113.00, 13},
              {proizvod, 105.00, 5},
              {proizvod, 40.00, 0, 0, 0, namjena0}});
    const QString storno = dokument(racun, pj, 2, QDate(2026, 2, 20), {{proizvod, -62.50, 25}});
    const QString euProdaja = dokument(racun, pj, 3, QDate(2026, 2, 14), {{ostalo, 400.00, 0}});
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeZaglavlja SET FakturiranjeObracunPDVaID = " +
                                           lit(eu) + " WHERE ID = " + lit(euProdaja));
    const QString kasno = dokument(racun, pj, 4, QDate(2026, 2, 28), {{ostalo, 12.50, 25}});
    const QString ozujak = dokument(racun, pj, 5, QDate(2026, 3, 1), {{ostalo, 125.00, 25}});
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeZaglavlja SET Datum = '2026-02-28 23:59:00', DatumIzdavanja = '2026-02-28 "
        "23:59:00' WHERE ID = " +
        lit(kasno));
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeZaglavlja SET Datum = '2026-03-01 00:00:00' WHERE ID = " + lit(ozujak));
    dokument(gotovinski1, pj, 6, QDate(2026, 2, 27), {{ostalo, 250.00, 25}}, "250, 0, 0, 0, 0");
    AutomatskoKnjizenje k(okruzenje(*conn));
    ASSERT_EQ(k.KnjiziIzlazneRacune({}, racun, true, QDate(2026, 2, 1), QDate(2026, 3, 31), true), 5);
    AutomatskoKnjizenje g(okruzenje(*conn));
    ASSERT_EQ(g.KnjiziGotovinskeRacune({}, gotovinski1, true, QDate(2026, 2, 1), QDate(2026, 2, 28)), 1);
    ASSERT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();

    const QString entitet = ro.startsWith('{') ? ro : "{" + ro + "}";
    const auto popuni = [&](tax::IznosiObrascaPDV& iz) {
        tax::DohvatiIznoseZa(*conn, QStringLiteral("Financijsko"),
                             {entitet, QDate(2026, 2, 1), QDate(2026, 2, 28)}, iz);
    };
    tax::IznosiObrascaPDV iz;
    popuni(iz);
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(iz.I(n).toSqlString(), n == 3 ? "400.0000" : "0.0000") << "I." << n;
    EXPECT_EQ(linija(iz.II(1)), "100.0000/100.0000/5.0000");
    EXPECT_EQ(linija(iz.II(2)), "100.0000/100.0000/13.0000");
    EXPECT_EQ(linija(iz.II(3)), "260.0000/260.0000/65.0000");
    for (int n = 4; n <= 15; ++n)
        EXPECT_EQ(linija(iz.II(n)), "0.0000/0.0000/0.0000") << "II." << n;
    for (int n = 1; n <= 14; ++n)
        EXPECT_EQ(linija(iz.III(n)), "0.0000/0.0000/0.0000") << "III." << n;

    // The credit note's row corrected in the book, the return filled again into the same store.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FinancijskoIRA SET Porez25 = -12.49 WHERE StavkaID IN (SELECT s.ID FROM FinancijskoStavke s "
        "JOIN FakturiranjeFinancijsko f ON f.FinancijskoZaglavljeID = s.ZaglavljeID WHERE "
        "f.FakturiranjeZaglavljeID = " +
        lit(storno) + ")");
    popuni(iz);
    EXPECT_EQ(linija(iz.II(3)), "260.0000/260.0400/65.0100");
    EXPECT_EQ(linija(iz.II(1)), "100.0000/100.0000/5.0000");
    EXPECT_EQ(iz.I(3).toSqlString(), "400.0000");
}

// A month of nothing but credit notes: every amount enters with its minus sign, and the
// return is a refund. Worked by hand: -125,00 at 25 % = -100,00 - 25,00 and -56,50 at 13 % =
// -50,00 - 6,50 on one note, -10,50 at 5 % = -10,00 - 0,50 on another: II.1 -10,00/-10,00/-0,50,
// II.2 -50,00/-50,00/-6,50, II.3 -100,00/-100,00/-25,00.
TEST_F(Knjizenje, AMonthOfOnlyCreditNotesFillsNegativeLines) {
    uPlanu("1200", {{"PDVPozicija_v201401", "201"}});
    dokument(racun, pj, 1, QDate(2026, 4, 3), {{proizvod, -125.00, 25}, {proizvod, -56.50, 13}});
    dokument(racun, pj, 2, QDate(2026, 4, 30), {{ostalo, -10.50, 5}});
    AutomatskoKnjizenje k(okruzenje(*conn));
    ASSERT_EQ(k.KnjiziIzlazneRacune({}, racun, true, QDate(2026, 4, 1), QDate(2026, 4, 30), true), 2);
    ASSERT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
    tax::IznosiObrascaPDV iz;
    tax::DohvatiIznoseZa(*conn, QStringLiteral("Financijsko"),
                         {ro.startsWith('{') ? ro : "{" + ro + "}", QDate(2026, 4, 1), QDate(2026, 4, 30)},
                         iz);
    EXPECT_EQ(linija(iz.II(1)), "-10.0000/-10.0000/-0.5000");
    EXPECT_EQ(linija(iz.II(2)), "-50.0000/-50.0000/-6.5000");
    EXPECT_EQ(linija(iz.II(3)), "-100.0000/-100.0000/-25.0000");
}

// A period run posted in batches of four writes exactly the vouchers that posting each document
// alone writes: the same numbers, items, book rows, links and statuses, and the same refusals with
// their reasons. The mix holds a February document of a closed month (its batch fails at the
// database and falls back to one document at a time) and an invoice already in the output-VAT
// book (refused inside its batch); the other batches are posted whole.
TEST_F(Knjizenje, BatchesPostExactlyTheVouchersOfOneDocumentAtATime) {
    testsupport::postaviRazdobljeKnjizenja(*conn, "2026-03-01", "2026-03-31");
    const QList<QList<Linija>> linije = {{{ostalo, 125.00, 25}},
                                         {{proizvod, 113.00, 13}, {ostalo, 62.50, 25}},
                                         {{ostalo, 250.00, 25}},
                                         {{proizvod, 105.00, 5}},
                                         {{ostalo, 12.50, 25}, {proizvod, 100.00, 0}},
                                         {{proizvod, 110.00, 10}, {ostalo, 123.00, 23}},
                                         {{ostalo, 37.50, 25}, {ostalo, 11.30, 13}},
                                         {{proizvod, 250.00, 25}},
                                         {{ostalo, 1.25, 25}},
                                         {{proizvod, 56.50, 13}}};
    for (const QString& vrsta : {racun, gotovinski1}) {
        const bool gotovina = vrsta == gotovinski1;
        for (int i = 0; i < linije.size(); ++i) {
            // A cash sale paid in cash whole.
            double ukupno = 0;
            for (const Linija& l : linije[i])
                ukupno += l.iznos;
            dokument(vrsta, pj, i + 1, i == 5 ? QDate(2026, 2, 27) : QDate(2026, 3, 1 + i % 4), linije[i],
                     gotovina ? QString("%1, 0, 0, 0, 0").arg(ukupno, 0, 'f', 2) : QString("0, 0, 0, 0, 0"));
        }
    }
    // Invoice 3 sits in the output-VAT book already (entered by hand in the journal).
    uKnjiziIRA("3-P1-1", "2026-03-03");
    // Everything a run wrote, by document kind and number, without keys and audit stamps.
    const QString bez = "ARRAY['id', 'zaglavljeid', 'stavkaid', 'inserttime', 'insertuser', 'updatetime', "
                        "'updateuser']";
    const auto zapisano = [&] {
        return red(
            "SELECT string_agg(x, E'\\n' ORDER BY x) FROM (SELECT d.Naziv || ' ' || lpad(z.Broj::text, "
            "3) || ' ' || sk.Oznaka || ' ' || ISNULL((to_jsonb(t) - " +
            bez + ")::text, '-') || ' ' || ISNULL((SELECT string_agg((to_jsonb(s) - " + bez +
            ")::text || ISNULL((SELECT ' ' || string_agg((to_jsonb(i) - " + bez +
            ")::text, ' ') FROM FinancijskoIRA i WHERE i.StavkaID = s.ID), ''), ' ' ORDER BY "
            "s.RedniBroj) FROM FinancijskoStavke s WHERE s.ZaglavljeID = t.ID), '-') || ' ' || "
            "ISNULL(f.Datum::text, '-') AS x FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d "
            "ON d.ID = z.DokumentFakturiranjaID JOIN StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID "
            "LEFT JOIN FakturiranjeFinancijsko f ON f.FakturiranjeZaglavljeID = z.ID LEFT JOIN "
            "FinancijskoZaglavlja t ON t.ID = f.FinancijskoZaglavljeID) y");
    };
    const auto odbijeni = [](const AutomatskoKnjizenje& k) {
        QStringList r;
        for (const OdbijeniDokument& o : k.Rezultat().Odbijeni)
            r << o.Broj + ": " + o.Razlog;
        r.sort();
        return r.join(" | ").toStdString();
    };
    struct Prolaz {
        std::string zapisano, racuni, gotovinski;
        int proknjizeno = 0;
    };
    const auto prolaz = [&](int velicina) {
        OkruzenjeKnjizenja o = okruzenje(*conn);
        o.VelicinaSerije = velicina;
        Prolaz p;
        AutomatskoKnjizenje k(o);
        p.proknjizeno = k.KnjiziIzlazneRacune({}, racun, false, QDate(2026, 2, 1), QDate(2026, 3, 31), false);
        p.racuni = odbijeni(k);
        AutomatskoKnjizenje g(o);
        p.proknjizeno +=
            g.KnjiziGotovinskeRacune({}, gotovinski1, false, QDate(2026, 2, 1), QDate(2026, 3, 31));
        p.gotovinski = odbijeni(g);
        p.zapisano = zapisano();
        // The run's vouchers taken away again by the administrator, the documents closed as before.
        ado::TADOConnection& v = testsupport::connOwner();
        const QString nase = "(SELECT FinancijskoZaglavljeID FROM FakturiranjeFinancijsko)";
        v.Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL WHERE ID IN " + nase);
        v.Execute("DELETE FROM FinancijskoIRA WHERE StavkaID IN (SELECT ID FROM FinancijskoStavke WHERE "
                  "ZaglavljeID IN " +
                  nase + ")");
        v.Execute("CREATE TEMP TABLE nase_temeljnice AS " + nase.mid(1, nase.size() - 2));
        v.Execute("DELETE FROM FakturiranjeFinancijsko; DELETE FROM FinancijskoZaglavlja WHERE ID IN "
                  "(SELECT FinancijskoZaglavljeID FROM nase_temeljnice); DROP TABLE nase_temeljnice");
        v.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + lit(statusZ));
        return p;
    };
    const Prolaz serije = prolaz(4);
    const Prolaz jedan = prolaz(1);
    // Nine invoices but the one in the book and the February one, nine cash sales but February's.
    EXPECT_EQ(serije.proknjizeno, 17);
    EXPECT_EQ(serije.racuni, "3: Račun 3-P1-1 je već uvezen u knjigu IRA.  | 6: Datum je izvan perioda.");
    EXPECT_EQ(serije.gotovinski, "6: Datum je izvan perioda.");
    EXPECT_EQ(jedan.proknjizeno, serije.proknjizeno);
    EXPECT_EQ(jedan.racuni, serije.racuni);
    EXPECT_EQ(jedan.gotovinski, serije.gotovinski);
    EXPECT_EQ(jedan.zapisano, serije.zapisano);
    // Twenty documents, each with its own line.
    EXPECT_EQ(std::count(serije.zapisano.begin(), serije.zapisano.end(), '\n'), 19);
}

// Cash sales of two days posted in batches of two: a sale at 13 %, 25 % and 5 % of 343.00 paid in
// cash, a storno of 125.00 at 25 % the next day and three more sales. Worked by hand: 113.00 of a
// product at 13 % is 100.00 revenue (7520) and 13.00 VAT (2400), 105.00 at 5 % 100.00 (7540) and
// 5.00 (2402), 125.00 of other goods at 25 % 100.00 (7510) and 25.00 (2404); the storno the same
// negated. Every row the run writes (vouchers, items, book rows, links) has a key of its own, of
// version 7 with the variant bits 10, and within a batch the keys ascend in the order the rows are
// written: the items of a voucher by their number, the vouchers, their items, book rows and links
// by the order of the documents.
TEST_F(Knjizenje, CashSalesOfTwoDaysInBatchesKeyEveryRowOnceInTheOrderTheyAreWritten) {
    testsupport::postaviRazdobljeKnjizenja(*conn, "2026-03-01", "2026-03-31");
    const QString a =
        dokument(gotovinski1, pj, 1, QDate(2026, 3, 2),
                 {{proizvod, 113.00, 13}, {ostalo, 125.00, 25}, {proizvod, 105.00, 5}}, "343, 0, 0, 0, 0");
    const QString b =
        dokument(gotovinski1, pj, 2, QDate(2026, 3, 3), {{ostalo, -125.00, 25}}, "-125, 0, 0, 0, 0");
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID "
                                           "FROM StatusiKnjizenja WHERE Oznaka = 'S') WHERE ID = " +
                                           lit(b));
    const QString c =
        dokument(gotovinski1, pj, 3, QDate(2026, 3, 2), {{ostalo, 62.50, 25}}, "62.5, 0, 0, 0, 0");
    const QString d =
        dokument(gotovinski1, pj, 4, QDate(2026, 3, 3), {{proizvod, 56.50, 13}}, "56.5, 0, 0, 0, 0");
    dokument(gotovinski1, pj, 5, QDate(2026, 3, 3), {{ostalo, 12.50, 25}}, "12.5, 0, 0, 0, 0");
    OkruzenjeKnjizenja o = okruzenje(*conn);
    o.VelicinaSerije = 2;
    AutomatskoKnjizenje k(o);
    // In posting order: the 2nd of March's sales 1 and 3, then the 3rd's 2, 4 and 5.
    ASSERT_EQ(k.KnjiziGotovinskeRacune({}, gotovinski1, true, QDate(2026, 3, 1), QDate(2026, 3, 31)), 5);
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('|').toStdString();
    EXPECT_EQ(temeljnica(a), QStringList({"1 1200 D343.00 partner", "2 1021 P343.00", "3 1020 D343.00",
                                          "4 7520 P100.00", "5 7540 P100.00", "6 7510 P100.00",
                                          "7 2400 P13.00", "8 2402 P5.00", "9 2404 P25.00"}));
    EXPECT_EQ(temeljnica(b), QStringList({"1 1200 D-125.00 partner", "2 1021 P-125.00", "3 1020 D-125.00",
                                          "4 7510 P-100.00", "5 2404 P-25.00"}));
    EXPECT_EQ(
        red("SELECT string_agg(concat_ws(' ', i.BrojIzlaznogRacuna, i.UkupanIznos, i.Osnovica13, "
            "i.Porez13, i.Osnovica25, i.Porez25, i.Osnovica5, i.Porez5), ', ' ORDER BY z.Broj) FROM "
            "FakturiranjeZaglavlja z JOIN FakturiranjeFinancijsko f ON f.FakturiranjeZaglavljeID = z.ID "
            "JOIN FinancijskoStavke s ON s.ZaglavljeID = f.FinancijskoZaglavljeID JOIN FinancijskoIRA i "
            "ON i.StavkaID = s.ID WHERE z.ID IN (" +
            lit(a) + ", " + lit(b) + ")"),
        "1-P1- 343.0000 100.0000 13.0000 100.0000 25.0000 100.0000 5.0000, "
        "2-P1- -125.0000 0.0000 0.0000 -100.0000 -25.0000 0.0000 0.0000");
    // Every key once, of version 7 and the variant 10.
    const QString kljucevi =
        "SELECT 'zaglavlje' AS t, ID FROM FinancijskoZaglavlja UNION ALL SELECT 'stavka', ID FROM "
        "FinancijskoStavke UNION ALL SELECT 'ira', ID FROM FinancijskoIRA UNION ALL SELECT 'veza', ID FROM "
        "FakturiranjeFinancijsko";
    EXPECT_EQ(
        red("SELECT concat_ws(' ', count(*), count(DISTINCT ID), count(*) FILTER (WHERE substr(ID::text, "
            "15, 1) = '7' AND substr(ID::text, 20, 1) IN ('8', '9', 'a', 'b'))) FROM (" +
            kljucevi + ") x"),
        // 5 vouchers, 9 + 5 + 5 + 5 + 5 items, 5 book rows, 5 links.
        "44 44 44");
    // A voucher's items ascend by their number.
    EXPECT_EQ(
        red("SELECT count(*) FROM (SELECT ID, lag(ID) OVER (PARTITION BY ZaglavljeID ORDER BY RedniBroj) "
            "AS prije FROM FinancijskoStavke) x WHERE prije >= ID"),
        "0");
    // Within the batches (1, 3) and (2, 4) the first document's rows come before the second's.
    const auto redom = [&](const QString& prvi, const QString& drugi) {
        // The document's rows of a table, through its link; the smallest or largest key.
        const auto kljuc = [](const QString& dokument, const QString& stupac, const QString& spoj,
                              const char* smjer) {
            return "(SELECT " + stupac +
                   " FROM FakturiranjeFinancijsko f JOIN FinancijskoStavke s ON s.ZaglavljeID = "
                   "f.FinancijskoZaglavljeID " +
                   spoj + " WHERE f.FakturiranjeZaglavljeID = " + lit(dokument) + " ORDER BY 1 " + smjer +
                   " LIMIT 1)";
        };
        const QString ira = QStringLiteral("JOIN FinancijskoIRA i ON i.StavkaID = s.ID");
        return red("SELECT concat_ws(' ', " + kljuc(prvi, "s.ID", {}, "DESC") + " < " +
                   kljuc(drugi, "s.ID", {}, "ASC") + ", " +
                   kljuc(prvi, "f.FinancijskoZaglavljeID", {}, "ASC") + " < " +
                   kljuc(drugi, "f.FinancijskoZaglavljeID", {}, "ASC") + ", " +
                   kljuc(prvi, "f.ID", {}, "ASC") + " < " + kljuc(drugi, "f.ID", {}, "ASC") + ", " +
                   kljuc(prvi, "i.ID", ira, "ASC") + " < " + kljuc(drugi, "i.ID", ira, "ASC") + ")");
    };
    EXPECT_EQ(redom(a, c), "t t t t");
    EXPECT_EQ(redom(b, d), "t t t t");
}
