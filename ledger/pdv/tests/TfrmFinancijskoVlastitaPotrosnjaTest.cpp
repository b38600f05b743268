// Own consumption of a received invoice, from the input-VAT entry's confirm: the amounts of the
// user's default set (hand-worked), the voucher of two items and its number, the output-VAT
// entry of the cost item prefilled with the same share, and the refusals.
#include "ledger/pdv/TfrmFinancijskoVlastitaPotrosnja.h"
#include "KnjigePDVFixture.h"
#include "admin/TfrmPostavkeAutomatskogKnjizenja.h"
#include "funkcije/Numeracija.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/TfrmFinancijskoIRA.h"
#include "ledger/pdv/TfrmFinancijskoURA.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QUuid>

using namespace knjigepdvtest;
using ledger::pdv::TfrmFinancijskoIRA;
using ledger::pdv::TfrmFinancijskoURA;
using ledger::pdv::TfrmFinancijskoVlastitaPotrosnja;

namespace {

class VlastitaPotrosnja : public KnjigePDV {
protected:
    void SetUp() override {
        KnjigePDV::SetUp();
        if (IsSkipped())
            return;
        const Podaci& p = podaci();
        // Group A of own consumption as the bookkeeper sets it in his ledger settings window.
        postavke({{"VlastitaPotrosnjaAPostotak", "30"},
                  {"VlastitaPotrosnjaAOpis", "Osobni automobil"},
                  {"VlastitaPotrosnjaAKnjigaIRAID", p.iraVlastita},
                  {"VlastitaPotrosnjaADokumentID", p.dokVP},
                  {"VlastitaPotrosnjaAKontoPDVaID", p.kontoPDV},
                  {"VlastitaPotrosnjaAKontoTroskovaID", p.kontoTroskova},
                  {"VlastitaPotrosnjaBPostotak", "50"},
                  {"VlastitaPotrosnjaPretpostavljeno", "A"},
                  {"AutomatskoKnjizenjeR2Racuna", "0"}});
    }

    // The windows where the account of the unpaid R2 invoices is chosen: the automatic postings'
    // defaults and the ledger settings (its page "Temeljnica R2 računa").
    enum class ProzorR2 { AutomatskoKnjizenje, PostavkeKnjigovodstva };

    // The account of the unpaid R2 invoices in one of those windows, as a program user with the
    // general right to the settings picks it and confirms (empty: none).
    static void r2Konto(const QString& kontoID, ProzorR2 prozor = ProzorR2::AutomatskoKnjizenje) {
        const QString ime = "postavke_pdv_" + QString::number(QCoreApplication::applicationPid());
        std::unique_ptr<ado::TADOConnection> postavljac = testsupport::vezaNovogKorisnika(ime, "Postavke-7");
        testsupport::dajOpcePravoKorisniku(ime, "Postavke");
        const auto izaberi = [&](QWidget& f) {
            auto* c = f.findChild<QComboBox*>("R2R2IznosKontoID");
            ASSERT_NE(c, nullptr);
            ASSERT_TRUE(c->isEnabled());
            c->setCurrentIndex(kontoID.isEmpty() ? 0 : c->findData(kontoID));
            ASSERT_EQ(c->currentIndex() > 0, !kontoID.isEmpty());
        };
        if (prozor == ProzorR2::AutomatskoKnjizenje) {
            admin::TfrmPostavkeAutomatskogKnjizenja f(nullptr, *postavljac);
            ASSERT_NO_FATAL_FAILURE(izaberi(f));
            f.btnPotvrdi->click();
            ASSERT_EQ(f.result(), QDialog::Accepted);
        } else {
            ledger::TfrmFinancijskoPostavke f(nullptr, *postavljac);
            ASSERT_NO_FATAL_FAILURE(izaberi(f));
            f.btnPotvrdiClick();
            ASSERT_EQ(f.result(), QDialog::Accepted);
        }
    }

    // The received invoice of the examples: 1.000,00 at 25 % and 100,00 at 13 %, total 1.363,00,
    // confirmed with own consumption ticked.
    static void racunSVlastitomPotrosnjom(QDialog& d) {
        auto& ura = dynamic_cast<TfrmFinancijskoURA&>(d);
        upisi(ura, "edtOsnovica25", "1000");
        upisi(ura, "edtOsnovica13", "100");
        ura.chkVlastitaPotrosnja->setChecked(true);
        klikni(ura, "btnPotvrdi");
    }

