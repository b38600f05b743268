// The ribbon as built from the tab tables, compared item by item with the tab descriptions
// transcribed into ribbon_expected.tsv.
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "shell/vrpca/Ribbon.h"
#include "shell/vrpca/RibbonData.h"
#include "shell/vrpca/RibbonRutineNazivi.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSet>
#include <QTabWidget>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace shell::vrpca;
using namespace framework;

// A host that refuses nothing and opens nothing: the layout does not ask it.
class NullHost : public IRibbonHost {
public:
    QWidget* ownerWidget() override { return nullptr; }
    bool ProvjeriPravoModula(const QString&, const QString&, bool) override { return true; }
    bool posebnoPravo(const QString&) override { return true; }
    bool jeVlasnikBaze() override { return true; }
    bool AutorizirajKorisnika(const QString&, const QString&, const QString&, const QString&, bool) override {
        return true;
    }
    // The host takes over the form it is given, so it must free it; deleting the null that the
    // factories here return does nothing.
    void OtvoriMDIFormu(QWidget* forma) override { delete forma; }
    void ZatvoriOtvoreneForme(const QString&, bool) override {}
};

// One entry of a menu or tool bar with every column as text, so a row read from the file and a row
// read from the widgets compare as plain strings. Submenu titles leave action and enabled empty,
// which keeps them apart from a disabled item, marked "0".
struct Row {
    QString tab, bar, position, caption, action, enabled;
    // Joins the columns in the order they have in the expected file, so a reported difference
    // reads like a line of that file.
    QString text() const {
        return QStringList{tab, bar, position, caption, action, enabled}.join(QLatin1Char('\t'));
    }
};

QList<Row> expectedRows() {
    QFile f(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/tests/ribbon_expected.tsv");
    // A non-fatal check, since the fatal kind cannot be used in a function that returns a value.
    // If the file does not open, the list comes back empty and the caller's size check stops the
    // test.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QList<Row> rows;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Empty fields are kept by the split, so a submenu title whose last two columns are blank
        // still yields six, provided its trailing tabs are in the file.
        const QStringList c = line.split(QLatin1Char('\t'));
        EXPECT_EQ(c.size(), 6) << line.toStdString();
        // Guards the indexing: a malformed line is reported above and then left out instead of
        // being read past its end.
        if (c.size() == 6)
            rows.append({c[0], c[1], c[2], c[3], c[4], c[5]});
    }
    return rows;
}

// Lists a menu depth first, each submenu's title directly before its contents. The position is the
// path of counters from the top: below prefix "2" the items are "2.1", "2.2", and the first entry
// inside the latter is "2.2.1".
void walkMenu(const QString& tab, QMenu* menu, const QString& prefix, QList<Row>& out) {
    int i = 0;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        // The counter advances only past the separator test, so a line between two items does not
        // shift the numbers: item, separator, item gives ".1" and ".2". Separators are therefore
        // not covered by the row comparison and have a test of their own.
        const QString pos = prefix + QLatin1Char('.') + QString::number(++i);
        if (a->menu()) {
            out.append({tab, "menu", pos, a->text(), {}, {}});
            walkMenu(tab, a->menu(), pos, out);
        } else {
            out.append({tab, "menu", pos, a->text(), a->objectName(), a->isEnabled() ? "1" : "0"});
        }
    }
}

// Reads the built pages back as rows: pages in tab order, and on each the whole menu bar before
// the tool bar. The expected file has to keep the same order, because the rows are compared by
// index. Each page must hold one menu bar and one tool bar, as neither pointer is tested.
QList<Row> actualRows(QTabWidget& pc) {
    QList<Row> rows;
    for (int t = 0; t < pc.count(); ++t) {
        QWidget* page = pc.widget(t);
        const QString tab = page->objectName();
        auto* bar = page->findChild<QMenuBar*>();
        int i = 0;
        for (QAction* a : bar->actions()) {
            const QString pos = QString::number(++i);
            rows.append({tab, "menu", pos, a->text(), {}, {}});
            // Relies on every entry of the menu bar carrying a menu; there are no direct commands
            // at this level.
            walkMenu(tab, a->menu(), pos, rows);
        }
        auto* tool = page->findChild<QToolBar*>();
        int b = 0;
        // Buttons are numbered T1, T2 and so on. Unlike in walkMenu nothing is skipped, so any
        // action on the bar takes a number.
        for (QAction* a : tool->actions())
            rows.append({tab, "tool", "T" + QString::number(++b), a->text(), a->objectName(),
                         a->isEnabled() ? "1" : "0"});
    }
    return rows;
}

