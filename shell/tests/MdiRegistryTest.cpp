// The window registry of the main window: tabs, title bar, switching and closing.
#include "shell/MdiRegistry.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritForm.h"
#include "shell/CommandLine.h"
#include "shell/TouchKeyboard.h"
#include "shell/frmMain.h"
#include "testsupport/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace shell;

TEST(MdiRegistryText, TabTextOfANewWindowAndAfterACaptionChange) {
    struct Case {
        const char* naslov;
        const char* kartica;
        const char* inicijali;
    } cases[] = {
        {"Financijsko knjigovodstvo - Knjiženje", "FK - Knjiženje", "FK Knjiženje"},
        {"Financijsko knjigovodstvo - Knjiženje: Temeljnica", "FK - Knjiženje: Temeljnica",
         "FK Knjiženje: Temeljnica"},
        {"Prodaja - Prodajni cjenik", "P - Prodajni cjenik", "P Prodajni cjenik"},
        {"A - B", "A - B", "A B"},
        {"Bez crtice", "Bez crtice", "Bez crtice"},
        {"Ulaz-izlaz - Pregled", "U - zlaz - Pregled", "U zlaz - Pregled"},
        {"Pregled čekova - X", "PČ - X", "Pč X"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TekstKarticeForme(QString::fromUtf8(c.naslov)), QString::fromUtf8(c.kartica)) << c.naslov;
        EXPECT_EQ(InicijaliNaslova(QString::fromUtf8(c.naslov)), QString::fromUtf8(c.inicijali)) << c.naslov;
    }
    EXPECT_EQ(InicijaliNaslova("-"), "- ");
}

class MdiRegistry : public ::testing::Test {
protected:
    MdiRegistry() {
        setCommandLine(CommandLine(QStringList()));
        main.show();
    }
    QWidget* prozor(const QString& naslov) {
        QWidget* w = KreirajFormu([naslov](QWidget*) {
            auto* f = new QWidget;
            f->setWindowTitle(naslov);
            return f;
        });
        QApplication::processEvents();
        return w;
    }
    static void obrisiZatvorene() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    QStringList kartice() const {
        QStringList t;
        for (int i = 0; i < main.tsMain->count(); ++i)
            t << main.tsMain->tabText(i);
        return t;
    }
    QWidget* naprijed() const {
        QMdiSubWindow* sub = main.mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    testsupport::ScriptedDialogs dialogs;
    TfrmMain main{false};
};

TEST_F(MdiRegistry, OpenSwitchByTabAndClose) {
    EXPECT_FALSE(main.pnlTitleBar->isVisible());
    QWidget* fk = prozor(QString::fromUtf8("Financijsko knjigovodstvo - Knjiženje"));
    QWidget* cjenik = prozor("Prodaja - Prodajni cjenik");
    ASSERT_TRUE(fk && cjenik);
    EXPECT_EQ(kartice(), QStringList({QString::fromUtf8("FK - Knjiženje"), "P - Prodajni cjenik"}));
    EXPECT_TRUE(main.pnlTitleBar->isVisible());
    EXPECT_EQ(main.lblTitle->text(), "Prodaja - Prodajni cjenik");
    EXPECT_EQ(main.tsMain->currentIndex(), 1);
    // The window opened over a maximised one fills the area as well, not only in its state.
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(cjenik->parentWidget())->isMaximized());
    EXPECT_EQ(cjenik->parentWidget()->size(), main.mdiArea->viewport()->size());

    // A click on the first tab brings its window forward.
    main.tsMain->setCurrentIndex(0);
    main.tsMainChange();
    QApplication::processEvents();
    EXPECT_EQ(naprijed(), fk);
    EXPECT_EQ(main.lblTitle->text(), QString::fromUtf8("Financijsko knjigovodstvo - Knjiženje"));

    // Activating a window by itself selects its tab.
    main.mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cjenik->parentWidget()));
    QApplication::processEvents();
    EXPECT_EQ(main.tsMain->currentIndex(), 1);

    // A caption change renames the tab.
    fk->setWindowTitle(QString::fromUtf8("Financijsko knjigovodstvo - Knjiženje: Temeljnica"));
    EXPECT_EQ(main.tsMain->tabText(0), QString::fromUtf8("FK Knjiženje: Temeljnica"));

    qobject_cast<QMdiSubWindow*>(fk->parentWidget())->close();
    obrisiZatvorene();
    EXPECT_EQ(kartice(), QStringList({"P - Prodajni cjenik"}));
    EXPECT_TRUE(main.pnlTitleBar->isVisible());
    qobject_cast<QMdiSubWindow*>(cjenik->parentWidget())->close();
    obrisiZatvorene();
    EXPECT_TRUE(kartice().isEmpty());
    EXPECT_FALSE(main.pnlTitleBar->isVisible());
}

