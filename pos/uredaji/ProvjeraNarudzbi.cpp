/*
 * Takes web orders from a service into temporary review tables and, when the cashier accepts one,
 * writes its items to the till's item table. OsvjeziPodatke rebuilds three tables (orders, items,
 * options) and fills them from the service's JSON; the Upit methods give the queries that read
 * them. Rows are linked by generated IDs kept as text, so writers and readers must use the same
 * spelling of a GUID. Prihvati claims the order and writes the items in one transaction and tells
 * the service afterwards; Odbij just tells the service. Problems with single rows are collected as
 * messages and do not stop the rest.
 */
#include "pos/uredaji/ProvjeraNarudzbi.h"

#include "pos/prodaja/Transakcija.h"
#include "pos/prodaja/UpisStavke.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <cmath>
#include <exception>
#include <vector>

using namespace pos::prodaja;

namespace pos::uredaji {

namespace {

// Tekst keeps an empty value as empty text; for the other three kinds an empty value is stored as
// NULL.
enum class VrstaPregleda { Tekst, Bit, Broj, Datum };

// One entry serves two uses: naziv and tip build the CREATE TABLE statement, and naziv is also the
// JSON member name that a value is matched by.
struct KolonaPregleda {
    const char* naziv;
    const char* tip;
    VrstaPregleda vrsta;
};

// The review tables' columns after ID, in their order; InsertTime follows.
const std::vector<KolonaPregleda> kKoloneZaglavlja = {
    {"_id", "varchar(60)", VrstaPregleda::Tekst},
    {"narudzbaId", "varchar(60)", VrstaPregleda::Tekst},
    {"brojstola", "varchar(12)", VrstaPregleda::Tekst},
    {"naruciteljIme", "varchar(25)", VrstaPregleda::Tekst},
    {"naruciteljPrezime", "varchar(25)", VrstaPregleda::Tekst},
    {"naruciteljAdresa", "varchar(60)", VrstaPregleda::Tekst},
    {"naruciteljDodatakAdresi", "varchar(60)", VrstaPregleda::Tekst},
    {"naruciteljMjesto", "varchar(40)", VrstaPregleda::Tekst},
    {"naruciteljTelefon", "varchar(40)", VrstaPregleda::Tekst},
    {"naruciteljEmail", "varchar(40)", VrstaPregleda::Tekst},
    {"naruciteljId", "varchar(60)", VrstaPregleda::Tekst},
    {"naruciteljBroj", "varchar(40)", VrstaPregleda::Tekst},
    {"usernameNarudzbe", "varchar(20)", VrstaPregleda::Tekst},
    {"poslovnajedinicaNarudzbe", "varchar(20)", VrstaPregleda::Tekst},
    {"vrijemeDostave", "varchar(20)", VrstaPregleda::Tekst},
    {"razlogOdbijanja", "varchar(60)", VrstaPregleda::Tekst},
    {"checkdeliverytoaddress", "kwbit", VrstaPregleda::Bit},
    {"checktakesoveratthebar", "kwbit", VrstaPregleda::Bit},
    {"narudzbaPreuzeta", "kwbit", VrstaPregleda::Bit},
    {"narudzbaOdbijena", "kwbit", VrstaPregleda::Bit},
    {"datumNarudzbe", "timestamp", VrstaPregleda::Datum},
    {"createdAt", "timestamp", VrstaPregleda::Datum},
};

// ZaglavljeID holds the order row's ID as text, not as uuid, so it is compared letter by letter.
const std::vector<KolonaPregleda> kKoloneStavki = {
    {"ZaglavljeID", "varchar(60)", VrstaPregleda::Tekst},
    {"mainItemInPriceList", "kwbit", VrstaPregleda::Bit},
    {"itemlabel", "varchar(40)", VrstaPregleda::Tekst},
    {"itemname", "varchar(220)", VrstaPregleda::Tekst},
    {"itemamount", "float8", VrstaPregleda::Broj},
    {"itemprice", "float8", VrstaPregleda::Broj},
    {"itemOnSale", "kwbit", VrstaPregleda::Bit},
    {"itempriceSale", "float8", VrstaPregleda::Broj},
    {"napomena", "varchar(220)", VrstaPregleda::Tekst},
};

// StavkaID links an option to its item row in the same text form. Members of an option that have
// no column here are dropped without a message.
const std::vector<KolonaPregleda> kKoloneVeznihGrupa = {
    {"StavkaID", "varchar(60)", VrstaPregleda::Tekst},
    {"imagepath", "varchar(200)", VrstaPregleda::Tekst},
    {"itemlabel", "varchar(40)", VrstaPregleda::Tekst},
    {"itemname", "varchar(220)", VrstaPregleda::Tekst},
    {"itemname2", "varchar(220)", VrstaPregleda::Tekst},
    {"itemamount", "float8", VrstaPregleda::Broj},
    {"itemprice", "float8", VrstaPregleda::Broj},
    {"itemsumamount", "float8", VrstaPregleda::Broj},
    {"itemdescription1", "varchar(220)", VrstaPregleda::Tekst},
    {"itemdescription2", "varchar(220)", VrstaPregleda::Tekst},
    {"napomena", "varchar(220)", VrstaPregleda::Tekst},
    {"VezanaGrupaName", "varchar(40)", VrstaPregleda::Tekst},
};

// Any name other than the first two falls through to the option columns, so a new review table
// needs its own branch here.
const std::vector<KolonaPregleda>& kolonePregleda(const QString& tablica) {
    if (tablica == kNarudzbeZaglavlja)
        return kKoloneZaglavlja;
    if (tablica == kNarudzbeStavke)
        return kKoloneStavki;
    return kKoloneVeznihGrupa;
}

// Letter case is ignored, as PostgreSQL does for unquoted names: a member ItemName finds itemname.
// The pointer refers to one of the constant lists above and stays valid. ID and InsertTime are not
// in the lists, so a member with such a name is not found.
const KolonaPregleda* nadjiKolonuPregleda(const QString& tablica, const QString& naziv) {
    for (const KolonaPregleda& k : kolonePregleda(tablica))
        if (naziv.compare(QLatin1String(k.naziv), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

// Upper case with braces is the form the link columns hold. tekstGuida brings IDs read back from
// the database to the same form.
QString noviGuidPregleda() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

// A review row's ID as its links hold it (braced, upper case), whichever way it was written.
QString tekstGuida(const QString& id) {
    // A uuid column may come back in lower case and without braces; both forms end up equal here.
    // Text that is not a GUID gives an empty string.
    const QUuid u(id.trimmed());
    return u.isNull() ? QString() : u.toString(QUuid::WithBraces).toUpper();
}

bool jePonovljenaNarudzba(const std::exception& e) {
    // The cast gives null for exceptions that are not database errors, so these are never taken
    // for a repeated order.
    auto* db = dynamic_cast<const ado::EDatabaseError*>(&e);
    return db && db->sqlState() == QLatin1String("23505");
}

// One review row: the columns are checked against the table, the values go in as literals.
class RedakPregleda {
public:
    // The two lists run in parallel, one value for each column name. The ID is put in first
    // because postavi does not accept it.
    explicit RedakPregleda(QString tablica, const QString& id) : tablica_(std::move(tablica)) {
        stupci_ << QStringLiteral("ID");
        vrijednosti_ << rtl::QuotedStr(id);
    }
    // False when the name is not a column of the table.
    bool postavi(const QString& naziv, const QString& vrijednost) {
        const KolonaPregleda* k = nadjiKolonuPregleda(tablica_, naziv);
        if (!k)
            return false;
        // The name written into the statement is the one from the column list, not the caller's
        // spelling. Setting a column twice would name it twice, and PostgreSQL refuses such an
        // INSERT.
        stupci_ << QLatin1String(k->naziv);
        // An empty text is not a valid number, flag or timestamp for the database, so it goes in
        // as NULL.
        if (vrijednost.isEmpty() && k->vrsta != VrstaPregleda::Tekst)
            vrijednosti_ << QStringLiteral("NULL");
        else
            vrijednosti_ << rtl::QuotedStr(vrijednost);
        return true;
    }
    void upisi(ado::TADOConnection& conn) const {
        conn.Execute("INSERT INTO " + tablica_ + " (" + stupci_.join(", ") + ") VALUES (" +
                     vrijednosti_.join(", ") + ")");
    }

private:
    QString tablica_;
    QStringList stupci_, vrijednosti_;
};

// The item members that are stored; the rest are ignored.
const QStringList kClanoviStavke = {"itemlabel",  "itemname",      "itemamount", "itemprice",
                                    "itemOnSale", "itempriceSale", "napomena",   "mainItemInPriceList"};
// The option members that are not stored.
const QStringList kPreskoceniClanoviOpcije = {"_id",         "showInPriceList", "mainItemInPriceList",
                                              "itemngmodel", "createdItemAt",   "updatedItemAt",
                                              "itemamount",  "itempriceSale",   "itemOnSale"};

} // namespace

// Turns a JSON value into the plain text the review tables take: true gives 1, 12.5 gives 12.5,
// null or a missing member gives an empty text. The tests at the end see text, so the strings
// "true" and "null" are treated like the JSON values.
QString VrijednostClana(const QJsonValue& v) {
    if (v.isNull() || v.isUndefined())
        return {};
    // The member's JSON text, as the service wrote it.
    QString t = QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    // A JSON document holds an array or an object, not a bare value; the value was wrapped in an
    // array, and the array's two brackets are cut off here.
    t = t.mid(1, t.size() - 2);
    // For strings the decoded value replaces the JSON text, which would still contain escapes such
    // as \n or \".
    if (v.isString())
        t = '"' + v.toString() + '"';
    t = t.trimmed();
    // Quotes and square brackets become spaces anywhere in the value, not just at its ends: O'Hara
    // is stored as O Hara, and the list ["a","b"] as a , b.
    for (QChar c : {QChar('\''), QChar('"'), QChar('['), QChar(']')})
        t.replace(c, QChar(' '));
    t = t.trimmed();
    if (t == QLatin1String("true"))
        return QStringLiteral("1");
    if (t == QLatin1String("false"))
        return QStringLiteral("0");
    if (t == QLatin1String("null"))
        return {};
    return t;
}

ProvjeraNarudzbi::ProvjeraNarudzbi(ado::TADOConnection& conn, QString stavke, PozivWebServisa servis)
    : conn_(conn), stavke_(std::move(stavke)), servis_(std::move(servis)) {}

void ProvjeraNarudzbi::ObrisiTablice() {
    for (const char* t : {kNarudzbeVezneGrupe, kNarudzbeStavke, kNarudzbeZaglavlja}) {
        try {
            // The pg_temp prefix limits the drop to this session's temporary table; a permanent
            // table of the same name is not touched.
            conn_.Execute(QStringLiteral("DROP TABLE IF EXISTS pg_temp.") + QLatin1String(t));
        } catch (const std::exception&) {
            // a table that cannot be dropped is made anew below or reported there
        }
    }
}

// The review tables belong to this connection (temporary tables): each workstation sees its
// own snapshot of the service's answer.
bool ProvjeraNarudzbi::KreirajTablicu(const char* naziv) {
    // ID is the primary key, so a repeated row ID is refused by the database. The other columns
    // allow NULL, because an order may lack any of the members.
    QStringList s{QStringLiteral("ID uuid NOT NULL PRIMARY KEY")};
    for (const KolonaPregleda& k : kolonePregleda(QLatin1String(naziv)))
        s << QLatin1String(k.naziv) + ' ' + QLatin1String(k.tip) + " NULL";
    s << QStringLiteral("InsertTime timestamp NULL DEFAULT getdate()");
    try {
        conn_.Execute("CREATE TEMP TABLE " + QLatin1String(naziv) + " (" + s.join(", ") + ")");
        return true;
    } catch (const std::exception&) {
        // The database's own text is not kept; the caller reports the failed table with a fixed
        // message.
        return false;
    }
}

bool ProvjeraNarudzbi::KreirajTempProvjeraNarudzbiTablicuZaglavlja() {
    return KreirajTablicu(kNarudzbeZaglavlja);
}

bool ProvjeraNarudzbi::KreirajTempProvjeraNarudzbiTablicuStavke() {
    return KreirajTablicu(kNarudzbeStavke);
}

bool ProvjeraNarudzbi::KreirajTempProvjeraNarudzbiTablicuVezneGrupe() {
    return KreirajTablicu(kNarudzbeVezneGrupe);
}

UcitavanjeNarudzbi ProvjeraNarudzbi::OsvjeziPodatke(const QString& pozicija,
                                                    const std::function<void(const QString&)>& napredak) {
    UcitavanjeNarudzbi r;
    // The old snapshot goes first. If the service then gives no answer, the tables are new and
    // empty, so orders from an earlier refresh are not shown as current.
    ObrisiTablice();
    const struct {
        bool (ProvjeraNarudzbi::*kreiraj)();
        const char* korak;
        const char* greska;
    } tablice[] = {
        {&ProvjeraNarudzbi::KreirajTempProvjeraNarudzbiTablicuZaglavlja,
         "Formiranje privremene tablice (zaglavlja)...", "Formiranje temp tablice (zaglavlja) nije uspjelo."},
        {&ProvjeraNarudzbi::KreirajTempProvjeraNarudzbiTablicuStavke,
         "Formiranje privremene tablice (stavke)...", "Formiranje temp tablice (stavke) nije uspjelo."},
        {&ProvjeraNarudzbi::KreirajTempProvjeraNarudzbiTablicuVezneGrupe,
         "Formiranje privremene tablice (vezne grupe)...",
         "Formiranje temp tablice (vezne grupe) nije uspjelo."},
    };
    // The first table that cannot be made ends the refresh, and the service is not asked.
    for (const auto& t : tablice) {
        if (napredak)
            napredak(QString::fromUtf8(t.korak));
        if (!(this->*t.kreiraj)()) {
            r.tabliceFormirane = false;
            r.poruke << QString::fromUtf8(t.greska);
            return r;
        }
    }
    QMap<QString, QString> parametri;
    // Without a position the parameter is left out of the request instead of being sent empty.
    if (!pozicija.isEmpty())
        parametri.insert(QStringLiteral("pozicija"), pozicija);
    const std::optional<QJsonObject> odgovor =
        servis_(QStringLiteral("getorders"), QStringLiteral("POST"), parametri);
    if (odgovor)
        DohvatiPodatkeSaWelmoServisa(*odgovor, r.poruke);
    return r;
}

void ProvjeraNarudzbi::DohvatiPodatkeSaWelmoServisa(const QJsonObject& odgovor, QStringList& poruke) {
    // The name of a member does not matter: each non-empty array in the answer is read as a list
    // of orders, and other members are skipped. An answer with a text member and an array of two
    // objects brings in two orders.
    for (auto lista = odgovor.begin(); lista != odgovor.end(); ++lista) {
        if (!lista->isArray() || lista->toArray().isEmpty())
            continue;
        for (const QJsonValue& n : lista->toArray())
            if (n.isObject())
                InsertTempProvjeraNarudzbiZaglavljeTablicu(n.toObject(), poruke);
    }
}

// The order's items first (each with its options), then the order's row.
void ProvjeraNarudzbi::InsertTempProvjeraNarudzbiZaglavljeTablicu(const QJsonObject& o, QStringList& poruke) {
    // The ID is made here and not by the database, because the items are written before the
    // order's row and already need it for their link.
    const QString zaglavljeID = noviGuidPregleda();
    RedakPregleda narudzba(QString::fromLatin1(kNarudzbeZaglavlja), zaglavljeID);
    QString nepoznata;
    for (auto c = o.begin(); c != o.end(); ++c) {
        // Any array inside an order is read as its items, whatever the member is called.
        if (c->isArray()) {
            for (const QJsonValue& s : c->toArray())
                if (s.isObject())
                    InsertTempProvjeraNarudzbiStavkeTablicu(s.toObject(), zaglavljeID, poruke);
            continue;
        }
        // The first member without a column is remembered and the loop goes on, so items that come
        // after it are still written.
        if (!narudzba.postavi(c.key(), VrijednostClana(c.value())) && nepoznata.isEmpty())
            nepoznata = c.key();
    }
    try {
        // Thrown inside the try so that an unknown member and a failed INSERT are reported in the
        // same way. The order's row is then not written, and the order does not appear among the
        // orders.
        if (!nepoznata.isEmpty())
            throw std::runtime_error(QStringLiteral("Kolona \"%1\" ne postoji u tablici %2.")
                                         .arg(nepoznata, QLatin1String(kNarudzbeZaglavlja))
                                         .toStdString());
        narudzba.upisi(conn_);
    } catch (const std::exception& e) {
        poruke << "[GREŠKA] Uvoz zaglavlja: " + ado::messageOf(e);
    }
}

void ProvjeraNarudzbi::InsertTempProvjeraNarudzbiStavkeTablicu(const QJsonObject& stavka,
                                                               const QString& zaglavljeID,
                                                               QStringList& poruke) {
    const QString stavkaID = noviGuidPregleda();
    RedakPregleda r(QString::fromLatin1(kNarudzbeStavke), stavkaID);
    r.postavi(QStringLiteral("ZaglavljeID"), zaglavljeID);
    // Only members that are present are set; for a missing one the column is left out of the
    // INSERT and stays NULL.
    for (const QString& clan : kClanoviStavke)
        if (stavka.contains(clan))
            r.postavi(clan, VrijednostClana(stavka.value(clan)));
    try {
        r.upisi(conn_);
    } catch (const std::exception& e) {
        // A failed item does not stop the import: its options are still tried below, and so are
        // the order's other items.
        poruke << "[GREŠKA] Uvoz stavki: " + ado::messageOf(e);
    }
    // The options chosen with the item carry the item's amount.
    const QString kolicina = VrijednostClana(stavka.value(QStringLiteral("itemamount")));
    // toArray gives an empty array when the member is missing or is not an array, so an item
    // without options needs no check.
    for (const QJsonValue& v : stavka.value(QStringLiteral("veznegrupechecked")).toArray())
        if (v.isObject())
            InsertTempProvjeraNarudzbiVezneGrupeTablicu(v.toObject(), stavkaID, kolicina, poruke);
}

void ProvjeraNarudzbi::InsertTempProvjeraNarudzbiVezneGrupeTablicu(const QJsonObject& o,
                                                                   const QString& stavkaID,
                                                                   const QString& kolicina,
                                                                   QStringList& poruke) {
    RedakPregleda g(QString::fromLatin1(kNarudzbeVezneGrupe), noviGuidPregleda());
    g.postavi(QStringLiteral("StavkaID"), stavkaID);
    // Set from the item, which is why an option's own itemamount is among the skipped members:
    // taking it too would name the column twice and the row would be refused.
    g.postavi(QStringLiteral("itemamount"), kolicina);
    // The result of postavi is ignored here, so an unknown member of an option is dropped; in an
    // order's row it causes a message.
    for (auto c = o.begin(); c != o.end(); ++c)
        if (!c.key().isEmpty() && !kPreskoceniClanoviOpcije.contains(c.key()))
            g.postavi(c.key(), VrijednostClana(c.value()));
    try {
        g.upisi(conn_);
    } catch (const std::exception& e) {
        poruke << "[GREŠKA] Uvoz veznih grupa: " + ado::messageOf(e);
    }
}

QString ProvjeraNarudzbi::UpitZaglavlja(FilterNarudzbi f) {
    QString uvjet;
    switch (f) {
    case FilterNarudzbi::Aktivne:
        // The flags can be NULL when the service did not send them. ISNULL counts that as 0, so
        // such an order is active; the two filters below need an explicit 1 and leave it out.
        uvjet = " WHERE ISNULL(narudzbaPreuzeta, 0) = 0 AND ISNULL(narudzbaOdbijena, 0) = 0";
        break;
    case FilterNarudzbi::Potvrdjene:
        uvjet = " WHERE narudzbaPreuzeta = 1";
        break;
    case FilterNarudzbi::Odbijene:
        uvjet = " WHERE narudzbaOdbijena = 1";
        break;
    case FilterNarudzbi::Sve:
        break;
    }
    // In PostgreSQL a descending order puts NULL first, so orders without a date stand at the top.
    return "SELECT * FROM " + QLatin1String(kNarudzbeZaglavlja) + uvjet + " ORDER BY datumNarudzbe DESC";
}

QString ProvjeraNarudzbi::UpitStavki(const QString& zaglavljeID) {
    // Compared as text with the stored link, so the ID must first be brought to the braced
    // upper-case form; the spelling a uuid column returns would match no row.
    return "SELECT * FROM " + QLatin1String(kNarudzbeStavke) +
           " WHERE ZaglavljeID = " + rtl::QuotedStr(tekstGuida(zaglavljeID)) + " ORDER BY itemname";
}

QString ProvjeraNarudzbi::UpitVeznihGrupa(const QString& stavkaID) {
    return "SELECT * FROM " + QLatin1String(kNarudzbeVezneGrupe) +
           " WHERE StavkaID = " + rtl::QuotedStr(tekstGuida(stavkaID)) + " ORDER BY itemname";
}

QString ProvjeraNarudzbi::GetNarudzbeRobaID(const QString& oznaka) {
    // Several goods may share one mark; ordering by ID makes the choice among them the same each
    // time. Callers read an empty result as goods not found.
    return conn_
        .ExecuteScalar("SELECT ID FROM FakturiranjeRoba WHERE Oznaka = " + rtl::QuotedStr(oznaka.trimmed()) +
                       " ORDER BY ID LIMIT 1")
        .toString();
}

RobaInfo ProvjeraNarudzbi::GetNarudzbeRobaInfo(const QString& robaID) {
    RobaInfo r;
    r.RobaID = robaID;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The rates in force today of the goods' VAT and consumption tax; 0 when the goods have none.
    q.SQL.SetText(
        "SELECT r.PorezNaDodanuVrijednostID, r.PorezNaPotrosnjuID, pdv.Stopa AS PDVStopa, "
        "pnp.Stopa AS PNPStopa FROM FakturiranjeRoba r "
        "LEFT JOIN LATERAL (SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
        "r.PorezNaDodanuVrijednostID AND s.OdDatuma <= CURRENT_DATE ORDER BY s.OdDatuma DESC LIMIT 1) "
        "pdv ON true "
        "LEFT JOIN LATERAL (SELECT s.Stopa FROM PoreziNaPotrosnjuStavke s WHERE s.ZaglavljeID = "
        "r.PorezNaPotrosnjuID AND s.OdDatuma <= CURRENT_DATE ORDER BY s.OdDatuma DESC LIMIT 1) "
        "pnp ON true WHERE r.ID = " +
        funkcije::KljucLiteral(robaID));
    q.Open();
    if (q.Eof())
        return r;
    r.PorezNaDodanuVrijednostID = q.FieldByName("PorezNaDodanuVrijednostID").AsString();
    r.PorezNaPotrosnjuID = q.FieldByName("PorezNaPotrosnjuID").AsString();
    // Rates are rounded to whole percent, and later price calculations use the rounded value: a
    // rate of 12.5 counts as 13.
    r.PorezNaDodanuVrijednostPosto = qRound(q.FieldByName("PDVStopa").AsFloat());
    r.PorezNaPotrosnjuPosto = qRound(q.FieldByName("PNPStopa").AsFloat());
    return r;
}

PrihvatNarudzbe ProvjeraNarudzbi::Prihvati(const QString& zaglavljeID) {
    PrihvatNarudzbe r;
    // An ID that cannot be made into a key literal is reported as an order not found, before a
    // query is built with it.
    if (funkcije::KljucLiteral(zaglavljeID).isEmpty()) {
        r.poruke << QStringLiteral("Narudžba nije pronađena.");
        return r;
    }
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT _id, brojstola FROM " + QLatin1String(kNarudzbeZaglavlja) +
                  " WHERE ID = " + funkcije::KljucLiteral(zaglavljeID));
    q.Open();
    if (q.Eof()) {
        r.poruke << QStringLiteral("Narudžba nije pronađena.");
        return r;
    }
    // This is the service's own key of the order, not the ID of the review row. The claim and the
    // message to the service both use it.
    const QString narudzbaID = q.FieldByName("_id").AsString().trimmed();
    const QString brojStola = q.FieldByName("brojstola").AsString().trimmed();
    bool ispravan = false;
    // "5" gives table 5; "A3", an empty text, "0" and "-2" are all refused.
    const int stol = brojStola.toInt(&ispravan);
    // Items need a table to go to and the order a key to be taken by: without them nothing is
    // written and the service is not told, so the order stays waiting.
    if (!ispravan || stol <= 0) {
        r.poruke << "Broj stola narudžbe nije ispravan: \"" + brojStola + "\".";
        return r;
    }
    if (narudzbaID.isEmpty()) {
        r.poruke << QStringLiteral("Narudžba nema oznaku web servisa.");
        return r;
    }
    try {
        // The claim and the items share one transaction, so the claim must come first: at the
        // second workstation the insert fails before any item is written there. An exception that
        // leaves this block ends in the catch, before the service is told and with preuzeta not
        // set.
        r.poruke << UTransakciji(conn_, [&] {
            // The order's row is the claim: a second workstation's insert waits for this
            // transaction and then fails on the unique key.
            conn_.Execute(
                "INSERT INTO POSWelmoServiceNarudzbePreuzete (NarudzbaID, BrojStola, NazivTabliceStavke) "
                "VALUES (" +
                rtl::QuotedStr(narudzbaID) + ", " + rtl::QuotedStr(brojStola) + ", " +
                rtl::QuotedStr(stavke_) + ")");
            // Items that were not found or not accepted come back as messages and not as
            // exceptions, so they do not undo the claim or the other items.
            return InsertUvezenihStavkiUPOSBlagajnuTempStavke(zaglavljeID, stol);
        });
    } catch (const std::exception& e) {
        // Tells the cashier plainly that another till was faster, instead of showing the
        // database's text about the key.
        if (jePonovljenaNarudzba(e))
            r.poruke << QStringLiteral("Narudžba je već preuzeta na drugoj blagajni.");
        else
            r.poruke << "[GREŠKA] Insert stavki u POS blagajnu: " + ado::messageOf(e);
        return r;
    }
    // The service learns of the taking also when some items could not be written (the cashier
    // was told which); its answer is not read.
    servis_(QStringLiteral("setorders_narudzbapreuzeta"), QStringLiteral("POST"),
            {{QStringLiteral("_id"), narudzbaID},
             {QStringLiteral("narudzbaPreuzeta"), QStringLiteral("1")},
             {QStringLiteral("narudzbaOdbijena"), QStringLiteral("0")}});
    r.preuzeta = true;
    r.brojStola = brojStola;
    return r;
}

QStringList ProvjeraNarudzbi::InsertUvezenihStavkiUPOSBlagajnuTempStavke(const QString& zaglavljeID,
                                                                         int brojStola) {
    QStringList poruke;
    NaziviTempTablica t;
    t.Stavke = stavke_;
    // The writer is bound to the till's item table and to this table number, so the rows below do
    // not name the table themselves.
    UpisStavke upis(conn_, t, UvjetiBlagajne{}, brojStola);

    // Taxable with the tax in the price.
    const QString namjenaID =
        conn_
            .ExecuteScalar("SELECT ID FROM FakturiranjeNamjene WHERE Oporezivo = 1 AND PorezUCijeni = 1 "
                           "ORDER BY ID LIMIT 1")
            .toString();
    // One serving course for the whole order, after those already on the table.
    const int slijed = conn_
                           .ExecuteScalar("SELECT ISNULL(MAX(Slijed), 0) + 1 FROM " + stavke_ +
                                          " WHERE Pozicija = " + QString::number(brojStola))
                           .toInt();

    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The ID is read along with the values because the item's options are looked up by it at the
    // end of each pass.
    q.SQL.SetText("SELECT ID, itemlabel, itemamount, itemprice, itemOnSale, itempriceSale, napomena FROM " +
                  QLatin1String(kNarudzbeStavke) +
                  " WHERE ZaglavljeID = " + rtl::QuotedStr(tekstGuida(zaglavljeID)));
    q.Open();
    QStringList nepronadjene;
    for (; !q.Eof(); q.Next()) {
        const QString oznaka = q.FieldByName("itemlabel").AsString().trimmed();
        const QString robaID = oznaka.isEmpty() ? QString() : GetNarudzbeRobaID(oznaka);
        // The two causes get different texts: an item without a mark, and a mark that no goods
        // have. In both cases robaID is empty and the item is not written, while its options are
        // still handled.
        if (oznaka.isEmpty())
            nepronadjene << QStringLiteral("- Ne može se identificirati roba bez oznake. ");
        else if (robaID.isEmpty())
            nepronadjene << "- Ne može se identificirati roba pod oznakom: " + oznaka + ". ";
        if (!robaID.isEmpty()) {
            const RobaInfo info = GetNarudzbeRobaInfo(robaID);
            const double p = q.FieldByName("itemprice").AsFloat();
            const double s = q.FieldByName("itempriceSale").AsFloat();
            const double kol = q.FieldByName("itemamount").AsFloat();
            const bool akcija = q.FieldByName("itemOnSale").AsInteger() == 1;
            // Held as a double so that the division below is not done in whole numbers: for 25
            // percent the divisor must be 1.25 and not 1.
            const double v = info.PorezNaDodanuVrijednostPosto;
            GotovaStavka g;
            g.RobaID = robaID;
            g.NamjenaID = namjenaID;
            g.Napomena = q.FieldByName("napomena").AsString();
            g.IzlaznaKolicina = kol;
            // The customer pays the sale price when the item is on sale, while the list price
            // stays in the price-list fields below. Three pieces at a list price of 12.50 and a
            // sale price of 10.00 give an amount of 30.00.
            g.IzlaznaCijena = akcija ? s : p;
            g.IzlazniIznos = kol * g.IzlaznaCijena;
            g.PorezNaDodanuVrijednostID = info.PorezNaDodanuVrijednostID;
            g.PorezNaDodanuVrijednostPosto = info.PorezNaDodanuVrijednostPosto;
            g.PorezNaPotrosnjuID = info.PorezNaPotrosnjuID;
            g.PorezNaPotrosnjuPosto = info.PorezNaPotrosnjuPosto;
            // The list price contains the VAT, so the price without it comes from division: 12.50
            // at 25 percent gives 10.00. The result is not rounded here.
            g.IzlaznaCijenaCjenik = g.IzlaznaOsnovnaCijena = p / ((v + 100) / 100);
            g.IzlaznaCijenaCjenikSPDVom = g.IzlaznaOsnovnaCijenaSPDVom = p;
            // The sale's discount on the list price, to the nearest whole percent, halves to even.
            g.PopustPostoNaStavku = akcija && p != 0 ? std::nearbyint((1 - s / p) * 100) : 0.0;
            g.Slijed = slijed;
            try {
                upis.UpisiGotovuStavku(g);
            } catch (const GreskaUpisaStavke& e) {
                poruke << "[GREŠKA] Insert stavki u POS blagajnu: " + e.poruka;
            }
        }
        QStringList opcije;
        // opcije is new for each item, so the list of options not found is reported under its own
        // heading item by item, while the items not found are gathered for the whole order.
        poruke << InsertUvezenihStavkiUPOSBlagajnuTempVezneGrupe(q.FieldByName("ID").AsString(), brojStola,
                                                                 opcije);
        if (!opcije.isEmpty())
            poruke << "[Vezne grupe]\r\n" + opcije.join("\r\n");
    }
    if (!nepronadjene.isEmpty())
        poruke << "[Stavke]\r\n" + nepronadjene.join("\r\n");
    return poruke;
}

QStringList ProvjeraNarudzbi::InsertUvezenihStavkiUPOSBlagajnuTempVezneGrupe(const QString& stavkaID,
                                                                             int brojStola,
                                                                             QStringList& nepronadjene) {
    QStringList poruke;
    NaziviTempTablica t;
    t.Stavke = stavke_;
    // Options are written as ordinary items of the same table, through a writer of their own with
    // the same settings.
    UpisStavke upis(conn_, t, UvjetiBlagajne{}, brojStola);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT itemlabel, itemamount, itemprice, napomena FROM " +
                  QLatin1String(kNarudzbeVezneGrupe) +
                  " WHERE StavkaID = " + rtl::QuotedStr(tekstGuida(stavkaID)));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString oznaka = q.FieldByName("itemlabel").AsString().trimmed();
        const QString robaID = oznaka.isEmpty() ? QString() : GetNarudzbeRobaID(oznaka);
        if (oznaka.isEmpty()) {
            // Goods that cannot be identified go to the caller's list, and write errors go to the
            // returned messages; the caller puts a heading above the former.
            nepronadjene << QStringLiteral("- Ne može se identificirati roba bez oznake. ");
            continue;
        }
        if (robaID.isEmpty()) {
            nepronadjene << "- Ne može se identificirati roba pod oznakom: " + oznaka + ". ";
            continue;
        }
        // Goods, note, amount and price are filled in here; the remaining fields keep the defaults
        // of GotovaStavka.
        GotovaStavka g;
        g.RobaID = robaID;
        g.Napomena = q.FieldByName("napomena").AsString();
        // This amount was copied from the item during the import, so three pieces with an option
        // priced 1.00 give an option row of 3 and an amount of 3.00.
        g.IzlaznaKolicina = q.FieldByName("itemamount").AsFloat();
        g.IzlaznaCijena = q.FieldByName("itemprice").AsFloat();
        g.IzlazniIznos = g.IzlaznaKolicina * g.IzlaznaCijena;
        try {
            upis.UpisiGotovuStavku(g);
        } catch (const GreskaUpisaStavke& e) {
            poruke << "[GREŠKA] Insert veznih grupa u POS blagajnu: " + e.poruka;
        }
    }
    return poruke;
}

void ProvjeraNarudzbi::Odbij(const QString& zaglavljeID, const QString& razlog) {
    // An ID that gives no key literal ends the call quietly; neither the database nor the service
    // is asked.
    if (funkcije::KljucLiteral(zaglavljeID).isEmpty())
        return;
    // The service knows the order by its own key, so the review row's ID is first exchanged for
    // it.
    const QString narudzbaID = conn_
                                   .ExecuteScalar("SELECT _id FROM " + QLatin1String(kNarudzbeZaglavlja) +
                                                  " WHERE ID = " + funkcije::KljucLiteral(zaglavljeID))
                                   .toString()
                                   .trimmed();
    // The same operation as in Prihvati with the two flags the other way round, plus the reason.
    // The review row itself is not changed, so the order is shown as rejected only after a refresh
    // brings the flag back from the service.
    servis_(QStringLiteral("setorders_narudzbapreuzeta"), QStringLiteral("POST"),
            {{QStringLiteral("_id"), narudzbaID},
             {QStringLiteral("narudzbaPreuzeta"), QStringLiteral("0")},
             {QStringLiteral("narudzbaOdbijena"), QStringLiteral("1")},
             {QStringLiteral("razlogOdbijanja"), razlog.trimmed()}});
}

} // namespace pos::uredaji
