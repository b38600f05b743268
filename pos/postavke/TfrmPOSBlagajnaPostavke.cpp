#include "pos/postavke/TfrmPOSBlagajnaPostavke.h"

#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWLookupEdit.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pos::postavke {

TfrmPOSBlagajnaPostavke::TfrmPOSBlagajnaPostavke(QWidget* owner, const QString& modul, int uid)
    : TfrmInheritForm(owner), UserID(uid), Modul(modul) {
    setObjectName("frmPOSBlagajnaPostavke");
    SetCaption(modul + " - Postavke");
    qPostavke =
        Query("qPostavke", "SELECT ID, UserID, DefFakturiraID FROM POSBlagajnaPostavke WHERE UserID = " +
                               QString::number(uid));
    dsPostavke = AddDataSource(qPostavke);
    auto* l = new QVBoxLayout(this);
    pcPostavke = new QTabWidget;
    auto* knjizenje = new QWidget;
    pcPostavke->addTab(knjizenje, QStringLiteral("Knjiženje"));
    auto* lk = new QVBoxLayout(knjizenje);
    auto* grupa = new QGroupBox(QStringLiteral("Pretpostavljeno:"));
    lk->addWidget(grupa);
    lk->addStretch();
    edtDefFakturiraID = Lookup(grupa, dsPostavke, "DefFakturiraID", "Pretpostavljeni djelatnik:",
                               {"SELECT ID, Ime FROM FakturiranjeDjelatnici ORDER BY Ime", "Ime"});
    l->addWidget(pcPostavke);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"));
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"));
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmPOSBlagajnaPostavke::FormShow() {
    // The base writes the activity row of the access.
    TfrmInheritForm::FormShow();
    try {
        qPostavke->Open();
        edtDefFakturiraID->LookupDataSet->Open();
        // The user's row is made the first time he opens the window.
        if (qPostavke->IsEmpty()) {
            qPostavke->Insert();
            qPostavke->FieldByName("ID").SetAsString(funkcije::NoviGUID());
            qPostavke->FieldByName("UserID").SetAsInteger(UserID);
            qPostavke->Post();
        }
        qPostavke->Edit();
    } catch (const ado::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        framework::ShowMessage("Greška pri otvaranju POSBlagajnaPostavke.\r\n" + QString::fromUtf8(e.what()));
    }
    pcPostavke->setCurrentIndex(0);
    edtDefFakturiraID->setFocus();
}

void TfrmPOSBlagajnaPostavke::btnPotvrdiClick() {
    if (ado::InEditModes(qPostavke->State()))
        qPostavke->Post();
    close();
}

void TfrmPOSBlagajnaPostavke::FormClose(framework::TCloseAction& action) {
    if (qPostavke->Active() && ado::InEditModes(qPostavke->State()))
        qPostavke->Cancel();
    TfrmInheritForm::FormClose(action);
}

} // namespace pos::postavke
