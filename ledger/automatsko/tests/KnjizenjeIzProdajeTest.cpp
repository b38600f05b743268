// Posting from the sales screens, as the accountant does it: the sales form's and the cash
// invoice form's command "Knjiži dokument u financijsko knjigovodstvo" on a closed document, run by
// a program user with the ledger's right, through the posting module's services; the voucher
// balances to the cent as worked by hand, the document gets "K" and the voucher "A". Without the
// right nothing is written.
#include "documents/IzborDijaloga.h"
#include "documents/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/automatsko/tests/KnjigovodjaAutomatskog.h"
#include "ledger/automatsko/tests/PrikazNapretka.h"
#include "masterdata/Modul.h"
#include "platform/ado/TADOQuery.h"
#include "pos/uvoz/KnjizenjeUvoza.h"
#include "sales/Modul.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/pregled/Modul.h"
#include "sales/pregled/TfrmFakturiranjeKnjizenjeRacunaPerioda.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace framework;

// Texts as text in the failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << QString(s).replace("\r\n", " | ").toStdString();
}

namespace {

// With WELMO_SCREENSHOT_DIR set, a picture of the form for docs/.
void slikaKnjizenja(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        w.resize(1280, 800);
        QApplication::processEvents();
        w.grab().save(dir + "/" + ime);
    }
}

QString prodavacIme() {
    return "racunovoda_" + QString::number(QCoreApplication::applicationPid());
}

ado::TADOConnection& kaoRacunovoda() {
    static std::unique_ptr<ado::TADOConnection> c = [] {
        testsupport::kreirajKorisnikaPrograma(prodavacIme(), QStringLiteral("Racun-5"));
        // The accountant's job: adding to the general ledger and changing it (a voucher's
        // items keep its header's totals), which posts the sales documents.
        for (const char* pravo : {"Dodavanje", "Izmjena"})
            testsupport::dajPravoModulaKorisniku(prodavacIme(), QStringLiteral("Financijsko knjigovodstvo"),
                                                 QString::fromLatin1(pravo));
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = prodavacIme();
        p.Password = QStringLiteral("Racun-5");
        auto k = std::make_unique<ado::TADOConnection>();
        k->Open(p);
        return k;
    }();
    return *c;
}

class KnjizenjeIzProdaje : public ::testing::Test {
protected:
    QString ro, pj, racuni, gotovinski, partner, roba, dokIRA, ira;
    QSet<QString> prava = {"Financijsko knjigovodstvo/Dodavanje"};
    QString pravnaOsoba = "True", oblik;
    testsupport::ScriptedDialogs seam;
    QPointer<QWidget> form;

