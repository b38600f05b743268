#pragma once

// The payout list by current account and the banks' aggregate-order file: per bank the
// employees of one run paid to a current account there, with the net amount of each payroll
// row, and for each bank a fixed-width text file of records 300, 301, 309 (one per payment)
// and 399, 1000 characters each, ended by CR LF, in windows-1250.

#include "platform/rtl/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::nalozi {

struct PodaciZbrojnogNaloga {
    QDate DatumSlanja, DatumIzvrsenja;
    QString VrstaNaloga = QStringLiteral("4"), NacinIzvrsenja = QStringLiteral("1");
    QString OibPlatitelja, MaticniBrojPlatitelja, IBANPlatitelja, Valuta;
    QString SifraNamjene = QStringLiteral("SALA");
    QString VrstaPrimanja = QStringLiteral("100"), VrstaUstege, OibStvarnogUplatitelja;
    bool ModeliIPozivi = false;
    QString NazivDatoteke, Ekstenzija = QStringLiteral("TXT");
};

// The records of the file, their fields in the order of the line.
struct zn300 {
    QString DatumSlanja, VrstaNaloga, IzvorDokumenta, NacinIzvrsenja, OibPoslodavca, MaticniBrojPoslodavca,
        InternaSifraPoslodavcaUBanci, OibUplatitelja, Rezerva, TipSloga;
    QString Tekst() const;
};
struct zn301 {
    QString IBANPlatitelja, ValutaPlacanja, RacunNaknade, ValutaNaknade, BrojNalogaUkupno, IznosNalogaUkupno,
        DatumIzvrsenja, Rezerva, TipSloga;
    QString Tekst() const;
};
struct zn309 {
    QString IBANPrimatelja, NazivPrimatelja, AdresaPrimatelja, SjedistePrimatelja, SifraZemljePrimatelja,
        BrojModelaPlatitelja, PozivNaBrojPlatitelja, SifraNamjene, OpisPlacanja, Iznos, BrojModelaPrimatelja,
        PozivNaBrojPrimatelja, SWIFTBankePrimatelja, NazivBankePrimatelja, AdresaBankePrimatelja,
        SjedisteBankePrimatelja, SifraZemljeBankePrimatelja, VrstaStraneOsobe, ValutaPokrica, TroskovnaOpcija,
        OznakaHitnosti, SifraVrsteOsobnihPrimanja, OIBStvarnogUplatiteljaUstege, Rezerva, TipSloga;
    // Declared by the layout for the protected account; the record does not carry them.
    QString BrojModelaPrimateljaZasticenogRacuna, PozivNaBrojPlatiteljaZasticenogRacuna;
    QString Tekst() const;
};
struct zn399 {
    QString Rezerva, TipSloga;
    QString Tekst() const;
};

struct StavkaIsplate {
    QString ZaglavljeID, Prezime, Ime, Adresa, Mjesto, Racun, ZasticeniRacun;
    QString Model, PozivNaBroj, ZasticeniModel, ZasticeniPoziv;
    QString ModelPlatitelja, ModelPrimatelja, PozivNaBrojPrimatelja;
    bool ZasticeniAktivan = false;
    double ZasticeniPostotak = 0;
    rtl::Currency ZaIsplatu, ZasticeniIznos;
    bool Podijeljena() const { return ZasticeniAktivan && ZasticeniPostotak > 0; }
};

struct BankaIsplate {
    QString ID, Naziv, Oznaka;
    rtl::Currency Ukupno;
    QList<StavkaIsplate> Stavke;
};

enum class PoredakIsplate { PrezimeIme, ImePrezime, BrojRacuna };

struct UvjetiIsplate {
    QString Obracun, Jedinica, Banka; // unit and bank empty: all
    bool Nule = false;                // list employees with nothing to pay
    PoredakIsplate Poredak = PoredakIsplate::PrezimeIme;
};

class IsplataPoTekucimRacunima {
public:
    IsplataPoTekucimRacunima(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                             const QString& modul);

    // The banks of the run with their totals and items, in the order of the bank's name.
    QList<BankaIsplate> Banke(const UvjetiIsplate& u) const;

    // The checks before the files are written, each "- ZN: ..." line; empty when they may go.
    static QStringList Provjera(const PodaciZbrojnogNaloga& d);
    // The codes the file carries must be rows of their code lists: the purpose code, the receipt
    // kind of order kind 4 and the deduction kind of order kind 5, each "- ZN: ..." when not.
    QStringList ProvjeraSifara(const PodaciZbrojnogNaloga& d) const;

    // The personal-receipt code of an item's printed reference: "120" for the regular part of a pay
    // with an active protected account, otherwise the payroll row's own code by the codes of its
    // items, the form's initial code standing for code 100 and for items of different codes.
    QString SifraPrimanja(const StavkaIsplate& s, const QString& pocetna) const;

    // The records of one bank's file (without line ends) and the file's bytes.
    QStringList Zapisi(const BankaIsplate& b, const PodaciZbrojnogNaloga& d) const;
    static QByteArray Datoteka(const QStringList& zapisi);
    // The file's name: name, "_", the bank's mark, ".", extension.
    static QString NazivDatoteke(const BankaIsplate& b, const PodaciZbrojnogNaloga& d);

    // "0" × n + cents: the amount in cents, zero-padded on the left to the width.
    static QString Centi(rtl::Currency iznos, int sirina);
    // The payer's registration number of 11 digits (8 of the number, 3 of the additional one);
    // empty when the entity's numbers do not fit.
    static QString MaticniBroj11(const QString& maticni, const QString& dodatni);

    // The payer of the files as the entity's record holds it: its OIB, its registration number of
    // 11 digits (MaticniBroj11) and its account, the main one first.
    struct PlatiteljIsplate {
        QString oib, maticniBroj, racun;
    };
    PlatiteljIsplate Platitelj() const;
    // Every bank by name, the ID and the name of each.
    QList<QPair<QString, QString>> SveBanke() const;

private:
    ado::TADOConnection& conn_;
    QString ro_, modul_;
    bool place_;
    mutable int mjesec_ = 0, godina_ = 0;
    mutable QString identifikator_;
    mutable QString oib_;
};

} // namespace payroll::nalozi
