#pragma once

// The prints of a contract price list and of a contract rebate agreement: the goods of the list
// with the columns the user checked, in the user's order, grouped by classifier (the rebate print
// with the table of its classifier rebates first), under the list's header data or the company's
// logo block. The window over them is one class for both prints.

#include "framework/TfrmInheritForm.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace ado {
class TADOConnection;
}
namespace framework {
class TfrmInheritZaglavljaStavkeOsnova;
}

namespace sales::ispis {

enum class VrstaElementa { Tekst, Iznos, Postotak, DaNe };

// One printable element: its name in the check list, its SQL expression, its column header and
// whether the default set holds it.
struct ElementIspisa {
    QString naziv, izraz, zaglavlje;
    VrstaElementa vrsta = VrstaElementa::Tekst;
};
// The 17 elements of the price list print and the 11 of the rebate print, in their order.
const QVector<ElementIspisa>& ElementiUgovornogIspisa(bool rabati);
// "Označi pretp.": the elements of the default set that the list has.
QStringList ZadaniElementiUgovornogIspisa(bool rabati);

struct OpcijeUgovornogIspisa {
    bool rabati = false;
    QString zaglavljeID;
    QStringList elementi;                   // names of the checked elements, in print order
    QString klasifikatorOd, klasifikatorDo; // codes of a classifier range, empty for all
    bool logotip = false;
    QString putanjaPrograma;     // the Logo folder's parent
    QString radnaOrganizacijaID; // the company of the logo block
};

// Writes the whole page into the open report; answers the row count of its first query.
int IspisiUgovorniCjenik(ado::TADOConnection& conn, const OpcijeUgovornogIspisa& o);

// "Prodaja - Ugovorni cjenik" / "Prodaja - Ugovorni rabati": the print window over the header the
// calling register stands on when "&Prikaži" is pressed.
class TfrmFakturiranjeIspisUgovorniCjenik : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisUgovorniCjenik(QWidget* owner, framework::TfrmInheritZaglavljaStavkeOsnova* pozvanIz,
                                        bool rabati);

    QPointer<framework::TfrmInheritZaglavljaStavkeOsnova> PozvanIz;
    bool Rabati;
    QListWidget* clbZaIspis;
    QPushButton *btnGore, *btnDolje, *btnOznaciSve, *btnOdznaciSve, *btnOznaciPretp;
    QComboBox *cmbKlasifikatorOd, *cmbKlasifikatorDo;
    QCheckBox* cbIspisLogotipa;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void Pomakni(int smjer);
    void OznaciPretp();
    QStringList OznaceniElementi() const;
    void btnPrikaziClick();
};

} // namespace sales::ispis
