// Opening cash invoices from the ribbon: the staff sign-in dialog over the staff who may work at
// a till, and the ribbon routine "GotovinskiRacuni" that the sales module registers (the shell's
// opener over this module's data), which opens the form with the clerk it identified and hands
// that clerk back to the main window.
#include "sales/dokumenti/IzborDjelatnikaProdaje.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"

#include "documents/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "masterdata/Modul.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "shell/vrpca/RibbonRutineNazivi.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace framework;
using funkcije::TfrmIzborPOSDjelatnika;

namespace {

QString idOtvaranje(const QString& sql) {
    return "{" + db().ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
}

class Host : public IRibbonHost {
public:
    QWidget* ownerWidget() override { return nullptr; }
    bool ProvjeriPravoModula(const QString&, const QString&, bool) override { return true; }
    bool posebnoPravo(const QString&) override { return true; }
    bool jeVlasnikBaze() override { return false; }
    bool AutorizirajKorisnika(const QString&, const QString&, const QString&, const QString&, bool) override {
        return false;
    }
    // As the main window does: the window is shown at once, before the opener returns.
    void OtvoriMDIFormu(QWidget* forma) override {
        otvorene << forma;
        forma->show();
    }
    void ZatvoriOtvoreneForme(const QString&, bool) override {}
    QList<QPointer<QWidget>> otvorene;
};

// One entity fiscalizing from 2013 with one unit; Ana may work at a till (hand identifier 1234,
// card KARTICA-ANE); Ivo has no OIB and Marko is no longer active, both with 4-character
// identifiers.
class CashInvoiceOpening : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QString ro, pj, ana;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeZaglavlja; DELETE FROM FakturiranjeDjelatnici");
        ro = salestest::uViticama(salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa, DatumPrimjeneFiskalizacije, "
            "InicijalnoUkljuciMagnetniIdentifikatorDjelatnika) VALUES ('Dućan d.o.o.', 1, '2013-01-01', 0)"));
        pj = idOtvaranje(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
            "Prodaja, FisDatumVrijemeSlanja, FisDatumVrijemePrijaveNovogRadnogVremena) VALUES ('" +
            ro + "', 'Dućan Ilica', 'D', 'PJ1', 1, now(), now())");
        testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = '" +
                                         pj + "' WHERE ID = '" + ro + "'");
        // The shipped retail receipts' kind of the cash class, given the till's fiscal mark 1 in the
        // document kinds' register.
        ASSERT_FALSE(salestest::vrstaDokumenta("Računi krajnja potrošnja").isEmpty());
        ASSERT_EQ(
            salestest::postaviVrstuDokumenta("Računi krajnja potrošnja", {{"FiskalnaOznakaBlagajne", "1"}}),
            QString());
        ana = idOtvaranje(
            "INSERT INTO FakturiranjeDjelatnici (Ime, Naziv, Identifikator, IdentifikatorMagnetni, OIB, "
            "Oznaka) VALUES ('Ana', 'Ana Anić', '1234', 'KARTICA-ANE', '12345678903', 'AN')");
        db().Execute(
            "INSERT INTO FakturiranjeDjelatnici (Ime, Naziv, Identifikator, OIB, Oznaka, NijeAktivan) "
            "VALUES ('Ivo', 'Ivo Ivić', '5678', NULL, 'IV', 0), ('Marko', 'Marko Marić', '4321', "
            "'98765432106', 'MM', 1)");
        auto& h = shellHooks();
        h.connMain = &db();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            if (kolona == "ID")
                return ro;
            if (kolona == "ProdajaDefaultPoslovnaJedinicaID")
                return pj;
            return {};
        };
        dokumentServisi().PravoKorisnika = [](const QString&) { return QStringLiteral("True"); };
        dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
};

