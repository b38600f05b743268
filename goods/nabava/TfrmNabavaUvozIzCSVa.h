#pragma once

#include "framework/TfrmInheritForm.h"
#include "goods/nabava/TfrmNabavaUvozIzDBFa.h"

#include <QMap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace goods::nabava {

// "Uvoz iz CSV-a - Status": the lines of a run of the CSV import.
class TfrmNabavaUvozIzCSVaStatus : public TfrmNabavaUvozIzDBFaStatus {
    Q_OBJECT
public:
    explicit TfrmNabavaUvozIzCSVaStatus(QWidget* owner);
};

// "Uvoz podataka iz CSV formata": the folder of the CSV files, the kinds to import (a kind whose
// file the folder lacks stays disabled until a file is chosen for it), the scan's result; "&Pokreni" runs the
// import (UvozIzCSVa) with its lines in the status window.
class TfrmNabavaUvozIzCSVa : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNabavaUvozIzCSVa(QWidget* owner, const QString& modul);

    QString FModul;
    QLineEdit* edtPutanja;
    QPushButton* btnPutanja;
    QMap<QString, QCheckBox*> Podaci;          // by the step's title
    QMap<QString, QLabel*> Putanje;            // the file of each kind, shown when there is one
    QMap<QString, QPushButton*> IzborDatoteke; // "..." of the kinds but the documents
    QPlainTextEdit* memoMain;
    TfrmNabavaUvozIzCSVaStatus* StatusForm = nullptr;
    QPushButton* btnHelp;
    QPushButton* btnPokreni;
    QPushButton* btnZatvori;

    void FormShow() override;
    void edtPutanjaChange();
    // "...": another file of the folder for the kind (its name is what the import reads).
    void IzborPojedineDatoteke(const QString& korak);
    void btnHelpClick();
    void btnPokreniClick();
};

} // namespace goods::nabava
