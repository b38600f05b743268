#pragma once

// The print windows of the production ribbon: each collects its date(s), unit, kind and choices,
// runs nothing while one is missing, and hands what IspisiPlaniranja (or the production document
// print) writes to the report writer, which opens the viewer with a blank footer and 1 cm margins.

#include "goods/planiranje/TfrmParametriPlaniranja.h"

#include <QList>
#include <QString>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace goods::planiranje {

class TfrmIspisPlaniranja : public TfrmParametriPlaniranja {
    Q_OBJECT
public:
    using TfrmParametriPlaniranja::TfrmParametriPlaniranja;
    framework::TKWDateEdit* dtpOdDatuma = nullptr;
    framework::TKWDateEdit* dtpDoDatuma = nullptr;
    QList<QCheckBox*> izbori;

protected:
    // A group "Ispis:" of check boxes (captions; the ticked ones start ticked, marked by a leading "+").
    // The print boxes by name and caption ("+" before a caption ticks the box at start).
    void dodajIzbore(const QList<std::pair<const char*, QString>>& izbor);
    bool oznacen(int i) const;
    // "One unit" chosen with no unit in its edits.
    bool jedinicaNijeOdabrana() const;
    // The viewer over what was written (text or HTML).
    void zavrsi(bool tekst);
};

// "Proizvodnja - Ispis narudžbenice"
class TfrmProizvodnjaIspisNarudzbenice : public TfrmIspisPlaniranja {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaIspisNarudzbenice(QWidget* owner);
    void FormShow() override;
    void btnPrikaziClick() override;
};

// "Proizvodnja - Ispis radnog naloga"
class TfrmProizvodnjaIspisRadnogNaloga : public TfrmIspisPlaniranja {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaIspisRadnogNaloga(QWidget* owner);
    void FormShow() override;
    void btnPrikaziClick() override;
};

// "Proizvodnja - Ispis pripreme izdatnice repromaterijala"
class TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala : public TfrmIspisPlaniranja {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala(QWidget* owner);
    void FormShow() override;
    void btnPrikaziClick() override;
};

// "Proizvodnja - Ispis izdatnice proizvodnje po planu dostave"
class TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave : public TfrmIspisPlaniranja {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave(QWidget* owner);
    void FormShow() override;
    void btnPrikaziClick() override;
};

// "Proizvodnja - Ispis dostavnice / otpremnice"
class TfrmProizvodnjaIspisDostavniceOtpremnice : public TfrmIspisPlaniranja {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaIspisDostavniceOtpremnice(QWidget* owner);
    QComboBox* cbDan;
    QRadioButton* rbPeriodDostaveSvi;
    QRadioButton* rbPeriodDostaveJedan;
    QRadioButton* rbPoslovniPartnerSvi;
    QRadioButton* rbPoslovniPartnerJedan;
    framework::TKWLookupEdit* lePoslovniPartner;
    QRadioButton* rbBrojSvi;
    QRadioButton* rbBrojOdDo;
    QLineEdit* edtOdBroja;
    QLineEdit* edtDoBroja;
    void FormShow() override;
    void btnPrikaziClick() override;
    // With "Od broja:" the lowest and highest number of the day's notes of the kind, narrowed by
    // each group's "one" choice (0 when there is none).
    void DohvatiMaxBroj();

private:
    QString PeriodDostave() const;
    QString PoslovniPartner() const;
};

// "Proizvodnja - Ispis dokumenata": a range of documents of one kind in one HTML report.
class TfrmProizvodnjaIspisDokumenata : public TfrmIspisPlaniranja {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaIspisDokumenata(QWidget* owner);
    QLineEdit* edtOdBroja;
    QLineEdit* edtDoBroja;
    void FormShow() override;
    void btnPrikaziClick() override;
    void PodesiMaxBroj();

private:
    // The highest number per kind name in the dates and unit (and the chosen kind with samoVrsta).
    QList<QMap<QString, QVariant>> MaxBrojevi(bool samoVrsta = false) const;
};

} // namespace goods::planiranje
