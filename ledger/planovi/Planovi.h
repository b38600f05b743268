#pragma once

// The financial plans (budgets) of the general ledger: a numbered header with a name, a year
// and a validity period, its items planning an amount on the debit or credit side of an
// account, optionally for a cost centre ("Financijski plan - proračun"); the copy of a plan,
// its print, and the analysis of its execution against the ledger ("Analiza izvrsenja
// financijskog plana").

#include "ledger/Knjige.h"
#include "ledger/izvjestaji/Izvjestaj.h"
#include "masterdata/Sifarnici.h"

#include <QDate>

namespace framework {
class FormRegistry;
}

namespace ledger::planovi {

using izvjestaji::Filteri;
using izvjestaji::Upit;

// The next plan number of the entity: its highest over all years plus one.
int IduciBrojPlana(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                   const Knjiga& knjiga = Financijsko());

struct ZaglavljePlana {
    QString ID, RadnaOrganizacijaID, Godina;
    int Proracun = 0;
    QDate OdDatuma, DoDatuma;
};
// The lock of the entity's plan numbers, held to the end of the caller's transaction: a save or a
// copy on another workstation waits for it, so that a number is read and written by one at a time.
void ZakljucajBrojevePlanova(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                             const Knjiga& knjiga = Financijsko());

// The number a header is saved under, taken under that lock (inside the save's transaction): a new
// header that kept the number proposed when it was made takes the next number as it stands now
// (another workstation may have saved the proposed one meanwhile), any other keeps its own.
int BrojPlanaZaSpremanje(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, bool novi,
                         int upisani, int predlozeni, const Knjiga& knjiga = Financijsko());

// The refusal of a header's save, the first that fails (empty: saved).
QString ProvjeraPlana(ado::TADOConnection& conn, const ZaglavljePlana& z,
                      const Knjiga& knjiga = Financijsko());

// Copies a plan with its items into a new plan of the next number, the current year and the
// period given; one transaction. The new plan's ID.
QString KopirajPlan(ado::TADOConnection& conn, const QString& planID, const QString& radnaOrganizacijaID,
                    const QDate& od, const QDate& do_, const Knjiga& knjiga = Financijsko());

// The print of one plan: its items with the account, cost centre and description, the sums and
// "Saldo: " (credit less debit).
class IspisPlana : public izvjestaji::Izvjestaj {
public:
    // organizacija: the entity's name, written in the parameter block.
    explicit IspisPlana(QString planID, const Knjiga& knjiga = Financijsko(), QString organizacija = {})
        : plan_(std::move(planID)), organizacija_(std::move(organizacija)), knjiga_(knjiga) {}
    QString Naziv() const override { return QStringLiteral("Temeljnica"); }
    QString Modul() const override { return QString::fromLatin1(knjiga_.modul); }
    bool OpcihTablica() const override { return false; }
    QString NaslovStranice() const override { return QStringLiteral("Financijski plan: proračun"); }
    bool ParametriOkvira() const override { return false; }
    void Parametri(const Filteri& f) const override;
    Upit Sastavi(const Filteri& f) const override;
    void Pocetak(const Filteri&) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    QString plan_, organizacija_, prethodni_;
    const Knjiga& knjiga_;
    rtl::Currency dugovni_, potrazni_;
};

// The values of one account row of the analysis.
struct IzvrsenjePlana {
    rtl::Currency Plan, PeriodPlan, Saldo, Ostalo;
    int Postotak = 0;
    double PostotakNeprofitni = 0; // the non-profit ledger's, to two decimals
};
// P the plan amount (credit less debit), the balance on its side, the plan's and the period's
// days: the period's part of the plan, the whole percentage (200 without a plan) and the rest.
IzvrsenjePlana IzracunajIzvrsenje(rtl::Currency plan, rtl::Currency saldoDugovni, rtl::Currency saldoPotrazni,
                                  qint64 danaPlana, qint64 danaPerioda, bool neprofitno = false);

// The analysis of one plan over the report period: the accounts with bookings or plan items,
// booked debit and credit (opening and turnover), the balance, plan, period plan, percentage
// and rest, with the sums by three, two and one characters and "Sveukupno:".
class AnalizaIzvrsenja : public izvjestaji::Izvjestaj {
public:
    // strana: the non-profit ledger's plan items of one side only ('D' debit, 'P' credit), or all.
    AnalizaIzvrsenja(QString planID, bool samoPlan, const Knjiga& knjiga = Financijsko(), char strana = 0)
        : plan_(std::move(planID)), samoPlan_(samoPlan), knjiga_(knjiga), strana_(strana) {}
    QString Naziv() const override { return QStringLiteral("Financijski plan"); }
    QString Modul() const override { return QString::fromLatin1(knjiga_.modul); }
    bool OpcihTablica() const override { return false; }
    bool OmotanaStranica() const override { return true; }
    Upit Sastavi(const Filteri& f) const override;
    void PrviRed(const ado::TDataSet* r) override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

    using Iznosi = std::array<rtl::Currency, 6>; // debit, credit, balance, plan, period plan, rest

private:
    void Zbroj(const QString& oznaka, Iznosi& zbroj, Iznosi* dalje, const QString& rub);
    void Prijelomi(const QString& sljedeci);
    bool Neprofitno() const { return &knjiga_ != &Financijsko(); }
    QString plan_;
    bool samoPlan_;
    const Knjiga& knjiga_;
    char strana_;
    qint64 danaPlana_ = 0;
    QString prethodni_;
    bool prvi_ = true, zaglavlje_ = false;
    Iznosi grupa_{}, skupina_{}, klasa_{}, ukupno_{};
};

const masterdata::Sifarnik& OpisPlana(const Knjiga& knjiga = Financijsko());

class TfrmFinancijskoPlanProracun : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmFinancijskoPlanProracun(QWidget* owner, const QString& modul, QString radnaOrganizacijaID,
                                const Knjiga& knjiga = Financijsko());

    QPushButton *btnZaglavljaIspisi, *btnStavkeMenuUnosi;

    ado::TADOQuery* qKonta;         // the chart with each account's kind and side type
    ado::TADOQuery* qKontaPoNazivu; // the chart's names before their accounts, for the name's pick list

    void FormShow() override;
    // F8 on the items page puts the focus into the items grid.
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void qMainAfterInsert(ado::TDataSet& d) override;
    // The save reads, checks and writes the number in a transaction of its own under the entity's
    // plan-number lock, ended when the row is written or its write failed.
    void qMainBeforePost(ado::TDataSet& d) override;
    void qMainAfterPost(ado::TDataSet& d) override;
    void qMainPostError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action) override;
    // "Kopiraj dokument u novi": the plan shown copied into a new one, which becomes current.
    void btnStavkeMenuUnosiClick();
    void btnZaglavljaIspisiClick();
    // A key released in the items grid: the Tab rules over the account's kind and side type,
    // and the F8 pick lists of the account and the cost centre.
    void grdStavkeKeyUp(int key, Qt::KeyboardModifiers shift);

private:
    void OdaberiIzPopisa();
    QString ro_;
    QString stupac_;         // the items grid's column the cursor is in
    int predlozeni_ = 0;     // the number proposed to the new header
    bool spremanje_ = false; // the save's own transaction is open
    const Knjiga& knjiga_;
};

void RegistrirajPlanove(framework::FormRegistry& registar);

} // namespace ledger::planovi
