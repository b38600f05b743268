#pragma once

#include "tools/schemalift/NadogradnjaSheme.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace schemalift {

// The information window of an upgrade run and of a login-transfer script.
class TfrmSchemaLiftInfoGreske : public QDialog {
public:
    explicit TfrmSchemaLiftInfoGreske(QWidget* parent);
    QPlainTextEdit* memoInfoGreske;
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
    };
    Strana stara, nova; // the target ("baza za nadogradnju") and the reference
    QLineEdit* edtStaraCommandTimeout;
    QTabWidget* pcMain;
    QPushButton* btnPovratak;
    QPushButton* btnDalje;
    QPushButton* btnKrajRada;
    QLabel* labProgress;
    QCheckBox* cbPripremaReferentnaBaza;
    QPlainTextEdit* memoPriprema;
    QCheckBox* cbBrisiTempOsnovnaObracunAmortizacije;
    QMap<QString, QCheckBox*> opcije; // the run options of page "Nadogradnja" by name
    QPlainTextEdit* memoNadogradnjaPrije;
    QPlainTextEdit* memoNadogradnjaNakon;
    QLineEdit* edtServisReindeksBaza;
    QComboBox* cmbServisReindeksTablica;
    QLineEdit* edtServisStatistikaBaza;
    QComboBox* cmbServisStatistikaTablica;
    QLineEdit* edtServisShrinkBaza;
    QLineEdit* edtStoraneBazaReferentna;
    QLineEdit* edtStoraneBazaZaNadogradnju;
    QListWidget* lbStoraneSP;
    QListWidget* lbStoraneFN;
    QRadioButton* rbStoraneRazlicite;
    QListWidget* lbKorisniciServerNadogradnjaPopis;
    QListWidget* lbKorisniciServerReferentniPopis;
    QLineEdit* edtKorisniciLoginNa;
    QLineEdit* edtKorisniciLoginPw;
    QPointer<TfrmSchemaLiftInfoGreske> info; // the newest information window

    void PodesiNaziveKontrola(int stranica);
    bool ProvjeriIzborBaza();
    void btnDaljeClick();
    void btnPovratakClick();
    void cmbBazaEnter(Strana& s);
    void cmbBazaChange(Strana& s);
    void Pokreni();
    void NapuniTabliceServisa();
    void IzvrsiServisnuNaredbu(const QString& naredba, const QString& naslov, bool izvanTransakcije);
    void btnStoraneProvjeriClick();
    void PrikaziKorisnike();
    void DodajLogin();
    void btnKorisniciGenerirajSQLZaTransferClick();
    Opcije opcijeRada() const;
    std::unique_ptr<ado::TADOConnection> spoji(const Strana& s, bool sTimeoutom = false);

private:
    QWidget* strana(Strana& s, bool ciljna);
};

} // namespace schemalift
