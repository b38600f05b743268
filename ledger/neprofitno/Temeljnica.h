#pragma once

// The vouchers of the non-profit ledger (NeprofitnoZaglavlja with its items NeprofitnoStavke), and
// of the craftsmen's books over their own tables of the same pattern (the ledger given): the
// proposed number, the checks of a header and of an item by the kind of its account, the
// refusals of changing and deleting, and the posting of a whole voucher. A voucher is posted in
// one transaction under the lock of its entity, document kind and year, so that its number is
// taken once and its items are all written or none; the database holds the posting period for
// every writer.

#include "framework/Odbijanje.h"
#include "ledger/Knjige.h"
#include "ledger/knjizenje/Zatvaranje.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace ledger::neprofitno {

struct StavkaTemeljnice {
    QString KontoID, PoslovniPartnerID, MjestoTroskaID, FondID, Opis;      // FondID: a ledger with funds
    QString Dugovni = QStringLiteral("0"), Potrazni = QStringLiteral("0"); // decimal texts, "." for the comma
};

struct Temeljnica {
    QString RadnaOrganizacijaID, DokumentID;
    int Broj = 0; // 0: the next number of the kind in the year of Datum
    QDate Datum;
    std::vector<StavkaTemeljnice> Stavke;
};

// A statement over the ledger's own tables: {P} stands for its prefix, {K} for its chart of
// accounts, {F} and {f} for the fund's column and value of an item where the ledger keeps funds
// (", FondID" and ", CAST(NULLIF(:f, '') AS uuid)"), nothing elsewhere.
QString SqlKnjige(QString sql, const Knjiga& k);

class PravilaTemeljnice {
public:
    explicit PravilaTemeljnice(ado::TADOConnection& conn, const Knjiga& knjiga = Neprofitno())
        : conn_(conn), knjiga_(knjiga) {}

    // The highest number + 1 of the entity's vouchers of the kind in the year of the date (1
    // without any).
    int PredlozeniBroj(const QString& radnaOrganizacijaID, const QString& dokumentID,
                       const QDate& datum) const;
    // "Već postoji zaglavlje s tim brojem." (field "Broj") or the ledger's posting-period check of
    // the date (knjizenje::Temeljnica::ProvjeriZaglavlje, field "Datum"); allowed when it may be saved.
    framework::Odbijanje ProvjeriZaglavlje(const QString& zaglavljeID, const QString& radnaOrganizacijaID,
                                           const QString& dokumentID, int broj, const QDate& datum) const;
    // The item as its account's kind takes it (the partner or the profit centre cleared where the
    // kind takes none), and the refusal: "Niste odabrali poslovnog partnera." (field
    // "PoslovniPartnerID"), "Niste odabrali profitni centar / mjesto troška." ("MjestoTroskaID"),
    // "Niste upisali iznos." ("Dugovni"). Whether it is an open item.
    struct ProvjeraStavke {
        framework::Odbijanje Odbijanje;
        bool Otvorena = false;
    };
    ProvjeraStavke ProvjeriStavku(StavkaTemeljnice& s) const;
    // The name of the kind of an account ("Analitički", "Sintetički", ...), empty without one.
    QString VrstaKonta(const QString& kontoID) const;
    // Which of an item's partner and profit centre the kind of its account lets the user type:
    // "Analitički" the partner, "Mjesto troška" the profit centre, "Analitički s mjestom troška"
    // both, "Sintetički" neither (the locked one emptied); nullopt for any other kind, which
    // leaves the columns as they are.
    struct PoljaStavke {
        bool Partner = false, MjestoTroska = false;
    };
    static std::optional<PoljaStavke> PoljaPoVrstiKonta(const QString& vrsta);
    // "Stavka je zatvorena i ne može se mijenjati." for a matched item with a partner.
    framework::Odbijanje ProvjeriIzmjenuStavke(const QString& stavkaID) const;
    // The VAT-book numbers that keep an item (or, zaglavljeID set, any item of a voucher).
    framework::Odbijanje ProvjeriBrisanje(const QString& zaglavljeID, const QString& stavkaID) const;

