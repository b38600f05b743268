#pragma once

// The craftsman's books kept row by row, each row backed by a voucher of his books: the books of
// incoming invoices (also paid in cash at once, also EU and reverse charge), of outgoing invoices
// (also EU and reverse charge), of daily turnover and of receipts and expenses with the auxiliary
// records. Every book is data (OpisKnjige): its kind of tax book, its table, its grid columns and
// the amounts its entry takes; one set of rules lists, totals, saves and deletes the rows of any.

#include "crafts/KnjigaPrimitaka.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace crafts {

// Where a book keeps its rows and which side of its item the invoice takes.
enum class VrstaRetka {
    Ulazni,       // ObrtniciURA, the item credits the book's account (the supplier's invoice)
    Gotovinski,   // ObrtniciURA paid at once: a debit item matched with it and an expense row
    Izlazni,      // ObrtniciIRA, the item debits the book's account (the buyer's invoice)
    DnevniPromet, // ObrtniciIRA of a day's takings with its cash receipt row
    Primitak      // ObrtniciKPI: receipts and expenses, or the auxiliary records' debit and credit
};

struct StupacKnjige {
    const char* polje; // the column of the book's row query
    const char* naslov;
    const char* naslovPolja = nullptr; // the field's own title where it differs from the column's
};

struct OpisKnjige {
    const char* klasa;
    const char* naslov;
    VrstaRetka vrsta;
    // The books of the form: the condition over PorezneKnjige pk joined with its kind o.
    const char* uvjetKnjiga;
    // The settings column naming the book to select first, or the book's name.
    const char* zadanaPostavka;
    const char* zadaniNaziv;
    std::vector<StupacKnjige> stupci;
    // The amounts the entry takes (columns of the book's row) with their labels; the first is the total.
    std::vector<StupacKnjige> iznosi;
    // The question when the split does not make up the total (none: the lines with both amounts).
    const char* pitanjeIznosa = nullptr;
    const char* bezValute = "Niste upisali datum dospjeća.";
    const char* uputaPostotka = "Umjesto iznosa možete upisati postotak. Npr: 50% (50, Shift+5).";
    // The books of EU and third-country invoices and of domestic reverse charge.
    bool eu = false;
};

// An amount as a row's value holds it (none: 0).
rtl::Currency IznosVrijednosti(const QVariant& v);

// A percentage typed into the input VAT of a rate ("25", "13", "5", "10", "23", "22") and kind (goods,
// or "_Usluge" for services): that share of the rate's input VAT becomes non-deductible, to the cent.
void PostotakNeodbitnog(std::map<QString, rtl::Currency>& iznosi, const QString& stopa,
                        rtl::Currency postotak, const QString& vrsta = {});
// A percentage typed into the amount not recognised for tax, by the voucher's date: that share of
// the total, less the 25 % non-deductible VAT before 2018; from 2018 the share of the 25 %
// deductible VAT first becomes non-deductible when none is.
void PostotakNepriznatog(std::map<QString, rtl::Currency>& iznosi, rtl::Currency postotak,
                         const QDate& datum);

// The rules of an invoice entry while a row is typed: an amount typed into the total, into the
// amounts that are not taxed at a rate (the rest), or into a rate's base derives the others, by the
// kind of book, whether the row is new or changed, whether the entity is in the VAT system on the
// invoice's date, and that date (the 23 % rate before 1 March 2012, 25 % from it). The amounts are
// by the book row's column; the columns it changed besides the typed one come back.
struct PravilaUnosa {
    VrstaRetka vrsta = VrstaRetka::Ulazni;
    // An EU book: the book's flags of EU supplies and of domestic reverse charge.
    bool eu = false, knjigaEU = false, knjigaTPPO = false;
    bool novi = true;
    bool uSustavuPDV = true;
    QDate datumDokumenta;
};
std::vector<QString> IznosUpisan(std::map<QString, rtl::Currency>& iznosi, const QString& polje,
                                 const PravilaUnosa& p);

// The sums an invoice entry shows under its amounts, by the kind of book: the bases, the VAT
// (an incoming invoice's deductible and non-deductible apart), the whole amount and, of an
// outgoing invoice, the exempt supplies.
struct ZbrojeviUnosa {
    rtl::Currency Osnovica, PretporezMSO, PretporezNMSO, Porez, Iznos, Oslobodjeno;
};
ZbrojeviUnosa ZbrojiUnos(const std::map<QString, rtl::Currency>& iznosi, VrstaRetka vrsta);
// A rate's line: its VAT (both parts of the input VAT) and its base with the VAT.
std::pair<rtl::Currency, rtl::Currency> ZbrojStope(const std::map<QString, rtl::Currency>& iznosi, int stopa);

// Every book form, by the ribbon's names.
const std::vector<OpisKnjige>& OpisiKnjiga();
const OpisKnjige* NadjiOpisKnjige(const QString& klasa);

struct PoreznaKnjiga {
    QString ID, Naziv, DokumentID, KontoID, Opis;
    bool KnjigaEU = false, KnjigaTPPO = false;
};

// One row of a book as the grid shows it: its key, its item and the values of the book's columns.
struct RedakKnjige {
    QString ID, StavkaID, KnjigaID;
    std::map<QString, QVariant> vrijednosti; // by the column's name in lower case
    rtl::Currency Iznos(const char* polje) const;
    QVariant Vrijednost(const QString& polje) const;
};

