/*
 * Carries a guest's stay through check-in, check-out and the guest book as a map from column name
 * to value. One column table drives the loading, the casting of parameters and the writing, so a
 * loaded row can be changed and stored whole. The path is to load or create a row, prepare its
 * defaults, check it and save it; the two saving functions repeat their check and throw its
 * message. A new key is inserted into PoslovniPartneriKontakti, and the values are then written
 * through RecepcijaGosti in the same transaction.
 */
#include "reception/Prijave.h"

#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "funkcije/Recepcija.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/Rezervacije.h"

#include <stdexcept>
#include <utility>

namespace reception {

namespace {

struct Stupac {
    const char* ime;
    const char* tip;
};

// Every column the three screens edit, with the type its parameter is cast to.
const std::pair<QString, QString>* stupci(int& broj) {
    // The one list behind StupciPrijave, UcitajPrijavu and upisi: a column added here is loaded
    // and written with the rest. Its type ends up in the CAST of the update, decides how
    // UcitajPrijavu reads the column and how parametar converts the value.
    static const Stupac popis[] = {
        {"PoslovnaJedinicaID", "uuid"},
        {"KnjigaGostijuDatum", "timestamp"},
        {"KnjigaGostijuRedniBroj", "integer"},
        {"Ime", "citext"},
        {"Prezime", "citext"},
        {"SrednjeIme", "citext"},
        {"OrganizacijskaJedinica", "citext"},
        {"ImeIPrezime", "citext"},
        {"Rezervacija", "citext"},
        {"DatumRezervacije", "timestamp"},
        {"SmjestajOdDatuma", "timestamp"},
        {"SmjestajDoDatuma", "timestamp"},
        {"PoslovniPartnerID", "uuid"},
        {"VrstaUslugeID", "uuid"},
        {"BrojOsoba", "integer"},
        {"JedinicnaCijena", "numeric"},
        {"Cijena", "numeric"},
        {"PopustPosto", "numeric"},
        {"PostotakZaCjenuSmjestaja", "numeric"},
        {"IznosPredujma", "numeric"},
        {"BoravakOdDatuma", "timestamp"},
        {"Prijavljen", "kwbit"},
        {"BoravakDoDatuma", "timestamp"},
        {"Odjavljen", "kwbit"},
        {"Spol", "citext"},
        {"DatumRodjenja", "timestamp"},
        {"MjestoRodjenja", "citext"},
        {"DrzavaRodjenjaID", "uuid"},
        {"DrzavljanstvoID", "uuid"},
        {"DrzavaPrebivalistaID", "uuid"},
        {"AdresaPrebivalista", "citext"},
        {"MjestoPrebivalista", "citext"},
        {"VrstaOsobnogDokumentaID", "uuid"},
        {"BrojOsobnogDokumenta", "citext"},
        {"Telefon", "citext"},
        {"EMail", "citext"},
        {"DatumUlaskaUEU", "timestamp"},
        {"GranicniPrijelazID", "uuid"},
        {"OrganizacijaDolaskaID", "uuid"},
        {"TuristickaAgencijaID", "uuid"},
        {"SmjestajPlacaAgencija", "kwbit"},
        {"KategorijaBoravisnePristojbeID", "uuid"},
        {"Napomena", "citext"},
        {"RacunZaSmjestaj", "kwbit"},
    };
    // Built on the first call and kept until the program ends, so the returned pointer stays
    // valid; the length goes out through broj.
    static const auto parovi = [] {
        QList<std::pair<QString, QString>> l;
        for (const Stupac& s : popis)
            l.append({QString::fromLatin1(s.ime), QString::fromLatin1(s.tip)});
        return l;
    }();
    broj = static_cast<int>(parovi.size());
    return parovi.constData();
}

// Blanks count as empty, like null or a missing column. A number 0 does not, since its text is
// "0".
bool prazno(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

QString tekst(const RedPrijave& r, const QString& s) {
    return r.value(s).toString().trimmed();
}

// A bare date becomes the start of its day, so that dates and moments can be compared. A missing
// value gives an invalid moment, which the checks read as not entered.
QDateTime trenutak(const RedPrijave& r, const QString& s) {
    const QVariant v = r.value(s);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    return v.toDateTime();
}

// A flag may be held as a bool or as a number, so both are read; null counts as not set.
bool oznaceno(const RedPrijave& r, const QString& s) {
    const QVariant v = r.value(s);
    return !v.isNull() && (v.typeId() == QMetaType::Bool ? v.toBool() : v.toInt() != 0);
}

// Brings a value to the form its cast accepts. Blank keys and amounts become null, because
// PostgreSQL cannot cast an empty text to uuid or numeric; blank texts are stored as null too. An
// amount typed as "12,50" is sent as "12.50", and a flag as 1 or 0. Integers pass unchanged.
QVariant parametar(const QVariant& v, const QString& tip) {
    if (v.isNull())
        return {};
    if (tip == QLatin1String("kwbit"))
        return (v.typeId() == QMetaType::Bool ? v.toBool() : v.toInt() != 0) ? 1 : 0;
    if (tip == QLatin1String("uuid") || tip == QLatin1String("citext"))
        return v.toString().trimmed().isEmpty() ? QVariant() : QVariant(v.toString().trimmed());
    if (tip == QLatin1String("timestamp"))
        return v.typeId() == QMetaType::QDate ? QVariant(v.toDate().startOfDay()) : v;
    if (tip == QLatin1String("numeric"))
        return v.toString().trimmed().isEmpty() ? QVariant()
                                                : QVariant(v.toString().trimmed().replace(',', '.'));
    return v;
}

// Without a guest-book date the year is that of 30 December 1899, the zero moment the checks below
// use for a missing date.
int godinaKnjige(const RedPrijave& r) {
    const QDateTime d = trenutak(r, QStringLiteral("KnjigaGostijuDatum"));
    return d.isValid() ? d.date().year() : 1899;
}

} // namespace

// The ID is not among these names: it is the key, which UcitajPrijavu adds by itself and upisi
// uses only to find the row.
const QStringList& StupciPrijave() {
    static const QStringList imena = [] {
        QStringList l;
        int n = 0;
        const auto* s = stupci(n);
        for (int i = 0; i < n; ++i)
            l.append(s[i].first);
        return l;
    }();
    return imena;
}

// Numbering starts again each year. With 57 as the year's highest number the result is 58; a year
// without entries has a null maximum, which COALESCE turns into 0, so the result is 1. The number
// is not reserved: someone else may store it first, which is why SpremiPrijavu tests it again.
int SljedeciRedniBrojKnjige(ado::TADOConnection& conn, int godina) {
    return framework::Skalar(
               conn,
               QStringLiteral("SELECT COALESCE(MAX(KnjigaGostijuRedniBroj), 0) + 1 FROM "
                              "PoslovniPartneriKontakti WHERE KnjigaGostijuRedniBroj IS NOT NULL"
                              " AND EXTRACT(YEAR FROM KnjigaGostijuDatum) = :g"),
               {{QStringLiteral("g"), godina}})
        .toInt();
}

// osimID leaves out the row being edited, so that its own number does not count as taken. An empty
// one is sent as null, and then every row counts.
bool RedniBrojKnjigeZauzet(ado::TADOConnection& conn, int broj, int godina, const QString& osimID) {
    return framework::Skalar(
               conn,
               QStringLiteral("SELECT count(*) FROM PoslovniPartneriKontakti WHERE "
                              "KnjigaGostijuRedniBroj = :b AND EXTRACT(YEAR FROM KnjigaGostijuDatum) = :g"
                              " AND (CAST(:osim AS uuid) IS NULL OR ID <> CAST(:osim AS uuid))"),
               {{QStringLiteral("b"), broj},
                {QStringLiteral("g"), godina},
                {QStringLiteral("osim"), osimID.isEmpty() ? QVariant() : QVariant(osimID)}})
               .toLongLong() > 0;
}

// Counts full years. For someone born on 20 June 2012 the difference on 19 June 2024 is 12, less
// one before the birthday, so 11 and mark "1"; a day later it is 12 and mark "2". From 18 on the
// mark is "14".
QString OznakaKategorijePoDobi(const QDate& rodjen, const QDate& danas) {
    int dob = danas.year() - rodjen.year();
    // Someone born on 29 February grows a year older on 1 March when the year has no such day.
    if (danas.month() < rodjen.month() || (danas.month() == rodjen.month() && danas.day() < rodjen.day()))
        --dob;
    if (dob < 12)
        return QStringLiteral("1");
    if (dob < 18)
        return QStringLiteral("2");
    return QStringLiteral("14");
}

// The value is bound as a parameter, while the names are placed in the text because SQL takes no
// parameters for tables and columns. If several rows match, the lowest key wins, so repeated calls
// agree; no match gives an empty text.
QString IDPoNazivu(ado::TADOConnection& conn, const QString& tablica, const QString& stupac,
                   const QString& vrijednost) {
    // The table and column come from this file's callers, never from the user.
    return framework::Skalar(
               conn,
               QStringLiteral("SELECT CAST(ID AS text) FROM %1 WHERE %2 = :v ORDER BY ID LIMIT 1")
                   .arg(tablica, stupac),
               {{QStringLiteral("v"), vrijednost}})
        .toString();
}

// Empty for an invalid birth date, and also when the register has no category with the mark;
// SpremiPrijavu then leaves the category unset.
QString KategorijaPoDobi(ado::TADOConnection& conn, const QDate& rodjen, const QDate& danas) {
    if (!rodjen.isValid())
        return {};
    return IDPoNazivu(conn, QStringLiteral("KategorijeBoravisnePristojbe"), QStringLiteral("Oznaka"),
                      OznakaKategorijePoDobi(rodjen, danas));
}

// The two composed names differ in order: ImeIPrezime starts with the given name,
// OrganizacijskaJedinica with the surname. While either part is missing nothing changes, so a
// half-typed guest does not overwrite the names already there.
void PostaviNazive(RedPrijave& r) {
    const QString ime = tekst(r, QStringLiteral("Ime"));
    const QString prezime = tekst(r, QStringLiteral("Prezime"));
    if (ime.isEmpty() || prezime.isEmpty())
        return;
    r[QStringLiteral("ImeIPrezime")] = ime + QLatin1Char(' ') + prezime;
    r[QStringLiteral("OrganizacijskaJedinica")] = prezime + QLatin1Char(' ') + ime;
}

// The reverse of PostaviNazive, for a row that has only the composed name. It runs only when both
// parts are empty, so a part that was entered is not replaced; ImeIPrezime too is filled only when
// blank.
void RazdijeliNaziv(RedPrijave& r) {
    const QString naziv = tekst(r, QStringLiteral("OrganizacijskaJedinica")).trimmed();
    if (naziv.isEmpty() || !tekst(r, QStringLiteral("Ime")).trimmed().isEmpty() ||
        !tekst(r, QStringLiteral("Prezime")).trimmed().isEmpty())
        return;
    const ImeGosta g = InitImeIPrezime(naziv);
    r[QStringLiteral("Ime")] = g.Ime;
    r[QStringLiteral("Prezime")] = g.Prezime;
    if (tekst(r, QStringLiteral("ImeIPrezime")).trimmed().isEmpty())
        r[QStringLiteral("ImeIPrezime")] = g.ImeIPrezime;
}

// The reservation mark itself makes a stay a walk-in. It is compared trimmed and without regard to
// case, so a retyped mark still counts.
bool JeWalkIn(const RedPrijave& r) {
    return tekst(r, QStringLiteral("Rezervacija")).compare(kWalkIn, Qt::CaseInsensitive) == 0;
}

// Overwrites the price of a walk-in with persons times kCijenaWalkInaPoOsobi, so the number of
// persons has to be set before the call. A count that is empty, unreadable or below 1 leaves the
// price as it stands.
void PostaviCijenuWalkIna(RedPrijave& r) {
    if (!JeWalkIn(r))
        return;
    bool broj = false;
    const int osoba = tekst(r, QStringLiteral("BrojOsoba")).toInt(&broj);
    if (broj && osoba > 0)
        r[QStringLiteral("Cijena")] = double(osoba * kCijenaWalkInaPoOsobi);
}

// Stops at the first failure, so the order of the tests is the order in which the user is led:
// first the page Osnovno, then Dodatno. The message, page and column come back together, which
// lets a screen show the field at fault. An empty result means accepted, and SpremiPrijavu tests
// it as a condition.
OdbijenaPrijava ProvjeriPrijavu(const RedPrijave& r) {
    const QString osnovno = QStringLiteral("Osnovno");
    const QString dodatno = QStringLiteral("Dodatno");
    const auto nema = [&r](const char* s) { return prazno(r.value(QString::fromLatin1(s))); };
    // The walk-in's placeholder is no document number or place of residence for the guest book.
    const auto nemaIsprave = [&r, &nema](const char* s) {
        const QString v = r.value(QString::fromLatin1(s)).toString().trimmed();
        return nema(s) || v.compare(kWalkIn, Qt::CaseInsensitive) == 0;
    };
    if (nema("PoslovnaJedinicaID"))
        return {QStringLiteral("Morate upisati poslovnu jedinicu."), osnovno,
                QStringLiteral("PoslovnaJedinicaID")};
    if (nema("KnjigaGostijuDatum"))
        return {QStringLiteral("Morate upisati datum."), osnovno, QStringLiteral("KnjigaGostijuDatum")};
    // A walk-in may have no guest-book number. For others toInt gives 0 for a missing or
    // unreadable number, which is refused like a 0 that was typed.
    if (!JeWalkIn(r) && r.value(QStringLiteral("KnjigaGostijuRedniBroj")).toInt() < 1)
        return {QStringLiteral("Unesite redni broj veći od nula."), osnovno,
                QStringLiteral("KnjigaGostijuRedniBroj")};
    if (nema("OrganizacijskaJedinica"))
        return {QStringLiteral("Morate upisati naziv."), osnovno, QStringLiteral("OrganizacijskaJedinica")};
    if (nema("ImeIPrezime"))
        return {QStringLiteral("Morate upisati naziv 2."), osnovno, QStringLiteral("ImeIPrezime")};
    if (nema("PoslovniPartnerID"))
        return {QStringLiteral("Unesite smještajnu jedinicu."), osnovno, QStringLiteral("PoslovniPartnerID")};
    if (nema("VrstaUslugeID"))
        return {QStringLiteral("Morate upisati uslugu."), osnovno, QStringLiteral("VrstaUslugeID")};
    const QDateTime od = trenutak(r, QStringLiteral("SmjestajOdDatuma"));
    const QDateTime do_ = trenutak(r, QStringLiteral("SmjestajDoDatuma"));
    // A missing date counts as 30 December 1899. An arrival without a departure is therefore
    // refused, while a departure alone, or neither, passes.
    if ((do_.isValid() ? do_ : QDateTime(QDate(1899, 12, 30), QTime(0, 0))) <
        (od.isValid() ? od : QDateTime(QDate(1899, 12, 30), QTime(0, 0))))
        return {QStringLiteral("Smještaj \"Od datuma\" je veći od smještaja \"Do datuma\"."), osnovno,
                QStringLiteral("SmjestajOdDatuma")};
    const QDateTime bOd = trenutak(r, QStringLiteral("BoravakOdDatuma"));
    const QDateTime bDo = trenutak(r, QStringLiteral("BoravakDoDatuma"));
    // Only the days are compared. PripremiPrijavu copies the departure from the booked date, which
    // may be midnight: arriving at 15:00 on a day whose copied departure reads 00:00 must still
    // pass.
    if (bOd.isValid() && bDo.isValid() && bDo.date() < bOd.date())
        return {QStringLiteral("Boravak \"Od datuma\" je veći od boravka \"Do datuma\"."), osnovno,
                QStringLiteral("BoravakOdDatuma")};
    // Only a missing price is refused; 0 counts as entered.
    if (nema("Cijena"))
        return {QStringLiteral("Unesite cijenu."), osnovno, QStringLiteral("Cijena")};
    if (nema("DatumRodjenja"))
        return {QStringLiteral("Unesite datum rođenja."), dodatno, QStringLiteral("DatumRodjenja")};
    if (nema("DrzavljanstvoID"))
        return {QStringLiteral("Unesite državljanstvo."), dodatno, QStringLiteral("DrzavljanstvoID")};
    if (nema("DrzavaPrebivalistaID"))
        return {QStringLiteral("Unesite državu prebivališta."), dodatno,
                QStringLiteral("DrzavaPrebivalistaID")};
    if (nema("OrganizacijaDolaskaID"))
        return {QStringLiteral("Unesite organizaciju dolaska."), dodatno,
                QStringLiteral("OrganizacijaDolaskaID")};
    if (nema("VrstaOsobnogDokumentaID"))
        return {QStringLiteral("Unesite vrstu osobnog dokumenta."), dodatno,
                QStringLiteral("VrstaOsobnogDokumentaID")};
    if (nemaIsprave("BrojOsobnogDokumenta"))
        return {QStringLiteral("Unesite broj osobnog dokumenta."), dodatno,
                QStringLiteral("BrojOsobnogDokumenta")};
    if (nemaIsprave("MjestoPrebivalista"))
        return {QStringLiteral("Unesite mjesto prebivališta."), dodatno,
                QStringLiteral("MjestoPrebivalista")};
    return {};
}

// Unlike ProvjeriPrijavu, this gathers every failure into one message, a line for each.
OdbijenaPrijava ProvjeriOdjavu(const RedPrijave& r) {
    OdbijenaPrijava o;
    o.stranica = QStringLiteral("Osnovno");
    // The text grows but the column is overwritten, so the last failure names the field: with an
    // empty name and a number of 0 it is KnjigaGostijuRedniBroj.
    const auto dodaj = [&o](const QString& redak, const char* polje) {
        o.poruka += redak + kCRLF;
        o.polje = QString::fromLatin1(polje);
    };
    if (prazno(r.value(QStringLiteral("OrganizacijskaJedinica"))))
        dodaj(QStringLiteral("- Morate upisati naziv."), "OrganizacijskaJedinica");
    if (prazno(r.value(QStringLiteral("ImeIPrezime"))))
        dodaj(QStringLiteral("- Morate upisati naziv 2."), "ImeIPrezime");
    if (prazno(r.value(QStringLiteral("PoslovniPartnerID"))))
        dodaj(QStringLiteral("- Unesite smještajnu jedinicu."), "PoslovniPartnerID");
    const QDateTime nula(QDate(1899, 12, 30), QTime(0, 0));
    const QDateTime od = trenutak(r, QStringLiteral("SmjestajOdDatuma"));
    const QDateTime do_ = trenutak(r, QStringLiteral("SmjestajDoDatuma"));
    // Same rule as at check-in: a missing date counts as the zero moment, so an arrival without a
    // departure fails.
    if ((do_.isValid() ? do_ : nula) < (od.isValid() ? od : nula))
        dodaj(QStringLiteral("- Smještaj \"Od datuma\" je veći od smještaja \"Do datuma\"."),
              "SmjestajOdDatuma");
    const QDateTime bOd = trenutak(r, QStringLiteral("BoravakOdDatuma"));
    const QDateTime bDo = trenutak(r, QStringLiteral("BoravakDoDatuma"));
    // Here the time counts, not just the day: a departure at 10:00 after an arrival at 15:00 on
    // the same day is refused.
    if (bOd.isValid() && bDo.isValid() && bDo < bOd)
        dodaj(QStringLiteral("- Boravak \"Od datuma\" je veći od boravka \"Do datuma\"."), "BoravakDoDatuma");
    // A mark needs its moment, here and for Odjavljen below. A moment without the mark is let
    // through.
    if (oznaceno(r, QStringLiteral("Prijavljen")) && !bOd.isValid())
        dodaj(QStringLiteral("- Ne može biti označena prijava boravka, ako nije upisano \"Od datuma\"."),
              "Prijavljen");
    if (oznaceno(r, QStringLiteral("Odjavljen")) && !bDo.isValid())
        dodaj(QStringLiteral("- Ne može biti označena odjava boravka, ako nije upisano \"Do datuma\"."),
              "Odjavljen");
    if (r.value(QStringLiteral("KnjigaGostijuRedniBroj")).toInt() < 1)
        dodaj(QStringLiteral("- Unesite redni broj veći od nula."), "KnjigaGostijuRedniBroj");
    // The page was filled in at the start, so an accepted row has to return a fresh, empty result
    // and not o.
    if (o.poruka.isEmpty())
        return {};
    return o;
}

// The mildest of the three checks: it asks for the room and both names, and compares dates only
// when both are entered, so a row with open dates passes.
OdbijenaPrijava ProvjeriKnjiguGostiju(const RedPrijave& r) {
    const QString osnovno = QStringLiteral("Osnovno");
    if (prazno(r.value(QStringLiteral("PoslovniPartnerID"))))
        return {QStringLiteral("Unesite smještajnu jedinicu."), osnovno, QStringLiteral("PoslovniPartnerID")};
    if (prazno(r.value(QStringLiteral("OrganizacijskaJedinica"))))
        return {QStringLiteral("Unesite Naziv 1."), osnovno, QStringLiteral("OrganizacijskaJedinica")};
    if (prazno(r.value(QStringLiteral("ImeIPrezime"))))
        return {QStringLiteral("Unesite Naziv 2."), osnovno, QStringLiteral("ImeIPrezime")};
    const QDateTime od = trenutak(r, QStringLiteral("SmjestajOdDatuma"));
    const QDateTime do_ = trenutak(r, QStringLiteral("SmjestajDoDatuma"));
    if (od.isValid() && do_.isValid() && do_ < od)
        return {QStringLiteral("Smještaj \"Od datuma\" je veći od smještaja \"Do datuma\"."), osnovno,
                QStringLiteral("SmjestajOdDatuma")};
    const QDateTime bOd = trenutak(r, QStringLiteral("BoravakOdDatuma"));
    const QDateTime bDo = trenutak(r, QStringLiteral("BoravakDoDatuma"));
    if (bOd.isValid() && bDo.isValid() && bDo < bOd)
        return {QStringLiteral("Boravak \"Od datuma\" je veći od boravka \"Do datuma\"."), osnovno,
                QStringLiteral("BoravakOdDatuma")};
    return {};
}

// A blank key and a key without a row both give nullopt, so the caller need not tell them apart. A
// key that is not a valid uuid makes the cast fail in the database instead.
std::optional<RedPrijave> UcitajPrijavu(ado::TADOConnection& conn, const QString& id) {
    if (id.trimmed().isEmpty())
        return std::nullopt;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Amounts as numbers, keys as text.
    int n = 0;
    const auto* s = stupci(n);
    QStringList izrazi;
    // The alias gives each cast column its own name back; the reading loop below finds the fields
    // by that name.
    for (int i = 0; i < n; ++i)
        izrazi << (s[i].second == QLatin1String("numeric")
                       ? QStringLiteral("CAST(%1 AS double precision) AS %1").arg(s[i].first)
                   : s[i].second == QLatin1String("uuid")
                       ? QStringLiteral("CAST(%1 AS text) AS %1").arg(s[i].first)
                       : s[i].first);
    q.SQL.SetText(QStringLiteral("SELECT CAST(ID AS text) AS ID, ") + izrazi.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM RecepcijaGosti WHERE ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id.trimmed());
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    RedPrijave r;
    r[QStringLiteral("ID")] = q.FieldByName(QStringLiteral("ID")).AsString();
    for (int i = 0; i < n; ++i) {
        const QVariant v = q.FieldByName(s[i].first).Value();
        // Null columns are left out of the map, so contains() tells that there is a value, which
        // DaljnjaPrijava relies on. Nothing is lost on saving, since upisi writes null for a
        // missing column.
        if (!v.isNull())
            r[s[i].first] = v;
    }
    return r;
}

// The row gets no ID, and that is how SpremiPrijavu knows it as new. One sada serves the
// guest-book date, the year of the number and the arrival, so they agree even around midnight on
// New Year's Eve.
RedPrijave NovaPrijava(ado::TADOConnection& conn, const QString& poslovnaJedinicaID, const QDateTime& sada) {
    RedPrijave r;
    if (!poslovnaJedinicaID.trimmed().isEmpty())
        r[QStringLiteral("PoslovnaJedinicaID")] = poslovnaJedinicaID.trimmed();
    r[QStringLiteral("KnjigaGostijuDatum")] = sada;
    r[QStringLiteral("KnjigaGostijuRedniBroj")] = SljedeciRedniBrojKnjige(conn, sada.date().year());
    r[QStringLiteral("BoravakOdDatuma")] = sada;
    r[QStringLiteral("Prijavljen")] = 1;
    // The default way of arrival is found by its name. If the register has no such entry the
    // column stays empty, and ProvjeriPrijavu will ask for it.
    const QString osobno = IDPoNazivu(conn, QStringLiteral("TuristOrganizacijaDolaska"),
                                      QStringLiteral("Naziv"), QStringLiteral("Osobno"));
    if (!osobno.isEmpty())
        r[QStringLiteral("OrganizacijaDolaskaID")] = osobno;
    return r;
}

// Completes a stored reservation for check-in, filling what is blank and keeping what was entered,
// apart from the departure at the end. The guest-book date has to be set before the number,
// because the number is sought in the year of that date.
void PripremiPrijavu(ado::TADOConnection& conn, RedPrijave& r, const QDateTime& sada) {
    if (prazno(r.value(QStringLiteral("KnjigaGostijuDatum"))))
        r[QStringLiteral("KnjigaGostijuDatum")] = sada;
    if (r.value(QStringLiteral("KnjigaGostijuRedniBroj")).toInt() < 1)
        r[QStringLiteral("KnjigaGostijuRedniBroj")] = SljedeciRedniBrojKnjige(conn, godinaKnjige(r));
    if (prazno(r.value(QStringLiteral("BoravakOdDatuma"))))
        r[QStringLiteral("BoravakOdDatuma")] = sada;
    if (prazno(r.value(QStringLiteral("OrganizacijaDolaskaID")))) {
        const QString osobno = IDPoNazivu(conn, QStringLiteral("TuristOrganizacijaDolaska"),
                                          QStringLiteral("Naziv"), QStringLiteral("Osobno"));
        if (!osobno.isEmpty())
            r[QStringLiteral("OrganizacijaDolaskaID")] = osobno;
    }
    if (prazno(r.value(QStringLiteral("Prijavljen"))))
        r[QStringLiteral("Prijavljen")] = 1;
    // Set on every call, not only when blank: the planned departure follows the booked one, and
    // without a booked one it is cleared.
    r[QStringLiteral("BoravakDoDatuma")] = r.value(QStringLiteral("SmjestajDoDatuma"));
}

// Starts the row of another guest in the same booking. The dates, room, service and price are
// copied, the personal data are not, and no ID is set, so saving makes a new row. A template that
// cannot be found gives nullopt.
std::optional<RedPrijave> DaljnjaPrijava(ado::TADOConnection& conn, const QString& predlozakID) {
    const std::optional<RedPrijave> p = UcitajPrijavu(conn, predlozakID);
    if (!p)
        return std::nullopt;
    RedPrijave r;
    for (const char* s : {"KnjigaGostijuDatum", "SmjestajOdDatuma", "SmjestajDoDatuma", "BoravakOdDatuma",
                          "BoravakDoDatuma", "PoslovniPartnerID", "BrojOsoba", "VrstaUslugeID",
                          "PoslovnaJedinicaID", "Cijena", "PopustPosto", "Rezervacija", "DatumRezervacije"})
        if (p->contains(QString::fromLatin1(s)))
            r[QString::fromLatin1(s)] = p->value(QString::fromLatin1(s));
    // Comes after the copying because it needs the copied guest-book date: a template from last
    // December gets the next number of last year.
    r[QStringLiteral("KnjigaGostijuRedniBroj")] = SljedeciRedniBrojKnjige(conn, godinaKnjige(r));
    // With a share of 0 this row gets no bar on the planner, so the room is not drawn twice for
    // the same booking.
    r[QStringLiteral("PostotakZaCjenuSmjestaja")] = 0;
    r[QStringLiteral("Prijavljen")] = 1;
    const QString osobno = IDPoNazivu(conn, QStringLiteral("TuristOrganizacijaDolaska"),
                                      QStringLiteral("Naziv"), QStringLiteral("Osobno"));
    if (!osobno.isEmpty())
        r[QStringLiteral("OrganizacijaDolaskaID")] = osobno;
    return r;
}

// Each moment is set together with its mark, because ProvjeriOdjavu refuses a mark without a
// moment; a moment already entered leaves both as they are. A guest without an arrival gets the
// same sada for both, which passes, since the departure is not earlier than the arrival.
void PripremiOdjavu(RedPrijave& r, const QDateTime& sada) {
    if (prazno(r.value(QStringLiteral("BoravakOdDatuma")))) {
        r[QStringLiteral("BoravakOdDatuma")] = sada;
        r[QStringLiteral("Prijavljen")] = 1;
    }
    if (prazno(r.value(QStringLiteral("BoravakDoDatuma")))) {
        r[QStringLiteral("BoravakDoDatuma")] = sada;
        r[QStringLiteral("Odjavljen")] = 1;
    }
}

// Takes the number of persons from the booking's earliest row and subtracts the rows that carry
// such a number. A booking for 4 with one row gives 3, and with four rows 0; a fifth row would
// give -1. Without a matching row the difference is null and becomes 0.
int BrojPrijavaKojeNedostaju(ado::TADOConnection& conn, const QString& rezervacija, const QString& sobaID) {
    if (rezervacija.trimmed().isEmpty() || sobaID.trimmed().isEmpty())
        return 0;
    try {
        return framework::Skalar(
                   conn,
                   QStringLiteral(
                       "WITH r AS (SELECT BrojOsoba FROM PoslovniPartneriKontakti WHERE Rezervacija = :r "
                       "AND PoslovniPartnerID = CAST(:s AS uuid) AND BrojOsoba IS NOT NULL) "
                       "SELECT COALESCE((SELECT k.BrojOsoba FROM PoslovniPartneriKontakti k WHERE "
                       "k.Rezervacija = :r AND k.PoslovniPartnerID = CAST(:s AS uuid) AND k.BrojOsoba IS "
                       "NOT NULL ORDER BY k.InsertTime, k.ID LIMIT 1) - (SELECT count(*) FROM r), 0) AS "
                       "NedostajeBrPrijava"),
                   {{QStringLiteral("r"), rezervacija.trimmed()}, {QStringLiteral("s"), sobaID.trimmed()}})
            .toInt();
    } catch (const std::exception&) {
        // A failed query counts as nothing missing, so a caller cannot tell the two apart.
        return 0;
    }
}

// True when no row of the room starts on that day yet, so the first guest of an arrival gets the
// mark and the next ones do not. It must be asked before the new row is stored, or that row would
// count itself.
bool RacunZaSmjestaj(ado::TADOConnection& conn, const QString& sobaID, const QDate& od) {
    if (sobaID.trimmed().isEmpty() || !od.isValid())
        return false;
    return framework::Skalar(
               conn,
               QStringLiteral("SELECT count(*) AS InitBrojRacunaZaSmjestaj FROM PoslovniPartneriKontakti "
                              "WHERE PoslovniPartnerID = CAST(:s AS uuid) AND SmjestajOdDatuma = :od"),
               {{QStringLiteral("s"), sobaID.trimmed()}, {QStringLiteral("od"), od.startOfDay()}})
               .toLongLong() == 0;
}

// The comparison is strict: a billed stay that ends on the 10th at midnight does not clash with an
// arrival on the 10th, while one that ends on the 11th does. A missing room or day gives false.
bool ProvjeraPreklapanjaDatumaSmjestaja(ado::TADOConnection& conn, const QString& sobaID, const QDate& od) {
    if (sobaID.trimmed().isEmpty() || !od.isValid())
        return false;
    return framework::Skalar(
               conn,
               QStringLiteral("SELECT count(*) AS BrojDatumaKojiSePreklapaju FROM PoslovniPartneriKontakti "
                              "WHERE PoslovniPartnerID = CAST(:s AS uuid) AND SmjestajDoDatuma > :od AND "
                              "RacunZaSmjestaj = 1"),
               {{QStringLiteral("s"), sobaID.trimmed()}, {QStringLiteral("od"), od.startOfDay()}})
               .toLongLong() > 0;
}

namespace {

// What is taken over from an earlier stay; dates of the stay, room and price are not in it, so the
// current booking keeps its own. The functions below share the list: the query selects these
// columns and the reading finds them by name.
const char* const kPodaciRanijegGosta[] = {"Ime",
                                           "Prezime",
                                           "SrednjeIme",
                                           "OrganizacijskaJedinica",
                                           "ImeIPrezime",
                                           "DatumRodjenja",
                                           "MjestoRodjenja",
                                           "DrzavaRodjenjaID",
                                           "DrzavljanstvoID",
                                           "DrzavaPrebivalistaID",
                                           "DatumUlaskaUEU",
                                           "VrstaOsobnogDokumentaID",
                                           "BrojOsobnogDokumenta",
                                           "AdresaPrebivalista",
                                           "MjestoPrebivalista",
                                           "Telefon",
                                           "EMail",
                                           "Napomena",
                                           "SmjestajPlacaAgencija",
                                           "Spol",
                                           "GranicniPrijelazID",
                                           "OrganizacijaDolaskaID",
                                           "KategorijaBoravisnePristojbeID",
                                           "TuristickaAgencijaID"};

} // namespace

// DISTINCT ON keeps the first row for each name, residence and birth date, and PostgreSQL requires
// the inner ORDER BY to begin with those columns. The rest of that order picks the survivor: the
// latest change first, rows without a change last, then the newest entry. The outer SELECT fixes
// the order of the list by name.
void OtvoriRanijeGoste(ado::TADOQuery& q, ado::TADOConnection& conn) {
    QStringList izrazi;
    for (const char* s : kPodaciRanijegGosta) {
        const QString c = QString::fromLatin1(s);
        // Keys are told by the ending ID and read as text, the form in which UcitajPrijavu gives
        // them; a key column added to the list needs that ending.
        izrazi << (c.endsWith(QLatin1String("ID")) ? QStringLiteral("CAST(%1 AS text) AS %1").arg(c) : c);
    }
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT * FROM (SELECT DISTINCT ON (OrganizacijskaJedinica, MjestoPrebivalista, "
                       "DatumRodjenja) ") +
        izrazi.join(QStringLiteral(", ")) +
        QStringLiteral(" FROM RecepcijaGosti WHERE OrganizacijskaJedinica IS NOT NULL ORDER BY "
                       "OrganizacijskaJedinica, MjestoPrebivalista, DatumRodjenja, UpdateTime DESC "
                       "NULLS LAST, InsertTime DESC) g ORDER BY OrganizacijskaJedinica"));
    q.Open();
}

// Reads the row the cursor stands on, so the caller has to position it first. Nulls are left out,
// which PreuzmiRanijegGosta takes as a sign to remove the column.
RedPrijave RanijiGostReda(const ado::TDataSet& d) {
    RedPrijave r;
    for (const char* s : kPodaciRanijegGosta)
        if (const QVariant v = d.FieldByName(QString::fromLatin1(s)).Value(); !v.isNull())
            r[QString::fromLatin1(s)] = v;
    return r;
}

// A listed column that the earlier guest lacks is removed, not kept. Otherwise the phone or
// document number of the person shown before would stay beside the new name.
void PreuzmiRanijegGosta(RedPrijave& r, const RedPrijave& raniji) {
    for (const char* s : kPodaciRanijegGosta) {
        const QString c = QString::fromLatin1(s);
        if (raniji.contains(c))
            r[c] = raniji.value(c);
        else
            r.remove(c);
    }
}

namespace {

// Assigns every column of the table, so one that is missing from r becomes null in the database.
// The map must therefore hold the whole row, not just the changes.
void upisi(ado::TADOConnection& conn, const QString& id, const RedPrijave& r, bool nova) {
    int n = 0;
    const auto* s = stupci(n);
    QStringList dodjele;
    for (int i = 0; i < n; ++i)
        dodjele.append(s[i].first + QStringLiteral(" = CAST(:") + s[i].first + QStringLiteral(" AS ") +
                       s[i].second + QLatin1Char(')'));
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("UPDATE RecepcijaGosti SET ") + dodjele.join(QStringLiteral(", ")) +
                  QStringLiteral(" WHERE ID = CAST(:ID AS uuid)"));
    for (int i = 0; i < n; ++i)
        q.Parameters.ParamByName(s[i].first).SetValue(parametar(r.value(s[i].first), s[i].second));
    q.Parameters.ParamByName(QStringLiteral("ID")).SetValue(id);
    // A new row is first created with nothing but its key and then filled by the same UPDATE as an
    // existing one. Both run in one transaction, so a failed update does not leave a bare row
    // behind.
    framework::UTransakciji(conn, [&] {
        if (nova)
            framework::Izvrsi(
                conn, QStringLiteral("INSERT INTO PoslovniPartneriKontakti (ID) VALUES (CAST(:id AS uuid))"),
                {{QStringLiteral("id"), id}});
        // Exactly one row must change. If it was deleted in the meantime the count is 0, and the
        // exception ends the transaction.
        if (q.ExecSQL() != 1)
            throw ado::rowNotFoundError();
    });
}

} // namespace

// Changes r on the way: it may add the category and the billing mark, and it sets the ID at the
// end. As the ID comes only after a successful write, a refused new row remains new and can be
// corrected and saved again.
QString SpremiPrijavu(ado::TADOConnection& conn, RedPrijave& r) {
    if (const OdbijenaPrijava o = ProvjeriPrijavu(r))
        throw std::runtime_error(o.poruka.toStdString());
    const bool nova = tekst(r, QStringLiteral("ID")).isEmpty();
    // Asked only for a new row, because no key is passed to leave out and a stored row would find
    // its own number taken.
    if (nova && RedniBrojKnjigeZauzet(conn, r.value(QStringLiteral("KnjigaGostijuRedniBroj")).toInt(),
                                      godinaKnjige(r)))
        throw std::runtime_error(QStringLiteral("Već postoji redni broj u navedenoj godini.").toStdString());
    // The key is fetched before the write, so the INSERT, the UPDATE and the returned ID share one
    // value.
    const QString id =
        nova ? framework::Skalar(conn, QStringLiteral("SELECT CAST(gen_random_uuid() AS text)")).toString()
             : tekst(r, QStringLiteral("ID"));
    // The tourist-tax category follows the birth date when none was chosen, as leaving the
    // birth-date edit sets it; a stay without one would be billed no tax.
    if (prazno(r.value(QStringLiteral("KategorijaBoravisnePristojbeID")))) {
        // The age is taken on the day of saving. ProvjeriPrijavu has already refused a row without
        // a birth date.
        const QString k =
            KategorijaPoDobi(conn, trenutak(r, QStringLiteral("DatumRodjenja")).date(), QDate::currentDate());
        if (!k.isEmpty())
            r[QStringLiteral("KategorijaBoravisnePristojbeID")] = k;
    }
    // A mark already in the row is kept, even a 0. Otherwise the answer is worked out now, while
    // the new row is not yet among those counted.
    if (nova && !r.contains(QStringLiteral("RacunZaSmjestaj")))
        r[QStringLiteral("RacunZaSmjestaj")] =
            RacunZaSmjestaj(conn, tekst(r, QStringLiteral("PoslovniPartnerID")),
                            trenutak(r, QStringLiteral("SmjestajOdDatuma")).date())
                ? 1
                : 0;
    try {
        upisi(conn, id, r, nova);
    } catch (const ado::EDatabaseError& e) {
        // PostgreSQL's code for a unique violation. Two users can both pass the test above with
        // the same number; the second write then fails here and gets the same message.
        if (e.sqlState() == QLatin1String("23505"))
            throw std::runtime_error(
                QStringLiteral("Već postoji redni broj u navedenoj godini.").toStdString());
        // PostgreSQL's code for an exclusion violation, reported as an occupied room. The name is
        // read only after upisi has ended its transaction, since PostgreSQL refuses further
        // commands in a failed one.
        if (e.sqlState() == QLatin1String("23P01"))
            throw std::runtime_error(
                PorukaZauzeto(
                    framework::Skalar(conn,
                                      QStringLiteral("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = "
                                                     "CAST(:id AS uuid)"),
                                      {{QStringLiteral("id"), tekst(r, QStringLiteral("PoslovniPartnerID"))}})
                        .toString())
                    .toStdString());
        // Other database errors of the write leave as runtime_error too, with the server's text
        // attached, so the caller shows them like the refusals above.
        throw std::runtime_error(
            (QStringLiteral("Dodavanje poslovnog partnera nije uspjelo!\r\n\r\n") + e.message())
                .toStdString());
    }
    r[QStringLiteral("ID")] = id;
    // The status change and the activity entry follow the write's own transaction, so an error in
    // them reaches the caller when the guest is already stored.
    funkcije::PromijeniStatusNakonPrijave(conn, tekst(r, QStringLiteral("PoslovniPartnerID")));
    framework::UpisiAktivnost(QStringLiteral("Recepcija"), QStringLiteral("Prijava"),
                              QStringLiteral("Gost prijavljen"),
                              QStringLiteral("Ime i prezime: ") + tekst(r, QStringLiteral("ImeIPrezime")));
    return id;
}

// Updates only: r must carry the ID of a stored row, because upisi is told that the row is not
// new. Since upisi writes every column, r should be the loaded row with its changes.
void SpremiOdjavu(ado::TADOConnection& conn, const RedPrijave& r) {
    if (const OdbijenaPrijava o = ProvjeriOdjavu(r))
        throw std::runtime_error(o.poruka.toStdString());
    try {
        upisi(conn, tekst(r, QStringLiteral("ID")), r, false);
    } catch (const ado::EDatabaseError& e) {
        // Only the opening words depend on the kind of error; the server's own message follows in
        // both cases.
        const QString uvod =
            e.category() == ado::ErrorCategory::UniqueViolation
                ? QStringLiteral("Poslovni partner s tim Nazivom 1 i Nazivom 2 već postoji!\r\n"
                                 "Potražite ga u popisu poslovnih partnera.\r\n\r\n")
                : QStringLiteral("Odjava nije uspjela!\r\n\r\n");
        throw std::runtime_error((uvod + e.message()).toStdString());
    }
    framework::UpisiAktivnost(QStringLiteral("Recepcija"), QStringLiteral("Odjava"),
                              QStringLiteral("Gost odjavljen"),
                              QStringLiteral("Ime i prezime: ") + tekst(r, QStringLiteral("ImeIPrezime")));
}

} // namespace reception
