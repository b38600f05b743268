// The till, shift and working-day choice: the shift proposed by the hour, the number pad's
// zoom, the entity's tills with their printers, and the working-day guard of the shift
// dialog (a closed day blocks, an earlier open day comes first).
#include "pos/prodaja/IzborSmjene.h"
#include "IsporuceniRedoviBlagajne.h"
#include "pos/prodaja/TfrmIzborPOSBlagajne.h"
#include "pos/prodaja/TfrmIzborPOSSmjeneIDatuma.h"

#include "framework/TKWDateEdit.h"
#include "framework/TfrmPorukaDaNe.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

using namespace pos::prodaja;

namespace {

// The shift hours are 6, 14 and 22, and a shift counts from its own hour on: 14 already gives
// index 1, while 21 still does. At 3 o'clock no shift has begun that day, so the first one (index
// 0) is expected, not the night shift that began the evening before.
TEST(ZadanaSmjena, LastShiftWhoseHourHasComeElseTheFirst) {
    const QList<SmjenaBlagajne> smjene = {
        {"a", "Jutarnja", 1, 6}, {"b", "Popodnevna", 2, 14}, {"c", "Noćna", 3, 22}};
    const struct {
        int sat, indeks;
    } slucajevi[] = {{15, 1}, {23, 2}, {3, 0}, {6, 0}, {14, 1}, {21, 1}, {22, 2}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(ZadanaSmjena(smjene, s.sat), s.indeks) << s.sat;
    // With no shifts there is no first one to fall back on, so the result is -1 and not 0, which
    // would point past the end of the list.
    EXPECT_EQ(ZadanaSmjena({}, 10), -1);
}

TEST(ZoomTipkovnice, SettingWhenANumberElseTheTills) {
    // The setting is text with a decimal comma, so "1,5" must read as 1.5. Empty, blank and
    // non-numeric text all yield the second argument, here 1.25.
    const struct {
        const char* postavka;
        double zoom;
    } slucajevi[] = {{"1,5", 1.5}, {"2", 2.0}, {"", 1.25}, {"  ", 1.25}, {"velik", 1.25}};
    for (const auto& s : slucajevi)
        EXPECT_DOUBLE_EQ(ZoomTipkovnice(QString::fromUtf8(s.postavka), 1.25), s.zoom) << s.postavka;
}

// A shipped shift by its mark, name and hour.
QString smjena(const QString& uvjet) {
    // The tests compare ids as plain strings, so the row's id is brought to upper case in braces,
    // the form in which the shift dialog returns it in POSSmjenaID.
    return "{" + postest::isporuceniRed(testsupport::connMain(), "POSBlagajnaSmjene", uvjet).toUpper() + "}";
}

// Two entities; the first has tills 10, 2 (with receipt printer 4) and 7, the second till 2.
class IzborBlagajne : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs dijalozi;
    QString ro, drugi, pj, printer, blagajna2;

    void SetUp() override {
        // Every test starts with no day recorded for any till. The tests that need an open or
        // closed day add it themselves.
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
        // The entities, their units and tills as the administrator saves them in their registers.
        ro = postest::uViticama(postest::subjektIzRegistra({{"Naziv", "Konoba d.o.o."}}));
        drugi = postest::uViticama(postest::subjektIzRegistra({{"Naziv", "Drugi d.o.o."}}));
        pj = postest::uViticama(postest::jedinicaIzRegistra(ro, {{"Naziv", "Konoba Mali Lošinj"}}));
        const QString pjDrugog = postest::uViticama(postest::jedinicaIzRegistra(drugi, {{"Naziv", "Drugi"}}));
        const QString racuni = postest::uViticama(postest::racuniKrajnjePotrosnje(c));
        // The bar's receipt printer 4, added in the printers' register by the suite's first test.
        const QString postoji =
            c.ExecuteScalar("SELECT ID::text FROM POSPrinteri WHERE Oznaka = 4").toString();
        // The printer may be there already or be saved just now; either way its id ends up in the
        // same upper-case, braced form.
        printer = "{" +
                  (postoji.isEmpty()
                       ? postest::spremiURegistarPOS(
                             "TfrmPOSPrinteri", {{"Oznaka", 4}, {"Naziv", "Šank"}, {"NazivPrintera", "pos4"}})
                       : postoji)
                      .toUpper() +
                  "}";
        // Adds the unit and the document type that all four tills need to the fields given, and
        // returns the new till's id in braces. The field list is taken by value, so appending to
        // it leaves the caller's list alone.
        const auto blagajna = [&racuni](const QString& subjekt, const QString& jedinica,
                                        postest::PoljaRegistraPOS polja) {
            polja << qMakePair(QString("PoslovnaJedinicaID"), QVariant(jedinica))
                  << qMakePair(QString("DefDokumentFakturiranjaID"), QVariant(racuni));
            return postest::uViticama(postest::spremiURegistarPOS("TfrmPOSBlagajne", polja, subjekt));
        };
        // The tills are saved as 10, 2, 7, so a list sorted by number cannot come from the order
        // of saving.
        blagajna(ro, pj, {{"Oznaka", 10}, {"Naziv", "Terasa"}});
        blagajna2 = blagajna(ro, pj,
                             {{"Oznaka", 2},
                              {"Naziv", "Šank"},
                              {"POSPrinterID", printer},
                              {"UkljuciTouchScreen", 1},
                              {"KeybNumPad_zoom", 1.2},
                              {"UvijekIdentificirajDjelatnika", 1}});
        blagajna(ro, pj, {{"Oznaka", 7}, {"Naziv", "Sala"}});
        // This till has the same number 2 as one of the first entity's, so a choice made by number
        // alone could pick the wrong one.
        blagajna(drugi, pjDrugog, {{"Oznaka", 2}, {"Naziv", "Tuđa"}});
    }
};

TEST_F(IzborBlagajne, EntitysTillsByNumberWithTheirPrinters) {
    const QList<BlagajnaZaIzbor> b = UcitajBlagajne(c, ro);
    // Three of the four saved tills: the second entity's till 2 must not appear.
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[0].Oznaka, 2);
    EXPECT_EQ(b[1].Oznaka, 7);
    EXPECT_EQ(b[2].Oznaka, 10);
    EXPECT_EQ(b[0].POSPrinterOznaka, 4);
    EXPECT_EQ(b[0].POSPrinterNaziv, "Šank");
    EXPECT_TRUE(b[0].UkljuciTouchScreen);
    EXPECT_TRUE(b[0].UvijekIdentificirajDjelatnika);
    EXPECT_DOUBLE_EQ(b[0].KeybNumPad_zoom, 1.2);
    // A till saved without a printer reports -1, and one saved without a zoom reports 1.0.
    EXPECT_EQ(b[1].POSPrinterOznaka, -1);
    EXPECT_DOUBLE_EQ(b[1].KeybNumPad_zoom, 1.0);
    EXPECT_FALSE(b[1].UkljuciTouchScreen);
}

