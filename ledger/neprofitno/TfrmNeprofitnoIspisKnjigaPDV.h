#pragma once

#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspis.h"
#include "platform/ado/TADOQuery.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace ledger::neprofitno {

// "Neprofitno knjigovodstvo - Knjiga izlaznih računa (v.2011.01)" and "... - Knjiga ulaznih
// računa (v.2011.01)": the period; page "&Osnovno": the VAT book of that kind (the user's default
// IRA or URA book first), the order ("Po rednom broju", "Po datumu", "Po poslovnom partneru") and
// the numbering (from the posting, or 1, 2, 3 ...); page "&Kriterij": all, paid ("Plaćeni", the
// default) or unpaid invoices, the unpaid by due date and by partner limits (count or amount of
// unpaid invoices, "(ili više)"); page "O&stalo": "Ispis iznosa ZA PRIJENOS na kraju svake
// stranice" with the rows per A4 page, portrait or landscape, and the rates' columns only for
// rates that are not 0 in the period. "&Prikaži" shows the book
// (ledger::izvjestaji::KnjigaPDV2011).
class TfrmNeprofitnoIspisKnjigaPDV : public TfrmNeprofitnoIspis {
    Q_OBJECT
public:
    // ulazna: the book of received invoices ("leKnjigaURA"), else of issued ones ("leKnjigaIRA").
    TfrmNeprofitnoIspisKnjigaPDV(QWidget* owner, bool ulazna, const Knjiga& knjiga = Neprofitno());

    QTabWidget* pcMain;
    // The book by name, typed or picked from the list of the kind's books (qKnjige).
    framework::TKWLookupEdit* leKnjiga;
    framework::TKWLookupButton* lbKnjiga;
    ado::TADOQuery* qKnjige;
    QRadioButton *rbPoRednomBroju, *rbPoDatumu, *rbPoPoslovnomPartneru;
    QRadioButton *rbRedniBrojIzKnjige, *rbRedniBrojAutomatski;
    QRadioButton *rbSvi, *rbPlaceni, *rbNeplaceni;
    QRadioButton *rbNeplaceniSvi, *rbNeplaceniDoDatuma, *rbNeplaceniOdDoDatuma;
    framework::TKWDateEdit *dtpDoDatumaValute1, *dtpOdDatumaValute, *dtpDoDatumaValute;
    QCheckBox* cbDodatno;
    // The general ledger's books: off with "Neplaćeni", the unpaid of every book are read.
    QCheckBox* cbAnalizaPoSvimKnjigama;
    QRadioButton *rbBrojNeplacenih, *rbUkupanIznos;
    QLineEdit *edtBrojNeplacenih, *edtUkupniIznos;
    QCheckBox* cbZaPrijenos;
    QRadioButton *rbIspisPortret, *rbIspisPejzaz;
    QLineEdit *edtIspisPortretBrojStavki, *edtIspisPejzazBrojStavki;
    QCheckBox* cbIspisKolonaPoreza;
    QCheckBox *cbIspisKolonaPorezNaPotrosnju, *cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju;

    void FormShow() override;

protected:
    void Prikazi() override;

private:
    // "Svi" and "Plaćeni": the unpaid sub-options and the extra limits are cleared.
    void rbPlaceniClick();
    // A due-date sub-option picks the unpaid invoices (the three sub-options share it).
    void rbNeplaceniSviClick();
    void rbNeplaceniClick();
    // A limit of the unpaid ones ticks "Dodatno" (the count and the total share it).
    void rbBrojNeplacenihClick();
    void cbDodatnoClick();
    void cbZaPrijenosClick();
    bool ulazna_;
    bool guard_ = false;
};

} // namespace ledger::neprofitno
