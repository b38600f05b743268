/*
 * Starts, wires and stops the services that run beside the main window, all held by the one object
 * that mrezneUsluge() returns. PokreniNaKrajuStarta first arranges the stop, then brings up the
 * weather widget, the REST server and the two sockets, each step doing nothing if its service
 * already exists. Callbacks given to other modules fetch a socket from the shared object and test
 * it, so they do nothing after ZaustaviMrezneUsluge has cleared it. The settings and entity data
 * come from dmMain and FiskalniObjekt, which must exist before start-up reaches this point.
 */
#include "net/MrezneUsluge.h"

#include "fiskal/TKWF.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/RibbonHost.h"
#include "funkcije/FormeIUpiti.h"
#include "net/SealedFields.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonRights.h"
#include "shell/IzborAutorizacijaKorisnika.h"
#include "shell/PostavkeIni.h"
#include "shell/dmMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace net {

namespace {

// Reads a flag of the current entity row. A closed or empty query, an unknown column, NULL and
// every value other than 1 all count as off.
bool poljeSubjekta(const char* polje) {
    ado::TADOQuery& q = shell::dmMain->qRadneOrganizacije;
    if (!q.Active() || q.IsEmpty())
        return false;
    ado::TField* f = q.FindField(QString::fromLatin1(polje));
    return f && !f->IsNull() && f->AsInteger() == 1;
}

QString tekstSubjekta(const char* polje) {
    ado::TADOQuery& q = shell::dmMain->qRadneOrganizacije;
    if (!q.Active() || q.IsEmpty())
        return {};
    ado::TField* f = q.FindField(QString::fromLatin1(polje));
    return f ? f->AsString() : QString();
}

// A column of the user's settings row.
QVariant postavka(const char* polje) {
    // The invalid QVariant returned for a missing row, column or value converts to false and to
    // empty text, so callers need no check of their own.
    ado::TADOQuery& q = shell::dmMain->qPostavke;
    if (!q.Active() || q.IsEmpty())
        return {};
    ado::TField* f = q.FindField(QString::fromLatin1(polje));
    return f && !f->IsNull() ? f->Value() : QVariant();
}

// The administration socket connects for an entity that has it switched on, when its
// server is known.
bool adminSocketZaSubjekt() {
    // The host matters in production alone. With the flag at 1 and a production host of "  ",
    // trimming leaves nothing and the result is false; outside production the flag decides by
    // itself.
    const bool produkcija = shell::FiskalniObjekt->ProdAdministracijaSocket();
    return poljeSubjekta("AdminSocketAktivan") &&
           (!produkcija ||
            !shell::citajPostavku("General/AdministracijaSocketHost").toString().trimmed().isEmpty());
}

void postaviIndikator(QLabel* l, int slika, const QString& hint) {
    if (!l)
        return;
    // A negative picture number is the request to hide the indicator.
    if (slika < 0) {
        l->hide();
        return;
    }
    l->setPixmap(SlikaSocketa(slika));
    l->setToolTip(hint);
    l->show();
}

// A click on an indicator: without a connection it starts one again; with one the
// e-invoice indicator pops up its drop-down of notifications.
class KlikIndikatora : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Returning false lets the label handle the event as usual; true, further down, ends its
        // handling.
        if (e->type() != QEvent::MouseButtonRelease)
            return false;
        MrezneUsluge& m = mrezneUsluge();
        if (o->objectName() == "imgERacuniSocket" && m.GlobalniERacuniSocketIO) {
            // Nit() being null means that no connection is running, so the click starts one
            // instead of opening the menu.
            if (!m.GlobalniERacuniSocketIO->Nit()) {
                m.GlobalniERacuniSocketIO->InitERacuniConnectSocket();
            } else {
                auto* w = static_cast<QWidget*>(o);
                QMenu* menu = m.GlobalniERacuniSocketIO->CreateDropdown();
                // popup() returns while the menu is still open, so it cannot be deleted here; the
                // attribute deletes it on closing.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(w->mapToGlobal(QPoint(0, w->height())));
            }
            return true;
        }
        // With a running administration connection the condition fails and the click is passed on
        // unhandled.
        if (o->objectName() == "imgAdminSocket" && m.GlobalniAdministracijaSocketIO &&
            !m.GlobalniAdministracijaSocketIO->Nit()) {
            m.GlobalniAdministracijaSocketIO->InitAdministracijaConnectSocket();
            return true;
        }
        return false;
    }
};

