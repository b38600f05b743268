// The purchasing settings, the insight and the document-list print as a program user with the
// purchasing rights: a new user's settings row stored at once and the period saved; the insight
// listing only receipt notes and opening the chosen one in the purchase document window; a
// number range of receipt notes printed one after another, silent refusals of a bad range.
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmNabavaIspisDokumenata.h"
#include "goods/nabava/TfrmNabavaKnjizenje.h"
#include "goods/nabava/TfrmNabavaPostavke.h"
#include "goods/nabava/TfrmNabavaUvid.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "testsupport/TipkanjeUGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Each test begins with NabavaPostavke emptied and the fixture's unit flagged for purchasing.
// Documents are put straight into the database by dokument(), and otvori() then creates the form
// through the form registry, so a test drives it by its own widgets and reads the result from the
// form's dataset, the tables or the printed file. Documents have to be there before the form opens
// or lists them, since the forms show what the database holds at that moment.
class PostavkeUvidIspis : public SkladisniDokumentFixture {
protected:
    // IDs of the two document kinds, filled in SetUp and passed to dokument() as vrsta.
    QString prijemni, narudzbe;
    // One counter serves both kinds: receipt note, order, receipt note get 1, 2, 3. GoogleTest
    // builds a new fixture object for each test, so numbering starts again at 1.
    int broj = 0, godina = QDate::currentDate().year();
    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        // The first test expects exactly one settings row after opening the form, which holds only
        // if the table starts empty.
        auto& v = testsupport::vlasnikVeze(db());
        // The home currencies and their periods are the shipped ones.
        v.Execute("DELETE FROM NabavaPostavke");
        db().Execute("UPDATE FakturiranjePoslovneJedinice SET Nabava = 1 WHERE ID = " + lit(pj));
        prijemni = isporucenaVrsta("Prijemni listovi", "PL", "Prijemni list");
        narudzbe = isporucenaVrsta("Narudžbenica dobavljaču", "ND", "Narudžbenice dobavljaču");
    }
    // Stores a document dated the 10th of the given month of this year, with one item line, and
    // returns the header's ID. As the third document of a test, dokument(prijemni, 4, "R-2") is
    // dated 10 April and numbered 3.
    QString dokument(const QString& vrsta, int mjesec, const QString& urBroj) {
        // The first arg() fills %1 to %3 in one pass; each later one fills the lowest placeholder
        // left, so the calls must keep the order year, month, number, partner with invoice number.
        // The month is padded to two digits for the ISO date.
        const QString z = skladisniId(
            QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, "
                    "Datum, Broj, PoslovniPartnerID, URBroj) VALUES (%1, %2, %3, '%4-%5-10', %6, %7, %8)")
                .arg(lit(ro), lit(pj), lit(vrsta))
                .arg(godina)
                .arg(mjesec, 2, 10, QLatin1Char('0'))
                .arg(++broj)
                .arg(lit(partner), rtl::QuotedStr(urBroj)));
        db().Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina) VALUES (" +
            lit(z) + ", 1, " + lit(roba[0]) + ", 3)");
        return z;
    }
    // The name must be the one F is registered under, because the cast gives null for another
    // class. The form has no parent, so the returned pointer owns it; FormShow is called by hand
    // as the window itself is not shown here.
    template <class F> std::unique_ptr<F> otvori(const char* ime) {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        framework::FormArgs a;
        a.Modul = "Nabava";
        std::unique_ptr<F> d(qobject_cast<F*>(framework::FormRegistry::instance().create(ime, nullptr, a)));
        EXPECT_TRUE(d);
        d->FormShow();
        return d;
    }
};

TEST_F(PostavkeUvidIspis, ANewUsersSettingsRowIsStoredAtOnceAndThePeriodSaved) {
    seam.allowUnscriptedNotices(true);
    framework::shellHooks().connMain = veza.get();
    auto d = otvori<goods::nabava::TfrmNabavaPostavke>("TfrmNabavaPostavke");
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Nabava - Postavke"));
    // Cancelling must leave the row in place, which proves that opening the form stored it and not
    // the confirm button.
    d->btnOdustani->click();
    EXPECT_EQ(tekst("SELECT count(*) FROM NabavaPostavke"), "1");
    // The second form is built before the assignment destroys the first. It must find the stored
    // row and not add another.
    d = otvori<goods::nabava::TfrmNabavaPostavke>("TfrmNabavaPostavke");
    d->findChild<QDateEdit*>("KnjizenjeOdDatuma")->setDate(QDate(godina, 3, 1));
    d->findChild<QDateEdit*>("KnjizenjeDoDatuma")->setDate(QDate(godina, 3, 31));
    d->btnPotvrdi->click();
    // The window count rides along with the dates, so one text checks both: a second row would
    // make it end in "|2".
    EXPECT_EQ(tekst("SELECT to_char(KnjizenjeOdDatuma, 'DD.MM.') || '-' || to_char(KnjizenjeDoDatuma, "
                    "'DD.MM.') || '|' "
                    "|| count(*) OVER () FROM NabavaPostavke"),
              "01.03.-31.03.|1");
}

