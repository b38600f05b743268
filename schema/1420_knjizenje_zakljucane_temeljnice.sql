-- A voucher posted automatically (status "A") or closed ("Z") is neither changed nor deleted,
-- whatever client writes: its header keeps its kind, number, date and entity and cannot be
-- deleted; its items keep everything but their open amounts (matching stays possible) and
-- cannot be deleted; no item is added, except in the transaction that wrote the header (an
-- automatic posting writes the header with its status and then its items). The documented
-- way out is clearing the status first ("Poništi status temeljnice").

-- What the rules read (the ledger's own scripts make them in full).
CREATE TABLE IF NOT EXISTS FinancijskoStatusi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoStatusi ADD COLUMN IF NOT EXISTS Oznaka citext, ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE FinancijskoZaglavlja ADD COLUMN IF NOT EXISTS StatusID uuid;
ALTER TABLE FinancijskoStavke ADD COLUMN IF NOT EXISTS ZaglavljeID uuid;

CREATE OR REPLACE FUNCTION FinancijskoZaglavlja_zakljucana() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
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
    IF NEW.DokumentKnjizenjaID IS DISTINCT FROM OLD.DokumentKnjizenjaID OR NEW.Broj IS DISTINCT FROM OLD.Broj
       OR NEW.Datum IS DISTINCT FROM OLD.Datum OR NEW.RadnaOrganizacijaID IS DISTINCT FROM OLD.RadnaOrganizacijaID THEN
        RAISE EXCEPTION '%', CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.'
                                          ELSE 'Temeljnica se ne može mijenjati jer je zaključena.' END
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS FinancijskoZaglavlja_zakljucana ON FinancijskoZaglavlja;
CREATE TRIGGER FinancijskoZaglavlja_zakljucana BEFORE UPDATE OR DELETE ON FinancijskoZaglavlja
    FOR EACH ROW EXECUTE FUNCTION FinancijskoZaglavlja_zakljucana();

CREATE OR REPLACE FUNCTION FinancijskoStavke_zakljucane() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    zaglavlje uuid;
    oznaka text;
    poruka text;
BEGIN
    zaglavlje := CASE TG_OP WHEN 'INSERT' THEN NEW.ZaglavljeID ELSE OLD.ZaglavljeID END;
    SELECT upper(s.Oznaka::text) INTO oznaka
      FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID WHERE z.ID = zaglavlje;
    IF oznaka IS NULL OR oznaka NOT IN ('A', 'Z') THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    poruka := CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.'
                          ELSE 'Temeljnica se ne može mijenjati jer je zaključena.' END;
    IF TG_OP = 'INSERT' THEN
        -- The writer of the header may add its items in the same transaction.
        -- Every statement of the program runs under a savepoint, so the header's row version
        -- carries a subtransaction's id: it is the writer's own when pg_xact_status reports
        -- that id in progress (a row this session can see).
        IF EXISTS (SELECT 1 FROM FinancijskoZaglavlja z
                    WHERE z.ID = zaglavlje
                      AND pg_xact_status((((pg_current_xact_id()::text::bigint >> 32) << 32)
                                          + z.xmin::text::bigint)::text::xid8) = 'in progress') THEN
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
DROP TRIGGER IF EXISTS FinancijskoStavke_zakljucane ON FinancijskoStavke;
CREATE TRIGGER FinancijskoStavke_zakljucane BEFORE INSERT OR UPDATE OR DELETE ON FinancijskoStavke
    FOR EACH ROW EXECUTE FUNCTION FinancijskoStavke_zakljucane();
