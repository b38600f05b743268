// The open-items card: the proposed amounts and their allowed range for each pairing of sides and
// signs (a table worked by hand), and the card offscreen on the test database, run by a program
// user: an invoice of 1.000,00 closed by a payment of 600,00 keeps 400,00 open; an amount out of
// range is refused and nothing is written; with the automatic voucher of paid R2 invoices on, each
// R2 invoice is paid by the amount closed against it (one payment settling two invoices, an
// invoice paid in three parts moved whole to the cent), as the VAT return of each month shows, by
// the rules, accounts and books a new installation ships.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/automatsko/TfrmFinancijskoKarticaOtvorenihStavaka.h"
#include "ledger/automatsko/ZatvaranjeOtvorenihStavaka.h"
#include "ledger/automatsko/tests/KnjigovodjaAutomatskog.h"
#include "platform/ado/TADOQuery.h"
#include "tax/PunjenjePDV.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUuid>
#include <gtest/gtest.h>

using namespace ledger::automatsko;
using rtl::Currency;

namespace {

Currency iznosKartice(const char* s) {
    return *Currency::parse(QString::fromLatin1(s));
}

TEST(ZatvaranjeOtvorenihStavaka, ProposesTheSmallerOpenAmountWithTheCounterItemsSignAndRefusesMore) {
    struct Slucaj {
        const char *xd, *xc, *yd, *yc;
        const char *a, *b;       // proposed
        const char *losA, *losB; // refused amounts
        const char* poruka;
    } slucajevi[] = {
        // An invoice 1000 against a payment 600: its credit side, 600.
        {"1000", "0", "0", "600", "0", "600", "0", "600.01",
         "Iznos s kojim zatvarate potražnu stranu mora biti: >= 0 i <= 600"},
        // A debit 500 against a storno debit -200: the debit side, -200.
        {"500", "0", "-200", "0", "-200", "0", "0.5", "0",
         "Iznos s kojim zatvarate dugovnu stranu mora biti: <= 0 i >= -200"},
        {"-300", "0", "0", "-450.5", "0", "-300", "0", "-300.5",
         "Iznos s kojim zatvarate potražnu stranu mora biti: <= 0 i >= -300"},
        {"-80", "0", "50", "0", "50", "0", "50.25", "0",
         "Iznos s kojim zatvarate dugovnu stranu mora biti: >= 0 i <= 50"},
        {"0", "250.5", "400", "0", "250.5", "0", "251", "0",
         "Iznos s kojim zatvarate dugovnu stranu mora biti: >= 0 i <= 250,5"},
        {"0", "100", "0", "-40", "0", "-40", "0", "-41",
         "Iznos s kojim zatvarate potražnu stranu mora biti: <= 0 i >= -40"},
        {"0", "-70", "-90", "0", "-70", "0", "-71", "0",
         "Iznos s kojim zatvarate dugovnu stranu mora biti: <= 0 i >= -70"},
        {"0", "-60", "0", "20", "0", "20", "0", "-1",
         "Iznos s kojim zatvarate potražnu stranu mora biti: >= 0 i <= 20"},
        // Nothing open on the item: the counter item's amounts, crossed; not checked.
        {"0", "0", "30", "10", "10", "30", "999", "999", ""},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(std::string(s.xd) + "/" + s.xc + " vs " + s.yd + "/" + s.yc);
        const OtvoreniIznosi o{iznosKartice(s.xd), iznosKartice(s.xc), iznosKartice(s.yd),
                               iznosKartice(s.yc)};
        const IznosiZatvaranja p = PredloziIznoseZatvaranja(o);
        EXPECT_EQ(p.A, iznosKartice(s.a));
        EXPECT_EQ(p.B, iznosKartice(s.b));
        EXPECT_EQ(ProvjeriIznoseZatvaranja(o, p), QString());
        EXPECT_EQ(ProvjeriIznoseZatvaranja(o, {iznosKartice(s.losA), iznosKartice(s.losB)}).toStdString(),
                  s.poruka);
    }
}

QString knjigovodaKarticeIme() {
    return "kartica_" + QString::number(QCoreApplication::applicationPid());
}

ado::TADOConnection& kaoKnjigovodaKartice() {
    static std::unique_ptr<ado::TADOConnection> k = [] {
        testsupport::kreirajKorisnikaPrograma(knjigovodaKarticeIme(), QStringLiteral("Kart-4"));
        // His job's rights: adding to the general ledger and changing it (the closings).
        for (const char* pravo : {"Dodavanje", "Izmjena"})
            testsupport::dajPravoModulaKorisniku(knjigovodaKarticeIme(),
                                                 QStringLiteral("Financijsko knjigovodstvo"),
                                                 QString::fromLatin1(pravo));
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = knjigovodaKarticeIme();
        p.Password = QStringLiteral("Kart-4");
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        return c;
    }();
    return *k;
}

class Kartica : public ::testing::Test {
protected:
    QString ro, partner, konto, racun, uplata, druga;
    testsupport::ScriptedDialogs seam;
    QPointer<TfrmFinancijskoKarticaOtvorenihStavaka> form;
    const QString suf = QString::number(QCoreApplication::applicationPid());

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(db());
        testsupport::postaviNeutralneKuke();
        // The suite's own user writes the vouchers the card starts from, as the ledger's bookkeeper,
        // in every year (given once).
        static const bool knjigovoda =
            (automatskotest::knjigovodja({"Dodavanje", "Izmjena", "Brisanje"}, false, false), true);
        (void)knjigovoda;
        ado::TADOConnection& uprava = testsupport::connOwner();
        automatskotest::oslobodiProknjizene();
        db().Execute(
            "DELETE FROM FinancijskoR2Veze; DELETE FROM FinancijskoVeze; DELETE FROM FinancijskoURA; "
            "DELETE FROM FakturiranjeFinancijsko; DELETE FROM FinancijskoIRA; DELETE FROM FinancijskoStavke; "
            "DELETE FROM FinancijskoZaglavlja");
        automatskotest::isporuceniSifrarnici({"Analitički"}, {});
        // The administrator's rows: the chart's account, the entity and the posting document.
        // Account numbers are unique: the account of an earlier test of the run goes first.
        uprava.Execute("DELETE FROM KontniPlan WHERE Konto = " + lit("1200-" + suf));
        konto = noviAdministratora("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID) SELECT " +
                                   lit("1200-" + suf) +
                                   ", 'Kupci', ID FROM VrsteKonta WHERE Naziv = 'Analitički' LIMIT 1");
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES (" +
                                lit("Kartica d.o.o. " + suf) + ")");
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + lit("Kupac kartice " + suf) + ")");
        // The shipped voucher kind "Temeljnica".
        const QString dok = tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica'");
        ASSERT_FALSE(dok.isEmpty());
        auto stavka = [&](const QString& datum, const char* dug, const char* pot) {
            const QString z =
                novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
                     "Broj) SELECT " +
                     lit(ro) + ", " + lit(dok) + ", '" + datum +
                     "', coalesce(max(Broj), 0) + 1 FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " +
                     lit(ro) + " AND DokumentKnjizenjaID = " + lit(dok));
            return novi(
                QStringLiteral(
                    "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, "
                    "PoslovniPartnerID, Opis, Dugovni, Potrazni) VALUES (%1, 1, %2, %3, 'R 1', %4, %5)")
                    .arg(lit(z), lit(konto), lit(partner), dug, pot));
        };
        racun = stavka("2026-03-01", "1000", "0");
        uplata = stavka("2026-03-20", "0", "600");
        druga = stavka("2026-03-25", "0", "999");
        auto& h = framework::shellHooks();
        h.connMain = &kaoKnjigovodaKartice();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        h.OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
            return k == "ID" ? ro : QString();
        };
        framework::dokumentServisi().Korisnik = [] { return knjigovodaKarticeIme(); };
        framework::FormRegistry registar;
        registriraj(registar);
        framework::FormArgs args;
        form = qobject_cast<TfrmFinancijskoKarticaOtvorenihStavaka*>(
            registar.create("TfrmFinancijskoKarticaOtvorenihStavaka", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        seam.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        delete form.data();
        testsupport::postaviNeutralneKuke();
    }
    QString otvoreno(const QString& s) {
        return tekst("SELECT DugovniOtvoren::numeric(19,2) || '/' || PotrazniOtvoren::numeric(19,2) FROM "
                     "FinancijskoStavke WHERE ID = " +
                     lit(s));
    }
};

