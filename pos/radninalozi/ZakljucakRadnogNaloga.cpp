/*
 * Moves a finished work order from the till's working tables into the permanent ones.
 * ProvjeraPrijeZakljucka and CijenaProizvodaIzvanCjenika are the questions a caller asks first;
 * ZakljuciRadniNalog repeats neither, so it relies on them having been asked. The closing reads
 * the working header, then writes the till document, the goods documents and the optional price
 * one after another, each later step using keys made by an earlier one. The till header's key ties
 * the items, serial numbers and confirming updates together. Steps run through korak, which turns
 * a failure into a GreskaZakljucka that leaves through the transaction wrapper.
 */
#include "pos/radninalozi/ZakljucakRadnogNaloga.h"

#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"
#include "pos/radninalozi/ObracunRadnogNaloga.h"

#include "funkcije/Cijene.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "funkcije/ZaglavljeDana.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QUuid>
#include <exception>

namespace pos::radninalozi {

namespace {

using funkcije::BrojLiteral;

// The key is made here and not by the database, so it is known before the insert and later
// statements can already refer to it.
QString noviKljucNaloga() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Runs one step; a failure ends the closing with the step's message and the database's.
template <class F> auto korak(const QString& poruka, F&& posao) {
    // The step's own return value passes through, so a step can hand back a number or a document
    // key. Steps that only write return a 0 that is not used.
    try {
        return posao();
    } catch (const GreskaZakljucka&) {
        // A message that is already complete goes on unchanged. This handler has to stand before
        // the one for std::exception, which is a base of GreskaZakljucka, or the text would be
        // wrapped a second time.
        throw;
    } catch (const std::exception& e) {
        // Step message M and database message D become "M", a line break, "D" and then an empty
        // line.
        throw GreskaZakljucka(poruka + "\r\n" + ado::messageOf(e) + "\r\n\r\n");
    }
}

// The header of the day (or a new one with `poseban`) of the kind; its ID.
QString dokumentNaloga(ado::TADOConnection& conn, const ZaglavljeRadnogNaloga& h, const QString& vrsta,
                       bool poseban, const QString& statusID) {
    // Extra columns stored with the header besides unit, kind and date. The discharge document
    // comes with a status; the charge document comes with an empty one, and then StatusKnjizenjaID
    // is not named at all.
    funkcije::StupciZaglavlja stupci{{"FakturiraID", prodaja::KljucIliNull(h.FakturiraID)}};
    if (!statusID.isEmpty())
        stupci << qMakePair(QStringLiteral("StatusKnjizenjaID"), prodaja::KljucIliNull(statusID));
    // The date is taken at midnight, so the header carries no time of day.
    const QDateTime datum = h.Datum.startOfDay();
    // Without `poseban` the work orders of one day can share a document. That is why lines added
    // to it are numbered on from its highest RedniBroj and do not start from 1.
    const QString id = poseban
                           ? funkcije::DodajNumeriranoZaglavlje(conn, h.RadnaOrganizacijaID,
                                                                h.PoslovnaJedinicaID, vrsta, datum, stupci)
                           : funkcije::DajIliDodajZaglavljeDana(conn, h.RadnaOrganizacijaID,
                                                                h.PoslovnaJedinicaID, vrsta, datum, stupci);
    // An empty ID must not get further, because lines would then be written without a document.
    // The exception is caught by the korak around the call, which puts its own step message in
    // front.
    if (id.isEmpty())
        throw std::runtime_error("Nije uspio dohvat broja dokumenta prodaje.");
    // A document made closed takes the order's lines as the till's booking writes a receipt's: the
    // database's hold on a closed document's lines lets this transaction's writes to it past.
    if (!statusID.isEmpty())
        funkcije::OtvoriDopusteniPut(conn, funkcije::DopusteniPut::KnjizenjeRacunaBlagajne, {id});
    return id;
}

// One line of the charge document.
void upisiLinijuZaduzenja(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& robaID,
                          const QString& pdvID, const QString& pnpID, double pnp, double naknadaCijena,
                          const LinijaZaduzenja& l) {
    // This list and `vrijednosti` are matched by position, so a column added, removed or moved
    // here needs the same change there. The optional purchase block below has to keep the same
    // order too.
    QStringList stupci{"ID",
                       "ZaglavljeID",
                       "RedniBroj",
                       "RobaID",
                       "RobaNaziv",
                       "UlaznaKolicina",
                       "UlaznaCijena",
                       "UlazniIznos",
                       "ProdajnaCijenaSPDVom",
                       "ProdajniIznosSPDVom",
                       "PorezNaDodanuVrijednostID",
                       "PorezNaDodanuVrijednostPosto",
                       "PorezNaPotrosnjuID",
                       "PorezNaPotrosnjuPosto",
                       "PovratnaNaknadaCijena",
                       "PovratnaNaknadaIznos",
                       "ProdajniIznosBezPDVa",
                       "ProdajnaCijenaBezPDVa"};
    // The literal is used twice: as the line's ZaglavljeID and inside the subquery that finds the
    // next line number.
    const QString z = prodaja::KljucIliNull(zaglavljeID);
    // The line number is the document's highest plus one: an empty document gives 1, one that ends
    // at 7 gives 8. The name is read from the goods table at the moment of the insert. Prices and
    // amounts pass through KaoNovac, while the quantity and the tax percentages are written as
    // they are.
    QStringList vrijednosti{
        funkcije::KljucLiteral(noviKljucNaloga()),
        z,
        "(SELECT ISNULL(MAX(RedniBroj), 0) + 1 FROM FakturiranjeStavke WHERE ZaglavljeID = " + z + ")",
        prodaja::KljucIliNull(robaID),
        "(SELECT Naziv FROM FakturiranjeRoba WHERE ID = " + prodaja::KljucIliNull(robaID) + ")",
        BrojLiteral(l.UlaznaKolicina),
        BrojLiteral(prodaja::KaoNovac(l.UlaznaCijena)),
        BrojLiteral(prodaja::KaoNovac(l.UlazniIznos)),
        BrojLiteral(prodaja::KaoNovac(l.ProdajnaCijenaSPDVom)),
        BrojLiteral(prodaja::KaoNovac(l.ProdajniIznosSPDVom)),
        prodaja::KljucIliNull(pdvID),
        BrojLiteral(l.PorezNaDodanuVrijednostPosto),
        prodaja::KljucIliNull(pnpID),
        BrojLiteral(pnp),
        BrojLiteral(prodaja::KaoNovac(naknadaCijena)),
        BrojLiteral(prodaja::KaoNovac(l.PovratnaNaknadaIznos)),
        BrojLiteral(prodaja::KaoNovac(l.ProdajniIznosBezPDVa)),
        BrojLiteral(prodaja::KaoNovac(l.ProdajnaCijenaBezPDVa)),
    };
    // The purchase side is written only for a line that has a purchase cost. Otherwise these
    // columns are not named in the statement and take whatever default the table gives them, not
    // an explicit 0.
    if (l.nabava) {
        stupci << "UlaznaNabavnaCijena"
               << "UlaznaNabavnaCijenaIznos"
               << "UlaznaCijenaBezPDVa"
               << "UlazniIznosBezPDVa"
               << "UlazniRabatPosto"
               << "UlazniRabatCijena"
               << "UlazniRabatIznos"
               << "UlaznaCijenaSPDVom"
               << "UlazniIznosSPDVom"
               << "RUCCijena"
               << "RUCIznos"
               << "RUCPosto";
        // The three "0" entries belong to UlazniRabatPosto, UlazniRabatCijena and
        // UlazniRabatIznos, since the charge is made without an incoming rebate. RUCPosto is a
        // percentage and therefore does not go through KaoNovac.
        vrijednosti << BrojLiteral(prodaja::KaoNovac(l.UlaznaNabavnaCijena))
                    << BrojLiteral(prodaja::KaoNovac(l.UlaznaNabavnaCijenaIznos))
                    << BrojLiteral(prodaja::KaoNovac(l.UlaznaCijenaBezPDVa))
                    << BrojLiteral(prodaja::KaoNovac(l.UlazniIznosBezPDVa)) << "0"
                    << "0"
                    << "0" << BrojLiteral(prodaja::KaoNovac(l.UlaznaCijenaSPDVom))
                    << BrojLiteral(prodaja::KaoNovac(l.UlazniIznosSPDVom))
                    << BrojLiteral(prodaja::KaoNovac(l.RUCCijena))
                    << BrojLiteral(prodaja::KaoNovac(l.RUCIznos)) << BrojLiteral(l.RUCPosto);
    }
    // Nothing is quoted at this point: each entry must already be a finished SQL literal or
    // expression.
    conn.Execute("INSERT INTO FakturiranjeStavke (" + stupci.join(", ") + ") VALUES (" +
                 vrijednosti.join(", ") + ")");
}

} // namespace

// Copies the row with the lowest Broj into a plain struct, so callers work on a snapshot and no
// query on the working header stays open while they write. An empty table gives a struct with
// default values; its empty ID is how ZakljuciRadniNalog notices that there is no work order.
ZaglavljeRadnogNaloga ProcitajZaglavljeRadnogNaloga(ado::TADOConnection& conn,
                                                    const prodaja::NaziviTempTablica& t) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT * FROM " + t.Zaglavlja + " ORDER BY Broj LIMIT 1");
    q.Open();
    ZaglavljeRadnogNaloga h;
    if (q.Eof())
        return h;
    // Both helpers read the current row of q, so they are usable only while the query is open and
    // standing on that row.
    auto s = [&](const char* k) { return q.FieldByName(QString::fromLatin1(k)).AsString(); };
    auto d = [&](const char* k) { return q.FieldByName(QString::fromLatin1(k)).AsFloat(); };
    h.ID = s("ID");
    h.RadnaOrganizacijaID = s("RadnaOrganizacijaID");
    h.PoslovnaJedinicaID = s("PoslovnaJedinicaID");
    h.DokumentFakturiranjaID = s("DokumentFakturiranjaID");
    h.PosBlagajnaBlagajnaID = s("PosBlagajnaBlagajnaID");
    // Only the day is kept; the code that needs a date and time rebuilds midnight from it with
    // startOfDay.
    h.Datum = q.FieldByName("Datum").AsDateTime().date();
    // This is the working number. The closing does not carry it over but asks for a new one,
    // returned as RezultatZakljucka::broj.
    h.Broj = q.FieldByName("Broj").AsInteger();
    h.FakturiraID = s("FakturiraID");
    h.FakturiraIME = s("FakturiraIME");
    h.PosBlagajnaSmjenaID = s("PosBlagajnaSmjenaID");
    h.PosBlagajnaSmjenaOZNAKA = q.FieldByName("PosBlagajnaSmjenaOZNAKA").AsInteger();
    h.RNProizvodID = s("RNProizvodID");
    h.RNKolicina = d("RNKolicina");
    h.RNCijena = d("RNCijena");
    h.RNIznos = d("RNIznos");
    h.RNPorezNaDodanuVrijednostID = s("RNPorezNaDodanuVrijednostID");
    h.RNPorezNaDodanuVrijednostPosto = d("RNPorezNaDodanuVrijednostPosto");
    h.RNPorezNaPotrosnjuID = s("RNPorezNaPotrosnjuID");
    h.RNPorezNaPotrosnjuPosto = d("RNPorezNaPotrosnjuPosto");
    h.PovratnaNaknadaCijena = d("PovratnaNaknadaCijena");
    h.PovratnaNaknadaIznos = d("PovratnaNaknadaIznos");
    return h;
}

