// The classic sale screen's checks of plant-protection sales with the phytosanitary system:
// the panel and the "FIS" menu over the till's shared rules.
#include "pos/klasicna/TfrmPOSKnjizenje.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "net/FisValidacijaKupca.h"
#include "platform/ado/TADOConnection.h"
#include "pos/klasicna/FitoProvjereStavki.h"
#include "pos/prodaja/FisValidacijaProdaje.h"
#include "pos/prodaja/UslugeProdaje.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace pos::klasicna {

namespace {

// The returned function captures nothing of the screen and asks uslugeProdaje() again at each
// call, so it uses whatever handler PozoviFisApi has at that moment. The answers and the message
// come back through the two reference parameters.
prodaja::FisUsluga fisUslugaKlasicne() {
    return [](const QString& operacija, const net::TParametriFis& parametri, net::TOdgovorList& odgovori,
              QString& poruka) {
        prodaja::uslugeProdaje().PozoviFisApi(operacija, parametri, odgovori, poruka);
    };
}

// A blank or whitespace-only message opens no window, so callers can pass on an answer's text
// without testing it first.
void prikaziFis(const QString& poruka) {
    if (!poruka.trimmed().isEmpty())
        framework::ShowMessage(poruka);
}

} // namespace

// Must run after btnFis is built, because the menu is connected to that button here. Both panels
// start hidden: pnlOdDoDatuma is shown by the first menu command, while nothing in this method
// shows pnlFito.
void TfrmPOSKnjizenje::izgradiFis() {
    pnlFito = new QFrame(this);
    pnlFito->setObjectName(QStringLiteral("pnlFito"));
    auto* l = new QHBoxLayout(pnlFito);
    l->setContentsMargins(0, 0, 0, 0);
    btnVerifikacijaKupca = new QPushButton(QStringLiteral("Verifikacija kupca"), pnlFito);
    btnVerifikacijaKupca->setToolTip(QStringLiteral("FIS - Verifikacija kupca"));
    btnVerifikacijaNarudzbe = new QPushButton(QStringLiteral("Verifikacija narudžbe"), pnlFito);
    btnVerifikacijaNarudzbe->setToolTip(QStringLiteral("FIS - Verifikacija narudžbe"));
    dbeKategorijaKupca = new QLineEdit(pnlFito);
    dbeKategorijaKupca->setReadOnly(true);
    dbeKategorijaKupca->setToolTip(QStringLiteral("FIS kategegorija kupca"));
    dbeKategorijaKupca->setMaximumWidth(80);
    for (QPushButton* b : {btnVerifikacijaKupca, btnVerifikacijaNarudzbe}) {
        // A push button in a dialog is auto-default, so Enter could press it; switching that off
        // keeps Enter for the rest of the form.
        b->setAutoDefault(false);
        l->addWidget(b);
    }
    l->addWidget(dbeKategorijaKupca);
    l->addStretch();
    pnlFito->hide();
    framework::On(btnVerifikacijaKupca, &QPushButton::clicked, this, [this] { mnuValidacijaKupcaClick(); });
    framework::On(btnVerifikacijaNarudzbe, &QPushButton::clicked, this,
                  [this] { mnuVerifikacijaNarudzbeClick(); });

    mnuFis = new QMenu(this);
    mnuFis->setObjectName(QStringLiteral("mnuFis"));
    // Each row sets either `naredba` or `forma`, and the other stays null. The handler tests
    // `naredba` first and otherwise opens the form by name, so a new row needs one of the two.
    struct StavkaFis {
        const char* natpis;
        void (TfrmPOSKnjizenje::*naredba)();
        const char* forma;
    };
    // The table must stay static: each menu action keeps a reference to its row and reads it long
    // after this method has returned.
    static const StavkaFis kFis[] = {
        {"Preuzimanje Fis kataloga", &TfrmPOSKnjizenje::mnuPreuzimanjeFisKatalogaClick, nullptr},
        {"Uparivanje Fis kataloga", nullptr, "TfrmFakturiranjeUparivanjeFisKataloga"},
        {"Validacija kupca", &TfrmPOSKnjizenje::mnuValidacijaKupcaClick, nullptr},
        {"Validacija prodavatelja", &TfrmPOSKnjizenje::mnuValidacijaProdavateljaClick, nullptr},
        {"Verifikacija narudžbe", &TfrmPOSKnjizenje::mnuVerifikacijaNarudzbeClick, nullptr},
        {"Naknadna prijava prodaje", nullptr, "TfrmPOSFitosanitarniSustavPrijavaProdaje"},
        {"Uključi prikaz zahtjeva/odgovora", &TfrmPOSKnjizenje::mnuPrikazZahtjevaClick, nullptr},
    };
    for (const StavkaFis& s : kFis) {
        QAction* a = mnuFis->addAction(QString::fromUtf8(s.natpis));
        connect(a, &QAction::triggered, this, [this, &s] {
            framework::Guard([&] {
                if (s.naredba)
                    (this->*s.naredba)();
                else
                    OtvoriFormuIzbornika(QString::fromLatin1(s.forma));
            });
        });
    }
    // popup returns at once and does not wait for a choice. The menu's corner is placed 5 pixels
    // right of and 12 below the button's centre.
    framework::On(btnFis, &QPushButton::clicked, this,
                  [this] { mnuFis->popup(btnFis->mapToGlobal(btnFis->rect().center()) + QPoint(5, 12)); });

    // The period of the catalogue's download.
    pnlOdDoDatuma = new QFrame(this);
    pnlOdDoDatuma->setObjectName(QStringLiteral("pnlOdDoDatuma"));
    pnlOdDoDatuma->setFrameShape(QFrame::StyledPanel);
    auto* d = new QHBoxLayout(pnlOdDoDatuma);
    // Builds one date box of the period. Both boxes start at the current date, so a period left
    // untouched runs from today to today.
    const auto datum = [this](const char* ime) {
        auto* e = new QDateEdit(QDate::currentDate(), pnlOdDoDatuma);
        e->setObjectName(QString::fromLatin1(ime));
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e->setCalendarPopup(true);
        return e;
    };
    edtOdDatuma = datum("edtOdDatuma");
    edtDoDatuma = datum("edtDoDatuma");
    btnUvezi = new QPushButton(QStringLiteral("&Uvezi"), pnlOdDoDatuma);
    btnZatvoriDatum = new QPushButton(QStringLiteral("&Zatvori"), pnlOdDoDatuma);
    d->addWidget(new QLabel(QStringLiteral("Od datuma:"), pnlOdDoDatuma));
    d->addWidget(edtOdDatuma);
    d->addWidget(new QLabel(QStringLiteral("Do datuma:"), pnlOdDoDatuma));
    d->addWidget(edtDoDatuma);
    for (QPushButton* b : {btnUvezi, btnZatvoriDatum}) {
        b->setAutoDefault(false);
        d->addWidget(b);
    }
    d->addStretch();
    pnlOdDoDatuma->hide();
    framework::On(btnUvezi, &QPushButton::clicked, this, [this] { btnUveziClick(); });
    framework::On(btnZatvoriDatum, &QPushButton::clicked, this, [this] { pnlOdDoDatuma->hide(); });
}

