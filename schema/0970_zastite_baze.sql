-- What the database itself holds, whatever a program login sends it over a plain connection:
--  * the users' rights (Prava, PravaModuli) are read by every program user and written only
--    through the functions below, which check that the caller may administer users;
--  * no program user empties a table (TRUNCATE);
--  * the backup folders and the other paths and hosts listed in StupciAdministratora are
--    changed only by a user with the right to change the settings;
--  * an issued (fiscalized) till receipt and its lines, and a fiscalized sales document, keep
--    what was issued: number, date, place, amounts, protective code; the documented changes
--    after the issue (the payment method, the partner, the fiscal service's answer, the
--    links to generated documents and the status flags) stay open;
--  * no money or quantity column holds NaN or an infinity.
-- Tables that later scripts make or extend get these rules when the owner grants the users
-- their rights after the scripts (UrediPravaKorisnika calls UrediZastiteBaze). The database
-- owner's own maintenance is not held.

-- The caller's administration right: the database owner (and whoever is a member of it) has
-- every one; a program user has the general right named (a column of Prava) when set to 1.
-- The caller is the login of the session, also inside a function that runs as the owner.
CREATE OR REPLACE FUNCTION ImaPravoAdministracije(pravo text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    ima boolean;
BEGIN
    IF pg_has_role(session_user, (SELECT datdba FROM pg_database WHERE datname = current_database()), 'MEMBER') THEN
        RETURN true;
    END IF;
    IF lower(pravo) NOT IN ('korisnici', 'postavke') THEN
        RAISE EXCEPTION 'Nepoznato pravo administracije: %.', pravo USING ERRCODE = '22023';
    END IF;
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM Prava P JOIN sysusers U ON U.uid = P.UserID '
                   'WHERE U.login = session_user AND P.%I = 1)', lower(pravo))
       INTO ima;
    RETURN coalesce(ima, false);
END
$$;

CREATE OR REPLACE FUNCTION ProvjeriPravoKorisnika() RETURNS void
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT ImaPravoAdministracije('korisnici') THEN
        RAISE EXCEPTION 'Nemate pravo ažuriranja korisnika.' USING ERRCODE = '42501';
    END IF;
END
$$;

-- A new user's rights: every general right and every module right off (rows an earlier user
-- of the same uid left go first).
CREATE OR REPLACE FUNCTION UpisiPravaNovogKorisnika(korisnik integer, ime text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stupci text;
    vrijednosti text;
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    DELETE FROM Prava WHERE UserID = korisnik;
    DELETE FROM PravaModuli WHERE UserID = korisnik;
    SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum), string_agg('0', ', ')
      INTO stupci, vrijednosti
      FROM pg_attribute a
     WHERE a.attrelid = 'prava'::regclass AND a.attnum > 0 AND NOT a.attisdropped
       AND a.attname IN ('robnoomogucipreracunzbogkorekcije', 'robnodozvoliodlazakrobeuminus',
                         'posnedozvoliunoskolicine', 'posnedozvoliunospopusta', 'posnedozvoliunoscijene',
                         'posnedozvoliunosiznosa', 'posnedozvoliponistiunos', 'posnedozvolipregledstanjazaliha',
                         'posonemogucipromjenunacinaidentifikacije', 'posdozvoliunospopust1naracun',
                         'posdozvoliunospopust2naracun', 'posonemoguciispiskopijeracuna',
                         'posomogucibrisanjestavkenarudzbe', 'posonemoguciuviduevidencijuracuna',
                         'posomoguciispisponude');
    EXECUTE format('INSERT INTO Prava (ID, UserID, UserNAME%s) VALUES (gen_random_uuid(), $1, $2%s)',
                   coalesce(', ' || stupci, ''), coalesce(', ' || vrijednosti, ''))
      USING korisnik, ime;
    INSERT INTO PravaModuli (ID, UserID, ModulID, Pristup, Dodavanje, Izmjena, Brisanje, Pregled)
    SELECT gen_random_uuid(), korisnik, ID, 0, 0, 0, 0, 0 FROM Moduli;
END
$$;

