/*
 * Checks a conversion-rate row and ties the row's name to its currency. ProvjeriTecajKonverzije
 * works on the row's texts alone and gathers its reasons into one message, while
 * TecajKonverzijeDodaci hooks into the edit window. The hook must be set before qMain opens,
 * because the currency's handler is attached in AfterOpen.
 */
#include "masterdata/TecajeviKonverzije.h"
#include "masterdata/DodaciPolja.h"

#include "funkcije/Upiti.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDate>
#include <QWidget>

namespace masterdata {

namespace {

// An empty box counts as valid; a filled one must hold a date.
bool ispravan(const QString& tekst, QDate& datum) {
    const QString t = tekst.trimmed();
    datum = {};
    if (t.isEmpty())
        return true;
    // The cut to ten characters drops a time part, so "2024-03-15T00:00:00" is read as 2024-03-15.
    // When no pattern fits, datum is left invalid.
    for (const char* oblik : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        datum = QDate::fromString(t.left(10), QLatin1String(oblik));
        if (datum.isValid())
            return true;
    }
    return false;
}

} // namespace

QString ProvjeriTecajKonverzije(const Zapis& z) {
    QStringList razlozi;
    if (z.value("ValutaID").trimmed().isEmpty())
        razlozi << "- Morate izabrati valutu.";
    QDate od, doDatuma;
    if (!ispravan(z.value("OdDatuma"), od) || !ispravan(z.value("DoDatuma"), doDatuma))
        razlozi << "- Neispravno upisani datumi valute.";
    bool manja = false, veca = false;
    // A bad first date keeps || from reading the second, which then stays null. Null dates are
    // passed over, so an empty or unread box adds no reason about the year; 1910 and 2099
    // themselves pass.
    for (const QDate& d : {od, doDatuma}) {
        if (!d.isValid())
            continue;
        manja = manja || d.year() < 1910;
        veca = veca || d.year() > 2099;
    }
    if (manja)
        razlozi << "- Godina ne može biti manja od 1910.";
    if (veca)
        razlozi << "- Godina ne može biti veća od 2099.";
    if (z.value("IskazivanjeCijenaUDrugojValuti") == "1") {
        if (z.value("ValutaIskazaID").trimmed().isEmpty())
            razlozi << "- Morate izabrati valutu iskaza.";
        QDate a, b;
        if (!ispravan(z.value("IskazOdDatuma"), a) || !ispravan(z.value("IskazDoDatuma"), b))
            razlozi << "- Neispravno upisani datumi iskaza.";
        const QString op = z.value("OperatorPretvaranja").trimmed();
        if (op != "/" && op != "*")
            razlozi << "- Morate upisati operator pretvaranja.";
        // "7,5345" becomes 7.5345. Text that is no number converts to 0, so an empty, zero or
        // unreadable rate gives the same reason.
        if (QString(z.value("TecajValute")).replace(',', '.').toDouble() == 0)
            razlozi << "- Morate upisati tečaj valute.";
    }
    if (razlozi.isEmpty())
        return {};
    return "Ne možete nastaviti iz ovih razloga:\r\n" + razlozi.join("\r\n");
}

void TecajKonverzijeDodaci(TfrmSifarnik& f) {
    if (QWidget* naziv = f.findChild<QWidget*>("edtNaziv"))
        naziv->setEnabled(false);
    // A click on the operator's caption tells the two operators.
    PomocNatpisa(f.findChild<QWidget*>("edtOperatorPretvaranja"), "Operator pretvaranja je \"/\" ili \"*\"");
    f.qMain->AfterOpen = [&f](ado::TDataSet& d) {
        d.FieldByName("ValutaID").OnChange = [&f](ado::TField& valuta) {
            // A cleared currency empties the name too, without a query.
            f.qMain->FieldByName("Naziv").SetAsString(
                valuta.IsNull() ? QString()
                                : f.qMain->Connection()
                                      ->ExecuteScalar("SELECT Naziv FROM Valute WHERE ID = " +
                                                      funkcije::GuidLiteral(valuta.AsString()))
                                      .toString());
        };
    };
}

} // namespace masterdata
