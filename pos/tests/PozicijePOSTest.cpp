// The floor plan editor: moving and resizing limits, where new rooms and tables go, free
// object names, the checks of a row; and the window drawing a new room with two tables
// from an empty plan, a table dragged past its room's edge and the geometry saved, and events
// other than the mouse's passed on.
#include "pos/postavke/PozicijePOS.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/postavke/TfrmPOSPozicije.h"
#include "pos/tests/IsporuceniRedoviBlagajne.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace pos::postavke;

TEST(PozicijePOS, MovesAndResizesStayWithinLimits) {
    const QSize soba(200, 100);
    EXPECT_EQ(OgraniciPomak({-5, 10}, soba), QPoint(1, 10));    // past the left edge
    EXPECT_EQ(OgraniciPomak({10, -1}, soba), QPoint(10, 1));    // past the top
    EXPECT_EQ(OgraniciPomak({190, 10}, soba), QPoint(170, 10)); // 30 pixels stay inside
    EXPECT_EQ(OgraniciPomak({10, 90}, soba), QPoint(10, 70));
    EXPECT_EQ(OgraniciPomak({170, 70}, soba), QPoint(170, 70));
    EXPECT_EQ(OgraniciVelicinu({50, 50}, {20, 60}), QSize(50, 60)); // 20 wide is refused, 60 high taken
    EXPECT_EQ(OgraniciVelicinu({50, 50}, {31, 30}), QSize(31, 50));
}

TEST(PozicijePOS, NewRoomsAndTablesFindTheirPlace) {
    EXPECT_EQ(NoviPolozajProstora({}), QPoint(10, 10));
    EXPECT_EQ(NoviPolozajProstora({QRect(10, 10, 100, 100), QRect(10, 120, 300, 150)}), QPoint(10, 280));
    int visina = 0;
    EXPECT_EQ(NoviPolozajStola({}, {200, 100}, visina), QPoint(10, 10));
    EXPECT_EQ(visina, 100);
    // 10 + 50 + 60 < 200: the next place to the right.
    EXPECT_EQ(NoviPolozajStola({QRect(10, 10, 50, 50)}, {200, 100}, visina), QPoint(70, 10));
    EXPECT_EQ(visina, 100);
    // 90 + 50 + 60 >= 200: a new row; its bottom 60 within 60 of 100, so the room grows by 50.
    EXPECT_EQ(NoviPolozajStola({QRect(10, 10, 50, 50), QRect(90, 10, 50, 50)}, {200, 100}, visina),
              QPoint(10, 70));
    EXPECT_EQ(visina, 150);
    EXPECT_EQ(NoviPolozajStola({QRect(10, 10, 150, 30)}, {220, 200}, visina), QPoint(10, 50));
    EXPECT_EQ(visina, 200);

    EXPECT_EQ(NoviIndexZaName("stol", {}), "stol1");
    EXPECT_EQ(NoviIndexZaName("stol", {"soba1", "stol1", "stol2"}), "stol3");
    EXPECT_EQ(NoviIndexZaName("soba", {"soba1", "stol1", "stol2"}), "soba2");
    // From 3 (one more than the last "stol" object's place, 2); "stol3" is taken, so up by the two
    // such objects.
    EXPECT_EQ(NoviIndexZaName("stol", {"soba1", "stol3", "stol2"}), "stol5");
}

TEST(PozicijePOS, RowNeedsNameRoomAndNumber) {
    auto& c = testsupport::connMain();
    const struct {
        ZapisPOS z;
        const char* poruka;
    } slucajevi[] = {
        {{{"Naziv", "stol 1"}, {"prOznaka", "Terasa"}, {"stOznaka", "1"}}, ""},
        {{{"Naziv", " "}, {"prOznaka", "Terasa"}, {"stOznaka", "1"}}, "Morate upisati naziv."},
        {{{"Naziv", "stol 1"}, {"prOznaka", ""}, {"stOznaka", "1"}}, "Morate upisati oznaku prostora."},
        {{{"Naziv", "stol 1"}, {"prOznaka", "Terasa"}, {"stOznaka", "0"}},
         "Morate upisati brojčanu oznaku stola."},
    };
    for (const auto& s : slucajevi) {
        const std::vector<GreskaPOS> g = ProvjeriPoziciju(c, s.z);
        EXPECT_EQ(g.empty() ? QString() : g.front().poruka, s.poruka);
    }
}

