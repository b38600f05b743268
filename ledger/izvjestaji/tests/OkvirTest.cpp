// The report frame as the bookkeeper meets it on several report forms: each group's check stops
// the run with its message (a table of forms, the control set to a choice left empty, and the
// message), the payment currency's controls follow their box, the debit condition takes whole
// amounts only, and a form's run writes the report of its filters.
#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "ledger/izvjestaji/Modul.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>

using namespace izvjestajitest;
using ledger::izvjestaji::TfrmFinancijskoIspis;

namespace {

// Drives report forms the way a user would and checks what each run leaves behind: the notice
// shown, the page in front, the state of the controls, the clipboard or the report's rows. A form
// is created by class name, shown and given the year 2026 by forma(), its controls are reached by
// object name through kontrola(), and btnPrikaziClick() starts the run. An expected dialog has its
// answer queued in the fixture's dialogs before the step that raises it. The figures compared are
// those of the fixture's ledger, so a change to its entries changes them here too.
class OkvirTest : public FiksturaPlana {
protected:
    // Empty at the start of every test, since the framework builds a new fixture object for each;
    // forma() fills it when first asked for a class.
    framework::FormRegistry registar;

    std::unique_ptr<TfrmFinancijskoIspis> forma(const char* klasa) {
        // Two forms requested in one test register the module once: the second request finds its
        // class already known.
        if (!registar.hasForm(QString::fromLatin1(klasa)))
            ledger::izvjestaji::registriraj(registar);
        std::unique_ptr<TfrmFinancijskoIspis> f(
            dynamic_cast<TfrmFinancijskoIspis*>(registar.create(QString::fromLatin1(klasa), nullptr, {})));
        // The fatal assertion returns without a value and so cannot stand in a function that
        // returns one. A failed creation is therefore recorded here and handed back as null.
        EXPECT_TRUE(f) << klasa;
        if (f) {
            // The period comes after FormShow, so nothing that FormShow puts in the dates can
            // replace the fixed year. Without a fixed year the expected rows would depend on the
            // day of the run.
            f->FormShow();
            f->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
            f->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
        }
        return f;
    }
    // Searches the whole tree below the form, so a control is found on whichever page or group it
    // sits. A name that belongs to a widget of another type counts as missing and gives null.
    template <class T> static T* kontrola(QWidget* f, const char* ime) {
        T* w = f->findChild<T*>(QString::fromLatin1(ime));
        EXPECT_TRUE(w) << ime;
        return w;
    }
};

TEST_F(OkvirTest, EachGroupLeftWithoutItsChoiceStopsTheRunWithItsMessageOnItsPage) {
    struct {
        const char *klasa, *radio, *poruka, *stranica;
    } const slucajevi[] = {
        {"TfrmFinancijskoIspisOtvoreneStavke", "rbPoslovniPartnerJedan", "Niste odabrali poslovnog partnera.",
         "tsOsnovno"},
        {"TfrmFinancijskoIspisOtvoreneStavke", "rbProjektJedan", "Niste odabrali projekt.", "tsProjekt"},
        {"TfrmFinancijskoIspisKarticaPoslovnihPartnera", "rbJedanDokument", "Niste odabrali dokument.",
         "tsDodatno"},
        {"TfrmFinancijskoIspisKarticaMjestaTroska", "rbMjestaTroskaJedan",
         "Niste odabrali profitni centar / mjesto troška.", "tsOsnovno"},
        {"TfrmFinancijskoIspisStanjePoKontima", "rbDokument", "Niste odabrali Dokument.", "tsOsnovno"},
        {"TfrmFinancijskoIspisStanjePoMjestuTroska", "rbOdDoKonta", "Niste odabrali konto.", "tsOsnovno"},
    };
    dialogs.allowUnscriptedNotices(false);
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string(s.klasa) + " " + s.radio);
        // Each row gets its own form. The first two rows use the same class, and on a shared one
        // the partner choice left empty by the first would still be set during the second.
        auto f = forma(s.klasa);
        ASSERT_TRUE(f);
        // The last page is brought to the front first, so where the expected page is another one,
        // the final check passes only if the run itself turned to it.
        f->pcMain->setCurrentIndex(f->pcMain->count() - 1);
        kontrola<QRadioButton>(f.get(), s.radio)->setChecked(true);
        dialogs.answer(QMessageBox::Ok, QString::fromUtf8(s.poruka));
        f->btnPrikaziClick();
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(s.poruka));
        EXPECT_EQ(f->pcMain->currentWidget()->objectName(), QString::fromLatin1(s.stranica));
    }
    // A currency chosen by its box but left empty, and a due date the analysis needs.
    auto f = forma("TfrmFinancijskoIspisOtvoreneStavke");
    kontrola<QCheckBox>(f.get(), "cbIspisiValutu")->setChecked(true);
    dialogs.answer(QMessageBox::Ok, "Niste odabrali valutu.");
    f->btnPrikaziClick();
    EXPECT_EQ(dialogs.lastText(), "Niste odabrali valutu.");
    auto a = forma("TfrmFinancijskoIspisStanjeAnalitike");
    kontrola<QCheckBox>(a.get(), "cbAnalizaOdDatumaValute")->setChecked(true);
    // A text that is no calendar date: the control takes it as typed, and the complaint comes only
    // from the run.
    kontrola<framework::TKWDateEdit>(a.get(), "dtpOdDatumaValute")->SetText("32.01.2026.");
    dialogs.answer(QMessageBox::Ok, "Od datuma dospjeća nije ispravno upisan.");
    a->btnPrikaziClick();
    EXPECT_EQ(dialogs.lastText(), "Od datuma dospjeća nije ispravno upisan.");
    // Zero here means that every answer queued above, in the table and after it, was used up by a
    // dialog.
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST_F(OkvirTest, TheCurrencyControlsFollowTheirBoxAndAmountsAreWhole) {
    auto f = forma("TfrmFinancijskoIspisKarticaPoslovnihPartnera");
    auto* valuta = kontrola<QComboBox>(f.get(), "leValutaOznaka");
    EXPECT_FALSE(valuta->isEnabled());
    kontrola<QCheckBox>(f.get(), "cbIspisiValutu")->setChecked(true);
    EXPECT_TRUE(valuta->isEnabled());
    // The shipped currencies are chosen by their mark: the dollar's is "$".
    valuta->setEditText("$");
    // Only the mark was typed; the name beside it is filled in by the form.
    EXPECT_EQ(kontrola<QLineEdit>(f.get(), "leValutaNaziv")->text(), "Američki dolar");
    // Unticking does more than disable the control: it also empties it, so no currency stays
    // behind unseen.
    kontrola<QCheckBox>(f.get(), "cbIspisiValutu")->setChecked(false);
    EXPECT_FALSE(valuta->isEnabled());
    EXPECT_EQ(valuta->currentText(), "");
    auto* iznos = kontrola<QLineEdit>(f.get(), "edtDugovni");
    EXPECT_FALSE(iznos->isEnabled());
    kontrola<QCheckBox>(f.get(), "cbDugovni")->setChecked(true);
    EXPECT_TRUE(iznos->isEnabled());
    // validate() takes the text and the cursor position by reference and may change them, hence
    // the named variables.
    int pos = 0;
    QString tekst = "12,5";
    // Compared with "not Acceptable" because a validator may call such a text either invalid or
    // merely unfinished. The minus in the next case is accepted.
    EXPECT_NE(iznos->validator()->validate(tekst, pos), QValidator::Acceptable);
    tekst = "-125";
    EXPECT_EQ(iznos->validator()->validate(tekst, pos), QValidator::Acceptable);
}

