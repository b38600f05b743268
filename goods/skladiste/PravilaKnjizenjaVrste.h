#pragma once

// The posting rules of a document kind as data: every rule R is an account column
// (Knjizenje + R + KontoID; the four transit accounts keep Knjizenje + R + ID) and a side column
// (Knjizenje + R + StranaID), placed on a page and in a group of the rules registry under its
// caption. The general ledger's posting runs read them; the registry's save checks are here.

#include "framework/Odbijanje.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace goods::skladiste {

struct PraviloKnjizenja {
    const char* stranica; // sub-page: "Računi", "Krajnja potrošnja", "Primke / Predatnice", "Izdatnice",
                          // "Prijemni listovi"
    const char* grupa;
    const char* natpis;
    const char* r;
};

// All 72 rules, page by page.
const QList<PraviloKnjizenja>& PravilaKnjizenja();
QString KolonaKonta(const QString& r);
QString KolonaStrane(const QString& r);

// The sub-page of a kind's class (the last matching test wins); empty: keep the current one.
QString StranicaKlase(const QString& klasa);

// A kind's row by column ("1"/"0" for flags, empty for NULL) and the name of an account's kind.
using ZapisVrste = QHash<QString, QString>;
using VrstaKonta = std::function<QString(const QString& kontoID)>;

// The save checks of the rules, in their order; the first refusal (on the rule's account column),
// empty when it may be saved.
framework::Odbijanje ProvjeriPravilaKnjizenja(const ZapisVrste& z, const VrstaKonta& vrstaKonta);
// The side columns of the rules whose account is empty.
QStringList StraneBezKonta(const ZapisVrste& z);

// The rules registry's model: the kinds of a module, the lookups of its pages and the kind's
// save checks, over the database.
class RegistarPravilaKnjizenja {
public:
    RegistarPravilaKnjizenja(ado::TADOConnection& veza, const QString& modul);

    // The lookups of the registry's fields; the classes' one takes the module's condition for :MODUL.
    static constexpr const char* UpitKonta =
        "SELECT ID, Konto, Naziv, VrstaKontaID FROM KontniPlan ORDER BY Konto";
    static constexpr const char* UpitStrana = "SELECT ID, Naziv FROM Strane ORDER BY Naziv";
    static constexpr const char* UpitDokumenataKnjizenja =
        "SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv";
    static constexpr const char* UpitKnjigaIRA =
        "SELECT p.ID, p.Naziv FROM PorezneKnjige p JOIN OpisiPoreznihKnjiga o ON o.ID = "
        "p.OpisPorezneKnjigeID WHERE o.Naziv = 'IRA' ORDER BY p.Naziv";
    static constexpr const char* UpitKlasa =
        "SELECT ID, Naziv FROM FakturiranjeKlaseDokumenata :MODUL ORDER BY Naziv";

    // The condition that keeps the module's classes (empty: every class).
    QString UvjetKlase() const;
    // The module's kinds with the given columns and their class's name (Klasa), by name.
    QString UpitVrsta(const QStringList& stupci) const;
    // Whether any document class is defined.
    bool ImaKlasa() const;
    // The name of an account's kind (VrsteKonta.Naziv), from the chart of accounts.
    QString NazivVrsteKonta(const QString& kontoID) const;

    // A kind keeps its input and output flags while it has lines.
    framework::Odbijanje ProvjeriSmjer(const QString& vrstaID, bool smjerPromijenjen) const;
    // The rules' save checks with the accounts' kinds read from the chart of accounts.
    framework::Odbijanje ProvjeriSpremanje(const ZapisVrste& z) const;

private:
    ado::TADOConnection& veza_;
    QString zastavica_;
};

} // namespace goods::skladiste
