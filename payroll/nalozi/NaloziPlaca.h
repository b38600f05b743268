#pragma once

// The payment orders of finished payroll and other-income runs: the contributions per payee
// line, the income tax and surtax per municipality of residence, the loan instalments and
// deductions to their creditors, the net pay per bank (to each employee, or one aggregate order
// to a bank that takes them) and the crisis tax. Each order comes as the slip record of the
// HUB-3 print and as the transaction of the SEPA file; the amounts are the run's as the
// calculation stored them, summed by the database over the run selection.

#include "ledger/nalozi/NalogZaPlacanje.h"
#include "payroll/nalozi/NaloziFormirajXML.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace payroll::nalozi {

enum class VrstaNaloga { Doprinosi, Porezi, Krediti, Obustave, NetoPlaca, KrizniPorez };

// The entity as the payer of the orders.
struct Platitelj {
    QString ID, Naziv, Naziv1, Naziv2, Adresa, Ulica, Broj, BrojPoste, NazivPoste, OIB, MaticniBroj;
    QString PutanjaObrazaca, SufiksObrazaca;
    bool PravnaOsoba = false, InicijaliziratiDatume = false;
    // OIB, or the registration number without one: the payer's part of the references.
    QString Identifikator() const { return OIB.isEmpty() ? MaticniBroj : OIB; }
};

struct RacunPlatitelja {
    QString ID, Broj, SWIFT;
    bool Glavni = false;
};

// One item of a form's check list: what it shows and the row it stands for.
struct StavkaListe {
    QString ID, Naziv;
    bool Oznacena = true;
};

struct Nalog {
    ledger::nalozi::TNalogZaPlacanje slip;
    TNalogXML xml;
    bool zasticeni = false; // net pay: the part paid to the protected account
};

struct OpcijeNaloga {
    QString racun;        // the payer's account (IBAN)
    QDate datumIzvrsenja; // may be invalid
    bool ispisDatuma = false;
    QStringList oznaceni; // the identifiers of the checked items
    bool odvojeniPorezi = false;
    bool sifraNamjene = false; // "Uključi upis Šifre namjene"
    QString kodNamjene;        // the code of loans and deductions ("ANNI", "OTHR")
    QStringList skupneBanke;   // net pay: banks paid with one aggregate order
    // Net pay of the 2016 layout: each transfer of individual debits carries SALA and its purpose
    // code; with one total debited (ukupno) neither, and the protected part says what it is.
    bool izgled2016 = false, ukupno = false;
    // Net pay: the payee description before the run's month and year ("Placa za"); empty: the kind's own.
    QString opisPlace;
    // Net pay: the printed description is the name of the run's wage kind, or the code and name of
    // its payment type.
    bool opisVrstaZarade = false, opisVrstaPrimanja = false;
    // Net pay per employee of the combined and the 2016 forms: payroll's net is also less what is
    // not paid out, and an employee whose net is 0 or less gets no order.
    bool netoPoDjelatniku = false;
    // Net pay per employee: the payment code when the payroll's items do not decide it, the fixed
    // codes of the two parts of a pay split by a protected account (else the items' code), the
    // printed description from the code; a garnishment run names its kind in the file.
    QString oznakaPrimanja = QStringLiteral("100");
    bool sifra110 = true, sifra120 = true, opisIzVrste = false, ustega = false;
    QString ustegaOznaka, ustegaNaziv;
};

class NaloziPlaca {
public:
    // modul "Plaće" works on salary runs, any other on other income.
    NaloziPlaca(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& modul);

    bool Place() const { return place_; }
    QString VrstaDohotkaID() const { return vrstaDohotkaID_; }
    Platitelj CitajPlatitelja() const;
    QList<RacunPlatitelja> Racuni() const;

    // The run selection: the current run alone, or, with several marked, every run of the
    // entity and income kind that carries the current run's JOPPD mark.
    void OdaberiObracune(const QString& tekuci, bool viseOznacenih);
    QString TekuciObracun() const { return tekuci_; }

    QList<StavkaListe> Lista(VrstaNaloga vrsta, bool odvojeniPorezi = false,
                             const QStringList& skupneBanke = {}) const;
    // The employees of the run selection ("Prezime, Ime"), all or those of one bank.
    QList<StavkaListe> DjelatniciBanke(const QString& bankaID) const;
    // Of the employees given, those without a bank ("Ime Prezime").
    QStringList BezBanke(const QStringList& djelatnici) const;
    // Every bank by name (ID, Naziv).
    QList<StavkaListe> Banke() const;
    // The banks of the run selection's employees, checked when they take aggregate orders.
    QList<StavkaListe> SkupneBanke() const;

    // The orders of the checked items; poruka gets the form's message when the selection has no
    // such payments at all.
    QList<Nalog> Nalozi(VrstaNaloga vrsta, const OpcijeNaloga& o, QString* poruka = nullptr) const;

    // Shown each list's and order query's statement before it runs (the forms' query display):
    // the kind, whether it fills a list (else it makes the orders) and the statement.
    std::function<void(VrstaNaloga vrsta, bool lista, const QString& sql)> PrikaziUpit;

    static QString PorukaBezPodataka(VrstaNaloga vrsta);
    static QString RazlogBezStavki(VrstaNaloga vrsta);
    static QString OznakaPlacanja(VrstaNaloga vrsta);
    static QString RijecDatoteke(VrstaNaloga vrsta);
    // Where the payer's account comes from, for refusals that miss it or find it wrong: the line
    // names the window, its page and the right that writes it, once after the reasons (empty when
    // no reason concerns the account).
    static QString UputaRacunaPlatitelja(const QString& razlozi);

private:
    struct Kontekst;
    // The orders of each kind (Nalozi chooses by the kind).
    QList<Nalog> naloziDoprinosa(const Kontekst& k) const;
    QList<Nalog> naloziPoreza(const Kontekst& k) const;
    QList<Nalog> naloziVjerovnicima(const Kontekst& k) const;
    QList<Nalog> naloziNetoPlace(const Kontekst& k) const;
    QList<Nalog> nalogKriznogPoreza(const Kontekst& k) const;
    QString filtar() const; // the run selection on PlacaObracunParametri O
    void otvori(ado::TADOQuery& q, VrstaNaloga v, bool lista) const;
    Nalog novi(const OpcijeNaloga& o, rtl::Currency iznos, const Platitelj& p) const;
    ado::TADOConnection& conn_;
    QString ro_, modul_, vrstaDohotkaID_, tekuci_, oznakaJOPPD_;
    bool place_ = true, vise_ = false;
};

} // namespace payroll::nalozi