    // The run's own account of the number (account numbers are unique: a later test of the run
    // takes the one made before).
    QString konto(const QString& broj, const QString& vrsta) {
        const QString oznaka = broj + "-" + QString::number(QCoreApplication::applicationPid());
        testsupport::connOwner().Execute(
            "DELETE FROM KontniPlan k WHERE Konto = " + lit(oznaka) +
            " AND NOT EXISTS (SELECT 1 FROM FinancijskoStavke s WHERE s.KontoID = k.ID)");
        const QString postoji = tekst("SELECT ID FROM KontniPlan WHERE Konto = " + lit(oznaka));
        if (!postoji.isEmpty())
            return postoji;
        return noviAdministratora("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID) SELECT " +
                                  lit(oznaka) + ", " + lit("Konto " + broj) +
                                  ", ID FROM VrsteKonta WHERE Naziv = " + lit(vrsta) + " LIMIT 1");
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(db());
        testsupport::postaviNeutralneKuke();
        // The suite's own user enters an invoice into the output-VAT book by hand, as the ledger's
        // bookkeeper (given once).
        static const bool knjigovoda =
            (automatskotest::knjigovodja({"Dodavanje", "Izmjena"}, false, true), true);
        (void)knjigovoda;
        // The administrator's rows: the code lists, the chart's accounts, the entity and its unit, the
        // posting document, the tax book and the sales document kinds with their posting rules.
        ado::TADOConnection& uprava = testsupport::connOwner();
        automatskotest::oslobodiProknjizene();
        uprava.Execute(
            "DELETE FROM FakturiranjeFinancijsko; DELETE FROM FinancijskoIRA; DELETE FROM FinancijskoVeze; "
            "DELETE FROM FinancijskoStavke; DELETE FROM FinancijskoZaglavlja; DELETE FROM "
            "FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM FakturiranjePostavke; "
            "DELETE FROM FakturiranjeDokumenti; DELETE FROM FakturiranjeKlaseDokumenata");
        // The account kinds, sides and posting statuses a new installation ships.
        automatskotest::isporuceniSifrarnici({"Analitički", "Sintetički"}, {"Z", "K"});
        const QString d = tekst("SELECT ID FROM Strane WHERE Naziv = 'Dugovna' LIMIT 1");
        const QString p = tekst("SELECT ID FROM Strane WHERE Naziv = 'Potražna' LIMIT 1");
        const QString kupac = konto("1200", "Analitički");
        const QString prihod = konto("7500", "Sintetički");
        const QString pdv = konto("2400", "Sintetički");
        const QString promet = konto("1021", "Sintetički");
        const QString kartice = konto("1023", "Sintetički");
        ro = noviAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Knjiženje iz prodaje d.o.o.', 1)");
        pj = noviAdministratora(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
            "Prodaja) VALUES (" +
            lit(ro) + ", 'Centrala', 'C', 'PJ1', 1)");
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" +
                       lit("Kupac " + QString::number(QCoreApplication::applicationPid())) + ")");
        roba = novi("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Vijak')");
        // The shipped voucher kind and book of issued invoices.
        dokIRA = tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Izlazni računi'");
        ira = tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga izlaznih računa'");
        ASSERT_FALSE(dokIRA.isEmpty() || ira.isEmpty());
        const QString kr =
            noviAdministratora("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
        const QString kg = noviAdministratora(
            "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
        racuni = noviAdministratora(
            "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, FiskalnaOznakaBlagajne) VALUES "
            "('Računi', " +
            lit(kr) + ", 1, '1')");
        gotovinski = noviAdministratora(
            "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, FiskalnaOznakaBlagajne) "
            "VALUES ('Računi krajnja potrošnja', " +
            lit(kg) + ", 1, '1')");
        // Rules: customer 1200 debit, every revenue, fee and tax slot 7500 credit, every VAT slot 2400
        // credit; cash sales: totals 1200 debit / 1021 credit, every payment kind 1023 debit.
        QStringList r = {"KnjizenjeDokumentID = " + lit(dokIRA), "KnjizenjeOpis = 'IR '",
                         "KnjizenjeKnjigaIRAID = " + lit(ira), "KnjizenjeUkupanIznosKontoID = " + lit(kupac),
                         "KnjizenjeUkupanIznosStranaID = " + lit(d)};
        QStringList g = {"KnjizenjeGRDokumentID = " + lit(dokIRA), "KnjizenjeGROpis = 'GR '",
                         "KnjizenjeGRKnjigaIRAID = " + lit(ira)};
        auto slot = [](QStringList& l, const QString& ime, const QString& k, const QString& s) {
            l << ime + "KontoID = " + lit(k) << ime + "StranaID = " + lit(s);
        };
        for (const QString& gr : {QStringLiteral("Proizvodi"), QStringLiteral("Ostalo")})
            for (const QString& x :
                 {QStringLiteral("Prihod0"), QStringLiteral("Prihod10"), QStringLiteral("Prihod22"),
                  QStringLiteral("Prihod23"), QStringLiteral("PDV10"), QStringLiteral("PDV22"),
                  QStringLiteral("PDV23"), QStringLiteral("PovratnaNaknada"),
                  QStringLiteral("PorezNaPotrosnju")}) {
                slot(r, "Knjizenje" + gr + x, x.startsWith("PDV") ? pdv : prihod, p);
                slot(g, "KnjizenjeGR" + gr + x, x.startsWith("PDV") ? pdv : prihod, p);
            }
        slot(g, "KnjizenjeGRUkupanIznos1", kupac, d);
        slot(g, "KnjizenjeGRUkupanIznos2", promet, p);
        for (const char* x : {"Gotovina", "Cekovi", "Kartice", "Kredit", "Ostalo"})
            slot(g, QStringLiteral("KnjizenjeGR") + x, kartice, d);
        uprava.Execute("UPDATE FakturiranjeDokumenti SET " + r.join(", ") + " WHERE ID = " + lit(racuni));
        uprava.Execute("UPDATE FakturiranjeDokumenti SET " + g.join(", ") + " WHERE ID = " + lit(gotovinski));

        auto& h = shellHooks();
        h.connMain = &kaoRacunovoda();
        h.ProvjeriPravoModula = [this](const QString& modul, const QString& pravo, bool poruka) {
            if (prava.contains(modul + "/" + pravo) || modul != QStringLiteral("Financijsko knjigovodstvo"))
                return true;
            if (poruka)
                ShowMessage(QStringLiteral("Niste ovlašteni."));
            return false;
        };
        h.OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            if (kolona == "ID")
                return ro;
            if (kolona == "ProdajaDefaultPoslovnaJedinicaID")
                return pj;
            if (kolona == "PravnaOsoba")
                return pravnaOsoba;
            if (kolona == "OblikRadneOrganizacije")
                return oblik;
            if (kolona == "RobnoNeProvjeravajOdlazakRobeUMinus")
                return "True";
            return {};
        };
        dokumentServisi().PravoKorisnika = [](const QString&) { return QStringLiteral("True"); };
        dokumentServisi().Korisnik = [] { return prodavacIme(); };
        framework::FormRegistry registar;
        ledger::automatsko::registriraj(registar);
        seam.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        delete form.data();
        testsupport::postaviNeutralneKuke();
    }

