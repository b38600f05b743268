/*
 * Turns a semicolon- or blank-separated text file into a goods document by way of a temporary
 * table. Ucitaj parses the file, fills the table and has the rows matched to goods; UvjetRedova,
 * SqlRedova and BrojRedaka then list and count them, and Generiraj writes a header and one item
 * per matched row. Ucitaj has to run first on the same connection, because the other steps read
 * the table it creates. The kind given to the constructor decides both the table's name and
 * whether Generiraj makes an outgoing or an incoming document.
 */
#include "goods/nabava/DokumentIzTxtDatoteke.h"

#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/CodePage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <stdexcept>

namespace goods::nabava {

namespace {

[[noreturn]] void greskaTxt(const QString& poruka) {
    throw std::runtime_error(poruka.toStdString());
}

// Thrown inside the transaction body of Generiraj to leave it by exception when a step reports no
// success; Generiraj catches it and answers with an empty ID.
struct NijeGenerirano {};

} // namespace

// Fields end at a semicolon or at blanks outside quotes, and a doubled quote inside quotes stands
// for one. So 001;"Vijak ""M8""" 5 gives three fields: 001, Vijak "M8" and 5.
QStringList PodijeliRedak(const QString& redak) {
    QStringList polja;
    int i = 0;
    const int n = static_cast<int>(redak.size());
    // False past the end of the line, which is what stops the skipping loops. Control characters
    // count as blanks, so the carriage return left when Ucitaj splits at the line feed disappears
    // here.
    const auto prazno = [&](int k) { return k < n && (redak[k].isSpace() || redak[k].unicode() < 32); };
    while (prazno(i))
        ++i;
    // A blank line gives an empty list, not one empty field; Ucitaj skips it on that sign.
    if (i >= n)
        return polja;
    while (true) {
        QString polje;
        if (i < n && redak[i] == QLatin1Char('"')) {
            ++i;
            // A quote that is never closed takes the rest of the line, semicolons included.
            while (i < n) {
                if (redak[i] == QLatin1Char('"')) {
                    if (i + 1 < n && redak[i + 1] == QLatin1Char('"')) {
                        polje += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                polje += redak[i++];
            }
        }
        // Text directly behind a closing quote joins the same field: "ab"cd gives abcd. At a
        // semicolon the loop adds nothing, so a;;b keeps its empty middle field.
        while (i < n && redak[i] != QLatin1Char(';') && !prazno(i))
            polje += redak[i++];
        polja << polje;
        while (prazno(i))
            ++i;
        if (i >= n)
            break;
        // Blanks around a semicolon belong to that one separator, so "a ; b" is two fields, not
        // three.
        if (redak[i] == QLatin1Char(';')) {
            ++i;
            while (prazno(i))
                ++i;
            // A semicolon at the end announces one more, empty field: a;b; gives three. Without
            // this the field count checked in Ucitaj would come out one short.
            if (i >= n) {
                polja << QString();
                break;
            }
        }
    }
    return polja;
}

DokumentIzTxtDatoteke::DokumentIzTxtDatoteke(ado::TADOConnection& conn, const QString& vrsta)
    : conn_(conn), vrsta_(vrsta) {}

QString DokumentIzTxtDatoteke::SqlPartnera() {
    return QStringLiteral("SELECT ID, Naziv1, Oznaka FROM PoslovniPartneri ORDER BY Naziv1");
}

QString DokumentIzTxtDatoteke::SqlJedinica() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY Naziv");
}

// A kind whose Izlazni is null counts as not outgoing, so it appears in the incoming list.
QString DokumentIzTxtDatoteke::SqlVrsta(bool izlazni) {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE COALESCE(Izlazni, 0) %1 1 "
                          "ORDER BY Naziv")
        .arg(izlazni ? QStringLiteral("=") : QStringLiteral("<>"));
}

QString DokumentIzTxtDatoteke::SqlDjelatnika() {
    return QStringLiteral("SELECT ID, Ime FROM FakturiranjeDjelatnici ORDER BY Ime");
}

QString DokumentIzTxtDatoteke::SqlNacinaPlacanja() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv");
}

