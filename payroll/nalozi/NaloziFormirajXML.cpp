/*
 * Writes a credit-transfer XML message (pain.001) as a list of indented lines in memory, then
 * saves it in one go, and holds the checks an order can be put through beforehand. The calls
 * follow the nesting of the document: SepaXmlPocetak, SepaXmlZaglavljeGrupe, then for each payment
 * SepaXmlPlacanje, SepaXmlTransakcija and SepaXmlKrajPlacanja, and at last SepaXmlKraj. They share
 * redovi_, the lines so far, and spremljeno_, the bytes of the last file saved. SepaXml runs none
 * of the order checks itself, nor does it touch the table of message ids; both are left to the
 * caller.
 */
#include "payroll/nalozi/NaloziFormirajXML.h"

#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "platform/rtl/TextClean.h"
#include "platform/xml/ProvjeraSheme.h"

#include <QDir>
#include <QFile>

namespace payroll::nalozi {

namespace {

// Escapes text for an element's content, where a double quote may stand as it is. Undoing the
// quotes last can't damage the input: an ampersand typed by the user has already been escaped by
// then, so a typed quote entity is not mistaken for one made here.
QString Tekst(const QString& t) {
    return t.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

// Keeps the quotes escaped, since the value is placed between double quotes and a bare one would
// end it early.
QString Atribut(const QString& t) {
    return t.toHtmlEscaped();
}

} // namespace

// Rounds to two decimals first, so the integer division down to hundredths drops nothing. The sign
// is written apart from the digits: -0.05 gives centi -5, whose whole part is 0 and would lose the
// minus. The result is "-0.05", and 1234.5 gives "1234.50", with a point and no thousands
// separator.
QString IznosXML(rtl::Currency iznos) {
    const qint64 centi = iznos.roundedTo(2).raw() / (rtl::Currency::kScale / 100);
    const qint64 a = centi < 0 ? -centi : centi;
    return QStringLiteral("%1%2.%3")
        .arg(centi < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QChar('0'));
}

// The creation time in the group header is the one given here; the clock isn't read while the
// document is written.
SepaXml::SepaXml(const QDate& danas, const QDateTime& sada) : danas_(danas), sada_(sada) {}

// The schema version goes with the element shapes chosen by the same Layout2019 test in
// SepaXmlPlacanje and SepaXmlTransakcija. A change to one must be made in the others too, or the
// content no longer matches the declared namespace.
QString SepaXml::Namespace() const {
    return Layout2019() ? QStringLiteral("urn:iso:std:iso:20022:tech:xsd:scthr:pain.001.001.09")
                        : QStringLiteral("urn:iso:std:iso:20022:tech:xsd:scthr:pain.001.001.03");
}

// Adds the text unescaped, so values from data must go through element, Tekst or Atribut first.
void SepaXml::red(int uvlaka, const QString& tekst) {
    redovi_ << QString(uvlaka, ' ') + tekst;
}

// Escapes the value but not the name. An empty value still writes the element, so optional ones
// have to be tested by the caller.
void SepaXml::element(int uvlaka, const QString& ime, const QString& vrijednost) {
    red(uvlaka, "<" + ime + ">" + Tekst(vrijednost) + "</" + ime + ">");
}

void SepaXml::organizacija(int uvlaka, const QString& id) {
    red(uvlaka, QStringLiteral("<Id>"));
    red(uvlaka + 1, QStringLiteral("<OrgId>"));
    red(uvlaka + 2, QStringLiteral("<Othr>"));
    element(uvlaka + 3, QStringLiteral("Id"), id);
    red(uvlaka + 2, QStringLiteral("</Othr>"));
    red(uvlaka + 1, QStringLiteral("</OrgId>"));
    red(uvlaka, QStringLiteral("</Id>"));
}

// Takes its indent from the caller because the category purpose can stand in the payment or in a
// single transaction.
void SepaXml::namjena(int uvlaka, const QString& kod) {
    red(uvlaka, QStringLiteral("<PmtTpInf>"));
    red(uvlaka + 1, QStringLiteral("<CtgyPurp>"));
    element(uvlaka + 2, QStringLiteral("Cd"), kod);
    red(uvlaka + 1, QStringLiteral("</CtgyPurp>"));
    red(uvlaka, QStringLiteral("</PmtTpInf>"));
}

// Needed before an object is used again: while spremljeno_ holds an earlier file, Sadrzaj returns
// that one and SepaXmlKraj would save it instead of the new lines.
void SepaXml::SepaXmlPocetak() {
    redovi_.clear();
    spremljeno_.clear();
}

// Opens Document and CstmrCdtTrfInitn, which stay open until SepaXmlKraj. The count and the sum
// are written as given, not worked out from the transactions, so the caller must keep them in
// step.
void SepaXml::SepaXmlZaglavljeGrupe(const QString& MsgId, int NbOfTxs, const QString& InitgPtyNm,
                                    rtl::Currency CtrlSum) {
    red(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
    red(0, "<Document xmlns=\"" + Atribut(Namespace()) + "\">");
    red(1, QStringLiteral("<CstmrCdtTrfInitn>"));
    redovi_ << QString();
    red(2, QStringLiteral("<GrpHdr>"));
    element(3, QStringLiteral("MsgId"), MsgId);
    element(3, QStringLiteral("CreDtTm"), sada_.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    element(3, QStringLiteral("NbOfTxs"), QString::number(NbOfTxs));
    element(3, QStringLiteral("CtrlSum"), IznosXML(CtrlSum));
    red(3, QStringLiteral("<InitgPty>"));
    element(4, QStringLiteral("Nm"), InitgPtyNm);
    red(3, QStringLiteral("</InitgPty>"));
    red(2, QStringLiteral("</GrpHdr>"));
}

// Writes the debtor's part and leaves PmtInf open, because the transactions belong inside it;
// SepaXmlKrajPlacanja closes it.
void SepaXml::SepaXmlPlacanje(const PlacanjeXML& p) {
    const bool nova = Layout2019();
    redovi_ << QString();
    red(2, QStringLiteral("<PmtInf>"));
    element(3, QStringLiteral("PmtInfId"), rtl::UkloniDijakritike(p.PmtInfId));
    red(3, QStringLiteral("<PmtMtd>TRF</PmtMtd>"));
    element(3, QStringLiteral("BtchBookg"), p.BtchBookg);
    element(3, QStringLiteral("NbOfTxs"), QString::number(p.NbOfTxs));
    element(3, QStringLiteral("CtrlSum"), IznosXML(p.CtrlSum));
    // The category purpose is written here for "true" and in each transaction for "false", so it
    // appears at one level only as long as both calls get the same BtchBookg. The comparison is
    // exact: any other text writes it at neither level.
    if (p.BtchBookg == QStringLiteral("true") && !p.CtgyPurpCd.isEmpty()) {
        namjena(3, p.CtgyPurpCd);
    }
    const QString datum = p.ReqdExctnDt.toString(QStringLiteral("yyyy-MM-dd"));
    // The 2019 schema allows a date or a date with time here, so the plain date needs its own Dt
    // element inside.
    if (nova) {
        red(3, QStringLiteral("<ReqdExctnDt>"));
        element(3, QStringLiteral("Dt"), datum);
        red(3, QStringLiteral("</ReqdExctnDt>"));
    } else {
        element(3, QStringLiteral("ReqdExctnDt"), datum);
    }
    red(3, QStringLiteral("<Dbtr>"));
    element(4, QStringLiteral("Nm"), p.DbtrNm);
    red(4, QStringLiteral("<PstlAdr>"));
    if (nova) {
        // A part the entity has not filled in is left out: an empty element breaks the schema.
        const QList<QPair<QString, QString>> dijelovi = {{QStringLiteral("StrtNm"), p.DbtrUlica},
                                                         {QStringLiteral("BldgNb"), p.DbtrBroj},
                                                         {QStringLiteral("PstCd"), p.DbtrPosta},
                                                         {QStringLiteral("TwnNm"), p.DbtrMjesto}};
        // The order of the list is the order the schema demands. A part made of spaces counts as
        // empty, and " 12 " is written as "12".
        for (const auto& [ime, vrijednost] : dijelovi)
            if (!vrijednost.trimmed().isEmpty())
                element(5, ime, vrijednost.trimmed());
        red(5, QStringLiteral("<Ctry>HR</Ctry>"));
    } else {
        element(5, QStringLiteral("AdrLine"), p.DbtrAdrLine1);
        element(5, QStringLiteral("AdrLine"), p.DbtrAdrLine2);
    }
    red(4, QStringLiteral("</PstlAdr>"));
    organizacija(4, p.DbtrId);
    red(3, QStringLiteral("</Dbtr>"));
    red(3, QStringLiteral("<DbtrAcct>"));
    red(4, QStringLiteral("<Id>"));
    element(5, QStringLiteral("IBAN"), p.DbtrIBAN);
    red(4, QStringLiteral("</Id>"));
    element(4, QStringLiteral("Ccy"), p.Ccy);
    red(3, QStringLiteral("</DbtrAcct>"));
    red(3, QStringLiteral("<DbtrAgt>"));
    red(4, QStringLiteral("<FinInstnId>"));
    // The same bank code, under the element name each schema version uses.
    element(5, nova ? QStringLiteral("BICFI") : QStringLiteral("BIC"), p.DbtrBIC);
    red(4, QStringLiteral("</FinInstnId>"));
    red(3, QStringLiteral("</DbtrAgt>"));
    // The ultimate debtor is named only when it is someone other than the debtor.
    if (!p.UltmtDbtrId.isEmpty() && p.UltmtDbtrId != p.DbtrId) {
        red(3, QStringLiteral("<UltmtDbtr>"));
        organizacija(4, p.UltmtDbtrId);
        red(3, QStringLiteral("</UltmtDbtr>"));
    }
}

// Writes the first count orders, or fewer if the list is shorter: a count of 3 with five orders
// writes three, a count of 7 writes five. Numbering in InstrId starts again at "nalog 1" on each
// call.
void SepaXml::SepaXmlTransakcija(const QList<TNalogXML>& nalozi, int count, const QString& BtchBookg) {
    const bool nova = Layout2019();
    for (int k = 1; k <= count && k <= nalozi.size(); ++k) {
        const TNalogXML& n = nalozi[k - 1];
        redovi_ << QString();
        red(3, QStringLiteral("<CdtTrfTxInf>"));
        red(4, QStringLiteral("<PmtId>"));
        element(5, QStringLiteral("InstrId"), QStringLiteral("nalog %1").arg(k));
        // Model and reference are joined without a separator: HR67 with 123-45 gives "HR67123-45",
        // and HR99 with no reference gives just "HR99".
        element(5, QStringLiteral("EndToEndId"), n.PlatiteljModel + n.PlatiteljPozivNaBroj);
        red(4, QStringLiteral("</PmtId>"));
        // The counterpart of the test in SepaXmlPlacanje: with single booking each order carries
        // its own category purpose.
        if (BtchBookg == QStringLiteral("false") && !n.CtgyPurp_CD.isEmpty()) {
            namjena(4, n.CtgyPurp_CD);
        }
        red(4, QStringLiteral("<Amt>"));
        // Built by hand because element can't write attributes. The amount needs no escaping,
        // being only digits, a point and perhaps a minus.
        red(5, "<InstdAmt Ccy=\"" + Atribut(n.Valuta) + "\">" + IznosXML(n.Iznos) + "</InstdAmt>");
        red(4, QStringLiteral("</Amt>"));
        red(4, QStringLiteral("<Cdtr>"));
        element(5, QStringLiteral("Nm"), n.PrimateljIme);
        red(5, QStringLiteral("<PstlAdr>"));
        // Both texts are cut to 35 and 70 characters before element escapes them, so the limit
        // counts real characters and an entity can't be cut in half.
        if (nova) {
            // The payee's two free lines as the hybrid address of the 2019 layout: the place as
            // the town, the first line (when it says more) as an address line, and the country.
            if (!n.PrimateljMjesto.trimmed().isEmpty())
                element(6, QStringLiteral("TwnNm"), n.PrimateljMjesto.trimmed().left(35));
            // The schema fixes the sequence: the country stands after the town and before the
            // address lines.
            red(6, QStringLiteral("<Ctry>HR</Ctry>"));
            if (!n.PrimateljAdresa.trimmed().isEmpty() &&
                n.PrimateljAdresa.trimmed() != n.PrimateljMjesto.trimmed())
                element(6, QStringLiteral("AdrLine"), n.PrimateljAdresa.trimmed().left(70));
        } else {
            element(6, QStringLiteral("AdrLine"), n.PrimateljAdresa);
            element(6, QStringLiteral("AdrLine"), n.PrimateljMjesto);
        }
        red(5, QStringLiteral("</PstlAdr>"));
        red(4, QStringLiteral("</Cdtr>"));
        red(4, QStringLiteral("<CdtrAcct>"));
        red(5, QStringLiteral("<Id>"));
        element(6, QStringLiteral("IBAN"), n.PrimateljRacun);
        red(5, QStringLiteral("</Id>"));
        red(4, QStringLiteral("</CdtrAcct>"));
        // The purpose is optional, so an order without a code leaves the whole block out rather
        // than writing an empty Cd.
        if (!n.PrimateljSifra.isEmpty()) {
            red(4, QStringLiteral("<Purp>"));
            element(5, QStringLiteral("Cd"), n.PrimateljSifra);
            red(4, QStringLiteral("</Purp>"));
        }
        red(4, QStringLiteral("<RmtInf>"));
        red(5, QStringLiteral("<Strd>"));
        red(6, QStringLiteral("<CdtrRefInf>"));
        red(7, QStringLiteral("<Tp>"));
        red(8, QStringLiteral("<CdOrPrtry>"));
        // Marks the Ref below as a structured creditor reference; the payee's model and reference
        // are joined there as in EndToEndId.
        red(9, QStringLiteral("<Cd>SCOR</Cd>"));
        red(8, QStringLiteral("</CdOrPrtry>"));
        red(7, QStringLiteral("</Tp>"));
        element(7, QStringLiteral("Ref"), n.PrimateljModel + n.PrimateljPozivNaBroj);
        red(6, QStringLiteral("</CdtrRefInf>"));
        element(6, QStringLiteral("AddtlRmtInf"), n.PrimateljOpis);
        red(5, QStringLiteral("</Strd>"));
        red(4, QStringLiteral("</RmtInf>"));
        red(3, QStringLiteral("</CdtTrfTxInf>"));
    }
}

// Closes the PmtInf opened by SepaXmlPlacanje, so it is called once for each payment, after its
// transactions.
void SepaXml::SepaXmlKrajPlacanja() {
    red(2, QStringLiteral("</PmtInf>"));
}

// Gives the saved bytes once a file has been written, otherwise the lines gathered so far, each
// ended with CR LF and encoded as the XML declaration says. After a failed SepaXmlKraj both are
// empty, and so is the result.
QByteArray SepaXml::Sadrzaj() const {
    if (!spremljeno_.isEmpty())
        return spremljeno_;
    QString t;
    for (const QString& r : redovi_)
        t += r + QStringLiteral("\r\n");
    return t.toUtf8();
}

// Closes the document and saves it. The path is mapa and naziv simply joined, so mapa must end
// with a separator. On failure it returns false and puts the reason and the path in greska, which
// may be null.
bool SepaXml::SepaXmlKraj(const QString& naziv, const QString& mapa, QString* greska) {
    red(1, QStringLiteral("</CstmrCdtTrfInitn>"));
    red(0, QStringLiteral("</Document>"));
    const QByteArray sadrzaj = Sadrzaj();
    // Cleared whether or not saving succeeds, so another attempt has to build the document again
    // from SepaXmlPocetak.
    redovi_.clear();
    const QString put = mapa + naziv;
    QString razlog;
    // A missing folder gets its own message and nothing is written. From here on, an empty razlog
    // is what counts as success.
    if (!QDir(mapa).exists())
        razlog = QStringLiteral("Mapa ne postoji.");
    else
        xml::SpremiProvjereno(put, sadrzaj, &razlog);
    if (!razlog.isEmpty()) {
        if (greska)
            *greska = "XML datoteka NIJE formirana.\n" + razlog + "\nLokacija: " + put;
        return false;
    }
    // Set only after success, so Sadrzaj afterwards returns exactly the bytes handed over for
    // saving.
    spremljeno_ = sadrzaj;
    return true;
}

// Checks the form of the payee's account, amount, model and reference, with one entry for each
// obstacle; an empty list means none was found. The tests are independent, so one order can give
// several entries. A missing reference under a model other than HR99 isn't reported here;
// NedostaciNaloga does that.
QStringList Prepreke(const TNalogXML& n) {
    QStringList r;
    const QString tko = "- " + n.PrimateljIme + ": ";
    // Only outer spaces are forgiven. An account typed in groups, with spaces inside, is refused
    // even if its digits are right.
    const QString iban = n.PrimateljRacun.trimmed();
    if (iban.isEmpty() || iban.contains(' ') || !masterdata::IspravanIBAN(iban))
        r << tko + "račun primatelja \"" + n.PrimateljRacun + "\" nije ispravan IBAN.";
    // Zero is refused as well as a negative amount.
    if (n.Iznos.raw() <= 0)
        r << tko + "iznos naloga mora biti veći od nule (" + IznosXML(n.Iznos) + ").";
    const QString model = n.PrimateljModel.trimmed();
    const QString poziv = n.PrimateljPozivNaBroj.trimmed();
    // The length is tested first, which keeps the reads at positions 2 and 3 within the text.
    const bool modelHR = model.size() == 4 && model.startsWith(QStringLiteral("HR")) && model[2].isDigit() &&
                         model[3].isDigit();
    if (!modelHR) {
        r << tko + "model \"" + model + "\" nije ispravan (HR i dvije znamenke).";
    } else if (model == QStringLiteral("HR99")) {
        // HR99 stands for a payment without a reference, so here any reference is the error.
        if (!poziv.isEmpty())
            r << tko + "uz model HR99 poziv na broj mora biti prazan.";
    } else if (!poziv.isEmpty()) {
        // The conditions gather in one flag, so a bad reference gives one message however many it
        // breaks. 123-45-6 passes with three parts; 12--3 fails because splitting leaves an empty
        // middle part, as does a dash at either end; 1-2-3-4 fails for having four parts.
        bool ispravan = poziv.size() <= 22;
        for (const QChar c : poziv)
            ispravan = ispravan && (c.isDigit() || c == '-');
        const QStringList dijelovi = poziv.split('-');
        for (const QString& d : dijelovi)
            ispravan = ispravan && !d.isEmpty();
        ispravan = ispravan && dijelovi.size() <= 3;
        if (!ispravan)
            r << tko + "poziv na broj \"" + poziv + "\" nije dopušten uz model " + model +
                     " (najviše 22 znaka, do tri dijela znamenki odvojena crticom).";
    }
    return r;
}

// Reports missing data as one text, a line for each gap, empty when there is none. Fields aren't
// trimmed, so one holding only spaces counts as filled in.
QString NedostaciNaloga(const TNalogXML& n, bool provjeriAdresu, bool ukupanIznos) {
    QString r;
    const auto dodaj = [&](const QString& razlog) { r += "- " + n.PrimateljIme + ": " + razlog + "\n"; };
    if (provjeriAdresu && n.PrimateljAdresa.isEmpty())
        dodaj(QStringLiteral("nije upisana adresa primatelja."));
    if (n.PrimateljMjesto.isEmpty())
        dodaj(QStringLiteral("nije upisano mjesto primatelja."));
    if (n.PlatiteljModel.isEmpty())
        dodaj(QStringLiteral("nije upisan model platitelja."));
    // Under HR99 an empty reference is correct, so it isn't reported as a gap.
    if (n.PlatiteljPozivNaBroj.isEmpty() && n.PlatiteljModel != QStringLiteral("HR99"))
        dodaj(QStringLiteral("nije upisan poziv na broj platitelja."));
    if (n.PrimateljRacun.isEmpty())
        dodaj(QStringLiteral("nije upisan račun primatelja."));
    if (n.PrimateljModel.isEmpty())
        dodaj(QStringLiteral("nije upisan model primatelja."));
    if (n.PrimateljPozivNaBroj.isEmpty() && n.PrimateljModel != QStringLiteral("HR99"))
        dodaj(QStringLiteral("nije upisan poziv na broj primatelja."));
    if (n.PrimateljOpis.isEmpty())
        dodaj(QStringLiteral("nije upisan opis plaćanja, provjerite vrstu osobnog primanja."));
    // The one test here for a field that must be empty: when ukupanIznos is set, a purpose code on
    // the order is an error.
    if (ukupanIznos && !n.PrimateljSifra.isEmpty())
        dodaj(QStringLiteral("za ovaj način terećenja ne smije biti upisana šifra namjene."));
    return r;
}

// Differs from NedostaciNaloga in tying each model to its reference. The payer passes with HR67
// and a reference or HR99 without one, the payee with HR69 and a reference or HR99 without one.
// The messages also name the screen where the entry is corrected.
QString ProvjeriNalogXML(const TNalogXML& n, bool zasticeni) {
    QString r;
    const QString pocetak = "- " + n.PrimateljIme + ": ";
    const auto dodaj = [&](const QString& razlog) { r += pocetak + razlog + "\n"; };
    // Payee account messages go on an indented line of their own, with a note when the order is
    // for the protected account, so the user knows which of the employee's accounts to correct.
    const auto primatelj = [&](const QString& razlog) {
        r += pocetak + "\n   " + razlog + "\n";
        if (zasticeni)
            r += QStringLiteral("   (za isplatu na zaštićeni račun)\n");
    };
    if (n.PrimateljIme.isEmpty())
        dodaj(QStringLiteral("nije upisan naziv primatelja."));
    if (n.PrimateljAdresa.isEmpty())
        dodaj(QStringLiteral("nije upisana adresa primatelja."));
    if (n.PrimateljMjesto.isEmpty())
        dodaj(QStringLiteral("nije upisano mjesto primatelja."));
    // An empty model is reported only as missing, never also as wrong. The reference is tested
    // separately below, so an order with neither gives two messages, while HR99 with a reference
    // gives only the wrong-model one.
    if (n.PlatiteljModel.isEmpty())
        dodaj(QStringLiteral("nije upisan model platitelja [Banke -> Plaće -> Model zaduženja]."));
    else if (!n.PlatiteljPozivNaBroj.isEmpty() && n.PlatiteljModel != QStringLiteral("HR67"))
        dodaj(QStringLiteral("neispravan model platitelja [Banke -> Plaće -> Model zaduženja]."));
    if (n.PlatiteljPozivNaBroj.isEmpty() && n.PlatiteljModel != QStringLiteral("HR99"))
        dodaj(QStringLiteral("nije upisan poziv na broj platitelja."));
    if (n.PrimateljRacun.isEmpty())
        primatelj(QStringLiteral("nije upisan Račun primatelja [Djelatnici -> Banke/Računi]."));
    // The same pairing for the payee, with HR69 in place of HR67.
    if (n.PrimateljModel.isEmpty())
        primatelj(QStringLiteral("nije upisan Model primatelja [Djelatnici -> Banke/Računi]."));
    else if (!n.PrimateljPozivNaBroj.isEmpty() && n.PrimateljModel != QStringLiteral("HR69"))
        primatelj(QStringLiteral("neispravan Model primatelja [Djelatnici -> Banke/Računi]."));
    if (n.PrimateljPozivNaBroj.isEmpty() && n.PrimateljModel != QStringLiteral("HR99"))
        primatelj(QStringLiteral("nije upisan Poziv na broj primatelja. [Djelatnici -> Banke/Računi]"));
    if (n.PrimateljOpis.isEmpty())
        dodaj(QStringLiteral("nije upisan opis plaćanja, provjerite vrstu osobnog primanja."));
    return r;
}

// Compares the id trimmed and in upper case, so " abc1 " is found when "ABC1" is stored.
bool PorukaVecFormirana(ado::TADOConnection& conn, const QString& msgId) {
    return conn.ExecuteScalar("SELECT count(*) FROM NaloziSepaPoruke WHERE upper(MsgId) = " +
                              rtl::QuotedStr(msgId.trimmed().toUpper()))
               .toInt() > 0;
}

// The test and the insert are a single statement. RETURNING gives 1 only when a row was really
// added, so true means this call recorded the id, and false that it was already there and its
// stored file name was left unchanged. The id is stored in the trimmed upper-case form that
// PorukaVecFormirana looks for.
bool ZapamtiPoruku(ado::TADOConnection& conn, const QString& msgId, const QString& datoteka) {
    return conn.ExecuteScalar("INSERT INTO NaloziSepaPoruke (MsgId, Datoteka) SELECT " +
                              rtl::QuotedStr(msgId.trimmed().toUpper()) + ", " + rtl::QuotedStr(datoteka) +
                              " WHERE NOT EXISTS (SELECT 1 FROM NaloziSepaPoruke WHERE upper(MsgId) = " +
                              rtl::QuotedStr(msgId.trimmed().toUpper()) + ") RETURNING 1")
               .toInt() == 1;
}

} // namespace payroll::nalozi