TEST_F(Kartica, APaymentOf600ClosesPartOfAnInvoiceOf1000AndTooMuchIsRefused) {
    EXPECT_EQ(form->Caption(), "Financijsko knjigovodstvo - Kartica otvorenih stavaka");
    ASSERT_TRUE(form->OdaberiKonto(konto));
    ASSERT_TRUE(form->OdaberiPartnera(partner));
    EXPECT_EQ(form->qOtvoreneStavke->RecordCount(), 3);
    ASSERT_TRUE(form->OdaberiStavku(racun));
    framework::Guard([&] { form->btnZatvoriStavkuClick(); });
    EXPECT_EQ(form->pcMain->currentWidget(), form->tsZatvaranje);
    // "Jednak": no counter item of exactly 1.000,00; "Svi": both payments, the first proposed.
    EXPECT_TRUE(form->qZatvaranje->IsEmpty());
    form->rbSve->click();
    EXPECT_EQ(form->qZatvaranje->RecordCount(), 2);
    EXPECT_EQ(form->edtDugovni->text(), "0,00");
    EXPECT_EQ(form->edtPotrazni->text(), "600,00");
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QApplication::processEvents();
        form->grab().save(dir + "/fin-automatsko-kartica-zatvaranje.png");
    }
    form->edtPotrazni->setText("600,01");
    framework::Guard([&] { form->btnZatvoriClick(); });
    EXPECT_EQ(seam.lastText(), "Iznos s kojim zatvarate potražnu stranu mora biti: >= 0 i <= 600");
    EXPECT_EQ(otvoreno(racun), "1000.00/0.00");
    form->edtPotrazni->setText("600,00");
    framework::Guard([&] { form->btnZatvoriClick(); });
    EXPECT_EQ(otvoreno(racun), "400.00/0.00");
    EXPECT_EQ(otvoreno(uplata), "0.00/0.00");
    // Still open, a counter item left: the closing page stays.
    EXPECT_EQ(form->pcMain->currentWidget(), form->tsZatvaranje);
}

