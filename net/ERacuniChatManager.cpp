/*
 * Keeps one guarded pointer per e-invoice ID, so a window that has been destroyed is found as null
 * instead of as a dangling pointer; OtvoriChat relies on this to choose between restoring and
 * creating.
 */
#include "net/ERacuniChatManager.h"

#include "net/ERacuniChat.h"

namespace net {

void TERacuniChatManager::AddChat(TfrmERacuniChat* AChat) {
    FChats.insert(AChat->FERacunID, AChat);
}

void TERacuniChatManager::RemoveChat(const QString& AChatId) {
    FChats.remove(AChatId);
}

void TERacuniChatManager::CloseAllChats() {
    // Windows call RemoveChat when they are destroyed, so the loop walks a copy instead of the
    // hash itself.
    const auto prozori = FChats.values();
    FChats.clear();
    for (const auto& p : prozori)
        if (p)
            p->close();
}

TfrmERacuniChat* TERacuniChatManager::FindChat(const QString& AChatId) const {
    return FChats.value(AChatId).data();
}

TfrmERacuniChat* TERacuniChatManager::OtvoriChat(const QString& db, const QString& brojRacuna,
                                                 const QString& eRacunID) {
    if (TfrmERacuniChat* p = FindChat(eRacunID)) {
        p->showNormal();
        p->activateWindow();
        p->raise();
        return p;
    }
    auto* p = new TfrmERacuniChat(*this, eRacunID, brojRacuna, db);
    AddChat(p);
    p->show();
    return p;
}

} // namespace net
