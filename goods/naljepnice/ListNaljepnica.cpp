/*
 * Builds the printable HTML of a label sheet. FormirajHTML normalises a copy of the layout, writes
 * the style sheet from it and lays out pages of boxes; kutija makes one box, and
 * PopuniRedNaljepnice turns one typed line and one data row into HTML. Within a line the order of
 * steps matters: pictures are parked in Slike as markers, values are escaped and put in, blanks
 * and line breaks are converted, and the pictures come back last. Nothing is kept between calls.
 */
#include "goods/naljepnice/ListNaljepnica.h"

#include "goods/naljepnice/PoljaNaljepnice.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/CommonSql.h"

#include <QFileInfo>
#include <QImage>
#include <algorithm>

namespace goods::naljepnice {

namespace {

const QString kKrajRetka = QStringLiteral("\r\n");

// The ampersand goes first: replaced later, it would escape the ampersands of the references just
// written, and a less-than sign would print as the text of its reference.
QString html(const QString& t) {
    QString r = t;
    r.replace('&', QLatin1String("&amp;"))
        .replace('<', QLatin1String("&lt;"))
        .replace('>', QLatin1String("&gt;"))
        .replace('"', QLatin1String("&quot;"))
        .replace('\'', QLatin1String("&apos;"));
    return r;
}

// A value from the data: as HTML, its hashes and asterisks as character references so that
// no value turns into a placeholder or a symbol of the line it stands in.
QString vrijednostHtml(const QString& t) {
    QString r = html(t);
    r.replace('#', QLatin1String("&#35;")).replace('*', QLatin1String("&#42;"));
    return r;
}

// A font name as it may stand in the style sheet.
QString font(const QString& t) {
    // Characters that could end the font-family declaration, such as a semicolon, brace or quote,
    // are dropped; the comma stays so that a list of fonts still works.
    QString r;
    for (const QChar c : t)
        if (c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_' || c == ',')
            r += c;
    return r;
}

QString mm(const QString& vrijednost) {
    return BrojZaHTML(vrijednost) + QStringLiteral("mm");
}

QString jednaDecimalaTockom(double v) {
    return BrojZaHTML(rtl::FormatFloat(u"#0.0", static_cast<long double>(v)));
}

// Two decimals whatever the source: a null prints as zero, and a value that is no Currency goes
// through double.
QString tekstBroja(const QVariant& v) {
    if (v.isNull())
        return shell::FormatirajIznos(rtl::Currency(), 2);
    if (v.canConvert<rtl::Currency>() && v.userType() == qMetaTypeId<rtl::Currency>())
        return shell::FormatirajIznos(v.value<rtl::Currency>(), 2);
    return shell::FormatirajIznos(static_cast<long double>(v.toDouble()), 2);
}

// Pictures made for a line stand in it as markers until the line's blanks are done, so that
// the blanks inside an img element stay blanks.
struct Slike {
    QStringList oznake;
    // The marker is the picture's index between two private-use characters. The closing one keeps
    // the markers of pictures 1 and 12 apart, and since a marker holds no blank or hash, the later
    // replacements in the line pass it by.
    QString dodaj(const QString& img) {
        oznake << img;
        return QChar(0xE000) + QString::number(oznake.size() - 1) + QChar(0xE001);
    }
    QString umetni(QString t) const {
        for (qsizetype i = 0; i < oznake.size(); ++i)
            t.replace(QChar(0xE000) + QString::number(i) + QChar(0xE001), oznake.at(i));
        return t;
    }
    static bool pocinjeSlikom(const QString& t) { return t.startsWith(QChar(0xE000)); }
};

QString slika(const QString& src, const QString& visinaMm) {
    return QStringLiteral("<img src=\"") + html(src) + QStringLiteral("\" style=\"height: ") + visinaMm +
           QStringLiteral("mm\">");
}

} // namespace

QString PopuniRedNaljepnice(const QString& tekst, double visina, const RedNaljepnice* red,
                            const funkcije::PostavkeKodova& kodovi) {
    const QString h = jednaDecimalaTockom(visina);
    const QString program = kodovi.PutanjaPrograma;
    Slike slike;
    QString t = tekst;
    // Picture symbols, in both modes.
    for (const SimbolNaljepnice& s : SimboliNaljepnice())
        if (t.contains(s.Kod))
            t.replace(s.Kod,
                      slike.dodaj(slika(program + QStringLiteral("Resources/Naljepnice/") + s.Datoteka, h)));
    if (red) {
        // A part of the values: "#Naziv;5;10#" is ten characters from the fifth.
        bool dio = false;
        // For "#Naziv;5;10#" the marks are at 6, 8 and 11: od is 5, koliko is 10, and ";5;10" is
        // cut out, which leaves the plain "#Naziv#" for the lookup below. The pair then holds for
        // the whole line, not for one placeholder. Text that is no number reads as 0.
        int od = 0, koliko = 0;
        const qsizetype s1 = t.indexOf(';');
        const qsizetype s2 = s1 < 0 ? -1 : t.indexOf(';', s1 + 1);
        const qsizetype kraj = s2 < 0 ? -1 : t.indexOf('#', s2 + 1);
        if (kraj >= 0) {
            dio = true;
            od = t.mid(s1 + 1, s2 - s1 - 1).trimmed().toInt();
            koliko = t.mid(s2 + 1, kraj - s2 - 1).trimmed().toInt();
            t.remove(t.mid(s1, kraj - s1));
        }
        // For logos and goods pictures the second number is no character count but the height in
        // millimetres: 20 gives "20.0".
        const QString visinaSlike = dio ? jednaDecimalaTockom(koliko) : h;
        for (const PoljeNaljepnice& p : PoljaNaljepnice()) {
            if (!t.contains(p.Oznaka))
                continue;
            const PodatakNaljepnice podatak = red->value(p.Stupac);
            const QString vrijednost = podatak.Vrijednost.toString();
            if (podatak.Broj) {
                t.replace(p.Oznaka, tekstBroja(podatak.Vrijednost));
                continue;
            }
            switch (p.Vrsta) {
            case VrstaPolja::Logotip:
            case VrstaPolja::Slika: {
                const QString mapa =
                    p.Vrsta == VrstaPolja::Logotip ? QStringLiteral("Logo/") : QStringLiteral("Roba/");
                // Trimmed so that a picture in front is also the line's first character, the
                // condition under which its blanks stay ordinary at the end.
                t = t.trimmed();
                // Only the bare name of a file present in the folder makes a picture; otherwise
                // the placeholder is removed, so that no broken picture is printed.
                const bool ima = !vrijednost.isEmpty() && !vrijednost.contains('/') &&
                                 !vrijednost.contains('\\') &&
                                 QFileInfo(program + mapa + vrijednost).isFile();
                t.replace(p.Oznaka,
                          ima ? slike.dodaj(slika(program + mapa + vrijednost, visinaSlike)) : QString());
                continue;
            }
            case VrstaPolja::Simboli: {
                t = t.trimmed();
                QString simboli;
                // Columns that are empty or whose file is missing are skipped without leaving a
                // space. The symbols keep the line's height even when a part is given.
                for (int k = 1; k <= 5; ++k) {
                    const QString ime =
                        red->value(QStringLiteral("SimbolRobe0%1").arg(k)).Vrijednost.toString();
                    const QString datoteka = program + QStringLiteral("Resources/Naljepnice/") + ime;
                    if (!ime.isEmpty() && !ime.contains('/') && !ime.contains('\\') &&
                        QFileInfo(datoteka).isFile())
                        simboli += slike.dodaj(slika(datoteka, h)) + QStringLiteral("&nbsp;");
                }
                t.replace(p.Oznaka, simboli);
                continue;
            }
            case VrstaPolja::BarKod:
                // A bar code is drawn only when the placeholder is the whole line; amid other text
                // the plain value is put in. A value that is not 13 digits, or whose picture was
                // not made, leaves the line empty, without the digits as text.
                if (t == p.Oznaka) {
                    QString img;
                    const bool znamenke =
                        vrijednost.size() == 13 && std::all_of(vrijednost.cbegin(), vrijednost.cend(),
                                                               [](QChar c) { return c >= '0' && c <= '9'; });
                    if (znamenke) {
                        // The narrow code with its digits is drawn twice as large and shown at
                        // its width, since the encoder prints no digits at one pixel a module.
                        const bool uvecano = p.BrojeviIspod && p.SirinaBarKoda < 190;
                        // A width of 100 is drawn at 200 and shown at half the real width of the
                        // file. The height is at least 25 and doubles with the width: a 3 mm line
                        // gives 25, or 50 when enlarged.
                        const QString putanja = funkcije::FormirajHtmlEAN13Kod(
                            kodovi, vrijednost, uvecano ? 2 * p.SirinaBarKoda : p.SirinaBarKoda,
                            (uvecano ? 2 : 1) * std::max(25, static_cast<int>(visina)), true, false,
                            p.BrojeviIspod);
                        if (!putanja.isEmpty() && QFileInfo(putanja).isFile()) {
                            QString stil;
                            if (uvecano)
                                stil =
                                    QStringLiteral(" style=\"width: %1px\"").arg(QImage(putanja).width() / 2);
                            img = slike.dodaj(QStringLiteral("<img src=\"") + html(putanja) +
                                              QStringLiteral("\" alt=\"\"") + stil + '>');
                        }
                    }
                    t = img;
                    continue;
                }
                break;
            case VrstaPolja::Vrijednost:
                break;
            }
            QString v = vrijednost;
            // od counts from 1, and less than 1 is taken as 1; a count of 0 or less gives an empty
            // text. The cut comes before the escaping, so it cannot split a character reference.
            if (dio)
                v = koliko <= 0 ? QString() : v.mid(std::max(1, od) - 1, koliko);
            t.replace(p.Oznaka, vrijednostHtml(v));
        }
    }
    if (t.trimmed().isEmpty())
        t = QStringLiteral("&nbsp;");
    // The test looks at the typed line, since in t the placeholders are already replaced. Names
    // and descriptions keep blanks where the browser may wrap; a line with the manufacturer
    // placeholder holds together even if it starts with one of them.
    const bool slobodno = tekst.startsWith(QLatin1String("#Naziv")) ||
                          tekst.startsWith(QLatin1String("#Poslov")) ||
                          tekst.startsWith(QLatin1String("#Opis"));
    if ((!Slike::pocinjeSlikom(t) && !slobodno) || tekst.contains(QLatin1String("#Proizvodjac")))
        t.replace(' ', QLatin1String("&nbsp;"));
    // CR LF goes before the lone LF, so that a Windows line end makes one break and leaves no CR
    // behind.
    t.replace(kKrajRetka, QLatin1String("<br>"));
    t.replace('\n', QLatin1String("<br>"));
    return slike.umetni(t);
}

namespace {

// There are three kinds of box: with a row, the filled placeholders; without one but with
// sPodacima, the typed text; without sPodacima, blank lines for positions left over on the last
// page. The gap also follows the last box of a row, so it counts towards the width.
QString kutija(const Izgled& i, const RedNaljepnice* red, bool sPodacima,
               const funkcije::PostavkeKodova& kodovi) {
    QString k = QStringLiteral("<span class=\"k\">");
    for (const RedTeksta& r : i.Redovi) {
        QString stil;
        if (!r.Visina.isEmpty())
            stil += QStringLiteral("font-size: ") + mm(r.Visina) + QStringLiteral("; ");
        if (r.Podebljano)
            stil += QStringLiteral("font-weight: bold; ");
        if (r.Kurziv)
            stil += QStringLiteral("font-style: italic; ");
        if (r.Podcrtano)
            stil += QStringLiteral("text-decoration: underline; ");
        if (sPodacima) {
            long double v = 0;
            const double visina = rtl::TryStrToFloat(r.Visina, v) ? static_cast<double>(v) : 3.0;
            k += (r.Desno ? QStringLiteral("<div style=\"text-align: right;\">") : QStringLiteral("<div>")) +
                 QStringLiteral("<span style=\"") + stil + QStringLiteral("\">") +
                 PopuniRedNaljepnice(r.Tekst, visina, red, kodovi) + QStringLiteral("</span></div>");
        } else {
            k += QStringLiteral("<div><span style=\"") + stil + QStringLiteral("\">&nbsp;</span></div>");
        }
    }
    k += QStringLiteral("</span>");
    if (Broj(i.RazmakX) > 0)
        k += QStringLiteral("<span class=\"r\" style=\"width: ") + BrojZaHTML(i.RazmakX) +
             QStringLiteral("mm; height: 2mm\"></span>");
    return k;
}

} // namespace

QString FormirajHTML(const Izgled& izgled, const QString& izvor, const QList<RedNaljepnice>& redovi,
                     const funkcije::PostavkeKodova& kodovi) {
    Izgled i = izgled;
    Normaliziraj(i);
    QStringList d;
    // The charset is only declared here; the caller must write the string in windows-1250, or
    // letters with diacritics come out wrong.
    d << QStringLiteral("<html>") << QStringLiteral("<head>")
      << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">")
      << QStringLiteral("<title>ETIKETE / DEKLARACIJE</title>")
      << QStringLiteral("<style type=\"text/css\">");
    // Each label is an inline block whose size includes its padding and frame, so that a
    // label of 50 mm is 50 mm on the paper.
    QString k =
        QStringLiteral("span.k { display: inline-block; box-sizing: border-box; vertical-align: top; ");
    // The order must match the margin arrays of Izgled: left, right, top, bottom.
    const char* strane[4] = {"left", "right", "top", "bottom"};
    for (int s = 0; s < 4; ++s)
        k += QStringLiteral("padding-%1: %2; ").arg(QLatin1String(strane[s]), mm(i.MargineNaljepnice[s]));
    k += QStringLiteral("width: ") + mm(i.SirinaNaljepnice) + QStringLiteral("; height: ") +
         mm(i.VisinaNaljepnice) + QStringLiteral("; font-size: ") + mm(i.FontVisina) +
         QStringLiteral("; font-family: ") + font(i.Font) + QStringLiteral("; overflow: hidden; ");
    if (i.IspisOkvira)
        for (const char* s : {"left", "top", "right", "bottom"})
            k += QStringLiteral("border-%1: 1px dashed gray; ").arg(QLatin1String(s));
    d << k + '}' << QStringLiteral("span.r { display: inline-block; vertical-align: top; }")
      << QStringLiteral("</style>") << QStringLiteral("</head>");
    QString tijelo = i.PrijelomTeksta ? QString() : QStringLiteral("white-space: nowrap; ");
    for (int s = 0; s < 4; ++s)
        tijelo += QStringLiteral("margin-%1: %2; ").arg(QLatin1String(strane[s]), mm(i.MarginePapira[s]));
    d << QStringLiteral("<body style=\"") + tijelo.trimmed() + QStringLiteral("\">");

