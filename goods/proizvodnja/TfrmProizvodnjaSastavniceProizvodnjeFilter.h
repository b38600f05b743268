#pragma once

// "Proizvodi - Filtriranje": the product filter of the bill-of-materials list. Each field that is
// filled keeps the bills whose product's code, names or catalogue code contain the text (as plain
// text, wildcards included), and a chosen classifier keeps that classifier's products.

#include "framework/ModalResult.h"

class QComboBox;
class QLineEdit;

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace goods::proizvodnja {

struct FilterProizvoda {
    QString oznaka, naziv, naziv2, naziv3, kataloskaOznaka, klasifikatorID;
    bool prazan() const;
    // The row of the bill list passes the filter (its FilterProizvod... columns).
    bool Prihvaca(const ado::TDataSet& d) const;
};

class TfrmProizvodnjaSastavniceProizvodnjeFilter : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmProizvodnjaSastavniceProizvodnjeFilter(QWidget* owner, ado::TADOConnection& conn,
                                               ado::TDataSet& popis);

    QLineEdit *edtOznaka, *edtNaziv, *edtNaziv2, *edtNaziv3, *edtKataloskaOznaka;
    QComboBox* cmbKlasifikator;

    // "&Filtriraj": the list filtered by the fields (filtering off when all are empty).
    void btnFiltrirajClick();
    FilterProizvoda filter;

private:
    ado::TDataSet& popis_;
};

} // namespace goods::proizvodnja
