-- The posting period of the three ledgers, held for every writer: a voucher, its items and the
-- VAT-book rows of its items are written (added, changed or deleted) only on a date within the
-- posting period of the logged-in user's settings of that ledger (<Ledger>Postavke,
-- KnjizenjeOdDatuma .. KnjizenjeDoDatuma, both days included; an empty end does not limit, and
-- a login without a settings row is not limited). The journal's own message is the refusal.
-- What does not book anything stays free on any date: the open amounts of items (matching), a
-- voucher's status, reservation, note and summary, the numbers of the VAT-book rows and the
-- audit columns.
-- New rows and deleted ones are judged once per statement, the changes row by row where a
-- posted column changed.

DO $$
DECLARE
    p text;
    k text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE replace($T$
-- Refuses the dates when any lies outside the posting period of the session's user in this
-- ledger (no settings row, or a row without ends: no limits; a voucher without a date is judged
-- by the journal, which asks for one). PL/pgSQL, so that its reads are planned once a session.
CREATE OR REPLACE FUNCTION {P}ProvjeriRazdoblje(datumi timestamp[]) RETURNS void
LANGUAGE plpgsql STABLE AS $f$
DECLARE
    od date;
    doDatuma date;
BEGIN
    SELECT p.KnjizenjeOdDatuma::date, p.KnjizenjeDoDatuma::date INTO od, doDatuma
      FROM {P}Postavke p JOIN sysusers u ON u.uid = p.UserID
     WHERE u.login = session_user
     ORDER BY p.ID LIMIT 1;
    IF od IS NULL AND doDatuma IS NULL THEN
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM unnest(datumi) d WHERE d::date < od OR d::date > doDatuma) THEN
        RAISE EXCEPTION 'Datum je izvan perioda.' USING ERRCODE = 'P0001';
    END IF;
END $f$;

-- Headers: new and deleted ones by their date, a change of a posted column by both dates.
CREATE OR REPLACE FUNCTION {P}Zaglavlja_razdoblje_skup() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM {P}ProvjeriRazdoblje(ARRAY(SELECT DISTINCT n.Datum FROM nova n));
    ELSE
        PERFORM {P}ProvjeriRazdoblje(ARRAY(SELECT DISTINCT s.Datum FROM stara s));
    END IF;
    RETURN NULL;
END $f$;
CREATE OR REPLACE FUNCTION {P}Zaglavlja_razdoblje_izmjena() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    PERFORM {P}ProvjeriRazdoblje(ARRAY[OLD.Datum, NEW.Datum]);
    RETURN NEW;
END $f$;
DROP TRIGGER IF EXISTS {P}Zaglavlja_razdoblje_unos ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_razdoblje_unos AFTER INSERT ON {P}Zaglavlja
    REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION {P}Zaglavlja_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}Zaglavlja_razdoblje_brisanje ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_razdoblje_brisanje AFTER DELETE ON {P}Zaglavlja
    REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION {P}Zaglavlja_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}Zaglavlja_razdoblje_izmjena ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_razdoblje_izmjena BEFORE UPDATE ON {P}Zaglavlja FOR EACH ROW
    WHEN (NEW.Datum IS DISTINCT FROM OLD.Datum OR NEW.Broj IS DISTINCT FROM OLD.Broj
          OR NEW.DokumentKnjizenjaID IS DISTINCT FROM OLD.DokumentKnjizenjaID
          OR NEW.RadnaOrganizacijaID IS DISTINCT FROM OLD.RadnaOrganizacijaID
          OR NEW.PoslovniPartnerID IS DISTINCT FROM OLD.PoslovniPartnerID
          OR NEW.MjestoTroskaID IS DISTINCT FROM OLD.MjestoTroskaID OR NEW.Opis IS DISTINCT FROM OLD.Opis)
    EXECUTE FUNCTION {P}Zaglavlja_razdoblje_izmjena();

-- Items: by the date of their voucher (an item moved to another voucher: of both). Items that
-- leave with their deleted voucher were judged by the voucher's rule.
CREATE OR REPLACE FUNCTION {P}Stavke_razdoblje_skup() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM {P}ProvjeriRazdoblje(ARRAY(
            SELECT z.Datum FROM {P}Zaglavlja z WHERE z.ID IN (SELECT n.ZaglavljeID FROM nove n)));
    ELSE
        PERFORM {P}ProvjeriRazdoblje(ARRAY(
            SELECT z.Datum FROM {P}Zaglavlja z WHERE z.ID IN (SELECT s.ZaglavljeID FROM stare s)));
    END IF;
    RETURN NULL;
