#pragma once

// The back end of the waiters' ordering application: the POS HTTP server calls these entry
// points from its threads. Every call takes one lock, so requests are handled one at a
// time, and works on a database connection of its own opened for the request. Closing a
// table position writes its receipt, the day's sales document and the removal of the
// position in one transaction: all of it or nothing.

#include "platform/ado/TADOConnection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <mutex>

namespace fiskal {

class TKWF;

class NarudzbeBackend {
public:
    static NarudzbeBackend& instance();

    // Where the requests connect (the program sets connMain's parameters at start-up), the
    // entity they work for, and the settings object.
    ado::ConnectionParams ParametriVeze;
    // When set, the parameters are taken from it at each request (the program's login).
    std::function<ado::ConnectionParams()> IzvorParametara;
    std::function<QString()> RadnaOrganizacijaID;
    TKWF* KWF = nullptr;
    // The user's setting RobnoNeUpozoriNaMinus (no warning about stock below zero).
    std::function<bool()> NeUpozoriNaMinus = [] { return false; };
    // The till's working date of the main window (the date of a cancellation).
    std::function<QDate()> POSDatum = [] { return QDate::currentDate(); };
    // Messages for the workstation's user; by default shown on the main thread.
    std::function<void(const QString&)> Poruka;
    // A row of the activity log (module, form, action, data); by default written by the
    // program on the main thread.
    std::function<void(const QString&, const QString&, const QString&, const QString&)> Aktivnost;

    QString ZakljuciRacunPozicijeZaNarudzbe(int pozicija, const QString& kartica,
                                            const QString& paymentPOSID);
    QString ProvjeriDatumPozicijeZaNarudzbe(int pozicija);
    // Cancels an issued receipt: its reversing receipt is prepared as a new position below
    // zero and closed like any bill (paid with the cancelled receipt's card, or in cash).
    // The closing's answer, a JSON object with "error", or empty.
    QString StornirajRacunZaNarudzbe(const QString& storniID, const QString& paymentPOSID);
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
    QString zakljuci(int pozicija, const QString& kartica, const QString& paymentPOSID);
    QString storniraj(const QString& storniID, const QString& paymentPOSID);
    bool OtvoriVezuZaNarudzbe(Zahtjev& z);
    bool UpisiRacunPozicijeZaNarudzbe(Zahtjev& z, int pozicija, const QString& paymentPOSID);
    // The stock side of a written receipt: the automatic production charge of an outgoing
    // receipt, then the receipt marked processed.
    void ObradiZalihe(Zahtjev& z);
    void poruka(const QString& tekst);

    std::recursive_mutex lock_;
    QString tablicaZaglavlja_, tablicaStavki_, tablicaSerijskih_, tablicaAtributa_;
    QString racunID_;
};

} // namespace fiskal
