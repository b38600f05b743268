#pragma once

// The reports of the fixed assets as statements and pages: the long-term assets list (form DI)
// with its XML file for the e-filing service, the inventory lists (by cost centre or by cost
// bearer) and the inventory book. Each report is one statement over all cards of its book; the
// dialogs write the page that these functions make.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace ado {
class TADOConnection;
}
namespace tax {
class XmlRedovi;
struct Metapodaci;
} // namespace tax

namespace assets {

// A printed page as the report writer takes it: the page's head, the parameter block (a small
// table of labels and values that the company header carries, followed by an empty block), the
// kind and name of that header, and the rest of the page.
struct StranicaIspisa {
    QString glava, parametri, vrsta, naziv, tijelo;
};

// The long-term assets list: which cards, and how the list is laid out.
enum class IzborStavki { NR, IR, R, S };
enum class PoredakDI { Skupina, Naziv, InvOznaka, InvBroj, Datum };
enum class Grupiranje { Bez, KontoNabave, KontoIspravka };

struct ParametriDI {
    QString knjigaID;
    QDate odDatuma, doDatuma;
    QString grupaID;
    QString kontoID; // acquisition account filter
    IzborStavki stavke = IzborStavki::NR;
    bool prosireni = false;
    PoredakDI poredak = PoredakDI::Datum;
    Grupiranje grupiranje = Grupiranje::Bez;
    bool mjestoDatum = true;
    bool direktor = true;
    bool knjigVrijednostRazlika = false; // closing book value = book value - write-off
    bool samoKolicinaNulaSVrijednoscu = false;
    bool samoNeuskladjene = false;
    bool nabavnaSamoDugovno = false;
};

// One asset of the list with its values in the book's currency, each rounded to the cent. Its AOP
// mark is the balance-sheet position of its acquisition account (a group holds assets of several
// positions: licences, machines and vans depreciate alike), else its group's.
struct StavkaDI {
    int redniBroj = 0;
    QString naziv, invBroj, opis, vijekTrajanja, skupina, aopOznaka, konto, nazivKonta;
    QDate datumNabave, datumRasknjizenja;
    rtl::Currency donos, donosIspravak, pocetnaKV, nabavnaDugovna, nabavnaPotrazna, ispravakDugovni, otpis,
        nabavna, knjigovodstvena, zavrsna, ostatak, stopa, kolicina;
    bool prikazana = true;
};

// The list's statement, and its rows read.
QString UpitDI(const QString& RadnaOrganizacijaID, const ParametriDI& p);
std::vector<StavkaDI> PodaciDI(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                               const ParametriDI& p);

// The company block of the list and of the file.
struct PodaciTvrtke {
    QString naziv, djelatnost, adresa, oib, mjesto, funkcija, ime, telefon, postaBroj, postaNaziv, ulica,
        kucniBroj, email, sifraDjelatnosti, ispostava, imeKnjigovodstvo, prezimeKnjigovodstvo,
        emailKnjigovodstvo, telefonKnjigovodstvo, sufiksObrasca, putanjaObrazaca;
};
PodaciTvrtke UcitajTvrtku(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);

// The HTML page of the list ("Obrazac DI").
QString HtmlDI(const std::vector<StavkaDI>& stavke, const PodaciTvrtke& t, const ParametriDI& p,
               const QString& nazivKonta, const QString& nazivSkupine, const QDate& danas);

// The ObrazacDI file's lines for every asset (display filters aside); the failed checks are
// added to greske, one line each, and the file is still complete.
void XmlDI(tax::XmlRedovi& xml, const std::vector<StavkaDI>& stavke, const PodaciTvrtke& t,
           const ParametriDI& p, const tax::Metapodaci& m, QString& greske);

// The inventory list of a book, one row per card (and cost centre or bearer when grouping).
struct ParametriInventara {
    bool poNosiocu = false; // the second dialog: grouped by cost bearer, lines of a posting period
    QString knjigaID, grupaID, namjenaID;
    bool poBroju = true;
    int odBroja = 1, doBroja = 0;
    QDate odDatuma, doDatuma;            // acquisition dates (date criterion)
    IzborStavki stavke = IzborStavki::S; // NR "nerasknjižene", R "rasknjižene", S all
    bool poDatumuRasknjizenja = false;
    QDate odRasknjizenja, doRasknjizenja;
    QDate odKnjizenja, doKnjizenja; // posting period (second dialog)
    int poredak = 1; // 0 group, 1 name, 2 number, 3 mark, 4 date, 5 value, 6 quantity, 7 write-off
    bool grupiranje = true;
    QString mjestoID; // one cost centre or bearer
    bool noviList = true;
    bool potpis = true;
    QStringList stupci; // the shown columns (names of StupciInventara)
};
// The columns of the list in their order: name, heading, shown by default.
struct StupacInventara {
    const char* ime;
    const char* kontrola; // the check box that shows it
    const char* natpis;
    const char* naslov;
    bool zadano;
};
const std::vector<StupacInventara>& StupciInventara(bool poNosiocu);

// Its parameter block names the number range or the acquisition dates with their currency, the
// write-off dates, the book, the group, the one cost centre or bearer, the purpose, the write-off
// selection and the day of the print; the header "Osnovna sredstva" - "Popis inventara".
StranicaIspisa HtmlInventara(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const ParametriInventara& p, int* redaka = nullptr);

// The inventory book of one book.
struct ParametriKnjige {
    QString knjigaID, mjestoID;
    bool poBroju = true;
    int odBroja = 1, doBroja = 0;
    QDate odDatuma, doDatuma;
    IzborStavki stavke = IzborStavki::S;
};
// Its parameter block names the number range or the line dates with their currency, the book,
// the cost centre, the write-off selection and the day of the print; the header
// "Osnovna sredstva" - "Knjiga inventara".
StranicaIspisa HtmlKnjigeInventara(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                   const ParametriKnjige& p, int* redaka = nullptr);

// The inventory cards to print: the entity's cards (of the book when given) with lines dated up
// to doDatuma (no limit when invalid), numbers from and to, in use, written off or all, by number.
QStringList KarticeZaIspis(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                           const QString& knjigaID, int odBroja, int doBroja, IzborStavki stavke,
                           const QDate& doDatuma);
// The cards printed by the current card's button: every card of the entity with lines and the
// same number, written off when it is, in use when it is.
QStringList KarticeIstogBroja(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& karticaID);
// "INVENTARNA KARTICA" of each card with its lines up to doDatuma (all when invalid) and their
// running balances; every card after the first on a new page.
QString HtmlInventarneKartice(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QStringList& kartice, const QDate& naDatum, const QDate& doDatuma,
                              const QString& knjiga);

// The posting overview of a book: per card the sums of the four amounts of a date range, flat
// or grouped by the acquisition or the value-adjustment account.
struct ParametriPregleda {
    QString knjigaID, dokumentID, grupaID;
    int odBroja = 1, doBroja = 0;
    QDate odDatuma, doDatuma;
    IzborStavki stavke = IzborStavki::S;
    Grupiranje grupiranje = Grupiranje::Bez;
};
// Its parameter block names the number and date ranges, the currency of the to-date, the book
// with its grouping, the document, the write-off selection and the day of the print; the header
// "Osnovna sredstva" - "Pregled knjiženja inventara".
StranicaIspisa HtmlPregledaKnjizenja(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const ParametriPregleda& p, int* redaka = nullptr);
// The statement the overview reads its rows with.
QString UpitPregledaKnjizenja(const QString& RadnaOrganizacijaID, const ParametriPregleda& p);

// The depreciation report of the caller's calculation, group by group as the form shows them.
struct GrupaObracuna {
    QString id, naziv, stopa; // the rate as its edit shows it
    bool ubrzana = false;
};
QString HtmlObracunaAmortizacije(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, int odMjeseca,
                                 int doMjeseca, int godina, const std::vector<GrupaObracuna>& grupe);

// The one-line sheet of a movement line: its document and date, the partner, the asset, the line
// and the signature lines.
QString HtmlListaStavke(ado::TADOConnection& conn, const QString& stavkaID);

// The largest inventory number of the entity's cards in the book, of all its books when no book is
// given (0 when none).
int NajveciInventurniBroj(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                          const QString& knjigaID);

// The home currency's code on a date ("HRK" before 2023, "EUR" from then on).
QString OznakaValute(const QDate& datum);

} // namespace assets
