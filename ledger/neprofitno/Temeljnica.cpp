/*
 * Checks, numbers, posts and copies vouchers for whichever ledger the given Knjiga describes. The
 * statements are written once with tokens, which SqlKnjige turns into that ledger's table names
 * and optional fund column. PravilaTemeljnice holds the rules and the SELECT texts; Proknjizi
 * applies the rules to each item and to the header before it inserts them. KopirajTemeljnicu reads
 * a stored voucher, posts it again through Proknjizi and then carries over the rows of the URA and
 * IRA books. Item numbers run from 1 without gaps in a posted voucher, and the copying of the book
 * rows depends on that.
 */
#include "ledger/neprofitno/Temeljnica.h"

#include "framework/Upit.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>
#include <QRegularExpression>
#include <stdexcept>

namespace ledger::neprofitno {

namespace {

// A voucher's date is stored as the start of its day, which fits the date filters below: from the
// first day inclusive to the day after the last exclusive.
QDateTime ponoc(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// Strips the braces of a GUID text. An empty id stays empty, which the statements turn into NULL
// with NULLIF, and "{}" becomes empty too.
QString kljuc(const QString& id) {
    return QString(id).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

} // namespace

// {P} becomes the table prefix and {K} the chart's table. {F} and {f} belong together, one for the
// column list and one for the VALUES list: with funds "MjestoTroskaID{F}, Opis" becomes
// "MjestoTroskaID, FondID, Opis" and {f} adds the value :f; without funds both vanish, so columns
// and values still match in number. The replacement is case-sensitive, which keeps the two apart.
QString SqlKnjige(QString sql, const Knjiga& k) {
    return sql.replace(QStringLiteral("{P}"), QString::fromLatin1(k.prefiks))
        .replace(QStringLiteral("{K}"), QString::fromLatin1(k.kontniPlan))
        .replace(QStringLiteral("{F}"), k.fondovi ? QStringLiteral(", FondID") : QString())
        .replace(QStringLiteral("{f}"),
                 k.fondovi ? QStringLiteral(", CAST(NULLIF(:f, '') AS uuid)") : QString());
}

namespace {

// Resolves the tokens before the statement runs, so callers may write {P} and {K} directly.
QVariant skalar(ado::TADOConnection& c, const Knjiga& k, const QString& sql,
                std::initializer_list<framework::Vrijednost> v = {}) {
    return framework::Skalar(c, SqlKnjige(sql, k), v);
}

// A value the ledger's statement does not name (the fund of a ledger without funds) is left out.
void izvrsi(ado::TADOConnection& c, const Knjiga& k, const QString& sql,
            std::initializer_list<framework::Vrijednost> v = {}) {
    // Uses a query object of its own instead of the framework's helper, because the parameters
    // have to be looked up before they are set.
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvrsi"));
    q.SetConnection(&c);
    q.SQL.SetText(SqlKnjige(sql, k));
    for (const framework::Vrijednost& x : v)
        if (ado::TParameter* p = q.Parameters.FindParam(x.first))
            p->SetValue(x.second);
    q.ExecSQL();
}

} // namespace

// Numbers run per entity, document kind and calendar year, starting at 1. Gaps are not filled:
// with 1, 2 and 5 stored the proposal is 6. Nothing is reserved by the call, so the number may be
// taken by the time it is saved; ProvjeriZaglavlje tests it again.
int PravilaTemeljnice::PredlozeniBroj(const QString& ro, const QString& dok, const QDate& datum) const {
    return skalar(conn_, knjiga_,
                  QStringLiteral(
                      "SELECT COALESCE(max(Broj), 0) + 1 FROM {P}Zaglavlja WHERE "
                      "RadnaOrganizacijaID = CAST(:ro AS uuid) AND DokumentKnjizenjaID = CAST(:dok AS "
                      "uuid) AND EXTRACT(YEAR FROM Datum) = :god"),
                  {{QStringLiteral("ro"), kljuc(ro)},
                   {QStringLiteral("dok"), kljuc(dok)},
                   {QStringLiteral("god"), datum.year()}})
        .toInt();
}

// An empty id means a new voucher: NULLIF makes it NULL, and IS DISTINCT FROM then lets every
// stored header count. For an existing voucher its own row is left out, so saving it with an
// unchanged number is no duplicate. The date is tested against the settings only once the number
// is free.
framework::Odbijanje PravilaTemeljnice::ProvjeriZaglavlje(const QString& id, const QString& ro,
                                                          const QString& dok, int broj,
                                                          const QDate& datum) const {
    const bool zauzet =
        skalar(conn_, knjiga_,
               QStringLiteral(
                   "SELECT EXISTS (SELECT 1 FROM {P}Zaglavlja WHERE RadnaOrganizacijaID = "
                   "CAST(:ro AS uuid) AND DokumentKnjizenjaID = CAST(:dok AS uuid) AND Broj = :broj "
                   "AND EXTRACT(YEAR FROM Datum) = :god AND ID IS DISTINCT FROM CAST(NULLIF(:id, '') AS "
                   "uuid))"),
               {{QStringLiteral("ro"), kljuc(ro)},
                {QStringLiteral("dok"), kljuc(dok)},
                {QStringLiteral("broj"), broj},
                {QStringLiteral("god"), datum.year()},
                {QStringLiteral("id"), kljuc(id)}})
            .toBool();
    if (zauzet)
        return {QStringLiteral("Već postoji zaglavlje s tim brojem."), QStringLiteral("Broj")};
    return knjizenje::Temeljnica::ProvjeriZaglavlje(knjizenje::UcitajPostavke(conn_, knjiga_), datum);
}

// An empty id returns at once, since casting an empty text to uuid is an error in PostgreSQL. The
// LEFT JOIN with COALESCE gives an empty text for an account that has no kind.
QString PravilaTemeljnice::VrstaKonta(const QString& kontoID) const {
    if (kljuc(kontoID).isEmpty())
        return {};
    return skalar(conn_, knjiga_,
                  QStringLiteral("SELECT COALESCE(vk.Naziv::text, '') FROM {K} kp LEFT JOIN "
                                 "VrsteKonta vk ON vk.ID = kp.VrstaKontaID WHERE kp.ID = CAST(:k AS uuid)"),
                  {{QStringLiteral("k"), kljuc(kontoID)}})
        .toString();
}

// The flags are partner first, cost centre second, and must agree with what ProvjeriStavku demands
// and clears. The names are compared exactly as they stand in VrsteKonta, so renaming a kind there
// ends in nullopt, which tells the caller that the kind sets no rule for the fields.
std::optional<PravilaTemeljnice::PoljaStavke> PravilaTemeljnice::PoljaPoVrstiKonta(const QString& vrsta) {
    if (vrsta == QStringLiteral("Analitički"))
        return PoljaStavke{true, false};
    if (vrsta == QStringLiteral("Mjesto troška"))
        return PoljaStavke{false, true};
    if (vrsta == QStringLiteral("Analitički s mjestom troška"))
        return PoljaStavke{true, true};
    if (vrsta == QStringLiteral("Sintetički"))
        return PoljaStavke{false, false};
    return std::nullopt;
}

// Changes the item as well as checking it: a partner or cost centre that the account's kind does
// not use is cleared before the tests, and stays cleared even when the item is refused. An account
// of an unknown or empty kind keeps both fields and is asked only for an amount.
PravilaTemeljnice::ProvjeraStavke PravilaTemeljnice::ProvjeriStavku(StavkaTemeljnice& s) const {
    ProvjeraStavke r;
    const QString vrsta = VrstaKonta(s.KontoID);
    const bool analiticki = vrsta == QStringLiteral("Analitički");
    const bool analitickiSMjestom = vrsta == QStringLiteral("Analitički s mjestom troška");
    const bool mjesto = vrsta == QStringLiteral("Mjesto troška");
    // Clearing comes first so that an unused field never reaches the stored item. For "Sintetički"
    // both conditions hold and both fields go.
    if (analiticki || vrsta == QStringLiteral("Sintetički"))
        s.MjestoTroskaID.clear();
    if (mjesto || vrsta == QStringLiteral("Sintetički"))
        s.PoslovniPartnerID.clear();
    // Only the first failing rule is reported, in the order partner, cost centre, amount. One
    // nonzero side is enough, and an empty amount converts to 0 and counts as missing.
    if ((analiticki || analitickiSMjestom) && s.PoslovniPartnerID.isEmpty())
        r.Odbijanje = {QStringLiteral("Niste odabrali poslovnog partnera."),
                       QStringLiteral("PoslovniPartnerID")};
    else if ((mjesto || analitickiSMjestom) && s.MjestoTroskaID.isEmpty())
        r.Odbijanje = {QStringLiteral("Niste odabrali profitni centar / mjesto troška."),
                       QStringLiteral("MjestoTroskaID")};
    else if (s.Dugovni.toDouble() == 0 && s.Potrazni.toDouble() == 0)
        r.Odbijanje = {QStringLiteral("Niste upisali iznos."), QStringLiteral("Dugovni")};
    // Only kinds with a partner are tracked as open items; Proknjizi uses the flag to choose the
    // starting open amounts.
    r.Otvorena = analiticki || analitickiSMjestom;
    return r;
}

// An item counts as closed as soon as any part of it has been settled: with a debit of 100 and an
// open debit of 60 it may no longer be changed. The partner test is needed because items on
// accounts without open-item tracking are stored with open amounts of 0, which would otherwise
// look fully settled.
framework::Odbijanje PravilaTemeljnice::ProvjeriIzmjenuStavke(const QString& stavkaID) const {
    const bool zatvorena =
        skalar(conn_, knjiga_,
               QStringLiteral(
                   "SELECT EXISTS (SELECT 1 FROM {P}Stavke WHERE ID = CAST(:s AS uuid) AND "
                   "PoslovniPartnerID IS NOT NULL AND (DugovniOtvoren <> Dugovni OR PotrazniOtvoren <> "
                   "Potrazni))"),
               {{QStringLiteral("s"), kljuc(stavkaID)}})
            .toBool();
    if (zatvorena)
        return {QStringLiteral("Stavka je zatvorena i ne može se mijenjati."), {}};
    return {};
}

// Works for one item or for a whole voucher. The id that is not meant is passed empty and becomes
// NULL, so its comparison matches no row. A book row without a sequence number does not block the
// deletion.
framework::Odbijanje PravilaTemeljnice::ProvjeriBrisanje(const QString& zaglavljeID,
                                                         const QString& stavkaID) const {
    // Each pair holds the book's table and its number column. They go into the text through arg
    // because a table or column name cannot be bound as a parameter; the same name then appears in
    // the message.
    for (const auto& [knjiga, stupac] : {std::pair{QStringLiteral("URA"), QStringLiteral("RbrKnjigeURA")},
                                         std::pair{QStringLiteral("IRA"), QStringLiteral("RbrKnjigeIRA")}}) {
        const bool numerirana =
            skalar(conn_, knjiga_,
                   QStringLiteral(
                       "SELECT EXISTS (SELECT 1 FROM {P}%1 b JOIN {P}Stavke s ON s.ID = "
                       "b.StavkaID WHERE b.%2 IS NOT NULL AND (s.ID = CAST(NULLIF(:s, '') AS uuid) OR "
                       "s.ZaglavljeID = CAST(NULLIF(:z, '') AS uuid)))")
                       .arg(knjiga, stupac),
                   {{QStringLiteral("s"), kljuc(stavkaID)}, {QStringLiteral("z"), kljuc(zaglavljeID)}})
                .toBool();
        if (numerirana)
            return {QStringLiteral("Ne možete brisati zapis koji ima generiran Redni broj knjige %1.")
                        .arg(knjiga),
                    {}};
    }
    return {};
}

// The LEFT JOINs keep a document kind in the list when it has no description or no type.
QString PravilaTemeljnice::SqlVrsteDokumenata() const {
    return SqlKnjige(
        QStringLiteral(
            "SELECT d.ID, d.Naziv, o.Naziv AS OpisDokumentaKnjizenja, d.PretpostavljeniKontoID, "
            "d.TipDokumentaKnjizenjaID, t.Naziv AS TipDokumentaKnjizenja FROM {P}DokumentiKnjizenja d "
            "LEFT JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID LEFT JOIN "
            "TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID ORDER BY d.Naziv"),
        knjiga_);
}

// The partner and cost centre shown are those of the lowest-numbered item that has one, since the
// inner joins skip items without. The description comes strictly from item 1. The sums are 0 for a
// voucher without items. The upper bound adds a day and compares with "less than", so a voucher
// dated any time on the last day is included.
QString PravilaTemeljnice::SqlZaglavlja() const {
    return SqlKnjige(
        QStringLiteral(
            "SELECT z.ID, z.RadnaOrganizacijaID, z.DokumentKnjizenjaID, z.Broj, z.Datum, "
            "(SELECT p.Naziv1 FROM {P}Stavke s JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID WHERE "
            "s.ZaglavljeID = z.ID ORDER BY s.RedniBroj LIMIT 1) AS PoslovniPartner, "
            "(SELECT m.Naziv FROM {P}Stavke s JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID WHERE "
            "s.ZaglavljeID "
            "= z.ID ORDER BY s.RedniBroj LIMIT 1) AS MjestoTroska, "
            "(SELECT s.Opis FROM {P}Stavke s WHERE s.ZaglavljeID = z.ID AND s.RedniBroj = 1 LIMIT 1) AS "
            "Opis, "
            "(SELECT COALESCE(sum(s.Dugovni), 0) FROM {P}Stavke s WHERE s.ZaglavljeID = z.ID) AS Dugovni, "
            "(SELECT COALESCE(sum(s.Potrazni), 0) FROM {P}Stavke s WHERE s.ZaglavljeID = z.ID) AS Potrazni, "
            "z.InsertTime, z.InsertUser, z.UpdateTime, z.UpdateUser FROM {P}Zaglavlja z WHERE "
            "z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.DokumentKnjizenjaID = CAST(:dok AS uuid) AND "
            "z.Datum >= CAST(:od AS timestamp) AND z.Datum < CAST(:do AS timestamp) + interval '1 day' ORDER "
            "BY "
            "z.Datum, z.Broj"),
        knjiga_);
}

QString PravilaTemeljnice::SqlKonta() const {
    return SqlKnjige(QStringLiteral("SELECT k.ID, k.Konto, k.Naziv FROM {K} k ORDER BY k.Konto"), knjiga_);
}

// The same accounts as in SqlKonta, but with name and number swapped in the column order and
// sorted by name.
QString PravilaTemeljnice::SqlKontaPoNazivu() const {
    return SqlKnjige(QStringLiteral("SELECT k.ID, k.Naziv, k.Konto FROM {K} k ORDER BY k.Naziv"), knjiga_);
}

QString PravilaTemeljnice::SqlFondovi() const {
    return SqlKnjige(QStringLiteral("SELECT ID, Oznaka, Naziv FROM {P}Fondovi ORDER BY Oznaka"), knjiga_);
}

// Partners are shared by the ledgers, so no token is resolved and the method needs no object. A
// NULL status counts as active.
QString PravilaTemeljnice::SqlPoslovniPartneri() {
    return QStringLiteral(
        "SELECT ID, Naziv1 FROM PoslovniPartneri WHERE COALESCE(StatusNeaktivno, 0) = 0 ORDER BY Naziv1");
}

QString PravilaTemeljnice::SqlMjestaTroska() {
    return QStringLiteral(
        "SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY Naziv");
}

// FondID is among the columns only for a ledger with funds; code that reads the result must check
// knjiga_.fondovi before asking for it.
QString PravilaTemeljnice::SqlStavke() const {
    return SqlKnjige(
        QStringLiteral("SELECT ID, ZaglavljeID, RedniBroj, KontoID{F}, PoslovniPartnerID, "
                       "MjestoTroskaID, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren, "
                       "InsertTime, InsertUser, UpdateTime, UpdateUser FROM {P}Stavke WHERE "
                       "ZaglavljeID = :ID ORDER BY RedniBroj"),
        knjiga_);
}

// The parameters in the text depend on the arguments: :tip appears only with izUnosa, and the
// closing condition brings its own only when nacin is given. PripremiOtvoreneStavke sets the
// values to match.
QString PravilaTemeljnice::SqlOtvoreneStavke(bool izUnosa,
                                             std::optional<knjizenje::NacinZatvaranja> nacin) const {
    QString upit = SqlKnjige(
        QStringLiteral(
            "SELECT s.ID, z.Datum, d.Naziv AS Dokument, z.Broj, s.Opis, s.Dugovni, s.Potrazni, "
            "s.DugovniOtvoren, "
            "s.PotrazniOtvoren FROM {P}Stavke s JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID JOIN "
            "{P}DokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE z.RadnaOrganizacijaID = CAST(:ro "
            "AS "
            "uuid) AND z.Datum >= CAST(:od AS timestamp) AND z.Datum < CAST(:do AS timestamp) + interval '1 "
            "day' "
            "AND s.KontoID = CAST(:konto AS uuid) AND s.PoslovniPartnerID = CAST(:partner AS uuid) AND "
            "(s.DugovniOtvoren <> 0 OR s.PotrazniOtvoren <> 0) "),
        knjiga_);
    // IS DISTINCT FROM keeps document kinds without a type when :tip has a value; a plain <> would
    // drop them, because a comparison with NULL is not true.
    if (izUnosa)
        upit += QStringLiteral("AND d.TipDokumentaKnjizenjaID IS DISTINCT FROM CAST(:tip AS uuid) ");
    // The brackets keep an OR inside the condition from escaping the filters before it, as AND
    // binds tighter.
    if (nacin)
        upit += QStringLiteral("AND (") + knjizenje::UvjetNacinaZatvaranja(*nacin) + QStringLiteral(") ");
    return upit + QStringLiteral("ORDER BY z.Datum, z.Broj");
}

// Sets the text first, since the parameters can be looked up only once the query has its
// statement, and then fills in the values.
void PravilaTemeljnice::PripremiOtvoreneStavke(ado::TADOQuery& q, const KandidatiZatvaranja& k) const {
    q.SQL.SetText(SqlOtvoreneStavke(k.IzUnosa, k.Nacin));
    // Skips a name that the chosen statement does not contain, so one list of values serves all
    // variants.
    const auto param = [&q](const char* ime, const QVariant& v) {
        if (q.Parameters.FindParam(QLatin1String(ime)))
            q.Parameters.ParamByName(QLatin1String(ime)).SetValue(v);
    };
    // An empty id becomes NULL instead of an empty text, which the cast to uuid would refuse. For
    // the partner this means no rows at all, because an equality with NULL is never true.
    const auto iliNull = [](const QString& id) { return id.isEmpty() ? QVariant() : QVariant(kljuc(id)); };
    param("ro", k.RadnaOrganizacijaID);
    // A missing bound is replaced by a date far outside normal use, so the statement needs no
    // variant without it. The statement adds a day to the upper one, giving 9999-12-31.
    param("od", k.Od.isValid() ? k.Od : QDate(1900, 1, 1));
    param("do", k.Do.isValid() ? k.Do : QDate(9999, 12, 30));
    param("konto", kljuc(k.KontoID));
    param("partner", iliNull(k.PartnerID));
    param("tip", iliNull(k.TipDokumentaID));
    param("xd", k.X.Dugovni.toSqlString());
    param("xp", k.X.Potrazni.toSqlString());
    param("tol", k.Tolerancija.toSqlString());
}

// The comparison is made in the database on the stored amounts, without rounding in between. A
// voucher without items is balanced, as 0 equals 0.
bool PravilaTemeljnice::Uparena(const QString& zaglavljeID) const {
    return framework::Skalar(
               conn_,
               SqlKnjige(QStringLiteral("SELECT COALESCE(sum(Dugovni), 0) = COALESCE(sum(Potrazni), "
                                        "0) FROM {P}Stavke WHERE ZaglavljeID = CAST(:z AS uuid)"),
                         knjiga_),
               {{QStringLiteral("z"), kljuc(zaglavljeID)}})
        .toBool();
}

// One query returns all four sums, so they describe the same state of the items.
PravilaTemeljnice::SumeStavki PravilaTemeljnice::Sume(const QString& zaglavljeID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qStavkeSume"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        SqlKnjige(QStringLiteral("SELECT COALESCE(sum(Dugovni), 0) AS D, COALESCE(sum(Potrazni), 0) AS P, "
                                 "COALESCE(sum(DugovniOtvoren), 0) AS DO, COALESCE(sum(PotrazniOtvoren), "
                                 "0) AS PO FROM {P}Stavke WHERE ZaglavljeID = CAST(:z AS uuid)"),
                  knjiga_));
    q.Parameters.ParamByName("z").SetValue(kljuc(zaglavljeID));
    q.Open();
    const auto iznos = [&](const char* polje) {
        const ado::TField& f = q.FieldByName(QLatin1String(polje));
        return f.IsNull() ? rtl::Currency() : f.AsCurrency();
    };
    // The order follows the members of SumeStavki: debit, credit, open debit, open credit.
    // Swapping two would still compile.
    return {iznos("D"), iznos("P"), iznos("DO"), iznos("PO")};
}

