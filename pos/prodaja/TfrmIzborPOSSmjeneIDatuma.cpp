/*
 * Settles the working day and the shift of a till in two steps: Pripremi loads the shifts and
 * fixes the day before the dialog is shown, and btnIzaberiClick checks that day again before
 * accepting it. Both ask DanBlagajne, and both move POSDatum to an earlier day that is still open.
 * The date box is disabled, so its date changes through this code and not by typing.
 * IzaberiSmjenuIDatum runs the whole sequence; the dialog may be shown only after Pripremi has
 * returned true.
 */
#include "pos/prodaja/TfrmIzborPOSSmjeneIDatuma.h"

#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmPorukaDaNe.h"
#include "funkcije/Upiti.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pos::prodaja {

// Builds the controls only; the shift list and the date stay empty until Pripremi runs. `sada` is
// kept as given, so the proposed shift follows the moment handed in and not the moment the dialog
// appears.
TfrmIzborPOSSmjeneIDatuma::TfrmIzborPOSSmjeneIDatuma(QWidget* owner, ado::TADOConnection& conn,
                                                     const QString& radnaOrganizacijaID, const QString& pj,
                                                     const QString& blagajnaID, const QDate& datum,
                                                     const QDateTime& sada)
    : QDialog(owner), POSPJID(pj), POSBlagajnaID(blagajnaID), POSDatum(datum), conn_(conn),
      ro_(radnaOrganizacijaID), sada_(sada), dan_(conn, pj, blagajnaID) {
    setObjectName(QStringLiteral("frmIzborPOSSmjeneIDatuma"));
    setWindowTitle(QStringLiteral("Izbor datuma i smjene POS blagajne"));
    auto* glavni = new QVBoxLayout(this);
    auto* gDatum = new QGroupBox(QStringLiteral("Datum:"), this);
    auto* d = new QHBoxLayout(gDatum);
    d->addWidget(new QLabel(QStringLiteral("Za datum:"), gDatum));
    edtDatum = new framework::TKWDateEdit(gDatum);
    edtDatum->setObjectName(QStringLiteral("edtDatum"));
    edtDatum->setEnabled(false);
    // The warning shown beside the date later must not squeeze it: both keep their room from
    // the start, the longer warning included.
    edtDatum->setMinimumWidth(edtDatum->sizeHint().width());
    d->addWidget(edtDatum);
    labUpozorenje = new QLabel(gDatum);
    labUpozorenje->setObjectName(QStringLiteral("labUpozorenje"));
    labUpozorenje->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    QFont podebljano = labUpozorenje->font();
    podebljano.setBold(true);
    // The width is measured in bold, the way the style sheet draws the text, with 8 pixels to
    // spare; the regular face would give too small a value.
    labUpozorenje->setMinimumWidth(
        QFontMetrics(podebljano).horizontalAdvance(QString::fromUtf8(kBlagajnaNijeZakljucena)) + 8);
    d->addWidget(labUpozorenje, 1);
    glavni->addWidget(gDatum);
    auto* gSmjena = new QGroupBox(QStringLiteral("Smjena:"), this);
    auto* s = new QHBoxLayout(gSmjena);
    cbSmjena = new QComboBox(gSmjena);
    cbSmjena->setObjectName(QStringLiteral("cbSmjena"));
    cbSmjena->setMinimumHeight(40);
    s->addWidget(cbSmjena, 1);
    glavni->addWidget(gSmjena);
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
}

