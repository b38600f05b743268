#pragma once

#include "framework/TfrmInheritForm.h"

#include <QMap>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace purchasing {

// "Uvoz podataka iz CSV formata": the folder of the CSV files, the kinds to import (a kind whose
// file the folder lacks stays disabled) and the run's lines (UvozIzCSVa).
class TfrmNabavaUvozIzCSVa : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNabavaUvozIzCSVa(QWidget* owner, const QString& modul);

    QString FModul;
    QLineEdit* edtPutanja;
    QPushButton* btnPutanja;
    QMap<QString, QCheckBox*> Podaci; // by the step's title
    QPlainTextEdit* memoMain;
    QPushButton* btnHelp;
    QPushButton* btnPokreni;
    QPushButton* btnZatvori;

    void FormShow() override;
    void PostaviDatoteke();
    void btnHelpClick();
    void btnPokreniClick();
};

} // namespace purchasing
