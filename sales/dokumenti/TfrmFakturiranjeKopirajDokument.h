#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace sales::dokumenti {

class TfrmFakturiranjeKnjizenje;

// "Kopiraj u novi dokument": the form's current document copied into a new one of a kind of the
// module's classes, with its own date, number, unit and buyer (KopiranjeDokumenta).
class TfrmFakturiranjeKopirajDokument : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeKopirajDokument(TfrmFakturiranjeKnjizenje& owner);

    framework::TKWDateEdit* dtpDatum;
    QLineEdit* edtBroj;
    QComboBox* lePoslovnaJedinicaNaziv;
    QComboBox* leDokumentNaziv;
    QComboBox* lePoslovniPartner;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    void InicijalizirajBroj();
    void btnPrikaziClick();

private:
    int predlozeniBroj_ = 0; // the number InicijalizirajBroj proposed
    TfrmFakturiranjeKnjizenje& forma_;
    QString izvorID_;
};

// The document dialog "KopirajDokument".
bool OtvoriKopiranjeDokumenta(QWidget& forma);

} // namespace sales::dokumenti
