/*
 * Turns a shop's order answer into order documents in the database. ProcitajNarudzbe reads the XML
 * into plain records whose values stay text, and UveziNarudzbe converts the numbers only when it
 * writes a line, so a bad number costs one order and not the whole answer. Each order has a
 * transaction of its own: header, lines and delivery are stored together or not at all. The shop's
 * order id becomes the document number, by which an order already imported is recognised.
 */
#include "razmjena/WebShopNarudzbe.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "funkcije/Cijene.h"
#include "funkcije/DodavanjePoslovnogPartnera.h"
#include "funkcije/Dokumenti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SqlLiteral.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QXmlStreamReader>
#include <stdexcept>

namespace razmjena {

namespace {

// An empty text becomes NULL, so a condition such as "ID = NULL" matches no row, and a lookup with
// a missing ID quietly finds nothing.
QString qn(const QString& s) {
    return s.isEmpty() ? QStringLiteral("NULL") : rtl::QuotedStr(s);
}

// A quantity, price or amount of the shop's answer in the program's decimal type: an absent
// value is none (0); a value that is no number refuses the order.
rtl::Currency broj(const QString& t, const char* sto) {
    const QString v = t.trimmed();
    if (v.isEmpty())
        return {};
    const std::optional<rtl::Currency> c = rtl::Currency::parse(v);
    if (!c)
        throw std::runtime_error(QStringLiteral("Narudžba web shopa ima neispravan podatak %1: \"%2\".")
                                     .arg(QString::fromLatin1(sto), v)
                                     .toStdString());
    return *c;
}

// round(amount x rate / 100, 2), halves away from zero, as the documents work a line's VAT; the
// product of two amounts of ten-thousandths is exact in 128 bits, and a cent of it is 10^8.
rtl::Currency pdvNaIznos(rtl::Currency iznos, rtl::Currency stopa) {
    // For 10.10 at 25 the raw values are 101000 and 250000, their product 25,250,000,000. Half a
    // cent added and divided by 10^8 that is 253 cents, or 2.53.
    const rtl::Int128 umnozak = static_cast<rtl::Int128>(iznos.raw()) * stopa.raw();
    constexpr rtl::Int128 cent = 100'000'000;
    // Integer division cuts towards zero, so the half is added to the absolute value and the sign
    // put back afterwards; -10.10 at 25 thus gives -2.53, the mirror of the positive case.
    const rtl::Int128 centi = ((umnozak < 0 ? -umnozak : umnozak) + cent / 2) / cent;
    return rtl::Currency::fromRaw(static_cast<int64_t>(umnozak < 0 ? -centi : centi) * 100);
}

// Must be called while the reader stands on the start element, as the attributes are gone after
// the next read. The names and values are copied into strings of their own.
QMap<QString, QString> atributi(const QXmlStreamReader& r) {
    QMap<QString, QString> m;
    for (const auto& a : r.attributes())
        m.insert(a.name().toString(), a.value().toString());
    return m;
}

// The text of each child element of the current element, keyed by name; nested items go to
// the order's lists.
void procitajNarudzbu(QXmlStreamReader& r, NarudzbaWeba& n) {
    // The loop ends at the closing tag of the order. Each branch has to consume its child element
    // whole; otherwise the reader would stay inside it and take the child's end for the end of the
    // order.
    while (r.readNextStartElement()) {
        const QString ime = r.name().toString();
        if (ime == QLatin1String("WebshopOrderItem") || ime == QLatin1String("WebshopOrderExtraItem")) {
            // Taken before the children are read, since reading on discards the attributes.
            QMap<QString, QString> a = atributi(r);
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("Title"))
                    a.insert("Title", r.readElementText(QXmlStreamReader::IncludeChildElements));
                else
                    r.skipCurrentElement();
            }
            // The values are given by position, so their order must follow the fields of
            // StavkaNarudzbe.
            if (ime == QLatin1String("WebshopOrderItem"))
                n.stavke.append({a.value("id"), a.value("code"), a.value("basic_price"), a.value("price"),
                                 a.value("qty"), a.value("total"), a.value("tax"), a.value("Title")});
            else
                n.dodatno.append(a);
        } else {
            // Every child that is not an item lands here under its own name, so new customer
            // elements need no change in the reader. If a name repeats, the last one wins.
            n.kupac.insert(ime, r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
        }
    }
}

} // namespace