// The counter items are those of the item being closed: the partner chosen above the pages
// while the closing page is open (here one with a payment of 600,00 of its own on the same
// account) changes the item list, not the counter list, which "Svi" rebuilds with the invoice's
// own partner's two payments; the invoice is closed by its own partner's payment.
TEST_F(Kartica, TheCounterItemsStayThePartnersOfTheItemBeingClosed) {
    const QString drugi =
        novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + lit("Drugi kupac " + suf) + ")");
    const QString tudja = novi(
        "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, Dugovni, "
        "Potrazni) SELECT ZaglavljeID, 2, KontoID, " +
        lit(drugi) + ", 'Tuđa uplata', 0, 600 FROM FinancijskoStavke WHERE ID = " + lit(uplata));
    form->FormShow();
    ASSERT_TRUE(form->OdaberiKonto(konto));
    ASSERT_TRUE(form->OdaberiPartnera(partner));
    ASSERT_TRUE(form->OdaberiStavku(racun));
    framework::Guard([&] { form->btnZatvoriStavkuClick(); });
    ASSERT_EQ(form->pcMain->currentWidget(), form->tsZatvaranje);
    ASSERT_TRUE(form->OdaberiPartnera(drugi));
    EXPECT_EQ(form->qOtvoreneStavke->RecordCount(), 1);
    form->rbSve->click();
    QStringList protu;
    for (form->qZatvaranje->First(); !form->qZatvaranje->Eof(); form->qZatvaranje->Next())
        protu << QUuid(form->qZatvaranje->FieldByName("ID").AsString()).toString(QUuid::WithoutBraces);
    EXPECT_EQ(protu, (QStringList{QUuid(uplata).toString(QUuid::WithoutBraces),
                                  QUuid(druga).toString(QUuid::WithoutBraces)}));
    form->qZatvaranje->First();
    framework::Guard([&] { form->btnZatvoriClick(); });
    EXPECT_EQ(otvoreno(racun), "400.00/0.00");
    EXPECT_EQ(otvoreno(tudja), "0.00/600.00");
    EXPECT_EQ(tekst("SELECT s.PoslovniPartnerID FROM FinancijskoVeze v JOIN FinancijskoStavke s ON s.ID = "
                    "v.Stavka2ID WHERE v.Stavka1ID = " +
                    lit(racun))
                  .toLower(),
              QUuid(partner).toString(QUuid::WithoutBraces));
}

