/*
 * Builds one tool button per payment card on a panel and wires its click to the card's key. Place,
 * picture and wrapped caption come from the rules the other button grids share.
 */
#include "pos/prodaja/DugmadKartica.h"

#include "framework/Guard.h"

#include <QFontMetrics>
#include <QIcon>
#include <QToolButton>

namespace pos::prodaja {

int DodajDugmadKartica(QWidget* panel, const QList<KarticaProdaje>& kartice, const QString& mapaSlika,
                       const std::function<void(const QString&)>& klik, const RasporedMreze& r) {
    int n = 0;
    for (const KarticaProdaje& k : kartice) {
        auto* g = new QToolButton(panel);
        g->setObjectName("btnKartica" + QString::number(n + 1));
        g->setGeometry(QRect(PolozajDugmeta(r, n), QSize(r.Sirina, r.Visina)));
        g->setFocusPolicy(Qt::NoFocus);
        const QString slika = SlikaDugmeta(mapaSlika, k.SlikaMala);
        if (const QIcon ikona(slika); !slika.isEmpty() && !ikona.isNull()) {
            g->setIcon(ikona);
            // Eight pixels less than the button each way: 85 x 85 leaves an icon of 77 x 77.
            g->setIconSize(QSize(r.Sirina - 8, r.Visina - 8));
        } else {
            const QFontMetrics fm(g->font());
            g->setText(NamjestiNaslovZaGumb(k.Naziv, r.Sirina,
                                            [&fm](const QString& t) { return fm.horizontalAdvance(t); }));
        }
        g->setProperty("FInfo", k.ID);
        // Clicks come after this function has returned, so the handler keeps its own copies of the
        // key and of klik.
        const QString id = k.ID;
        QObject::connect(g, &QToolButton::clicked, panel,
                         [klik, id] { framework::Guard([&] { klik(id); }); });
        ++n;
    }
    return n;
}

} // namespace pos::prodaja
