// The reader of incoming e-invoices: the documents of the writer (Croatian invoice, credit
// note), a plain European invoice, the tax breakdown by the receiving entity's VAT position,
// and hostile or foreign XML refused before anything is written.

#include "einvoice/razmjena/TeRacunFis2.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::razmjena;

namespace {

ado::TADOConnection& vezaCitaca() {
    return testsupport::connMain();
}

bool tablicaPostoji(const char* tablica) {
    return vezaCitaca()
               .ExecuteScalar(
                   QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = lower('%1')").arg(tablica))
               .toInt() > 0;
}

QString izGoldena(const char* ime) {
    QFile f(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/einvoice/tests/golden/" + ime);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ime;
    return QString::fromUtf8(f.readAll());
}

// A plain European invoice (no Croatian extension) with the given tax subtotals.
QString euRacun(const QString& podzbrojevi, const QString& ukupno) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\""
               " xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\""
               " xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
               "<cbc:ID>EU-77</cbc:ID><cbc:IssueDate>2026-04-10</cbc:IssueDate><cbc:DueDate>2026-05-10</"
               "cbc:DueDate>"
               "<cbc:InvoiceTypeCode>380</cbc:InvoiceTypeCode>"
               "<cac:AdditionalDocumentReference><cbc:ID>P1</cbc:ID><cac:Attachment>"
               "<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\" filename=\"a.pdf\"> SGVsbG8= "
               "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>"
               "<cac:AccountingSupplierParty><cac:Party><cbc:EndpointID "
               "schemeID=\"0088\">4000001000005</cbc:EndpointID>"
               "<cac:PartyTaxScheme><cbc:CompanyID>HR12345678903</cbc:CompanyID></cac:PartyTaxScheme>"
               "<cac:PartyLegalEntity><cbc:RegistrationName>Dobavljač "
               "GmbH</cbc:RegistrationName></cac:PartyLegalEntity>"
               "</cac:Party></cac:AccountingSupplierParty>"
               "<cac:AccountingCustomerParty><cac:Party>"
               "<cac:PartyLegalEntity><cbc:RegistrationName>Kupac "
               "d.o.o.</cbc:RegistrationName></cac:PartyLegalEntity>"
               "</cac:Party></cac:AccountingCustomerParty>"
               "<cac:TaxTotal>%1</cac:TaxTotal>"
               "<cac:LegalMonetaryTotal><cbc:LineExtensionAmount "
               "currencyID=\"EUR\">%2</cbc:LineExtensionAmount>"
               "<cbc:TaxInclusiveAmount "
               "currencyID=\"EUR\">%2</cbc:TaxInclusiveAmount></cac:LegalMonetaryTotal>"
               "<cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:InvoicedQuantity "
               "unitCode=\"H87\">4</cbc:InvoicedQuantity>"
               "<cbc:LineExtensionAmount currencyID=\"EUR\">%2</cbc:LineExtensionAmount>"
               "<cac:Item><cbc:Name>Usluga</cbc:Name></cac:Item></cac:InvoiceLine>"
               "</Invoice>")
        .arg(podzbrojevi, ukupno);
}

QString podzbroj(const char* kategorija, const char* stopa, const char* osnovica) {
    return QStringLiteral(
               "<cac:TaxSubtotal><cbc:TaxableAmount currencyID=\"EUR\">%3</cbc:TaxableAmount>"
               "<cbc:TaxAmount currencyID=\"EUR\">0.00</cbc:TaxAmount><cac:TaxCategory><cbc:ID>%1</cbc:ID>"
               "<cbc:Percent>%2</cbc:Percent></cac:TaxCategory></cac:TaxSubtotal>")
        .arg(kategorija, stopa, osnovica);
}

class TeRacunFis2Test : public ::testing::Test {
protected:
    QString ro;
    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(vezaCitaca());
        static int n = 0;
        ro =
            testsupport::connOwner()
                .ExecuteScalar(
                    QStringLiteral("INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj, USustavuPDVa) "
                                   "VALUES ('Citac %1 d.o.o.', 'Citac', '98765432106', 1) RETURNING ID")
                        .arg(++n))
                .toString();
        vezaCitaca().Execute("DROP TABLE IF EXISTS _tempERacuniKnjizenjeStavke");
    }

    struct Procitano {
        QString odgovor, xml, vrsta;
        QMap<QString, QString> polja; // "table.field" -> value ("" table: the field alone)
        QStringList stavke;           // name|quantity|amount of each line
        QStringList prilozi;
        QString norma, datum;
    };

