#pragma once

// Unit PostavkeApi: the registry of the outside REST services' settings (table
// PostavkeAPI, one row per service found by its name). Passwords and API keys are stored
// scrambled and shown masked; only the database owner may reveal the key.

#include "framework/TfrmInheritAzuriranje.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QLabel;
class QPushButton;

namespace framework {
class TDBEdit;
}

namespace net {

// Scrambled form of a secret as the table keeps it, and back.
QString SakrijTajnuApi(const QString& tekst);
QString OtkrijTajnuApi(const QString& pohranjeno);

class TfrmPostavkeApi : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmPostavkeApi(QWidget* owner, const QString& modul);

    framework::TDBEdit* dbeNaziv;
    framework::TDBEdit* dbeKorisnickoIme;
    framework::TDBEdit* dbeRootURL;
    QLineEdit* edtApiLozinka;
    QLineEdit* edtApiKey;
    // The initial vector of the KEKS Pay request signature (16 hexadecimal characters).
    QLineEdit* edtVektorPotpisa;
    // Whether the user may read and change the stored password and key.
    bool ImaTajne = false;
    QPushButton* btnOcitajWebApi;
    QCheckBox* cbTrajniKolacici;
    QCheckBox* cbJsonPorukeIOdgovori;
    QPushButton* btnProvjeriServer;
    QGroupBox* gbInicijalnePostavke;

    void FormCreate() override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterEdit(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainBeforeCancel(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void btnProvjeriServerClick();
    void btnOcitajWebApiClick();
    // The help texts of the labels and the two "?" buttons (one message each).
    void labWebApiNazivClick();
    void Label1Click();
    void lbTrajniKolaciciClick();
    void lbJsonPorukeIOdgovoriClick();
    void btnHelpAutorizacijaClick();
    void btnHelpClick();
    QLabel* labWebApiNaziv;
    QLabel* Label1;
    QLabel* lbTrajniKolacici;
    QLabel* lbJsonPorukeIOdgovori;
    QPushButton* btnHelpAutorizacija;
    QPushButton* btnHelp;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Fills the controls from the preset of that label (the delivered presets file).
    void PrimijeniPredlozak(const QString& oznaka);

    // Who may reveal the API key: the database owner. Set by the program's start-up.
    static std::function<bool()> JeVlasnikBaze;
    // The delivered presets (an ini file: one section per label with Naziv, Korisnik,
    // Lozinka, ApiKey, RootURL, TrajniKolacici).
    static QString DatotekaPredlozaka;
    // Time-out of the reachability test.
    static int VrijemeProvjereMs;
};

} // namespace net
