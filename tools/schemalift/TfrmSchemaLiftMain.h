#pragma once

#include "tools/schemalift/NadogradnjaSheme.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace framework {
class TKWDateEdit;
} // namespace framework

namespace schemalift {

// The information window of an upgrade run and of a login-transfer script.
class TfrmSchemaLiftInfoGreske : public QDialog {
public:
    explicit TfrmSchemaLiftInfoGreske(QWidget* parent);
    QPlainTextEdit* memoInfoGreske;
};

// "SERVIS BAZE": the small window a service task runs under, made once with the main window and
// shown with the task's caption in place of its own. A window of SchemaLift's own: the program
// runs without Welmo's session, so nothing of its shell (font size, screen scale) is asked.
class TfrmSchemaLiftProgress : public QDialog {
public:
    explicit TfrmSchemaLiftProgress(QWidget* parent);
    QLabel* Label1;
};

// SchemaLift's window: the two databases, the wizard's pages and the upgrade, the service
// tasks, the routine check and the logins.
class TfrmSchemaLiftMain : public QWidget {
public:
    explicit TfrmSchemaLiftMain(QWidget* parent = nullptr);

    struct Strana {
        QComboBox* server;
        QLineEdit* login;
        QLineEdit* pass;
        QComboBox* baza;
        QListWidget* verzija;
        QLabel* opis; // the side's server, port and database
    };
    Strana stara, nova; // the target ("baza za nadogradnju") and the reference
    QCheckBox* cbKreiraj;
    QLineEdit* edtStaraCommandTimeout;
    QTabWidget* pcMain;
    QPushButton* btnPovratak;
    QPushButton* btnDalje;
    QPushButton* btnKrajRada;
    QLabel* labProgress;
    QProgressBar* pbProgress; // the run's stages, shown while it runs
    int najvecaPozicija = 0;  // the bar's furthest position of the last run
    QCheckBox* cbPripremaReferentnaBaza;
    QPlainTextEdit* memoPriprema;
    QCheckBox* cbBrisiTempOsnovnaObracunAmortizacije;
    QCheckBox* cbBrisiPodatke;
    QCheckBox* cbBackup;
    QWidget* gbBrisanje;
    QRadioButton* rbBrisiPodatkeSve;
    QWidget* pnlModuli;
    QList<QCheckBox*> moduliBrisanja; // in the order of ModuliBrisanja()
    QMap<QString, QCheckBox*> opcije; // the run options of page "Nadogradnja" by name
    QPlainTextEdit* memoNadogradnjaPrije;
    QPlainTextEdit* memoNadogradnjaNakon;
    QWidget* tsServis;
    TfrmSchemaLiftProgress* frmSchemaLiftProgress;
    QLineEdit* edtServisReindeksBaza;
    QComboBox* cmbServisReindeksTablica;
    QLineEdit* edtServisStatistikaBaza;
    QComboBox* cmbServisStatistikaTablica;
    QLineEdit* edtServisShrinkBaza;
    framework::TKWDateEdit* dtpServisAzurirajUpdateTime;
    QLineEdit* edtServisAzurirajUpdateServer;
    QLineEdit* edtStoraneBazaReferentna;
    QLineEdit* edtStoraneBazaZaNadogradnju;
    QListWidget* lbStoraneSP;
    QListWidget* lbStoraneFN;
    QRadioButton* rbStoraneRazlicite;
    // A group of page "Korisnici": the logins of a side's server or the users of its database.
    struct GrupaKorisnika {
        QListWidget* popis;
        QLineEdit* na;
        QLineEdit* pw;
        QPushButton* dodaj;
        QPushButton* obrisi;
        QLineEdit* baza = nullptr;      // the database's name, in the users' groups
        QListWidget* serveri = nullptr; // the server's lines, in the logins' groups
    };
    GrupaKorisnika loginiNadogradnja, loginiReferentni, korisniciNadogradnja, korisniciReferentni;
    QPointer<TfrmSchemaLiftInfoGreske> info; // the newest information window

    void PodesiNaziveKontrola(int stranica);
    bool ProvjeriIzborBaza();
    bool bazaJosNePostoji(); // the target is to be made and is not there yet
    void btnDaljeClick();
    void btnPovratakClick();
    void btnKrajRadaClick();
    void cmbBazaEnter(Strana& s);
    void cmbBazaChange(Strana& s);
    // Shows the side's server, port and database.
    void PrikaziOpis(Strana& s);
    // Names the side's database wherever the pages show it (page "SP i funkcije", and for the
    // target the read-only fields of page "Servis"), without connecting.
    void PrikaziIzabranuBazu(Strana& s);
    void Pokreni();
    void NapuniTabliceServisa();
    // The service page's tasks on the target: each asks for the target's login data first and
    // ends with its own message, or with the server's text when it failed; page "Servis" waits
    // while one of its five commands runs.
    bool ImaPodatkeZaServis();
    // The progress window with the task's caption, shown while the task runs.
    void PocniServis(const QString& naslov);
    void ZavrsiServis();
    void IzvrsiServisnuNaredbu(const QString& naredba, const QString& naslov, const QString& zavrsna);
    void PopuniKolonuServisa(const QString& kolona, const QString& vrijednost, const QString& naslov,
                             const QString& zavrsna);
    void btnServisAzurirajUpdateTimeClick();
    void btnServisAzurirajUpdateServerClick();
    void btnServisUcitajUpdateServerClick();
    void btnStoraneProvjeriClick();
    void PrikaziKorisnike();
    void btnLoginDodajClick(bool ciljna);
    void btnLoginObrisiClick(bool ciljna);
    void btnKorisnikBazeDodajClick(bool ciljna);
    void cbBrisiPodatkeClick();
    void btnKorisniciGenerirajSQLZaTransferClick();
    void btnHelpTransferLoginaClick();
    Opcije opcijeRada() const;
    BrisanjePodataka brisanjeRada() const;
    std::unique_ptr<alati::Veza> spoji(const Strana& s, bool sTimeoutom = false);
    // The target's command time-out in seconds: the field's whole number, or 120 (written back
    // into the field) when it holds none above 0.
    int vrijemeNaredbe();

private:
    void izgradiBaze();
    void izgradiPripremu();
    void izgradiBrisanje();
    void izgradiStorane();
    void izgradiNadogradnju();
    void izgradiServis();
    void izgradiKorisnike();
    void izgradiVerzije();
    void izgradiDno(QVBoxLayout* glavni);
    void poveziAkcije();
    // Start-up: the servers offered on both sides and the data folder's database proposed.
    void ponudiBaze();
    QWidget* strana(Strana& s, bool ciljna);
};

} // namespace schemalift
