/*
 * Draws series of labelled points as a chart picture, places that picture in an open report page,
 * and runs a data fetch behind a message window. GrafikonNaStranici works out a path beside the
 * report file, lets NacrtajGrafikon build and save the chart, and writes the HTML only after the
 * save succeeded. NacrtajGrafikon branches on vrsta: 4 gives pies without axes, 2 gives bars, and
 * other values give lines, with 3 filling the area under them. The report has to be begun first,
 * because its file decides the folder.
 */
#include "sales/izvjestaji/GrafikonIzvjestaja.h"

#include "framework/SlikaUDatoteku.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QValueAxis>
#include <stdexcept>

namespace sales::izvjestaji {

bool NacrtajGrafikon(const QString& datoteka, const IzgledGrafikona& izgled,
                     const QList<SerijaGrafikona>& serije) {
    auto* chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    QFont f = chart->titleFont();
    f.setPointSize(12);
    chart->setTitleFont(f);
    chart->setTitle(izgled.naslov);
    chart->legend()->setVisible(izgled.legenda);
    chart->legend()->setAlignment(Qt::AlignTop);
    // The labels of the longest series name the categories.
    QStringList kategorije;
    // Only a strictly longer series replaces the labels, so between series of equal length the
    // first one names the categories. Points are matched to categories by position, not by label.
    for (const SerijaGrafikona& s : serije)
        if (s.tocke.size() > kategorije.size()) {
            kategorije.clear();
            for (const TockaGrafikona& t : s.tocke)
                kategorije << t.oznaka;
        }
    if (izgled.vrsta == 4) {
        for (int i = 0; i < serije.size(); ++i) {
            const SerijaGrafikona& s = serije[i];
            auto* pie = new QPieSeries;
            pie->setName(s.naslov);
            // The sum has to be complete before the first slice is labelled. Values 50 and 150
            // give 200 and the labels 25 % and 75 %; a sum of zero prints 0 instead of dividing by
            // it. Shares are rounded one by one, so they need not add up to 100.
            double ukupno = 0;
            for (const TockaGrafikona& t : s.tocke)
                ukupno += t.vrijednost;
            // Each slice marked with its share of the series in percent.
            for (const TockaGrafikona& t : s.tocke)
                pie->append(t.oznaka + QStringLiteral(" ") +
                                (ukupno != 0 ? QString::number(100 * t.vrijednost / ukupno, 'f', 0)
                                             : QStringLiteral("0")) +
                                QStringLiteral(" %"),
                            t.vrijednost)
                    ->setLabelVisible(true);
            // Two pies share the width: centres at a quarter and three quarters, each shrunk to
            // 0.45 so that they stay apart. A single pie keeps the default size and place.
            if (serije.size() > 1) {
                pie->setPieSize(0.45);
                pie->setHorizontalPosition(i == 0 ? 0.25 : 0.75);
            }
            chart->addSeries(pie);
        }
    } else {
        auto* osX = new QBarCategoryAxis;
        osX->append(kategorije);
        osX->setTitleText(izgled.osX);
        osX->setLabelsAngle(-90);
        auto* osY = new QValueAxis;
        osY->setTitleText(izgled.osY);
        for (QAbstractAxis* o : std::initializer_list<QAbstractAxis*>{osX, osY}) {
            QFont af = o->titleFont();
            af.setPointSize(8);
            o->setTitleFont(af);
        }
        chart->addAxis(osX, Qt::AlignBottom);
        chart->addAxis(osY, Qt::AlignLeft);
        double najvise = 0;
        QBarSeries* stupci = izgled.vrsta == 2 ? new QBarSeries : nullptr;
        // Lines stand on the category positions 0 .. n-1.
        QValueAxis* osPozicija = nullptr;
        // Line series need numeric x values, which the category axis does not provide. This hidden
        // axis runs half a step beyond both ends, so point i falls in the middle of category i:
        // three categories give -0.5 to 2.5. The minimum of 1 keeps the range from collapsing when
        // there are no categories.
        if (!stupci) {
            osPozicija = new QValueAxis;
            osPozicija->setRange(-0.5, std::max<double>(static_cast<double>(kategorije.size()), 1) - 0.5);
            osPozicija->setVisible(false);
            chart->addAxis(osPozicija, Qt::AlignBottom);
        }
        for (const SerijaGrafikona& s : serije) {
            for (const TockaGrafikona& t : s.tocke)
                najvise = std::max(najvise, t.vrijednost);
            // All sets go into one QBarSeries, which puts the bars of a category side by side. It
            // joins the chart after the loop, once every set is in it.
            if (stupci) {
                auto* set = new QBarSet(s.naslov);
                for (const TockaGrafikona& t : s.tocke)
                    *set << t.vrijednost;
                stupci->append(set);
                continue;
            }
            auto* linija = new QLineSeries;
            linija->setName(s.naslov);
            for (int i = 0; i < s.tocke.size(); ++i)
                linija->append(i, s.tocke[i].vrijednost);
            if (izgled.vrsta == 1) {
                QPen pen = linija->pen();
                pen.setWidth(1);
                linija->setPen(pen);
            }
            // Each point marked, so that a series of one point shows too.
            linija->setPointsVisible(true);
            linija->setPointLabelsVisible(true);
            linija->setPointLabelsFormat(QStringLiteral("@yPoint"));
            // The area wraps the line as its upper edge, so whichever of the two is finally drawn
            // is the one added to the chart and given the axes.
            QAbstractSeries* serija = linija;
            if (izgled.vrsta == 3) {
                auto* povrsina = new QAreaSeries(linija);
                povrsina->setName(s.naslov);
                serija = povrsina;
            }
            // A series has to belong to the chart before an axis can be attached to it, so this
            // order matters here and for the bars below.
            chart->addSeries(serija);
            serija->attachAxis(osY);
            serija->attachAxis(osPozicija);
        }
        if (stupci) {
            chart->addSeries(stupci);
            stupci->attachAxis(osX);
            stupci->attachAxis(osY);
        }
        // Set after the loop, when the maximum over all series is known. A tenth is left free
        // above the highest value (200 gives 220); without a positive value the axis runs from 0
        // to 1.
        osY->setRange(0, najvise > 0 ? najvise * 1.1 : 1);
    }
    // The view takes ownership of the chart, and with it the axes and series added to it, so all
    // of them go when this local view does.
    QChartView pogled(chart);
    pogled.setRenderHint(QPainter::Antialiasing);
    pogled.resize(1300, 800);
    // grab renders the widget without showing it. The temporary holding the suffix lives until the
    // end of this full expression, so the raw pointer is valid for the duration of the call.
    return framework::SpremiSlikuCijelu(pogled.grab().toImage(), datoteka,
                                        QFileInfo(datoteka).suffix().toLatin1().constData());
}

void GrafikonNaStranici(const QString& datoteka, const IzgledGrafikona& izgled,
                        const QList<SerijaGrafikona>& serije, const QString& sirina) {
    // The picture goes into the report file's own folder because the page refers to it by bare
    // name.
    const QString put =
        QFileInfo(framework::izvjestaj::reportEnvironment().reportFile(false)).dir().filePath(datoteka);
    // Thrown before any HTML is written; under PrikaziStranicu the exception closes the report and
    // travels on to the caller.
    if (!NacrtajGrafikon(put, izgled, serije))
        throw std::runtime_error(QStringLiteral("Grafikon nije spremljen: %1").arg(put).toStdString());
    framework::izvjestaj::RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    framework::izvjestaj::RepWrite(QStringLiteral("<div><img src=\"") + datoteka +
                                   QStringLiteral("\" alt=\"\" ") + sirina + QStringLiteral("></div>"));
    framework::izvjestaj::RepWrite(QStringLiteral("<div>&nbsp;</div>"));
}

void DohvatiUzNapredak(const QString& naslov, const std::function<void()>& dohvat) {
    auto* napredak = new framework::TfrmProgress(nullptr);
    napredak->setWindowTitle(naslov);
    napredak->Label1->setText(QStringLiteral("Dohvat podataka..."));
    napredak->Progress->hide();
    napredak->Animacija->hide();
    napredak->btnOdustani->hide();
    napredak->show();
    // The guard is set up before the fetch, so the window closes on a normal return and on an
    // exception alike. The fetch runs synchronously, and its results are ready when this function
    // returns.
    const auto zatvori = qScopeGuard([napredak] { napredak->close(); });
    dohvat();
}

} // namespace sales::izvjestaji
