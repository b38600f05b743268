/*
 * Turns an incoming e-invoice from the register into a goods receipt in two calls.
 * UcitajERacunZaPrimku runs the XML reader over the invoice file, copies the header values and
 * lines out of its temporary tables, and gives each named line a suggested goods item and pack
 * quantity. KnjiziPrimkuIzERacuna takes that result and, through framework::UTransakciji, stores
 * the matches, writes the header and items and marks the register row as posted. The two meet in
 * FakturiranjeRobaVeznaTablica: the matches one posting stores there are the suggestions for the
 * next load, and the item statement reads its pack quantities from it.
 */
#include "goods/nabava/PrimkaIzERacuna.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/Zajednicko.h"
#include "einvoice/razmjena/TeRacunFis2.h"
#include "framework/Upit.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace goods::nabava {

using documents::GuidParametar;
using documents::Izvrsi;
using documents::Skalar;
using documents::Vrijednosti;

namespace {

// A number of the document as SQL reads it, empty when there is none.
QString broj(const QString& s) {
    const QString t = s.trimmed();
    bool ok = false;
    // The check follows the C locale, so "12.50" passes while "12,50" gives an empty string. The
    // text itself is handed on, not the double, so no decimals are lost to binary rounding.
    t.toDouble(&ok);
    return ok ? t : QString();
}

// The number travels as a JSON string, which jsonb_to_recordset converts to numeric exactly. A
// missing or unreadable number becomes a JSON null and arrives in SQL as NULL, which is different
// from 0.
QJsonValue jsonBroj(const QString& s) {
    const QString b = broj(s);
    return b.isEmpty() ? QJsonValue() : QJsonValue(b);
}

// Looks only at values the reader tied to no table, such as "#OibDobavljaca". The first match
// wins, and a field that is absent looks the same to the caller as an empty one.
QString vrijednost(const ERacunZaPrimku& e, const QString& polje) {
    for (const VrijednostERacuna& v : e.mapiranje)
        if (v.tablica.isEmpty() && v.polje == polje)
            return v.vrijednost.trimmed();
    return {};
}

// The supplier by the identifier and its scheme: 9934 the tax number, 0088 the GLN, any other
// either of the two.
std::pair<QString, QString> dobavljac(ado::TADOConnection& conn, const QString& oznaka,
                                      const QString& shema) {
    // Without an identifier there is nothing to search by; the caller sees an empty ID and writes
    // the header without our own partner columns.
    if (oznaka.isEmpty())
        return {};
    const QString uvjet = shema == QLatin1String("9934") ? QStringLiteral("PorezniBroj = :o")
                          : shema == QLatin1String("0088")
                              ? QStringLiteral("GLN_broj = :o")
                              : QStringLiteral("(PorezniBroj = :o OR GLN_broj = :o)");
    ado::TADOQuery q(nullptr, QStringLiteral("qDobavljac"));
    q.SetConnection(&conn);
    // When several partners share the identifier, the order by name and then ID makes the choice
    // the same on every run.
    q.SQL.SetText(QStringLiteral("SELECT ID, COALESCE(Naziv1, '') AS Naziv1 FROM PoslovniPartneri WHERE ") +
                  uvjet + QStringLiteral(" ORDER BY Naziv1, ID LIMIT 1"));
    q.Parameters.ParamByName(QStringLiteral("o")).SetValue(oznaka);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("ID")).AsString(),
            q.FieldByName(QStringLiteral("Naziv1")).AsString()};
}

// The stored type of a header column, empty when the header has no such column.
QString tipStupca(ado::TADOConnection& conn, const QString& stupac) {
    // The type comes with its modifiers, for example numeric(18,4), so it can be put straight into
    // a CAST, and callers that test for numeric must compare the start of the text. The name is
    // lowered because PostgreSQL stores unquoted names that way; dropped and system columns do not
    // count.
    return Skalar(conn,
                  QStringLiteral(
                      "SELECT format_type(a.atttypid, a.atttypmod) FROM pg_attribute a WHERE a.attrelid = "
                      "to_regclass('fakturiranjezaglavlja') AND a.attname = lower(:s) AND a.attnum > 0 AND "
                      "NOT a.attisdropped"),
                  {{QStringLiteral("s"), stupac}})
        .toString();
}

} // namespace

