#pragma once

// "Knjiženje": the asset cards of one book (the entity's cards in the book chosen above the
// list, optionally only those in use) and the movement lines of each card, on the code-list
// window with the lines on their own page. A new card takes the next inventory number of its
// book; a card's first line starts as its putting into use ("Upotreba", quantity 1); a line is
// saved only with an amount and with a date the book's currency allows.

#include "masterdata/Sifarnici.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace assets {

const sales::Sifarnik& OpisKnjizenja();

// The refusals of a line before it is saved, each followed by CR LF (empty: it may be saved):
// no amount at all; a kuna book's line after 31.12.2022; a euro book's line before it.
QString ProvjeriStavku(const QString& oznakaValute, const QDate& datum, bool imaIznos,
                       bool negativnaStopa = false);

class TfrmOsnovnaKnjizenje : public sales::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmOsnovnaKnjizenje(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QComboBox* cbKnjiga;
    QCheckBox* cbNerasknjizene;
    QLabel* lbDatum = nullptr;

    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void btnIspisiClick() override;
    // The one-line sheet of the current line ("Pregled" of the lines' pop-up menu).
    void IspisStavke();
    // The cards of the chosen book (and entity), in use only while the box is ticked.
    void OsvjeziZaglavlja();
    void DohvatiIduciInventurniBroj();
    QString KnjigaID() const;

private:
    void stavkaNakonUnosa(ado::TDataSet& d);
    void stavkaPrijeSpremanja(ado::TDataSet& d);
    void prilagodiStopu();
    QString ro_;
};

} // namespace assets