TEST_F(CashInvoiceOpening, SignInAcceptsOnlyStaffWhoMayWorkAtATill) {
    struct Slucaj {
        bool kartica;
        const char* unos;
        int rezultat;
        const char* poruka;
        bool ana;
    };
    const Slucaj slucajevi[] = {
        {false, "", TfrmIzborPOSDjelatnika::mrAbort, "Identifikator ne može biti prazan.", false},
        {false, "99", TfrmIzborPOSDjelatnika::mrAbort, "Neispravan identifikator.", false},
        {false, "1234", mrOk, "", true},       // four characters confirm without "Potvrdi"
        {true, "KARTICA-ANE", mrOk, "", true}, // the card code
        {true, "1234", TfrmIzborPOSDjelatnika::mrAbort, "Neispravan identifikator.", false},
        {false, "KARTICA-ANE", TfrmIzborPOSDjelatnika::mrAbort, "Neispravan identifikator.", false},
        {false, "5678", TfrmIzborPOSDjelatnika::mrAbort, "Neispravan identifikator.", false}, // no OIB
        {false, "4321", TfrmIzborPOSDjelatnika::mrAbort, "Neispravan identifikator.", false}, // inactive
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.unos) + (c.kartica ? " (kartica)" : ""));
        TfrmIzborPOSDjelatnika d(nullptr, db(), {}, sales::dokumenti::OpcijeIzboraDjelatnikaProdaje());
        d.InicijalnoUkljuciMagnetniIdentifikator = c.kartica;
        seam.allowUnscriptedNotices(true);
        const QString prije = seam.lastText();
        Guard([&] {
            d.FormShow();
            d.edtIdentifikator->setText(QString::fromUtf8(c.unos));
            if (d.result() == mrNone)
                d.btnPotvrdiClick();
        });
        EXPECT_EQ(d.rbMagnetnaIdentifikacija->isChecked(), c.kartica);
        EXPECT_EQ(d.result(), c.rezultat);
        EXPECT_EQ(d.DefaultFakturiraDjelatnikID.toUpper(), c.ana ? ana : QString());
        if (*c.poruka)
            EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        else
            EXPECT_EQ(seam.lastText(), prije);
    }
    // Typing shorter than the longest identifier confirms nothing.
    TfrmIzborPOSDjelatnika d(nullptr, db(), {}, sales::dokumenti::OpcijeIzboraDjelatnikaProdaje());
    Guard([&] {
        d.FormShow();
        d.edtIdentifikator->setText("123");
    });
    EXPECT_EQ(d.result(), mrNone);
}

// No clerk the till can sign in (one needs a mark, an OIB and an identifier): the message says
// what the clerk's row needs, where, and who enters it.
TEST_F(CashInvoiceOpening, WithoutAClerkOfTheTillTheDialogSaysWhatTheClerkNeeds) {
    db().BeginTrans();
    db().Execute("UPDATE FakturiranjeDjelatnici SET Identifikator = NULL");
    seam.allowUnscriptedNotices(true);
    TfrmIzborPOSDjelatnika d(nullptr, db(), {}, sales::dokumenti::OpcijeIzboraDjelatnikaProdaje());
    Guard([&] { d.FormShow(); });
    db().RollbackTrans();
    EXPECT_EQ(seam.lastText(),
              "Nisu definirani djelatnici za fakturiranje u matičnim podacima.\r\nDjelatnik "
              "blagajne mora imati oznaku, OIB i identifikator za prijavu (Prodaja -> Matični "
              "podaci -> Djelatnici / Operateri, stranica Fiskalizacija); upisuje ih "
              "administrator.");
}

TEST_F(CashInvoiceOpening, RibbonRoutineSignsTheClerkInAndOpensTheFormWithHim) {
    FormRegistry registar;
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::registriraj(registar);
    ASSERT_TRUE(registar.hasRoutine(shell::vrpca::rutine::GotovinskiRacuni));
    auto& g = sales::dokumenti::gotovinskiServisi();
    QString glavni = "{00000000-0000-0000-0000-000000000001}";
    int obavijesti = 0;
    g.KontekstOtvaranja = [&glavni] { return shell::vrpca::GotovinskiKontekst{{}, {}, glavni}; };
    g.PostaviDjelatnika = [&glavni](const QString& d) { glavni = d; };
    g.IdentificiraniDjelatnik = [&glavni] { return glavni; };
    g.Obavijest = [&obavijesti] { ++obavijesti; };
    g.FiskalniTestniNacin = [] { return true; };
    Host host;

    // The unit has no default clerk: the sign-in dialog asks, Ana types her identifier.
    seam.allowUnscriptedNotices(true);
    seam.onDialog([](QDialog& d) {
        auto& izbor = dynamic_cast<TfrmIzborPOSDjelatnika&>(d);
        EXPECT_EQ(izbor.windowTitle(), "Identifikacija djelatnika");
        Guard([&] {
            izbor.FormShow();
            izbor.edtIdentifikator->setText("1234");
        });
        return izbor.result();
    });
    ASSERT_TRUE(registar.run(shell::vrpca::rutine::GotovinskiRacuni,
                             {host, "actProdajaGotovinskiRacuni", "Prodaja", {}}));
    EXPECT_EQ(obavijesti, 1);
    ASSERT_EQ(host.otvorene.size(), 1);
    auto* forma = qobject_cast<sales::dokumenti::TfrmFakturiranjeGotovinskiRacuni*>(host.otvorene[0].data());
    ASSERT_TRUE(forma);
    EXPECT_TRUE(forma->windowTitle().startsWith("Prodaja - "));
    // The form took Ana as the clerk while it opened; the main window has her afterwards and
    // the hook reads the main window again.
    EXPECT_EQ(forma->Djelatnik().toUpper(), ana);
    EXPECT_EQ(glavni.toUpper(), ana);
    EXPECT_EQ(g.IdentificiraniDjelatnik().toUpper(), ana);
    delete forma;

    // Cancelled sign-in: no window, and the main window's clerk is emptied as the dialog left it.
    seam.onDialog([](QDialog& d) {
        auto& izbor = dynamic_cast<TfrmIzborPOSDjelatnika&>(d);
        izbor.btnZatvori->click();
        return izbor.result();
    });
    registar.run(shell::vrpca::rutine::GotovinskiRacuni, {host, "actProdajaGotovinskiRacuni", "Prodaja", {}});
    EXPECT_EQ(host.otvorene.size(), 1);
    EXPECT_TRUE(glavni.isEmpty());

    // The unit's default clerk is taken without asking.
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET DefFakturiraID = '" + ana + "'");
    const int upita = seam.pendingAnswers();
    registar.run(shell::vrpca::rutine::GotovinskiRacuni, {host, "actProdajaGotovinskiRacuni", "Prodaja", {}});
    EXPECT_EQ(seam.pendingAnswers(), upita);
    EXPECT_EQ(seam.lastText(), "Prijavljen je djelatnik Ana Anić. ");
    EXPECT_EQ(glavni.toUpper(), ana);
    ASSERT_EQ(host.otvorene.size(), 2);
    delete host.otvorene[1].data();
}

