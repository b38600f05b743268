/*
 * Reads one e-invoice (a UBL Invoice or CreditNote, or FINA's OutgoingInvoicesData) and lays out
 * its values in temporary tables that a query then serves to the caller. The constructor does all
 * the work in a fixed order: it fetches the bytes, refuses documents it cannot accept, then writes
 * the header rows, the lines, the attachments and the VAT rows. The VAT step depends on the header
 * rows, because it looks up totals in them and may correct one. Faults are appended to
 * TeRacunOdgovor instead of being thrown. The destructor clears the tables, so the rows must be
 * used while the object lives, with one reader at a time per connection.
 */
#include "einvoice/razmjena/TeRacunFis2.h"

#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SqlLiteral.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <optional>

namespace einvoice::razmjena {

namespace {

// Elements are matched by these namespace addresses and not by prefix, so cbc:ID and ns3:ID are
// the same element when both prefixes are bound to the basic components namespace.
const char kNsCacCitanje[] = "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2";
const char kNsCbcCitanje[] = "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2";
const char kNsExtCitanje[] = "urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2";
const char kNsHrCitanje[] = "urn:mfin.gov.hr:schema:xsd:HRExtensionAggregateComponents-1";
const char kNsInvoiceCitanje[] = "urn:oasis:names:specification:ubl:schema:xsd:Invoice-2";
const char kNsCreditNoteCitanje[] = "urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2";
const QString kGreska = QStringLiteral("[Kreiranje e_računa] ");

// One mapping row: table, field, required mark, path.
struct RedakMapiranja {
    // An empty tablica goes with a field name that starts with '#'. The path is relative to the
    // invoice element. The required mark is only stored in ObaveznoPolje: a document that lacks a
    // required value is still read, and its row holds an empty text.
    QString tablica, polje, obavezno, putanja;
};

// The header rows (their numbers matter: 0 and 1 carry the scheme, 2 and 3 only correct
// the OIBs, 29 is read inside the extensions).
const QList<RedakMapiranja>& osnovniRetci() {
    // Built once and shared. NapuniTablicuMapiranja addresses rows 0 to 3 and 29 by position, so a
    // new row belongs after the last one; a row inserted higher up would shift the special
    // handling onto the wrong fields. Rows 0 and 1 must also come before 2 and 3, which correct
    // what the first two have already produced. One path may feed several fields: ID fills both
    // #JedinstveniBrojRacuna and URBroj.
    static const QList<RedakMapiranja> r{
        {"", "#OibKupca", "True", "AccountingCustomerParty/Party/EndpointID"},
        {"", "#OibDobavljaca", "True", "AccountingSupplierParty/Party/EndpointID"},
        {"", "", "", "AccountingCustomerParty/Party/PartyTaxScheme/CompanyID"},
        {"", "", "", "AccountingSupplierParty/Party/PartyTaxScheme/CompanyID"},
        {"", "#JedinstveniBrojRacuna", "False", "ID"},
        {"", "#NazivKupca", "True", "AccountingCustomerParty/Party/PartyLegalEntity/RegistrationName"},
        {"", "#TrgovackinazivKupca", "False", "AccountingCustomerParty/Party/PartyName/Name"},
        {"", "#PravnaRegistracijaKupacID", "False",
         "AccountingCustomerParty/Party/PartyLegalEntity/CompanyID"},
        {"", "#UlicaKupca", "False", "AccountingCustomerParty/Party/PostalAddress/StreetName"},
        {"", "#GradKupca", "False", "AccountingCustomerParty/Party/PostalAddress/CityName"},
        {"", "#PostanskiBrojKupca", "False", "AccountingCustomerParty/Party/PostalAddress/PostalZone"},
        {"", "#OznakaDrzaveKupca", "False",
         "AccountingCustomerParty/Party/PostalAddress/Country/IdentificationCode"},
        {"", "#PoslovniPartnerNaziv", "True",
         "AccountingSupplierParty/Party/PartyLegalEntity/RegistrationName"},
        {"", "#PoslovniPartnerTrgovackinaziv", "False", "AccountingSupplierParty/Party/PartyName/Name"},
        {"", "#PoslovniPartnerID", "False", "AccountingSupplierParty/Party/PartyIdentification/ID"},
        {"", "#AdresaPoslovnogPartnera", "False", "AccountingSupplierParty/Party/PostalAddress/StreetName"},
        {"", "#BrojPostePoslovnogPartnera", "False",
         "AccountingSupplierParty/Party/PostalAddress/PostalZone"},
        {"", "#MjestoPoslovnogPartnera", "False", "AccountingSupplierParty/Party/PostalAddress/CityName"},
        {"", "#OznakaDrzavePoslovnogPartnera", "False",
         "AccountingSupplierParty/Party/PostalAddress/Country/IdentificationCode"},
        {"", "#DatumKnjizenja", "False", "Delivery/ActualDeliveryDate"},
        {"", "#DatumPoreza", "False", "TaxPointDate"},
        {"", "#Datum", "True", "IssueDate"},
        {"FakturiranjeZaglavlja", "UlazniDokumentDatum", "True", "IssueDate"},
        {"FakturiranjeZaglavlja", "URDatum", "True", "IssueDate"},
        {"FakturiranjeZaglavlja", "URBroj", "True", "ID"},
        {"FakturiranjeZaglavlja", "URUkupniIznos", "True", "LegalMonetaryTotal/TaxInclusiveAmount"},
        {"FakturiranjeZaglavlja", "URDatumDokumenta", "True", "IssueDate"},
        {"FakturiranjeZaglavlja", "NabavniIznos", "True", "LegalMonetaryTotal/LineExtensionAmount"},
        {"", "#VrstaPoslovnogProcesa", "False", "ProfileID"},
        {"", "#HRObracunPDVPoNaplati", "False", "ExtensionContent/HRFISK20Data/HRObracunPDVPoNaplati"},
        {"", "#NacinPlacanja", "False", "PaymentMeans/PaymentMeansCode"},
        {"", "#MjestoTroska", "False", "AccountingCost"},
        {"", "#MjestoTroskaPoslovnaJedinica", "False",
         "AccountingCustomerParty/Party/PartyIdentification/ID"},
        {"", "#MjestoTroskaDeliveryID", "False", "Delivery/DeliveryLocation/ID"},
    };
    return r;
}

// The rows of one target table; "@rok" stands for the due date, "@vrsta" for the type code.
QList<RedakMapiranja> retciKnjige(const QString& t) {
    const QString total = QStringLiteral("LegalMonetaryTotal/TaxInclusiveAmount");
    // The e-invoice list and its book share one set of rows, written under the book's name. A
    // target of FinancijskoUlazniERacuni therefore still gives a FinancijskoURA / UkupniIznos row.
    const bool financijskoUlazni =
        t == QLatin1String("FinancijskoURA") || t == QLatin1String("FinancijskoUlazniERacuni");
    const bool financijskoIzlazni =
        t == QLatin1String("FinancijskoIRA") || t == QLatin1String("FinancijskoIzlazniERacuni");
    const bool obrtniciUlazni = t == QLatin1String("ObrtniciURA");
    const bool obrtniciIzlazni = t == QLatin1String("ObrtniciIRA");
    if (financijskoUlazni || obrtniciUlazni) {
        // Only the items table and the book change between the two branches. The rows named
        // FinancijskoUlazniERacuni are produced for ObrtniciURA as well.
        const QString st = financijskoUlazni ? "FinancijskoStavke" : "ObrtniciStavke";
        const QString ura = financijskoUlazni ? "FinancijskoURA" : "ObrtniciURA";
        return {{st, "Potrazni", "True", total},
                {st, "PotrazniOtvoren", "True", total},
                {"FinancijskoUlazniERacuni", "BrojRacuna", "True", "ID"},
                {ura, "DatumDokumenta", "True", "IssueDate"},
                {ura, "DatumValute", "True", "@rok"},
                {ura, "BrojUlaznogRacuna", "False", "ID"},
                {ura, "UkupniIznos", "True", total},
                {"FinancijskoUlazniERacuni", "Datum", "True", "IssueDate"},
                {"FinancijskoUlazniERacuni", "IznosRacuna", "True", total},
                {ura, "eVrstaDokumenta", "True", "@vrsta"}};
    }
    // Outgoing books mirror the incoming ones with their own column names: Dugovni instead of
    // Potrazni, and UkupanIznos instead of UkupniIznos. NapuniPorezeERacuna looks the totals up by
    // these exact spellings.
    if (financijskoIzlazni || obrtniciIzlazni) {
        const QString st = financijskoIzlazni ? "FinancijskoStavke" : "ObrtniciStavke";
        const QString ira = financijskoIzlazni ? "FinancijskoIRA" : "ObrtniciIRA";
        return {{st, "Dugovni", "True", total},
                {st, "DugovniOtvoren", "True", total},
                {ira, "DatumDokumenta", "True", "IssueDate"},
                {ira, "DatumValute", "True", "@rok"},
                {ira, "BrojIzlaznogRacuna", "False", "ID"},
                {ira, "UkupanIznos", "True", total},
                {"FinancijskoIzlazniERacuni", "Datum", "True", "IssueDate"},
                {"FinancijskoIzlazniERacuni", "IznosRacuna", "True", total},
                {ira, "eVrstaDokumenta", "True", "@vrsta"}};
    }
    // An unknown or empty target is no error: the document is then read with the header rows
    // alone.
    return {};
}

// Owns the parsed tree. Node pointers taken from it are valid only while this object lives, and it
// must stay the single owner, since a copy would free the same tree a second time.
struct XmlDoc {
    xmlDocPtr doc = nullptr;
    ~XmlDoc() {
        if (doc)
            xmlFreeDoc(doc);
    }
};

// A null ns accepts the element in whatever namespace it stands, which the walk through FINA's
// envelope uses. With ns given, an element without a namespace does not match.
bool jeElement(xmlNodePtr n, const char* ime, const char* ns) {
    if (!n || n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, BAD_CAST ime) != 0)
        return false;
    if (!ns)
        return true;
    return n->ns && n->ns->href && xmlStrcmp(n->ns->href, BAD_CAST ns) == 0;
}

// Looks at direct children only and returns the first match. A null parent gives null, so calls
// can be nested without checking each level: if OutgoingInvoice is missing, the whole chain down
// to Invoice simply ends in null.
xmlNodePtr dijete(xmlNodePtr roditelj, const QByteArray& ime, const char* ns) {
    for (xmlNodePtr c = roditelj ? roditelj->children : nullptr; c; c = c->next)
        if (jeElement(c, ime.constData(), ns))
            return c;
    return nullptr;
}

// The same matching as dijete, but all matches in document order. A null parent gives an empty
// list, so loops over it do nothing.
QList<xmlNodePtr> djeca(xmlNodePtr roditelj, const QByteArray& ime, const char* ns) {
    QList<xmlNodePtr> r;
    for (xmlNodePtr c = roditelj ? roditelj->children : nullptr; c; c = c->next)
        if (jeElement(c, ime.constData(), ns))
            r << c;
    return r;
}

// The text of an element holding text only; empty for one with child elements.
QString tekst(xmlNodePtr n) {
    // A missing element and an empty one both come back as an empty text; a caller that must tell
    // them apart has to test the node itself.
    if (!n)
        return {};
    QString r;
    for (xmlNodePtr c = n->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE)
            return {};
        // The parser may split one value into several text and CDATA nodes, so the parts are
        // joined.
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
            r += QString::fromUtf8(reinterpret_cast<const char*>(c->content));
    }
    return r;
}

