// The sales analyses over documents the sales document's save wrote, as a sales clerk runs them:
// one discounted invoice gives the same totals in the analyses by customers, by customers and
// goods and by goods and customers; a user barred from purchase prices gets none of them; another
// entity's documents stay out of every report and a period across the euro changeover is refused
// before anything is read.
//
// May 2026, worked by hand (Maloprodaja: taxable, VAT in the price):
// The save numbers past the year's documents of the April fixture (Računi #1-#3, cash invoices
// #11-#13) and writes no purchase price on the lines.
//  Trgovina Dravik, Centar, Računi #4 5.5. Kupac d.o.o., header discount 10 % (factor 0.90):
//     Sok  4 pcs at 25.00, 25 %: 100.00; after the discount 90.00 = 72.00 + 18.00 VAT
//     Kruh 10 pcs at 2.10,  5 %:  21.00; after the discount 18.90 = 18.00 + 0.90 VAT
//     gross 121.00, discount net of VAT 8.00 + 2.00 = 10.00, base 90.00, VAT 18.90, total 108.90
//  Trgovina Dravik, Centar, Računi krajnja potrošnja #14 7.5., Sok 1 pc 25.00, card Amex 25.00
//  (commission 2.5 %: 0.63, net 24.37)
//  Druga tvrtka d.o.o., its unit Zapad: Računi #1 6.5. Kupac d.o.o., Sok 3 pcs at 25.00 (75.00),
//  and Računi krajnja potrošnja #1 7.5., Sok 2 pcs 50.00, card Amex 50.00: none of these counts.
//  Trgovina Dravik, Centar, Računi #1 28.12.2022 (in kuna): Kupac d.o.o., Sok 1 pc 25.00.
#include "FiksturaAnalizaII.h"

#include "framework/TKWDateEdit.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoKupcima.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaProdajePrekoKartica.h"
#include "sales/analize/TfrmFakturiranjeIspisKnjigaPopisa.h"
#include "sales/analize/TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "testsupport/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

using namespace sales::analize;
using namespace reports;

namespace {

const QDate kSvibanjOd(2026, 5, 1), kSvibanjDo(2026, 5, 31);

class AnalizeSpremljenihDokumenata : public FiksturaAnalizaII {
protected:
    testsupport::ScriptedDialogs seam;
    QString ro2, zapad, d1, d2;

    struct Linija {
        QString roba;
        const char* naziv;
        long double q, c, v;
    };
    // A document as the sales document's save writes it: its next number, its lines computed by
    // the item rules (prices with VAT), its total after the header's discount.
    sales::dokumenti::SpremljeniDokument spremi(const QString& entitet, const QString& jedinica,
                                                const QString& vrsta, QDate datum, const QString& partner,
                                                long double popust1, const QList<Linija>& linije) {
        sales::dokumenti::NoviDokumentProdaje d;
        d.kljuc = {vrsta, entitet, jedinica, datum};
        d.poslovniPartnerID = partner;
        d.popust1 = popust1;
        d.korisnik = "ana";
        QList<sales::dokumenti::NovaStavkaProdaje> stavke;
        for (const Linija& l : linije) {
            sales::dokumenti::NovaStavkaProdaje s;
            s.robaID = l.roba;
            s.robaNaziv = QString::fromUtf8(l.naziv);
            s.namjenaID = mp;
            s.nacin.porezUCijeni = true;
            s.vrijednosti.Q = l.q;
            s.vrijednosti.C = l.c;
            s.vrijednosti.V = l.v;
            stavke << s;
        }
        return sales::dokumenti::SpremiDokumentProdaje(conn, d, stavke);
    }
    // The card part of a cash invoice, as the payment of the cash sale leaves it on the header.
    void karticom(const QString& z, const char* iznos) {
        vlasnik().Execute("UPDATE FakturiranjeZaglavlja SET KarticaID = " + q(amex) + ", Kartice = " + iznos +
                          ", Valuta = Datum WHERE ID = " + q(z));
    }

