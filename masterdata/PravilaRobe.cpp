/*
 * Decides whether an article may be saved or deleted, and supplies the values and messages its
 * form needs: next codes, classifier defaults, producer data, KPD texts and the picture's name. A
 * save runs through ProvjeriSpremanje, which stops at the first failing stage, asks Duplikati for
 * clashing codes and changes the row only once every check has passed. Rows travel as text maps by
 * column name, with flags as "1" or "0", so what the classifier defaults return can be read by the
 * save check. The queries share the connection held by reference, which must outlive the object.
 */
#include "masterdata/PravilaRobe.h"

#include "funkcije/Numeracija.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace masterdata {

namespace {

// Flags stored as 0 when NULL on every save.
const char* const kZastaviceNula[] = {
    "StatusAktivnosti", "Roba",          "Usluga",         "Proizvod",     "Poluproizvod", "Repromaterijal",
    "TrgovackaRoba",    "KomisionaRoba", "OsnovnaRoba",    "IzvedenaRoba", "Vozilo",       "OpasnaKemikalija",
    "Predujam",         "Ambalaza",      "ProizvodPrirast"};

// A duplicate code: its column, the message, and its caption in the message.
struct Duplikat {
    // Column of both the article's row and the query in Duplikati, which therefore has to select
    // it.
    const char* stupac;
    const char* poruka;
};
// The order here is the order of the messages when an article shares several codes with the other
// one.
const Duplikat kDuplikati[] = {
    {"Oznaka", "Već postoji roba/usluga s tom oznakom.\r\nOznaka: "},
    {"KataloskaOznaka", "Već postoji roba/usluga s tom kataloškom oznakom.\r\nOznaka: "},
    {"BarCode", "Već postoji roba/usluga s tim barkodom.\r\nOznaka: "},
};

} // namespace

// The order of stages matters: the checks on the row alone come first, the database is asked only
// when they pass, and the row is written last. A refused save thus leaves z as it was, unlike the
// entity's check, which cleans the row even when it refuses.
QList<Greska> PravilaRobe::ProvjeriSpremanje(Zapis& z, const QString& kpd) const {
    const struct {
        const char* stupac;
        const char* poruka;
    } obavezni[] = {
        {"Naziv", "Niste upisali naziv."},
        {"JedinicaMjereID", "Niste izabrali jedinicu mjere."},
        {"KlasifikatorID", "Niste izabrali klasifikator."},
        {"PorezNaDodanuVrijednostID", "Niste izabrali PDV."},
    };
    // Every required field missing is named in the one message; the focus goes to the first.
    Greska nedostaju{{}, "Osnovno", {}};
    // With the name and the PDV missing, the message has two lines and the column is "Naziv", the
    // earlier of the two in the table.
    for (const auto& o : obavezni)
        if (z.value(o.stupac).trimmed().isEmpty()) {
            nedostaju.redak += (nedostaju.redak.isEmpty() ? "" : "\r\n") + QString::fromUtf8(o.poruka);
            if (nedostaju.polje.isEmpty())
                nedostaju.polje = o.stupac;
        }
    if (!nedostaju.redak.isEmpty())
        return {nedostaju};
    if (z.value("ProizvodnjaAutomatskoZaduzenje") == "1" &&
        z.value("ProizvodnjaAutomatskoZaduzenjeSklRepro") == "1")
        return {{"Ne može biti istovremeno uključeno i Automatsko zaduženje i Automatsko zaduženje skl. "
                 "repromaterijala.",
                 "Proizvodnja", "ProizvodnjaAutomatskoZaduzenje"}};
    // Eight characters are six digits with two dots, as in "22.22.19". Only the length is tested
    // here, and a blank code passes.
    const QString k = kpd.trimmed();
    if (!k.isEmpty() && k.size() != 8)
        return {
            {"Odabrani KPD se ne može spremiti, odaberite KPD sa 6 brojeva u oznaci", "Osnovno", "KpdID"}};

    // A non-empty answer is a refusal, even when its entry has no text.
    if (QList<Greska> g = Duplikati(z); !g.isEmpty())
        return g;
    for (const char* n : {"Naziv", "Naziv2", "Naziv3"})
        if (z.contains(n))
            z[n] = NormalizirajNaziv(z.value(n), 50);
    // No contains test here, unlike the names above: a flag absent from the row is added as "0",
    // so the row always leaves with all of them set.
    for (const char* f : kZastaviceNula)
        if (z.value(f).isEmpty())
            z[f] = "0";
    // A service that names no revenue account of its own takes the services' revenue account (the
    // one the classifier that makes services names, the shipped "Usluge" 7510), whatever classifier
    // it stands under: its invoices then post to the services' revenue, not to the rule's goods
    // revenue. An account chosen by hand is kept.
    if (z.contains("KontoID") && z.value("Usluga") == "1" && z.value("KontoID").trimmed().isEmpty())
        z["KontoID"] = KontoPrihodaUsluga();
    return {};
}

