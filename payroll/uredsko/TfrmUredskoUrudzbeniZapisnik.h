#pragma once

// "Urudžbeni zapisnik": the register of cases of one registry book (the book is the document
// filter of the header/items base), each case with its acts. A case is numbered within its class,
// dossier and year whenever its date, class or dossier changes, and shows its class mark; an act
// takes the next sequence of its case and shows its registry number. What the user's access level
// does not allow stays hidden. The filter dialog narrows the cases.

#include "framework/TfrmInheritZaglavljaStavke.h"

#include <QDate>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTimeEdit;

namespace payroll::uredsko {

// The filter of the cases; an empty text or an invalid date does not restrict.
struct FilterPredmeta {
    QString KlasaID, Predmet, Podnositelj, HitnostID, StatusID;
    QDate OdDatuma, DoDatuma, DatumRoka;
    bool NijePreuzet = false;
    QString OrganizacijskaJedinicaID, OdjelID, RadnoMjestoID, DjelatnikID;
};

// The cases' statement of the book for the entity, the user's level and the filter.
QString SqlPredmeta(const QString& radnaOrganizacijaID, const QString& knjigaID, std::optional<int> razina,
                    const FilterPredmeta& f);

class TfrmUredskoUrudzbeniZapisnik : public framework::TfrmInheritZaglavljaStavke {
    Q_OBJECT
public:
    TfrmUredskoUrudzbeniZapisnik(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QPushButton* btnFiltriraj;
    QPushButton* btnPrikaziSve;
    QLineEdit* edtKlasa;
    QLineEdit* edtUrudzbeniBroj;
    // The case as the acts page sums it up.
    QLineEdit* edtSazetak[6] = {};
    QCheckBox* chkPodsjetnik;
    QCheckBox* chkZavrseno;
    QCheckBox* chkPredmetPreuzet;
    QTimeEdit* tmVrijemeRoka;
    QTimeEdit* tmVrijemePodsjetnika;
    QTimeEdit* tmVrijemeZavrsetka;
    QTimeEdit* tmVrijemePreuzimanja;

    FilterPredmeta FilterZapisnika;
    // The user's access level (UredskoPristupRazina of his rights); none: only what has no level.
    std::optional<int> Razina() const;
    void Filtriraj(const FilterPredmeta& f);
    void PrikaziSve() { Filtriraj({}); }
    void btnFiltrirajClick();

    void FormCreate() override;
    void FormShow() override;
    void pcZaglavljaStavkeChange() override;
    void qZaglavljaAfterOpen(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;

private:
    void brojPredmeta();
    void osvjeziKlasu();
    void osvjeziUrudzbeniBroj();
    void osvjeziSazetak();
    void dosje();
    void kvacica(QCheckBox* c, ado::TADOQuery* q, const char* datum, const char* vrijeme, QTimeEdit* t,
                 QString& pamtiDatum, QString& pamtiVrijeme);
    std::optional<int> razinaPredmeta() const;

    QString ro_;
    QString podsjetnikDatum_, podsjetnikVrijeme_, zavrsetakDatum_, zavrsetakVrijeme_, preuzimanjeDatum_,
        preuzimanjeVrijeme_;
};

} // namespace payroll::uredsko