// Suggests a goods item for an invoice line: the bar code decides first, and only when it is empty
// or finds nothing does the line's name, as matched at an earlier posting, get its turn.
QString PredlozenaRoba(ado::TADOConnection& conn, const QString& barCode, const QString& naziv) {
    const QString c = barCode.trimmed();
    if (!c.isEmpty()) {
        // Goods without a name are passed over even when their bar code fits, and the name then ID
        // order settles duplicates.
        const QString r = documents::ID(Skalar(
            conn,
            QStringLiteral("SELECT ID FROM FakturiranjeRoba WHERE BarCode = :c AND COALESCE(Naziv, '') <> '' "
                           "ORDER BY Naziv, ID LIMIT 1"),
            {{QStringLiteral("c"), c}}));
        if (!r.isEmpty())
            return r;
    }
    // The join drops links whose goods item no longer exists. Of several links for one name the
    // oldest is taken. An empty result leaves the line without a goods item, and such a line gets
    // no item on the receipt.
    return documents::ID(Skalar(conn,
                                QStringLiteral("SELECT v.RobaID FROM FakturiranjeRobaVeznaTablica v JOIN "
                                               "FakturiranjeRoba r ON r.ID = v.RobaID WHERE v.xml_naziv = :n "
                                               "ORDER BY v.InsertTime, v.ID LIMIT 1"),
                                {{QStringLiteral("n"), naziv.trimmed()}}));
}

// Gives the pack quantity last stored for the name, as text for display. "0" stands for none
// known; the item statement treats 0 as a factor of 1.
QString ZadaniKom(ado::TADOConnection& conn, const QString& naziv) {
    const QVariant k =
        Skalar(conn,
               QStringLiteral("SELECT CAST(Kolicina AS text) FROM FakturiranjeRobaVeznaTablica WHERE "
                              "xml_naziv = :n AND COALESCE(Kolicina, 0) <> 0 ORDER BY InsertTime, ID "
                              "LIMIT 1"),
               {{QStringLiteral("n"), naziv.trimmed()}});
    if (k.isNull())
        return QStringLiteral("0");
    QString t = k.toString();
    // Zeros are cut only behind a decimal point: "12.5000" becomes "12.5" and "10.0000" becomes
    // "10", while a plain "10" must keep its zero.
    if (t.contains('.')) {
        while (t.endsWith('0'))
            t.chop(1);
        if (t.endsWith('.'))
            t.chop(1);
    }
    return t;
}

