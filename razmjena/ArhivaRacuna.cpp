/*
 * Selects issued invoices and hands them one by one to the export routine, and brings archived
 * ones back into the database. The import takes two calls in order: RaspakirajArhivu fills the
 * temporary folder and lists the header files, then UveziArhiviraneRacune reads the chosen ones
 * from that same folder, finding each item file by its header's name. Each file is loaded into a
 * query object, checked against the module, entity and header it should belong to, and passed to
 * zapisi, which goes through a temp table to update, then insert. Problems travel as EPaket, and
 * the import's outer catch rolls back before it reports them.
 */
#include "razmjena/ArhivaRacuna.h"

#include "razmjena/PaketPodataka.h"

#include "framework/Upit.h"
#include "funkcije/IzvozRacuna.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TParameters.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace razmjena {

// Only the exact text "Prodaja" gives the first prefix; any other value, an empty one included,
// falls to "POSBlagajna". The callers append "Zaglavlja" or "Stavke" to the result to get a table
// name.
QString PrefiksTablice(const QString& modul) {
    return modul == QLatin1String("Prodaja") ? QStringLiteral("Fakturiranje") : QStringLiteral("POSBlagajna");
}

int ArhivirajRacune(ado::TADOConnection& conn, fiskal::TKWF& kwf, const OpcijeArhiviranja& o,
                    QString* mapaVan, const std::function<void(int gotovo, int ukupno)>& korak) {
    const QString pj = funkcije::KljucLiteral(o.poslovnaJedinicaID);
    ado::TADOQuery u;
    u.SetConnection(&conn);
    // An empty key becomes NULL, and "ID = NULL" matches no row, so an unchosen unit shows up
    // below as an empty result and not as a broken statement.
    u.SQL.SetText(
        "SELECT FiskalnaOznakaPJ, RobnoPutanjaZaExportRacuna, isnull(RobnoRadiExportRacuna, 0) AS "
        "RobnoRadiExportRacuna, isnull(RobnoRadiExportRacunaUXML, 0) AS RobnoRadiExportRacunaUXML FROM "
        "FakturiranjePoslovneJedinice WHERE ID = " +
        (pj.isEmpty() ? QStringLiteral("NULL") : pj));
    u.Open();
    const QString mapa =
        u.IsEmpty() ? QString() : u.FieldByName("RobnoPutanjaZaExportRacuna").AsString().trimmed();
    // This problem is thrown alone, ahead of the list collected below. Past it, an empty mapa can
    // only mean that the unit was not found.
    if (!u.IsEmpty() && (!u.FieldByName("RobnoRadiExportRacuna").AsBoolean() || mapa.isEmpty()))
        throw EPaket(
            QString::fromUtf8("Provjerite da li je za izabranu poslovnu jedinicu pod Ostalo\r\noznačeno "
                              "arhiviranje računa i upisana ispravna putanja izvoza."));
    // The remaining problems are gathered so that the user sees them together: a reversed date
    // range and a missing register give one message of two lines.
    QString problemi;
    if (!o.odDatuma.isValid() || !o.doDatuma.isValid() || o.odDatuma > o.doDatuma)
        problemi += QString::fromUtf8("- Neispravno upisan datum.\r\n");
    if (u.IsEmpty())
        problemi += QString::fromUtf8("- Niste izabrali poslovnu jedinicu.\r\n");
    if (o.fiskalnaOznakaBlagajne.isEmpty())
        problemi += QString::fromUtf8("- Niste izabrali blagajnu.\r\n");
    if (!mapa.isEmpty() && !QFileInfo(mapa).isDir())
        problemi += QString::fromUtf8("- Ne postoji putanja: ") + mapa + "\r\n";
    if (!problemi.isEmpty())
        throw EPaket(problemi);
    // The unit's row surely exists from here on, because an empty result has already added a
    // problem and thrown.
    const QString oznakaPJ = u.FieldByName("FiskalnaOznakaPJ").AsString();
    const bool xml = u.FieldByName("RobnoRadiExportRacunaUXML").AsBoolean();
    const QString prefiks = PrefiksTablice(o.modul);
    const bool prodaja = prefiks == QLatin1String("Fakturiranje");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The register's fiscal mark is reached by a different join in each module: through the
    // invoice's document for "Fakturiranje", through its POS register otherwise. Both tables get
    // the alias b, so the WHERE clause serves both. The end date goes in with 23:59:59, so equal
    // dates ask for that one day.
    q.SQL.SetText("SELECT z.ID FROM " + prefiks +
                  "Zaglavlja z JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
                  "z.PoslovnaJedinicaID JOIN " +
                  (prodaja ? QStringLiteral("FakturiranjeDokumenti b ON b.ID = z.DokumentFakturiranjaID")
                           : QStringLiteral("POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID")) +
                  " WHERE z.RadnaOrganizacijaID = :ro AND pj.FiskalnaOznakaPJ = :pj AND "
                  "b.FiskalnaOznakaBlagajne = :bl AND "
                  "z.FisDatumVrijemeIzdavanja BETWEEN " +
                  shell::SQLDatumVrijeme(QDateTime(o.odDatuma, QTime(0, 0)), QStringLiteral("00:00:00")) +
                  " AND " +
                  shell::SQLDatumVrijeme(QDateTime(o.doDatuma, QTime(0, 0)), QStringLiteral("23:59:59")) +
                  " ORDER BY z.FisDatumVrijemeIzdavanja, z.Broj");
    q.Parameters.ParamByName("ro").SetValue(o.radnaOrganizacijaID);
    q.Parameters.ParamByName("pj").SetValue(oznakaPJ);
    q.Parameters.ParamByName("bl").SetValue(o.fiskalnaOznakaBlagajne);
    q.Open();
    if (q.IsEmpty())
        throw EPaket(QString::fromUtf8("Pod zadanim uvjetima ne postoje računi za arhiviranje."));
    // n counts the exports that returned true, gotovo every invoice tried. With 10 found and 2
    // returning false, the last progress call is (10, 10) and the result is 8.
    int n = 0, gotovo = 0;
    const int ukupno = q.RecordCount();
    if (korak)
        korak(0, ukupno);
    for (; !q.Eof(); q.Next()) {
        if (funkcije::IzveziRacunUDatoteku(conn, kwf, prefiks, q.Fields(0).AsString(), oznakaPJ,
                                           o.fiskalnaOznakaBlagajne, mapa, xml))
            ++n;
        if (korak)
            korak(++gotovo, ukupno);
    }
    // Set only on success; when an exception is thrown the caller's string keeps its old value.
    if (mapaVan)
        *mapaVan = mapa;
    return n;
}

