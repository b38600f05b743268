// The annual VAT return "Obrazac PDV-K" opened from the "Financijsko", "Neprofitno" and "Obrtnici"
// tabs of the running program by program users made by KreirajKorisnika: the bookkeeper with the
// ledgers' access right gets each layout's window, and a fill of a year without bookings, read
// through the bookkeeper's own connection, writes 0,00; a user without the right is refused.
#include "apps/welmo/tests/FinancijskoKrozVrpcu.h"
#include "framework/TCalcEdit.h"
#include "tax/stari/TfrmIspisObrazacPDVStari.h"

#include <QPushButton>

using namespace shelltest;

namespace {

using GodisnjiObrazac = tax::stari::TfrmIspisObrazacPDVStari;

using GodisnjiObrazacPDVKrozVrpcu = FinancijskoKrozVrpcu;

} // namespace

TEST_F(GodisnjiObrazacPDVKrozVrpcu, EachLayoutOfTheAnnualReturnOpensFromItsLedgersTabAndFillsAYear) {
    const QString ro = subjekt("Godisnji PDV-K");
    pravaKnjigovodstava(knjigovoda(), ro, true);
    pravaKnjigovodstava(bezPrava(), ro, false);
    const struct {
        const char *akcija, *naslov, *gumb;
    } obrasci[] = {
        {"actFinancijskoIspisObrazacPDVK_v201301", "Financijsko knjigovodstvo - Obrazac PDV-K (v.2013.01)",
         "btnOk"},
        {"actFinancijskoIspisObrazacPDVK_v201001", "Financijsko knjigovodstvo - Obrazac PDV-K (v.2010.01)",
         "btnOk"},
        {"actFinancijskoIspisObrazacPDVK_v200903", "Financijsko knjigovodstvo - Obrazac PDV-K (v.2009.03)",
         "btnOk"},
        {"actNeprofitnoiIspisObrazacPDVK_v201301", "Neprofitno knjigovodstvo - Obrazac PDV-K (v.2013.01)",
         "btnOk"},
        {"actNeprofitnoiIspisObrazacPDVK_v201001", "Neprofitno knjigovodstvo - Obrazac PDV-K (v.2010.01)",
         "btnUcitaj"},
        {"actObrtniciIspisObrazacPDVK_v201301", "Knjigovodstvo obrtnika - Obrazac PDV-K (v.2013.01)",
         "btnUcitaj"},
        {"actObrtniciIspisObrazacPDVK_v201001", "Knjigovodstvo obrtnika - Obrazac PDV-K (v.2010.01)",
         "btnOk"},
    };
    shell::vrpca::Ribbon* vrpca = prijava(knjigovoda());
    ASSERT_NE(vrpca, nullptr);
    for (const auto& o : obrasci) {
        SCOPED_TRACE(o.akcija);
        ASSERT_TRUE(vrpca->omogucena(o.akcija)) << vrpca->razlogNedostupnosti(o.akcija).toStdString();
        const qsizetype prije = framework::shellHooks().OtvoreneForme().size();
        dialogs.clear();
        ASSERT_TRUE(vrpca->izvrsi(o.akcija));
        QApplication::processEvents();
        const QList<QWidget*> otvorene = framework::shellHooks().OtvoreneForme();
        ASSERT_EQ(otvorene.size(), prije + 1) << dialogs.lastText().toStdString();
        auto* f = dynamic_cast<GodisnjiObrazac*>(otvorene.back());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(o.naslov));
        EXPECT_TRUE(f->isVisible());
        auto* gumb = f->findChild<QPushButton*>(QString::fromLatin1(o.gumb));
        ASSERT_NE(gumb, nullptr);
        // A year of an entity without bookings: every filled position reads 0,00.
        f->edtOdDana->setText("1");
        f->edtOdMjeseca->setText("1");
        f->edtDoDana->setText("31");
        f->edtDoMjeseca->setText("12");
        f->edtGodina->setText("2013");
        f->Polje("edtI1")->setText("5,00");
        gumb->click();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
        for (const char* polje : {"edtI1", "edtI2", "edtII1aI", "edtIII8b", "edtIVb", "edtIplusII"})
            EXPECT_EQ(f->Polje(QString::fromLatin1(polje))->text(), "0,00") << polje;
    }
    // Every click of an action opens a window of its own.
    const qsizetype prije = framework::shellHooks().OtvoreneForme().size();
    ASSERT_TRUE(vrpca->izvrsi("actObrtniciIspisObrazacPDVK_v201301"));
    QApplication::processEvents();
    EXPECT_EQ(framework::shellHooks().OtvoreneForme().size(), prije + 1);

    vrpca = prijava(bezPrava());
    ASSERT_NE(vrpca, nullptr);
    for (const char* akcija :
         {"actFinancijskoIspisObrazacPDVK_v200903", "actNeprofitnoiIspisObrazacPDVK_v201001",
          "actObrtniciIspisObrazacPDVK_v201301"}) {
        SCOPED_TRACE(akcija);
        dialogs.clear();
        const qsizetype n = framework::shellHooks().OtvoreneForme().size();
        ASSERT_TRUE(vrpca->izvrsi(akcija));
        QApplication::processEvents();
        EXPECT_EQ(framework::shellHooks().OtvoreneForme().size(), n);
        EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
    }
}
