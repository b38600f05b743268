#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QGroupBox;

namespace sales::dokumenti {

// "PRERAČUN ZBOG KOREKCIJE/PROMJENE CIJENA": the kind of recalculation of one document.
class TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton(QWidget* owner);

    QRadioButton* rbCijenaIzCjenika;
    QCheckBox* cbKontrolaUgovornogCjenika;
    QRadioButton* rbCijenaIzMaticnihPodataka;
    QRadioButton* rbKontrolaProdajnogCjenika;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;
    bool prikaziSqlText = false;

    void PodesiKontrolu();
};

// "PRERAČUN DOKUMENATA ZBOG KOREKCIJE/PROMJENE CIJENA": the partners and goods a control found
// without a price, under the control's caption.
class TfrmFakturiranjePreracunZbogKorekcijePorukaGrid : public QDialog {
    Q_OBJECT
public:
    TfrmFakturiranjePreracunZbogKorekcijePorukaGrid(QWidget* owner, const QString& razlog,
                                                    const QList<QPair<QString, QString>>& redovi);

    QGroupBox* gbRazlog;
    QTableWidget* grdStavke;
};

// The document dialog "PreracunZbogKorekcije": the current document recalculated after asking
// for the kind; true when it ran to its end.
bool OtvoriPreracunZbogKorekcije(QWidget& forma);

} // namespace sales::dokumenti
