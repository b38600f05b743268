/*
 * Saves, loads, prices, moves and deletes room reservations held in PoslovniPartneriKontakti. A
 * new row is inserted there almost empty and then filled through RecepcijaGosti by one shared
 * UPDATE, whose column list and parameter binding must stay in step; single and group saves both
 * run this inside a transaction. A clash of nights, whether found by the database or by the check
 * on the reservation mark, arrives as SQLSTATE 23P01 and leaves as EZauzeto with a message for the
 * user. The pricing functions keep no state: nights feed the price, and the price feeds the
 * reminder and the update when a reservation is moved.
 */
#include "reception/Rezervacije.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <cmath>

namespace reception {

namespace {

// A blank key becomes a null parameter, because PostgreSQL refuses to cast an empty string to
// uuid, while a null passes the cast and clears the column.
QVariant kljucParametra(const QString& id) {
    return id.trimmed().isEmpty() ? QVariant() : QVariant(id.trimmed());
}

// Dates go out as the start of the day, so stored stays carry no time of day; an invalid date is
// written as null.
QVariant datumParametra(const QDate& d) {
    return d.isValid() ? QVariant(d.startOfDay()) : QVariant();
}

// Amounts travel in their SQL text form, which is why the statements wrap these parameters in
// CAST(... AS numeric).
QVariant iznosParametra(rtl::Currency c) {
    return c.toSqlString();
}

// The refusal of the nights constraint turned into the user's message.
[[noreturn]] void baciZauzeto(ado::TADOConnection& conn, const QString& sobaID) {
    // The name is only decoration for the message: if this lookup fails too, the error is
    // swallowed and EZauzeto is still thrown with an empty name. Callers get here after leaving
    // UTransakciji, since PostgreSQL rejects further queries in a transaction that has already
    // failed.
    QString soba;
    try {
        soba = framework::Skalar(
                   conn, QStringLiteral("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = CAST(:id AS uuid)"),
                   {{QStringLiteral("id"), kljucParametra(sobaID)}})
                   .toString();
    } catch (const ado::EDatabaseError&) {
    }
    throw EZauzeto(PorukaZauzeto(soba));
}

// The nights constraint lets the rows of one reservation mark share a room; two reservation forms
// opened at once number their reservations alike, so a new row is refused here when its mark
// already holds one of its nights in that room. The saves of one mark wait for each other, so
// the later one sees the earlier.
void provjeriIstiBroj(ado::TADOConnection& conn, const PodaciRezervacije& r, const QDate& od,
                      const QDate& do_, const QString& sobaID) {
    // Without a mark, a room or at least one night there is nothing to compare. A row whose
    // PostotakZaCjenuSmjestaja is zero or less is let through as well, matching the query below,
    // which counts just the rows above zero.
    const QString broj = r.Rezervacija.trimmed();
    if (broj.isEmpty() || sobaID.trimmed().isEmpty() || r.PostotakZaCjenuSmjestaja.raw() <= 0 ||
        !od.isValid() || !do_.isValid() || do_ <= od)
        return;
    // The lock lasts until the transaction ends, so this function has to run inside the
    // transaction that writes the row; outside one it would be released at once. The mark is
    // lowercased here as in the query, so "a-1" and "A-1" wait for each other. Two marks with an
    // equal hash merely wait without need.
    framework::Skalar(
        conn, QStringLiteral("SELECT 1 FROM pg_advisory_xact_lock(hashtext('Rezervacija:' || lower(:r)))"),
        {{QStringLiteral("r"), broj}});
    // Ranges are half-open: the day of departure is not an occupied night. A stay from 1 to 5 June
    // and another from 5 to 8 June in one room do not overlap, while 4 to 8 June would, because
    // both hold the night of the 4th.
    const qlonglong zauzeto =
        framework::Skalar(
            conn,
            QStringLiteral(
                "SELECT count(*) FROM PoslovniPartneriKontakti WHERE lower(Rezervacija::text) = lower(:r)"
                " AND PoslovniPartnerID = CAST(:s AS uuid) AND PostotakZaCjenuSmjestaja > 0"
                " AND SmjestajOdDatuma IS NOT NULL AND SmjestajDoDatuma >= SmjestajOdDatuma"
                " AND tsrange(date_trunc('day', SmjestajOdDatuma), date_trunc('day', SmjestajDoDatuma),"
                " '[)') && tsrange(CAST(:od AS timestamp), CAST(:do AS timestamp), '[)')"),
            {{QStringLiteral("r"), broj},
             {QStringLiteral("s"), sobaID.trimmed()},
             {QStringLiteral("od"), od.startOfDay()},
             {QStringLiteral("do"), do_.startOfDay()}})
            .toLongLong();
    // Thrown with the state that jeZauzeto looks for, so callers handle this refusal and the one
    // from the database constraint in the same catch branch.
    if (zauzeto > 0)
        throw ado::EDatabaseError(QStringLiteral("Reservation mark already holds the room."),
                                  QStringLiteral("23P01"));
}

// 23P01 is PostgreSQL's exclusion_violation, the state reported when overlapping nights break the
// constraint.
bool jeZauzeto(const ado::EDatabaseError& e) {
    return e.sqlState() == QLatin1String("23P01");
}

// SET list shared by the single and the group save. Each placeholder here needs its line in
// postaviParametre, so a new column is added in both places and also in UcitajRezervaciju if it is
// to survive a load and save. The :ID of the WHERE clause is not part of it; the callers add and
// bind that themselves.
const QString kStupciUpisa = QStringLiteral(
    "PoslovnaJedinicaID = CAST(:PoslovnaJedinicaID AS uuid), PoslovniPartnerID = CAST(:PoslovniPartnerID AS "
    "uuid), "
    "VrstaUslugeID = CAST(:VrstaUslugeID AS uuid), DrzavaPrebivalistaID = CAST(:DrzavaPrebivalistaID AS "
    "uuid), "
    "TuristickaAgencijaID = CAST(:TuristickaAgencijaID AS uuid), CijenaValutaID = CAST(:CijenaValutaID AS "
    "uuid), "
    "PredujamValutaID = CAST(:PredujamValutaID AS uuid), DatumRezervacije = :DatumRezervacije, "
    "Rezervacija = :Rezervacija, OrganizacijskaJedinica = :OrganizacijskaJedinica, ImeIPrezime = "
    ":ImeIPrezime, "
    "Prezime = :Prezime, Ime = :Ime, MjestoPrebivalista = :MjestoPrebivalista, "
    "AdresaPrebivalista = :AdresaPrebivalista, RecepcijaOpis = :RecepcijaOpis, "
    "SmjestajOdDatuma = :SmjestajOdDatuma, SmjestajDoDatuma = :SmjestajDoDatuma, BrojOsoba = :BrojOsoba, "
    "PostotakZaCjenuSmjestaja = CAST(:PostotakZaCjenuSmjestaja AS numeric), "
    "JedinicnaCijena = CAST(:JedinicnaCijena AS numeric), Cijena = CAST(:Cijena AS numeric), "
    "PopustPosto = CAST(:PopustPosto AS numeric), IznosPredujma = CAST(:IznosPredujma AS numeric), "
    "CijenaUValuti = CAST(:CijenaUValuti AS numeric), PredujamUValuti = CAST(:PredujamUValuti AS numeric), "
    "CijenaTecajIznos = :CijenaTecajIznos, PredujamTecajIznos = :PredujamTecajIznos, "
    "SmjestajPlacaAgencija = :SmjestajPlacaAgencija");

// Period and room come as separate arguments, not from r, because a group save writes the same
// guest data with a different room and period for each entry. The values of r for those three
// fields are ignored here.
void postaviParametre(ado::TADOQuery& q, const PodaciRezervacije& r, const QDate& od, const QDate& do_,
                      const QString& sobaID) {
    const auto p = [&q](const char* ime, const QVariant& v) {
        q.Parameters.ParamByName(QLatin1String(ime)).SetValue(v);
    };
    p("PoslovnaJedinicaID", kljucParametra(r.PoslovnaJedinicaID));
    p("PoslovniPartnerID", kljucParametra(sobaID));
    p("VrstaUslugeID", kljucParametra(r.VrstaUslugeID));
    p("DrzavaPrebivalistaID", kljucParametra(r.DrzavaPrebivalistaID));
    p("TuristickaAgencijaID", kljucParametra(r.TuristickaAgencijaID));
    p("CijenaValutaID", kljucParametra(r.CijenaValutaID));
    p("PredujamValutaID", kljucParametra(r.PredujamValutaID));
    p("DatumRezervacije", datumParametra(r.DatumRezervacije));
    // A blank mark is stored as null, which keeps it out of the numbering in NoviBrojRezervacije
    // and out of the comparison in provjeriIstiBroj.
    p("Rezervacija", r.Rezervacija.trimmed().isEmpty() ? QVariant() : QVariant(r.Rezervacija.trimmed()));
    p("OrganizacijskaJedinica", (r.OrganizacijskaJedinica));
    p("ImeIPrezime", (r.ImeIPrezime));
    p("Prezime", (r.Prezime));
    p("Ime", (r.Ime));
    p("MjestoPrebivalista", (r.MjestoPrebivalista));
    p("AdresaPrebivalista", (r.AdresaPrebivalista));
    p("RecepcijaOpis", (r.RecepcijaOpis));
    p("SmjestajOdDatuma", datumParametra(od));
    p("SmjestajDoDatuma", datumParametra(do_));
    // An unknown number of persons stays null and is not turned into 0; UcitajRezervaciju keeps
    // the same distinction when reading.
    p("BrojOsoba", r.BrojOsoba ? QVariant(*r.BrojOsoba) : QVariant());
    p("PostotakZaCjenuSmjestaja", iznosParametra(r.PostotakZaCjenuSmjestaja));
    p("JedinicnaCijena", iznosParametra(r.JedinicnaCijena));
    p("Cijena", iznosParametra(r.Cijena));
    p("PopustPosto", iznosParametra(r.PopustPosto));
    p("IznosPredujma", iznosParametra(r.IznosPredujma));
    p("CijenaUValuti", iznosParametra(r.CijenaUValuti));
    p("PredujamUValuti", iznosParametra(r.PredujamUValuti));
    p("CijenaTecajIznos", r.CijenaTecajIznos);
    p("PredujamTecajIznos", r.PredujamTecajIznos);
    p("SmjestajPlacaAgencija", r.SmjestajPlacaAgencija ? 1 : 0);
}

} // namespace

// Ends by saying that nothing was saved, which also holds for a group: one clash undoes all its
// entries.
QString PorukaZauzeto(const QString& soba) {
    return QStringLiteral("Smještajna jedinica %1 je u tom razdoblju već rezervirana.").arg(soba.trimmed()) +
           kCRLF + QStringLiteral("Rezervacija nije spremljena.");
}

QString PorukaNijeMogucePobrisati() {
    return QStringLiteral("Rezervacija je prijavljena u sustav ili na eVisitor i nije je moguće izbrisati.");
}

// Takes the first word as Prezime and the rest as Ime, then joins them the other way round:
// "Horvat Ana Marija" gives Prezime "Horvat", Ime "Ana Marija" and ImeIPrezime "Ana Marija
// Horvat". A single word goes into Ime and leaves Prezime empty. OrganizacijskaJedinica keeps the
// trimmed name in its typed order.
ImeGosta InitImeIPrezime(const QString& naziv) {
    ImeGosta g;
    g.OrganizacijskaJedinica = naziv.trimmed();
    const qsizetype razmak = g.OrganizacijskaJedinica.indexOf(QLatin1Char(' '));
    if (razmak < 0) {
        g.Ime = g.OrganizacijskaJedinica;
    } else {
        g.Prezime = g.OrganizacijskaJedinica.left(razmak).trimmed();
        g.Ime = g.OrganizacijskaJedinica.mid(razmak + 1).trimmed();
    }
    g.ImeIPrezime = g.Ime + QLatin1Char(' ') + g.Prezime;
    return g;
}

// Counts nights, not calendar days: 1 to 4 June gives 3. An invalid date, equal dates or a
// reversed period give 0, so the result is never negative.
int BrojNocenja(const QDate& od, const QDate& do_) {
    if (!od.isValid() || !do_.isValid() || od >= do_)
        return 0;
    return static_cast<int>(od.daysTo(do_));
}

// Price of the whole stay: unit price times nights, less the discount. 50.00 for 3 nights is
// 150.00, and with a 10 percent discount 135.00. An empty service name is charged by nights, which
// PripremiPremjestanje relies on.
rtl::Currency IzracunajCijenu(rtl::Currency jedinicnaCijena, int nocenja, const QString& nazivUsluge,
                              std::optional<int> brojOsoba, rtl::Currency popustPosto) {
    // Services whose name begins with exactly "Dnevn", case included, are charged per person and
    // the nights are ignored: 5.00 for 4 persons is 20.00 however long the stay. An unknown number
    // of persons counts as one.
    const bool dnevna = nazivUsluge.left(5).trimmed() == QLatin1String("Dnevn");
    const long long faktor = dnevna ? (brojOsoba ? *brojOsoba : 1) : nocenja;
    rtl::Currency cijena = rtl::Currency::fromRaw(jedinicnaCijena.raw() * faktor);
    // Only a positive discount is applied; zero or a negative percentage leaves the price as
    // multiplied.
    if (popustPosto.raw() > 0)
        cijena = cijena - rtl::Currency::fromDouble(cijena.toDouble() * popustPosto.toDouble() / 100.0);
    return cijena;
}

// The reverse of IzracunajCijenu for services charged by nights: from the agreed total it finds
// the discount. With 50.00 for 3 nights the full price is 150.00, so a total of 135.00 gives (1 -
// 135 / 150) * 100 = 10 percent.
PopustUkupne PopustIzUkupneCijene(std::optional<rtl::Currency> jedinicnaCijena, int nocenja,
                                  rtl::Currency ukupna) {
    if (!jedinicnaCijena)
        return {};
    const double d = jedinicnaCijena->toDouble() * nocenja;
    const double e = ukupna.toDouble();
    // No nights, no price or no total means no discount can be derived; the check also keeps the
    // division below away from zero.
    if (d <= 0 || e <= 0)
        return {};
    // A total above the full price would need a negative discount, so the discount is set to zero
    // and the flag tells the caller about the case.
    if (e > d)
        return {rtl::Currency(), true};
    return {rtl::Currency::fromDouble((1.0 - e / d) * 100.0), false};
}

// Converts by multiplying with the rate and rounds to two decimals: 10.00 at a rate of 1.2346 is
// 12.346, stored as 12.35.
rtl::Currency IznosPoTecaju(rtl::Currency iznos, double tecaj) {
    return rtl::Currency::fromDouble(
        static_cast<double>(shell::ZaokruziNa(2, static_cast<long double>(iznos.toDouble()) * tecaj)));
}

// Gives the rate to use on a day, or nothing when the currency or date is missing or no positive
// rate is found. Callers must handle the empty result, as it does not mean a rate of 1.
std::optional<double> TecajValuteNaDan(ado::TADOConnection& conn, const QString& valutaID, const QDate& dan) {
    if (valutaID.isEmpty() || !dan.isValid())
        return std::nullopt;
    const QString oznaka =
        framework::Skalar(conn,
                          QStringLiteral("SELECT upper(TroslovnaOznaka) FROM FakturiranjeValute WHERE ID = "
                                         "CAST(:v AS uuid)"),
                          {{QStringLiteral("v"), valutaID}})
            .toString();
    // The domestic currency depends on the day of the reservation, not on today. When none is
    // found, the fallback follows Croatia's change to the euro: 31 December 2022 gives HRK, 1
    // January 2023 gives EUR.
    QString domaca = funkcije::OznakaDomaceValute(conn, dan.startOfDay()).toUpper();
    if (domaca.isEmpty())
        domaca = dan.year() >= 2023 ? QStringLiteral("EUR") : QStringLiteral("HRK");
    // The domestic currency needs no entry in the rate list. Both marks are in upper case, so the
    // comparison ignores case, and a currency without a mark is never taken as domestic.
    if (!oznaka.isEmpty() && oznaka == domaca)
        return 1.0;
    const QVariant t = documents::PravilaZaglavljaProdaje(conn).TecajNaDan(valutaID, dan);
    if (!t.isValid() || t.isNull() || t.toDouble() <= 0)
        return std::nullopt;
    return t.toDouble();
}

QString PorukaBezTecaja(const QString& oznakaValute, const QDate& dan) {
    return QStringLiteral("Za valutu %1 nema tečaja na dan %2 ni prije njega: upišite tečaj u "
                          "\"Recepcija > Matični podaci > Tečajevi\".")
        .arg(oznakaValute, dan.toString(QStringLiteral("dd.MM.yyyy.")));
}

// Proposes the next mark as unit, year and number, such as "A1-2024-18". It only reads and
// reserves nothing: two forms that ask before either one saves get the same number, which
// provjeriIstiBroj deals with at saving. A blank unit or a year of zero or less gives an empty
// string.
QString NoviBrojRezervacije(ado::TADOConnection& conn, const QString& oznakaJedinice, int godina) {
    if (oznakaJedinice.trimmed().isEmpty() || godina <= 0)
        return {};
    const QString g = QString::number(godina);
    // The part after the first "-" at or after the year's digits (from the first character
    // when the year does not occur), numeric rows only.
    const QVariant n = framework::Skalar(
        conn,
        QStringLiteral(
            "SELECT coalesce(max(CAST(ostatak AS bigint)), 0) + 1 FROM ("
            " SELECT CASE WHEN crta > 0 THEN substr(r, pocetak + crta) ELSE r END AS ostatak FROM ("
            "  SELECT r, pocetak, strpos(substr(r, pocetak), '-') AS crta FROM ("
            "   SELECT Rezervacija::text AS r, greatest(strpos(Rezervacija::text, :g), 1) AS pocetak"
            "     FROM PoslovniPartneriKontakti WHERE Rezervacija IS NOT NULL"
            "      AND extract(year FROM DatumRezervacije) = CAST(:g AS integer)) a) b) c"
            " WHERE ostatak ~ '^[0-9]{1,18}$'"),
        {{QStringLiteral("g"), g}});
    return oznakaJedinice.trimmed() + QLatin1Char('-') + g + QLatin1Char('-') +
           QString::number(n.toLongLong());
}

// Looks up the unit price for a unit, service and room in a price list that covers the whole
// period, from arrival to the end date. Zero means that no single price could be determined.
rtl::Currency DohvatiJedinicnuCijenuIzCjenika(ado::TADOConnection& conn, const QString& jedinicaID,
                                              const QString& uslugaID, const QString& sobaID, const QDate& od,
                                              const QDate& do_) {
    if (jedinicaID.trimmed().isEmpty() || uslugaID.trimmed().isEmpty() || sobaID.trimmed().isEmpty() ||
        !od.isValid())
        return {};
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // LIMIT 2 is enough to tell one match from several. With LIMIT 1 an ambiguous price list would
    // look like a clear answer to the count check below.
    q.SQL.SetText(
        QStringLiteral("SELECT s.CijenaSPDV FROM FakturiranjeCjenikStavke s"
                       " JOIN FakturiranjeCjenikZaglavlja z ON z.ID = s.ZaglavljeID"
                       " WHERE z.DatumOd::date <= :od AND z.DatumDo::date >= :do"
                       " AND z.PoslovnaJedinicaID = CAST(:pj AS uuid) AND s.RobaID = CAST(:roba AS uuid)"
                       " AND s.PoslovniPartnerID = CAST(:soba AS uuid) LIMIT 2"));
    q.Parameters.ParamByName(QStringLiteral("od")).SetValue(od);
    // Without a valid end date the list only has to cover the day of arrival.
    q.Parameters.ParamByName(QStringLiteral("do")).SetValue(do_.isValid() ? do_ : od);
    q.Parameters.ParamByName(QStringLiteral("pj")).SetValue(jedinicaID.trimmed());
    q.Parameters.ParamByName(QStringLiteral("roba")).SetValue(uslugaID.trimmed());
    q.Parameters.ParamByName(QStringLiteral("soba")).SetValue(sobaID.trimmed());
    q.Open();
    if (q.RecordCount() != 1)
        return {};
    return q.FieldByName(QStringLiteral("CijenaSPDV")).AsCurrency();
}

// Reads one reservation from the same RecepcijaGosti that the saves update. A blank or unknown ID
// gives nullopt, so a caller can tell a missing row from an empty one.
std::optional<PodaciRezervacije> UcitajRezervaciju(ado::TADOConnection& conn, const QString& id) {
    if (id.trimmed().isEmpty())
        return std::nullopt;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT * FROM RecepcijaGosti WHERE ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id.trimmed());
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const auto s = [&q](const char* ime) { return q.FieldByName(QLatin1String(ime)).AsString(); };
    const auto c = [&q](const char* ime) { return q.FieldByName(QLatin1String(ime)).AsCurrency(); };
    PodaciRezervacije r;
    r.ID = s("ID");
    r.PoslovnaJedinicaID = s("PoslovnaJedinicaID");
    r.PoslovniPartnerID = s("PoslovniPartnerID");
    r.VrstaUslugeID = s("VrstaUslugeID");
    r.DrzavaPrebivalistaID = s("DrzavaPrebivalistaID");
    r.TuristickaAgencijaID = s("TuristickaAgencijaID");
    r.CijenaValutaID = s("CijenaValutaID");
    r.PredujamValutaID = s("PredujamValutaID");
    r.DatumRezervacije = q.FieldByName(QStringLiteral("DatumRezervacije")).AsDate();
    r.Rezervacija = s("Rezervacija");
    r.OrganizacijskaJedinica = s("OrganizacijskaJedinica");
    r.ImeIPrezime = s("ImeIPrezime");
    r.Prezime = s("Prezime");
    r.Ime = s("Ime");
    r.MjestoPrebivalista = s("MjestoPrebivalista");
    r.AdresaPrebivalista = s("AdresaPrebivalista");
    r.RecepcijaOpis = s("RecepcijaOpis");
    r.SmjestajOdDatuma = q.FieldByName(QStringLiteral("SmjestajOdDatuma")).AsDate();
    r.SmjestajDoDatuma = q.FieldByName(QStringLiteral("SmjestajDoDatuma")).AsDate();
    // BrojOsoba is left unset for a null, because IzracunajCijenu treats an unknown number as one
    // person but a stored 0 as zero.
    if (!q.FieldByName(QStringLiteral("BrojOsoba")).IsNull())
        r.BrojOsoba = q.FieldByName(QStringLiteral("BrojOsoba")).AsInteger();
    r.PostotakZaCjenuSmjestaja = c("PostotakZaCjenuSmjestaja");
    r.JedinicnaCijena = c("JedinicnaCijena");
    r.Cijena = c("Cijena");
    r.PopustPosto = c("PopustPosto");
    r.IznosPredujma = c("IznosPredujma");
    r.CijenaUValuti = c("CijenaUValuti");
    r.PredujamUValuti = c("PredujamUValuti");
    r.CijenaTecajIznos = q.FieldByName(QStringLiteral("CijenaTecajIznos")).AsFloat();
    r.PredujamTecajIznos = q.FieldByName(QStringLiteral("PredujamTecajIznos")).AsFloat();
    r.SmjestajPlacaAgencija = q.FieldByName(QStringLiteral("SmjestajPlacaAgencija")).AsBoolean();
    return r;
}

