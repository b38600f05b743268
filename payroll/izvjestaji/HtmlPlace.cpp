#include "payroll/izvjestaji/HtmlPlace.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/report/ReportWriter.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace payroll::izvjestaji {

QString Kljuc(const QString& id) {
    const QString k = funkcije::KljucLiteral(id);
    return k.isEmpty() ? QStringLiteral("NULL") : k;
}

QString PopisObracuna(const QStringList& obracuni) {
    QStringList l;
    for (const QString& o : obracuni)
        l << Kljuc(o);
    return l.isEmpty() ? QStringLiteral("(NULL)") : "(" + l.join(',') + ")";
}

QString Iznos(double v, int n) {
    return shell::FormatirajIznos(static_cast<long double>(v), n);
}

QString DatumTekst(const QDateTime& d) {
    return d.isValid() ? d.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString GolKljuc(const QString& id) {
    return QString(id).remove('{').remove('}').toLower();
}

ado::TADOConnection& Veza() {
    return *framework::shellHooks().connMain;
}

QDate DatumPolja(const QLineEdit* e) {
    return QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy"));
}

namespace {
bool prikazUpita = false;
}

PrikazUpita::PrikazUpita(bool ukljucen) : prije_(prikazUpita) {
    prikazUpita = ukljucen;
}

PrikazUpita::~PrikazUpita() {
    prikazUpita = prije_;
}

void Otvori(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& sql,
            const QList<PrikazIzvjestaja>& prikaz) {
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    if (!prikazUpita)
        return;
    for (const PrikazIzvjestaja& p : prikaz.isEmpty() ? QList<PrikazIzvjestaja>{{}} : prikaz) {
        QGuiApplication::clipboard()->setText(p.komentar.isEmpty() ? sql : p.komentar + "\r\n" + sql);
        framework::ShowMessage(p.poruka);
    }
}

QString Td(const QString& s, const QString& atr) {
    return "<td" + (atr.isEmpty() ? QString() : " " + atr) + ">" + s + "</td>";
}

QString TdD(const QString& s, const QString& atr) {
    return Td(s, "align=\"right\"" + (atr.isEmpty() ? QString() : " " + atr));
}

void GlavaStranice(QStringList& h, const QString& naslov, const QString& stil) {
    h << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">") << "<html>"
      << "<head>"
      << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
      << "<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"
      << "<title>" + framework::HtmlTekst(naslov) + "</title>"
      << "<style type=\"text/css\">" + stil + "</style>"
      << "</head>"
      << "<body>";
}

} // namespace payroll::izvjestaji
