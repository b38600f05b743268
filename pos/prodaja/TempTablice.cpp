/*
 * Builds and maintains the working tables in which a till keeps its open receipts: a header table
 * with item, serial number and attribute tables whose names derive from it. FormirajTempTablice
 * creates a set from the statement lists given by the Naredbe functions; header rows are then
 * added by DodajTempZaglavlje (by position) or InsertUqTempZaglavlja, and
 * InicirajNoviqTempZaglavlja resets them for another receipt. These three take receipt numbers
 * from BrojNovogTempZaglavlja, which looks across the sets that share the till's name prefix, so
 * numbering depends on the names. Failures come back mostly as message texts rather than
 * exceptions, an empty text meaning that no error was raised.
 */
#include "pos/prodaja/TempTablice.h"

#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

#include "funkcije/Numeracija.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/RadneTablice.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <exception>
#include <stdexcept>

namespace pos::prodaja {

namespace {

// The part of a table name that tells a header table from the other tables of its set. It is
// matched without regard to case because PostgreSQL folds unquoted names to lower case.
const QString kZaglavlja = QStringLiteral("_Zaglavlja_");

// The highest number of the till's open receipts: every header row of every set of the prefix.
QString upitNajvecegBroja(const QStringList& tablice) {
    // The list must not be empty: with no parts the inner SELECT would be "()", which is not valid
    // SQL. BrojNovogTempZaglavlja tests for that before calling.
    QStringList dijelovi;
    for (const QString& t : tablice)
        dijelovi << "SELECT MAX(Broj) AS Broj FROM " + t;
    // For tables A and B this gives SELECT MAX(Broj) FROM (SELECT MAX(Broj) AS Broj FROM A UNION
    // ALL SELECT MAX(Broj) AS Broj FROM B) b. A table without rows adds a NULL, which the outer
    // MAX ignores; if none has rows, the result itself is NULL.
    return "SELECT MAX(Broj) FROM (" + dijelovi.join(" UNION ALL ") + ") b";
}

// The names returned here are joined into SQL text as they are, so a name that JeNazivTempTablice
// does not accept is left out, as are the item, serial number and attribute tables of the same
// prefix.
QStringList zaglavljaBlagajne(ado::TADOConnection& conn, const QString& prefiks) {
    QStringList out;
    for (const QString& t : funkcije::PopisPrekinutihPOSRacuna(conn, prefiks))
        if (funkcije::JeNazivTempTablice(t) && t.contains(kZaglavlja, Qt::CaseInsensitive))
            out << t;
    return out;
}

} // namespace

// The header name is the one key of a set: the other three names are computed from it and are not
// stored anywhere here. Code that holds just the header name can therefore rebuild the whole set,
// as DodajTempZaglavlje does.
NaziviTempTablica NaziviTempTablica::izZaglavlja(const QString& zaglavlja) {
    NaziviTempTablica t;
    t.Zaglavlja = zaglavlja;
    t.Stavke = funkcije::NazivTempTabliceSeta(zaglavlja, "Stavke");
    t.StavkeSerijskiBrojevi = funkcije::NazivTempTabliceSeta(zaglavlja, "StavkeSerijskiBrojevi");
    t.StavkeAtributi = funkcije::NazivTempTabliceSeta(zaglavlja, "StavkeAtributi");
    return t;
}

// The name is the till's prefix for the kind of screen followed by a fresh GUID, so two sets of
// one till do not collide. The numbering later searches by the same prefix without the GUID; if
// the arguments of FormirajNazivTempTablice differ between here and there, open receipts are not
// found and their numbers are not taken into account.
NaziviTempTablica NaziviTempTablica::novi(int oznakaBlagajne, VrstaEkrana vrsta) {
    return izZaglavlja(funkcije::FormirajNazivTempTablice(oznakaBlagajne, false, vrsta == VrstaEkrana::Novi) +
                       funkcije::NoviGUIDBezCrtica());
}

// The new screen gets the layout with positions, since its one header table holds a row per
// position.
QStringList NaredbeZaglavlja(const NaziviTempTablica& t, VrstaEkrana vrsta) {
    return {funkcije::NaredbaRadneTablice(vrsta == VrstaEkrana::Novi ? funkcije::izgled::POSZaglavljaPozicija
                                                                     : funkcije::izgled::POSZaglavlja,
                                          t.Zaglavlja)};
}

QStringList NaredbeStavki(const NaziviTempTablica& t, VrstaEkrana vrsta) {
    // The new screen's items tell the position's header of every change (its triggers).
    if (vrsta == VrstaEkrana::Novi)
        return {funkcije::NaredbaRadneTablice(funkcije::izgled::POSStavkePozicija, t.Stavke, t.Zaglavlja)};
    // The classic items are made without the header's name, as their layout has no triggers that
    // write to it.
    return {funkcije::NaredbaRadneTablice(funkcije::izgled::POSStavke, t.Stavke)};
}

// Two statements in a fixed order: the table, then its key to the items. The key needs the item
// table to exist already, so these must run after NaredbeStavki. FormirajTempTablice recognises
// the second statement by the layout name POSKljucStavke in its text and words the error
// accordingly.
QStringList NaredbeSerijskihBrojeva(const NaziviTempTablica& t) {
    return {
        funkcije::NaredbaRadneTablice(funkcije::izgled::POSSerijskiBrojevi, t.StavkeSerijskiBrojevi),
        funkcije::NaredbaRadneTablice(funkcije::izgled::POSKljucStavke, t.StavkeSerijskiBrojevi, t.Stavke)};
}

// The same pair of table and key as for the serial numbers, with the same need for the item table
// to be there first.
QStringList NaredbeAtributa(const NaziviTempTablica& t) {
    return {funkcije::NaredbaRadneTablice(funkcije::izgled::POSAtributi, t.StavkeAtributi),
            funkcije::NaredbaRadneTablice(funkcije::izgled::POSKljucStavke, t.StavkeAtributi, t.Stavke)};
}

// The two kinds of screen differ in what they do with what is already there. The classic one drops
// its set, builds it anew and stops at the first failure; the new one keeps tables that exist,
// adds the missing ones and goes on after a failure, so `greske` may gain several texts. Texts are
// appended and the list is not cleared here. True means that no requested step failed.
bool FormirajTempTablice(ado::TADOConnection& conn, const NaziviTempTablica& t, VrstaEkrana vrsta,
                         bool atributi, QStringList& greske) {
    if (!funkcije::JeNazivTempTablice(t.Zaglavlja) || !funkcije::JeNazivTempTablice(t.Stavke)) {
        greske << "Neuspjelo formiranje tablice " + t.Zaglavlja + ".";
        return false;
    }
    const bool klasicni = vrsta == VrstaEkrana::Klasicni;
    // One table of the set: its name, the statements that make it, the opening words of its error
    // text, and whether it is wanted at all.
    struct Korak {
        QString naziv;
        QStringList naredbe;
        QString poruka;
        bool trazen;
    };
    // The order matters: header, items, then the two tables whose keys point at the items. The new
    // screen's item statement also refers to the header table. Attributes are built just when the
    // caller asks for them, yet the classic drop below covers them in either case.
    const Korak koraci[] = {
        {t.Zaglavlja, NaredbeZaglavlja(t, vrsta), "Neuspjelo formiranje tablice ", true},
        {t.Stavke, NaredbeStavki(t, vrsta), "Neuspjelo formiranje ", true},
        {t.StavkeSerijskiBrojevi, NaredbeSerijskihBrojeva(t), "Neuspjelo formiranje ", true},
        {t.StavkeAtributi, NaredbeAtributa(t), "Neuspjelo formiranje ", atributi},
    };
    if (klasicni) {
        // The item tables first: their keys point at the items.
        for (const QString& n : {t.StavkeAtributi, t.StavkeSerijskiBrojevi, t.Stavke, t.Zaglavlja})
            funkcije::ObrisiTablicu(conn, n);
    }
    bool sve = true;
    for (const Korak& k : koraci) {
        if (!k.trazen)
            continue;
        // The database keeps the first 63 characters of a name.
        if (!klasicni && funkcije::TablicaPostoji(conn, k.naziv.left(63)))
            continue;
        // One table is made whole or not at all; a failed key is named as such.
        QString greska;
        // Declared outside the try so that the handler can still see which kind of statement ran
        // last: false while the table was being created, true once the key was reached.
        bool kljuc = false;
        try {
            UTransakciji(conn, [&] {
                for (const QString& n : k.naredbe) {
                    kljuc = n.contains(funkcije::izgled::POSKljucStavke);
                    conn.Execute(n);
                }
                return 0;
            });
            continue;
        } catch (const std::exception& e) {
            greska = ado::messageOf(e);
        }
        greske << (kljuc ? QStringLiteral("Neuspjelo formiranje CONSTRAINTA u ") : k.poruka) + k.naziv + "." +
                      "\r\n" + greska;
        sve = false;
        // The later classic steps build on the earlier ones, so after a failure there is no point
        // in going on.
        if (klasicni)
            break;
    }
    return sve;
}

// The article's data come from subselects rather than joins, so an item whose article is not found
// still appears, with NULL in those columns. That holds for RobaNarudzbaProizvodnji too: its
// ISNULL sits inside the subselect and gives 0 just when the article exists with an empty mark.
// The column aliases are the names that OznaciStupceTempStavki looks up.
QString UpitTempStavki(const NaziviTempTablica& t) {
    return "SELECT S.*, (SELECT R.Naziv FROM FakturiranjeRoba R WHERE R.ID = S.RobaID) AS RobaNaziv, "
           "(SELECT R.Oznaka FROM FakturiranjeRoba R WHERE R.ID = S.RobaID) AS RobaOznaka, "
           "(SELECT ISNULL(R.NarudzbaProizvodnji, 0) FROM FakturiranjeRoba R WHERE R.ID = S.RobaID) AS "
           "RobaNarudzbaProizvodnji, "
           "(SELECT J.Oznaka FROM FakturiranjeRoba R JOIN FakturiranjeJediniceMjere J ON J.ID = "
           "R.JedinicaMjereID "
           "WHERE R.ID = S.RobaID) AS JedinicaMjere FROM " +
           t.Stavke + " S ORDER BY S.RedniBroj";
}

// Works on whatever columns the dataset has: a field that is not found is passed over, so the same
// call suits item tables of either layout.
void OznaciStupceTempStavki(ado::TDataSet& stavke) {
    static const char* const kNatpisi[][2] = {
        {"RedniBroj", "Rbr"},
        {"IzlaznaKolicina", "Količina"},
        {"IzlaznaCijena", "Cijena"},
        {"IzlazniIznos", "Iznos"},
        {"IzlazniRabatPosto", "Rabat %"},
        {"PorezNaDodanuVrijednostPosto", "PDV %"},
        {"PorezNaPotrosnjuPosto", "PNP %"},
        {"RobaNaziv", "Naziv"},
        {"RobaOznaka", "Oznaka"},
        {"JedinicaMjere", "JM"},
        {"RobaNarudzbaProizvodnji", "Narudžba proizvodnji"},
        {"NarudzbaKuhinji", "Narudžba kuhinji"},
        {"PopustPostoNaStavku", "Popust % na stavku"},
        {"Popust1PostoNaRacun", "Popust 1 % na račun"},
        {"Popust2PostoNaRacun", "Popust 2 % na račun"},
        {"Slijed", "S"},
    };
    for (const auto& n : kNatpisi)
        if (ado::TField* f = stavke.FindField(QString::fromLatin1(n[0])))
            f->SetDisplayLabel(QString::fromUtf8(n[1]));
    // Hiding affects display alone; the fields stay in the dataset and can still be read by name.
    for (const char* skriveno : {"PorezNaPotrosnjuPosto", "Slijed", "PorezNaPotrosnjuID", "InsertTime"})
        if (ado::TField* f = stavke.FindField(QString::fromLatin1(skriveno)))
            f->SetVisible(false);
}

QString UpitTempZaglavlja(const NaziviTempTablica& t) {
    return "SELECT * FROM " + t.Zaglavlja + " ORDER BY Broj";
}

// Nearly all parameters are strings, so a swapped pair compiles without complaint. Mind the order:
// the unit comes before the organisation, and the item table before the header table, the reverse
// of how they are mostly listed elsewhere.
TPodaciTempZaglavljaPOSBlagajne
PostaviPodatkeTempZaglavlja(const QString& Operater, const QString& Stol, const QDate& Datum,
                            int SmjenaOznaka, const QString& SmjenaID, const QString& PosBlagajnaBlagajnaID,
                            const QString& DokumentFakturiranjaID, const QString& PoslovnaJedinicaID,
                            const QString& RadnaOrganizacijaID, const QString& NazivTabliceStavke,
                            const QString& NazivTabliceZaglavlja) {
    TPodaciTempZaglavljaPOSBlagajne p;
    p.Operater = Operater;
    p.Stol = Stol;
    p.Datum = Datum;
    p.SmjenaOznaka = SmjenaOznaka;
    p.SmjenaID = SmjenaID;
    p.PosBlagajnaBlagajnaID = PosBlagajnaBlagajnaID;
    p.DokumentFakturiranjaID = DokumentFakturiranjaID;
    p.PoslovnaJedinicaID = PoslovnaJedinicaID;
    p.RadnaOrganizacijaID = RadnaOrganizacijaID;
    p.NazivTabliceStavke = NazivTabliceStavke;
    p.NazivTabliceZaglavlja = NazivTabliceZaglavlja;
    return p;
}

// Number for a new open receipt. While the till has none open, it is the next number of the
// document kind; otherwise it continues after the highest open one. With open receipts 41 and 43
// in two sets the answer is 44, even though neither has been issued yet, so two open receipts do
// not get the same number.
int BrojNovogTempZaglavlja(ado::TADOConnection& conn, const QString& prefiks,
                           const QString& DokumentFakturiranjaID, const QString& PoslovnaJedinicaID,
                           const QString& PosBlagajnaBlagajnaID, const QDate& Datum,
                           const QString& RadnaOrganizacijaID) {
    const QStringList tablice = zaglavljaBlagajne(conn, prefiks);
    const QString najveci = tablice.isEmpty() ? QString() : upitNajvecegBroja(tablice);
    // No header tables, or tables without rows (a NULL maximum), both end as 0 and so fall to the
    // document numbering below.
    const int sada = najveci.isEmpty() ? 0 : conn.ExecuteScalar(najveci).toInt();
    if (sada < 1)
        return funkcije::DajSljedeciBrojDokumenta(conn, RadnaOrganizacijaID, DokumentFakturiranjaID, "POS",
                                                  PoslovnaJedinicaID, Datum.startOfDay(),
                                                  PosBlagajnaBlagajnaID);
    // One test per header table, joined by OR: the number passed as $1 is taken if a row in any of
    // the sets has it.
    QStringList postoji;
    for (const QString& t : tablice)
        postoji << "EXISTS (SELECT 1 FROM " + t + " WHERE Broj = $1)";
    // The lower-cased prefix is part of the counter's name, so sets of one till and screen kind
    // share a counter while another prefix has its own. The maximum is queried again inside this
    // call instead of reusing `sada`, which may be out of date by then.
    return static_cast<int>(funkcije::SljedeciBroj(conn, "pos_privremeni.broj|" + prefiks.toLower(),
                                                   "SELECT ISNULL((" + najveci + "), 0) + 1",
                                                   "SELECT " + postoji.join(" OR ")));
}

// Writes the clerk and shift into the header of a position, or adds that header if the position
// has none. The answer is empty on success, and also when one of the four keys is empty, in which
// case nothing is written.
QString DodajTempZaglavlje(ado::TADOConnection& conn, int oznakaBlagajne,
                           const TPodaciTempZaglavljaPOSBlagajne& p) {
    for (const QString& k :
         {p.RadnaOrganizacijaID, p.PoslovnaJedinicaID, p.DokumentFakturiranjaID, p.PosBlagajnaBlagajnaID})
        if (k.isEmpty())
            return {};
    bool ok = false;
    // The table mark must be a whole number, as it becomes Pozicija: " 7 " gives 7, while "A3" or
    // an empty text leaves `ok` false and ends in the error below.
    const int pozicija = p.Stol.trimmed().toInt(&ok);
    const NaziviTempTablica t = NaziviTempTablica::izZaglavlja(p.NazivTabliceZaglavlja);
    if (!ok || !funkcije::JeNazivTempTablice(t.Zaglavlja))
        return "Greška u DodajTempZaglavlje.\r\n\r\n\r\nNeispravna pozicija ili tablica zaglavlja.";
    // Shared tail of the subselects that look up the clerk's ID and name. Used as a single value,
    // it gives NULL when no active clerk has the identifier and makes the statement fail when
    // several have; the handler below turns that failure into its own text.
    const QString djelatnik =
        "FROM FakturiranjeDjelatnici WHERE Identifikator = " + rtl::QuotedStr(p.Operater) +
        " AND ISNULL(NijeAktivan, 0) = 0";
    try {
        // The lock belongs to the transaction and is released when that ends, so it has to be
        // taken in here, before the UPDATE. Without it two callers could both see no row for the
        // position and both insert one. The key joins table and position, so work on position 7
        // does not wait for position 8.
        UTransakciji(conn, [&] {
            // One header row per position, whoever adds it.
            conn.ExecuteScalar("SELECT pg_advisory_xact_lock(hashtextextended(" +
                               rtl::QuotedStr(t.Zaglavlja.toLower() + "|" + QString::number(pozicija)) +
                               ", 0))");
            // The count of changed rows decides what follows: a position that already has a header
            // keeps its number and its remaining data, and no new number is drawn.
            const int promijenjeno =
                conn.Execute("UPDATE " + t.Zaglavlja + " SET FakturiraIME = (SELECT Ime " + djelatnik +
                             "), PosBlagajnaSmjenaID = " + KljucIliNull(p.SmjenaID) +
                             ", PosBlagajnaSmjenaOZNAKA = " + QString::number(p.SmjenaOznaka) +
                             " WHERE Pozicija = " + QString::number(pozicija));
            if (promijenjeno == 0) {
                // The last argument true selects the new screen's prefix, matching what
                // NaziviTempTablica::novi uses for that screen.
                const int broj = BrojNovogTempZaglavlja(
                    conn, funkcije::FormirajNazivTempTablice(oznakaBlagajne, false, true),
                    p.DokumentFakturiranjaID, p.PoslovnaJedinicaID, p.PosBlagajnaBlagajnaID, p.Datum,
                    p.RadnaOrganizacijaID);
                conn.Execute(
                    "INSERT INTO " + t.Zaglavlja +
                    " (ID, Broj, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
                    "PosBlagajnaBlagajnaID, PosBlagajnaSmjenaID, PosBlagajnaSmjenaOZNAKA, Datum, Pozicija, "
                    "FakturiraID, FakturiraIME, Aktivan) VALUES (newid(), " +
                    QString::number(broj) + ", " + KljucIliNull(p.RadnaOrganizacijaID) + ", " +
                    KljucIliNull(p.PoslovnaJedinicaID) + ", " + KljucIliNull(p.DokumentFakturiranjaID) +
                    ", " + KljucIliNull(p.PosBlagajnaBlagajnaID) + ", " + KljucIliNull(p.SmjenaID) + ", " +
                    QString::number(p.SmjenaOznaka) + ", " + funkcije::DatumLiteral(p.Datum) + ", " +
                    QString::number(pozicija) + ", (SELECT ID " + djelatnik + "), (SELECT Ime " + djelatnik +
                    "), 0)");
            }
            return 0;
        });
        return {};
    } catch (const std::exception& e) {
        const QString poruka = ado::messageOf(e);
        // Just the database's cardinality error, a subselect with more than one row, gets the
        // extra explanation. For other exceptions the cast gives null or the category differs, and
        // `razlog` stays empty.
        const auto* db = dynamic_cast<const ado::EDatabaseError*>(&e);
        const QString razlog = db && db->category() == ado::ErrorCategory::Cardinality
                                   ? QStringLiteral("Postoje djelatnici s istim identifikatorom!")
                                   : QString();
        return "Greška u DodajTempZaglavlje.\r\n" + razlog + "\r\n\r\n" + poruka;
    }
}

// Header of the classic screen: a plain insert with no look at existing rows, so a second call
// adds a second header. Unlike DodajTempZaglavlje it gets the clerk's ID and name ready from the
// caller. The number is drawn inside the same transaction as the insert.
QString InsertUqTempZaglavlja(ado::TADOConnection& conn, const NaziviTempTablica& t, int oznakaBlagajne,
                              const PodaciKlasicnogZaglavlja& p) {
    try {
        UTransakciji(conn, [&] {
            const int broj =
                BrojNovogTempZaglavlja(conn, funkcije::FormirajNazivTempTablice(oznakaBlagajne, false, false),
                                       p.DokumentFakturiranjaID, p.PoslovnaJedinicaID,
                                       p.PosBlagajnaBlagajnaID, p.Datum, p.RadnaOrganizacijaID);
            // Pozicija is an optional last column: the same flag adds its name to the column list
            // and its value at the end of VALUES. The two must stay in step, or the counts of
            // columns and values differ and the insert fails.
            conn.Execute(
                "INSERT INTO " + t.Zaglavlja +
                " (ID, Broj, Datum, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
                "PosBlagajnaBlagajnaID, PosBlagajnaSmjenaID, PosBlagajnaSmjenaOZNAKA, FakturiraID, "
                "FakturiraIME" +
                QString(p.UnosPozicije ? ", Pozicija" : "") + ") VALUES (newid(), " + QString::number(broj) +
                ", " + funkcije::DatumLiteral(p.Datum) + ", " + KljucIliNull(p.RadnaOrganizacijaID) + ", " +
                KljucIliNull(p.PoslovnaJedinicaID) + ", " + KljucIliNull(p.DokumentFakturiranjaID) + ", " +
                KljucIliNull(p.PosBlagajnaBlagajnaID) + ", " + KljucIliNull(p.SmjenaID) + ", " +
                QString::number(p.SmjenaOznaka) + ", " + KljucIliNull(p.FakturiraID) + ", " +
                TekstIliNull(p.FakturiraIME) +
                (p.UnosPozicije ? ", " + QString::number(p.Pozicija) : QString()) + ")");
            return 0;
        });
        return {};
    } catch (const std::exception& e) {
        return "Nije uspio insert podataka u tablicu qTempZaglavlja.\r\n" + ado::messageOf(e);
    }
}

// Makes the existing header serve for another receipt instead of deleting and inserting it. The
// UPDATE has no WHERE and so touches every row of the header table; it fits a set with a single
// header. Date, organisation, unit, till and shift are kept.
QString InicirajNoviqTempZaglavlja(ado::TADOConnection& conn, const NaziviTempTablica& t, int oznakaBlagajne,
                                   bool OdrediNoviBrojZaglavlja, const QString& DefDokumentFakturiranjaID,
                                   const QString& FakturiraID, const QString& FakturiraIME) {
    try {
        UTransakciji(conn, [&] {
            // By default this is the column's own name, so the statement reads SET Broj = Broj and
            // the number stays. When a new one is drawn, the text is replaced by it, for example
            // 44.
            QString broj = "Broj";
            if (OdrediNoviBrojZaglavlja) {
                const QString kljucevi =
                    "SELECT RadnaOrganizacijaID::text || '|' || PoslovnaJedinicaID::text || '|' || "
                    "PosBlagajnaBlagajnaID::text || '|' || to_char(Datum, 'YYYY-MM-DD') FROM " +
                    t.Zaglavlja + " LIMIT 1";
                // Four parts are expected: organisation, unit, till and date. If one of them is
                // NULL, PostgreSQL makes the whole concatenation NULL, the split does not give
                // four parts and the old number is kept. The organisation is d[0] but goes last in
                // the call. The date is written as YYYY-MM-DD so that Qt::ISODate can read it
                // whatever the server's date style.
                const QStringList d = conn.ExecuteScalar(kljucevi).toString().split('|');
                if (d.size() == 4)
                    broj = QString::number(BrojNovogTempZaglavlja(
                        conn, funkcije::FormirajNazivTempTablice(oznakaBlagajne, false, false),
                        DefDokumentFakturiranjaID, d[1], d[2], QDate::fromString(d[3], Qt::ISODate), d[0]));
            }
            // Columns that belong to one receipt: partner, discounts, payments, notes and fiscal
            // data. A column added to the header for such data has to be listed here too, or its
            // value carries over to the next receipt.
            QStringList prazno;
            for (const char* k : {"StatusKnjizenjaID",
                                  "PoslovniPartnerID",
                                  "PoslovniPartnerKontaktID",
                                  "MjestoTroskaID",
                                  "StorniranoZaglavljeID",
                                  "Opis",
                                  "Napomena",
                                  "Popust1",
                                  "Popust2",
                                  "Gotovina",
                                  "Cekovi",
                                  "IznosNaDokument",
                                  "Kartice",
                                  "Kredit",
                                  "Ostalo",
                                  "Odgoda",
                                  "Uplata",
                                  "KarticaID",
                                  "IznosUkupnoPotrazuje",
                                  "Opis1",
                                  "Opis2",
                                  "Opis3",
                                  "Opis4",
                                  "Opis5",
                                  "Opis6",
                                  "FisIznosUkupno",
                                  "FisOznakaNaknadneDostave",
                                  "FisOznakaParagonRacuna",
                                  "FisDatumVrijemeIzdavanja"})
                prazno << QString::fromLatin1(k) + " = NULL";
            conn.Execute("UPDATE " + t.Zaglavlja + " SET Broj = " + broj +
                         ", DokumentFakturiranjaID = " + KljucIliNull(DefDokumentFakturiranjaID) +
                         ", FakturiraID = " + KljucIliNull(FakturiraID) +
                         ", FakturiraIME = " + TekstIliNull(FakturiraIME) + ", " + prazno.join(", "));
            return 0;
        });
        return {};
    } catch (const std::exception& e) {
        return "Nije uspio update podataka u tablici qTempZaglavlja.\r\n" + ado::messageOf(e);
    }
}

// Closes the gaps left in the line numbers. With `samoPozicija` just the lines of the given
// position are counted; without it the numbering runs through the whole table and `pozicija` is
// not used.
void PrenumerirajRedniBrojTempStavke(ado::TADOConnection& conn, const NaziviTempTablica& t, int pozicija,
                                     bool samoPozicija) {
    // One statement: the lines keep their order and get 1, 2, 3 ...
    const QString uvjet = samoPozicija ? " WHERE Pozicija = " + QString::number(pozicija) : QString();
    try {
        conn.Execute("UPDATE " + t.Stavke +
                     " S SET RedniBroj = n.rb FROM (SELECT ID, ROW_NUMBER() OVER (ORDER BY "
                     "RedniBroj, InsertTime, ID) AS rb FROM " +
                     t.Stavke + uvjet + ") n WHERE S.ID = n.ID AND S.RedniBroj <> n.rb");
    } catch (const std::exception&) {
    }
}

// Lists the printers that still have something to print for the kitchen: one entry per printer
// name among lines not yet marked as ordered whose article goes to production. A negative
// `tekPozicija` takes in all positions. It only reads and does not mark the lines. Zero is
// returned both for no such lines and for a failure, so the caller must look at `greska` to tell
// them apart.
int OtvoriTempStavkePoPrinterima(ado::TADOConnection& conn, const QString& nazivTempTabliceStavki,
                                 int tekPozicija, QStringList& printeri, QString& greska) {
    printeri.clear();
    greska.clear();
    // The printer is joined with LEFT JOIN, so articles without one are not lost: they appear as
    // an entry with an empty name. A NULL order mark counts as 0, that is, not yet ordered.
    const QString upit =
        "SELECT ISNULL(POSPrinteri.NazivPrintera, '') AS NazivPrintera FROM " + nazivTempTabliceStavki +
        " S INNER JOIN FakturiranjeRoba ON S.RobaID = FakturiranjeRoba.ID LEFT JOIN POSPrinteri ON "
        "FakturiranjeRoba.POSPrinterNarudzbeKuhinjiID = POSPrinteri.ID WHERE ISNULL(S.NarudzbaKuhinji, 0) = "
        "0 AND "
        "ISNULL(FakturiranjeRoba.NarudzbaProizvodnji, 0) = 1" +
        (tekPozicija >= 0 ? " AND S.Pozicija = " + QString::number(tekPozicija) : QString()) +
        " GROUP BY POSPrinteri.NazivPrintera ORDER BY POSPrinteri.NazivPrintera";
    try {
        // Checked inside the try so that a refused name comes back through `greska` like a
        // database error. The query text has been built by then but is not run.
        if (!funkcije::JeNazivTempTablice(nazivTempTabliceStavki))
            throw std::invalid_argument("Neispravan naziv tablice stavki.");
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(upit);
        q.Open();
        for (; !q.Eof(); q.Next())
            printeri << q.FieldByName("NazivPrintera").AsString();
    } catch (const std::exception& e) {
        // Names read before the failure are dropped, so the caller does not act on a partial list.
        printeri.clear();
        greska = "Neuspio dohvat stavki za printere [IspisNarudzbeniceKuhinji].\r\n\r\n" + ado::messageOf(e) +
                 "\r\n\r\n" + upit;
    }
    return static_cast<int>(printeri.size());
}

// Works out the header's totals without touching the database. Ukupno adds up the seven kinds of
// payment; Uplata, the amount handed over, is not one of them and serves only for the change.
IzracunZaglavlja IzracunajZaglavlje(const PlacanjaZaglavlja& p) {
    IzracunZaglavlja r;
    r.Iznos = p.IznosUkupnoPotrazuje;
    r.Ukupno = p.Gotovina + p.Cekovi + p.IznosNaDokument + p.Kartice + p.Kredit + p.Ostalo + p.Odgoda;
    // Change is what was handed over less the cash part: Uplata 20.00 and Gotovina 12.50 give
    // 7.50. As soon as IznosNaDokument is not zero, the change is zero whatever was handed over.
    r.ZaVratiti = p.IznosNaDokument != rtl::Currency() ? rtl::Currency() : p.Uplata - p.Gotovina;
    return r;
}

} // namespace pos::prodaja