    // A closed document of today with one line of 25 % VAT, gross `iznos`.
    QString dokument(const QString& vrsta, int broj, const QString& iznos, const QString& kartice) {
        const QString z =
            novi(QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                                "DokumentFakturiranjaID, PoslovnaJedinicaID, PoslovniPartnerID, Broj, "
                                "FiskalniBroj, Datum, DatumIzdavanja, Valuta, Zakljucen, Kartice, "
                                "StatusKnjizenjaID) SELECT %1, %2, %3, %4, %5, %5, current_date, "
                                "current_date, current_date + 15, 1, %6, ID FROM StatusiKnjizenja "
                                "WHERE Oznaka = 'Z' LIMIT 1")
                     .arg(lit(ro), lit(vrsta), lit(pj), lit(partner))
                     .arg(broj)
                     .arg(kartice));
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, IzlazniIznos, "
            "PorezNaDodanuVrijednostPosto) VALUES (" +
            lit(z) + ", 1, " + lit(roba) + ", 1, " + iznos + ", 25)");
        return z;
    }

    template <class F> F* otvori(const QString& klasa, const FormArgs& args) {
        framework::FormRegistry registar;
        masterdata::registriraj(registar);
        documents::registriraj(registar);
        sales::registriraj(registar);
        auto* f = qobject_cast<F*>(registar.create(klasa, nullptr, args));
        form = f;
        f->show();
        QApplication::setActiveWindow(f);
        return f;
    }
    void naDokument(TfrmInheritZaglavljaStavke* f, const QString& z) {
        Guard([&] { f->qZaglavlja->Requery(); });
        ASSERT_TRUE(f->qZaglavlja->Locate(QStringLiteral("ID"), z)) << z.toStdString();
    }

    // The document's voucher: "account debit credit" per item, the status marks and the balance.
    QString temeljnica(const QString& z) {
        return tekst(
            "SELECT string_agg(split_part(k.Konto, '-', 1) || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
            "s.Potrazni::numeric(19,2), ', ' ORDER BY s.RedniBroj) || ' | ' || "
            "(SELECT sk.Oznaka FROM FakturiranjeZaglavlja d JOIN StatusiKnjizenja sk ON sk.ID = "
            "d.StatusKnjizenjaID WHERE d.ID = f.FakturiranjeZaglavljeID) || ' ' || fs.Oznaka || ' ' || "
            "(t.Dugovni = t.Potrazni)::text FROM FakturiranjeFinancijsko f JOIN FinancijskoZaglavlja t ON "
            "t.ID = f.FinancijskoZaglavljeID JOIN FinancijskoStatusi fs ON fs.ID = t.StatusID "
            "JOIN FinancijskoStavke s ON s.ZaglavljeID = t.ID JOIN KontniPlan k ON k.ID = s.KontoID "
            "WHERE f.FakturiranjeZaglavljeID = " +
            lit(z) + " GROUP BY f.FakturiranjeZaglavljeID, fs.Oznaka, t.Dugovni, t.Potrazni");
    }
};

TEST_F(KnjizenjeIzProdaje, TheSalesFormPostsAnInvoiceAndRefusesWithoutTheLedgerRight) {
    const QString z = dokument(racuni, 1, "125", "0");
    FormArgs args;
    args.Modul = "Prodaja";
    auto* f = otvori<sales::dokumenti::TfrmFakturiranjeKnjizenje>("TfrmFakturiranjeKnjizenje", args);
    f->postaviVrstuDokumenta("Klasa = 'Računi'", "Računi", {});
    naDokument(f, z);
    prava.clear();
    Guard([&] { f->mnuKnjiziUFinancijskoClick(); });
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "0");

    prava << "Financijsko knjigovodstvo/Dodavanje";
    Guard([&] { f->mnuKnjiziUFinancijskoClick(); });
    EXPECT_EQ(seam.lastText(), "Račun je proknjižen.");
    // 125.00 gross at 25 %: the customer 125.00, revenue 100.00, VAT 25.00.
    EXPECT_EQ(temeljnica(z), "1200 125.00 0.00, 7500 0.00 100.00, 2400 0.00 25.00 | K A true");
    EXPECT_EQ(f->qZaglavlja->FieldByName("StatusKnjizenja").AsString(), "K");
    slikaKnjizenja(*f, "fin-automatsko-racun.png");
    // Posted once: the command again writes nothing.
    Guard([&] { f->mnuKnjiziUFinancijskoClick(); });
    EXPECT_EQ(seam.lastText(), "Račun nije proknjižen.");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "1");
}

// A bookkeeper who may add to the general ledger but not change it posts an invoice from the sales
// window: the voucher's items keep its header's totals without the right to change headers.
TEST_F(KnjizenjeIzProdaje, ABookkeeperWhoMayOnlyAddPostsAnInvoice) {
    const QString login = "knjigovoda_dodaje_" + QString::number(QCoreApplication::applicationPid());
    auto knjigovoda = testsupport::vezaNovogKorisnika(login, QStringLiteral("Racun-6"));
    testsupport::dajPravoModulaKorisniku(login, QStringLiteral("Financijsko knjigovodstvo"),
                                         QStringLiteral("Dodavanje"));
    shellHooks().connMain = knjigovoda.get();
    const QString z = dokument(racuni, 2, "125", "0");
    FormArgs args;
    args.Modul = "Prodaja";
    auto* f = otvori<sales::dokumenti::TfrmFakturiranjeKnjizenje>("TfrmFakturiranjeKnjizenje", args);
    f->postaviVrstuDokumenta("Klasa = 'Računi'", "Računi", {});
    naDokument(f, z);
    Guard([&] { f->mnuKnjiziUFinancijskoClick(); });
    EXPECT_EQ(seam.lastText(), "Račun je proknjižen.");
    // 125.00 gross at 25 %: the customer 125.00, revenue 100.00, VAT 25.00.
    EXPECT_EQ(temeljnica(z), "1200 125.00 0.00, 7500 0.00 100.00, 2400 0.00 25.00 | K A true");
    shellHooks().connMain = &kaoRacunovoda();
}

