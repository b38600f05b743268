#pragma once

// The printout of one or more reservations, in Croatian or in English, as a reservation, a
// reservation confirmation or an offer based on a reservation, written as an HTML report and shown
// in the report viewer.

#include "framework/TfrmInheritForm.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace reception {

// The label rows of the listed reservations (every contact row for an empty list), each row
// followed by an empty row.
QStringList RedoviIspisaRezervacija(ado::TADOConnection& conn, const QStringList& kljucevi, bool engleski);

class TfrmRecepcijaUvidIspis : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaUvidIspis(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                           const QStringList& kljucevi);

    QRadioButton *rbPregledRezervacija, *rbPregledPotvrdeRezervacije, *rbPregledPonudaNaOsnoviRezervacije;
    QPlainTextEdit* memoDodatnoIspisNaKrajuIzvjestaja;
    QCheckBox* cbIspisNaEngleskom;
    QPushButton *btnPrikazi, *btnZatvori;

    // Writes the printout of the listed rows in the given number of copies and opens the viewer.
    void IspisRezervacije(const QStringList& kljucevi, int kopija);

private:
    ado::TADOConnection& conn_;
    QStringList kljucevi_;
};

} // namespace reception
