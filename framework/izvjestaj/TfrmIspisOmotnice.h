#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace framework::izvjestaj {

// Envelope print: the partner's address placed in millimetres on a one-page report.
class TfrmIspisOmotnice : public QDialog {
public:
    explicit TfrmIspisOmotnice(QWidget* Owner);

    QRadioButton *rbKuvertaDesno, *rbKuvertaLijevo, *rbPaket;
    QLineEdit *edtGornjaMargina, *edtLijevaMargina, *edtVisinaSlova;
    QPlainTextEdit* memoAdresa;

    void btnPotvrdiClick();

private:
    void preset(int top, int left, int letter);
};

} // namespace framework::izvjestaj
