#pragma once

// The lines of a stock-taking document as the document writers derive them from the counted
// quantity Q, the selling price with VAT S, the purchase price U, the VAT rate V, the consumption
// tax P and the packaging fee F: the net selling price N = S less the fee and the taxes, rounded to
// 4 decimals; the fee, the selling and the purchase columns and the margin only where their
// inputs are not 0. Written once as statement text, for the insert of many lines (generation,
// import) and for the recomputation of one counted line.

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace goods::inventura {

// Inserts into the header the lines of izvor, a SELECT giving RB, RobaID, RobaNaziv, Q, S, U, V,
// PdvID, PnpID, P and F (numbers never NULL); sPNP and sNaknadom: the unit's consumption-tax and
// packaging-fee flags. Parameters of izvor go in as pairs. The number of lines written.
int UpisiStavkeInventure(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& izvor,
                         bool sPNP, bool sNaknadom, const QList<std::pair<QString, QVariant>>& parametri);

// The counted quantity of one line changed: its amounts and prices worked out again from the
// item's current row in the unit's valid sales price list of the home currency of the header's
// date, its taxes on that date and its packaging fee; without such a row the line keeps its
// quantity and its selling price with VAT, every other value emptied.
void PromijeniKolicinuStavke(ado::TADOConnection& conn, const QString& stavkaID, const QString& kolicina);

// "Ažuriraj nabavne cijene": every line of the stock-taking document takes the last purchase price
// of its item in the header's unit up to the header's date, its value the quantity times that
// price (0 without one). The number of lines.
int AzurirajNabavneCijene(ado::TADOConnection& conn, const QString& zaglavljeID);

// The unit's consumption-tax and packaging-fee flags.
std::pair<bool, bool> ZastaviceJedinice(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID);

} // namespace goods::inventura
