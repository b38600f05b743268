#pragma once

// The open e-invoice chat windows by e-invoice ID, so that chat events find their window and
// a second request for a conversation brings the open window forward.

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

namespace net {

class TfrmERacuniChat;

class TERacuniChatManager {
public:
    TERacuniChatManager() = default;
    ~TERacuniChatManager() = default;

    // How the windows send their events (the e-invoice socket's connection) and the tax
    // number of the current entity; set by the composition root.
    std::function<void(const QString& dogadjaj, const QString& json)> Posalji;
    std::function<QString()> PorezniBrojSubjekta;

    void AddChat(TfrmERacuniChat* AChat);
    void RemoveChat(const QString& AChatId);
    void CloseAllChats();
    TfrmERacuniChat* FindChat(const QString& AChatId) const;
    int Count() const { return static_cast<int>(FChats.size()); }

    // Opens the conversation of an e-invoice from a register: the open window is restored and
    // focused, else a new one is created, registered and shown.
    TfrmERacuniChat* OtvoriChat(const QString& db, const QString& brojRacuna, const QString& eRacunID);

private:
    QHash<QString, QPointer<TfrmERacuniChat>> FChats;
};

} // namespace net
