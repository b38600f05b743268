#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "masterdata/Polja.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace payroll::hr {

// The employee record: the list of the entity's employees for the module's income kind, the
// person's data on the pages "Osnovno" to "Razno 2", and the child rows (residences, family,
// leave, tax-relief periods, work places, outside employments, contribution and tax groups,
// loans, notices), each page a grid with its entry panel and navigator. The rules are those of
// PravilaDjelatnika, Oslobodjenja and RadnaMjesta.
class TfrmKadrovskaDjelatnici : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmKadrovskaDjelatnici(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString RadnaOrganizacijaID;
    QString VrstaDohotka; // "Plaća", "Drugi dohodak" or "Svi"

    ado::TADOQuery *qPrebivalista, *qClanoviObitelji, *qGodisnjiOdmor, *qOslobodjenja, *qRadnaMjesta,
        *qZaposlenja;
    ado::TADOQuery *qDoprinosiZaPlace, *qDoprinosiZaDrugeDohotke, *qPoreziZaPlace, *qPoreziZaDrugeDohotke;
    ado::TADOQuery *qKrediti, *qKadrovskaDjelatniciObavijesti;
    QCheckBox* cbPrikazAktivnih;
    QCheckBox* cbSamoAktivni;
    QPushButton* btnKopirajRadnaMjesta;
    QPushButton* btnOdaberiSliku;
    QPushButton* btnUkloniSliku;
    QLabel* imgSlika;

    // The child queries, in the order of their pages.
    std::vector<ado::TADOQuery*> Djeca() const;
    // Shows the page with that caption.
    void PrikaziStranicu(const QString& naziv);

    void FormShow() override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainBeforeCancel(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;

    void cbPrikazAktivnihClick();
    void edtOIBExit();
    // The child boxes, counts and from-date of the tax-relief page.
    void DijeteKliknuto(int n);
    void IzracunajFaktorDjece();
    void IzracunajFaktorDjeceOnExit();
    void IzracunajFaktorObitelj();
    void IzracunajFaktorInvalidnosti();
    void BrojClanovaExit(const QString& broj, const QString& postotak);
    void OslobodjenjeOdDatumaExit();
    // "+" of the work places: closes the current one and starts its copy from a new date.
    void btnKopirajRadnaMjestaClick();
    void btnOdaberiSlikuClick();
    void btnUkloniSlikuClick();

private:
    // The constructor's sections.
    void izgradiUpite(const QString& ro);
    void izgradiStranice();
    void izgradiKontrole();
    void postaviPomoc();
    void poveziProvjere();
    void poveziOslobodjenja();
    void poveziRadnaMjesta();
    // The name of the row's country of birth, empty when none is chosen.
    QString DrzavaRodenja(ado::TDataSet& d);
    void ProvjeraImena(ado::TDataSet& d);
    void UpozorenjeNijeZadnji(ado::TDataSet& d);
    void ZadnjiRed(ado::TDataSet& d);
    void PonovoZadnji(ado::TADOQuery* q);
    void UcitajSliku();
    void OsvjeziGumbKopije();
    QString PutanjaSlika() const;
    ado::TDataSource* izvor(ado::TADOQuery* q) const;
    ado::TADOConnection& veza() const;
    masterdata::Stranice stranice_;
    std::vector<std::pair<ado::TADOQuery*, ado::TDataSource*>> djeca_;
    bool uOslobodjenju() const;
    // Whether a child row is being added or changed: the pages stay put meanwhile.
    bool UnosDjeteta() const;
    void pcUnosChange(int stranica);
    int stranica_ = 0;
    bool vracanjeStranice_ = false;
};

} // namespace payroll::hr
