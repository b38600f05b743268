#pragma once

// "Lista temeljnica" of the craftsmen's books: the vouchers of one document kind of the posting
// year by number range, each with its items and what each item is in the books of receipts and
// expenses (a book described "KPI": its giro expense and receipt; "TEM", the auxiliary records:
// the item's debit and credit), the voucher's sums, its expenses and receipts and the running
// balance of receipts less expenses; the list's totals at the end.

#include "ledger/izvjestaji/Izvjestaj.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisVlastiti.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace crafts::izvjestaji {

class ListaTemeljnica : public ledger::izvjestaji::Izvjestaj {
public:
    struct Postavke {
        QString dokumentID, nazivDokumenta, odBroja, doBroja;
        int godina = 0;
    };
    explicit ListaTemeljnica(Postavke p) : p_(std::move(p)) {}
    QString Naziv() const override { return QStringLiteral("Lista temeljnica"); }
    bool OpcihTablica() const override { return false; }
    bool ParametriOkvira() const override { return false; }
    void Parametri(const ledger::izvjestaji::Filteri& f) const override;
    ledger::izvjestaji::Upit Sastavi(const ledger::izvjestaji::Filteri& f) const override;
    void Pocetak(const ledger::izvjestaji::Filteri& f) override;
    void Redak(const ado::TDataSet& r, const ledger::izvjestaji::Filteri& f) override;
    void Kraj(const ledger::izvjestaji::Filteri& f) override;

    // Debit, credit, KPI expense, KPI receipt, auxiliary debit, auxiliary credit.
    using Iznosi = std::array<rtl::Currency, 6>;

private:
    void ZakljuciTemeljnicu();
    Postavke p_;
    QString temeljnica_;
    Iznosi temeljnicaIznosi_{}, ukupno_{};
    rtl::Currency saldo_;
};

// "Knjigovodstvo obrtnika - Lista temeljnica": the document kind, "Od broja:" and "Do broja:" of
// the posting year (a kind chosen proposes its first and last number, "0" without vouchers).
class TfrmObrtniciIspisListaTemeljnica : public ledger::izvjestaji::TfrmFinancijskoIspisVlastiti {
    Q_OBJECT
public:
    explicit TfrmObrtniciIspisListaTemeljnica(QWidget* owner);

    QComboBox* leDokument;
    QLineEdit *edtOdBroja, *edtDoBroja;

    void FormShow() override;
    void Prikazi() override;
    void PostaviRasponBrojeva();
};

} // namespace crafts::izvjestaji