-- A general right (a column of Prava other than its keys); switching the facsimile on or off
-- keeps the day it was switched on.
CREATE OR REPLACE FUNCTION PostaviPravoKorisnika(korisnik integer, stupac text, ukljuceno boolean) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    IF lower(stupac) IN ('id', 'userid', 'username', 'faksimil_datumukljucenja')
       OR NOT EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = 'prava'::regclass
                       AND a.attname = lower(stupac) AND a.attnum > 0 AND NOT a.attisdropped) THEN
        RAISE EXCEPTION 'Nepoznato pravo korisnika: %.', stupac USING ERRCODE = '22023';
    END IF;
    EXECUTE format('UPDATE Prava SET %I = $1 WHERE UserID = $2', lower(stupac))
      USING CASE WHEN ukljuceno THEN 1 ELSE 0 END, korisnik;
    IF lower(stupac) = 'faksimil_ukljuci' THEN
        UPDATE Prava SET Faksimil_DatumUkljucenja = CASE WHEN Faksimil_Ukljuci = 1
                                                         THEN coalesce(Faksimil_DatumUkljucenja, localtimestamp) END
         WHERE UserID = korisnik;
    END IF;
END
$$;

-- A module right (one of the five operations); a module added after the user was made gets
-- its row now.
CREATE OR REPLACE FUNCTION PostaviPravoModulaKorisnika(korisnik integer, modul text, operacija text,
                                                       ukljuceno boolean) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    modul_id uuid := (SELECT m.ID FROM Moduli m WHERE m.Naziv = modul::citext);
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    IF lower(operacija) NOT IN ('pristup', 'dodavanje', 'izmjena', 'brisanje', 'pregled') THEN
        RAISE EXCEPTION 'Nepoznata operacija modula: %.', operacija USING ERRCODE = '22023';
    END IF;
    IF modul_id IS NULL THEN
        RAISE EXCEPTION 'Modul % ne postoji.', modul USING ERRCODE = 'P0001';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM PravaModuli WHERE UserID = korisnik AND ModulID = modul_id) THEN
        INSERT INTO PravaModuli (ID, UserID, ModulID, Pristup, Dodavanje, Izmjena, Brisanje, Pregled)
        VALUES (gen_random_uuid(), korisnik, modul_id, 0, 0, 0, 0, 0);
    END IF;
    EXECUTE format('UPDATE PravaModuli SET %I = $1 WHERE UserID = $2 AND ModulID = $3', lower(operacija))
      USING CASE WHEN ukljuceno THEN 1 ELSE 0 END, korisnik, modul_id;
END
$$;

CREATE OR REPLACE FUNCTION ObrisiPravaKorisnika(korisnik integer) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    DELETE FROM Prava WHERE UserID = korisnik;
    DELETE FROM PravaModuli WHERE UserID = korisnik;
END
$$;

-- Settings only a user with the right to change the settings changes: a column, or '*' for
-- every row of the table (adding, changing and removing them). Names as the server keeps them.
CREATE TABLE IF NOT EXISTS StupciAdministratora (
    Tablica text NOT NULL,
    Stupac text NOT NULL,
    PRIMARY KEY (Tablica, Stupac)
);
INSERT INTO StupciAdministratora (Tablica, Stupac) VALUES
    ('postavkebackup', '*'),
    ('postavkeopce', 'putanjazabackuppozakljuckublagajne'),
    ('postavkeopce', 'putanjazabackuppozakljuckublagajne2'),
    ('postavkeopce', 'putanjazazadnjibackuppozakljuckublagajne'),
    ('postavkeopce', 'brojkopijazabackuppozakljuckublagajne'),
    ('postavkeopce', 'brojdanazazadnjibackuppozakljuckublagajne'),
    ('postavkeopce', 'putanjabackupdatotekenasqlserverulokalna'),
    ('postavkeopce', 'putanjabackupdatotekenasqlserverumrezna'),
    ('postavkeopce', 'backuprestoreputanja'),
    ('postavkeopce', 'posdefputanjazaprijenospodataka'),
    ('postavkeopce', 'posdefputanjazaprijenospodatakausb')
ON CONFLICT DO NOTHING;

CREATE OR REPLACE FUNCTION trgPostavkeAdministratora() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stari jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
    novi jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
    promijenjen text;
