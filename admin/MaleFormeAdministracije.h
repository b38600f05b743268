#pragma once

// The small administration screens: "Evidencija korištenja programa" (usage log report),
// "Robno - Kontrola i ažuriranje neispravnih datuma u zaglavljima", "Prikaz log polja",
// "Tekst dijalog" and "Zahtjev za korisničkom podrškom".

#include "admin/ImenikOIB.h"
#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QUrl;
class QPushButton;
class QRadioButton;

namespace admin {

class TfrmEvidencijaKoristenjaPrograma : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmEvidencijaKoristenjaPrograma(QWidget* owner, ado::TADOConnection& conn);
    // Builds the report; false when the parameters are refused (the message shown).
    bool btnPrikaziClick();

    QDateTimeEdit* dtOd;
    QDateTimeEdit* dtDo;
    QRadioButton* rbSviKorisnici;
    QRadioButton* rbKorisnik;
    QComboBox* leKorisnik;
    QRadioButton* rbSviSubjekti;
    QRadioButton* rbSubjekt;
    QComboBox* leSubjekt;
    QRadioButton* rbUzlazno;
    QRadioButton* rbSilazno;

private:
    ado::TADOConnection& conn_;
};

class TfrmEvidencijaSlanjaMailova : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmEvidencijaSlanjaMailova(QWidget* owner, ado::TADOConnection& conn);
    bool btnPrikaziClick();

    QDateTimeEdit* dtOd;
    QDateTimeEdit* dtDo;
    QRadioButton* rbSviKorisnici;
    QRadioButton* rbKorisnik;
    QComboBox* leKorisnik;
    QRadioButton* rbSviSubjekti;
    QRadioButton* rbSubjekt;
    QComboBox* leSubjekt;

private:
    ado::TADOConnection& conn_;
};

class TfrmRobnoAzuriranjeDatumaUZaglavljima : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRobnoAzuriranjeDatumaUZaglavljima(QWidget* owner, ado::TADOConnection& conn,
                                          QString radnaOrganizacijaID);
    void btnPokreniClick();
    // The options and the update boxes follow each other.
    void rbProvjeriFZClick(bool on);
    void rbProvjeriPBZClick(bool on);
    void cbAzurirajFZClick(bool on);
    void cbAzurirajPBZClick(bool on);

    QRadioButton* rbProvjeriFZ;
    QRadioButton* rbProvjeriPBZ;
    QCheckBox* cbAzurirajFZ;
    QCheckBox* cbAzurirajPBZ;

private:
    ado::TADOConnection& conn_;
    QString ro_;
};

// "Ažuriranje OIB-a poslovnih partnera putem BizNeta": the partners whose registration number has
// 7 or 8 characters, one after the other. Where the business directory is set up for the
// database (`KorijenImenikaOIB`), each is looked up there: the OIB it gives is checked and saved
// when it differs, a number it does not know passes to the next partner. Otherwise, or when the
// directory does not answer, the tax administration's OIB search opens in the user's browser
// (the number on the clipboard), and the OIB the user reads there is checked and saved when it
// differs. An empty OIB never clears a stored one.
class TfrmAzuriranjeOIBaPoslovnihPartnera : public QDialog {
    Q_OBJECT
public:
    TfrmAzuriranjeOIBaPoslovnihPartnera(QWidget* owner, ado::TADOConnection& conn);
    void btnPrikaziClick(); // "&Pokreni": the first partner
    void btnSpremiClick();  // the OIB typed saved, then the next partner
    // Opens the search page ([OIB] Pretrazivanje, else the tax administration's); tests replace it.
    std::function<bool(const QUrl&)> otvoriStranicu;
    // The directory's answer for a registration number (raises when it does not answer); set
    // when the directory is set up, tests replace it.
    std::function<OdgovorImenika(const QString& maticniBroj)> imenik;

    QLabel* lblPozicija;
    QLabel* lblNaziv;
    QProgressBar* pbNapredak;
    QLineEdit* edtOIB;
    QPushButton* btnPokreni;
    QPushButton* btnSpremi;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void sljedeci();
    // The directory's OIB of the partner saved; false when the partner is left to the user.
    bool izImenika(const QString& maticni);
    bool spremiOIB(const QString& oib);
    struct Partner {
        QString id, naziv, maticni, oib;
    };
    QList<Partner> partneri_;
    int tekuci_ = -1;
    ado::TADOConnection& conn_;
};

// "Ažuriranje zaglavlja u robnom knjigovodstvu": partner names, totals and payments of the headers.
class TfrmAzuriranjePoslovnihPartneraUZaglavljima : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmAzuriranjePoslovnihPartneraUZaglavljima(QWidget* owner, ado::TADOConnection& conn,
                                                QString radnaOrganizacijaID);
    void btnPokreniClick();

    QRadioButton* rbSvaZaglavlja;
    QRadioButton* rbZaDatum;
    QDateTimeEdit* dtOd;
    QDateTimeEdit* dtDo;

private:
    ado::TADOConnection& conn_;
    QString ro_;
};

// "Administriranje - Pregled robe koje nema u cjeniku ili sastavnicama": the goods a business
// unit cannot sell or make.
class TfrmAdministriranjePregledRobeKojeNemaUCjenikuIliSastavnicama : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmAdministriranjePregledRobeKojeNemaUCjenikuIliSastavnicama(QWidget* owner, ado::TADOConnection& conn,
                                                                  const QString& radnaOrganizacijaID,
                                                                  const QString& defaultJedinicaID);
    // Builds the report; false when no unit is chosen (the message shown).
    bool btnPrikaziClick();

    QComboBox* lePoslovnaJedinica; // the entity's units by name, their ID as item data
    QRadioButton* rbVrsta[3];

private:
    ado::TADOConnection& conn_;
};

class TfrmAdministriranjePrikazLogPolja : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAdministriranjePrikazLogPolja(QWidget* owner);
    QCheckBox* cbPrikaz;
};

class TfrmTekstDijalog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTekstDijalog(QWidget* owner);
    // The caption-less label's click: the greeting into an empty memo.
    void lblPozdravClick();
    QPlainTextEdit* memo;
};

class TfrmZahtjevZaKorisnickuPodrsku : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZahtjevZaKorisnickuPodrsku(QWidget* owner);
    void btnPosaljiClick();
    QPlainTextEdit* mUpit;
    QLineEdit* edtDjelatnik;
};

} // namespace admin
