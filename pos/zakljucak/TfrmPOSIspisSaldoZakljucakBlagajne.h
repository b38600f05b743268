#pragma once

// "POS - Saldo / zaključak blagajne": the balance of a till day (changes nothing) or its closing
// (the day marked closed once, its sales document closed, the report printed, mailed, the
// backup started). The figures and the closing are the rules of SaldoBlagajne and
// ZakljucakBlagajne; this window asks the questions and prints.

#include "framework/TfrmInheritForm.h"
#include "pos/zakljucak/SaldoBlagajne.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace framework {
class TKWLookupEdit;
}

namespace pos::zakljucak {

// What the window uses of the program: the backup after closing (set by the composition root).
struct UslugeZakljucka {
    std::function<void()> PokreniBackupPoZakljuckuBlagajne;
};
UslugeZakljucka& uslugeZakljucka();

class TfrmPOSIspisSaldoZakljucakBlagajne : public framework::TfrmInheritForm {
public:
    TfrmPOSIspisSaldoZakljucakBlagajne(QWidget* owner, ado::TADOConnection& conn,
                                       const QString& RadnaOrganizacijaID,
                                       const QString& DefaultPOSBlagajnaID, int IndexPosPrintera);

    QComboBox *cbPoslovnaJedinica, *cbPOSBlagajna, *cbDjelatnik, *cbSmjena;
    QDateEdit* dtpZaDatum;
    QLabel* labNefiskaliziranih;
    QPushButton* btnNaknadnaFiskalizacija;
    QRadioButton *rbNaslovSaldo, *rbNaslovZakljucak, *rbDjelatnikSvi, *rbDjelatnikJedan, *rbSmjenaSve,
        *rbSmjenaJedna, *rbSviBrojeviRacuna, *rbOdDoBrojaRacuna;
    QCheckBox *cbIspisStorniranihRacuna, *cbIspisDatumVrijemeZakljuckaBlagajne,
        *cbIspisSaldoZakljucakUTestModu, *cbProvjeriKeksPay;
    QGroupBox* gbSamoZaSaldoBlagajne;
    // The range's two receipt lookups over the day's cash receipts.
    framework::TKWLookupEdit *leOdBrojaRacuna, *leDoBrojaRacuna;
    QPushButton *lbOdBrojaRacuna, *lbDoBrojaRacuna;
    ado::TADOQuery *qOdBrojaRacuna, *qDoBrojaRacuna;
    QPushButton *btnPrikazi, *btnZatvori;
    // Page "Dodatno": the separate KEKS Pay check of every till of the unit.
    QDateEdit *dtpKeksProvjeraOdDatuma, *dtpKeksProvjeraDoDatuma;
    QTimeEdit *dtpKeksProvjeraOdVrijeme, *dtpKeksProvjeraDoVrijeme;
    QPushButton *btnTrenutnoVrijemeKeksPayProvjeraOd, *btnPonistiKeksPayProvjeraOdDatuma,
        *btnTrenutnoVrijemeKeksPayProvjeraDo, *btnPonistiKeksPayProvjeraDoDatuma, *btnProvjeriKeksPay;
    void btnProvjeriKeksPayClick();
    void ProvjeriKeksPay(const QDateTime& DatumVrijemeOd, const QDateTime& DatumVrijemeDo,
                         bool ukluciProvjeru);

    void btnPrikaziClick();
    QDate ZadnjiDatumUStatusimaBlagajne() const;
    void PodesiLabNefiskalizirano();
    // "&Fiskaliziraj račune": the subsequent fiscalization of the register's unfiscalized receipts.
    void btnNaknadnaFiskalizacijaClick();
    void FormActivate() override;
    bool ZatvoriProzoreBlagajne();
    // Both receipt lookups emptied and read again for the chosen day; "Svi brojevi računa" chosen.
    void PodesiOdDoBrojaRacuna();
    // The number a receipt lookup stands on: the one picked or typed, else its first receipt.
    QString BrojIzPopisa(const framework::TKWLookupEdit* e, ado::TADOQuery* q) const;

    // The figures and the text and HTML of the last run (for the caller and the tests).
    PodaciSalda zadnji;
    QStringList zadnjiTekst, zadnjiHtml;

private:
    UvjetiSalda uvjeti() const;
    void promjenaBlagajne();
    void ispisi(const UvjetiSalda& u, const QString& naslov);
    ado::TADOConnection& conn_;
    QString ro_;
    int indexPosPrintera_;
    bool aktiviran_ = false;
};

} // namespace pos::zakljucak