    // The own-consumption dialog that the confirm opens runs `rad`, the output entry of its cost
    // `izlaz`.
    void vlastitaPotrosnja(const std::function<void(TfrmFinancijskoVlastitaPotrosnja&)>& rad,
                           const std::function<void(TfrmFinancijskoIRA&)>& izlaz) {
        seam.onDialog([rad](QDialog& d) {
            d.show();
            rad(dynamic_cast<TfrmFinancijskoVlastitaPotrosnja&>(d));
            return d.result();
        });
        if (izlaz)
            seam.onDialog([izlaz](QDialog& d) {
                d.show();
                izlaz(dynamic_cast<TfrmFinancijskoIRA&>(d));
                return d.result();
            });
    }

    // The received invoice of the examples typed into the journal on the date (the supplier's
    // 1.363,00 credit on 2200), its entry filled in the book's dialog as the journal opens it; the
    // item's ID.
    QString ulazniRacun(const QDate& datum, const QString& opis,
                        const std::function<void(TfrmFinancijskoVlastitaPotrosnja&)>& rad,
                        const std::function<void(TfrmFinancijskoIRA&)>& izlaz = {}) {
        vlastitaPotrosnja(rad, izlaz);
        return unesiStavku(QStringLiteral("TfrmFinancijskoURA"), podaci().dokURA, datum, podaci().kontoURA,
                           "0", "1363", opis, {}, racunSVlastitomPotrosnjom);
    }

    // The same entry of an item booked earlier, opened on it again.
    void ulazniRacun(const QString& s, const std::function<void(TfrmFinancijskoVlastitaPotrosnja&)>& rad,
                     const std::function<void(TfrmFinancijskoIRA&)>& izlaz = {}) {
        seam.onDialog([](QDialog& d) {
            d.show();
            racunSVlastitomPotrosnjom(d);
            return d.result();
        });
        vlastitaPotrosnja(rad, izlaz);
        ASSERT_TRUE(otvoriKnjiguStavke(QStringLiteral("TfrmFinancijskoURA"), s));
    }

    // Earlier own-consumption vouchers typed into the journal by the bookkeeper on the dates (10,00 of
    // a car's cost, its VAT credited), numbered by the journal; their numbers.
    QList<int> vauceri(std::initializer_list<QDate> datumi) {
        QList<int> brojevi;
        for (const QDate& datum : datumi) {
            const QStringList s =
                temeljnica("IRA", QString::fromUtf8("Vlastita potrošnja"), datum,
                           QString::fromUtf8("Ranija vlastita potrošnja %1").arg(datum.toString(Qt::ISODate)),
                           {{"4190", "10", "0"}, {"2400", "0", "10"}});
            brojevi << (s.isEmpty()
                            ? 0
                            : tekst("SELECT z.Broj FROM FinancijskoZaglavlja z JOIN FinancijskoStavke s ON "
                                    "s.ZaglavljeID = z.ID WHERE s.ID = " +
                                    lit(s.first()))
                                  .toInt());
        }
        return brojevi;
    }

