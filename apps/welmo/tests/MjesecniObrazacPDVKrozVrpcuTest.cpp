// The VAT return "Obrazac PDV" of 2010.01, 2012.03 and 2013.01 opened from the "Financijsko",
// "Neprofitno" and "Obrtnici" tabs of the running program by program users made by
// KreirajKorisnika: the bookkeeper with the ledgers' access right gets each layout's window, and a
// fill of a month without bookings, read through the bookkeeper's own connection, writes 0,00 over
// what was typed; a user without the right is refused.
#include "apps/welmo/tests/FinancijskoKrozVrpcu.h"
#include "framework/TCalcEdit.h"
#include "tax/stari/TfrmIspisObrazacPDVStari.h"

#include <QPushButton>

using namespace shelltest;

namespace {

using MjesecniObrazac = tax::stari::TfrmIspisObrazacPDVStari;

using MjesecniObrazacPDVKrozVrpcu = FinancijskoKrozVrpcu;

} // namespace

TEST_F(MjesecniObrazacPDVKrozVrpcu, EachLayoutOfTheMonthlyReturnOpensFromItsLedgersTabAndFillsAMonth) {
    const QString ro = subjekt("Mjesecni PDV");
    pravaKnjigovodstava(knjigovoda(), ro, true);
    pravaKnjigovodstava(bezPrava(), ro, false);
    const struct {
        const char *akcija, *naslov, *gumb;
    } obrasci[] = {
        {"actFinancijskoIzvjestajObrazacPDV_v201301", "Financijsko knjigovodstvo - Obrazac PDV (v.2013.01)",
         "btnOk"},
        {"actFinancijskoIzvjestajObrazacPDV_v201203", "Financijsko knjigovodstvo - Obrazac PDV (v.2012.03)",
         "btnOk"},
        {"actFinancijskoIzvjestajObrazacPDV_v201001", "Financijsko knjigovodstvo - Obrazac PDV (v.2010.01)",
         "btnOk"},
        {"actNeprofitnoIzvjestajObrazacPDV201301", "Neprofitno knjigovodstvo - Obrazac PDV (v.2013.01)",
         "btnUcitaj"},
        {"actNeprofitnoIzvjestajObrazacPDV201203", "Neprofitno knjigovodstvo - Obrazac PDV (v.2012.03)",
         "btnOk"},
        {"actNeprofitnoIzvjestajObrazacPDV201001", "Neprofitno knjigovodstvo - Obrazac PDV (v.2010.01)",
         "btnUcitaj"},
        {"actObrtniciIzvjestajObrazacPDV201301", "Knjigovodstvo obrtnika - Obrazac PDV (v.2013.01)",
         "btnUcitaj"},
        {"actObrtniciIzvjestajObrazacPDV201203", "Knjigovodstvo obrtnika - Obrazac PDV (v.2012.03)", "btnOk"},
        {"actObrtniciIzvjestajObrazacPDV201001", "Knjigovodstvo obrtnika - Obrazac PDV (v.2010.01)", "btnOk"},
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
        auto* f = dynamic_cast<MjesecniObrazac*>(otvorene.back());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(o.naslov));
        EXPECT_TRUE(f->isVisible());
        auto* gumb = f->findChild<QPushButton*>(QString::fromLatin1(o.gumb));
        ASSERT_NE(gumb, nullptr);
        // March 2013 of an entity without bookings: every filled amount reads 0,00.
        f->edtOdDana->setText("1");
        f->edtOdMjeseca->setText("3");
        f->edtDoDana->setText("31");
        f->edtDoMjeseca->setText("3");
        f->edtGodina->setText("2013");
        f->Polje("edtI1")->setText("5,00");
        f->Polje("edtIII8b")->setText("7,00");
        gumb->click();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
        for (const char* polje : {"edtI1", "edtI2", "edtII1aI", "edtIII8b", "edtIVb", "edtIplusII"})
            EXPECT_EQ(f->Polje(QString::fromLatin1(polje))->text(), "0,00") << polje;
    }
    // Every click of an action opens a window of its own.
    const qsizetype prije = framework::shellHooks().OtvoreneForme().size();
    ASSERT_TRUE(vrpca->izvrsi("actFinancijskoIzvjestajObrazacPDV_v201301"));
    QApplication::processEvents();
    EXPECT_EQ(framework::shellHooks().OtvoreneForme().size(), prije + 1);

    vrpca = prijava(bezPrava());
    ASSERT_NE(vrpca, nullptr);
    for (const char* akcija :
         {"actFinancijskoIzvjestajObrazacPDV_v201001", "actNeprofitnoIzvjestajObrazacPDV201203",
          "actObrtniciIzvjestajObrazacPDV201301"}) {
        SCOPED_TRACE(akcija);
        dialogs.clear();
        const qsizetype n = framework::shellHooks().OtvoreneForme().size();
        ASSERT_TRUE(vrpca->izvrsi(akcija));
        QApplication::processEvents();
        EXPECT_EQ(framework::shellHooks().OtvoreneForme().size(), n);
        EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
    }
}
