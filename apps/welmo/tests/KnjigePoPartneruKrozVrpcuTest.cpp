// The books by business partner opened from the "Financijsko" tab of the running program by
// program users made by KreirajKorisnika: the bookkeeper with the module's access right gets a
// new form of each book each time; a user without it is refused.
#include "apps/welmo/tests/FinancijskoKrozVrpcu.h"
#include "tax/popartneru/KnjigePoPoslovnomPartneru.h"

using namespace shelltest;

namespace {

using KnjigaURA = tax::popartneru::TfrmFinancijskoIspisKnjigaURAPoPoslovnomPartneru;
using KnjigaIRA = tax::popartneru::TfrmFinancijskoIspisKnjigaIRAPoPoslovnomPartneru;

// Adds nothing to its base: the sign-in, the rights helpers and the dialog record used below are
// all inherited, and the class only gives these tests their own suite name.
class KnjigePoPartneruKrozVrpcu : public FinancijskoKrozVrpcu {};

} // namespace

TEST_F(KnjigePoPartneruKrozVrpcu, TheAccessRightOfTheLedgerDecidesWhetherTheBooksOpen) {
    const QString ro = subjekt("Obveznik knjiga po partneru");
    prava(knjigovoda(), ro, true);
    // Both users get the same entity, so the two calls differ only in the user and the right.
    prava(bezPrava(), ro, false);
    const struct {
        QString korisnik;
        // The refused user comes second, so his empty checks hold only if none of the bookkeeper's
        // four forms is still found after the second sign-in.
        bool otvara;
    } slucajevi[] = {{knjigovoda(), true}, {bezPrava(), false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.korisnik.toStdString());
        shell::vrpca::Ribbon* vrpca = prijava(s.korisnik);
        ASSERT_NE(vrpca, nullptr);
        for (const QString akcija : {"actFinancijskoIzvjestajKnjigaURAPoPoslovnomPartneru",
                                     "actFinancijskoIzvjestajKnjigaIRAPoPoslovnomPartneru"}) {
            SCOPED_TRACE(akcija.toStdString());
            // Holds for both users: the command is enabled even without the right, and the refusal
            // comes only when it runs.
            ASSERT_TRUE(vrpca->omogucena(akcija)) << vrpca->razlogNedostupnosti(akcija).toStdString();
            // Cleared for each command, so the refusal read below cannot be left over from the
            // previous one.
            dialogs.clear();
            // Run twice to tell a new form from a reused one: two runs must leave two forms of
            // each book. A refused run still returns true.
            ASSERT_TRUE(vrpca->izvrsi(akcija));
            ASSERT_TRUE(vrpca->izvrsi(akcija));
            QApplication::processEvents();
            if (!s.otvara) {
                EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
            }
        }
        if (s.otvara) {
            // Fatal on a wrong count, so front() below is never called on an empty list.
            ASSERT_EQ(otvorene<KnjigaURA>().size(), 2u) << dialogs.lastText().toStdString();
            ASSERT_EQ(otvorene<KnjigaIRA>().size(), 2u);
            EXPECT_EQ(otvorene<KnjigaURA>().front()->Caption(),
                      "Financijsko knjigovodstvo - Knjiga URA po poslovnom partneru");
            EXPECT_EQ(otvorene<KnjigaIRA>().front()->Caption(),
                      "Financijsko knjigovodstvo - Knjiga IRA po poslovnom partneru");
            EXPECT_TRUE(otvorene<KnjigaIRA>().front()->isVisible());
        } else {
            EXPECT_TRUE(otvorene<KnjigaURA>().empty());
            EXPECT_TRUE(otvorene<KnjigaIRA>().empty());
        }
    }
}
