#pragma once

// "Nadogradnja Welmoa": the versions involved and the full update (NadogradnjaPrograma.h).

#include "admin/NadogradnjaPrograma.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace framework {
class TfrmProgressKruzni;
}

namespace admin {

class TfrmPreuzimanjeNoveVerzije : public QDialog {
    Q_OBJECT
public:
    // `preuzimanjeTV`: the tool mode, which downloads the remote-support tool and checks no version.
    TfrmPreuzimanjeNoveVerzije(QWidget* owner, ado::TADOConnection& conn, MjestaNadogradnje mjesta,
                               bool preuzimanjeTV = false);

    // The check at start-up, on the window not yet shown: a download due shows it; a newer program
    // in the update folder is offered at once (the quick path), and declining it postpones.
    void ProvjeraPriPokretanju();
    // Downloads, upgrades the databases and replaces the program; after success the restart.
    void PokreniNadogradnju();
    // The postponement: free until the mandatory moment the web service publishes, then only
    // after F7 on a button of the window; true when the user postponed. Otherwise the update
    // runs ("Nadogradi", or past the moment whatever closed the box): the quick path when the
    // start-up check found the new program in the update folder, else the full one.
    bool OdgodiNadogradnju();
    // The download's progress on the download panel.
    void URL_OnDownloadProgress(qint64 primljeno, qint64 ukupno);
    bool f7 = false; // F7 released on a button since the window was shown
    const bool preuzimanjeTV;
    NadogradnjaPrograma& nadogradnja() { return nadogradnja_; }

    QLabel* lblNaslov1;
    QLabel* lblNaslov2;
    QLabel* lblVerzije[5];
    QPushButton* btnPokreni;
    QPushButton* btnOdgodi;
    QWidget* pnlPreuzimanje; // the download panel, shown while the package comes
    QProgressBar* pbPreuzimanje;
    QLabel* lblVelicina;
    QLabel* lblPostotak;
    std::function<void()> ponovnoPokreni;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Closing: a login through the product web service reports a till table without its
    // numbering index.
    void done(int r) override;

private:
    void nadogradi();
    // After a successful swap: the warning of the tables without a primary key, when there are any.
    void upozoriNaTablice();
    NadogradnjaPrograma nadogradnja_;
    QString odluka_; // of the check made on opening
    // The circular progress window of the database whose scripts are running.
    QPointer<framework::TfrmProgressKruzni> progresBaze_;
    ado::TADOConnection& conn_;
};

} // namespace admin
