#pragma once

// The confirmation of the storno dialog: the checks of the storno path, then for each receipt
// (the selected one, or a range of numbers for the administrator) its storno built and paid
// through the sale screen's payment flow and, when asked, its replacement with another payment
// method or today's tax rates built and paid the same way. Nothing is written before every
// check passed; a failure inside the run is told per receipt and the run goes on.

#include "pos/nakon/PripremaRacuna.h"

#include <QString>
#include <functional>

namespace pos::nakon {

struct PostavkeStorna {
    bool samoStorniraj = true;         // storno only; else a change of the payment method
    bool promjenaStorniranjem = false; // the payment method is changed by storno and a new receipt
    bool raspon = false;               // a range of receipt numbers (administrator)
    bool noviPDV = false;              // replacements with today's tax rates (administrator)
    int od = 0, doBroja = 0;
    int godina = 0;
    NoviNacinPlacanja nacin = NoviNacinPlacanja::Gotovina;
    QString KarticaID;
};

class StorniranjeRacuna {
public:
    StorniranjeRacuna(ado::TADOConnection& conn, OkvirIspravka okvir);

    // The sale screen's payment flow on a position; true when the receipt there was paid.
    // `noviRacun` marks the receipt that replaces a cancelled one.
    std::function<bool(int pozicija, bool odmahIspisi, bool promjenaNacinaPlacanja, bool noviRacun)> placanje;
    // A Yes/No question and a message of the run.
    std::function<bool(const QString& pitanje)> pitaj;
    std::function<void(const QString& poruka)> javi;

    // The receipts of the year (and range) of the till, unit and kind, newest first.
    QString UpitRacuna(const PostavkeStorna& p) const;
    // The storno path for the selected receipt (or the range); the number of stornos issued.
    int Potvrdi(const QString& odabraniRacunID, const PostavkeStorna& p);

private:
    ado::TADOConnection& conn_;
    OkvirIspravka okvir_;
};

inline constexpr char kNijeUspjelaPromjena[] = "Promjena podataka fiskaliziranom računu nije uspjela.";
inline constexpr char kNijeUspioPDV[] = "Primijena novog PDV-a na računu nije uspjela.";

} // namespace pos::nakon
