// The general-ledger report forms opened from the "Financijsko" tab of the running program by
// program users made by KreirajKorisnika: each report action opens its form for the bookkeeper
// with the module's access right; a user without it is refused.
#include "apps/welmo/tests/FinancijskoKrozVrpcu.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/izvjestaji/TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj.h"
#include "ledger/izvjestaji/TfrmFinancijskoZavrsniFinancijskiIzvjestaji.h"

using namespace shelltest;

namespace {

using Izvjestaj = ledger::izvjestaji::TfrmFinancijskoIspis;

// Adds nothing to its base, which supplies the logins, the database access and the recorded
// dialogs; GoogleTest lists both tests below under this suite name.
class IzvjestajiKrozVrpcu : public FinancijskoKrozVrpcu {};

} // namespace

TEST_F(IzvjestajiKrozVrpcu, EveryReportActionOpensItsFormForTheBookkeeperOnly) {
    const QString ro = subjekt("Izvještaji vrpce");
    // The two users differ here only in the last argument, so the same entity serves the allowed
    // and the refused half of the test.
    prava(knjigovoda(), ro, true);
    prava(bezPrava(), ro, false);
    // Each title is only the part after the ledger's prefix, which the loop puts in front before
    // comparing. A new report needs just a row here, because the expected count follows the loop.
    const struct {
        const char *akcija, *naslov;
    } izvjestaji[] = {
        {"actIzvjestajFinancijskoKarticaPoslovnihPartnera", "Kartica poslovnih partnera"},
        {"actFinancijskoIzvjestajKarticaKonta", "Kartica konta"},
        {"actFinancijskoIzvjestajStanjeAnalitike", "Stanje analitike"},
        {"actFinancijskoIzvjestajOtvoreneStavke", "Kartica otvorenih stavki"},
        {"actFinancijskoIzvjestajStanjePoKontima", "Stanje po kontima"},
        {"actFinancijskoIzvjestajIzvodOtvorenihStavki", "Izvod otvorenih stavki"},
        {"actFinancijskoIspisStanjePoMjestuTroska", "Stanje po profitnom centru / mjestu troška"},
        {"actFinancijskoIzvjestajKarticaMjestaTroska", "Kartica profitnog centra / mjesta troška"},
        {"actFinancijskoIspisPregledPoMjestuTroska", "Pregled po profitnom centru / mjestu troška"},
        {"actFinancijskoIzvjestajKontrolaUparenosti", "Kontrola uparenosti"},
        {"actFinancijskoIzvjestajKontrolaPDVa", "Kontrola PDV-a"},
    };
    shell::vrpca::Ribbon* vrpca = prijava(knjigovoda());
    ASSERT_NE(vrpca, nullptr);
    // Forms stay open from one pass to the next, so the expected count is a running one: 1 after
    // the first action, 2 after the second, 11 after the last.
    size_t otvoreno = 0;
    for (const auto& i : izvjestaji) {
        SCOPED_TRACE(i.akcija);
        ASSERT_TRUE(vrpca->omogucena(i.akcija)) << vrpca->razlogNedostupnosti(i.akcija).toStdString();
        ASSERT_TRUE(vrpca->izvrsi(i.akcija));
        // Lets events already queued by the action run before the open forms are counted.
        QApplication::processEvents();
        // All rows open the same form type, so the count proves only that one more window
        // appeared; the title check below tells which report it is. If no form came, the last
        // dialog's text is printed as the likely reason.
        ASSERT_EQ(otvorene<Izvjestaj>().size(), ++otvoreno) << dialogs.lastText().toStdString();
        EXPECT_EQ(otvorene<Izvjestaj>().back()->windowTitle(),
                  "Financijsko knjigovodstvo - " + QString::fromUtf8(i.naslov));
    }
    // The second login replaces the ribbon pointer, so the calls below act for the refused user.
    // The later check for an empty list also requires that none of the first user's eleven forms
    // is still listed.
    vrpca = prijava(bezPrava());
    ASSERT_NE(vrpca, nullptr);
    // Emptied after the login, so that the text compared below can come only from the refused
    // action.
    dialogs.clear();
    // A refused action still counts as executed: the call returns true, and the refusal shows in
    // the message and the absent form.
    ASSERT_TRUE(vrpca->izvrsi("actFinancijskoIzvjestajKarticaKonta"));
    QApplication::processEvents();
    EXPECT_TRUE(otvorene<Izvjestaj>().empty());
    EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
}

// The templates of the notes to the annual statements: their registry and their filling open for
// the bookkeeper; the user without the access right opens neither.
TEST_F(IzvjestajiKrozVrpcu, TheAnnualStatementTemplatesOpenForTheBookkeeperOnly) {
    const QString ro = subjekt("Predlošci vrpce");
    prava(knjigovoda(), ro, true);
    prava(bezPrava(), ro, false);
    // The row is written through the owner's connection, not a program user's, and is removed at
    // the end by the same name, so both literals must stay equal.
    testsupport::connOwner().Execute(
        "INSERT INTO FinancijskoZavrsniFinancijskiIzvjestaj (Naziv, Sadrzaj) VALUES "
        "('Bilješke vrpce', '<p>{BiljeskaRedniBroj}</p>')");
    using ledger::izvjestaji::TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj;
    using ledger::izvjestaji::TfrmFinancijskoZavrsniFinancijskiIzvjestaji;
    shell::vrpca::Ribbon* vrpca = prijava(knjigovoda());
    ASSERT_NE(vrpca, nullptr);
    for (const char* akcija :
         {"actFinancijskoMaticniZavrsniFinancijskiIzvjestaj", "actFinancijskoZavrsniFinancijskiIzvjestaji"}) {
        SCOPED_TRACE(akcija);
        ASSERT_TRUE(vrpca->omogucena(akcija)) << vrpca->razlogNedostupnosti(akcija).toStdString();
        ASSERT_TRUE(vrpca->izvrsi(akcija));
        QApplication::processEvents();
    }
    // The two actions open different form types, so each is counted separately and must give
    // exactly one, whatever the order of opening.
    ASSERT_EQ(otvorene<TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj>().size(), 1u);
    ASSERT_EQ(otvorene<TfrmFinancijskoZavrsniFinancijskiIzvjestaji>().size(), 1u)
        << dialogs.lastText().toStdString();
    EXPECT_EQ(otvorene<TfrmFinancijskoZavrsniFinancijskiIzvjestaji>().front()->windowTitle(),
              QString::fromUtf8("Financijsko knjigovodstvo - Završni financijski izvještaji"));
    EXPECT_TRUE(otvorene<TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj>().front()->windowTitle().endsWith(
        QString::fromUtf8("Završni financijski izvještaji")));
    vrpca = prijava(bezPrava());
    ASSERT_NE(vrpca, nullptr);
    dialogs.clear();
    ASSERT_TRUE(vrpca->izvrsi("actFinancijskoZavrsniFinancijskiIzvjestaji"));
    QApplication::processEvents();
    EXPECT_TRUE(otvorene<TfrmFinancijskoZavrsniFinancijskiIzvjestaji>().empty());
    EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
    testsupport::connOwner().Execute(
        "DELETE FROM FinancijskoZavrsniFinancijskiIzvjestaj WHERE Naziv = 'Bilješke vrpce'");
}
