#pragma once

// Unit Vrijeme: the weather widget of the main window. A background thread reads the
// current-weather page of the national meteorological service (an HTML table of all
// stations); when it ends, the main thread finds the user's station in the page and draws
// temperature, humidity, pressure, wind and a picture of the weather.

#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTime>
#include <functional>

class QLabel;
class QWidget;

namespace net {

// The page's table: rows numbered from 1 (at most 100), cells from 1 (at most 20), each
// cell's text as it stands in the page (tags and entities included), at most 50 characters.
using TablicaVremena = QMap<int, QMap<int, QString>>;
TablicaVremena RasclaniStranicuVremena(const QString& html);

// The values of one station's row, ready to draw; nadjena false when neither station is in
// the page.
struct PodaciPostaje {
    bool nadjena = false;
    QString temperatura, lokacija, vlaga, tlak, vjetar, opis;
};
PodaciPostaje PronadjiPostaju(const TablicaVremena& tablica, const QString& lokacija1,
                              const QString& lokacija2);

// The pictures of a weather description: the main icon and the one laid over it (empty:
// hidden). poznat is false for a description outside the table (neither icon changes).
struct IkoneVremena {
    bool poznat = false;
    QString ikona, ikona2;
};
IkoneVremena IkoneZaOpis(const QString& opis);

// The page's bytes as text: the charset of the answer's content type, else ISO 8859-2.
QString TekstStraniceVremena(const QByteArray& bajtovi, const QByteArray& contentType);

// The address of the page: [Vrijeme] Adresa of the settings file, else the service's page.
QString AdresaStraniceVremena();

// One refresh: downloads the page on its own thread into FHtml (empty after any failure).
// The icon theme's picture that stands for a weather picture of the installation (by its
// file name); empty when the theme has none.
QString SlikaTemeZaVrijeme(const QString& datoteka);

class TRefreshVrijemeThread : public QThread {
    Q_OBJECT
public:
    explicit TRefreshVrijemeThread(QString adresa);
    QString FHtml;
    // Time without a byte moving before the download is given up.
    static inline int ReadTimeoutMs = 30000;

protected:
    void run() override;

private:
    QString adresa_;
};

// The widget: four pictures on the main window, placed from the width of the screen.
class TVrijeme : public QObject {
    Q_OBJECT
public:
    // mapaSlika: the folder of the pictures ("Resources" of the program folder).
    TVrijeme(QWidget* glavniProzor, QString mapaSlika, int sirinaZaslona);

    QLabel* imgVrijemePozadina;
    QLabel* imgVrijemeTekst;
    QLabel* imgVrijemeIkona;
    QLabel* imgVrijemeIkona2;

    // What the last drawing put on the text picture, in order ("size|text"), and the picture
    // files the icons show now (empty: none loaded).
    QStringList nacrtano;
    QString datotekaIkone, datotekaIkone2;

    // Starts a refresh on its own thread; the page is drawn when it ends (signal osvjezeno).
    void PokreniOsvjezavanjeVremena(const QString& adresa);
    // The minute timer: a refresh when the minute of the time is 30.
    bool tmrVrijemeTimer(const QTime& sada, const QString& adresa);
    // The thread's end, on the main thread: parse the page and draw.
    void ThreadTerminated(const QString& html, const QString& lokacija1, const QString& lokacija2);

    void NacrtajTekstSaSjenom(int x, int y, const QString& tekst);
    void NacrtajTekstDesno(int x, int y, const QString& tekst);

    // The user's stations (VrijemeLokacija1 and 2 of the settings row); set by the owner.
    std::function<QPair<QString, QString>()> Lokacije;

signals:
    void osvjezeno();

private:
    void postaviSlikuTeksta();
    bool ucitaj(QLabel* slika, const QString& datoteka, QString& ucitana);
    QString mapa_;
    QPixmap platno_;
    int velicinaSlova_ = 8;
};

} // namespace net
