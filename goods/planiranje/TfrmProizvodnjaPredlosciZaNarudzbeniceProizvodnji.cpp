/*
 * Adapts the production order form to general orders by changing what the base class has already
 * built: its list order, the title of its day group and its header panel, which gains a pair of
 * radio buttons. The buttons and the field TrajnaNarudzbenica are kept in step both ways. A click
 * writes the field while the header is being edited, and the insert and scroll handlers set the
 * buttons from the record's side.
 */
#include "goods/planiranje/TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji.h"

#include "framework/Guard.h"
#include "framework/TDBCheckBox.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "platform/ado/TADOQuery.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace goods::planiranje {

// The document class and the window title are fixed here, so a caller passes just the owner, the
// module and the filter value.
TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji::TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji(
    QWidget* owner, const QString& modul, const QString& vrijednostFiltera)
    : TfrmProizvodnjaNarudzbeniceProizvodnji(owner, modul, vrijednostFiltera,
                                             QString::fromUtf8(kKlasaGeneralnih),
                                             QStringLiteral("Generalne narudžbenice u proizvodnji")) {
    setObjectName(QStringLiteral("frmProizvodnjaPredlosciZaNarudzbeniceProizvodnji"));
    // The list reads as the delivery route: period, time, place (the orders' dates play no part).
    qZaglavlja->SQL.SetText(qZaglavlja->SQL.Text().replace(
        QStringLiteral("ORDER BY z.Datum, pd.Oznaka, z.DostavnoVrijeme, z.RedniBrojDostave"),
        QStringLiteral("ORDER BY pd.Oznaka, z.DostavnoVrijeme, z.RedniBrojDostave")));
    // A general order's days are the kinds of day it applies to.
    if (auto* dani = daniProizvodnje.isEmpty()
                         ? nullptr
                         : qobject_cast<QGroupBox*>(daniProizvodnje.first()->parentWidget()))
        dani->setTitle(QStringLiteral("Za dane:"));
    // Both buttons get this row widget as parent, which makes Qt treat them as one exclusive pair,
    // apart from other radio buttons on the panel.
    auto* red = new QWidget(pnlZaglavljaUnos);
    auto* hl = new QHBoxLayout(red);
    hl->setContentsMargins(0, 0, 0, 0);
    // Both dataset handlers below use the buttons without a null check, so they must exist before
    // qZaglavlja scrolls or inserts.
    rbAktivno = new QRadioButton(QStringLiteral("Aktivno:"), red);
    rbNeaktivno = new QRadioButton(QStringLiteral("Neaktivno:"), red);
    rbAktivno->setObjectName(QStringLiteral("rbAktivno"));
    rbNeaktivno->setObjectName(QStringLiteral("rbNeaktivno"));
    hl->addWidget(rbAktivno);
    hl->addWidget(rbNeaktivno);
    hl->addStretch();
    qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())->addRow(red);
    // A click while the header is edited writes the flag.
    const auto upisi = [this] {
        if (ado::InEditModes(qZaglavlja->State()))
            qZaglavlja->FieldByName(QStringLiteral("TrajnaNarudzbenica"))
                .SetValue(rbAktivno->isChecked() ? 1 : 0);
    };
    // The signal is clicked, not toggled: setChecked in the handlers does not emit it, so moving
    // between records writes nothing back.
    framework::On(rbAktivno, &QRadioButton::clicked, this, upisi);
    framework::On(rbNeaktivno, &QRadioButton::clicked, this, upisi);
}

void TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji::qZaglavljaAfterInsert(ado::TDataSet& d) {
    // The base defaults go in first, so the values below win where both set the same field.
    TfrmProizvodnjaNarudzbeniceProizvodnji::qZaglavljaAfterInsert(d);
    d.FieldByName(QStringLiteral("TrajnaNarudzbenica")).SetValue(1);
    d.FieldByName(QStringLiteral("RedniBrojDostave")).SetValue(1);
    d.FieldByName(QStringLiteral("Popust1")).SetValue(0);
    d.FieldByName(QStringLiteral("Popust2")).SetValue(0);
    d.FieldByName(QStringLiteral("Provizija")).SetValue(0);
    rbAktivno->setChecked(true);
}

void TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji::qZaglavljaAfterScroll(ado::TDataSet& d) {
    TfrmProizvodnjaNarudzbeniceProizvodnji::qZaglavljaAfterScroll(d);
    // The order of the tests matters: the field is read just when the dataset is open and has a
    // row. Closed, empty or any value other than 1 shows rbNeaktivno.
    const bool aktivno =
        d.Active() && !d.IsEmpty() && d.FieldByName(QStringLiteral("TrajnaNarudzbenica")).AsInteger() == 1;
    (aktivno ? rbAktivno : rbNeaktivno)->setChecked(true);
}

} // namespace goods::planiranje
