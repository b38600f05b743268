#pragma once

// "Moje postavke": the logged-in user's own row of Postavke (posting year and periods and the
// modules they are applied to, background, ribbon modules, information switches,
// payment-slip forms and offsets, goods-entry, keyboard and e-mail preferences).

#include <QDate>
#include <QDialog>
#include <QList>

class QCheckBox;
class QFormLayout;
class QLabel;
class QSpinBox;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace admin {

// The background pictures' folder: "pozadine" of the data folder (the user's copies, never beside
// the program).
QString MapaPozadina();
// Copies the picture into the folder and answers the name it has there: a file of the same name
// and size is taken as the same picture; another of that name makes the new one take "_" before
// its first point (slika.jpg -> slika_.jpg). An existing file is never overwritten.
QString KopirajSlikuPozadine(const QString& datoteka, const QString& mapa);

class TfrmPostavkeMoje : public QDialog {
public:
    TfrmPostavkeMoje(QWidget* owner, ado::TADOConnection& conn);
    void btnPotvrdiClick();
    // Copies the default posting dates into the settings row of each ticked module (making
    // the row when the user has none); the modules that fail are listed in one message.
    void PostaviDatumeKnjizenjaUModule();
    // Empty defaults: the year of `danas`, its whole year as posting and display period.
    void PostaviZadaneDatume(const QDate& danas);
    // Ticks the box of each module whose settings row holds the default dates.
    void CekirajModulePremaDatumimaKnjizenja();
    // "Pretpostavljeno" of a slip page (by its group's title).
    void btnPretpostavljenoClick(const QString& grupa);
    // The chosen picture copied into the background folder; "Ukloni" clears it.
    void btnOdaberiSlikuClick(const QString& datoteka);
    void btnUkloniSlikuClick();

    // The year's up-down: a step inside 1900-2100 sets the year and both periods to that year;
    // typing a year into the box moves only the posting period.
    void updGodinaClick(int godina);
    void edtGodinaKeyUp();
    QSpinBox* updGodina = nullptr;

    // The page shown first and the control focused (other forms open the dialog on a page).
    QWidget* ActivePage = nullptr;
    QWidget* FocusedControl = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void postaviPeriode(int godina, bool iPrikaz);
    void dodajGumbeObrasca(QFormLayout* fl, const char* grupa, const QString& pomoc);
    void prikaziSliku();
    // Whether the signed-in user may add and change his row of a module's settings table.
    bool smijePisatiPostavke(const QString& tablica);

    ado::TADOConnection& conn_;
    // The signed-in user's uid and the condition of his settings row (the database owner is 1).
    QString uid_;
    QString redakMoje_;
    QLabel* slika_ = nullptr;
    QTabWidget* stranice_ = nullptr;
    int stranicaEmail_ = 0;
    int stranicaNaloga_ = 0;
    QList<std::pair<QCheckBox*, QString>> moduliBoxes_;
};

} // namespace admin