// Inserts when r.ID is blank, otherwise updates that row, and returns the key in both cases, so
// the caller can go on editing a new reservation. A clash of nights comes out as EZauzeto, other
// database errors unchanged.
QString SpremiRezervaciju(ado::TADOConnection& conn, const PodaciRezervacije& r) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    const bool nova = r.ID.trimmed().isEmpty();
    // The key is drawn before the transaction starts, so the INSERT and the prepared UPDATE can
    // both use it.
    const QString id =
        nova ? framework::Skalar(conn, QStringLiteral("SELECT CAST(gen_random_uuid() AS text)")).toString()
             : r.ID.trimmed();
    // A new row is made with its key first and given its values by the same update, in one
    // transaction.
    q.SQL.SetText(QStringLiteral("UPDATE RecepcijaGosti SET ") + kStupciUpisa +
                  QStringLiteral(" WHERE ID = CAST(:ID AS uuid)"));
    postaviParametre(q, r, r.SmjestajOdDatuma, r.SmjestajDoDatuma, r.PoslovniPartnerID);
    q.Parameters.ParamByName(QStringLiteral("ID")).SetValue(id);
    try {
        framework::UTransakciji(conn, [&] {
            if (nova) {
                // Must come before the INSERT and inside the transaction, so that the lock on the
                // mark is held until the new row is committed. Changes to an existing row do not
                // pass through this check.
                provjeriIstiBroj(conn, r, r.SmjestajOdDatuma, r.SmjestajDoDatuma, r.PoslovniPartnerID);
                framework::Izvrsi(
                    conn,
                    QStringLiteral("INSERT INTO PoslovniPartneriKontakti (ID) VALUES (CAST(:id AS uuid))"),
                    {{QStringLiteral("id"), id}});
            }
            // Anything but one changed row is an error: an existing reservation may have been
            // deleted meanwhile, and a new one must not remain as a bare key.
            if (q.ExecSQL() != 1)
                throw ado::rowNotFoundError();
        });
    } catch (const ado::EDatabaseError& e) {
        if (jeZauzeto(e))
            baciZauzeto(conn, r.PoslovniPartnerID);
        throw;
    }
    return id;
}

