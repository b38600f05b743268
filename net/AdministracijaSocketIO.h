#pragma once

// The administration socket: for entities with the service switched on it keeps a
// connection to the product's administration server, joins the room of the current entity
// and database, carries the permission requests of the authorization dialog and delivers
// the answers to the waiting dialog.

#include "net/SocketIOThread.h"

#include <QPointer>
#include <functional>

namespace net {

class TAdministracijaSocketIO : public QObject {
    Q_OBJECT
public:
    static constexpr int kNajviseObnova = 5;

    struct Okolina {
        // The current entity's ID (braced), name, and the database of the main connection.
        std::function<QString()> IDSubjekta;
        std::function<QString()> NazivSubjekta;
        std::function<QString()> NazivBaze;
        std::function<void(int slika, const QString& hint)> Indikator; // -1 hides it
        std::function<void(QObject* nit)> NitPromijenjena;             // main window's AdministracijaSocket
        bool produkcija = true;                                        // [General] ProdAdministracijaSocket
        QString produkcijskiHost;
        QString lokalniHost = "localhost:8081";
        // Pause before reconnect attempt n is n times this (0: at once).
        int pauzaObnoveMs = 1000;
    };

    explicit TAdministracijaSocketIO(Okolina okolina);
    ~TAdministracijaSocketIO() override;

    int AdministracijaSocketReconnectCount = 0;
    bool DisplayDisconnectMessage = false;

    void StartConnection();
    void EndConnection();
    void AdministracijaSocketListener(const QString& EventName, const QString& Data);
    void InitAdministracijaConnectSocket();
    void AdministracijaConnectSocket();
    void AdministracijaConnectToRoom();
    void ListenerConnected();
    void ListenerDisconnected();
    void ListenerAcceptedPermission(const QString& Data);
    void ListenerDeniedPermission(const QString& Data);

    // The authorization dialog's requests: "ask_permission" and "cancel_permission".
    void ZatraziDozvolu(const QString& zahtjevID, const QString& naslov, const QString& opis);
    void OtkaziDozvolu(const QString& zahtjevID);

    TSocketIOThread* Nit() const { return nit_; }
    int Slika() const { return slika_; }
    QString Hint() const { return hint_; }

private:
    void indikator(int slika, const QString& hint);
    void posalji(const QString& dogadjaj, const QString& json);
    Okolina o_;
    QPointer<TSocketIOThread> nit_;
    int slika_ = -1;
    QString hint_;
};

} // namespace net
