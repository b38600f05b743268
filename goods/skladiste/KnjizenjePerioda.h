#pragma once

// The period posting of stock documents as a model: the dialog's descriptions, its statements,
// the check of the period and the kinds the posting runs over.

#include "framework/Odbijanje.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace goods::skladiste {

// One of the two period postings: the class whose kinds it posts, its caption, the message of
// its total, and its methods (the posting run of each; one method: no choice shown).
struct OpisKnjizenjaPerioda {
    const char* klasa;
    const char* naslov;
    const char* ukupno;
    QList<std::pair<const char*, const char*>> nacini; // caption, posting run
    // A second class whose kinds the dialog posts as well (none: nullptr).
    const char* drugaKlasa = nullptr;
    // Every kind posted at once runs without the run's own messages (its notes still shown).
    bool sveVrsteBezPoruka = false;
    // A run that posted something writes the activity of this module and form (none: nullptr).
    const char* aktivnostModul = nullptr;
    const char* aktivnostForma = nullptr;
};
const OpisKnjizenjaPerioda& KnjizenjePrimki();
const OpisKnjizenjaPerioda& KnjizenjeIzdatnica();

// Whether the period lies within one home-currency period (kuna up to 31.12.2022, euro after).
bool UJednojValuti(const QDate& od, const QDate& doDatuma);

class KnjizenjePerioda {
public:
    KnjizenjePerioda(ado::TADOConnection& veza, const OpisKnjizenjaPerioda& opis);

    // The dialog's one row of values.
    static constexpr const char* UpitParametara =
        "SELECT CAST(NULL AS timestamp) AS OdDatuma, CAST(NULL AS timestamp) AS DoDatuma, CAST(NULL AS uuid) "
        "AS DokumentID";
    // The kinds of the description's classes offered for one kind, by name.
    static QString UpitVrsta(const OpisKnjizenjaPerioda& opis);
    // The period's refusal: a from-date after the to-date (on "OdDatuma"), or a period across
    // the change of the home currency.
    static framework::Odbijanje ProvjeriPeriod(const QDate& od, const QDate& doDatuma);
    // Every kind of the description's classes, in name order.
    QStringList SveVrste() const;

private:
    ado::TADOConnection& veza_;
    const OpisKnjizenjaPerioda& opis_;
};

} // namespace goods::skladiste
