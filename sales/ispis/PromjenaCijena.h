#pragma once

// The price change of the items of a contract price list: the price with VAT, the price
// without VAT and the margin (RUC) raised by an amount or a percentage, and the margin
// optionally reset to a percentage of the purchase price. Each column changes on its own.

#include <QString>
#include <optional>

namespace ado {
class TDataSet;
}

namespace sales::ispis {

struct PromjenaCijena {
    double CijenaSPDV = 0;
    bool CijenaSPDVPostotak = false;
    double Cijena = 0;
    bool CijenaPostotak = false;
    double RUC = 0;
    bool RUCPostotak = false;
    std::optional<double> RUCPostoNabavne; // set: RUC := purchase price x this / 100
};

// Reads the dialog's texts ("." thousands separators dropped, empty as 0); on a text that is
// not a number answers its message ("Cijena s PDV-om nije iznos." ...) and no change.
std::optional<PromjenaCijena> ProcitajPromjenuCijena(const QString& mpc, bool mpcPostotak, const QString& vpc,
                                                     bool vpcPostotak, const QString& ruc, bool rucPostotak,
                                                     const QString& rucPosto, QString* poruka);

// Walks all rows of the item data set (ID, NabavnaCijena, RUC, Cijena, CijenaSPDV), posts each
// changed row and returns to the row that was current. Nothing happens on an empty set.
void PromijeniCijene(ado::TDataSet& stavke, const PromjenaCijena& p);

} // namespace sales::ispis
