#pragma once

// The maintenance dialogs and the report dialogs of the fixed assets: the deletion of one date's
// depreciation, the euro-book initialisation, and one parameter dialog for the long-term assets
// list with its DI file, the two inventory lists, the inventory book and the inventory card.

#include "assets/Izvjestaji.h"
#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QComboBox;
class QDate;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace framework {
class PrikazUpita;
}

namespace assets {

class TfrmOsnovnaBrisanjeAmortizacijeNaDatum : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmOsnovnaBrisanjeAmortizacijeNaDatum(QWidget* owner, const QString& radnaOrganizacijaID);
    QLineEdit* dtpNaDatum;
    QComboBox* leOsnovnaKnjige;
    QCheckBox* cbBrisiBezDokumenta;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;
    // The bottom panel: a click switches the query display on or off; while it is on, the next
    // deletion puts its selection and then its command on the clipboard, and switches it off.
    QLabel* pnlDno;
    framework::PrikazUpita* prikazUpita = nullptr;
    void FormShow() override;
    void btnPotvrdiClick();

private:
    // What the first show lists and proposes stays when the form is shown again.
    bool postavljeno_ = false;
    QString ro_;
};

class TfrmOsnovnaInicijalizacijaEuroKnjiga : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmOsnovnaInicijalizacijaEuroKnjiga(QWidget* owner, const QString& radnaOrganizacijaID);
    QComboBox* leIzKnjige;
    QComboBox* leUKnjigu;
    QPushButton* btnInicijaliziraj;
    QPushButton* btnZatvori;
    void FormShow() override;
    void btnInicijalizirajClick();

private:
    // What the first show lists and proposes stays when the form is shown again.
    bool postavljeno_ = false;
    QString ro_;
};

enum class VrstaIspisa {
    DugotrajnaImovina,
    Inventar,
    InventarPoNosiocu,
    KnjigaInventara,
    InventarnaKartica,
    PregledKnjizenja
};

