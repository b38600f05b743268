// The craftsmen's settings as the bookkeeper opens them from the ribbon's class name: his row of
// ObrtniciPostavke is made at once, the pages are the books', the R2 document is one of the
// incoming-invoice documents, and "&Potvrdi" writes his default books and the R2 rules into his own
// row only (his posting period, which only the settings right changes, left as it is); a new row names
// the main incoming book for the paid R2 invoices. The shipped chart gives the KPI accounts their
// descriptions and types. The page "Razno" keeps the craftsman's VAT rate of the entries without an
// invoice, in the row of the entity being worked on.
#include "crafts/Modul.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "ledger/Podaci.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "testsupport/SlikeProzora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace obrtnicitest;

namespace {

TEST(PostavkeObrtnika, TheFormMakesTheRowAndSavesTheBooksAndRules) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    ado::TADOConnection& c = knjigovodja();
    framework::shellHooks().connMain = &c;
    const QString uid = QString::number(ledger::UidKorisnika(c));
    const QString neprofitni = skalar(c, "SELECT count(*) FROM NeprofitnoPostavke WHERE UserID = " + uid);
    c.Execute("DELETE FROM ObrtniciPostavke WHERE UserID = " + uid);
    framework::FormRegistry registar;
    crafts::registriraj(registar);
    std::unique_ptr<QWidget> w(registar.create("TfrmObrtniciPostavke", nullptr, {}));
    auto* f = qobject_cast<ledger::TfrmFinancijskoPostavke*>(w.get());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Postavke");
    EXPECT_EQ(skalar(c, "SELECT count(*) FROM ObrtniciPostavke WHERE UserID = " + uid), "1");
    QStringList stranice;
    for (int i = 0; i < f->pcPostavke->count(); ++i)
        stranice << f->pcPostavke->tabText(i);
    EXPECT_EQ(stranice, QStringList({"Knjiženje", "Knjige URA i IRA", "Amortizacija", "Razno",
                                     "Temeljnica R2 računa"}));
    const QString razdoblje = skalar(
        c,
        "SELECT concat_ws('-', KnjizenjeOdDatuma, KnjizenjeDoDatuma) FROM ObrtniciPostavke WHERE UserID = " +
            uid);
    auto* got = f->findChild<QComboBox*>("DefKnjigaURAGotID");
    auto* r2 = f->findChild<QComboBox*>("R2KnjigaURAID");
    auto* dokument = f->findChild<QComboBox*>("R2DokumentID");
    auto* automatski = f->findChild<QCheckBox*>("AutomatskoKnjizenjeR2Racuna");
    ASSERT_TRUE(got && r2 && dokument && automatski);
    // The R2 document is one of the incoming-invoice documents only.
    QStringList dokumenti;
    for (int i = 0; i < dokument->count(); ++i)
        if (!dokument->itemText(i).isEmpty())
            dokumenti << dokument->itemText(i);
    EXPECT_EQ(dokumenti, QStringList({"Plaćeni R2 računi", "Temeljnica ulaza", "Ulazni računi"}));
    f->pcPostavke->setCurrentIndex(4);
    testsupport::SlikaProzora(*f, QStringLiteral("obrtnici-postavke-1-r2.png"), QSize(760, 560));
    // A new row names the main incoming book for the paid R2 invoices: the book that enters the VAT
    // return, where the input VAT of a cash-basis supplier's invoice is deducted once it is paid
    // (the R2 suppliers' book of the unpaid ones stays out of the return).
    EXPECT_EQ(r2->currentText(), "Knjiga ulaznih računa");
    dokument->setCurrentIndex(dokument->findText("Plaćeni R2 računi"));
    automatski->setChecked(true);
    f->btnPotvrdiClick();
    EXPECT_EQ(skalar(c, "SELECT k.Naziv || ' ' || d.Naziv || ' ' || p.AutomatskoKnjizenjeR2Racuna FROM "
                        "ObrtniciPostavke p JOIN PorezneKnjige k ON k.ID = p.R2KnjigaURAID JOIN "
                        "ObrtniciDokumentiKnjizenja d ON d.ID = p.R2DokumentID WHERE p.UserID = " +
                            uid),
              "Knjiga ulaznih računa Plaćeni R2 računi 1");
    EXPECT_EQ(
        skalar(c, "SELECT concat_ws('-', KnjizenjeOdDatuma, KnjizenjeDoDatuma) FROM ObrtniciPostavke WHERE "
                  "UserID = " +
                      uid),
        razdoblje);
    EXPECT_EQ(skalar(c, "SELECT count(*) FROM NeprofitnoPostavke WHERE UserID = " + uid), neprofitni);
    framework::shellHooks().connMain = &testsupport::connMain();
}

