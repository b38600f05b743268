#pragma once

#include "documents/PravilaZaglavljaProdaje.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// The payment split of a cash invoice as the payment-method dialog edits it.
struct PlacanjeRacuna {
    rtl::Currency Iznos;    // the receipt's amount (IznosBezPopusta as stored)
    rtl::Currency Gotovina; // cash
    rtl::Currency Cekovi;   // transaction account ("Transakcijski")
    rtl::Currency Kartice;  // cards
    rtl::Currency Kredit;   // credit
    rtl::Currency Ostalo;   // other
    rtl::Currency Uplata;   // handed over by the buyer
    rtl::Currency Ukupno() const { return Gotovina + Cekovi + Kartice + Kredit + Ostalo; }
    rtl::Currency ZaVratiti() const { return Uplata - Ukupno(); }
};

enum class VrstaPlacanja { Gotovina, Kartice, Kredit, Ostalo, Cekovi };

// What the payment checks read besides the split.
struct UvjetiPlacanja {
    bool karticaIzabrana = false;    // KarticaID set
    int brojStavaka = 0;             // items of the receipt
    bool paragon = false;            // "Dostava paragon računa:" ticked
    QString oznakaParagona;          // its mark
    QString fiskalnaOznakaBlagajne;  // of the document kind
    bool glavniRacunPostoji = false; // the entity's main bank account has a number
    bool partnerUpisan = false;      // a buyer is chosen and named
    bool kupacGradanin = false;      // the buyer is a citizen buyer
    QString greskaUpisa;             // why the entries cannot be written; empty when they can
    // Asked only when every check before it passed: whether to go on although the buyer has
    // overdue open items (unset: nothing to ask).
    std::function<bool()> nastaviUzOtvoreneStavke;
};

// The payment rules of a cash invoice: the first split, the fill buttons and the checks before
// the receipt may be confirmed. No database.
class PlacanjeGotovinskogRacuna {
public:
    // A receipt opened for payment: a transaction-account kind puts everything on the account;
    // otherwise a receipt never paid (noviRacun) puts everything into cash and handed over.
    static void Pocetno(PlacanjeRacuna& p, bool transakcijski, bool noviRacun);
    // "<" beside a payment kind: the whole amount when it stands in another kind alone (or all
    // others are 0), else what is still to pay.
    static void Popuni(PlacanjeRacuna& p, VrstaPlacanja v);
    // "x" beside a payment kind.
    static void Ponisti(PlacanjeRacuna& p, VrstaPlacanja v);
    // The checks before confirming; each failure is one line ("- ..."), empty when all pass. A
    // negative change with a transaction-account amount is accepted and set to 0 (zaVratitiNula).
    static QStringList Provjeri(const PlacanjeRacuna& p, const UvjetiPlacanja& u,
                                bool* zaVratitiNula = nullptr);
    // The message of the failed checks, as shown once.
    static QString Poruka(const QStringList& greske);
};

// An item of a receipt as the form saves it, for the check of a line without goods.
struct StavkaRacunaZaSpremanje {
    bool nova = false;                                    // being inserted
    bool imaRobu = false;                                 // RobaID set
    bool imalaRobu = false;                               // an edited item had goods when its editing began
    long double kolicina = 0, cijena = 0, rabatPosto = 0; // the price has six decimals
    rtl::Currency iznos;
    QString opis;
};

enum class SpremanjeStavkeRacuna { Spremi, Odbaci, Odbij };

// A line without goods is kept only with an amount of at least a cent. Without one, a new line
// with nothing typed (the line the item panel starts by itself) is dropped; a new line with
// something typed, or an item whose goods were cleared, is refused. An older goods-less line
// edited as it stands is saved, so that it can still be corrected or deleted.
SpremanjeStavkeRacuna ProvjeriStavkuBezRobe(const StavkaRacunaZaSpremanje& s);

// What the payment dialog writes into the header when the receipt is confirmed.
struct ZakljucenjeRacuna {
    QString zaglavljeID;
    PlacanjeRacuna placanje;
    QVariant karticaID;
    QVariant poslovniPartnerID;
    QVariant poslovniPartnerKontaktID;
    QVariant oznakaParagona;
    QVariant opis, napomena;
    QVariant datumDopreme, valuta;
};

// The result of a closing: the fiscal number the receipt carries and whether it was given now.
struct ZakljucenRacun {
    int fiskalniBroj = 0;
    bool noviBroj = false;
};

