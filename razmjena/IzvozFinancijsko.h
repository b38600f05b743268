#pragma once

// The general-ledger data export: the current business entity's vouchers of a period with
// their items, matchings and VAT-book rows, and every code-list row they point to, written as
// the package "Financijsko_" + OIB + ".zip" in the work folder. Each table carries the natural
// keys (tax numbers, names, numbers) by which the import finds the matching rows elsewhere.

#include "platform/ado/TADOQuery.h"
#include "razmjena/ZipPaketa.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace razmjena {

struct OpcijeIzvozaFinancijsko {
    QString radnaOrganizacijaID;
    bool sviDatumi = false;
    QDate odDatuma, doDatuma;
    bool xml = true;
    QString radnaMapa; // the program's "izvjestaji" folder
};

// The package's tables in reading order (the import takes them in this order).
const QStringList& TabliceFinancijskogPaketa();

class IzvozFinancijskoPodataka {
public:
    IzvozFinancijskoPodataka(ado::TADOConnection& conn, const OpcijeIzvozaFinancijsko& opcije);

    // Writes the package; the full path of the ZIP. Throws EPaket with the user's message
    // ("Izvoz nije uspio." and the key report, the missing server name ...).
    QString Izvezi();

    // The package's tables with the queries whose rows their files hold, in the order of writing.
    QList<std::pair<QString, QString>> UpitiTablica() const;

    // The key report of the last run.
    QString izvjestaj;
    // The progress label's text as it changes.
    std::function<void(const QString&)> Labela;

private:
    struct Upit {
        QString tablica;
        QString sql;
        struct Kljuc {
            QString kljuc, labela, sto;
        };
        QList<Kljuc> kljucevi;
        // A binary file's rows streamed without the joins of the natural keys, which come from
        // small tables read once (TCustomADODataSet::SaveToBinaryFileByCopyJoined); empty: the
        // query's own rows.
        QString redovi = {};
        std::vector<int> stupciRedova = {};
        std::vector<ado::TCustomADODataSet::CopyJoin> veze = {};
        // The streamed rows read in parts side by side, cut at the keys of a join (no join: whole).
        int vezaDijelova = -1;
        QString stupacDijelova = {};
        // Read beside the other tables on a connection of its own (a query that scans the year's
        // items once more).
        bool usporedno = false;
    };
    QList<Upit> upiti() const;
    // The table's file in the binary form, streamed from the server by COPY, its keys checked as
    // the rows pass.
    // On `veza`, compressed by `sazimanje`; of each key checked, the labels of the rows without it,
    // in the rows' order, for the report (upisiNedostatke).
    using Nedostaci = QList<std::pair<const Upit::Kljuc*, QStringList>>;
    Nedostaci izveziKopijom(const Upit& x, ado::TADOConnection& veza, const QString& mapa,
                            const QString& format, SazimanjeUTijeku& sazimanje) const;
    void upisiNedostatke(const Nedostaci& n);
    // The binary files' blocks compressed while they are written, for the archive.
    SazimanjaUTijeku sazimanja_;
    bool postoji(const QString& tablica, const QString& kolona = {}) const;
    // Of each table asked about, the columns the user may see (by their names in lower case), read
    // once per forming of the queries.
    mutable QHash<QString, QSet<QString>> stupciTablica_;

    ado::TADOConnection& conn_;
    OpcijeIzvozaFinancijsko o_;
};

// The default period of the dialog: the whole previous calendar month.
void ProsliMjesec(const QDate& danas, QDate& od, QDate& do_);

} // namespace razmjena
