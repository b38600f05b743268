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
        TfrmPOSKnjizenjeNacinPlacanjaNovo d(&zaslon, *conn, zaslon.tablice(), 0, shell::FiskalniObjekt);
        d.UnosPopustaNaRacun = [&zaslon](int kojiPopust) { return zaslon.UnosPopustaNaRacun(kojiPopust); };
        d.InicijalizirajPopust1NaRacun = [&zaslon] { zaslon.InicijalizirajPopust1NaRacun(); };
        d.FiltrirajStavkePremaSlijedu = [] {};
        try {
            d.Pripremi();
        } catch (const std::exception& e) {
            u.FiskalizacijaUTijeku = false;
            framework::ErrorBox(QString::fromUtf8(e.what()));
            return;
        }
        framework::ShowModal(d);
        u.FiskalizacijaUTijeku = false;
    };
}

} // namespace pos
