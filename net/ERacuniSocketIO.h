#pragma once

// The e-invoice notification socket: joins one room per entity that uses the product's
// e-invoice service, turns the notification lists into the indicator's picture and hint and
// into the open-conversation lists of the e-invoice registers, routes the chat events to the
// chat windows and reconnects after a loss (five times per start).

#include "net/SocketIOThread.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>

class QMenu;
namespace ado {
class TADOConnection;
}

namespace net {

class TERacuniChatManager;

class TERacuniSocketIO : public QObject {
    Q_OBJECT
public:
    static constexpr int kNajviseObnova = 5;

    // What the object uses of the program; the composition root sets every one of them (a
    // hook left unset fails with its name).
    struct Okolina {
        ado::TADOConnection* veza = nullptr;                           // connMain
        std::function<QString()> PorezniBrojSubjekta;                  // tax number of the current entity
        std::function<void(int slika, const QString& hint)> Indikator; // -1 hides the indicator
        std::function<void(QObject* nit)> NitPromijenjena;             // the main window's ERacuniSocket
        std::function<void(const QString& db)> OtvoriRegistar;         // "URA" / "IRA" registers
        bool produkcija = true;                                        // [General] ProdERacuniSocket
        QString produkcijskiHost;                                      // the service's notification server
        QString lokalniHost = "localhost:4000";                        // the local test server
        // Pause before reconnect attempt n is n times this, so that a server that restarts
        // is found again (0: at once).
        int pauzaObnoveMs = 1000;
    };

    TERacuniSocketIO(Okolina okolina, TERacuniChatManager& chatovi);
    ~TERacuniSocketIO() override;

    int ERacuniSocketReconnectCount = 0;
    QHash<QString, QStringList> ERacuniSocketURAOtvoreni;
    QHash<QString, QStringList> ERacuniSocketIRAOtvoreni;

    void StartConnection();
    void InitERacuniConnectSocket();
    void ERacuniConnectSocket();
    void ERacuniSocketListener(const QString& EventName, const QString& Data);
    void ERacuniConnectToRooms();
    void ListenerConnected();
    void ListenerDisconnected();
    void ListenerRoomsJoined(const QString& Data);
    void ListenerCheckNotifications(const QString& Data);
    void ListenerInitChat(const QString& Data);
    void ListenerReceiveMessage(const QString& Data);
    void ListenerChatSeen(const QString& Data);
    void ListenerReceiveFinished(const QString& Data);
    // A new drop-down of the companies with open conversations (owned by the caller).
    QMenu* CreateDropdown();
    void FilterERacuni(const QString& db);
    QStringList GetERacuni(const QString& oib, const QString& db) const;

    // The current connection (the main window's ERacuniSocket), or none.
    TSocketIOThread* Nit() const { return nit_; }
    // Sends an event on the current connection; raises when there is none.
    void Posalji(const QString& dogadjaj, const QString& json);
    // The indicator's state: picture and hint.
    int Slika() const { return slika_; }
    QString Hint() const { return hint_; }
    QString SpojenTekst() const;
    // The companies taking part: ID, PorezniBroj, parametarKorisnik_eRacun.
    struct Tvrtka {
        QString id, oib, korisnik;
    };
    QList<Tvrtka> Tvrtke() const;
    // The company name of a tax number.
    QString NazivTvrtke(const QString& oib) const;

private:
    void indikator(int slika, const QString& hint);
    Okolina o_;
    TERacuniChatManager& chatovi_;
    QPointer<TSocketIOThread> nit_;
    int slika_ = -1;
    QString hint_;
};

// The time stamp of a message that carries no sealed field (plain chat requests).
QString VremenskaOznaka();

} // namespace net