// Only shows the panel. The boxes keep the dates entered the last time, since hiding the panel
// does not reset them.
void TfrmPOSKnjizenje::mnuPreuzimanjeFisKatalogaClick() {
    pnlOdDoDatuma->show();
}

void TfrmPOSKnjizenje::btnUveziClick() {
    // The panel goes before the download starts, so it does not stand open over the screen
    // meanwhile. The date boxes still hold their values while hidden.
    pnlOdDoDatuma->hide();
    prodaja::uslugeProdaje().PreuzmiFisKatalog(this, edtOdDatuma->date(), edtDoDatuma->date());
    edtRoba->setFocus();
}

void TfrmPOSKnjizenje::mnuValidacijaKupcaClick() {
    // Stays empty when the dialog is cancelled and when it throws, so both cases end at the blank
    // test below, before the service is called or anything is saved.
    QString oib;
    try {
        net::TfrmFisValidacijaKupca dijalog(this);
        if (framework::ShowModal(dijalog) == QDialog::Accepted)
            oib = dijalog.OibValidacijeKorisnika;
    } catch (const std::exception& e) {
        framework::ErrorBox("Nije moguće otvoriti formu za validaciju kupca.\r\n" +
                            QString::fromUtf8(e.what()) + "\r\n");
    }
    if (oib.trimmed().isEmpty())
        return;
    // One object, bound to the position held now, both asks the service and saves the level, so
    // the level goes to the same receipt that was checked.
    prodaja::FisValidacijaProdaje fis(conn_, t_, tekucaPozicija);
    const prodaja::FisValidacijaProdaje::Ishod r = fis.ValidacijaKupca(oib, fisUslugaKlasicne());
    QString tekst = r.poruka;
    // The level is saved only when the answer carries a code; without one the earlier level stays
    // and just the message is shown. A code K with the name N adds the line "- razina K: N" under
    // the message.
    if (!r.razinaKod.isEmpty()) {
        tekst += "\r\n- razina " + r.razinaKod + ": " + r.razina;
        fis.Save_RazinaStrucnostiValidacijeKorisnika(r.razinaKod);
    }
    prikaziFis(tekst);
    OsvjeziStavke();
}

