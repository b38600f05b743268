#pragma once

// The filters of a general-ledger report as the report form collects them, and the
// statement under construction with its bound values. The conditions every report shares
// (entity, period, accounts of the chosen chart, project, partner, cost centre, document,
// debit and credit conditions, the payment currency's rate) are written here once.

#include "ledger/Knjige.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

namespace ado {
class TCustomADODataSet;
}

namespace ledger::izvjestaji {

// A condition of the group "Stanje:": an operator of "<", ">", "=", "<=", ">=", "<>" and a
// whole amount.
struct UvjetStanja {
    bool ukljucen = false;
    QString op = QStringLiteral("<");
    qint64 iznos = 0;
};

struct Filteri {
    // The ledger the report reads (null: the general ledger).
    const Knjiga* Knjiga_ = nullptr;
    QString RadnaOrganizacijaID;
    QDate Od, Do;
    QDate PrikazOdDatuma;         // the user's display period start (opening balances)
    QDate DatumNovogKontnogPlana; // first day of the new chart of accounts
    bool StariKontniPlan = false;
    QString DomacaValuta; // the home currency's code on the to-date

    bool RasponKonta = false;
    QString OdKonta, OdKontaNaziv, DoKonta, DoKontaNaziv;
    QString ProjektID, ProjektOznaka, ProjektNaziv;
    bool PrikazMjestaTroska = false;
    bool PoredakPoMjestuTroska = false;
    QString MjestoTroskaID, MjestoTroskaNaziv;
    bool RasponMjestaTroska = false;
    QString OdMjestaTroska, DoMjestaTroska; // cost-centre codes
    QString OdMjestaTroskaNaziv, DoMjestaTroskaNaziv;
    QString PartnerID, PartnerNaziv;
    QString FondID, FondNaziv; // the non-profit ledger's fund
    QString KnjigaKPIID;       // the craftsmen's book whose entries' items alone count
    QString DokumentID, DokumentNaziv;
    QString ValutaID, ValutaOznaka, ValutaNaziv; // payment currency; empty: home currency
    bool IspisTecaja = false;
    UvjetStanja Dugovni, Potrazni;
    // The report's own check boxes and dates, by the control's name.
    QMap<QString, bool> Opcije;
    QMap<QString, QDate> Datumi;

    // The account column of the chosen chart.
    QString StupacKonta() const {
        return StariKontniPlan ? QStringLiteral("KontoStari") : QStringLiteral("Konto");
    }
    bool JedanKonto() const { return RasponKonta && OdKonta == DoKonta; }
    bool Opcija(const QString& ime) const { return Opcije.value(ime); }
    QDate Datum(const QString& ime) const { return Datumi.value(ime); }
    bool UValuti() const { return !ValutaID.isEmpty(); }
};

// One statement and its values, bound by name (":v1", ":v2", ...), or written into the text as
// literals when `doslovno` is set before the conditions are added.
class Upit {
public:
    QString sql;
    QList<QPair<QString, QVariant>> vrijednosti;
    // The values as literals (texts, dates, whole numbers; any other value is still bound): a
    // statement whose best plan hangs on its values (the period's and the entity's share of the
    // items) is planned for them on every run, where the server may plan a statement kept with
    // bound values once for a guessed share and keep that plan.
    bool doslovno = false;

    // Binds a value under a fresh name and gives the text that stands for it, with the cast
    // ("CAST(:v3 AS uuid)").
    QString vezi(const QVariant& v, const QString& tip = QString());
    QString kljuc(const QString& id) { return vezi(id, QStringLiteral("uuid")); }
    QString datum(const QDate& d) { return vezi(d, QStringLiteral("timestamp")); }
    QString tekst(const QString& t) { return vezi(t, QStringLiteral("citext")); }
    void postavi(ado::TCustomADODataSet& q) const;

private:
    int broj_ = 0;
};

// " AND ..." conditions on the aliases z (voucher), s (item), k (account of KontniPlan),
// m (cost centre), each empty when the filter is not set.
QString UvjetRadneOrganizacije(Upit& u, const Filteri& f);
QString UvjetPerioda(Upit& u, const QDate& od, const QDate& do_);
QString UvjetKonta(Upit& u, const Filteri& f);
QString UvjetProjekta(Upit& u, const Filteri& f);
QString UvjetPartnera(Upit& u, const Filteri& f);
QString UvjetFonda(Upit& u, const Filteri& f);
QString UvjetMjestaTroska(Upit& u, const Filteri& f);
QString UvjetDokumenta(Upit& u, const Filteri& f);
// The debit and credit conditions on the given amount expressions.
QString UvjetStanjaIznosa(Upit& u, const Filteri& f, const QString& dugovni, const QString& potrazni);
// The account column "k.Konto" or "k.KontoStari".
QString Konto(const Filteri& f);

// The rate of the payment currency for an item, as an SQL expression: the rate of its
// received- (ura) or issued-invoice (ira) book row when that row is in the chosen currency,
// else the newest exchange rate of the currency on or before the document date (or the
// voucher's date), the middle rate for document kinds that use it (d.KoristiSrednjiTecaj);
// 0 when there is none. Without knjige the books' rates are passed over (the day's rate only).
QString TecajValute(Upit& u, const Filteri& f, const QString& datumDokumenta, bool knjige = true);
// An amount in the payment currency at that rate: 0 when the rate is not above 0.
QString UValuti(const QString& iznos, const QString& tecaj);

} // namespace ledger::izvjestaji
