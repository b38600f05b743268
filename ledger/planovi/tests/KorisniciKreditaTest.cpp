// The credit users' register as the receptionist, the cashier and the sales clerk open it from
// their own tabs, each a program user made by KreirajKorisnika with his module's rights alone: each
// saves a credit user of his customer under the next code. The credits' register as the general
// ledger's bookkeeper opens it: the credit users offered are the entity's own, and a posted
// credit shows its mark in the column "S".
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/planovi/Evidencije.h"
#include "ledger/planovi/Modul.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString navod(const QString& s) {
    return "'" + QString(s).replace("'", "''") + "'";
}

QString skalar(ado::TADOConnection& c, const QString& s) {
    return c.ExecuteScalar(s).toString();
}

// A program user of the job: his module's rights alone, on his own connection.
std::unique_ptr<ado::TADOConnection> korisnikModula(const QString& modul, const QString& ime) {
    const QString login = ime + "_" + QString::number(QCoreApplication::applicationPid());
    auto c = testsupport::vezaNovogKorisnika(login, "Kredit-1");
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(login, modul, QString::fromLatin1(pravo));
    return c;
}

class KorisniciKredita : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    framework::FormRegistry registar;
    QString ro, drugi, kupac;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        ado::TADOConnection& v = testsupport::connOwner();
        static int n = 0;
        const QString s = QString::number(++n) + "-" + QString::number(QCoreApplication::applicationPid());
        ro = skalar(v, "INSERT INTO RadneOrganizacije (Naziv) VALUES (" + navod("Hotel " + s) +
                           ") RETURNING ID");
        drugi = skalar(v, "INSERT INTO RadneOrganizacije (Naziv) VALUES (" + navod("Drugi " + s) +
                              ") RETURNING ID");
        kupac = skalar(v, "INSERT INTO PoslovniPartneri (Naziv1, Oznaka) VALUES (" + navod("Agencija " + s) +
                              ", " + navod("AG" + QString::number(n)) + ") RETURNING ID");
        framework::izvjestaj::reportEnvironment().currentEntityId = [this] { return ro; };
        ledger::planovi::registriraj(registar);
    }
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    // The register as the tab of the module opens it, on the user's connection.
    std::unique_ptr<ledger::planovi::TfrmEvidencija> otvori(ado::TADOConnection& c, const char* klasa,
                                                            const QString& modul) {
        framework::shellHooks().connMain = &c;
        framework::FormArgs args;
        args.Modul = modul;
        std::unique_ptr<ledger::planovi::TfrmEvidencija> f(
            dynamic_cast<ledger::planovi::TfrmEvidencija*>(registar.create(klasa, nullptr, args)));
        if (f)
            f->show();
        return f;
    }
    // Confirmed through the navigator: empty when saved, else what the window answered.
    QString spremi(ledger::planovi::TfrmEvidencija& f) {
        seam.clear();
        seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        f.dbnPC->Button(framework::nbPost)->click();
        if (!ado::InEditModes(f.qMain->State()))
            return {};
        const QString odgovor = seam.lastText().isEmpty() ? QStringLiteral("?") : seam.lastText();
        seam.answer(QMessageBox::No, "Želite spremiti promjene?");
        framework::Guard([&] { f.qMain->Cancel(); });
        return odgovor;
    }
};

