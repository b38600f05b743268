#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "masterdata/CijeneRobe.h"
#include "masterdata/Polja.h"
#include "masterdata/ZakljucanoBrisanje.h"

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace masterdata {

class KPDIzbornik;

// The extra filter's choices: every article, or those missing from the unit's price list,
// products and derived goods without a bill of materials in the unit.
enum class DodatniFilter { SviArtikli, NemaUCjeniku, ProizvodBezSastavnice, IzvedenaBezSastavnice };
struct IzrazDodatnogFiltera {
    QString filter; // empty: the list unfiltered
    QString natpis; // the label before the count
};
IzrazDodatnogFiltera DodatniFilterRobe(DodatniFilter opcija, const QString& nazivJedinice);

// No extra-filter unit.
inline const QString kNemaJedinice = QStringLiteral("{00000000-0000-0000-0000-000000000000}");

// Register of the goods and services of the whole database: a table of the article's fields
// on its pages, the save rules of PravilaRobe, the fiscal flags that keep each other apart,
// the four prices kept consistent (guarded so that one edit never starts a chain) and, after
// a save, the price carried into the valid sales price list. Opens on active articles.
class TfrmFakturiranjeRobaUsluge : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmFakturiranjeRobaUsluge(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString RadnaOrganizacijaID;
    QLabel* lblFilter;
    QPushButton* btnFiltriraj;
    QPushButton* btnDodatno; // pops up "Dodatno filtriranje"
    // The article's KPD code and the packaging's: the code shown, "..." to pick, its name.
    QLineEdit* edtKPDOznaka;
    QPushButton* btnKPD;
    QLabel* lblKPDNaziv;
    QLineEdit* edtAmbalazaKPDOznaka;
    QPushButton* btnAmbalazaKPD;
    QLabel* lblAmbalazaKPDNaziv;
    // "KPD izbornik": the entity's activity page, the KPD sectors page, the classification search.
    KPDIzbornik* KPD;
    QPushButton* btnDodajTag; // "+" beside the tags
    // The picture and the icon: "..." picks and copies a file, "X" clears it.
    QLabel* imgSlika;
    QLabel* imgSlikaMala;
    QPushButton* btnSlika;
    QPushButton* btnSlikaBrisi;
    QPushButton* btnSlikaMala;
    QPushButton* btnSlikaMalaBrisi;
    // Picks a file to open (title, filter); the file dialog by default.
    std::function<QString(const QString&, const QString&)> OdaberiDatoteku;
    QAction* actDodatnoFiltriranje;
    QAction* actIspisListeRobeUsluga; // the goods list print
    // The article's vehicle and hazardous-chemical data (the dialogs other modules register
    // as "VozilaRobe" and "KemikalijeRobe"), shown when the entity deals in them. "&Vozilo"
    // is off while the article is edited.
    QPushButton* btnVozilo;
    QPushButton* btnKemikalije;
    QPushButton* btnSastavnice; // the bills of materials of the current product
    // The extra filter's business unit (the entity's default sales unit at first).
    QString FilterDodatno_PoslovnaJedinicaID, FilterDodatno_PoslovnaJedinicaNaziv;
    // The guards of the four price rules: set while no rule runs.
    bool CijenaGuard = true, CijenaSPDVGuard = true, CijenaEuroGuard = true, CijenaSPDVEuroGuard = true;
    PretvorbeValuta Pretvorbe;
    // Answers the price-list questions after a save (the dialog seam by default).
    Pitanje Pitaj;

    void FormShow() override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    // "S" and "+" of the code and catalogue code (mode 1 first free, 2 next), and "+" of the
    // classifier ("KlasifikatorID": the next code among its articles).
    void PostaviOznaku(const QString& gumb, int mod);
    void qMainBeforeEdit(ado::TDataSet& dataSet) override;
    // A record that rows without a foreign key still name is not deleted; the check and the
    // delete are one transaction with the record locked.
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    void qMainAfterDelete(ado::TDataSet& dataSet) override;
    void qMainDeleteError(ado::TDataSet& dataSet, ado::EDatabaseError& e, ado::TDataAction& action) override;
    // A chosen producer's name, address and country copied when the user wants them.
    void ProizvodjacPromijenjen();
    // Leaving the euro deposit with an amount makes the article packaging.
    void PovratnaNaknadaEURUnesena();
    // A chosen classifier's defaults copied into the article being edited.
    void KlasifikatorPromijenjen();
    // The code prefix of the entity for a new article: of raw material or of other goods.
    QString PrefiksOznake() const;
    void qMainPostError(ado::TDataSet& dataSet, ado::EDatabaseError& e, ado::TDataAction& action) override;
    void qMainAfterEdit(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    // Opens a registered dialog of the current article ("VozilaRobe", "KemikalijeRobe").
    void OtvoriDodatnePodatke(const QString& dijalog);
    // "&Sastavnice": the bills of materials of the current product (Proizvodnja).
    void btnSastavniceClick();
    bool IzracunajCijenu(const QString& stupac, const QString& valuta);
    // A new VAT (typed or a classifier's default): the prices worked again from the price
    // StupacNakonPromjenePDVa keeps, by the rule of that price's typing.
    void PDVPromijenjen();
    void ZastavicaKliknuta(const QString& stupac);
    void PostaviFilter(const QString& izraz);
    void btnFiltrirajClick();
    void DodatnoFiltriranjeClick();
    void btnKPDClick(bool ambalaza);
    // A code typed into a KPD box, when the box is left and before the row is saved: a code of
    // the KPD table (of a sector in use, for the article's own code) is taken with its name;
    // another is refused with a message, the box shows the stored code again and the answer is
    // false; an emptied box clears the code.
    bool kpdUpisan(bool ambalaza);
    void btnDodajTagClick();
    void OdaberiSliku(bool mala);
    void ObrisiSliku(bool mala);
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    // The list's query; with the occurrence counts of the extra filter when brojevi is set.
    QString UpitRobe(bool brojevi) const;
    // Stores the unit, re-reads the list (with the counts when the choice filters) at the
    // same article and filters it, the label counting the articles left.
    void PrimijeniDodatniFilter(const QString& pjID, const QString& pjNaziv, DodatniFilter opcija);

private:
    void postaviGuard(bool v);
    void racunajCijene(const QString& stupac);
    void prikaziKPD();
    void prikaziSlike();
    Stranice stranice_;
    ZakljucanoBrisanje brisanje_;
    bool bioUnos_ = false;
    // The row's prices and VAT as the edit began.
    std::optional<CijeneZaPDV> cijenePrijeIzmjene_;
};

} // namespace masterdata
