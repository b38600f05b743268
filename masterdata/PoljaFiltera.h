#pragma once

// The text criteria of the register filter dialogs: a box for the text and "Cijeli izraz"
// beside it on one row of the dialog's form, read back as the criteria of FilterRegistra.

#include "masterdata/FilterRegistra.h"

#include <QList>
#include <QString>

class QCheckBox;
class QFormLayout;
class QLineEdit;

namespace masterdata {

struct TekstPolje {
    QString stupac;
    QLineEdit* edit;
    QCheckBox* cijeliIzraz;
};

// Adds the row of a column ("edt" + column, "chkCijeli" + column) under its caption.
TekstPolje DodajTekstPolje(QFormLayout& forma, const char* stupac, const char* natpis);

// The criteria the boxes give, in their order.
QList<TekstKriterij> TekstKriteriji(const QList<TekstPolje>& polja);

} // namespace masterdata
