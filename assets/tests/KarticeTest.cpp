// Asset cards and their lines through the card form, the euro book opened from a kuna book, and
// the rights the database holds: the checks of a line before it is saved, the numbering of a
// new card per book, the first line's defaults, the conversion at the fixed rate to the cent,
// and a program user without the fixed-asset rights who sees and writes nothing.
#include "OsnovnaSredstva.h"

#include "assets/Amortizacija.h"
#include "assets/Registri.h"
#include "assets/TfrmOsnovnaDijalozi.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmProgress.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace ostest;

namespace {

class Kartice : public OsnovnaTest {};

const QString kEuro = QStringLiteral("Osnovna sredstva u upotrebi");
const QString kKune = QStringLiteral("Osnovna sredstva - kune");

} // namespace

TEST(ProvjeraStavke, TheRefusalsOfALine) {
    struct Slucaj {
        const char* valuta;
        QDate datum;
        bool iznos;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {"EUR", QDate(2025, 1, 1), false, "- Ne možete proknjižiti stavku bez iznosa.\r\n"},
        {"HRK", QDate(2022, 12, 31), true, ""},
        {"EUR", QDate(2022, 12, 31), true, ""},
        {"HRK", QDate(2023, 1, 1), true, "- Za kunsku knjigu datum mora biti manji od 1.1.2023.\r\n"},
        {"EUR", QDate(2022, 12, 30), true, "- Za euro knjigu datum mora biti veći od 30.12.2022.\r\n"},
        {"HRK", QDate(2023, 5, 1), false,
         "- Ne možete proknjižiti stavku bez iznosa.\r\n- Za kunsku knjigu datum mora biti manji od "
         "1.1.2023.\r\n"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(assets::ProvjeriStavku(s.valuta, s.datum, s.iznos), QString::fromUtf8(s.poruka))
            << s.valuta << " " << s.datum.toString().toStdString();
}

TEST_F(Kartice, NumbersRunPerBookAndTheFirstLineIsThePuttingIntoUse) {
    kartica(kEuro, "Stol", {}, {}, {});
    kartica(kEuro, "Stolica", {}, {}, {});
    kartica(kKune, "Ormar", {}, {}, {});
    EXPECT_EQ(skalar("SELECT string_agg(Naziv || '=' || InventurniBroj, ',' ORDER BY Naziv) FROM "
                     "OsnovnaZaglavlja WHERE "
                     "RadnaOrganizacijaID = " +
                     kljuc(ro)),
              "Ormar=1,Stol=1,Stolica=2");
    otvori(kEuro);
    ASSERT_TRUE(forma->qMain->Locate("Naziv", "Stolica"));
    forma->qStavke->Append();
    EXPECT_EQ(forma->qStavke->FieldByName("Kolicina").AsInteger(), 1);
    EXPECT_EQ(forma->qStavke->FieldByName("DokumentID").AsString().remove('{').remove('}').toLower(),
              sifra("OsnovnaDokumenti", "Upotreba"));
    forma->qStavke->FieldByName("NabavniDugovniIznos").SetAsString("100");
    forma->qStavke->Post();
    forma->qStavke->Append();
    EXPECT_TRUE(forma->qStavke->FieldByName("Kolicina").Value().isNull());
    EXPECT_TRUE(forma->qStavke->FieldByName("DokumentID").AsString().isEmpty());
    EXPECT_EQ(forma->qStavke->FieldByName("RedniBroj").AsInteger(), 2);
    forma->qStavke->Cancel();
}

// A saved card in browse: its lines' buttons are grey and say what turns them on; after
// "Izmijeni" the line is added with them and saved with the card, and the buttons are grey
// with their hint again.
TEST_F(Kartice, TheGreyLineButtonsOfASavedCardSayToPressIzmijeniFirst) {
    kartica(kEuro, "Bušilica", {}, {}, {});
    otvori(kEuro);
    ASSERT_TRUE(forma->qMain->Locate("Naziv", "Bušilica"));
    framework::TDBNavigator* linije = nullptr;
    for (auto* n : forma->findChildren<framework::TDBNavigator*>())
        if (n->DataSource() && n->DataSource()->DataSet() == forma->qStavke)
            linije = n;
    ASSERT_TRUE(linije);
    QPushButton* dodaj = linije->Button(framework::nbInsert);
    const auto uputaNaIzmijeni = [&] {
        return !dodaj->isEnabled() &&
               dodaj->toolTip().contains(QStringLiteral("najprije pritisnite \"Izmijeni\""));
    };
    EXPECT_TRUE(uputaNaIzmijeni()) << dodaj->toolTip().toStdString();

    klik(forma->dbnCommand, framework::nbEdit);
    ASSERT_EQ(forma->qMain->State(), ado::dsEdit) << seam.lastText().toStdString();
    EXPECT_TRUE(dodaj->isEnabled());
    EXPECT_EQ(dodaj->toolTip(), QStringLiteral("Dodaj"));
    klik(linije, framework::nbInsert);
    ASSERT_EQ(forma->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    forma->qStavke->FieldByName("Datum").SetValue(QDateTime(QDate::currentDate(), QTime()));
    forma->qStavke->FieldByName("NabavniDugovniIznos").SetAsString("640,00");
    klik(linije, framework::nbPost);
    EXPECT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    if (ado::InEditModes(forma->qMain->State()))
        klik(forma->dbnPC, framework::nbPost);
    EXPECT_EQ(forma->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        skalar("SELECT string_agg(s.NabavniDugovniIznos::numeric(19,2)::text, ',') FROM OsnovnaStavke s "
               "JOIN OsnovnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Naziv = 'Bušilica' AND "
               "z.RadnaOrganizacijaID = " +
               kljuc(ro)),
        "640.00");
    EXPECT_TRUE(uputaNaIzmijeni()) << dodaj->toolTip().toStdString();
}

// A click on a grey line button of a saved card tells, as a message, to press "Izmijeni" first,
// and adds no line; in edit the same click adds the line with no message.
TEST_F(Kartice, AClickOnAGreyLineButtonOfASavedCardSaysToPressIzmijeni) {
    kartica(kEuro, "Brusilica", {}, {}, {});
    otvori(kEuro);
    ASSERT_TRUE(forma->qMain->Locate("Naziv", "Brusilica"));
    framework::TDBNavigator* linije = nullptr;
    for (auto* n : forma->findChildren<framework::TDBNavigator*>())
        if (n->DataSource() && n->DataSource()->DataSet() == forma->qStavke)
            linije = n;
    ASSERT_TRUE(linije);
    QPushButton* dodaj = linije->Button(framework::nbInsert);
    ASSERT_FALSE(dodaj->isEnabled());
    seam.clear();
    QTest::mouseClick(dodaj, Qt::LeftButton);
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Stavke se dodaju i mijenjaju dok je zapis u izmjeni: najprije "
                                "pritisnite \"Izmijeni\" (ili \"Dodaj\" za novi zapis)."));
    EXPECT_EQ(forma->qStavke->State(), ado::dsBrowse);
    // A right click says nothing.
    QTest::mouseClick(dodaj, Qt::RightButton);
    EXPECT_EQ(seam.shown().size(), 1);

    klik(forma->dbnCommand, framework::nbEdit);
    ASSERT_EQ(forma->qMain->State(), ado::dsEdit) << seam.lastText().toStdString();
    QTest::mouseClick(dodaj, Qt::LeftButton);
    EXPECT_EQ(seam.shown().size(), 1) << seam.lastText().toStdString();
    EXPECT_EQ(forma->qStavke->State(), ado::dsInsert);
    forma->qStavke->Cancel();
    klik(forma->dbnPC, framework::nbCancel);
}

TEST_F(Kartice, TheFormRefusesALineWithoutAmountOrOfTheOtherCurrency) {
    kartica(kEuro, "Polica", {}, {}, {});
    EXPECT_FALSE(stavka({1, QDate(2025, 3, 1), "Upotreba", "0", "0", "0", "0"}));
    EXPECT_EQ(seam.lastText(), "- Ne možete proknjižiti stavku bez iznosa.\r\n");
    EXPECT_FALSE(stavka({1, QDate(2022, 12, 30), "Upotreba", "10", {}, {}, {}}));
    EXPECT_TRUE(stavka({1, QDate(2022, 12, 31), "Upotreba", "10", {}, {}, {}}));
    kartica(kKune, "Vitrina", {}, {}, {});
    EXPECT_FALSE(stavka({1, QDate(2023, 1, 1), "Upotreba", "10", {}, {}, {}}));
    EXPECT_EQ(seam.lastText(), "- Za kunsku knjigu datum mora biti manji od 1.1.2023.\r\n");
    EXPECT_TRUE(stavka({1, QDate(2022, 12, 31), "Upotreba", "10", {}, {}, {}}));
    EXPECT_EQ(
        skalar("SELECT count(*) FROM OsnovnaStavke s JOIN OsnovnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
               "z.RadnaOrganizacijaID = " +
               kljuc(ro)),
        "2");
}

TEST_F(Kartice, WrittenOffCardsShowOnlyWhenTheBoxIsCleared) {
    kartica(kEuro, "Aktivna", {}, {}, {});
    kartica(kEuro, "Otpisana", {}, {}, {}, {}, {}, QDate(2025, 5, 1));
    otvori(kEuro)->OsvjeziZaglavlja();
    EXPECT_TRUE(forma->qMain->Locate("Naziv", "Aktivna"));
    EXPECT_FALSE(forma->qMain->Locate("Naziv", "Otpisana"));
    forma->cbNerasknjizene->setChecked(false);
    EXPECT_TRUE(forma->qMain->Locate("Naziv", "Otpisana"));
    forma->cbNerasknjizene->setChecked(true);
    EXPECT_FALSE(forma->qMain->Locate("Naziv", "Otpisana"));
}

// The kuna totals of each identifier and column, divided by 7,5345 and rounded to the cent one
// by one, as worked by hand.
TEST_F(Kartice, TheEuroBookTakesEveryTotalAtTheFixedRateToTheCent) {
    kartica(kKune, "Zgrada uprave", {}, {},
            {{1, QDate(2020, 5, 5), "Upotreba", "10000.00", {}, {}, {}},
             {1, QDate(2021, 12, 31), "Amortizacija", {}, {}, {}, "2500.00"},
             {2, QDate(2021, 3, 1), "Nadogradnja", "7534.50", {}, {}, {}},
             {2, QDate(2022, 12, 31), "Amortizacija", {}, {}, {}, "1.00"}});
    kartica(kKune, "Skladište", {}, {},
            {{1, QDate(2019, 1, 10), "Upotreba", "1234567.89", {}, {}, {}},
             {1, QDate(2019, 6, 1), "Prodaja", {}, "0.04", {}, {}},
             {1, QDate(2020, 12, 31), "Amortizacija", {}, {}, {}, "99999.99"},
             {1, QDate(2021, 2, 1), "Otpis", {}, {}, "12345.67", {}},
             {2, QDate(2022, 1, 1), "Nadogradnja", "3.77", {}, {}, {}},
             {2, QDate(2022, 2, 1), "Amortizacija", {}, {}, {}, "0.02"}});
    kartica(kKune, "Stari stroj", {}, {}, {{1, QDate(2018, 1, 1), "Upotreba", "500.00", {}, {}, {}}}, {}, {},
            QDate(2022, 6, 30));
    const QString iz = sifra("OsnovnaKnjige", kKune), u = sifra("OsnovnaKnjige", kEuro);
    EXPECT_EQ(assets::InicijalizirajEuroKnjigu(knjigovodja(), ro, iz, u), 2);
    const QString otvaranje =
        "SELECT string_agg(z.Naziv || ' ' || s.RedniBroj || '/' || s.VeznaOznaka || ': ' || "
        "COALESCE(s.NabavniDugovniIznos::numeric(19,2)::text, '-') "
        "|| ' ' || COALESCE(s.NabavniPotrazniIznos::numeric(19,2)::text, '-') || ' ' || "
        "COALESCE(s.IspravakDugovniIznos::numeric(19,2)::text, '-') || ' ' || "
        "COALESCE(s.IspravakPotrazniIznos::numeric(19,2)::text, "
        "'-') || ' ' || s.Datum::date, '; ' ORDER BY z.Naziv, s.RedniBroj) FROM OsnovnaStavke s JOIN "
        "OsnovnaZaglavlja z ON "
        "z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
        kljuc(ro) + " AND z.KnjigaID = " + kljuc(u);
    EXPECT_EQ(skalar(otvaranje), "Skladište 1/1: 163855.32 0.01 1638.55 13272.28 2022-12-31; "
                                 "Skladište 2/2: 0.50 - - 0.00 2022-12-31; "
                                 "Zgrada uprave 1/1: 1327.23 - - 331.81 2022-12-31; "
                                 "Zgrada uprave 2/2: 1000.00 - - 0.13 2022-12-31");
    // Run again: every card has its copy, nothing is added.
    EXPECT_EQ(assets::InicijalizirajEuroKnjigu(knjigovodja(), ro, iz, u), 0);
    EXPECT_EQ(skalar("SELECT count(*) FROM OsnovnaZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro) +
                     " AND KnjigaID = " + kljuc(u)),
              "2");
}

// "&Inicijaliziraj": the progress window reads the cards, then counts the copies over the
// cards to copy (here the two in use), and goes; the log names the form and the cards copied.
TEST_F(Kartice, TheEuroInitialisationShowsItsProgressAndLogsTheCopies) {
    kartica(kKune, "Zgrada uprave", {}, {}, {{1, QDate(2020, 5, 5), "Upotreba", "10000.00", {}, {}, {}}});
    kartica(kKune, "Skladište", {}, {}, {{1, QDate(2019, 1, 10), "Upotreba", "7534.50", {}, {}, {}}});
    kartica(kKune, "Stari stroj", {}, {}, {{1, QDate(2018, 1, 1), "Upotreba", "500.00", {}, {}, {}}}, {}, {},
            QDate(2022, 6, 30));
    QStringList zapisi;
    framework::shellHooks().UpisiAktivnost =
        [&zapisi](const QString&, const QString& modul, const QString& forma, const QString& akcija,
                  const QString& podatak) { zapisi << modul + "|" + forma + "|" + akcija + "|" + podatak; };
    assets::TfrmOsnovnaInicijalizacijaEuroKnjiga f(nullptr, ro);
    f.RunCreate();
    f.show();
    ASSERT_EQ(f.leIzKnjige->currentText(), kKune);
    ASSERT_EQ(f.leUKnjigu->currentText(), kEuro);
    zapisi.clear();
    StanjaNapretka napredak;
    f.btnInicijaliziraj->click();
    EXPECT_EQ(seam.lastText(), "Inicijalizirano zaglavlja: 2");
    EXPECT_EQ(napredak.stanja, QStringList({"Inicijalizacija euro knjiga", "Dohvat podataka u tijeku... 0/0",
                                            "Inicijalizacija podataka u tijeku... 0/2",
                                            "Inicijalizacija podataka u tijeku... 2/2"}));
    EXPECT_TRUE(napredak.zatvoreni());
    EXPECT_EQ(zapisi, QStringList({"Osnovna sredstva|Inicijalizacija euro knjige|Inicijalizacija|"
                                   "Inicijalizirano zaglavlja: 2"}));
    EXPECT_EQ(skalar("SELECT count(*) FROM OsnovnaZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro) +
                     " AND KnjigaID = " + kljuc(sifra("OsnovnaKnjige", kEuro))),
              "2");
}

TEST_F(Kartice, AUserWithoutTheFixedAssetRightsSeesAndWritesNothing) {
    kartica(kEuro, "Tajni stroj", {}, {}, {{1, QDate(2025, 1, 5), "Upotreba", "100.00", {}, {}, {}}});
    testsupport::kreirajKorisnikaPrograma("blagajnik_os", "Lozinka.2025");
    auto c = testsupport::vezaNovogKorisnika("blagajnik_os", "Lozinka.2025");
    EXPECT_EQ(c->ExecuteScalar("SELECT count(*) FROM OsnovnaZaglavlja").toInt(), 0);
    EXPECT_EQ(c->ExecuteScalar("SELECT count(*) FROM OsnovnaStavke").toInt(), 0);
    EXPECT_ANY_THROW(
        c->Execute("INSERT INTO OsnovnaZaglavlja (RadnaOrganizacijaID, KnjigaID, Naziv) VALUES (" +
                   kljuc(ro) + ", " + kljuc(sifra("OsnovnaKnjige", kEuro)) + ", 'Uljez')"));
    EXPECT_EQ(skalar("SELECT count(*) FROM OsnovnaZaglavlja WHERE Naziv = 'Uljez'"), "0");
}

// The depreciation groups (their rates, the statutory maximum the profit tax allows, and the marks
// of the assets' statement) are the administration's important data: a fixed-assets clerk with
// every right of the module, whose access right opens their register, reads them there (told so
// above the list, no button to add, change or delete, a change he starts refused with the notice)
// and over his own login changes, adds and deletes none; a holder of the important data's right
// who works in the module keeps them.
TEST_F(Kartice, AFixedAssetsClerkOnlyReadsTheDepreciationGroups) {
    const QString ime = "os_skupine_" + QString::number(QCoreApplication::applicationPid());
    auto c = testsupport::vezaNovogKorisnika(ime, "Skupine-1");
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje", "Pregled"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Osnovna sredstva"), QString::fromLatin1(o));
    const auto stanje = [] {
        return testsupport::connOwner()
            .ExecuteScalar(
                "SELECT count(*) || ' ' || string_agg(concat_ws(':', Naziv, Stopa, AOPOznaka), ' ' ORDER BY "
                "ID) FROM OsnovnaAmortizacijskeSkupine")
            .toString()
            .toStdString();
    };
    const std::string prije = stanje();
    ASSERT_NE(prije.substr(0, 2), "0 ");
    const QString obavijest = QString::fromUtf8(
        "Ove podatke mijenja administrator ili korisnik s pravom ažuriranja važnih matičnih i fiskalnih "
        "podataka: ovdje ih možete samo pregledati.");
    {
        ado::TADOConnection* prijasnja = framework::shellHooks().connMain;
        framework::shellHooks().connMain = c.get();
        testsupport::ScriptedDialogs poruke;
        {
            masterdata::TfrmSifarnik f(
                nullptr, QStringLiteral("Osnovna sredstva"),
                masterdata::SifarnikKlase(assets::RegistriOsnovnih(), "TfrmOsnovnaAmortizacijskeSkupine"));
            f.RunCreate();
            f.show();
            ASSERT_TRUE(f.lblSamoPregled);
            EXPECT_TRUE(f.lblSamoPregled->isVisible());
            EXPECT_EQ(f.lblSamoPregled->text(), obavijest);
            for (framework::TNavigateBtn b : {framework::nbInsert, framework::nbEdit, framework::nbDelete})
                EXPECT_FALSE(f.dbnCommand->Button(b)->isEnabled()) << b;
            ASSERT_FALSE(f.qMain->IsEmpty());
            poruke.answer(QMessageBox::Ok, obavijest);
            framework::Guard([&] { f.qMain->Edit(); });
            EXPECT_EQ(f.qMain->State(), ado::dsBrowse);
            EXPECT_EQ(poruke.pendingAnswers(), 0);
        }
        framework::shellHooks().connMain = prijasnja;
    }
    testsupport::provjeriOdbijenePromjene(
        *c,
        {
            "UPDATE OsnovnaAmortizacijskeSkupine SET Stopa = 100",
            "INSERT INTO OsnovnaAmortizacijskeSkupine (Naziv, Stopa) VALUES ('Odmah u trošak', 100)",
            "DELETE FROM OsnovnaAmortizacijskeSkupine",
        },
        {"OsnovnaAmortizacijskeSkupine"});

    const QString cuvar = "os_vazni_" + QString::number(QCoreApplication::applicationPid());
    auto vazni = testsupport::vezaNovogKorisnika(cuvar, "Skupine-2");
    testsupport::dajOpcePravoKorisniku(cuvar, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    // The module's row policies still ask for its rights, as the register's navigator does.
    for (const char* o : {"Pristup", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(cuvar, QStringLiteral("Osnovna sredstva"),
                                             QString::fromLatin1(o));
    vazni->Execute("UPDATE OsnovnaAmortizacijskeSkupine SET Naziv = Naziv || '.'");
    EXPECT_NE(stanje(), prije);
    vazni->Execute("UPDATE OsnovnaAmortizacijskeSkupine SET Naziv = left(Naziv, -1)");
    EXPECT_EQ(stanje(), prije);
}

// The card list shows each card's acquisition and value-adjustment accounts by number and by name,
// as the shipped chart names them: 0220 "Postrojenja i oprema", 0292 "Akumulirana amortizacija
// postrojenja i opreme".
TEST_F(Kartice, TheListShowsTheAccountsByNumberAndName) {
    kartica(kEuro, "Tokarilica", {}, "0292", {}, {}, {}, {}, "0220");
    otvori(kEuro);
    ASSERT_TRUE(forma->qMain->Locate("Naziv", "Tokarilica"));
    framework::TDBGrid& g = *forma->grdMain;
    QStringList naslovi;
    QStringList vrijednosti;
    for (int c = 0; c < g.ColumnCount(); ++c)
        if (!g.isColumnHidden(c)) {
            naslovi << g.ColumnTitle(c);
            vrijednosti << g.ColumnField(c)->AsString();
        }
    const QStringList ocekivani = {"Konto nab.", "Naziv konta nab.", "Konto ispr.", "Naziv konta ispr."};
    ASSERT_GE(naslovi.size(), 4);
    EXPECT_EQ(naslovi.mid(naslovi.size() - 4), ocekivani) << naslovi.join(", ").toStdString();
    EXPECT_EQ(vrijednosti.mid(vrijednosti.size() - 4),
              (QStringList{"0220", "Postrojenja i oprema", "0292",
                           QString::fromUtf8("Akumulirana amortizacija postrojenja i opreme")}));
}

// The acquisition account chosen on a new card proposes the value-adjustment account the shipped
// chart links to it (0221 and 0220 to 0292, 0230 to 0293, 0210 to 0291); choosing another
// acquisition account replaces the proposal, an account with no link (024) takes the proposal away,
// and a value-adjustment account the bookkeeper chose himself stays, under an account with no link
// too. Saved, the card holds them.
TEST_F(Kartice, TheAcquisitionAccountProposesItsValueAdjustmentAccount) {
    otvori(kEuro);
    klik(forma->dbnCommand, framework::nbInsert);
    ASSERT_EQ(forma->qMain->State(), ado::dsInsert);
    forma->qMain->FieldByName("Naziv").SetAsString("Dostavni kombi");
    const auto ispravak = [&] {
        const QString id = forma->qMain->FieldByName("KontoIspravkaID").AsString();
        return id.isEmpty() ? QString() : skalar("SELECT Konto FROM KontniPlan WHERE ID = " + kljuc(id));
    };
    const auto nabava = [&](const char* konto) {
        forma->qMain->FieldByName("KontoNabaveID").SetAsString(sifra("KontniPlan", konto, "Konto"));
    };
    EXPECT_EQ(ispravak(), "");
    const std::pair<const char*, const char*> koraci[] = {
        {"0221", "0292"}, {"0230", "0293"}, {"024", ""}, {"0210", "0291"}};
    for (const auto& [konto, ocekivan] : koraci) {
        nabava(konto);
        EXPECT_EQ(ispravak(), ocekivan) << konto;
    }
    // The bookkeeper's own choice is kept when the acquisition account changes.
    forma->qMain->FieldByName("KontoIspravkaID").SetAsString(sifra("KontniPlan", "0292", "Konto"));
    nabava("0231");
    EXPECT_EQ(ispravak(), "0292");
    nabava("024");
    EXPECT_EQ(ispravak(), "0292");
    nabava("0221");
    klik(forma->dbnPC, framework::nbPost);
    ASSERT_EQ(forma->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(skalar("SELECT n.Konto || ' ' || i.Konto FROM OsnovnaZaglavlja z JOIN KontniPlan n ON n.ID = "
                     "z.KontoNabaveID JOIN KontniPlan i ON i.ID = z.KontoIspravkaID WHERE z.Naziv = "
                     "'Dostavni kombi' AND z.RadnaOrganizacijaID = " +
                     kljuc(ro)),
              "0221 0292");

    // Changed later, the card's linked account follows its acquisition account.
    klik(forma->dbnCommand, framework::nbEdit);
    ASSERT_EQ(forma->qMain->State(), ado::dsEdit);
    nabava("0230");
    EXPECT_EQ(ispravak(), "0293");
    klik(forma->dbnPC, framework::nbPost);
    ASSERT_EQ(forma->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(skalar("SELECT n.Konto || ' ' || i.Konto FROM OsnovnaZaglavlja z JOIN KontniPlan n ON n.ID = "
                     "z.KontoNabaveID JOIN KontniPlan i ON i.ID = z.KontoIspravkaID WHERE z.Naziv = "
                     "'Dostavni kombi' AND z.RadnaOrganizacijaID = " +
                     kljuc(ro)),
              "0230 0293");
}

// A proposal belongs to its card: the value-adjustment account 0293 the bookkeeper chose himself
// on "Tokarski stroj" (bought on 0221, whose linked account is 0292) stays when he later edits
// that card's acquisition account to 0210, though 0293 was just proposed on another card.
TEST_F(Kartice, AProposalOfAnotherCardLeavesTheChosenAccountOfTheCardEdited) {
    otvori(kEuro);
    const auto nova = [&](const char* naziv, const char* nabava, const char* ispravak) {
        klik(forma->dbnCommand, framework::nbInsert);
        ASSERT_EQ(forma->qMain->State(), ado::dsInsert);
        forma->qMain->FieldByName("Naziv").SetAsString(naziv);
        forma->qMain->FieldByName("KontoNabaveID").SetAsString(sifra("KontniPlan", nabava, "Konto"));
        if (ispravak)
            forma->qMain->FieldByName("KontoIspravkaID").SetAsString(sifra("KontniPlan", ispravak, "Konto"));
        klik(forma->dbnPC, framework::nbPost);
        ASSERT_EQ(forma->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    };
    const auto konta = [&](const char* naziv) {
        return skalar("SELECT n.Konto || ' ' || i.Konto FROM OsnovnaZaglavlja z JOIN KontniPlan n ON n.ID = "
                      "z.KontoNabaveID JOIN KontniPlan i ON i.ID = z.KontoIspravkaID WHERE z.Naziv = " +
                      rtl::QuotedStr(QString::fromUtf8(naziv)) + " AND z.RadnaOrganizacijaID = " + kljuc(ro));
    };
    nova("Tokarski stroj", "0221", "0293");
    nova("Ručni alat", "0230", nullptr);
    EXPECT_EQ(konta("Ručni alat"), "0230 0293");
    ASSERT_TRUE(forma->qMain->Locate("Naziv", QStringLiteral("Tokarski stroj")));
    klik(forma->dbnCommand, framework::nbEdit);
    ASSERT_EQ(forma->qMain->State(), ado::dsEdit);
    forma->qMain->FieldByName("KontoNabaveID").SetAsString(sifra("KontniPlan", "0210", "Konto"));
    EXPECT_EQ(skalar("SELECT Konto FROM KontniPlan WHERE ID = " +
                     kljuc(forma->qMain->FieldByName("KontoIspravkaID").AsString())),
              "0293");
    klik(forma->dbnPC, framework::nbPost);
    ASSERT_EQ(forma->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(konta("Tokarski stroj"), "0210 0293");
}

// The card's "Konto nabave:" and "Konto ispravka:" and the line's "Konto:" show the account by
// number and by name, as the shipped chart names them: 0230 "Alati, pogonski inventar i
// namještaj", whose linked value-adjustment account 0293 is "Akumulirana amortizacija alata,
// inventara i transportne imovine", and 0292 "Akumulirana amortizacija postrojenja i opreme".
// The bookkeeper types the start of either and the other is filled beside it.
TEST_F(Kartice, TheAccountFieldsShowTheNumberWithTheName) {
    otvori(kEuro);
    const auto polje = [&](const char* ime) {
        auto* e = forma->findChild<framework::TKWLookupEdit*>(QString::fromLatin1(ime));
        EXPECT_TRUE(e) << ime;
        return e;
    };
    const auto tipkaj = [](framework::TKWLookupEdit* e, const char* tekst) {
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, QString::fromUtf8(tekst));
    };
    klik(forma->dbnCommand, framework::nbInsert);
    ASSERT_EQ(forma->qMain->State(), ado::dsInsert);
    forma->qMain->FieldByName("Naziv").SetAsString("Bušilica");
    framework::TKWLookupEdit* nabava = polje("edtKontoNabaveID");
    framework::TKWLookupEdit* nazivNabave = polje("edtKontoNabaveIDNaziv");
    framework::TKWLookupEdit* ispravak = polje("edtKontoIspravkaID");
    framework::TKWLookupEdit* nazivIspravka = polje("edtKontoIspravkaIDNaziv");
    ASSERT_TRUE(nabava && nazivNabave && ispravak && nazivIspravka);
    tipkaj(nabava, "0230");
    EXPECT_EQ(nabava->text(), "0230");
    EXPECT_EQ(nazivNabave->text(), QString::fromUtf8("Alati, pogonski inventar i namještaj"));
    EXPECT_EQ(ispravak->text(), "0293");
    EXPECT_EQ(nazivIspravka->text(),
              QString::fromUtf8("Akumulirana amortizacija alata, inventara i transportne imovine"));
    tipkaj(nazivIspravka, "akumulirana amortizacija postr");
    EXPECT_EQ(nazivIspravka->text(), QString::fromUtf8("Akumulirana amortizacija postrojenja i opreme"));
    EXPECT_EQ(ispravak->text(), "0292");
    klik(forma->dbnPC, framework::nbPost);
    ASSERT_EQ(forma->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(skalar("SELECT n.Konto || ' ' || i.Konto FROM OsnovnaZaglavlja z JOIN KontniPlan n ON n.ID = "
                     "z.KontoNabaveID JOIN KontniPlan i ON i.ID = z.KontoIspravkaID WHERE z.Naziv = "
                     "'Bušilica' AND z.RadnaOrganizacijaID = " +
                     kljuc(ro)),
              "0230 0292");

    // A line's account written by the form shows its name beside the number.
    framework::TKWLookupEdit* konto = polje("edtKontoID");
    framework::TKWLookupEdit* nazivKonta = polje("edtKontoIDNaziv");
    ASSERT_TRUE(konto && nazivKonta);
    forma->qStavke->Append();
    forma->qStavke->FieldByName("KontoID").SetAsString(sifra("KontniPlan", "0292", "Konto"));
    EXPECT_EQ(konto->text(), "0292");
    EXPECT_EQ(nazivKonta->text(), QString::fromUtf8("Akumulirana amortizacija postrojenja i opreme"));
    forma->qStavke->Cancel();
}

// The inventory number a new card proposes is selected however the bookkeeper enters its edit,
// so that the number he types replaces it (typing 1 over a proposed 2 once gave 21); the number
// of a saved card he edits is his own and a click leaves it as it is.
TEST_F(Kartice, TheProposedInventoryNumberIsTypedOver) {
    kartica(kEuro, "Stol", {}, {}, {});
    auto* broj = forma->findChild<QLineEdit*>("edtInventurniBroj");
    ASSERT_TRUE(broj);
    struct Slucaj {
        const char* naziv;
        std::function<void()> udi;
        const char* predlozen; // the book's highest number + 1
        const char* upisan;
    };
    const Slucaj slucajevi[] = {
        {"Komoda", [&] { QTest::mouseClick(broj, Qt::LeftButton, {}, QPoint(4, broj->height() / 2)); }, "2",
         "7"},
        {"Vitrina", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, "8", "5"},
    };
    for (const Slucaj& s : slucajevi) {
        klik(forma->dbnCommand, framework::nbInsert);
        ASSERT_EQ(forma->qMain->State(), ado::dsInsert);
        forma->qMain->FieldByName("Naziv").SetAsString(QString::fromLatin1(s.naziv));
        QApplication::processEvents();
        s.udi();
        QApplication::processEvents();
        ASSERT_TRUE(broj->hasFocus()) << s.naziv;
        EXPECT_EQ(broj->text(), s.predlozen) << s.naziv;
        EXPECT_EQ(broj->selectedText(), s.predlozen) << s.naziv;
        QTest::keyClicks(broj, s.upisan);
        EXPECT_EQ(broj->text(), s.upisan) << s.naziv;
        klik(forma->dbnPC, framework::nbPost);
        ASSERT_EQ(forma->qMain->State(), ado::dsBrowse) << s.naziv << seam.lastText().toStdString();
        EXPECT_EQ(skalar("SELECT InventurniBroj FROM OsnovnaZaglavlja WHERE Naziv = '" +
                         QString::fromLatin1(s.naziv) + "' AND RadnaOrganizacijaID = " + kljuc(ro)),
                  s.upisan)
            << s.naziv;
    }

    ASSERT_TRUE(forma->qMain->Locate("Naziv", "Stol"));
    klik(forma->dbnCommand, framework::nbEdit);
    ASSERT_EQ(forma->qMain->State(), ado::dsEdit);
    QTest::mouseClick(broj, Qt::LeftButton, {}, QPoint(broj->width() - 4, broj->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(broj->text(), "1");
    EXPECT_TRUE(broj->selectedText().isEmpty());
    klik(forma->dbnPC, framework::nbCancel);
}