    void SetUp() override {
        FiksturaAnalizaII::SetUp();
        ro2 = id("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, Adresa) VALUES ('Druga tvrtka d.o.o.', "
                 "'69435151530', 'Vukovarska 9')");
        zapad = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Prodaja) "
                   "VALUES (" +
                   q(ro2) + ", 'Zapad', 'Z1', 1)");
        const sales::dokumenti::SpremljeniDokument r1 =
            spremi(ro, centar, racuni, {2026, 5, 5}, kupac, 10,
                   {{sok, "Sok", 4, 25, 25}, {kruh, "Kruh", 10, 2.1L, 5}});
        EXPECT_NEAR(static_cast<double>(r1.iznos), 108.90, 1e-9);
        d1 = r1.id;
        karticom(spremi(ro, centar, rkp, {2026, 5, 7}, {}, 0, {{sok, "Sok", 1, 25, 25}}).id, "25");
        d2 = spremi(ro2, zapad, racuni, {2026, 5, 6}, kupac, 0, {{sok, "Sok", 3, 25, 25}}).id;
        karticom(spremi(ro2, zapad, rkp, {2026, 5, 7}, {}, 0, {{sok, "Sok", 2, 25, 25}}).id, "50");
        spremi(ro, centar, racuni, {2022, 12, 28}, kupac, 0, {{sok, "Sok", 1, 25, 25}});
    }
    void TearDown() override {
        vlasnik().Execute("SELECT PostaviPravoKorisnika((SELECT uid FROM sysusers WHERE login = " +
                          q(conn.ExecuteScalar("SELECT current_user").toString()) +
                          "), 'NeUvidNabavneCijene', false)");
        FiksturaAnalizaII::TearDown();
    }

    template <class F, class... A> std::unique_ptr<F> otvori(const QDate& od, const QDate& do_, A&&... a) {
        std::unique_ptr<F> f(framework::CreateForm<F>(nullptr, conn, std::forward<A>(a)...));
        f->show();
        f->dtpOdDatuma->SetDate(od);
        f->dtpDoDatuma->SetDate(do_);
        return f;
    }
};

} // namespace

// The discount of the header counts in all three: the same gross 121.00, discount 10.00, base
// 90.00, VAT 18.90 and total 108.90 of Kupac d.o.o.; the other entity's three Sok are absent.
TEST_F(AnalizeSpremljenihDokumenata, OneDiscountedInvoiceGivesTheSameTotalsInTheCustomerAndGoodsAnalyses) {
    {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcima>(kSvibanjOd, kSvibanjDo);
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        EXPECT_TRUE(t.contains("4 | 05.05.2026 |  |  | 121,00 | 10,00 | 90,00 | 18,90 | 108,90\n"))
            << t.toStdString();
        EXPECT_TRUE(
            t.contains("UKUPNO IZLAZNI DOKUMENTI ZA PARTNERA: | 121,00 | 10,00 | 90,00 | 18,90 | 108,90\n"))
            << t.toStdString();
    }
    {
        // Net before the discount 80.00 + 20.00; the discount is the base less it.
        auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kSvibanjOd, kSvibanjDo,
                                                                            QStringLiteral("Prodaja"));
        f->nabavna->cbIspisNabavneCijene->setChecked(false);
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        EXPECT_TRUE(
            t.contains("Sok | S1 3850001 | 4,000 | 80,00 | -8,00 | 0,00 | 72,00 | 72,00 | 18,00 | 90,00\n"))
            << t.toStdString();
        EXPECT_TRUE(t.contains("Kruh | K2 | 10,000 | 20,00 | -2,00 | 0,00 | 18,00 | 18,00 | 0,90 | 18,90\n"))
            << t.toStdString();
        EXPECT_TRUE(
            t.endsWith("Ukupno za sve: | 14,000 | 100,00 | -10,00 | 0,00 | 90,00 | 90,00 | 18,90 | 108,90"))
            << t.toStdString();
    }
    {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(kSvibanjOd, kSvibanjDo);
        f->nabavna->cbIspisNabavneCijene->setChecked(false);
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        EXPECT_TRUE(
            t.contains("Kupac d.o.o. | Zagreb | Ilica 1 | 4,0000 | 100,00 | 8,00 | 72,00 | 18,00 | 90,00\n"))
            << t.toStdString();
        EXPECT_TRUE(
            t.contains("Kupac d.o.o. | Zagreb | Ilica 1 | 10,0000 | 21,00 | 2,00 | 18,00 | 0,90 | 18,90\n"))
            << t.toStdString();
        EXPECT_TRUE(t.endsWith("Ukupno za sve: | 15,0000 | 146,00 | 10,00 | 110,00 | 23,90 | 133,90"))
            << t.toStdString();
    }
}

