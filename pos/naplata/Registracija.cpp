/*
 * Hooks the payment dialog into the touch sale screen. The function stored in `uslugeProdaje()`
 * builds the dialog on the main connection, copies the request and the screen's state into it,
 * gives it callbacks into the screen, runs `Pripremi` and shows it modally. The screen learns only
 * whether the receipt was issued. `FiskalizacijaUTijeku` is shared state: it goes up before the
 * dialog exists and comes down after a failed preparation or once the dialog has closed.
 */
#include "pos/naplata/Registracija.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/dmMain.h"

#include <QTimer>
#include <stdexcept>

namespace pos::naplata {

void RegistrirajNaplatu() {
    prodaja::uslugeProdaje().OtvoriNacinPlacanja = [](prodaja::TfrmPOSKnjizenjeNovo& zaslon,
                                                      const prodaja::OtvaranjePlacanja& o) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("OtvoriNacinPlacanja: no main connection");
        prodaja::UslugeProdaje& u = prodaja::uslugeProdaje();
        // The receipt check of the sale screen keeps away while the receipt is closed.
        u.FiskalizacijaUTijeku = true;
        TfrmPOSKnjizenjeNacinPlacanjaNovo d(&zaslon, *conn, zaslon.tablice(), o.pozicija,
                                            shell::FiskalniObjekt);
        d.OdmahIspisiRacun = o.odmahIspisi;
        d.PozivIzStorniranjaRacuna = o.storno;
        d.PromjenaNacinaPlacanjaRacuna = o.promjenaNacinaPlacanja;
        d.izborKartice = zaslon.izabranaKartica;
        d.fiskalizirajKasnije = zaslon.btnPreskociFiskalizaciju->isChecked();
        d.ponudiDostavu = zaslon.Pokretanje().DefaultDostava;
        d.epay_posterminal = zaslon.epay_posterminal_aktivan;
        d.Ne_Inicijaliziraj_Postavke_Placanja = zaslon.neinicijaliziraj_postavke;
        d.filtriranSlijed = zaslon.filtriranSlijed;
        d.slijed = prodaja::TfrmPOSKnjizenjeNovo::trenutniSlijed;
        d.FBrojNarudzbe = prodaja::TfrmPOSKnjizenjeNovo::brojeviNarudzbe.broj;
        // The callbacks hold `zaslon` by reference, which works because the dialog lives on this
        // stack frame and ends before the call returns.
        d.UnosPopustaNaRacun = [&zaslon](int kojiPopust) { return zaslon.UnosPopustaNaRacun(kojiPopust); };
        d.InicijalizirajPopust1NaRacun = [&zaslon] { zaslon.InicijalizirajPopust1NaRacun(); };
        d.FiltrirajStavkePremaSlijedu = [&zaslon] { zaslon.FiltrirajStavkePremaSlijedu(); };
        // `Pripremi` reads the fields set above, so it comes after them. When it fails the dialog
        // is not shown, and the flag is lowered here because the line after `ShowModal` is not
        // reached.
        try {
            d.Pripremi();
        } catch (const std::exception& e) {
            u.FiskalizacijaUTijeku = false;
            framework::ErrorBox(QString::fromUtf8(e.what()));
            return false;
        }
        // The zero timer fires once the modal loop runs, so the confirmation works on a shown
        // dialog and `accept` has a loop to end.
        if (o.odmahIspisi)
            QTimer::singleShot(0, &d, [&d] {
                framework::Guard([&d] {
                    if (d.Potvrdi(true))
                        d.accept();
                });
            });
        const int rezultat = framework::ShowModal(d);
        u.FiskalizacijaUTijeku = false;
        // Not issued after the one-course question was declined: the screen shows that course again.
        if (rezultat != QDialog::Accepted && d.samoFiltriraneStavke && !zaslon.filtriranSlijed)
            zaslon.FiltrirajStavkePremaSlijedu();
        return rezultat == QDialog::Accepted;
    };
}

} // namespace pos::naplata
