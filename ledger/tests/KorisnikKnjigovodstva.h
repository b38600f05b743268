#pragma once

// The bookkeeper of the ledger tests: a program user made by KreirajKorisnika with the writes of
// the three ledgers' modules, its own connection, and a database filled with the
// shipped initial data, as on the first login of a new installation, posting in the years of the
// tests. The suite's entity and partner are made by the owner. The bookkeeper's vouchers are entered
// in the journal window (`unesiTemeljnicu`); `zaglavlje` and `stavka` write one by SQL for a test of the
// database's own checks.

#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/knjizenje/tests/UnosTemeljnice.h"
#include "platform/ado/TADOConnection.h"
#include "shell/ConstantValues.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ledgertest {

inline ado::TADOConnection& vlasnik() {
    return testsupport::connOwner();
}

inline QString knjigovodja() {
    return "knjigovodja_" + QString::number(QCoreApplication::applicationPid());
}

// The user's connection, made once for the suite (with the initial data loaded first).
inline ado::TADOConnection& korisnik() {
    static std::unique_ptr<ado::TADOConnection> c;
    if (!c) {
        if (vlasnik().ExecuteScalar("SELECT count(*) FROM KontniPlan").toInt() == 0) {
            testsupport::ScriptedDialogs tiho;
            const testsupport::BezZadanihPrava zadanaPrava;
            tiho.allowUnscriptedNotices(true);
            shell::InicijalizacijaPodataka(vlasnik(), qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                          "/shell/constantvalues.ini");
        }
        const QString ime = knjigovodja();
        testsupport::kreirajKorisnikaPrograma(ime, "Knjige-1");
        vlasnik().Execute("SELECT UrediPravaKorisnika()");
        // The three ledgers' writes, as the users screen gives a bookkeeper his modules.
        for (const char* modul :
             {"Financijsko knjigovodstvo", "Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"})
            for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModulaKorisniku(ime, QString::fromUtf8(modul),
                                                     QString::fromLatin1(pravo));
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = ime;
        p.Password = "Knjige-1";
        c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        testsupport::postaviRazdobljeKnjizenja(*c);
    }
    return *c;
}

// A further connection of the same user (for the concurrency test).
inline std::unique_ptr<ado::TADOConnection> novaVezaKorisnika() {
    korisnik();
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = knjigovodja();
    p.Password = "Knjige-1";
    auto c = std::make_unique<ado::TADOConnection>();
    c->Open(p);
    return c;
}

inline QString skalar(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql).toString();
}

inline QString kljuc(const QString& id) {
    return "'" + QString(id).remove('{').remove('}') + "'";
}

inline QString konto(const QString& broj) {
    return skalar(vlasnik(), "SELECT ID FROM KontniPlan WHERE Konto = '" + broj + "'");
}

// An entity, a partner and a general-ledger document kind of the suite.
struct Subjekt {
    QString ro, partner, dokument;
};

inline const Subjekt& subjekt() {
    static Subjekt s;
    if (s.ro.isEmpty()) {
        s.ro =
            skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Knjige d.o.o.') RETURNING ID");
        s.partner =
            skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac Knjiga " +
                                  QString::number(QCoreApplication::applicationPid()) + "') RETURNING ID");
        s.dokument =
            skalar(vlasnik(), "SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica'");
    }
    return s;
}

using knjizenjetest::StavkaTemeljnice;

// A voucher of the kind `vrsta` (of the description `opisVrste`: "TEM", "IRA" ...) of the entity
// `ro`, dated `datum`, entered by the bookkeeper in the journal window on his own connection, the
// entity being his session's: its items as typed (the account's number, debit, credit and the
// partner where the account takes one), each with the text `opis` or its own, numbered by the
// window. The VAT book's dialogs that the window opens on a customer's or supplier's item (`knjiga`
// of them) are confirmed as they propose the row. The header's and the items' IDs in their order;
// none after a failure that names what the window answered.
struct UnesenaTemeljnica {
    QString zaglavlje;
    QStringList stavke;
};

