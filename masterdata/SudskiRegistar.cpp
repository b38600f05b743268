/*
 * Fills the empty fields of a register row from the court register's answer for an OIB.
 * PopuniRedakIzSudskogRegistra reads the wanted columns into a Zapis, ApiSudReg fetches the
 * answer, and PopuniIzSudskogRegistra fills that Zapis. The found values reach the dataset only at
 * the end, and only if something differs. The log of the call doubles as the message shown to the
 * user.
 */
#include "masterdata/SudskiRegistar.h"

#include "framework/Poruke.h"
#include "funkcije/ProvjeraOIB.h"
#include "masterdata/Polja.h"
#include "net/ApiSudRegNovoThread.h"
#include "platform/ado/TADOQuery.h"

#include <QWidget>

#include <optional>

namespace masterdata {

namespace {

using json = nlohmann::ordered_json;

// The text of a member (strings as they stand, numbers as digits); empty when missing.
QString tekstIzOdgovora(const json& o, std::initializer_list<const char*> put) {
    const json* j = &o;
    for (const char* k : put) {
        // Each step is checked before indexing, since operator[] on a const object requires the
        // key to exist. A path with a missing part, or one ending in a bool, null, object or
        // array, gives an empty text.
        if (!j->is_object() || !j->contains(k))
            return {};
        j = &(*j)[k];
    }
    if (j->is_string())
        return QString::fromStdString(j->get<std::string>());
    if (j->is_number_integer())
        return QString::number(j->get<long long>());
    if (j->is_number())
        return QString::number(j->get<double>());
    return {};
}

bool prazno(const Zapis& z, const char* stupac) {
    // A column absent from z counts as empty, as does one holding only spaces.
    return z.value(stupac).trimmed().isEmpty();
}

// One group of the fill: a column filled from a member when the column is empty.
struct Punjenje {
    const char* stupac;
    std::initializer_list<const char*> put;
};

} // namespace

QStringList PopuniIzSudskogRegistra(const json& odgovor, VrstaPopune vrsta, Zapis& z,
                                    const TraziPostu& traziPostu) {
    QStringList upisano;
    auto upisi = [&](const char* stupac, const QString& v) {
        // An empty answer never clears a column, and a filled column is never replaced. The result
        // tells whether the column was written, which the street below relies on.
        if (v.isEmpty() || !prazno(z, stupac))
            return false;
        z[stupac] = v;
        upisano << stupac;
        return true;
    };
    const bool ro = vrsta == VrstaPopune::RadnaOrganizacija;
    const QString ime = tekstIzOdgovora(odgovor, {"skracena_tvrtka", "ime"}).trimmed();
    upisi("Naziv1", ime);
    if (ro)
        upisi("Naziv", ime);
    const Punjenje jednostavna[] = {
        {"SkraceniNaziv", {"tvrtka", "naznaka_imena"}},
        {"MaticniBroj", {"mbs"}},
    };
    for (const Punjenje& p : jednostavna)
        upisi(p.stupac, tekstIzOdgovora(odgovor, p.put).trimmed());
    const QString ulica = tekstIzOdgovora(odgovor, {"sjediste", "ulica"}).trimmed();
    const QString kbr = tekstIzOdgovora(odgovor, {"sjediste", "kucni_broj"});
    if (ro) {
        // The house number and its suffix are taken only with a street written here. Otherwise the
        // answer's number could end up beside a different street already in the row.
        if (upisi("Adresa", ulica)) {
            upisi("Adresa_KucniBroj", kbr);
            upisi("Adresa_DodatakKucnomBroju", tekstIzOdgovora(odgovor, {"sjediste", "kucni_podbroj"}));
        }
    } else {
        // One column holds both here: "Ilica" and 10 give "Ilica 10".
        upisi("Adresa", kbr.isEmpty() ? ulica : ulica + ' ' + kbr.trimmed());
    }
    upisi("Mjesto", tekstIzOdgovora(odgovor, {"sjediste", "naziv_naselja"}).trimmed());
    const QString opcina = tekstIzOdgovora(odgovor, {"sjediste", "naziv_opcine"}).trimmed();
    // The post office is sought by the name of the municipality, not of the settlement, and only
    // when a lookup was passed in.
    if (prazno(z, "PostaID") && !opcina.isEmpty() && traziPostu) {
        const Posta p = traziPostu(opcina);
        if (!p.ID.isEmpty()) {
            z["PostaID"] = p.ID;
            z["PosteBroj"] = p.Broj;
            z["PosteNaziv"] = p.Naziv;
            upisano << "PostaID";
        }
    }
    // The array must be known to hold an element before [0] is used. Only the first address is
    // taken.
    if (odgovor.contains("email_adrese") && odgovor["email_adrese"].is_array() &&
        !odgovor["email_adrese"].empty())
        upisi("EMail", tekstIzOdgovora(odgovor["email_adrese"][0], {"adresa"}).trimmed());
    return upisano;
}

Posta PostaPoNazivu(ado::TADOConnection& conn, const QString& naziv) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The name must match exactly. Of several offices with that name the first by Broj is taken;
    // with none, the returned Posta has an empty ID, which the fill reads as not found.
    q.SQL.SetText("SELECT ID, Broj, Naziv FROM Poste WHERE Naziv = :n ORDER BY Broj LIMIT 1");
    q.Parameters.ParamByName("n").SetValue(naziv);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName("ID").AsString(), q.FieldByName("Broj").AsString(),
            q.FieldByName("Naziv").AsString()};
}