// The VAT rate of the entries without an invoice is typed on "Razno" and kept in the row of the
// craftsman being worked on (none ships): shown again on the next opening, emptied to none, and a
// rate of 0 or of 100 and more refused with the form left open. Without a craftsman to keep it for,
// the page has no such field.
TEST(PostavkeObrtnika, TheVatRateIsTypedOnTheMiscellaneousPageAndKeptForTheCraftsman) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    ado::TADOConnection& c = knjigovodja();
    framework::shellHooks().connMain = &c;
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    const Obrt obrt = noviObrt(QStringLiteral("Postavke"));
    framework::dokumentServisi().PodatakRadneOrganizacije = [&obrt](const QString& k) {
        return k == "ID" ? obrt.ro : QString();
    };
    const QString stopa = "SELECT coalesce((SELECT PoreznaStopa::numeric(9,2)::text FROM "
                          "ObrtniciPostavkeSubjekta WHERE RadnaOrganizacijaID = " +
                          kljuc(obrt.ro) + "), 'nema')";
    framework::FormRegistry registar;
    crafts::registriraj(registar);
    const auto otvori = [&] {
        std::unique_ptr<QWidget> w(registar.create("TfrmObrtniciPostavke", nullptr, {}));
        return std::unique_ptr<ledger::TfrmFinancijskoPostavke>(
            qobject_cast<ledger::TfrmFinancijskoPostavke*>(w.release()));
    };
    // Shown again with the decimal comma and two decimals.
    const struct {
        const char *upisano, *spremljeno, *poruka, *prikazano;
    } slucajevi[] = {{"25", "25.00", nullptr, "25,00"},
                     {"13,5", "13.50", nullptr, "13,50"},
                     {"0", "13.50", "Stopa PDV-a mora biti veća od 0 i manja od 100 %.", nullptr},
                     {"100", "13.50", "Stopa PDV-a mora biti veća od 0 i manja od 100 %.", nullptr},
                     {"1.234,5", "13.50", "Stopa PDV-a mora biti veća od 0 i manja od 100 %.", nullptr},
                     {"", "nema", nullptr, ""}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.upisano);
        auto f = otvori();
        ASSERT_TRUE(f);
        auto* e = f->findChild<QLineEdit*>("PoreznaStopa");
        ASSERT_TRUE(e);
        // On the page "Razno", beside the templates' box.
        QWidget* stranica = e->parentWidget();
        while (stranica && f->pcPostavke->indexOf(stranica) < 0)
            stranica = stranica->parentWidget();
        ASSERT_TRUE(stranica);
        EXPECT_EQ(f->pcPostavke->tabText(f->pcPostavke->indexOf(stranica)), "Razno");
        e->setText(QString::fromUtf8(s.upisano));
        f->btnPotvrdiClick();
        EXPECT_EQ(skalar(c, stopa), QString::fromLatin1(s.spremljeno));
        EXPECT_EQ(f->result(), s.poruka ? QDialog::Rejected : QDialog::Accepted);
        if (s.poruka)
            EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(s.poruka));
        else
            EXPECT_EQ(otvori()->findChild<QLineEdit*>("PoreznaStopa")->text(),
                      QString::fromUtf8(s.prikazano));
    }
    framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString&) { return QString(); };
    {
        auto f = otvori();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->findChild<QLineEdit*>("PoreznaStopa"), nullptr);
        f->btnPotvrdiClick();
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

TEST(PostavkeObrtnika, TheShippedChartGivesTheKpiAccountsTheirColumns) {
    EXPECT_EQ(
        skalar(knjigovodja(),
               "SELECT string_agg(k.Konto || ':' || o.Naziv || ':' || t.Naziv, ' | ' ORDER BY k.Konto) FROM "
               "ObrtniciKontniPlan k JOIN ObrtniciKPIOpisi o ON o.ID = k.OpisKPIID JOIN TipoviKonta t ON "
               "t.ID = k.TipKontaKPIID WHERE k.KPI = 1"),
        "1200:Primitak preko žiro računa:Potražni | 2200:Izdatak preko žiro računa:Dugovni | "
        "2210:Izdatak preko žiro računa:Dugovni | 4100:Izdatak u gotovini:Dugovni | "
        "4300:Izdatak u naravi:Dugovni | 7510:Primitak u gotovini:Potražni | 7520:Primitak u "
        "naravi:Potražni");
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT string_agg(Naziv::text, ', ' ORDER BY Naziv) FROM ObrtniciKPIOpisi"),
        "Izdatak iz članka 14, Izdatak preko žiro računa, Izdatak u gotovini, Izdatak u naravi, Primitak "
        "preko žiro računa, Primitak u gotovini, Primitak u naravi");
}

} // namespace
