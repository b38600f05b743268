/*
 * Drives the e-invoice socket as a chain of events, each answer triggering the next request. After
 * "connected" it sends join_rooms, "rooms_joined" leads to get_notifications, and
 * "check_notifications" rebuilds the indicator and the two hashes of open conversations, which
 * CreateDropdown and GetERacuni later read. Chat events are passed to the window registered under
 * their ID, and most of them also request fresh notifications. The connection is held in nit_;
 * after a loss it is cleared and replaced by a new thread object, with a growing pause between
 * attempts.
 */
#include "net/ERacuniSocketIO.h"

#include "framework/Poruke.h"
#include "net/ERacuniChat.h"
#include "net/ERacuniChatManager.h"
#include "net/SealedFields.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTimer>
#include <stdexcept>

namespace net {

namespace {

// Returns the hook so that it can be called in the same expression. An unset one raises
// logic_error, for example "TERacuniSocketIO.Indikator nije postavljen".
template <class F> const F& zahtijevaj(const F& f, const char* ime) {
    if (!f)
        throw std::logic_error(std::string("TERacuniSocketIO.") + ime + " nije postavljen");
    return f;
}

QString kompaktno(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

const QString kCRLF = "\r\n";

} // namespace

QString VremenskaOznaka() {
    return SealTimestamp(QDateTime::currentDateTime());
}

TERacuniSocketIO::TERacuniSocketIO(Okolina okolina, TERacuniChatManager& chatovi)
    : o_(std::move(okolina)), chatovi_(chatovi) {}

TERacuniSocketIO::~TERacuniSocketIO() {
    if (nit_) {
        // The handler captures this object, so it is detached before the thread object is deleted.
        // nit_ is already null when that object has gone by itself.
        nit_->OnMessage = nullptr;
        delete nit_.data();
    }
}

QString TERacuniSocketIO::SpojenTekst() const {
    return o_.produkcija ? QString::fromUtf8("Spojen na eRačuni socket")
                         : QString::fromUtf8("Spojen na lokalni eRačuni socket");
}

void TERacuniSocketIO::indikator(int slika, const QString& hint) {
    // Stored before the hook runs, so Slika and Hint already give the new values inside it.
    slika_ = slika;
    hint_ = hint;
    zahtijevaj(o_.Indikator, "Indikator")(slika, hint);
}

QList<TERacuniSocketIO::Tvrtka> TERacuniSocketIO::Tvrtke() const {
    if (!o_.veza)
        throw std::logic_error("TERacuniSocketIO.veza nije postavljena");
    QString uvjet = "PostavkeAPI.ApiRootURL LIKE " + rtl::QuotedStr(u"%localhost:4000%");
    // An empty host must not reach the pattern: it would become "%%", which matches any address,
    // and companies using other services would be included.
    if (!o_.produkcijskiHost.isEmpty())
        uvjet += " OR PostavkeAPI.ApiRootURL LIKE " + rtl::QuotedStr("%" + o_.produkcijskiHost + "%");
    ado::TADOQuery q;
    q.SetConnection(o_.veza);
    // The values are already quoted into the text, including the colon of "localhost:4000", so
    // there are no parameters to look for.
    q.SetParamCheck(false);
    q.SQL.SetText(
        "SELECT RadneOrganizacije.ID, RadneOrganizacije.PorezniBroj, "
        "RadneOrganizacije.parametarKorisnik_eRacun FROM RadneOrganizacije INNER JOIN PostavkeAPI ON "
        "PostavkeAPI.ID = RadneOrganizacije.parametarAPI_eRacunID WHERE "
        "ISNULL(RadneOrganizacije.Neaktivan, 0) = 0 AND (" +
        uvjet + ")");
    q.Open();
    QList<Tvrtka> out;
    for (; !q.Eof(); q.Next())
        out << Tvrtka{q.FieldByName("ID").AsString(), q.FieldByName("PorezniBroj").AsString(),
                      q.FieldByName("parametarKorisnik_eRacun").AsString()};
    return out;
}

QString TERacuniSocketIO::NazivTvrtke(const QString& oib) const {
    return o_.veza
        ->ExecuteScalar("SELECT Naziv FROM RadneOrganizacije WHERE PorezniBroj = " + rtl::QuotedStr(oib) +
                        " LIMIT 1")
        .toString();
}

void TERacuniSocketIO::StartConnection() {
    // With no company taking part, neither the indicator nor a connection is started.
    if (Tvrtke().isEmpty())
        return;
    indikator(0, QString());
    InitERacuniConnectSocket();
}

void TERacuniSocketIO::InitERacuniConnectSocket() {
    // A start by hand gets the full number of reconnect attempts again; the automatic path calls
    // ERacuniConnectSocket directly and keeps the count.
    ERacuniSocketReconnectCount = 0;
    ERacuniConnectSocket();
}

void TERacuniSocketIO::ERacuniConnectSocket() {
    const QString host = o_.produkcija ? o_.produkcijskiHost : o_.lokalniHost;
    auto* t = new TSocketIOThread(host, "/eracuni/socket.io");
    // nit_, the hook and OnMessage are all set before Start: the first event may come soon after
    // it, and ListenerConnected sends through nit_ at once.
    nit_ = t;
    zahtijevaj(o_.NitPromijenjena, "NitPromijenjena")(t);
    t->OnMessage = [this](const QString& e, const QString& d) { ERacuniSocketListener(e, d); };
    // The thread object frees itself when it ends, which is why nit_ is a QPointer.
    t->FreeOnTerminate = true;
    t->Start();
}

// Dispatches by exact event name; an unknown name is ignored.
void TERacuniSocketIO::ERacuniSocketListener(const QString& EventName, const QString& Data) {
    if (EventName == "connected")
        ListenerConnected();
    else if (EventName == "disconnected")
        ListenerDisconnected();
    else if (EventName == "rooms_joined")
        ListenerRoomsJoined(Data);
    else if (EventName == "check_notifications")
        ListenerCheckNotifications(Data);
    else if (EventName == "init_chat")
        ListenerInitChat(Data);
    else if (EventName == "receive_message")
        ListenerReceiveMessage(Data);
    else if (EventName == "chat_seen")
        ListenerChatSeen(Data);
    else if (EventName == "receive_finished")
        ListenerReceiveFinished(Data);
}

void TERacuniSocketIO::Posalji(const QString& dogadjaj, const QString& json) {
    if (!nit_)
        throw std::runtime_error(QString::fromUtf8("Nema veze s eRačuni socketom").toStdString());
    nit_->Emit(dogadjaj, json);
}

void TERacuniSocketIO::ListenerConnected() {
    indikator(0, SpojenTekst());
    ERacuniConnectToRooms();
}

void TERacuniSocketIO::ERacuniConnectToRooms() {
    QJsonArray sobe;
    for (const Tvrtka& t : Tvrtke())
        sobe.append(QJsonObject{{"user", t.korisnik}, {"oib", t.oib}});
    // With no company left there is no room to join.
    if (sobe.isEmpty())
        return;
    Posalji("join_rooms",
            QString::fromUtf8(SealedMessage("rooms", QJsonDocument(sobe).toJson(QJsonDocument::Compact))));
}

void TERacuniSocketIO::ListenerDisconnected() {
    indikator(1, "Pokušaj se ponovno spojiti");
    // From here until a new connection is made, Posalji raises an error instead of writing to the
    // lost one.
    nit_ = nullptr;
    zahtijevaj(o_.NitPromijenjena, "NitPromijenjena")(nullptr);
    // The count belongs to the start, and a successful reconnect does not reset it. With a limit
    // of 5, the sixth loss shows the message and closes the chat windows.
    if (ERacuniSocketReconnectCount >= kNajviseObnova) {
        framework::ShowMessage(
            QString::fromUtf8("Izgubila se konekcija sa eRačuni socketom. Ponovno se pokušajte "
                              "spojiti kliknom na eRn socket ikonu."));
        chatovi_.CloseAllChats();
        return;
    }
    ++ERacuniSocketReconnectCount;
    if (o_.pauzaObnoveMs <= 0) {
        ERacuniConnectSocket();
        return;
    }
    const int pokusaj = ERacuniSocketReconnectCount;
    // With a pause of 1000 ms the attempts wait 1, 2, 3, 4 and 5 seconds. Having this object as
    // the timer's context cancels the attempt if the object is destroyed first.
    QTimer::singleShot(o_.pauzaObnoveMs * ERacuniSocketReconnectCount, this, [this, pokusaj] {
        // A start or a click meanwhile has its own connection.
        if (!nit_ && ERacuniSocketReconnectCount == pokusaj)
            ERacuniConnectSocket();
    });
}

void TERacuniSocketIO::ListenerRoomsJoined(const QString&) {
    Posalji("get_notifications", "{}");
}

// Takes an array of companies, each with "ura" and "ira" lists under "notifs". Both hashes are
// rebuilt from scratch, so a company missing from the data has no open conversations afterwards.
void TERacuniSocketIO::ListenerCheckNotifications(const QString& Data) {
    const QString ts = VremenskaOznaka();
    ERacuniSocketURAOtvoreni.clear();
    ERacuniSocketIRAOtvoreni.clear();
    const QString trenutni = zahtijevaj(o_.PorezniBrojSubjekta, "PorezniBrojSubjekta")();
    QString hint;
    for (const QJsonValue& v : QJsonDocument::fromJson(Data.toUtf8()).array()) {
        const QJsonObject tvrtka = v.toObject();
        const QString oib = tvrtka.value("oib").toString();
        const bool tekuca = oib == trenutni;
        const QString nazivLinija = kCRLF + NazivTvrtke(oib);
        const QJsonObject obavijesti = tvrtka.value("notifs").toObject();
        QString tekstovi[2];
        for (int k = 0; k < 2; ++k) {
            const QString db = k == 0 ? "ura" : "ira";
            tekstovi[k] = kCRLF + db.toUpper();
            const QJsonArray lista = obavijesti.value(db).toArray();
            QStringList otvoreni;
            // Walks from the end, so the last entry of the server's list comes first in the hint
            // and in the open list.
            for (int i = lista.size() - 1; i >= 0; --i) {
                const QJsonObject n = lista.at(i).toObject();
                // Collected before the check for an open window, so a conversation marked read
                // below still counts as open until it is finished.
                if (!n.value("ChatFinished").toBool())
                    otvoreni << n.value("BrojRacuna").toString();
                const int broj = n.value("count").toInt();
                TfrmERacuniChat* chat = chatovi_.FindChat(n.value("id").toString());
                // A conversation of the current company that is visible on screen is reported as
                // read and left out of the hint. The chat_seen answer then requests the
                // notifications again.
                if (tekuca && chat && !chat->isMinimized() && broj > 0) {
                    Posalji("chat_read", kompaktno(QJsonObject{
                                             {"x-timestamp", ts},
                                             {"message", QJsonObject{{"db", db}, {"id", n.value("id")}}}}));
                    continue;
                }
                tekstovi[k] +=
                    kCRLF + n.value("BrojRacuna").toString() + ": " + QString::number(broj) + " poruka";
            }
            if (!otvoreni.isEmpty())
                (k == 0 ? ERacuniSocketURAOtvoreni : ERacuniSocketIRAOtvoreni).insert(oib, otvoreni);
        }
        // A section that still equals its heading had no lines added. The company name is written
        // only if at least one section has content, so companies without news leave no trace in
        // the hint.
        const bool ura = tekstovi[0] != kCRLF + "URA", ira = tekstovi[1] != kCRLF + "IRA";
        if (ura || ira)
            hint += nazivLinija + (ura ? tekstovi[0] : QString()) + (ira ? tekstovi[1] : QString()) + kCRLF +
                    kCRLF;
    }
    // Picture 2 goes with a hint that lists conversations, 0 with a plain connection, and 1 is set
    // on disconnection.
    if (!hint.trimmed().isEmpty())
        indikator(2, (hint + kCRLF + kCRLF + SpojenTekst()).trimmed());
    else
        indikator(0, SpojenTekst());
}

void TERacuniSocketIO::ListenerInitChat(const QString& Data) {
    const QString id = QJsonDocument::fromJson(Data.toUtf8()).object().value("id").toString();
    if (TfrmERacuniChat* c = chatovi_.FindChat(id))
        c->SetInitMessages(Data);
}

void TERacuniSocketIO::ListenerReceiveMessage(const QString& Data) {
    const QString id = QJsonDocument::fromJson(Data.toUtf8()).object().value("id").toString();
    if (TfrmERacuniChat* c = chatovi_.FindChat(id)) {
        c->AddMessage(Data);
        // A minimized window does not mark the message as read, so the indicator has to show it. A
        // visible one needs no request here: for another person's message AddMessage sends
        // chat_read, and its chat_seen answer requests the notifications.
        if (c->isMinimized())
            Posalji("get_notifications", "{}");
    } else {
        Posalji("get_notifications", "{}");
    }
}

void TERacuniSocketIO::ListenerChatSeen(const QString& Data) {
    const QJsonObject d = QJsonDocument::fromJson(Data.toUtf8()).object();
    Posalji("get_notifications", "{}");
    // Reloads the history of an open window, which brings the new reader lists and also the
    // message that AddMessage held back.
    if (chatovi_.FindChat(d.value("id").toString()))
        Posalji("get_chat",
                kompaktno(QJsonObject{
                    {"x-timestamp", VremenskaOznaka()},
                    {"message",
                     QJsonObject{{"db", d.value("db")},
                                 {"id", d.value("id")},
                                 {"oib", zahtijevaj(o_.PorezniBrojSubjekta, "PorezniBrojSubjekta")()}}}}));
}

void TERacuniSocketIO::ListenerReceiveFinished(const QString& Data) {
    const QJsonObject d = QJsonDocument::fromJson(Data.toUtf8()).object();
    Posalji("get_notifications", "{}");
    if (TfrmERacuniChat* c = chatovi_.FindChat(d.value("id").toString()))
        c->ChangeFinished(d.value("finished").toBool());
}

// The comparison is case-sensitive: "ura" and "ira" are answered, anything else, including "URA",
// gives an empty list. So does a company without open conversations.
QStringList TERacuniSocketIO::GetERacuni(const QString& oib, const QString& db) const {
    if (db == "ura")
        return ERacuniSocketURAOtvoreni.value(oib);
    if (db == "ira")
        return ERacuniSocketIRAOtvoreni.value(oib);
    return {};
}

// Merges the two hashes into one block per company. If A is in both and B only in the IRA hash, A
// gets the entries URA and IRA, and B gets IRA. With nothing open the menu is returned empty.
QMenu* TERacuniSocketIO::CreateDropdown() {
    struct Stavka {
        QString oib;
        bool ura = false, ira = false;
    };
    QList<Stavka> lista;
    for (auto it = ERacuniSocketURAOtvoreni.cbegin(); it != ERacuniSocketURAOtvoreni.cend(); ++it)
        lista << Stavka{it.key(), true, false};
    for (auto it = ERacuniSocketIRAOtvoreni.cbegin(); it != ERacuniSocketIRAOtvoreni.cend(); ++it) {
        auto s = std::find_if(lista.begin(), lista.end(), [&](const Stavka& x) { return x.oib == it.key(); });
        if (s != lista.end())
            s->ira = true;
        else
            lista << Stavka{it.key(), false, true};
    }
    const QString trenutni = zahtijevaj(o_.PorezniBrojSubjekta, "PorezniBrojSubjekta")();
    auto* menu = new QMenu;
    for (int i = 0; i < lista.size(); ++i) {
        const Stavka& s = lista[i];
        if (i > 0)
            menu->addSeparator();
        // The disabled entry serves as the heading of the block.
        menu->addAction(NazivTvrtke(s.oib))->setEnabled(false);
        const bool tekuca = s.oib == trenutni;
        for (const char* db : {"URA", "IRA"}) {
            if ((db[0] == 'U' && !s.ura) || (db[0] == 'I' && !s.ira))
                continue;
            const QString d = QString::fromLatin1(db);
            // Whether the company is the current one is decided when the menu is built, not when
            // it is clicked, so a menu should be created anew for each showing. The menu is the
            // connection's context, so the handlers go away with it.
            QObject::connect(menu->addAction(d), &QAction::triggered, menu, [this, tekuca, d] {
                if (tekuca)
                    FilterERacuni(d);
                else
                    framework::ShowMessage("Odaberite drugu radnu organizaciju!");
            });
        }
    }
    return menu;
}

void TERacuniSocketIO::FilterERacuni(const QString& db) {
    zahtijevaj(o_.OtvoriRegistar, "OtvoriRegistar")(db);
}

} // namespace net