// The inner join gives no row for an account without a description. Blanks around the name are
// trimmed so that callers can compare it.
QString PravilaTemeljnice::OpisKonta(const QString& kontoID) const {
    if (kontoID.isEmpty())
        return {};
    return framework::Skalar(conn_,
                             SqlKnjige(QStringLiteral("SELECT o.Naziv FROM {K} k JOIN OpisiKonta o ON o.ID = "
                                                      "k.OpisKontaID WHERE k.ID = CAST(:k AS uuid)"),
                                       knjiga_),
                             {{QStringLiteral("k"), kontoID}})
        .toString()
        .trimmed();
}

// Works as OpisKonta does, but through TipKontaID and the table TipoviKonta.
QString PravilaTemeljnice::TipKonta(const QString& kontoID) const {
    if (kontoID.isEmpty())
        return {};
    return framework::Skalar(
               conn_,
               SqlKnjige(QStringLiteral("SELECT t.Naziv FROM {K} k JOIN TipoviKonta t ON t.ID = "
                                        "k.TipKontaID WHERE k.ID = CAST(:k AS uuid)"),
                         knjiga_),
               {{QStringLiteral("k"), kontoID}})
        .toString()
        .trimmed();
}

// Expects the form "table.column", where the table is this ledger's own settings table; a setting
// of another ledger or a text without exactly one dot gives an empty name.
QString PravilaTemeljnice::NazivZadanogDokumenta(const QString& zadanaPostavka) const {
    const QStringList dijelovi = zadanaPostavka.split(QLatin1Char('.'));
    if (dijelovi.size() != 2 || dijelovi[0] != knjiga_.Tablica("Postavke"))
        return {};
    // A user without a settings row gets it (with its default documents) first.
    knjizenje::UcitajPostavke(conn_, knjiga_);
    // The setting may be written with or without the ending: a column given as "X" is read as
    // "XID", while "XID" stays as it is.
    const QString stupac =
        dijelovi[1].endsWith(QStringLiteral("ID")) ? dijelovi[1] : dijelovi[1] + QStringLiteral("ID");
    // The column name is put into the text because it cannot be bound, and it passes through
    // Identifikator first. The user is bound as a parameter.
    return framework::Skalar(
               conn_,
               SqlKnjige(QStringLiteral("SELECT d.Naziv FROM {P}Postavke p JOIN {P}DokumentiKnjizenja "
                                        "d ON d.ID = p.%1 WHERE p.UserID = :uid LIMIT 1"),
                         knjiga_)
                   .arg(framework::Identifikator(stupac)),
               {{QStringLiteral("uid"), framework::UidKorisnika(conn_)}})
        .toString();
}

