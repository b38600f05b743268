// The print as a form among others: two windows of the book never print at once, and the
// SQL-text switch of the bottom panel hands each statement of one print to the clipboard with
// the values it runs with.
#include "KnjigaURAFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>

using namespace uratest;

namespace {

class IspisURA : public KnjigaURA {
protected:
    QString r1, r2;

    void SetUp() override {
        KnjigaURA::SetUp();
        if (IsSkipped())
            return;
        const QString hr = partner("Dobavljač", suite().hr, "69435151530");
        r1 = racun({2026, 4, 3}, suite().uraHR, hr, "R-1",
                   {{"Osnovica25", "1000"}, {"Pretporez25MSO", "250"}, {"UkupniIznos", "1250"}});
        r2 = racun({2026, 5, 3}, suite().uraHR, hr, "R-2",
                   {{"Osnovica13", "200"}, {"Pretporez13MSO", "26"}, {"UkupniIznos", "226"}});
    }
};

// A mouse event near the widget's top left corner, passed on to its parents as the
// application passes on a click that a widget does not take.
void mis(QWidget* w, QEvent::Type vrsta) {
    const QPoint p(2, 2);
    QMouseEvent e(vrsta, p, w->mapToGlobal(p), Qt::LeftButton,
                  vrsta == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void dvostrukiKlik(QWidget* w) {
    mis(w, QEvent::MouseButtonDblClick);
}

} // namespace

TEST_F(IspisURA, ASecondWindowCannotPrintWhileTheFirstPrints) {
    auto* prvi = forma({2026, 4, 1}, {2026, 6, 30});
    auto* drugi = forma({2026, 4, 1}, {2026, 6, 30});
    prvi->cbFormirajXmlDatoteku->click();
    drugi->cbFormirajXmlDatoteku->click();
    // The second window's button is pressed while the first's rows are written.
    QTimer::singleShot(0, drugi->btnPrikazi, &QPushButton::click);
    dialogs.clear();
    prvi->btnPrikazi->click();
    QStringList poruke;
    for (const auto& p : dialogs.shown())
        poruke << p.text;
    EXPECT_EQ(poruke,
              QStringList({"Knjiga ulaznih računa se upravo ispisuje u drugom prozoru.\r\nPričekajte da "
                           "ispis završi pa ponovite.",
                           "XML datoteka je formirana.\r\nLokacija: " + prvi->XmlDatoteka +
                               testsupport::napomenaBezSheme("ObrazacURA 2.0")}));
    const QString xml = QString::fromUtf8(procitaj(prvi->XmlDatoteka));
    EXPECT_TRUE(xml.contains("<R2>R-1</R2>"));
    EXPECT_TRUE(xml.contains("<R2>R-2</R2>"));
    EXPECT_TRUE(drugi->btnPrikazi->isEnabled());
    EXPECT_FALSE(drugi->btnKopirajDatoteku->isEnabled());

    // Once the first has ended, the second prints.
    dialogs.clear();
    drugi->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nLokacija: " + drugi->XmlDatoteka +
                                      testsupport::napomenaBezSheme("ObrazacURA 2.0"));
    EXPECT_TRUE(drugi->btnKopirajDatoteku->isEnabled());
}

TEST_F(IspisURA, TheSqlTextSwitchCopiesEachStatementWithItsValuesForOnePrint) {
    auto* f = forma({2026, 4, 1}, {2026, 6, 30});
    auto* gumbi = f->pnlBottom->findChild<QWidget*>("pnlGumbi");
    ASSERT_NE(gumbi, nullptr);
    // The buttons' panel does not react; the free area of the bottom panel does.
    dvostrukiKlik(gumbi);
    EXPECT_FALSE(f->sqlTextPrikazi);
    dvostrukiKlik(f->pnlBottom);
    ASSERT_TRUE(f->sqlTextPrikazi);
    dvostrukiKlik(f->pnlBottom);
    EXPECT_FALSE(f->sqlTextPrikazi) << "a second double click turns it off";
    dvostrukiKlik(f->pnlBottom);
    ASSERT_TRUE(f->sqlTextPrikazi);

    QStringList kopirano;
    QClipboard* clipboard = QApplication::clipboard();
    const auto veza =
        QObject::connect(clipboard, &QClipboard::dataChanged, [&] { kopirano << clipboard->text(); });
    f->cbFormirajXmlDatoteku->click();
    dialogs.clear();
    f->btnPrikazi->click();
    QObject::disconnect(veza);
    QStringList poruke;
    for (const auto& p : dialogs.shown())
        poruke << p.text;
    EXPECT_EQ(poruke,
              QStringList({"SQL.Text je u Clipboardu (provjera od 1.1.gggg do dtpOdDatuma)...",
                           "SQL.Text je u Clipboardu (dohvat zadnjiRbrKnjigeURA)...",
                           "SQL.Text je u Clipboardu (računi bez RbrKnjigeUra)...",
                           "SQL.Text je u Clipboardu (qPlaceno)...", "SQL.Text je u Clipboardu (DONOS)...",
                           "SQL.Text je u Clipboardu (DOHVAT STAVKI)...",
                           "XML datoteka je formirana.\r\nLokacija: " + f->XmlDatoteka +
                               testsupport::napomenaBezSheme("ObrazacURA 2.0")}));
    ASSERT_EQ(kopirano.size(), 6);
    const QString entitet = "-- :RO = '" + ro + "'";
    for (const QString& t : kopirano)
        EXPECT_TRUE(t.contains(entitet)) << t.toStdString();
    // The earlier part of the year: from 1 January to the day before the from-date.
    EXPECT_TRUE(kopirano[0].contains("\r\n-- :Pocetak = '2026-01-01'\r\n-- :Od = '2026-04-01'"));
    // The unnumbered rows of the period continue after the year's last number, 0.
    EXPECT_TRUE(
        kopirano[2].contains("-- :Od = '2026-04-01'\r\n-- :DoSljedeci = '2026-07-01'\r\n-- :Zadnji = 0"));
    EXPECT_TRUE(kopirano[3].contains("-- :Od = '2026-04-01'\r\n-- :DoSljedeci = '2026-07-01'"));
    EXPECT_TRUE(kopirano[4].contains("-- :Pocetak = '2026-01-01'"));
    EXPECT_TRUE(kopirano[5].startsWith("SELECT "));
    EXPECT_TRUE(kopirano[5].contains("ORDER BY U.RbrKnjigeURA"));
    EXPECT_FALSE(f->sqlTextPrikazi);

    // It served one print: the next copies nothing.
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith("XML datoteka je formirana."));
}

TEST_F(IspisURA, TheServicesNameLabelExplainsOnceAClick) {
    db().Execute("UPDATE RadneOrganizacije SET KnjigovodstvoVodiServis = 1 WHERE ID = " + lit(ro));
    auto* f = forma({2026, 4, 1}, {2026, 6, 30});
    f->pcOpcije->setCurrentWidget(f->tsObrazacURA);
    dialogs.clear();
    mis(f->labNazivKnjigovodstvenogServisa, QEvent::MouseButtonPress);
    mis(f->labNazivKnjigovodstvenogServisa, QEvent::MouseButtonRelease);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(
        dialogs.lastText(),
        "Naziv knjigovodstvenog servisa\r\n---------------------------------------------------------\r\n"
        "Ako je servis pravna osoba, upisuje se Naziv servisa.\r\nAko servis vodi fizička osoba upisuje "
        "se Ime i Prezime fizičke osobe.");
}
