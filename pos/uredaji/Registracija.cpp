#include "pos/uredaji/Registracija.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "pos/dijalozi/UslugeDijaloga.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/prodaja/ZaslonProdaje.h"
#include "pos/uredaji/ApiKeksPayThread.h"
#include "pos/uredaji/KeksPayProvjeraRacuna.h"
#include "pos/uredaji/TfrmPOSKeksPayProvjeraPlacanjaRacuna.h"
#include "pos/uredaji/TfrmPOSWelmoServiceProvjeraNarudzbi.h"

#include <stdexcept>

namespace pos::uredaji {

namespace {

// The product web service as the till reaches it.
PozivWebServisa WebServisBlagajne() {
    return [](const QString& operacija, const QString& metoda, const QMap<QString, QString>& parametri) {
        return prodaja::uslugeProdaje().PozoviWebApi(operacija, metoda, parametri);
    };
}

} // namespace

void RegistrirajUredaje(framework::FormRegistry& registar) {
    // The sale screen's automatic check of the unit's KEKS Pay payments.
    prodaja::uslugeProdaje().ProvjeriKeksPay = [](const funkcije::TFilter& filter, QString& rezultat,
                                                  QString& greska) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("ProvjeriKeksPay: no main connection");
        // A cashier without the right to the stored credentials cannot sign a request: a failure
        // of the check, which the screen pauses, not news to show at every tick.
        if (!SmijePristupnePodatkeKeksPay(*conn)) {
            rezultat.clear();
            greska = QString::fromUtf8(kKeksPayBezPrava);
            return;
        }
        funkcije::ProvjeriKeksPayPlacanje(*conn, UslugeKeksPayPrograma(*conn), QStringLiteral("kekstrxqry"),
                                          filter, false, greska, rezultat);
    };
    registar.registerForm("TfrmPOSKeksPayProvjeraPlacanjaRacuna", [](QWidget* owner,
                                                                     const framework::FormArgs&) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSKeksPayProvjeraPlacanjaRacuna: no main connection");
        auto* zaslon = dynamic_cast<prodaja::ZaslonProdaje*>(owner);
        if (!zaslon)
            throw std::logic_error("TfrmPOSKeksPayProvjeraPlacanjaRacuna: opened without the sale screen");
        const prodaja::KontekstZaslonaProdaje k = zaslon->KontekstProdaje();
        auto* f = new TfrmPOSKeksPayProvjeraPlacanjaRacuna(owner, *conn, UslugeKeksPayPrograma(*conn));
        f->FRadnaOrganizacijaID = k.RadnaOrganizacijaID;
        f->FPoslovnaJedinicaID = k.PoslovnaJedinicaID;
        f->FPOSBlagajnaID = k.BlagajnaID;
        f->FDefPoslJedID = k.PoslovnaJedinicaID;
        return static_cast<QWidget*>(f);
    });
    // From the sale screen's button and picture: the orders of its current table.
    registar.registerForm(
        "TfrmPOSWelmoServiceProvjeraNarudzbi", [](QWidget* owner, const framework::FormArgs&) {
            ado::TADOConnection* conn = framework::shellHooks().connMain;
            if (!conn)
                throw std::logic_error("TfrmPOSWelmoServiceProvjeraNarudzbi: no main connection");
            auto* zaslon = qobject_cast<prodaja::TfrmPOSKnjizenjeNovo*>(owner);
            if (!zaslon)
                throw std::logic_error("TfrmPOSWelmoServiceProvjeraNarudzbi: opened without the sale screen");
            auto* f = new TfrmPOSWelmoServiceProvjeraNarudzbi(owner, *conn, WebServisBlagajne());
            f->FNazivTabliceZaglavlja = zaslon->tablice().Zaglavlja;
            f->FNazivTabliceStavke = zaslon->tablice().Stavke;
            f->FRadnaOrganizacijaID = zaslon->blagajna.RadnaOrganizacijaID;
            f->FPoslovnaJedinicaID = zaslon->blagajna.PoslovnaJedinicaID;
            f->FPOSBlagajnaID = zaslon->blagajna.ID;
            f->FDefPoslJedID = zaslon->blagajna.PoslovnaJedinicaID;
            if (zaslon->pozicija > 0)
                f->FPozicija = QString::number(zaslon->pozicija);
            return static_cast<QWidget*>(f);
        });
    // From the table chooser's picture: every open order; the accepted order's table back.
    dijalozi::uslugeDijaloga().PregledajNarudzbe = [](QWidget* owner, const dijalozi::PregledNarudzbi& p) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSWelmoServiceProvjeraNarudzbi: no main connection");
        TfrmPOSWelmoServiceProvjeraNarudzbi f(owner, *conn, WebServisBlagajne());
        f.FNazivTabliceZaglavlja = p.zaglavlja;
        f.FNazivTabliceStavke = p.stavke;
        f.FRadnaOrganizacijaID = p.radnaOrganizacijaID;
        f.FPoslovnaJedinicaID = p.poslovnaJedinicaID;
        f.FPOSBlagajnaID = p.blagajnaID;
        f.FDefPoslJedID = p.poslovnaJedinicaID;
        framework::ShowModal(f);
        return f.FOutBrojStola;
    };
}

} // namespace pos::uredaji