// A clerk barred from purchase prices finds the purchase group off and disabled in the three
// analyses and gets no purchase amounts or margins; the check box turned on behind the controls'
// back is refused before anything is read.
TEST_F(AnalizeSpremljenihDokumenata, AClerkBarredFromPurchasePricesGetsNoPurchaseAmountsOrMargins) {
    testsupport::dajOpcePravo("NeUvidNabavneCijene");
    const QString odbijeno = QString::fromUtf8("Niste ovlašteni za uvid u nabavne cijene.");
    {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(kSvibanjOd, kSvibanjDo,
                                                                            QStringLiteral("Prodaja"));
        EXPECT_FALSE(f->nabavna->cbIspisNabavneCijene->isChecked());
        EXPECT_FALSE(f->nabavna->gbNabavnaCijena->isEnabled());
        f->btnPrikazi->click();
        const QString html = izvjestaj();
        EXPECT_FALSE(html.contains("Nabavni<br>iznos"));
        EXPECT_FALSE(html.contains("Razlika<br>u cijeni"));
        const QString t = glavnaTablica(html);
        EXPECT_TRUE(t.contains(
            "Naziv | Oznaka Bar code | Izlazna količina | Iznos | Popust | Osnovica | PDV | Ukupno\n"))
            << t.toStdString();
        EXPECT_TRUE(t.contains("Sok | S1 3850001 | 4,000 | 80,00 | -8,00 | 72,00 | 18,00 | 90,00\n"))
            << t.toStdString();
        EXPECT_TRUE(t.endsWith("Ukupno za sve: | 14,000 | 100,00 | -10,00 | 90,00 | 18,90 | 108,90"))
            << t.toStdString();
        f->nabavna->cbIspisNabavneCijene->setChecked(true);
        QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
        seam.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), odbijeno);
        EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    }
    {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcima>(kSvibanjOd, kSvibanjDo);
        EXPECT_FALSE(f->nabavna->gbNabavnaCijena->isEnabled());
        f->nabavna->cbIspisNabavneCijene->setChecked(true);
        seam.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), odbijeno);
        f->nabavna->cbIspisNabavneCijene->setChecked(false);
        f->btnPrikazi->click();
        EXPECT_FALSE(izvjestaj().contains("Nabavni<br>iznos"));
    }
    {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(kSvibanjOd, kSvibanjDo);
        EXPECT_FALSE(f->nabavna->cbIspisNabavneCijene->isChecked());
        EXPECT_FALSE(f->nabavna->gbNabavnaCijena->isEnabled());
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        EXPECT_TRUE(t.contains(QString::fromUtf8(
            "Poslovni partner | Mjesto | Adresa | Količina | Iznos | Popust | Osnovica | PDV | Ukupno\n")))
            << t.toStdString();
        f->nabavna->cbIspisNabavneCijene->setChecked(true);
        seam.clear();
        f->btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), odbijeno);
    }
}

