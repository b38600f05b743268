/*
 * Writes an e-invoice as a UBL 2.1 Invoice or CreditNote with the Croatian extension.
 * NapraviERacun first asks for missing data and stops with a message if there is any; otherwise it
 * computes the amounts once and hands them, together with the source data, to a writer that
 * streams the XML into the result. The section methods of that writer share one XML stream, so
 * their call order is the element order of the document, which the UBL schema fixes. The credit
 * note flag steers the places where the two schemas differ in element names, positions or
 * available elements.
 */
#include "einvoice/zapis/PisacERacuna.h"

#include "einvoice/zapis/IznosiERacuna.h"
#include "einvoice/zapis/ProvjeraERacuna.h"

#include <QXmlStreamWriter>

namespace einvoice::zapis {

// Goes out unchanged as the CustomizationID (BT-24). It names the rule set a receiver checks the
// document against, so it has to change together with the elements the writer produces.
const char kIdentifikatorSpecifikacije[] =
    "urn:cen.eu:en16931:2017#compliant#urn:mfin.gov.hr:cius-2025:1.0#conformant#urn:mfin.gov.hr:ext-2025:1.0";

namespace {

// XML compares namespaces as plain strings, so each of these has to match the published schema
// character for character. They are identifiers and nothing is fetched from them.
const char kNsInvoice[] = "urn:oasis:names:specification:ubl:schema:xsd:Invoice-2";
const char kNsCreditNote[] = "urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2";
const char kNsCac[] = "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2";
const char kNsCbc[] = "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2";
const char kNsExt[] = "urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2";
const char kNsHrextac[] = "urn:mfin.gov.hr:schema:xsd:HRExtensionAggregateComponents-1";
const char kNsSac[] = "urn:oasis:names:specification:ubl:schema:xsd:SignatureAggregateComponents-2";
const char kNsSbc[] = "urn:oasis:names:specification:ubl:schema:xsd:SignatureBasicComponents-2";
const char kNsSig[] = "urn:oasis:names:specification:ubl:schema:xsd:CommonSignatureComponents-2";
const char kNsXsi[] = "http://www.w3.org/2001/XMLSchema-instance";
// The code list URIs are informative attribute values beside the currency, country, payment means
// and tax category codes. They don't influence which codes are written.
const char kListaValuta[] = "http://docs.oasis-open.org/ubl/os-UBL-2.1/cl/gc/default/CurrencyCode-2.1.gc";
const char kListaDrzava[] =
    "http://docs.oasis-open.org/ubl/os-ubl-2.0/cl/gc/default/CountryIdentificationCode-2.0.gc";
const char kListaNacinaPlacanja[] = "http://docs.oasis-open.org/ubl/os-ubl-2.0/cl/gc/paymentmeanscode";
const char kLista5305[] = "http://www.unece.org/trade/untdid/d07a/tred/tred5305.htm";

// Rounds with the same function the amounts class offers and then prints two decimals, so the
// formatting itself has nothing left to round.
QString iznosTekst(double v) {
    const double z = IznosiERacuna::Zaokruzi(v);
    // A small negative value can round to negative zero. It compares equal to 0 and is replaced by
    // a plain 0.0, so the text is "0.00" and not "-0.00".
    return QString::number(z == 0 ? 0.0 : z, 'f', 2);
}

// An invalid date gives an empty string, and the element writer below skips blank text, so an
// unset date passed through both leaves no element behind.
QString datum(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// A VAT identifier: the VAT country's code and the stored number, unless the number already
// begins with that code (as an imported e-invoice names a foreign buyer), in any case. A French
// number is eleven characters without the code and its two-character key may itself read "FR",
// so only a French number of thirteen carries the code.
QString identifikatorZaPDV(const QString& kod, const QString& broj) {
    // The comparison ignores case, so "fr" and "FR" both bring in the length rule for French
    // numbers.
    const bool francuski = kod.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0;
    // The number must be longer than the code, so a value that is just the code doesn't count as
    // prefixed. With code "DE", "de123456789" is prefixed and "123456789" is not. With code "FR",
    // "FR345678901" has eleven characters and is taken as a bare number, while "FR12345678901" has
    // thirteen and is taken as prefixed.
    const bool sKodom = broj.size() > kod.size() && broj.startsWith(kod, Qt::CaseInsensitive) &&
                        (!francuski || broj.size() == 13);
    // An existing prefix is cut off and replaced by the given code, which also settles its letter
    // case: "de123456789" becomes "DE123456789". The eleven-character "FR345678901" keeps its own
    // letters and becomes "FRFR345678901".
    return kod + (sKodom ? broj.mid(kod.size()) : broj);
}

// Streams one document. It is built for a single call of Dokument, because the stream can't go
// back: an element written too early or too late stays where it is. Each section method has to
// close exactly the elements it opens, or the following sections end up nested inside it. The one
// exception is korijen, whose root element is closed by Dokument.
class Pisac {
public:
    // The invoice and the amounts are held by reference and the output by pointer, so all three
    // must outlive the writer. The amounts must have been computed from this same invoice, since
    // the lines of both are matched by index.
    Pisac(const ERacun& r, const IznosiERacuna& iz, QByteArray& izlaz) : r_(r), iz_(iz), w_(&izlaz) {
        // Indentation is added between elements and not inside elements that hold text, so the
        // written values are unaffected by it.
        w_.setAutoFormatting(true);
        w_.setAutoFormattingIndent(2);
    }

    void Dokument();

private:
    const ERacun& r_;
    const IznosiERacuna& iz_;
    QXmlStreamWriter w_;

    // Takes the literals of this file as UTF-8, since they contain Croatian letters. The overload
    // below is for comments put together at run time.
    void komentar(const char* tekst) {
        w_.writeComment(QLatin1Char(' ') + QString::fromUtf8(tekst) + QLatin1Char(' '));
    }
    void komentar(const QString& tekst) { w_.writeComment(QLatin1Char(' ') + tekst + QLatin1Char(' ')); }
    // The name carries its prefix as plain text, for example "cbc:ID", and the stream doesn't look
    // the prefix up. It must be one of those declared in korijen, otherwise the output is not
    // namespace-valid.
    void otvori(const char* ime) { w_.writeStartElement(QLatin1String(ime)); }
    void zatvori() { w_.writeEndElement(); }
    void atribut(const char* ime, const QString& v) { w_.writeAttribute(QLatin1String(ime), v); }
    // An element with text, written only when the text is not blank; the comment before it.
    void tekst(const char* kom, const char* ime, const QString& t) {
        // Skipping the element drops its comment as well, which lets callers pass optional fields
        // without a check of their own. It doesn't cover a surrounding parent element: where
        // everything inside may be blank, the caller has to test before opening the parent. The
        // text is trimmed for this test alone and is written as it came.
        if (t.trimmed().isEmpty())
            return;
        if (kom)
            komentar(kom);
        w_.writeTextElement(QLatin1String(ime), t);
    }
    // Unlike the text writer, this one writes zero amounts too. Callers that want an amount left
    // out at zero test it themselves, as is done for the prepaid amount. UBL requires the currency
    // on every amount.
    void iznos(const char* kom, const char* ime, double v, const QString& valuta) {
        if (kom)
            komentar(kom);
        otvori(ime);
        atribut("currencyID", valuta);
        w_.writeCharacters(iznosTekst(v));
        zatvori();
    }
    // Uses the document currency. The four-argument form is called directly where an amount stands
    // in another currency, as the VAT total in the VAT currency does.
    void iznos(const char* kom, const char* ime, double v) { iznos(kom, ime, v, r_.valuta); }

    void korijen();
    void prosirenje();
    void zaglavlje();
    void reference();
    void prodavatelj();
    void kupac();
    void drzava(const QString& oznaka);
    void dostava();
    void placanje();
    void popustiITroskovi();
    void porezi();
    void ukupno();
    void stavke();
    void stavka(int i);
    void kategorijaStavke(const PoreznaKategorija& k);
    void shema(const char* ime, const QString& id);
};

// The sequence of calls follows the UBL schema, which defines its elements as an ordered sequence.
// Moving a call yields well-formed XML that fails schema validation.
void Pisac::Dokument() {
    w_.writeStartDocument();
    korijen();
    prosirenje();
    zaglavlje();
    reference();
    prodavatelj();
    kupac();
    dostava();
    placanje();
    popustiITroskovi();
    porezi();
    ukupno();
    stavke();
    // Closes the root element that korijen left open.
    zatvori();
    w_.writeEndDocument();
}

// Opens the root and leaves it open for the other sections. Both the default namespace and the
// element name depend on the credit note flag.
void Pisac::korijen() {
    const bool cn = r_.odobrenje;
    // Namespaces declared before a start element are attached to the next one opened, here the
    // root. Declaring them there once lets the later elements use their prefixes without repeating
    // the declarations.
    w_.writeDefaultNamespace(QLatin1String(cn ? kNsCreditNote : kNsInvoice));
    w_.writeNamespace(QLatin1String(kNsCac), QStringLiteral("cac"));
    w_.writeNamespace(QLatin1String(kNsCbc), QStringLiteral("cbc"));
    w_.writeNamespace(QLatin1String(kNsExt), QStringLiteral("ext"));
    w_.writeNamespace(QLatin1String(kNsHrextac), QStringLiteral("hrextac"));
    w_.writeNamespace(QLatin1String(kNsSac), QStringLiteral("sac"));
    w_.writeNamespace(QLatin1String(kNsSbc), QStringLiteral("sbc"));
    w_.writeNamespace(QLatin1String(kNsSig), QStringLiteral("sig"));
    w_.writeNamespace(QLatin1String(kNsXsi), QStringLiteral("xsi"));
    // The namespace passed here equals the default one declared above, so the root is written
    // without a prefix.
    w_.writeStartElement(QLatin1String(cn ? kNsCreditNote : kNsInvoice),
                         cn ? QStringLiteral("CreditNote") : QStringLiteral("Invoice"));
    // The attribute pairs the root namespace with a schema path, separated by a space. Its xsi
    // prefix is among those declared above.
    atribut("xsi:schemaLocation", QLatin1String(cn ? kNsCreditNote : kNsInvoice) +
                                      (cn ? QStringLiteral(" ../xsd/ubl/maindoc/UBL-CreditNote-2.1.xsd")
                                          : QStringLiteral(" ../xsd/ubl/maindoc/UBL-Invoice-2.1.xsd")));
}

// Writes the Croatian part of the data, which plain UBL has no elements for. It repeats the VAT
// breakdown with the national category codes and splits the total without VAT into the part inside
// and the part outside the VAT base. UBL expects the extensions as the first child of the root, so
// this runs before the header.
void Pisac::prosirenje() {
    otvori("ext:UBLExtensions");
    otvori("ext:UBLExtension");
    otvori("ext:ExtensionContent");
    komentar("[HR-BG-1] Identifikator specifikacije (HR Proširenja)");
    otvori("hrextac:HRFISK20Data");
    if (r_.obracunPoNaplati)
        tekst("[HR-BT-15] Obračun PDV-a po naplaćenoj naknadi", "hrextac:HRObracunPDVPoNaplati",
              QStringLiteral("Obračun prema naplaćenim naknadama"));
    otvori("hrextac:HRTaxTotal");
    iznos("[HR-BT-25] HR ukupni iznos PDV", "cbc:TaxAmount", iz_.pdv);
    // Uses raspodjelaHR, a separate list from the raspodjela written in porezi, with idHR and
    // shemaHR in place of the general code and scheme.
    for (const RedRaspodjele& red : iz_.raspodjelaHR) {
        const PoreznaKategorija& k = red.kategorija;
        komentar("[HR-BG-2] HR Raspodjela PDV");
        otvori("hrextac:HRTaxSubtotal");
        iznos("[HR-BT-16] HR iznos osnovice kategorije PDV", "cbc:TaxableAmount", red.oporezivo);
        iznos("[HR-BT-17] HR iznos kategorije PDV", "cbc:TaxAmount", red.porez);
        otvori("hrextac:HRTaxCategory");
        tekst("[HR-BT-18] HR kod kategorije PDV", "cbc:ID", k.idHR);
        tekst("[HR-BT-22] HR Oznaka kategorije PDV", "cbc:Name", k.oznaka);
        // The rate is printed without trailing zeros, so 25 comes out as "25" and 12.5 as "12.5".
        // A rate of 0 gives "0", which is not blank, so the element is still written.
        tekst("[HR-BT-19] HR stopa kategorije PDV", "cbc:Percent", QString::number(k.postotak()));
        tekst("[HR-BT-21] HR kod razloga oslobođenja kategorije PDV", "cbc:TaxExemptionReasonCode",
              k.kodRazloga);
        // Standard-rated and zero-rated categories carry no exemption reason. The test looks at
        // the general code k.id, although the element above shows idHR.
        if (k.id != QLatin1String("S") && k.id != QLatin1String("Z"))
            tekst("[HR-BT-20] HR tekst razloga oslobođenja kategorije PDV", "cbc:TaxExemptionReason",
                  k.razlog);
        komentar("HR - Porezna shema");
        shema("hrextac:HRTaxScheme", k.shemaHR);
        zatvori();
        zatvori();
    }
    zatvori();
    komentar("[HR-BG-3] HR ukupni iznosi");
    otvori("hrextac:HRLegalMonetaryTotal");
    // With a total without VAT of 100.00, of which 10.00 lies outside the base, this writes 90.00
    // and the next element 10.00. The general totals in ukupno keep the full 100.00.
    iznos("[HR-BT-23] HR iznos osnovice za PDV", "cbc:TaxExclusiveAmount", iz_.bezPDV - iz_.izvanOsnovice);
    iznos("[HR-BT-24] HR Neoporezivi iznos", "hrextac:OutOfScopeOfVATAmount", iz_.izvanOsnovice);
    // From here the closing calls end the monetary total, the HRFISK20Data block, the content, the
    // extension and the list of extensions, in that order.
    zatvori();
    zatvori();
    zatvori();
    zatvori();
    zatvori();
}

// Writes the identifier without a blank check, so the scheme element has its ID child in every
// case. It serves the national scheme as well as the VAT and FRE ones.
void Pisac::shema(const char* ime, const QString& id) {
    otvori(ime);
    w_.writeTextElement(QStringLiteral("cbc:ID"), id);
    zatvori();
}

// Writes the identification, dates, type, currencies and order reference. Invoice and CreditNote
// place the tax point date differently and only the invoice has a due date here, so the branches
// on the flag have to stay where they are.
void Pisac::zaglavlje() {
    const bool cn = r_.odobrenje;
    tekst("[BT-24] Identifikator specifikacije", "cbc:CustomizationID",
          QLatin1String(kIdentifikatorSpecifikacije));
    tekst("[BT-23] Tip poslovnog procesa", "cbc:ProfileID", r_.poslovniProces);
    tekst("[BT-1] Jedinstveni broj računa", "cbc:ID", r_.broj);
    // The indicator is left out for a document that is not a copy; "false" is not written.
    if (r_.kopija)
        tekst("[HR-BT-1] Indikator kopije računa", "cbc:CopyIndicator", QStringLiteral("true"));
    tekst("[BT-2] Datum izdavanja računa", "cbc:IssueDate", datum(r_.datumIzdavanja));
    tekst("[HR-BT-2] Vrijeme izdavanja računa", "cbc:IssueTime",
          r_.vrijemeIzdavanja.toString(QStringLiteral("HH:mm:ss")));
    // The tax point date and the period code exclude each other.
    const bool datumObveze = !r_.obracunPoNaplati && !r_.racunZaPredujam && r_.datumPorezneObveze.isValid();
    // In a CreditNote the tax point date comes before the type code, whereas in an Invoice it
    // follows the note. The same value is therefore written at one of two places, depending on the
    // flag.
    if (cn && datumObveze)
        tekst("[BT-7] Datum nastanka obaveze PDV-a", "cbc:TaxPointDate", datum(r_.datumPorezneObveze));
    // UBL 2.1 has no DueDate at the top of a CreditNote. The due date of a credit note is written
    // in placanje as PaymentDueDate.
    if (!cn && r_.datumDospijeca.isValid())
        tekst("[BT-9] Datum dospijeća plaćanja računa", "cbc:DueDate", datum(r_.datumDospijeca));
    // The element name follows the credit note flag while the code comes from the data as it
    // stands, so the two have to agree in the source.
    tekst("[BT-3] Kod tipa računa UN/ECE 1001 - 380 za račun",
          cn ? "cbc:CreditNoteTypeCode" : "cbc:InvoiceTypeCode", r_.vrstaRacuna);
    tekst("[BT-22] Napomena za račun", "cbc:Note", r_.napomena);
    if (!cn && datumObveze)
        tekst("[BT-7] Datum nastanka obaveze PDV-a", "cbc:TaxPointDate", datum(r_.datumPorezneObveze));
    komentar("[BT-5] Kod valute računa");
    otvori("cbc:DocumentCurrencyCode");
    atribut("listURI", QLatin1String(kListaValuta));
    atribut("listID", QStringLiteral("ISO 4217 Alpha"));
    atribut("listAgencyID", QStringLiteral("5"));
    w_.writeCharacters(r_.valuta);
    zatvori();
    // The VAT currency is named when it is set and differs from the document currency. The same
    // condition guards the second VAT total in porezi, and the two must stay in step: a named VAT
    // currency needs its total, and the other way round.
    if (!r_.valutaPoreza.isEmpty() && r_.valutaPoreza != r_.valuta)
        tekst("[BT-6] Kod valute obračuna PDV-a", "cbc:TaxCurrencyCode", r_.valutaPoreza);
    tekst("[BT-19] Računovodstvena oznaka kupca - mjesto troška", "cbc:AccountingCost",
          r_.racunovodstvenaOznaka);
    tekst("[BT-10] Interni identifikator kupca", "cbc:BuyerReference", r_.interniIdentifikatorKupca);
    // These two flags are the ones that suppress the tax point date above, so a document gets the
    // period code or the date and not both.
    if (r_.obracunPoNaplati || r_.racunZaPredujam) {
        otvori("cac:InvoicePeriod");
        // Accounting by payment takes precedence: a document with both flags set gets "432", and
        // "3" is written when just the advance payment flag is set.
        tekst("[BT-8] Kod datuma nastanka obaveze PDV-a", "cbc:DescriptionCode",
              r_.obracunPoNaplati ? QStringLiteral("432") : QStringLiteral("3"));
        zatvori();
    }
    // Both numbers are tested before the parent is opened, since an OrderReference without content
    // would be invalid. With a blank order number and delivery order "N-5", the ID becomes "NA"
    // and the SalesOrderID "N-5".
    if (!r_.narudzba.trimmed().isEmpty() || !r_.nalogZaIsporuku.trimmed().isEmpty()) {
        otvori("cac:OrderReference");
        // An order reference needs its ID; a delivery order alone stands under "NA".
        tekst("[BT-13] Reference računa - oznaka narudžbenice", "cbc:ID",
              r_.narudzba.trimmed().isEmpty() ? QStringLiteral("NA") : r_.narudzba);
        tekst("[BT-14] Referenca naloga za isporuku", "cbc:SalesOrderID", r_.nalogZaIsporuku);
        zatvori();
    }
}

// Writes the references to other documents. The two schemas order them differently: the tender
// reference stands before the contract in an Invoice, but after the additional documents in a
// CreditNote.
void Pisac::reference() {
    const bool cn = r_.odobrenje;
    for (const ReferencaPrethodnogRacuna& ref : r_.reference) {
        // A reference without a number is skipped as a whole, because its date and description
        // would have nothing to refer to.
        if (ref.broj.trimmed().isEmpty())
            continue;
        komentar("[BG-3] REFERENCA PRETHODNOG RAČUNA");
        otvori("cac:BillingReference");
        otvori("cac:InvoiceDocumentReference");
        tekst("[BT-25] Referenca prethodnog računa", "cbc:ID", ref.broj);
        if (ref.datum.isValid())
            tekst("[BT-26] Datum izdavanja prethodnog računa", "cbc:IssueDate", datum(ref.datum));
        tekst("[HR-BT-3] Opis prethodnog računa", "cbc:DocumentDescription", ref.opis);
        zatvori();
        zatvori();
    }
    // Writes a reference that consists of an ID alone. The blank test comes first because the text
    // writer would skip the ID and leave an empty parent element behind.
    auto referenca = [this](const char* element, const char* kom, const QString& id) {
        if (id.trimmed().isEmpty())
            return;
        otvori(element);
        tekst(kom, "cbc:ID", id);
        zatvori();
    };
    referenca("cac:DespatchDocumentReference", "[BT-16] Referenca otpremnice", r_.otpremnica);
    referenca("cac:ReceiptDocumentReference", "[BT-15] Referenca primke", r_.primka);
    const char* nadmetanje = "[BT-17] Referenca javnog nadmetanja ili grupe/lota";
    if (!cn)
        referenca("cac:OriginatorDocumentReference", nadmetanje, r_.javnoNadmetanje);
    referenca("cac:ContractDocumentReference", "[BT-12] Referenca ugovora", r_.ugovor);
    // A CreditNote has no ProjectReference in UBL 2.1, so the project goes out as an additional
    // document marked with type code 50. An Invoice gets the real element at the end of this
    // method.
    if (cn && !r_.projekt.trimmed().isEmpty()) {
        otvori("cac:AdditionalDocumentReference");
        tekst("[BT-11] Referenca projekta", "cbc:ID", r_.projekt);
        w_.writeTextElement(QStringLiteral("cbc:DocumentTypeCode"), QStringLiteral("50"));
        zatvori();
    }
    if (!r_.fakturiraniObjekt.trimmed().isEmpty()) {
        // The invoiced object is an additional document of type 130, its scheme on the ID.
        otvori("cac:AdditionalDocumentReference");
        komentar("[BT-18] Identifikator fakturiranog objekta");
        otvori("cbc:ID");
        if (!r_.shemaFakturiranogObjekta.trimmed().isEmpty())
            atribut("schemeID", r_.shemaFakturiranogObjekta.trimmed());
        w_.writeCharacters(r_.fakturiraniObjekt.trimmed());
        zatvori();
        w_.writeTextElement(QStringLiteral("cbc:DocumentTypeCode"), QStringLiteral("130"));
        zatvori();
    }
    // Each attachment is embedded in the XML as Base64, which makes it about a third larger than
    // its bytes. The MIME type is fixed, so the list has to hold PDF documents.
    for (const PrilogERacuna& p : r_.prilozi) {
        komentar("[BG-24] DODATNI POPRATNI DOKUMENTI");
        otvori("cac:AdditionalDocumentReference");
        tekst("[BT-122] Referenca popratnog dokumenta", "cbc:ID", p.naziv);
        otvori("cac:Attachment");
        komentar("[BT-125] Priloženi dokument");
        otvori("cbc:EmbeddedDocumentBinaryObject");
        atribut("mimeCode", QStringLiteral("application/pdf"));
        atribut("encodingCode", QStringLiteral("base64"));
        atribut("filename", p.naziv);
        w_.writeCharacters(QString::fromLatin1(p.sadrzaj.toBase64()));
        zatvori();
        zatvori();
        zatvori();
    }
    // The last element differs by document type: the tender reference takes its CreditNote
    // position here, and an Invoice gets its project.
    if (cn)
        referenca("cac:OriginatorDocumentReference", nadmetanje, r_.javnoNadmetanje);
    else
        referenca("cac:ProjectReference", "[BT-11] Referenca projekta", r_.projekt);
}

// Writes the code without a blank check, so the caller decides about a missing country: the seller
// falls back to "HR", and the buyer's whole country element is left out.
void Pisac::drzava(const QString& oznaka) {
    otvori("cbc:IdentificationCode");
    atribut("listAgencyID", QStringLiteral("6"));
    atribut("listAgencyName", QStringLiteral("United Nations Economic Commission for Europe"));
    atribut("listID", QStringLiteral("ISO3166-1"));
    atribut("listName", QStringLiteral("Country"));
    atribut("listSchemeURI",
            QStringLiteral("urn:oasis:names:specification:ubl:codelist:gc:CountryIdentificationCode-2.0"));
    atribut("listURI", QLatin1String(kListaDrzava));
    atribut("listVersionID", QStringLiteral("0.3"));
    atribut("name", QStringLiteral("String"));
    w_.writeCharacters(oznaka);
    zatvori();
}

// Writes the seller: electronic address, identifier, name, postal address, tax scheme, legal
// entity and contacts. The order inside the Party element is fixed by the schema too.
void Pisac::prodavatelj() {
    const StrankaERacuna& p = r_.prodavatelj;
    komentar("[BG-4] PRODAVATELJ");
    otvori("cac:AccountingSupplierParty");
    otvori("cac:Party");
    // The GLN identifies the seller if there is one, except towards a public buyer, where the OIB
    // is used even though a GLN exists. The buyer section applies the same rule, so both parties
    // are addressed in the same way whenever both have a GLN.
    const bool poOIB = p.gln.trimmed().isEmpty() || r_.javniNarucitelj;
    if (poOIB && !p.oib.trimmed().isEmpty()) {
        komentar("[BT-34] Elektronička adresa u AMS - OIB dobavljaca");
        otvori("cbc:EndpointID");
        atribut("schemeID", QStringLiteral("9934"));
        w_.writeCharacters(p.oib);
        zatvori();
        otvori("cac:PartyIdentification");
        // The identifier joins scheme and number in one text: scheme "9934" with number
        // "12345678901" gives "9934:12345678901". The GLN branch puts its scheme in an attribute
        // instead.
        tekst("[BT-29] Identifikator prodavatelja", "cbc:ID", p.oznakaSheme + QLatin1Char(':') + p.oib);
        zatvori();
    } else if (!poOIB) {
        komentar("[BT-34] Elektronička adresa u AMS - GLN dobavljaca");
        otvori("cbc:EndpointID");
        atribut("schemeID", QStringLiteral("0088"));
        w_.writeCharacters(p.gln);
        zatvori();
        otvori("cac:PartyIdentification");
        komentar("[BT-29] Identifikator prodavatelja");
        otvori("cbc:ID");
        atribut("schemeID", QStringLiteral("0088"));
        w_.writeCharacters(p.gln);
        zatvori();
        zatvori();
    }
    if (!p.naziv.trimmed().isEmpty()) {
        otvori("cac:PartyName");
        tekst("[BT-28] Trgovački naziv prodavatelja", "cbc:Name", p.naziv);
        zatvori();
    }
    komentar("[BG-5] POŠTANSKA ADRESA PRODAVATELJA");
    otvori("cac:PostalAddress");
    // The fallback "bb" keeps the street element in the address when no street is entered.
    tekst("[BT-35] Prvi redak adrese", "cbc:StreetName",
          p.ulica.trimmed().isEmpty() ? QStringLiteral("bb") : p.ulica);
    tekst("[BT-36] Dodatni redak adrese", "cbc:AdditionalStreetName", p.dodatakUlici);
    tekst("[BT-37] Grad prodavatelja", "cbc:CityName", p.grad);
    tekst("[BT-38] Poštanski broj prodavatelja", "cbc:PostalZone", p.postanskiBroj);
    if (!p.adresaUJednojLiniji.trimmed().isEmpty()) {
        otvori("cac:AddressLine");
        tekst("[BT-162] 3. redak adrese prodavatelja", "cbc:Line", p.adresaUJednojLiniji);
        zatvori();
    }
    otvori("cac:Country");
    komentar("[BT-40] Kod države prodavatelja");
    drzava(p.drzava.isEmpty() ? QStringLiteral("HR") : p.drzava);
    zatvori();
    zatvori();
    otvori("cac:PartyTaxScheme");
    // A seller in the VAT system gets the VAT scheme and a number prefixed with the country code.
    // A seller outside it, or a document outside the scope of VAT, gets the bare number under the
    // scheme "FRE".
    if (r_.prodavateljUSustavuPDV && !r_.izvanPodrucjaPDV()) {
        if (!p.vatDrzava.isEmpty() && !p.oib.isEmpty())
            tekst("[BT-31] Identifikator prodavatelja za PDV", "cbc:CompanyID", p.vatDrzava + p.oib);
        komentar("[BT-32] Identifikator porezne registracije prodavatelja");
        shema("cac:TaxScheme", QStringLiteral("VAT"));
    } else {
        tekst("[BT-31] Identifikator prodavatelja za PDV", "cbc:CompanyID", p.oib);
        komentar("[BT-32] Identifikator porezne registracije prodavatelja");
        shema("cac:TaxScheme", QStringLiteral("FRE"));
    }
    zatvori();
    otvori("cac:PartyLegalEntity");
    tekst("[BT-27] Ime prodavatelja", "cbc:RegistrationName", p.puniNaziv);
    // The registration number of the legal entity carries the country prefix regardless of the VAT
    // branch chosen above.
    if (!p.vatDrzava.isEmpty() && !p.oib.isEmpty())
        tekst("[BT-30] Identifikator pravne registracije prodavatelja", "cbc:CompanyID", p.vatDrzava + p.oib);
    tekst("[BT-33] Dodoatni pravni podaci prodavatelja", "cbc:CompanyLegalForm", p.pravniPodaci);
    zatvori();
    // The three fields are joined just to test them together: one non-blank field is enough to
    // open the contact, and the blank ones are skipped inside it.
    if (!(p.kontaktIme + p.kontaktTelefon + p.kontaktEmail).trimmed().isEmpty()) {
        komentar("[BG-6] Kontakt prodavatelja");
        otvori("cac:Contact");
        tekst("[BT-41] Kontakt prodavatelja", "cbc:Name", p.kontaktIme);
        tekst("[BT-42] Telefonski broj prodavatelja", "cbc:Telephone", p.kontaktTelefon);
        tekst("[BT-43] Kontakt mail prodavatelja", "cbc:ElectronicMail", p.kontaktEmail);
        zatvori();
    }
    // Closes the Party first, because the SellerContact with the operator's data is its sibling
    // within AccountingSupplierParty and not a part of it.
    zatvori();
    otvori("cac:SellerContact");
    tekst("[HR-BT-5] OIB operatera", "cbc:ID", r_.oibOperatera);
    tekst("[HR-BT-4] Oznaka operatera prodavatelja", "cbc:Name", r_.oznakaOperatera);
    zatvori();
    zatvori();
}

// Mirrors the seller section, with additions for foreign buyers and for a business unit of the
// buyer.
void Pisac::kupac() {
    const StrankaERacuna& k = r_.kupac;
    const bool strani = k.strani();
    // Builds a suffix that names the business unit and stays empty without one. It is appended to
    // the party identifier but not to the electronic address, which remains that of the whole
    // buyer.
    const QString jedinica = k.poslovnaJedinica.trimmed().isEmpty()
                                 ? QString()
                                 : QStringLiteral("::HR99:") + k.poslovnaJedinica.trimmed();
    const char* komentarID = jedinica.isEmpty()
                                 ? "[BT-46] Identifikator kupca"
                                 : "[BT-46] Identifikator kupca - identifikator poslovne jedinice";
    komentar("[BG-7] KUPAC");
    otvori("cac:AccountingCustomerParty");
    otvori("cac:Party");
    const bool poOIB = k.gln.trimmed().isEmpty() || r_.javniNarucitelj;
    if (poOIB && !k.oib.trimmed().isEmpty()) {
        komentar("[BT-49] Elektronička adresa kupca upisana u AMS - OIB kupca");
        otvori("cbc:EndpointID");
        // Every electronic address names its scheme; a foreign buyer's is given with its data.
        atribut("schemeID", strani ? k.oznakaSheme : QStringLiteral("9934"));
        w_.writeCharacters(k.oib);
        zatvori();
        otvori("cac:PartyIdentification");
        // A domestic buyer with scheme "9934", number "12345678901" and unit "7" gives
        // "9934:12345678901::HR99:7". For a foreign buyer the scheme is left off, so the text
        // starts with the number itself.
        tekst(komentarID, "cbc:ID", (strani ? k.oib : k.oznakaSheme + QLatin1Char(':') + k.oib) + jedinica);
        zatvori();
    } else if (!poOIB) {
        komentar("[BT-49] Elektronička adresa kupca upisana u AMS - GLN kupca");
        otvori("cbc:EndpointID");
        atribut("schemeID", QStringLiteral("0088"));
        w_.writeCharacters(k.gln);
        zatvori();
        otvori("cac:PartyIdentification");
        komentar(komentarID);
        otvori("cbc:ID");
        atribut("schemeID", QStringLiteral("0088"));
        w_.writeCharacters(k.gln + jedinica);
        zatvori();
        zatvori();
    }
    if (!k.naziv.trimmed().isEmpty()) {
        otvori("cac:PartyName");
        tekst("[BT-45] Trgovački naziv kupca", "cbc:Name", k.naziv);
        zatvori();
    }
    komentar("[BG-8] POŠTANSKA ADRESA KUPCA");
    otvori("cac:PostalAddress");
    // The buyer's street comes from the one-line address, whereas the seller's comes from the
    // separate street field.
    tekst("[BT-50] Prvi redak adrese kupca", "cbc:StreetName", k.adresaUJednojLiniji);
    tekst("[BT-52] Grad kupca", "cbc:CityName", k.grad);
    tekst("[BT-53] Poštanski broj kupca", "cbc:PostalZone", k.postanskiBroj);
    // No default country is assumed for a buyer; without one the element is omitted.
    if (!k.drzava.trimmed().isEmpty()) {
        otvori("cac:Country");
        komentar("[BT-55] Šifra države kupca");
        drzava(k.drzava);
        zatvori();
    }
    zatvori();
    // A document not subject to VAT names no buyer's VAT identifier, and a tax scheme without
    // its identifier is not written.
    if (!r_.izvanPodrucjaPDV()) {
        otvori("cac:PartyTaxScheme");
        if (!k.vatDrzava.isEmpty() && !k.oib.isEmpty())
            tekst("[BT-48] Identifikator kupca za PDV", "cbc:CompanyID",
                  identifikatorZaPDV(k.vatDrzava, k.oib));
        shema("cac:TaxScheme", QStringLiteral("VAT"));
        zatvori();
    }
    otvori("cac:PartyLegalEntity");
    tekst("[BT-44] Ime naziv kupca", "cbc:RegistrationName", k.puniNaziv);
    tekst("[BT-47] Identifikator pravne registracije kupca", "cbc:CompanyID", k.oib);
    zatvori();
    // Same joint test as for the seller, so that no empty contact element is written.
    if (!(k.kontaktIme + k.kontaktTelefon + k.kontaktEmail).trimmed().isEmpty()) {
        komentar("[BG-9] KONTAKTNI PODACI KUPCA");
        otvori("cac:Contact");
        tekst("[BT-56] Kontakt kupca", "cbc:Name", k.kontaktIme);
        tekst("[BT-57] Telefonski broj za kontakt kupca", "cbc:Telephone", k.kontaktTelefon);
        tekst("[BT-58] Adresa ePošte za kontakt kupca", "cbc:ElectronicMail", k.kontaktEmail);
        zatvori();
    }
    zatvori();
    zatvori();
}

// The delivery date is the condition for the whole section: without a valid one the address, GLN
// and recipient aren't written either.
void Pisac::dostava() {
    if (!r_.datumIsporuke.isValid())
        return;
    komentar("[BG-13] PODACI O ISPORUCI");
    otvori("cac:Delivery");
    tekst("[BT-72] Datum isporuke", "cbc:ActualDeliveryDate", datum(r_.datumIsporuke));
    // Joined for the blank test alone. A country by itself is enough to open the address.
    const QString adresa = r_.dostavaAdresa + r_.dostavaGrad + r_.dostavaPostanskiBroj + r_.dostavaDrzava;
    if (!(adresa + r_.dostavaGLN).trimmed().isEmpty()) {
        otvori("cac:DeliveryLocation");
        if (!r_.dostavaGLN.trimmed().isEmpty()) {
            komentar("[BT-71] Identifikator lokacije isporuke");
            otvori("cbc:ID");
            atribut("schemeID", QStringLiteral("0088"));
            w_.writeCharacters(r_.dostavaGLN);
            zatvori();
        }
        if (!adresa.trimmed().isEmpty()) {
            komentar("[BG-15] ADRESA ISPORUKE");
            otvori("cac:Address");
            tekst("[BT-75] 1. redak adrese isporuke", "cbc:StreetName", r_.dostavaAdresa);
            tekst("[BT-77] Grad isporuke", "cbc:CityName", r_.dostavaGrad);
            tekst("[BT-78] Poštanski broj isporuke", "cbc:PostalZone", r_.dostavaPostanskiBroj);
            // The country is mandatory in a delivery address.
            otvori("cac:Country");
            tekst("[BT-80] Kod države isporuke", "cbc:IdentificationCode",
                  r_.dostavaDrzava.trimmed().isEmpty() ? QStringLiteral("HR") : r_.dostavaDrzava);
            zatvori();
            zatvori();
        }
        zatvori();
        // The recipient's name is written together with a location, so a name without any address
        // or GLN doesn't appear. DeliveryParty has to follow the closed DeliveryLocation.
        if (!r_.dostavaNaziv.trimmed().isEmpty()) {
            otvori("cac:DeliveryParty");
            otvori("cac:PartyName");
            tekst("[BT-70] Ime primatelja isporuke", "cbc:Name", r_.dostavaNaziv);
            zatvori();
            zatvori();
        }
    }
    zatvori();
}

// Writes how the document is to be paid. The payment means element is present in every document,
// while the bank account inside it and the terms after it depend on the data.
void Pisac::placanje() {
    komentar("[BG-16] UPUTE ZA PLAĆANJE");
    otvori("cac:PaymentMeans");
    komentar("[BT-81] Kod načina plaćanja");
    otvori("cbc:PaymentMeansCode");
    atribut("listAgencyName", QStringLiteral("RH"));
    atribut("listName", QStringLiteral("paymentmeanscode"));
    atribut("listSchemeURI", QStringLiteral("urn:hrubl:codelist:paymentmeanscode-1.1"));
    atribut("listURI", QLatin1String(kListaNacinaPlacanja));
    atribut("listVersionID", QStringLiteral("1.1"));
    // The code is mandatory in this element, so "30" is written when the document has none.
    w_.writeCharacters(r_.nacinPlacanja.trimmed().isEmpty() ? QStringLiteral("30") : r_.nacinPlacanja);
    zatvori();
    // The counterpart of the invoice's DueDate in the header; the schema places it right after the
    // code.
    if (r_.odobrenje && r_.datumDospijeca.isValid())
        tekst("[BT-9] Datum dospijeća plaćanja računa", "cbc:PaymentDueDate", datum(r_.datumDospijeca));
    tekst("[BT-82] Tekst načina plaćanja", "cbc:InstructionNote", r_.opisPlacanja);
    // Model and reference number form one text, so "HR00" and "123-45" give "HR00 123-45". The
    // model decides: without it the reference number isn't written.
    if (!r_.model.trimmed().isEmpty())
        tekst("[BT-83] Podaci o doznaci", "cbc:PaymentID", r_.model + QLatin1Char(' ') + r_.pozivNaBroj);
    if (!r_.iban.trimmed().isEmpty()) {
        komentar("[BG-17] KREDITNI TRANSFER");
        otvori("cac:PayeeFinancialAccount");
        tekst("[BT-84] Identifikator računa za plaćanje", "cbc:ID", r_.iban);
        otvori("cbc:CurrencyCode");
        atribut("listID", QStringLiteral("ISO 4217 Alpha"));
        atribut("listAgencyID", QStringLiteral("5"));
        atribut("listURI", QLatin1String(kListaValuta));
        w_.writeCharacters(r_.valuta);
        zatvori();
        zatvori();
    }
    zatvori();
    // PaymentTerms is a sibling that follows PaymentMeans, which is why it is written after the
    // closing call above.
    if (!r_.uvjetiPlacanja.trimmed().isEmpty()) {
        komentar("[BT-20] Uvjeti plaćanja");
        otvori("cac:PaymentTerms");
        w_.writeTextElement(QStringLiteral("cbc:Note"), r_.uvjetiPlacanja);
        zatvori();
    }
}

// Writes document discounts and charges as the same UBL element, told apart by ChargeIndicator.
// Discounts come from the computed amounts and charges straight from the invoice data.
void Pisac::popustiITroskovi() {
    for (const PopustDokumenta& p : iz_.popusti) {
        const PoreznaKategorija& k = p.kategorija;
        // Both values go into one arg call, which replaces the markers in a single pass. With two
        // chained calls a reason that itself contains "%2" would have the percentage inserted into
        // it.
        komentar(QStringLiteral("[BG-20] POPUSTI NA RAZINI DOKUMENTA %1 (Faktor množenja (Postotak): %2)")
                     .arg(p.razlog, QString::number(p.postotak)));
        otvori("cac:AllowanceCharge");
        tekst("Oznaka, da li se radi o trošku (true) ili popustu (false)", "cbc:ChargeIndicator",
              QStringLiteral("false"));
        tekst("[BT-97] Razlog popusta na razini dokumenta", "cbc:AllowanceChargeReason", p.razlog);
        tekst("[BT-94] Postotak popusta na razini dokumenta", "cbc:MultiplierFactorNumeric",
              iznosTekst(p.postotak));
        iznos("[BT-92] Iznos popusta na razini dokumenta", "cbc:Amount", p.iznos);
        iznos("[BT-93] Osnovica popusta na razini dokumenta", "cbc:BaseAmount", p.osnovica);
        komentar("Kategorija poreza");
        otvori("cac:TaxCategory");
        komentar("[BT-95] Kod kategorije PDV- a popusta na razini dokumenta");
        otvori("cbc:ID");
        atribut("schemeID", QStringLiteral("UN/ECE 5305"));
        atribut("schemeAgencyID", QStringLiteral("6"));
        atribut("schemeURI", QLatin1String(kLista5305));
        w_.writeCharacters(k.id);
        zatvori();
        tekst("[BT-96] Stopa PDV-a popusta na razini dokumenta", "cbc:Percent",
              QString::number(k.postotak()));
        tekst("[BT-98] Kod razloga popusta na razini dokumenta", "cbc:TaxExemptionReasonCode", k.kodRazloga);
        if (k.id != QLatin1String("S") && k.id != QLatin1String("Z"))
            tekst("[HR-BT-7] Razlog oslobođenja od PDV-a", "cbc:TaxExemptionReason", k.razlog);
        otvori("cac:TaxScheme");
        w_.writeTextElement(QStringLiteral("cbc:ID"), QStringLiteral("VAT"));
        w_.writeTextElement(QStringLiteral("cbc:TaxTypeCode"), QStringLiteral("ZeroRated"));
        zatvori();
        zatvori();
        zatvori();
    }
    // Charges follow the discounts. Consumption tax is explained by a fixed text in the comment,
    // other charges by the comment of their category.
    for (const TrosakZaglavlja& t : r_.troskovi) {
        const PoreznaKategorija& k = t.kategorija;
        komentar(
            QStringLiteral("[BG-21] TROŠKOVI NA RAZINI DOKUMENTA %1 (Faktor množenja (Postotak): %2)")
                .arg(k.vrsta == VrstaKategorije::PorezNaPotrosnju
                         ? QStringLiteral("Ukupno porez na potrošnju se kreira kao trošak na razini računa")
                         : k.komentar,
                     QString::number(t.postotak)));
        otvori("cac:AllowanceCharge");
        tekst("Oznaka, da li se radi o trošku (true) ili popustu (false)", "cbc:ChargeIndicator",
              QStringLiteral("true"));
        tekst("tekstalni unos", "cbc:AllowanceChargeReason", t.razlog);
        // Percentage and base belong together and are both left out for a charge given as a plain
        // amount. With 3 percent on a base of 100 the element gets 3.00 as the factor and 100.00
        // as the base, next to the amount.
        if (t.postotak != 0)
            tekst("[BT-101] Postotak troška na razini dokumenta", "cbc:MultiplierFactorNumeric",
                  iznosTekst(t.postotak));
        iznos("[BT-99] Iznos troška na razini dokumenta", "cbc:Amount", t.iznos);
        if (t.postotak != 0)
            iznos("[BT-100] Osnovica troška na razini dokumenta", "cbc:BaseAmount", t.osnovica);
        otvori("cac:TaxCategory");
        komentar("[BT-102] Kod kategorije PDV- a troška na razini dokumenta");
        otvori("cbc:ID");
        atribut("schemeID", QStringLiteral("UN/ECE 5305"));
        atribut("schemeAgencyID", QStringLiteral("6"));
        atribut("schemeURI", QLatin1String(kLista5305));
        w_.writeCharacters(k.id);
        zatvori();
        tekst("[HR-BT-6] HR Oznaka porezne kategorije", "cbc:Name", k.oznaka);
        tekst("[BT-103] Stopa PDV-a troška na razini dokumenta", "cbc:Percent",
              QString::number(k.postotak()));
        if (k.id != QLatin1String("S") && k.id != QLatin1String("Z"))
            tekst("[HR-BT-7] Razlog oslobođenja od PDV-a", "cbc:TaxExemptionReason", k.razlog);
        otvori("cac:TaxScheme");
        w_.writeTextElement(QStringLiteral("cbc:ID"), QStringLiteral("VAT"));
        w_.writeTextElement(QStringLiteral("cbc:TaxTypeCode"), QStringLiteral("ZeroRated"));
        zatvori();
        zatvori();
        zatvori();
    }
}

// Writes the VAT total with one subtotal for each row of the breakdown, using the general category
// codes. The national codes of the same categories are in the extension.
void Pisac::porezi() {
    otvori("cac:TaxTotal");
    iznos("[BT-110] Ukupni iznos PDV-a", "cbc:TaxAmount", iz_.pdv);
    for (const RedRaspodjele& red : iz_.raspodjela) {
        const PoreznaKategorija& k = red.kategorija;
        komentar(QStringLiteral("[BG-23] RASPODJELA PDV-A ( %1: %2 - %3)")
                     .arg(k.komentar, k.id, QString::number(k.postotak())));
        otvori("cac:TaxSubtotal");
        iznos("[BT-116] Iznos osnovice kategorije PDV-a", "cbc:TaxableAmount", red.oporezivo);
        iznos("[BT-117] Iznos poreza kategorije PDV-a", "cbc:TaxAmount", red.porez);
        komentar("Kategorije poreza");
        otvori("cac:TaxCategory");
        komentar("[BT-118] Identifikator kategorije PDV-a");
        otvori("cbc:ID");
        atribut("schemeID", QStringLiteral("UN/ECE 5305"));
        atribut("schemeAgencyID", QStringLiteral("6"));
        atribut("schemeURI", QLatin1String(kLista5305));
        w_.writeCharacters(k.id);
        zatvori();
        // Outside the scope of VAT a breakdown has no rate.
        if (k.id != QLatin1String("O"))
            tekst("[BT-119] Stopa kategorije PDV-a", "cbc:Percent", QString::number(k.postotak()));
        tekst("[BT-121] Kod razloga za oslobođenje od PDV-a", "cbc:TaxExemptionReasonCode", k.kodRazloga);
        // Same exclusion as in the extension: standard-rated and zero-rated rows carry no reason
        // text, though the reason code above is written if the category has one.
        if (k.id != QLatin1String("S") && k.id != QLatin1String("Z"))
            tekst("[BT-120] Tekst razloga za oslobođenje od PDV-a", "cbc:TaxExemptionReason", k.razlog);
        komentar("Porezna shema");
        otvori("cac:TaxScheme");
        tekst("Naziv porezne sheme", "cbc:ID", QStringLiteral("VAT"));
        zatvori();
        zatvori();
        zatvori();
    }
    zatvori();
    // A foreign-currency invoice states its VAT total in the VAT currency as well.
    if (!r_.valutaPoreza.isEmpty() && r_.valutaPoreza != r_.valuta) {
        // This second total holds the amount alone, without subtotals. The elements in between
        // stay in the document currency.
        otvori("cac:TaxTotal");
        // The rate is applied as VAT currency per unit of document currency, and the product is
        // rounded afterwards. VAT of 25.00 at a rate of 0.85 gives 21.25.
        iznos("[BT-111] Ukupni iznos PDV-a u valuti obračuna PDV-a", "cbc:TaxAmount",
              iz_.pdv * r_.tecajValutePoreza, r_.valutaPoreza);
        zatvori();
    }
}

// Copies the computed totals without any arithmetic of its own, so the relations between them are
// settled in the amounts class. Discount and charge totals appear even when they are zero.
void Pisac::ukupno() {
    komentar("[BG-22] Ukupni iznosi na razini dokumenta");
    otvori("cac:LegalMonetaryTotal");
    iznos("[BT-106] Zbroj neto iznosa stavki računa", "cbc:LineExtensionAmount", iz_.zbrojStavki);
    iznos("[BT-109] Ukupni iznos računi bez PDV-a", "cbc:TaxExclusiveAmount", iz_.bezPDV);
    iznos("[BT-112] Ukupni iznos računa s PDV-om", "cbc:TaxInclusiveAmount", iz_.sPDV);
    iznos("[BT-107] Zbroj popusta na razini dokumenta", "cbc:AllowanceTotalAmount", iz_.popustiUkupno);
    iznos("[BT-108] Zbroj troškova na razini dokumenta", "cbc:ChargeTotalAmount", iz_.troskoviUkupno);
    // The prepaid amount is optional and is left out when nothing was paid in advance; the payable
    // amount after it is written in any case.
    if (iz_.placenoUnaprijed != 0)
        iznos("[BT-113] Plaćen iznos", "cbc:PrepaidAmount", iz_.placenoUnaprijed);
    iznos("[BT-115] Iznos koji dospjeva za plaćanje", "cbc:PayableAmount", iz_.zaPlatiti);
    zatvori();
}

void Pisac::stavke() {
    for (int i = 0; i < r_.stavke.size(); ++i)
        stavka(i);
}

// Writes one line. The text and quantities come from the invoice and the money from the computed
// amounts, both taken at the same index, so the two lists must have the same length and order.
void Pisac::stavka(int i) {
    const StavkaERacuna& s = r_.stavke[i];
    const IznosStavke& iz = iz_.stavke[i];
    const bool cn = r_.odobrenje;
    const bool povratna = s.kategorija.vrsta == VrstaKategorije::PovratnaNaknada;
    komentar(povratna ? "[BG-25] STAVKE RAČUNA - POVRATNA NAKNADA" : "[BG-25] STAVKE RAČUNA");
    otvori(cn ? "cac:CreditNoteLine" : "cac:InvoiceLine");
    // The line number is the position in the list starting at 1, so it is unique within the
    // document and doesn't depend on any stored number.
    tekst("[BT-126] Identifikator stavke računa", "cbc:ID", QString::number(i + 1));
    tekst("[BT-127] Napomena stavke računa", "cbc:Note", s.napomena);
    komentar("[BT-129] Obračunata količina [BT-130] Kod jedinice mjere obračunate količine");
    otvori(cn ? "cbc:CreditedQuantity" : "cbc:InvoicedQuantity");
    atribut("unitCode", s.jedinicaMjere);
    // Three decimals are written whatever the unit: 2.5 becomes "2.500".
    w_.writeCharacters(QString::number(s.kolicina, 'f', 3));
    zatvori();
    iznos("[BT-131] Neto iznos stavke računa", "cbc:LineExtensionAmount", iz.iznos);
    if (!s.otpremnica.trimmed().isEmpty() && !s.otpremnicaRbr.trimmed().isEmpty()) {
        otvori("cac:DespatchLineReference");
        w_.writeTextElement(QStringLiteral("cbc:LineID"), QStringLiteral("st-otp-") + s.otpremnicaRbr);
        otvori("cac:DocumentReference");
        tekst("[HR-BT-10] Referenca otpremnice na stavci računa", "cbc:ID", s.otpremnica);
        zatvori();
        zatvori();
    }
    // The computed discount decides, not the percentage. A discount entered as an amount has a
    // percentage of 0 and is written without the factor, but still with its amount and base.
    if (iz.popust != 0) {
        komentar("[BG-27] POPUSTI NA STAVCI RAČUNA");
        otvori("cac:AllowanceCharge");
        w_.writeTextElement(QStringLiteral("cbc:ChargeIndicator"), QStringLiteral("false"));
        tekst("[BT-140] Kod razloga popusta na stavci računa", "cbc:AllowanceChargeReasonCode",
              QStringLiteral("95"));
        tekst("[BT-139] Razlog popusta na stavci računa", "cbc:AllowanceChargeReason",
              QStringLiteral("Popust"));
        if (s.popustPosto != 0)
            tekst("[BT-138] Postotak popusta na stavci računa", "cbc:MultiplierFactorNumeric",
                  iznosTekst(s.popustPosto));
        iznos("[BT-136] Iznos popusta na stavci računa", "cbc:Amount", iz.popust);
        iznos("[BT-137] Osnovica iznosa popusta na stavci računa", "cbc:BaseAmount", iz.osnovicaPopusta);
        zatvori();
    }
    komentar("[BG-31] PODACI O ARTIKLU (STAVKE RAČUNA)");
    otvori("cac:Item");
    tekst("[BT-154] Opis artikla ili usluge", "cbc:Description", s.opis);
    // The name is cut to its first 100 characters, while the description above is written in full.
    tekst("[BT-153] Naziv artikla ili usluge", "cbc:Name", s.naziv.left(100));
    // The barcode comes first and the catalogue mark stands in for it.
    const QString kupcev = !s.barkod.trimmed().isEmpty() ? s.barkod : s.kataloskaOznaka;
    if (!kupcev.trimmed().isEmpty()) {
        otvori("cac:BuyersItemIdentification");
        tekst("[BT-156] Kupčev identifikator artikla", "cbc:ID", kupcev);
        zatvori();
    }
    // The seller's identifier repeats the buyer's when there is one and falls back to the item
    // code otherwise. With a blank barcode, catalogue mark "K-1" and code "55", both elements read
    // "K-1"; without the catalogue mark there is just a seller's identifier, "55".
    const QString prodavateljev = !kupcev.trimmed().isEmpty() ? kupcev : s.sifra;
    if (!prodavateljev.trimmed().isEmpty()) {
        otvori("cac:SellersItemIdentification");
        tekst("[BT-155] Prodavateljev identifikator artikla", "cbc:ID", prodavateljev);
        zatvori();
    }
    // A shorter barcode is not presented as a standard identifier: seven characters give none,
    // eight do. It still appears in the two identifiers above.
    if (s.barkod.trimmed().size() > 7) {
        otvori("cac:StandardItemIdentification");
        komentar("[BT-157] Standardni identifikator artikla");
        otvori("cbc:ID");
        atribut("schemeID", QStringLiteral("0160"));
        w_.writeCharacters(s.barkod.trimmed());
        zatvori();
        zatvori();
    }
    if (!s.kpd.trimmed().isEmpty()) {
        otvori("cac:CommodityClassification");
        komentar("[BT-158] Identifikator klasifikacije artikla");
        otvori("cbc:ItemClassificationCode");
        atribut("listID", QStringLiteral("CG"));
        w_.writeCharacters(s.kpd.trimmed());
        zatvori();
        zatvori();
    }
    // The tax category has to stand between the classification and the additional properties in
    // the schema's order of an item.
    kategorijaStavke(s.kategorija);
    // Packaging with a return fee is noted as a property of the item, with the quantity in the
    // name and the amount as the value. It is information next to the line's amounts and is
    // written without a currency.
    if (s.ambalaza()) {
        otvori("cac:AdditionalItemProperty");
        w_.writeTextElement(QStringLiteral("cbc:Name"),
                            QStringLiteral("Povratna naknada x ") + iznosTekst(s.ambalazaKolicina));
        w_.writeTextElement(QStringLiteral("cbc:Value"), iznosTekst(s.ambalazaIznos));
        zatvori();
    }
    zatvori();
    komentar("[BG-29] POJEDINOSTI CIJENE");
    otvori("cac:Price");
    komentar("[BT-146] Neto cijena artikla");
    otvori("cbc:PriceAmount");
    atribut("currencyID", r_.valuta);
    // Six decimals keep the price consistent with the line amount. With quantity 3 and a price of
    // 1.333333 the product rounds to 4.00, whereas a price of 1.33 would give 3.99. The flag on
    // the invoice chooses the two-decimal form.
    w_.writeCharacters(r_.cijenaNaDvijeDecimale ? iznosTekst(iz.cijena) : QString::number(iz.cijena, 'f', 6));
    zatvori();
    komentar(
        "[BT-149] Jedinična količina za cijenu artikla [BT-150] Kod jedinice mjere za jedinična količinu za "
        "cijenu artikla");
    // The price applies to one unit, in the same unit of measure as the invoiced quantity, so
    // quantity times price needs no further factor.
    otvori("cbc:BaseQuantity");
    atribut("unitCode", s.jedinicaMjere);
    w_.writeCharacters(QStringLiteral("1"));
    zatvori();
    zatvori();
    zatvori();
}

// Writes the VAT category of a line. As in the breakdown, a category outside the scope of VAT
// ("O") has no rate.
void Pisac::kategorijaStavke(const PoreznaKategorija& k) {
    komentar("[BG-30] PODACI O PDV-u STAVKE RAČUNA");
    otvori("cac:ClassifiedTaxCategory");
    tekst("[BT-151] Kod kategorije PDV- a stavke računa", "cbc:ID", k.id);
    tekst("[HR-BT-12] Oznaka porezne kategorije artikla", "cbc:Name", k.oznaka);
    if (k.id != QLatin1String("O"))
        tekst("[BT-152] Stopa PDV-a", "cbc:Percent", QString::number(k.postotak()));
    tekst("[HR-BT-14] Kod razloga oslobođenja od PDV- a stavke računa", "cbc:TaxExemptionReasonCode",
          k.kodRazloga);
    // The reason is left out for standard-rated lines alone, so a zero-rated line keeps its reason
    // if the category has one.
    if (k.id != QLatin1String("S"))
        tekst("[HR-BT-13] Razlog oslobođenja od PDV-a stavke računa", "cbc:TaxExemptionReason", k.razlog);
    shema("cac:TaxScheme", QStringLiteral("VAT"));
    zatvori();
}

} // namespace

// The entry point. On missing data the result holds the list and a message and its XML stays
// empty; otherwise the XML is filled and the message stays empty.
RezultatERacuna NapraviERacun(const ERacun& racun) {
    RezultatERacuna rez;
    const QString nedostaje = NedostajuciPodaciERacuna(racun);
    // Checked before anything is computed or written, so a refused invoice doesn't leave a partial
    // document in the result.
    if (!nedostaje.isEmpty()) {
        rez.nedostaje = nedostaje;
        rez.greska = PorukaNedostajucihPodataka(nedostaje, true);
        return rez;
    }
    const IznosiERacuna iznosi = IznosiERacuna::Izracunaj(racun);
    // The writer is a temporary that lives until the end of this statement, and the invoice, the
    // amounts and the result all outlast it.
    Pisac(racun, iznosi, rez.xml).Dokument();
    return rez;
}

} // namespace einvoice::zapis