class TfrmOsnovnaIspis : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmOsnovnaIspis(QWidget* owner, VrstaIspisa vrsta, const QString& radnaOrganizacijaID);

    VrstaIspisa Vrsta;
    // The long-term assets list's and the inventory lists' pages "&Osnovno" and "Dodatno".
    QTabWidget* pcStranice = nullptr;
    QComboBox* leOsnovnaKnjige;
    QComboBox* leOsnovnaAmortizacijskeSkupine = nullptr;
    QComboBox* leMjesto = nullptr; // cost centre or cost bearer
    QRadioButton* rbMjestoSvi = nullptr;
    QRadioButton* rbMjestoJedno = nullptr;
    QComboBox* leNamjena = nullptr;
    QRadioButton* rbNamjenaSve = nullptr;
    QRadioButton* rbNamjenaJedna = nullptr;
    // The long-term assets list's acquisition account: its number (typed or chosen) and its name.
    QComboBox* leKonto = nullptr;
    QComboBox* leNazivKonta = nullptr;
    QComboBox* leDokument = nullptr;
    QRadioButton* rbPoBroju = nullptr;
    QRadioButton* rbPoDatumu = nullptr;
    QLineEdit* edtOdInvBroja = nullptr;
    QLineEdit* edtDoInvBroja = nullptr;
    QLineEdit* dtpOdDatuma = nullptr;
    QLineEdit* dtpDoDatuma = nullptr;
    QLineEdit* dtpOdKnjizenja = nullptr;
    QLineEdit* dtpOdDatumaRasknjizenja = nullptr;
    QLineEdit* dtpDoDatumaRasknjizenja = nullptr;
    QCheckBox* cbNoviList = nullptr;
    QLineEdit* dtpDoKnjizenja = nullptr;
    QList<QRadioButton*> rbStavke;
    QList<QRadioButton*> rbPoredak;
    QRadioButton* rbObrazacProsireni = nullptr;
    QList<QRadioButton*> rbGrupiranje;
    QCheckBox* cbGrupiranje = nullptr;
    QCheckBox* cbFormirajXmlDatoteku = nullptr;
    QLineEdit* edtDatotekaNaziv = nullptr;
    // "Kopiraj datoteku": the DI file of the last run copied where the user chooses.
    QPushButton* btnKopirajDatoteku = nullptr;
    QCheckBox* cbNabavnaVrijednostSamoDugovno = nullptr;
    QCheckBox* cbPrikaziNeuskladeneStavke = nullptr;
    QCheckBox* cbPrikaziStavkeKolicinaNulaKnjVrijednost = nullptr;
    QCheckBox* cbIspisKnjigVrijednostNaKrajuGodineJeRazlika = nullptr;
    QCheckBox* cbMjestoDatum = nullptr;
    QCheckBox* cbDirektor = nullptr;
    QCheckBox* cbPotpis = nullptr;
    QList<QCheckBox*> cbKolone;
    QPushButton* btnDatumGodinaTekuca = nullptr;
    QPushButton* btnDatumProslaGodina = nullptr;
    QRadioButton* rbZaInventarnuStavku = nullptr;
    QComboBox* leInventarnaStavka = nullptr;
    QWidget* pnlBottom;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    // The statement display of the long-term assets list and of the posting overview (a double
    // click on the bottom panel).
    framework::PrikazUpita* prikazUpita = nullptr;

    void FormShow() override;
    void PodesiMaxBroj();
    // Another book chosen: its number range.
    void qOsnovnaKnjigeAfterScroll();
    // The criterion of the lists and the book: the number edits or the dates, never both.
    void rbPoBrojuClick();
    // The inventory list's write-off dates, enabled with "Po datumu rasknjiženja:" only.
    void rbPoDatumuRasknjizenjaClick();
    // The grouping box of the inventory lists: off, its panel and its column are disabled, the
    // column unchecked, all cost centres (bearers) chosen and the order by name; on, they are
    // enabled again.
    void cbMjestoTroskaClick();
    void cbNosiocTroskaClick();
    // All cost centres (bearers) or purposes empty the box; a name picked chooses that one.
    void rbMjestoTroskaSviClick();
    void rbMjestoTroskaJednoClick();
    void leMjestoTroskaChange();
    void rbNosiocTroskaSviClick();
    void rbNosiocTroskaJednoClick();
    void leNosiocTroskaChange();
    void rbNamjenaSveClick();
    void rbNamjenaJednaClick();
    void leNamjenaNazivChange();
    // "T": the whole current year; "P": 1.1. of last year to today's day of last year.
    void btnDatumGodinaTekucaClick();
    void btnDatumProslaGodinaClick();
    // Writes the report (and the DI file when asked) and opens the viewer; false on a refusal.
    bool btnPrikaziClick();
    // The account number typed in "Konto nabave:" chooses its account (and name); one that is not
    // in the chart is refused with a message and the choice before it stays. True when it stands.
    bool PotvrdiKonto();
    // Where the DI file goes: the entity's e-filing folder, else "izvjestaji/" under the program.
    QString PutanjaXml() const;
    void btnKopirajDatotekuClick();

private:
    void izgradiDugotrajnuImovinu(QFormLayout* f, QVBoxLayout* v, QVBoxLayout* dodatno,
                                  const QString& pocetak, const QString& kraj);
    void izgradiPopis(QFormLayout* f, QVBoxLayout* v, const QDate& danas, const QString& pocetak,
                      const QString& kraj);
    void izgradiInventar(QFormLayout* f, QVBoxLayout* v, QVBoxLayout* dodatno, QVBoxLayout* dodatnoDesno,
                         const QString& pocetak, const QString& kraj);
    void PrikazGrupa();
    // What the first show lists and proposes stays when the form is shown again.
    bool postavljeno_ = false;
    QString ro_;
};

} // namespace assets
