/*
 * Carries out the goods search of the sale screen on the list of goods it already holds. The
 * user's settings and the typed text go through `ProtumaciPretraguRobePOS`; an exact value is then
 * matched in memory and comes back as an index into that list. A text search returns only a
 * filter, which the caller hands to `IzborRobeSListe` to let the user pick from a dialog.
 */
#include "pos/prodaja/PretragaRobeProdaje.h"

#include "framework/Poruke.h"
#include "framework/TfrmLookup.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/prodaja/PretragaRobePOS.h"

#include <QDialog>
#include <QPushButton>
#include <QStringList>

namespace pos::prodaja {

PostavkePretrageRobe UcitajPostavkePretrageRobe(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // MAX without GROUP BY returns one row even for a user with no settings, and COALESCE turns
    // its NULLs into 0, so both settings are then off.
    q.SQL.SetText("SELECT COALESCE(MAX(p.InicijalnoTraziPoKataloskojOznaci), 0) AS Kataloska, "
                  "COALESCE(MAX(p.PretragaRobeTretirajRazmakKaoAND), 0) AS RazmakKaoAND FROM Postavke p "
                  "WHERE p.UserID = :uid");
    q.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn));
    q.Open();
    PostavkePretrageRobe p;
    p.traziPoKataloskojOznaci = q.FieldByName("Kataloska").AsInteger() == 1;
    p.razmakKaoAND = q.FieldByName("RazmakKaoAND").AsInteger() == 1;
    return p;
}

IshodPretrageRobe PotraziRobuProdaje(const QList<RobaProdaje>& roba, const QString& tekst,
                                     const PostavkePretrageRobe& postavke, bool novi) {
    const PretragaRobePOS p = ProtumaciPretraguRobePOS(tekst.trimmed(), postavke.traziPoKataloskojOznaci,
                                                       postavke.razmakKaoAND, novi);
    IshodPretrageRobe i;
    // The message for a failed search is set in advance, so the paths that find nothing can simply
    // return. It is also present beside a hit, so the caller has to go by `vrsta`.
    i.poruka = p.Poruka;
    if (p.nacin == PretragaRobePOS::Lista) {
        i.vrsta = IshodPretrageRobe::Lista;
        i.filter = p.Filter;
        return i;
    }
    if (p.nacin != PretragaRobePOS::Trazi)
        return i;
    for (int n = 0; n < roba.size(); ++n) {
        const RobaProdaje& r = roba[n];
        // The first goods with an equal value wins, ignoring case. Any column other than the two
        // named here is taken as Oznaka.
        const QString& v = p.Kolona == QLatin1String("BarCode")           ? r.BarCode
                           : p.Kolona == QLatin1String("KataloskaOznaka") ? r.KataloskaOznaka
                                                                          : r.Oznaka;
        if (v.compare(p.Vrijednost, Qt::CaseInsensitive) != 0)
            continue;
        // Checked only after the goods is found, so an unknown mark is reported as missing goods
        // and not as a missing weight. Only a scale code fills this message; other searches keep
        // the quantity 1.
        if (p.Kolicina <= 0 && !p.PorukaBezKolicine.isEmpty()) {
            i.poruka = p.PorukaBezKolicine;
            return i;
        }
        i.vrsta = IshodPretrageRobe::Nadjena;
        i.indeks = n;
        i.kolicina = p.Kolicina;
        return i;
    }
    return i;
}

QString IzborRobeSListe(QWidget* owner, ado::TADOConnection& conn, const QList<RobaProdaje>& roba,
                        const QString& filter, bool& nema) {
    // Only the goods on sale: a goods without a price on the chosen price list cannot be added.
    QStringList ids;
    ids.reserve(roba.size());
    // The IDs travel as one comma-separated string, which the query splits into a uuid array, so a
    // single parameter serves a list of any length. An empty list gives an empty array and so no
    // rows.
    for (const RobaProdaje& r : roba)
        ids << QString(r.ID).remove('{').remove('}');
    ado::TADOQuery qRoba;
    qRoba.SetConnection(&conn);
    qRoba.SQL.SetText(
        "SELECT ID, Naziv, Oznaka, KataloskaOznaka, BarCode, KlasifikatorID FROM FakturiranjeRoba "
        "WHERE ID = ANY (string_to_array(:ids, ',')::uuid[]) ORDER BY Naziv");
    qRoba.Parameters.ParamByName(QStringLiteral("ids")).SetValue(ids.join(','), ado::ftString);
    qRoba.Open();
    // The filter works on the opened query, so the columns it names, Naziv or KataloskaOznaka,
    // must stay in the SELECT above.
    qRoba.SetFilter(filter);
    qRoba.SetFiltered(true);
    // An empty result has two meanings, and `nema` separates them: true when no goods matched,
    // false when the user left the dialog without a choice.
    nema = qRoba.IsEmpty();
    if (nema)
        return {};
    framework::LookupModul = QStringLiteral("FakturiranjeRobaUsluge");
    framework::TfrmLookup dlg(owner);
    dlg.setWindowTitle(QStringLiteral("POS: Izbor artikla - robe/usluge"));
    dlg.BitBtn1->setText(QStringLiteral("F6 &Daj sve"));
    // The dialog works directly on `qRoba`, which is declared before it and therefore outlives it.
    // The chosen goods is the row on which the query stands after the dialog is accepted.
    dlg.SetLookupDataSet(&qRoba);
    if (framework::ShowModal(dlg) != QDialog::Accepted || qRoba.IsEmpty())
        return {};
    return qRoba.FieldByName("ID").AsString();
}

} // namespace pos::prodaja
