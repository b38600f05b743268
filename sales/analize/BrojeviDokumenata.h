#pragma once

// The group "Broj dokumenta:" of the analyses with a document-number range, and the reading of
// its edits as whole numbers (a text that is none counts as 0 and is shown so).

#include <QString>

class QLineEdit;
class QWidget;

namespace sales::analize {

// naslovOd: "Od broja:" (two rows with "Do broja:") or "Od - Do broja:" (one row).
void DodajBrojeveDokumenata(QWidget* stranica, const QString& naslovOd, bool dvaReda, QLineEdit** od,
                            QLineEdit** do_);
int CijeliBroj(QLineEdit* e);

} // namespace sales::analize
