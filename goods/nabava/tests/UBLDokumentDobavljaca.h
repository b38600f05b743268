#pragma once

#include <QString>

// A supplier's e-invoice documents as UBL text, for the suites that read them into receipts.

// The XML declaration and the opening root element (Invoice, CreditNote) with its namespaces.
inline QString ublPocetak(const QString& korijen) {
    return QString::fromUtf8(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1 "
               "xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:%1-2\" "
               "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
               "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">")
        .arg(korijen);
}

// The supplier (OIB 98765432106, named as given) and the buyer Skladište d.o.o. (OIB 12345678903).
inline QString ublStrane(const QString& dobavljac) {
    return QString::fromUtf8(
               "<cac:AccountingSupplierParty><cac:Party><cbc:EndpointID "
               "schemeID=\"9934\">98765432106</cbc:EndpointID>"
               "<cac:PartyLegalEntity><cbc:RegistrationName>%1</cbc:RegistrationName>"
               "</cac:PartyLegalEntity></cac:Party></cac:AccountingSupplierParty>"
               "<cac:AccountingCustomerParty><cac:Party><cbc:EndpointID "
               "schemeID=\"9934\">12345678903</cbc:EndpointID>"
               "<cac:PartyLegalEntity><cbc:RegistrationName>Skladište d.o.o.</cbc:RegistrationName>"
               "</cac:PartyLegalEntity></cac:Party></cac:AccountingCustomerParty>")
        .arg(dobavljac);
}

// Credit note O-3 of the given date: ten pieces of the given item at 1.20 EUR taken back, 12.00 EUR
// and 3.00 EUR of VAT at 25 %, 15.00 EUR in all.
inline QString ublOdobrenje(const QString& datum, const QString& dobavljac, const QString& naziv,
                            const QString& sifra) {
    return ublPocetak("CreditNote") +
           QString::fromUtf8("<cbc:ID>O-3</cbc:ID><cbc:IssueDate>%1</cbc:IssueDate>"
                             "<cbc:CreditNoteTypeCode>381</cbc:CreditNoteTypeCode>")
               .arg(datum) +
           ublStrane(dobavljac) +
           QString::fromUtf8(
               "<cac:TaxTotal><cbc:TaxAmount currencyID=\"EUR\">3.00</cbc:TaxAmount><cac:TaxSubtotal>"
               "<cbc:TaxableAmount currencyID=\"EUR\">12.00</cbc:TaxableAmount><cbc:TaxAmount "
               "currencyID=\"EUR\">3.00</cbc:TaxAmount><cac:TaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>25"
               "</cbc:Percent><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:TaxCategory>"
               "</cac:TaxSubtotal></cac:TaxTotal>"
               "<cac:LegalMonetaryTotal><cbc:LineExtensionAmount "
               "currencyID=\"EUR\">12.00</cbc:LineExtensionAmount>"
               "<cbc:TaxInclusiveAmount "
               "currencyID=\"EUR\">15.00</cbc:TaxInclusiveAmount></cac:LegalMonetaryTotal>"
               "<cac:CreditNoteLine><cbc:ID>1</cbc:ID><cbc:CreditedQuantity "
               "unitCode=\"H87\">10</cbc:CreditedQuantity>"
               "<cbc:LineExtensionAmount currencyID=\"EUR\">12.00</cbc:LineExtensionAmount>"
               "<cac:Item><cbc:Name>%1</cbc:Name><cac:SellersItemIdentification><cbc:ID>%2</cbc:ID>"
               "</cac:SellersItemIdentification><cac:ClassifiedTaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>25"
               "</cbc:Percent><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:ClassifiedTaxCategory>"
               "</cac:Item><cac:Price><cbc:PriceAmount currencyID=\"EUR\">1.20</cbc:PriceAmount></cac:Price>"
               "</cac:CreditNoteLine></CreditNote>")
               .arg(naziv, sifra);
}
