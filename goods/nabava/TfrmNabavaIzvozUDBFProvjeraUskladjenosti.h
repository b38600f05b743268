#pragma once

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace goods::nabava {

// "Provjera usklađenosti DBF tablica": the goods register against the older program's ROB.DBF
// (ProvjeraUskladjenostiDBF), opened by purchasing and by sales with their module name.
class TfrmNabavaIzvozUDBFProvjeraUskladjenosti : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNabavaIzvozUDBFProvjeraUskladjenosti(QWidget* owner, const QString& modul);

    QString FModul;
    QLineEdit* edtOdrediste;
    QPushButton* btnMapaLokalna;
    QCheckBox* cbPrikazRobeKojeNemaUDBF;
    QCheckBox* cbPrikazRobeKojeNemaUMDF;
    QCheckBox* cbPrikazRobeRazlicitihNaziva;
    QCheckBox* cbPrikazRobeRazlicitihKlasifikatora;
    QCheckBox* cbPrikazRobeRazlicitihPoreza;
    QCheckBox* cbObrisiRobuKojeNemaUDBF;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnMapaLokalnaClick();
    void cbPrikazRobeKojeNemaUDBFClick();
    void btnPrikaziClick();
};

} // namespace goods::nabava
