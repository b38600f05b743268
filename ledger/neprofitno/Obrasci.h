#pragma once

// The official statements of non-profit bodies as data over one engine: a statement is its
// positions (row number, account class, caption, kind, special fill, mapping code), its sums in
// the order they are applied (terms, a range of rows, or the text of another row), its chart
// columns (the position column and the three method flags) and its periods. The engine holds
// the amounts as the form's edits hold them (texts: whole numbers without separators, empty or
// a single space for zero) and does what every statement does with them: shaping a number,
// the check of entered amounts, the sums, the indices, clearing, and the fill from the ledger
// by the mapping of the chart. Nothing of a statement is stored.

#include "ledger/Knjige.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace ledger::neprofitno {

enum class VrstaPozicije {
    Zbroj,    // computed: the sums write it
    Mapirana, // filled from the accounts mapped to it (a "K" button on its row)
    Upisana,  // typed only, or filled by a special rule
};

// What the fill does with a position beyond the mapping rule.
enum class PosebnoPunjenje {
    Nema,
    PocetnoStanjeNovca, // debits of the cash accounts dated on the period's first day
    PriljeviNovca,      // debits of the cash accounts in the period less the opening state
    OdljeviNovca,       // credits of the cash accounts in the period less those of its first day
    BrojRadnika,        // payroll: regular and leave hours over the monthly hours
    OdDrugogSijecnja,   // the mapping rule over the period starting on 2 January
    KopijaPozicije,     // the text of another row
    PocetnoStanje,      // column 4 over the opening vouchers ("PST") of the current period
    BrojMjeseci,        // the months of the period
    PodatakSubjekta,    // the entity's data the form writes: kept by the load
    PribrojiPoziciju,   // as OdDrugogSijecnja, then the amount of another row (izvor) added
};

struct PozicijaObrasca {
    int red = 0;            // the row number (the names of its controls)
    const char* racun = ""; // the class of the official chart it stands for
    const char* naziv = ""; // the caption as printed
    VrstaPozicije vrsta = VrstaPozicije::Mapirana;
    PosebnoPunjenje posebno = PosebnoPunjenje::Nema;
    int mapiranje = 0;      // the mapping code (0: the row number)
    int izvor = 0;          // the row a copy takes
    int aop = 0;            // the number shown and printed (0: the row number)
    const char* ispis = ""; // the label printed where it differs ("\n" between its lines)

    int Aop() const { return aop ? aop : red; }
    int KodMapiranja() const { return mapiranje ? mapiranje : red; }
};

// A sum in its order: the target, its terms as written ("003+004-017", a range "917..941"), the
// result shown only when above zero; or a copy of another row's text (izraz empty), whose zero
// shows a single space when kopijaNulaPrazna.
struct ZbrojObrasca {
    int cilj = 0;
    const char* izraz = "";
    bool samoPozitivno = false;
    int kopija = 0;
    bool kopijaNulaPrazna = false;
};

// A period of the form's list: its caption, its last day and the month of the period mark.
struct RazdobljeObrasca {
    const char* naziv;
    int mjesec, dan;
};

// Column 4 of a statement: the same period of the year before, or the year's first day (the
// opening vouchers of a balance sheet).
enum class PrethodniStupac { IstoRazdobljeProsleGodine, PrviDanGodine };

// A header edit of a statement: its control, its caption and what fills it from the entity
// (RadneOrganizacije and its post office, municipality, county and main account): "Naziv",
// "PostaBroj", "PostaNaziv", "PorezniBroj", "Adresa", "Zupanija", "Racun", "Opcina",
// "MaticniBroj", "RNO", "SifraDjelatnosti", "SifraDjelatnosti4" (its last four characters),
// "OdgovornaOsoba", "Kontakt", "TelefonKontakta", "Telefax", "Email", "Mjesto" (the edit
// edtMjesto), "Danas"; a text in quotes is a fixed value; empty: not filled.
struct PoljeZaglavlja {
    const char* ime;
    const char* natpis;
    const char* izvor;
    const char* ispis = nullptr; // the caption of the print where it differs
};

// A check of a header edit before the print: shaped to a width (a leading space then means too
// short or too long; "nula" puts a "0" before a seven-character text), a trimmed length the text
// must have (or reach at least), or a text that must not be empty.
struct ProvjeraZaglavlja {
    // Godina: a whole number from 2000 to 2099, else the edit gets the current year.
    enum Vrsta { Oblik, Duljina, NajmanjeZnakova, Upisano, Godina };
    const char* ime;
    Vrsta vrsta;
    int znakova;
    const char* poruka;
    bool nula = false;
};

