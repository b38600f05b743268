// The bookkeeper of a non-profit body who holds the rights of "Neprofitno knjigovodstvo" alone (no
// other ledger's), as the administrator gives one: he keeps the VAT books his invoices go into in
// the registers "Knjige URA" and "Knjige IRA" of his ribbon tab (a book made of the register's
// kind, renamed and deleted again).
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "platform/ado/TField.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <memory>

using namespace neprofitnotest;
using ledger::pdv::TfrmFinancijskoKnjige;

namespace {

// The program user with the non-profit ledger's module rights alone.
ado::TADOConnection& samoNeprofitno() {
    static std::unique_ptr<ado::TADOConnection> c;
    if (!c) {
        // The shipped initial data first, as the first run loads them.
        korisnik();
        const QString ime = "neprofitni_" + QString::number(QCoreApplication::applicationPid());
        c = testsupport::vezaNovogKorisnika(ime, "Udruga-1");
        for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Neprofitno knjigovodstvo"),
                                                 QString::fromLatin1(pravo));
    }
    return *c;
}

class KnjigovodjaNeprofitnog : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QString ro;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        ro =
            skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Udruga samo " +
                                  QString::number(QCoreApplication::applicationPid()) + "', 1) RETURNING ID");
        framework::shellHooks().connMain = &samoNeprofitno();
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [this] { return ro; };
        ledger::pdv::okruzenje().KorisnikID = [] {
            return skalar(samoNeprofitno(), "SELECT uid FROM sysusers WHERE login = current_user").toInt();
        };
    }
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    // The register as the non-profit tab opens it: its class, the tab's module.
    static std::unique_ptr<TfrmFinancijskoKnjige> otvori(const char* klasa) {
        framework::FormRegistry registar;
        ledger::pdv::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Neprofitno knjigovodstvo");
        std::unique_ptr<TfrmFinancijskoKnjige> f(
            dynamic_cast<TfrmFinancijskoKnjige*>(registar.create(klasa, nullptr, args)));
        if (f)
            f->show();
        return f;
    }
    // The row confirmed through the navigator; empty when saved, else what the window answered.
    QString spremi(TfrmFinancijskoKnjige& f) {
        seam.clear();
        f.dbnPC->Button(framework::nbPost)->click();
        if (!ado::InEditModes(f.qMain->State()))
            return {};
        const QString odgovor = seam.lastText().isEmpty() ? QStringLiteral("?") : seam.lastText();
        framework::Guard([&] { f.qMain->Cancel(); });
        return odgovor;
    }
    static QString upit(const QString& sql) { return skalar(samoNeprofitno(), sql); }
};

TEST_F(KnjigovodjaNeprofitnog, KeepsTheVatBooksOfHisRegisters) {
    const struct {
        const char *klasa, *vrsta;
    } registri[] = {{"TfrmFinancijskoKnjigeURA", "URA"}, {"TfrmFinancijskoKnjigeIRA", "IRA"}};
    for (const auto& r : registri) {
        SCOPED_TRACE(r.klasa);
        auto f = otvori(r.klasa);
        ASSERT_TRUE(f);
        const QString naziv = QStringLiteral("Udruga knjiga ") + QString::fromLatin1(r.vrsta);
        framework::Guard([&] {
            f->qMain->Append();
            f->qMain->FieldByName("Naziv").SetAsString(naziv);
        });
        ASSERT_EQ(f->qMain->State(), ado::dsInsert);
        EXPECT_EQ(spremi(*f), QString());
        EXPECT_EQ(upit("SELECT o.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                       "k.OpisPorezneKnjigeID WHERE k.Naziv = '" +
                       naziv + "'"),
                  QString::fromLatin1(r.vrsta));

        framework::Guard([&] {
            f->qMain->Edit();
            f->qMain->FieldByName("Naziv").SetAsString(naziv + " 2026");
        });
        EXPECT_EQ(spremi(*f), QString());
        EXPECT_EQ(upit("SELECT count(*) FROM PorezneKnjige WHERE Naziv = '" + naziv + " 2026'"), "1");

        ASSERT_TRUE(f->qMain->Locate("Naziv", naziv + " 2026"));
        seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
        f->dbnCommand->Button(framework::nbDelete)->click();
        EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
        EXPECT_EQ(upit("SELECT count(*) FROM PorezneKnjige WHERE Naziv LIKE '" + naziv + "%'"), "0")
            << seam.lastText().toStdString();
    }
}

} // namespace
