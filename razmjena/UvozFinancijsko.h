#pragma once

// The general-ledger data import: a package written by the export of another installation,
// read into this database in one transaction. Rows are matched by their natural keys (tax
// number, name, number, or the already-resolved keys and numbers), never by the GUID alone;
// every reference is resolved anew against this database. A package is refused, with nothing
// written, when it is damaged or hostile, belongs to another business entity, lists a table out
// of its place, holds a value or a key that cannot stand, a voucher whose items do not balance or
// an item whose open amount lies outside its amount; imported twice it adds nothing the second
// time.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace razmjena {

struct OpcijeUvozaFinancijsko {
    QString radnaOrganizacijaID; // the current business entity
    bool xml = true;
    QString zip;  // the package
    QString mapa; // the local folder it is unpacked into (not the ZIP's folder)
};

struct RezultatUvozaFinancijsko {
    int zaglavlja = 0, stavke = 0, ira = 0, ura = 0, veze = 0;
    int konta = 0, partneri = 0, mjestaTroska = 0, dokumenti = 0, poste = 0, knjige = 0;
};

class UvozFinancijskoPodataka {
public:
    UvozFinancijskoPodataka(ado::TADOConnection& conn, const OpcijeUvozaFinancijsko& opcije);
    ~UvozFinancijskoPodataka();

    // The import; throws EPaket with the user's message when the package is refused or the
    // import fails (the database is then as before).
    RezultatUvozaFinancijsko Uvezi();

    // The progress label's text as it changes.
    std::function<void(const QString&)> Labela;

private:
    // With `tipoviUProvjeri` the values' types are left to the checks of the items, which read
    // every value as its type.
    int stage(const QString& tablica, const QStringList& kolone, const QStringList& obvezne,
              bool tipoviUProvjeri = false);
    // Throws naming the first column of the staged table with a value that is not of its type.
    void imenujLosuKolonu(const QString& tablica, const QStringList& imena);
    void izvrsi(const QString& tablica, const QString& sql, int* broj = nullptr);
    QStringList kolone(const QString& tablica) const;
    void provjeriJedinstveno(const QString& tablica, const QString& kljuc, const QString& sto);
    // The staged items: every value of its type (else the refusal naming the column), every
    // voucher balances and every open amount lies within its amount; the refusal's text, empty
    // when they do.
    QString provjeriTemeljnice();
    // The package unpacked and checked; its tables in the package's order.
    QStringList otvoriPaket();
    QStringList sCiljem(const QString& tablica, const QStringList& zeljene) const;
    // One function per kind of table the import writes.
    void uveziPoste(const QString& tablica, RezultatUvozaFinancijsko& r);
    void uveziNazive(const QString& tablica, RezultatUvozaFinancijsko& r);
    void uveziKonta(const QString& tablica, RezultatUvozaFinancijsko& r);
    void uveziPartnere(const QString& tablica, RezultatUvozaFinancijsko& r);
    void uveziMjestaTroska(const QString& tablica, RezultatUvozaFinancijsko& r);
    void uveziZaglavlja(const QString& tablica, RezultatUvozaFinancijsko& r);
    void uveziStavke(const QString& tablica, RezultatUvozaFinancijsko& r);
    void uveziKnjiguPDV(const QString& tablica, RezultatUvozaFinancijsko& r);
    void uveziVeze(const QString& tablica, RezultatUvozaFinancijsko& r);
    // The added items' open amounts as the package has them.
    void postaviOtvorene(const QStringList& tablice, bool zatvaranja);

    ado::TADOConnection& conn_;
    OpcijeUvozaFinancijsko o_;
    QString mapa_;
    QString format_;
    QString oib_; // the current business entity's tax number
    // Whether a staged item's open amounts differ from its amounts, as the checks read them.
    bool otvoreniRazliciti_ = true;
    // The package's files, each read once by the checks and staged from there.
    std::map<QString, std::unique_ptr<ado::TADOQuery>> datoteke_;
};

} // namespace razmjena