    Procitano procitaj(const QString& xml, const QString& tablica, const QString& subjekt) {
        Procitano p;
        TeRacunFis2 citac(vezaCitaca(), subjekt, "", tablica, "", "", "", xml, QDateTime(), p.xml, p.odgovor,
                          p.vrsta);
        if (citac.qTempERacun->Active())
            for (citac.qTempERacun->First(); !citac.qTempERacun->Eof(); citac.qTempERacun->Next()) {
                const QString t = citac.qTempERacun->FieldByName("NasaBazaTablica").AsString();
                p.polja[(t.isEmpty() ? QString() : t + ".") +
                        citac.qTempERacun->FieldByName("NasaBazaPolje").AsString()] =
                    citac.qTempERacun->FieldByName("eRacunVrijednost").AsString();
            }
        if (tablicaPostoji("_tempERacuniKnjizenjeStavke")) {
            ado::TADOQuery s(nullptr, "s");
            s.SetConnection(&vezaCitaca());
            s.SQL.SetText(
                "SELECT eRacunNazivStavke || '|' || eRacunKolicina || '|' || eRacunUlazniIznosBezPDVa AS l "
                "FROM _tempERacuniKnjizenjeStavke ORDER BY RedniBroj::int");
            s.Open();
            for (s.First(); !s.Eof(); s.Next())
                p.stavke << s.FieldByName("l").AsString();
        }
        p.prilozi = citac.DodaciERacunaStr64;
        p.norma = citac.Norma();
        p.datum = citac.DatumDokumenta();
        return p;
    }
};

TEST_F(TeRacunFis2Test, ReadsTheWritersInvoiceIntoTheMappedFields) {
    const Procitano p = procitaj(izGoldena("konacni-racun.xml"), "FinancijskoURA", ro);
    ASSERT_EQ(p.odgovor, "");
    EXPECT_EQ(p.vrsta, "Invoice");
    EXPECT_EQ(p.norma, "HR");
    EXPECT_EQ(p.datum, "2026-03-01"); // the delivery date comes first
    const QMap<QString, QString> ocekivano{
        {"#OibKupca", "98765432106"}, // from HR + OIB of the buyer's tax scheme
        {"#SchemeKupca", "9934"},
        {"#OibDobavljaca", "12345678903"},
        {"#JedinstveniBrojRacuna", "18-PP1-1"},
        {"#PoslovniPartnerNaziv", "Drvo i Kamen d.o.o. za trgovinu"},
        {"#NazivKupca", "Gradnja Jadran d.d."},
        {"#Datum", "2026-03-02"},
        {"#DatumKnjizenja", "2026-03-01"},
        {"#VrstaDokumenta", "380"},
        {"#VrstaPoslovnogProcesa", "P1"},
        {"FakturiranjeZaglavlja.URValuta", "2026-03-17"},
        {"FakturiranjeZaglavlja.URUkupniIznos", "3750.00"},
        {"FakturiranjeZaglavlja.NabavniIznos", "3000.00"},
        {"FinancijskoURA.UkupniIznos", "3750.00"},
        {"FinancijskoURA.DatumValute", "2026-03-17"},
        {"FinancijskoUlazniERacuni.BrojRacuna", "18-PP1-1"},
        {"FinancijskoStavke.Potrazni", "3750.00"},
        {"FinancijskoURA.Osnovica25", "3000.00"},
        {"FinancijskoURA.Pretporez25MSO", "750.00"},
        {"FakturiranjeZaglavlja.UROsnovica22", "3000.00"},
        {"FakturiranjeZaglavlja.URPretporez22MSO", "750.00"},
    };
    for (auto it = ocekivano.begin(); it != ocekivano.end(); ++it)
        EXPECT_EQ(p.polja.value(it.key(), "<none>"), it.value()) << it.key().toStdString();
    EXPECT_FALSE(p.polja.contains("FinancijskoURA.Neoporezivo"));
    EXPECT_EQ(p.stavke, QStringList{"Građevinski radovi|1.000|3000.00"});
}

TEST_F(TeRacunFis2Test, ACreditNoteTakesItsDueDateAndLinesFromItsOwnElements) {
    const Procitano p = procitaj(izGoldena("odobrenje.xml"), "FinancijskoIzlazniERacuni", ro);
    ASSERT_EQ(p.odgovor, "");
    EXPECT_EQ(p.vrsta, "CreditNote");
    EXPECT_EQ(p.polja.value("FakturiranjeZaglavlja.URValuta"), "2026-03-17");
    EXPECT_EQ(p.polja.value("#VrstaDokumenta"), "381");
    EXPECT_EQ(p.polja.value("FinancijskoIRA.UkupanIznos"), "31.25");
    EXPECT_EQ(p.polja.value("FinancijskoIzlazniERacuni.Porez25"), "6.25");
    EXPECT_EQ(p.stavke, QStringList{"Daska hrastova|2.000|25.00"});
}