TEST_F(Kartica, WithoutAnItemTheClosingPageDoesNotOpen) {
    const QString bez =
        novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + lit("Bez stavki " + suf) + ")");
    form->FormShow();
    ASSERT_TRUE(form->OdaberiKonto(konto));
    ASSERT_TRUE(form->OdaberiPartnera(bez));
    framework::Guard([&] { form->btnZatvoriStavkuClick(); });
    EXPECT_EQ(seam.lastText().toStdString(), "Niste odabrali niti jednu stavku.");
    EXPECT_EQ(form->pcMain->currentWidget(), form->tsOtvoreneStavke);
}

// The description search of the closing page over the counter list: "T&raži" goes to the first
// payment whose description holds the text and empties the field, "Traži &slijedećeg" to the next,
// then says there is none; "T&raži" is the default button while the description has the focus,
// F8 puts the focus there, and Delete does nothing in the counter list.
TEST_F(Kartica, TheClosingPageFindsCounterItemsByTheirDescription) {
    db().Execute("UPDATE FinancijskoStavke SET Opis = 'Izvod 12 uplata' WHERE ID = " + lit(uplata));
    db().Execute("UPDATE FinancijskoStavke SET Opis = 'Izvod 15 kompenzacija' WHERE ID = " + lit(druga));
    ASSERT_TRUE(form->OdaberiKonto(konto));
    ASSERT_TRUE(form->OdaberiPartnera(partner));
    ASSERT_TRUE(form->OdaberiStavku(racun));
    framework::Guard([&] { form->btnZatvoriStavkuClick(); });
    form->rbSve->click();
    ASSERT_EQ(form->qZatvaranje->RecordCount(), 2);
    const auto trenutna = [&] { return form->qZatvaranje->FieldByName("ID").AsString().toLower(); };
    const QString prva = trenutna();
    const QString uplataId = "{" + uplata.toLower() + "}", drugaId = "{" + druga.toLower() + "}";

    form->edtOpis->setText("kompenz");
    form->btnTraziOpis->click();
    EXPECT_EQ(trenutna(), drugaId);
    EXPECT_TRUE(form->edtOpis->text().isEmpty());
    EXPECT_EQ(form->qZatvaranje->RecordCount(), 2) << "the list keeps every row";

    seam.clear();
    form->edtOpis->setText("Izvod");
    form->btnTraziOpis->click();
    EXPECT_EQ(trenutna(), uplataId);
    form->btnTraziSljedeci->click();
    EXPECT_EQ(trenutna(), drugaId);
    EXPECT_TRUE(seam.shown().isEmpty());
    form->btnTraziSljedeci->click();
    EXPECT_EQ(seam.lastText(), "Nema takvog podatka.");
    EXPECT_EQ(trenutna(), drugaId);

    // Enter in the description searches and closes nothing.
    form->edtOpis->setText("kompenz");
    QApplication::setActiveWindow(form);
    form->edtOpis->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form->edtOpis, &enter);
    QApplication::processEvents();
    EXPECT_EQ(trenutna(), drugaId);
    EXPECT_TRUE(form->edtOpis->text().isEmpty());
    EXPECT_EQ(otvoreno(racun), "1000.00/0.00");
    EXPECT_EQ(otvoreno(druga), "0.00/999.00");

    seam.clear();
    form->edtOpis->setText("avans");
    form->btnTraziOpis->click();
    EXPECT_EQ(seam.lastText(), "Nema takvog podatka.");
    EXPECT_TRUE(prva == uplataId || prva == drugaId);

    QApplication::setActiveWindow(form);
    form->edtOpis->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(form->btnTraziOpis->isDefault());
    EXPECT_FALSE(form->btnZatvori->isDefault());
    form->grdZatvaranje->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(form->btnTraziOpis->isDefault());
    EXPECT_TRUE(form->btnZatvori->isDefault());
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QKeyEvent f8r(QEvent::KeyRelease, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(form->grdZatvaranje, &f8);
    QApplication::sendEvent(form->grdZatvaranje, &f8r);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->edtOpis);

    seam.clear();
    for (Qt::KeyboardModifiers m :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, m);
        QApplication::sendEvent(form->grdZatvaranje, &del);
    }
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_EQ(form->qZatvaranje->RecordCount(), 2);
    EXPECT_EQ(otvoreno(uplata), "0.00/600.00");
}

