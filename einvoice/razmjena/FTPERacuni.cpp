#include "einvoice/razmjena/FTPERacuni.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/UvozERacuna.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "net/FTPPrijenos.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonFiles.h"
#include "shell/CommonRights.h"
#include "shell/KWFunctions.h"
#include "shell/ProgramskiZapisnik.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <memory>

namespace einvoice::razmjena {

namespace {

const QString kRegistarFTPUvoza = QStringLiteral("FinancijskoUlazniERacuni");

void zapisiGresku(const QString& tekst) {
    shell::ZapisiDogadaj(QString::fromUtf8("GREŠKA"), tekst);
}

QString nazivSubjekta(ado::TADOConnection& c, const QString& ro) {
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText(QStringLiteral("SELECT Naziv FROM RadneOrganizacije WHERE ID = :ro"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("Naziv")).AsString();
}

// A plain file (no folder, no link) of the detailed listing, by its safe name; empty otherwise.
QString datotekaIzRetka(const QString& redak) {
    if (redak.startsWith(QLatin1Char('d')) || redak.startsWith(QLatin1Char('l')) ||
        redak.contains(QLatin1String("<DIR>")))
        return {};
    return net::ImeIzRetkaListe(redak);
}

} // namespace

QString MaskaERacunaSFTPa(const QString& oib, const QString& oznaka) {
    return oznaka.isEmpty() ? oib + QStringLiteral("__*.*")
                            : oib + QStringLiteral("_") + oznaka + QStringLiteral("_*.*");
}

QStringList PreuzmiERacuneSFTPa(const QString& host, const QString& korisnik, const QString& lozinka,
                                bool autoLogin, bool pasivno, int port, const QString& nazivPartnera,
                                const QString& oznaka, const QString& oibSubjekta, const QString& mapa) {
    QStringList lokalno, naPosluzitelju, preuzeto;
    bool neuspjeh = false;
    {
        net::TfrmFTPPrijenos f;
        if (!f.IncijalizirajFTP(host, korisnik, lozinka, port, pasivno, autoLogin))
            return {};
        f.DodajLokalnuMapu(mapa);
        // The mask is matched as a whole name, without regard to case (as Windows servers do).
        const QRegularExpression maska(
            QRegularExpression::wildcardToRegularExpression(MaskaERacunaSFTPa(oibSubjekta, oznaka)),
            QRegularExpression::CaseInsensitiveOption);
        try {
            f.IdFTP1.Login();
            for (const QString& redak : f.IdFTP1.List()) {
                const QString ime = datotekaIzRetka(redak);
                if (ime.isEmpty() || !maska.match(ime).hasMatch())
                    continue;
                const QString put = QDir(mapa).filePath(ime);
                f.DodajUPrijenos(put, ime, net::TTipPrijenosa::Download);
                naPosluzitelju << ime;
                lokalno << put;
            }
            f.IdFTP1.Disconnect();
            if (!naPosluzitelju.isEmpty()) {
                f.labRazno->setText(QString::fromUtf8("Uvoz eRačuna za ") + nazivPartnera);
                f.labStanje->setStyleSheet(QStringLiteral("color: blue"));
                f.fModalnoBezGreske = true;
                f.PrenesiModalno();
                // Only what arrived whole is imported and deleted; the rest waits on the server.
                for (int i = 0; i < naPosluzitelju.size(); ++i)
                    if (f.Preneseno.contains(naPosluzitelju.at(i)))
                        preuzeto << lokalno.at(i);
                    else
                        neuspjeh = true;
                if (neuspjeh)
                    zapisiGresku(QString::fromUtf8("Uvoz eRačuna s FTP-a ") + host + QStringLiteral(": ") +
                                 f.labGreska->text());
            }
        } catch (const std::exception& e) {
            neuspjeh = true;
            const QString tekst = QString::fromUtf8(e.what());
            zapisiGresku(QString::fromUtf8("Uvoz eRačuna s FTP-a ") + host + QStringLiteral(": ") + tekst);
            f.IdFTP1.Disconnect();
            framework::ShowMessage(
                QString::fromUtf8("Neuspjela konekcija i logiranje na FTP za eRačune za ") + nazivPartnera +
                QStringLiteral(".") + posrednici::kCRLF + tekst);
        }
    }
    QStringList obrisati;
    for (const QString& put : preuzeto)
        obrisati << QFileInfo(put).fileName();
    if (!obrisati.isEmpty())
        ObrisiERacuneSFTPa(host, korisnik, lozinka, obrisati, autoLogin, pasivno, port);
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    shell::UpisiAktivnost(nazivSubjekta(c, posrednici::radnaOrganizacijaPosrednika()),
                          QString::fromUtf8("Uvoz eRačuna s FTP-a"),
                          QString::fromUtf8("Uvoz eRačuna s FTP-a"), QStringLiteral("Uvoz obavljen"),
                          QStringLiteral("FTP Host: ") + host);
    return preuzeto;
}

void ObrisiERacuneSFTPa(const QString& host, const QString& korisnik, const QString& lozinka,
                        const QStringList& datoteke, bool autoLogin, bool pasivno, int port) {
    net::TfrmFTPPrijenos f;
    if (!f.IncijalizirajFTP(host, korisnik, lozinka, port, pasivno, autoLogin))
        return;
    try {
        f.IdFTP1.Login();
        for (const QString& ime : datoteke) {
            try {
                f.IdFTP1.Delete(ime);
            } catch (const std::exception& e) {
                zapisiGresku(QString::fromUtf8("Brisanje eRačuna s FTP-a ") + host + QStringLiteral(", ") +
                             ime + QStringLiteral(": ") + QString::fromUtf8(e.what()));
            }
        }
        f.IdFTP1.Disconnect();
    } catch (const std::exception& e) {
        zapisiGresku(QString::fromUtf8("Brisanje eRačuna s FTP-a ") + host + QStringLiteral(": ") +
                     QString::fromUtf8(e.what()));
        framework::ShowMessage(
            QString::fromUtf8("Neuspjela konekcija i logiranje na FTP za brisanje eRačuna.") +
            posrednici::kCRLF + QString::fromUtf8(e.what()));
    }
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    shell::UpisiAktivnost(nazivSubjekta(c, posrednici::radnaOrganizacijaPosrednika()),
                          QString::fromUtf8("Brisanje eRačuna s FTP-a"),
                          QString::fromUtf8("Brisanje eRačuna s FTP-a"), QStringLiteral("Brisanje obavljeno"),
                          QStringLiteral("FTP Host: ") + host);
}

QString UveziERacuneSFTPa(const QString& oznaka) {
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    const QString ro = posrednici::radnaOrganizacijaPosrednika();
    QString oib, mapa;
    {
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText(
            QStringLiteral("SELECT PorezniBroj, ERacunPutanjaDoURA FROM RadneOrganizacije WHERE ID = :ro"));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
        q.Open();
        if (!q.IsEmpty()) {
            oib = q.FieldByName(QStringLiteral("PorezniBroj")).AsString().trimmed();
            mapa = q.FieldByName(QStringLiteral("ERacunPutanjaDoURA")).AsString().trimmed();
        }
    }
    if (oib.isEmpty())
        return {};
    try {
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText(QStringLiteral("SELECT ERacunOznaka FROM FakturiranjePoslovneJedinice WHERE "
                                     "RadnaOrganizacijaID = :ro ORDER BY Naziv"));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
        q.Open();
        if (q.IsEmpty())
            return {};
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8("Greška u dohvatu podataka o FTP-u za poslovne jedinice:") +
                               posrednici::kCRLF + QString::fromUtf8(e.what()));
        return {};
    }

