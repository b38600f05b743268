#pragma once

// The state of one sales document print, shared by its block builders.

#include "platform/ado/TADOQuery.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "sales/ispis/RekapitulacijaPDV.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace funkcije {
class IznosiDokumenta;
}

namespace sales::ispis {

// Running sums of one copy (print currency).
struct SumeIspisa {
    // The goods quantity is a sum of one unit only: the units of the lines it counts.
    QStringList JediniceRobe;
    bool ImaRobe = false; // a line of goods (not a service) is in the quantity total
    long double KolicinaRobe = 0, Iznos = 0, IznosZaokruzeno = 0, Rabat = 0, Ukupno = 0, UkupnoZaokruzeno = 0;
    long double NabavniIznos = 0, RazlikaUCijeni = 0, Masa = 0;
    long double OsnovicaNaknadeZaOkolis = 0, OsnovicaPorezaNaVozila = 0;
    long double Neoporezivo = 0, NeoporezivoPredujam = 0, NeoporezivoBezPredujma = 0;
    // The untaxed amounts per row of the e-invoice's breakdown, each discounted on its own:
    // 0 exempt or not subject to VAT, 1 margin scheme, 2 travel agents, 3 works of art,
    // 4 collector's items, 5 tourist tax, 6 environmental fee, 7 special tax on motor vehicles.
    long double NeoporezivoPoVrsti[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    long double PorezNaPotrosnju = 0, PovratnaNaknada = 0, NajvecaStopaPNP = 0;
    bool ZadnjiPosebanPorez = false;
    long double Gotovina = 0, Cekovi = 0, Kartice = 0, Kredit = 0, Ostalo = 0;
};

struct KontekstIspisa {
    KontekstIspisa(ado::TADOConnection& c, const ParametriIspisa& par);

    ado::TADOConnection& conn;
    const OkruzenjeIspisa& env;
    ParametriIspisa p;
    QString ro; // the current business entity

    ado::TADOQuery qOpcije, qZaglavlje, qStavke, qVrstePosla, qRadnaOrganizacija;

    QString K, C;     // kind and class names
    bool EN = false;  // English labels
    bool POS = false; // narrow receipt layout
    bool F2 = false, FP = false, T = false, D26 = false;
    bool uPDV = false; // company in the VAT system on the document date
    bool naLijevo = false, kontakt = false;
    QString domacaValuta; // home currency code of the document date
    QString nazivTvrtke;
    QString logoW = QStringLiteral("80"), logoH = QStringLiteral("25");
    QString slikaPodnozja;     // footer image file name, or empty
    int n = 1;                 // image id of the copy
    QString zaglavljeStranice; // the copy's page header, repeated after page breaks
    QString h;                 // the HTML written so far

    arrUkPDVSFakturiranjeIspis rek;
    SumeIspisa s;
    qint64 centiZaKod = 0; // the amount to pay, in cents of the home currency, for the payment codes
    long double Z = 0;     // document total
    long double predujam = 0;

    // Document-kind options (off and empty without a row).
    bool opcija(const char* ime) const;
    QString opcijaTekst(const char* ime) const;
    // Header columns.
    QString S(const char* ime) const;
    long double F(const char* ime) const;
    bool B(const char* ime) const;
    QDate D(const char* ime) const;
    QString datum(const char* ime) const;    // dd.MM.yyyy. or empty
    QString ROStupac(const char* ime) const; // a column of the current entity

    // The payment model and reference number of the document (empty for kinds without one): the
    // prefix and suffix of its class and its number as the e-invoice gives them
    // (funkcije::ModelIPozivNaBroj), or the three joined, without a model, when the prefix names
    // none. The header, the payment code and the e-invoice thus carry the same reference.
    struct Poziv {
        QString model, broj;
        QString tekst() const { return model.isEmpty() ? broj : model + QLatin1Char(' ') + broj; }
    };
    Poziv PozivNaBroj() const;

    long double conv(long double x) const;
    long double deconv(long double x) const;

    // Blocks of the page, in their order.
    void ZaglavljeTvrtke();
    void NaslovDokumenta();
    void BlokoviKupcaIPodataka();
    void VrstePoslaISlobodniTekstovi();
    void TablicaStavaka();
    void NaslovTabliceStavaka(bool sk, bool pdvStupac, bool nabavni);
    QHash<QString, QString> DodaciStavaka();
    QString NazivStavke(long double q, bool kpd, const QHash<QString, QString>& dodaciStavaka);
    void ZbrojniRedStavaka(bool sk, bool nabavni, int brojStupaca);
    void DodajStope(const funkcije::IznosiDokumenta& iznosiSvi,
                    const funkcije::IznosiDokumenta& iznosiPredujma,
                    const funkcije::IznosiDokumenta& iznosiBezPredujma);
    void PopustiIRekapitulacija();
    void Podnozje();
};

inline const QString kNbsp = QStringLiteral("&nbsp;");

// Text as HTML, with its line breaks as HTML line breaks.
QString Html(const QString& tekst);
QString HtmlRedovi(const QString& tekst);
// Amounts with 2 decimals, quantities with 3, a percentage with 0 or 2 and " %".
QString Iznos(long double x, int decimala = 2);
QString Postotak(long double x);
// A rate as a plain number (25, 13, 5.5 as "5,5").
QString Stopa(long double x);
// Halves away from zero.
long double Zaokruzi(int n, long double x);
bool DatotekaPostoji(const QString& putanja);

} // namespace sales::ispis