// The weather widget when the user's setting asks for it: built, its first refresh started and
// its timer running.
void PrikaziVremenskuPrognozu(QWidget& glavni) {
    MrezneUsluge& m = mrezneUsluge();
    // The QPointer turns null when the widget dies with its window, so a later main window can get
    // a new one.
    if (m.Vrijeme || !postavka("Vrijeme").toBool())
        return;
    QScreen* zaslon = QGuiApplication::primaryScreen();
    // Without a screen the width of the main window stands in.
    const int sirina = zaslon ? zaslon->geometry().width() : glavni.width();
    m.Vrijeme = new TVrijeme(&glavni, shell::PutanjaPrograma() + "Resources/", sirina);
    m.Vrijeme->Lokacije = [] {
        return qMakePair(postavka("VrijemeLokacija1").toString(), postavka("VrijemeLokacija2").toString());
    };
    m.Vrijeme->PokreniOsvjezavanjeVremena(AdresaStraniceVremena());
    // The widget is the context object of the connection, so Qt drops the connection when the
    // widget is deleted, even if the timer lives on.
    if (auto* tmr = glavni.findChild<QTimer*>("tmrVrijeme")) {
        QObject::connect(tmr, &QTimer::timeout, m.Vrijeme, [] {
            if (TVrijeme* v = mrezneUsluge().Vrijeme)
                v->tmrVrijemeTimer(QTime::currentTime(), AdresaStraniceVremena());
        });
        tmr->start();
    }
}

} // namespace

QString MapaCertifikataWebServera() {
    return shell::PutanjaPrograma() + "webServerDoc/certifikati/";
}

