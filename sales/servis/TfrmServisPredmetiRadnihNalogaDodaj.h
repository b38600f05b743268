#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace sales::servis {

// "Dodavanje predmeta radnih naloga": adds a subject without leaving the work order. After an
// accepted close predmetID and predmetNaziv hold the new subject; a refused save is reported
// (a name already there by its own message) and the dialog closes without accepting.
class TfrmServisPredmetiRadnihNalogaDodaj : public QDialog {
    Q_OBJECT
public:
    TfrmServisPredmetiRadnihNalogaDodaj(QWidget* owner, ado::TADOConnection& conn,
                                        const QString& radnaOrganizacija);

    QString predmetID;
    QString predmetNaziv;

    QLineEdit* edtNaziv;
    QLineEdit* edtKataloskaOznaka;
    QLineEdit* edtOpis;
    QComboBox* leGrupa;
    QComboBox* leJedinicaMjere;
    QComboBox* leVrsta;
    QLineEdit* edtModel;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void btnPotvrdiClick();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    ado::TADOConnection& conn_;
    QString radnaOrganizacija_;
};

} // namespace sales::servis
