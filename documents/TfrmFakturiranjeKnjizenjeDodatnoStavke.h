#pragma once

#include "framework/TfrmInheritForm.h"

#include <QDate>

class QPlainTextEdit;
class QPushButton;

namespace ado {
class TADOConnection;
class TADOQuery;
class TDataSet;
class TDataSource;
} // namespace ado

namespace framework {
class TKWDateEdit;
}

namespace documents {

// "Prodaja - Knjiženje - Stavke - Dodatno": the production or service date and the note (the
// shelf life printed with the item) of one document item.
class TfrmFakturiranjeKnjizenjeDodatnoStavke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeKnjizenjeDodatnoStavke(QWidget* owner, ado::TADOConnection& conn,
                                           const QString& stavkaID);

    ado::TADOQuery* qUnos;
    ado::TDataSource* dsUnos;
    framework::TKWDateEdit* dtpDatumUsluge;
    QPlainTextEdit* dbmNapomena;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    // Opens the item in edit state; an item without a note gets the goods' shelf life and the
    // date of today.
    void Pripremi(const QDate& danas = QDate::currentDate());
    // Saves and closes; a save the database refuses ends silently, the dialog stays open.
    void btnPotvrdiClick();
    void btnZatvoriClick();
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
};

// The menu entry "Unos datuma i roka upotrebe" of a document form over its item list: refused
// while the item is being edited, else the dialog on the current item. True when confirmed.
bool UnosDatumaIRokaUpotrebe(QWidget* forma, ado::TDataSet& stavke);

} // namespace documents
