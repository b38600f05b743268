// The settings form of the non-profit ledger, as the bookkeeper opens it: it makes his row of
// NeprofitnoPostavke when he has none (with the year, the default documents and the closing
// rules), the year typed moves the posting period to that year, the closing pages offer only the
// accounts of their class and the result accounts of class 5, and "&Potvrdi" writes his choices
// into his own row (the general ledger's row untouched).
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "ledger/Knjige.h"
#include "ledger/Podaci.h"
#include "ledger/Registri.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"
#include "ledger/tests/PravaModulaKorisnika.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/dmMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QUuid>
#include <gtest/gtest.h>

using namespace neprofitnotest;

namespace {

QStringList stavkePopisa(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        if (!c->itemText(i).isEmpty())
            r << c->itemText(i).section(' ', 0, 0);
    return r;
}

TEST(NeprofitnePostavke, TheFormMakesTheUsersRowFollowsTheYearAndSavesTheClosingRules) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    ado::TADOConnection& c = knjigovodja();
    const QString uid = QString::number(ledger::UidKorisnika(c));
    const QString opci = skalar(c, "SELECT count(*) FROM FinancijskoPostavke WHERE UserID = " + uid);
    c.Execute("DELETE FROM NeprofitnoPostavke WHERE UserID = " + uid);
    ledger::TfrmFinancijskoPostavke f(nullptr, c, ledger::Neprofitno());
    EXPECT_EQ(f.windowTitle(), "Neprofitno knjigovodstvo - Postavke");
    EXPECT_EQ(skalar(c, "SELECT count(*) FROM NeprofitnoPostavke WHERE UserID = " + uid), "1");
    // The new row starts with the year, the default documents and the closing rules of the chart.
    const QString godina0 = QString::number(QDate::currentDate().year());
    EXPECT_EQ(
        skalar(
            c,
            "SELECT p.KnjizenjeGodina || ' ' || to_char(p.KnjizenjeDoDatuma, 'DD.MM.YYYY') || ' ' || "
            "concat_ws('/', t.Naziv, b.Naziv, u.Naziv) || ' ' || r.Konto || ' ' || o.Konto FROM "
            "NeprofitnoPostavke p LEFT JOIN NeprofitnoDokumentiKnjizenja t ON t.ID = p.DefDokTemeljniceID "
            "LEFT JOIN NeprofitnoDokumentiKnjizenja b ON b.ID = p.DefDokBankovniIzvodiID LEFT JOIN "
            "NeprofitnoDokumentiKnjizenja u ON u.ID = p.DefDokUlazniRacuniID LEFT JOIN NeprofitnoKontniPlan "
            "r ON r.ID = p.Zatvaranje4RasporedTroskovaKlasa4KontoID LEFT JOIN NeprofitnoKontniPlan o ON "
            "o.ID = p.Zatvaranje4ObracunKlasa5KontoID WHERE p.UserID = " +
                uid)
            .toStdString(),
        (godina0 + " 31.12." + godina0 + " Temeljnica/Bankovni izvod/Ulazni računi 4911 5291").toStdString());
    QStringList stranice;
    for (int i = 0; i < f.pcPostavke->count(); ++i)
        stranice << f.pcPostavke->tabText(i);
    EXPECT_EQ(stranice, QStringList({"Knjiženje", "Knjige URA i IRA", "Predlošci",
                                     "Pretpostavljeni dokumenti", "Zatvaranje klase 3", "Zatvaranje klase 4",
                                     "Knjiženje plaćenih R2 računa", "Jednostavno knjigovodstvo", "Razno"}));
    auto* godina = f.findChild<QLineEdit*>("KnjizenjeGodina");
    ASSERT_TRUE(godina);
    // It opens on "Knjiženje", in the year.
    f.show();
    EXPECT_EQ(f.pcPostavke->currentIndex(), 0);
    EXPECT_EQ(f.focusWidget(), godina);
    godina->setText("2025");
    f.edtGodinaChange();
    EXPECT_EQ(f.updGodina->value(), 2025);
    auto* raspored3 = f.findChild<QComboBox*>("Zatvaranje3RasporedPrihodaKlasa3KontoID");
    auto* obracun3 = f.findChild<QComboBox*>("Zatvaranje3ObracunKlasa5KontoID");
    auto* dokument3 = f.findChild<QComboBox*>("Zatvaranje3DokumentID");
    ASSERT_TRUE(raspored3 && obracun3 && dokument3);
    for (const QString& k : stavkePopisa(raspored3))
        EXPECT_TRUE(k.startsWith('3')) << k.toStdString();
    EXPECT_TRUE(stavkePopisa(obracun3).contains("5291"));
    for (const QString& k : stavkePopisa(obracun3))
        EXPECT_TRUE(k.startsWith('5')) << k.toStdString();
    raspored3->setCurrentIndex(raspored3->findText("3911", Qt::MatchStartsWith));
    obracun3->setCurrentIndex(obracun3->findText("5291", Qt::MatchStartsWith));
    dokument3->setCurrentIndex(dokument3->findText("Temeljnica"));
    f.btnPotvrdiClick();
    EXPECT_EQ(
        skalar(c, "SELECT p.KnjizenjeGodina || ' ' || to_char(p.KnjizenjeOdDatuma, 'DD.MM.YYYY') || '-' || "
                  "to_char(p.KnjizenjeDoDatuma, 'DD.MM.YYYY') || ' ' || d.Naziv || ' ' || r.Konto || ' ' || "
                  "o.Konto FROM NeprofitnoPostavke p JOIN NeprofitnoDokumentiKnjizenja d ON d.ID = "
                  "p.Zatvaranje3DokumentID JOIN NeprofitnoKontniPlan r ON r.ID = "
                  "p.Zatvaranje3RasporedPrihodaKlasa3KontoID JOIN NeprofitnoKontniPlan o ON o.ID = "
                  "p.Zatvaranje3ObracunKlasa5KontoID WHERE p.UserID = " +
                      uid)
            .toStdString(),
        "2025 01.01.2025-31.12.2025 Temeljnica 3911 5291");
    EXPECT_EQ(skalar(c, "SELECT count(*) FROM FinancijskoPostavke WHERE UserID = " + uid), opci);
    // The spinner at its end leaves the year.
    f.updGodina->setValue(2100);
    EXPECT_EQ(godina->text(), "2025");
}