TEST_F(OkvirTest, TheAnalyticBalancesDueDatesStartThreeYearsBackAndEndOnTheToDate) {
    ledger::izvjestaji::registriraj(registar);
    // Built without forma(), which would overwrite the to-date after FormShow, while the due dates
    // compared below must agree with the to-date that FormShow leaves.
    std::unique_ptr<QWidget> f(registar.create("TfrmFinancijskoIspisStanjeAnalitike", nullptr, {}));
    auto* forma = dynamic_cast<TfrmFinancijskoIspis*>(f.get());
    ASSERT_TRUE(forma);
    forma->FormShow();
    // Read from the form, not written as a constant, so the test holds in any year: a to-date in
    // 2026 expects 01.01.2023 as the first due date.
    const QDate doDatuma = forma->dtpDoDatuma->Date().toDateTime().date();
    ASSERT_TRUE(doDatuma.isValid());
    auto datum = [&](const char* ime) {
        return kontrola<framework::TKWDateEdit>(f.get(), ime)->Date().toDateTime().date();
    };
    EXPECT_EQ(datum("dtpOdDatumaValute"), QDate(doDatuma.year() - 3, 1, 1));
    EXPECT_EQ(datum("dtpDoDatumaValute"), doDatuma);
}

TEST_F(OkvirTest, TheStatementsCurrencyGroupIsCaptionedAsAPaymentCurrency) {
    for (const auto& [klasa, naslov] :
         {std::pair{"TfrmFinancijskoIspisIzvodOtvorenihStavki", "Valuta plaćanja:"},
          std::pair{"TfrmFinancijskoIspisOtvoreneStavke", "Valuta:"}}) {
        auto f = forma(klasa);
        ASSERT_TRUE(f);
        // The group is reached as the parent of its check box; the cast gives null if the box sits
        // directly on some other kind of widget.
        auto* grupa =
            qobject_cast<QGroupBox*>(kontrola<QCheckBox>(f.get(), "cbIspisiValutu")->parentWidget());
        ASSERT_TRUE(grupa);
        EXPECT_EQ(grupa->title(), QString::fromUtf8(naslov)) << klasa;
    }
}

