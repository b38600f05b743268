#pragma once

// The parameter controls every goods report dialog shares, on the analysis dialog's period, unit
// and filter groups: the twelve goods-kind boxes, the document-status boxes, the classifier range,
// the document kind with "Ulazni" and "Izlazni", the partner, the document-number range with its
// highest number, and the common values read into FiltriRobe. The period and the "G" button read
// the stock settings unless a dialog says otherwise.

#include "goods/izvjestaji/FiltriRobe.h"
#include "reports/TfrmDijalogAnalize.h"

#include <array>
#include <initializer_list>

class QCheckBox;
class QLineEdit;

namespace goods::izvjestaji {

using reports::GrupaFiltera;

class TfrmRobniIzvjestaj : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmRobniIzvjestaj(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                       const QString& naslov);

    // By the order of ZastaviceVrsta / OznakeStatusa; a box the dialog lacks stays null.
    std::array<QCheckBox*, kVrsta> cbVrsta{};
    std::array<QCheckBox*, kStatusa> cbStatus{};
    QRadioButton* rbSviKlasifikatori = nullptr;
    QRadioButton* rbOdDoKlasifikatora = nullptr;
    QComboBox* leOdKlasifikatora = nullptr;
    QComboBox* leDoKlasifikatora = nullptr;
    GrupaFiltera* grpDokumenti = nullptr;
    QRadioButton* rbUlazniDokumenti = nullptr;
    QRadioButton* rbIzlazniDokumenti = nullptr;
    GrupaFiltera* grpPoslovniPartner = nullptr;
    QLineEdit* edtOdBroja = nullptr;
    QLineEdit* edtDoBroja = nullptr;

    // The from classifier chosen: the to classifier follows it, the range is selected.
    void leOdKlasifikatoraChange();
    void PodesiMaxBroj() override;

protected:
    funkcije::PostavkeModula PostavkeRazdoblja() const override {
        return funkcije::PostavkeModula::Skladisno;
    }
    funkcije::PostavkeModula PostavkeGodineKnjizenja() const override {
        return funkcije::PostavkeModula::Skladisno;
    }

    // The period group. prati: a from date the user changed moves the to date with it (unless it is
    // 1 January of the current year) when the edit is left, and also on every change of its text
    // with naSvakuPromjenu; leaving the edit untouched changes nothing.
    void DodajRazdobljeRobe(bool prati = false, bool naSvakuPromjenu = false);
    void PratiOdDatum();
    // The kind boxes, "Usluga" off and the others on.
    void DodajVrste(QWidget* stranica);
    void PostaviVrste(bool usluga, bool komisiona, bool ostale);
    // The status boxes named by their index in OznakeStatusa, all off.
    void DodajStatuse(QWidget* stranica, const QString& naslov, std::initializer_list<int> koji);
    void DodajKlasifikatore(QWidget* stranica);
    // The document kinds of the statement (ID, Oznaka, Naziv); smjerovi: "Ulazni" and "Izlazni" too.
    GrupaFiltera* DodajDokumente(QWidget* stranica, const QString& naslov, const QString& sql, bool smjerovi,
                                 const QString& poruka, const QStringList& imena);
    GrupaFiltera* DodajPartnera(QWidget* stranica, const QString& poruka);
    void DodajBrojeve(QWidget* stranica);

    // The highest number of the kind under the dialog's filters; the range from 1 to it. uvjet: the
    // period's condition and the dialog's own filters (fragments on FakturiranjeZaglavlja).
    virtual QString UvjetMaxBroja() const;
    // The values of the shared controls.
    FiltriRobe Filtri() const;

    void ProvjeriKlasifikatore(const QString& poruka);
    // With one kind: the numbers rewritten as whole numbers, refused when 0 or reversed.
    void ProvjeriBrojeve();
};

} // namespace goods::izvjestaji
