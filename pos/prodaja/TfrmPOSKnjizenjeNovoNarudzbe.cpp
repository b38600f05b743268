// The touch sale screen's orders: the position's new items to KWOrder and on kitchen and bar
// slips, and the position's recapitulation.
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"

#include "pos/prodaja/NarudzbeKuhinjiISanku.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/UslugeProdaje.h"

#include "framework/Poruke.h"
#include "funkcije/PologBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonPrint.h"

#include <QApplication>
#include <QCheckBox>

namespace pos::prodaja {

namespace {

// Passed as the printing callback to the kitchen, bar and recapitulation calls below, so all three
// reach the printer through the same sales service.
void ispisi(const Narudzbenica& n) {
    uslugeProdaje().IspisiNarudzbenicu(n);
}

} // namespace

void TfrmPOSKnjizenjeNovo::btnNarudzbenicaKuhinjiClick() {
    UkloniAtributeRobe();
    PosaljiNarudzbe(cbKwOrder->isChecked());
    PostaviFokus();
}

// Without a chosen position nothing is sent. The result of the KWOrder step is not looked at, so a
// refused or failed order there still lets both slips be tried. The item list is refreshed last,
// after all three steps have had their turn.
void TfrmPOSKnjizenjeNovo::PosaljiNarudzbe(bool kwOrder) {
    if (pozicija <= 0)
        return;
    if (p_.posHttpServerAktivan && kwOrder)
        PosaljiNarudzbeniceKWOrder(pozicija);
    IspisNarudzbeniceKuhinji();
    IspisNarudzbeniceSanku();
    OsvjeziStavke(TekucaStavka());
}

// True means that no exception came back. The refusal handler returns without opening a box, since
// the user has already seen the answer, while other errors are shown here.
bool TfrmPOSKnjizenjeNovo::PosaljiNarudzbeniceKWOrder(int stol) {
    const QString djelatnik = izbrDjelatnikID.isEmpty() ? p_.DefaultFakturiraDjelatnikID : izbrDjelatnikID;
    try {
        // Stands inside the try so that a failed worker lookup is reported like a failed order.
        const QString operater = racun().IdentifikatorDjelatnika(djelatnik, false);
        NarudzbeKuhinjiISanku(conn_, t_, blagajna.ID)
            .PosaljiNarudzbeniceKWOrder(stol, blagajna.PoslovnaJedinicaNaziv, blagajna.PoslovnaJedinicaID,
                                        operater, QDateTime::currentDateTime(),
                                        SlanjeNaNarudzbeServis(conn_));
        return true;
    } catch (const NarudzbaOdbijena&) {
        // The service's answer has been shown; the items wait for the next hand-over.
        return false;
    } catch (const std::exception& e) {
        framework::ErrorBox(
            NarudzbeKuhinjiISanku::PorukaNeuspjeleNarudzbeKWOrder(QString::fromUtf8(e.what())));
        return false;
    }
}

// Catches its own errors, so a kitchen printer that fails does not keep PosaljiNarudzbe from going
// on to the bar slip.
void TfrmPOSKnjizenjeNovo::IspisNarudzbeniceKuhinji() {
    try {
        NarudzbeKuhinjiISanku(conn_, t_, blagajna.ID)
            .IspisNarudzbeniceKuhinji(
                pozicija, uslugeProdaje().DajPrintereRadnogMjesta(),
                [](const QString& naziv) {
                    return shell::DohvatiIndeksPOSPrintera(naziv, QStringLiteral("kuhinje"), false);
                },
                ispisi);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
}

void TfrmPOSKnjizenjeNovo::IspisNarudzbeniceSanku() {
    // Sounds before the bar slip is attempted, so it is heard whether or not the printing
    // succeeds.
    QApplication::beep();
    try {
        NarudzbeKuhinjiISanku(conn_, t_, blagajna.ID)
            .IspisNarudzbeniceSanku(QStringLiteral("POSKnjizenjeNovo"), pozicija,
                                    uslugeProdaje().DajPrintereRadnogMjesta(), ispisi);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
}

void TfrmPOSKnjizenjeNovo::mnuBtnIspisNarudzbeniceKuhinjiISankuClick() {
    UkloniAtributeRobe();
    PosaljiNarudzbe(cbKwOrder->isChecked());
}

void TfrmPOSKnjizenjeNovo::mnuBtnRekapitulacijaPozicijeClick() {
    UkloniAtributeRobe();
    const QString tekst = funkcije::FormirajRekapitulacijuPozicije(conn_, t_.Stavke, pozicija);
    if (tekst.isEmpty())
        return;
    // Paired with the false call at the end. Printing errors are caught in between, so a failed
    // print still reaches that second call.
    PodesiTimerPozicije(true);
    // The recapitulation's columns line up in a font of fixed width; Enter does not print.
    const bool ispis =
        framework::AskYesNoDefaultNo(tekst + "\r\n\r\nŽelite ispisati rekapitulaciju pozicije?",
                                     QStringLiteral("Courier New"), 9, 500) == QMessageBox::Yes;
    if (ispis) {
        try {
            NarudzbeKuhinjiISanku(conn_, t_, blagajna.ID)
                .IspisRekapitulacijePozicije(pozicija, uslugeProdaje().DajPrintereRadnogMjesta(), ispisi);
        } catch (const std::exception& e) {
            framework::ErrorBox(QString::fromUtf8(e.what()));
        }
    }
    PodesiTimerPozicije(false);
}

// The orders go out first because PosaljiNarudzbe works on pozicija, which must still be the
// position being left when the position choice opens.
void TfrmPOSKnjizenjeNovo::NapustiPoziciju() {
    UkloniAtributeRobe();
    PosaljiNarudzbe(cbKwOrder->isChecked());
    btnIzborPozicijeClick();
}

} // namespace pos::prodaja
