#include "payroll/parametri/TfrmPlaceVrsteZaradaJOPPD.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Upiti.h"
#include "payroll/parametri/Pravila.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::parametri {

namespace {

QTableWidgetItem* Kvacica(bool da) {
    auto* i = new QTableWidgetItem;
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    i->setCheckState(da ? Qt::Checked : Qt::Unchecked);
    return i;
}

} // namespace

TfrmPlaceVrsteZarada_JOPPD::TfrmPlaceVrsteZarada_JOPPD(QWidget* owner, ado::TADOConnection& conn,
                                                       const QString& modul, const QString& vrstaDohotkaID)
    : QDialog(owner), conn_(conn), modul_(modul), place_(modul == QStringLiteral("Plaće")) {
    setObjectName(QStringLiteral("frmPlaceVrsteZarada_JOPPD"));
    setWindowTitle(QStringLiteral("Vrste zarada - JOPPD"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Ažuriranje razdoblja obračuna:"), this));
    grdVrsteZarada = new QTableWidget(0, 3, this);
    grdVrsteZarada->setObjectName(QStringLiteral("grdVrsteZarada"));
    grdVrsteZarada->setHorizontalHeaderLabels(
        {QStringLiteral("Naziv vrste zarade"), QStringLiteral("Mjesec"), QStringLiteral("Godina")});
    grdVrsteZarada->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    l->addWidget(grdVrsteZarada);
    auto* zatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    zatvori->setObjectName(QStringLiteral("btnZatvori"));
    l->addWidget(zatvori, 0, Qt::AlignRight);
    connect(zatvori, &QPushButton::clicked, this, &QDialog::accept);
    resize(520, 420);

    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT ID, Naziv, COALESCE(RazdobljeObracunaMjesec, 0) AS Mjesec, "
        "COALESCE(RazdobljeObracunaGodina, 0) AS Godina FROM PlacaVrsteZarada WHERE VrstaDohotkaID = " +
        funkcije::GuidLiteral(vrstaDohotkaID) + " ORDER BY Naziv");
    q.Open();
    puni_ = true;
    for (; !q.Eof(); q.Next()) {
        const int r = grdVrsteZarada->rowCount();
        grdVrsteZarada->insertRow(r);
        auto* naziv = new QTableWidgetItem(q.FieldByName("Naziv").AsString());
        naziv->setFlags(Qt::ItemIsEnabled);
        naziv->setData(Qt::UserRole, q.FieldByName("ID").AsString());
        grdVrsteZarada->setItem(r, 0, naziv);
        grdVrsteZarada->setItem(r, 1, Kvacica(q.FieldByName("Mjesec").AsInteger() == 1));
        grdVrsteZarada->setItem(r, 2, Kvacica(q.FieldByName("Godina").AsInteger() == 1));
    }
    puni_ = false;
    connect(grdVrsteZarada, &QTableWidget::cellChanged, this, [this](int red, int stupac) {
        framework::Guard([this, red, stupac] { promjena(red, stupac); });
    });
}

void TfrmPlaceVrsteZarada_JOPPD::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    framework::UpisiAktivnost(modul_, QStringLiteral("Vrste zarada - JOPPD"), QStringLiteral("Ažuriranje"),
                              QString());
}

void TfrmPlaceVrsteZarada_JOPPD::promjena(int red, int stupac) {
    if (puni_ || stupac == 0)
        return;
    const bool mjesec = grdVrsteZarada->item(red, 1)->checkState() == Qt::Checked;
    const bool godina = grdVrsteZarada->item(red, 2)->checkState() == Qt::Checked;
    const QString poruka = ProvjeriRazdoblja(mjesec, godina, place_);
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        puni_ = true;
        QTableWidgetItem* i = grdVrsteZarada->item(red, stupac);
        i->setCheckState(i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        puni_ = false;
        return;
    }
    conn_.Execute(
        QStringLiteral("UPDATE PlacaVrsteZarada SET RazdobljeObracunaMjesec = %1, "
                       "RazdobljeObracunaGodina = %2 WHERE ID = %3")
            .arg(mjesec ? 1 : 0)
            .arg(godina ? 1 : 0)
            .arg(funkcije::GuidLiteral(grdVrsteZarada->item(red, 0)->data(Qt::UserRole).toString())));
    framework::UpisiAktivnost(modul_, QStringLiteral("Vrste zarada - JOPPD"), QStringLiteral("Ažuriranje"),
                              QStringLiteral("Naziv: ") + grdVrsteZarada->item(red, 0)->text() +
                                  QStringLiteral(" ID: ") +
                                  grdVrsteZarada->item(red, 0)->data(Qt::UserRole).toString());
}

} // namespace payroll::parametri
