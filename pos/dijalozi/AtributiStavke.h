#pragma once

// The split of a receipt item's quantity over attribute values of its goods (sizes, colours):
// the proposal from the values' initial sale quantities, the pieces already split, what a new
// row proposes and the question when the split does not add up. Rows go into the till's
// attribute table one by one, as they are written.

#include <QString>
#include <QStringList>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::dijalozi {

inline constexpr char kBezKlasifikatora[] = "00000000-0000-0000-0000-000000000000";

struct StavkaAtributa {
    QString stavkaID, robaID;
    QString klasifikatorID; // the goods' classifier, kBezKlasifikatora when none
    double kolicina = 0;
};

// The classifier of the goods, or kBezKlasifikatora.
QString KlasifikatorRobe(ado::TADOConnection& conn, const QString& robaID);

// Sum of Kolicina over the item's rows in the attribute table (0 without rows).
int DajBrojUpisanih(ado::TADOConnection& conn, const QString& tablica, const QString& stavkaID);

// The reasons the initial write cannot run, each line ending with CR LF; empty when it can.
QString RazloziInicijalnogUpisa(ado::TADOConnection& conn, const QString& tablica, const StavkaAtributa& s);

// The initial write: per required attribute of the classifier, one row per value with an
// initial sale quantity, that quantity times Q / T when the attribute's total T divides the
// item's quantity Q, else 0. Returns the reasons when it did not write; a value that cannot be
// stored adds its error to `greske` and the next value is tried.
QString ObaviInicijalniUpis(ado::TADOConnection& conn, const QString& tablica, const StavkaAtributa& s,
                            QStringList& greske);

// Kolicina of a row added in the grid: the pieces not split yet, never below 0.
int PrijedlogNovogReda(double kolicinaStavke, int upisano);

// The question asked on closing when the split (a) differs from the item's quantity (c);
// none when they agree or nothing was split.
std::optional<QString> PitanjeZatvaranjaAtributa(int a, int c);

} // namespace pos::dijalozi
