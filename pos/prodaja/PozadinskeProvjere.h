#pragma once

// What the sale screen's background checks compute apart from the screen: the request and
// the count of waiting web orders, the report line of a fiscalized tip, and the one log
// entry for a check whose service this program does not have.

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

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

// One pass of the tip check: every tip of a receipt from 2024 on not yet fiscalized, oldest
// first, handed to `fiskaliziraj` (true when it went through); the report blocks of those
// that did. A pass that fails is tried again at the next tick (empty result).
QStringList FiskalizirajNagradeNaCekanju(ado::TADOConnection& conn,
                                         const std::function<bool(const QString& zaglavljeID)>& fiskaliziraj);
// One pass of the receipts check: while no payment is being fiscalized, receipts of the till
// still without their code are offered for the subsequent fiscalization when the fiscal service
// answers ("Server fiskalizacije je dostupan..."); true when it ran.
bool PonudiNaknadnuFiskalizaciju(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                 const QString& poslovnaJedinicaID, const QString& blagajnaID);
// The price calculation the till's timed sales conditions ask now: among the active conditions
// valid at this moment and on today's weekday, the one of the shortest period; none without one.
std::optional<int> CijenaProdajnihUvjeta(ado::TADOConnection& conn);
// "Aktivan je prodajni cjenik." (index 0) or "Aktivan je " + the price list's name + " cjenik.".
QString PorukaAktivnogCjenika(int indeks, const QString& naziv);

// A cancelled receipt told to the web service: with the web services on, "send_welmonotif" (and
// after its "ok", unless the general settings switch it off, "welmoobavjesti"); without them, or
// when the service does not answer "ok", the notice "Poništenje unosa" is kept for the
// notification timer. True when it was kept (the timer is to send it).
bool ObavijestiPonistenjaRacuna(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                bool webServisi);

// The message of the fiscalized tips; empty without any.
QString PorukaFiskaliziranihNagrada(const QStringList& blokovi);

// Writes once per run into the program log that the named check is not started and which
// part of the program brings its service; true when this call wrote it.
bool ZapisiProvjeruBezUsluge(const QString& provjera, const QString& razlog);

} // namespace pos::prodaja
