#include "pos/ispis/JezikPredloska.h"

#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QRegularExpression>
#include <QStringList>

namespace pos {

namespace {

// A text cut to the width and filled with blanks on the right (left alignment) or on the
// left; a width of 0 leaves it unchanged.
QString poravnaj(const QString& t, int w, bool desno) {
    if (w <= 0)
        return t;
    const QString c = t.left(w);
    return desno ? c.rightJustified(w, ' ') : c.leftJustified(w, ' ');
}

// The characters of bytes as the receipt text holds them: 128 and above as Windows-1250
// maps them (only those the tags use).
QString znakovi(const QByteArray& b) {
    QString s;
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        s += u == 0xDB ? QChar(0x0170) : u == 0xFA ? QChar(0x00FA) : u == 0xAC ? QChar(0x012C) : QChar(u);
    }
    return s;
}

const QRegularExpression& ispravnoIme() {
    static const QRegularExpression r(QStringLiteral("^/?[A-Za-z0-9_]+$"));
    return r;
}

const QRegularExpression& ispravanRaspon() {
    static const QRegularExpression r(QStringLiteral("^\\[\\s*\\d+\\s*(,\\s*\\d+\\s*)?\\]$"));
    return r;
}

} // namespace

QString JezikPredloska::PopuniRaspon(const QString& predlozak, const QString& p, const QString& vrijednost,
                                     int w) {
    const funkcije::recPOSRacuniParsirajKonstantu k = funkcije::POSRacuniParsirajKonstantu(predlozak, p, w);
    const QString dio = vrijednost.mid(qMax(0, k.Pocetak - 1), k.Duljina > 0 ? k.Duljina : -1).trimmed();
    return QString(predlozak).replace(k.Naziv, poravnaj(dio, k.Duljina, false));
}

QString JezikPredloska::PopuniFiksno(const QString& predlozak, const QString& p, const QString& vrijednost,
                                     int w, bool desno) {
    return QString(predlozak).replace(p, poravnaj(vrijednost, w, desno));
}

QString JezikPredloska::Ukloni(const QString& predlozak, const QString& p) {
    return QString(predlozak).replace(p + QStringLiteral("\r\n"), QString()).replace(p, QString());
}

QString JezikPredloska::OznakaValute(const QString& tekst, bool euro) {
    return QString(tekst).replace(QStringLiteral("(Kn)"),
                                  euro ? QStringLiteral(" EUR") : QStringLiteral(" HRK"));
}

QString JezikPredloska::PopuniFirmu(const QString& predlozak, const PodaciFirme& f, bool transakcijskiRacun) {
    QString t = predlozak;
    t = PopuniRaspon(t, QStringLiteral("#RO_Naziv#"), f.Naziv, 35);
    t = PopuniRaspon(t, QStringLiteral("#RO_Naziv1#"), f.Naziv1, 35);
    t = PopuniRaspon(t, QStringLiteral("#RO_Naziv2#"), f.Naziv2, 35);
    t = PopuniRaspon(t, QStringLiteral("#RO_Adresa#"), f.Adresa, 35);
    t = PopuniRaspon(t, QStringLiteral("#RO_Mjesto#"), f.Mjesto, 35);
    t = PopuniFiksno(t, QStringLiteral("#RO_Telefon#"), f.Telefon, 15);
    t = PopuniFiksno(t, QStringLiteral("#RO_Telefax#"), f.Telefax, 15);
    t = PopuniFiksno(t, QStringLiteral("#RO_Email#"), f.EMail, 40);
    t = PopuniFiksno(t, QStringLiteral("#RO_MB#"), f.MaticniBroj, 13);
    t = PopuniFiksno(t, QStringLiteral("#RO_Banka#"), f.Banka, 15);
    if (transakcijskiRacun)
        t = QString(t).replace(QStringLiteral("#RO_OIB#"),
                               poravnaj(f.OIB, 11, false) + QStringLiteral("\r\nIBAN: ") +
                                   poravnaj(f.Racun, 30, false) + QStringLiteral("\r\n"));
    else {
        t = PopuniFiksno(t, QStringLiteral("#RO_Racun#"), f.Racun, 20);
        t = PopuniFiksno(t, QStringLiteral("#RO_OIB#"), f.OIB, 11);
    }
    return Ukloni(t, QStringLiteral("#RO_Logo#"));
}