// The insight's list is for reading: an invoice number typed over a document's, and the row
// left, leaves the saved document as it was.
TEST_F(PostavkeUvidIspis, TheInsightsListTakesNoTypedChanges) {
    seam.allowUnscriptedNotices(true);
    ASSERT_TRUE(upisiPostavkeNabave(*veza, QDate(godina, 1, 1), QDate(godina, 12, 31)));
    dokument(prijemni, 2, "R-1");
    dokument(prijemni, 4, "R-2");
    auto d = otvori<goods::nabava::TfrmNabavaUvid>("TfrmNabavaUvid");
    d->btnPrikazi->click();
    ASSERT_EQ(d->qMain->RecordCount(), 2);
    d->qMain->First();
    testsupport::UpisiUCelijuINapustiRed(*d->grdMain, "URA broj", "R-77");
    // Browse state rules out a change still held in the dataset, which the count in the table
    // below could not show.
    EXPECT_EQ(d->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE URBroj = 'R-77'"), "0");
}

TEST_F(PostavkeUvidIspis, TheInsightListsOnlyReceiptNotesAndOpensTheChosenOne) {
    seam.allowUnscriptedNotices(true);
    ASSERT_TRUE(upisiPostavkeNabave(*veza, QDate(godina, 1, 1), QDate(godina, 12, 31)));
    dokument(prijemni, 2, "R-1");
    // The order shares its month with R-1, so only its kind can keep it out of the list.
    dokument(narudzbe, 2, "N-1");
    const QString b = dokument(prijemni, 4, "R-2");
    auto d = otvori<goods::nabava::TfrmNabavaUvid>("TfrmNabavaUvid");
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Nabava - Uvid"));
    d->btnPrikazi->click();
    ASSERT_EQ(d->qMain->RecordCount(), 2);
    EXPECT_EQ(d->qMain->FieldByName("URA broj").AsString(), "R-1");
    // Every row marked and unmarked, the current row kept.
    d->qMain->Last();
    // Standing on the last row makes a jump back to the first one visible.
    d->btnOznaciSve->click();
    EXPECT_EQ(d->grdMain->selectionModel()->selectedRows().size(), 2);
    EXPECT_EQ(d->qMain->FieldByName("URA broj").AsString(), "R-2");
    d->btnOdznaciSve->click();
    EXPECT_TRUE(d->grdMain->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(d->qMain->FieldByName("URA broj").AsString(), "R-2");
    // The period: only April.
    d->rbPeriodOd->setChecked(true);
    // Of the receipt notes dated 10 February and 10 April, only the second lies within these
    // bounds.
    d->meOdDatuma->setText(QString("01.04.%1.").arg(godina));
    d->meDoDatuma->setText(QString("30.04.%1.").arg(godina));
    d->btnPrikazi->click();
    ASSERT_EQ(d->qMain->RecordCount(), 1);
    EXPECT_EQ(d->qMain->FieldByName("ID").AsString(), b);
    d->btnOtvoriDokument->click();
    // The insight hands back no pointer to the window it opens, so the test looks for it among the
    // application's top-level widgets.
    goods::nabava::TfrmNabavaKnjizenje* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<goods::nabava::TfrmNabavaKnjizenje*>(w))
            f = k;
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->qZaglavlja->Active()) << seam.lastText().toStdString();
    EXPECT_EQ(f->qZaglavlja->FieldByName("ID").AsString(), b);
    // The window must be gone before the double click, or the next search could find this one and
    // pass without a new one.
    delete f;
    // A double click on the row opens it the same way.
    d->grdMain->doubleClicked(d->grdMain->model()->index(0, 0));
    // Without the reset, the pointer to the deleted window would satisfy the check below even if
    // nothing had opened.
    f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<goods::nabava::TfrmNabavaKnjizenje*>(w))
            f = k;
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->qZaglavlja->Active()) << seam.lastText().toStdString();
    EXPECT_EQ(f->qZaglavlja->FieldByName("ID").AsString(), b);
    delete f;
}