// R2 invoices closed on the card with the automatic voucher of paid R2 invoices on. A supplier's
// invoices A of 1.250,00 (1.000,00 + 25 % 250,00) and B of 1.000,00 (800,00 + 200,00), both
// of March, are paid in April by one payment of 1.875,00, which closes A whole and 625,00 of B,
// and in May by 375,00, the rest of B. The paid share of each invoice is what the closing
// settled: in April A whole and B by 625 / 1000 (500,00 + 125,00), in May B by 375 / 1000
// (300,00 + 75,00). The return of each month (the book of unpaid R2 invoices kept out of it)
// takes those shares: March nothing, April 1.500,00 + 375,00, May 300,00 + 75,00; in all B gives
// its 800,00 + 200,00 and no more.
class KarticaR2 : public Kartica {
protected:
    QString r2, dokBanka, knjigaNeplaceni, knjigaPlaceni;
    QMap<QString, QString> pdv;

    QString zaglavlje(const QString& dok, const char* datum) {
        return novi(
            "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
            "SELECT " +
            lit(ro) + ", " + lit(dok) + ", '" + datum +
            "', coalesce(max(Broj), 0) + 1 FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + lit(ro) +
            " AND DokumentKnjizenjaID = " + lit(dok));
    }
    QString stavkaR2(const QString& z, const char* opis, const char* dug, const char* pot) {
        return novi(
            QStringLiteral("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, "
                           "PoslovniPartnerID, Opis, Dugovni, Potrazni) VALUES (%1, 1, %2, %3, %4, %5, %6)")
                .arg(lit(z), lit(r2), lit(partner), lit(opis), dug, pot));
    }
    // An R2 invoice of March on the supplier's unpaid account with its row in the unpaid book.
    QString racunR2(const char* broj, const char* ukupno, const char* osnovica, const char* porez) {
        const QString z =
            zaglavlje(tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Ulazni računi'"),
                      "2026-03-05");
        const QString s = stavkaR2(z, broj, "0", ukupno);
        db().Execute(QStringLiteral("INSERT INTO FinancijskoURA (StavkaID, KnjigaID, BrojUlaznogRacuna, "
                                    "DatumDokumenta, DatumValute, UkupniIznos, Osnovica25, Pretporez25MSO) "
                                    "VALUES (%1, %2, %3, '2026-03-05', '2026-03-20', %4, %5, %6)")
                         .arg(lit(s), lit(knjigaNeplaceni), lit(broj), ukupno, osnovica, porez));
        return s;
    }

