#pragma once

// The turnover book on the form "Obrazac KPR" ("KNJIGA PROMETA") from the receipts of one book of
// receipts and expenses: the taxpayer's and the business unit's data, one numbered line per
// receipt entry dated in the period (the numbering continues from the entries of the posting
// period before it, so a month printed alone keeps the numbers of the whole period) and the column
// sums. A receipt entry has at least one receipt amount (cash, transfer, in kind, tax) other than 0.

#include "framework/TfrmInheritForm.h"

#include <QDate>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace crafts {

struct ParametriKPR {
    QString RadnaOrganizacijaID, KnjigaID;
    QDate Od, Do;
    QDate KnjizenjeOdDatuma; // the start of the posting period, where the numbering starts
    QString PJNaziv, PJAdresa;
};

// The page's body: the form's head and the book table. Values from the database are escaped.
QString TijeloKnjigePrometaKPR(ado::TADOConnection& conn, const ParametriKPR& p);

// The entity's first business unit: its name, and its street and place.
std::pair<QString, QString> PrvaPoslovnaJedinica(ado::TADOConnection& conn,
                                                 const QString& radnaOrganizacijaID);

// "Knjigovodstvo obrtnika - Knjiga prometa KPR": "&Osnovno" with the period and the book
// ("Knjiga primitaka i izdataka" proposed), "Dodatno" with the business unit's data printed as
// typed; "&Prikaži" checks the period and one home currency in it and shows the book.
class TfrmObrtniciIspisKnjigaPrometaKPR : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmObrtniciIspisKnjigaPrometaKPR(QWidget* owner);

    QTabWidget* pcMain;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QComboBox* edtKnjigaKPI;
    QPushButton* btnLookupKnjigaKPI;
    QLineEdit *edtPJNaziv, *edtPJAdresa;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();
    void btnLookupKnjigaKPIClick();
};

} // namespace crafts
