/*
 * Edits, in a small dialog, the one row that links an account to its correction account, in the
 * table and column named by IspravakKonta. The constructor only builds the query and the controls;
 * Pripremi opens the data and puts the row into edit or insert, so it has to run before the user
 * can confirm. Confirming posts the row and reads the caller's overview again, cancelling drops
 * the pending change, and both close the window.
 */
#include "ledger/TfrmFinancijskoKontniPlanKontoIspravka.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace ledger {

using framework::On;

TfrmFinancijskoKontniPlanKontoIspravka::TfrmFinancijskoKontniPlanKontoIspravka(QWidget* owner,
                                                                               ado::TADOConnection& conn,
                                                                               const QString& kontoID,
                                                                               const IspravakKonta& gdje,
                                                                               ado::TADOQuery* pregled)
    : TfrmInheritForm(owner), KontoID(kontoID), Polje(gdje.polje), qPregledKonta(pregled) {
    setObjectName(QStringLiteral("frmFinancijskoKontniPlanKontoIspravka"));
    SetCaption(QStringLiteral("Konto ispravka"));
    // Table and column names cannot be query parameters, so they enter the text through
    // Identifikator, while the account's key goes in as :K.
    qIspravka = Query(QStringLiteral("qIspravka"),
                      QStringLiteral("SELECT ID, KontoID, %1 FROM %2 WHERE KontoID = CAST(:K AS uuid)")
                          .arg(framework::Identifikator(gdje.polje), framework::Identifikator(gdje.veze)));
    qIspravka->SetConnection(&conn);
    // remove() changes the string it is called on, so the braces are cut from a copy and KontoID
    // keeps the form it came in.
    qIspravka->Parameters.ParamByName("K").SetValue(QString(kontoID).remove('{').remove('}'));
    dsIspravka = AddDataSource(qIspravka);
    auto* l = new QFormLayout(this);
    auto* panel = new QWidget(this);
    l->addRow(panel);
    edtKontoIspravka = Lookup(panel, dsIspravka, gdje.polje, QStringLiteral("Konto ispravka:"),
                              {QStringLiteral("SELECT ID, Konto, Naziv FROM %1 ORDER BY Konto")
                                   .arg(framework::Identifikator(gdje.kontniPlan)),
                               QStringLiteral("Konto"), QStringLiteral("Naziv")});
    static_cast<ado::TADOQuery*>(edtKontoIspravka->LookupDataSet)->SetConnection(&conn);
    auto* naziv = new QLineEdit(this);
    naziv->setObjectName(QStringLiteral("edtKontoIspravkaNaziv"));
    naziv->setReadOnly(true);
    edtKontoIspravka->Pair = naziv;
    l->addRow(QString(), naziv);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnOdustani->setObjectName(QStringLiteral("btnOdustani"));
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addRow(gumbi);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { btnOdustaniClick(); });
    // Closing also deletes the window, so it has to be created with new, and a caller must not use
    // its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
}

void TfrmFinancijskoKontniPlanKontoIspravka::Pripremi() {
    qIspravka->Open();
    edtKontoIspravka->LookupDataSet->Open();
    if (qIspravka->IsEmpty()) {
        qIspravka->Append();
        // A new row gets its own key and its account here; the user fills in only the column
        // Polje.
        qIspravka->FieldByName("ID").SetAsString(framework::NoviGUID());
        qIspravka->FieldByName("KontoID").SetAsString(KontoID);
    } else
        qIspravka->Edit();
    edtKontoIspravka->PrikaziPolje();
    edtKontoIspravka->setFocus();
}

void TfrmFinancijskoKontniPlanKontoIspravka::btnPotvrdiClick() {
    // Both keys are brought to one form before they are compared, so {AB12} and ab12 count as the
    // same account.
    const auto kljuc = [](QString s) { return s.remove('{').remove('}').toLower(); };
    const ado::TField& veza = qIspravka->FieldByName(Polje);
    if (!veza.IsNull() && kljuc(veza.AsString()) == kljuc(KontoID)) {
        framework::ShowMessage(QString::fromUtf8("Konto ispravka mora biti različit od tekućeg konta."));
        edtKontoIspravka->setFocus();
        return;
    }
    if (ado::InEditModes(qIspravka->State()))
        qIspravka->Post();
    // This must follow the post, or the list would be read with the old value; Locate then goes
    // back to the account.
    if (qPregledKonta && qPregledKonta->Active()) {
        qPregledKonta->Requery();
        qPregledKonta->Locate(QStringLiteral("ID"), KontoID, {});
    }
    accept();
}

void TfrmFinancijskoKontniPlanKontoIspravka::btnOdustaniClick() {
    // Cancelling an appended row discards it, so giving up leaves no empty correction row behind.
    if (ado::InEditModes(qIspravka->State()))
        qIspravka->Cancel();
    reject();
}

} // namespace ledger