    // The own-consumption voucher of the year (of the number given, else every one of the year).
    static QString vaucer(int godina, int broj = 0) {
        return tekst(
            QString("SELECT string_agg(z.Broj || ' ' || s.RedniBroj || ' ' || k.Konto || ' ' || "
                    "to_char(s.Dugovni, 'FM999990.00') || ' ' || to_char(s.Potrazni, 'FM999990.00') || ' ' "
                    "|| s.Opis, "
                    "'; ' ORDER BY s.RedniBroj) FROM FinancijskoZaglavlja z JOIN FinancijskoStavke s ON "
                    "s.ZaglavljeID = z.ID JOIN KontniPlan k ON k.ID = s.KontoID WHERE z.DokumentKnjizenjaID "
                    "= '%1' AND EXTRACT(YEAR FROM z.Datum) = %2%3")
                .arg(podaci().dokVP)
                .arg(godina)
                .arg(broj ? " AND z.Broj = " + QString::number(broj) : QString()));
    }
};

TEST_F(VlastitaPotrosnja, TheDefaultSetPostsTheVoucherAndTheOutputEntryOfItsCost) {
    const Podaci& p = podaci();
    // Three vouchers of the kind last year and two earlier this year: the new one is number 3.
    ASSERT_EQ(vauceri({{2020, 11, 30}, {2020, 12, 15}, {2020, 12, 30}, {2021, 1, 5}, {2021, 2, 5}}),
              QList<int>({1, 2, 3, 1, 2}));
    const QString s = ulazniRacun(
        {2021, 3, 10}, "R-88",
        [&](TfrmFinancijskoVlastitaPotrosnja& d) {
            // 30 % of the deductible 250,00 + 13,00.
            EXPECT_EQ(d.cmbPostotak->currentText(), "30");
            EXPECT_EQ(d.lblOpis->text(), "Osobni automobil");
            EXPECT_EQ(d.edtIznosPDV->text(), "78,90");
            EXPECT_EQ(d.edtIznosTroskova->text(), "78,90");
            // The supplier's name and the invoice's.
            EXPECT_EQ(d.edtOpisPDV->text(), "Partner Knjiga - R-88");
            // Choosing the percentage again leaves the 13 % slot out: 30 % of 250,00.
            d.cmbPostotak->setEditText("50");
            d.cmbPostotak->setEditText("30");
            EXPECT_EQ(d.edtIznosPDV->text(), "75,00");
            testsupport::SlikaProzora(d, "fin-pdv-vlastita-potrosnja.png", {760, 260});
            klikni(d, "btnPotvrdi");
        },
        [&](TfrmFinancijskoIRA& d) {
            EXPECT_EQ(d.Caption(), "Knjiga izlaznih računa - Dodavanje");
            // 30 % of 1.363,00 = 408,90, its 25 % base 327,12 and VAT 81,78.
            EXPECT_EQ(ledger::pdv::Iznos(*d.qMain, "UkupanIznos"), rtl::Currency::fromRaw(4089000));
            testsupport::SlikaProzora(d, "fin-pdv-vlastita-potrosnja-ira.png", {760, 720});
            klikni(d, "btnPotvrdi");
        });
    EXPECT_EQ(vaucer(2021, 3),
              "3 1 2400 0.00 75.00 Partner Knjiga - R-88; 3 2 4190 75.00 0.00 Partner Knjiga - R-88");
    EXPECT_EQ(redaka("FinancijskoURA", s), 1);
    const QString trosak =
        tekst("SELECT s.ID FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = "
              "s.ZaglavljeID WHERE z.Broj = 3 AND z.Godina = 2021 AND z.DokumentKnjizenjaID = " +
              lit(p.dokVP) + " AND s.RedniBroj = 2");
    EXPECT_EQ(tekst("SELECT KnjigaID FROM FinancijskoIRA WHERE StavkaID = " + lit(trosak)), p.iraVlastita);
    const struct {
        const char* stupac;
        const char* iznos;
    } izlaz[] = {{"UkupanIznos", "408.90"}, {"Osnovica25", "327.12"}, {"Porez25", "81.78"},
                 {"Osnovica10", "0.00"},    {"Osnovica22", "0.00"},   {"VrijednostIsporuke0", "0.00"}};
    for (const auto& o : izlaz)
        EXPECT_EQ(stupac("FinancijskoIRA", trosak, o.stupac), o.iznos) << o.stupac;
    EXPECT_EQ(tekst("SELECT to_char(DatumValute, 'YYYY-MM-DD') FROM FinancijskoIRA WHERE StavkaID = " +
                    lit(trosak)),
              "2021-03-25");
}

TEST_F(VlastitaPotrosnja, TheVoucherNumberPassesOverTheNumberAnotherWorkstationHolds) {
    const Podaci& p = podaci();
    ASSERT_EQ(vauceri({{2025, 1, 5}, {2025, 2, 5}}), QList<int>({1, 2}));
    // The journal on a second workstation proposes the next voucher of the kind and holds it
    // while its user fills the header.
    ado::TADOConnection drugi;
    ado::ConnectionParams param = testsupport::suiteParams();
    param.User = imeKnjigovodje();
    param.Password = "Lozinka.1";
    drugi.Open(param);
    framework::ShellHooks& kuke = framework::shellHooks();
    framework::DokumentServisi& ds = framework::dokumentServisi();
    const auto prijeSubjekt = ds.PodatakRadneOrganizacije;
    const std::shared_ptr<void> vrati(nullptr, [&](void*) {
        kuke.connMain = &korisnik_;
        ds.PodatakRadneOrganizacije = prijeSubjekt;
    });
    ds.PodatakRadneOrganizacije = [](const QString& k) { return k == "ID" ? podaci().ro : QString(); };
    kuke.connMain = &drugi;
    knjizenjetest::UnosTemeljnice druga(QStringLiteral("IRA"), QString::fromUtf8("Vlastita potrošnja"), seam);
    ASSERT_NE(druga.forma(), nullptr);
    ledger::knjizenje::TfrmFinancijskoKnjizenje& f = *druga.forma();
    const auto tipka = [&f](int k) {
        framework::Guard([&] {
            int dolje = k, gore = k;
            f.FormKeyDown(dolje, Qt::NoModifier);
            f.FormKeyUp(gore, Qt::NoModifier);
        });
    };
    if (f.pcZaglavljaStavke->currentWidget() != f.tsZaglavlja)
        f.btnZaglavljaClick();
    tipka(Qt::Key_Plus);
    ASSERT_EQ(f.qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    framework::Guard(
        [&] { f.qZaglavlja->FieldByName("Datum").SetValue(QDateTime(QDate(2025, 3, 1), QTime())); });
    ASSERT_EQ(f.qZaglavlja->FieldByName("Broj").AsInteger(), 3);
    kuke.connMain = &korisnik_;
    const QString s = ulazniRacun(
        {2025, 3, 10}, "R-90", [&](TfrmFinancijskoVlastitaPotrosnja& d) { klikni(d, "btnPotvrdi"); },
        [&](TfrmFinancijskoIRA& d) { klikni(d, "btnOdustani"); });
    // 30 % of 250,00 + 13,00 under the next free number; the second workstation then saves 3.
    EXPECT_EQ(vaucer(2025, 4),
              "4 1 2400 0.00 78.90 Partner Knjiga - R-90; 4 2 4190 78.90 0.00 Partner Knjiga - R-90");
    kuke.connMain = &drugi;
    tipka(Qt::Key_F12);
    EXPECT_EQ(f.qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT string_agg(Broj::text, ' ' ORDER BY Broj) FROM FinancijskoZaglavlja WHERE "
                    "DokumentKnjizenjaID = " +
                    lit(p.dokVP) + " AND EXTRACT(YEAR FROM Datum) = 2025"),
              "1 2 3 4");
}

TEST_F(VlastitaPotrosnja, WithoutADefaultSetTheUserTypesThePercentageAndTheDefaultBookIsTaken) {
    const Podaci& p = podaci();
    postavke({{"VlastitaPotrosnjaPretpostavljeno", ""}});
    seam.answer(QMessageBox::Ok, "Nisu definirane postavke za vlastitu potrošnju.");
    const QString s = ulazniRacun(
        {2022, 4, 11}, "R-89",
        [&](TfrmFinancijskoVlastitaPotrosnja& d) {
            EXPECT_EQ(d.edtIznosPDV->text(), "");
            // A decimal comma: twelve and a half per cent of 250,00.
            d.cmbPostotak->setEditText("12,5");
            EXPECT_EQ(d.edtIznosPDV->text(), "31,25");
            d.cmbDokument->setCurrentIndex(d.cmbDokument->findText("Vlastita potrošnja"));
            // The accounts by their numbers (the shipped chart names them its own way).
            d.cmbKontoPDV->setCurrentIndex(d.cmbKontoPDV->findText("2400 ", Qt::MatchStartsWith));
            d.cmbKontoTroskova->setCurrentIndex(d.cmbKontoTroskova->findText("4190 ", Qt::MatchStartsWith));
            klikni(d, "btnPotvrdi");
        },
        [&](TfrmFinancijskoIRA& d) { klikni(d, "btnPotvrdi"); });
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    // Without a set the descriptions stay as the user left them (empty).
    EXPECT_EQ(vaucer(2022), "1 1 2400 0.00 31.25 ; 1 2 4190 31.25 0.00 ");
    const QString trosak =
        tekst("SELECT s.ID FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = "
              "s.ZaglavljeID WHERE EXTRACT(YEAR FROM z.Datum) = 2022 AND z.DokumentKnjizenjaID = " +
              lit(p.dokVP) + " AND s.RedniBroj = 2");
    // The user's default output book; 12,5 % of 1.363,00 = 170,375, its base 136,30, VAT 34,08.
    EXPECT_EQ(tekst("SELECT KnjigaID FROM FinancijskoIRA WHERE StavkaID = " + lit(trosak)), p.iraHR);
    EXPECT_EQ(stupac("FinancijskoIRA", trosak, "Osnovica25"), "136.30");
    EXPECT_EQ(stupac("FinancijskoIRA", trosak, "Porez25"), "34.08");
}

TEST_F(VlastitaPotrosnja, APercentageOrAmountThatIsNoNumberNegativeOrUnbalancedIsRefusedAndNothingPosted) {
    const struct {
        const char* naziv;
        const char* postotak;
        const char* iznos; // typed over the VAT amount, when set
        const char* poruka;
    } slucajevi[] = {
        {"negative percentage", "-10", nullptr, "Postotak mora biti broj od 0 do 100."},
        {"percentage over 100", "120", nullptr, "Postotak mora biti broj od 0 do 100."},
        {"percentage that is text", "pola", nullptr, "Postotak mora biti broj od 0 do 100."},
        {"amount that is text", "30", "x", "Niste ispravno upisali iznos"},
        {"negative amount", "30", "-5,00", "Iznos vlastite potrošnje ne može biti negativan."},
        // 70,00 credit against the cost's 75,00 debit: the voucher would not balance.
        {"VAT amount other than the cost", "30", "70,00",
         "Iznos PDV-a i iznos troškova moraju biti jednaki."},
    };
    // Each case in a year of its own, past the years the other tests post in.
    int godina = 2030;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        seam.answer(QMessageBox::Ok, c.poruka);
        const QString s = ulazniRacun({godina, 1, 9}, {}, [&](TfrmFinancijskoVlastitaPotrosnja& d) {
            d.cmbPostotak->setEditText(c.postotak);
            if (c.iznos)
                d.edtIznosPDV->setText(c.iznos);
            klikni(d, "btnPotvrdi");
            EXPECT_TRUE(d.isVisible());
            klikni(d, "btnOdustani");
        });
        EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
        EXPECT_EQ(vaucer(godina), "");
        EXPECT_EQ(redaka("FinancijskoURA", s), 1);
        ++godina;
    }
}