// The first failed check ends the method, so the cashier gets one reason at a time. The product
// checks apply only in product mode; the item count applies in both modes.
QString ProvjeraPrijeZakljucka(ado::TADOConnection& conn, const BlagajnaRadnogNaloga& b,
                               const prodaja::NaziviTempTablica& t) {
    if (b.nacinProizvoda()) {
        const ZaglavljeRadnogNaloga h = ProcitajZaglavljeRadnogNaloga(conn, t);
        // A working table without a header row ends here as well, because the default struct has
        // an empty product.
        if (h.RNProizvodID.isEmpty())
            return QStringLiteral("Nije definiran proizvod za radni nalog.");
        if (h.RNKolicina == 0)
            return QString::fromUtf8("Nije upisana količina za proizvod.");
        if (h.RNCijena == 0)
            return QStringLiteral("Nije upisana cijena za proizvod.");
    }
    // Without items the charge-only mode would have no lines to write, and the product mode would
    // have no spent goods to discharge.
    if (conn.ExecuteScalar("SELECT COUNT(*) FROM " + t.Stavke).toInt() == 0)
        return QStringLiteral("Ne postoje stavke radnog naloga.");
    return {};
}

// Both prices pass through KaoNovac before they are compared, so digits beyond what is stored as
// money do not count as a difference.
bool CijenaProizvodaIzvanCjenika(ado::TADOConnection& conn, const BlagajnaRadnogNaloga& b,
                                 const ZaglavljeRadnogNaloga& h) {
    // Without a product there is no price to compare, so the answer is no and the price list is
    // not asked.
    if (!b.nacinProizvoda() || h.RNProizvodID.isEmpty())
        return false;
    // The price with VAT is requested because RNCijena includes VAT; the closing divides it by the
    // rate to get the net price. The work order's date selects the domestic currency.
    const double cjenik = funkcije::DajVrijednostIzVazecegCjenika(
        conn, h.RadnaOrganizacijaID, h.RNProizvodID, h.PoslovnaJedinicaID,
        funkcije::IDDomaceValute(conn, h.Datum.startOfDay()), QStringLiteral("CijenaSPDV"));
    return prodaja::KaoNovac(h.RNCijena) != prodaja::KaoNovac(cjenik);
}

