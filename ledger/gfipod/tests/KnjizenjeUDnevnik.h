#pragma once

// What the annual statements' tests share: amounts given by position, the fixtures' entity, and
// the general ledger's vouchers posted in the journal as the bookkeeper posts them: the posting
// period set to the voucher's year, the journal opened from its module's registration on the
// kind "Temeljnica", a new header (+) of the date saved (F12), then each item (+, F12), an
// analytic account with the partner; back to the headers at the end.

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/gfipod/Pozicije.h"
#include "ledger/knjizenje/Modul.h"
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/ConstantValues.h"
#include "testsupport/PostavkeUProzoru.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace gfipodtest {

// The amounts of a statement given as (position, column a, column b).
inline ledger::gfipod::IznosiGfiPod
iznosi(std::initializer_list<std::tuple<int, const char*, const char*>> p) {
    ledger::gfipod::IznosiGfiPod i;
    for (const auto& [n, a, b] : p) {
        i.a[size_t(n)] = QString::fromUtf8(a);
        i.b[size_t(n)] = QString::fromUtf8(b);
    }
    return i;
}

inline QString sqlTekst(const QString& s) {
    return "'" + QString(s).replace("'", "''") + "'";
}

inline QString skalar(const QString& s) {
    return testsupport::connMain().ExecuteScalar(s).toString();
}

inline QString konto(const QString& broj) {
    const QString id = skalar("SELECT ID FROM KontniPlan WHERE Konto = " + sqlTekst(broj));
    EXPECT_FALSE(id.isEmpty()) << broj.toStdString();
    return id;
}

// Items as (account, debit, credit) of the entity ro, analytic accounts with the partner.
inline void knjizi(const QString& ro, const QString& partner, const QDate& datum,
                   std::initializer_list<std::tuple<const char*, const char*, const char*>> s) {
    testsupport::postaviRazdobljeKnjizenja(testsupport::connMain(),
                                           QDate(datum.year(), 1, 1).toString(Qt::ISODate),
                                           QDate(datum.year(), 12, 31).toString(Qt::ISODate));
    auto& h = framework::shellHooks();
    h.connMain = &testsupport::connMain();
    framework::dokumentServisi().PodatakRadneOrganizacije = [id = ro](const QString& kolona) {
        return kolona == QLatin1String("ID") ? id : QString();
    };
    framework::dokumentServisi().Korisnik = [] { return testsupport::suiteParams().User; };
    framework::FormRegistry registar;
    ledger::knjizenje::registriraj(registar);
    framework::FormArgs args;
    args.Modul = "Financijsko knjigovodstvo";
    args.VrijednostFiltera = "Temeljnica";
    std::unique_ptr<ledger::knjizenje::TfrmFinancijskoKnjizenje> d(
        qobject_cast<ledger::knjizenje::TfrmFinancijskoKnjizenje*>(
            registar.create("TfrmFinancijskoKnjizenje", nullptr, args)));
    ASSERT_TRUE(d);
    h.OtvoreneForme = [&d] { return QList<QWidget*>{d.get()}; };
    d->show();
    d->postaviVrstuDokumenta("OpisDokumentaKnjizenja = 'TEM'", "Temeljnica", {});
    const auto tipka = [&](int k) {
        framework::Guard([&] {
            int dolje = k;
            d->FormKeyDown(dolje, Qt::NoModifier);
            d->FormKeyUp(k, Qt::NoModifier);
        });
    };
    const auto postavi = [](ado::TField& f, const QVariant& v) { framework::Guard([&] { f.SetValue(v); }); };
    tipka(Qt::Key_Plus);
    ASSERT_EQ(d->qZaglavlja->State(), ado::dsInsert);
    postavi(d->qZaglavlja->FieldByName("Datum"), datum);
    tipka(Qt::Key_F12);
    ASSERT_EQ(d->qZaglavlja->State(), ado::dsBrowse) << datum.toString().toStdString();
    for (const auto& [k, dug, pot] : s) {
        if (d->qStavke->State() != ado::dsInsert)
            tipka(Qt::Key_Plus);
        ASSERT_EQ(d->qStavke->State(), ado::dsInsert) << k;
        postavi(d->qStavke->FieldByName("KontoID"), konto(k));
        if (skalar("SELECT v.Naziv FROM KontniPlan k JOIN VrsteKonta v ON v.ID = k.VrstaKontaID WHERE "
                   "k.Konto = " +
                   sqlTekst(k)) == QString::fromUtf8("Analitički"))
            postavi(d->qStavke->FieldByName("PoslovniPartnerID"), partner);
        postavi(d->qStavke->FieldByName("Opis"), QStringLiteral("GFI"));
        const auto iznos = [](const char* t) {
            return qstrcmp(t, "0") == 0 ? QVariant(0) : QVariant(QString::fromLatin1(t));
        };
        postavi(d->qStavke->FieldByName("Dugovni"), iznos(dug));
        postavi(d->qStavke->FieldByName("Potrazni"), iznos(pot));
        tipka(Qt::Key_F12);
        ASSERT_EQ(d->qStavke->State(), ado::dsBrowse) << k;
    }
    d->btnZaglavljaClick();
    h.OtvoreneForme = [] { return QList<QWidget*>{}; };
    testsupport::postaviRazdobljeKnjizenja(testsupport::connMain());
}

