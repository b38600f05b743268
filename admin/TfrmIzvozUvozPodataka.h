#pragma once

// "Izvoz podataka" and "Uvoz podataka": the data package of the active ribbon tab written to or
// read from a disk or the transfer server of [FTPPrijenos] (PaketiPodataka.h; the transfer
// through framework's FTP hooks). The run starts once the dialog shows (TimerTimer).

#include "platform/ado/TADOConnection.h"

#include <QDialog>
#include <functional>

class QLabel;

namespace admin {

class TfrmIzvozPodataka : public QDialog {
    Q_OBJECT
public:
    TfrmIzvozPodataka(QWidget* owner, ado::TADOConnection& conn, QString Dest, QString kartica,
                      QString radnaOrganizacijaID, QString nazivRadneOrganizacije, QString mapa);
    void TimerTimer();
    // The save dialog (a test answers it); empty: cancelled.
    std::function<QString(const QString& predlozeno)> IzborDatoteke;
    QLabel* lblPosto;

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TADOConnection& conn_;
    QString FDest, kartica_, ro_, nazivRO_, mapa_;
    bool pokrenuto_ = false;
};

class TfrmUvozPodataka : public QDialog {
    Q_OBJECT
public:
    TfrmUvozPodataka(QWidget* owner, ado::TADOConnection& conn, QString Src, QString kartica,
                     QString nazivRadneOrganizacije, QString mapa);
    void TimerTimer();
    std::function<QString(const QString& predlozeno)> IzborDatoteke;
    QLabel* lblPosto;

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TADOConnection& conn_;
    QString FSrc, kartica_, nazivRO_, mapa_;
    bool pokrenuto_ = false;
};

} // namespace admin
