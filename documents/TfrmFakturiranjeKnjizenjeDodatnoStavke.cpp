/*
 * A small dialog that edits the service date and the note of one sales item through its own
 * one-row query on the caller's connection. The entry function checks the caller's dataset, builds
 * the form, runs its creation step, loads the row with Pripremi and only then shows it. The row
 * stays in edit mode while the dialog is open; confirming posts it and closing cancels it.
 */
#include "documents/TfrmFakturiranjeKnjizenjeDodatnoStavke.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace documents {

using framework::On;

TfrmFakturiranjeKnjizenjeDodatnoStavke::TfrmFakturiranjeKnjizenjeDodatnoStavke(QWidget* owner,
                                                                               ado::TADOConnection& conn,
                                                                               const QString& stavkaID)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmFakturiranjeKnjizenjeDodatnoStavke"));
    SetCaption(QStringLiteral("Prodaja - Knjiženje - Stavke - Dodatno"));
    // The left join lets an item without matching goods open too; its shelf life is then null. The
    // query is only prepared here and is opened in Pripremi.
    qUnos = Query(QStringLiteral("qUnos"),
                  QStringLiteral("SELECT s.ID, s.DatumUsluge, s.Napomena, r.ProizvodnjaRokUpotrebe "
                                 "FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                                 "WHERE s.ID = :ID"));
    qUnos->SetConnection(&conn);
    qUnos->Parameters.ParamByName("ID").SetValue(stavkaID, ado::ftGuid);
    dsUnos = AddDataSource(qUnos);
    auto* l = new QFormLayout(this);
    dtpDatumUsluge = new framework::TKWDateEdit(this);
    dtpDatumUsluge->SetDataSet(qUnos);
    dtpDatumUsluge->SetFieldName(QStringLiteral("DatumUsluge"));
    dbmNapomena = new QPlainTextEdit(this);
    dbmNapomena->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addRow(QStringLiteral("Datum proizvodnje/usluge:"), dtpDatumUsluge);
    l->addRow(QStringLiteral("Napomena:"), dbmNapomena);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    l->addRow(gumbi);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
    // The note box is a plain editor not bound to the dataset, so its text is carried over by
    // hand. The comparison keeps the fill in Pripremi from writing back an unchanged value, which
    // also lets a null note stay null. The field takes the first 200 characters: of 250 typed, the
    // last 50 are not stored.
    On(dbmNapomena, &QPlainTextEdit::textChanged, this, [this] {
        if (ado::InEditModes(qUnos->State()) &&
            dbmNapomena->toPlainText() != qUnos->FieldByName("Napomena").AsString())
            qUnos->FieldByName("Napomena").SetAsString(dbmNapomena->toPlainText().left(200));
    });
}

void TfrmFakturiranjeKnjizenjeDodatnoStavke::Pripremi(const QDate& danas) {
    qUnos->Open();
    // When the item no longer exists the query stays out of edit mode, so the handlers below write
    // nothing.
    if (qUnos->IsEmpty())
        return;
    qUnos->Edit();
    // Both proposals depend on the note alone: an item that already has one keeps its date. They
    // are only pending edits, dropped again if the user closes without confirming.
    if (qUnos->FieldByName("Napomena").IsNull()) {
        qUnos->FieldByName("Napomena").SetValue(qUnos->FieldByName("ProizvodnjaRokUpotrebe").Value());
        qUnos->FieldByName("DatumUsluge").SetAsDateTime(QDateTime(danas, QTime(0, 0)));
    }
    dbmNapomena->setPlainText(qUnos->FieldByName("Napomena").AsString());
}

void TfrmFakturiranjeKnjizenjeDodatnoStavke::btnPotvrdiClick() {
    if (ado::InEditModes(qUnos->State())) {
        try {
            dtpDatumUsluge->setFocus();
            // If the save throws, the dialog stays open and is not accepted.
            qUnos->Post();
        } catch (const std::exception&) {
            return;
        }
    }
    accept();
}

void TfrmFakturiranjeKnjizenjeDodatnoStavke::btnZatvoriClick() {
    if (ado::InEditModes(qUnos->State()))
        qUnos->Cancel();
    reject();
}

// The base form handles the key first. Setting key to 0 marks it as used up for whoever reads it
// afterwards.
void TfrmFakturiranjeKnjizenjeDodatnoStavke::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    if (key == Qt::Key_F12 || key == Qt::Key_PageDown) {
        key = 0;
        btnPotvrdiClick();
    } else if (key == Qt::Key_Escape) {
        key = 0;
        btnZatvoriClick();
    }
}

bool UnosDatumaIRokaUpotrebe(QWidget* forma, ado::TDataSet& stavke) {
    // The dialog reads the item from the database through its own query and would not see changes
    // still pending in the caller's dataset.
    if (ado::InEditModes(stavke.State())) {
        framework::ShowMessage(QStringLiteral("Prvo spremite izmjene za tekuću stavku."));
        return false;
    }
    if (!stavke.Active() || stavke.IsEmpty())
        return false;
    // The connection can be had only from a query, so another kind of dataset ends here with
    // false.
    auto* q = dynamic_cast<ado::TADOQuery*>(&stavke);
    if (!q || !q->Connection())
        return false;
    TfrmFakturiranjeKnjizenjeDodatnoStavke d(forma, *q->Connection(), stavke.FieldByName("ID").AsString());
    d.RunCreate();
    d.Pripremi();
    // True means the dialog was confirmed; the caller's dataset is not reread here.
    return framework::ShowModal(d) == QDialog::Accepted;
}

} // namespace documents