bool TfrmIzborPOSSmjeneIDatuma::Pripremi() {
    smjene = UcitajSmjene(conn_, ro_);
    if (smjene.isEmpty()) {
        framework::WarningBox(QString::fromUtf8(kNemaSmjena));
        return false;
    }
    for (const SmjenaBlagajne& s : smjene)
        cbSmjena->addItem(QString::number(s.Oznaka) + " - " + s.Naziv);
    // The items were added in the order of `smjene`, so the index ZadanaSmjena finds in that list
    // is valid for the combo box too, and btnIzaberiClick can use the box's index to get back to
    // the shift.
    cbSmjena->setCurrentIndex(ZadanaSmjena(smjene, sada_.time().hour()));
    labUpozorenje->clear();
    // An invalid date means that no earlier day is open. Otherwise the answer replaces the day
    // handed in, if the cashier agrees: asked for the 5th with the 3rd still open, the dialog
    // starts on the 3rd after "Da" and is not shown after "Ne".
    const QDate prethodni = dan_.OtvoreniPrethodniDan(POSDatum);
    if (prethodni.isValid()) {
        framework::TfrmPorukaDaNe pitanje(this);
        pitanje.setWindowTitle(QStringLiteral("ZAKLJUČAK POS BLAGAJNE"));
        pitanje.labPoruka->setText("Blagajna nije zaključena za datum " + funkcije::KratkiDatum(prethodni) +
                                   "!\r\n\r\nŽelite nastaviti?");
        pitanje.btnPrihvati->setText(QStringLiteral("Da"));
        pitanje.btnOdustani->setText(QStringLiteral("Ne"));
        pitanje.nazivSlike = QStringLiteral("imgUpitnik");
        pitanje.fokusNaPotvrdi = false;
        if (framework::ShowModal(pitanje) != framework::mrOk)
            return false;
        POSDatum = prethodni;
        labUpozorenje->setText(QString::fromUtf8(kBlagajnaNijeZakljucena));
    }
    edtDatum->SetDate(POSDatum);
    cbSmjena->setFocus();
    return true;
}

void TfrmIzborPOSSmjeneIDatuma::btnIzaberiClick() {
    const QVariant d = edtDatum->Date();
    const int i = cbSmjena->currentIndex();
    // A null value, an invalid date or no chosen shift makes the click do nothing. The test of `i`
    // also guards the access to `smjene[i]` below.
    if (d.isNull() || !d.toDate().isValid() || i < 0)
        return;
    const QDate datum = d.toDate();
    // The dialog may have stood open for some time since Pripremi asked, so the day's state is
    // read afresh before it is accepted.
    const DanBlagajne::Provjera p = dan_.Provjeri(datum);
    if (p.ishod == DanBlagajne::Ishod::Zakljucen) {
        labUpozorenje->setText(QString::fromUtf8(kBlagajnaZakljucena));
        return;
    }
    if (p.ishod == DanBlagajne::Ishod::PrethodniOtvoren) {
        framework::ShowMessage("POZOR!\r\n\r\nBlagajna nije zaključena za datum " +
                               funkcije::KratkiDatum(p.dan) + "!");
        // The earlier day is put into the box but not accepted yet: the cashier has to press
        // "Izaberi" again, and that second click runs the same check on the new day.
        POSDatum = p.dan;
        edtDatum->SetDate(POSDatum);
        labUpozorenje->setText(QString::fromUtf8(kBlagajnaNijeZakljucena));
        return;
    }
    // The shift results are written only once the day has passed the check, so a refused click
    // leaves them as they were.
    POSDatum = datum;
    POSSmjenaID = smjene[i].ID;
    POSSmjenaOZNAKA = smjene[i].Oznaka;
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Izbor datuma i smjene"),
                              QStringLiteral("Obavljen izbor datuma i smjene"),
                              "Smjena: " + QString::number(POSSmjenaOZNAKA) +
                                  " Datum: " + funkcije::KratkiDatum(POSDatum));
    accept();
}

// `izbor` is written only after the dialog was accepted, so the caller's value survives a cancel.
// Pripremi stands first in the condition so that its false keeps the dialog from being shown.
bool IzaberiSmjenuIDatum(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                         const QString& poslovnaJedinicaID, const QString& blagajnaID, const QDate& datum,
                         IzabranaSmjena& izbor) {
    TfrmIzborPOSSmjeneIDatuma d(owner, conn, radnaOrganizacijaID, poslovnaJedinicaID, blagajnaID, datum);
    if (!d.Pripremi() || framework::ShowModal(d) != QDialog::Accepted)
        return false;
    izbor = {d.POSDatum, d.POSSmjenaID, d.POSSmjenaOZNAKA};
    return true;
}

} // namespace pos::prodaja
