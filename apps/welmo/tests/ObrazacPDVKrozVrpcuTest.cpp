// The VAT return opened from the "Financijsko" tab of the running program by program users made
// by KreirajKorisnika: the bookkeeper with the module's access right gets the form, a user
// without it is refused and no form opens.
#include "apps/welmo/tests/FinancijskoKrozVrpcu.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"

using namespace shelltest;

namespace {

using Obrazac = tax::TfrmZajednickiIspis_ObrazacPDV_v202601;

class ObrazacPDVKrozVrpcu : public FinancijskoKrozVrpcu {};

} // namespace

TEST_F(ObrazacPDVKrozVrpcu, TheAccessRightOfTheLedgerDecidesWhetherTheFormOpens) {
    const QString ro = subjekt("Porezni obveznik");
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE RadneOrganizacije SET PorezniBroj = '12345678903' WHERE ID = " + sql(ro));
    prava(knjigovoda(), ro, true);
    prava(bezPrava(), ro, false);
    const QString akcija = "actFinancijskoIzvjestajObrazacPDV_v202601";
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
        const auto forme = otvorene<Obrazac>();
        if (s.otvara) {
            ASSERT_EQ(forme.size(), 1u) << dialogs.lastText().toStdString();
            auto* f = forme.front();
            EXPECT_EQ(f->Caption(), "Financijsko knjigovodstvo - Obrazac PDV (v.2026.01)");
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->edtPorObveznik_OIB->text(), "12345678903");
            EXPECT_EQ(f->edtPorObveznik_Naziv->text(), "Porezni obveznik");
        } else {
            EXPECT_TRUE(forme.empty());
            EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
        }
    }
}
