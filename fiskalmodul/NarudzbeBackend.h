#pragma once

// The back end of the waiters' ordering application: the POS HTTP server calls these entry
// points from its threads (card-terminal transactions, the posting-date check of a position,
// tips, the open dialogs). Every call takes one lock, so requests are handled one at a time,
// and works on a database connection of its own opened for the request. Receipts of a table
// are issued by the server through the till's payment classes, not here.

#include "platform/ado/TADOConnection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <mutex>

namespace fiskal {
class TKWF;
} // namespace fiskal

namespace fiskalmodul {

class NarudzbeBackend {
public:
    static NarudzbeBackend& instance();

    // Where the requests connect (the program sets connMain's parameters at start-up), the
    // entity they work for, and the settings object.
    ado::ConnectionParams ParametriVeze;
    // When set, the parameters are taken from it at each request (the program's login).
    std::function<ado::ConnectionParams()> IzvorParametara;
    std::function<QString()> RadnaOrganizacijaID;
    fiskal::TKWF* KWF = nullptr;

    QString ProvjeriDatumPozicijeZaNarudzbe(int pozicija);
    // Records a waiter's tip on a receipt and its sales document ("gotovina", "kartica" or
    // another kind) and fiscalizes it where the unit fiscalizes; false when that failed.
    // A failing statement is raised to the caller.
    bool UpisiNagraduDjelatniku(const QString& zaglavljeID, const QString& iznos, const QString& vrsta);
    // Closes the program's standard dialogs (message boxes, file, input, colour and font
    // dialogs) left open on the workstation; the close is posted to each.
    void ZatvoriOtvoreneDijaloge();
    // Stores a card-terminal transaction of the payment application (the request's body,
    // or none); a JSON object with "id" (the new key) or "error".
    QString UpisiKarticnuTransakcijuPOS(const QByteArray* tijelo);
    // The amount of the request: a count of hundredths ("1250" is 12.50); empty when none.
    static QString IznosTransakcije(const QString& stotinke);

    // The tip amount of the ordering application as SQL number text ("12,50", "12.50" and
    // "1.234,50" are read); throws on anything else.
    static QString IznosNagrade(const QString& iznos);

    // The posting-date rule; empty when allowed.
    static QString ProvjeriDatumKnjizenjaPOS(const QDate& datum, const QDateTime& sada, int zadnjiSat);

private:
    NarudzbeBackend();
    struct Zahtjev;
    bool OtvoriVezuZaNarudzbe(Zahtjev& z);

    std::recursive_mutex lock_;
    QString tablicaZaglavlja_, tablicaStavki_;
};

} // namespace fiskalmodul