// Every window and routine the tables name, registered with a factory that builds nothing.
void registerEverything(FormRegistry& reg) {
    for (const Kartica* k : kartice())
        for (const Akcija& a : k->akcije) {
            // An action without a target names neither a window nor a routine, so there is nothing
            // to register.
            if (!a.cilj)
                continue;
            // The kind of action decides how its target name is registered: as a routine or as a
            // window. Several actions may share one target, which is then simply registered again.
            if (a.oblik == Oblik::Rutina)
                reg.registerRoutine(QString::fromUtf8(a.cilj), [](const RoutineCall&) {});
            else
                reg.registerForm(QString::fromUtf8(a.cilj),
                                 [](QWidget*, const FormArgs&) -> QWidget* { return nullptr; });
        }
}

TEST(RibbonLayout, TabsInPageOrderWithTheirCaptions) {
    // Page order and captions of pcRibbon, as the main window's layout lists them.
    const QList<QPair<QString, QString>> expected = {
        {"tsProgram", "Program"},
        {"tsFinancijsko", "Financijsko"},
        {"tsObrtnici", "Obrtnici"},
        {"tsNeprofitno", "Neprofitno"},
        {"tsKamate", "Kamate"},
        {"tsNabava", "Nabava"},
        {"tsSkladisno", "Skladišno"},
        {"tsProizvodnja", "Proizvodnja"},
        {"tsServis", "Servis"},
        {"tsFakturiranje", "Prodaja"},
        {"tsPOS", "POS"},
        {"tsGlavnaBlagajna", "Blagajna"},
        {"tsOsnovnaSredstva", "Osnovna"},
        {"tsKadrovska", "Kadrovska"},
        {"tsPlace", "Plaće"},
        {"tsHonorari", "Drugi dohoci"},
        {"tsNalozi", "Nalozi za plaćanje"},
        {"tsPreraspodjela", "Preraspodjela"},
        {"tsUredsko", "Uredsko"},
        {"tsPutniNalozi", "Putni nalozi"},
        {"tsRecepcija", "Recepcija"},
    };
    NullHost host;
    FormRegistry reg;
    Ribbon ribbon(host, &reg);
    // Declared after the ribbon and so destroyed before it, the order used throughout these tests;
    // the bars' actions are gone by the time the ribbon is.
    QTabWidget pc;
    ribbon.izgradi(&pc);
    // Fatal, because the loop indexes expected and kartice() by page number and would run past
    // their ends if the counts differed.
    ASSERT_EQ(pc.count(), expected.size());
    for (int i = 0; i < pc.count(); ++i) {
        EXPECT_EQ(pc.widget(i)->objectName(), expected[i].first);
        EXPECT_EQ(pc.tabText(i), expected[i].second);
        // The table is checked beside the widget: kartice() must list the tabs in the very order
        // of the pages.
        EXPECT_EQ(QString::fromUtf8(kartice()[i]->natpis), expected[i].second);
    }
    // The bars carry the names the icon-size switch looks them up by.
    for (const auto& [sheet, bars] :
         {std::pair{"tsFakturiranje", "Prodaja"}, std::pair{"tsGlavnaBlagajna", "Blagajna"},
          std::pair{"tsOsnovnaSredstva", "OsnovnaSredstva"}, std::pair{"tsNalozi", "Nalozi"},
          std::pair{"tsPlace", "Place"}}) {
        // The sheet and its bars do not share a stem: the page tsFakturiranje holds ammbProdaja
        // and atbProdaja, so one name cannot be derived from the other.
        QWidget* page = pc.findChild<QWidget*>(sheet);
        ASSERT_NE(page, nullptr) << sheet;
        EXPECT_NE(page->findChild<QMenuBar*>(QString("ammb") + bars), nullptr) << sheet;
        EXPECT_NE(page->findChild<QToolBar*>(QString("atb") + bars), nullptr) << sheet;
    }
}