// The inner join passes over service classifiers that name no account or one absent from the
// chart. The ordering makes the choice repeatable when several name one: the lowest code wins,
// then the name.
QString PravilaRobe::KontoPrihodaUsluga() const {
    return funkcije::TekstIliPrazno(conn_,
                                    "SELECT " + funkcije::GuidTekst(QStringLiteral("kp.ID")) +
                                        " FROM FakturiranjeKlasifikatori k JOIN KontniPlan kp ON kp.ID = "
                                        "k.DefKontoID WHERE ISNULL(k.DefUsluga, 0) = 1 ORDER BY "
                                        "k.Oznaka, k.Naziv LIMIT 1");
}

QString PravilaRobe::ZabranaBrisanja(const QString& ID) const {
    // The database function is given the table's name and the article's ID and answers a text
    // naming a record that still refers to it. That text goes into the message as it is, and an
    // empty one means nothing stands in the way.
    const QString zapis = conn_
                              .ExecuteScalar("SELECT ZapisKojiNavodiZapis('fakturiranjeroba', " +
                                             funkcije::GuidLiteral(ID) + ")")
                              .toString();
    if (zapis.isEmpty())
        return {};
    return "Artikl nije moguće obrisati jer ga još navode zapisi (" + zapis +
           ").\r\nSpojite ga s drugim artiklom ili prvo obrišite te zapise.";
}

// Finds at most one other article sharing a code, then works out in code which of the three it
// shares. With both the code and the bar code in common, the answer holds two messages, each with
// the same description of that article. Clashes with a further article show up only on the next
// attempt.
QList<Greska> PravilaRobe::Duplikati(const Zapis& z) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // IS DISTINCT FROM leaves out the article itself and still answers true or false when one side
    // is NULL, where <> would give NULL and match nothing. The tests against '' keep articles
    // without a code from matching one another.
    q.SQL.SetText(
        "SELECT Naziv, Oznaka, KataloskaOznaka, BarCode FROM FakturiranjeRoba WHERE ID IS DISTINCT FROM " +
        funkcije::GuidLiteral(z.value("ID")) +
        " AND ((:o <> '' AND Oznaka = :o) OR (:k <> '' AND KataloskaOznaka = :k) OR "
        "(:b <> '' AND BarCode = :b)) LIMIT 1");
    q.Parameters.ParamByName("o").SetValue(z.value("Oznaka").trimmed());
    q.Parameters.ParamByName("k").SetValue(z.value("KataloskaOznaka").trimmed());
    q.Parameters.ParamByName("b").SetValue(z.value("BarCode").trimmed());
    q.Open();
    QList<Greska> g;
    if (!q.IsEmpty()) {
        const QString opis = q.FieldByName("Oznaka").AsString() +
                             "\r\nNaziv: " + q.FieldByName("Naziv").AsString() +
                             "\r\nKataloška oznaka: " + q.FieldByName("KataloskaOznaka").AsString() +
                             "\r\nBar kod: " + q.FieldByName("BarCode").AsString();
        // The row may have matched on one code only, so each is compared again. An empty code is
        // skipped here too, or two articles without a bar code would be reported as sharing it.
        for (const Duplikat& d : kDuplikati) {
            const QString ovdje = z.value(d.stupac).trimmed();
            if (!ovdje.isEmpty() &&
                ovdje.compare(q.FieldByName(d.stupac).AsString(), Qt::CaseInsensitive) == 0)
                g.append({QString::fromUtf8(d.poruka) + opis, "Osnovno", d.stupac});
        }
        if (g.isEmpty()) // matched on a code the messages do not name: refused all the same
            g.append({QString(), "Osnovno", QString()});
    }
    return g;
}

