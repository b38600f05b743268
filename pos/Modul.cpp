#include "pos/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "pos/dijalozi/Dijalozi.h"
#include "pos/dokumenti/Registracija.h"
#include "pos/izdokumenata/Registracija.h"
#include "pos/izvjestaji/Registracija.h"
#include "pos/klasicna/RegistracijaKlasicne.h"
#include "pos/klasicna/TfrmPOSKnjizenje.h"
#include "pos/konobari/Registracija.h"
#include "pos/nakon/Registracija.h"
#include "pos/naplata/Registracija.h"
#include "pos/osoblje/RegistracijaOsoblja.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/radninalozi/Registracija.h"
#include "pos/registar/Registracija.h"
#include "pos/rekapitulacija/Registracija.h"
#include "pos/sale/OkruzenjeOtvaranjaProdaje.h"
#include "pos/sale/TfrmIzborPOSBojaZaInicijalizaciju.h"
#include "pos/sale/TfrmPOSIspisIzlaznihRacuna.h"
#include "pos/sale/TfrmPOSIspisIzlaznihRacunaNovo.h"
#include "pos/sale/UslugeProdaje.h"
#include "pos/uredaji/Registracija.h"
#include "pos/uvoz/RegistracijaUvoza.h"
#include "pos/zakljucak/Registracija.h"
#include "shell/dmMain.h"

#include <functional>
#include <stdexcept>

namespace pos {

namespace {

// One run of the POS tab's opener over the main window's till context, which it reads
// before and writes back after (also when it fails).
void otvoriProdaju(framework::IRibbonHost& host,
                   const std::function<void(ribbon::POSOtvaranjeProdaje&)>& korak) {
    ado::TADOConnection* conn = framework::shellHooks().connMain;
    if (!conn)
        throw std::logic_error("POSKnjizenjeIzdavanjeNovihRacuna: no main connection");
    UslugeProdaje& u = uslugeProdaje();
    StanjeGlavnogProzora stanje = u.DajStanjeGlavnogProzora();
    OkruzenjeOtvaranjaProdaje okruzenje(*conn, host, stanje);
    ribbon::POSOtvaranjeProdaje otvaranje(okruzenje, stanje.kontekst);
    try {
        korak(otvaranje);
    } catch (...) {
        u.SpremiKontekstBlagajne(stanje.kontekst);
        throw;
    }
    u.SpremiKontekstBlagajne(stanje.kontekst);
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    RegistrirajRegistrePOS(registar);
    RegistrirajDijalogePOS(registar);
    RegistrirajIspravke(registar);
    RegistrirajUredaje(registar);
    RegistrirajUvozPodataka(registar);
    RegistrirajPrijavuDjelatnika(registar);
    PostaviIdentifikacijuNaPozicijama();
    RegistrirajZakljucak(registar);
    RegistrirajEvidenciju(registar);
    RegistrirajRekapitulaciju(registar);
    RegistrirajRacunIzDokumenata(registar);
    RegistrirajRadneNaloge(registar);
    izvjestaji::RegistrirajIzvjestajePOS(registar);
    dokumenti::RegistrirajDokumenteIzProdaje(registar);
    registar.registerForm("TfrmIzborPOSBojaZaInicijalizaciju", [](QWidget* owner,
                                                                  const framework::FormArgs&) {
        if (!shell::dmMain)
            throw std::logic_error("TfrmIzborPOSBojaZaInicijalizaciju: no data module");
        return static_cast<QWidget*>(new TfrmIzborPOSBojaZaInicijalizaciju(owner, shell::dmMain->connMain));
    });
    // The reprint of issued receipts of the sale screens works on the workstation's till.
    registar.registerForm("TfrmPOSIspisIzlaznihRacunaNovo", [](QWidget* owner, const framework::FormArgs&) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSIspisIzlaznihRacunaNovo: no main connection");
        const StanjeGlavnogProzora s = uslugeProdaje().DajStanjeGlavnogProzora();
        return static_cast<QWidget*>(new TfrmPOSIspisIzlaznihRacunaNovo(
            owner, *conn, s.kontekst.DefaultPOSBlagajnaID, s.RadnaOrganizacijaID));
    });
    // The print of issued receipts of the main window ("ZaRacun=0": no receipt given): not
    // without a till, and for a user who may not print copies only with another's approval.
    registar.registerForm(
        "TfrmPOSIspisIzlaznihRacuna", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            ado::TADOConnection* conn = framework::shellHooks().connMain;
            if (!conn)
                throw std::logic_error("TfrmPOSIspisIzlaznihRacuna: no main connection");
            UslugeProdaje& u = uslugeProdaje();
            const StanjeGlavnogProzora s = u.DajStanjeGlavnogProzora();
            const int zaRacun = a.nazivNacina == QLatin1String("ZaRacun") ? a.vrijednostNacina.toInt() : 0;
            auto* f = new TfrmPOSIspisIzlaznihRacuna(owner, *conn, QStringLiteral("POS blagajna"), zaRacun,
                                                     s.RadnaOrganizacijaID, s.kontekst.DefaultPOSBlagajnaID,
                                                     s.kontekst.IndexPosPrintera);
            if (f->praznaLista) {
                delete f;
                framework::ShowMessage(
                    QString::fromUtf8("U matičnim podacima nisu definirane POS blagajne."));
                return nullptr;
            }
            if (u.PravoKorisnika(QStringLiteral("POSOnemoguciIspisKopijeRacuna")) &&
                !u.AutorizirajKorisnika(QStringLiteral("POSOnemoguciIspisKopijeRacuna = 0"),
                                        QStringLiteral("Modul = 'POS blagajna'"),
                                        QString::fromUtf8("Autorizacija korisnika za ispis kopije računa"),
                                        QString::fromUtf8("Pravo ispisa kopije računa u POS blagajni"))) {
                delete f;
                return nullptr;
            }
            return f;
        });
    // The POS tab's openers: the main window's till context in, the chosen till and clerk out.
    // A classic screen opens the position chosen on it through the same opener, on the host
    // that opened the screen (the main window, which lives for the whole run).
    static framework::IRibbonHost* domacinProdaje = nullptr;
    registar.registerRoutine("POSKnjizenjeIzdavanjeNovihRacuna", [](const framework::RoutineCall& poziv) {
        domacinProdaje = &poziv.host;
        otvoriProdaju(poziv.host, [&poziv](ribbon::POSOtvaranjeProdaje& o) { o.izvrsi(poziv.argument); });
    });
    uslugeKlasicneProdaje().OtvoriPoziciju = [](int pozicija) {
        if (!domacinProdaje)
            throw std::logic_error("OtvoriPoziciju: no sale screen was opened");
        otvoriProdaju(*domacinProdaje, [pozicija](ribbon::POSOtvaranjeProdaje& o) {
            o.POSKnjizenjeIzdavanjeNovihRacuna(true, pozicija);
        });
    };
    RegistrirajNaplatu();
    PostaviUslugeKlasicneProdaje();
    konobari::RegistrirajPOSHttpServer();
}

} // namespace pos
