#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace framework {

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

// Choice of a printer from the system's printer list, by name.
class TfrmIzborPrinteraIzWinListe : public QDialog {
public:
    explicit TfrmIzborPrinteraIzWinListe(QWidget* Owner);
    // A list of its own (the till's raw printers beside the system's queues) instead of the
    // print system's printers.
    TfrmIzborPrinteraIzWinListe(QWidget* Owner, const QStringList& printeri);

    QString FNazivIzabranogWinPrintera;
    QListWidget* lbPrinteri;
    QPushButton* btnIzaberi;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QStringList> printeri_;
};

} // namespace framework
