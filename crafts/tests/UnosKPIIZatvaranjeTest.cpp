// The receipts-and-expenses entry and the closing of an invoice, as the craftsman's bookkeeper
// meets them. The entry (rate 25 %, hand-worked): 125,00 received in cash holds 25,00 VAT and
// gives 100,00, a typed VAT of 20,00 gives 105,00; 100,00 paid in cash with 50,00 deductions
// holds 20,00 VAT and gives 130,00; the auxiliary records' book shows the item's own amounts and
// changes them; a row being entered and deleted leaves nothing. An entry proposed from an item:
// the receipt's VAT at the rate, an item of a debit document not opened by itself. The closing:
// an invoice of 1.000,00 with 400,00 closed proposes 600,00; 1.000,01 is refused, 1.000,00 passes
// the amount check and is refused before the payment is saved (600,00 is open), leaving nothing
// saved; 600,00 closes it; half of an
// invoice's 50,00 VAT carries 25,00; without an open invoice the dialog does not stay.
#include "crafts/KnjigaPrimitaka.h"
#include "crafts/Modul.h"
#include "crafts/TfrmObrtniciKPI.h"
#include "crafts/TfrmObrtniciKnjizenje.h"
#include "crafts/TfrmObrtniciZatvaranjeRacuna.h"
#include "crafts/ZatvaranjeRacuna.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace obrtnicitest;
using crafts::RedKPI;
using crafts::TfrmObrtniciKPI;

namespace {

// Turns a literal into an amount. The parse result is dereferenced unchecked, so the text must be
// a valid amount; decimals are written with a dot here, while the texts typed into the dialogs'
// fields use the comma.
rtl::Currency c(const char* s) {
    return *rtl::Currency::parse(QString::fromLatin1(s));
}

class UnosKPIIZatvaranje : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Obrt obrt;
    // A QPointer turns null when the form is destroyed elsewhere, so TearDown cannot delete it
    // twice.
    QPointer<crafts::TfrmObrtniciKnjizenje> form;

    // The neutral hooks are set first, because the craft's own hooks are then laid over them. The
    // period and the posting year must agree with the voucher dates used below, which all fall in
    // April 2026.
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        // GoogleTest builds a new fixture object per test, so the counter has to be static to go
        // on counting: the first test gets U1, the next U2, and their vouchers belong to different
        // crafts.
        static int n = 0;
        obrt = noviObrt("U" + QString::number(++n));
        // The lambda reads `form` when it is called, not now, so a form created later in a test is
        // found; until then the list holds a null pointer.
        postaviKuke(obrt.ro, [this] { return QList<QWidget*>{form.data()}; });
        razdobljeObrtnika("2026-04-01", "2026-04-30");
        postavkeObrtnika({{"KnjizenjeGodina", "2026"}, {"AutomatskoKnjizenjeR2Racuna", "0"}});
    }
    // A test may end, also through a failed ASSERT, with a row still being inserted or edited.
    // Such rows are cancelled before the form is deleted, the items ahead of their header, and the
    // hooks are reset last, when the form no longer needs them.
    void TearDown() override {
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    framework::Guard([&] { q->Cancel(); });
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    // A voucher posted by the posting screen's rules: its items' keys, in order.
    QStringList temeljnica(const char* dokument, int dan,
                           std::vector<ledger::neprofitno::StavkaTemeljnice> s) {
        // Proknjizi returns the header's key, and the items are then read back by that key.
        // Sorting on RedniBroj makes the list follow the order of `s`, which is why the tests can
        // take index 0 for the first item passed and index 1 for the second.
        const QString z = ledger::neprofitno::Proknjizi(
            knjigovodja(),
            {obrt.ro, odokument(QString::fromUtf8(dokument)), 0, QDate(2026, 4, dan), std::move(s)},
            ledger::Obrtnici());
        return skalar(knjigovodja(),
                      "SELECT string_agg(ID::text, ',' ORDER BY RedniBroj) FROM ObrtniciStavke "
                      "WHERE ZaglavljeID = " +
                          kljuc(z))
            .split(',');
    }
    // Builds one voucher item: the account is given by its number and resolved to a key, `d` is
    // the debit and `p` the credit, both with a decimal dot. An empty partner means the item has
    // none.
    ledger::neprofitno::StavkaTemeljnice st(const char* konto, const QString& partner, const char* opis,
                                            const char* d, const char* p) {
        return {okonto(QString::fromLatin1(konto)),
                partner,
                {},
                {},
                QString::fromUtf8(opis),
                QString::fromLatin1(d),
                QString::fromLatin1(p)};
    }
};

