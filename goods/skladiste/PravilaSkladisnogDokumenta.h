#pragma once

// The model of stock documents over one connection, on the goods-document tables that sales
// shares: the stock classes, the statements the entry form opens (kinds, headers, lines, units,
// partners and the header's lists) with their parameters, the lookups the form reads while a
// document is entered (the user's period and defaults, the goods' VAT and last price, the stock
// levels, the supplier offered), the header's and the line's save checks, the numbering (the sales
// counter's) and the posting run of a class. The entry form, the posting dialogs and the
// generators call it; the form keeps its layout, the focus and its questions to the user.

#include "documents/PravilaZaglavljaProdaje.h"
#include "goods/skladiste/ObracunPrimke.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace goods::skladiste {

using documents::KljucBroja;
using documents::Odbijanje;

// The four classes whose kinds are stock documents.
QStringList KlaseSkladisnihDokumenata();
// "Inventurne primke", "Inventurne izdatnice" and the stock-taking count "Inventura": no partner,
// no accompanying document.
bool InventurnaKlasa(const QString& klasa);
// A stock-taking receipt and a stock-taking count show their prices but take no price, discount or
// note (a count takes its prices from the price list).
bool KlasaBezUnosaCijene(const QString& klasa);
// The issue notes and stock-taking shortages: their accompanying document is an outgoing one.
bool IzlaznaKlasa(const QString& klasa);
// A new receipt line (and stock-taking surplus line) offers the goods' last price of the kind.
bool KlasaNudiZadnjuCijenu(const QString& klasa);

// What the header save check reads.
struct ZaglavljeSkladisno {
    QDate datum;
    QString poslovnaJedinicaID;
    QString poslovniPartnerID;
    QString klasa;
    // The user's stock posting period (SkladisnoPostavke), inclusive; an empty end is no period.
    QDate knjizenjeOd, knjizenjeDo;
    // The form's classes ask for the business partner (stock-taking classes never do).
    bool partnerObavezan = true;
};

// What the line save check reads: the goods item, the quantity, and the price as typed.
struct StavkaSkladisna {
    QString robaID;
    long double kolicina = 0;
    QString cijenaTekst;
};

// The posting run of a stock class for one closed document ("Primke" the receipts' run,
// "Izdatnice" and the return to a supplier the issue notes' older run); empty for the classes that
// are not posted.
QString RutinaKnjizenjaKlase(const QString& klasa);

// The parameters of the header list: the entity, the kind and unit (empty: none / all units) and
// the user's posting period (an invalid date: no period, no documents).
struct ParametriZaglavlja {
    QString radnaOrganizacijaID, poslovnaJedinicaID;
    QVariant dokument;
    QDate od, do_;
    // Every date (the stock-taking entry), not only the period.
    bool sviDatumi = false;
};

// The user's stock posting period (invalid dates: no settings row, or the empty one).
struct PeriodKnjizenja {
    QDate od, do_;
};

// A goods item on a date: the VAT rate it takes on an input line (its input rate when that has a
// rate on the date, else its rate) and its price of that date's currency.
struct RobaNaDan {
    QVariant porezID;
    double porezPosto = 0;
    rtl::Currency cijena;
};

// The latest non-zero price and discount of a goods item on documents of a kind and unit.
struct ZadnjaCijena {
    rtl::Currency cijena;
    double rabatPosto = 0;
};

// The stock of a goods item (quantities): over the entity's units and in the header's unit.
struct StanjeRobe {
    double ukupno = 0, jedinice = 0;
};
struct StanjeJedinice {
    QString jedinica;
    double stanje = 0;
};

// The user's employee of new documents and the name the employee edit shows.
struct DjelatnikNovihDokumenata {
    QVariant id;
    QString ime;
};

// What the offer of the header's partner as the goods' initial supplier shows.
struct DobavljacRobe {
    QString roba, dobavljacID, dobavljac, partner;
};

class PravilaSkladisnogDokumenta {
public:
    explicit PravilaSkladisnogDokumenta(ado::TADOConnection& conn) : conn_(conn) {}

    // The header checks before a save, in their order; the first failure (with its field).
    static Odbijanje ProvjeriZaglavlje(const ZaglavljeSkladisno& z);
    // The line checks before a save; the first failure (with its field).
    static Odbijanje ProvjeriStavku(const StavkaSkladisna& s);
    // The typed price (edtCijena): "." between thousands, "," before decimals; false when the
    // text is no number.
    static bool CijenaIzTeksta(const QString& tekst, long double& cijena);
    // The price as the edit shows it: six decimals, "." between thousands, "," before them. The
    // typed price keeps its six decimals (more than an amount holds) until the line's rounding.
    static QString TekstCijene(long double cijena);