// A form that closes itself, as one whose opening is refused, leaves no empty frame and no tab;
// closing a frame by its own button still works with the form inside.
TEST_F(MdiRegistry, AFormThatClosesItselfTakesItsFrameAlong) {
    QWidget* odbijena = prozor("Prodaja - Knjiženje: Gotovinski računi");
    prozor("Prodaja - Ponude");
    ASSERT_TRUE(odbijena);
    ASSERT_EQ(main.mdiArea->subWindowList().size(), 2);
    QMetaObject::invokeMethod(odbijena, &QWidget::close, Qt::QueuedConnection);
    obrisiZatvorene();
    obrisiZatvorene();
    ASSERT_EQ(main.mdiArea->subWindowList().size(), 1);
    EXPECT_EQ(main.mdiArea->subWindowList().first()->widget()->windowTitle(), "Prodaja - Ponude");
    EXPECT_EQ(kartice(), QStringList({"P - Ponude"}));

    main.mdiArea->subWindowList().first()->close();
    obrisiZatvorene();
    obrisiZatvorene();
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
    EXPECT_TRUE(kartice().isEmpty());
}

// A form that closes itself, as a settings form does on "Potvrdi", leaves no empty frame
// behind; its tab goes too.
TEST_F(MdiRegistry, AFormClosingItselfTakesItsSubWindowAlong) {
    QWidget* postavke = prozor("Prodaja - Postavke");
    prozor("Prodaja - Ponude");
    ASSERT_EQ(main.mdiArea->subWindowList().size(), 2);
    postavke->close();
    obrisiZatvorene();
    QStringList ostali;
    for (QMdiSubWindow* sub : main.mdiArea->subWindowList())
        ostali << (sub->widget() ? sub->widget()->windowTitle() : QStringLiteral("(prazan)"));
    EXPECT_EQ(ostali.join(", ").toStdString(), "Prodaja - Ponude");
    EXPECT_EQ(kartice().join(", ").toStdString(), "P - Ponude");
}

namespace {
// A form that counts how often it is shown, and closes itself from its show when asked to,
// after a message (a modal loop), as a form that finds it cannot work does.
class BrojacPrikaza : public framework::TfrmInheritForm {
public:
    explicit BrojacPrikaza(QWidget* owner, bool zatvori) : TfrmInheritForm(owner), zatvori_(zatvori) {
        setWindowTitle("Prodaja - Gotovinski");
    }
    void FormShow() override {
        TfrmInheritForm::FormShow();
        ++prikaza;
        if (zatvori_) {
            framework::ShowMessage("Ne mogu se izdavati računi.");
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        }
    }
    static inline int prikaza = 0;

private:
    bool zatvori_;
};
} // namespace

// A form opened in the main window is shown once: its show handler (queries, messages, a
// refusal that closes it) runs once, and a form that closes itself from it goes cleanly.
TEST_F(MdiRegistry, AFormIsShownOnceAndMayCloseItselfFromItsShow) {
    for (bool zatvori : {false, true}) {
        BrojacPrikaza::prikaza = 0;
        dialogs.allowUnscriptedNotices(true);
        QPointer<QWidget> f =
            KreirajFormu([zatvori](QWidget* owner) { return new BrojacPrikaza(owner, zatvori); });
        // The queued close, then the sub-window it takes along.
        for (int i = 0; i < 3; ++i)
            obrisiZatvorene();
        EXPECT_EQ(BrojacPrikaza::prikaza, 1) << zatvori;
        EXPECT_EQ(f.isNull(), zatvori);
        EXPECT_EQ(main.mdiArea->subWindowList().size(), zatvori ? 0 : 1) << zatvori;
        if (f)
            qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
        obrisiZatvorene();
    }
}

