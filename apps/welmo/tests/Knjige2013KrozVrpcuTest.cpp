// The VAT invoice books of layout 2013.07 opened from the "Neprofitno" and "Obrtnici" tabs, and the
// general ledger's books of 2013.07 and 2011.01 with its TSI-POD from the "Financijsko" tab, of the
// running program by program users made by KreirajKorisnika: the bookkeeper with the ledgers'
// access right gets each book's form; a user without it is refused.
#include "apps/welmo/tests/FinancijskoKrozVrpcu.h"

#include <QAction>
#include <QMenu>

using namespace shelltest;

namespace {

using Knjige2013KrozVrpcu = FinancijskoKrozVrpcu;

} // namespace

TEST_F(Knjige2013KrozVrpcu, EveryBookOfLayout201307OpensForTheBookkeeper) {
    const QString ro = subjekt("Knjige 2013", "Ostalo");
    pravaKnjigovodstava(knjigovoda(), ro, true);
    pravaKnjigovodstava(bezPrava(), ro, false);
    const struct {
        const char *akcija, *naslov;
    } knjige[] = {
        {"actNeprofitnoIzvjestajKnjigaUlaznihRacuna_v201307",
         "Neprofitno knjigovodstvo - Knjiga ulaznih računa (v.2013.07)"},
        {"actNeprofitnoIzvjestajKnjigaIzlaznihRacuna_v201307",
         "Neprofitno knjigovodstvo - Knjiga izlaznih računa (v.2013.07)"},
        {"actObrtniciIzvjestajKnjigaUlaznihRacuna_v201307",
         "Knjigovodstvo obrtnika - Knjiga ulaznih računa (v.2013.07)"},
        {"actObrtniciIzvjestajKnjigaIzlaznihRacuna_v201307",
         "Knjigovodstvo obrtnika - Knjiga izlaznih računa (v.2013.07)"},
        {"actFinancijskoIzvjestajKnjigaUlaznihRacuna_v201307",
         "Financijsko knjigovodstvo - Knjiga ulaznih računa (v.2013.07)"},
        {"actFinancijskoIzvjestajKnjigaIzlaznihRacuna_v201307",
         "Financijsko knjigovodstvo - Knjiga izlaznih računa (v.2013.07)"},
        {"actFinancijskoIzvjestajKnjigaUlaznihRacuna_v201101",
         "Financijsko knjigovodstvo - Knjiga ulaznih računa (_v.2011.01)"},
        {"actFinancijskoIzvjestajKnjigaIzlaznihRacuna_v201101",
         "Financijsko knjigovodstvo - Knjiga izlaznih računa (_v.2011.01)"},
        {"actFinancijskoIspisTSIPOD", "Financijsko knjigovodstvo - Obrazac TSI-POD"},
    };
    shell::vrpca::Ribbon* vrpca = prijava(knjigovoda());
    ASSERT_NE(vrpca, nullptr);
    for (const auto& k : knjige) {
        SCOPED_TRACE(k.akcija);
        ASSERT_TRUE(vrpca->omogucena(k.akcija)) << vrpca->razlogNedostupnosti(k.akcija).toStdString();
        const qsizetype prije = framework::shellHooks().OtvoreneForme().size();
        ASSERT_TRUE(vrpca->izvrsi(k.akcija));
        QApplication::processEvents();
        const QList<QWidget*> otvorene = framework::shellHooks().OtvoreneForme();
        ASSERT_EQ(otvorene.size(), prije + 1) << dialogs.lastText().toStdString();
        EXPECT_EQ(otvorene.back()->windowTitle(), QString::fromUtf8(k.naslov));
    }
    vrpca = prijava(bezPrava());
    ASSERT_NE(vrpca, nullptr);
    dialogs.clear();
    const qsizetype prije = framework::shellHooks().OtvoreneForme().size();
    for (const char* akcija :
         {"actObrtniciIzvjestajKnjigaIzlaznihRacuna_v201307", "actFinancijskoIspisTSIPOD"}) {
        dialogs.clear();
        ASSERT_TRUE(vrpca->izvrsi(akcija));
        QApplication::processEvents();
        EXPECT_EQ(framework::shellHooks().OtvoreneForme().size(), prije) << akcija;
        EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.") << akcija;
    }
}

// The issued-invoice book of 2013.07 is the ledgers' current one: the menu "Knjige URA/IRA/PDV"
// names it "Knjiga izlaznih računa" in each tab (the books of past periods, among them the received
// invoices' 2013.07, are in its sub-menu), and that menu item opens it for the bookkeeper.
TEST_F(Knjige2013KrozVrpcu, TheIssuedBookOf201307IsTheCurrentBookOfItsMenu) {
    const QString ro = subjekt("Knjige 2013 izbornik", "Ostalo");
    pravaKnjigovodstava(knjigovoda(), ro, true);
    shell::vrpca::Ribbon* vrpca = prijava(knjigovoda());
    ASSERT_NE(vrpca, nullptr);
    const struct {
        const char *akcija, *izbornik, *stavka, *naslov;
    } knjige[] = {
        {"actFinancijskoIzvjestajKnjigaIzlaznihRacuna_v201307", "Kn&jige URA/IRA/PDV",
         "Knj&iga izlaznih računa", "Financijsko knjigovodstvo - Knjiga izlaznih računa (v.2013.07)"},
        {"actNeprofitnoIzvjestajKnjigaIzlaznihRacuna_v201307", "K&njige URA/IRA/PDV",
         "K&njiga izlaznih računa", "Neprofitno knjigovodstvo - Knjiga izlaznih računa (v.2013.07)"},
        {"actFinancijskoIzvjestajKnjigaUlaznihRacuna_v201307", "K&njige i obrasci iz prošlih perioda",
         "Kn&jiga ulaznih računa (v.2013.07)",
         "Financijsko knjigovodstvo - Knjiga ulaznih računa (v.2013.07)"},
    };
    for (const auto& k : knjige) {
        SCOPED_TRACE(k.akcija);
        QAction* stavka = nullptr;
        for (QAction* a : vrpca->stavke(k.akcija))
            for (QObject* o : a->associatedObjects())
                if (auto* m = qobject_cast<QMenu*>(o); m && m->title() == QString::fromUtf8(k.izbornik))
                    stavka = a;
        ASSERT_NE(stavka, nullptr) << "no item in its menu";
        EXPECT_EQ(stavka->text(), QString::fromUtf8(k.stavka));
        const qsizetype prije = framework::shellHooks().OtvoreneForme().size();
        stavka->trigger();
        QApplication::processEvents();
        const QList<QWidget*> otvorene = framework::shellHooks().OtvoreneForme();
        ASSERT_EQ(otvorene.size(), prije + 1) << dialogs.lastText().toStdString();
        EXPECT_EQ(otvorene.back()->windowTitle(), QString::fromUtf8(k.naslov));
    }
}
