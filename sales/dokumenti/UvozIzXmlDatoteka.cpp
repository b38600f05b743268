/*
 * Imports a mix from a pair of label files, a header with quantity and price and a details file
 * with ingredients, and turns it into two linked stock documents. Preuzmi can fetch the pair into
 * a folder; ProcitajDatoteke reads and checks it into PodaciMjesavine; PoveziRobu then adds the
 * goods for each bar code, which Generiraj and NabavnaVrijednost rely on. Generiraj writes an
 * input document for the product and an output document for the ingredients inside one
 * transaction. Reading and generating report failures by exception, while the download returns a
 * message and a success flag. The remaining methods supply lists and unit settings.
 */
#include "sales/dokumenti/UvozIzXmlDatoteka.h"

#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "funkcije/HttpPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/WholeFile.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <stdexcept>

namespace sales::dokumenti {

namespace {

using XmlDokument = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;

// The message travels as UTF-8 in the exception, and Generiraj decodes it the same way, so
// Croatian letters survive the round trip.
[[noreturn]] void greska(const QString& poruka) {
    throw std::runtime_error(poruka.toStdString());
}

// Parses one label file: bounded size, no DTD (so no entities to expand and nothing external to
// fetch), no network; the root must be the one expected.
XmlDokument ucitajXml(const QByteArray& sadrzaj, const QString& vrsta, const char* korijen) {
    // The returned document owns all its nodes, so callers must keep it alive while they hold node
    // pointers; Procitaj keeps both documents in locals for that reason.
    const QString neUcitava = "Nije moguće učitati XML " + vrsta + " datoteku.\r\n";
    if (sadrzaj.size() > UvozIzXmlDatoteka::kNajvecaDatoteka)
        greska(neUcitava + "Datoteka je veća od " + QString::number(UvozIzXmlDatoteka::kNajvecaDatoteka) +
               " bajtova.");
    if (sadrzaj.contains("<!DOCTYPE") || sadrzaj.contains("<!ENTITY"))
        greska(neUcitava + "Datoteka sadrži definiciju tipa dokumenta ili entitete, što nije dopušteno.");
    // Clears the library's stored error so that the message read below belongs to this parse and
    // not to an earlier one.
    xmlResetLastError();
    XmlDokument doc(xmlReadMemory(sadrzaj.constData(), static_cast<int>(sadrzaj.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    xmlFreeDoc);
    if (!doc) {
        const xmlError* e = xmlGetLastError();
        greska(neUcitava + (e && e->message ? QString::fromUtf8(e->message).trimmed()
                                            : QStringLiteral("Neispravan XML.")));
    }
    // Repeats the check on the parsed tree, because the byte search above looks for ASCII text and
    // would not find the same words in, for instance, a UTF-16 file.
    if (doc->intSubset || doc->extSubset)
        greska(neUcitava + "Datoteka sadrži definiciju tipa dokumenta ili entitete, što nije dopušteno.");
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || xmlStrcmp(root->name, reinterpret_cast<const xmlChar*>(korijen)) != 0)
        greska("Neispravna struktura XML " + vrsta + " datoteke!");
    return doc;
}

// Searches direct children only and returns the first match, or null. Names are compared
// case-sensitively.
const xmlNode* dijete(const xmlNode* n, const char* ime) {
    for (const xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, reinterpret_cast<const xmlChar*>(ime)) == 0)
            return c;
    return nullptr;
}

QString tekstCvora(const xmlNode* n) {
    // The library returns an allocated copy, so it is converted to a QString first and then
    // released with xmlFree. The text of nested elements is included.
    xmlChar* t = xmlNodeGetContent(n);
    const QString s = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
    xmlFree(t);
    return s.trimmed();
}

// An element that must be there: its text, else the structure message naming it.
QString obavezno(const xmlNode* n, const char* ime, const QString& vrsta) {
    const xmlNode* c = dijete(n, ime);
    if (!c)
        greska("Neispravna struktura XML " + vrsta + " datoteke!\r\nNedostaje element " +
               QString::fromLatin1(ime) + ".");
    return tekstCvora(c);
}

// A number of the file, "." or "," as decimal separator; a value that is no number stops the load.
double brojIzXml(const QString& tekst, const QString& vrsta, const char* ime) {
    bool ok = false;
    const double x = QString(tekst).replace(',', '.').toDouble(&ok);
    if (!ok)
        greska("Neispravna struktura XML " + vrsta + " datoteke!\r\n'" + tekst + "' u elementu " +
               QString::fromLatin1(ime) + " nije broj.");
    return x;
}

// A number of the file must be one the documents can carry: finite, not negative, and either 0
// or between the smallest step of the quantity and price columns and a billion; otherwise the
// message names the file, the line and the element.
constexpr double kNajmanjiBroj = 0.0001;
constexpr double kNajveciBroj = 1e9;

// Returns x unchanged or throws. The original text is passed along so the message shows what the
// file holds, not the converted number; the element must not be null because its line number is
// read.
double prihvatljiv(double x, const QString& tekst, const xmlNode* element, const QString& datoteka,
                   const char* ime) {
    // Zero is let through on purpose here, since Provjeri and the samoSKolicinom option decide
    // about zero quantities later. For example 0.0001 passes, while 0.00005, -1 and infinity do
    // not.
    if (std::isfinite(x) && x >= 0 && (x == 0 || (x >= kNajmanjiBroj && x <= kNajveciBroj)))
        return x;
    greska(QStringLiteral("Neispravan broj u datoteci %1, redak %2: '%3' u elementu %4.\r\nDopušteni su 0 "
                          "i brojevi od 0,0001 do 1.000.000.000.")
               .arg(datoteka)
               .arg(xmlGetLineNo(element))
               .arg(tekst, QString::fromLatin1(ime)));
}

// Checks the size before reading, so an oversized file is refused without being loaded into
// memory.
QByteArray procitajDatoteku(const QString& putanja, const QString& vrsta) {
    QFile f(putanja);
    const QString neUcitava = "Nije moguće učitati XML " + vrsta + " datoteku.\r\n";
    if (!f.open(QIODevice::ReadOnly))
        greska(neUcitava + f.errorString());
    if (f.size() > UvozIzXmlDatoteka::kNajvecaDatoteka)
        greska(neUcitava + "Datoteka je veća od " + QString::number(UvozIzXmlDatoteka::kNajvecaDatoteka) +
               " bajtova.");
    // Reads at most one byte over the limit. If the file grew after the size check, the extra byte
    // makes ucitajXml refuse it instead of parsing a cut-off text.
    return f.read(UvozIzXmlDatoteka::kNajvecaDatoteka + 1);
}

} // namespace

// Takes the number in front of the first space, so "500 g" gives 500. A text that is no number,
// such as "abc", gives 0 instead of an error; Procitaj accepts that 0 and Provjeri later refuses
// the import because of it.
double UvozIzXmlDatoteka::KolicinaMjesavine(const QString& mixSize) {
    QString t = mixSize;
    const qsizetype razmak = t.indexOf(' ');
    if (razmak > 0)
        t = t.left(razmak);
    // Points become commas first, so a point in the file counts as a decimal sign and is not
    // dropped as a thousands separator: "12.5 g" becomes "12,5" and ends as 12.5.
    t.replace('.', ',');
    bool ok = false;
    const double provjera = shell::UkloniTocke(t).replace(',', '.').toDouble(&ok);
    if (!ok || provjera == 0)
        return 0;
    return t.replace(',', '.').toDouble();
}

// Parses the header completely before the details, and the first problem throws, so a partly
// filled result is never returned. The two file names serve only the error messages and fall back
// to the root element names when empty.
PodaciMjesavine UvozIzXmlDatoteka::Procitaj(const QByteArray& zaglavlje, const QByteArray& detalji,
                                            const QString& imeZaglavlja, const QString& imeDetalja) {
    PodaciMjesavine p;
    const QString h = QStringLiteral("Header");
    const QString datotekaZaglavlja = imeZaglavlja.isEmpty() ? QStringLiteral("Label_Header") : imeZaglavlja;
    const XmlDokument dz = ucitajXml(zaglavlje, h, "Label_Header");
    const xmlNode* kz = xmlDocGetRootElement(dz.get());
    // Called first because it throws when the element is missing; the dijete lookup in the next
    // statement can then not return null. Price, and Amt below, follow the same order.
    const QString mixSize = obavezno(kz, "MixSize", h);
    p.ulaznaKolicina =
        prihvatljiv(KolicinaMjesavine(mixSize), mixSize, dijete(kz, "MixSize"), datotekaZaglavlja, "MixSize");
    const QString cijena = obavezno(kz, "Price", h);
    p.prodajnaCijenaBezPDVa =
        prihvatljiv(brojIzXml(cijena, h, "Price"), cijena, dijete(kz, "Price"), datotekaZaglavlja, "Price");

    const QString d = QStringLiteral("Details");
    const QString datotekaDetalja = imeDetalja.isEmpty() ? QStringLiteral("Label_Details") : imeDetalja;
    const XmlDokument dd = ucitajXml(detalji, d, "Label_Details");
    int rbr = 0;
    for (const xmlNode* c = xmlDocGetRootElement(dd.get())->children; c; c = c->next) {
        // Skips whitespace text, comments and other elements, so numbering counts ingredients only
        // and runs 1, 2, 3 without gaps.
        if (c->type != XML_ELEMENT_NODE ||
            xmlStrcmp(c->name, reinterpret_cast<const xmlChar*>("Ingredient")) != 0)
            continue;
        SastojakMjesavine s;
        s.rbr = ++rbr;
        // The element must exist, but its text may be empty; an empty bar code is left for
        // Provjeri to report.
        s.barkod = obavezno(c, "ProdID", d);
        const QString kolicina = obavezno(c, "Amt", d);
        s.kolicinaXML =
            prihvatljiv(brojIzXml(kolicina, d, "Amt"), kolicina, dijete(c, "Amt"), datotekaDetalja, "Amt");
        p.sastojci.append(s);
    }
    return p;
}

// With its counterpart below, this lets the user pick either file of the pair:
// "Label_Details_12.xml" gives "Label_Header_12.xml", and a header name comes back unchanged.
QString UvozIzXmlDatoteka::DatotekaZaglavlja(const QString& datoteka) {
    return QString(datoteka).replace(QStringLiteral("Details"), QStringLiteral("Header"));
}

QString UvozIzXmlDatoteka::DatotekaDetalja(const QString& datoteka) {
    return QString(datoteka).replace(QStringLiteral("Header"), QStringLiteral("Details"));
}

PodaciMjesavine UvozIzXmlDatoteka::ProcitajDatoteke(const QString& datoteka) {
    // Both files are read before either is parsed, so a missing partner file is reported ahead of
    // any error in the content.
    const QByteArray h = procitajDatoteku(DatotekaZaglavlja(datoteka), QStringLiteral("Header"));
    const QByteArray d = procitajDatoteku(DatotekaDetalja(datoteka), QStringLiteral("Detail"));
    return Procitaj(h, d, QFileInfo(DatotekaZaglavlja(datoteka)).fileName(),
                    QFileInfo(DatotekaDetalja(datoteka)).fileName());
}

// Returns a message for the user in every case; success is told only through uspjelo, which may be
// null.
QString UvozIzXmlDatoteka::Preuzmi(const QString& adresaServisa, const QString& mapa, const QString& oznaka,
                                   bool* uspjelo) {
    // Set to false at the start so that each early return below already counts as a failure.
    if (uspjelo)
        *uspjelo = false;
    if (mapa.trimmed().isEmpty())
        return QStringLiteral("Mapa za prihvat XML datoteka s FTP servera nije definirana.");
    if (!QDir(mapa).exists())
        return "Mapa za prihvat XML datoteka s FTP servera ne postoji:\r\n" + mapa;
    if (oznaka.trimmed().isEmpty())
        return QStringLiteral("Nije definirana brojčana oznaka XML datoteke.");
    // The mark becomes part of a path on the service and a file name here: digits only.
    for (const QChar c : oznaka.trimmed())
        if (!c.isDigit())
            return QStringLiteral("Nije definirana brojčana oznaka XML datoteke.");
    const QString n = oznaka.trimmed();
    try {
        // Counts the saved files. Only 2 is a success; an empty reply ends the loop early and
        // leads to the message that the files do not exist.
        int spremljeno = 0;
        for (const QString& dio : {QStringLiteral("Header"), QStringLiteral("Details")}) {
            const QString ime = "Label_" + dio + "_" + n + ".xml";
            const QString sadrzaj = funkcije::PreuzmiSadrzajURLa(adresaServisa + "klijenti/" + ime);
            if (sadrzaj.isEmpty())
                break;
            // The limit applies to bytes, not characters: a letter such as "č" takes two bytes in
            // UTF-8.
            const QByteArray bajtovi = sadrzaj.toUtf8();
            if (bajtovi.size() > kNajvecaDatoteka)
                throw std::runtime_error("Datoteka je veća od " + std::to_string(kNajvecaDatoteka) +
                                         " bajtova.");
            QString razlog;
            if (!rtl::writeWholeFile(QDir(mapa).filePath(ime), bajtovi, &razlog))
                throw std::runtime_error(razlog.toStdString());
            ++spremljeno;
        }
        if (spremljeno == 2) {
            if (uspjelo)
                *uspjelo = true;
            return "XML datoteke su učitane s FTP servera u mapu:\r\n" + mapa;
        }
        return QStringLiteral(
            "Učitavanje XML datoteka s FTP servera nije uspjelo.\r\nTražene XML datoteke ne "
            "postoje na FTP serveru.");
    } catch (const std::exception& e) {
        // The cause is guessed from parts of the error text. "onnect" leaves out its first letter
        // so that it matches both "Connect" and "connect". When nothing matches, no cause is
        // added, but the raw text is still shown.
        const QString tekst = QString::fromUtf8(e.what());
        QString razlog;
        if (tekst.contains("404") || tekst.contains("302"))
            razlog = "\r\nTražene XML datoteke ne postoje na FTP serveru.";
        else if (tekst.contains("onnect") || tekst.contains("resolve"))
            razlog = "\r\nNemate pristup internetu ili FTP server nije dostupan.";
        return "Učitavanje XML datoteka s FTP servera nije uspjelo." + razlog + "\r\n\r\n" + tekst;
    }
}

// Sends all bar codes as one JSON array, so a single query serves the whole list. It has to run
// before NabavnaVrijednost and Generiraj, which pass over ingredients without imaBarkod.
void UvozIzXmlDatoteka::PoveziRobu(PodaciMjesavine& podaci) const {
    QJsonArray barkodovi;
    for (const SastojakMjesavine& s : podaci.sastojci)
        barkodovi.append(s.barkod);
    ado::TADOQuery q(nullptr, QStringLiteral("qRobaIzXml"));
    q.SetConnection(&conn_);
    // Several goods can share a bar code; DISTINCT ON with this ordering keeps the first one by
    // name. Goods with an empty bar code never match.
    q.SQL.SetText(
        QStringLiteral("SELECT DISTINCT ON (b.BarKod) b.BarKod, CAST(r.ID AS text) AS RobaID, r.Naziv, "
                       "ISNULL(r.MasaPoJediniciMjere, 0) AS Masa FROM jsonb_array_elements_text(CAST(:b AS "
                       "jsonb)) AS b(BarKod) "
                       "JOIN FakturiranjeRoba r ON r.BarCode = b.BarKod AND ISNULL(r.BarCode, '') <> '' "
                       "ORDER BY b.BarKod, r.Naziv"));
    q.Parameters.ParamByName("b").SetValue(
        QString::fromUtf8(QJsonDocument(barkodovi).toJson(QJsonDocument::Compact)));
    q.Open();
    // Every row is compared with all ingredients, because the same bar code can occur in more than
    // one of them while the query returns it once.
    for (; !q.Eof(); q.Next())
        for (SastojakMjesavine& s : podaci.sastojci)
            if (s.barkod.compare(q.FieldByName("BarKod").AsString(), Qt::CaseInsensitive) == 0) {
                s.imaBarkod = true;
                s.robaID = q.FieldByName("RobaID").AsString();
                s.robaNaziv = q.FieldByName("Naziv").AsString();
                s.masaPoJediniciMjere = q.FieldByName("Masa").AsFloat();
            }
}

// Adds up price times mass per unit times amount, divided by 1000. With a last purchase price of
// 8, a mass of 2 and an amount of 250 the ingredient adds 8 * 2 * 250 / 1000 = 4. Ingredients
// without matched goods add nothing.
double UvozIzXmlDatoteka::NabavnaVrijednost(const PodaciMjesavine& podaci, const ZahtjevUvozaXml& z) const {
    double v = 0;
    for (const SastojakMjesavine& s : podaci.sastojci)
        if (s.imaBarkod && !(z.samoSKolicinom && s.kolicinaXML == 0))
            v += funkcije::DajZadnjuNabavnuCijenu(conn_, s.robaID, z.ulaznaJedinicaID,
                                                  QDateTime(z.datum, QTime(0, 0))) *
                 s.masaPoJediniciMjere * s.kolicinaXML / 1000;
    return v;
}

// Collects all problems instead of stopping at the first, so the user sees them together; an empty
// list means the import may proceed. Bar codes that match no goods are not reported here, and
// Generiraj leaves such ingredients out.
QStringList UvozIzXmlDatoteka::Provjeri(const PodaciMjesavine& podaci, const ZahtjevUvozaXml& z) {
    QStringList g;
    auto prazno = [](const QString& s) { return s.trimmed().isEmpty(); };
    bool ima = false, bezBarkoda = false;
    for (const SastojakMjesavine& s : podaci.sastojci) {
        // Ingredients that will not be imported are not checked either, so a zero amount without a
        // bar code does not block the rest.
        if (z.samoSKolicinom && s.kolicinaXML == 0)
            continue;
        ima = true;
        // The word NULL in the file counts as a missing bar code.
        if (prazno(s.barkod) || s.barkod == QStringLiteral("NULL"))
            bezBarkoda = true;
    }
    if (!z.datum.isValid())
        g << QStringLiteral("- Niste upisali datum.");
    if (!ima)
        g << QStringLiteral("- U XML datoteci ne postoje podaci.");
    if (prazno(z.ulaznaJedinicaID))
        g << QStringLiteral("- Niste izabrali poslovnu jedinicu dokumenta ulaza.");
    if (prazno(z.izlaznaJedinicaID))
        g << QStringLiteral("- Niste izabrali poslovnu jedinicu dokumenta izlaza.");
    if (prazno(z.ulazniPartnerID))
        g << QStringLiteral("- Niste izabrali poslovnog partnera za dokument ulaza.");
    if (prazno(z.izlazniPartnerID))
        g << QStringLiteral("- Niste izabrali poslovnog partnera za dokument izlaza.");
    if (prazno(z.ulazniDokumentID))
        g << QStringLiteral("- Niste izabrali dokument ulaza.");
    if (prazno(z.izlazniDokumentID))
        g << QStringLiteral("- Niste izabrali dokument izlaza.");
    if (prazno(z.proizvodID))
        g << QStringLiteral("- Niste izabrali proizvod za dokument ulaza.");
    if (prazno(z.djelatnikID))
        g << QStringLiteral("- Niste izabrali djelatnika.");
    if (bezBarkoda)
        g << QStringLiteral("- U XML datoteci ne smiju postojati stavke bez barkoda!");
    // Generiraj divides by this quantity, so a zero must not get past this check.
    if (podaci.ulaznaKolicina == 0)
        g << QStringLiteral("- Količina mješavine u XML Header datoteci nije broj različit od 0.");
    return g;
}

// Runs the checks before any write, then creates both documents and their links, and either
// returns the two IDs with the item count or throws. PoveziRobu must have filled the ingredients
// beforehand.
RezultatUvozaXml UvozIzXmlDatoteka::Generiraj(const PodaciMjesavine& podaci, const ZahtjevUvozaXml& z,
                                              const QDateTime& sada) const {
    const QStringList g = Provjeri(podaci, z);
    if (!g.isEmpty())
        greska("GENERIRANJE NIJE MOGUĆE OBAVITI!\r\n" + g.join("\r\n"));
    RezultatUvozaXml r;
    const QDateTime datum(z.datum, QTime(0, 0));
    // The due date is 15 days after the document date, so 20 January gives 4 February.
    const QDateTime valuta(z.datum.addDays(15), QTime(0, 0));
    // Names the step in progress. It is changed before each new step, so the catch block can put
    // the right heading over an error from any call.
    QString faza = QStringLiteral("Generiranje dokumenta ulaza NIJE USPJELO.");
    try {
        // Every failed step leaves this block by an exception, which keeps a half-finished pair of
        // documents from being treated as done.
        framework::UTransakciji(conn_, [&] {
            // The input document: the product in the mix quantity at the ingredients' purchase value
            // and the file's selling price.
            funkcije::DodajZaglavljeDokumenta(conn_, z.radnaOrganizacijaID, z.ulaznaJedinicaID,
                                              z.ulazniDokumentID, z.ulazniPartnerID, QString(), QString(),
                                              datum, valuta, false, r.ulazID, sada);
            // The call hands the new ID back through its argument, so an empty one means the
            // header was not created.
            if (r.ulazID.isEmpty())
                greska(faza);
            ado::TADOQuery q(nullptr, QStringLiteral("qProizvodXml"));
            q.SetConnection(&conn_);
            // Takes for each tax the latest rate that started on or before the document date, or 0
            // if there is none. The product and the unit are joined without a condition between
            // them, so if either is missing there is no row at all and the step fails.
            q.SQL.SetText(QStringLiteral(
                "SELECT CAST(r.PorezNaDodanuVrijednostID AS text) AS PdvID, CAST(ISNULL((SELECT Stopa FROM "
                "PoreziNaDodanuVrijednostStavke WHERE ZaglavljeID = r.PorezNaDodanuVrijednostID AND OdDatuma "
                "<= :d "
                "ORDER BY OdDatuma DESC LIMIT 1), 0) AS double precision) AS PdvStopa, "
                "CAST(r.PorezNaPotrosnjuID AS text) AS PnpID, CAST(ISNULL((SELECT Stopa FROM "
                "PoreziNaPotrosnjuStavke "
                "WHERE ZaglavljeID = r.PorezNaPotrosnjuID AND OdDatuma <= :d ORDER BY OdDatuma DESC LIMIT "
                "1), 0) AS "
                "double precision) AS PnpStopa, ISNULL(pj.PorezNaPotrosnju, 0) AS SPnp, "
                "ISNULL(pj.PovratnaNaknada, 0) "
                "AS SNaknadom FROM FakturiranjeRoba r, FakturiranjePoslovneJedinice pj WHERE r.ID = :roba "
                "AND pj.ID = "
                ":pj"));
            q.Parameters.ParamByName("d").SetValue(datum);
            q.Parameters.ParamByName("roba").SetValue(z.proizvodID);
            q.Parameters.ParamByName("pj").SetValue(z.ulaznaJedinicaID);
            q.Open();
            if (q.IsEmpty())
                greska(faza);
            const double qty = podaci.ulaznaKolicina;
            // The purchase value of the whole mix is spread over its quantity: 10 for a quantity
            // of 4 is 2.5 per unit.
            const double nabavna =
                static_cast<double>(shell::ZaokruziNa(4, NabavnaVrijednost(podaci, z) / qty));
            const double pdv = q.FieldByName("PdvStopa").AsFloat();
            // Rounding happens twice, on the net unit price and again after adding VAT. A price of
            // 10 for a quantity of 3 at 25% gives 3.3333 and then 4.1666; rounding only at the end
            // would give 4.1667.
            const double prodajna = static_cast<double>(shell::ZaokruziNa(
                4, (1 + pdv / 100) *
                       static_cast<double>(shell::ZaokruziNa(4, podaci.prodajnaCijenaBezPDVa / qty))));
            // The unit decides whether the consumption tax applies. Without it the item gets an
            // empty tax ID and rate 0, even when the product has one set.
            const bool sPnp = q.FieldByName("SPnp").AsInteger() == 1;
            if (!funkcije::DodajStavkuDokumenta(
                    conn_, sPnp, q.FieldByName("SNaknadom").AsInteger() == 1, r.ulazID, 1, z.proizvodID, qty,
                    q.FieldByName("PdvID").AsString(), pdv,
                    sPnp ? q.FieldByName("PnpID").AsString() : QString(),
                    sPnp ? q.FieldByName("PnpStopa").AsFloat() : 0, 0, prodajna, nabavna))
                greska(faza);
            q.Close();

            // The output document: one item per known ingredient, priced by the sales item rules.
            faza = QStringLiteral("Generiranje dokumenta izlaza NIJE USPJELO.");
            funkcije::DodajZaglavljeDokumenta(conn_, z.radnaOrganizacijaID, z.izlaznaJedinicaID,
                                              z.izlazniDokumentID, z.izlazniPartnerID, z.djelatnikID,
                                              QString(), datum, valuta, true, r.izlazID, sada);
            if (r.izlazID.isEmpty())
                greska(faza);
            const bool sPdv = funkcije::DajPoCijeniSaPDVom(conn_, z.izlaznaJedinicaID);
            // The document class is recognized by its exact name, so renaming that class in the
            // database changes how the output items are added.
            const bool gotovinski =
                framework::Skalar(
                    conn_,
                    "SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
                    "k.ID = d.KlasaID WHERE d.ID = :id",
                    {{"id", z.izlazniDokumentID}})
                    .toString() == QStringLiteral("Gotovinski računi");
            for (const SastojakMjesavine& s : podaci.sastojci) {
                if (!s.imaBarkod || (z.samoSKolicinom && s.kolicinaXML == 0))
                    continue;
                // The counter is both the item number and the reported total. It rises only for
                // ingredients that are written, so with the second of three unmatched the items
                // are numbered 1 and 2.
                if (!funkcije::DodajIzlaznuStavkuDokumenta(
                        conn_, r.izlazID, ++r.stavakaIzlaza, s.robaID, datum, s.kolicina(), QString(), 0,
                        z.izlaznaJedinicaID, z.izlazniPartnerID, sPdv, gotovinski))
                    greska(faza);
            }

            // The input document names the output one as its issue note, and production links them.
            faza = QStringLiteral(
                "Neuspjelo ažuriranje zaglavlje dokumenta ulaza podacima iz dokumenta izlaza!");
            // Needs the output header to exist already, since its number is copied from there. The
            // EXISTS condition leaves the input header untouched when there is no 'Izdatnica'
            // entry, instead of setting its ID to NULL.
            framework::Izvrsi(
                conn_,
                "UPDATE FakturiranjeZaglavlja SET UlazniDokumentID = (SELECT ID FROM "
                "FakturiranjeUlazniDokumenti WHERE Naziv = 'Izdatnica' LIMIT 1), UlazniDokumentBroj = "
                "(SELECT CAST(Broj AS text) FROM FakturiranjeZaglavlja WHERE ID = :izlaz) WHERE ID = :ulaz "
                "AND EXISTS (SELECT 1 FROM FakturiranjeUlazniDokumenti WHERE Naziv = 'Izdatnica')",
                {{"izlaz", r.izlazID}, {"ulaz", r.ulazID}});
            faza = QStringLiteral("Neuspjelo ažuriranje zapisnika proizvodnje!");
            framework::Izvrsi(
                conn_,
                "INSERT INTO ProizvodnjaZapisniciIzdatniceVeze (ZapisnikID, IzdatnicaID) VALUES (:ulaz, "
                ":izlaz)",
                {{"izlaz", r.izlazID}, {"ulaz", r.ulazID}});
        });
    } catch (const std::exception& e) {
        const QString tekst = QString::fromUtf8(e.what());
        // Errors raised with greska(faza) already consist of the heading, so it is not put in
        // front twice. Other errors get the heading first and their own text below.
        greska(tekst.startsWith(faza) || tekst.isEmpty() ? faza : faza + "\r\n\r\n" + tekst);
    }
    return r;
}

QString UvozIzXmlDatoteka::SqlVrstaIzlaza() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE Izlazni = 1 ORDER BY Naziv");
}

