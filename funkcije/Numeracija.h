#pragma once

// Next numbers of documents, items, accompanying documents and registry codes, and the
// header facts the document forms read or repair.
//
// A number is the highest number in use + 1, as the rule of each counter says; on top of
// the rule, a number handed to one connection is not handed to another while that
// connection lives and has not asked for the next one (see SljedeciBroj), so two
// workstations never receive the same number.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Next `Broj` of a document of the kind in the ledger ("Financijsko", "Neprofitno",
// "Obrtnici", "Fakturiranje", "POS", "Blagajna"; exact case) for the entity and the calendar
// year of the date (and the business unit for sales, also the register for the till; the
// cash desk, in BlagajnaID, for the main cash desk's vouchers). 0 for
// another ledger word, a missing key and any database error.
int DajSljedeciBrojDokumenta(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& DokumentID, const QString& Knjiga,
                             const QString& PoslovnaJedinicaID, const QDateTime& Datum,
                             const QString& BlagajnaID);

// Next `Broj` of a sales document (FakturiranjeZaglavlja) of the kind, entity, business unit
// (empty: headers without one) and calendar year. Every path that numbers sales documents
// (screens, saves, stornos, generators, imports, the till) takes this routine: one lock key
// per counter, and a number handed to a live connection is not handed to another (see
// SljedeciBroj). Inside a transaction the counter stays locked to its end. Throws on a
// database error; std::invalid_argument for a missing kind or entity.
int SljedeciBrojDokumentaProdaje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& DokumentID, const QString& PoslovnaJedinicaID, int Godina);

// The statement time-out, in seconds, of a number's counting: it may scan a large year of
// documents.
constexpr int kSekundiBrojanja = 120;

// The same counter as the database's numbering function takes it (its lock key and the statement
// of its highest number), for a statement that numbers and writes a header in one go:
// `FunkcijeSljedeciBroj(kljuc, upit, NULL)`. Throws std::invalid_argument as above.
struct BrojacProdaje {
    QString kljuc;
    QString upit;
};
BrojacProdaje BrojacDokumentaProdaje(const QString& RadnaOrganizacijaID, const QString& DokumentID,
                                     const QString& PoslovnaJedinicaID, int Godina);

// The number of a till receipt being written: the highest number of the receipts written of
// the entity, kind, unit and till in the year of the date, + 1, taken under the lock of the
// till's counter, which holds to the end of the transaction (so the receipt must be written in
// it). Numbers handed out for receipts still being rung up do not count, so issued receipts are
// numbered without gaps. 0 for a missing key; throws outside a transaction and on a database
// error.
int BrojIzdanogRacunaBlagajne(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& DokumentID, const QString& PoslovnaJedinicaID,
                              const QString& BlagajnaID, const QDateTime& Datum);

// Next `RedniBroj` of an item of the header; only the ledger "Fakturiranje". 0 otherwise.
int DajSljedeciRedniBrojStavke(ado::TADOConnection& conn, const QString& ZaglavljeID, const QString& Knjiga);

// Next `BrojPratecegDokumenta` of the till's receipts of the unit and register in the year.
int DajSljedeciBrojPratecegDokumenta(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const QString& PoslovnaJedinicaID, const QString& BlagajnaID,
                                     const QDateTime& Datum);

// Next registry code: prefix + number. Mode 1 takes the first gap above an existing number
// (else continues as mode 2), mode 2 the highest number + 1 (with the extra condition, a
// ready SQL condition written by the calling code). The number is written with the mask of
// `FormatBroja` (e.g. "00000") when one is given. On a failure, or when the bare number is
// taken already, a message and a silent abort (ado::EAbort). Table and column must be
// plain names.
QString DajSljedeciBrojOznake(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                              const QString& Prefiks, const QString& DodatniUvjet, int Mod,
                              const QString& FormatBroja);

// `Datum` of the sales header; an invalid date-time (the zero date) for none.
QDateTime DajDatumDokumenta(ado::TADOConnection& conn, const QString& ZaglavljeID);
// `Datum` of the header of the ledger prefix ("Fakturiranje", "POSBlagajna", "Financijsko",
// "Neprofitno", "Obrtnici"); the zero date for another prefix or no row.
QDateTime DajDatumZaglavlja(ado::TADOConnection& conn, const QString& Prefiks, const QString& ZaglavljeID);

// The class name of a document kind; empty when none.
QString DajNazivKlaseDokumenta(ado::TADOConnection& conn, const QString& DokumentID);

// The receipt kind name of the entity (used by the receipt templates).
QString POSRacunDajVrstuRacuna(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);

// Recomputes IznosUkupnoPotrazuje of the entity's sales headers (all, or those dated in the
// period) where it differs; writes the activity log. False after the message on failure.
bool AzurirajIznosUkupnoPotrazuje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, bool Sve,
                                  const QDate& OdDatuma, const QDate& DoDatuma);

// Copies the fiscal data (issue time, protective code, JIR) of the till receipt onto the
// sales header issued with it. True when the update ran.
bool PrepisiFiskalnePodatkeURacun(ado::TADOConnection& conn, const QString& POSZaglavljeID,
                                  const QString& FakturiranjeZaglavljeID);

} // namespace funkcije
