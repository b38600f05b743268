#pragma once

#include "goods/proizvodnja/LanacStavkeNarudzbenice.h"
#include "goods/proizvodnja/PravilaNarudzbeniceProizvodnji.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"

class QCheckBox;
class QRadioButton;

namespace framework {
class TDBCheckBox;
class TKWLookupButton;
} // namespace framework

namespace goods::proizvodnja {

// "Narudžbenice proizvodnji": what a customer orders from the entity's own production for one
// delivery, on the stock form kept to the class "Narudžbenice proizvodnji" with the production
// settings and the production units. The header adds the deadline, the delivery period, time and
// running number and the production days; an item is a product or semi-product with its price,
// discount, VAT, return fee (LanacStavkeNarudzbenice) and its work period, place and time. The
// order moves no stock and is never posted; "Knjiži" only closes it. The checks are
// PravilaNarudzbeniceProizvodnji's.
class TfrmProizvodnjaNarudzbeniceProizvodnji : public goods::skladiste::TfrmSkladisnoKnjizenje {
    Q_OBJECT
public:
    // With another class and caption the same form holds the general orders of production planning.
    TfrmProizvodnjaNarudzbeniceProizvodnji(
        QWidget* owner, const QString& modul, const QString& vrijednostFiltera = {},
        const QString& klasa = QString::fromUtf8(kKlasaNarudzbenicaProizvodnji),
        const QString& naslov = QStringLiteral("Narudžbenice proizvodnji"));

    // The header.
    QLineEdit* edtValuta;
    framework::TKWDateEdit* meValuta;
    QLabel* dbtPoslovniPartnerPodaci;
    framework::TKWLookupEdit* lePeriodDostaveOznaka;
    framework::TKWLookupEdit* lePeriodDostaveNaziv;
    framework::TKWLookupButton* lbPeriodDostave;
    QLineEdit* dbeDostavnoVrijeme;
    framework::TDBEdit* dbeRedniBrojDostave;
    framework::TKWLookupEdit* lePoNalogu;
    framework::TDBEdit* dbeNaTemelju;
    QList<framework::TDBCheckBox*> daniProizvodnje;

    // The item (the stock form's input-side boxes stay hidden).
    framework::TDBEdit* dbeCijena;
    framework::TDBEdit* dbeRabatPosto;
    framework::TDBEdit* dbeRabat;
    framework::TDBEdit* dbeRabatIznos;
    QLineEdit* eCijenaSRabatom;
    QLineEdit* eCijenaSRabatomIznos;
    framework::TDBEdit* dbePDVPosto;
    QLineEdit* ePDV;
    QLineEdit* ePDVIznos;
    QLineEdit* eCijenaSPDV;
    framework::TDBEdit* dbeCijenaSPDVIznos;
    framework::TDBEdit* dbePovratnaNaknadaCijena;
    framework::TDBEdit* dbePovratnaNaknadaIznos;
    QRadioButton* rbNeoporezivo;
    QRadioButton* rbNijeUCijeni;
    QRadioButton* rbUCijeni;
    framework::TKWLookupEdit* lePeriodRada;
    framework::TKWLookupEdit* leRadnoMjesto;
    QLineEdit* dbeRadnoVrijeme;
    QPushButton* btnDodatno;
    QAction* mnuUnosDatumaIRokaUpotrebe;

    bool Skip = false;
    bool StavkeIzmijenjene = false;

    void FormShow() override;
    void PrilagodiFormuVrstiDokumenta() override;
    // The lines page has its own "Dodatno" (the item's date and shelf life).
    bool ImaVlastiteDijalogeStavki() const override { return true; }
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeBeforeEdit(ado::TDataSet& d) override;
    void qStavkeAfterEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    void btnZaglavljaClick() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void btnKnjiziClick() override;
    // "Unos datuma i roka upotrebe" of the current item.
    void mnuUnosDatumaIRokaUpotrebeClick();
    void mnuKnjiziUFinancijskoClick() override;
    void btnPregledClick() override;

    // The purpose chosen by its radio button (Neoporezivo asks first).
    void rbNamjenaClick(QRadioButton* rb);

protected:
    // Leaving the items page by its tab: as the "&Zaglavlja" button, the item saved first (a failed
    // save keeps the page) and the headers read again when items changed, so the total is fresh.
    bool pcZaglavljaStavkeChanging() override;
    void vratiHandlereZaglavlja() override;
    void vratiHandlereStavki() override;

private:
    // Saves an item being entered and reads the headers again when items changed; false when the
    // item could not be saved.
    bool napustiStavke();
    StavkaNarudzbenice procitajStavku() const;
    void upisiStavku(const StavkaNarudzbenice& s);
    bool korekcijaRabata() const;
    void promjenaRobe();
    void promjenaNamjene();
    void postaviRadioNamjene();
    bool naknadaUnosiva() const;
    void postaviRok();
    void osvjeziIznos();
    static QTime vrijemeIzPolja(ado::TField& f);
    static void vrijemeUPolje(ado::TField& f, const QString& tekst);
    bool naknadaUnosiva_ = false;
    // Daily orders are saved within the user's posting period; standing orders of any date.
    bool uPeriodu_ = true;
};

} // namespace goods::proizvodnja
