#pragma once

// "Analiza dospjelosti stanja analitike": per business partner and account the turnover of
// the period (optionally of a previous period) and the ageing of the partner's open invoice
// items at the end of the period: not yet due, overdue up to 30 days, 31 to 90 days and over
// 90 days, optionally the open amount of overdue invoices whose payment term lies in a range
// of days. Runs of rows of one partner get a subtotal, the report a grand total.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ado {
class TADOConnection;
}

namespace ledger::izvjestaji {

enum class PoredakDospjelosti { PoNazivu, PoDugovnomPrometu, PoPotraznomPrometu, PoSalduPrometa };

struct OpcijeDospjelosti {
    bool prethodniPeriod = false;
    QDate prethodniOd, prethodniDo;
    bool kriterij = false;
    int kriterijOd = 0, kriterijDo = 0; // payment term in days: above the first, up to the second
    PoredakDospjelosti poredak = PoredakDospjelosti::PoNazivu;
    bool kontakt = false; // the partner's contact data under the name
};

// The report's statement: one row per partner and account with the columns TekuciPeriod*,
// PrethodniPeriod* (with the previous period), Nedospjelo, DospjeloDo30Dana,
// DospjeloOd30Do90Dana, DospjeloPreko90Dana and (with the criterion) DospjeloKriterijOdDo.
// The open amount of an item is its open debit and open credit where each is above zero; the
// due date of an invoice item is its VAT-book row's DatumValute, or DatumDokumenta + 15 days;
// of several rows of one item the issued-invoice book's comes first, then the row due first.
Upit UpitDospjelosti(const Filteri& f, const OpcijeDospjelosti& o);

// The session plans the reports without compiling them to machine code: the planner would
// choose it for every statement of a high estimated cost, and for a report of many rows with
// cheap expressions the compiling takes longer than the work (two seconds against one). Returns
// the session's setting as it was, which VratiPrevodenjeUpita puts back after the run.
QString BezPrevodenjaUpita(ado::TADOConnection& conn);
void VratiPrevodenjeUpita(ado::TADOConnection& conn, const QString& prije);

// The criterion's bounds from the edits' texts: whole numbers above 0 with the lower below
// the upper; false otherwise ("Kriterij dana valute dospjelosti nije ispravno upisan.").
bool KriterijIspravan(const QString& od, const QString& do_, int& kriterijOd, int& kriterijDo);

class AnalizaDospjelosti : public Izvjestaj {
public:
    explicit AnalizaDospjelosti(OpcijeDospjelosti o) : o_(std::move(o)) {}
    QString Naziv() const override { return QStringLiteral("Analiza dospjelosti stanja analitike"); }
    Upit Sastavi(const Filteri& f) const override { return UpitDospjelosti(f, o_); }
    // The statement sorts the period's items with their VAT-book rows once and joins the partners
    // to their sums: in the session's few megabytes both sorts and the partners' hash go to disk.
    QString RadnaMemorija() const override { return QStringLiteral("64MB"); }
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    QStringList Stupci() const;
    void Zbroj(const QList<rtl::Currency>& zbroj, const QString& rub);
    OpcijeDospjelosti o_;
    QString partner_;
    bool prvi_ = true;
    bool bijela_ = true;
    QList<rtl::Currency> partnerZbroj_, ukupno_;
};

} // namespace ledger::izvjestaji
