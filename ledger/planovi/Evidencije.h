#pragma once

#include <functional>

// The registers of contracts and credits of the general ledger on the code-list window: the
// contracts ("Evidencija ugovora", cost centres with a customer, an account and instalments in
// MjestaTroskaStavke), the credits ("Evidencija kredita", FinancijskoKreditiZaglavlja with
// FinancijskoKreditiStavke), the credit users ("Evidencija korisnika kredita", cost centres of
// a customer) and the repayment periods ("Periodi otplate"). A new contract or credit takes
// the entity, the user's default period and today's date, its start of repayment follows its
// date, its amounts follow the total, the count, the rate or the last rate, and its first save
// without instalments writes its plan; a contract's instalments are posted as the customer's
// receivables ("&Financijsko zaduženje"), and its sheet printed ("Pregled").

#include "masterdata/PravilaPoslovnogSubjekta.h"
#include "masterdata/Sifarnici.h"

#include <QDate>

class QPushButton;

namespace framework {
class FormRegistry;
}

namespace ledger::planovi {

// The user's defaults of contracts ("Ugovori...") or credits ("Krediti...") in the ledger
// settings.
struct PostavkeRata {
    QString PeriodOtplateID, PeriodOtplateNaziv;
    int PocetakDana = 0, PocetakMjeseci = 0, PocetakGodina = 0;
    bool PocetakOdPrvogDana = false;
    int BrojDanaValute = 0;
};
PostavkeRata UcitajPostavkeRata(ado::TADOConnection& conn, bool krediti);
// The first instalment's date after the contract's date by the settings.
QDate PocetakOtplate(const QDate& datum, const PostavkeRata& p);

// The refusals before a save, the first that fails (empty: saved).
QString ProvjeraUgovora(const masterdata::Zapis& z);
QString ProvjeraKredita(const masterdata::Zapis& z);

// The plan of a saved contract or credit without instalments (its period's months, the user's
// due days): the failure's text, empty when written or when it had a plan.
QString GenerirajPlan(ado::TADOConnection& conn, const QString& id, bool kredit);

// Posts a contract's instalments: for each a voucher of the account's contract document kind
// (numbered in the instalment's year) with the customer's debit item on the contract's account
// and cost centre, balanced by a credit item of the same amount on that document's default
// account, the row of the account's book of issued invoices, and the instalment marked with its
// item; then the contract's status "K". One transaction. A document without a default account
// (or with the contract's own) is refused by PorukaBezProtukontaUgovora. The message shown.
// `napredak` hears (0, count) once the contract may be posted, then each instalment's turn.
QString PorukaBezProtukontaUgovora();
QString ProknjiziUgovor(ado::TADOConnection& conn, const QString& ugovorID,
                        const QString& radnaOrganizacijaID,
                        const std::function<void(int korak, int ukupno)>& napredak = {});

// The next code of a credit user: the customer's code and five digits, the first free number
// (mode 1) or the one after the highest (mode 2); empty when the customer has no code.
QString SljedecaOznakaKorisnika(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                const QString& kupacID, int nacin);
// Whether another credit user of the entity (not the row's own ID) has the code.
bool OznakaKorisnikaZauzeta(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                            const QString& oznaka, const QString& id);

// The registers' descriptions.
const masterdata::Sifarnik& OpisUgovora();
const masterdata::Sifarnik& OpisKredita();
const masterdata::Sifarnik& OpisKorisnikaKredita();
const masterdata::Sifarnik& OpisPeriodaOtplate();

// A register of the entity's rows on the code-list window.
class TfrmEvidencija : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    enum class Vrsta { Ugovori, Krediti, KorisniciKredita };
    TfrmEvidencija(QWidget* owner, const QString& modul, Vrsta vrsta, QString radnaOrganizacijaID);

    const Vrsta vrsta;
    QPushButton *btnFinancijskoZaduzenje = nullptr, *btnZaglavljaIspisi = nullptr;
    QPushButton *btnSlobodnaOznaka = nullptr, *btnNovaOznaka = nullptr;
    QPushButton* btnNoviPoslovniPartner = nullptr;

    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& d) override;
    void qMainBeforePost(ado::TDataSet& d) override;
    void btnFinancijskoZaduzenjeClick();
    void btnZaglavljaIspisiClick();
    // "+": a new customer from the partners' quick-add, taken into the row.
    void btnNoviPoslovniPartnerClick();
    // The credit user's code by the customer's ("S": mode 1, "+" and a chosen customer: mode 2),
    // only while the code is empty.
    void DohvatiSljedecuOznaku(int nacin);
    // The amounts after a change of that column, without starting another calculation.
    void AzurirajIznoseRataZaglavlja(const QString& kolona);

private:
    QString ro_;
    ado::TADOQuery* statusi_ = nullptr; // the posting statuses behind the mark "S"
    PostavkeRata postavke_;
    bool zaglavljaRateChange = false;
};

void RegistrirajEvidencije(framework::FormRegistry& registar);

} // namespace ledger::planovi
