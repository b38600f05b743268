-- Production: the bills of materials with their line numbers, pieces and who changed them, the
-- user's production settings the production document window reads, and the guard that keeps the
-- bills free of circles (a product that would, through its components and their own bills, be
-- a component of itself).

ALTER TABLE ProizvodnjaSastavniceZaglavlja
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

ALTER TABLE ProizvodnjaSastavniceStavke
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS Komada numeric(19,4),
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE INDEX IF NOT EXISTS ProizvodnjaSastavniceZaglavlja_Entitet
    ON ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID);

ALTER TABLE ProizvodnjaPostavke
    ADD COLUMN IF NOT EXISTS DefaultDjelatnikID uuid,
    ADD COLUMN IF NOT EXISTS DefaultIzlazniDokumentID uuid,
    ADD COLUMN IF NOT EXISTS DefaultRadniNalogZaObraduID uuid,
    ADD COLUMN IF NOT EXISTS DefaultNarudzbenicaID uuid,
    ADD COLUMN IF NOT EXISTS DefaultPredlozakNarudzbeniceID uuid,
    ADD COLUMN IF NOT EXISTS DefaultUlazniDokumentID uuid,
    ADD COLUMN IF NOT EXISTS DefaultPrimkaRadniNalogProizvodnjeID uuid;

-- The circle a component would close in the bills of a product: the goods' names from the product
-- through the component and the bills below it back to the product ("Stol → Ploča → Stol"), or
-- NULL when there is none. Every bill counts, whatever its unit and date, since any of them may be
-- the one in force on some day. Each path stops at goods it has already passed, so circles already
-- standing elsewhere do not keep the walk going.
CREATE OR REPLACE FUNCTION ProizvodnjaKrugSastavnice(komponenta uuid, proizvod uuid) RETURNS text
LANGUAGE sql STABLE AS $$
    WITH RECURSIVE w (RobaID, Put) AS (
        SELECT komponenta, ARRAY[proizvod, komponenta]
        UNION ALL
        SELECT s.RobaID, w.Put || s.RobaID
        FROM w
        JOIN ProizvodnjaSastavniceZaglavlja z ON z.ProizvodID = w.RobaID
        JOIN ProizvodnjaSastavniceStavke s ON s.ZaglavljeID = z.ID
        WHERE w.RobaID <> proizvod AND s.RobaID IS NOT NULL AND NOT (s.RobaID = ANY (w.Put[2:]))
    ),
    krug AS (
        SELECT Put FROM w WHERE RobaID = proizvod AND komponenta IS NOT NULL AND proizvod IS NOT NULL
        ORDER BY array_length(Put, 1) LIMIT 1
    )
    SELECT string_agg(COALESCE(r.Naziv::text, '?'), ' → ' ORDER BY p.n)
    FROM krug CROSS JOIN LATERAL unnest(krug.Put) WITH ORDINALITY AS p (RobaID, n)
    LEFT JOIN FakturiranjeRoba r ON r.ID = p.RobaID
    HAVING count(*) > 0
$$;

-- Every path that writes a component (the bill editor, a copy, an import) meets the same refusal.
CREATE OR REPLACE FUNCTION trgProizvodnjaSastavniceStavkeKrug() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    krug text;
BEGIN
    IF NEW.RobaID IS NULL THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'UPDATE' AND NEW.RobaID IS NOT DISTINCT FROM OLD.RobaID
       AND NEW.ZaglavljeID IS NOT DISTINCT FROM OLD.ZaglavljeID THEN
        RETURN NEW;
    END IF;
    -- One writer of components at a time, so that two workstations cannot each add half of a circle;
    -- the check after the lock sees what the other one committed.
    PERFORM pg_advisory_xact_lock(hashtext('ProizvodnjaSastavniceStavke.Krug'));
    SELECT ProizvodnjaKrugSastavnice(NEW.RobaID, z.ProizvodID) INTO krug
    FROM ProizvodnjaSastavniceZaglavlja z WHERE z.ID = NEW.ZaglavljeID;
    IF krug IS NOT NULL THEN
        RAISE EXCEPTION 'Sastavnica ne smije biti kružna: %.', krug USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS trgProizvodnjaSastavniceStavkeKrug ON ProizvodnjaSastavniceStavke;
CREATE TRIGGER trgProizvodnjaSastavniceStavkeKrug
    BEFORE INSERT OR UPDATE OF RobaID, ZaglavljeID ON ProizvodnjaSastavniceStavke
    FOR EACH ROW EXECUTE FUNCTION trgProizvodnjaSastavniceStavkeKrug();
