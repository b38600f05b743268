#pragma once

// What the registers of incoming and outgoing e-invoices do without a screen: the register
// list's statement built from the filter, the posting flags set by hand in one transaction,
// the look into the VAT books for an invoice already posted, and the export of the marked
// rows' documents into one zip archive. The two registers differ only in what OpisRegistra
// says of them.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace einvoice::registri {

struct OpisRegistra {
    QString tablica;       // FinancijskoUlazniERacuni, FinancijskoIzlazniERacuni
    QString natpis;        // "Ulazni eRačuni"
    QString knjizenje;     // KnjizenjeURA, KnjizenjeIRA
    bool primke = false;   // KnjizenjePRI, goods receipts, approval, rejection, cost centres
    QString knjigaSocketa; // "ura", "ira"
    QString arhiva;        // "eURA.zip"
    QString knjiga;        // "URA", "IRA": the VAT books searched for a posted invoice
    QString stupacBroja;   // BrojUlaznogRacuna, BrojIzlaznogRacuna
    QString izvezeno;      // the export's message of success
};
const OpisRegistra& opisUlaznogRegistra();
const OpisRegistra& opisIzlaznogRegistra();

struct FilterRegistra {
    enum class Poredak { DatumUvoza, DatumIsporuke, DatumERacuna };
    enum class Knjizeno { Sve, Knjizeno, NijeKnjizeno };
    QString partner; // Naziv of one partner, empty for all
    std::optional<QDate> datumOd, datumDo, uvozOd, uvozDo, isporukaOd, isporukaDo;
    QString brojRacuna;
    std::optional<double> veciOd, manjiOd;
    Knjizeno knjizeno = Knjizeno::Sve;
    Knjizeno primke = Knjizeno::Sve;
    bool likvidirano = false, nijeLikvidirano = false, odbijeno = false;
    QString mjestoTroska; // eOznaka of one cost centre, empty for all
    // The numbers with open communication at the Dravik service; no condition when empty.
    std::optional<QStringList> otvoreneKomunikacije;
    Poredak poredak = Poredak::DatumUvoza;
};

// The register list of the entity under the filter, with values as literals.
QString UpitRegistra(const OpisRegistra& opis, const FilterRegistra& filter,
                     const QString& radnaOrganizacijaID);

// The keys of the same list in the default order (import date), which the running number
// counts in whatever order the list is shown.
QString UpitRedoslijedaUvoza(const OpisRegistra& opis, const FilterRegistra& filter,
                             const QString& radnaOrganizacijaID);

// The running number of the register's rows: a row's place in the default order of the
// filtered list. Shown in that order it is the row's place in the list, known without a read.
// Shown in another, the keys in the default order are read from its index a part at a time,
// each part as long as all read before it (the first `prviDio` keys), until the row asked for
// is among them: the rows near the top of the list, which are mostly near the top of the
// import order too, are numbered without a pass over every key. The list itself carries no
// running number, so that its first rows need no pass over every row.
class RedniBrojeviRegistra {
public:
    explicit RedniBrojeviRegistra(int prviDio = 1000) : prviDio_(prviDio) {}
    // A new list: its keys in the default order (a statement without LIMIT) and whether it is
    // shown in that order.
    void Postavi(ado::TADOConnection& veza, const QString& upitUvoza, bool prikazUvoza);
    // The number of the row with the key, shown at the 1-based place; 0 when unknown.
    int RedniBroj(const QString& id, int mjesto);

private:
    int prviDio_;
    ado::TADOConnection* veza_ = nullptr;
    QString upit_;
    bool prikazUvoza_ = true;
    int procitano_ = 0; // keys read so far, from the top of the default order
    bool sveProcitano_ = false;
    QHash<QUuid, int> brojevi_; // by key, whatever way its text is written
};

// Sets the posting flag (or KnjizenjePRI) of the rows in one transaction; the error text
// ("Postoje greške kod upisa u tablicu. " ...), empty for success.
QString OznaciKnjizeno(const OpisRegistra& opis, const QStringList& ids, const QString& stupac,
                       bool knjizeno);

// The first VAT-book row (general ledger, then the craftsmen's books) of the entity holding
// the invoice number for the first partner of that name in the year of the date; empty when
// the books hold none.
QString PostojiKnjizeno(const OpisRegistra& opis, const QString& radnaOrganizacijaID,
                        const QString& brojRacuna, const QString& nazivPartnera, const QDate& datum);

// "eRacun_" + cleaned number + "_" + partner OIB + ".xml".
QString NazivDatotekeIzvoza(const QString& brojRacuna, const QString& oibPartnera);

// The stored documents of the rows written into the archive (replaced) in the folder; the
// message to show.
QString IzveziOznaceneERacune(const OpisRegistra& opis, const QStringList& ids, const QString& mapa);

} // namespace einvoice::registri