QString JezikPredloska::PopuniPoslovnuJedinicu(const QString& predlozak, const PodaciPoslovneJedinice& j) {
    QString t = predlozak;
    t = PopuniRaspon(t, QStringLiteral("#PJ_Naziv#"), j.Naziv, 35);
    t = PopuniRaspon(t, QStringLiteral("#PJ_Adresa#"), j.Adresa, 35);
    t = PopuniRaspon(t, QStringLiteral("#PJ_Mjesto#"), j.Mjesto, 35);
    t = PopuniFiksno(t, QStringLiteral("#PJ_Telefon#"), j.Telefon, 15);
    return PopuniFiksno(t, QStringLiteral("#PJ_Kontakt#"), j.Kontakt, 20);
}

const std::vector<std::pair<QString, QByteArray>>& JezikPredloska::OznakePisaca() {
    static const std::vector<std::pair<QString, QByteArray>> oznake = {
        {"#EpsonF1#", QByteArray("\x1B\x21\x00", 3)},
        {"#EpsonF2#", QByteArray("\x1B\x21\x01", 3)},
        {"#EpsonE#", QByteArray("\x1B\x21\x08", 3)},
        {"#/EpsonE#", QByteArray("\x1B\x21\x00", 3)},
        {"#EpsonDH#", QByteArray("\x1B\x21\x10", 3)},
        {"#/EpsonDH#", QByteArray("\x1B\x21\x00", 3)},
        {"#EpsonDW#", QByteArray("\x1B\x21\x20", 3)},
        {"#/EpsonDW#", QByteArray("\x1B\x21\x00", 3)},
        {"#EpsonSP#", QByteArray("\x1B\x32\x1B\x33\x18", 5)},
        {"#/EpsonSP#", QByteArray("\x1B\x32", 2)},
        {"#B#", QByteArray("\x1B\x45", 2)},
        {"#/B#", QByteArray("\x1B\x46", 2)},
        {"#C#", QByteArray("\x1B\x0F", 2)},
        {"#/C#", QByteArray("\x12", 1)},
        {"#DW#", QByteArray("\x1B\x57\x31", 3)},
        {"#/DW#", QByteArray("\x1B\x57\x30", 3)},
        {"#DH#", QByteArray("\x1B\x77\x31", 3)},
        {"#/DH#", QByteArray("\x1B\x77\x30", 3)},
        {"#RezacEpson#", QByteArray("\x1B\x69", 2)},
        {"#RezacStar#", QByteArray("\x1B\x64\x30", 3)},
        {"#RezacStarSP#", QByteArray("\x1B\x64\x31", 3)},
        {"#RezacMicroPOS#", QByteArray("\x1B\x6D", 2)},
        {"#LadicaEpson#", QByteArray("\x1B\x70\xDB\x19\x64", 5)},
        {"#LadicaStar#", QByteArray("\x1C", 1)},
        {"#LadicaPosiflex1#", QByteArray("\x1B\x70\x01\x32\x64", 5)},
        {"#LadicaPosiflex2#", QByteArray("\x1B\x70\x00\x7F", 4)},
        {"#LadicaPoslink1#", QByteArray("\x1B\x70\x00\x64\xFA", 5)},
        {"#LadicaPoslink2#", QByteArray("\x07", 1)},
        {"#LadicaCitizen1#", QByteArray("\x1B\x70\x00\x32\xFA", 5)},
        {"#LadicaCitizen2#", QByteArray("\x1B\x70\x01\x32\xFA", 5)},
        {"#Zvono1#", QByteArray("\x1B\x70\x01\x19\x32", 5)},
        {"#Zvono2#", QByteArray("\x1B\x70\x00\x14", 4)},
        {"#Zvono25#", QByteArray("\x1B\x70\x00\x19", 4)},
        {"#Zvono30#", QByteArray("\x1B\x70\x00\x1E", 4)},
        {"#Zvono35#", QByteArray("\x1B\x70\x00\x23", 4)},
        {"#Zvono40#", QByteArray("\x1B\x70\x00\x28", 4)},
        {"#Zvono45#", QByteArray("\x1B\x70\x00\x2D", 4)},
        {"#Zvono50#", QByteArray("\x1B\x70\x00\x32", 4)},
        {"#PosBeep1#", QByteArray("\x1B\x28\x41", 3)},
        {"#PosBeep2#", QByteArray("\x1B\x07", 2)},
        // The last character (U+012C) has no Windows-1250 byte; it stands as 0xAC here.
        {"#PosBeep3#", QByteArray("\x1B\x28\x41\x03\x00\x61\x02\xAC", 8)},
        {"#PosBeep4#", QByteArray("\x1B\x28\x41\x03\x00\x30\x32\x30\x0A", 9)},
    };
    return oznake;
}