// Builds a condition without the word WHERE, which SqlRedova and BrojRedaka add themselves; no
// filter gives an empty string. For unit 001 with quantities only it is OznakaPJ = '001' AND
// Kolicina <> 0. Asking for rows both with and without an identifier gives a condition that no row
// meets.
QString DokumentIzTxtDatoteke::UvjetRedova(const QString& oznakaPJ, bool samoSKolicinom,
                                           bool sIdentifikatorom, bool bezIdentifikatora) const {
    QStringList u;
    // The condition travels as plain SQL text, without parameters, so the server quotes the code:
    // O'1 becomes 'O''1'.
    if (!oznakaPJ.isEmpty())
        u << QStringLiteral("OznakaPJ = ") + framework::Skalar(conn_,
                                                               QStringLiteral("SELECT quote_literal(:o)"),
                                                               {{QStringLiteral("o"), oznakaPJ}})
                                                 .toString();
    if (samoSKolicinom)
        u << QStringLiteral("Kolicina <> 0");
    if (sIdentifikatorom)
        u << QStringLiteral("ImaIdentifikatorRobe = 1");
    if (bezIdentifikatora)
        u << QStringLiteral("COALESCE(ImaIdentifikatorRobe, 0) = 0");
    return u.join(QStringLiteral(" AND "));
}

// Rows without matched goods have a null RobaNaziv, which PostgreSQL sorts last, so they follow
// the matched ones within their unit. Generiraj reads its rows in the same order, so the item
// numbers follow this list.
QString DokumentIzTxtDatoteke::SqlRedova(const QString& uvjet) const {
    return QStringLiteral(
               "SELECT OznakaPJ, PJKom, IdentifikatorRobe, COALESCE(ImaIdentifikatorRobe, 0), RobaNaziv, "
               "Kolicina FROM pg_temp.%1 %2 ORDER BY OznakaPJ, RobaNaziv, IdentifikatorRobe")
        .arg(NazivTablice().toLower(), uvjet.isEmpty() ? QString() : QStringLiteral("WHERE ") + uvjet);
}

// Removes the rows but keeps the table, so listing and counting still work afterwards. It fails if
// no load has created the table on this connection.
void DokumentIzTxtDatoteke::Isprazni() const {
    framework::Izvrsi(conn_, QStringLiteral("DELETE FROM pg_temp.") + NazivTablice().toLower());
}

// Separate names let an outgoing and an incoming load stand side by side on one connection. Every
// kind other than "izlazni" is treated as incoming.
QString DokumentIzTxtDatoteke::NazivTablice() const {
    return vrsta_ == QLatin1String("izlazni") ? QStringLiteral("_tempUvozTxtZaIzlazne")
                                              : QStringLiteral("_tempUvozTxtZaUlazne");
}

