// The book of receipts and expenses held to the posting period, as the craftsman's bookkeeper
// meets it: a cash sale of 20.03. (250,00 at 25 %: receipt 250,00, VAT 50,00) gets its entry
// while March is open; once the administrator closes March, changing that entry, deleting it,
// or adding the entry of another March item is refused with "Datum je izvan perioda." and
// leaves the book as it was; March opened again, the change is saved.
#include "crafts/Modul.h"
#include "crafts/TfrmObrtniciKPI.h"
#include "crafts/TfrmObrtniciKnjizenje.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace obrtnicitest;
using crafts::TfrmObrtniciKPI;

namespace {

// The posting period with March open, and with March closed.
void otvoriMart() {
    // The range runs from 1 March to 30 April, so an item of 20 March lies inside it.
    razdobljeObrtnika("2026-03-01", "2026-04-30");
}
void zatvoriMart() {
    // Closing March means moving the start of the range to 1 April. The end stays, so 20 March is
    // now before the first open day while April remains open.
    razdobljeObrtnika("2026-04-01", "2026-04-30");
}

// Types cash sales into the posting screen and handles the entry dialog that each one opens. The
// helpers prodaja and kpi take the action to perform inside the dialog, red reads the stored
// receipt back and odbijeno searches the messages for the refusal.
class KnjigaPrimitakaURazdoblju : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Obrt obrt;
    QPointer<crafts::TfrmObrtniciKnjizenje> form;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        obrt = noviObrt("P" + QString::number(++n));
        // The lambda reads form when it is called, so it also sees the form that the test creates
        // after SetUp.
        postaviKuke(obrt.ro, [this] { return QList<QWidget*>{form.data()}; });
        otvoriMart();
        postavkeObrtnika({{"KnjizenjeGodina", "2026"}, {"AutomatskoKnjizenjeR2Racuna", "0"}});
    }
    void TearDown() override {
        if (form) {
            // The items are cancelled before their header, so that no dataset is left in insert or
            // edit when the form is deleted after a failed test.
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    framework::Guard([&] { q->Cancel(); });
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    void key(int k) {
        framework::Guard([&] {
            int down = k;
            // FormKeyDown gets a copy in a variable of its own, so whatever it does to its
            // argument, FormKeyUp still receives the key that was pressed.
            form->FormKeyDown(down, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    }
    void set(const char* polje, const QVariant& v) {
        framework::Guard([&] { form->qStavke->FieldByName(polje).SetValue(v); });
    }
    // A cash sale typed into the screen; its entry, opening by itself, is handled by the action.
    QString prodaja(const char* opis, const char* iznos, std::function<void(TfrmObrtniciKPI&)> akcija) {
        // The handler has to be in place before F12, because the entry opens while that key is
        // being processed. It returns the result the dialog has after the action, so a refused
        // confirm is passed on as it is.
        seam.onDialog([akcija](QDialog& d) {
            auto* kpi = qobject_cast<TfrmObrtniciKPI*>(&d);
            EXPECT_TRUE(kpi);
            if (kpi)
                akcija(*kpi);
            return d.result();
        });
        // The plus key is sent just when no new item is open, so a running insert is not started
        // twice.
        if (form->qStavke->State() != ado::dsInsert)
            key(Qt::Key_Plus);
        set("KontoID", okonto("7510"));
        set("Opis", QString::fromUtf8(opis));
        set("Potrazni", QString::fromLatin1(iznos));
        key(Qt::Key_F12);
        EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return form->qStavke->FieldByName("ID").AsString();
    }
    // The current item's entry through "&KPI/PE", handled by the action.
    void kpi(std::function<void(TfrmObrtniciKPI&)> akcija) {
        bool otvoren = false;
        seam.onDialog([&](QDialog& d) {
            otvoren = true;
            d.show();
            akcija(*qobject_cast<TfrmObrtniciKPI*>(&d));
            return d.result();
        });
        form->btnKPI->click();
        EXPECT_TRUE(otvoren);
    }
    QString red(const QString& stavka) {
        // With no receipt the aggregate is NULL and the test expects an empty text. Two receipts
        // for one item would show as two parts joined by "; ", so a duplicate is caught as well.
        return skalar(
            knjigovodja(),
            "SELECT string_agg(PrimitakGotovina::numeric(19,2) || ' ' || PrimitakPDV::numeric(19,2), "
            "'; ') FROM ObrtniciKPI WHERE StavkaID = " +
                kljuc(stavka));
    }
    bool odbijeno() const {
        // All messages since the last seam.clear() are searched, because another notice may follow
        // the refusal. Each case therefore has to clear the seam first.
        for (const auto& s : seam.shown())
            if (s.text.contains(QStringLiteral("Datum je izvan perioda.")))
                return true;
        return false;
    }
};

TEST_F(KnjigaPrimitakaURazdoblju, AClosedMonthKeepsItsEntries) {
    framework::FormRegistry registar;
    crafts::registriraj(registar);
    framework::FormArgs args;
    args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
    args.VrijednostFiltera = QStringLiteral("Blagajna");
    form =
        qobject_cast<crafts::TfrmObrtniciKnjizenje*>(registar.create("TfrmObrtniciKnjizenje", nullptr, args));
    ASSERT_TRUE(form);
    form->show();
    key(Qt::Key_Plus);
    framework::Guard(
        [&] { form->qZaglavlja->FieldByName("Datum").SetValue(QDateTime(QDate(2026, 3, 20), QTime(0, 0))); });
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // This sale is entered and its entry given up, so an item of March without a receipt is at
    // hand for the "added" case once the month is closed.
    const QString druga =
        prodaja("Prodaja bez unosa", "80", [](TfrmObrtniciKPI& d) { d.btnOdustani->click(); });
    const QString prva =
        prodaja("Gotovinska prodaja", "250", [](TfrmObrtniciKPI& d) { d.btnPotvrdi->click(); });
    // The VAT is contained in the amount: 250,00 x 25 / 125 = 50,00.
    ASSERT_EQ(red(prva), "250.00 50.00");
    ASSERT_EQ(red(druga), "");

    zatvoriMart();
    const struct {
        const char* sto;
        bool druga;
        std::function<void(TfrmObrtniciKPI&)> akcija;
    } slucajevi[] = {
        {"changed", false,
         [](TfrmObrtniciKPI& d) {
             upisi(d.edtPrimitakGotovina, "300,00");
             d.btnPotvrdi->click();
         }},
        {"deleted", false,
         [this](TfrmObrtniciKPI& d) {
             seam.answer(QMessageBox::Yes, "Želite obrisati odabrani zapis?");
             d.btnObrisi->click();
         }},
        {"added", true, [](TfrmObrtniciKPI& d) { d.btnPotvrdi->click(); }},
    };
    for (const auto& k : slucajevi) {
        seam.clear();
        framework::Guard([&] { form->qStavke->Locate("ID", k.druga ? druga : prva, {}); });
        kpi(k.akcija);
        EXPECT_TRUE(odbijeno()) << k.sto << ": " << seam.lastText().toStdString();
        // Both items are checked after every case, since the cases share the same data and a
        // change let through in one would spoil the next.
        EXPECT_EQ(red(prva), "250.00 50.00") << k.sto;
        EXPECT_EQ(red(druga), "") << k.sto;
    }

    // March opened again: the change is saved.
    otvoriMart();
    seam.clear();
    framework::Guard([&] { form->qStavke->Locate("ID", prva, {}); });
    kpi([](TfrmObrtniciKPI& d) {
        upisi(d.edtPrimitakGotovina, "300,00");
        d.btnPotvrdi->click();
    });
    EXPECT_FALSE(odbijeno()) << seam.lastText().toStdString();
    // 300,00 x 25 / 125 = 60,00, so the VAT was worked out anew from the changed amount.
    EXPECT_EQ(red(prva), "300.00 60.00");
}

} // namespace