// The non-profit menu of earlier periods' books: the book of received invoices of 2013, that of
// 2011, a separator line, then the book of issued invoices of 2011 and the older forms; the
// report menu's separators around the voucher controls.
TEST(RibbonLayout, TheNonProfitReportMenusAreSplitBySeparators) {
    NullHost host;
    FormRegistry reg;
    registerEverything(reg);
    Ribbon ribbon(host, &reg);
    QTabWidget pc;
    ribbon.izgradi(&pc);
    QWidget* page = pc.findChild<QWidget*>("tsNeprofitno");
    ASSERT_NE(page, nullptr);
    QMenu* prosli = nullptr;
    // The search goes through nested menus as well. Titles are compared with their accelerator
    // mark, so moving the "&" in the tables makes the menu unfindable here.
    for (QMenu* m : page->findChildren<QMenu*>())
        if (m->title() == QString::fromUtf8("Kn&jige i obrasci iz prošlih perioda"))
            prosli = m;
    ASSERT_NE(prosli, nullptr);
    QStringList redom;
    // Separators become "-" and commands go by action name, which turns the order of the menu into
    // a list that can be compared at once.
    for (QAction* a : prosli->actions())
        redom << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    ASSERT_GE(redom.size(), 5);
    EXPECT_EQ(redom.mid(0, 5), (QStringList{"actNeprofitnoIzvjestajKnjigaUlaznihRacuna_v201307",
                                            "actNeprofitnoIzvjestajKnjigaUlaznihRacuna_v201101", "-",
                                            "actNeprofitnoIzvjestajKnjigaIzlaznihRacuna_v201101",
                                            "actNeprofitnoIzvjestajObrazacPDV202301"}))
        << redom.join(", ").toStdString();
    // The first five entries already hold one separator, so a count of one also rules out any
    // further down.
    EXPECT_EQ(redom.count("-"), 1);

    // The menu "&Izvještaji": a separator after the statistical reports' submenu, before the two
    // controls, and another after the plan's analysis, before the journal, the synthesis and the
    // list.
    QMenu* izvjestaji = nullptr;
    for (QMenu* m : page->findChildren<QMenu*>())
        if (m->title() == QStringLiteral("&Izvještaji"))
            izvjestaji = m;
    ASSERT_NE(izvjestaji, nullptr);
    // Submenus go by their caption and commands by action name, since the submenu entries are
    // identified by their titles only.
    QStringList glavni;
    for (QAction* a : izvjestaji->actions())
        glavni << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->text() : a->objectName());
    // The submenu serves as the anchor: whatever stands before it in the menu may change without
    // touching this test.
    const qsizetype i = glavni.indexOf(QStringLiteral("Statistički iz&vještaji"));
    ASSERT_GE(i, 0) << glavni.join(", ").toStdString();
    // Counted from the anchor, the eight entries put the separators at offsets 1 and 5, enclosing
    // the two controls and the plan's analysis.
    EXPECT_EQ(
        glavni.mid(i, 8),
        (QStringList{"Statistički iz&vještaji", "-", "actNeprofitnoIzvjestajKontrolaUparenosti",
                     "actNeprofitnoIzvjestajKontrolaPDVa",
                     "actNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana", "-",
                     "actNeprofitnoIzvjestajDnevnikKnjizenja", "actNeprofitnoIzvjestajSintetikaTemeljnica"}))
        << glavni.join(", ").toStdString();
}