    struct PartnerFTP {
        QString naziv, server, korisnik, lozinka;
        int port = 0;
        bool pasivno = false, autoLogin = false;
    };
    QList<PartnerFTP> partneri;
    try {
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText(
            QStringLiteral("SELECT Naziv1, eRacunFTP_server, eRacunFTP_user, eRacunFTP_pass, eRacunFTP_port, "
                           "eRacunFTP_passive, eRacunFTP_autologin FROM PoslovniPartneri WHERE "
                           "ISNULL(eRacunFTP_server, '') <> '' "
                           "AND ISNULL(eRacunFTP_user, '') <> '' AND ISNULL(eRacunFTP_pass, '') <> '' AND "
                           "ISNULL(eRacunFTP_port, 0) > 0 ORDER BY Naziv1"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            PartnerFTP p;
            p.naziv = q.FieldByName(QStringLiteral("Naziv1")).AsString();
            p.server = q.FieldByName(QStringLiteral("eRacunFTP_server")).AsString().trimmed();
            p.korisnik = q.FieldByName(QStringLiteral("eRacunFTP_user")).AsString();
            // Stored scrambled as 8-bit text.
            p.lozinka = QString::fromLatin1(
                shell::SifrirajTekst(q.FieldByName(QStringLiteral("eRacunFTP_pass")).AsString().toLatin1()));
            p.port = q.FieldByName(QStringLiteral("eRacunFTP_port")).AsInteger();
            p.pasivno = q.FieldByName(QStringLiteral("eRacunFTP_passive")).AsBoolean();
            p.autoLogin = q.FieldByName(QStringLiteral("eRacunFTP_autologin")).AsBoolean();
            partneri << p;
        }
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8("Greška u dohvatu podataka o FTP-u za poslovne partnere:") +
                               posrednici::kCRLF + QString::fromUtf8(e.what()));
        return {};
    }
    if (partneri.isEmpty())
        return {};

