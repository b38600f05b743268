#include "admin/nadogradnja/SkripteNadogradnje.h"

#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace admin::nadogradnja {

namespace {

const QString kKrajRetka = QStringLiteral("\r\n");

QString poruka(const std::exception& e) {
    return ado::messageOf(e);
}

} // namespace

QStringList datotekeZaVerziju(const QString& verzijaBaze) {
    const QString v = verzijaBaze.trimmed();
    if (!v.isEmpty() && QString::compare(v, kPragDrugeSkripte, Qt::CaseSensitive) >= 0)
        return {kDrugaSkripta};
    return {kPrvaSkripta, kDrugaSkripta};
}

QString verzijaBaze(ado::TADOConnection& conn) {
    try {
        return conn
            .ExecuteScalar("SELECT trim(VerzijaBaze) FROM PostavkeOpce "
                           "WHERE VerzijaBaze IS NOT NULL AND trim(VerzijaBaze) <> '' LIMIT 1")
            .toString();
    } catch (const std::exception&) {
        return {};
    }
}

QStringList datotekeZaBazu(ado::TADOConnection& conn) {
    return datotekeZaVerziju(verzijaBaze(conn));
}

VrstaLinije vrstaLinije(const QString& linija) {
    if (linija.startsWith(QLatin1String("GO")))
        return VrstaLinije::KrajBloka;
    if (linija.startsWith(QLatin1String("--")))
        return VrstaLinije::Komentar;
    if (linija.isEmpty())
        return VrstaLinije::Prazna;
    return VrstaLinije::Naredba;
}

QList<Blok> podijeliUBlokove(const QStringList& linije) {
    QList<Blok> blokovi;
    Blok tekuci{1, 0, {}};
    bool imaLinija = false;
    for (int i = 1; i <= linije.size(); ++i) {
        const QString& l = linije[i - 1];
        switch (vrstaLinije(l)) {
        case VrstaLinije::KrajBloka:
            tekuci.doLinije = i;
            blokovi.append(tekuci);
            tekuci = Blok{i + 1, 0, {}};
            imaLinija = false;
            break;
        case VrstaLinije::Komentar:
        case VrstaLinije::Prazna:
            break;
        case VrstaLinije::Naredba:
            tekuci.tekst += l + kKrajRetka;
            imaLinija = true;
            break;
        }
    }
    if (imaLinija) {
        tekuci.doLinije = static_cast<int>(linije.size());
        blokovi.append(tekuci);
    }
    return blokovi;
}

QStringList linijeTeksta(const QByteArray& sadrzaj) {
    QStringDecoder dek(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString tekst = dek(sadrzaj);
    if (tekst.isEmpty())
        return {};
    QStringList linije = tekst.split('\n');
    if (linije.last().isEmpty())
        linije.removeLast();
    for (QString& l : linije)
        if (l.endsWith('\r'))
            l.chop(1);
    return linije;
}

QString pronadjiDatoteku(const QString& mapa, const QString& naziv) {
    const QDir dir(mapa);
    for (const QString& ime : dir.entryList(QDir::Files))
        if (ime.compare(naziv, Qt::CaseInsensitive) == 0)
            return dir.filePath(ime);
    return {};
}

UcitaneSkripte ucitajSkripte(const QString& mapa, const QStringList& datoteke) {
    UcitaneSkripte r;
    for (const QString& zadano : datoteke) {
        const QString naziv = zadano.trimmed();
        if (naziv.isEmpty())
            continue;
        const bool prva = naziv.compare(kPrvaSkripta, Qt::CaseInsensitive) == 0;
        const QString oznaka = prva ? "f1" : "f2";
        const QString putanja = pronadjiDatoteku(mapa, naziv);
        QFile f(putanja);
        if (putanja.isEmpty() || !f.open(QIODevice::ReadOnly)) {
            const QString razlog = putanja.isEmpty() ? "Datoteka ne postoji." : f.errorString();
            r.greska = (putanja.isEmpty()
                            ? "Ne postoji datoteka " +
                                  QDir::toNativeSeparators(QDir(mapa).absolutePath() + "/") + " " + naziv
                            : "Greška pri čitanju datoteke " + naziv) +
                       kKrajRetka + kKrajRetka + razlog + kKrajRetka + "[errSekcija: Rewrite(" + oznaka +
                       ")]";
            r.linije.clear();
            return r;
        }
        const QByteArray sadrzaj = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            r.greska = "Greška pri čitanju datoteke " + naziv + kKrajRetka + kKrajRetka + f.errorString() +
                       kKrajRetka + "[errSekcija: while not Eof(" + oznaka + ")]";
            r.linije.clear();
            return r;
        }
        r.linije += linijeTeksta(sadrzaj);
    }
    return r;
}

