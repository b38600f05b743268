#pragma once

#include "crafts/ZatvaranjeRacuna.h"
#include "ledger/neprofitno/TfrmKnjizenjeTemeljnica.h"

#include <optional>

class QPushButton;

namespace crafts {

// "Knjigovodstvo obrtnika - Knjiženje": the ledger's posting screen over the craftsmen's books,
// with their own work around an item. "&KPI/PE" opens the item's receipts-and-expenses entry,
// which also opens by itself after an item is posted on a KPI account in a credit document. A
// payment item whose partner column is left while it is still wholly open, in a credit
// document, opens the closing of an open invoice; the item posted from it is matched with the
// invoice, and the share of the invoice's VAT it paid goes into its receipts-and-expenses entry.
class TfrmObrtniciKnjizenje : public ledger::neprofitno::TfrmKnjizenjeTemeljnica {
    Q_OBJECT
public:
    TfrmObrtniciKnjizenje(QWidget* owner, const QString& modul, const QString& filter);

    QPushButton* btnKPI;
    // "&Pregled" on the items page and on the headers page: the current voucher's print.
    QPushButton *btnPregled, *btnPregledZaglavlja;
    void Ispisi();
    // The closing in progress: the item posted while it is set is matched with the invoice.
    bool FZatvoriStavku = false;
    QString FZatvaranjeRacunID;
    rtl::Currency FZatvaranjeDug, FZatvaranjePot;
    // The invoice's VAT share for the next receipts-and-expenses entry (none: not carried).
    std::optional<rtl::Currency> FPretporez22MSO, FPorez22;
    // Whether template rows are being added (no entries open then).
    bool PrimjenaPredloska = false;
    // The voucher is to be kept as a template (with the first item's partner, or without) when
    // the headers page is shown again.
    bool SpremiBezPartnera = false, SpremiSPartnerom = false;
    // After the first item of a new voucher of a debit document: the template of its document,
    // account and partner offered ("Dodati po predlošku?") and applied, or, without one, the
    // question whether to keep the voucher as a template.
    void PonudiPredlozak();
    void SpremiPredlozak();

    // "&BLA": the current item's entry in a book of daily turnover, after the question when the
    // document or the account is not described "BLA"; also opened by itself after an item of
    // such a document and account is saved.
    QPushButton* btnBLA;
    void OtvoriBLA();
    // The current item's receipts-and-expenses entry, shown modally.
    void OtvoriKPI();
    // The closing of the current item (nullptr after "Nema protustavaka za zatvaranje.").
    QDialog* OtvoriZatvaranje();
    // The closing's choice: the item takes the invoice's description and the amounts, is posted
    // and matched. False when its post or the matching was refused (the message shown).
    bool ZatvoriRacun(const OtvorenaStavka& racun, rtl::Currency dugovni, rtl::Currency potrazni);

    // Before an item is saved: a row with a partner, a profit centre or an amount but no account
    // is refused ("Niste odabrali konto."), only a row without any of them goes without a word;
    // a changed item's new account may not leave the description of its VAT-book row or of its
    // KPI entry ("Konto se ne može promijeniti jer\r\npostoji veza na knjige URA/IRA." / "...
    // na KPI."); then the ledger's checks, then the question when another voucher of the book's kind in
    // the year has an item of the same description and partner.
    void qStavkeBeforePost(ado::TDataSet& d) override;
    // A voucher or an item deleted lets go the e-invoices posted with it, once the database has
    // deleted it (a refused delete keeps them linked); a refusal of the registers is shown and
    // the deletion stands.
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qZaglavljaAfterDelete(ado::TDataSet& d) override;
    // Tab released in the item grid: the cursor taken on by the item's account (see
    // StupacNakonTaba).
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    // The column of the item grid the cursor goes on to after Tab brought it into a column: "+"
    // for a new item (an account of the document's type arriving in "Potrazni"), "Potrazni" from
    // "Dugovni" when the account's type is not the document's, and from "NazivKonta" the partner,
    // else the description, else the cost centre, by what the account's kind lets be edited;
    // empty where it stays.
    static QString StupacNakonTaba(const QString& dolazak, const QString& tipKonta,
                                   const QString& tipDokumenta, bool partnerUredljiv, bool mjestoUredljiv);
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void grdStavkeColExit() override;

protected:
    QString PitanjeKnjige(bool ura, const QString& opisDokumenta, const QString& opisKonta) const override;

private:
    QString tipDokumenta() const;
    bool zatvaranjeNijeUspjelo_ = false;
    // The key of the voucher or item being deleted, for its e-invoices once it is gone.
    QString brisanoZaglavlje_, brisanaStavka_;
};

} // namespace crafts