// The table is dropped and created before the file is looked at, and rows go in after the whole
// file has been parsed. A file that is refused therefore leaves an empty table, not the previous
// load or half of the new one.
void DokumentIzTxtDatoteke::Ucitaj(const QString& putanja, FormatTxtDatoteke format, bool poBarkodu,
                                   const QString& oznakaPJ, bool& drugaJedinica) {
    drugaJedinica = false;
    const QString t = NazivTablice().toLower();
    // A table of the session: another workstation's load never mixes with this one.
    framework::Izvrsi(conn_, QStringLiteral("DROP TABLE IF EXISTS pg_temp.%1").arg(t));
    try {
        framework::Izvrsi(
            conn_, QStringLiteral("CREATE TEMP TABLE %1 (OznakaPJ varchar(3), PJKom varchar(50), "
                                  "IdentifikatorRobe varchar(50), ImaIdentifikatorRobe kwbit, RobaNaziv "
                                  "varchar(50), Kolicina float8, RobaID uuid)")
                       .arg(t));
    } catch (const std::exception& e) {
        greskaTxt(QStringLiteral("Neuspjelo formiranje temp tablice.\n") + QString::fromUtf8(e.what()));
    }
    QFile f(putanja);
    if (!f.exists())
        greskaTxt(QStringLiteral("Ne postoji datoteka: ") + putanja);
    if (!f.open(QIODevice::ReadOnly))
        greskaTxt(QStringLiteral("Greška pri otvaranju TXT datoteke.\n\n") + f.errorString());
    const QStringList redovi = rtl::fromWindows1250(f.readAll()).split(QLatin1Char('\n'));
    if (std::all_of(redovi.begin(), redovi.end(), [](const QString& r) { return r.trimmed().isEmpty(); }))
        greskaTxt(QStringLiteral("Datoteka ne sadrži zapise."));
    // The shorter format holds unit, identifier and quantity; the other has PJKom after the unit.
    // The identifier is thus the last but one in both, at index 1 or 2, which is why it is read as
    // p[polja - 2].
    const int polja = format == FormatTxtDatoteke::Dravik ? 3 : 4;
    QStringList pj, kom, id, kol;
    const auto neOdgovara = [](const QString& razlog) {
        greskaTxt(QStringLiteral(
                      "Podaci u TXT datoteci NISU ODGOVARAJUĆI!\n\nGreška pri upisu u temp tablicu.\n\n") +
                  razlog);
    };
    int redak = 0;
    for (const QString& r : redovi) {
        ++redak;
        const QStringList p = PodijeliRedak(r);
        if (p.isEmpty())
            continue;
        // Checked ahead of any indexing below, and for rows of other units too, so one line with a
        // wrong count refuses the whole file.
        if (p.size() != polja)
            greskaTxt(QStringLiteral("Odabrani format datoteke nije u skladu sa datotekom."));
        // A row of another unit is left out and reported through the flag, and its quantity is not
        // checked. The codes must match exactly: "1" is not "001". When every row belongs
        // elsewhere, the load succeeds with an empty table.
        if (p[0] != oznakaPJ) {
            drugaJedinica = true;
            continue;
        }
        bool ok = false;
        // Unlike CitajBroj, this takes a decimal point only: "12.5" is read, "12,5" refuses the
        // file. An empty quantity is refused as well.
        const double kolicina = p.last().toDouble(&ok);
        if (!ok || !std::isfinite(kolicina))
            neOdgovara(QStringLiteral("Količina \"%1\" nije broj.").arg(p.last()));
        // The work table's columns: the unit's code of 3 characters, the texts of 50.
        if (p[0].size() > 3 || (polja == 4 && p[1].size() > 50) || p[polja - 2].size() > 50)
            neOdgovara(QStringLiteral("Redak %1: podatak je dulji od svoje kolone (oznaka poslovne jedinice "
                                      "3, ostalo 50 znakova).")
                           .arg(redak));
        // The four lists grow together, one entry each per accepted row, so that index `i` below
        // means the same row in all of them.
        pj << p[0];
        kom << (polja == 4 ? p[1] : QString());
        id << p[polja - 2];
        kol << p.last();
    }
    // The rows travel as one JSON parameter, so a single statement inserts them all and no value
    // needs quoting; an empty array inserts nothing.
    QJsonArray redoviJson;
    for (int i = 0; i < pj.size(); ++i)
        redoviJson.append(QJsonObject{{QStringLiteral("a"), pj[i]},
                                      {QStringLiteral("b"), kom[i]},
                                      {QStringLiteral("c"), id[i]},
                                      {QStringLiteral("d"), kol[i].toDouble()}});
    // Rows start with ImaIdentifikatorRobe at 0 and without goods, and an empty PJKom is stored as
    // null.
    framework::Izvrsi(
        conn_,
        QStringLiteral("INSERT INTO %1 (OznakaPJ, PJKom, IdentifikatorRobe, ImaIdentifikatorRobe, Kolicina) "
                       "SELECT a, NULLIF(b, ''), c, 0, d FROM json_to_recordset(CAST(:j AS json)) AS x (a "
                       "text, b text, c text, d float8)")
            .arg(t),
        {{QStringLiteral("j"), QString::fromUtf8(QJsonDocument(redoviJson).toJson(QJsonDocument::Compact))}});
    // Has to follow the insert, since it updates the rows already in the table.
    AzurirajKolonuImaIdentifikator(poBarkodu);
}

