// The open-items card: the proposed amounts and their allowed range for each pairing of sides and
// signs (a table worked by hand), and the card offscreen on the test database, run by a program
// user: an invoice of 1.000,00 closed by a payment of 600,00 keeps 400,00 open; an amount out of
// range is refused and nothing is written.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/automatsko/TfrmFinancijskoKarticaOtvorenihStavaka.h"
#include "ledger/automatsko/ZatvaranjeOtvorenihStavaka.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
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
        // Posted vouchers are held by the database; their status is cleared first, as the journal
        // does before a voucher may go.
        // Posted vouchers are the administrator's to release for the clean-up.
        testsupport::connOwner().Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL");
        db().Execute(
            "DELETE FROM FinancijskoR2Veze; DELETE FROM FinancijskoVeze; DELETE FROM FinancijskoURA; "
            "DELETE FROM FakturiranjeFinancijsko; DELETE FROM FinancijskoIRA; DELETE FROM FinancijskoStavke; "
            "DELETE FROM FinancijskoZaglavlja");
        if (tekst("SELECT count(*) FROM VrsteKonta WHERE Naziv = 'Analitički'") == "0")
            db().Execute("INSERT INTO VrsteKonta (Naziv) VALUES ('Analitički')");
        // Account numbers are unique: the account of an earlier test of the run goes first.
        db().Execute("DELETE FROM KontniPlan WHERE Konto = " + lit("1200-" + suf));
        konto = novi("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID) SELECT " + lit("1200-" + suf) +
                     ", 'Kupci', ID FROM VrsteKonta WHERE Naziv = 'Analitički' LIMIT 1");
        ro = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES (" + lit("Kartica d.o.o. " + suf) + ")");
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + lit("Kupac kartice " + suf) + ")");
        const QString dok = novi("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv) VALUES ('Temeljnica')");
        auto stavka = [&](const QString& datum, const char* dug, const char* pot) {
            const QString z =
                novi("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
                     "Broj) VALUES (" +
                     lit(ro) + ", " + lit(dok) + ", '" + datum + "', 1)");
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

} // namespace