    void SetUp() override {
        Kartica::SetUp();
        // The rules of paid R2 invoices a new installation ships in its general settings, on the
        // shipped chart and books: the unpaid invoice on 2201 into the R2 suppliers' book (out of
        // the return), its VAT on 1405; the carriers on the suppliers' 2200 (return position 301),
        // the paid VAT on 1400, into "Knjiga ulaznih računa"; the administrator's row of the
        // bookkeeper's settings.
        ado::TADOConnection& uprava = testsupport::connOwner();
        automatskotest::isporuceniSifrarnici({"Sintetički"}, {});
        const auto pravilo = [](const char* stupac, const char* tablica, const char* kljuc) {
            return tekst(QStringLiteral("SELECT t.%3 FROM PostavkeOpce p JOIN %2 t ON t.ID = p.%1")
                             .arg(QLatin1String(stupac), QLatin1String(tablica), QLatin1String(kljuc)));
        };
        ASSERT_EQ(pravilo("R2R2IznosKontoID", "KontniPlan", "Konto"), "2201");
        ASSERT_EQ(pravilo("R2R2PretporezKontoID", "KontniPlan", "Konto"), "1405");
        ASSERT_EQ(pravilo("R2IznosKontoID", "KontniPlan", "Konto"), "2200");
        ASSERT_EQ(pravilo("R2PretporezKontoID", "KontniPlan", "Konto"), "1400");
        ASSERT_EQ(pravilo("R2KnjigaURAID", "PorezneKnjige", "Naziv"),
                  QString::fromUtf8("Knjiga ulaznih računa"));
        ASSERT_EQ(pravilo("R2DokumentID", "FinancijskoDokumentiKnjizenja", "Naziv"),
                  QString::fromUtf8("Plaćeni R2 računi"));
        r2 = tekst("SELECT R2R2IznosKontoID FROM PostavkeOpce");
        pdv["1400"] = tekst("SELECT R2PretporezKontoID FROM PostavkeOpce");
        knjigaNeplaceni =
            tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga ulaznih računa - R2 dobavljači'");
        knjigaPlaceni = tekst("SELECT R2KnjigaURAID FROM PostavkeOpce");
        ASSERT_FALSE(knjigaNeplaceni.isEmpty());
        // The shipped voucher kind of bank statements.
        dokBanka = tekst("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Bankovni izvod'");
        ASSERT_FALSE(dokBanka.isEmpty());
        const QString korisnik =
            "(SELECT uid FROM sysusers WHERE name = " + lit(knjigovodaKarticeIme()) + ")";
        uprava.Execute("DELETE FROM FinancijskoPostavke WHERE UserID = " + korisnik);
        // The bookkeeper works in the fixture's year, 2026, whatever today is: the card shows and
        // posts the items of that whole year, as a settings row of the working year 2026 holds it.
        uprava.Execute(
            "INSERT INTO FinancijskoPostavke (UserID, KnjizenjeGodina, AutomatskoKnjizenjeR2Racuna) "
            "SELECT " +
            korisnik + ", 2026, 1");
        // The card lists the accounts it opens with: the new ones are read again.
        form->FormShow();
    }
    void TearDown() override {
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FinancijskoPostavke WHERE UserID = (SELECT uid FROM sysusers WHERE name = " +
            lit(knjigovodaKarticeIme()) + ")");
        Kartica::TearDown();
    }

    // On the card: the item chosen and closed against the counter item by the amounts closed on
    // the counter item's debit and credit side.
    void zatvori(const QString& stavka, const QString& protu, const char* dugovni, const char* potrazni) {
        ASSERT_TRUE(form->OdaberiKonto(r2));
        ASSERT_TRUE(form->OdaberiPartnera(partner));
        ASSERT_TRUE(form->OdaberiStavku(stavka));
        framework::Guard([&] { form->btnZatvoriStavkuClick(); });
        ASSERT_EQ(form->pcMain->currentWidget(), form->tsZatvaranje);
        form->rbSve->click();
        ASSERT_TRUE(form->qZatvaranje->Locate(QStringLiteral("ID"), protu));
        form->edtDugovni->setText(QString::fromUtf8(dugovni));
        form->edtPotrazni->setText(QString::fromUtf8(potrazni));
        framework::Guard([&] { form->btnZatvoriClick(); });
        form->btnPovratakClick();
    }

    // The return's line III.3 of a month filled by invoices, as "base/VAT".
    QString povratIII3(int mjesec) {
        tax::IznosiObrascaPDV iz;
        const QDate od(2026, mjesec, 1);
        tax::DohvatiIznoseZa(kaoKnjigovodaKartice(), QStringLiteral("Financijsko"),
                             {"{" + ro + "}", od, od.addMonths(1).addDays(-1)}, iz);
        return iz.III(3).osn.toSqlString() + "/" + iz.III(3).pdv.toSqlString();
    }
    // The input VAT the R2 vouchers moved onto the paid 25 % account, per invoice.
    QString placeniPDV(const char* broj) {
        return tekst(
            "SELECT COALESCE(SUM(Dugovni), 0)::numeric(19,2)::text FROM FinancijskoStavke WHERE KontoID = " +
            lit(pdv["1400"]) + " AND Opis = " + lit(broj));
    }
};