// The shipped data, the module's rights of the bookkeeper who posts
// the vouchers and maps the accounts, and the entity "Godišnji d.o.o."
// with its post office, county and municipality and a partner; the journal shows every year.
// The entity's and the partner's keys.
inline std::pair<QString, QString> pripremiPoduzetnika() {
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    {
        testsupport::ScriptedDialogs tiho;
        const testsupport::BezZadanihPrava zadanaPrava;
        tiho.allowUnscriptedNotices(true);
        shell::InicijalizacijaPodataka(vlasnik, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                    "/shell/constantvalues.ini");
    }
    testsupport::dajPravoModula("Financijsko knjigovodstvo", "Pristup");
    testsupport::dajPravoModula("Financijsko knjigovodstvo", "Dodavanje");
    testsupport::dajPravoModula("Financijsko knjigovodstvo", "Izmjena");
    // The shipped post office, county and municipality with their codes.
    const QString posta =
        vlasnik.ExecuteScalar("SELECT ID FROM Poste WHERE Broj = '10000' AND Naziv = 'Zagreb' LIMIT 1")
            .toString();
    const QString zupanija =
        vlasnik.ExecuteScalar("SELECT ID FROM Zupanije WHERE Naziv = 'Grad Zagreb' AND Sifra = '21' LIMIT 1")
            .toString();
    EXPECT_FALSE(posta.isEmpty() || zupanija.isEmpty())
        << "the initial data hold Zagreb's post office and county";
    const QString opcina =
        vlasnik.ExecuteScalar("SELECT ID FROM Opcine WHERE Naziv = 'Zagreb' AND Sifra_5 = '01333'")
            .toString();
    const QString ro =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO RadneOrganizacije (Naziv, MaticniBroj, MBS, PorezniBroj, Adresa, "
                "Adresa_KucniBroj, "
                "Mjesto, EMail, SifraDjelatnosti, ImeOdgovorneOsobe, ImeKontaktOsobeKnjigovodstvo, "
                "PrezimeKontaktOsobeKnjigovodstvo, TelefonKontaktOsobeKnjigovodstvo, "
                "EmailKontaktOsobeKnjigovodstvo, PostaID, OpcinaID, ZupanijaID) VALUES ('Godišnji "
                "d.o.o.', "
                "'01234567', '080123456', '12345678903', 'Ilica', '1', 'Zagreb', 'ured@godisnji.hr', "
                "'6920', "
                "'Ivo Ivić', 'Ana', 'Knjigović', '01 2345 678', 'ana@godisnji.hr', " +
                sqlTekst(posta) + ", " + sqlTekst(opcina) + ", " + sqlTekst(zupanija) + ") RETURNING ID")
            .toString();
    const QString partner =
        vlasnik
            .ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES "
                           "('Partner d.o.o.', 0) RETURNING ID")
            .toString();
    // The journal shows both years: the display period the bookkeeper sets in his ledger settings.
    testsupport::postaviRazdobljeKnjizenja(testsupport::connMain());
    {
        ledger::TfrmFinancijskoPostavke postavke(nullptr, testsupport::connMain());
        EXPECT_TRUE(testsupport::upisiUPostavke(
            postavke, {{"PrikazOdDatuma", QDate(1900, 1, 1)}, {"PrikazDoDatuma", QDate(2099, 12, 31)}}));
        framework::Guard([&] { postavke.btnPotvrdiClick(); });
        EXPECT_EQ(postavke.result(), QDialog::Accepted);
    }
    return {ro, partner};
}

} // namespace gfipodtest