// Goes from the proposal for a posted item, through the typing of amounts in one dialog, to the
// saved row and its reopening.
TEST_F(UnosKPIIZatvaranje, TheEntryKeepsItsVatAndTotalsWhileAmountsAreTyped) {
    const QStringList s = temeljnica(
        "Blagajna", 3, {st("1020", {}, "Prodaja", "125", "0"), st("7510", {}, "Prodaja", "0", "125")});
    const crafts::KnjigaPrimitaka knjiga(knjigovodja());
    // Proposed from the receipt item: 125,00 in cash, its VAT at the rate.
    EXPECT_TRUE(knjiga.OtvaraSe(s[1]));
    // The cash side of the same voucher, the debit on 1020, does not call for an entry; its
    // counterpart on 7510 does.
    EXPECT_FALSE(knjiga.OtvaraSe(s[0]));
    const RedKPI prijedlog = knjiga.Predlozi(s[1]);
    EXPECT_EQ(prijedlog.PrimitakGotovina, c("125"));
    // The VAT is contained in the amount, not added to it: 125 * 25 / 125 = 25, which leaves 100
    // as the total.
    EXPECT_EQ(prijedlog.PrimitakPDV, c("25"));
    EXPECT_EQ(prijedlog.UkupnoPrimitak(), c("100"));

    // The cases run in this order on one dialog and build on each other. The deductions row relies
    // on the expense typed before it: 100 - 20 + 50 = 130. The last row types a new receipt over
    // the hand-typed VAT of 20,00, and the VAT is worked out afresh: 1.250 * 25 / 125 = 250.
    const struct {
        const char* sto;
        QLineEdit* TfrmObrtniciKPI::*polje;
        const char* upisano;
        QLineEdit* TfrmObrtniciKPI::*pdv;
        QLineEdit* TfrmObrtniciKPI::*ukupno;
        const char *ocekivaniPDV, *ocekivanoUkupno;
    } slucajevi[] = {
        {"a receipt in cash", &TfrmObrtniciKPI::edtPrimitakGotovina, "125,00",
         &TfrmObrtniciKPI::edtPrimitakPDV, &TfrmObrtniciKPI::edtPrimitakUkupno, "25,00", "100,00"},
        {"its VAT typed", &TfrmObrtniciKPI::edtPrimitakPDV, "20,00", &TfrmObrtniciKPI::edtPrimitakPDV,
         &TfrmObrtniciKPI::edtPrimitakUkupno, "20,00", "105,00"},
        {"an expense in cash", &TfrmObrtniciKPI::edtIzdatakGotovina, "100,00",
         &TfrmObrtniciKPI::edtIzdatakPDV, &TfrmObrtniciKPI::edtIzdatakUkupno, "20,00", "80,00"},
        {"with deductions", &TfrmObrtniciKPI::edtIzdatakClanak, "50,00", &TfrmObrtniciKPI::edtIzdatakPDV,
         &TfrmObrtniciKPI::edtIzdatakUkupno, "20,00", "130,00"},
        {"a receipt of thousands", &TfrmObrtniciKPI::edtPrimitakGotovina, "1.250,00",
         &TfrmObrtniciKPI::edtPrimitakPDV, &TfrmObrtniciKPI::edtPrimitakUkupno, "250,00", "1.000,00"},
    };
    // A row with just its item and book set, so the amounts start empty and come from the typing
    // alone. The dialog takes it as a new row, as its title shows.
    RedKPI prazan;
    prazan.StavkaID = s[1];
    prazan.KnjigaID = obrtnicitest::knjiga("Knjiga primitaka i izdataka");
    // The last two arguments are the item's own debit and credit, here 0 and 125.
    TfrmObrtniciKPI dlg(nullptr, knjigovodja(), prazan, c("0"), c("125"));
    EXPECT_EQ(dlg.windowTitle(), "Knjiga primitaka i izdataka - Dodavanje");
    // Qt reports a child as visible only once its window is shown, so the panel check needs this
    // call first.
    dlg.show();
    EXPECT_TRUE(dlg.pnlKPI->isVisible());
    for (const auto& k : slucajevi) {
        upisi(dlg.*k.polje, QString::fromUtf8(k.upisano));
        EXPECT_EQ((dlg.*k.pdv)->text(), k.ocekivaniPDV) << k.sto;
        EXPECT_EQ((dlg.*k.ukupno)->text(), k.ocekivanoUkupno) << k.sto;
    }
    dlg.btnPotvrdi->click();
    // The row holds the final state of the fields: the receipt from the last case with its
    // recalculated VAT, and the expense fields left from the third and fourth cases.
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT PrimitakGotovina::numeric(19,2) || ' ' || PrimitakPDV::numeric(19,2) || "
                     "' ' || IzdatakGotovina::numeric(19,2) || ' ' || IzdatakPDV::numeric(19,2) || ' ' "
                     "|| IzdatakClanak::numeric(19,2) FROM ObrtniciKPI WHERE StavkaID = " +
                         kljuc(s[1])),
              "1250.00 250.00 100.00 20.00 50.00");
    // Opened again it edits that row.
    TfrmObrtniciKPI opet(nullptr, knjigovodja(), *knjiga.Postojeci(s[1]), c("0"), c("125"));
    EXPECT_EQ(opet.windowTitle(), "Knjiga primitaka i izdataka - Izmjena");
    // The total is worked out again from the stored parts when the row is loaded: 100 - 20 + 50.
    EXPECT_EQ(opet.edtIzdatakUkupno->text(), "130,00");
    EXPECT_EQ(opet.cmbKnjiga->currentText(), "Knjiga primitaka i izdataka");
}