// The card sales, the synthesis and the retail goods book of the entity: the other entity's
// documents of the same days and kinds are not there.
TEST_F(AnalizeSpremljenihDokumenata, AnotherEntitysDocumentsStayOutOfTheCardSynthesisAndBookReports) {
    {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaProdajePrekoKartica>(kSvibanjOd, kSvibanjDo);
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        EXPECT_TRUE(t.endsWith(
            QString::fromUtf8("Amex\n"
                              "Centar | 07.05.2026 | 14 | 07.05.2026 | 25,00 | 2,50 | 0,63 | 24,37\n"
                              "UKUPNO ZA Amex: | 25,00 |  | 0,63 | 24,37\n"
                              "U K U P N O: | 25,00 |  | 0,63 | 24,37")))
            << t.toStdString();
    }
    {
        auto f = otvori<TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni>(kSvibanjOd, kSvibanjDo,
                                                                                   QStringLiteral("Prodaja"));
        f->cbVrijemeIzradeDokumenta->setChecked(false);
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        EXPECT_EQ(
            t.toStdString(),
            QString::fromUtf8(
                "Broj | Datum | Poslovni partner | Nabavni iznos | RUC - Marža | Osnovica | Iznos PDV-a | "
                "Neoporezivo | Pov.nak - PNP | Duguje | Potražuje\n"
                "Poslovna jedinica: Centar\n"
                "Dokument: Računi\n"
                "4 | 05.05.2026 | Kupac d.o.o. | 0,00 | 90,00 | 90,00 | 18,90 | 0,00 | 0,00 | 0,00 | 108,90\n"
                "Ukupno: | 0,00 | 90,00 | 90,00 | 18,90 | 0,00 | 0,00 | 0,00 | 108,90\n\n"
                "Dokument: Računi krajnja potrošnja\n"
                "14 | 07.05.2026 |  | 0,00 | 20,00 | 20,00 | 5,00 | 0,00 | 0,00 | 0,00 | 25,00\n"
                "Ukupno: | 0,00 | 20,00 | 20,00 | 5,00 | 0,00 | 0,00 | 0,00 | 25,00\n\n"
                "Sveukupno: | 0,00 | -110,00 | -110,00 | -23,90 | 0,00 | 0,00 | 0,00 | 133,90\n"
                "Saldo: | -133,90")
                .toStdString());
    }
    {
        auto f = otvori<TfrmFakturiranjeIspisKnjigaPopisa>(kSvibanjOd, kSvibanjDo, QStringLiteral("Prodaja"));
        f->grpPoslovnaJedinica->le->setCurrentIndex(
            f->grpPoslovnaJedinica->le->findText("Centar", Qt::MatchContains));
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        // Carried from April: the balance of the April fixture, 565.40.
        EXPECT_EQ(
            t.toStdString(),
            QString::fromUtf8("R.br. | Datum | Dokument | Broj | Poslovni partner | Duguje | Potražuje\n"
                              "DONOS od 1.1.2026 do 30.04.2026: | 565,40 | 0,00\n"
                              "1. | 05.05.2026 | Računi | 4. | Kupac d.o.o. | -108,90 | 0,00\n"
                              "2. | 07.05.2026 | Računi krajnja potrošnja | 14. |  | -25,00 | 0,00\n"
                              "Promet u periodu 01.05.2026 - 31.05.2026: | -133,90 | 0,00\n"
                              "Saldo prometa u periodu 01.05.2026 - 31.05.2026: | -133,90\n"
                              "DONOS I PROMET: | 431,50 | 0,00\n"
                              "SALDO DONOSA I PROMETA: | 431,50")
                .toStdString());
    }
}

// A period from December 2022 (kuna) to May 2026 (euro): each report says so and reads nothing.
TEST_F(AnalizeSpremljenihDokumenata, APeriodAcrossTheEuroChangeoverIsRefusedBeforeAnythingIsRead) {
    const QDate od(2022, 12, 1);
    const struct {
        const char* opis;
        std::function<std::unique_ptr<TfrmDijalogAnalize>()> otvoriIzvjestaj;
    } slucajevi[] = {
        {"by customers", [&] { return otvori<TfrmFakturiranjeIspisAnalizaPoKupcima>(od, kSvibanjDo); }},
        {"by customers and goods",
         [&] {
             return otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(od, kSvibanjDo,
                                                                               QStringLiteral("Prodaja"));
         }},
        {"by goods and customers",
         [&] { return otvori<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(od, kSvibanjDo); }},
        {"card sales",
         [&] { return otvori<TfrmFakturiranjeIspisAnalizaProdajePrekoKartica>(od, kSvibanjDo); }},
        {"synthesis",
         [&] {
             return otvori<TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni>(
                 od, kSvibanjDo, QStringLiteral("Prodaja"));
         }},
        {"retail goods book",
         [&] {
             return otvori<TfrmFakturiranjeIspisKnjigaPopisa>(od, kSvibanjDo, QStringLiteral("Prodaja"));
         }},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        auto f = c.otvoriIzvjestaj();
        f->dtpDoDatuma->SetDate(kSvibanjDo);
        QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
        QStringList poslano;
        conn.OnWillExecute = [&poslano](const QString& sql) { poslano << sql; };
        seam.clear();
        f->btnPrikazi->click();
        conn.OnWillExecute = nullptr;
        EXPECT_TRUE(seam.lastText().startsWith(
            QString::fromUtf8("POZOR!\r\n\r\nU traženom periodu datuma valuta nije ista.")))
            << seam.lastText().toStdString();
        for (const QString& sql : poslano)
            EXPECT_FALSE(sql.contains("Stavke", Qt::CaseInsensitive)) << sql.toStdString();
        EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    }
}

