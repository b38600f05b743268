// The trial balances, the contracts and credits, their reports and the financial plans opened
// from the "Financijsko" tab of the running program by program users made by KreirajKorisnika:
// each action opens its form for the bookkeeper with the general ledger's access right; a user
// without it is refused.
#include "apps/welmo/tests/FinancijskoKrozVrpcu.h"
#include "framework/FormRegistry.h"

using namespace shelltest;

namespace {

class PlanoviKrozVrpcu : public FinancijskoKrozVrpcu {};

} // namespace

TEST_F(PlanoviKrozVrpcu, EveryActionOfTheTrialBalanceContractsCreditsAndPlansOpensItsForm) {
    const QString ro = subjekt("Planovi vrpce");
    prava(knjigovoda(), ro, true);
    prava(bezPrava(), ro, false);
    const struct {
        const char *akcija, *naslov;
    } forme[] = {
        {"actFinancijskoBrutoBilanca", "Financijsko knjigovodstvo - Bruto bilanca"},
        {"actFinancijskoIspisBrutoBilanca", "Financijsko knjigovodstvo - Bruto bilanca"},
        {"actFinancijskoIspisBrutoBilancaPoMjestuTroska",
         "Financijsko knjigovodstvo - Bruto bilanca po mjestu troška "},
        {"actFinancijskoEvidencijaUgovora", "Evidencija ugovora"},
        {"actFinancijskoEvidencijaKredita", "Evidencija kredita"},
        {"actFinancijskoKreditiMjestaTroskaDuznici", "Evidencija korisnika kredita"},
        {"actFinancijskoPeriodiOtplate", "Periodi otplate"},
        {"actFinancijskoInicijalizacijaKredita", "Financijsko - Inicijalizacija kredita"},
        {"actFinancijskoIspisKreditiRekapitulacijaPoKupcima",
         "Financijsko knjigovodstvo - Rekapitulacija kredita po kupcima"},
        {"actFinancijskoIspisKreditiRekapitulacijaPoMjesecima",
         "Financijsko knjigovodstvo - Rekapitulacija kredita po mjesecima"},
        {"actFinancijskoIspisUgovoriPregled", "Financijsko knjigovodstvo - Pregled ugovora"},
        {"actFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana", "Analiza izvrsenja financijskog plana"},
        {"actFinancijskoFinancijskiPlan", "Financijsko knjigovodstvo - Financijski plan - proračun"},
    };
    shell::vrpca::Ribbon* vrpca = prijava(knjigovoda());
    ASSERT_NE(vrpca, nullptr);
    for (const auto& f : forme) {
        SCOPED_TRACE(f.akcija);
        ASSERT_TRUE(vrpca->omogucena(f.akcija)) << vrpca->razlogNedostupnosti(f.akcija).toStdString();
        const qsizetype prije = framework::shellHooks().OtvoreneForme().size();
        ASSERT_TRUE(vrpca->izvrsi(f.akcija));
        QApplication::processEvents();
        const QList<QWidget*> otvorene = framework::shellHooks().OtvoreneForme();
        ASSERT_EQ(otvorene.size(), prije + 1) << dialogs.lastText().toStdString();
        // The registers carry the module before their own caption.
        EXPECT_TRUE(otvorene.back()->windowTitle().endsWith(QString::fromUtf8(f.naslov)))
            << otvorene.back()->windowTitle().toStdString();
    }
    // The non-profit plan entry and analysis are in the program as well.
    for (const char* klasa :
         {"TfrmNeprofitnoFinancijskiPlanProracun", "TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana"})
        EXPECT_TRUE(sesija->registar().hasForm(QString::fromLatin1(klasa))) << klasa;
    vrpca = prijava(bezPrava());
    ASSERT_NE(vrpca, nullptr);
    dialogs.clear();
    const qsizetype prije = framework::shellHooks().OtvoreneForme().size();
    ASSERT_TRUE(vrpca->izvrsi("actFinancijskoEvidencijaUgovora"));
    QApplication::processEvents();
    EXPECT_EQ(framework::shellHooks().OtvoreneForme().size(), prije);
    EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
}