BEGIN
    SELECT s.Stupac INTO promijenjen
      FROM StupciAdministratora s
     WHERE s.Tablica = TG_TABLE_NAME
       AND (s.Stupac = '*' OR TG_OP = 'DELETE' AND stari ? s.Stupac AND stari -> s.Stupac <> 'null'::jsonb
            OR TG_OP = 'INSERT' AND novi ? s.Stupac AND novi -> s.Stupac <> 'null'::jsonb
            OR TG_OP = 'UPDATE' AND (stari -> s.Stupac) IS DISTINCT FROM (novi -> s.Stupac))
     ORDER BY s.Stupac
     LIMIT 1;
    IF promijenjen IS NOT NULL AND NOT ImaPravoAdministracije('postavke') THEN
        RAISE EXCEPTION 'Postavku % može mijenjati samo korisnik s pravom ažuriranja postavki.',
            CASE promijenjen WHEN '*' THEN TG_TABLE_NAME ELSE TG_TABLE_NAME || '.' || promijenjen END
            USING ERRCODE = '42501';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;

-- The first column of the list whose value differs between the two rows (NULL when none).
CREATE OR REPLACE FUNCTION PrviPromijenjeniStupac(stari jsonb, novi jsonb, stupci text[]) RETURNS text
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT s FROM unnest(stupci) WITH ORDINALITY AS u(s, n)
     WHERE (stari -> s) IS DISTINCT FROM (novi -> s) ORDER BY n LIMIT 1
$$;

-- Whether the caller is the table's owner (the database owner's maintenance).
CREATE OR REPLACE FUNCTION VlasnikTablice(tablica oid) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = tablica), 'MEMBER')
$$;

-- Whether a till receipt or a sales document (as jsonb) is issued: it has its protective code
-- or the fiscal service's identifier.
CREATE OR REPLACE FUNCTION DokumentIzdan(red jsonb) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT coalesce(btrim(red ->> 'fiszastitnikodizdavatelja'), '') <> '' OR coalesce(btrim(red ->> 'fisjir'), '') <> ''
$$;

-- The issue of a receipt or document is one transaction of the program (the header, its lines,
-- its protective code): the header keeps the id of the transaction that issued it
-- (IzdanUTransakciji, written by the trigger only), and that transaction may finish its work.
CREATE OR REPLACE FUNCTION OvaTransakcija() RETURNS bigint
LANGUAGE sql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
    SELECT pg_current_xact_id()::text::bigint
$$;

-- An issued till receipt keeps its number, date, place, total, discounts and storno link and is
-- not deleted (it is cancelled by a storno receipt); its protective code may be made again
-- until the fiscal service's identifier arrives, but not cleared; once the identifier is there,
-- both stay.
CREATE OR REPLACE FUNCTION trgPOSRacunIzdan() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stari jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
    novi jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
    stupac text;
BEGIN
    IF TG_OP = 'INSERT' THEN
        NEW.IzdanUTransakciji := CASE WHEN DokumentIzdan(novi) THEN OvaTransakcija() END;
        RETURN NEW;
    END IF;
    IF TG_OP = 'UPDATE' THEN
        NEW.IzdanUTransakciji := CASE WHEN NOT DokumentIzdan(stari) AND DokumentIzdan(novi) THEN OvaTransakcija()
                                      ELSE OLD.IzdanUTransakciji END;
    END IF;
    IF NOT DokumentIzdan(stari) OR VlasnikTablice(TG_RELID) OR OLD.IzdanUTransakciji = OvaTransakcija() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'Izdani račun se ne može obrisati (dopušteno je njegovo storniranje).' USING ERRCODE = 'P0001';
    END IF;
    stupac := PrviPromijenjeniStupac(stari, novi,
        ARRAY['broj', 'datum', 'radnaorganizacijaid', 'poslovnajedinicaid', 'posblagajnablagajnaid',
              'fisdatumvrijemeizdavanja', 'fisiznosukupno', 'popust1', 'popust2', 'storniranozaglavljeid']);
    IF stupac IS NULL AND NOT DokumentIzdan(novi) THEN
        stupac := 'fiszastitnikodizdavatelja';
    END IF;
    IF stupac IS NULL AND coalesce(btrim(OLD.FisJIR::text), '') <> '' THEN
        stupac := PrviPromijenjeniStupac(stari, novi, ARRAY['fiszastitnikodizdavatelja', 'fisjir']);
    END IF;
    IF stupac IS NOT NULL THEN
        RAISE EXCEPTION 'Izdani račun se ne može mijenjati (%).', stupac USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END