TEST_F(KnjizenjeIzProdaje, TheCashInvoiceFormPostsACashSalePaidByCardOnlyWithTheLedgerRight) {
    const QString z = dokument(gotovinski, 7, "62.50", "62.50");
    FormArgs args;
    args.Modul = "Prodaja";
    args.VrijednostFiltera = "Računi krajnja potrošnja";
    auto* f =
        otvori<sales::dokumenti::TfrmFakturiranjeGotovinskiRacuni>("TfrmFakturiranjeGotovinskiRacuni", args);
    naDokument(f, z);
    prava.clear();
    Guard([&] { f->mnuKnjiziUFinancijskoClick(); });
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "0");
    prava << "Financijsko knjigovodstvo/Dodavanje";
    Guard([&] { f->mnuKnjiziUFinancijskoClick(); });
    EXPECT_EQ(seam.lastText(), "Gotovinski račun je proknjižen.");
    // 62.50 by card: the totals 1200 debit and 1021 credit, the card 1023 debit, revenue 50.00 and VAT
    // 12.50 credit.
    EXPECT_EQ(
        temeljnica(z),
        "1200 62.50 0.00, 1021 0.00 62.50, 1023 62.50 0.00, 7500 0.00 50.00, 2400 0.00 12.50 | K A true");
    // Its IRA row carries the receipt's number: 7, premises PJ1, device 1.
    EXPECT_EQ(tekst("SELECT string_agg(BrojIzlaznogRacuna, ',') FROM FinancijskoIRA"), "7-PJ1-1");
    slikaKnjizenja(*f, "fin-automatsko-gotovinski.png");
}

// The till import's posting step: the package's invoice and cash sale are posted by the ledger's
// postings, the classes the program does not post yet are still listed.
TEST_F(KnjizenjeIzProdaje, TheTillImportPostsThePackagesInvoiceAndCashSale) {
    const QString r = dokument(racuni, 2, "125", "0");
    const QString g = dokument(gotovinski, 8, "62.50", "62.50");
    const pos::uvoz::KnjizenjeUvoza k = pos::uvoz::ProknjiziUvezeneDokumente(
        kaoRacunovoda(), pj, {}, QDate::currentDate(), QDate::currentDate());
    EXPECT_EQ(k.proknjizeno, 2);
    EXPECT_EQ(temeljnica(r), "1200 125.00 0.00, 7500 0.00 100.00, 2400 0.00 25.00 | K A true");
    EXPECT_TRUE(temeljnica(g).endsWith("| K A true")) << temeljnica(g).toStdString();
    EXPECT_TRUE(pos::uvoz::PorukaKnjizenjaUvoza(k).startsWith("* Ukupno proknjiženih dokumena: 2."));
}

// The till import's ticks reach the postings: with "Kod knjiženja u financijsko prikaži poruke" the
// run says why a kind is not posted, without it the import's summary alone speaks.
TEST_F(KnjizenjeIzProdaje, TheTillImportShowsThePostingsMessagesOnlyWhenTicked) {
    dokument(gotovinski, 11, "62.50", "62.50");
    testsupport::connOwner().Execute(
        "UPDATE FakturiranjeDokumenti SET KnjizenjeGRDokumentID = NULL WHERE ID = " + lit(gotovinski));
    const QString poruka = "Obrada gotovinskih računa.\r\nNisu definirana pravila knjiženja.\r\nProdaja -> "
                           "Matični podaci -> Dokumenti prodaje -> Pravila knjiženja";
    for (const bool prikazi : {false, true}) {
        SCOPED_TRACE(prikazi);
        const int prije = seam.shown().size();
        const pos::uvoz::KnjizenjeUvoza k = pos::uvoz::ProknjiziUvezeneDokumente(
            kaoRacunovoda(), pj, {}, QDate::currentDate(), QDate::currentDate(), {}, {prikazi, false});
        EXPECT_EQ(k.proknjizeno, 0);
        QStringList poruke;
        for (int i = prije; i < seam.shown().size(); ++i)
            poruke << seam.shown()[i].text;
        EXPECT_EQ(poruke, prikazi ? QStringList{poruka} : QStringList{});
    }
}

// The sales ribbon's period postings, as the accountant runs them: the dialog of issued invoices
// and the dialog of cash sales post today's documents of every kind of their class; a second run
// posts nothing.
class KnjizenjePeriodaIzProdaje : public KnjizenjeIzProdaje {
protected:
    std::unique_ptr<sales::pregled::TfrmFakturiranjeKnjizenjeRacunaPerioda> d;

