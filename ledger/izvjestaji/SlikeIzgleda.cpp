/*
 * Draws small sample charts from four fixed values and wraps them in labels. SlikaIzgleda prepares
 * a white pixmap, the axes and the pen, then hands its painter to stupci, torta or linije, which
 * work in the pixmap's own coordinates. OznakaSlike puts the result in a label of the same size.
 * Pixmaps and labels need a running GUI application.
 */
#include "ledger/izvjestaji/SlikeIzgleda.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

namespace ledger::izvjestaji {

namespace {

constexpr int kSirina = 96;
constexpr int kVisina = 64;
constexpr double kDubina = 6; // the depth of the 3D look, to the right and up

const std::array<QColor, 4> kBoje = {QColor(0xe0, 0x40, 0x40), QColor(0x40, 0x80, 0xe0),
                                     QColor(0xf0, 0xc0, 0x30), QColor(0x40, 0xb0, 0x60)};
// Shares of the full chart height, each drawn in the colour of the same index, so the two arrays
// must stay equally long.
const std::array<double, 4> kVrijednosti = {0.55, 0.9, 0.4, 0.7};

void stupci(QPainter& p, bool prostorni) {
    const double dno = kVisina - 8, sirina = 14;
    for (size_t i = 0; i < kVrijednosti.size(); ++i) {
        // The bars start at x = 10, 30, 50 and 70. With a base at 56 and 46 units of full height,
        // the value 0.9 reaches up to y = 56 - 41.4 = 14.6, which leaves room for the depth above
        // it.
        const double x = 10 + static_cast<double>(i) * 20, vrh = dno - kVrijednosti[i] * (kVisina - 18);
        const QColor c = kBoje[i];
        // The side is darker and the top lighter than the front. A bar of 14 plus a depth of 6
        // fills the step of 20, so the side ends where the next bar begins.
        if (prostorni) {
            p.setBrush(c.darker(140));
            p.drawPolygon(
                QPolygonF({QPointF(x + sirina, vrh), QPointF(x + sirina + kDubina, vrh - kDubina),
                           QPointF(x + sirina + kDubina, dno - kDubina), QPointF(x + sirina, dno)}));
            p.setBrush(c.lighter(130));
            p.drawPolygon(
                QPolygonF({QPointF(x, vrh), QPointF(x + kDubina, vrh - kDubina),
                           QPointF(x + sirina + kDubina, vrh - kDubina), QPointF(x + sirina, vrh)}));
        }
        p.setBrush(c);
        p.drawRect(QRectF(x, vrh, sirina, dno - vrh));
    }
}

void torta(QPainter& p) {
    const QRectF krug(kSirina / 2.0 - 26, kVisina / 2.0 - 26, 52, 52);
    // Qt counts pie angles in sixteenths of a degree, counterclockwise from three o'clock, so this
    // starts at twelve.
    int kut = 90 * 16;
    double ukupno = 0;
    for (double v : kVrijednosti)
        ukupno += v;
    for (size_t i = 0; i < kVrijednosti.size(); ++i) {
        // The values are scaled by their sum, 2.55: the first slice takes 0.55 / 2.55 * 5760, cut
        // to 1242 units, and the next starts at 1440 + 1242 = 2682.
        const int raspon = static_cast<int>(kVrijednosti[i] / ukupno * 360 * 16);
        p.setBrush(kBoje[i]);
        p.drawPie(krug, kut, raspon);
        kut += raspon;
    }
}

void linije(QPainter& p, bool prostorni) {
    const double dno = kVisina - 8;
    QPolygonF tocke;
    for (size_t i = 0; i < kVrijednosti.size(); ++i)
        tocke << QPointF(10 + static_cast<double>(i) * 24, dno - kVrijednosti[i] * (kVisina - 18));
    if (prostorni) {
        // A ribbon: each segment with its depth behind it.
        for (int i = 0; i + 1 < tocke.size(); ++i) {
            const QPointF a = tocke[i], b = tocke[i + 1], d(kDubina, -kDubina);
            p.setBrush(kBoje[0].lighter(130));
            p.drawPolygon(QPolygonF({a, a + d, b + d, b}));
        }
    }
    // Drawn after the ribbon, so the line stays visible on its front edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBoje[0], 2));
    p.drawPolyline(tocke);
}

} // namespace

QPixmap SlikaIzgleda(VrstaSerije vrsta, bool prostorni) {
    QPixmap s(kSirina, kVisina);
    // A new pixmap's content is undefined, and it has to be filled before a painter is active on
    // it.
    s.fill(Qt::white);
    QPainter p(&s);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::gray, 1));
    // A pie has no axes. For the others the horizontal axis lies at kVisina - 8, the same base
    // that stupci and linije count from.
    if (vrsta != VrstaSerije::Torta) {
        p.drawLine(QPointF(6, 4), QPointF(6, kVisina - 8));
        p.drawLine(QPointF(6, kVisina - 8), QPointF(kSirina - 4, kVisina - 8));
    }
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.5));
    switch (vrsta) {
    case VrstaSerije::Stupci:
        stupci(p, prostorni);
        break;
    case VrstaSerije::Torta:
        torta(p);
        break;
    case VrstaSerije::Linije:
        linije(p, prostorni);
        break;
    }
    return s;
}

QLabel* OznakaSlike(const char* ime, VrstaSerije vrsta, bool prostorni) {
    // Created without a parent, so it belongs to the caller until a layout or parent widget takes
    // it.
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(ime));
    l->setPixmap(SlikaIzgleda(vrsta, prostorni));
    l->setFixedSize(l->pixmap().size());
    return l;
}

} // namespace ledger::izvjestaji