// The bookkeeper's posting period starts on 1 February 2019; an invoice booked on 9 January (while
// January was open) is confirmed with own consumption ticked: the error names the journal's reason,
// the own-consumption dialog never opens and nothing is written. Once January is open again the same
// confirm posts the invoice's entry and its own consumption.
TEST_F(VlastitaPotrosnja, AnInvoiceOfAClosedMonthIsRefusedBeforeItsOwnConsumptionAndPostsOnceTheMonthIsOpen) {
    const Podaci& p = podaci();
    const QString s = stavka(p.dokURA, {2019, 1, 9}, p.kontoURA, "0", "1363", "R-91");
    testsupport::postaviRazdobljeKnjizenja(korisnik_, "2019-02-01", "2099-12-31");
    bool vlastitaOtvorena = false;
    seam.onDialog([&](QDialog& d) {
        d.show();
        auto& ura = dynamic_cast<TfrmFinancijskoURA&>(d);
        upisi(ura, "edtOsnovica25", "1000");
        upisi(ura, "edtOsnovica13", "100");
        ura.chkVlastitaPotrosnja->setChecked(true);
        seam.onDialog([&](QDialog& v) {
            vlastitaOtvorena = true;
            return v.result();
        });
        klikni(ura, "btnPotvrdi");
        EXPECT_TRUE(ura.isVisible());
        klikni(ura, "btnOdustani");
        return d.result();
    });
    seam.answer(QMessageBox::Ok, "Datum je izvan perioda.");
    otvoriKnjiguStavke(QStringLiteral("TfrmFinancijskoURA"), s);
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_FALSE(vlastitaOtvorena);
    EXPECT_EQ(redaka("FinancijskoURA", s), 0);
    EXPECT_EQ(vaucer(2019), "");
    seam.clear();

    testsupport::postaviRazdobljeKnjizenja(korisnik_, "2019-01-01", "2099-12-31");
    ulazniRacun(
        s, [&](TfrmFinancijskoVlastitaPotrosnja& d) { klikni(d, "btnPotvrdi"); },
        [&](TfrmFinancijskoIRA& d) { klikni(d, "btnPotvrdi"); });
    // 30 % of the deductible 250,00 + 13,00, the first voucher of the kind in 2019.
    EXPECT_EQ(vaucer(2019),
              "1 1 2400 0.00 78.90 Partner Knjiga - R-91; 1 2 4190 78.90 0.00 Partner Knjiga - R-91");
    EXPECT_EQ(redaka("FinancijskoURA", s), 1);
}

