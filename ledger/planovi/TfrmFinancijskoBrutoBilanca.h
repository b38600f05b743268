#pragma once

// "Financijsko knjigovodstvo - Bruto bilanca" on screen: the trial balance of the period per
// account (opening, turnover, totals, balance split), below it the items of the chosen account
// in the period, and from an item the journal on its voucher ("&Otvori dokument", or a double
// click on the item).

#include "framework/TfrmInheritForm.h"

#include <QDate>

class QPushButton;
class QTableWidget;
class QWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace ledger::planovi {

class TfrmFinancijskoBrutoBilanca : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoBrutoBilanca(QWidget* owner, ado::TADOConnection& conn, QString radnaOrganizacijaID);

    framework::TKWDateEdit *dtpOdDatuma, *dtpNaDatum;
    QPushButton *btnPrikazi, *btnOtvoriDokument, *btnZatvori;
    QTableWidget *grdZaglavlja, *grdStavke;
    QWidget *pnlStavke, *pnlBottom;

    void FormShow() override;
    // The default end date: today inside the display period of the ledger settings, else the
    // period's end.
    static QDate ZadaniDatum(const QDate& danas, const QDate& prikazOd, const QDate& prikazDo);
    void btnPrikaziClick();
    // The items of the trial balance's current account.
    void PrikaziStavke();
    void btnOtvoriDokumentClick();
    // Every open journal is brought forward, switched to the document kind and placed on the
    // voucher; with none open a new journal opens on it.
    void PrikaziDokumentUKnjizenju(const QString& dokumentKnjizenjaID, const QString& dokument,
                                   const QString& zaglavljeID);

private:
    ado::TADOConnection& conn_;
    QString ro_;
    QDate od_, do_;
};

} // namespace ledger::planovi
