#pragma once

// A bill or an offer from what the receptionist selected in the overview: the accommodation of
// the stays (each night at the price list valid that night), the tourist tax of the check-outs
// (per guest and night by the guest's category), the return of the advances and the lines of the
// extras, written as one sales document through the sales routine, with the links back into the
// stays, the extras marked billed and their charge documents, all in one transaction.

#include <QDate>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace reception {

// What the run bills and the header the dialog confirmed.
struct ZahtjevRacuna {
    QStringList smjestaji; // stays (their rows' keys), in selection order
    QStringList odjave;    // check-outs whose tourist tax is billed
    QStringList dodatno;   // extra documents (sales headers addressed to the room and the guest)
    bool ponuda = false;   // an offer: no links back into the stays and check-outs
    // Before the header's dialog (no kind chosen yet): the bill may be a cash bill (a cash-bill kind
    // is proposed to the buyer's status).
    bool mozeGotovinski = false;
    QString radnaOrganizacijaID, poslovnaJedinicaID, dokumentID;
    QString sobaID, gostID; // the bill's partner (the room) and its contact (the guest)
    QString fakturiraID, nacinPlacanjaID;
    QDate datum, valuta;
    QString korisnik;
};

// What the run wrote.
struct NapravljeniRacunRecepcije {
    QString id;
    int broj = 0;
    double iznos = 0;
    // The stays whose stored total differs from their billed lines ("Izlazni iznos [...]").
    QStringList razlike;
    // "Formirani dokumenti zaduženja:" and the list, when charge documents were made.
    QString zaduzenja;
    QStringList bezNabavneCijene;
};

// A run refused before anything was written, with the message for the user.
class ERacunRecepcije : public std::runtime_error {
public:
    explicit ERacunRecepcije(const QString& poruka)
        : std::runtime_error(poruka.toStdString()), poruka_(poruka) {}
    const QString& poruka() const { return poruka_; }

private:
    QString poruka_;
};

// The check-outs without a check-out moment are checked out now (before anything is asked).
int OdjaviNeodjavljene(ado::TADOConnection& conn, const QStringList& odjave);
// The check-outs of the selection that bill tourist tax: those whose stay spans at least a day.
QStringList OdjaveZaPristojbu(ado::TADOConnection& conn, const QStringList& odjave);

// What a bill of the selection needs before anything is asked or written, every missing item in
// one message (empty when nothing is missing): the entity's VAT position today known (the cash
// bills' window refuses without it, in the same words, alone); when a chosen check-out owes tourist
// tax, the goods item the general settings bill it on; before the header's dialog, an active clerk
// for its "Fakturira:"; and for a cash bill (the chosen kind's class, or before the dialog
// `mozeGotovinski`) what the cash bills' window refuses it for: the entity's fiscalization date and
// the unit's fiscal marks (the kind's too once chosen), fiscalization in force today, and in the overview
// (not in the run) the premises registered with the tax administration (the service asked, as the
// window asks it). The unit is `poslovnaJedinicaID`, the one the bill is issued from.
enum class TrenutakPreduvjeta {
    Upis,          // the run itself, before it writes
    PrijeDijaloga, // the overview, before the run's first dialog: also the clerk and the premises
    PoDijalogu     // the overview, the header as the dialog confirmed it: also the premises
};
QString PreduvjetiRacuna(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                         const ZahtjevRacuna& z, TrenutakPreduvjeta trenutak = TrenutakPreduvjeta::Upis);

// The reasons that stop a run ("- broj plaćenih smještaja: N." ...); empty when none.
QString RazloziProtivRacuna(ado::TADOConnection& conn, const ZahtjevRacuna& z);
// The warnings asked before a common bill ("- Izabrali ste smještaj za više gostiju." ...).
QString UpozorenjaRacuna(ado::TADOConnection& conn, const ZahtjevRacuna& z);
// The confirmation's summary: "Smještaj:", "Boravišna pristojba:" and "Dokumenti:" with their lines.
QString SazetakRacuna(ado::TADOConnection& conn, const ZahtjevRacuna& z);
// The question of the confirmation (the bill's or the offer's).
QString PitanjeRacuna(const QString& sazetak, bool ponuda);

// The buyer's status and payment kind a run was started with.
struct KupacRacuna {
    bool ponuda = false;
    bool gradanin = false;   // a private buyer
    QString vrstaPlacanja;   // "Gotovinski račun", "Transakcijski" ...
    QString filterDokumenta; // the kind the overview's document filter is on (empty: all)
    bool gotovinski() const { return vrstaPlacanja.trimmed() == QStringLiteral("Gotovinski račun"); }
};

// The kind a run proposes before its dialog: the kind the overview's filter kind generates into,
// else the settings' cash-bill kind, else "Računi" ("Ponude" for an offer); empty when none.
QString PrvaVrstaRacuna(ado::TADOConnection& conn, const KupacRacuna& k);
// The kind the dialog opens on: "Računi" for a payment other than cash (a private buyer paying
// "Transakcijski" the settings' transactional kind when set), the settings' cash-bill kind for a
// cash payment, "Ponude" for an offer; the first choice where the one named is missing.
QString VrstaRacunaDijaloga(ado::TADOConnection& conn, const KupacRacuna& k, const QString& prva);
// The condition on the kinds' class (`Klasa`) and flags the dialog's kind list offers.
QString UvjetVrstaRacuna(const KupacRacuna& k);

// Writes the bill or offer; ERacunRecepcije when it is refused (a reason above, a missing kind,
// unit or date) or when what follows the written document fails ("Upis stavki nije uspio ..."),
// the database's error when the document itself is not written; either way nothing is written.
NapravljeniRacunRecepcije NapraviRacun(ado::TADOConnection& conn, const ZahtjevRacuna& z);

} // namespace reception