TEST(RibbonLayout, EveryMenuItemAndToolButtonAsTheTabsDescribeThem) {
    NullHost host;
    FormRegistry reg;
    // With every target registered, the enabled column shows the state of a complete program. Left
    // out, nearly all items would be disabled, as the test with an empty registry shows.
    registerEverything(reg);
    Ribbon ribbon(host, &reg);
    QTabWidget pc;
    ribbon.izgradi(&pc);

    const QList<Row> expected = expectedRows();
    const QList<Row> actual = actualRows(pc);
    // A floor against an expected file that was not read or was cut short; it stops the test
    // before every actual row is reported as a surplus.
    ASSERT_GT(expected.size(), 1500);
    const qsizetype n = std::max(expected.size(), actual.size());
    int differences = 0;
    // Stops after 20 differences. Rows are matched by index, so a single inserted item shifts all
    // that follow and would otherwise report each of them.
    for (qsizetype i = 0; i < n && differences < 20; ++i) {
        const QString e = i < expected.size() ? expected[i].text() : QStringLiteral("<none>");
        const QString a = i < actual.size() ? actual[i].text() : QStringLiteral("<none>");
        if (e != a) {
            ++differences;
            ADD_FAILURE() << "row " << i << "\n  expected: " << e.toStdString()
                          << "\n  actual:   " << a.toStdString();
        }
    }
    // Told separately because the loop may have stopped at its limit before reaching the end of
    // the shorter list.
    EXPECT_EQ(expected.size(), actual.size());
}

// The reception's tool bar shows its buttons as pictures only; each still names its window by the
// first line of its tip, the caption without the accelerator mark; the general ledger's show their
// captions beside the pictures.
TEST(RibbonLayout, TheReceptionToolButtonsArePicturesNamedByTheirTips) {
    NullHost host;
    FormRegistry reg;
    registerEverything(reg);
    Ribbon ribbon(host, &reg);
    QTabWidget pc;
    ribbon.izgradi(&pc);
    // The captions are the leading buttons of each bar, in order. A bar may hold more, which is
    // why the size check below asks only for at least as many.
    const struct {
        const char* traka;
        Qt::ToolButtonStyle stil;
        QStringList natpisi;
    } trake[] = {
        {"atbRecepcija",
         Qt::ToolButtonIconOnly,
         {"Pregled smještaja", "Uvid", "Knjiga gostiju", "Račun", "Ponude", "Gotovinski računi", "Izdatnice",
          "Saldo / zaključak"}},
        {"atbFinancijsko", Qt::ToolButtonTextBesideIcon, {"Knjiženje", "Bankovni izvodi"}},
    };
    for (const auto& t : trake) {
        SCOPED_TRACE(t.traka);
        auto* traka = pc.findChild<QToolBar*>(QString::fromLatin1(t.traka));
        ASSERT_NE(traka, nullptr);
        const QList<QAction*> akcije = traka->actions();
        ASSERT_GE(akcije.size(), t.natpisi.size());
        for (qsizetype i = 0; i < t.natpisi.size(); ++i) {
            // Takes the part of the tip before the first line break, or the whole tip if it has
            // none.
            EXPECT_EQ(akcije[i]->toolTip().section(QLatin1Char('\n'), 0, 0), t.natpisi[i]);
            // The style is read from the button itself, not from the bar, so it is what the user
            // sees for this action. The cast gives null for any other kind of widget.
            auto* gumb = qobject_cast<QToolButton*>(traka->widgetForAction(akcije[i]));
            ASSERT_NE(gumb, nullptr);
            EXPECT_EQ(gumb->toolButtonStyle(), t.stil) << t.natpisi[i].toStdString();
        }
    }
}

