#pragma once

#include "framework/TfrmInheritForm.h"
#include "sales/cjenik/IzrazFiltera.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace framework {
class TKWDateEdit;
class TKWLookupEdit;
class TfrmInheritZaglavljaStavkeOsnova;
} // namespace framework

namespace sales::cjenik {

// "Filtriranje": the filter of the header list of a document form (its owner), built from the
// dialog's fields (IzrazFiltera) and applied to the rows already loaded; quick date ranges.
class TfrmFakturiranjeFiltriraj : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeFiltriraj(framework::TfrmInheritZaglavljaStavkeOsnova* owner);

    bool neInicirajDatume = false;
    bool nePosBlagajnaVisible = false;
    bool dbFakturiranjeZaglavlja = false;

    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QLabel* lblBroj;
    QLineEdit* edtBroj;
    QLabel* lblFiskalniBroj;
    QLineEdit* edtFiskalniBroj;
    framework::TKWLookupEdit* lePeriodDostaveNaziv;
    framework::TKWLookupEdit* lePoslovniPartner;
    framework::TKWLookupEdit* lePPKontaktiOrganizacijskaJedinica;
    framework::TKWLookupEdit* leStatusKnjizenjaNaziv;
    QCheckBox* cbBezStatusaKnjizenja;
    framework::TKWLookupEdit* leDjelatniknaziv;
    framework::TKWLookupEdit* leNacinDopremeNaziv;
    QLineEdit* edtUlazniRacunBroj;
    QCheckBox* cbFiskaliziraniDok;
    QCheckBox* cbNefiskaliziraniDok;
    QLabel* labFILTER;
    QLineEdit* edtNaTemelju;
    framework::TKWDateEdit* dtpValuta;
    QLineEdit* edtOpis;
    QLineEdit* edtNapomena;
    QGroupBox* gbPosBlagajna;
    std::array<QLineEdit*, 6> edtOpisPos{};
    QGroupBox* gbNacinPlacanja;
    std::array<QCheckBox*, 6> cbPlacanja{};
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnPotvrdiClick();
    // The quick date buttons by their letter: "D", "J", "M", "T", "P", "G", "U", "Z".
    void BrziDatum(QChar slovo);
    // The conditions the fields hold now.
    UvjetiFiltera Uvjeti() const;

    // The number label's caption on a day: "Interni broj:" from 1.1.2026.
    static QString NatpisBroja(const QDate& danas);

private:
    framework::TfrmInheritZaglavljaStavkeOsnova* vlasnik_;
    ado::TADOQuery* qPostavke_ = nullptr;
    std::pair<QDate, QDate> periodModula() const;
};

} // namespace sales::cjenik
