/*
 * Fills a panel with card buttons placed by PolozajDugmeta on the fixed card grid. Each call adds
 * buttons and removes none, so a panel must be emptied before it is filled again.
 */
#include "pos/sale/DugmadKartica.h"

#include "framework/Guard.h"
#include "pos/sale/DugmadPanela.h"

#include <QIcon>
#include <QToolButton>

namespace pos {

int DodajDugmadKartica(QWidget* panel, const QList<KarticaProdaje>& kartice, const QString& mapaSlika,
                       const std::function<void(const QString&)>& klik) {
    const RasporedMreze r = Mreza(VrstaMreze::Kartice).zadano;
    int n = 0;
    for (const KarticaProdaje& k : kartice) {
        auto* g = new QToolButton(panel);
        g->setObjectName("btnKartica" + QString::number(n + 1));
        g->setGeometry(QRect(PolozajDugmeta(r, n), QSize(r.Sirina, r.Visina)));
        g->setFocusPolicy(Qt::NoFocus);
        const QString slika = SlikaDugmeta(mapaSlika, k.SlikaMala);
        if (!slika.isEmpty())
            g->setIcon(QIcon(slika));
        else
            g->setText(k.Naziv);
        g->setProperty("FInfo", k.ID);
        // The handler outlives this call, so the key and klik are captured by copy; references to
        // them would dangle at the first click.
        const QString id = k.ID;
        QObject::connect(g, &QToolButton::clicked, panel,
                         [klik, id] { framework::Guard([&] { klik(id); }); });
        ++n;
    }
    return n;
}

} // namespace pos
