#pragma once

#include "ledger/pdv/TfrmKnjigaPDV.h"

namespace ledger::pdv {

// A book of another kind kept with the same entry (the craftsmen's book of daily turnover,
// "BLA"): the description of the books offered, the dialog's object name and titles, and the
// refusals that name the kind.
struct VrstaKnjigeIRA {
    QString vrsta;           // OpisiPoreznihKnjiga.Naziv of the books offered
    QString imeForme;        // the dialog's object name
    QString naslov;          // its caption
    QString naslovDodavanje; // "... - Dodavanje"
    QString naslovIzmjena;   // "... - Izmjena"
    QString nemaKnjiga;      // no book of the kind
    QString knjigaKonta;     // the refusal of a book of another kind
};

// The entry of an issued invoice in an output-VAT book: the domestic page (bases and VAT of
// the six rate slots, not-taxable, consumption tax, exemptions and reverse charge) or the EU
// page (EU supplies, export and the foreign-currency amount), by the book. The base of the
// ledgers' own entry (TfrmFinancijskoIRA) and of the entry of a book of another kind kept with
// the same dialog (the craftsmen's book of daily turnover); it is made only through them.
class TfrmKnjigaIRA : public TfrmKnjigaPDV {
    Q_OBJECT
public:
    PravilaIRA Pravila() const;

protected:
    // prefiks: the ledger whose item the row belongs to ("Financijsko", "Neprofitno", "Obrtnici").
    TfrmKnjigaIRA(QWidget* owner, const QString& prefiks);
    // The extension by a book of another kind: made with this constructor, it overrides
    // PopuniNoviRed (calling this one first) for what a new row takes from its item and UpisiRed
    // (calling TfrmKnjigaPDV's inside its own writes) for the rows it keeps with the row, and reads
    // and writes the row through qMain; it touches none of the dialog's other members.
    TfrmKnjigaIRA(QWidget* owner, const QString& prefiks, const VrstaKnjigeIRA& vrsta);

    void PopuniNoviRed(const StavkaKnjige& s) override;
    void PoveziPravila() override;
    void IzracunajUkupneIznose() override;
    void OcistiPoljaDrugeKnjige() override;
    ProvjeraKnjige ProvjeriRed() const override;

private:
    void izgradiHR();
    void izgradiEU();
};

} // namespace ledger::pdv
