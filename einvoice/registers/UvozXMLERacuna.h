#pragma once

// "Nabava - Uvoz podataka iz eRačuna": e-invoice XML files picked from the file system and
// imported one by one into a register; each file's outcome is kept and shown in its details.
// A file counts only with the exact extension ".xml", and one path stands once in the list.

#include "framework/ModalResult.h"

#include <QStringList>

class QFileSystemModel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace einvoice {

class TfrmNabavaUvozPodatakaIzERacuna : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmNabavaUvozPodatakaIzERacuna(QWidget* owner, const QString& tablicaZaUvoz);

    QString FTablicaZaUvoz;
    QTreeView* tvMape;
    QListView* lvDatoteke;
    QTreeWidget* DatotekeZaUvozTreeView;
    QPlainTextEdit* memDetalji;
    QPushButton *btnDodaj, *btnUkloni, *btnPotvrdi, *btnZatvori;

    void FormShow();
    // Adds the files of the list (full paths) that are ".xml" files not yet in the tree.
    void DodajXmlDatotekuZaUvoz(const QStringList& putanje);
    void UkloniXmlDatotekuZaUvoz();
    void PrikaziDetalje();
    void btnPotvrdiClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QFileSystemModel* mape_;
    QFileSystemModel* datoteke_;
    QTreeWidgetItem* korijen_ = nullptr;
    bool prikazan_ = false;
};

} // namespace einvoice
