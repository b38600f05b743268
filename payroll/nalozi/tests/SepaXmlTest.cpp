// The SEPA credit-transfer file as the writer makes it for the payment-order forms: both layouts
// validated against the banks' official schemas (xmllint), the text escaped, the lines and the
// conditional elements as the layout fixes them, and a file that cannot be saved told.
#include "payroll/nalozi/NaloziFormirajXML.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace payroll::nalozi;

namespace {

// The messages of xmllint for the file against the schema; empty when it is valid.
QString Xmllint(const QString& datoteka, const QString& shema) {
    QProcess p;
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--schema"),
             qEnvironmentVariable("WELMO_SOURCE_DIR") + "/xsd/pain001-hr/" + shema, datoteka});
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

TNalogXML PrimjerNaloga(const char* ime, const char* iznos, const char* racun) {
    TNalogXML n;
    n.PlatiteljModel = QStringLiteral("HR99");
    n.Valuta = QStringLiteral("EUR");
    n.Iznos = *rtl::Currency::parse(QString::fromLatin1(iznos));
    n.PrimateljIme = QString::fromUtf8(ime);
    n.PrimateljAdresa = QStringLiteral("Ilica 1");
    n.PrimateljMjesto = QStringLiteral("10000 Zagreb");
    n.PrimateljRacun = QString::fromLatin1(racun);
    n.PrimateljModel = QStringLiteral("HR01");
    n.PrimateljPozivNaBroj = QStringLiteral("1234-5678");
    n.PrimateljOpis = QStringLiteral("Rata kredita 1/2026");
    n.CtgyPurp_CD = QStringLiteral("ANNI");
    return n;
}

struct SepaDatoteka {
    QByteArray sadrzaj;
    QString put;
};

SepaDatoteka Pisi(const QTemporaryDir& mapa, const QDate& danas, const QString& btch,
                  const QList<TNalogXML>& nalozi, int count, const QString& ultimate = {},
                  const QString& blokKod = {}, const QString& kucniBroj = QStringLiteral("5")) {
    SepaXml w(danas, QDateTime(danas, QTime(9, 5, 7, 30)));
    w.SepaXmlPocetak();
    rtl::Currency suma;
    for (int i = 0; i < count; ++i)
        suma = suma + nalozi[i].Iznos;
    w.SepaXmlZaglavljeGrupe(QStringLiteral("UN202601310001"), count, QStringLiteral("Isplate d.o.o."), suma);
    PlacanjeXML p;
    p.PmtInfId = QStringLiteral("uplata poreza i prireza općinama");
    p.BtchBookg = btch;
    p.NbOfTxs = count;
    p.CtrlSum = suma;
    p.ReqdExctnDt = QDate(2026, 2, 10);
    p.DbtrNm = QStringLiteral("Isplate d.o.o.");
    p.DbtrAdrLine1 = QStringLiteral("Ilica 5");
    p.DbtrAdrLine2 = QStringLiteral("10000 Zagreb");
    p.DbtrUlica = QStringLiteral("Ilica");
    p.DbtrBroj = kucniBroj;
    p.DbtrPosta = QStringLiteral("10000");
    p.DbtrMjesto = QStringLiteral("Zagreb");
    p.DbtrId = QStringLiteral("69435151530");
    p.DbtrIBAN = QStringLiteral("HR1210010051863000160");
    p.Ccy = QStringLiteral("EUR");
    p.DbtrBIC = QStringLiteral("HPBZHR2X");
    p.UltmtDbtrId = ultimate;
    p.CtgyPurpCd = blokKod;
    w.SepaXmlPlacanje(p);
    w.SepaXmlTransakcija(nalozi, count, btch);
    w.SepaXmlKrajPlacanja();
    EXPECT_TRUE(w.SepaXmlKraj(QStringLiteral("UN202601310001.xml"), mapa.path() + "/"));
    QFile f(mapa.path() + "/UN202601310001.xml");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return {f.readAll(), f.fileName()};
}

const QList<TNalogXML> kNalozi = {PrimjerNaloga("A & B <d.o.o.>", "1234.5", "HR1723600001101234565"),
                                  PrimjerNaloga("Banka \"Sjever\"", "10", "HR3523600003101234561")};

} // namespace

