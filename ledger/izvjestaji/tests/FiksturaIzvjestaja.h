#pragma once

// What the general-ledger report suites share: the program user who keeps the ledger (made by
// KreirajKorisnika with the general ledger's rights and those of the master data he keeps), the
// quoting of a value, and a page's report rows as text. The reports' fixture year on the shipped
// chart is FiksturaPocetnogPlana.h.

#include "framework/ShellHooks.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/izvjestaji/Izvjestaj.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace izvjestajitest {

using ledger::izvjestaji::Filteri;

inline QString sql(const QString& s) {
    return "'" + QString(s).replace("'", "''") + "'";
}

// The report tests' program user: made by KreirajKorisnika, a member of the program users'
// group only, with the general ledger's rights and those of the master data it keeps.
struct Knjigovoda {
    QString ime = "izvj_knjigovoda_" + QString::number(QCoreApplication::applicationPid());
    std::unique_ptr<ado::TADOConnection> veza;

    ado::TADOConnection& conn() {
        if (!veza) {
            ado::TADOConnection& vlasnik = testsupport::connOwner();
            vlasnik.Execute("SELECT KreirajKorisnika(" + sql(ime) + ", 'Izvj-26')");
            testsupport::connSuperuser().Execute("GRANT welmo_program TO \"" + ime + "\"");
            // The bookkeeper's job: the general ledger's writes, the entity, chart and kinds (the
            // important master data) and the partners (the shared registers).
            for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Financijsko knjigovodstvo"),
                                                     QString::fromLatin1(pravo));
            for (const char* pravo : {"VazniMaticniIFiskalniPodaci", "MaticniPodaci"})
                testsupport::dajOpcePravoKorisniku(ime, QString::fromLatin1(pravo));
            ado::ConnectionParams p = testsupport::suiteParams();
            p.User = ime;
            p.Password = "Izvj-26";
            veza = std::make_unique<ado::TADOConnection>();
            veza->Open(p);
        }
        return *veza;
    }
};

inline Knjigovoda& knjigovoda() {
    static Knjigovoda k;
    return k;
}

// The rows of a page's report table as the text of their cells joined by "|" (markup dropped),
// the head rows left out.
inline QStringList redovi(const QString& html) {
    QStringList r;
    const qsizetype t = html.indexOf("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">");
    static const QRegularExpression red("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression celija("<t[dh][^>]*>(.*?)</t[dh]>",
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression oznake("<[^>]*>");
    for (auto m = red.globalMatch(html, t < 0 ? 0 : t); m.hasNext();) {
        const QString unutra = m.next().captured(1);
        if (unutra.contains("<th"))
            continue;
        QStringList c;
        for (auto n = celija.globalMatch(unutra); n.hasNext();)
            c << n.next().captured(1).remove(oznake).replace("&nbsp;", " ").trimmed();
        r << c.join("|");
    }
    return r;
}

} // namespace izvjestajitest