// A path of UBL elements: aggregate components but the last, which is a basic component.
xmlNodePtr slijedi(xmlNodePtr od, const QString& putanja) {
    // For "Delivery/DeliveryLocation/ID" the first two names are sought among the aggregate
    // components and ID among the basic ones.
    const QStringList dijelovi = putanja.split(QLatin1Char('/'));
    xmlNodePtr n = od;
    // The first match is taken at each level, with no way back. If a line has two AllowanceCharge
    // elements and only the second holds a BaseAmount, the result for AllowanceCharge/BaseAmount
    // is null.
    for (int i = 0; i < dijelovi.size() && n; ++i)
        n = dijete(n, dijelovi[i].toUtf8(), i == dijelovi.size() - 1 ? kNsCbcCitanje : kNsCacCitanje);
    return n;
}

QString atribut(xmlNodePtr n, const char* ime) {
    // xmlGetProp hands over an allocated copy, which has to be released with xmlFree. It returns
    // null for a missing attribute and also for a null node, so the result of dijete may be passed
    // in unchecked.
    xmlChar* v = xmlGetProp(n, BAD_CAST ime);
    if (!v)
        return {};
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return r;
}

// A number as the shortest text ("25.00" -> "25", "12.5" -> "12.5").
QString kratkiBroj(double v) {
    // Fifteen significant digits drop the binary noise of a double: 0.1 + 0.2 is written as 0.3.
    // NapuniPorezeERacuna builds column names from this text, so a rate written "25.00" must
    // become "25" to give Osnovica25.
    return QString::number(v, 'g', 15);
}

