#pragma once

#include "crafts/KnjigaPrimitaka.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ado {
class TADOConnection;
}

namespace crafts {

// "Knjigovodstvo obrtnika - Knjiga primitaka i izdataka": the one row of the book of receipts and
// expenses (or of the auxiliary records, "PE") of a posting item. The posting screen gives it the
// row (saved, or proposed from the item) and shows it modally. While amounts are typed, the VAT
// parts follow the rate of the item's entity and day (none outside the VAT system, the user's in
// it) and the totals the amounts; a typed VAT stays. In the VAT system without the user's rate a
// notice names where to set it, and a receipt or expense without its VAT is not confirmed. A book of the
// auxiliary records shows the item's own debit and credit instead, changed through the posting
// screen.
class TfrmObrtniciKPI : public QDialog {
    Q_OBJECT
public:
    // promijeniStavku: writes the item's debit and credit (the auxiliary records' panel).
    TfrmObrtniciKPI(QWidget* owner, ado::TADOConnection& conn, const RedKPI& red, rtl::Currency dugovni,
                    rtl::Currency potrazni,
                    std::function<void(rtl::Currency, rtl::Currency)> promijeniStavku = nullptr);

    QComboBox* cmbKnjiga;
    QWidget *pnlKPI, *pnlPE;
    QLineEdit *edtPrimitakGotovina, *edtPrimitakZiro, *edtPrimitakNarav, *edtPrimitakPDV, *edtPrimitakUkupno;
    QLineEdit *edtIzdatakGotovina, *edtIzdatakZiro, *edtIzdatakNarav, *edtIzdatakPDV, *edtIzdatakClanak,
        *edtIzdatakUkupno;
    QLineEdit *edtDuguje, *edtPotrazuje;
    QPushButton *btnPotvrdi, *btnOdustani, *btnObrisi;
    QLabel* lblStopaPDV = nullptr;

    // The row as the edits hold it.
    RedKPI Red() const;
    void btnPotvrdiClick();
    void btnObrisiClick();

private:
    void prikazi();
    void knjigaPromijenjena();
    void primitakPromijenjen(bool pdv);
    void izdatakPromijenjen(bool pdv);

    KnjigaPrimitaka knjiga_;
    RedKPI red_;
    std::optional<rtl::Currency> stopa_;
    rtl::Currency dugovni_, potrazni_;
    std::function<void(rtl::Currency, rtl::Currency)> promijeniStavku_;
};

} // namespace crafts
