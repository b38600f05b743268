#pragma once

// "Administriranje - Konverzija kodnih stranica": one kind of damage, one or more tables, and
// every damaged Croatian letter of their text columns rewritten (AlatiPodataka.h).

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

class QListWidget;
class QPushButton;
class QRadioButton;

namespace admin {

class TfrmAdministriranjeKonverzijaSlova : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmAdministriranjeKonverzijaSlova(QWidget* owner, ado::TADOConnection& conn);

    void btnPokreniKonverzijuClick();
    // An option chosen: the table list read again for it.
    void rbVrstaKonverzije1Click() { PostaviSQLqTablice(); }
    void rbVrstaKonverzije6Click() { PostaviSQLqTablice(); }
    void PostaviSQLqTablice();
    void btnOznaciSveTabliceClick(bool dolje);
    int vrsta() const;

    QRadioButton* rbVrstaKonverzije[6];
    QListWidget* qTablice;
    QPushButton* btnOznaciSveTablice;
    QPushButton* btnPokreniKonverziju;

private:
    ado::TADOConnection& conn_;
};

} // namespace admin