QStringList RaspakirajArhivu(const QString& zip, const QString& tempMapa, bool xml) {
    const QStringList imena = RaspakirajProvjereno(zip, tempMapa, QStringLiteral("*.*"));
    const QString kraj = xml ? QStringLiteral("_Z.xml") : QStringLiteral("_Z.adtg");
    QStringList zaglavlja;
    // Only header files are listed. The item files stay in tempMapa, where the import looks for
    // them.
    for (const QString& n : imena)
        if (n.endsWith(kraj, Qt::CaseInsensitive))
            zaglavlja << n;
    // Descending order of the whole name, so the order in time is only as good as the names make
    // it.
    std::sort(zaglavlja.begin(), zaglavlja.end(), std::greater<QString>());
    return zaglavlja;
}

namespace {

// Copies the rows of a loaded archive file into the table: the existing rows (by ID)
// overwritten, the missing added, every column of the file that the table has and the user
// may write, the generated ones aside. A row of the table with a file row's ID must already
// belong where the file row does (the column `vlasnik`: the entity of a header, the header of
// an item): a file never overwrites, nor moves, another entity's invoice or another invoice's item.
void zapisi(ado::TADOConnection& conn, ado::TADOQuery& q, const QString& tablica, const QString& vlasnik,
            TijekUvozaArhive* tijek) {
    // A file of more columns than the table is of a newer version of the database (or the
    // table lost columns): the user is warned, and the columns both have are still copied.
    if (tijek) {
        // PostgreSQL keeps dropped columns in pg_attribute and lists system columns there with
        // negative numbers, so both are filtered out. lower() matches the way unquoted table names
        // are folded.
        const int stupci =
            framework::Skalar(conn,
                              QStringLiteral("SELECT count(*) FROM pg_attribute WHERE attrelid = "
                                             "to_regclass(lower(:t)) AND attnum > 0 AND NOT "
                                             "attisdropped"),
                              {{QStringLiteral("t"), tablica}})
                .toInt();
        // TableName is a marker in the file, not a column of the table, so it is not counted. A
        // file of 42 fields with the marker against a table of 40 columns gives 41 - 40, a surplus
        // of 1.
        const int polja = q.FieldCount() - (q.FindField(QStringLiteral("TableName")) ? 1 : 0);
        const QString upozorenje = UpozorenjeViskaKolona(polja - stupci);
        // The text itself is the key against repeats: a hundred files with a surplus of 1 leave
        // one warning, while a surplus of 2 adds another.
        if (polja > stupci && !tijek->upozorenja.contains(upozorenje))
            tijek->upozorenja << upozorenje;
    }
    ado::TADOQuery k;
    k.SetConnection(&conn);
    k.SQL.SetText(QStringLiteral("SELECT a.attname::text FROM pg_attribute a WHERE a.attrelid = "
                                 "to_regclass(lower(:t)) AND a.attnum > 0 AND "
                                 "NOT a.attisdropped AND a.attgenerated = '' AND "
                                 "has_column_privilege(a.attrelid, a.attnum, 'INSERT') AND "
                                 "has_column_privilege(a.attrelid, a.attnum, 'UPDATE') ORDER BY a.attnum"));
    k.Parameters.ParamByName("t").SetValue(tablica);
    k.Open();
    QStringList kolone;
    // Runs parallel to kolone: polja[i] supplies the values of kolone[i]. Both must grow together,
    // or values would land in the wrong columns.
    std::vector<ado::TField*> polja;
    for (; !k.Eof(); k.Next()) {
        const QString c = k.Fields(0).AsString();
        if (ado::TField* f = q.FindField(c)) {
            kolone << c;
            polja.push_back(f);
        }
    }
    // ID is the key of every later join, and the owner column is needed for the ownership check.
    // Both are looked up in the filtered list, so a column the user may not write also counts as
    // missing here.
    if (!kolone.contains(QStringLiteral("id"), Qt::CaseInsensitive))
        throw EPaket(QString::fromUtf8("- datoteka tablice ") + tablica +
                     QString::fromUtf8(" nema kolonu ID\r\n"));
    if (!kolone.contains(vlasnik, Qt::CaseInsensitive))
        throw EPaket(QString::fromUtf8("- datoteka tablice ") + tablica + QString::fromUtf8(" nema kolonu ") +
                     vlasnik + "\r\n");
    const QString tmp = QStringLiteral("_tmp") + tablica;
    // Each step's failure names the step; the reason follows its line.
    const auto korak = [](const QString& problem, const QString& poruka, const std::function<void()>& f) {
        try {
            f();
        } catch (const ado::EDatabaseError& e) {
            throw EPaket(problem + "\r\n" + poruka + "\r\n\r\n" + e.message() + "\r\n");
        }
    };
    korak(QString::fromUtf8("- neuspjelo formiranje temp tablice ") + tmp,
          QString::fromUtf8("Neuspjelo formiranje temp tablice za uvoz."), [&] {
              // The temp table outlives a single call, and the next file for the same table needs
              // the same name, so the old one is dropped first. The pg_temp qualifier keeps the
              // drop away from permanent tables. WITH NO DATA takes over just the column names and
              // types.
              conn.Execute("DROP TABLE IF EXISTS pg_temp." + tmp);
              conn.Execute("CREATE TEMP TABLE " + tmp + " AS SELECT " + kolone.join(", ") + " FROM " +
                           tablica + " WITH NO DATA");
          });
    QStringList redovi;
    // First() is needed because the caller's check of the items has already walked the query to
    // its end.
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList v;
        for (ado::TField* f : polja)
            v << (f->IsNull() ? QStringLiteral("NULL") : ado::sqlLiteral(f->Value(), f->DataType()));
        redovi << '(' + v.join(", ") + ')';
    }
    // An INSERT with an empty VALUES list is not valid SQL, so a file without rows ends here.
    if (redovi.isEmpty())
        return;
    korak(QString::fromUtf8("- neuspio prijenos podataka u temp tablicu ") + tmp,
          QString::fromUtf8("Neuspio insert u temp tablicu."), [&] {
              conn.Execute("INSERT INTO pg_temp." + tmp + " (" + kolone.join(", ") + ") VALUES " +
                           redovi.join(", "));
          });
    // This must run before the update, which copies the owner column as well and would make the
    // two sides equal. IS DISTINCT FROM also catches a NULL owner on one side, which <> would let
    // through.
    const QVariant tudi = conn.ExecuteScalar("SELECT x.ID::text FROM pg_temp." + tmp + " x JOIN " + tablica +
                                             " t ON t.ID = x.ID WHERE t." + vlasnik + " IS DISTINCT FROM x." +
                                             vlasnik + " LIMIT 1");
    if (tudi.isValid())
        throw EPaket(QString::fromUtf8("- redak ") + tudi.toString() + QString::fromUtf8(" tablice ") +
                     tablica + QString::fromUtf8(" u bazi pripada drugom ") +
                     (vlasnik == QLatin1String("ZaglavljeID") ? QString::fromUtf8("računu")
                                                              : QString::fromUtf8("poslovnom subjektu")) +
                     "\r\n");
    // ID is left out because it is the join key; columns id and broj give just "broj = x.broj".
    QStringList set;
    for (const QString& c : kolone)
        if (c.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
            set << c + " = x." + c;
    const QString azuriranje = QString::fromUtf8("- neuspjelo ažuriranje tablice ") + tablica;
    if (!set.isEmpty())
        korak(azuriranje, QString::fromUtf8("Neuspjelo ažuriranje tablice (update)."), [&] {
            conn.Execute("UPDATE " + tablica + " t SET " + set.join(", ") + " FROM pg_temp." + tmp +
                         " x WHERE t.ID = x.ID");
        });
    // Takes only the IDs the table lacks: of 3 items with 2 already present, 2 are updated and 1
    // is inserted. Nothing is deleted, so an item that the table has and the file lacks stays.
    korak(azuriranje, QString::fromUtf8("Neuspjelo ažuriranje tablice (insert)."), [&] {
        conn.Execute("INSERT INTO " + tablica + " (" + kolone.join(", ") + ") SELECT " + kolone.join(", ") +
                     " FROM pg_temp." + tmp + " x WHERE NOT EXISTS (SELECT 1 FROM " + tablica +
                     " t WHERE t.ID = x.ID)");
    });
}

} // namespace