// Either layout, as the computer's date chooses it, validates against its official schema.
TEST(SepaXml, EachLayoutValidatesAgainstItsOfficialSchema) {
    struct Slucaj {
        QDate danas;
        const char* shema;
        const char* ns;
    };
    for (const Slucaj& s : {Slucaj{QDate(2024, 3, 16), "scthr-pain.001.001.03.xsd", "pain.001.001.03"},
                            Slucaj{QDate(2024, 3, 17), "scthr-pain.001.001.09.xsd", "pain.001.001.09"}}) {
        SCOPED_TRACE(s.shema);
        QTemporaryDir mapa;
        const SepaDatoteka d = Pisi(mapa, s.danas, QStringLiteral("false"), kNalozi, 2);
        EXPECT_EQ(Xmllint(d.put, QString::fromLatin1(s.shema)), QString());
        const QString t = QString::fromUtf8(d.sadrzaj);
        EXPECT_TRUE(t.contains(QStringLiteral("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:scthr:") +
                               QString::fromLatin1(s.ns) + "\">"));
        EXPECT_TRUE(t.contains("   <CtrlSum>1244.50</CtrlSum>\r\n"));
        EXPECT_TRUE(t.contains("   <NbOfTxs>2</NbOfTxs>\r\n"));
        EXPECT_TRUE(
            t.contains("   <CreDtTm>" + s.danas.toString("yyyy-MM-dd") + "T09:05:07.030</CreDtTm>\r\n"));
    }
}

// The lines of the two layouts where they differ, and what every file shares: a declaration, no
// byte-order mark, CR LF ends, a blank line before the header, the block and each transaction.
TEST(SepaXml, TheLayoutsDifferWhereTheSchemasDo) {
    QTemporaryDir mapa;
    const QString staro = QString::fromUtf8(Pisi(mapa, QDate(2024, 3, 16), "false", kNalozi, 2).sadrzaj);
    EXPECT_TRUE(staro.contains("     <BIC>HPBZHR2X</BIC>\r\n"));
    EXPECT_TRUE(
        staro.contains("     <AdrLine>Ilica 5</AdrLine>\r\n     <AdrLine>10000 Zagreb</AdrLine>\r\n"));
    EXPECT_TRUE(staro.contains("   <ReqdExctnDt>2026-02-10</ReqdExctnDt>\r\n"));
    const QByteArray b = Pisi(mapa, QDate(2026, 1, 31), "false", kNalozi, 2).sadrzaj;
    const QString novo = QString::fromUtf8(b);
    EXPECT_TRUE(novo.contains("     <BICFI>HPBZHR2X</BICFI>\r\n"));
    EXPECT_TRUE(novo.contains("   <ReqdExctnDt>\r\n   <Dt>2026-02-10</Dt>\r\n   </ReqdExctnDt>\r\n"));
    EXPECT_TRUE(novo.contains(
        "     <StrtNm>Ilica</StrtNm>\r\n     <BldgNb>5</BldgNb>\r\n     <PstCd>10000</PstCd>\r\n"
        "     <TwnNm>Zagreb</TwnNm>\r\n     <Ctry>HR</Ctry>\r\n"));
    EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<Document"));
    EXPECT_TRUE(b.endsWith(" </CstmrCdtTrfInitn>\r\n</Document>\r\n"));
    EXPECT_EQ(b.count("\r\n"), b.count('\n')) << "every line ends in CR LF";
    EXPECT_TRUE(novo.contains(" <CstmrCdtTrfInitn>\r\n\r\n  <GrpHdr>"));
    EXPECT_TRUE(novo.contains("  </GrpHdr>\r\n\r\n  <PmtInf>"));
    EXPECT_EQ(novo.count("\r\n\r\n   <CdtTrfTxInf>"), 2);
    EXPECT_TRUE(novo.contains("   <PmtInfId>uplata poreza i prireza opcinama</PmtInfId>"));
    EXPECT_TRUE(novo.contains("     <InstrId>nalog 1</InstrId>\r\n     <EndToEndId>HR99</EndToEndId>"));
    EXPECT_TRUE(novo.contains("     <InstrId>nalog 2</InstrId>"));
    EXPECT_TRUE(novo.contains("       <Ref>HR011234-5678</Ref>"));
    EXPECT_TRUE(novo.contains("     <InstdAmt Ccy=\"EUR\">1234.50</InstdAmt>"));
}