// The receptionist, the cashier and the sales clerk each save a credit user of the agency "AGn":
// the codes AGn00001, AGn00002 and AGn00003 follow one another (the first free number after the
// highest), each in the entity he works on.
TEST_F(KorisniciKredita, EachJobThatOffersTheRegisterSavesACreditUser) {
    const QString oznaka =
        skalar(testsupport::connOwner(), "SELECT Oznaka FROM PoslovniPartneri WHERE ID = " + navod(kupac));
    const struct {
        const char *modul, *ime, *naziv, *broj;
    } poslovi[] = {{"Recepcija", "recepcioner", "Gost recepcije", "00001"},
                   {"POS blagajna", "blagajnik", "Gost blagajne", "00002"},
                   {"Prodaja", "prodavac", "Gost prodaje", "00003"}};
    for (const auto& p : poslovi) {
        SCOPED_TRACE(p.modul);
        auto c = korisnikModula(QString::fromUtf8(p.modul), QString::fromLatin1(p.ime));
        auto f = otvori(*c, "TfrmFinancijskoMjestaTroskaDuznici", QString::fromUtf8(p.modul));
        ASSERT_TRUE(f);
        f->dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsInsert);
        framework::Guard([&] {
            f->qMain->FieldByName("Naziv").SetAsString(QString::fromUtf8(p.naziv));
            f->qMain->FieldByName("KupacID").SetAsString(kupac);
        });
        EXPECT_EQ(f->qMain->FieldByName("Oznaka").AsString(), oznaka + QString::fromLatin1(p.broj));
        EXPECT_EQ(spremi(*f), QString());
        EXPECT_EQ(
            skalar(*c, "SELECT Oznaka || ' ' || (RadnaOrganizacijaID = " + navod(ro) +
                           ")::text FROM MjestaTroska WHERE Naziv = " + navod(QString::fromUtf8(p.naziv))),
            oznaka + QString::fromLatin1(p.broj) + " true");
    }
}

// The credits of the entity offer its own cost centres as credit users (not another entity's);
// a credit the owner marked posted ("K") shows the mark first in the list, under "S", an unposted
// one nothing there.
TEST_F(KorisniciKredita, TheCreditOffersTheEntitysOwnUsersAndShowsItsPostingMark) {
    ado::TADOConnection& v = testsupport::connOwner();
    const QString nas =
        skalar(v, "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv, KupacID) VALUES (" +
                      navod(ro) + ", 'K1', 'Naš korisnik', " + navod(kupac) + ") RETURNING ID");
    skalar(v, "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv, KupacID) VALUES (" +
                  navod(drugi) + ", 'K1', 'Tuđi korisnik', " + navod(kupac) + ") RETURNING ID");
    const QString konto = skalar(v, "SELECT ID FROM KontniPlan ORDER BY Konto LIMIT 1");
    const QString period =
        skalar(v, "SELECT ID FROM FinancijskoPeriodiOtplate ORDER BY BrojMjeseciPerioda LIMIT 1");
    for (const auto& [naziv, status] : {std::pair{"Kredit proknjižen", "K"}, std::pair{"Kredit otvoren", ""}})
        v.Execute(
            "INSERT INTO FinancijskoKreditiZaglavlja (RadnaOrganizacijaID, Naziv, Oznaka, KontoID, KupacID, "
            "MjestoTroskaID, Datum, PeriodOtplateID, StatusKnjizenjaID) VALUES (" +
            navod(ro) + ", " + navod(QString::fromUtf8(naziv)) + ", " + navod(QString::fromUtf8(naziv)) +
            ", " + navod(konto) + ", " + navod(kupac) + ", " + navod(nas) + ", '2026-03-01', " +
            navod(period) +
            ", (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = " + navod(QString::fromLatin1(status)) + "))");
    auto c = korisnikModula("Financijsko knjigovodstvo", "kreditni_knjigovodja");
    auto f = otvori(*c, "TfrmFinancijskoEvidencijaKredita", "Financijsko knjigovodstvo");
    ASSERT_TRUE(f);
    auto* mjesto = f->findChild<framework::TKWLookupEdit*>("edtMjestoTroskaID");
    ASSERT_TRUE(mjesto && mjesto->LookupDataSet);
    QStringList ponuda;
    for (mjesto->LookupDataSet->First(); !mjesto->LookupDataSet->Eof(); mjesto->LookupDataSet->Next())
        ponuda << mjesto->LookupDataSet->FieldByName("Naziv").AsString();
    EXPECT_EQ(ponuda, QStringList{"Naš korisnik"});

    ASSERT_GE(f->grdMain->model()->columnCount(), 2);
    EXPECT_EQ(f->grdMain->ColumnTitle(0), "S");
    QStringList redovi;
    for (int r = 0; r < f->grdMain->model()->rowCount(); ++r)
        redovi << f->grdMain->model()->index(r, 0).data().toString() + "|" +
                      f->grdMain->model()->index(r, 3).data().toString();
    EXPECT_EQ(redovi, (QStringList{"|Kredit otvoren", "K|Kredit proknjižen"}))
        << redovi.join("\n").toStdString();
}

} // namespace
