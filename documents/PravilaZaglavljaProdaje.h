#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include "framework/Odbijanje.h"
#include "platform/rtl/Currency.h"

namespace funkcije {
struct PopustiZaglavlja;
}

namespace ado {
class TADOConnection;
}

namespace documents {

// An ID as a statement's parameter value: null for the empty text.
QVariant GuidParametar(const QString& id);

// An F2 e-invoice still to be fiscalized, as the list of them shows it.
struct NefiskaliziraniF2eRacun {
    QString broj;     // the header's number
    QString jedinica; // the business unit's name
    QString dokument; // the kind's name
    QDateTime datum;  // the header's date
};

// The counter a sales document number belongs to: kind, business entity, business unit (or
// none) and the calendar year of the document date.
struct KljucBroja {
    QString dokumentID;
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID; // empty: documents without a unit
    QDate datum;
};

// A refused save: the message and the header field the focus goes to.
using Odbijanje = framework::Odbijanje;

// What the save check of a sales document header reads.
struct ZaglavljeZaProvjeru {
    QString id;
    KljucBroja kljuc;
    int broj = 0;
    QString klasa;          // class of the kind: "Računi", "Prodaja" ...
    QString nazivDokumenta; // name of the kind
    bool izlazni = false;   // the kind issues goods
    QString poslovniPartnerID;
    QVariant fiskalniBroj;
    bool zakljucen = false;
    QString fakturiraID;
    QString nacinPlacanjaID;
    QString obracunPDVaID;
    // The user's posting period (FakturiranjePostavke), inclusive.
    QDate knjizenjeOd, knjizenjeDo;
    // The entity's ObracunPDVaUnosObavezan and the buyer's NeDozvoliProdajuNaDokument.
    bool obracunPDVaObavezan = false;
    bool partnerBezProdajeNaDokument = false;
};

// The header rules of sales documents over one connection: numbering per kind, entity, unit
// and year, the duplicate-number check, the ordered save checks, the defaults of a new header,
// the final fiscal number and the header refresh. The sales screen, the POS and the document
// generators call them alike.
class PravilaZaglavljaProdaje {
public:
    explicit PravilaZaglavljaProdaje(ado::TADOConnection& conn) : conn_(conn) {}

    // The highest number of the counter + 1, read without a lock (shown on a new header).
    int IduciBroj(const KljucBroja& k) const;
    // The same inside the connection's transaction under the counter's advisory lock, so
    // that writers that number at once wait for each other (std::logic_error outside one).
    int IduciBrojZakljucano(const KljucBroja& k) const;
    // The number a new header is saved with. The number proposed on the screen (IduciBroj, read
    // without a lock) may have been taken since: it is replaced by the counter's own next number,
    // which no other live connection holds; a number the user typed himself stays.
    int BrojNovogZaglavlja(const KljucBroja& k, int upisani, int predlozeni) const;
    // Renumbers the headers of the counter's kind, entity, unit and year 1, 2, 3 ... in the
    // order of their date and then their old number (poDatumu), or of their old number alone
    // (the cash receipts), in one transaction; the rows changed.
    int Prenumeriraj(const KljucBroja& k, bool poDatumu = true) const;
    // Whether another header (ID other than osimID) of the counter carries the number.
    bool PostojiBroj(const KljucBroja& k, int broj, const QString& osimID) const;

    // The checks before a header is saved, in their order; the first failure.
    Odbijanje ProvjeriSpremanje(const ZaglavljeZaProvjeru& z) const;

    // The refusal of the close of an open invoice whose number would lack the marks it is
    // made of (the unit's premises mark, the kind's register mark); empty when it can be numbered.
    Odbijanje ProvjeriBrojRacuna(const QString& zaglavljeID) const;

