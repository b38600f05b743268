#pragma once

#include "goods/alati/OsnovaAlata.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace goods::inventura {

// "Nabava - Generiraje dokumenta inventure iz Excela": a stock-taking document from one sheet of a
// workbook (UvozInventure), the sheet checked whole before anything is written.
class TfrmNabavaGeneriranjeDokumentaInventureIzExcela : public alati::TfrmAlat {
    Q_OBJECT
public:
    explicit TfrmNabavaGeneriranjeDokumentaInventureIzExcela(QWidget* owner);

    QComboBox* lePoslovnaJedinica;
    framework::TKWDateEdit* dtpDatum;
    QComboBox* leDokument;
    QLineEdit* edtNazivDatoteke;
    QPushButton* btnPotraziDatoteku;
    QLineEdit* edtNazivTablice;
    QPushButton* btnHelp;
    QCheckBox* rbUvjetKolicina;
    QGroupBox* gbGrid;
    QTableWidget* dbgridExcel;

    void FormShow() override;
    void btnPotraziDatotekuClick();
    // The preview of the sheet (hidden when it cannot be read).
    void OsvjeziPregled();
    bool btnPrikaziClick();
};

} // namespace goods::inventura