// Covers the two paths that bypass the receipt and expense fields: a book that works on the item's
// own amounts, and a row dropped before it was saved.
TEST_F(UnosKPIIZatvaranje, TheAuxiliaryBookChangesTheItemAndADeletedNewRowLeavesNothing) {
    const QStringList s = temeljnica(
        "Blagajna", 4, {st("1020", {}, "Prodaja", "80", "0"), st("7510", {}, "Prodaja", "0", "80")});
    const crafts::KnjigaPrimitaka knjiga(knjigovodja());
    // Filled by the callback handed to the dialog, which is how the changed amounts get back to
    // the caller.
    rtl::Currency dug, pot;
    {
        TfrmObrtniciKPI dlg(nullptr, knjigovodja(), knjiga.Predlozi(s[1]), c("0"), c("80"),
                            [&](rtl::Currency d, rtl::Currency p) {
                                dug = d;
                                pot = p;
                            });
        dlg.show();
        // Changing the book swaps the panels: the receipts-and-expenses one is hidden and the one
        // with debit and credit appears, filled from the amounts passed to the constructor.
        dlg.cmbKnjiga->setCurrentIndex(dlg.cmbKnjiga->findText("Pomoćne evidencije"));
        EXPECT_FALSE(dlg.pnlKPI->isVisible());
        EXPECT_TRUE(dlg.pnlPE->isVisible());
        EXPECT_EQ(dlg.edtPotrazuje->text(), "80,00");
        upisi(dlg.edtPotrazuje, "90,00");
        dlg.btnPotvrdi->click();
    }
    EXPECT_EQ(pot, c("90"));
    // The debit was not typed, so it comes back as it was passed in.
    EXPECT_EQ(dug, c("0"));
    // Besides reporting the amounts, confirming stores an entry for the item under the chosen
    // book.
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT p.Naziv FROM ObrtniciKPI k JOIN PorezneKnjige p ON p.ID = k.KnjigaID "
                              "WHERE k.StavkaID = " +
                                  kljuc(s[1])),
        "Pomoćne evidencije");
    // A new row deleted before it was saved: nothing is written.
    TfrmObrtniciKPI nov(nullptr, knjigovodja(), knjiga.Predlozi(s[0]), c("80"), c("0"));
    // The answer has to be queued before the click, since the question is asked while the click is
    // handled. No pending answer afterwards proves that the question was really put.
    seam.answer(QMessageBox::Yes, "Želite obrisati odabrani zapis?");
    nov.btnObrisi->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // This is the voucher's other item, which the dialog above did not touch, so a count of zero
    // speaks for the deletion alone.
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM ObrtniciKPI WHERE StavkaID = " + kljuc(s[0])), "0");
}

