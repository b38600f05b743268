#pragma once

// "e-Računi" (TfrmFakturiranjeERacuni): the e-invoice batch export that the batch print of
// sales documents opens with its selection. It lists the documents of the selection and, with
// "&Izvezi", either sends each through the active intermediary ("Api") or writes each as its
// UBL file into the data folder's "izvjestaji" folder ("Driver"), with the chosen file attached.

#include "einvoice/razmjena/IzvozERacuna.h"
#include "framework/TfrmInheritForm.h"

#include <QDate>
#include <QPair>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace framework {
class TDBGrid;
}

namespace einvoice::razmjena {

class TfrmFakturiranjeERacuni : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeERacuni(QWidget* owner, const QString& modul);

    QString FModul;
    // The selection of the print: with several documents the whole list is exported and the
    // period may be changed; with one, the grid's current document.
    QDate FOdDatuma, FDoDatuma;
    bool FViseDokumenata = false;
    QString FDokumentFakturiranja, FPoslovnaJedinica;
    int FOdBrojaDokumenta = 0, FDoBrojaDokumenta = 0;

    QGroupBox* gbDatum;
    QDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QComboBox* lePoslovnaJedinica;
    framework::TDBGrid* grdMain;
    ado::TADOQuery* qMain;
    QLineEdit *edtDatotekaNaziv, *edtDatotekaEXT, *edtPrilozenaDatoteka;
    QPushButton *btnPrilozenaDatoteka, *btnIzvezi, *btnKopirajDatoteku, *btnZatvori;
    QRadioButton *rbApi, *rbDriver;

    void FormShow() override;
    void punjenjeVariabli(const QDate& odDatuma, const QDate& doDatuma, bool viseDokumenata,
                          const QString& dokumentFakturiranja, const QString& poslovnaJedinica,
                          int doBrojaDokumenta, int odBrojaDokumenta);
    // Both dates by a period button: D today, J yesterday, T this year, G the posting years of
    // the sales settings, P last year up to today's day (28 February for 29 February), M last
    // month.
    void PostaviDatume(char gumb, const QDate& danas = QDate::currentDate());
    void dtpOdDatumaExit();
    void OsvjeziPopis();
    // The documents "&Izvezi" works on.
    QStringList DokumentiIzvoza() const;
    void btnIzveziClick();
    void FormirajXmlDatotekuApi(const QStringList& dokumenti);
    void FormirajXmlDatotekuDriver(const QStringList& dokumenti);
    // The folder the "Driver" files go into.
    static QString MapaIzvoza();
    void btnKopirajDatotekuClick();

    QStringList ZadnjeDatoteke; // the files of the last "Driver" export

private:
    bool skip_ = false;
    QPair<QDate, QDate> knjizenje_;
    OdabirIzvozaERacuna odabir() const;
};

// Opens the window as a child of the main window and hands it the selection.
TfrmFakturiranjeERacuni* OtvoriFakturiranjeERacuni(const QString& modul, const OdabirIzvozaERacuna& odabir);

} // namespace einvoice::razmjena