$$;

-- The lines of an issued receipt: none added, removed or changed in quantity, price, discount,
-- tax or amount, but by the transaction that issued it.
CREATE OR REPLACE FUNCTION trgPOSStavkeIzdanogRacuna() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    zaglavlje uuid;
BEGIN
    IF VlasnikTablice(TG_RELID) THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    FOREACH zaglavlje IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.ZaglavljeID]
                                          WHEN 'DELETE' THEN ARRAY[OLD.ZaglavljeID]
                                          ELSE ARRAY[OLD.ZaglavljeID, NEW.ZaglavljeID] END
    LOOP
        IF EXISTS (SELECT 1 FROM POSBlagajnaZaglavlja z
                    WHERE z.ID = zaglavlje AND DokumentIzdan(to_jsonb(z))
                      AND z.IzdanUTransakciji IS DISTINCT FROM OvaTransakcija()) THEN
            RAISE EXCEPTION 'Stavke izdanog računa se ne mogu mijenjati (dopušteno je storniranje računa).'
                USING ERRCODE = 'P0001';
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;

-- A fiscalized sales document keeps its number, date, place and fiscal total and is not deleted
-- (it is cancelled by a storno); one that is closed, posted, processed, invoiced or generated
-- is not deleted either (its status is cleared first).
CREATE OR REPLACE FUNCTION trgFakturiranjeDokumentIzdan() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stari jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
    novi jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
    oznaka text;
    stupac text;
BEGIN
    IF TG_OP = 'INSERT' THEN
        NEW.IzdanUTransakciji := CASE WHEN DokumentIzdan(novi) THEN OvaTransakcija() END;
        RETURN NEW;
    END IF;
    IF TG_OP = 'UPDATE' THEN
        NEW.IzdanUTransakciji := CASE WHEN NOT DokumentIzdan(stari) AND DokumentIzdan(novi) THEN OvaTransakcija()
                                      ELSE OLD.IzdanUTransakciji END;
    END IF;
    IF VlasnikTablice(TG_RELID) OR OLD.IzdanUTransakciji = OvaTransakcija() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        IF DokumentIzdan(stari) THEN
            RAISE EXCEPTION 'Fiskalizirani dokument se ne može obrisati (dopušteno je njegovo storniranje).'
                USING ERRCODE = 'P0001';
        END IF;
        SELECT s.Oznaka::text INTO oznaka FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID;
        IF oznaka IN ('Z', 'K', 'O', 'F', 'A') THEN
            -- As its lines say it (trgFakturiranjeStavkeZakljucanDokument).
            RAISE EXCEPTION '%', CASE oznaka
                WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
                WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
                WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
                ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END
                USING ERRCODE = 'P0001';
        END IF;
        RETURN OLD;
    END IF;
    -- (The fiscal data of a document booked from till receipts are the receipt's, copied onto
    -- it; the receipt keeps them.)
    IF DokumentIzdan(stari) THEN
        stupac := PrviPromijenjeniStupac(stari, novi,
            ARRAY['broj', 'datum', 'radnaorganizacijaid', 'poslovnajedinicaid', 'dokumentfakturiranjaid',
                  'fisiznosukupno']);
        IF stupac IS NOT NULL THEN
            RAISE EXCEPTION 'Fiskalizirani dokument se ne može mijenjati (%).', stupac USING ERRCODE = 'P0001';
        END IF;
    END IF;
    RETURN NEW;
END
$$;

