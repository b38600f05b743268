#include "ledger/TfrmFinancijskoKontniPlanKontoIspravka.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace ledger {

using framework::On;

TfrmFinancijskoKontniPlanKontoIspravka::TfrmFinancijskoKontniPlanKontoIspravka(QWidget* owner,
                                                                               ado::TADOConnection& conn,
                                                                               const QString& kontoID)
    : TfrmInheritForm(owner), KontoID(kontoID) {
    setObjectName(QStringLiteral("frmFinancijskoKontniPlanKontoIspravka"));
    SetCaption(QStringLiteral("Konto ispravka"));
    qIspravka = Query(QStringLiteral("qIspravka"),
                      QStringLiteral("SELECT ID, KontoID, KontoIspravkaID FROM KontniPlanKontaIspravka "
                                     "WHERE KontoID = CAST(:K AS uuid)"));
    qIspravka->SetConnection(&conn);
    qIspravka->Parameters.ParamByName("K").SetValue(kontoID);
    dsIspravka = AddDataSource(qIspravka);
    auto* l = new QFormLayout(this);
    auto* panel = new QWidget(this);
    l->addRow(panel);
    edtKontoIspravka =
        Lookup(panel, dsIspravka, QStringLiteral("KontoIspravkaID"), QStringLiteral("Konto ispravka:"),
               {QStringLiteral("SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto"),
                QStringLiteral("Konto"), QStringLiteral("Naziv")});
    static_cast<ado::TADOQuery*>(edtKontoIspravka->LookupDataSet)->SetConnection(&conn);
    auto* naziv = new QLineEdit(this);
    naziv->setObjectName(QStringLiteral("edtKontoIspravkaNaziv"));
    naziv->setReadOnly(true);
    edtKontoIspravka->Pair = naziv;
    l->addRow(QString(), naziv);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addRow(gumbi);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { btnOdustaniClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
}

void TfrmFinancijskoKontniPlanKontoIspravka::Pripremi() {
    qIspravka->Open();
    edtKontoIspravka->LookupDataSet->Open();
    if (qIspravka->IsEmpty()) {
        qIspravka->Append();
        qIspravka->FieldByName("ID").SetAsString(framework::NoviGUID());
        qIspravka->FieldByName("KontoID").SetAsString(KontoID);
    } else
        qIspravka->Edit();
    edtKontoIspravka->PrikaziPolje();
    edtKontoIspravka->setFocus();
}

void TfrmFinancijskoKontniPlanKontoIspravka::btnPotvrdiClick() {
    if (qIspravka->FieldByName("KontoIspravkaID").AsString() == KontoID) {
        framework::ShowMessage(QString::fromUtf8("Konto ispravka mora biti različit od tekućeg konta."));
        edtKontoIspravka->setFocus();
        return;
    }
    if (ado::InEditModes(qIspravka->State()))
        qIspravka->Post();
    accept();
}

void TfrmFinancijskoKontniPlanKontoIspravka::btnOdustaniClick() {
    if (ado::InEditModes(qIspravka->State()))
        qIspravka->Cancel();
    reject();
}

} // namespace ledger