QString UpozorenjeViskaKolona(int visak) {
    return QString::fromUtf8("POZOR!\r\n\r\nU uvoznoj tablici ima %1 kolona više nego u originalnoj\r\nšto "
                             "znači da baza nije nadograđena na novu verziju\r\nili je došlo do "
                             "nepredviđenog brisanja kolona u bazi.")
        .arg(visak);
}

int UveziArhiviraneRacune(ado::TADOConnection& conn, const QString& modul, const QString& radnaOrganizacijaID,
                          const QString& tempMapa, const QStringList& datotekeZaglavlja,
                          TijekUvozaArhive* tijek) {
    // Thrown outside the try block, so this message goes out without the common introduction that
    // the catch below adds.
    if (datotekeZaglavlja.isEmpty())
        throw EPaket(QString::fromUtf8("- Niste izabrali niti jednu datoteku za uvoz.\r\n"));
    const QString prefiks = PrefiksTablice(modul);
    QStringList redom = datotekeZaglavlja;
    std::sort(redom.begin(), redom.end());
    const QString mapa = QDir(tempMapa).absolutePath() + '/';
    int n = 0;
    const auto korak = [&] {
        if (tijek && tijek->korak)
            tijek->korak(n, static_cast<int>(redom.size()));
    };
    try {
        // Called before the transaction begins but inside the try, so an exception from the
        // callback is reported like any other import problem.
        korak();
        conn.BeginTrans();
        for (const QString& ime : redom) {
            // The pattern allows no path separator and no dot but the one before the extension, so
            // the name can only mean a file directly in mapa. "12-1-1_Z.xml" passes,
            // "12-1-1_S.xml" does not.
            static const QRegularExpression imeArhive(QStringLiteral("^[0-9A-Za-z_-]{1,150}_Z\\.(xml|adtg)$"),
                                                      QRegularExpression::CaseInsensitiveOption);
            if (!imeArhive.match(ime).hasMatch() || !QFileInfo(mapa + ime).isFile())
                throw EPaket(QString::fromUtf8("- Nije moguće uvesti datoteku: ") + ime + "\r\n");
            ado::TADOQuery z;
            try {
                z.LoadFromFile(mapa + ime);
            } catch (const std::exception& e) {
                throw EPaket(QString::fromUtf8("Nije moguće uvesti datoteku: ") + ime + "\r\n\r\n" +
                             ado::messageOf(e));
            }
            ado::TField* tn = z.FindField(QStringLiteral("TableName"));
            // A header file without rows gives an empty name here, which the comparison below
            // refuses.
            const QString tablicaZ = tn && !z.IsEmpty() ? tn->AsString() : QString();
            if (tablicaZ != prefiks + QStringLiteral("Zaglavlja"))
                throw EPaket(
                    QString::fromUtf8("- neodgovarajuća arhiva zaglavlja u odnosu na parametre uvoza (") +
                    tablicaZ + ")\r\n");
            ado::TField* ro = z.FindField(QStringLiteral("RadnaOrganizacijaID"));
            // An archive holds exactly one header. The test for a missing field stands before the
            // use of ro, and both keys go through KljucLiteral so that they are compared in the
            // same form.
            if (z.RecordCount() != 1 || !ro ||
                funkcije::KljucLiteral(ro->AsString()) != funkcije::KljucLiteral(radnaOrganizacijaID))
                throw EPaket(QString::fromUtf8("- račun datoteke ") + ime +
                             QString::fromUtf8(" pripada drugom poslovnom subjektu\r\n"));
            // Read before zapisi, which leaves z past its last row.
            const QString zaglavljeID = z.FieldByName(QStringLiteral("ID")).AsString();
            zapisi(conn, z, tablicaZ, QStringLiteral("RadnaOrganizacijaID"), tijek);
            const QString imeS = QString(ime).replace(QStringLiteral("_Z."), QStringLiteral("_S."));
            ado::TADOQuery s;
            try {
                s.LoadFromFile(mapa + imeS);
            } catch (const std::exception& e) {
                throw EPaket(QString::fromUtf8("Nije moguće uvesti datoteku: ") + imeS + "\r\n\r\n" +
                             ado::messageOf(e));
            }
            ado::TField* tnS = s.FindField(QStringLiteral("TableName"));
            // An item file that loads but has no rows is accepted, and the invoice is then
            // imported with its header alone.
            if (!s.IsEmpty()) {
                const QString tablicaS = tnS ? tnS->AsString() : QString();
                if (tablicaS != prefiks + QStringLiteral("Stavke"))
                    throw EPaket(
                        QString::fromUtf8("- neodgovarajuća arhiva stavki u odnosu na parametre uvoza (") +
                        tablicaS + ")\r\n");
                ado::TField* zid = s.FindField(QStringLiteral("ZaglavljeID"));
                // Every row is checked, since a single file could mix items of several invoices. A
                // missing ZaglavljeID column fails at the first row.
                for (s.First(); !s.Eof(); s.Next())
                    if (!zid ||
                        funkcije::KljucLiteral(zid->AsString()) != funkcije::KljucLiteral(zaglavljeID))
                        throw EPaket(QString::fromUtf8("- stavke datoteke ") + imeS +
                                     QString::fromUtf8(" ne pripadaju računu svoje arhive\r\n"));
                zapisi(conn, s, tablicaS, QStringLiteral("ZaglavljeID"), tijek);
            }
            ++n;
            korak();
        }
        conn.CommitTrans();
    } catch (const std::exception& e) {
        try {
            // The failure may have come before BeginTrans took effect, when there is nothing to
            // roll back. An exception from the rollback is swallowed so that the user still gets
            // the original problem.
            if (conn.InTransaction())
                conn.RollbackTrans();
        } catch (const std::exception&) {
            // A lost connection's transaction ends on the server.
        }
        // An EPaket carries its own text for the user; any other exception has its message drawn
        // out by ado::messageOf.
        const EPaket* p = dynamic_cast<const EPaket*>(&e);
        throw EPaket(QString::fromUtf8("Tijekom uvoza došlo je do problema:\r\n\r\n") +
                     (p ? p->poruka() : ado::messageOf(e)));
    }
    return n;
}

} // namespace razmjena