// Writes one new row per entry of the list, all with the guest data and mark of r, and returns how
// many were written. It is one transaction, so a missing room or a clash in one entry leaves none
// of them; an empty list gives 0. r.ID is not used.
int SpremiGrupnuRezervaciju(ado::TADOConnection& conn, const PodaciRezervacije& r,
                            const QVector<recListaGrupnaRezervacija>& lista) {
    int upisano = 0;
    // Declared outside the transaction so that the catch branch still knows which room was being
    // written when the clash occurred.
    QString sobaID;
    try {
        framework::UTransakciji(conn, [&] {
            for (const recListaGrupnaRezervacija& e : lista) {
                sobaID =
                    framework::Skalar(conn,
                                      QStringLiteral("SELECT CAST(ID AS text) FROM PoslovniPartneri"
                                                     " WHERE Naziv1 = :n AND SmjestajnaJedinica = 1 LIMIT 1"),
                                      {{QStringLiteral("n"), e.Soba.trimmed()}})
                        .toString();
                // Entries name their room by text, so a name that matches no accommodation unit
                // stops the whole group before its row is inserted.
                if (sobaID.isEmpty())
                    throw ado::EDatabaseError(
                        QStringLiteral("Smještajna jedinica \"%1\" ne postoji.").arg(e.Soba.trimmed()));
                // Also catches clashes within the list itself: entries share one mark, which the
                // nights constraint would let through, but the rows written earlier in this
                // transaction are already visible to the check. Taking the same lock again within
                // a transaction does not block.
                provjeriIstiBroj(conn, r, e.SmjestajOdDatuma, e.SmjestajDoDatuma, sobaID);
                const QString id =
                    framework::Skalar(
                        conn,
                        QStringLiteral("INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID)"
                                       " VALUES (CAST(:s AS uuid)) RETURNING CAST(ID AS text)"),
                        {{QStringLiteral("s"), sobaID}})
                        .toString();
                ado::TADOQuery q;
                q.SetConnection(&conn);
                q.SQL.SetText(QStringLiteral("UPDATE RecepcijaGosti SET ") + kStupciUpisa +
                              QStringLiteral(" WHERE ID = CAST(:ID AS uuid)"));
                postaviParametre(q, r, e.SmjestajOdDatuma, e.SmjestajDoDatuma, sobaID);
                q.Parameters.ParamByName(QStringLiteral("ID")).SetValue(id);
                q.ExecSQL();
                ++upisano;
            }
        });
    } catch (const ado::EDatabaseError& e) {
        if (jeZauzeto(e))
            baciZauzeto(conn, sobaID);
        throw;
    }
    return upisano;
}

