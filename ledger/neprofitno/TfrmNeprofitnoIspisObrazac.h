#pragma once

// A statement of non-profit bodies on screen ("Neprofitno knjigovodstvo - Obrazac PR-RAS-NPF",
// "... S-PR-RAS-NPF", "... BIL-NPF"): one form over the statement's description (Obrasci). The
// header edits of the entity, the year and period, the positions as rows of edits (account
// class, caption, number, column 4, column 5, index) found by name ("tekAOP003"), a "K" button
// on every mapped row opening its mapping; "&Popuni obrazac" fills from the ledger,
// "&Izračunaj sume" checks the typed amounts and computes the sums and indices, "&Prikaži"
// checks the header, prints and, when chosen, writes the spreadsheet. GFI-POD and TSI-POD
// (lettered columns "edtAOP001a", a "K" button on every row, their own year checks and prints)
// are the same form over their descriptions. Nothing is stored.

#include "framework/TfrmInheritForm.h"
#include "ledger/neprofitno/Obrasci.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QWidget;

namespace framework {
class FormRegistry;
}

namespace ledger::neprofitno {

class TfrmNeprofitnoIspisObrazac : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNeprofitnoIspisObrazac(QWidget* owner, const OpisObrasca& opis);

    const OpisObrasca& Opis;
    QComboBox* cbRazdoblje = nullptr; // nullptr: the whole year only
    QLineEdit* edtGodina = nullptr;   // the statement's year (BIL-NPF: "edtRazdoblje")
    QLineEdit* edtAopRazdoblja = nullptr;
    QCheckBox* cbStupac4 = nullptr;         // nullptr where column 4 is always computed
    QComboBox* cbVrstaIzvjestaja = nullptr; // GFI-POD
    QLineEdit *edtDatumOdDan = nullptr, *edtDatumOdMjesec = nullptr; // TSI-POD: the period's start
    QLineEdit* edtDatumDoGodina = nullptr;                           // TSI-POD: the year of its end
    QRadioButton *rbRevizijaGodisnja = nullptr, *rbRevizijaTrogodisnja = nullptr, *rbRevizijaNema = nullptr;
    QCheckBox* cbUpisUXLSdatoteku = nullptr;
    QWidget* pnlMedij = nullptr;
    QLineEdit* edtNazivDatoteke = nullptr;
    QPushButton *btnUcitaj, *btnUcitaj1, *btnPreracunaj, *btnPrikazi, *btnZatvori, *btnPotraziDatoteku,
        *btnKopiraj;
    QScrollArea* sbPozicije = nullptr;

    // A control by its name: "edtNaziv", "preAOP003", "tekAOP917" ...
    QLineEdit* Edit(const QString& ime) const;

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;

    void cbRazdobljeChange();
    void edtGodinaExit() { cbRazdobljeChange(); }
    void btnUcitajClick();
    void btnPreracunajClick();
    void btnPrikaziClick();
    void KontaAOPClick(int kodMapiranja);
    void cbUpisUXLSdatotekuClick();
    void btnPotraziDatotekuClick();
    void btnKopirajClick();
    void ObrisiPodatke();

    // The amounts of the edits, and written back into them.
    IznosiObrasca Iznosi() const;
    void PostaviIznose(const IznosiObrasca& iznosi);
    // The header checks (the edits they shape written back): the message lines, or empty.
    QString ProvjeriZaglavlje();
    // The year the form shows, or the current one when its text is no year.
    int Godina() const;
    // The period of the mapping dialog: the statement's year (TSI-POD: its period), or the
    // ledger settings' posting period when no date can be formed.
    std::pair<QDate, QDate> RazdobljeMapiranja() const;
    // GFI-POD: the entity's data, the positions 161 to 163 included.
    void DajOpcePodatke() { dajPodatkeSubjekta(); }
    // The sums of the amounts on screen (GFI-POD and TSI-POD).
    void DajZbrojeve();

private:
    QWidget* izgradiZaglavlje();
    QWidget* izgradiPozicije();
    QWidget* izgradiSlovnePozicije();
    bool godinaUcitavanja();
    void dajPodatkeSubjekta();
    ado::TADOConnection& veza() const;
    QHash<QString, QLineEdit*> editi_;
};

// Registers the form of every statement under its class name, each after the module's right.
void RegistrirajObrasce(framework::FormRegistry& registar);

} // namespace ledger::neprofitno
