#pragma once

// The received-invoice book (layout 2023.01) of a ledger: its options on four tabs, the print
// ("&Prikaži": checks, numbering, data, HTML book) and the ObrazacURA file. One form for the
// three ledgers, whose differences are data (KnjigovodstvoURA); the ledgers' classes are its
// short descendants (KnjigeUlaznihRacuna_v202301.h).

#include "framework/TfrmInheritForm.h"
#include "tax/ura/KnjigovodstvaURA.h"
#include "tax/ura/ObrazacURA.h"
#include "tax/ura/SubjektURA.h"

class QCheckBox;
class QGroupBox;
class QLabel;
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

namespace tax::ura {

struct OpcijeURA;
struct IzgledURA;

class TfrmIspisKnjigaUlaznihRacuna_v202301 : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmIspisKnjigaUlaznihRacuna_v202301(QWidget* owner, const KnjigovodstvoURA& k,
                                         const IzdanjeURA& izdanje = Izdanje202301());
    const KnjigovodstvoURA& knjigovodstvo() const { return k_; }

    // Shared by every window of this form: the XML file's folder and full path, and the rows
    // and totals of the last file.
    static QString XmlPutanja, XmlDatoteka;
    static RacuniXml XmlRacuni;
    static ZaglavljeURA XmlZaglavlje;
    static XmlRedovi XmlLinije; // the file's lines while it is written

    bool sqlTextPrikazi = false;
    ado::TADOQuery *qKnjigeURA, *qDokumentiKnjizenja;

    QTabWidget* pcOpcije;
    QWidget *tsOsnovno, *TabSheet5, *TabSheet6, *tsObrazacURA;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QPushButton *btnDatumDanasnji, *btnDatumJucerasnji, *btnDatumGodinaKnjizenja, *btnDatumGodinaTekuca,
        *btnDatumProslaGodina, *btnDatumProsliMjesec;
    QRadioButton *rbKnjigaSve, *rbKnjigaJedna, *rbDokumentSvi, *rbDokumentJedan;
    framework::TKWLookupEdit *leKnjigaNaziv, *leDokumentNaziv;
    framework::TKWLookupButton *lbKnjiga, *lbDokument;
    QRadioButton *rbSortPoRednomBrojuIzKnjigeURA, *rbSortPoRednomBrojuIzKnjizenja, *rbSortPoDatumu,
        *rbSortPoPoslovnomPartneru, *rbRedniBrojIzKnjizenja, *rbRedniBrojAutomatski;

    QRadioButton *rbSvi, *rbPlaceni, *rbNeplaceni, *rbNeplaceniSvi, *rbNeplaceniDoDatuma,
        *rbNeplaceniOdDoDatuma;
    framework::TKWDateEdit *dtpDoDatumaValute1, *dtpOdDatumaValute, *dtpDoDatumaValute;
    QCheckBox* cbNeplaceniDodatno;
    QRadioButton *rbNeplaceniDodatnoBrojNeplacenih, *rbNeplaceniDodatnoUkupanIznos;
    QLineEdit *edtBrojNeplacenih, *edtUkupniIznos;
    QSpinBox* updownBrojNeplacenih;
    QCheckBox *cbNeplaceniIspisiSamoUkupnoZaPP, *cbAnalizaPoSvimKnjigama, *cbOdDoDatumaIzdavanja;
    QCheckBox* cbNeIspisujNeplacene; // the craftsmen's books only
    framework::TKWDateEdit *dtpOdDatumaIzdavanja, *dtpDoDatumaIzdavanja;

    QCheckBox* cbZaPrijenos;
    QRadioButton *rbIspisPortret, *rbIspisPejzaz;
    QLineEdit *edtIspisPortretBrojStavki, *edtIspisPejzazBrojStavki;
    QCheckBox* cbIspisKolonaPoreza;
    QPushButton* btnHelp;
    QCheckBox* cbUkupnoZaPP;
    QRadioButton *rbUkupnoZaPPsaStavkama, *rbUkupnoZaPPbezStavki;

    QCheckBox* cbFormirajXmlDatoteku;
    QWidget* pnlDatoteka;
    QLineEdit *edtDatotekaNaziv, *edtDatotekaEXT;
    QPushButton* btnKopirajDatoteku;
    QLineEdit *edtObrazacSastavioIme, *edtObrazacSastavioPrezime;
    QGroupBox* gbFizickaOsoba;
    QLineEdit *edtFizickaOsobaIme, *edtFizickaOsobaPrezime;
    QGroupBox* gbKnjigovodstvoVodiServis;
    QLabel* labNazivKnjigovodstvenogServisa;
    QLineEdit *edtIzvjesceSastavioServis_Naziv, *edtIzvjesceSastavioServis_Ime,
        *edtIzvjesceSastavioServis_Prezime;

    QWidget* pnlBottom;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();
    void PodesiZaObracunPremaNaplacenimNaknadama();
    void dtpDoDatumaExit();
    bool AzurirajRbrKnjigeURA();
    // The file: the filer's header values with their check, the root, metadata and header,
    // then the invoices, the totals and the check of the invoices' data.
    bool DohvatiXmlMetapodatkeIZaglavlje();
    void UpisiXmlMetapodatkeIZaglavlja();
    void UpisiXmlTijelo();
    void btnKopirajDatotekuClick();

private:
    void izgradiOsnovno();
    void izgradiKriterij();
    void izgradiOstalo();
    void izgradiObrazacURA();
    void izgradiDno(QVBoxLayout* v);
    void poveziAkcije();
    void kriterijSviIliPlaceni();
    void postaviPeriod(const QDate& od, const QDate& do_);
    QString knjigaID() const;
    QString dokumentID() const;
    OpcijeURA opcije() const;
    IzgledURA izgled(bool naplacene) const;
    void zavrsi();
    // The SQL-text switch: the statement to the clipboard and its message.
    void sqlTekst(const QString& sql, const QString& poruka);

    const KnjigovodstvoURA& k_;
    const IzdanjeURA& izdanje_;
    const InacicaObrascaURA& obrazac_;
    SubjektURA subjekt_;
    PostavkeURA postavke_;
};

} // namespace tax::ura
