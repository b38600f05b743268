#pragma once

// "Izbor datuma i smjene POS blagajne": the shift of the receipts, proposed by the hour of the
// day, and the working day, which cannot be a closed day and must be the earliest day the
// till left open.

#include "pos/prodaja/IzborSmjene.h"

#include <QDateTime>
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace pos::prodaja {

class TfrmIzborPOSSmjeneIDatuma : public QDialog {
public:
    TfrmIzborPOSSmjeneIDatuma(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                              const QString& POSPJID, const QString& POSBlagajnaID, const QDate& POSDatum,
                              const QDateTime& sada = QDateTime::currentDateTime());

    QString POSPJID, POSBlagajnaID;
    QDate POSDatum;
    QString POSSmjenaID;
    int POSSmjenaOZNAKA = 0;

    // The steps before the dialog shows: the shifts, the proposed one, the question about an
    // earlier open day. False when the dialog is not to be shown (the message was shown, or
    // the cashier answered "Ne").
    bool Pripremi();
    void btnIzaberiClick();

    QList<SmjenaBlagajne> smjene;
    framework::TKWDateEdit* edtDatum;
    QLabel* labUpozorenje;
    QComboBox* cbSmjena;
    QPushButton* btnIzaberi;
    QPushButton* btnOdustani;

private:
    ado::TADOConnection& conn_;
    QString ro_;
    QDateTime sada_;
    DanBlagajne dan_;
};

// The shift choice shown for a till; true with the choice made (date, shift ID and number).
struct IzabranaSmjena {
    QDate datum;
    QString smjenaID;
    int smjenaOznaka = 0;
};
bool IzaberiSmjenuIDatum(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                         const QString& poslovnaJedinicaID, const QString& blagajnaID, const QDate& datum,
                         IzabranaSmjena& izbor);

} // namespace pos::prodaja
