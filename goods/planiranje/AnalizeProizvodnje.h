#pragma once

// The production analyses and processing: purchase prices of production records from their bills,
// the copy of a unit's bills into another unit, the raw-material consumption set against the bills'
// norms and the correction of those norms, the flour consumption book (KEUB) and its breakdown by product
// group, and the document stages of the livestock growth. Reports are written through a line writer; the
// forms begin and end the report around them. Work that changes rows is one transaction.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace goods::planiranje {

using Redak = std::function<void(const QString&)>;
// A run's bar: the position reached of the whole.
using Korak = std::function<void(int pozicija, int ukupno)>;

// ---- Purchase prices of production records
struct ZahtjevNabavnihCijena {
    QString radnaOrganizacijaID, poslovnaJedinicaID, dokumentID; // empty unit/kind: all
    bool sviDatumi = false;
    QDate odDatuma, doDatuma;
};
struct IshodNabavnihCijena {
    int obracunatih = 0, ukupno = 0;
    QString izvjestaj;  // the components without a price, each "\r\n- za proizvod ..."
    QString poruka;     // "Inicijalizirano je ..." or why nothing was done
    QStringList greske; // the writes that failed, each told once; the run went on without them
};
// Each item's step is told to napredak: "Inicijalizacija u tijeku... (priced/current/total)".
IshodNabavnihCijena ObradiNabavneCijene(ado::TADOConnection& conn, const ZahtjevNabavnihCijena& z,
                                        const Redak& napredak = {});

// ---- Copy of bills of materials: the versions copied, and those skipped because the target unit
// already has a version of that product from that date.
struct IshodPrijenosaSastavnica {
    int prenesenih = 0, preskocenih = 0;
};
IshodPrijenosaSastavnica PrenesiSastavnice(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                           const QString& izPJ, const QString& uPJ);

// ---- Raw-material consumption against the bills
struct ZahtjevAnalize {
    QString radnaOrganizacijaID, pjProizvodnje, pjRepromaterijala; // empty: all units
    QDate odDatuma, doDatuma;
    bool poDanima = false, razlikaUlazna = false;
    std::array<bool, 3> vrsteRepromaterijala{true, true, true}; // Repromaterijal, OsnovnaRoba, unmarked
    std::array<bool, 4> vrsteProizvoda{true, true, true,
                                       true}; // Proizvod, Poluproizvod, IzvedenaRoba, unmarked
    bool izabraniDokumenti = false;
    // IzdatnicaRepromaterijala, Izdatnica, OtpadPripreme, OtpadSkladistenja, InterniPrijemniList,
    // ZapisnikOProizvodnji
    std::array<bool, 6> dokumenti{true, false, false, false, false, false};
};
struct RedAnalize {
    QDate datum; // the day (day by day only)
    QString sastavnica, sastavnicaJM, proizvod, proizvodJM, pjSastavnica;
    double ulaz = 0, izlaz = 0, stanje = 0, proizvedeno = 0, normativ = 0;
    QDate odDatuma, doDatuma;
};
QList<RedAnalize> AnalizaRazduzenja(ado::TADOConnection& conn, const ZahtjevAnalize& z);
// The report's table: one group per raw material (per day and raw material day by day) with the
// expected consumption summed and its difference from the issued (received) quantity. korak is told
// each new raw material (each new day day by day) as its rows are begun.
void IspisiAnalizuRazduzenja(const QList<RedAnalize>& redovi, const ZahtjevAnalize& z, const Redak& pisi,
                             const std::function<void()>& korak = {});

// ---- Correction of the norms of one raw material
struct RedSimulacije {
    QString proizvod, proizvodID, proizvodJM, pjSastavnica, pjSastavnicaID;
    QDate odDatuma, doDatuma;
    double proizvedeno = 0, normativ = 0, ukupno = 0;
    double simNormativ = 0, simUkupno = 0, simRazlika = 0;
};
class KorekcijaNormativa {
public:
    explicit KorekcijaNormativa(ado::TADOConnection& conn) : conn_(conn) {}
    // The bills' versions holding the raw material with their production in the version's window.
    void Simuliraj(const QString& ro, const QString& robaID, const QString& pj, const QString& dokumentID,
                   const QDate& od, const QDate& doDatuma);
    bool pokrenuta() const { return pokrenuta_; }
    QList<RedSimulacije>& redovi() { return redovi_; }
    void PostaviSimNormativ(int i, double v);
    void PostaviSimUkupno(int i, double v);
    std::array<double, 3> Ukupno() const; // Ukupno, SimUkupno, SimRazlika
    // The simulated norms written into the latest version of each bill; the bill items changed.
    int ObaviKorekcijuNormativa();

private:
    ado::TADOConnection& conn_;
    QString ro_, robaID_;
    QList<RedSimulacije> redovi_;
    bool pokrenuta_ = false;
};
// The quantity of the raw material issued in the unit (of the kind when given) in the period.
double IzdanaKolicina(ado::TADOConnection& conn, const QString& ro, const QString& robaID, const QString& pj,
                      const QString& dokumentID, const QDate& od, const QDate& doDatuma);

// ---- Flour consumption book (KEUB) and its breakdown by product group
struct ZahtjevKEUB {
    QString radnaOrganizacijaID, pjProizvodnje, pjRepromaterijala, dokProizvodnje, dokRazduzenja;
    int mjesec = 0, godina = 0; // the book
    QDate odDatuma, doDatuma;   // the breakdown
    QString nazivPogona;        // the production unit's name as the lookup shows it
};
// The eighteen codes: eleven kinds of production, seven of consumption.
const std::array<const char*, 18>& OznakeKEUB();
struct DanKEUB {
    int dan = 0;
    std::array<double, 18> v{};
};
QList<DanKEUB> KnjigaKEUB(ado::TADOConnection& conn, const ZahtjevKEUB& z);
void IspisiKEUB(ado::TADOConnection& conn, const ZahtjevKEUB& z, const Redak& pisi);
struct RedSpecifikacije {
    QString grupa, roba;
    double kolicina = 0, koeficijent = 0, kg = 0;
    std::array<double, 7> normativ{};
    std::array<bool, 7> imaNormativ{};
};
QList<RedSpecifikacije> SpecifikacijaKEUB(ado::TADOConnection& conn, const ZahtjevKEUB& z);
void IspisiSpecifikacijuKEUB(const QList<RedSpecifikacije>& redovi, const Redak& pisi);

// ---- Livestock growth: the document stages
enum class FazaPrirasta { Predatnice, PrimkePrirasta };
struct ZahtjevPrirasta {
    QString radnaOrganizacijaID, poslovnaJedinicaID, dokumentID; // empty kind: all outgoing kinds
    QDate odDatuma, doDatuma;
    QString ciljnaJedinicaID, ciljniDokumentID;
};
struct IshodPrirasta {
    int broj = -1;      // the documents written; -1 when no source was found
    QStringList greske; // each source whose document could not be written, with the step and the error
};
// One transaction; a source that fails is told in greske and the others go on. Raises when the
// sources cannot be read ("Neuspio dohvat zaglavlja za obradu dokumenta.").
// upit is given the sources' statement before it runs (the query display), napredak the stage
// once the sources are read ("Obrada dokumenta - formiranje dokumenta..."), korak the bar over the
// sources: 0 of them, then each source as its document is begun.
IshodPrirasta ObradiDokumentPrirasta(ado::TADOConnection& conn, FazaPrirasta faza, const ZahtjevPrirasta& z,
                                     const Redak& upit = {}, const Redak& napredak = {},
                                     const Korak& korak = {});

} // namespace goods::planiranje
