#pragma once

#include "platform/ado/TADOConnection.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace scriptlift {

// The busy window of a run, a service task or a check: shown while it lives, its bar moving.
class TfrmNadogradnjaProgress : public QDialog {
public:
    TfrmNadogradnjaProgress(QWidget* parent, const QString& naslov, const QString& poruka);
    QLabel* labPoruka;
    QProgressBar* pnlProgres;
};

// ScriptLift's window: one database upgraded by the script files of the current folder, its
// service tasks and the checks of the users' module settings.
class TfrmNadogradnjaBaze : public QWidget {
public:
    explicit TfrmNadogradnjaBaze(QWidget* parent = nullptr);

    inline static const QString scriptlift_sql_naziv_N1 = "ScriptLift.sql";
    inline static const QString scriptlift_sql_naziv_N2 = "ScriptLift_N2.sql";
    inline static const QString ZadnjaVerzijaPrveNadogradnje = "24.11.30.1499";
    inline static const QString ZadnjaVerzijaDrugeNadogradnje = "25.12.01.2500";
    QString VerzijaTrenutneBaze;
    QStringList TextDatotekeZaNadogradnjuSQL_N1;
    QStringList TextDatotekeZaNadogradnjuSQL_N2;

    QTabWidget* pcMain;
    QComboBox* cmbStaraServer;
    QLineEdit* edtStaraLogin;
    QLineEdit* edtStaraPass;
    QComboBox* cmbStaraBaza;
    QLineEdit* edtStaraCommandTimeout;
    QListWidget* lbVerzijaServeraNadogradnja;
    QLabel* lbZadnjaVerzijaPrveNadogradnje;
    QLabel* lbZadnjaVerzijaDrugeNadogradnje;
    QLabel* lbTrenutnaVerzijaBaze;
    QCheckBox* cbSveDatotekaZaNadogradnju;
    QCheckBox* cbJednaDatotekeZaNadogradnju;
    QComboBox* cmbNazivDatotekeZaNadogradnju;
    QPlainTextEdit* memoNadogradnja;
    QPushButton* btnPokreni;
    QPushButton* btnKrajRada;
    QComboBox* cmbServisReindeksTablica;
    QComboBox* cmbServisStatistikaTablica;
    // The chosen database's name where its tasks are started (shown, not typed).
    QLineEdit* edtServisShrinkBaza;
    QLineEdit* edtServisReindeksBaza;
    QLineEdit* edtServisStatistikaBaza;
    QLineEdit* edtDodatnoBaza;

    // Start-up: the settings file's server and database, the version, the script files.
    void FormShow();
    bool DohvatiVerzijuBaze();
    bool UcitejSQLDatotekeUListe();
    void UcitajMemoSQL(bool jednaDatoteka);
    void cbSveDatotekaZaNadogradnjuClick();
    void cbJednaDatotekeZaNadogradnjuClick();
    void cmbNazivDatotekeZaNadogradnjuChange();
    void cmbStaraBazaEnter();
    void cmbStaraBazaChange();
    void NapuniTabliceServisa();
    void btnPokreniClick();
    void btnServisClick(int servis);
    void btnServisShrinkBazaClick();
    void btnServisReindeksBazaClick();
    void btnServisReindeksTablicaClick();
    void btnServisStatistikaBazaClick();
    void btnServisStatistikaTablicaClick();
    void btnDodatnoProvjeriModuleUPostavkamaClick();
    void btnDodatnoProvjeriModuleUPravaModuliClick();
    void btnDodatnoProvjerKorisnikeUPostavkeIPravaModuliClick();

private:
    // The typed server, database, login and password.
    ado::ConnectionParams prijava() const;
    // False, with the refusal shown, when the server, login or database is not filled in.
    bool ImaPodatkeZaLogiranje() const;
    void UcitajSkripteZaBazu();
};

} // namespace scriptlift
