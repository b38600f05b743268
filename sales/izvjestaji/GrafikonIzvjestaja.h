#pragma once

// What the sales report pages with charts share: the chart drawn off screen into a picture
// beside the report file and placed into the page, and the data fetched under a progress
// window that says so.

#include "platform/rtl/Currency.h"

#include <QList>
#include <QString>

#include <functional>

namespace sales::izvjestaji {

// One series of the chart: its title and points (label, key, value; an amount of money also as
// money, for the tables beside the chart).
struct TockaGrafikona {
    QString oznaka;
    double kljuc = 0, vrijednost = 0;
    rtl::Currency iznos;
};
struct SerijaGrafikona {
    QString naslov;
    QList<TockaGrafikona> tocke;
};
// How a report chart looks: its title (rich text), axis titles, legend and kind ("Linijski",
// "Tankolinijski", "Stupčasti", "Površinski", "Tortni").
struct IzgledGrafikona {
    QString naslov, osX, osY;
    bool legenda = false;
    int vrsta = 0;
};
// Draws a chart (1300 x 800, white) off screen and saves it as a picture of the file's kind
// (its suffix); the points stand on their labels in order, the pie marks each slice with its
// share in percent. A picture the disk refuses is false and none of it is left.
bool NacrtajGrafikon(const QString& datoteka, const IzgledGrafikona& izgled,
                     const QList<SerijaGrafikona>& serije);

// Draws the chart beside the open report's file under the name `datoteka` and writes it into
// the page: an empty division, the picture (`sirina`: its width attribute) in a division,
// an empty division. A chart that cannot be saved is an error (the page would show nothing).
void GrafikonNaStranici(const QString& datoteka, const IzgledGrafikona& izgled,
                        const QList<SerijaGrafikona>& serije, const QString& sirina);

// Runs `dohvat` while a progress window with the report's title says "Dohvat podataka..."
// (no bar, animation or cancel); the window closes whatever happens.
void DohvatiUzNapredak(const QString& naslov, const std::function<void()>& dohvat);

} // namespace sales::izvjestaji