inline UnesenaTemeljnica unesiTemeljnicu(const QString& ro, const QString& opisVrste, const QString& vrsta,
                                         const QDate& datum, const QString& opis,
                                         const std::vector<StavkaTemeljnice>& stavke, int knjiga = 0) {
    ado::TADOConnection& c = korisnik();
    framework::ShellHooks& h = framework::shellHooks();
    framework::DokumentServisi& d = framework::dokumentServisi();
    ado::TADOConnection* const prijeVeza = h.connMain;
    const auto prijeSubjekt = d.PodatakRadneOrganizacije;
    const auto prijeKorisnik = d.Korisnik;
    h.connMain = &c;
    const QString naziv = skalar(c, "SELECT Naziv FROM RadneOrganizacije WHERE ID = " + kljuc(ro));
    d.PodatakRadneOrganizacije = [ro, naziv](const QString& k) {
        return k == "ID" ? ro : k == "Naziv" ? naziv : QString();
    };
    d.Korisnik = [] { return knjigovodja(); };
    UnesenaTemeljnica t;
    {
        testsupport::ScriptedDialogs seam;
        int otvorene = 0;
        for (int i = 0; i < knjiga; ++i)
            seam.onDialog([&otvorene](QDialog& dlg) {
                ++otvorene;
                dlg.show();
                auto* potvrdi = dlg.findChild<QPushButton*>("btnPotvrdi");
                EXPECT_NE(potvrdi, nullptr) << "the VAT book's dialog has no confirmation";
                if (potvrdi)
                    potvrdi->click();
                return dlg.result();
            });
        knjizenjetest::UnosTemeljnice unos(opisVrste, vrsta, seam);
        t.zaglavlje = unos.unesi(datum, opis, stavke).first;
        EXPECT_EQ(otvorene, knjiga) << "the VAT book's dialogs the journal opened";
        if (!t.zaglavlje.isEmpty())
            t.stavke = skalar(c, "SELECT string_agg(ID::text, ' ' ORDER BY RedniBroj) FROM FinancijskoStavke "
                                 "WHERE ZaglavljeID = " +
                                     kljuc(t.zaglavlje))
                           .split(' ');
    }
    h.connMain = prijeVeza;
    d.PodatakRadneOrganizacije = prijeSubjekt;
    d.Korisnik = prijeKorisnik;
    return t;
}

// A voucher of the kind "Temeljnica" of the suite's entity, entered as above.
inline UnesenaTemeljnica unesiTemeljnicu(const QDate& datum, const QString& opis,
                                         const std::vector<StavkaTemeljnice>& stavke) {
    return unesiTemeljnicu(subjekt().ro, QStringLiteral("TEM"), QStringLiteral("Temeljnica"), datum, opis,
                           stavke);
}

// A voucher of the entity dated in the year, written by the user under the next number of its kind
// and year (numbers are unique per entity, kind and year), for a test of what the database itself
// refuses or keeps.
inline QString zaglavlje(ado::TADOConnection& c, const QString& datum) {
    const Subjekt& s = subjekt();
    return skalar(
        c,
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) SELECT " +
            kljuc(s.ro) + ", " + kljuc(s.dokument) + ", '" + datum +
            "', coalesce(max(Broj), 0) + 1 FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " +
            kljuc(s.ro) + " AND DokumentKnjizenjaID = " + kljuc(s.dokument) +
            " AND Godina = extract(year FROM DATE '" + datum + "') RETURNING ID");
}

inline QString stavka(ado::TADOConnection& c, const QString& zaglavljeID, int rb, const QString& brojKonta,
                      const QString& dugovni, const QString& potrazni) {
    return skalar(c,
                  "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
                  "Dugovni, Potrazni) VALUES (" +
                      kljuc(zaglavljeID) + ", " + QString::number(rb) + ", " + kljuc(konto(brojKonta)) +
                      ", " + kljuc(subjekt().partner) + ", 'Stavka " + QString::number(rb) + "', " + dugovni +
                      ", " + potrazni + ") RETURNING ID");
}

} // namespace ledgertest
