#pragma once

// The self-test of fiscalization: network, the fiscalization service's echo, the certificate
// of a business unit (file, password, validity, tax number, signing) and the entity's
// fiscal dates, each check reported on its own; and its dialog.

#include "fiskal/TKWF.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QTreeWidget;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace fiskalmodul {

struct RezultatProvjereFiskalizatora {
    QString naziv; // caption of the check
    bool prosao = false;
    QString redak;       // the result line
    QStringList detalji; // grey lines under it (certificate validity)
};

class TestiranjeFiskalizatora {
public:
    TestiranjeFiskalizatora(ado::TADOConnection& veza, fiskal::TKWF& kwf, QString radnaOrganizacijaID);

    QString AdresaRoutera;
    // The public name server and home page of the internet checks.
    QString AdresaInternetPing = QStringLiteral("8.8.8.8");
    QString AdresaInternetHTTP = QStringLiteral("http://www.google.com");
    QString Korisnik; // login user: "sa" also sees the certificate's path

    // Runs every check in order for the unit (empty: in production mode the first unit
    // with a certificate file). A missing fiscal service setting becomes the warning text.
    std::vector<RezultatProvjereFiskalizatora> Pokreni(const QString& poslovnaJedinicaID,
                                                       QString* upozorenje = nullptr);
    // The certificate of a unit (or of the first unit with a certificate file); empty when
    // there is none.
    fiskal::TCertifikat2 DohvatiCertifikatPoslovneJedinice(const QString& poslovnaJedinicaID) const;
    // Registers whose unit archives receipts into a folder that does not exist, one line each.
    QString ProvjeriArhiviranjeRacuna() const;
    // The current settings as one text ("Mod rada: " ...).
    QString PostavkeFiskalizatora() const;

private:
    ado::TADOConnection& veza_;
    fiskal::TKWF& kwf_;
    QString ro_;
};

class TfrmAdministriranjeFiskalizatorTestiranje : public QDialog {
public:
    TfrmAdministriranjeFiskalizatorTestiranje(QWidget* owner, ado::TADOConnection& veza, fiskal::TKWF& kwf,
                                              const QString& radnaOrganizacijaID,
                                              const QString& defaultPoslovnaJedinicaID,
                                              const QString& korisnik);
    ~TfrmAdministriranjeFiskalizatorTestiranje() override;

    QComboBox* lePoslovnaJedinica = nullptr;
    QTreeWidget* lvTestovi = nullptr;
    QTextEdit* meRezultat = nullptr;
    QLabel* labModRada = nullptr;
    QPushButton *btnPokreniTest = nullptr, *btnZatvori = nullptr;
    TestiranjeFiskalizatora test;

    void FormShow();
    void btnPokreniTestClick();
    void labModRadaClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ado::TADOConnection& veza_;
    fiskal::TKWF& kwf_;
    QString ro_, defaultPJ_;
    bool prikazan_ = false;
    std::unique_ptr<ado::TADOQuery> qPoslovneJedinice_;
};

} // namespace fiskalmodul