// Builds the label in the database, for example "7 od 05.03.2024 - Blagajna" for number 7 of 5
// March 2024 and a kind with that name.
QString PravilaTemeljnice::OznakaTemeljnice(const QString& zaglavljeID) const {
    return skalar(
               conn_, knjiga_,
               QStringLiteral("SELECT z.Broj::text || ' od ' || to_char(z.Datum, 'DD.MM.YYYY') || ' - ' || "
                              "d.Naziv FROM {P}Zaglavlja z JOIN {P}DokumentiKnjizenja d ON d.ID = "
                              "z.DokumentKnjizenjaID WHERE z.ID = CAST(:id AS uuid)"),
               {{QStringLiteral("id"), kljuc(zaglavljeID)}})
        .toString();
}

// Returns the new header's id in braces and upper case. Any refusal is thrown as a runtime_error
// with the rule's message. Items are checked before the transaction begins, while the number is
// settled inside it.
QString Proknjizi(ado::TADOConnection& conn, const Temeljnica& t, const Knjiga& knjiga) {
    PravilaTemeljnice pravila(conn, knjiga);
    // Works on a copy, since ProvjeriStavku clears unused fields and the caller's voucher is
    // const. From here on the inserts must use this copy and not t.Stavke. The vector otvorene
    // runs parallel to it, one flag per item.
    std::vector<StavkaTemeljnice> stavke = t.Stavke;
    std::vector<bool> otvorene;
    for (StavkaTemeljnice& s : stavke) {
        if (s.KontoID.isEmpty())
            throw std::runtime_error("Niste odabrali konto.");
        const PravilaTemeljnice::ProvjeraStavke p = pravila.ProvjeriStavku(s);
        if (p.Odbijanje)
            throw std::runtime_error(p.Odbijanje.poruka.toStdString());
        otvorene.push_back(p.Otvorena);
    }
    QString id;
    framework::UTransakciji(conn, [&] {
        // Taken before the number is read, so that two postings of the same series do not arrive
        // at the same maximum plus 1. The key names the same group in which numbers are unique:
        // table, entity, document kind and year. Braces are removed and letters raised so that
        // different spellings of one id give the same key.
        framework::Zakljucaj(conn,
                             knjiga.Tablica("Zaglavlja") + QStringLiteral("|%1|%2|%3")
                                                               .arg(kljuc(t.RadnaOrganizacijaID).toUpper(),
                                                                    kljuc(t.DokumentID).toUpper())
                                                               .arg(t.Datum.year()));
        // A positive number from the caller is kept, anything else asks for the next one. Both
        // pass the same check afterwards, as a given number may already be taken.
        const int broj =
            t.Broj > 0 ? t.Broj : pravila.PredlozeniBroj(t.RadnaOrganizacijaID, t.DokumentID, t.Datum);
        if (const framework::Odbijanje o =
                pravila.ProvjeriZaglavlje(QString(), t.RadnaOrganizacijaID, t.DokumentID, broj, t.Datum))
            throw std::runtime_error(o.poruka.toStdString());
        id = skalar(conn, knjiga,
                    QStringLiteral(
                        "INSERT INTO {P}Zaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, "
                        "Broj, Datum) VALUES (gen_random_uuid(), CAST(:ro AS uuid), CAST(:dok AS uuid), "
                        ":broj, :datum) RETURNING '{' || upper(ID::text) || '}'"),
                    {{QStringLiteral("ro"), kljuc(t.RadnaOrganizacijaID)},
                     {QStringLiteral("dok"), kljuc(t.DokumentID)},
                     {QStringLiteral("broj"), broj},
                     {QStringLiteral("datum"), ponoc(t.Datum)}})
                 .toString();
        // RedniBroj is the position in the vector plus 1, whatever numbers the items had before;
        // KopirajTemeljnicu finds the new items by it.
        for (size_t i = 0; i < stavke.size(); ++i) {
            const StavkaTemeljnice& s = stavke[i];
            // With the flag set the open amounts start equal to the posted ones, otherwise at 0: a
            // debit of 100 on a partner account is stored as 100 open. Empty amounts are sent as
            // "0" because an empty text cannot be cast to numeric. The value f is always passed
            // and is dropped by izvrsi for a ledger without funds.
            izvrsi(
                conn, knjiga,
                QStringLiteral(
                    "INSERT INTO {P}Stavke (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                    "MjestoTroskaID{F}, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) "
                    "VALUES "
                    "(gen_random_uuid(), CAST(:z AS uuid), :rb, CAST(:k AS uuid), CAST(NULLIF(:pp, '') AS "
                    "uuid), CAST(NULLIF(:mt, '') AS uuid){f}, NULLIF(:opis, ''), "
                    "CAST(:d AS numeric), CAST(:p AS numeric), CASE WHEN :otv = 1 THEN CAST(:d AS numeric) "
                    "ELSE 0 END, CASE WHEN :otv = 1 THEN CAST(:p AS numeric) ELSE 0 END)"),
                {{QStringLiteral("z"), kljuc(id)},
                 {QStringLiteral("rb"), static_cast<int>(i) + 1},
                 {QStringLiteral("k"), kljuc(s.KontoID)},
                 {QStringLiteral("pp"), kljuc(s.PoslovniPartnerID)},
                 {QStringLiteral("mt"), kljuc(s.MjestoTroskaID)},
                 {QStringLiteral("f"), kljuc(s.FondID)},
                 {QStringLiteral("opis"), s.Opis},
                 {QStringLiteral("d"), s.Dugovni.isEmpty() ? QStringLiteral("0") : s.Dugovni},
                 {QStringLiteral("p"), s.Potrazni.isEmpty() ? QStringLiteral("0") : s.Potrazni},
                 {QStringLiteral("otv"), otvorene[i] ? 1 : 0}});
        }
    });
    return id;
}