-- The rules above on the tables as they are now: checks against NaN and infinities on every
-- numeric column, the settings trigger on the tables of StupciAdministratora, the documents'
-- triggers. Runs after every run of the scripts (from UrediPravaKorisnika); does nothing twice.
CREATE OR REPLACE FUNCTION UrediZastiteBaze() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    t record;
BEGIN
    -- NaN sorts above every number and the infinities bound them, so one comparison refuses all
    -- three; an empty value stays allowed.
    FOR t IN SELECT c.oid, c.relname,
                    string_agg(format('ADD CONSTRAINT %I CHECK (abs(%I) < ''Infinity''::numeric)',
                                      'konacan_' || a.attnum, a.attname), ', ' ORDER BY a.attnum) AS dodaj,
                    string_agg(format('ADD CONSTRAINT %I CHECK (abs(%I) < ''Infinity''::numeric) NOT VALID',
                                      'konacan_' || a.attnum, a.attname), ', ' ORDER BY a.attnum) AS nevaljane
               FROM pg_class c
               JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
              WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p') AND NOT c.relispartition
                AND a.atttypid = 'numeric'::regtype
                AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_class'::regclass
                                   AND d.objid = c.oid AND d.deptype = 'e')
                AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conrelid = c.oid
                                   AND k.conname = 'konacan_' || a.attnum)
              GROUP BY c.oid, c.relname LOOP
        -- Rows stored before are checked too, in one pass; where an old row does not pass, the
        -- checks hold for what is written from now on.
        BEGIN
            EXECUTE format('ALTER TABLE %I %s', t.relname, t.dodaj);
        EXCEPTION WHEN check_violation THEN
            EXECUTE format('ALTER TABLE %I %s', t.relname, t.nevaljane);
        END;
    END LOOP;

    FOR t IN SELECT DISTINCT s.Tablica FROM StupciAdministratora s WHERE to_regclass(s.Tablica) IS NOT NULL
                AND NOT EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = to_regclass(s.Tablica)
                                   AND g.tgname = 'trgpostavkeadministratora') LOOP
        EXECUTE format('CREATE TRIGGER trgPostavkeAdministratora BEFORE INSERT OR UPDATE OR DELETE ON %I '
                       'FOR EACH ROW EXECUTE FUNCTION trgPostavkeAdministratora()', t.Tablica);
    END LOOP;

    -- The documents' rules, with the column that keeps the transaction of the issue.
    FOR t IN SELECT c.oid, c.relname, v.okidac, v.funkcija
               FROM (VALUES ('posblagajnazaglavlja', 'trgposracunizdan', 'trgposracunizdan'),
                            ('fakturiranjezaglavlja', 'trgfakturiranjedokumentizdan', 'trgfakturiranjedokumentizdan'))
                    v(tablica, okidac, funkcija)
               JOIN pg_class c ON c.oid = to_regclass(v.tablica) LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = t.oid AND a.attname = 'izdanutransakciji'
                          AND NOT a.attisdropped) THEN
            EXECUTE format('ALTER TABLE %I ADD COLUMN IzdanUTransakciji bigint', t.relname);
        END IF;
        IF NOT EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = t.oid AND g.tgname = t.okidac) THEN
            EXECUTE format('CREATE TRIGGER %I BEFORE INSERT OR UPDATE OR DELETE ON %I FOR EACH ROW '
                           'EXECUTE FUNCTION %I()', t.okidac, t.relname, t.funkcija);
        END IF;
    END LOOP;
    IF to_regclass('posblagajnastavke') IS NOT NULL AND NOT EXISTS (
           SELECT 1 FROM pg_trigger WHERE tgrelid = 'posblagajnastavke'::regclass AND tgname = 'trgposstavkeizdanogracuna') THEN
        CREATE TRIGGER trgPOSStavkeIzdanogRacuna
            BEFORE INSERT OR DELETE OR UPDATE OF ZaglavljeID, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos,
                IzlazniRabatPosto, IzlazniRabatCijena, IzlazniRabatIznos, PorezNaDodanuVrijednostID,
                PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, PopustPostoNaStavku,
                Popust1PostoNaRacun, Popust2PostoNaRacun, PovratnaNaknadaIznos
            ON POSBlagajnaStavke FOR EACH ROW EXECUTE FUNCTION trgPOSStavkeIzdanogRacuna();
    END IF;
END
$$;
REVOKE ALL ON FUNCTION UrediZastiteBaze() FROM PUBLIC;

