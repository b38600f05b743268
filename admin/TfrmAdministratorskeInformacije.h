#pragma once

// "Administratorske informacije": what support needs to know of the workstation and its
// database, and the repairs of the database's health (keys and triggers switched back on, the
// trigger test, the connection's context information cleared).

#include "platform/ado/TADOConnection.h"

#include <QDialog>
#include <QList>
#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace admin {

// The printers and the till of this workstation as the main window holds them for the run.
struct StanjeRadnogMjesta {
    struct Printer {
        int indeks = -1; // in the system's printer list; -1 the default printer
        QString naziv;
        int oznaka = 0; // the POSPrinteri row
    };
    Printer racuni, kuhinja, sank, a4;
    int oznakaBlagajne = 0;
    QString poslovnaJedinicaBlagajneID, gotovinskaPoslovnaJedinicaID, gotovinskiDokumentID, djelatnikID;
    bool dostava = false;
    bool kontrolaOdlaskaUMinus = true;
};
// Set by the composition root; unset, page 2 shows a workstation with nothing chosen.
std::function<StanjeRadnogMjesta()>& stanjeRadnogMjesta();
// The computer's public address for page 7, asked off the window's thread of the IP-information
// service of the settings file (`[UpdateIpAdreseBaze] IPInfoServis`, read by the window); by
// default empty when none is set or it does not answer.
std::function<QString(const QString& servis)>& javnaIPAdresa();

class TfrmAdministratorskeInformacije : public QDialog {
    Q_OBJECT
public:
    TfrmAdministratorskeInformacije(QWidget* owner, ado::TADOConnection& conn);

    // The three lists of the page "Provjera baze".
    void PopuniProvjeruBaze();
    void btnUkljuciRelacijeClick();
    void btnUkljuciTrigereClick();
    void btnProvjeriOkidanjeClick();
    void btnPonistiContextInfoClick();
    // The program's logins into "backup/_<database>-LOGINI.txt" of the program folder, readable
    // by its owner only: names and user ids, never a password (a password's verifier only where
    // a superuser exports; otherwise the script asks for a new one).
    void btnIzvozLoginaClick();
    QString datotekaLogina() const;
    // Page 3: the printer list and its actions. `koji` -1 the default printer, 0 the receipt
    // printer, 1 the kitchen-order printer of this workstation.
    void btnLocirajPrinterClick(int koji);
    void btnOcitajIndeksClick();
    void btnTestQRKodaClick();
    void btnSpoolerClick();
    // A printer's name without the remote session's suffix (" (redirected …", " (preusmjeren …").
    static QString NazivBezPreusmjerenja(const QString& naziv);

    QTabWidget* pcMain;
    QLabel* lblKomandnaLinija;
    QLabel* lblKorisnik;
    QList<QPushButton*> prekidaci; // the switches of page 1
    QLabel* lblRegionalnoUpozorenje;
    QLabel* lblMemorija;
    QLabel* lblJavnaIPAdresa;
    QPlainTextEdit* lblVerzijaServera; // page 5's server lines, or the failure's one line
    QLabel* lblSkaliranje;
    QLabel* lblKontrolaDatuma;
    QListWidget* lbPrinteri;
    QWidget* pnlPOS; // page 2: its labels are named by their lines ("racuni/indeks" ...)
    QPlainTextEdit* mBezPrimarnogKljuca;
    QPlainTextEdit* mIskljuceneRelacije;
    QPlainTextEdit* mIskljuceniTrigeri;

private:
    QWidget* stranicaPrintera();
    bool oznaciPrinter(const QString& naziv);

    ado::TADOConnection& conn_;
};

} // namespace admin
