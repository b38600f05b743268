#pragma once

// The EU statements of layout 2013.07 (ZP, PDV-S), the reverse-charge statement PPO (2015.04)
// and the unpaid-invoices statement OPZ-STAT-1 (2015.12) of the three ledgers: their lines read
// from the VAT books in one query each, their e-filing files and their HTML forms. Plain routines
// over a connection; the forms of this folder call them.

#include "platform/rtl/Currency.h"
#include "tax/MaticniPodaciPDV.h"
#include "tax/XmlEPorezne.h"
#include "tax/ZbirnaPrijavaZP.h"

#include <QDate>
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace tax::izjave2013 {

// An amount of an e-filing file: two decimals after a point, no grouping, a leading minus.
QString XmlIznos(rtl::Currency c);
// The ledger's chart of accounts: KontniPlan of the general ledger, <prefix>KontniPlan else.
QString KontniPlanKnjige(const QString& prefiks);
// The prefix of a ledger's module caption ("Financijsko knjigovodstvo" ...), empty for another.
QString PrefiksModula(const QString& modul);

// --- The EU statements of layout 2013.07, one form class per ledger ------------------------------

enum class VrstaIzjaveEU { ZP, PDVS };

// What differs between the six forms, as data.
struct OpisIzjaveEU {
    VrstaIzjaveEU vrsta;
    const char* modul;   // "Financijsko knjigovodstvo" ...
    const char* prefiks; // "Financijsko" ...
};

// The window caption and the print's title of a form.
QString NaslovForme(const OpisIzjaveEU& o);
QString NaslovIspisa(const OpisIzjaveEU& o);

// A PDV-S line: a supplier by country code and VAT number, goods acquired and services received
// (each column summed and rounded to cents by the database, the rates then added).
struct RedakPDVS {
    QString kodDrzave, pdvID;
    rtl::Currency dobra, usluge;
};
struct UpitIzjave {
    QString prefiks;
    QString radnaOrganizacijaID;
    QString knjigaID;
    QDate od, do_;
};
QString TekstUpitaPDVS(const UpitIzjave& u);
std::vector<RedakPDVS> DohvatiRetkePDVS(ado::TADOConnection& conn, const UpitIzjave& u);
XmlRedovi XmlObrascaPDVS(const MaticniPodaciPDV& p, const QDate& od, const QDate& do_,
                         const std::vector<RedakPDVS>& redovi, const Metapodaci& m);
void UpisiHtmlObrascaPDVS(const QString& naslov, const MaticniPodaciPDV& p, const QDate& do_,
                          const std::vector<RedakPDVS>& redovi);

// The ZP print of layout 2013.07 over the lines of the ZP engine (tax::DohvatiRetkeZP).
void UpisiHtmlObrascaZP(const OpisIzjaveEU& o, const MaticniPodaciPDV& p, const QDate& do_,
                        const std::vector<RedakZP>& redovi);

// The finding lines of the lines themselves, each once: a missing country code, a missing VAT
// number (in the general ledger's ZP also one above twelve characters).
QString ProvjeriRetkeIzjave(const OpisIzjaveEU& o, const std::vector<std::pair<QString, QString>>& kodIBroj);
// The closing message of a written file: the status, the findings under their heading, the path.
QString PorukaIzjave(const OpisIzjaveEU& o, bool spremljeno, const QString& greska, const QString& nalazi,
                     const QString& datoteka);

// --- PPO: the quarter's domestic supplies under reverse charge, by buyer and month ----------------

struct RedakPPO {
    QString oib; // "***" for an item without a partner's tax number
    rtl::Currency iznos;
    int mjesec = 0;
};
QString TekstUpitaPPO(const UpitIzjave& u);
std::vector<RedakPPO> DohvatiRetkePPO(ado::TADOConnection& conn, const UpitIzjave& u);

struct ObrazacPPO {
    QDate od, do_;
    QString tromjesecje, godina, napomena;
    std::vector<RedakPPO> redovi;
};
// The OIB finding of the listed rows ("" when every listed OIB has eleven characters).
QString ProvjeriRetkePPO(const ObrazacPPO& o);
XmlRedovi XmlObrascaPPO(const MaticniPodaciPDV& p, const ObrazacPPO& o, const Metapodaci& m);
// The namespace of the file's root element.
QString ImenskiProstorPPO();
void UpisiHtmlObrascaPPO(const QString& modul, const MaticniPodaciPDV& p, const ObrazacPPO& o,
                         const QString& odTekst, const QString& doTekst);

// --- OPZ-STAT-1: issued invoices due in a window and not paid by a cut-off day --------------------

// One invoice: its ordinal within the buyer, number, date, due date, days late at the cut-off
// day, net, VAT, gross, paid by the cut-off day and unpaid; the ledger item it is.
struct recXmlRacun {
    int R1_RbrRacuna = 0;
    QString R2_BrojRacuna;
    QDate R3_DatumRacuna, R4_ValutaPlacanjaRacuna;
    int R5_BrojDanaKasnjenja = 0;
    rtl::Currency R6_IznosRacuna, R7_IznosPDVa, R8_IznosRacunaSPDVom, R9_PlaceniIznos, R10_NeplaceniIznos;
    QString stavkaID;
};
// One buyer: ordinal, kind of tax number ("1" domestic, "2" with a VAT code, "3" without), tax
// number or a marker text, name, invoices and their sums.
struct recXmlKupac {
    int K1_RbrKupca = 0;
    QString K2_OznakaPoreznogBroja, K3_PorezniBroj, K4_Naziv;
    std::vector<recXmlRacun> arrXmlRacun;
    rtl::Currency K5_UkupanIznosRacuna, K6_UkupanIznosPDVa, K7_UkupanIznosRacunaSPDVom, K8_UkupanPlaceniIznos,
        K9_UkupanNeplaceniIznos;
};
struct UpitOPZ {
    QString prefiks;
    QString radnaOrganizacijaID;
    QString knjigaID; // empty: every book of the kind
    bool poKupcima = true;
    QDate knjizenjeOd, knjizenjeDo, dospjeliOd, dospjeliDo, nenaplaceniDo;
};
struct PodaciOPZ {
    std::vector<recXmlKupac> arrXmlKupac;
    rtl::Currency UkupanIznosRacunaObrasca, UkupanIznosPdvObrasca, UkupniPlaceniIznosRacunaObrasca,
        NeplaceniIznosRacunaObrasca;
    QString upozorenja; // the buyers' findings, each line ended by CR LF
};
// A query of the statement that could not be opened ("qPlaceno" or "qRacuni") and the database's text.
struct GreskaDohvataOPZ : std::runtime_error {
    GreskaDohvataOPZ(const QString& u, const QString& tekst)
        : std::runtime_error(tekst.toStdString()), upit(u) {}
    QString upit;
};
QString TekstUpitaVezaOPZ(const UpitOPZ& u);
QString TekstUpitaRacunaOPZ(const UpitOPZ& u);
// The unpaid invoices by buyer: a link counts when its other item's voucher is dated up to the
// cut-off day (also before the posting start); one dated later keeps the invoice as unpaid.
// korak hears the number of invoice rows before the walk (0) and then each row walked (1, 2 ...).
PodaciOPZ DohvatiPodatkeOPZ(ado::TADOConnection& conn, const UpitOPZ& u,
                            const std::function<void(int redova, int korak)>& korak = {});

// The date presets of a period choice (the form's radios) for the working year Y and today.
enum class PeriodOPZ {
    NaDan_31_03,
    NaDan_30_06,
    NaDan_30_09,
    NaDan_31_12,
    Godisnji,
    TekucaGodina,
    TekuciDatum
};
struct DatumiOPZ {
    QDate izvjestajOd, izvjestajDo, knjizenjeOd, knjizenjeDo, dospjeliOd, dospjeliDo, nenaplaceniDo;
};
DatumiOPZ PodesiDatumeOPZ(PeriodOPZ period, int godina, const QDate& danas);
// Whether the four dates make one of the schema's periods.
bool DatumiUSkladuSaShemomOPZ(const DatumiOPZ& d);

struct MetapodaciIZaglavlje {
    QDate od, do_, naDan, nisuNaplaceniDo;
    QString oib, naziv, mjesto, ulica, broj, email, ime, prezime, telefon;
};
MetapodaciIZaglavlje ZaglavljeIzPodataka(const MaticniPodaciPDV& p, const DatumiOPZ& d);
QString ProvjeriMetapodatkeIZaglavlje(const MetapodaciIZaglavlje& z);
// The file from its root through the header, and from the body through the end of the root.
void UpisiXmlMetapodatkeIZaglavlja(XmlRedovi& x, const MetapodaciIZaglavlje& z, const Metapodaci& m);
void UpisiXmlTijelo(XmlRedovi& x, const PodaciOPZ& d);
XmlRedovi XmlObrascaOPZ(const MetapodaciIZaglavlje& z, const PodaciOPZ& d, const Metapodaci& m);
// The namespace of the file's root element.
QString ImenskiProstorOPZ();
void UpisiHtmlObrascaOPZ(const QString& modul, bool poKupcima, const MetapodaciIZaglavlje& z,
                         const PodaciOPZ& d);

} // namespace tax::izjave2013
