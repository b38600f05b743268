#pragma once

// The statistical statement OPZ-STAT-1 (layout 2015.12) of one ledger, the module caption
// choosing it: the issued invoices due in a window ending on a reference day and not paid by a
// cut-off day, by buyer, printed and written as the ObrazacOPZ file; "Po dobavljačima" the
// received invoices by supplier, printed only.

#include "framework/TfrmInheritForm.h"
#include "tax/izjave2013/Izjave2013.h"

class QComboBox;
class QRadioButton;
class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace tax::izjave2013 {

class PanelEPorezne;

class TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512 : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512(QWidget* owner, const QString& modul);

    QString FModul, FPrefiksTablice;
    // The period choices in the order they are tested: the four quarterly ones of the tab
    // "Dodatno" first, then the three of the first tab (two groups, one choice in each).
    QRadioButton *rbNaDan_31_03, *rbNaDan_30_06, *rbNaDan_30_09, *rbNaDan_31_12, *rbGodisnjiNaDan_31_12,
        *rbTekucaGodinaNaDan_31_12, *rbNaTekuciDatum;
    framework::TKWDateEdit *dtpIzvjestajOdDatuma, *dtpIzvjestajDoDatuma, *dtpOdDatumaKnjizenja,
        *dtpDoDatumaKnjizenja, *dtpDospjeliOdDatuma, *dtpDospjeliDoDatuma, *dtpNenaplaceniDoDatuma;
    QRadioButton *rbVrstaAnalizePoKupcima, *rbVrstaAnalizePoDobavljacima, *rbAnalizaPoSvimKnjigama,
        *rbAnalizaZaKnjigu;
    QComboBox* lePoreznaKnjigaNaziv;
    PanelEPorezne* gbEPorezna;
    QWidget* pnlBottom;
    QPushButton *btnPrikazi, *btnZatvori;
    // A double-click on the bottom panel shows the statements of the next retrieval.
    bool sqlTextPrikazi = false;

    // What the last "Prikaži" gathered.
    MetapodaciIZaglavlje Zaglavlje;
    PodaciOPZ Podaci;
    // False when the last retrieval failed: its data are then none, and no file is written from
    // them.
    bool PodaciDohvaceni = false;
    QString DatotekaXml() const;

    void FormShow() override;
    void PodesiDatume();
    void UcitajPorezneKnjige(const QString& vrsta);
    bool ProvjeriUpisaneDatume();
    bool DohvatiMetapodatkeIZaglavlje();
    bool DohvatiPodatke();
    void FormirajHTML();
    void btnPrikaziClick();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    DatumiOPZ datumi() const;
    void rbNaDan_31_12Click();
    void rbVrstaAnalizePoKupcimaClick();
    void rbVrstaAnalizePoDobavljacimaClick();
    void rbAnalizaPoSvimKnjigamaClick();
    void rbAnalizaZaKnjiguClick();
    void lePoreznaKnjigaNazivChange();
};

} // namespace tax::izjave2013