TEST_F(IzborBlagajne, ChoiceFillsTheResultsAndTheSettingOverridesTheZoom) {
    // Till 2 is preset and the setting says 1,5, which must win over the till's own zoom of 1.2.
    TfrmIzborPOSBlagajne d(nullptr, c, ro, 2, "1,5");
    EXPECT_TRUE(d.poruka.isEmpty());
    ASSERT_EQ(d.cbBlagajna->currentIndex(), 0); // the preset till
    // isHidden tells whether the label itself was hidden, so the check does not depend on the
    // dialog being on the screen.
    EXPECT_FALSE(d.labPOSPrinterNaziv->isHidden());
    testsupport::SlikaProzora(d, "pos-izbor-blagajne.png", QSize(420, 200));
    d.btnIzaberiClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.DefaultPOSBlagajna, 2);
    EXPECT_EQ(d.DefaultPOSBlagajnaID, blagajna2);
    EXPECT_EQ(d.OznakaPosPrintera, 4);
    EXPECT_EQ(d.DefaultPoslovnaJedinicaID, pj);
    EXPECT_TRUE(d.UkljuciTouchScreen);
    EXPECT_TRUE(d.UvijekIdentificirajDjelatnika);
    EXPECT_DOUBLE_EQ(d.KeybNumPad_zoom, 1.5);

    // A till without a printer hides the printer line and gives -1.
    d.cbBlagajna->setCurrentIndex(1);
    EXPECT_TRUE(d.labPOSPrinterNaziv->isHidden());
    d.btnIzaberiClick();
    EXPECT_EQ(d.DefaultPOSBlagajna, 7);
    EXPECT_EQ(d.OznakaPosPrintera, -1);
    // The setting holds for whichever till is chosen: till 7 has no zoom of its own and would
    // otherwise give 1.0.
    EXPECT_DOUBLE_EQ(d.KeybNumPad_zoom, 1.5);
}

