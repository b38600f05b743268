#pragma once

// Unit POSFitosanitarniSustavPrijavaProdaje: the POS receipts of the current business entity
// whose sale must be reported to the phytosanitary information system and has not been
// confirmed; the chosen ones are reported afterwards ("Sales"), or marked confirmed by hand.

#include "framework/TfrmInheritForm.h"

#include <QSet>
#include <QStringList>

class QLabel;
class QPushButton;

namespace ado {
class TADOConnection;
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
}

namespace net {

// Who the report names: the later report names the entity as seller and the receipt's validated
// buyer; the report at the till right after the sale names the receipt's clerk as seller and,
// when no buyer was validated, the entity itself as buyer.
enum class VrstaPrijaveProdaje { Naknadna, NaBlagajni };

// The "Sales" body of the receipts (IDs quoted, comma-separated); porukaGreske collects what
// stops the report.
QString PrijavaProdajeFitosanitarnomSustavu_json(ado::TADOConnection& conn, const QString& zaglavljaID,
                                                 QString& porukaGreske, VrstaPrijaveProdaje vrsta);
// Reports the receipts and confirms them on "[200]"; true when confirmed. What stops or refuses
// the report is shown; a receipt not confirmed stays for the later report.
bool PrijaviProdajuFitosanitarnomSustavu(ado::TADOConnection& conn, const QString& zaglavljaID,
                                         VrstaPrijaveProdaje vrsta, bool prikaziZahtjevOdgovor);

class TfrmPOSFitosanitarniSustavPrijavaProdaje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmPOSFitosanitarniSustavPrijavaProdaje(QWidget* owner = nullptr, const QString& modul = {});

    ado::TADOQuery* qMain;
    ado::TDataSource* dsMain;
    framework::TDBGrid* grdMain;
    QLabel* labCtrlKlik;
    QLabel* labCtrlKlikOpis;
    QPushButton* btnOznaciSve;
    QPushButton* btnOdznaciSve;
    QPushButton* btnNaknadnaPrijava;
    QPushButton* btnOznaciPotvrdu;
    QPushButton* btnZatvori;

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;

    // The receipts of the entity awaiting their report.
    void OtvoriRacune();
    void btnNaknadnaPrijavaClick();
    void btnOznaciPotvrduClick();

    // Reports the receipts (IDs quoted, comma-separated) and confirms them on "[200]".
    void PrijavaProdajeFitosanitarnomSustavu(const QString& PrijavaPOSBlagajnaZaglavljaID);
    // The "Sales" body of the receipts; porukaGreske collects what stops the report.
    QString PrijavaProdajeFitosanitarnomSustavu_json(const QString& FPOSBlagajnaZaglavljaID,
                                                     QString& porukaGreske);
    // Keeps only the digits 0-9, "," and "." (and the control character 8).
    static QString StripNonConforming(const QString& tekst);
    // Confirmed today.
    void Set_FitoPotvrdaPrijaveProdaje(const QString& FPOSBlagajnaZaglavljaID);
    // Selects (oznaci) or unselects every row; the current row stays.
    void SelektirajGrdMain(bool oznaci);

    // The selected receipts (Ctrl + click marks and unmarks one).
    const QSet<QString>& Oznaceni() const { return oznaceni_; }
    void OznaciRed(const QString& id, bool oznaci);
    // The selected IDs, trimmed, quoted and comma-separated, in the grid's order.
    QString OznaceniKaoLista() const;

private:
    ado::TADOConnection& veza() const;
    QSet<QString> oznaceni_;
};

} // namespace net
