#pragma once

// The statistics of the general ledger, each with a chart above its table: the turnover of
// each cost (or revenue) account of a period, optionally beside a comparison period; and for
// one customer the debit turnover (sales) and credit turnover (collection) on receivable
// accounts per day, month, quarter or year, optionally beside a comparison period.

#include "ledger/izvjestaji/Grafikon.h"
#include "ledger/izvjestaji/Izvjestaj.h"

#include <QStringList>

namespace ledger::izvjestaji {

enum class IzborKonta { Sva, OdDo, Izbor };

struct OpcijeStatistike {
    IzborKonta konta = IzborKonta::Sva;
    QStringList izbor; // lines "code name" of the chosen accounts
    bool usporedba = false;
    QDate usporedbaOd, usporedbaDo;
    QString odTekst, doTekst, usporedbaOdTekst, usporedbaDoTekst; // the dates as typed
};

// The account filter of the statistics inside a derived table on the alias k: all accounts
// of the kind (`svaKonta`, an SQL condition), the range, the listed codes, or with an empty
// list none at all.
QString UvjetKontaStatistike(Upit& u, const Filteri& f, const OpcijeStatistike& o, const QString& svaKonta);
// The code of a line of the account list: the text before its first blank.
QString KodIzListe(const QString& redak);

class StatistikaTroskova : public Izvjestaj {
public:
    struct Opcije : OpcijeStatistike {
        bool prihodi = false; // the revenue form: accounts from 74 up to (not including) 8
        int prvih = 0;        // the first N accounts of the order, 0 for all
        bool poIznosu = false, padajuci = false;
        bool torta = false;
    };
    explicit StatistikaTroskova(Opcije o) : o_(std::move(o)) {}
    QString Naziv() const override {
        return o_.prihodi ? QStringLiteral("Statistika prihoda") : QStringLiteral("Statistika troškova");
    }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override;
    bool ParametriOkvira() const override { return false; }
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
    const Grafikon& Slika() const { return grafikon_; }

private:
    Opcije o_;
    Grafikon grafikon_;
    rtl::Currency ukupno_, ukupnoUsporedba_;
};

enum class Razdoblje { Godisnje, Kvartalno, Mjesecno, Dnevno };
enum class PoredakKupca { PoDatumu, PoPrometu, PoNaplati };

class StatistikaKupca : public Izvjestaj {
public:
    struct Opcije : OpcijeStatistike {
        Razdoblje razdoblje = Razdoblje::Godisnje;
        PoredakKupca poredak = PoredakKupca::PoDatumu;
        bool padajuci = false;
        bool pocetnoStanje = false, analizaNaplate = false, tablica = true;
        bool linije = false, prostorni = true;
    };
    explicit StatistikaKupca(Opcije o) : o_(std::move(o)) {}
    QString Naziv() const override { return QStringLiteral("Statistika prodaje za pojedinačnog kupaca"); }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override;
    bool ParametriOkvira() const override { return false; }
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
    const Grafikon& Slika() const { return grafikon_; }

private:
    QString Strana(Upit& u, const Filteri& f, const QDate& od, const QDate& do_) const;
    Opcije o_;
    Grafikon grafikon_;
    rtl::Currency zbroj_[4];
};

} // namespace ledger::izvjestaji
