#pragma once

// "Obračun", the older calculation window over the same runs and payrolls: its employees are
// chosen on its own tab "&Izbor djelatnika" (started by "Dodaj" of "&Pregled"), the template is
// edited on its tab "Predložak" when the entity uses one and a chosen employee is not yet in the
// run, and the payrolls are then made one at a time as "&Unos" steps through the chosen employees.

#include "payroll/obracun/TfrmPlaceObracunNovaForma.h"

namespace payroll::obracun {

class TPlaceObracunIzborDjelatnika;

class TfrmPlaceObracun : public TfrmPlaceObracunNovaForma {
    Q_OBJECT
public:
    TfrmPlaceObracun(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    // "Dodaj" of the review: the rights and the lock, then the step the sequence is at (the
    // choice of employees, the template, the payroll of the current chosen employee).
    void qPregledBeforeInsert();
    // "Ispravi" of the review: the right "Izmjena" and the lock, then the same steps with the
    // employees already in the run marked.
    void qPregledBeforeEdit();
    // The choice confirmed (its checks passed) or given up.
    void btnIzborDjelatnikaPotvrdiClick();
    void btnIzborDjelatnikaOdustaniClick();
    // The template's step done, or given up after the questions (back to the runs, the run in
    // editing).
    void btnPredlozakPotvrdiClick();
    void btnPredlozakOdustaniClick();
    // "Idu&ći" while stepping: the payroll closed, the next chosen employee's made and opened;
    // after the last one the review.
    void btnUnosIduciClick() override;
    void btnUnosOdustaniClick() override;
    void PrijeIzmjeneUnosa() override;
    // Leaving the payment date of a run being entered or edited: a day in December reminds of the
    // annual reconciliation.
    void dtpDatumIsplateExit();
    // "Preračun": the current payroll recalculated from the amount "Preračun plaće" asks for
    // (the payroll's points proposed, else the employee's).
    void btnUnosPreracunPlaceClick();
    // "&Traži" of the runs and of the review: the find dialog over the runs listed, over the run's
    // employees.
    void btnObracuniTraziClick();
    void btnStavkeTraziClick();
    // Outside entering and editing a run "Zaključaj" only for an open run and "Otključaj" only
    // for a locked one; while a run is entered or edited neither.
    void PostaviGumbeZakljucavanja();
    // Whether a chosen employee's personal deduction (his relief row on the calculation day) was
    // never confirmed; with `poruka` they are named in the warning.
    bool ProvjeraDjelatnika(bool poruka);

    QWidget* tsDjelatnici = nullptr;
    TPlaceObracunIzborDjelatnika* frmIzbor = nullptr;
    QPushButton* btnPregledDodaj = nullptr;
    QPushButton* btnPregledIspravi = nullptr;
    QPushButton* btnStavkeTrazi = nullptr;
    QPushButton* btnUnosPreracunPlace = nullptr;
    QPushButton* btnPredlozakPotvrdi = nullptr;
    QPushButton* btnPredlozakOdustani = nullptr;
    bool IzborDjelatnika = false;
    bool Predlozak = false;
    // The advance run chosen for a run paid after an advance (kept for the window's life).
    QString AkontacijaID;
    // The recalculation was done for the current payroll.
    bool PreracunPlaceObavljen = false;

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    // Only the tabs of a step shown (the selection or the template), or the three main ones.
    // The step the sequence is at: the choice of employees, the template, the payrolls.
    void Koraci();
    void PrikaziKorake(int korak);
    // The payroll of the chosen employee at `sljedeci_` made (or found) and opened for entry.
    void UnesiSljedeceg();
    void ZavrsiKorake();

    bool qPregledEdit = false;
    QStringList izabrani_;
    int sljedeci_ = 0;
};

} // namespace payroll::obracun
