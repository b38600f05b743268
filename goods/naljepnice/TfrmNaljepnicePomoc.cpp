/*
 * Paints the whole help sheet once, in the constructor, into a single pixmap that a label shows
 * inside a scroll area. The mode text picks the window size and whether the placeholder column is
 * drawn left of the symbols. After that only the event filter acts, closing the window on a click.
 */
#include "goods/naljepnice/TfrmNaljepnicePomoc.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "goods/naljepnice/IzgledNaljepnice.h"
#include "goods/naljepnice/PoljaNaljepnice.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace goods::naljepnice {

TfrmNaljepnicePomoc::TfrmNaljepnicePomoc(QWidget* owner, const QString& Modul)
    : QDialog(owner), FModul(Modul) {
    setObjectName(QStringLiteral("frmNaljepnicePomoc"));
    setWindowTitle(QStringLiteral("Pomoć"));
    // Closing deletes the window, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    const bool izBaze = FModul == kIzBaze;
    resize(izBaze ? 1000 : 800, izBaze ? 700 : 500);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* klizac = new QScrollArea(this);
    klizac->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    klizac->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Image1 = new QLabel(klizac);
    Image1->setObjectName(QStringLiteral("Image1"));

    // The canvas is fixed and drawing past its edge is cut off: six symbol columns fit beside the
    // placeholders, seven without them.
    QPixmap slika(1400, 1050);
    slika.fill(Qt::white);
    QPainter p(&slika);
    p.setPen(Qt::black);
    const QFontMetrics fm = p.fontMetrics();
    // drawText expects a baseline; adding the ascent lets y mean the top of the text.
    const auto tekst = [&](int x, int y, const QString& t) { p.drawText(x, y + fm.ascent(), t); };
    if (izBaze) {
        int y = 6;
        for (const PoljeNaljepnice& polje : PoljaNaljepnice()) {
            tekst(32, y, polje.Oznaka);
            y += 16;
        }
        for (const QString& primjer :
             {QStringLiteral("PRIMJER:"), QStringLiteral("#Naziv#      - ispis cijelog naziva"),
              QStringLiteral("#Naziv;1;10# - ispis od 1. do 10. znaka"),
              QStringLiteral("#Naziv;5;10# - ispis od 5. do 15. znaka"),
              QStringLiteral("#Slika#      - slika visine iz veličine slova"),
              QStringLiteral("#Slika;50;30# - slika širine 50 i visine 30 mm"),
              QStringLiteral("#BarKodEAN13_23mm_1# - iscrtaj s brojem")}) {
            tekst(5, y, primjer);
            y += 16;
        }
        for (int i = 0; i < 89; ++i)
            tekst(220, i * 12, QStringLiteral("|"));
    }
    const QString mapa =
        framework::izvjestaj::reportEnvironment().programFolder + QStringLiteral("Resources/Naljepnice/");
    const int pocetak = izBaze ? 200 : 0;
    int i = 0;
    for (const SimbolNaljepnice& s : SimboliNaljepnice()) {
        // Ten symbols to a column: i = 13 lands in column 1, row 3, so without placeholders its
        // code is at x 222, y 176.
        const int stupac = pocetak + (i / 10) * 190;
        const int red = (i % 10) * 48;
        tekst(stupac + 32, red + 32, s.Kod);
        const QImage simbol(mapa + s.Datoteka);
        const QRect mjesto(stupac + 140, red + 32, 32, 32);
        // An image that could not be loaded leaves an empty frame in its place.
        if (simbol.isNull())
            p.drawRect(mjesto);
        else
            p.drawImage(mjesto, simbol);
        ++i;
    }
    p.end();
    Image1->setPixmap(slika);
    Image1->installEventFilter(this);
    // Comes after setPixmap because the scroll area sizes the label from its size hint here.
    klizac->setWidget(Image1);
    l->addWidget(klizac);
}

bool TfrmNaljepnicePomoc::eventFilter(QObject* o, QEvent* e) {
    if (o == Image1 && e->type() == QEvent::MouseButtonRelease) {
        // Deletion is deferred, so returning from the filter is still valid.
        close();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace goods::naljepnice
