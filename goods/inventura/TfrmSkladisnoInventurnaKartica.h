#pragma once

#include "framework/TfrmInheritForm.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}
namespace ado {
class TADOConnection;
}

namespace goods::inventura {

// "Inventurna kartica": the counted lines of the entity's stock-taking documents for all units or
// one, all dates or one, all goods or one item; "&Otvori dokument" brings the stock-taking entry
// form to the chosen line's document. It writes nothing.
class TfrmSkladisnoInventurnaKartica : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmSkladisnoInventurnaKartica(QWidget* owner, const QString& modul);

    QRadioButton* rbSvePoslovneJedinice;
    QRadioButton* rbJednaPoslovnaJedinica;
    QComboBox* lePoslovnaJedinicaNaziv;
    QRadioButton* rbSviDatumi;
    QRadioButton* rbPeriod;
    framework::TKWDateEdit* meNaDatum;
    QRadioButton* rbRobaSva;
    QRadioButton* rbRobaJedna;
    QComboBox* leRobaNaziv;
    QPushButton* btnPrikazi;
    QTableWidget* grdMain;
    QPushButton* btnOtvoriDokument;
    QPushButton* btnZatvori;

    void FormShow() override;
    // The statement of "&Prikaži" for the choices made (empty when a choice is incomplete).
    QString SqlKartice() const;
    bool btnPrikaziClick();
    // The entry form on the current row's document; false without a row.
    bool btnOtvoriDokumentClick();

private:
    ado::TADOConnection& veza() const;
};

} // namespace goods::inventura
