// Posting templates of the craftsmen's posting screen, as the bookkeeper meets them in the
// received invoices (a debit document). His first purchase, material 100,00 on 4000 with input
// VAT 25,00 on 1400 and 125,00 paid from the bank account 1000, has no template: kept as one
// without the partner, it is stored when the headers page is shown again, as factors of the
// first item (0,25 debit on 1400, 1,25 credit on 1000). The next purchase of 33,33 on 4000
// takes it: 8,33 on 1400 (8,3325) and 41,66 on 1000 (41,6625), to the cent. A credit document
// offers nothing.
#include "crafts/Modul.h"
#include "crafts/RegistriObrtnika.h"
#include "crafts/TfrmObrtniciKnjizenje.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace obrtnicitest;

namespace {

// Drives the posting screen by keys and field values and judges the result by the rows stored in
// the database. A test opens the screen with otvori, makes a voucher's header with temeljnica,
// adds items with stavka and compares the texts that stavke and predlosci build. The members form
// and opis are shared between these steps: stavka types the opis left by the last temeljnica, so a
// header comes first. Questions the screen will ask must be answered in seam before the step that
// raises them.
class PredlosciTemeljnica : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Obrt obrt;
    // Becomes null by itself when zatvori deletes the form, so a second zatvori returns at once
    // and the hook set in SetUp hands out null instead of a dangling pointer.
    QPointer<crafts::TfrmObrtniciKnjizenje> form;
    QString opis; // the current voucher's invoice

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        // Static, because googletest builds a new fixture for each test: the first craftsman is
        // named T1, the next T2.
        static int n = 0;
        obrt = noviObrt("T" + QString::number(++n));
        // The lambda reads form when it is called, not now, so it gives whichever screen is open
        // at that moment.
        postaviKuke(obrt.ro, [this] { return QList<QWidget*>{form.data()}; });
        // The test vouchers are dated by a day of April 2026, inside this period.
        razdobljeObrtnika("2026-04-01", "2026-04-30");
        postavkeObrtnika(
            {{"KnjizenjeGodina", "2026"}, {"AutomatskoKnjizenjeR2Racuna", "0"}, {"Predlosci", "0"}});
        // Templates are shared by every entity: a test's own start from none.
        vlasnik().Execute("DELETE FROM ObrtniciPredlozakZaglavlja");
    }
    void TearDown() override {
        // The screen goes first, while the hooks it was working with are still in place.
        zatvori();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    void zatvori() {
        if (!form)
            return;
        // Items are cancelled before the header they belong to; a query that is not being edited
        // is left alone.
        for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
            if (ado::InEditModes(q->State()))
                framework::Guard([&] { q->Cancel(); });
        delete form.data();
    }
    void otvori(const char* dokument) {
        zatvori();
        framework::FormRegistry registar;
        // The registry is needed for the creation alone; the form lives on after it goes out of
        // scope, owned by this fixture until zatvori.
        crafts::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        args.VrijednostFiltera = QString::fromUtf8(dokument);
        form = qobject_cast<crafts::TfrmObrtniciKnjizenje*>(
            registar.create("TfrmObrtniciKnjizenje", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
    }
    void key(int k) {
        framework::Guard([&] {
            // FormKeyDown gets its own copy, so whatever it does to its argument, FormKeyUp still
            // receives the key that was pressed.
            int down = k;
            form->FormKeyDown(down, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    }
    void set(const char* polje, const QVariant& v) {
        framework::Guard([&] { form->qStavke->FieldByName(polje).SetValue(v); });
    }
    QString temeljnica(int dan) {
        // Plus begins a header on this page and an item on the other, so the headers page must be
        // in front. Leaving the items page is also the moment a voucher marked as template is
        // stored.
        if (form->pcZaglavljaStavke->currentWidget() != form->tsZaglavlja)
            framework::Guard([&] { form->pcZaglavljaStavke->setCurrentWidget(form->tsZaglavlja); });
        // The day makes the text differ between vouchers of one test: U-3, U-9, U-10.
        opis = QStringLiteral("U-%1").arg(dan);
        key(Qt::Key_Plus);
        framework::Guard([&] {
            form->qZaglavlja->FieldByName("Datum").SetValue(QDateTime(QDate(2026, 4, dan), QTime(0, 0)));
        });
        key(Qt::Key_F12);
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. A
        // refused header stays in insert, and the last message then tells why.
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return form->qZaglavlja->FieldByName("ID").AsString();
    }
    void stavka(const char* konto, const char* dug, const char* pot) {
        // Plus is pressed just when no new item is open yet, so an item already begun is filled
        // instead of a second one.
        if (form->qStavke->State() != ado::dsInsert)
            key(Qt::Key_Plus);
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
        set("KontoID", okonto(QString::fromLatin1(konto)));
        set("Opis", opis);
        set("Dugovni", QString::fromLatin1(dug));
        set("Potrazni", QString::fromLatin1(pot));
        key(Qt::Key_F12);
        // Back in browse means the item was accepted. On a refusal the last message is printed
        // with the failure.
        EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    // Gives number, account, debit and credit of each item in their order, as in "1 4000 100.00
    // 0.00; 2 1400 25.00 0.00".
    QString stavke(const QString& z) {
        return skalar(
            knjigovodja(),
            "SELECT string_agg(s.RedniBroj || ' ' || k.Konto || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
            "s.Potrazni::numeric(19,2), '; ' ORDER BY s.RedniBroj) FROM ObrtniciStavke s JOIN "
            "ObrtniciKontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
                kljuc(z));
    }
    // Lists the templates as account, partner ("-" for none), side and lines; factors take six
    // decimals. For a header without lines the inner string_agg is NULL, which makes its whole
    // text NULL, and the outer string_agg skips it. Such a template is therefore seen by counting
    // headers, not here.
    QString predlosci() {
        return skalar(
            knjigovodja(),
            "SELECT string_agg(k.Konto || ' ' || COALESCE(z.PoslovniPartnerID::text, '-') || ' ' || "
            "st.Naziv || ':' || (SELECT string_agg(l.RedniBroj || ' ' || lk.Konto || ' ' || "
            "l.Dugovni::numeric(19,6) || ' ' || l.Potrazni::numeric(19,6), ', ' ORDER BY l.RedniBroj) "
            "FROM ObrtniciPredlozakStavke l JOIN ObrtniciKontniPlan lk ON lk.ID = l.KontoID WHERE "
            "l.ZaglavljeID = z.ID), '; ') FROM ObrtniciPredlozakZaglavlja z JOIN ObrtniciKontniPlan k "
            "ON k.ID = z.KontoID JOIN Strane st ON st.ID = z.StranaID");
    }
};

TEST_F(PredlosciTemeljnica, AVoucherKeptAsTemplateFillsTheNextOne) {
    otvori("Ulazni računi");
    const QString prva = temeljnica(3);
    // Both answers are queued before stavka, because saving the first item asks the two questions
    // one after the other. No to the partner is what puts "-" in the template's text below.
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Nema predloška.\r\nUpamtiti temeljnicu kao predložak?"));
    seam.answer(QMessageBox::No, QString::fromUtf8("Upamtiti poslovnog partnera?"));
    stavka("4000", "100", "0");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    seam.clear();
    stavka("1400", "25", "0");
    stavka("1000", "0", "125");
    // Only the first item asks.
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    // Nothing is stored while the voucher is still being typed: its later items would be missing
    // from the template. The page change on the next line writes it.
    EXPECT_EQ(predlosci().toStdString(), "");
    framework::Guard([&] { form->pcZaglavljaStavke->setCurrentWidget(form->tsZaglavlja); });
    EXPECT_EQ(predlosci().toStdString(), "4000 - Dugovna:1 1400 0.250000 0.000000, 2 1000 0.000000 1.250000");
    EXPECT_EQ(stavke(prva).toStdString(), "1 4000 100.00 0.00; 2 1400 25.00 0.00; 3 1000 0.00 125.00");

    const QString druga = temeljnica(9);
    seam.clear();
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Dodati po predlošku?"));
    stavka("4000", "33.33", "0");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // The rounded amounts still balance: 33,33 + 8,33 = 41,66.
    EXPECT_EQ(stavke(druga).toStdString(), "1 4000 33.33 0.00; 2 1400 8.33 0.00; 3 1000 0.00 41.66");
    // Applied, not kept again.
    framework::Guard([&] { form->pcZaglavljaStavke->setCurrentWidget(form->tsZaglavlja); });
    EXPECT_EQ(predlosci().toStdString(), "4000 - Dugovna:1 1400 0.250000 0.000000, 2 1000 0.000000 1.250000");

    // No: the voucher stays as typed.
    const QString treca = temeljnica(10);
    seam.clear();
    seam.answer(QMessageBox::No, QString::fromUtf8("Dodati po predlošku?"));
    stavka("4000", "40", "0");
    // No answer left over proves that the question was asked.
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(stavke(treca).toStdString(), "1 4000 40.00 0.00");
    if (ado::InEditModes(form->qStavke->State()))
        framework::Guard([&] { form->qStavke->Cancel(); });

    // A bank statement is a credit document: no offer.
    otvori("Bankovni izvod");
    temeljnica(11);
    seam.clear();
    stavka("4000", "100", "0");
    // The stem is searched for, so it catches each wording used above: "predloška", "predložak"
    // and "predlošku".
    for (const auto& s : seam.shown())
        EXPECT_FALSE(s.text.contains(QString::fromUtf8("predlo"))) << s.text.toStdString();
}

// A template begun by hand in "Predlošci" (its header, no items yet) offers nothing: the voucher
// kept as template then fills that template, which stays the only one of its document and account.
// By hand: 100,00 on 4000 with 25,00 on 1400 and 125,00 on 1000 gives the factors 0,25 and 1,25,
// and the side of the first item, debit.
TEST_F(PredlosciTemeljnica, AVoucherKeptAsTemplateFillsTheTemplateBegunByHand) {
    otvori("Ulazni računi");
    {
        framework::FormRegistry registar;
        crafts::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        std::unique_ptr<crafts::TfrmObrtniciPredlosci> r(qobject_cast<crafts::TfrmObrtniciPredlosci*>(
            registar.create("TfrmObrtniciPredlosci", nullptr, args)));
        ASSERT_TRUE(r);
        r->show();
        r->dbnCommand->Button(framework::nbInsert)->click();
        framework::Guard([&] {
            r->qMain->FieldByName("DokumentKnjizenjaID").SetAsString(odokument("Ulazni računi"));
            r->qMain->FieldByName("KontoID").SetAsString(okonto("4000"));
            // Credit on purpose, the opposite of what the voucher will give: the debit expected at
            // the end shows that the side is taken from the voucher's first item.
            r->qMain->FieldByName("StranaID")
                .SetAsString(skalar(knjigovodja(), "SELECT ID FROM Strane WHERE Naziv = 'Potražna'"));
            seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            r->qMain->Post();
        });
        ASSERT_EQ(r->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    // Counted, since predlosci leaves out a header that has no lines.
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM ObrtniciPredlozakZaglavlja"), "1");

    const QString prva = temeljnica(3);
    seam.clear();
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Nema predloška.\r\nUpamtiti temeljnicu kao predložak?"));
    seam.answer(QMessageBox::No, QString::fromUtf8("Upamtiti poslovnog partnera?"));
    stavka("4000", "100", "0");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    stavka("1400", "25", "0");
    stavka("1000", "0", "125");
    // Cleared after the items, so that the check below covers just the storing of the template,
    // which has to pass without a question.
    seam.clear();
    framework::Guard([&] { form->pcZaglavljaStavke->setCurrentWidget(form->tsZaglavlja); });
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(predlosci().toStdString(), "4000 - Dugovna:1 1400 0.250000 0.000000, 2 1000 0.000000 1.250000");
    // Still one header: the lines went into the one begun by hand, and none was added beside it.
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM ObrtniciPredlozakZaglavlja"), "1");
    EXPECT_EQ(stavke(prva).toStdString(), "1 4000 100.00 0.00; 2 1400 25.00 0.00; 3 1000 0.00 125.00");
}

} // namespace
