// The touch sale screen's checks of plant-protection sales with the phytosanitary system.
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"

#include "pos/prodaja/FisValidacijaProdaje.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/UslugeProdaje.h"

#include "framework/Poruke.h"
#include "net/FisValidacijaKupca.h"
#include "platform/ado/TADOConnection.h"

#include <QMenu>
#include <QPushButton>

namespace pos::prodaja {

namespace {

// Passes the service on as a callable. uslugeProdaje() is looked up at each call, not when the
// callable is made, and the answers and the message come back through the reference parameters.
FisUsluga fisUsluga() {
    return [](const QString& operacija, const net::TParametriFis& parametri, net::TOdgovorList& odgovori,
              QString& poruka) { uslugeProdaje().PozoviFisApi(operacija, parametri, odgovori, poruka); };
}

// An outcome whose message is empty or only spaces passes in silence, so no blank box stops the
// cashier.
void prikazi(const FisValidacijaProdaje::Ishod& r) {
    if (!r.poruka.trimmed().isEmpty())
        framework::ShowMessage(r.poruka);
}

} // namespace

void TfrmPOSKnjizenjeNovo::btnFisClick() {
    const QPoint sredina = btnFis->mapToGlobal(btnFis->rect().center());
    // popup() takes screen coordinates, hence mapToGlobal. With the button's centre at (400, 700)
    // the menu opens from (405, 712).
    mnuFis->popup(sredina + QPoint(5, 12));
}

void TfrmPOSKnjizenjeNovo::mnuValidacijaKupcaClick() {
    PodesiTimerPozicije(true);
    QString oib;
    try {
        net::TfrmFisValidacijaKupca dijalog(this);
        if (framework::ShowModal(dijalog) == QDialog::Accepted)
            oib = dijalog.OibValidacijeKorisnika;
    } catch (const std::exception& e) {
        // Handled here so that control still reaches the restart of the timers; oib stays empty
        // and, as after a cancelled dialog, the check is skipped.
        framework::ErrorBox("Nije moguće otvoriti formu za validaciju kupca.\r\n" +
                            QString::fromUtf8(e.what()) + "\r\n");
    }
    if (!oib.trimmed().isEmpty())
        prikazi(FisValidacijaProdaje(conn_, t_, pozicija).ValidacijaKupca(oib, fisUsluga()));
    PodesiTimerPozicije(false);
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::mnuValidacijaProdavateljaClick() {
    // A clerk picked on the screen takes precedence; the default invoicing clerk steps in when
    // none is picked.
    const QString djelatnik = izbrDjelatnikID.isEmpty() ? p_.DefaultFakturiraDjelatnikID : izbrDjelatnikID;
    const QString oib = racun().OIBDjelatnika(djelatnik);
    PodesiTimerPozicije(true);
    prikazi(FisValidacijaProdaje(conn_, t_, pozicija).ValidacijaProdavatelja(oib, fisUsluga()));
    PodesiTimerPozicije(false);
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::mnuVerifikacijaNarudzbeClick() {
    PodesiTimerPozicije(true);
    prikazi(FisValidacijaProdaje(conn_, t_, pozicija).VerifikacijaNarudzbe(fisUsluga()));
    PodesiTimerPozicije(false);
    PostaviFokus();
}

} // namespace pos::prodaja
