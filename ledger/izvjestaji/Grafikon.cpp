/*
 * Turns labelled series into a picture file without showing a window. A caller adds series through
 * DodajSeriju, fills their points and calls Spremi, which builds a fresh Qt chart from them and
 * leaves the Grafikon unchanged. Pies need no axes; bars and lines share one set of categories and
 * a common value range. SpremiUMapuIzvjestaja picks the path beside the report and turns a failed
 * save into an exception.
 */
#include "ledger/izvjestaji/Grafikon.h"

#include "framework/SlikaUDatoteku.h"
#include "framework/izvjestaj/ReportEnvironment.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>
#include <algorithm>
#include <stdexcept>

namespace ledger::izvjestaji {

// The reference points into the list and may dangle once another series is added, so fill one
// series before asking for the next.
Serija& Grafikon::DodajSeriju(const QString& naslov) {
    serije.append(Serija{naslov, {}});
    return serije.last();
}

bool Grafikon::Spremi(const QString& datoteka) const {
    auto* chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->legend()->setVisible(legenda);
    chart->legend()->setAlignment(Qt::AlignRight);
    if (vrsta == VrstaSerije::Torta) {
        for (const Serija& s : serije) {
            auto* pie = new QPieSeries;
            pie->setName(s.naslov);
            for (const auto& [oznaka, vrijednost] : s.tocke)
                pie->append(oznaka, vrijednost)->setLabelVisible(true);
            chart->addSeries(pie);
        }
    } else {
        // The labels of the longest series name the categories.
        QStringList kategorije;
        // Both bounds start at 0, so the value axis includes zero even when all values lie on one
        // side of it.
        double najmanje = 0, najvise = 0;
        for (const Serija& s : serije) {
            // Strictly longer, so among series of equal length the first one names the categories.
            // Points are placed by index, not by label, and the category axis ignores repeated
            // labels, so labels within a series should differ.
            if (s.tocke.size() > kategorije.size()) {
                kategorije.clear();
                for (const auto& t : s.tocke)
                    kategorije << t.first;
            }
            for (const auto& t : s.tocke) {
                najmanje = std::min(najmanje, t.second);
                najvise = std::max(najvise, t.second);
            }
        }
        auto* osX = new QBarCategoryAxis;
        osX->append(kategorije);
        auto* osY = new QValueAxis;
        // Leaves 5 % of the highest value as headroom: 200 gives a top of 210. When every value is
        // 0 the range becomes 0 to 1 instead of having no height.
        osY->setRange(najmanje, najvise > najmanje ? najvise * 1.05 : najmanje + 1);
        chart->addAxis(osX, Qt::AlignBottom);
        chart->addAxis(osY, Qt::AlignLeft);
        if (vrsta == VrstaSerije::Stupci) {
            auto* stupci = new QBarSeries;
            for (const Serija& s : serije) {
                auto* set = new QBarSet(s.naslov);
                for (const auto& t : s.tocke)
                    *set << t.second;
                stupci->append(set);
            }
            stupci->setLabelsVisible(false);
            // Qt attaches an axis only to a series already in the same chart, so adding the series
            // has to come first.
            chart->addSeries(stupci);
            stupci->attachAxis(osX);
            stupci->attachAxis(osY);
        } else {
            // Lines stand on the category positions 0 .. n-1.
            auto* pozicija = new QValueAxis;
            // Half a step on each side centres the points over their category labels: 12
            // categories give -0,5 to 11,5. With no categories the range is -0,5 to 0,5.
            pozicija->setRange(-0.5, std::max<double>(static_cast<double>(kategorije.size()), 1) - 0.5);
            pozicija->setVisible(false);
            chart->addAxis(pozicija, Qt::AlignBottom);
            for (const Serija& s : serije) {
                auto* linija = new QLineSeries;
                linija->setName(s.naslov);
                for (int i = 0; i < s.tocke.size(); ++i)
                    linija->append(i, s.tocke[i].second);
                linija->setPointsVisible(true);
                chart->addSeries(linija);
                linija->attachAxis(osY);
                linija->attachAxis(pozicija);
            }
        }
    }
    // The view takes over the chart, and with it the series and axes, so nothing is deleted by
    // hand.
    QChartView pogled(chart);
    pogled.setRenderHint(QPainter::Antialiasing);
    // The size has to be set before grab, which draws the widget as large as it is at that moment.
    pogled.resize(1300, 800);
    return framework::SpremiSlikuCijelu(pogled.grab().toImage(), datoteka, "BMP");
}

void SpremiUMapuIzvjestaja(const Grafikon& g) {
    // The name is fixed, so a second chart saved beside the same report replaces the first.
    const QString put = QFileInfo(framework::izvjestaj::reportEnvironment().reportFile(false))
                            .dir()
                            .filePath(QStringLiteral("chart1.bmp"));
    if (!g.Spremi(put))
        throw std::runtime_error(QStringLiteral("Grafikon nije spremljen: %1").arg(put).toStdString());
}

} // namespace ledger::izvjestaji
