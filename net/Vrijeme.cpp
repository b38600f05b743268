/*
 * Fetches a page of station readings, finds the row of one of two wanted stations and paints its
 * values on a pixmap with up to two weather icons. PokreniOsvjezavanjeVremena starts a thread that
 * leaves the decoded page in FHtml; its finished signal brings control back to the main thread,
 * where ThreadTerminated parses, picks the station and draws. The drawing methods share platno_
 * and velicinaSlova_: the size must be set before a text is drawn, and postaviSlikuTeksta must
 * follow the last one, because the label shows the canvas as it was when handed over.
 */
#include "net/Vrijeme.h"

#include "platform/net/HttpClient.h"
#include "shell/PostavkeIni.h"

#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QWidget>

namespace net {

namespace {

constexpr int kRedova = 100;
constexpr int kCelija = 20;
constexpr int kZnakovaCelije = 50;

// The upper half (0xA0-0xFF) of ISO 8859-2, the page's own code page.
const char16_t kIso88592[] = u"\u00A0Ą˘Ł¤ĽŚ§¨ŠŞŤŹ\u00ADŽŻ°ą˛ł´ľśˇ¸šşťź˝žżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢßŕáâă"
                             u"äĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";

// Turns each byte into one character. Bytes below 0xA0 keep their value as the code point; the
// others index the table, so 0xB9 takes entry 25, "š".
QString izIso88592(const QByteArray& b) {
    QString s;
    s.reserve(b.size());
    for (const char c : b) {
        // char may be signed, and then a byte such as 0xB9 would be negative, pass the test below
        // and never reach the table.
        const auto u = static_cast<unsigned char>(c);
        s += u < 0xA0 ? QChar(u) : QChar(kIso88592[u - 0xA0]);
    }
    return s;
}

} // namespace

// A content type without a charset, or with one not named here, ends in the ISO 8859-2 branch.
QString TekstStraniceVremena(const QByteArray& bajtovi, const QByteArray& contentType) {
    const QByteArray ct = contentType.toLower();
    const int i = ct.indexOf("charset=");
    // The value starts 8 characters after "charset=" begins and ends at the next semicolon:
    // "text/html; charset=UTF-8; x=1" gives "utf-8".
    const QByteArray charset = i < 0 ? QByteArray() : ct.mid(i + 8).split(';').first().trimmed();
    if (charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(bajtovi);
    // Latin-1 keeps the byte values, so ISO 8859-2 bytes sent under this label turn "š" into "¹"
    // and "ž" into "¾"; IkoneZaOpis turns them back.
    if (charset == "iso-8859-1" || charset == "windows-1252")
        return QString::fromLatin1(bajtovi);
    return izIso88592(bajtovi);
}

QString AdresaStraniceVremena() {
    return shell::citajPostavku("Vrijeme/Adresa", "http://vrijeme.hr/croa_n.html").toString().trimmed();
}

// One pass over the text that counts row and cell openings. A cell without its ">" or "</td>" ends
// the scan, and the cells gathered so far are returned.
TablicaVremena RasclaniStranicuVremena(const QString& html) {
    TablicaVremena t;
    // Tags are searched in the lower-case copy, while the text is cut from html at the same
    // positions and so keeps its capitals.
    const QString malo = html.toLower();
    int red = 0;
    int celija = 0;
    qsizetype p = 0;
    while (p < html.size()) {
        if (malo.mid(p, 3) == QLatin1String("<tr")) {
            ++red;
            celija = 0;
        } else if (malo.mid(p, 3) == QLatin1String("<td")) {
            const qsizetype kraj = malo.indexOf('>', p);
            if (kraj < 0)
                break;
            const qsizetype zatvaranje = malo.indexOf(QLatin1String("</td>"), kraj);
            if (zatvaranje < 0)
                break;
            ++celija;
            // Cells before the first row (red is 0) or beyond the limits are counted but not
            // stored.
            if (red >= 1 && red <= kRedova && celija <= kCelija)
                t[red][celija] = html.mid(kraj + 1, zatvaranje - kraj - 1).left(kZnakovaCelije);
            // Going on from the closing tag means that tags inside a cell are not counted as rows
            // or cells of their own.
            p = zatvaranje;
        }
        ++p;
    }
    return t;
}

PodaciPostaje PronadjiPostaju(const TablicaVremena& tablica, const QString& lokacija1,
                              const QString& lokacija2) {
    PodaciPostaje d;
    // The first cell must equal "&nbsp;" plus the name exactly, case included; the first such row
    // wins. The pointer returned leads into tablica and holds only while that lives.
    auto nadji = [&tablica](const QString& lokacija) -> const QMap<int, QString>* {
        const QString trazeno = QStringLiteral("&nbsp;") + lokacija;
        for (auto it = tablica.cbegin(); it != tablica.cend(); ++it)
            if (it.value().value(1) == trazeno)
                return &it.value();
        return nullptr;
    };
    const QMap<int, QString>* red = nadji(lokacija1);
    QString lokacija = lokacija1;
    // The second station is a fallback, tried only when the first has no row; lokacija follows, so
    // the name drawn is that of the station found.
    if (!red) {
        red = nadji(lokacija2);
        lokacija = lokacija2;
    }
    if (!red)
        return d;
    d.nadjena = true;
    // Cell numbers are the page's column order, and a cell the row lacks reads as an empty text.
    d.temperatura = red->value(4);
    d.lokacija = lokacija;
    d.vlaga = red->value(5);
    d.tlak = red->value(6);
    bool ok = false;
    const int brzina = red->value(3).toInt(&ok);
    // Speed "3" and direction "NE" give "3m/s  NE"; a speed that is not a whole number is dropped
    // and " NE" remains.
    d.vjetar = (ok ? QString::number(brzina) + QStringLiteral("m/s ") : QString()) + ' ' + red->value(2);
    d.opis = red->value(8);
    // Only the part before the first comma is kept, since IkoneZaOpis compares whole descriptions.
    const qsizetype zarez = d.opis.indexOf(',');
    if (zarez >= 0)
        d.opis = d.opis.left(zarez);
    return d;
}

IkoneVremena IkoneZaOpis(const QString& opis) {
    struct Redak {
        const char* opis;
        const char* ikona;
        const char* ikona2;
    };
    // The page writes ž and š as "¾" and "¹" when read in the Western code page; both
    // spellings are taken.
    static const Redak tablica[] = {
        {"vedro", "sun.png", ""},
        {"pretežno vedro", "sun.png", "few clouds.png"},
        {"umjereno oblačno", "sun.png", "clouds.png"},
        {"pretežno oblačno", "sun.png", "many clouds.png"},
        {"sumaglica", "sun.png", "haze.png"},
        {"magla uz vidljivo nebo", "sun.png", "fog.png"},
        {"magla", "fog.png", ""},
        {"slaba kiša", "showers.png", ""},
        {"slaba kiša poslije grmlj.", "rain.png", ""},
        {"kiša", "rain.png", ""},
        {"jaka kiša", "rain.png", ""},
        {"grmljavina s oborinom", "rain.png", "thunderstorms.png"},
        {"jaka grmljavina s oborinom", "thunderstorms.png", "rain.png"},
        {"sijevanje u daljini", "thunderstorms.png", ""},
        {"slab snijeg", "flurries.png", ""},
        {"umjeren snijeg", "snow.png", ""},
        {"jak snijeg", "snow.png", ""},
    };
    QString o = opis;
    o.replace(QChar(0x00BE), QChar(0x017E)).replace(QChar(0x00B9), QChar(0x0161));
    for (const Redak& r : tablica)
        if (o == QString::fromUtf8(r.opis))
            return {true, QString::fromLatin1(r.ikona), QString::fromLatin1(r.ikona2)};
    return {};
}

TRefreshVrijemeThread::TRefreshVrijemeThread(QString adresa) : adresa_(std::move(adresa)) {}

// Runs on the worker thread. An error status never fills FHtml and an exception empties it, so the
// reader needs to test only for an empty text. No lock is needed because FHtml is read after the
// thread has finished.
void TRefreshVrijemeThread::run() {
    try {
        netio::HttpClient http;
        http.ReadTimeout = ReadTimeoutMs;
        const netio::HttpResponse r = http.Get(adresa_);
        if (!r.isError())
            FHtml = TekstStraniceVremena(r.body, r.contentType());
    } catch (const std::exception&) {
        // An exception leaving run would end the whole program.
        FHtml.clear();
    }
}

TVrijeme::TVrijeme(QWidget* glavniProzor, QString mapaSlika, int sirinaZaslona)
    : QObject(glavniProzor), mapa_(std::move(mapaSlika)) {
    auto slika = [glavniProzor](const char* ime, int left, int top) {
        auto* l = new QLabel(glavniProzor);
        l->setObjectName(QString::fromLatin1(ime));
        l->move(left, top);
        // Mouse clicks pass through the pictures to the window beneath.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    // Positions count back from the right edge: at a width of 1920 the background starts at 1670,
    // the text at 1672 and both icons at 1620.
    imgVrijemePozadina = slika("imgVrijemePozadina", sirinaZaslona - 250, 136);
    imgVrijemeTekst = slika("imgVrijemeTekst", sirinaZaslona - 248, 139);
    imgVrijemeIkona = slika("imgVrijemeIkona", sirinaZaslona - 300, 95);
    imgVrijemeIkona2 = slika("imgVrijemeIkona2", sirinaZaslona - 300, 95);
    QString nebitno;
    ucitaj(imgVrijemePozadina, "weatherbackground.png", nebitno);
    // The texts are drawn on the overlay picture; without it on a plain canvas of its size.
    platno_ = QPixmap(mapa_ + "weatheroverlay.bmp");
    if (platno_.isNull())
        platno_ = QPixmap(200, 70);
    // The fill replaces the loaded pixels, so the overlay file decides only the size of the
    // canvas.
    platno_.fill(Qt::transparent);
    postaviSlikuTeksta();
    ucitaj(imgVrijemeIkona, "earth.png", datotekaIkone);
    imgVrijemeIkona2->hide();
    // Each raise puts its label above the earlier ones, so this order stacks background, text,
    // icon and second icon.
    for (QLabel* l : {imgVrijemePozadina, imgVrijemeTekst, imgVrijemeIkona, imgVrijemeIkona2}) {
        l->adjustSize();
        l->raise();
    }
    imgVrijemePozadina->show();
    imgVrijemeTekst->show();
    imgVrijemeIkona->show();
}

QString SlikaTemeZaVrijeme(const QString& datoteka) {
    // The weather pictures by the Tango freedesktop theme (Debian package tango-icon-theme),
    // which has no fog of its own: haze and fog show an overcast sky.
    static const QHash<QString, QString> ikone = {
        {"sun.png", "status/weather-clear"},
        {"few clouds.png", "status/weather-few-clouds"},
        {"clouds.png", "status/weather-few-clouds"},
        {"many clouds.png", "status/weather-overcast"},
        {"haze.png", "status/weather-overcast"},
        {"fog.png", "status/weather-overcast"},
        {"showers.png", "status/weather-showers-scattered"},
        {"rain.png", "status/weather-showers"},
        {"thunderstorms.png", "status/weather-storm"},
        {"flurries.png", "status/weather-snow"},
        {"snow.png", "status/weather-snow"},
        {"earth.png", "apps/internet-web-browser"},
    };
    // An unlisted name such as "weatherbackground.png" gives an empty path, as does a listed
    // picture that is not installed.
    const QString ikona = ikone.value(datoteka);
    if (ikona.isEmpty())
        return {};
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, "icons/Tango/32x32/" + ikona + ".png");
}

// On failure the label and ucitana stay as they were, so the recorded name matches the picture
// shown.
bool TVrijeme::ucitaj(QLabel* slika, const QString& datoteka, QString& ucitana) {
    // The installation's own picture first, else the icon theme's.
    QPixmap p(mapa_ + datoteka);
    if (p.isNull())
        p = QPixmap(SlikaTemeZaVrijeme(datoteka));
    if (p.isNull())
        return false;
    slika->setPixmap(p);
    slika->adjustSize();
    ucitana = datoteka;
    return true;
}

void TVrijeme::postaviSlikuTeksta() {
    imgVrijemeTekst->setPixmap(platno_);
    imgVrijemeTekst->adjustSize();
}

void TVrijeme::PokreniOsvjezavanjeVremena(const QString& adresa) {
    auto* nit = new TRefreshVrijemeThread(adresa);
    // With this as the context the handler runs on the widget's thread, where pixmaps and labels
    // may be touched, and not at all once the widget is gone.
    connect(nit, &QThread::finished, this, [this, nit] {
        // The stations are asked for when the download ends, so a change made meanwhile already
        // counts.
        const auto [l1, l2] = Lokacije ? Lokacije() : QPair<QString, QString>();
        ThreadTerminated(nit->FHtml, l1, l2);
        nit->deleteLater();
        emit osvjezeno();
    });
    nit->start(QThread::NormalPriority);
}

// Each call within minute 30 starts a refresh, so the timer should call once a minute.
bool TVrijeme::tmrVrijemeTimer(const QTime& sada, const QString& adresa) {
    if (sada.minute() != 30)
        return false;
    PokreniOsvjezavanjeVremena(adresa);
    return true;
}

void TVrijeme::NacrtajTekstSaSjenom(int x, int y, const QString& tekst) {
    QPainter g(&platno_);
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    f.setPointSize(velicinaSlova_);
    g.setFont(f);
    // drawText takes the baseline, while y is the top of the text; the ascent converts one into
    // the other.
    const int vrh = y + QFontMetrics(f).ascent();
    // The black copy, one pixel right and down, goes first so that the white one covers it.
    g.setPen(Qt::black);
    g.drawText(x + 1, vrh + 1, tekst);
    g.setPen(Qt::white);
    g.drawText(x, vrh, tekst);
    nacrtano << QString::number(velicinaSlova_) + '|' + tekst;
}

// x is the right edge: a text 40 pixels wide with x 190 starts at 150. The font must equal the one
// NacrtajTekstSaSjenom builds, or the measured width is wrong.
void TVrijeme::NacrtajTekstDesno(int x, int y, const QString& tekst) {
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    f.setPointSize(velicinaSlova_);
    NacrtajTekstSaSjenom(x - QFontMetrics(f).horizontalAdvance(tekst), y, tekst);
}

// The canvas is repainted from scratch. A failed download draws a notice, an absent station leaves
// plain grey, and in both cases the icons stay as they were.
void TVrijeme::ThreadTerminated(const QString& html, const QString& lokacija1, const QString& lokacija2) {
    nacrtano.clear();
    platno_.fill(QColor(128, 128, 128));
    velicinaSlova_ = 8;
    if (html.isEmpty()) {
        NacrtajTekstDesno(190, 10, QStringLiteral("Nema podataka"));
        postaviSlikuTeksta();
        return;
    }
    const PodaciPostaje d = PronadjiPostaju(RasclaniStranicuVremena(html), lokacija1, lokacija2);
    if (!d.nadjena) {
        postaviSlikuTeksta();
        return;
    }
    velicinaSlova_ = 10;
    // The degree sign starts at 190, where the right-aligned temperature below ends.
    NacrtajTekstSaSjenom(190, 8, QStringLiteral("°"));
    velicinaSlova_ = 24;
    NacrtajTekstDesno(190, 5, d.temperatura);
    velicinaSlova_ = 7;
    NacrtajTekstDesno(195, 41, d.vlaga + "% " + d.tlak + "hPa " + d.vjetar);
    NacrtajTekstDesno(195, 53, d.lokacija);
    postaviSlikuTeksta();

    const IkoneVremena ikone = IkoneZaOpis(d.opis);
    if (!ikone.poznat)
        return;
    ucitaj(imgVrijemeIkona, ikone.ikona, datotekaIkone);
    if (ikone.ikona2.isEmpty()) {
        imgVrijemeIkona2->hide();
        datotekaIkone2.clear();
    } else if (ucitaj(imgVrijemeIkona2, ikone.ikona2, datotekaIkone2)) {
        imgVrijemeIkona2->show();
        imgVrijemeIkona2->raise();
    }
}

} // namespace net
