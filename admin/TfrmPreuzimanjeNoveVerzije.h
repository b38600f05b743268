#pragma once

// "Nadogradnja Welmoa": the versions involved and the full update (NadogradnjaPrograma.h).

#include "admin/NadogradnjaPrograma.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace admin {

class TfrmPreuzimanjeNoveVerzije : public QDialog {
    Q_OBJECT
public:
    TfrmPreuzimanjeNoveVerzije(QWidget* owner, ado::TADOConnection& conn, MjestaNadogradnje mjesta);

    // Downloads, upgrades the databases and replaces the program; after success the restart.
    void PokreniNadogradnju();

    QLabel* lblNaslov1;
    QLabel* lblNaslov2;
    QLabel* lblVerzije[5];
    QPushButton* btnPokreni;
    QPushButton* btnOdgodi;
    std::function<void()> ponovnoPokreni;

private:
    NadogradnjaPrograma nadogradnja_;
    ado::TADOConnection& conn_;
};

} // namespace admin
