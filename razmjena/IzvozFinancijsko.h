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
    };
    QList<Upit> upiti() const;
    // The table's file in the binary form, streamed from the server by COPY, its keys checked as
    // the rows pass.
    void izveziKopijom(const Upit& x, const QString& mapa, const QString& format);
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