// What the save check of a cash invoice header reads.
struct ZaglavljeRacunaZaProvjeru {
    QString id;
    documents::KljucBroja kljuc; // kind, entity, unit (empty: none chosen) and date
    int broj = 0;
    QDate knjizenjeOd, knjizenjeDo; // the user's posting period, inclusive
    // A receipt to a transaction account: its buyer must be a citizen buyer.
    bool transakcijski = false;
    QString poslovniPartnerID;
    // The register day is checked (a cash receipt the program writes itself skips it).
    bool provjeriBlagajnu = true;
};

// The discount on the whole receipt: which items take which discount.
enum class VrstaPopustaNaRacun { SveStavke, StavkeBezPopusta, PonistiPopust };

struct StavkaZaPopust {
    long double rabat = 0;
    bool bezPromjenePopusta = false; // the goods' PromjenaPopustaKodProdaje
};

// A receipt's items for the discount, in the item order: their keys and what the discount reads.
struct StavkeZaPopustRacuna {
    QStringList ids;
    QList<StavkaZaPopust> stavke;
};

// The buyer's header discounts and commission a receipt takes when he is chosen (0 where the
// partners' register has none).
struct UvjetiKupcaRacuna {
    double popust1 = 0, popust2 = 0, provizija = 0;
};

// What a new receipt of the retail kind meets while receipts of its unit have no payment: the
// list of them as a notice, or as the refusal when the general settings forbid a new receipt then.
struct NoviRacunUzOtvorene {
    documents::Odbijanje odbijanje;
    QString obavijest;
};

// The rules of cash invoices over one connection: the register day (status rows of
// FakturiranjeStatusiBlagajne, the opening float), the receipts left without payment, the
// refusals of the closing command and the closing itself in one transaction. The cash invoice
// form, the POS and tests call them alike.
class PravilaGotovinskogRacuna {
public:
    explicit PravilaGotovinskogRacuna(ado::TADOConnection& conn) : conn_(conn) {}

    // --- the queries of the cash invoice form ---------------------------------------------------
    // The cash invoice kinds and the kinds that may sell to a transaction account, by name.
    static QString SqlVrsta();
    // The sales form's header query (sqlProdaje) with the payment split, the fiscal data, the work
    // kind and the clerk's name.
    static QString SqlZaglavlja(QString sqlProdaje);
    // The sales form's item query with the LOT number and the pieces.
    static QString SqlStavaka(QString sqlProdaje);
    // The active clerks who can sign a receipt (identifier, OIB and mark set), by name.
    static QString SqlDjelatnika();
    static QString SqlKartica();
    // The active partners with their address and contact lines, by name.
    static QString SqlPartnera();

    // --- reads and writes of the form ----------------------------------------------------------
    // Whether the general settings let the program go on with a clock behind the latest change.
    bool NeKontrolirajSistemskoVrijeme() const;
    // The receipt's total, the sum of its items' amounts (0 for none).
    rtl::Currency UkupanIznos(const QString& zaglavljeID) const;
    // The entity's days to the due date (its sales setting, 15 when unset, 30 without the entity).
    int RokPlacanjaDana(const QString& radnaOrganizacijaID) const;
    UvjetiKupcaRacuna UvjetiKupca(const QString& poslovniPartnerID) const;
    // Whether the goods fall under one of the fiscal exemptions (exempt from VAT, the margin
    // scheme, not taxable): such goods stay untaxed on a receipt.
    bool IzuzetaOdPDVa(const QString& robaID) const;
    // The business unit of a saved receipt.
    QString PoslovnaJedinica(const QString& zaglavljeID) const;
    // The items of the receipt, in the item order, with their goods' "no discount changes" flag.
    StavkeZaPopustRacuna StavkeZaPopust(const QString& zaglavljeID) const;
    // Sets the receipt's work kind.
    void PostaviVrstuPosla(const QString& zaglavljeID, const QString& vrstaPoslaID) const;
    // Whether the goods of some item of the receipt have attributes.
    bool ImaAtributaRobe(const QString& zaglavljeID) const;
    // What the payment dialog reads: whether the buyer is a citizen buyer, whether the entity's
    // main bank account has a number, and the receipt's protective code (empty: none).
    bool KupacGradanin(const QString& poslovniPartnerID) const;
    bool GlavniRacunPostoji(const QString& radnaOrganizacijaID) const;
    QString ZastitniKodIzdavatelja(const QString& zaglavljeID) const;