// A new office enters its VAT position as a dated period on the entity's page "Pravnost i PDV"
// and leaves the flag of "Općenito" empty: the period valid today lets the clerk open cash
// invoices. Without a period of today and without the flag the routine refuses, naming the page
// and that the administrator enters it (the clerk himself cannot open the entities).
TEST_F(CashInvoiceOpening, TheVATPositionOfTheDayComesFromTheEntitysPeriod) {
    FormRegistry registar;
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::registriraj(registar);
    auto& g = sales::dokumenti::gotovinskiServisi();
    QString glavni;
    g.KontekstOtvaranja = [&glavni] { return shell::vrpca::GotovinskiKontekst{{}, {}, glavni}; };
    g.PostaviDjelatnika = [&glavni](const QString& d) { glavni = d; };
    g.IdentificiraniDjelatnik = [&glavni] { return glavni; };
    g.Obavijest = [] {};
    g.FiskalniTestniNacin = [] { return true; };
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET DefFakturiraID = '" + ana + "'");
    auto& vlasnik = testsupport::connOwner();
    vlasnik.Execute("UPDATE RadneOrganizacije SET USustavuPDVa = NULL WHERE ID = '" + ro + "'");
    seam.allowUnscriptedNotices(true);
    const QString odbijeno = QString::fromUtf8(
        "Izdavanje računa nije omogućeno zbog nepotpunih postavki:\r\nza poslovni subjekt nije upisano "
        "je li danas u sustavu PDV-a (Program > Matični podaci > Poslovni subjekti, stranica \"Pravnost i "
        "PDV\"); upisuje ga administrator.");
    const QString danas = QDate::currentDate().toString(Qt::ISODate);
    const QString jucer = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    struct Slucaj {
        const char* naziv;
        QString razdoblja; // the entity's periods, "od/do/u sustavu" rows
        bool otvara;
    };
    const Slucaj slucajevi[] = {
        {"no period, no flag", "", false},
        {"a period that ended yesterday", "('2026-01-01', '" + jucer + "', 1)", false},
        {"a period from today, in the VAT system", "('" + danas + "', NULL, 1)", true},
        {"a period ending today, outside the VAT system", "('2026-01-01', '" + danas + "', 0)", true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        vlasnik.Execute("DELETE FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = '" + ro + "'");
        if (!c.razdoblja.isEmpty())
            vlasnik.Execute("INSERT INTO RadneOrganizacijePravnostIPDV (RadnaOrganizacijaID, OdDatuma, "
                            "DoDatuma, USustavuPDVa) SELECT '" +
                            ro + "', v.pocetak::timestamp, v.kraj::timestamp, v.pdv FROM (VALUES " +
                            c.razdoblja + ") v(pocetak, kraj, pdv)");
        Host host;
        seam.clear();
        // The refusal aborts the routine as the ribbon's action guard meets it.
        Guard([&] {
            registar.run(shell::vrpca::rutine::GotovinskiRacuni,
                         {host, "actProdajaGotovinskiRacuni", "Prodaja", {}});
        });
        EXPECT_EQ(host.otvorene.size(), c.otvara ? 1 : 0);
        if (!c.otvara)
            EXPECT_EQ(seam.lastText(), odbijeno);
        for (const QPointer<QWidget>& w : host.otvorene)
            delete w.data();
    }
    vlasnik.Execute("DELETE FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = '" + ro + "'");
}

} // namespace
