#pragma once

// "Evidencija računa": the issued till receipts of the entity for review, narrowed by unit, till,
// document kind and period; the items and total of the chosen receipt. The register changes
// nothing: payment changes, storno, status reset and copying are refused with their notices.

#include "framework/TekuciDokument.h"
#include "framework/TfrmInheritForm.h"
#include "pos/registar/EvidencijaRacuna.h"
#include "pos/registar/PravilaEvidencije.h"
#include "pos/registar/StavkeEvidencije.h"

#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace pos::registar {

class TfrmPOSEvidencijaRacuna : public framework::TfrmInheritForm, public framework::TekuciDokument {
public:
    TfrmPOSEvidencijaRacuna(QWidget* owner, ado::TADOConnection& conn, const QString& Modul,
                            const QString& VrijednostFiltera, const QString& RadnaOrganizacijaID,
                            const QString& DefaultPOSBlagajnaID, const QString& PoredakStavaka);

    QDate FilterOdDatuma, FilterDoDatuma;
    QComboBox *cmbFilter, *cmbPoslovnaJedinica, *cmbPOSBlagajna;
    QTabWidget* pcMain;
    QTableView* grdZaglavlja;
    QTableWidget* grdStavke;
    QLabel *lblUkupno, *lblUkupnoStavke;
    QPushButton *btnFiltriraj, *btnTrazi, *btnNacinPlacanja, *btnIspisIzdanihRacuna, *btnOsvjezi;
    // "Pregled" with its print menu, the posting menu with the header commands.
    QPushButton *btnPregled, *btnPregledMeni, *btnKnjizenje;
    QMenu *pmIspis, *pmKnjizenje;
    ModelZaglavljaEvidencije* model;

    // The period chosen in "&Filtriraj"; the list is read again when it changed.
    void PostaviRazdoblje(const QDate& od, const QDate& doDatuma);
    // Re-reads the headers and stands on the same receipt again.
    void OsvjeziZaglavlje();
    // The receipt with the number becomes current; false when the list does not hold it.
    bool Trazi(int broj);
    QString TekuceZaglavljeID() const override;
    ado::TADOConnection& VezaDokumenta() const override { return conn_; }
    void OsvjeziTekuciDokument() override { OsvjeziZaglavlje(); }
    // Ctrl+G "Generiraj novi dokument": over an output kind's current receipt, the charge-document
    // generation of sales documents.
    void GenerirajNoviDokument();

    // The print commands of the current receipt (each checks the rights first).
    void Ispisi(NaredbaIspisaEvidencije n);
    // The views: prices with or without VAT, with the home currency's mark or without one.
    void Pregledaj(bool cijeneSPDVom, bool uValuti);
    // A copy may be printed: not interrupted, the rights or another user's authorisation.
    bool ProvjeriPravaIspisa();
    void Omotnica();
    // "Unos poslovnog partnera za R1/R2 račune" and "Unos opisa i napomene".
    void UnosKupca();
    void UnosOpisa();
    // "+" on the headers page: the database owner enters a receipt header (the keys that change
    // receipts do nothing for anyone else, nor on a receipt with a protective code).
    void NoviRacun();
    // The database owner's items of the current receipt ("+" new, "*" the current one, "-"
    // deleted after the question) and the receipt's delete ("-"; with its items under Ctrl+Shift).
    void UnosStavke(bool nova);
    void ObrisiStavku();
    void ObrisiRacun(bool iStavke);
    QString TekucaStavkaID() const;
    // The goods list of the item panel and the header values it was read with; read again
    // when an item is entered on a receipt of another partner, unit, entity or date.
    std::unique_ptr<ado::TADOQuery> qRoba;
    RobaParametriEvidencije RobaParametri;
    bool VlasnikBaze = false;
    bool ZaglavljeTrebaOsvjeziti = false; // items changed: the headers are read again on return
    QDate KnjizenjeOd, KnjizenjeDo;       // the sales posting period

    void FormShow() override;
    ~TfrmPOSEvidencijaRacuna() override;

private:
    UvjetiEvidencije uvjeti() const;
    void ucitaj();
    // Reads the lists under a progress window of that title.
    void ucitajUzNapredak(const QString& naslov);
    void stavke();
    void filtriraj();
    void ispisiKaoHTML(bool naPOSPrinter);
    void ispisiTekst(bool prikazi);
    RacunZaIspisEvidencije tekuciRacun() const;
    bool pravoJedinice() const;
    ado::TADOConnection& conn_;
    QString ro_, poredak_, modul_;
    bool otvoren_ = false;
};

} // namespace pos::registar
