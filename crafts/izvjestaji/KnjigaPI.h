#pragma once

// The book of receipts and expenses of one book ("Knjiga primitaka i izdataka") over a period:
// "DONOS:" the sums of the book's entries from the start of the posting period to the day before
// the period, then one numbered entry per row of the book (the numbers go on from the entries
// with a cash-receipt value before the period), its voucher's date, description and partner, the
// vouchers its item is linked with, the receipts and the expenses in cash, on the giro account,
// in kind and their VAT with the deductions and both totals; with "Za prijenos" each printed page
// of so many rows closes with the period's sums so far; the period's sums and "Ukupno:" end it.

#include "ledger/izvjestaji/Izvjestaj.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisVlastiti.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace crafts::izvjestaji {

class KnjigaPI : public ledger::izvjestaji::Izvjestaj {
public:
    struct Postavke {
        QString knjigaID, nazivKnjige;
        QDate knjizenjeOd;         // the start of the posting period
        bool zaPrijenos = true;    // "Ispis iznosa ZA PRIJENOS na kraju svake stranice"
        int redovaPoStranici = 28; // rows on the first page; the later ones hold four more
        bool veze = true;          // "Ispisuj veze"
    };
    // The eleven amounts of a line: receipts in cash, giro, in kind, VAT, total; expenses in
    // cash, giro, in kind, VAT, deductions, total.
    using Iznosi = std::array<rtl::Currency, 11>;

    KnjigaPI(ado::TADOConnection& conn, Postavke p) : conn_(conn), p_(std::move(p)) {}
    QString Naziv() const override { return p_.nazivKnjige; }
    bool OpcihTablica() const override { return false; }
    ledger::izvjestaji::Upit Sastavi(const ledger::izvjestaji::Filteri& f) const override;
    void Pocetak(const ledger::izvjestaji::Filteri& f) override;
    void Redak(const ado::TDataSet& r, const ledger::izvjestaji::Filteri& f) override;
    void Kraj(const ledger::izvjestaji::Filteri& f) override;

private:
    void Glava();
    ado::TADOConnection& conn_;
    Postavke p_;
    Iznosi donos_{}, period_{};
    int rbr_ = 0, naStranici_ = 0, kapacitet_ = 0;
    bool prijenos_ = false;
    QString zadnji_;
};

// The one page of "PREGLED PRIMITAKA I IZDATAKA" of a book over a period: the craftsman's data,
// the receipts and the expenses by kind (the expenses in kind less the depreciation, the items on
// the depreciation account, shown apart), their totals, the income and the signatures.
struct ParametriPregledaKPI {
    QString RadnaOrganizacijaID, KnjigaID, KontoAmortizacijeID;
    QDate Od, Do;
};
QString TijeloPregledaKPI(ado::TADOConnection& conn, const ParametriPregledaKPI& p);

// "Knjigovodstvo obrtnika - Knjiga primitaka i izdataka": the frame's period, the book ("Knjiga
// primitaka i izdataka" proposed), the paper's orientation with the rows per page of each, the
// carry-over rows and the links. The same form without the page's choices is "Knjigovodstvo
// obrtnika - Pregled knjige primitaka i izdataka" (pregled), the book's summary.
class TfrmObrtniciIspisKnjigaPI : public ledger::izvjestaji::TfrmFinancijskoIspisVlastiti {
    Q_OBJECT
public:
    explicit TfrmObrtniciIspisKnjigaPI(QWidget* owner, bool pregled = false);
    const bool Pregled;

    QComboBox* edtKnjigaKPI;
    QPushButton* btnLookupKnjigaKPI;
    QRadioButton *rbIspisPortret = nullptr, *rbIspisPejzaz = nullptr;
    QLineEdit *edtIspisPortretBrojStavki = nullptr, *edtIspisPejzazBrojStavki = nullptr;
    QCheckBox *cbZaPrijenos = nullptr, *cbIspisujVeze = nullptr;

    void FormShow() override;
    void Prikazi() override;

private:
    void PrikaziPregled(const ledger::izvjestaji::Filteri& f, const QString& knjigaID);
};

} // namespace crafts::izvjestaji
