/*
 * Declares the window that compares one table in two databases and starts the repairs. Work goes
 * in a fixed order: a side gets its server, login and password, then its database; then come the
 * table, the condition columns and the view, and last the rows a repair acts on. The widgets are
 * public, so the tests fill and click them as a user would.
 */
#pragma once

#include "tools/pomocnici/Funkcije.h"
#include "tools/tabloimport/UparivanjeTablica.h"

#include <QWidget>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QGroupBox;

namespace tabloimport {

// TabloImport's window: two databases chosen, one table and its columns, the seven views of
// its rows in both, and the repairs of the rows marked.
class TfrmUvozTablica : public QWidget {
public:
    explicit TfrmUvozTablica(QWidget* parent = nullptr);
    ~TfrmUvozTablica() override;

    // One side of the window: its fields and connection.
    struct Strana {
        // Host and port share this field, parted by a comma.
        QComboBox* server;
        QLineEdit* login;
        QLineEdit* pass;
        QComboBox* baza;
        QLineEdit* timeout;
        QListWidget* verzija;
        QLabel* opis; // the side's server, port and database
        alati::Veza veza;
    };
    // The widget pointers have no initial value, so the constructor must set them before a handler
    // reads one.
    Strana referentna, odrediste;

    QTabWidget* pcMain;
    QListWidget* dbgridReferentniPopisTablica;
    QLineEdit* edtTraziTablicu;
    QTableWidget* dbgridReferentniPopisKolona;
    QCheckBox* cbOznaciSveKolone;
    QListWidget* dbgridReferentniPopisKolonaZaUvjet;
    QCheckBox* cbOznaciSveKoloneZaUvjet;
    QComboBox* cmbKolonaZaSort;
    QComboBox* cmbNacinSorta;
    QTableWidget* dbGridListaKolonaUniqueIndexa;
    QListWidget* dbGridListaVezanihTablicaOnDeleteCascade;
    // A view's enum number is its index here: Sve is 0 and Duple is 6. A value added to the enum
    // needs its button at the same place, or the later buttons select the wrong view.
    QList<QRadioButton*> nacini; // in the order of NacinPrikaza
    QTableWidget* dbGridReferentniPodaci;
    QTableWidget* dbGridOdredisniPodaci;
    QGroupBox* gbReferentniPodaci;
    QGroupBox* gbOdredisniPodaci;
    QLabel* labInfoReferentnaTablica;
    QLabel* labInfoOdredisnaTablica;
    QCheckBox* cbOznaciSveReferentneStavke;
    QCheckBox* cbOznaciSveOdredisneStavke;
    QPushButton* btnPrikaziPodatke;
    QPushButton* btnUveziPodatkeIzReferentneKojihNemaUOdredisnoj;
    QPushButton* btnUveziPodatkeIzOdredisneKojihNemaUReferentnoj;
    QPushButton* btnAzurirajIDuOdredisnojTablici;
    QPushButton* btnAzurirajPraznineSaNullZaIzabraneKolone;
    QPushButton* btnPrikaziPopisIskljucenihFK;
    QPushButton* btnUkljuciIskljuceneFKuBazi;
    QPushButton* btnPrikaziSQL;
    QListWidget* dbGridPopisIskljucenihFK;
    QString zadnjiSqlText;

    // Comes before cmbBazaChange, once server, login and password are filled in; the database is
    // chosen between the two calls.
    void cmbBazaEnter(Strana& s);
    void cmbBazaChange(Strana& s);
    // Shows the side's server, port and database (none while it is not connected).
    void PrikaziOpis(Strana& s);
    void NapuniPopisTablica();
    void IzaberiTablicu(const QString& tablica);
    bool ProvjeriIzborBaza();
    void PrikaziPodatke();
    void PostaviNasloveTablica();
    void PrikaziBrojStavki();
    void TraziTablicu();
    void btnUveziClick(bool izReferentne);
    void btnAzurirajIDuOdredisnojTabliciClick();
    void btnAzurirajPraznineSaNullZaIzabraneKoloneClick();
    void btnPrikaziPopisIskljucenihFKClick();
    void btnUkljuciIskljuceneFKuBaziClick();

    NacinPrikaza nacin() const;
    QString tablica() const;
    QStringList DohvatiIzabraneKolone() const;
    QStringList uvjet() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool prikazan_ = false;
    bool fkPrikazan_ = false;
    // Sve is a real view as well as the starting value, so this field alone cannot tell whether
    // rows have been shown.
    NacinPrikaza prikazanNacin_ = NacinPrikaza::Sve;
    QGroupBox* strana(Strana& s, const QString& naslov);
    void zatvoriPrikaze();
    QStringList idovi(QTableWidget* grid) const;
    void btnKrajRadaClick();
    void btnPrikaziSQLClick();
    static void btnPomocIzborBazeClick();
    static void btnPomocIzborTabliceClick();
    static void btnPomocUparivanjeClick();
    static void btnPomocFKClick();
    void qReferentniPopisTablicaAfterScroll();
    void edtTraziTablicuChange();
    void edtTraziTablicuKeyPress();
    // Takes the common base of QListWidget and QTableWidget, so one function can serve the column
    // lists and the row grids alike.
    static void OznaciSveRetke(QAbstractItemView* grid, bool oznaci);
    void cbOznaciSveKoloneClick();
    void cbOznaciSveKoloneZaUvjetClick();
    void cbOznaciSveReferentneStavkeClick();
    void cbOznaciSveOdredisneStavkeClick();
    // AzurirajIDove pairs the two ID lists by position and stops at the shorter one, so the number
    // of rows marked on each side matters before that call.
    bool IstiBrojIzabranihStavki();
    void cmbReferentnaBazaEnter();
    void cmbOdredisteBazaEnter();
    void cmbReferentnaBazaChange();
    void cmbOdredisteBazaChange();
    void cmbServerChange(Strana& s);
    void cmbReferentniServerChange();
    void cmbOdredisteServerChange();
    void btnUveziPodatkeIzReferentneKojihNemaUOdredisnojClick();
    void btnUveziPodatkeIzOdredisneKojihNemaUReferentnojClick();
    bool IzabraneStavkeIdenticne();
};

} // namespace tabloimport