TEST_F(TeRacunFis2Test, APlainEuropeanInvoiceAndItsUntaxedAndReverseChargeParts) {
    const QString bezPdv = euRacun(podzbroj("E", "0", "40.00") + podzbroj("Z", "0", "60.00"), "100.00");
    Procitano p = procitaj(bezPdv, "FinancijskoURA", ro);
    ASSERT_EQ(p.odgovor, "");
    EXPECT_EQ(p.norma, "EU");
    EXPECT_EQ(p.datum, "2026-04-10");
    // The supplier's HR tax number wins over its GLN endpoint; a missing buyer endpoint
    // gives an empty OIB and no scheme row.
    EXPECT_EQ(p.polja.value("#OibDobavljaca"), "12345678903");
    EXPECT_EQ(p.polja.value("#SchemeDobavljaca"), "9934");
    EXPECT_EQ(p.polja.value("#OibKupca", "<none>"), "");
    EXPECT_FALSE(p.polja.contains("#SchemeKupca"));
    EXPECT_EQ(p.polja.value("FinancijskoURA.Neoporezivo"), "100");
    EXPECT_EQ(p.polja.value("FakturiranjeZaglavlja.URNeoporezivo"), "100");
    EXPECT_EQ(p.prilozi, QStringList{"SGVsbG8="});

    p = procitaj(euRacun(podzbroj("AE", "0", "1000.00"), "1000.00"), "FinancijskoURA", ro);
    ASSERT_EQ(p.odgovor, "");
    EXPECT_EQ(p.polja.value("FinancijskoURA.UkupniIznos"), "1250");
    EXPECT_EQ(p.polja.value("FinancijskoURA.Osnovica25"), "1000");
    EXPECT_EQ(p.polja.value("FinancijskoURA.Pretporez25MSO"), "250");
    EXPECT_EQ(p.polja.value("#PrijenostPorezneObveze"), "True");
    EXPECT_FALSE(p.polja.contains("FinancijskoURA.Neoporezivo"));

    // An entity outside the VAT system gets no tax rows.
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 0 WHERE ID = '" + ro + "'");
    p = procitaj(izGoldena("konacni-racun.xml"), "FinancijskoURA", ro);
    ASSERT_EQ(p.odgovor, "");
    EXPECT_FALSE(p.polja.contains("FinancijskoURA.Osnovica25"));
    EXPECT_EQ(p.polja.value("FinancijskoURA.UkupniIznos"), "3750.00");
}

// Two tax totals, as EN 16931 allows: one in the VAT accounting currency (amount only) before the
// one in the document currency with its breakdown; the breakdown is read whichever comes first.
// A negative untaxed base (a credit for exempt goods) is kept with its sign.
TEST_F(TeRacunFis2Test, TheBreakdownIsReadFromTheTaxTotalThatHasItAndNegativeBasesKeepTheirSign) {
    const QString dvaUkupna =
        euRacun("<cbc:TaxAmount currencyID=\"USD\">27.40</cbc:TaxAmount></cac:TaxTotal>"
                "<cac:TaxTotal><cbc:TaxAmount currencyID=\"EUR\">25.00</cbc:TaxAmount>" +
                    podzbroj("S", "25", "100.00"),
                "125.00");
    Procitano p = procitaj(dvaUkupna, "FinancijskoURA", ro);
    ASSERT_EQ(p.odgovor, "");
    EXPECT_EQ(p.polja.value("FinancijskoURA.Osnovica25"), "100.00");
    EXPECT_TRUE(p.polja.contains("FinancijskoURA.Pretporez25MSO"));

    p = procitaj(euRacun(podzbroj("E", "0", "-40.00"), "-40.00"), "FinancijskoURA", ro);
    ASSERT_EQ(p.odgovor, "");
    EXPECT_EQ(p.polja.value("FinancijskoURA.Neoporezivo"), "-40");
    EXPECT_EQ(p.polja.value("FakturiranjeZaglavlja.URNeoporezivo"), "-40");
}

