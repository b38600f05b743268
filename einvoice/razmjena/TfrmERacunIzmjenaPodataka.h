/*
 * Declares the two dialogs with their widgets and handlers public, so other code can fill fields
 * and call the same methods the buttons call. Both keep a reference to the caller's database
 * connection. The editor opens the picker and, when it returns mrOk, reads its references again.
 */
#pragma once

// "Ažuriraj podatke za eRačun" (`TfrmERacunIzmjenaPodataka`): the extra e-invoice data of one
// sales invoice on five tabs, written by "&Potvrdi"; its references to previous documents are
// written row by row, and "Odabir reference" (`TfrmIzborReferenci`) adds one naming an advance
// payment of the same buyer.

#include "einvoice/razmjena/IzmjenaPodatakaERacuna.h"
#include "framework/ModalResult.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace ado {
class TADOConnection;
}

namespace einvoice::razmjena {

// Lists candidate documents when constructed and writes the chosen one on Potvrdi. mrOk means that
// a reference was added.
class TfrmIzborReferenci : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmIzborReferenci(ado::TADOConnection& veza, const QString& zaglavljeID,
                       const QString& radnaOrganizacijaID, const QString& poslovniPartnerID,
                       QWidget* owner = nullptr);

    QTableWidget* grdMain;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void Potvrdi();

private:
    // Held by reference, so the connection must outlive the dialog.
    ado::TADOConnection& veza_;
    QString zaglavljeID_;
    // Runs parallel to the rows of grdMain; the row number is the index into this list.
    QList<DokumentZaReferencu> dokumenti_;
};

// Loads on first show, not in the constructor, so the fields are blank until then.
class TfrmERacunIzmjenaPodataka : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmERacunIzmjenaPodataka(ado::TADOConnection& veza, const QString& FZaglavljeID,
                              QWidget* owner = nullptr);

    QTabWidget* tabovi;
    // Osnovno
    QLineEdit* edBrojNarudzbenice;
    QLineEdit* edKontaktOsoba;
    QLineEdit* edEmail;
    QCheckBox* cbJavniNarucitelj;
    QToolButton* btnKontaktOsoba; // "<"
    QToolButton* btnEmail;        // "<"
    QLabel* labBrojKopije;
    QLineEdit* edBrojKopije;
    QToolButton* btnBrojKopije; // "+"
    QComboBox* cbPoslovniProces;
    QComboBox* cbTipRacuna;
    // Dodatno
    QLineEdit* edInterniIdentifikator;
    QLineEdit* edFakturiraniObjekt;
    QLineEdit* edShemaFO;
    QLabel* labMjestoTroska;
    QLineEdit* edMjestoTroska;
    QPlainTextEdit* edUvjetiPlacanja;
    QLineEdit* edPlacenoUnaprijed;
    QLineEdit* edProjekt;
    QLineEdit* edUgovor;
    QLineEdit* edNalogZaIsporuku;
    QLineEdit* edPrimka;
    QLineEdit* edOtpremnica;
    QLineEdit* edJavnoNadmetanje;
    QLineEdit* edDatumPorezneObaveze;
    // Reference
    QLabel* labStorno;
    QTableWidget* grdReference;
    QPushButton* btnNovaReferenca;
    QPushButton* btnObrisiReferencu;
    QPushButton* btnUrediReferencu;
    QPushButton* btnSpremiReferencu;
    QPushButton* btnOdustaniReferencu;
    QPushButton* btnInicijalizirajReferencu;
    QLineEdit* edRefDatum;
    QLineEdit* edRefIdentifikator;
    QPlainTextEdit* edRefOpis;
    QLineEdit* edRefIznos;
    QCheckBox* cbRefPovrat;
    // Opis/Napomena
    QPlainTextEdit* edOpis;
    QPlainTextEdit* edNapomena;
    // Ostalo
    QComboBox* cbPoslovniPartner;
    QLineEdit* edDatumIsporuke;
    QLineEdit* edDatumDospijeca;
    QLineEdit* edBroj;
    QCheckBox* cbZakljucen;
    QComboBox* cbJedinica;
    QComboBox* cbFakturira;

    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    void FormShow();
    void Potvrdi();
    void JavniNaruciteljKliknut();
    void SljedecaKopija();
    void ZakljucenKliknut();
    void NovaReferenca();
    void UrediReferencu();
    void SpremiReferencu();
    void OdustaniReferencu();
    void ObrisiReferencu();
    void InicijalizirajReferencu();

    // The record as loaded or last saved, not what is being typed. One exception is fiskalniBroj,
    // which follows clicks on cbZakljucen.
    const PodaciIzmjeneERacuna& Podaci() const { return p_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TADOConnection& veza_;
    QString id_;
    PodaciIzmjeneERacuna p_;
    // Same order as the rows of grdReference; rebuilt by procitajReference.
    QList<ReferencaERacuna> reference_;
    // Id of the reference being edited; empty when a new one is entered.
    QString uredjivanaReferenca_;
    // True while the panel is editable, and briefly during a grid refill, to hold back panel
    // refreshes.
    bool urediSe_ = false;
    // Keeps FormShow from running again on later show events.
    bool prikazan_ = false;

    void procitajReference();
    // False shows the current row read-only; true unlocks the fields without changing their
    // content.
    void panelReference(bool uredjivanje);
};

} // namespace einvoice::razmjena
