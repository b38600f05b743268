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

\i proizvodnja/proizvodnjakrugsastavnice.sql

\i proizvodnja/trgproizvodnjasastavnicestavkekrug.sql

DROP TRIGGER IF EXISTS trgProizvodnjaSastavniceStavkeKrug ON ProizvodnjaSastavniceStavke;
CREATE TRIGGER trgProizvodnjaSastavniceStavkeKrug
    BEFORE INSERT OR UPDATE OF RobaID, ZaglavljeID ON ProizvodnjaSastavniceStavke
    FOR EACH ROW EXECUTE FUNCTION trgProizvodnjaSastavniceStavkeKrug();