QString JezikPredloska::ZamijeniOznakePisaca(const QString& tekst, bool rezanje) {
    QString t = tekst;
    for (const auto& [oznaka, bajtovi] : OznakePisaca()) {
        const bool rezac = oznaka.startsWith(QLatin1String("#Rezac"));
        t.replace(oznaka, rezac && !rezanje ? QString() : znakovi(bajtovi));
    }
    return t;
}

std::vector<GreskaPredloska> JezikPredloska::Provjeri(const QString& predlozak) {
    std::vector<GreskaPredloska> greske;
    const QStringList redovi =
        QString(predlozak).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n');
    for (int r = 0; r < redovi.size(); ++r) {
        const QString& red = redovi[r];
        int i = red.indexOf('#');
        while (i >= 0) {
            const int kraj = red.indexOf('#', i + 1);
            if (kraj < 0) {
                greske.push_back({r + 1, red.mid(i).trimmed(), QStringLiteral("nema zatvarajućeg znaka #")});
                break;
            }
            const QString ime = red.mid(i + 1, kraj - i - 1);
            const QString oznaka = red.mid(i, kraj - i + 1);
            if (!ispravnoIme().match(ime).hasMatch())
                greske.push_back({r + 1, oznaka, QStringLiteral("naziv smije imati samo slova, brojke i _")});
            int dalje = kraj + 1;
            if (dalje < red.size() && red[dalje] == '[') {
                const int zatvori = red.indexOf(']', dalje);
                const QString raspon = zatvori < 0 ? red.mid(dalje) : red.mid(dalje, zatvori - dalje + 1);
                if (!ispravanRaspon().match(raspon).hasMatch())
                    greske.push_back({r + 1, oznaka + raspon,
                                      QStringLiteral("raspon mora biti [duljina] ili [početak,duljina]")});
                dalje += static_cast<int>(raspon.size());
            }
            i = red.indexOf('#', dalje);
        }
    }
    return greske;
}

QString JezikPredloska::OpisGresaka(const std::vector<GreskaPredloska>& greske) {
    QStringList redovi;
    for (const GreskaPredloska& g : greske)
        redovi << QStringLiteral("- red %1, \"%2\": %3.").arg(g.red).arg(g.oznaka, g.opis);
    return redovi.join(QStringLiteral("\r\n"));
}

PodaciFirme ProcitajPodatkeFirme(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT RO.Naziv, RO.Naziv1, RO.Naziv2, RO.Adresa, RO.Adresa_KucniBroj, "
                  "RO.Adresa_DodatakKucnomBroju, "
                  "RO.Mjesto, RO.Telefon, RO.Telefax, RO.EMail, RO.PorezniBroj, RO.MaticniBroj, RO.Logo, "
                  "R.Broj AS Racun, "
                  "B.Naziv AS Banka FROM RadneOrganizacije RO "
                  "LEFT JOIN Racuni R ON R.RadnaOrganizacijaID = RO.ID AND R.Glavni = 1 "
                  "LEFT JOIN Banke B ON B.ID = R.BankaID WHERE RO.ID = " +
                  funkcije::GuidLiteral(radnaOrganizacijaID) + " LIMIT 1");
    q.Open();
    PodaciFirme f;
    if (q.IsEmpty())
        return f;
    auto v = [&q](const char* s) {
        return q.FieldByName(s).IsNull() ? QString() : q.FieldByName(s).AsString();
    };
    QString adresa = v("Adresa");
    if (!v("Adresa_KucniBroj").isEmpty())
        adresa += QLatin1Char(' ') + v("Adresa_KucniBroj");
    adresa += v("Adresa_DodatakKucnomBroju");
    f = {v("Naziv"), v("Naziv1"),      v("Naziv2"),      adresa,    v("Mjesto"), v("Telefon"), v("Telefax"),
         v("EMail"), v("PorezniBroj"), v("MaticniBroj"), v("Logo"), v("Racun"),  v("Banka")};
    return f;
}

PodaciPoslovneJedinice ProcitajPodatkePoslovneJedinice(ado::TADOConnection& conn, const QString& jedinicaID) {
    PodaciPoslovneJedinice j;
    if (jedinicaID.trimmed().isEmpty())
        return j;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT Naziv, UlicaIBroj, Mjesto, Telefon, KontaktOsoba FROM FakturiranjePoslovneJedinice "
                  "WHERE ID = " +
                  funkcije::GuidLiteral(jedinicaID));
    q.Open();
    if (q.IsEmpty())
        return j;
    auto v = [&q](const char* s) {
        return q.FieldByName(s).IsNull() ? QString() : q.FieldByName(s).AsString();
    };
    return {v("Naziv"), v("UlicaIBroj"), v("Mjesto"), v("Telefon"), v("KontaktOsoba")};
}

} // namespace pos
