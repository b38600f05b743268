#include "net/AdministracijaSocketIO.h"

#include "framework/Poruke.h"
#include "net/SealedFields.h"
#include "shell/IzborAutorizacijaKorisnika.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <stdexcept>

namespace net {

namespace {

template <class F> const F& trazi(const F& f, const char* ime) {
    if (!f)
        throw std::logic_error(std::string("TAdministracijaSocketIO.") + ime + " nije postavljen");
    return f;
}

QList<shell::TfrmIzborAutorizacijaKorisnika*> dijalozi(const QString& zahtjevID) {
    QList<shell::TfrmIzborAutorizacijaKorisnika*> out;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* d = qobject_cast<shell::TfrmIzborAutorizacijaKorisnika*>(w);
            d && d->ZahtjevID() == zahtjevID)
            out << d;
    return out;
}

} // namespace

TAdministracijaSocketIO::TAdministracijaSocketIO(Okolina okolina) : o_(std::move(okolina)) {}

TAdministracijaSocketIO::~TAdministracijaSocketIO() {
    if (nit_) {
        nit_->OnMessage = nullptr;
        delete nit_.data();
    }
}

void TAdministracijaSocketIO::indikator(int slika, const QString& hint) {
    slika_ = slika;
    hint_ = hint;
    trazi(o_.Indikator, "Indikator")(slika, hint);
}

void TAdministracijaSocketIO::posalji(const QString& dogadjaj, const QString& json) {
    if (!nit_)
        throw std::runtime_error("Nema veze s Administracija socketom");
    nit_->Emit(dogadjaj, json);
}

void TAdministracijaSocketIO::StartConnection() {
    indikator(4, QString());
    InitAdministracijaConnectSocket();
}

void TAdministracijaSocketIO::InitAdministracijaConnectSocket() {
    AdministracijaSocketReconnectCount = 0;
    DisplayDisconnectMessage = true;
    AdministracijaConnectSocket();
}

void TAdministracijaSocketIO::AdministracijaConnectSocket() {
    const QString host = o_.produkcija ? o_.produkcijskiHost : o_.lokalniHost;
    auto* t = new TSocketIOThread(host, "/login/socket.io");
    nit_ = t;
    trazi(o_.NitPromijenjena, "NitPromijenjena")(t);
    t->OnMessage = [this](const QString& e, const QString& d) { AdministracijaSocketListener(e, d); };
    t->FreeOnTerminate = true;
    t->Start();
}

void TAdministracijaSocketIO::AdministracijaSocketListener(const QString& EventName, const QString& Data) {
    if (EventName == "connected")
        ListenerConnected();
    else if (EventName == "disconnected")
        ListenerDisconnected();
    else if (EventName == "accepted_permission")
        ListenerAcceptedPermission(Data);
    else if (EventName == "denied_permission")
        ListenerDeniedPermission(Data);
}

void TAdministracijaSocketIO::ListenerConnected() {
    indikator(3,
              o_.produkcija ? "Spojen na Administracija socket" : "Spojen na lokalni Administracija socket");
    AdministracijaConnectToRoom();
}

void TAdministracijaSocketIO::AdministracijaConnectToRoom() {
    QString id = trazi(o_.IDSubjekta, "IDSubjekta")();
    id.remove('{').remove('}');
    const QJsonObject soba{{"poslovnisubjektID", id},
                           {"poslovnisubjektNaziv", trazi(o_.NazivSubjekta, "NazivSubjekta")()},
                           {"database", trazi(o_.NazivBaze, "NazivBaze")()}};
    posalji("join_room",
            QString::fromUtf8(SealedMessage("room", QJsonDocument(soba).toJson(QJsonDocument::Compact))));
}

void TAdministracijaSocketIO::ListenerDisconnected() {
    indikator(4, QString::fromUtf8("Pokušaj se ponovno spojiti"));
    nit_ = nullptr;
    trazi(o_.NitPromijenjena, "NitPromijenjena")(nullptr);
    if (AdministracijaSocketReconnectCount < kNajviseObnova) {
        ++AdministracijaSocketReconnectCount;
        if (o_.pauzaObnoveMs <= 0) {
            AdministracijaConnectSocket();
            return;
        }
        const int pokusaj = AdministracijaSocketReconnectCount;
        QTimer::singleShot(o_.pauzaObnoveMs * pokusaj, this, [this, pokusaj] {
            if (!nit_ && AdministracijaSocketReconnectCount == pokusaj)
                AdministracijaConnectSocket();
        });
    } else if (DisplayDisconnectMessage) {
        framework::ShowMessage(
            "Izgubila se konekcija sa Administracija socketom. Ponovno se pokušajte spojiti "
            "kliknom na adm socket ikonu.");
    }
}

void TAdministracijaSocketIO::EndConnection() {
    indikator(-1, QString());
    AdministracijaSocketReconnectCount = kNajviseObnova;
    DisplayDisconnectMessage = false;
    if (nit_) {
        nit_->OnMessage = nullptr;
        nit_->CloseConnection();
    }
    ListenerDisconnected();
}

void TAdministracijaSocketIO::ListenerAcceptedPermission(const QString& Data) {
    for (auto* d : dijalozi(Data))
        d->SocketIoAccepted();
}

void TAdministracijaSocketIO::ListenerDeniedPermission(const QString& Data) {
    for (auto* d : dijalozi(Data))
        d->lOdgovor->setText(QString::fromUtf8("Pomoć je odbijena"));
}

void TAdministracijaSocketIO::ZatraziDozvolu(const QString& zahtjevID, const QString& naslov,
                                             const QString& opis) {
    const QJsonObject dozvola{{"ID", zahtjevID},
                              {"title", naslov},
                              {"action", opis},
                              {"date", QDateTime::currentDateTime().toString("dd.MM.yyyy. HH:mm:ss")}};
    posalji("ask_permission",
            QString::fromUtf8(SealedMessage("perm", QJsonDocument(dozvola).toJson(QJsonDocument::Compact))));
}

void TAdministracijaSocketIO::OtkaziDozvolu(const QString& zahtjevID) {
    posalji("cancel_permission", QString::fromUtf8(SealedMessage("perm", zahtjevID.toUtf8())));
}

} // namespace net
