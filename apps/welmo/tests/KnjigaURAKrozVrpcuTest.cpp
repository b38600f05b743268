// The received-invoice book opened from the "Financijsko" tab of the running program by program
// users made by KreirajKorisnika: the bookkeeper with the module's access right gets a new form
// each time, with the e-filing file named after the ledger; a user without it is refused.
#include "apps/welmo/tests/FinancijskoKrozVrpcu.h"
#include "tax/ura/KnjigeUlaznihRacuna_v202301.h"

#include <QLineEdit>

using namespace shelltest;

namespace {

using Knjiga = tax::ura::TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301;

class KnjigaURAKrozVrpcu : public FinancijskoKrozVrpcu {};

} // namespace

TEST_F(KnjigaURAKrozVrpcu, TheAccessRightOfTheLedgerDecidesWhetherTheBookOpens) {
    const QString ro = subjekt("Obveznik knjige");
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE RadneOrganizacije SET EPoreznaSufiksNazivaObrazaca = '_2026' WHERE ID = " + sql(ro));
    prava(knjigovoda(), ro, true);
    prava(bezPrava(), ro, false);
    const QString akcija = "actFinancijskoIzvjestajKnjigaUlaznihRacuna_v202301";
    const struct {
        QString korisnik;
        bool otvara;
    } slucajevi[] = {{knjigovoda(), true}, {bezPrava(), false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.korisnik.toStdString());
        shell::vrpca::Ribbon* vrpca = prijava(s.korisnik);
        ASSERT_NE(vrpca, nullptr);
        ASSERT_TRUE(vrpca->omogucena(akcija)) << vrpca->razlogNedostupnosti(akcija).toStdString();
        dialogs.clear();
        ASSERT_TRUE(vrpca->izvrsi(akcija));
        QApplication::processEvents();
        if (s.otvara) {
            ASSERT_EQ(otvorene<Knjiga>().size(), 1u) << dialogs.lastText().toStdString();
            auto* f = otvorene<Knjiga>().front();
            EXPECT_EQ(f->Caption(), "Financijsko knjigovodstvo - Knjiga ulaznih računa (v.2023.01)");
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->edtDatotekaNaziv->text(), "ObrazacURAFinancijsko_2026");
            // Every use of the action is a new window.
            ASSERT_TRUE(vrpca->izvrsi(akcija));
            QApplication::processEvents();
            EXPECT_EQ(otvorene<Knjiga>().size(), 2u);
        } else {
            EXPECT_TRUE(otvorene<Knjiga>().empty());
            EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
        }
    }
}
