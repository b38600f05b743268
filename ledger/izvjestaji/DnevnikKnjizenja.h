#pragma once

// "Dnevnik knjiženja": every voucher of the period in date order with all its items, a debit
// and credit subtotal per voucher, the grand totals and the counts of vouchers and items.
// "Lista temeljnica" writes its vouchers the same way, chosen by number or by date.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class DnevnikKnjizenja : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Dnevnik knjiženja"); }
    Upit Sastavi(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

    // The select list and joins of the journal's statement (the account column by the chart),
    // up to "WHERE true".
    static QString Odabir(const Filteri& f, const QString& dodatniSpojevi = {});

protected:
    // The voucher's title row names the document kind after this label.
    virtual QString OznakaDokumenta() const { return QStringLiteral("Dokument: "); }
    virtual QString DokumentTemeljnice(const ado::TDataSet& r, const Filteri& f) const;
    // Whether the voucher's line names its document kind.
    virtual bool DokumentUNaslovu() const { return true; }
    void ZatvoriTemeljnicu();

    QString temeljnica_ = QStringLiteral("*");
    int temeljnica = 0, stavaka = 0;
    rtl::Currency dugovni_, potrazni_, ukupnoDugovni_, ukupnoPotrazni_;
};

// What the voucher list selects by.
struct OpcijeListe {
    bool poBroju = true;
    qint64 odBroja = 1, doBroja = 0;
    int godina = 0;
    QString odBrojaTekst, doBrojaTekst, godinaTekst; // as typed, for the parameter block
    QString knjigaURAID, knjigaIRAID;                // one VAT book each, or empty
    // The year is the user's posting year (the non-profit ledger's list): the parameter block
    // names the kind and the two numbers only, the voucher's line its date and number only.
    bool godinaKnjizenja = false;
};

class ListaTemeljnica : public DnevnikKnjizenja {
public:
    explicit ListaTemeljnica(OpcijeListe o) : o_(std::move(o)) {}
    QString Naziv() const override { return QStringLiteral("Lista temeljnica"); }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override;
    bool ParametriOkvira() const override { return false; }
    void Kraj(const Filteri& f) override;

protected:
    QString OznakaDokumenta() const override { return QStringLiteral("Naziv: "); }
    bool DokumentUNaslovu() const override { return !o_.godinaKnjizenja; }
    QString DokumentTemeljnice(const ado::TDataSet& r, const Filteri& f) const override;

private:
    OpcijeListe o_;
};

// The highest voucher number of the entity in the year (of one document kind when given);
// 0 when there is none.
qint64 NajveciBrojTemeljnice(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina,
                             const QString& dokumentID);

} // namespace ledger::izvjestaji
