#pragma once

// Interrupted receipts of the till: the per-register work tables that hold a receipt (or the
// open bills of a register's positions) until it is paid. They are ordinary tables, so they
// survive a restart and another workstation can take a receipt over.
//
// A set is one header table and three item tables sharing a prefix and a suffix:
//   _POS_<n>_Zaglavlja_<suffix>            receipts of the sale screens
//   _POS_Pozicije_<n>_Zaglavlja_<suffix>   open bills of positions
//   _RN_<n>_Zaglavlja_<suffix>             the work-order till
// with "_Zaglavlja_" replaced by "_Stavke_", "_StavkeSerijskiBrojevi_", "_StavkeAtributi_"
// for the item tables; n is the register's number, the suffix a GUID without dashes. Every
// routine accepts only names of that form (any case), so no name can carry SQL. The catalogue
// keeps the names in lower case: compare names without regard to case.

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// The header prefix of the register: "_RN_" + n + "_Zaglavlja_" with the work-order flag,
// else "_POS_Pozicije_" + n + "_Zaglavlja_" with the positions flag, else "_POS_" + n + "_Zaglavlja_".
QString FormirajNazivTempTablice(int Oznaka, bool RadniNalog, bool Pozicije);
// True for a table name of a set (with the suffix) or, with `Prefiks`, also for a bare prefix.
bool JeNazivTempTablice(const QString& naziv, bool Prefiks = false);
// The name of the set's other table: "Stavke", "StavkeSerijskiBrojevi", "StavkeAtributi" or
// "Zaglavlja" in place of the "_Zaglavlja_" part of a header name.
QString NazivTempTabliceSeta(const QString& zaglavlje, const QString& dio);

// The user tables whose names begin with the prefix, in name order.
QStringList PopisPrekinutihPOSRacuna(ado::TADOConnection& conn, const QString& Prefiks);
// The interrupted receipts of the register on the date (header row of the register and date;
// with items only, unless empty ones are counted too).
int BrojPrekinutihPOSRacuna(ado::TADOConnection& conn, const QString& BlagajnaID, bool BrojiPrazne,
                            bool Pozicije, const QDate& Datum);
// Header rows plus item rows with a negative position over every set of the register.
int BrojPrekinutihRacunaBezPozicije(ado::TADOConnection& conn, int Oznaka, bool Pozicije);
// Drops every set of the register and date whose items table is empty.
void ObrisiPraznePrekinuteRacune(ado::TADOConnection& conn, const QString& BlagajnaID, bool Pozicije,
                                 const QDate& Datum);
// Frees position n (0: all; with `AdHoc` the positions below 0) of the register (empty:
// every register of the entity). False after "Ne postoji tražena POS blagajna." when no
// register is found.
bool OslobodiPozicije(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                      const QString& BlagajnaID, int n, bool AdHoc, bool Pozicije);
// Drops every table whose name begins with one of the set's four names (attributes, serial
// numbers, items, header). False for a name without "_Zaglavlja_" or on error.
bool ObrisiSiroceTempTablice(ado::TADOConnection& conn, const QString& Naziv);
// The next free ad-hoc position: the lowest position in numeric order (integer or text column;
// values that are no integer are skipped) - 1, or -1 when that is not negative; 0 on error.
int DajNovuNajmanjuPoziciju(ado::TADOConnection& conn, const QString& Zaglavlja);
// Items on position n.
int BrojStavakaNaPoziciji(ado::TADOConnection& conn, const QString& Stavke, int n);
// Goods that require a partner among the items (of position n; of all for n < 0).
int BrojStavakaSObveznimPartnerom(ado::TADOConnection& conn, const QString& Stavke, int n);
// Positions held open (Aktivan = 1), of one position when given; -1 on error.
int BrojAktivnihPozicija(ado::TADOConnection& conn, const QString& Zaglavlja, const QString& Pozicija);
// Marks position n held (1) or free (0); false when the table does not exist or on error.
bool ZakljucajPoziciju(ado::TADOConnection& conn, const QString& Zaglavlja, int n, bool Zakljucaj);

} // namespace funkcije
