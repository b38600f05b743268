#pragma once

// Unit FTPPrijenos: the one place where the program moves files by FTP. A caller creates
// the form, sets up the connection, names the local folders it may touch, queues uploads
// and downloads and shows it modally; the form runs the queue with progress and closes
// itself 1.5 seconds after success. A second mode lists the server folder.

#include "fiskal/TKWF.h"
#include "platform/net/FtpClient.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace net {

enum class TTipPrijenosa { Upload, Download };

struct TPrijenos {
    QString DatotekaLokalno;
    QString datotekaNaServeru;
    TTipPrijenosa TipPrijenosa;
};

// A name from the server as a file name in a local folder: refused (empty) when it is not
// a plain file name (a path separator, "." or "..", a control character).
QString SigurnoImeSaPosluzitelja(const QString& ime);
// A bound of a transfer as the user reads it: "1024 MB" for whole megabytes, else "N B".
QString VelicinaZaPoruku(qint64 bajtova);
// The file name at the end of a line of the detailed listing (Unix or DOS style), checked
// as above; empty when there is none.
QString ImeIzRetkaListe(const QString& redak);

class TfrmFTPPrijenos : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFTPPrijenos(QWidget* owner = nullptr);

    bool IncijalizirajFTP(const fiskal::TFTPParametri& FTPParametri);
    bool IncijalizirajFTP(const QString& aHost, const QString& aUsername, const QString& aPassword, int aPort,
                          bool aPassive, bool aAutologin);
    // The local folders the queue may read and write; a transfer whose local file lies
    // elsewhere fails before anything is sent.
    void DodajLokalnuMapu(const QString& mapa);
    void DodajUPrijenos(const QString& aDatotekaLokalno, const QString& aDatotekaNaServeru,
                        TTipPrijenosa aTipPrijenosa);

    int PrenesiModalno();
    int DirListaModalno();
    bool Prenesi();
    bool GetDirLista();

    void FormActivate();
    void btnZatvoriListaClick();
    void Timer1Timer();

    bool fModalnoBezGreske = false;
    // The reason of the last download that fModalnoBezGreske passed over in the last run.
    QString PreskocenaGreska;
    // The server names of the queue's transfers that completed in the last run, in order.
    QStringList Preneseno;
    int BrojPokusaja = 3; // attempts per file when the connection drops
    // The largest file a download takes (bytes; 0: any). A larger one is refused by the size the
    // server tells or, when it tells none, as soon as more bytes come; its part is not kept.
    qint64 NajvecaDatoteka = 0;

    QStackedWidget* pcStranice;
    QWidget* tsPrijenos;
    QWidget* tsLista;
    QLineEdit* edStatus;
    QProgressBar* pbFile;
    QProgressBar* pbUkupno;
    QLabel* labRazno; // what the caller says the transfer is for
    QLabel* labStanje;
    QLabel* labGreska;
    QPushButton* btnZatvori;
    QLabel* labStatusDir;
    QComboBox* ComboBoxDatoteka;
    QPushButton* btnZatvoriLista;
    QTimer* Timer1;
    netio::FtpClient IdFTP1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void IdFTP1Status(const QString& tekst);
    QString provjeriPrijenos(const TPrijenos& p) const;
    void prenesiJedan(const TPrijenos& p);

    std::vector<TPrijenos> fPrijenos;
    QStringList fMape;
    bool fModalno = false;
    bool fModalnoDirLista = false;
};

} // namespace net