QString UvozIzXmlDatoteka::SqlVrstaUlaza() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE Ulazni = 1 ORDER BY Naziv");
}

QString UvozIzXmlDatoteka::SqlProizvoda() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjeRoba WHERE Proizvod = 1 ORDER BY Naziv");
}

QString UvozIzXmlDatoteka::SqlDjelatnika() {
    return QStringLiteral("SELECT ID, Ime FROM FakturiranjeDjelatnici ORDER BY Ime");
}

// Supplies the folder and mark that Preuzmi expects, trimmed, together with the switch for
// downloading. An empty or unknown unit ID returns the struct's defaults.
PostavkeXmlJedinice UvozIzXmlDatoteka::PostavkeJedinice(const QString& jedinica) const {
    PostavkeXmlJedinice p;
    if (jedinica.isEmpty())
        return p;
    ado::TADOQuery q(nullptr, QStringLiteral("qPostavkeXml"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT ISNULL(RobnoGenDokIzlazaPreuzmiSaFtpServera, 0) AS Preuzmi, "
                                 "RobnoGenDokIzlazaPutanjaDoXMLDatoteke AS Mapa, "
                                 "RobnoGenDokIzlazaBrojcanaOznakaXMLDatoteke AS Oznaka FROM "
                                 "FakturiranjePoslovneJedinice WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(jedinica);
    q.Open();
    if (!q.IsEmpty()) {
        p.preuzmi = q.FieldByName("Preuzmi").AsInteger() == 1;
        p.mapa = q.FieldByName("Mapa").AsString().trimmed();
        p.oznaka = q.FieldByName("Oznaka").AsString().trimmed();
    }
    return p;
}

// Reads the unit's preset product, document kinds and partners, the same choices that Provjeri
// requires in the request. An empty or unknown unit ID gives the struct's defaults.
ZadanoXmlJedinice UvozIzXmlDatoteka::ZadanoJedinice(const QString& jedinica) const {
    ZadanoXmlJedinice z;
    if (jedinica.isEmpty())
        return z;
    ado::TADOQuery q(nullptr, QStringLiteral("qDefaultiXml"));
    q.SetConnection(&conn_);
    // The IDs are cast to text because they are kept as strings throughout the import.
    q.SQL.SetText(QStringLiteral(
        "SELECT CAST(RobnoGenDokUlazaDefRobaID AS text) AS Roba, "
        "CAST(RobnoGenDokUlazaDefUlazniDokumentID AS text) "
        "AS Ulaz, CAST(RobnoGenDokIzlazaDefIzlazniDokumentID AS text) AS Izlaz, "
        "CAST(RobnoGenDokUlazaDefPoslPartID AS "
        "text) AS PartnerUlaza, CAST(RobnoGenDokIzlazaDefPoslPartID AS text) AS PartnerIzlaza FROM "
        "FakturiranjePoslovneJedinice WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(jedinica);
    q.Open();
    if (!q.IsEmpty()) {
        z.proizvodID = q.FieldByName("Roba").AsString();
        z.ulazID = q.FieldByName("Ulaz").AsString();
        z.izlazID = q.FieldByName("Izlaz").AsString();
        z.partnerUlazaID = q.FieldByName("PartnerUlaza").AsString();
        z.partnerIzlazaID = q.FieldByName("PartnerIzlaza").AsString();
    }
    return z;
}

QString UvozIzXmlDatoteka::AdresaServisa() const {
    const QString root =
        framework::Skalar(conn_, "SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = 'welmoapi' LIMIT 1")
            .toString()
            .trimmed();
    // Ends the address with exactly the slash that Preuzmi counts on, as it appends its relative
    // path directly; an address that already has one is not given a second.
    return root.endsWith('/') ? root : root + "/";
}

} // namespace sales::dokumenti
