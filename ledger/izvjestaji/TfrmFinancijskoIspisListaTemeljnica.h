#pragma once

// The form of "Lista temeljnica": vouchers by number range within a year or by posting date,
// optionally of one document kind, with items restricted by account range, one URA or IRA
// book and the debit and credit conditions.

#include "ledger/izvjestaji/TfrmFinancijskoIspisVlastiti.h"

class QLineEdit;
class QRadioButton;

namespace ledger::izvjestaji {

class TfrmFinancijskoIspisListaTemeljnica : public TfrmFinancijskoIspisVlastiti {
    Q_OBJECT
public:
    explicit TfrmFinancijskoIspisListaTemeljnica(QWidget* owner);

    QRadioButton *rbPoBroju, *rbPoDatumu;
    QLineEdit *edtOdBroja, *edtDoBroja, *edtZaGodinu;
    QRadioButton *rbURAKnjigaSve, *rbURAKnjigaJedna, *rbIRAKnjigaSve, *rbIRAKnjigaJedna;
    Izbor KnjigaURA, KnjigaIRA;

    void FormShow() override;
    // "Do broja" := the year's highest voucher number (of the chosen document kind).
    void PostaviNajveciBroj();
    void rbPoDatumuClick();
    void Prikazi() override;
};

} // namespace ledger::izvjestaji