// His row deleted meanwhile while the form is open: "&Potvrdi" says so and keeps the form, and
// writes no row; the openings and the save are logged.
TEST(NeprofitnePostavke, ConfirmingWithoutTheUsersRowSaysSoAndSavesNothing) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    ado::TADOConnection& c = knjigovodja();
    const QString uid = QString::number(ledger::UidKorisnika(c));
    QStringList aktivnosti;
    framework::shellHooks().UpisiAktivnost = [&aktivnosti](const QString&, const QString& modul,
                                                           const QString& forma, const QString& akcija,
                                                           const QString& podatak) {
        aktivnosti << modul + " | " + forma + " | " + akcija + " | " + podatak;
    };
    ledger::TfrmFinancijskoPostavke f(nullptr, c, ledger::Neprofitno());
    // The users administrator removes it.
    vlasnik().Execute("DELETE FROM NeprofitnoPostavke WHERE UserID = " + uid);
    f.findChild<QLineEdit*>("KnjizenjeGodina")->setText("2031");
    f.btnPotvrdiClick();
    EXPECT_EQ(dialogs.lastText().toStdString(), "Tablica NeprofitnoPostavke nije popunjena!");
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(skalar(c, "SELECT count(*) FROM NeprofitnoPostavke WHERE UserID = " + uid), "0");
    // Opened again, the form makes the row, and then it saves.
    ledger::TfrmFinancijskoPostavke g(nullptr, c, ledger::Neprofitno());
    g.findChild<QLineEdit*>("KnjizenjeGodina")->setText("2031");
    g.btnPotvrdiClick();
    EXPECT_EQ(g.result(), QDialog::Accepted) << dialogs.lastText().toStdString();
    EXPECT_EQ(skalar(c, "SELECT KnjizenjeGodina FROM NeprofitnoPostavke WHERE UserID = " + uid), "2031");
    // Each opening and the confirmation that saved are logged; the refused one is not.
    EXPECT_EQ(aktivnosti, QStringList({"Neprofitno knjigovodstvo | Postavke | Pristup | ",
                                       "Neprofitno knjigovodstvo | Postavke | Pristup | ",
                                       "Neprofitno knjigovodstvo | Postavke | Ažuriranje | "}));
    testsupport::postaviNeutralneKuke();
}

