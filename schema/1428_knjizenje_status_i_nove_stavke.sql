-- Posted ("A") and closed ("Z") vouchers, tightened:
-- * an item is added to such a voucher only by the transaction that inserted the voucher with
--   that status (an automatic posting). The insert leaves a mark, the voucher's key with the
--   transaction's id, in a schema program users cannot reach; touching the header in one's own
--   transaction no longer passes for writing it.
-- * the status of such a voucher is cleared (or changed) only by a user with the right
--   "Postavke" (Prava.Postavke) or by the owner; a closed voucher may still become cancelled
--   ("S") by its storno. The header's key stays as it is.

CREATE SCHEMA IF NOT EXISTS knjizenje_oznake;
REVOKE ALL ON SCHEMA knjizenje_oznake FROM PUBLIC;

CREATE TABLE IF NOT EXISTS knjizenje_oznake.ZakljucanaZaglavljaTransakcije (
    ZaglavljeID uuid NOT NULL,
    Transakcija xid8 NOT NULL,
    PRIMARY KEY (ZaglavljeID, Transakcija)
);
CREATE INDEX IF NOT EXISTS ZakljucanaZaglavljaTransakcije_Transakcija
    ON knjizenje_oznake.ZakljucanaZaglavljaTransakcije (Transakcija);

-- Marks the vouchers a statement inserted as posted or closed for the inserting transaction, all
-- at once (an automatic posting inserts thousands); the first mark of a transaction clears those
-- of transactions that have ended (rows another posting holds are left).
CREATE OR REPLACE FUNCTION FinancijskoZaglavlja_oznaci_zakljucanu() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM nova n JOIN FinancijskoStatusi s ON s.ID = n.StatusID
                    WHERE upper(s.Oznaka::text) IN ('A', 'Z')) THEN
        RETURN NULL;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                    WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije
         WHERE ctid IN (SELECT o.ctid FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO knjizenje_oznake.ZakljucanaZaglavljaTransakcije (ZaglavljeID, Transakcija)
    SELECT n.ID, pg_current_xact_id() FROM nova n JOIN FinancijskoStatusi s ON s.ID = n.StatusID
     WHERE upper(s.Oznaka::text) IN ('A', 'Z')
    ON CONFLICT DO NOTHING;
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS FinancijskoZaglavlja_oznaci_zakljucanu ON FinancijskoZaglavlja;
CREATE TRIGGER FinancijskoZaglavlja_oznaci_zakljucanu AFTER INSERT ON FinancijskoZaglavlja
    REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION FinancijskoZaglavlja_oznaci_zakljucanu();

-- Whether this transaction inserted the voucher as posted or closed.
CREATE OR REPLACE FUNCTION FinancijskoZaglavljeOveTransakcije(zaglavlje uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                    WHERE o.ZaglavljeID = zaglavlje AND o.Transakcija = pg_current_xact_id())
$$;

-- Whether the connected user may clear a voucher's status: the owner (and whoever the owner's
-- rights include), or a user with the right "Postavke".
CREATE OR REPLACE FUNCTION SmijePonistitiStatusTemeljnice() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT pg_has_role(session_user, (SELECT datdba FROM pg_database WHERE datname = current_database()), 'MEMBER')
        OR EXISTS (SELECT 1 FROM Prava P JOIN sysusers U ON U.uid = P.UserID
                    WHERE U.login = session_user AND P.Postavke = 1)
$$;

CREATE OR REPLACE FUNCTION FinancijskoZaglavlja_zakljucana() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    nova text;
BEGIN
    SELECT upper(s.Oznaka::text) INTO oznaka FROM FinancijskoStatusi s WHERE s.ID = OLD.StatusID;
    IF oznaka IS NULL OR oznaka NOT IN ('A', 'Z') THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION '%', CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može obrisati jer je nastala automatskim knjiženjem.'
                                          ELSE 'Temeljnica se ne može obrisati jer je zaključena.' END
            USING ERRCODE = 'P0001';
    END IF;
    IF NEW.ID IS DISTINCT FROM OLD.ID
       OR NEW.DokumentKnjizenjaID IS DISTINCT FROM OLD.DokumentKnjizenjaID OR NEW.Broj IS DISTINCT FROM OLD.Broj
       OR NEW.Datum IS DISTINCT FROM OLD.Datum OR NEW.RadnaOrganizacijaID IS DISTINCT FROM OLD.RadnaOrganizacijaID THEN
        RAISE EXCEPTION '%', CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.'
                                          ELSE 'Temeljnica se ne može mijenjati jer je zaključena.' END
            USING ERRCODE = 'P0001';
    END IF;
    IF NEW.StatusID IS DISTINCT FROM OLD.StatusID THEN
        SELECT upper(s.Oznaka::text) INTO nova FROM FinancijskoStatusi s WHERE s.ID = NEW.StatusID;
        IF NOT (oznaka = 'Z' AND nova IS NOT DISTINCT FROM 'S') AND NOT SmijePonistitiStatusTemeljnice() THEN
            RAISE EXCEPTION 'Nemate potrebna prava.' USING ERRCODE = '42501';
        END IF;
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE FUNCTION FinancijskoStavke_zakljucane() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    zaglavlje uuid;
    oznaka text;
    poruka text;
BEGIN
    zaglavlje := CASE TG_OP WHEN 'INSERT' THEN NEW.ZaglavljeID ELSE OLD.ZaglavljeID END;
    SELECT upper(s.Oznaka::text) INTO oznaka
      FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID WHERE z.ID = zaglavlje;
    IF TG_OP = 'UPDATE' AND NEW.ZaglavljeID IS DISTINCT FROM OLD.ZaglavljeID AND (oznaka IS NULL OR oznaka NOT IN ('A', 'Z')) THEN
        -- An item moved into another voucher is judged as added to that one.
        SELECT upper(s.Oznaka::text) INTO oznaka
          FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID WHERE z.ID = NEW.ZaglavljeID;
    END IF;
    IF oznaka IS NULL OR oznaka NOT IN ('A', 'Z') THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    poruka := CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.'
                          ELSE 'Temeljnica se ne može mijenjati jer je zaključena.' END;
    IF TG_OP = 'INSERT' THEN
        -- Only the transaction that inserted the voucher as posted or closed adds its items.
        IF FinancijskoZaglavljeOveTransakcije(zaglavlje) THEN
            RETURN NEW;
        END IF;
        RAISE EXCEPTION '%', poruka USING ERRCODE = 'P0001';
    END IF;
    IF TG_OP = 'DELETE' THEN
        -- A deleted header takes its items with it (the header's own trigger decided).
        IF NOT EXISTS (SELECT 1 FROM FinancijskoZaglavlja z WHERE z.ID = zaglavlje) THEN
            RETURN OLD;
        END IF;
        RAISE EXCEPTION '%', poruka USING ERRCODE = 'P0001';
    END IF;
    IF (to_jsonb(NEW) - 'dugovniotvoren' - 'potrazniotvoren' - 'updatetime' - 'updateuser' - 'updateserver')
       IS DISTINCT FROM
       (to_jsonb(OLD) - 'dugovniotvoren' - 'potrazniotvoren' - 'updatetime' - 'updateuser' - 'updateserver') THEN
        RAISE EXCEPTION '%', poruka USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END $$;