    // The next number of the counter (shown on a new header) and the number a new header is
    // saved with (the sales counter's rules).
    int IduciBroj(const KljucBroja& k) const;
    // The number of a header counted by date (the stock-taking): 1 + the highest number of the
    // kind's headers of the entity on that date over all units. The database holds one number per
    // unit and year, so when the unit already has that number in the year it takes its next one.
    int IduciBrojNaDan(const KljucBroja& k) const;
    int BrojNovogZaglavlja(const KljucBroja& k, int upisani, int predlozeni) const;
    int Prenumeriraj(const KljucBroja& k) const;
    // The number a new header is saved with: a number the user left as proposed is taken again at
    // saving (another workstation may have saved one meanwhile), a typed one stays; by date for the
    // stock-taking.
    int BrojZaSpremanje(const KljucBroja& k, int upisani, int predlozeni, bool poDatumu) const;

    // The statements of the entry form. The kinds of the given classes (sorted by name), that list
    // kept to a condition of the program's own, the headers (ParametriZaglavlja), the lines of a
    // header (:ID), the entity's units of a module's flag (:ro), the partners (all, or those of a
    // partner flag of the kinds' registry) and the header's and line's lists.
    static QString SqlVrsta(const QStringList& klase);
    static QString SqlVrstaUzUvjet(const QString& sqlVrsta, const QString& uvjet);
    static QString SqlZaglavlja();
    static void PostaviParametreZaglavlja(ado::TADOQuery& q, const ParametriZaglavlja& p);
    static QString SqlStavki();
    static QString SqlPoslovnihJedinica(const QString& zastavica);
    static QString SqlPoslovnihPartnera(const QString& statusPartnera = {});
    static QString SqlUlaznihDokumenata();
    static QString SqlNacinaDopreme();
    static QString SqlMjestaTroska();
    static QString SqlNositeljaTroska();
    static QString SqlDjelatnika();
    static QString SqlRobe();
    // The figures of a line (quantities, prices, discounts, amounts of both sides).
    static const QStringList& PoljaBrojki();

    // The refusals of the form's actions: the typed price that is no number, the processing of a
    // document that is not closed.
    static Odbijanje ProvjeriCijenu(const QString& tekst);
    static Odbijanje ProvjeriZakljucen(const QString& statusKnjizenja);
    // Where no kind of the classes is defined yet.
    static QString PorukaBezVrsta(const QStringList& klase);
    // The date of a new header: today within the period, else the period's end (or today).
    static QDate DatumNovogZaglavlja(const PeriodKnjizenja& period, const QDate& danas);

    // What the form reads while a document is entered.
    PeriodKnjizenja Period(const QString& postavke) const;
    QString ZadanaJedinica(const QString& kolona, const QString& radnaOrganizacijaID) const;
    // The name of the user's kind in a settings column (empty: none).
    QString VrstaIzPostavke(const QString& kolona, const QString& postavke) const;
    std::optional<DjelatnikNovihDokumenata> Djelatnik(const QString& postavke) const;
    // The user's control of a new ("Dodavanje") or edited ("Izmjena") line.
    QString PostavkaFokusa(const QString& akcija) const;
    // The user prints stock documents as text.
    bool IspisUTekstu() const;
    bool PartnerNijeUSustavuPDVa(const QString& partnerID) const;
    QString NazivPartnera(const QString& partnerID) const;
    QString NazivRobe(const QString& robaID) const;
    std::optional<RobaNaDan> Roba(const QString& robaID, const QDateTime& datum) const;
    std::optional<ZadnjaCijena> ZadnjaCijenaRobe(const QString& robaID, const QString& poslovnaJedinicaID,
                                                 const QString& dokumentID, const QString& stavkaID) const;
    StanjeRobe Stanje(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                      const QString& robaID, int godina, bool prethodna) const;
    QList<StanjeJedinice> StanjePoJedinicama(const QString& radnaOrganizacijaID, const QString& robaID,
                                             int godina, bool prethodna) const;
    // Basic goods and raw material price the products whose bills of materials hold them.
    bool RobaSastavnica(const QString& robaID) const;
    // The supplier the offer shows; none when the kind keeps the goods' supplier or either is gone.
    std::optional<DobavljacRobe> DobavljacZaPonudu(const QString& robaID, const QString& partnerID,
                                                   const QString& dokumentID) const;

    // After a receipt line's save: what the issue lines still standing took of it stays taken.
    void ZadrziUtrosenoPrimke(const QString& stavkaID) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::skladiste
