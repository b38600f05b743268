#pragma once

// The VAT return "Obrazac PDV" on screen: the official form's header, sections I to VI and
// the footer, filled from one ledger's VAT books (the module caption chooses the ledger),
// open to correction by hand, written as the e-filing XML file and shown as the printable
// HTML form. This base holds everything the layouts share; each layout is a short descendant
// of its own (TfrmZajednickiIspis_ObrazacPDV_v202301, _v202601) that names its version, its
// schema and the elements its file adds. The form reads the database only.

#include "framework/TfrmInheritForm.h"
#include "tax/IznosiPDV.h"
#include "tax/PunjenjePDV.h"
#include "tax/SadrzajObrascaPDV.h"

#include <QHash>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace framework {
class TKWDateEdit;
class TKWEdit;
} // namespace framework

namespace tax {

class XmlRedovi;

class TfrmObrazacPDV : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmObrazacPDV(QWidget* owner, const QString& modul, const QString& obrazac);

    QString FModul;
    QString FObrazac;
    bool upisIzBaze = false;
    bool rucnoMijenjano = false;

    // The layout: its version text ("v.2026.01"), its schema version ("11-0"), the fills'
    // layout and the elements its file writes after Podatak660 from the form's contents.
    virtual QString VerzijaIzgleda() const = 0;
    virtual QString VerzijaSheme() const = 0;
    virtual IzgledPDV Izgled() const = 0;
    virtual void UpisiElementeIzgleda(XmlRedovi& xml, const SadrzajObrascaPDV& s) const;

    // Components.
    QLabel* labNazivObrasca;
    QLabel* Label1;
    QLineEdit *edtPorObveznik_Naziv, *edtPorObveznik_Mjesto, *edtPorObveznik_Ulica, *edtPorObveznik_KucniBroj,
        *edtPorObveznik_OIB;
    QLineEdit *edtPorZastupnik_Naziv, *edtPorZastupnik_Mjesto, *edtPorZastupnik_Ulica,
        *edtPorZastupnik_KucniBroj, *edtPorZastupnik_OIB;
    QLineEdit *edtPorIspostavaNaziv, *edtPorIspostavaBroj;
    framework::TKWDateEdit *dtpDatumOd, *dtpDatumDo;
    QCheckBox* cb660;
    QLineEdit *edtPovratOznaka, *edtPovratIznos, *edtPredujamOznaka, *edtPredujamIznos, *edtUstupOznaka,
        *edtUstupIznos;
    QLineEdit *edtKontakt_Ime, *edtKontakt_Prezime, *edtKontakt_Telefon, *edtKontakt_Email;
    QGroupBox* gbEPorezna;
    QCheckBox* cbFormirajXmlDatoteku;
    QWidget* pnlDatoteka;
    QLineEdit *edtDatotekaNaziv, *edtDatotekaEXT;
    QPushButton *btnKopirajDatoteku, *btnPrikazi, *btnZatvori, *btnPreracunaj, *btnPopuniObrazac, *btnPomoc;

    // An amount edit by its control name (edt101osn, edt201osnDisable, edt500, edt611 ...).
    framework::TKWEdit* Polje(const QString& kontrola) const;

    // The amount store of the last fill.
    const IznosiObrascaPDV& Iznosi() const { return iznosi_; }
    // The XML folder and the last file written.
    QString MapaXml() const { return mapaXml_; }
    QString DatotekaXml() const { return mapaXml_ + datotekaXml_; }

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    void DohvatiMaticnePodatke();
    void PodesiZaObracunPremaNaplacenimNaknadama();
    void dtpDatumDoExit();
    void cb660Click();
    void btnPopuniObrazacClick();
    void btnPreracunajClick();
    void btnPrikaziClick();
    void btnPomocClick();
    void btnKopirajDatotekuClick();
    void cbFormirajXmlDatotekuClick();
    void labObracunSastavioClick();
    void labKontaktTelefonClick();
    void labKontaktEmailClick();
    void DohvatiIznoseIzBaze();
    void UpisiIznoseUPolja();
    void DajZbrojeve();
    // The e-filing file when asked for; false when it was asked for and not written. A file of a
    // layout without an official schema is written checked for form only (samoOblik_).
    bool FormirajXmlDatoteku();
    // Whether the return is of the entity the user works in now; a return of another one is
    // filled with its data and the user asked to look again.
    bool ProvjeriSubjekt();
    void FormirajHTML();
    void edt101osnChange();
    // Leaving an amount edit: a typed amount that is not one is refused and the edit gets
    // back its last accepted text; then the totals.
    void edt101osnExit(const QString& kontrola);

    // The form's contents as the writers take them.
    SadrzajObrascaPDV Sadrzaj() const;

protected:
    // The connection and the current entity of the program.
    ado::TADOConnection& Veza() const;
    QString prefiksTablice() const;
    // Every typed amount checked; false after the refusal of the first bad one (focused).
    bool ProvjeriUneseneIznose();
    // The footer's amount left by the user: checked as the typed amounts are (no negative).
    void IznosPodnozjaExit(QLineEdit* e);

private:
    void izgradi();
    QWidget* izgradiZaglavlje();
    QWidget* izgradiRetke();
    QWidget* izgradiPodnozje();
    void postaviTekst(const QString& kontrola, const QString& tekst);

    QHash<QString, framework::TKWEdit*> polja_;
    QHash<QString, QString> prihvaceno_; // last accepted text of each typed amount
    IznosiObrascaPDV iznosi_;
    QString radnaOrganizacijaID_;
    QString mapaXml_, datotekaXml_;
    QString verzija_;
    // The last file written was checked for form only: its return is not recorded as filed.
    bool samoOblik_ = false;
};

} // namespace tax