TEST_F(IzborBlagajne, NothingChosenKeepsThePresetAndOneTillIsFilledIn) {
    // With several tills and no preset nothing is selected, and the button must then leave the
    // dialog open and its results untouched.
    TfrmIzborPOSBlagajne vise(nullptr, c, ro);
    EXPECT_EQ(vise.cbBlagajna->currentIndex(), -1);
    vise.btnIzaberiClick();
    EXPECT_EQ(vise.result(), 0);
    EXPECT_EQ(vise.DefaultPOSBlagajna, 0);
    EXPECT_TRUE(vise.DefaultPOSBlagajnaID.isEmpty());

    TfrmIzborPOSBlagajne jedna(nullptr, c, drugi);
    EXPECT_EQ(jedna.cbBlagajna->currentIndex(), 0);
    jedna.btnIzaberiClick();
    EXPECT_EQ(jedna.DefaultPOSBlagajna, 2);
    EXPECT_DOUBLE_EQ(jedna.KeybNumPad_zoom, 1.0); // no setting: the till's

    const QString prazna = postest::uViticama(postest::subjektIzRegistra({{"Naziv", "Bez blagajni"}}));
    TfrmIzborPOSBlagajne nijedna(nullptr, c, prazna);
    // The missing tills are reported through the text in poruka, which is filled as soon as the
    // dialog is constructed.
    EXPECT_EQ(nijedna.poruka, "Nisu definirane POS blagajne u matičnim podacima.\r\n");
}

// The shipped shifts 1 (from 6), 2 (from 14) and 3 (from 22); till 2 works on 10 March 2026.
class IzborSmjene : public IzborBlagajne {
protected:
    QString jutarnja, popodnevna;
    // A fixed day, so that the days 6, 8 and 9 March in the tests below are always earlier ones.
    const QDate radni{2026, 3, 10};

