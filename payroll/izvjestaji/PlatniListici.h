#pragma once

// The payslips of payroll runs: one record per employee and run gathered from what the
// calculation stored (never computed again here, but for the tax by brackets the payslip
// shows), and the three prints of the list: the classic payslip, the form IP1 and the notice
// NP1 with the list of unpaid obligations. The records are read with a few set-based
// statements for the whole list, so a run of a thousand employees prints as one batch.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ado {
class TADOConnection;
}

namespace payroll::izvjestaji {

struct StavkaListica {
    QString ID, NazivVrsteZarada, AopObrazacIP1;
    QDate OdDatuma, DoDatuma;
    double Koeficijent = 0, BrojSati = 0, BrojDana = 0, MinuliRadBruto = 0, StimulacijaPostotak = 0,
           BrutoPlaca = 0, NetoPlaca = 0, IsplataNaRukeIznos = 0;
    bool Naknada = false, Bolovanje = false, UlaziUSatnicu = false, NemaIznosaZaIsplatu = false;
};

struct DoprinosListica {
    QString Naziv, Sifra;
    double Osnovica = 0, Posto = 0, Iznos = 0;
};

struct ObustavaListica {
    QString ID, Kreditor, NazivObustave;
    double Iznos = 0, UkupnoRata = 0, BrojPlacenihRata = 0, UkupnoPlaceno = 0, UkupanIznos = 0;
};

struct KreditListica {
    QString KreditorNaziv, KreditorZiroRacun, NazivKredita;
    double IznosRate = 0, UkupnoUplaceno = 0, UkupnoRataKredita = 0, UplacenoRataUFirmi = 0,
           UkupanIznosKredita = 0, PreostaliIznosKredita = 0;
};

// The tax of a payslip by brackets (index 0 to 4: first to fifth), and the share of earlier
// payouts of the month (the n... values).
struct PoreziListica {
    QString ID;
    double NeoporeziviOsobniOdbitak = 0, NeoporezivaOsnovica = 0, NeoporezivaOsnovicaOsiguranja = 0;
    double Stopa[5] = {}, Granica[5] = {}, StopaIznos[5] = {}, nStopaIznos[5] = {};
    double Osnovica = 0, Iznos = 0, nOsnovica = 0, nIznos = 0;
};

// One payslip: one employee in one run. The header's and run's values are kept by the names
// of the main statement's columns.
struct recListaDjelatnika {
    QHash<QString, QVariant> polja;
    QString t(const char* naziv) const;
    double d(const char* naziv) const;
    bool b(const char* naziv) const { return d(naziv) != 0; }

    int OdDanUMjesecu = 0, DoDanUMjesecu = 0, GodineStaza = 0;
    QList<StavkaListica> PlacaStavke;
    QList<DoprinosListica> DoprinosiIzPlace, DoprinosiNaPlacu;
    double UkupnoDoprinosiIzPlacePosto = 0, UkupnoDoprinosiIzPlaceIznos = 0, UkupnoDoprinosiNaPlacuPosto = 0,
           UkupnoDoprinosiNaPlacuIznos = 0;
    PoreziListica Porezi;
    QList<ObustavaListica> Obustave;
    QList<KreditListica> Krediti;
    double UkupnoObustava = 0, UkupnoKredita = 0;
};

// What the payslip dialog asks for.
struct UvjetiListica {
    QString radnaOrganizacijaID, vrstaDohotkaID;
    bool place = true;        // module "Plaće" (else other income)
    QStringList obracuni;     // the chosen runs
    QString tekuciObracun;    // the run under the grid cursor
    QString jedinicaID;       // one unit; empty: all
    QString djelatnikID;      // one employee; empty: all
    int poredak = 0;          // 0 surname, 1 name, 2 mark, 3 unit
    bool poAopOznaci = false; // items in the order of their IP1 codes (the new form)
};

// The payslips for the conditions; the warning text collects the wage kinds without an IP1
// code when the new form is asked for.
QList<recListaDjelatnika> ProcitajListice(ado::TADOConnection& conn, const UvjetiListica& u,
                                          QString* upozorenja = nullptr);

// The tax by brackets of the base: amounts rounded to the cent per bracket; only the first two
// brackets count when dvijeStope.
void PorezPoStopama(double osnovica, const double granica[5], const double stopa[5], bool dvijeStope,
                    double iznos[5]);

// A row of the list of unpaid obligations (contributions, tax and surtax, loans, deductions and
// the net pay itself) of one employee in one run.
struct StavkaNeisplate {
    bool Oznaci = true, Placa = false;
    QString ID, Naziv, VirmanPrimateljNaziv1Red, VirmanBrojRacunaPrimatelja, VirmanModel, VirmanPozivNaBroj;
    double Iznos = 0;
};
// The five statements of the list, in its order: contributions, tax and surtax, loans,
// deductions, the net pay; each gives Naziv, Iznos and the recipient's payment data.
QStringList UpitiNeisplate(const QString& obracunID, const QString& djelatnikID, bool place);
// The unpaid net pay of the ticked rows (the row of the pay itself), 0 when it is not ticked.
double IznosNeisplacenePlace(const QList<StavkaNeisplate>& stavke);

struct OpcijeIspisa {
    QString modul = QStringLiteral("Plaće");
    bool ispisOznake = false, ispisZvanja = true, ispisOIB = true, banka = true, detaljiKredita = true;
    bool ispisDatumaUrucenja = true;
    QString datumUrucenja;
    bool imePrezime = true; // "Ime Prezime"; else "Prezime, ime"
    bool opcePodaci = false, razradaOdbitka = false;
    // The unpaid wage: the list printed under the payslip, its text, place and date of issue.
    bool neisplata = false;
    QList<StavkaNeisplate> obvezeNeisplate;
    QString tekstNeisplate, mjestoIzdavanja, datumIzdavanja;
    // The home currency's mark of the payout day and a second currency shown beside it.
    QString oznakaValute = QStringLiteral("EUR");
    bool drugaValuta = false;
    double tecaj = 0;
    QString oznakaDrugeValute;
};

// The pages, each a whole HTML document written line by line.
QStringList IspisiIzvjesce(const QList<recListaDjelatnika>& lista, const OpcijeIspisa& o);
QStringList IspisiObrazacIP1(const QList<recListaDjelatnika>& lista, const OpcijeIspisa& o);
QStringList IspisiObrazacNP1(const QList<recListaDjelatnika>& lista, const OpcijeIspisa& o);
// The list of unpaid obligations under a payslip (classic) or in NP1's section.
QStringList IspisiNeisplatu(const OpcijeIspisa& o, bool np1);

// The row label of an IP1 code: 06.02.0209 gives 2.9, 10.00.0001 gives 1; empty for a code
// that is not ten characters long.
QString RbrIzAOP(const QString& aop);

} // namespace payroll::izvjestaji
