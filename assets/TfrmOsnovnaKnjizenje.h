#pragma once

// "Knjiženje": the asset cards of one book (the entity's cards in the book chosen above the
// list, optionally only those in use) and the movement lines of each card, on the code-list
// window with the lines on their own page. A new card takes the next inventory number of its
// book, selected in its edit for the user to type over; a card's first line starts as its
// putting into use ("Upotreba", quantity 1); a line is saved only with an amount and with a date
// the book's currency allows. The acquisition account chosen proposes the value-adjustment
// account the chart links to it.

#include "masterdata/Sifarnici.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace assets {

const masterdata::Sifarnik& OpisKnjizenja();

// The refusals of a line before it is saved, each followed by CR LF (empty: it may be saved):
// no amount at all; a kuna book's line after 31.12.2022; a euro book's line before it.
QString ProvjeriStavku(const QString& oznakaValute, const QDate& datum, bool imaIznos,
                       bool negativnaStopa = false);

// The value-adjustment account the chart of accounts links to an account (its row of
// KontniPlanKontaIspravka, as the shipped chart links 0221 to 0292); empty when it names none.
QString KontoIspravkaZaKonto(ado::TADOConnection& conn, const QString& kontoID);

class TfrmOsnovnaKnjizenje : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmOsnovnaKnjizenje(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QComboBox* cbKnjiga;
    QCheckBox* cbNerasknjizene;
    QLabel* lbDatum = nullptr;

    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterEdit(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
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
    // The acquisition account chosen on a card proposes its value-adjustment account, in place of
    // an empty one or of the one proposed (or linked) for the account chosen before it; one the
    // user chose himself stays.
    void predloziKontoIspravka(ado::TField& kontoNabave);
    QString predlozeniIspravak_;
    // The inventory number proposed for the card being added (selected in its edit while it stands).
    int predlozeniBroj_ = 0;
    QString ro_;
};

} // namespace assets