    // The datasets the journal window opens over the ledger's tables: the document kinds with
    // their description and type, the vouchers of a kind in the posting period (:ro, :dok, :od,
    // :do) with the partner, profit centre and description of their first item and their sums,
    // the chart by code and by name, the funds, the active partners, the entity's profit centres
    // (:ro), a voucher's items (:ID).
    QString SqlVrsteDokumenata() const;
    QString SqlZaglavlja() const;
    QString SqlKonta() const;
    QString SqlKontaPoNazivu() const;
    QString SqlFondovi() const;
    static QString SqlPoslovniPartneri();
    static QString SqlMjestaTroska();
    QString SqlStavke() const;
    // The open items of the entity in the posting period (:ro, :od, :do) on the item's account and
    // partner (:konto, :partner) that it may be matched with: from entry (izUnosa) only those of
    // another document type (:tip); while the item has an open part, only those the mode lets
    // through (nacin, with :xd, :xp and :tol).
    QString SqlOtvoreneStavke(bool izUnosa, std::optional<knjizenje::NacinZatvaranja> nacin) const;
    // The candidates' query with its parameters: the entity, the posting period (open-ended
    // where the settings give no date), the item's account, partner and open parts, the document
    // type of the voucher's kind and the tolerance of the approximate mode.
    struct KandidatiZatvaranja {
        bool IzUnosa = false;
        std::optional<knjizenje::NacinZatvaranja> Nacin;
        QString RadnaOrganizacijaID, KontoID, PartnerID, TipDokumentaID;
        QDate Od, Do;
        knjizenje::OtvoreniIznosi X;
        rtl::Currency Tolerancija;
    };
    void PripremiOtvoreneStavke(ado::TADOQuery& q, const KandidatiZatvaranja& k) const;

    // Whether the voucher's debit and credit sums agree (a voucher without items does).
    bool Uparena(const QString& zaglavljeID) const;
    // The sums of a voucher's items and of their open parts (all 0 for none).
    struct SumeStavki {
        rtl::Currency Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren;
    };
    SumeStavki Sume(const QString& zaglavljeID) const;
    // The description ("URA", "IRA", "BLA", ...) and the type ("Dugovni", "Potražni") of an
    // account, trimmed; empty without an account or without one.
    QString OpisKonta(const QString& kontoID) const;
    QString TipKonta(const QString& kontoID) const;
    // The name of the document kind that the user's setting "{P}Postavke.Stupac" names (the
    // user's settings row made first when he has none), empty when the setting names none of
    // the ledger's.
    QString NazivZadanogDokumenta(const QString& zadanaPostavka) const;
    // A voucher as the log names it: "<number> od DD.MM.YYYY - <kind's name>", empty without one.
    QString OznakaTemeljnice(const QString& zaglavljeID) const;

private:
    ado::TADOConnection& conn_;
    const Knjiga& knjiga_;
};

// Posts the voucher: the header's and every item's checks, then the header and the items (each
// analytic item open for its amounts) in one transaction. Throws std::runtime_error with the
// first refusal, ado::EDatabaseError when the database refuses (the posting period); nothing is
// written then. The new header's key.
QString Proknjizi(ado::TADOConnection& conn, const Temeljnica& t, const Knjiga& knjiga = Neprofitno());

// A copy of a voucher dated on datum, numbered next in its kind and year: its items posted anew
// through Proknjizi (each analytic item open for its amounts), and the VAT-book rows of its items
// copied onto the new items without their book numbers; all in one transaction. The new header's
// key; the refusals as Proknjizi's.
QString KopirajTemeljnicu(ado::TADOConnection& conn, const QString& zaglavljeID, const QDate& datum,
                          const Knjiga& knjiga = Neprofitno());

} // namespace ledger::neprofitno