// The flags form two groups in which only one may be on: margin, not subject to tax and exempt;
// and margin, travel agencies, works of art and collectors' items. Margin belongs to both, so
// clicking it clears the other five, while exempt and travel agencies may stand together. Each
// exclusion is listed from both sides, so a new one has to be added to both lists. An unknown name
// clears nothing.
QStringList PravilaRobe::FiskalneZastaviceZaBrisanje(const QString& kliknuta) {
    const QString marza = "FiskalizacijaPosebanPostupakOporezivanjaMarze";
    const QString nePodlijeze = "FiskalizacijaNePodlijezeOporezivanju";
    const QString oslobodeno = "FiskalizacijaOslobodenoPlacanjaPDVa";
    const QString putnicke = "FiskalizacijaPosebanPostupakPutnickeAgencije";
    const QString umjetnicka = "FiskalizacijaPosebanPostupakUmjetnickaDjela";
    const QString kolekcionarski = "FiskalizacijaPosebanPostupakKolekcionarskiPredmeti";
    if (kliknuta == nePodlijeze)
        return {oslobodeno, marza};
    if (kliknuta == oslobodeno)
        return {nePodlijeze, marza};
    if (kliknuta == marza)
        return {oslobodeno, nePodlijeze, putnicke, umjetnicka, kolekcionarski};
    if (kliknuta == kolekcionarski)
        return {marza, umjetnicka, putnicke};
    if (kliknuta == umjetnicka)
        return {marza, kolekcionarski, putnicke};
    if (kliknuta == putnicke)
        return {marza, kolekcionarski, umjetnicka};
    return {};
}

QStringList PravilaRobe::ZastaviceNeaktivne() {
    return {"PrikazUCjeniku", "PrikazNaWebu", "PrikazUProdaji", "PrikazUPosBlagajni"};
}

QString PravilaRobe::SljedecaOznaka(const QString& prefiks, int mod) const {
    return funkcije::DajSljedeciBrojOznake(conn_, "FakturiranjeRoba", "Oznaka", prefiks.trimmed(), QString(),
                                           mod, QString());
}

// The keys present in the answer matter as much as the values: a column that is present replaces
// the article's value, even with an empty text, and an absent one leaves it alone. KontoID,
// BrandID and Tagovi are therefore added only under their conditions.
Zapis PravilaRobe::ZadaneVrijednostiKlasifikatora(const QString& klasifikatorID,
                                                  bool noviKlasifikator) const {
    // Classifier column -> article column.
    static const char* const kZadane[][2] = {
        {"DefPorezNaDodanuVrijednostID", "PorezNaDodanuVrijednostID"},
        {"DefKpdId", "KpdID"},
        {"DefProizvod", "Proizvod"},
        {"DefRepromaterijal", "Repromaterijal"},
        {"DefOsnovnaRoba", "OsnovnaRoba"},
        {"DefIzvedenaRoba", "IzvedenaRoba"},
        {"DefUsluga", "Usluga"},
        {"DefIspisEtiketaPojedinacno", "IspisEtiketaPojedinacno"},
        {"DefKomisionaRoba", "KomisionaRoba"},
        {"DefProizvodnjaAutomatskoZaduzenje", "ProizvodnjaAutomatskoZaduzenje"},
        {"DefProizvodnjaAutomatskoZaduzenjeSklRepro", "ProizvodnjaAutomatskoZaduzenjeSklRepro"},
        {"DefPorezNaPotrosnjuID", "PorezNaPotrosnjuID"},
        {"NarudzbaProizvodnji", "NarudzbaProizvodnji"},
    };
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    QString stupci;
    // The same table builds the column list and later the copying, so a new default needs just one
    // more pair. The comma after the last column is wanted, as the brand follows it.
    for (const auto& z : kZadane)
        stupci += QStringLiteral("k.") + z[0] + ", ";
    // The brand is read through a subquery, so an ID whose brand no longer exists comes back as
    // NULL rather than being copied into the article.
    q.SQL.SetText("SELECT " + stupci +
                  "(SELECT b.ID FROM FakturiranjeBrand b WHERE b.ID = k.BrandID) AS BrandID, k.Tagovi, "
                  "k.DefKontoID FROM "
                  "FakturiranjeKlasifikatori k WHERE k.ID = " +
                  funkcije::GuidLiteral(klasifikatorID));
    q.Open();
    Zapis z;
    // Gives NULL, and an unknown classifier, as an empty text. Booleans become "1" or "0" because
    // the save check compares flags with "1".
    const auto tekst = [&q](const char* stupac) {
        const ado::TField& f = q.FieldByName(stupac);
        if (q.IsEmpty() || f.IsNull())
            return QString();
        return f.DataType() == ado::ftBoolean ? QString(f.AsBoolean() ? "1" : "0") : f.AsString();
    };
    for (const auto& par : kZadane)
        z[par[1]] = tekst(par[0]);
    // The classifier's revenue account, where it names one (a service's revenue is not the goods'); an
    // account the article has is not cleared by a classifier that names none.
    if (const QString konto = tekst("DefKontoID"); !konto.isEmpty())
        z["KontoID"] = konto;
    // When the classifier is unchanged these keys stay out, and the article keeps its own brand
    // and tags.
    if (noviKlasifikator) {
        z["BrandID"] = tekst("BrandID");
        z["Tagovi"] = tekst("Tagovi");
    }
    return z;
}