// The copy is a new posting under the given date, so today's rules apply: a source item that no
// longer satisfies its account's kind stops the copy with an error. Number and open amounts are
// not taken over; Proknjizi sets them anew, so a settled item is open again in the copy.
QString KopirajTemeljnicu(ado::TADOConnection& conn, const QString& zaglavljeID, const QDate& datum,
                          const Knjiga& knjiga) {
    QString novi;
    framework::UTransakciji(conn, [&] {
        Temeljnica t;
        t.Datum = datum;
        {
            ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
            q.SetConnection(&conn);
            q.SQL.SetText(
                SqlKnjige(QStringLiteral("SELECT RadnaOrganizacijaID, DokumentKnjizenjaID FROM {P}Zaglavlja "
                                         "WHERE ID = CAST(:z AS uuid)"),
                          knjiga));
            q.Parameters.ParamByName("z").SetValue(kljuc(zaglavljeID));
            q.Open();
            if (q.IsEmpty())
                throw std::runtime_error("Temeljnica ne postoji.");
            t.RadnaOrganizacijaID = q.FieldByName("RadnaOrganizacijaID").AsString();
            t.DokumentID = q.FieldByName("DokumentKnjizenjaID").AsString();
        }
        ado::TADOQuery q(nullptr, QStringLiteral("qStavkeIzvora"));
        q.SetConnection(&conn);
        // Amounts travel as text, which avoids rounding through a floating-point type. The order
        // by RedniBroj and ID must stay the same as in the row_number below, or book rows would be
        // attached to the wrong items.
        q.SQL.SetText(SqlKnjige(QStringLiteral("SELECT KontoID, PoslovniPartnerID, MjestoTroskaID{F}, Opis, "
                                               "Dugovni::text AS D, Potrazni::text AS P FROM {P}Stavke "
                                               "WHERE ZaglavljeID = CAST(:z AS uuid) ORDER BY RedniBroj, ID"),
                                knjiga));
        q.Parameters.ParamByName("z").SetValue(kljuc(zaglavljeID));
        q.Open();
        for (; !q.Eof(); q.Next())
            t.Stavke.push_back({q.FieldByName("KontoID").AsString(),
                                q.FieldByName("PoslovniPartnerID").AsString(),
                                q.FieldByName("MjestoTroskaID").AsString(),
                                knjiga.fondovi ? q.FieldByName("FondID").AsString() : QString(),
                                q.FieldByName("Opis").AsString(), q.FieldByName("D").AsString(),
                                q.FieldByName("P").AsString()});
        novi = Proknjizi(conn, t, knjiga);
        // The books' rows follow their items by the items' order.
        for (const char* knjigaPDV : {"URA", "IRA"}) {
            const QString tablica = knjiga.Tablica(knjigaPDV);
            // Reads the column list from the catalogue, so a column added to a book is copied
            // without a change here. The keys are left out because the copy gets its own, and the
            // sequence numbers because the new rows have not been numbered yet; ProvjeriBrisanje
            // therefore does not block the copy. The name is lowered because PostgreSQL stores
            // unquoted names that way.
            const QString stupci =
                framework::Skalar(conn,
                                  "SELECT string_agg(column_name, ', ' ORDER BY ordinal_position) FROM "
                                  "information_schema.columns WHERE table_schema = current_schema() AND "
                                  "table_name = lower(:t) AND lower(column_name) NOT IN ('id', 'stavkaid', "
                                  "'rbrknjigeura', 'rbrknjigeira', 'inserttime', 'insertuser', 'updatetime', "
                                  "'updateuser', 'insertserver', 'updateserver')",
                                  {{"t", tablica}})
                    .toString();
            // No columns means that the ledger has no such book table, so there is nothing to
            // copy.
            if (stupci.isEmpty())
                continue;
            QString izvorni = stupci;
            // Puts the alias before each column, since several joined tables share names: "a, b"
            // becomes "k.a, k.b". The target list in the INSERT keeps the plain names.
            izvorni.replace(QRegularExpression(QStringLiteral("(^|, )")), QStringLiteral("\\1k."));
            // Pairs old and new items by position instead of by number: source items numbered 1, 2
            // and 5 get r = 1, 2 and 3, which are the numbers Proknjizi gave the copies. Each book
            // row is read through its old item and written with the new item's ID.
            framework::Izvrsi(conn,
                              "INSERT INTO " + tablica + " (ID, StavkaID, " + stupci +
                                  ") SELECT gen_random_uuid(), n.ID, " + izvorni + " FROM " + tablica +
                                  " k JOIN " + knjiga.Tablica("Stavke") +
                                  " s ON s.ID = k.StavkaID JOIN (SELECT ID, row_number() OVER (ORDER BY "
                                  "RedniBroj, ID) AS r "
                                  "FROM " +
                                  knjiga.Tablica("Stavke") +
                                  " WHERE ZaglavljeID = CAST(:stari AS uuid)) o ON o.ID = s.ID JOIN " +
                                  knjiga.Tablica("Stavke") +
                                  " n ON n.ZaglavljeID = CAST(:novi AS uuid) AND n.RedniBroj = o.r",
                              {{"stari", kljuc(zaglavljeID)}, {"novi", kljuc(novi)}});
        }
    });
    return novi;
}

} // namespace ledger::neprofitno
