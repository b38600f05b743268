/*
 * Decides by SQL over the receipt's temporary tables whether controlled goods may be sold to the
 * buyer in the header, and keeps the verified mark on the items. The entity's OpasneKemikalije
 * flag comes first: without it FitoVerifikacijaStavkeOK passes the goods and
 * PotrebnaFitoVerifikacijaRobe reports nothing. Set_FitoVerifikacija writes NarudzbaKuhinji, which
 * the two counting methods read back, so the mark lives in the items table and not in the object.
 */
#include "pos/klasicna/FitoProvjereStavki.h"

#include "framework/Upit.h"
#include "funkcije/Roba.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

#include <QUuid>

namespace pos::klasicna {

namespace {

// The comma-separated identifiers as a list of quoted literals; empty items dropped.
QString listaLiterala(const QString& popis) {
    QStringList l;
    // SkipEmptyParts drops only pieces with no characters, so a piece made of spaces needs the
    // trimmed test: "12, ,7" gives '12', '7'.
    for (const QString& s : popis.split(',', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            l << rtl::QuotedStr(s.trimmed());
    return l.join(", ");
}

// Text that is not wholly an integer counts as 0, like a missing value: " 2 " gives 2, "2a" gives
// 0.
int kaoBroj(const QString& tekst) {
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

FitoProvjereStavki::FitoProvjereStavki(ado::TADOConnection& conn, prodaja::NaziviTempTablica tablice,
                                       QString radnaOrganizacijaID, std::optional<int> pozicija)
    : conn_(conn), t_(std::move(tablice)), ro_(std::move(radnaOrganizacijaID)), pozicija_(pozicija) {}

QString FitoProvjereStavki::uvjet(const QString& alias) const {
    // A receipt without a table position needs IS NULL, since = NULL matches no row. The alias
    // brings its own dot: "s." with position 4 gives "s.Pozicija = 4".
    return alias +
           (pozicija_ ? "Pozicija = " + QString::number(*pozicija_) : QStringLiteral("Pozicija IS NULL"));
}

bool FitoProvjereStavki::OpasneKemikalije() const {
    return framework::Skalar(
               conn_,
               QStringLiteral("SELECT ISNULL(OpasneKemikalije, 0) FROM RadneOrganizacije WHERE ID = :ro"),
               {{QStringLiteral("ro"), ro_}})
               .toInt() == 1;
}

bool FitoProvjereStavki::FitoVerifikacijaStavkeOK(const QString& robaID, QStringList& poruke) const {
    if (!OpasneKemikalije() || !funkcije::RobaPotrebnaFitoVerifikacija(conn_, robaID))
        return true;
    const QString oib = conn_
                            .ExecuteScalar(QStringLiteral("SELECT Opis4 FROM ") + t_.Zaglavlja +
                                           QStringLiteral(" WHERE ") + uvjet({}) + QStringLiteral(" LIMIT 1"))
                            .toString()
                            .trimmed();
    const int razina =
        kaoBroj(conn_
                    .ExecuteScalar(QStringLiteral("SELECT Opis5 FROM ") + t_.Zaglavlja +
                                   QStringLiteral(" WHERE ") + uvjet({}) + QStringLiteral(" LIMIT 1"))
                    .toString());
    const int kod = kaoBroj(funkcije::DajKodUporabeRobe(conn_, robaID));
    // Code 1 needs no verified buyer, so it is exempt here and from the buyer's category tests. An
    // empty Opis4 ends the check with this message alone.
    if (kod != 1 && oib.isEmpty()) {
        poruke << QStringLiteral("Roba zahtijeva fitosanitarnu verifikaciju a kupac nije verificiran.");
        return false;
    }
    bool ok = true;
    // Both category tests run, so one call can add two messages: code 2 with level 0 fails both,
    // code 3 with level 2 only the second, code 0 with level 2 only this one.
    if ((kod != 1 && razina == 0) || kod == 0) {
        poruke << QStringLiteral(
            "Roba zahtijeva fitosanitarnu verifikaciju a nema podataka o Kategoriji kupca ili robe.");
        ok = false;
    }
    if (kod != 1 && kod > razina) {
        poruke << QStringLiteral(
            "Roba zahtijeva fitosanitarnu verifikaciju a kupac nema potrebnu kategoriju za kupnju.");
        ok = false;
    }
    return ok;
}

bool FitoProvjereStavki::PotrebnaFitoVerifikacijaRobe() const {
    if (!OpasneKemikalije())
        return false;
    // Goods need verification when their catalogue use code begins with 2 or 3.
    return conn_
               .ExecuteScalar(
                   QStringLiteral("SELECT COUNT(*) FROM ") + t_.Stavke +
                   QStringLiteral(" s JOIN FakturiranjeRoba r ON r.ID = s.RobaID JOIN FisKatalog k ON "
                                  "k.ID = r.FisKatalogID WHERE ") +
                   uvjet(QStringLiteral("s.")) +
                   QStringLiteral(" AND LEFT(LTRIM(ISNULL(k.KodUporabe, '')), 1) IN ('2', '3') AND "
                                  "ISNULL(s.NarudzbaKuhinji, 0) = 0"))
               .toInt() > 0;
}

bool FitoProvjereStavki::PostojiFitoVerificiranaRoba() const {
    return conn_
               .ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + t_.Stavke +
                              QStringLiteral(" s WHERE ") + uvjet(QStringLiteral("s.")) +
                              QStringLiteral(" AND ISNULL(s.NarudzbaKuhinji, 0) = 1"))
               .toInt() > 0;
}

void FitoProvjereStavki::Set_FitoVerifikacija(int oznaka, bool sIznimkama, const QString& packagingIds,
                                              const QString& pppIds) {
    QString sql =
        QStringLiteral("UPDATE ") + t_.Stavke + QStringLiteral(" s SET NarudzbaKuhinji = ") +
        QString::number(oznaka ? 1 : 0) +
        QStringLiteral(" FROM FakturiranjeRoba r JOIN FisKatalog k ON k.ID = r.FisKatalogID WHERE r.ID = "
                       "s.RobaID AND k.SzbID IS NOT NULL AND ") +
        uvjet(QStringLiteral("s."));
    const QString proizvodi = listaLiterala(pppIds);
    // Without product identifiers the whole exception is dropped, packagings included, and every
    // paired item is updated.
    if (sIznimkama && !proizvodi.isEmpty()) {
        const QString pakiranja = listaLiterala(packagingIds);
        QString iznimka = QStringLiteral("TRIM(k.SzbID) IN (") + proizvodi + ')';
        // ISNULL keeps a missing NkID from making the comparison null: NOT over null is null too,
        // and the item would then miss the update.
        if (!pakiranja.isEmpty())
            iznimka += QStringLiteral(" AND TRIM(ISNULL(k.NkID, '')) IN (") + pakiranja + ')';
        sql += QStringLiteral(" AND NOT (") + iznimka + ')';
    }
    conn_.Execute(sql);
}

} // namespace pos::klasicna
