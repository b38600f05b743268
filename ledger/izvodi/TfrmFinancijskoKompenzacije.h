#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "ledger/izvodi/Kompenzacije.h"

#include <QDate>

class QLabel;
class QPushButton;

namespace framework {
class TDBGrid;
class TDBNavigator;
class TKWDBGrid;
} // namespace framework

namespace ledger::izvodi {

// "Financijsko knjigovodstvo - Kompenzacije": the entity's compensations (partner, date, number,
// period, description), a short descendant of the registry base, with the page "Stavke": per
// side ("Ulazi" left, "Izlazi" right) the partner's candidate open items with "Dodaj" and
// "Dodaj sve", and the compensation's items in which only the amount to set off is typed, with
// the side's total. "Ispiši" prints the set-off statement, "&Proknjiži" posts it through the
// posting dialog, "&Temeljnica" opens its voucher in the journal, Ctrl+K toggles the status.
class TfrmFinancijskoKompenzacije : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmFinancijskoKompenzacije(QWidget* owner, const QString& modul);

    struct StranaProzora {
        Strana strana;
        ado::TADOQuery *qRacuni = nullptr, *qStavke = nullptr;
        ado::TDataSource *dsRacuni = nullptr, *dsStavke = nullptr;
        framework::TDBGrid* grdRacuni = nullptr;
        framework::TKWDBGrid* grdStavke = nullptr;
        QPushButton *btnDodaj = nullptr, *btnDodajSve = nullptr;
        QLabel *lbUkupnoOtvoreno = nullptr, *lbUkupno = nullptr, *lbRazlika = nullptr,
               *lbNovaVrijednost = nullptr;
        framework::TDBNavigator* dbnStavke = nullptr;
    };
    StranaProzora Ulazi{Strana::Ulazi}, Izlazi{Strana::Izlazi};
    // The four lists under the names the window's handlers read.
    ado::TADOQuery *qUlazi, *qIzlazi, *qUlazniRacuni, *qIzlazniRacuni;
    QWidget* tsStavke;
    framework::TKWLookupEdit* lePoslovniPartner;
    QPushButton* btnNoviPoslovniPartner;
    QPushButton *btnProknjizi, *btnTemeljnica;
    QPushButton *btnStavkeIspisi, *btnStavkeProknjizi, *btnStavkeTemeljnica;
    QString RadnaOrganizacijaID;
    QDate KnjizenjeOdDatuma, KnjizenjeDoDatuma, PrikazOdDatuma, PrikazDoDatuma;

    void FormShow() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void pcUnosEnter() override;
    void qMainAfterInsert(ado::TDataSet& d) override;
    void qMainBeforeEdit(ado::TDataSet& d) override;
    void qMainBeforePost(ado::TDataSet& d) override;
    void qMainBeforeDelete(ado::TDataSet& d) override;
    void qMainAfterScroll(ado::TDataSet& d) override;
    void qMainAfterPost(ado::TDataSet& d) override;
    void btnIspisiClick() override;
    void btnZaglavljaProknjiziClick();
    void btnZaglavljaTemeljnicaClick();
    // "+": a new partner through the quick partner form, set on the header being entered.
    void btnNoviPoslovniPartnerClick();
    void btnStavkeIspisiClick() { btnIspisiClick(); }
    void btnStavkeProknjiziClick() { btnZaglavljaProknjiziClick(); }
    void btnStavkeTemeljnicaClick() { btnZaglavljaTemeljnicaClick(); }
    void btnUlazniDodajClick() { Dodaj(Ulazi); }
    void btnUlazniDodajSveClick() { DodajSve(Ulazi); }
    void btnIzlazniDodajClick() { Dodaj(Izlazi); }
    void btnIzlazniDodajSveClick() { DodajSve(Izlazi); }
    void grdUlazniRacuniDblClick() { Dodaj(Ulazi); }
    void grdIzlazniRacuniDblClick() { Dodaj(Izlazi); }
    // Adds the side's current candidate; false when it was refused or stood there already.
    bool Dodaj(StranaProzora& s);
    void DodajSve(StranaProzora& s);
    // The current compensation's key; empty without one.
    QString TrenutnaKompenzacija() const;
    void OsvjeziStrane();
    void OsvjeziZbrojeve();

private:
    void izgradiStranu(StranaProzora& s, QWidget* roditelj, const QString& naslov);
    bool provjeriJednakeIznose();
    void omoguciGumbe();
};

} // namespace ledger::izvodi
