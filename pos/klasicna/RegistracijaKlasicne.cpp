/*
 * Registers the callbacks by which other code opens the classic sale screen, asks for its header
 * table and runs the payment step. The payment callback copies the screen's state into the payment
 * dialog, prepares it, shows it modally and returns whether the receipt was issued. It works on
 * the caller's screen by reference, so that screen has to outlive the call. FiskalizacijaUTijeku
 * goes up before the dialog is built and comes down when the dialog closes or its preparation
 * fails.
 */
#include "pos/klasicna/RegistracijaKlasicne.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "pos/klasicna/TfrmPOSKnjizenje.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/prodaja/OkruzenjeOtvaranjaProdaje.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/dmMain.h"

#include <QTimer>
#include <stdexcept>

using namespace pos::prodaja;

namespace pos::klasicna {

void PostaviUslugeKlasicneProdaje() {
    KlasicniZaslonProdaje& zaslon = klasicniZaslonProdaje();
    zaslon.Otvori = [](QWidget* vlasnik, ado::TADOConnection& conn, const PokretanjeProdaje& p,
                       int inicPozicija, bool unosPozicije, const QString& tablica,
                       bool noviRacun) -> QWidget* {
        auto* klasicni =
            new TfrmPOSKnjizenje(vlasnik, conn, p, inicPozicija, unosPozicije, tablica, noviRacun);
        klasicni->RunCreate();
        return klasicni;
    };
    zaslon.TablicaZaglavlja = [](QWidget* prozor) {
        auto* k = qobject_cast<TfrmPOSKnjizenje*>(prozor);
        // A null window, or one of another type, fails the cast and gives an empty table name.
        return k ? k->tablice().Zaglavlja : QString();
    };
    uslugeKlasicneProdaje().OtvoriNacinPlacanja = [](TfrmPOSKnjizenje& zaslon, const OtvaranjePlacanja& o) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("OtvoriNacinPlacanja: no main connection");
        UslugeProdaje& u = uslugeProdaje();
        u.FiskalizacijaUTijeku = true;
        // The course shown on the screen belongs to its own receipt, not to a storno beside it.
        const bool vlastiti = o.pozicija == zaslon.tekucaPozicija;
        naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(&zaslon, *conn, zaslon.tablice(), o.pozicija,
                                                     shell::FiskalniObjekt);
        d.OdmahIspisiRacun = o.odmahIspisi;
        d.PozivIzStorniranjaRacuna = o.storno;
        d.PromjenaNacinaPlacanjaRacuna = o.promjenaNacinaPlacanja;
        d.epay_posterminal = zaslon.epay_posterminal_aktivan;
        d.izborKartice = zaslon.izabranaKartica;
        d.NarudzbeBezPozicije = true;
        d.fiskalizirajKasnije = zaslon.btnPreskociFiskalizaciju->isChecked();
        d.Ne_Inicijaliziraj_Postavke_Placanja = zaslon.neinicijaliziraj_postavke;
        // The course filter is passed on for the screen's own receipt alone: with position 4 on
        // the screen, a storno opened for position 7 gets false and is not narrowed to a course.
        d.filtriranSlijed = vlastiti && zaslon.filtriranSlijed;
        d.FitoPotrebnaPrijavaProdaje = zaslon.FitoPotrebnaPrijavaProdaje(o.pozicija);
        d.ponudiDostavu = zaslon.Pokretanje().DefaultDostava;
        d.slijed = TfrmPOSKnjizenje::trenutniSlijed;
        d.FBrojNarudzbe = TfrmPOSKnjizenje::brojeviNarudzbe.broj;
        d.UnosPopustaNaRacun = [&zaslon](int kojiPopust) { return zaslon.UnosPopustaNaRacun(kojiPopust); };
        d.InicijalizirajPopust1NaRacun = [&zaslon] { zaslon.InicijalizirajPopust1NaRacun(); };
        d.FiltrirajStavkePremaSlijedu = [&zaslon] { zaslon.FiltrirajStavkePremaSlijedu(); };
        try {
            d.Pripremi();
        } catch (const std::exception& e) {
            // This path leaves before ShowModal, so the flag raised above has to come down here as
            // well.
            u.FiskalizacijaUTijeku = false;
            framework::ErrorBox(QString::fromUtf8(e.what()));
            return false;
        }
        // The zero timer fires once an event loop runs again, which is the dialog's own, so the
        // receipt is confirmed with the dialog already open. With d as the context object, a call
        // still pending is dropped when d is destroyed.
        if (o.odmahIspisi)
            QTimer::singleShot(0, &d, [&d] {
                framework::Guard([&d] {
                    if (d.Potvrdi(true))
                        d.accept();
                });
            });
        const bool izdan = framework::ShowModal(d) == QDialog::Accepted;
        u.FiskalizacijaUTijeku = false;
        // A written receipt of verified plant-protection goods is reported at once; one the system
        // does not accept waits for the later report.
        if (d.FitoPotrebnaPrijavaProdaje && !d.POSBlagajnaZaglavljeID.isEmpty())
            u.PrijaviProdajuFis(d.POSBlagajnaZaglavljeID);
        // Not issued after the one-course question was declined: the screen shows that course again.
        if (!izdan && d.samoFiltriraneStavke && !zaslon.filtriranSlijed)
            zaslon.FiltrirajStavkePremaSlijedu();
        return izdan;
    };
}

} // namespace pos::klasicna
