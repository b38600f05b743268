#pragma once

// What the sale screen's background checks compute apart from the screen: the request and
// the count of waiting web orders, the report line of a fiscalized tip, and the one log
// entry for a check whose service this program does not have.

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace pos {

// The parameters of "getorders": orders neither taken nor refused, from a day before `sada`
// to a day after, dates month first ("mm.dd.yyyy. hh:mm:ss").
QMap<QString, QString> ParametriWebNarudzbi(const QDateTime& sada);

// The orders in an answer: every non-empty object inside any array member of the answer.
int BrojWebNarudzbi(const QJsonObject& odgovor);

// The "send_welmonotif" parameters telling the web service that a receipt was cancelled: the
// field "data", a compact JSON array of one notice with the entity and the time
// ("dd.mm.yyyy. hh:mm:ss").
QMap<QString, QString> ParametriObavijestiPonistenja(const QString& radnaOrganizacijaID,
                                                     const QDateTime& sada);

// One fiscalized tip of the report: "Na računu: broj/time", a line of 57 hyphens, then a line
// for each amount that is not 0.
struct NagradaRacuna {
    QString broj;
    QString fisDatumVrijeme;
    double gotovina = 0;
    double kartice = 0;
    double cek = 0;
    double ostalo = 0;
};
QString BlokNagrade(const NagradaRacuna& n);

// Writes once per run into the program log that the named check is not started and which
// part of the program brings its service; true when this call wrote it.
bool ZapisiProvjeruBezUsluge(const QString& provjera, const QString& razlog);

} // namespace pos
