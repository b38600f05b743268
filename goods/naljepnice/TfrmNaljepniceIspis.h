#pragma once

// The label and declaration printing forms, one form described by its profile: for the lines
// of goods documents (unit, date, kind, document and line numbers, classifier range, part of
// the name), for goods chosen one by one with a quantity (unit, date, stock, classifier, the
// goods list and the chosen list), or one sheet of a typed text. The second tab holds the
// layout frame; "&Prikaži" gathers the label rows and prints the sheet into the report viewer.

#include "framework/TfrmInheritForm.h"
#include "goods/naljepnice/PodaciNaljepnica.h"
#include "goods/naljepnice/ProfiliIspisa.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace framework::izvjestaj {
class TfrmIzvjestaj;
} // namespace framework::izvjestaj

namespace goods::naljepnice {

class TfraNaljepnice;

class TfrmNaljepniceIspis : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNaljepniceIspis(QWidget* owner, ado::TADOConnection& conn, const ProfilIspisa& profil);
    ~TfrmNaljepniceIspis() override;

    const ProfilIspisa& Profil() const { return profil_; }

    QTabWidget* pcGlavni;
    TfraNaljepnice* fraNaljepnice1;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    // Unit and date (document lines and chosen goods).
    QComboBox* lePoslovnaJedinicaNaziv = nullptr;
    QDateEdit* dtpNaDatum = nullptr;
    // Document lines.
    QComboBox* leFakturiranjeDokumenti = nullptr;
    QLineEdit* edtOdBrojaDokumenta = nullptr;
    QLineEdit* edtDoBrojaDokumenta = nullptr;
    QRadioButton* rbStavkeSve = nullptr;
    QRadioButton* rbStavkeOdDo = nullptr;
    QLineEdit* edtOdBrojaStavke = nullptr;
    QLineEdit* edtDoBrojaStavke = nullptr;
    QRadioButton* rbSviKlasifikatori = nullptr;
    QRadioButton* rbOdDoKlasifikatora = nullptr;
    QComboBox* leOdKlasifikatora = nullptr;
    QComboBox* leDoKlasifikatora = nullptr;
    QCheckBox* cbDioNaziva = nullptr;
    QLineEdit* edtDioNaziva = nullptr;
    // Chosen goods.
    QCheckBox* cbSamoRobaSaZalihomUPJ = nullptr;
    QRadioButton* rbZaKlasifikator = nullptr;
    QComboBox* leZaKlasifikator = nullptr;
    QTableWidget* grdRoba = nullptr;
    QLineEdit* edtRoba = nullptr;
    QPushButton* btnRoba = nullptr;
    QPushButton* btnPomoc = nullptr;
    QLineEdit* edtKolicina = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnDodajSve = nullptr;
    QPushButton* btnUkloni = nullptr;
    QPushButton* btnUkloniSve = nullptr;
    QTableWidget* grdRobaIzabrana = nullptr;

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;

    // Fills both document numbers with the last number of the unit, kind and year ("0": none).
    void PodesiMaxBroj();
    void rbStavkeOdDoClick();
    void rbStavkeSveClick();
    // Refreshes the goods list (unit, year, stock, classifier).
    void OsvjeziRobu();
    void lePoslovnaJedinicaOznakaChange();
    void leFakturiranjeDokumentiChange();
    void dtpNaDatumExit();
    void qPoslovneJediniceAfterScroll();
    void cbSamoRobaSaZalihomUPJClick();
    // A classifier chosen: the goods list shows its goods only and the chosen list empties.
    void qKlasifikatoriAfterScroll();
    void rbSviKlasifikatoriClick();
    void rbZaKlasifikatorClick();
    // The classifier the goods list is narrowed to (empty: all).
    QString filterPoKlasifikatoru;
    // The search of the goods list by bar code, code, catalogue code or name.
    void edtRobaExit();
    void btnPomocClick();
    // The current goods item (or with sve every listed one) into the chosen list with the
    // quantity; the current chosen item (or all) out of it.
    void DodajTekucuRobu(bool sve);
    void ObrisiTekucuRobu(bool sve);
    // The next place in the chosen list (1 for an empty one).
    int DajMaxBroj() const;
    void btnDodajClick();
    void btnDodajSveClick();
    void btnUkloniClick();
    void btnUkloniSveClick();
    const QList<IzabranaRoba>& Izabrana() const { return izabrana_; }

    // Gathers the label rows (silent false after telling the user why, or when nothing is asked).
    bool DohvatiPodatke();
    const QList<RedNaljepnice>& Podaci() const { return podaci_; }
    // "&Prikaži": the checks, the rows and the sheet in the viewer; the viewer, or nullptr.
    framework::izvjestaj::TfrmIzvjestaj* btnPrikaziClick();

private:
    QWidget* osnovnoPoPrijemu();
    QWidget* osnovnoPoIzboru();
    void otvoriJedinice();
    QString jedinica() const;
    QString dokument() const;
    QString radnaOrganizacija() const;
    QString postavka(const QString& stupac) const;
    void odaberiRobu(int red);
    // The pick window "Izbor artikla - robe/usluge" over the listed goods, narrowed by filtar
    // (empty: all); the chosen goods item's ID, empty when cancelled.
    QString izaberiRobu(const QString& filtar);
    bool dodaj(int red, int kolicina, bool poruka);
    void prikaziIzabrane();
    int kolicina() const;

    ado::TADOConnection& conn_;
    const ProfilIspisa& profil_;
    QList<IzabranaRoba> izabrana_;
    QList<RedNaljepnice> podaci_;
    bool skip_ = false;
    bool pripremljeno_ = false;
};

} // namespace goods::naljepnice
