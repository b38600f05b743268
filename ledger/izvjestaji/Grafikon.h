#pragma once

// The chart of the statistics reports, drawn off screen (1300 x 800 pixels on white) and
// saved as the picture the page shows above its table. Series of one kind (bars, a pie or
// lines) of labelled values with the automatic colours; value marks hidden on bars and lines,
// the pie's own marks shown; the series' titles in a legend that can be hidden.

#include <QList>
#include <QString>

namespace ledger::izvjestaji {

enum class VrstaSerije { Stupci, Torta, Linije };

struct Serija {
    QString naslov;
    QList<QPair<QString, double>> tocke; // label, value
};

class Grafikon {
public:
    bool legenda = true;
    bool prostorni = false; // the 3D look; the chart library draws flat
    VrstaSerije vrsta = VrstaSerije::Stupci;
    QList<Serija> serije;

    Serija& DodajSeriju(const QString& naslov);
    // Draws and saves the chart; false when the picture cannot be written whole (none of it is
    // then left).
    bool Spremi(const QString& datoteka) const;
};

// The chart saved as "chart1.bmp" in the folder of the open report file; a chart that cannot
// be saved is an error (the page would show no picture).
void SpremiUMapuIzvjestaja(const Grafikon& g);

} // namespace ledger::izvjestaji