TEST_F(TeRacunFis2Test, HostileOrForeignXmlIsRefusedAndNothingWritten) {
    QByteArray golem = izGoldena("konacni-racun.xml").toUtf8();
    golem.replace("<cbc:ProfileID>",
                  "<cbc:Note>" + QByteArray(50 * 1024 * 1024, 'a') + "</cbc:Note><cbc:ProfileID>");
    const QString racun = izGoldena("konacni-racun.xml");
    const auto sIznosom = [&racun](const char* iznos) {
        return QString(racun).replace(">3000.00</cbc:TaxableAmount>",
                                      QString(">") + iznos + "</cbc:TaxableAmount>");
    };
    const struct {
        const char* opis;
        QString xml;
        const char* poruka;
    } slucajevi[] = {
        {"an infinite amount", sIznosom("INF"), "XML dokument sadrži neispravan iznos (TaxableAmount: INF)"},
        {"an amount of -1e308", sIznosom("-1e308"), "neispravan iznos (TaxableAmount: -1e308)"},
        {"an amount of thirty digits", sIznosom("123456789012345678901234567890"),
         "neispravan iznos (TaxableAmount: 123456789012345678901234567890)"},
        {"no amount", sIznosom(""), "neispravan iznos (TaxableAmount: )"},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
         "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">&x;</Invoice>",
         "sadrži DTD"},
        {"billion laughs",
         "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"ha\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
         "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">&d;&d;&d;</Invoice>",
         "sadrži DTD"},
        {"50 MB", QString::fromUtf8(golem), "XML dokument je prevelik (50 MB; najviše 25 MB)"},
        {"wrong root",
         "<Order xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Order-2\"><ID>1</ID></Order>",
         "Dokument nije eRačun: korijenski element "
         "{urn:oasis:names:specification:ubl:schema:xsd:Order-2}Order"},
        {"wrong namespace", "<Invoice xmlns=\"urn:example:invoice\"><ID>1</ID></Invoice>",
         "Dokument nije eRačun: korijenski element {urn:example:invoice}Invoice"},
        {"not well-formed",
         "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"><cbc:ID>",
         "Nije moguće uvesti XML dokument.\r\n[Kreiranje e_računa] XML dokument je neispravan: "},
    };
    for (const auto& s : slucajevi) {
        vezaCitaca().Execute("DROP TABLE IF EXISTS _tempERacuniKnjizenjeStavke");
        vezaCitaca().Execute("DROP TABLE IF EXISTS _tempERacunMapping");
        QString xml, odgovor, vrsta;
        {
            TeRacunFis2 citac(vezaCitaca(), ro, "", "FinancijskoURA", "", "", "", s.xml, QDateTime(), xml,
                              odgovor, vrsta);
            EXPECT_TRUE(odgovor.contains(QString::fromUtf8(s.poruka)))
                << s.opis << ": " << odgovor.toStdString();
            EXPECT_TRUE(odgovor.startsWith("\r\n[Kreiranje e_računa] ")) << s.opis;
            EXPECT_FALSE(tablicaPostoji("_tempERacunMapping")) << s.opis;
            EXPECT_FALSE(tablicaPostoji("_tempERacuniKnjizenjeStavke")) << s.opis;
            EXPECT_TRUE(citac.DodaciERacunaStr64.isEmpty());
        }
    }
}

TEST_F(TeRacunFis2Test, ADtdIsRefusedInAnyEncodingOfTheFile) {
    const QString dtd = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE Invoice [<!ENTITY x SYSTEM "
                        "\"file:///etc/passwd\">]><Invoice "
                        "xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">&x;</Invoice>";
    QTemporaryDir dir;
    const struct {
        const char* opis;
        QByteArray sadrzaj;
    } slucajevi[] = {
        {"UTF-16 with its byte order mark",
         QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char*>(dtd.utf16()), dtd.size() * 2)},
        {"UTF-16 big-endian",
         [&dtd] {
             QByteArray b("\xfe\xff", 2);
             for (const QChar c : dtd) {
                 b += static_cast<char>(c.unicode() >> 8);
                 b += static_cast<char>(c.unicode() & 0xff);
             }
             return b;
         }()},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        ASSERT_EQ(s.sadrzaj.indexOf("<!DOCTYPE"), -1) << "the byte search alone would let it through";
        const QString put = dir.filePath("racun.xml");
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(s.sadrzaj);
        f.close();
        vezaCitaca().Execute("DROP TABLE IF EXISTS _tempERacunMapping");
        QString xml, odgovor, vrsta;
        TeRacunFis2 citac(vezaCitaca(), ro, "", "FinancijskoURA", "", "", put, "", QDateTime(), xml, odgovor,
                          vrsta);
        EXPECT_TRUE(odgovor.contains("sadrži DTD")) << odgovor.toStdString();
        EXPECT_FALSE(tablicaPostoji("_tempERacunMapping"));
    }
}

