/*
 * Checks a new article before it is stored, proposes its code and describes its KPD
 * classification. ProvjeriNovuRobu builds on ProvjeriJedinstvenostRobe and adds its own rules,
 * returning all messages together; an empty list means the article may be saved. The code proposal
 * takes a prefix, which PrefiksOznakeRobe reads from the organisation's settings, or a classifier.
 * The KPD functions work on dotted codes, where a code's leading part names its parent level.
 */
#include "masterdata/PravilaNoveRobe.h"

#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

namespace masterdata {

namespace {

QVariant tekstIliNull(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

} // namespace

// Returns one message for each of the three codes that the found article shares with r, each
// followed by that article's details.
QStringList ProvjeriJedinstvenostRobe(ado::TADOConnection& conn, const NovaRoba& r) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // A NULL id, as for an article not yet stored, compares against all rows; otherwise the
    // article's own row is left out. The tests against '' keep empty codes from matching each
    // other. One row at most comes back, the first by Oznaka.
    q.SQL.SetText(
        "SELECT Oznaka, Naziv, KataloskaOznaka, BarCode FROM FakturiranjeRoba "
        "WHERE (CAST(:id AS uuid) IS NULL OR ID <> :id) AND ((:o <> '' AND Oznaka = :o) "
        "OR (:k <> '' AND KataloskaOznaka = :k) OR (:b <> '' AND BarCode = :b)) ORDER BY Oznaka, ID LIMIT 1");
    // An empty ID is sent as NULL, because an empty string cannot be cast to uuid. The type is
    // given so that the NULL is still bound as a GUID.
    q.Parameters.ParamByName("id").SetValue(tekstIliNull(r.ID), ado::ftGuid);
    q.Parameters.ParamByName("o").SetValue(r.Oznaka);
    q.Parameters.ParamByName("k").SetValue(r.KataloskaOznaka);
    q.Parameters.ParamByName("b").SetValue(r.BarCode);
    q.Open();
    if (q.IsEmpty())
        return {};
    const QString oznaka = q.FieldByName("Oznaka").AsString();
    const QString kataloska = q.FieldByName("KataloskaOznaka").AsString();
    const QString barkod = q.FieldByName("BarCode").AsString();
    const QString podaci = QStringLiteral("\r\nOznaka: ") + oznaka + "\r\n" + QStringLiteral("Naziv: ") +
                           q.FieldByName("Naziv").AsString() + "\r\n" + QStringLiteral("Kataloška oznaka: ") +
                           kataloska + "\r\n" + QStringLiteral("Bar kod: ") + barkod;
    // Values compare as the database compares them: without regard to case.
    const auto isto = [](const QString& a, const QString& b) {
        return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
    };
    // The query does not say which condition matched, so each code is compared again here. If the
    // row shares both the code and the bar code, two messages result.
    QStringList poruke;
    if (isto(r.Oznaka, oznaka))
        poruke << QStringLiteral("Već postoji roba/usluga s tom oznakom.") + podaci;
    if (isto(r.KataloskaOznaka, kataloska))
        poruke << QStringLiteral("Već postoji roba/usluga s tom kataloškom oznakom.") + podaci;
    if (isto(r.BarCode, barkod))
        poruke << QStringLiteral("Već postoji roba/usluga s tim barkodom.") + podaci;
    return poruke;
}

QStringList ProvjeriNovuRobu(ado::TADOConnection& conn, const NovaRoba& r) {
    QStringList poruke = ProvjeriJedinstvenostRobe(conn, r);
    const QString kpd = r.KpdOznaka.trimmed();
    // Eight characters are six digits and two dots, as in "62.01.11", which is why the message
    // speaks of six digits. An empty KPD passes.
    if (!kpd.isEmpty() && kpd.size() != 8)
        poruke << QStringLiteral("Odabrani KPD se ne može spremiti, odaberite KPD sa 6 brojeva u oznaci");
    if (r.PorezNaDodanuVrijednostID.isEmpty())
        poruke << QStringLiteral("Morate odabrati stopu PDV-a.");
    return poruke;
}

// The column name cannot be a bound parameter, so it is chosen from two fixed names; only the
// organisation's ID is bound.
QString PrefiksOznakeRobe(ado::TADOConnection& conn, const QString& ro, bool repromaterijal) {
    return framework::Skalar(conn,
                             QStringLiteral("SELECT %1 FROM RadneOrganizacije WHERE ID = :ro")
                                 .arg(repromaterijal
                                          ? QStringLiteral("RobnoPrefiksOznakeKodOtvaranjaRepromaterijala")
                                          : QStringLiteral("RobnoPrefiksOznakeKodOtvaranjaNoveRobe")),
                             {{"ro", ro}})
        .toString();
}

QString PredloziOznakuRobe(ado::TADOConnection& conn, const QString& prefiks, bool prvaSlobodna,
                           const QString& klasifikatorID) {
    // With a classifier the numbering is narrowed to its articles, and both prefiks and
    // prvaSlobodna are ignored.
    if (!klasifikatorID.isEmpty())
        return funkcije::DajSljedeciBrojOznake(conn, "FakturiranjeRoba", "Oznaka", QString(),
                                               "KlasifikatorID = " + shell::QuotedStr(klasifikatorID), 2,
                                               QString());
    return funkcije::DajSljedeciBrojOznake(conn, "FakturiranjeRoba", "Oznaka", prefiks, QString(),
                                           prvaSlobodna ? 1 : 2, QString());
}

QString OpisKPD(ado::TADOConnection& conn, const QString& oznaka) {
    // Only a full code is described; a shorter or longer one gives an empty text without querying.
    if (oznaka.size() != 8)
        return {};
    const auto naziv = [&conn](const QString& sql, const QString& vrijednost) {
        return framework::Skalar(conn, sql, {{"v", vrijednost}}).toString();
    };
    const QString sektor =
        framework::Skalar(conn, "SELECT Sektor FROM KPD WHERE Oznaka = :o LIMIT 1", {{"o", oznaka}})
            .toString();
    // One line per level, from the section down to the full code. In the section query the
    // comparison sorts descending, so a row where it is true comes first.
    QStringList redovi;
    // The section's own row (its letter as the code) names it; a register without one takes the
    // first row of the section.
    redovi << sektor + ": " +
                  naziv(
                      "SELECT Naziv FROM KPD WHERE Sektor = :v ORDER BY Oznaka = Sektor DESC, Oznaka LIMIT 1",
                      sektor);
    // The lengths cut the code at each level, counting the dots: "62.01.11" gives "62", "62.0",
    // "62.01", "62.01.1" and "62.01.11". A level without a row keeps its line, with an empty name.
    for (const int duljina : {2, 4, 5, 7, 8})
        redovi << oznaka.left(duljina) + ": " +
                      naziv("SELECT Naziv FROM KPD WHERE Oznaka = :v LIMIT 1", oznaka.left(duljina));
    return QStringLiteral("Odabrali ste KPD: \r\n") + redovi.join(QStringLiteral("\r\n"));
}

// Brings an activity code to the dotted form that KPD codes begin with: "6201" becomes "62.01".
// Five characters are taken as already dotted and returned unchecked; any other length gives an
// empty string.
QString KPDIzSifreDjelatnosti(const QString& sifraDjelatnosti) {
    const QString s = sifraDjelatnosti.trimmed();
    if (s.size() == 5)
        return s;
    if (s.size() == 4)
        return s.left(2) + "." + s.right(2);
    return {};
}

} // namespace masterdata
