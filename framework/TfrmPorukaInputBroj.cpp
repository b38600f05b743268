/*
 * Text prompt for a number that stays open, after a message, when the value exceeds
 * MaxStornoIznosPredujma.
 */
#include "framework/TfrmPorukaInputBroj.h"

#include "framework/NumberText.h"
#include "framework/Poruke.h"

#include <QLineEdit>
#include <QPushButton>

namespace framework {

TfrmPorukaInputBroj::TfrmPorukaInputBroj(QWidget* owner) : TfrmPorukaInput(owner) {
    btnPrihvati->setText(QStringLiteral("&Potvrdi"));
    btnOdustani->setText(QStringLiteral("&Odustani"));
    edtPoruka->setMaximumWidth(120);
}

void TfrmPorukaInputBroj::btnPrihvatiClick() {
    if (MaxStornoIznosPredujma != 0) {
        double value = 0;
        // Text that does not parse counts as the bound plus one, so it is refused too: with a
        // bound of 100, "abc" becomes 101. With a bound of 0 the text is not parsed at all.
        if (!ParseLocalNumber(edtPoruka->text(), value))
            value = MaxStornoIznosPredujma + 1;
        if (RoundTo(2, value) > RoundTo(2, MaxStornoIznosPredujma)) {
            ShowMessage(QStringLiteral("Nije moguće stornirati više od preostalog iznosa predujma!"));
            return;
        }
    }
    done(mrOk);
}

} // namespace framework
