#pragma once

// "POS blagajna - Rekapitulacija računa": the issued receipts of the till as a tree of check
// boxes and the totals of what is ticked (RekapitulacijaRacuna). It writes only activity rows.

#include "pos/rekapitulacija/RekapitulacijaRacuna.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ado {
class TADOConnection;
}

namespace pos::rekapitulacija {

class TfrmPOSRekapitulacijaRacuna : public QDialog {
public:
    TfrmPOSRekapitulacijaRacuna(QWidget* owner, ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                const QString& blagID);

    QComboBox *cbBlagajna, *cbPoslovnaJedinica, *cbDokument, *cbPartner;
    QDateEdit *dtpOd, *dtpDo;
    QGroupBox *gbFilter, *gbRacuni;
    QTreeWidget* tvRacuni;
    QLabel *lblUkupno, *lblStavke, *lblRazlika;
    QPushButton *btnFilter, *btnPrikazi, *btnOznaciSve, *btnOdznaciSve, *btnPotvrdi, *btnOdustani;

    void DohvatiRacune();
    void IzracunajTreeViewRacuniUkupno();
    void OznaciSve(bool da);
    const QList<RacunRekapitulacije>& racuni() const { return racuni_; }

private:
    void promjenaOznake(QTreeWidgetItem* cvor);
    ado::TADOConnection& conn_;
    QString ro_, blagID_, pjID_;
    QList<RacunRekapitulacije> racuni_;
    bool eventiAktivni = false;
};

} // namespace pos::rekapitulacija
