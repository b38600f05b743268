#pragma once

// The ledger voucher's model: the datasets the journal window opens (their SQL and parameters),
// every check of a voucher's and an item's save, delete, matching and reopening (refusals in the
// one shape framework::Odbijanje), the status letters and the status-menu commands.

#include "framework/Odbijanje.h"
#include "ledger/knjizenje/Stavka.h"
#include "ledger/knjizenje/Zatvaranje.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace ledger::knjizenje {

// The status letter of a voucher ("" for an open voucher, "R", "Z", "S", "A", "E", "K").
QString StatusTemeljnice(ado::TADOConnection& conn, const QString& zaglavljeID);

// Why a voucher of that status takes no change and no new or changed item: "A" (posted
// automatically) and "Z" (closed); allowed otherwise.
framework::Odbijanje ZabranaIzmjene(const QString& status);
// The same for deleting the voucher.
framework::Odbijanje ZabranaBrisanja(const QString& status);
// A voucher reserved ("R") by another user than the one asking (and not taken over by
// that user) is refused to him with who reserved it; allowed when he may change it.
framework::Odbijanje ZabranaRezervacije(ado::TADOConnection& conn, const QString& zaglavljeID,
                                        const QString& korisnik);

// The number a new voucher of the kind gets for the date: the ledger's shared counter
// (funkcije::DajSljedeciBrojDokumenta, "Financijsko"): 1 + the greatest of the entity, kind and
// calendar year, past the numbers handed to other live connections. Throws when none can be
// given.
int SljedeciBroj(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& dokumentID,
                 const QDate& datum);

// Why a voucher may not be deleted (in the order the journal asks), allowed when it may: also
// when another user than korisnik reserved it, or an item of it is matched.
framework::Odbijanje RazlogZabraneBrisanjaTemeljnice(ado::TADOConnection& conn, const QString& zaglavljeID,
                                                     bool uPeriodu, const QString& korisnik);
// Holds the VAT-book rows of the items that the query `stavke` selects (with the parameter :id)
// until the transaction ends and says why a number one of them was given for the tax
// administration forbids deleting it, as the table holds it now; allowed when none has one.
framework::Odbijanje ZabranaBrisanjaBrojaKnjige(ado::TADOConnection& conn, const QString& stavke,
                                                const QString& id);
// Deletes a voucher in one transaction: its e-invoices released (a failure there is refused with
// "Nije uspjelo brisanje veze u e-računima." and what the database said), its items with their VAT-book rows
// and the header. A VAT-book row numbered meanwhile for the tax administration keeps the voucher: the answer
// says why, allowed when the voucher is deleted.
framework::Odbijanje ObrisiTemeljnicu(ado::TADOConnection& conn, const QString& zaglavljeID);

// A voucher made from another (storno, copy): its ID, or why none was made.
struct NovaTemeljnica {
    QString ID;
    framework::Odbijanje odbijanje;
};

// The commands of the status menu on one voucher. Each writes in one transaction and says
// with its answer what it did; the refusals are the journal's messages.
struct NaredbeTemeljnice {
    ado::TADOConnection& conn;
    QString korisnik; // the login written into the reservation