void DokumentIzTxtDatoteke::AzurirajKolonuImaIdentifikator(bool poBarkodu) {
    // Goods matched by code or barcode; the register holds each non-empty code and barcode once.
    try {
        // The update sets the mark on matched rows and never clears it, so it relies on the 0 that
        // Ucitaj inserted. The name is cut to 50 characters because the temporary column holds no
        // more, and a longer one would make the statement fail.
        framework::Izvrsi(
            conn_,
            QStringLiteral("UPDATE pg_temp.%1 t SET ImaIdentifikatorRobe = 1, RobaID = r.ID, RobaNaziv = "
                           "left(r.Naziv, 50) FROM FakturiranjeRoba r WHERE r.%2 = t.IdentifikatorRobe "
                           "AND COALESCE(r.%2, '') <> ''")
                .arg(NazivTablice().toLower(),
                     poBarkodu ? QStringLiteral("BarCode") : QStringLiteral("Oznaka")));
    } catch (const std::exception& e) {
        // The program's account of the failure stands on the first line; a failure the program
        // gives no account of is told in general terms.
        const QString poruka = ado::messageOf(e).section(QLatin1Char('\n'), 0, 0).trimmed();
        greskaTxt(QStringLiteral("Neuspjelo ažuriranje kolone ImaIdentifikator u temp tablici!\n\n") +
                  (!poruka.isEmpty()
                       ? poruka
                       : QStringLiteral("Roba nije povezana s redcima datoteke: pokušajte ponovno, a ako "
                                        "se greška ponovi, javite je administratoru.")));
    }
}

// `uvjet` is placed in the statement as it stands, so it must be finished SQL such as UvjetRedova
// returns; an empty one counts the whole table.
int DokumentIzTxtDatoteke::BrojRedaka(const QString& uvjet) {
    return framework::Skalar(conn_, QStringLiteral("SELECT count(*) FROM pg_temp.%1 %2")
                                        .arg(NazivTablice().toLower(),
                                             uvjet.isEmpty() ? QString() : QStringLiteral("WHERE ") + uvjet))
        .toInt();
}

bool DokumentIzTxtDatoteke::ImaNeprepoznatih() {
    return BrojRedaka(QStringLiteral("COALESCE(ImaIdentifikatorRobe, 0) = 0")) > 0;
}

