// The sale screen's dialogs on the current item and the receipt: the position chooser over the
// floor plan, the single-value and the extended entry, the item's note, the split over goods
// attributes and the R1/R2 buyer.
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"

#include "pos/dijalozi/TfrmPOSKnjizenjeNapomena.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2.h"
#include "pos/dijalozi/TfrmPOSPozicijeIzborNovo.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/UnosVrijednostiProdaje.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZaliheIAtributiStavke.h"

#include "framework/Poruke.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace pos::prodaja {

namespace {

// The position timers wait while a dialog is open.
struct TimerCeka {
    TfrmPOSKnjizenjeNovo* z;
    explicit TimerCeka(TfrmPOSKnjizenjeNovo* zaslon) : z(zaslon) { z->PodesiTimerPozicije(true); }
    ~TimerCeka() { z->PodesiTimerPozicije(false); }
};

} // namespace

int TfrmPOSKnjizenjeNovo::IzaberiPoziciju() {
    if (!racun().ImaPozicija()) {
        framework::WarningBox(QStringLiteral("Nisu definirane pozicije u POS blagajni."));
        return 0;
    }
    dijalozi::TfrmPOSPozicijeIzborNovo izbor(this, conn_, blagajna.ID, p_.ekran);
    izbor.FNazivTabliceZaglavlja = t_.Zaglavlja;
    izbor.FNazivTabliceStavke = t_.Stavke;
    // A till that identifies the clerk after every receipt signs the cashier out of the chooser
    // when the countdown runs out: ten seconds where the screen shows the chooser by itself.
    if (cbUvijekIdentificirajDjelatnika->isChecked()) {
        izbor.timerOdjava->stop();
        dijalozi::OdbrojavanjeOdjave& o = dijalozi::TfrmPOSPozicijeIzborNovo::odbrojavanje;
        if (ini.value(QStringLiteral("iniZaslonPozicijeAutoPrikazSekundi")).toInt() > 0)
            o.SekundeDoOdjave = 10;
        if (o.SekundeDoOdjave > 0) {
            o.Pokreni();
            izbor.timerOdjava->start();
        }
        izbor.timerOdjavaAktivan = izbor.timerOdjava->isActive();
    }
    if (framework::ShowModal(izbor) != framework::mrOk) {
        // The cashier signed out and chose to leave the till.
        if (izbor.izlazIzIzboraDjelatnika)
            QTimer::singleShot(0, this, [this] { close(); });
        return 0;
    }
    if (!izbor.izabraniDjelatnik.isEmpty()) {
        p_.DefaultFakturiraDjelatnikID = izbor.izabraniDjelatnik;
        izbrDjelatnikID = izbor.izabraniDjelatnik;
    }
    // The price list chosen in the chooser is applied; one other than the sales list is a
    // reminder where the till returns to the sales list after each receipt.
    if (izbor.InitCjenik > 0 && izbor.InitCjenik < cbNacinObracuna->count()) {
        cbNacinObracuna->setCurrentIndex(izbor.InitCjenik);
        rucniOdabirCjenika = true;
        PodesiNacinObracuna(true, false);
    }
    if (cbNacinObracuna->currentIndex() > 0 && racun().VracaNaProdajniCjenik(blagajna.ID))
        framework::WarningBox("POZOR!\r\nKoristite cjenik " + cbNacinObracuna->currentText() + "!");
    return izbor.edtPozicija->text().trimmed().toInt();
}

std::optional<double> TfrmPOSKnjizenjeNovo::NaknadniUnos(const QString& natpis, const QString& stupac,
                                                         const QString& tekst, const RobaProdaje* r) {
    return UnosVrijednostiProdaje(this, natpis, stupac, tekst, !r || r->UnosUDecimalama);
}

bool TfrmPOSKnjizenjeNovo::NaknadniUnosProsireni(const QString& fokusPolje, bool NeUvidNabavnihCijena) {
    const QString stavka = TekucaStavka();
    if (stavka.isEmpty() || pozicijaUklonjena())
        return false;
    const RobaProdaje* r = RobaPoID(qTempStavke->FieldByName("RobaID").AsString());
    TimerCeka ceka(this);
    UpisStavke upis(conn_, t_, uvjeti(), pozicija);
    if (!ProsireniUnosStavke(this, conn_, upis, t_.Stavke, stavka, r, fokusPolje, NeUvidNabavnihCijena,
                             [&](double d) { upisiPopustStavke(upis, stavka, d); }))
        return false;
    OsvjeziStavke(stavka);
    PostaviFokus();
    return true;
}

void TfrmPOSKnjizenjeNovo::btnNapomenaClick() {
    TimerCeka ceka(this);
    if (!funkcije::TablicaPostoji(conn_, t_.Zaglavlja)) {
        framework::ErrorBox(QStringLiteral(
            "Nije pronađena tablica zaglavlja. \r\nPonovo pokrenite POS - izdavanje računa. "));
        close();
        return;
    }
    UkloniAtributeRobe();
    const QString stavka = TekucaStavka();
    if (stavka.isEmpty())
        return;
    try {
        dijalozi::TfrmPOSKnjizenjeNapomena napomena(this);
        napomena.Postavi(qTempStavke->FieldByName("Napomena").AsString());
        if (framework::ShowModal(napomena) == framework::mrOk)
            racun().UpisiNapomenuStavke(
                stavka, napomena.Napomena().left(dijalozi::TfrmPOSKnjizenjeNapomena::kNajviseZnakova));
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška pri otvaranju forme za napomenu!\r\n\r\n" + QString::fromUtf8(e.what()));
    }
    OsvjeziStavke(stavka);
    PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::OtvoriUnosAtributaRobe() {
    if (UnosAtributaStavke(this, conn_, t_, blagajna.RadnaOrganizacijaID, TekucaStavka()))
        PostaviFokus();
}

void TfrmPOSKnjizenjeNovo::mnuBtnUnosPoslovnogPartneraZaR1R2racuneClick() {
    PostaviFokus();
    TimerCeka ceka(this);
    dijalozi::UnosKupcaR1R2(this, conn_, t_.Zaglavlja, pozicija);
}

} // namespace pos::prodaja
