#pragma once

// The SEPA credit-transfer file of the Croatian banks (ISO 20022 customer credit transfer
// initiation, pain.001, the national variant): one group header, one payment-information block
// and its transactions, written as text lines with CR LF line ends in UTF-8 without a byte-order
// mark. The layout of 2019 (pain.001.001.09) is written from 17 March 2024 on, the layout of 2009
// (pain.001.001.03) before. Every text goes in escaped; the writer knows nothing of payroll.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::nalozi {

// One credit transfer as the calling form prepares it.
struct TNalogXML {
    QString PlatiteljModel, PlatiteljPozivNaBroj; // the debit reference (EndToEndId)
    QString Valuta;                               // currency of the amount
    rtl::Currency Iznos;
    QString PrimateljIme;
    QString PrimateljAdresa, PrimateljMjesto;     // the payee's two address lines
    QString PrimateljRacun;                       // IBAN
    QString PrimateljModel, PrimateljPozivNaBroj; // the credit reference (Ref)
    QString PrimateljSifra;                       // purpose code; empty: none
    QString PrimateljOpis;
    QString CtgyPurp_CD; // category purpose of the transaction; empty: none
};

// The payer's block.
struct PlacanjeXML {
    QString PmtInfId;
    QString BtchBookg; // "true": one total debited; "false": order by order
    int NbOfTxs = 0;
    rtl::Currency CtrlSum;
    QDate ReqdExctnDt;
    QString DbtrNm, DbtrAdrLine1, DbtrAdrLine2; // the name and the two lines of the 2009 layout
    // The structured address of the 2019 layout: street, number with its addition, post code, town.
    QString DbtrUlica, DbtrBroj, DbtrPosta, DbtrMjesto;
    QString DbtrId, DbtrIBAN, Ccy, DbtrBIC;
    QString UltmtDbtrId, CtgyPurpCd; // may be empty
};

// "1234.50": two decimals, a point, no thousands separator.
QString IznosXML(rtl::Currency iznos);

class SepaXml {
public:
    // danas decides the layout (the computer's date when the document is written).
    explicit SepaXml(const QDate& danas = QDate::currentDate(),
                     const QDateTime& sada = QDateTime::currentDateTime());

    bool Layout2019() const { return danas_ > QDate(2024, 3, 16); }
    QString Namespace() const;

    void SepaXmlPocetak();
    void SepaXmlZaglavljeGrupe(const QString& MsgId, int NbOfTxs, const QString& InitgPtyNm,
                               rtl::Currency CtrlSum);
    void SepaXmlPlacanje(const PlacanjeXML& p);
    void SepaXmlTransakcija(const QList<TNalogXML>& nalozi, int count, const QString& BtchBookg);
    void SepaXmlKrajPlacanja();
    // Closes the document and saves it under mapa + naziv, replacing a file of that name; on
    // failure greska holds the message "XML datoteka NIJE formirana." with the reason and the
    // location. The lines are freed either way.
    bool SepaXmlKraj(const QString& naziv, const QString& mapa, QString* greska = nullptr);

    // The document as it stands (after Kraj: what was saved).
    QByteArray Sadrzaj() const;

private:
    void red(int uvlaka, const QString& tekst);
    void element(int uvlaka, const QString& ime, const QString& vrijednost);
    void organizacija(int uvlaka, const QString& id); // Id / OrgId / Othr / Id
    void namjena(int uvlaka, const QString& kod);     // PmtTpInf / CtgyPurp / Cd
    QDate danas_;
    QDateTime sada_;
    QStringList redovi_;
    QByteArray spremljeno_;
};

// What bars an order from a file that moves money: a payee account that is no valid IBAN, an
// amount of zero or less, a reference that its model does not allow. One line per fault, each
// naming the payee: "- <payee>: <reason>". Empty when the order may go.
QStringList Prepreke(const TNalogXML& n);

// The frame's checks of completeness (the file is written, the user is told it is not valid).
QString NedostaciNaloga(const TNalogXML& n, bool provjeriAdresu, bool ukupanIznos);

// The same of a net-pay order, the payee's reasons on their own lines (the protected account's
// marked as such).
QString ProvjeriNalogXML(const TNalogXML& n, bool zasticeni);

// The message identifiers of the files written, kept in the database: a second file with an
// identifier already taken is refused, whichever workstation or program run took it.
bool PorukaVecFormirana(ado::TADOConnection& conn, const QString& msgId);
// Takes the identifier for the file named; false when it was already taken. Run in the
// transaction that writes the file, so that an identifier is kept only with its file.
bool ZapamtiPoruku(ado::TADOConnection& conn, const QString& msgId, const QString& datoteka);

} // namespace payroll::nalozi
