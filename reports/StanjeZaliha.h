#pragma once

// The stock level report: per goods item the input, output and stock quantity of a period of
// document dates, summed from the document items in one grouped statement, valued at one of seven
// price bases; the row valuation that turns a row of the statement into price, debit, credit and
// balance (with a price lookup per row for the bases that need one).

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace ado {
class TADOConnection;
class TADOQuery;
class TField;
} // namespace ado

namespace reports {

enum class OsnovaCijene {
    Nabavna,
    ZadnjaNabavnaDoDatuma,
    ZadnjaNabavna,
    KnjigovodstvenaSPDV,
    Planska,
    ProdajnaBezPDV,
    SPDViNabavnaZaRepromaterijale
};
// The radio's caption and the label the titles use.
QString NatpisOsnove(OsnovaCijene o);
QString OznakaOsnove(OsnovaCijene o);
// The bases that show purchase prices (barred for a user without the purchase-price insight).
bool PokazujeNabavneCijene(OsnovaCijene o);

enum class PoredakStanja {
    Naziv,
    Oznaka,
    KataloskaOznaka,
    UlaznaKolicina,
    IzlaznaKolicina,
    Stanje,
    UlazniIznos,
    IzlazniIznos,
    Saldo
};
enum class DodatniPoredak { Naziv, Oznaka, KataloskaOznaka };
enum class DokumentiStanja { Svi, Ulazni, Izlazni, Jedan };
enum class PartneriStanja { Svi, Interni, Vanjski, Jedan };

// The goods kinds in the order of their boxes, "Neoznačeno" last; the statuses likewise.
inline constexpr int kVrsta = 12;
inline constexpr int kStatusa = 9;
const std::array<const char*, kVrsta>& ZastaviceVrsta(); // FakturiranjeRoba flag ("" for "Neoznačeno")
const std::array<const char*, kVrsta>& NatpisiVrsta();
const std::array<const char*, kStatusa>& OznakeStatusa(); // "" for "Bez statusa"
const std::array<const char*, kStatusa>& NatpisiStatusa();

struct ParametriStanja {
    QString RadnaOrganizacijaID;
    QString modul;
    QDate od, do_;
    QString PoslovnaJedinicaID, PoslovnaJedinica, PoslovnaJedinicaOznaka; // empty: all units
    bool grupirajPoPJ = false, zbrojiPoArtiklima = false, grupirajPoKlasifikatoru = true;
    bool vrijemeIzrade = true;
    QString klasifikatorOd, klasifikatorDo; // codes; empty: all
    OsnovaCijene osnova = OsnovaCijene::Nabavna;
    QString planskiCjenikID; // empty: each unit's own planned list
    bool stanjeRazlicitoOd0 = false, stanjeUvjet = false;
    QString stanjeOperator = QStringLiteral("<");
    rtl::Currency stanjePrag;
    bool manjeOdMinimalne = false, manjeOdOptimalne = false, nemaNabavneCijene = false;
    bool analizaNabavnih = false, samoRazlika = false;
    rtl::Currency razlika;
    DokumentiStanja dokumenti = DokumentiStanja::Svi;
    QString DokumentID, Dokument;
    int odBroja = 0, doBroja = 0;
    PartneriStanja partneri = PartneriStanja::Svi;
    QString PartnerID, Partner;
    QString DobavljacID, Dobavljac, PoreznaGrupaID, PoreznaGrupa;
    bool iskljuciInterne = false, iskljuciNarudzbenice = false;
    std::array<bool, kVrsta> vrste{};
    std::array<bool, kStatusa> statusi{};
    bool glavnoSkladiste = true, komisionaSkladista = true, neoznacenaSkladista = true;
    bool ocevidnik = false;
    PoredakStanja poredak = PoredakStanja::Naziv;
    bool opadajuci = false;
    DodatniPoredak dodatni = DodatniPoredak::Naziv;
    bool kataloskaOznaka = false, barKod = false;
    // The document kinds whose headers the run reads, looked up before its statement by
    // VrsteDokumenataStanja; unset, the statement chooses them by the kinds' flags itself.
    std::optional<QStringList> vrsteDokumenata;

    bool sveJedinice() const { return PoslovnaJedinicaID.isEmpty(); }
    // The row carries its unit (the bases valued per unit, or the analysis), except for all
    // units not grouped by unit.
    bool jedinicaURedu() const;
    bool oznakaPJURedu() const { return sveJedinice() && grupirajPoPJ; }
    bool kemikalijeURedu() const { return ocevidnik && !grupirajPoKlasifikatoru; }
    bool planskaURedu() const { return osnova == OsnovaCijene::Planska && !analizaNabavnih; }
};

QString UpitStanjaZaliha(const ParametriStanja& p);
// The document kinds whose headers the report reads (their flags: in, out, debit or credit, and the
// kinds chosen). The statement names them as keys: the planner, which knows how often each key
// stands on the headers but has no figures of the small kinds table, then counts the headers
// and lines of the period as they are.
QStringList VrsteDokumenataStanja(ado::TADOConnection& conn, const ParametriStanja& p);

// One row valued: quantities to 3 decimals, amounts to 2.
struct VrijednostRetka {
    rtl::Currency ulaz, izlaz, stanje, cijena, duguje, potrazuje, saldo;
    rtl::Currency nabavnaDoDatuma, saldoDoDatuma; // the analysis
    bool skriven = false;                         // hidden by "Samo stavke sa razlikom >"
};
// Values the rows of one opened statement: the columns it reads are found once, the to-date and
// the home currency of the price lookups taken once, so that a walk of many rows looks nothing up
// by name.
class VrednovanjeRedaka {
public:
    VrednovanjeRedaka(ado::TADOConnection& conn, const ParametriStanja& p, ado::TADOQuery& q);
    // The current row of the statement.
    VrijednostRetka operator()();

private:
    ado::TADOConnection& conn_;
    const ParametriStanja& p_;
    bool nabavna_;
    QDateTime doDatuma_;
    QString valuta_; // the home currency of the to-date, read on first need
    ado::TField *ulaz_ = nullptr, *izlaz_ = nullptr, *stanje_ = nullptr, *duguje_ = nullptr;
    ado::TField *potrazuje_ = nullptr, *saldo_ = nullptr, *cijena_ = nullptr;
    ado::TField *roba_ = nullptr, *jedinica_ = nullptr, *usluga_ = nullptr, *repromaterijal_ = nullptr;
    ado::TField* ugovorna_ = nullptr;
};

} // namespace reports
