#pragma once

// The two dialogs of the invoice archive: "Izvoz računa u arhivu" and "Uvoz računa". Both choose
// the module, the business unit and its register the same way (RacuniOdabir); the work is done
// by ArhivaRacuna.

#include "framework/TfrmInheritForm.h"

class QComboBox;
class QDateEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace ado {
class TADOConnection;
}

namespace razmjena {

// The module, unit and register groups of both dialogs.
class RacuniOdabir : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    RacuniOdabir(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                 const QString& radnaOrganizacijaID);

    void FormShow() override;
    void PodesiPrefiksTablice();
    virtual void PrikaziBlagajne();
    void rbModulProdajaClick();
    void rbModuPOSBlagajnaClick();

    QString FModul;
    QString FPrefiksTablice;
    QRadioButton* rbModulProdaja;
    QRadioButton* rbModuPOSBlagajna;
    QComboBox* qPoslovneJedinice;
    QComboBox* qBlagajne;

protected:
    QVBoxLayout* sadrzaj_;
    ado::TADOConnection& conn_;
    QString ro_;
};

class TfrmRacuniIzvoz : public RacuniOdabir {
    Q_OBJECT
public:
    TfrmRacuniIzvoz(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                    const QString& radnaOrganizacijaID);
    void FormShow() override;
    void btnPotvrdiClick();

    QDateEdit* dtpOdDatuma;
    QDateEdit* dtpDoDatuma;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;
};

class TfrmRacuniUvoz : public RacuniOdabir {
    Q_OBJECT
public:
    TfrmRacuniUvoz(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                   const QString& radnaOrganizacijaID, const QString& programskaMapa);
    void FormShow() override;
    void PrikaziBlagajne() override;
    // The chosen archive unpacked and listed; every file marked.
    void IzabranaArhiva(const QString& zip);
    void btnIzborZipDatotekeClick();
    void OznaciSveDatoteke();
    void btnPotvrdiClick();
    void qBlagajneAfterScroll();
    void SakrijPopisDatoteka();
    void btnOznaciSveDatotekeClick();

    QString PrefiksTempTablice = QStringLiteral("_tmp");
    QString TempMapa;
    QPushButton* btnIzborZipDatoteke;
    QPushButton* btnHelp;
    QPushButton* btnOznaciSveDatoteke;
    QListWidget* dbgridDIR;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

private:
    QString program_;
};

} // namespace razmjena