// Uses matched rows only; a caller that must not lose the others asks ImaNeprepoznatih beforehand.
// An empty result means that no document was made. With no matched rows the header is still
// written, without items, and its ID returned.
QString DokumentIzTxtDatoteke::Generiraj(const QString& RadnaOrganizacijaID,
                                         const QString& PoslovnaJedinicaID, const QString& DokumentID,
                                         const QString& PoslovniPartnerID, const QString& FakturiraID,
                                         const QString& NacinPlacanjaID, const QDate& datum,
                                         const QDate& dospijece, bool samoSKolicinom) {
    struct Redak {
        QString RobaID;
        double Kolicina;
    };
    // The rows are copied out and the query is gone at the end of the block, so it is not left
    // open on the connection while the document is written.
    QList<Redak> redovi;
    {
        ado::TADOQuery q(nullptr, QStringLiteral("qUvoz"));
        q.SetConnection(&conn_);
        q.SQL.SetText(
            QStringLiteral(
                "SELECT RobaID, Kolicina FROM pg_temp.%1 WHERE ImaIdentifikatorRobe = 1 %2 ORDER BY "
                "OznakaPJ, RobaNaziv, IdentifikatorRobe")
                .arg(NazivTablice().toLower(),
                     samoSKolicinom ? QStringLiteral("AND Kolicina <> 0") : QString()));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            redovi << Redak{q.FieldByName("RobaID").AsString(), q.FieldByName("Kolicina").AsFloat()};
    }
    const QDateTime d(datum, QTime(0, 0));
    const bool izlazni = vrsta_ == QLatin1String("izlazni");
    QString id;
    try {
        // The header and all its items are written in one body, so a failure at any item leaves it
        // by exception and not with a partly filled document.
        framework::UTransakciji(conn_, [&] {
            funkcije::DodajZaglavljeDokumenta(conn_, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentID,
                                              PoslovniPartnerID, izlazni ? FakturiraID : QString(),
                                              izlazni ? NacinPlacanjaID : QString(), d,
                                              QDateTime(dospijece, QTime(0, 0)), izlazni, id);
            // `id` starts empty and is handed over to be filled, so one that is still empty means
            // the header was not made and items would have nothing to belong to.
            if (id.isEmpty())
                throw NijeGenerirano{};
            const bool sPDVom = funkcije::DajPoCijeniSaPDVom(conn_, PoslovnaJedinicaID);
            // Items are numbered from 1 without gaps, because `n` rises once per row and the first
            // row that fails ends the work.
            int n = 0;
            for (const Redak& r : redovi) {
                ++n;
                bool upisana = false;
                if (izlazni) {
                    upisana = funkcije::DodajIzlaznuStavkuDokumenta(conn_, id, n, r.RobaID, d, r.Kolicina,
                                                                    QString(), 0, PoslovnaJedinicaID,
                                                                    PoslovniPartnerID, sPDVom, false);
                } else {
                    // The goods' VAT on the date and the unit's valid price list line of the highest number.
                    ado::TADOQuery g(nullptr, QStringLiteral("qRoba"));
                    g.SetConnection(&conn_);
                    // The rate is the latest one starting on or before the document's date: with
                    // rates from 1 January 2020 and 1 January 2024, a document of 15 June 2023
                    // gets the first. The left join keeps the goods when the unit has no valid
                    // price, and COALESCE then makes both prices 0.
                    g.SQL.SetText(QStringLiteral(
                        "SELECT r.PorezNaDodanuVrijednostID, COALESCE((SELECT s.Stopa FROM "
                        "PoreziNaDodanuVrijednostStavke "
                        "s WHERE s.ZaglavljeID = r.PorezNaDodanuVrijednostID AND s.OdDatuma <= CAST(:d AS "
                        "date) ORDER BY "
                        "s.OdDatuma DESC LIMIT 1), 0) AS Stopa, COALESCE(r.AmbalazaIznosPovratneNaknade, 0) "
                        "AS Naknada, "
                        "COALESCE(c.NabavnaCijena, 0) AS NabavnaCijena, COALESCE(c.CijenaSPDV, 0) AS "
                        "CijenaSPDV FROM "
                        "FakturiranjeRoba r LEFT JOIN LATERAL (SELECT s.NabavnaCijena, s.CijenaSPDV FROM "
                        "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeProdajniCjenikZaglavlja z ON "
                        "z.ID = "
                        "s.ZaglavljeID WHERE s.RobaID = r.ID AND z.PoslovnaJedinicaID = CAST(:pj AS uuid) "
                        "AND z.Vazeci = "
                        "1 ORDER BY s.RedniBroj DESC LIMIT 1) c ON true WHERE r.ID = CAST(:r AS uuid)"));
                    g.Parameters.ParamByName("d").SetValue(datum.toString(Qt::ISODate));
                    g.Parameters.ParamByName("pj").SetValue(PoslovnaJedinicaID);
                    g.Parameters.ParamByName("r").SetValue(r.RobaID);
                    g.Open();
                    upisana = funkcije::DodajStavkuDokumenta(
                        conn_, false, false, id, n, r.RobaID, r.Kolicina,
                        g.FieldByName("PorezNaDodanuVrijednostID").AsString(),
                        g.FieldByName("Stopa").AsFloat(), QString(), 0, g.FieldByName("Naknada").AsFloat(),
                        g.FieldByName("CijenaSPDV").AsFloat(), g.FieldByName("NabavnaCijena").AsFloat());
                }
                // One refused item gives up the whole document, whichever of the two branches it
                // came from.
                if (!upisana)
                    throw NijeGenerirano{};
            }
        });
    } catch (const NijeGenerirano&) {
        // Returns an empty text, not `id`, which may already hold the ID of the abandoned header.
        // Exceptions of other types pass on to the caller.
        return {};
    } catch (const ado::EAbort&) {
        return {};
    }
    return id;
}

} // namespace goods::nabava
