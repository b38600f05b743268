/*
 * Keeps the register of paired devices in the table POSUredjajiKonobara and recognises a device by
 * the digest of its secret. UpariUredjaj creates the secret, stores its digest and hands the plain
 * text to the caller; UredjajPoTajni later digests what a device sends and looks for an active row
 * with the same value. Both reads go through ucitaj, and IDs pass through kljuc, where an empty
 * result means there is no usable ID. UredjajBlagajne is a separate check on a device already
 * found, with no database access.
 */
#include "pos/konobari/UredjajiKonobara.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <stdexcept>

namespace pos::konobari {

namespace {

// The digest is 64 lowercase hex digits and takes no salt, so the same secret gives the same text
// each time and a row can be found by plain equality. Changing the encoding or the algorithm would
// cut off every device already paired.
QString sazetak(const QString& tajna) {
    return QString::fromLatin1(
        QCryptographicHash::hash(tajna.toLatin1(), QCryptographicHash::Sha256).toHex());
}

QString kljuc(const QString& id) {
    return funkcije::KljucLiteral(id).toLower();
}

// The condition becomes part of the SQL text, so callers pass fixed text or a literal made by
// kljuc; other values belong in parametri, named as in the condition.
QList<UredjajKonobara> ucitaj(ado::TADOConnection& veza, const QString& uvjet,
                              const std::map<QString, QVariant>& parametri) {
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(
        "SELECT ID::text AS ID, Naziv, RadnaOrganizacijaID::text AS RO, PoslovnaJedinicaID::text AS PJ, "
        "PosBlagajnaBlagajnaID::text AS Blagajna, ISNULL(Aktivan, 0) AS Aktivan FROM "
        "POSUredjajiKonobara WHERE " +
        uvjet + " ORDER BY ISNULL(Aktivan, 0) DESC, Naziv, DatumUparivanja");
    for (const auto& [ime, v] : parametri)
        q.Parameters.ParamByName(ime).SetValue(v);
    q.Open();
    QList<UredjajKonobara> r;
    for (; !q.Eof(); q.Next())
        r << UredjajKonobara{q.FieldByName("ID").AsString(),       q.FieldByName("Naziv").AsString(),
                             q.FieldByName("RO").AsString(),       q.FieldByName("PJ").AsString(),
                             q.FieldByName("Blagajna").AsString(), q.FieldByName("Aktivan").AsInteger() == 1};
    return r;
}

} // namespace

QString UpariUredjaj(ado::TADOConnection& veza, const QString& naziv, const QString& radnaOrganizacijaID,
                     const QString& poslovnaJedinicaID, const QString& blagajnaID, QString* id) {
    if (naziv.trimmed().isEmpty())
        throw std::invalid_argument("Upišite naziv uređaja.");
    if (kljuc(blagajnaID).isEmpty())
        throw std::invalid_argument("Uređaj se uparuje s POS blagajnom: blagajna nije izabrana.");
    // Eight 32-bit numbers make 32 bytes. Base64 turns these into 44 characters, the last being
    // padding, and dropping it leaves the 43 that UredjajPoTajni expects.
    quint32 bajtovi[8];
    QRandomGenerator::system()->fillRange(bajtovi);
    const QString tajna =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bajtovi), sizeof bajtovi)
                                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(
        "INSERT INTO POSUredjajiKonobara (Naziv, SazetakTajne, RadnaOrganizacijaID, PoslovnaJedinicaID, "
        "PosBlagajnaBlagajnaID, Aktivan) VALUES (:Naziv, :Sazetak, CAST(:RO AS uuid), CAST(:PJ AS uuid), "
        "CAST(:Blagajna AS uuid), 1) RETURNING ID::text AS ID");
    q.Parameters.ParamByName("Naziv").SetValue(naziv.trimmed());
    q.Parameters.ParamByName("Sazetak").SetValue(sazetak(tajna));
    const auto postavi = [&q](const char* ime, const QString& v) {
        const QString k = kljuc(v);
        // The key is a quoted literal, while a parameter needs the bare text: mid(1, 36) skips the
        // opening quote and takes the 36 characters of the uuid, leaving the closing quote. An
        // empty key is stored as NULL.
        q.Parameters.ParamByName(ime).SetValue(k.isEmpty() ? QVariant() : QVariant(k.mid(1, 36)));
    };
    postavi("RO", radnaOrganizacijaID);
    postavi("PJ", poslovnaJedinicaID);
    postavi("Blagajna", blagajnaID);
    // The INSERT is opened like a query because RETURNING gives back a row, from which the new ID
    // is read.
    q.Open();
    if (id)
        *id = q.FieldByName("ID").AsString();
    return tajna;
}

void OpozoviUredjaj(ado::TADOConnection& veza, const QString& id) {
    const QString k = kljuc(id);
    if (k.isEmpty())
        return;
    // The row is kept and only marked, so UredjajiBlagajne still lists the device.
    veza.Execute("UPDATE POSUredjajiKonobara SET Aktivan = 0 WHERE ID = " + k);
}

std::optional<UredjajKonobara> UredjajPoTajni(ado::TADOConnection& veza, const QString& tajna) {
    // Text of another shape is turned away before any digest or query is made.
    static const QRegularExpression oblik(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    if (!oblik.match(tajna).hasMatch())
        return std::nullopt;
    const QList<UredjajKonobara> r =
        ucitaj(veza, QStringLiteral("SazetakTajne = :Sazetak AND ISNULL(Aktivan, 0) = 1"),
               {{QStringLiteral("Sazetak"), sazetak(tajna)}});
    if (r.isEmpty())
        return std::nullopt;
    return r.first();
}

QList<UredjajKonobara> UredjajiBlagajne(ado::TADOConnection& veza, const QString& blagajnaID) {
    const QString k = kljuc(blagajnaID);
    if (k.isEmpty())
        return {};
    return ucitaj(veza, "PosBlagajnaBlagajnaID = " + k, {});
}

bool UredjajBlagajne(const UredjajKonobara& u, const QString& radnaOrganizacijaID,
                     const QString& poslovnaJedinicaID, const QString& blagajnaID) {
    // Both sides go through kljuc, so IDs differing only in letter case match. The till key must
    // not be empty, as two empty keys would otherwise compare equal.
    return !kljuc(blagajnaID).isEmpty() && kljuc(u.PosBlagajnaBlagajnaID) == kljuc(blagajnaID) &&
           kljuc(u.PoslovnaJedinicaID) == kljuc(poslovnaJedinicaID) &&
           kljuc(u.RadnaOrganizacijaID) == kljuc(radnaOrganizacijaID);
}

} // namespace pos::konobari
