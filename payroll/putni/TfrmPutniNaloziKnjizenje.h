#pragma once

// "Putni nalozi": the travel orders of the current business entity on the header/items base. The
// headers page numbers a new order in its entity's year (under the counter's lock when saved) and
// refuses a second order with the same year and number; "&Predujam" holds the advances (the base's
// lines), "Relacije" the routes with their odometer and mileage, "Dnevnice" the per diems,
// "Troškovi" the other costs and "Opis izvršenja" the report on the trip. Every line page passes
// the one guard (another edit open, the document's status, the module's rights) before an insert,
// edit or delete. "Pregled" prints the order and its account.

#include "framework/Odbijanje.h"
#include "framework/TfrmInheritZaglavljaStavke.h"

#include <QDateTime>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimeEdit;

namespace framework {
class TKWLookupEdit;
}

namespace payroll::putni {

class TfrmPutniNaloziKnjizenje : public framework::TfrmInheritZaglavljaStavke {
    Q_OBJECT
public:
    TfrmPutniNaloziKnjizenje(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    // A page of lines beside the base's advances: its query, grid, navigators and entry panel.
    struct StranicaStavki {
        QWidget* stranica = nullptr;
        ado::TADOQuery* q = nullptr;
        ado::TDataSource* ds = nullptr;
        framework::TDBGrid* grid = nullptr;
        framework::TDBNavigator* command = nullptr;
        framework::TDBNavigator* pc = nullptr;
        QWidget* unos = nullptr;
        QPushButton* btnZaglavlja = nullptr;
        QPushButton* btnPregled = nullptr;
        QPushButton* btnTrazi = nullptr;
        QPushButton* btnPregledMenu = nullptr;
    };
    StranicaStavki Relacije, Dnevnice, Troskovi, Izvrsenje;

    QWidget* tsRelacije;
    QWidget* tsDnevnice;
    QWidget* tsTroskovi;
    QWidget* tsOpisIzvrsenja;
    QPushButton* btnZaglavljaIspisi;
    QPushButton* btnStavkePregledMenu;
    QPushButton* btnSveStavkeMenu;
    QMenu* mnuSveStavke;
    QMenu* mnuPregled;
    QLineEdit* leRadnoMjesto;
    QLineEdit* dbtPoslovniPartnerPodaci;
    QLineEdit* dbtPoslovniPartnerPodatak2;
    QPushButton* btnNoviPoslovniPartner;
    // The header's vehicle as the route page shows it.
    QCheckBox* DBCheckBox1;
    QLineEdit* dbeRelacijeVozilo;
    // The chosen route's description, read only.
    QLineEdit* dbtRelacijeOpis;
    // Per diems.
    QDateEdit* dtpDatumOdlaska;
    QTimeEdit* dtpVrijemeOdlaska;
    QDateEdit* dtpDatumPovratka;
    QTimeEdit* dtpVrijemePovratka;
    QLineEdit* dbeBrojSati;
    QLineEdit* dbeIznosTecaja;
    // Routes.
    QDateEdit* dtpRelacijeDatumPolaska;
    QTimeEdit* dtpRelacijeVrijemePolaska;
    QDateEdit* dtpRelacijeDatumDolaska;
    QTimeEdit* dtpRelacijeVrijemeDolaska;
    QPlainTextEdit* dbmOpisIzvsenja;

    // The per-diem line's hours, number of per diems, amount in the home currency and total from
    // the entry panel, written into the line while it is edited.
    void IzracunDnevnica();
    // The mileage reimbursement and the kilometres of the chosen route, while a route is edited.
    void IzracunRelacija();
    void PostavkaKm();
    // The guard of every command navigator of the form.
    void KontrolaOgranicenja(StranicaStavki* stranica, framework::TNavigateBtn button);
    void Ispis(bool nalog, bool racun);
    // The print menu: the order, the account, or both.
    void PregledPutnogNalogaClick();
    void PregledPutnogRacunaClick();
    void PregledPutnogNalogaIRacunaClick();
    // Shift+Ctrl+B: numbers the current header's year 1, 2, 3 ... again.
    void Prenumeriraj();
    // "+": a new partner through the quick-add dialog, written into the header being edited.
    void btnNoviPoslovniPartnerClick();

    void FormCreate() override;
    void FormShow() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    bool pcZaglavljaStavkeChanging() override;
    void pcZaglavljaStavkeChange() override;
    void dbnZaglavljaCommandBeforeAction(framework::TNavigateBtn button) override;
    void dbnStavkeCommandBeforeAction(framework::TNavigateBtn button) override;
    void qZaglavljaAfterOpen(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;

    bool RucniBrojDnevnica = false;
    bool NoviDokument = false;

private:
    void dbnZaglavljaPCBeforeAction(framework::TNavigateBtn b);
    // The fields' changes while a header, route, per diem or advance is entered.
    void qRelacijeRelacijaIDChange(ado::TField& f);
    void qRelacijePovratakNazadChange(ado::TField& f);
    void qRelacijeBrojKmChange(ado::TField& f);
    void qRelacijePocetnoStanjeBrojilaChange(ado::TField& f);
    void qRelacijeCijenaPoKmChange(ado::TField& f);
    void qDnevniceIznosDnevniceChange(ado::TField& f);
    void qDnevniceOznakaDnevnicaChange(ado::TField& f);
    void qDnevniceValutaIDChange(ado::TField& f);
    void qZaglavljaDatumNalogaChange(ado::TField& f);
    void qZaglavljaDjelatnikIDChange(ado::TField& f);
    void qZaglavljaPoslovniPartnerIDChange(ado::TField& f);
    void qStavkeIznosPredujmaChange(ado::TField& f);
    void qStavkeIznosPredujmaValutaIDChange(ado::TField& f);
    void napraviZaglavlje();
    void napraviStranicu(StranicaStavki& s, QWidget* stranica, const QString& naziv, const QString& sql);
    void napraviRelacije();
    void napraviDnevnice();
    void napraviTroskove();
    void napraviIzvrsenje();
    void stranicaPCBeforeAction(StranicaStavki& s, framework::TNavigateBtn button);
    void odbij(const framework::Odbijanje& o, QWidget* unos);
    void spremiRelaciju();
    void spremiDnevnicu();
    void spremiTrosak();
    void zavrsiUnos(StranicaStavki& s, bool ponovnoCitaj);
    void pripremiUnos(StranicaStavki& s);
    void qRelacijeAfterInsert(ado::TDataSet& d);
    void qDnevniceAfterInsert(ado::TDataSet& d);
    void qDnevniceAfterEdit(ado::TDataSet& d);
    void dbeBrojDnevnicaChange();
    void qTroskoviAfterInsert(ado::TDataSet& d);
    void zavrsnoStanje();
    void prikaziVozilo();
    void prikaziOpisRelacije();
    void dbeZavrsnoStanjeBrojilaExit(QLineEdit* zavrsno);
    void tecajValute();
    bool osobnoVozilo() const;
    QDateTime odlazak() const;
    QDateTime povratak() const;
    StranicaStavki* trenutnaStranica();
    QString sifraZaglavlja() const;

    QString ro_;
    QString kljucNaPocetku_;
    // The number the form itself gave a new header (0: none); a number typed over it is checked.
    int predlozeniBroj_ = 0;
    int zavrsnoNaUlazu_ = 0;
};

} // namespace payroll::putni