// Two workstations read at the same time: each reader's mapping and lines belong to its own
// connection, a reading holds only its own document's lines, and a reader that ends leaves
// its tables empty for the next document.
TEST_F(TeRacunFis2Test, TwoWorkstationsReadingAtOnceKeepTheirOwnValuesAndLines) {
    auto druga = testsupport::newConnection();
    const auto vrijednost = [](TeRacunFis2& c, const QString& polje) {
        ado::TADOQuery& q = *c.qTempERacun;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("NasaBazaPolje").AsString() == polje)
                return q.FieldByName("eRacunVrijednost").AsString();
        return QStringLiteral("<none>");
    };
    const auto stavke = [](ado::TADOConnection& c) {
        return c
            .ExecuteScalar("SELECT string_agg(eRacunNazivStavke, ',' ORDER BY RedniBroj::int) FROM "
                           "_tempERacuniKnjizenjeStavke")
            .toString();
    };
    const auto brojStavaka = [](ado::TADOConnection& c) {
        return c.ExecuteScalar("SELECT count(*) FROM _tempERacuniKnjizenjeStavke").toInt();
    };
    QString xml1, odgovor1, vrsta1, xml2, odgovor2, vrsta2;
    {
        TeRacunFis2 prvi(vezaCitaca(), ro, "", "FinancijskoURA", "", "", "", izGoldena("konacni-racun.xml"),
                         QDateTime(), xml1, odgovor1, vrsta1);
        TeRacunFis2 drugi(*druga, ro, "", "FinancijskoIzlazniERacuni", "", "", "", izGoldena("odobrenje.xml"),
                          QDateTime(), xml2, odgovor2, vrsta2);
        ASSERT_EQ(odgovor1, "");
        ASSERT_EQ(odgovor2, "");
        EXPECT_EQ(vrijednost(prvi, "#VrstaDokumenta"), "380");
        EXPECT_EQ(vrijednost(drugi, "#VrstaDokumenta"), "381");
        EXPECT_EQ(vrijednost(prvi, "UkupniIznos"), "3750.00");
        EXPECT_EQ(vrijednost(drugi, "UkupanIznos"), "31.25");
        EXPECT_EQ(stavke(vezaCitaca()), "Građevinski radovi");
        EXPECT_EQ(stavke(*druga), "Daska hrastova");
    }
    EXPECT_EQ(brojStavaka(vezaCitaca()), 0);
    EXPECT_EQ(brojStavaka(*druga), 0);
    // The same workstation reads again: one document's lines, not the sum of every reading.
    for (int i = 0; i < 2; ++i) {
        TeRacunFis2 opet(vezaCitaca(), ro, "", "FinancijskoURA", "", "", "", izGoldena("konacni-racun.xml"),
                         QDateTime(), xml1, odgovor1, vrsta1);
        EXPECT_EQ(brojStavaka(vezaCitaca()), 1);
    }
    EXPECT_FALSE(tablicaPostoji("_tempERacunMapping"));
}

// A workstation that may not make the reader's work table is told so, and nothing is read: the
// import then reports the reason instead of a finished import.
TEST_F(TeRacunFis2Test, AWorkTableThatCannotBeMadeIsReportedAndNothingIsRead) {
    const QString baza = testsupport::suiteDatabaseName();
    testsupport::connOwner().Execute("REVOKE TEMPORARY ON DATABASE \"" + baza + "\" FROM PUBLIC");
    struct Vrati {
        QString baza;
        ~Vrati() {
            testsupport::connOwner().Execute("GRANT TEMPORARY ON DATABASE \"" + baza + "\" TO PUBLIC");
        }
    } vrati{baza};
    auto veza = testsupport::newConnection();
    QString xml, odgovor, vrsta;
    TeRacunFis2 citac(*veza, ro, "", "FinancijskoURA", "", "", "", izGoldena("konacni-racun.xml"),
                      QDateTime(), xml, odgovor, vrsta);
    EXPECT_TRUE(odgovor.startsWith(
        QString::fromUtf8("\r\n[Kreiranje e_računa] Neuspjelo formiranje tablice _tempERacunMapping.\r\n")))
        << odgovor.toStdString();
    EXPECT_FALSE(citac.qTempERacun->Active());
}

} // namespace
