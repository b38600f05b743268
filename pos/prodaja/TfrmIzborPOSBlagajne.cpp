/*
 * Builds a modal choice of a till, fills it through UcitajBlagajne and, on confirmation, copies
 * the chosen row into the public result fields that the caller reads afterwards. The combo box
 * index doubles as the index into `blagajne`, so both must keep the same order. A failed or empty
 * load ends the constructor early with `poruka` set, and the caller has to look at it before
 * showing the dialog.
 */
#include "pos/prodaja/TfrmIzborPOSBlagajne.h"

#include "pos/prodaja/IzborSmjene.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pos::prodaja {

TfrmIzborPOSBlagajne::TfrmIzborPOSBlagajne(QWidget* owner, ado::TADOConnection& conn,
                                           const QString& radnaOrganizacijaID, int defaultPOSBlagajna,
                                           const QString& zoomPostavka)
    : QDialog(owner), DefaultPOSBlagajna(defaultPOSBlagajna), conn_(conn), zoomPostavka_(zoomPostavka) {
    setObjectName(QStringLiteral("frmIzborPOSBlagajne"));
    setWindowTitle(QStringLiteral("Izbor POS blagajne"));
    auto* glavni = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Izaberite inicijalnu POS blagajnu:"), this);
    auto* g = new QVBoxLayout(grupa);
    cbBlagajna = new QComboBox(grupa);
    cbBlagajna->setObjectName(QStringLiteral("cbBlagajna"));
    cbBlagajna->setMinimumHeight(40);
    g->addWidget(cbBlagajna);
    auto* printer = new QHBoxLayout;
    labPOSPrinter = new QLabel(QStringLiteral("POS printer:"), grupa);
    labPOSPrinterNaziv = new QLabel(grupa);
    labPOSPrinterNaziv->setObjectName(QStringLiteral("labPOSPrinterNaziv"));
    QFont f = labPOSPrinterNaziv->font();
    f.setBold(true);
    labPOSPrinterNaziv->setFont(f);
    printer->addWidget(labPOSPrinter);
    printer->addWidget(labPOSPrinterNaziv, 1);
    g->addLayout(printer);
    glavni->addWidget(grupa);
    auto* gumbi = new QHBoxLayout;
    btnIzaberi = new QPushButton(QStringLiteral("&Izaberi"), this);
    btnIzaberi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    for (QPushButton* b : {btnIzaberi, btnOdustani})
        b->setMinimumHeight(40);
    gumbi->addStretch();
    gumbi->addWidget(btnIzaberi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    connect(btnIzaberi, &QPushButton::clicked, this,
            [this] { framework::Guard([&] { btnIzaberiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    // This already fires while the list is being filled, because the first addItem moves the index
    // from -1 to 0. prikaziPrinter can cope with that since `blagajne` is loaded before an item is
    // added.
    connect(cbBlagajna, &QComboBox::currentIndexChanged, this, [this] { prikaziPrinter(); });

    try {
        blagajne = UcitajBlagajne(conn_, radnaOrganizacijaID);
    } catch (const std::exception& e) {
        poruka = QString::fromUtf8(e.what());
        return;
    }
    if (blagajne.isEmpty()) {
        poruka = QString::fromUtf8(kNemaBlagajni);
        return;
    }
    for (const BlagajnaZaIzbor& b : blagajne)
        cbBlagajna->addItem(QString::number(b.Oznaka) + " - " + b.Naziv);
    // A lone till is preselected; otherwise nothing is, unless the default number matches. With
    // tills 1, 2 and 3 and default 2 the index becomes 1; with default 0 it stays -1.
    int izbor = blagajne.size() == 1 ? 0 : -1;
    for (int i = 0; i < blagajne.size(); ++i)
        if (DefaultPOSBlagajna > 0 && blagajne[i].Oznaka == DefaultPOSBlagajna)
            izbor = i;
    cbBlagajna->setCurrentIndex(izbor);
    // setCurrentIndex emits nothing when the index does not change, so the printer line is
    // refreshed by a direct call too.
    prikaziPrinter();
    cbBlagajna->setFocus();
}

// A negative POSPrinterOznaka means a till without a printer, while 0 is a real number and is
// shown. The test of `i` has to come first, as it guards the access to `blagajne[i]`.
void TfrmIzborPOSBlagajne::prikaziPrinter() {
    const int i = cbBlagajna->currentIndex();
    const bool imaPrinter = i >= 0 && blagajne[i].POSPrinterOznaka >= 0;
    labPOSPrinter->setVisible(imaPrinter);
    labPOSPrinterNaziv->setVisible(imaPrinter);
    if (imaPrinter)
        labPOSPrinterNaziv->setText(QString::number(blagajne[i].POSPrinterOznaka) + " - " +
                                    blagajne[i].POSPrinterNaziv);
}

// With no till chosen the click is ignored and the dialog stays open.
void TfrmIzborPOSBlagajne::btnIzaberiClick() {
    const int i = cbBlagajna->currentIndex();
    if (i < 0)
        return;
    const BlagajnaZaIzbor& b = blagajne[i];
    DefaultPOSBlagajna = b.Oznaka;
    DefaultPOSBlagajnaID = b.ID;
    OznakaPosPrintera = b.POSPrinterOznaka;
    UvijekIdentificirajDjelatnika = b.UvijekIdentificirajDjelatnika;
    UkljuciTouchScreen = b.UkljuciTouchScreen;
    // The zoom is not taken from the row as it stands: ZoomTipkovnice works it out from the
    // workstation's setting and the till's own value.
    KeybNumPad_zoom = ZoomTipkovnice(zoomPostavka_, b.KeybNumPad_zoom);
    DefaultPoslovnaJedinicaID = b.PoslovnaJedinicaID;
    const QString jedinica = NazivJediniceBlagajne(conn_, b.PoslovnaJedinicaID);
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Izbor POS blagajne"),
                              QStringLiteral("Obavljen izbor POS blagajne"),
                              "Blagajna: " + QString::number(b.Oznaka) +
                                  " Printer: " + QString::number(b.POSPrinterOznaka) + " PJ: " + jedinica);
    accept();
}

} // namespace pos::prodaja