    void SetUp() override {
        // Must come first: the helpers below use the entity, unit and till that it saves.
        IzborBlagajne::SetUp();
        jutarnja = smjena("Oznaka = '1' AND Naziv = 'Jutarnja' AND OdSati = 6");
        popodnevna = smjena("Oznaka = '2' AND Naziv = 'Popodnevna' AND OdSati = 14");
        smjena("Oznaka = '3' AND Naziv = 'Noćna' AND OdSati = 22");
        // Exactly three shifts, since the tests rely on positions in the list, such as index 1 for
        // the afternoon.
        ASSERT_EQ(c.ExecuteScalar("SELECT count(*) FROM POSBlagajnaSmjene").toInt(), 3);
    }
    // Till 2's day, open or closed, in the till statuses' register.
    void dan(const QDate& d, bool zakljucena) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_FALSE(postest::spremiURegistarPOS("TfrmPOSStatusiBlagajne",
                                                 {{"PoslovnaJedinicaID", pj},
                                                  {"POSBlagajnaID", blagajna2},
                                                  {"Datum", QDateTime(d, QTime(0, 0))},
                                                  {"Zakljucena", zakljucena ? 1 : 0}},
                                                 ro)
                         .isEmpty());
    }
    std::unique_ptr<TfrmIzborPOSSmjeneIDatuma> dijalog(int sat) {
        return std::make_unique<TfrmIzborPOSSmjeneIDatuma>(nullptr, c, ro, pj, blagajna2, radni,
                                                           QDateTime(radni, QTime(sat, 0)));
    }
    // Answers the next dialog with the given result. The expected text names 8 March, so it suits
    // only tests in which that is the earlier open day.
    void odgovori(int rezultat) {
        dijalozi.onDialog([rezultat](QDialog& d) {
            auto* p = dynamic_cast<framework::TfrmPorukaDaNe*>(&d);
            EXPECT_TRUE(p);
            // EXPECT_TRUE does not stop the function, so the pointer is checked again before use.
            if (p) {
                EXPECT_EQ(p->windowTitle(), "ZAKLJUČAK POS BLAGAJNE");
                EXPECT_EQ(p->labPoruka->text(),
                          "Blagajna nije zaključena za datum 08.03.2026.!\r\n\r\nŽelite nastaviti?");
            }
            return rezultat;
        });
    }
};

TEST_F(IzborSmjene, DayGuardOfTheTill) {
    DanBlagajne d(c, pj, blagajna2);
    EXPECT_EQ(d.Provjeri(radni).ishod, DanBlagajne::Ishod::Dopusten);
    dan(QDate(2026, 3, 8), false);
    dan(QDate(2026, 3, 9), true);
    const DanBlagajne::Provjera p = d.Provjeri(radni);
    // The closed 9 March is passed over and the open 8 March is found behind it.
    EXPECT_EQ(p.ishod, DanBlagajne::Ishod::PrethodniOtvoren);
    EXPECT_EQ(p.dan, QDate(2026, 3, 8));
    // For a closed day the closure is reported first, although 8 March is still open before it. 8
    // March itself is allowed, because an open day does not stand in its own way.
    EXPECT_EQ(d.Provjeri(QDate(2026, 3, 9)).ishod, DanBlagajne::Ishod::Zakljucen);
    EXPECT_EQ(d.Provjeri(QDate(2026, 3, 8)).ishod, DanBlagajne::Ishod::Dopusten);
}

TEST_F(IzborSmjene, ProposedShiftAndTheChoice) {
    auto d = dijalog(15);
    ASSERT_TRUE(d->Pripremi());
    EXPECT_EQ(d->cbSmjena->currentIndex(), 1);
    EXPECT_FALSE(d->edtDatum->isEnabled());
    EXPECT_EQ(d->edtDatum->Date().toDate(), radni);
    EXPECT_TRUE(d->labUpozorenje->text().isEmpty());
    testsupport::SlikaProzora(*d, "pos-izbor-smjene.png", QSize(460, 220));
    d->btnIzaberiClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->POSSmjenaID, popodnevna);
    EXPECT_EQ(d->POSSmjenaOZNAKA, 2);
    EXPECT_EQ(d->POSDatum, radni);
}

// "Ne" makes Pripremi fail. "Da" moves both the result and the date box to the open day before
// anything is chosen, and the button then accepts without a further question.
TEST_F(IzborSmjene, EarlierOpenDayAskedAtShowing) {
    dan(QDate(2026, 3, 8), false);
    odgovori(framework::mrCancel); // "Ne"
    EXPECT_FALSE(dijalog(9)->Pripremi());

    odgovori(framework::mrOk); // "Da"
    auto d = dijalog(9);
    ASSERT_TRUE(d->Pripremi());
    EXPECT_EQ(d->POSDatum, QDate(2026, 3, 8));
    EXPECT_EQ(d->edtDatum->Date().toDate(), QDate(2026, 3, 8));
    EXPECT_EQ(d->labUpozorenje->text(), "POS BLAGAJNA NIJE ZAKLJUČENA!");
    d->btnIzaberiClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // The shift still follows the hour of the clock, 9, although the date has moved back.
    EXPECT_EQ(d->POSSmjenaID, jutarnja);
    EXPECT_EQ(d->POSDatum, QDate(2026, 3, 8));
}