namespace {

void pokreniWebServer() {
    MrezneUsluge& m = mrezneUsluge();
    fiskal::TWebServerParametri ws;
    shell::FiskalniObjekt->UcitajWebServerParametre("WebServer", ws);
    // A server that exists is kept, even after a failed start; it is built again only once
    // ZaustaviMrezneUsluge has released it.
    if (!ws.Active || m.GlobalniWebServer)
        return;
    TWebServer::Opcije o;
    o.baza = shell::dmMain->connMain.Params();
    o.certifikatiMapa = MapaCertifikataWebServera();
    // A port of zero or below falls back to 8081: 9000 gives {443, 9000}, 0 gives {443, 8081}.
    o.portovi = {443, ws.Port > 0 ? ws.Port : 8081};
    o.adresa = ws.Adresa;
    m.GlobalniWebServer = std::make_unique<TWebServer>(o);
    // A server that could not start is logged, and start-up goes on.
    if (!m.GlobalniWebServer->Greska().isEmpty())
        shell::FiskalniObjekt->LogAdd("REST API server: " + m.GlobalniWebServer->Greska());
}

// The register of received ("URA") or issued ("IRA") e-invoices with the open conversations:
// the one already open, else a new one of the ledger; it belongs to the e-invoice module,
// which registers it by class name.
void OtvoriRegistarERacuna(const QString& db, QWidget* glavni) {
    // Any value other than "URA" selects the register of issued invoices.
    const char* klasa = db == "URA" ? "TfrmUlazniERacuni" : "TfrmIzlazniERacuni";
    QWidget* forma = funkcije::PrvaOtvorenaFormaKlase(klasa);
    if (!forma) {
        framework::FormArgs args;
        args.Modul = QStringLiteral("Financijsko knjigovodstvo");
        forma = framework::FormRegistry::instance().create(QString::fromLatin1(klasa), glavni, args);
        auto* host = dynamic_cast<framework::IRibbonHost*>(glavni);
        if (!forma || !host) {
            // Reached when the class is not registered or when the main window cannot host the
            // form. Deleting null does nothing, so one statement serves both cases.
            delete forma;
            framework::ShowMessage(QString::fromUtf8("Registar ") + (db == "URA" ? "ulaznih" : "izlaznih") +
                                   QString::fromUtf8(" eRačuna nije dio ovog programa."));
            return;
        }
        host->OtvoriMDIFormu(forma);
    }
    // Choosing "Otvorena" in "Komunikacija:" filters the register again.
    if (auto* otvorena = forma->findChild<QRadioButton*>(QStringLiteral("rbKomunikacijaOtvorena")))
        otvorena->click();
    funkcije::PrvaOtvorenaFormaKlase(klasa, true);
}

void pokreniSockete(QWidget& glavni) {
    MrezneUsluge& m = mrezneUsluge();
    // The e-invoice socket object marks the whole set as wired. Without this check a second call
    // would put another click filter on the labels and replace running sockets.
    if (m.GlobalniERacuniSocketIO)
        return;
    SetSealPrefix(shell::citajPostavku("General/SocketPrefiks").toString());
    // The indicator callbacks keep these pointers and may run after the labels are gone;
    // postaviIndikator then gets null and returns.
    QPointer<QLabel> eracuni = glavni.findChild<QLabel*>("imgERacuniSocket");
    QPointer<QLabel> admin = glavni.findChild<QLabel*>("imgAdminSocket");
    // Owned by the main window, which deletes it.
    auto* klik = new KlikIndikatora(&glavni);
    if (eracuni)
        eracuni->installEventFilter(klik);
    if (admin)
        admin->installEventFilter(klik);

    m.GlobalniERacuniChatManager.PorezniBrojSubjekta = [] { return tekstSubjekta("PorezniBroj"); };
    // The chat manager reaches the socket through this callback alone. It lives as long as the
    // shared object and so outlasts the socket, hence the test before sending.
    m.GlobalniERacuniChatManager.Posalji = [](const QString& dogadjaj, const QString& json) {
        if (mrezneUsluge().GlobalniERacuniSocketIO)
            mrezneUsluge().GlobalniERacuniSocketIO->Posalji(dogadjaj, json);
    };

    TERacuniSocketIO::Okolina eo;
    // A plain address: the data module's connection has to outlive the socket object.
    eo.veza = &shell::dmMain->connMain;
    eo.PorezniBrojSubjekta = m.GlobalniERacuniChatManager.PorezniBrojSubjekta;
    eo.Indikator = [eracuni](int s, const QString& h) { postaviIndikator(eracuni, s, h); };
    eo.NitPromijenjena = [](QObject*) {};
    // The window is captured by reference, so this callback must not run once the window is gone.
    eo.OtvoriRegistar = [&glavni](const QString& db) { OtvoriRegistarERacuna(db, &glavni); };
    eo.produkcija = shell::FiskalniObjekt->ProdERacuniSocket();
    eo.produkcijskiHost = shell::citajPostavku("General/ERacuniSocketHost").toString().trimmed();
    m.GlobalniERacuniSocketIO = std::make_unique<TERacuniSocketIO>(eo, m.GlobalniERacuniChatManager);

    TAdministracijaSocketIO::Okolina ao;
    // The entity's fields are read at each call, so after a change of entity the same socket
    // object reports the new one.
    ao.IDSubjekta = [] { return tekstSubjekta("ID"); };
    ao.NazivSubjekta = [] { return tekstSubjekta("Naziv"); };
    ao.NazivBaze = [] { return shell::dmMain->connMain.Params().Database; };
    ao.Indikator = [admin](int s, const QString& h) { postaviIndikator(admin, s, h); };
    ao.NitPromijenjena = [](QObject*) {};
    ao.produkcija = shell::FiskalniObjekt->ProdAdministracijaSocket();
    ao.produkcijskiHost = shell::citajPostavku("General/AdministracijaSocketHost").toString().trimmed();
    m.GlobalniAdministracijaSocketIO = std::make_unique<TAdministracijaSocketIO>(ao);
    // These hooks are static members of the dialog class and stay set after this function ends;
    // ZaustaviMrezneUsluge clears them.
    shell::TfrmIzborAutorizacijaKorisnika::ZatraziPomocNaDaljinu =
        [](const QString& id, const QString& naslov, const QString& opis) {
            if (mrezneUsluge().GlobalniAdministracijaSocketIO)
                mrezneUsluge().GlobalniAdministracijaSocketIO->ZatraziDozvolu(id, naslov, opis);
        };
    shell::TfrmIzborAutorizacijaKorisnika::PomocNaDaljinuDostupna = [] {
        // Remote help is offered while the administration connection has its thread, not merely
        // because the object exists.
        return mrezneUsluge().GlobalniAdministracijaSocketIO &&
               mrezneUsluge().GlobalniAdministracijaSocketIO->Nit();
    };
    shell::TfrmIzborAutorizacijaKorisnika::OtkaziPomocNaDaljinu = [](const QString& id) {
        if (mrezneUsluge().GlobalniAdministracijaSocketIO)
            mrezneUsluge().GlobalniAdministracijaSocketIO->OtkaziDozvolu(id);
    };

    // A server whose address is not configured is not called (the production hosts are
    // settings of the installation).
    if (!eo.produkcija || !eo.produkcijskiHost.isEmpty())
        m.GlobalniERacuniSocketIO->StartConnection();
    // The object is created even when the connection is not started, so that a click on the
    // indicator or a change of entity can start it later.
    if (adminSocketZaSubjekt())
        m.GlobalniAdministracijaSocketIO->StartConnection();
}

} // namespace

