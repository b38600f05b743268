#pragma once

// "POS - Pozicije": the floor plan editor. Rooms are white boxes and their tables green
// boxes with their pictures in a drawing area above the fields; the mouse moves them (Shift:
// resizes), a click selects the table's row, a double click saves the object's geometry, a
// save of a row saves all of it. A new table goes into an existing room or a new one
// (TfrmPOSPozicijePorukaInsert).

#include "pos/postavke/PozicijePOS.h"
#include "pos/postavke/RegistarPOS.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QRadioButton;

namespace pos::postavke {

// "POS blagajna - dodavanje nove pozicije": an existing room or a new room's label.
class TfrmPOSPozicijePorukaInsert : public QDialog {
public:
    struct Prostor {
        QString oznaka, name;
        QRect r;
    };
    TfrmPOSPozicijePorukaInsert(QWidget* owner, const std::vector<Prostor>& prostori,
                                const QString& inicijalni);

    QRadioButton *rbPostojeci, *rbNovi;
    QComboBox* cmbProstori;
    QLineEdit* edtNoviProstor;
    QPushButton *btnPotvrdi, *btnOdustani;
    std::vector<Prostor> Prostori;

    // The chosen room (existing), or nothing for a new one.
    const Prostor* OdabraniProstor() const;
    void btnPotvrdiClick();
};

class TfrmPOSPozicije : public TfrmRegistarPOS {
    Q_OBJECT
public:
    TfrmPOSPozicije(QWidget* owner, const QString& modul, const RegistarPOS& opis,
                    const QString& radnaOrganizacijaID, int defaultPOSBlagajna = 0);

    QWidget* sbObjekti; // the drawing area
    QCheckBox* chkInicijalniCjenik;
    QComboBox* cmbInicijalniCjenik;
    QPushButton* btnSpremiPozicije;
    QCheckBox* chkEditiranjeObjekata; // hidden and always on: moving is always possible

    void FormShow() override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    void qMainAfterDelete(ado::TDataSet& dataSet) override;

    void UcitajProstoreIStolove();
    void UkloniSvePaneleProstoraIStolova();
    void SpremiSveProstoreIStolove();
    // The objects of the drawing area, by name ("soba..." rooms, "stol..." tables).
    QFrame* Objekt(const QString& name) const;

protected:
    void PripremiZapis(ZapisPOS& z) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // Where a new room (prostor null) or a new table in that room goes.
    struct recNovaPozicijaObjekta {
        int Top = 10;
        int Left = 10;
    };
    recNovaPozicijaObjekta NovaPozicijaObjekta(QFrame* prostor);
    void LocirajStolUTablici(const QString& stName);
    void OsvjeziSlikuZaStol(const QString& stName);

private:
    void KontrolaMouseDown(QFrame* objekt, QMouseEvent* e);
    void KontrolaMouseMove(QFrame* objekt, QMouseEvent* e);
    void KontrolaMouseUp(QFrame* objekt);
    void KontrolaClick(QFrame* objekt);
    void KontrolaDblClick(QFrame* objekt);
    QFrame* napraviProstor(const QString& name, const QString& oznaka, QRect r);
    QFrame* napraviStol(QFrame* prostor, const QString& name, int oznaka, QRect r, const QString& slika);
    void LocirajStolUProstoru();
    void InsertPozicije(ado::TDataSet& d);
    QStringList imenaObjekata() const;
    std::vector<QFrame*> objekti_; // in creation order
    QString inicProstorOznaka;
    bool izmjenaInicirana = false;
    bool pomjeranjeAktivno = false;
    bool punjenje_ = false;
    QPoint staraPozicija;
    int defaultPOSBlagajna_;
};

} // namespace pos::postavke
