#pragma once

// The posting of the main cash desk into a ledger: every cash voucher of the entity in a period
// that the ledger has not taken yet becomes part of one ledger voucher (the cash account, the
// services' accounts by account, partner and cost centre, the VAT by rate), with an output-VAT
// book row for each service account marked "BLA" (the VAT of receipts on another account is named
// in the result's notice), and a link row per cash voucher. One run is
// one transaction: it writes the whole voucher and its links or nothing, and the links decide
// that a second run over the same period finds nothing to post.

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace ledger::blagajna {

enum class Knjigovodstvo { Financijsko, Neprofitno };

// "Financijsko" or "Neprofitno": the ledger word of the tables and of the activity texts.
QString RijecKnjigovodstva(Knjigovodstvo k);

// The ledger of the entity: the non-profit ledger for the form "Neprofitna organizacija", the
// general ledger for any other legal person, none for the rest (a craftsman).
std::optional<Knjigovodstvo> VrstaKnjigovodstva(ado::TADOConnection& conn,
                                                const QString& RadnaOrganizacijaID);

// The posting rules of one ledger in the user's cash-desk settings.
struct PravilaKnjizenjaBlagajne {
    QString DokumentID;
    QString KontoUkupnoID;
    QString KontoPDV10ID; // rates 10 and 13
    QString KontoPDV22ID; // rates 22 and 25
    QString KontoPDV23ID; // rate 23
    QString KnjigaID;
    QString Opis;
    bool NeDodavatiPDVKodPrihoda = false;
    bool potpuna = false; // every rule the posting needs is set
};

// The rules of the database user (UserID of BlagajnaPostavke) for the ledger.
PravilaKnjizenjaBlagajne UcitajPravila(ado::TADOConnection& conn, int UserID, Knjigovodstvo k);

// The refusal shown when the ledger's rules are incomplete.
QString PorukaNepotpunihPravila(Knjigovodstvo k);

// The period the dialog proposes: from the first voucher after the latest one already posted
// into the ledger (today when none), up to the date of the entity's last voucher (today when none).
std::pair<QDate, QDate> PredlozeniPeriod(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                         Knjigovodstvo k, const QDate& danas);

struct RezultatKnjizenjaBlagajne {
    QString ZaglavljeID; // the new ledger voucher; empty when nothing was posted
    int Broj = 0;
    int Stavaka = 0;
    int Vezanih = 0; // cash vouchers linked to it
    // The VAT of receipts that the voucher carries but the output-VAT book does not (their service's
    // account is not marked "BLA"): the accounts, the cash vouchers and what to set; empty when none.
    QString Upozorenje;
};

// Posts the period into the ledger as one voucher dated naDatum, numbered in the sequence of its
// own year; the links carry the day of the run (deleting the voucher deletes them). Nothing to post (no
// receipt and no payment) writes nothing and answers an empty voucher. Throws on a database error after
// rolling everything back; so does an item whose service has no account in the ledger's chart (the
// general chart's KontoID, the non-profit chart's NeprofitnoKontoID), with a message naming the
// services and the field of the services' register to set.
RezultatKnjizenjaBlagajne ProknjiziBlagajnu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                            Knjigovodstvo k, const PravilaKnjizenjaBlagajne& pravila,
                                            const QDate& odDatuma, const QDate& doDatuma,
                                            const QDate& naDatum, const QDate& danas);

} // namespace ledger::blagajna