TEST_F(OkvirTest, AFromCostCentreProposesItselfAsTheUpperBoundAndAllEmptiesTheRange) {
    auto f = forma("TfrmFinancijskoIspisPregledPoMjestuTroska");
    // Typing the lower bound alone is enough: the range button, the upper bound and its name are
    // expected to follow without being touched.
    kontrola<QComboBox>(f.get(), "leOdOznakeMjestaTroska")->setEditText("02");
    EXPECT_TRUE(kontrola<QRadioButton>(f.get(), "rbOdDoMjestaTroska")->isChecked());
    EXPECT_EQ(kontrola<QComboBox>(f.get(), "leDoOznakeMjestaTroska")->currentText(), "02");
    EXPECT_EQ(kontrola<QLineEdit>(f.get(), "leDoNazivaMjestaTroska")->text(), "Prodaja");
    f->btnPrikaziClick();
    const QString html = procitaj();
    // Worked by hand: 250,00 debit less 1.000,00 credit is -750,00, shown as a credit balance of
    // 750,00 and as a signed difference. The closing empty string is a row without text.
    EXPECT_EQ(redovi(html), (QStringList{"02|Prodaja|250,00|1.000,00|0,00|750,00|-750,00", ""}));
    EXPECT_TRUE(html.contains("<tr><td><b>Mjesto troška:</b></td><td>02 Prodaja</td></tr>"));
    kontrola<QRadioButton>(f.get(), "rbSvaMjestaTroska")->click();
    EXPECT_EQ(kontrola<QComboBox>(f.get(), "leOdOznakeMjestaTroska")->currentText(), "");
    EXPECT_EQ(kontrola<QComboBox>(f.get(), "leDoOznakeMjestaTroska")->currentText(), "");
}

// "Sva" after the centre "Uprava" was chosen: the cost-centre card leaves it in its look-up and
// prints every centre (Prodaja's 250,00 beside Uprava's 400,00); the open items' cost-centre box
// empties it.
TEST_F(OkvirTest, AllCostCentresKeepTheCardsChosenCentreAndEmptyTheOthers) {
    const struct {
        const char *klasa, *ostaje;
    } slucajevi[] = {
        {"TfrmFinancijskoIspisKarticaMjestaTroska", "Uprava"},
        {"TfrmFinancijskoIspisOtvoreneStavke", ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.klasa);
        auto f = forma(s.klasa);
        ASSERT_TRUE(f);
        // Looked up directly because not every form has to have this box, and kontrola() would
        // record its absence as a failure.
        if (auto* prikaz = f->findChild<QCheckBox*>("cbPrikazProfitnogCentraMjestaTroska"))
            prikaz->click();
        kontrola<QRadioButton>(f.get(), "rbMjestaTroskaJedan")->click();
        auto* mjesto = kontrola<QComboBox>(f.get(), "leMjestoTroska");
        mjesto->setEditText("Uprava");
        auto* sva = kontrola<QRadioButton>(f.get(), "rbMjestaTroskaSvi");
        sva->click();
        EXPECT_TRUE(sva->isChecked());
        EXPECT_EQ(mjesto->currentText(), QString::fromUtf8(s.ostaje));
    }
    // A fresh card, this time run to the end: the centre still standing in the look-up must not
    // narrow the report once all centres are chosen.
    auto f = forma("TfrmFinancijskoIspisKarticaMjestaTroska");
    kontrola<QRadioButton>(f.get(), "rbMjestaTroskaJedan")->click();
    kontrola<QComboBox>(f.get(), "leMjestoTroska")->setEditText("Uprava");
    kontrola<QRadioButton>(f.get(), "rbMjestaTroskaSvi")->click();
    f->btnPrikaziClick();
    const QStringList svi = redovi(procitaj());
    EXPECT_TRUE(svi.contains("Profitni centar / mjesto troška: Prodaja")) << svi.join("\n").toStdString();
    EXPECT_TRUE(svi.contains("30.09.2026.|TEM|4|Najam|250,00|0,00|250,00|0,00|250,00"));
}