bool jeOznakaUspjeha(const QString& vrijednost) {
    if (vrijednost == "NADOGRADNJA PRIMARNE SEKCIJE USPJEŠNO OBAVLJENA" ||
        vrijednost == "NADOGRADNJA SEKUNDARNE SEKCIJE USPJEŠNO OBAVLJENA")
        return true;
    const QString t = vrijednost.trimmed();
    return t == "DRUGA NADOGRADNJA - SEKCIJE 1 USPJEŠNO OBAVLJENA" ||
           t == "DRUGA NADOGRADNJA - SEKCIJE 2 USPJEŠNO OBAVLJENA";
}

QStringList bazeInstalacije(ado::TADOConnection& conn) {
    QStringList baze{conn.ExecuteScalar("SELECT current_database()").toString()};
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The installation's databases are those of its administrator, not every one of that name a
    // login may connect to on the server.
    q.SQL.SetText("SELECT datname FROM pg_database WHERE datname LIKE 'KWBaza%' AND datallowconn "
                  "AND has_database_privilege(datname, 'CONNECT') AND pg_has_role(session_user, datdba, "
                  "'MEMBER') ORDER BY datname");
    q.Open();
    for (; !q.Eof(); q.Next())
        if (!baze.contains(q.Fields(0).AsString()))
            baze.append(q.Fields(0).AsString());
    return baze;
}

QString vrijemeZapisa() {
    return QDateTime::currentDateTime().toString("dd.MM.yyyy. HH:mm:ss");
}

