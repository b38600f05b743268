#pragma once

// The stock overview: the items of a valid sales price list of a business unit (each goods
// item's latest row of the list), with its prices, purchase price and margin, the stock in the
// list's unit and in the whole entity, and the VAT rate; narrowed on the client by classifier,
// supplier, one goods item or search texts.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct CjenikPregleda {
    QString ID, PoslovnaJedinicaID, RadnaOrganizacijaID;
};

// The entity's valid price lists in the home currency of today, oldest first; of one unit when
// PoslovnaJedinicaID is not empty.
std::vector<CjenikPregleda> VazeciCjeniciPregleda(ado::TADOConnection& conn,
                                                  const QString& RadnaOrganizacijaID,
                                                  const QString& PoslovnaJedinicaID);

struct StavkaPregledaZaliha {
    QString RobaID, RobaNaziv, RobaOznaka, RobaKataloskaOznaka, RobaBarKod, JedinicaMjere;
    QString KlasifikatorID, DobavljacID, NazivDobavljaca;
    rtl::Currency Cijena, CijenaSPDV, NabavnaCijena, RUC;
    std::optional<double> RobaPorez;                     // the VAT rate; none where the goods have none
    std::optional<rtl::Currency> RobaStanje, RobaUkupno; // quantities; none without stock rows
    double RUCPostotak = 0; // RUC / NabavnaCijena x 100; 0 without a purchase price
};

// The list's items, by goods name: the active goods, each with its row of the highest number;
// the stock and the VAT rate on the date (the stock of the list's unit and of its entity).
std::vector<StavkaPregledaZaliha> StavkePregledaZaliha(ado::TADOConnection& conn,
                                                       const CjenikPregleda& cjenik, const QDate& datum);

// The narrowing: each non-empty text narrows; the names and catalogue codes by a part, the rest
// exactly.
struct FilterPregledaZaliha {
    QString RobaID, dioNaziva, oznaka, barKod, dioKataloskeOznake, KlasifikatorID, DobavljacID;
};
bool ProlaziFilter(const StavkaPregledaZaliha& s, const FilterPregledaZaliha& f);

} // namespace sales::analize