// A cell of the spreadsheet the print fills: the sheet, the address, the header edit it takes.
struct CelijaZaglavlja {
    const char* list;
    const char* celija;
    const char* ime;
};

// A line of a statement's summary page: the caption (empty: the row's own), the number printed
// (0: the row's) and the row whose columns it shows.
struct PokazateljObrasca {
    const char* naziv;
    int aop;
    int red;
};

struct OpisObrasca;
struct IznosiObrasca;
// The header edits' texts by control name ("edtNaziv" ...), with "cbRazdoblje" the period's text.
using ZaglavljeObrasca = QHash<QString, QString>;

struct OpisObrasca {
    const char* klasa;      // the form class the ribbon names
    const char* klasaKonta; // its mapping dialog
    const char* oznaka;     // "PR-RAS-NPF"
    const char* verzija;
    const char* stupacAop;
    const char* dugovni;
    const char* potrazni;
    const char* saldo;
    int lijevoGumba, vrhGumba; // where a row's "K" button sits
    std::vector<PozicijaObrasca> pozicije{};
    std::vector<ZbrojObrasca> zbrojevi{};
    std::vector<RazdobljeObrasca> razdoblja{}; // empty: the whole year only
    PrethodniStupac prethodni = PrethodniStupac::IstoRazdobljeProsleGodine;
    bool racunajStupac4 = false;         // the form has "Računaj stupac 4"
    std::vector<int> provjeraUpisanih{}; // typed rows the check shapes as well
    std::vector<int> bezIndeksa{};       // rows without an index, not cleared either
    const char* poljeGodine = "edtGodina";
    std::vector<PoljeZaglavlja> zaglavlje{};
    std::vector<ProvjeraZaglavlja> provjere{};
    // The title of the print and its headings: the two title lines, the column headings 4 and 5,
    // the section rows before a row.
    const char* naslov1 = "";
    const char* naslov2 = "";
    const char* stupac4 = "";
    const char* stupac5 = "";
    std::vector<std::pair<int, const char*>> odjeljci{};
    // The spreadsheet: the header cells, the sheet of the positions with the columns of 4 and 5,
    // and the sheet row of a position (0: not written).
    std::vector<CelijaZaglavlja> celije{};
    const char* listPozicija = "";
    const char* stupacCelije4 = "J";
    const char* stupacCelije5 = "K";
    int (*redTablice)(const PozicijaObrasca& p) = nullptr;
    // S-PR-RAS-NPF prints the summary lines of its rows 001 to 139, then its own rows.
    bool ispisSazetka = false;
    // The headings of columns 4 and 5 on screen.
    const char* naslovStupca4 = "";
    const char* naslovStupca5 = "";
    // The summary page for submission ("Neki financijski pokazatelji iz obrasca:"); empty: the
    // statement ends with its receipt box instead.
    std::vector<PokazateljObrasca> pokazatelji{};

    // The statements of entrepreneurs (GFI-POD, TSI-POD) differ from the three NPF forms:
    // lettered amount edits ("edtAOP001a", "b", up to zadnjiSTrecim also "c") beside the number
    // edit "edtAOP001", positions of znamenki digits, a "K" button on every row, no check of
    // typed amounts, no indices, no spreadsheet, and a print of their own.
    const char* naslovForme = nullptr; // the window's caption (nullptr: "... - Obrazac " + oznaka)
    int znamenki = 3;
    bool slovniStupci = false;
    int zadnjiSTrecim = 0;
    bool gumbNaSvakomRedu = false;
    bool provjeraIIndeksi = true;
    // GFI-POD keeps the decimals: loads and sums are written as computed, zero as "0".
    bool decimale = false;
    // Column c of the assets: the current year less the value adjustment of the accounts linked
    // in this column of NeprofitnoKontniPlanKontaIspravka (column a the year before, less its own).
    const char* stupacIspravka = nullptr;
    // The load takes a year from 2000 to 2099 and refuses another with its message; TSI-POD has a
    // second year edit (edtDatumDoGodina) that must hold the same year.
    const char* porukaGodine = nullptr;
    bool godinaDo = false;
    const char* poljeRazdoblja = "cbRazdoblje";
    bool podaciPriUcitavanju = false;           // the entity's data read again at every load
    std::vector<const char*> vrsteIzvjestaja{}; // "cbVrstaIzvjestaja" (empty: none)
    bool revizija = false;                      // the radio buttons of the audit duty
    // The statement's own print (nullptr: the print of the NPF forms).
    void (*ispis)(const OpisObrasca&, const ZaglavljeObrasca&, const IznosiObrasca&) = nullptr;
    // The sub-tables' heading rows of the print before a row: its cells separated by "|" (the
    // first spans the account and caption columns), shown on screen as well.
    std::vector<std::pair<int, const char*>> podnaslovi{};
    // The same headings on screen where they read otherwise (empty: those of the print).
    std::vector<std::pair<int, const char*>> podnasloviEkrana{};
    // The mapping dialog's caption.
    const char* naslovKonta = "";

