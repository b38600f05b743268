#pragma once

// The parameter dialog every sales analysis shares: the module name and its caption, the period
// with its shortcut buttons and the from-date rule, filter groups of an "all" and a "one" button
// over a list of the current entity's items, the checks before a run, the run with "Prikaži"
// disabled until it ends, the display of a run's statement and the last-number hook of the
// shared options. A report is a short descendant: its own controls, its checks and its one
// statement in Izvrsi().

#include "framework/TfrmInheritForm.h"
#include "funkcije/RazdobljeIzvjestaja.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace reports {

// What leaving the from-date does to the to-date.
enum class PraviloOdDatuma {
    Nista,                // nothing
    KopirajOsimPrvogDana, // copy unless it is 1 January of the current year; empty empties both
    Kopiraj               // copy it, empty or not
};

// A filter group: "all" and "one" with the list of its items (ID in the item's data, its
// code and name in the next two roles).
struct GrupaFiltera {
    QGroupBox* gb = nullptr;
    QRadioButton* rbSve = nullptr;
    QRadioButton* rbJedna = nullptr;
    QComboBox* le = nullptr;
    QPushButton* lb = nullptr; // "...": the list
    QString poruka;            // shown when "one" is chosen without an item; empty: a silent stop
};

class TfrmDijalogAnalize : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    static constexpr int kOznaka = Qt::UserRole + 1;
    static constexpr int kNaziv = Qt::UserRole + 2;

    // gumbiDatuma: the shortcut buttons shown, of "DJTGPM"; empty: none.
    TfrmDijalogAnalize(QWidget* owner, ado::TADOConnection& conn, const QString& modul, const QString& naslov,
                       const QString& gumbiDatuma, PraviloOdDatuma pravilo);

    QString FModul;
    bool Skip = false;
    // The shared options' statement display: armed by a double click on the bottom panel,
    // used and cleared by the next run.
    bool prikaziSqlText = false;
    QTabWidget* PageControl1;
    QWidget* tsOsnovno;
    framework::TKWDateEdit* dtpOdDatuma = nullptr;
    framework::TKWDateEdit* dtpDoDatuma = nullptr;
    QMap<QChar, QPushButton*> gumbiDatuma;
    QWidget* pnlBottom;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    // The business-unit group, when the report has one (DodajPoslovnuJedinicu).
    GrupaFiltera* grpPoslovnaJedinica = nullptr;

    void FormShow() override;
    void DatumGumb(QChar gumb);
    void dtpOdDatumaExit();
    void btnPrikaziClick();
    // The last numbers of the shared options, where a report has them.
    virtual void PodesiMaxBroj() {}
    // Inverts the statement display (armed or disarmed); a report with the shared options'
    // toggle tells which way.
    virtual void pnlBottomDblClick();

    // The chosen item of a group on "one"; empty on "all".
    static QString Izabrani(const GrupaFiltera& g);
    static QString NazivIzabranog(const GrupaFiltera& g);
    static QString OznakaIzabranog(const GrupaFiltera& g);
    // Chooses the item by ID ("one" ticked); false when it is not in the list.
    bool Izaberi(GrupaFiltera& g, const QString& id);
    QString RadnaOrganizacijaID() const;
    QDate OdDatuma() const;
    QDate DoDatuma() const;
    ado::TADOConnection& veza() const { return conn_; }

signals:
    // The user left the from-date, after the from-date rule. Not while a run holds the dialog:
    // the windows a run shows take the focus without the user leaving anything.
    void OdDatumNapusten();

protected:
    // The report's own work: its checks, its statement, its page.
    virtual void Izvrsi() = 0;
    // Defaults after the framework's (the unit, the period): the report's own.
    virtual void PostaviZadano() {}
    // After a period button set the dates (the planned price lists follow the to-date).
    virtual void NakonGumbaDatuma() {}
    // The module settings whose posting period the window opens on (the sales settings).
    virtual funkcije::PostavkeModula PostavkeRazdoblja() const {
        return funkcije::PostavkeModula::Fakturiranje;
    }
    // The module settings whose posting years the "G" button shows (the sales settings).
    virtual funkcije::PostavkeModula PostavkeGodineKnjizenja() const {
        return funkcije::PostavkeModula::Fakturiranje;
    }

    QWidget* Stranica(const QString& naziv);
    QGridLayout* Grupa(QWidget* stranica, const QString& naslov, QGroupBox** gb = nullptr);
    // The period group "Datum knjiženja:" on the first page.
    void DodajRazdoblje(const QString& naslov = QStringLiteral("Datum knjiženja:"));
    // A filter group over the statement's rows (ID, Oznaka, Naziv; Oznaka may be NULL). imena: the
    // object names of its "all" and "one" buttons, its edit, its list button and its list.
    GrupaFiltera* DodajGrupu(QWidget* stranica, const QString& naslov, const QString& sve, const QString& sql,
                             const QString& poruka, const QStringList& imena = {});
    void NapuniGrupu(GrupaFiltera& g, const QString& sql);
    GrupaFiltera* DodajPoslovnuJedinicu(QWidget* stranica);
    // The unit the module defaults to (braced ID; empty when none).
    virtual QString ZadanaPoslovnaJedinica() const;

    // Checks: a message (when given), the control focused, a silent end of the run.
    [[noreturn]] void Odbij(const QString& poruka, QWidget* fokus = nullptr);
    // A valid date pair; the focus goes to the faulty date, or always to the from-date.
    void ProvjeriDatume(const QString& poruka, bool naOdDatum = false);
    // The period within one home currency (the routine shows its own warning).
    void ProvjeriValutuRazdoblja();
    void ProvjeriGrupu(const GrupaFiltera& g);
    // With the display armed: the statement to the clipboard, the notice, the display cleared.
    void PrikaziSql(const QString& sql);

private:
    ado::TADOConnection& conn_;
    QString gumbi_;
    PraviloOdDatuma pravilo_;
    // A run is under way ("&Prikaži" pressed and not yet ended): the from-date's leaving rule waits.
    bool uIzvodjenju_ = false;
    std::vector<std::unique_ptr<GrupaFiltera>> grupe_;
    QMap<QString, QWidget*> stranice_;
};

} // namespace reports
