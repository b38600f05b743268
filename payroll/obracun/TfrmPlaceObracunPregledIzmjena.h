#pragma once

// "Pregled": the first-pillar base reduction of one payroll as its calculation reads it: the
// method mark ("0" no right, "1" one employer, "2" the tax administration's amount, "3" statements
// to all employers), the amount of the reduction, the gross at all employers and the share of the
// base applied. A changed mark shows its group and resets what it does not use; "&Potvrdi" saves
// the four (the caller calculates the payroll again), "Ažuriraj" saves the mark alone.

#include "payroll/obracun/DokumentObracunaPlace.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace payroll::obracun {

class TfrmPlaceObracunPregledIzmjena : public QDialog {
    Q_OBJECT
public:
    TfrmPlaceObracunPregledIzmjena(QWidget* owner, const QString& zaglavljeID);

    void dbeOznakaNacinaUmanjenjaOsnoviceMIO1Exit();
    void btnAzurirajOznakuNacinaUmanjenjaMIO1Click();
    void btnPotvrdiClick();
    void dbeIznosBrutoPlaceSvihPoslodavacaClick();

    QLineEdit* dbeOznakaNacinaUmanjenjaOsnoviceMIO1 = nullptr;
    QPushButton* btnAzurirajOznakuNacinaUmanjenjaMIO1 = nullptr;
    QGroupBox* gbPostotakUmanjenjaPoreza = nullptr;
    QLineEdit* dbeMIO1IznosUmanjenja = nullptr;
    QGroupBox* gbIzjavePoslodavaca = nullptr;
    QLineEdit* dbeIznosBrutoPlaceSvihPoslodavaca = nullptr;
    QLineEdit* dbePostotakPrimjeneOsnoviceMIO1 = nullptr;
    QLabel* lbMIO1IznosUmanjenja3 = nullptr;
    QLineEdit* dbeMIO1IznosUmanjenja3 = nullptr;
    QLabel* Label99 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    QPushButton* btnZatvori = nullptr;

    // Whether the payroll was found (the caller shows the dialog only then).
    bool Pronadjeno() const { return pronadjeno_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Grupe(const QString& oznaka);
    // A refused save told of, with the focus on the refused field; false when allowed.
    bool Odbij(const framework::Odbijanje& o);

    QString zaglavlje_;
    // The payroll's reduction is read and saved by its key alone: the model needs no entity here.
    DokumentObracunaPlace obracuni_;
    bool pronadjeno_ = false;
};

} // namespace payroll::obracun
