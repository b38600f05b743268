/*
 * Posts outgoing invoices to the non-profit ledger, either one invoice by its ID or all of one
 * document kind within a period. A run loads the user's posting rules, then the amounts of all
 * chosen invoices, then the invoices themselves, and matches the last two by normalised ID. For
 * each invoice it builds a voucher in memory (customer, revenue, VAT) and writes voucher, book
 * row, link and status in one transaction. An invoice that fails or is already posted is passed
 * over and the run goes on. Amounts travel as decimal text and are calculated in SQL as numeric,
 * so no binary floating point enters a posted value.
 */
#include "ledger/neprofitno/IzlazniRacuni.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "ledger/IzuzecaIRA.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ledger::neprofitno {

using framework::Izvrsi;
using framework::Skalar;

namespace {

// Heads the messages about missing rules, a failed write and an unbalanced voucher; the list of
// invoices already in the book is shown without it.
const QString kNaslovIRA = QStringLiteral("Obrada izlaznih računa.");

// Strips the braces of a GUID but leaves its case. Where IDs serve as hash keys the caller adds
// toLower(), as QHash compares strings exactly.
QString kljucIRA(const QString& id) {
    return QString(id).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

// Makes null, empty and blank text the same empty string, so callers test for a missing value with
// isEmpty() alone.
QString poljeIRA(const ado::TDataSet& d, const char* ime) {
    const ado::TField& f = d.FieldByName(QLatin1String(ime));
    return f.IsNull() ? QString() : f.AsString().trimmed();
}

// An account of the rules with its side and its kind.
struct PraviloIRA {
    // stavkaRacuna reads KontoID and Strana; Vrsta counts in the completeness check of
    // ucitajPravilaIRA.
    QString KontoID, Strana, Vrsta;
};

// Ukupno serves the customer's item, Prihod the revenue of goods without their own account, the
// PDV rules the tax items. Opis and OpisPDV are the beginnings of the item descriptions.
struct PravilaIRA {
    QString DokumentID, Opis, OpisPDV, KnjigaIRAID;
    PraviloIRA Ukupno, Prihod, PDV13, PDV25, PDV5;
};

// The user's posting rules of his sales settings; false when one of the values is missing.
bool ucitajPravilaIRA(ado::TADOConnection& conn, PravilaIRA& p) {
    // The names are spliced into column names and aliases, and their order has to match the
    // pravila array below, which is filled by the same index.
    static const char* const mjesta[] = {"Ukupno", "Prihod", "PDV13", "PDV25", "PDV5"};
    QString stupci, spojevi;
    for (const char* m : mjesta) {
        const QString s = QString::fromLatin1(m);
        // arg() replaces each %1 with the name, so "PDV25" yields the aliases KPDV25, SPDV25 and
        // VPDV25 that the reading loop asks for.
        stupci += QStringLiteral(", fp.NeprofitnoPravilaKnjizenja%1KontoID AS K%1, s%1.Naziv AS S%1, "
                                 "v%1.Naziv AS V%1")
                      .arg(s);
        spojevi +=
            QStringLiteral(" LEFT JOIN Strane s%1 ON s%1.ID = fp.NeprofitnoPravilaKnjizenja%1StranaID "
                           "LEFT JOIN NeprofitnoKontniPlan k%1 ON k%1.ID = "
                           "fp.NeprofitnoPravilaKnjizenja%1KontoID LEFT JOIN VrsteKonta v%1 ON v%1.ID = "
                           "k%1.VrstaKontaID")
                .arg(s);
    }
    ado::TADOQuery q(nullptr, QStringLiteral("qPravila"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT fp.NeprofitnoPravilaKnjizenjaDokumentID AS Dok, fp.NeprofitnoPravilaKnjizenjaOpis AS "
        "Opis, fp.PravilaKnjizenjaOpis AS OpisPDV, fp.NeprofitnoPravilaKnjizenjaKnjigaIRAID AS Knjiga" +
        stupci + " FROM FakturiranjePostavke fp" + spojevi +
        " WHERE fp.UserID = " + QString::number(framework::UidKorisnika(conn)) + " LIMIT 1");
    q.Open();
    // The user has no settings row. A row with gaps gets past this point, because the rules are
    // left joined, and is refused by the check at the end.
    if (q.IsEmpty())
        return false;
    p.DokumentID = poljeIRA(q, "Dok");
    // The texts stand before the invoice number as the user wrote them (a closing blank too).
    auto tekst = [&q](const char* ime) {
        // trimmed() only decides whether the text counts as missing; the untrimmed text is
        // returned. "Račun " with its closing blank gives "Račun 15/2025" later.
        const ado::TField& f = q.FieldByName(QLatin1String(ime));
        return f.IsNull() || f.AsString().trimmed().isEmpty() ? QString() : f.AsString();
    };
    p.Opis = tekst("Opis");
    p.OpisPDV = tekst("OpisPDV");
    p.KnjigaIRAID = poljeIRA(q, "Knjiga");
    // Collects the four general values and three per rule, nineteen in all. A single empty one
    // rejects the whole set, even a rate the chosen invoices don't use.
    QStringList vrijednosti{p.DokumentID, p.Opis, p.OpisPDV, p.KnjigaIRAID};
    PraviloIRA* pravila[] = {&p.Ukupno, &p.Prihod, &p.PDV13, &p.PDV25, &p.PDV5};
    for (int i = 0; i < 5; ++i) {
        const QByteArray m(mjesta[i]);
        *pravila[i] = {poljeIRA(q, ("K" + m).constData()), poljeIRA(q, ("S" + m).constData()),
                       poljeIRA(q, ("V" + m).constData())};
        vrijednosti << pravila[i]->KontoID << pravila[i]->Strana << pravila[i]->Vrsta;
    }
    for (const QString& v : vrijednosti)
        if (v.isEmpty())
            return false;
    return true;
}

// The amounts of one invoice, read for the whole run at once: the total, the net per revenue
// account (empty: goods without their own), the gross per VAT rate and the 0 % gross of purposes
// not subject to tax ("P") and taxable at zero ("O").
struct NetoPoKontu {
    // Iznos is already rounded to two decimals by the query. An empty KontoID sends the amount to
    // the Prihod rule.
    QString KontoID, Vrsta, Iznos;
};
struct IznosiIRA {
    // The default stands for an invoice without lines: it has no entry in the hash, and value()
    // then returns this zero total with empty lists.
    QString Ukupno = QStringLiteral("0");
    QList<NetoPoKontu> NetoIRA;
    QHash<QString, QString> Bruto;
};

// The common FROM and WHERE of the amounts query and the invoice query, so that both pick the same
// invoices. The callers insert their joins by replacing " WHERE ", hence that text may occur only
// once here. Status K is not among those accepted, which keeps posted invoices out of later runs.
// The upper limit is the day after DoDatuma, exclusive: with 31 March an invoice of 31 March 18:00
// still counts.
QString izborRacuna(bool jedan) {
    return QStringLiteral(
               " FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
               "z.DokumentFakturiranjaID "
               "JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID JOIN FakturiranjeKlaseDokumenata "
               "kd "
               "ON kd.ID = d.KlasaID JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID JOIN "
               "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID LEFT JOIN StatusiKnjizenja "
               "sk ON sk.ID = z.StatusKnjizenjaID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
               "(sk.Oznaka IS NULL OR sk.Oznaka IN ('Z', 'O', 'S')) AND ") +
           (jedan ? QStringLiteral("z.ID = CAST(:id AS uuid)")
                  : QStringLiteral("z.Datum >= CAST(:od AS timestamp) AND z.Datum < CAST(:do AS timestamp) + "
                                   "interval '1 day' AND z.DokumentFakturiranjaID = CAST(:dok AS uuid)"));
}

// Binds just the parameters that izborRacuna put in the text for the same value of jedan, so both
// functions must be given the same flag. For one invoice, period and document kind play no part,
// while entity and status still do.
void veziRacune(ado::TADOQuery& q, const QString& ro, const funkcije::ZahtjevKnjizenja& z, bool jedan) {
    q.Parameters.ParamByName("ro").SetValue(kljucIRA(ro));
    if (jedan) {
        q.Parameters.ParamByName("id").SetValue(kljucIRA(z.ZaglavljeID));
        return;
    }
    q.Parameters.ParamByName("od").SetValue(QDateTime(z.OdDatuma, QTime(0, 0)));
    q.Parameters.ParamByName("do").SetValue(QDateTime(z.DoDatuma, QTime(0, 0)));
    q.Parameters.ParamByName("dok").SetValue(kljucIRA(z.DokumentID));
}

// Each invoice line gets the factor F, in which the reductions follow one another: discounts of 10
// and 5 % without commission give 0.9 * 0.95 = 0.855. With F = 1, a line of 128 with 25 % VAT and
// 3 % consumption tax has net 128 / 1.28 = 100 and gross 125. Without consumption tax, a line of
// 126 holding a deposit of 1 has net 125 / 1.25 = 100 and gross 125. The invoice total keeps the
// full line amount in both cases.
QHash<QString, IznosiIRA> ucitajIznoseRacuna(ado::TADOConnection& conn, const QString& ro,
                                             const funkcije::ZahtjevKnjizenja& z, bool jedan) {
    // The line amounts with the header's discounts and commission; a business unit with the
    // consumption tax takes it out of the line, otherwise the deposit stays out of the net.
    const QString sql =
        "WITH l AS (SELECT s.ZaglavljeID, r.NeprofitnoKontoID AS KontoID, vk.Naziv AS Vrsta, "
        "CAST(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) AS p, n.Oporezivo, s.NamjenaID, "
        "ISNULL(s.IzlazniIznos, 0) * x.F AS Ukupno, CASE WHEN ISNULL(pj.PorezNaPotrosnju, 0) = 1 THEN "
        "ISNULL(s.IzlazniIznos, 0) * x.F / (1 + (CAST(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) "
        "+ "
        "CAST(ISNULL(s.PorezNaPotrosnjuPosto, 0) AS numeric)) / 100) ELSE (ISNULL(s.IzlazniIznos, 0) - "
        "ISNULL(s.PovratnaNaknadaIznos, 0)) * x.F / (1 + CAST(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS "
        "numeric) / 100) END AS NetoIRA, CASE WHEN ISNULL(pj.PorezNaPotrosnju, 0) = 1 THEN "
        "ISNULL(s.IzlazniIznos, "
        "0) * x.F / (1 + (CAST(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) + "
        "CAST(ISNULL(s.PorezNaPotrosnjuPosto, 0) AS numeric)) / 100) * (1 + "
        "CAST(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) / 100) ELSE (ISNULL(s.IzlazniIznos, 0) - "
        "ISNULL(s.PovratnaNaknadaIznos, 0)) * x.F END AS Bruto" +
        izborRacuna(jedan).replace(
            QStringLiteral(" WHERE "),
            QStringLiteral(" CROSS JOIN LATERAL (SELECT (1 - CAST(ISNULL(z.Popust1, 0) AS "
                           "numeric) / 100) * (1 - CAST(ISNULL(z.Popust2, 0) AS numeric) / "
                           "100) * (1 - CAST(ISNULL(z.Provizija, 0) AS numeric) / 100) AS F) x "
                           "JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID LEFT JOIN "
                           "FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN NeprofitnoKontniPlan "
                           "kr ON kr.ID = r.NeprofitnoKontoID LEFT JOIN VrsteKonta vk ON vk.ID = "
                           "kr.VrstaKontaID LEFT JOIN FakturiranjeNamjene n ON n.ID = "
                           "s.NamjenaID WHERE ")) +
        ") SELECT ZaglavljeID, 'U' AS Skup, NULL::uuid AS KontoID, NULL::text AS Vrsta, NULL::text AS Konto, "
        "SUM(Ukupno)::text AS Iznos FROM l GROUP BY ZaglavljeID "
        "UNION ALL SELECT l.ZaglavljeID, 'N', l.KontoID, l.Vrsta, k.Konto, ROUND(SUM(l.NetoIRA), 2)::text "
        "FROM "
        "l "
        "LEFT JOIN NeprofitnoKontniPlan k ON k.ID = l.KontoID GROUP BY l.ZaglavljeID, l.KontoID, l.Vrsta, "
        "k.Konto "
        "UNION ALL SELECT ZaglavljeID, 'G' || trim_scale(p)::text, NULL, NULL, NULL, SUM(Bruto)::text FROM l "
        "WHERE p IN (5, 10, 13, 23, 25) GROUP BY ZaglavljeID, p "
        "UNION ALL SELECT ZaglavljeID, CASE WHEN ISNULL(Oporezivo, 0) = 1 THEN 'O' ELSE 'P' END, NULL, NULL, "
        "NULL, SUM(Bruto)::text FROM l WHERE p = 0 AND NamjenaID IS NOT NULL GROUP BY ZaglavljeID, "
        "ISNULL(Oporezivo, 0) = 1 "
        "ORDER BY 1, 2, 5 NULLS LAST";
    // Skup tells the rows apart: U is the total, N a net amount per account, G with the rate a
    // gross amount, O and P the gross at 0 %. trim_scale turns a rate stored as 25.00 into 25, so
    // the key is G25 and not G25.00. Zero-rated lines without a purpose count in U and N but in
    // neither O nor P.
    ado::TADOQuery q(nullptr, QStringLiteral("qIznosi"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    veziRacune(q, ro, z, jedan);
    q.Open();
    QHash<QString, IznosiIRA> iznosi;
    for (q.First(); !q.Eof(); q.Next()) {
        // operator[] creates the entry at the first row of an invoice and finds it again for the
        // others. The key, without braces and in lower case, has to be built the same way where
        // the invoices are looked up.
        IznosiIRA& i = iznosi[kljucIRA(poljeIRA(q, "ZaglavljeID")).toLower()];
        const QString skup = poljeIRA(q, "Skup");
        if (skup == QLatin1String("U"))
            i.Ukupno = poljeIRA(q, "Iznos");
        else if (skup == QLatin1String("N"))
            i.NetoIRA.append({poljeIRA(q, "KontoID"), poljeIRA(q, "Vrsta"), poljeIRA(q, "Iznos")});
        else
            i.Bruto.insert(skup, poljeIRA(q, "Iznos"));
    }
    return iznosi;
}

// An item on the rule's side: the amount rounded on its side, the open parts the voucher's rules
// give an analytic account.
StavkaTemeljnice stavkaRacuna(const PraviloIRA& p, const QString& iznos, const QString& opis) {
    // An account on the side "Dugovna" gets the amount as debit; any other name of a side makes it
    // a credit. The amount is taken as given, so the caller rounds it first.
    StavkaTemeljnice s;
    s.KontoID = p.KontoID;
    s.Opis = opis;
    (p.Strana == QLatin1String("Dugovna") ? s.Dugovni : s.Potrazni) = iznos;
    return s;
}

QString zaokruziIRA(ado::TADOConnection& conn, const QString& izraz, const QString& iznos) {
    return Skalar(conn, QStringLiteral("SELECT ROUND(%1, 2)::text").arg(izraz),
                  {{QStringLiteral("g"), iznos}})
        .toString();
}

bool nulaIRA(const QString& iznos) {
    return iznos.isEmpty() || iznos.toDouble() == 0;
}

// The batch run's progress window: "Obrada izlaznih računa", a step per invoice, no cancel.
class NapredakIRA {
public:
    explicit NapredakIRA(int racuna) {
        // Without a registered main window the progress window has no parent and stays where it
        // opened.
        QWidget* glavni =
            framework::shellHooks().GlavniProzor.isSet() ? framework::shellHooks().GlavniProzor() : nullptr;
        prozor_ = new framework::TfrmProgress(glavni);
        prozor_->setWindowTitle(QStringLiteral("Obrada izlaznih računa"));
        prozor_->Progress->setRange(0, racuna);
        prozor_->Progress->setValue(0);
        prozor_->btnOdustani->setEnabled(false);
        prozor_->show();
        // Keeps the horizontal place and moves the window near the lower edge of the main window:
        // with a height of 1000 it goes to y = 800.
        if (glavni)
            prozor_->move(prozor_->x(), glavni->height() - 200);
    }
    ~NapredakIRA() {
        if (prozor_)
            prozor_->close();
    }
    // A copy would close the same window a second time when destroyed.
    NapredakIRA(const NapredakIRA&) = delete;
    NapredakIRA& operator=(const NapredakIRA&) = delete;
    // Sets the text and moves the bar on by one. repaint() draws at once, because the posting loop
    // does not return to the event loop between invoices.
    void Korak(const QString& tekst) {
        if (!prozor_)
            return;
        prozor_->Label1->setText(tekst);
        prozor_->Progress->setValue(prozor_->Progress->value() + 1);
        prozor_->repaint();
    }

private:
    // QPointer turns null when the window is destroyed elsewhere, for instance together with its
    // parent; Korak and the destructor then do nothing.
    QPointer<framework::TfrmProgress> prozor_;
};

// The hourglass for the length of a run.
struct PjescaniSatIRA {
    // Qt keeps override cursors on a stack, so each set needs its own restore. Having the pair in
    // constructor and destructor covers exits by exception as well.
    PjescaniSatIRA() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PjescaniSatIRA() { QApplication::restoreOverrideCursor(); }
    PjescaniSatIRA(const PjescaniSatIRA&) = delete;
    PjescaniSatIRA& operator=(const PjescaniSatIRA&) = delete;
};

} // namespace

// Returns the number of invoices posted in this run. Invoices passed over don't count, and missing
// rules give 0 before any invoice is read.
int KnjiziIzlazneRacune(ado::TADOConnection& conn, const QString& ro, const funkcije::ZahtjevKnjizenja& z) {
    // A non-blank ZaglavljeID selects the single invoice; otherwise period and document kind
    // apply.
    const bool jedan = !z.ZaglavljeID.trimmed().isEmpty();
    PravilaIRA pravila;
    if (!ucitajPravilaIRA(conn, pravila)) {
        if (z.PrikaziPoruke)
            framework::ShowMessage(kNaslovIRA +
                                   QStringLiteral("\r\nNisu definirana pravila knjiženja.\r\n  [Matični "
                                                  "podaci -> Knjiženje izlaznih računa]\r\nili nisu "
                                                  "definirane vrste konta za ta pravila.\r\n  "
                                                  "[Matični podaci -> Kontni plan]"));
        return 0;
    }
    // Held in an optional so that the hourglass can be ended before the closing messages, while an
    // exception still restores the cursor.
    std::optional<PjescaniSatIRA> sat;
    sat.emplace();
    // Read once for the whole run. If there is no status K the text is empty, and the update below
    // turns it into NULL.
    const QString statusK =
        Skalar(conn,
               QStringLiteral("SELECT ID::text FROM StatusiKnjizenja WHERE Oznaka = 'K' ORDER BY ID LIMIT 1"))
            .toString();
    const QHash<QString, IznosiIRA> iznosi = ucitajIznoseRacuna(conn, ro, z, jedan);

    QStringList izuzeca;
    // Builds one WHEN branch per pair: the first entry is the flag column, the second the text
    // returned. CASE takes the first true branch, so the order of kIzuzecaIRA decides when several
    // flags are set; with none set the result is NULL and reads as empty.
    for (int i = 0; i < 10; ++i)
        izuzeca << QStringLiteral("WHEN ISNULL(o.%1, 0) = 1 THEN '%2'")
                       .arg(QString::fromLatin1(ledger::kIzuzecaIRA[i][0]),
                            QString::fromLatin1(ledger::kIzuzecaIRA[i][1]));
    ado::TADOQuery q(nullptr, QStringLiteral("qRacuni"));
    q.SetConnection(&conn);
    // The inserted joins are left joins, so an invoice without a VAT calculation kind or an
    // e-invoice kind stays in the run. PartnerID prefers the customer named by
    // KnjizenjeIRANaKupcaID to the invoice's own partner. Invoices are posted by date, then by
    // number.
    q.SQL.SetText(
        "SELECT z.ID, z.Broj, z.Datum, z.Valuta, z.MjestoTroskaID, COALESCE(pp.KnjizenjeIRANaKupcaID, "
        "z.PoslovniPartnerID) AS PartnerID, pp.Naziv1 AS PartnerNaziv, ISNULL(pj.FiskalnaOznakaPJ, '') AS "
        "FisPJ, "
        "ISNULL(d.FiskalnaOznakaBlagajne, '') AS FisBlagajne, o.NeprofitnoInicijalniKontoID AS "
        "InicijalniKonto, "
        "vo.Naziv AS InicijalnaVrstaKontaNaziv, o.NeprofitnoInicijalnaKnjigaIRAID AS InicijalnaKnjiga, "
        "CASE " +
        izuzeca.join(QLatin1Char(' ')) +
        " END AS Izuzece, ISNULL(ev.Oznaka, '') AS eVrsta, z.eRacunVrstaDokumentaID AS eVrstaID" +
        izborRacuna(jedan).replace(
            QStringLiteral(" WHERE "),
            QStringLiteral(" LEFT JOIN FakturiranjeObracuniPDVa o ON o.ID = "
                           "z.FakturiranjeObracunPDVaID LEFT JOIN NeprofitnoKontniPlan ko ON "
                           "ko.ID = o.NeprofitnoInicijalniKontoID LEFT JOIN VrsteKonta vo ON "
                           "vo.ID = ko.VrstaKontaID LEFT JOIN eRacunVrsteDokumenata ev ON ev.ID "
                           "= z.eRacunVrstaDokumentaID WHERE ")) +
        " ORDER BY z.Datum, z.Broj");
    veziRacune(q, ro, z, jedan);
    q.Open();

    // A batch run shows its progress; the invoices' own partners name them there.
    std::unique_ptr<NapredakIRA> napredak;
    if (!jedan)
        napredak = std::make_unique<NapredakIRA>(q.RecordCount());
    int proknjizeno = 0;
    QString obavijest, zadnja;
    // Decided by the day of the run, not by the invoice's date. Before 2026 the book number ends
    // with the year, as in 15-P1-1/2025; from then on it is 15-P1-1.
    const bool od2026 = QDate::currentDate() >= QDate(2026, 1, 1);
    for (q.First(); !q.Eof(); q.Next()) {
        const QString id = kljucIRA(poljeIRA(q, "ID")).toLower();
        // The step comes before the checks, so invoices passed over move the bar too and it
        // reaches its end.
        if (napredak)
            napredak->Korak(QStringLiteral("Izlazni račun br. ") + poljeIRA(q, "Broj") +
                            QStringLiteral(" - ") + poljeIRA(q, "PartnerNaziv"));
        const QDate datum = q.FieldByName("Datum").AsDateTime().date();
        const QString godina = QString::number(datum.year());
        QString broj = (poljeIRA(q, "Broj") + QLatin1Char('-') + poljeIRA(q, "FisPJ") + QLatin1Char('-') +
                        poljeIRA(q, "FisBlagajne"))
                           .trimmed();
        if (!od2026)
            broj += QLatin1Char('/') + godina;
        const QString partner = poljeIRA(q, "PartnerID");
        // Number, partner and year together identify an invoice in the book; the number alone can
        // recur in another year or with another partner. The partner is found through the item
        // that the book row hangs on.
        const bool uKnjizi =
            Skalar(conn,
                   QStringLiteral(
                       "SELECT EXISTS (SELECT 1 FROM NeprofitnoIRA i JOIN NeprofitnoStavke s ON s.ID = "
                       "i.StavkaID WHERE i.BrojIzlaznogRacuna = :broj AND s.PoslovniPartnerID = "
                       "CAST(:pp AS uuid) AND EXTRACT(YEAR FROM i.DatumDokumenta) = :god)"),
                   {{QStringLiteral("broj"), broj},
                    {QStringLiteral("pp"), kljucIRA(partner)},
                    {QStringLiteral("god"), datum.year()}})
                .toBool();
        if (uKnjizi) {
            obavijest +=
                QStringLiteral("\r\nRačun ") + broj + QStringLiteral(" je već uvezen u knjigu IRA. ");
            continue;
        }
        // Uses the same key form as ucitajIznoseRacuna.
        const IznosiIRA iz = iznosi.value(id);
        const QString opis = pravila.Opis + poljeIRA(q, "Broj") + QLatin1Char('/') + godina;
        const QString opisPDV = pravila.OpisPDV + poljeIRA(q, "Broj") + QLatin1Char('/') + godina;
        Temeljnica t{ro, pravila.DokumentID, 0, datum, {}};
        PraviloIRA kupac = pravila.Ukupno;
        // An account from the VAT calculation kind replaces the customer account of the rules, but
        // the side still comes from the rules.
        if (!poljeIRA(q, "InicijalniKonto").isEmpty())
            kupac = {poljeIRA(q, "InicijalniKonto"), pravila.Ukupno.Strana,
                     poljeIRA(q, "InicijalnaVrstaKontaNaziv")};
        // The customer's item has to go in first: the book row below is attached to the item with
        // RedniBroj = 1. It is also the one item given a partner, which the check for existing
        // book rows compares.
        StavkaTemeljnice prva =
            stavkaRacuna(kupac, zaokruziIRA(conn, QStringLiteral("CAST(:g AS numeric)"), iz.Ukupno), opis);
        prva.PoslovniPartnerID = partner;
        prva.MjestoTroskaID = poljeIRA(q, "MjestoTroskaID");
        t.Stavke.push_back(prva);
        // One revenue item per account, in the order of the account numbers with goods lacking an
        // account last, as the query sorted them. Zero amounts make no item.
        for (const NetoPoKontu& n : iz.NetoIRA) {
            if (nulaIRA(n.Iznos))
                continue;
            PraviloIRA prihod = pravila.Prihod;
            // The goods' own account wins over the Prihod rule, again with the side of the rule.
            if (!n.KontoID.isEmpty())
                prihod = {n.KontoID, pravila.Prihod.Strana, n.Vrsta};
            StavkaTemeljnice s = stavkaRacuna(prihod, n.Iznos, opis);
            s.MjestoTroskaID = prva.MjestoTroskaID;
            t.Stavke.push_back(s);
        }
        // The VAT per rate: 10 % on the 13 % account, 22 % and 23 % without an item.
        const struct {
            const char* skup;
            const PraviloIRA* pravilo;
            int stopa;
        } pdv[] = {{"G10", &pravila.PDV13, 10},
                   {"G13", &pravila.PDV13, 13},
                   {"G5", &pravila.PDV5, 5},
                   {"G25", &pravila.PDV25, 25}};
        for (const auto& r : pdv) {
            const QString g = iz.Bruto.value(QString::fromLatin1(r.skup));
            if (nulaIRA(g))
                continue;
            // The tax is taken out of the gross amount: 113.00 at 13 % gives 113 * 13 / 113 =
            // 13.00, and 99.99 at 25 % gives 19.998, rounded to 20.00.
            StavkaTemeljnice s = stavkaRacuna(
                *r.pravilo,
                zaokruziIRA(
                    conn, QStringLiteral("CAST(:g AS numeric) * %1 / %2").arg(r.stopa).arg(100 + r.stopa), g),
                opisPDV);
            s.MjestoTroskaID = prva.MjestoTroskaID;
            t.Stavke.push_back(s);
        }

        // Declared outside the transaction so that its value can be tested afterwards; it stays
        // empty when the link check returns early.
        QString temeljnica;
        try {
            // The voucher, its book row, the link and the new status belong together: a voucher
            // without its link would not be recognised by the next run.
            framework::UTransakciji(conn, [&] {
                // Runs of the entity wait for one another; after the wait the link tells what the
                // other run posted.
                framework::Zakljucaj(conn,
                                     QStringLiteral("FakturiranjeNeprofitno|") + kljucIRA(ro).toUpper());
                // The return leaves the lambda, not the function; the empty temeljnica then makes
                // the loop go on to the next invoice.
                if (Skalar(conn,
                           QStringLiteral("SELECT EXISTS (SELECT 1 FROM FakturiranjeNeprofitno WHERE "
                                          "FakturiranjeZaglavljeID = CAST(:id AS uuid))"),
                           {{QStringLiteral("id"), id}})
                        .toBool())
                    return;
                temeljnica = Proknjizi(conn, t);
                // The book set on the VAT calculation kind comes before the one in the rules. The
                // exemption column is taken from that kind only if it names a book.
                const QString knjiga = poljeIRA(q, "InicijalnaKnjiga").isEmpty()
                                           ? pravila.KnjigaIRAID
                                           : poljeIRA(q, "InicijalnaKnjiga");
                const QString izuzece =
                    poljeIRA(q, "InicijalnaKnjiga").isEmpty() ? QString() : poljeIRA(q, "Izuzece");
                const QString ostalo = iz.Bruto.value(QStringLiteral("O"));
                // The columns of the row with their values: the untaxed amount where the VAT
                // calculation kind puts it, the zero-rated one beside what is not subject to tax.
                QList<std::pair<QString, QString>> stupci{
                    {QStringLiteral("NePodlijezeOporezivanju"),
                     QStringLiteral("ROUND(CAST(:o AS numeric), 2)")},
                    {QStringLiteral("OslobodjenoIzvoz"), QStringLiteral("0")},
                    {QStringLiteral("OslobodjenoTuzemstvo"), QStringLiteral("0")},
                    {QStringLiteral("OslobodjenoOstalo"), QStringLiteral("0")},
                    {QStringLiteral("VrijednostIsporuke0"),
                     QStringLiteral("CASE WHEN :imaO = 1 THEN NULL ELSE 0 END")},
                    {QStringLiteral("Osnovica22"), QStringLiteral("0")},
                    {QStringLiteral("Porez22"), QStringLiteral("0")}};
                // Adds base and tax for each rate, both computed from the gross: 110.00 at 10 %
                // gives 100.00 and 10.00. Rates absent from the invoice are bound as 0 below and
                // give 0 in both columns.
                for (int stopa : {5, 10, 13, 23, 25}) {
                    stupci.append({QStringLiteral("Osnovica%1").arg(stopa),
                                   QStringLiteral("ROUND(CAST(:g%1 AS numeric) * 100 / %2, 2)")
                                       .arg(stopa)
                                       .arg(100 + stopa)});
                    stupci.append({QStringLiteral("Porez%1").arg(stopa),
                                   QStringLiteral("ROUND(CAST(:g%1 AS numeric) * %1 / %2, 2)")
                                       .arg(stopa)
                                       .arg(100 + stopa)});
                }
                // Relies on NePodlijezeOporezivanju being the first entry of the list. With O = 30
                // and P = 50 and no exemption it receives 80; with the exemption OslobodjenoIzvoz
                // it receives 30 and that column 50.
                if (izuzece.isEmpty())
                    stupci[0].second += QStringLiteral(" + CAST(:np AS numeric)");
                else {
                    // A column already listed gets its expression replaced, as naming it twice
                    // would make the INSERT invalid. One not listed is appended, its name passed
                    // through Identifikator because a column name can't be bound as a parameter.
                    auto it = std::find_if(stupci.begin(), stupci.end(),
                                           [&](const auto& c) { return c.first == izuzece; });
                    if (it != stupci.end())
                        it->second = QStringLiteral("CAST(:np AS numeric)");
                    else
                        stupci.append(
                            {framework::Identifikator(izuzece), QStringLiteral("CAST(:np AS numeric)")});
                }
                QStringList imena, izrazi;
                // Names and expressions are collected in the same pass, so each value lines up
                // with its column in the INSERT.
                for (const auto& [ime, izraz] : stupci) {
                    imena << ime;
                    izrazi << izraz;
                }
                // A missing group becomes "0", because an empty string can't be cast to numeric.
                auto bruto = [&](const char* s) {
                    const QString v = iz.Bruto.value(QString::fromLatin1(s));
                    return v.isEmpty() ? QStringLiteral("0") : v;
                };
                // Reads from NeprofitnoStavke to get the ID of the item with RedniBroj = 1, which
                // becomes the StavkaID of the book row. The SELECT list follows the column list,
                // fixed columns first and the collected ones after them.
                Izvrsi(
                    conn,
                    "INSERT INTO NeprofitnoIRA (StavkaID, DatumDokumenta, DatumValute, UkupanIznos, "
                    "eVrstaDokumenta, eVrstaDokumentaID, BrojIzlaznogRacuna, KnjigaID, " +
                        imena.join(QStringLiteral(", ")) +
                        ") SELECT s.ID, CAST(:datum AS timestamp), CAST(:valuta AS timestamp), CAST(:uk AS "
                        "numeric), NULLIF(:ev, ''), CAST(NULLIF(:evid, '') AS uuid), :broj, CAST(:knjiga AS "
                        "uuid), " +
                        izrazi.join(QStringLiteral(", ")) +
                        " FROM NeprofitnoStavke s WHERE s.ZaglavljeID = CAST(:t AS uuid) AND s.RedniBroj = 1",
                    {{QStringLiteral("datum"), QDateTime(datum, QTime(0, 0))},
                     {QStringLiteral("valuta"), q.FieldByName("Valuta").Value()},
                     {QStringLiteral("uk"), iz.Ukupno},
                     {QStringLiteral("ev"), poljeIRA(q, "eVrsta")},
                     {QStringLiteral("evid"), kljucIRA(poljeIRA(q, "eVrstaID"))},
                     {QStringLiteral("broj"), broj},
                     {QStringLiteral("knjiga"), kljucIRA(knjiga)},
                     {QStringLiteral("np"), bruto("P")},
                     {QStringLiteral("o"), bruto("O")},
                     {QStringLiteral("imaO"), ostalo.isEmpty() ? 0 : 1},
                     {QStringLiteral("g5"), bruto("G5")},
                     {QStringLiteral("g10"), bruto("G10")},
                     {QStringLiteral("g13"), bruto("G13")},
                     {QStringLiteral("g23"), bruto("G23")},
                     {QStringLiteral("g25"), bruto("G25")},
                     {QStringLiteral("t"), kljucIRA(temeljnica)}});
                // This is the row that the check at the start of the transaction looks for.
                Izvrsi(conn,
                       QStringLiteral(
                           "INSERT INTO FakturiranjeNeprofitno (Datum, FakturiranjeZaglavljeID, "
                           "NeprofitnoZaglavljeID) VALUES (CAST(:danas AS timestamp), CAST(:id AS uuid), "
                           "CAST(:t AS uuid))"),
                       {{QStringLiteral("danas"), QDateTime(QDate::currentDate(), QTime(0, 0))},
                        {QStringLiteral("id"), id},
                        {QStringLiteral("t"), kljucIRA(temeljnica)}});
                // With status K the invoice no longer meets the condition in izborRacuna.
                Izvrsi(conn,
                       QStringLiteral(
                           "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = CAST(NULLIF(:k, '') AS "
                           "uuid) WHERE ID = CAST(:id AS uuid)"),
                       {{QStringLiteral("k"), statusK}, {QStringLiteral("id"), id}});
            });
        } catch (const std::exception& e) {
            // A failure concerns this invoice alone: it is reported if messages are wanted, not
            // counted, and the loop continues. temeljnica may already hold an ID here, so the
            // continue must come before the counting.
            if (z.PrikaziPoruke)
                framework::ShowMessage(kNaslovIRA +
                                       QStringLiteral("\r\nNeuspjelo zapisivanje u neprofitno "
                                                      "zaglavlja:\r\n") +
                                       QString::fromUtf8(e.what()));
            continue;
        }
        if (temeljnica.isEmpty())
            continue;
        ++proknjizeno;
        zadnja = temeljnica;
    }
    // Progress window and hourglass go before the messages below, which wait for the user.
    napredak.reset();
    sat.reset();
    // Checked for a single invoice only. Net per account and tax per rate are rounded one by one,
    // so their sum can miss the total by a cent. This is just a warning: the voucher is already
    // stored and stays in the returned count.
    if (jedan && !zadnja.isEmpty() && z.PrikaziPoruke &&
        !Skalar(conn,
                QStringLiteral("SELECT COALESCE(sum(Dugovni), 0) = COALESCE(sum(Potrazni), 0) FROM "
                               "NeprofitnoStavke WHERE ZaglavljeID = CAST(:t AS uuid)"),
                {{QStringLiteral("t"), kljucIRA(zadnja)}})
             .toBool())
        framework::ShowMessage(kNaslovIRA + QStringLiteral("\r\nTemeljnica nije uparena."));
    // Gathers the invoices already in the book into one message for the run; trimmed() drops the
    // line break that each entry starts with.
    if (!obavijest.trimmed().isEmpty())
        framework::ShowMessage(obavijest.trimmed());
    return proknjizeno;
}

} // namespace ledger::neprofitno