// Prepares a move without writing anything: it works out the new price and the reminder text to
// show, while PromjeniPodatkeZaRezervaciju does the update. postoji stays as initialised when the
// row is not found.
PremjestanjeRezervacije PripremiPremjestanje(ado::TADOConnection& conn, const QString& id,
                                             const QString& staraSoba, const QString& novaSoba,
                                             const QDate& od, const QDate& do_) {
    PremjestanjeRezervacije p;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT SmjestajOdDatuma, SmjestajDoDatuma, JedinicnaCijena, PopustPosto"
                                 " FROM PoslovniPartneriKontakti WHERE ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id.trimmed());
    q.Open();
    if (q.IsEmpty())
        return p;
    p.postoji = true;
    p.nocenja = BrojNocenja(od, do_);
    const ado::TField& jc = q.FieldByName(QStringLiteral("JedinicnaCijena"));
    const rtl::Currency popust = q.FieldByName(QStringLiteral("PopustPosto")).AsCurrency();
    // Without a unit price there is nothing to recalculate, so neither a new price nor a reminder
    // is set.
    if (jc.IsNull())
        return p;
    // Empty service name and no number of persons: a moved reservation is always priced by nights
    // here, with the discount stored in its row.
    p.novaCijena = IzracunajCijenu(jc.AsCurrency(), p.nocenja, {}, std::nullopt, popust);
    if (p.novaCijena.raw() == 0)
        return p;
    const QString rep = QStringLiteral("Prodajna cijena je ") + shell::FormatirajIznos(p.novaCijena, 2) +
                        kCRLF + QStringLiteral("(") + shell::FormatirajIznos(jc.AsCurrency(), 2) +
                        QStringLiteral(" * ") + QString::number(p.nocenja) +
                        QStringLiteral(" dana (popust ") + QString::number(popust.toDouble()) +
                        QStringLiteral("%))") + kCRLF;
    // A change of room takes precedence, and its text also covers a change of dates made at the
    // same time. If neither room nor period differs, the reminder is left unset although the price
    // has been calculated.
    if (staraSoba.trimmed() != novaSoba.trimmed())
        p.podsjetnik = QStringLiteral("Došlo je do promjene smještajne jedinice.") + kCRLF +
                       QStringLiteral("Obavezno provjerite prodajne cijene.") + kCRLF + rep;
    else if (q.FieldByName(QStringLiteral("SmjestajOdDatuma")).AsDate() != od ||
             q.FieldByName(QStringLiteral("SmjestajDoDatuma")).AsDate() != do_)
        p.podsjetnik = QStringLiteral("Obavezno provjerite prodajne cijene.") + kCRLF + rep;
    return p;
}