// The chart of non-profit bodies ships with a new installation: its classes, the accounts the
// closings and the year transfer need, and the partner accounts analytic.
TEST(NeprofitnePostavke, ANewInstallationHasTheNonProfitChart) {
    ado::TADOConnection& c = knjigovodja();
    EXPECT_EQ(skalar(c, "SELECT string_agg(Konto::text, ' ' ORDER BY Konto) FROM NeprofitnoKontniPlan WHERE "
                        "length(Konto) = 1")
                  .toStdString(),
              "0 1 2 3 4 5 9");
    EXPECT_EQ(
        skalar(c,
               "SELECT string_agg(kp.Konto || ':' || v.Naziv || ':' || COALESCE(o.Naziv::text, '-'), ' ' "
               "ORDER BY kp.Konto) FROM NeprofitnoKontniPlan kp JOIN VrsteKonta v ON v.ID = kp.VrstaKontaID "
               "LEFT JOIN OpisiKonta o ON o.ID = kp.OpisKontaID WHERE v.Naziv <> 'Sintetički'")
            .toStdString(),
        "1611:Analitički:IRA 1621:Analitički:- 2321:Analitički:URA 2421:Analitički:URA");
    EXPECT_EQ(
        skalar(c,
               "SELECT string_agg(Naziv::text, ' | ' ORDER BY Konto) FROM NeprofitnoKontniPlan WHERE Konto "
               "IN ('3911', '4911', '5291')")
            .toStdString(),
        "Raspored prihoda | Raspored rashoda | Obračun prihoda i rashoda");
}

// The template register of the non-profit ledger, the general ledger's register over the
// non-profit tables, as the ribbon opens it: with the "+" of a new partner, and a template saved
// there lands in the non-profit table.
TEST(NeprofitnePostavke, TheTemplateRegisterWritesTheNonProfitTemplates) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    const masterdata::Sifarnik& opis = ledger::OpisPredlozaka(ledger::Neprofitno());
    EXPECT_STREQ(opis.klasa, "TfrmNeprofitnoPredlosci");
    EXPECT_STREQ(opis.tablica, "NeprofitnoPredlozakZaglavlja");
    {
        masterdata::TfrmSifarnik f(nullptr, "Neprofitno knjigovodstvo", opis);
        f.RunCreate();
        ASSERT_TRUE(f.findChild<QPushButton*>("btnNoviPoslovniPartner"));
        dialogs.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        framework::Guard([&] {
            f.qMain->Append();
            f.qMain->FieldByName("DokumentKnjizenjaID").SetAsString(ndokument("Ulazni računi"));
            f.qMain->FieldByName("KontoID").SetAsString(nkonto("2321"));
            f.qMain->Post();
        });
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoPredlozakZaglavlja WHERE KontoID = " +
                                        kljuc(nkonto("2321"))),
              "1");
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

