/*
 * Builds the screens for contracts, credits, credit users and repayment periods from static
 * descriptions, and holds the instalment logic behind them. A description names the table, fields
 * and hooks; TfrmEvidencija turns it into a query limited to one entity and adds its own buttons
 * and field handlers. Saving a contract or credit runs the check hook and then a hook that writes
 * the instalment plan from the saved header. ProknjiziUgovor later turns a contract's instalments
 * into ledger entries within one transaction. Contracts and credit users share the table
 * MjestaTroska, so filters on KupacID and KontoID decide which rows a screen lists.
 */
#include "ledger/planovi/Evidencije.h"

#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/Numeracija.h"
#include "funkcije/PlaceDatumi.h"
#include "ledger/Podaci.h"
#include "ledger/izvjestaji/Izvjestaj.h"
#include "ledger/planovi/Izvjestaji.h"
#include "ledger/planovi/Rate.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace ledger::planovi {

namespace {

// These are kinds of field from masterdata::Vrsta, used in the field tables below. They are
// unrelated to TfrmEvidencija::Vrsta, which tells the three screens apart.
constexpr masterdata::Vrsta T = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta D = masterdata::Vrsta::Datum;
constexpr masterdata::Vrsta L = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta Z = masterdata::Vrsta::Zastavica;

// An account whose NijeOsnovniKonto is NULL counts as 0 and is offered; just those with a nonzero
// flag are left out.
const char* const kKonta =
    "SELECT ID, Konto, Naziv FROM KontniPlan WHERE COALESCE(NijeOsnovniKonto, 0) = 0 ORDER BY Konto";
const char* const kPartneri = "SELECT ID, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1";
const char* const kPeriodi =
    "SELECT ID, Naziv, BrojMjeseciPerioda FROM FinancijskoPeriodiOtplate ORDER BY BrojMjeseciPerioda";
// Lists the cost centres of all entities. The TfrmEvidencija constructor replaces this text with
// one limited to its own entity, so a change of columns has to be made in both places.
const char* const kMjesta = "SELECT ID, Naziv, Oznaka FROM MjestaTroska ORDER BY Naziv";

// Contracts and credits keep their instalments in different tables but show them with this one
// field list, so both tables need these columns.
std::vector<masterdata::Polje> poljaRata() {
    return {{"Stavke", "Rata", "Redni broj rate:", T},
            {"Stavke", "Datum", "Datum:", D},
            {"Stavke", "Iznos", "Iznos rate:", T},
            {"Stavke", "Opis", "Opis:", T},
            {"Stavke", "DatumValute", "Datum valute:", D}};
}

// The plan of a contract after its save, once: a contract that has instalments keeps them.
QString AutomatskiGenerirajStavke(ado::TADOConnection& conn, const QString& id) {
    return GenerirajPlan(conn, id, false);
}

// The hook in a description takes just a connection and an id, so this wrapper and the one above
// supply the flag that picks the credit or the contract tables.
QString nakonKredita(ado::TADOConnection& conn, const QString& id) {
    return GenerirajPlan(conn, id, true);
}

// A NULL number reads as 0, and the callers rely on that: 0 instalments means no plan, and 0 days,
// months or years means no shift.
int broj(const QVariant& v) {
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

// Reads the current user's defaults for new contracts or credits. The two sets sit side by side in
// one row of FinancijskoPostavke and differ by column prefix. A user with no row gets a
// default-constructed PostavkeRata, which the callers use like any other.
PostavkeRata UcitajPostavkeRata(ado::TADOConnection& conn, bool krediti) {
    const QString p = krediti ? QStringLiteral("Krediti") : QStringLiteral("Ugovori");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // QString::arg replaces each %1 with the same prefix, so with krediti set the first column
    // becomes s.KreditiDefPeriodOtplateID. A prefix can't be a bound parameter because it is part
    // of a column name; the user id can, and is. The LEFT JOIN keeps the row when no default
    // period is chosen.
    q.SQL.SetText(
        QStringLiteral(
            "SELECT s.%1DefPeriodOtplateID AS PeriodID, po.Naziv AS PeriodNaziv, s.%1DefPocetakOtplateDana "
            "AS Dana, s.%1DefPocetakOtplateMjeseci AS Mjeseci, s.%1DefPocetakOtplateGodina AS Godina, "
            "s.%1DefPocetakOtplateOdPrvogDana AS PrviDan, s.%1DefBrojDanaValute AS Valuta FROM "
            "FinancijskoPostavke s LEFT JOIN FinancijskoPeriodiOtplate po ON po.ID = "
            "s.%1DefPeriodOtplateID WHERE s.UserID = :u LIMIT 1")
            .arg(p));
    q.Parameters.ParamByName(QStringLiteral("u")).SetValue(UidKorisnika(conn));
    q.Open();
    PostavkeRata r;
    if (q.IsEmpty())
        return r;
    r.PeriodOtplateID = q.FieldByName(QStringLiteral("PeriodID")).AsString();
    r.PeriodOtplateNaziv = q.FieldByName(QStringLiteral("PeriodNaziv")).AsString();
    r.PocetakDana = broj(q.FieldByName(QStringLiteral("Dana")).Value());
    r.PocetakMjeseci = broj(q.FieldByName(QStringLiteral("Mjeseci")).Value());
    r.PocetakGodina = broj(q.FieldByName(QStringLiteral("Godina")).Value());
    // NULL counts as false, so the flag is on just when it was stored as true.
    r.PocetakOdPrvogDana = !q.FieldByName(QStringLiteral("PrviDan")).IsNull() &&
                           q.FieldByName(QStringLiteral("PrviDan")).AsBoolean();
    r.BrojDanaValute = broj(q.FieldByName(QStringLiteral("Valuta")).Value());
    return r;
}

// Shifts the contract date by the user's default days, months and years. With 0 days, 1 month, 0
// years and the first-day flag off, 10 March gives 10 April.
QDate PocetakOtplate(const QDate& datum, const PostavkeRata& p) {
    return funkcije::DodajRazdobljeDatumu(p.PocetakDana, p.PocetakMjeseci, p.PocetakGodina, datum,
                                          p.PocetakOdPrvogDana);
}

// Runs as the description's check hook. It returns the message for the first missing field in the
// order of the table, or an empty string when the record may be saved. With both KontoID and
// KupacID empty the user is told about the account, and about the customer at the next attempt. A
// value of spaces alone counts as missing.
QString ProvjeraUgovora(const masterdata::Zapis& z) {
    const std::pair<const char*, const char*> provjere[] = {
        {"PeriodOtplateID", "Morate upisati period otplate."},
        {"KontoID", "Morate upisati Konto."},
        {"KupacID", "Morate upisati Kupca."},
        {"KlasaUgovora", "Morate upisati Klasu ugovora."},
        {"UrBrojUgovora", "Morate upisati UrBroj ugovora."}};
    for (const auto& [polje, poruka] : provjere)
        if (z.value(QString::fromLatin1(polje)).trimmed().isEmpty())
            return QString::fromUtf8(poruka);
    return {};
}

// Works like ProvjeraUgovora, but a credit has no class or registry number and must name a cost
// centre instead.
QString ProvjeraKredita(const masterdata::Zapis& z) {
    const std::pair<const char*, const char*> provjere[] = {
        {"PeriodOtplateID", "Morate upisati period otplate."},
        {"KontoID", "Morate upisati Konto."},
        {"KupacID", "Morate upisati Kupca."},
        {"MjestoTroskaID", "Morate upisati Mjesto troška."}};
    for (const auto& [polje, poruka] : provjere)
        if (z.value(QString::fromLatin1(polje)).trimmed().isEmpty())
            return QString::fromUtf8(poruka);
    return {};
}

// Builds the instalments from the header as stored in the database, not from the form, so the
// header must be saved first. An empty result means either that the plan went through or that
// there was nothing to plan; text is an error to show. The flag kredit has to pick the header and
// the instalment table together, since the id belongs to just one of the pairs.
QString GenerirajPlan(ado::TADOConnection& conn, const QString& id, bool kredit) {
    const QString tablica =
        kredit ? QStringLiteral("FinancijskoKreditiZaglavlja") : QStringLiteral("MjestaTroska");
    const QString stavke =
        kredit ? QStringLiteral("FinancijskoKreditiStavke") : QStringLiteral("MjestaTroskaStavke");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The LEFT JOIN still returns a header without a repayment period; its BrojMjeseciPerioda is
    // then NULL and reaches PlanRata as 0.
    q.SQL.SetText(
        QStringLiteral("SELECT h.BrojRata, h.IznosRate, h.IznosZadnjeRate, h.DatumPocetkaOtplate, "
                       "po.BrojMjeseciPerioda FROM ") +
        tablica +
        QStringLiteral(" h LEFT JOIN FinancijskoPeriodiOtplate po ON po.ID = h.PeriodOtplateID WHERE h.ID = "
                       "CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    q.Open();
    if (q.IsEmpty())
        return {};
    const int n = broj(q.FieldByName(QStringLiteral("BrojRata")).Value());
    const QDate pocetak = q.FieldByName(QStringLiteral("DatumPocetkaOtplate")).AsDateTime().date();
    // Without a positive count and a start date there is no schedule to work out. This is not an
    // error: the header stays saved and the instalment table is left as it is.
    if (n <= 0 || !pocetak.isValid())
        return {};
    // Of the user's defaults just BrojDanaValute is used here. The start date comes from the
    // header, where the user may have changed the proposed one.
    const PostavkeRata p = UcitajPostavkeRata(conn, kredit);
    const auto plan = PlanRata(n, pocetak, broj(q.FieldByName(QStringLiteral("BrojMjeseciPerioda")).Value()),
                               p.BrojDanaValute, izvjestaji::Novac(q, QStringLiteral("IznosRate")),
                               izvjestaji::Novac(q, QStringLiteral("IznosZadnjeRate")));
    // A failed write is turned into a message because the header is already stored by now.
    // Exceptions from the queries above are not caught here and go on to the caller.
    try {
        ZapisiPlan(conn, stavke, id, plan);
    } catch (const std::exception& e) {
        return (kredit ? QStringLiteral("Neuspjelo zapisivanje u FinancijskoKreditiStavke.")
                       : QStringLiteral("Neuspjelo zapisivanje u MjestaTroskaStavke.")) +
               QStringLiteral("\r\n\r\n") + QString::fromUtf8(e.what());
    }
    return {};
}

QString PorukaBezProtukontaUgovora() {
    return QStringLiteral(
        "Dokument zaduženja po ugovorima nema pretpostavljeni konto za protustavku rate.\r\nUpišite ga u "
        "Financijsko knjigovodstvo - Dokumenti, u polje \"Pretpostavljeni konto:\" dokumenta koji je "
        "u kontnom planu zadan za ugovore (konto različit od konta ugovora).");
}

// Posts a whole contract in one transaction. It locks and checks the header, writes a journal
// voucher for an instalment at a time, marks the contract as posted and commits. The result is
// text for the user: a refusal, or the closing message. It is empty when the contract no longer
// exists. Database errors are rolled back and thrown on. The callback napredak may be empty.
QString ProknjiziUgovor(ado::TADOConnection& conn, const QString& ugovorID, const QString& ro,
                        const std::function<void(int, int)>& napredak) {
    ado::TADOQuery h;
    h.SetConnection(&conn);
    // The document and the book come from the contract's account in the chart of accounts, and the
    // balancing account from that document. The joins are outer so that a missing setting shows up
    // as NULL and gets its own message, instead of making the contract look absent. The lock names
    // m alone because PostgreSQL refuses FOR UPDATE on the nullable side of an outer join.
    h.SQL.SetText(QStringLiteral(
        "SELECT m.KupacID, m.KontoID, m.StatusKnjizenjaID, k.UgovoriDefDokumentFinancijskogZaduzenjaID "
        "AS DokumentID, k.KnjigaID, d.PretpostavljeniKontoID AS ProtuKontoID FROM MjestaTroska m LEFT JOIN "
        "KontniPlan k ON k.ID = m.KontoID LEFT JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
        "k.UgovoriDefDokumentFinancijskogZaduzenjaID WHERE m.ID = CAST(:id AS uuid) FOR UPDATE OF m"));
    h.Parameters.ParamByName(QStringLiteral("id")).SetValue(ugovorID);
    // The contract is read locked inside the posting's transaction: another workstation posting
    // it at the same time waits here and then finds it posted.
    conn.BeginTrans();
    // Two ways to refuse: odbijen is a contract that was not found and stays silent, while
    // odbijeno carries the reason to show.
    bool odbijen = false;
    QString odbijeno;
    try {
        h.Open();
        // The order matters: a posted contract is reported as such even if its account settings
        // have since been removed. The balancing account must differ from the contract's own, or
        // both lines of a voucher would hit one account: for an instalment of 100, a debit of 100
        // and a credit of 100 that leave it unchanged.
        if (h.IsEmpty())
            odbijen = true;
        else if (!h.FieldByName(QStringLiteral("StatusKnjizenjaID")).IsNull())
            odbijeno = QStringLiteral("Ovaj dokument je već proknjižen kroz financijsko poslovanje.");
        else if (h.FieldByName(QStringLiteral("DokumentID")).AsString().isEmpty() ||
                 h.FieldByName(QStringLiteral("KnjigaID")).AsString().isEmpty())
            odbijeno = QStringLiteral("U kontnom planu nisu definirane postavke za ugovore.");
        // The instalment's receivable is balanced by the default account of the contracts' document.
        else if (h.FieldByName(QStringLiteral("ProtuKontoID")).AsString().isEmpty() ||
                 h.FieldByName(QStringLiteral("ProtuKontoID")).AsString() ==
                     h.FieldByName(QStringLiteral("KontoID")).AsString())
            odbijeno = PorukaBezProtukontaUgovora();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
    // Nothing has been written yet, so the rollback here serves to end the transaction and release
    // the row lock for other workstations.
    if (odbijen || !odbijeno.isEmpty()) {
        conn.RollbackTrans();
        return odbijeno;
    }
    const QString dokument = h.FieldByName(QStringLiteral("DokumentID")).AsString();
    const QString knjiga = h.FieldByName(QStringLiteral("KnjigaID")).AsString();
    const QString kupac = h.FieldByName(QStringLiteral("KupacID")).AsString();
    const QString konto = h.FieldByName(QStringLiteral("KontoID")).AsString();
    const QString protukonto = h.FieldByName(QStringLiteral("ProtuKontoID")).AsString();
    QStringList preskocene;
    try {
        // The id of status K is looked up before the first voucher is written, and the contract
        // receives it after the last one.
        const QString status = framework::StatusiKnjizenja(conn).IDStatusa(QStringLiteral("K"));
        ado::TADOQuery r;
        r.SetConnection(&conn);
        r.SQL.SetText(QStringLiteral(
            "SELECT ID, Datum, DatumValute, Iznos, Opis FROM MjestaTroskaStavke WHERE ZaglavljeID = "
            "CAST(:id AS uuid) ORDER BY Rata"));
        r.Parameters.ParamByName(QStringLiteral("id")).SetValue(ugovorID);
        r.Open();
        const int ukupno = r.RecordCount();
        int korak = 0;
        // Reports step 0 before the loop so that the caller learns the total and can show its
        // window at once. For 12 instalments the calls run from 0 of 12 to 12 of 12, each made
        // before that instalment is written.
        if (napredak)
            napredak(korak, ukupno);
        for (; !r.Eof(); r.Next()) {
            if (napredak)
                napredak(++korak, ukupno);
            const QDateTime datum = r.FieldByName(QStringLiteral("Datum")).AsDateTime();
            // The number is drawn inside the loop, on the same connection, so that the vouchers
            // already inserted for earlier instalments are visible when the next one is numbered.
            // The instalment's own date goes with it.
            const int brojTemeljnice = funkcije::DajSljedeciBrojDokumenta(
                conn, ro, dokument, QStringLiteral("Financijsko"), {}, datum, {});
            if (brojTemeljnice < 1) {
                preskocene << QStringLiteral("Neuspjelo utvrđivanje novog broja zaglavlja.");
                continue;
            }
            ado::TADOQuery w;
            w.SetConnection(&conn);
            w.SQL.SetText(QStringLiteral(
                "WITH z AS (INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                "Datum, Broj, "
                "PoslovniPartnerID, MjestoTroskaID) VALUES (CAST(:ro AS uuid), CAST(:dok AS uuid), :datum, "
                ":broj, "
                "CAST(:kupac AS uuid), CAST(:ugovor AS uuid)) RETURNING ID), s AS (INSERT INTO "
                "FinancijskoStavke "
                "(ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, MjestoTroskaID, Opis, Dugovni, "
                "Potrazni) SELECT "
                "z.ID, 1, CAST(:konto AS uuid), CAST(:kupac AS uuid), CAST(:ugovor AS uuid), left(:opis, "
                "50), :iznos, 0 "
                "FROM z RETURNING ID), p AS (INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, "
                "MjestoTroskaID, Opis, Dugovni, Potrazni) SELECT z.ID, 2, CAST(:protukonto AS uuid), "
                "CAST(:ugovor AS uuid), left(:opis, 50), 0, :iznos FROM z), i AS (INSERT INTO FinancijskoIRA "
                "(StavkaID, KnjigaID, DatumDokumenta, "
                "DatumValute, UkupanIznos) SELECT s.ID, CAST(:knjiga AS uuid), :datum, :valuta, :iznos FROM "
                "s) "
                "UPDATE MjestaTroskaStavke SET FinancijskoStavkaID = (SELECT ID FROM s) WHERE ID = "
                "CAST(:rata AS "
                "uuid)"));
            w.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
            w.Parameters.ParamByName(QStringLiteral("dok")).SetValue(dokument);
            w.Parameters.ParamByName(QStringLiteral("datum")).SetValue(datum);
            w.Parameters.ParamByName(QStringLiteral("broj")).SetValue(brojTemeljnice);
            w.Parameters.ParamByName(QStringLiteral("kupac")).SetValue(kupac);
            w.Parameters.ParamByName(QStringLiteral("ugovor")).SetValue(ugovorID);
            w.Parameters.ParamByName(QStringLiteral("konto")).SetValue(konto);
            w.Parameters.ParamByName(QStringLiteral("protukonto")).SetValue(protukonto);
            w.Parameters.ParamByName(QStringLiteral("opis"))
                .SetValue(r.FieldByName(QStringLiteral("Opis")).AsString());
            w.Parameters.ParamByName(QStringLiteral("iznos"))
                .SetValue(r.FieldByName(QStringLiteral("Iznos")).Value());
            w.Parameters.ParamByName(QStringLiteral("knjiga")).SetValue(knjiga);
            // Value() instead of AsDateTime(), so that an instalment without a due date passes on
            // NULL and not some default date.
            w.Parameters.ParamByName(QStringLiteral("valuta"))
                .SetValue(r.FieldByName(QStringLiteral("DatumValute")).Value());
            w.Parameters.ParamByName(QStringLiteral("rata"))
                .SetValue(r.FieldByName(QStringLiteral("ID")).AsString());
            w.ExecSQL();
        }
        // A non-null status is what the check at the top takes as already posted. Setting it in
        // the same transaction as the vouchers means that a failure leaves neither, and the
        // contract can be posted again.
        conn.Execute(QStringLiteral("UPDATE MjestaTroska SET StatusKnjizenjaID = ") + rtl::QuotedStr(status) +
                     QStringLiteral(" WHERE ID = ") + rtl::QuotedStr(ugovorID));
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
    preskocene << QStringLiteral("Dokument je proknjižen u financijsko.");
    return preskocene.join(QStringLiteral("\r\n"));
}

// Proposes a mark for a credit user from the customer's own mark as prefix. The argument nacin
// goes on to DajSljedeciBrojOznake and picks how the number is sought. A customer without a mark,
// or one not found, gives an empty result, and the form then leaves the field alone.
QString SljedecaOznakaKorisnika(ado::TADOConnection& conn, const QString& ro, const QString& kupacID,
                                int nacin) {
    const QString prefiks =
        conn.ExecuteScalar(QStringLiteral("SELECT COALESCE(Oznaka, '') FROM PoslovniPartneri WHERE ID = ") +
                           rtl::QuotedStr(kupacID))
            .toString();
    if (prefiks.isEmpty())
        return {};
    Q_UNUSED(ro);
    return funkcije::DajSljedeciBrojOznake(conn, QStringLiteral("MjestaTroska"), QStringLiteral("Oznaka"),
                                           prefiks, {}, nacin, QStringLiteral("00000"));
}

// Looks for the mark among rows of the same entity that have a customer, so a plain cost centre
// may carry the same mark. The record itself is left out, or saving it again unchanged would
// report a clash. IS DISTINCT FROM is needed for a record without an id yet: a plain <> against
// NULL would match no row, and a duplicate would pass.
bool OznakaKorisnikaZauzeta(ado::TADOConnection& conn, const QString& ro, const QString& oznaka,
                            const QString& id) {
    return conn.ExecuteScalar(
                   QStringLiteral("SELECT count(*) FROM MjestaTroska WHERE RadnaOrganizacijaID = ") +
                   rtl::QuotedStr(ro) + QStringLiteral(" AND KupacID IS NOT NULL AND Oznaka = ") +
                   rtl::QuotedStr(oznaka) + QStringLiteral(" AND ID IS DISTINCT FROM CAST(NULLIF(") +
                   rtl::QuotedStr(id) + QStringLiteral(", '') AS uuid)"))
               .toInt() > 0;
}

// A contract is stored as a row of MjestaTroska. The field list feeds both the editor and the
// SELECT built in the TfrmEvidencija constructor, so a name added here must be a real column of
// the table. StatusKnjizenjaOznaka in the grid is not one: it is the lookup field added by that
// constructor. The static is built at the first call, and the reference stays valid until the
// program ends.
const masterdata::Sifarnik& OpisUgovora() {
    static const masterdata::Sifarnik opis{
        .klasa = "TfrmFinancijskoEvidencijaUgovora",
        .naslov = "Evidencija ugovora",
        .tablica = "MjestaTroska",
        .redoslijed = "Datum, Naziv",
        .polja = {{"Općenito|Ugovor:", "Naziv", "Naziv:", T},
                  {"Općenito|Ugovor:", "Oznaka", "Oznaka:", T},
                  {"Općenito|Ugovor:", "KontoID", "Konto:", L, kKonta, "Konto", "Naziv"},
                  {"Općenito|Ugovor:", "KupacID", "Kupac:", L, kPartneri},
                  {"Općenito|Ugovor:", "KlasaUgovora", "Klasa ugovora:", T},
                  {"Općenito|Ugovor:", "UrBrojUgovora", "UrBroj ugovora:", T},
                  {"Općenito|Ugovor:", "Opis", "Opis:", T},
                  {"Općenito|Ugovor:", "Datum", "Datum:", D},
                  {"Općenito|Ugovor:", "UkupanIznos", "Ukupan iznos:", T},
                  {"Općenito|Ugovor:", "BrojRata", "Broj rata:", T},
                  {"Općenito|Ugovor:", "IznosRate", "Iznos rate:", T},
                  {"Općenito|Ugovor:", "IznosZadnjeRate", "Iznos zadnje rate:", T},
                  {"Općenito|Ugovor:", "PeriodOtplateID", "Period otplate:", L, kPeriodi},
                  {"Općenito|Ugovor:", "DatumPocetkaOtplate", "Datum početka otplate:", D}},
        .tablicaStavki = "MjestaTroskaStavke",
        .redoslijedStavki = "Rata",
        .poljaStavki = poljaRata(),
        .nakonSpremanja = &AutomatskiGenerirajStavke,
        .provjera = &ProvjeraUgovora,
        .stupciGrida = {{"StatusKnjizenjaOznaka", "S"},
                        {"Oznaka", "Oznaka"},
                        {"Naziv", "Naziv"},
                        {"KontoID", "Konto"},
                        {"KupacID", "Kupac"},
                        {"KlasaUgovora", "Klasa ugovora"},
                        {"UrBrojUgovora", "UrBroj ugovora"},
                        {"UkupanIznos", "Ukupan iznos"},
                        {"DatumPocetkaOtplate", "Valuta"}}};
    return opis;
}

// Credits have tables of their own, so the screen needs no extra filter to tell them from other
// rows. The check and the plan hook are the credit versions, which must match tablica and
// tablicaStavki.
const masterdata::Sifarnik& OpisKredita() {
    static const masterdata::Sifarnik opis{
        .klasa = "TfrmFinancijskoEvidencijaKredita",
        .naslov = "Evidencija kredita",
        .tablica = "FinancijskoKreditiZaglavlja",
        .redoslijed = "Datum, Naziv",
        .polja = {{"Općenito|Kredit:", "Naziv", "Naziv:", T},
                  {"Općenito|Kredit:", "Oznaka", "Oznaka:", T},
                  {"Općenito|Kredit:", "KontoID", "Konto:", L, kKonta, "Konto", "Naziv"},
                  {"Općenito|Kredit:", "KupacID", "Kupac:", L, kPartneri},
                  {"Općenito|Kredit:", "MjestoTroskaID", "Mjesto troška:", L, kMjesta},
                  {"Općenito|Kredit:", "Opis", "Opis:", T},
                  {"Općenito|Kredit:", "Datum", "Datum:", D},
                  {"Općenito|Kredit:", "UkupanIznos", "Ukupan iznos:", T},
                  {"Općenito|Kredit:", "BrojRata", "Broj rata:", T},
                  {"Općenito|Kredit:", "IznosRate", "Iznos rate:", T},
                  {"Općenito|Kredit:", "IznosZadnjeRate", "Iznos zadnje rate:", T},
                  {"Općenito|Kredit:", "PeriodOtplateID", "Period otplate:", L, kPeriodi},
                  {"Općenito|Kredit:", "DatumPocetkaOtplate", "Datum početka otplate:", D}},
        .tablicaStavki = "FinancijskoKreditiStavke",
        .redoslijedStavki = "Rata",
        .poljaStavki = poljaRata(),
        .nakonSpremanja = &nakonKredita,
        .provjera = &ProvjeraKredita,
        .stupciGrida = {{"StatusKnjizenjaOznaka", "S"},
                        {"Datum", "Datum"},
                        {"Oznaka", "Oznaka"},
                        {"Naziv", "Naziv"},
                        {"KontoID", "Konto"},
                        {"KupacID", "Kupac"},
                        {"MjestoTroskaID", "Mjesto troška"},
                        {"UkupanIznos", "Ukupan iznos"}}};
    return opis;
}

// Has no instalments and no hooks. The rules for a credit user, a required customer and a unique
// mark, are applied in TfrmEvidencija::qMainBeforePost, because the mark has to be compared with
// other rows of the entity.
const masterdata::Sifarnik& OpisKorisnikaKredita() {
    static const masterdata::Sifarnik opis{
        .klasa = "TfrmFinancijskoMjestaTroskaDuznici",
        .naslov = "Evidencija korisnika kredita",
        .tablica = "MjestaTroska",
        .redoslijed = "Naziv",
        .polja = {{"Općenito|Korisnik kredita:", "KupacID", "Kupac:", L, kPartneri},
                  {"Općenito|Korisnik kredita:", "Oznaka", "Oznaka:", T},
                  {"Općenito|Korisnik kredita:", "Naziv", "Naziv:", T},
                  {"Općenito|Korisnik kredita:", "Mjesto", "Mjesto:", T},
                  {"Općenito|Korisnik kredita:", "Adresa", "Adresa:", T},
                  {"Općenito|Korisnik kredita:", "OIB", "OIB:", T},
                  {"Općenito|Korisnik kredita:", "Neaktivan", "Neaktivan:", Z}},
        .stupciGrida = {{"Naziv", "Naziv"}}};
    return opis;
}

namespace {

// The editor is found by object name, edt followed by the column name. If the column is renamed in
// the description the search finds nothing and the hint is dropped without an error.
void periodiDodaci(masterdata::TfrmSifarnik& f) {
    if (auto* w = f.findChild<QWidget*>(QStringLiteral("edtBrojMjeseciPerioda")))
        w->setToolTip(QStringLiteral("(Primjer: 1 - mjesečno, 3 - kvartalno, 12 - godišnje ...)"));
}

} // namespace

// The number of months entered here is the step handed to PlanRata, so a row with 3 stands for
// quarterly instalments. This list has no entity column and is opened with the plain TfrmSifarnik.
const masterdata::Sifarnik& OpisPeriodaOtplate() {
    static const masterdata::Sifarnik opis{
        .klasa = "TfrmFinancijskoPeriodiOtplate",
        .naslov = "Periodi otplate",
        .tablica = "FinancijskoPeriodiOtplate",
        .redoslijed = "BrojMjeseciPerioda",
        .polja = {{"Općenito|Period otplate:", "Naziv", "Naziv:", T},
                  {"Općenito|Period otplate:", "BrojMjeseciPerioda", "Broj mjeseci perioda:", T}},
        .obavezna = {{"Naziv", "Niste upisali naziv perioda otplate."}},
        .dodaci = &periodiDodaci,
        .stupciGrida = {{"Naziv", "Naziv"}}};
    return opis;
}

namespace {

// Called while the base class is being constructed, so it takes the kind as an argument and uses
// no member of the form.
const masterdata::Sifarnik& opisVrste(TfrmEvidencija::Vrsta v) {
    switch (v) {
    case TfrmEvidencija::Vrsta::Ugovori:
        return OpisUgovora();
    case TfrmEvidencija::Vrsta::Krediti:
        return OpisKredita();
    case TfrmEvidencija::Vrsta::KorisniciKredita:
        break;
    }
    return OpisKorisnikaKredita();
}

// Puts the new button at the front of the panel's layout, ahead of those already there, so buttons
// created one after another end up in reverse order. In a dialog, switching off autoDefault keeps
// Enter in a field from pressing the button.
QPushButton* gumb(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    b->setAutoDefault(false);
    if (auto* l = qobject_cast<QBoxLayout*>(panel->layout()))
        l->insertWidget(0, b);
    else if (panel->layout())
        panel->layout()->addWidget(b);
    return b;
}

} // namespace

// Replaces the main query's text with one that has the entity filter, the kind's own condition and
// the status column, then adds the buttons for that kind. The base class is built first and takes
// the description straight from v, because vrsta is not set at that point.
TfrmEvidencija::TfrmEvidencija(QWidget* owner, const QString& modul, Vrsta v, QString ro)
    : masterdata::TfrmSifarnik(owner, modul, opisVrste(v)), vrsta(v), ro_(std::move(ro)) {
    QString stupci = QStringLiteral("ID, RadnaOrganizacijaID");
    // ID and RadnaOrganizacijaID come first because the form needs them without showing them: the
    // first for locating and comparing records, the second for filling in on insert.
    for (const masterdata::Polje& p : Opis.polja)
        stupci += QStringLiteral(", ") + QString::fromLatin1(p.polje);
    // A contract's or a credit's posting status, shown by its mark.
    const bool knjizi = v == Vrsta::Ugovori || v == Vrsta::Krediti;
    if (knjizi)
        stupci += QStringLiteral(", StatusKnjizenjaID");
    // MjestaTroska also holds ordinary cost centres. A row with a customer and an account is
    // listed as a contract; a row with a customer is listed as a credit user, whether or not it
    // has an account.
    QString uvjet;
    if (v == Vrsta::Ugovori)
        uvjet = QStringLiteral(" AND KupacID IS NOT NULL AND KontoID IS NOT NULL");
    else if (v == Vrsta::KorisniciKredita)
        uvjet = QStringLiteral(" AND KupacID IS NOT NULL");
    qMain->SQL.SetText(QStringLiteral("SELECT ") + stupci + QStringLiteral(" FROM ") +
                       QString::fromLatin1(Opis.tablica) +
                       QStringLiteral(" WHERE RadnaOrganizacijaID = CAST(NULLIF(") + rtl::QuotedStr(ro_) +
                       QStringLiteral(", '') AS uuid)") + uvjet + QStringLiteral(" ORDER BY ") +
                       QString::fromLatin1(Opis.redoslijed));
    // The lookup field translates StatusKnjizenjaID into the status mark through statusi_, which
    // is why that column was added to the SELECT above. The query is just prepared here and is
    // opened in FormShow.
    if (knjizi) {
        statusi_ = Query(QStringLiteral("qStatusiKnjizenja"),
                         QStringLiteral("SELECT ID, Oznaka, Naziv FROM StatusiKnjizenja ORDER BY Oznaka"));
        qMain
            ->AddLookupField(QStringLiteral("StatusKnjizenjaOznaka"), ado::ftString,
                             QStringLiteral("StatusKnjizenjaID"), statusi_, QStringLiteral("ID"),
                             QStringLiteral("Oznaka"))
            .SetDisplayLabel(QStringLiteral("S"));
        // The credit user is one of the entity's own cost centres.
        if (auto* e = findChild<framework::TKWLookupEdit*>(QStringLiteral("edtMjestoTroskaID")))
            if (auto* lista = dynamic_cast<ado::TADOQuery*>(e->LookupDataSet))
                lista->SQL.SetText(QStringLiteral("SELECT ID, Naziv, Oznaka FROM MjestaTroska WHERE "
                                                  "RadnaOrganizacijaID = CAST(NULLIF(") +
                                   rtl::QuotedStr(ro_) + QStringLiteral(", '') AS uuid) ORDER BY Naziv"));
    }
    // Credit users get the two mark buttons and leave here, since they have no posting. Mode 1
    // asks for the first free mark and mode 2 for the next one.
    if (v == Vrsta::KorisniciKredita) {
        btnSlobodnaOznaka = gumb(pnlBottom, "btnSlobodnaOznaka", QStringLiteral("S"));
        btnSlobodnaOznaka->setToolTip(QStringLiteral("Inicijaliziraj prvu slobodnu oznaku"));
        btnNovaOznaka = gumb(pnlBottom, "btnNovaOznaka", QStringLiteral("+"));
        btnNovaOznaka->setToolTip(QStringLiteral("Inicijaliziraj sljedeću oznaku"));
        framework::On(btnSlobodnaOznaka, &QPushButton::clicked, this, [this] { DohvatiSljedecuOznaku(1); });
        framework::On(btnNovaOznaka, &QPushButton::clicked, this, [this] { DohvatiSljedecuOznaku(2); });
        return;
    }
    btnNoviPoslovniPartner = gumb(pnlBottom, "btnNoviPoslovniPartner", QStringLiteral("+"));
    btnNoviPoslovniPartner->setToolTip(QStringLiteral("Dodavanje novog poslovnog partnera"));
    framework::On(btnNoviPoslovniPartner, &QPushButton::clicked, this,
                  [this] { btnNoviPoslovniPartnerClick(); });
    btnFinancijskoZaduzenje =
        gumb(pnlBottom, "btnFinancijskoZaduzenje", QStringLiteral("&Financijsko zaduženje"));
    framework::On(btnFinancijskoZaduzenje, &QPushButton::clicked, this,
                  [this] { btnFinancijskoZaduzenjeClick(); });
    if (v == Vrsta::Ugovori) {
        btnZaglavljaIspisi = gumb(pnlBottom, "btnZaglavljaIspisi", QStringLiteral("Pregled"));
        framework::On(btnZaglavljaIspisi, &QPushButton::clicked, this, [this] { btnZaglavljaIspisiClick(); });
    }
}

// Adds a partner without leaving the record. The lists are refreshed before the id is set, so that
// the customer field can find the name of the new partner. A browsed record is put into edit mode
// first, because a field can't be set otherwise; one already being edited or inserted is left in
// its state.
void TfrmEvidencija::btnNoviPoslovniPartnerClick() {
    const auto novi = masterdata::DodajPoslovnogPartnera(this);
    if (!novi)
        return;
    const QString id = novi->id;
    OsvjeziPopise();
    if (!ado::InEditModes(qMain->State()))
        qMain->Edit();
    qMain->FieldByName(QStringLiteral("KupacID")).SetAsString(id);
    FokusNaPolje(QStringLiteral("KupacID"));
    framework::PosaljiTipku(Qt::Key_Tab);
}

// Connects the field handlers once the base class has shown the form. The status list is opened
// before that, so that the grid's status column has its values when the main data appears.
void TfrmEvidencija::FormShow() {
    if (statusi_)
        statusi_->Open();
    masterdata::TfrmSifarnik::FormShow();
    if (vrsta == Vrsta::KorisniciKredita) {
        // Picking a customer proposes the next mark. A mark already present is kept, because
        // DohvatiSljedecuOznaku fills in just an empty one.
        qMain->FieldByName(QStringLiteral("KupacID")).OnChange = [this](ado::TField&) {
            DohvatiSljedecuOznaku(2);
        };
        return;
    }
    // Loaded here and kept for the life of the form; the date handler below and qMainAfterInsert
    // both use it.
    postavke_ = UcitajPostavkeRata(*qMain->Connection(), vrsta == Vrsta::Krediti);
    // Each change of the contract date overwrites the start of repayment, including one typed by
    // hand, so the start has to be adjusted after the date. Clearing the date leaves the start as
    // it was.
    qMain->FieldByName(QStringLiteral("Datum")).OnChange = [this](ado::TField& f) {
        if (!f.IsNull())
            qMain->FieldByName(QStringLiteral("DatumPocetkaOtplate"))
                .SetValue(QDateTime(PocetakOtplate(f.AsDateTime().date(), postavke_), QTime()));
    };
    // The handler needs to know which column the user changed, so each one captures its own copy
    // of the name.
    for (const char* k : {"UkupanIznos", "BrojRata", "IznosRate", "IznosZadnjeRate"}) {
        const QString kolona = QString::fromLatin1(k);
        qMain->FieldByName(kolona).OnChange = [this, kolona](ado::TField&) {
            AzurirajIznoseRataZaglavlja(kolona);
        };
    }
    // An instalment typed by hand starts today and falls due a month after its date.
    if (qStavke) {
        // The handler already installed is kept and called first, so the base form's own work on a
        // new instalment is not lost. Setting the date afterwards fires the OnChange below, which
        // fills in the due date: 10 May gives 10 June.
        const ado::TDataSetNotifyEvent prije = qStavke->AfterInsert;
        qStavke->AfterInsert = [prije](ado::TDataSet& d) {
            if (prije)
                prije(d);
            d.FieldByName(QStringLiteral("Datum")).SetValue(QDateTime(QDate::currentDate(), QTime()));
        };
        qStavke->FieldByName(QStringLiteral("Datum")).OnChange = [](ado::TField& f) {
            if (!f.IsNull())
                f.DataSet()
                    ->FieldByName(QStringLiteral("DatumValute"))
                    .SetValue(QDateTime(funkcije::DodajRazdobljeDatumu(0, 1, 0, f.AsDateTime().date(), false),
                                        QTime()));
        };
    }
    // Turned on last, so that recalculation starts once all handlers are in place.
    zaglavljaRateChange = true;
}

// Recalculates the regular and the last instalment after a change in one of the four amount
// fields. The name of the changed column goes to IzracunajIznoseRata along with the current
// values. The total and the count are read but not written back.
void TfrmEvidencija::AzurirajIznoseRataZaglavlja(const QString& kolona) {
    if (!zaglavljaRateChange)
        return;
    IznosiRata u;
    u.UkupanIznos = izvjestaji::Novac(*qMain, QStringLiteral("UkupanIznos"));
    u.BrojRata = broj(qMain->FieldByName(QStringLiteral("BrojRata")).Value());
    u.IznosRate = izvjestaji::Novac(*qMain, QStringLiteral("IznosRate"));
    u.IznosZadnjeRate = izvjestaji::Novac(*qMain, QStringLiteral("IznosZadnjeRate"));
    const IznosiRata r = IzracunajIznoseRata(kolona, u);
    // Writing the two amounts fires their own OnChange, which calls this method again. With the
    // flag off, those nested calls return at once; otherwise the method would keep calling itself
    // and replace what the user typed.
    zaglavljaRateChange = false;
    qMain->FieldByName(QStringLiteral("IznosRate")).SetValue(r.IznosRate.toDouble());
    qMain->FieldByName(QStringLiteral("IznosZadnjeRate")).SetValue(r.IznosZadnjeRate.toDouble());
    zaglavljaRateChange = true;
}

// Fills in a new record after the base class has done its part. The entity is set for all kinds,
// because the main query filters on it and the saved row would otherwise not be listed again.
void TfrmEvidencija::qMainAfterInsert(ado::TDataSet& d) {
    masterdata::TfrmSifarnik::qMainAfterInsert(d);
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(ro_);
    if (vrsta == Vrsta::KorisniciKredita)
        return;
    if (!postavke_.PeriodOtplateID.isEmpty())
        d.FieldByName(QStringLiteral("PeriodOtplateID")).SetAsString(postavke_.PeriodOtplateID);
    // Set through the field so that its OnChange runs and also proposes the start of repayment
    // from the user's defaults.
    d.FieldByName(QStringLiteral("Datum")).SetValue(QDateTime(QDate::currentDate(), QTime()));
}

// Last step before a record is written. A credit saved without a mark takes its name as the mark.
// For credit users, Abort ends the save after the message, so the record stays open for
// correction.
void TfrmEvidencija::qMainBeforePost(ado::TDataSet& d) {
    masterdata::TfrmSifarnik::qMainBeforePost(d);
    if (vrsta == Vrsta::Krediti && d.FieldByName(QStringLiteral("Oznaka")).AsString().isEmpty())
        d.FieldByName(QStringLiteral("Oznaka"))
            .SetAsString(d.FieldByName(QStringLiteral("Naziv")).AsString());
    if (vrsta != Vrsta::KorisniciKredita)
        return;
    if (d.FieldByName(QStringLiteral("KupacID")).AsString().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate upisati kupca."));
        ado::Abort();
    }
    // An empty mark is allowed and is not compared, so several credit users may be without one.
    const QString oznaka = d.FieldByName(QStringLiteral("Oznaka")).AsString();
    if (!oznaka.isEmpty() && OznakaKorisnikaZauzeta(*qMain->Connection(), ro_, oznaka,
                                                    d.FieldByName(QStringLiteral("ID")).AsString())) {
        framework::ShowMessage(QStringLiteral("Ova oznaka već postoji, morate upisati drugu."));
        ado::Abort();
    }
}

// Reached from both mark buttons and from a change of customer. It acts just while a record is
// being edited, has a customer and has no mark yet. To get a new mark for an existing record, the
// user has to clear the old one first.
void TfrmEvidencija::DohvatiSljedecuOznaku(int nacin) {
    if (!qMain->Active() || qMain->State() == ado::dsBrowse)
        return;
    if (!qMain->FieldByName(QStringLiteral("Oznaka")).AsString().isEmpty())
        return;
    const QString kupac = qMain->FieldByName(QStringLiteral("KupacID")).AsString();
    if (kupac.isEmpty())
        return;
    const QString o = SljedecaOznakaKorisnika(*qMain->Connection(), ro_, kupac, nacin);
    if (!o.isEmpty())
        qMain->FieldByName(QStringLiteral("Oznaka")).SetAsString(o);
}

void TfrmEvidencija::btnFinancijskoZaduzenjeClick() {
    if (vrsta == Vrsta::Krediti) {
        framework::ShowMessage(QStringLiteral("U IZRADI - Definirati pravila knjiženja..."));
        return;
    }
    // Posting reads the contract from the database, so unsaved changes would be missed. That is
    // why it runs in browse state alone, on an existing record.
    if (!qMain->Active() || qMain->State() != ado::dsBrowse || qMain->IsEmpty())
        return;
    // Taken before the posting, because the requery afterwards moves the cursor and the id is
    // needed to find the row again.
    const QString id = qMain->FieldByName(QStringLiteral("ID")).AsString();
    // The window is created at the first progress call, so a contract refused by the checks never
    // flashes one. QPointer becomes null if the window is destroyed in the meantime, which keeps
    // the close calls below from touching a dead object.
    QPointer<framework::TfrmProgress> prozor;
    const auto napredak = [this, &prozor](int korak, int ukupno) {
        if (!prozor) {
            prozor = new framework::TfrmProgress(this);
            prozor->setWindowTitle(QStringLiteral("Evidencija ugovora"));
            prozor->Label1->setText(QStringLiteral("Knjiženje u financijsko..."));
            prozor->Progress->setMaximum(ukupno);
            prozor->show();
        }
        prozor->Progress->setValue(korak);
        // Lets the window repaint while the posting occupies the main thread. User input is held
        // back, or a click could start another action on the same connection in the middle of the
        // open transaction.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    QString poruka;
    try {
        poruka = ProknjiziUgovor(*qMain->Connection(), id, ro_, napredak);
    } catch (...) {
        // The window is closed before the error goes on, so that it does not stay on the screen
        // behind the error message.
        if (prozor)
            prozor->close();
        throw;
    }
    if (prozor)
        prozor->close();
    // The grid still holds the old status, so the data is read again and the cursor put back on
    // the same contract. An empty message means that the contract was not found, and nothing is
    // shown.
    qMain->Requery();
    qMain->Locate(QStringLiteral("ID"), id, {});
    if (!poruka.isEmpty())
        framework::ShowMessage(poruka);
}

// Opens the overview of the selected contract, after checking the user's right to it. The report
// gets the contract's id and the form's entity. A failure while fetching data ends in a message
// and leaves the form usable.
void TfrmEvidencija::btnZaglavljaIspisiClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Pregled"), true))
        return;
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    PregledUgovora p(qMain->FieldByName(QStringLiteral("ID")).AsString());
    izvjestaji::Filteri f;
    f.RadnaOrganizacijaID = ro_;
    try {
        izvjestaji::Pokreni(*qMain->Connection(), p, f, this);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") +
                               QString::fromUtf8(e.what()));
    }
}

// Registers a factory for each form class name. No form is created here; the factories run when a
// form is requested.
void RegistrirajEvidencije(framework::FormRegistry& registar) {
    const std::pair<const char*, TfrmEvidencija::Vrsta> vrste[] = {
        {"TfrmFinancijskoEvidencijaUgovora", TfrmEvidencija::Vrsta::Ugovori},
        {"TfrmFinancijskoEvidencijaKredita", TfrmEvidencija::Vrsta::Krediti},
        {"TfrmFinancijskoMjestaTroskaDuznici", TfrmEvidencija::Vrsta::KorisniciKredita}};
    for (const auto& [klasa, v] : vrste) {
        // The factory runs long after this loop has ended, so it keeps its own copy of the kind.
        const TfrmEvidencija::Vrsta vrsta = v;
        registar.registerForm(
            QString::fromLatin1(klasa), [vrsta](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                // The entity is read when the form is opened, not at registration, and the form
                // keeps it from then on. Changing the current entity later affects just forms
                // opened after that.
                auto* f = new TfrmEvidencija(
                    owner, args.Modul.isEmpty() ? QStringLiteral("Financijsko knjigovodstvo") : args.Modul,
                    vrsta, framework::izvjestaj::reportEnvironment().currentEntityId());
                // Called on the finished object and not from a constructor, so the query text and
                // buttons set up by TfrmEvidencija are in place by then.
                f->RunCreate();
                return f;
            });
    }
    // Repayment periods need neither an entity nor extra buttons, so the general form with its
    // description is enough. The class name is taken from the description, which keeps the two in
    // step.
    registar.registerForm(QString::fromLatin1(OpisPeriodaOtplate().klasa),
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              auto* f = new masterdata::TfrmSifarnik(owner, args.Modul, OpisPeriodaOtplate());
                              f->RunCreate();
                              return f;
                          });
}

} // namespace ledger::planovi
