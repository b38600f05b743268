#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class QPushButton;

namespace framework {
class TKWDateEdit;
class TfrmInheritZaglavljaStavke;
} // namespace framework

namespace sales::dokumenti {

// What the document form that opens the dialog works on.
struct ParametriZakljucivanja {
    QString prefiks = QStringLiteral("Fakturiranje"); // or "POSBlagajna"
    QString radnaOrganizacijaID, dokumentID, poslovnaJedinicaID, blagajnaID;
    QDate odDatuma, doDatuma; // the form's listed period
};

// "Zaključi više dokumenata": the status "Z" for every open document of the form's kind (and
// unit) dated in a range, in one statement; the form's headers are read again.
class TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata : public QDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata(framework::TfrmInheritZaglavljaStavke& owner,
                                                    const ParametriZakljucivanja& p);

    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    void btnPrikaziClick();

private:
    framework::TfrmInheritZaglavljaStavke& forma_;
    ParametriZakljucivanja p_;
};

// The document dialog "ZakljuciViseDokumenata" of the header/items forms.
bool OtvoriZakljucivanjeViseDokumenata(QWidget& forma);

} // namespace sales::dokumenti