// Without the module's "Izmjena" the bookkeeper is told "Niste ovlašteni." and his row stays.
// The settings the program holds open for the run (the non-profit ledger's data module, read at
// start-up) follow a confirmation at once: the year 2032 typed and confirmed is the open row's
// year and period without a new start, and the main window's period of the ledger's tab with it.
TEST(NeprofitnePostavke, AConfirmedYearReachesTheOpenSettingsAtOnce) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    ado::TADOConnection& c = knjigovodja();
    const QString uid = QString::number(ledger::UidKorisnika(c));
    const QString godina0 = skalar(c, "SELECT KnjizenjeGodina FROM NeprofitnoPostavke WHERE UserID = " + uid);
    const QString od0 = skalar(c, "SELECT KnjizenjeOdDatuma FROM NeprofitnoPostavke WHERE UserID = " + uid);
    const QString do0 = skalar(c, "SELECT KnjizenjeDoDatuma FROM NeprofitnoPostavke WHERE UserID = " + uid);
    // His period the whole of 2031, as the administrator set it; a switch of the year follows.
    postavke(c, "NeprofitnoPostavke",
             "KnjizenjeGodina = 2031, KnjizenjeOdDatuma = '2031-01-01', KnjizenjeDoDatuma = '2031-12-31'");
    {
        // The start-up's data modules over the bookkeeper's own login.
        ledgertest::PravaModulaKorisnika prava(ledgertest::knjigovodja(), "Knjige-1");
        // Without the module's "Izmjena" his row is not his to change: the program says so.
        prava.postavi("Neprofitno knjigovodstvo", {"Pristup", "Pregled", "Dodavanje"});
        {
            ledger::TfrmFinancijskoPostavke bez(nullptr, c, ledger::Neprofitno());
            bez.findChild<QLineEdit*>("KnjizenjeGodina")->setText("2032");
            bez.edtGodinaChange();
            dialogs.clear();
            bez.btnPotvrdiClick();
            EXPECT_EQ(dialogs.lastText().toStdString(), "Niste ovlašteni.");
            EXPECT_EQ(dialogs.shown().size(), 1);
            EXPECT_NE(bez.result(), QDialog::Accepted);
            EXPECT_EQ(skalar(c, "SELECT KnjizenjeGodina FROM NeprofitnoPostavke WHERE UserID = " + uid),
                      "2031");
        }
        prava.postavi("Neprofitno knjigovodstvo", {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"});
        shell::dmNeprofitno = new shell::TdmPostavkeModula("dmNeprofitno", "NeprofitnoPostavke");
        shell::dmNeprofitno->qPostavke.Open();
        ASSERT_FALSE(shell::dmNeprofitno->qPostavke.IsEmpty());
        ledger::TfrmFinancijskoPostavke f(nullptr, c, ledger::Neprofitno());
        auto* godina = f.findChild<QLineEdit*>("KnjizenjeGodina");
        ASSERT_TRUE(godina);
        godina->setText("2032");
        f.edtGodinaChange();
        f.btnPotvrdiClick();
        ASSERT_EQ(f.result(), QDialog::Accepted) << dialogs.lastText().toStdString();
        ado::TADOQuery& q = shell::dmNeprofitno->qPostavke;
        EXPECT_EQ(q.FieldByName("KnjizenjeGodina").AsString(), "2032");
        EXPECT_EQ(q.FieldByName("KnjizenjeOdDatuma").AsDateTime().date(), QDate(2032, 1, 1));
        EXPECT_EQ(q.FieldByName("KnjizenjeDoDatuma").AsDateTime().date(), QDate(2032, 12, 31));
        ASSERT_TRUE(shell::dmMain);
        EXPECT_TRUE(shell::dmMain->razdobljeModula("tsNeprofitno").od.contains("2032"))
            << shell::dmMain->razdobljeModula("tsNeprofitno").od.toStdString();
    }
    EXPECT_EQ(shell::dmNeprofitno, nullptr);
    // His period back as the administrator keeps it.
    postavke(c, "NeprofitnoPostavke",
             "KnjizenjeGodina = " + (godina0.isEmpty() ? QStringLiteral("NULL") : godina0) +
                 ", KnjizenjeOdDatuma = " + (od0.isEmpty() ? QStringLiteral("NULL") : "'" + od0 + "'") +
                 ", KnjizenjeDoDatuma = " + (do0.isEmpty() ? QStringLiteral("NULL") : "'" + do0 + "'"));
    testsupport::postaviNeutralneKuke();
}

// The settings are important data as well: a user whom the administrator gave the right to
// them ("VazniMaticniIFiskalniPodaci") saves his year without the module's "Izmjena", nothing
// said; the database lets him.
TEST(NeprofitnePostavke, TheRightToTheImportantDataSavesWithoutTheModulesChange) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    ado::TADOConnection& c = knjigovodja();
    const QString uid = QString::number(ledger::UidKorisnika(c));
    const auto stupac = [&c, &uid](const char* s) {
        return skalar(c,
                      "SELECT " + QString::fromLatin1(s) + " FROM NeprofitnoPostavke WHERE UserID = " + uid);
    };
    const QString godina0 = stupac("KnjizenjeGodina"), od0 = stupac("KnjizenjeOdDatuma"),
                  do0 = stupac("KnjizenjeDoDatuma");
    postavke(c, "NeprofitnoPostavke",
             "KnjizenjeGodina = 2031, KnjizenjeOdDatuma = '2031-01-01', KnjizenjeDoDatuma = '2031-12-31'");
    {
        ledgertest::PravaModulaKorisnika prava(ledgertest::knjigovodja(), "Knjige-1");
        // His rights back for the suite's other tests, however this one ends.
        struct Vrati {
            ledgertest::PravaModulaKorisnika& p;
            QString uid;
            ~Vrati() {
                testsupport::connOwner().Execute("SELECT PostaviPravoKorisnika(" + uid +
                                                 ", 'VazniMaticniIFiskalniPodaci', false)");
                p.postavi("Neprofitno knjigovodstvo",
                          {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"});
            }
        } vrati{prava, uid};
        prava.postavi("Neprofitno knjigovodstvo", {"Pristup", "Pregled", "Dodavanje"});
        // His general rights' row, as the users screen makes it when it gives him one.
        testsupport::connOwner().Execute(
            "INSERT INTO Prava (ID, UserID, UserNAME) SELECT gen_random_uuid(), " + uid + ", '" +
            ledgertest::knjigovodja() + "' WHERE NOT EXISTS (SELECT 1 FROM Prava WHERE UserID = " + uid +
            ")");
        testsupport::connOwner().Execute("SELECT PostaviPravoKorisnika(" + uid +
                                         ", 'VazniMaticniIFiskalniPodaci', true)");
        ledger::TfrmFinancijskoPostavke f(nullptr, c, ledger::Neprofitno());
        f.findChild<QLineEdit*>("KnjizenjeGodina")->setText("2033");
        f.edtGodinaChange();
        dialogs.clear();
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << dialogs.lastText().toStdString();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
        EXPECT_EQ(stupac("KnjizenjeGodina") + " " + stupac("KnjizenjeOdDatuma").left(10) + " " +
                      stupac("KnjizenjeDoDatuma").left(10),
                  "2033 2033-01-01 2033-12-31");
    }
    postavke(c, "NeprofitnoPostavke",
             "KnjizenjeGodina = " + (godina0.isEmpty() ? QStringLiteral("NULL") : godina0) +
                 ", KnjizenjeOdDatuma = " + (od0.isEmpty() ? QStringLiteral("NULL") : "'" + od0 + "'") +
                 ", KnjizenjeDoDatuma = " + (do0.isEmpty() ? QStringLiteral("NULL") : "'" + do0 + "'"));
    testsupport::postaviNeutralneKuke();
}

// The template register lists its templates as the bookkeeper reads them: the document, the
// account's code and name, the partner and the side; the items by the account's code and name
// and the two ratios. A template of "Ulazni računi" on 2321 for "Predložak d.o.o." on the credit
// side shows "Ulazni računi | 2321 | <2321's name> | Predložak d.o.o. | Potražna"; an item
// added to it starts with the ratios 0 and 0 and shows 4244 with its name.
TEST(NeprofitnePostavke, TheTemplateRegisterShowsAccountsByCodeAndNameAndNewItemsAtZero) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    const QString partner =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Predložak d.o.o.') RETURNING ID");
    const QString naziv2321 =
        skalar(vlasnik(), "SELECT Naziv FROM NeprofitnoKontniPlan WHERE Konto = '2321'");
    const QString naziv4244 =
        skalar(vlasnik(), "SELECT Naziv FROM NeprofitnoKontniPlan WHERE Konto = '4244'");
    ASSERT_FALSE(naziv2321.isEmpty());
    ASSERT_FALSE(naziv4244.isEmpty());
    const QString potrazna = skalar(vlasnik(), "SELECT ID FROM Strane WHERE Naziv = 'Potražna'");
    ASSERT_FALSE(potrazna.isEmpty());
    {
        masterdata::TfrmSifarnik f(nullptr, "Neprofitno knjigovodstvo",
                                   ledger::OpisPredlozaka(ledger::Neprofitno()));
        f.RunCreate();
        f.show();
        dialogs.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        framework::Guard([&] {
            f.qMain->Append();
            f.qMain->FieldByName("DokumentKnjizenjaID").SetAsString(ndokument("Ulazni računi"));
            f.qMain->FieldByName("KontoID").SetAsString(nkonto("2321"));
            f.qMain->FieldByName("PoslovniPartnerID").SetAsString(partner);
            f.qMain->FieldByName("StranaID").SetAsString(potrazna);
            f.qMain->Post();
        });
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        QStringList naslovi, vrijednosti;
        for (int c = 0; c < f.grdMain->ColumnCount(); ++c) {
            naslovi << f.grdMain->ColumnTitle(c);
            vrijednosti << f.grdMain->ColumnField(c)->AsString();
        }
        EXPECT_EQ(naslovi, QStringList({"Dokument", "Konto", "Naziv konta", "Poslovni partner", "Strana"}));
        EXPECT_EQ(vrijednosti,
                  QStringList({"Ulazni računi", "2321", naziv2321, "Predložak d.o.o.", "Potražna"}));
        ASSERT_TRUE(f.qStavke && f.grdStavke);
        framework::Guard([&] {
            f.qStavke->Append();
            EXPECT_EQ(f.qStavke->FieldByName("Dugovni").AsString(), "0");
            EXPECT_EQ(f.qStavke->FieldByName("Potrazni").AsString(), "0");
            EXPECT_EQ(f.qStavke->FieldByName("RedniBroj").AsInteger(), 1);
            f.qStavke->FieldByName("KontoID").SetAsString(nkonto("4244"));
            f.qStavke->Post();
        });
        EXPECT_EQ(f.qStavke->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        naslovi.clear();
        vrijednosti.clear();
        for (int c = 0; c < f.grdStavke->ColumnCount(); ++c) {
            naslovi << f.grdStavke->ColumnTitle(c);
            vrijednosti << f.grdStavke->ColumnField(c)->AsString();
        }
        EXPECT_EQ(naslovi, QStringList({"Konto", "Naziv konta", "Dugovni", "Potrazni"}));
        EXPECT_EQ(vrijednosti, QStringList({"4244", naziv4244, "0", "0"}));
    }
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT s.Dugovni::numeric(19,2) || '/' || s.Potrazni::numeric(19,2) FROM "
                              "NeprofitnoPredlozakStavke s JOIN NeprofitnoPredlozakZaglavlja z ON z.ID = "
                              "s.ZaglavljeID WHERE z.PoslovniPartnerID = " +
                                  kljuc(partner)),
        "0.00/0.00");
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

// The register of document kinds explains its description and type: a click on the label
// "Opis:" shows the seven lines of the descriptions, one on "Tip dokumenta:" the four lines of
// the types, each line as the bookkeeper reads it, under a rule of 57 hyphens.
TEST(NeprofitnePostavke, TheDocumentKindsLabelsExplainDescriptionAndType) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    const QString crta(57, QLatin1Char('-'));
    const QString opis =
        QStringList({"Opis", crta, "PST - dokument početnog stanja",
                     "URA - pri knjiženju stavka koje imaju konto s opisom URA automatski se "
                     "otvara knjiga URA",
                     "IRA - pri knjiženju stavka koje imaju konto s opisom IRA ili BLA "
                     "automatski se otvara knjiga IRA ",
                     "TEM - ako je temeljnica i uparena ne pita \"Da li ste završili\"",
                     "BLA - dokument blagajne"})
            .join("\r\n");
    const QString tip =
        QStringList({"Tipovi dokumenta", crta,
                     "Dugovni - za dokumente koji zadužuju kartice, npr. sa opisom PST, URA i IRA",
                     "Potražni - za dokumente koji zatvaraju, npr. sa opisom TEM, BI"})
            .join("\r\n");
    {
        masterdata::TfrmSifarnik f(nullptr, "Neprofitno knjigovodstvo",
                                   ledger::OpisDokumenata(ledger::Neprofitno()));
        f.RunCreate();
        f.show();
        struct Slucaj {
            const char *polje, *natpis;
            QString tekst;
        };
        for (const Slucaj& c : {Slucaj{"edtOpisDokumentaKnjizenjaID", "Opis:", opis},
                                Slucaj{"edtTipDokumentaKnjizenjaID", "Tip dokumenta:", tip}}) {
            SCOPED_TRACE(c.polje);
            auto* polje = f.findChild<QWidget*>(QString::fromLatin1(c.polje));
            ASSERT_TRUE(polje);
            EXPECT_EQ(polje->toolTip(), c.tekst);
            auto* l = qobject_cast<QFormLayout*>(polje->parentWidget()->layout());
            ASSERT_TRUE(l);
            auto* natpis = qobject_cast<QLabel*>(l->labelForField(polje));
            ASSERT_TRUE(natpis);
            EXPECT_EQ(natpis->text(), QString::fromUtf8(c.natpis));
            dialogs.clear();
            QMouseEvent pritisak(QEvent::MouseButtonPress, QPointF(2, 2), natpis->mapToGlobal(QPointF(2, 2)),
                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QMouseEvent pusti(QEvent::MouseButtonRelease, QPointF(2, 2), natpis->mapToGlobal(QPointF(2, 2)),
                              Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(natpis, &pritisak);
            QCoreApplication::sendEvent(natpis, &pusti);
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.lastText(), c.tekst);
        }
    }
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

// "+" beside the template's partner: the partners' quick-add opens, the partner saved there is
// the template's partner at once, its name in the partner field and the cursor moved on.
TEST(NeprofitnePostavke, ThePlusBesideTheTemplatesPartnerAddsAPartnerAndTakesHim) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    const QString novi = "Novi partner predloška " + QString::number(QDateTime::currentMSecsSinceEpoch());
    {
        masterdata::TfrmSifarnik f(nullptr, "Neprofitno knjigovodstvo",
                                   ledger::OpisPredlozaka(ledger::Neprofitno()));
        f.RunCreate();
        f.show();
        framework::Guard([&] {
            f.qMain->Append();
            f.qMain->FieldByName("DokumentKnjizenjaID").SetAsString(ndokument("Ulazni računi"));
            f.qMain->FieldByName("KontoID").SetAsString(nkonto("2321"));
        });
        bool otvoren = false;
        dialogs.onShownDialog([&](QDialog& dlg) {
            auto* p = dynamic_cast<masterdata::TfrmMaticniPoslovniPartneriDodaj*>(&dlg);
            if (!p)
                return;
            otvoren = true;
            framework::Guard([&] { p->qMain->FieldByName("Naziv1").SetAsString(novi); });
            p->btnPotvrdi->click();
        });
        auto* plus = f.findChild<QPushButton*>("btnNoviPoslovniPartner");
        ASSERT_TRUE(plus);
        plus->click();
        EXPECT_TRUE(otvoren) << dialogs.lastText().toStdString();
        const QString id = skalar(vlasnik(), "SELECT ID FROM PoslovniPartneri WHERE Naziv1 = '" + novi + "'");
        ASSERT_FALSE(id.isEmpty()) << dialogs.lastText().toStdString();
        EXPECT_EQ(QUuid(f.qMain->FieldByName("PoslovniPartnerID").AsString()), QUuid(id));
        auto* partner = f.findChild<framework::TKWLookupEdit*>("edtPoslovniPartnerID");
        ASSERT_TRUE(partner);
        EXPECT_EQ(partner->text(), novi);
        // The bookkeeper leaves the template unsaved.
        dialogs.answer(QMessageBox::No, "Želite spremiti promjene?");
        f.qMain->Cancel();
    }
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

// The lists of the settings form, each by its setting: the R2 "Dokument:" only kinds described
// "URA" (of the shipped ones "Ulazni računi"), "Općenito:" every kind; the unpaid and the paid R2
// invoice accounts each shown with their own name (2321 "Obveze prema dobavljačima", 2421
// "Obveze prema dobavljačima dugotrajne imovine").
TEST(NeprofitnePostavke, EachListOffersItsOwnSettingsRows) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    ado::TADOConnection& c = knjigovodja();
    ledger::TfrmFinancijskoPostavke f(nullptr, c, ledger::Neprofitno());
    const auto stavke = [&f](const char* stupac) {
        QStringList r;
        if (auto* cb = f.findChild<QComboBox*>(QString::fromLatin1(stupac)))
            for (int i = 0; i < cb->count(); ++i)
                if (!cb->itemText(i).isEmpty())
                    r << cb->itemText(i);
        return r;
    };
    const QStringList r2 = stavke("R2DokumentID");
    EXPECT_TRUE(r2.contains("Ulazni računi")) << r2.join(", ").toStdString();
    for (const QString& n : r2)
        EXPECT_EQ(
            skalar(c, "SELECT o.Naziv FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON "
                      "o.ID = d.OpisDokumentaKnjizenjaID WHERE d.Naziv = '" +
                          n + "'"),
            "URA")
            << n.toStdString();
    const QStringList opci = stavke("DefDokumentID");
    for (const char* n : {"Početno stanje", "Ulazni računi", "Izlazni računi", "Blagajna", "Glavna blagajna",
                          "Bankovni izvod", "Temeljnica", "Dnevni prometi"})
        EXPECT_TRUE(opci.contains(QString::fromUtf8(n))) << n;
    struct Slucaj {
        const char *stupac, *konto, *tekst;
    };
    for (const Slucaj& s :
         {Slucaj{"R2R2IznosKontoID", "2321", "2321 Obveze prema dobavljačima"},
          Slucaj{"R2IznosKontoID", "2421", "2421 Obveze prema dobavljačima dugotrajne imovine"}}) {
        auto* cb = f.findChild<QComboBox*>(QString::fromLatin1(s.stupac));
        ASSERT_TRUE(cb) << s.stupac;
        cb->setCurrentIndex(cb->findText(QString::fromLatin1(s.konto), Qt::MatchStartsWith));
    }
    for (const Slucaj& s :
         {Slucaj{"R2R2IznosKontoID", "2321", "2321 Obveze prema dobavljačima"},
          Slucaj{"R2IznosKontoID", "2421", "2421 Obveze prema dobavljačima dugotrajne imovine"}})
        EXPECT_EQ(f.findChild<QComboBox*>(QString::fromLatin1(s.stupac))->currentText(),
                  QString::fromUtf8(s.tekst))
            << s.stupac;
}

} // namespace
