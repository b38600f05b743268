#pragma once

// "Slanje eRačuna" (`TfrmSlanjeERacuna`): one sales invoice sent as an e-invoice. It says
// whether the invoice has every datum an e-invoice needs, offers the norm, the XML validation,
// the buyer's AMS check and the PDF copy, collects attachment files ("Dodaj privitke za
// eRačun", `TfrmERacunPrivitci`), and then sends the e-invoice made from the invoice
// (NapraviIPosaljiERacun) or an e-invoice XML file prepared elsewhere for it ("Uvezi eRačun").
// The attachments are a list of the dialog's own, so that two workstations never share one.

#include "einvoice/razmjena/SlanjeERacuna.h"
#include "framework/ModalResult.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace einvoice::razmjena {

// What the dialog shows at opening for the day and the intermediary: the norm, and whether
// the buyer's AMS check is on and may be switched.
struct NormaSlanja {
    bool hrInvoice = false; // "HR invoice" chosen (else "EU norma")
    bool euDopusten = true; // "EU norma" may be chosen
    bool provjeraAMS = false;
    bool provjeraAMSDopustena = false;
};
NormaSlanja PocetnaNormaSlanja(const QDate& danas, const QString& posrednik);
// The AMS check after the user chose a norm.
NormaSlanja NormaPoIzboru(NormaSlanja stanje, bool hrInvoice, const QDate& danas);

// The question before sending, naming the order number, contact person and e-mail address the
// invoice lacks (each trimmed).
QString PitanjeSlanjaERacuna(const QString& naTemelju, const QString& kontaktOsoba,
                             const QString& kontaktEmail);

// The data an e-invoice of the invoice lacks, one "- ..." line each; empty when it is complete.
QString ProvjeriPodatkeZaSlanjeERacuna(ado::TADOConnection& veza, const QString& zaglavljeID);

// "Dodaj privitke za eRačun": the files added one by one, numbered 1..n in order; "-" takes
// out the current one and the others are numbered again. Each opening starts empty.
class TfrmERacunPrivitci : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmERacunPrivitci(QWidget* owner = nullptr);

    QTableWidget* grdMain;
    QPushButton* btnDodaj;  // "+"
    QPushButton* btnObrisi; // "-"
    QPushButton* btnE;      // "E": stays disabled
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    // The full paths, in row order.
    QStringList Lokacije() const { return lokacije_; }

    void DodajPrivitak();
    void ObrisiPrivitak();

private:
    QStringList lokacije_;
    void prikazi(int trenutni);
};

class TfrmSlanjeERacuna : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmSlanjeERacuna(ado::TADOConnection& veza, const QString& zaglavljeID, QWidget* owner = nullptr);
    ~TfrmSlanjeERacuna() override;

    QLabel* labIkona;
    QLabel* labPoruka;
    QLabel* labinfoGreske;
    QRadioButton* rbHRInvoice;
    QRadioButton* rbEUNorma;
    QCheckBox* cbPDFPrilog;
    QCheckBox* cbValidacija;
    QCheckBox* cbProvjeraAMS;
    QPushButton* btnSlanje;
    QPushButton* btnUveziERacunZaSlanje;
    QPushButton* btnDodajPrivitak;
    QPushButton* btnAzurirajPostavke;
    QPushButton* btnOdustani;

    // The day the norm rules are read for (today unless set before the showing).
    QDate Danas;
    // The send road (NapraviIPosaljiERacun unless replaced).
    std::function<QString(const UlazSlanjaERacuna&)> Posalji;
    QStringList prilozeneDatoteke;
    bool PrikaziJsonText = false;

    void FormShow();
    void OsvjeziPrikaz(bool prikazDodInfoPoruke);
    void PosaljiERacun();
    void UveziERacunZaSlanje();
    void DodajPrivitkeZaERacun();
    void AzurirajPodatkeZaERacun();
    // The state after a norm was chosen.
    void NormaPromijenjena();

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TADOConnection& veza_;
    QString id_;
    std::unique_ptr<ado::TADOQuery> qTempERacun;
    bool prikazan_ = false;
};

} // namespace einvoice::razmjena
