// The year-end dialogs and the statement and compensation windows opened from the "Financijsko"
// tab of the running program by program users made by KreirajKorisnika: the bookkeeper with the
// module's access right gets each dialog (modal, on the entity of the login) and each window; a
// user without the right is refused and nothing opens.
#include "apps/welmo/tests/FinancijskoKrozVrpcu.h"
#include "ledger/izvodi/TfrmFinancijskoKompenzacije.h"
#include "ledger/izvodi/TfrmFinancijskoObradaMNIzvatkaFINA.h"
#include "ledger/zakljucak/TfrmFinancijskoGodisnjiPrijenos.h"

#include <QLineEdit>

using namespace shelltest;

namespace {

// The fixture adds nothing to its base; it only gives these tests a suite name of their own.
class ZakljucakKrozVrpcu : public FinancijskoKrozVrpcu {};

} // namespace

TEST_F(ZakljucakKrozVrpcu, TheAccessRightOfTheLedgerDecidesWhetherTheYearEndWorkOpens) {
    const QString ro = subjekt("Zaključak godine d.o.o.");
    // The two users get the same entity and differ only in the last argument, so a different
    // outcome below comes from the right and not from the entity.
    prava(knjigovoda(), ro, true);
    prava(bezPrava(), ro, false);
    // An empty naslov is also a switch: no dialog handler is set and no title is compared for that
    // row. Its window is looked for after the loop instead.
    const struct {
        const char* akcija;
        const char* naslov; // of the modal dialog, or empty for an MDI window
    } akcije[] = {{"actFinancijskoGodisnjiPrijenos", "Financijsko knjigovodstvo - Godišnji prijenos"},
                  {"actFinancijskoZatvaranjeKlase7", "Financijsko knjigovodstvo - Zatvaranje klase 7"},
                  {"actFinancijskoZatvaranjeKlase4", "Financijsko knjigovodstvo - Zatvaranje klase 4"},
                  {"actFinancijskoOtvaranjeKarticePoslovnogPartnera", "Otvaranje kartice poslovnog partnera"},
                  {"actFinancijskoObradaMNIIzvatka", ""},
                  {"actFinancijskoKompenzacije", ""}};
    for (const QString& korisnik : {knjigovoda(), bezPrava()}) {
        SCOPED_TRACE(korisnik.toStdString());
        const bool smije = korisnik == knjigovoda();
        shell::vrpca::Ribbon* vrpca = prijava(korisnik);
        ASSERT_NE(vrpca, nullptr);
        for (const auto& a : akcije) {
            SCOPED_TRACE(a.akcija);
            // Asserted for both users: the action stays enabled without the right too, and the
            // refusal is expected only when it is run.
            ASSERT_TRUE(vrpca->omogucena(a.akcija)) << vrpca->razlogNedostupnosti(a.akcija).toStdString();
            // Clears what the previous action left, so that lastText() below can only come from
            // this one.
            dialogs.clear();
            // Declared inside the loop so that each action starts with empty texts. If no dialog
            // appears, prikazan stays empty and the title comparison fails instead of passing on
            // the previous title.
            QString prikazan, subjektDijaloga;
            if (smije && *a.naslov)
                dialogs.onDialog([&](QDialog& d) {
                    prikazan = d.windowTitle();
                    // Only the yearly transfer dialog has its entity read. For the other dialogs
                    // the cast gives null and subjektDijaloga stays empty, which is why its check
                    // is tied to that one action.
                    if (auto* g = dynamic_cast<ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos*>(&d))
                        subjektDijaloga = g->edtRadnaOrganizacija->text();
                    // The dialog is answered as cancelled, so the test opens the year-end work
                    // without confirming it.
                    return int(QDialog::Rejected);
                });
            ASSERT_TRUE(vrpca->izvrsi(a.akcija));
            QApplication::processEvents();
            if (!smije) {
                EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
                // A refused user has no title to compare; that no window opened either is checked
                // after the loop.
                continue;
            }
            if (*a.naslov) {
                EXPECT_EQ(prikazan, QString::fromUtf8(a.naslov));
                if (QString(a.akcija) == "actFinancijskoGodisnjiPrijenos") {
                    EXPECT_EQ(subjektDijaloga, "Zaključak godine d.o.o.");
                }
            }
        }
        if (smije) {
            // ASSERT and not EXPECT, because front() on an empty list in the next check would be
            // undefined.
            ASSERT_EQ(otvorene<ledger::izvodi::TfrmFinancijskoObradaMNIzvatkaFINA>().size(), 1u)
                << dialogs.lastText().toStdString();
            EXPECT_EQ(otvorene<ledger::izvodi::TfrmFinancijskoObradaMNIzvatkaFINA>().front()->windowTitle(),
                      "Financijsko knjigovodstvo - Obrada MN izvatka FINA");
            ASSERT_EQ(otvorene<ledger::izvodi::TfrmFinancijskoKompenzacije>().size(), 1u);
            EXPECT_EQ(otvorene<ledger::izvodi::TfrmFinancijskoKompenzacije>().front()->windowTitle(),
                      "Financijsko knjigovodstvo - Kompenzacije");
        } else {
            // Checked after all six actions have run, so a window opened by any of them for the
            // user without the right would still be found.
            EXPECT_TRUE(otvorene<ledger::izvodi::TfrmFinancijskoKompenzacije>().empty());
            EXPECT_TRUE(otvorene<ledger::izvodi::TfrmFinancijskoObradaMNIzvatkaFINA>().empty());
        }
    }
}
