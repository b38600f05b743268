/*
 * Fills the classification tables from the web service and then marks the entity's sector. The
 * answer is first reduced to a JSON array with known columns, which PostgreSQL unpacks as a record
 * set in one statement. Each loader starts with a test on the table's present content, so a
 * repeated call leaves a filled table alone. The sector step reads both tables, so it finds
 * nothing to mark until they are loaded.
 */
#include "fiskalmodul/KPDTablice.h"

#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/Poruke.h"
#include "net/ApiWelmoWebConnectionThread.h"

namespace fiskalmodul {

namespace {

// The rows of every array member of the answer, with the columns the table has; a double
// quote inside a value becomes a blank, a flag becomes 0 or 1.
QByteArray redovi(const QString& operacija, const QStringList& stupci, const QString& zastavica) {
    // No answer, or an answer that is not a JSON object, gives an empty result, which the callers
    // take as "change nothing".
    std::optional<net::JsonObjekt> o = net::PozoviWebApi(operacija, QStringLiteral("GET"));
    net::JsonObjekt out = net::JsonObjekt::array();
    if (!o || !o->is_object())
        return {};
    for (const auto& [ime, niz] : o->items()) {
        if (!niz.is_array())
            continue;
        for (const auto& r : niz) {
            if (!r.is_object())
                continue;
            net::JsonObjekt red = net::JsonObjekt::object();
            for (const auto& [k, v] : r.items()) {
                const QString stupac = QString::fromStdString(k);
                // Names are matched without regard to case, and a member that is not a wanted
                // column is dropped. The key is later written in lower case because PostgreSQL
                // folds the unquoted names of the record definition that way, while JSON keys are
                // case-sensitive.
                const auto s = std::find_if(stupci.begin(), stupci.end(), [&](const QString& c) {
                    return c.compare(stupac, Qt::CaseInsensitive) == 0;
                });
                if (s == stupci.end() || v.is_null())
                    continue;
                // Numbers and flags are turned into their JSON text, so everything travels as a
                // string. For the flag column true becomes "true", then "1", which the statement
                // reads as smallint; any other value there becomes "0".
                QString t = v.is_string() ? QString::fromStdString(v.get<std::string>())
                                          : QString::fromStdString(v.dump());
                t.replace('"', ' ');
                t = t.trimmed();
                if (s->compare(zastavica, Qt::CaseInsensitive) == 0)
                    t = (t.compare("true", Qt::CaseInsensitive) == 0 || t == "1") ? "1" : "0";
                red[s->toLower().toStdString()] = t.toStdString();
            }
            if (!red.empty())
                out.push_back(red);
        }
    }
    // An empty array is returned as an empty byte array, so that the callers' isEmpty test also
    // covers an answer without usable rows.
    return out.empty() ? QByteArray() : QByteArray::fromStdString(out.dump());
}

} // namespace

bool KreirajKPDTablicu(ado::TADOConnection& veza) {
    const int oznake =
        JednaVrijednost(veza,
                        "SELECT count(*) FROM KPD WHERE ID IN ('15896E00-017C-4E90-AF88-41AC8BC6EC9A',"
                        " 'EA34CCCF-4C3E-40B8-BDA0-08DB40DC2B9C', '86721E0F-8377-4401-A339-2B1F50FA3A5C')")
            .toInt();
    if (oznake > 0)
        return false;
    // The service is asked before the transaction is opened, so no locks are held during the
    // network call and an empty answer returns before anything is deleted.
    const QByteArray json =
        redovi("kpd2025", {"ID", "Sektor", "Oznaka", "Naziv", "NeKoristiSe"}, "NeKoristiSe");
    if (json.isEmpty())
        return false;
    Transakcija t(veza);
    // Codes of another data set go, except those goods or classifiers still refer to.
    Izvrsi(veza, "DELETE FROM KPD K WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeRoba R WHERE R.KpdID = K.ID)"
                 " AND NOT EXISTS (SELECT 1 FROM FakturiranjeKlasifikatori F WHERE F.DefKpdID = K.ID)");
    // Rows the delete had to keep may come again with the same ID; the conflict clause then
    // updates them in place and the references to them stay valid. A row without an ID gets a
    // generated one.
    Izvrsi(
        veza,
        "INSERT INTO KPD (ID, Sektor, Oznaka, Naziv, NeKoristiSe) SELECT coalesce(r.id, gen_random_uuid()), "
        "r.sektor,"
        " r.oznaka, r.naziv, coalesce(r.nekoristise, 0) FROM jsonb_to_recordset(CAST(:Redovi AS jsonb)) AS "
        "r(id uuid,"
        " sektor text, oznaka text, naziv text, nekoristise smallint) ON CONFLICT (ID) DO UPDATE SET Sektor ="
        " EXCLUDED.Sektor, Oznaka = EXCLUDED.Oznaka, Naziv = EXCLUDED.Naziv, NeKoristiSe = "
        "EXCLUDED.NeKoristiSe",
        {{"Redovi", QString::fromUtf8(json)}});
    t.Potvrdi();
    framework::ShowMessage(QString::fromUtf8("KPD tablica kreirana i nadograđena."));
    return true;
}

bool KreirajKPDSektore(ado::TADOConnection& veza) {
    if (JednaVrijednost(veza, "SELECT count(*) FROM KPDSektori").toInt() > 0)
        return false;
    const QByteArray json = redovi("kpdsektori2025", {"ID", "Oznaka", "Naziv", "KoristiSe"}, "KoristiSe");
    if (json.isEmpty())
        return false;
    Transakcija t(veza);
    // The table was found empty above, so a conflict can only come from an ID repeated in the
    // answer or a row added meanwhile; the row already there is kept.
    Izvrsi(veza,
           "INSERT INTO KPDSektori (ID, Oznaka, Naziv, KoristiSe) SELECT coalesce(r.id, gen_random_uuid()), "
           "r.oznaka,"
           " r.naziv, coalesce(r.koristise, 0) FROM jsonb_to_recordset(CAST(:Redovi AS jsonb)) AS r(id uuid, "
           "oznaka"
           " text, naziv text, koristise smallint) ON CONFLICT (ID) DO NOTHING",
           {{"Redovi", QString::fromUtf8(json)}});
    t.Potvrdi();
    framework::ShowMessage(QString::fromUtf8("KPDSektori tablica kreirana i nadograđena."));
    return true;
}

bool PostaviKPDSektorSubjekta(ado::TADOConnection& veza, const QString& sifraDjelatnosti) {
    if (JednaVrijednost(veza, "SELECT count(*) FROM KPDSektori WHERE coalesce(KoristiSe, 0) = 1").toInt() > 0)
        return false;
    const QString s = sifraDjelatnosti.trimmed();
    QString oznaka;
    if (s.size() == 5)
        oznaka = s;
    else if (s.size() == 4)
        oznaka = s.left(2) + '.' + s.right(2);
    else
        return false;
    // HAVING makes the inner select return no row when the mark is missing or occurs more than
    // once. The comparison is then with null, no sector is updated, and the result is false.
    return Izvrsi(veza,
                  "UPDATE KPDSektori SET KoristiSe = 1 WHERE Oznaka = (SELECT min(Sektor) FROM KPD"
                  " WHERE Oznaka = :Oznaka HAVING count(*) = 1)",
                  {{"Oznaka", oznaka}}) > 0;
}

} // namespace fiskalmodul