    void SetUp() override {
        KnjizenjeIzProdaje::SetUp();
        // The home-currency periods of the installation's initial data.
        ASSERT_NE(tekst("SELECT count(*) FROM ValuteTecajevi WHERE Naziv = 'Euro'"), "0");
    }

    sales::pregled::TfrmFakturiranjeKnjizenjeRacunaPerioda*
    dijalog(const QString& klasa, const QDate& danas = QDate::currentDate()) {
        framework::FormRegistry registar;
        sales::pregled::registriraj(registar);
        d.reset(qobject_cast<sales::pregled::TfrmFakturiranjeKnjizenjeRacunaPerioda*>(
            registar.create(klasa, nullptr, {})));
        EXPECT_TRUE(d) << klasa.toStdString();
        d->Danas = danas;
        d->FormShow();
        return d.get();
    }
    // A kind chosen as the user does it, by its name.
    static void izaberi(sales::pregled::TfrmFakturiranjeKnjizenjeRacunaPerioda* f, const QString& naziv) {
        const int i = f->leFakturiranjeDokumenti->findText(naziv);
        ASSERT_GE(i, 0) << naziv.toStdString();
        f->leFakturiranjeDokumenti->setCurrentIndex(i);
    }
    // Today's documents of every kind, confirmed; the message the dialog ends with.
    QString danasSve(const QString& klasa) {
        auto* f = dijalog(klasa);
        f->btnDatumDanasnji->click();
        f->btnPotvrdi->click();
        return seam.lastText();
    }
};

TEST_F(KnjizenjePeriodaIzProdaje, TheSalesRibbonPostsTodaysInvoicesAndCashSalesOnce) {
    const QString r = dokument(racuni, 3, "125", "0");
    const QString g = dokument(gotovinski, 9, "62.50", "62.50");
    auto* f = dijalog("TfrmFakturiranjeKnjizenjeIzlaznihRacuna");
    EXPECT_EQ(f->Caption(), "Prodaja - Knjiženje izlaznih računa (Financijsko knjigovodstvo)");
    slikaKnjizenja(*f, "fin-automatsko-period-racuni.png");
    EXPECT_EQ(danasSve("TfrmFakturiranjeKnjizenjeIzlaznihRacuna"), "Ukupno proknjiženih računa: 1.");
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
    // 125.00 gross at 25 %: the customer 125.00, revenue 100.00, VAT 25.00; the cash sale is not
    // an invoice of the class "Računi".
    EXPECT_EQ(temeljnica(r), "1200 125.00 0.00, 7500 0.00 100.00, 2400 0.00 25.00 | K A true");
    EXPECT_EQ(temeljnica(g), "");

    f = dijalog("TfrmFakturiranjeKnjizenjeGotovinskihRacuna");
    EXPECT_EQ(f->Caption(), "Prodaja - Knjiženje računa u krajnjoj potrošnji (Financijsko knjigovodstvo)");
    ASSERT_TRUE(f->chGrupirajProizvodeOstalo);
    EXPECT_FALSE(f->chGrupirajProizvodeOstalo->isEnabled());
    EXPECT_EQ(danasSve("TfrmFakturiranjeKnjizenjeGotovinskihRacuna"),
              "Ukupno proknjiženih gotovinskih računa: 1.");
    // 62.50 by card: totals 1200 debit / 1021 credit, the card 1023 debit, revenue 50.00, VAT 12.50.
    EXPECT_EQ(
        temeljnica(g),
        "1200 62.50 0.00, 1021 0.00 62.50, 1023 62.50 0.00, 7500 0.00 50.00, 2400 0.00 12.50 | K A true");

    // Run again: nothing is left to post.
    EXPECT_EQ(danasSve("TfrmFakturiranjeKnjizenjeIzlaznihRacuna"), "Ukupno proknjiženih računa: 0.");
    EXPECT_EQ(danasSve("TfrmFakturiranjeKnjizenjeGotovinskihRacuna"),
              "Ukupno proknjiženih gotovinskih računa: 0.");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "2");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeFinancijsko"), "2");
}

// The one kind chosen: only its documents are posted.
TEST_F(KnjizenjePeriodaIzProdaje, OneChosenKindPostsOnlyItsDocuments) {
    const QString r = dokument(racuni, 4, "125", "0");
    auto* f = dijalog("TfrmFakturiranjeKnjizenjeGotovinskihRacuna");
    f->btnDatumDanasnji->click();
    izaberi(f, "Računi krajnja potrošnja");
    EXPECT_TRUE(f->rbDokumentJedan->isChecked());
    f->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), "Ukupno proknjiženih gotovinskih računa: 0.");
    // "Svi dokumenti" empties the choice.
    f = dijalog("TfrmFakturiranjeKnjizenjeIzlaznihRacuna");
    izaberi(f, "Računi");
    f->rbDokumentSvi->click();
    EXPECT_TRUE(documents::Izabrano(f->leFakturiranjeDokumenti).isEmpty());
    izaberi(f, "Računi");
    f->btnDatumDanasnji->click();
    f->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), "Ukupno proknjiženih računa: 1.");
    EXPECT_TRUE(temeljnica(r).endsWith("| K A true"));
}