    // The ledger whose vouchers and chart the statement reads (nullptr: the non-profit ledger).
    const Knjiga* knjiga = nullptr;

    // A statement written over the non-profit ledger's tables, read over the statement's ledger.
    QString Sql(QString sql) const;
    const PozicijaObrasca* Pozicija(int red) const;
    // A position's number as its controls name it: "003", TSI-POD "03".
    QString Broj(int red) const;
    bool Provjerava(const PozicijaObrasca& p) const;
    bool ImaIndeks(int red) const;
};

// The amounts of a statement by row: column 4 (the previous period), 5 (the current one), 6
// (the index); the statements with lettered columns hold a, b and c in pre, tek and net.
struct IznosiObrasca {
    QHash<int, QString> pre, tek, ind, net;
};

// A number text shaped to a whole number of a fixed width: cut at the first comma (not
// rounded), every "." removed, padded on the left with the fill; too long: the fill alone.
QString OblikujBroj(const QString& podatak, int ukupnoZnakova, QChar vodeciZnak);
// GFI-POD's variant: cut at the first comma, every "." removed, read and written back in the
// general format; a zero gives the empty text.
QString OblikujBroj(const QString& podatak);

// Every amount that the check handles shaped and trimmed, emptied when it reads as 0; column 4
// emptied instead when the form computes it and stupac4 is not ticked.
void ProvjeriUpisaneIznose(const OpisObrasca& o, IznosiObrasca& iznosi, bool stupac4 = true);
// The sums in their order, column 4 and then 5 of each; a zero result shows a single space.
void DajZbrojeve(const OpisObrasca& o, IznosiObrasca& iznosi);
// Column 6 of every row that has one: column 5 over column 4 times 100 (0 without a positive
// column 4), shaped to three characters.
void IzracunajIndekse(const OpisObrasca& o, IznosiObrasca& iznosi);
// Columns 4, 5 and 6 emptied (the rows without an index keep theirs).
void ObrisiPodatke(const OpisObrasca& o, IznosiObrasca& iznosi);

// The dates of the two columns of a load: the year and the period chosen from the list.
struct RasponiObrasca {
    QDate od4, do4, od5, do5;
};
RasponiObrasca Rasponi(const OpisObrasca& o, int godina, int razdoblje);
// The period mark: the year, "-" and the period's month ("2025-06").
QString OznakaRazdoblja(const OpisObrasca& o, int godina, int razdoblje);

// The whole fill: every amount cleared, the mapped positions loaded by the mapping rule (an
// account's debit, credit or balance by its method, over the entity's vouchers dated in the
// column's period), the special positions, then the check, the sums and the indices.
void PopuniIzKnjiga(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const OpisObrasca& o,
                    const RasponiObrasca& r, IznosiObrasca& iznosi, bool stupac4 = true);

// The members: the statement of revenue and expenditure, its shortened form and the balance
// sheet of non-profit bodies.
const OpisObrasca& ObrazacPRRASNPF();
const OpisObrasca& ObrazacSPRRASNPF();
const OpisObrasca& ObrazacBILNPF();
// The annual statement and the quarterly statistical report of entrepreneurs over the non-profit
// ledger.
const OpisObrasca& ObrazacGFIPOD();
const OpisObrasca& ObrazacTSIPOD();
// TSI-POD over the general ledger.
const OpisObrasca& ObrazacTSIPODFinancijsko();
const std::vector<const OpisObrasca*>& ObrasciNeprofitnih();

// A summary line of S-PR-RAS-NPF's first table: its printed number and caption, the row it
// shows and the spreadsheet row of its two columns (0: left to the workbook).
struct RedSazetka {
    int aop;
    const char* naziv;
    int red;
    int redTablice;
};
const std::vector<RedSazetka>& SazetakSPRRASNPF();

} // namespace ledger::neprofitno