    // "Zaključi temeljnicu": a balanced voucher with no status, "R" or "E" becomes "Z";
    // an unbalanced one is refused with "Temeljnica nije uparena." (allowed when closed or
    // when nothing happens). The status is read under the header's lock, so a storno written
    // meanwhile stays "S".
    framework::Odbijanje Zakljuci(const QString& zaglavljeID);
    // "Rezerviraj temeljnicu": an open voucher becomes "R" for the user; a reserved one, for
    // a user with the right KontrolaStatusaDokumenata who says Yes to pitaj(question), is
    // taken over. True when something was written. An open voucher's status is read under the
    // header's lock, like the close's.
    bool Rezerviraj(const QString& zaglavljeID, bool kontrolaStatusa,
                    const std::function<bool(const QString&)>& pitaj);
    // "Poništi status temeljnice" (sveStatuse false: any status but "K"; true: Ctrl+Shift+X).
    bool PonistiStatus(const QString& zaglavljeID, bool sveStatuse);
    // "Storniraj temeljnicu": a voucher with no status, "Z" or "R" gets a storno voucher of
    // the date with the items negated (and their VAT-book rows), and becomes "S". The status
    // is read under the header's lock, so two workstations never both cancel it. The new
    // voucher's ID; a status changed meanwhile to one that does not allow it is refused with
    // "Temeljnica nije stornirana jer joj je u međuvremenu promijenjen status." (nothing at
    // all without an ID).
    NovaTemeljnica Storniraj(const QString& zaglavljeID, const QDate& datum);
    // "Kopiraj temeljnicu  u novu": a new open voucher of the date with the same items and
    // VAT-book rows (no sequence numbers of the books). The new voucher's ID. The new items of
    // a copy and of a storno have no link: on an analytic account they start entirely open.
    NovaTemeljnica Kopiraj(const QString& zaglavljeID, const QDate& datum);
    // "Unos napomene".
    void Napomena(const QString& zaglavljeID, const QString& tekst);
    // "Osvježi temeljnicu": the header's summary from its items, open amounts of
    // non-analytic items 0, every amount rounded to two decimals.
    void Osvjezi(const QString& zaglavljeID);
};

struct PostavkeKnjizenja;

// The voucher as the journal window works on it: over the connection, of the working entity,
// asked for by the user who logged in. The screen opens the datasets whose texts these are,
// asks every check here and shows what it refuses.
class Temeljnica {
public:
    Temeljnica(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& korisnik)
        : conn_(conn), ro_(radnaOrganizacijaID), korisnik_(korisnik) {}

    // The datasets: the document kinds (the list of the ribbon's group), the vouchers of a kind in
    // the display period (:ro, :dok, :od, :do), the chart's posting accounts, the active partners
    // with their main account, the entity's cost centres (:ro, bound by PripremiMjestaTroska), the
    // projects, a voucher's items and their sums (:ID), the item being matched (:id) and the
    // e-invoice posted to a voucher (:ID).
    static QString SqlVrsteDokumenata();
    static QString SqlZaglavlja();
    static QString SqlKonta();
    static QString SqlPoslovniPartneri();
    static QString SqlMjestaTroska();
    void PripremiMjestaTroska(ado::TADOQuery& q) const;
    static QString SqlProjekti();
    static QString SqlStavke();
    static QString SqlSumeStavki();
    static QString SqlZatvaranjeStavka();
    static QString SqlERacunTemeljnice();
    // The status registry by letter (ID, Oznaka, Naziv), for the journal's filter.
    static QString SqlStatusi();
    // The list of document kinds narrowed by the ribbon's condition (the program's own action
    // table, never input) or, with an empty one, the whole list again.
    static QString SqlVrsteDokumenata(const QString& dosadasnji, const QString& uvjet);

    // The name of the document kind that the user's setting "Tablica.Stupac" names, empty when
    // the setting names none.
    QString NazivZadaneVrste(const QString& zadanaPostavka) const;

    // The balance of the bank statement's account in the calendar year: the account's name
    // (or "Saldo") and the balance, nothing when it is 0; Greska holds what the database said
    // with the query when it could not be read.
    struct SaldoKonta {
        QString Naziv;
        std::optional<rtl::Currency> Iznos;
        QString Greska;
    };
    SaldoKonta Saldo(const QString& kontoID, int godina) const;