// Accepts a decimal comma, so "12,50" gives 12.5. Text that is no number gives 0 without any
// signal: an empty text does, and so does "1.234,50", which turns into "1.234.50".
double procitajBroj(const QString& t) {
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// One row to be written to the mapping table. An unset optional becomes NULL, while a set but
// empty tablica is written as an empty text; header rows without a table use the latter.
struct RedakTablice {
    std::optional<QString> obavezno; // "True"/"False"; none: NULL
    std::optional<QString> tablica;  // none: NULL
    QString polje, vrijednost;
};

// "HR" when the Croatian extension's namespace occurs in the document, else "EU".
QString OdrediNormu(const QString& xml) {
    // The address is sought in the text, so declaring the namespace is enough for "HR", even when
    // no element of the extension is present.
    return xml.contains(QLatin1String(kNsHrCitanje)) ? QStringLiteral("HR") : QStringLiteral("EU");
}

// Expects the text as the constructor writes it out again. FINA's envelope is decided by the
// caller's flag, before the text is looked at.
QString OdrediVrstuDokumenta(const QString& xml, bool fina) {
    if (fina)
        return QStringLiteral("OutgoingInvoicesData");
    // The root's closing tag is what matches, with or without a prefix: "</CreditNote>" or
    // "</ns2:CreditNote>". The opening tag carries namespace declarations after the name, and
    // CreditNoteLine does not match because of the ">" in the pattern.
    return xml.contains(QLatin1String("CreditNote>")) ? QStringLiteral("CreditNote")
                                                      : QStringLiteral("Invoice");
}

// The reader's work tables belong to its connection (temporary tables): two workstations reading
// at once never see each other's rows, and the connection's end takes them away.
const QString kTablicaMapiranja = QStringLiteral("pg_temp._tempERacunMapping");
// The pg_temp prefix ties the later DELETE, INSERT and lookup to this connection's own table, even
// if a permanent table bears the same name.
const QString kTablicaStavki = QStringLiteral("pg_temp._tempERacuniKnjizenjeStavke");

// The mapping table made anew; empty on success, else the reason.
QString KreirajTablicuMapiranja(ado::TADOConnection& veza) {
    // Dropping first removes what an earlier reader on this connection left behind. It also means
    // that a second reader on the same connection takes the table away from one that is still in
    // use.
    try {
        veza.Execute(QStringLiteral("DROP TABLE IF EXISTS ") + kTablicaMapiranja);
        veza.Execute(
            QStringLiteral("CREATE TEMP TABLE _tempERacunMapping (ID uuid NOT NULL PRIMARY KEY DEFAULT "
                           "gen_random_uuid(), ObaveznoPolje kwbit NULL, NasaBazaTablica varchar(50) NULL,"
                           " NasaBazaPolje varchar(50) NULL, eRacunVrijednost varchar(250) NULL)"));
        return {};
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// The header rows, the rows of the document type and those of the target table.
QList<RedakMapiranja> DajRedoveMapiranja(const QString& vrsta, const QString& tablicaKategorije) {
    // FINA's OutgoingInvoicesData counts as an invoice here, so its due date is read from DueDate
    // and its type from InvoiceTypeCode.
    const bool odobrenje = vrsta == QLatin1String("CreditNote");
    QList<RedakMapiranja> retci = osnovniRetci();
    const QString rok = odobrenje ? QStringLiteral("PaymentMeans/PaymentDueDate") : QStringLiteral("DueDate");
    const QString vrstaKod =
        odobrenje ? QStringLiteral("CreditNoteTypeCode") : QStringLiteral("InvoiceTypeCode");
    // The additions go behind the header rows so that the positions NapuniTablicuMapiranja relies
    // on stay as they are.
    retci << RedakMapiranja{"FakturiranjeZaglavlja", "URValuta", "True", rok}
          << RedakMapiranja{"", "#VrstaDokumenta", "False", vrstaKod};
    // The rows are taken by value because the placeholders are replaced in them. For a credit note
    // "@rok" becomes PaymentMeans/PaymentDueDate, since a UBL credit note has no DueDate of its
    // own.
    for (RedakMapiranja r : retciKnjige(tablicaKategorije)) {
        if (r.putanja == QLatin1String("@rok"))
            r.putanja = rok;
        else if (r.putanja == QLatin1String("@vrsta"))
            r.putanja = vrstaKod;
        retci << r;
    }
    return retci;
}

// The rows as one INSERT: the table is filled whole or not at all.
bool upisiRetke(ado::TADOConnection& veza, const QList<RedakTablice>& retci) {
    // Nothing to write counts as success; an INSERT with no rows after VALUES would be a syntax
    // error.
    if (retci.isEmpty())
        return true;
    QStringList vrijednosti;
    auto lit = [](const std::optional<QString>& v) {
        return v ? rtl::QuotedStr(*v) : QStringLiteral("NULL");
    };
    for (const RedakTablice& m : retci) {
        // Three outcomes: unset or empty gives NULL, "True" gives 1 and other text gives 0.
        const QString obavezno = !m.obavezno || m.obavezno->isEmpty()   ? QStringLiteral("NULL")
                                 : *m.obavezno == QLatin1String("True") ? QStringLiteral("1")
                                                                        : QStringLiteral("0");
        // All four values go into one arg call on purpose. Chained calls would search text already
        // filled in, so a buyer's name containing "%4" would be damaged. The value is cut to the
        // column's 250 characters before quoting, so the cut cannot fall inside a doubled quote.
        vrijednosti << QStringLiteral("(%1, %2, %3, %4)")
                           .arg(obavezno, lit(m.tablica), rtl::QuotedStr(m.polje),
                                rtl::QuotedStr(m.vrijednost.left(250)));
    }
    try {
        veza.Execute(
            QStringLiteral("INSERT INTO ") + kTablicaMapiranja +
            QStringLiteral(" (ObaveznoPolje, NasaBazaTablica, NasaBazaPolje, eRacunVrijednost) VALUES ") +
            vrijednosti.join(QStringLiteral(", ")));
        return true;
    } catch (const std::exception&) {
        // The reason is dropped and the caller learns only that the rows were not written. A
        // caller with an open transaction has to roll it back itself.
        return false;
    }
}

// The header values by the mapping rows; the document date (delivery, else tax point, else
// issue date) comes back in datumDokumenta.
bool NapuniTablicuMapiranja(ado::TADOConnection& veza, xmlNodePtr korijen, bool fina,
                            const QList<RedakMapiranja>& retci, QList<RedakTablice>& mapa,
                            QString& datumDokumenta) {
    xmlNodePtr racun = korijen;
    // In FINA's file the UBL invoice sits inside an envelope. If a level is missing, racun is null
    // and the paths below give empty texts instead of failing.
    if (fina)
        racun = dijete(dijete(dijete(korijen, "OutgoingInvoice", nullptr), "InvoiceEnvelope", nullptr),
                       "Invoice", nullptr);
    // The envelope's own elements are matched in the root's namespace. When the root has none,
    // nsFina is null and any namespace is accepted.
    const char* nsFina =
        korijen->ns && korijen->ns->href ? reinterpret_cast<const char*>(korijen->ns->href) : nullptr;
    QString datumKnjizenja, datumPoreza, datumIzdavanja;
    for (int i = 0; i < retci.size(); ++i) {
        const RedakMapiranja& r = retci[i];
        // The path of this row runs through the extension namespaces, which slijedi does not know,
        // so it is walked by hand. A document may have several UBLExtension elements; if more than
        // one holds the mark, the last one counts. The row is added even when none does, with an
        // empty value.
        if (i == 29) {
            QString vrijednost;
            for (xmlNodePtr ext :
                 djeca(dijete(racun, "UBLExtensions", kNsExtCitanje), "UBLExtension", kNsExtCitanje)) {
                xmlNodePtr n = dijete(
                    dijete(dijete(ext, "ExtensionContent", kNsExtCitanje), "HRFISK20Data", kNsHrCitanje),
                    "HRObracunPDVPoNaplati", kNsHrCitanje);
                if (n)
                    vrijednost = tekst(n);
            }
            mapa << RedakTablice{r.obavezno, r.tablica, r.polje, vrijednost};
            continue;
        }
        xmlNodePtr n = nullptr;
        // FINA's file names the parties outside the invoice, the buyer in OutgoingInvoice and the
        // supplier in Header, so the mapped EndpointID paths are not used for it.
        if (fina && (i == 0 || i == 1))
            n = i == 0 ? dijete(dijete(korijen, "OutgoingInvoice", nsFina), "BuyerID", nsFina)
                       : dijete(dijete(korijen, "Header", nsFina), "SupplierID", nsFina);
        else
            n = slijedi(racun, r.putanja);
        const QString vrijednost = tekst(n);
        // A scheme row exists only for a UBL document whose endpoint is present. It is added
        // before the number's own row.
        if ((i == 0 || i == 1) && !fina && n)
            mapa << RedakTablice{std::nullopt, std::nullopt, i == 0 ? "#SchemeKupca" : "#SchemeDobavljaca",
                                 atribut(n, "schemeID")};
        if (r.polje == QLatin1String("#DatumKnjizenja"))
            datumKnjizenja = vrijednost;
        else if (r.polje == QLatin1String("#DatumPoreza"))
            datumPoreza = vrijednost;
        else if (r.polje == QLatin1String("#Datum"))
            datumIzdavanja = vrijednost;
        if (i == 2 || i == 3) {
            // An HR tax number of the party replaces its endpoint.
            if (vrijednost.startsWith(QLatin1String("HR"))) {
                // A tax number made of "HR" and eleven digits leaves the eleven digits. The rows
                // are looked up in mapa, so rows 0 and 1 must already be there. Without a scheme
                // row, as with FINA's file, only the number changes. A tax number with another
                // beginning leaves the endpoint as it was read.
                const QString oib = i == 2 ? QStringLiteral("#OibKupca") : QStringLiteral("#OibDobavljaca");
                const QString shema =
                    i == 2 ? QStringLiteral("#SchemeKupca") : QStringLiteral("#SchemeDobavljaca");
                for (RedakTablice& m : mapa) {
                    if (m.polje == oib)
                        m.vrijednost = vrijednost.right(11);
                    else if (m.polje == shema)
                        m.vrijednost = QStringLiteral("9934");
                }
            }
            // Rows 2 and 3 have no field name of their own and must not reach the table.
            continue;
        }
        mapa << RedakTablice{r.obavezno, r.tablica, r.polje, vrijednost};
    }
    // The text is kept as the document has it, possibly with a time zone behind the date; the
    // constructor cuts that off.
    datumDokumenta = !datumKnjizenja.isEmpty() ? datumKnjizenja
                     : !datumPoreza.isEmpty()  ? datumPoreza
                                               : datumIzdavanja;
    return upisiRetke(veza, mapa);
}

// The order of these pairs sets the order of the columns and of the values in NapuniStavkeERacuna,
// which walks the same list for both. Some paths occur twice because two columns take the same
// value, such as the quantity. Only the first AllowanceCharge of a line is read.
QList<QPair<QString, QString>> DajPutanjeStavke(bool odobrenje) {
    const QString kolicina =
        odobrenje ? QStringLiteral("CreditedQuantity") : QStringLiteral("InvoicedQuantity");
    return {
        {"eRacunNazivStavke", "Item/Name"},
        {"eRacunBarCode", "Item/SellersItemIdentification/ID"},
        {"eRacunKlasifikatorPorezaStavke", "Item/ClassifiedTaxCategory/ID"},
        {"eRacunKolicina", kolicina},
        {"eRacunNabavnaCijena", "LineExtensionAmount"},
        {"eRacunUlaznaKolicina", kolicina},
        {"eRacunUlaznaCijena", "Price/PriceAmount"},
        {"eRacunUlaznaJedinicnaKolicina", "Price/BaseQuantity"},
        {"eRacunPolaznaUlaznaCijena", "AllowanceCharge/BaseAmount"},
        {"eRacunUlazniRabatIznos", "AllowanceCharge/Amount"},
        {"eRacunUlazniIznosBezPDVa", "LineExtensionAmount"},
        {"eRacunPostotakPorezaStavke", "Item/ClassifiedTaxCategory/Percent"},
    };
}

// The lines of this document into _tempERacuniKnjizenjeStavke (made here when the goods receipt
// has not made it on this connection), the lines of an earlier document removed first; empty on
// success, else the reason.
QString NapuniStavkeERacuna(ado::TADOConnection& veza, xmlNodePtr racun, bool odobrenje) {
    const auto putanjeStavke = DajPutanjeStavke(odobrenje);
    try {
        QStringList stupciTablice;
        for (const auto& p : putanjeStavke)
            stupciTablice << p.first + QStringLiteral(" varchar(250) NULL");
        // A table already present on this connection is kept as it is, so whoever made it must
        // have used the same column names as DajPutanjeStavke; otherwise the INSERT below fails
        // and its reason is returned.
        veza.Execute(
            QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS _tempERacuniKnjizenjeStavke (ID uuid NOT NULL "
                           "PRIMARY KEY, RedniBroj varchar(10) NULL, ") +
            stupciTablice.join(QStringLiteral(", ")) +
            QStringLiteral(", PovezanaFakturiranjeRobaID uuid NULL)"));
        // Done before the lines are looked at, so a document without lines leaves an empty table
        // and not the lines of the previous one.
        veza.Execute(QStringLiteral("DELETE FROM ") + kTablicaStavki);
        QStringList stupci{QStringLiteral("ID"), QStringLiteral("RedniBroj")};
        for (const auto& p : putanjeStavke)
            stupci << p.first;
        stupci << QStringLiteral("PovezanaFakturiranjeRobaID");
        QStringList redovi;
        int rb = 0;
        for (xmlNodePtr linija : djeca(racun, odobrenje ? "CreditNoteLine" : "InvoiceLine", kNsCacCitanje)) {
            // The ID is made here because the column has no default. RedniBroj counts the lines
            // from 1 in document order and is not the line's own ID element.
            QStringList v{rtl::QuotedStr(QUuid::createUuid().toString(QUuid::WithoutBraces)),
                          rtl::QuotedStr(QString::number(++rb))};
            for (const auto& p : putanjeStavke)
                v << rtl::QuotedStr(tekst(slijedi(linija, p.second)).left(250));
            v << QStringLiteral("NULL");
            redovi << QStringLiteral("(") + v.join(QStringLiteral(", ")) + QStringLiteral(")");
        }
        // One statement for all lines, so they are written together or not at all.
        if (!redovi.isEmpty())
            veza.Execute(QStringLiteral("INSERT INTO ") + kTablicaStavki + QStringLiteral(" (") +
                         stupci.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") +
                         redovi.join(QStringLiteral(", ")));
        return {};
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// Relative to one AdditionalDocumentReference.
QString DajPutanjePriloga() {
    return QStringLiteral("Attachment/EmbeddedDocumentBinaryObject");
}

// Appends the embedded contents as the base64 text of the document, not decoded, with only the
// white space around them removed. References that merely point to a document, without embedded
// content, are skipped. The list is not cleared first, and the result tells whether this call
// added anything.
bool UcitajPrilogeERacuna(xmlNodePtr racun, QStringList& dodaci) {
    bool dodano = false;
    for (xmlNodePtr ref : djeca(racun, "AdditionalDocumentReference", kNsCacCitanje)) {
        xmlNodePtr b = slijedi(ref, DajPutanjePriloga());
        if (b && !tekst(b).trimmed().isEmpty()) {
            dodaci << tekst(b).trimmed();
            dodano = true;
        }
    }
    return dodano;
}

// Category, rate, base and tax of a subtotal.
QStringList DajPutanjePoreza() {
    // NapuniPorezeERacuna reads these by position, 0 to 3, so the order must not change.
    return {QStringLiteral("TaxCategory/ID"), QStringLiteral("TaxCategory/Percent"),
            QStringLiteral("TaxableAmount"), QStringLiteral("TaxAmount")};
}

// The tax breakdown under the names of the VAT books' columns; mapa holds the header rows
// already written (the reverse charge of a purchase corrects its total).
bool NapuniPorezeERacuna(ado::TADOConnection& veza, xmlNodePtr racun, const QString& t,
                         const QList<RedakTablice>& mapa) {
    // Decides the column names: incoming targets get Pretporez...MSO, outgoing ones Porez.... For
    // a target that is neither, only the FakturiranjeZaglavlja rows and the reverse charge mark
    // are made.
    const bool ulazna = t == QLatin1String("FinancijskoURA") || t == QLatin1String("ObrtniciURA") ||
                        t == QLatin1String("FinancijskoUlazniERacuni");
    const bool izlazna = t == QLatin1String("FinancijskoIRA") || t == QLatin1String("ObrtniciIRA") ||
                         t == QLatin1String("FinancijskoIzlazniERacuni");
    const QStringList putanje = DajPutanjePoreza();
    // Looks up a header amount that was just read, and gives 0 when there is no such row.
    auto iznos = [&](const char* tablica, const char* polje) {
        for (const RedakTablice& m : mapa)
            if (m.tablica == QLatin1String(tablica) && m.polje == QLatin1String(polje))
                return procitajBroj(m.vrijednost);
        return 0.0;
    };
    QList<RedakTablice> porezi;
    std::optional<QString> noviUkupniIznos;
    double neoporezivo = 0;
    bool prijenosURA = false;
    QString sufiks;
    // The breakdown is in the tax total of the document currency; one in the VAT accounting
    // currency (EN 16931 allows a second) holds the amount alone, and either may come first.
    const QString valutaDokumenta = tekst(dijete(racun, "DocumentCurrencyCode", kNsCbcCitanje)).trimmed();
    xmlNodePtr ukupniPorez = nullptr;
    // Totals without subtotals are passed over. The first one with subtotals is kept as a fallback
    // and gives way to one in the document currency. With document currency USD, a EUR total
    // standing first is replaced by the USD total after it. If the document names no currency, the
    // first total with subtotals is used.
    for (xmlNodePtr u : djeca(racun, "TaxTotal", kNsCacCitanje)) {
        if (djeca(u, "TaxSubtotal", kNsCacCitanje).isEmpty())
            continue;
        const bool uValutiDokumenta =
            valutaDokumenta.isEmpty() ||
            atribut(dijete(u, "TaxAmount", kNsCbcCitanje), "currencyID").trimmed() == valutaDokumenta;
        if (!ukupniPorez || uValutiDokumenta)
            ukupniPorez = u;
        if (uValutiDokumenta)
            break;
    }
    for (xmlNodePtr sub : djeca(ukupniPorez, "TaxSubtotal", kNsCacCitanje)) {
        const QString kategorija = tekst(slijedi(sub, putanje[0]));
        const QString stopa = kratkiBroj(procitajBroj(tekst(slijedi(sub, putanje[1]))));
        const QString osnovica = tekst(slijedi(sub, putanje[2]));
        const QString porez = tekst(slijedi(sub, putanje[3]));
        // Standard rated amounts are copied as the document's text. For FinancijskoURA a subtotal
        // of 100.00 at 25 % with tax 25.00 gives Osnovica25 = 100.00, Pretporez25MSO = 25.00,
        // UROsnovica22 = 100.00 and URPretporez22MSO = 25.00. The FakturiranjeZaglavlja columns
        // have numbers of their own: 23 for the rate 5, 10 for 13 and 22 for 25.
        if (kategorija == QLatin1String("S")) {
            if (stopa == QLatin1String("5"))
                sufiks = QStringLiteral("23");
            else if (stopa == QLatin1String("13"))
                sufiks = QStringLiteral("10");
            else if (stopa == QLatin1String("25"))
                sufiks = QStringLiteral("22");
            porezi << RedakTablice{std::nullopt, t, QStringLiteral("Osnovica") + stopa, osnovica};
            if (ulazna)
                porezi << RedakTablice{std::nullopt, t,
                                       QStringLiteral("Pretporez") + stopa + QStringLiteral("MSO"), porez};
            if (izlazna)
                porezi << RedakTablice{std::nullopt, t, QStringLiteral("Porez") + stopa, porez};
            porezi << RedakTablice{std::nullopt, QStringLiteral("FakturiranjeZaglavlja"),
                                   QStringLiteral("UROsnovica") + sufiks, osnovica}
                   << RedakTablice{std::nullopt, QStringLiteral("FakturiranjeZaglavlja"),
                                   QStringLiteral("URPretporez") + sufiks + QStringLiteral("MSO"), porez};
            continue;
        }
        // The bases of all other categories are added up, the reverse charge (AE) included. Bases
        // of 40 and 10 in two exempt subtotals give one Neoporezivo of 50.
        neoporezivo += procitajBroj(osnovica);
        if (kategorija != QLatin1String("AE"))
            continue;
        porezi << RedakTablice{std::nullopt, QString(), QStringLiteral("#PrijenostPorezneObveze"),
                               QStringLiteral("True")};
        if (t == QLatin1String("FinancijskoURA")) {
            // The VAT the buyer owes on the reverse charge is an amount to the cent (halves away
            // from zero), and the book's total is the base and that VAT.
            const double ukupno = iznos("FinancijskoURA", "UkupniIznos");
            const double pdv = static_cast<double>(rtl::RoundTo(2, ukupno * 0.25L));
            noviUkupniIznos = kratkiBroj(static_cast<double>(rtl::RoundTo(2, ukupno + pdv)));
            porezi << RedakTablice{std::nullopt, t, QStringLiteral("Osnovica25"), kratkiBroj(ukupno)}
                   << RedakTablice{std::nullopt, t, QStringLiteral("Pretporez25MSO"), kratkiBroj(pdv)};
            // The amount is already booked as a base at 25 %, so it must not be booked a second
            // time as untaxed.
            prijenosURA = true;
        } else if (t == QLatin1String("FinancijskoIRA") || t == QLatin1String("FinancijskoIzlazniERacuni")) {
            // The total is found under FinancijskoIRA for both targets, because retciKnjige names
            // the book even when the target is the list of outgoing e-invoices.
            porezi << RedakTablice{std::nullopt, t, QStringLiteral("TuzemniPrijenosPorezneObveze"),
                                   kratkiBroj(iznos("FinancijskoIRA", "UkupanIznos"))};
        }
    }
    // An untaxed base below 0 (a credit for exempt goods) is booked with its sign.
    if (neoporezivo != 0 && !prijenosURA) {
        if (ulazna || izlazna)
            porezi << RedakTablice{std::nullopt, t, QStringLiteral("Neoporezivo"), kratkiBroj(neoporezivo)};
        porezi << RedakTablice{std::nullopt, QStringLiteral("FakturiranjeZaglavlja"),
                               QStringLiteral("URNeoporezivo"), kratkiBroj(neoporezivo)};
    }
    try {
        // The corrected total and the VAT rows belong together: without the transaction a failed
        // INSERT would leave a total that includes VAT with no VAT row beside it.
        veza.BeginTrans();
        if (noviUkupniIznos)
            veza.Execute(QStringLiteral("UPDATE %1 SET eRacunVrijednost = %2 WHERE NasaBazaTablica = "
                                        "'FinancijskoURA' AND NasaBazaPolje = 'UkupniIznos'")
                             .arg(kTablicaMapiranja, rtl::QuotedStr(*noviUkupniIznos)));
        // upisiRetke swallows the database error and returns false, so the rollback has to be made
        // here; the handler below would not be reached.
        if (!upisiRetke(veza, porezi)) {
            veza.RollbackTrans();
            return false;
        }
        veza.CommitTrans();
        return true;
    } catch (const std::exception&) {
        // BeginTrans itself may have thrown, in which case there is nothing to roll back.
        if (veza.InTransaction())
            veza.RollbackTrans();
        return false;
    }
}

} // namespace

namespace {

// The parser's callback is a plain function pointer and cannot capture a variable, so it reports
// through this flag. Being per thread, it keeps documents read at the same time in two threads
// apart.
thread_local bool tlDTD = false;

// The document parsed with every DTD refused: `dtd` tells that one was met (no document then).
xmlDocPtr procitajBezDTD(const QByteArray& sadrzaj, bool& dtd) {
    // The returned tree belongs to the caller, who frees it with xmlFreeDoc. Null with dtd false
    // means text that is not well-formed XML or a lack of memory.
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        return nullptr;
    const auto odbij = [](void* c, const xmlChar*, const xmlChar*, const xmlChar*) {
        tlDTD = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(c));
    };
    // Both handlers are set before the reading starts, since the declaration stands ahead of the
    // root element. The flag is cleared as well, because an earlier document in this thread may
    // have left it set.
    ctxt->sax->internalSubset = odbij;
    ctxt->sax->externalSubset = odbij;
    tlDTD = false;
    // XML_PARSE_NONET forbids network access, and the other two options only keep the parser from
    // printing its messages. The length is passed as an int, so the size limit has to be checked
    // before this call.
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, sadrzaj.constData(), static_cast<int>(sadrzaj.size()), nullptr,
                                      nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    dtd = tlDTD;
    xmlFreeParserCtxt(ctxt);
    // Stopping the parser may still leave a partial tree, which must not be taken for a document.
    if (dtd && doc) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return doc;
}

// The first amount, quantity or rate of the document that is no plain decimal within the
// program's money columns (at most 15 digits before the point and 6 after it): infinities,
// exponents, thirty-digit numbers; "Element: value", else empty.
QString neispravanIznos(xmlNodePtr n) {
    // Accepts "100", "-12.5" and "100."; refuses "1e5", "12,50", ".5", an empty value and
    // 1.1234567 with its seven decimals.
    static const QRegularExpression broj(QStringLiteral("^[+-]?[0-9]{1,15}(\\.[0-9]{0,6})?$"));
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        const QString ime = QString::fromUtf8(reinterpret_cast<const char*>(n->name));
        // Tells numeric elements by the end of their local name, in any namespace, so TaxAmount,
        // BaseQuantity and amounts inside extensions are checked too. Percent must match as a
        // whole name.
        const bool brojcano = ime.endsWith(QLatin1String("Amount")) ||
                              ime.endsWith(QLatin1String("Quantity")) || ime == QLatin1String("Percent");
        if (brojcano) {
            xmlChar* v = xmlNodeGetContent(n);
            const QString t = QString::fromUtf8(reinterpret_cast<const char*>(v)).trimmed();
            xmlFree(v);
            if (!broj.match(t).hasMatch())
                return ime + QStringLiteral(": ") + t.left(40);
        }
        // Children come before the next sibling, so the fault reported is the first in document
        // order.
        const QString u = neispravanIznos(n->children);
        if (!u.isEmpty())
            return u;
    }
    return {};
}

} // namespace

// The sources have a fixed precedence: the text given, then the file, then the stored document. A
// path that cannot be read ends with greska set and does not fall back to the database. An empty
// result with an empty greska means that no source had a document. Database errors are thrown to
// the caller.
QByteArray UcitajDokumentERacuna(ado::TADOConnection& veza, const QString& Akcija,
                                 const QString& FFinancijskoERacuni_ID, const QString& xmlDocString,
                                 const QString& LokacijaNazivXmlDatoteke, QString& greska) {
    if (!xmlDocString.trimmed().isEmpty())
        return xmlDocString.trimmed().toUtf8();
    const QString putanja = LokacijaNazivXmlDatoteke.trimmed();
    if (!putanja.isEmpty()) {
        // Only a regular file: a device or a pipe has no size to check and may never end.
        if (!QFileInfo(putanja).isFile()) {
            greska = kGreska + QStringLiteral("Datoteka se ne može otvoriti: ") + putanja;
            return {};
        }
        QFile f(putanja);
        if (f.size() > kNajvecaVelicinaERacuna) {
            greska = kGreska +
                     QStringLiteral("XML dokument je prevelik (%1 MB; najviše %2 MB). Dokument nije učitan.")
                         .arg(f.size() / (1024 * 1024))
                         .arg(kNajvecaVelicinaERacuna / (1024 * 1024));
            return {};
        }
        if (!f.open(QIODevice::ReadOnly)) {
            greska = kGreska + QStringLiteral("Datoteka se ne može otvoriti: ") + putanja;
            return {};
        }
        // A file that grew after its size was read is cut one byte past the limit, so the
        // reader's own size check refuses it.
        return f.read(kNajvecaVelicinaERacuna + 1);
    }
    // With the action "attachment", in any letter case, the stored document is not used.
    if (!FFinancijskoERacuni_ID.trimmed().isEmpty() &&
        Akcija.trimmed().compare(QLatin1String("attachment"), Qt::CaseInsensitive) != 0) {
        // The incoming table is asked first, then the outgoing one; a row with an empty XML counts
        // as not found. The table name comes from this fixed list, while the ID goes in as a
        // parameter.
        for (const char* tablica : {"FinancijskoUlazniERacuni", "FinancijskoIzlazniERacuni"}) {
            ado::TADOQuery q(nullptr, QStringLiteral("qERacunXml"));
            q.SetConnection(&veza);
            q.SQL.SetText(QStringLiteral("SELECT CAST(eRacunXML AS text) AS Xml FROM %1 WHERE ID = :id")
                              .arg(QLatin1String(tablica)));
            q.Parameters.ParamByName(QStringLiteral("id")).SetValue(FFinancijskoERacuni_ID.trimmed());
            q.Open();
            if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("Xml")).AsString().trimmed().isEmpty())
                return q.FieldByName(QStringLiteral("Xml")).AsString().trimmed().toUtf8();
        }
    }
    return {};
}