Zapis PravilaRobe::PodaciProizvodjaca(const QString& partnerID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The left join keeps a partner without a country, whose country of origin then comes back
    // empty.
    q.SQL.SetText(
        "SELECT p.Naziv1, p.Naziv2, p.Mjesto, p.Adresa, d.Naziv AS Drzava FROM PoslovniPartneri p LEFT "
        "JOIN Drzave d ON d.ID = p.DrzavaID WHERE p.ID = " +
        funkcije::GuidLiteral(partnerID));
    q.Open();
    // An unknown partner answers an empty map rather than one with blank values, so it names no
    // column to overwrite.
    if (q.IsEmpty())
        return {};
    const auto t = [&q](const char* c) { return q.FieldByName(c).AsString(); };
    return {{"ProizvodjacNaziv", (t("Naziv1") + ", " + t("Naziv2")).left(50)},
            {"ProizvodjacAdresa", (t("Mjesto") + ", " + t("Adresa")).left(50)},
            {"ZemljaPorijekla", t("Drzava")}};
}

// The condition narrows the numbering to the classifier's own articles, so the same prefix may be
// at a different number under another classifier. The mode is fixed at 2, the next after the
// highest.
QString PravilaRobe::SljedecaOznakaKlasifikatora(const QString& prefiks,
                                                 const QString& klasifikatorID) const {
    return funkcije::DajSljedeciBrojOznake(conn_, "FakturiranjeRoba", "Oznaka", prefiks.trimmed(),
                                           "KlasifikatorID = " + funkcije::GuidLiteral(klasifikatorID), 2,
                                           QString());
}

QString PravilaRobe::SljedecaKataloskaOznaka(int mod) const {
    return funkcije::DajSljedeciBrojOznake(conn_, "FakturiranjeRoba", "KataloskaOznaka", QString(), QString(),
                                           mod, QString());
}

QString PravilaRobe::KPDZaSifruDjelatnosti(const QString& sifra) {
    const QString s = sifra.trimmed();
    // The length alone decides, so "4711" is split after its second character; any other length
    // comes back merely trimmed.
    if (s.size() == 4)
        return s.left(2) + "." + s.mid(2, 2);
    return s;
}

QString PravilaRobe::HijerarhijaKPD(const QString& oznaka, const QString& sektor) const {
    const QString o = oznaka.trimmed();
    if (o.size() != 8)
        return {};
    // A sector is named by its own row (its letter as the code), else by its first code.
    auto naziv = [this](const QString& where, const QString& v) {
        // The column name is joined into the SQL, so it must stay one of the constants passed
        // below; the value goes in as a parameter. Oznaka = Sektor sorts descending to put true
        // first, which brings the sector's own row ahead of its codes.
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText("SELECT Naziv FROM KPD WHERE " + where +
                      " = :v ORDER BY Oznaka = Sektor DESC, Oznaka LIMIT 1");
        q.Parameters.ParamByName("v").SetValue(v);
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName("Naziv").AsString();
    };
    QStringList redovi = {sektor + ": " + naziv("Sektor", sektor)};
    // For "22.22.19" the prefixes are "22", "22.2", "22.22", "22.22.1" and the whole code. Lengths
    // 3 and 6 are left out because they would end in a dot. A prefix without a row in the table
    // keeps its line, with nothing after the colon.
    for (int n : {2, 4, 5, 7, 8})
        redovi << o.left(n) + ": " + naziv("Oznaka", o.left(n));
    return "Odabrali ste KPD: \r\n" + redovi.join("\r\n");
}

