/*
 * Checks that a progress window is freed by closing it, not by cancelling, and that the circular
 * one starts again from zero when shown.
 */
#include "framework/TfrmProgress.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace framework;

TEST(Progress, CancelOnlyFlagsAndClosingStopsTheAnimationAndFrees) {
    QPointer<TfrmProgress> p = new TfrmProgress;
    p->show();
    EXPECT_TRUE(p->tmrAnimacija->isActive());
    p->btnOdustani->click();
    p->btnOdustani->click();
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_TRUE(p->FAbrt);
    EXPECT_TRUE(p->isVisible());
    p->close();
    EXPECT_FALSE(p->tmrAnimacija->isActive());
    // No event loop runs in the test, so the deferred delete that closing has posted must be
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

TEST(Progress, CircularIndicatorShownOnCreationAndResetOnShow) {
    QPointer<TfrmProgressKruzni> k = new TfrmProgressKruzni;
    EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(k->Indikator->isVisible());
    k->Indikator->setPosition(13);
    // Positions wrap round: 13 reads back as 1.
    EXPECT_EQ(k->Indikator->Position(), 1);
    k->hide();
    k->show();
    EXPECT_EQ(k->Indikator->Position(), 0);
    k->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(k.isNull());
}
