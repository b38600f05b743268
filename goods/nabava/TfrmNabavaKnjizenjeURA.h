#pragma once

#include "framework/ModalResult.h"

#include <QString>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ado {
class TDataSource;
class TADOQuery;
} // namespace ado
namespace framework {
class TDBEdit;
class TKWDateEdit;
} // namespace framework

namespace goods::nabava {

class TfrmNabavaKnjizenje;

// "Nabava - Knjiženje - URA": the supplier's invoice data of the current header as the VAT book
// records it: book, invoice date, due date by a day count, the total and its split into the
// non-taxable amount, the bases and the input tax per rate, packaging and other amounts.
class TfrmNabavaKnjizenjeURA : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmNabavaKnjizenjeURA(TfrmNabavaKnjizenje& forma);

    QComboBox* cmbKnjigaURA;
    framework::TKWDateEdit* meURDatumDokumenta;
    QLineEdit* edtDana;
    framework::TKWDateEdit* meURValuta;
    framework::TDBEdit* dbeURUkupniIznos;
    QPushButton* btnTecaj;
    // The calculated columns of the split: tax per rate, amount per rate and the sum row.
    QLabel *lblURPretporez22, *lblURPretporez10, *lblURPretporez23;
    QLabel *lblURIznos22, *lblURIznos10, *lblURIznos23;
    QLabel *lblUROsnovica, *lblURPretporezMSO, *lblURPretporezNMSO, *lblURPretporez, *lblURUkupno;
    QPushButton* btnPotvrdi;
    QPushButton* btnObrisi;

    // The calculated columns from the header's fields.
    void FuncOnCalcZaglavlja();
    void edtDanaChange();
    void meURValutaExit();
    void btnPotvrdiClick();
    void btnObrisiClick();
    void btnTecajClick();
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    TfrmNabavaKnjizenje& forma_;
    ado::TADOQuery* qKnjige_;
    bool punjenje_ = false;
};

// The four fields the rate dialog edits: the foreign amount, its currency, the rate and the
// home-currency amount (the header's invoice total by default, an item's purchase price).
struct PoljaTecaja {
    const char* iznosUStranojValuti = "URUkupniIznosUStranojValuti";
    const char* valutaID = "URUkupniIznosValutaID";
    const char* tecaj = "URUkupniIznosTecaj";
    const char* iznos = "URUkupniIznos";
};
inline constexpr PoljaTecaja kTecajStavke{"UlaznaCijenaUStranojValuti", "UlaznaCijenaValutaID",
                                          "UlaznaCijenaTecaj", "UlaznaCijena"};

// "Tečaj": the invoice total of the header, or an item's purchase price, from an amount in a
// foreign currency and its rate.
class TfrmNabavaKnjizenjeURATecaj : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmNabavaKnjizenjeURATecaj(QWidget* owner, ado::TDataSource* ds, const PoljaTecaja& polja = {});
    framework::TDBEdit* dbeIznosUStranojValuti;
    QComboBox* cmbValuta;
    framework::TDBEdit* dbeTecaj;
    framework::TDBEdit* dbeIznos;
    QPushButton* btnPotvrdi;

private:
    ado::TDataSource* ds_;
    ado::TADOQuery* qValute_;
};

} // namespace goods::nabava
