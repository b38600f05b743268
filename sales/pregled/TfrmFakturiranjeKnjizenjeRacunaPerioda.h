#pragma once

#include "framework/TfrmInheritForm.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace sales::pregled {

// The ledger of the business entity: its organisational form first, then whether it is a legal
// person. One rule for the dialogs' caption, their right and the posting run they call.
enum class KnjigaRadneOrganizacije { Financijsko, Neprofitno, Obrtnicko };
KnjigaRadneOrganizacije KnjigaZaRadnuOrganizaciju(const QString& oblik, bool pravnaOsoba);
// The module of the ledger ("Financijsko knjigovodstvo" ...), which is also its right's module.
QString ModulKnjige(KnjigaRadneOrganizacije k);

// The posting of the sales documents of a period into the entity's ledger, one run per document
// kind of the class (or the one kind chosen); the posting itself is the ledger's. The two
// dialogs differ only by the data below.
struct OpisKnjizenjaRacuna {
    const char* klasa;  // the document class whose kinds are posted
    const char* naslov; // the caption before the ledger's suffix
    bool gotovinski;    // cash sales: their own checks and messages, "Dodatno"
};

class TfrmFakturiranjeKnjizenjeRacunaPerioda : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeKnjizenjeRacunaPerioda(QWidget* owner, const OpisKnjizenjaRacuna& opis);

    const OpisKnjizenjaRacuna& Opis;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QPushButton* btnDatumDanasnji;
    QPushButton* btnDatumJucerasnji;
    QPushButton* btnDatumGodinaKnjizenja;
    QPushButton* btnDatumGodinaTekuca;
    QRadioButton* rbDokumentSvi;
    QRadioButton* rbDokumentJedan;
    QComboBox* leFakturiranjeDokumenti;
    QCheckBox* chGrupirajProizvodeOstalo = nullptr;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnPotvrdiClick();
    // The dialog's day (the defaults and the date buttons).
    QDate Danas = QDate::currentDate();

private:
    void DatumGumb(char gumb);
    KnjigaRadneOrganizacije Knjiga() const;
    bool ProvjeriPeriod();
    // The kinds to post: the chosen one or every kind of the class; false when one is to be
    // chosen and none is.
    bool Vrste(QStringList& vrste) const;
    int Knjizi(KnjigaRadneOrganizacije k, const QString& vrsta, bool poruke);
};

// "Prodaja - Knjiženje izlaznih računa": issued invoices, the class "Računi".
class TfrmFakturiranjeKnjizenjeIzlaznihRacuna : public TfrmFakturiranjeKnjizenjeRacunaPerioda {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeKnjizenjeIzlaznihRacuna(QWidget* owner);
};

// "Prodaja - Knjiženje računa u krajnjoj potrošnji": cash sales, the class "Gotovinski računi".
class TfrmFakturiranjeKnjizenjeGotovinskihRacuna : public TfrmFakturiranjeKnjizenjeRacunaPerioda {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeKnjizenjeGotovinskihRacuna(QWidget* owner);
};

} // namespace sales::pregled
