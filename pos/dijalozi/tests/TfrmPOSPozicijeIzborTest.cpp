// The floor plan's current table: the raised frame and the picture moved inside it, following
// the typed number; without a current position no table is raised until one is chosen.
#include "pos/dijalozi/TfrmPOSPozicijeIzbor.h"

#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

class IzborPozicije : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs dijalozi;

    void SetUp() override {
        c.Execute("DELETE FROM POSBlagajnaPozicije");
        c.Execute(
            "INSERT INTO POSBlagajnaPozicije (prName, prOznaka, prWidth, prHeight, stName, stOznaka, stLeft, "
            "stTop, stWidth, stHeight) VALUES ('soba1', 'Terasa', 400, 300, 'stol1', 1, 10, 10, 80, 60), "
            "('soba1', 'Terasa', 400, 300, 'stol2', 2, 110, 10, 80, 60)");
    }
    void TearDown() override { c.Execute("DELETE FROM POSBlagajnaPozicije"); }

    std::unique_ptr<pos::dijalozi::TfrmPOSPozicijeIzbor> otvori(int tekuca) {
        auto d = std::make_unique<pos::dijalozi::TfrmPOSPozicijeIzbor>(nullptr, c);
        d->TekucaPozicija = tekuca;
        d->show();
        QApplication::processEvents();
        return d;
    }
    static QRect slika(pos::dijalozi::TfrmPOSPozicijeIzbor& d, const QString& stol) {
        return d.PanelStola(stol)->findChild<QLabel*>(stol + "_IMG")->geometry();
    }
    static bool podignut(pos::dijalozi::TfrmPOSPozicijeIzbor& d, const QString& stol) {
        return d.PanelStola(stol)->property("tekuci").toBool();
    }
};

TEST_F(IzborPozicije, CurrentPositionIsRaisedAndTheFrameFollowsTheTypedNumber) {
    auto d = otvori(2);
    // 80 x 60: the current table's picture 70 x 31 at (5, 24), the other 80 x 36 at (0, 24).
    EXPECT_TRUE(podignut(*d, "stol2"));
    EXPECT_FALSE(podignut(*d, "stol1"));
    EXPECT_EQ(slika(*d, "stol2"), QRect(5, 24, 70, 31));
    EXPECT_EQ(slika(*d, "stol1"), QRect(0, 24, 80, 36));
    d->edtPozicija->setText("1");
    d->edtPozicijaChange();
    EXPECT_TRUE(podignut(*d, "stol1"));
    EXPECT_FALSE(podignut(*d, "stol2"));
    // The picture moves with the frame and keeps the size it got at the build.
    EXPECT_EQ(slika(*d, "stol2"), QRect(0, 24, 70, 31));
    EXPECT_EQ(slika(*d, "stol1"), QRect(5, 24, 80, 36));
    d->btnPotvrdiClick();
    EXPECT_EQ(d->result(), framework::mrOk);
}

TEST_F(IzborPozicije, WithoutACurrentPositionNoTableIsRaised) {
    auto d = otvori(0);
    EXPECT_FALSE(podignut(*d, "stol1"));
    EXPECT_FALSE(podignut(*d, "stol2"));
    EXPECT_TRUE(d->edtPozicija->text().isEmpty());
    // Empty: confirming does nothing.
    d->btnPotvrdiClick();
    EXPECT_EQ(d->result(), 0);
}

TEST_F(IzborPozicije, EmptyLayoutGivesAnEmptyPlanThatCannotBeConfirmed) {
    c.Execute("DELETE FROM POSBlagajnaPozicije");
    auto d = otvori(0);
    EXPECT_TRUE(d->prostori.isEmpty());
    EXPECT_FALSE(d->TekuciStol());
    d->edtPozicija->setText("3");
    d->edtPozicijaChange();
    EXPECT_TRUE(d->edtPozicija->text().isEmpty());
    d->btnPotvrdiClick();
    EXPECT_EQ(d->result(), 0);
}

} // namespace
