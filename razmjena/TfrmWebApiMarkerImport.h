#pragma once

// "Prijenos podataka na web server": the goods an upload would carry for the entity's shop kind,
// all of them or those changed since a moment, sent, updated or withdrawn by hand: an export run
// for the HTTP kinds, the catalogue file by FTP for a shop served by FTP.

#include "framework/TfrmInheritForm.h"
#include "razmjena/WebShop.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace razmjena {

class TfrmWebApiMarkerImport : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmWebApiMarkerImport(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                           const QString& nazivBaze, const QString& modul);

    QString FModul;
    QTabWidget* pcMain;
    QWidget *tsIzvoz_MARKER, *tsIzvoz_NIVAGO, *tsIzvoz_DRAVIK;
    ado::TADOQuery *qRobaMARKER, *qRobaNIVAGO, *qRobaDRAVIK;
    QGroupBox* gbFilterRobe;
    QRadioButton *rbSlanjeRobeSvaRoba, *rbSlanjeRobeOdDatuma, *rbB2C, *rbB2B;
    QDateEdit* dtpZadnjeSlanjeDatum;
    QTimeEdit* dtpZadnjeSlanjeVrijeme;
    QCheckBox* cbBezSlanja;
    QPushButton *btnIzveziRobuNaWeb, *btnAzurirajCijeneIStanjeRobeNaWebu, *btnObrisiRobuNaWebu, *btnZatvori;

    void FormShow() override;
    void DohvatiRobu();
    void gbFilterRobeDblClick();
    void rbSlanjeRobeSvaRobaClick();
    void rbSlanjeRobeOdDatumaClick();
    void dtpZadnjeSlanjeDatumExit();
    void dtpZadnjeSlanjeDatumKeyPress();
    void btnAzurirajCijeneIStanjeRobeNaWebuClick();
    void btnIzveziRobuNaWebClick();
    void btnObrisiRobuNaWebuClick();
    QString FormirajXmlDatotekuZaDravik(const QDateTime& datumZadnjegPosta);
    // The report of the last run that ended (shown to the user as well).
    QString zadnjiIzvjestaj;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QDateTime Trenutak(bool zaBrisanje) const;
    ado::TADOQuery* upitVrste() const;
    bool PokreniRun(const QString& akcija);
    QString Razlozi(bool ukljuciDokumente) const;
    ado::TADOConnection& conn_;
    QString radnaOrganizacijaID_, nazivBaze_;
    WebApiPostavke postavke_;
};

} // namespace razmjena