-- As before (0961), with the rules above: the rights tables and the lists read only, no
-- TRUNCATE for program users, and UrediZastiteBaze first.
CREATE OR REPLACE FUNCTION UrediPravaKorisnika() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    t record;
    javni text;
    tajni text;
    uzTajnu text;
    vlasnik text := (SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = current_database());
BEGIN
    IF (SELECT count(*) FROM pg_roles WHERE rolname IN ('welmo_program', 'welmo_tajne')) <> 2 THEN
        RAISE EXCEPTION 'Uloge welmo_program i welmo_tajne ne postoje (postavlja ih welmo-schema kao superkorisnik).'
            USING ERRCODE = '42704';
    END IF;
    PERFORM UrediZastiteBaze();
    FOR t IN SELECT c.oid, c.relname, c.relkind FROM pg_class c
             WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v', 'm', 'f', 'S')
               AND NOT EXISTS (SELECT 1 FROM pg_depend d
                               WHERE d.classid = 'pg_class'::regclass AND d.objid = c.oid AND d.deptype = 'e')
             ORDER BY c.relname LOOP
        IF t.relkind = 'S' THEN
            EXECUTE format('GRANT USAGE, SELECT, UPDATE ON SEQUENCE %I TO welmo_program', t.relname);
            CONTINUE;
        END IF;
        -- Revoking a table's privileges revokes its column privileges too.
        EXECUTE format('REVOKE ALL ON TABLE %I FROM welmo_program, welmo_tajne', t.relname);
        -- The lists, the record of applied scripts and the rights are the owner's to change (the
        -- rights through the functions above).
        IF t.relname IN ('tajnistupci', 'stupciuztajne', 'stupciadministratora', 'shemaskripte', 'prava',
                         'pravamoduli') THEN
            EXECUTE format('GRANT SELECT ON TABLE %I TO welmo_program', t.relname);
            CONTINUE;
        END IF;
        SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum)
                   FILTER (WHERE s.Stupac IS NULL AND u.Stupac IS NULL),
               string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FILTER (WHERE s.Stupac IS NOT NULL),
               string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum)
                   FILTER (WHERE s.Stupac IS NULL AND u.Stupac IS NOT NULL)
          INTO javni, tajni, uzTajnu
          FROM pg_attribute a
          LEFT JOIN TajniStupci s ON s.Tablica = t.relname AND s.Stupac = a.attname
          LEFT JOIN StupciUzTajne u ON u.Tablica = t.relname AND u.Stupac = a.attname
         WHERE a.attrelid = t.oid AND a.attnum > 0 AND NOT a.attisdropped;
        IF tajni IS NULL AND uzTajnu IS NULL THEN
            EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON TABLE %I TO welmo_program', t.relname);
            CONTINUE;
        END IF;
        EXECUTE format('GRANT SELECT (%1$s), INSERT (%1$s), UPDATE (%1$s) ON TABLE %2$I TO welmo_program',
                       javni, t.relname);
        EXECUTE format('GRANT DELETE ON TABLE %I TO welmo_program', t.relname);
        IF tajni IS NOT NULL THEN
            EXECUTE format('GRANT SELECT (%1$s), INSERT (%1$s), UPDATE (%1$s) ON TABLE %2$I TO welmo_tajne',
                           tajni, t.relname);
        END IF;
        IF uzTajnu IS NOT NULL THEN
            EXECUTE format('GRANT SELECT (%1$s) ON TABLE %2$I TO welmo_program', uzTajnu, t.relname);
            EXECUTE format('GRANT INSERT (%1$s), UPDATE (%1$s) ON TABLE %2$I TO welmo_tajne', uzTajnu, t.relname);
        END IF;
    END LOOP;
    -- Tables the owner makes later, while the program runs, are open to program users (none
    -- of them holds a credential), emptying them aside.
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE %I IN SCHEMA public '
                   'REVOKE TRUNCATE ON TABLES FROM welmo_program', vlasnik);
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE %I IN SCHEMA public '
                   'GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO welmo_program', vlasnik);
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE %I IN SCHEMA public '
                   'GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO welmo_program', vlasnik);
END
$$;
REVOKE ALL ON FUNCTION UrediPravaKorisnika() FROM PUBLIC;