    // More labels than the paper holds make a page without positions.
    const int poprijeko = PrevelikBrojNaljepnica(i).isEmpty() ? i.BrojNaljepnicaX.toInt() : 0;
    const int okomito = i.BrojNaljepnicaY.toInt();
    const bool izBaze = izvor == kIzBaze;
    // Writes one page. r runs on across calls: the boxes take the next rows until they are used
    // up, and the rest of the page is blank. With 3 x 7 positions and 25 rows the second page
    // holds 4 filled boxes and 17 blank ones.
    const auto stranica = [&](qsizetype& r) {
        d << QStringLiteral("<div style=\"page-break-after: auto\">");
        for (int y = 0; y < okomito && poprijeko > 0; ++y) {
            // Boxes are joined without white space, which between inline blocks would show as an
            // extra gap.
            QString red;
            for (int x = 0; x < poprijeko; ++x) {
                if (!izBaze)
                    red += kutija(i, nullptr, true, kodovi);
                else if (r < redovi.size())
                    red += kutija(i, &redovi.at(r++), true, kodovi);
                else
                    red += kutija(i, nullptr, false, kodovi);
            }
            d << red + QStringLiteral("<br>");
            if (Broj(i.RazmakY) > 0)
                d << QStringLiteral("<span class=\"r\" style=\"width: 2mm; height: ") + mm(i.RazmakY) +
                         QStringLiteral("\"></span><br>");
        }
        d << QStringLiteral("</div>");
    };
    // The loop below ends because a page with positions takes at least one row; in mode "iz baze"
    // without rows the body has no page.
    qsizetype r = 0;
    // A sheet without positions is one empty page, whatever the rows.
    if (!izBaze || poprijeko <= 0 || okomito <= 0)
        stranica(r);
    else
        while (r < redovi.size())
            stranica(r);
    d << QStringLiteral("</body>") << QStringLiteral("</html>");
    return d.join(kKrajRetka) + kKrajRetka;
}

} // namespace goods::naljepnice