QString ApiSudReg(ado::TADOConnection& conn, const QString& oib, bool popuniPodatke, VrstaPopune vrsta,
                  Zapis& z, const std::function<void()>& korak) {
    const QString o = oib.trimmed();
    if (o.isEmpty())
        return {};
    auto dalje = [&] {
        if (korak)
            korak();
    };
    QString log;
    std::optional<json> odgovor;
    try {
        net::DohvatiSudskiRegistar(conn, "subjekt_detalji_Get", "GET", {"oib", o, true, QString()}, log,
                                   odgovor);
    } catch (const std::exception& e) {
        // A thrown error becomes the log text, so the caller shows it the same way as the log of a
        // completed call.
        log = "[Api - Sudski registar] Greška: \r\n" + QString::fromUtf8(e.what());
    }
    dalje();
    if (odgovor && popuniPodatke) {
        dalje();
        PopuniIzSudskogRegistra(*odgovor, vrsta, z,
                                [&conn](const QString& n) { return PostaPoNazivu(conn, n); });
        // With the two calls above, korak runs nine times when data is filled (1 + 1 + 7) and once
        // when it is not. An empty OIB returns before any step.
        for (int i = 0; i < 7; ++i)
            dalje();
    }
    return log.trimmed();
}

void PopuniRedakIzSudskogRegistra(ado::TCustomADODataSet& q, VrstaPopune vrsta, QWidget* forma) {
    // In edit mode the value still in the control must reach the dataset first, or the OIB read
    // below would be the old one.
    if (ado::InEditModes(q.State()))
        q.UpdateRecord(); // the OIB just typed
    const QString oib = q.FieldByName("PorezniBroj").AsString().trimmed();
    if (oib.isEmpty()) {
        framework::ShowMessage("Prije otvaranja sudskog registra obavezno popunite polje OIB.");
        if (auto* e = forma ? forma->findChild<QWidget*>("edtPorezniBroj") : nullptr)
            e->setFocus();
        return;
    }
    if (!funkcije::ProvjeriOIB(oib, true))
        return;
    // The columns each register takes from the answer; only empty ones are filled.
    const QStringList stupci =
        vrsta == VrstaPopune::RadnaOrganizacija ? QStringList{"Naziv",
                                                              "Naziv1",
                                                              "SkraceniNaziv",
                                                              "MaticniBroj",
                                                              "Adresa",
                                                              "Adresa_KucniBroj",
                                                              "Adresa_DodatakKucnomBroju",
                                                              "Mjesto",
                                                              "PostaID",
                                                              "EMail"}
        : vrsta == VrstaPopune::PoslovniPartner
            ? QStringList{"Naziv1", "SkraceniNaziv", "MaticniBroj", "Adresa", "Mjesto", "PostaID", "EMail"}
            : QStringList{"Naziv1", "Adresa", "Mjesto", "PostaID", "EMail"};
    Zapis z = Procitaj(q, stupci);
    const QString log = ApiSudReg(*q.Connection(), oib, true, vrsta, z);
    // The fill also sets columns that stupci lacks: PosteBroj and PosteNaziv, and for the shortest
    // list SkraceniNaziv and MaticniBroj. They must go before the comparison, or z would differ
    // from the row on their account and they would be passed to Upisi. Removing while looping
    // works because keys() returns a separate list.
    for (const QString& k : z.keys())
        if (!stupci.contains(k))
            z.remove(k);
    // Comparing with a fresh read keeps the row out of edit mode when nothing was filled.
    if (Procitaj(q, stupci) != z) {
        if (!ado::InEditModes(q.State()))
            q.Edit();
        // The post office first: choosing it may name the place, and the register's place wins.
        Zapis posta;
        if (z.contains("PostaID"))
            posta.insert("PostaID", z.take("PostaID"));
        Upisi(q, posta);
        Upisi(q, z);
    }
    if (!log.isEmpty())
        framework::ShowMessage(log);
}

} // namespace masterdata