// Writes the move in one statement. A novaCijena of zero keeps the stored price, which fits
// PripremiPremjestanje when it could not calculate one. Returns false when a key or room name is
// blank or when no row was changed.
bool PromjeniPodatkeZaRezervaciju(ado::TADOConnection& conn, const QString& id, const QString& novaSoba,
                                  const QDate& od, const QDate& do_, rtl::Currency novaCijena) {
    if (id.trimmed().isEmpty() || novaSoba.trimmed().isEmpty())
        return false;
    try {
        // The room by its name: two partners of one name leave the row as it was.
        return framework::Izvrsi(
                   conn,
                   QStringLiteral(
                       "UPDATE PoslovniPartneriKontakti SET SmjestajOdDatuma = :od, SmjestajDoDatuma = :do,"
                       " Cijena = CASE WHEN CAST(:c AS numeric) <> 0 THEN CAST(:c AS numeric) ELSE Cijena "
                       "END,"
                       " PoslovniPartnerID = p.ID"
                       " FROM (SELECT min(CAST(ID AS text)) AS ID FROM PoslovniPartneri WHERE Naziv1 = :soba"
                       "       HAVING count(*) = 1) n JOIN PoslovniPartneri p ON CAST(p.ID AS text) = n.ID"
                       " WHERE PoslovniPartneriKontakti.ID = CAST(:id AS uuid)"),
                   {{QStringLiteral("od"), od.startOfDay()},
                    {QStringLiteral("do"), do_.startOfDay()},
                    {QStringLiteral("c"), novaCijena.toSqlString()},
                    {QStringLiteral("soba"), novaSoba.trimmed()},
                    {QStringLiteral("id"), id.trimmed()}}) == 1;
    } catch (const ado::EDatabaseError& e) {
        // novaSoba is already the room's name, so the message is built directly, without the
        // lookup that baciZauzeto makes from an ID.
        if (jeZauzeto(e))
            throw EZauzeto(PorukaZauzeto(novaSoba));
        throw;
    }
}

