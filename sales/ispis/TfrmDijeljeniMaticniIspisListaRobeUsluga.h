#pragma once

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

#include <QMap>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QPushButton;

namespace sales::ispis {

struct OpcijeListeRobe;

// "Dijeljeni matični podaci - Ispis liste robe/usluga": the goods list print with its filters,
// columns, order and kinds.
class TfrmDijeljeniMaticniIspisListaRobeUsluga : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmDijeljeniMaticniIspisListaRobeUsluga(QWidget* owner, ado::TADOConnection& conn);

    QRadioButton *rbKlasifikatoriSvi, *rbKlasifikatoriZa, *rbPDVSvi, *rbPDVZa;
    QComboBox *leZaKlasifikatorNaziv, *leZaPDVNaziv;
    QMap<QString, QCheckBox*> kolone, vrste; // by caption
    QRadioButton *rbPoNazivu, *rbPoKataloskojOznaci, *rbPoOznaci;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    // The options the controls describe; false when a "Za:" group has nothing chosen.
    bool Opcije(OpcijeListeRobe& o) const;
    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::ispis