// Collects everything the posting needs without writing to the register itself. On a reader error
// the result still comes back, with greska filled, the header values that were read and no lines,
// so callers must look at greska before they use it.
ERacunZaPrimku UcitajERacunZaPrimku(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                    const QString& registarID, const QString& mapaPrograma) {
    ERacunZaPrimku e;
    e.registarID = registarID;
    const QString datoteka =
        Skalar(
            conn,
            QStringLiteral("SELECT NazivDatoteke FROM FinancijskoUlazniERacuni WHERE ID = CAST(:id AS uuid)"),
            {{QStringLiteral("id"), GuidParametar(registarID)}})
            .toString();
    // The organisation's own folder has priority; when it is blank, eRacun_URA under the program's
    // folder is used.
    QString mapa =
        Skalar(
            conn,
            QStringLiteral("SELECT ERacunPutanjaDoURA FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)"),
            {{QStringLiteral("ro"), GuidParametar(radnaOrganizacijaID)}})
            .toString()
            .trimmed();
    if (mapa.isEmpty())
        mapa = QDir(mapaPrograma).filePath(QStringLiteral("eRacun_URA"));
    // A plain file name only: the register's name never leads out of the folder.
    const QString putanja = datoteka.trimmed().isEmpty()
                                ? QString()
                                : QDir(mapa).filePath(QFileInfo(datoteka.trimmed()).fileName());

    QString xml, vrsta;
    // The reader's tables are its connection's own and empty again when it ends: the lines are
    // taken while it lives.
    einvoice::razmjena::TeRacunFis2 citac(conn, radnaOrganizacijaID, QString(),
                                          QStringLiteral("FinancijskoURA"), registarID, QString(), putanja,
                                          QString(), QDateTime::currentDateTime(), xml, e.greska, vrsta);
    e.greska = e.greska.trimmed();
    // This flag later turns the sign of the quantities and amounts when the receipt is posted.
    e.odobrenje = vrsta == QLatin1String("CreditNote");
    // The header values are copied before the error check, so they are present even when the lines
    // are not. The query may be inactive if the reader gave up early.
    if (citac.qTempERacun->Active())
        for (citac.qTempERacun->First(); !citac.qTempERacun->Eof(); citac.qTempERacun->Next())
            e.mapiranje << VrijednostERacuna{
                citac.qTempERacun->FieldByName(QStringLiteral("NasaBazaTablica")).AsString(),
                citac.qTempERacun->FieldByName(QStringLiteral("NasaBazaPolje")).AsString(),
                citac.qTempERacun->FieldByName(QStringLiteral("eRacunVrijednost")).AsString()};
    // to_regclass gives NULL for a table that does not exist instead of raising an error, so an
    // invoice for which no line table was made ends here with an empty stavke.
    if (!e.greska.isEmpty() ||
        Skalar(conn, QStringLiteral("SELECT to_regclass('pg_temp._tempERacuniKnjizenjeStavke')"), {})
            .isNull())
        return e;
    ado::TADOQuery q(nullptr, QStringLiteral("qStavkeERacuna"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT RedniBroj, eRacunNazivStavke, eRacunBarCode, eRacunKolicina, eRacunNabavnaCijena, "
        "eRacunUlaznaKolicina, eRacunUlaznaCijena, eRacunUlaznaJedinicnaKolicina, eRacunUlazniRabatIznos, "
        "eRacunUlazniIznosBezPDVa, eRacunPostotakPorezaStavke FROM pg_temp._tempERacuniKnjizenjeStavke ORDER "
        "BY "
        "CAST(RedniBroj AS integer)"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        StavkaERacuna s;
        s.redniBroj = q.FieldByName(QStringLiteral("RedniBroj")).AsString().toInt();
        s.naziv = q.FieldByName(QStringLiteral("eRacunNazivStavke")).AsString().trimmed();
        s.barCode = q.FieldByName(QStringLiteral("eRacunBarCode")).AsString().trimmed();
        // The figures stay as text here and are checked only when the items are built. The posting
        // works from the ulazna fields, the discount, the net amount and the tax rate; kolicina
        // and iznos do not enter it.
        s.kolicina = q.FieldByName(QStringLiteral("eRacunKolicina")).AsString();
        s.iznos = q.FieldByName(QStringLiteral("eRacunNabavnaCijena")).AsString();
        s.ulaznaKolicina = q.FieldByName(QStringLiteral("eRacunUlaznaKolicina")).AsString();
        s.ulaznaCijena = q.FieldByName(QStringLiteral("eRacunUlaznaCijena")).AsString();
        s.jedinicnaKolicina = q.FieldByName(QStringLiteral("eRacunUlaznaJedinicnaKolicina")).AsString();
        s.rabatIznos = q.FieldByName(QStringLiteral("eRacunUlazniRabatIznos")).AsString();
        s.iznosBezPDVa = q.FieldByName(QStringLiteral("eRacunUlazniIznosBezPDVa")).AsString();
        s.postotakPoreza = q.FieldByName(QStringLiteral("eRacunPostotakPorezaStavke")).AsString();
        e.stavke << s;
    }
    q.Close();
    // Lines without a name get no suggestion, and the posting skips them as well.
    for (StavkaERacuna& s : e.stavke)
        if (!s.naziv.isEmpty()) {
            s.robaID = PredlozenaRoba(conn, s.barCode, s.naziv);
            s.kom = ZadaniKom(conn, s.naziv);
        }
    return e;
}

// Posts the receipt from the lines as they stand in e: robaID and kom are taken from there and not
// looked up again. The order of the steps matters, since the items need the stored pack quantities
// and the header's ID. The result carries the number really used, the header's ID and the outcome
// of the item insert.
RezultatPrimke KnjiziPrimkuIzERacuna(ado::TADOConnection& conn, const ERacunZaPrimku& e,
                                     const PodaciPrimke& p) {
    RezultatPrimke r;
    framework::UTransakciji(conn, [&] {
        // The register row held against a second receipt from another workstation.
        const QVariant knjizeno =
            Skalar(conn,
                   QStringLiteral(
                       "SELECT COALESCE(KnjizenjePRI, 0) FROM FinancijskoUlazniERacuni WHERE ID = CAST(:id "
                       "AS uuid) AND RadnaOrganizacijaID = CAST(:ro AS uuid) FOR UPDATE"),
                   {{QStringLiteral("id"), GuidParametar(e.registarID)},
                    {QStringLiteral("ro"), GuidParametar(p.radnaOrganizacijaID)}});
        // COALESCE rules out a NULL from an existing row, so NULL means that no row has this ID
        // within this organisation.
        if (knjizeno.isNull())
            throw EPrimkaOdbijena(QStringLiteral("eRačun nije pronađen u knjizi ulaznih eRačuna."));
        // A second posting of the same invoice waits at the row lock until the first transaction
        // ends and then reads the 1 set by the last statement below. Both refusals come before the
        // first write.
        if (knjizeno.toInt() == 1)
            throw EPrimkaOdbijena(QStringLiteral("Za eRačun je primka već knjižena."));

        // The matches kept for the next e-invoice of the supplier.
        for (const StavkaERacuna& s : e.stavke) {
            if (s.naziv.isEmpty())
                continue;
            // The bar code update below picks the first two entries by position, so their order
            // must stay. The name is cut to 50 characters here, in the pack quantity update and in
            // the item data alike; the item statement finds the pack quantity by comparing these
            // names.
            const Vrijednosti v{{QStringLiteral("roba"), GuidParametar(s.robaID)},
                                {QStringLiteral("c"), s.barCode},
                                {QStringLiteral("n"), s.naziv.left(50)}};
            if (!s.robaID.isEmpty()) {
                // Fills the goods item's bar code only where it is NULL and no goods item carries
                // that code yet, so an existing code is not overwritten and no duplicate arises.
                if (!s.barCode.isEmpty())
                    Izvrsi(conn,
                           QStringLiteral(
                               "UPDATE FakturiranjeRoba SET BarCode = :c WHERE ID = CAST(:roba AS uuid) AND "
                               "BarCode IS NULL AND NOT EXISTS (SELECT 1 FROM FakturiranjeRoba o WHERE "
                               "o.BarCode = :c)"),
                           {v[0], v[1]});
                // A link is added only when it is new: a bar code that is already linked blocks
                // it, and so does the same name with the same bar code. Without a bar code the
                // first condition drops out and the name alone decides. Existing links keep their
                // goods item.
                Izvrsi(conn,
                       QStringLiteral(
                           "INSERT INTO FakturiranjeRobaVeznaTablica (xml_barcode, xml_naziv, RobaID) SELECT "
                           "NULLIF(:c, ''), :n, CAST(:roba AS uuid) WHERE NOT EXISTS (SELECT 1 FROM "
                           "FakturiranjeRobaVeznaTablica WHERE :c <> '' AND xml_barcode = :c) AND NOT "
                           "EXISTS (SELECT 1 FROM FakturiranjeRobaVeznaTablica WHERE xml_naziv = :n AND "
                           "COALESCE(xml_barcode, '') = :c)"),
                       v);
            }
            bool cijeli = false;
            // A decimal comma is accepted: "1,5" is stored as 1.5000. Text that is no number is
            // stored as 0, which counts as a factor of 1 in the item statement.
            const double kom = QString(s.kom).replace(',', '.').toDouble(&cijeli);
            // Runs for lines without a goods item too and sets every link that bears the name. It
            // has to come before the items are inserted, because they read Kolicina from this
            // table and not from the lines.
            Izvrsi(
                conn,
                QStringLiteral("UPDATE FakturiranjeRobaVeznaTablica SET Kolicina = CAST(:k AS numeric) WHERE "
                               "xml_naziv = :n"),
                {{QStringLiteral("k"), QString::number(cijeli ? kom : 0, 'f', 4)},
                 {QStringLiteral("n"), s.naziv.left(50)}});
        }

        // The header: the e-invoice's header values, then ours.
        const documents::PravilaZaglavljaProdaje pravila(conn);
        const documents::KljucBroja kljuc{p.dokumentID, p.radnaOrganizacijaID, p.poslovnaJedinicaID, p.datum};
        const int iduci = pravila.IduciBrojZakljucano(kljuc);
        // The requested number stands when it is positive and not taken for this document kind,
        // organisation, unit and date; otherwise the next one is used. Callers should show r.broj,
        // as it may differ from p.broj.
        r.broj = p.broj > 0 && !pravila.PostojiBroj(kljuc, p.broj, QString()) ? p.broj : iduci;
        // An invoice that names no scheme is taken to identify its supplier by tax number.
        const auto [partnerID, partner] =
            dobavljac(conn, vrijednost(e, QStringLiteral("#OibDobavljaca")),
                      vrijednost(e, QStringLiteral("#SchemeDobavljaca")).isEmpty()
                          ? QStringLiteral("9934")
                          : vrijednost(e, QStringLiteral("#SchemeDobavljaca")));
        // These columns take precedence over the invoice: a mapped value for the same column is
        // ignored. The optional ones below are added only when a value is found, which leaves the
        // column open to a mapped value otherwise.
        Vrijednosti postavi{{QStringLiteral("RadnaOrganizacijaID"), GuidParametar(p.radnaOrganizacijaID)},
                            {QStringLiteral("PoslovnaJedinicaID"), GuidParametar(p.poslovnaJedinicaID)},
                            {QStringLiteral("DokumentFakturiranjaID"), GuidParametar(p.dokumentID)},
                            {QStringLiteral("Datum"), QDateTime(p.datum, QTime(0, 0))},
                            {QStringLiteral("Broj"), r.broj},
                            {QStringLiteral("Zakljucen"), 0}};
        if (!partnerID.isEmpty())
            postavi << std::pair{QStringLiteral("PoslovniPartnerID"), QVariant(partnerID)}
                    << std::pair{QStringLiteral("PoslovniPartner"), QVariant(partner)};
        const QString djelatnik = documents::ID(Skalar(
            conn,
            QStringLiteral("SELECT p.DefaultDjelatnikID FROM NabavaPostavke p WHERE p.UserID = :uid LIMIT 1"),
            {{QStringLiteral("uid"), framework::UidKorisnika(conn)}}));
        if (!djelatnik.isEmpty())
            postavi << std::pair{QStringLiteral("FakturiraID"), QVariant(djelatnik)};
        const QString knjiga = documents::ID(Skalar(
            conn,
            QStringLiteral("SELECT DefKnjigaERacunaID_URA FROM PostavkeOpceERacuni ORDER BY ID LIMIT 1"),
            {}));
        if (!knjiga.isEmpty())
            postavi << std::pair{QStringLiteral("URKnjigaID"), QVariant(knjiga)};
        // stupci and vrijednosti run in parallel, so each column needs exactly one expression at
        // the same position. postavljeni holds the names already taken, in lower case, because
        // PostgreSQL rejects an INSERT that names a column twice and does not tell URBroj from
        // urbroj.
        QStringList stupci, vrijednosti;
        Vrijednosti parametri;
        QStringList postavljeni;
        for (const auto& [stupac, v] : postavi)
            postavljeni << stupac.toLower();
        bool imaURBroj = false;
        // One counter serves both groups of parameters, giving names such as m1, m2, p3, so none
        // repeats.
        int n = 0;
        for (const VrijednostERacuna& m : e.mapiranje) {
            const QString polje = m.polje.trimmed();
            // Passes over values meant for other tables, empty values and columns already taken;
            // if the invoice maps a column twice, the first non-empty value stays.
            if (m.tablica != QLatin1String("FakturiranjeZaglavlja") || m.vrijednost.trimmed().isEmpty() ||
                postavljeni.contains(polje.toLower()))
                continue;
            // Column and type become part of the statement's text, since a parameter cannot stand
            // for either. A column the header does not have is skipped, so an unknown mapping does
            // not stop the posting.
            const QString tip = tipStupca(conn, framework::Identifikator(polje));
            if (tip.isEmpty())
                continue;
            postavljeni << polje.toLower();
            imaURBroj |= polje.compare(QLatin1String("URBroj"), Qt::CaseInsensitive) == 0;
            const QString ime = QStringLiteral("m%1").arg(++n);
            stupci << polje;
            // A credit note states its amounts as positive figures; the receipt takes them with the
            // sign of its items, so that the invoice part posts them off the supplier and the book.
            const bool iznos = tip.startsWith(QLatin1String("numeric")) ||
                               tip == QLatin1String("double precision") || tip == QLatin1String("real");
            // The value is bound as text and converted by the server to the column's type. For a
            // numeric(18,4) column on a credit note this gives -CAST(CAST(:m1 AS text) AS
            // numeric(18,4)), which stores a stated 125.00 as -125.00. Dates and texts get no
            // sign.
            vrijednosti << QStringLiteral("%3CAST(CAST(:%1 AS text) AS %2)")
                               .arg(ime, tip, e.odobrenje && iznos ? QStringLiteral("-") : QString());
            parametri << std::pair{ime, QVariant(m.vrijednost.trimmed())};
        }
        // The invoice's own number fills URBroj only when no mapped value has done so; adding it
        // regardless would name the column twice.
        if (!imaURBroj && !vrijednost(e, QStringLiteral("#JedinstveniBrojRacuna")).isEmpty()) {
            stupci << QStringLiteral("URBroj");
            vrijednosti << QStringLiteral("CAST(:urbroj AS text)");
            parametri << std::pair{QStringLiteral("urbroj"),
                                   QVariant(vrijednost(e, QStringLiteral("#JedinstveniBrojRacuna")))};
        }
        // Unlike the mapped columns, these are not tested for existence: each must be a real
        // header column, as an empty type would make the CAST invalid.
        for (const auto& [stupac, v] : postavi) {
            const QString ime = QStringLiteral("p%1").arg(++n);
            stupci << stupac;
            vrijednosti << QStringLiteral("CAST(:%1 AS %2)").arg(ime, tipStupca(conn, stupac));
            parametri << std::pair{ime, v};
        }
        // The ID comes back in capitals and braces, and the fiscal number and item steps that
        // follow both use it, so the header has to be inserted first.
        r.id = Skalar(conn,
                      QStringLiteral(
                          "INSERT INTO FakturiranjeZaglavlja (%1) VALUES (%2) RETURNING '{' || upper(CAST(ID "
                          "AS text)) || '}'")
                          .arg(stupci.join(QStringLiteral(", ")), vrijednosti.join(QStringLiteral(", "))),
                      parametri)
                   .toString();
        documents::PrimijeniFiskalniBroj(conn, p.radnaOrganizacijaID, r.id);

        // The items of the lines with a goods item, every figure to four decimals as it is stored.
        QJsonArray stavke;
        // The sign goes on quantities and amounts, not on unit prices. A credit note over 10
        // pieces and 100.00 net gives quantity -10 and amount -100.00, and the net price, amount
        // by quantity, stays at 10.00.
        const int s = e.odobrenje ? -1 : 1;
        // Only lines with both a name and a goods item become items; the others stay off the
        // receipt although their amounts may be part of the header's totals. If none qualifies the
        // array is empty and the statement inserts nothing.
        for (const StavkaERacuna& st : e.stavke)
            if (!st.naziv.isEmpty() && !st.robaID.isEmpty())
                stavke.append(
                    QJsonObject{{QStringLiteral("rb"), st.redniBroj},
                                {QStringLiteral("roba"), QString(st.robaID).remove('{').remove('}')},
                                {QStringLiteral("naziv"), st.naziv.left(50)},
                                {QStringLiteral("bar"), st.barCode},
                                {QStringLiteral("q"), jsonBroj(st.ulaznaKolicina)},
                                {QStringLiteral("c"), jsonBroj(st.ulaznaCijena)},
                                {QStringLiteral("j"), jsonBroj(st.jedinicnaKolicina)},
                                {QStringLiteral("ra"), jsonBroj(st.rabatIznos)},
                                {QStringLiteral("ib"), jsonBroj(st.iznosBezPDVa)},
                                {QStringLiteral("p"), jsonBroj(st.postotakPoreza)},
                                {QStringLiteral("s"), s}});
        // Decides what the goods cost and earn. In the VAT system the purchase cost is the net
        // price and the VAT is taken out of the sales amount; outside it the purchase VAT is part
        // of the cost and the sales amount stays whole.
        const bool uPDVu =
            funkcije::USustavuPDVaNaDan(conn, p.radnaOrganizacijaID, QDateTime(p.datum, QTime(0, 0)));
        // Each LATERAL step builds on those before it. With 2 packs of 12 at 60, net 120, VAT 25 %
        // and a sales price of 10: quantity 24, entry price 5, net price 5, sales 240, without VAT
        // 192, margin 72, per piece 3, or 60 %. Outside the VAT system the cost is 6.25 and the
        // margin 90. The pack quantity is sought by bar code, then by name. A zero quantity skips
        // the divisions; repromaterijal without a sales price gets zeros in its sales and margin
        // columns. Items are renumbered from 1 without gaps.
        r.stavki = Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                "PorezNaDodanuVrijednostID, "
                "PorezNaDodanuVrijednostPosto, UlaznaKolicina, UlaznaCijena, UlazniRabatIznos, "
                "UlazniRabatCijena, "
                "UlazniRabatPosto, UlazniIznosBezPDVa, UlaznaCijenaBezPDVa, UlaznaPDVCijena, UlazniPDVIznos, "
                "UlaznaCijenaSPDVom, UlazniIznosSPDVom, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, "
                "ProdajnaCijenaSPDVom, ProdajniIznosSPDVom, ProdajniIznosBezPDVa, ProdajnaCijenaBezPDVa, "
                "RUCIznos, "
                "RUCCijena, RUCPosto) "
                "SELECT CAST(:z AS uuid), CAST(row_number() OVER (ORDER BY l.rb) AS integer), l.roba, "
                "r.Naziv, "
                "r.PorezNaDodanuVrijednostID, COALESCE(st.Stopa, 0), a.uk, b.uc, l.s * l.ra, c.urc, CASE "
                "WHEN b.uc <> 0 "
                "THEN round(c.urc / b.uc * 100, 4) END, l.s * l.ib, c.ucb, round(c.ucb * l.p / 100, 4), "
                "round(l.s * l.ib * l.p / 100, 4), round(c.ucb * (1 + l.p / 100), 4), round(l.s * l.ib * (1 "
                "+ l.p / "
                "100), 4), d.unc, round(a.uk * d.unc, 4), f.pcs, f.pis, f.pib, f.pcb, f.ruci, f.rucc, f.rucp "
                "FROM jsonb_to_recordset(CAST(:stavke AS jsonb)) AS l(rb integer, roba uuid, naziv text, bar "
                "text, q "
                "numeric, c numeric, j numeric, ra numeric, ib numeric, p numeric, s integer) "
                "JOIN FakturiranjeRoba r ON r.ID = l.roba "
                "LEFT JOIN LATERAL (SELECT Stopa FROM PoreziNaDodanuVrijednostStavke WHERE ZaglavljeID = "
                "r.PorezNaDodanuVrijednostID AND OdDatuma <= CAST(:d AS timestamp) ORDER BY OdDatuma DESC "
                "LIMIT 1) st "
                "ON true "
                "CROSS JOIN LATERAL (SELECT COALESCE((SELECT Kolicina FROM FakturiranjeRobaVeznaTablica "
                "WHERE l.bar <> "
                "'' AND xml_barcode = l.bar AND Kolicina IS NOT NULL ORDER BY InsertTime, ID LIMIT 1), "
                "(SELECT Kolicina "
                "FROM FakturiranjeRobaVeznaTablica WHERE l.naziv <> '' AND xml_naziv = l.naziv AND Kolicina "
                "IS NOT "
                "NULL ORDER BY InsertTime, ID LIMIT 1), 0) AS k) kk "
                "CROSS JOIN LATERAL (SELECT round(l.s * l.q * CASE WHEN kk.k <> 0 THEN kk.k ELSE 1 END, 4) "
                "AS uk) a "
                "CROSS JOIN LATERAL (SELECT CASE WHEN COALESCE(l.c, 0) <> 0 THEN round(l.c / CASE WHEN kk.k "
                "<> 0 THEN "
                "kk.k ELSE 1 END / CASE WHEN COALESCE(l.j, 0) <> 0 THEN l.j ELSE 1 END, 4) END AS uc) b "
                "CROSS JOIN LATERAL (SELECT CASE WHEN a.uk <> 0 THEN round(l.s * l.ra / a.uk, 4) END AS urc, "
                "CASE WHEN "
                "a.uk <> 0 THEN round(l.s * l.ib / a.uk, 4) END AS ucb) c "
                "CROSS JOIN LATERAL (SELECT round(c.ucb * CASE WHEN :v = 1 THEN 1 ELSE 1 + COALESCE(l.p, 0) "
                "/ "
                "100 END, 4) AS unc) d "
                "CROSS JOIN LATERAL (SELECT CASE WHEN CAST(:pj AS uuid) IS NULL THEN 0 ELSE COALESCE((SELECT "
                "cs.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke cs JOIN "
                "FakturiranjeProdajniCjenikZaglavlja cz ON "
                "cz.ID = cs.ZaglavljeID WHERE cz.Vazeci = 1 AND cz.PoslovnaJedinicaID = CAST(:pj AS uuid) "
                "AND "
                "cz.ValutaID IS NOT DISTINCT FROM CAST(:h AS uuid) AND cs.RobaID = l.roba ORDER BY "
                "cs.RedniBroj DESC "
                "LIMIT 1), 0) END AS pcs) e "
                "CROSS JOIN LATERAL (SELECT CASE WHEN e.pcs <> 0 OR COALESCE(r.Repromaterijal, 0) <> 1 THEN "
                "1 ELSE 0 "
                "END AS prodaja, round(a.uk * e.pcs, 4) AS pis) g "
                "CROSS JOIN LATERAL (SELECT CASE WHEN :v = 1 THEN round(g.pis / (1 + COALESCE(st.Stopa, 0) / "
                "100), 4) "
                "ELSE g.pis END AS pib) h "
                "CROSS JOIN LATERAL (SELECT CASE WHEN g.prodaja = 1 THEN e.pcs ELSE 0 END AS pcs, CASE WHEN "
                "g.prodaja = "
                "1 THEN g.pis ELSE 0 END AS pis, CASE WHEN g.prodaja = 1 THEN h.pib ELSE 0 END AS pib, CASE "
                "WHEN "
                "g.prodaja = 1 AND a.uk <> 0 THEN round(h.pib / a.uk, 4) ELSE 0 END AS pcb, CASE WHEN "
                "g.prodaja = 1 "
                "THEN h.pib - round(a.uk * d.unc, 4) ELSE 0 END AS ruci, CASE WHEN g.prodaja = 1 AND a.uk <> "
                "0 THEN "
                "round((h.pib - round(a.uk * d.unc, 4)) / a.uk, 4) ELSE 0 END AS rucc, CASE WHEN g.prodaja = "
                "1 AND "
                "a.uk <> 0 AND d.unc <> 0 THEN round(round((h.pib - round(a.uk * d.unc, 4)) / a.uk, 4) / "
                "d.unc * 100, "
                "4) ELSE 0 END AS rucp) f "
                "ORDER BY l.rb"),
            {{QStringLiteral("z"), GuidParametar(r.id)},
             {QStringLiteral("stavke"),
              QString::fromUtf8(QJsonDocument(stavke).toJson(QJsonDocument::Compact))},
             {QStringLiteral("d"), QDateTime(p.datum, QTime(0, 0))},
             {QStringLiteral("v"), uPDVu ? 1 : 0},
             {QStringLiteral("pj"), GuidParametar(p.poslovnaJedinicaID)},
             {QStringLiteral("h"),
              GuidParametar(funkcije::IDDomaceValute(conn, QDateTime(p.datum, QTime(0, 0))))}});
        // Comes last and within the same transaction, so the mark that refuses a second receipt is
        // set together with the receipt it stands for.
        Izvrsi(conn,
               QStringLiteral(
                   "UPDATE FinancijskoUlazniERacuni SET KnjizenjePRI = 1 WHERE ID = CAST(:id AS uuid)"),
               {{QStringLiteral("id"), GuidParametar(e.registarID)}});
    });
    return r;
}

} // namespace goods::nabava