END $f$;
CREATE OR REPLACE FUNCTION {P}Stavke_razdoblje_izmjena() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    PERFORM {P}ProvjeriRazdoblje(ARRAY(
        SELECT z.Datum FROM {P}Zaglavlja z WHERE z.ID IN (OLD.ZaglavljeID, NEW.ZaglavljeID)));
    RETURN NEW;
END $f$;
DROP TRIGGER IF EXISTS {P}Stavke_razdoblje_unos ON {P}Stavke;
CREATE TRIGGER {P}Stavke_razdoblje_unos AFTER INSERT ON {P}Stavke
    REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}Stavke_razdoblje_brisanje ON {P}Stavke;
CREATE TRIGGER {P}Stavke_razdoblje_brisanje AFTER DELETE ON {P}Stavke
    REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}Stavke_razdoblje_izmjena ON {P}Stavke;
CREATE TRIGGER {P}Stavke_razdoblje_izmjena BEFORE UPDATE ON {P}Stavke FOR EACH ROW
    WHEN (NEW.ZaglavljeID IS DISTINCT FROM OLD.ZaglavljeID OR NEW.KontoID IS DISTINCT FROM OLD.KontoID
          OR NEW.Dugovni IS DISTINCT FROM OLD.Dugovni OR NEW.Potrazni IS DISTINCT FROM OLD.Potrazni
          OR NEW.PoslovniPartnerID IS DISTINCT FROM OLD.PoslovniPartnerID
          OR NEW.MjestoTroskaID IS DISTINCT FROM OLD.MjestoTroskaID OR NEW.ProjektID IS DISTINCT FROM OLD.ProjektID
          OR NEW.VeznaOznaka IS DISTINCT FROM OLD.VeznaOznaka OR NEW.Opis IS DISTINCT FROM OLD.Opis)
    EXECUTE FUNCTION {P}Stavke_razdoblje_izmjena();
$T$, '{P}', p);

        -- The VAT books: by the date of the voucher of the row's item.
        FOREACH k IN ARRAY ARRAY['URA', 'IRA'] LOOP
            EXECUTE replace(replace(replace($T$
CREATE OR REPLACE FUNCTION {P}{K}_razdoblje_skup() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM {P}ProvjeriRazdoblje(ARRAY(
            SELECT DISTINCT z.Datum FROM {P}Stavke s JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID
             WHERE s.ID IN (SELECT n.StavkaID FROM nove n)));
    ELSE
        PERFORM {P}ProvjeriRazdoblje(ARRAY(
            SELECT DISTINCT z.Datum FROM {P}Stavke s JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID
             WHERE s.ID IN (SELECT o.StavkaID FROM stare o)));
    END IF;
    RETURN NULL;
END $f$;
CREATE OR REPLACE FUNCTION {P}{K}_razdoblje_izmjena() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    IF (to_jsonb(NEW) - 'rbrknjige{k}' - 'updatetime' - 'updateuser' - 'updateserver')
       IS DISTINCT FROM (to_jsonb(OLD) - 'rbrknjige{k}' - 'updatetime' - 'updateuser' - 'updateserver') THEN
        PERFORM {P}ProvjeriRazdoblje(ARRAY(
            SELECT DISTINCT z.Datum FROM {P}Stavke s JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID
             WHERE s.ID IN (OLD.StavkaID, NEW.StavkaID)));
    END IF;
    RETURN NEW;
END $f$;
DROP TRIGGER IF EXISTS {P}{K}_razdoblje_unos ON {P}{K};
CREATE TRIGGER {P}{K}_razdoblje_unos AFTER INSERT ON {P}{K}
    REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION {P}{K}_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}{K}_razdoblje_brisanje ON {P}{K};
CREATE TRIGGER {P}{K}_razdoblje_brisanje AFTER DELETE ON {P}{K}
    REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION {P}{K}_razdoblje_skup();
DROP TRIGGER IF EXISTS {P}{K}_razdoblje_izmjena ON {P}{K};
CREATE TRIGGER {P}{K}_razdoblje_izmjena BEFORE UPDATE ON {P}{K}
    FOR EACH ROW EXECUTE FUNCTION {P}{K}_razdoblje_izmjena();
$T$, '{P}', p), '{K}', k), '{k}', lower(k));
        END LOOP;
    END LOOP;
END $$;