TEST_F(KarticaR2, EachInvoiceIsPaidByTheAmountItsClosingSettledNotByTheWholePayment) {
    const QString a = racunR2("R2-A", "1250", "1000", "250");
    const QString b = racunR2("R2-B", "1000", "800", "200");
    const QString travanj = stavkaR2(zaglavlje(dokBanka, "2026-04-15"), "Izvod 7", "1875", "0");
    zatvori(travanj, a, "0,00", "1.250,00");
    zatvori(travanj, b, "0,00", "625,00");
    EXPECT_EQ(otvoreno(travanj), "0.00/0.00");
    EXPECT_EQ(otvoreno(b), "0.00/375.00");
    EXPECT_EQ(placeniPDV("R2-A"), "250.00");
    EXPECT_EQ(placeniPDV("R2-B"), "125.00");
    // The rest of B paid in May, closed from the invoice's side.
    const QString svibanj = stavkaR2(zaglavlje(dokBanka, "2026-05-10"), "Izvod 9", "375", "0");
    zatvori(b, svibanj, "375,00", "0,00");
    EXPECT_EQ(otvoreno(b), "0.00/0.00");
    EXPECT_EQ(placeniPDV("R2-B"), "200.00");
    EXPECT_EQ(povratIII3(3), "0.0000/0.0000");
    EXPECT_EQ(povratIII3(4), "1500.0000/375.0000");
    EXPECT_EQ(povratIII3(5), "300.0000/75.0000");
}

// An invoice of 1.000,00 (800,00 + 25 % 200,00) paid in April by three payments of 333,33,
// 333,33 and 333,34. Each payment moves the share the invoice has been paid by so far less what
// the earlier ones moved, so that the invoice once paid is moved whole, to the cent: VAT 66,67,
// 66,66 and 66,67 (200 x 333,33 / 1000 = 66,666; 200 x 666,66 / 1000 = 133,332; 200), bases
// 266,66, 266,67 and 266,67 (266,664; 533,328; 800); the return of April 800,00 + 200,00.
TEST_F(KarticaR2, AnInvoicePaidInThreePartsIsMovedWholeToTheCent) {
    const QString r = racunR2("R2-C", "1000", "800", "200");
    const QString z = zaglavlje(dokBanka, "2026-04-15");
    const QStringList placanja = {stavkaR2(z, "Izvod 8", "333.33", "0"),
                                  stavkaR2(z, "Izvod 8", "333.33", "0"),
                                  stavkaR2(z, "Izvod 8", "333.34", "0")};
    const char* iznosi[] = {"333,33", "333,33", "333,34"};
    for (int i = 0; i < 3; ++i)
        zatvori(placanja.at(i), r, "0,00", iznosi[i]);
    EXPECT_EQ(otvoreno(r), "0.00/0.00");
    EXPECT_EQ(
        tekst("SELECT string_agg(s.Dugovni::numeric(19,2)::text, ' ' ORDER BY z.Broj) FROM "
              "FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.KontoID = " +
              lit(pdv["1400"])),
        "66.67 66.66 66.67");
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(u.Osnovica25::numeric(19,2)::text, ' ' ORDER BY z.Broj) FROM FinancijskoURA u "
            "JOIN FinancijskoStavke s ON s.ID = u.StavkaID JOIN FinancijskoZaglavlja z ON z.ID = "
            "s.ZaglavljeID WHERE u.KnjigaID = " +
            lit(knjigaPlaceni)),
        "266.66 266.67 266.67");
    EXPECT_EQ(placeniPDV("R2-C"), "200.00");
    EXPECT_EQ(povratIII3(4), "800.0000/200.0000");
}

} // namespace
