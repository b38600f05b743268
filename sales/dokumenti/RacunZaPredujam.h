#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// What the advance dialog collected.
struct ZahtjevPredujma {
    QString temeljID; // the base document (offer, order ...)
    QString radnaOrganizacijaID;
    QString dokumentID; // the advance kind
    QString robaID;     // the advance goods item
    QString fakturiraID;
    QDate datumUplate;
    QString iznos; // as typed: "1.250,00"
    bool povrat = false;
    QString korisnik;
};

struct RezultatPredujma {
    QString id;
    int broj = 0;
    QVariant fiskalniBroj;
};

// An advance already issued on a base document, as the dialog lists it.
struct IzdaniPredujam {
    QString id;
    QDate datum;
    double iznos = 0;
    bool povrat = false;
};

// What the final invoice of a base document takes.
struct ZahtjevKonacnogRacuna {
    QString temeljID;
    QString radnaOrganizacijaID;
    QString dokumentID; // the invoice kind
    QDate datum;
    QString fakturiraID;
    QString nacinPlacanjaID;
    QString korisnik;
};

// Advance-payment invoices: the advance invoice of a base document (its header, one item of the
// advance goods in the paid amount, and the reference to the base document) and the final invoice
// that charges the base document's items less every advance issued on it, each advance deducted
// at its own VAT rate. Each in one transaction.
class RacunZaPredujam {
public:
    explicit RacunZaPredujam(ado::TADOConnection& conn) : conn_(conn) {}

    // The kinds an advance invoice may take: for a citizen buyer the cash invoices and the kinds
    // that sell to a transaction account, for a base paid otherwise than "Gotovinski račun" the
    // advance invoice kinds, else the cash invoices; by name.
    static QString SqlVrsta(bool kupacGradanin, const QString& nacinPlacanja);
    // The advance goods, and the clerks with a mark, by name.
    static QString SqlRobe();
    static QString SqlDjelatnika();
    // The clerk and the unit of the base document.
    QString FakturiraTemelja(const QString& temeljID) const;
    QString PoslovnaJedinicaTemelja(const QString& temeljID) const;

    // The dialog's checks, one "- ..." line each; empty when all pass.
    static QStringList Provjeri(const ZahtjevPredujma& z, const QString& oznakaDjelatnika,
                                const QString& oznakaStavke, const QString& oznakaDokumenta);
    // The amount as typed: thousands points removed, rounded to cents; 0 when it is no number.
    static double Iznos(const QString& tekst);

    QList<IzdaniPredujam> Predujmovi(const QString& temeljID) const;

    // Writes the advance invoice; a failure raises std::runtime_error with the user's message and
    // leaves nothing written.
    RezultatPredujma Generiraj(const ZahtjevPredujma& z,
                               const QDateTime& sada = QDateTime::currentDateTime()) const;

    // The final invoice: the base document's items, then one item per advance issued on it with
    // the advance's amount negated at the advance's VAT, each advance linked to the invoice.
    RezultatPredujma KonacniRacun(const ZahtjevKonacnogRacuna& z,
                                  const QDateTime& sada = QDateTime::currentDateTime()) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::dokumenti