// All or nothing: on failure the list is empty, also when some orders had already been read.
bool ProcitajNarudzbe(const QByteArray& xml, QList<NarudzbaWeba>& narudzbe, QString* greska) {
    narudzbe.clear();
    QXmlStreamReader r(xml);
    // An empty answer, or a page with another root element, is refused here.
    if (!r.readNextStartElement() || r.name() != QLatin1String("Webshop")) {
        if (greska)
            *greska = QStringLiteral("Neispravna struktura XML datoteke!");
        return false;
    }
    while (r.readNextStartElement()) {
        // An unknown element is passed over together with its content, so it does not spoil the
        // orders around it.
        if (r.name() != QLatin1String("WebshopOrder")) {
            r.skipCurrentElement();
            continue;
        }
        NarudzbaWeba n;
        n.atributi = atributi(r);
        procitajNarudzbu(r, n);
        narudzbe.append(n);
    }
    // The loop also ends when the XML breaks off, so its end alone proves nothing. An answer cut
    // short after two whole orders shows an error here, and those two are dropped as well.
    if (r.hasError() || r.tokenType() == QXmlStreamReader::DTD) {
        narudzbe.clear();
        if (greska)
            *greska = "Neispravna struktura XML datoteke!\r\n" + r.errorString();
        return false;
    }
    return true;
}

// A missing attribute or element is printed with its name and an empty value, so the text shows
// what the shop left out.
QStringList IspisNarudzbe(const NarudzbaWeba& n) {
    QStringList m{QStringLiteral("--------------------"), QStringLiteral("WebshopOrder: ")};
    for (const char* a :
         {"id", "total_basic", "currency", "payment", "orderDate", "from_date_created", "cijenaDostave"})
        m << "  " + QString::fromLatin1(a) + ": " + n.atributi.value(a);
    m << QStringLiteral("...");
    for (const char* a : {"number", "code", "datetime_created", "status", "shipping", "total"})
        m << "  " + QString::fromLatin1(a) + ": " + n.atributi.value(a);
    m << QString();
    for (const char* e : {"UserID", "Email", "FirstName", "LastName", "OIB", "Address", "Zipcode", "City",
                          "Country", "Phone"})
        m << "  " + QString::fromLatin1(e) + ": " + n.kupac.value(e);
    for (const StavkaNarudzbe& s : n.stavke) {
        const QString p = QStringLiteral("      WebshopOrderItem");
        m << QString() << p + ": Title: " + s.Title << p + ": id: " + s.id << p + ": code: " + s.code
          << p + ": basic_price: " + s.basic_price << p + ": price: " + s.price << p + ": qty: " + s.qty
          << p + ": total: " + s.total << p + ": tax: " + s.tax;
    }
    for (const auto& d : n.dodatno) {
        const QString p = QStringLiteral("      WebshopOrderExtraItem");
        m << QString() << p + ": Title: " + d.value("Title");
        for (const char* a : {"code", "category", "tax", "total"})
            m << p + ": " + QString::fromLatin1(a) + ": " + d.value(a);
    }
    return m;
}

// Collects all the reasons at once, so the user can settle them in one go; an empty list means
// that none was found. UveziNarudzbe does not call this itself.
QStringList RazloziZaPrekidUvoza(const PostavkeUvozaNarudzbi& p, bool postavkeUUredjivanju,
                                 const QString& urlNarudzbi) {
    QStringList r;
    if (postavkeUUredjivanju)
        r << QStringLiteral("- Prvo spremite podatke na formi \"Postavke za web API\"");
    if (p.poslovnaJedinicaID.isEmpty())
        r << QStringLiteral(
            "- Morate definirati Poslovnu jedinicu prodaje u Poslovnim subjektima [kartica Robno].");
    if (p.dokumentID.isEmpty())
        r << (p.zaB2C
                  ? QStringLiteral("- Morate definirati Dokument narudžbe B2C web shopa u Općim postavkama "
                                   "[kartica e-Račun].")
                  : QStringLiteral("- Morate definirati Dokument narudžbe B2B web shopa u Općim postavkama "
                                   "[kartica e-Račun]."));
    if (p.dostavaRobaID.isEmpty())
        r << QStringLiteral(
            "- Morate definirati Robu dostave narudžbe web shopa u Općim postavkama [kartica e-Račun].");
    if (p.nepoznataRobaID.isEmpty())
        r << QStringLiteral("- Morate definirati Robu narudžbe za nepoznate proizvode web shopa u Općim "
                            "postavkama [kartica e-Račun].");
    if (urlNarudzbi.trimmed().isEmpty())
        r << QStringLiteral(
            "Morate definirati postavke za web API.\r\n[Program -> Matični podaci -> Postavke web "
            "API -> API - URL]");
    return r;
}

