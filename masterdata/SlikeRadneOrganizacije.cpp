/*
 * Finds picture files in folders beside the program and copies a chosen picture in. One lookup
 * without regard to case serves folders and files alike: MapaSlika resolves the folder with it,
 * then DatotekaSlike and KopirajSliku resolve the file inside that folder. Both check the bare
 * name first, because it gets joined to the folder path. No state is kept, so each call looks at
 * the disk again.
 */
#include "masterdata/SlikeRadneOrganizacije.h"

#include "shell/CommonText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace masterdata {

namespace {

// The entry of that name in the folder, matched without regard to case; empty when none.
QString UnosBezObziraNaVelicinu(const QString& mapa, const QString& ime, QDir::Filters vrsta) {
    const QDir d(mapa);
    if (!d.exists())
        return {};
    // The exact spelling wins over a variant: with "Logo" and "logo" both present, a request for
    // "logo" gets "logo". This check ignores vrsta, which only the scan below applies.
    if (QFileInfo::exists(d.filePath(ime)))
        return d.filePath(ime);
    for (const QString& unos : d.entryList(vrsta | QDir::NoDotAndDotDot | QDir::Hidden))
        if (unos.compare(ime, Qt::CaseInsensitive) == 0)
            return d.filePath(unos);
    return {};
}

} // namespace

QString MapaSlika(const QString& putanjaPrograma, const QString& mapa) {
    const QString postojeca = UnosBezObziraNaVelicinu(putanjaPrograma, mapa, QDir::Dirs);
    return postojeca.isEmpty() ? QDir(putanjaPrograma).filePath(mapa) : postojeca;
}

bool SiguranNazivDatoteke(const QString& ime) {
    if (ime.isEmpty() || ime == QLatin1String(".") || ime == QLatin1String(".."))
        return false;
    for (QChar c : ime)
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString DatotekaSlike(const QString& putanjaPrograma, const QString& mapa, const QString& ime) {
    if (!SiguranNazivDatoteke(ime))
        return {};
    const QString f = UnosBezObziraNaVelicinu(MapaSlika(putanjaPrograma, mapa), ime, QDir::Files);
    // The exact-name check can also answer a directory, so the result must be a regular file. An
    // empty f fails the test too and gives an empty answer.
    return QFileInfo(f).isFile() ? f : QString();
}

KopijaSlike KopirajSliku(const QString& putanjaPrograma, const QString& mapa, const QString& izabrana,
                         bool bezDijakritika) {
    KopijaSlike k;
    k.ime = QFileInfo(izabrana).fileName();
    if (!SiguranNazivDatoteke(k.ime)) {
        k.greska = QStringLiteral("Neispravan naziv datoteke: ") + k.ime;
        return k;
    }
    if (bezDijakritika && shell::SadrziDijakritike(k.ime)) {
        k.greska = QStringLiteral("Naziv datoteke ne može sadržavati HR dijakritike\r\njer tada pri izvozu u "
                                  "PDF slika neće biti prikazana.");
        return k;
    }
    const QString folder = MapaSlika(putanjaPrograma, mapa);
    if (!QDir().mkpath(folder)) {
        k.greska = QStringLiteral("Nije moguće napraviti mapu ") + folder;
        return k;
    }
    k.putanja = UnosBezObziraNaVelicinu(folder, k.ime, QDir::Files);
    if (!k.putanja.isEmpty())
        return k; // the copy already there is kept
    k.putanja = QDir(folder).filePath(k.ime);
    // The name has no separator, but the folder itself must be the one the file lands in.
    if (QFileInfo(k.putanja).absolutePath() != QFileInfo(folder).absoluteFilePath()) {
        k.greska = QStringLiteral("Neispravan naziv datoteke: ") + k.ime;
        k.putanja.clear();
        return k;
    }
    // QFile::copy does not overwrite: it fails if the target exists by now. On failure putanja is
    // emptied, so it never names a file that was not copied.
    if (!QFile::copy(izabrana, k.putanja)) {
        k.greska = QStringLiteral("Kopiranje datoteke nije uspjelo:\r\n") + izabrana +
                   QStringLiteral(" -> ") + k.putanja;
        k.putanja.clear();
    }
    return k;
}

} // namespace masterdata