    // A change of the voucher or of one of its items: refused by the voucher's status ("A",
    // "Z"), or by another user's reservation.
    framework::Odbijanje ProvjeriIzmjenu(const QString& zaglavljeID) const;
    // A header's save: its date in the user's posting period (field "Datum").
    static framework::Odbijanje ProvjeriZaglavlje(const PostavkeKnjizenja& postavke, const QDate& datum);
    // The date of a voucher made from the current one (storno, copy): in the posting period.
    static framework::Odbijanje ProvjeriDatumNove(const PostavkeKnjizenja& postavke, const QDate& datum);
    // Deleting the voucher: the checks in the journal's order (see RazlogZabraneBrisanjaTemeljnice),
    // then the deletion itself (its e-invoices released, its items, VAT-book rows and the header;
    // a VAT-book row numbered meanwhile keeps it); empty when it is deleted.
    framework::Odbijanje ProvjeriBrisanje(const QString& zaglavljeID, bool uPeriodu) const;
    framework::Odbijanje Obrisi(const QString& zaglavljeID) const;
    // A stored item put into edit: the voucher's checks, then a matched item.
    framework::Odbijanje ProvjeriIzmjenuStavke(const QString& zaglavljeID, const QString& stavkaID) const;
    // Whether a link names the item (false for an item not saved or a failed query).
    bool Zatvorena(const QString& stavkaID) const;
    // The item's save checks with the voucher's date (see ProvjeriStavku).
    ProvjerenaStavka ProvjeriStavku(const PostavkeKnjizenja& postavke, const QDate& datum,
                                    PodaciStavke& s) const;
    // The other vouchers of the kind in the year with an item of the same description and partner
    // (their list for the question; empty when none).
    QString IstiOpis(const QString& dokumentID, const QString& partnerID, const QString& opis,
                     const QString& zaglavljeID, int godina) const;
    // Deleting an item: its checks (see RazlogZabraneBrisanjaStavke), then the deletion with what
    // points to it (see ObrisiKnjizenje); empty when it is deleted.
    framework::Odbijanje ProvjeriBrisanjeStavke(const PostavkeKnjizenja& postavke,
                                                const QString& stavkaID) const;
    framework::Odbijanje ObrisiStavku(const QString& stavkaID) const;

    // The matching of an item (x its open amounts, none for an item in entry) against the chosen
    // counter item (y), with the amounts typed: refused without a counter item, against itself,
    // with amounts that are not numbers or that the two cannot take.
    struct Zatvaranje {
        QString StavkaID, ProtustavkaID;
        bool Unos = false; // the item is being entered (it is saved before it is matched)
        OtvoreniIznosi X, Y;
        QString Dugovni, Potrazni; // as typed
    };
    framework::Odbijanje ProvjeriZatvaranje(const Zatvaranje& z, IznosiZatvaranja* iznosi) const;
    // After a matching: the voucher of a paid R2 invoice and of a paid import invoice, as the
    // user's settings ask (a debit paired with a credit; an item in entry judged by the amounts it
    // closes with).
    void ZatvoriPlaceneRacune(const PostavkeKnjizenja& postavke, const QDateTime& datum,
                              const QString& stavka, const QString& protu, const OtvoreniIznosi& x,
                              const OtvoreniIznosi& y, rtl::Currency a, rtl::Currency b) const;
    // Reopening an item's links (sve: every link, else the one chosen): refused without a link
    // and while a voucher of a paid R2 invoice stands on the item.
    framework::Odbijanje ProvjeriOtvaranje(const QString& stavkaID, bool imaVeza, bool sve) const;

    // The item's supplier and account against the R2 accounts of the general settings, when the
    // entity does not itself account VAT by collected fees on the voucher's date.
    struct PrijedlogR2 {
        enum class Vrsta { Nista, KontoR2R2, OznaciPartnera } Vrsta = Vrsta::Nista;
        QString KontoID; // the supplier's R2 account (KontoR2R2)
    };
    PrijedlogR2 ProvjeriR2Dobavljaca(const QString& partnerID, const QString& kontoID,
                                     const QDate& datum) const;
    // Marks the supplier in the master data as accounting VAT by collected fees.
    void OznaciObracunPoNaplati(const QString& partnerID) const;

    // Whether a sales document was posted into the voucher, and that document (its header, its
    // kind and the kind's name); nullopt when none.
    bool ImaRacunProdaje(const QString& zaglavljeID) const;
    struct RacunProdaje {
        QString ZaglavljeID, DokumentID, Dokument;
    };
    std::optional<RacunProdaje> RacunProdajeTemeljnice(const QString& zaglavljeID) const;
    // "broj od dd.mm.yyyy - vrsta" of a voucher, for the activity log.
    QString OznakaTemeljnice(const QString& zaglavljeID) const;
    // Whether the status lets the voucher be cancelled (none, "Z", "R").
    bool MozeStornirati(const QString& zaglavljeID) const;

    NaredbeTemeljnice Naredbe() const { return {conn_, korisnik_}; }

private:
    ado::TADOConnection& conn_;
    QString ro_, korisnik_;
};

} // namespace ledger::knjizenje
