#pragma once

// "Administratorske informacije": what support needs to know of the workstation and its
// database, and the repairs of the database's health (keys and triggers switched back on, the
// trigger test, the connection's context information cleared).

#include "platform/ado/TADOConnection.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace admin {

class TfrmAdministratorskeInformacije : public QDialog {
    Q_OBJECT
public:
    TfrmAdministratorskeInformacije(QWidget* owner, ado::TADOConnection& conn);

    // The three lists of the page "Provjera baze".
    void PopuniProvjeruBaze();
    void btnUkljuciRelacijeClick();
    void btnUkljuciTrigereClick();
    void btnProvjeriOkidanjeClick();
    void btnPonistiContextInfoClick();

    QTabWidget* pcMain;
    QLabel* lblKomandnaLinija;
    QLabel* lblKorisnik;
    QList<QPushButton*> prekidaci; // the switches of page 1
    QLabel* lblRegionalnoUpozorenje;
    QLabel* lblMemorija;
    QPlainTextEdit* mBezPrimarnogKljuca;
    QPlainTextEdit* mIskljuceneRelacije;
    QPlainTextEdit* mIskljuceniTrigeri;

private:
    ado::TADOConnection& conn_;
};

} // namespace admin
