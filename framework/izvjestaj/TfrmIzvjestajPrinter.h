#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace framework::izvjestaj {

// Choice of a printer for a print (raw text reports, receipt printers).
class TfrmIzvjestajPrinter : public QDialog {
public:
    explicit TfrmIzvjestajPrinter(QWidget* Owner);

    int FDefaultPrinterIndex = -1;
    QString FDefaultPrinterNaziv;

    QGroupBox* grpPrinteri;
    QListWidget* lbPrinteri;
    QPushButton* btnIspisi;
    QPushButton* btnOdustani;

protected:
    void showEvent(QShowEvent* event) override;
};

// Choice of a printer by name from the printer list (the program's: the receipt printers on
// the network, then the system's queues).
class TfrmIzborPrinteraIzWinListe : public QDialog {
public:
    explicit TfrmIzborPrinteraIzWinListe(QWidget* Owner);

    QString FNazivIzabranogWinPrintera;
    QListWidget* lbPrinteri;
    QPushButton* btnIzaberi;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace framework::izvjestaj