// All three document discounts of a header and a line priced net of VAT, as the save writes them:
// the three analyses agree with the document's total.
// Računi #5 5.6.2026, Kupac d.o.o., discounts 10 % and 5 %, commission 2 %: the factor
// 0.90 * 0.95 * 0.98 = 0.8379.
//   Sok  4 pcs at the net price 20.00, 25 %, Veleprodaja (VAT not in the price): 100.00 with VAT;
//        after the discounts 83.79 = 67.032 + 16.758 VAT
//   Kruh 10 pcs at 2.10, 5 %, Maloprodaja: 21.00; after the discounts 17.5959 = 16.758 + 0.8379 VAT
//   gross 121.00, discount net of VAT 80.00 * 0.1621 + 20.00 * 0.1621 = 16.21, base 83.79,
//   VAT 17.60, total 101.39.
// By customers and goods the Sok's net before the discounts is its price times its quantity, 80.00.
TEST_F(AnalizeSpremljenihDokumenata, EveryHeaderDiscountCountsAlikeInTheThreeAnalyses) {
    const QString vp =
        id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Veleprodaja', 1, 0)");
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = {racuni, ro, centar, QDate(2026, 6, 5)};
    d.poslovniPartnerID = kupac;
    d.popust1 = 10;
    d.popust2 = 5;
    d.provizija = 2;
    d.korisnik = "ana";
    sales::dokumenti::NovaStavkaProdaje veleprodaja;
    veleprodaja.robaID = sok;
    veleprodaja.robaNaziv = "Sok";
    veleprodaja.namjenaID = vp;
    veleprodaja.vrijednosti.Q = 4;
    veleprodaja.vrijednosti.C = 20;
    veleprodaja.vrijednosti.V = 25;
    sales::dokumenti::NovaStavkaProdaje maloprodaja;
    maloprodaja.robaID = kruh;
    maloprodaja.robaNaziv = "Kruh";
    maloprodaja.namjenaID = mp;
    maloprodaja.nacin.porezUCijeni = true;
    maloprodaja.vrijednosti.Q = 10;
    maloprodaja.vrijednosti.C = 2.1L;
    maloprodaja.vrijednosti.V = 5;
    EXPECT_NEAR(static_cast<double>(
                    sales::dokumenti::SpremiDokumentProdaje(conn, d, {veleprodaja, maloprodaja}).iznos),
                101.39, 1e-9);
    const QDate od(2026, 6, 1), do_(2026, 6, 30);
    {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaPoKupcima>(od, do_);
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        EXPECT_TRUE(t.contains("5 | 05.06.2026 |  |  | 121,00 | 16,21 | 83,79 | 17,60 | 101,39\n"))
            << t.toStdString();
    }
    {
        auto f =
            otvori<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(od, do_, QStringLiteral("Prodaja"));
        f->nabavna->cbIspisNabavneCijene->setChecked(false);
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        EXPECT_TRUE(
            t.contains("Sok | S1 3850001 | 4,000 | 80,00 | -12,97 | 0,00 | 67,03 | 67,03 | 16,76 | 83,79\n"))
            << t.toStdString();
        EXPECT_TRUE(t.contains("Kruh | K2 | 10,000 | 20,00 | -3,24 | 0,00 | 16,76 | 16,76 | 0,84 | 17,60\n"))
            << t.toStdString();
        EXPECT_TRUE(
            t.endsWith("Ukupno za sve: | 14,000 | 100,00 | -16,21 | 0,00 | 83,79 | 83,79 | 17,60 | 101,39"))
            << t.toStdString();
    }
    {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(od, do_);
        f->nabavna->cbIspisNabavneCijene->setChecked(false);
        f->btnPrikazi->click();
        const QString t = glavnaTablica(izvjestaj());
        EXPECT_TRUE(
            t.contains("Kupac d.o.o. | Zagreb | Ilica 1 | 4,0000 | 100,00 | 12,97 | 67,03 | 16,76 | 83,79\n"))
            << t.toStdString();
        EXPECT_TRUE(
            t.contains("Kupac d.o.o. | Zagreb | Ilica 1 | 10,0000 | 21,00 | 3,24 | 16,76 | 0,84 | 17,60\n"))
            << t.toStdString();
        EXPECT_TRUE(t.endsWith("Ukupno za sve: | 14,0000 | 121,00 | 16,21 | 83,79 | 17,60 | 101,39"))
            << t.toStdString();
    }
}