// Every refused confirmation writes nothing and leaves the dialog open: its message, in the order
// of the dialog's checks.
TEST_F(KnjizenjePeriodaIzProdaje, RefusedChecksWriteNothingAndKeepTheDialogOpen) {
    dokument(racuni, 5, "125", "0");
    dokument(gotovinski, 10, "62.50", "62.50");
    struct Slucaj {
        const char* naziv;
        const char* klasa;
        bool pravo;
        const char* od;
        bool jedan;
        QStringList poruke;
    };
    const QList<Slucaj> slucajevi = {
        {"cash sale without the right",
         "TfrmFakturiranjeKnjizenjeGotovinskihRacuna",
         false,
         "",
         false,
         {"Niste ovlašteni.", "Nemate pravo dodavanja u financijsko knjigovodstvo."}},
        {"cash sale, bad date",
         "TfrmFakturiranjeKnjizenjeGotovinskihRacuna",
         true,
         "32.13.2026",
         false,
         {"Od-do datuma nije ispravno."}},
        {"cash sale, no kind chosen",
         "TfrmFakturiranjeKnjizenjeGotovinskihRacuna",
         true,
         "",
         true,
         {"Popunite dokument klase. "}},
        {"invoices, bad date", "TfrmFakturiranjeKnjizenjeIzlaznihRacuna", true, "32.13.2026", false, {}},
        {"invoices, no kind chosen", "TfrmFakturiranjeKnjizenjeIzlaznihRacuna", true, "", true, {}},
        {"invoices without the right",
         "TfrmFakturiranjeKnjizenjeIzlaznihRacuna",
         false,
         "",
         false,
         {"Niste ovlašteni."}},
        // The end ("today") before the start.
        {"cash sale, end before start",
         "TfrmFakturiranjeKnjizenjeGotovinskihRacuna",
         true,
         "31.12.2099",
         false,
         {"\"Do datuma\" ne može biti prije \"Od datuma\"."}},
        {"invoices, end before start",
         "TfrmFakturiranjeKnjizenjeIzlaznihRacuna",
         true,
         "31.12.2099",
         false,
         {"\"Do datuma\" ne može biti prije \"Od datuma\"."}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        prava = c.pravo ? QSet<QString>{"Financijsko knjigovodstvo/Dodavanje"} : QSet<QString>{};
        auto* f = dijalog(c.klasa);
        f->btnDatumDanasnji->click();
        if (*c.od)
            f->dtpOdDatuma->setText(c.od);
        if (c.jedan)
            f->rbDokumentJedan->setChecked(true);
        const int prije = seam.shown().size();
        f->btnPotvrdi->click();
        QStringList poruke;
        for (int i = prije; i < seam.shown().size(); ++i)
            poruke << seam.shown()[i].text;
        EXPECT_EQ(poruke, c.poruke);
        EXPECT_EQ(f->result(), 0);
        EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "0");
    }
}

// The defaults: the last whole month; the date buttons give their own periods. On the first of a
// month the proposal is the month before, so a document of today is not in it and nothing is posted.
TEST_F(KnjizenjePeriodaIzProdaje, TheDefaultPeriodIsTheLastWholeMonth) {
    auto* f = dijalog("TfrmFakturiranjeKnjizenjeIzlaznihRacuna", QDate(2026, 3, 17));
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(2026, 2, 1));
    EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), QDate(2026, 2, 28));
    f->btnDatumGodinaTekuca->click();
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(2026, 1, 1));
    EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), QDate(2026, 12, 31));
    f->btnDatumJucerasnji->click();
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(2026, 3, 16));
    EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), QDate(2026, 3, 16));
    dokument(racuni, 6, "125", "0");
    const QDate prvi = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    f = dijalog("TfrmFakturiranjeKnjizenjeIzlaznihRacuna", prvi);
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), prvi.addMonths(-1));
    EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), prvi.addDays(-1));
    f->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), "Ukupno proknjiženih računa: 0.");
}

