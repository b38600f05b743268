#pragma once

// The network services of a run, made at the end of start-up: the weather widget (when the
// user's settings switch it on), the REST API server (when the settings file's [WebServer]
// Active is on), the e-invoice notification socket, and the administration socket (when
// the current entity has AdminSocketAktivan). A change of business entity closes the chat
// windows and restarts the administration connection; closing the main window stops them.

#include "net/AdministracijaSocketIO.h"
#include "net/ERacuniChatManager.h"
#include "net/ERacuniSocketIO.h"
#include "net/Vrijeme.h"
#include "net/WebRestServer.h"

#include <QPixmap>
#include <QPointer>
#include <memory>

class QWidget;

namespace net {

struct MrezneUsluge {
    std::unique_ptr<TWebServer> GlobalniWebServer;
    TERacuniChatManager GlobalniERacuniChatManager;
    std::unique_ptr<TERacuniSocketIO> GlobalniERacuniSocketIO;
    std::unique_ptr<TAdministracijaSocketIO> GlobalniAdministracijaSocketIO;
    QPointer<TVrijeme> Vrijeme;
};

MrezneUsluge& mrezneUsluge();

// The last steps of start-up on the main window, once the user works on an entity.
void PokreniNaKrajuStarta(QWidget& glavniProzor);
// After the user chose another business entity.
void PromjenaRadneOrganizacije();
// At the end of the run: connections closed, the server stopped.
void ZaustaviMrezneUsluge();

// The folder of the REST server's certificate and key (ca.crt, ca.key), which the waiters'
// server uses too when it speaks HTTPS.
QString MapaCertifikataWebServera();

// The indicator picture of a socket state (0 connected, 1 lost, 2 notifications waiting,
// 3 administration connected, 4 administration lost).
QPixmap SlikaSocketa(int slika);

} // namespace net
