#pragma once

#include "crafts/KnjigaPrimitaka.h"

#include <QDialog>
#include <functional>

class QComboBox;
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
// parts follow the user's rate and the totals the amounts; a typed VAT stays. A book of the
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
    rtl::Currency stopa_, dugovni_, potrazni_;
    std::function<void(rtl::Currency, rtl::Currency)> promijeniStavku_;
};

} // namespace crafts