// Built at the first call and destroyed at process exit, which comes after the application object
// is gone; the services are therefore stopped explicitly before that.
MrezneUsluge& mrezneUsluge() {
    static MrezneUsluge m;
    return m;
}

QPixmap SlikaSocketa(int slika) {
    // Indexed by state; the two lost states, 1 and 4, share the same red.
    static const QColor boje[] = {QColor(0, 160, 60), QColor(200, 40, 40), QColor(240, 150, 0),
                                  QColor(0, 110, 200), QColor(200, 40, 40)};
    QPixmap p(25, 25);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Clamped to the table: 7 is drawn as 4, -1 as 0.
    g.setBrush(boje[qBound(0, slika, 4)]);
    g.setPen(Qt::NoPen);
    // The 17-pixel circle leaves a margin of 4 on each side of the 25-pixel picture.
    g.drawEllipse(QRectF(4, 4, 17, 17));
    return p;
}

void PokreniNaKrajuStarta(QWidget& glavniProzor) {
    // The quit signal belongs to the application and is connected once per process, while the
    // destroyed signal below is connected for the window passed in.
    static bool zaustavljanjeSpojeno = false;
    if (!zaustavljanjeSpojeno) {
        zaustavljanjeSpojeno = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [] { ZaustaviMrezneUsluge(); });
    }
    // Both signals can arrive in one run, so ZaustaviMrezneUsluge has to bear being called twice.
    QObject::connect(&glavniProzor, &QObject::destroyed, [] { ZaustaviMrezneUsluge(); });
    PrikaziVremenskuPrognozu(glavniProzor);
    pokreniWebServer();
    pokreniSockete(glavniProzor);
}

void PromjenaRadneOrganizacije() {
    MrezneUsluge& m = mrezneUsluge();
    m.GlobalniERacuniChatManager.CloseAllChats();
    if (!m.GlobalniAdministracijaSocketIO)
        return;
    // The old connection was opened for the previous entity and is ended first. The flag is then
    // read from the current row, so the entity query must already stand on the new entity.
    if (m.GlobalniAdministracijaSocketIO->Nit())
        m.GlobalniAdministracijaSocketIO->EndConnection();
    if (adminSocketZaSubjekt())
        m.GlobalniAdministracijaSocketIO->StartConnection();
}

// Works on services that were never started or are already stopped: each step accepts null.
void ZaustaviMrezneUsluge() {
    MrezneUsluge& m = mrezneUsluge();
    m.GlobalniERacuniChatManager.CloseAllChats();
    // The dialog's hooks are withdrawn before the socket they use is destroyed.
    shell::TfrmIzborAutorizacijaKorisnika::ZatraziPomocNaDaljinu = nullptr;
    shell::TfrmIzborAutorizacijaKorisnika::PomocNaDaljinuDostupna = nullptr;
    shell::TfrmIzborAutorizacijaKorisnika::OtkaziPomocNaDaljinu = nullptr;
    m.GlobalniAdministracijaSocketIO.reset();
    m.GlobalniERacuniSocketIO.reset();
    // The server is told to stop listening before its object is destroyed.
    if (m.GlobalniWebServer)
        m.GlobalniWebServer->StopHttpServer();
    m.GlobalniWebServer.reset();
    // The main window may have deleted its child already; the QPointer is then null and the delete
    // does nothing.
    delete m.Vrijeme.data();
}

} // namespace net
