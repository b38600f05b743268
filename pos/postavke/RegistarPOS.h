#pragma once

// The till's setup registers as data: one table describes each register (form class,
// caption, table, order, fields by page, whether its rows belong to the business entity, its
// save rules), and one window, TfrmRegistarPOS, shows any of them.

#include "framework/TfrmInheritAzuriranje.h"
#include "pos/postavke/PravilaBlagajne.h"

#include <QHash>
#include <QStringList>
#include <vector>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;

namespace framework {
class FormRegistry;
}

namespace pos::postavke {

class TfrmRegistarPOS;

// Tajna: a stored credential, never shown; what is typed is written scrambled, an empty box
// keeps the stored value.
// DatumVrijeme: a date and a time of day picked apart. Izbor: a drop-down list whose position is
// the stored number.
enum class VrstaPoljaPOS { Tekst, Zastavica, Lookup, Memo, Datum, Tajna, DatumVrijeme, Izbor };

struct PoljePOS {
    const char* stranica;
    const char* polje;
    const char* natpis;
    VrstaPoljaPOS vrsta = VrstaPoljaPOS::Tekst;
    const char* lookupSql = nullptr; // ":RO" stands for the entity's key
    const char* prikaz = "Naziv";
    // The items of a drop-down list (Izbor), read when the window is shown.
    QStringList (*stavke)(TfrmRegistarPOS& forma) = nullptr;
};

struct RegistarPOS {
    const char* klasa;
    const char* naslov;
    const char* tablica;
    const char* redoslijed;
    std::vector<PoljePOS> polja;
    bool poRadnojOrganizaciji = false; // rows of the current business entity only
    // Every failed rule of a row (empty: it is saved); optional.
    std::vector<GreskaPOS> (*provjera)(ado::TADOConnection& conn, const ZapisPOS& z) = nullptr;
    // All failures in one box under a heading (else the first failure's text alone).
    bool skupnaPoruka = false;
    // Columns read and written with the row that no field of the table shows.
    std::vector<const char*> ostaliStupci = {};
    // Run on the row before the rules (questions whose answer changes a value); optional.
    void (*pripremi)(ZapisPOS& z) = nullptr;
    // The window's own additions made at its construction (buttons); optional.
    void (*dodaci)(TfrmRegistarPOS& forma) = nullptr;
    // A condition of the rows shown (":RO" stands for the entity's key); optional.
    const char* uvjet = nullptr;
    // The values a new row starts with; optional.
    void (*nakonUnosa)(TfrmRegistarPOS& forma, ado::TDataSet& d) = nullptr;
    // Every failed rule of a row's delete (empty: it is deleted); optional.
    std::vector<GreskaPOS> (*provjeraBrisanja)(ado::TADOConnection& conn, const ZapisPOS& z) = nullptr;
    // The columns the list shows (empty: every field).
    std::vector<const char*> stupciListe = {};
};

// Every setup register of the till, and one by its form class.
const std::vector<RegistarPOS>& RegistriPOS();
const RegistarPOS* NadjiRegistarPOS(const QString& klasa);

// The failures of a printer row: a number below 1 (A4 and receipt printers alike).
std::vector<GreskaPOS> ProvjeriPrinter(ado::TADOConnection& conn, const ZapisPOS& z);
// The card's KEKS Pay address without its last "/" or "\" (one per save), trimmed.
QString KeksPayUrlBezKosecrte(const QString& url);
// The public root address of the KEKS Pay service (secure scheme, no path, no trailing "/").
inline constexpr const char* kZadaniKeksPayURL = "https://kekspay.hr";
// A credential as it is stored (scrambled, Base64) and read back.
QString ZakrijTajnu(const QString& tajna);
QString OtkrijTajnu(const QString& zapis);

// One window for any setup register.
class TfrmRegistarPOS : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmRegistarPOS(QWidget* owner, const QString& modul, const RegistarPOS& opis,
                    const QString& radnaOrganizacijaID);

    const RegistarPOS& Opis;
    const QString RadnaOrganizacijaID;

    // The page of that caption, made on first use.
    QWidget* Stranica(const QString& naziv);
    // The current row as text (dates as yyyy-MM-dd), with the entity's key under "#RO".
    ZapisPOS Procitaj();

    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;

protected:
    // A descendant adds values of its own controls and normalises the row before the rules run.
    virtual void PripremiZapis(ZapisPOS& z);
    void PrikaziStranicu(const QString& naziv, const QString& polje);
    // Shows the failures (their pages, the last one's field) and abandons the operation.
    void Odbij(const std::vector<GreskaPOS>& greske);

private:
    // Multi-line texts (templates): shown from the row, written back with it.
    void prikaziMemo();
    QHash<QString, QWidget*> stranice_;
    QHash<QString, QPlainTextEdit*> memo_;
    QHash<QString, QLineEdit*> tajne_;
    QHash<QString, QDateTimeEdit*> datumi_;
    QHash<QString, QComboBox*> izbori_;
    bool puniMemo_ = false;
};

// Registers every setup window under its class name; the windows of the entity's rows
// take the entity in use.
void RegistrirajRegistrePOS(framework::FormRegistry& registar);

} // namespace pos::postavke
