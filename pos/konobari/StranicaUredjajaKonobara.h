#pragma once

// The till register's page "Uređaji konobara": the waiters' devices paired with the till in
// view, pairing a new one (its secret shown once, to be entered on the device) and revoking
// one.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace pos::konobari {

class TStranicaUredjajaKonobara : public QWidget {
    Q_OBJECT
public:
    explicit TStranicaUredjajaKonobara(QWidget* parent = nullptr);

    // The till in view (none: the page is disabled) and the connection to work over.
    void Prikazi(ado::TADOConnection* veza, const QString& radnaOrganizacijaID,
                 const QString& poslovnaJedinicaID, const QString& blagajnaID);

    QListWidget* lbUredjaji;
    QLineEdit* edNazivUredjaja;
    QPushButton* btnUpariUredjaj;
    QPushButton* btnOpozoviUredjaj;
    QLineEdit* edTajnaUredjaja; // the secret of the device paired last, shown once
    QLabel* labUputa;

    void btnUpariUredjajClick();
    void btnOpozoviUredjajClick();

private:
    void osvjezi();
    ado::TADOConnection* veza_ = nullptr;
    QString ro_, pj_, blagajna_;
};

} // namespace pos::konobari
