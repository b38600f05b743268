/*
 * Builds the text of a small UBL document from a plain record of values, so a test changes just
 * the fields it cares about and passes the record to xmlUvoza. The function keeps no state and
 * touches neither files nor the database. Values go into the XML as they are, without escaping, so
 * a name containing & or < would make the document malformed.
 */
#pragma once

// A small UBL invoice or credit note with the data the registers read, for the tests that
// import documents.

#include <QString>

namespace einvoice::test {

struct DokumentUvoza {
    // Becomes the root element, part of its namespace and the prefix of the type code element.
    // "CreditNote" selects code 381; any other value gets 380.
    QString korijen = "Invoice";
    QString broj = "7-PJ1-1";
    QString datum = "2026-03-02";
    QString dobavljac = "98765432106";
    QString shemaDobavljaca = "9934";
    QString nazivDobavljaca = "Dobavljač d.d.";
    // Carries the HR prefix, while the supplier's number above is bare, so an importer meets both
    // forms.
    QString kupac = "HR12345678903";
    QString nacin = "30";
    QString ukupno = "125.00";
};

// A small UBL invoice or credit note with the data the register reads.
inline QString xmlUvoza(const DokumentUvoza& d) {
    const QString ns = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:%1-2").arg(d.korijen);
    // All values are given in one arg() call, which replaces the markers in a single pass; with
    // chained calls, a value containing "%1" would itself be replaced.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<%1 xmlns=\"%2\""
               " xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\""
               " xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
               "<cbc:CustomizationID>urn:cen.eu:en16931:2017</cbc:CustomizationID>"
               "<cbc:ProfileID>P1</cbc:ProfileID>"
               "<cbc:ID>%3</cbc:ID><cbc:IssueDate>%4</cbc:IssueDate>"
               "<cbc:%1TypeCode>%9</cbc:%1TypeCode>"
               "<cac:AccountingSupplierParty><cac:Party><cbc:EndpointID schemeID=\"%11\">%5</cbc:EndpointID>"
               "<cac:PartyLegalEntity><cbc:RegistrationName>%6</cbc:RegistrationName></cac:PartyLegalEntity>"
               "</cac:Party></cac:AccountingSupplierParty>"
               "<cac:AccountingCustomerParty><cac:Party><cbc:EndpointID schemeID=\"9934\">%7</cbc:EndpointID>"
               "<cac:PartyLegalEntity><cbc:RegistrationName>Kupac "
               "d.o.o.</cbc:RegistrationName></cac:PartyLegalEntity>"
               "</cac:Party></cac:AccountingCustomerParty>"
               "<cac:PaymentMeans><cbc:PaymentMeansCode>%8</cbc:PaymentMeansCode></cac:PaymentMeans>"
               "<cac:LegalMonetaryTotal><cbc:TaxInclusiveAmount "
               "currencyID=\"EUR\">%10</cbc:TaxInclusiveAmount>"
               "<cbc:PayableAmount currencyID=\"EUR\">%10</cbc:PayableAmount></cac:LegalMonetaryTotal>"
               "</%1>")
        .arg(d.korijen, ns, d.broj, d.datum, d.dobavljac, d.nazivDobavljaca, d.kupac, d.nacin,
             d.korijen == "CreditNote" ? "381" : "380", d.ukupno, d.shemaDobavljaca);
}

} // namespace einvoice::test