// A mouse event on a widget, as the window delivers it.
void mysem(QWidget* w, QEvent::Type t) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    // The fifth argument is the set of buttons still held: none once the left one is released, the
    // left one otherwise.
    QMouseEvent e(t, p, w->mapToGlobal(p), Qt::LeftButton,
                  t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Delivered synchronously, so the handler and any dialog it raises are finished on return, and
    // the event can live on the stack.
    QCoreApplication::sendEvent(w, &e);
}

TEST_F(OkvirTest, TheBottomPanelShowsTheNextRunsStatementOnce) {
    // The open-items card: a double click switches it on (and says so), the run puts the
    // statement on the clipboard, the run after that does not; a second double click switches
    // it off.
    auto f = forma("TfrmFinancijskoIspisOtvoreneStavke");
    auto* panel = kontrola<QWidget>(f.get(), "Panel1");
    dialogs.answer(QMessageBox::Ok, "Prikaz upita aktiviran.");
    mysem(panel, QEvent::MouseButtonDblClick);
    EXPECT_EQ(dialogs.lastText(), "Prikaz upita aktiviran.");
    QClipboard* c = QGuiApplication::clipboard();
    // Emptied before the run, so the statement found afterwards can only come from it.
    c->clear();
    dialogs.answer(QMessageBox::Ok, "SQL.Text je u Clipboardu...");
    f->btnPrikaziClick();
    EXPECT_TRUE(c->text().contains("FinancijskoOtvorenost(")) << c->text().toStdString();
    // Emptied again to show that the switch lasts for one run: the next one must leave the
    // clipboard as it is.
    c->clear();
    f->btnPrikaziClick();
    EXPECT_EQ(c->text(), "");
    // The run has used the switch up, so this double click turns it on again and only the
    // following one turns it off.
    dialogs.answer(QMessageBox::Ok, "Prikaz upita aktiviran.");
    mysem(panel, QEvent::MouseButtonDblClick);
    dialogs.answer(QMessageBox::Ok, "Prikaz upita deaktiviran.");
    mysem(panel, QEvent::MouseButtonDblClick);
    EXPECT_EQ(dialogs.lastText(), "Prikaz upita deaktiviran.");
    f->btnPrikaziClick();
    EXPECT_EQ(c->text(), "");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);

    // The analytic balance: a click switches it on silently, the run shows the statement.
    auto a = forma("TfrmFinancijskoIspisStanjeAnalitike");
    // On this form a button release is enough and no answer is queued for it; the one dialog
    // expected is the statement itself, during the run.
    mysem(kontrola<QWidget>(a.get(), "Panel1"), QEvent::MouseButtonRelease);
    dialogs.answer(QMessageBox::Ok, "Query:");
    a->btnPrikaziClick();
    EXPECT_TRUE(dialogs.lastText().startsWith("Query:\r\n\r\nSELECT ")) << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().contains("GROUP BY s.PoslovniPartnerID"));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST_F(OkvirTest, AFormsRunWritesTheReportOfItsFilters) {
    auto f = forma("TfrmFinancijskoIspisStanjePoKontima");
    kontrola<QRadioButton>(f.get(), "rbDokument")->setChecked(true);
    // The document's name is read from the database by its ID, so the text typed is exactly the
    // one stored there.
    kontrola<QComboBox>(f.get(), "leNazivDokumenta")
        ->setEditText(skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(bi)));
    f->btnPrikaziClick();
    // The row with an empty first cell: debit and credit agree at 1.400,00, and so do the two
    // balances at 900,00.
    EXPECT_TRUE(redovi(procitaj()).contains("|1.400,00|1.400,00|900,00|900,00"));
}

} // namespace
