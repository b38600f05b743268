#pragma once

// The purchase-price processing of output goods documents: per business unit and goods item,
// the output lines costed first in, first out from the input lines of the processing years,
// with supplier returns matched against receipts and customer returns against earlier outputs.

#include "goods/alati/OsnovaAlata.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace goods::alati {

// An input line of one goods item in the replay: net quantity (lowered by supplier returns),
// the quantity left for consumption, and the unit purchase price.
struct recUlaz {
    QString ID;
    rtl::Currency Kolicina, Stanje, Cijena;
};

// An output line of one goods item: its quantity as matched by later customer returns, the
// computed price, and the line's own quantity.
struct recIzlaz {
    QString ID;
    QDate Datum;
    rtl::Currency Kolicina, Cijena, IzlaznaKolicina;
};

// The replay of one item: supplier returns matched against the receipts before them (nearest
// first), then after them; the outputs costed first in, first out from one pointer; customer
// returns priced from the earlier outputs and put back into the inputs consumed last; a line
// that nothing covers takes the average purchase price.
void TrosiPoFifo(QVector<recUlaz>& ulazi, QVector<recIzlaz>& izlazi, rtl::Currency prosjek);

struct UvjetiObradeNabavne {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID; // empty: every unit of the entity
    QDate Od, Do;               // the period written; its years are replayed whole
    bool DrugaMetoda = false;   // the per-line consumption of the open quantities instead
    bool AzurirajRepromaterijale = false;
};

struct RezultatObradeNabavne {
    int Jedinica = 0, Artikala = 0, Izlaza = 0, Ulaza = 0;
    QStringList Greske; // the raw-material corrections that failed (the run goes on)
};

// The whole run in one transaction: a failure or a cancel (Prekinuto from javi) leaves every
// line as it was. Throws on failure.
class ObradaNabavneCijene {
public:
    ObradaNabavneCijene(ado::TADOConnection& conn, UvjetiObradeNabavne u) : conn_(conn), u_(std::move(u)) {}

    // The number of input lines of the processing years (the progress bar's length).
    int BrojUlaza() const;
    // koraci hears the number of input lines of each goods item as they are loaded (the bar).
    RezultatObradeNabavne Pokreni(const Javi& javi = {}, std::function<void(int)> koraci = {});

private:
    void jedinica(const QString& pj, const QString& naziv, bool repromaterijali, const Javi& javi,
                  RezultatObradeNabavne& r);
    void drugaMetoda(const QString& pj, const Javi& javi, RezultatObradeNabavne& r);
    void uslugeIRacuni(const QString& pj);
    void repromaterijali(const QString& pj, const Javi& javi, RezultatObradeNabavne& r);

    ado::TADOConnection& conn_;
    UvjetiObradeNabavne u_;
    std::function<void(int)> koraci_;
};

} // namespace goods::alati
