#pragma once

// Small helpers the fiscal screens and routines share.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ado {
class TADOConnection;
}

namespace fiskalmodul {

// A business unit's fiscal folders and certificate (the password in clear).
struct PodaciCertifikataJedinice {
    bool nadjena = false;
    QString zahtjevi, odgovori, mapa, datoteka, lozinka, oznakaPJ, oib;
};

// Reads the unit (FakturiranjePoslovneJedinice joined to its entity), the password unscrambled
// as funkcije::LozinkaCertifikataPJ does it; a database error propagates. Loading a unit's
// certificate into the settings object is funkcije::UcitajFiskalniCertifikatPJ.
PodaciCertifikataJedinice CitajCertifikatJedinice(ado::TADOConnection& veza, const QString& pjID);

// "dd.mm.yyyyThh:nn:ss" as a date-time; throws with the text and the expected form.
QDateTime TekstUDatumVrijeme(const QString& tekst);

// One value of a query: the first column of the first row, or an invalid variant.
QVariant JednaVrijednost(ado::TADOConnection& veza, const QString& sql,
                         const QList<QPair<QString, QVariant>>& parametri = {});

using Parametri = QList<QPair<QString, QVariant>>;

// Runs one statement with bound values; the rows it touched.
int Izvrsi(ado::TADOConnection& veza, const QString& sql, const Parametri& parametri = {});

// One transaction of a piece of work that writes several rows: begun unless the connection
// is inside one already, committed by Potvrdi, rolled back when left without it.
class Transakcija {
public:
    explicit Transakcija(ado::TADOConnection& veza);
    ~Transakcija();
    Transakcija(const Transakcija&) = delete;
    Transakcija& operator=(const Transakcija&) = delete;
    void Potvrdi();

private:
    ado::TADOConnection& veza_;
    bool vlastita_ = false;
    bool gotova_ = false;
};

// A new key as braced upper-case text.
QString NoviKljuc();

// What sending fiscal requests still lacks, one line each saying where to enter it; empty when
// nothing: the service address of the mode in use and, in production, the certificate of the
// unit (of every active unit of the entity when pjID is empty).
QStringList NedostajuPostavkeFiskalizacije(ado::TADOConnection& veza, const QString& roID,
                                           const QString& pjID, bool test);

// The mode as the fiscal windows name it: the production mode only when its address is
// entered.
QString OpisModaFiskalizacije(ado::TADOConnection& veza, bool test);

} // namespace fiskalmodul