// Whichever window the account of the unpaid R2 invoices was chosen in, the own consumption reads
// it: 30 % of the non-deductible 100,00 = 30,00. The bookkeeper without the right to the settings
// sees the chosen account in his ledger settings window and cannot change it there.
TEST_F(VlastitaPotrosnja, AnR2InvoiceOnItsR2AccountTakesTheNonDeductibleInputVat) {
    const Podaci& p = podaci();
    postavke({{"AutomatskoKnjizenjeR2Racuna", "1"}});
    for (const ProzorR2 prozor : {ProzorR2::AutomatskoKnjizenje, ProzorR2::PostavkeKnjigovodstva}) {
        SCOPED_TRACE(prozor == ProzorR2::AutomatskoKnjizenje ? "automatic postings" : "ledger settings");
        // The R2 invoices' account, chosen by the one who keeps the defaults, in either window.
        ASSERT_NO_FATAL_FAILURE(r2Konto(p.kontoURA, prozor));
        {
            ado::TADOConnection veza;
            ado::ConnectionParams cp = testsupport::suiteParams();
            cp.User = imeKnjigovodje();
            cp.Password = "Lozinka.1";
            veza.Open(cp);
            ledger::TfrmFinancijskoPostavke f(nullptr, veza);
            auto* c = f.findChild<QComboBox*>("R2R2IznosKontoID");
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(QUuid(c->currentData().toString()), QUuid(p.kontoURA));
            EXPECT_FALSE(c->isEnabled());
        }
        vlastitaPotrosnja(
            [](TfrmFinancijskoVlastitaPotrosnja& vp) {
                EXPECT_EQ(vp.edtIznosPDV->text(), "30,00");
                klikni(vp, "btnOdustani");
            },
            {});
        unesiStavku(
            QStringLiteral("TfrmFinancijskoURA"), p.dokURA, {2024, 2, 2}, p.kontoURA, "0", "1363", {}, {},
            [](QDialog& d) {
                auto& ura = dynamic_cast<TfrmFinancijskoURA&>(d);
                upisi(ura, "edtOsnovica25", "1000");
                upisi(ura, "edtOsnovica13", "100");
                // 40 % of the 25 % input VAT cannot be deducted: 100,00.
                upisi(ura, "edtPretporez25NMSO", "40");
                postotak(ura, "edtPretporez25NMSO");
                EXPECT_EQ(ledger::pdv::Iznos(*ura.qMain, "Pretporez25NMSO"), rtl::Currency::fromInt(100));
                EXPECT_EQ(ledger::pdv::Iznos(*ura.qMain, "Pretporez25MSO"), rtl::Currency::fromInt(150));
                ura.chkVlastitaPotrosnja->setChecked(true);
                klikni(ura, "btnPotvrdi");
            });
        EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
        ASSERT_NO_FATAL_FAILURE(r2Konto({}, prozor));
    }
    EXPECT_EQ(vaucer(2024), "");
}

} // namespace
