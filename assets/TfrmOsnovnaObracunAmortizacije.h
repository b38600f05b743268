#pragma once

// "Obračun amortizacije": the period (from and to month, year), an optional group and inventory
// number, "&Potvrdi" calculating into the user's work-table rows, one panel per group with its
// rate edit, "Ubrzana stopa" and its grid (only "Postotak amort." editable), and below them the
// posting date with "&Ispiši" (the report) and "&Knjiži" (the posting with its general-ledger
// voucher, through the rules of Amortizacija).

#include "framework/TfrmInheritForm.h"

#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ado {
class TADOQuery;
}

namespace assets {

class TfrmOsnovnaObracunAmortizacije : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmOsnovnaObracunAmortizacije(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QLineEdit* edtOdMjeseca;
    QLineEdit* edtDoMjeseca;
    QLineEdit* edtZaGodinu;
    QComboBox* leAmortizacijskaSkupina;
    QLineEdit* edtInventurniBroj;
    QPushButton* btnPotvrdi;
    QLineEdit* dtpDatumKnjizenja;
    QComboBox* leDokumentKnjizenja;
    QComboBox* leKontoAmortizacije;
    QPushButton* btnIspisi;
    QPushButton* btnKnjizi;

    // One panel of a group: its rate edit, accelerated box and grid query.
    struct Panel {
        QString grupaID, naziv;
        QString zadanaStopa; // the group's own rate as the panel first showed it
        QLineEdit* edtStopa = nullptr;
        QCheckBox* cbUbrzana = nullptr;
        ado::TADOQuery* qGrid = nullptr;
    };
    std::vector<Panel> Paneli;

    void FormShow() override;
    void btnPotvrdiClick();
    void PonistiPrikaz();
    void FormirajPrikaz();
    void DohvatiPodatke();
    void StopaChange(int panel);
    void btnIspisiClick();
    void btnKnjiziClick();

private:
    QString ro_;
    QString modul_;
    QVBoxLayout* paneli_ = nullptr;
    QWidget* sadrzaj_ = nullptr;
    int m1_ = 1, m2_ = 12, godina_ = 0;
    bool postavljeno_ = false;
    // The group the last calculation was narrowed to (empty: all groups); the posting follows it.
    QString grupa_;
    // What the user typed on a group's panel (a rate other than the group's, the accelerated box): a
    // new "Potvrdi" calculates with it again, group ID -> (rate text, accelerated).
    std::map<QString, std::pair<QString, bool>> upisano_;
};

} // namespace assets
