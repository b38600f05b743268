#pragma once

// Rules of the contract price lists and contract rebates of a customer: marking a list as the
// one in force, the guarded price rules of an item, the item check of a rebate agreement, the
// copy of a list or an agreement into a new one and the initialisation of a list from the one
// in force. Every write is one statement or one transaction.

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace masterdata {

// Marks the list as in force and clears the flag on every other list of the same company,
// customer and business unit whose currency is the home currency on the list's date; lists of
// other units, customers and currencies are left alone. One transaction.
void OznaciUgovorniCjenikVazecim(ado::TADOConnection& conn, const QString& cjenikID);

// An item's prices after one of them changed ("Cijena", "CijenaSPDV", "NabavnaCijena" or
// "RUC"), stopa the goods' VAT rate on the list's date, naknada the packaging return fee of the
// list's home currency. The price with VAT is rounded to the cent; the margin follows the price
// only while a purchase price is given, and a margin typed by hand moves the price only then.
struct CijeneUgovorneStavke {
    double Cijena = 0, CijenaSPDV = 0, NabavnaCijena = 0, RUC = 0;
};
CijeneUgovorneStavke PromjenaCijeneUgovorneStavke(const QString& stupac, CijeneUgovorneStavke c, double stopa,
                                                  double naknada);

// The packaging return fee of the goods in the home currency on the date (kuna before 2023).
double NaknadaRobeZaCjenik(ado::TADOConnection& conn, const QString& robaID, const QDate& datum);
// The goods' VAT rate on the date (0 without one).
double StopaRobeZaCjenik(ado::TADOConnection& conn, const QString& robaID, const QDate& datum);

// The price and price with VAT of the goods in the list in force of the same company, customer
// and business unit in the home currency on the list's date (the newest item); none without one.
std::optional<std::pair<double, double>> StaraCijenaUgovora(ado::TADOConnection& conn,
                                                            const QString& cjenikID, const QString& robaID);

// Why a rebate item cannot be saved: it names both a classifier and goods, or neither. Empty
// when it can.
QString ProvjeriStavkuRabata(const QString& klasifikatorID, const QString& robaID);

// Every item of the source list becomes an item of the new list with its running number, goods,
// rebate and promotion flags; from a kuna list into a euro list the kuna items go over at the
// rate of 31.12.2022. Then the new list is marked as in force. One transaction; answers the
// items copied.
int KopirajUgovorniCjenik(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID);

// Every item of the source agreement becomes an item of the new one with its running number,
// classifier, goods and rebate. One statement; answers the items copied.
int KopirajUgovorneRabate(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID);

// "&Inicijalizacija": the items of the first list in force (by customer name) are appended to the
// list, numbered after its last item, with their goods, price with VAT, currency and promotion
// flags; the price without VAT follows from the price with VAT at the goods' VAT rate on the
// list's date and its return fee; rebate, purchase price and margin are 0. One statement;
// answers the items added.
int InicijalizirajUgovorniCjenik(ado::TADOConnection& conn, const QString& cjenikID);

} // namespace masterdata