// The banks read EndToEndId as the payer's model and reference, so it carries them as the order
// has them, a bare "HR99" or a reference several orders share included; what tells the payments
// of a block apart is each one's instruction identifier.
TEST(SepaXml, EndToEndIdCarriesThePayersReferenceAndEachPaymentItsOwnInstruction) {
    const struct {
        const char* model;
        const char* poziv;
        const char* ocekivano;
    } slucajevi[] = {{"HR99", "", "HR99"},
                     {"HR99", "", "HR99"},
                     {"HR68", "8133-69435151530", "HR688133-69435151530"},
                     {"HR67", "69435151530-26041-0", "HR6769435151530-26041-0"},
                     {"HR67", "69435151530-26041-0", "HR6769435151530-26041-0"}};
    QList<TNalogXML> nalozi;
    for (const auto& c : slucajevi) {
        TNalogXML n = PrimjerNaloga("Primatelj", "100", "HR1723600001101234565");
        n.PlatiteljModel = QString::fromLatin1(c.model);
        n.PlatiteljPozivNaBroj = QString::fromLatin1(c.poziv);
        nalozi << n;
    }
    QTemporaryDir mapa;
    const SepaDatoteka d = Pisi(mapa, QDate(2026, 1, 31), QStringLiteral("false"), nalozi, nalozi.size());
    EXPECT_EQ(Xmllint(d.put, QStringLiteral("scthr-pain.001.001.09.xsd")), QString());
    const QString t = QString::fromUtf8(d.sadrzaj);
    EXPECT_EQ(t.count(QStringLiteral("<EndToEndId>")), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(
            t.contains(QStringLiteral("     <InstrId>nalog %1</InstrId>\r\n     <EndToEndId>%2</EndToEndId>")
                           .arg(k + 1)
                           .arg(QString::fromLatin1(slucajevi[k].ocekivano))))
            << k + 1 << " " << slucajevi[k].ocekivano;
}

// An entity without a house number: its structured address leaves the number out and stays valid.
TEST(SepaXml, AnAddressWithoutHouseNumberStaysValid) {
    QTemporaryDir mapa;
    const SepaDatoteka d = Pisi(mapa, QDate(2026, 1, 31), "false", kNalozi, 2, {}, {}, QString());
    const QString t = QString::fromUtf8(d.sadrzaj);
    EXPECT_FALSE(t.contains("BldgNb"));
    EXPECT_TRUE(t.contains("     <StrtNm>Ilica</StrtNm>\r\n     <PstCd>10000</PstCd>\r\n"));
    EXPECT_EQ(Xmllint(d.put, "scthr-pain.001.001.09.xsd"), QString());
}

// A payee named "A & B <d.o.o.>" stays valid XML, and reads back as it was.
TEST(SepaXml, TextsAreEscaped) {
    QTemporaryDir mapa;
    const SepaDatoteka d = Pisi(mapa, QDate(2026, 1, 31), "false", kNalozi, 2);
    EXPECT_TRUE(QString::fromUtf8(d.sadrzaj).contains("<Nm>A &amp; B &lt;d.o.o.&gt;</Nm>"));
    EXPECT_EQ(Xmllint(d.put, "scthr-pain.001.001.09.xsd"), QString());
}

// The category purpose goes into the block when one total is debited, into each transaction
// when each order is; a debit mode that is no boolean is refused by the schema, no file written;
// an ultimate debtor equal to the debtor is not written; Count leaves the later orders out.
TEST(SepaXml, ConditionalElementsFollowTheDebitMode) {
    struct Slucaj {
        const char* btch;
        const char* blok;
        int uBloku, uTransakcijama;
    };
    for (const Slucaj& s : {Slucaj{"true", "SALA", 1, 0}, Slucaj{"false", "SALA", 0, 2}}) {
        SCOPED_TRACE(s.btch);
        QTemporaryDir mapa;
        const QString t =
            QString::fromUtf8(Pisi(mapa, QDate(2026, 1, 31), s.btch, kNalozi, 2, {}, s.blok).sadrzaj);
        EXPECT_EQ(t.count("   <PmtTpInf>\r\n    <CtgyPurp>\r\n     <Cd>SALA</Cd>"), s.uBloku);
        EXPECT_EQ(t.count("    <PmtTpInf>\r\n     <CtgyPurp>\r\n      <Cd>ANNI</Cd>"), s.uTransakcijama);
    }
    QTemporaryDir mapa;
    {
        SepaXml w(QDate(2026, 1, 31), QDateTime(QDate(2026, 1, 31), QTime(9, 5)));
        w.SepaXmlPocetak();
        w.SepaXmlZaglavljeGrupe(QStringLiteral("UN202601310002"), 1, QStringLiteral("Isplate d.o.o."),
                                kNalozi[0].Iznos);
        PlacanjeXML p;
        p.PmtInfId = QStringLiteral("krediti");
        p.BtchBookg = QStringLiteral("da");
        p.NbOfTxs = 1;
        p.CtrlSum = kNalozi[0].Iznos;
        p.ReqdExctnDt = QDate(2026, 2, 10);
        p.DbtrNm = QStringLiteral("Isplate d.o.o.");
        p.DbtrIBAN = QStringLiteral("HR1210010051863000160");
        p.Ccy = QStringLiteral("EUR");
        p.DbtrBIC = QStringLiteral("HPBZHR2X");
        w.SepaXmlPlacanje(p);
        w.SepaXmlTransakcija(kNalozi, 1, p.BtchBookg);
        w.SepaXmlKrajPlacanja();
        QString greska;
        EXPECT_FALSE(w.SepaXmlKraj(QStringLiteral("UN202601310002.xml"), mapa.path() + "/", &greska));
        EXPECT_TRUE(greska.contains("- element <BtchBookg> (redak ")) << greska.toStdString();
        EXPECT_FALSE(QFile::exists(mapa.path() + "/UN202601310002.xml"));
    }
    EXPECT_FALSE(QString::fromUtf8(Pisi(mapa, QDate(2026, 1, 31), "false", kNalozi, 2, "69435151530").sadrzaj)
                     .contains("UltmtDbtr"));
    EXPECT_TRUE(QString::fromUtf8(Pisi(mapa, QDate(2026, 1, 31), "false", kNalozi, 2, "12345678903").sadrzaj)
                    .contains("       <Id>12345678903</Id>"));
    const QString jedan = QString::fromUtf8(Pisi(mapa, QDate(2026, 1, 31), "false", kNalozi, 1).sadrzaj);
    EXPECT_EQ(jedan.count("<CdtTrfTxInf>"), 1);
    EXPECT_FALSE(jedan.contains("Sjever"));
}

// A folder that is not there: no file, the message with its location.
TEST(SepaXml, AFileThatCannotBeSavedIsTold) {
    QTemporaryDir mapa;
    SepaXml w;
    w.SepaXmlPocetak();
    w.SepaXmlZaglavljeGrupe("UN1", 0, "X", {});
    QString greska;
    const QString nema = mapa.path() + "/nema/";
    EXPECT_FALSE(w.SepaXmlKraj("UN1.xml", nema, &greska));
    EXPECT_TRUE(greska.startsWith("XML datoteka NIJE formirana.\n"));
    EXPECT_TRUE(greska.endsWith("\nLokacija: " + nema + "UN1.xml"));
    EXPECT_FALSE(QFile::exists(nema + "UN1.xml"));
}

// What bars an order from a file that moves money, each naming the payee.
TEST(SepaXml, OrdersThatCannotMoveMoneyAreNamed) {
    struct Slucaj {
        const char* racun;
        const char* iznos;
        const char* model;
        const char* poziv;
        const char* razlog; // empty: the order may go
    };
    const Slucaj slucajevi[] = {
        {"HR1723600001101234565", "10", "HR01", "1234-5678", ""},
        {"HR1723600001101234566", "10", "HR01", "1234-5678",
         "račun primatelja \"HR1723600001101234566\" nije ispravan IBAN."},
        {"HR1723600001101234565", "0", "HR01", "1234-5678", "iznos naloga mora biti veći od nule (0.00)."},
        {"HR1723600001101234565", "-3.5", "HR01", "1234-5678",
         "iznos naloga mora biti veći od nule (-3.50)."},
        {"HR1723600001101234565", "10", "HR01", "12345678901234567890123", "nije dopušten uz model HR01"},
        {"HR1723600001101234565", "10", "HR99", "", ""},
        {"HR1723600001101234565", "10", "HR00", "", ""},
        {"HR1723600001101234565", "10", "RF18", "539007547034",
         "model \"RF18\" nije ispravan (HR i dvije znamenke)."},
        {"HR1723600001101234565", "10", "HR99", "12", "uz model HR99 poziv na broj mora biti prazan."},
    };
    for (const Slucaj& s : slucajevi) {
        TNalogXML n = PrimjerNaloga("Banka d.d.", s.iznos, s.racun);
        n.PrimateljModel = QString::fromLatin1(s.model);
        n.PrimateljPozivNaBroj = QString::fromLatin1(s.poziv);
        const QStringList r = Prepreke(n);
        SCOPED_TRACE(r.join('|').toStdString());
        if (QString::fromUtf8(s.razlog).isEmpty()) {
            EXPECT_TRUE(r.isEmpty());
        } else {
            ASSERT_EQ(r.size(), 1);
            EXPECT_TRUE(r[0].startsWith("- Banka d.d.: "));
            EXPECT_TRUE(r[0].contains(QString::fromUtf8(s.razlog)));
        }
    }
}