namespace {

class PozicijeForma : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &c;
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        h.UpisiAktivnost = [this](const QString&, const QString&, const QString& forma, const QString&,
                                  const QString& podaci) {
            if (forma == "Dodavanje nove pozicije")
                aktivnosti << podaci;
        };
        c.Execute("DELETE FROM POSBlagajnaPozicije");
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
    std::string redak(int stol) {
        return c
            .ExecuteScalar(
                QStringLiteral("SELECT concat_ws('|', Naziv, prOznaka, prName, prLeft, prTop, prWidth, "
                               "prHeight, stName, stLeft, stTop, stWidth, stHeight, "
                               "coalesce(stInitCjenik::text, 'null')) FROM POSBlagajnaPozicije WHERE "
                               "stOznaka = %1")
                    .arg(stol))
            .toString()
            .toStdString();
    }
    void misem(QWidget* w, QEvent::Type t, QPoint global) {
        QMouseEvent e(t, QPointF(5, 5), QPointF(global), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    ado::TADOConnection& c = testsupport::connMain();
    QStringList aktivnosti;
    testsupport::ScriptedDialogs seam;
};

} // namespace

TEST_F(PozicijeForma, ARoomWithTwoTablesIsDrawnAndSaved) {
    // The price levels are named by the session till's unit.
    const QString ro = postest::subjektIzRegistra({{"Naziv", "Terasa d.o.o."}});
    const QString pj =
        postest::jedinicaIzRegistra(ro, {{"Naziv", "Terasa"}, {"PrikaziEkstraCjenikKao", "Noćna"}});
    // The unit's register shows no caption of the price levels 3 to 7, so the seventh's is written
    // directly.
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE FakturiranjePoslovneJedinice SET PrikaziCjenik7Kao = 'Sezona' WHERE ID = '" + pj + "'");
    ASSERT_FALSE(postest::spremiURegistarPOS(
                     "TfrmPOSBlagajne",
                     {{"Oznaka", 3},
                      {"Naziv", "Vani"},
                      {"PoslovnaJedinicaID", postest::uViticama(pj)},
                      {"DefDokumentFakturiranjaID", postest::uViticama(postest::racuniKrajnjePotrosnje(c))}},
                     ro)
                     .isEmpty());
    TfrmPOSPozicije f(nullptr, "POS blagajna", *NadjiRegistarPOS("TfrmPOSPozicije"), ro, 3);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    QStringList razine;
    for (int i = 0; i < f.cmbInicijalniCjenik->count(); ++i)
        razine << f.cmbInicijalniCjenik->itemText(i);
    EXPECT_EQ(razine, QStringList({"Prodajna", "Akcijska", "Noćna", "Cjenik 1", "Cjenik 2", "Cjenik 3",
                                   "Cjenik 4", "Sezona"}));

    // An empty plan: only a new room can be chosen; an empty label keeps the dialog open.
    seam.onShownDialog([](QDialog& d) {
        auto& dlg = static_cast<TfrmPOSPozicijePorukaInsert&>(d);
        EXPECT_TRUE(dlg.rbNovi->isChecked());
        EXPECT_FALSE(dlg.rbPostojeci->isEnabled());
        dlg.btnPotvrdi->click();
        EXPECT_TRUE(dlg.isVisible());
        dlg.edtNoviProstor->setText("Terasa");
        dlg.btnPotvrdi->click();
    });
    f.qMain->Insert();
    ASSERT_EQ(f.qMain->State(), ado::dsInsert);
    f.chkInicijalniCjenik->setChecked(false);
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    EXPECT_EQ(redak(1), "stol 1|Terasa|soba1|10|10|100|100|stol1|10|10|50|50|null");
    EXPECT_EQ(aktivnosti, QStringList{"prOznaka: Terasa\r\nprName: "});

    // The next table goes into the room of the current row: the room is 100 wide, so a new row
    // (10 + 50 + 10), and its bottom is too near the room's, which grows by 50.
    seam.onShownDialog([](QDialog& d) {
        auto& dlg = static_cast<TfrmPOSPozicijePorukaInsert&>(d);
        EXPECT_TRUE(dlg.rbPostojeci->isChecked());
        EXPECT_EQ(dlg.cmbProstori->currentText(), "Terasa");
        dlg.btnPotvrdi->click();
    });
    f.qMain->Insert();
    f.cmbInicijalniCjenik->setCurrentIndex(1);
    EXPECT_TRUE(f.chkInicijalniCjenik->isChecked());
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    EXPECT_EQ(redak(2), "stol 2|Terasa|soba1|10|10|100|150|stol2|10|70|50|50|1");
    EXPECT_EQ(redak(1), "stol 1|Terasa|soba1|10|10|100|150|stol1|10|10|50|50|null"); // the room in every row

    // Dragged 200 pixels left, the second table stops at left 1 of its room; the button saves it.
    QFrame* stol = f.Objekt("stol2");
    ASSERT_NE(stol, nullptr);
    misem(stol, QEvent::MouseButtonPress, {500, 500});
    EXPECT_EQ(f.qMain->FieldByName("stName").AsString(), "stol2"); // the click selects its row
    misem(stol, QEvent::MouseMove, {300, 500});
    misem(stol, QEvent::MouseButtonRelease, {300, 500});
    EXPECT_EQ(stol->pos(), QPoint(1, 70));
    f.dbnPC->Button(framework::nbCancel)->click(); // the first press put the row into editing
    stol = f.Objekt("stol2");
    misem(stol, QEvent::MouseButtonPress, {500, 500});
    misem(stol, QEvent::MouseMove, {300, 500});
    misem(stol, QEvent::MouseButtonRelease, {300, 500});
    f.btnSpremiPozicije->click();
    EXPECT_EQ(redak(2), "stol 2|Terasa|soba1|10|10|100|150|stol2|1|70|50|50|1");

    // Other events reaching a table or its picture are no mouse's: they go on to the control,
    // the table stays in its place and its row is not taken into editing.
    stol = f.Objekt("stol2");
    QWidget* slika = stol->findChild<QLabel*>("stol2_IMG");
    ASSERT_NE(slika, nullptr);
    const QRect mjesto = stol->geometry();
    for (QWidget* w : {static_cast<QWidget*>(stol), slika}) {
        // A key no control of the window handles comes back unaccepted once it went through all.
        QKeyEvent tipka(QEvent::KeyPress, Qt::Key_F13, Qt::NoModifier);
        QApplication::sendEvent(w, &tipka);
        EXPECT_FALSE(tipka.isAccepted()) << w->objectName().toStdString();
        QWheelEvent kotacic(QPointF(5, 5), QPointF(mjesto.center()), {}, QPoint(0, -120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &kotacic);
    }
    EXPECT_EQ(stol->geometry(), mjesto);
    EXPECT_FALSE(ado::InEditModes(f.qMain->State()));
    // A table's picture follows its size.
    stol->resize(80, 60);
    EXPECT_EQ(slika->geometry(), QRect(0, 24, 80, 36));
    stol->resize(mjesto.size());
    testsupport::SlikaProzora(f, "pos-pozicije.png", QSize(1100, 760));
}
