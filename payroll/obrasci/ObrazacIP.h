#pragma once

// The annual certificate IP per employee as the form "Obrazac IP" makes it: the twelve months of
// a payout year from the chosen runs (pay, contributions from pay, premiums, income, allowance,
// tax base, tax and surtax, special tax, net pay) with the year's totals, the printed pages, and
// for delivery on a medium the employer's and employees' checks and the IP file of namespace 4-0.

#include "payroll/obrasci/ObrasciPomocne.h"
#include "tax/XmlEPorezne.h"

#include <array>
#include <optional>
#include <vector>

namespace payroll::obrasci {

// Y, X, V, U, P, R, Q, O, N of the certificate.
struct MjesecIP {
    int mjesec = 0; // 1 to 12
    QString sifraOpcine;
    Currency Y, X, V, U, P, R, Q, O, N;
};

// The values of one employee's header in one run.
struct ZaglavljeIP {
    Currency b, d, v, a, t, s, k;
    QString opcina;
};

// One chosen run, oldest first, with the employee's header in it (none: no header).
struct ObracunIP {
    QString ID;
    int GodinaIsplate = 0, MjesecIsplate = 0;
    bool NijeIsplacena = false;
    std::optional<ZaglavljeIP> zaglavlje;
};

// The twelve month rows of a year from the runs walked oldest first, and the totals.
std::array<MjesecIP, 12> MjeseciIP(const std::vector<ObracunIP>& obracuni, MjesecIP* ukupno);

// The contact telephone in the international form and the checks of the employer for the file:
// one line per problem, each ended by CR LF.
QString TelefonIP(const QString& telefon);
QString ProvjeriTelefonIP(const QString& telefon);

struct PoslodavacIP {
    QString Naziv, Mjesto, Adresa, PorezniBroj, Ime, Prezime, Telefon, Email, PoreznaUprava;
};
QString ProvjeriPoslodavcaIP(const PoslodavacIP& p, int godina);

struct DjelatnikIP {
    QString ID, Ime, Prezime, OIB, Adresa, Mjesto, identifikator;
    std::array<MjesecIP, 12> mjeseci;
    MjesecIP ukupno;
};

class ObrazacIP {
public:
    ObrazacIP(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul);

    PoslodavacIP Poslodavac() const;
    // The chosen employees with pay in the chosen runs (oldest run first), their identifier
    // from the payroll or the one given, and their months. Employees without pay are left out.
    std::vector<DjelatnikIP> Djelatnici(const QStringList& djelatnici, const QStringList& obracuni,
                                        const QString& identifikatorIzListe, QString* provjere) const;
    QString Html(const QString& modul, int godina, bool devetStupaca, const PoslodavacIP& p,
                 const std::vector<DjelatnikIP>& d, const QString& datum, QString* upozorenja) const;
    // The cover sheet of the medium and the one of the paper forms, each copy on a page of its own.
    static QString PopratniListMedij(const PoslodavacIP& p, int godina, int obrazaca, const QString& datum,
                                     int primjeraka);
    static QString PopratniListPapir(const PoslodavacIP& p, int godina, const std::vector<DjelatnikIP>& d,
                                     const QString& danas, int primjeraka);
    static tax::XmlRedovi Xml(const PoslodavacIP& p, int godina, bool storno,
                              const std::vector<DjelatnikIP>& d);

private:
    ado::TADOConnection& conn_;
    QString ro_, modul_, vrstaDohotkaID_;
};

QString ImenskiProstorIP();

// A cover sheet of a medium in its copies, each on a page of its own: the heading (the form and
// its year), "POPRATNI LIST", the blocks of indented labelled rows and the responsible person's
// signature.
struct BlokPopratnogLista {
    const char* naslov;
    std::vector<std::pair<const char*, QString>> redovi;
};
QString PopratniListMedija(const QString& naslov, const std::vector<BlokPopratnogLista>& blokovi,
                           int primjeraka, const QString& pismo = {});

} // namespace payroll::obrasci
