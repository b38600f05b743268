#pragma once

// One new document of a generation dialog, as a group of controls: unit, kind, date, number,
// partner and, for a sales document, the due date. The number follows the chosen kind, unit
// and date as the next one of the counter.

#include "documents/Kontrole.h"
#include "goods/skladiste/GeneriranjeIzSkladisnog.h"

#include <QGroupBox>

class QFormLayout;
class QLineEdit;

namespace framework {
class TfrmInheritForm;
class TKWDateEdit;
} // namespace framework

namespace goods::skladiste {

class GrupaNovogDokumenta : public QGroupBox {
public:
    // sufiks names the controls (P, Z); the queries list the units and kinds the group offers
    // (":ro" the entity).
    GrupaNovogDokumenta(framework::TfrmInheritForm& forma, ado::TADOConnection& conn, const QString& naslov,
                        const QString& sufiks, const QString& sqlJedinica, const QString& sqlDokumenata,
                        bool saValutom);

    documents::Izbor PoslovnaJedinica, Dokument, PoslovniPartner;
    framework::TKWDateEdit* dtpDatum;
    QLineEdit* edtBroj;
    framework::TKWDateEdit* dtpValuta = nullptr;
    ado::TADOQuery *qPoslovneJedinice, *qDokumentiFakturiranja, *qPoslovniPartneri;

    // Opens the lists of the entity.
    void Otvori(const QString& radnaOrganizacijaID);
    // The next number of the chosen kind, unit and year; nothing when no kind is chosen.
    void PodesiBroj();
    // Every choice made, the dates valid and the number whole; an invalid date gets the focus.
    bool Ispravna() const;
    NoviDokumentIzSkladisnog Podaci() const;
    // While the dialog fills the group, the number is not proposed on every scroll.
    bool punjenje = false;

private:
    ado::TADOConnection& conn_;
    QString ro_;
};

} // namespace goods::skladiste