// A reservation may be deleted only while it is neither checked in nor checked out and has no
// eVisitorID; null flags count as 0. An unknown ID gives false too.
bool MozeSeObrisati(ado::TADOConnection& conn, const QString& id) {
    return framework::Skalar(
               conn,
               QStringLiteral("SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID = CAST(:id AS uuid)"
                              " AND coalesce(Prijavljen, 0) = 0 AND coalesce(Odjavljen, 0) = 0"
                              " AND eVisitorID IS NULL"),
               {{QStringLiteral("id"), id.trimmed()}})
               .toLongLong() > 0;
}

// Repeats the conditions of MozeSeObrisati inside the DELETE, because the guest may be checked in
// between that question and this call. The two conditions must be changed together. False means
// that no row was deleted.
bool ObrisiRezervaciju(ado::TADOConnection& conn, const QString& id) {
    return framework::Izvrsi(
               conn,
               QStringLiteral("DELETE FROM PoslovniPartneriKontakti WHERE ID = CAST(:id AS uuid)"
                              " AND coalesce(Prijavljen, 0) = 0 AND coalesce(Odjavljen, 0) = 0"
                              " AND eVisitorID IS NULL"),
               {{QStringLiteral("id"), id.trimmed()}}) == 1;
}

// Changes the colour alone, without the full update of a save; false means that there is no row
// with this ID.
bool PostaviBoju(ado::TADOConnection& conn, const QString& id, const QString& boja) {
    return framework::Izvrsi(conn,
                             QStringLiteral("UPDATE PoslovniPartneriKontakti SET RezervacijeBoja = :b"
                                            " WHERE ID = CAST(:id AS uuid)"),
                             {{QStringLiteral("b"), boja}, {QStringLiteral("id"), id.trimmed()}}) == 1;
}

} // namespace reception
