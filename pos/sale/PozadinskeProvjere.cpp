/*
 * Builds the request parameters and texts that the sale screen's periodic checks need, and counts
 * the orders in the web service's answer. The functions take the time and the values as arguments
 * and touch neither the database nor the screen. ZapisiProvjeruBezUsluge is the one with state: it
 * keeps a process-wide set of check names behind a mutex.
 */
#include "pos/sale/PozadinskeProvjere.h"

#include "shell/ProgramskiZapisnik.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMutex>
#include <QSet>

namespace pos {

QMap<QString, QString> ParametriWebNarudzbi(const QDateTime& sada) {
    // Month first, with a 24-hour clock. For `sada` 5 March 2024 14:07:09 the window runs from
    // "03.04.2024. 14:07:09" to "03.06.2024. 14:07:09".
    const QString oblik = QStringLiteral("MM.dd.yyyy. hh:mm:ss");
    QMap<QString, QString> p;
    p.insert(QStringLiteral("narudzbaPreuzeta"), QStringLiteral("False"));
    p.insert(QStringLiteral("narudzbaOdbijena"), QStringLiteral("False"));
    p.insert(QStringLiteral("startdate"), sada.addDays(-1).toString(oblik));
    p.insert(QStringLiteral("enddate"), sada.addDays(1).toString(oblik));
    return p;
}

QMap<QString, QString> ParametriObavijestiPonistenja(const QString& radnaOrganizacijaID,
                                                     const QDateTime& sada) {
    QJsonObject obavijest;
    obavijest.insert(QStringLiteral("Naslov"), QStringLiteral("Poništenje unosa"));
    obavijest.insert(QStringLiteral("ROID"), radnaOrganizacijaID);
    obavijest.insert(QStringLiteral("Datum"), sada.toString(QStringLiteral("dd.MM.yyyy. hh:mm:ss")));
    QMap<QString, QString> p;
    p.insert(QStringLiteral("data"),
             QString::fromUtf8(QJsonDocument(QJsonArray{obavijest}).toJson(QJsonDocument::Compact)));
    return p;
}

int BrojWebNarudzbi(const QJsonObject& odgovor) {
    int broj = 0;
    for (auto it = odgovor.begin(); it != odgovor.end(); ++it) {
        // The answer {"a":[{"x":1},{},5],"b":"t"} counts as 1: the empty object, the bare number
        // and the text member are passed over.
        if (!it.value().isArray())
            continue;
        for (const QJsonValue& v : it.value().toArray())
            if (v.isObject() && !v.toObject().isEmpty())
                ++broj;
    }
    return broj;
}

QString BlokNagrade(const NagradaRacuna& n) {
    const QString crlf = QStringLiteral("\r\n");
    QString t = QStringLiteral("Na računu: ") + n.broj + QLatin1Char('/') + n.fisDatumVrijeme + crlf +
                QString(57, QLatin1Char('-'));
    const struct {
        const char* naziv;
        double iznos;
    } iznosi[] = {{"Gotovina: ", n.gotovina},
                  {"Kartice: ", n.kartice},
                  {"Transakcijski: ", n.cek},
                  {"Ostalo: ", n.ostalo}};
    const QLocale hr(QLocale::Croatian, QLocale::Croatia);
    // An amount of 0 leaves no line, while 1234.5 in `kartice` becomes "Kartice: 1.234,50" in the
    // Croatian format.
    for (const auto& i : iznosi)
        if (i.iznos != 0)
            t += crlf + QString::fromUtf8(i.naziv) + hr.toString(i.iznos, 'f', 2);
    return t;
}

bool ZapisiProvjeruBezUsluge(const QString& provjera, const QString& razlog) {
    static QMutex zastita;
    static QSet<QString> zapisane;
    QMutexLocker lock(&zastita);
    // The name alone is the key, so a second call for the same check with another reason writes
    // nothing.
    if (zapisane.contains(provjera))
        return false;
    zapisane.insert(provjera);
    shell::ZapisiDogadaj(QStringLiteral("POS"), QStringLiteral("Provjera \"") + provjera +
                                                    QStringLiteral("\" se ne pokreće: ") + razlog +
                                                    QLatin1Char('.'));
    return true;
}

} // namespace pos
