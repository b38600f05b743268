#pragma once

// "Kartica robe" of six modules: the period, the unit, the goods (by name, code, catalogue code or
// bar code), serial and LOT number, price basis; partner, classifiers, document kinds and the
// internal documents left out; the goods kinds and the register of hazardous chemicals; the
// statuses; the print options. The defaults follow the module and its unit; "Prikaži" checks the
// choice and prints the card or the register (KarticaRobe).

#include "goods/izvjestaji/KarticaRobe.h"
#include "goods/izvjestaji/TfrmRobniIzvjestaj.h"

namespace goods::izvjestaji {

class TfrmSkladisnoIspisKarticaRobe : public TfrmRobniIzvjestaj {
    Q_OBJECT
public:
    TfrmSkladisnoIspisKarticaRobe(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    QCheckBox* cbVrijemeIzradeDokumenta;
    QRadioButton *rbRobaSva, *rbRobaJedna;
    QComboBox* leRobaNaziv;
    QLineEdit *leRobaOznaka, *leRobaKataloskaOznaka, *leRobaBarKod;
    QPushButton* lbRobaBarKod;
    QLineEdit *leSerijskiBroj, *leLotBroj;
    QCheckBox* cbPrikaziAtribute;
    QRadioButton *rbPrikaziAtributeSve, *rbPrikaziAtributeJedan;
    QComboBox* leAtributiRobe; // over qFakturiranjeAtributi
    QPushButton* lbAtributiRobe;
    QRadioButton *rbCijenaNabavna, *rbCijenaProdajnaSPDV, *rbCijenaProdajnaBezPDV;
    QCheckBox *cbIskljuciInterneDokumente, *cbIskljuciNarudzbeniceProizvodnje;
    QCheckBox* cbIspisiOcevidnik;
    framework::TKWDateEdit* dtpDatumZakljucivanjaOcevidnika;
    QCheckBox* cbIspisiStatusDokumenta;
    QGroupBox* gbIzborStatusa;
    QCheckBox *cbGrupiraj, *cbOpisUzStavku, *cbIspisiAdresuPP, *cbIspisiSerijskeBrojeve, *cbIspisiKomade,
        *cbIspisiTezinuPoKomadu;

    OsnovaKartice Osnova() const;
    // Kolona: "Naziv", "Oznaka", "KataloskaOznaka" or "BarKod".
    void PodesiIzborRobe(const QString& Kolona);
    void rbRobaSvaClick();
    void rbRobaJednaClick();
    void leRobaNazivChange();
    void leRobaOznakaChange();
    void leRobaKataloskaOznakaChange();
    void leRobaBarKodChange();
    void lbRobaBarKodClick();
    void PodesiPrikazAtributa();
    void cbPrikaziAtributeClick();
    void cbGrupirajClick();
    void rbPrikaziAtributeSveClick();
    void rbPrikaziAtributeJedanClick();
    void leAtributiRobeChange();
    void lbAtributiRobeClick();
    void cbIspisiOcevidnikClick();
    void cbIspisiStatusDokumentaClick();
    void lePoslovnaJedinicaOznakaChange();
    void pnlBottomDblClick() override;
    // The options of the next run, as "Prikaži" reads them.
    ParametriKartice Parametri() const;

protected:
    void PostaviZadano() override;
    funkcije::PostavkeModula PostavkeRazdoblja() const override;
    funkcije::PostavkeModula PostavkeGodineKnjizenja() const override {
        return funkcije::PostavkeModula::Fakturiranje;
    }
    void Izvrsi() override;

private:
    void napuniRobu();
    bool bezNabavnih_ = false;
};

} // namespace goods::izvjestaji