void TfrmPOSKnjizenje::mnuValidacijaProdavateljaClick() {
    // The number checked is that of the receipt's clerk, so nothing is asked of the user. The
    // answer is only shown: unlike the buyer's check, this method saves no level and does not
    // refresh the items.
    const QString oib = racun().OIBDjelatnika();
    prikaziFis(prodaja::FisValidacijaProdaje(conn_, t_, tekucaPozicija)
                   .ValidacijaProdavatelja(oib, fisUslugaKlasicne())
                   .poruka);
}

void TfrmPOSKnjizenje::mnuVerifikacijaNarudzbeClick() {
    const prodaja::FisValidacijaProdaje::Ishod r =
        prodaja::FisValidacijaProdaje(conn_, t_, tekucaPozicija).VerifikacijaNarudzbe(fisUslugaKlasicne());
    // When the service was not called, the items keep the marks they had and only the message
    // explains why.
    if (r.pozvano) {
        // The paired items are verified, those the answer refused left out.
        FitoProvjereStavki fito(conn_, t_, p_.RadnaOrganizacijaID, tekucaPozicija);
        // An accepted order marks with empty lists. A refusal that names products passes true with
        // the refused packaging and product IDs joined by commas, so A and B become "A,B". A
        // refusal that names no product changes no mark, because there is nothing to tell the
        // refused items by.
        if (r.prihvacena)
            fito.Set_FitoVerifikacija(1, false, {}, {});
        else if (!r.odbijeniPppIds.isEmpty())
            fito.Set_FitoVerifikacija(1, true, r.odbijeniPackagingIds.join(','), r.odbijeniPppIds.join(','));
    }
    prikaziFis(r.poruka);
    OsvjeziStavke();
}

// The question sets the switch rather than toggling it: Yes turns it on, and any other answer
// turns it off, even if it was on. The switch belongs to the shared till services, not to this
// screen.
void TfrmPOSKnjizenje::mnuPrikazZahtjevaClick() {
    prodaja::uslugeProdaje().PrikaziFisZahtjevOdgovor =
        framework::AskYesNo(QStringLiteral("Uključi/Isključi prikaz zahtjeva/odgovora?")) == QMessageBox::Yes;
}

// Takes the position as an argument, so it can be asked about a receipt other than the one at
// tekucaPozicija. The verified items are looked up only when the first condition holds.
bool TfrmPOSKnjizenje::FitoPotrebnaPrijavaProdaje(int pozicija) const {
    const FitoProvjereStavki fito(conn_, t_, p_.RadnaOrganizacijaID, pozicija);
    return fito.OpasneKemikalije() && fito.PostojiFitoVerificiranaRoba();
}

// Makes a new checker at each call, so the answer follows the position the screen holds at that
// moment.
bool TfrmPOSKnjizenje::opasneKemikalije() const {
    return FitoProvjereStavki(conn_, t_, p_.RadnaOrganizacijaID, tekucaPozicija).OpasneKemikalije();
}

} // namespace pos::klasicna
