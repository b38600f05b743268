#pragma once

// The posting of issue notes into the general ledger, one voucher per document, by the rules
// "Izdatnice" of the document's kind: `KnjiziIzdatnice` posts the purchase value on the
// purchase-value account and on the transit account; `KnjiziIzdatnicuUFinancijsko` posts by goods
// (goods with a cost account of their own on it or a service, on the rule's services slot's side
// and kind, all other goods as the first). Each document is one transaction under the entity's
// posting lock, in which the document is held and its lines read again, so that it is posted as it
// stands then (or left, when it is no longer one to post): a document the database refuses is
// reported with its reason and left unposted, the others are posted. Voucher numbers continue after
// the highest in use in the year of the voucher's date and the numbers other workstations hold
// reserved, under that year's counter's lock. The link table FakturiranjeFinancijsko holds a
// document once, so a document posted by one method is never posted by the other. The stock screens
// call both by name (funkcije/KnjizenjeRobnihDokumenata.h).

#include "ledger/automatsko/AutomatskoKnjizenje.h"

namespace ledger::automatsko {

class KnjizenjeIzdatnica {
public:
    explicit KnjizenjeIzdatnica(OkruzenjeKnjizenja okruzenje);

    int KnjiziIzdatnice(const QString& ZaglavljeID, const QString& DokumentID, bool Poruke,
                        const QDate& OdDatuma, const QDate& DoDatuma);
    int KnjiziIzdatnicuUFinancijsko(const QString& ZaglavljeID, const QString& DokumentID, bool Poruke,
                                    const QDate& OdDatuma, const QDate& DoDatuma);
    // Receipts and production receipts: the purchase value on the purchase-value and the transit
    // account, by the rules "Primke".
    int KnjiziPrimkeUFinancijsko(const QString& ZaglavljeID, const QString& DokumentID, bool Poruke,
                                 const QDate& OdDatuma, const QDate& DoDatuma);
    // Production issue notes: the purchase value on the purchase-value and the transit account by
    // the rules "Izdatnice" of the kind, of documents with no status, "Z", "O" or "S"; the cost
    // centre is the unit's, a missing one a warning.
    int KnjiziIzdatniceProizvodnjeUFinancijsko(const QString& ZaglavljeID, const QString& DokumentID,
                                               bool Poruke, const QDate& OdDatuma, const QDate& DoDatuma);
    const RezultatKnjizenja& Rezultat() const { return rezultat_; }

private:
    int Knjizi(bool poRobi, const QString& ZaglavljeID, const QString& DokumentID, bool Poruke,
               const QDate& OdDatuma, const QDate& DoDatuma);
    void Javi(bool Poruke, const QString& tekst) const;

    OkruzenjeKnjizenja o_;
    RezultatKnjizenja rezultat_;
    bool primke_ = false;
    bool proizvodnja_ = false;
};

} // namespace ledger::automatsko