    // The final fiscal number of an invoice ("Generiraj fiskalni broj i datum izdavanja"):
    // an open invoice gets the issue time, the next number among closed invoices of its
    // entity, kind and unit in the year, and is closed, in one transaction; one whose number
    // would lack its unit's or its kind's mark is refused before it is numbered, with every
    // missing mark. The message for the user.
    QString GenerirajFiskalniBroj(const QString& zaglavljeID,
                                  const QDateTime& sada = QDateTime::currentDateTime()) const;

    // The total OsvjeziZaglavlje writes for a header without document discounts, as an SQL
    // expression over the rows `stavke` (a table or a CTE with the items' columns) of the unit
    // `jedinica` (an SQL expression): for a statement that writes a new header with its items.
    static QString SqlIznosaNovihStavaka(const QString& stavke, const QString& jedinica);

    // "Osvježi zaglavlje dokumenta": the buyer's name and the document total (the items'
    // amounts less the header's discounts and commission) written in one statement when
    // they differ; the number of rows changed.
    int OsvjeziZaglavlje(const QString& zaglavljeID, const QString& radnaOrganizacijaID) const;
    // The same for a header whose stored discounts the caller has just read with it (a header it
    // has just written): the document total as it stands afterwards.
    rtl::Currency OsvjeziZaglavlje(const QString& zaglavljeID, const QString& radnaOrganizacijaID,
                                   const funkcije::PopustiZaglavlja& popusti) const;

    // The buyer's open items on the receivable account watched for it (the entity's check on,
    // the partner's account or else the entity's), posted within the ledger period and due by
    // `danas`: the total of the debit less the credit still open (0 without an account).
    rtl::Currency DospjeliDugKupca(const QString& radnaOrganizacijaID, const QString& poslovniPartnerID,
                                   const QDate& od, const QDate& doDatuma, const QDate& danas) const;
    // Whether the unit (or no unit) has a header of the opening-balance kind (the first kind,
    // by name, whose name reads "...početno...stanje...") in the year.
    bool PostojiPocetnoStanje(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                              int godina) const;

    // The entity's F2 e-invoices not yet fiscalized: invoices (class "Računi") issued from
    // 1.1.2026 of a kind under F2 fiscalization, the entity under F2, the buyer taking
    // e-invoices, not closed or with neither electronic ID; by unit, kind and date.
    QList<NefiskaliziraniF2eRacun> NefiskaliziraniF2eRacuni(const QString& radnaOrganizacijaID) const;

    // The rate of a currency on a date: the newest rate row not after the date; null when none.
    QVariant TecajNaDan(const QString& valutaID, const QDate& datum) const;

    // Refusal of an item change on an invoice closed with a fiscal number.
    static bool ZakljucenRacun(const QString& klasa, const QVariant& fiskalniBroj, bool zakljucen);

    // Date of a new header: today within the listed period, otherwise its last day.
    static QDate PocetniDatum(const QDate& danas, const QDate& od, const QDate& doDatuma);
    // The entity's payment term (ProdajaRokPlacanjaDana as stored): 15 when empty or not a number.
    static int RokPlacanjaDana(const QString& postavka);
    // The due date for a buyer: its own term when not 0, else the entity's.
    static QDate DatumValute(const QDate& datum, int rokPartnera, const QString& rokSubjekta);
    // Validity label of a kind: "Vrijedi do:" for offers, else "Period obračuna:".
    static QString LabelaPeriodVrijedi(const QString& nazivDokumenta);
    // The VAT calculation kinds a document kind offers (ID, Oznaka, Naziv, NamjenaID,
    // TekstKodIspisaDokumenta, by Oznaka): with none of its three flags every kind; otherwise the
    // kinds whose purpose is taxable without the tax in the price, taxable with it, or untaxed, as
    // the flags that are set say.
    static QString SqlObracunaPDVaDokumenta(bool porezNijeUCijeni, bool porezJeUCijeni, bool neoporezivo);

private:
    QString uvjet(const KljucBroja& k) const;
    ado::TADOConnection& conn_;
};

} // namespace documents
