#include "pos/klasicna/RegistracijaKlasicne.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "pos/klasicna/TfrmPOSKnjizenje.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/sale/UslugeProdaje.h"
#include "shell/dmMain.h"

#include <stdexcept>

namespace pos {

void PostaviUslugeKlasicneProdaje() {
    uslugeKlasicneProdaje().OtvoriNacinPlacanja = [](TfrmPOSKnjizenje& zaslon) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("OtvoriNacinPlacanja: no main connection");
        UslugeProdaje& u = uslugeProdaje();
        u.FiskalizacijaUTijeku = true;
        TfrmPOSKnjizenjeNacinPlacanjaNovo d(&zaslon, *conn, zaslon.tablice(), zaslon.tekucaPozicija,
                                            shell::FiskalniObjekt);
        d.filtriranSlijed = zaslon.filtriranSlijed;
        d.slijed = TfrmPOSKnjizenje::trenutniSlijed;
        d.FBrojNarudzbe = TfrmPOSKnjizenje::brojeviNarudzbe.broj;
        d.UnosPopustaNaRacun = [&zaslon](int kojiPopust) { return zaslon.UnosPopustaNaRacun(kojiPopust); };
        d.InicijalizirajPopust1NaRacun = [&zaslon] { zaslon.InicijalizirajPopust1NaRacun(); };
        d.FiltrirajStavkePremaSlijedu = [&zaslon] { zaslon.FiltrirajStavkePremaSlijedu(); };
        try {
            d.Pripremi();
        } catch (const std::exception& e) {
            u.FiskalizacijaUTijeku = false;
            framework::ErrorBox(QString::fromUtf8(e.what()));
            return false;
        }
        const bool izdan = framework::ShowModal(d) == QDialog::Accepted;
        u.FiskalizacijaUTijeku = false;
        // Not issued after the one-course question was declined: the screen shows that course again.
        if (!izdan && d.samoFiltriraneStavke && !zaslon.filtriranSlijed)
            zaslon.FiltrirajStavkePremaSlijedu();
        return izdan;
    };
}

} // namespace pos
