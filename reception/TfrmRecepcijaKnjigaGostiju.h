#pragma once

// "Knjiga gostiju": every stay row that carries guest data, newest year and number first, edited
// directly on the code-list window: the guest-book number of the book date's year, the
// tourist-tax category from the birth date, the billing flag of a room's first guest of a day, the
// warning on a room's overlapping billed stays, and the save checks of the guest book.

#include "masterdata/Sifarnici.h"

class QPushButton;
class QTimeEdit;

namespace reception {

const masterdata::Sifarnik& OpisKnjigeGostiju();

class TfrmRecepcijaKnjigaGostiju : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmRecepcijaKnjigaGostiju(QWidget* owner, const QString& modul, ado::TADOConnection& conn);

    // The number and year of the current row when it was reached (0 and 1899 for none).
    int stariRedniBrojStavke = 0;
    int staraGodinaStavke = 0;

    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    // The number for the book date's year: the row's own when it keeps its year.
    int InitRedniBroj(int godina);
    // "eVisitor": the eVisitor client's test form, owned by the guest book.
    void btnEVisitorClick();
    QPushButton* btnEVisitor = nullptr;
    // "&Filtriraj": the rows the filter dialog's conditions keep, until the next filtering.
    void btnFiltrirajClick();
    QPushButton* btnFiltriraj = nullptr;
    // The check-in and check-out times ("Prijava:", "Odjava:") of the stay's dates, each with "<"
    // for the current time; a save writes them into the dates.
    QTimeEdit *dtpPrijava = nullptr, *dtpOdjava = nullptr;

private:
    void prikaziVremena(ado::TDataSet& d);
    ado::TADOConnection& conn_;
    bool punjenjeVremena_ = false;
};

} // namespace reception