// The working tables are only read here and nothing empties them, so they still hold the work
// order after a success as well as after a failure. Apart from the header row, the content is not
// checked again: product, quantity, price and items are taken as ProvjeraPrijeZakljucka found
// them.
RezultatZakljucka ZakljuciRadniNalog(ado::TADOConnection& conn, const BlagajnaRadnogNaloga& b,
                                     const prodaja::NaziviTempTablica& t, bool dodajCijenuUCjenik) {
    const ZaglavljeRadnogNaloga h = ProcitajZaglavljeRadnogNaloga(conn, t);
    // Tested before the transaction opens, with the same message as a failed insert of the till
    // header.
    if (h.ID.isEmpty())
        throw GreskaZakljucka(QStringLiteral("Upis iz temp tablice u POSBlagajnaZaglavlja nije uspio."));
    const bool proizvod = b.nacinProizvoda();
    RezultatZakljucka r;
    // The lambda fills `r` by reference as the steps go. If one throws, `r` is never returned, so
    // a caller does not see keys of documents that were not kept.
    prodaja::UTransakciji(conn, [&] {
        // One status key serves the till header and the discharge document; the charge document is
        // made without it.
        const QString statusZ = funkcije::DajIDStatusaKnjizenja(conn, QStringLiteral("Z"));
        // The number is drawn for kind K and the header is stored under K, so both must use this
        // one value. In product mode it is the working header's kind, otherwise the charge kind
        // set for the till.
        const QString K = proizvod ? h.DokumentFakturiranjaID : b.DefDokZaduzenjaRadnogNalogaID;
        const QDateTime datum = h.Datum.startOfDay();
        // The number depends on organisation, kind, unit, till and date, the same five values that
        // the insert below stores beside it.
        r.broj =
            korak(QStringLiteral("Neuspjelo utvrđivanje novog broja dokumenta u POSBlagajnaZaglavlja."), [&] {
                return funkcije::BrojIzdanogRacunaBlagajne(
                    conn, h.RadnaOrganizacijaID, K, h.PoslovnaJedinicaID, h.PosBlagajnaBlagajnaID, datum);
            });
        // Valid numbers start at 1, so 0 or less means that none was found. This is thrown outside
        // korak and reaches the caller as it stands.
        if (r.broj < 1)
            throw GreskaZakljucka(
                QString::fromUtf8("Neuspjelo utvrđivanje novog broja dokumenta u POSBlagajnaZaglavlja.\r\n"));
        // The key is fixed before the first insert, because the items, the serial numbers and
        // three later updates all address the header by it.
        r.posZaglavljeID = noviKljucNaloga();
        const QString pos = funkcije::KljucLiteral(r.posZaglavljeID);
        // In charge-only mode the product, its quantity and its price are stored as NULL and not
        // as zeros.
        korak(QStringLiteral("Upis iz temp tablice u POSBlagajnaZaglavlja nije uspio."), [&] {
            conn.Execute(
                "INSERT INTO POSBlagajnaZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "PosBlagajnaBlagajnaID, DokumentFakturiranjaID, Datum, Broj, FakturiraID, "
                "PosBlagajnaSmjenaID, "
                "StatusKnjizenjaID, RNProizvodID, RNKolicina, RNCijena) VALUES (" +
                pos + ", " + prodaja::KljucIliNull(h.RadnaOrganizacijaID) + ", " +
                prodaja::KljucIliNull(h.PoslovnaJedinicaID) + ", " +
                prodaja::KljucIliNull(h.PosBlagajnaBlagajnaID) + ", " + prodaja::KljucIliNull(K) + ", " +
                funkcije::DatumLiteral(h.Datum) + ", " + QString::number(r.broj) + ", " +
                prodaja::KljucIliNull(h.FakturiraID) + ", " + prodaja::KljucIliNull(h.PosBlagajnaSmjenaID) +
                ", " + prodaja::KljucIliNull(statusZ) + ", " +
                (proizvod ? prodaja::KljucIliNull(h.RNProizvodID) : QStringLiteral("NULL")) + ", " +
                (proizvod ? BrojLiteral(h.RNKolicina) : QStringLiteral("NULL")) + ", " +
                (proizvod ? BrojLiteral(prodaja::KaoNovac(h.RNCijena)) : QStringLiteral("NULL")) + ")");
            return 0;
        });
        // The items in line order; each new item's key is made from the till document's and the
        // working item's, so its serial numbers find it.
        const QString noviKljuc = "md5(" + pos + "::text || s.ID::text)::uuid";
        korak(QStringLiteral("Neuspio upis iz temp tablice u POSBlagajnaStavke."), [&] {
            conn.Execute(
                "INSERT INTO POSBlagajnaStavke (ID, ZaglavljeID, RedniBroj, NamjenaID, RobaID, RobaNaziv, "
                "IzlaznaKolicina, IzlaznaCijena, IzlazniIznos, IzlazniRabatPosto, IzlazniRabatCijena, "
                "IzlazniRabatIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
                "PorezNaPotrosnjuID, "
                "PorezNaPotrosnjuPosto, PovratnaNaknadaCijena, PovratnaNaknadaIznos, IzlaznaCijenaCjenik, "
                "IzlaznaOsnovnaCijena, IzlaznaCijenaCjenikSPDVom, IzlaznaOsnovnaCijenaSPDVom, "
                "GeneriranFakturiranjeStavkeID) SELECT " +
                noviKljuc + ", " + pos +
                ", row_number() OVER (ORDER BY s.RedniBroj), s.NamjenaID, s.RobaID, r.Naziv, "
                "s.IzlaznaKolicina, "
                "s.IzlaznaCijena, s.IzlazniIznos, s.IzlazniRabatPosto, s.IzlazniRabatCijena, "
                "s.IzlazniRabatIznos, "
                "s.PorezNaDodanuVrijednostID, s.PorezNaDodanuVrijednostPosto, s.PorezNaPotrosnjuID, "
                "s.PorezNaPotrosnjuPosto, s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, "
                "s.IzlaznaCijenaCjenik, "
                "s.IzlaznaOsnovnaCijena, s.IzlaznaCijenaCjenikSPDVom, s.IzlaznaOsnovnaCijenaSPDVom, "
                "s.GeneriranFakturiranjeStavkeID FROM " +
                t.Stavke + " s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID");
            return 0;
        });
        // Counting first means the insert runs only when there is something to copy.
        const int serijskih =
            korak(QStringLiteral("Neuspjelo otvaranje privremene tablice serijskih brojeva."), [&] {
                return conn.ExecuteScalar("SELECT COUNT(*) FROM " + t.StavkeSerijskiBrojevi).toInt();
            });
        if (serijskih > 0)
            korak(QStringLiteral(
                      "Neuspio upis serijskog broja iz temp tablice u POSBlagajnaStavkeSerijskiBrojevi."),
                  [&] {
                      // This repeats the formula of `noviKljuc` with x.StavkaID, which the join
                      // makes equal to s.ID, and so arrives at the key the item received above.
                      // Both expressions have to change together, or the serial numbers would
                      // point at items that do not exist.
                      conn.Execute(
                          "INSERT INTO POSBlagajnaStavkeSerijskiBrojevi (ID, StavkaID, SerijskiBroj, "
                          "Kolicina, Opis) "
                          "SELECT gen_random_uuid(), md5(" +
                          pos +
                          "::text || x.StavkaID::text)::uuid, x.SerijskiBroj, x.Kolicina, x.Opis FROM " +
                          t.StavkeSerijskiBrojevi + " x JOIN " + t.Stavke +
                          " s ON s.ID = x.StavkaID ORDER BY s.RedniBroj, x.SerijskiBroj");
                      return 0;
                  });
        // Set once the header, items and serial numbers are in place and before any goods document
        // is made. Those have a confirmation of their own, PotvrdiObradu, at the end.
        korak(QStringLiteral("Neuspjela potvrda upisa u zaglavlja/stavke."), [&] {
            conn.Execute("UPDATE POSBlagajnaZaglavlja SET PotvrdiZapis = 1 WHERE ID = " + pos);
            return 0;
        });
        // The product's price into the sales price list, net of VAT to the cent.
        if (proizvod && dodajCijenuUCjenik)
            korak(QStringLiteral("Neuspio upis cijene proizvoda u prodajni cjenik."), [&] {
                // A price of 62.50 with 25 % VAT gives 62.50 / 1.25 = 50.00.
                const long double neto = shell::ZaokruziNa(
                    2, static_cast<long double>(h.RNCijena) /
                           (1 + static_cast<long double>(h.RNPorezNaDodanuVrijednostPosto) / 100));
                // Both the net and the entered gross price are handed over, because the gross
                // cannot be rebuilt exactly from a rounded net: 9.99 at 25 % gives 7.99, and 7.99
                // x 1.25 is 9.9875.
                funkcije::RobnoUpisiCijenuUVazeciCjenik(
                    conn, h.RadnaOrganizacijaID, h.RNProizvodID, h.PoslovnaJedinicaID,
                    funkcije::IDDomaceValute(conn, datum), QString(), {}, static_cast<double>(neto),
                    h.RNCijena, false, false, h.Datum);
                return 0;
            });
        const bool poseban = b.GenerirajPosebanDokumentZaSvakiRadniNalog;
        // Total purchase cost of the items, gathered in the loop below. Only the product's charge
        // line uses it.
        double S = 0;
        if (proizvod) {
            // The discharge header comes first, since its lines need its key. It gets the status,
            // so dokumentNaloga also opens the permitted path that lets the lines below be
            // written.
            r.razduzenjeID = korak(
                poseban ? QStringLiteral("Neuspio upis iz temp tablice u FakturiranjeZaglavlja (razduženje).")
                        : QStringLiteral("Neuspjelo otvaranje qFakturiranjeZaglavlja."),
                [&] { return dokumentNaloga(conn, h, b.DefDokRazduzenjaRadnogNalogaID, poseban, statusZ); });
            const QString z = prodaja::KljucIliNull(r.razduzenjeID);
            korak(QStringLiteral("Neuspio upis iz temp tablice u FakturiranjeStavke (razduženje)."), [&] {
                conn.Execute(
                    "INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                    "NamjenaID, "
                    "Opis, Napomena, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos, IzlazniRabatPosto, "
                    "IzlazniRabatCijena, IzlazniRabatIznos, PorezNaDodanuVrijednostID, "
                    "PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, "
                    "PovratnaNaknadaCijena, PovratnaNaknadaIznos, IzlaznaCijenaCjenik, IzlaznaOsnovnaCijena, "
                    "IzlaznaCijenaCjenikSPDVom, IzlaznaOsnovnaCijenaSPDVom, IzlaznaNabavnaCijena, "
                    "IzlaznaNabavnaCijenaIznos) SELECT gen_random_uuid(), " +
                    z +
                    ", (SELECT ISNULL(MAX(RedniBroj), 0) FROM FakturiranjeStavke WHERE ZaglavljeID = " + z +
                    ") + row_number() OVER (ORDER BY s.RedniBroj), s.RobaID, r.Naziv, s.NamjenaID, s.Opis, "
                    "s.Napomena, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniIznos, s.IzlazniRabatPosto, "
                    "s.IzlazniRabatCijena, s.IzlazniRabatIznos, s.PorezNaDodanuVrijednostID, "
                    "s.PorezNaDodanuVrijednostPosto, s.PorezNaPotrosnjuID, s.PorezNaPotrosnjuPosto, "
                    "s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, s.IzlaznaCijenaCjenik, "
                    "s.IzlaznaOsnovnaCijena, s.IzlaznaCijenaCjenikSPDVom, s.IzlaznaOsnovnaCijenaSPDVom, "
                    "ISNULL(s.ZadnjaUlaznaNabavnaCijena, 0), "
                    "round(ISNULL(s.ZadnjaUlaznaNabavnaCijena, 0) * ISNULL(s.IzlaznaKolicina, 0)::numeric, "
                    "2) "
                    "FROM " +
                    t.Stavke + " s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID");
                return 0;
            });
        }
        // The material cost: each item's quantity at its last purchase price, to the cent.
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // The order by RedniBroj is also the order in which the charge lines are written and
        // numbered. ISNULL turns missing numbers into 0, so the arithmetic below has no null case.
        q.SQL.SetText("SELECT RobaID, ISNULL(IzlaznaKolicina, 0) AS Q, ISNULL(IzlaznaCijena, 0) AS P, "
                      "ISNULL(IzlazniIznos, 0) AS I, ISNULL(ZadnjaUlaznaNabavnaCijena, 0) AS N, "
                      "PorezNaDodanuVrijednostID, ISNULL(PorezNaDodanuVrijednostPosto, 0) AS PDV, "
                      "PorezNaPotrosnjuID, ISNULL(PorezNaPotrosnjuPosto, 0) AS PNP, "
                      "ISNULL(PovratnaNaknadaCijena, 0) AS F FROM " +
                      t.Stavke + " ORDER BY RedniBroj");
        q.Open();
        struct StavkaNaloga {
            QString robaID, pdvID, pnpID;
            double Q, P, I, N, pdv, pnp, F;
        };
        // The rows are kept because the charge header does not exist yet while they are read, and
        // because S has to be complete before the product's line is calculated.
        QList<StavkaNaloga> stavke;
        for (; !q.Eof(); q.Next()) {
            stavke.append({q.FieldByName("RobaID").AsString(),
                           q.FieldByName("PorezNaDodanuVrijednostID").AsString(),
                           q.FieldByName("PorezNaPotrosnjuID").AsString(), q.FieldByName("Q").AsFloat(),
                           q.FieldByName("P").AsFloat(), q.FieldByName("I").AsFloat(),
                           q.FieldByName("N").AsFloat(), q.FieldByName("PDV").AsFloat(),
                           q.FieldByName("PNP").AsFloat(), q.FieldByName("F").AsFloat()});
            // Each item is rounded before it is added: 3 at 2.00 and 2 at 1.255 give 6.00 + 2.51 =
            // 8.51.
            S += NabavniIznos(stavke.back().Q, stavke.back().N);
        }
        // Made in both modes. The empty status means that dokumentNaloga sets no status on the
        // document and opens no permitted path.
        r.zaduzenjeID = korak(
            poseban ? QStringLiteral("Neuspio upis iz temp tablice u FakturiranjeZaglavlja (zaduženje).")
                    : QStringLiteral("Neuspjelo otvaranje qFakturiranjeZaglavlja."),
            [&] { return dokumentNaloga(conn, h, b.DefDokZaduzenjaRadnogNalogaID, poseban, QString()); });
        // The till header records the charge document; the discharge document's key is handed back
        // only through `r`.
        korak(QStringLiteral("Neuspjelo evidentiranje generiranog zaglavlja u POSBlagajnaZaglavlja "), [&] {
            conn.Execute("UPDATE POSBlagajnaZaglavlja SET GeneriranFakturiranjeZaglavljaID = " +
                         prodaja::KljucIliNull(r.zaduzenjeID) + " WHERE ID = " + pos);
            return 0;
        });
        korak(QStringLiteral("Neuspio upis iz temp tablice u FakturiranjeStavke (zaduženje)."), [&] {
            if (proizvod) {
                const double naknada = h.PovratnaNaknadaIznos;
                // The whole order becomes one line at the cost of its material: 2 pieces with S =
                // 8.51 come in at 4.255 each.
                upisiLinijuZaduzenja(
                    conn, r.zaduzenjeID, h.RNProizvodID, h.RNPorezNaDodanuVrijednostID,
                    h.RNPorezNaPotrosnjuID, h.RNPorezNaPotrosnjuPosto, h.PovratnaNaknadaCijena,
                    ObracunajLinijuZaduzenja(h.RNKolicina, h.RNCijena, h.RNIznos,
                                             h.RNPorezNaDodanuVrijednostPosto, naknada, S, h.RNKolicina));
            } else {
                // Without a product each item gets its own charge line at its own purchase cost,
                // and S plays no part.
                for (const StavkaNaloga& s : stavke) {
                    // The fee for the line is kept to four decimals: 3 pieces at 0.07 give 0.21.
                    const double naknada =
                        static_cast<double>(shell::ZaokruziNa(4, static_cast<long double>(s.Q) * s.F));
                    upisiLinijuZaduzenja(
                        conn, r.zaduzenjeID, s.robaID, s.pdvID, s.pnpID, s.pnp, s.F,
                        ObracunajLinijuZaduzenja(s.Q, s.P, s.I, s.pdv, naknada, NabavniIznos(s.Q, s.N), s.Q));
                }
            }
            return 0;
        });
        // This must stay the last write, because it marks the charge and discharge documents as
        // fully generated.
        korak(QString::fromUtf8("Neuspjela potvrda generiranja dokumenata zaduženja/razduženja."), [&] {
            conn.Execute("UPDATE POSBlagajnaZaglavlja SET PotvrdiObradu = 1 WHERE ID = " + pos);
            return 0;
        });
        return 0;
    });
    // Reached only when the whole transaction has gone through without an exception.
    return r;
}

} // namespace pos::radninalozi