TEST_F(MdiRegistry, TwoWindowsOfOneClassGetTwoTabs) {
    QWidget* a = prozor("Kamate - Obračun");
    QWidget* b = prozor("Kamate - Obračun");
    EXPECT_EQ(kartice(), QStringList({"K - Obračun", "K - Obračun"}));
    main.tsMain->setCurrentIndex(0);
    main.tsMainChange();
    EXPECT_EQ(naprijed(), a);
    main.tsMain->setCurrentIndex(1);
    main.tsMainChange();
    EXPECT_EQ(naprijed(), b);
}

TEST_F(MdiRegistry, CloseAllWindowsOfAModule) {
    prozor(QString::fromUtf8("Kamate - Obračun"));
    prozor(QString::fromUtf8("kamate - obračun"));
    prozor("Prodaja - Ponude");
    main.pcRibbon->setCurrentIndex(3);
    ZatvoriOtvoreneForme("Kamate", true);
    obrisiZatvorene();
    EXPECT_EQ(kartice(), QStringList({QString::fromUtf8("k - obračun"), "P - Ponude"}))
        << "prefix is case-sensitive";
    EXPECT_EQ(main.pcRibbon->currentIndex(), 0);

    main.pcRibbon->setCurrentIndex(3);
    ZatvoriOtvoreneForme("", false);
    obrisiZatvorene();
    EXPECT_TRUE(kartice().isEmpty());
    EXPECT_EQ(main.pcRibbon->currentIndex(), 3);
    EXPECT_FALSE(main.pnlTitleBar->isVisible());
}