Zapis PravilaRobe::KPDPoOznaci(const QString& oznaka) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // A code of a sector in use comes first, as the lookup offers only those.
    q.SQL.SetText("SELECT k.ID, k.Sektor, k.Oznaka, k.Naziv, CASE WHEN EXISTS (SELECT 1 FROM KPDSektori s "
                  "WHERE s.Oznaka = k.Sektor AND isnull(s.KoristiSe, 0) = 1) THEN '1' ELSE '0' END AS "
                  "SektorUKoristenju FROM KPD k WHERE k.Oznaka = :o ORDER BY 5 DESC, k.Sektor LIMIT 1");
    q.Parameters.ParamByName("o").SetValue(oznaka.trimmed());
    q.Open();
    if (q.IsEmpty())
        return {};
    Zapis r;
    // The names must match the select list. SektorUKoristenju is its fifth column, and ORDER BY 5
    // refers to it by position, so a column put before it would change which row comes first.
    for (const char* stupac : {"ID", "Sektor", "Oznaka", "Naziv", "SektorUKoristenju"})
        r[stupac] = q.FieldByName(stupac).AsString();
    return r;
}

QString PravilaRobe::NepoznatiKPD(const QString& oznaka) {
    return "KPD oznaka " + oznaka.trimmed() +
           " ne postoji u tablici KPD.\r\nUpišite postojeću oznaku ili je odaberite gumbom \"...\".";
}

QString PravilaRobe::KPDSektoraIzvanUporabe(const QString& oznaka, const QString& sektor) {
    return "KPD oznaka " + oznaka.trimmed() + " pripada skupini KPD " + sektor +
           " koja se ne koristi.\r\nUključite skupinu u \"KPD izbornik\" - \"Skupine KPD\" ili upišite "
           "drugu oznaku.";
}

// Built on the first call and kept for the life of the program, so the reference stays valid for
// callers.
const QStringList& PravilaRobe::KPDAmbalaze() {
    static const QStringList k = {"22.22.19", "23.13.11", "25.92.11"};
    return k;
}

// The comma is written only between two non-empty texts: "a,b" and "c" give "a,b,c". Tags already
// in the list are not looked for, so a repeated one appears twice.
QString PravilaRobe::DodajTagove(const QString& tagovi, const QString& novi) {
    if (novi.isEmpty())
        return tagovi;
    return tagovi.isEmpty() ? novi : tagovi + "," + novi;
}

QString PravilaRobe::KopirajSliku(const QString& datoteka, const QString& mapa) {
    QString naziv = datoteka;
    // Backslashes are turned first so that one search finds the last separator of either kind:
    // "C:\slike\a.png" gives "a.png". Without a separator lastIndexOf answers -1, and the cut
    // starts at 0 and keeps the whole text.
    naziv.replace('\\', '/');
    naziv = naziv.mid(naziv.lastIndexOf('/') + 1);
    const QString cilj = QDir(mapa).filePath(naziv);
    // The existing file may be a different picture of the same name; the article then shows that
    // one.
    if (!QFileInfo::exists(cilj))
        QFile::copy(datoteka, cilj);
    return naziv;
}

const char* const PravilaRobe::kKlasusKljuc = "KPD/KlasusAdresa";
const char* const PravilaRobe::kKlasusZadano = "https://klasus.dzs.hr/";

QUrl PravilaRobe::AdresaKlasusa(const QString& postavka) {
    const QString tekst =
        postavka.trimmed().isEmpty() ? QString::fromLatin1(kKlasusZadano) : postavka.trimmed();
    // Strict mode marks a malformed text as invalid, where the tolerant mode would try to repair
    // it.
    const QUrl url(tekst, QUrl::StrictMode);
    const QString shema = url.scheme().toLower();
    // The scheme and the host are both needed: a path such as "C:/x.exe" parses with the scheme
    // "c", and a host name typed without a scheme has none. Both are refused with an empty URL,
    // which the caller must test for before opening.
    if (!url.isValid() || (shema != QLatin1String("http") && shema != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    return url;
}

} // namespace masterdata
