#pragma once

// The pages of the JOPPD return as data: the page-A header, the page-B lines and the page-A
// sums, the lines built from the payroll items of the chosen payouts by the rules of the form,
// each line added into the page-A sums by its recipient code (column 6.1), and the kept lines
// of a correction or a supplement. Amounts are exact decimals (rtl::Currency), never doubles.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace payroll::obrasci {

using rtl::Currency;

// Report kinds of page A (II.).
inline const QString kPrvoIzvjesce = QStringLiteral("1");
inline const QString kIspravak = QStringLiteral("2");
inline const QString kDopuna = QStringLiteral("3");
inline const QString kNaknadaZaInvalide = QStringLiteral("4");

inline const QString kDrugiDohodak = QStringLiteral("Drugi dohodak");

// Page A's header (sections I to IV and the signature).
struct StranaA {
    QDate DatumIzvjesca;
    QString OznakaIzvjesca, VrstaIzvjesca;
    QString PodnositeljNaziv, PodnositeljMjesto, PodnositeljUlica, PodnositeljBroj, PodnositeljEmail,
        PodnositeljOIB, PodnositeljOznaka;
    QString ObveznikNaziv, ObveznikMjesto, ObveznikUlica, ObveznikBroj, ObveznikEmail, ObveznikOIB;
    QString SastavioIme, SastavioPrezime;
    int BrojOsoba = 0;
    int BrojRedaka = 0;
};

// Page A's sums: V.1 to V.6, VI.1.1 to VI.4.4, VII to X.
struct SumeStraneA {
    Currency V1, V11, V12, V2, V3, V4, V5, V6;
    Currency VI1[7];  // VI.1.1 ... VI.1.7
    Currency VI2[6];  // VI.2.1 ... VI.2.6
    Currency VI3[12]; // VI.3.1 ... VI.3.12
    Currency VI4[4];  // VI.4.1 ... VI.4.4 (VI.4.2 stays 0)
    Currency VII, VIII, IX;
    int X1 = 0;
    Currency X2;
};

// One page-B line; the number in each name is the column of the form.
struct LinijaB {
    QString p0_VrstaDohotka, p0_VrstaZarade;
    bool p0_ZaradaUlaziUSatnicu = false, p0_NeodradjeniSatiRada = false;
    int p1 = 0;
    QString p2, p3, p4, p5, p61, p62, p71, p72, p8, p9;
    Currency p10, p100;
    QDate p101, p102;
    Currency p11, p12, p121, p122, p123, p124, p125, p126, p127, p128, p129;
    Currency p131, p132, p133, p134, p135, p141, p142;
    QString p151;
    Currency p152;
    QString p161;
    Currency p162, p17;
};

// One payroll item of the chosen payouts with its header, employee and codes, as the source
// query of page B gives it.
struct IzvorB {
    QString VrstaDohotka, ZaglavljeID, Ime, Prezime, OIB;
    bool SamostalniPoduzetnik = false;
    QString SifraOpcinePrebivalista, SifraOpcineRada, SifraDrzaveRada;
    bool ZaradaUlaziUSatnicu = false, IzdatakUplaceniMIO = false, NeodradjeniSatiRada = false;
    QString VrstaZarade;
    bool RazdobljeObracunaMjesec = false, RazdobljeObracunaGodina = false;
    QString OznakaStjecatelja, OznakaObvezeDoprinosa, OznakaNeoporezivogPrimitka, OznakaNacinaIsplate;
    // The wage kind has no recipient or receipt code (both then read "0000").
    bool BezOznakaJOPPD = false;
    QString OznakaBenificiranogStaza, OznakaInvaliditeta, NacinUmanjenjaMIO1, OznakaMjesecaUOsiguranju,
        OznakaRadnogVremena;
    Currency zBruto, zNeto, zPriznatiIzdatak, zDodatniIzdatak, zOslobodjenje, zPoreznaOsnovica, zPorez,
        zPrirez, zMIO1Umanjenje;
    Currency korOslobodjenje, korPoreznaOsnovica, korPorez, korPrirez, korIsplata;
    Currency sBrojSati, sBrojDana, sNeto;
    QDate sOdDatuma, sDoDatuma;
    QDate PrviUMjesecu, ZadnjiUMjesecu, PrviUGodini, ZadnjiUGodini;
    Currency dOsnovica, dIzMIO1, dIzMIO2, dNaZdravstveno, dNaOzljede, dNaZaposljavanje, dNaMIO1Uvecan,
        dNaMIO2Uvecan, dNaZdravstvenoInozemstvo, dNaZaposljavanjeInvalida;
};

// The wage kind that carries the annual tax reconciliation (obligation code "0406").
struct GodisnjaKorekcija {
    bool postoji = false;
    QString OznakaStjecatelja, OznakaMjesecaUOsiguranju;
    bool RazdobljeObracunaMjesec = false;
};

struct UvjetiStraneB {
    QDate DatumIsplate; // the 2024 switch of 7.2 and 12.9
    bool ClanUpraveOdricanje = false;
    GodisnjaKorekcija korekcija;
};

// The lines of page B from the source rows in their order, each added into the sums (but the
// lines of a header whose first item carries the code "0013"); V.1 formed at the end.
std::vector<LinijaB> IzgradiStranuB(const std::vector<IzvorB>& izvor, const UvjetiStraneB& uvjeti,
                                    SumeStraneA& sume);

// Adds one line into the page-A sums by its recipient code.
void SumirajZaStranicuA(const LinijaB& l, SumeStraneA& sume);

// The sums of the lines given (a correction's or supplement's kept lines), IX and X taken from
// the sums given; lines with the code "0013" not added.
SumeStraneA SumeLinija(const std::vector<LinijaB>& linije, const SumeStraneA& dodatno);

// A correction or supplement keeps the marked lines of the fresh build; a supplement's kept
// lines take the last numbers of the full list (with N lines and K kept: N - K + 1 to N).
std::vector<LinijaB> ZadrziOznacene(const std::vector<LinijaB>& sve,
                                    const std::vector<int>& oznaceniRedniBrojevi, bool dopuna);
// A correction's line with columns 10 to 17 zeroed ("P&opuni nulama 10.-17.").
void NulirajKolone10do17(LinijaB& l);
// A supplement's numbers must not jump: empty when they follow, else the message.
QString ProvjeriSlijednost(const std::vector<LinijaB>& linije);
// The number of distinct OIBs among the lines (IV.1 of a correction or supplement).
int BrojRazlicitihOIB(const std::vector<LinijaB>& linije);

// Whether a line of the recipient code carries the municipality of work in 3.
bool TrebaOpcinuRada(const QString& oznakaStjecatelja);

// The designation of a payment date: two digits of the year and the day of the year in three.
QString OznakaJOPPD(const QDate& datumIsplate);

} // namespace payroll::obrasci
