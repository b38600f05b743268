#pragma once

#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavkeGrid.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/neprofitno/Temeljnica.h"

class QPushButton;

namespace ledger::neprofitno {

// "Neprofitno knjigovodstvo - Knjiženje": the vouchers of one document kind of the current entity
// in the posting period, and the current voucher's items typed into the grid (account, fund,
// partner, profit centre, description, debit, credit). The same screen over the craftsmen's books
// (the ledger given; no funds there), which their own screen extends. A short descendant of the header/items
// grid base; the rules are PravilaTemeljnice's: the proposed number and the header's checks, the
// item's checks by its account's kind with its open parts, the refusals of changing a matched
// item and of deleting what a VAT book has numbered.
class TfrmNeprofitnoKnjizenje : public framework::TfrmInheritZaglavljaStavkeGrid,
                                public framework::BankStatementPreset {
    Q_OBJECT
public:
    TfrmNeprofitnoKnjizenje(QWidget* owner, const QString& modul, const QString& filter,
                            const Knjiga& knjiga = Neprofitno());

    // The name of the document kind a settings field of the user's row names
    // ("NeprofitnoPostavke.DefDokument"), empty when it names none; the row is made first when
    // the user has none.
    static QString NazivZadanogDokumenta(ado::TADOConnection& conn, const QString& zadanaPostavka,
                                         const Knjiga& knjiga = Neprofitno());
    // Opened by "Bankovni izvodi".
    void postaviBankovneIzvode() override { BankovniIzvodi = true; }
    bool BankovniIzvodi = false;

    const Knjiga& Knjiga_;
    QString RadnaOrganizacijaID;
    knjizenje::PostavkeKnjizenja Postavke;
    ado::TADOQuery *qKonta, *qFondovi = nullptr, *qPoslovniPartneri,
                            *qMjestaTroska; // funds: a ledger with them

    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeBeforeEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;

    // "URA" / "IRA" on the items page: the VAT-book entry of the current item (TfrmNeprofitnoURA /
    // TfrmNeprofitnoIRA by the form registry), after the question when the kind or the account is
    // not meant for the book; also opened by itself after an item of such a kind and account is
    // saved.
    QPushButton *btnURA, *btnIRA;
    void OtvoriKnjigu(bool ura);
    // "Kopiraj temeljnicu  u novu": the current voucher copied to a date (after the module's
    // "Dodavanje"), TfrmNeprofitnoKopirajDokument.
    QPushButton* btnKopirajTemeljnicu;
    void KopirajTemeljnicuClick();

protected:
    // The question asked before the VAT book's entry of an item whose document kind or account
    // description is not meant for the book (empty: none).
    virtual QString PitanjeKnjige(bool ura, const QString& opisDokumenta, const QString& opisKonta) const;
    // After an item is saved: the VAT-book entry its account and document kind call for.
    void OtvoriKnjigeStavke(ado::TDataSet& d);
    QString opisKonta(const QString& kontoID) const;
    QString opisDokumenta() const;
    PravilaTemeljnice pravila() const;
    QString sql(const char* tekst) const { return SqlKnjige(QString::fromUtf8(tekst), Knjiga_); }
};

} // namespace ledger::neprofitno
