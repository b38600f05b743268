#pragma once

// "Rezervacije": one reservation entered or changed, or one reservation per room and period
// chosen on the planner (group mode). Modal; it ends with OK after a save and the caller then
// reloads its own view.

#include "framework/ModalResult.h"
#include "reception/Rezervacije.h"

#include <QDateTime>
#include <QString>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace reception {

class TfrmRecepcijaUvidRezervacija : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmRecepcijaUvidRezervacija(QWidget* owner, ado::TADOConnection& conn);

    // Set by the caller before the form is shown.
    QString TRezervacijaID;
    QDateTime TSmjestajOdDatuma, TSmjestajDoDatuma; // invalid: none
    QString TSobaApartman;
    bool TGrupnaRezervacija = false;
    const QVector<recListaGrupnaRezervacija>* ListaGrupnaRezervacija = nullptr;

    // Kept by the form.
    bool IzmjenaRezervacije = false;
    QString IzmjenaRezervacije_soba;
    QDate IzmjenaRezervacije_SmjestajOdDatuma, IzmjenaRezervacije_SmjestajDoDatuma;
    QString CaptionPozivneForme;
    // The key of the reservation saved last (a new one's too).
    QString SpremljeniID;

    QTabWidget* pcUnos;
    framework::TKWDateEdit *deDatumRezervacije, *deSmjestajOdDatuma, *deSmjestajDoDatuma;
    QLineEdit *edtRezervacija, *edtNaziv, *edtImeIPrezime, *edtPrezime, *edtIme, *edtSmjestajBrojDana,
        *edtMjesto, *edtBrojOsoba, *edtPlaca, *edtJedinicnaCijena, *edtCijena, *edtPopust, *edtIznosPredujma,
        *edtAdresa;
    QComboBox *cbSoba, *cbDrzava, *cbUsluga, *cbPoslovnaJedinica, *cbAgencija;
    QCheckBox* chkSmjestajPlacaAgencija;
    QPlainTextEdit* memoOpis;
    QLabel *lblUkupno, *lblIznosPredujma;
    QPushButton *btnCijenaValuta, *btnPredujamValuta, *btnPotvrdi, *btnOdustani;

    // The data of the form as it would be saved.
    PodaciRezervacije Podaci() const;

    void FormShow();
    rtl::Currency DohvatiJedinicnuCijenuIzCjenika();
    void IzracunajCijenu();
    void PopustIzUkupneCijene();
    void InitImeIPrezime();
    void NumerirajRezervaciju();
    QString PotvrdiRezervaciju();
    QString GrupnaRezervacija_Post();
    void btnPotvrdiClick();
    void OtvoriTecaj(bool zaCijenu);

    // Closing puts the main window's title back.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void napuniPopis(QComboBox* cb, const QString& sql, bool prazno = true);
    void promjenaDatuma();
    void promjenaNocenja();
    void promjenaCijene();
    void provjeriPopust();
    int nocenja() const;
    // The name and the full name are given; otherwise the message and the focus on the edit.
    bool imaNaziv(const PodaciRezervacije& r);

    ado::TADOConnection& conn_;
    bool otvoreno_ = false;
    bool puni_ = false;
    QString cijenaValutaID_, predujamValutaID_;
    rtl::Currency cijenaUValuti_, predujamUValuti_;
    double cijenaTecaj_ = 0, predujamTecaj_ = 0;
    PodaciRezervacije procitano_;
};

} // namespace reception