// The ledger follows the entity: a craftsman's books and a non-profit organisation name theirs in
// the caption, and their runs, not in the program, end the run with the reason and post nothing.
TEST_F(KnjizenjePeriodaIzProdaje, OtherLedgersAreNamedAndTheirMissingRunsPostNothing) {
    dokument(racuni, 7, "125", "0");
    struct Slucaj {
        QString pravna, oblik, naslov, poruka;
    };
    const QList<Slucaj> slucajevi = {
        {"False", "", "Prodaja - Knjiženje izlaznih računa (Knjigovodstvo obrtnika)",
         "Knjiženje u knjigovodstvo obrtnika nije dostupno: rutina knjiženja KnjiziIzlazneRacuneUObrtnicko "
         "nije "
         "uključena u program."},
        {"True", "Neprofitna organizacija", "Prodaja - Knjiženje izlaznih računa (Neprofitno knjigovodstvo)",
         "Knjiženje u neprofitno knjigovodstvo nije dostupno: rutina knjiženja "
         "KnjiziIzlazneRacuneUNeprofitno "
         "nije uključena u program."},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naslov.toStdString());
        pravnaOsoba = c.pravna;
        oblik = c.oblik;
        auto* f = dijalog("TfrmFakturiranjeKnjizenjeIzlaznihRacuna");
        EXPECT_EQ(f->Caption(), c.naslov);
        f->btnDatumDanasnji->click();
        // The ledger's own right is asked (the test's rights answer only for the general ledger).
        f->btnPotvrdi->click();
        EXPECT_EQ(seam.lastText(), c.poruka);
        EXPECT_EQ(f->result(), 0);
        EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "0");
    }
    EXPECT_EQ(sales::pregled::KnjigaZaRadnuOrganizaciju("Neprofitna organizacija", false),
              sales::pregled::KnjigaRadneOrganizacije::Neprofitno);
}

// A new d.o.o. enters "Pravna osoba" in its dated period ("Pravnost i PDV") and leaves the flag of
// its page "Općenito" empty: the period valid on the day decides the ledger, so the invoices go to
// the general ledger; once the period has ended the entity's own flag decides again.
TEST_F(KnjizenjePeriodaIzProdaje, ThePeriodOfTheDayMakesTheEntityALegalPerson) {
    const QString r = dokument(racuni, 8, "125", "0");
    pravnaOsoba = "False";
    auto& uprava = testsupport::connOwner();
    uprava.Execute("INSERT INTO RadneOrganizacijePravnostIPDV (RadnaOrganizacijaID, OdDatuma, PravnaOsoba, "
                   "USustavuPDVa) VALUES (" +
                   lit(ro) + ", date_trunc('year', now()), 1, 1)");
    auto* f = dijalog("TfrmFakturiranjeKnjizenjeIzlaznihRacuna");
    EXPECT_EQ(f->Caption(), "Prodaja - Knjiženje izlaznih računa (Financijsko knjigovodstvo)");
    EXPECT_EQ(danasSve("TfrmFakturiranjeKnjizenjeIzlaznihRacuna"), "Ukupno proknjiženih računa: 1.");
    EXPECT_EQ(temeljnica(r), "1200 125.00 0.00, 7500 0.00 100.00, 2400 0.00 25.00 | K A true");

    uprava.Execute("UPDATE RadneOrganizacijePravnostIPDV SET DoDatuma = now()::date - 1 WHERE "
                   "RadnaOrganizacijaID = " +
                   lit(ro));
    f = dijalog("TfrmFakturiranjeKnjizenjeIzlaznihRacuna");
    EXPECT_EQ(f->Caption(), "Prodaja - Knjiženje izlaznih računa (Knjigovodstvo obrtnika)");
    uprava.Execute("DELETE FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = " + lit(ro));
}

// The import's two check boxes reach the postings: "Kod knjiženja u financijsko prikaži poruke"
// shows the postings' own messages (here the cash sales' incomplete rules), "Prikaz poruke ako je
// dokument već uvezen" the report of an invoice already in the output-VAT book.
TEST_F(KnjizenjeIzProdaje, TheTillImportsCheckBoxesDecideThePostingsMessages) {
    const QString r = dokument(racuni, 3, "125", "0");
    dokument(gotovinski, 9, "62.50", "62.50");
    testsupport::connOwner().Execute(
        "UPDATE FakturiranjeDokumenti SET KnjizenjeGRKnjigaIRAID = NULL WHERE ID = " + lit(gotovinski));
    const QString t = novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, Broj, Datum) VALUES (" +
                           lit(ro) + ", 1, current_date)");
    const QString st =
        novi("INSERT INTO FinancijskoStavke (ZaglavljeID, KontoID, PoslovniPartnerID) SELECT " + lit(t) +
             ", ID, " + lit(partner) + " FROM KontniPlan WHERE Konto LIKE '1200-%' LIMIT 1");
    db().Execute("INSERT INTO FinancijskoIRA (StavkaID, BrojIzlaznogRacuna, DatumDokumenta) VALUES (" +
                 lit(st) + ", '3-PJ1-1', current_date)");
    const QString pravila = "Obrada gotovinskih računa.\r\nNisu definirana pravila knjiženja.\r\nProdaja -> "
                            "Matični podaci -> Dokumenti prodaje -> Pravila knjiženja";
    const QString uvezen = "Račun 3-PJ1-1 je već uvezen u knjigu IRA.";
    const struct {
        bool poruke, akoUvezen;
        QStringList prikazano;
    } slucajevi[] = {
        {false, false, {}},
        {true, false, {pravila}},
        {false, true, {uvezen}},
        {true, true, {pravila, uvezen}},
    };
    for (const auto& sl : slucajevi) {
        SCOPED_TRACE(QString("%1 %2").arg(sl.poruke).arg(sl.akoUvezen).toStdString());
        seam.clear();
        const pos::uvoz::KnjizenjeUvoza k =
            pos::uvoz::ProknjiziUvezeneDokumente(kaoRacunovoda(), pj, {}, QDate::currentDate(),
                                                 QDate::currentDate(), {}, {sl.poruke, sl.akoUvezen});
        EXPECT_EQ(k.proknjizeno, 0);
        QStringList prikazano;
        for (const auto& p : seam.shown())
            prikazano << p.text;
        EXPECT_EQ(prikazano, sl.prikazano);
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeFinancijsko WHERE FakturiranjeZaglavljeID = " + lit(r)),
              "0");
}

