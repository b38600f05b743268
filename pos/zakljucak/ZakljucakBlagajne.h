#pragma once

// The closing of a till day written whole: the day's status row marked closed (only by the
// workstation that finds it still open: the mark is one conditional update, so of two
// workstations closing at once one closes and the other is refused), the day's collective
// sales document given the posting status "Z" and, in the changeover, the cash split stored.
// One transaction: a closing that fails or is killed half-way leaves the day open.

#include "funkcije/StatusBlagajne.h"

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::zakljucak {

struct UvjetiSalda;

enum class IshodZakljucka {
    Zakljucen,          // marked closed now
    PonovljenZakljucak, // closed before the run: the sales document closed again
    BezStatusa,         // no status row: nothing marked
    ZakljucioDrugi      // another workstation closed the day since it was read: nothing written
};

// The refusal of the options before anything is asked or written; empty when they serve.
struct OpcijeSalda {
    QString PoslovnaJedinicaNaziv, BlagajnaOznaka;
    bool datumIspravan = true;
    bool zakljucak = false;
    bool jedanDjelatnik = false, jednaSmjena = false;
    QString DjelatnikOznaka, SmjenaOznaka;
    bool rasponBrojeva = false;
    QString OdBroja, DoBroja; // the numbers the two receipt lookups stand on
};
QString ProvjeriOpcijeSalda(const OpcijeSalda& o);

// The refusal when the day's receipts are not ready for closing; empty when they are.
QString ProvjeriRacuneZaZakljucak(ado::TADOConnection& conn, const UvjetiSalda& u, int brojPrekinutih);

class ZakljucakBlagajne {
public:
    explicit ZakljucakBlagajne(ado::TADOConnection& conn) : conn_(conn) {}

    // bioZakljucen: the day's state read at the start of the run. gotovina: the changeover's
    // cash split of a day closed now.
    IshodZakljucka Zakljuci(const UvjetiSalda& u, bool bioZakljucen,
                            const std::optional<funkcije::GotovinaBlagajne>& gotovina = std::nullopt);

private:
    ado::TADOConnection& conn_;
};

inline constexpr char kZakljucioDrugi[] =
    "Blagajnu je za izabrani datum u međuvremenu zaključio drugi korisnik.\r\n\r\n"
    "Zaključak POS blagajne nije ponovljen.";

} // namespace pos::zakljucak
