#pragma once

// Files picked from the file system for an import: a folder tree, the folder's files of one
// extension (exactly, so ".XML" is not ".xml"), and the list of files to import under one
// root, each path once, each file's outcome kept and shown in its details. The e-invoice XML
// import ("Nabava - Uvoz podataka iz eRačuna") and the F1 receipts' import are its two kinds.

#include "framework/ModalResult.h"

#include <QStringList>

class QFileSystemModel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace einvoice::registri {

class TfrmUvozDatotekaERacuna : public framework::TModalDialog {
    Q_OBJECT
public:
    // naslov: caption; korijen: the root entry's name; ekstenzija: ".xml", ".csv".
    TfrmUvozDatotekaERacuna(QWidget* owner, const QString& naslov, const QString& korijen,
                            const QString& ekstenzija);

    QTreeView* tvMape;
    QListView* lvDatoteke;
    QTreeWidget* DatotekeZaUvozTreeView;
    QPlainTextEdit* memDetalji;
    QPushButton *btnDodaj, *btnUkloni, *btnPotvrdi, *btnZatvori;

    virtual void FormShow();
    // Adds the files of the list (full paths) with the extension, not yet in the tree.
    void DodajXmlDatotekuZaUvoz(const QStringList& putanje);
    void UkloniXmlDatotekuZaUvoz();
    void PrikaziDetalje();
    virtual void btnPotvrdiClick() = 0;

protected:
    void showEvent(QShowEvent* e) override;
    // The start folder of the tree (empty: none).
    virtual QString PocetnaMapa() const;
    QStringList Datoteke() const;
    void PostaviInfo(int i, const QString& info);
    QString NazivDatoteke(int i) const;

    QFileSystemModel* mape_;
    QFileSystemModel* datoteke_;
    QTreeWidgetItem* korijen_ = nullptr;
    QString korijenNaziv_, ekstenzija_;
    bool prikazan_ = false;
};

// "Nabava - Uvoz podataka iz eRačuna": e-invoice XML files imported one by one into a
// register through the one import of a document.
class TfrmNabavaUvozPodatakaIzERacuna : public TfrmUvozDatotekaERacuna {
    Q_OBJECT
public:
    TfrmNabavaUvozPodatakaIzERacuna(QWidget* owner, const QString& tablicaZaUvoz);

    QString FTablicaZaUvoz;
    void btnPotvrdiClick() override;

protected:
    QString PocetnaMapa() const override;
};

} // namespace einvoice::registri