// A period posting of issued invoices shows the progress window "Obrada izlaznih računa" while it
// runs, and closes it.
TEST_F(KnjizenjeIzProdaje, APeriodPostingShowsItsProgress) {
    dokument(racuni, 4, "125", "0");
    dokument(racuni, 5, "250", "0");
    PrikazNapretka n;
    qApp->installEventFilter(&n);
    const int proknjizeno = funkcije::knjizenjeUFinancijskoUsluge().KnjiziIzlazneRacune(
        {}, racuni, false, QDate::currentDate(), QDate::currentDate(), false);
    qApp->removeEventFilter(&n);
    EXPECT_EQ(proknjizeno, 2);
    ASSERT_EQ(n.koraci.size(), 1);
    EXPECT_TRUE(n.koraci.first().startsWith("Obrada izlaznih računa / Izlazni račun br. 1"))
        << n.koraci.first().toStdString();
    EXPECT_TRUE(n.sviZatvoreni());
}

// A kind of the class "Računi" without posting rules: with "Svi dokumenti" it is passed over
// without a word and the others are posted; chosen alone it says why nothing was posted.
TEST_F(KnjizenjePeriodaIzProdaje, AKindWithoutRulesIsSkippedSilentlyAmongAllAndNamedAlone) {
    const QString bez = noviAdministratora(
        "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, FiskalnaOznakaBlagajne) SELECT "
        "'Računi bez pravila', KlasaID, 1, '1' FROM FakturiranjeDokumenti WHERE ID = " +
        lit(racuni));
    const QString r = dokument(racuni, 11, "125", "0");
    const QString b = dokument(bez, 12, "125", "0");
    const int prije = seam.shown().size();
    EXPECT_EQ(danasSve("TfrmFakturiranjeKnjizenjeIzlaznihRacuna"), "Ukupno proknjiženih računa: 1.");
    EXPECT_EQ(seam.shown().size(), prije + 1);
    EXPECT_TRUE(temeljnica(r).endsWith("| K A true"));
    EXPECT_EQ(temeljnica(b), "");

    auto* f = dijalog("TfrmFakturiranjeKnjizenjeIzlaznihRacuna");
    f->btnDatumDanasnji->click();
    izaberi(f, "Računi bez pravila");
    const int prije2 = seam.shown().size();
    f->btnPotvrdi->click();
    // Neither the kind's rules nor the user's general ones: both say so, each naming the place
    // of its rules (not the accounts' kinds, which are all there), and nothing is posted.
    QStringList poruke;
    for (int i = prije2; i < seam.shown().size(); ++i)
        poruke << seam.shown()[i].text;
    EXPECT_EQ(poruke,
              (QStringList{"Obrada izlaznih računa.\r\nNisu definirana pravila knjiženja\r\n  [Prodaja "
                           "-> Postavke -> Financijsko - knjiženje IRA]",
                           "Obrada izlaznih računa.\r\nNisu definirana pravila knjiženja.\r\nProdaja -> "
                           "Matični podaci -> Dokumenti prodaje -> Pravila knjiženja",
                           "Ukupno proknjiženih računa: 0."}));
    EXPECT_EQ(seam.lastText(), "Ukupno proknjiženih računa: 0.");
    EXPECT_EQ(temeljnica(b), "");
}

} // namespace

// The period proposed when the dialog opens is the last whole month, on its first day as on any
// other (the calendar's month lengths, a leap February and the turn of the year).
TEST_F(KnjizenjePeriodaIzProdaje, TheProposedPeriodIsTheLastWholeMonth) {
    struct Slucaj {
        QDate danas, od, doD;
    };
    const Slucaj slucajevi[] = {
        {QDate(2027, 1, 1), QDate(2026, 12, 1), QDate(2026, 12, 31)},
        {QDate(2026, 3, 1), QDate(2026, 2, 1), QDate(2026, 2, 28)},
        {QDate(2028, 3, 1), QDate(2028, 2, 1), QDate(2028, 2, 29)},
        {QDate(2026, 5, 31), QDate(2026, 4, 1), QDate(2026, 4, 30)},
    };
    for (const Slucaj& c : slucajevi)
        for (const char* klasa :
             {"TfrmFakturiranjeKnjizenjeIzlaznihRacuna", "TfrmFakturiranjeKnjizenjeGotovinskihRacuna"}) {
            SCOPED_TRACE(c.danas.toString(Qt::ISODate).toStdString() + " " + klasa);
            auto* f = dijalog(klasa, c.danas);
            EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), c.od);
            EXPECT_EQ(f->dtpDoDatuma->Date().toDate(), c.doD);
        }
}