TEST_F(IzborSmjene, ClosedDayBlocksAndAnEarlierOpenDayMovesTheDate) {
    auto d = dijalog(9);
    ASSERT_TRUE(d->Pripremi());
    // The day is closed only after Pripremi has succeeded, so it is the button that has to check
    // it again.
    dan(radni, true);
    d->btnIzaberiClick();
    EXPECT_EQ(d->labUpozorenje->text(), "POS BLAGAJNA JE ZAKLJUČENA!");
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_TRUE(d->POSSmjenaID.isEmpty());

    // Days 6 and 8 left open: each "&Izaberi" moves one day back, so the cashier ends on the
    // earliest open day.
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    dan(QDate(2026, 3, 6), false);
    dan(QDate(2026, 3, 8), false);
    // Each answer is queued before the click that raises its message. From 10 March the nearest
    // open day is 8 March, and from there 6 March.
    dijalozi.answer(QMessageBox::Ok, "POZOR!\r\n\r\nBlagajna nije zaključena za datum 08.03.2026.!");
    d->btnIzaberiClick();
    EXPECT_EQ(d->POSDatum, QDate(2026, 3, 8));
    dijalozi.answer(QMessageBox::Ok, "Blagajna nije zaključena za datum 06.03.2026.!");
    d->btnIzaberiClick();
    EXPECT_EQ(d->POSDatum, QDate(2026, 3, 6));
    EXPECT_EQ(d->labUpozorenje->text(), "POS BLAGAJNA NIJE ZAKLJUČENA!");
    // Nothing is open before 6 March, so the third click raises no message and accepts.
    d->btnIzaberiClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->POSDatum, QDate(2026, 3, 6));
}

// The warning beside the date never squeezes the date: the cashier still reads which day it is.
TEST_F(IzborSmjene, TheClosedDaysWarningLeavesTheDateWhole) {
    auto d = dijalog(9);
    ASSERT_TRUE(d->Pripremi());
    d->show();
    // Widths are settled only once the shown window has processed its events. The second round,
    // after the click, lets the layout make room for the warning text.
    QApplication::processEvents();
    dan(radni, true);
    d->btnIzaberiClick();
    QApplication::processEvents();
    ASSERT_EQ(d->labUpozorenje->text(), "POS BLAGAJNA JE ZAKLJUČENA!");
    EXPECT_GE(d->edtDatum->width(), d->edtDatum->sizeHint().width())
        << "the date box is " << d->edtDatum->width() << " wide of the " << d->edtDatum->sizeHint().width()
        << " it needs";
    EXPECT_GE(d->labUpozorenje->width(), d->labUpozorenje->sizeHint().width());
}

// The shipped shifts are gone only inside the check's transaction, so the suite's other tests keep
// them.
TEST_F(IzborSmjene, NoShiftsClosesTheChoice) {
    // The dialog reads through the same connection, so it sees the deletion although it is never
    // committed.
    c.BeginTrans();
    c.Execute("DELETE FROM POSBlagajnaSmjene");
    dijalozi.answer(QMessageBox::Ok, "Nisu definirane POS smjene u matičnim podacima.");
    // The result is kept and checked after the rollback, so the shifts are back before any
    // expectation is evaluated. Later tests count on finding all three in SetUp.
    const bool pripremljen = dijalog(9)->Pripremi();
    c.RollbackTrans();
    EXPECT_FALSE(pripremljen);
    // No answer left over means the message about missing shifts was really shown.
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
}

} // namespace
