#pragma once

// The FINA "MN" bank statement: a fixed-width text file (Windows-1250), one 1000-character
// record per line, the record type in positions 998 to 1000. The reader takes the fields of
// the program's record list (recPodaciMNIzvatka) and checks the file as a whole before anything
// is shown: a line of another length, a record type it does not know, an amount that is not
// digits, or a closing record ("907") whose totals differ from the sums of its transactions is
// refused with the number of the line. Blank lines are skipped; the file's own leading and
// closing records ("900", "909", "999") carry nothing the statement shows.

#include "platform/rtl/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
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
    QString OznakaTransakcije; // "10" debit, "20" credit
    QString RacunPlatitelja;   // the other party's account
    std::optional<rtl::Currency> Dugovni, Potrazni;
    QString VeznaOznaka, Opis;
};

struct MNIzvadak {
    QString BrojRacuna;
    QString RbrIzvatka;
    std::optional<QDate> DatumIzvatka;
    QVector<StavkaMNIzvatka> Stavke;
};

// A refused file: the message names the line.
class GreskaMNIzvatka : public std::runtime_error {
public:
    GreskaMNIzvatka(int linija, const QString& poruka);
    int Linija;
};

// Reads the whole file; throws GreskaMNIzvatka for a damaged one.
MNIzvadak ProcitajMNIzvadak(const QByteArray& sadrzaj);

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
