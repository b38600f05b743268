#pragma once

// The general ledger's trial balance ("Bruto bilanca"), one definition for the screen, the
// grouped report, the flat layout with its workbook and the report by cost centre. Opening
// balance ("početno stanje") is every item of a voucher whose document kind is described
// "PST"; every other item is turnover; both count only for vouchers dated in the period, of the
// entity. Totals are opening plus turnover on each side, and the balance stands on one side:
// Saldo dugovni = (D - P + |D - P|) / 2, Saldo potražni = (P - D + |P - D|) / 2.

#include "ledger/izvjestaji/Izvjestaj.h"

#include <array>
#include <optional>

namespace ledger::planovi {

using izvjestaji::Filteri;
using izvjestaji::Upit;

rtl::Currency SaldoDugovni(rtl::Currency dugovni, rtl::Currency potrazni);
rtl::Currency SaldoPotrazni(rtl::Currency dugovni, rtl::Currency potrazni);

// The rows the statement gives: per account, per account and cost centre (the flat layout with
// cost centres included), or per cost centre.
enum class Razina { Konto, KontoIMjesto, Mjesto };

// The one statement of every trial balance: Konto and NazivKonta (per cost centre: Oznaka and
// Naziv), MTROznaka and MTRNaziv (empty unless per account and cost centre), the four sums
// PocetnoDugovni, PocetnoPotrazni, PrometDugovni, PrometPotrazni (null where the account has no
// item of that part) and the account's KontoID; ordered by the account number (then the cost
// centre's code), or by the cost centre's code. The filters' account range, project and cost-
// centre range apply; per cost centre, items without one are left out.
Upit UpitBrutoBilance(const Filteri& f, Razina razina);

// One row of the trial balance with its totals and balance split.
struct RedBilance {
    QString Konto, Naziv, MTROznaka, MTRNaziv;
    std::optional<rtl::Currency> PD, PP, TD, TP;
    rtl::Currency UD() const;
    rtl::Currency UP() const;
    rtl::Currency SD() const { return SaldoDugovni(UD(), UP()); }
    rtl::Currency SP() const { return SaldoPotrazni(UD(), UP()); }
    // PD, PP, TD, TP, UD, UP, SD, SP.
    std::array<rtl::Currency, 8> Iznosi() const;
};
RedBilance CitajRed(const ado::TDataSet& r, Razina razina);

// The grouped page: a row per account (or cost centre), sums by the first three characters,
// the first two, the first one ("Ukupno Klasa: "), and "Sveukupno:". The options of the page
// "Ispis" (cbIspisOsnovnaKonta, cbIspisGrupaKonta, cbIspisSkupinaKonta, cbIspisKlasaKonta,
// cbIspisZaglavljaGrupaKonta, cbIspisZaglavljaKonta) and the name's length ("cijeli", or the
// first N characters, 20 by default) are the report's.
class GrupiranaBilanca : public izvjestaji::Izvjestaj {
public:
    struct Ispis {
        bool osnovna = true, grupe = true, skupine = true, klase = true, zaglavljaGrupa = true,
             zaglavlja = true;
        bool cijeliNaziv = false;
        QString brojZnakova; // the count edit's text
    };
    GrupiranaBilanca(Razina razina, Ispis ispis) : razina_(razina), ispis_(std::move(ispis)) {}
    QString Naziv() const override;
    QString NaslovStranice() const override { return Naziv(); }
    bool OmotanaStranica() const override { return true; }
    Upit Sastavi(const Filteri& f) const override { return UpitBrutoBilance(f, razina_); }
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

    using Iznosi = std::array<rtl::Currency, 8>;
    // The account name as the grouped page cuts it.
    static QString Skrati(const QString& naziv, const Ispis& ispis);

private:
    void Glava();
    void Zbroj(const QString& oznaka, Iznosi& zbroj, Iznosi* dalje, const QString& rub, bool ispisi);
    void Prijelomi(const QString& sljedeci);
    Razina razina_;
    Ispis ispis_;
    QString prethodni_;
    bool prvi_ = true;
    Iznosi grupa_{}, skupina_{}, klasa_{}, ukupno_{};
};

// The flat layout ("Predefinirani prikaz konta"): a row per account, or per account and cost
// centre, with class, skupina, group and account in columns of their own, no sums; with a
// workbook named, the same rows into its sheet "BrutoBilanca" (columns A to N, the amounts as
// numbers). The cost centre of a row without one is the replacement's code when one is given.
class RavnaBilanca : public izvjestaji::Izvjestaj {
public:
    RavnaBilanca(bool mjesta, QString zamjenaOznaka, bool cijeliNaziv, QString brojZnakova, QString datoteka)
        : mjesta_(mjesta), zamjena_(std::move(zamjenaOznaka)), cijeli_(cijeliNaziv),
          brojZnakova_(std::move(brojZnakova)), datoteka_(std::move(datoteka)) {}
    ~RavnaBilanca() override;
    QString Naziv() const override { return QStringLiteral("Bruto bilanca"); }
    bool ZaglavljeIzvjestaja(const Filteri&) const override { return false; }
    Upit Sastavi(const Filteri& f) const override {
        return UpitBrutoBilance(f, mjesta_ ? Razina::KontoIMjesto : Razina::Konto);
    }
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
    // What became of the workbook: its failure, shown by the form ("Nije moguće otvoriti knjigu
    // [BrutoBilanca]..."; the page is written all the same), or that it was written.
    struct Izvoz {
        QString greska;
        bool zapisan = false;
    };
    void IshodIzvoza(Izvoz* ishod) { ishod_ = ishod; }

    // The fourteen values of a row: texts, the four amounts (I to L) as numbers.
    struct Ravni {
        QString R, SK, SIN, Konto, MTR, KontoMTR, NazivKonta, NazivMTR;
        rtl::Currency Pocetno, Duguje, Potrazuje, Saldo;
        QString Od, Do;
    };
    Ravni Izracunaj(const RedBilance& r, const Filteri& f) const;

private:
    struct Knjiga;
    bool mjesta_;
    QString zamjena_;
    bool cijeli_;
    QString brojZnakova_, datoteka_;
    Knjiga* izvoz_ = nullptr;
    Izvoz vlastiti_;
    Izvoz* ishod_ = &vlastiti_;
    int red_ = 1;
};

} // namespace ledger::planovi
