#pragma once

// The EU statements of layout 2013.07 of one month: ZP (supplies to other member states, from an
// EU issued-invoice book) and PDV-S (acquisitions from them, from an EU received-invoice book).
// One frame; each ledger's form class is a descendant that names its statement and ledger.

#include "framework/TfrmInheritForm.h"
#include "tax/izjave2013/Izjave2013.h"

class QComboBox;
class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace tax::izjave2013 {

class PanelEPorezne;

class TfrmIzjavaEU_v201307 : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmIzjavaEU_v201307(QWidget* owner, const OpisIzjaveEU& opis);

    const OpisIzjaveEU Opis;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QComboBox* leKnjiga; // leKnjigaIRA or leKnjigaURA: the EU books of the kind, the ID as item data
    PanelEPorezne* gbEPorezna;
    QPushButton *btnPrikazi, *btnZatvori;

    QString DatotekaXml() const;
    void FormShow() override;
    void btnPrikaziClick();
};

#define WELMO_IZJAVA_EU(Klasa, vrsta, modul, prefiks)                                                        \
    class Klasa : public TfrmIzjavaEU_v201307 {                                                              \
    public:                                                                                                  \
        explicit Klasa(QWidget* owner)                                                                       \
            : TfrmIzjavaEU_v201307(owner, {VrstaIzjaveEU::vrsta, modul, prefiks}) {}                         \
    };
WELMO_IZJAVA_EU(TfrmFinancijskoIspisObrazacZP_v201307, ZP, "Financijsko knjigovodstvo", "Financijsko")
WELMO_IZJAVA_EU(TfrmNeprofitnoIspisObrazacZP_v201307, ZP, "Neprofitno knjigovodstvo", "Neprofitno")
WELMO_IZJAVA_EU(TfrmObrtniciIspisObrazacZP_v201307, ZP, "Knjigovodstvo obrtnika", "Obrtnici")
WELMO_IZJAVA_EU(TfrmFinancijskoIspisObrazacPDVS_v201307, PDVS, "Financijsko knjigovodstvo", "Financijsko")
WELMO_IZJAVA_EU(TfrmNeprofitnoIspisObrazacPDVS_v201307, PDVS, "Neprofitno knjigovodstvo", "Neprofitno")
WELMO_IZJAVA_EU(TfrmObrtniciIspisObrazacPDVS_v201307, PDVS, "Knjigovodstvo obrtnika", "Obrtnici")
#undef WELMO_IZJAVA_EU

} // namespace tax::izjave2013
