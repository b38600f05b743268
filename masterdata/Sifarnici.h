#pragma once

// The shared code-list registries as data: one table describes each register (its form
// class, caption, table, order, fields, its dated lines when it has them, and the rules it
// adds), and one window, TfrmSifarnik, shows any of them.

#include "framework/TfrmInheritAzuriranje.h"
#include "masterdata/Polja.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class QLabel;

namespace ado {
class TADOConnection;
}

namespace framework {
class FormRegistry;
class TKWDBGrid;
} // namespace framework

namespace masterdata {

// A column that must not stay empty, and the refusal when it does.
struct ObaveznoPolje {
    const char* polje;
    const char* poruka;
};

class TfrmSifarnik;

struct Sifarnik {
    const char* klasa;  // the form class the ribbon names
    const char* naslov; // caption
    const char* tablica;
    const char* redoslijed;
    std::vector<Polje> polja;
    // Dated lines of a header (rates by date): their table, order and fields; the link
    // column is ZaglavljeID unless veznaKolona names another.
    const char* tablicaStavki = nullptr;
    const char* redoslijedStavki = nullptr;
    std::vector<Polje> poljaStavki = {};
    std::vector<ObaveznoPolje> obavezna = {};
    bool samoVlasnikMijenja = false; // only the database owner adds, edits and deletes
    const char* pravo = nullptr;     // a right of Prava needed to open it
    const char* porukaPrava = nullptr;
    const char* veznaKolona = "ZaglavljeID";
    const char* stranicaStavki = "Stavke";
    bool najnovijiPrvi = false; // lines newest first: editing any but the first warns
    // The refusal of a line's save (empty: it is saved).
    QString (*provjeraStavke)(ado::TDataSet& stavka) = nullptr;
    // Run after a header row is saved, with its ID; answers a failure text to show.
    QString (*nakonSpremanja)(ado::TADOConnection& conn, const QString& id) = nullptr;
    // Lines typed into the grid (no entry panel). A lookup line column shows its looked-up
    // name and is chosen by typing; a new line takes the next number in redniBroj when that
    // names a column, and selects the column stupacNoveStavke when that is set.
    bool stavkeUGridu = false;
    const char* redniBroj = nullptr;
    const char* stupacNoveStavke = nullptr;
    // A key released in the lines grid (F8 pick lists), and the window's own additions made
    // at its construction (a field's change rule, a button); both optional.
    void (*tipkaStavke)(TfrmSifarnik& forma, int key) = nullptr;
    void (*dodaci)(TfrmSifarnik& forma) = nullptr;
    // Checked after pravo: the right "Pristup" of this module, whatever module opens it.
    const char* modulPristupa = nullptr;
    // The refusal of a row's save over all its columns (empty: it is saved); optional.
    QString (*provjera)(const Zapis& z) = nullptr;
    // A header is deleted only once its lines are; the grid's numbered lines take an empty
    // line at the cursor ("&Umetni").
    bool brisanjeBezStavki = false;
    bool umetanjeStavke = false;
    // The list's columns in order with their titles (empty: every column under its name). A
    // lookup column of polja is shown by the name it looks up, or by the column of its list named
    // after a colon ("KontoNabaveID:Konto").
    std::vector<std::pair<const char*, const char*>> stupciGrida = {};
    // A delete while a row is being edited is refused ("Prvo spremite promjene!").
    bool brisanjeTijekomIzmjeneOdbijeno = false;
    // The administration's important data: added, changed and deleted by the owner and the holders
    // of "VazniMaticniIFiskalniPodaci" (as the database holds it); anyone else whom the module's
    // right lets open the register reads it, told so above the list.
    bool vazniPodaci = false;
};

// Every code-list register.
const std::vector<Sifarnik>& Sifarnici();
const Sifarnik* NadjiSifarnik(const QString& klasa);

// The first refusal of a row's save under the register's rules; empty when it can be saved.
QString ProvjeriSifarnik(const Sifarnik& s, const Zapis& z);

// Makes room for an empty line at number n of a header's numbered lines: the lines from n on
// move down by one, in one transaction. A header with fewer than two lines is left as it
// is (false).
bool UmetniStavku(ado::TADOConnection& conn, const Sifarnik& s, const QString& zaglavljeID, int n);

// One window for any code-list register.
class TfrmSifarnik : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmSifarnik(QWidget* owner, const QString& modul, const Sifarnik& opis);

    const Sifarnik& Opis;
    ado::TADOQuery* qStavke = nullptr;
    ado::TDataSource* dsStavke = nullptr;
    framework::TKWDBGrid* grdStavke = nullptr; // the lines grid when lines are typed into it
    // The notice of a user who may only read the register's important data (vazniPodaci).
    QLabel* lblSamoPregled = nullptr;

    void FormShow() override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainBeforeEdit(ado::TDataSet& dataSet) override;
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    void dbnCommandBeforeAction(framework::TNavigateBtn button) override;
    void btnUmetniClick();
    // Shows the page of a column's control ("edt" or "chk" + column) and puts the focus in it.
    void FokusNaPolje(const QString& stupac);
    // Reads the lists of the lookup columns again (a row added to one of them meanwhile shows).
    void OsvjeziPopise();

private:
    void napraviGridStavki(QWidget* stranica);
    // Refuses a change of important data by a user who may only read it (true: refused).
    bool odbijSamoPregled();
    bool samoPregled_ = false;
    Stranice stranice_;
    std::vector<ado::TADOQuery*> lookupListe_;
};

// Registers every code-list window under its class name.
void RegistrirajSifarnike(framework::FormRegistry& registar);

// A module's own code lists: the description of a class among them (std::logic_error when it is
// not one of them), and their windows registered under their class names, each caption beginning
// with the module that opened it ("Osnovna sredstva - Namjene"). A class that posebni names is
// made by its own factory (a register kept per business entity, say); the rest are TfrmSifarnik.
const Sifarnik& SifarnikKlase(const std::vector<Sifarnik>& sifarnici, const char* klasa);
using TvornicaSifarnika = std::function<TfrmSifarnik*(QWidget* owner, const QString& modul)>;
void RegistrirajSifarnikeModula(framework::FormRegistry& registar, const std::vector<Sifarnik>& sifarnici,
                                const std::map<std::string, TvornicaSifarnika>& posebni = {});

} // namespace masterdata
