#pragma once

// The goods choice of the stock-taking screens: seven lookup fields over one goods list (code, bar
// code, catalogue code, classifier, name, name 2, name 3), the item's picture, and the item's stock of
// the entity and of one unit.

#include <QString>
#include <array>

class QFormLayout;
class QLabel;
class QWidget;

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado
namespace framework {
class TKWLookupEdit;
}

namespace goods::inventura {

// The goods list: every item by name, with its classifier's and unit of measure's names and its
// picture file.
QString SqlRobe();

// The fields in their order: 0 code, 1 bar code, 2 catalogue code, 3 classifier, 4 name, 5 name 2,
// 6 name 3.
struct PoljaRobe {
    std::array<framework::TKWLookupEdit*, 7> polja{};
    framework::TKWLookupEdit* naziv() const { return polja[4]; }
    // Every field but `osim` shows its column of the goods list's current row.
    void Popuni(const framework::TKWLookupEdit* osim = nullptr) const;
    // Every field but `osim` emptied.
    void Isprazni(const framework::TKWLookupEdit* osim = nullptr) const;
};

// Adds the fields to the layout over the goods list qRoba; bound to the field RobaID of vezani
// when given. The fields given in postojeca are taken as they are (set to the list and column).
PoljaRobe DodajPoljaRobe(QWidget* roditelj, QFormLayout* raspored, ado::TDataSet* qRoba,
                         ado::TDataSet* vezani, std::array<framework::TKWLookupEdit*, 7> postojeca = {});

// The picture label `imgRobaSlika` of a form.
QLabel* SlikaRobe(QWidget* roditelj);

// An item's stock in the table of stock levels: of the entity and of the unit (empty: 0), of the
// year and, with the entity's RobnoStanjeIZaPrethodnuGodinu, the year before; 4 decimals.
struct StanjeRobe {
    double stanje = 0;
    double veleprodaja = 0;
};
StanjeRobe DohvatiStanjeRobe(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& PoslovnaJedinicaID, const QString& RobaID, int godina);
// "Pregled stanja": the item's stock of the year by unit and its total, in a message.
void PrikaziPregledStanja(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                          const QString& RobaID, int godina);

} // namespace goods::inventura