namespace {

// An empty ID means that no such goods was found.
struct Roba {
    QString ID, Naziv, PorezID, Oznaka;
};

// ExecuteScalar gives one value, so the four columns travel as one JSON array and are unpacked by
// position; the order in the SELECT and the indexes below belong together. A NULL column comes
// back as an empty text. The condition goes into the SQL as it stands, so its values must already
// be quoted with qn. If several goods match, the lowest ID is taken, so repeated runs choose the
// same one.
Roba dohvatiRobu(ado::TADOConnection& conn, const QString& uvjet) {
    const QVariant v = conn.ExecuteScalar("SELECT json_build_array(ID, Naziv, PorezNaDodanuVrijednostID, "
                                          "Oznaka)::text FROM FakturiranjeRoba WHERE " +
                                          uvjet + " ORDER BY ID LIMIT 1");
    if (v.isNull())
        return {};
    Roba r;
    const QJsonArray vrijednosti = QJsonDocument::fromJson(v.toString().toUtf8()).array();
    r.ID = vrijednosti.at(0).toString();
    r.Naziv = vrijednosti.at(1).toString();
    r.PorezID = vrijednosti.at(2).toString();
    r.Oznaka = vrijednosti.at(3).toString();
    return r;
}

} // namespace

RezultatUvozaNarudzbi UveziNarudzbe(ado::TADOConnection& conn, const PostavkeUvozaNarudzbi& p,
                                    const QList<NarudzbaWeba>& narudzbe) {
    RezultatUvozaNarudzbi rez;
    // One date for the whole import: the duplicate check, the header and the VAT rates stay on the
    // same day even if the run passes midnight.
    const QDate danas = QDate::currentDate();
    // End customers' lines get a purpose with VAT in the price, business customers' lines the one
    // found by its exact name. When none exists the lines are stored with NULL.
    const QVariant namjena = conn.ExecuteScalar(
        p.zaB2C
            ? QStringLiteral("SELECT ID FROM FakturiranjeNamjene WHERE PorezUCijeni = 1 ORDER BY ID LIMIT 1")
            : QStringLiteral(
                  "SELECT ID FROM FakturiranjeNamjene WHERE Naziv = 'Porez nije u cijeni' ORDER BY "
                  "ID LIMIT 1"));
    const Roba nepoznata = dohvatiRobu(conn, "ID = " + qn(p.nepoznataRobaID));
    const Roba dostava = dohvatiRobu(conn, "ID = " + qn(p.dostavaRobaID));
    for (const NarudzbaWeba& n : narudzbe) {
        // Written before any check, so the memo also shows orders that are then skipped or
        // refused.
        rez.memo << IspisNarudzbe(n);
        bool ok = false;
        // The id must be a whole number from 1 up that fits an int: "17" passes, while "A17", "0"
        // and "3000000000" are refused. This happens before the transaction opens, so there is
        // nothing to roll back.
        const int brojNarudzbe = n.atributi.value("id").trimmed().toInt(&ok);
        if (!ok || brojNarudzbe < 1) {
            rez.poruke << QStringLiteral("Neuspjelo formiranje broja dokumenta narudžbe web shopa.");
            continue;
        }
        conn.BeginTrans();
        try {
            // Two downloads of the same order meet here: the second waits and then finds the number.
            conn.Execute("SELECT pg_advisory_xact_lock(hashtext(" +
                         qn("WebNarudzba|" + p.dokumentID + "|" + p.poslovnaJedinicaID) + "), " +
                         QString::number(brojNarudzbe) + ")");
            // The order is already there: it is left without a message and not counted. The
            // rollback also gives back the advisory lock, which lasts as long as the transaction.
            if (funkcije::PostojiBrojDokumenta(conn, brojNarudzbe, p.dokumentID, p.poslovnaJedinicaID,
                                               QDateTime(danas, QTime()))) {
                conn.RollbackTrans();
                continue;
            }
            // The shop's two-letter code is compared in capitals, so "hr" finds "HR". An unknown
            // or missing country stays empty and does not refuse the order.
            const QString drzava =
                n.kupac.value("Country").isEmpty()
                    ? QString()
                    : conn.ExecuteScalar("SELECT ID FROM Drzave WHERE OznakaDvoslovna = " +
                                         qn(n.kupac.value("Country").toUpper()) + " ORDER BY ID LIMIT 1")
                          .toString();
            // Trimmed after joining, so a missing first or last name leaves no stray blank.
            const QString naziv = (n.kupac.value("FirstName") + " " + n.kupac.value("LastName")).trimmed();
            const QString partner = funkcije::PronadjiPoslovnogPartneraZaWebShop(
                conn, naziv, n.kupac.value("OIB"), n.kupac.value("Email"), n.kupac.value("Phone"),
                n.kupac.value("Address"), n.kupac.value("City"), drzava);
            if (partner.isEmpty())
                throw std::runtime_error("Nije uspjelo utvrđivanje ili upis poslovnog partnera.");
            const QString nazivPartnera =
                conn.ExecuteScalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + qn(partner))
                    .toString();
            // The number is set in advance from the shop's order. The time of issue and the fiscal
            // number are read from the header that the callback receives, not from z.
            fiskal::TFiskalnoZaglavlje z;
            z.PoslovnaJedinicaID = p.poslovnaJedinicaID;
            z.DokumentFakturiranjaID = p.dokumentID;
            z.Datum = danas;
            z.Broj = brojNarudzbe;
            QString zaglavlje;
            const auto greskaUpisa = [](const QString& naslov, const std::exception& e) {
                return std::runtime_error((naslov + "\r\n\r\n" + QString::fromUtf8(e.what())).toStdString());
            };
            try {
                fiskal::SpremiSFiskalnimBrojem(
                    conn, p.radnaOrganizacijaID, &z, false, [&](const fiskal::TFiskalnoZaglavlje& f) {
                        // The new header's ID is kept outside the callback, because every line
                        // below refers to it.
                        zaglavlje =
                            conn.ExecuteScalar(
                                    "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                                    "PoslovnaJedinicaID, "
                                    "DokumentFakturiranjaID, PoslovniPartnerID, PoslovniPartner, Datum, "
                                    "Broj, "
                                    "DatumIzdavanja, FiskalniBroj, Zakljucen) VALUES (" +
                                    qn(p.radnaOrganizacijaID) + ", " + qn(p.poslovnaJedinicaID) + ", " +
                                    qn(p.dokumentID) + ", " + qn(partner) + ", " + qn(nazivPartnera) + ", " +
                                    qn(danas.toString(Qt::ISODate)) + ", " + QString::number(brojNarudzbe) +
                                    ", " +
                                    qn(f.DatumIzdavanja.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) +
                                    ", " +
                                    (f.FiskalniBroj.isNull() ? QStringLiteral("NULL")
                                                             : f.FiskalniBroj.toString()) +
                                    ", 0) RETURNING ID")
                                .toString();
                    });
            } catch (const std::exception& e) {
                // The step's title is put before the database's message. The new exception goes to
                // the outer handler, which rolls the order back.
                throw greskaUpisa(
                    QStringLiteral("Greška pri generiranju dokumenta narudžbe za web shop (upis zaglavlja)!"),
                    e);
            }
            // Numbers the lines from 1 within the order, and later tells whether the order has any
            // line at all.
            int rb = 0;
            const auto stavka = [&](const Roba& r, rtl::Currency kolicina, rtl::Currency cijena,
                                    rtl::Currency iznosStavke, bool b2bUvecaj) {
                // Goods without a tax reference get the rate 0 and no lookup is made.
                const rtl::Currency stopa =
                    r.PorezID.isEmpty()
                        ? rtl::Currency()
                        : funkcije::DajStopuPDVaTocno(conn, r.PorezID, false, QDateTime(danas, QTime()));
                // The line amount to the cent, as the documents keep it; a business order's
                // amount is without VAT, and its line holds it with the line's own VAT.
                rtl::Currency izn = iznosStavke.roundedTo(2);
                // With a rate of 25, a business line of 100.00 is stored with the amount 125.00,
                // while an end customer's 100.00 stays as it is. The price column keeps the shop's
                // figure in both cases.
                if (b2bUvecaj)
                    izn += pdvNaIznos(izn, stopa);
                try {
                    conn.Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                                 "PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, IzlaznaKolicina, "
                                 "IzlaznaCijena, "
                                 "IzlazniIznos, NamjenaID) VALUES (" +
                                 qn(zaglavlje) + ", " + QString::number(++rb) + ", " + qn(r.ID) + ", " +
                                 qn(r.Naziv) + ", " + qn(r.PorezID) + ", " + stopa.toSqlString() + ", " +
                                 kolicina.toSqlString() + ", " + cijena.toSqlString() + ", " +
                                 izn.toSqlString() + ", " + qn(namjena.toString()) + ")");
                } catch (const std::exception& e) {
                    // Delivery goes through the same function, so the title is chosen by comparing
                    // the goods' ID with that of the delivery goods.
                    throw greskaUpisa(
                        r.ID != dostava.ID
                            ? QStringLiteral(
                                  "Greška pri generiranju dokumenta narudžbe za web shop (upis stavki)!")
                            : QStringLiteral("Greška pri generiranju dokumenta narudžbe za web shop (upis "
                                             "stavke dostave)!"),
                        e);
                }
            };
            for (const StavkaNarudzbe& s : n.stavke) {
                // The goods are matched by the item's id against Oznaka; the item's code attribute
                // is not used. An empty id matches nothing and goes on to the substitute.
                Roba r = dohvatiRobu(conn, "Oznaka = " + qn(s.id));
                // Goods not found are replaced by the goods set for unknown products. The line
                // then carries the substitute's name, and the shop's own title stays only in the
                // memo.
                if (r.ID.isEmpty())
                    r = nepoznata.Oznaka.isEmpty() ? Roba{}
                                                   : dohvatiRobu(conn, "Oznaka = " + qn(nepoznata.Oznaka));
                // With no substitute either, the whole order is refused, since a document lacking
                // one of its lines would have a wrong total.
                if (r.ID.isEmpty())
                    throw std::runtime_error(
                        ("Roba " + s.Title + " ne postoji u bazi podataka!").toStdString());
                // The three numbers are converted before the line is written. A bad one throws,
                // and the rollback removes the header and the earlier lines too.
                stavka(r, broj(s.qty, "qty"), broj(s.price, "price"), broj(s.total, "total"), !p.zaB2C);
            }
            const rtl::Currency cijenaDostave = broj(n.atributi.value("cijenaDostave"), "cijenaDostave");
            // A missing, zero or negative delivery price adds no line, nor does an order without
            // items get a document with delivery alone.
            if (cijenaDostave > rtl::Currency() && rb > 0) {
                if (dostava.ID.isEmpty())
                    throw std::runtime_error("Roba dostave narudžbe web shopa ne postoji u bazi podataka!");
                // One piece, with the price as the amount. The last argument is false for business
                // orders too, so no VAT is added to the delivery.
                stavka(dostava, rtl::Currency::fromInt(1), cijenaDostave, cijenaDostave, false);
            }
            conn.CommitTrans();
            // Counted only after the commit, so the number covers stored orders alone.
            ++rez.uvezeno;
        } catch (const std::exception& e) {
            // The failure may come when the transaction is already closed, and a rollback is made
            // only while one is open. The loop then goes on to the next order.
            if (conn.InTransaction())
                conn.RollbackTrans();
            rez.poruke << QString::fromUtf8(e.what());
        }
    }
    return rez;
}

} // namespace razmjena