TEST_F(PostavkeUvidIspis, ANumberRangeOfReceiptNotesIsPrintedOneAfterAnother) {
    seam.allowUnscriptedNotices(true);
    dokument(prijemni, 2, "R-1");
    dokument(prijemni, 3, "R-2");
    dokument(prijemni, 3, "R-3");
    auto d = otvori<goods::nabava::TfrmNabavaIspisDokumenata>("TfrmNabavaIspisDokumenata");
    EXPECT_EQ(d->leDokument->text(), "Prijemni listovi");
    // The form proposes the whole span of existing numbers, here 1 to 3.
    EXPECT_EQ(d->edtOdBroja->text(), "1");
    EXPECT_EQ(d->edtDoBroja->text(), "3");
    // Unticking the selling prices unticks the margin.
    d->cbIspisiProdajneCijene->setChecked(false);
    EXPECT_FALSE(d->cbIspisiMarzu->isChecked());
    // Ticking the margin alone does not hold while the selling prices are off.
    d->cbIspisiMarzu->setChecked(true);
    EXPECT_FALSE(d->cbIspisiMarzu->isChecked());
    // A range from 0 or ending below its start prints nothing.
    const QString datoteka = framework::izvjestaj::reportEnvironment().reportFile(false);
    // With any earlier report removed, the file's existence tells whether a click printed. It is
    // still absent after the loop, so opening it later proves that the range 2 to 3 wrote it.
    QFile::remove(datoteka);
    for (const auto& [od, doB] : {std::pair{"0", "3"}, std::pair{"3", "2"}}) {
        d->edtOdBroja->setText(od);
        d->edtDoBroja->setText(doB);
        d->btnPrikazi->click();
        EXPECT_FALSE(QFile::exists(datoteka)) << od << "-" << doB;
    }
    d->edtOdBroja->setText("2");
    d->edtDoBroja->setText("3");
    d->btnPrikazi->click();
    QFile f(datoteka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(f.readAll());
    // The "<" closes the number, so a heading such as "br. 10" would not match.
    EXPECT_FALSE(html.contains("Prijemni listovi br. 1<"));
    EXPECT_TRUE(html.contains("Prijemni listovi br. 2"));
    EXPECT_TRUE(html.contains("Prijemni listovi br. 3"));
    // Two notes need a single break between them.
    EXPECT_EQ(html.count("page-break-after: always"), 1);
}

// Beside the numbers: leaving "Od broja:" moves "Do datuma:" to a from-date other than 1 January,
// and their own "T" sets the whole year with the number range of that year.
TEST_F(PostavkeUvidIspis, TheNumberFieldsDateRuleAndButtons) {
    seam.allowUnscriptedNotices(true);
    dokument(prijemni, 2, "R-1");
    dokument(prijemni, 3, "R-2");
    dokument(prijemni, 3, "R-3");
    auto d = otvori<goods::nabava::TfrmNabavaIspisDokumenata>("TfrmNabavaIspisDokumenata");
    d->dtpOdDatuma->setText(QString("10.03.%1.").arg(godina));
    // The signal is emitted directly in place of moving the focus out of the field.
    d->edtOdBroja->editingFinished();
    EXPECT_EQ(d->dtpDoDatuma->Date().toDate(), QDate(godina, 3, 10));
    d->dtpOdDatuma->setText(QString("01.01.%1.").arg(godina));
    d->edtOdBroja->editingFinished();
    // The date is still 10 March from the step before; had the rule applied to 1 January, it would
    // have moved there.
    EXPECT_EQ(d->dtpDoDatuma->Date().toDate(), QDate(godina, 3, 10));
    QGroupBox* brojevi = nullptr;
    for (QGroupBox* g : d->findChildren<QGroupBox*>())
        if (g->title() == "Broj dokumenta:")
            brojevi = g;
    ASSERT_TRUE(brojevi);
    QStringList slova;
    QPushButton* t = nullptr;
    for (QPushButton* b : brojevi->findChildren<QPushButton*>()) {
        slova << b->text();
        if (b->text() == "T")
            t = b;
    }
    // findChildren gives siblings in the order they were added, so this fixes the buttons' order
    // as well as their letters.
    EXPECT_EQ(slova, QStringList({"D", "G", "T", "J"}));
    ASSERT_TRUE(t);
    // The field already held a proposed number, so it is spoiled first: the 3 expected below can
    // then come only from the button.
    d->edtDoBroja->setText("0");
    t->click();
    EXPECT_EQ(d->dtpOdDatuma->Date().toDate(), QDate(godina, 1, 1));
    EXPECT_EQ(d->dtpDoDatuma->Date().toDate(), QDate(godina, 12, 31));
    EXPECT_EQ(d->edtOdBroja->text(), "1");
    EXPECT_EQ(d->edtDoBroja->text(), "3");
}

} // namespace
