#pragma once

// The issued-invoice book (layout 2013.07) of the non-profit ledger and of the craftsmen's
// books: the period, the book, the order and numbering, the criterion, the page options and the
// print ("&Prikaži": checks, numbering of the book rows when asked, the data and the HTML book).

#include "framework/TfrmInheritForm.h"
#include "tax/ura/SubjektURA.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

namespace ado {
class TADOQuery;
}

namespace framework {
class TKWDateEdit;
class TKWLookupButton;
class TKWLookupEdit;
} // namespace framework

namespace tax::knjige2013 {

struct OpcijeIRA;

class TfrmIspisKnjigaIzlaznihRacuna_v201307 : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // obrtnici: the craftsmen's books; financijsko: the general ledger (paid and numbered as the
    // non-profit ledger, with the column of the tax on consumption); else the non-profit ledger.
    TfrmIspisKnjigaIzlaznihRacuna_v201307(QWidget* owner, bool obrtnici, bool financijsko = false);

    bool sqlTextPrikazi = false;
    ado::TADOQuery* qKnjigeIRA;
    QTabWidget* pcMain;
    QWidget *tsOsnovno, *tsKriterij, *tsOstalo, *pnlBottom;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QPushButton *btnDatumDanasnji, *btnDatumJucerasnji, *btnDatumGodinaKnjizenja, *btnDatumGodinaTekuca,
        *btnDatumProslaGodina, *btnDatumProsliMjesec;
    QRadioButton *rbKnjigaSve, *rbKnjigaJedna;
    framework::TKWLookupEdit* leKnjigaNaziv;
    framework::TKWLookupButton* lbKnjiga;
    // The general ledger's book: one document kind or all.
    ado::TADOQuery* qDokumentiKnjizenja;
    QRadioButton *rbDokumentSvi, *rbDokumentJedan;
    framework::TKWLookupEdit* leNazivDokumenta;
    framework::TKWLookupButton* lbDokument;
    // The general ledger's book: the analysis over every book (no change of the rows), a second
    // range of posting dates, and the help on the rows per page.
    QCheckBox *cbAnalizaPoSvimKnjigama, *cbOdDoDatumaIzdavanja;
    framework::TKWDateEdit *dtpOdDatumaIzdavanja, *dtpDoDatumaIzdavanja;
    QPushButton* btnHelp;
    QCheckBox* cbUkupnoZaPP;
    QRadioButton *rbUkupnoZaPPsaStavkama, *rbUkupnoZaPPbezStavki;
    QRadioButton *rbSortPoRednomBrojuIzKnjigeIRA, *rbSortPoRednomBroju, *rbSortPoDatumu,
        *rbSortPoPoslovnomPartneru;
    QRadioButton *rbRedniBrojIzKnjizenja, *rbRedniBrojAutomatski;
    QCheckBox* cbGenerirajRedneBrojeve;
    QRadioButton *rbSvi, *rbPlaceni, *rbNeplaceni, *rbNeplaceniSvi, *rbNeplaceniDoDatuma,
        *rbNeplaceniOdDoDatuma;
    framework::TKWDateEdit *dtpDoDatumaValute1, *dtpOdDatumaValute, *dtpDoDatumaValute;
    QCheckBox *cbNeplaceniIspisiSamoUkupnoZaPP, *cbNeIspisujNeplacene;
    QCheckBox* cbNeplaceniDodatno; // the non-profit ledger's partner limits
    QRadioButton *rbNeplaceniDodatnoBrojNeplacenih, *rbNeplaceniDodatnoUkupanIznos;
    QLineEdit *edtBrojNeplacenih, *edtUkupniIznos;
    QSpinBox* updownBrojNeplacenih;
    QCheckBox* cbZaPrijenos;
    QRadioButton *rbIspisPortret, *rbIspisPejzaz;
    QLineEdit *edtIspisPortretBrojStavki, *edtIspisPejzazBrojStavki;
    QCheckBox *cbIspisiSamoKoloneSPrometom, *cbIspisKolonaPorezNaPotrosnju,
        *cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    // The cash-basis rule of the general ledger's book, at show and when "Do datuma:" is left.
    void PodesiZaObracunPremaNaplacenimNaknadama();
    void btnPrikaziClick();
    bool AzurirajRbrKnjigeIRA();

private:
    void izgradiOsnovno();
    void izgradiKriterij();
    void izgradiOstalo();
    void izgradiDno(QVBoxLayout* v);
    void poveziAkcije();
    OpcijeIRA opcije() const;
    QString knjigaID() const;
    QString dokumentID() const;
    void sqlTekst(const QString& sql, const QString& oznaka);

    bool obrtnici_;
    bool financijsko_;
    QString prefiks_;
    tax::ura::PostavkeURA postavke_;
};

} // namespace tax::knjige2013
