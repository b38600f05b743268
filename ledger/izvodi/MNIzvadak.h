#pragma once

// The FINA "MN" bank statement: a fixed-width text file (Windows-1250), one 1000-character
// record per line, the record type in positions 998 to 1000. The reader takes the fields of
// the program's record list (recPodaciMNIzvatka) and checks the file as a whole before anything
// is shown: a line of another length, a record type it does not know, an amount that is not
// digits, a sign that is neither "+" nor "-", or an account's totals record ("907") whose debit
// or credit turnover or number of transactions differs from its own transactions is refused
// with the number of the line. A statement of several accounts (groups of a "903", its "905"s
// and its "907") is read whole. Blank lines are skipped; the file's own leading and closing
// records ("900", "909", "999") carry nothing the statement shows.

#include "platform/rtl/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace ledger::izvodi {

// A field of a record: its name, first position (from 1) and length.
struct PoljeMNIzvatka {
    const char* naziv;
    int od;
    int duljina;
};
// The program's record list: the header "903", the transactions "905" and the totals "907".
const QVector<PoljeMNIzvatka>& recPodaciMNIzvatka();

// The trimmed text of the named field of the line; empty for a name not in the list.
QString PodatakMNIzvadtak(const QString& linija, const QString& polje);
// "345" -> "3,45", "5" -> "0,05", "45" -> "0,45"; an empty text stays empty.
QString DeformatIzvadtkaIznos(const QString& tekst);

struct StavkaMNIzvatka {
    int Linija = 0;
    QString Racun;             // the statement's account the transaction belongs to
    QString OznakaTransakcije; // "10" debit, "20" credit
    QString RacunPlatitelja;   // the other party's account
    std::optional<rtl::Currency> Dugovni, Potrazni;
    QString VeznaOznaka, Opis;
};

struct MNIzvadak {
    // The first account's header; Racuni lists every account of the file in order.
    QString BrojRacuna;
    QString RbrIzvatka;
    std::optional<QDate> DatumIzvatka;
    QStringList Racuni;
    QVector<int> LinijeRacuna; // the line of each account's header ("903")
    QVector<StavkaMNIzvatka> Stavke;
};

// A refused file: the message names the line.
class GreskaMNIzvatka : public std::runtime_error {
public:
    GreskaMNIzvatka(int linija, const QString& poruka);
    int Linija;
};

// Reads the whole file; throws GreskaMNIzvatka for a damaged one (also for a file with no
// account's statement, a transaction type other than "10" and "20", a header's date that is no
// date).
MNIzvadak ProcitajMNIzvadak(const QByteArray& sadrzaj);
// Every account of the statement is one of the entity's own bank accounts (Racuni without a
// partner); otherwise GreskaMNIzvatka at that account's header line.
void ProvjeriRacuneIzvatka(ado::TADOConnection& conn, const MNIzvadak& izvadak,
                           const QString& radnaOrganizacijaID);

// The connection's own working tables _xtempFinancijskoObradaMNIzvatka_Zaglavlja and
// _xtempFinancijskoObradaMNIzvatka_Stavke (temporary, so statement windows of two workstations
// never touch each other's; the windows of one workstation share them): made empty.
void KreirajTemp(ado::TADOConnection& conn);
// Writes the statement into the working tables in one transaction (what was there before is
// replaced; the tables are made again when another window of the connection closed and
// dropped them), each transaction's partner found by the other party's account in Racuni; the
// header row's key.
QString UpisiMNIzvadak(ado::TADOConnection& conn, const MNIzvadak& izvadak);
// Drops the working tables.
void ObrisiTemp(ado::TADOConnection& conn);

} // namespace ledger::izvodi
