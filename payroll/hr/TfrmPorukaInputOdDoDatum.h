#pragma once

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace payroll::hr {

// "Poruka": the closing date of a work place and the from-date of its copy. Proposes the
// change of the year 2026 until 1.3.2026; "Prihvati" checks the dates against each other and
// the old from-date (minDatum) and keeps the dialog open with the message when they fail.
class TfrmPorukaInputOdDoDatum : public QDialog {
    Q_OBJECT
public:
    TfrmPorukaInputOdDoDatum(QWidget* owner, const QDate& minDatum, const QDate& danas);

    QDate minDatum;
    QDate DatumZakljucenja; // the accepted closing date (empty: none given)
    QDate NoviOdDatum;      // the accepted new from-date (empty: none given)
    QLineEdit* edtDoDatuma;
    QLineEdit* edtOdDatuma;
    QPushButton* btnPrihvati;
    QPushButton* btnOdustani;

    void btnPrihvatiClick();
};

} // namespace payroll::hr
