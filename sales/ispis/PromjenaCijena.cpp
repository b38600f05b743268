/*
 * Turns the dialog's texts into one price change and applies it to the rows of an item data set.
 * Parsing stops at the first text that is not a number and yields no change, so a half-read one is
 * not handed on. The walk edits and posts row by row with the controls disabled, and returns to
 * the starting row by ID on success and on failure.
 */
#include "sales/ispis/PromjenaCijena.h"

#include "framework/Cursor.h"
#include "platform/ado/TDataSet.h"
#include "platform/rtl/FormatFloat.h"
#include "sales/ispis/KontekstIspisa.h"

namespace sales::ispis {

namespace {

bool procitaj(const QString& tekst, double& broj) {
    QString t = tekst;
    // Every dot goes as a thousands separator, so "1.234" reads as 1234 and a dot cannot mark
    // decimals.
    t.remove(QLatin1Char('.'));
    if (t.trimmed().isEmpty())
        t = QStringLiteral("0");
    long double v = 0;
    if (!rtl::TryStrToFloat(t, v))
        return false;
    broj = static_cast<double>(v);
    return true;
}

// An amount is added as it is; a percentage multiplies and rounds to two decimals.
double povecaj(double vrijednost, double za, bool postotak) {
    // A raise of 5 percent takes 19.99 to 20.9895, rounded to 20.99.
    return postotak
               ? static_cast<double>(Zaokruzi(2, static_cast<long double>(vrijednost) * (za / 100.0L + 1)))
               : vrijednost + za;
}

} // namespace

std::optional<PromjenaCijena> ProcitajPromjenuCijena(const QString& mpc, bool mpcPostotak, const QString& vpc,
                                                     bool vpcPostotak, const QString& ruc, bool rucPostotak,
                                                     const QString& rucPosto, QString* poruka) {
    PromjenaCijena p;
    p.CijenaSPDVPostotak = mpcPostotak;
    p.CijenaPostotak = vpcPostotak;
    p.RUCPostotak = rucPostotak;
    const auto greska = [poruka](const char* tekst) -> std::optional<PromjenaCijena> {
        if (poruka)
            *poruka = QString::fromUtf8(tekst);
        return std::nullopt;
    };
    if (!procitaj(mpc, p.CijenaSPDV))
        return greska("Cijena s PDV-om nije iznos.");
    if (!procitaj(vpc, p.Cijena))
        return greska("Cijena nije iznos.");
    if (!procitaj(ruc, p.RUC))
        return greska("RUC nije iznos.");
    // An empty text leaves the reset unset, while "0" sets it and brings RUC to 0.
    if (!rucPosto.isEmpty()) {
        double posto = 0;
        if (!procitaj(rucPosto, posto))
            return greska("RUC u postotku nije iznos.");
        p.RUCPostoNabavne = posto;
    }
    return p;
}

void PromijeniCijene(ado::TDataSet& stavke, const PromjenaCijena& p) {
    if (!stavke.Active() || stavke.IsEmpty() || stavke.FieldByName("ID").IsNull())
        return;
    framework::HourglassCursor();
    const QVariant trenutni = stavke.FieldByName("ID").Value();
    stavke.DisableControls();
    try {
        for (stavke.First(); !stavke.Eof(); stavke.Next()) {
            stavke.Edit();
            // Zero leaves the column unwritten, so a percentage of 0 does not round it either.
            const auto postavi = [&stavke](const char* stupac, double za, bool postotak) {
                if (za != 0)
                    stavke.FieldByName(stupac).SetAsFloat(
                        povecaj(stavke.FieldByName(stupac).AsFloat(), za, postotak));
            };
            postavi("CijenaSPDV", p.CijenaSPDV, p.CijenaSPDVPostotak);
            postavi("Cijena", p.Cijena, p.CijenaPostotak);
            postavi("RUC", p.RUC, p.RUCPostotak);
            // Comes after the raise of RUC and overwrites its result: a purchase price of 80 at
            // 12.5 percent gives 10.00.
            if (p.RUCPostoNabavne)
                stavke.FieldByName("RUC").SetAsFloat(static_cast<double>(
                    Zaokruzi(2, static_cast<long double>(stavke.FieldByName("NabavnaCijena").AsFloat()) *
                                    *p.RUCPostoNabavne / 100)));
            stavke.Post();
        }
    } catch (...) {
        // Rows posted before the failure are not undone here; only position, controls and cursor
        // are restored before the rethrow.
        stavke.Locate(QStringLiteral("ID"), trenutni);
        stavke.EnableControls();
        framework::NormalCursor();
        throw;
    }
    stavke.Locate(QStringLiteral("ID"), trenutni);
    stavke.EnableControls();
    framework::NormalCursor();
}

} // namespace sales::ispis