TEST_F(UnosKPIIZatvaranje, AnInvoiceIsClosedByNoMoreThanItsAmountAndWhatIsOpen) {
    // The invoice of 1.000,00 and a payment of 400,00 matched against it.
    const QStringList racun =
        temeljnica("Izlazni računi", 1,
                   {st("1200", obrt.kupac, "R-9", "1000", "0"), st("7500", {}, "R-9", "0", "1000")});
    const QStringList prvo =
        temeljnica("Bankovni izvod", 2,
                   {st("1200", obrt.kupac, "R-9", "0", "400"), st("1000", {}, "Izvod", "400", "0")});
    // Matches the payment's item with the invoice's, leaving 1000 - 400 = 600 open on the invoice.
    ledger::ZatvoriStavku(knjigovodja(), ledger::Obrtnici(), prvo[0], racun[0], c("400"), c("0"));

    framework::FormRegistry registar;
    crafts::registriraj(registar);
    framework::FormArgs args;
    args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
    args.VrijednostFiltera = QStringLiteral("Bankovni izvod");
    form =
        qobject_cast<crafts::TfrmObrtniciKnjizenje*>(registar.create("TfrmObrtniciKnjizenje", nullptr, args));
    ASSERT_TRUE(form);
    form->show();
    // Sends a key straight to the form's handlers, down and then up. FormKeyDown gets a copy, so a
    // change it makes to the key cannot reach FormKeyUp.
    auto key = [this](int k) {
        framework::Guard([&] {
            int down = k;
            form->FormKeyDown(down, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    };
    key(Qt::Key_Plus);
    framework::Guard(
        [&] { form->qZaglavlja->FieldByName("Datum").SetValue(QDateTime(QDate(2026, 4, 20), QTime(0, 0))); });
    key(Qt::Key_F12);
    // Plus is pressed only when F12 has not already started an item, so both outcomes lead to one
    // new item in insert state.
    if (form->qStavke->State() != ado::dsInsert)
        key(Qt::Key_Plus);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    framework::Guard([&] {
        form->qStavke->FieldByName("KontoID").SetValue(okonto("1200"));
        form->qStavke->FieldByName("PoslovniPartnerID").SetValue(obrt.dobavljac);
    });
    // Another partner has no open invoice: the closing does not stay.
    EXPECT_EQ(form->OtvoriZatvaranje(), nullptr);
    EXPECT_EQ(seam.lastText(), "Nema protustavaka za zatvaranje.");
    // The same unsaved item is reused with the invoice's customer, so the partner alone decides
    // whether the closing finds something.
    framework::Guard([&] { form->qStavke->FieldByName("PoslovniPartnerID").SetValue(obrt.kupac); });
    // The dialog may be destroyed when it closes, so it is watched through a QPointer.
    QPointer<QDialog> d = form->OtvoriZatvaranje();
    ASSERT_TRUE(d);
    auto* z = qobject_cast<crafts::TfrmObrtniciZatvaranjeRacuna*>(d.data());
    ASSERT_EQ(z->Stavke().size(), 1u);
    EXPECT_EQ(z->edtDugovni->text(), "0,00");
    // The invoice stands in debit, so the payment is proposed in credit, as what is still open:
    // 1000 - 400 = 600.
    EXPECT_EQ(z->edtPotrazni->text(), "600,00");
    // The successful amount must come last, because it closes the dialog that the raw pointer `z`
    // refers to. 1.000,01 exceeds the invoice itself; 1.000,00 equals it but exceeds the open
    // 600,00.
    const struct {
        const char* upisano;
        QString poruka; // empty: closed
    } slucajevi[] = {
        {"1.000,01", "Iznos mora biti manji ili jednak od iznosa računa."},
        {"1.000,00", "Iznos mora biti manji ili jednak od otvorenog iznosa računa."},
        {"600,00", {}},
    };
    for (const auto& k : slucajevi) {
        // Forgets the messages of the previous case, so that the text checked below belongs to
        // this click.
        seam.clear();
        // Closed, the payment's receipt entry opens; it is left for later.
        if (k.poruka.isEmpty())
            seam.onDialog([](QDialog& dlg) {
                EXPECT_EQ(dlg.objectName(), "frmObrtniciKPI");
                return static_cast<int>(QDialog::Rejected);
            });
        upisi(z->edtPotrazni, QString::fromLatin1(k.upisano));
        z->btnPotvrdi->click();
        // Lets events queued by the click run before the dialog's visibility is judged.
        QApplication::processEvents();
        if (k.poruka.isEmpty()) {
            // Destroyed and merely hidden both count as closed.
            EXPECT_TRUE(!d || !d->isVisible()) << k.upisano;
        } else {
            EXPECT_TRUE(d && d->isVisible()) << k.upisano;
            ASSERT_FALSE(seam.shown().isEmpty()) << k.upisano;
            EXPECT_EQ(seam.lastText(), k.poruka) << k.upisano;
        }
        // A refused amount leaves the payment unsaved: no item of the statement carries it.
        EXPECT_EQ(
            skalar(knjigovodja(), "SELECT string_agg(Potrazni::numeric(19,2)::text, ' ') FROM ObrtniciStavke "
                                  "WHERE ZaglavljeID = " +
                                      kljuc(form->qZaglavlja->FieldByName("ID").AsString())),
            k.poruka.isEmpty() ? QStringLiteral("600.00") : QString())
            << k.upisano;
    }
    EXPECT_EQ(skalar(knjigovodja(), "SELECT DugovniOtvoren::numeric(19,2) FROM ObrtniciStavke WHERE ID = " +
                                        kljuc(racun[0])),
              "0.00");
    // One link comes from the 400 matched at the start, the other from the 600 closed in the
    // dialog.
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM ObrtniciVeze WHERE Stavka2ID = " + kljuc(racun[0])),
              "2");
}

// The VAT-book buttons ask first where the voucher's document or the item's account is not
// described as the book: a supplier's item on an outgoing-invoice voucher.
TEST_F(UnosKPIIZatvaranje, TheBookButtonsAskWhereTheDocumentOrTheAccountIsNotTheBooks) {
    // Each mismatch adds its own sentence, the document's before the account's, and the offer to
    // open the book follows once. BLA with document BI and no account gets both sentences; when
    // both match, the question is empty.
    const struct {
        const char *knjiga, *dokument, *konto, *pitanje;
    } slucajevi[] = {
        {"URA", "IRA", "URA", "Ovaj dokument nije za URA. Želite otvoriti knjigu URA?"},
        {"IRA", "IRA", "URA", "Ovaj konto nije IRA. Želite otvoriti knjigu IRA?"},
        {"BLA", "BI", "", "Ovaj dokument nije BLA. Ovaj konto nije BLA. Želite otvoriti knjigu BLA?"},
        {"URA", "URA", "URA", ""},
    };
    for (const auto& k : slucajevi)
        EXPECT_EQ(crafts::PitanjeKnjigeObrtnika(k.knjiga, k.dokument, QString::fromLatin1(k.konto)),
                  QString::fromUtf8(k.pitanje))
            << k.knjiga << " " << k.dokument;

    framework::FormRegistry registar;
    crafts::registriraj(registar);
    framework::FormArgs args;
    args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
    args.VrijednostFiltera = QStringLiteral("Izlazni računi");
    form =
        qobject_cast<crafts::TfrmObrtniciKnjizenje*>(registar.create("TfrmObrtniciKnjizenje", nullptr, args));
    ASSERT_TRUE(form);
    form->show();
    const QStringList s =
        temeljnica("Izlazni računi", 7,
                   {st("2200", obrt.dobavljac, "U-7", "0", "100"), st("4000", {}, "U-7", "100", "0")});
    const QString z =
        skalar(knjigovodja(), "SELECT ZaglavljeID FROM ObrtniciStavke WHERE ID = " + kljuc(s[0]));
    // The voucher was posted after the form had opened, so the headers are read again before it is
    // looked up. The header is located first, then its item.
    framework::Guard([&] {
        form->qZaglavlja->Requery();
        form->qZaglavlja->Locate("ID", z, {});
        form->qStavke->Locate("ID", s[0], {});
    });
    // The field's key may differ from the one read by SQL in braces and letter case, so both are
    // levelled before comparing.
    ASSERT_EQ(form->qStavke->FieldByName("ID").AsString().remove('{').remove('}').toLower(), s[0].toLower());
    // On this item the document speaks for IRA and the account for URA, so each button meets one
    // mismatch. Answering No ends it at the question, and the empty queue shows that the expected
    // one was asked.
    for (const auto& [gumb, pitanje] :
         {std::pair{form->btnURA, QString("Ovaj dokument nije za URA. Želite otvoriti knjigu URA?")},
          std::pair{form->btnIRA, QString("Ovaj konto nije IRA. Želite otvoriti knjigu IRA?")}}) {
        seam.answer(QMessageBox::No, pitanje);
        gumb->click();
        EXPECT_EQ(seam.pendingAnswers(), 0) << pitanje.toStdString();
    }
}

// Checks the amount rule and the VAT share on an invoice built in memory, without posting a
// voucher.
TEST_F(UnosKPIIZatvaranje, TheSharePaidCarriesTheInvoicesVat) {
    crafts::OtvorenaStavka racun;
    racun.Dugovni = c("250");
    racun.Porez = c("50");
    racun.Potrazni = c("0");
    // A payment's credit is measured against the invoice's debit and its debit against the
    // invoice's credit. That credit is 0, so even 0.01 in debit is refused. The VAT follows the
    // paid share: 125 / 250 * 50 = 25. Paying nothing is accepted and carries no VAT.
    const struct {
        const char *dug, *pot, *porez, *poruka;
    } slucajevi[] = {
        {"0", "125", "25", ""},
        {"0", "250", "50", ""},
        {"0", "250.01", "0", "Iznos mora biti manji ili jednak od iznosa računa."},
        {"0.01", "0", "0", "Iznos mora biti manji ili jednak od iznosa računa."},
        {"0", "0", "0", ""},
    };
    for (const auto& k : slucajevi) {
        EXPECT_EQ(crafts::ZatvaranjeRacuna::Provjeri(racun, c(k.dug), c(k.pot)), QString::fromUtf8(k.poruka))
            << k.pot;
        // The share is worked out for accepted amounts alone; the VAT column of the refused rows
        // is not compared.
        if (QString::fromUtf8(k.poruka).isEmpty()) {
            EXPECT_EQ(crafts::ZatvaranjeRacuna::UdioRacuna(racun, c(k.dug), c(k.pot)).Porez, c(k.porez))
                << k.pot;
        }
    }
}

} // namespace