// A row typed into an invoice book (incoming, cash, outgoing, EU, daily turnover).
struct UnosRacuna {
    QString ID; // empty: a new row
    QString KnjigaID;
    QDate DatumKnjizenja, DatumDokumenta, DatumValute;
    int Broj = 0; // 0: the next number of the book's document in the year
    QString PoslovniPartnerID, BrojRacuna;
    std::map<QString, rtl::Currency> Iznosi; // by the book row's column
    // The EU books: the amount in a foreign currency, the currency, its rate and the amount in
    // the home currency (for information; the total stays as typed).
    QString ValutaID;
    rtl::Currency IznosUValuti, IznosUKunama;
    double IznosTecaja = 0;
};

// A row typed into the book of receipts and expenses or the auxiliary records.
struct UnosPrimitka {
    QString ID;
    QString KnjigaID, DokumentID, KontoID, PoslovniPartnerID, Opis;
    QDate Datum;
    int Broj = 0;                    // 0: the number of the day (or month) of the document
    RedKPI Red;                      // the receipts and expenses
    rtl::Currency Duguje, Potrazuje; // the auxiliary records' item
    QString RacunID;                 // the invoice item the row pays (matched on saving)
};

class KnjigeObrtnika {
public:
    KnjigeObrtnika(ado::TADOConnection& conn, const OpisKnjige& opis, QString radnaOrganizacijaID);

    const OpisKnjige& Opis() const { return opis_; }
    // The form's books by name.
    std::vector<PoreznaKnjiga> Knjige() const;
    // The name of the book to select first (the user's default, else the fixed name).
    QString ZadanaKnjiga() const;
    // The entity's rows of the book whose vouchers are dated in the period, in the book's order.
    std::vector<RedakKnjige> Retci(const QString& knjigaID, const QDate& od, const QDate& doDatuma) const;
    // Opens the query on those rows (the grid's columns and keys).
    void OtvoriRetke(ado::TADOQuery& q, const QString& knjigaID, const QDate& od,
                     const QDate& doDatuma) const;
    // The sums of the book's amount columns over those rows.
    std::map<QString, rtl::Currency> Zbrojevi(const QString& knjigaID, const QDate& od,
                                              const QDate& doDatuma) const;

    // The first refusal of an invoice row, empty when it can be saved.
    QString ProvjeriRacun(const UnosRacuna& u) const;
    // The other vouchers of the year in the book's document class with the invoice's number for
    // the same supplier (the book of incoming invoices), one line each; empty when there are none.
    QString IstiRacuni(const UnosRacuna& u) const;
    // Saves the voucher (header, item), the book row and what follows it in one transaction; the
    // row's key. Throws std::runtime_error with the refusal.
    QString SpremiRacun(const UnosRacuna& u) const;

    // The number a receipts-and-expenses row takes: the number of the document's voucher of the
    // same day (or month, for a document numbered monthly), else the next of the year.
    int BrojPrimitka(const QString& dokumentID, const QDate& datum) const;
    // The refusal of a row of receipts and expenses, empty when it may be saved; among them, in
    // the VAT system, a receipt or expense without an invoice and without VAT while the user has
    // set no rate (PorukaBezStopePDVa).
    QString ProvjeriPrimitak(const UnosPrimitka& u) const;
    // Saves the row into the document's voucher of its date and number (a new one when there is
    // none), its item and its row, and matches the item with the invoice it pays, in one
    // transaction. Then a paid R2 invoice moves its VAT when the settings ask for it, in a
    // transaction of its own: what it lacks, and its failure, are told through obavijest, and the
    // saved row's key is returned all the same.
    QString SpremiPrimitak(const UnosPrimitka& u,
                           const std::function<void(const QString&)>& obavijest = {}) const;

    // The balance of every bank-statement document (described "BI") in the book of receipts and
    // expenses of a year: credit less debit of its items that have a receipts-and-expenses row,
    // by the document's short name.
    std::vector<std::pair<QString, rtl::Currency>> SaldaIzvoda(int godina) const;

    // The refusal of deleting a row, empty when it can be deleted.
    QString ProvjeriBrisanje(const QString& id) const;
    // Deletes the row with its item (and what belongs to it: the payment side of a cash invoice,
    // the receipt of a day's takings) and the voucher once it is empty; e-invoices posted with the
    // voucher are let go. One transaction. The warning when the e-invoices could not be let go.
    QString Obrisi(const QString& id) const;

private:
    QString tablica() const;
    ado::TADOConnection& conn_;
    const OpisKnjige& opis_;
    QString ro_;
};

// Lets go the e-invoices posted with a voucher of the craftsmen's books (or with one of its
// items, when an item is given): they can be posted again. A user without the right to change the
// registers gets the message back ("Neuspjelo brisanje veze za ulazne/izlazne eračune!" and why)
// and the e-invoices stay linked.
QString OdvojiERacune(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& stavkaID = {});

// What a payment of an invoice puts into its receipts-and-expenses row: the debit entered against
// the invoice's credit (or the credit against its debit) as the paid share, the paid amount in the
// column the account's KPI description names, the share of the invoice's VAT and, for an expense,
// the share of the input VAT that cannot be deducted (with the amount not recognised for tax) as
// a negative deduction when the entity is in the VAT system or the invoice has such an amount.
struct RacunZaPrimitak {
    rtl::Currency Dugovni, Potrazni;
    rtl::Currency PDV;          // deductible input VAT and output VAT of every rate
    rtl::Currency NeodbitniPDV; // input VAT that cannot be deducted, every rate
    rtl::Currency PoreznoNepriznato;
};
void PrimitakIzRacuna(RedKPI& red, const QString& opisKPI, const RacunZaPrimitak& racun,
                      rtl::Currency dugovni, rtl::Currency potrazni, bool uSustavuPDV);

} // namespace crafts