    if (mapa.isEmpty())
        mapa = shell::PutanjaPodataka() + QStringLiteral("izvjestaji/");
    mapa = shell::DodajZavrsnuKosuCrtu(mapa);
    QDir().mkpath(mapa);

    QStringList datoteke;
    for (const PartnerFTP& p : partneri)
        datoteke << PreuzmiERacuneSFTPa(p.server, p.korisnik, p.lozinka, p.autoLogin, p.pasivno, p.port,
                                        p.naziv, oznaka.trimmed(), oib, mapa);

    QString rezultat;
    if (datoteke.isEmpty()) {
        rezultat = QString::fromUtf8("Na FTP serveru nije bilo novih eRačuna.");
    } else {
        auto zauzeto = std::make_unique<framework::TfrmProgressKruzni>();
        zauzeto->setWindowTitle(QString::fromUtf8("Obrada eRačuna s FTP-a"));
        zauzeto->labPoruka->setText(QString::fromUtf8("Obrada eRačuna je u tijeku..."));
        QCoreApplication::processEvents();
        QString odgovori;
        for (const QString& put : datoteke) {
            posrednici::recObradaERacunDatoteke o;
            const QString odgovor =
                UveziERacunUKnjige(o, oib, QString(), QDateTime(), {kRegistarFTPUvoza}, kRegistarFTPUvoza,
                                   put, QString(), false, false, false);
            if (!odgovor.trimmed().isEmpty())
                odgovori += posrednici::kCRLF + QStringLiteral("[") + QFileInfo(put).fileName() +
                            QStringLiteral("] ") + odgovor.trimmed();
            QCoreApplication::processEvents();
        }
        zauzeto.reset();
        rezultat = QString::fromUtf8("Uvoz eRačuna s FTP servera je obavljen.") + odgovori;
    }
    if (shell::GlobalniParametri &&
        shell::GlobalniParametri->User.compare(QLatin1String("sa"), Qt::CaseInsensitive) == 0)
        rezultat += posrednici::kCRLF + posrednici::kCRLF + QStringLiteral("* Mapa uvoza: ") + mapa;
    return rezultat;
}

} // namespace einvoice::razmjena
