#pragma once

// The rows a new installation ships that the goods suites stand on: a shipped row looked up by its
// name or mark (a failure when the installation ships none), and the document kinds, classes and
// VAT rates' periods kept aside once and put back as shipped before each test.

#include "platform/rtl/SqlLiteral.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>

// The ID of the shipped row of the table the condition names, as skladisniId gives one; empty,
// with a failure, when a new installation ships none.
inline QString isporuceniId(const QString& tablica, const QString& uvjet) {
    const QString id = tekst("SELECT ID FROM " + tablica + " WHERE " + uvjet + " ORDER BY ID LIMIT 1");
    EXPECT_FALSE(id.isEmpty()) << "the initial data hold no row of " << tablica.toStdString() << " where "
                               << uvjet.toStdString();
    return id.isEmpty() ? QString() : "{" + id.toUpper() + "}";
}

// The shipped kind of the shipped class by its name and mark.
inline QString isporucenaVrsta(const char* naziv, const char* oznaka, const char* klasa) {
    return isporuceniId("FakturiranjeDokumenti",
                        "Naziv = " + rtl::QuotedStr(QString::fromUtf8(naziv)) +
                            " AND Oznaka = " + rtl::QuotedStr(QString::fromUtf8(oznaka)) +
                            " AND KlasaID = (SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = " +
                            rtl::QuotedStr(QString::fromUtf8(klasa)) + ")");
}

// The document kinds and classes and the VAT rates' periods as the suite's database got them from
// the installation, kept once aside by the owner (schema "isporuceno"), and put back before each
// test: the kinds, classes and periods of a shipped rate a test added go, the shipped ones take
// their shipped settings again (or come back). The documents
// that stand on a kind go first (the caller deletes them).
inline void zapamtiIsporuceneVrste() {
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE SCHEMA IF NOT EXISTS isporuceno; "
        "CREATE TABLE IF NOT EXISTS isporuceno.FakturiranjeDokumenti AS SELECT * FROM FakturiranjeDokumenti; "
        "CREATE TABLE IF NOT EXISTS isporuceno.FakturiranjeKlaseDokumenata AS SELECT * FROM "
        "FakturiranjeKlaseDokumenata; "
        "CREATE TABLE IF NOT EXISTS isporuceno.PoreziNaDodanuVrijednostStavke AS SELECT * FROM "
        "PoreziNaDodanuVrijednostStavke");
}
inline void vratiIsporuceneVrste() {
    testsupport::vlasnikVeze(db()).Execute(
        "DO $$ DECLARE t text; c text; BEGIN "
        "FOREACH t IN ARRAY ARRAY['fakturiranjeklasedokumenata', 'fakturiranjedokumenti'] LOOP "
        "SELECT string_agg(format('%1$I = k.%1$I', column_name), ', ') INTO c FROM "
        "information_schema.columns "
        "WHERE table_schema = 'public' AND table_name = t AND column_name <> 'id'; "
        "EXECUTE format('UPDATE public.%1$I d SET %2$s FROM isporuceno.%1$I k WHERE k.id = d.id', t, c); "
        "EXECUTE format('INSERT INTO public.%1$I SELECT * FROM isporuceno.%1$I k WHERE k.id NOT IN (SELECT "
        "id "
        "FROM public.%1$I)', t); "
        "END LOOP; "
        "DELETE FROM public.FakturiranjeDokumenti WHERE ID NOT IN (SELECT ID FROM "
        "isporuceno.FakturiranjeDokumenti); "
        "DELETE FROM public.FakturiranjeKlaseDokumenata WHERE ID NOT IN (SELECT ID FROM "
        "isporuceno.FakturiranjeKlaseDokumenata); "
        "END $$; "
        "DELETE FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID IN (SELECT ZaglavljeID FROM "
        "isporuceno.PoreziNaDodanuVrijednostStavke) AND NOT EXISTS (SELECT 1 FROM "
        "isporuceno.PoreziNaDodanuVrijednostStavke k WHERE k.ZaglavljeID = s.ZaglavljeID AND k.OdDatuma = "
        "s.OdDatuma AND k.Stopa = s.Stopa); "
        "INSERT INTO PoreziNaDodanuVrijednostStavke SELECT * FROM isporuceno.PoreziNaDodanuVrijednostStavke "
        "k "
        "WHERE NOT EXISTS (SELECT 1 FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
        "k.ZaglavljeID "
        "AND s.OdDatuma = k.OdDatuma AND s.Stopa = k.Stopa)");
}
