/*
 * Builds a filter text from a small modal dialog and sets it on a dataset that the caller already
 * has open elsewhere. The constructor fills the fields and the status list. Uvjet() turns the
 * filled fields into conditions, and btnFiltrirajClick() applies them to zaglavlja_ or switches
 * its filter off. The button and two keys lead to the same handler, and the result reaches the
 * caller through the dataset's filter state rather than through a returned value.
 */
#include "ledger/knjizenje/TfrmFinancijskoFiltriraj.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace ledger::knjizenje {

// The dataset is kept by reference, so it must outlive the dialog, while the connection is used
// only here to read the statuses. A start or end date that is not valid leaves its field empty,
// which later means no limit on that side.
TfrmFinancijskoFiltriraj::TfrmFinancijskoFiltriraj(QWidget* owner, ado::TADOConnection& conn,
                                                   ado::TDataSet& zaglavlja, const QDate& od,
                                                   const QDate& do_)
    : TModalDialog(owner), zaglavlja_(zaglavlja) {
    setObjectName(QStringLiteral("frmFinancijskoFiltriraj"));
    setWindowTitle(QStringLiteral("Filtriranje"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    dtpOdDatuma = new framework::TKWDateEdit(this);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpOdDatuma->SetDate(od.isValid() ? QVariant(od) : QVariant());
    dtpDoDatuma = new framework::TKWDateEdit(this);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    dtpDoDatuma->SetDate(do_.isValid() ? QVariant(do_) : QVariant());
    edtBroj = new QLineEdit(this);
    edtBroj->setObjectName(QStringLiteral("edtBroj"));
    auto* status = new QHBoxLayout;
    leStatusOznaka = new QComboBox(this);
    leStatusOznaka->setObjectName(QStringLiteral("leStatusOznaka"));
    leStatusNaziv = new QLineEdit(this);
    leStatusNaziv->setObjectName(QStringLiteral("leStatusNaziv"));
    leStatusNaziv->setReadOnly(true);
    status->addWidget(leStatusOznaka);
    status->addWidget(leStatusNaziv, 1);
    cbBezStatusa = new QCheckBox(this);
    cbBezStatusa->setObjectName(QStringLiteral("cbBezStatusa"));
    f->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    f->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    f->addRow(QStringLiteral("Broj temeljnice:"), edtBroj);
    f->addRow(QStringLiteral("Status temeljnice:"), status);
    f->addRow(QStringLiteral("Bez statusa:"), cbBezStatusa);

    // The status registry, by letter; the first entry is no choice.
    leStatusOznaka->addItem(QString(), QString());
    ado::TADOQuery q(nullptr, QStringLiteral("qStatusi"));
    q.SetConnection(&conn);
    q.SQL.SetText(Temeljnica::SqlStatusi());
    q.Open();
    for (; !q.Eof(); q.Next()) {
        leStatusOznaka->addItem(q.FieldByName("Oznaka").AsString(), q.FieldByName("ID").AsString());
        // Each entry carries three values: the letter as its text, the ID as its data for Uvjet(),
        // and the name under the tooltip role for the field beside it.
        leStatusOznaka->setItemData(leStatusOznaka->count() - 1, q.FieldByName("Naziv").AsString(),
                                    Qt::ToolTipRole);
    }
    // Connected after the list is filled, so loading does not run it. The empty first entry has no
    // tooltip value, so choosing it clears the name.
    connect(leStatusOznaka, &QComboBox::currentIndexChanged, this, [this](int i) {
        leStatusNaziv->setText(leStatusOznaka->itemData(i, Qt::ToolTipRole).toString());
    });

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), this);
    btnFiltriraj->setObjectName(QStringLiteral("btnFiltriraj"));
    btnFiltriraj->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addWidget(btnFiltriraj);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
}

// Each filled field gives one condition and all must hold: a start date of 1 March 2024 and number
// 12 give "Datum >= 01.03.2024 AND Broj = 12".
QString TfrmFinancijskoFiltriraj::Uvjet() const {
    QStringList u;
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (dtpOdDatuma->DateValid() && !dtpOdDatuma->Date().isNull())
        u << QStringLiteral("Datum >= ") + dtpOdDatuma->Date().toDate().toString(format);
    if (dtpDoDatuma->DateValid() && !dtpDoDatuma->Date().isNull())
        u << QStringLiteral("Datum <= ") + dtpDoDatuma->Date().toDate().toString(format);
    // The number as typed, as a literal of the filter (a text that is no number is refused
    // by the list).
    if (const QString broj = edtBroj->text().trimmed(); !broj.isEmpty())
        u << QStringLiteral("Broj = ") + (broj.toInt() > 0 && QString::number(broj.toInt()) == broj
                                              ? broj
                                              : ado::QuotedFilterStr(broj));
    // The ID is brought to one form, upper case with braces, whatever form the registry returned.
    if (const QString id = leStatusOznaka->currentData().toString(); !id.isEmpty())
        u << QStringLiteral("StatusID = ") +
                 ado::QuotedFilterStr(QUuid(id).toString(QUuid::WithBraces).toUpper());
    // An ADO filter tests for an empty field with "= NULL", where SQL would need IS NULL.
    if (cbBezStatusa->isChecked())
        u << QStringLiteral("StatusID = NULL");
    return u.join(QStringLiteral(" AND "));
}

void TfrmFinancijskoFiltriraj::btnFiltrirajClick() {
    // A status and no status cannot both hold for one voucher. The check stands before Uvjet(),
    // which would join both conditions, and the dialog stays open for another choice.
    if (cbBezStatusa->isChecked() && !leStatusOznaka->currentData().toString().isEmpty()) {
        framework::ShowMessage(QStringLiteral(
            "Ne možete istovremeno izabrati \"Status temeljnice\" i čekirati \"Bez statusa\"."));
        return;
    }
    const QString uvjet = Uvjet();
    if (uvjet.isEmpty()) {
        zaglavlja_.SetFiltered(false);
    } else {
        try {
            zaglavlja_.SetFilter(uvjet);
            zaglavlja_.SetFiltered(true);
        } catch (const std::exception& e) {
            // A refused condition leaves the list unfiltered, with no filter text behind to be
            // switched on later.
            zaglavlja_.SetFiltered(false);
            zaglavlja_.SetFilter(QString());
            framework::ShowMessage(QStringLiteral("Nije uspjelo postavljanje filtera!\r\n\r\n[ ") + uvjet +
                                   QStringLiteral(" ]") + QStringLiteral("\r\n\r\n") +
                                   QString::fromUtf8(e.what()));
        }
    }
    done(framework::mrOk);
}

void TfrmFinancijskoFiltriraj::keyPressEvent(QKeyEvent* e) {
    // Both keys act as the filter button and are not passed on to the base class.
    if (e->key() == Qt::Key_F12 || e->key() == Qt::Key_PageDown) {
        framework::Guard([this] { btnFiltrirajClick(); });
        return;
    }
    TModalDialog::keyPressEvent(e);
}

} // namespace ledger::knjizenje