    // The latest earlier day of the unit and kind whose register is still open; null when none.
    QDate NezakljuceniPrethodniDan(const QString& poslovnaJedinicaID, const QString& dokumentID,
                                   const QDate& datum) const;
    // Before a new receipt of the retail kind ("Računi krajnja potrošnja") of the unit: the receipts
    // still without payment; nothing for another kind or when there are none.
    NoviRacunUzOtvorene ProvjeriNoviRacun(const QString& radnaOrganizacijaID,
                                          const QString& poslovnaJedinicaID, const QString& nazivVrste) const;
    // The checks before a cash invoice header is saved, in their order: the unit, the number, the
    // period, a transaction-account receipt's buyer, the register of the day and of the earlier
    // days. The first refusal.
    documents::Odbijanje ProvjeriSpremanje(const ZaglavljeRacunaZaProvjeru& z) const;
    // Whether the day's status row exists.
    bool PostojiDanBlagajne(const QString& poslovnaJedinicaID, const QString& dokumentID,
                            const QDate& datum) const;
    // Opens the register day with its float (the float also in kuna and euro before 15.01.2023).
    void OtvoriDanBlagajne(const QString& poslovnaJedinicaID, const QString& dokumentID, const QDate& datum,
                           rtl::Currency polog, const QVariant& pologEUR = {},
                           const QVariant& pologHRK = {}) const;
    // Receipts already written for the unit, kind and day.
    int BrojRacunaDana(const QString& poslovnaJedinicaID, const QString& dokumentID,
                       const QDate& datum) const;
    // The receipts of kind "Računi krajnja potrošnja" of the unit still without any payment, one
    // line "- br. N od D" each; empty when none.
    QStringList OtvoreniRacuni(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID) const;

    // The refusal of the closing command for a saved receipt (none when it may be closed): no
    // items (a line without goods and amount does not count), or already closed or posted.
    documents::Odbijanje ProvjeriZakljucivanje(const QString& zaglavljeID) const;
    // FisIznosUkupno := the items' total, written before the payment dialog opens.
    void UpisiIznosZaFiskalizaciju(const QString& zaglavljeID) const;
    // Confirms the payment: in one transaction the receipt row is locked, the payment and buyer
    // data are written with the item total, the final fiscal number (from 2026, once; under the
    // counter's lock, so workstations closing at once never share one), the issue time and the
    // status "Z". Refused (std::runtime_error with the user's message, nothing written) when the
    // receipt is already closed or posted or has no items (counted as by ProvjeriZakljucivanje).
    ZakljucenRacun Zakljuci(const ZakljucenjeRacuna& z,
                            const QDateTime& sada = QDateTime::currentDateTime()) const;

    // Whether the dialog's entries can be written into the receipt, tried in a transaction that is
    // always rolled back: the error text, empty when they can. Nothing is tried (empty) while the
    // connection is already in a transaction of its caller.
    QString ProvjeriUpis(const ZakljucenjeRacuna& z) const;

    // "Zaključi više dokumenata": the status "Z" for every header of the entity and kind (and
    // unit, and till for the POS) still without a status and dated in the range, in one
    // statement; the rows changed. prefiks is "Fakturiranje" or "POSBlagajna". An invoice (a
    // kind of the class "Računi") still open is first issued by the close of one invoice
    // (PravilaZaglavljaProdaje::GenerirajFiskalniBroj) in the order of its date and number; when
    // one of them could not be numbered for a missing mark, nothing is written and
    // OdbijenoZakljucivanje says what the administrator sets. All in one transaction.
    int ZakljuciViseDokumenata(const QString& prefiks, const QString& radnaOrganizacijaID,
                               const QString& dokumentID, const QString& poslovnaJedinicaID,
                               const QString& blagajnaID, const QDate& od, const QDate& doDatuma) const;

    // The ID of the posting status with the letter; empty when there is none.
    QString StatusKnjizenjaID(const QString& oznaka) const;

private:
    void IzdajOtvoreneRacune(const QString& radnaOrganizacijaID, const QString& dokumentID,
                             const QString& poslovnaJedinicaID, const QDate& od, const QDate& doDatuma) const;

    ado::TADOConnection& conn_;
};

// The refusal of "Zaključi više dokumenata", worded for the user.
class OdbijenoZakljucivanje : public std::runtime_error {
public:
    explicit OdbijenoZakljucivanje(const QString& poruka);
    QString Poruka() const;
};

// The refusal of the kind ("" when it applies) and the new discount of every item (NaN where the
// item keeps its own). Messages as the form shows them.
struct PopustNaRacun {
    QString upozorenje;
    QString informacija;
    QList<long double> noviRabat;
};
PopustNaRacun IzracunajPopustNaRacun(const QList<StavkaZaPopust>& stavke, VrstaPopustaNaRacun vrsta,
                                     long double posto);

} // namespace sales::dokumenti