RezultatBaze nadogradiBazu(ado::TADOConnection& conn, const QString& nazivBaze, const QStringList& linije,
                           const std::function<void(const QString&)>& zapisi,
                           const std::function<void()>& napredak) {
    const auto korak = [&] {
        if (napredak)
            napredak();
    };
    RezultatBaze r;
    QString greska;
    bool neuspjela = false;
    conn.CommandTimeout = 600;
    conn.BeginTrans();
    const auto posalji = [&](const Blok& b) {
        zapisi(vrijemeZapisa() + " -- IZVRSENJE SQL-a OD LINIJE " + QString::number(b.odLinije) +
               ". DO LINIJE " + QString::number(b.doLinije) + "." + kKrajRetka + kKrajRetka + b.tekst);
        try {
            conn.Execute(b.tekst);
        } catch (const std::exception& e) {
            greska = "GREŠKA U IZVRŠENJU SQL-a: " + kKrajRetka + kKrajRetka + poruka(e);
            zapisi(vrijemeZapisa() + " " + greska);
        }
    };
    const int brojLinija = static_cast<int>(linije.size());
    const int skok = brojLinija / 9;
    const QList<Blok> blokovi = podijeliUBlokove(linije);
    int iduci = 0;
    for (int i = 1; i <= brojLinija; ++i) {
        if (skok > 0 && i % skok == 0)
            korak();
        while (iduci < blokovi.size() && blokovi[iduci].doLinije == i &&
               vrstaLinije(linije[i - 1]) == VrstaLinije::KrajBloka)
            posalji(blokovi[iduci++]);
    }
    korak();
    if (iduci < blokovi.size())
        posalji(blokovi[iduci]);
    korak();
    QString zadnje = linije.isEmpty() ? QString() : linije.last();
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT * FROM _tempInfoTablica");
        q.Open();
        greska.clear();
        for (; !q.Eof(); q.Next()) {
            zadnje = q.Fields(0).AsString();
            if (!jeOznakaUspjeha(zadnje)) {
                greska += kKrajRetka + zadnje + kKrajRetka;
                neuspjela = true;
            }
        }
    } catch (const std::exception& e) {
        greska += kKrajRetka + "NEUSPIO UPIS (tekLinijaTekst): " + kKrajRetka + zadnje + kKrajRetka +
                  kKrajRetka + poruka(e);
        neuspjela = true;
    }
    korak();
    try {
        conn.Execute("DROP TABLE IF EXISTS _tempInfoTablica");
    } catch (const std::exception& e) {
        greska +=
            kKrajRetka + "NEUSPIO UPIS (uklanjanje temp tablice) " + kKrajRetka + kKrajRetka + poruka(e);
    }
    // The tables and columns the scripts made get the program users' rights as the schema's own
    // runs grant them (a table no module owns stays the owner's alone), in the same transaction:
    // until then a table the owner made is his alone, and a run that cannot grant is undone.
    if (!neuspjela) {
        try {
            if (conn.ExecuteScalar(
                        "SELECT (pg_catalog.to_regprocedure('public.uredipravakorisnika()') IS NOT "
                        "NULL)::int")
                    .toInt() == 1)
                conn.Execute("SELECT public.UrediPravaKorisnika()");
        } catch (const std::exception& e) {
            greska += kKrajRetka + "NEUSPIO UPIS (prava korisnika): " + kKrajRetka + kKrajRetka + poruka(e);
            zapisi(vrijemeZapisa() + " " + greska);
            neuspjela = true;
        }
    }
    const QString zvjezdice50(50, '*');
    const QString zvjezdice52(52, '*');
    if (!neuspjela) {
        try {
            conn.CommitTrans();
            zapisi(vrijemeZapisa() + " connNadogradnja.CommitTrans OBAVLJENA");
            zapisi(zvjezdice50);
            zapisi(vrijemeZapisa() + " Nadogradnja baze " + nazivBaze + " je obavljena.");
            zapisi(zvjezdice50);
            r.ishod = IshodBaze::Obavljena;
        } catch (const std::exception& e) {
            if (conn.InTransaction())
                conn.RollbackTrans();
            zapisi(vrijemeZapisa() + " NEUSPJELA connNadogradnja.CommitTrans! [" + nazivBaze + "]");
            r.ishod = IshodBaze::NeuspjeliCommit;
            r.greska = poruka(e);
        }
        return r;
    }
    try {
        conn.RollbackTrans();
    } catch (const std::exception& e) {
        greska += kKrajRetka + "Greška pri connNadogradnja.RollbackTrans [" + nazivBaze + "]:" + kKrajRetka +
                  poruka(e);
    }
    zapisi(zvjezdice52);
    zapisi(vrijemeZapisa() + " Nadogradnja baze " + nazivBaze + " nije uspjela:");
    zapisi(zvjezdice52);
    zapisi(vrijemeZapisa() + " " + greska);
    r.greska = greska;
    return r;
}

RezultatBaze nadogradiBazuPrijave(const ado::ConnectionParams& prijava, const QString& baza,
                                  const QStringList& linije,
                                  const std::function<void(const QString&)>& zapisi,
                                  const std::function<void()>& napredak) {
    ado::ConnectionParams p = prijava;
    p.Database = baza;
    ado::TADOConnection conn;
    try {
        conn.Open(p);
    } catch (const std::exception& e) {
        RezultatBaze r;
        r.greska = "NEUSPJELO OTVARANJE KONEKCIJE" + kKrajRetka + kKrajRetka + poruka(e);
        zapisi(vrijemeZapisa() + " -- NEUSPJELO OTVARANJE KONEKCIJE" + kKrajRetka + kKrajRetka + poruka(e));
        return r;
    }
    return nadogradiBazu(conn, baza, linije, zapisi, napredak);
}

struct Dnevnik::Datoteka {
    QFile f;
};

QString Dnevnik::otvori(const QString& putanja) {
    zatvori();
    d_ = new Datoteka;
    d_->f.setFileName(putanja);
    if (!d_->f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QString razlog = d_->f.errorString();
        zatvori();
        return razlog;
    }
    return {};
}

void Dnevnik::zapisi(const QString& redak) {
    if (!d_)
        return;
    d_->f.write((redak + kKrajRetka).toUtf8());
    d_->f.flush();
}

void Dnevnik::zatvori() {
    delete d_;
    d_ = nullptr;
}

} // namespace admin::nadogradnja
