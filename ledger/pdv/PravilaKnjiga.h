#pragma once

// The rules of a VAT-book row, kept apart from the dialogs so that every writer of the books
// computes the split alike: which VAT rate each slot column holds, the base from the invoice
// total, the VAT from a base, the remainder rule, the clearing of the other book's columns,
// the totals and the checks of a confirm. A row is the current record of a data set over
// FinancijskoIRA or FinancijskoURA; amounts are exact decimals (rtl::Currency), an empty
// column counts as 0.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace ado {
class TDataSet;
}

namespace ledger::pdv {

// Up to 28 February 2012 the standard rate is 23 %, from 1 March 2012 25 %.
bool PrijeStope25(const QDate& datum);
// 1.23 or 1.25 by the date: the divisor that turns a gross amount into its base.
rtl::Currency DjeliteljBruta(const QDate& datum);

// One rate slot of a book row: the base column, its VAT column(s) and the rate they are
// computed with. The slots keep the rates they were first made for in their names.
struct StopaKnjige {
    int oznaka;          // 25, 23, 22, 13, 10, 5: the number in the column names
    rtl::Currency stopa; // the rate as a fraction (0.25)
    QString osnovica;    // Osnovica25
    QString porez;       // Porez25 (IRA), Pretporez25MSO (URA)
    QString porezNe;     // URA only: Pretporez25NMSO
};

// The six slots of the book of issued invoices (Porez25 ... Porez5).
const std::vector<StopaKnjige>& StopeIRA();
// The six slots of goods (and of the domestic page) of the book of received invoices; the
// slot named 10 holds 13 %.
const std::vector<StopaKnjige>& StopeURA();
// The three slots of services of received invoices (Osnovica25_Usluge ...).
const std::vector<StopaKnjige>& StopeURAUsluge();

// The amount of a column of the current row, 0 when empty.
rtl::Currency Iznos(const ado::TDataSet& red, const QString& stupac);
void PostaviIznos(ado::TDataSet& red, const QString& stupac, rtl::Currency iznos);

// The VAT of a base at a rate, to cents.
rtl::Currency PorezOsnovice(rtl::Currency osnovica, rtl::Currency stopa);

// What the confirm of a dialog found against the row: the total does not match (the user
// may go on), or the reasons that stop it.
struct ProvjeraKnjige {
    bool iznosOdgovara = true;
    QStringList razlozi;    // "- osnovica 25% ne odgovara upisanom porezu" ...
    QString poruka() const; // "Ne možete nastaviti iz ovih razloga:\r\n" and the reasons
};

// The book of issued invoices. knjigaEU / knjigaTPPO are the flags of the row's book;
// uSustavuPDV whether the entity is in the VAT system on the issue date.
class PravilaIRA {
public:
    bool knjigaEU = false;
    bool knjigaTPPO = false;
    // The non-profit ledger's book: the domestic reverse charge is an amount of the EU page (in its
    // total, emptied with it on a home book), and the not-taxed amount splits nothing anew; the
    // export is a home amount only (exempt with the not-taxed one, emptied on an EU book).
    bool PrijenosUEUKnjizi = false;

    // Base-from-total: the total spread into the 25 % or 23 % base (or the not-taxable
    // column outside the VAT system), each written base followed by its VAT; a
    // reverse-charge book takes the total as its reverse-charge supply.
    void OsnovicaIzUkupnog(ado::TDataSet& red, const QDate& datum, bool uSustavuPDV) const;
    // Remainder: what the total leaves after the other columns, as the base of the date's rate.
    void OstatakOsnovice(ado::TDataSet& red, const QDate& datum) const;
    // The VAT of one slot from its base.
    void PorezIzOsnovice(ado::TDataSet& red, const StopaKnjige& s) const;
    // A change of book: the columns of the other page emptied.
    void OcistiPoljaDrugeKnjige(ado::TDataSet& red) const;

    // The EU page's total; the domestic page's base, VAT, exemptions and grand totals.
    rtl::Currency UkupnoEU(const ado::TDataSet& red) const;
    rtl::Currency UkupnoOsnovica(const ado::TDataSet& red) const;
    rtl::Currency UkupnoPorez(const ado::TDataSet& red) const;
    rtl::Currency UkupnoOslobodjeno(const ado::TDataSet& red) const;
    rtl::Currency UkupnoHR(const ado::TDataSet& red) const;
    // The sum the confirm compares with the total (the domestic page's with the export).
    rtl::Currency ZbrojProvjere(const ado::TDataSet& red) const;

    ProvjeraKnjige Provjeri(const ado::TDataSet& red) const;
};

// The book of received invoices.
class PravilaURA {
public:
    bool knjigaEU = false;
    bool knjigaTPPO = false;
    // The non-profit ledger's rule for an entity outside the VAT system: the total is still split
    // into base and input VAT, and the input VAT is entered as not deductible (the general
    // ledger's rule enters the whole total as not taxable).
    bool NeodbitniPretporezIzvanSustava = false;
    // The craftsmen's ledger computes every slot at the rate its columns are named after (the
    // slot named 10 at 10 %); the other ledgers keep 13 % in that slot.
    bool StopaPoNazivuStupca = false;

    void OsnovicaIzUkupnog(ado::TDataSet& red, const QDate& datum, bool uSustavuPDV) const;
    // After a change of the not-taxable column (the base without a VAT-system test) or of
    // the 0 % supplies; the written base's input VAT follows.
    void OstatakNakonNeoporezivog(ado::TDataSet& red, const QDate& datum, bool uSustavuPDV) const;
    void OstatakNakonIsporuka0(ado::TDataSet& red, const QDate& datum, bool uSustavuPDV) const;
    // Deductible input VAT from the base (in the VAT system), the non-deductible part 0.
    void PretporezIzOsnovice(ado::TDataSet& red, const StopaKnjige& s, bool uSustavuPDV) const;
    // The percentage split of a rate row: the number in the non-deductible column is the
    // percentage of the deductible input VAT that cannot be deducted.
    void PodijeliPostotkom(ado::TDataSet& red, const StopaKnjige& s, bool naCente) const;
    // Services columns emptied outside EU books (true when one held an amount: a
    // reverse-charge book warns), domestic-only columns emptied in EU books.
    bool OcistiPoljaDrugeKnjige(ado::TDataSet& red) const;

    rtl::Currency UkupnoOsnovica(const ado::TDataSet& red) const;
    rtl::Currency UkupnoMSO(const ado::TDataSet& red) const;
    rtl::Currency UkupnoNMSO(const ado::TDataSet& red) const;
    rtl::Currency UkupnoHR(const ado::TDataSet& red) const;
    rtl::Currency UkupnoEU(const ado::TDataSet& red) const;
    rtl::Currency ZbrojProvjere(const ado::TDataSet& red) const;

    // The sum of deductible (or non-deductible) input VAT of the six goods slots.
    rtl::Currency ZbrojPretporeza(const ado::TDataSet& red, bool odbitni) const;
    // What the supplier is paid: the total, less the VAT the business charges itself on an EU
    // or reverse-charge invoice (the supplier charged none).
    rtl::Currency IznosZaPlacanje(const ado::TDataSet& red) const;

    ProvjeraKnjige Provjeri(const ado::TDataSet& red) const;
};

} // namespace ledger::pdv