TEST(RibbonLayout, WithoutWindowsOnlyCloseAndUnfinishedItemsAreEnabled) {
    NullHost host;
    // Left empty on purpose: what is enabled below needs no registered window or routine.
    FormRegistry reg;
    Ribbon ribbon(host, &reg);
    QTabWidget pc;
    ribbon.izgradi(&pc);

    QStringList enabled;
    // Titles of submenus have an empty state, so only real commands pass this filter.
    for (const Row& r : actualRows(pc))
        if (r.enabled == "1")
            enabled << r.action;
    // An action placed in a menu and on the tool bar gives two rows but counts once here.
    enabled.removeDuplicates();
    // Sorting makes the result independent of the tabs' order. It compares by character code,
    // capitals first, so the expected list must too: "actPOSKnjizenjeZatvori" stands before
    // "actPlaceZatvori" because "O" precedes "l".
    enabled.sort();
    const QStringList expected = {
        "actBlagajnaZatvori",     "actFakturiranjeZatvori", "actFinancijskoZatvori",
        "actHonorariZatvori",     "actKadrovskaZatvori",    "actKamateZatvori",
        "actNabavaZatvori",       "actNaloziZatvori",       "actNeprofitnoZatvori",
        "actObrtniciZatvori",     "actOsnovnaZatvori",      "actPOSKnjizenjeIzdavanjePrimkiRadnihNaloga",
        "actPOSKnjizenjeZatvori", "actPlaceZatvori",        "actProizovdnjaZatvori",
        "actSkladisnoZatvori",    "actUredskoZatvori",      "actZatvori",
    };
    EXPECT_EQ(enabled.join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST(RibbonLayout, RegisteringAWindowLightsUpItsActionsOnEveryTab) {
    NullHost host;
    FormRegistry reg;
    Ribbon ribbon(host, &reg);
    QTabWidget pc;
    ribbon.izgradi(&pc);
    ASSERT_FALSE(ribbon.omogucena("actFakturiranjeJediniceMjere"));

    // Registered only after the bars were built, so the ribbon has to follow changes in the
    // registry and not just read it once in izgradi().
    reg.registerForm("TfrmFakturiranjeJediniceMjere",
                     [](QWidget*, const FormArgs&) -> QWidget* { return nullptr; });

    // The sales registry is reached from the sales, service, POS, cash desk, purchasing and
    // stock tabs; all their items light up, and nothing else does.
    QStringList lit;
    // Drops what is enabled even with an empty registry, the close actions and one POS item,
    // leaving what this registration has switched on.
    for (const Row& r : actualRows(pc))
        if (r.enabled == "1" && !r.action.contains("Zatvori") &&
            r.action != "actPOSKnjizenjeIzdavanjePrimkiRadnihNaloga")
            lit << r.tab + ":" + r.action;
    lit.removeDuplicates();
    EXPECT_GE(lit.size(), 4);
    for (const QString& item : lit) {
        // Everything after the first colon is the action name: "tsServis:Action2" gives "Action2".
        // Its target in the tables then proves that the right window caused the change.
        const Akcija* a = Ribbon::akcija(item.section(':', 1));
        ASSERT_NE(a, nullptr);
        EXPECT_STREQ(a->cilj, "TfrmFakturiranjeJediniceMjere") << item.toStdString();
    }
    EXPECT_TRUE(lit.contains("tsFakturiranje:actFakturiranjeJediniceMjere"));
    // The action's name has nothing in common with the window's, so the link can only come from
    // the target in the tables.
    EXPECT_TRUE(lit.contains("tsServis:Action2"));
}

TEST(RibbonLayout, RegistrationsOutliveTheRibbonAndItsBars) {
    NullHost host;
    FormRegistry reg;
    {
        Ribbon ribbon(host, &reg);
        {
            QTabWidget pc;
            // The ribbon now knows actions owned by the tab widget, which dies at the next brace
            // while the ribbon lives on.
            ribbon.izgradi(&pc);
        } // the bars go first
        reg.registerForm("TfrmMaticniPoste", [](QWidget*, const FormArgs&) -> QWidget* { return nullptr; });
        // The registration above reached a ribbon whose bars were gone. It must have dropped the
        // deleted actions, or it would hand out dangling pointers here.
        EXPECT_TRUE(ribbon.stavke("actFakturiranjePoste").isEmpty());
    } // then the ribbon
    // The registry outlives the ribbon, so any notification the ribbon asked for must have ended
    // with it; otherwise this call would reach a destroyed object.
    reg.registerForm("TfrmMaticniBanke", [](QWidget*, const FormArgs&) -> QWidget* { return nullptr; });
    EXPECT_TRUE(reg.hasForm("TfrmMaticniBanke"));
}

TEST(RibbonLayout, ActionNamesAreUniqueAndEveryBarItemNamesAnAction) {
    QSet<QString> names;
    for (const Kartica* k : kartice())
        for (const Akcija& a : k->akcije) {
            // One set serves all tabs, so a name must be unique across the whole ribbon and not
            // just on its own tab. Ribbon::akcija() looks actions up by name alone, without a tab.
            EXPECT_FALSE(names.contains(QString::fromUtf8(a.naziv))) << a.naziv;
            names.insert(QString::fromUtf8(a.naziv));
        }
    for (const Kartica* k : kartice()) {
        for (const Stavka& s : k->izbornik) {
            // A menu entry may have no action; a tool bar button, checked below, must always name
            // one.
            if (s.akcija) {
                EXPECT_TRUE(names.contains(QString::fromUtf8(s.akcija))) << k->list << " " << s.akcija;
            }
        }
        for (const Gumb& g : k->alatnaTraka) {
            EXPECT_TRUE(names.contains(QString::fromUtf8(g.akcija))) << k->list << " " << g.akcija;
        }
    }
    EXPECT_GT(names.size(), 1000);

    // Every routine an action runs is among the names the registrars use.
    QSet<QString> rutine;
    for (const char* r : rutine::svi)
        rutine.insert(QString::fromUtf8(r));
    for (const Kartica* k : kartice())
        for (const Akcija& a : k->akcije) {
            if (a.oblik == Oblik::Rutina) {
                EXPECT_TRUE(rutine.contains(QString::fromUtf8(a.cilj))) << a.naziv << " " << a.cilj;
            }
            // The routines to run before and after are optional and are checked whatever the kind
            // of action, since a window's action may have them too.
            if (a.prije) {
                EXPECT_TRUE(rutine.contains(QString::fromUtf8(a.prije))) << a.naziv << " " << a.prije;
            }
            if (a.nakon) {
                EXPECT_TRUE(rutine.contains(QString::fromUtf8(a.nakon))) << a.naziv << " " << a.nakon;
            }
        }
}

TEST(RibbonLayout, EveryActionShowsAThemePictureChosenByWhatItDoes) {
    NullHost host;
    FormRegistry reg;
    registerEverything(reg);
    Ribbon ribbon(host, &reg);
    QTabWidget pc;
    ribbon.izgradi(&pc);
    // Holds the cache keys of the icons, which are equal for copies of one icon; its size is thus
    // the number of different pictures in use.
    QSet<qint64> slike;
    for (const Kartica* k : kartice())
        for (const Akcija& a : k->akcije) {
            // All the places where the action appears on the bars; the list is empty for an action
            // that the tables define but no bar shows.
            const QList<QAction*> stavke = ribbon.stavke(QString::fromUtf8(a.naziv));
            for (QAction* act : stavke) {
                const QIcon icon = act->icon();
                // a picture of the theme, drawn for both icon sizes of the ribbon
                const QList<QSize> velicine = icon.availableSizes();
                EXPECT_TRUE(velicine.contains(QSize(16, 16)) && velicine.contains(QSize(32, 32)))
                    << a.naziv << " " << ikonaAkcije(a);
                // the menu bar and the tool bar show the same picture
                EXPECT_EQ(icon.cacheKey(), stavke.first()->icon().cacheKey()) << a.naziv;
            }
            // first() must not be called on an empty list, so actions without an item add no
            // picture.
            if (!stavke.isEmpty())
                slike.insert(stavke.first()->icon().cacheKey());
        }
    EXPECT_GE(slike.size(), 30) << "the pictures tell the actions apart";

    // What an action does chooses its picture (names of the Tango theme).
    const struct {
        const char* akcija;
        const char* ikona;
    } cases[] = {
        {"actIzlaz", "system-shutdown"},
        {"actOdjaviSe", "system-log-out"},
        {"actFinancijskoIzvjestajDnevnikKnjizenja", "document-print"},
        {"actFinancijskoKnjizenje", "accessories-text-editor"},
        {"actPlaceZatvori", "process-stop"},
        {"actFakturiranjeValute", "x-office-spreadsheet"},
        {"actIzvozNaDisk", "document-save-as"},
        {"actUvozSDiska", "document-open"},
    };
    for (const auto& c : cases) {
        const Akcija* a = Ribbon::akcija(QString::fromUtf8(c.akcija));
        ASSERT_NE(a, nullptr) << c.akcija;
        EXPECT_STREQ(ikonaAkcije(*a), c.ikona) << c.akcija;
    }
    // Postavke on any tab are settings, not that tab's subject.
    for (const Kartica* k : kartice())
        for (const Akcija& a : k->akcije)
            if (QString::fromUtf8(a.natpis).remove('&') == "Postavke") {
                // The accelerator mark was removed before the comparison, so "&Postavke" and
                // "Post&avke" both count.
                EXPECT_STREQ(ikonaAkcije(a), "preferences-system") << a.naziv;
            }
}

// Renders two tabs with their first menu dropped down, for the documentation. The pictures
// go to WELMO_RIBBON_SHOTS when it names a folder.
TEST(RibbonLayout, RendersTabsToPictures) {
    NullHost host;
    FormRegistry reg;
    registerEverything(reg);
    Ribbon ribbon(host, &reg);
    QWidget window;
    window.resize(1100, 420);
    // A child of the window, which deletes it. The window is declared after the ribbon, so here
    // too the bars go first.
    auto* pc = new QTabWidget(&window);
    pc->setGeometry(0, 0, 1100, 110);
    ribbon.izgradi(pc);
    // Shown before anything is grabbed, so that the bars are laid out and actionGeometry() below
    // has real positions to give.
    window.show();

    const QString dir = qEnvironmentVariable("WELMO_RIBBON_SHOTS");
    for (const auto& [sheet, file, menuIndex] : {std::tuple{"tsFakturiranje", "ribbon-prodaja.png", 0},
                                                 std::tuple{"tsFinancijsko", "ribbon-financijsko.png", 1}}) {
        QWidget* page = pc->findChild<QWidget*>(sheet);
        ASSERT_NE(page, nullptr);
        // Only the current page is painted, so the tab has to be switched before the grab.
        pc->setCurrentWidget(page);
        auto* bar = page->findChild<QMenuBar*>();
        QMenu* menu = bar->actions().at(menuIndex)->menu();
        // The menu was never opened, so it has to be given its natural size before it is grabbed.
        menu->adjustSize();
        const QPixmap top = pc->grab();
        const QPixmap drop = menu->grab();
        const QRect item = bar->actionGeometry(bar->actions().at(menuIndex));
        // Translates the item's lower left corner from the bar's coordinates to those of the tab
        // widget, which are also the picture's; the menu then hangs right below its title.
        const QPoint at = bar->mapTo(pc, item.bottomLeft());
        // Wide enough for a menu that sticks out on the right: at x 950 with a width of 250 it
        // needs 1200, not 1100. The height is the sum of both parts, more than needed, as the menu
        // starts inside the upper one.
        QImage img(std::max(top.width(), at.x() + drop.width()), top.height() + drop.height(),
                   QImage::Format_ARGB32);
        img.fill(QColor(236, 236, 236));
        QPainter p(&img);
        p.drawPixmap(0, 0, top);
        // Drawn second, so the menu covers the part of the tool bar beneath it, as it does when
        // opened.
        p.drawPixmap(at.x(), at.y(), drop);
        // Painting must be finished before the image is saved.
        p.end();
        // Checked even when no folder is named, so an empty or collapsed menu fails the test on
        // every run.
        EXPECT_GT(drop.height(), 100);
        if (!dir.isEmpty()) {
            EXPECT_TRUE(img.save(QDir(dir).filePath(file)));
        }
    }
}

} // namespace