// A refused document does not throw: the reason is appended to TeRacunOdgovor, the constructor
// returns early and qTempERacun stays closed. Callers have to look at that text, because the
// object exists either way. The connection is kept by reference and must outlive the object.
TeRacunFis2::TeRacunFis2(ado::TADOConnection& veza, const QString& radnaOrganizacijaID, const QString& Akcija,
                         const QString& FtablicaKategorije, const QString& FFinancijskoERacuni_ID,
                         const QString&, const QString& LokacijaNazivXmlDatoteke, const QString& xmlDocString,
                         const QDateTime&, QString& xmlDocumentString, QString& TeRacunOdgovor,
                         QString& eRacunTypeOut)
    : veza_(veza) {
    // Set before anything can fail, so the caller has a usable type after an early return too.
    eRacunTypeOut = QStringLiteral("Invoice");
    const QString tablicaKategorije = FtablicaKategorije.trimmed();
    qTempERacun = std::make_unique<ado::TADOQuery>(nullptr, QStringLiteral("qTempERacun"));
    qTempERacun->SetConnection(&veza);
    // Only prepared here, since the table does not exist yet; the query is opened at the very end.
    qTempERacun->SQL.SetText(QStringLiteral("SELECT * FROM ") + kTablicaMapiranja +
                             QStringLiteral(" WHERE NasaBazaPolje is not null "));

    // Declared outside the try block because the tree is needed until the last value has been
    // read.
    XmlDoc xml;
    xmlNodePtr korijen = nullptr;
    try {
        QString greskaUcitavanja;
        const QByteArray sadrzaj = UcitajDokumentERacuna(veza, Akcija, FFinancijskoERacuni_ID, xmlDocString,
                                                         LokacijaNazivXmlDatoteke, greskaUcitavanja);
        if (!greskaUcitavanja.isEmpty()) {
            TeRacunOdgovor += QStringLiteral("\r\n") + greskaUcitavanja;
            return;
        }
        // Also covers a text passed in or taken from the database, and a file that grew between
        // the size check and the reading.
        if (sadrzaj.size() > kNajvecaVelicinaERacuna) {
            TeRacunOdgovor +=
                QStringLiteral("\r\n") + kGreska +
                QStringLiteral("XML dokument je prevelik (%1 MB; najviše %2 MB). Dokument nije učitan.")
                    .arg(sadrzaj.size() / (1024 * 1024))
                    .arg(kNajvecaVelicinaERacuna / (1024 * 1024));
            return;
        }
        // An e-invoice has no DTD; one would bring entities (external files, expansion).
        if (sadrzaj.contains("<!DOCTYPE") || sadrzaj.contains("<!ENTITY")) {
            TeRacunOdgovor +=
                QStringLiteral("\r\n") + kGreska +
                QStringLiteral("XML dokument sadrži DTD (DOCTYPE ili ENTITY), što eRačun ne smije "
                               "imati. Dokument nije učitan.");
            return;
        }
        if (!sadrzaj.trimmed().isEmpty()) {
            // The parser itself refuses a DTD, in whatever encoding the document is written:
            // it stops at the document type declaration, before any entity is declared.
            bool dtd = false;
            xml.doc = procitajBezDTD(sadrzaj, dtd);
            if (dtd) {
                TeRacunOdgovor +=
                    QStringLiteral("\r\n") + kGreska +
                    QStringLiteral("XML dokument sadrži DTD (DOCTYPE ili ENTITY), što eRačun ne smije "
                                   "imati. Dokument nije učitan.");
                return;
            }
            if (!xml.doc) {
                // The parser's last error supplies the text and the line for the message; a
                // general text stands in when there is none.
                const xmlError* e = xmlGetLastError();
                throw std::invalid_argument((QStringLiteral("EDOMParseError ") +
                                             (e && e->message ? QString::fromUtf8(e->message).trimmed() +
                                                                    QStringLiteral(" (redak %1)").arg(e->line)
                                                              : QStringLiteral("dokument nije ispravan XML")))
                                                .toStdString());
            }
            korijen = xmlDocGetRootElement(xml.doc);
            // Checked before anything is written, because procitajBroj would later turn an
            // unreadable amount into 0 without a word.
            const QString neispravan = neispravanIznos(korijen);
            if (!neispravan.isEmpty()) {
                TeRacunOdgovor +=
                    QStringLiteral("\r\n") + kGreska +
                    QStringLiteral("XML dokument sadrži neispravan iznos (%1). Dokument nije učitan.")
                        .arg(neispravan);
                return;
            }
        }
    } catch (const std::invalid_argument& e) {
        TeRacunOdgovor += QStringLiteral("\r\n") + kGreska +
                          QStringLiteral("Nije moguće uvesti XML dokument.") + QStringLiteral("\r\n") +
                          kGreska + QStringLiteral("XML dokument je neispravan: ") + QStringLiteral("\r\n") +
                          QString::fromUtf8(e.what());
        return;
    } catch (const std::exception& e) {
        TeRacunOdgovor += QStringLiteral("\r\n") + kGreska +
                          QStringLiteral("Nije moguće uvesti XML dokument.") + QStringLiteral("\r\n") +
                          QString::fromUtf8(e.what());
        return;
    }
    // Reached when no source had a document or the content was only white space.
    if (!korijen) {
        TeRacunOdgovor += QStringLiteral("\r\n") + kGreska + QStringLiteral("Nije pronađen dokument. ");
        if (!LokacijaNazivXmlDatoteke.trimmed().isEmpty())
            TeRacunOdgovor += QStringLiteral("\r\nPutanja: ") + LokacijaNazivXmlDatoteke.trimmed();
        return;
    }
    // Only the three documents are read; anything else is refused before a row is written.
    const QByteArray imeKorijena = reinterpret_cast<const char*>(korijen->name);
    // FINA's root is recognised by its local name alone, while the two UBL roots must also be in
    // their own namespace.
    const bool fina = imeKorijena == "OutgoingInvoicesData";
    if (!jeElement(korijen, "Invoice", kNsInvoiceCitanje) &&
        !jeElement(korijen, "CreditNote", kNsCreditNoteCitanje) && !fina) {
        const QString ns = korijen->ns && korijen->ns->href
                               ? QString::fromUtf8(reinterpret_cast<const char*>(korijen->ns->href))
                               : QString();
        TeRacunOdgovor +=
            QStringLiteral("\r\n") + kGreska +
            QStringLiteral("Dokument nije eRačun: korijenski element %1%2 nije UBL 2.1 Invoice ni "
                           "CreditNote ni FINA-in OutgoingInvoicesData. Dokument nije učitan.")
                .arg(ns.isEmpty() ? QString() : QStringLiteral("{") + ns + QStringLiteral("}"),
                     QString::fromUtf8(imeKorijena));
        return;
    }

    xmlChar* ispis = nullptr;
    int duljina = 0;
    // The caller gets the document written out again in UTF-8, with the XML declaration saying so,
    // whatever the encoding it came in. OdrediNormu and OdrediVrstuDokumenta search this text, so
    // they too do not depend on the source's encoding. The buffer is allocated by the library and
    // is freed below.
    xmlDocDumpMemoryEnc(xml.doc, &ispis, &duljina, "UTF-8");
    xmlDocumentString = QString::fromUtf8(reinterpret_cast<const char*>(ispis), duljina).trimmed();
    xmlFree(ispis);
    norma_ = OdrediNormu(xmlDocumentString);
    vrsta_ = OdrediVrstuDokumenta(xmlDocumentString, fina);
    eRacunTypeOut = vrsta_;

    // A work table that cannot be made stops the reading with the reason: nothing is read then.
    const QString greskaTablice = KreirajTablicuMapiranja(veza);
    if (!greskaTablice.isEmpty()) {
        TeRacunOdgovor += QStringLiteral("\r\n") + kGreska +
                          QStringLiteral("Neuspjelo formiranje tablice _tempERacunMapping.") +
                          QStringLiteral("\r\n") + greskaTablice;
        return;
    }
    QList<RedakTablice> mapa;
    // Needs vrsta_, which selects the due date and type paths, and fills mapa and datumDokumenta_
    // for the VAT step. On failure the lines, attachments and VAT are skipped.
    if (!NapuniTablicuMapiranja(veza, korijen, fina, DajRedoveMapiranja(vrsta_, tablicaKategorije), mapa,
                                datumDokumenta_)) {
        TeRacunOdgovor += QStringLiteral("\r\n") + kGreska +
                          QStringLiteral("Neuspio upis podataka u tablicu _tempERacunMapping.");
    } else {
        const bool odobrenje = vrsta_ == QLatin1String("CreditNote");
        // The invoice element: the root, or inside FINA's envelope.
        xmlNodePtr racun =
            fina ? dijete(dijete(dijete(korijen, "OutgoingInvoice", nullptr), "InvoiceEnvelope", nullptr),
                          "Invoice", nullptr)
                 : korijen;
        // A failure here is reported but does not stop the reading; the attachments and the VAT
        // rows still follow.
        const QString greskaStavki = NapuniStavkeERacuna(veza, racun, odobrenje);
        if (!greskaStavki.isEmpty())
            TeRacunOdgovor += QStringLiteral("\r\n") + kGreska +
                              QStringLiteral("Neuspio upis stavaka u tablicu _tempERacuniKnjizenjeStavke.") +
                              QStringLiteral("\r\n") + greskaStavki;
        UcitajPrilogeERacuna(racun, DodaciERacunaStr64);
        // An XML date may carry a zone: "2026-03-01+01:00" is cut to "2026-03-01". A missing or
        // unreadable date means that no VAT rows are made.
        const QDate datum = QDate::fromString(datumDokumenta_.left(10), QStringLiteral("yyyy-MM-dd"));
        if (datum.isValid() && !radnaOrganizacijaID.isEmpty() &&
            funkcije::USustavuPDVaNaDan(veza, radnaOrganizacijaID, QDateTime(datum, QTime(0, 0))))
            NapuniPorezeERacuna(veza, racun, tablicaKategorije, mapa);
    }
    // Opened last, so that it sees the corrected total and the VAT rows. It is opened even after a
    // failed header write and is then empty.
    qTempERacun->Open();
}

TeRacunFis2::~TeRacunFis2() {
    // The query must let go of the mapping table before that table is dropped.
    qTempERacun.reset();
    // What the reader laid out goes with it: the next document starts from empty tables.
    try {
        veza_.Execute(QStringLiteral("DROP TABLE IF EXISTS ") + kTablicaMapiranja);
        // to_regclass gives NULL for a table that does not exist. Without this test the DELETE
        // would fail, and in PostgreSQL a failed statement also spoils a transaction that is open
        // on the connection. The table is emptied and not dropped, as it may have been made by
        // someone else on the connection.
        if (!veza_
                 .ExecuteScalar(QStringLiteral("SELECT to_regclass('") + kTablicaStavki +
                                QStringLiteral("')"))
                 .isNull())
            veza_.Execute(QStringLiteral("DELETE FROM ") + kTablicaStavki);
    } catch (const std::exception&) {
        // The connection's end takes its temporary tables with it.
    }
}

} // namespace einvoice::razmjena