TEST_F(MdiRegistry, FailedCreationLeavesNoTab) {
    QWidget* w = KreirajFormu([](QWidget*) -> QWidget* { throw std::runtime_error("ne može"); });
    EXPECT_EQ(w, nullptr);
    EXPECT_TRUE(kartice().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MdiRegistry, IconSizeAndScaleButtons) {
    const int ribbon = main.pnlRibbon->height();
    main.btnVelicinaIkonaClick();
    EXPECT_EQ(main.pnlRibbon->height(), ribbon + 18);
    main.btnVelicinaIkonaClick();
    EXPECT_EQ(main.pnlRibbon->height(), ribbon);

    // Every tool bar, shown or not, switches between 16-pixel icons in a bar of 26 and
    // 32-pixel icons in a bar of 44: the icons never shrink below their small size.
    const QList<QToolBar*> trake = main.pcRibbon->findChildren<QToolBar*>();
    ASSERT_EQ(trake.size(), 21);
    auto velicine = [&](int ikona, int visina) {
        for (QToolBar* t : trake) {
            EXPECT_EQ(t->iconSize(), QSize(ikona, ikona)) << t->objectName().toStdString();
            EXPECT_EQ(t->height(), visina) << t->objectName().toStdString();
        }
    };
    velicine(16, 26);
    main.btnVelicinaIkonaClick();
    velicine(32, 44);
    // A second login asks for large icons again: nothing grows twice.
    main.PostaviVelicinuIkona(false);
    velicine(32, 44);
    EXPECT_EQ(main.pnlRibbon->height(), ribbon + 18);
    main.PostaviVelicinuIkona(true);
    velicine(16, 26);
    main.PostaviVelicinuIkona(true);
    velicine(16, 26);
    EXPECT_EQ(main.pnlRibbon->height(), ribbon);
    // The thin button of the Program tab does the same.
    ASSERT_NE(main.Button2, nullptr);
    EXPECT_EQ(main.Button2->parentWidget()->objectName(), "tsProgram");
    EXPECT_EQ(main.Button2->height(), 16);
    main.Button2->click();
    velicine(32, 44);
    main.Button2->click();
    velicine(16, 26);

    // "A" with no window open changes nothing; two clicks scale the front window to 121 %.
    main.btnSlovaPovecajClick();
    QWidget* w = prozor("Prodaja - Ponude");
    w->setFont(QFont("DejaVu Sans", 10));
    main.btnSlovaPovecajClick();
    main.btnSlovaPovecajClick();
    EXPECT_NEAR(w->font().pointSizeF(), 12.1, 0.01);
}

TEST_F(MdiRegistry, TheTitleBarButtonsWorkOnTheWindowInFront) {
    QWidget* prvi = prozor("Prodaja - Ponude");
    QWidget* drugi = prozor("Prodaja - Računi");
    ASSERT_EQ(naprijed(), drugi);
    EXPECT_TRUE(main.ammbMinMaxClose->isVisibleTo(main.pnlTitleBar));
    auto gumb = [&](const char* ime) { return main.ammbMinMaxClose->findChild<QToolButton*>(ime); };
    auto* sub = qobject_cast<QMdiSubWindow*>(drugi->parentWidget());
    ASSERT_TRUE(sub && gumb("btnProzorVrati") && gumb("btnProzorZatvori") && gumb("btnProzorMinimiziraj"));
    gumb("btnProzorVrati")->click();
    EXPECT_FALSE(sub->isMaximized());
    gumb("btnProzorVrati")->click();
    EXPECT_TRUE(sub->isMaximized());
    gumb("btnProzorMinimiziraj")->click();
    EXPECT_TRUE(sub->isMinimized());
    main.mdiArea->setActiveSubWindow(sub);
    gumb("btnProzorZatvori")->click();
    obrisiZatvorene();
    EXPECT_EQ(kartice(), QStringList{"P - Ponude"}) << "the window in front closed, the other stays";
    EXPECT_EQ(naprijed(), prvi);
}

TEST_F(MdiRegistry, KeyboardsAndTouchScreenMode) {
    // The Croatian letters and "+" / "*" are keys of their own on the QWERTZ keyboard; the
    // letters show and type as the other letters do (upper case with Shift).
    auto* qwertz = main.findChild<shell::TTouchKeyboard*>(QStringLiteral("keybQWERTZ"));
    auto* numPad = main.findChild<shell::TTouchKeyboard*>(QStringLiteral("keybNumPad"));
    ASSERT_TRUE(qwertz && numPad);
    auto& q = qwertz->tipke();
    EXPECT_EQ(q[12].natpis, "+");
    EXPECT_EQ(q[12].natpisShift, "*");
    const char* slova[][2] = {{"š", "Š"}, {"đ", "Đ"}, {"č", "Č"}, {"ć", "Ć"}, {"ž", "Ž"}};
    const int tipke[] = {25, 26, 38, 39, 40};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(q[tipke[i]].natpis, QString::fromUtf8(slova[i][0]));
        EXPECT_EQ(q[tipke[i]].natpisShift, QString::fromUtf8(slova[i][1]));
    }
    EXPECT_EQ(numPad->tipke()[0].natpis, "<--");
    EXPECT_EQ(numPad->tipke()[14].natpis, "ENTER");

    // Touch-screen mode without a POS sale screen open shows no keyboard.
    main.actTouchScreen->setChecked(true);
    main.PodesiTouchScreen();
    EXPECT_TRUE(main.radnoMjesto().TouchScreen);
    EXPECT_EQ(main.actTouchScreen->toolTip(), QString::fromUtf8("Touchscreen uključen"));
    EXPECT_FALSE(numPad->isVisible());
    main.actTouchScreen->setChecked(false);
    main.PodesiTouchScreen();
    EXPECT_FALSE(main.radnoMjesto().PrikaziTouchKeyBoard);
    EXPECT_EQ(main.actTouchScreen->toolTip(), QString::fromUtf8("Touchscreen isključen"));

    // The on-screen keyboard button shows and hides the QWERTZ keyboard.
    main.move(100, 100);
    main.btnVirtualnaTipkovnicaClick();
    EXPECT_TRUE(TipkovnicaPrikazana);
    EXPECT_TRUE(qwertz->isVisible());
    main.btnVirtualnaTipkovnicaClick();
    EXPECT_FALSE(TipkovnicaPrikazana);
    EXPECT_FALSE(qwertz->isVisible());
}

TEST(MainWindowGeometry, ScreenSwitch) {
    testsupport::ScriptedDialogs dialogs;
    setCommandLine(CommandLine({"/SCREEN", "WIDTH=\"400\"", "HEIGHT=\"600\"", "TOP=\"5\"", "DPI=\"110\""}));
    TfrmMain main(false);
    EXPECT_EQ(main.height(), 600);
    EXPECT_NE(main.width(), 400) << "a width below 500 is ignored";
    EXPECT_EQ(PostotakPrikaza, 110);
    EXPECT_NE(main.pos(), QPoint(0, 5)) << "a top without a left centres the window";
    PostotakPrikaza = 0;
    setCommandLine(CommandLine(QStringList()));
}
