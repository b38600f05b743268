#pragma once

// "Plaće - Ispis naloga za plaćanje": every payment order that one payroll run causes, made in one
// pass: the net pay of each employee, the contributions, the tax per municipality, the loan
// instalments and the other deductions, each kind ticked on the first page and chosen item by
// item on its own page; printed as one batch of HUB-3 slips or written as one SEPA file.

#include "ledger/nalozi/IspisNaloga.h"
#include "payroll/izvjestaji/TfrmPlaceIspis.h"
#include "payroll/nalozi/NaloziPlaca.h"
#include "payroll/nalozi/TfrmPlaceIspisNalozi.h"

#include <array>

class QListWidget;
class QSpinBox;
class QTabWidget;

namespace payroll::nalozi {

class TfrmPlaceIspisNaloziZajednicki : public izvjestaji::TfrmPlaceIspisDijalog {
    Q_OBJECT
public:
    TfrmPlaceIspisNaloziZajednicki(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    NaloziPlaca Pravila;
    QTabWidget* pcNalozi;
    QComboBox* leRacunPlatitelja;
    QLineEdit* dtpDatumIzvrsenja;
    QCheckBox* cbUkljuciIspisDatumaIzvrsenja;
    // The kinds in the order of their pages: net pay, contributions, taxes, loans, deductions.
    static constexpr std::array<VrstaNaloga, 5> kVrste = {VrstaNaloga::NetoPlaca, VrstaNaloga::Doprinosi,
                                                          VrstaNaloga::Porezi, VrstaNaloga::Krediti,
                                                          VrstaNaloga::Obustave};
    std::array<QCheckBox*, 5> cbVrste{};
    std::array<QListWidget*, 5> chklb{};
    QCheckBox* cbOdvojeniNaloziZaPorezIPrirez;
    QCheckBox *cbUpisiSifruNamjeneDoprinosi, *cbUpisiSifruNamjenePorezi, *cbUpisiSifruNamjeneKrediti,
        *cbUpisiSifruNamjeneObustave;
    QLineEdit *edtSifraNamjeneKrediti, *edtSifraNamjeneObustave, *edtPlaceOpisPrimatelja;
    // The bank filter of the employees: every bank, or one.
    FiltarBanaka Banke;
    QRadioButton *rbPlaceBankeSve, *rbPlaceBankeJedna;
    QComboBox* lePlaceBanke;
    // The net pay's payment codes and garnishment data.
    PodaciNetoPlace Neto;
    QRadioButton *rbHUB3, *rbHUB3_1plus1, *rbHUB3A;
    QCheckBox *cbFormirajPDF, *cbFormirajPdfSaMaskom, *cbIspisi2DBarkod;
    QCheckBox* cbFormirajXmlDatoteku;
    QLineEdit *edtIBANPlatiteljaXml, *edtOIBPlatiteljaXml, *edtBICBankePlatiteljaXml, *edtValutaPlacanjaXml;
    QRadioButton *rbNacinTerecenjaPojedinacnoXML, *rbNacinTerecenjaUkupnoXML;
    QSpinBox* seRedniBrojDatoteke;
    QComboBox* cbIzvorDokumenta;
    QLineEdit *edtDatotekaNazivXML, *edtDatotekaExtXML;

    void FormShow() override;
    void FormActivate() override;
    void btnPrikaziClick() override;
    void PodesiNazivDatotekeXML();

    // What the last run made: every order of every kind, the file written (empty: none), the slips.
    QList<Nalog> Nalozi;
    QString ZadnjaDatoteka;
    ledger::nalozi::RezultatIspisaNaloga Ispis;

protected:
    void obracunPromijenjen() override;

private:
    QString mapaXML() const;
    void popuniListe();
    QString xmlMsgId_DatotekaNaziv;
};

} // namespace payroll::nalozi
