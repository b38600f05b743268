// Closing the bank statements of the non-profit ledger, as the bookkeeper leaves them: when the
// entity exchanges e-invoices through the product's own service, the payments in the non-profit
// books are reported there once; through another intermediary, or from another kind of voucher,
// nothing is reported; an upload that cannot run is shown and the screen still closes.
#include "framework/FormRegistry.h"
#include "framework/PlacanjaERacuna.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/neprofitno/Modul.h"
#include "ledger/neprofitno/TfrmNeprofitnoKnjizenje.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace neprofitnotest;

namespace {

// One registry serves the four cases, and each case builds its own form, closes it and compares
// what the recording hook collected. The hooks are shared state outside the test, so they are set
// at the start and put back at the end.
TEST(IzvodiPlacanjaERacuna, ClosingTheBankStatementsReportsThePaymentsThroughTheOwnServiceOnly) {
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    // No answers are scripted here; the last part lets a notice appear and reads its text
    // afterwards through lastText().
    seam.allowUnscriptedNotices(true);
    const QString ro =
        skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Udruga Izvod') RETURNING ID");
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    // The ID returned here must come back as the first word of the report, which ties the upload
    // to the entity just inserted.
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
        return k == "ID" ? ro : QStringLiteral("Udruga Izvod");
    };
    // Declared outside the loop because the upload hook holds it by reference; it is cleared for
    // each case.
    QStringList poslano;
    framework::FormRegistry registar;
    ledger::neprofitno::registriraj(registar);
    // izvodi decides whether the form is switched to bank statements, prijava whether one report
    // is expected.
    struct Slucaj {
        const char *vrsta, *posrednik;
        bool izvodi;
        bool prijava;
    };
    for (const Slucaj& s :
         {Slucaj{"Bankovni izvod", "Dravik", true, true},
          Slucaj{"Bankovni izvod", "ePoslovanje", true, false}, Slucaj{"Bankovni izvod", "", true, false},
          Slucaj{"Temeljnica", "Dravik", false, false}}) {
        SCOPED_TRACE(std::string(s.vrsta) + " / " + s.posrednik);
        poslano.clear();
        const QString posrednik = QString::fromLatin1(s.posrednik);
        framework::placanjaERacuna().NazivPosrednika = [posrednik] { return posrednik; };
        framework::placanjaERacuna().OsvjeziPlacanjaERacuna =
            [&poslano](ado::TADOConnection& veza, const QString& r, const QString& knjigovodstvo,
                       const QString& knjiga, bool napredak) {
                // Addresses are compared, so the upload must receive the very connection object
                // placed in connMain.
                EXPECT_EQ(&veza, &knjigovodja());
                // Each call adds one entry, so a second upload would fail the list comparison as
                // well. A napredak of true is written as 1, giving the ID followed by "Neprofitno
                // SVE 1".
                poslano << r + " " + knjigovodstvo + " " + knjiga + " " + QString::number(napredak);
                return QString();
            };
        framework::FormArgs args;
        args.Modul = QStringLiteral("Neprofitno knjigovodstvo");
        args.VrijednostFiltera = QString::fromUtf8(s.vrsta);
        std::unique_ptr<QWidget> w(registar.create("TfrmNeprofitnoKnjizenje", nullptr, args));
        auto* f = qobject_cast<ledger::neprofitno::TfrmNeprofitnoKnjizenje*>(w.get());
        ASSERT_TRUE(f);
        if (s.izvodi)
            f->postaviBankovneIzvode();
        // The form is shown first so that the visibility check proves something: a refused close
        // would leave it visible.
        f->show();
        f->close();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(poslano, s.prijava ? QStringList{ro + " Neprofitno SVE 1"} : QStringList{});
    }
    // The upload no module set: its error is shown, the statements still close.
    framework::placanjaERacuna().NazivPosrednika = [] { return QStringLiteral("Dravik"); };
    // Clearing the hook also drops the recording lambda from the loop; the intermediary stays
    // "Dravik", so the close still reaches the upload.
    framework::placanjaERacuna().OsvjeziPlacanjaERacuna = nullptr;
    framework::FormArgs args;
    args.Modul = QStringLiteral("Neprofitno knjigovodstvo");
    args.VrijednostFiltera = QStringLiteral("Bankovni izvod");
    std::unique_ptr<QWidget> w(registar.create("TfrmNeprofitnoKnjizenje", nullptr, args));
    auto* f = qobject_cast<ledger::neprofitno::TfrmNeprofitnoKnjizenje*>(w.get());
    ASSERT_TRUE(f);
    f->postaviBankovneIzvode();
    f->show();
    f->close();
    EXPECT_FALSE(f->isVisible());
    // The notice has to name the hook that was not set.
    EXPECT_TRUE(seam.lastText().contains("PlacanjaERacuna::OsvjeziPlacanjaERacuna"))
        << seam.lastText().toStdString();
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

} // namespace
