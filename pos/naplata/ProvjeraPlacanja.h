#pragma once

// The checks before a receipt is issued from the payment dialog: the split against the total
// and the items, the choices each method needs (card kind, document, partner and buyer), the
// till's settings for them, the paragon mark and the transaction-account payment. Every
// failed check adds its line, so the cashier sees all problems at once. `Procitaj` gathers
// what the checks read from the database; the checks themselves are plain.

#include "pos/prodaja/TempTablice.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace pos::naplata {

struct PodaciProvjere {
    prodaja::PlacanjaZaglavlja placanja;
    int brojStavki = 0;
    rtl::Currency iznosStavki; // the sum of the items' line amounts
    int broj = 0;
    QString datum;
    int pozicija = 0; // the header's
    // The positions of the items paid, in line order, and whether a header row of the last
    // one's position exists.
    QList<int> pozicijeStavki;
    bool postojiZaglavljeZadnjeStavke = false;
    QString RadnaOrganizacijaID;
    QString PoslovniPartnerID, PoslovniPartnerKontaktID, MjestoTroskaID, DokumentFakturiranjaID, KarticaID;
    QString Opis1, Opis3, Opis4, Opis6, FisOznakaParagonRacuna;
    bool PPKupacGradanin = false;
    // The dialog's choices as shown (lookup boxes not empty) and its flags.
    bool izabranPartner = false, izabranKontakt = false, izabranDokument = false, izabranaKartica = false;
    bool epayPosTerminal = false;
    bool paragonOznacen = false;
    // The till's settings.
    bool ObavezanUnosPoslovnogPartnera = false;
    QString DefNaDokumentNacinPlacanjaID, DefDokumentNaKreditID;
    // The chosen document kind and partner.
    QString klasaDokumenta;
    bool partnerNeDozvoljavaDokument = false;
    int brojKontakataPartnera = 0;
    QString defDokumentKontakta, defDokumentPartnera;
    // The entity's main bank account and the goods that need a partner.
    QString glavniRacun;
    int robaSObveznimPartnerom = 0;
};

// Reads the header row (by its ID when given, else the position's), the position's items (of
// the course paid alone), the till and the entity into the checks' data. The dialog's choices
// and flags are the caller's; `DopuniPodatkeIzbora` then reads what they imply.
PodaciProvjere ProcitajPodatkeProvjere(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t,
                                       int pozicija, std::optional<int> slijed = std::nullopt,
                                       const QString& zaglavljeID = {});
// The chosen partner's, contact's and document kind's facts, and the goods that need a
// partner when none is chosen.
void DopuniPodatkeIzbora(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t, PodaciProvjere& p);

// The checks that ask or show their own box, in their place among the others. Unset: the
// step passes.
struct KoraciProvjere {
    // The buyer's default document differs from the one chosen while nothing failed yet:
    // true to go on.
    std::function<bool()> nastavitiSDokumentom;
    // The contact's monthly limit; false refuses.
    std::function<bool()> mjesecniLimit;
    // The buyer's deferral and document limits and unpaid invoices, then the approvals; run
    // only while every check passed; false refuses.
    std::function<bool()> limitiPartnera;
};

// The box a refused check sends the cashier to.
enum class FokusProvjere { Dokument, Kartica, Partner, OznakaParagona };

struct IshodProvjerePlacanja {
    QStringList greske; // the lines "- ...", in the order of the checks
    // The box of the last refused check that names one (the checks move the focus in their
    // order, so the last one's box keeps it).
    std::optional<FokusProvjere> fokus;
    bool uspjeh = true; // false also when a check refused in a box of its own
    // The question about the buyer's default document was asked.
    bool pitajZaDokument = false;
    // The items belong to another position whose header row exists: that row is the receipt's.
    std::optional<int> pozicijaZaglavlja;
    bool ispravno() const { return uspjeh && greske.isEmpty(); }
};

IshodProvjerePlacanja ProvjeriUpisano(const PodaciProvjere& p, const KoraciProvjere& koraci = {});

// The workstation's clock against the latest change of the till's receipts: more than an hour
// behind it, `poruka` is the box to show and, unless the general settings leave the clock
// unchecked, the receipt may not be issued (`zaustavi`).
struct IshodSistemskogVremena {
    QString poruka;
    bool zaustavi = false;
};
IshodSistemskogVremena ProvjeriSistemskoVrijeme(ado::TADOConnection& conn, const QDateTime& sada);

// The monthly spending limit of the buyer's contact: the sales documents of the receipt's kind
// and contact in the calendar month of the receipt, plus the amount on document, against the
// contact's limit. Without a contact or limit it passes with no box; otherwise `poruka` is the
// box to show either way. Database errors reach the caller.
struct IshodLimita {
    bool dopusteno = true;
    QString poruka;
};
IshodLimita ProvjeriMjesecniLimit(ado::TADOConnection& conn, const QString& PoslovniPartnerKontaktID,
                                  const QString& DokumentFakturiranjaID, const QDate& datum,
                                  rtl::Currency iznosNaDokument);

// What the buyer's limits and unpaid invoices read of the database.
struct PodaciLimitaPartnera {
    rtl::Currency limitOdgode, limitDokumenta, InitIznosLimita;
    rtl::Currency promet; // the partner's sales turnover so far
    int odobreniBrojNeplacenih = 0;
    int brojNeplacenih = 0;          // open invoices counted over all accounts
    bool razdobljeKnjizenja = false; // the user's ledger period has both dates
    QDate knjizenjeOd, knjizenjeDo;
    QString kontoOtvorenih;  // the account watched for the partner's open items
    rtl::Currency neplaceno; // the open balance on that account
    QString domacaValuta;
};

// Reads them for the receipt's partner on the receipt's date (nothing without a partner).
PodaciLimitaPartnera ProcitajLimitePartnera(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                            const QString& PoslovniPartnerID, const QDate& datum);

// The deferral and document limits and the unpaid invoices of the buyer, checked only while
// every earlier check passed. A refusal stops at its own box; each question is asked in turn
// and a "no" refuses; when all passed the approvals are shown, the deferral one first.
struct IshodLimitaPartnera {
    QString odbijanje;
    QString pitanjeBrojNeplacenih; // the grid question's title, empty when not asked
    QString pitanjeNeplaceno;      // likewise, asked only after a "yes" to the first
    QStringList odobrenja;
};
IshodLimitaPartnera ProvjeriLimitePartnera(const PodaciProvjere& p, const PodaciLimitaPartnera& l);

// The grid question "OTVORENE STAVKE" with the partner's open items (one row each) of the
// account, or of all accounts when empty; true on "Da".
bool PotvrdiOtvoreneStavke(QWidget* owner, ado::TADOConnection& conn, const QString& naslov,
                           const QString& RadnaOrganizacijaID, const QString& PoslovniPartnerID,
                           const QString& konto, const PodaciLimitaPartnera& l);

// The box shown when a check failed.
QString PorukaProvjere(const QStringList& greske);

inline constexpr char kPitanjeDokumentaPartnera[] =
    "Inicijalni dokument nije pretpostavljeni dokument za poslovnog partnera.\r\n\r\nŽelite nastaviti s "
    "izdavanjem "
    "računa?";
inline constexpr char kDokumentNijePretpostavljeni[] =
    "- Inicijalni dokument nije pretpostavljeni dokument za poslovnog partnera.";

} // namespace pos::naplata
